// The fish sheets of the edit phase over the sample survey of both editions:
// the dispatcher's steps, every fish sheet copy against its source, the
// computed sheets (field survey sheet 2, survey-status lists, specimens,
// important locations, river profile, fishery), their faults, a cancel and
// a failing step; and the display conversions as tables of cases.

#include "aggregation/core/AggregationFixture.h"

#include "aggregation/core/AggregationRun.h"
#include "aggregation/core/CollectPhase.h"
#include "aggregation/core/EditPhase.h"
#include "aggregation/core/GroupDispatch.h"
#include "aggregation/core/GroupSheetCommon.h"
#include "aggregation/core/SheetCopyMembers.h"
#include "aggregation/fish/FishSheets.h"
#include "foundation/MeasureTexts.h"
#include "support/SampleSurvey.h"

#include <QRegularExpression>
#include <QSet>

namespace fendle::test {
namespace {

// ---- conversions -----------------------------------------------------------

TEST(FishSheetConversions, DatesDistancesGradientAndWords)
{
    // The end date drops its year when it shares the start's year and keeps it when the range
    // crosses New Year. A missing end, or one equal to the start, leaves a single date. A missing
    // start empties the whole text even though an end is given, unlike the distance ranges below.
    EXPECT_EQ(DateRangeText(Value("2016/05/12"), Value("2016/05/13")), QStringLiteral("2016年5月12日～5月13日"));
    EXPECT_EQ(DateRangeText(Value("2016/12/28"), Value("2017/01/05")), QStringLiteral("2016年12月28日～2017年1月5日"));
    EXPECT_EQ(DateRangeText(Value("2016/05/12"), Value::null()), QStringLiteral("2016年5月12日"));
    EXPECT_EQ(DateRangeText(Value("2016/05/12"), Value("2016/05/12")), QStringLiteral("2016年5月12日"));
    EXPECT_EQ(DateRangeText(Value::null(), Value("2016/05/12")), QString());

    // The second distance is printed only when it is greater than the first, so 12.5 with 0 gives
    // "12.5" and 14 with 13 gives "14". Whole numbers show no decimals: 13 stays "13".
    EXPECT_EQ(DistanceRangeText(Value(12.5), Value(13)), QStringLiteral("12.5～13"));
    EXPECT_EQ(DistanceRangeText(Value(12.5), Value(0)), QStringLiteral("12.5"));
    EXPECT_EQ(DistanceRangeText(Value(14), Value(13)), QStringLiteral("14"));
    EXPECT_EQ(DistanceRangeText(Value(12.5), Value::null()), QStringLiteral("12.5"));
    // an empty first distance: the second alone, nothing for two
    EXPECT_EQ(DistanceRangeText(Value::null(), Value(13)), QStringLiteral("13"));
    EXPECT_EQ(DistanceRangeText(Value::null(), Value::null()), QString());
    // KmRangeText keeps the rule for an empty first distance and puts the unit once at the end.
    EXPECT_EQ(KmRangeText(Value::null(), Value(11)), QStringLiteral("11km"));

    // The stored number is the denominator of the slope. Zero would read as 1/0, so it yields an
    // empty text just as Null does.
    EXPECT_EQ(GradientText(Value(250)), QStringLiteral("1/250"));
    EXPECT_EQ(GradientText(Value(0)), QString());
    EXPECT_EQ(GradientText(Value::null()), QString());

    // Code 99 takes the free text in the second argument and falls back to その他 when that is Null,
    // never to the master name in the third. Code 2 ignores the free text and takes the master
    // name. A Null code gives Null rather than an empty string, hence the isNull check.
    EXPECT_EQ(vb::CStr(CodeRuleText(Value(99), Value::null(), Value("自然"))), QStringLiteral("その他"));
    EXPECT_EQ(vb::CStr(CodeRuleText(Value(99), Value("水路"), Value("自然"))), QStringLiteral("水路"));
    EXPECT_EQ(vb::CStr(CodeRuleText(Value(2), Value("水路"), Value("セグメント2"))), QStringLiteral("セグメント2"));
    EXPECT_TRUE(CodeRuleText(Value::null(), Value("x"), Value::null()).isNull());

    // Code 2 is the one case where the flag matters: 無 for the tidal column, 不明 for the brackish
    // one. Zero and Null read 無 in both.
    const struct {
        Value v;
        const char* tidal;
        const char* brackish;
    } presence[] = {{Value(1), "有", "有"}, {Value(2), "無", "不明"}, {Value(0), "無", "無"}, {Value::null(), "無", "無"}};
    for (const auto& c : presence) {
        EXPECT_EQ(PresenceText(c.v, false), QString::fromUtf8(c.tidal));
        EXPECT_EQ(PresenceText(c.v, true), QString::fromUtf8(c.brackish));
    }
    // A Yes/No value may arrive as a Boolean or as the number -1, and both must give the star.
    EXPECT_EQ(StarText(Value(true)), QStringLiteral("☆"));
    EXPECT_EQ(StarText(Value(-1)), QStringLiteral("☆"));
    EXPECT_EQ(StarText(Value(false)), QString());
    EXPECT_EQ(StarText(Value::null()), QString());
    EXPECT_EQ(CelsiusText(Value(18.5)), QStringLiteral("18.5℃"));
    // Zero degrees is a real reading and keeps its unit. Only Null and an empty string stay blank,
    // so a check for "not zero" would lose valid data.
    EXPECT_EQ(CelsiusText(Value(0)), QStringLiteral("0℃"));
    EXPECT_EQ(CelsiusText(Value::null()), QString());
    EXPECT_EQ(CelsiusText(Value(QString())), QString());
    EXPECT_EQ(vb::CStr(ClockText(Value("9:05"))), QStringLiteral("09:05"));
    EXPECT_TRUE(ClockText(Value::null()).isNull());
}

TEST(FishSheetConversions, CoverValues)
{
    // "5" turns into "+", while 10 and 35 are printed as they are. Zero, a negative number, Null
    // and an empty string all give an empty text but still count as readable. Only text that is
    // neither a number nor "+", such as "5a", reports false.
    const struct {
        Value v;
        const char* text;
        bool ok;
    } cases[] = {{Value("5"), "+", true},  {Value("10"), "10", true}, {Value("35"), "35", true}, {Value("0"), "", true},
                 {Value("+"), "+", true},  {Value::null(), "", true}, {Value(""), "", true},   {Value("-3"), "", true},
                 {Value("多い"), "", false}, {Value("5a"), "", false}};
    for (const auto& c : cases) {
        // The flag is set to true again for each case, so a false from one value cannot carry over
        // into the next.
        bool ok = true;
        EXPECT_EQ(CoverText(c.v, ok), QString::fromUtf8(c.text)) << vb::CStr(vb::Nz(c.v)).toStdString();
        EXPECT_EQ(ok, c.ok) << vb::CStr(vb::Nz(c.v)).toStdString();
    }
    // The count is asserted before front() and back(), which need a list that is not empty. The
    // order matters as well as the number: the field sheet test below expects 水際の状況101 under the
    // first name and 水際の状況129 under the last.
    ASSERT_EQ(CoverColumns().size(), 29);
    EXPECT_EQ(CoverColumns().front(), QStringLiteral("コンクリ護岸"));
    EXPECT_EQ(CoverColumns().back(), QStringLiteral("砂泥地"));
}

TEST(FishSheetConversions, EnvironmentClassNamesAndProgressLabel)
{
    // The number at the head of the name does not follow from the code's first digit: 3040 is
    // class 4 and 4030 is class 8. A code outside the table gives an empty name.
    EXPECT_EQ(RiverEnvironmentClassName(3040), QStringLiteral("4.ワンド・たまり・湛水域"));
    EXPECT_EQ(RiverEnvironmentClassName(1000), QStringLiteral("1.瀬"));
    EXPECT_EQ(RiverEnvironmentClassName(4030), QStringLiteral("8.その他(植物のない河岸部)"));
    EXPECT_EQ(RiverEnvironmentClassName(9999), QString());
    // The leading "T_" goes and the last character but one is replaced by " - ". That suits names
    // ending in "_2", as the label check below shows, but it also turns ダム湖 into "ダ - 湖". A count
    // of -1 gives the text without a number, while 3 gives （3）件目.
    EXPECT_EQ(HensyuProgressText(QStringLiteral("T_魚類_現地調査票_2_ダム湖"), -1, 0), QStringLiteral("魚類_現地調査票_2_ダ - 湖 集計処理中･･･"));
    EXPECT_EQ(HensyuProgressText(QStringLiteral("T_魚類_現地調査票_2_ダム湖"), 3, 0),
              QStringLiteral("魚類_現地調査票_2_ダ - 湖 集計処理中（3）件目"));
    EXPECT_EQ(HensyuProgressLabel(QStringLiteral("T_魚類_現地調査票_2")), QStringLiteral("魚類_現地調査票 - 2"));
}

// ---- dispatchers -----------------------------------------------------------

TEST(FishDispatchers, StepsOfEachEdition)
{
    // The second argument picks the edition: false lists the river steps, true the dam steps, each
    // together with the steps common to both.
    const QStringList river = HensyuChainNames(GyoMainSteps(), false);
    const QStringList dam = HensyuChainNames(GyoMainSteps(), true);
    ASSERT_EQ(river.size(), 15);
    ASSERT_EQ(dam.size(), 22);
    // These are positions counted from zero within one edition's chain, so a step added or moved
    // ahead of them shifts the expected values. Position 8 holds field survey sheet 2 in both
    // editions, under a different step name.
    EXPECT_EQ(river[3], QStringLiteral("Hensyu_All_TikuIchizu"));
    EXPECT_EQ(river[8], QStringLiteral("Hensyu_Gyo_Genticyosa_2"));
    EXPECT_EQ(dam[8], QStringLiteral("Hensyu_Gyo_Genticyosa_2_Dam"));
    EXPECT_EQ(river.last(), QStringLiteral("Hensyu_Gyo_Ryutei"));
    EXPECT_EQ(dam.last(), QStringLiteral("Hensyu_Gyo_CyosaJissiJyokyo4"));
    EXPECT_FALSE(dam.contains(QStringLiteral("Hensyu_Gyo_Ryutei")));
    // The inner mid keeps the dam's first 14 names and the outer one drops the first 9, leaving
    // positions 9 to 13. These five must equal the river's, so the editions agree again right
    // after field sheet 2.
    EXPECT_EQ(dam.mid(0, 14).mid(9), river.mid(9, 5));

    const QStringList teiRiver = HensyuChainNames(TeiMainSteps(), false);
    const QStringList teiDam = HensyuChainNames(TeiMainSteps(), true);
    EXPECT_EQ(teiRiver.size(), 14);
    EXPECT_EQ(teiDam.size(), 20);
    for (const QStringList* l : {&teiRiver, &teiDam}) {
        EXPECT_EQ(l->first(), QStringLiteral("Hensyu_All_TikuIchizu"));
        EXPECT_EQ(l->mid(l->size() - 3), (QStringList{QStringLiteral("Hensyu_Tei_GentiTikuIchiran1"),
                                                      QStringLiteral("Hensyu_Tei_GentiTikuIchiran2"),
                                                      QStringLiteral("Hensyu_Tei_GentiTikuIchiran3")}));
    }
    // This chain has no steps of its own for either edition, so both calls must give the same
    // twelve names in the same order.
    EXPECT_EQ(HensyuChainNames(PtnMainSteps(), false), HensyuChainNames(PtnMainSteps(), true));
    EXPECT_EQ(HensyuChainNames(PtnMainSteps(), false).size(), 12);

    // every step that copies is a row of the member table
    for (const auto* steps : {&GyoMainSteps(), &TeiMainSteps(), &PtnMainSteps()})
        for (const HensyuChainStep& s : *steps)
            if (s.name != QStringLiteral("Hensyu_All_TikuIchizu") && !s.name.contains(QStringLiteral("Ryutei")) &&
                !s.name.contains(QStringLiteral("GyogyoJittai")) && s.name.contains(QStringLiteral("Hensyu_Gyo"))) {
                // Only names containing Hensyu_Gyo get here, without the river profile and fishery
                // steps, which compute their sheets and have no row in the member table. The name
                // filter passes over steps named Hensyu_Tei.
                EXPECT_TRUE(FindSheetCopyMember(s.name)) << s.name.toStdString();
            }
}

TEST(FishDispatchers, TheChainStopsAtTheFirstResultOfZeroOrLess)
{
    // The made-up steps write their number here through a captured reference, so the order and
    // extent of the run can be compared directly. Steps 1 to 4 return 1, step 5 returns 0 and step
    // 6 belongs to the dam edition.
    std::vector<int> ran;
    std::vector<HensyuChainStep> steps;
    for (int i = 1; i <= 6; ++i)
        steps.push_back(HensyuChainStep{i, i == 6 ? StepEdition::Dam : StepEdition::Both, QString::number(i),
                                        [i, &ran](int32_t, GyomuMokList&) {
                                            ran.push_back(i);
                                            return i == 5 ? 0 : 1;
                                        }});
    GyomuMokList none;
    AppConfig.Systemflag = 0;
    EXPECT_EQ(RunHensyuChain(steps, 1, none), 0);
    EXPECT_EQ(ran, (std::vector<int>{1, 2, 3, 4, 5}));
    // With step 1 now failing, nothing after it may run and the chain must hand back -1 itself.
    // The caller tells a failure (-1) from a cancel (0) by this value.
    steps[0].run = [&ran](int32_t, GyomuMokList&) {
        ran.push_back(-1);
        return -1;
    };
    ran.clear();
    EXPECT_EQ(RunHensyuChain(steps, 1, none), -1);
    EXPECT_EQ(ran, std::vector<int>{-1});
}

// ---- the sample survey -----------------------------------------------------

class FishEditTest : public ::testing::TestWithParam<SampleEdition>, protected EditPhaseRunner {
protected:
    static void SetUpTestSuite() { PrepareSampleSurveys(); }
    void SetUp() override
    {
        db = std::make_unique<SampleDatabases>(GetParam());
        ASSERT_TRUE(db->ok()) << db->error().toStdString();
        fish = db->survey().project(1);
        // Nearly all queries below filter on this code, so a project that was not found would make
        // many comparisons pass on empty lists.
        ASSERT_GT(fish.code, 0);
        {
            // The message script lives only while the masters load. Each test then sets up its
            // own, and the count of boxes in a test does not include any from here.
            ScriptedMessages quiet;
            ASSERT_TRUE(LoadMasters());
        }
        // The flag decides which steps of the shared chain are due, so it has to match the sample
        // before a run starts.
        AppConfig.Systemflag = dam() ? 1 : 0;
        // The names are made up so that they can be recognised in the sheets: 試験水系 is expected in
        // field sheet 2 and in the specimen list, 試験ダム in the important locations. The management
        // number comes from the sample and reappears as KNo.
        GyomuInfo g;
        g.業務コード = fish.code;
        g.分野コード = 1;
        g.種別コード = 1;
        g.調査管理番号 = fish.kanri;
        g.調査年度 = fish.year;
        g.水系名 = QStringLiteral("試験水系");
        g.河川名 = QStringLiteral("試験川");
        g.ダム名 = QStringLiteral("試験ダム");
        g.地整名 = QStringLiteral("試験局");
        g.事務所名 = QStringLiteral("試験事務所");
        CurrentGyomu = g;
        // Run state and the cancel flag live outside the fixture. A flag left set by an earlier
        // test would let this one start as already cancelled.
        SyukeiRun().reset();
        ProgressCancelled = false;
        // GyoMainSteps returns the shared list itself, not a copy. Tests replace the run function
        // of single steps in it, so the untouched list is kept for restoring.
        savedSteps = GyoMainSteps();
    }
    void TearDown() override
    {
        // The shared step list is put back first. The sample databases go last, after release and
        // ClearRunState, so that nothing is still working with them when they are dropped.
        GyoMainSteps() = savedSteps;
        release();
        ClearRunState();
        db.reset();
    }
    bool dam() const { return GetParam() == SampleEdition::Dam; }
    QStringList rows(Database& d, const QString& sql, const SqlParams& params = {}) { return QueryRows(d, sql, params); }
    // Yes/No columns read back as Booleans, the queries give -1 and 0.
    static QStringList yesNoAsNumbers(QStringList rows)
    {
        // A row is one text with its cells joined by "|". Only a cell that is exactly True or
        // False is changed, so a longer text containing the word is left alone.
        for (QString& r : rows) {
            QStringList cells = r.split(u'|');
            for (QString& c : cells) {
                if (c == QStringLiteral("True")) c = QStringLiteral("-1");
                if (c == QStringLiteral("False")) c = QStringLiteral("0");
            }
            r = cells.join(u'|');
        }
        return rows;
    }
    static QStringList fieldNames(Database& d, const QString& table)
    {
        QStringList names;
        // The condition is never true, so the recordset has no rows but still carries the table's
        // full list of columns.
        auto rs = d.OpenRecordset(QStringLiteral("SELECT * FROM [%1] WHERE 1 = 0").arg(table), kRsReadOnly);
        for (int i = 0; i < rs->FieldCount(); ++i) names << rs->Fields(i).Name();
        return names;
    }
    // Columns and order are pasted into the SQL as given, so names with brackets or other special
    // characters must come already bracketed. Only the project code is bound. In the returned
    // texts Null shows as "<null>" and an empty string as nothing between the bars, and the tests
    // rely on that difference.
    QStringList project(const QString& table, const QString& columns = QStringLiteral("*"), const QString& order = QStringLiteral("出力順"))
    {
        return rows(out(), QStringLiteral("SELECT %1 FROM [%2] WHERE 業務コード = ? ORDER BY %3").arg(columns, table, order),
                    {Value(fish.code)});
    }
    // The fish targets of the edition's chain.
    QStringList targets()
    {
        // The copied sheets come from the member table, so a new copy step is covered without a
        // change here. The fishery and river profile sheets are computed by other steps and have
        // to be named by hand, the profile for the river edition only.
        QStringList t;
        for (const QString& name : HensyuChainNames(GyoMainSteps(), dam()))
            if (const SheetCopyMember* m = FindSheetCopyMember(name)) t << m->target;
        for (int k = 1; k <= 3; ++k) t << QStringLiteral("T_魚類_漁業実態調査票_%1").arg(k);
        if (!dam())
            for (int k = 1; k <= 8; ++k) t << QStringLiteral("T_魚類_魚類流程分布図_%1").arg(k);
        return t;
    }
    QStringList snapshot()
    {
        // The rowid is part of each compared text, so a run that replaced rows with equal ones
        // under new rowids would count as a change. The table name in front keeps equal rows of
        // different sheets apart.
        QStringList all;
        for (const QString& t : targets())
            for (const QString& r : rows(out(), QStringLiteral("SELECT rowid, * FROM [%1] ORDER BY rowid").arg(t))) all << t + u'|' + r;
        return all;
    }
    HensyuChainStep* step(const char* name)
    {
        // A step for one edition matches only when that edition is under test: a River step gives
        // false == false in the river run and passes. The pointer leads into the shared list, so
        // setting its run function changes what the next run executes.
        for (HensyuChainStep& s : GyoMainSteps())
            if (s.name == QString::fromUtf8(name) && (s.edition == StepEdition::Both || (s.edition == StepEdition::Dam) == dam()))
                return &s;
        ADD_FAILURE() << name;
        return nullptr;
    }

    std::unique_ptr<SampleDatabases> db;
    SampleProject fish;
    std::vector<HensyuChainStep> savedSteps;
    TestLog runLog;
};

TEST_P(FishEditTest, EveryCopiedSheetHoldsItsSourceRowsInOrder)
{
    ScriptedMessages boxes;
    ASSERT_EQ(run(), 1) << runLog.text().toStdString();
    EXPECT_EQ(boxes.count(), 0);
    // These steps fill some columns by computing them. For them neither a missing source column
    // nor a different cell is an error, but the row count and the numbering are still checked.
    const QSet<QString> hooked = {QStringLiteral("Hensyu_Gyo_Genticyosa_2"),      QStringLiteral("Hensyu_Gyo_Genticyosa_2_Dam"),
                                  QStringLiteral("Hensyu_Gyo_HyohonKanri"),       QStringLiteral("Hensyu_Gyo_CyosaJissiJyokyo1"),
                                  QStringLiteral("Hensyu_Gyo_CyosaJissiJyokyo2"), QStringLiteral("Hensyu_Gyo_JyuyoItiJyoho")};
    int filled = 0;
    for (const QString& name : HensyuChainNames(GyoMainSteps(), dam())) {
        const SheetCopyMember* m = FindSheetCopyMember(name);
        if (!m) continue;
        const SheetProcedure p = SheetProcedureOf(*m);
        ASSERT_TRUE(agg().TableExists(p.source)) << p.source.toStdString();
        // the columns both have, the target's own being only those the procedure computes
        const QStringList targetCols = fieldNames(out(), p.target);
        const QStringList sourceCols = fieldNames(agg(), p.source);
        QStringList shared;
        // The project code is left out of the shared columns because both queries already filter
        // on it. For a plain copy the only column allowed without a source is 出力順, which the copy
        // numbers itself.
        for (const QString& c : targetCols) {
            bool in = false;
            for (const QString& s : sourceCols) in = in || s.compare(c, Qt::CaseInsensitive) == 0;
            if (in && c != QStringLiteral("業務コード"))
                shared << u'[' + c + u']';
            else if (!in && !hooked.contains(name)) {
                EXPECT_EQ(c, QStringLiteral("出力順")) << p.target.toStdString() << " lacks a source for " << c.toStdString();
            }
        }
        ASSERT_FALSE(shared.isEmpty()) << name.toStdString();
        QString order;
        // Each column of the source order is bracketed by itself: "a,b" becomes "[a],[b]". One
        // pair of brackets around the whole text would name a single column.
        for (const QString& c : p.sourceOrder.split(u',')) order += (order.isEmpty() ? u'[' + c + u']' : QStringLiteral(",[") + c + u']');
        const QStringList source = rows(agg(), QStringLiteral("SELECT %1 FROM [%2] WHERE 業務コード = ? ORDER BY %3")
                                                   .arg(shared.join(u','), p.source, order),
                                        {Value(fish.code)});
        if (!hooked.contains(name)) {
            EXPECT_EQ(yesNoAsNumbers(project(p.target, shared.join(u','), p.targetOrder)), yesNoAsNumbers(source))
                << name.toStdString();
        }
        // The output order must run 1, 2, 3 up to the number of source rows without gaps. This
        // also holds the computed sheets to one row per source row, and an empty source to an
        // empty sheet.
        QStringList numbers;
        for (int i = 1; i <= source.size(); ++i) numbers << QString::number(i);
        EXPECT_EQ(project(p.target, QStringLiteral("出力順")), numbers) << name.toStdString();
        if (!source.isEmpty()) ++filled;
    }
    // Two empty lists compare equal, so the number of sheets that had source rows needs a lower
    // bound. Without it a thin sample would let the loop pass while checking nothing.
    EXPECT_GE(filled, dam() ? 16 : 11);
    for (const char* t : {"T_魚類_現地調査票1", "T_魚類_現地調査票3", "T_魚類_現地調査票4", "T_魚類_現地調査票5", "T_魚類_標本管理一覧表",
                          "T_魚類_調査実施状況一覧表_1", "T_魚類_調査実施状況一覧表_2", "T_魚類_調査実施状況一覧表_3"})
        EXPECT_FALSE(project(QString::fromUtf8(t)).isEmpty()) << t;
    if (dam()) {
        for (int n = 1; n <= 5; ++n) EXPECT_FALSE(project(QStringLiteral("T_魚類_現地調査票1_2（ダム湖）_%1").arg(n)).isEmpty()) << n;
    }
    EXPECT_FALSE(project(dam() ? QStringLiteral("T_魚類_現地調査票_2_ダム湖") : QStringLiteral("T_魚類_現地調査票_2")).isEmpty());

    // the first run already marks an important species and a specified alien
    QStringList caught = project(QStringLiteral("T_魚類_現地調査票5"), QStringLiteral("種名, 重要種, 特定外来生物"));
    if (dam()) caught += project(QStringLiteral("T_魚類_現地調査票1_2（ダム湖）_5"), QStringLiteral("種名, 重要種, 特定外来生物"));
    EXPECT_TRUE(caught.contains(QStringLiteral("アカザ|True|False"))) << caught.join(u' ').toStdString();
    EXPECT_TRUE(caught.contains(QStringLiteral("オオクチバス|False|True"))) << caught.join(u' ').toStdString();
    EXPECT_TRUE(caught.contains(QStringLiteral("ヨシノボリ属|False|False"))) << caught.join(u' ').toStdString();
}

TEST_P(FishEditTest, FieldSheetTwoShowsTheRoundsAsTheSheetPrintsThem)
{
    ScriptedMessages boxes;
    // Collecting and editing are called apart so that the collected tables can be altered in
    // between. The sheets are then built from the altered rows, while the input database stays as
    // it was.
    ASSERT_EQ(collect(), 1);
    // a round without dates and a district whose distance is unknown
    agg().Execute(QStringLiteral("UPDATE T_魚類箇所 SET 調査年月日1 = NULL, 調査年月日2 = NULL WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1"),
                  {Value(fish.code)});
    agg().Execute(QStringLiteral("UPDATE T_魚類地区 SET 距離1 = 12.5, 距離2 = 13, 河床勾配 = 250, 汽水域の有無 = 2, 感潮の有無 = 1, "
                                 "セグメント区分コード = 99, セグメント区分その他 = NULL WHERE 業務コード = ? AND 調査地区 = 1"),
                  {Value(fish.code)});
    // Cover values are set on the lowest numbered spot of round 2 only, and the sheet's row for
    // that round is expected to show them.
    const Value firstSpot = agg().Scalar(
        QStringLiteral("SELECT Min(箇所番号) FROM T_魚類箇所 WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 2"), {Value(fish.code)});
    ASSERT_FALSE(firstSpot.isNull());
    agg().Execute(QStringLiteral("UPDATE T_魚類箇所 SET 水際の状況101 = '5', 水際の状況102 = '35', 水際の状況129 = '+', 水際の状況110 = '0' "
                                 "WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 2 AND 箇所番号 = ?"),
                  {Value(fish.code), firstSpot});
    ASSERT_EQ(edit(), 1) << runLog.text().toStdString();
    const QString table = dam() ? QStringLiteral("T_魚類_現地調査票_2_ダム湖") : QStringLiteral("T_魚類_現地調査票_2");
    const QString dist = dam() ? QStringLiteral("[ダムサイトからの距離（km）]") : QStringLiteral("距離");
    const QStringList r1 = project(table, QStringLiteral("KNo, 水系名, 調査年度, 調査年月日, %1, 河床勾配, 汽水域の有無, 感潮の有無, セグメント区分").arg(dist),
                                   QStringLiteral("調査地区, 調査回"));
    ASSERT_GE(r1.size(), 2);
    // Each altered value can be traced here: no dates give the empty cell, 12.5 and 13 the range,
    // 250 the gradient 1/250, brackish code 2 不明, tidal code 1 有, and segment 99 without free text
    // その他. Row 0 is district 1, round 1, because of the order asked for.
    EXPECT_EQ(r1[0], fish.kanri + QStringLiteral("|試験水系|%1||12.5～13|1/250|不明|有|その他").arg(fish.year));
    const QStringList covers = project(table, QStringLiteral("コンクリ護岸, 鋼矢板, 砂泥地, そだ沈床"), QStringLiteral("調査地区, 調査回"));
    // Row 1 is district 1, round 2. The stored 5 becomes "+", 35 stays, "+" stays, and 0 leaves an
    // empty cell rather than Null.
    EXPECT_EQ(covers[1], QStringLiteral("+|35|+|"));
    const QStringList dated = project(table, QStringLiteral("調査年月日"), QStringLiteral("調査地区, 調査回"));
    EXPECT_TRUE(dated[1].contains(u'年')) << dated[1].toStdString();
    if (!dam()) {
        for (const QString& star : project(table, QStringLiteral("総合調査地区")))
            EXPECT_TRUE(star.isEmpty() || star == QStringLiteral("☆")) << star.toStdString();
    } else {
        // The sample's lake round 3-1 took no air temperature: nothing, no "℃" alone.
        const QStringList air = project(table, QStringLiteral("気温"), QStringLiteral("調査地区, 調査回"));
        EXPECT_TRUE(air.first().endsWith(QStringLiteral("℃"))) << air.first().toStdString();
        EXPECT_TRUE(air.last().isEmpty() || air.last() == QStringLiteral("<null>")) << air.last().toStdString();
    }
    EXPECT_TRUE(runLog.text().contains(QStringLiteral("[") + table + u']'));
}

TEST_P(FishEditTest, ACoverThatIsNoNumberNamesItsPlaceAndRollsBack)
{
    ScriptedMessages boxes;
    ASSERT_EQ(run(), 1);
    const QStringList before = snapshot();
    ASSERT_EQ(collect(), 1);
    agg().Execute(QStringLiteral("UPDATE T_魚類箇所 SET 水際の状況104 = 'たくさん' WHERE 業務コード = ?"), {Value(fish.code)});
    // The season is changed too, so that sheets written before the failing one would differ from
    // the earlier snapshot. With equal data a missing rollback would go unnoticed.
    agg().Execute(QStringLiteral("UPDATE T_魚類回 SET 季節 = '差し替え' WHERE 業務コード = ?"), {Value(fish.code)});
    EXPECT_EQ(edit(), -1);
    ASSERT_GE(boxes.count(), 1);
    const QString text = boxes.calls().back().text;
    // 水際の状況104 must be reported under the name it has on the sheet, 捨石工, together with the
    // district and the round, so that the user can find the entry.
    EXPECT_TRUE(text.contains(QStringLiteral("捨石工")) && text.contains(QStringLiteral("調査地区")) && text.contains(QStringLiteral("調査回")))
        << text.toStdString();
    EXPECT_EQ(snapshot(), before);
}

TEST_P(FishEditTest, ASecondRunChangesNothingAndACancelOrFailureWritesNothing)
{
    ScriptedMessages boxes;
    ASSERT_EQ(run(), 1);
    const QStringList first = snapshot();
    ASSERT_GT(first.size(), 20);
    ASSERT_EQ(run(), 1);
    EXPECT_EQ(snapshot(), first);

    // fewer source rows: the surplus goes
    db->input().Execute(QStringLiteral("DELETE FROM T_魚類標本管理表 WHERE 業務コード = ? AND 整列番号 = (SELECT Max(整列番号) FROM "
                                       "T_魚類標本管理表 WHERE 業務コード = ?)"),
                        {Value(fish.code), Value(fish.code)});
    const int specimens = project(QStringLiteral("T_魚類_標本管理一覧表")).size();
    ASSERT_EQ(run(), 1);
    EXPECT_EQ(project(QStringLiteral("T_魚類_標本管理一覧表")).size(), specimens - 1);
    const QStringList second = snapshot();

    // a cancel while step 5 writes: 0, nothing kept, steps after it not run
    db->input().Execute(QStringLiteral("UPDATE T_魚類調査地区 SET 地区名 = '変更' WHERE 業務コード = ?"), {Value(fish.code)});
    bool laterRan = false;
    HensyuChainStep* five = step("Hensyu_Gyo_Genticyosa1");
    // The real function is copied before it is replaced, since the new one has to call it. The
    // flag is raised just before that call, so the step itself meets the cancel and must answer 0.
    const HensyuStepRun original = five->run;
    five->run = [original](int32_t code, GyomuMokList& m) {
        ProgressCancelled = true;
        return original(code, m);
    };
    step("Hensyu_Gyo_Genticyosa3")->run = [&laterRan](int32_t, GyomuMokList&) {
        laterRan = true;
        return 1;
    };
    EXPECT_EQ(run(), 0);
    EXPECT_FALSE(laterRan);
    EXPECT_EQ(snapshot(), second);
    EXPECT_TRUE(runLog.text().contains(QStringLiteral("[キャンセル]ボタンが押されました。 <Hensyu_Gyo_Genticyosa1>")));
    // The cancel flag stays set until someone clears it. It is reset before the failure cases, so
    // that they cannot end as another cancel.
    ProgressCancelled = false;
    GyoMainSteps() = savedSteps;

    // -1 at the first step: nothing of the fish sheets (or the common ones) is written
    step("Hensyu_Gyo_SojyoKouga")->run = [](int32_t, GyomuMokList&) { return -1; };
    EXPECT_EQ(run(), -1);
    EXPECT_EQ(snapshot(), second);
    GyoMainSteps() = savedSteps;

    // a failure in the middle of a copy rolls back what the steps before wrote
    step("Hensyu_Gyo_CyosaJissiJyokyo3")->run = [](int32_t code, GyomuMokList&) {
        const int r = RunSheetCopyMember(QStringLiteral("Hensyu_Gyo_CyosaJissiJyokyo3"), code);
        return r == 1 ? -1 : r;
    };
    EXPECT_EQ(run(), -1);
    EXPECT_EQ(snapshot(), second);
    GyoMainSteps() = savedSteps;
    ASSERT_EQ(run(), 1);
    EXPECT_TRUE(project(QStringLiteral("T_魚類_現地調査票1"), QStringLiteral("地区名")).contains(QStringLiteral("変更")));
}

TEST_P(FishEditTest, AMissingSourceIsNamedAsTheSheetKnowsIt)
{
    ScriptedMessages boxes;
    ASSERT_EQ(run(), 1);
    const QStringList before = snapshot();
    // sheet 1 reads the river-zone query in the dam edition; its failure line names the river query
    ASSERT_EQ(collect(), 1);
    agg().Execute(QStringLiteral("DROP VIEW [%1]").arg(dam() ? QStringLiteral("Q_魚類_現地調査票1_河川域") : QStringLiteral("Q_魚類_現地調査票1")));
    EXPECT_EQ(edit(), -1);
    EXPECT_TRUE(runLog.text().contains(QStringLiteral("Error: [Q_魚類_現地調査票1]のOpenに失敗しました。 <Hensyu_Gyo_Genticyosa1>")))
        << runLog.text().toStdString();
    EXPECT_EQ(snapshot(), before);
    if (dam()) {
        // the periods of both kinds: the line names the period table
        ASSERT_EQ(collect(), 1);
        // Sheet 1 is replaced by a step that reports success, so it cannot end the chain before
        // the second status list, which is under test here.
        step("Hensyu_Gyo_Genticyosa1")->run = [](int32_t, GyomuMokList&) { return 1; };
        agg().Execute(QStringLiteral("DROP VIEW [Q_魚類時期設定_ダム湖]"));
        EXPECT_EQ(edit(), -1);
        EXPECT_TRUE(runLog.text().contains(QStringLiteral("Error: [T_魚類時期設定]のOpenに失敗しました。 <Hensyu_Gyo_CyosaJissiJyokyo2>")));
        EXPECT_EQ(snapshot(), before);
    }
}

TEST_P(FishEditTest, TwoProjectsKeepTheirOwnRows)
{
    ScriptedMessages boxes;
    ASSERT_EQ(run(), 1);
    // The foreign row sits in the same output table under another project code. A run that removed
    // surplus rows without filtering on the code would delete it.
    const int32_t other = fish.code + 1000;
    out().Execute(QStringLiteral("INSERT INTO T_魚類_現地調査票1 (業務コード, 出力順, 地区名) VALUES (?, 1, '他の業務')"), {Value(other)});
    const QStringList mine = project(QStringLiteral("T_魚類_現地調査票1"));
    ASSERT_EQ(run(), 1);
    EXPECT_EQ(project(QStringLiteral("T_魚類_現地調査票1")), mine);
    EXPECT_EQ(rows(out(), QStringLiteral("SELECT 地区名 FROM T_魚類_現地調査票1 WHERE 業務コード = ?"), {Value(other)}),
              QStringList{QStringLiteral("他の業務")});
}

TEST_P(FishEditTest, StatusListsSpecimensAndImportantLocations)
{
    ScriptedMessages boxes;
    ASSERT_EQ(collect(), 1);
    // an apostrophe in a district number, a specimen without codes and one without a district
    agg().Execute(QStringLiteral("UPDATE T_魚類地区 SET 地区番号 = 'St.1''a' WHERE 業務コード = ? AND 調査地区 = 1"), {Value(fish.code)});
    // Specimens carry a district number of their own, so it has to change along with the
    // district's. The list is later expected to show this number beside the name of district 1.
    // The doubled quote is SQL's way of writing one apostrophe.
    agg().Execute(QStringLiteral("UPDATE T_魚類標本管理表 SET 地区番号 = 'St.1''a' WHERE 業務コード = ? AND 調査地区 = 1"), {Value(fish.code)});
    const Value genus = db->catalog().Scalar(QStringLiteral("SELECT 属コード FROM 属 WHERE 属和名 = 'ヨシノボリ'"));
    const QString genusName = vb::CStr(db->catalog().Scalar(QStringLiteral("SELECT 属 FROM 属 WHERE 属和名 = 'ヨシノボリ'")));
    ASSERT_FALSE(genus.isNull());
    // Sort numbers 9000 and 9001 are meant to place the two added specimens at the end of the
    // list. The checks below find them there as the last row but one and the last.
    agg().Execute(QStringLiteral("INSERT INTO T_魚類標本管理表 (業務コード, 整列番号, 目録階層コード, 種コード, 種名) VALUES (?, 9000, 1, ?, 'ヨシノボリ属')"),
                  {Value(fish.code), genus});
    agg().Execute(QStringLiteral("INSERT INTO T_魚類標本管理表 (業務コード, 整列番号, 種名) VALUES (?, 9001, '不明種')"), {Value(fish.code)});
    ASSERT_EQ(edit(), 1) << runLog.text().toStdString();

    const QStringList districts = project(QStringLiteral("T_魚類_調査実施状況一覧表_1"), QStringLiteral("地区番号, 調査方法No"));
    ASSERT_FALSE(districts.isEmpty());
    EXPECT_TRUE(districts[0].startsWith(QStringLiteral("St.1'a|")));
    const QStringList periods = project(QStringLiteral("T_魚類_調査実施状況一覧表_2"), QStringLiteral("調査回, 地区番号"));
    ASSERT_FALSE(periods.isEmpty());
    EXPECT_TRUE(periods[0].contains(QStringLiteral("St.1'a"))) << periods[0].toStdString();
    // The district list puts commas between its entries only. The species list of the fishery
    // sheet differs and ends with one.
    for (const QString& p : periods) EXPECT_FALSE(p.endsWith(u',')) << p.toStdString();

    const QStringList specimens = project(QStringLiteral("T_魚類_標本管理一覧表"), QStringLiteral("地区番号, 地区名, 水系名, 学名, 科名_学名, 科名_和名, 種名"));
    ASSERT_GE(specimens.size(), 2);
    const QString district1 = vb::CStr(agg().Scalar(QStringLiteral("SELECT 地区名 FROM T_魚類地区 WHERE 業務コード = ? AND 調査地区 = 1"), {Value(fish.code)}));
    bool named = false, scientific = false;
    for (const QString& s : specimens) {
        named = named || s.startsWith(QStringLiteral("St.1'a|") + district1 + QStringLiteral("|試験水系|"));
        scientific = scientific || !s.section(u'|', 3, 3).isEmpty();
    }
    EXPECT_TRUE(named);
    EXPECT_TRUE(scientific);
    // a genus: its scientific name with " sp."; a specimen without codes or
    // district gets empty names, not the previous row's
    EXPECT_EQ(specimens[specimens.size() - 2].section(u'|', 3, 3), genusName + QStringLiteral(" sp."));
    // The missing district number is copied as Null, while the names that are looked up come out
    // as empty strings. The river system comes from the project and is filled in regardless.
    EXPECT_EQ(specimens.last(), QStringLiteral("<null>||試験水系||||不明種"));

    if (dam()) {
        const QStringList places = project(QStringLiteral("T_魚類_重要な位置情報"), QStringLiteral("KNo, ダム名, 確認日"));
        ASSERT_FALSE(places.isEmpty());
        for (const QString& p : places) {
            EXPECT_TRUE(p.startsWith(fish.kanri + QStringLiteral("|試験ダム|")));
            // The confirmation date is written as in 2016.05.12, with dots and two-digit month and
            // day, unlike the 年月日 form of the field sheets. A record without a date gives an empty
            // cell.
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}\\.\\d{2}\\.\\d{2}$")).match(p.section(u'|', 2)).hasMatch() ||
                        p.section(u'|', 2).isEmpty())
                << p.toStdString();
        }
        EXPECT_FALSE(project(QStringLiteral("T_魚類_調査実施状況一覧表_4"), QStringLiteral("区分, コード, 名称")).isEmpty());
    }
}

TEST_P(FishEditTest, DistrictNumbersOfARoundAndTheSourceGoneEmpty)
{
    ScriptedMessages boxes;
    ASSERT_EQ(collect(), 1);
    // districts numbered 1, 2 and 5 surveyed in round 7 (and 9 only as a lake round)
    const QString district = QStringLiteral("INSERT INTO T_魚類地区 (業務コード, 調査地区, 地区番号, 地区名, Flag) VALUES (?, ?, ?, '追加', 0)");
    const QString round = QStringLiteral("INSERT INTO T_魚類回 (業務コード, 調査地区, 調査回) VALUES (?, ?, 7)");
    // Districts and rounds are inserted out of order, and the two orders differ. The expected
    // "1,2,5" can therefore come only from sorting, not from the order of insertion. The number is
    // the district less 900, so 905 becomes "5".
    for (int d : {905, 902, 901}) agg().Execute(district, {Value(fish.code), Value(d), Value(QString::number(d - 900))});
    for (int d : {905, 901, 902}) agg().Execute(round, {Value(fish.code), Value(d)});
    agg().Execute(district, {Value(fish.code), Value(909), Value(QStringLiteral("9"))});
    agg().Execute(QStringLiteral("INSERT INTO T_魚類回_ダム湖 (業務コード, 調査地区, 調査回) VALUES (?, 909, 7)"), {Value(fish.code)});
    // round 8 of sixty districts: a list longer than a short text column
    QStringList many;
    // Each name has 6 characters, so sixty of them with 59 commas make a list of 419 characters. A
    // column or buffer limited to 255 would cut it.
    for (int d = 1; d <= 60; ++d) {
        const QString no = QStringLiteral("下流地区%1").arg(d, 2, 10, QLatin1Char('0'));
        agg().Execute(district, {Value(fish.code), Value(1000 + d), Value(no)});
        agg().Execute(QStringLiteral("INSERT INTO T_魚類回 (業務コード, 調査地区, 調査回) VALUES (?, ?, 8)"), {Value(fish.code), Value(1000 + d)});
        many << no;
    }
    // Round 8 also gets a period row. Round 7 gets none, because it is only asked for by the
    // direct calls below.
    agg().Execute(QStringLiteral("INSERT INTO T_魚類時期設定 (業務コード, 調査回, 季節) VALUES (?, 8, '冬季')"), {Value(fish.code)});
    // The two lookups are called here outside the edit phase, so the databases they read must be
    // opened by hand. They are closed again before edit(), which opens its own.
    release();
    ASSERT_TRUE(OutDBOpen());
    EXPECT_EQ(Get_Gyo_TikuNo(fish.code, 7, 0), QStringLiteral("1,2,5"));
    // With a last argument of 1 the dam edition reads the lake rounds and finds only district 9.
    // The river edition has no such distinction and gives the same list as for 0.
    EXPECT_EQ(Get_Gyo_TikuNo(fish.code, 7, 1), dam() ? QStringLiteral("9") : QStringLiteral("1,2,5"));
    EXPECT_EQ(Get_Gyo_TikuNo(fish.code, 9, 0), QString());
    // The name is found by number and district together, so a Null district gives an empty name.
    // The number must be compared as plain text: pasted raw into the SQL, the last value would
    // turn into a condition that is true.
    EXPECT_EQ(GyoTikuNameGet(fish.code, QStringLiteral("5"), Value(905)), QStringLiteral("追加"));
    EXPECT_EQ(GyoTikuNameGet(fish.code, QStringLiteral("5"), Value::null()), QString());
    EXPECT_EQ(GyoTikuNameGet(fish.code, QStringLiteral("5' OR '1'='1"), Value(905)), QString());
    CloseDatabase(AppDb.SyukeiDb);
    CloseDatabase(AppDb.OutputDb);

    ASSERT_EQ(edit(), 1) << runLog.text().toStdString();
    EXPECT_TRUE(project(QStringLiteral("T_魚類_調査実施状況一覧表_2"), QStringLiteral("地区番号")).contains(many.join(u',')));

    // no kill cases any more: the project's rows go, the step still succeeds
    ASSERT_FALSE(project(QStringLiteral("T_魚類_へい死事例一覧表")).isEmpty());
    db->input().Execute(QStringLiteral("DELETE FROM T_魚類へい死一覧表 WHERE 業務コード = ?"), {Value(fish.code)});
    ASSERT_EQ(run(), 1);
    EXPECT_TRUE(project(QStringLiteral("T_魚類_へい死事例一覧表")).isEmpty());
}

TEST_P(FishEditTest, FisheryYearsAmountsAndUnits)
{
    ScriptedMessages boxes;
    ASSERT_EQ(collect(), 1);
    agg().Execute(QStringLiteral("INSERT INTO T_漁業実態調査整理1 (業務コード, 整理番号, 協同組合名) VALUES (?, 901, '試験漁協')"), {Value(fish.code)});
    // The values are bound in the order project, sort number, year, species, catch, eggs, unit 1,
    // unit 2, other unit 1 and unit name 2. An amount of -1 means none and has to appear as Null
    // on the sheet.
    const QString add = QStringLiteral("INSERT INTO T_漁業実態調査整理2 (業務コード, 整理番号, 整列番号, 年度, 魚介類名, 漁獲量, 卵放流, 稚魚放流, "
                                       "成魚放流, 単位1, 単位2, 単位3, 単位4, その他1, 単位名1, 単位名2) VALUES (?, 901, ?, ?, ?, ?, ?, -1, -1, ?, ?, 1, 1, ?, 'kg', ?)");
    // The rows hold six different years, one more than the sheet has columns for. Species B comes
    // with unit 99 and the text 籠 in two rows and with unit 1 in another, to see whether different
    // units are kept apart.
    const struct {
        int order, year;
        const char* species;
        double catchAmount, eggs;
        int unit1;
        const char* other1;
    } yearly[] = {{1, 2008, "古種", 9, -1, 1, ""},   {2, 2010, "A", 1, -1, 1, ""},     {3, 2012, "A", 3, -1, 1, ""},
                  {4, 2014, "A", -1, 7, 1, ""},     {5, 2011, "B", 2, -1, 99, "籠"}, {6, 2013, "B", 4, -1, 99, "籠"},
                  {7, 2013, "B", 5, -1, 1, ""}};
    for (const auto& y : yearly)
        agg().Execute(add, {Value(fish.code), Value(y.order), Value(y.year), Value(QString::fromUtf8(y.species)), Value(y.catchAmount),
                            Value(y.eggs), Value(y.unit1), Value(1), Value(QString::fromUtf8(y.other1)), Value(QStringLiteral("kg"))});
    ASSERT_EQ(edit(), 1) << runLog.text().toStdString();

    const QStringList sheet1 = rows(out(), QStringLiteral("SELECT 協同組合名, 対象魚介類名 FROM T_魚類_漁業実態調査票_1 WHERE 業務コード = ? AND 整理番号 = 901"),
                                    {Value(fish.code)});
    // 古種 is missing because its only row is from 2008, which falls outside the latest five years.
    // The list keeps a comma after the last name.
    EXPECT_EQ(sheet1, QStringList{QStringLiteral("試験漁協|A,B,")});
    // The latest five of the six years are kept and run from oldest to newest, so 2008 drops out.
    // The sample's cooperative with only two years fills 年度1 and 年度2 first.
    EXPECT_EQ(rows(out(), QStringLiteral("SELECT 年度1, 年度2, 年度3, 年度4, 年度5 FROM T_魚類_漁業実態調査票_3 WHERE 業務コード = ? AND 整理番号 = 901"),
                   {Value(fish.code)}),
              QStringList{QStringLiteral("2010|2011|2012|2013|2014")});
    const QStringList sheet2 =
        rows(out(), QStringLiteral("SELECT 出力順, 魚介類名, 単位, 単位その他, 漁獲量放流量1, 漁獲量放流量2, 漁獲量放流量3, 漁獲量放流量4, 漁獲量放流量5, "
                                   "漁獲量放流量10 FROM T_魚類_漁業実態調査票_2 WHERE 業務コード = ? AND 整理番号 = 901 ORDER BY 出力順"),
             {Value(fish.code)});
    // the sample's first cooperative: its two years, units named from the master
    EXPECT_EQ(rows(out(), QStringLiteral("SELECT 魚介類名, 単位, 漁獲量放流量1, 漁獲量放流量2, 年度1, 年度2 FROM T_魚類_漁業実態調査票_2 AS A "
                                         "INNER JOIN T_魚類_漁業実態調査票_3 AS Y ON Y.業務コード = A.業務コード AND Y.整理番号 = A.整理番号 "
                                         "WHERE A.業務コード = ? AND A.整理番号 = (SELECT Min(整理番号) FROM T_魚類_漁業実態調査票_1 "
                                         "WHERE 業務コード = ?) ORDER BY A.出力順"),
                   {Value(fish.code), Value(fish.code)}),
              (QStringList{QStringLiteral("アユ|kg|1200|980|2024|2025"), QStringLiteral("サケ|t|<null>|3|2024|2025")}));
    // Columns 1 to 5 are the catches of 2010 to 2014 and 6 to 10 the eggs of the same years. A has
    // 1 in 2010, 3 in 2012 and 7 eggs in 2014, hence column 10. B gives two lines, 2 and 4 for 籠
    // and 5 for the plain unit, since a line is made for each species and unit.
    EXPECT_EQ(sheet2, (QStringList{QStringLiteral("1|A|kg||1|<null>|3|<null>|<null>|7"),
                                   QStringLiteral("2|B|kg|籠|<null>|2|<null>|4|<null>|<null>"),
                                   QStringLiteral("3|B|kg||<null>|<null>|<null>|5|<null>|<null>")}));

    // amounts that cannot be read fail the run (nothing of it is kept)
    const QStringList kept = rows(out(), QStringLiteral("SELECT * FROM T_魚類_漁業実態調査票_2 WHERE 業務コード = ? ORDER BY rowid"), {Value(fish.code)});
    ASSERT_EQ(collect(), 1);
    agg().Execute(QStringLiteral("DROP VIEW [Q_漁業実態調査票2]"));
    // The answer has to be set before edit(), because the question comes up while it is running.
    // With No the failure is returned instead of the run being tried again.
    boxes.answer(vbNo);  // "処理を再実行しますか？"
    EXPECT_EQ(edit(), -1);
    EXPECT_TRUE(runLog.text().contains(QStringLiteral("Error: [Q_漁業実態調査票2]のOpenに失敗しました。 <Hensyu_Gyo_GyogyoJittai_2>")));
    EXPECT_EQ(rows(out(), QStringLiteral("SELECT * FROM T_魚類_漁業実態調査票_2 WHERE 業務コード = ? ORDER BY rowid"), {Value(fish.code)}), kept);
}

TEST_P(FishEditTest, RiverProfileSheets)
{
    ScriptedMessages boxes;
    if (dam()) {
        // the dam edition runs no river profile: the chart's tables keep what they held
        out().Execute(QStringLiteral("INSERT INTO T_魚類_魚類流程分布図_1 (業務コード, 出力順, 種名) VALUES (?, 1, '前の行')"), {Value(fish.code)});
        ASSERT_EQ(run(), 1);
        EXPECT_EQ(project(QStringLiteral("T_魚類_魚類流程分布図_1"), QStringLiteral("種名")), QStringList{QStringLiteral("前の行")});
        // A sheet that was written is named in brackets in the log, as the field sheet test
        // checks. Its absence shows that the step was not run, not merely that it wrote nothing.
        EXPECT_FALSE(runLog.text().contains(QStringLiteral("[T_魚類_魚類流程分布図_1]")));
        return;
    }
    ASSERT_EQ(run(), 1) << runLog.text().toStdString();
    // The profile sheets are compared in rowid order, the order in which they were written, so
    // this also checks that the source order is kept.
    EXPECT_EQ(project(QStringLiteral("T_魚類_魚類流程分布図_4"), QStringLiteral("河川コード"), QStringLiteral("rowid")),
              rows(db->input(), QStringLiteral("SELECT 河川コード FROM T_調査対象河川流域 WHERE 業務コード = ? ORDER BY rowid"), {Value(fish.code)}));
    EXPECT_FALSE(project(QStringLiteral("T_魚類_魚類流程分布図_5"), QStringLiteral("河川名"), QStringLiteral("rowid")).isEmpty());
    EXPECT_EQ(project(QStringLiteral("T_魚類_魚類流程分布図_8"), QStringLiteral("調査地区, 全体調査地区"), QStringLiteral("rowid")),
              rows(agg(), QStringLiteral("SELECT 調査地区, 総合調査地区 FROM T_魚類地区 WHERE 業務コード = ? ORDER BY rowid"), {Value(fish.code)}));
    const QStringList species = project(QStringLiteral("T_魚類_魚類流程分布図_1"), QStringLiteral("種名, 順序"), QStringLiteral("rowid"));
    EXPECT_FALSE(species.isEmpty());
    const QStringList perDistrict = project(QStringLiteral("T_魚類_魚類流程分布図_3"), QStringLiteral("調査地区, 種数"), QStringLiteral("rowid"));
    ASSERT_FALSE(perDistrict.isEmpty());
    const int in2 = project(QStringLiteral("T_魚類_魚類流程分布図_2"), QStringLiteral("調査地区"), QStringLiteral("rowid")).size();
    int counted = 0;
    for (const QString& r : perDistrict) counted += r.section(u'|', 1).toInt();
    // Sheet 2 has one row for each species found in a district, and sheet 3 the number per
    // district. If two districts have 3 and 4 species, sheet 2 must hold 7 rows.
    EXPECT_EQ(counted, in2);
}

// Every TEST_P above runs once for each edition. The text from SampleEditionName becomes part of
// the test's name, for which GoogleTest accepts only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Editions, FishEditTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
