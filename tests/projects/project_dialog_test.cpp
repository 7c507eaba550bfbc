// The project dialog of both editions: the item chosen at opening, the grid
// and its selected row, the list buttons, new and edit through the header
// form, deletion with its question, and the current project left as it was.

#include "ProjectFixture.h"

#include "foundation/WindowRegistry.h"
#include "platform/ui/SpreadGrid.h"
#include "projects/ProjectHeaderForm.h"
#include "projects/ProjectDialog.h"

#include "platform/ui/FieldEdits.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <memory>

using namespace fendle;
using namespace fendle::test;

namespace {

// Each test seeds rows with river() or dam(), fills CurrentGyomu, and only then calls open(),
// because the dialog picks its item and its selected row from that global while opening. What the
// user would see is read back through the grid SS1.
class ProjectDialogTest : public ProjectFixture {
protected:
    // Stores one river project straight in the table. The pair bunya and syubetu decides the item
    // it is listed under: 4 and 1 give item 41. The code ends the management number, so
    // river(40002, 4, 1, ...) stores R2016_3_45_4_40002 and two rows of one item still differ.
    int32_t river(int32_t code, int bunya, int syubetu, const QString& name)
    {
        db.input().Execute(QStringLiteral("INSERT INTO T_調査基本情報 (業務コード, 調査管理番号, 業務名, 地整コード, 事務所コード, 水系コード, 河川コード, "
                                          "調査年度, 調査開始年度, 調査終了年度, 分野コード, 種別コード, システム使用種別コード) VALUES "
                                          "(?, ?, ?, 3, 45, 5, 30502, 2016, 2016, 2017, ?, ?, 1)"),
                           {Value(static_cast<int>(code)), Value(QStringLiteral("R2016_3_45_%1_%2").arg(bunya).arg(code)), Value(name),
                            Value(bunya), Value(syubetu)});
        return code;
    }
    // The dam counterpart of river(), with the dam's code in the number where the office stood:
    // dam(40011, 3, 2, ...) stores D2016_3_9902_3_40011. Dam, river and lake names are stored as
    // text in the row itself.
    int32_t dam(int32_t code, int bunya, int syubetu, const QString& name)
    {
        db.input().Execute(QStringLiteral("INSERT INTO T_調査基本情報_ダム湖 (業務コード, 調査管理番号, 業務名, 地整コード, 事務所コード, 所在地コード, "
                                          "所在地名, 管轄名, 管轄コード, ダム名, ダムコード, 水系名, 河川名, ダム湖名, 水系コード, 河川コード, 調査年度, "
                                          "調査開始年度, 調査終了年度, 分野コード, 種別コード) VALUES (?, ?, ?, 3, 45, 90, '試験地', '補助', 3, "
                                          "'河川ありダム', '9902', '閉伊川', '閉伊川', '試験湖', 5, 30501, 2016, 2016, 2017, ?, ?)"),
                           {Value(static_cast<int>(code)), Value(QStringLiteral("D2016_3_9902_%1_%2").arg(bunya).arg(code)), Value(name),
                            Value(bunya), Value(syubetu)});
        return code;
    }
    // Replaces any dialog opened before. The returned pointer does not own it and is valid until
    // the next open() or the end of the test.
    GyomuSet* open(const ProjectEdition& e)
    {
        dialog = std::make_unique<GyomuSet>(e);
        dialog->show();
        EXPECT_TRUE(fendle::test::WaitExposed(dialog.get()));
        return dialog.get();
    }
    QStringList codes() const
    {
        QStringList out;
        // Grid rows count from 1 and GetText takes the column first; column 1 holds the project
        // code. An empty grid gives an empty list.
        for (int r = 1; r <= dialog->SS1->MaxRows(); ++r) out << dialog->SS1->GetText(1, r);
        return out;
    }
    void screenshot(const QString& name)
    {
        const QString path = prog.file(name);
        dialog->grab().save(path);
        KeepOutput(path, name);
    }
    // Being a member of the derived class, it is destroyed before the members of ProjectFixture,
    // so the dialog goes before what the base holds.
    std::unique_ptr<GyomuSet> dialog;
};

TEST_F(ProjectDialogTest, OpeningChoosesTheCurrentItemAndSelectsTheCurrentProject)
{
    river(40001, 4, 1, QStringLiteral("鳥類一"));
    river(40002, 4, 1, QStringLiteral("鳥類二"));
    river(40003, 1, 1, QStringLiteral("魚類一"));
    CurrentGyomu.業務コード = 40002;
    CurrentGyomu.分野コード = 4;
    CurrentGyomu.種別コード = 1;
    CurrentGyomu.調査年度 = 2016;
    // A copy, not a reference, so that changes made to the global while the dialog is open show up
    // in the comparison at the end.
    const GyomuInfo before = CurrentGyomu;
    open(RiverProjectEdition());
    // The combo's data is the item code, 分野コード times ten plus 種別コード: 4 and 1 give 41. The fish
    // project 40003 has item 11 and is therefore absent from the list below.
    EXPECT_EQ(dialog->Cmb_Bunya->currentData().toInt(), 41);
    EXPECT_EQ(codes(), QStringList({QStringLiteral("40001"), QStringLiteral("40002")}));
    // 40002 is second in the list, so the selection has to be on row 2 and not on the first row.
    EXPECT_EQ(dialog->SS1->ActiveRow(), 2);
    EXPECT_EQ(dialog->SS1->MaxCols(), 15);
    EXPECT_EQ(dialog->SS1->GetText(2, 1), QStringLiteral("岩手県"));
    EXPECT_EQ(dialog->SS1->GetText(3, 1), QStringLiteral("盛岡試験事務所"));
    EXPECT_EQ(dialog->SS1->GetText(4, 1), QStringLiteral("閉伊川"));
    EXPECT_EQ(dialog->SS1->GetText(5, 1), QStringLiteral("小国川"));
    EXPECT_EQ(dialog->SS1->GetText(6, 1), QStringLiteral("鳥類一"));
    EXPECT_EQ(dialog->SS1->HeaderText(0, 1), QStringLiteral("業務\r\nコード"));
    EXPECT_FALSE(dialog->ImNum_TDate->isVisible());
    screenshot(QStringLiteral("GyomuSet.png"));
    // Changing the item refills the grid with other projects, but must not make one of them the
    // current project.
    Choose(dialog->Cmb_Bunya, QStringLiteral("魚類"));
    EXPECT_EQ(codes(), QStringList({QStringLiteral("40003")}));
    EXPECT_EQ(CurrentGyomu.業務コード, before.業務コード);
}

TEST_F(ProjectDialogTest, WithoutACurrentItemTheFirstIsChosenAndAnEmptyItemOffersOnlyNew)
{
    open(RiverProjectEdition());
    EXPECT_EQ(dialog->Cmb_Bunya->currentIndex(), 0);
    EXPECT_EQ(dialog->Cmb_Bunya->count(), 7);  // plankton is a dam-edition item
    EXPECT_EQ(dialog->SS1->MaxRows(), 0);
    // Command2[0] is new, Command2[1] edit and Command1[2] delete. The last two act on the
    // selected row, so without rows they have to be disabled.
    EXPECT_TRUE(dialog->Command2[0]->isEnabled());
    EXPECT_FALSE(dialog->Command2[1]->isEnabled());
    EXPECT_FALSE(dialog->Command1[2]->isEnabled());
}

TEST_F(ProjectDialogTest, NewThroughTheHeaderFormListsAndSelectsTheProject)
{
    // Has to come before the save: the new code is expected above 32767, the largest signed 16-bit
    // number, so a code cut to 16 bits on its way to the grid would fail the test.
    raiseCodes(QStringLiteral("T_調査基本情報"));
    CurrentGyomu.業務コード = 12;
    CurrentGyomu.分野コード = 1;
    CurrentGyomu.種別コード = 1;
    CurrentGyomu.業務名 = QStringLiteral("メインの現在業務");
    const GyomuInfo before = CurrentGyomu;
    open(RiverProjectEdition());
    ScriptedMessages boxes;
    int16_t seenItem = 0;
    // Must be set before the click on "new", because the modal form runs inside that click. The
    // handler fills the form and closes it, and only then does mouseClick return.
    OnModal<GyomuInput>([&](GyomuInput* f) {
        // While the form is open, 分野コード carries the whole item code, 11, in place of the plain 1
        // set above. The last check of this test makes sure that the dialog puts the 1 back.
        seenItem = CurrentGyomu.分野コード;
        Choose(f->Cmb_Tiken, QStringLiteral("岩手県"));
        Choose(f->List_Jimusyo, QStringLiteral("盛岡試験事務所"));
        Choose(f->Cmb_Suikei, QStringLiteral("閉伊川"));
        f->List_Kasen->setCurrentRow(0);
        f->Txt_GName->insert(QStringLiteral("新しい業務"));
        f->ImNum_Nendo[1]->SetStoredValue(Value(2030));
        for (QLineEdit* b : {f->Txt_Gyosya, f->Txt_Tantou, f->Txt_Syozoku, f->Txt_Renraku, f->Txt_Tel, f->Txt_FAX, f->Txt_Mail})
            b->insert(QStringLiteral("x"));
        Choose(f->Cmb_SysSyubetsu, QStringLiteral("Fendle"));
        // The first button stores the project and the second closes the form, so the order
        // matters: closing first would leave nothing stored.
        QTest::mouseClick(f->Command1[1], Qt::LeftButton);
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    });
    QTest::mouseClick(dialog->Command2[0], Qt::LeftButton);
    EXPECT_EQ(seenItem, 11);
    // An assertion that stops the test, since the checks below read row 1.
    ASSERT_EQ(dialog->SS1->MaxRows(), 1);
    EXPECT_EQ(dialog->SS1->GetText(6, 1), QStringLiteral("新しい業務"));
    EXPECT_GT(dialog->SS1->GetText(1, 1).toInt(), 32767);
    EXPECT_EQ(dialog->SS1->ActiveRow(), 1);
    EXPECT_TRUE(dialog->Command2[1]->isEnabled());
    // The header form works on CurrentGyomu itself, so the dialog has to restore the main window's
    // project after the form closes, even though a new one was saved.
    EXPECT_EQ(CurrentGyomu.業務コード, before.業務コード);
    EXPECT_EQ(CurrentGyomu.業務名, before.業務名);
    EXPECT_EQ(CurrentGyomu.分野コード, 1);
}

TEST_F(ProjectDialogTest, DeletionAsksAndKeepsRowsMatchingTheList)
{
    river(40001, 1, 1, QStringLiteral("一"));
    river(40002, 1, 1, QStringLiteral("二"));
    river(40003, 1, 1, QStringLiteral("三"));
    // Gives 40002 a row in two dependent tables, so that the deletion has related data to take
    // along.
    db.input().Execute(QStringLiteral("INSERT INTO T_データ更新日 (業務コード, テーブル番号, 様式分類コード) VALUES (40002, 1001, 1)"));
    db.input().Execute(QStringLiteral("INSERT INTO T_調査対象河川流域 (業務コード, 分野コード, 整列番号, 河川コード) VALUES (40002, 1, 1, 30502)"));
    CurrentGyomu.業務コード = 40002;
    CurrentGyomu.分野コード = 1;
    CurrentGyomu.種別コード = 1;
    open(RiverProjectEdition());
    ASSERT_EQ(dialog->SS1->ActiveRow(), 2);
    ScriptedMessages boxes;
    // The answer is queued before the click because the question is asked inside it. Cancelling
    // must leave the three rows and the selection alone, as the second click relies on row 2 still
    // being selected.
    boxes.answer(vbCancel);
    QTest::mouseClick(dialog->Command1[2], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("2行目を削除します。関連データは全て削除されます。\r\nよろしいですか？"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("行削除"));
    EXPECT_EQ(boxes.last().icon(), vbCritical);
    EXPECT_EQ(codes().size(), 3);

    boxes.answer(vbOK);
    QTest::mouseClick(dialog->Command1[2], Qt::LeftButton);
    EXPECT_EQ(codes(), QStringList({QStringLiteral("40001"), QStringLiteral("40003")}));
    // The grid alone could hide a row that is still stored, so the project table and its river
    // table are counted as well.
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM T_調査基本情報 WHERE 業務コード = 40002")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM T_調査対象河川流域 WHERE 業務コード = 40002")), 0);
    EXPECT_EQ(CurrentGyomu.業務コード, 40002);  // the main window's project is not touched

    // "編集" on the new row 2 opens the project that was on row 3.
    dialog->SS1->SetActiveCell(1, 2);
    QString opened;
    OnModal<GyomuInput>([&](GyomuInput* f) {
        opened = f->Label12->text();
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    });
    QTest::mouseClick(dialog->Command2[1], Qt::LeftButton);
    // Fails if the dialog's own project list is not shortened together with the grid: row 2 would
    // then still lead to the deleted 40002.
    EXPECT_EQ(opened, QStringLiteral("40003"));
    EXPECT_EQ(CurrentGyomu.業務コード, 40002);
}

TEST_F(ProjectDialogTest, DamEditionListsItsOwnNamesAndDeletesWithTheDamSteps)
{
    // The flag in AppConfig has to agree with the edition passed to open() below, so it is set
    // first.
    AppConfig.Systemflag = 1;
    dam(40011, 3, 2, QStringLiteral("基図一"));
    dam(40012, 3, 2, QStringLiteral("基図二"));
    CurrentGyomu.分野コード = 3;
    CurrentGyomu.種別コード = 2;
    CurrentGyomu.業務コード = 40012;
    open(DamProjectEdition());
    EXPECT_EQ(dialog->Cmb_Bunya->currentData().toInt(), 32);
    // One column more than the river edition's 15. The dam name stands in column 4, which moves
    // the water system to column 5 and the project name from 6 to 7.
    EXPECT_EQ(dialog->SS1->MaxCols(), 16);
    EXPECT_EQ(dialog->SS1->GetText(4, 1), QStringLiteral("河川ありダム"));
    EXPECT_EQ(dialog->SS1->GetText(5, 1), QStringLiteral("閉伊川"));
    EXPECT_EQ(dialog->SS1->GetText(7, 2), QStringLiteral("基図二"));
    EXPECT_EQ(dialog->SS1->ActiveRow(), 2);
    screenshot(QStringLiteral("GyomuSet_Dam.png"));
    ScriptedMessages boxes;
    boxes.answer(vbOK);
    QTest::mouseClick(dialog->Command1[2], Qt::LeftButton);
    // The current project 40012 was selected on row 2, so it is the one deleted and 40011 stays.
    EXPECT_EQ(codes(), QStringList({QStringLiteral("40011")}));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM T_調査基本情報_ダム湖")), 1);
}

TEST_F(ProjectDialogTest, TheMainWindowOpensTheDialogsByName)
{
    RegisterProjectWindows();
    EXPECT_TRUE(IsWindowRegistered(QStringLiteral("GyomuSet")));
    EXPECT_TRUE(IsWindowRegistered(QStringLiteral("GyomuSet_Dam")));
    bool shown = false;
    // The handler closes the dialog through Command1[1]; without that, RunModalWindow would not
    // return. The flag shown proves that the handler ran and met the window with the river
    // edition's name.
    OnModal<GyomuSet>([&](GyomuSet* d) {
        shown = d->objectName() == QStringLiteral("GyomuSet");
        QTest::mouseClick(d->Command1[1], Qt::LeftButton);
    });
    EXPECT_TRUE(RunModalWindow(QStringLiteral("GyomuSet"), nullptr, QStringLiteral("業務設定")));
    EXPECT_TRUE(shown);
    // The registrations outlive the test body, so both names are taken out again before the next
    // test.
    UnregisterWindow(QStringLiteral("GyomuSet"));
    UnregisterWindow(QStringLiteral("GyomuSet_Dam"));
}

}  // namespace
