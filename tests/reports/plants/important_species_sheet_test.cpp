// The important plant species sheet (重要種確認状況調査票, 現地調査 303) over
// the flora project of the sample survey of both editions, its tables as the
// aggregation run writes them from the project's important-species list; then
// districts, rounds, species and staff
// shaped over the sample's districts and the species names the run wrote,
// to show the page rules: a district without rounds between two, no
// district with rounds, 2 × 2 rounds, a round without species, 30 and 31
// species, a species list passing 450 pt, eight staff with a role run
// across a page start, the value rules as a table, and a cancel that saves
// nothing.

#include "reports/NoDataText.h"
#include "reports/plants/PlantRoundFixture.h"

namespace fendle::test {
namespace important_species_sheet_test {

constexpr long P = 50;
const char* const kSheet = "重要種確認状況調査票";

class ImportantSpeciesSheetTest : public PlantRoundFixture {
protected:
    ImportantSpeciesSheetTest() : PlantRoundFixture(U("重要種確認状況調査票"), U(kSheet), 303, P) {}

    // The sheet's tables as the aggregation run wrote them from the sample's
    // important-species list (タコノアシ, カワラノギク).
    void start(SampleEdition edition = SampleEdition::River) { startAggregatedCopy(edition, kBunyaPlant); }
};

// Both editions: every round the run wrote on its page, with the district,
// round, species, notes and survey header.
TEST_F(ImportantSpeciesSheetTest, TheSampleOfBothEditions)
{
    for (SampleEdition edition : {SampleEdition::River, SampleEdition::Dam}) {
        SCOPED_TRACE(edition == SampleEdition::Dam ? "dam" : "river");
        start(edition);
        ASSERT_FALSE(HasFatalFailure());
        const QStringList rounds = column(QStringLiteral("SELECT 調査回 FROM [%1] WHERE 業務コード=? ORDER BY 出力順").arg(table(2)));
        const QStringList names = column(QStringLiteral("SELECT 種名 FROM [%1] WHERE 業務コード=? ORDER BY 調査地区, 調査回, 出力順").arg(table(3)));
        ASSERT_FALSE(rounds.isEmpty());
        ASSERT_FALSE(names.isEmpty()) << "the sample's important species";
        QString path;
        auto wb = make(U("sample"), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->text(2, 1), ReportLib.KihonData.地整_都道府県名);
        // The river's name under its own caption in both editions.
        EXPECT_EQ(ws->text(1, 13), U("河川名"));
        EXPECT_EQ(ws->text(2, 13), ReportLib.KihonData.河川名);
        EXPECT_FALSE(ReportLib.KihonData.河川名.isEmpty());
        EXPECT_EQ(ws->text(2, 17), QString::number(project.year));
        EXPECT_FALSE(ws->text(5, 6).isEmpty()) << "the district name";
        EXPECT_EQ(ws->text(8, 3), rounds[0]);
        EXPECT_EQ(ws->text(12, 6), names[0]);
        EXPECT_EQ(ws->text(12, 1), U("1"));
        for (int r = 1; r <= ws->lastRow(); ++r) {
            EXPECT_TRUE(ws->text(r, 21).isEmpty()) << "U" << r;
            EXPECT_TRUE(ws->text(r, 22).isEmpty()) << "V" << r;
        }
        // カワラノギク's remark of several lines makes its row taller than 15 pt.
        int longRemarkRow = 0;
        for (int r = 1; r <= ws->lastRow(); ++r)
            if (ws->text(r, 6) == U("カワラノギク") && ws->text(r, 9).startsWith(U("河口砂州の礫河原に点在し"))) longRemarkRow = r;
        ASSERT_GT(longRemarkRow, 0) << "the sample's long remark is printed";
        EXPECT_TRUE(ws->text(longRemarkRow, 9).endsWith(U("花期は9月下旬から10月中旬。")));
        EXPECT_GT(ws->rowHeight(longRemarkRow), 15.0);
        const long pages = long(ws->rowBreaks().size()) + 1;
        EXPECT_GE(pages, long(rounds.size()));
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$T$%1").arg(P * pages));
        expectPrintedPages(path, int(pages));
        closeProject();
    }
}

// Districts 1 and 3 with two rounds, district 2 without: four pages (A1:T200),
// each with its district in row 5 and its round in row 8; a round without
// species keeps the template's species rows and still shows its notes.
TEST_F(ImportantSpeciesSheetTest, PagesByDistrictAndRound)
{
    start();
    // The run lists the districts of the sample's important species (P-1,
    // P-2); a district without rounds (P-3') goes between them.
    QStringList ds = districts();
    ASSERT_EQ(ds.size(), 2);
    exec(QStringLiteral("UPDATE [%1] SET 出力順=3 WHERE 業務コード=? AND 調査地区=?").arg(table(1)), {Value(ds[1].toInt())});
    insert(table(1), {{U("出力順"), Value(2)}, {U("調査地区"), Value(3)}, {U("地区番号"), Value(U("P-3'"))}, {U("地区名"), Value(U("旧河道跡"))}});
    ds = districts();
    ASSERT_EQ(ds.size(), 3);
    EXPECT_EQ(column(QStringLiteral("SELECT 地区番号 FROM [%1] WHERE 業務コード=? AND 出力順=2").arg(table(1))), QStringList{U("P-3'")});
    shape({2, 0, 2}, 3);
    exec(QStringLiteral("DELETE FROM [%1] WHERE 業務コード=? AND 調査地区=? AND 調査回=2").arg(table(3)), {Value(ds[2].toInt())});
    const QStringList names = column(QStringLiteral("SELECT 地区名 FROM [%1] WHERE 業務コード=? ORDER BY 出力順").arg(table(1)));
    QString path;
    auto wb = make(U("districts_rounds"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$T$200"));
    EXPECT_EQ(ws->rowBreaks(), breaks(4));
    const struct {
        int district, round;
    } pages[] = {{0, 1}, {0, 2}, {2, 1}, {2, 2}};
    for (long p = 0; p < 4; ++p) {
        SCOPED_TRACE(p + 1);
        EXPECT_EQ(ws->text(int(p * P + 5), 6), names[pages[p].district]);
        EXPECT_EQ(ws->text(int(p * P + 8), 3), QString::number(pages[p].round));
        EXPECT_EQ(ws->text(int(p * P + 43), 3), QStringLiteral("地区%1の第%2回").arg(pages[p].district + 1).arg(pages[p].round));
        EXPECT_EQ(ws->text(int(p * P + 2), 13), ReportLib.KihonData.河川名);
    }
    EXPECT_EQ(ws->text(int(3 * P + 12), 6), QString()) << "the round without species";
    EXPECT_DOUBLE_EQ(ws->rowHeight(int(3 * P + 12)), 15.0);
    EXPECT_EQ(ws->text(int(2 * P + 14), 1), U("3"));
    expectPrintedPages(path, 4);

    // No district with a round: the template page alone (A1:T50).
    shape({0, 0, 0}, 0);
    wb = make(U("no_rounds"), &path);
    ASSERT_TRUE(wb);
    ws = wb->sheet(1);
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$T$50"));
    EXPECT_TRUE(ws->rowBreaks().empty());
    EXPECT_TRUE(ws->text(5, 6).isEmpty());
    EXPECT_EQ(ws->text(2, 13), ReportLib.KihonData.河川名);
    expectPrintedPages(path, 1);

    // No district at all: the no-data text.
    exec(QStringLiteral("DELETE FROM [%1] WHERE 業務コード=?").arg(table(1)));
    wb = make(U("no_districts"), &path);
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->text(3, 1), U("対象データがありません"));
    // It prints whole: the title leaves A3:F3 to it.
    EXPECT_TRUE(NoDataTextFaults(*wb).isEmpty()) << NoDataTextFaults(*wb).join(u'\n').toStdString();
    expectPrintedPages(path, 1);
}

// Thirty one-line species fill a page exactly with no page after it; 31 put
// the last on a continuation page that repeats rows 1-8 and the notes; a
// list passing 450 pt moves its row on, the page keeping its height.
TEST_F(ImportantSpeciesSheetTest, SpeciesRowsByPrintedHeight)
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
            EXPECT_EQ(ws->text(int(P + 12), 1), U("31"));
            for (int r = 1; r <= 8; ++r)
                for (int c : {1, 3, 6, 8, 13})
                    EXPECT_EQ(ws->text(int(P + r), c), ws->text(r, c)) << r << "," << c;
            EXPECT_EQ(ws->text(int(P + 43), 3), ws->text(43, 3));
        }
        expectPrintedPages(path, int(pages));
    }

    QString remark;
    for (int i = 0; i < 3; ++i) remark += QStringLiteral("河岸の礫河原に点在し、個体数は少ない。\n");
    shape({1}, 20, [&](int) { return remark.trimmed(); });
    QString path;
    auto wb = make(U("species_tall"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    ASSERT_GT(ws->rowHeight(12), 15.0);
    EXPECT_EQ(ws->rowBreaks(), breaks(2));
    EXPECT_DOUBLE_EQ(speciesAreaHeight(ws, 1), 30 * 15 + ws->rowHeight(int(P + 42)) + (ws->rowHeight(42) - ws->rowHeight(int(P + 42))));
    EXPECT_DOUBLE_EQ(speciesAreaHeight(ws, 1), speciesAreaHeight(ws, 2));
    EXPECT_EQ(ws->text(int(P + 5), 6), ws->text(5, 6));
    EXPECT_EQ(ws->text(int(P + 43), 3), ws->text(43, 3));
    EXPECT_EQ(ws->text(int(P + 12), 1).toInt(), [&] {
        int last = 0;
        for (int r = 12; r <= 41; ++r)
            if (!ws->text(r, 1).isEmpty()) last = ws->text(r, 1).toInt();
        return last + 1;
    }());
    expectPrintedPages(path, 2);
}

// Eight staff lines: seven on the round's page, the eighth on a page made
// for it; a role run is one merged label on each page.
TEST_F(ImportantSpeciesSheetTest, EightStaffLines)
{
    start();
    shape({1}, 2);
    addStaff(districts()[0], 1, {{1, U("石田一郎")}, {3, U("川上二郎")}, {3, U("森三郎")}, {2, U("野口五郎")},
                                 {3, U("山本六郎")}, {3, U("谷七郎")}, {3, U("沢八郎")}, {3, U("岡九郎")}});
    QString path;
    auto wb = make(U("eight_staff"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$T$100"));
    EXPECT_EQ(ws->text(44, 12), U("調査責任者"));
    EXPECT_EQ(ws->text(44, 14), U("石田一郎"));
    EXPECT_EQ(ws->mergeArea(45, 12), (xlsx::CellRect{45, 12, 46, 13}));
    EXPECT_EQ(ws->mergeArea(48, 12), (xlsx::CellRect{48, 12, 50, 13}));
    EXPECT_EQ(ws->text(int(P + 44), 12), U("調査担当者"));
    EXPECT_EQ(ws->text(int(P + 44), 14), U("岡九郎"));
    EXPECT_EQ(ws->mergeArea(int(P + 44), 12).r1, int(P + 44)) << "not merged across the page start";
    EXPECT_TRUE(ws->text(int(P + 12), 6).isEmpty());
    EXPECT_EQ(ws->text(int(P + 8), 3), ws->text(8, 3));
    expectPrintedPages(path, 2);
}

// The district and round lines by their values, one district and round per case.
TEST_F(ImportantSpeciesSheetTest, DistrictAndRoundValues)
{
    start();
    shape({1}, 1);
    const QString d = districts()[0];
    const struct {
        OutputValues district, round;
        std::vector<std::pair<std::pair<int, int>, QString>> cells;  // (row, column), text
    } cases[] = {
        {{{U("距離1"), Value(12.5)}, {U("距離2"), Value(13)}, {U("河床勾配"), Value(500)}, {U("総合調査地区"), Value(1)},
          {U("左右岸コード"), Value(99)}, {U("左右岸"), Value(U("左岸"))}, {U("位置その他"), Value(U("中州"))}},
         {{U("調査時刻1"), Value(U("9:30:00"))}, {U("調査時刻2"), Value(U("11:00:00"))}},
         {{{5, 9}, U("12.5～13")}, {{5, 18}, U("1/500")}, {{5, 15}, U("☆")}, {{5, 12}, U("中州")},
          {{8, 11}, U("9:30")}, {{8, 14}, U("11:00")}, {{8, 16}, U("1.5")}, {{8, 8}, U("2015年5月10日～\n5月12日")}}},
        {{{U("距離1"), Value(12.5)}, {U("距離2"), Value(0)}, {U("河床勾配"), Value(0)}, {U("総合調査地区"), Value()},
          {U("左右岸コード"), Value(99)}, {U("左右岸"), Value(U("右岸"))}, {U("位置その他"), Value()}},
         {{U("調査時刻1"), Value()}, {U("調査時刻2"), Value()}, {U("天候コード"), Value(99)}, {U("天候その他"), Value(U("霧"))}},
         {{{5, 9}, U("12.5")}, {{5, 18}, QString()}, {{5, 15}, QString()}, {{5, 12}, U("右岸")},
          {{8, 11}, QString()}, {{8, 14}, QString()}, {{8, 16}, QString()} /* no times: no duration */, {{8, 19}, U("霧")}}},
        {{{U("距離1"), Value()}, {U("距離2"), Value()}, {U("河床勾配"), Value()}, {U("総合調査地区"), Value(0)}},
         {{U("調査時刻1"), Value(U("09:05"))}, {U("調査時刻2"), Value(U("10:35"))}},
         {{{5, 9}, QString()}, {{5, 18}, QString()}, {{5, 15}, QString()}, {{8, 11}, U("09:05")}, {{8, 14}, U("10:35")},
          {{8, 16}, U("1.5")}}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        for (const auto& [column, value] : cases[i].district)
            output->Execute(QStringLiteral("UPDATE [%1] SET [%2]=? WHERE 業務コード=? AND 調査地区=?").arg(table(1), column),
                            {value, Value(project.code), Value(d.toInt())});
        for (const auto& [column, value] : cases[i].round)
            output->Execute(QStringLiteral("UPDATE [%1] SET [%2]=? WHERE 業務コード=?").arg(table(2), column),
                            {value, Value(project.code)});
        auto wb = make(QStringLiteral("values_%1").arg(i));
        ASSERT_TRUE(wb);
        for (const auto& [cell, text] : cases[i].cells)
            EXPECT_EQ(wb->sheet(1)->text(cell.first, cell.second), text) << cell.first << "," << cell.second;
    }
}

// The selection window (出力帳票選択) of either edition lists the sheet under
// 現地調査 and makes it.
TEST_F(ImportantSpeciesSheetTest, TheSelectionWindowMakesItInBothEditions)
{
    for (SampleEdition edition : {SampleEdition::River, SampleEdition::Dam}) {
        SCOPED_TRACE(edition == SampleEdition::Dam ? "dam" : "river");
        start(edition);
        ASSERT_FALSE(HasFatalFailure());
        makeThroughSelectionWindow(303, U(kSheet));
        if (HasFatalFailure()) return;
        closeProject();
    }
}

TEST_F(ImportantSpeciesSheetTest, ACancelSavesNothing)
{
    start();
    shape({2, 2}, 10);
    CancelWhileWriting cancel(U(kSheet));
    QString path;
    make(U("cancelled"), &path, false);
    EXPECT_TRUE(cancel.fired());
    EXPECT_TRUE(path.isEmpty()) << "a cancelled sheet is not saved";
}

}  // namespace important_species_sheet_test
}  // namespace fendle::test
