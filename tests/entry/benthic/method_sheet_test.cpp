// The benthic planned-method sheet as a person uses it: the kind list of
// each edition, the checks, the save by 整列番号 and the row delete that
// removes one stored row and closes the gap.

#include "entry/benthic/BenthicFixture.h"
#include "entry/benthic/MethodSheet.h"
#include "platform/ui/SpreadGrid.h"
#include "support/GridTyping.h"

#include <QClipboard>
#include <QMenu>
#include <QPushButton>

using namespace fendle;
using fendle::test::ChooseCell;
using fendle::test::ScriptedMessages;
using fendle::test::TypeCell;

namespace {

// Seeds rows by direct SQL, opens the sheet on them, works its grid and buttons, and compares the
// cells with what T_底生調査方法 then holds. Seeding has to come before show, because the expected rows
// are there as soon as the sheet opens. A message box appears during the click that raises it, so
// its answer is queued beforehand. The box count runs on through a test, which lets a later check
// prove that a save raised no further box. Command1[0] saves, Command1[1] closes and Command1[2]
// deletes the active row.
class BenthicMethodSheetTest : public fendle::test::BenthicFixture {
protected:
    // Structure, districts and rounds are fixed and filled in, so a seeded row passes the sheet's
    // required-cell check. 特記事項 is left out and stays Null, which lets a test find its own typed
    // note by value.
    void method(int32_t project, int order, int kind, const QString& name)
    {
        exec(QStringLiteral("INSERT INTO T_底生調査方法 (業務コード, 調査区分コード, 調査方法, 構造, 地区番号, 調査回, 整列番号) "
                            "VALUES (?, ?, ?, 'D型フレームネット', 'St.1、St.2', '1,2', ?)"),
             {Value(project), Value(kind), Value(name), Value(order)});
    }
    // Gives one text per stored row, name then 整列番号, as in "m3#2". Sorting by that number makes a
    // single list comparison cover the names, the numbering and the row count together.
    QStringList storedMethods(int32_t project)
    {
        QStringList out;
        auto rs = db.input().OpenRecordset(
            QStringLiteral("SELECT 調査方法, 整列番号 FROM T_底生調査方法 WHERE 業務コード = ? ORDER BY 整列番号"), kRsReadOnly, {Value(project)});
        for (; !rs->Eof(); rs->MoveNext())
            out << rs->Fields(QStringLiteral("調査方法")).StrOr() + QLatin1Char('#') + QString::number(rs->Fields(QStringLiteral("整列番号")).Lng());
        return out;
    }
};

TEST_F(BenthicMethodSheetTest, EmptyProjectAndTheKindListsOfBothEditions)
{
    open(2, false);
    ScriptedMessages boxes;
    auto* f = show<Tei_CyosaHohou>(kStageInitial);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("底生動物調査方法"));
    // With nothing stored the grid still holds one empty row to type into, and that row does not
    // count as something to delete.
    EXPECT_EQ(f->vaSpread1->MaxRows(), 1);
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->Kinds().Joined(), QStringLiteral("定性採集\t定量採集"));
    screenshot(f, QStringLiteral("Tei_CyosaHohou_river.png"));
    f->close();
    // Closing an untouched sheet asks nothing; the question comes only with unsaved edits.
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(BenthicMethodSheetTest, DamKindListHidesRiverOnlyCodes)
{
    open(2, true);
    method(kProject, 1, 3, QStringLiteral("エクマンバージ採泥器"));
    method(kProject, 2, 2, QStringLiteral("コドラート"));  // river only
    ScriptedMessages boxes;
    auto* f = show<Tei_CyosaHohou>(kStageInitial);
    EXPECT_EQ(f->Kinds().Joined(), QStringLiteral("定性採集\t定点採集"));
    // Two stored rows and the empty one: a kind that the dam list lacks does not keep its row from
    // being shown.
    EXPECT_EQ(f->vaSpread1->MaxRows(), 3);
    // The arguments are column, then row. Code 3 sits at place 1 because the dam list has no entry
    // for code 2, so a list place must not be taken for a stored code.
    EXPECT_EQ(f->vaSpread1->ComboCurSelAt(1, 1), 1);
    // Code 2 has no place in this list, so the cell shows no selection while the method name
    // beside it is still loaded.
    EXPECT_EQ(f->vaSpread1->ComboCurSelAt(1, 2), -1);
    EXPECT_EQ(f->vaSpread1->GetText(2, 2), QStringLiteral("コドラート"));
    EXPECT_TRUE(f->Command1[2]->isEnabled());
    screenshot(f, QStringLiteral("Tei_CyosaHohou_dam.png"));
}

TEST_F(BenthicMethodSheetTest, ChecksThenSaveInGridOrder)
{
    open(2, false);
    ScriptedMessages boxes;
    auto* f = show<Tei_CyosaHohou>(kStageInitial);
    ChooseCell(f->vaSpread1, 1, 1, 0);
    EXPECT_EQ(f->vaSpread1->MaxRows(), 2);  // a change in the last row adds an empty one
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    TypeCell(f->vaSpread1, 2, 1, QStringLiteral("kicknet"));
    // 構造 missing.
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("データを入力して下さい。"));
    // The check leaves the cursor on the cell that stopped the save, here the structure in column
    // 3. Nothing has been written at this point.
    EXPECT_EQ(f->vaSpread1->ActiveCol(), 3);
    EXPECT_EQ(rows(QStringLiteral("T_底生調査方法"), kProject), 0);
    // Row 2 with a method but no kind.
    TypeCell(f->vaSpread1, 3, 1, QStringLiteral("D-frame"));
    TypeCell(f->vaSpread1, 2, 2, QStringLiteral("Surber"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 2);
    // Row 1 is complete by now, so the check passes it and stops at the missing kind, row 2 and
    // column 1.
    EXPECT_EQ(f->vaSpread1->ActiveRow(), 2);
    EXPECT_EQ(f->vaSpread1->ActiveCol(), 1);
    ChooseCell(f->vaSpread1, 1, 2, 1);
    TypeCell(f->vaSpread1, 3, 2, QStringLiteral("25cm"));
    TypeCell(f->vaSpread1, 4, 2, QStringLiteral("St.1"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    // Still the two boxes from the refused saves, so this save went through silently.
    EXPECT_EQ(boxes.count(), 2);
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    // The grid's trailing empty row is not stored, and 整列番号 is the row's place in the grid: row 1
    // gives 1, row 2 gives 2.
    EXPECT_EQ(storedMethods(kProject), (QStringList{QStringLiteral("kicknet#1"), QStringLiteral("Surber#2")}));
    // List place 1, chosen for row 2, is 定量採集 in the river list and is stored as code 2.
    EXPECT_EQ(count(QStringLiteral("SELECT 調査区分コード FROM T_底生調査方法 WHERE 業務コード = ? AND 整列番号 = 2"), {Value(kProject)}), 2);
    // A note left empty is stored as Null and not as an empty string, in both rows.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生調査方法 WHERE 業務コード = ? AND 特記事項 IS NULL"), {Value(kProject)}), 2);
    // The save also writes the new number back into the grid's order column, so the shown row
    // matches its stored row.
    EXPECT_EQ(f->vaSpread1->GetText(f->OrderColumn(), 2), QStringLiteral("2"));
    EXPECT_TRUE(stamped(QStringLiteral("T_底生調査方法")));
}

TEST_F(BenthicMethodSheetTest, DeletingTheSecondOfThreeClosesTheGapAndKeepsOtherEditsPending)
{
    open(2, false);
    for (int i = 1; i <= 3; ++i) method(kProject, i, 1, QStringLiteral("m%1").arg(i));
    // The other project's row also has number 1. A delete or renumbering that forgot 業務コード would
    // change it.
    method(kOther, 1, 1, QStringLiteral("other"));
    ScriptedMessages boxes;
    auto* f = show<Tei_CyosaHohou>(kStageInitial);
    TypeCell(f->vaSpread1, 6, 3, QStringLiteral("edited"));
    // The delete takes the active row, 2, while the unsaved note sits in row 3.
    f->vaSpread1->SetActiveCell(2, 2);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("2行目を削除します。"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("行削除"));
    // The delete is written at once, without the save button: m2 goes and m3 moves from number 3
    // to 2.
    EXPECT_EQ(storedMethods(kProject), (QStringList{QStringLiteral("m1#1"), QStringLiteral("m3#2")}));
    EXPECT_EQ(storedMethods(kOther), QStringList{QStringLiteral("other#1")});
    // Renumbering m3 in the table must not carry its typed note along; that waits for the save.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生調査方法 WHERE 特記事項 = 'edited'")), 0);
    EXPECT_TRUE(f->Command1[0]->isEnabled());  // the note is still to save
    EXPECT_EQ(f->vaSpread1->GetText(2, 2), QStringLiteral("m3"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(storedMethods(kProject), (QStringList{QStringLiteral("m1#1"), QStringLiteral("m3#2")}));
    // The note typed in row 3 is saved under number 2, so the pending edit followed its row when
    // the gap closed.
    EXPECT_EQ(count(QStringLiteral("SELECT 整列番号 FROM T_底生調査方法 WHERE 特記事項 = 'edited'")), 2);
}

TEST_F(BenthicMethodSheetTest, DeletingRowsDownToNoneLeavesNothingStored)
{
    open(2, false);
    method(kProject, 1, 1, QStringLiteral("m1"));
    // A row stored without a number is shown unnumbered; deleting it removes that stored row alone.
    exec(QStringLiteral("INSERT INTO T_底生調査方法 (業務コード, 調査区分コード, 調査方法, 構造) VALUES (?, 1, 'loose', 'x')"), {Value(kProject)});
    ScriptedMessages boxes;
    auto* f = show<Tei_CyosaHohou>(kStageInitial);
    ASSERT_EQ(f->vaSpread1->MaxRows(), 3);
    // The unnumbered row may be listed before or after m1, so its place is looked up instead of
    // assumed.
    const int loose = f->vaSpread1->GetText(2, 1) == QStringLiteral("loose") ? 1 : 2;
    EXPECT_TRUE(f->vaSpread1->GetText(f->OrderColumn(), loose).isEmpty());
    f->vaSpread1->SetActiveCell(1, loose);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(rows(QStringLiteral("T_底生調査方法"), kProject), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生調査方法 WHERE 調査方法 = 'loose'")), 0);
    // Whichever place the loose row had, m1 is now row 1.
    f->vaSpread1->SetActiveCell(1, 1);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    // Deleting the last stored row leaves one empty row, with nothing pending and nothing to
    // delete.
    EXPECT_EQ(f->vaSpread1->MaxRows(), 1);
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    EXPECT_EQ(rows(QStringLiteral("T_底生調査方法"), kProject), 0);
    EXPECT_EQ(boxes.count(), 2);
}

TEST_F(BenthicMethodSheetTest, AnUnnumberedStoredRowIsReplacedBySave)
{
    open(2, false);
    exec(QStringLiteral("INSERT INTO T_底生調査方法 (業務コード, 調査区分コード, 調査方法, 構造) VALUES (?, 1, 'loose', 'x')"), {Value(kProject)});
    ScriptedMessages boxes;
    auto* f = show<Tei_CyosaHohou>(kStageInitial);
    TypeCell(f->vaSpread1, 6, 1, QStringLiteral("n"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0);
    // Exactly one row comes back, now numbered 1. Had the save inserted beside the unnumbered row,
    // the list would hold two.
    EXPECT_EQ(storedMethods(kProject), QStringList{QStringLiteral("loose#1")});
}

TEST_F(BenthicMethodSheetTest, EditMenuPastesAtTheActiveCell)
{
    open(2, false);
    ScriptedMessages boxes;
    auto* f = show<Tei_CyosaHohou>(kStageInitial);
    // The text begins with a tab, so its first field is empty and falls on the kind in column 1.
    // The two names then land in columns 2 and 3.
    QApplication::clipboard()->setText(QStringLiteral("\tkicknet\tD-frame"));
    f->vaSpread1->SetActiveCell(1, 1);
    auto* edit = f->findChild<QMenu*>(QStringLiteral("mnuEdit"));
    ASSERT_NE(edit, nullptr);
    ASSERT_EQ(edit->actions().size(), 2);
    EXPECT_EQ(edit->actions().at(1)->text(), QStringLiteral("貼付け"));
    edit->actions().at(1)->trigger();
    EXPECT_EQ(f->vaSpread1->GetText(2, 1), QStringLiteral("kicknet"));
    EXPECT_EQ(f->vaSpread1->GetText(3, 1), QStringLiteral("D-frame"));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(BenthicMethodSheetTest, ClosingWithUnsavedRowsAsksFirst)
{
    open(2, false);
    ScriptedMessages boxes;
    auto* f = show<Tei_CyosaHohou>(kStageInitial);
    ChooseCell(f->vaSpread1, 1, 1, 0);
    boxes.answer(vbNo);
    QTest::mouseClick(f->Command1[1], Qt::LeftButton);
    // Answering No keeps the sheet open with its edits.
    EXPECT_TRUE(f->isVisible());
    boxes.answer(vbYes);
    QTest::mouseClick(f->Command1[1], Qt::LeftButton);
    EXPECT_EQ(shown(QStringLiteral("Tei_CyosaHohou")), nullptr);
    EXPECT_EQ(boxes.count(), 2);
    // Yes means close without saving: the half-filled row is dropped and its missing cells are not
    // checked.
    EXPECT_EQ(rows(QStringLiteral("T_底生調査方法"), kProject), 0);
}

}  // namespace
