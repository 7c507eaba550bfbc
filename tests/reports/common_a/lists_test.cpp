// The two variable-height lists made through the report run: other organisms
// (32 rows of 21 points, the bird layout apart) and the specimen lists of the
// five groups that keep one; their conversions, page overflow, last page,
// the groups without a list and a record that cannot be written.

#include "reports/common_a/CommonSheetsFixture.h"
#include "reports/sheets/common/OtherOrganismsList.h"
#include "reports/sheets/common/SpecimenLists.h"
#include "reports/ReportCells.h"

using namespace fendle;
using namespace fendle::test;

namespace {
namespace common_lists {


const QString kSonota = S("その他の生物確認状況一覧表");
const QString kHyohon = S("標本管理一覧表");

// n lines of text, for rows of a known fitted height (a line of 9 points is 11.25 points high).
QString Lines(int n)
{
    QStringList l;
    for (int i = 1; i <= n; ++i) l << S("備考%1行目").arg(i);
    return l.join(u'\n');
}

double RowsHeight(const xlsx::Worksheet* ws, long r1, long r2)
{
    // Both ends are included and a hidden row counts as 0, so the sum is the printed height of the
    // range.
    double h = 0;
    for (long r = r1; r <= r2; ++r) h += ws->rowHeight(int(r));
    return h;
}

bool BottomMedium(const MadeReport& m, long row, long col)
{
    // Index 3 of the dumped border list is the bottom edge. A cell absent from the dump gives an
    // empty list and therefore false.
    return m.cells.value(A1(row, col)).toObject().value(S("border")).toArray().at(3).toString() == S("medium");
}

// Rows whose texts are taller than any page: each stops at the row limit of
// 409 points and stands alone on its page, and the list ends after the last.
void ExpectOneTallestRowAPage(const MadeReport& m, long pageHeight, long firstDataRow, long keyColumn,
                              const QStringList& keys)
{
    ASSERT_TRUE(m.ws);
    // The last row is read from the print area, the digits after the final $: $A$1:$S$111 gives
    // 111, which is 3 pages of 37 rows. The page positions below are valid only if it is a
    // multiple of the page height, so this is asserted first.
    const long lastRow = m.printArea().section(u'$', -1).toLong();
    ASSERT_EQ(lastRow % pageHeight, 0) << lastRow;
    ASSERT_EQ(lastRow / pageHeight, keys.size());
    for (long p = 0; p < keys.size(); ++p) {
        SCOPED_TRACE(p + 1);
        // With 37 rows a page and data from row 6, top is 43 for p = 1.
        const long top = p * pageHeight + firstDataRow;
        // Excel allows a row at most 409 points, and two such rows exceed a page, so each record
        // needs a page of its own.
        EXPECT_EQ(m.ws->rowHeight(int(top)), 409.0);
        EXPECT_EQ(m.ws->text(int(top), int(keyColumn)), keys[int(p)]);
        // The rest of the page must be empty in the key column, so no record is written twice or
        // put below another.
        for (long r = top + 1; r <= (p + 1) * pageHeight; ++r) EXPECT_EQ(m.ws->text(int(r), int(keyColumn)), QString()) << r;
    }
}

// ------------------------------------------------------- その他の生物確認状況一覧表

class OtherOrganismsTest : public CommonSheetsTest {
protected:
    // A record as the edit phase writes it, with catalog names; status gives the row's lines.
    void addRecord(int order, const CatalogSpecies& sp, const QString& status = S("目視で確認"))
    {
        // The order fills both 出力順 and No, and the catalog names let a test tell which record a
        // row holds. -1 is Access's True, and the distances 12.5 and 13 are shown as 12.5～13.
        insertRow(S("T_その他の生物確認状況一覧表"),
                  {S("出力順"), S("No"), S("調査項目名"), S("目名"), S("科名"), S("種名"), S("学名"), S("写真の有無"), S("標本の有無"),
                   S("地区番号"), S("河川名"), S("距離"), S("距離2"), S("位置"), S("確認日"), S("確認状況"), S("同定者氏名")},
                  {order, order, S("鳥類"), sp.order, sp.family, sp.name, sp.scientific, -1, 0, S("St.1"),
                   ReportLib.KihonData.河川名, 12.5, 13, S("左岸"), Day(2015, 6, 1), status, S("水辺太郎")});
    }
};

// A page has the data rows 6 to 37, which is 32 × 21 = 672 points. The two counts lie on either
// side of that limit, so a page change that comes one record early or late is noticed.
TEST_F(OtherOrganismsTest, ThirtyTwoRowsFillAPageExactlyAndTheThirtyThirdStartsTheNext)
{
    using L = SonotaSheet;
    for (int n : {32, 33}) {
        SCOPED_TRACE(n);
        start(0, 1);
        // The first turn's 32 records belong to the same project and would be listed with the
        // second turn's.
        output().Execute(S("DELETE FROM T_その他の生物確認状況一覧表"));
        const auto birds = catalogSpecies(S("鳥類"), n);
        for (int i = 0; i < n; ++i) addRecord(i + 1, birds[size_t(i)]);
        ASSERT_TRUE(runReport(1, 7, kSonota)) << lastMessage.toStdString();
        const MadeReport m = reopen(kSonota, S("その他の生物確認状況一覧表_%1件").arg(n));
        ASSERT_TRUE(m.ws);
        const long pages = n == 32 ? 1 : 2;
        EXPECT_EQ(m.printArea(), S("$A$1:$S$%1").arg(pages * L::kPageHeight));
        EXPECT_EQ(m.rowBreaks(), n == 32 ? QList<int>{} : QList<int>{38});
        for (long r = 6; r <= 37; ++r) EXPECT_EQ(m.ws->rowHeight(int(r)), 21.0) << r;
        for (int i = 0; i < n; ++i) {
            // The 33rd record has i = 32 and lands in row 37 + 6 + 0 = 43.
            const long row = i < 32 ? 6 + i : L::kPageHeight + 6 + (i - 32);
            EXPECT_EQ(m.cell(A1(row, 1)), QString::number(i + 1));
            EXPECT_EQ(m.cell(A1(row, 8)), birds[size_t(i)].name);
        }
        if (n == 33) {
            EXPECT_EQ(m.cell(S("H43")), birds[32].name);
            EXPECT_EQ(m.cell(S("A39")), headerValues(false)[0]);
            EXPECT_EQ(RowsHeight(m.ws, 43, 74), 672.0);  // the last page keeps its printed height
        }
    }
}

// Page 1 holds 28 rows of 21 points, 588 of its 672, and the 29th record needs 90. The test
// follows the effect on both pages: the emptied rows and the closing line on the first, the hidden
// rows on the last.
TEST_F(OtherOrganismsTest, ARecordThatNoLongerFitsMovesToTheNextPageAndThePageKeepsItsHeight)
{
    start(0, 6);
    const auto insects = catalogSpecies(S("昆虫"), 31);
    for (int i = 0; i < 28; ++i) addRecord(i + 1, insects[size_t(i)]);
    // Eight lines of 確認状況: 90 points, more than the 84 points the page has left.
    addRecord(29, insects[28], S("1行目\n2行目\n3行目\n4行目\n5行目\n6行目\n7行目\n8行目"));
    addRecord(30, insects[29]);
    addRecord(31, insects[30]);
    ASSERT_TRUE(runReport(1, 7, kSonota)) << lastMessage.toStdString();
    const MadeReport m = reopen(kSonota, S("その他の生物確認状況一覧表_改ページ"));
    ASSERT_TRUE(m.ws);
    EXPECT_EQ(m.printArea(), S("$A$1:$S$74"));
    // The four rows left on page 1 share what the page (and its closing row) had left.
    EXPECT_NEAR(RowsHeight(m.ws, 6, 37), 672.0, 21.0 / 5);
    EXPECT_EQ(m.cell(S("H33")), insects[27].name);  // the 28th stays on page 1 …
    // The four freed rows hold no species name, so nothing of the 29th record's name remains
    // there, and they share one common height.
    for (long r = 34; r <= 37; ++r) {
        EXPECT_EQ(m.cell(A1(r, 8)), QString()) << r;
        EXPECT_EQ(m.ws->rowHeight(int(r)), m.ws->rowHeight(34)) << r;
    }
    // The closing line goes under the last record of the page, row 33, and is checked at both
    // ends, columns A and S.
    EXPECT_TRUE(BottomMedium(m, 33, 1));
    EXPECT_TRUE(BottomMedium(m, 33, 19));
    EXPECT_EQ(m.cell(S("H43")), insects[28].name);  // … the 29th opens page 2
    EXPECT_EQ(m.ws->rowHeight(43), 90.0);
    EXPECT_EQ(m.cell(S("H45")), insects[30].name);
    // The last page hides empty rows from its bottom until its taller row is paid for.
    int hidden = 0;
    // Rows 43 to 45 hold the records, so counting starts at 46. A hidden row reports a height of
    // 0.
    for (long r = 46; r <= 74; ++r) hidden += m.ws->rowHeight(int(r)) == 0;
    // The three records need 132 points where three standard rows take 63. Hiding three rows
    // leaves 69, still too much; the fourth brings it down to 48.
    EXPECT_EQ(hidden, 4);  // 90 + 21 + 21 − 4 × 21 ≤ 3 × 21
    // The tall row, 27 visible standard rows and 4 hidden ones make 90 + 27 × 21 = 657 points.
    EXPECT_LE(RowsHeight(m.ws, 43, 74), 672.0);
}

// A text of 675 points does not fit even an empty page of 672, so moving the record to the next
// page cannot solve it. The run has to accept the row at its limit, go on to the next record and
// come to an end.
TEST_F(OtherOrganismsTest, RowsTallerThanAPageStandOneToAPageAndTheListEnds)
{
    using L = SonotaSheet;
    start(0, 1);
    const auto birds = catalogSpecies(S("鳥類"), 3);
    for (int i = 0; i < 3; ++i) addRecord(i + 1, birds[size_t(i)], Lines(60));  // 675 points of text
    ASSERT_TRUE(runReport(1, 7, kSonota)) << lastMessage.toStdString();
    const MadeReport m = reopen(kSonota, S("その他の生物確認状況一覧表_ページを超える行"));
    ExpectOneTallestRowAPage(m, L::kPageHeight, L::kHeaderRows + 1, 1, {S("1"), S("2"), S("3")});
}

// The bird list ends at column R, one column before the S of the other groups. The second record
// has No 7 but 出力順 2, so the two numbers can be told apart, and it leaves the other fields it does
// not name null.
TEST_F(OtherOrganismsTest, BirdsHaveTheirOwnLayout)
{
    start(0, 4);
    const auto birds = catalogSpecies(S("鳥類"), 2);
    addRecord(1, birds[0]);
    insertRow(S("T_その他の生物確認状況一覧表"), {S("出力順"), S("No"), S("種名"), S("地区番号"), S("河川名"), S("確認状況")},
              {2, 7, birds[1].name, S("St.9"), ReportLib.KihonData.河川名, S("飛翔")});
    ASSERT_TRUE(runReport(1, 7, kSonota)) << lastMessage.toStdString();
    const MadeReport m = reopen(kSonota, S("その他の生物確認状況一覧表_鳥類"));
    ASSERT_TRUE(m.ws);
    EXPECT_EQ(m.printArea(), S("$A$1:$R$37"));
    const QStringList header = headerValues(false);
    EXPECT_EQ(m.cell(S("A2")), header[0]);
    EXPECT_EQ(m.cell(S("F2")), header[1]);
    EXPECT_EQ(m.cell(S("J2")), header[2]);
    EXPECT_EQ(m.cell(S("N2")), header[3]);
    EXPECT_EQ(m.cell(S("Q2")), S("2024"));
    EXPECT_EQ(m.cell(S("A6")), S("1"));
    EXPECT_EQ(m.cell(S("A7")), S("2"));  // 出力順, not No
    EXPECT_EQ(m.cell(S("H6")), birds[0].name);
    EXPECT_EQ(m.cell(S("J6")), birds[0].scientific);
    EXPECT_EQ(m.cell(S("M6")), header[3]);  // 河川名 where the other groups have 地区番号
    EXPECT_EQ(m.cell(S("M7")), header[3]);
    EXPECT_EQ(m.cell(S("N6")), S("12.5～13"));
    EXPECT_EQ(m.cell(S("O6")), S("左岸"));
    EXPECT_EQ(m.cell(S("P6")), S("2015年\n6月1日"));
    EXPECT_EQ(m.cell(S("Q7")), S("飛翔"));
    EXPECT_EQ(m.cell(S("R6")), S("水辺太郎"));
    // Column M shows the river on this list, so a station number such as St.1 in it would mean
    // that the other groups' column order was used.
    for (long r = 1; r <= 37; ++r) EXPECT_FALSE(m.ws->text(int(r), 13).startsWith(S("St."))) << r;
}

TEST_F(OtherOrganismsTest, TheRecordsValuesAreShownAsTheSheetShowsThem)
{
    // Each case is one row; two-line cells keep the standard 21 points, and
    // three lines of 9 points (33.75) are cut to their whole part.
    const struct Case {
        // The group decides the form of the date: group 1 shows 2015年 and 6月1日, group 2 shows
        // 2015. and 6.1, each on two lines.
        int bunya;
        Value photo, specimen, from, to, day;
        QString identifier, affiliation, status;
        QString photoMark, specimenMark, distance, date, identifierText;
        double height;
    } cases[] = {
        {1, 1, 0, 1.5, 2, Day(2015, 6, 1), S("水辺太郎"), S(""), S(""), S("○"), S(""), S("1.5～2"), S("2015年\n6月1日"), S("水辺太郎"), 21},
        {1, -1, Value::null(), 2, 1.5, Value::null(), S("水辺太郎"), S("株式会社利根環境"), S(""), S("○"), S(""), S("2"), S(""),
         S("水辺太郎\n(株式会社利根環境)"), 21},
        {1, Value::null(), 1, 0, 0, Day(2016, 12, 31), S(""), S(""), S("一行目\n二行目\n三行目"), S(""), S("○"), S(""),
         S("2016年\n12月31日"), S(""), 33},  // 33.75 → 33
        {1, 0, -1, Value::null(), Value::null(), Day(2015, 6, 1), S(""), S(""), S(""), S(""), S("○"), S(""), S("2015年\n6月1日"), S(""), 21},
        {2, S("True"), S("False"), 0, 4, Day(2015, 6, 1), S(""), S(""), S(""), S("○"), S(""), S("0～4"), S("2015.\n6.1"), S(""), 21},
    };
    int k = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(k);
        start(0, c.bunya);
        // The row of the case before has to go, so that the new one stands in row 6, where the
        // checks read it.
        output().Execute(S("DELETE FROM T_その他の生物確認状況一覧表"));
        insertRow(S("T_その他の生物確認状況一覧表"),
                  {S("出力順"), S("No"), S("写真の有無"), S("標本の有無"), S("距離"), S("距離2"), S("確認日"), S("同定者氏名"),
                   S("同定者所属"), S("確認状況")},
                  {1, 1, c.photo, c.specimen, c.from, c.to, c.day, c.identifier, c.affiliation, c.status});
        ASSERT_TRUE(runReport(1, 7, kSonota)) << lastMessage.toStdString();
        const MadeReport m = reopen(kSonota, S("その他の生物確認状況一覧表_変換%1").arg(k));
        ASSERT_TRUE(m.ws);
        EXPECT_EQ(m.cell(S("K6")), c.photoMark);
        EXPECT_EQ(m.cell(S("L6")), c.specimenMark);
        EXPECT_EQ(m.cell(S("O6")), c.distance);
        EXPECT_EQ(m.cell(S("Q6")), c.date);
        EXPECT_EQ(m.cell(S("S6")), c.identifierText);
        EXPECT_EQ(m.ws->rowHeight(6), c.height);
        ++k;
    }
}

// The sheet cannot convert あり into a mark. The failure must show in three ways: one box tagged
// with the sheet's function, a last box that names the report, and no workbook.
TEST_F(OtherOrganismsTest, AMarkThatIsNeitherANumberNorYesOrNoStopsTheSheetWithItsErrorBox)
{
    start(0, 1);
    insertRow(S("T_その他の生物確認状況一覧表"), {S("出力順"), S("No"), S("種名"), S("写真の有無")}, {1, 1, S("カワセミ"), S("あり")});
    EXPECT_FALSE(runReport(1, 7, kSonota));
    int errorBoxes = 0;
    // A match adds 1 to the count, so an error box shown twice would give 2.
    for (const MessageBoxCall& c : messages) errorBoxes += c.text.endsWith(S("[A_SonotaSeibutu]"));
    EXPECT_EQ(errorBoxes, 1);
    EXPECT_TRUE(lastMessage.contains(kSonota)) << lastMessage.toStdString();
    // runReport removes an older workbook before the run, so a file found here could not be left
    // from an earlier test step.
    EXPECT_FALSE(QFileInfo::exists(reportFile(kSonota)));
}

TEST_F(OtherOrganismsTest, WithoutRecordsTheSheetSaysSo)
{
    start(0, 3);
    ASSERT_TRUE(runReport(1, 7, kSonota));
    const MadeReport m = reopen(kSonota, S("その他の生物確認状況一覧表_対象データなし"));
    EXPECT_EQ(m.cell(S("A3")), S("対象データがありません"));
    EXPECT_EQ(m.cell(S("N2")), headerValues(false)[3]);
    EXPECT_EQ(m.printArea(), S("$A$1:$S$37"));  // the template's
}

// ------------------------------------------------------------------ 標本管理一覧表

class SpecimenTest : public CommonSheetsTest {
protected:
    // The name follows project.bunya, T_魚類_標本管理一覧表 for group 1, so start must have set the group
    // before a row is added.
    QString table() const { return S("T_") + GetBunyaNameForTest() + S("_標本管理一覧表"); }
    QString GetBunyaNameForTest() const
    {
        // Groups 4 and 7 would fall through to the insect name; the test that uses these groups
        // adds no specimens and does not ask for the table.
        switch (project.bunya) {
        case 1: return S("魚類");
        case 2: return S("底生動物");
        case 3: return S("植物");
        case 5: return S("両爬哺");
        default: return S("昆虫");
        }
    }
    // A specimen of the group as the edit phase writes it; note gives 備考.
    void addSpecimen(int order, const QString& note = QString(), const QString& affiliation = QString())
    {
        // cols and values are matched by position, so each branch below has to append the same
        // number of entries to both, in the same order.
        QStringList cols = {S("出力順"), S("標本番号"), S("河川名"), S("地区番号"), S("採集者氏名"), S("採集者所属"), S("採集年月日1"),
                            S("同定者氏名"), S("備考")};
        // The number is padded to three digits: order 1 becomes S-001, order 30 becomes S-030.
        SqlParams values = {order, S("S-%1").arg(order, 3, 10, QLatin1Char('0')), ReportLib.KihonData.河川名, S("St.1"),
                            S("水辺太郎"), affiliation, Day(2015, 6, 1), S("川原花子"), note};
        // Group 2 gets neither a species nor coordinates; the next branch gives it a 分類群, a
        // quadrat and a habitat class instead. A column that the table lacks would fail the
        // INSERT, so a new field belongs in the branch of the groups that have it.
        if (project.bunya != 2) {
            cols << S("水系名") << S("地区名") << S("種名") << S("採集地の地名") << S("緯度") << S("経度") << S("同定年月日1")
                 << S("標本の形式");
            values.insert(values.end(), {ReportLib.KihonData.水系名, S("利根大堰上流"), S("ウグイ"), S("埼玉県行田市"),
                                         S("36.1836"), S("139.4497"), Day(2015, 7, 10), S("液浸")});
        }
        if (project.bunya == 2) {
            cols << S("分類群") << S("コドラート番号") << S("調査対象環境区分名");
            values.insert(values.end(), {S("カゲロウ目"), 3, S("1.瀬")});
        }
        // These three groups also get a storage number and the counts of 雌 and 雄; 2 and 3 are
        // shown as 2：3.
        if (project.bunya == 1 || project.bunya == 5 || project.bunya == 6) {
            cols << S("保管番号") << S("雌") << S("雄");
            values.insert(values.end(), {S("K-%1").arg(order), 2, 3});
        }
        insertRow(table(), cols, values);
    }
};

// One filled specimen per group is compared with that group's own column plan. The 標本番号 S-001, for
// example, stands in column 3 for fish, in column 1 for groups 2 and 3, and in column 2 for groups
// 5 and 6.
TEST_F(SpecimenTest, EachGroupsListPutsTheFieldsInItsColumns)
{
    struct Case {
        int bunya;
        long pageHeight, lastColumn;
        // The columns of the five header values in row 2, in the order headerValues returns them.
        std::array<long, 5> header;
        std::vector<std::pair<long, QString>> cells;  // column, text in the first data row
    };
    const Case cases[] = {
        {1, 34, 66, {1, 8, 15, 22, 29},
         {{1, S("K-1")}, {3, S("S-001")}, {15, S("ウグイ")}, {25, S("利根川")}, {31, S("利根大堰上流")}, {35, S("St.1")},
          {38, S("埼玉県行田市")}, {41, S("36.1836,139.4497")}, {47, S("2：3")}, {50, S("水辺太郎")}, {53, S("2015.06.01")},
          {56, S("川原花子")}, {59, S("2015.07.10")}, {62, S("備考あり")}, {64, S("液浸")}}},
        {2, 37, 32, {1, 7, 14, 21, 27},
         {{1, S("S-001")}, {4, S("カゲロウ目")}, {8, S("2015.\n06.01")}, {14, S("St.1")}, {17, S("3,\n1.瀬")}, {22, S("水辺太郎")},
          {26, S("川原花子")}, {30, S("備考あり")}}},
        {3, 36, 21, {1, 5, 8, 11, 13},
         {{1, S("S-001")}, {7, S("ウグイ")}, {10, S("利根川")}, {12, S("利根大堰上流")}, {13, S("St.1")}, {14, S("埼玉県行田市")},
          {15, S("36.1836,139.4497")}, {16, S("水辺太郎")}, {17, S("2015.06.01")}, {18, S("川原花子")}, {19, S("2015.07.10")},
          {20, S("備考あり")}, {21, S("液浸")}}},
        {5, 34, 43, {1, 5, 9, 13, 17},
         {{1, S("K-1")}, {2, S("S-001")}, {9, S("ウグイ")}, {14, S("利根川")}, {18, S("利根大堰上流")}, {20, S("St.1")},
          {21, S("埼玉県行田市")}, {24, S("36.1836,139.4497")}, {30, S("2：3")}, {31, S("水辺太郎")}, {32, S("2015.06.01")},
          {35, S("川原花子")}, {37, S("2015.07.10")}, {40, S("備考あり")}, {41, S("液浸")}}},
        {6, 34, 30, {1, 5, 7, 10, 14},
         {{1, S("K-1")}, {2, S("S-001")}, {4, S("ウグイ")}, {6, S("利根川")}, {8, S("利根川")}, {9, S("利根大堰上流")},
          {11, S("St.1")}, {13, S("埼玉県行田市")}, {16, S("36.1836,139.4497")}, {17, S("2：3")}, {18, S("水辺太郎")},
          {19, S("2015.06.01")}, {22, S("川原花子")}, {24, S("2015.07.10")}, {27, S("備考あり")}, {28, S("液浸")}}},
    };
    // Each group has a table of its own, so the specimen of the turn before need not be deleted.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bunya);
        start(0, c.bunya);
        addSpecimen(1, S("備考あり"));
        const SpecimenLayout* layout = FindSpecimenLayout(c.bunya);
        // The layout is dereferenced next, so a null result has to end the test here.
        ASSERT_TRUE(layout);
        EXPECT_EQ(layout->pageHeight, c.pageHeight);
        EXPECT_EQ(layout->lastColumn, c.lastColumn);
        ASSERT_TRUE(runReport(1, 4, kHyohon)) << lastMessage.toStdString();
        const MadeReport m = reopen(kHyohon, S("標本管理一覧表_%1").arg(c.bunya));
        ASSERT_TRUE(m.ws);
        // Column 66 is BN, so the fish list is expected to print $A$1:$BN$34.
        EXPECT_EQ(m.printArea(), S("$A$1:$%1$%2").arg(xlsx::columnName(int(c.lastColumn))).arg(c.pageHeight));
        const QStringList header = headerValues(false);
        for (int h = 0; h < 4; ++h) EXPECT_EQ(m.cell(A1(2, c.header[size_t(h)])), header[h]) << h;
        EXPECT_EQ(m.cell(A1(2, c.header[4])), S("2024"));
        for (const auto& [column, text] : c.cells) EXPECT_EQ(m.cell(A1(5, column)), text) << column;
        // Nothing outside the print area: the measuring copy is gone.
        for (long r = 1; r <= m.ws->lastRow(); ++r) EXPECT_EQ(m.ws->text(int(r), int(c.lastColumn + 1)), QString()) << r;
    }
}

// The rows are inserted directly because addSpecimen writes fixed values where these cases need
// nulls and zeros. The counts give a dash when both are 0 or both null, and 2： when 雄 is null. The
// coordinates get a comma when both are present; otherwise the one that is there stands alone.
TEST_F(SpecimenTest, TheConversionsOfTheSpecimenCells)
{
    start(0, 1);
    // 雌 and 雄, 緯度 and 経度, 採集者 with and without an affiliation.
    const struct {
        Value female, male, lat, lon;
        QString affiliation;
        QString ratio, position, person;
    } cases[] = {
        {0, 0, S("36.1836"), Value::null(), S(""), S("―"), S("36.1836"), S("水辺太郎")},
        {2, 3, S("36.1836"), S("139.4497"), S("株式会社利根環境"), S("2：3"), S("36.1836,139.4497"), S("水辺太郎\n(株式会社利根環境)")},
        {2, Value::null(), Value::null(), S("139.4497"), S(""), S("2："), S("139.4497"), S("水辺太郎")},
        {Value::null(), Value::null(), Value::null(), Value::null(), S(""), S("―"), S(""), S("水辺太郎")},
    };
    int k = 0;
    for (const auto& c : cases) {
        ++k;
        insertRow(table(), {S("出力順"), S("雌"), S("雄"), S("緯度"), S("経度"), S("採集者氏名"), S("採集者所属"), S("採集年月日1")},
                  {k, c.female, c.male, c.lat, c.lon, S("水辺太郎"), c.affiliation, Value::null()});
    }
    ASSERT_TRUE(runReport(1, 4, kHyohon)) << lastMessage.toStdString();
    const MadeReport m = reopen(kHyohon, S("標本管理一覧表_変換"));
    // After the inserts k is the number of cases, and 出力順 puts case i in row 5 + i.
    for (int i = 0; i < k; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(m.cell(A1(5 + i, 47)), cases[i].ratio);
        EXPECT_EQ(m.cell(A1(5 + i, 41)), cases[i].position);
        EXPECT_EQ(m.cell(A1(5 + i, 50)), cases[i].person);
        EXPECT_EQ(m.cell(A1(5 + i, 53)), QString());  // no date
    }
    // Benthic animals: the quadrat and the class.
    start(0, 2);
    // Without a class the cell stays empty, even with quadrat 3. With a class, a quadrat of 0 or
    // null is left out and the class stands alone.
    const struct {
        Value quadrat;
        QString cls, shown;
    } quadrats[] = {{3, S("1.瀬"), S("3,\n1.瀬")}, {0, S("2.淵"), S("2.淵")}, {3, S(""), S("")}, {Value::null(), S("4.ワンド・たまり・湛水域"), S("4.ワンド・たまり・湛水域")}};
    k = 0;
    for (const auto& q : quadrats) {
        ++k;
        insertRow(table(), {S("出力順"), S("コドラート番号"), S("調査対象環境区分名"), S("採集年月日1")}, {k, q.quadrat, q.cls, Value::null()});
    }
    ASSERT_TRUE(runReport(1, 4, kHyohon)) << lastMessage.toStdString();
    const MadeReport b = reopen(kHyohon, S("標本管理一覧表_底生_変換"));
    for (int i = 0; i < k; ++i) {
        EXPECT_EQ(b.cell(A1(5 + i, 17)), quadrats[i].shown) << i;
        EXPECT_EQ(b.cell(A1(5 + i, 8)), QString()) << i;
    }
}

// The page offers 30 × 21 = 630 points in rows 5 to 34. The loop tests that limit by the number of
// records, the second part by height, with a tall record that does not fit although two rows are
// still free.
TEST_F(SpecimenTest, FishPagesFitExactlyOverflowAndMove)
{
    // 30 standard rows fill page 1 exactly; 31 start page 2.
    for (int n : {30, 31}) {
        SCOPED_TRACE(n);
        start(0, 1);
        output().Execute(S("DELETE FROM T_魚類_標本管理一覧表"));
        for (int i = 1; i <= n; ++i) addSpecimen(i);
        ASSERT_TRUE(runReport(1, 4, kHyohon)) << lastMessage.toStdString();
        const MadeReport m = reopen(kHyohon, S("標本管理一覧表_魚類_%1件").arg(n));
        EXPECT_EQ(m.printArea(), S("$A$1:$BN$%1").arg(n == 30 ? 34 : 68));
        EXPECT_EQ(m.cell(S("C34")), S("S-030"));
        // With 34 rows a page and data from row 5, the 31st record belongs in row 39.
        EXPECT_EQ(m.cell(S("C39")), n == 31 ? S("S-031") : QString());
        EXPECT_EQ(RowsHeight(m.ws, 5, 34), 630.0);
    }
    // 28 standard rows and a row of five lines (56.25 → 56 points): the page has 42 points left.
    start(0, 1);
    // The loop's 31 records have to go, since start leaves the list table as it is.
    output().Execute(S("DELETE FROM T_魚類_標本管理一覧表"));
    for (int i = 1; i <= 28; ++i) addSpecimen(i);
    // 588 + 56 = 644 points exceed the 630 of the page, so this record has to move.
    addSpecimen(29, Lines(5));
    addSpecimen(30);
    ASSERT_TRUE(runReport(1, 4, kHyohon)) << lastMessage.toStdString();
    const MadeReport m = reopen(kHyohon, S("標本管理一覧表_魚類_改ページ"));
    EXPECT_EQ(m.printArea(), S("$A$1:$BN$68"));
    EXPECT_EQ(m.cell(S("C32")), S("S-028"));
    EXPECT_EQ(m.ws->rowHeight(33), 21.0);  // (630 − 588) / 2
    EXPECT_EQ(m.ws->rowHeight(34), 21.0);
    EXPECT_EQ(m.cell(S("C33")), QString());
    EXPECT_TRUE(BottomMedium(m, 32, 1));
    EXPECT_TRUE(BottomMedium(m, 32, 66));
    EXPECT_EQ(m.cell(S("C39")), S("S-029"));  // written again at the top of page 2
    EXPECT_EQ(m.ws->rowHeight(39), 56.0);
    EXPECT_EQ(m.cell(S("C40")), S("S-030"));
    // BJ is column 62, 備考. All five lines have to arrive with the moved record.
    EXPECT_EQ(m.cell(S("BJ39")), Lines(5));
    EXPECT_EQ(m.ws->text(39, 67), QString());  // the measuring copy is gone
}

// The ten records take 50 points more than ten standard rows. Hiding three empty rows saves 63,
// and the 13 left over are added to row 35. On the plant list rows 5 to 36 then make 260 + 17 × 21
// + 23.5 + 10.5 = 651 points, as much as 30 × 21 + 2 × 10.5.
TEST_F(SpecimenTest, TheLastPagePaysForItsTallRowsAndTheRowBelowTakesWhatIsLeft)
{
    // Ten rows of 260 points: seven standard rows, two of 34 and one of 45 points.
    for (int bunya : {3, 1}) {
        SCOPED_TRACE(bunya);
        start(0, bunya);
        // Record 3 has four lines, 45 points; records 5 and 8 have three, whose 33.75 points count
        // as 34 here. With seven standard rows that is 147 + 45 + 68 = 260.
        for (int i = 1; i <= 10; ++i) addSpecimen(i, i == 3 ? Lines(4) : i == 5 || i == 8 ? Lines(3) : QString());
        ASSERT_TRUE(runReport(1, 4, kHyohon)) << lastMessage.toStdString();
        const MadeReport m = reopen(kHyohon, S("標本管理一覧表_最終ページ_%1").arg(bunya));
        ASSERT_TRUE(m.ws);
        EXPECT_EQ(RowsHeight(m.ws, 5, 14), 260.0);
        for (long r = 15; r <= 31; ++r) EXPECT_EQ(m.ws->rowHeight(int(r)), 21.0) << r;
        for (long r = 32; r <= 34; ++r) EXPECT_EQ(m.ws->rowHeight(int(r)), 0.0) << r;  // three empty rows hidden
        EXPECT_EQ(m.ws->rowHeight(35), 23.5);  // 210 − 197 + 10.5
        // Row 31 is the last row before the hidden ones, so the closing line has to be here to be
        // seen.
        EXPECT_TRUE(BottomMedium(m, 31, 1));
        if (bunya == 3) {
            // The plant page has 36 rows, two more than the fish page, and so includes the thin
            // row 36 in its print area.
            EXPECT_EQ(m.ws->rowHeight(36), 10.5);
            EXPECT_EQ(m.printArea(), S("$A$1:$U$36"));
        }
    }
}

// The two layouts differ in page height, 34 and 36 rows, and in the column of the specimen number.
TEST_F(SpecimenTest, RowsTallerThanAPageStandOneToAPageAndTheListEnds)
{
    for (int bunya : {1, 3}) {
        SCOPED_TRACE(bunya);
        start(0, bunya);
        for (int i = 1; i <= 3; ++i) addSpecimen(i, Lines(60));
        ASSERT_TRUE(runReport(1, 4, kHyohon)) << lastMessage.toStdString();
        const MadeReport m = reopen(kHyohon, S("標本管理一覧表_ページを超える行_%1").arg(bunya));
        const SpecimenLayout* layout = FindSpecimenLayout(bunya);
        ASSERT_TRUE(layout);
        // The column is looked up because it depends on the group: 3 on the fish list, 1 on the
        // plant list.
        const long numberColumn = SpecimenColumn(bunya, S("標本番号"));
        ASSERT_GT(numberColumn, 0);
        // Data begin in row 5, so the second record is expected in row 39 on the fish list and in
        // row 41 on the plant list.
        ExpectOneTallestRowAPage(m, layout->pageHeight, SpecimenSheet::kHeaderRows + 1, numberColumn,
                                 {S("S-001"), S("S-002"), S("S-003")});
    }
}

// The refusal shows no box of its own: the reason goes to the log and to PartNote, and the
// workbook keeps the template sheet alone. The run then puts the reason into its last message.
TEST_F(SpecimenTest, BirdsAndPlanktonHaveNoSpecimenListOfThisForm)
{
    for (int bunya : {4, 7}) {
        SCOPED_TRACE(bunya);
        start(0, bunya);
        report->DebugMode(true);
        // The part as the run prepares it, from the fish template's sheet: the
        // report list offers birds no such part, so the entry is called directly.
        if (!ExcelApp()) StartExcel();
        ASSERT_TRUE(OpenWorkbook(ReportLib.OutputWorkbook, prog.file(S("part.xlsx")), true, true));
        ASSERT_TRUE(ExlSheetCopy2(lib.file(S("フォームExl/魚類Frm.xlsx")), ReportLib.OutputWorkbook, kHyohon,
                                  ReportLib.TemplateSheetName));
        // Emptied first, so that a reason found afterwards was written by this call.
        ReportLib.PartNote.clear();
        ScriptedMessages boxes;
        EXPECT_FALSE(A_Hyohonkanri(kHyohon));
        EXPECT_EQ(boxes.count(), 0);
        const QString line = S("標本管理一覧表を作成できません。(分野コード = %1)").arg(bunya);
        EXPECT_TRUE(readLog().contains(line)) << readLog().toStdString();
        EXPECT_EQ(ReportLib.PartNote, line);
        EXPECT_EQ(ReportLib.OutputWorkbook->sheetNames(), QStringList{ReportLib.TemplateSheetName});  // nothing copied
        // The workbook was opened here and not by a run, so it is closed here before the next
        // group starts.
        CloseWorkbook(ReportLib.OutputWorkbook);
    }
    // Through the run, the plankton part is listed as not made with that reason.
    EXPECT_FALSE(runReport(1, 4, kHyohon));
    // The loop ended with group 7, which is still the project's group when this run is made.
    EXPECT_TRUE(lastMessage.contains(S("標本管理一覧表を作成できません。(分野コード = 7)"))) << lastMessage.toStdString();
}

// Two specimens are listed, so an error shown once per record would give two boxes instead of one.
TEST_F(SpecimenTest, ARowThatCannotBeWrittenShowsOneErrorBoxAndMakesNothing)
{
    start(0, 1);
    addSpecimen(1);
    addSpecimen(2);
    // An output database whose list lacks a column the list prints.
    output().Execute(S("ALTER TABLE T_魚類_標本管理一覧表 DROP COLUMN 標本の形式"));
    EXPECT_FALSE(runReport(1, 4, kHyohon));
    QStringList errorBoxes;
    // The boxes are picked by title, so a message of the run under another title does not count.
    for (const MessageBoxCall& c : messages)
        if (c.title == S("エラーメッセージ")) errorBoxes << c.text;
    ASSERT_EQ(errorBoxes.size(), 1) << errorBoxes.join(S(" / ")).toStdString();
    EXPECT_TRUE(errorBoxes.first().endsWith(S("[A_Hyohonkanri]"))) << errorBoxes.first().toStdString();
    EXPECT_FALSE(QFileInfo::exists(reportFile(kHyohon)));
}

TEST_F(SpecimenTest, WithoutSpecimensTheSheetSaysSo)
{
    // These are the five groups with a layout. Their tables differ, and no specimen is added to
    // any of them.
    for (int bunya : {1, 2, 3, 5, 6}) {
        SCOPED_TRACE(bunya);
        start(0, bunya);
        ASSERT_TRUE(runReport(1, 4, kHyohon));
        const MadeReport m = reopen(kHyohon, S("標本管理一覧表_対象データなし_%1").arg(bunya));
        EXPECT_EQ(m.cell(S("A3")), S("対象データがありません"));
        EXPECT_EQ(m.cell(S("A2")), headerValues(false)[0]);
    }
}

}  // namespace common_lists
}  // namespace
