// The fish pre-survey lists made through the report run over the sample
// survey: migratory runs (事前調査 101 river, 106 dam), fish kills (102) and
// stocking places (104). Rows are as tall as their longest text, pages close
// by printed height, the measuring cells are empty afterwards, and every page
// prints as one page.

#include "reports/fish/FishCaseHelpers.h"
#include "reports/fish/FishReportFixture.h"

#include "platform/xlsx/Range.h"

#include <QJsonArray>

using namespace fendle;
using namespace fendle::test;

namespace {

const QString kRuns = U("回遊性魚類の遡上降河");
const QString kKills = U("へい死事例一覧表");
const QString kPreSurveyStocking = U("放流場所産卵場所禁漁区間");

class PreSurveyListTest : public FishReportTest {
protected:
    // Rows of a list of the project replaced by n rows of catalog species.
    void migratoryRows(const QStringList& names, const QString& longNote = QString(), int noteAt = -1)
    {
        rows->clear(U("T_魚類_回遊性魚類の遡上降河"));
        for (int i = 0; i < names.size(); ++i)
            rows->insert(U("T_魚類_回遊性魚類の遡上降河"),
                         {{U("業務コード"), Value(project.code)}, {U("出力順"), Value(i + 1)}, {U("種名"), Value(names[i])},
                          {U("遡上時期"), Value(U("4月～6月"))}, {U("遡上時の全長"), Value(U("5cm"))},
                          {U("降河時期"), Value(U("10月～11月"))}, {U("降河時の全長"), Value(U("20cm"))},
                          {U("活動時間帯"), Value(U("夜間"))},
                          {U("備考"), Value(i == noteAt ? longNote : U("魚道で確認"))},
                          {U("文献聞き取り"), Value(U("聞き取り"))}});
    }
    void killRows(int n, const QString& cause = QString(), int causeAt = -1)
    {
        rows->clear(U("T_魚類_へい死事例一覧表"));
        const QStringList fish = CatalogFishNames(sample->catalog(), 5);
        for (int i = 0; i < n; ++i)
            rows->insert(U("T_魚類_へい死事例一覧表"),
                         {{U("業務コード"), Value(project.code)}, {U("出力順"), Value(i + 1)},
                          {U("発生日"), Value(U("2025/08/%1").arg(1 + i % 28, 2, 10, QLatin1Char('0')))},
                          {U("河川名"), Value(rows->riverName(810101))}, {U("市区町村名"), Value(U("江別市"))},
                          {U("場所名"), Value(U("石狩大橋下流"))}, {U("距離1"), Value(1.5f)}, {U("距離2"), Value(3.0f)},
                          {U("へい死魚数"), Value(int32_t(10 + i))}, {U("魚種"), Value(fish[i % fish.size()])},
                          {U("原因"), Value(i == causeAt ? cause : U("高水温による酸欠"))}});
    }
};

TEST_F(PreSurveyListTest, MigratoryRunsOfTheSampleInBothEditions)
{
    for (SampleEdition e : {SampleEdition::River, SampleEdition::Dam}) {
        start(e);
        const int32_t id = dam ? 106 : 101;
        const QString path = run(0, id, kRuns);
        ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        auto wb = reopen(path, kRuns);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        const KihonRecord& k = ReportLib.KihonData;
        EXPECT_EQ(ws->text(2, 1), k.地整_都道府県名);
        EXPECT_EQ(ws->text(2, 8), k.事務所_部局名);
        EXPECT_EQ(ws->text(2, 15), k.水系名);
        EXPECT_EQ(ws->text(2, 22), dam ? k.ダム名 : k.河川名);  // the dam's name in the dam edition
        label = dam ? U("dam") : U("river");
        EXPECT_EQ(ws->text(2, 29), QString::number(project.year));
        EXPECT_FALSE(ws->text(2, 22).isEmpty());

        auto src = sample->input().OpenRecordset(U("SELECT * FROM T_回遊性魚類の遡上降河 WHERE 業務コード=? ORDER BY 整列番号"),
                                                 kRsReadOnly, {project.code});
        long row = 5;
        int n = 0;
        for (; !src->Eof(); src->MoveNext(), ++row, ++n) {
            const std::pair<long, const char*> cells[] = {{2, "種名"}, {6, "遡上時期"}, {10, "遡上時の全長"}, {14, "降河時期"},
                                                          {18, "降河時の全長"}, {22, "活動時間帯"}, {26, "備考"}, {29, "文献聞き取り"}};
            for (const auto& [col, name] : cells) EXPECT_EQ(ws->text(int(row), int(col)), src->Fields(U(name)).StrOr()) << name;
            EXPECT_TRUE(ws->isText(int(row), 2));
            for (long c : {36, 37, 38, 39, 40, 41, 42, 43}) EXPECT_TRUE(ws->text(int(row), int(c)).isEmpty()) << c;
        }
        ASSERT_GT(n, 0);
        EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AI$37"));
        EXPECT_DOUBLE_EQ(RowsHeight(ws, 5, 37), 33 * 21.0);
        const QJsonObject sheet = openpyxlSheet(path, kRuns);
        EXPECT_EQ(sheet.value(U("cells")).toObject().value(U("B5")).toObject().value(U("v")).toString(), ws->text(5, 2));
        expectPrintedPages(path, 1);
        TearDown();
    }
}

TEST_F(PreSurveyListTest, ThirtyThreeSpeciesFillAPageTheThirtyFourthStartsTheNext)
{
    start(SampleEdition::River);
    const QStringList names = CatalogFishNames(sample->catalog(), 34);
    ASSERT_EQ(names.size(), 34);
    for (int n : {33, 34}) {
        migratoryRows(names.mid(0, n));
        label = QString::number(n);
        const QString path = run(0, 101, kRuns);
        ASSERT_FALSE(path.isEmpty());
        auto wb = reopen(path, kRuns);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        const long pages = n == 33 ? 1 : 2;
        EXPECT_EQ(PrintAreaLastRow(ws), pages * 37);
        EXPECT_EQ(ws->text(37, 2), names[32]);
        if (n == 34) {
            EXPECT_EQ(ws->text(42, 2), names[33]);  // row 5 of page 2
            EXPECT_EQ(ws->rowBreaks(), std::set<int>{38});
            EXPECT_EQ(ws->text(39, 22), ReportLib.KihonData.河川名);  // the header repeats
            // The last page's rows keep their height with what they leave
            // over, which goes to the row below the block (a standard row
            // there).
            EXPECT_DOUBLE_EQ(RowsHeight(ws, 42, 75), 34 * 21.0);
            EXPECT_GT(ws->rowHeight(42), 21.0);
            EXPECT_GT(ws->rowHeight(75), 21.0);
        } else {
            EXPECT_TRUE(ws->rowBreaks().empty());
        }
        expectPrintedPages(path, int(pages));
    }
}

TEST_F(PreSurveyListTest, AWrappingRemarkMakesItsRowTallerAndThePageHoldsFewerRows)
{
    start(SampleEdition::River);
    const QStringList names = CatalogFishNames(sample->catalog(), 33);
    const QString note = U("河口から約五キロメートル上流の床止め工の魚道で遡上を確認した。降河は出水後の夜間に多く、"
                           "稚魚の降下は堰の下流側で網により確認されている。");
    migratoryRows(names, note, 3);
    label = U("tall");
    const QString path = run(0, 101, kRuns);
    ASSERT_FALSE(path.isEmpty());
    auto wb = reopen(path, kRuns);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_GT(ws->rowHeight(8), 21.0);
    EXPECT_EQ(ws->text(8, 26), note);
    // The last species no longer fit: they open page 2, and page 1 keeps its printed height.
    int onFirstPage = 0;
    while (onFirstPage < 33 && !ws->text(5 + onFirstPage, 2).isEmpty()) ++onFirstPage;
    EXPECT_LT(onFirstPage, 33);
    EXPECT_GT(onFirstPage, 28);
    EXPECT_EQ(PrintAreaLastRow(ws), 74);
    EXPECT_DOUBLE_EQ(RowsHeight(ws, 5, 37), 33 * 21.0);
    ASSERT_GT(onFirstPage, 0);
    EXPECT_EQ(ws->text(4 + onFirstPage, 2), names[onFirstPage - 1]);
    EXPECT_EQ(ws->text(42, 2), names[onFirstPage]);
    for (long r = 5; r <= 74; ++r) EXPECT_TRUE(ws->text(int(r), 42).isEmpty()) << r;
    expectPrintedPages(path, 2);
}

TEST_F(PreSurveyListTest, NoDataLeavesTheTemplatePageWithItsMessage)
{
    start(SampleEdition::River);
    for (const auto& [id, name, table] : {std::tuple{101, kRuns, U("T_魚類_回遊性魚類の遡上降河")},
                                          std::tuple{102, kKills, U("T_魚類_へい死事例一覧表")},
                                          std::tuple{104, kPreSurveyStocking, U("T_魚類_放流場所産卵場所禁漁区間")}}) {
        rows->clear(table);
        label = U("nodata");
        const QString path = run(0, id, name);
        ASSERT_FALSE(path.isEmpty()) << name.toStdString();
        auto wb = reopen(path, name);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->text(3, 1), U("対象データがありません"));
        EXPECT_EQ(ws->text(2, 1), ReportLib.KihonData.地整_都道府県名);
        EXPECT_TRUE(ws->rowBreaks().empty());
    }
}

TEST_F(PreSurveyListTest, FishKillsOfTheSampleWithTheirRangesAndCounts)
{
    start(SampleEdition::Dam);
    rows->insert(U("T_魚類_へい死事例一覧表"),
                 {{U("業務コード"), Value(project.code)}, {U("出力順"), Value(90)}, {U("発生日"), Value(U("2024/07/30"))},
                  {U("距離1"), Value(3.0f)}, {U("距離2"), Value(1.5f)}, {U("魚種"), Value(U("ウグイ"))}});
    const QString path = run(0, 102, kKills);
    ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
    auto wb = reopen(path, kKills);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(2, 22), ReportLib.KihonData.ダム名);
    auto src = output->OpenRecordset(U("SELECT * FROM T_魚類_へい死事例一覧表 WHERE 業務コード=? ORDER BY 出力順"), kRsReadOnly,
                                     {project.code});
    ASSERT_FALSE(src->Eof());
    EXPECT_EQ(ws->text(6, 1), src->Fields(U("発生日")).StrOr());
    EXPECT_EQ(ws->text(6, 27), src->Fields(U("魚種")).StrOr());
    EXPECT_EQ(ws->text(6, 31), src->Fields(U("原因")).StrOr());
    EXPECT_TRUE(ws->text(6, 36).isEmpty());
    // 3 and 1.5: the first alone, one decimal; a count not given prints 0.
    EXPECT_EQ(ws->text(7, 17), U("3.0"));
    EXPECT_EQ(ws->text(7, 21), U("0"));
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AI$40"));
}

TEST_F(PreSurveyListTest, ThirtyKillsFillAPageATallCauseMovesToTheNext)
{
    start(SampleEdition::River);
    struct Case {
        int rows;
        int tallAt;
        long pages;
        QString name;
    };
    const QString cause = U("上流の工事現場から濁水が流入し、さらに渇水による高水温が重なったことで溶存酸素が低下したと考えられる。"
                            "県の水質調査で原因物質は検出されなかった。");
    for (const Case& c : {Case{30, -1, 1, U("30")}, Case{31, -1, 2, U("31")}, Case{30, 28, 2, U("tall")}}) {
        killRows(c.rows, cause, c.tallAt);
        label = c.name;
        const QString path = run(0, 102, kKills);
        ASSERT_FALSE(path.isEmpty());
        auto wb = reopen(path, kKills);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(PrintAreaLastRow(ws), c.pages * 40) << c.name.toStdString();
        // Every page keeps 30 rows' worth of height in its record rows and
        // the 6 pt of row 36 under them. Row 36 keeps its 6 pt but on a short
        // last page whose taller row left height over: that goes to it.
        for (long p = 0; p < c.pages; ++p) {
            EXPECT_DOUBLE_EQ(RowsHeight(ws, p * 40 + 6, p * 40 + 36), 636.0) << c.name.toStdString() << " page " << p + 1;
            if (p + 1 < c.pages || c.tallAt < 0)
                EXPECT_DOUBLE_EQ(ws->rowHeight(int(p * 40 + 36)), 6.0) << c.name.toStdString() << " page " << p + 1;
        }
        if (c.tallAt >= 0) EXPECT_GT(ws->rowHeight(76), 6.0);
        if (c.rows == 31) {
            EXPECT_EQ(ws->text(46, 31), U("高水温による酸欠"));  // row 6 of page 2
        }
        if (c.tallAt >= 0) {
            // The tall 29th case did not fit beside the 28 above it: it heads page 2.
            EXPECT_EQ(ws->text(46, 31), cause);
            EXPECT_GT(ws->rowHeight(46), 21.0);
            EXPECT_TRUE(ws->text(34, 31).isEmpty());
        }
        for (long r = 1; r <= c.pages * 40; ++r) EXPECT_TRUE(ws->text(int(r), 36).isEmpty()) << r;
        expectPrintedPages(path, int(c.pages));
    }
}

TEST_F(PreSurveyListTest, StockingPlacesMarksAndAnUnfilledMarkShowsNothing)
{
    start(SampleEdition::River);
    rows->insert(U("T_魚類_放流場所産卵場所禁漁区間"),
                 {{U("業務コード"), Value(project.code)}, {U("出力順"), Value(99)}, {U("種名"), Value(U("サクラマス"))},
                  {U("放流場所"), Value::null()}, {U("産卵場所"), Value(true)}, {U("禁漁区間"), Value::null()}});
    const QString path = run(0, 104, kPreSurveyStocking);
    ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
    auto wb = reopen(path, kPreSurveyStocking);
    xlsx::Worksheet* ws = wb->sheet(1);
    auto src = output->OpenRecordset(U("SELECT * FROM T_魚類_放流場所産卵場所禁漁区間 WHERE 業務コード=? ORDER BY 出力順"),
                                     kRsReadOnly, {project.code});
    long row = 5;
    for (; !src->Eof(); src->MoveNext(), ++row) {
        EXPECT_EQ(ws->text(int(row), 2), src->Fields(U("種名")).StrOr());
        EXPECT_EQ(ws->text(int(row), 6), src->Fields(U("河川名")).StrOr());
        for (const auto& [col, name] : {std::pair{12L, U("放流場所")}, std::pair{14L, U("産卵場所")}, std::pair{16L, U("禁漁区間")}})
            EXPECT_EQ(ws->text(int(row), int(col)), src->Fields(name).BoolOr(false) ? U("○") : QString()) << row << name.toStdString();
    }
    EXPECT_EQ(ws->text(int(row - 1), 14), U("○"));
    EXPECT_EQ(ws->text(2, 22), ReportLib.KihonData.河川名);
    // The template's print area went with the template page and the list
    // sets none: the sheet prints its used range, the page as it is.
    EXPECT_TRUE(ws->pageSetup().printArea.isEmpty()) << ws->pageSetup().printArea.toStdString();
    expectPrintedPages(path, 1);
}

TEST_F(PreSurveyListTest, CancelWhileTheListIsWrittenSavesNothing)
{
    start(SampleEdition::River);
    const QStringList names = CatalogFishNames(sample->catalog(), 10);
    migratoryRows(names);
    CancelWhileWriting cancel(kRuns);
    boxes.reset();
    boxes = std::make_unique<ScriptedMessages>();
    EXPECT_TRUE(report->CreateExcel(project.code, 0, 0, {101}));
    EXPECT_TRUE(cancel.fired());
    EXPECT_FALSE(QFileInfo::exists(workbookPath(kRuns)));
    // Only the run's last message: the module stops without a box of its own.
    ASSERT_EQ(boxes->count(), 1);
    EXPECT_TRUE(boxes->last().text.startsWith(U("終了しました。")));
}

}  // namespace
