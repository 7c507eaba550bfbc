// The plankton collection form as a person uses it: the round list of
// stored rounds, collection numbers drawn above the round's largest and
// never given again after a delete, the cells locked by the class and
// method names, the duplicate check, a failed save that keeps the typed
// rows, and the row delete that takes the collection's setting and results
// with it.

#include "entry/benthic/PlanktonMethodForm.h"
#include "BenthicFixture.h"
#include "platform/db/Database.h"
#include "platform/ui/SpreadGrid.h"
#include "support/GridTyping.h"
#include "support/GridColors.h"

#include <QGroupBox>
#include <QPushButton>

using namespace fendle;
using fendle::test::ChooseCell;
using fendle::test::ScriptedMessages;
using fendle::test::TypeCell;

namespace {

// Seeds districts, rounds and collections, opens the form, and checks the grid against the rows
// stored for district 1, round 1. SS_Kai lists the rounds, and the active one decides which
// collections vaSpread1 shows. Tests fill rows through addRow and the Command1 buttons, then read
// them back with stored, which puts 採集番号 beside 整列番号 because the two part ways after a delete. The
// switch that makes a save fail belongs to the form's class, not to one form, so teardown has to
// reset it.
const QColor kLocked(0, 255, 255);
// Choices by position in the shipped masters.
constexpr int kPhyto = 0, kZoo = 1;                     // プランクトン分類マスタ
// List places differ from the codes that get stored. Phytoplankton is place 0 but is stored as
// class 1, and zooplankton is place 1 but is stored as 0.
constexpr int kWater = 0, kNetVertical = 1;             // プランクトン採集方法マスタ
// Place 0 is stored as code 1. A stored 0 means that nothing was chosen.
constexpr int kCells = 0, kColonies = 1;                // 計数方法マスタ
// Place 0 here is likewise stored as layer code 1.
constexpr int kSurface = 0;                             // 採取層マスタ

class PlanktonMethodTest : public fendle::test::BenthicFixture {
protected:
    // A test that stops between arming the failure and saving would leave the switch set, and the
    // next test's first save would then fail. It is cleared before the base fixture tears down.
    void TearDown() override
    {
        Ptn_G_Hohou::FailNextSaveForTest(false);
        BenthicFixture::TearDown();
    }
    void district(int d)
    {
        exec(QStringLiteral("INSERT INTO T_プランクトン調査地区 (業務コード, 調査地区, 河川コード, 地区番号) VALUES (?, ?, 100, ?)"),
             {Value(kProject), Value(d), Value(QStringLiteral("湖心%1").arg(d))});
    }
    // Takes district, round and season code. The season code is not the round number: round 2 with
    // code 3 is listed as 夏季[2].
    void round(int d, int r, int season)
    {
        exec(QStringLiteral("INSERT INTO T_プランクトン調査回 (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, ?, ?, ?)"),
             {Value(kProject), Value(d), Value(r), Value(season)});
    }
    // A stored collection with its setting and one result.
    void collection(int n, int kind, int method, int counting, int layer, const QString& depth, int order)
    {
        exec(QStringLiteral("INSERT INTO T_プランクトン調査方法 (業務コード, 調査地区, 調査回, 採集番号, 区分, 調査方法コード, 計数方法コード, 採取層コード, "
                            "試料採取深1, 試料採取量1, 整列番号) VALUES (?, 1, 1, ?, ?, ?, ?, ?, ?, 1.0, ?)"),
             {Value(kProject), Value(n), Value(kind), Value(method), Value(counting), Value(layer), Value(depth), Value(order)});
        // The setting repeats the collection's four-part key, which is how a test can look for it
        // after the collection is deleted.
        exec(QStringLiteral("INSERT INTO T_プランクトン調査設定 (業務コード, 調査地区, 調査回, 採集番号) VALUES (?, 1, 1, ?)"), {Value(kProject), Value(n)});
        // The insert names no 調査設定ID, so the database assigns it. The largest one is taken as the
        // row just added, which relies on rising ids and on nobody else writing.
        const int id = vb::CLng(db.input().Scalar(QStringLiteral("SELECT Max(調査設定ID) FROM T_プランクトン調査設定")));
        // The result is tied to its collection only through the setting's id, so a delete has to
        // reach it by way of the setting.
        exec(QStringLiteral("INSERT INTO T_プランクトン調査結果 (調査設定ID, 種名, 個体数) VALUES (?, 'Asterionella formosa', 300)"), {Value(id)});
    }
    // Gives number:order:class:counting:layer for each collection of district 1, round 1. For
    // example, "4:3:0:0:0" is collection 4 in grid place 3, zooplankton, with no counting method
    // and no layer.
    QStringList stored()
    {
        QStringList out;
        RecordsetPtr rs;
        // A fatal assertion cannot be used in a function that returns a value, so a failed open
        // only records the failure. The loop therefore tests rs before using it.
        EXPECT_TRUE(OpenRecordset(QStringLiteral("T_プランクトン調査方法"), rs,
                                  QStringLiteral("SELECT 採集番号, 整列番号, 区分, 計数方法コード, 採取層コード FROM T_プランクトン調査方法 "
                                                 "WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1 ORDER BY 採集番号"),
                                  false, kRsReadOnly, {Value(kProject)}));
        // Null is printed as -9, which keeps it apart from a stored 0.
        for (; rs && !rs->Eof(); rs->MoveNext())
            out << QStringLiteral("%1:%2:%3:%4:%5")
                       .arg(rs->Fields(0).LngOr(-9))
                       .arg(rs->Fields(1).LngOr(-9))
                       .arg(rs->Fields(2).LngOr(-9))
                       .arg(rs->Fields(3).LngOr(-9))
                       .arg(rs->Fields(4).LngOr(-9));
        CloseRecordset(rs);
        return out;
    }
    // A new row: class, method and depth typed into the grid's empty last row.
    static void addRow(Ptn_G_Hohou* f, int kind, int method, const QString& depth)
    {
        // The row is read once, before the first choice. Filling the last row adds another empty
        // one, so asking again would send the method and depth to the row below.
        const int r = f->vaSpread1->MaxRows();
        ChooseCell(f->vaSpread1, Ptn_G_Hohou::ColClass, r, kind);
        ChooseCell(f->vaSpread1, Ptn_G_Hohou::ColMethod, r, method);
        TypeCell(f->vaSpread1, Ptn_G_Hohou::ColDepth, r, depth);
    }
};

TEST_F(PlanktonMethodTest, DistrictsWithoutRoundsLeaveNothingToType)
{
    district(1);
    district(2);
    open(7, true);
    ScriptedMessages boxes;
    auto* f = show<Ptn_G_Hohou>(kStageField);
    EXPECT_EQ(f->SS_Kai->MaxRows(), 0);
    EXPECT_FALSE(f->Frame3->isEnabled());
    // Without a round there is not even an empty row, unlike a round that merely has no
    // collections yet.
    EXPECT_EQ(f->vaSpread1->MaxRows(), 0);
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(PlanktonMethodTest, NumbersAreDrawnAboveTheLargestAndADeletedTopNumberIsNotGivenAgain)
{
    district(1);
    round(1, 1, 1);
    round(1, 2, 3);
    collection(1, 1, 1, 1, 1, QStringLiteral("0.5"), 1);
    collection(2, 1, 1, 1, 2, QStringLiteral("5"), 2);
    collection(3, 0, 2, 0, 0, QStringLiteral("0-10"), 3);
    open(7, true);
    ScriptedMessages boxes;
    auto* f = show<Ptn_G_Hohou>(kStageField);
    ASSERT_EQ(f->SS_Kai->MaxRows(), 2);
    EXPECT_EQ(f->SS_Kai->GetText(4, 1), QStringLiteral("春季[1]"));
    EXPECT_EQ(f->SS_Kai->GetText(4, 2), QStringLiteral("夏季[2]"));
    // The stored colour marks rounds that already have collections. Round 2 has none and stays
    // plain.
    EXPECT_EQ(f->SS_Kai->RowBackColor(1), kStored);
    EXPECT_NE(f->SS_Kai->RowBackColor(2), kStored);
    ASSERT_EQ(f->vaSpread1->MaxRows(), 4);  // three stored, one empty
    EXPECT_EQ(f->vaSpread1->GetText(Ptn_G_Hohou::ColNumber, 3), QStringLiteral("3"));

    // Collection 3 deleted (its setting and results go with it), then a new row: 4, not 3 again.
    f->vaSpread1->SetActiveCell(Ptn_G_Hohou::ColEquipment, 3);
    // The row to delete is the one with the active cell, and the confirmation needs its answer
    // before the click.
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("3行目を削除します。"));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_プランクトン調査設定 WHERE 業務コード = ? AND 採集番号 = 3"), {Value(kProject)}), 0);
    // Each of the three seeded collections had one result, so two remain. The count has no project
    // filter because only this test's rows are expected there.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_プランクトン調査結果")), 2);
    // Two stored rows are left plus the empty one, which puts the next typed row in place 3.
    EXPECT_EQ(f->vaSpread1->MaxRows(), 3);
    addRow(f, kZoo, kNetVertical, QStringLiteral("0-20"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    // The single box is still the delete confirmation, so the save itself raised none.
    ASSERT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
    // The largest number left in the table is 2, yet the new row gets 4 because 3 was already
    // used. Its 整列番号 is 3, which closes the gap, as that number follows the grid place.
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("1:1:1:1:1"), QStringLiteral("2:2:1:1:2"), QStringLiteral("4:3:0:0:0")}));
    EXPECT_EQ(f->vaSpread1->GetText(Ptn_G_Hohou::ColNumber, 3), QStringLiteral("4"));
    // And one more: 5, in grid place 4.
    addRow(f, kPhyto, kWater, QStringLiteral("10"));
    // Phytoplankton taken with the water method leaves both of these cells open, so they can be
    // chosen. Their places 0 and 0 come back as codes 1 and 1.
    ChooseCell(f->vaSpread1, Ptn_G_Hohou::ColCounting, 4, kCells);
    ChooseCell(f->vaSpread1, Ptn_G_Hohou::ColLayer, 4, kSurface);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("1:1:1:1:1"), QStringLiteral("2:2:1:1:2"), QStringLiteral("4:3:0:0:0"), QStringLiteral("5:4:1:1:1")}));
    EXPECT_EQ(f->vaSpread1->GetText(Ptn_G_Hohou::ColNumber, 4), QStringLiteral("5"));
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_TRUE(stamped(QStringLiteral("T_プランクトン調査方法")));
    // Depth is compared as text. The column also takes ranges such as "0-10", so it cannot be
    // treated as a number.
    EXPECT_EQ(vb::CStr(db.input().Scalar(QStringLiteral("SELECT 試料採取深1 FROM T_プランクトン調査方法 WHERE 業務コード = ? AND 採集番号 = 5"),
                                         {Value(kProject)})),
              QStringLiteral("10"));
    screenshot(f, QStringLiteral("Ptn_G_Hohou.png"));
}

TEST_F(PlanktonMethodTest, ClassAndMethodNamesLockCountingAndLayerKeepingStoredCodes)
{
    district(1);
    round(1, 1, 1);
    // A zooplankton net collection carrying codes its cells do not offer.
    collection(1, 0, 2, 2, 3, QStringLiteral("0-10"), 1);
    open(7, true);
    ScriptedMessages boxes;
    auto* f = show<Ptn_G_Hohou>(kStageField);
    auto* g = f->vaSpread1;
    // The class locks the counting cell and the method locks the layer cell. The two rules work
    // separately, as the steps below show.
    EXPECT_TRUE(g->LockAt(Ptn_G_Hohou::ColCounting, 1));
    EXPECT_EQ(g->BackColorAt(Ptn_G_Hohou::ColCounting, 1), kLocked);
    // A locked cell still shows the name of its stored code, although the user could not pick it
    // there.
    EXPECT_EQ(g->GetText(Ptn_G_Hohou::ColCounting, 1), QStringLiteral("群体数"));
    EXPECT_TRUE(g->LockAt(Ptn_G_Hohou::ColLayer, 1));
    EXPECT_EQ(g->GetText(Ptn_G_Hohou::ColLayer, 1), QStringLiteral("底層"));
    // Saved unchanged, the stored codes stay.
    TypeCell(g, Ptn_G_Hohou::ColEquipment, 1, QStringLiteral("NXX13"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // Codes 2 and 3 survive a save that changed only the equipment. Locking on load must not empty
    // the cells, or old data would be lost by an unrelated edit.
    EXPECT_EQ(stored(), QStringList{QStringLiteral("1:1:0:2:3")});
    // Phytoplankton frees 計数方法; the method 採水法 frees 採取層.
    ChooseCell(g, Ptn_G_Hohou::ColClass, 1, kPhyto);
    EXPECT_FALSE(g->LockAt(Ptn_G_Hohou::ColCounting, 1));
    EXPECT_EQ(g->BackColorAt(Ptn_G_Hohou::ColCounting, 1), QColor(255, 255, 255));
    ChooseCell(g, Ptn_G_Hohou::ColMethod, 1, kWater);
    EXPECT_FALSE(g->LockAt(Ptn_G_Hohou::ColLayer, 1));
    // Gives the counting cell a value, so that the return to zooplankton has something to empty.
    ChooseCell(g, Ptn_G_Hohou::ColCounting, 1, kColonies);
    // Back to zooplankton and a net: both emptied and locked.
    ChooseCell(g, Ptn_G_Hohou::ColClass, 1, kZoo);
    ChooseCell(g, Ptn_G_Hohou::ColMethod, 1, kNetVertical);
    EXPECT_TRUE(g->LockAt(Ptn_G_Hohou::ColCounting, 1));
    EXPECT_EQ(g->GetText(Ptn_G_Hohou::ColCounting, 1), QString());
    EXPECT_EQ(g->GetText(Ptn_G_Hohou::ColLayer, 1), QString());
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    // After a change of class and method the emptied cells are stored as 0, not Null, which would
    // print as -9. This is the reverse of the load case above, where the codes were kept.
    EXPECT_EQ(stored(), QStringList{QStringLiteral("1:1:0:0:0")});
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(PlanktonMethodTest, RowsAlikeInTheFirstSevenColumnsAreRefused)
{
    district(1);
    round(1, 1, 1);
    open(7, true);
    ScriptedMessages boxes;
    auto* f = show<Ptn_G_Hohou>(kStageField);
    addRow(f, kPhyto, kWater, QStringLiteral("0.5"));
    addRow(f, kPhyto, kWater, QStringLiteral("0.5"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("内容が重複している行があります。"));
    // The cursor goes to the later of the two equal rows.
    EXPECT_EQ(f->vaSpread1->ActiveRow(), 2);
    EXPECT_EQ(f->vaSpread1->ActiveCol(), Ptn_G_Hohou::ColClass);
    // The check covers the whole grid before anything is written, so row 1 is not stored either.
    EXPECT_EQ(rows(QStringLiteral("T_プランクトン調査方法"), kProject), 0);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    // One cell apart (another depth) they are two collections.
    TypeCell(f->vaSpread1, Ptn_G_Hohou::ColDepth, 2, QStringLiteral("5"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 1);
    // Counting and layer may stay unchosen in an open row; they are stored as 0.
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("1:1:1:0:0"), QStringLiteral("2:2:1:0:0")}));
}

TEST_F(PlanktonMethodTest, LeavingARoundAsksAndCancelKeepsItsEdits)
{
    district(1);
    round(1, 1, 1);
    round(1, 2, 3);
    open(7, true);
    ScriptedMessages boxes;
    auto* f = show<Ptn_G_Hohou>(kStageField);
    addRow(f, kPhyto, kWater, QStringLiteral("0.5"));
    boxes.answer(vbCancel);
    // Moving to row 2 of the round list raises the question. Cancel has to undo the move as well,
    // or the grid would show round 1's rows under round 2.
    f->SS_Kai->SetActiveCell(3, 2);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(f->SS_Kai->ActiveRow(), 1);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->vaSpread1->GetText(Ptn_G_Hohou::ColDepth, 1), QStringLiteral("0.5"));
    // Yes saves the round and moves on.
    boxes.answer(vbYes);
    f->SS_Kai->SetActiveCell(3, 2);
    EXPECT_EQ(f->SS_Kai->ActiveRow(), 2);
    // The rows are stored under the round being left, not the one being entered.
    EXPECT_EQ(stored(), QStringList{QStringLiteral("1:1:1:0:0")});
    EXPECT_EQ(f->SS_Kai->RowBackColor(1), kStored);
    // DataRowCnt leaves out the empty typing row, so a round without collections gives 0.
    EXPECT_EQ(f->vaSpread1->DataRowCnt(), 0);
}

TEST_F(PlanktonMethodTest, AFailedSaveKeepsTheTypedRowsAndWritesNothing)
{
    district(1);
    round(1, 1, 1);
    collection(1, 1, 1, 1, 1, QStringLiteral("0.5"), 1);
    open(7, true);
    ScriptedMessages boxes;
    auto* f = show<Ptn_G_Hohou>(kStageField);
    addRow(f, kZoo, kNetVertical, QStringLiteral("0-20"));
    // Together with the added row this makes one insert and one update pending, so the failure has
    // to hold back both kinds of write.
    TypeCell(f->vaSpread1, Ptn_G_Hohou::ColEquipment, 1, QStringLiteral("バンドーン採水器"));
    Ptn_G_Hohou::FailNextSaveForTest(true);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->vaSpread1->DataRowCnt(), 2);
    EXPECT_EQ(f->vaSpread1->GetText(Ptn_G_Hohou::ColEquipment, 1), QStringLiteral("バンドーン採水器"));
    EXPECT_EQ(stored(), QStringList{QStringLiteral("1:1:1:1:1")});
    // stored does not read the equipment, so the update to the existing row is checked here on its
    // own.
    EXPECT_TRUE(db.input().Scalar(QStringLiteral("SELECT 使用機材 FROM T_プランクトン調査方法 WHERE 業務コード = ?"), {Value(kProject)}).isNull());
    // The next save goes through.
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 1);
    // The failure applied to one save only. The new row gets number 2, so the failed attempt used
    // up no collection number.
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("1:1:1:1:1"), QStringLiteral("2:2:0:0:0")}));
}

}  // namespace
