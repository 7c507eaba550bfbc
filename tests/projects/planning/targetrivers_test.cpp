/*
 * Exercises the window for a project's target rivers: choosing a river and class, entering the
 * basin's numbers, saving, replacing and deleting. A saved replacement also carries the new river
 * code into the project's survey tables, and a deletion clears the river's profile tables, so many
 * tests compare those tables with rows of another river or project that must stay. Tests seed the
 * tables before opening the window, since it loads them then, and queue box answers before the
 * action that asks. Some rename a table halfway to prove that a failure leaves everything as it
 * was.
 */
#include "PlanningFixture.h"

#include "foundation/UpdateNotices.h"
#include "platform/ui/FieldEdits.h"
#include "projects/TargetRivers.h"
#include "support/GridTyping.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace fendle::test {
namespace {

// Codes present in the window's river list; kA shows there as 石狩川 and kB as 空知川. seed() takes the
// digits after 810100 as a district number.
constexpr int kA = 810101, kB = 810102, kC = 810103, kD = 810104;

class TargetRiversTest : public PlanningTest {
protected:
    // Bypasses the window. Both section columns are stored as 0 and not Null, so a row made with
    // the defaults for kA reads back as "1|810101|0|0|0|0|1".
    void addRiver(int order, int code, int area = 0, double length = 0, int cls = 1)
    {
        exec(QStringLiteral("INSERT INTO T_調査対象河川流域 (業務コード, 分野コード, 整列番号, 河川コード, 流域面積, 流路延長, 調査対象河川区間1, "
                            "調査対象河川区間2, 河川区分コード) VALUES (?, 1, ?, ?, ?, ?, 0, 0, ?)"),
             {Value(kProject), Value(order), Value(code), Value(area), Value(length), Value(cls)});
    }
    // Null comes back as the word NULL, which keeps a number not given apart from a stored 0. The
    // fields are order, river, area, length, both section ends and class.
    QStringList riversStored()
    {
        return rows(QStringLiteral("SELECT 整列番号, 河川コード, 流域面積, 流路延長, 調査対象河川区間1, 調査対象河川区間2, 河川区分コード FROM "
                                   "T_調査対象河川流域 WHERE 業務コード = ? ORDER BY 整列番号"),
                    {Value(kProject)});
    }
    bool pressSave(TTaisyoksn* f) { return PressSaveButton(f->Command1[0]); }
    TTaisyoksn* openForm() { return open<TTaisyoksn>(QStringLiteral("TTaisyoksn")); }
    // Finds the river by the code kept in the item's user data. A code missing from the list
    // leaves the selection as it was.
    void chooseRiver(TTaisyoksn* f, int code)
    {
        for (int i = 0; i < f->Lst_Kasen->count(); ++i)
            if (f->Lst_Kasen->item(i)->data(Qt::UserRole).toInt() == code) f->Lst_Kasen->setCurrentRow(i);
    }
    // An unknown code gives index -1, which clears the choice.
    void chooseClass(TTaisyoksn* f, int code) { f->Cmb_KKubun->setCurrentIndex(f->Cmb_KKubun->findData(code)); }
    // Selecting the old text first makes the typing replace it. The focus is then taken away and
    // events are run, so that whatever the box does on losing focus is done before the next step.
    void type(NumberEdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        TypeText(box, text);
        box->clearFocus();
        QApplication::processEvents();
    }
    // One row of river `code` for the project (and one of another project) in a table.
    void seed(const QString& table, int code)
    {
        // Tables whose name ends in 調査地区 get a district number as well.
        const bool district = table.endsWith(QStringLiteral("調査地区"));
        const QString cols = district ? QStringLiteral("業務コード, 調査地区, 河川コード") : QStringLiteral("業務コード, 河川コード");
        const QString vals = district ? QStringLiteral("?, ?, ?") : QStringLiteral("?, ?");
        // The row of the next project is the control: a relabel or deletion that forgets to filter
        // by project would change it.
        for (int32_t p : {kProject, kProject + 1}) {
            SqlParams ps{Value(static_cast<int>(p))};
            // River 810101 gets district 1, 810102 gets 2.
            if (district) ps.push_back(Value(code - 810100));
            ps.push_back(Value(code));
            exec(QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)").arg(table, cols, vals), ps);
        }
    }
    long ofRiver(const QString& table, int code, int32_t p = kProject)
    {
        return count(table, QStringLiteral("業務コード = ? AND 河川コード = ?"), {Value(static_cast<int>(p)), Value(code)});
    }
    // Tells whether a stamp can be expected. Tables without a registry entry, or with 様式分類コード 0,
    // are left out of the stamp checks. The row is read only after the lookup has returned 1.
    bool stampable(const QString& table)
    {
        TableRegistryRow row;
        return LookupTableRegistry(table, row) == 1 && row.様式分類コード != 0;
    }
};

TEST_F(TargetRiversTest, FirstRiverOfAProjectIsAddedAndOpensThePlanMenus)
{
    auto* f = openForm();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("調査対象河川"));
    EXPECT_EQ(f->SS1->MaxRows(), 1);
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->Lst_Kasen->count(), 5);
    EXPECT_EQ(f->Cmb_KKubun->count(), static_cast<int>(UBound(MasterCacheLists.河川区分マスタ)));
    EXPECT_EQ(FormStackDepth(), 1);
    EXPECT_FALSE(stamped(QStringLiteral("T_調査対象河川流域")));
    // False while the project has no river and true after the first save, which is what opens the
    // plan menus.
    EXPECT_FALSE(RefreshKeikakuMark(menu.get()));
    chooseRiver(f, kB);
    EXPECT_EQ(f->Lbl_KCode->text(), QStringLiteral("1-81-001-002-002-0"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    chooseClass(f, 1);
    // The length box ImN_REn is passed over on purpose, so the stored row shows how an empty box
    // is saved.
    type(f->ImN_RMen, QStringLiteral("1234"));
    type(f->ImN_SKukan, QStringLiteral("0.5"));
    type(f->ImN_EKukan, QStringLiteral("12.5"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // the length left empty is not given: Null, not 0 km
    EXPECT_EQ(riversStored(), QStringList{QStringLiteral("1|810102|1234|NULL|0.5|12.5|1")});
    EXPECT_EQ(rows(QStringLiteral("SELECT 分野コード FROM T_調査対象河川流域")), QStringList{QStringLiteral("1")});
    EXPECT_TRUE(stamped(QStringLiteral("T_調査対象河川流域")));
    EXPECT_TRUE(RefreshKeikakuMark(menu.get()));
    // The saved river takes row 1 and a new empty row follows it.
    EXPECT_EQ(f->SS1->MaxRows(), 2);
    EXPECT_EQ(f->SS1->GetText(1, 1), QStringLiteral("空知川"));
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_TRUE(f->Command1[2]->isEnabled());
    screenshot(f, QStringLiteral("TTaisyoksn.png"));
    f->close();
    EXPECT_EQ(FormStackDepth(), 0);
    EXPECT_TRUE(menu->isEnabled());
}

// A window closed without a save must leave the plan steps locked; one river saved before closing
// unlocks them.
TEST_F(TargetRiversTest, ClosingAfterTheFirstSaveOpensThePlanMenuSteps)
{
    // The button is a tagged child of the menu and starts disabled, so only the closing of the
    // river window can turn it on.
    auto* staffButton = new QPushButton(QStringLiteral("調査者"), menu.get());
    SetStepTag(staffButton, QStringLiteral("Chosa"));
    staffButton->setEnabled(false);
    auto* f = openForm();
    f->close();
    EXPECT_FALSE(staffButton->isEnabled());
    f = openForm();
    chooseRiver(f, kA);
    chooseClass(f, 1);
    ASSERT_TRUE(pressSave(f));
    f->close();
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_TRUE(staffButton->isEnabled());
}

// Two rivers are stored, so row 3 is the empty entry row. Giving row 2 the river of row 1, or row
// 3 the river of row 2, has to be refused as a duplicate.
TEST_F(TargetRiversTest, ValidationCases)
{
    addRiver(1, kA);
    addRiver(2, kB);
    struct Case {
        const char* what;
        int row;    // active row
        int river;  // 0: none
        int cls;    // 0: none
        QString message;
        QString focus;
    };
    const QList<Case> cases = {
        {"no river on the empty row", 3, 0, 1, QStringLiteral("河川名を入力してください。"), QStringLiteral("Lst_Kasen")},
        {"river of another row", 2, kA, 1, QStringLiteral("同一河川が既に登録されています。"), QStringLiteral("Lst_Kasen")},
        {"new row with a listed river", 3, kB, 1, QStringLiteral("同一河川が既に登録されています。"), QStringLiteral("Lst_Kasen")},
        {"no class", 3, kC, 0, QStringLiteral("データを入力して下さい。"), QStringLiteral("Cmb_KKubun")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* f = openForm();
        f->activateWindow();
        f->SS1->SetActiveCell(1, c.row);
        EXPECT_EQ(f->SS1->ActiveRow(), c.row);
        // The entry row must not inherit the river selected for the row active before.
        if (c.row == 3) { EXPECT_EQ(f->Lst_Kasen->currentRow(), -1); }
        if (c.river) chooseRiver(f, c.river);
        // A class of 0 is cleared explicitly, so the case does not depend on what the row loaded.
        if (c.cls) chooseClass(f, c.cls);
        else f->Cmb_KKubun->setCurrentIndex(-1);
        boxes.clear();
        EXPECT_FALSE(pressSave(f));
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, c.message);
        // The application may have no focus widget, for instance when the platform does not
        // activate the window, so the focus is checked only if there is one.
        if (QApplication::focusWidget()) { EXPECT_EQ(QApplication::focusWidget()->objectName(), c.focus); }
        EXPECT_EQ(riversStored().size(), 2);
        EXPECT_EQ(count(QStringLiteral("T_調査対象河川流域"), QStringLiteral("河川コード = ?"), {Value(kA)}), 1);
        // Answers the question about the unsaved changes, so the window closes before the next
        // case.
        boxes.answer(vbYes);
        f->close();
    }
}

// Code 999999 has no entry in the list, so its row shows no name. As the whole list is checked on
// a save, an edit in row 2 is refused because of row 1, until row 1 is deleted.
TEST_F(TargetRiversTest, AStoredRiverOutsideTheListBlocksTheSaveUntilDeleted)
{
    addRiver(1, 999999);
    addRiver(2, kA);
    auto* f = openForm();
    EXPECT_TRUE(f->SS1->GetText(1, 1).isEmpty());
    f->SS1->SetActiveCell(1, 2);
    f->ImN_RMen->SetStoredValue(Value(9.0));
    EXPECT_FALSE(pressSave(f));
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(riversStored(), (QStringList{QStringLiteral("1|999999|0|0|0|0|1"), QStringLiteral("2|810101|0|0|0|0|1")}));
    boxes.answer(vbNo);  // leaving the changed row: drop the edit
    f->SS1->SetActiveCell(1, 1);
    EXPECT_EQ(f->SS1->ActiveRow(), 1);
    // A deletion asks twice: Yes or No for the river's data, then OK or Cancel for the row.
    boxes.answer(vbYes).answer(vbOK);
    f->DeleteClicked();
    EXPECT_EQ(boxes.last().text, QStringLiteral("1行目を削除します。"));
    // The deletion leaves the number 2 in place; the next save turns it into 1.
    EXPECT_EQ(riversStored(), QStringList{QStringLiteral("2|810101|0|0|0|0|1")});
    // The first edit was dropped on leaving the row, so it is made again, now in grid row 1.
    f->ImN_RMen->SetStoredValue(Value(9.0));
    ASSERT_TRUE(pressSave(f));
    EXPECT_EQ(riversStored(), QStringList{QStringLiteral("1|810101|9|0|0|0|1")});
}

TEST_F(TargetRiversTest, NumberBoxRangesAndEmptyBoxesStoredAsNull)
{
    auto* f = openForm();
    struct Range {
        NumberEdit* box;
        double lo, hi, below, above;
    };
    // Each box is tried at both limits and just outside them. The upper limit is typed last before
    // the two bad values, so it is what must come back: after -1 and after 100000 the area still
    // reads 99999.
    for (const Range& r : {Range{f->ImN_RMen, 0, 99999, -1, 100000}, Range{f->ImN_REn, 0, 9999.9, -0.1, 10000},
                           Range{f->ImN_SKukan, -9999.9, 9999.9, -10000, 10000}, Range{f->ImN_EKukan, -9999.9, 9999.9, -10000, 10000}}) {
        SCOPED_TRACE(r.box->objectName().toStdString());
        TypeBox(r.box, QString::number(r.lo));
        EXPECT_DOUBLE_EQ(r.box->GetValue().rawNumber(), r.lo);
        TypeBox(r.box, QString::number(r.hi));
        EXPECT_DOUBLE_EQ(r.box->GetValue().rawNumber(), r.hi);
        // typed beyond the range: the value from before comes back
        TypeBox(r.box, QString::number(r.below));
        EXPECT_DOUBLE_EQ(r.box->GetValue().rawNumber(), r.hi);
        TypeBox(r.box, QString::number(r.above));
        EXPECT_DOUBLE_EQ(r.box->GetValue().rawNumber(), r.hi);
        // Emptied again, so that the section boxes are Null when the row is saved at the end.
        r.box->SetStoredValue(Value::null());
    }
    f->ImN_RMen->SetStoredValue(Value(12.0));
    // The area is shown without decimals and the length with one: 12 gives "12", 3 gives "3.0".
    EXPECT_EQ(f->ImN_RMen->text(), QStringLiteral("12"));
    f->ImN_REn->SetStoredValue(Value(3.0));
    EXPECT_EQ(f->ImN_REn->text(), QStringLiteral("3.0"));
    f->ImN_RMen->SetStoredValue(Value::null());
    f->ImN_REn->SetStoredValue(Value::null());
    chooseRiver(f, kC);
    chooseClass(f, 2);
    ASSERT_TRUE(pressSave(f));
    EXPECT_EQ(riversStored(), QStringList{QStringLiteral("1|810103|NULL|NULL|NULL|NULL|2")});
}

// The basin's numbers are what was typed: an empty box stays Null through a
// save, the list and a second save; a typed 0 stays 0.
TEST_F(TargetRiversTest, EmptyBoxesComeBackEmptyAndZerosAsZero)
{
    addRiver(1, kA, 120, 35.5);
    // addRiver() stores 0 in both section columns. Making one of them Null puts both cases side by
    // side in a single load.
    exec(QStringLiteral("UPDATE T_調査対象河川流域 SET 調査対象河川区間1 = NULL, 調査対象河川区間2 = 0 WHERE 業務コード = ?"), {Value(kProject)});
    auto* f = openForm();
    EXPECT_EQ(f->ImN_SKukan->text(), QString());
    EXPECT_EQ(f->ImN_EKukan->text(), QStringLiteral("0.0"));
    EXPECT_EQ(f->ImN_RMen->text(), QStringLiteral("120"));
    // the length emptied and the area set to 0 as a person types them
    f->ImN_REn->setFocus();
    f->ImN_REn->selectAll();
    // Delete on a selected text empties the box, which must be saved as Null and not as 0.
    QTest::keyClick(f->ImN_REn, Qt::Key_Delete);
    f->ImN_RMen->setFocus();
    f->ImN_RMen->selectAll();
    QTest::keyClicks(f->ImN_RMen, QStringLiteral("0"));
    // Takes the focus away from the area box, which ends the entry of the 0 before the save.
    f->ImN_REn->setFocus();
    ASSERT_TRUE(pressSave(f));
    EXPECT_EQ(riversStored(), QStringList{QStringLiteral("1|810101|0|NULL|NULL|0|1")});
    f->close();
    // The closed window is destroyed, so the next one has to fill its boxes from the table.
    delete f;
    f = openForm();
    EXPECT_EQ(f->ImN_RMen->text(), QStringLiteral("0"));
    EXPECT_EQ(f->ImN_REn->text(), QString());
    EXPECT_EQ(f->ImN_SKukan->text(), QString());
    // saved again from the loaded list: nothing turns into 0
    chooseClass(f, 2);
    ASSERT_TRUE(pressSave(f));
    EXPECT_EQ(riversStored(), QStringList{QStringLiteral("1|810101|0|NULL|NULL|0|2")});
}

// The text must match from the start of a name, and the search begins at the top of the list.
// Without a match the selection stays where it was.
TEST_F(TargetRiversTest, SearchSelectsTheFirstRiverBeginningWithTheText)
{
    auto* f = openForm();
    struct Case {
        QString text;
        int expected;  // row of Lst_Kasen after the search
    };
    // Starts away from row 0, so the empty text can be seen to move the selection there.
    f->Lst_Kasen->setCurrentRow(2);
    // The order matters, since each case starts from the row of the one before. 石 jumps from row 4
    // back to 0, so the search does not go on from the current row. 狩 stands inside 石狩川 but begins
    // no name, so row 0 stays; the unknown text likewise leaves row 1.
    for (const Case& c : {Case{QString(), 0}, Case{QStringLiteral("夕"), 3}, Case{QStringLiteral("石狩放"), 4},
                          Case{QStringLiteral("石"), 0}, Case{QStringLiteral("狩"), 0}, Case{QStringLiteral("空知"), 1},
                          Case{QStringLiteral("存在しない"), 1}}) {
        SCOPED_TRACE(c.text.toStdString());
        f->Txt_KName->setText(c.text);
        f->Txt_KName->setFocus();
        QTest::keyClick(f->Txt_KName, Qt::Key_Return);
        EXPECT_EQ(f->Lst_Kasen->currentRow(), c.expected);
    }
    f->Txt_KName->setText(QStringLiteral("雨"));
    // The button runs the same search as the Return key.
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(f->Lst_Kasen->currentItem()->text(), QStringLiteral("雨竜川"));
}

// Exchanging kA for kB in the list must move this project's data along with it: each table loses
// its kA row and gains a kB row. Otherwise the survey data would point at a river the project no
// longer lists.
TEST_F(TargetRiversTest, ReplacingARiverInAFishProjectRelabelsItsDataInOneGo)
{
    addRiver(1, kA);
    addRiver(2, kC);
    const QStringList tables = RelabelTables(1);
    ASSERT_EQ(tables.size(), 8);
    ASSERT_TRUE(tables.contains(QStringLiteral("T_河川基本設定")));  // the river profile's header row
    for (const QString& t : tables) seed(t, kA);
    // A river of the same project that is not being replaced; its row must keep its code.
    seed(QStringLiteral("T_魚類調査地区"), kC);
    auto* f = openForm();
    f->SS1->SetActiveCell(1, 1);
    chooseRiver(f, kB);
    ASSERT_TRUE(pressSave(f)) << boxes.last().text.toStdString();
    EXPECT_EQ(riversStored().value(0), QStringLiteral("1|810102|0|0|0|0|1"));
    for (const QString& t : tables) {
        SCOPED_TRACE(t.toStdString());
        EXPECT_EQ(ofRiver(t, kA), 0);
        EXPECT_EQ(ofRiver(t, kB), 1);
        EXPECT_EQ(ofRiver(t, kA, kProject + 1), 1);  // another project's rows stay
        if (stampable(t)) { EXPECT_TRUE(stamped(t)); }
    }
    EXPECT_EQ(ofRiver(QStringLiteral("T_魚類調査地区"), kC), 1);
    // saved again: nothing more to relabel
    f->SS1->SetActiveCell(1, 1);
    // Changing a number gives the second save something to write while the river stays the same.
    f->ImN_RMen->SetStoredValue(Value(5.0));
    ASSERT_TRUE(pressSave(f));
    EXPECT_EQ(ofRiver(QStringLiteral("T_魚類調査地区"), kB), 1);
}

// One table to be relabelled is missing, so the save fails partway. The river list and the tables
// already relabelled must return to kA together, or the list and the data would disagree.
TEST_F(TargetRiversTest, FailedRelabelRollsBackTheListToo)
{
    addRiver(1, kA);
    seed(QStringLiteral("T_魚類調査地区"), kA);
    auto* f = openForm();
    f->SS1->SetActiveCell(1, 1);
    chooseRiver(f, kB);
    exec(QStringLiteral("ALTER TABLE T_魚類標本管理表 RENAME TO T_魚類標本管理表_退避"));
    boxes.answer(vbOK);
    EXPECT_FALSE(pressSave(f));
    // The change stays in the window, so the same save can be pressed again once the table is
    // back.
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_EQ(riversStored(), QStringList{QStringLiteral("1|810101|0|0|0|0|1")});
    EXPECT_EQ(ofRiver(QStringLiteral("T_魚類調査地区"), kA), 1);
    // with the table back the same change goes through
    exec(QStringLiteral("ALTER TABLE T_魚類標本管理表_退避 RENAME TO T_魚類標本管理表"));
    ASSERT_TRUE(pressSave(f));
    EXPECT_EQ(ofRiver(QStringLiteral("T_魚類調査地区"), kB), 1);
}

// Covers each way through the two questions: No to the first ends it with one box, Yes then Cancel
// still deletes nothing, Yes then OK deletes. The profile rows go with the river, but its survey
// districts stay.
TEST_F(TargetRiversTest, DoubleConfirmedDeleteRemovesProfileDataAndKeepsDistricts)
{
    addRiver(1, kA);
    addRiver(2, kB);
    addRiver(3, kC);
    for (const QString& t : RiverProfileTables()) {
        seed(t, kA);
        // A second river in the same tables shows that the deletion is limited to the chosen one.
        seed(t, kB);
    }
    seed(QStringLiteral("T_魚類調査地区"), kA);
    seed(QStringLiteral("T_魚類調査地区"), kB);
    auto* f = openForm();
    f->SS1->SetActiveCell(1, 1);

    boxes.answer(vbNo);
    f->DeleteClicked();
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("この業務で使用している[ 石狩川 ]のデータがすべて削除されます。\r\nよろしいですか？"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("河川データ削除"));
    boxes.answer(vbYes).answer(vbCancel);
    f->DeleteClicked();
    EXPECT_EQ(boxes.last().text, QStringLiteral("1行目を削除します。"));
    EXPECT_EQ(riversStored().size(), 3);
    EXPECT_EQ(ofRiver(QStringLiteral("T_河川標高"), kA), 1);

    // Cleared so that the count of 2 covers this deletion alone.
    boxes.clear();
    boxes.answer(vbYes).answer(vbOK);
    f->DeleteClicked();
    EXPECT_EQ(boxes.count(), 2);
    EXPECT_EQ(riversStored().size(), 2);
    for (const QString& t : RiverProfileTables()) {
        SCOPED_TRACE(t.toStdString());
        EXPECT_EQ(ofRiver(t, kA), 0);
        EXPECT_EQ(ofRiver(t, kB), 1);
        if (stampable(t)) { EXPECT_TRUE(stamped(t)); }
    }
    EXPECT_EQ(ofRiver(QStringLiteral("T_魚類調査地区"), kA), 1);
    // Three rivers and the entry row made 4 rows; one river less makes 3.
    EXPECT_EQ(f->SS1->MaxRows(), 3);
    EXPECT_EQ(f->SS1->GetText(1, 1), QStringLiteral("空知川"));

    // a save after the deletion renumbers and relabels nothing
    f->SS1->SetActiveCell(1, 1);
    // Grid row 1 now holds kB where kA stood when the window opened. If the save compared by
    // position it would take this for a replacement and relabel the district row of kA, giving kA
    // 0 rows and kB 2.
    f->ImN_RMen->SetStoredValue(Value(7.0));
    ASSERT_TRUE(pressSave(f));
    // The stored numbers 2 and 3 close up to 1 and 2.
    EXPECT_EQ(riversStored(), (QStringList{QStringLiteral("1|810102|7|0|0|0|1"), QStringLiteral("2|810103|0|0|0|0|1")}));
    EXPECT_EQ(ofRiver(QStringLiteral("T_魚類調査地区"), kA), 1);
    EXPECT_EQ(ofRiver(QStringLiteral("T_魚類調査地区"), kB), 1);
}

// One profile table is missing, so the deletion cannot finish. The river row and the profile rows
// in the other tables must all survive, and the grid has to go on showing the river.
TEST_F(TargetRiversTest, AFailedProfileDeletionKeepsTheRiverAndAllItsData)
{
    addRiver(1, kA);
    addRiver(2, kB);
    for (const QString& t : RiverProfileTables()) seed(t, kA);
    exec(QStringLiteral("ALTER TABLE T_河川沿い市区町村名 RENAME TO T_河川沿い市区町村名_退避"));
    auto* f = openForm();
    f->SS1->SetActiveCell(1, 1);
    // The first two answers confirm the deletion. The others are ready for boxes raised by the
    // failure, whose number is not checked.
    boxes.answer(vbYes).answer(vbOK).answer(vbNo).answer(vbNo).answer(vbNo);
    f->DeleteClicked();
    EXPECT_EQ(riversStored().size(), 2);
    EXPECT_EQ(ofRiver(QStringLiteral("T_河川基本設定"), kA), 1);
    EXPECT_EQ(ofRiver(QStringLiteral("T_河川標高"), kA), 1);
    EXPECT_EQ(ofRiver(QStringLiteral("T_河川工作物"), kA), 1);
    EXPECT_EQ(f->SS1->MaxRows(), 3);
    EXPECT_EQ(f->SS1->GetText(1, 1), QStringLiteral("石狩川"));
    EXPECT_TRUE(f->Command1[2]->isEnabled());
}

// Moving to another row with unsaved changes asks first. Cancel stays on the row, Yes saves it and
// then moves; dropping the edit with No is covered by the test with the unlisted river.
TEST_F(TargetRiversTest, LeavingAChangedRowAsksAndCancelStays)
{
    addRiver(1, kA);
    addRiver(2, kB);
    auto* f = openForm();
    f->SS1->SetActiveCell(1, 1);
    f->ImN_RMen->SetStoredValue(Value(50.0));
    ASSERT_TRUE(f->Command1[0]->isEnabled());
    boxes.answer(vbCancel);
    f->SS1->SetActiveCell(1, 2);
    // The move to row 2 was requested but has to be taken back.
    EXPECT_EQ(f->SS1->ActiveRow(), 1);
    boxes.answer(vbYes);
    f->SS1->SetActiveCell(1, 2);
    EXPECT_EQ(f->SS1->ActiveRow(), 2);
    EXPECT_EQ(riversStored().value(0), QStringLiteral("1|810101|50|0|0|0|1"));
    // closing with changes asks; No keeps the form
    f->ImN_RMen->SetStoredValue(Value(60.0));
    QPointer<TTaisyoksn> guard(f);
    boxes.answer(vbNo);
    f->close();
    EXPECT_TRUE(guard && guard->isVisible());
}

// River and class are both valid, so the missing table is the only reason for the save to fail.
TEST_F(TargetRiversTest, SaveThatCannotOpenTheTableFails)
{
    auto* f = openForm();
    chooseRiver(f, kA);
    chooseClass(f, 1);
    exec(QStringLiteral("ALTER TABLE T_調査対象河川流域 RENAME TO T_調査対象河川流域_退避"));
    boxes.answer(vbNo).answer(vbNo).answer(vbNo);
    EXPECT_FALSE(pressSave(f));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
}

TEST_F(TargetRiversTest, DamEditionKeepsOnlyRiverAndClass)
{
    // The project must be switched before the window opens, as its title and its hidden boxes and
    // columns depend on it.
    openProject(7, true);
    addRiver(1, kA, 321, 12.5, 1);
    auto* f = openForm();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("関連する河川の設定"));
    EXPECT_TRUE(f->ImN_RMen->isHidden());
    EXPECT_TRUE(f->ImN_EKukan->isHidden());
    for (int c = 2; c <= 5; ++c) EXPECT_TRUE(f->SS1->IsColHidden(c));
    EXPECT_DOUBLE_EQ(f->SS1->ColWidth(1), 52);
    chooseClass(f, 2);
    ASSERT_TRUE(pressSave(f));
    f->SS1->SetActiveCell(1, 2);
    chooseRiver(f, kD);
    chooseClass(f, 2);
    ASSERT_TRUE(pressSave(f));
    // Numbers that cannot be seen here must not be damaged: the old row keeps 321 and 12.5 through
    // the save, and the new one gets Null and not 0.
    EXPECT_EQ(riversStored(), (QStringList{QStringLiteral("1|810101|321|12.5|0|0|2"), QStringLiteral("2|810104|NULL|NULL|NULL|NULL|2")}));
    screenshot(f, QStringLiteral("TTaisyoksn_dam.png"));
}

// One river can own several rows in T_河川基本設定, so relabelling and deleting must reach all of them
// and not just the first.
TEST_F(TargetRiversTest, APlantProjectsTributaryRowsAreRelabelledAndDeletedTogether)
{
    // Set on the shared project record before the window opens, in place of the value used by the
    // other tests.
    CurrentGyomu.分野コード = 3;
    addRiver(1, kA);
    addRiver(2, kC);
    // Three tributary rows of one river, as the community distribution keeps them.
    for (int order = 1; order <= 3; ++order)
        exec(QStringLiteral("INSERT INTO T_河川基本設定 (業務コード, 河川コード, 整列番号, 合流先分派元河川コード, 合流分派フラグ) VALUES (?, ?, ?, ?, 0)"),
             {Value(kProject), Value(kA), Value(order), Value(kC)});
    seed(QStringLiteral("T_河川沿い市区町村名"), kA);
    auto* f = openForm();
    f->SS1->SetActiveCell(1, 1);
    chooseRiver(f, kB);
    ASSERT_TRUE(pressSave(f)) << boxes.last().text.toStdString();
    EXPECT_EQ(ofRiver(QStringLiteral("T_河川基本設定"), kA), 0);
    // All three tributary rows have moved to kB; a relabel that expected one row per river would
    // leave two behind.
    EXPECT_EQ(ofRiver(QStringLiteral("T_河川基本設定"), kB), 3);
    EXPECT_EQ(ofRiver(QStringLiteral("T_河川沿い市区町村名"), kB), 1);

    f->SS1->SetActiveCell(1, 1);
    boxes.answer(vbYes).answer(vbOK);
    f->DeleteClicked();
    EXPECT_EQ(ofRiver(QStringLiteral("T_河川基本設定"), kB), 0);
    EXPECT_EQ(ofRiver(QStringLiteral("T_河川沿い市区町村名"), kB), 0);
    // The control row that seed() wrote for the other project still carries kA after both the
    // relabel and the deletion.
    EXPECT_EQ(ofRiver(QStringLiteral("T_河川沿い市区町村名"), kA, kProject + 1), 1);
}

}  // namespace
}  // namespace fendle::test
