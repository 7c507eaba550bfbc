// The specified invasive plant sheet (特定外来生物確認状況調査票, 現地調査 305,
// both editions) over the flora project of the sample survey, then rounds,
// species and staff reshaped over the sample's districts and species names:
// two rounds, 30 and 31 species, a tall row that does not fit the page's
// 450 pt, nine staff with a 区分 the sheet does not know, the selection
// window of both editions and a cancel that saves nothing.

#include "reports/plants/PlantRoundFixture.h"

namespace fendle::test {
namespace invasive_plant_sheet_test {

constexpr long P = 50;
const char* const kSheet = "特定外来生物確認状況調査票";

class InvasivePlantSheetTest : public PlantRoundFixture {
protected:
    InvasivePlantSheetTest() : PlantRoundFixture(U("特定外来生物確認状況調査票1"), U(kSheet), 305, P) {}

    // The run's rows; where the sample has no specified invasive plant the
    // tables take the field sheet's districts and rounds and the first
    // species of each round.
    void start(SampleEdition edition = SampleEdition::River)
    {
        startAggregatedCopy(edition, kBunyaPlant);
        if (HasFatalFailure()) return;
        if (!column(QStringLiteral("SELECT 種名 FROM [%1] WHERE 業務コード=?").arg(table(3))).isEmpty()) return;
        fillFromFieldSheet(QStringLiteral("s.出力順 IN (SELECT MIN(出力順) FROM [%1] WHERE 業務コード=s.業務コード "
                                          "GROUP BY 調査地区, 調査回)")
                               .arg(dam ? U("T_植物_現地調査票1（ダム湖）_3") : U("T_植物_現地調査票_3")));
    }
};

// Both editions: the rounds on their pages with the survey header (河川名 in
// both), and the selection window of the edition makes the sheet.
TEST_F(InvasivePlantSheetTest, TheSampleOfBothEditions)
{
    for (SampleEdition edition : {SampleEdition::River, SampleEdition::Dam}) {
        SCOPED_TRACE(edition == SampleEdition::Dam ? "dam" : "river");
        start(edition);
        ASSERT_FALSE(HasFatalFailure());
        const QStringList rounds =
            column(QStringLiteral("SELECT 調査回 FROM [%1] WHERE 業務コード=? ORDER BY 出力順").arg(table(2)));
        const QStringList names =
            column(QStringLiteral("SELECT 種名 FROM [%1] WHERE 業務コード=? ORDER BY 調査地区, 調査回, 出力順").arg(table(3)));
        ASSERT_FALSE(rounds.isEmpty());
        ASSERT_FALSE(names.isEmpty());
        QString path;
        auto wb = make(U("sample"), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->text(2, 1), ReportLib.KihonData.地整_都道府県名);
        EXPECT_EQ(ws->text(1, 13), U("河川名"));
        EXPECT_EQ(ws->text(2, 13), ReportLib.KihonData.河川名);
        EXPECT_FALSE(ReportLib.KihonData.河川名.isEmpty());
        EXPECT_EQ(ws->text(2, 17), QString::number(project.year));
        EXPECT_EQ(ws->text(3, 7), U("特定外来生物確認状況調査票"));  // G3: A3:F3 stay free for the no-data text
        EXPECT_FALSE(ws->text(5, 6).isEmpty());
        EXPECT_EQ(ws->text(8, 3), rounds[0]);
        EXPECT_EQ(ws->text(12, 1), U("1"));
        EXPECT_EQ(ws->text(12, 6), names[0]);
        for (int r = 1; r <= ws->lastRow(); ++r) {
            EXPECT_TRUE(ws->text(r, 21).isEmpty()) << "U" << r;
            EXPECT_TRUE(ws->text(r, 22).isEmpty()) << "V" << r;
        }
        const long pages = long(ws->rowBreaks().size()) + 1;
        EXPECT_GE(pages, long(rounds.size()));
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$T$%1").arg(P * pages));
        expectPrintedPages(path, int(pages));
        makeThroughSelectionWindow(id, sheetName);
        closeProject();
    }
}

// Two rounds of one district: two pages (A1:T100), the second repeating the
// header and district line with its own round line; no district says so.
TEST_F(InvasivePlantSheetTest, TwoRounds)
{
    start();
    shape({2}, 5);
    QString path;
    auto wb = make(U("two_rounds"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$T$100"));
    EXPECT_EQ(ws->rowBreaks(), breaks(2));
    for (int c : {3, 6}) EXPECT_EQ(ws->text(at(2, 5), c), ws->text(5, c));
    EXPECT_EQ(ws->text(at(2, 8), 3), U("2"));
    EXPECT_EQ(ws->text(at(2, 43), 3), U("地区1の第2回"));
    EXPECT_EQ(ws->text(at(2, 16), 1), U("5"));
    expectPrintedPages(path, 2);

    exec(QStringLiteral("DELETE FROM [%1] WHERE 業務コード=?").arg(table(1)));
    wb = make(U("no_districts"));
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->text(3, 1), U("対象データがありません"));
}

// Districts without a round give their pages back: the sheet is the
// template page with its header, its print area over that page (A1:T50) and
// the selection the template sheet has (A1; the list selects no cell
// itself there).
TEST_F(InvasivePlantSheetTest, DistrictsWithoutRoundsLeaveTheTemplatePage)
{
    start();
    exec(QStringLiteral("DELETE FROM [%1] WHERE 業務コード=?").arg(table(2)));
    QString path;
    auto wb = make(U("no_rounds"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(2, 1), ReportLib.KihonData.地整_都道府県名);
    EXPECT_TRUE(ws->text(3, 1).isEmpty());
    EXPECT_TRUE(ws->text(5, 6).isEmpty());
    EXPECT_TRUE(ws->text(8, 3).isEmpty());
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$T$50"));
    EXPECT_TRUE(ws->rowBreaks().empty());
    EXPECT_EQ(ws->activeCell, U("A1"));
    expectPrintedPages(path, 1);
}

// Thirty one-line species fill the page; the 31st goes to a continuation
// page repeating rows 1-8 and the notes. A row of about 60 pt after 27
// rows (405 pt) does not fit the 450 pt: the page's rest is spread over its
// empty rows and the row starts the next page.
TEST_F(InvasivePlantSheetTest, SpeciesRowsByPrintedHeight)
{
    start();
    for (int n : {30, 31}) {
        SCOPED_TRACE(n);
        shape({1}, n);
        QString path;
        auto wb = make(QStringLiteral("species_%1").arg(n), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        const long pages = n == 30 ? 1 : 2;
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$T$%1").arg(P * pages));
        EXPECT_EQ(ws->text(41, 1), U("30"));
        if (n == 31) {
            EXPECT_EQ(ws->text(at(2, 12), 1), U("31"));
            for (int r = 1; r <= 8; ++r)
                for (int c : {1, 3, 6, 8, 13}) EXPECT_EQ(ws->text(at(2, r), c), ws->text(r, c)) << r << "," << c;
            EXPECT_EQ(ws->text(at(2, 43), 3), ws->text(43, 3));
        }
        expectPrintedPages(path, int(pages));
    }

    const QString tall = U("一\n二\n三\n四\n五");
    shape({1}, 29, [&](int s) { return s == 28 ? tall : QString(); });
    QString path;
    auto wb = make(U("tall_row"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(38, 1), U("27"));
    EXPECT_TRUE(ws->text(39, 1).isEmpty()) << "the tall row left the page";
    EXPECT_DOUBLE_EQ(speciesAreaHeight(ws, 1, 41), 450.0);
    EXPECT_EQ(ws->text(at(2, 12), 1), U("28"));
    EXPECT_EQ(ws->text(at(2, 12), 9), tall);
    EXPECT_GE(ws->rowHeight(at(2, 12)), 45.0);
    EXPECT_EQ(ws->text(at(2, 13), 1), U("29"));
    EXPECT_EQ(ws->rowBreaks(), breaks(2));
    expectPrintedPages(path, 2);
}

// Nine staff in 整列番号 order: seven on the round's page, two on the next;
// a 区分 the sheet does not know repeats the label above without joining
// its cell; the first row of the next page has its own label.
TEST_F(InvasivePlantSheetTest, NineStaffLines)
{
    start();
    shape({1}, 2);
    addStaff(districts()[0], 1, {{1, U("石田一郎")}, {3, U("川上二郎")}, {3, U("森三郎")}, {9, U("補助四郎")},
                                 {2, U("野口五郎")}, {3, U("山本六郎")}, {3, U("谷七郎")}, {3, U("沢八郎")},
                                 {3, U("岡九郎")}});
    QString path;
    auto wb = make(U("nine_staff"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$T$100"));
    EXPECT_EQ(ws->text(44, 12), U("調査責任者"));
    EXPECT_EQ(ws->mergeArea(45, 12), (xlsx::CellRect{45, 12, 46, 13}));
    EXPECT_EQ(ws->text(47, 12), U("調査担当者")) << "the unknown 区分 repeats the label above";
    EXPECT_EQ(ws->text(47, 14), U("補助四郎"));
    EXPECT_EQ(ws->mergeArea(47, 12), (xlsx::CellRect{47, 12, 47, 13}));
    EXPECT_EQ(ws->text(48, 12), U("同定者"));
    EXPECT_EQ(ws->mergeArea(49, 12), (xlsx::CellRect{49, 12, 50, 13}));
    EXPECT_EQ(ws->text(at(2, 44), 12), U("調査担当者"));
    EXPECT_EQ(ws->text(at(2, 44), 14), U("沢八郎"));
    EXPECT_EQ(ws->mergeArea(at(2, 44), 12), (xlsx::CellRect{at(2, 44), 12, at(2, 45), 13}));
    EXPECT_EQ(ws->text(at(2, 8), 3), ws->text(8, 3));
    expectPrintedPages(path, 2);
}

TEST_F(InvasivePlantSheetTest, ACancelSavesNothing)
{
    start();
    shape({3}, 10);
    CancelWhileWriting cancel(U(kSheet));
    QString path;
    make(U("cancelled"), &path, false);
    EXPECT_TRUE(cancel.fired());
    EXPECT_TRUE(path.isEmpty()) << "a cancelled sheet is not saved";
}

}  // namespace invasive_plant_sheet_test
}  // namespace fendle::test
