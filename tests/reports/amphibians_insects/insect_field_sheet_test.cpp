// The insect field sheet (現地調査票, 現地調査 601, river edition) over the
// river sample's insect project as the aggregation run writes it (rounds
// 1-1, 1-2 and 2-1; three collections in 1-1, one in 2-1), then reshaped:
// seven events of 22 pt (the block exactly full, the seventh on a page
// repeating rows 1-23, the weather row and rows 33-40), 22 and 40 pt (row 31
// hidden, row 33 at 12 pt), an event that makes 132 pt on the third row,
// an event of 132 pt or more (alone on its page, capped), five staff, the
// district's value cases, no rounds, no districts and a cancel.

#include "reports/amphibians_insects/AmphibianInsectReportFixture.h"

#include "foundation/ExcelOps.h"
#include "platform/print/WorkbookPrint.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModuleSteps.h"
#include "support/PrintedCells.h"

#include <QTimer>
#include <set>

namespace fendle::test {
namespace insect_sheet_test {

// Page p, counted from 0, puts the template's row r on sheet row p * kPage + r: the first
// collection row, 26, stands on row 66 of the second page. Print areas and row breaks below follow
// from the same sum.
constexpr long kPage = 40;
const char* const kT1 = "T_昆虫_現地調査票_1";
const char* const kT2 = "T_昆虫_現地調査票_2";
const char* const kT3 = "T_昆虫_現地調査票_3";

// The tests reshape the sample's tables first and then make the sheet, so a table change after
// makeSheet has no effect on the workbook already returned. The pair from keepOneRound holds 調査地区
// and 調査回, in that order, and is the key replaceEvents and replaceStaff write under.
class InsectFieldSheetTest : public AmphibianInsectReportTest {
protected:
    const QString kSheet = U("現地調査票");

    std::unique_ptr<xlsx::Workbook> makeSheet(const QString& caseLabel, QString* path = nullptr)
    {
        return make(1, 601, kSheet, caseLabel, path);
    }
    // The base class name is needed: this overload without parameters hides the base's, so an
    // unqualified call with three arguments would not compile.
    std::pair<int, int> keepOneRound() { return AmphibianInsectReportTest::keepOneRound(kT1, kT2, {kT3}); }
    // Writes one event per remark, with 出力順 counted from 1 in list order. Date and time are the
    // same in all of them, so the remark is what sets the row heights apart: {"a", lines(3)} gives
    // 方法1 with a short row and 方法2 with a taller one.
    void replaceEvents(std::pair<int, int> round, const QStringList& remarks)
    {
        clear(U(kT3));
        for (int i = 0; i < remarks.size(); ++i)
            insert(U(kT3), {{U("調査地区"), Value(round.first)},
                            {U("調査回"), Value(round.second)},
                            {U("出力順"), Value(i + 1)},
                            {U("採集方法"), Value(QStringLiteral("方法%1").arg(i + 1))},
                            {U("調査年月日1"), Value(U("2026-05-11"))},
                            {U("調査時刻1"), Value(U("9:05:00"))},
                            {U("状況備考"), Value(remarks[i])}});
    }
    // The last of the n people gets 区分 2 and those before get 1, which the sheet shows as 同定者 and
    // 調査責任者. The first has a Null 所属, to cover the empty brackets. With n = 1 the one person has
    // both: 区分 2 and no 所属.
    void replaceStaff(std::pair<int, int> round, int n)
    {
        // Three placeholders but two values: exec supplies 業務コード itself, so that condition has to
        // stay the first one in the statement.
        exec(U("DELETE FROM [T_調査担当者一覧] WHERE 業務コード=? AND 調査地区=? AND 調査回=?"), {Value(round.first), Value(round.second)});
        for (int i = 1; i <= n; ++i)
            insert(U("T_調査担当者一覧"), {{U("調査地区"), Value(round.first)},
                                           {U("調査回"), Value(round.second)},
                                           {U("区分"), Value(i == n ? U("2") : U("1"))},
                                           {U("整列番号"), Value(i)},
                                           {U("氏名"), Value(QStringLiteral("担当%1").arg(i))},
                                           {U("所属"), i == 1 ? Value() : Value(U("会社"))}});
    }
    // Rows 26-33 of a page together: the six collection rows, the weather
    // row and row 33 (132 + 20 + 8 pt in the template), wherever the
    // weather row stands among them.
    static double blockHeight(xlsx::Worksheet* ws, long page)
    {
        // A hidden row counts as 0, so the sum stays 160 however the sheet shares out the space.
        // With events of 22 and 40 pt: 22 + 40 + 3 × 22 + 0 for row 31, 20 for the weather row and
        // 12 for row 33 make 160.
        double h = 0;
        for (long r = 26; r <= 33; ++r) h += ws->rowHeight(int(page * kPage + r));
        return h;
    }
    static QString lines(int n)
    {
        QStringList l;
        for (int i = 0; i < n; ++i) l << U("備考");
        return l.join(u'\n');
    }
};

TEST_F(InsectFieldSheetTest, SampleRoundsEachOnAPageWithDistrictCollectionsWeatherAndStaff)
{
    start(kBunyaInsect);
    const auto rounds = tableRows(U(kT2), U("出力順"));
    // The three pages, the print area down to row 120 and the two breaks expected below all rest
    // on this count.
    ASSERT_EQ(rounds.size(), 3u);
    QString path;
    auto wb = makeSheet(U("sample"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    // Fills ReportLib.KihonData, which the three header comparisons read; without it they would
    // compare against whatever the global last held.
    ASSERT_TRUE(GetKihonData(project.code));
    EXPECT_EQ(ws->text(2, 1), ReportLib.KihonData.地整_都道府県名);
    EXPECT_EQ(ws->text(2, 20), ReportLib.KihonData.河川名);
    EXPECT_EQ(ws->text(2, 28), ReportLib.KihonData.調査年度);
    for (size_t p = 0; p < rounds.size(); ++p) {
        SCOPED_TRACE(p);
        // Added to a template row below, so the numbers 5, 8, 26, 32 and 37 can be looked up in
        // the template as they stand.
        const long top = long(p) * kPage;
        const auto& round = rounds[p];
        const auto district = tableRows(U(kT1), U("出力順"), U("AND 調査地区=?"), {round.at(U("調査地区"))});
        ASSERT_EQ(district.size(), 1u);
        EXPECT_EQ(ws->text(top + 8, 4), text(district[0], "地区番号"));
        EXPECT_EQ(ws->text(top + 8, 7), text(district[0], "地区名"));
        EXPECT_EQ(ws->text(top + 5, 4), text(round, "調査回"));
        EXPECT_EQ(ws->text(top + 5, 11), text(round, "季節"));
        // the round's temperature as the sample took it; none taken (round 1-2) prints nothing
        const QString temperature = text(round, "気温");
        EXPECT_EQ(ws->text(top + 32, 29), temperature.isEmpty() ? QString() : temperature + U("℃"));
        EXPECT_EQ(ws->text(top + 37, 1), text(round, "特記事項"));
        const auto events = tableRows(U(kT3), U("出力順"), U("AND 調査地区=? AND 調査回=?"), {round.at(U("調査地区")), round.at(U("調査回"))});
        // Event i is looked for on row 26 + i of the round's own page. That holds for rows 26-31;
        // a seventh event would fall on the weather row here.
        ASSERT_LE(events.size(), 6u);
        for (size_t i = 0; i < events.size(); ++i) {
            EXPECT_EQ(ws->text(top + 26 + long(i), 2), text(events[i], "採集方法"));
            // Nz turns a Null remark into an empty string before CStr. The table may hold CR LF
            // where the cell has a plain LF, and blanks or breaks at either end are left out of
            // the comparison.
            const QString remark = vb::CStr(vb::Nz(events[i].at(U("状況備考")), Value(QString()))).replace(U("\r\n"), U("\n"));
            EXPECT_EQ(ws->text(top + 26 + long(i), 19).trimmed(), remark.trimmed());
        }
        EXPECT_DOUBLE_EQ(blockHeight(ws, long(p)), 160);
    }
    // Round 1-1's first event: 2026/05/11 19:00.
    EXPECT_EQ(ws->text(26, 10), U("2026年5月11日\n19:00"));
    EXPECT_TRUE(ws->text(37, 21).contains(U("："))) << "a staff line";
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AF$120"));
    // A break is named by the first row of the page after it: 41 and 81 for three pages.
    EXPECT_EQ(ws->rowBreaks(), (std::set<int>{int(kPage + 1), int(2 * kPage + 1)}));
    EXPECT_EQ(ws->text(kPage + 8, 4), ws->text(8, 4)) << "a further round repeats the district block";
    const QJsonObject sheet = openpyxlSheet(path, kSheet);
    EXPECT_EQ(sheet.value(U("printArea")).toString(), U("$A$1:$AF$120"));
    expectPrintedPages(path, 3);
}

// The collection block: 7 events of 22 pt, 22 and 40 pt, an event reaching
// 132 pt on the third row, an event of 132 pt or more.
TEST_F(InsectFieldSheetTest, CollectionEventsPageByTheBlocksHeight)
{
    start(kBunyaInsect);
    const auto round = keepOneRound();
    // One person fits under the round, so the page counts below come from the events alone.
    replaceStaff(round, 1);
    update(U(kT2), {{U("特記事項"), Value(U("晴天続き"))}});
    const QString tall = lines(10), huge = lines(20);
    struct Case {
        const char* name;
        QStringList remarks;
        int pages;
    };
    // The last number is the pages expected. Six rows of 22 pt make 132, so "seven" needs a second
    // page; in "reach132" the tall event takes "d" along to page two; in "huge" the events before
    // and after the huge one each stand on another page, which makes three.
    const Case cases[] = {
        {"seven", {U("a"), U("b"), U("c"), U("d"), U("e"), U("f"), U("g")}, 2},
        {"22_40", {U("a"), lines(3)}, 1},
        {"reach132", {U("a"), U("b"), tall, U("d")}, 2},
        {"huge", {U("a"), huge, U("c")}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        replaceEvents(round, c.remarks);
        QString path;
        auto wb = makeSheet(U(c.name), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$AF$%1").arg(c.pages * kPage));
        // Checked on each page, also where an event moved on and left space behind: the rows below
        // the block must not shift.
        for (long p = 0; p < c.pages; ++p) EXPECT_NEAR(blockHeight(ws, p), 160, 0.01) << "page " << p;
        const QString name = U(c.name);
        if (name == U("seven")) {
            for (long r = 26; r <= 31; ++r) EXPECT_DOUBLE_EQ(ws->rowHeight(int(r)), 22) << r;
            EXPECT_EQ(ws->text(kPage + 26, 19), U("g"));
            EXPECT_EQ(ws->text(kPage + 32, 29), ws->text(32, 29)) << "the weather row repeated";
            EXPECT_EQ(ws->text(kPage + 37, 1), U("晴天続き")) << "rows 33-40 repeated";
            EXPECT_EQ(ws->text(kPage + 8, 4), ws->text(8, 4));
            for (long r = 27; r <= 31; ++r) EXPECT_DOUBLE_EQ(ws->rowHeight(int(kPage + r)), 22) << "nothing hidden";
        } else if (name == U("22_40")) {
            // 22 + h against a nominal 44: one empty row hidden per 22 pt
            // beyond, row 33 takes the rest (40 pt: row 31 hidden, row 33 at 12).
            const double second = ws->rowHeight(27);
            // The height depends on the measured text, so the case first makes sure of its own
            // premise: above 22 and at most 44 pt is the range in which exactly one row is hidden.
            // At 40 pt the excess is 18, hiding row 31 frees 22, and the 4 left over raise row 33
            // from 8 to 12.
            ASSERT_GT(second, 22);
            ASSERT_LE(second, 44);
            EXPECT_DOUBLE_EQ(ws->rowHeight(31), 0);
            EXPECT_DOUBLE_EQ(ws->rowHeight(30), 22);
            EXPECT_DOUBLE_EQ(ws->rowHeight(33), 44 - second + 8);
        } else if (name == U("reach132")) {
            // Checks the premise of the case: two rows of 22 pt and the measured tall row together
            // pass 132. The measuring cell is in column 33, just right of AF, the last printed
            // column.
            ASSERT_GT(44 + FitRowHeight(ws, 35, {MeasuringText{33, tall}}, 22, RowHeightRounding::HalfEven), 132);
            EXPECT_EQ(ws->text(kPage + 26, 19), tall) << "the third event moves on";
            EXPECT_FALSE(ws->text(28, 29).isEmpty()) << "the weather row right under the second event";
            // The weather row has moved up to row 28 on the first page but keeps its usual row 32
            // on the second, hence the different rows compared.
            EXPECT_EQ(ws->text(28, 8), ws->text(kPage + 32, 8));
            EXPECT_EQ(ws->text(kPage + 27, 19), U("d"));
        } else {
            // The huge event starts a new page although the first holds one short row, and "c" may
            // not follow under it, because the capped row already fills the block.
            EXPECT_EQ(ws->text(kPage + 26, 19), huge);
            EXPECT_DOUBLE_EQ(ws->rowHeight(int(kPage + 26)), 132) << "capped at the block";
            EXPECT_EQ(ws->text(2 * kPage + 26, 19), U("c"));
        }
        expectPrintedPages(path, c.pages);
    }
}

// Five staff: four on the round's page, the fifth on a page repeating rows
// 1-23, the weather row and the remark; labels padded.
TEST_F(InsectFieldSheetTest, FiveStaffMakeAStaffPage)
{
    start(kBunyaInsect);
    const auto round = keepOneRound();
    // A single event keeps the collection block to one page, so a second page can come from the
    // staff alone.
    replaceEvents(round, {U("a")});
    update(U(kT2), {{U("特記事項"), Value(U("晴天続き"))}});
    // Both sides of the limit: rows 37-40 take four people, and the fifth goes to row 37 of the
    // next page, sheet row 77.
    for (int n : {4, 5}) {
        SCOPED_TRACE(n);
        replaceStaff(round, n);
        QString path;
        auto wb = makeSheet(QStringLiteral("staff%1").arg(n), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        // A Null 所属 leaves the brackets in place with nothing between them.
        EXPECT_EQ(ws->text(37, 21), U("調査責任者　：担当1（）"));
        EXPECT_EQ(ws->text(38, 21), U("調査責任者　：担当2（会社）"));
        if (n == 4) {
            EXPECT_EQ(ws->text(40, 21), U("同定者　　　　：担当4（会社）"));
            EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AF$40"));
        } else {
            EXPECT_EQ(ws->text(kPage + 37, 21), U("同定者　　　　：担当5（会社）"));
            EXPECT_EQ(ws->text(kPage + 37, 1), U("晴天続き"));
            EXPECT_EQ(ws->text(kPage + 32, 29), ws->text(32, 29));
            EXPECT_EQ(ws->text(kPage + 5, 4), ws->text(5, 4));
            // The staff page repeats the headings but not the event, so its collection rows are
            // empty.
            EXPECT_TRUE(ws->text(kPage + 26, 2).isEmpty());
            EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AF$80"));
        }
        expectPrintedPages(path, n == 4 ? 1 : 2);
    }
}

TEST_F(InsectFieldSheetTest, DistrictValueCases)
{
    start(kBunyaInsect);
    keepOneRound();
    struct Case {
        // The Value members go into the tables; the strings after them are what the cells must
        // show, in the same order.
        Value brackish, tidal, gradient, temperature, pond;
        const char* brackishShown;
        const char* tidalShown;
        const char* gradientShown;
        const char* temperatureShown;
        const char* pondShown;
    };
    // A temperature of 0.0 is a measurement and prints "0℃", while Null prints nothing; a gradient
    // of 0 is treated like Null. 汽水域の有無 goes by code (1 有, 2 不明, 3 blank), whereas 感潮の有無 shows 無
    // for Null as well as for "0".
    const Case cases[] = {
        // Nothing measured shows nothing (no "0℃", no "1/" alone); a present pond without its area "有" (no "㎡" alone).
        {Value(3), Value(), Value(), Value(), Value(U("0")), "", "無", "", "", "有"},
        {Value(3), Value(), Value(0), Value(), Value(0), "", "無", "", "", "有"},
        {Value(1), Value(U("1")), Value(U("250")), Value(18.5), Value(U("120")), "有", "有", "1/250", "18.5℃", "120㎡"},
        {Value(2), Value(U("0")), Value(U("500")), Value(0.0), Value(), "不明", "無", "1/500", "0℃", "有"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        // 堤外池の有無 is -1, present, in all four cases, so the pond cell varies with the area alone.
        update(U(kT1), {{U("汽水域の有無"), c.brackish}, {U("感潮の有無"), c.tidal}, {U("河床勾配"), c.gradient},
                        {U("堤外池の有無"), Value(-1)}, {U("堤外池の面積"), c.pond}});
        update(U(kT2), {{U("気温"), c.temperature}});
        auto wb = makeSheet(QStringLiteral("district%1").arg(n++));
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->text(8, 30), U(c.brackishShown));
        EXPECT_EQ(ws->text(8, 25), U(c.tidalShown));
        EXPECT_EQ(ws->text(8, 20), U(c.gradientShown));
        EXPECT_EQ(ws->text(32, 29), U(c.temperatureShown));
        EXPECT_EQ(ws->text(12, 21), U(c.pondShown));
    }
}

// Every caption of the template stands on every page of the written sheet,
// in its merged area whole, and prints whole there: the sample's round 1-2
// is a further round of district 1, whose page copies the district rows 8-23
// of the page before over its own, under the 調査地区 caption merged over
// A7:C8.
TEST_F(InsectFieldSheetTest, EveryPageKeepsTheTemplatesCaptionsWhole)
{
    ASSERT_FALSE(print::FindPdfConverter().isEmpty()) << "LibreOffice is not installed (scripts/test installs it)";
    start(kBunyaInsect);
    QString path;
    auto wb = makeSheet(U("captions"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    QString why;
    const auto book = xlsx::Workbook::open(QStringLiteral(FENDLE_BIN_DIR "/フォームExl/昆虫Frm.xlsx"), &why);
    ASSERT_TRUE(book) << why.toStdString();
    const std::vector<SheetText> captions = SheetTexts(*book->sheet(kSheet));
    // Guards against an empty or half-read template, with which the loops below would pass without
    // checking much.
    ASSERT_GT(captions.size(), 50u);

    TempFolder pdfFolder;
    QString pdf;
    ASSERT_TRUE(print::ConvertWorkbookToPdf(path, pdfFolder.path(), &pdf, &why)) << why.toStdString();
    KeepOutput(pdf, U("amphibians_insects_river_1_601_captions.pdf"));
    // The PDF comes from LibreOffice, so the expected page geometry has to use its column width
    // rule too.
    const std::vector<ExpectedPage> pages = ExpectedPages(*wb, ColumnWidthRule::LibreOffice);
    const std::vector<std::vector<PrintedWord>> words = PdfWordsByPage(pdf, &why);
    ASSERT_EQ(pages.size(), 3u);
    // Has to hold before the loop, which indexes both lists by the same page number.
    ASSERT_EQ(words.size(), pages.size()) << why.toStdString();
    for (long p = 0; p < 3; ++p) {
        SCOPED_TRACE(QStringLiteral("page %1").arg(p + 1).toStdString());
        std::vector<SheetText> onPage;
        // Taken by value, since the area is shifted: each page must start again from the
        // template's rows. The caption merged over A7:C8 is expected over A47:C48 on the second
        // page.
        for (SheetText c : captions) {
            c.area.r1 += int(p * kPage);
            c.area.r2 += int(p * kPage);
            EXPECT_EQ(ws->text(c.area.r1, c.area.c1), c.text) << c.address().toStdString();
            // The text alone is not enough: a caption can stand in its first cell while its merged
            // area was lost or grew over a neighbour.
            const xlsx::CellRect merged = ws->mergeArea(c.area.r1, c.area.c1);
            EXPECT_TRUE(merged == c.area) << c.address().toStdString() << " 「" << c.text.toStdString() << "」 is merged over "
                                          << SheetText{merged, c.text}.address().toStdString();
            onPage.push_back(c);
        }
        const std::vector<PrintedText> read = ReadPrintedTexts(pages[size_t(p)], onPage, words[size_t(p)]);
        // A caption not found in the PDF has no entry in the list, so the loop after this would
        // pass over it; the count catches it.
        EXPECT_EQ(read.size(), onPage.size());
        for (const PrintedText& t : read)
            EXPECT_TRUE(t.whole()) << t.text->address().toStdString() << " 「" << t.text->text.toStdString()
                                   << "」: " << t.describe().toStdString();
    }
}

TEST_F(InsectFieldSheetTest, WithoutRoundsNoDistrictsAndACancel)
{
    start(kBunyaInsect);
    // A zero timer fires when events are next processed, so the flag is raised while run is
    // working and not before it starts.
    QTimer::singleShot(0, [] { ReportLib.CancelFlag = true; });
    label = U("cancel");
    EXPECT_TRUE(run(1, 601, kSheet).isEmpty()) << "a cancelled sheet is not saved";

    // The districts are still there, yet without a round none is printed: one page with an empty
    // 地区番号, and not the message for missing data.
    clear(U(kT2));
    QString path;
    auto wb = makeSheet(U("all_without_rounds"), &path);
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->pageSetup().printArea, U("$A$1:$AF$40"));
    EXPECT_TRUE(wb->sheet(1)->text(8, 4).isEmpty());
    expectPrintedPages(path, 1);

    // Now both tables are empty, which brings the message in row 3; the header in row 2 is filled
    // even so.
    clear(U(kT1));
    wb = makeSheet(U("no_data"));
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->text(3, 1), U("対象データがありません"));
    ASSERT_TRUE(GetKihonData(project.code));
    EXPECT_EQ(wb->sheet(1)->text(2, 20), ReportLib.KihonData.河川名);
}

}  // namespace insect_sheet_test
}  // namespace fendle::test
