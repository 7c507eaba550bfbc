// Field-sheet pages on a small field sheet of their own: a page of 12 rows
// (title, survey header, the unit's heading row and remarks, four body rows
// of 15 pt, a filler row, three staff rows), pages per unit with continuation
// pages that repeat the unit's heading rows and remarks, staff by role over
// pages, rows of fitted height that move to the next page when they do not
// fit, and the page that is dropped again. The written workbook is reopened
// by our engine and by openpyxl.

#include "reports/ReportFixture.h"
#include "support/TestText.h"
#include "reports/frame/FieldSheetPages.h"

#include "platform/xlsx/OpenpyxlDump.h"
#include "platform/xlsx/Range.h"
#include "platform/xlsx/Style.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/XlConstants.h"

#include <QJsonArray>
#include <algorithm>
#include <functional>

using namespace fendle;
using fendle::test::ScriptedMessages;

namespace {

constexpr long kPageRows = 12, kLastColumn = 6, kMeasuring = 7;
const FieldSheetLayout kPage{.pageRows = kPageRows,
                             .lastColumn = kLastColumn,
                             .continuationRows = 4,
                             .carriedCells = {{4, 6}}};
const StaffLayout kStaff{.firstRow = 10, .rowsPerPage = 3, .roleColumn = 1, .roleLastColumn = 2, .nameColumn = 3,
                         .affiliationColumn = 4};
const FittedRowsLayout kBody{.firstRow = 5, .rows = 4, .minHeight = 15, .fillerRow = 9};

// The template page: title, header row, unit heading (row 3) and remarks
// (row 4, column F), body rows 5-8 of 15 pt, filler row 9, staff rows 10-12.
void BuildFieldPage(xlsx::Worksheet* ws)
{
    ws->cells(1, 1).setText(S("現地調査票"));
    ws->cells(2, 1).setText(S("北海道開発局"));
    ws->cells(3, 1).setText(S("地区"));
    ws->cells(4, 5).setText(S("特記事項"));
    for (int r = 1; r <= 4; ++r) ws->setRowHeight(r, 18);
    for (int r = 5; r <= 9; ++r) {
        ws->setRowHeight(r, 15);
        ws->range(r, 1, r, int(kLastColumn)).setBorder(xlsx::xlEdgeBottom, xlsx::xlContinuous, xlsx::xlThin);
    }
    for (int r = 10; r <= 12; ++r) ws->setRowHeight(r, 18);
    ws->setColumnWidth(2, 12);
    ws->setColumnWidth(int(kMeasuring), 12);
    ws->range(5, int(kMeasuring), 8, int(kMeasuring)).setWrapText(true);
}

double PageHeight(const xlsx::Worksheet* ws, long page)
{
    double h = 0;
    for (long r = (page - 1) * kPageRows + 1; r <= page * kPageRows; ++r) h += ws->rowHidden(int(r)) ? 0 : ws->rowHeight(int(r));
    return h;
}

class FieldSheetPagesTest : public test::ReportFixture {
protected:
    void SetUp() override
    {
        test::ReportFixture::SetUp();
        startProject(0, 1);
        wb = xlsx::Workbook::create();
        ws = wb->addSheet(S("現地調査票"));
        BuildFieldPage(ws);
    }
    void staff(int32_t district, int32_t role, const QString& name, int32_t order, const QString& affiliation = S("調査室"))
    {
        output().Execute(S("INSERT INTO T_調査担当者一覧 (業務コード, 調査地区, 調査回, テーブル番号, 区分, 氏名, 所属, 整列番号) "
                           "VALUES (?, ?, 1, 3008, ?, ?, ?, ?)"),
                         {ReportLib.KihonData.業務コード, district, role, name, affiliation, order});
    }
    // Seven persons of district 5 as fitted body rows from page 1, their
    // names in B and their affiliations the texts to fit: the third wraps
    // to three lines. Returns the last page written on.
    long writeSevenPersons(FieldSheetPages& pages, long& progress, const std::function<void(long)>& onProgress = {})
    {
        const QString tall = S("北海道開発局札幌開発建設部河川計画課調査第一係");
        for (int i = 1; i <= 7; ++i) staff(5, 3, S("担当%1").arg(i), i, i == 3 ? tall : S("係"));
        RecordsetPtr rs = RequireReportRows(S("T_調査担当者一覧"), S("調査地区=?"), {5}, S("整列番号"));
        const long last = WriteFittedRows(
            pages, 1, *rs, kBody,
            [this](Recordset& r, long row) -> std::vector<MeasuringText> {
                SetCellText(ws, row, 2, r.Fields(S("氏名")).StrOr());
                return {{kMeasuring, r.Fields(S("所属")).StrOr()}};
            },
            progress, onProgress);
        CloseRecordset(rs);
        return last;
    }
    QString save(const QString& name)
    {
        const QString path = prog.file(name);
        EXPECT_TRUE(wb->saveAs(path));
        test::KeepOutput(path, name);
        return path;
    }
    std::unique_ptr<xlsx::Workbook> wb;
    xlsx::Worksheet* ws = nullptr;
};

TEST_F(FieldSheetPagesTest, UnitsGetPagesAndAContinuationPageRepeatsTheHeadingRowsAndRemarks)
{
    FieldSheetPages pages(ws, kPage);
    EXPECT_EQ(pages.begin(), 1);
    SetCellText(ws, pages.row(1, 3), 2, S("St.1"));
    SetCellText(ws, pages.row(1, 4), 6, S("濁りあり"));
    SetCellText(ws, pages.row(1, 5), 2, S("アユ"));
    EXPECT_EQ(pages.ensurePage(2), 2);  // the unit runs on: a continuation page
    // A unit that turns out to have nothing leaves no page behind.
    pages.addPage();
    SetCellText(ws, pages.row(3, 3), 2, S("空の地区"));
    pages.dropLastPage();
    const long next = pages.addPage();
    EXPECT_EQ(next, 3);
    SetCellText(ws, pages.row(3, 3), 2, S("St.2"));
    EXPECT_EQ(pages.finish(), 3 * kPageRows);

    const QString path = save(S("field_sheet_pages_units.xlsx"));
    auto back = xlsx::Workbook::open(path);
    ASSERT_TRUE(back);
    xlsx::Worksheet* s = back->sheet(S("現地調査票"));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->pageSetup().printArea, S("$A$1:$F$36"));
    EXPECT_EQ(s->rowBreaks(), (std::set<int>{13, 25}));
    // Page 2 repeats the unit's heading rows and its remarks, not its body.
    EXPECT_EQ(s->text(13, 1), S("現地調査票"));
    EXPECT_EQ(s->text(15, 2), S("St.1"));
    EXPECT_EQ(s->text(16, 6), S("濁りあり"));
    EXPECT_TRUE(s->text(17, 2).isEmpty());
    // Page 3 is the next unit's own page: no heading of the dropped unit, no remarks of St.1.
    EXPECT_EQ(s->text(27, 2), S("St.2"));
    EXPECT_TRUE(s->text(28, 6).isEmpty());
    EXPECT_EQ(s->text(26, 1), S("北海道開発局"));
    for (long p = 1; p <= 3; ++p) EXPECT_DOUBLE_EQ(PageHeight(s, p), 4 * 18 + 5 * 15 + 3 * 18) << p;
    const QJsonObject d = test::openpyxlDump(path);
    ASSERT_FALSE(d.contains(S("error"))) << d.value(S("error")).toString().toStdString();
    const QJsonObject sheet = d.value(S("ws")).toObject().value(S("現地調査票")).toObject();
    EXPECT_EQ(sheet.value(S("printArea")).toString(), S("$A$1:$F$36"));
    EXPECT_EQ(sheet.value(S("rowBreaks")).toArray().size(), 2);
}

// A caption beside the unit's heading and body rows, merged over rows 3-6
// of column B, runs on past the rows a page takes from another: every page
// copy leaves it merged whole on the page it made, its text in place, also
// once the masters are gone.
TEST_F(FieldSheetPagesTest, APageCopyKeepsWholeAMergedCaptionThatRunsOnPastTheCopiedRows)
{
    struct Case {
        const char* name;
        std::function<void(FieldSheetPages&)> makePageTwo;
    };
    const Case cases[] = {
        {"the next unit's page repeating rows 1-4", [](FieldSheetPages& p) { p.addPage(4); }},
        {"a continuation page", [](FieldSheetPages& p) { p.addContinuationPage(); }},
        {"rows 4-5 of page 1 copied over page 2",
         [](FieldSheetPages& p) {
             p.addPage();
             p.copyRows(p.row(1, 4), p.row(1, 5), p.row(2, 4));
         }},
        {"row 3 of page 1 copied over page 2",
         [](FieldSheetPages& p) {
             p.addPage();
             p.copyRows(p.row(1, 3), p.row(1, 3), p.row(2, 3));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto book = xlsx::Workbook::create();
        xlsx::Worksheet* sheet = book->addSheet(S("現地調査票"));
        BuildFieldPage(sheet);
        sheet->merge({3, 2, 6, 2});
        sheet->cells(3, 2).setText(S("区分"));
        FieldSheetPages pages(sheet, kPage);
        pages.begin();
        c.makePageTwo(pages);
        ASSERT_EQ(pages.pageCount(), 2);
        for (long p = 1; p <= 2; ++p) {
            const xlsx::CellRect whole{int(pages.row(p, 3)), 2, int(pages.row(p, 6)), 2};
            EXPECT_TRUE(sheet->mergeArea(whole.r1, 2) == whole) << "page " << p;
            EXPECT_TRUE(sheet->mergeArea(whole.r2, 2) == whole) << "page " << p;
            EXPECT_EQ(sheet->text(whole.r1, 2), S("区分")) << "page " << p;
        }
        pages.finish();
        EXPECT_TRUE(sheet->mergeArea(kPageRows + 3, 2) == (xlsx::CellRect{int(kPageRows + 3), 2, int(kPageRows + 6), 2}));
    }
}

TEST_F(FieldSheetPagesTest, AContinuationPageMayRepeatTheWholePageWithItsBodyTakenAfresh)
{
    FieldSheetLayout whole = kPage;
    whole.continuationRows = kPageRows;
    whole.freshFirstRow = 5;
    whole.freshRows = 4;
    whole.carriedCells.clear();
    FieldSheetPages pages(ws, whole);
    pages.begin();
    SetCellText(ws, pages.row(1, 3), 2, S("漁協A"));
    SetCellText(ws, pages.row(1, 6), 2, S("アユ"));
    SetCellText(ws, pages.row(1, 11), 3, S("出典"));
    ws->setRowHeight(int(pages.row(1, 6)), 40);
    pages.addContinuationPage();
    EXPECT_EQ(ws->text(int(pages.row(2, 3)), 2), S("漁協A"));
    EXPECT_EQ(ws->text(int(pages.row(2, 11)), 3), S("出典"));   // the rest of the page again
    EXPECT_TRUE(ws->text(int(pages.row(2, 6)), 2).isEmpty());  // the body as the template has it
    EXPECT_DOUBLE_EQ(ws->rowHeight(int(pages.row(2, 6))), 15.0);
    EXPECT_EQ(ws->text(int(pages.row(2, 1)), 1), S("現地調査票"));
    // Body rows outside the page are refused.
    whole.freshRows = kPageRows;
    EXPECT_THROW(FieldSheetPages(ws, whole), VbError);
}

TEST_F(FieldSheetPagesTest, WithoutAnyPageTheTemplateIsTheSheet)
{
    FieldSheetPages pages(ws, kPage);
    pages.begin();
    pages.dropLastPage();
    EXPECT_EQ(pages.pageCount(), 0);
    EXPECT_EQ(pages.finish(), kPageRows);
    EXPECT_EQ(ws->text(1, 1), S("現地調査票"));
    EXPECT_EQ(ws->pageSetup().printArea, S("$A$1:$F$12"));
    EXPECT_TRUE(ws->rowBreaks().empty());
}

TEST_F(FieldSheetPagesTest, StaffGoByRoleThreeAPageTheRestOnContinuationPages)
{
    // Entered in an order of their own: the roles print 調査責任者, 調査担当者, 同定者.
    staff(1, 2, S("同定一"), 1);
    staff(1, 3, S("担当二"), 2);
    staff(1, 1, S("責任二"), 2);
    staff(1, 3, S("担当一"), 1);
    staff(1, 1, S("責任一"), 1);
    staff(1, 3, S("担当三"), 3);
    staff(2, 1, S("他地区"), 1);
    const auto members = ReadStaffRows({{S("調査地区"), 1}, {S("テーブル番号"), 3008}});
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0].size(), 2u);
    EXPECT_EQ(members[1].size(), 3u);
    EXPECT_EQ(members[2].size(), 1u);

    FieldSheetPages pages(ws, kPage);
    pages.begin();
    SetCellText(ws, pages.row(1, 3), 2, S("St.1"));
    EXPECT_EQ(WriteStaffRows(pages, 1, kStaff, members), 2);
    EXPECT_EQ(pages.pageCount(), 2);
    pages.finish();

    const QString path = save(S("field_sheet_pages_staff.xlsx"));
    auto back = xlsx::Workbook::open(path);
    xlsx::Worksheet* s = back->sheet(S("現地調査票"));
    ASSERT_TRUE(s);
    const struct {
        long row;
        const char *label, *name;
    } expected[] = {{10, "調査責任者", "責任一"}, {11, "", "責任二"},   {12, "調査担当者", "担当一"},
                    {22, "調査担当者", "担当二"}, {23, "", "担当三"}, {24, "同定者", "同定一"}};
    for (const auto& e : expected) {
        SCOPED_TRACE(e.row);
        EXPECT_EQ(s->text(int(e.row), 3), S(e.name));
        if (*e.label) {
            EXPECT_EQ(s->text(int(e.row), 1), S(e.label));
        }
        EXPECT_EQ(s->text(int(e.row), 4), S("調査室"));
    }
    // A role's label spans its rows on a page, never two roles, never two pages.
    EXPECT_EQ(s->mergeArea(10, 1), (xlsx::CellRect{10, 1, 11, 2}));
    EXPECT_FALSE(s->isMerged(12, 1));
    EXPECT_EQ(s->mergeArea(22, 1), (xlsx::CellRect{22, 1, 23, 2}));
    EXPECT_FALSE(s->isMerged(24, 1));
    // The continuation page repeats the unit's heading.
    EXPECT_EQ(s->text(15, 2), S("St.1"));
    EXPECT_EQ(s->pageSetup().printArea, S("$A$1:$F$24"));
}

TEST_F(FieldSheetPagesTest, AFullStaffPageMakesNoFurtherPageAndRulesCloseTheLastRole)
{
    staff(1, 1, S("責任一"), 1);
    staff(1, 3, S("担当一"), 1);
    FieldSheetPages pages(ws, kPage);
    pages.begin();
    StaffLayout ruled = kStaff;
    ruled.rulesBetweenRoles = true;
    EXPECT_EQ(WriteStaffRows(pages, 1, ruled, ReadStaffRows({{S("調査地区"), 1}})), 1);
    EXPECT_EQ(pages.pageCount(), 1);
    // A thin line under the first role's row and under the last written row;
    // the page's last staff row keeps the template's.
    for (long r : {22, 23}) EXPECT_EQ(ws->borderAt(int(r), 3, xlsx::xlEdgeBottom), xlsx::LineStyle::Thin) << r;
    EXPECT_EQ(ws->borderAt(24, 3, xlsx::xlEdgeBottom), xlsx::LineStyle::None);

    // Three persons of one role fill the page exactly: no page for an empty later role.
    staff(2, 3, S("担当甲"), 1);
    staff(2, 3, S("担当乙"), 2);
    staff(2, 3, S("担当丙"), 3);
    pages.addPage();
    EXPECT_EQ(WriteStaffRows(pages, 2, kStaff, ReadStaffRows({{S("調査地区"), 2}})), 2);
    EXPECT_EQ(pages.pageCount(), 2);
    // Nobody: no row written, no page made.
    EXPECT_EQ(WriteStaffRows(pages, 2, kStaff, ReadStaffRows({{S("調査地区"), 9}})), 2);
    EXPECT_EQ(pages.pageCount(), 2);
}

TEST_F(FieldSheetPagesTest, FittedRowsThatDoNotFitContinueOnTheUnitsNextPageAndEveryPageKeepsItsHeight)
{
    FieldSheetPages pages(ws, kPage);
    pages.begin();
    long progress = 0;
    std::vector<long> reported;
    EXPECT_EQ(writeSevenPersons(pages, progress, [&reported](long v) { reported.push_back(v); }), 3);
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
    EXPECT_EQ(reported.back(), progress);
    pages.finish();

    const QString path = save(S("field_sheet_pages_fitted.xlsx"));
    auto back = xlsx::Workbook::open(path);
    xlsx::Worksheet* s = back->sheet(S("現地調査票"));
    ASSERT_TRUE(s);
    // Page 1: two rows, then 担当3 would pass the body's 60 points and moves
    // on; page 2: 担当3 and 担当4 would reach 60 points before the fourth row,
    // so 担当4 moves on; page 3: 担当4-7 fill the body exactly.
    const struct {
        long row;
        const char* name;
    } placed[] = {{5, "担当1"}, {6, "担当2"}, {17, "担当3"}, {29, "担当4"}, {30, "担当5"}, {31, "担当6"}, {32, "担当7"}};
    QStringList written;
    for (long r = 1; r <= 3 * kPageRows; ++r)
        if (s->text(int(r), 2).startsWith(S("担当"))) written << s->text(int(r), 2);
    EXPECT_EQ(written.size(), 7) << written.join(u' ').toStdString();
    for (const auto& p : placed) EXPECT_EQ(s->text(int(p.row), 2), S(p.name)) << p.row;
    EXPECT_GT(s->rowHeight(17), 15.0);
    EXPECT_TRUE(s->text(17, int(kMeasuring)).isEmpty()) << "the measuring cell is emptied";
    for (long p = 1; p <= 3; ++p) EXPECT_DOUBLE_EQ(PageHeight(s, p), 4 * 18 + 5 * 15 + 3 * 18) << p;
    // Continuation pages repeat the heading rows.
    EXPECT_EQ(s->text(13 + 2, 1), S("地区"));
    EXPECT_EQ(s->rowBreaks(), (std::set<int>{13, 25}));
}

// The merged areas of a row that lie within it.
std::vector<xlsx::CellRect> RowMerges(const xlsx::Worksheet* ws, int row)
{
    std::vector<xlsx::CellRect> out;
    for (const xlsx::CellRect& m : ws->merges())
        if (m.r1 == row && m.r2 == row) out.push_back({0, m.c1, 0, m.c2});
    std::sort(out.begin(), out.end(), [](const xlsx::CellRect& a, const xlsx::CellRect& b) { return a.c1 < b.c1; });
    return out;
}

// Body rows numbered 1-4 in column A with the name merged over B:C: a row
// that moves on leaves the rest of its page as the template's body rows,
// merged, ruled and numbered, at the heights that keep the page's height.
TEST_F(FieldSheetPagesTest, TheBodyRowsAListLeavesOnAPageKeepTheTemplatesMergesBordersAndNumbers)
{
    xlsx::Worksheet* tpl = wb->addSheet(S("型"));  // the template page as it was, to compare with
    BuildFieldPage(tpl);
    for (xlsx::Worksheet* sheet : {ws, tpl}) {
        for (int r = 5; r <= 8; ++r) {
            sheet->cells(r, 1).setText(QString::number(r - 4));
            sheet->merge({r, 2, r, 3});
        }
    }
    FieldSheetPages pages(ws, kPage);
    pages.begin();
    long progress = 0;
    EXPECT_EQ(writeSevenPersons(pages, progress), 3);
    pages.finish();

    const QString path = save(S("field_sheet_pages_left_rows.xlsx"));
    auto back = xlsx::Workbook::open(path);
    ASSERT_TRUE(back);
    xlsx::Worksheet* s = back->sheet(S("現地調査票"));
    ASSERT_TRUE(s);
    // 担当3 leaves page 1 after two rows, 担当4 page 2 after one.
    EXPECT_EQ(s->text(17, 2), S("担当3"));
    EXPECT_EQ(s->text(29, 2), S("担当4"));
    for (long p = 1; p <= 3; ++p) {
        for (int r = 5; r <= 8; ++r) {
            const int row = int((p - 1) * kPageRows) + r;
            SCOPED_TRACE(QStringLiteral("page %1 row %2").arg(p).arg(r).toStdString());
            EXPECT_EQ(s->text(row, 1), QString::number(r - 4));
            EXPECT_EQ(RowMerges(s, row), RowMerges(tpl, r));
            // The left rows are the template's; the page's last written row closes with a medium line.
            const bool left = (p == 1 && r >= 7) || (p == 2 && r >= 6);
            if (left)
                for (int c = 1; c <= int(kLastColumn); ++c)
                    EXPECT_EQ(s->style(row, c).border, tpl->style(r, c).border) << "column " << c;
        }
        EXPECT_DOUBLE_EQ(PageHeight(s, p), 4 * 18 + 5 * 15 + 3 * 18) << p;
    }
    EXPECT_EQ(s->style(6, 1).border.bottom.style, xlsx::LineStyle::Medium);
}

TEST_F(FieldSheetPagesTest, ARowTallerThanThePageBodyStandsAloneOnItsPageAndTheListEnds)
{
    QString huge;
    for (int i = 0; i < 30; ++i) huge += S("非常に長い所属名の行");
    staff(6, 3, S("担当1"), 1, huge);
    staff(6, 3, S("担当2"), 2);
    RecordsetPtr rs = RequireReportRows(S("T_調査担当者一覧"), S("調査地区=?"), {6}, S("整列番号"));
    FieldSheetPages pages(ws, kPage);
    pages.begin();
    long progress = 0;
    const long last = WriteFittedRows(pages, 1, *rs, kBody,
                                      [this](Recordset& r, long row) -> std::vector<MeasuringText> {
                                          SetCellText(ws, row, 2, r.Fields(S("氏名")).StrOr());
                                          return {{kMeasuring, r.Fields(S("所属")).StrOr()}};
                                      },
                                      progress);
    CloseRecordset(rs);
    EXPECT_EQ(last, 2);
    EXPECT_EQ(ws->text(int(pages.row(1, 5)), 2), S("担当1"));
    EXPECT_DOUBLE_EQ(ws->rowHeight(int(pages.row(1, 5))), 60.0);  // capped at the body's 4 × 15 points
    EXPECT_EQ(ws->text(int(pages.row(2, 5)), 2), S("担当2"));
}

TEST_F(FieldSheetPagesTest, ALayoutWithoutRowsIsAClearError)
{
    EXPECT_THROW(FieldSheetPages(ws, FieldSheetLayout{}), VbError);
    FieldSheetPages pages(ws, kPage);
    pages.begin();
    StaffLayout none = kStaff;
    none.rowsPerPage = 0;
    EXPECT_THROW(WriteStaffRows(pages, 1, none, {{StaffMember{S("1"), S("一"), S("")}}}), VbError);
}

}  // namespace

// A sheet of two page types: the template holds the second type under the
// first; every page is a copy of its type, a continuation page keeps the type
// of the page before it, and finish() removes both masters.
TEST_F(FieldSheetPagesTest, TwoPageTypesEachWithItsOwnContinuation)
{
    // Master 2 (rows 13-24): its own title, notes in F4 that its continuation pages carry.
    ws->copyRows(1, int(kPageRows), int(kPageRows + 1));
    ws->cells(int(kPageRows + 1), 1).setText(S("現地調査票（つづき）"));
    FieldSheetLayout twoTypes = kPage;
    twoTypes.moreMasters = {{.continuationRows = 1, .carriedCells = {{4, 6}}}};
    twoTypes.carriedCells.clear();
    FieldSheetPages pages(ws, twoTypes);
    EXPECT_EQ(pages.masterCount(), 2);
    EXPECT_EQ(pages.row(1, 1), 2 * kPageRows + 1);
    pages.begin();
    SetCellText(ws, pages.row(1, 3), 2, S("St.1"));
    SetCellText(ws, pages.row(1, 4), 6, S("type 1 の備考"));
    EXPECT_EQ(pages.ensurePage(2), 2);  // a continuation of type 1 repeats rows 1-4, carries nothing
    EXPECT_EQ(pages.masterOf(2), 1);
    const long second = pages.addPage(0, 2);
    EXPECT_EQ(second, 3);
    EXPECT_EQ(pages.masterOf(3), 2);
    SetCellText(ws, pages.row(3, 4), 6, S("特記事項あり"));
    SetCellText(ws, pages.row(3, 3), 2, S("type 2 の本文"));
    pages.addContinuationPage();  // type 2 again: row 1 repeated, the notes carried
    EXPECT_EQ(pages.masterOf(4), 2);
    // The next unit on type 1, repeating rows 1-3 of page 1 rather than of the page before it.
    EXPECT_EQ(pages.addPage(3, 1, 1), 5);
    EXPECT_THROW(pages.addPage(0, 3), VbError);
    EXPECT_EQ(pages.finish(), 5 * kPageRows);

    const QString path = save(S("field_sheet_pages_two_types.xlsx"));
    auto back = xlsx::Workbook::open(path);
    ASSERT_TRUE(back);
    xlsx::Worksheet* s = back->sheet(S("現地調査票"));
    ASSERT_TRUE(s);
    const auto at = [&](long page, long r, long c) { return s->text(int((page - 1) * kPageRows + r), int(c)); };
    EXPECT_EQ(s->pageSetup().printArea, S("$A$1:$F$60"));
    EXPECT_EQ(s->rowBreaks(), (std::set<int>{13, 25, 37, 49}));
    EXPECT_EQ(at(1, 1, 1), S("現地調査票"));
    EXPECT_EQ(at(2, 1, 1), S("現地調査票"));
    EXPECT_EQ(at(2, 3, 2), S("St.1"));
    EXPECT_EQ(at(2, 4, 6), S("type 1 の備考"));  // within the repeated rows 1-4
    EXPECT_EQ(at(3, 1, 1), S("現地調査票（つづき）"));
    EXPECT_EQ(at(4, 1, 1), S("現地調査票（つづき）"));
    EXPECT_EQ(at(4, 4, 6), S("特記事項あり"));
    EXPECT_TRUE(at(4, 3, 2).isEmpty()) << "only row 1 and the notes go on";
    EXPECT_EQ(at(5, 1, 1), S("現地調査票"));
    EXPECT_EQ(at(5, 3, 2), S("St.1"));
    EXPECT_TRUE(at(5, 4, 6).isEmpty()) << "row 4 is not repeated";
    const QJsonObject d = test::openpyxlDump(path);
    ASSERT_FALSE(d.contains(S("error"))) << d.value(S("error")).toString().toStdString();
    EXPECT_EQ(d.value(S("ws")).toObject().value(S("現地調査票")).toObject().value(S("printArea")).toString(), S("$A$1:$F$60"));
}

TEST_F(FieldSheetPagesTest, WithoutAnyPageBothPageTypesAreTheSheet)
{
    ws->copyRows(1, int(kPageRows), int(kPageRows + 1));
    FieldSheetLayout twoTypes = kPage;
    twoTypes.moreMasters = {{}};
    FieldSheetPages pages(ws, twoTypes);
    pages.begin();
    pages.dropLastPage();
    EXPECT_EQ(pages.finish(), 2 * kPageRows);
    EXPECT_EQ(ws->pageSetup().printArea, S("$A$1:$F$24"));
    EXPECT_EQ(ws->text(int(kPageRows + 1), 1), S("現地調査票"));
}
