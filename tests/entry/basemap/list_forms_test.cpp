// The eight base-map list forms as a surveyor uses them: typing, ticking and
// choosing in the list, saving, reopening, moving and deleting rows, and the
// stored rows checked in the input database.

#include "entry/basemap/BaseMapFixture.h"
#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/MasterCache.h"

#include <QLabel>
#include <set>

namespace fendle::test {
namespace {

// Works through the base-map list forms in both the river and the dam edition, by key, mouse and
// combo, and compares the grid with the rows stored in the input database. A test usually opens
// the project, installs scripted message boxes, opens a form, fills ssList and saves with the
// fixture's helper. Many then close the form and open it again to see what is read back. The
// helper switches the save button on before clicking, so a refused save can be reached from an
// untouched list too. It reports success when the button is off afterwards. Later tests cover row
// and whole deletes, update stamps and saves that fail halfway.
class BaseMapListTest : public BaseMapFixture {};

const QString kRiffles = QStringLiteral("T_植物水域調査_早瀬淵干潟");
const QString kStill = QStringLiteral("T_植物水域調査_止水域湧水");
const QString kInflows = QStringLiteral("T_植物水域調査_流入支川等");
const QString kBedTypes = QStringLiteral("T_植物水域調査_河床型");
const QString kWaterside = QStringLiteral("T_植物水域調査_水辺環境");
const QString kRevetments = QStringLiteral("T_植物構造物調査_護岸等");
const QString kCrossing = QStringLiteral("T_植物構造物調査_河川横断工作物");
const QString kStations = QStringLiteral("T_植物構造物調査_観測所");

TEST_F(BaseMapListTest, AnEmptyListIsRefusedWithItsKindWordAndStoresNothing)
{
    openBaseMap(false);
    // Each form names its own kind of data in the message, so the texts are compared in full. The
    // stations form is not listed, because it accepts an empty list and is tried separately at the
    // end.
    const std::vector<std::pair<QString, QString>> forms = {
        {QStringLiteral("Syo_Suikei1"), QStringLiteral("早瀬・淵、干潟調査データを入力して下さい。")},
        {QStringLiteral("Syo_Suikei2"), QStringLiteral("止水域・湧水調査データを入力して下さい。")},
        {QStringLiteral("Syo_Suikei3"), QStringLiteral("流入支川等調査データを入力して下さい。")},
        {QStringLiteral("Syo_Suikei4"), QStringLiteral("河床型調査データを入力して下さい。")},
        {QStringLiteral("Syo_Suikei5"), QStringLiteral("水辺環境調査データを入力して下さい。")},
        {QStringLiteral("Syo_Kouzoubutu1"), QStringLiteral("護岸等調査データを入力して下さい。")},
        {QStringLiteral("Syo_Kouzoubutu2"), QStringLiteral("河川横断工作物調査データを入力して下さい。")}};
    // The form type is a template argument and cannot be picked by a string at run time, so names
    // are mapped to types here. An unknown name gives a null pointer, which the loop asserts
    // against.
    auto openByName = [this](const QString& name) -> BaseMapListForm* {
        if (name == QStringLiteral("Syo_Suikei1")) return open<Syo_Suikei1>();
        if (name == QStringLiteral("Syo_Suikei2")) return open<Syo_Suikei2>();
        if (name == QStringLiteral("Syo_Suikei3")) return open<Syo_Suikei3>();
        if (name == QStringLiteral("Syo_Suikei4")) return open<Syo_Suikei4>();
        if (name == QStringLiteral("Syo_Suikei5")) return open<Syo_Suikei5>();
        if (name == QStringLiteral("Syo_Kouzoubutu1")) return open<Syo_Kouzoubutu1>();
        if (name == QStringLiteral("Syo_Kouzoubutu2")) return open<Syo_Kouzoubutu2>();
        return nullptr;
    };
    for (const auto& [name, message] : forms) {
        ScriptedMessages boxes;
        BaseMapListForm* f = openByName(name);
        ASSERT_NE(f, nullptr) << name.toStdString();
        // A fresh list opens empty with its row buttons off.
        EXPECT_FALSE(f->Command1[2]->isEnabled()) << name.toStdString();
        EXPECT_FALSE(f->Command1[3]->isEnabled()) << name.toStdString();
        EXPECT_FALSE(save(f));
        ASSERT_EQ(boxes.count(), 1) << name.toStdString();
        EXPECT_EQ(boxes.last().text, message);
        // The save helper had switched the button on and the refused save left it on. It is turned
        // off by hand before closing, since nothing was entered that would need saving.
        f->Command1[0]->setEnabled(false);
        f->close();
    }
    // Looked at after all seven refusals, so a stamp or staff row left by any one of them would
    // show here.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_データ更新日")), 0);
    EXPECT_EQ(rows(QStringLiteral("T_調査担当者一覧")), 0);

    // The stations accept an empty list and write nothing.
    ScriptedMessages boxes;
    auto* st = open<Syo_Kouzoubutu3>();
    EXPECT_TRUE(save(st));
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(rows(kStations), 0);
}

// Follows one row through the three classes in columns 1 to 3. A riffle opens the materials in
// columns 9 to 13, a flat opens 14 to 17, and a pool opens none; a change of class also clears the
// ticks it makes invalid.
TEST_F(BaseMapListTest, RifflesTickingRiffleClearsTheFlatAndItsBottomsAndRelocks)
{
    openBaseMap(false);
    ScriptedMessages boxes;
    auto* f = open<Syo_Suikei1>();
    SpreadGrid* g = f->ssList;
    tick(g, 3, 1);  // 干潟
    EXPECT_FALSE(g->LockAt(14, 1));
    EXPECT_TRUE(g->LockAt(9, 1));
    // Two flat materials are ticked before the class changes, so the unticked state checked below
    // comes from the clearing and not from cells that were never used.
    tick(g, 14, 1);
    tick(g, 15, 1);
    ASSERT_TRUE(f->IsChecked(15, 1));
    tick(g, 1, 1);  // 早瀬
    EXPECT_FALSE(f->IsChecked(3, 1));
    EXPECT_FALSE(f->IsChecked(14, 1));
    EXPECT_FALSE(f->IsChecked(15, 1));
    for (int col = 9; col <= 13; ++col) EXPECT_FALSE(g->LockAt(col, 1)) << col;
    for (int col = 14; col <= 17; ++col) EXPECT_TRUE(g->LockAt(col, 1)) << col;
    tick(g, 10, 1);  // 砂礫
    tick(g, 2, 1);   // 淵: clears 早瀬 and every material, locks 9-17
    EXPECT_FALSE(f->IsChecked(1, 1));
    EXPECT_FALSE(f->IsChecked(10, 1));
    for (int col = 9; col <= 17; ++col) EXPECT_TRUE(g->LockAt(col, 1)) << col;

    // A row with a river name but no 区分 is refused on its column 1.
    type(g, 4, 2, QStringLiteral("石狩川"));
    EXPECT_FALSE(save(f));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("区分を選択して下さい。"));
    EXPECT_EQ(g->ActiveRow(), 2);
    EXPECT_EQ(g->ActiveCol(), 1);

    // Completes the row that was just refused, using the class it lacked, so the same list now
    // passes and both rows are stored.
    tick(g, 1, 2);
    tick(g, 12, 2);  // 大石
    type(g, 5, 2, QStringLiteral("12.5"));
    ASSERT_TRUE(save(f));
    EXPECT_EQ(rows(kRiffles), 2);
    // Empty numbers are stored as 0, empty texts as Null.
    EXPECT_EQ(text(QStringLiteral("SELECT 距離2 FROM T_植物水域調査_早瀬淵干潟 WHERE 整列番号 = 2")), QStringLiteral("0"));
    EXPECT_EQ(text(QStringLiteral("SELECT 河床勾配 FROM T_植物水域調査_早瀬淵干潟 WHERE 整列番号 = 2")), QStringLiteral("<Null>"));
    // The flag column is read as a number, so 1 means ticked. Grid column 12 is stored as 河床材料4,
    // the fourth of the materials that start at column 9.
    EXPECT_EQ(count(QStringLiteral("SELECT 河床材料4 FROM T_植物水域調査_早瀬淵干潟 WHERE 整列番号 = 2")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT 区分2 FROM T_植物水域調査_早瀬淵干潟 WHERE 整列番号 = 1")), 1);
    f->close();

    // Reopened: the flags, the 0 and the locks come back.
    auto* again = open<Syo_Suikei1>();
    EXPECT_TRUE(again->IsChecked(12, 2));
    EXPECT_EQ(again->ssList->GetText(6, 2).toDouble(), 0.0);
    EXPECT_FALSE(again->ssList->GetText(6, 2).isEmpty());
    // Row 2 was saved as a riffle, so its locks have to be worked out from the stored class on
    // opening: column 12 is open and column 14 is locked.
    EXPECT_FALSE(again->ssList->LockAt(12, 2));
    EXPECT_TRUE(again->ssList->LockAt(14, 2));
}

TEST_F(BaseMapListTest, StillWaterGroupsAreExclusiveAndANoClassRowIsRefusedOnColumn6)
{
    openBaseMap(true);  // the dam edition edits the same list
    ScriptedMessages boxes;
    auto* f = open<Syo_Suikei2>();
    SpreadGrid* g = f->ssList;
    // Columns 4 and 5 exclude each other, and so do 6 and 8 below. The later tick wins in each
    // group, and column 5 stays ticked while the other group changes.
    tick(g, 4, 1);
    tick(g, 5, 1);
    EXPECT_FALSE(f->IsChecked(4, 1));
    EXPECT_TRUE(f->IsChecked(5, 1));
    tick(g, 6, 1);
    tick(g, 8, 1);
    EXPECT_FALSE(f->IsChecked(6, 1));
    EXPECT_TRUE(f->IsChecked(8, 1));
    type(g, 1, 2, QStringLiteral("空知川"));
    EXPECT_FALSE(save(f));
    EXPECT_EQ(boxes.last().text, QStringLiteral("区分を選択して下さい。"));
    EXPECT_EQ(g->ActiveCol(), 6);
    EXPECT_EQ(g->ActiveRow(), 2);
}

// Keys are counted over tables and projects and not per list: a still-water row of project 9 holds
// RRS0007, so three new riffle rows take RRS0008 to RRS0010.
TEST_F(BaseMapListTest, RiverKeysRunOneSeriesOverRifflesAndStillWater)
{
    openBaseMap(false);
    // Another project's still-water row holds the highest key so far.
    exec(QStringLiteral("INSERT INTO T_植物水域調査_止水域湧水 (業務コード, 整列番号, GISリンクキー) VALUES (9, 1, 'RRS0007')"));
    ScriptedMessages boxes;
    auto* f = open<Syo_Suikei1>();
    for (int row = 1; row <= 3; ++row) tick(f->ssList, 2, row);
    ASSERT_TRUE(save(f));
    EXPECT_EQ(text(QStringLiteral("SELECT GISリンクキー FROM T_植物水域調査_早瀬淵干潟 WHERE 整列番号 = 1")), QStringLiteral("RRS0008"));
    EXPECT_EQ(text(QStringLiteral("SELECT GISリンクキー FROM T_植物水域調査_早瀬淵干潟 WHERE 整列番号 = 3")), QStringLiteral("RRS0010"));
    // A second save of the unchanged list adds nothing and keeps the keys.
    ASSERT_TRUE(save(f));
    EXPECT_EQ(rows(kRiffles), 3);
    EXPECT_EQ(text(QStringLiteral("SELECT GISリンクキー FROM T_植物水域調査_早瀬淵干潟 WHERE 整列番号 = 2")), QStringLiteral("RRS0009"));
    f->close();

    // The inflows show no key but still give their rows one.
    auto* in = open<Syo_Suikei3>();
    choose(in->ssList, 6, 1, 0);
    ASSERT_TRUE(save(in));
    // Inflow rows have their own prefix, RRR, and their count starts at 0001, untouched by the
    // keys given to the riffles above.
    EXPECT_EQ(text(QStringLiteral("SELECT GISリンクキー FROM T_植物水域調査_流入支川等")), QStringLiteral("RRR0001"));
    // Column 0 stands for no key column in the grid, so the key can be checked only in the table.
    EXPECT_EQ(in->GisCol(), 0);
}

TEST_F(BaseMapListTest, MovedRowsKeepTheirKeysAndDataNumbersWithTheirData)
{
    openBaseMap(false);
    ScriptedMessages boxes;
    auto* f = open<Syo_Suikei2>();
    type(f->ssList, 1, 1, QStringLiteral("上流ワンド"));
    tick(f->ssList, 7, 1);
    type(f->ssList, 1, 2, QStringLiteral("下流湧水"));
    tick(f->ssList, 8, 2);
    ASSERT_TRUE(save(f));
    f->close();
    // The numbers 101 and 102 are set from outside the form. They tie a value the grid did not
    // type to its row, so that it can be followed through the move.
    exec(QStringLiteral("UPDATE T_植物水域調査_止水域湧水 SET データ番号 = 100 + 整列番号"));
    const QString keyOf = QStringLiteral("SELECT GISリンクキー FROM T_植物水域調査_止水域湧水 WHERE 河川名 = ?");
    const QString upper = text(keyOf, {Value(QStringLiteral("上流ワンド"))});

    auto* again = open<Syo_Suikei2>();
    // Header texts and the number of header rows are noted first, because moving a row rearranges
    // grid contents and must leave the headers as they are.
    const std::vector<QString> headBefore = {again->ssList->HeaderText(0, 4), again->ssList->HeaderText(1, 7)};
    const auto spanBefore = again->ssList->ColHeaderRows();
    again->ssList->SetActiveCell(1, 1);
    again->ssList->setFocus();
    // The second row is reached by key and not by setting the cell, so the move button has to
    // react to ordinary cursor travel.
    QTest::keyClick(again->ssList, Qt::Key_Down);
    ASSERT_EQ(again->ssList->ActiveRow(), 2);
    ASSERT_TRUE(again->Command2[0]->isEnabled());
    QTest::mouseClick(again->Command2[0], Qt::LeftButton);  // 上へ移動
    EXPECT_TRUE(again->Command1[0]->isEnabled());
    EXPECT_EQ(again->ssList->ColHeaderRows(), spanBefore);
    EXPECT_EQ(again->ssList->HeaderText(0, 4), headBefore[0]);
    EXPECT_EQ(again->ssList->HeaderText(1, 7), headBefore[1]);
    ASSERT_TRUE(save(again));
    // The lower row is now first, while the other keeps its key and its 101 from before the move.
    // Only 整列番号 follows the position on screen.
    EXPECT_EQ(text(QStringLiteral("SELECT 整列番号 FROM T_植物水域調査_止水域湧水 WHERE 河川名 = '下流湧水'")), QStringLiteral("1"));
    EXPECT_EQ(text(keyOf, {Value(QStringLiteral("上流ワンド"))}), upper);
    EXPECT_EQ(text(QStringLiteral("SELECT データ番号 FROM T_植物水域調査_止水域湧水 WHERE 河川名 = '上流ワンド'")), QStringLiteral("101"));
    EXPECT_EQ(count(QStringLiteral("SELECT 区分3 FROM T_植物水域調査_止水域湧水 WHERE 河川名 = '下流湧水'")), 1);
    EXPECT_EQ(rows(kStill), 2);
    EXPECT_EQ(again->ssList->GetText(again->OrderCol(), 1), QStringLiteral("1"));
}

// Combo positions become codes in two ways. 区分 stores the position plus one, so position 1 gives
// 2. The columns whose list starts with an empty entry store the position itself, so 1 gives 1, 2
// gives 2 and the empty entry gives 0.
TEST_F(BaseMapListTest, InflowCodesAndTheRequiredClass)
{
    openBaseMap(false);
    ScriptedMessages boxes;
    auto* f = open<Syo_Suikei3>();
    SpreadGrid* g = f->ssList;
    type(g, 1, 1, QStringLiteral("幌向川"));
    EXPECT_FALSE(save(f));
    EXPECT_EQ(boxes.last().text, QStringLiteral("データを入力して下さい。"));
    EXPECT_EQ(g->ActiveCol(), 6);
    choose(g, 6, 1, 1);  // 用排水路
    choose(g, 7, 1, 1);  // 落差 有
    choose(g, 10, 1, 2); // 樋門 無
    choose(g, 11, 1, 0); // 樋管: the empty entry
    tick(g, 8, 1);
    tick(g, 9, 1);       // 人為的 clears 自然的
    EXPECT_FALSE(f->IsChecked(8, 1));
    ASSERT_TRUE(save(f));
    EXPECT_EQ(text(QStringLiteral("SELECT 区分 FROM T_植物水域調査_流入支川等")), QStringLiteral("2"));
    EXPECT_EQ(text(QStringLiteral("SELECT 落差の有無 FROM T_植物水域調査_流入支川等")), QStringLiteral("1"));
    EXPECT_EQ(text(QStringLiteral("SELECT 樋門 FROM T_植物水域調査_流入支川等")), QStringLiteral("2"));
    EXPECT_EQ(text(QStringLiteral("SELECT 樋管 FROM T_植物水域調査_流入支川等")), QStringLiteral("0"));
    // This column was never chosen, yet it is stored as 0 like the empty entry chosen for 樋管.
    EXPECT_EQ(text(QStringLiteral("SELECT 河川横断工作物 FROM T_植物水域調査_流入支川等")), QStringLiteral("0"));
    EXPECT_EQ(text(QStringLiteral("SELECT 成因2 FROM T_植物水域調査_流入支川等")), QStringLiteral("1"));
    f->close();
    auto* again = open<Syo_Suikei3>();
    EXPECT_EQ(again->ssList->GetText(6, 1), QStringLiteral("用排水路"));
    EXPECT_EQ(again->ssList->ComboCurSelAt(10, 1), 2);
    // Column 12 was left alone as well, and on reopening it stands on the empty entry at position
    // 0 and not on -1.
    EXPECT_EQ(again->ssList->ComboCurSelAt(12, 1), 0);
}

TEST_F(BaseMapListTest, RiverbedTypesListFlaggedEntriesAndMapByTheChosenEntry)
{
    openBaseMap(true);
    ScriptedMessages boxes;
    auto* f = open<Syo_Suikei4>();
    SpreadGrid* g = f->ssList;
    // Positions are looked up by code in the form's own list, so the test does not depend on the
    // order of the entries. PositionOfCode gives -1 for a code the list does not offer.
    const CodeChoiceList& env = f->ChoiceList(QStringLiteral("env"));
    ASSERT_GT(env.Count(), 0);
    // Only the 利用_基図 entries: 淵 (2010) is offered, 早瀬 (1010) is not.
    EXPECT_GE(env.PositionOfCode(2010), 0);
    EXPECT_EQ(env.PositionOfCode(1010), -1);
    choose(g, 1, 1, env.PositionOfCode(2010));
    EXPECT_FALSE(save(f));
    EXPECT_EQ(boxes.last().text, QStringLiteral("データを入力して下さい。"));
    EXPECT_EQ(g->ActiveCol(), 2);
    choose(g, 2, 1, f->ChoiceList(QStringLiteral("bed")).PositionOfCode(4));  // R型淵
    // An empty middle row is refused on its 区分.
    type(g, 3, 2, QStringLiteral("仮"));
    choose(g, 1, 3, env.PositionOfCode(3010));
    choose(g, 2, 3, 0);
    g->SetActiveCell(3, 2);
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Delete);
    ASSERT_TRUE(g->GetText(3, 2).isEmpty());
    EXPECT_FALSE(save(f));
    EXPECT_EQ(g->ActiveRow(), 2);
    EXPECT_EQ(g->ActiveCol(), 1);
    // The grid's action works on the rows from Row to Row2, so both are set to 3 to delete just
    // that row. With row 3 gone, the empty row 2 is no longer a gap and row 1 can be saved alone.
    g->SetRow(3);
    g->SetRow2(3);
    g->SetAction(ActionDeleteRow);
    type(g, 4, 1, QStringLiteral("12"));
    type(g, 7, 1, QStringLiteral("11"));  // shares are not checked against 10
    type(g, 23, 1, QStringLiteral("蛇行"));
    tick(g, 18, 1);
    ASSERT_TRUE(save(f));
    EXPECT_EQ(text(QStringLiteral("SELECT 水域環境区分コード FROM T_植物水域調査_河床型")), QStringLiteral("2010"));
    EXPECT_EQ(text(QStringLiteral("SELECT 水域環境河床型コード FROM T_植物水域調査_河床型")), QStringLiteral("4"));
    EXPECT_EQ(text(QStringLiteral("SELECT 幅 FROM T_植物水域調査_河床型")), QStringLiteral("12"));
    EXPECT_EQ(text(QStringLiteral("SELECT 長さ FROM T_植物水域調査_河床型")), QStringLiteral("<Null>"));  // not measured
    EXPECT_EQ(text(QStringLiteral("SELECT 河床材料1 FROM T_植物水域調査_河床型")), QStringLiteral("11"));
    // A code column in which nothing was chosen is stored as -1 here, unlike the empty
    // measurements, which are stored as Null.
    EXPECT_EQ(text(QStringLiteral("SELECT 礫の状態コード FROM T_植物水域調査_河床型")), QStringLiteral("-1"));
    EXPECT_EQ(text(QStringLiteral("SELECT 備考 FROM T_植物水域調査_河床型")), QStringLiteral("蛇行"));
    // Riverbed types are stored without a GISリンクキー, while the riffles and inflows tested above are
    // given one.
    EXPECT_EQ(text(QStringLiteral("SELECT GISリンクキー FROM T_植物水域調査_河床型")), QStringLiteral("<Null>"));
    f->close();
    auto* again = open<Syo_Suikei4>();
    EXPECT_TRUE(again->ssList->GetText(5, 1).isEmpty());        // 長さ 0 shows empty
    EXPECT_EQ(again->ssList->GetText(20, 1).toDouble(), 0.0);   // 距離1 0 shows 0
    EXPECT_FALSE(again->ssList->GetText(20, 1).isEmpty());
    EXPECT_EQ(again->ssList->GetText(23, 1), QStringLiteral("蛇行"));
    EXPECT_TRUE(again->IsChecked(18, 1));
}

// Each row holds the same set of cells for both banks, the left one five columns after the right:
// 植生生育割合 is in column 9 and column 14. One cell per bank is filled, so swapped banks would show in
// the table.
TEST_F(BaseMapListTest, WatersideRightBankGoesToColumnsEndingIn1)
{
    openBaseMap(true);
    ScriptedMessages boxes;
    auto* f = open<Syo_Suikei5>();
    SpreadGrid* g = f->ssList;
    choose(g, 1, 1, 0);
    choose(g, 2, 1, 0);
    choose(g, 7, 1, f->ChoiceList(QStringLiteral("substrate")).PositionOfCode(2));  // 礫, right bank
    type(g, 9, 1, QStringLiteral("30"));
    choose(g, 16, 1, f->ChoiceList(QStringLiteral("slope")).PositionOfCode(4));     // 垂直, left bank
    ASSERT_TRUE(save(f));
    EXPECT_EQ(text(QStringLiteral("SELECT 基質コード1 FROM T_植物水域調査_水辺環境")), QStringLiteral("2"));
    // The bank left blank must not take over the other bank's value. Codes not chosen are stored
    // as -1, and a share not typed is stored as Null.
    EXPECT_EQ(text(QStringLiteral("SELECT 基質コード2 FROM T_植物水域調査_水辺環境")), QStringLiteral("-1"));
    EXPECT_EQ(text(QStringLiteral("SELECT 植生生育割合1 FROM T_植物水域調査_水辺環境")), QStringLiteral("30"));
    EXPECT_EQ(text(QStringLiteral("SELECT 植生生育割合2 FROM T_植物水域調査_水辺環境")), QStringLiteral("<Null>"));  // left empty
    EXPECT_EQ(text(QStringLiteral("SELECT 水際の勾配2 FROM T_植物水域調査_水辺環境")), QStringLiteral("4"));
    EXPECT_EQ(text(QStringLiteral("SELECT 水際の勾配1 FROM T_植物水域調査_水辺環境")), QStringLiteral("-1"));
    f->close();
    auto* again = open<Syo_Suikei5>();
    EXPECT_EQ(again->ssList->GetText(9, 1), QStringLiteral("30"));
    EXPECT_EQ(again->ssList->GetText(14, 1), QString());  // 植生生育割合 left empty stays empty
    EXPECT_EQ(again->ssList->GetText(16, 1), QStringLiteral("垂直"));
}

// Runs its tests once for the river edition and once for the dam edition. The parameter is the dam
// flag handed to openBaseMap.
class RevetmentTest : public BaseMapFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(RevetmentTest, KindListFollowsTheKindOfWork)
{
    const bool dam = GetParam();
    openBaseMap(dam);
    ScriptedMessages boxes;
    auto* f = open<Syo_Kouzoubutu1>();
    SpreadGrid* g = f->ssList;
    EXPECT_EQ(g->HeaderText(0, 7), dam ? QStringLiteral("分類") : QStringLiteral("種別"));
    choose(g, 6, 1, 0);  // 護岸
    // value(0) gives an empty string if the list has no entries, so a missing list fails the
    // comparison and does not read past its end.
    EXPECT_EQ(g->ComboListAt(7, 1).value(0), QStringLiteral("コンクリート護岸"));
    // A kind of revetment is chosen first, so that the change to groynes has something to empty in
    // column 7.
    choose(g, 7, 1, 1);
    choose(g, 6, 1, 1);  // 水制: the groyne list, 種別 emptied
    EXPECT_EQ(g->ComboCurSelAt(7, 1), -1);
    EXPECT_EQ(g->ComboListAt(7, 1).value(0), QStringLiteral("杭出し水制"));
    // The emptied 種別 makes the row incomplete, so the change of the kind of work cannot be saved
    // with a kind left over from the other list.
    EXPECT_FALSE(save(f));
    EXPECT_EQ(boxes.last().text, QStringLiteral("データを入力して下さい。"));
    EXPECT_EQ(g->ActiveCol(), 7);
    choose(g, 7, 1, 2);  // 石積み水制
    choose(g, 8, 1, 0);
    tick(g, 4, 1);
    tick(g, 5, 1);
    EXPECT_FALSE(f->IsChecked(4, 1));
    ASSERT_TRUE(save(f));
    EXPECT_EQ(text(QStringLiteral("SELECT 護岸水制 FROM T_植物構造物調査_護岸等")), QStringLiteral("2"));
    // The code comes from the master and not from the position: entry 2 of the groyne list is
    // stored as 13. The kind of work in column 6, by contrast, is stored as its position plus one,
    // so 1 gives 2.
    EXPECT_EQ(text(QStringLiteral("SELECT 種別コード FROM T_植物構造物調査_護岸等")), QStringLiteral("13"));
    // The key prefix depends on the edition, DRG for a dam and RRG for a river, and each series
    // begins at 0001 in this empty table.
    EXPECT_EQ(text(QStringLiteral("SELECT GISリンクキー FROM T_植物構造物調査_護岸等")), dam ? QStringLiteral("DRG0001") : QStringLiteral("RRG0001"));
    // A second revetment row gets the next key.
    choose(g, 6, 2, 0);
    choose(g, 7, 2, 0);
    choose(g, 8, 2, 1);
    ASSERT_TRUE(save(f));
    EXPECT_EQ(text(QStringLiteral("SELECT GISリンクキー FROM T_植物構造物調査_護岸等 WHERE 整列番号 = 2")), dam ? QStringLiteral("DRG0002") : QStringLiteral("RRG0002"));
    f->close();
    auto* again = open<Syo_Kouzoubutu1>();
    // The two rows use different kind lists, so on reopening each row needs its own list set
    // before its stored code can be shown as text.
    EXPECT_EQ(again->ssList->GetText(7, 1), QStringLiteral("石積み水制"));
    EXPECT_EQ(again->ssList->GetText(7, 2), QStringLiteral("コンクリート護岸"));
}

// A stored 種別 the row's list does not offer (77) is kept until the kind of
// work changes: that empties 種別 with its kept code, and the save asks for one.
TEST_P(RevetmentTest, AStoredKindTheListDoesNotOfferGoesWithAChangeOfTheKindOfWork)
{
    openBaseMap(GetParam());
    ScriptedMessages boxes;
    auto* f = open<Syo_Kouzoubutu1>();
    choose(f->ssList, 6, 1, 0);  // 護岸
    choose(f->ssList, 7, 1, 0);
    choose(f->ssList, 8, 1, 0);
    ASSERT_TRUE(save(f));
    f->close();
    // The row is first saved validly through the form and then changed by SQL, because the combo
    // offers no way to choose a code that is not in its list.
    exec(QStringLiteral("UPDATE T_植物構造物調査_護岸等 SET 種別コード = 77"));
    auto* g = open<Syo_Kouzoubutu1>();
    EXPECT_EQ(g->ssList->ComboCurSelAt(7, 1), -1);
    choose(g->ssList, 6, 1, 1);  // 水制
    EXPECT_FALSE(save(g));
    ASSERT_GE(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("データを入力して下さい。"));
    EXPECT_EQ(g->ssList->ActiveCol(), 7);
    // The refused save has written nothing, so the table still holds 77 although the grid has
    // already dropped it.
    EXPECT_EQ(text(QStringLiteral("SELECT 種別コード FROM T_植物構造物調査_護岸等")), QStringLiteral("77"));
    choose(g->ssList, 7, 1, 2);  // 石積み水制
    ASSERT_TRUE(save(g));
    EXPECT_EQ(text(QStringLiteral("SELECT 種別コード FROM T_植物構造物調査_護岸等")), QStringLiteral("13"));
}

// Runs each test of the suite for false, the river edition, and then for true, the dam edition.
INSTANTIATE_TEST_SUITE_P(Editions, RevetmentTest, ::testing::Values(false, true));

// Again two ways of storing a choice meet in one row: 感潮 at position 1 gives 1 and the empty entry
// gives 0, while 魚道の位置 at position 2 gives 3.
TEST_F(BaseMapListTest, CrossingStructureCodesAndTheDeleteKey)
{
    openBaseMap(false);
    ScriptedMessages boxes;
    auto* f = open<Syo_Kouzoubutu2>();
    SpreadGrid* g = f->ssList;
    choose(g, 1, 1, 0);
    type(g, 2, 1, QStringLiteral("石狩頭首工"));
    type(g, 3, 1, QStringLiteral("石狩川"));
    choose(g, 6, 1, 1);   // 感潮 有
    choose(g, 13, 1, 0);  // the empty entry
    choose(g, 25, 1, 2);  // 魚道 右岸
    choose(g, 28, 1, 0);
    tick(g, 8, 1);
    tick(g, 10, 1);       // 許可工作物 clears 河川管理施設
    tick(g, 19, 1);
    tick(g, 21, 1);       // purposes are independent
    EXPECT_FALSE(f->IsChecked(8, 1));
    EXPECT_TRUE(f->IsChecked(19, 1));
    // Delete clears a choice, not in column 1.
    g->SetActiveCell(28, 1);
    g->setFocus();
    QTest::keyClick(g, Qt::Key_Delete);
    // The Delete key takes the choice back to -1, which is stored as 0 and comes back as no choice
    // on reopening. Column 13 also stores 0, but its list has an empty entry, so it reopens at
    // position 0.
    EXPECT_EQ(g->ComboCurSelAt(28, 1), -1);
    g->SetActiveCell(1, 1);
    QTest::keyClick(g, Qt::Key_Delete);
    // Column 1 must keep its choice under the same key, which leaves the row complete for the save
    // that follows.
    EXPECT_EQ(g->ComboCurSelAt(1, 1), 0);
    ASSERT_TRUE(save(f));
    EXPECT_EQ(text(QStringLiteral("SELECT 感潮の有無 FROM T_植物構造物調査_河川横断工作物")), QStringLiteral("1"));
    EXPECT_EQ(text(QStringLiteral("SELECT 形式2 FROM T_植物構造物調査_河川横断工作物")), QStringLiteral("0"));
    EXPECT_EQ(text(QStringLiteral("SELECT 魚道の位置 FROM T_植物構造物調査_河川横断工作物")), QStringLiteral("3"));
    EXPECT_EQ(text(QStringLiteral("SELECT 魚道の通水状況 FROM T_植物構造物調査_河川横断工作物")), QStringLiteral("0"));
    EXPECT_EQ(text(QStringLiteral("SELECT 幅 FROM T_植物構造物調査_河川横断工作物")), QStringLiteral("<Null>"));  // not measured
    EXPECT_EQ(text(QStringLiteral("SELECT 区分3 FROM T_植物構造物調査_河川横断工作物")), QStringLiteral("1"));
    EXPECT_EQ(text(QStringLiteral("SELECT GISリンクキー FROM T_植物構造物調査_河川横断工作物")), QStringLiteral("RRK0001"));
    f->close();
    auto* again = open<Syo_Kouzoubutu2>();
    EXPECT_EQ(again->ssList->ComboCurSelAt(25, 1), 2);
    EXPECT_EQ(again->ssList->ComboCurSelAt(28, 1), -1);
    EXPECT_EQ(again->ssList->ComboCurSelAt(13, 1), 0);
    EXPECT_EQ(again->ssList->GetText(18, 1), QString());  // no width given shows none, not "0"
}

TEST_F(BaseMapListTest, StationsKeepAnEmptyLevelEmptyAndNeedDistanceAndName)
{
    openBaseMap(false);
    ScriptedMessages boxes;
    auto* f = open<Syo_Kouzoubutu3>();
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    EXPECT_FALSE(f->Command1[3]->isEnabled());
    // River and distance are given but no name, so the save gets past column 2 and has to stop on
    // column 3.
    type(f->ssList, 1, 1, QStringLiteral("石狩川"));
    type(f->ssList, 2, 1, QStringLiteral("26.5"));
    EXPECT_FALSE(save(f));
    EXPECT_EQ(boxes.last().text, QStringLiteral("データを入力して下さい。"));
    EXPECT_EQ(f->ssList->ActiveCol(), 3);
    type(f->ssList, 3, 1, QStringLiteral("石狩大橋"));
    type(f->ssList, 5, 1, QStringLiteral("120.5"));
    ASSERT_TRUE(save(f));
    f->close();
    auto* again = open<Syo_Kouzoubutu3>();
    EXPECT_TRUE(again->ssList->GetText(4, 1).isEmpty());  // 水位 not given
    EXPECT_EQ(again->ssList->GetText(5, 1).toDouble(), 120.5);
    // A level that was not measured must stay apart from a level of 0, so it is stored as Null and
    // shown as an empty cell; the 流量 beside it keeps its value.
    EXPECT_EQ(text(QStringLiteral("SELECT 水位 FROM T_植物構造物調査_観測所")), QStringLiteral("<Null>"));
}

// A station at distance 0 (a river mouth) opens with its 0 and saves again
// without retyping it.
TEST_F(BaseMapListTest, StationAtDistanceZeroShowsItAndSavesAgain)
{
    openBaseMap(false);
    ScriptedMessages boxes;
    auto* f = open<Syo_Kouzoubutu3>();
    type(f->ssList, 1, 1, QStringLiteral("多摩川"));
    type(f->ssList, 2, 1, QStringLiteral("0"));
    type(f->ssList, 3, 1, QStringLiteral("河口"));
    ASSERT_TRUE(save(f));
    EXPECT_EQ(text(QStringLiteral("SELECT 距離 FROM T_植物構造物調査_観測所")), QStringLiteral("0"));
    f->close();
    auto* again = open<Syo_Kouzoubutu3>();
    // Compared as text and not as a number, because an empty cell would also convert to 0.
    EXPECT_EQ(again->ssList->GetText(2, 1), QStringLiteral("0"));
    boxes.clear();
    // Qt gives the keyboard focus to widgets of the active window, so the reopened form is made
    // active before its cell is typed into.
    QApplication::setActiveWindow(again);
    type(again->ssList, 5, 1, QStringLiteral("35.2"));
    EXPECT_TRUE(save(again)) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    EXPECT_EQ(boxes.count(), 0);
    // The row is found by its distance of 0 and its name, so this also shows that the second save
    // left both as they were.
    EXPECT_EQ(text(QStringLiteral("SELECT 流量 FROM T_植物構造物調査_観測所 WHERE 距離 = 0 AND 名称 = '河口'")), QStringLiteral("35.2"));
}

// Covers two situations: a row that was only typed, whose delete has nothing to remove from the
// database, and a row in the middle of a stored list, whose delete is written at once.
TEST_F(BaseMapListTest, RowDeletesOfUnsavedAndStoredRows)
{
    openBaseMap(false);
    ScriptedMessages boxes;
    auto* f = open<Syo_Suikei2>();
    SpreadGrid* g = f->ssList;
    tick(g, 6, 1);
    // Deleting the only, unsaved row touches nothing and disables 保存.
    g->SetActiveCell(6, 1);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("1行目を削除します。"));
    // With its only row gone the list has nothing left to save, so the button goes off and the
    // form can be closed without a question.
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->LastDataRow(), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_データ更新日")), 0);
    f->close();
    EXPECT_FALSE(f->isVisible());  // closing asked nothing

    auto* s = open<Syo_Suikei2>();
    for (int row = 1; row <= 3; ++row) {
        type(s->ssList, 1, row, QStringLiteral("区間%1").arg(row));
        tick(s->ssList, 6, row);
    }
    ASSERT_TRUE(save(s));
    s->ssList->SetActiveCell(1, 2);
    boxes.answer(vbOK);
    QTest::mouseClick(s->Command1[2], Qt::LeftButton);
    // Counted before any save, so the delete itself removed the stored row. The third row has
    // moved up in the grid to fill row 2.
    EXPECT_EQ(rows(kStill), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_植物水域調査_止水域湧水 WHERE 河川名 = '区間2'")), 0);
    EXPECT_EQ(s->ssList->GetText(1, 2), QStringLiteral("区間3"));
    ASSERT_TRUE(save(s));
    // The save after the delete closes the gap in the stored order: the row that was third goes
    // from 3 to 2.
    EXPECT_EQ(text(QStringLiteral("SELECT 整列番号 FROM T_植物水域調査_止水域湧水 WHERE 河川名 = '区間3'")), QStringLiteral("2"));
}

// After the first delete the grid rows and the stored order no longer agree: grid row 1 is the
// person stored as 2. Finding the stored row by its grid position would miss it or take the wrong
// person.
TEST_F(BaseMapListTest, StaffDeletesFindTheirStoredRowAfterAnEarlierDelete)
{
    openBaseMap(false);
    exec(QStringLiteral("INSERT INTO T_調査担当者 (業務コード, 氏名, 所属, 整列番号) VALUES (?, '岸辺誠', '石狩環境', 3)"), {Value(kProject)});
    ScriptedMessages boxes;
    auto* f = open<Syo_Kouzoubutu2>();
    choose(f->ssList, 1, 1, 0);
    type(f->ssList, 2, 1, QStringLiteral("堰"));
    type(f->ssList, 3, 1, QStringLiteral("石狩川"));
    for (int row = 1; row <= 3; ++row) {
        ChooseCell(f->SS_Tanto_, 1, row, 0, true);
        // The person's index is the row less one, so the three rows name three different people
        // and each can be counted by name afterwards.
        ChooseCell(f->SS_Tanto_, 2, row, row - 1, true);
    }
    ASSERT_TRUE(save(f));
    const QString names = QStringLiteral("SELECT Count(*) FROM T_調査担当者一覧 WHERE テーブル番号 = 3074 AND 氏名 = ?");
    // Row 1 goes; then the grid's new row 1 (stored as 2) goes: 水野岸, not 岸辺誠.
    for (int i = 0; i < 2; ++i) {
        // The same cell is made active in both rounds, and the message therefore says row 1 twice;
        // the answer is queued again each time because every delete asks.
        f->SS_Tanto_->SetActiveCell(2, 1);
        boxes.answer(vbOK);
        QTest::mouseClick(f->Command3, Qt::LeftButton);
    }
    EXPECT_EQ(boxes.last().text, QStringLiteral("調査担当者データ\r\n[ 1 ] 行目を削除します。"));
    EXPECT_EQ(count(names, {Value(QStringLiteral("川瀬守"))}), 0);
    EXPECT_EQ(count(names, {Value(QStringLiteral("水野岸"))}), 0);
    EXPECT_EQ(count(names, {Value(QStringLiteral("岸辺誠"))}), 1);
    EXPECT_EQ(f->SS_Tanto_->GetText(2, 1), QStringLiteral("岸辺誠"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
}

// No list row is entered here. A survey date alone counts as data of the form, so both the whole
// delete and the save become available.
TEST_F(BaseMapListTest, ADateEnablesTheWholeDelete)
{
    openBaseMap(false);
    ScriptedMessages boxes;
    auto* f = open<Syo_Kouzoubutu1>();
    EXPECT_FALSE(f->Command1[3]->isEnabled());
    TypeBox(f->imD_Tyosa[0], QStringLiteral("2026/07/01"));
    EXPECT_TRUE(f->Command1[3]->isEnabled());
    EXPECT_TRUE(f->Command1[0]->isEnabled());
}

// Fills all three parts of the form, the list, the header with period and notes, and the staff
// grid, because each part is stored in a table of its own and each of these needs its stamp.
TEST_F(BaseMapListTest, SaveStampsItsThreeTablesAndKeepsStaffWithTheList)
{
    openBaseMap(false);
    ScriptedMessages boxes;
    auto* f = open<Syo_Suikei1>();
    tick(f->ssList, 2, 1);
    TypeBox(f->imD_Tyosa[0], QStringLiteral("2026/07/01"));
    TypeBox(f->imD_Tyosa[1], QStringLiteral("2026/07/03"));
    TypeBox(f->Text1, QStringLiteral("増水後の調査"));
    ChooseCell(f->SS_Tanto_, 1, 1, 0, true);
    ChooseCell(f->SS_Tanto_, 2, 1, 1, true);
    ASSERT_TRUE(save(f));
    const auto after = stamps();
    for (const QString& t : {kRiffles, QStringLiteral("T_植物水域調査_早瀬淵干潟_回"), QStringLiteral("T_調査担当者一覧")})
        EXPECT_TRUE(after.count(tableNo(t))) << t.toStdString();
    // The exact count rules out a stamp for a fourth table, which the loop above would not notice.
    EXPECT_EQ(after.size(), 3u);
    EXPECT_EQ(text(QStringLiteral("SELECT 特記事項 FROM T_植物水域調査_早瀬淵干潟_回")), QStringLiteral("増水後の調査"));
    EXPECT_EQ(text(QStringLiteral("SELECT 調査回 FROM T_植物水域調査_早瀬淵干潟_回")), QStringLiteral("1"));
    EXPECT_EQ(text(QStringLiteral("SELECT 氏名 FROM T_調査担当者一覧 WHERE テーブル番号 = 3070 AND 調査地区 Is Null")), QStringLiteral("水野岸"));
    // Only the person was chosen in the staff grid; the 所属 stored beside the name is the one held
    // for that person in the project's staff table.
    EXPECT_EQ(text(QStringLiteral("SELECT 所属 FROM T_調査担当者一覧")), QStringLiteral("北海道水辺研究会"));
}

// The survey period goes back as it was stored when only the notes change:
// a date written without leading zeros keeps its text, a date before what
// the boxes take typed (1900 on) is shown and kept, and so is a text that
// holds no date ("未定": shown, no date held, and nothing requires one),
// never saved as an empty period.
TEST_F(BaseMapListTest, TheStoredPeriodComesBackAsStoredThroughASaveOfTheNotes)
{
    openBaseMap(false);
    ScriptedMessages boxes;
    auto* f = open<Syo_Suikei1>();
    tick(f->ssList, 2, 1);
    TypeBox(f->imD_Tyosa[0], QStringLiteral("2026/07/01"));
    TypeBox(f->Text1, QStringLiteral("増水後の調査"));
    ASSERT_TRUE(save(f));
    f->close();
    // Both dates are put in by SQL because typing could not produce them: one lacks the leading
    // zeros and the other lies before the range the boxes accept.
    exec(QStringLiteral("UPDATE T_植物水域調査_早瀬淵干潟_回 SET 調査開始年月日 = '2016/4/1', 調査終了年月日 = '1850/1/2'"));
    f = open<Syo_Suikei1>();
    EXPECT_EQ(f->imD_Tyosa[0]->text(), QStringLiteral("2016/4/1"));
    EXPECT_EQ(f->imD_Tyosa[1]->text(), QStringLiteral("1850/1/2"));
    TypeBox(f->Text1, QStringLiteral("減水後の調査"));
    ASSERT_TRUE(save(f));
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    // The three columns are joined into one text. In SQLite the || operator gives Null as soon as
    // one part is Null, so a lost date fails this comparison just like a changed one.
    EXPECT_EQ(text(QStringLiteral("SELECT 特記事項 || '|' || 調査開始年月日 || '|' || 調査終了年月日 FROM T_植物水域調査_早瀬淵干潟_回")),
              QStringLiteral("減水後の調査|2016/4/1|1850/1/2"));
    f->close();
    exec(QStringLiteral("UPDATE T_植物水域調査_早瀬淵干潟_回 SET 調査終了年月日 = '未定'"));
    f = open<Syo_Suikei1>();
    EXPECT_EQ(f->imD_Tyosa[1]->text(), QStringLiteral("未定"));
    // The box shows the text but reports no date, so a save that relied on HasDate alone would
    // write an empty period over it.
    EXPECT_FALSE(f->imD_Tyosa[1]->HasDate());
    TypeBox(f->Text1, QStringLiteral("再調査"));
    ASSERT_TRUE(save(f));
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    EXPECT_EQ(text(QStringLiteral("SELECT 特記事項 || '|' || 調査開始年月日 || '|' || 調査終了年月日 FROM T_植物水域調査_早瀬淵干潟_回")),
              QStringLiteral("再調査|2016/4/1|未定"));
}

// The dam edition's riverbed-type and waterside lists offer as 区分詳細 every
// riverbed type flagged 利用_基図, in master order (seven with the shipped
// master: the riffles and the pool types), a pool type chosen is stored by
// its code and chosen again on reopening, and the save stamps exactly the
// list table, its header table and the staff table.
TEST_F(BaseMapListTest, DamStretchListsOfferTheBaseMapRiverbedTypesAndStampTheirThreeTables)
{
    openBaseMap(true);
    QStringList offered;
    const auto& bed = MasterCacheLists.水域環境区分河床型マスタ;
    // The expected list is built from the master with the same flag and in the same order, and
    // then compared with the combo entry by entry.
    for (int i = 1; i <= UBound(bed); ++i)
        if (bed[static_cast<size_t>(i)].利用_基図) offered << bed[static_cast<size_t>(i)].水域環境河床型;
    // Fixes the number of flagged entries first, so an empty or changed master stops the test here
    // and an empty combo cannot pass by matching an empty list.
    ASSERT_EQ(offered.size(), 7);
    ASSERT_TRUE(offered.contains(QStringLiteral("S型淵")));
    const struct {
        QString form, table;
    } cases[] = {{QStringLiteral("Syo_Suikei4"), kBedTypes}, {QStringLiteral("Syo_Suikei5"), kWaterside}};
    int worked = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form.toStdString());
        // Both cases share one database, so the stamps of the first form are removed; otherwise
        // the exact count of three would fail for the second.
        exec(QStringLiteral("DELETE FROM T_データ更新日"));
        ScriptedMessages boxes;
        auto openForm = [&]() -> BaseMapListForm* {
            if (c.form == QStringLiteral("Syo_Suikei4")) return open<Syo_Suikei4>();
            return open<Syo_Suikei5>();
        };
        BaseMapListForm* f = openForm();
        SpreadGrid* g = f->ssList;
        EXPECT_EQ(g->ComboListAt(2, 1), offered);
        const int pool = f->ChoiceList(QStringLiteral("bed")).PositionOfCode(5);  // S型淵
        // The position found by code must be the position found by name. This ties the stored code
        // 5 to the text the person sees.
        ASSERT_EQ(pool, static_cast<int>(offered.indexOf(QStringLiteral("S型淵"))));
        choose(g, 1, 1, 0);
        choose(g, 2, 1, pool);
        ChooseCell(f->SS_Tanto_, 1, 1, 0, true);
        ChooseCell(f->SS_Tanto_, 2, 1, 0, true);
        ASSERT_TRUE(save(f)) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
        EXPECT_EQ(text(QStringLiteral("SELECT 水域環境河床型コード FROM ") + c.table), QStringLiteral("5"));
        const auto after = stamps();
        for (const QString& t : {c.table, c.table + QStringLiteral("_回"), QStringLiteral("T_調査担当者一覧")})
            EXPECT_TRUE(after.count(tableNo(t))) << t.toStdString();
        EXPECT_EQ(after.size(), 3u);
        f->close();
        BaseMapListForm* again = openForm();
        EXPECT_EQ(again->ssList->ComboCurSelAt(2, 1), pool);
        EXPECT_EQ(again->ssList->GetText(2, 1), QStringLiteral("S型淵"));
        again->close();
        ++worked;
    }
    // Counts the cases that ran through to their end, so a loop that left early could not pass
    // unnoticed.
    EXPECT_EQ(worked, 2);
}

TEST_F(BaseMapListTest, AFailedSaveStoresNothingAndKeepsTheEdits)
{
    openBaseMap(false);
    ScriptedMessages boxes;
    auto* f = open<Syo_Suikei3>();
    choose(f->ssList, 6, 1, 0);
    // The header table refuses the write after the list rows were written.
    rawSql(QStringLiteral("CREATE TRIGGER refuse_header BEFORE INSERT ON T_植物水域調査_流入支川等_回 BEGIN SELECT RAISE(ABORT, 'locked'); END"));
    EXPECT_FALSE(save(f));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    // The list row had been written before the header was refused, so finding none here shows that
    // the whole save runs as one transaction.
    EXPECT_EQ(rows(kInflows), 0);
    EXPECT_EQ(rows(QStringLiteral("T_調査担当者一覧")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_データ更新日")), 0);
    // The row's id cell must stay empty after the rollback. An id left there would stand for a
    // stored row that does not exist, and the next save has to insert the row.
    EXPECT_TRUE(f->ssList->GetText(f->RowIdCol(), 1).isEmpty());
    EXPECT_EQ(f->ssList->GetText(6, 1), QStringLiteral("流入支川"));
    rawSql(QStringLiteral("DROP TRIGGER refuse_header"));
    // The same edits are saved again without retyping once the trigger is gone, and exactly one
    // row results, so the failed try left no trace in the form either.
    ASSERT_TRUE(save(f));
    EXPECT_EQ(rows(kInflows), 1);
}

// Tries the whole delete twice on the same data, first with the header delete refused and then
// without, so the first try must leave everything the second one needs.
TEST_F(BaseMapListTest, WholeDeleteIsOneStepAndStampsExactlyItsThreeTables)
{
    openBaseMap(true);
    ScriptedMessages boxes;
    auto* f = open<Syo_Suikei5>();
    choose(f->ssList, 1, 1, 0);
    choose(f->ssList, 2, 1, 0);
    TypeBox(f->imD_Tyosa[0], QStringLiteral("2026/08/01"));
    ChooseCell(f->SS_Tanto_, 1, 1, 0, true);
    ChooseCell(f->SS_Tanto_, 2, 1, 0, true);
    ASSERT_TRUE(save(f));
    // A stamp of another table with an old date is added, so the comparison at the end would
    // notice a delete that touched stamps outside its own three tables.
    exec(QStringLiteral("INSERT INTO T_データ更新日 (業務コード, テーブル番号, 様式分類コード, 更新日) VALUES (?, 3035, 3, '2026-01-01')"), {Value(kProject)});
    const auto before = stamps();

    // A header delete that fails leaves everything stored and shown.
    rawSql(QStringLiteral("CREATE TRIGGER keep_header BEFORE DELETE ON T_植物水域調査_水辺環境_回 BEGIN SELECT RAISE(ABORT, 'locked'); END"));
    boxes.answer(vbOK).answer(vbNo);  // 削除します, then no retry
    QTest::mouseClick(f->Command1[3], Qt::LeftButton);
    // Both answers have to be used up: the confirmation and the question about another try. An
    // unused one would mean that the failure was never reported.
    EXPECT_EQ(boxes.unusedAnswers(), 0);
    EXPECT_EQ(rows(kWaterside), 1);
    EXPECT_EQ(rows(QStringLiteral("T_調査担当者一覧")), 1);
    // Stamps are compared as a whole map, so a stamp changed before the header delete failed must
    // have been taken back with the rest.
    EXPECT_EQ(stamps(), before);
    EXPECT_EQ(f->LastDataRow(), 1);
    rawSql(QStringLiteral("DROP TRIGGER keep_header"));

    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[3], Qt::LeftButton);
    EXPECT_EQ(boxes.calls().at(boxes.count() - 1).text, QStringLiteral("水辺環境調査データを削除します。"));
    EXPECT_EQ(rows(kWaterside), 0);
    EXPECT_EQ(rows(QStringLiteral("T_植物水域調査_水辺環境_回")), 0);
    EXPECT_EQ(rows(QStringLiteral("T_調査担当者一覧")), 0);
    const auto after = stamps();
    // Collects the table numbers whose stamp differs, looking both ways: the first loop finds
    // stamps that vanished or changed their text, the second finds new ones. The result must be
    // the three tables of this form and no more.
    std::set<int> changed;
    for (const auto& [no, when] : before)
        if (!after.count(no) || after.at(no) != when) changed.insert(no);
    for (const auto& [no, when] : after)
        if (!before.count(no)) changed.insert(no);
    EXPECT_EQ(changed, (std::set<int>{tableNo(kWaterside), tableNo(QStringLiteral("T_植物水域調査_水辺環境_回")), tableNo(QStringLiteral("T_調査担当者一覧"))}));
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    // The delete clears the form as well as the tables, so the period is gone from its box and
    // nothing is left to save.
    EXPECT_FALSE(f->imD_Tyosa[0]->HasDate());
}

// Takes pictures of the forms once per edition; the parameter is the dam flag, as in the revetment
// tests.
class ScreenshotTest : public BaseMapFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(ScreenshotTest, TheFormsOfTheEdition)
{
    const bool dam = GetParam();
    openBaseMap(dam);
    ScriptedMessages boxes;
    const QString edition = dam ? QStringLiteral("dam") : QStringLiteral("river");
    // Four forms are opened in both editions. The dam edition adds the riverbed types and the
    // waterside, and the river edition adds the riffles and the stations, so each run covers six.
    std::vector<BaseMapListForm*> forms = {open<Syo_Suikei2>(), open<Syo_Suikei3>(), open<Syo_Kouzoubutu1>(), open<Syo_Kouzoubutu2>()};
    if (dam) {
        forms.push_back(open<Syo_Suikei4>());
        forms.push_back(open<Syo_Suikei5>());
    } else {
        forms.push_back(open<Syo_Suikei1>());
        forms.push_back(open<Syo_Kouzoubutu3>());
    }
    for (BaseMapListForm* f : forms) {
        EXPECT_EQ(f->windowTitle(), f->Member().caption);
        EXPECT_EQ(f->Label2[0]->text(), QString::number(kProject));
        // The edition is part of the file name. The four shared forms are pictured in both runs,
        // and without it the second run would overwrite the pictures of the first.
        screenshot(f, f->objectName() + QStringLiteral("_") + edition + QStringLiteral(".png"));
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, ScreenshotTest, ::testing::Values(false, true));

}  // namespace
}  // namespace fendle::test
