// The trap-method field sheet (トラップ法調査票, 現地調査 503, river edition)
// over the river sample's amphibian project as the aggregation run writes it
// (district A-1 round 1 with two placements and three captures, A-2 round 1
// with one placement), then reshaped: districts of 3 and 1 rounds, 6 and 7
// persons with 5 traps (the fifth on the page the staff made), 9 and 10
// captures, a capture capped at 125 pt, the value cases of the setting and
// visits, a district without rounds, table 1 empty, no rows and a cancel.

#include "reports/amphibians_insects/AmphibianInsectReportFixture.h"

#include "foundation/ExcelOps.h"
#include "reports/frame/ReportLibrary.h"

#include <QTimer>
#include <set>

namespace fendle::test {
namespace trap_sheet_test {

// Each test prepares the project's four survey tables, has the report made as a workbook and reads
// the result back cell by cell. The table edits must come before makeSheet, since a workbook shows
// the rows as they stood when it was made; later edits need a new one. A round's placements and
// captures are found by 調査地区 and 調査回. A printed page is 52 rows, so row r of the zero-based page p
// is p * kPage + r: row 33 of the second page is 52 + 33 = 85.
constexpr long kPage = 52;
// The four tables in order hold districts, rounds, trap placements and captures. The first is
// keyed by 調査地区, the second adds 調査回, and the last two repeat both keys.
const char* const kT1 = "T_両爬哺_トラップ法調査票_1";
const char* const kT2 = "T_両爬哺_トラップ法調査票_2";
const char* const kT3 = "T_両爬哺_トラップ法調査票_3";
const char* const kT4 = "T_両爬哺_トラップ法調査票_4";

// Helpers that replace the rows of one table for a single round, so a test can set page counts and
// row heights exactly.
class TrapFieldSheetTest : public AmphibianInsectReportTest {
protected:
    const QString kSheet = U("トラップ法調査票");

    // The caller owns the returned workbook, and a sheet pointer taken from it is good only as
    // long as that workbook lives. A non-null path receives the saved file's path, which the
    // checks on the printed pages need.
    std::unique_ptr<xlsx::Workbook> makeSheet(const QString& caseLabel, QString* path = nullptr)
    {
        return make(1, 503, kSheet, caseLabel, path);
    }
    // The first round of the first district alone.
    std::pair<int, int> keepOneRound() { return AmphibianInsectReportTest::keepOneRound(kT1, kT2, {kT3, kT4}); }
    // Gives the round persons of one and the same 区分, so that their role label is merged over
    // consecutive lines. The names 担当1, 担当2 and so on follow 整列番号, which lets a cell's text tell
    // which person landed there.
    void replaceStaff(std::pair<int, int> round, int chiefs)
    {
        // No value is passed for the project code: exec supplies it for the first placeholder.
        // 3055 keeps the delete to this sheet's staff rows, as the table also carries a table
        // number.
        exec(U("DELETE FROM [T_調査担当者一覧] WHERE 業務コード=? AND テーブル番号=3055"));
        for (int i = 1; i <= chiefs; ++i)
            insert(U("T_調査担当者一覧"), {{U("調査地区"), Value(round.first)},
                                           {U("調査回"), Value(round.second)},
                                           {U("テーブル番号"), Value(3055)},
                                           {U("区分"), Value(U("1"))},
                                           {U("整列番号"), Value(i)},
                                           {U("氏名"), Value(QStringLiteral("担当%1").arg(i))}});
    }
    // Numbers the placements 1 to n in both 出力順 and トラップ箇所番号, so the number printed in column 2
    // shows where each placement went.
    void replaceTraps(std::pair<int, int> round, int n)
    {
        clear(U(kT3));
        for (int i = 1; i <= n; ++i)
            insert(U(kT3), {{U("調査地区"), Value(round.first)},
                            {U("調査回"), Value(round.second)},
                            {U("出力順"), Value(i)},
                            {U("トラップ箇所番号"), Value(i)},
                            {U("トラップ種類"), Value(U("シャーマントラップ"))},
                            {U("設置数"), Value(10)}});
    }
    // Captures with the given remarks (their lines make the heights).
    void replaceCaptures(std::pair<int, int> round, const QStringList& remarks)
    {
        clear(U(kT4));
        // Asks for one species per remark, because the loop indexes the names by the remark's
        // position.
        const auto names = catalogSpecies("両爬哺", int(remarks.size()));
        // The first capture carries real values and later ones carry 0 for 頭胴長 and 前趾幅, so two
        // captures cover both the printed number and the dash. 前趾長 stays 12.0 throughout, which
        // isolates a missing width. With one trap number for the whole list, 出力順 alone decides the
        // order.
        for (int i = 0; i < remarks.size(); ++i)
            insert(U(kT4), {{U("調査地区"), Value(round.first)},
                            {U("調査回"), Value(round.second)},
                            {U("出力順"), Value(i + 1)},
                            {U("トラップ箇所番号"), Value(1)},
                            {U("種名"), Value(names[size_t(i)].name)},
                            {U("頭胴長"), Value(i == 0 ? 95.5 : 0.0)},
                            {U("前趾長"), Value(12.0)},
                            {U("前趾幅"), Value(i == 0 ? 3.25 : 0.0)},
                            {U("重要種"), Value(i == 0 ? U("1") : U("0"))},
                            {U("写真の有無"), Value(1)},
                            {U("備考"), Value(remarks[i])},
                            {U("捕獲日"), Value(U("2026-05-11"))}});
    }
    // Joins n copies with n - 1 line breaks, so lines(30) is a cell of 30 lines; 0 gives an empty
    // text.
    static QString lines(int n)
    {
        QStringList l;
        for (int i = 0; i < n; ++i) l << U("備考");
        return l.join(u'\n');
    }
};

// Expected texts are read from the tables instead of being written out, so each page is compared
// with its own round's rows; the literals after the loop pin the formatting of the first capture.
TEST_F(TrapFieldSheetTest, SampleRoundsWithSettingVisitsTrapsCapturesAndStaff)
{
    start(kBunyaRyohaho);
    const auto rounds = tableRows(U(kT2), U("出力順"));
    // An assertion, as two rounds are what the two pages and the 104 rows below rest on.
    ASSERT_EQ(rounds.size(), 2u);
    QString path;
    auto wb = makeSheet(U("sample"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    // Loads the shared ReportLib.KihonData that the header cells are compared with.
    ASSERT_TRUE(GetKihonData(project.code));
    EXPECT_EQ(ws->text(2, 1), ReportLib.KihonData.地整_都道府県名);
    EXPECT_EQ(ws->text(2, 29), ReportLib.KihonData.河川名);
    EXPECT_EQ(ws->text(2, 41), ReportLib.KihonData.調査年度);
    for (size_t p = 0; p < rounds.size(); ++p) {
        SCOPED_TRACE(p);
        const long top = long(p) * kPage;
        const auto& round = rounds[p];
        // The district row is looked up by the round's key, and it must be unique because
        // district[0] is used without further choice.
        const auto district = tableRows(U(kT1), U("出力順"), U("AND 調査地区=?"), {round.at(U("調査地区"))});
        ASSERT_EQ(district.size(), 1u);
        EXPECT_EQ(ws->text(top + 5, 5), text(district[0], "地区番号"));
        EXPECT_EQ(ws->text(top + 5, 14), text(district[0], "地区名"));
        EXPECT_EQ(ws->text(top + 20, 15), text(round, "調査回"));
        EXPECT_EQ(ws->text(top + 20, 40), text(round, "季節"));
        // Checks the unit alone, not the number before it.
        EXPECT_TRUE(ws->text(top + 22, 44).endsWith(U("℃")));
        EXPECT_EQ(ws->text(top + 43, 5), text(round, "特記事項"));
        const auto traps = tableRows(U(kT3), U("出力順"), U("AND 調査地区=? AND 調査回=?"), {round.at(U("調査地区")), round.at(U("調査回"))});
        for (size_t i = 0; i < traps.size(); ++i) {
            EXPECT_EQ(ws->text(top + 27 + long(i), 2), text(traps[i], "トラップ箇所番号"));
            EXPECT_EQ(ws->text(top + 27 + long(i), 8), text(traps[i], "トラップ種類"));
        }
        // The sort must match the sheet's own, trap number before 出力順, or row i would be compared
        // with another capture.
        const auto captures = tableRows(U(kT4), U("トラップ箇所番号, 出力順"), U("AND 調査地区=? AND 調査回=?"),
                                        {round.at(U("調査地区")), round.at(U("調査回"))});
        for (size_t i = 0; i < captures.size(); ++i) {
            EXPECT_EQ(ws->text(top + 33 + long(i), 3), text(captures[i], "種名"));
            EXPECT_EQ(ws->text(top + 33 + long(i), 10), text(captures[i], "性別"));
        }
        // Rows 33 to 41 are nine capture lines of 15 pt and row 42 adds 4 pt: 135 + 4 = 139. A
        // page keeps this total however the captures share it.
        double h = 0;
        for (long r = 33; r <= 42; ++r) h += ws->rowHeight(int(top + r));
        EXPECT_DOUBLE_EQ(h, 9 * 15 + 4) << "the capture block keeps its height";
    }
    // The sample's first capture: 頭胴長 95.5, 尾長 "(80)" and 耳長 "NG" as
    // the surveyor typed them, 後趾長 "-" (not measured), 体重 30.2, a photo.
    EXPECT_EQ(ws->text(33, 12), U("95.5"));
    // The brackets stay and the number inside still gets its one decimal, while a text without a
    // number, such as NG below, is printed unchanged.
    EXPECT_EQ(ws->text(33, 15), U("(80.0)"));
    EXPECT_EQ(ws->text(33, 18), U("―"));
    EXPECT_EQ(ws->text(33, 21), U("NG"));
    EXPECT_EQ(ws->text(33, 24), U("30.2"));
    EXPECT_EQ(ws->text(33, 35), U("○"));
    EXPECT_EQ(ws->text(33, 46), U("2026年5月11日"));
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AW$104"));
    // A break is recorded under the first row of the new page, so the break between two pages is
    // at 53, not 52.
    EXPECT_EQ(ws->rowBreaks(), std::set<int>{int(kPage + 1)});
    // Reads the saved file through openpyxl, so the print area is also confirmed outside the
    // project's own workbook class.
    const QJsonObject sheet = openpyxlSheet(path, kSheet);
    EXPECT_EQ(sheet.value(U("printArea")).toString(), U("$A$1:$AW$104"));
    expectPrintedPages(path, 2);
}

// The setting's and the visits' cells, the capture measurements and marks.
TEST_F(TrapFieldSheetTest, SettingVisitAndMeasurementValueCases)
{
    start(kBunyaRyohaho);
    // The updates below name no round or district, so a single round is kept first and its page is
    // the first one.
    const auto round = keepOneRound();
    // Row 22 is the setting and rows 23 to 25 are the three visits. The setting has an end time
    // without a start, visit 1 has weather alone, visit 2 a temperature alone, and visit 3 both
    // times.
    update(U(kT2), {{U("設置気温"), Value()},
                    {U("設置時刻自"), Value()},
                    {U("設置時刻至"), Value(U("14:05:00"))},
                    {U("見回り年月日1"), Value()},
                    {U("見回り時刻1"), Value()},
                    {U("見回り時刻至1"), Value()},
                    {U("見回り天候1"), Value(U("晴"))},
                    {U("見回り風の状況1"), Value()},
                    {U("見回り気温1"), Value()},
                    {U("見回り年月日2"), Value()},
                    {U("見回り時刻2"), Value()},
                    {U("見回り時刻至2"), Value()},
                    {U("見回り天候2"), Value()},
                    {U("見回り風の状況2"), Value()},
                    {U("見回り気温2"), Value(18.5)},
                    {U("見回り時刻3"), Value(U("09:30:00"))},
                    {U("見回り時刻至3"), Value(U("10:15:00"))}});
    // A -1 is a stored yes. The three water bodies are present with an area that is missing, 0 and
    // 12.5 in turn, so the sheet must choose between 有 and a figure with ㎡.
    update(U(kT1), {{U("堤外横断施設1"), Value(U("堰"))}, {U("堤外横断施設2"), Value()}, {U("河床勾配"), Value(0)},
                    {U("距離1"), Value(3.5)}, {U("距離2"), Value(0.0)},
                    {U("堤外池の有無1"), Value(-1)}, {U("堤外池の面積1"), Value()},
                    {U("堤外ワンドの有無1"), Value(-1)}, {U("堤外ワンドの面積1"), Value(0)},
                    {U("堤外湧水の有無1"), Value(-1)}, {U("堤外湧水の面積1"), Value(12.5)}});
    replaceCaptures(round, {U("a"), U("b")});
    auto wb = makeSheet(U("values"));
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_TRUE(ws->text(22, 44).isEmpty()) << "a missing setting temperature prints nothing";
    EXPECT_EQ(ws->text(22, 16), U("～14:05")) << "the end time alone keeps its ～ (never read as a start)";
    EXPECT_EQ(ws->text(23, 24), U("晴"));
    EXPECT_TRUE(ws->text(23, 44).isEmpty()) << "a visit with weather and no temperature";
    EXPECT_TRUE(ws->text(24, 44).isEmpty()) << "a temperature alone writes nothing";
    // The leading zero and the seconds are dropped: 09:30:00 prints as 9:30.
    EXPECT_EQ(ws->text(25, 16), U("9:30～10:15"));
    EXPECT_EQ(ws->text(10, 33), U("堰")) << "side 1's crossing structure stays";
    EXPECT_EQ(ws->text(10, 20), U("有")) << "a present pond without its area: no \"㎡\" alone";
    EXPECT_EQ(ws->text(10, 23), U("有")) << "a stored area of 0 is no area (the 0 older saves wrote for an empty box)";
    EXPECT_EQ(ws->text(10, 25), U("12.5㎡"));
    // A district value of 0 leaves its cell empty, unlike a capture measurement of 0, which prints
    // a dash.
    EXPECT_TRUE(ws->text(5, 44).isEmpty());
    EXPECT_EQ(ws->text(5, 18), U("3.5"));
    EXPECT_EQ(ws->text(33, 12), U("95.5"));
    // The width 3.25 is itself a half at one decimal, so just the length is compared here;
    // MeasurementsRoundTheirHalvesUp covers the rounding.
    EXPECT_TRUE(ws->text(33, 27).startsWith(U("12.0×"))) << ws->text(33, 27).toStdString();
    // The second capture does have a length of 12.0, but one missing side turns the whole pair
    // into a dash.
    EXPECT_EQ(ws->text(34, 27), U("―")) << "前趾幅 0";
    EXPECT_EQ(ws->text(34, 12), U("―"));
    EXPECT_EQ(ws->style(34, 12).align.horizontal, xlsx::HAlign::Center);
    EXPECT_EQ(ws->text(33, 32), U("○"));
    EXPECT_TRUE(ws->text(34, 32).isEmpty());

    update(U(kT1), {{U("堤外横断施設2"), Value(U("床止め"))}});
    // Assigning releases the previous workbook, so ws must not be used past this point and the
    // check goes through wb.
    wb = makeSheet(U("crossing2"));
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->text(10, 33), U("床止め")) << "side 2's text replaces side 1's";
}

// A measurement prints as typed to one decimal, a half rounded up as the
// surveyor reads it: 12.35 mm is 12.4, 0.15 g is 0.2 (their binary values
// lie just below the half).
TEST_F(TrapFieldSheetTest, MeasurementsRoundTheirHalvesUp)
{
    start(kBunyaRyohaho);
    replaceCaptures(keepOneRound(), {U("a")});
    // 33 is the first capture row and the list holds the measurement columns. The sheet is passed
    // as a callable so the helper can have it made after changing the table.
    expectMeasurementHalvesRoundUp(U(kT4), 33, {12, 15, 18, 21, 24, 27}, [this] { return makeSheet(U("halves")); });
}

// Staff of 6 and 7 persons and five traps; districts of three and one rounds.
TEST_F(TrapFieldSheetTest, StaffTrapsAndRoundsMakeTheirPages)
{
    start(kBunyaRyohaho);
    const auto round = keepOneRound();
    replaceCaptures(round, {U("a")});
    for (int persons : {6, 7}) {
        SCOPED_TRACE(persons);
        replaceStaff(round, persons);
        replaceTraps(round, 5);
        QString path;
        auto wb = makeSheet(QStringLiteral("staff%1_traps5").arg(persons), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->text(49, 36), U("担当6"));
        // The persons share one 区分, hence a single merged label from row 44 to row 49.
        EXPECT_EQ(ws->mergeArea(44, 30).r2, 49) << "one label over the role's six lines";
        EXPECT_EQ(ws->text(30, 2), U("4"));
        EXPECT_EQ(ws->text(kPage + 27, 2), U("5")) << "the fifth trap on the continuation page";
        EXPECT_EQ(ws->text(kPage + 20, 15), ws->text(20, 15)) << "rows 1-25 repeated";
        EXPECT_EQ(ws->text(kPage + 43, 5), ws->text(43, 5));
        EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AW$104")) << "the staff's page is reused, not made again";
        if (persons == 7) {
            EXPECT_EQ(ws->text(kPage + 44, 36), U("担当7"));
            // The role label is printed again on the continuation page, where the merge from page
            // 1 cannot reach.
            EXPECT_EQ(ws->text(kPage + 44, 30), U("調査責任者"));
        } else {
            EXPECT_TRUE(ws->text(kPage + 44, 36).isEmpty());
        }
        expectPrintedPages(path, 2);
    }
    // District 1 with three rounds, district 2 with one: four pages.
    replaceStaff(round, 1);
    replaceTraps(round, 1);
    // keepOneRound left one district in table 1, so the second is borrowed from another survey
    // table of the same project.
    const auto districts = tableRows(U("T_両爬哺_目撃法フィールドサイン法等調査票1"), U("出力順"));
    ASSERT_GE(districts.size(), 2u);
    exec(U("DELETE FROM [%1] WHERE 業務コード=?").arg(U(kT1)));
    // Copies just the keys, order, number and name; the remaining district columns are not filled.
    exec(U("INSERT INTO [%1] (業務コード, 出力順, 調査地区, 地区番号, 地区名) SELECT 業務コード, 出力順, 調査地区, 地区番号, 地区名 "
           "FROM [T_両爬哺_目撃法フィールドサイン法等調査票1] WHERE 業務コード=?")
             .arg(U(kT1)));
    clear(U(kT2));
    const int d1 = text(districts[0], "調査地区").toInt(), d2 = text(districts[1], "調査地区").toInt();
    int order = 0;
    // 出力順 runs on from 1 to 4 across both districts, so pages 1 to 3 show rounds 1 to 3 of the
    // first district and page 4 the single round of the second.
    for (const auto& [d, r] : {std::pair{d1, 1}, std::pair{d1, 2}, std::pair{d1, 3}, std::pair{d2, 1}})
        insert(U(kT2), {{U("調査地区"), Value(d)}, {U("調査回"), Value(r)}, {U("出力順"), Value(++order)}, {U("季節"), Value(QStringLiteral("季%1").arg(r))}});
    QString path;
    auto wb = makeSheet(U("rounds3_1"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AW$208"));
    for (long p = 0; p < 3; ++p) {
        EXPECT_EQ(ws->text(p * kPage + 5, 5), text(districts[0], "地区番号")) << p;
        EXPECT_EQ(ws->text(p * kPage + 20, 15), QString::number(p + 1)) << p;
    }
    EXPECT_EQ(ws->text(3 * kPage + 5, 5), text(districts[1], "地区番号"));
    EXPECT_EQ(ws->rowBreaks(), (std::set<int>{int(kPage + 1), int(2 * kPage + 1), int(3 * kPage + 1)}));
    expectPrintedPages(path, 4);
}

// Captures: nine of 15 pt fill the block; the tenth starts the next page; a
// remark taller than 125 pt is capped.
TEST_F(TrapFieldSheetTest, CapturesFillTheBlockAndContinue)
{
    start(kBunyaRyohaho);
    const auto round = keepOneRound();
    replaceStaff(round, 1);
    replaceTraps(round, 1);
    // Nine captures of 15 pt make exactly 135 pt and end on row 41; the tenth would pass that and
    // opens page 2 at row 85.
    for (int n : {9, 10}) {
        SCOPED_TRACE(n);
        QStringList remarks;
        for (int i = 0; i < n; ++i) remarks << QStringLiteral("r%1").arg(i + 1);
        replaceCaptures(round, remarks);
        QString path;
        auto wb = makeSheet(QStringLiteral("captures%1").arg(n), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->text(41, 38), U("r9"));
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$AW$%1").arg(n == 9 ? kPage : 2 * kPage));
        if (n == 10) EXPECT_EQ(ws->text(kPage + 33, 38), U("r10"));
        expectPrintedPages(path, n == 9 ? 1 : 2);
    }
    replaceCaptures(round, {U("a"), lines(30), U("c")});
    QString path;
    auto wb = makeSheet(U("capped"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    long tall = 0;
    // Looks in both places the tall capture could land, row 34 under the first capture or row 85
    // on page 2. The comparison also shows that capping the height leaves the text whole.
    for (long r : {34L, kPage + 33}) if (ws->text(int(r), 38) == lines(30)) tall = r;
    ASSERT_NE(tall, 0);
    EXPECT_DOUBLE_EQ(ws->rowHeight(int(tall)), 125);
    // 15 + 125 passes 135: the capped row moves to page 2, and the third
    // capture (125 + 15) to page 3.
    EXPECT_EQ(tall, kPage + 33);
    EXPECT_EQ(ws->text(int(2 * kPage + 33), 38), U("c"));
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AW$156"));
    // Page 2 shows the balance best: its 125 pt capture leaves 14 pt for rows 34 to 42, and the
    // sum is still 139.
    for (long p = 0; p < 3; ++p) {
        double h = 0;
        for (long r = 33; r <= 42; ++r) h += ws->rowHeight(int(p * kPage + r));
        EXPECT_DOUBLE_EQ(h, 9 * 15 + 4) << p;
    }
    expectPrintedPages(path, 3);
}

TEST_F(TrapFieldSheetTest, WithoutRoundsTableOneEmptyNoRowsAndACancel)
{
    start(kBunyaRyohaho);
    // The timer fires when the event loop next turns, so the flag is raised while run is handling
    // events and not before it starts.
    QTimer::singleShot(0, [] { ReportLib.CancelFlag = true; });
    // run is called directly because no workbook is expected, and it takes no label, so the member
    // is set by hand.
    label = U("cancel");
    EXPECT_TRUE(run(1, 503, kSheet).isEmpty()) << "a cancelled sheet is not saved";

    // A district without rounds gives its page back.
    const auto rounds = tableRows(U(kT2), U("出力順"));
    ASSERT_EQ(rounds.size(), 2u);
    // The value list starts with the second placeholder, after the project code. The district's
    // own row stays in table 1, which is the case under test.
    exec(U("DELETE FROM [%1] WHERE 業務コード=? AND 調査地区=?").arg(U(kT2)), {rounds[1].at(U("調査地区"))});
    QString path;
    auto wb = makeSheet(U("no_rounds"), &path);
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->pageSetup().printArea, U("$A$1:$AW$52"));
    expectPrintedPages(path, 1);

    // Table 1 empty with rows elsewhere: one page with the header.
    clear(U(kT1));
    // Rounds, placements and captures still exist here, which separates this case from the last
    // one.
    wb = makeSheet(U("table1_empty"), &path);
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->pageSetup().printArea, U("$A$1:$AW$52"));
    ASSERT_TRUE(GetKihonData(project.code));
    EXPECT_EQ(wb->sheet(1)->text(2, 29), ReportLib.KihonData.河川名);
    expectPrintedPages(path, 1);

    // With table 1 already cleared, this empties the remaining three, and the sheet carries the
    // no-data text in row 3.
    for (const char* t : {kT2, kT3, kT4}) clear(U(t));
    wb = makeSheet(U("no_data"));
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->text(3, 1), U("対象データがありません"));
}

}  // namespace trap_sheet_test
}  // namespace fendle::test
