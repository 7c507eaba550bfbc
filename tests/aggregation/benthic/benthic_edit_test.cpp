// The benthic sheets of the edit phase over the sample survey's benthic
// project of both editions: a whole aggregation run then every benthic
// report table read back; the qualitative-collection checklists, the field
// survey sheet 2 / location map and the identification record's sheet 3
// against spot and result rows changed in the aggregation copies (tables of
// cases); an injected failure leaving the output database as it was.

#include "aggregation/core/AggregationFixture.h"

#include "aggregation/benthic/BenthicSheets.h"
#include "aggregation/core/AggregationRun.h"
#include "aggregation/core/CollectPhase.h"
#include "aggregation/core/EditPhase.h"
#include "aggregation/core/GroupDispatch.h"
#include "aggregation/core/GroupSheetCommon.h"
#include "aggregation/core/SheetCopyMembers.h"
#include "aggregation/core/SheetProcedure.h"
#include "support/SampleSurvey.h"

namespace fendle::test {
namespace {

// The expected labels pin a rule that works by position and does not look for an underscore. The
// leading T_ goes, the last character becomes the number after " - ", and the character before it
// is dropped, whatever it is. So 現地調査票1_4 loses its underscore and gives "1 - 4", while 現地調査位置図
// loses 置 and gives "位 - 図".
TEST(BenthicSheetLabels, ProgressLabelsOfTheBenthicTables)
{
    const struct {
        const char* table;
        const char* label;
    } cases[] = {{"T_底生動物_現地調査票1_4", "底生動物_現地調査票1 - 4"},
                 {"T_底生動物_現地調査票1_1（ダム湖）_5", "底生動物_現地調査票1_1（ダム湖） - 5"},
                 {"T_底生動物_現地調査票2", "底生動物_現地調査 - 2"},
                 {"T_底生動物_現地調査位置図", "底生動物_現地調査位 - 図"}};
    for (const auto& c : cases) EXPECT_EQ(HensyuProgressLabel(QString::fromUtf8(c.table)), QString::fromUtf8(c.label)) << c.table;
}

// Each test gets its own set of sample databases for one edition, plus the process-wide state the
// edit phase reads: AppConfig, CurrentGyomu, SurveyContext and the run record. Tests either do a
// whole run(), or collect() first, change the aggregation copies through agg(), and then call
// edit() or alone(). Results are read back through out() as rows of text joined by '|'.
class BenthicEditTest : public ::testing::TestWithParam<SampleEdition>, protected EditPhaseRunner {
protected:
    // GoogleTest calls this once per suite, and the two derived fixtures are suites of their own.
    // The preparation is therefore requested again for each of them and must tolerate being
    // repeated in one process.
    static void SetUpTestSuite() { PrepareSampleSurveys(); }
    // The databases come first because the project record is taken from them, and its code, name,
    // number and year then fill the globals below. The ASSERTs end SetUp early, so a test body
    // does not start on a half-prepared project.
    void SetUp() override
    {
        db = std::make_unique<SampleDatabases>(GetParam());
        ASSERT_TRUE(db->ok()) << db->error().toStdString();
        benthic = db->survey().project(2);
        ASSERT_GT(benthic.code, 0);
        {
            // The inner block ends this message script before the test body begins. Each test that
            // counts message boxes declares its own ScriptedMessages and so starts without
            // whatever the master load produced.
            ScriptedMessages quiet;
            ASSERT_TRUE(LoadMasters());
        }
        // The flag is process-wide and picks the edition: 1 for dam, 0 for river. TearDown puts it
        // back to 0 so that a later suite does not inherit the dam edition.
        AppConfig.Systemflag = dam() ? 1 : 0;
        GyomuInfo g;
        g.業務コード = benthic.code;
        g.業務名 = benthic.name;
        g.分野コード = 2;
        g.種別コード = 1;
        g.調査管理番号 = benthic.kanri;
        g.調査年度 = benthic.year;
        // These names are fixed here and not taken from the sample project. 試験川 and 試験ダム are also
        // the texts the first test expects in the 河川名 and ダム名 columns of survey sheet 2 and the
        // location map, so both places change together.
        g.水系名 = QStringLiteral("試験水系");
        g.河川名 = QStringLiteral("試験川");
        g.ダム名 = QStringLiteral("試験ダム");
        g.地整名 = QStringLiteral("試験局");
        g.事務所名 = QStringLiteral("試験事務所");
        CurrentGyomu = g;
        // Assigning a fresh record first clears fields left by an earlier test; only the three set
        // below then differ from their defaults.
        SurveyContext = SurveyContextRecord{};
        SurveyContext.業務コード = benthic.code;
        SurveyContext.分野コード = 2;
        SurveyContext.調査年度 = benthic.year;
        SyukeiRun().reset();
        ProgressCancelled = false;
    }
    // The AppDb handles are closed before db is reset, since they must not outlive the sample
    // databases they were opened on. The globals go back to their defaults in between, because
    // tests of other suites share the same process.
    void TearDown() override
    {
        release();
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
    // One sheet procedure alone on the copies as they are (databases opened
    // and closed around it, nothing rolled back).
    int alone(const std::function<int()>& procedure)
    {
        // Tests use agg() and out() between procedures, so release() runs before the databases are
        // opened for the procedure itself.
        release();
        // The value -2 keeps a failed open apart from the procedures' own results, 1 for success
        // and -1 for failure, so a failing ASSERT_EQ shows which of the two happened.
        if (!OutDBOpen()) return -2;
        const int r = procedure();
        CloseDatabase(AppDb.SyukeiDb);
        CloseDatabase(AppDb.OutputDb);
        return r;
    }
    // The result holds rows of the benthic project only, one string per row. The where text is
    // appended after the project condition and must therefore begin with AND; its values are
    // written into the text, as the project code is the only bound parameter. Pass an order
    // whenever the test compares a sequence the sheet defines, since the default is just rowid.
    QStringList project(const QString& table, const QString& columns, const QString& where = QString(),
                        const QString& order = QStringLiteral("rowid"))
    {
        // The four-argument form of arg() replaces all markers in one pass, so a percent sign
        // inside columns or where is not taken for a marker.
        return QueryRows(out(), QStringLiteral("SELECT %1 FROM [%2] WHERE 業務コード = ? %3 ORDER BY %4").arg(columns, table, where, order),
                         {Value(benthic.code)});
    }
    long count(Database& d, const QString& sql, const SqlParams& params) { return vb::CLng(d.Scalar(sql, params)); }
    // This list decides what three checks cover: the fill check of the first test, the comparison
    // of a second run through contents(), and the rollback comparison through snapshot(). A sheet
    // table missing here is seen by none of them. The _1 to _6 tables of the detailed confirmation
    // status are not in it.
    QStringList targets() const
    {
        QStringList t = {QStringLiteral("T_調査地区位置図"), QStringLiteral("T_底生動物_重要種標本管理一覧表"), QStringLiteral("T_底生動物_標本管理一覧表"),
                         QStringLiteral("T_底生動物_調査実施状況一覧表_1"), QStringLiteral("T_底生動物_調査実施状況一覧表_2"),
                         QStringLiteral("T_底生動物_調査実施状況一覧表_3"), QStringLiteral("T_底生動物_現地調査票1_1"),
                         QStringLiteral("T_底生動物_現地調査票1_2"), QStringLiteral("T_底生動物_現地調査票1_3"), QStringLiteral("T_底生動物_現地調査票1_4"),
                         QStringLiteral("T_底生動物_現地調査地区一覧_1"), QStringLiteral("T_底生動物_現地調査地区一覧_2"),
                         QStringLiteral("T_底生動物_現地調査地区一覧_3"), QStringLiteral("T_底生動物_同定結果記録票_1"),
                         QStringLiteral("T_底生動物_同定結果記録票_2"), QStringLiteral("T_底生動物_同定結果記録票_3")};
        if (dam())
            t << QStringLiteral("T_底生動物_現地調査票1_1（ダム湖）_1") << QStringLiteral("T_底生動物_現地調査票1_1（ダム湖）_2")
              << QStringLiteral("T_底生動物_現地調査票1_1（ダム湖）_3") << QStringLiteral("T_底生動物_現地調査票1_1（ダム湖）_4")
              << QStringLiteral("T_底生動物_現地調査票1_1（ダム湖）_5") << QStringLiteral("T_底生動物_現地調査位置図")
              << QStringLiteral("T_底生動物_重要な位置情報");
        else
            t << QStringLiteral("T_底生動物_現地調査票2");
        return t;
    }
    // Takes whole tables, other projects' rows included, together with their row ids. Rows deleted
    // and written again under new ids therefore count as a difference, which is what the rollback
    // test needs.
    QStringList snapshot()
    {
        QStringList all;
        for (const QString& t : targets())
            for (const QString& r : QueryRows(out(), QStringLiteral("SELECT rowid, * FROM [%1] ORDER BY rowid").arg(t))) all << t + u'|' + r;
        return all;
    }
    // The project's rows of every target without their row ids, sorted.
    QStringList contents()
    {
        // Row ids are left out because a second run may write equal rows under other ids. The
        // SELECT below gives no order, so the sort makes two results comparable.
        QStringList all;
        for (const QString& t : targets())
            for (const QString& r : QueryRows(out(), QStringLiteral("SELECT * FROM [%1] WHERE 業務コード = ?").arg(t), {Value(benthic.code)}))
                all << t + u'|' + r;
        all.sort();
        return all;
    }
    // The project's qualitative spot rows of the aggregation copy replaced.
    void replaceQualitativeSpots(const QString& values)
    {
        const QString table = QStringLiteral("T_底生箇所");
        // Only kind 1 is deleted. The quantitative rows (kind 2) stay in the table, so the
        // checklist procedure has to filter them out itself.
        agg().Execute(QStringLiteral("DELETE FROM [%1] WHERE 業務コード = ? AND 底生調査区分コード = 1").arg(table), {Value(benthic.code)});
        // An empty text stops after the delete, which gives the case of a project without
        // qualitative spots. Otherwise values holds complete VALUES rows in which each %1 is
        // replaced by the project code before the text goes into the statement.
        if (!values.isEmpty())
            agg().Execute(QStringLiteral("INSERT INTO [%1] (業務コード, 調査地区, 調査回, 箇所番号, 底生調査区分コード, 水域環境区分コード, "
                                         "底生環境区分コード, 底生環境区分, 底生環境区分その他, 水域環境区分, 環境の有無, 採集の実施, 理由, 採集面積, "
                                         "全体の面積) VALUES %2")
                              .arg(table, values.arg(benthic.code)));
    }

    std::unique_ptr<SampleDatabases> db;
    SampleProject benthic;
    TestLog runLog;
};

// Checks a complete run in layers: rows present in the sheets, then line counts derived from the
// class lists, then texts converted for the edition, and last the individuals of the
// identification record added up and compared with the survey input.
TEST_P(BenthicEditTest, TheSampleProjectFillsEveryBenthicSheet)
{
    ScriptedMessages boxes;
    ASSERT_EQ(run(), 1) << runLog.text().toStdString();
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    EXPECT_FALSE(runLog.text().contains(QStringLiteral("]はまだ利用できません。"))) << "no benthic step is a placeholder any more";
    for (const QString& t : targets()) {
        // These two tables may stay empty for the sample project. They are still in targets(), so
        // the comparison with the second run below covers them.
        if (t == QStringLiteral("T_底生動物_重要な位置情報") || t == QStringLiteral("T_調査地区位置図")) continue;
        // value(0) yields an empty string when the query returned no row, and toInt() makes that
        // 0, so the check fails with the table's name instead of indexing past the list.
        EXPECT_GT(project(t, QStringLiteral("Count(*)")).value(0).toInt(), 0) << t.toStdString();
    }

    // The checklist of the river-type rounds: one line per class of the list
    // for every district and round (the sample's classes differ in no text).
    const long classes = count(db->input(),
                               QStringLiteral("SELECT Count(*) FROM [%1]")
                                   .arg(dam() ? QStringLiteral("Q_定性採集_調査対象環境区分_ダム湖") : QStringLiteral("Q_定性採集_調査対象環境区分")),
                               {});
    // Without this lower bound an empty class list would make the expected line count 0, and an
    // empty checklist would pass.
    ASSERT_GT(classes, 10);
    // The river edition has three rounds, B-1 in rounds 1 and 2 and B-2 in round 1. In the dam
    // edition only R-1 round 1 is of the river type; the two rounds of L-1 belong to the lake
    // checklist, hence the factor 2 further down.
    const int riverRounds = dam() ? 1 : 3;
    EXPECT_EQ(project(QStringLiteral("T_底生動物_現地調査票1_4"), QStringLiteral("Count(*)")).value(0).toLong(), riverRounds * classes);
    // Its collected lines carry the spots' areas.
    const double collected = vb::CDbl(agg().Scalar(
        QStringLiteral("SELECT Total(採集面積) FROM T_底生箇所 WHERE 業務コード = ? AND 底生調査区分コード = 1"), {Value(benthic.code)}));
    // Guards the next comparison. Total() gives 0 and not Null when there are no rows, so two
    // empty sources would otherwise agree.
    EXPECT_GT(collected, 0);
    EXPECT_DOUBLE_EQ(vb::CDbl(Value(project(QStringLiteral("T_底生動物_現地調査票1_4"), QStringLiteral("Total(採集面積)")).value(0))), collected);
    if (dam()) {
        // every 1000/1010 line of the river zone reads "瀬"
        EXPECT_EQ(project(QStringLiteral("T_底生動物_現地調査票1_4"), QStringLiteral("DISTINCT 水域環境区分"), QStringLiteral("AND 水域環境区分コード IN (1000, 1010)")),
                  QStringList{QStringLiteral("瀬")});
        const long lakeClasses = count(db->master(), QStringLiteral("SELECT Count(*) FROM 底生環境区分マスタ_ダム湖"), {});
        EXPECT_EQ(project(QStringLiteral("T_底生動物_現地調査票1_1（ダム湖）_5"), QStringLiteral("Count(*)")).value(0).toLong(), 2 * lakeClasses);
        // 湖岸部（植生あり）was collected in round 1-1
        EXPECT_EQ(project(QStringLiteral("T_底生動物_現地調査票1_1（ダム湖）_5"), QStringLiteral("調査回, 底生環境区分, 採集面積"),
                          QStringLiteral("AND 採集の実施 = 1")),
                  QStringList{QStringLiteral("1|湖岸部（植生あり）|2")});
        // the location map: one row per round of both kinds, converted
        EXPECT_EQ(project(QStringLiteral("T_底生動物_現地調査位置図"), QStringLiteral("地区番号, 調査回, ダムサイトからの距離（km）, 調査年月日, 調査終了時刻, ダム名"),
                          QString(), QStringLiteral("出力順")),
                  (QStringList{QStringLiteral("L-1|1|0.5～0.6|2026年7月14日|14:00|試験ダム"), QStringLiteral("L-1|2|0.5～0.6|2026年10月6日|13:30|試験ダム"),
                               QStringLiteral("R-1|1|3～3.2|2026年7月15日|12:30|試験ダム")}));
    } else {
        // The two distances are joined into one text and the date is written out in Japanese form.
        // The tidal flag becomes 有 or 無, and it follows the district: both rounds of B-1 read 無,
        // B-2 reads 有.
        EXPECT_EQ(project(QStringLiteral("T_底生動物_現地調査票2"), QStringLiteral("地区番号, 調査回, 距離, 調査年月日, 感潮の有無, 河川名"), QString(),
                          QStringLiteral("出力順")),
                  (QStringList{QStringLiteral("B-1|1|30～31|2026年5月19日|無|試験川"), QStringLiteral("B-1|2|30～31|2026年10月7日|無|試験川"),
                               QStringLiteral("B-2|1|1～2|2026年5月20日|有|試験川")}));
    }

    // Sheet 3: every sample numbered from 1, the counts those of the results.
    const QStringList samples = project(QStringLiteral("T_底生動物_同定結果記録票_1"),
                                        QStringLiteral("調査地区, 調査回, コドラート番号, 底生調査区分コード, 水域環境区分コード_集計用, Flag"), QString(),
                                        QStringLiteral("出力順"));
    // An empty sample list would skip the loop below, and none of its checks would run.
    ASSERT_FALSE(samples.isEmpty());
    long total = 0;
    for (const QString& s : samples) {
        // The parts follow the column order of the query above: district, round, quadrat, kind,
        // class. These five identify a sample in sheet 3; the sixth part, Flag, is not used in the
        // filter.
        const QStringList k = s.split(u'|');
        const QStringList taxa = project(QStringLiteral("T_底生動物_同定結果記録票_3"), QStringLiteral("出力順, 種コード, 個体数"),
                                         QStringLiteral("AND 調査地区 = %1 AND 調査回 = %2 AND コドラート番号 = '%3' AND 底生調査区分コード = '%4' "
                                                        "AND 水域環境区分コード_集計用 = '%5'")
                                             .arg(k[0], k[1], k[2], k[3], k[4]),
                                         QStringLiteral("出力順"));
        EXPECT_FALSE(taxa.isEmpty()) << s.toStdString();
        for (int i = 0; i < taxa.size(); ++i) {
            EXPECT_EQ(taxa[i].section(u'|', 0, 0), QString::number(i + 1));
            // In this sheet 種コード holds the running number within the sample, equal to 出力順, and not
            // the catalogue's taxon code. The third taxon of a sample has 3 in both columns.
            EXPECT_EQ(taxa[i].section(u'|', 1, 1), QString::number(i + 1));
            total += taxa[i].section(u'|', 2, 2).toLong();
        }
    }
    // The input keeps river and lake results in separate tables. Total() is used because Sum()
    // gives Null for a project without rows in one of them, and Null plus a number is Null. Each
    // half binds the project code once, so it is passed twice.
    const long stored = count(db->input(),
                              QStringLiteral("SELECT (SELECT Total(r.個体数) FROM T_底生調査結果 r INNER JOIN T_底生調査設定 s ON s.調査設定ID = r.調査設定ID "
                                             "WHERE s.業務コード = ?) + (SELECT Total(r.個体数) FROM T_底生調査結果_ダム湖 r INNER JOIN T_底生調査設定 s "
                                             "ON s.調査設定ID = r.調査設定ID WHERE s.業務コード = ?)"),
                              {Value(benthic.code), Value(benthic.code)});
    // Rows of one taxon may be merged within a sample, but the sum must not change. A sample
    // missing from sheet 1, or a result counted under two samples, breaks the equality.
    EXPECT_EQ(total, stored);
    if (!dam()) {
        // the quadrat 1 of round 1-1 counts under the class of its 底生環境区分; its first taxon
        const QStringList quadrat = project(QStringLiteral("T_底生動物_同定結果記録票_3"), QStringLiteral("種名, 個体数"),
                                            QStringLiteral("AND 調査地区 = 1 AND 調査回 = 1 AND 底生調査区分コード = '2' AND コドラート番号 = '1'"),
                                            QStringLiteral("出力順"));
        EXPECT_TRUE(quadrat.contains(QStringLiteral("シロハラコカゲロウ|40"))) << quadrat.join(u',').toStdString();
        // quadrats count under the survey-target class of their 底生環境区分, never 0 here
        const QStringList quadratClasses = project(QStringLiteral("T_底生動物_同定結果記録票_1"), QStringLiteral("DISTINCT 水域環境区分コード_集計用"),
                                                   QStringLiteral("AND 底生調査区分コード = 2"));
        // The check for "0" would pass on an empty list, so the list must first hold something.
        EXPECT_FALSE(quadratClasses.isEmpty());
        EXPECT_FALSE(quadratClasses.contains(QStringLiteral("0"))) << quadratClasses.join(u',').toStdString();
        EXPECT_TRUE(project(QStringLiteral("T_底生動物_同定結果記録票_3"), QStringLiteral("備考"),
                            QStringLiteral("AND 種名 = 'アメリカザリガニ'")) == QStringList{QStringLiteral("淵の岸寄り")});
    } else {
        // lake samples (Flag 1) counted from the lake results
        EXPECT_EQ(project(QStringLiteral("T_底生動物_同定結果記録票_3"), QStringLiteral("Total(個体数)"),
                          QStringLiteral("AND 種名 = 'オオユスリカ'")),
                  QStringList{QStringLiteral("57")});
    }

    // A second run writes the same rows.
    const QStringList first = contents();
    ASSERT_EQ(run(), 1);
    EXPECT_EQ(contents(), first);
}

TEST_P(BenthicEditTest, TheSheetsTheFishAndBenthicGroupsShare)
{
    ScriptedMessages boxes;
    ASSERT_EQ(run(), 1) << runLog.text().toStdString();
    // sheet 1-2 keeps no number of its own: appended rows hold the default
    const QStringList rounds = project(QStringLiteral("T_底生動物_現地調査票1_2"), QStringLiteral("調査地区, 調査回, 出力順"), QString(),
                                       QStringLiteral("調査地区, 調査回"));
    // The last column is 出力順, which reads 1 in the dam edition and 0 in the river edition. The dam
    // edition lists only its river-type district 2; the lake rounds have no line here.
    EXPECT_EQ(rounds, dam() ? QStringList{QStringLiteral("2|1|1")}
                            : (QStringList{QStringLiteral("1|1|0"), QStringLiteral("1|2|0"), QStringLiteral("2|1|0")}));
    // identification samples: in the dam edition the union of the river-type and the lake samples
    const QStringList kinds = project(QStringLiteral("T_底生動物_同定結果記録票_1"), QStringLiteral("DISTINCT Flag"), QString(), QStringLiteral("Flag"));
    EXPECT_EQ(kinds, dam() ? (QStringList{QStringLiteral("0"), QStringLiteral("1")}) : QStringList{QStringLiteral("0")});
    // the method numbers of the status lists are computed in the dam edition only (both
    // methods named for every district and rounds 1 and 2)
    ASSERT_EQ(collect(), 1);
    // The change has to fall between collect() and edit(). A whole run() would collect again and
    // replace the changed copy.
    agg().Execute(QStringLiteral("UPDATE T_底生調査方法 SET 調査回 = '1、2', 地区番号 = ? WHERE 業務コード = ?"),
                  {Value(dam() ? QStringLiteral("L-1、R-1") : QStringLiteral("B-1、B-2")), Value(benthic.code)});
    ASSERT_EQ(edit(), 1);
    // IFNULL lets Null and empty text count as the same, and DISTINCT reduces the column to one
    // entry only if all rows agree. A single "1,2" thus proves that both method numbers stand in
    // each row of the dam edition.
    EXPECT_EQ(project(QStringLiteral("T_底生動物_調査実施状況一覧表_1"), QStringLiteral("DISTINCT IFNULL(調査方法No, '')")),
              QStringList{dam() ? QStringLiteral("1,2") : QString()});
    EXPECT_EQ(project(QStringLiteral("T_底生動物_調査実施状況一覧表_2"), QStringLiteral("DISTINCT IFNULL(調査方法No, '')"), QStringLiteral("AND 調査回 = 1")),
              QStringList{dam() ? QStringLiteral("1,2") : QString()});
    // the environment class names of the specimens: the river table, or the dam master list below 1000
    const QStringList codes = QueryRows(agg(), QStringLiteral("SELECT IFNULL(調査対象環境区分コード, -1) FROM T_底生標本管理表 WHERE 業務コード = ? ORDER BY 整列番号"),
                                        {Value(benthic.code)});
    const QStringList names = project(QStringLiteral("T_底生動物_標本管理一覧表"), QStringLiteral("IFNULL(調査対象環境区分名, '')"), QString(),
                                      QStringLiteral("出力順"));
    // The two lists are matched by position: the specimens ordered by 整列番号 against the sheet
    // ordered by 出力順. Equal sizes are needed before the loop can index both.
    ASSERT_EQ(names.size(), codes.size());
    ASSERT_FALSE(codes.isEmpty());
    for (int i = 0; i < codes.size(); ++i) {
        const int32_t c = codes[i].toInt();
        QString expected;
        if (!dam()) {
            // The expected name comes from the program's own lookup, so for the river edition the
            // loop checks which code reaches the sheet and not the wording of the names. A Null
            // code arrives here as -1.
            expected = RiverEnvironmentClassName(c);
        } else if (c >= 0 && c < 1000) {
            // Reached only for codes 0 to 999. A dam specimen with a Null code (-1) or a code from
            // 1000 up keeps the empty expected name, as does a code the master list lacks.
            for (const auto& e : MasterCacheLists.底生環境区分マスタ_ダム湖)
                if (e.Code == c) {
                    expected = e.Name;
                    break;
                }
        }
        EXPECT_EQ(names[i], expected) << c;
    }
}

// The river edition's checklist and the dam edition's lake checklist, river
// zone and location map.
class BenthicRiverEditTest : public BenthicEditTest {};
// Neither derived fixture adds behaviour. They exist so that their tests can be instantiated for a
// single edition, while those of the base fixture run for both.
class BenthicDamEditTest : public BenthicEditTest {};

TEST_P(BenthicRiverEditTest, ChecklistLinesOfTheQualitativeSpots)
{
    ScriptedMessages boxes;
    ASSERT_EQ(collect(), 1);
    const QString table = QStringLiteral("T_底生動物_現地調査票1_4");
    const auto lines = [&](const QString& where) {
        return project(table, QStringLiteral("底生環境区分コード, 底生環境区分, 底生環境区分その他, 水域環境区分コード, 水域環境区分, 環境の有無, 採集の実施, "
                                             "IFNULL(理由, '<null>'), 採集面積, 全体面積"),
                       QStringLiteral("AND 調査地区 = 1 AND 調査回 = 1 ") + where, QStringLiteral("出力順"));
    };
    struct Case {
        const char* name;
        QString spots;           // VALUES rows (%1 the project)
        QString where;           // lines compared
        QStringList expected;
    };
    // In the second case the areas add up to 1.5 + 2 + 0.5 = 4 and 10 + 10 + 5 = 25, and a flag is
    // 1 as soon as one row has 1. The reason is 増水, which sorts before 流れが速い. A class without
    // spots shows an empty reason, whereas spots whose reasons are all Null leave Null.
    const Case cases[] = {
        {"no spot rows: a line per class, absent and not collected", QString(), QStringLiteral("AND 底生環境区分コード = 101"),
         {QStringLiteral("101|早瀬||1010|早瀬|0|0||0|0")}},
        {"three rows of one class: areas summed, the smallest reason, Null reasons left out",
         QStringLiteral("(%1,1,1,1,1,2010,103,'淵',NULL,'淵',1,1,'流れが速い',1.5,10),(%1,1,1,2,1,2010,103,'淵',NULL,'淵',0,1,NULL,2,10),"
                        "(%1,1,1,3,1,2010,103,'淵',NULL,'淵',0,0,'増水',0.5,5)"),
         QStringLiteral("AND 底生環境区分コード = 103"), {QStringLiteral("103|淵|<null>|2010|淵|1|1|増水|4|25")}},
        {"two その他 texts: a line each",
         QStringLiteral("(%1,1,1,1,1,4060,121,'その他','橋脚の陰','その他(植生なし)',1,1,NULL,1,2),"
                        "(%1,1,1,2,1,4060,121,'その他','堰の下','その他(植生なし)',1,0,NULL,0,3)"),
         QStringLiteral("AND 底生環境区分コード = 121"),
         {QStringLiteral("121|その他|堰の下|4060|その他(植生なし)|1|0|<null>|0|3"), QStringLiteral("121|その他|橋脚の陰|4060|その他(植生なし)|1|1|<null>|1|2")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        release();
        replaceQualitativeSpots(c.spots);
        // Only this procedure runs, on the copies as changed above. A full run would collect again
        // and overwrite the spots of the case.
        ASSERT_EQ(alone([&] { return Hensyu_Tei_GentiCyosa1_4(benthic.code); }), 1);
        EXPECT_EQ(lines(c.where), c.expected);
    }
    // quantitative rows never count; an unlisted class gives no line
    release();
    replaceQualitativeSpots(QString());
    // With no qualitative rows left, the quantitative ones are moved into listed class 101 with
    // area 9. If the procedure took them in, that 9 would appear in the line, which must instead
    // equal the line of a class without spots.
    agg().Execute(QStringLiteral("UPDATE T_底生箇所 SET 水域環境区分コード = 1010, 底生環境区分コード = 101, 採集面積 = 9 WHERE 業務コード = ? AND 底生調査区分コード = 2"),
                  {Value(benthic.code)});
    ASSERT_EQ(alone([&] { return Hensyu_Tei_GentiCyosa1_4(benthic.code); }), 1);
    EXPECT_EQ(lines(QStringLiteral("AND 底生環境区分コード = 101")), QStringList{QStringLiteral("101|早瀬||1010|早瀬|0|0||0|0")});
    // a second run gives the same lines; another project's lines stay
    const int32_t other = benthic.code + 1000;
    // A line under another project code shows whether the procedure clears only its own project's
    // lines before writing.
    out().Execute(QStringLiteral("INSERT INTO [%1] (業務コード, 調査地区, 調査回, 理由) VALUES (?, 1, 1, '他の業務')").arg(table), {Value(other)});
    const QStringList before = project(table, QStringLiteral("*"));
    ASSERT_EQ(alone([&] { return Hensyu_Tei_GentiCyosa1_4(benthic.code); }), 1);
    EXPECT_EQ(project(table, QStringLiteral("*")), before);
    EXPECT_EQ(QueryRows(out(), QStringLiteral("SELECT 理由 FROM [%1] WHERE 業務コード = ?").arg(table), {Value(other)}),
              QStringList{QStringLiteral("他の業務")});
}

TEST_P(BenthicDamEditTest, LakeChecklistAndRiverZoneNames)
{
    ScriptedMessages boxes;
    ASSERT_EQ(collect(), 1);
    // lake: the master code selects the spots by their 水域環境区分コード; 備考 the smallest remark
    agg().Execute(QStringLiteral("DELETE FROM T_底生箇所_ダム湖 WHERE 業務コード = ? AND 底生調査区分コード = 1"), {Value(benthic.code)});
    // Code 4 gets two qualitative spots, so the areas give 1.5 + 0.5 = 2, both flags are 1, and
    // the remark is 砂地, which sorts before 礫. The row of code 5 is quantitative and must leave its
    // line at 0, with the master's name ワンド・入り江 and not the row's own ワンド.
    agg().Execute(QStringLiteral("INSERT INTO T_底生箇所_ダム湖 (業務コード, 調査地区, 調査回, 箇所番号, 底生調査区分コード, 水域環境区分コード, 水域環境区分ダム湖, "
                                 "環境の有無, 採集の実施, 採集面積, 備考_定性) VALUES (?, 1, 1, 1, 1, 4, '流入部（岸）', 1, 1, 1.5, '砂地'), "
                                 "(?, 1, 1, 2, 1, 4, '流入部（岸）', 1, 0, 0.5, '礫'), (?, 1, 1, 3, 2, 5, 'ワンド', 1, 1, 7, 'x')"),
                  {Value(benthic.code), Value(benthic.code), Value(benthic.code)});
    ASSERT_EQ(alone([&] { return Hensyu_Tei_GentiCyosa1_5_Dam(benthic.code); }), 1);
    EXPECT_EQ(project(QStringLiteral("T_底生動物_現地調査票1_1（ダム湖）_5"), QStringLiteral("底生環境区分コード, 底生環境区分, 環境の有無, 採集の実施, 採集面積, 備考"),
                      QStringLiteral("AND 調査地区 = 1 AND 調査回 = 1 AND 底生環境区分コード IN (4, 5)"), QStringLiteral("底生環境区分コード")),
              (QStringList{QStringLiteral("4|流入部（岸）|1|1|2|砂地"), QStringLiteral("5|ワンド・入り江|0|0|0|")}));

    // river zone: 1000/1010 read "瀬" whatever the spot rows call them
    agg().Execute(QStringLiteral("UPDATE T_底生箇所 SET 水域環境区分 = '早い瀬' WHERE 業務コード = ? AND 底生調査区分コード = 1"), {Value(benthic.code)});
    ASSERT_EQ(alone([&] { return Hensyu_Tei_GentiCyosa1_4_Ksn(benthic.code); }), 1);
    EXPECT_EQ(project(QStringLiteral("T_底生動物_現地調査票1_4"), QStringLiteral("DISTINCT 水域環境区分"), QStringLiteral("AND 水域環境区分コード = 1010")),
              QStringList{QStringLiteral("瀬")});
    // Uses contains() because lines of this class that have spots may carry the overwritten text;
    // only 1000 and 1010 are forced to one name.
    EXPECT_TRUE(project(QStringLiteral("T_底生動物_現地調査票1_4"), QStringLiteral("DISTINCT 水域環境区分"), QStringLiteral("AND 水域環境区分コード = 2010"))
                    .contains(QStringLiteral("淵")));
}

TEST_P(BenthicDamEditTest, LocationMapConversions)
{
    ScriptedMessages boxes;
    ASSERT_EQ(collect(), 1);
    // Distances 0.8 and 1.2 become "0.8～1.2", and the gradient 250 becomes "1/250".
    agg().Execute(QStringLiteral("UPDATE T_底生地区 SET 距離1 = 0.8, 距離2 = 1.2, 河床勾配 = 250 WHERE 業務コード = ? AND 調査地区 = 1"), {Value(benthic.code)});
    // Covers the gaps of a round: weather code 99 without a text of its own still reads その他, the
    // end time comes from 調査時刻2, and a Null date gives empty text and not Null.
    agg().Execute(QStringLiteral("UPDATE T_底生回_ダム湖 SET 天候コード = 99, 天候その他 = NULL, 調査時刻2 = '15:30', 調査年月日1 = NULL "
                                 "WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 2"),
                  {Value(benthic.code)});
    ASSERT_EQ(alone([&] { return Hensyu_Tei_Genticyosa2_Dam(benthic.code); }), 1);
    EXPECT_EQ(project(QStringLiteral("T_底生動物_現地調査位置図"), QStringLiteral("ダムサイトからの距離（km）, 河床勾配, 天候, 調査終了時刻, 調査年月日"),
                      QStringLiteral("AND 調査地区 = 1 AND 調査回 = 2")),
              QStringList{QStringLiteral("0.8～1.2|1/250|その他|15:30|")});
}

TEST_P(BenthicEditTest, SpeciesListsOfTheSamples)
{
    ScriptedMessages boxes;
    ASSERT_EQ(collect(), 1);
    GyomuMokList catalogue;
    // Loading the catalogue needs the databases open, so the lambda opens and closes them as
    // alone() does, but hands back the load's bool. The catalogue is then passed to the procedure
    // under test as an argument.
    ASSERT_TRUE([&] {
        release();
        if (!OutDBOpen()) return false;
        const bool ok = LoadGyomuMokData(benthic.code, catalogue);
        CloseDatabase(AppDb.SyukeiDb);
        CloseDatabase(AppDb.OutputDb);
        return ok;
    }());
    ASSERT_GT(catalogue.size(), 3u);
    // The procedure lists only taxa flagged as confirmed this time. Flagging all records makes the
    // chosen one count, whatever the sample data says; the end of the test clears the flags and
    // expects an empty sheet.
    for (GyomuMokRecord& r : catalogue) r.今回確認種 = true;
    // This is a copy, so it keeps its values when the flags in the catalogue are changed later.
    const GyomuMokRecord taxon = catalogue[1];
    // one sample of the first district and round with three rows of one taxon and another sample sharing it
    const QString results = dam() ? QStringLiteral("T_底生結果_ダム湖") : QStringLiteral("T_底生結果");
    agg().Execute(QStringLiteral("DELETE FROM [%1] WHERE 業務コード = ?").arg(results), {Value(benthic.code)});
    // The dam edition draws its identification samples from river and lake results together, so
    // both tables must be empty before the test rows go in. In the river edition this clears the
    // same table a second time, without effect.
    agg().Execute(QStringLiteral("DELETE FROM T_底生結果 WHERE 業務コード = ?"), {Value(benthic.code)});
    const QString insert = QStringLiteral("INSERT INTO [%1] (業務コード, 調査地区, 調査回, 箇所番号, 底生調査区分コード, 水域環境区分コード, コドラート番号, "
                                          "目録階層コード, 種コード, 種名, 個体数, 備考, 入力順2) VALUES (?, 1, 1, 1, 1, ?, 0, ?, ?, ?, ?, ?, ?)")
                               .arg(results);
    // Adds one result to district 1, round 1, place 1. The water class separates the samples; all
    // else in the sample key is fixed in the statement. An empty remark is stored as Null.
    const auto add = [&](int water, int n, const QString& remark, int order) {
        agg().Execute(insert, {Value(benthic.code), Value(water), Value(taxon.目録階層コード), Value(GetMokLevelCode(taxon)), Value(taxon.種名),
                               Value(n), remark.isEmpty() ? Value::null() : Value(remark), Value(order)});
    };
    // Three rows of one taxon merge into a single line with 3 + 4 + 5 = 12 individuals and the
    // remark 三 of the third row. The fourth row, in another water class, is a sample of its own:
    // numbering starts again at 1, the count is 7, and the Null remark comes out as empty text.
    add(dam() ? 2 : 1010, 3, QStringLiteral("一"), 1);
    add(dam() ? 2 : 1010, 4, QString(), 2);
    add(dam() ? 2 : 1010, 5, QStringLiteral("三"), 3);
    add(dam() ? 4 : 2010, 7, QString(), 1);
    ASSERT_EQ(alone([&] { return Hensyu_Tei_DoteiKekka3(benthic.code, catalogue); }), 1);
    EXPECT_EQ(project(QStringLiteral("T_底生動物_同定結果記録票_3"), QStringLiteral("水域環境区分コード_集計用, 出力順, No, 種名, 個体数, 備考"), QString(),
                      QStringLiteral("水域環境区分コード_集計用, 出力順")),
              (QStringList{QStringLiteral("%1|1|1|%2|12|三").arg(dam() ? 2 : 1010).arg(taxon.種名),
                           QStringLiteral("%1|1|1|%2|7|").arg(dam() ? 4 : 2010).arg(taxon.種名)}));

    // no record flagged: the sheet ends empty
    for (GyomuMokRecord& r : catalogue) r.今回確認種 = false;
    // Having nothing to list is a success, not a failure, and the lines written by the previous
    // call must be gone.
    ASSERT_EQ(alone([&] { return Hensyu_Tei_DoteiKekka3(benthic.code, catalogue); }), 1);
    EXPECT_EQ(project(QStringLiteral("T_底生動物_同定結果記録票_3"), QStringLiteral("Count(*)")), QStringList{QStringLiteral("0")});
}

TEST_P(BenthicEditTest, AnInjectedFailureLeavesTheOutputAsItWas)
{
    ScriptedMessages boxes;
    ASSERT_EQ(run(), 1) << runLog.text().toStdString();
    const QStringList before = snapshot();
    struct Case {
        const char* view;
        const char* line;
    };
    // The first view depends on the edition, because each has its own checklist procedure reading
    // its own spot view. The expected log line names view and procedure, so a case cannot pass on
    // an error raised elsewhere.
    const Case cases[] = {
        {dam() ? "Q_底生箇所_ダム湖" : "Q_底生箇所",
         dam() ? "Error: [Q_底生箇所_ダム湖]のOpenに失敗しました。 <Hensyu_Tei_GentiCyosa1_5_Dam>"
               : "Error: [Q_底生箇所]のOpenに失敗しました。 <Hensyu_Tei_GentiCyosa1_4>"},
        {"Q_底生動物_同定結果記録票_3", "Error: [Q_底生動物_同定結果記録票_3]のOpenに失敗しました。 <Hensyu_Tei_DoteiKekka3_Get>"},
        {"Q_底生動物_同定結果記録票_1", "Error: [Q_底生動物_同定結果記録票_1]のOpenに失敗しました。 <Hensyu_Tei_DoteiKekka1>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.view);
        // Collecting again gives each case fresh copies. The view dropped by the case before has
        // to be back, or edit() would stop there and the line expected for this case would not be
        // logged.
        ASSERT_EQ(collect(), 1);
        // a changed source so that a kept write would show
        agg().Execute(QStringLiteral("UPDATE T_底生地区 SET 地区名 = '変更' WHERE 業務コード = ?"), {Value(benthic.code)});
        agg().Execute(QStringLiteral("DROP VIEW [%1]").arg(QString::fromUtf8(c.view)));
        EXPECT_EQ(edit(), -1);
        EXPECT_TRUE(runLog.text().contains(QString::fromUtf8(c.line))) << runLog.text().toStdString();
        // Row ids are part of the snapshot, and sheets written before the failing step would carry
        // the name 変更. Equality therefore means that no change of the failed edit phase was kept.
        EXPECT_EQ(snapshot(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(River, BenthicRiverEditTest, ::testing::Values(SampleEdition::River));
INSTANTIATE_TEST_SUITE_P(Dam, BenthicDamEditTest, ::testing::Values(SampleEdition::Dam));
INSTANTIATE_TEST_SUITE_P(Editions, BenthicEditTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const ::testing::TestParamInfo<SampleEdition>& i) {
                             // Names the instances Dam and River in place of the default index, so
                             // a failing test or a filter shows the edition.
                             return i.param == SampleEdition::Dam ? std::string("Dam") : std::string("River");
                         });

}  // namespace
}  // namespace fendle::test
