// Page blocks of the report sheets: fixed pages copied before the record
// loop, and variable-height pages that keep every printed page at the same
// height, with the guard that a row taller than a page stands alone on one
// page instead of opening pages without end. The written workbooks are
// reopened with our engine and with openpyxl.

#include "foundation/DbAccess.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/OpenpyxlDump.h"
#include "platform/xlsx/Range.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/XlConstants.h"
#include "reports/frame/PageBlocks.h"
#include "reports/frame/ReportLibrary.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabases.h"
#include "support/TestText.h"

#include <QJsonArray>
#include <gtest/gtest.h>
#include <set>

using namespace fendle;
using fendle::test::ScriptedMessages;
using fendle::test::TempFolder;
using fendle::test::TestDatabases;

namespace {


double RowsHeight(const xlsx::Worksheet* ws, long r1, long r2)
{
    double h = 0;
    for (long r = r1; r <= r2; ++r) h += ws->rowHeight(int(r));
    return h;
}

// One page of a list: title (row 1), survey header (row 2), headings (row
// 3), ruled data rows of 21 points, closing rows, columns A … lastColumn.
void BuildListPage(xlsx::Worksheet* ws, int dataRows, int closingRows, int lastColumn)
{
    ws->cells(1, 1).setText(S("確認種一覧表"));
    ws->merge({1, 1, 1, lastColumn});
    ws->cells(3, 1).setText(S("No."));
    ws->cells(3, 2).setText(S("事務所名"));
    for (int r = 1; r <= 3; ++r) ws->setRowHeight(r, 18);
    for (int r = 4; r < 4 + dataRows; ++r) {
        ws->setRowHeight(r, 21);
        ws->range(r, 1, r, lastColumn).setBorder(xlsx::xlEdgeBottom, xlsx::xlContinuous, xlsx::xlThin);
        ws->range(r, 2, r, 2).setWrapText(true);
    }
    for (int r = 4 + dataRows; r < 4 + dataRows + closingRows; ++r) {
        ws->setRowHeight(r, 21);
        ws->cells(r, 1).setText(S("以下余白"));
    }
    ws->setColumnWidth(1, 5);
    ws->setColumnWidth(2, 14);
    for (int c = 3; c <= lastColumn; ++c) ws->setColumnWidth(c, 8);
}

// Records from the shipped office master (read only, one database set for
// the program): a real list to page through.
class PageBlocks : public ::testing::Test {
protected:
    static void SetUpTestSuite() { shared = new TestDatabases; }
    static void TearDownTestSuite()
    {
        delete shared;
        shared = nullptr;
    }
    void SetUp() override
    {
        ASSERT_TRUE(shared->ok()) << shared->error().toStdString();
        wb = xlsx::Workbook::create();
        ws = wb->addSheet(S("一覧表"));
    }
    // The overflow guard counts the rows it cut into the library's state; a
    // run sets the count back as it starts a part, the test as it ends.
    void TearDown() override { ReportLib.RowsCutToPage = 0; }
    std::unique_ptr<Recordset> offices() const
    {
        return shared->master().OpenRecordset(S("SELECT * FROM 事務所マスタ ORDER BY 事務所コード"), kRsReadOnly);
    }
    static TestDatabases* shared;
    std::unique_ptr<xlsx::Workbook> wb;
    xlsx::Worksheet* ws = nullptr;
};
TestDatabases* PageBlocks::shared = nullptr;

TEST_F(PageBlocks, CopyPageRowsMakesOneBlockPerStartedPage)
{
    const long ph = 45;  // 3 heading rows and 42 data rows
    const struct {
        long records, perPage, blocks;
    } cases[] = {{41, 42, 1}, {42, 42, 1}, {43, 42, 2}, {84, 42, 2}, {85, 42, 3}, {0, 42, 1}, {5, 1, 5}};
    for (const auto& c : cases) {
        auto book = xlsx::Workbook::create();
        xlsx::Worksheet* sheet = book->addSheet(S("標本管理"));
        BuildListPage(sheet, 42, 0, 6);
        sheet->cells(2, 1).setText(S("北海道開発局"));
        CopyPageRows(sheet, c.records, c.perPage, ph);
        long blocks = 0;
        while (sheet->text(int(blocks * ph + 1), 1) == S("確認種一覧表")) {
            EXPECT_EQ(sheet->text(int(blocks * ph + 2), 1), S("北海道開発局"));  // the header row goes with every copy
            EXPECT_EQ(sheet->rowHeight(int(blocks * ph + 4)), 21.0);
            ++blocks;
        }
        EXPECT_EQ(blocks, c.blocks) << c.records << "/" << c.perPage;
        std::set<int> breaks;
        for (long b = 1; b < c.blocks; ++b) breaks.insert(int(b * ph + 1));
        EXPECT_EQ(sheet->rowBreaks(), breaks) << c.records << "/" << c.perPage;
    }
}

TEST_F(PageBlocks, AZeroCountPerPageIsAClearErrorNotADivision)
{
    BuildListPage(ws, 5, 0, 3);
    try {
        CopyPageRows(ws, 10, 0, 8);
        FAIL() << "no error";
    } catch (const VbError& e) {
        EXPECT_EQ(e.number(), 11);
        EXPECT_TRUE(e.info().description.contains(S("1ページの件数が 0")));
    }
    long last = 20, pages = 1;
    EXPECT_THROW(CopyPageColumns(ws, 10, 0, 0, 20, last, pages, 4), VbError);
    auto rs = offices();
    long used = 630, h = 21, counter = 31, row = 33, progress = 0;
    EXPECT_THROW(SetPageOverflow(ws, *rs, 3, 630, used, h, 0, counter, row, row, progress, 0, 0), VbError);
    VariablePageLayout layout;
    layout.pageHeight = 8;
    layout.headerRows = 3;
    layout.dataRowsPerPage = 0;
    VariablePageWriter writer(ws, layout);
    EXPECT_THROW(writer.begin(), VbError);
    EXPECT_EQ(ws->rowBreaks().size(), 0u);
}

TEST_F(PageBlocks, CopyPageColumnsAndMergeColumnGroups)
{
    const struct {
        long items, offset, copies;
    } cases[] = {{13, 0, 2}, {12, 0, 1}, {5, 0, 0}, {5, 1, 0}, {6, 1, 1}};
    for (const auto& c : cases) {
        auto book = xlsx::Workbook::create();
        xlsx::Worksheet* sheet = book->addSheet(S("経年"));
        sheet->cells(1, 1).setText(S("年度"));
        long last = 20, pages = 1;
        CopyPageColumns(sheet, c.items, c.offset, 6, 20, last, pages, 4);
        EXPECT_EQ(last, 20 + 20 * c.copies) << c.items;
        EXPECT_EQ(pages, 1 + c.copies) << c.items;
        for (long i = 1; i <= c.copies; ++i) EXPECT_EQ(sheet->text(1, int(i * 20 + 1)), S("年度"));
        if (c.copies == 0) {
            EXPECT_EQ(sheet->text(1, 21), QString());
        }
    }

    MergeColumnGroups(ws, 5, 7, {1, 3, 6});
    EXPECT_EQ(ws->mergeArea(6, 2), (xlsx::CellRect{5, 1, 7, 2}));
    EXPECT_EQ(ws->mergeArea(7, 5), (xlsx::CellRect{5, 3, 7, 5}));
    EXPECT_FALSE(ws->isMerged(5, 6));
}

// The page test on a page of 30 data rows of 21 points (page data height 630).
class OverflowPage : public PageBlocks {
protected:
    void SetUp() override
    {
        PageBlocks::SetUp();
        BuildListPage(ws, 30, 0, 4);
        ws->cells(34, 1).setText(S("次のページ"));
        rs = offices();
    }
    // Writes n rows of the given height from the current row, as a module does.
    bool writeRows(int n, long height)
    {
        bool complete = false;
        for (int i = 0; i < n; ++i) {
            ws->cells(int(row), 2).setText(NullToTextOf(*rs));
            ws->setRowHeight(int(row), double(height));
            rowHeight = height;
            used += height;
            ++counter;
            complete = SetPageOverflow(ws, *rs, 4, 630, used, rowHeight, 30, counter, row, row, progress, 0, 0,
                                       [this](long v) { reported.push_back(v); });
            if (complete) break;
            ++row;
            rs->MoveNext();
        }
        return complete;
    }
    static QString NullToTextOf(Recordset& r) { return r.Fields(S("事務所名")).StrOr(); }
    std::unique_ptr<Recordset> rs;
    long used = 0, rowHeight = 0, counter = 1, row = 4, progress = 0;
    std::vector<long> reported;
};

TEST_F(OverflowPage, ThirtyStandardRowsFillThePageExactly)
{
    EXPECT_FALSE(writeRows(29, 21));
    EXPECT_EQ(rs->AbsolutePosition(), 29);
    EXPECT_TRUE(writeRows(1, 21));
    EXPECT_EQ(rs->AbsolutePosition(), 30);  // the recordset moved on by itself
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(reported, std::vector<long>{1});
    EXPECT_EQ(RowsHeight(ws, 4, 33), 630.0);
    EXPECT_EQ(ws->text(34, 1), S("次のページ"));
}

TEST_F(OverflowPage, ATallRowMovesToTheNextPageAndTheRestKeepsTheHeight)
{
    EXPECT_FALSE(writeRows(28, 21));
    const QString moved = rs->Fields(S("事務所名")).StrOr();
    EXPECT_TRUE(writeRows(1, 63));  // used 651, row counter 30
    EXPECT_EQ(rs->AbsolutePosition(), 28);      // stays on the record for the next page
    EXPECT_EQ(ws->rowHeight(32), 21.0);         // (630 − 588) / 2
    EXPECT_EQ(ws->rowHeight(33), 21.0);
    EXPECT_EQ(ws->text(32, 2), QString());      // the moved record's row is blank
    EXPECT_EQ(RowsHeight(ws, 4, 33), 630.0);
    EXPECT_EQ(ws->text(34, 1), S("次のページ")); // the block kept its rows
    EXPECT_EQ(ws->borderAt(31, 4, xlsx::xlEdgeBottom), xlsx::LineStyle::Medium);
    EXPECT_EQ(progress, 0);
    EXPECT_EQ(rs->Fields(S("事務所名")).StrOr(), moved);
}

TEST_F(OverflowPage, FewerTallerRowsReachingTheHeightExactlyOverflow)
{
    EXPECT_FALSE(writeRows(14, 42));
    EXPECT_TRUE(writeRows(1, 42));  // 15 rows of 42: used 630, row counter 16
    EXPECT_EQ(rs->AbsolutePosition(), 14);
    // The 15th row and the 15 empty rows below it: 16 blank rows of 42 / 16 points.
    for (int r = 18; r <= 33; ++r) EXPECT_NEAR(ws->rowHeight(r), 42.0 / 16, 0.03) << r;
    EXPECT_DOUBLE_EQ(RowsHeight(ws, 18, 33), 42.0);
    EXPECT_DOUBLE_EQ(RowsHeight(ws, 4, 33), 630.0);
    EXPECT_EQ(ws->text(34, 1), S("次のページ"));
}

TEST_F(OverflowPage, ARowTallerThanThePageStandsAloneOnIt)
{
    // 700 points on a 630-point page, first on its page: no further page for it.
    EXPECT_TRUE(writeRows(1, 700));
    EXPECT_EQ(rs->AbsolutePosition(), 1);  // the record is placed; the next one goes on
    EXPECT_EQ(progress, 1);
    EXPECT_EQ(used, 630);
    EXPECT_DOUBLE_EQ(RowsHeight(ws, 4, 33), 630.0);  // the engine's row limit is made up below
    EXPECT_EQ(ws->text(34, 1), S("次のページ"));

}

TEST_F(OverflowPage, ARecordMovedToANewPageIsPlacedThereEvenWhenItIsTooTall)
{
    EXPECT_FALSE(writeRows(3, 21));
    EXPECT_TRUE(writeRows(1, 630));
    EXPECT_EQ(rs->AbsolutePosition(), 3);  // moved to the next page once
    used = 0;                              // the module starts that page
    counter = 1;
    row = 4;
    EXPECT_TRUE(writeRows(1, 630));
    EXPECT_EQ(rs->AbsolutePosition(), 4);  // and it is placed there
    EXPECT_DOUBLE_EQ(RowsHeight(ws, 4, 33), 630.0);
}

TEST_F(OverflowPage, MoreRowsThanThePageRulesNeverInvertTheRanges)
{
    // A page data height above data rows × standard height lets the counter
    // pass the last data row: the overflow still replaces at least one row.
    long h = 21, u = 714, c = 35, r = 30, p = 0;
    const int rowsBefore = ws->lastRow();
    EXPECT_TRUE(SetPageOverflow(ws, *rs, 4, 700, u, h, 30, c, r, r, p, 0, 0));
    EXPECT_EQ(ws->lastRow(), rowsBefore);
    EXPECT_EQ(ws->rowHeight(30), 7.0);  // 700 − (714 − 21)
    EXPECT_EQ(ws->text(34, 1), S("次のページ"));
    EXPECT_EQ(rs->AbsolutePosition(), 0);
}

TEST_F(PageBlocks, ExactFitRenewsTheClosingRows)
{
    BuildListPage(ws, 30, 2, 4);  // closing rows 34 and 35
    auto rs = offices();
    long used = 0, rowHeight = 21, counter = 1, row = 4, progress = -1;
    for (int i = 0; i < 30; ++i) {
        used += 21;
        ++counter;
        const bool complete =
            SetPageOverflow(ws, *rs, 4, 630, used, rowHeight, 30, counter, row, row, progress, 2, 50);
        EXPECT_EQ(complete, i == 29);
        if (!complete) {
            ++row;
            rs->MoveNext();
        }
    }
    EXPECT_EQ(row, 33);
    EXPECT_EQ(progress, -1);  // a counter of −1 is not advanced
    EXPECT_EQ(ws->rowHeight(34), 25.0);  // 50 / 2
    EXPECT_EQ(ws->rowHeight(35), 25.0);
    EXPECT_EQ(ws->borderAt(33, 1, xlsx::xlEdgeBottom), xlsx::LineStyle::Medium);
}

TEST_F(PageBlocks, FillLastPageHidesEmptyRowsAndGivesTheRestToTheAdjustRow)
{
    struct Case {
        bool rebuild;
        long lineKind;
    };
    for (const Case c : {Case{false, 1}, Case{true, 2}, Case{false, 0}}) {
        auto book = xlsx::Workbook::create();
        xlsx::Worksheet* sheet = book->addSheet(S("一覧表"));
        BuildListPage(sheet, 30, 1, 4);
        sheet->cells(33, 3).setText(S("罫線"));
        // 10 written rows totalling 260 points: 8 of 21 and 2 of 46.
        for (int r = 4; r <= 13; ++r) sheet->setRowHeight(r, r <= 11 ? 21 : 46);
        long used = 260;
        EXPECT_FALSE(FillLastPage(sheet, 4, used, 21, 30, 11, 14, 34, c.rebuild, c.lineKind));
        for (int r = 31; r <= 33; ++r) EXPECT_EQ(sheet->rowHeight(r), 0.0) << r;
        EXPECT_EQ(sheet->rowHeight(30), 21.0);
        EXPECT_EQ(sheet->rowHeight(34), 21.0 + 13);
        EXPECT_DOUBLE_EQ(RowsHeight(sheet, 4, 34), 630.0 + 21);
        EXPECT_EQ(sheet->text(33, 3), c.rebuild ? QString() : S("罫線"));
        const xlsx::LineStyle expected = c.lineKind == 1   ? xlsx::LineStyle::Medium
                                         : c.lineKind == 2 ? xlsx::LineStyle::Double
                                                           : xlsx::LineStyle::Thin;  // the template's own line
        EXPECT_EQ(sheet->borderAt(30, 2, xlsx::xlEdgeBottom), expected) << c.lineKind;
    }
}

// The rows FillLastPage renews (each deleted and a blank row inserted in its
// place) leave what lies below the page's data rows where it was: a merged
// area and its text, a page break and a drawing; a merged area reaching
// down over them ends on the closing line under the lowest row kept.
TEST_F(PageBlocks, RenewedRowsLeaveWhatLiesBelowThemInPlace)
{
    BuildListPage(ws, 30, 1, 4);  // data rows 4-33, closing row 34
    ws->merge({4, 4, 33, 4});     // column D over every data row
    ws->merge({35, 1, 36, 4});
    ws->cells(35, 1).setText(S("次の表"));
    ws->setRowPageBreak(37, true);
    xlsx::Shape* box = ws->addShape(xlsx::msoShapeRectangle, ws->columnLeft(2) + 2, ws->rowTop(38) + 3, 30, 10);
    ASSERT_NE(box, nullptr);
    box->name = S("下の図形");
    // 10 written rows totalling 260 points: 8 of 21 and 2 of 46.
    for (int r = 4; r <= 13; ++r) ws->setRowHeight(r, r <= 11 ? 21 : 46);
    long used = 260;
    FillLastPage(ws, 4, used, 21, 30, 11, 14, 34, true, 1);
    for (int r = 31; r <= 33; ++r) EXPECT_TRUE(ws->rowHidden(r)) << r;
    EXPECT_EQ(ws->mergeArea(4, 4), (xlsx::CellRect{4, 4, 30, 4})) << "ends at the lowest row kept";
    EXPECT_EQ(ws->borderAt(30, 4, xlsx::xlEdgeBottom), xlsx::LineStyle::Medium);
    EXPECT_EQ(ws->mergeArea(35, 1), (xlsx::CellRect{35, 1, 36, 4}));
    EXPECT_EQ(ws->text(35, 1), S("次の表"));
    EXPECT_EQ(ws->rowBreaks(), std::set<int>{37});
    ASSERT_EQ(ws->shapeCount(), 1);
    EXPECT_EQ(ws->shape(S("下の図形"))->anchorRow, 38);
    EXPECT_NEAR(ws->shapeTop(ws->shape(S("下の図形"))) - ws->rowTop(38), 3.0, 0.01) << "the drawing keeps its place in its row";
}

TEST_F(PageBlocks, FillLastPageLeavesFullAndStandardPagesAlone)
{
    BuildListPage(ws, 30, 1, 4);
    const struct {
        long used, counter;
    } cases[] = {{630, 31}, {0, 1}, {210, 11}};
    for (const auto& c : cases) {
        long used = c.used;
        FillLastPage(ws, 4, used, 21, 30, c.counter, 4 + c.counter - 1, 34, true, 1);
        EXPECT_EQ(used, c.used);
        EXPECT_DOUBLE_EQ(RowsHeight(ws, 4, 34), 651.0);
        EXPECT_EQ(ws->borderAt(33, 2, xlsx::xlEdgeBottom), xlsx::LineStyle::Thin);
    }
}

TEST_F(PageBlocks, MergedOverflowExtendsTheLastRecordToThePageEnd)
{
    BuildListPage(ws, 5, 0, 4);
    auto rs = offices();
    long used = 0, h = 0, counter = 1, row = 4, progress = 0;
    const long heights[] = {21, 21, 84};
    bool complete = false;
    for (long height : heights) {
        ws->merge({int(row), 1, int(row), 2});
        ws->merge({int(row), 3, int(row), 4});
        ws->cells(int(row), 1).setText(rs->Fields(S("事務所名")).StrOr());
        ws->setRowHeight(int(row), double(height));
        h = height;
        used += height;
        ++counter;
        complete = SetPageOverflowMerged(ws, *rs, 4, 105, used, h, 5, counter, row, row, {1, 3, 5}, {0}, 4,
                                         progress);
        if (complete) break;
        ++row;
        rs->MoveNext();
    }
    ASSERT_TRUE(complete);
    EXPECT_EQ(row, 6);
    EXPECT_EQ(rs->AbsolutePosition(), 2);
    EXPECT_EQ(ws->text(6, 1), QString());
    EXPECT_EQ(ws->mergeArea(8, 1), (xlsx::CellRect{5, 1, 8, 2}));
    EXPECT_EQ(ws->mergeArea(8, 4), (xlsx::CellRect{5, 3, 8, 4}));
    EXPECT_DOUBLE_EQ(RowsHeight(ws, 4, 8), 105.0);
}

// The page loop of the list modules over a real list, written, saved and reopened.
class PageWriter : public PageBlocks {
protected:
    // 3 heading rows, 10 data rows of 21 points, 1 closing row: 14 rows a page.
    VariablePageLayout listLayout() const
    {
        VariablePageLayout l;
        l.pageHeight = 14;
        l.headerRows = 3;
        l.dataRowsPerPage = 10;
        l.standardRowHeight = 21;
        l.lastColumn = 4;
        l.closingRows = 1;
        l.closingHeight = 21;
        return l;
    }
    // Writes every record (name, repeated by its position so that rows grow
    // to one to four lines) and returns the texts in record order.
    QStringList writeAll(VariablePageWriter& writer, Recordset& rs, int repeatBy)
    {
        QStringList texts;
        writer.begin();
        int guard = 0;
        while (!rs.Eof() && ++guard < 1000) {
            QString text = rs.Fields(S("事務所名")).StrOr();
            const int repeat = 1 + int(rs.AbsolutePosition()) % repeatBy;
            text = QStringList(repeat, text).join(S("・"));
            if (rs.AbsolutePosition() != lastPosition) texts << text;  // a moved record is written again
            lastPosition = rs.AbsolutePosition();
            ws->cells(int(writer.currentRow()), 1).setText(QString::number(rs.AbsolutePosition() + 1));
            ws->cells(int(writer.currentRow()), 2).setText(text);
            writer.placeRow(rs);
        }
        EXPECT_LT(guard, 1000) << "the page loop did not end";
        return texts;
    }
    long lastPosition = -1;
};

// Texts of column 2 in the data rows of each page, in order.
QStringList PrintedTexts(const xlsx::Worksheet* ws, long pages, long pageHeight)
{
    QStringList out;
    for (long p = 0; p < pages; ++p)
        for (long r = p * pageHeight + 4; r <= p * pageHeight + 13; ++r)
            if (!ws->text(int(r), 2).isEmpty()) out << ws->text(int(r), 2);
    return out;
}

TEST_F(PageWriter, PagesOfVaryingRowsKeepOneHeightAndEveryRecordOnce)
{
    BuildListPage(ws, 10, 1, 4);
    ws->cells(2, 1).setText(S("北海道開発局"));  // the header row, written before any page is made
    auto rs = offices();
    std::vector<long> progress;
    VariablePageWriter writer(ws, listLayout(), [&](long v) { progress.push_back(v); });
    const QStringList texts = writeAll(writer, *rs, 4);
    const long lastRow = writer.finish();
    const long pages = writer.pageCount();

    ASSERT_GT(pages, 3);
    EXPECT_EQ(lastRow, pages * 14);
    EXPECT_EQ(ws->pageSetup().printArea, S("$A$1:$D$") + QString::number(lastRow));
    std::set<int> breaks;
    for (long p = 1; p < pages; ++p) breaks.insert(int(p * 14 + 1));
    EXPECT_EQ(ws->rowBreaks(), breaks);
    EXPECT_EQ(PrintedTexts(ws, pages, 14), texts);  // every record once, in order
    EXPECT_EQ(texts.size(), GetRecordCount(offices()));
    for (long p = 0; p < pages; ++p) {
        EXPECT_EQ(ws->text(int(p * 14 + 2), 1), S("北海道開発局")) << p;
        EXPECT_DOUBLE_EQ(RowsHeight(ws, p * 14 + 4, p * 14 + 14), 231.0) << "page " << p + 1;
    }
    EXPECT_FALSE(progress.empty());
    EXPECT_LE(progress.back(), long(texts.size()));

    TempFolder tmp;
    const QString path = tmp.file(S("確認種一覧表.xlsx"));
    ASSERT_TRUE(wb->saveAs(path));
    test::KeepOutput(path, S("pages_variable_list.xlsx"));

    auto again = xlsx::Workbook::open(path);
    ASSERT_TRUE(again);
    xlsx::Worksheet* back = again->sheet(S("一覧表"));
    ASSERT_TRUE(back);
    EXPECT_EQ(PrintedTexts(back, pages, 14), texts);
    for (long p = 0; p < pages; ++p) EXPECT_DOUBLE_EQ(RowsHeight(back, p * 14 + 4, p * 14 + 14), 231.0);

    const QJsonObject d = test::openpyxlDump(path);
    ASSERT_FALSE(d.contains(S("error"))) << d.value(S("error")).toString().toStdString();
    const QJsonObject sheet = d.value(S("ws")).toObject().value(S("一覧表")).toObject();
    EXPECT_TRUE(sheet.value(S("printArea")).toString().endsWith(S("$A$1:$D$") + QString::number(lastRow)))
        << sheet.value(S("printArea")).toString().toStdString();
    QJsonArray expectedBreaks;
    for (long p = 1; p < pages; ++p) expectedBreaks.append(int(p * 14));  // openpyxl counts the row above the break
    EXPECT_EQ(sheet.value(S("rowBreaks")).toArray(), expectedBreaks);
    const QJsonObject heights = sheet.value(S("heights")).toObject();
    for (long p = 0; p < pages; ++p) {
        double h = 0;
        for (long r = p * 14 + 4; r <= p * 14 + 14; ++r)
            h += heights.value(QString::number(r)).toDouble(0);  // a hidden row has no height there
        EXPECT_NEAR(h, 231.0, 1e-9) << "page " << p + 1;
    }
    const QJsonObject cells = sheet.value(S("cells")).toObject();
    EXPECT_EQ(cells.value(S("B4")).toObject().value(S("v")).toString(), texts.first());
}

TEST_F(PageWriter, ARecordTallerThanAPageTakesOnePageAndTheLoopEnds)
{
    // Pages of 3 data rows (63 points): a long text cannot fit on any page.
    BuildListPage(ws, 3, 1, 4);
    VariablePageLayout l = listLayout();
    l.pageHeight = 7;
    l.dataRowsPerPage = 3;
    auto rs = shared->master().OpenRecordset(S("SELECT * FROM 事務所マスタ WHERE 事務所コード In (8101, 8102, 8103) "
                                          "ORDER BY 事務所コード"),
                                        kRsReadOnly);
    VariablePageWriter writer(ws, l);
    writer.begin();
    QStringList texts;
    int guard = 0;
    while (!rs->Eof() && ++guard < 100) {
        QString text = rs->Fields(S("事務所名")).StrOr();
        if (rs->AbsolutePosition() == 1) text = QStringList(30, text).join(S("\n"));  // 30 lines
        ws->cells(int(writer.currentRow()), 2).setText(text);
        if (texts.isEmpty() || texts.last() != text) texts << text;
        writer.placeRow(*rs);
    }
    ASSERT_LT(guard, 100);
    writer.finish();
    EXPECT_EQ(writer.pageCount(), 3);  // short, then the long one alone, then short
    for (long p = 0; p < 3; ++p) EXPECT_DOUBLE_EQ(RowsHeight(ws, p * 7 + 4, p * 7 + 7), 84.0) << p;
    EXPECT_EQ(ws->text(7 + 4, 2), texts[1]);
    EXPECT_EQ(ws->text(14 + 4, 2), texts[2]);
}

TEST_F(PageWriter, MeasuringColumnsSizeMergedRows)
{
    // The name is shown in merged columns B:C; spare column F measures it.
    BuildListPage(ws, 10, 1, 4);
    for (int r = 4; r <= 13; ++r) ws->merge({r, 2, r, 3});
    ws->setColumnWidth(6, 22);
    ws->range(1, 6, 14, 6).setWrapText(true);
    auto rs = shared->master().OpenRecordset(S("SELECT * FROM 事務所マスタ WHERE 事務所コード=8101"), kRsReadOnly);
    VariablePageWriter writer(ws, listLayout());
    writer.begin();
    const QString text = QStringList(6, rs->Fields(S("事務所名")).StrOr()).join(S("、"));
    const long row = writer.currentRow();
    ws->cells(int(row), 2).setText(text);
    writer.placeRow(*rs, {{6, text}});
    EXPECT_GT(ws->rowHeight(int(row)), 21.0);  // the merged text was measured
    EXPECT_EQ(ws->text(int(row), 6), QString());  // and the measuring text cleared
    EXPECT_EQ(double(long(ws->rowHeight(int(row)))), ws->rowHeight(int(row)));  // a whole number of points
}

// The last page as the closing steps see it: its empty rows are the ones
// after the last record, also when that record ended the page by standing
// alone on it; the steps after the balance run before the template block
// goes, and a layout may give the spare height to the row under its closing
// rows.
TEST_F(PageWriter, TheLastPagesRowsFollowTheRowThatEndedItAndItsSpareHeightGoesWhereTheLayoutSays)
{
    // Pages of 8 rows: 3 heading rows, 3 data rows (63 points), a closing row, a row under it.
    BuildListPage(ws, 3, 2, 4);
    VariablePageLayout l = listLayout();
    l.pageHeight = 8;
    l.dataRowsPerPage = 3;
    l.fillBelowClosingRows = true;
    auto rs = shared->master().OpenRecordset(S("SELECT * FROM 事務所マスタ WHERE 事務所コード In (8101, 8102, 8103) "
                                          "ORDER BY 事務所コード"),
                                        kRsReadOnly);
    VariablePageWriter writer(ws, l);
    writer.begin();
    int guard = 0;
    while (!rs->Eof() && ++guard < 100) {
        QString text = rs->Fields(S("事務所名")).StrOr();
        if (rs->AbsolutePosition() == 2) text = QStringList(30, text).join(S("\n"));  // the last: 30 lines
        ws->cells(int(writer.currentRow()), 2).setText(text);
        writer.placeRow(*rs);
    }
    ASSERT_LT(guard, 100);
    // Page 1: two rows (the third does not fit); page 2: the long one alone, capped.
    ASSERT_EQ(writer.pageCount(), 2);
    LastPageRows seenBefore, seenAfter;
    double belowClosing = -1;
    writer.finish([&](const LastPageRows& r) { seenBefore = r; },
                  [&](const LastPageRows& r) {
                      seenAfter = r;
                      belowClosing = ws->rowHeight(int(r.lastDataRow + 2));
                      EXPECT_EQ(ws->text(1, 1), S("確認種一覧表")) << "the template block is still there";
                  });
    // Page 2 is rows 17-24 before the template block goes: data rows 20-22, the long one in 20.
    EXPECT_EQ(seenBefore.pageIndex, 2);
    EXPECT_EQ(seenBefore.firstEmptyRow, 21);
    EXPECT_EQ(seenBefore.lastDataRow, 22);
    EXPECT_EQ(seenAfter.lastDataRow, 22);
    EXPECT_FALSE(seenBefore.full());
    EXPECT_GE(belowClosing, 0.0);

    // A last page of a short and a two-line row: its spare height goes under the closing row.
    auto book = xlsx::Workbook::create();
    xlsx::Worksheet* sheet = book->addSheet(S("一覧表"));
    BuildListPage(sheet, 3, 2, 4);
    auto two = shared->master().OpenRecordset(S("SELECT * FROM 事務所マスタ WHERE 事務所コード In (8101, 8102) ORDER BY 事務所コード"),
                                         kRsReadOnly);
    VariablePageWriter second(sheet, l);
    second.begin();
    while (!two->Eof()) {
        const QString name = two->Fields(S("事務所名")).StrOr();
        sheet->cells(int(second.currentRow()), 2).setText(two->AbsolutePosition() == 1 ? name + S("\n") + name : name);
        second.placeRow(*two);
    }
    const double closing = sheet->rowHeight(15), under = sheet->rowHeight(16);
    second.finish();
    // After the template block went: data rows 4-6, closing row 7, the row under it 8.
    EXPECT_TRUE(sheet->rowHidden(6)) << "the empty data row pays for the taller one";
    EXPECT_DOUBLE_EQ(sheet->rowHeight(7), closing);
    EXPECT_NE(sheet->rowHeight(8), under);
    EXPECT_DOUBLE_EQ(RowsHeight(sheet, 4, 8), 63.0 + 21.0 + under);
}

}  // namespace
