// The sighting and field-sign sheet of the dam edition
// (目撃法フィールドサイン法等調査票, 現地調査 501) over the dam sample's
// amphibian project as the aggregation run writes it (district A-1 rounds 1
// and 2, A-2 round 1), then reshaped: the round row's value cases, ten and
// eleven records, a record that moves on under its number, a capped record,
// five staff on two pages with their labels merged, a district without
// rounds, none with rounds, no district, a round without its key; and the
// dam project's selection window making both amphibian field sheets.

#include "reports/amphibians_insects/AmphibianInsectReportFixture.h"

#include "reports/SelectionWindowDriver.h"

#include "foundation/ExcelOps.h"
#include "reports/frame/ReportLibrary.h"

#include <QTimer>
#include <set>

namespace fendle::test {
namespace sighting_dam_sheet_test {

// Prints the dam edition's sighting sheet from prepared tables and compares the cells, merges, row
// heights, print area and page count of the workbook with what the tables hold. Most tests take a
// copy of the aggregated dam sample, reshape its rows through the fixture, make the sheet and read
// it back; one looks at the template workbook alone, another at table columns, and the last goes
// through the selection window. A printed page is a block of kPage rows, so a cell on a later page
// is found by adding a multiple of kPage to its row on the first.
constexpr long kPage = 45;
// The three tables nest: the first has a row per district, the second a row per round of a
// district, the third a row per record of a round. 調査地区 links all three, and 調査回 links the last
// two.
const char* const kT1 = "T_両爬哺_目撃法フィールドサイン法等調査票1";
const char* const kT2 = "T_両爬哺_目撃法フィールドサイン法等調査票2";
const char* const kT3 = "T_両爬哺_目撃法フィールドサイン法等調査票3";

class SightingDamFieldSheetTest : public AmphibianInsectReportTest {
protected:
    // The same text names the worksheet inside the workbook and the entry in the selection window,
    // so both have to agree with it.
    const QString kSheet = U("目撃法フィールドサイン法等調査票");

    // Run this before changing any table, since the edits of a test are meant for the copy it
    // opens.
    void startDam() { startAggregatedCopy(SampleEdition::Dam, kBunyaRyohaho); }
    std::unique_ptr<xlsx::Workbook> makeSheet(const QString& caseLabel, QString* path = nullptr)
    {
        // Report 501 of part 1. The case label tells the workbooks of one test apart, and the path
        // is handed back for checks that read the saved file itself.
        return make(1, 501, kSheet, caseLabel, path);
    }
    // Leaves a single round and returns its keys, 調査地区 first and 調査回 second, the order in which
    // the two helpers below use them.
    std::pair<int, int> keepOneRound() { return AmphibianInsectReportTest::keepOneRound(kT1, kT2, {kT3}); }
    // The round's records: one per remark (its lines make its height).
    void replaceRecords(std::pair<int, int> round, const QStringList& remarks)
    {
        // The old records go first, so 出力順 can start at 1 again without meeting a row that is
        // already there.
        clear(U(kT3));
        // One species per remark is needed, because the loop indexes names by the remark's
        // position.
        const auto names = catalogSpecies("両爬哺", int(remarks.size()));
        // The first record differs from the others on purpose: its count is null, its photo code 1
        // and its specimen code 0. Later ones have their index as count, photo code 2 and specimen
        // code 1, so the second record counts 1.
        for (int i = 0; i < remarks.size(); ++i)
            insert(U(kT3), {{U("調査地区"), Value(round.first)},
                            {U("調査回"), Value(round.second)},
                            {U("出力順"), Value(i + 1)},
                            {U("確認方法"), Value(U("目撃"))},
                            {U("確認状態"), Value(U("成体"))},
                            {U("種名"), Value(names[size_t(i)].name)},
                            {U("個体数"), i == 0 ? Value() : Value(i)},
                            {U("観察環境"), Value(U("草地"))},
                            {U("写真の有無"), Value(i == 0 ? 1 : 2)},
                            {U("標本の有無"), Value(i == 0 ? 0 : 1)},
                            {U("備考"), Value(remarks[i])}});
    }
    void replaceStaff(std::pair<int, int> round, int chiefs, int members)
    {
        // Only staff rows with テーブル番号 3054, the number this sheet's staff carry, are replaced.
        // exec() supplies the project code for the first placeholder.
        exec(U("DELETE FROM [T_調査担当者一覧] WHERE 業務コード=? AND テーブル番号=3054"));
        // The order runs on across both roles. With two chiefs and three members, 担当1 and 担当2 are
        // the chiefs and 担当3 to 担当5 the members.
        int order = 0;
        for (const auto& [role, n] : {std::pair{U("1"), chiefs}, std::pair{U("3"), members}})
            for (int i = 0; i < n; ++i, ++order)
                insert(U("T_調査担当者一覧"), {{U("調査地区"), Value(round.first)},
                                               {U("調査回"), Value(round.second)},
                                               {U("テーブル番号"), Value(3054)},
                                               {U("区分"), Value(role)},
                                               {U("整列番号"), Value(order + 1)},
                                               {U("氏名"), Value(QStringLiteral("担当%1").arg(order + 1))}});
    }
};

TEST_F(SightingDamFieldSheetTest, SampleRoundsWithDistrictHeadRoundRowRecordsAndStaff)
{
    startDam();
    const auto rounds = tableRows(U(kT2), U("出力順"));
    // The page count, print area and breaks checked below all rest on these three rounds, so
    // another number ends the test.
    ASSERT_EQ(rounds.size(), 3u);
    QString path;
    auto wb = makeSheet(U("sample"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    // This loads the dam's basic data into ReportLib.KihonData, which the head cells are compared
    // with next.
    ASSERT_TRUE(GetKihonDataDam(project.code));
    EXPECT_EQ(ws->text(2, 1), ReportLib.KihonData.地整_都道府県名);
    EXPECT_EQ(ws->text(2, 25), ReportLib.KihonData.ダム名);
    EXPECT_EQ(ws->text(2, 33), ReportLib.KihonData.調査年度);
    for (size_t p = 0; p < rounds.size(); ++p) {
        SCOPED_TRACE(p);
        // The second round starts at top 45, so its district row 5 is sheet row 50 and its first
        // record row 16 is sheet row 61.
        const long top = long(p) * kPage;
        const auto& round = rounds[p];
        const auto district = tableRows(U(kT1), U("出力順"), U("AND 調査地区=?"), {round.at(U("調査地区"))});
        ASSERT_EQ(district.size(), 1u);
        EXPECT_EQ(ws->text(top + 5, 5), text(district[0], "ダム湖環境エリア区分"));
        EXPECT_EQ(ws->text(top + 5, 14), text(district[0], "地区番号"));
        EXPECT_EQ(ws->text(top + 5, 22), text(district[0], "地区名"));
        EXPECT_EQ(ws->text(top + 12, 5), text(round, "調査回"));
        EXPECT_EQ(ws->text(top + 27, 1), text(round, "特記事項"));
        const auto records = tableRows(U(kT3), U("出力順"), U("AND 調査地区=? AND 調査回=?"), {round.at(U("調査地区")), round.at(U("調査回"))});
        for (size_t i = 0; i < records.size(); ++i) {
            // Record numbers start again at 1 with each round.
            EXPECT_EQ(ws->text(top + 16 + long(i), 3), QString::number(i + 1));
            EXPECT_EQ(ws->text(top + 16 + long(i), 5), text(records[i], "確認方法"));
            EXPECT_EQ(ws->text(top + 16 + long(i), 14), text(records[i], "種名"));
            EXPECT_EQ(ws->text(top + 16 + long(i), 21), text(records[i], "個体数"));
        }
        // The ten body rows are 15 pt each, and row 34 of the page adds 4. The sum is tested
        // rather than the single rows, since the page must stay equally high however the body's
        // height is divided.
        EXPECT_DOUBLE_EQ(rowsHeight(ws, top + 16, top + 25) + ws->rowHeight(int(top + 34)), 150 + 4);
        // Sorted by role and then by order, as the sheet lists them.
        const auto staff = tableRows(U("T_調査担当者一覧"), U("区分, 整列番号"), U("AND テーブル番号=3054 AND 調査地区=? AND 調査回=?"),
                                     {round.at(U("調査地区")), round.at(U("調査回"))});
        // The sample must have staff for the round, or the comparison of names below would hold
        // for two empty lists.
        EXPECT_FALSE(staff.empty());
        QStringList names;
        for (long r = 27; r <= 30; ++r)
            if (!ws->text(int(top + r), 29).isEmpty()) names << ws->text(int(top + r), 29);
        // A page has four staff rows, 27 to 30, so a longer list shows four names here.
        EXPECT_EQ(names.size(), qsizetype(std::min<size_t>(staff.size(), 4)));
    }
    // Rounds 1-1 and 1-2 share their district's head; the second round's
    // page repeats it.
    EXPECT_EQ(ws->text(kPage + 5, 14), ws->text(5, 14));
    // The dam sample's weather "その他" on 1-2 shows its text; wind and temperature are there.
    EXPECT_FALSE(ws->text(kPage + 12, 28).isEmpty());
    EXPECT_FALSE(ws->text(12, 37).isEmpty());
    EXPECT_TRUE(ws->text(12, 33).endsWith(U("℃")));
    // Hours print without a leading zero, as in 9:30.
    EXPECT_FALSE(ws->text(12, 19).startsWith(u'0')) << ws->text(12, 19).toStdString();
    // Three pages of 45 rows end the print area at row 135.
    EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$AN$%1").arg(3 * kPage));
    // A break is stored as the first row of the new page, here rows 46 and 91.
    EXPECT_EQ(ws->rowBreaks(), (std::set<int>{int(kPage + 1), int(2 * kPage + 1)}));
    // The print area is read a second time from the saved file by another reader, so the check
    // does not rest on the workbook class alone.
    const QJsonObject sheet = openpyxlSheet(path, kSheet);
    EXPECT_EQ(sheet.value(U("printArea")).toString(), QStringLiteral("$A$1:$AN$%1").arg(3 * kPage));
    expectPrintedPages(path, 3);
}

// The round row's cells and the record values.
TEST_F(SightingDamFieldSheetTest, RoundRowAndRecordValueCases)
{
    startDam();
    // With one round left, update() below touches a single row and the sheet has its values in row
    // 12.
    const auto round = keepOneRound();
    // Three fields carry a code beside a free text. Season code 9 and weather code 99 let the free
    // text replace the name; wind code 2 does not, so 突風 must not appear. The times come with and
    // without seconds to cover both forms.
    update(U(kT2), {{U("季節"), Value(U("春季"))},
                    {U("季節コード"), Value(9)},
                    {U("季節その他"), Value(U("梅雨"))},
                    {U("調査年月日1"), Value(U("2026-05-11"))},
                    {U("調査年月日2"), Value(U("2026-05-12"))},
                    {U("調査時刻1"), Value(U("09:30:00"))},
                    {U("調査時刻2"), Value(U("16:05"))},
                    {U("天候"), Value(U("その他"))},
                    {U("天候コード"), Value(99)},
                    {U("天候その他"), Value(U("霧雨"))},
                    {U("気温"), Value()},
                    {U("風の状況"), Value(U("弱"))},
                    {U("風の状況コード"), Value(2)},
                    {U("風の状況その他"), Value(U("突風"))}});
    replaceRecords(round, {U("a"), U("b")});
    auto wb = makeSheet(U("values"));
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(12, 8), U("梅雨"));
    // The second date drops its year when both lie in the same one, and the pair is split by a
    // line break.
    EXPECT_EQ(ws->text(12, 12), U("2026年5月11日～\n5月12日"));
    EXPECT_EQ(ws->text(12, 19), U("9:30"));
    EXPECT_EQ(ws->text(12, 24), U("16:05")) << "a time without seconds keeps its minutes";
    EXPECT_EQ(ws->text(12, 28), U("霧雨"));
    EXPECT_TRUE(ws->text(12, 33).isEmpty()) << "a missing temperature prints nothing";
    EXPECT_EQ(ws->text(12, 37), U("弱")) << "another wind code ignores the free text";
    EXPECT_EQ(ws->text(16, 21), U("0")) << "an empty count";
    EXPECT_EQ(ws->text(17, 21), U("1"));
    EXPECT_EQ(ws->text(16, 29), U("○"));
    EXPECT_TRUE(ws->text(17, 29).isEmpty()) << "a photo code other than 1";
    EXPECT_TRUE(ws->text(16, 31).isEmpty());
    EXPECT_EQ(ws->text(17, 31), U("○"));
    EXPECT_EQ(ws->text(16, 33), U("a"));
    EXPECT_EQ(ws->text(16, 25), U("草地"));
    // Columns 41 and 42 mirror the remark and the environment for measuring a row's height. They
    // lie outside the print area, which ends at column 40, and must be left empty.
    EXPECT_TRUE(ws->text(16, 41).isEmpty() && ws->text(16, 42).isEmpty()) << "measuring cells emptied";

    // The second pass changes just these four fields; the records and the remaining round values
    // stay from the first.
    update(U(kT2), {{U("気温"), Value(12.5)}, {U("季節その他"), Value()}, {U("調査時刻1"), Value(U("朝"))}, {U("調査時刻2"), Value()}});
    wb = makeSheet(U("values2"));
    ASSERT_TRUE(wb);
    ws = wb->sheet(1);
    EXPECT_EQ(ws->text(12, 33), U("12.5℃"));
    EXPECT_EQ(ws->text(12, 8), U("春季")) << "code 9 without its text";
    EXPECT_EQ(ws->text(12, 19), U("朝")) << "a text that is no time stays as it is";
    EXPECT_TRUE(ws->text(12, 24).isEmpty());
}

// Ten records of 15 pt fill the block; the eleventh goes on numbered 11; a
// tall record moves on under its number and the one above reaches down;
// five staff (two leaders, three surveyors) take two pages.
TEST_F(SightingDamFieldSheetTest, RecordsAndStaffShareTheRoundsPages)
{
    startDam();
    const auto round = keepOneRound();
    // A single staff member fits the first page, so in this loop the number of records alone
    // decides how many pages there are.
    replaceStaff(round, 1, 0);
    for (int n : {10, 11}) {
        SCOPED_TRACE(n);
        // One short line per remark keeps each record at the base height of 15 pt, so ten of them
        // fill the 150 pt body exactly.
        QStringList remarks;
        for (int i = 0; i < n; ++i) remarks << QStringLiteral("r%1").arg(i + 1);
        replaceRecords(round, remarks);
        QString path;
        auto wb = makeSheet(QStringLiteral("records%1").arg(n), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        // Row 25 is the last body row, 16 plus 9, and takes number 10 in both cases.
        EXPECT_EQ(ws->text(25, 3), U("10"));
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$AN$%1").arg(n == 10 ? kPage : 2 * kPage));
        if (n == 11) {
            EXPECT_EQ(ws->text(kPage + 16, 3), U("11"));
            EXPECT_EQ(ws->text(kPage + 16, 33), U("r11"));
            EXPECT_EQ(ws->text(kPage + 27, 1), ws->text(27, 1)) << "特記事項 repeated";
            EXPECT_EQ(ws->text(kPage + 12, 5), ws->text(12, 5)) << "rows 1-12 repeated";
        }
        expectPrintedPages(path, n == 10 ? 1 : 2);
    }

    // Two short records and a tall one: the third moves on under number 3.
    replaceStaff(round, 2, 3);
    // The two short records use 30 of the 150 pt and leave 120. The third is capped at 135, which
    // is still too much for that rest, so it moves to the next page whole.
    replaceRecords(round, {U("a"), U("b"), remarkLines(30)});
    QString path;
    auto wb = makeSheet(U("tall"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(kPage + 16, 3), U("3"));
    EXPECT_EQ(ws->text(kPage + 16, 33), remarkLines(30));
    EXPECT_DOUBLE_EQ(ws->rowHeight(int(kPage + 16)), 135) << "a record is capped at 135 pt";
    // Row 18 would have been the third record's place. It is now covered by the second record,
    // which is merged over rows 17 to 25.
    EXPECT_TRUE(ws->text(18, 33).isEmpty());
    EXPECT_EQ(ws->mergeArea(17, 33).r2, 25) << "the record above reaches down the block";
    EXPECT_EQ(ws->mergeArea(17, 14).r2, 25);
    // The caption column stays one merged cell from row 14 down, even though the rows beside it
    // were merged anew.
    EXPECT_EQ(ws->mergeArea(16, 1).r1, 14);
    // The rows freed by the moved record keep their height, so the first page does not shrink.
    EXPECT_DOUBLE_EQ(rowsHeight(ws, 16, 25), 150);
    // On the second page one record takes 135 pt, and the other body rows with row 34 make up the
    // remaining 19 of the 154.
    EXPECT_DOUBLE_EQ(rowsHeight(ws, kPage + 16, kPage + 25) + ws->rowHeight(int(kPage + 34)), 150 + 4);
    // Staff: 2 leaders merged under one label, 2 surveyors on page 1, the
    // third surveyor on page 2 with its label again.
    EXPECT_EQ(ws->text(27, 25), U("調査責任者"));
    EXPECT_EQ(ws->mergeArea(27, 25).r2, 28);
    EXPECT_EQ(ws->text(29, 25), U("調査担当者"));
    EXPECT_EQ(ws->mergeArea(29, 25).r2, 30);
    EXPECT_EQ(ws->text(30, 29), U("担当4"));
    // The four staff rows of page 1 hold 担当1 to 担当4, so 担当5 starts at row 27 of page 2, which is
    // sheet row 72.
    EXPECT_EQ(ws->text(kPage + 27, 29), U("担当5"));
    EXPECT_EQ(ws->text(kPage + 27, 25), U("調査担当者"));
    EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$AN$%1").arg(2 * kPage));
    expectPrintedPages(path, 2);
}

TEST_F(SightingDamFieldSheetTest, DistrictsWithoutRoundsNoDistrictsAMissingKeyAndACancel)
{
    startDam();
    // A zero timer fires only once events are processed, so the flag goes up from the event loop
    // and not at this line.
    QTimer::singleShot(0, [] { ReportLib.CancelFlag = true; });
    label = U("cancel");
    // run() is called directly here, because makeSheet() is for cases that end with a workbook to
    // read.
    EXPECT_TRUE(run(1, 501, kSheet).isEmpty()) << "a cancelled sheet is not saved";

    // A round without its key: one box naming the table, no workbook.
    const auto rounds = tableRows(U(kT2), U("出力順"));
    ASSERT_EQ(rounds.size(), 3u);
    // Both values are kept before the key is wiped: the order still finds the row afterwards, and
    // the key is needed to put it back.
    const Value key = rounds[2].at(U("調査回")), order = rounds[2].at(U("出力順"));
    exec(U("UPDATE [%1] SET 調査回=NULL WHERE 業務コード=? AND 出力順=?").arg(U(kT2)), {order});
    label = U("null_key");
    EXPECT_TRUE(run(1, 501, kSheet).isEmpty());
    // Exactly one box is expected, naming the table and, in brackets, the report that stopped.
    ASSERT_EQ(messages().size(), 1) << messages().join(u'\n').toStdString();
    EXPECT_TRUE(messages()[0].contains(U(kT2))) << messages()[0].toStdString();
    EXPECT_TRUE(messages()[0].contains(U("[R_FieldChousa1_Dam]"))) << messages()[0].toStdString();
    // The round is restored for the cases that follow. This goes to Execute() directly because the
    // new key is the first placeholder, while exec() puts the project code there.
    output->Execute(U("UPDATE [%1] SET 調査回=? WHERE 業務コード=? AND 出力順=?").arg(U(kT2)), {key, Value(project.code), order});

    // The first district without rounds: the second takes page 1.
    const auto districts = tableRows(U(kT1), U("出力順"));
    ASSERT_EQ(districts.size(), 2u);
    exec(U("DELETE FROM [%1] WHERE 業務コード=? AND 調査地区=?").arg(U(kT2)), {districts[0].at(U("調査地区"))});
    QString path;
    auto wb = makeSheet(U("no_rounds"), &path);
    ASSERT_TRUE(wb);
    // A district without rounds takes up no page, not even an empty one, so the single round of
    // the second district ends at row 45.
    EXPECT_EQ(wb->sheet(1)->pageSetup().printArea, QStringLiteral("$A$1:$AN$%1").arg(kPage));
    EXPECT_EQ(wb->sheet(1)->text(5, 14), text(districts[1], "地区番号"));
    expectPrintedPages(path, 1);

    // The districts are still there but no round is. The sheet then prints one page with the dam's
    // head filled and the district cells blank, without the no-data text in row 3.
    clear(U(kT2));
    wb = makeSheet(U("none_with_rounds"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AN$45"));
    ASSERT_TRUE(GetKihonDataDam(project.code));
    EXPECT_EQ(ws->text(2, 25), ReportLib.KihonData.ダム名);
    EXPECT_TRUE(ws->text(3, 1).isEmpty());
    EXPECT_TRUE(ws->text(5, 14).isEmpty());
    expectPrintedPages(path, 1);

    // Now the districts go too. The records are shown to be still present, so the no-data text
    // depends on the districts and not on the records.
    clear(U(kT1));
    ASSERT_FALSE(tableRows(U(kT3), U("出力順")).empty());
    wb = makeSheet(U("no_districts"));
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->text(3, 1), U("対象データがありません"));
}

// The fields only the dam sheets read are in the dam project's tables.
TEST_F(SightingDamFieldSheetTest, TheFieldsOfTheDamSheetsAreInTheirTables)
{
    startDam();
    // The head shared by both sheets' first tables. The loop adds 調査環境1 to 調査環境18 with half-width
    // digits.
    QStringList head{U("調査地区"), U("出力順"), U("ダム湖環境エリア区分"), U("地区番号"), U("地区名")};
    for (int e = 1; e <= 18; ++e) head << QStringLiteral("調査環境%1").arg(e);
    const std::vector<std::pair<const char*, QStringList>> tables = {
        {"T_両爬哺_目撃法フィールドサイン法等調査票1", head},
        {"T_両爬哺_トラップ法調査票_1", head},
        {"T_両爬哺_目撃法フィールドサイン法等調査票2",
         {U("季節コード"), U("季節その他"), U("気温"), U("風の状況"), U("風の状況その他"), U("風の状況コード")}},
        {"T_両爬哺_トラップ法調査票_2", {U("季節コード"), U("季節その他")}},
        {"T_両爬哺_トラップ法調査票_4", {U("トラップ種類"), U("餌の種類")}},
    };
    for (const auto& [table, fields] : tables) {
        SCOPED_TRACE(table);
        // No row is selected; the empty recordset still knows its columns.
        auto rs = output->OpenRecordset(QStringLiteral("SELECT * FROM [%1] WHERE 0=1").arg(output->CheckedTableName(U(table))),
                                        kRsReadOnly);
        ASSERT_TRUE(rs);
        for (const QString& f : fields) EXPECT_TRUE(rs->HasField(f)) << f.toStdString();
    }
}

// The template sheets have the geometry the layouts count on: the page, the
// body rows and their height, the header columns, the merged groups of a
// body row, and measuring columns as wide as the cells they mirror.
TEST_F(SightingDamFieldSheetTest, TheTemplateSheetsHaveTheLayoutsGeometry)
{
    QString error;
    // The template is opened straight from the program's folder, so this test needs no project.
    auto wb = xlsx::Workbook::open(QStringLiteral(FENDLE_BIN_DIR "/フォームExl/ダム_両爬哺Frm.xlsx"), &error);
    ASSERT_TRUE(wb) << error.toStdString();
    const struct {
        const char* sheet;
        const char* printArea;
        long firstBodyRow, bodyRows;
        // Both lists hold first columns. A group ends one column before the next entry, so 3 and 5
        // mean columns 3 to 4, and the last entry of groups serves only as the end of the one
        // before it.
        std::vector<long> header, groups;
        std::vector<std::pair<long, long>> measuring;  // measuring column, the first column of the cell it mirrors
    } cases[] = {
        {"目撃法フィールドサイン法等調査票", "$A$1:$AN$45", 16, 10, {1, 10, 17, 25, 33}, {3, 5, 9, 13, 14, 21, 25, 29, 31, 33, 41},
         {{41, 33}, {42, 25}}},
        {"トラップ法調査票", "$A$1:$AW$51", 28, 9, {1, 11, 20, 29, 41},
         {1, 2, 5, 6, 10, 16, 17, 21, 24, 27, 29, 31, 35, 38, 43, 45, 47, 49, 50}, {{50, 6}, {51, 10}, {52, 17}, {53, 47}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sheet);
        xlsx::Worksheet* ws = wb->sheet(U(c.sheet));
        ASSERT_NE(ws, nullptr);
        EXPECT_EQ(ws->pageSetup().printArea, U(c.printArea));
        // A header cell must begin at the listed column. Were it inside a wider merge, text
        // written there would not be in the merge's first cell.
        for (long col : c.header) EXPECT_EQ(ws->mergeArea(2, int(col)).c1, int(col)) << "header column " << col;
        // For the sighting sheet these are rows 16 to 25, for the trap sheet rows 28 to 36.
        for (long r = c.firstBodyRow; r < c.firstBodyRow + c.bodyRows; ++r) {
            EXPECT_DOUBLE_EQ(ws->rowHeight(int(r)), 15) << r;
            // Every group of a body row is one merged cell of its own.
            for (size_t g = 0; g + 1 < c.groups.size(); ++g) {
                const xlsx::CellRect a = ws->mergeArea(int(r), int(c.groups[g]));
                if (c.groups[g] == 1) continue;  // the caption column, merged down the list
                EXPECT_EQ(a.c1, int(c.groups[g])) << r << " " << c.groups[g];
                EXPECT_EQ(a.c2, int(c.groups[g + 1] - 1)) << r << " " << c.groups[g];
                EXPECT_EQ(a.r1, a.r2) << r << " " << c.groups[g];
            }
        }
        for (const auto& [measure, mirrored] : c.measuring) {
            const xlsx::CellRect a = ws->mergeArea(int(c.firstBodyRow), int(mirrored));
            // The mirrored cell is merged, so its width is the sum of its columns. A measuring
            // column of another width would wrap the text at other places and give a wrong row
            // height; 1.5 pt of difference is allowed.
            double width = 0;
            for (int col = a.c1; col <= a.c2; ++col) width += ws->columnWidthPoints(col);
            EXPECT_NEAR(ws->columnWidthPoints(int(measure)), width, 1.5) << "measuring column " << measure;
            // Without wrapping, a long text would measure as a single line.
            EXPECT_TRUE(ws->style(int(c.firstBodyRow), int(measure)).align.wrap) << measure;
        }
    }
}

// The dam project's selection window lists both amphibian field sheets
// under 現地調査 and makes each.
TEST_F(SightingDamFieldSheetTest, TheDamWindowListsAndMakesBothFieldSheets)
{
    startDam();
    ASSERT_TRUE(GetKihonDataDam(project.code));
    report->ShowXlsSelect(project.code);
    f_XlsSelect* w = ReportLib.XlsSelectForm.data();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(fendle::test::WaitExposed(w));
    const QStringList chosen = ChooseReports(w, 1, {501, 503});
    // The names are compared in order, 501 before 503, which also rules out an empty choice.
    ASSERT_EQ(chosen, (QStringList{kSheet, U("トラップ法調査票")}));
    // Files from earlier runs are removed, so the ones found below come from this window.
    for (const QString& name : chosen) QFile::remove(workbookPath(name));
    MakeChosenReports(w);
    if (HasFatalFailure()) return;
    for (const QString& name : chosen) {
        EXPECT_TRUE(QFileInfo::exists(workbookPath(name))) << name.toStdString();
        auto wb = reopen(workbookPath(name), name);
        ASSERT_TRUE(wb);
        // The dam's name sits in a different header column on the two sheets, 25 on the sighting
        // sheet and 29 on the trap sheet.
        EXPECT_EQ(wb->sheet(1)->text(2, name == kSheet ? 25 : 29), ReportLib.KihonData.ダム名);
    }
}

}  // namespace sighting_dam_sheet_test
}  // namespace fendle::test
