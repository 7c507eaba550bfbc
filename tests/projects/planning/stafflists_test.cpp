/*
 * Drives the staff window and its adviser variant through typed cells, button clicks and prepared
 * message box answers, then compares the grid, the boxes and the stored rows. Both lists use the
 * class All_K_Chosa, opened under two form names. Records a test needs at load time go in by SQL
 * before the window opens. Answers are queued in the shared boxes object before the action that
 * asks, and boxes.clear() precedes some checks so that a count covers a single action.
 */
#include "PlanningFixture.h"

#include "foundation/DeleteCascade.h"
#include "projects/StaffLists.h"

#include <QLabel>
#include <QPushButton>

namespace fendle::test {
namespace {

class StaffListTest : public PlanningTest {
protected:
    // Writes straight to the table, past the window, so no update stamp is left. The deletion test
    // relies on this when it expects stamped() to be false after two calls.
    void addStaff(int no, const QString& name, const QString& org)
    {
        exec(QStringLiteral("INSERT INTO T_調査担当者 (業務コード, 整列番号, 氏名, 所属) VALUES (?, ?, ?, ?)"),
             {Value(kProject), Value(no), Value(name), Value(org)});
    }
    // Gives one text per record of the project with the columns joined by a bar, so number 1, 甲
    // and A read as "1|甲|A". The order is that of the stored number, which lets a comparison check
    // the numbering too.
    QStringList staff()
    {
        return rows(QStringLiteral("SELECT 整列番号, 氏名, 所属 FROM T_調査担当者 WHERE 業務コード = ? ORDER BY 整列番号"), {Value(kProject)});
    }
    All_K_Chosa* openStaff() { return open<All_K_Chosa>(QStringLiteral("All_K_Chosa")); }
};

TEST_F(StaffListTest, EmptyProjectOpensWithOneEmptyRowUnderTheProtocol)
{
    auto* f = openStaff();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("調査者"));
    // The grid holds the stored rows plus one empty row for entry: none stored gives 1, three
    // stored give 4.
    EXPECT_EQ(f->SS_Chosa->MaxRows(), 1);
    EXPECT_FALSE(f->Cmd_UpDown[0]->isEnabled());
    EXPECT_FALSE(f->Cmd_UpDown[1]->isEnabled());
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_TRUE(f->Label_Header->text().contains(QStringLiteral("40001")));
    // Opening puts the window on the stack and disables the menu; closing has to undo both.
    EXPECT_EQ(FormStackDepth(), 1);
    EXPECT_FALSE(menu->isEnabled());
    screenshot(f, QStringLiteral("All_K_Chosa_empty.png"));
    f->close();
    EXPECT_EQ(FormStackDepth(), 0);
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(StaffListTest, TypedRowsAreSavedInGridOrderAndStamped)
{
    auto* f = openStaff();
    TypeCell(f->SS_Chosa, 1, 1, QStringLiteral("山田太郎"));
    TypeCell(f->SS_Chosa, 2, 1, QStringLiteral("北海道調査"));
    TypeCell(f->SS_Chosa, 1, 2, QStringLiteral("佐藤花子"));
    TypeCell(f->SS_Chosa, 2, 2, QStringLiteral("札幌設計"));
    // Typing into the empty last row adds another below it: 1 row at first, 2 after the first
    // person, 3 after the second.
    EXPECT_EQ(f->SS_Chosa->MaxRows(), 3);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    // The streamed text is evaluated only when the check fails, so last() is not reached while the
    // list of boxes is empty.
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(staff(), (QStringList{QStringLiteral("1|山田太郎|北海道調査"), QStringLiteral("2|佐藤花子|札幌設計")}));
    EXPECT_TRUE(stamped(QStringLiteral("T_調査担当者")));
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_TRUE(f->Saved());
    screenshot(f, QStringLiteral("All_K_Chosa_rows.png"));
}

TEST_F(StaffListTest, SavedListsGoWithTheProject)
{
    for (const char* name : {"All_K_Chosa", "All_K_Adviser"}) {
        auto* f = open<All_K_Chosa>(QString::fromLatin1(name));
        // The number of columns comes from the window's descriptor, so one loop fills every field
        // of either list and the save finds none missing. Grid columns count from 1.
        for (int c = 1; c <= f->Descriptor().fields.size(); ++c) TypeCell(f->SS_Chosa, c, 1, QStringLiteral("名%1").arg(c));
        ASSERT_TRUE(f->SaveClicked());
        f->close();
    }
    // These must hold before the deletion, or the zero counts after it would prove nothing.
    ASSERT_EQ(count(QStringLiteral("T_調査担当者")), 1);
    ASSERT_EQ(count(QStringLiteral("T_アドバイザー情報")), 1);
    ASSERT_TRUE(DeleteWholeProject(kProject, 11));
    EXPECT_EQ(count(QStringLiteral("T_調査担当者")), 0);
    EXPECT_EQ(count(QStringLiteral("T_アドバイザー情報")), 0);
}

// A refused save stores nothing, so each case starts again from an empty table with a new window.
TEST_F(StaffListTest, ValidationCases)
{
    struct Case {
        const char* what;
        // An empty text means that the cell is left untouched.
        QList<QStringList> typed;  // rows of 氏名, 所属
        QString message;
        // Grid row, counted from 1, where the cursor must stand after the refusal. For duplicate
        // names it is the later one, row 2.
        int cursorRow;
    };
    const QList<Case> cases = {
        {"duplicate names", {{QStringLiteral("山田"), QStringLiteral("A社")}, {QStringLiteral("山田"), QStringLiteral("B社")}},
         QStringLiteral("氏名が重複しています。"), 2},
        {"missing affiliation", {{QStringLiteral("山田"), QString()}}, QStringLiteral("データを入力して下さい。"), 1},
        {"missing name", {{QStringLiteral("山田"), QStringLiteral("A社")}, {QString(), QStringLiteral("B社")}},
         QStringLiteral("データを入力して下さい。"), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* f = openStaff();
        // The lists count from 0 and the grid from 1: typed[1][0] goes to column 1 of row 2.
        for (int r = 0; r < c.typed.size(); ++r)
            for (int col = 0; col < 2; ++col)
                if (!c.typed[r][col].isEmpty()) TypeCell(f->SS_Chosa, col + 1, r + 1, c.typed[r][col]);
        boxes.clear();
        EXPECT_FALSE(f->SaveClicked());
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().text.contains(c.message)) << boxes.last().text.toStdString();
        EXPECT_EQ(f->SS_Chosa->ActiveRow(), c.cursorRow);
        EXPECT_EQ(count(QStringLiteral("T_調査担当者")), 0);
        EXPECT_TRUE(f->Command1[0]->isEnabled());
        // The refused edits are still unsaved, so closing asks about them. Yes lets the window go
        // before the next case; No would keep it open.
        boxes.answer(vbYes);
        f->close();
    }
}

// Two advisers may share a name, which the staff list refuses. The third column, 専門分野, is required
// here, while columns 4 and 5 stay empty and the save still passes.
TEST_F(StaffListTest, AdvisersAcceptSameNamesAndNeedTheirField)
{
    auto* f = open<All_K_Chosa>(QStringLiteral("All_K_Adviser"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("アドバイザー情報"));
    EXPECT_EQ(f->SS_Chosa->MaxCols(), 5);
    TypeCell(f->SS_Chosa, 1, 1, QStringLiteral("田中"));
    TypeCell(f->SS_Chosa, 2, 1, QStringLiteral("北大"));
    TypeCell(f->SS_Chosa, 1, 2, QStringLiteral("田中"));
    TypeCell(f->SS_Chosa, 2, 2, QStringLiteral("道立研"));
    TypeCell(f->SS_Chosa, 3, 2, QStringLiteral("魚類"));
    EXPECT_FALSE(f->SaveClicked());
    EXPECT_EQ(boxes.last().text, QStringLiteral("データを入力して下さい。"));
    // Row 2 is complete, so the cursor must go back to the gap in row 1, column 3.
    EXPECT_EQ(f->SS_Chosa->ActiveRow(), 1);
    EXPECT_EQ(f->SS_Chosa->ActiveCol(), 3);
    TypeCell(f->SS_Chosa, 3, 1, QStringLiteral("底生動物"));
    boxes.clear();
    EXPECT_TRUE(f->SaveClicked());
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT 整列番号, 氏名, 所属, 専門分野 FROM T_アドバイザー情報 WHERE 業務コード = ? ORDER BY 整列番号"),
                   {Value(kProject)}),
              (QStringList{QStringLiteral("1|田中|北大|底生動物"), QStringLiteral("2|田中|道立研|魚類")}));
    EXPECT_TRUE(stamped(QStringLiteral("T_アドバイザー情報")));
    screenshot(f, QStringLiteral("All_K_Adviser.png"));
}

// Moving a row must renumber the existing records and not delete and insert them again: 甲 1, 乙 2,
// 丙 3 becomes 甲 1, 丙 2, 乙 3, with each rowid still at its person.
TEST_F(StaffListTest, RowThreeMovedUpKeepsEachPersonOnItsRecord)
{
    addStaff(1, QStringLiteral("甲"), QStringLiteral("A"));
    addStaff(2, QStringLiteral("乙"), QStringLiteral("B"));
    addStaff(3, QStringLiteral("丙"), QStringLiteral("C"));
    // Sorted by name and not by number, so the move itself cannot change this list; only a new,
    // lost or swapped record can.
    const QStringList before =
        rows(QStringLiteral("SELECT rowid, 氏名 FROM T_調査担当者 WHERE 業務コード = ? ORDER BY 氏名"), {Value(kProject)});
    auto* f = openStaff();
    ASSERT_EQ(f->SS_Chosa->MaxRows(), 4);
    f->SS_Chosa->SetActiveCell(1, 3);
    QTest::mouseClick(f->Cmd_UpDown[0], Qt::LeftButton);
    EXPECT_EQ(f->SS_Chosa->GetText(1, 2), QStringLiteral("丙"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_TRUE(f->SaveClicked());
    EXPECT_EQ(staff(), (QStringList{QStringLiteral("1|甲|A"), QStringLiteral("2|丙|C"), QStringLiteral("3|乙|B")}));
    // the same stored records, renumbered; none added or lost
    EXPECT_EQ(rows(QStringLiteral("SELECT rowid, 氏名 FROM T_調査担当者 WHERE 業務コード = ? ORDER BY 氏名"), {Value(kProject)}), before);
}

// A stored row with both cells cleared is not skipped like the empty entry row. The save is
// refused and the record keeps its old texts.
TEST_F(StaffListTest, EmptiedStoredRowStillCountsAsData)
{
    addStaff(1, QStringLiteral("甲"), QStringLiteral("A"));
    auto* f = openStaff();
    clearCell(f->SS_Chosa, 1, 1);
    clearCell(f->SS_Chosa, 2, 1);
    EXPECT_TRUE(f->SS_Chosa->GetText(1, 1).isEmpty());
    boxes.clear();
    EXPECT_FALSE(f->SaveClicked());
    ASSERT_GE(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("データを入力して下さい。"));
    EXPECT_EQ(staff(), QStringList{QStringLiteral("1|甲|A")});
}

// Follows two paths of the delete command. A row that exists only in the grid just disappears
// there, while a stored row leaves the table at once, without waiting for a save.
TEST_F(StaffListTest, DeletionsUnsavedTouchNoTableStoredGoAtOnce)
{
    addStaff(1, QStringLiteral("甲"), QStringLiteral("A"));
    addStaff(2, QStringLiteral("乙"), QStringLiteral("B"));
    auto* f = openStaff();
    TypeCell(f->SS_Chosa, 1, 3, QStringLiteral("新人"));
    ASSERT_EQ(f->SS_Chosa->MaxRows(), 4);

    // a row never saved: the grid row goes, the table is untouched
    f->SS_Chosa->SetActiveCell(1, 3);
    // The answer has to be queued first, because the question is asked inside DeleteClicked().
    boxes.answer(vbOK);
    f->DeleteClicked();
    EXPECT_EQ(boxes.last().text, QStringLiteral("3行目を削除します。"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("行削除"));
    EXPECT_EQ(f->SS_Chosa->MaxRows(), 3);
    EXPECT_EQ(count(QStringLiteral("T_調査担当者")), 2);
    EXPECT_FALSE(stamped(QStringLiteral("T_調査担当者")));

    // Cancel changes nothing
    f->SS_Chosa->SetActiveCell(1, 1);
    boxes.answer(vbCancel);
    f->DeleteClicked();
    EXPECT_EQ(count(QStringLiteral("T_調査担当者")), 2);

    // two stored rows deleted one after the other, no save between
    boxes.answer(vbOK).answer(vbOK);
    f->DeleteClicked();
    // The remaining record keeps number 2: a deletion alone does not renumber.
    EXPECT_EQ(staff(), QStringList{QStringLiteral("2|乙|B")});
    // 乙 has moved up to grid row 1, so the same cell now points at the second record. A row still
    // tied to the deleted record would miss it.
    f->SS_Chosa->SetActiveCell(1, 1);
    f->DeleteClicked();
    EXPECT_EQ(count(QStringLiteral("T_調査担当者")), 0);
    // Only the entry row is left, so there is nothing to delete or to save.
    EXPECT_EQ(f->SS_Chosa->MaxRows(), 1);
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_TRUE(f->Saved());
}

// Row 1 carries an unsaved edit while the record of row 2 is deleted. The deletion must neither
// write that edit nor lose it.
TEST_F(StaffListTest, DeletionKeepsOtherRowsUnsavedEditsAndCloseAsks)
{
    addStaff(1, QStringLiteral("甲"), QStringLiteral("A"));
    addStaff(2, QStringLiteral("乙"), QStringLiteral("B"));
    auto* f = openStaff();
    TypeCell(f->SS_Chosa, 2, 1, QStringLiteral("改"));
    f->SS_Chosa->SetActiveCell(1, 2);
    boxes.answer(vbOK);
    f->DeleteClicked();
    EXPECT_EQ(staff(), QStringList{QStringLiteral("1|甲|A")});
    EXPECT_FALSE(f->Saved());
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    // Becomes null if the window is destroyed, so the check after close() does not touch a dead
    // object.
    QPointer<All_K_Chosa> guard(f);
    boxes.clear();
    boxes.answer(vbNo);
    f->close();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(guard && guard->isVisible());
    // the kept edit is saved onto the remaining record
    EXPECT_TRUE(f->SaveClicked());
    EXPECT_EQ(staff(), QStringList{QStringLiteral("1|甲|改")});
}

TEST_F(StaffListTest, NullTextsByForm)
{
    // advisers read Null as an empty text; a staff row with a Null text stops the load with the error box
    exec(QStringLiteral("INSERT INTO T_アドバイザー情報 (業務コード, 整列番号, 氏名, 所属) VALUES (?, 1, '田中', '北大')"), {Value(kProject)});
    auto* a = open<All_K_Chosa>(QStringLiteral("All_K_Adviser"));
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(a->SS_Chosa->GetText(1, 1), QStringLiteral("田中"));
    // 専門分野 was left out of the insert and is therefore Null.
    EXPECT_TRUE(a->SS_Chosa->GetText(3, 1).isEmpty());
    a->close();

    exec(QStringLiteral("INSERT INTO T_調査担当者 (業務コード, 整列番号, 氏名) VALUES (?, 1, '甲')"), {Value(kProject)});
    auto* f = openStaff();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(boxes.count(), 1);
    // One record is stored, yet after the stopped load the grid holds only its entry row and
    // offers no deletion.
    EXPECT_EQ(f->SS_Chosa->MaxRows(), 1);
    EXPECT_FALSE(f->Command1[2]->isEnabled());
}

// With the table gone the load fails during opening. The window must leave the stack and give the
// menu back, or the user would be stuck behind a disabled menu.
TEST_F(StaffListTest, RowsThatCannotBeOpenedCloseTheFormAtOnce)
{
    exec(QStringLiteral("DROP TABLE T_調査担当者"));
    FormStackWindow* w = OpenModelessWindow(QStringLiteral("All_K_Chosa"), menu.get(), QStringLiteral("調査者"));
    QPointer<FormStackWindow> guard(w);
    QApplication::processEvents();
    // Carries out pending deferred deletions now, which processEvents() can leave waiting.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A destroyed window and a hidden one both count as closed.
    EXPECT_TRUE(!guard || !guard->isVisible());
    EXPECT_EQ(FormStackDepth(), 0);
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_GE(boxes.count(), 1);
}

TEST_F(StaffListTest, SaveThatCannotOpenTheTableFailsAndKeepsTheEdits)
{
    addStaff(1, QStringLiteral("甲"), QStringLiteral("A"));
    auto* f = openStaff();
    TypeCell(f->SS_Chosa, 1, 2, QStringLiteral("乙"));
    TypeCell(f->SS_Chosa, 2, 2, QStringLiteral("B"));
    // Renamed only after loading, so it is the save and not the opening that meets the missing
    // table.
    exec(QStringLiteral("ALTER TABLE T_調査担当者 RENAME TO T_調査担当者_退避"));
    boxes.answer(vbNo);
    EXPECT_FALSE(f->SaveClicked());
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_FALSE(f->Saved());
    EXPECT_EQ(f->SS_Chosa->GetText(1, 2), QStringLiteral("乙"));
    // A failed save must not mark the table as updated.
    EXPECT_FALSE(stamped(QStringLiteral("T_調査担当者")));
}

}  // namespace
}  // namespace fendle::test
