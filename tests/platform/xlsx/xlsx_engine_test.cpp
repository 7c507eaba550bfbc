// Workbook engine: every feature is written, the file reopened by the engine
// and by the independent reader, and the content compared.

#include "platform/xlsx/TextMeasure.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/XlConstants.h"
#include "platform/xlsx/Zip.h"
#include "support/TestEnv.h"
#include "platform/xlsx/OpenpyxlDump.h"
#include "platform/print/WorkbookPrint.h"
#include "support/PrintedCells.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <gtest/gtest.h>

using namespace fendle;
using namespace fendle::xlsx;

namespace {

// A name that is not in the dump yields an empty object all the way down. A wrong sheet therefore
// shows as a failed comparison and not as a crash.
QJsonObject sheetOf(const QJsonObject& dump, const QString& name)
{
    return dump.value(QStringLiteral("ws")).toObject().value(name).toObject();
}
// ref is an address such as B3. As with sheetOf, a cell missing from the dump gives an empty
// object, whose values read as an empty string, 0 or false.
QJsonObject cellOf(const QJsonObject& dump, const QString& sheet, const QString& ref)
{
    return sheetOf(dump, sheet).value(QStringLiteral("cells")).toObject().value(ref).toObject();
}

// Returns the path it was given, so the call can stand directly as the file argument of
// addPicture. The pixel size matters to the caller, because the picture's size in points follows
// from it.
QString makePng(const QString& path, int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    img.save(path, "PNG");
    return path;
}

// A failed save or open is recorded here, but the test goes on and the result may be null. Callers
// assert the pointer before they use it.
std::unique_ptr<Workbook> saveAndReopen(Workbook& wb, const QString& path)
{
    QString err;
    EXPECT_TRUE(wb.saveAs(path, &err)) << err.toStdString();
    auto back = Workbook::open(path, &err);
    EXPECT_TRUE(back) << err.toStdString();
    return back;
}

}  // namespace

// The column cases sit where the number of letters changes. One and two letters cover 26 + 26 * 26
// = 702 columns, so 703 is the first with three, and 16384 is the last column of a sheet.
TEST(XlsxAddress, ColumnLettersAndAddresses)
{
    const std::pair<int, const char*> cases[] = {{1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {703, "AAA"}, {16384, "XFD"}};
    for (const auto& [n, s] : cases) {
        EXPECT_EQ(columnName(n), QString::fromLatin1(s));
        EXPECT_EQ(columnNumber(QString::fromLatin1(s)), n);
    }
    // Columns count from 1, so 0 has no letters and gives an empty name.
    EXPECT_EQ(columnName(0), QString());
    CellRect rc;
    ASSERT_TRUE(parseAddress(QStringLiteral("$B$3:$D$5"), &rc));
    EXPECT_EQ(rc, (CellRect{3, 2, 5, 4}));
    ASSERT_TRUE(parseAddress(QStringLiteral("A:E"), &rc));
    // An address of columns alone covers every row, and one of rows alone every column, so callers
    // get a full rectangle in both cases.
    EXPECT_EQ(rc, (CellRect{1, 1, kMaxRows, 5}));
    ASSERT_TRUE(parseAddress(QStringLiteral("3:5"), &rc));
    EXPECT_EQ(rc, (CellRect{3, 1, 5, kMaxCols}));
    EXPECT_FALSE(parseAddress(QStringLiteral("A1:"), &rc));
    EXPECT_FALSE(parseAddress(QStringLiteral("1A"), &rc));
}

// Every form of address the report modules and the files write, and the
// texts that are no address: a table of what each reads as.
TEST(XlsxAddress, AddressesReadAsWrittenAndOthersRefused)
{
    // Corners given the wrong way round are put in order, so D5:B3 reads as rows 3-5 and columns
    // 2-4. Dollar signs, a sheet name in front and spaces around the address are dropped. A lone
    // column or row needs its colon, and 1048577 and XFE lie one beyond the last row and column.
    // rc counts only where ok is true.
    const struct {
        const char* text;
        bool ok;
        CellRect rc;
    } cases[] = {
        {"A1", true, {1, 1, 1, 1}},
        {"b7", true, {7, 2, 7, 2}},
        {"$C$12", true, {12, 3, 12, 3}},
        {"C$12", true, {12, 3, 12, 3}},
        {"$C12", true, {12, 3, 12, 3}},
        {"XFD1048576", true, {kMaxRows, kMaxCols, kMaxRows, kMaxCols}},
        {"D5:B3", true, {3, 2, 5, 4}},
        {"$A$1:$AF$41", true, {1, 1, 41, 32}},
        {"  A1:B2 ", true, {1, 1, 2, 2}},
        {"'魚類 一覧'!$A$1:$K$66", true, {1, 1, 66, 11}},
        {"Sheet1!B2", true, {2, 2, 2, 2}},
        {"$A:$C", true, {1, 1, kMaxRows, 3}},
        {"E:A", true, {1, 1, kMaxRows, 5}},
        {"$1:$3", true, {1, 1, 3, kMaxCols}},
        {"9:4", true, {4, 1, 9, kMaxCols}},
        {"", false, {}},
        {"   ", false, {}},
        {"$", false, {}},
        {"A", false, {}},
        {"7", false, {}},
        {"A$", false, {}},
        {"A1:", false, {}},
        {":A1", false, {}},
        {"A1:B", false, {}},
        {"A:B2", false, {}},
        {"1:B2", false, {}},
        {"A1:B2:C3", false, {}},
        {"A0", false, {}},
        {"A1048577", false, {}},
        {"A12345678", false, {}},
        {"XFE1", false, {}},
        {"ABCD1", false, {}},
        {"A 1", false, {}},
        {"$$A1", false, {}},
        {"A$$1", false, {}},
        {"Ａ１", false, {}},
        {"A1-B2", false, {}},
        {"Sheet1! A1", false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Filled with a rectangle no address can give, so a parser that writes part of its result
        // before it refuses the text is caught.
        CellRect rc{-1, -1, -1, -1};
        // Decoded as UTF-8 because the table holds a Japanese sheet name and full-width
        // characters.
        EXPECT_EQ(parseAddress(QString::fromUtf8(c.text), &rc), c.ok);
        if (c.ok) EXPECT_EQ(rc, c.rc);
        else EXPECT_EQ(rc, (CellRect{-1, -1, -1, -1}));  // left as it was
    }
}

// The cells are written through the Range calls, then read twice from the same saved file: by the
// engine, and by openpyxl, which knows nothing of the engine's own model. An error made alike in
// writing and reading would pass the first check and fail the second.
TEST(XlsxEngine, CellsStylesAndMergesRoundTrip)
{
    test::TempFolder tmp;
    auto wb = Workbook::create();
    Worksheet* ws = wb->sheet(1);
    // setText keeps the characters as they are. Read as a number, 001 would lose its zeros.
    ws->cells(1, 1).setText(QStringLiteral("001"));
    ws->cells(1, 2).setNumber(12.5);
    // setValue decides by the content: 42 becomes a number, while the apostrophe in the next call
    // makes the same digits a text.
    ws->cells(1, 3).setValue(QStringLiteral("42"));
    ws->cells(1, 4).setValue(QStringLiteral("'42"));
    ws->cells(2, 1).setText(QStringLiteral("一行目\n二行目"));
    // The calls on r reach all three cells. The checks below look at the middle one, B3, which a
    // change to the first cell alone would miss.
    Range r = ws->range(3, 1, 3, 3);
    r.setText(QStringLiteral("見出し"));
    r.setFontName(QStringLiteral("IPAゴシック"));
    r.setFontSize(14);
    r.setBold(true);
    r.setItalic(true);
    r.setUnderline(xlUnderlineStyleSingle);
    r.setFontColor(0x0000FF);  // red
    // In blue-green-red order this is red FF, green C0, blue C0, which the independent reader
    // gives as FFC0C0.
    r.setInteriorColor(0xC0C0FF);
    r.setHorizontalAlignment(xlCenter);
    r.setVerticalAlignment(xlTop);
    ws->cells(4, 1).setWrapText(true);
    ws->cells(4, 2).setShrinkToFit(true);
    // Upright stacked text has no angle. The file holds it as the special rotation 255, which the
    // dump check on C4 looks for, while 90 in the next cell is an ordinary angle.
    ws->cells(4, 3).setOrientation(xlVertical);
    ws->cells(4, 4).setOrientation(90);
    ws->cells(5, 1).setNumber(1234.5);
    ws->cells(5, 1).setNumberFormat(QStringLiteral("#,##0.0"));
    ws->cells(5, 2).setText(QStringLiteral("未対処です"));
    // The start counts from 1 and the second number is a length: characters 1-3 turn red and the
    // last two keep the cell's font. That splits the text into two runs.
    ws->cells(5, 2).setCharactersColor(1, 3, 0x0000FF);
    ws->range(6, 1, 7, 3).merge();
    ws->cells(6, 1).setText(QStringLiteral("結合"));
    // Borders: outline continuous, inside dash, diagonals.
    Range b = ws->range(9, 2, 11, 4);
    b.setBorderAround(xlContinuous, xlMedium);
    // Inside lines are the edges shared by neighbouring cells of B9:D11. They leave the medium
    // outline set just before as it is.
    b.setBorder(xlInsideVertical, xlDash, xlThin);
    b.setBorder(xlInsideHorizontal, xlDot, xlThin);
    ws->cells(13, 2).setBorder(xlEdgeBottom, xlDouble, xlThick);
    // For a continuous line the weight picks the style in the file: xlHairline is written as hair,
    // xlThin as thin, xlMedium as medium and xlThick as thick.
    ws->cells(13, 3).setBorder(xlEdgeBottom, xlContinuous, xlHairline);
    ws->cells(13, 4).setBorder(xlEdgeBottom, xlContinuous, xlThick);
    // A cell's two diagonals share one line style in the file, with a flag for each direction.
    // Both are set here, so the dump has to show thin once and both flags true.
    ws->cells(13, 5).setBorder(xlDiagonalDown, xlContinuous, xlThin);
    ws->cells(13, 5).setBorder(xlDiagonalUp, xlContinuous, xlThin);
    ws->cells(13, 6).setBorder(xlEdgeLeft, xlDashDotDot, xlThin);
    ws->cells(13, 7).setBorder(xlEdgeLeft, xlSlantDashDot, xlMedium);
    ws->setColumnWidth(2, 20);
    ws->setRowHeight(2, 30.75);
    ws->setRowHidden(14, true);
    ws->setColumnHidden(9, true);
    // Seven columns, one of them wide: they print on one A4 page across.
    ws->pageSetup().orientation = xlLandscape;

    const QString path = tmp.file(QStringLiteral("cells.xlsx"));
    auto back = saveAndReopen(*wb, path);
    ASSERT_TRUE(back);
    test::KeepOutput(path, QStringLiteral("xlsx_cells.xlsx"));
    Worksheet* w2 = back->sheet(1);
    EXPECT_TRUE(w2->isText(1, 1));
    EXPECT_EQ(w2->text(1, 1), QStringLiteral("001"));
    EXPECT_FALSE(w2->isText(1, 3));
    EXPECT_DOUBLE_EQ(w2->cells(1, 3).number(), 42);
    EXPECT_TRUE(w2->isText(1, 4));
    EXPECT_EQ(w2->text(2, 1), QStringLiteral("一行目\n二行目"));
    const CellStyle& s3 = w2->style(3, 2);
    EXPECT_EQ(s3.font.name, QStringLiteral("IPAゴシック"));
    EXPECT_DOUBLE_EQ(s3.font.size, 14);
    EXPECT_TRUE(s3.font.bold && s3.font.italic);
    EXPECT_EQ(s3.font.color.toVb(), 0x0000FF);
    EXPECT_EQ(s3.fill.color.toVb(), 0xC0C0FF);
    EXPECT_EQ(vbHAlignOf(s3.align.horizontal), xlCenter);
    EXPECT_EQ(vbVAlignOf(s3.align.vertical), xlTop);
    EXPECT_TRUE(w2->style(4, 1).align.wrap);
    EXPECT_TRUE(w2->style(4, 2).align.shrink);
    EXPECT_EQ(vbOrientationOf(w2->style(4, 3).align.rotation), xlVertical);
    EXPECT_EQ(w2->style(5, 1).numFmt, QStringLiteral("#,##0.0"));
    ASSERT_TRUE(w2->richText(5, 2));
    EXPECT_EQ(w2->richText(5, 2)->size(), 2u);
    // The first run is exactly the three coloured characters, which fixes both the start and the
    // length used above.
    EXPECT_EQ(w2->richText(5, 2)->at(0).text, QStringLiteral("未対処"));
    EXPECT_EQ(w2->richText(5, 2)->at(0).font.color.toVb(), 0x0000FF);
    // The file was written before this, so the new cell in row 20 is not part of what the
    // independent reader sees below.
    w2->cells(20, 1).setValueFrom(w2->cells(1, 2));
    EXPECT_DOUBLE_EQ(w2->cells(20, 1).number(), 12.5);
    // Asked from the bottom right corner, which holds no value of its own, and still the whole of
    // A6:C7 comes back.
    EXPECT_EQ(w2->mergeArea(7, 3), (CellRect{6, 1, 7, 3}));
    EXPECT_EQ(w2->cells(9, 2).borderLineStyle(xlEdgeTop), xlContinuous);
    EXPECT_EQ(w2->cells(9, 2).borderWeight(xlEdgeTop), xlMedium);
    // The dash was set as an inside line of the range. On B10 it is found as the right edge, and
    // the dotted line between rows 9 and 10 as the top edge of C10.
    EXPECT_EQ(w2->cells(10, 2).borderLineStyle(xlEdgeRight), xlDash);
    EXPECT_EQ(w2->cells(10, 3).borderLineStyle(xlEdgeTop), xlDot);
    EXPECT_EQ(w2->cells(13, 2).borderLineStyle(xlEdgeBottom), xlDouble);
    EXPECT_EQ(w2->cells(13, 3).borderWeight(xlEdgeBottom), xlHairline);
    EXPECT_EQ(w2->cells(13, 4).borderWeight(xlEdgeBottom), xlThick);
    EXPECT_EQ(w2->cells(13, 5).borderLineStyle(xlDiagonalUp), xlContinuous);
    EXPECT_NEAR(w2->columnWidth(2), 20, 0.01);
    EXPECT_DOUBLE_EQ(w2->rowHeight(2), 30.75);
    EXPECT_TRUE(w2->rowHidden(14));
    EXPECT_TRUE(w2->columnHidden(9));

    const QJsonObject d = test::openpyxlDump(path);
    ASSERT_FALSE(d.contains(QStringLiteral("error"))) << d.value(QStringLiteral("error")).toString().toStdString();
    const QString sh = QStringLiteral("Sheet1");
    EXPECT_EQ(cellOf(d, sh, QStringLiteral("A1")).value(QStringLiteral("v")).toString(), QStringLiteral("001"));
    // The dump gives the cell type as s for a string and n for a number, so A1 and C1 show the
    // difference between setText and setValue in the file itself.
    EXPECT_EQ(cellOf(d, sh, QStringLiteral("A1")).value(QStringLiteral("t")).toString(), QStringLiteral("s"));
    EXPECT_EQ(cellOf(d, sh, QStringLiteral("C1")).value(QStringLiteral("t")).toString(), QStringLiteral("n"));
    // The font is an array read by position: 0 the name, 1 the size, 2 bold, 4 the underline, 5
    // the colour.
    const QJsonArray font = cellOf(d, sh, QStringLiteral("B3")).value(QStringLiteral("font")).toArray();
    EXPECT_EQ(font.at(0).toString(), QStringLiteral("IPAゴシック"));
    EXPECT_EQ(font.at(1).toDouble(), 14);
    EXPECT_TRUE(font.at(2).toBool());
    EXPECT_EQ(font.at(4).toString(), QStringLiteral("single"));
    EXPECT_EQ(font.at(5).toString(), QStringLiteral("FF0000"));
    EXPECT_EQ(cellOf(d, sh, QStringLiteral("B3")).value(QStringLiteral("fill")).toString(), QStringLiteral("FFC0C0"));
    EXPECT_EQ(cellOf(d, sh, QStringLiteral("C4")).value(QStringLiteral("align")).toArray().at(4).toInt(), 255);
    EXPECT_EQ(cellOf(d, sh, QStringLiteral("A5")).value(QStringLiteral("fmt")).toString(), QStringLiteral("#,##0.0"));
    const QJsonArray merges = sheetOf(d, sh).value(QStringLiteral("merges")).toArray();
    ASSERT_EQ(merges.size(), 1);
    EXPECT_EQ(merges.at(0).toString(), QStringLiteral("A6:C7"));
    // The border too is read by position: 0 left, 1 right, 2 top, 3 bottom, 4 the diagonal style,
    // and 5 and 6 the flags of the two diagonals.
    auto border = [&](const char* ref) { return cellOf(d, sh, QString::fromLatin1(ref)).value(QStringLiteral("border")).toArray(); };
    EXPECT_EQ(border("B9").at(2).toString(), QStringLiteral("medium"));
    EXPECT_EQ(border("B10").at(1).toString(), QStringLiteral("dashed"));
    EXPECT_EQ(border("C10").at(2).toString(), QStringLiteral("dotted"));
    EXPECT_EQ(border("B13").at(3).toString(), QStringLiteral("double"));
    EXPECT_EQ(border("C13").at(3).toString(), QStringLiteral("hair"));
    EXPECT_EQ(border("D13").at(3).toString(), QStringLiteral("thick"));
    EXPECT_EQ(border("E13").at(4).toString(), QStringLiteral("thin"));
    EXPECT_TRUE(border("E13").at(5).toBool() && border("E13").at(6).toBool());
    EXPECT_EQ(border("G13").at(0).toString(), QStringLiteral("slantDashDot"));
    EXPECT_DOUBLE_EQ(sheetOf(d, sh).value(QStringLiteral("heights")).toObject().value(QStringLiteral("2")).toDouble(), 30.75);
}

// The print area and the titles are held as addresses in the sheet's PageSetup, the breaks as sets
// of row and column numbers on the sheet. Each is checked in the engine's numbering and in that of
// the file.
TEST(XlsxEngine, PageSetupPrintAreaAndBreaksRoundTrip)
{
    test::TempFolder tmp;
    auto wb = Workbook::create();
    Worksheet* ws = wb->sheet(1);
    ws->cells(1, 1).setText(QStringLiteral("表題"));
    PageSetup& ps = ws->pageSetup();
    ps.orientation = xlLandscape;
    ps.paperSize = xlPaperA3;
    ps.leftMargin = 0.5;
    ps.topMargin = 0.6;
    ps.centerHorizontally = true;
    ps.fitToPages = true;
    ps.fitToPagesWide = 1;
    // Zero pages down means no limit: the sheet is made one page wide and runs over as many pages
    // as its rows need. The value has to come back as 0 and not turn into 1.
    ps.fitToPagesTall = 0;
    // &P and &N are the header and footer codes for the page number and the number of pages. The
    // ampersands have to be escaped in the XML and come back plain.
    ps.centerFooter = QStringLiteral("&P / &N");
    ps.printArea = QStringLiteral("$A$1:$K$66");
    ps.printTitleRows = QStringLiteral("$1:$3");
    // A break is named by the row below it, so 67 starts a new page right after the print area's
    // last row, 66.
    ws->setRowPageBreak(67, true);
    ws->setRowPageBreak(127, true);
    ws->setColumnPageBreak(12, true);
    // The zoom goes on a sheet of its own, because the first sheet takes its scale from fitting to
    // pages.
    Worksheet* w2 = wb->addSheet(QStringLiteral("縦"));
    w2->pageSetup().zoom = 85;
    const QString path = tmp.file(QStringLiteral("page.xlsx"));
    auto back = saveAndReopen(*wb, path);
    ASSERT_TRUE(back);
    const PageSetup& p2 = back->sheet(1)->pageSetup();
    EXPECT_EQ(p2.orientation, xlLandscape);
    EXPECT_EQ(p2.paperSize, xlPaperA3);
    EXPECT_DOUBLE_EQ(p2.leftMargin, 0.5);
    EXPECT_TRUE(p2.centerHorizontally);
    EXPECT_TRUE(p2.fitToPages);
    EXPECT_EQ(p2.fitToPagesTall, 0);
    EXPECT_EQ(p2.centerFooter, QStringLiteral("&P / &N"));
    EXPECT_EQ(p2.printArea, QStringLiteral("$A$1:$K$66"));
    EXPECT_EQ(p2.printTitleRows, QStringLiteral("$1:$3"));
    EXPECT_EQ(back->sheet(1)->rowBreaks(), (std::set<int>{67, 127}));
    EXPECT_EQ(back->sheet(1)->columnBreaks(), (std::set<int>{12}));
    EXPECT_EQ(back->sheet(2)->pageSetup().zoom, 85);

    const QJsonObject d = test::openpyxlDump(path);
    ASSERT_FALSE(d.contains(QStringLiteral("error"))) << d.value(QStringLiteral("error")).toString().toStdString();
    const QJsonObject s = sheetOf(d, QStringLiteral("Sheet1"));
    const QJsonObject page = s.value(QStringLiteral("page")).toObject();
    EXPECT_EQ(page.value(QStringLiteral("orientation")).toString(), QStringLiteral("landscape"));
    // 8 is the file format's number for A3 paper.
    EXPECT_EQ(page.value(QStringLiteral("paperSize")).toInt(), 8);
    EXPECT_TRUE(page.value(QStringLiteral("fitToPage")).toBool());
    EXPECT_TRUE(page.value(QStringLiteral("hCentered")).toBool());
    EXPECT_EQ(page.value(QStringLiteral("footer")).toString(), QStringLiteral("&P / &N"));
    // Compared by content only, since the reader may put the sheet's name in front of the address.
    EXPECT_TRUE(s.value(QStringLiteral("printArea")).toString().contains(QStringLiteral("$A$1:$K$66")));
    EXPECT_EQ(s.value(QStringLiteral("printTitleRows")).toString(), QStringLiteral("$1:$3"));
    // The file stores the row or column before the break, so 67, 127 and column 12 appear as 66,
    // 126 and 11.
    EXPECT_EQ(s.value(QStringLiteral("rowBreaks")).toArray(), (QJsonArray{66, 126}));
    EXPECT_EQ(s.value(QStringLiteral("colBreaks")).toArray(), (QJsonArray{11}));
    EXPECT_EQ(sheetOf(d, QStringLiteral("縦")).value(QStringLiteral("page")).toObject().value(QStringLiteral("scale")).toInt(), 85);
}

// The sheet is copied twice, first from the template workbook and then within the target. The
// checks on the reopened second sheet therefore cover both kinds of copy at once.
TEST(XlsxEngine, SheetOperationsAndCrossWorkbookCopy)
{
    test::TempFolder tmp;
    // A template workbook with its own default font and styles.
    auto tpl = Workbook::create();
    // Column widths are counted in digits of the workbook's default font. A 9 point default here
    // against 11 points in the target makes the same count a different width on paper.
    tpl->setDefaultFont(QStringLiteral("IPAPゴシック"), 9);
    tpl->renameSheet(tpl->sheet(1), QStringLiteral("様式"));
    Worksheet* t = tpl->sheet(1);
    t->cells(2, 2).setText(QStringLiteral("雛形"));
    t->cells(2, 2).setBold(true);
    t->cells(2, 2).setInteriorColor(0x00FFFF);
    t->range(3, 2, 4, 5).merge();
    t->setColumnWidth(3, 15);
    t->pageSetup().printArea = QStringLiteral("$A$1:$E$10");
    t->addTextbox(msoTextOrientationHorizontal, 10, 10, 50, 20)->name = QStringLiteral("メモ");

    auto wb = Workbook::create();
    wb->sheet(1)->cells(1, 1).setText(QStringLiteral("最初"));
    Worksheet* c1 = wb->copySheet(t, 1, QStringLiteral("様式_Tmp"));  // before the first sheet
    ASSERT_TRUE(c1);
    EXPECT_EQ(wb->sheetNames(), (QStringList{QStringLiteral("様式_Tmp"), QStringLiteral("Sheet1")}));
    // Taken from c1 and not from the template, so whatever the first copy lost would be missing
    // here as well.
    Worksheet* c2 = wb->copySheet(c1, 0, QStringLiteral("一覧"));  // after the last
    ASSERT_TRUE(c2);
    // The order is now 様式_Tmp, Sheet1, 一覧. Sheets count from 1, so the copy placed last is number
    // 3.
    EXPECT_EQ(wb->indexOf(c2), 3);
    EXPECT_FALSE(wb->copySheet(c1, 0, QStringLiteral("一覧")));  // taken
    EXPECT_FALSE(wb->copySheet(c1, 0, QStringLiteral("A/B")));   // not allowed
    EXPECT_TRUE(wb->sheetExists(QStringLiteral("一覧")));
    EXPECT_TRUE(wb->renameSheet(c2, QStringLiteral("一覧2")));
    // This has to come before Sheet1 is deleted: the name is refused because that sheet still
    // holds it in another case.
    EXPECT_FALSE(wb->renameSheet(c2, QStringLiteral("sheet1")));  // names ignore case
    EXPECT_TRUE(wb->deleteSheet(wb->sheet(QStringLiteral("Sheet1"))));
    // Activated after the deletion. The reopened workbook has to find the active sheet by its new
    // position, 2.
    wb->activate(c2);
    EXPECT_EQ(wb->activeSheet(), c2);

    const QString path = tmp.file(QStringLiteral("sheets.xlsx"));
    auto back = saveAndReopen(*wb, path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->sheetNames(), (QStringList{QStringLiteral("様式_Tmp"), QStringLiteral("一覧2")}));
    EXPECT_EQ(back->activeSheet()->name(), QStringLiteral("一覧2"));
    Worksheet* b2 = back->sheet(2);
    EXPECT_EQ(b2->text(2, 2), QStringLiteral("雛形"));
    EXPECT_TRUE(b2->style(2, 2).font.bold);
    EXPECT_EQ(b2->style(2, 2).fill.color.toVb(), 0x00FFFF);
    EXPECT_EQ(b2->mergeArea(4, 5), (CellRect{3, 2, 4, 5}));
    // The copy prints as wide as the template: the same points, counted in the
    // larger characters of the target's 11 pt default font.
    ASSERT_NE(tpl->maxDigitWidthPx(), back->maxDigitWidthPx());
    // Compared exactly and after reopening, so the width has to come through the conversion
    // between the two fonts and through the file.
    EXPECT_DOUBLE_EQ(b2->columnWidthPoints(3), t->columnWidthPoints(3));
    // The template's 15 characters of the small font make fewer than 14 of the larger one. A copy
    // that carried the number over unchanged would still say 15 and print too wide.
    EXPECT_LT(b2->columnWidth(3), 14);
    // Column 4 was given no width of its own, so this checks that the template's default width is
    // carried over in points too.
    EXPECT_DOUBLE_EQ(b2->columnWidthPoints(4), t->columnWidthPoints(4));
    EXPECT_EQ(b2->pageSetup().printArea, QStringLiteral("$A$1:$E$10"));
    ASSERT_EQ(b2->shapeCount(), 1);
    // Shapes count from 1 as well, and looking one up by name gives the same object as looking it
    // up by number.
    EXPECT_EQ(b2->shape(QStringLiteral("メモ")), b2->shape(1));

    const QJsonObject d = test::openpyxlDump(path);
    ASSERT_FALSE(d.contains(QStringLiteral("error"))) << d.value(QStringLiteral("error")).toString().toStdString();
    EXPECT_EQ(d.value(QStringLiteral("sheets")).toArray().size(), 2);
    EXPECT_TRUE(sheetOf(d, QStringLiteral("一覧2")).value(QStringLiteral("printArea")).toString().contains(QStringLiteral("$A$1:$E$10")));
    // Element 2 of the font is bold, here on the cell that was copied twice.
    EXPECT_TRUE(cellOf(d, QStringLiteral("一覧2"), QStringLiteral("B2")).value(QStringLiteral("font")).toArray().at(2).toBool());
}

// Shapes by name, through the sheet's name index: case does not matter, the
// first of two equal names is found, and deleting, grouping, renaming and
// deleting rows never leave a name pointing at a shape that went.
TEST(XlsxEngine, ShapesAreFoundByNameAfterEveryChangeToTheSheet)
{
    auto wb = Workbook::create();
    Worksheet* ws = wb->sheet(1);
    // The sheet owns the shapes, and these pointers only serve for comparison. Box_n is at index n
    // - 1, and an entry must not be used once its shape is deleted.
    std::vector<Shape*> boxes;
    for (int i = 1; i <= 2000; ++i) {
        // Each box is placed at the top of the row with its own number. That ties Box_100 to
        // Box_109 to the rows deleted at the end.
        Shape* b = ws->addTextbox(msoTextOrientationHorizontal, 10, ws->rowTop(i), 40, 10);
        // The name is a plain field that is written after the shape has joined the sheet. The
        // lookup therefore has to cope with names that change without a call to the sheet.
        b->name = QStringLiteral("Box_%1").arg(i);
        boxes.push_back(b);
    }
    for (int i : {1, 777, 2000}) EXPECT_EQ(ws->shape(QStringLiteral("box_%1").arg(i)), boxes[size_t(i - 1)]);
    EXPECT_EQ(ws->shape(QStringLiteral("Box_2001")), nullptr);

    // A later shape of a name already there: the first keeps the name.
    Shape* twin = ws->addTextbox(msoTextOrientationHorizontal, 0, 0, 5, 5);
    twin->name = QStringLiteral("BOX_5");
    EXPECT_EQ(ws->shape(QStringLiteral("Box_5")), boxes[4]);
    // Taking the first holder away has to bring the later one forward. An index that had dropped
    // the second shape of a name would now find nothing.
    ASSERT_TRUE(ws->deleteShape(boxes[4]));
    EXPECT_EQ(ws->shape(QStringLiteral("Box_5")), twin);

    // Renamed after being found: found under the new name only.
    ws->shape(QStringLiteral("Box_6"))->name = QStringLiteral("見出し");
    // Box_6 was looked up just before the renaming, so an entry for the old name may exist. The
    // lookup must not answer from it.
    EXPECT_EQ(ws->shape(QStringLiteral("Box_6")), nullptr);
    EXPECT_EQ(ws->shape(QStringLiteral("見出し")), boxes[5]);

    // Grouped members are still found, and so is the group.
    Shape* g = ws->group(QStringList{QStringLiteral("Box_10"), QStringLiteral("Box_11")});
    // The two boxes now belong to the group and are no longer at the sheet's top level, yet a
    // search by name has to go down into the group.
    ASSERT_TRUE(g);
    EXPECT_EQ(ws->shape(QStringLiteral("Box_11")), boxes[10]);
    EXPECT_EQ(ws->shape(g->name), g);

    // Shapes anchored in deleted rows leave the sheet and the index.
    const int before = ws->shapeCount();
    // Both numbers are rows, first and last, so ten rows go. Box_99 just above them stays, and
    // Box_2000 moves up but remains the same object.
    ws->deleteRows(100, 109);
    EXPECT_LT(ws->shapeCount(), before);
    EXPECT_EQ(ws->shape(QStringLiteral("Box_100")), nullptr);
    EXPECT_EQ(ws->shape(QStringLiteral("Box_99")), boxes[98]);
    EXPECT_EQ(ws->shape(QStringLiteral("Box_2000")), boxes[1999]);
}

// One block of five rows is copied, shifted, shifted back and deleted. After each step the text,
// merges, breaks and shape anchors have to agree on where the block is now.
TEST(XlsxEngine, RowAndColumnOperationsCarryMergesShapesAndBreaks)
{
    test::TempFolder tmp;
    auto wb = Workbook::create();
    Worksheet* ws = wb->sheet(1);
    // A page block of rows 1-5: header merged, a bordered row, a text box, a break above row 6.
    ws->cells(1, 1).setText(QStringLiteral("頁見出し"));
    ws->range(1, 1, 1, 4).merge();
    ws->setRowHeight(1, 24);
    ws->range(3, 1, 3, 4).setBorder(xlEdgeBottom, xlContinuous, xlMedium);
    // Two points to the right and one point down from the corner of B2, so that the box is clearly
    // anchored in row 2 and not on the border to row 1.
    Shape* box = ws->addTextbox(msoTextOrientationHorizontal, ws->columnLeft(2) + 2, ws->rowTop(2) + 1, 40, 12);
    box->name = QStringLiteral("枠");
    ws->setRowPageBreak(4, true);

    // Rows 1-5 go to row 6, so everything in them moves by 5: the merged header to row 6, the
    // border from row 3 to 8, the break from 4 to 9, the box from row 2 to 7.
    ws->copyRows(1, 5, 6);  // second block
    EXPECT_EQ(ws->text(6, 1), QStringLiteral("頁見出し"));
    EXPECT_EQ(ws->mergeArea(6, 3), (CellRect{6, 1, 6, 4}));
    EXPECT_DOUBLE_EQ(ws->rowHeight(6), 24);
    EXPECT_EQ(ws->cells(8, 2).borderWeight(xlEdgeBottom), xlMedium);
    EXPECT_TRUE(ws->rowBreaks().count(9));
    ASSERT_EQ(ws->shapeCount(), 2);
    EXPECT_EQ(ws->shape(2)->anchorRow, 7);
    // The copied box gets a name of its own. With the same name, a lookup would find just the
    // first of the two.
    EXPECT_NE(ws->shape(2)->name, ws->shape(1)->name);

    // The second argument is a count: two rows go in before row 3. The second block moves from row
    // 6 to 8, the breaks from 4 and 9 to 6 and 11, and its box from row 7 to 9, while the first
    // box in row 2 stays.
    ws->insertRows(3, 2);  // shifts block 2 and the break
    EXPECT_EQ(ws->text(8, 1), QStringLiteral("頁見出し"));
    EXPECT_EQ(ws->mergeArea(8, 1), (CellRect{8, 1, 8, 4}));
    EXPECT_TRUE(ws->rowBreaks().count(6) && ws->rowBreaks().count(11));
    EXPECT_EQ(ws->shape(2)->anchorRow, 9);
    // Here the second argument is the last row, not a count. Rows 3 and 4 go, which undoes the
    // insertion and brings the block back to row 6 and its box to row 7.
    ws->deleteRows(3, 4);
    EXPECT_EQ(ws->text(6, 1), QStringLiteral("頁見出し"));
    EXPECT_EQ(ws->shape(2)->anchorRow, 7);
    ws->deleteRows(6, 10);  // the whole second block, its shape with it
    EXPECT_EQ(ws->shapeCount(), 1);
    // The header of the first block is the one merged area left, so the merge of the deleted rows
    // went with them.
    EXPECT_EQ(ws->merges().size(), 1u);
    EXPECT_FALSE(ws->rowBreaks().count(9));

    // Merged areas that overlap deleted rows or columns keep their remaining part.
    {
        // A workbook of its own keeps these deletions away from ws, whose rows are used again
        // further down.
        auto w = Workbook::create();
        Worksheet* m = w->sheet(1);
        // rows and cols are what is left of area after deleting d1 to d2 as rows or as columns. In
        // the first case rows 5-8 lose 5 and 6. The remaining 7 and 8 move up by the four deleted
        // rows and become 3 and 4.
        const struct {
            CellRect area;
            int d1, d2;
            CellRect rows, cols;
        } cases[] = {
            {{5, 5, 8, 8}, 3, 6, {3, 5, 4, 8}, {5, 3, 8, 4}},  // starts inside the deleted span
            {{3, 3, 8, 8}, 5, 6, {3, 3, 6, 8}, {3, 3, 8, 6}},  // the span lies inside
            {{3, 3, 5, 5}, 5, 6, {3, 3, 4, 5}, {3, 3, 5, 4}},  // ends inside
        };
        for (const auto& c : cases) {
            m->merge(c.area);
            m->deleteRows(c.d1, c.d2);
            ASSERT_EQ(m->merges().size(), 1u);
            EXPECT_EQ(m->merges()[0], c.rows);
            // Clears the whole sheet, so that the same area can be merged again for the column
            // half and no earlier merge is counted.
            m->unmerge({1, 1, kMaxRows, kMaxCols});
            m->merge(c.area);
            m->deleteColumns(c.d1, c.d2);
            ASSERT_EQ(m->merges().size(), 1u);
            EXPECT_EQ(m->merges()[0], c.cols);
            m->unmerge({1, 1, kMaxRows, kMaxCols});
        }
    }
    // Columns "A:B" copied to C: widths and contents follow.
    ws->setColumnWidth(1, 12);
    ws->cells(2, 1).setText(QStringLiteral("左"));
    // Columns 1 and 2 go to 6 and 7, so the text in A2 appears in F2 and the width of A on F. Both
    // copies are removed again by deleting columns 6 to 7.
    ws->copyColumns(1, 2, 6);
    EXPECT_EQ(ws->text(2, 6), QStringLiteral("左"));
    EXPECT_NEAR(ws->columnWidth(6), 12, 0.01);
    ws->deleteColumns(6, 7);
    EXPECT_TRUE(ws->text(2, 6).isEmpty());
    // A block copied to another sheet keeps its merges.
    Worksheet* other = wb->addSheet(QStringLiteral("写し"));
    // The block moves 9 rows down and 1 column to the right, so its merged header A1:D1 becomes
    // B10:E10.
    ws->copyRange({1, 1, 3, 4}, *other, 10, 2);
    EXPECT_EQ(other->text(10, 2), QStringLiteral("頁見出し"));
    EXPECT_EQ(other->mergeArea(10, 2), (CellRect{10, 2, 10, 5}));

    const QString path = tmp.file(QStringLiteral("rows.xlsx"));
    auto back = saveAndReopen(*wb, path);
    ASSERT_TRUE(back);
    // Asked from the last cell of the area and on the reopened file, to show that the copied merge
    // was saved in full.
    EXPECT_EQ(back->sheet(2)->mergeArea(10, 5), (CellRect{10, 2, 10, 5}));
    const QJsonObject d = test::openpyxlDump(path);
    ASSERT_FALSE(d.contains(QStringLiteral("error"))) << d.value(QStringLiteral("error")).toString().toStdString();
    EXPECT_EQ(sheetOf(d, QStringLiteral("写し")).value(QStringLiteral("merges")).toArray(), (QJsonArray{QStringLiteral("B10:E10")}));
}

// Shapes of each kind are added with positions in points, changed, saved and looked up again by
// number or name. The first workbook stays open, so its shapes serve as the expected values for
// the reopened ones.
TEST(XlsxEngine, DrawingsRoundTrip)
{
    test::TempFolder tmp;
    auto wb = Workbook::create();
    Worksheet* ws = wb->sheet(1);
    QString err;
    // Width and height of 0 ask for the picture's natural size. A pixel at 96 dpi is 0.75 points,
    // so 80 by 40 pixels become 60 by 30 points.
    Shape* pic = ws->addPicture(makePng(tmp.file(QStringLiteral("p.png")), 80, 40), 20, 30, 0, 0, &err);
    ASSERT_TRUE(pic) << err.toStdString();
    EXPECT_DOUBLE_EQ(pic->width, 60);  // 80 px at 96 dpi
    EXPECT_DOUBLE_EQ(pic->height, 30);
    // The line runs from the lower right to the upper left. A box of position and size alone would
    // lose that direction, so the end points are compared after reopening, and the arrow belongs
    // to the end at (100, 50).
    Shape* line = ws->addLine(200, 100, 100, 50);
    line->endArrow.style = msoArrowheadTriangle;
    line->lineColor = Color::fromRgb(255, 0, 0);
    Shape* poly = ws->addPolyline({{10, 200}, {60, 220}, {110, 190}, {160, 230}}, false);
    Shape* smooth = ws->addPolyline({{10, 300}, {60, 320}, {110, 290}}, true);
    Shape* oval = ws->addShape(msoShapeOval, 300, 100, 20, 20);
    oval->fillVisible = false;
    Shape* h = ws->addTextbox(msoTextOrientationHorizontal, 300, 200, 1, 1);
    // Font and autoSize come before the text. The box starts at 1 by 1 point and has to fit itself
    // when setShapeText is called, which takes the 9 point font into account.
    h->font.size = 9;
    h->autoSize = true;
    ws->setShapeText(h, QStringLiteral("ウグイ"));
    Shape* v = ws->addTextbox(msoTextOrientationVertical, 350, 200, 1, 1);
    v->font.size = 9;
    v->autoSize = true;
    ws->setShapeText(v, QStringLiteral("遊泳魚"));
    // The same kind of short text grows sideways in the horizontal box and downwards in the
    // vertical one.
    EXPECT_GT(h->width, h->height);
    EXPECT_GT(v->height, v->width);
    // The polyline and the oval move from the sheet into the group. Of the seven shapes added,
    // five remain at the top level, and with the group that makes six.
    Shape* g = ws->group({poly->name, oval->name});
    ASSERT_TRUE(g);
    // Grouping by the shapes themselves: members in the order given, no
    // member twice, no member that already belongs to a group.
    EXPECT_EQ(ws->group(std::vector<Shape*>{h, h}), nullptr);
    EXPECT_EQ(ws->group(std::vector<Shape*>{h, oval}), nullptr);
    // A group needs at least two shapes. All three refused calls leave the sheet as it was, which
    // the count of 6 confirms.
    EXPECT_EQ(ws->group(std::vector<Shape*>{h}), nullptr);
    EXPECT_EQ(g->children.front().get(), poly);
    EXPECT_EQ(g->children.back().get(), oval);
    EXPECT_EQ(ws->shapeCount(), 6);
    // Done before the save, so the reopened group has to show the halved size of its members and
    // not the size they were drawn with.
    ws->setShapeWidth(g, g->width / 2);  // members scale with the group

    // Shapes move with the rows above them.
    const double topBefore = ws->shapeTop(h);
    ws->setRowHeight(1, ws->rowHeight(1) + 10);
    // The box is anchored to its cell, so 10 points more in row 1 push it down by 10, although
    // nobody moved the box.
    EXPECT_NEAR(ws->shapeTop(h), topBefore + 10, 1e-9);
    // The height is put back, because the positions compared after reopening are those from before
    // the change.
    ws->setRowHeight(1, ws->rowHeight(1) - 10);
    QPointF b0, e0;
    ws->lineEnds(line, &b0, &e0);
    EXPECT_NEAR(b0.x(), 200, 0.01);
    EXPECT_NEAR(b0.y(), 100, 0.01);

    const QString path = tmp.file(QStringLiteral("draw.xlsx"));
    auto back = saveAndReopen(*wb, path);
    ASSERT_TRUE(back);
    test::KeepOutput(path, QStringLiteral("xlsx_drawings.xlsx"));
    Worksheet* w2 = back->sheet(1);
    ASSERT_EQ(w2->shapeCount(), 6);
    Shape* p2 = w2->shape(1);
    EXPECT_EQ(p2->kind, Shape::Kind::Picture);
    // picture counts just the pictures among the shapes, from 1, and gives null past the last one.
    EXPECT_EQ(w2->picture(1), p2);
    EXPECT_EQ(w2->pictureCount(), 1);
    EXPECT_EQ(w2->picture(2), nullptr);
    // The image has to come back byte for byte, so it is stored as it was read and not encoded
    // again.
    EXPECT_EQ(p2->imageData, pic->imageData);
    EXPECT_NEAR(w2->shapeLeft(p2), 20, 0.01);
    EXPECT_NEAR(w2->shapeTop(p2), 30, 0.01);
    Shape* l2 = w2->shape(line->name);
    ASSERT_TRUE(l2);
    EXPECT_EQ(l2->kind, Shape::Kind::Line);
    EXPECT_EQ(l2->endArrow.style, msoArrowheadTriangle);
    QPointF b1, e1;
    w2->lineEnds(l2, &b1, &e1);
    // The file keeps positions in whole units of its own, so points are compared with a small
    // tolerance.
    EXPECT_NEAR(b1.x(), 200, 0.01);
    EXPECT_NEAR(e1.y(), 50, 0.01);
    Shape* s2 = w2->shape(smooth->name);
    ASSERT_TRUE(s2);
    EXPECT_TRUE(s2->smooth);
    EXPECT_EQ(s2->points.size(), 3u);
    Shape* v2 = w2->shape(v->name);
    EXPECT_EQ(v2->textOrientation, msoTextOrientationVertical);
    EXPECT_EQ(v2->text, QStringLiteral("遊泳魚"));
    EXPECT_DOUBLE_EQ(v2->font.size, 9);
    // The group was made last and stands after the five single shapes, so it is number 6.
    Shape* g2 = w2->shape(6);
    EXPECT_EQ(g2->kind, Shape::Kind::Group);
    ASSERT_EQ(g2->children.size(), 2u);
    EXPECT_NEAR(g2->width, g->width, 0.01);
    EXPECT_NEAR(g2->children[0]->width, g->children[0]->width, 0.01);
    // The oval is found by name although it is inside the group, in the reopened workbook as well.
    EXPECT_TRUE(w2->shape(oval->name));

    const QJsonObject d = test::openpyxlDump(path);
    ASSERT_FALSE(d.contains(QStringLiteral("error"))) << d.value(QStringLiteral("error")).toString().toStdString();
    EXPECT_EQ(sheetOf(d, QStringLiteral("Sheet1")).value(QStringLiteral("images")).toInt(), 1);
    const QJsonObject dr = d.value(QStringLiteral("drawings")).toObject().value(QStringLiteral("xl/drawings/drawing1.xml")).toObject();
    EXPECT_EQ(dr.value(QStringLiteral("pic")).toInt(), 1);
    // The line is written as a connector, cxnSp, and therefore is not among the sp elements
    // counted below.
    EXPECT_EQ(dr.value(QStringLiteral("cxnSp")).toInt(), 1);
    EXPECT_EQ(dr.value(QStringLiteral("grpSp")).toInt(), 1);
    EXPECT_EQ(dr.value(QStringLiteral("sp")).toInt(), 5);  // 2 polylines, oval, 2 text boxes
    EXPECT_EQ(dr.value(QStringLiteral("eaVert")).toInt(), 1);
    EXPECT_EQ(d.value(QStringLiteral("media")).toArray().size(), 1);
}

// Each expected height follows from text measured with the bundled fonts. The exact values depend
// on those fonts, so the test stops at once when they are missing.
TEST(XlsxEngine, AutoFitRowHeightsByMeasuredText)
{
    ASSERT_TRUE(TextMeasure::fontsAvailable()) << "bundled gothic fonts are missing";
    // Builds a new workbook for each text, so one fitted height cannot influence the next. The
    // result is the height of row 3 with a wrapped text in a column 10 characters wide.
    auto fitted = [](const QString& text) {
        auto wb = Workbook::create();
        Worksheet* ws = wb->sheet(1);
        ws->setColumnWidth(2, 10);
        ws->cells(3, 2).setText(text);
        ws->cells(3, 2).setWrapText(true);
        ws->autoFitRows(3, 3);
        return ws->rowHeight(3);
    };
    const QString one = QStringLiteral("ニホンウナギ");
    const QString two = QStringLiteral("ニホンウナギ（降河回遊魚）の稚魚");
    // Each text starts with the shorter one and adds to it, so at the same width it can only need
    // as many lines or more. The checks below expect strictly more height each time.
    const QString three = two + QStringLiteral("と成魚を確認した地点");
    const double h1 = fitted(one), h2 = fitted(two), h3 = fitted(three);
    EXPECT_DOUBLE_EQ(h1, 13.5);
    EXPECT_GT(h2, h1);
    EXPECT_GT(h3, h2);
    for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(fitted(three), h3);  // same every run
    // The line count follows the measured width: a wider column needs fewer lines.
    auto wb = Workbook::create();
    Worksheet* ws = wb->sheet(1);
    ws->setColumnWidth(2, 60);
    ws->cells(3, 2).setText(three);
    ws->cells(3, 2).setWrapText(true);
    ws->autoFitRows(3, 3);
    EXPECT_LT(ws->rowHeight(3), h3);
    // Merged cells are ignored; unwrapped text keeps one line.
    ws->cells(5, 2).setText(three);
    ws->cells(5, 2).setWrapText(true);
    ws->range(5, 2, 5, 3).merge();
    ws->cells(6, 2).setText(three);
    ws->autoFitRows(5, 6);
    // The text in row 5 would need several lines, but its cell is merged and does not count. Row 6
    // holds the same text without wrapping. Both get the height of a single line, 13.5.
    EXPECT_DOUBLE_EQ(ws->rowHeight(5), 13.5);
    EXPECT_DOUBLE_EQ(ws->rowHeight(6), 13.5);
    // A row of small type fits its font; a large one grows.
    ws->range(10, 1, 10, 4).setFontSize(9);
    ws->cells(10, 2).setText(one);
    ws->cells(11, 2).setText(one);
    ws->cells(11, 2).setFontSize(16);
    ws->autoFitRows(10, 11);
    // Columns 1 to 4 of row 10 have 9 point type, and the row shrinks below the 13.5 points of the
    // default font. Row 11 is ruled by its one cell of 16 points.
    EXPECT_DOUBLE_EQ(ws->rowHeight(10), 11.25);
    EXPECT_DOUBLE_EQ(ws->rowHeight(11), TextMeasure::lineHeight(16));
    // Column auto-fit makes room for the widest text.
    ws->cells(8, 4).setText(one);
    ws->autoFitColumns(4, 4);
    // At least the measured width and not exactly it, since a column may need some room beside the
    // text. 11 is the size of the default font.
    EXPECT_GE(ws->columnWidthPoints(4), TextMeasure::lineWidth(one, wb->defaultFont().name, 11));
}

// Comparisons carry most of this test, because the widths of a proportional font depend on its
// tables. Exact numbers are used where full-width characters fix them.
TEST(XlsxEngine, TextMeasurementForCharts)
{
    const QString f = QStringLiteral("IPAPゴシック");
    const double w1 = TextMeasure::lineWidth(QStringLiteral("アユ"), f, 9);
    const double w2 = TextMeasure::lineWidth(QStringLiteral("アユカケ"), f, 9);
    EXPECT_GT(w1, 0);
    EXPECT_GT(w2, w1);
    EXPECT_GT(TextMeasure::lineWidth(QStringLiteral("アユ"), f, 12), w1);
    // Two Latin letters against two kana of the same count and size: the measurement goes by the
    // real glyphs and not by the number of characters.
    EXPECT_LT(TextMeasure::lineWidth(QStringLiteral("ab"), f, 9), TextMeasure::lineWidth(QStringLiteral("あい"), f, 9));
    // Fixed-pitch: every full-width character one em (9 pt = 12 px).
    EXPECT_DOUBLE_EQ(TextMeasure::lineWidth(QStringLiteral("あいう"), QStringLiteral("IPAゴシック"), 9), 27.0);
    const QSizeF h = TextMeasure::textSize(QStringLiteral("ウグイ"), f, 9, false, TextMeasure::Horizontal);
    const QSizeF v = TextMeasure::textSize(QStringLiteral("ウグイ"), f, 9, false, TextMeasure::Stacked);
    // Stacked, the three characters take 9 points each, so the height is 27. The width is then
    // that of one line of text, which equals the height of the horizontal layout.
    EXPECT_DOUBLE_EQ(v.height(), 27.0);
    EXPECT_DOUBLE_EQ(v.width(), h.height());
    // A line feed starts a new line, and the height is a whole number of lines with nothing added
    // between them.
    EXPECT_DOUBLE_EQ(TextMeasure::textSize(QStringLiteral("a\nb"), f, 9).height(), 2 * TextMeasure::lineHeight(9));
}

// Two promises are checked here: a file that cannot be read gives a null workbook with a reason,
// and a save that fails leaves the file already there unchanged.
TEST(XlsxEngine, DamagedFilesAndFailedSavesLoseNothing)
{
    test::TempFolder tmp;
    const QString junk = tmp.file(QStringLiteral("junk.xlsx"));
    QFile f(junk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("this is not a zip");
    f.close();
    QString err;
    EXPECT_FALSE(Workbook::open(junk, &err));
    EXPECT_FALSE(err.isEmpty());
    EXPECT_FALSE(Workbook::open(tmp.file(QStringLiteral("missing.xlsx")), &err));
    // A zip whose parts are damaged: a clear error, no crash.
    const std::pair<const char*, const char*> damaged[] = {
        {"xl/workbook.xml", "<workbook><sheets><sheet name=\"A\" r:id=\"rId1\"/>"},
        {"xl/worksheets/sheet1.xml", "not xml at all <<<"},
    };
    // A valid package is unpacked, one member is replaced, and the rest is packed again. The zip
    // itself is intact, so the refusal has to come from reading the part.
    for (const auto& [part, text] : damaged) {
        auto good = Workbook::create();
        const QString ok = tmp.file(QStringLiteral("ok.xlsx"));
        ASSERT_TRUE(good->saveAs(ok, &err));
        QMap<QString, QByteArray> members;
        ASSERT_TRUE(readZip(ok, &members, &err));
        // The name is already in the map, so this replaces the member and leaves the number of
        // members as it was.
        members[QString::fromLatin1(part)] = QByteArray(text);
        std::vector<std::pair<QString, QByteArray>> parts;
        for (auto it = members.cbegin(); it != members.cend(); ++it) parts.emplace_back(it.key(), it.value());
        const QString bad = tmp.file(QStringLiteral("bad.xlsx"));
        ASSERT_TRUE(writeZip(bad, parts, &err));
        // Emptied so that a message found after the next call must come from it and not from an
        // earlier failure.
        err.clear();
        EXPECT_FALSE(Workbook::open(bad, &err)) << part;
        EXPECT_FALSE(err.isEmpty()) << part;
    }
    // A save into a missing folder fails and reports it.
    auto wb = Workbook::create();
    EXPECT_FALSE(wb->saveAs(tmp.file(QStringLiteral("no/such/dir/a.xlsx")), &err));
    // A good file stays intact when a later save of it cannot be written.
    const QString good = tmp.file(QStringLiteral("good.xlsx"));
    wb->sheet(1)->cells(1, 1).setText(QStringLiteral("残る"));
    ASSERT_TRUE(wb->saveAs(good, &err));
    // Write permission is taken from the folder and not from the file. A save first writes a new
    // file in the folder, which fails there before the good file is touched.
    QFile::setPermissions(tmp.path(), QFile::ReadOwner | QFile::ExeOwner);
    wb->sheet(1)->cells(1, 1).setText(QStringLiteral("消える"));
    const bool saved = wb->saveAs(good, &err);
    // Given back before any assertion can leave the test, since the temporary folder could not be
    // cleaned up without it.
    QFile::setPermissions(tmp.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (!saved) {  // (root may write anyway)
        auto back = Workbook::open(good, &err);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->sheet(1)->text(1, 1), QStringLiteral("残る"));
    }
}

namespace {

// A package's members, written back as a zip with some of them replaced.
QString rewritePackage(const QString& from, const QString& to, const QMap<QString, QByteArray>& replaced)
{
    // An empty return value means success, and any other text is the reason. The caller can
    // therefore compare with an empty string and gets the message when that fails.
    QString err;
    QMap<QString, QByteArray> members;
    if (!readZip(from, &members, &err)) return err;
    // A name the package does not have yet would be added as a new member.
    for (auto it = replaced.cbegin(); it != replaced.cend(); ++it) members[it.key()] = it.value();
    std::vector<std::pair<QString, QByteArray>> parts;
    for (auto it = members.cbegin(); it != members.cend(); ++it) parts.emplace_back(it.key(), it.value());
    return writeZip(to, parts, &err) ? QString() : err;
}

// The members a workbook writes, but for the document properties (they carry the time of writing).
QMap<QString, QByteArray> writtenParts(Workbook& wb, const QString& path)
{
    QString err;
    QMap<QString, QByteArray> members;
    // Saving reads every sheet a workbook opened on demand has not read so far, so after this call
    // nothing in it is left unread.
    EXPECT_TRUE(wb.saveAs(path, &err)) << err.toStdString();
    EXPECT_TRUE(readZip(path, &members, &err)) << err.toStdString();
    members.remove(QStringLiteral("docProps/core.xml"));
    return members;
}

}  // namespace

// One saved workbook is opened whole and on demand, and both are written again so that their
// packages can be compared part by part. Then the second of its three sheets is damaged, with a
// good sheet before and after it.
TEST(XlsxEngine, SheetsReadOnDemandReadAsAWholeReadAndABrokenSheetFailsAlone)
{
    test::TempFolder tmp;
    auto wb = Workbook::create();
    wb->setDefaultFont(QStringLiteral("IPAゴシック"), 10);
    Worksheet* first = wb->sheet(1);
    ASSERT_TRUE(wb->renameSheet(first, QStringLiteral("一覧")));
    first->cells(1, 1).setText(QStringLiteral("調査地区"));
    first->cells(1, 2).setNumber(12.5);
    first->cells(2, 1).setText(QStringLiteral("調査地区"));  // a shared string used twice
    first->cells(2, 2).setText(QStringLiteral("未対処です"));
    first->cells(2, 2).setCharactersColor(1, 3, 0x0000FF);
    first->range(3, 1, 4, 3).merge();
    first->range(3, 1, 4, 3).setBorderAround(xlContinuous, xlMedium);
    first->cells(3, 1).setBold(true);
    first->setColumnWidth(2, 17.5);
    first->setRowHeight(5, 33);
    first->pageSetup().orientation = xlLandscape;
    first->pageSetup().printArea = QStringLiteral("$A$1:$F$40");
    first->pageSetup().printTitleRows = QStringLiteral("$1:$2");
    first->setRowPageBreak(21, true);
    first->addLine(10, 10, 120, 60);
    Worksheet* second = wb->addSheet(QStringLiteral("壊れる"));
    second->cells(1, 1).setText(QStringLiteral("読めない"));
    Worksheet* third = wb->addSheet(QStringLiteral("三"));
    third->cells(4, 2).setText(QStringLiteral("残る"));
    third->pageSetup().printArea = QStringLiteral("$A$1:$C$9");
    // The last sheet is made active, because equal active indexes would prove little if both
    // stayed at the first sheet.
    wb->activate(third);
    const QString good = tmp.file(QStringLiteral("good.xlsx"));
    QString err;
    ASSERT_TRUE(wb->saveAs(good, &err)) << err.toStdString();

    // Read on demand, every sheet is what the whole read makes of it: both written again alike.
    auto whole = Workbook::open(good, &err);
    auto lazy = Workbook::openOnDemand(good, &err);
    ASSERT_TRUE(whole && lazy) << err.toStdString();
    EXPECT_EQ(lazy->sheetNames(), whole->sheetNames());
    EXPECT_EQ(lazy->activeIndex(), whole->activeIndex());
    ASSERT_TRUE(lazy->sheet(QStringLiteral("三")));
    // Asks for the third sheet first, so it has to be readable without the two before it having
    // been read.
    EXPECT_EQ(lazy->sheet(QStringLiteral("三"))->text(4, 2), QStringLiteral("残る"));
    // Just one sheet has been asked for up to here. The other two are read by the save itself and
    // still have to give the same bytes in every part.
    EXPECT_EQ(writtenParts(*lazy, tmp.file(QStringLiteral("lazy.xlsx"))), writtenParts(*whole, tmp.file(QStringLiteral("whole.xlsx"))));
    // A sheet copied out of a workbook read on demand carries its styles, merges and page setup.
    auto copyOfLazy = Workbook::create();
    auto copyOfWhole = Workbook::create();
    // Opened anew, because saving lazy has already read all of its sheets. Here the copied sheet
    // is read for the first time by the call that asks for it.
    auto lazyAgain = Workbook::openOnDemand(good, &err);
    ASSERT_TRUE(lazyAgain) << err.toStdString();
    ASSERT_TRUE(copyOfLazy->copySheet(lazyAgain->sheet(QStringLiteral("一覧")), 1, QStringLiteral("写し"), &err));
    ASSERT_TRUE(copyOfWhole->copySheet(whole->sheet(QStringLiteral("一覧")), 1, QStringLiteral("写し"), &err));
    EXPECT_EQ(writtenParts(*copyOfLazy, tmp.file(QStringLiteral("c1.xlsx"))), writtenParts(*copyOfWhole, tmp.file(QStringLiteral("c2.xlsx"))));

    // One sheet's XML broken: the whole read refuses the file, the read on
    // demand reports it when the sheet is asked for and keeps the others.
    const QString bad = tmp.file(QStringLiteral("bad.xlsx"));
    // The member sheet2.xml belongs to 壊れる, the second sheet. The empty string stands for a
    // package rewritten without an error.
    ASSERT_EQ(rewritePackage(good, bad, {{QStringLiteral("xl/worksheets/sheet2.xml"), QByteArray("<worksheet><sheetData><row")}}), QString());
    err.clear();
    EXPECT_FALSE(Workbook::open(bad, &err));
    EXPECT_FALSE(err.isEmpty());
    auto broken = Workbook::openOnDemand(bad, &err);
    ASSERT_TRUE(broken) << err.toStdString();
    EXPECT_EQ(broken->sheetCount(), 3);
    EXPECT_TRUE(broken->sheetError(QStringLiteral("壊れる")).isEmpty());  // not asked for yet
    ASSERT_TRUE(broken->sheet(QStringLiteral("三")));
    EXPECT_EQ(broken->sheet(QStringLiteral("三"))->text(4, 2), QStringLiteral("残る"));
    EXPECT_EQ(broken->sheet(QStringLiteral("壊れる")), nullptr);
    // By number as by name, the broken sheet is null, while sheetCount still counts it. Code that
    // walks over the sheets has to check each pointer.
    EXPECT_EQ(broken->sheet(2), nullptr);
    // The reason exists once the sheet has been asked for, and it names the sheet so that a user
    // can tell which one failed.
    const QString why = broken->sheetError(QStringLiteral("壊れる"));
    EXPECT_TRUE(why.contains(QStringLiteral("壊れる"))) << why.toStdString();
    EXPECT_TRUE(broken->sheetError(QStringLiteral("三")).isEmpty());
    ASSERT_TRUE(broken->sheet(1));
    EXPECT_EQ(broken->sheet(1)->text(2, 2), QStringLiteral("未対処です"));
    EXPECT_EQ(broken->sheet(1)->pageSetup().printArea, QStringLiteral("$A$1:$F$40"));
    // Print area and titles are correct on a sheet that was read after the failure, so the failed
    // read left nothing behind that disturbs the next one.
    EXPECT_EQ(broken->sheet(1)->pageSetup().printTitleRows, QStringLiteral("$1:$2"));
    // Writing it would drop the broken sheet's cells: the save fails and leaves the earlier file.
    const QString target = tmp.file(QStringLiteral("target.xlsx"));
    // The target starts as a complete workbook, so a save that wrote even part of its output would
    // show in what is read back afterwards.
    ASSERT_TRUE(QFile::copy(good, target));
    err.clear();
    EXPECT_FALSE(broken->saveAs(target, &err));
    EXPECT_TRUE(err.contains(QStringLiteral("壊れる"))) << err.toStdString();
    auto kept = Workbook::open(target, &err);
    ASSERT_TRUE(kept) << err.toStdString();
    EXPECT_EQ(kept->sheet(2)->text(1, 1), QStringLiteral("読めない"));
    // A sheet deleted before it was read takes its failure with it.
    auto again = Workbook::openOnDemand(bad, &err);
    ASSERT_TRUE(again) << err.toStdString();
    EXPECT_EQ(again->sheet(2), nullptr);
    // sheet(2) gives null for the broken sheet, so the pointer to delete is taken from the list
    // itself. That list counts from 0, and index 1 is the second sheet.
    EXPECT_TRUE(again->deleteSheet(again->sheetsRef()[1].get(), &err)) << err.toStdString();
    // With the unreadable sheet gone nothing would be lost any more, and the same workbook can be
    // saved.
    EXPECT_TRUE(again->saveAs(tmp.file(QStringLiteral("without.xlsx")), &err)) << err.toStdString();
    EXPECT_EQ(again->sheetNames(), (QStringList{QStringLiteral("一覧"), QStringLiteral("三")}));
}

// The XML itself is searched, because both ways of writing a width read back as the same number in
// the engine. The difference lies in what other programs make of it.
TEST(XlsxEngine, ADefaultWidthOfWholeCharactersIsWrittenAsTheBaseWidth)
{
    test::TempFolder tmp;
    QString err;
    auto wb = Workbook::create();
    wb->addSheet(QStringLiteral("狭い"));
    // 1.875 is no whole number of characters and cannot be given as a base width, while the 10 of
    // the third sheet can.
    wb->sheet(2)->setDefaultColumnWidth(1.875);
    wb->addSheet(QStringLiteral("十字"));
    wb->sheet(3)->setDefaultColumnWidth(10);
    const QString path = tmp.file(QStringLiteral("defaults.xlsx"));
    ASSERT_TRUE(wb->saveAs(path, &err)) << err.toStdString();
    QMap<QString, QByteArray> members;
    ASSERT_TRUE(readZip(path, &members, &err)) << err.toStdString();
    // Cuts out the sheetFormatPr element up to its closing slash, so an attribute of the same name
    // elsewhere in the sheet cannot satisfy a check.
    auto formatOf = [&](int sheet) {
        const QByteArray xml = members.value(QStringLiteral("xl/worksheets/sheet%1.xml").arg(sheet));
        const qsizetype at = xml.indexOf("<sheetFormatPr");
        return QString::fromUtf8(xml.mid(at, xml.indexOf("/>", at) - at));
    };
    // A fresh sheet: 8 digits and the padding, as the base width alone, which
    // LibreOffice pads in screen pixels instead of scaling a stated width.
    EXPECT_EQ(wb->sheet(1)->defaultColumnWidth(), 8);
    EXPECT_TRUE(formatOf(1).contains(QStringLiteral("baseColWidth=\"8\""))) << formatOf(1).toStdString();
    // The base width alone is not enough: a defaultColWidth beside it would state a width again,
    // so its absence is checked too.
    EXPECT_FALSE(formatOf(1).contains(QStringLiteral("defaultColWidth"))) << formatOf(1).toStdString();
    EXPECT_TRUE(formatOf(3).contains(QStringLiteral("baseColWidth=\"10\""))) << formatOf(3).toStdString();
    EXPECT_FALSE(formatOf(3).contains(QStringLiteral("defaultColWidth"))) << formatOf(3).toStdString();
    // A width of part characters is stated.
    EXPECT_TRUE(formatOf(2).contains(QStringLiteral("defaultColWidth="))) << formatOf(2).toStdString();
    auto back = Workbook::open(path, &err);
    ASSERT_TRUE(back) << err.toStdString();
    EXPECT_EQ(back->sheet(1)->defaultColumnWidth(), 8);
    EXPECT_NEAR(back->sheet(2)->defaultColumnWidth(), 1.875, 0.02);  // read back through whole pixels
    EXPECT_EQ(back->sheet(3)->defaultColumnWidth(), 10);
    // The file format's pixels: 8 widest digits and 5 pixels of padding.
    EXPECT_DOUBLE_EQ(back->sheet(1)->columnWidthPoints(3), (8 * back->maxDigitWidthPx() + 5) * 0.75);
}

// The workbook comes from a Python script using openpyxl, so the engine meets a layout of parts
// and styles it did not write. It is then saved by the engine and checked once more by both
// readers.
TEST(XlsxEngine, ReadsAWorkbookOfAnotherWriter)
{
    test::TempFolder tmp;
    const QString path = tmp.file(QStringLiteral("foreign.xlsx"));
    // The script is given by its path and receives the target file as its argument. It runs
    // through the same helper as the readers, and its error text tells why no file appeared.
    const test::ReaderRun written =
        test::runReaderScript(QStringLiteral(FENDLE_SOURCE_DIR "/tests/platform/xlsx/openpyxl_write.py"), {path});
    ASSERT_TRUE(written.ok) << written.error.toStdString();
    QString err;
    auto wb = Workbook::open(path, &err);
    ASSERT_TRUE(wb) << err.toStdString();
    EXPECT_EQ(wb->sheetNames(), (QStringList{QStringLiteral("外部"), QStringLiteral("二枚目")}));
    Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(1, 1), QStringLiteral("見出し"));
    const CellStyle& a1 = ws->style(1, 1);
    EXPECT_EQ(a1.font.name, QStringLiteral("IPAゴシック"));
    EXPECT_TRUE(a1.font.bold);
    EXPECT_EQ(a1.font.color.toVb(), 0x0000FF);
    EXPECT_EQ(a1.fill.color.toVb(), 0x00FFFF);
    EXPECT_EQ(vbHAlignOf(a1.align.horizontal), xlCenter);
    EXPECT_EQ(vbVAlignOf(a1.align.vertical), xlTop);
    EXPECT_TRUE(a1.align.wrap);
    EXPECT_DOUBLE_EQ(ws->cells(2, 2).number(), 3.25);
    EXPECT_EQ(ws->style(2, 2).numFmt, QStringLiteral("0.00"));
    EXPECT_EQ(ws->cells(3, 3).borderLineStyle(xlEdgeLeft), xlContinuous);
    EXPECT_EQ(ws->cells(3, 3).borderLineStyle(xlEdgeBottom), xlDouble);
    // The area A5:C6 is asked for from its last cell, and after the second save from its first.
    EXPECT_EQ(ws->mergeArea(6, 3), (CellRect{5, 1, 6, 3}));
    EXPECT_DOUBLE_EQ(ws->rowHeight(2), 30);
    EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$C$10"));
    EXPECT_EQ(ws->pageSetup().printTitleRows, QStringLiteral("$1:$2"));
    EXPECT_EQ(ws->pageSetup().orientation, xlLandscape);
    EXPECT_EQ(ws->pageSetup().paperSize, xlPaperA3);
    // Row 11 is the first row of the new page in the engine's numbering, so the file holds the
    // break as row 10.
    EXPECT_TRUE(ws->rowBreaks().count(11));
    // A text cell of the second sheet has to stay a text and must not be turned into a number on
    // reading.
    EXPECT_TRUE(wb->sheet(2)->isText(1, 1));
    // Written back by the engine, the other writer's workbook keeps its content.
    const QString again = tmp.file(QStringLiteral("again.xlsx"));
    auto back = saveAndReopen(*wb, again);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->sheet(1)->style(1, 1).fill.color.toVb(), 0x00FFFF);
    EXPECT_EQ(back->sheet(1)->mergeArea(5, 1), (CellRect{5, 1, 6, 3}));
    const QJsonObject d = test::openpyxlDump(again);
    ASSERT_FALSE(d.contains(QStringLiteral("error"))) << d.value(QStringLiteral("error")).toString().toStdString();
    EXPECT_EQ(cellOf(d, QStringLiteral("外部"), QStringLiteral("A1")).value(QStringLiteral("v")).toString(), QStringLiteral("見出し"));
}

// A hidden row goes into the file as the spreadsheet programs write one:
// hidden, with a height above 0 (its own, or the sheet's default for a row
// given 0 points), so that a reader that refuses a row of height 0 takes
// the file. The engine reads a hidden row as 0 points (its own height
// apart) and gives it its own height back when it is shown again; the independent reader sees the rows
// hidden, with their heights.
TEST(XlsxEngine, HiddenRowsAreWrittenHiddenWithAHeight)
{
    test::TempFolder tmp;
    QString err;
    auto wb = Workbook::create();
    Worksheet* ws = wb->sheet(1);
    for (int r = 1; r <= 8; ++r) ws->cells(r, 1).setText(QStringLiteral("行%1").arg(r));
    // Without a call to hide it, the row takes no space and is written as hidden. Its own height
    // is 0, unlike that of rows 5 and 7.
    ws->setRowHeight(3, 0);  // a row given no height
    ws->setRowHeight(5, 20);
    // rowHeight gives 0 from here on, while ownRowHeight still gives the 20 set just before.
    ws->setRowHidden(5, true);  // a row hidden that keeps its height
    ws->setRowHidden(7, true);  // a hidden row of the default height
    ws->setRowHeight(2, 18);
    EXPECT_DOUBLE_EQ(ws->rowHeight(3), 0);
    EXPECT_DOUBLE_EQ(ws->rowHeight(5), 0);
    // Rows 2 to 5 lie between the two tops: 18 for row 2, 0 for rows 3 and 5, and the default
    // height for row 4.
    EXPECT_DOUBLE_EQ(ws->rowTop(6) - ws->rowTop(2), 18 + ws->defaultRowHeight());
    // The rows' own heights, hidden or not: what a copy puts back.
    const struct {
        int row;
        double own;
    } own[] = {{2, 18}, {3, 0}, {5, 20}, {7, ws->defaultRowHeight()}, {8, ws->defaultRowHeight()}};
    // Rows 7 and 8 give the same answer although one is hidden and the other not, because a row's
    // own height does not depend on its being shown.
    for (const auto& o : own) EXPECT_DOUBLE_EQ(ws->ownRowHeight(o.row), o.own) << o.row;
    const QString path = tmp.file(QStringLiteral("hidden.xlsx"));
    ASSERT_TRUE(wb->saveAs(path, &err)) << err.toStdString();

    QMap<QString, QByteArray> members;
    ASSERT_TRUE(readZip(path, &members, &err)) << err.toStdString();
    const QString xml = QString::fromUtf8(members.value(QStringLiteral("xl/worksheets/sheet1.xml")));
    // The search text includes the closing quote, so row 1 would not match row 10. The result is
    // the opening tag alone. A row that was not written gives an empty string, which fails the
    // checks that look for an attribute.
    auto rowElement = [&](int r) {
        const qsizetype at = xml.indexOf(QStringLiteral("<row r=\"%1\"").arg(r));
        return at < 0 ? QString() : xml.mid(at, xml.indexOf(u'>', at) - at);
    };
    const QString defaultHeight = QString::number(ws->defaultRowHeight());
    // A height of 0 must not go into the file, so row 3 gets the sheet's default height next to
    // its hidden mark.
    EXPECT_TRUE(rowElement(3).contains(QStringLiteral("ht=\"%1\"").arg(defaultHeight))) << rowElement(3).toStdString();
    EXPECT_TRUE(rowElement(3).contains(QStringLiteral("hidden=\"1\""))) << rowElement(3).toStdString();
    EXPECT_TRUE(rowElement(5).contains(QStringLiteral("ht=\"20\""))) << rowElement(5).toStdString();
    EXPECT_TRUE(rowElement(5).contains(QStringLiteral("hidden=\"1\""))) << rowElement(5).toStdString();
    EXPECT_TRUE(rowElement(7).contains(QStringLiteral("hidden=\"1\""))) << rowElement(7).toStdString();
    // Row 7 may be written without a height, as it uses the default. It just must not say 0.
    EXPECT_FALSE(rowElement(7).contains(QStringLiteral("ht=\"0\""))) << rowElement(7).toStdString();
    EXPECT_FALSE(rowElement(2).contains(QStringLiteral("hidden"))) << rowElement(2).toStdString();
    EXPECT_FALSE(xml.contains(QStringLiteral("ht=\"0\"")));

    auto back = Workbook::open(path, &err);
    ASSERT_TRUE(back) << err.toStdString();
    Worksheet* b = back->sheet(1);
    for (int r : {3, 5, 7}) {
        EXPECT_TRUE(b->rowHidden(r)) << r;
        EXPECT_DOUBLE_EQ(b->rowHeight(r), 0) << r;
    }
    EXPECT_FALSE(b->rowHidden(4));
    EXPECT_DOUBLE_EQ(b->rowHeight(2), 18);
    // The same sum as before saving. Row 3 now has a height in the file, but being hidden it still
    // counts as 0.
    EXPECT_DOUBLE_EQ(b->rowTop(6) - b->rowTop(2), 18 + b->defaultRowHeight());
    EXPECT_DOUBLE_EQ(b->ownRowHeight(5), 20) << "a hidden row keeps its own height in the file";
    // Showing the row is enough to bring back its 20 points, so nobody has to remember the height
    // outside the sheet.
    b->setRowHidden(5, false);
    EXPECT_DOUBLE_EQ(b->rowHeight(5), 20);

    // The independent reader: no complaint, the three rows hidden, each with a height above 0.
    const QJsonObject d = test::openpyxlDump(path);
    ASSERT_FALSE(d.contains(QStringLiteral("error"))) << d.value(QStringLiteral("error")).toString().toStdString();
    EXPECT_EQ(sheetOf(d, QStringLiteral("Sheet1")).value(QStringLiteral("hiddenRows")).toArray(), (QJsonArray{3, 5, 7}));
    // The script is passed as text, which the last argument says. It prints row, hidden and height
    // joined by colons, and the rows joined by commas, such as 5:True:20.0.
    const test::ReaderRun heights = test::runReaderScript(QStringLiteral(R"(
import sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).active
print(",".join("%d:%s:%s" % (r, ws.row_dimensions[r].hidden, ws.row_dimensions[r].height) for r in (3, 5)))
)"),
                                                          {path}, true);
    ASSERT_TRUE(heights.ok) << heights.error.toStdString();
    const QStringList seen = QString::fromUtf8(heights.output).trimmed().split(u',');
    ASSERT_EQ(seen.size(), 2) << heights.output.toStdString();
    // Sections 0 and 1 are the row and its hidden mark. The height in section 2 is compared as a
    // number, since Python and Qt may write the same value differently.
    EXPECT_EQ(seen[0].section(u':', 0, 1), QStringLiteral("3:True"));
    EXPECT_DOUBLE_EQ(seen[0].section(u':', 2).toDouble(), ws->defaultRowHeight());
    EXPECT_EQ(seen[1], QStringLiteral("5:True:20.0"));

    // LibreOffice prints the rows shown and leaves the hidden ones out, on one page.
    ASSERT_FALSE(print::FindPdfConverter().isEmpty()) << "LibreOffice is not installed (scripts/test installs it)";
    QString pdf;
    ASSERT_TRUE(print::ConvertWorkbookToPdf(path, tmp.path(), &pdf, &err)) << err.toStdString();
    test::KeepOutput(pdf, QStringLiteral("xlsx_hidden_rows.pdf"));
    const std::vector<std::vector<test::PrintedWord>> pages = test::PdfWordsByPage(pdf, &err);
    // The row texts fill far less than a page, so a second page would mean that the hidden rows
    // were given space. The converter's message is shown if no page came back.
    ASSERT_EQ(pages.size(), 1u) << err.toStdString();
    QStringList printed;
    // The cell texts have no spaces, so each is one printed word, and the list shows the printed
    // rows in their order: 3, 5 and 7 have to be missing.
    for (const test::PrintedWord& w : pages[0]) printed << w.text;
    EXPECT_EQ(printed, (QStringList{QStringLiteral("行1"), QStringLiteral("行2"), QStringLiteral("行4"), QStringLiteral("行6"),
                                    QStringLiteral("行8")}));
}
