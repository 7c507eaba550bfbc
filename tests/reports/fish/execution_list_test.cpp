// The fish survey execution list of the dam edition (現地調査 105): the
// sample survey aggregated and printed, then the lists replaced by rows of
// the tests: no districts, empty round or method lists, sections filled
// exactly over four pages, rows too tall for what is left of a section, the
// height caps, a last page's left-over height, the season rule, the rounds
// in round order, and a cancel that saves nothing. Every page of a written
// sheet is as tall as the template page, however its rows were fitted.

#include "reports/NoDataText.h"
#include "reports/fish/FishCaseHelpers.h"
#include "reports/fish/FishReportFixture.h"

#include "reports/frame/ReportDispatchTable.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportRun.h"
#include "reports/sheets/fish/FishExecutionLists.h"

#include "platform/text/Vb.h"
#include "platform/xlsx/XlConstants.h"

#include <QJsonObject>
#include <set>

using namespace fendle;
using namespace fendle::test;

namespace {

const QString kExecutionList = U("調査実施状況一覧表");
const QString kExecDistricts = U("T_魚類_調査実施状況一覧表_1");
const QString kExecRounds = U("T_魚類_調査実施状況一覧表_2");
const QString kExecMethods = U("T_魚類_調査実施状況一覧表_3");

// The template page: header rows 12 + 18, title 24, three heading rows of
// 24, two caption rows of 21 and the sections of 7, 7 and 10 rows of 21.
constexpr double kExecPageHeight = 12 + 18 + 24 + 24 + 7 * 21 + 21 + 24 + 7 * 21 + 21 + 24 + 10 * 21;
constexpr long kExecPageRows = 32;

// A text of n lines.
QString TextLines(int n, const QString& word = U("記述"))
{
    QStringList l;
    for (int i = 1; i <= n; ++i) l << word + QString::number(i);
    return l.join(u'\n');
}

class ExecutionListTest : public FishReportTest {
protected:
    void clearLists()
    {
        for (const QString& t : {kExecDistricts, kExecRounds, kExecMethods}) rows->clear(t);
    }
    void district(int n, const QString& features = U("湖岸の緩斜面"), const QString& area = U("湖心"))
    {
        rows->insert(kExecDistricts, {{U("業務コード"), Value(project.code)}, {U("出力順"), Value(n)},
                              {U("ダム湖環境エリア区分"), Value(area)}, {U("地区番号"), Value(U("St.%1").arg(n))},
                              {U("地区名"), Value(U("地区%1").arg(n))}, {U("特徴"), Value(features)},
                              {U("選定根拠"), Value(U("継続"))}, {U("前回対応"), Value(U("St.%1").arg(n))},
                              {U("全体対応"), Value(U("○"))}, {U("調査方法No"), Value(U("1,2"))}});
    }
    void round(int order, int roundNo, const QString& season, int16_t seasonCode, const QString& other,
               const QString& reason = U("出水期を避ける"))
    {
        rows->insert(kExecRounds, {{U("業務コード"), Value(project.code)}, {U("出力順"), Value(order)},
                              {U("調査回"), Value(roundNo)}, {U("季節"), Value(season)}, {U("季節その他"), Value(other)},
                              {U("季節コード"), Value(seasonCode)}, {U("時期"), Value(U("2026年%1月").arg(roundNo + 4))},
                              {U("選定根拠"), Value(reason)}, {U("地区番号"), Value(U("St.1,St.2"))},
                              {U("調査方法No"), Value(U("1"))}});
    }
    void method(int n, const QString& notes = U("水際部を中心に"))
    {
        rows->insert(kExecMethods, {{U("業務コード"), Value(project.code)}, {U("出力順"), Value(n)}, {U("整列番号"), Value(n)},
                              {U("魚類調査方法"), Value(U("投網"))}, {U("規格"), Value(U("目合い12mm"))},
                              {U("地区番号"), Value(U("St.1、St.2"))}, {U("調査回"), Value(U("1,2"))},
                              {U("特記事項"), Value(notes)}});
    }

    // Runs the report and reopens its sheet; every page is as tall as the
    // template page and the measuring columns are empty again.
    std::unique_ptr<xlsx::Workbook> make(long expectedPages)
    {
        const QString path = run(1, 105, kExecutionList);
        EXPECT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
        if (path.isEmpty()) return nullptr;
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        auto wb = reopen(path, kExecutionList);
        if (!wb) return nullptr;
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$L$%1").arg(expectedPages * kExecPageRows)) << label.toStdString();
        std::set<int> breaks;
        for (long p = 1; p < expectedPages; ++p) breaks.insert(int(p * kExecPageRows + 1));
        EXPECT_EQ(ws->rowBreaks(), breaks) << label.toStdString();
        for (long p = 0; p < expectedPages; ++p)
            EXPECT_NEAR(RowsHeight(ws, p * kExecPageRows + 1, p * kExecPageRows + kExecPageRows), kExecPageHeight, 0.01)
                << label.toStdString() << " page " << p + 1;
        for (long r = 1; r <= expectedPages * kExecPageRows; ++r)
            for (int c = 13; c <= 18; ++c) EXPECT_EQ(ws->text(int(r), c), QString()) << r << "," << c;
        expectReaderSheet(path, kExecutionList, true);
        expectPrintedPages(path, int(expectedPages));
        return wb;
    }
};

// The report list offers 現地調査 105 to dam fish projects only; its sheet
// in the dam workbook has the layout's page, header spans and sections of
// 21-point rows; every written text is alone in a wrapping cell, a shrinking
// short cell, or mirrored by a measuring column as wide as its cells.
TEST(FishExecutionListSheet, TheDamSheetHasItsEntryAndTheLayoutsGeometry)
{
    for (int32_t edition : {0, 1}) {
        const DispatchChoice choice = ChooseDispatchRow(1, 105, edition, 1, 1);
        ASSERT_TRUE(choice.row);
        EXPECT_EQ(choice.row->entry, U("G_ChosaJokyoItiran8_1"));
    }
    EXPECT_TRUE(FindReportModule(U("G_ChosaJokyoItiran8_1")));
    auto wb = xlsx::Workbook::open(QStringLiteral(FENDLE_BIN_DIR "/フォームExl/") + TemplateFileName(1, 1, 1));
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(kExecutionList);
    ASSERT_TRUE(ws);
    const JokyoLayout l = DamExecutionListLayout(1);
    EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$L$%1").arg(l.pageRows));
    EXPECT_NEAR(RowsHeight(ws, 1, l.pageRows), kExecPageHeight, 0.01);
    for (long c : l.headerColumns) EXPECT_EQ(ws->mergeArea(2, int(c)).c1, int(c)) << "header column " << c;
    EXPECT_EQ(ws->text(1, int(l.headerColumns[3])), U("ダム名"));
    for (const JokyoSection& s : l.lists) {
        const std::string at = s.writer.name.toStdString();
        for (long r = s.firstRow; r < s.firstRow + s.rows; ++r) EXPECT_EQ(ws->rowHeight(int(r)), JokyoLayout::kRowHeight) << at << r;
        for (const JokyoColumn& c : s.writer.columns) {
            const xlsx::CellRect area = ws->mergeArea(int(s.firstRow), int(c.column));
            EXPECT_EQ(area.c1, int(c.column)) << at << " column " << c.column;
            const auto align = ws->style(int(s.firstRow), int(c.column)).align;
            if (c.measuring > 0) {
                double width = 0;
                for (int k = area.c1; k <= area.c2; ++k) width += ws->columnWidthPoints(k);
                EXPECT_GT(c.measuring, l.lastColumn) << at;
                EXPECT_NEAR(ws->columnWidthPoints(int(c.measuring)), width, 0.76) << at << " measuring " << c.measuring;
                EXPECT_TRUE(ws->style(int(s.firstRow), int(c.measuring)).align.wrap) << at;
            } else if (area.c2 > area.c1) {
                EXPECT_TRUE(align.shrink) << at << " column " << c.column;
            } else {
                EXPECT_TRUE(align.wrap) << at << " column " << c.column;
            }
        }
    }
}

TEST_F(ExecutionListTest, TheDamSampleFromTheAggregationRun)
{
    aggregate(SampleEdition::Dam);
    auto count = [this](const QString& table) {
        auto rs = output->OpenRecordset(U("SELECT Count(*) FROM ") + table + U(" WHERE 業務コード=?"), kRsReadOnly,
                                        {Value(project.code)});
        return vb::CLng(rs->Fields(0).Value());
    };
    ASSERT_EQ(count(kExecDistricts), 3);
    ASSERT_GE(count(kExecRounds), 1);
    ASSERT_GE(count(kExecMethods), 1);
    auto wb = make(1);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    // The header as the run wrote it (the dam name in H).
    auto header = output->OpenRecordset(U("SELECT 地整_都道府県名, 事務所_部局名, 水系名, ダム名, 調査年度 "
                                          "FROM T_調査基本情報_ダム湖 WHERE 業務コード=?"),
                                        kRsReadOnly, {Value(project.code)});
    ASSERT_FALSE(header->Eof());
    const int headerColumns[] = {1, 4, 6, 8, 11};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(ws->text(2, headerColumns[i]), vb::CStr(vb::Nz(header->Fields(i).Value()))) << i;
    }
    // The districts in their order, each with its reservoir area.
    auto rs = output->OpenRecordset(U("SELECT ダム湖環境エリア区分, 地区番号, 地区名 FROM ") + kExecDistricts +
                                        U(" WHERE 業務コード=? ORDER BY 出力順"),
                                    kRsReadOnly, {Value(project.code)});
    for (int r = 5; !rs->Eof(); rs->MoveNext(), ++r) {
        EXPECT_EQ(ws->text(r, 1), vb::CStr(vb::Nz(rs->Fields(0).Value())));
        EXPECT_EQ(ws->text(r, 3), rs->Fields(1).StrOr());
        EXPECT_EQ(ws->text(r, 4), rs->Fields(2).StrOr());
    }
    EXPECT_EQ(ws->text(5, 3), U("St.1"));
    EXPECT_EQ(ws->text(6, 4), U("湖心"));
    QStringList areas;
    for (int r = 5; r <= 7; ++r) areas << ws->text(r, 1);
    EXPECT_FALSE(areas.join(QString()).isEmpty()) << "the districts' areas";
    EXPECT_EQ(ws->text(14, 1), U("1"));
    EXPECT_FALSE(ws->text(14, 2).isEmpty());
    EXPECT_EQ(ws->text(23, 1), U("1"));
    EXPECT_FALSE(ws->text(23, 3).isEmpty());
}

// The text stands right of the title in J3, within the printed columns A:L
// (the sheet's P3 is a measuring column outside the printed A:L), and prints whole.
TEST_F(ExecutionListTest, WithoutDistrictsTheSheetSaysSoRightOfTheTitle)
{
    start(SampleEdition::Dam);
    clearLists();
    round(1, 1, U("春季"), 1, QString());
    method(1);
    label = U("no_districts");
    const QString path = run(1, 105, kExecutionList);
    ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
    auto wb = reopen(path, kExecutionList);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(3, 10), U("対象データがありません"));
    EXPECT_TRUE(ws->text(3, 16).isEmpty());
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$L$32"));
    EXPECT_TRUE(NoDataTextFaults(*wb).isEmpty()) << NoDataTextFaults(*wb).join(u'\n').toStdString();
    EXPECT_EQ(ws->text(2, 8), U("豊平峡ダム"));
    // The rounds and methods are not read: the template stays as it is.
    EXPECT_EQ(ws->text(14, 1), QString());
    EXPECT_EQ(ws->text(23, 1), QString());
    EXPECT_EQ(ws->text(33, 1), QString());
    EXPECT_TRUE(ws->rowBreaks().empty());
    expectPrintedPages(path, 1);
}

// 23 districts of standard rows need four pages; band 1 is filled exactly
// on each, the rounds (in round order, whatever their output order) and the
// methods stay on the pages they fill; a list that is empty leaves its
// section as the template has it.
TEST_F(ExecutionListTest, StandardRowsFillTheirSectionsExactlyOverFourPages)
{
    start(SampleEdition::Dam);
    clearLists();
    for (int i = 1; i <= 23; ++i) district(i);
    // Output order reversed: the list is read by round.
    round(1, 5, U("冬季"), 4, QString());
    round(2, 4, U("秋季"), 3, U("落葉期"));  // only code 9 takes the other text
    round(3, 3, U("夏季"), 9, QString());   // code 9 without the other text
    round(4, 2, U("春季"), 9, U("雪解け期"));
    round(5, 1, U("春季"), 1, QString());
    for (int i = 1; i <= 12; ++i) method(i);
    label = U("four_pages");
    auto wb = make(4);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    for (const int page : {0, 3}) {
        EXPECT_EQ(ws->text(page * 32 + 2, 1), U("北海道開発局"));
        EXPECT_EQ(ws->text(page * 32 + 2, 8), U("豊平峡ダム"));
    }
    for (int i = 1; i <= 23; ++i) {
        const int page = (i - 1) / 7, place = (i - 1) % 7;
        EXPECT_EQ(ws->text(page * 32 + 5 + place, 3), U("St.%1").arg(i)) << i;
        EXPECT_EQ(ws->rowHeight(page * 32 + 5 + place), 21) << i;
    }
    const char* seasons[] = {"春季", "雪解け期", "夏季", "秋季", "冬季"};
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(ws->text(13 + r, 1), QString::number(r));
        EXPECT_EQ(ws->text(13 + r, 2), U(seasons[r - 1])) << r;
    }
    for (int i = 1; i <= 12; ++i) EXPECT_EQ(ws->text((i - 1) / 10 * 32 + 23 + (i - 1) % 10, 1), QString::number(i)) << i;
    // Pages 3 and 4 show no rounds and no methods.
    for (int page = 2; page <= 3; ++page) {
        EXPECT_EQ(ws->text(page * 32 + 14, 1), QString());
        EXPECT_EQ(ws->text(page * 32 + 23, 1), QString());
        EXPECT_EQ(ws->text(page * 32 + 13, 1), U("調査回"));  // the headings of every page
    }
    EXPECT_EQ(ws->text(33 + 13, 1), QString());  // page 2: rounds done on page 1
}

TEST_F(ExecutionListTest, EmptyRoundAndMethodListsLeaveTheirSections)
{
    start(SampleEdition::Dam);
    clearLists();
    district(1);
    label = U("districts_only");
    auto wb = make(1);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(5, 3), U("St.1"));
    for (int r : {14, 15, 20, 23, 24, 32}) EXPECT_EQ(ws->text(r, 1), QString()) << r;
    EXPECT_EQ(ws->text(13, 1), U("調査回"));
}

// Rows taller than a section has left move to the next page; the rows left
// on the page share what the section has free, and the section ends with a
// medium line. Heights are capped at the section's height less 20 points,
// never below 21.
TEST_F(ExecutionListTest, TallRowsMoveToTheNextPageAndAreCapped)
{
    start(SampleEdition::Dam);
    clearLists();
    district(1, TextLines(5));
    district(2, TextLines(5));
    district(3, TextLines(4));
    district(4, TextLines(40));  // capped at 147 - 20
    round(1, 1, U("春季"), 1, QString(), TextLines(40));  // capped at 127
    method(1, TextLines(60));                           // capped at 210 - 20
    method(2);
    label = U("tall_rows");
    auto wb = make(3);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    const double h1 = ws->rowHeight(5), h2 = ws->rowHeight(6);
    EXPECT_GT(h1, 21);
    EXPECT_EQ(h1, std::floor(h1));
    // District 3 did not fit after the first two: it opens page 2.
    ASSERT_EQ(ws->text(5, 3), U("St.1"));
    ASSERT_EQ(ws->text(6, 3), U("St.2"));
    EXPECT_EQ(ws->text(7, 3), QString());
    EXPECT_EQ(ws->text(37, 3), U("St.3"));
    const double h3 = ws->rowHeight(37);
    EXPECT_GT(h1 + h2 + h3, 147);
    // The five rows left on page 1 share the free height equally.
    const double share = (147 - h1 - h2) / 5;
    for (int r = 7; r <= 11; ++r) EXPECT_NEAR(ws->rowHeight(r), share, 0.01) << r;
    EXPECT_EQ(ws->borderAt(6, 1, xlsx::xlEdgeBottom), xlsx::LineStyle::Medium);
    // District 4 is capped and stands on page 3 (page 2 has St.3 and no room for 127 points).
    long row4 = 0;
    for (long r = 33; r <= 96 && !row4; ++r)
        if (ws->text(int(r), 3) == U("St.4")) row4 = r;
    ASSERT_GT(row4, 0);
    EXPECT_EQ(ws->rowHeight(int(row4)), 127);
    EXPECT_EQ(ws->rowHeight(14), 127);
    EXPECT_EQ(ws->rowHeight(23), 190);
    // 190 + 21 points exceed the section: the second method opens page 2 with the standard height.
    EXPECT_EQ(ws->text(24, 1), QString());
    EXPECT_EQ(ws->text(55, 1), U("2"));
    EXPECT_EQ(ws->rowHeight(55), 21);
}

// On the last page of a list, empty rows give way to taller rows from the
// bottom up; what is left over goes to the row under the section (districts,
// rounds) or stays in the section when the section ends the page (methods),
// so the next page does not start taller than its template.
TEST_F(ExecutionListTest, TheLastPageGivesItsLeftOverHeightBackInsideThePage)
{
    start(SampleEdition::Dam);
    clearLists();
    for (int i = 1; i <= 8; ++i) district(i);  // page 2 made for district 8
    method(1, TextLines(4));
    method(2, TextLines(3));
    label = U("left_over");
    auto wb = make(2);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    // Methods on page 1: two tall rows, the empty rows below them given
    // away from the bottom; the section keeps its 210 points and page 2's first
    // row keeps its template height.
    EXPECT_GT(ws->rowHeight(23) + ws->rowHeight(24), 42);
    EXPECT_NEAR(RowsHeight(ws, 23, 32), 210, 0.01);
    EXPECT_EQ(ws->rowHeight(32), 0);
    EXPECT_EQ(ws->rowHeight(33), 12);
    EXPECT_NEAR(RowsHeight(ws, 5, 11), 147, 0.01);  // page 1 full of districts
}

TEST_F(ExecutionListTest, TheLastDistrictsHideEmptyRowsAndGrowTheRowBelow)
{
    start(SampleEdition::Dam);
    clearLists();
    district(1, U("短い"));
    district(2, TextLines(2));
    district(3, TextLines(4));
    label = U("last_band");
    auto wb = make(1);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    const double used = ws->rowHeight(5) + ws->rowHeight(6) + ws->rowHeight(7);
    ASSERT_GT(used, 63);
    const int hidden = int(std::ceil((used - 63) / 21));
    for (int r = 11; r > 11 - hidden; --r) EXPECT_EQ(ws->rowHeight(r), 0) << r;
    EXPECT_EQ(ws->rowHeight(11 - hidden), 21);
    EXPECT_NEAR(ws->rowHeight(12), 21 + (63 + 21 * hidden - used), 0.01);
    EXPECT_NEAR(RowsHeight(ws, 5, 12), 147 + 21, 0.01);
    EXPECT_EQ(ws->borderAt(11 - hidden, 1, xlsx::xlEdgeBottom), xlsx::LineStyle::Medium);
}

TEST_F(ExecutionListTest, ACancelSavesNothing)
{
    start(SampleEdition::Dam);
    clearLists();
    for (int i = 1; i <= 30; ++i) district(i);
    CancelWhileWriting cancel(kExecutionList);
    label = U("cancel");
    EXPECT_TRUE(run(1, 105, kExecutionList).isEmpty());
    EXPECT_TRUE(cancel.fired());
}

}  // namespace

namespace {

const QString kExecutionMatrix = U("調査実施状況一覧表（環境区分・漁法別）");
const QString kMatrixTable = U("T_魚類_調査実施状況一覧表_4");

// The items of the tests: environment classes and methods of the shipped masters' kinds.
const char* const kClasses[] = {"瀬", "淵", "ワンド・たまり", "湛水域", "流入部", "湖岸", "湖心", "止水域"};
const char* const kMethods[] = {"投網", "タモ網", "定置網", "刺網", "はえなわ", "セルビン", "カゴ網", "サデ網"};

class ExecutionMatrixTest : public FishReportTest {
protected:
    int order = 0;
    void surveyed(int district, int round, const QString& number, const QString& season, int16_t kind, int32_t code,
                  const QString& name)
    {
        rows->insert(kMatrixTable, {{U("業務コード"), Value(project.code)}, {U("出力順"), Value(++order)},
                                    {U("調査地区"), Value(district)}, {U("調査回"), Value(round)},
                                    {U("地区番号"), Value(number)}, {U("季節"), Value(season)}, {U("区分"), Value(kind)},
                                    {U("コード"), Value(code)}, {U("名称"), Value(name)}});
    }
    // The item of index i (from 0) of `count`: environment classes first, then methods.
    std::tuple<int16_t, int32_t, QString> item(int i) const
    {
        if (i < 8) return {int16_t(1), i + 1, U(kClasses[i])};
        return {int16_t(2), i - 7, U(kMethods[(i - 8) % 8]) + (i >= 16 ? QString::number(i) : QString())};
    }
    // n rows (district d = row / 2 + 1, round 1 or 2), each surveyed with item (row mod items).
    void matrixRows(int n, int items)
    {
        rows->clear(kMatrixTable);
        order = 0;
        for (int r = 0; r < n; ++r) {
            for (int i = 0; i < items; ++i) {
                if (i != r % items && r > 0) continue;  // row 0 surveyed every item, so each has its column
                const auto [kind, code, name] = item(i);
                surveyed(r / 2 + 1, r % 2 + 1, U("St.%1").arg(r / 2 + 1), r % 2 ? U("秋季") : U("春季"), kind, code, name);
            }
        }
    }
    std::unique_ptr<xlsx::Workbook> make(const QString& printArea, int pages)
    {
        const QString path = run(1, 106, kExecutionMatrix);
        EXPECT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
        if (path.isEmpty()) return nullptr;
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        auto wb = reopen(path, kExecutionMatrix);
        if (!wb) return nullptr;
        EXPECT_EQ(wb->sheet(1)->pageSetup().printArea, printArea) << label.toStdString();
        expectReaderSheet(path, kExecutionMatrix, true);
        expectPrintedPages(path, pages);
        return wb;
    }
};

TEST_F(ExecutionMatrixTest, TheDamSampleFromTheAggregationRun)
{
    aggregate(SampleEdition::Dam);
    auto rs = output->OpenRecordset(U("SELECT 調査地区, 調査回, 区分, コード, 名称 FROM ") + kMatrixTable +
                                        U(" WHERE 業務コード=? AND コード<>-1 GROUP BY 調査地区, 調査回, 区分, コード, 名称"),
                                    kRsReadOnly, {Value(project.code)});
    int marks = 0;
    QStringList names;
    for (; !rs->Eof(); rs->MoveNext()) {
        ++marks;
        if (!names.contains(rs->Fields(4).StrOr())) names << rs->Fields(4).StrOr();
    }
    ASSERT_GT(marks, 0);
    ASSERT_LE(names.size(), 13);
    auto wb = make(U("$A$1:$O$33"), 1);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    int shown = 0;
    for (int r = 6; r <= 33; ++r)
        for (int c = 3; c <= 15; ++c) shown += ws->text(r, c) == U("●");
    EXPECT_EQ(shown, marks);
    for (int c = 3; c < 3 + names.size(); ++c) EXPECT_TRUE(names.contains(ws->text(5, c))) << c;
    EXPECT_EQ(ws->text(6, 1), U("St.1"));
}

// 28 rows fill one page, 29 take a second; 13 items fill one block, 14 take
// a second with its group heading again and the district columns copied.
TEST_F(ExecutionMatrixTest, RowsAndItemsFillPagesAndColumnBlocks)
{
    start(SampleEdition::Dam);
    struct Case {
        int rows, items;
        const char* printArea;
        int printed;
    };
    for (const Case& c : {Case{28, 13, "$A$1:$O$33", 1}, Case{29, 14, "$A$1:$AD$66", 4}}) {
        matrixRows(c.rows, c.items);
        label = QStringLiteral("rows_%1_items_%2").arg(c.rows).arg(c.items);
        auto wb = make(U(c.printArea), c.printed);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        const std::string at = label.toStdString();
        EXPECT_EQ(ws->text(2, 10), U("豊平峡ダム")) << at;
        // Classes before methods, each group's run under one merged heading in its block.
        EXPECT_EQ(ws->text(4, 3), U("調査対象環境区分")) << at;
        EXPECT_EQ(ws->mergeArea(4, 3).c2, 10) << at;
        EXPECT_EQ(ws->text(4, 11), U("漁具・漁法")) << at;
        EXPECT_EQ(ws->mergeArea(4, 11).c2, 15) << at;
        EXPECT_EQ(ws->text(5, 3), U("瀬")) << at;
        EXPECT_EQ(ws->text(5, 11), U("投網")) << at;
        // Row 0 has every item; row r its item r mod items.
        for (int i = 0; i < std::min(c.items, 13); ++i) EXPECT_EQ(ws->text(6, 3 + i), U("●")) << at << " item " << i;
        EXPECT_EQ(ws->text(7, 4), U("●")) << at;
        EXPECT_EQ(ws->text(7, 3), QString()) << at;
        // A thin line under every row but the page's 28th.
        EXPECT_EQ(ws->borderAt(6, 2, xlsx::xlEdgeBottom), xlsx::LineStyle::Thin) << at;
        EXPECT_EQ(ws->borderAt(32, 2, xlsx::xlEdgeBottom), xlsx::LineStyle::Thin) << at;
        EXPECT_EQ(ws->borderAt(33, 2, xlsx::xlEdgeBottom), xlsx::LineStyle::Medium) << at;
        if (c.rows == 29) {
            EXPECT_EQ(ws->rowBreaks(), (std::set<int>{34})) << at;
            EXPECT_EQ(ws->text(39, 1), U("St.15")) << at;  // the 29th row heads page 2
            EXPECT_EQ(ws->text(39, 2), U("春季")) << at;
            EXPECT_EQ(ws->text(4 + 33, 3), U("調査対象環境区分")) << at;  // page 2 has the headings
        }
        if (c.items == 14) {
            // The 14th item (a method) in R with its group heading again; A:B repeated in P:Q.
            EXPECT_EQ(ws->text(5, 18), U("セルビン")) << at;
            EXPECT_EQ(ws->text(4, 18), U("漁具・漁法")) << at;
            EXPECT_EQ(ws->text(6, 18), U("●")) << at;
            EXPECT_EQ(ws->text(6, 16), U("St.1")) << at;
            EXPECT_EQ(ws->text(39, 16), U("St.15")) << at;
            EXPECT_EQ(ws->text(6, 17), U("春季")) << at;
            EXPECT_EQ(ws->columnBreaks(), (std::set<int>{16})) << at;
        } else {
            EXPECT_TRUE(ws->columnBreaks().empty()) << at;
        }
    }
}

// A district's rows on a page share one merged number cell; rows of one
// district and round share their marks whatever their number or season; an
// item without a code gets no column, a mark no match.
TEST_F(ExecutionMatrixTest, DistrictRunsCodesWithoutAColumnAndSharedMarks)
{
    start(SampleEdition::Dam);
    rows->clear(kMatrixTable);
    surveyed(1, 1, U("St.1"), U("春季"), 1, 1, U("瀬"));
    surveyed(1, 2, U("St.1"), U("秋季"), 2, 1, U("投網"));
    surveyed(1, 2, U("St.1"), U("秋季"), 2, -1, U("不明"));  // no column, no mark
    surveyed(1, 3, U("St.1"), U("冬季"), 2, 1, U("投網"));
    surveyed(1, 3, U("St.1b"), U("冬季"), 2, 1, U("投網"));   // the same district and round
    surveyed(2, 1, U("St.2"), U("春季"), 1, 2, U("淵"));
    label = U("district_runs");
    auto wb = make(U("$A$1:$O$33"), 1);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    QStringList items;
    for (int c = 3; c <= 15 && !ws->text(5, c).isEmpty(); ++c) items << ws->text(5, c);
    EXPECT_EQ(items, (QStringList{U("瀬"), U("淵"), U("投網")}));
    // Rows: St.1 1, St.1 2, St.1 3, St.1b 3, St.2 1.
    EXPECT_EQ(ws->text(6, 1), U("St.1"));
    EXPECT_EQ(ws->mergeArea(6, 1).r2, 8);
    EXPECT_EQ(ws->text(9, 1), U("St.1b"));
    EXPECT_EQ(ws->text(10, 1), U("St.2"));
    EXPECT_EQ(ws->text(6, 3), U("●"));
    EXPECT_EQ(ws->text(7, 5), U("●"));
    EXPECT_EQ(ws->text(8, 5), U("●"));
    EXPECT_EQ(ws->text(9, 5), U("●"));
    EXPECT_EQ(ws->text(9, 2), U("冬季"));
    EXPECT_EQ(ws->text(10, 4), U("●"));
    EXPECT_EQ(ws->text(10, 3), QString());
    int marks = 0;
    for (int r = 6; r <= 33; ++r)
        for (int c = 3; c <= 15; ++c) marks += ws->text(r, c) == U("●");
    EXPECT_EQ(marks, 5);
}

TEST_F(ExecutionMatrixTest, WithoutRowsTheSheetSaysSoAndACancelSavesNothing)
{
    start(SampleEdition::Dam);
    rows->clear(kMatrixTable);
    label = U("no_rows");
    const QString path = run(1, 106, kExecutionMatrix);
    ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
    auto wb = reopen(path, kExecutionMatrix);
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->text(3, 1), U("対象データがありません"));
    EXPECT_EQ(wb->sheet(1)->text(2, 10), U("豊平峡ダム"));
    expectPrintedPages(path, 1);

    matrixRows(60, 5);
    CancelWhileWriting cancel(kExecutionMatrix);
    label = U("matrix_cancel");
    EXPECT_TRUE(run(1, 106, kExecutionMatrix).isEmpty());
    EXPECT_TRUE(cancel.fired());
}

}  // namespace
