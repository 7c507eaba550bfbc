// The water-area and structure field sheets of the river base map over the
// sample's base-map project as the aggregation run writes it: every member
// with its survey header, period, notes, items and print setup; then the
// family's page rules on the riffle sheet (14 and 15 one-line items, a row
// that moves to the next page, a row taller than a page, nine staff lines
// with a role run across the page start and an unknown role code), the
// period texts, the no-data case, a staff list the user gives up on and a
// cancel that saves nothing.

#include "reports/basemap/BaseMapReportFixture.h"

#include "foundation/ExcelOps.h"
#include "platform/xlsx/Worksheet.h"

#include <set>

namespace fendle::test {
namespace {

class WaterAreaSheetsTest : public BaseMapReportTest {
protected:
    // The survey header of row 2 of page p (from 1) of the finished sheet.
    void expectHeader(xlsx::Worksheet* ws, const WaterAreaMember& m, long page)
    {
        EXPECT_TRUE(GetKihonData(project.code));
        const KihonRecord& k = ReportLib.KihonData;
        const QStringList header = {k.地整_都道府県名, k.事務所_部局名, k.水系名, k.河川名};
        for (int c = 0; c < 4; ++c) {
            EXPECT_FALSE(header[c].isEmpty());
            EXPECT_EQ(ws->text(int((page - 1) * m.P + 2), int(m.header[size_t(c)])), header[c]) << c;
        }
    }
    static long row(const WaterAreaMember& m, long page, long pageRow) { return (page - 1) * m.P + pageRow; }
    static QString printArea(const WaterAreaMember& m, long pages)
    {
        return QStringLiteral("$A$1:$%1$%2").arg(QString::fromUtf8(m.lastColumn)).arg(m.P * pages);
    }
    static std::set<int> breaks(const WaterAreaMember& m, long pages)
    {
        std::set<int> b;
        for (long p = 2; p <= pages; ++p) b.insert(int((p - 1) * m.P + 1));
        return b;
    }
    // The sum of the item rows' and the balance row's heights of page p.
    static double itemAreaHeight(xlsx::Worksheet* ws, const WaterAreaMember& m, long page)
    {
        double h = 0;
        for (long r = m.H + 1; r <= m.balanceRow; ++r) h += ws->rowHeight(int(row(m, page, r)));
        return h;
    }
};

// Every member made from the aggregated sample: header, period and notes,
// the first item's number, one page (two for the riffles, whose nine persons
// run onto a second), the print area; a revetment on neither bank.
TEST_F(WaterAreaSheetsTest, EveryMemberShowsTheSampleSurvey)
{
    startAggregated();
    for (const WaterAreaMember* m : {&kRiffle, &kStillWater, &kInflow, &kBankProtection, &kCrossStructure}) {
        SCOPED_TRACE(m->sheet);
        const QStringList items = column(QStringLiteral("SELECT 出力順 FROM [%1] WHERE 業務コード=? ORDER BY 出力順").arg(table(*m, 2)));
        ASSERT_FALSE(items.isEmpty()) << "the aggregation fills " << m->sheet;
        const QStringList notes = column(QStringLiteral("SELECT 特記事項 FROM [%1] WHERE 業務コード=?").arg(table(*m, 1)));
        ASSERT_EQ(notes.size(), 1);
        QString path;
        auto wb = make(*m, U("sample"), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        // The riffle list names nine persons: the ninth makes page 2.
        const long pages = m == &kRiffle ? 2 : 1;
        expectHeader(ws, *m, 1);
        EXPECT_EQ(ws->pageSetup().printArea, printArea(*m, pages));
        EXPECT_EQ(ws->rowBreaks(), breaks(*m, pages));
        EXPECT_FALSE(ws->text(int(m->F), 1).isEmpty()) << "the period";
        EXPECT_EQ(ws->text(int(m->F + 1), 2), notes[0]);
        if (m == &kBankProtection) {
            EXPECT_FALSE(ws->text(int(m->H + 1), 1).isEmpty()) << "the river and distance";
            EXPECT_EQ(ws->text(21, 6), U("石狩大橋"));
            EXPECT_EQ(ws->text(22, 6), U("月形"));
            // The third item lies on neither bank: "―" under both banks.
            EXPECT_EQ(ws->text(int(m->H + 3), 5), U("―"));
            EXPECT_EQ(ws->text(int(m->H + 3), 7), U("―"));
            EXPECT_EQ(ws->text(int(m->H + 3), 18), U("橋脚周りの根固めブロック"));
        } else {
            EXPECT_EQ(ws->text(int(m->H + 1), 1), U("1"));
        }
        EXPECT_EQ(ws->text(3, 1), QString());
        const QStringList staff = column(
            U("SELECT 氏名 FROM [T_調査担当者一覧] WHERE 業務コード=? AND テーブル番号=? ORDER BY 整列番号"), {Value(m->staffTable)});
        ASSERT_FALSE(staff.isEmpty()) << "the aggregation writes the staff of " << m->sheet;
        EXPECT_EQ(ws->text(int(m->F), int(m->nameColumn)), staff[0]);
        if (m == &kRiffle) {
            ASSERT_EQ(staff.size(), 9);
            EXPECT_EQ(ws->text(int(m->F + 7), int(m->nameColumn)), staff[7]);
            EXPECT_EQ(ws->text(int(row(*m, 2, m->F)), int(m->nameColumn)), staff[8]) << "the ninth person starts page 2";
            EXPECT_EQ(ws->text(int(row(*m, 2, m->F)), int(m->roleColumn)), U("調査担当者"));
        }
        expectPrintedPages(path, int(pages));
    }
}

TEST_F(WaterAreaSheetsTest, RiffleCellsFollowTheValueRules)
{
    startAggregated();
    struct Case {
        OutputValues values;
        std::vector<std::pair<long, QString>> cells;  // column, text
    };
    const std::vector<Case> cases = {
        // riffle and pool, river name with no distances: the name and an empty second line
        {{{U("区分1"), Value(1)}, {U("区分2"), Value(-1)}, {U("区分3"), Value(0)}, {U("河川名"), Value(U("石狩川"))}},
         {{2, U("○")}, {3, U("○")}, {4, QString()}, {5, U("石狩川\n")}}},
        // no river name, 120 to 350
        {{{U("距離1"), Value(120)}, {U("距離2"), Value(350)}}, {{5, U("120.00～350.00")}}},
        // an end before the start prints the start alone; a Null flag marks nothing
        {{{U("河川名"), Value(U("夕張川"))}, {U("距離1"), Value(4.5)}, {U("距離2"), Value(2)}, {U("区分1"), Value()}},
         {{2, QString()}, {5, U("夕張川\n4.50")}}},
        // bed and bottom materials in H-L and M-P, sizes and slope as stored
        {{{U("河床材料2"), Value(1)}, {U("河床材料5"), Value(1)}, {U("干潟の底質1"), Value(1)}, {U("干潟の底質4"), Value(1)},
          {U("幅"), Value(12.5)}, {U("長さ"), Value(40)}, {U("河床勾配"), Value(U("1/500"))}, {U("備考"), Value(U("瀬頭"))}},
         {{8, QString()}, {9, U("○")}, {12, U("○")}, {13, U("○")}, {16, U("○")}, {6, U("12.5")}, {7, U("40")},
          {17, U("1/500")}, {20, U("瀬頭")}, {18, QString()}}},
    };
    std::vector<OutputValues> rows;
    for (const Case& c : cases) rows.push_back(c.values);
    replaceItems(kRiffle, rows);
    auto wb = make(kRiffle, U("values"));
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    for (size_t i = 0; i < cases.size(); ++i)
        for (const auto& [col, text] : cases[i].cells)
            EXPECT_EQ(ws->text(int(kRiffle.H + 1 + long(i)), int(col)), text) << "case " << i << " column " << col;
}

// Fourteen one-line riffles fill page 1 exactly: a second page with the
// frame, the period and the notes follows (A1:T80); fifteen put the last on
// page 2.
TEST_F(WaterAreaSheetsTest, FourteenRifflesFillAPageAndAFrameFollows)
{
    startAggregated();
    exec(U("UPDATE [T_植物_早瀬_淵_干潟調査票_1] SET 特記事項='増水後の調査' WHERE 業務コード=?"));
    for (int n : {14, 15}) {
        SCOPED_TRACE(n);
        plainItems(kRiffle, n);
        QString path;
        auto wb = make(kRiffle, QStringLiteral("riffles_%1").arg(n), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->pageSetup().printArea, printArea(kRiffle, 2));
        EXPECT_EQ(ws->rowBreaks(), breaks(kRiffle, 2));
        expectHeader(ws, kRiffle, 2);
        EXPECT_EQ(ws->text(int(row(kRiffle, 1, 20)), 1), U("14"));
        EXPECT_EQ(ws->text(int(row(kRiffle, 2, 7)), 1), n == 15 ? U("15") : QString());
        for (long page : {1L, 2L}) {
            EXPECT_EQ(ws->text(int(row(kRiffle, page, 23)), 1), ws->text(23, 1)) << page;
            EXPECT_EQ(ws->text(int(row(kRiffle, page, 24)), 2), U("増水後の調査")) << page;
            EXPECT_DOUBLE_EQ(itemAreaHeight(ws, kRiffle, page), itemAreaHeight(ws, kRiffle, 1)) << page;
        }
        expectPrintedPages(path, 2);
    }
}

// A long remark makes its row taller; the row that passes 294 points starts
// page 2, page 1 keeps its printed height; a remark taller than a page stands
// alone on its page instead of moving on without end.
TEST_F(WaterAreaSheetsTest, TallRowsMoveToTheNextPageAndAnOversizedRowStandsAlone)
{
    startAggregated();
    QString tall;
    for (int i = 0; i < 4; ++i) tall += QStringLiteral("早瀬の上流側に砂州が発達し澪筋が右岸へ寄る。");
    QString huge;
    for (int i = 0; i < 80; ++i) huge += QStringLiteral("礫河原の植生が拡大している。\n");
    std::vector<OutputValues> rows;
    for (int i = 0; i < 12; ++i) rows.push_back({{U("備考"), Value(tall)}});
    rows.push_back({{U("備考"), Value(huge)}});
    rows.push_back({{U("河川名"), Value(U("石狩川"))}});
    replaceItems(kRiffle, rows);
    QString path;
    auto wb = make(kRiffle, U("tall_rows"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    const double standard = 14 * 21 + ws->rowHeight(21 + 3 * 40);  // the frame page behind the last keeps the template
    ASSERT_GT(ws->rowHeight(7), 21.0);
    // Page 1 holds as many tall rows as 294 points allow; every page prints the same height.
    long onFirst = 0;
    while (onFirst < 14 && !ws->text(int(7 + onFirst), 1).isEmpty()) ++onFirst;
    EXPECT_LT(onFirst, 12);
    EXPECT_GT(onFirst, 0);
    const long pages = ws->rowBreaks().size() + 1;
    EXPECT_GE(pages, 3);
    for (long p = 1; p <= pages; ++p) EXPECT_DOUBLE_EQ(itemAreaHeight(ws, kRiffle, p), standard) << p;
    // The oversized remark is alone on its page, capped; the item after it is on the next.
    long hugePage = 0;
    for (long p = 1; p <= pages; ++p)
        if (ws->text(int(row(kRiffle, p, 7)), 1) == U("13")) hugePage = p;
    ASSERT_GT(hugePage, 0);
    EXPECT_TRUE(ws->text(int(row(kRiffle, hugePage, 8)), 1).isEmpty());
    EXPECT_LE(ws->rowHeight(int(row(kRiffle, hugePage, 7))), 294.0);
    EXPECT_EQ(ws->text(int(row(kRiffle, hugePage + 1, 7)), 1), U("14"));
    expectPrintedPages(path, int(pages));
}

// Nine staff lines in 整列番号 order: eight on page 1, the ninth on page 2,
// which is made for it; a role run is one merged label on each page; role
// code 4 shows its name without a label.
TEST_F(WaterAreaSheetsTest, NineStaffLinesRunOntoASecondPage)
{
    startAggregated();
    plainItems(kRiffle, 3);
    addStaff(kRiffle, {{1, U("石田一郎")},
                       {3, U("川上二郎")},
                       {3, U("森三郎")},
                       {4, U("補助 四郎")},
                       {2, U("野口五郎")},
                       {3, U("山本六郎")},
                       {3, U("谷七郎")},
                       {3, U("沢八郎")},
                       {3, U("岡九郎")}});
    QString path;
    auto wb = make(kRiffle, U("nine_staff"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->pageSetup().printArea, printArea(kRiffle, 2));
    const QStringList labels = {U("調査責任者"), U("調査担当者"), QString(), QString(), U("同定者"),
                                U("調査担当者"), QString(),       QString()};
    const QStringList names = {U("石田一郎"), U("川上二郎"), U("森三郎"), U("補助 四郎"),
                               U("野口五郎"), U("山本六郎"), U("谷七郎"), U("沢八郎")};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(ws->text(23 + i, 8), labels[i]) << i;
        EXPECT_EQ(ws->text(23 + i, 12), names[i]) << i;
        EXPECT_EQ(ws->text(23 + i, 17), U("北海道環境調査")) << i;
    }
    EXPECT_EQ(ws->mergeArea(24, 8), (xlsx::CellRect{24, 8, 25, 11}));
    EXPECT_EQ(ws->mergeArea(26, 8), (xlsx::CellRect{26, 8, 26, 11})) << "role 4 is not merged with role 3";
    EXPECT_EQ(ws->mergeArea(28, 8), (xlsx::CellRect{28, 8, 30, 11}));
    // The ninth line starts page 2 with its own label, not merged across the page start.
    EXPECT_EQ(ws->text(int(row(kRiffle, 2, 23)), 8), U("調査担当者"));
    EXPECT_EQ(ws->text(int(row(kRiffle, 2, 23)), 12), U("岡九郎"));
    EXPECT_EQ(ws->mergeArea(int(row(kRiffle, 2, 23)), 8).r1, int(row(kRiffle, 2, 23)));
    EXPECT_TRUE(ws->text(int(row(kRiffle, 2, 7)), 1).isEmpty());
    expectPrintedPages(path, 2);
}

// The period text of the header table on page 1 (A23), by its dates.
TEST_F(WaterAreaSheetsTest, PeriodTexts)
{
    startAggregated();
    plainItems(kRiffle, 1);
    const struct {
        const char *from, *to, *text;
    } cases[] = {
        {"2015/05/10", "2015/06/02", "2015年5月10日～6月2日"},
        {"2015/12/01", "2016/01/05", "2015年12月1日～2016年1月5日"},
        {"2015/05/10", "2015/05/10", "2015年5月10日"},
        {"2015/05/10", nullptr, "2015年5月10日"},
        {nullptr, "2016/01/05", "～2016年1月5日"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        output->Execute(U("UPDATE [T_植物_早瀬_淵_干潟調査票_1] SET 調査開始年月日=?, 調査終了年月日=? WHERE 業務コード=?"),
                        {c.from ? Value(U(c.from)) : Value(), c.to ? Value(U(c.to)) : Value(), Value(project.code)});
        auto wb = make(kRiffle, U("period"));
        ASSERT_TRUE(wb);
        EXPECT_EQ(wb->sheet(1)->text(23, 1), U(c.text));
    }
}

// Without items: the template page with the header and the no-data text; a
// header table without a row leaves the period and notes of the template.
TEST_F(WaterAreaSheetsTest, NoItemsAndNoHeaderRow)
{
    startAggregated();
    exec(U("DELETE FROM [T_植物_早瀬_淵_干潟調査票_1] WHERE 業務コード=?"));
    plainItems(kRiffle, 2);
    auto wb = make(kRiffle, U("no_header_row"));
    ASSERT_TRUE(wb);
    EXPECT_TRUE(wb->sheet(1)->text(23, 1).isEmpty());
    EXPECT_TRUE(wb->sheet(1)->text(24, 2).isEmpty());
    EXPECT_EQ(wb->sheet(1)->text(7, 1), U("1"));

    plainItems(kRiffle, 0);
    QString path;
    wb = make(kRiffle, U("no_items"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(3, 1), U("対象データがありません"));
    expectHeader(ws, kRiffle, 1);
    EXPECT_TRUE(ws->text(7, 1).isEmpty());
    EXPECT_TRUE(ws->rowBreaks().empty());
    expectPrintedPages(path, 1);
}

// A staff list that cannot be read, the user declining to try again: the
// sheet is not saved as if complete. A cancel while writing saves nothing.
TEST_F(WaterAreaSheetsTest, AStaffListGivenUpOnOrACancelSavesNothing)
{
    startAggregated();
    plainItems(kRiffle, 30);
    {
        CancelWhileWriting cancel(U(kRiffle.sheet));
        QString path;
        make(kRiffle, U("cancelled"), &path, false);
        EXPECT_TRUE(cancel.fired());
        EXPECT_TRUE(path.isEmpty()) << "a cancelled sheet is not saved";
    }
    ReportLib.CancelFlag = false;
    output->Execute(U("ALTER TABLE [T_調査担当者一覧] RENAME COLUMN 整列番号 TO 並び"));
    QString path;
    make(kRiffle, U("staff_failed"), &path, false);
    EXPECT_TRUE(path.isEmpty()) << "a sheet without its staff is not saved";
    EXPECT_TRUE(messages().join(u'\n').contains(U("T_調査担当者一覧"))) << messages().join(u'\n').toStdString();
}

}  // namespace
}  // namespace fendle::test
