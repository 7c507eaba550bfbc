// The plankton sheets of the edit phase over the dam edition's sample survey:
// the dispatcher's steps, the identification result record, the field survey
// sheet, the dominant-species, confirmation-status and multi-year lists, the
// class lookups and the confirmed-species catalogue; the depth text bound,
// a failing writer rolling the run back, and the conversions as tables of
// cases. Edge cases change the aggregation copies between the collect and
// the edit phase.

#include "aggregation/core/AggregationFixture.h"

#include "aggregation/core/AggregationRun.h"
#include "aggregation/core/CollectPhase.h"
#include "aggregation/core/EditPhase.h"
#include "aggregation/core/GroupDispatch.h"
#include "aggregation/plankton/PlanktonSheets.h"
#include "foundation/MeasureTexts.h"
#include "support/SampleSurvey.h"

namespace fendle::test {
namespace {

// ---- conversions -----------------------------------------------------------

// The sample dates: FormatSyuDayRange (tests/aggregation/core/format_test.cpp).
TEST(PlanktonSheetConversions, MonthsStaffAndQualityTexts)
{
    // The two dates' months are joined by ～ when they differ: June 10 and July 2 give 6月～7月,
    // without year or day.
    EXPECT_EQ(PtnMonthText(Value("2016/06/10"), Value("2016/07/02")), QStringLiteral("6月～7月"));
    EXPECT_EQ(PtnMonthText(Value("2016/06/10"), Value("2016/06/12")), QStringLiteral("6月"));  // one month, once
    // The year counts in the comparison though it is not printed: June 2016 and June 2017 are
    // different months, so the label appears twice. Comparing month numbers alone would give a
    // plain 6月.
    EXPECT_EQ(PtnMonthText(Value("2016/06/10"), Value("2017/06/02")), QStringLiteral("6月～6月"));
    // A missing end falls back to the start's month, but a missing start gives an empty text even
    // when the end is known. The rounds of the lists follow the same rule in
    // IdentificationRecordDatesTaxaAndClasses below.
    EXPECT_EQ(PtnMonthText(Value("2016/06/10"), Value::null()), QStringLiteral("6月"));
    EXPECT_EQ(PtnMonthText(Value::null(), Value("2016/06/12")), QString());

    // The name decides whether anything is printed: without a name the office is dropped too,
    // while a name without an office keeps its empty parentheses.
    const struct {
        const char *name, *office, *text;
    } staff[] = {{"水野澄子", "北海道水質調査", "水野澄子(北海道水質調査)"}, {"", "北海道水質調査", ""}, {"湖山渉", "", "湖山渉()"}};
    for (const auto& c : staff)
        EXPECT_EQ(PtnStaffText(TantoEntry{QString::fromUtf8(c.name), QString::fromUtf8(c.office)}), QString::fromUtf8(c.text));

    // Each value runs through both conversions. They differ in the row for 0: PtnQualityText
    // prints 0℃ as a real measurement, NonZeroMeasureText prints nothing. Null gives an empty text
    // in both.
    const struct {
        Value v;
        const char* text;
        const char* nonZero;
    } quality[] = {{Value(12.5), "12.5℃", "12.5℃"}, {Value(0), "0℃", ""}, {Value::null(), "", ""}, {Value(8), "8℃", "8℃"}};
    for (const auto& c : quality) {
        EXPECT_EQ(PtnQualityText(c.v, QStringLiteral("℃")), QString::fromUtf8(c.text));
        // the transparency's text: never 0 when measured
        EXPECT_EQ(NonZeroMeasureText(c.v, QStringLiteral("℃"), QString(), NonNumberText::Nothing), QString::fromUtf8(c.nonZero));
    }
}

// The order of the steps matters to the rollback test at the end of these tests: it makes a step
// at the front and one near the end fail, and relies on earlier steps having written by then. Six
// positions are pinned by name, the others by the count of twelve.
TEST(PlanktonDispatcher, TwelveStepsInBothEditionsNoneLeftForLater)
{
    const QStringList steps = HensyuChainNames(PtnMainSteps(), true);
    // ASSERT rather than EXPECT from here on, because the fixed indexes below would read past the
    // end of a shorter list.
    ASSERT_EQ(steps, HensyuChainNames(PtnMainSteps(), false));
    ASSERT_EQ(steps.size(), 12);
    EXPECT_EQ(steps[1], QStringLiteral("Hensyu_Ptn_KakuninJyokyo"));
    EXPECT_EQ(steps[2], QStringLiteral("Hensyu_Ptn_DoteiKekka"));
    EXPECT_EQ(steps[3], QStringLiteral("Hensyu_Ptn_KeinenKakunin"));
    EXPECT_EQ(steps[9], QStringLiteral("Hensyu_Ptn_Genticyosa"));
    EXPECT_EQ(steps[10], QStringLiteral("Hensyu_Ptn_YusenSyu"));
    EXPECT_EQ(steps.last(), QStringLiteral("Hensyu_Ptn_KakuninSyu"));
}

// ---- the sample survey -----------------------------------------------------

class PlanktonEditTest : public ::testing::Test, protected EditPhaseRunner {
protected:
    // GoogleTest calls this once before the first test of the suite; SetUp below then runs again
    // for each test.
    static void SetUpTestSuite() { PrepareSampleSurveys(); }
    void SetUp() override
    {
        db = std::make_unique<SampleDatabases>(SampleEdition::Dam);
        ASSERT_TRUE(db->ok()) << db->error().toStdString();
        plankton = db->survey().project(kBunyaPlankton);
        // The project code is bound into nearly every query below, so a survey without a plankton
        // project has to stop the test here rather than show up as empty results.
        ASSERT_GT(plankton.code, 0);
        {
            // The inner block ends the life of this message catcher before the test body creates
            // its own, so the boxes counted by a test exclude those of loading the masters.
            ScriptedMessages quiet;
            ASSERT_TRUE(LoadMasters());
        }
        AppConfig.Systemflag = 1;
        // The edit phase takes its project from the global CurrentGyomu. The names of river
        // system, dam and offices are made up; code, control number and year come from the sample
        // project, so they match its rows.
        GyomuInfo g;
        g.業務コード = plankton.code;
        g.分野コード = kBunyaPlankton;
        g.種別コード = 1;
        g.調査管理番号 = plankton.kanri;
        g.調査年度 = plankton.year;
        g.水系名 = QStringLiteral("試験水系");
        g.ダム名 = QStringLiteral("試験ダム");
        g.地整名 = QStringLiteral("試験局");
        g.事務所名 = QStringLiteral("試験事務所");
        CurrentGyomu = g;
        // Run state and the cancel flag are globals that outlive a test. A cancel flag left set
        // would make the next edit phase return 0 instead of 1.
        SyukeiRun().reset();
        ProgressCancelled = false;
        // PtnMainSteps() is one list shared by the process, and tests replace the run function of
        // single steps in it. This copy lets TearDown, or a test between two cases, put the real
        // ones back.
        savedSteps = PtnMainSteps();
    }
    void TearDown() override
    {
        // The steps go back first, then the runner lets go of its databases, and db is destroyed
        // last, so that nothing still refers to the sample databases when they go.
        PtnMainSteps() = savedSteps;
        release();
        ClearRunState();
        db.reset();
    }
    // Rows of one report table for the sample project, one string per row with the columns joined
    // by |. SQL NULL shows as <null> and an empty text as nothing, so the expected strings tell
    // the two apart. Table, columns and order are pasted into the SQL, hence the brackets callers
    // put around names such as [Index].
    QStringList rows(const QString& table, const QString& columns, const QString& order)
    {
        return QueryRows(out(), QStringLiteral("SELECT %1 FROM [%2] WHERE 業務コード = ? ORDER BY %3").arg(columns, table, order),
                         {Value(plankton.code)});
    }
    // Runs a statement on the aggregation copy with the project code put in front of the caller's
    // parameters. The first ? of the SQL therefore has to be the one for 業務コード: VALUES (?, ?, ?,
    // 7) called with {catalogue, year} binds code, catalogue, year. A statement with another order
    // goes to agg().Execute directly, as in the rollback test.
    void execAgg(const QString& sql, SqlParams params = {})
    {
        params.insert(params.begin(), Value(plankton.code));
        agg().Execute(sql, params);
    }
    // Every plankton report table's rows, sorted (the lists are emptied and
    // appended, and the catalogue's two halves are overwritten in 出力順
    // order, so the stored order is not compared; each row holds its numbers).
    QStringList snapshot()
    {
        // The table name is put in front of each row so that equal rows of two tables stay
        // distinct. There is no filter on the project, so a change to another project's rows would
        // show as well.
        QStringList all;
        for (const QString& t : out().TableNames(false))
            if (t.startsWith(QStringLiteral("T_プランクトン_")))
                for (const QString& r : QueryRows(out(), QStringLiteral("SELECT * FROM [%1] ORDER BY rowid").arg(t))) all << t + u'|' + r;
        all.sort();
        return all;
    }
    // Returns a reference into the shared step list, so assigning to its run member changes what
    // the dispatcher calls next.
    HensyuChainStep& step(const char* name)
    {
        for (HensyuChainStep& s : PtnMainSteps())
            if (s.name == QString::fromUtf8(name)) return s;
        // FAIL() needs a function returning void, so an unknown name is recorded as a non-fatal
        // failure and the first step is returned just to have something to refer to.
        ADD_FAILURE() << name;
        return PtnMainSteps().front();
    }

    std::unique_ptr<SampleDatabases> db;
    SampleProject plankton;
    // Also used in the middle of a test to undo one replaced step before the next case.
    std::vector<HensyuChainStep> savedSteps;
    TestLog runLog;
};

// The rows of one sample of the aggregation copy replaced by (code, count) pairs.
#define PLANKTON_SAMPLE_ROWS(district, round, number, ...)                                                                  \
    do {                                                                                                                    \
        execAgg(QStringLiteral("DELETE FROM T_プランクトン結果 WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ? AND 採集番号 = ?"), \
                {Value(district), Value(round), Value(number)});                                                            \
        int order = 0;                                                                                                      \
        for (const auto& [taxon, count] : std::vector<std::pair<int32_t, int32_t>>{__VA_ARGS__})                            \
            execAgg(QStringLiteral("INSERT INTO T_プランクトン結果 (業務コード, 調査地区, 調査回, 採集番号, 目録階層コード, 種コード, 入力順1, "  \
                                   "入力順2, 個体数) VALUES (?, ?, ?, ?, 0, ?, ?, ?, ?)"),                                    \
                    {Value(district), Value(round), Value(number), Value(taxon), Value(900 + ++order), Value(order), Value(count)}); \
    } while (0)

// The numeric order of these codes matters: taxa with equal shares rank by code, so Asterionella
// (…11) comes before Fragilaria (…12). kPtnUncatalogued stands for a taxon without a catalogue
// entry; the tests expect it to count in a sample's total but not to be listed.
constexpr int32_t kPtnMicrocystis = 19000001, kPtnAulacoseira = 19000007, kPtnAsterionella = 19000011, kPtnFragilaria = 19000012,
                  kPtnCeratium = 19000020, kPtnCryptomonas = 19000021, kPtnBrachionus = 19000081, kPtnUncatalogued = 99999999;

TEST_F(PlanktonEditTest, TheSampleFillsEverySheetAndASecondRunChangesNothing)
{
    ScriptedMessages boxes;
    // The phases return 1 for success, 0 for a cancel and -1 for an error; the last test meets the
    // other two. The log is printed on failure because it names the step that stopped.
    ASSERT_EQ(run(), 1) << runLog.text().toStdString();
    EXPECT_EQ(boxes.count(), 0);
    // one sample row per collection, numbered over the project, both classes
    const QStringList samples = rows(QStringLiteral("T_プランクトン_同定結果記録票_1"), QStringLiteral("出力順, 区分, 調査地区, 調査回, 採集番号, 採水層"),
                                     QStringLiteral("出力順"));
    ASSERT_EQ(samples.size(), 12);
    // Class 0 (zooplankton) is written before class 1, which is why the first row is sample number
    // 3, the net haul, and not sample number 1.
    EXPECT_EQ(samples.first(), QStringLiteral("1|0|1|1|3|0-10"));
    EXPECT_EQ(samples.last(), QStringLiteral("12|1|2|1|2|5"));
    // the taxa of a sample numbered from 1, with their counts and remarks
    EXPECT_EQ(rows(QStringLiteral("T_プランクトン_同定結果記録票_2"), QStringLiteral("出力順, No, 種名, 個体数, 備考"),
                   QStringLiteral("区分, 調査地区, 調査回, 採集番号, 出力順"))
                  .mid(6, 3),
              (QStringList{QStringLiteral("1|1|Asterionella formosa|12000|"), QStringLiteral("2|2|Aulacoseira granulata|3400|"),
                           QStringLiteral("3|3|Microcystis aeruginosa|850|群体で確認")}));
    // six series: the net haul of both districts, the water samples at two depths
    EXPECT_EQ(rows(QStringLiteral("T_プランクトン_優先種一覧表_1"), QStringLiteral("[Index], 区分, 地区番号, 採取層"), QStringLiteral("[Index]")),
              (QStringList{QStringLiteral("1|0|PL-1|0-10"), QStringLiteral("2|0|PL-2|0-10"), QStringLiteral("3|1|PL-1|0.5"),
                           QStringLiteral("4|1|PL-1|5"), QStringLiteral("5|1|PL-2|0.5"), QStringLiteral("6|1|PL-2|5")}));
    // The first three rows belong to series 1, one per round, with the month label built from the
    // round's dates and the total of the counts.
    EXPECT_EQ(rows(QStringLiteral("T_プランクトン_優先種一覧表_2"), QStringLiteral("出力順, 調査回, 調査時期, 合計"), QStringLiteral("[Index], 出力順"))
                  .mid(0, 3),
              (QStringList{QStringLiteral("1|1|5月|5220"), QStringLiteral("2|2|8月|3100"), QStringLiteral("3|3|9月|210")}));
    // the confirmation list's counts point at the species rows of their series
    const QStringList counts = QueryRows(out(),
                                         QStringLiteral("SELECT S.和名, C.調査回, C.個体数 FROM T_プランクトン_確認状況一覧表_4 AS C INNER JOIN "
                                                        "T_プランクトン_確認状況一覧表_2 AS S ON S.業務コード = C.業務コード AND S.[Index] = C.[Index] "
                                                        "AND S.出力順 = C.出力順 WHERE C.業務コード = ? AND C.[Index] = 3 ORDER BY C.調査回, S.出力順"),
                                         {Value(plankton.code)});
    EXPECT_EQ(counts, (QStringList{QStringLiteral("Microcystis aeruginosa|1|850"), QStringLiteral("Aulacoseira granulata|1|3400"),
                                   QStringLiteral("Asterionella formosa|1|12000"), QStringLiteral("Microcystis aeruginosa|2|56000"),
                                   QStringLiteral("Ceratium hirundinella|2|300")}));
    // the catalogue: zooplankton then phytoplankton, each numbered from 1, with its class
    const QStringList catalogue = rows(QStringLiteral("T_プランクトン_確認種目録"), QStringLiteral("出力順, 区分, 種名"), QStringLiteral("rowid"));
    ASSERT_EQ(catalogue.size(), 13);
    EXPECT_EQ(catalogue[0], QStringLiteral("1|0|ツボワムシ"));
    EXPECT_EQ(catalogue[6], QStringLiteral("1|1|Microcystis aeruginosa"));
    EXPECT_EQ(catalogue[12], QStringLiteral("7|1|Cryptomonas ovata"));
    // the field survey sheet: one row per district and round
    EXPECT_EQ(rows(QStringLiteral("T_プランクトン_現地調査票"), QStringLiteral("調査地区, 調査回, 担当者1, 担当者2, [調査方法(植物)], [採取深表層(植物)], "
                                                                               "[採取深1/2水深(植物)], [調査方法(動物1)], [調査方法(動物2)], [採取深(動物2)]"),
                   QStringLiteral("出力順"))
                  .first(),
              QStringLiteral("1|1|水野澄子(北海道水質調査)|湖山渉(豊平峡陸水研究会)|採水法|0.5|5||ネット法（鉛直曳き）|0-10"));

    // The second run writes over the results of the first, so a writer that appends without
    // clearing its project's rows would show up as a larger snapshot.
    const QStringList first = snapshot();
    ASSERT_EQ(run(), 1);
    const QStringList second = snapshot();
    ASSERT_EQ(second.size(), first.size());
    // Compared row by row, after the sizes are known to match, so that a failure names the
    // differing rows instead of printing two whole lists.
    for (int i = 0; i < first.size(); ++i) EXPECT_EQ(second[i], first[i]) << i;
}

TEST_F(PlanktonEditTest, IdentificationRecordDatesTaxaAndClasses)
{
    ScriptedMessages boxes;
    ASSERT_EQ(collect(), 1);
    execAgg(QStringLiteral("UPDATE T_プランクトン回 SET 調査年月日1 = '2015/07/01', 調査年月日2 = '2015/07/03' WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1"));
    // A start date missing while the end is known: both the record's date and the month in the
    // lists have to stay empty rather than fall back to the end.
    execAgg(QStringLiteral("UPDATE T_プランクトン回 SET 調査年月日1 = NULL, 調査年月日2 = '2015/07/03' WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 2"));
    // the same taxon twice and an uncatalogued one in sample 1-1-1; sample 2-1-2 with nothing catalogued
    PLANKTON_SAMPLE_ROWS(1, 1, 1, {kPtnAsterionella, 10}, {kPtnUncatalogued, 20}, {kPtnAsterionella, 30});
    // The macro's braces do not protect commas from the preprocessor; the pairs are split into
    // arguments and joined again by __VA_ARGS__.
    PLANKTON_SAMPLE_ROWS(2, 1, 2, {kPtnUncatalogued, 5});
    ASSERT_EQ(edit(), 1) << runLog.text().toStdString();
    const QStringList dates = rows(QStringLiteral("T_プランクトン_同定結果記録票_1"), QStringLiteral("調査地区, 調査回, 採集番号, 調査年月日"),
                                   QStringLiteral("出力順"));
    // This record prints both dates in full with two-digit months and days, unlike the field
    // survey sheet, which shortens the same kind of range to 2016年6月1日～6月2日.
    EXPECT_TRUE(dates.contains(QStringLiteral("1|1|1|2015年07月01日～2015年07月03日")));
    EXPECT_TRUE(dates.contains(QStringLiteral("1|2|1|")));
    EXPECT_TRUE(dates.contains(QStringLiteral("2|1|1|2026年05月22日")));
    // the lists show a round without its first date without a month
    EXPECT_EQ(rows(QStringLiteral("T_プランクトン_確認状況一覧表_3"), QStringLiteral("調査回, 調査時期"), QStringLiteral("[Index], 出力順")).mid(0, 2),
              (QStringList{QStringLiteral("1|7月"), QStringLiteral("2|")}));
    // The taxon rows of one sample by district, round and sample number, in printing order.
    const auto sample = [&](int d, int r, int n) {
        return QueryRows(out(), QStringLiteral("SELECT 区分, 出力順, 種名, 個体数 FROM T_プランクトン_同定結果記録票_2 WHERE 業務コード = ? AND 調査地区 = ? "
                                               "AND 調査回 = ? AND 採集番号 = ? ORDER BY 出力順"),
                         {Value(plankton.code), Value(d), Value(r), Value(n)});
    };
    // Repeated taxa are not merged: 10 and 30 remain two rows. The uncatalogued taxon between them
    // is skipped without using up a number, so the rows are 1 and 2, not 1 and 3.
    EXPECT_EQ(sample(1, 1, 1), (QStringList{QStringLiteral("1|1|Asterionella formosa|10"), QStringLiteral("1|2|Asterionella formosa|30")}));
    EXPECT_TRUE(sample(2, 1, 2).isEmpty());
    // The neighbouring sample keeps its two taxa, so a sample without a listed taxon does not
    // disturb the others of its round.
    EXPECT_EQ(sample(2, 1, 1).size(), 2);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(PlanktonEditTest, DominantSpeciesFromFivePercentRankedWithoutUncataloguedTaxa)
{
    ScriptedMessages boxes;
    ASSERT_EQ(collect(), 1);
    // The counts add up to 100000, so shares can be read off. 4990 is 4.99%: it would print as
    // 5.0% but is left out, because the limit applies before rounding. 5000 is exactly 5% and is
    // listed. The uncatalogued 20000 gets no row and no rank but stays in the total; without it
    // Asterionella would show 62.5% instead of 50.0%.
    PLANKTON_SAMPLE_ROWS(1, 1, 1, {kPtnCryptomonas, 4990}, {kPtnAsterionella, 50000}, {kPtnMicrocystis, 12345}, {kPtnUncatalogued, 20000},
                         {kPtnAulacoseira, 5000}, {kPtnFragilaria, 7665});
    // a depth holding a quote is a value like any other
    execAgg(QStringLiteral("UPDATE T_プランクトン方法 SET 試料採取深1 = '5''m' WHERE 業務コード = ? AND 採集番号 = 2"));
    ASSERT_EQ(edit(), 1) << runLog.text().toStdString();
    EXPECT_EQ(QueryRows(out(), QStringLiteral("SELECT 出力順, 学名, 個体数, 割合 FROM T_プランクトン_優先種一覧表_3 WHERE 業務コード = ? AND [Index] = 3 "
                                              "AND 調査回 = 1 ORDER BY 出力順"),
                        {Value(plankton.code)}),
              (QStringList{QStringLiteral("1|Asterionella formosa|50000|50.0%"), QStringLiteral("2|Microcystis aeruginosa|12345|12.3%"),
                           QStringLiteral("3|Fragilaria crotonensis|7665|7.7%"), QStringLiteral("4|Aulacoseira granulata|5000|5.0%")}));
    EXPECT_EQ(rows(QStringLiteral("T_プランクトン_優先種一覧表_1"), QStringLiteral("採取層"), QStringLiteral("[Index]"))[3], QStringLiteral("5'm"));
    // These tables are filled by looking up rows for a series, depth included. Series 4 having
    // rows in all four shows that the quoted depth was matched and did not cut a query short.
    for (const char* table : {"T_プランクトン_優先種一覧表_3", "T_プランクトン_確認状況一覧表_2", "T_プランクトン_確認状況一覧表_3", "T_プランクトン_確認状況一覧表_4"})
        EXPECT_FALSE(QueryRows(out(), QStringLiteral("SELECT * FROM [%1] WHERE 業務コード = ? AND [Index] = 4").arg(QString::fromUtf8(table)),
                               {Value(plankton.code)})
                         .isEmpty())
            << table;
    // A query that cannot be opened is logged with this text, so its absence rules out a lookup
    // that failed without changing the result code.
    EXPECT_FALSE(runLog.text().contains(QStringLiteral("のOpenに失敗しました")));
    EXPECT_EQ(boxes.count(), 0);
}

// The list reads the result rows of each series and round itself; every
// series and round of the sample (with a tie, a share of exactly five per
// cent and an empty sample added) must give the taxa, counts and shares the
// saved share query gives, in its order.
TEST_F(PlanktonEditTest, DominantSpeciesAgreeWithTheSavedShareQueryForEverySeriesAndRound)
{
    ScriptedMessages boxes;
    ASSERT_EQ(collect(), 1);
    // The counts total 10000: two taxa tie at 30.0%, then 19.1%, exactly 5.0% for 500 and 4.9% for
    // 490. The uncatalogued 1100 takes 11% of the total without being listed.
    PLANKTON_SAMPLE_ROWS(1, 1, 1, {kPtnFragilaria, 3000}, {kPtnAsterionella, 3000}, {kPtnMicrocystis, 1910}, {kPtnAulacoseira, 500},
                         {kPtnCryptomonas, 490}, {kPtnUncatalogued, 1100});
    // Both counts are 0, so the sample's total is 0 and there is nothing to divide by; the writer
    // and the query still have to agree.
    PLANKTON_SAMPLE_ROWS(2, 1, 1, {kPtnCeratium, 0}, {kPtnBrachionus, 0});
    ASSERT_EQ(edit(), 1) << runLog.text().toStdString();
    // These five columns are the key of a series, split again at | below: k[0] number, k[1] class,
    // k[2] district, k[3] method code, k[4] depth. A NULL depth is turned into an empty text here
    // and in the share query; otherwise it would arrive as the text <null> and match no row.
    const QStringList series = rows(QStringLiteral("T_プランクトン_優先種一覧表_1"),
                                    QStringLiteral("[Index], 区分, 調査地区, 調査方法コード, ifnull(採取層, '')"), QStringLiteral("[Index]"));
    ASSERT_FALSE(series.isEmpty());
    // Counts the rows really compared, since two empty lists are equal too; the check after the
    // loop keeps the test from passing on nothing.
    int compared = 0;
    for (const QString& line : series) {
        const QStringList k = line.split(u'|');
        const QStringList rounds = QueryRows(out(), QStringLiteral("SELECT 調査回 FROM T_プランクトン_優先種一覧表_2 WHERE 業務コード = ? AND [Index] = ? "
                                                                   "ORDER BY 出力順"),
                                             {Value(plankton.code), Value(k[0].toInt())});
        for (const QString& round : rounds) {
            // The limit is applied to the unrounded share and printf only shapes the output to
            // match the text the writer stores. The view still returns uncatalogued taxa, so the
            // conditions take out what the writer skips. The two codes after the share settle
            // ties.
            QStringList expected = QueryRows(
                agg(),
                QStringLiteral("SELECT 目録階層コード, 種コード, 個体数合計, printf('%.1f%%', 割合) FROM Q_プランクトン_優先種一覧表_3 WHERE 業務コード = ? "
                               "AND 区分 = ? AND 調査地区 = ? AND 調査方法コード = ? AND ifnull(試料採取深, '') = ? AND 調査回 = ? AND 割合 >= 5.0 "
                               "AND 目録階層コード IS NOT NULL AND 種コード <> ? ORDER BY 割合 DESC, 目録階層コード, 種コード"),
                {Value(plankton.code), Value(k[1].toInt()), Value(k[2].toInt()), Value(k[3].toInt()), Value(k[4]), Value(round.toInt()),
                 Value(kPtnUncatalogued)});
            const QStringList written = QueryRows(out(), QStringLiteral("SELECT 目録階層コード, 種コード, 個体数, 割合 FROM T_プランクトン_優先種一覧表_3 "
                                                                        "WHERE 業務コード = ? AND [Index] = ? AND 調査回 = ? ORDER BY 出力順"),
                                                  {Value(plankton.code), Value(k[0].toInt()), Value(round.toInt())});
            EXPECT_EQ(written, expected) << line.toStdString() << " round " << round.toStdString();
            compared += static_cast<int>(written.size());
        }
    }
    EXPECT_GT(compared, 10);
    // sample 1-1-1 is the only sample of series 3 in round 1: the tie ranks by
    // code, the share of exactly five per cent is listed, 4.9 per cent is not
    EXPECT_EQ(QueryRows(out(), QStringLiteral("SELECT 出力順, 種コード, 割合 FROM T_プランクトン_優先種一覧表_3 WHERE 業務コード = ? AND [Index] = 3 "
                                              "AND 調査回 = 1 ORDER BY 出力順"),
                        {Value(plankton.code)}),
              (QStringList{QStringLiteral("1|19000011|30.0%"), QStringLiteral("2|19000012|30.0%"), QStringLiteral("3|19000001|19.1%"),
                           QStringLiteral("4|19000007|5.0%")}));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(PlanktonEditTest, FieldSheetTextsSlotsAndStaffOfTheRound)
{
    ScriptedMessages boxes;
    // A full run first, so that the sheet already holds the staff of round 1-1 when the edit phase
    // writes it again below.
    ASSERT_EQ(run(), 1);
    const QString columns = QStringLiteral("ダムサイトからの距離, 調査年月日, 気温, [表層(水温)], [表層(Do)], 担当者1, 担当者2, 担当者3");
    ASSERT_EQ(collect(), 1);
    // Covers the differing number texts of one row: water temperature 12.5 gets its unit, air
    // temperature 5 becomes 5.0 without one, and a DO of 0 is a measurement, printed as 0mg/L.
    execAgg(QStringLiteral("UPDATE T_プランクトン回 SET 水温 = 12.5, 気温 = 5, DO = 0, 調査年月日1 = '2016/06/01', 調査年月日2 = '2016/06/02' "
                           "WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1"));
    // The two missing values end differently: the air temperature stays NULL in the sheet, the
    // water temperature becomes an empty text.
    execAgg(QStringLiteral("UPDATE T_プランクトン回 SET 気温 = NULL, 水温 = NULL WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 2"));
    // Two distances print as a range, 1km～3km; in the next statement a second distance of 0 counts
    // as not given, which leaves 2.5km.
    execAgg(QStringLiteral("UPDATE T_プランクトン地区 SET 距離1 = 1, 距離2 = 3 WHERE 業務コード = ? AND 調査地区 = 1"));
    execAgg(QStringLiteral("UPDATE T_プランクトン地区 SET 距離1 = 2.5, 距離2 = 0 WHERE 業務コード = ? AND 調査地区 = 2"));
    // the staff of round 1-1 gone since the first run: no name of it stays
    db->input().Execute(QStringLiteral("DELETE FROM T_調査担当者一覧 WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1"), {Value(plankton.code)});
    ASSERT_EQ(edit(), 1) << runLog.text().toStdString();
    const QStringList sheet = rows(QStringLiteral("T_プランクトン_現地調査票"), columns, QStringLiteral("出力順"));
    // One row per district and round; the last of the four belongs to district 2, which is why its
    // distance is checked at index 3.
    ASSERT_EQ(sheet.size(), 4);
    // A DO measured as 0 prints 0 with its unit; nothing measured prints nothing.
    EXPECT_EQ(sheet[0], QStringLiteral("1km～3km|2016年6月1日～6月2日|5.0|12.5℃|0mg/L|||"));
    EXPECT_EQ(sheet[1], QStringLiteral("1km～3km|2026年8月4日|<null>||9.1mg/L|水野澄子(北海道水質調査)|湖山渉(豊平峡陸水研究会)|"));
    EXPECT_TRUE(sheet[3].startsWith(QStringLiteral("2.5km|"))) << sheet[3].toStdString();

    // the lookups themselves, over the copies
    ASSERT_TRUE(OpenDatabase(AppDb.DbWorkspace, AppConfig.SyukeiDbPath, AppDb.SyukeiDb));
    std::vector<PtnHouhoEntry> phyto, zoo;
    Get_Ptn_SHouho(plankton.code, 1, 2, phyto);
    Get_Ptn_DHouho(plankton.code, 1, 2, zoo);
    ASSERT_EQ(phyto.size(), 2);
    EXPECT_EQ(phyto[0].method1, QStringLiteral("採水法"));
    // The depths of two separate water samples are gathered in one entry: 0.5 as the surface, 5 as
    // half depth.
    EXPECT_EQ(phyto[0].surfaceDepth + u'/' + phyto[0].halfDepth, QStringLiteral("0.5/5"));
    EXPECT_TRUE(zoo[0].method1.isEmpty());
    EXPECT_EQ(zoo[0].method2Depth, QStringLiteral("0-10"));
    std::vector<TantoEntry> staff;
    Get_Ptn_TantoList(plankton.code, 1, 1, staff);
    // Without staff the lookup still gives one entry, with an empty name, so a caller can read the
    // first element without checking the size.
    ASSERT_EQ(staff.size(), 1);
    EXPECT_TRUE(staff[0].氏名.isEmpty());
    // The same vector is passed again: exactly two entries afterwards means that the lookup
    // replaces the contents instead of appending to them.
    Get_Ptn_TantoList(plankton.code, 1, 2, staff);
    ASSERT_EQ(staff.size(), 2);
    EXPECT_EQ(staff[1].氏名, QStringLiteral("湖山渉"));
    CloseDatabase(AppDb.SyukeiDb);
}

TEST_F(PlanktonEditTest, MultiYearColumnsMarksAndClassLookups)
{
    ScriptedMessages boxes;
    ASSERT_EQ(collect(), 1);
    // Set to the year of the last earlier survey below, so that an earlier and the current survey
    // share the year 2016.
    CurrentGyomu.調査年度 = 2016;
    // earlier surveys of 2008, 2012 and 2016, phytoplankton only
    const struct {
        int catalogue, year;
        std::vector<int32_t> taxa;
    } earlier[] = {{71, 2008, {kPtnAsterionella, kPtnUncatalogued}}, {72, 2012, {kPtnCeratium, kPtnAsterionella}}, {73, 2016, {kPtnMicrocystis}}};
    for (const auto& e : earlier) {
        execAgg(QStringLiteral("INSERT INTO T_前回調査_ダム湖 (業務コード, カタログコード, 調査開始年度, 分野コード) VALUES (?, ?, ?, 7)"),
                {Value(e.catalogue), Value(e.year)});
        for (int32_t t : e.taxa)
            execAgg(QStringLiteral("INSERT INTO T_前回調査データ_ダム湖 (業務コード, カタログコード, 目録階層コード, 種コード, 区分) VALUES (?, ?, 0, ?, 1)"),
                    {Value(e.catalogue), Value(t)});
    }
    // Microcystis also counted in a zooplankton sample: listed under both classes
    execAgg(QStringLiteral("INSERT INTO T_プランクトン結果 (業務コード, 調査地区, 調査回, 採集番号, 目録階層コード, 種コード, 個体数) VALUES (?, 1, 1, 3, 0, ?, 5)"),
            {Value(kPtnMicrocystis)});
    ASSERT_EQ(edit(), 1) << runLog.text().toStdString();
    // Earlier surveys give one column each and the current survey comes last. Equal years are not
    // merged: class 1 has one 2016 column with 1 taxon and another with 7. The 2008 survey counts
    // 1, not 2, as its uncatalogued taxon is left out. Class 0 has just the current column, with
    // the six zooplankton taxa plus the added Microcystis.
    EXPECT_EQ(rows(QStringLiteral("T_プランクトン_経年確認状況一覧表_2"), QStringLiteral("区分, 横出力順, 年度, 種数"), QStringLiteral("区分, 横出力順")),
              (QStringList{QStringLiteral("0|1|2016|7"), QStringLiteral("1|1|2008|1"), QStringLiteral("1|2|2012|2"), QStringLiteral("1|3|2016|1"),
                           QStringLiteral("1|4|2016|7")}));
    // A mark carries class and species row number, and the join turns it back into a name.
    // Catalogue 73 of 2016 holds just Microcystis, so the 2016 marks of these two taxa come from
    // the current survey.
    const QStringList marks = QueryRows(out(),
                                        QStringLiteral("SELECT S.種名, M.年度 FROM T_プランクトン_経年確認状況一覧表_3 AS M INNER JOIN "
                                                       "T_プランクトン_経年確認状況一覧表_1 AS S ON S.業務コード = M.業務コード AND S.区分 = M.区分 "
                                                       "AND S.出力順 = M.出力順 WHERE M.業務コード = ? AND M.区分 = 1 AND S.種名 IN "
                                                       "('Asterionella formosa', 'Ceratium hirundinella') ORDER BY S.種名, M.rowid"),
                                        {Value(plankton.code)});
    EXPECT_EQ(marks, (QStringList{QStringLiteral("Asterionella formosa|2008"), QStringLiteral("Asterionella formosa|2012"),
                                  QStringLiteral("Asterionella formosa|2016"), QStringLiteral("Ceratium hirundinella|2012"),
                                  QStringLiteral("Ceratium hirundinella|2016")}));
    EXPECT_TRUE(QueryRows(out(), QStringLiteral("SELECT * FROM T_プランクトン_経年確認状況一覧表_1 WHERE 業務コード = ? AND 種コード = ?"),
                          {Value(plankton.code), Value(kPtnUncatalogued)})
                    .isEmpty());
    // a taxon of both classes is in both halves of the catalogue, each row
    // with its half's class: the zooplankton and the phytoplankton inventory
    // (which select their rows by 区分) list it once each
    EXPECT_EQ(QueryRows(out(), QStringLiteral("SELECT 出力順, 区分 FROM T_プランクトン_確認種目録 WHERE 業務コード = ? AND 種コード = ? ORDER BY rowid"),
                        {Value(plankton.code), Value(kPtnMicrocystis)}),
              (QStringList{QStringLiteral("1|0"), QStringLiteral("1|1")}));
    // Selects by class as a reader of one half would: a row stored with the other half's class
    // would give 0 here and 2 there.
    for (const int kind : {0, 1})
        EXPECT_EQ(QueryRows(out(), QStringLiteral("SELECT COUNT(*) FROM T_プランクトン_確認種目録 WHERE 業務コード = ? AND 区分 = ? AND 種コード = ?"),
                            {Value(plankton.code), Value(kind), Value(kPtnMicrocystis)}),
                  QStringList{QStringLiteral("1")})
            << kind;

    ASSERT_TRUE(OpenDatabase(AppDb.DbWorkspace, AppConfig.SyukeiDbPath, AppDb.SyukeiDb));
    // SKubunGet answers 1 when the taxon occurs as phytoplankton, DKubunGet 0 when it occurs as
    // zooplankton, both -1 otherwise. KubunGet combines them with zooplankton first: Microcystis,
    // present in both, gives 0. Since 0 is a valid class, a caller has to test for -1 and not for
    // zero.
    const struct {
        int32_t taxon;
        int32_t kubun, s, d;
    } lookups[] = {{kPtnMicrocystis, 0, 1, 0}, {kPtnAsterionella, 1, 1, -1}, {kPtnBrachionus, 0, -1, 0}, {kPtnUncatalogued, -1, -1, -1}};
    for (const auto& c : lookups) {
        EXPECT_EQ(Hensyu_Ptn_KubunGet(plankton.code, 0, c.taxon, QString()), c.kubun) << c.taxon;
        EXPECT_EQ(Hensyu_Ptn_SKubunGet(plankton.code, 0, c.taxon, QString()), c.s) << c.taxon;
        EXPECT_EQ(Hensyu_Ptn_DKubunGet(plankton.code, 0, c.taxon, QString()), c.d) << c.taxon;
    }
    CloseDatabase(AppDb.SyukeiDb);
}

// Four ways to stop the edit phase, all checked against the snapshot of one good run. Before each,
// the collect phase renews the copy and the results of district 2 are deleted, so that the rows to
// be written differ from the stored ones; without that, a missing rollback would go unnoticed.
TEST_F(PlanktonEditTest, AFailingListLeavesTheOutputDatabaseAsItWas)
{
    ScriptedMessages boxes;
    ASSERT_EQ(run(), 1);
    const QStringList before = snapshot();
    // Makes sure the snapshot holds real content, as comparing two empty ones would prove nothing.
    ASSERT_GT(before.size(), 100);

    // more earlier survey years than a taxon record has columns for: a clear error, nothing written
    ASSERT_EQ(collect(), 1);
    // The recursion counts i from 1 to 800 and uses 1000 + i as both catalogue code and year,
    // giving 800 distinct years from 1001 to 1800. The one ? is the project code that execAgg
    // supplies.
    execAgg(QStringLiteral("INSERT INTO T_前回調査_ダム湖 (業務コード, カタログコード, 調査開始年度, 分野コード) "
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 800) SELECT ?, 1000 + i, 1000 + i, 7 FROM n"));
    // Called directly because the taxon is the first ? here and the project code the second, the
    // reverse of what execAgg binds. One taxon is given a row in all the surveys just added.
    agg().Execute(QStringLiteral("INSERT INTO T_前回調査データ_ダム湖 (業務コード, カタログコード, 目録階層コード, 種コード, 区分) "
                                 "SELECT 業務コード, カタログコード, 0, ?, 1 FROM T_前回調査_ダム湖 WHERE 業務コード = ?"),
                  {Value(kPtnAsterionella), Value(plankton.code)});
    execAgg(QStringLiteral("DELETE FROM T_プランクトン結果 WHERE 業務コード = ? AND 調査地区 = 2"));
    EXPECT_EQ(edit(), -1);
    ASSERT_GE(boxes.count(), 1);
    EXPECT_TRUE(boxes.calls().back().text.contains(QStringLiteral("年度の列が多すぎます"))) << boxes.calls().back().text.toStdString();
    EXPECT_EQ(snapshot(), before);

    // a cancel while the identification record is written
    ASSERT_EQ(collect(), 1);
    execAgg(QStringLiteral("DELETE FROM T_プランクトン結果 WHERE 業務コード = ? AND 調査地区 = 2"));
    // The flag is set inside the step and the real function is then called, so the cancel is
    // noticed while that step writes and not between two steps. The confirmation-status step has
    // already run by then, which leaves rows to roll back.
    step("Hensyu_Ptn_DoteiKekka").run = [](int32_t code, GyomuMokList& catalogue) {
        ProgressCancelled = true;
        return Hensyu_Ptn_DoteiKekka(code, catalogue);
    };
    EXPECT_EQ(edit(), 0);
    // Cleared by hand, since the flag is global and the next edit phase of this test would
    // otherwise be cancelled as well.
    ProgressCancelled = false;
    // The step name at the end of the message shows that the cancel was caught inside the
    // identification record.
    EXPECT_TRUE(runLog.text().contains(QStringLiteral("[キャンセル]ボタンが押されました。 <Hensyu_Ptn_DoteiKekka_1>")));
    EXPECT_EQ(snapshot(), before);

    PtnMainSteps() = savedSteps;
    // a list writer failing after the earlier steps wrote theirs
    ASSERT_EQ(collect(), 1);
    execAgg(QStringLiteral("DELETE FROM T_プランクトン結果 WHERE 業務コード = ? AND 調査地区 = 2"));
    // This step is the eleventh of twelve, so ten real steps have written their tables when the
    // failure comes.
    step("Hensyu_Ptn_YusenSyu").run = [](int32_t, GyomuMokList&) { return -1; };
    EXPECT_EQ(edit(), -1);
    EXPECT_EQ(snapshot(), before);

    // a count query that cannot be read: the series already written do not make it a success
    PtnMainSteps() = savedSteps;
    ASSERT_EQ(collect(), 1);
    execAgg(QStringLiteral("DELETE FROM T_プランクトン結果 WHERE 業務コード = ? AND 調査地区 = 2"));
    // Dropped after the collect phase and before the edit phase, so the view is missing exactly
    // when the confirmation-status step wants to read the counts.
    agg().Execute(QStringLiteral("DROP VIEW [Q_プランクトン_確認状況一覧表_4]"));
    EXPECT_EQ(edit(), -1);
    // The result code alone does not tell which step failed; the log line ties the -1 to the
    // dropped view.
    EXPECT_TRUE(runLog.text().contains(QStringLiteral("Error: [Q_プランクトン_確認状況一覧表_4]のOpenに失敗しました。 <Hensyu_Ptn_KakuninJyokyo_4>")));
    EXPECT_EQ(snapshot(), before);
}

#undef PLANKTON_SAMPLE_ROWS

}  // namespace
}  // namespace fendle::test
