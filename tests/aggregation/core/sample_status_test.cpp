// The confirmation-status lists over the sample survey of both editions: the
// fish lists and per-district lists and the flora list after a whole run,
// reopened from the output file; a failure in a list rolls the edit phase
// back and the run ends with "処理を中止しました。".

#include "AggregationFixture.h"

#include "aggregation/core/AggregationRun.h"
#include "aggregation/core/EditPhase.h"
#include "support/SampleSurvey.h"

#include <functional>

namespace fendle::test {
namespace {

class SampleStatusTest : public ::testing::TestWithParam<SampleEdition> {
protected:
    static void SetUpTestSuite() { PrepareSampleSurveys(); }
    void SetUp() override
    {
        db = std::make_unique<SampleDatabases>(GetParam());
        ASSERT_TRUE(db->ok()) << db->error().toStdString();
        {
            ScriptedMessages quiet;
            ASSERT_TRUE(LoadMasters());
        }
        AppConfig.Systemflag = dam() ? 1 : 0;
        SyukeiRun().reset();
        ProgressCancelled = false;
    }
    void TearDown() override
    {
        CloseDatabase(out_);
        CloseDatabase(AppDb.SyukeiDb);
        CloseDatabase(AppDb.OutputDb);
        ClearMasterCache();
        CurrentGyomu = GyomuInfo{};
        SurveyContext = SurveyContextRecord{};
        AppConfig.Systemflag = 0;
        db.reset();
    }
    bool dam() const { return GetParam() == SampleEdition::Dam; }

    // The project of a group opened as the main window opens it.
    void open(int group)
    {
        const SampleProject p = db->survey().project(group);
        ASSERT_GT(p.code, 0);
        project = p;
        CurrentGyomu = GyomuInfo{};
        CurrentGyomu.業務コード = p.code;
        CurrentGyomu.業務名 = p.name;
        CurrentGyomu.調査年度 = p.year;
        CurrentGyomu.分野コード = static_cast<int16_t>(p.group);
        CurrentGyomu.種別コード = static_cast<int16_t>(p.subItem);
        CurrentGyomu.調査管理番号 = p.kanri;
        SurveyContext = SurveyContextRecord{};
        SurveyContext.業務コード = p.code;
        SurveyContext.分野コード = static_cast<int16_t>(p.group);
        SurveyContext.調査年度 = p.year;
    }
    // Both phases as the aggregation form runs them.
    int run()
    {
        CloseDatabase(out_);
        SyuSuccessFlags flags{};
        return RunSyuukeiHensyu(flags);
    }
    Database& in() { return db->input(); }
    Database& out()
    {
        if (!out_) {
            EXPECT_TRUE(OpenDatabase(AppDb.DbWorkspace, AppConfig.OutputDbPath, out_));
        }
        return *out_;
    }
    QStringList rows(const QString& table, const QString& columns, const QString& where = QString(),
                     const QString& order = QStringLiteral("rowid"))
    {
        return QueryRows(out(),
                         QStringLiteral("SELECT %1 FROM [%2] WHERE 業務コード = ? %3 ORDER BY %4").arg(columns, table, where, order),
                         {Value(project.code)});
    }
    // The 出力順 of a taxon in table _1 of a list.
    QString position(const QString& table, const QString& nameColumn, const QString& name)
    {
        const QStringList r = rows(table, QStringLiteral("出力順"), QStringLiteral("AND [%1] = '%2'").arg(nameColumn, name));
        return r.value(0);
    }
    QStringList snapshot(const QStringList& tables)
    {
        QStringList all;
        for (const QString& t : tables)
            for (const QString& r : QueryRows(out(), QStringLiteral("SELECT rowid, * FROM [%1] ORDER BY rowid").arg(t))) all << t + u'|' + r;
        return all;
    }

    std::unique_ptr<SampleDatabases> db;
    SampleProject project;
    DatabasePtr out_;
    TestLog runLog;
};

TEST_P(SampleStatusTest, FishListHasItsColumnsCellsAndTotals)
{
    ScriptedMessages boxes;
    open(1);
    ASSERT_EQ(run(), 1) << runLog.text().toStdString();
    EXPECT_EQ(boxes.count(), 0);

    const QString t1 = dam() ? QStringLiteral("T_魚類_調査地区別季節別調査対象環境区分別一覧表_1") : QStringLiteral("T_魚類_確認状況一覧表_1");
    const QString t2 = dam() ? QStringLiteral("T_魚類_調査地区別季節別調査対象環境区分別一覧表_2") : QStringLiteral("T_魚類_確認状況一覧表_2");
    const QString t3 = dam() ? QStringLiteral("T_魚類_調査地区別季節別調査対象環境区分別一覧表_3") : QStringLiteral("T_魚類_確認状況一覧表_3");
    const QString name = dam() ? QStringLiteral("種名") : QStringLiteral("和名");
    const QStringList columns = rows(t2, QStringLiteral("横出力順, 分類, 名称"), QString(), QStringLiteral("横出力順"));
    ASSERT_GT(columns.size(), 6);
    for (int k = 0; k < columns.size(); ++k) EXPECT_EQ(columns[k].section(u'|', 0, 0), QString::number(k + 1));
    // One column per round number and season, first of all. River: round 1
    // 春季, round 2 春季 in district 2 and 秋季 in district 1. Dam: round 1 春季
    // on the river-type district and 夏季 in the lake, lake round 2 秋季 as
    // river round 2.
    QStringList rounds;
    for (const QString& c : columns)
        if (c.section(u'|', 1, 1) == "0") rounds << c.section(u'|', 2);
    EXPECT_EQ(rounds, dam() ? (QStringList{QStringLiteral("春季"), QStringLiteral("夏季"), QStringLiteral("秋季")})
                            : (QStringList{QStringLiteral("春季"), QStringLiteral("春季"), QStringLiteral("秋季")}));
    for (int k = 0; k < rounds.size(); ++k) EXPECT_EQ(columns[k].section(u'|', 1, 1), "0") << k;
    // "その他" classes by their free text
    QStringList classes;
    for (const QString& c : columns)
        if (c.section(u'|', 1, 1) == "2") classes << c.section(u'|', 2);
    EXPECT_TRUE(classes.contains(QStringLiteral("水路"))) << classes.join(u',').toStdString();
    EXPECT_FALSE(classes.contains(QStringLiteral("その他")));

    const auto cells = [&](const QString& species) {
        const QString p = position(t1, name, species);
        EXPECT_FALSE(p.isEmpty()) << species.toStdString();
        return rows(t3, dam() ? QStringLiteral("分類, 調査箇所, 個体数") : QStringLiteral("分類, コード, 個体数"), QStringLiteral("AND 出力順 = ") + p);
    };
    // The round cells of a taxon: column, individuals.
    const auto roundCells = [&](const QString& species) {
        QStringList found;
        for (const QString& c : cells(species))
            if (c.startsWith(QStringLiteral("0|"))) found << c.section(u'|', 1);
        return found;
    };
    // カジカ: one row of district 1, round 1 in a 瀬 spot by a method of its own:
    // its round column (dam: both round-1 columns, the lake's round 1 is
    // 夏季), its district, class and method (dam: detail) cells hold it
    const QStringList sculpin = cells(QStringLiteral("カジカ"));
    for (const QString& c : sculpin) EXPECT_EQ(c.section(u'|', 2), dam() ? "2" : "1");
    QStringList kinds;
    for (const QString& c : sculpin) kinds << c.section(u'|', 0, 0);
    EXPECT_EQ(kinds, dam() ? (QStringList{"0", "0", "1", "2", "3"}) : (QStringList{"0", "1", "2", "3"}));
    EXPECT_EQ(roundCells(QStringLiteral("カジカ")), dam() ? (QStringList{"1|2", "2|2"}) : QStringList{"1|1"});
    EXPECT_EQ(rows(t1, QStringLiteral("総合計"), QStringLiteral("AND [%1] = 'カジカ'").arg(name)), QStringList{dam() ? "2" : "1"});
    if (!dam()) {
        // オイカワ: 15 in round 2 of district 1 (秋季), 7 in round 2 of district
        // 2 (春季); a round column takes every row of its round number, so both
        // round-2 columns hold 22, the districts their own share
        EXPECT_EQ(roundCells(QStringLiteral("オイカワ")), (QStringList{"2|22", "3|22"}));
        QStringList byDistrict;
        for (const QString& c : cells(QStringLiteral("オイカワ")))
            if (c.startsWith(QStringLiteral("1|"))) byDistrict << c.section(u'|', 2);
        EXPECT_EQ(byDistrict, (QStringList{"15", "7"}));
        EXPECT_EQ(rows(t1, QStringLiteral("総合計"), QStringLiteral("AND 和名 = 'オイカワ'")), QStringList{"22"});
        // column totals of table 4: the round-2 columns both 22 + 3 (ウグイ of
        // district 2) + 1 (ニホンウナギ) + 3 (アユ)
        EXPECT_EQ(rows(QStringLiteral("T_魚類_確認状況一覧表_4"), QStringLiteral("個体数"), QStringLiteral("AND 出力順 IN (2, 3)")),
                  (QStringList{"29", "29"}));
    }

    // ウグイ in round 1 of both districts (dam: river round 2 and lake round
    // 1); its total counts each row once
    const QStringList daceRounds = roundCells(QStringLiteral("ウグイ"));
    EXPECT_EQ(daceRounds, dam() ? (QStringList{"1|9", "2|9", "3|10"}) : (QStringList{"1|12", "2|3", "3|3"}));
    const long daceTotal = vb::CLng(in().Scalar(QStringLiteral("SELECT Sum(r.個体数) FROM T_魚類調査結果 r INNER JOIN T_魚類調査設定 s ON s.調査設定ID = r.調査設定ID "
                                                               "WHERE s.業務コード = ? AND r.種名 = 'ウグイ'"),
                                                {Value(project.code)}));
    const long lakeDace = dam() ? vb::CLng(in().Scalar(QStringLiteral("SELECT Sum(r.個体数) FROM T_魚類調査結果_ダム湖 r INNER JOIN T_魚類調査設定 s "
                                                                      "ON s.調査設定ID = r.調査設定ID WHERE s.業務コード = ? AND r.種名 = 'ウグイ'"),
                                                       {Value(project.code)}))
                                : 0;
    EXPECT_EQ(rows(t1, QStringLiteral("総合計"), QStringLiteral("AND [%1] = 'ウグイ'").arg(name)), QStringList{QString::number(daceTotal + lakeDace)});

    if (dam()) {
        // the reservoir area precedes the detail columns; details are 分類 3 here and 4 in table 4
        int reservoir = -1, firstDetail = -1;
        for (int k = 0; k < columns.size(); ++k) {
            if (columns[k] == QStringLiteral("%1|2|ダム湖域").arg(k + 1)) reservoir = k;
            if (firstDetail < 0 && columns[k].section(u'|', 1, 1) == "3") firstDetail = k;
        }
        EXPECT_GE(reservoir, 0);
        EXPECT_EQ(firstDetail, reservoir + 1);
        EXPECT_EQ(rows(QStringLiteral("T_魚類_確認状況一覧表_4"), QStringLiteral("分類"), QStringLiteral("AND 出力順 = %1").arg(firstDetail + 1)),
                  QStringList{"4"});
        // ワカサギ, found only in the lake: the reservoir area holds all of it
        const QStringList smelt = cells(QStringLiteral("ワカサギ"));
        EXPECT_TRUE(smelt.contains(QStringLiteral("2|%1|65").arg(reservoir + 1))) << smelt.join(u' ').toStdString();
    } else {
        // ナマズ, found only outside the districts: no cell, its individuals while moving
        EXPECT_TRUE(cells(QStringLiteral("ナマズ")).isEmpty());
        const QStringList catfish = rows(t1, QStringLiteral("総合計, 移動中等"), QStringLiteral("AND 和名 = 'ナマズ'"));
        ASSERT_EQ(catfish.size(), 1);
        EXPECT_EQ(catfish[0].section(u'|', 0, 0), "0");
        EXPECT_GT(catfish[0].section(u'|', 1).toInt(), 0);
        // table 2 numbers its columns by コード
        const QStringList codes = rows(t2, QStringLiteral("コード"), QString(), QStringLiteral("横出力順"));
        for (int k = 0; k < codes.size(); ++k) EXPECT_EQ(codes[k], QString::number(k + 1));
    }
    EXPECT_EQ(rows(QStringLiteral("T_魚類_確認状況一覧表_4"), QStringLiteral("出力順")).size(), columns.size());
    EXPECT_EQ(rows(QStringLiteral("T_魚類_確認状況一覧表_5"), QStringLiteral("*")).size(), 1);
}

TEST_P(SampleStatusTest, FishPerDistrictListsGroupTheirColumnsByDistrict)
{
    ScriptedMessages boxes;
    open(1);
    // オオクチバス of district 2, round 1 (12.34 to 15.0 cm at spot 1) measured
    // again at spot 2: 15.0 to 12.34 cm
    const long added = in().Execute(
        QStringLiteral("INSERT INTO T_魚類調査結果 (調査設定ID, 方法ID, 種名, 個体数, 最大長, 最小長, 入力順2, 目録階層コード, 種コード) "
                       "SELECT s.調査設定ID, m.方法ID, r.種名, 1, 15.0, 12.34, 9, r.目録階層コード, r.種コード "
                       "FROM T_魚類調査結果 r, T_魚類調査設定 s, T_魚類調査方法 m WHERE r.種名 = 'オオクチバス' "
                       "AND r.調査設定ID IN (SELECT 調査設定ID FROM T_魚類調査設定 WHERE 業務コード = ? AND 調査地区 = 2) "
                       "AND s.業務コード = ? AND s.調査地区 = 2 AND s.調査回 = 1 AND s.箇所番号 = 2 AND m.調査設定ID = s.調査設定ID AND m.魚類調査方法コード = 0"),
        {Value(project.code), Value(project.code)});
    ASSERT_EQ(added, dam() ? 0 : 1);
    ASSERT_EQ(run(), 1) << runLog.text().toStdString();
    const QString head = dam() ? QStringLiteral("T_魚類_調査地区別季節別箇所別漁法別一覧表_") : QStringLiteral("T_魚類_調査地区別詳細確認状況一覧表_");
    const QStringList columns = rows(head + u'2', QStringLiteral("調査地区, 分類, 名称"), QString(), QStringLiteral("横出力順"));
    QStringList district1;
    for (const QString& c : columns)
        if (c.startsWith(QStringLiteral("1|"))) district1 << c.section(u'|', 1);
    if (!dam()) {
        // district 1: the district, (round: count, largest, smallest) twice, classes, methods
        QStringList kinds;
        for (const QString& c : district1) kinds << c.section(u'|', 0, 0);
        ASSERT_GE(kinds.size(), 7);
        EXPECT_EQ(kinds.mid(0, 7), (QStringList{"1", "2", "3", "4", "2", "3", "4"}));
        EXPECT_EQ(district1[2].section(u'|', 1), QStringLiteral("最大長(㎝)"));
        // lengths of district 2, round 1: オオクチバス 12.34 and 15.0 in two rows, ウグイ 15.0 with a smallest 0
        const QString t3 = head + u'3';
        const auto lengths = [&](const char* species) {
            const QString p = position(head + u'1', QStringLiteral("和名"), QString::fromUtf8(species));
            return rows(t3, QStringLiteral("分類, 個体数"), QStringLiteral("AND 調査地区 = 2 AND 調査回 = 1 AND 分類 IN (3, 4) AND 出力順 = ") + p);
        };
        EXPECT_EQ(lengths("オオクチバス"), (QStringList{"3|15", "4|12.3"}));
        EXPECT_EQ(lengths("ウグイ"), QStringList{"3|15"});
        EXPECT_EQ(rows(head + u'4', QStringLiteral("個体数"), QStringLiteral("AND 調査地区 = 2 AND 分類 = 3 AND 調査回 = 1")).size(), 1);
        // round 2 is 秋季 in district 1 and 春季 in district 2: each district's
        // round-2 columns carry its own season and only its own rows
        EXPECT_EQ(rows(head + u'2', QStringLiteral("調査地区, 名称"), QStringLiteral("AND 分類 = 2 AND 調査回 = 2"), QStringLiteral("横出力順")),
                  (QStringList{QStringLiteral("1|秋季"), QStringLiteral("2|春季")}));
        const QString chub = position(head + u'1', QStringLiteral("和名"), QStringLiteral("オイカワ"));
        ASSERT_FALSE(chub.isEmpty());
        EXPECT_EQ(rows(t3, QStringLiteral("調査地区, 分類, 個体数"), QStringLiteral("AND 調査回 = 2 AND 分類 IN (2, 3, 4) AND 出力順 = ") + chub,
                       QStringLiteral("調査地区, 分類")),
                  (QStringList{"1|2|15", "1|3|12", "1|4|5.5", "2|2|7", "2|3|11", "2|4|6.5"}));
    } else {
        // the reservoir district 2: district, lake rounds, the reservoir area, methods, details, lengths
        const QStringList lake = rows(head + u'2', QStringLiteral("分類, 名称"), QStringLiteral("AND 調査地区 = 2"), QStringLiteral("横出力順"));
        QStringList k2;
        for (const QString& c : lake) k2 << c.section(u'|', 0, 0);
        EXPECT_EQ(k2, (QStringList{"0", "1", "1", "2", "3", "3", "4", "4", "4", "5", "6"}));
        EXPECT_EQ(lake[3], QStringLiteral("2|ダム湖域"));
    }
    // only the taxa with results remain: ナマズ (outside the districts only) is dropped
    EXPECT_TRUE(rows(head + u'1', QStringLiteral("*"), QStringLiteral("AND [%1] = 'ナマズ'").arg(dam() ? "種名" : "和名")).isEmpty());
    const QStringList numbered = rows(head + u'1', QStringLiteral("出力順"), QString(), QStringLiteral("出力順"));
    for (int i = 0; i < numbered.size(); ++i) EXPECT_EQ(numbered[i], QString::number(i + 1));

    // without fish results: one empty row, no cells
    for (const char* t : {"T_魚類調査結果", "T_魚類調査結果_ダム湖"})
        in().Execute(QStringLiteral("DELETE FROM [%1] WHERE 調査設定ID IN (SELECT 調査設定ID FROM T_魚類調査設定 WHERE 業務コード = ?)")
                         .arg(QString::fromUtf8(t)),
                     {Value(project.code)});
    ASSERT_EQ(run(), 1) << runLog.text().toStdString();
    EXPECT_EQ(rows(head + u'1', QStringLiteral("出力順, No, 目名, 科名")), QStringList{"1|<null>||"});
    EXPECT_TRUE(rows(head + u'3', QStringLiteral("*")).isEmpty());
}

TEST_P(SampleStatusTest, FloraListMarksEveryConfirmation)
{
    ScriptedMessages boxes;
    open(3);
    ASSERT_EQ(run(), 1) << runLog.text().toStdString();
    const QStringList columns = rows(QStringLiteral("T_植物_確認状況一覧表_2"), QStringLiteral("分類, 距離"), QString(), QStringLiteral("横出力順"));
    ASSERT_FALSE(columns.isEmpty());
    for (const QString& c : columns) EXPECT_EQ(c.section(u'|', 1), QStringLiteral("0.0"));
    EXPECT_EQ(columns.first().section(u'|', 0, 0), "0");
    const QStringList cells = rows(QStringLiteral("T_植物_確認状況一覧表_3"), QStringLiteral("状況"));
    ASSERT_FALSE(cells.isEmpty());
    for (const QString& c : cells) EXPECT_EQ(c, "1");
    const QStringList species = rows(QStringLiteral("T_植物_確認状況一覧表_1"), QStringLiteral("和名"));
    EXPECT_GT(species.size(), 1);
    EXPECT_EQ(rows(QStringLiteral("T_植物_確認状況一覧表_4"), QStringLiteral("*")).size(), columns.size());
    EXPECT_EQ(rows(QStringLiteral("T_植物_確認状況一覧表_5"), QStringLiteral("*")).size(), 1);
}

TEST_P(SampleStatusTest, AFailingListRollsTheEditPhaseBack)
{
    ScriptedMessages boxes;
    open(1);
    ASSERT_EQ(run(), 1) << runLog.text().toStdString();
    const QStringList tables = {QStringLiteral("T_魚類_確認状況一覧表_1"), QStringLiteral("T_魚類_確認状況一覧表_4"),
                                dam() ? QStringLiteral("T_魚類_調査地区別季節別箇所別漁法別一覧表_1") : QStringLiteral("T_魚類_調査地区別詳細確認状況一覧表_1"),
                                QStringLiteral("T_調査基本情報")};
    const QStringList before = snapshot(tables);
    ASSERT_FALSE(before.isEmpty());
    in().Execute(QStringLiteral("UPDATE T_魚類調査結果 SET 個体数 = 個体数 + 100 WHERE 調査設定ID IN "
                                "(SELECT 調査設定ID FROM T_魚類調査設定 WHERE 業務コード = ?)"),
                 {Value(project.code)});
    // the last table of the fish list cannot be opened
    CloseDatabase(out_);
    {
        DatabasePtr o;
        ASSERT_TRUE(OpenDatabase(AppDb.DbWorkspace, AppConfig.OutputDbPath, o));
        o->Execute(QStringLiteral("ALTER TABLE T_魚類_確認状況一覧表_5 RENAME TO T_魚類_確認状況一覧表_5x"));
        CloseDatabase(o);
    }
    EXPECT_EQ(run(), -1);
    EXPECT_EQ(SyuukeiOutcomeText(-1, true), QStringLiteral("処理を中止しました。"));
    EXPECT_TRUE(runLog.text().contains(QStringLiteral("Error: [T_魚類_確認状況一覧表_5]のOpenに失敗しました。 <Hensyu_Gyo_KakuninJyokyo>")));
    EXPECT_EQ(snapshot(tables), before);
}

// A step that cannot read what it looks up and would go on with an empty
// value in its place (a name setting of the copies, an important-species
// category, a list's master name) ends the run as stopped: nothing of it is
// committed, the output is the last whole run's.
TEST_P(SampleStatusTest, ALookupThatCannotBeReadStopsTheRunAndKeepsTheOutput)
{
    ScriptedMessages boxes;
    open(1);
    ASSERT_EQ(run(), 1) << runLog.text().toStdString();
    const QStringList tables = {QStringLiteral("T_魚類_確認状況一覧表_1"), QStringLiteral("T_魚類_確認状況一覧表_4"), QStringLiteral("T_調査基本情報")};
    const QStringList before = snapshot(tables);
    ASSERT_FALSE(before.isEmpty());
    CloseDatabase(out_);
    const struct {
        const char* what;
        std::function<Database&()> file;
        QString table;
    } cases[] = {
        {"the name settings of the copies (集計マスタ設定)", [this]() -> Database& { return db->master(); }, QStringLiteral("集計マスタ設定")},
        {"the important-species settings (T_重要種設定)", [this]() -> Database& { return in(); }, QStringLiteral("T_重要種設定")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.file().Execute(QStringLiteral("ALTER TABLE [%1] RENAME TO [退避]").arg(c.table));
        // the surveyor's change the stopped run would have carried
        in().Execute(QStringLiteral("UPDATE T_魚類調査結果 SET 個体数 = 個体数 + 100 WHERE 調査設定ID IN "
                                    "(SELECT 調査設定ID FROM T_魚類調査設定 WHERE 業務コード = ?)"),
                     {Value(project.code)});
        const int r = run();
        c.file().Execute(QStringLiteral("ALTER TABLE [退避] RENAME TO [%1]").arg(c.table));
        EXPECT_EQ(r, -1);
        EXPECT_EQ(SyuukeiOutcomeText(r, true), QStringLiteral("処理を中止しました。"));
        EXPECT_EQ(snapshot(tables), before);
        CloseDatabase(out_);
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, SampleStatusTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
