// Confirmation matrices on a small page of their own: 10 rows (title,
// survey header, caption row, name row, five species rows, a totals row) by
// a column block of 8 columns (the species part A:C, five unit columns D:H).
// Nine units and a trailing column need two blocks and twelve species three
// pages; the blocks stand to the right behind a column break, or stacked
// below after each page or after all pages of the block before. Every block
// repeats the species part and prints on pages of its own, which the office
// suite's PDF shows when it is installed.

#include "reports/frame/ConfirmationMatrix.h"

#include "foundation/ExcelOps.h"
#include "platform/print/WorkbookPrint.h"
#include "platform/xlsx/OpenpyxlDump.h"
#include "platform/xlsx/Range.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/XlConstants.h"
#include "support/ScriptedMessages.h"
#include "support/TestEnv.h"
#include "support/TestText.h"

#include <QFile>
#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace fendle;

namespace {

constexpr long kUnits = 9, kSpecies = 12;

const MatrixLayout kRight{.pageRows = 10,
                          .firstDataRow = 5,
                          .rowsPerPage = 5,
                          .blockColumns = 8,
                          .nameColumns = 3,
                          .firstUnitColumn = 4,
                          .unitsPerBlock = 5,
                          .closingRows = 1,
                          .trimLastPage = true};

MatrixLayout Stacked(MatrixBlocks blocks)
{
    MatrixLayout l = kRight;
    l.blocks = blocks;
    l.trimLastPage = false;
    return l;
}

// The template page: wide enough at 100 % for two blocks side by side and
// low enough for three pages one above the other, so only the breaks can
// put every block and page on a sheet of paper of its own.
void BuildMatrixPage(xlsx::Worksheet* ws)
{
    ws->cells(1, 1).setText(S("確認状況一覧表"));
    ws->cells(2, 1).setText(S("北海道開発局"));
    ws->cells(3, 1).setText(S("No"));
    ws->cells(3, 2).setText(S("種名"));
    for (int r = 5; r <= 9; ++r) ws->range(r, 1, r, 8).setBorder(xlsx::xlEdgeBottom, xlsx::xlContinuous, xlsx::xlThin);
    ws->cells(10, 1).setText(S("合計"));
    for (int r = 1; r <= 10; ++r) ws->setRowHeight(r, 12);
    for (int c = 1; c <= 8; ++c) ws->setColumnWidth(c, 5);
    xlsx::PageSetup& p = ws->pageSetup();
    p.orientation = xlsx::xlLandscape;
    p.zoom = 100;
}

// Units 0-2 are rounds, 3-8 districts; the trailing column after them.
std::vector<MatrixHeading> Captions()
{
    std::vector<MatrixHeading> h;
    for (long u = 0; u < kUnits; ++u) h.push_back(u < 3 ? MatrixHeading{S("季節"), S("0")} : MatrixHeading{S("調査地区"), S("1")});
    return h;
}

// Writes the matrix: headings, pages, species i with "●" in unit i mod 9.
void Fill(ConfirmationMatrix& m, xlsx::Worksheet* ws)
{
    EXPECT_EQ(m.makeColumnBlocks(kUnits + 1), 2);
    m.writeHeadings(3, Captions());
    for (long u = 0; u < kUnits; ++u) SetCellText(ws, m.headingRow(u, 4), m.unitColumn(u), S("U%1").arg(u + 1));
    SetCellText(ws, m.headingRow(kUnits, 3), m.unitColumn(kUnits), S("移動中等"));
    EXPECT_EQ(m.makePages(kSpecies), 3);
    for (long i = 0; i < kSpecies; ++i) {
        SetCellText(ws, m.speciesRow(i), 1, QString::number(i + 1));
        SetCellText(ws, m.speciesRow(i), 2, S("種%1").arg(i + 1));
        SetCellText(ws, m.unitRow(i, i % kUnits), m.unitColumn(i % kUnits), S("●"));
    }
}

class ConfirmationMatrixTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        wb = xlsx::Workbook::create();
        ws = wb->addSheet(S("確認状況一覧表"));
        BuildMatrixPage(ws);
    }
    QString save(const QString& name)
    {
        const QString path = folder.file(name);
        EXPECT_TRUE(wb->saveAs(path));
        test::KeepOutput(path, name);
        return path;
    }
    // Pages the office suite prints the workbook on; -1 without the suite.
    int printedPages(const QString& path)
    {
        const QString program = print::FindPdfConverter();
        if (program.isEmpty()) return -1;
        print::SeedConverterProfile(profile.path());
        QProcess p;
        p.start(program, print::PdfConvertArguments(path, folder.path(), profile.path()));
        if (!p.waitForFinished(300000)) return -2;
        QFile pdf(folder.file(QFileInfo(path).completeBaseName() + S(".pdf")));
        if (!pdf.open(QIODevice::ReadOnly)) return -3;
        static const QRegularExpression page(S(R"(/Type\s*/Page(?![a-zA-Z]))"));
        return int(QString::fromLatin1(pdf.readAll()).count(page));
    }
    std::unique_ptr<xlsx::Workbook> wb;
    xlsx::Worksheet* ws = nullptr;
    test::TempFolder folder, profile;
};

TEST_F(ConfirmationMatrixTest, BlocksToTheRightEachBehindAColumnBreakWithThePagesMadeUpFront)
{
    test::ScriptedMessages boxes;
    ConfirmationMatrix m(ws, kRight);
    Fill(m, ws);
    ASSERT_TRUE(m.finish(kSpecies));
    EXPECT_EQ(m.lastColumn(), 16);
    EXPECT_EQ(m.closingRow(kSpecies), 27);  // the last page's two species, then its totals row
    SetCellText(ws, m.closingRow(kSpecies), 4, S("3"));
    EXPECT_EQ(boxes.count(), 0);

    const QString path = save(S("matrix_right.xlsx"));
    auto back = xlsx::Workbook::open(path);
    xlsx::Worksheet* s = back->sheet(S("確認状況一覧表"));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->pageSetup().printArea, S("$A$1:$P$30"));
    EXPECT_EQ(s->rowBreaks(), (std::set<int>{11, 21}));
    EXPECT_EQ(s->columnBreaks(), (std::set<int>{9}));
    // Captions: a run merged within a block, written again at a block's start.
    EXPECT_EQ(s->text(3, 4), S("季節"));
    EXPECT_EQ(s->mergeArea(3, 4), (xlsx::CellRect{3, 4, 3, 6}));
    EXPECT_EQ(s->text(3, 7), S("調査地区"));
    EXPECT_EQ(s->mergeArea(3, 7), (xlsx::CellRect{3, 7, 3, 8}));
    EXPECT_EQ(s->text(3, 12), S("調査地区"));
    EXPECT_EQ(s->mergeArea(3, 12), (xlsx::CellRect{3, 12, 3, 15}));
    EXPECT_EQ(s->text(3, 16), S("移動中等"));
    EXPECT_EQ(s->text(4, 15), S("U9"));
    // Every block repeats the species part of every page, headings included.
    for (long col : {1L, 9L}) {
        EXPECT_EQ(s->text(3, int(col)), S("No")) << col;
        EXPECT_EQ(s->text(5, int(col + 1)), S("種1")) << col;
        EXPECT_EQ(s->text(15, int(col + 1)), S("種6")) << col;
        EXPECT_EQ(s->text(26, int(col + 1)), S("種12")) << col;
    }
    EXPECT_EQ(s->text(5, 4), S("●"));   // species 1, unit 1
    EXPECT_EQ(s->text(19, 4), S("●"));  // species 10 is in unit 1 again
    EXPECT_TRUE(s->text(19, 16).isEmpty());
    EXPECT_EQ(s->text(15, 12), S("●"));  // species 6 in unit 6, the second block's first
    // Full pages lose their totals rows and close with a medium line; the
    // last page's totals row moved up under its last species.
    EXPECT_TRUE(s->text(10, 1).isEmpty());
    EXPECT_TRUE(s->text(20, 1).isEmpty());
    EXPECT_EQ(s->borderAt(9, 2, xlsx::xlEdgeBottom), xlsx::LineStyle::Medium);
    EXPECT_EQ(s->borderAt(9, 10, xlsx::xlEdgeBottom), xlsx::LineStyle::Medium);
    EXPECT_EQ(s->text(27, 1), S("合計"));
    EXPECT_EQ(s->text(27, 4), S("3"));

    const QJsonObject d = test::openpyxlDump(path);
    ASSERT_FALSE(d.contains(S("error"))) << d.value(S("error")).toString().toStdString();
    const QJsonObject sheet = d.value(S("ws")).toObject().value(S("確認状況一覧表")).toObject();
    EXPECT_EQ(sheet.value(S("colBreaks")).toArray().size(), 1);
    EXPECT_EQ(sheet.value(S("cells")).toObject().value(S("J26")).toObject().value(S("v")).toString(), S("種12"));
    const int pages = printedPages(path);
    ASSERT_NE(pages, -1) << "LibreOffice (soffice) is not installed: the printed pages cannot be counted (scripts/setup installs it)";
    EXPECT_EQ(pages, 6) << "two blocks of three pages";
}

// A template page closes its species rows with a double line over the
// totals row (both cells carry it). The last page's empty species rows go,
// and its last species row then meets the totals row: it takes their double
// line, in both blocks, so the join prints one double line and not a thin
// line above a double one.
TEST_F(ConfirmationMatrixTest, TheTrimmedLastPagesLastSpeciesMeetsItsTotalsWithTheirLine)
{
    ws->range(9, 1, 9, 8).setBorder(xlsx::xlEdgeBottom, xlsx::xlDouble, xlsx::xlThick);
    ws->range(10, 1, 10, 8).setBorder(xlsx::xlEdgeTop, xlsx::xlDouble, xlsx::xlThick);
    ASSERT_EQ(ws->borderAt(10, 4, xlsx::xlEdgeTop), xlsx::LineStyle::Double);
    ASSERT_EQ(ws->borderAt(8, 4, xlsx::xlEdgeBottom), xlsx::LineStyle::Thin);
    ConfirmationMatrix m(ws, kRight);
    Fill(m, ws);
    ASSERT_TRUE(m.finish(kSpecies));
    ASSERT_EQ(m.closingRow(kSpecies), 27);
    const QString path = save(S("matrix_trimmed_join.xlsx"));
    auto back = xlsx::Workbook::open(path);
    xlsx::Worksheet* s = back->sheet(S("確認状況一覧表"));
    ASSERT_TRUE(s);
    for (int c = 1; c <= 16; ++c) {
        EXPECT_EQ(s->borderAt(27, c, xlsx::xlEdgeTop), xlsx::LineStyle::Double) << c;
        EXPECT_EQ(s->borderAt(26, c, xlsx::xlEdgeBottom), xlsx::LineStyle::Double) << c;
        // The other species rows keep their thin lines.
        EXPECT_EQ(s->borderAt(25, c, xlsx::xlEdgeBottom), xlsx::LineStyle::Thin) << c;
    }
}

TEST_F(ConfirmationMatrixTest, BlocksStackedBelowEachPageRepeatTheSpeciesOfTheirPage)
{
    ConfirmationMatrix m(ws, Stacked(MatrixBlocks::BelowEachPage));
    Fill(m, ws);
    ASSERT_TRUE(m.finish(kSpecies));
    EXPECT_EQ(m.lastColumn(), 8);
    const QString path = save(S("matrix_below_each_page.xlsx"));
    auto back = xlsx::Workbook::open(path);
    xlsx::Worksheet* s = back->sheet(S("確認状況一覧表"));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->pageSetup().printArea, S("$A$1:$H$60"));
    EXPECT_EQ(s->rowBreaks(), (std::set<int>{11, 21, 31, 41, 51}));
    EXPECT_TRUE(s->columnBreaks().empty());
    // Page p (from 0), block b at rows (2p + b) × 10 + 1 …
    const struct {
        long row, column;
        const char* text;
    } cells[] = {
        {3, 4, "季節"},  {13, 4, "調査地区"}, {14, 7, "U9"}, {13, 8, "移動中等"},  // the blocks' headings
        {5, 2, "種1"},   {15, 2, "種1"},      {25, 2, "種6"}, {35, 2, "種6"},       // each page's species in both blocks
        {45, 2, "種11"}, {55, 2, "種11"},
        {9, 8, "●"},     {35, 4, "●"},        {15, 4, ""},                          // species 5 in unit 5, 6 in unit 6
    };
    for (const auto& c : cells) EXPECT_EQ(s->text(int(c.row), int(c.column)), S(c.text)) << c.row << "," << c.column;
    EXPECT_EQ(s->mergeArea(13, 4), (xlsx::CellRect{13, 4, 13, 7}));  // U6-U9 share their caption
    // The first two pages lose their totals rows in both blocks; the last keeps them.
    EXPECT_TRUE(s->text(10, 1).isEmpty());
    EXPECT_TRUE(s->text(40, 1).isEmpty());
    EXPECT_EQ(s->text(50, 1), S("合計"));
    EXPECT_EQ(s->text(60, 1), S("合計"));
    const int pages = printedPages(path);
    ASSERT_NE(pages, -1) << "LibreOffice (soffice) is not installed: the printed pages cannot be counted (scripts/setup installs it)";
    EXPECT_EQ(pages, 6);
}

TEST_F(ConfirmationMatrixTest, BlocksStackedAfterAllPagesOfTheBlockBefore)
{
    ConfirmationMatrix m(ws, Stacked(MatrixBlocks::BelowAllPages));
    Fill(m, ws);
    ASSERT_TRUE(m.finish(kSpecies));
    // Block 1 on rows 1-30, block 2 on rows 31-60, each its three pages.
    EXPECT_EQ(ws->pageSetup().printArea, S("$A$1:$H$60"));
    EXPECT_EQ(ws->rowBreaks(), (std::set<int>{11, 21, 31, 41, 51}));
    EXPECT_EQ(ws->text(3, 4), S("季節"));
    EXPECT_EQ(ws->text(23, 4), S("季節"));
    EXPECT_EQ(ws->text(33, 4), S("調査地区"));
    EXPECT_EQ(ws->text(53, 8), S("移動中等"));
    EXPECT_EQ(ws->text(15, 2), S("種6"));
    EXPECT_EQ(ws->text(45, 2), S("種6"));
    EXPECT_EQ(ws->text(55, 2), S("種11"));
    EXPECT_EQ(ws->text(45, 4), S("●"));  // species 6 in unit 6: the second block's first unit, page 2
}

TEST_F(ConfirmationMatrixTest, ALayoutThatCannotHoldItsRowsOrColumnsIsAClearError)
{
    MatrixLayout l = kRight;
    l.rowsPerPage = 6;  // 5 + 6 + 1 rows do not fit a page of 10
    EXPECT_THROW(ConfirmationMatrix(ws, l), VbError);
    l = kRight;
    l.unitsPerBlock = 6;  // columns 4-9 in a block of 8
    EXPECT_THROW(ConfirmationMatrix(ws, l), VbError);
    l = Stacked(MatrixBlocks::BelowEachPage);
    l.trimLastPage = true;  // rows deleted under a stacked block would move the next block
    EXPECT_THROW(ConfirmationMatrix(ws, l), VbError);
    // One unit or none still makes the one block, and a single page.
    ConfirmationMatrix one(ws, kRight);
    EXPECT_EQ(one.makeColumnBlocks(0), 1);
    EXPECT_EQ(one.makePages(0), 1);
    EXPECT_TRUE(ws->rowBreaks().empty());
}

}  // namespace
