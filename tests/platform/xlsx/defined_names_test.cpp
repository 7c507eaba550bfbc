// Defined names follow inserted and deleted rows and columns: the print area,
// the print titles and the workbook's names over a sheet move, grow, shrink
// and are dropped as the spreadsheet program keeps them; the file written
// afterwards holds the moved names for our engine and the independent reader.

#include "platform/xlsx/NameShift.h"
#include "platform/xlsx/OpenpyxlDump.h"
#include "platform/xlsx/Workbook.h"
#include "support/TestEnv.h"
#include "support/TestText.h"

#include <QJsonObject>
#include <gtest/gtest.h>

using namespace fendle;
using namespace fendle::xlsx;

namespace {


const DefinedName* findName(const Workbook& wb, const QString& name)
{
    for (const DefinedName& dn : wb.definedNames())
        if (dn.name == name) return &dn;
    return nullptr;
}

}  // namespace

TEST(DefinedNames, SpanAfterInsertAndDelete)
{
    struct Case {
        int first, last, at, count;
        bool kept;
        int newFirst, newLast;
    };
    const Case cases[] = {
        // Inserting: before the span it moves, inside it grows, after it nothing.
        {5, 10, 1, 3, true, 8, 13},
        {5, 10, 5, 2, true, 7, 12},
        {5, 10, 6, 2, true, 5, 12},
        {5, 10, 10, 1, true, 5, 11},
        {5, 10, 11, 4, true, 5, 10},
        // Deleting: before it moves back, cutting its top or bottom shrinks it,
        // inside it shrinks, over it all drops it, after it nothing.
        {5, 10, 1, -2, true, 3, 8},
        {5, 10, 1, -4, true, 1, 6},
        {5, 10, 3, -4, true, 3, 6},
        {5, 10, 8, -5, true, 5, 7},
        {5, 10, 6, -3, true, 5, 7},
        {5, 10, 5, -6, false, 0, 0},
        {5, 10, 1, -40, false, 0, 0},
        {5, 10, 11, -3, true, 5, 10},
        // The template page of a list (rows 1-40) deleted under a print area of two pages.
        {1, 120, 1, -40, true, 1, 80},
        // A span over the whole dimension stays.
        {1, kMaxRows, 3, -2, true, 1, kMaxRows},
        {1, kMaxRows, 3, 2, true, 1, kMaxRows},
        // Pushed off the sheet: gone; reaching past its end: cut at the end.
        {kMaxRows - 1, kMaxRows - 1, 1, 5, false, 0, 0},
        {kMaxRows - 10, kMaxRows - 2, kMaxRows - 5, 4, true, kMaxRows - 10, kMaxRows},
    };
    for (const Case& c : cases) {
        int first = c.first, last = c.last;
        const bool kept = ShiftSpan(first, last, c.at, c.count, kMaxRows);
        EXPECT_EQ(kept, c.kept) << c.first << "-" << c.last << " at " << c.at << " count " << c.count;
        if (kept && c.kept) {
            EXPECT_EQ(first, c.newFirst) << c.first << "-" << c.last << " at " << c.at << " count " << c.count;
            EXPECT_EQ(last, c.newLast) << c.first << "-" << c.last << " at " << c.at << " count " << c.count;
        }
    }
}

TEST(DefinedNames, AreaListsKeepTheirPrefixesAndDropDeletedAreas)
{
    EXPECT_EQ(ShiftAreaList(S("$A$1:$K$66,$M$70:$N$80"), true, 60, -20), S("$A$1:$K$59,$M$60:$N$60"));
    EXPECT_EQ(ShiftAreaList(S("$A$1:$K$10,$A$20:$K$30"), true, 15, -20), S("$A$1:$K$10"));
    EXPECT_EQ(ShiftAreaList(S("'現地 調査票'!$B$2:$C$5"), false, 1, 2), S("'現地 調査票'!$D$2:$E$5"));
    EXPECT_EQ(ShiftAreaList(S("$1:$3"), true, 2, -1), S("$1:$2"));
    EXPECT_EQ(ShiftAreaList(S("$1:$3"), false, 1, -5), S("$1:$3"));
    EXPECT_EQ(ShiftAreaList(S("$A$1:$K$40"), true, 1, -40), QString());
    EXPECT_EQ(ShiftAreaList(QString(), true, 1, 3), QString());
}

TEST(DefinedNames, PrintAreaTitlesAndNamesFollowTheSheetAndAreWritten)
{
    auto wb = Workbook::create();
    Worksheet* ws = wb->sheet(1);
    ASSERT_TRUE(wb->renameSheet(ws, S("縦断 一覧")));
    Worksheet* other = wb->addSheet(S("他"));
    ASSERT_TRUE(other);
    ws->setText(1, 1, S("見出し"));
    ws->pageSetup().printArea = S("$A$1:$U$38");
    ws->pageSetup().printTitleRows = S("$1:$6");
    ws->pageSetup().printTitleColumns = S("$A:$J");
    other->pageSetup().printArea = S("$A$1:$C$9");
    wb->definedNames().push_back({S("凡例"), -1, S("'縦断 一覧'!$A$41:$I$60")});
    wb->definedNames().push_back({S("両方"), -1, S("'縦断 一覧'!$A$7:$U$12,他!$A$1:$B$2")});
    wb->definedNames().push_back({S("他の表"), -1, S("他!$A$1:$C$9")});
    wb->definedNames().push_back({S("計算"), -1, S("SUM('縦断 一覧'!$A$1:$A$9)")});

    // The legend adjustment: data rows 7-12 deleted (both legends, three entries).
    ws->deleteRows(7, 12);
    EXPECT_EQ(ws->pageSetup().printArea, S("$A$1:$U$32"));
    EXPECT_EQ(ws->pageSetup().printTitleRows, S("$1:$6"));
    EXPECT_EQ(findName(*wb, S("凡例"))->formula, S("'縦断 一覧'!$A$35:$I$54"));
    EXPECT_EQ(findName(*wb, S("両方"))->formula, S("他!$A$1:$B$2"));  // its first area went with the rows
    EXPECT_EQ(findName(*wb, S("計算"))->formula, S("SUM('縦断 一覧'!$A$1:$A$9)"));
    EXPECT_EQ(other->pageSetup().printArea, S("$A$1:$C$9"));

    // A column block inserted in front and the template block deleted again.
    ws->insertColumns(1, 21);
    EXPECT_EQ(ws->pageSetup().printArea, S("$V$1:$AP$32"));
    EXPECT_EQ(ws->pageSetup().printTitleColumns, S("$V:$AE"));
    EXPECT_EQ(findName(*wb, S("凡例"))->formula, S("'縦断 一覧'!$V$35:$AD$54"));
    ws->deleteColumns(1, 21);
    EXPECT_EQ(ws->pageSetup().printArea, S("$A$1:$U$32"));
    EXPECT_EQ(ws->pageSetup().printTitleColumns, S("$A:$J"));
    EXPECT_EQ(findName(*wb, S("他の表"))->formula, S("他!$A$1:$C$9"));

    // Rows inside the area: it grows; its whole rows deleted: it and the legend name go.
    ws->insertRows(10, 5);
    EXPECT_EQ(ws->pageSetup().printArea, S("$A$1:$U$37"));
    ws->deleteRows(35, 70);
    EXPECT_EQ(ws->pageSetup().printArea, S("$A$1:$U$34"));
    EXPECT_EQ(findName(*wb, S("凡例")), nullptr);

    test::TempFolder tmp;
    const QString path = tmp.file(S("defined_names.xlsx"));
    QString err;
    ASSERT_TRUE(wb->saveAs(path, &err)) << err.toStdString();
    test::KeepOutput(path, S("defined_names.xlsx"));
    auto back = Workbook::open(path, &err);
    ASSERT_TRUE(back) << err.toStdString();
    EXPECT_EQ(back->sheet(1)->pageSetup().printArea, S("$A$1:$U$34"));
    EXPECT_EQ(back->sheet(1)->pageSetup().printTitleRows, S("$1:$6"));
    EXPECT_EQ(back->sheet(1)->pageSetup().printTitleColumns, S("$A:$J"));
    ASSERT_TRUE(findName(*back, S("両方")));
    EXPECT_EQ(findName(*back, S("両方"))->formula, S("他!$A$1:$B$2"));
    EXPECT_EQ(findName(*back, S("凡例")), nullptr);

    const QJsonObject dump = test::openpyxlDump(path);
    ASSERT_FALSE(dump.contains(S("error"))) << dump.value(S("error")).toString().toStdString();
    const QJsonObject sheet = dump.value(S("ws")).toObject().value(S("縦断 一覧")).toObject();
    EXPECT_TRUE(sheet.value(S("printArea")).toString().endsWith(S("$A$1:$U$34"))) << sheet.value(S("printArea")).toString().toStdString();
    EXPECT_EQ(sheet.value(S("printTitleRows")).toString(), S("$1:$6"));
    const QJsonObject names = dump.value(S("definedNames")).toObject();
    EXPECT_EQ(names.value(S("両方")).toString(), S("他!$A$1:$B$2"));
    EXPECT_EQ(names.value(S("他の表")).toString(), S("他!$A$1:$C$9"));
    EXPECT_FALSE(names.contains(S("凡例")));
}
