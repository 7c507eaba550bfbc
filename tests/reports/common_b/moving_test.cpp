// The confirmations-while-moving list made by the report run: the sample
// survey's records outside the districts, pages that fit exactly, a row too
// tall for the rest of its page, a species over a page break, the river
// birds' totals row and counts, the dam birds' and groups 3 and 5 layouts.

#include "reports/common_b/CommonSheetsFixture.h"
#include "reports/sheets/common/MovingConfirmationList.h"

using namespace fendle;
using namespace fendle::test;

namespace {

const QString kMovingSheet = QString::fromUtf8("移動中等における確認状況一覧表");

class MovingSampleTest : public SampleSheetTest {};

TEST_F(MovingSampleTest, TheRecordsOutsideTheDistrictsOfTheSampleSurvey)
{
    start(SampleEdition::River);
    const QString path = runGenchi(5, kMovingSheet);
    ASSERT_FALSE(path.isEmpty()) << lastMessage.toStdString();
    auto wb = open(path, S("moving_sample_river.xlsx"));
    xlsx::Worksheet* ws = wb->sheet(1);
    const MovingListLayout l = MovingListLayoutFor(1, 0);
    ASSERT_EQ(l.headerRows, 5);
    // Row 2 at columns 1, 4, 10, 15, 18 (河川名 in the river edition).
    EXPECT_EQ(ws->text(2, 1), S("北海道開発局"));
    EXPECT_EQ(ws->text(2, 4), S("札幌開発建設部"));
    EXPECT_EQ(ws->text(2, 15), S("石狩川"));
    EXPECT_EQ(ws->text(2, 18), S("2026"));
    // ナマズ and アカザ (an important species) found while moving.
    EXPECT_EQ(ws->text(6, 1), S("1"));
    EXPECT_EQ(ws->text(6, 3), S("ナマズ"));
    EXPECT_EQ(ws->text(6, 4), QString());
    EXPECT_EQ(ws->text(7, 3), S("アカザ"));
    EXPECT_EQ(ws->text(7, 4), S("○"));
    EXPECT_EQ(ws->text(6, 11), S("石狩川"));
    EXPECT_EQ(ws->text(6, 13), S("0.0"));
    EXPECT_EQ(ws->text(6, 14), S("2026年5月21日"));
    EXPECT_EQ(ws->text(6, 19), S("鈴木一郎\n(石狩水産研究会)"));
    // The empty rows of the last page are merged by the column groups of groups 1 and 2.
    EXPECT_EQ(ws->mergeArea(8, 1), (xlsx::CellRect{8, 1, 35, 1}));
    EXPECT_EQ(ws->mergeArea(8, 16), (xlsx::CellRect{8, 16, 35, 18}));
    EXPECT_EQ(ws->pageSetup().printArea, S("$A$1:$U$37"));
    const QJsonObject dump = openpyxlDump(path);
    ASSERT_FALSE(dump.contains(S("error"))) << dump.value(S("error")).toString().toStdString();
    EXPECT_EQ(DumpText(SheetDump(dump, kMovingSheet), S("C7")), S("アカザ"));
}

TEST_F(MovingSampleTest, TheDamEditionHasFourHeaderRows)
{
    start(SampleEdition::Dam);
    const QString path = runGenchi(5, kMovingSheet);
    ASSERT_FALSE(path.isEmpty()) << lastMessage.toStdString();
    auto wb = open(path, S("moving_sample_dam.xlsx"));
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(2, 15), ReportLib.KihonData.ダム名);
    EXPECT_EQ(ws->text(5, 3), S("ナマズ"));
    EXPECT_EQ(ws->text(6, 3), S("アカザ"));
    EXPECT_EQ(ws->text(5, 11), S("豊平川"));
    EXPECT_EQ(ws->mergeArea(7, 1), (xlsx::CellRect{7, 1, 34, 1}));
    EXPECT_EQ(ws->pageSetup().printArea, S("$A$1:$U$37"));
    EXPECT_FALSE(openpyxlDump(path).contains(S("error")));
}

// ------------------------------------------------------------------ pages of the general list

class MovingPagesTest : public GroupSheetTest {
protected:
    struct Rec {
        int species;  // index into the catalog names; the code is 19000000 + it
        QString notes;
        QString river;
        int riverCode = 0;
        int individuals = 1;
    };
    void add(const QString& table, const std::vector<Rec>& recs)
    {
        const QStringList names = speciesOf(table.contains(S("鳥類")) ? "鳥類" : "底生", 60);
        int order = 0;
        for (const Rec& r : recs) {
            ++order;
            if (table.contains(S("鳥類")))
                output().Execute(S("INSERT INTO T_鳥類_移動中等における確認状況一覧表 (業務コード, 出力順, No, 種コード, 種名, 個体数, "
                                   "河川コード, 河川名, 距離, 左右岸, 時期, 調査年月日, 行動環境区分, 同定者氏名, 同定者所属, 写真の有無) "
                                   "VALUES (41001, ?, ?, ?, ?, ?, ?, ?, 12.4, '左岸', '繁殖期', '2024/05/14', ?, '佐藤花子', '', ?)"),
                                 {order, order, 19000000 + r.species, names[r.species], r.individuals, r.riverCode, r.river,
                                  r.notes, order % 2 ? -1 : 0});
            else
                output().Execute(S("INSERT INTO T_移動中等における確認状況一覧表 (業務コード, 出力順, No, 種コード, 種名, 河川名, 距離, "
                                   "左右岸, 調査年月日, 確認状況, 同定者氏名, 同定者所属) "
                                   "VALUES (41001, ?, ?, ?, ?, ?, 3.2, '右岸', '2024/05/14', ?, '佐藤花子', '関東生物研究所')"),
                                 {order, order * 10, 19000000 + r.species, names[r.species], river(830101), r.notes});
        }
    }
    static QString longNotes()
    {
        return QStringLiteral("橋梁下の水際で移動中に確認した。流れの緩やかな砂泥底で、抽水植物の根元に複数個体が見られ、"
                              "採集は行わず目視と写真で記録した。前回調査でも同じ場所で確認されている。");
    }
};

TEST_F(MovingPagesTest, ThirtyRowsFillAPageExactlyAndTheNextRecordStartsThePageAfter)
{
    start(2);
    std::vector<Rec> recs;
    for (int i = 0; i < 31; ++i) recs.push_back({i, S("水際"), {}});
    add(S("T_移動中等における確認状況一覧表"), recs);
    const QString path = runGenchi(5, kMovingSheet);
    ASSERT_FALSE(path.isEmpty()) << lastMessage.toStdString();
    auto wb = open(path, S("moving_exact_fit.xlsx"));
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_NEAR(RowsHeight(ws, 6, 35), 630, 0.01);
    for (int r = 6; r <= 35; ++r) EXPECT_EQ(ws->mergeArea(r, 1), (xlsx::CellRect{r, 1, r, 1})) << r;  // no merging on a full page
    EXPECT_EQ(ws->text(35, 1), S("300"));
    EXPECT_EQ(ws->text(37 + 6, 1), S("310"));
    EXPECT_EQ(ws->rowBreaks(), (std::set<int>{38}));
    EXPECT_EQ(ws->pageSetup().printArea, S("$A$1:$U$74"));
    EXPECT_FALSE(openpyxlDump(path).contains(S("error")));
}

TEST_F(MovingPagesTest, ARowTooTallForTheRestOfItsPageMovesOnAndTheSpeciesShowsAgain)
{
    start(1);
    // 28 rows of one species, then a tall row of the same species.
    std::vector<Rec> recs;
    for (int i = 0; i < 28; ++i) recs.push_back({i < 27 ? i : 27, S("水際"), {}});
    recs.push_back({27, longNotes(), {}});
    recs.push_back({28, S("砂州"), {}});
    add(S("T_移動中等における確認状況一覧表"), recs);
    const QString path = runGenchi(5, kMovingSheet);
    ASSERT_FALSE(path.isEmpty()) << lastMessage.toStdString();
    auto wb = open(path, S("moving_tall_row.xlsx"));
    xlsx::Worksheet* ws = wb->sheet(1);
    // Page 1 ends with the 28th record; the rest of it is blank and keeps the page's height.
    EXPECT_EQ(ws->text(33, 1), S("280"));
    EXPECT_EQ(ws->text(34, 3), QString());
    EXPECT_NEAR(RowsHeight(ws, 6, 35), 630, 0.01);
    // The tall record heads page 2 with its species' number and name again.
    const int top = 37 + 6;
    EXPECT_EQ(ws->text(top, 1), S("290"));
    EXPECT_EQ(ws->text(top, 3), ws->text(33, 3));
    EXPECT_GT(ws->rowHeight(top), 21);
    EXPECT_EQ(ws->text(top, 16), longNotes());
    EXPECT_EQ(ws->text(top + 1, 3), speciesOf("底生", 29)[28]);
    // The last page too, with the 10-point row under its data rows, which
    // takes what its rows leave over.
    EXPECT_NEAR(RowsHeight(ws, top, top + 30), 630 + 10, 0.01);
    EXPECT_GT(ws->rowHeight(top + 30), 10);
    EXPECT_FALSE(openpyxlDump(path).contains(S("error")));
}

TEST_F(MovingPagesTest, RowsOfOneSpeciesShareItsNameInOneMergedCell)
{
    start(6);
    add(S("T_移動中等における確認状況一覧表"), {{3, S("a"), {}}, {3, S("b"), {}}, {3, S("c"), {}}, {4, S("d"), {}}});
    const QString path = runGenchi(5, kMovingSheet);
    ASSERT_FALSE(path.isEmpty());
    auto wb = open(path, S("moving_species_block.xlsx"));
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->mergeArea(6, 3), (xlsx::CellRect{6, 3, 8, 3}));
    EXPECT_EQ(ws->mergeArea(6, 4), (xlsx::CellRect{6, 4, 8, 5}));
    EXPECT_EQ(ws->text(6, 1), S("10"));
    EXPECT_EQ(ws->text(9, 1), S("40"));
    EXPECT_EQ(ws->text(8, 16), S("c"));
    // Insects: no merging of the empty rows of the last page.
    EXPECT_EQ(ws->mergeArea(10, 1), (xlsx::CellRect{10, 1, 10, 1}));
}

// ------------------------------------------------------------------ river and dam birds

TEST_F(MovingPagesTest, RiverBirdTotalsCountSpeciesIndividualsAndRiverChangesOnTheLastPage)
{
    start(4);
    const QString a = river(830101), b = river(830102);
    std::vector<Rec> recs;
    // Rivers A, B, A: three changes of river. 29 rows, then a tall one that moves to page 2.
    for (int i = 0; i < 29; ++i) recs.push_back({i / 10, S("飛翔"), i < 10 ? a : (i < 20 ? b : a), i < 10 ? 1 : (i < 20 ? 2 : 1), 2});
    recs.push_back({2, longNotes(), a, 1, 5});
    recs.push_back({3, S("採餌"), a, 1, 7});
    add(S("T_鳥類_移動中等における確認状況一覧表"), recs);
    const QString path = runGenchi(415, kMovingSheet);
    ASSERT_FALSE(path.isEmpty()) << lastMessage.toStdString();
    auto wb = open(path, S("moving_river_birds.xlsx"));
    xlsx::Worksheet* ws = wb->sheet(1);
    // Page 1: its totals row cleared, the page keeps its height with the closing row.
    EXPECT_EQ(ws->text(36, 3), QString());
    EXPECT_NEAR(RowsHeight(ws, 6, 36), 630 + 21, 0.01);
    // Page 2: the moved record, the last one, the totals (the moved record counted once).
    EXPECT_EQ(ws->text(37 + 6, 3), speciesOf("鳥類", 3)[2]);
    EXPECT_EQ(ws->text(37 + 36, 3), S("4種"));
    EXPECT_EQ(ws->text(37 + 36, 8), S("%1個体").arg(29 * 2 + 5 + 7));
    EXPECT_EQ(ws->text(37 + 36, 11), S("3河川"));
    for (int c : {13, 14, 17, 18, 21}) EXPECT_EQ(ws->text(37 + 36, c), S("―")) << c;
    EXPECT_EQ(ws->text(6, 9), S("○"));  // a photo
    EXPECT_EQ(ws->text(7, 9), QString());
    EXPECT_EQ(ws->text(6, 21), S("佐藤花子\n()"));
    EXPECT_NEAR(RowsHeight(ws, 37 + 6, 37 + 36), 630 + 21, 0.01);
    EXPECT_EQ(ws->pageSetup().printArea, S("$A$1:$W$74"));
    EXPECT_FALSE(openpyxlDump(path).contains(S("error")));
}

TEST_F(MovingPagesTest, DamBirdsTakeThirtyOneRowsAndShowTheValuesAsStored)
{
    start(4, 1);
    std::vector<Rec> recs;
    for (int i = 0; i < 32; ++i) recs.push_back({i / 16, S("湖面"), river(830101), 1, i});
    add(S("T_鳥類_移動中等における確認状況一覧表"), recs);
    output().Execute(S("UPDATE T_鳥類_移動中等における確認状況一覧表 SET 同定者所属='野鳥の会', 距離=NULL WHERE 出力順=2"));
    const QString path = runGenchi(415, kMovingSheet);
    ASSERT_FALSE(path.isEmpty()) << lastMessage.toStdString();
    auto wb = open(path, S("moving_dam_birds.xlsx"));
    xlsx::Worksheet* ws = wb->sheet(1);
    const MovingListLayout l = MovingListLayoutFor(4, 1);
    ASSERT_EQ(l.rowsPerPage, 31);
    EXPECT_EQ(ws->text(2, 10), ReportLib.KihonData.ダム名);
    EXPECT_EQ(ws->text(5, 3), speciesOf("鳥類", 1)[0]);
    EXPECT_EQ(ws->mergeArea(5, 3), (xlsx::CellRect{5, 3, 20, 3}));  // sixteen rows of one species
    EXPECT_EQ(ws->text(5, 4), S("0"));
    EXPECT_EQ(ws->text(5, 6), S("12.4"));
    EXPECT_EQ(ws->text(6, 6), QString());  // a Null distance stays empty
    EXPECT_EQ(ws->text(5, 9), S("2024/5/14"));
    EXPECT_EQ(ws->text(5, 11), S("佐藤花子"));
    EXPECT_EQ(ws->text(6, 11), S("佐藤花子\n[野鳥の会]"));
    EXPECT_EQ(ws->text(5, 12), S("○"));
    EXPECT_EQ(ws->mergeArea(35, 1), (xlsx::CellRect{21, 1, 35, 1}));  // the 31st row closes page 1
    EXPECT_NEAR(RowsHeight(ws, 5, 35), 651, 0.01);
    EXPECT_EQ(ws->text(35 + 5, 1), S("32"));
    EXPECT_EQ(ws->text(35 + 5, 3), ws->text(21, 3));  // the species shows again on page 2
    EXPECT_EQ(ws->pageSetup().printArea, S("$A$1:$L$70"));
    EXPECT_FALSE(openpyxlDump(path).contains(S("error")));
}

TEST_F(MovingPagesTest, GroupsThreeAndFiveNumberByOutputOrderAndShowTheBank)
{
    start(5);
    add(S("T_移動中等における確認状況一覧表"), {{1, S("足跡"), {}}, {2, S("糞"), {}}});
    const QString path = runGenchi(5, kMovingSheet);
    ASSERT_FALSE(path.isEmpty()) << lastMessage.toStdString();
    auto wb = open(path, S("moving_groups_3_5.xlsx"));
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(6, 1), S("1"));  // 出力順, not No (10)
    EXPECT_EQ(ws->text(7, 1), S("2"));
    EXPECT_EQ(ws->text(6, 13), S("3.2"));
    EXPECT_EQ(ws->text(6, 14), S("右岸"));
    EXPECT_EQ(ws->text(6, 15), S("2024年5月14日"));
    EXPECT_EQ(ws->text(6, 17), S("足跡"));
    EXPECT_EQ(ws->text(6, 20), S("佐藤花子\n(関東生物研究所)"));
    EXPECT_EQ(ws->mergeArea(8, 17), (xlsx::CellRect{8, 17, 35, 19}));
    EXPECT_EQ(ws->pageSetup().printArea, S("$A$1:$V$36"));
    EXPECT_FALSE(openpyxlDump(path).contains(S("error")));
}

}  // namespace
