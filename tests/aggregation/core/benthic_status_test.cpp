// The river edition's benthic confirmation-status list over the sample
// survey's benthic project, after a whole aggregation run, reopened from the
// output file: its taxa with their class and order, the rounds, districts
// and rounds of each district across, and each taxon's confirmations counted
// by result row (not by individuals) under them.

#include "AggregationFixture.h"

#include "aggregation/core/AggregationRun.h"
#include "aggregation/core/EditPhase.h"
#include "support/SampleSurvey.h"

namespace fendle::test {
namespace {

class BenthicStatusListTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { PrepareSampleSurveys(); }
    void SetUp() override
    {
        db = std::make_unique<SampleDatabases>(SampleEdition::River);
        ASSERT_TRUE(db->ok()) << db->error().toStdString();
        {
            ScriptedMessages quiet;
            ASSERT_TRUE(LoadMasters());
        }
        AppConfig.Systemflag = 0;
        SyukeiRun().reset();
        ProgressCancelled = false;
        project = db->survey().project(2);
        ASSERT_GT(project.code, 0);
        CurrentGyomu = GyomuInfo{};
        CurrentGyomu.業務コード = project.code;
        CurrentGyomu.業務名 = project.name;
        CurrentGyomu.調査年度 = project.year;
        CurrentGyomu.分野コード = static_cast<int16_t>(project.group);
        CurrentGyomu.種別コード = static_cast<int16_t>(project.subItem);
        CurrentGyomu.調査管理番号 = project.kanri;
        SurveyContext = SurveyContextRecord{};
        SurveyContext.業務コード = project.code;
        SurveyContext.分野コード = static_cast<int16_t>(project.group);
        SurveyContext.調査年度 = project.year;
    }
    void TearDown() override
    {
        CloseDatabase(out_);
        CloseDatabase(AppDb.SyukeiDb);
        CloseDatabase(AppDb.OutputDb);
        ClearMasterCache();
        CurrentGyomu = GyomuInfo{};
        SurveyContext = SurveyContextRecord{};
        db.reset();
    }
    int run()
    {
        CloseDatabase(out_);
        SyuSuccessFlags flags{};
        return RunSyuukeiHensyu(flags);
    }
    Database& out()
    {
        if (!out_) {
            EXPECT_TRUE(OpenDatabase(AppDb.DbWorkspace, AppConfig.OutputDbPath, out_));
        }
        return *out_;
    }
    QStringList rows(const QString& table, const QString& columns, const QString& where = QString(), const QString& order = QStringLiteral("rowid"))
    {
        return QueryRows(out(), QStringLiteral("SELECT %1 FROM [%2] WHERE 業務コード = ? %3 ORDER BY %4").arg(columns, table, where, order),
                         {Value(project.code)});
    }
    // The rows of a species in the project's river-type results, of a district and a round (0: any).
    long resultRows(const QString& species, int district, int round)
    {
        return vb::CLng(db->input().Scalar(QStringLiteral("SELECT Count(*) FROM T_底生調査結果 r INNER JOIN T_底生調査設定 s ON s.調査設定ID = r.調査設定ID "
                                                          "WHERE s.業務コード = ? AND r.種名 = ? AND (? = 0 OR s.調査地区 = ?) AND (? = 0 OR s.調査回 = ?)"),
                                           {Value(project.code), Value(species), Value(district), Value(district), Value(round), Value(round)}));
    }

    std::unique_ptr<SampleDatabases> db;
    SampleProject project;
    DatabasePtr out_;
    TestLog runLog;
};

const QString kList = QStringLiteral("T_底生動物_確認状況一覧表_");

TEST_F(BenthicStatusListTest, TaxaRoundsAndDistrictsOfTheSampleProject)
{
    ScriptedMessages boxes;
    ASSERT_EQ(run(), 1) << runLog.text().toStdString();
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());

    // Across: the two rounds with their seasons, the two districts by number,
    // then each district's rounds.
    EXPECT_EQ(rows(kList + u'2', QStringLiteral("横出力順, 分類, 調査地区, 調査回, コード, 名称"), QString(), QStringLiteral("横出力順")),
              (QStringList{QStringLiteral("1|0|0|1|1|春季"), QStringLiteral("2|0|0|2|2|秋季"), QStringLiteral("3|1|1|0|1|B-1"),
                           QStringLiteral("4|1|2|0|2|B-2"), QStringLiteral("5|2|1|1|1|春季"), QStringLiteral("6|2|1|2|2|秋季"),
                           QStringLiteral("7|2|2|1|1|春季"), QStringLiteral("8|2|2|2|2|秋季")}));

    // Down: the thirteen species of the results, numbered, each with its class and order.
    const QStringList taxa = rows(kList + u'1', QStringLiteral("出力順, 和名, 網名, 目名, 移動中等"), QString(), QStringLiteral("出力順"));
    ASSERT_EQ(taxa.size(), 13) << taxa.join(u'\n').toStdString();
    QStringList names;
    for (int i = 0; i < taxa.size(); ++i) {
        EXPECT_EQ(taxa[i].section(u'|', 0, 0), QString::number(i + 1));
        names << taxa[i].section(u'|', 1, 1);
        EXPECT_FALSE(taxa[i].section(u'|', 2, 2).isEmpty()) << taxa[i].toStdString();
        EXPECT_FALSE(taxa[i].section(u'|', 3, 3).isEmpty()) << taxa[i].toStdString();
        EXPECT_EQ(taxa[i].section(u'|', 4, 4), QStringLiteral("0"));
    }
    for (const QString& n : {QStringLiteral("カワシンジュガイ"), QStringLiteral("マシジミ"), QStringLiteral("アメリカザリガニ"), QStringLiteral("オオユスリカ")})
        EXPECT_TRUE(names.contains(n)) << n.toStdString();
    const QStringList mayfly = rows(kList + u'1', QStringLiteral("網名, 目名"), QStringLiteral("AND 和名 = 'モンカゲロウ'"));
    EXPECT_EQ(mayfly, QStringList{QStringLiteral("昆虫綱|カゲロウ目")});

    // Each confirmation counts result rows: "分類|調査地区|調査回|個体数", per
    // round (0), per district (1) and per round of a district (2).
    const auto cells = [&](const QString& species) {
        const QString p = rows(kList + u'1', QStringLiteral("出力順"), QStringLiteral("AND 和名 = '%1'").arg(species)).value(0);
        EXPECT_FALSE(p.isEmpty()) << species.toStdString();
        return rows(kList + u'3', QStringLiteral("分類, 調査地区, 調査回, 個体数"), QStringLiteral("AND 出力順 = ") + p, QStringLiteral("分類, 調査地区, 調査回"));
    };
    struct Case {
        QString species;
        QStringList expected;
    };
    const Case cases[] = {
        // 1-1 早瀬, 1-1 quadrat 1 and 1-2 quadrat 1: twice in round 1, once in round 2, three times in district 1.
        {QStringLiteral("シロハラコカゲロウ"),
         {QStringLiteral("0|0|1|2"), QStringLiteral("0|0|2|1"), QStringLiteral("1|1|0|3"), QStringLiteral("2|1|1|2"), QStringLiteral("2|1|2|1")}},
        // 1-1 淵 and 2-1 quadrat 1: both in round 1, one in each district.
        {QStringLiteral("カワニナ"),
         {QStringLiteral("0|0|1|2"), QStringLiteral("1|1|0|1"), QStringLiteral("1|2|0|1"), QStringLiteral("2|1|1|1"), QStringLiteral("2|2|1|1")}},
        // Only in round 1-2.
        {QStringLiteral("カワシンジュガイ"), {QStringLiteral("0|0|2|1"), QStringLiteral("1|1|0|1"), QStringLiteral("2|1|2|1")}},
        // Only in district 2.
        {QStringLiteral("タイワンシジミ"), {QStringLiteral("0|0|1|1"), QStringLiteral("1|2|0|1"), QStringLiteral("2|2|1|1")}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cells(c.species), c.expected) << c.species.toStdString();
        // The cells agree with the results as stored.
        for (const QString& cell : c.expected) {
            const int district = cell.section(u'|', 1, 1).toInt(), round = cell.section(u'|', 2, 2).toInt();
            EXPECT_EQ(resultRows(c.species, district, round), cell.section(u'|', 3, 3).toLong()) << c.species.toStdString() << ' ' << cell.toStdString();
        }
    }
}

}  // namespace
}  // namespace fendle::test
