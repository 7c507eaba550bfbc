// The summary lists of the edit phase over the sample survey of both
// editions: confirmed-species catalogues, important-species lists,
// multi-year and longitudinal lists, reopened from the output file after a
// whole aggregation run and compared with what the survey entered.

#include "aggregation/core/AggregationFixture.h"

#include "aggregation/core/AggregationRun.h"
#include "aggregation/core/CollectPhase.h"
#include "aggregation/core/EditPhase.h"
#include "aggregation/core/LongitudinalSheets.h"
#include "support/SampleSurvey.h"

#include <QRegularExpression>

namespace fendle::test {
namespace {

class SummarySampleTest : public ::testing::TestWithParam<SampleEdition> {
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
        open(1);
        SyukeiRun().reset();
        ProgressCancelled = false;
        savedSteps = HensyuAllSteps();
    }
    void TearDown() override
    {
        HensyuAllSteps() = savedSteps;
        CloseDatabase(out_);
        CloseDatabase(AppDb.SyukeiDb);
        CloseDatabase(AppDb.OutputDb);
        ClearMasterCache();
        CurrentGyomu = GyomuInfo{};
        SurveyContext = SurveyContextRecord{};
        AppConfig.Systemflag = 0;
        ProgressCancelled = false;
        db.reset();
    }
    bool dam() const { return GetParam() == SampleEdition::Dam; }

    // Opens the sample project of a group as the main window does.
    void open(int group)
    {
        p = db->survey().project(group);
        ASSERT_GT(p.code, 0) << group;
        GyomuInfo g;
        g.業務コード = p.code;
        g.業務名 = p.name;
        g.調査年度 = p.year;
        g.分野コード = static_cast<int16_t>(p.group);
        g.種別コード = static_cast<int16_t>(p.subItem);
        g.調査管理番号 = p.kanri;
        CurrentGyomu = g;
        SurveyContext = SurveyContextRecord{};
        SurveyContext.業務コード = p.code;
        SurveyContext.分野コード = static_cast<int16_t>(p.group);
        SurveyContext.調査年度 = p.year;
    }
    Database& in() { return db->input(); }
    Database& out()
    {
        if (!out_) {
            EXPECT_TRUE(OpenDatabase(AppDb.DbWorkspace, AppConfig.OutputDbPath, out_));
        }
        return *out_;
    }
    Database& syu()
    {
        if (!AppDb.SyukeiDb) {
            EXPECT_TRUE(OpenDatabase(AppDb.DbWorkspace, AppConfig.SyukeiDbPath, AppDb.SyukeiDb));
        }
        return *AppDb.SyukeiDb;
    }
    int run()
    {
        CloseDatabase(out_);
        CloseDatabase(AppDb.SyukeiDb);
        SyukeiRun().reset();
        if (SyukeiMain() != 1) return -2;
        return HensyuMain();
    }
    QStringList table(const QString& name, const QString& columns, const QString& order = QStringLiteral("出力順"))
    {
        return QueryRows(out(), QStringLiteral("SELECT %1 FROM [%2] WHERE 業務コード = ? ORDER BY %3").arg(columns, name, order),
                         {Value(p.code)});
    }
    long count(Database& d, const QString& sql) { return static_cast<long>(vb::CLng(d.Scalar(sql, {Value(p.code)}))); }
    QString head() const { return dam() ? QStringLiteral("T_前回調査_ダム湖") : QStringLiteral("T_前回調査"); }
    QString data() const { return dam() ? QStringLiteral("T_前回調査データ_ダム湖") : QStringLiteral("T_前回調査データ"); }
    // Adds a previous-survey record of the open project (the first of its previous surveys of that year).
    void addPrevious(int16_t year, const QString& name, double distance, int32_t river, int level = 0, int32_t speciesCode = 0)
    {
        Value catalog = in().Scalar(QStringLiteral("SELECT Min(カタログコード) FROM [%1] WHERE 業務コード = ? AND 調査開始年度 = ?").arg(head()),
                                    {Value(p.code), Value(year)});
        if (catalog.isNull()) {
            in().Execute(QStringLiteral("INSERT INTO [%1] (業務コード, 業務名, 調査開始年度, 調査終了年度, 分野コード) VALUES (?, '追加調査', ?, ?, ?)")
                             .arg(head()),
                         {Value(p.code), Value(year), Value(year), Value(p.group)});
            catalog = in().Scalar(QStringLiteral("SELECT Max(カタログコード) FROM [%1]").arg(head()));
        }
        const Value code = speciesCode ? Value(speciesCode) : in().Scalar(QStringLiteral("SELECT 種コード FROM 種 WHERE 種和名 = ?"), {Value(name)});
        ASSERT_FALSE(code.isNull()) << name.toStdString();
        in().Execute(QStringLiteral("INSERT INTO [%1] (カタログコード, 目録階層コード, 種コード, 種名, 確認距離, 河川コード, 入力順2) "
                                    "VALUES (?, ?, ?, ?, ?, ?, 99)")
                         .arg(data()),
                     {catalog, Value(level), code, Value(name), Value(distance), Value(river)});
    }
    // The year slots of 2016, of the supplementary survey of 2024 and of the
    // survey year: the river edition's sample has seven earlier surveys more.
    struct SampleYearSlots {
        int y2016, previous, current;
        QString columns(const QString& pattern) const
        {
            return QStringList{pattern.arg(y2016), pattern.arg(previous), pattern.arg(current)}.join(QStringLiteral(", "));
        }
    };
    SampleYearSlots yearSlots() const { return dam() ? SampleYearSlots{1, 2, 3} : SampleYearSlots{7, 9, 10}; }
    int32_t firstRiver()
    {
        return vb::CLng(in().Scalar(QStringLiteral("SELECT 河川コード FROM T_調査対象河川流域 WHERE 業務コード = ? ORDER BY 整列番号"), {Value(p.code)}));
    }

    std::unique_ptr<SampleDatabases> db;
    SampleProject p;
    DatabasePtr out_;
    std::vector<HensyuStep> savedSteps;
    TestLog runLog;
};

// ---------------------------------------------------------------------------
// Confirmed-species catalogue

TEST_P(SummarySampleTest, TheCatalogueListsWhatThisSurveyConfirmedWithItsMarks)
{
    ScriptedMessages boxes;
    in().Execute(QStringLiteral("UPDATE 種_未掲載 SET 文献コード = -1 WHERE 種和名 = 'ビワヨシノボリ'"));
    ASSERT_EQ(run(), 1) << runLog.text().toStdString();
    EXPECT_EQ(boxes.count(), 0);
    // the confirmed taxa of the project catalogue, in catalogue order
    const QStringList expected =
        QueryRows(syu(), QStringLiteral("SELECT 種名 FROM T_業務別目録 WHERE 業務コード = ? AND 今回確認種 <> 0 ORDER BY 生物確認種コード"),
                  {Value(p.code)});
    ASSERT_GT(expected.size(), 5);
    EXPECT_EQ(table(QStringLiteral("T_魚類_確認種目録"), QStringLiteral("種名")), expected);
    const QStringList numbers = table(QStringLiteral("T_魚類_確認種目録"), QStringLiteral("出力順, No, 目録階層コード"));
    for (int i = 0; i < numbers.size(); ++i) EXPECT_TRUE(numbers[i].startsWith(QString::number(i + 1) + u'|'));
    // the genus after a species of its genus is listed without a number
    const QStringList unnumbered = table(QStringLiteral("T_魚類_確認種目録"), QStringLiteral("種名, 目録階層コード"))
                                       .filter(QStringLiteral("ヨシノボリ属"));
    ASSERT_EQ(unnumbered.size(), 1);
    EXPECT_EQ(table(QStringLiteral("T_魚類_確認種目録"), QStringLiteral("No")).at(expected.indexOf(QStringLiteral("ヨシノボリ属"))),
              QStringLiteral("<null>"));
    // marks: an important species with its categories, a specified alien, the unlisted taxon without literature
    const QStringList eel = table(QStringLiteral("T_魚類_確認種目録"), QStringLiteral("種名, 重要種区分, 重要種区分名, 外来種区分コード, 未掲載種"))
                                .filter(QStringLiteral("ニホンウナギ|"));
    ASSERT_EQ(eel.size(), 1);
    EXPECT_TRUE(eel[0].startsWith(QStringLiteral("ニホンウナギ|1|"))) << eel[0].toStdString();
    EXPECT_FALSE(eel[0].section(u'|', 2).isEmpty());
    EXPECT_TRUE(eel[0].endsWith(QStringLiteral("|<null>|<null>")));
    const QStringList bass = table(QStringLiteral("T_魚類_確認種目録"), QStringLiteral("種名, 外来種区分コード, 外来種区分")).filter(QStringLiteral("オオクチバス|"));
    ASSERT_EQ(bass.size(), 1);
    EXPECT_TRUE(bass[0].startsWith(QStringLiteral("オオクチバス|1|"))) << bass[0].toStdString();
    EXPECT_NE(bass[0].section(u'|', 2), QStringLiteral("<null>"));
    EXPECT_EQ(table(QStringLiteral("T_魚類_確認種目録"), QStringLiteral("種名, 未掲載種")).filter(QStringLiteral("ビワヨシノボリ")),
              QStringList{QStringLiteral("ビワヨシノボリ|0")});
    EXPECT_EQ(count(out(), QStringLiteral("SELECT Count(*) FROM T_魚類_確認種目録 WHERE 業務コード = ? AND 未掲載種 IS NOT NULL")), 1);

    // the four counts of the summary row
    const long important = count(syu(), QStringLiteral("SELECT Count(*) FROM T_業務別目録 WHERE 業務コード = ? AND 今回確認種 <> 0 AND 重要種 <> 0"));
    // first confirmations: species, not the genus listed after one of its species
    const long first = count(out(), QStringLiteral("SELECT Count(*) FROM T_魚類_確認種目録 WHERE 業務コード = ? AND 初めて確認された種 <> 0 AND No IS NOT NULL"));
    ASSERT_GT(important, 2);
    const QStringList summary = table(QStringLiteral("T_魚類_確認種目録_2"), QStringLiteral("出力順, 重要種, 外来種, 初めて確認された種, 未掲載種"));
    ASSERT_EQ(summary.size(), 1);
    EXPECT_EQ(summary[0].section(u'|', 0, 1), QStringLiteral("1|") + QString::number(important));
    EXPECT_GE(summary[0].section(u'|', 2, 2).toInt(), 2) << "オオクチバス and ブルーギル";
    EXPECT_EQ(summary[0].section(u'|', 3, 4), QString::number(first) + QStringLiteral("|1"));

    // the unlisted taxon's literature in the project's list: its place there
    in().Execute(QStringLiteral("UPDATE 種_未掲載 SET 文献コード = 1 WHERE 種和名 = 'ビワヨシノボリ'"));
    // fewer entries than the run before: the surplus goes, one summary row stays
    out().Execute(QStringLiteral("INSERT INTO T_魚類_確認種目録 (業務コード, 出力順, 種名) VALUES (?, 500, '前回の残り')"), {Value(p.code)});
    ASSERT_EQ(run(), 1) << runLog.text().toStdString();
    EXPECT_EQ(table(QStringLiteral("T_魚類_確認種目録"), QStringLiteral("種名")), expected);
    EXPECT_EQ(table(QStringLiteral("T_魚類_確認種目録"), QStringLiteral("種名, 未掲載種")).filter(QStringLiteral("ビワヨシノボリ")),
              QStringList{QStringLiteral("ビワヨシノボリ|1")});
    EXPECT_EQ(table(QStringLiteral("T_魚類_確認種目録_2"), QStringLiteral("出力順")).size(), 1);
}

TEST_P(SummarySampleTest, FloraAndBirdsGetTheirCatalogues)
{
    ScriptedMessages boxes;
    open(kBunyaPlant);
    ASSERT_EQ(run(), 1) << runLog.text().toStdString();
    const QStringList flora = table(QStringLiteral("T_植物_確認種目録"), QStringLiteral("種名, 重要種区分, 外来種区分コード"));
    EXPECT_EQ(static_cast<long>(flora.size()), count(syu(), QStringLiteral("SELECT Count(*) FROM T_業務別目録 WHERE 業務コード = ? AND 今回確認種 <> 0")));
    EXPECT_TRUE(flora.contains(QStringLiteral("アレチウリ|<null>|1"))) << flora.join(u',').toStdString();
    // the flora's previous survey of 2021 heads the multi-year list
    EXPECT_EQ(table(QStringLiteral("T_植物_経年確認状況一覧表_2"), QStringLiteral("年度1, 年度2, 年度3")),
              QStringList{QStringLiteral("2021|2026|<null>")});
    const QStringList years = table(QStringLiteral("T_植物_経年確認状況一覧表_1"), QStringLiteral("種名, 年度1, 年度2"));
    EXPECT_TRUE(years.contains(QStringLiteral("タコノアシ|1|1"))) << years.join(u',').toStdString();
    EXPECT_TRUE(years.contains(QStringLiteral("ヨシ|<null>|1"))) << years.join(u',').toStdString();
    // no summary row of plants
    EXPECT_EQ(count(out(), QStringLiteral("SELECT Count(*) FROM T_鳥類_確認種目録_2 WHERE 業務コード = ?")), 0);

    open(kBunyaBird);
    ASSERT_EQ(run(), 1) << runLog.text().toStdString();
    const long confirmed = count(syu(), QStringLiteral("SELECT Count(*) FROM T_業務別目録 WHERE 業務コード = ? AND 今回確認種 <> 0"));
    const QStringList birds = table(QStringLiteral("T_鳥類_確認種目録"), QStringLiteral("種名"));
    // without results of this survey the list is one empty row
    EXPECT_EQ(birds.size(), std::max(1L, confirmed));
    if (confirmed == 0) {
        EXPECT_EQ(birds, QStringList{QStringLiteral("<null>")});
    }
    EXPECT_EQ(table(QStringLiteral("T_鳥類_確認種目録_2"), QStringLiteral("出力順")).size(), 1);
}

// ---------------------------------------------------------------------------
// Important-species list

TEST_P(SummarySampleTest, TheImportantSpeciesListNumbersSpeciesAndMarksTheYears)
{
    ScriptedMessages boxes;
    // the first row known from the earlier survey, the second from a year without survey
    const auto set = [&](int place, const QString& name, const QString& year, double from, double to) {
        EXPECT_EQ(in().Execute(QStringLiteral("UPDATE T_重要種一覧表 SET 種名 = ?, 前回情報 = 1, 前回年度 = ?, 距離1 = ?, 距離2 = ? "
                                              "WHERE 業務コード = ? AND 整列番号 = ?"),
                               {Value(name), Value(year), Value(from), Value(to), Value(p.code), Value(place)}),
                  1);
    };
    const long entered = count(in(), QStringLiteral("SELECT Count(*) FROM T_重要種一覧表 WHERE 業務コード = ?"));
    ASSERT_GE(entered, 4);
    // rows 1 and 3 of one name around another one
    set(1, QStringLiteral("アカザ"), QStringLiteral("2016"), 0, 0);
    set(2, QStringLiteral("カジカ"), QStringLiteral("2010"), 12.5, 0);
    set(3, QStringLiteral("アカザ"), QStringLiteral("2024"), 30, 31.5);
    // a record whose distances nobody entered (an imported one)
    EXPECT_EQ(in().Execute(QStringLiteral("UPDATE T_重要種一覧表 SET 距離1 = NULL, 距離2 = NULL WHERE 業務コード = ? AND 整列番号 = 4"),
                           {Value(p.code)}),
              1);
    ASSERT_EQ(run(), 1) << runLog.text().toStdString();

    // years: the earlier surveys (the river edition's from 1986 on), 2016, the
    // supplementary survey of 2024, then the survey year: every slot a year of its own
    const SampleYearSlots y = yearSlots();
    EXPECT_EQ(table(QStringLiteral("T_魚類_重要種一覧表_2"), QStringLiteral("整列番号, 出力順, 年度1, 年度2, 年度3, 年度4, 年度12")),
              QStringList{dam() ? QStringLiteral("1|1|2016|2024|2026|0|0") : QStringLiteral("1|1|1986|1991|1996|2001|0")});
    EXPECT_EQ(table(QStringLiteral("T_魚類_重要種一覧表_2"), y.columns(QStringLiteral("年度%1"))),
              QStringList{QStringLiteral("2016|2024|2026")});
    const QStringList rows =
        table(QStringLiteral("T_魚類_重要種一覧表"), QStringLiteral("出力順, 整列番号, 種名, 距離, 年度%1, 年度%2").arg(y.y2016).arg(y.previous));
    ASSERT_EQ(rows.size(), entered);
    EXPECT_EQ(rows[0], QStringLiteral("1|1|アカザ|0|1|0")) << "one distance at both ends, once";
    EXPECT_EQ(rows[1], QStringLiteral("2|2|カジカ|12.5|0|0")) << "a year without survey marks nothing";
    // a new number at every change of name: rows 1 and 3 share a name, not a number
    EXPECT_EQ(rows[2], QStringLiteral("3|3|アカザ|30～31.5|0|1"));
    // no distance prints nothing, never the range mark alone
    EXPECT_EQ(table(QStringLiteral("T_魚類_重要種一覧表"), QStringLiteral("出力順, 距離"))[3], QStringLiteral("4|"));
    // the current year's column holds 今回情報
    const QStringList now = QueryRows(in(), QStringLiteral("SELECT 今回情報 FROM T_重要種一覧表 WHERE 業務コード = ? ORDER BY 整列番号"), {Value(p.code)});
    EXPECT_EQ(table(QStringLiteral("T_魚類_重要種一覧表"), QStringLiteral("年度%1").arg(y.current)), now);

    // no important species: the rows go, the years stay
    in().Execute(QStringLiteral("DELETE FROM T_重要種一覧表 WHERE 業務コード = ?"), {Value(p.code)});
    ASSERT_EQ(run(), 1) << runLog.text().toStdString();
    EXPECT_TRUE(table(QStringLiteral("T_魚類_重要種一覧表"), QStringLiteral("*")).isEmpty());
    EXPECT_EQ(table(QStringLiteral("T_魚類_重要種一覧表_2"), QStringLiteral("年度1")),
              QStringList{dam() ? QStringLiteral("2016") : QStringLiteral("1986")});
}

// ---------------------------------------------------------------------------
// Multi-year confirmation list

TEST_P(SummarySampleTest, TheMultiYearListMarksTheYearsOfEachTaxon)
{
    ScriptedMessages boxes;
    // a record whose name holds an apostrophe, before the others are matched
    const int32_t ayu = vb::CLng(in().Scalar(QStringLiteral("SELECT 種コード FROM 種 WHERE 種和名 = 'アユ'")));
    addPrevious(2016, QStringLiteral("アユ's"), 1.0, firstRiver(), 0, ayu);
    ASSERT_EQ(run(), 1) << runLog.text().toStdString();
    EXPECT_EQ(boxes.count(), 0);
    const SampleYearSlots y = yearSlots();
    const QStringList years = table(QStringLiteral("T_魚類_経年確認状況一覧表_2"), QStringLiteral("出力順, 整列番号, 年度1, 年度2, 年度3, 年度4, 年度11"));
    EXPECT_EQ(years, QStringList{dam() ? QStringLiteral("1|1|2016|2024|2026|<null>|<null>") : QStringLiteral("1|1|1986|1991|1996|2001|<null>")});
    EXPECT_EQ(table(QStringLiteral("T_魚類_経年確認状況一覧表_2"), y.columns(QStringLiteral("年度%1"))),
              QStringList{QStringLiteral("2016|2024|2026")});
    const auto marks = [&](const QString& name) {
        const QStringList r = table(QStringLiteral("T_魚類_経年確認状況一覧表_1"), QStringLiteral("種名, ") + y.columns(QStringLiteral("年度%1")))
                                  .filter(QRegularExpression(u'^' + name + QStringLiteral("\\|")));
        return r.size() == 1 ? r[0].section(u'|', 1) : QStringLiteral("missing");
    };
    // found in 2016, in the supplementary survey of 2024 and (river edition) now
    EXPECT_EQ(marks(QStringLiteral("アユ")), dam() ? QStringLiteral("1|1|<null>") : QStringLiteral("1|1|1"));
    // only in 2016 (and, in the river edition, in 1986)
    EXPECT_EQ(marks(QStringLiteral("ギギ")), QStringLiteral("1|<null>|<null>"));
    // recorded then as ブラックバス: not the same name, no mark of that year
    EXPECT_EQ(marks(QStringLiteral("オオクチバス")).section(u'|', 0, 0), QStringLiteral("<null>"));
    // 種コード repeats 出力順
    for (const QString& r : table(QStringLiteral("T_魚類_経年確認状況一覧表_1"), QStringLiteral("出力順, 種コード")))
        EXPECT_EQ(r.section(u'|', 0, 0), r.section(u'|', 1, 1));
    // the species counts per year
    const QStringList counts = table(QStringLiteral("T_魚類_経年確認状況一覧表_2"), y.columns(QStringLiteral("年度%1種数")));
    ASSERT_EQ(counts.size(), 1);
    EXPECT_EQ(counts[0].section(u'|', 1, 1), QStringLiteral("2")) << "アユ, ニホンウナギ";
    EXPECT_GE(counts[0].section(u'|', 0, 0).toInt(), 4);
    if (!dam()) {
        // the earliest survey: アユ, ギギ, ウグイ and ニホンウナギ in 1986
        EXPECT_EQ(table(QStringLiteral("T_魚類_経年確認状況一覧表_2"), QStringLiteral("年度1種数")), QStringList{QStringLiteral("4")});
    }

    // without previous surveys only the survey year is listed
    in().Execute(QStringLiteral("DELETE FROM [%1] WHERE カタログコード IN (SELECT カタログコード FROM [%2] WHERE 業務コード = ?)").arg(data(), head()),
                 {Value(p.code)});
    in().Execute(QStringLiteral("DELETE FROM [%1] WHERE 業務コード = ?").arg(head()), {Value(p.code)});
    ASSERT_EQ(run(), 1) << runLog.text().toStdString();
    const QStringList alone = table(QStringLiteral("T_魚類_経年確認状況一覧表_2"), QStringLiteral("年度1, 年度2, 年度1種数, 年度2種数"));
    ASSERT_EQ(alone.size(), 1);
    EXPECT_TRUE(alone[0].startsWith(QStringLiteral("2026|<null>|"))) << alone[0].toStdString();
    EXPECT_TRUE(alone[0].endsWith(QStringLiteral("|<null>")));
    EXPECT_TRUE(table(QStringLiteral("T_魚類_経年確認状況一覧表_1"), QStringLiteral("年度2")).filter(QStringLiteral("1")).isEmpty());
}

// ---------------------------------------------------------------------------
// Longitudinal confirmation list

TEST_P(SummarySampleTest, TheLongitudinalListMarksEachSection)
{
    ScriptedMessages boxes;
    ASSERT_EQ(run(), 1) << runLog.text().toStdString();
    const auto sections = [&] {
        return table(QStringLiteral("T_魚類_縦断確認状況一覧表_2"),
                     QStringLiteral("横出力順, 河川環境縦断区分コード, 河川環境縦断区分名, ダム湖環境エリア区分, 距離1, 距離2"), QStringLiteral("横出力順"));
    };
    const auto marks = [&] {
        return QueryRows(out(), QStringLiteral("SELECT A.種名, B.河川環境縦断区分コード, B.今回種, B.前回種 FROM T_魚類_縦断確認状況一覧表_3 AS B "
                                               "INNER JOIN T_魚類_縦断確認状況一覧表_1 AS A ON A.業務コード = B.業務コード AND A.出力順 = B.出力順 "
                                               "WHERE B.業務コード = ? ORDER BY B.rowid"),
                         {Value(p.code)});
    };
    QStringList found = marks();
    ASSERT_FALSE(found.isEmpty());
    for (const QString& m : found) EXPECT_NE(m.section(u'|', 2, 3), QStringLiteral("0|0")) << m.toStdString();
    if (dam()) {
        // the districts are the sections, numbered by their place
        const QStringList s = sections();
        ASSERT_EQ(s.size(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(s[i].startsWith(QStringLiteral("%1|%1|<null>|").arg(i + 1))) << s[i].toStdString();
            EXPECT_NE(s[i].section(u'|', 3, 3), QStringLiteral("<null>"));
        }
        for (const QString& m : found) EXPECT_TRUE(QStringList({"1", "2", "3"}).contains(m.section(u'|', 1, 1))) << m.toStdString();
        return;
    }
    const QStringList s = sections();
    ASSERT_EQ(s.size(), 3);
    EXPECT_EQ(s[0].section(u'|', 2), QStringLiteral("下流区間|<null>|0|30"));
    EXPECT_EQ(s[1].section(u'|', 2), QStringLiteral("中流区間|<null>|30|100"));
    const QString lower = s[0].section(u'|', 1, 1);
    const QString middle = s[1].section(u'|', 1, 1);
    // ギギ only before, at 7.5 km in 下流区間
    EXPECT_TRUE(found.contains(QStringLiteral("ギギ|%1|0|1").arg(lower))) << found.join(u',').toStdString();
    // a taxon found now in 中流区間 and never before
    QString taxon;
    for (const QString& m : found)
        if (taxon.isEmpty() && m.section(u'|', 1) == middle + QStringLiteral("|1|0") && found.filter(QRegularExpression(u'^' + m.section(u'|', 0, 0) + QStringLiteral("\\|"))).size() == 1)
            taxon = m.section(u'|', 0, 0);
    ASSERT_FALSE(taxon.isEmpty()) << found.join(u',').toStdString();
    // recorded before at 30.0 km: the end of 下流区間 is the start of 中流区間
    addPrevious(2016, taxon, 30.0, firstRiver());
    ASSERT_EQ(run(), 1) << runLog.text().toStdString();
    found = marks();
    EXPECT_TRUE(found.contains(taxon + QStringLiteral("|%1|1|1").arg(middle))) << found.join(u',').toStdString();
    EXPECT_TRUE(found.filter(QRegularExpression(u'^' + taxon + QStringLiteral("\\|%1\\|").arg(lower))).isEmpty());
    // the counts of each section agree with the marks
    const QStringList counts = table(QStringLiteral("T_魚類_縦断確認状況一覧表_4"), QStringLiteral("横出力順, 既往種数, 今回種数, 種数合計"), QStringLiteral("横出力順"));
    ASSERT_EQ(counts.size(), 3);
    const QStringList lowerMarks = found.filter(QRegularExpression(QStringLiteral("^[^|]*\\|%1\\|").arg(lower)));
    EXPECT_EQ(counts[0].section(u'|', 1, 1).toInt(), lowerMarks.filter(QRegularExpression(QStringLiteral("\\|1$"))).size());
    EXPECT_GE(counts[1].section(u'|', 3, 3).toInt(), counts[1].section(u'|', 2, 2).toInt());
    EXPECT_EQ(table(QStringLiteral("T_魚類_縦断確認状況一覧表_1"), QStringLiteral("種名")).size(),
              count(syu(), QStringLiteral("SELECT Count(*) FROM T_業務別目録 WHERE 業務コード = ? AND 種名 IS NOT NULL")));
}

TEST_P(SummarySampleTest, TheBirdListTakesItsResultsAndThePreviousSurveys)
{
    ScriptedMessages boxes;
    open(kBunyaBird);
    ASSERT_EQ(run(), 1) << runLog.text().toStdString();
    CloseDatabase(AppDb.SyukeiDb);
    ASSERT_TRUE(OutDBOpen());
    GyomuMokList catalogue;
    ASSERT_TRUE(LoadGyomuMokData(p.code, catalogue));
    ASSERT_EQ(Hensyu_All_JudanKakunin(p.code, catalogue), 1) << runLog.text().toStdString();
    const QStringList marks = QueryRows(*AppDb.OutputDb, QStringLiteral("SELECT A.種名, B.今回種, B.前回種 FROM T_鳥類_縦断確認状況一覧表_3 AS B "
                                                                        "INNER JOIN T_鳥類_縦断確認状況一覧表_1 AS A ON A.業務コード = B.業務コード AND A.出力順 = B.出力順 "
                                                                        "WHERE B.業務コード = ? ORDER BY B.rowid"),
                                        {Value(p.code)});
    const QStringList counts = QueryRows(*AppDb.OutputDb, QStringLiteral("SELECT 既往種数, 今回種数, 種数合計 FROM T_鳥類_縦断確認状況一覧表_4 WHERE 業務コード = ? ORDER BY 横出力順"),
                                         {Value(p.code)});
    CloseDatabase(AppDb.OutputDb);
    CloseDatabase(AppDb.SyukeiDb);
    if (dam()) {
        // the dam project has no river sections: no marks, no counts
        EXPECT_TRUE(marks.isEmpty());
        EXPECT_TRUE(counts.isEmpty());
        return;
    }
    // the main river's section, 0-100 km, over the sample's bird results: オオヨシキリ now and at 12.0 km (its
    // 100.0 km record lies past the end), ウグイス only before at 50.0 km, カワウ now only (its
    // previous record has no distance and counts nowhere)
    EXPECT_TRUE(marks.contains(QStringLiteral("ウグイス|0|1"))) << marks.join(u',').toStdString();
    EXPECT_TRUE(marks.contains(QStringLiteral("オオヨシキリ|1|1"))) << marks.join(u',').toStdString();
    EXPECT_TRUE(marks.contains(QStringLiteral("カワウ|1|0"))) << marks.join(u',').toStdString();
    EXPECT_EQ(marks.filter(QRegularExpression(QStringLiteral("\\|1$"))).size(), 2);  // recorded before in the section
    // the sections' counts agree with their marks: the main river's section, then the
    // tributary's (マガモ and カワセミ at T-1, nothing recorded before)
    const int now = int(marks.filter(QRegularExpression(QStringLiteral("\\|1\\|[01]$"))).size());
    EXPECT_GT(now, 10);
    EXPECT_EQ(counts, (QStringList{QStringLiteral("2|%1|%2").arg(now - 2).arg(marks.size() - 2), QStringLiteral("0|2|2")}));
}

// The river sections of the river edition (the dam edition's fish sections are its districts).
class SummaryRiverTest : public SummarySampleTest {};

TEST_P(SummaryRiverTest, MoreThanAHundredSectionsAreToldApart)
{
    ScriptedMessages boxes;
    const int32_t river = firstRiver();
    in().Execute(QStringLiteral("DELETE FROM T_区間設定 WHERE 業務コード = ?"), {Value(p.code)});
    for (int k = 0; k < 101; ++k)
        in().Execute(QStringLiteral("INSERT INTO T_区間設定 (業務コード, 河川コード, 整列番号, 距離1, 距離2, 環境区分) VALUES (?, ?, ?, ?, ?, ?)"),
                     {Value(p.code), Value(river), Value(k + 1), Value(double(k)), Value(double(k + 1)), Value(QStringLiteral("区間%1").arg(k + 1))});
    addPrevious(2016, QStringLiteral("ウグイ"), 100.5, river);
    ASSERT_EQ(run(), 1) << runLog.text().toStdString();
    EXPECT_EQ(table(QStringLiteral("T_魚類_縦断確認状況一覧表_2"), QStringLiteral("横出力順"), QStringLiteral("横出力順")).size(), 101);
    const int32_t last = vb::CLng(in().Scalar(QStringLiteral("SELECT 区分コード FROM T_区間設定 WHERE 業務コード = ? AND 整列番号 = 101"), {Value(p.code)}));
    const int32_t first = vb::CLng(in().Scalar(QStringLiteral("SELECT 区分コード FROM T_区間設定 WHERE 業務コード = ? AND 整列番号 = 1"), {Value(p.code)}));
    const QStringList marks = QueryRows(out(), QStringLiteral("SELECT A.種名, B.河川環境縦断区分コード, B.今回種, B.前回種 FROM T_魚類_縦断確認状況一覧表_3 AS B "
                                                              "INNER JOIN T_魚類_縦断確認状況一覧表_1 AS A ON A.業務コード = B.業務コード AND A.出力順 = B.出力順 "
                                                              "WHERE B.業務コード = ?"),
                                        {Value(p.code)});
    // the record of section 101 is not taken for section 1
    EXPECT_TRUE(marks.contains(QStringLiteral("ウグイ|%1|0|1").arg(last))) << marks.join(u',').toStdString();
    EXPECT_FALSE(marks.contains(QStringLiteral("ウグイ|%1|0|1").arg(first)));
    EXPECT_EQ(table(QStringLiteral("T_魚類_縦断確認状況一覧表_4"), QStringLiteral("横出力順, 既往種数"), QStringLiteral("横出力順")).at(100),
              QStringLiteral("101|1"));
}

TEST_P(SummaryRiverTest, TwoSectionsOfOneRiverAndCodeBothCount)
{
    ScriptedMessages boxes;
    ASSERT_EQ(run(), 1);
    ASSERT_TRUE(OutDBOpen());
    GyomuMokList catalogue;
    ASSERT_TRUE(LoadGyomuMokData(p.code, catalogue));
    JudanKukanList sections;
    ASSERT_EQ(LoadJudanKukan(p.code, sections), 1);
    ASSERT_EQ(sections.size(), 3u);
    sections.push_back(sections[1]);  // 中流区間 once more
    JudanMarks marks;
    marks.reset(catalogue.size(), sections.size());
    ASSERT_EQ(CountJudanKonkai(p.code, QStringLiteral("魚類"), sections, catalogue, marks), 1);
    long middle = 0;
    for (size_t i = 0; i < catalogue.size(); ++i) {
        EXPECT_EQ(marks.now(i, 1), marks.now(i, 3));
        middle += marks.now(i, 1);
    }
    EXPECT_GT(middle, 0);
    CloseDatabase(AppDb.SyukeiDb);
    CloseDatabase(AppDb.OutputDb);
}

// ---------------------------------------------------------------------------
// Failures

TEST_P(SummarySampleTest, AFailureInAnyListRollsTheEditPhaseBack)
{
    ScriptedMessages boxes;
    ASSERT_EQ(run(), 1);
    const QStringList before = table(QStringLiteral("T_魚類_確認種目録"), QStringLiteral("*"));
    const QStringList years = table(QStringLiteral("T_魚類_経年確認状況一覧表_1"), QStringLiteral("*"));
    in().Execute(QStringLiteral("DELETE FROM T_重要種一覧表 WHERE 業務コード = ?"), {Value(p.code)});
    // each list in turn finds its output table gone
    for (const char* gone : {"T_魚類_縦断確認状況一覧表_3", "T_魚類_経年確認状況一覧表_2", "T_魚類_重要種一覧表_2", "T_魚類_確認種目録_2"}) {
        SCOPED_TRACE(gone);
        const QString t = QString::fromUtf8(gone);
        out().Execute(QStringLiteral("ALTER TABLE [%1] RENAME TO [退避]").arg(t));
        CloseDatabase(out_);
        const int r = run();
        EXPECT_EQ(r, -1);
        EXPECT_EQ(SyuukeiOutcomeText(r, true), QStringLiteral("処理を中止しました。"));
        EXPECT_TRUE(runLog.text().contains(QStringLiteral("Error: [%1]のOpenに失敗しました。").arg(t)));
        out().Execute(QStringLiteral("ALTER TABLE [退避] RENAME TO [%1]").arg(t));
        EXPECT_EQ(table(QStringLiteral("T_魚類_確認種目録"), QStringLiteral("*")), before);
        EXPECT_EQ(table(QStringLiteral("T_魚類_経年確認状況一覧表_1"), QStringLiteral("*")), years);
        EXPECT_FALSE(table(QStringLiteral("T_魚類_重要種一覧表"), QStringLiteral("*")).isEmpty());
    }
    // unreadable sections end the longitudinal list
    if (!dam()) {
        syu().Execute(QStringLiteral("ALTER TABLE T_区間設定 RENAME TO T_区間設定_退避"));
        CloseDatabase(AppDb.SyukeiDb);
        ASSERT_TRUE(OutDBOpen());
        GyomuMokList catalogue;
        ASSERT_TRUE(LoadGyomuMokData(p.code, catalogue));
        EXPECT_EQ(Hensyu_All_JudanKakunin(p.code, catalogue), -1);
        CloseDatabase(AppDb.OutputDb);
        syu().Execute(QStringLiteral("ALTER TABLE T_区間設定_退避 RENAME TO T_区間設定"));
        CloseDatabase(AppDb.SyukeiDb);
    }
}

INSTANTIATE_TEST_SUITE_P(River, SummaryRiverTest, ::testing::Values(SampleEdition::River),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });
INSTANTIATE_TEST_SUITE_P(Editions, SummarySampleTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
