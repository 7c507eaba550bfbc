/*
 * Drives the All_Pic_Hyo_Flag dialog, alone and through All_Pic_Hyo, against photos and flag rows
 * inserted by SQL. The dialog takes its list when it is constructed, so a test seeds the tables
 * first, then presses Space on flag cells, saves through SaveClicked() and reads the flag table
 * back as text. The checks turn on grid row and photo number being different things. The last test
 * lets the sheet open the dialog modally and closes it from a timer.
 */
#include "PhotoFixture.h"

#include "foundation/ComboFillers.h"
#include "platform/ui/FieldEdits.h"
#include "projects/PhotoOutputFlags.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace fendle::test {
namespace {

class PhotoFlagTest : public PhotoTest {
protected:
    // A photo; cd: its フォトCD番号 (0: none, as the sheet stores it).
    void addPhoto(int no, int cd, bool flag)
    {
        exec(QStringLiteral("INSERT INTO T_写真表 (業務コード, 整列番号, 写真表題, フォトCD番号, 写真区分, 対象位置) VALUES (?, ?, ?, ?, 1, 1)"),
             {Value(kPhotoProject), Value(no), QStringLiteral("写真") + QString::number(no), cd ? Value(cd) : Value::null()});
        // The flag row is written in both cases, with the photo number standing in for a missing
        // フォトCD番号. addPhoto(2, 0, true) therefore stores Null in T_写真表 but 2 here, and the two
        // rows do not match on that column. True goes in as -1 and reads back as "True".
        exec(QStringLiteral("INSERT INTO T_写真出力フラグ (業務コード, 整列番号, フォトCD番号, 出力フラグ) VALUES (?, ?, ?, ?)"),
             {Value(kPhotoProject), Value(no), Value(cd ? cd : no), Value(flag ? -1 : 0)});
    }
    QStringList flags()
    {
        return rows(QStringLiteral("SELECT 整列番号, 出力フラグ FROM T_写真出力フラグ WHERE 業務コード = ? ORDER BY 整列番号"), {Value(kPhotoProject)});
    }
    // The key acts on the active cell, so the cell is made active first. Each call flips the
    // stored flag: 0 becomes True, and -1 becomes False.
    void clickFlag(All_Pic_Hyo_Flag& d, int row)
    {
        SpreadGrid* g = d.SS_Seiri;
        g->SetActiveCell(All_Pic_Hyo_Flag::cFlag, row);
        QApplication::processEvents();
        QTest::keyClick(g->viewport(), Qt::Key_Space);
        QApplication::processEvents();
    }
};

TEST_F(PhotoFlagTest, OnlyPhotosWithAMatchingFlagRowAreListedAndEachIsWrittenThroughItsNumber)
{
    addPhoto(1, 1, false);
    addPhoto(2, 0, true);  // stored by the sheet: no フォトＣＤ番号, not listed
    addPhoto(3, 3, true);
    All_Pic_Hyo_Flag d(menu.get());
    d.show();
    QApplication::processEvents();
    EXPECT_EQ(d.windowTitle(), GetBunyaDisplayName() + QStringLiteral("写真票出力設定"));
    EXPECT_EQ(d.ListedRows(), 2);
    EXPECT_EQ(d.PhotoRows(), 3);
    ASSERT_EQ(d.SS_Seiri->MaxRows(), 2);
    EXPECT_EQ(d.SS_Seiri->GetText(All_Pic_Hyo_Flag::cSeiri, 2), QStringLiteral("3"));
    EXPECT_EQ(d.SS_Seiri->GetText(All_Pic_Hyo_Flag::cTaisyo, 1), QStringLiteral("左岸"));
    EXPECT_EQ(d.SS_Seiri->GetText(All_Pic_Hyo_Flag::cFlag, 1), QStringLiteral("0"));
    EXPECT_FALSE(d.Command1[0]->isEnabled());
    clickFlag(d, 1);
    clickFlag(d, 2);
    EXPECT_TRUE(d.Command1[0]->isEnabled());
    screenshot(&d, QStringLiteral("All_Pic_Hyo_Flag.png"));
    ASSERT_TRUE(d.SaveClicked());
    EXPECT_FALSE(d.Command1[0]->isEnabled());
    // photo 2 keeps its flag: by position it would have taken row 2's value
    EXPECT_EQ(flags(), (QStringList{QStringLiteral("1|True"), QStringLiteral("2|True"), QStringLiteral("3|False")}));
    EXPECT_TRUE(stamped(QStringLiteral("T_写真出力フラグ")));
}

TEST_F(PhotoFlagTest, EveryPhotoListedIsStillWrittenByNumber)
{
    // Deleting and reinserting the row of photo 5 leaves the flag rows inserted in the order 9, 7,
    // 5, while the grid lists 5 and 9. Photo 7 has a flag row but a Null フォトCD番号, so there are
    // three flag rows for two listed photos.
    addPhoto(5, 5, false);
    addPhoto(9, 9, false);
    exec(QStringLiteral("DELETE FROM T_写真出力フラグ WHERE 整列番号 = 5"));
    exec(QStringLiteral("INSERT INTO T_写真出力フラグ (業務コード, 整列番号, フォトCD番号, 出力フラグ) VALUES (?, 7, 7, 0)"), {Value(kPhotoProject)});
    exec(QStringLiteral("INSERT INTO T_写真出力フラグ (業務コード, 整列番号, フォトCD番号, 出力フラグ) VALUES (?, 5, 5, 0)"), {Value(kPhotoProject)});
    exec(QStringLiteral("INSERT INTO T_写真表 (業務コード, 整列番号, フォトCD番号) VALUES (?, 7, NULL)"), {Value(kPhotoProject)});
    All_Pic_Hyo_Flag d(menu.get());
    EXPECT_EQ(d.ListedRows(), 2);
    clickFlag(d, 2);  // photo 9
    ASSERT_TRUE(d.SaveClicked());
    EXPECT_EQ(flags(), (QStringList{QStringLiteral("5|False"), QStringLiteral("7|False"), QStringLiteral("9|True")}));
}

TEST_F(PhotoFlagTest, NothingListedSavesNothingAndSucceeds)
{
    addPhoto(1, 0, true);
    All_Pic_Hyo_Flag d(menu.get());
    EXPECT_EQ(d.ListedRows(), 0);
    EXPECT_EQ(d.PhotoRows(), 1);
    EXPECT_TRUE(d.SaveClicked());
    EXPECT_EQ(flags(), QStringList{QStringLiteral("1|True")});
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(PhotoFlagTest, ThePreSaveQuestionOfTheHiddenButton)
{
    auto* f = open<All_Pic_Hyo>(QStringLiteral("All_Pic_Hyo"));
    ASSERT_NE(f, nullptr);
    f->activateWindow();
    EXPECT_FALSE(f->CmdOutFlag->isVisible());
    int shown = 0;
    // The dialog is modal, so OutFlagClicked() returns only after it closes. The timer must be
    // queued before that call and fires inside the dialog's event loop. When no dialog opens, it
    // fires in the later processEvents() and leaves shown as it was.
    auto closeDialogSoon = [&shown] {
        QTimer::singleShot(0, [&shown] {
            if (auto* d = qobject_cast<All_Pic_Hyo_Flag*>(QApplication::activeModalWidget())) {
                ++shown;
                d->close();
            }
        });
    };
    setText(f->Text1, QStringLiteral("全景"));
    f->Num_Seiri->SetStoredValue(Value(4));
    f->Cmb_SKubun->setCurrentIndex(0);
    // Cancel: nothing saved, no dialog
    boxes.answer(vbCancel);
    closeDialogSoon();
    f->OutFlagClicked();
    QApplication::processEvents();
    EXPECT_EQ(boxes.calls().first().text, QStringLiteral("編集中のデータを保存します。よろしいですか？"));
    EXPECT_EQ(boxes.calls().first().title, QStringLiteral("保存"));
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(count(QStringLiteral("T_写真表")), 0);
    // OK: the row is saved, then the dialog shows
    boxes.answer(vbOK);
    closeDialogSoon();
    f->OutFlagClicked();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(count(QStringLiteral("T_写真表")), 1);
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    // OK with a failing validation: nothing saved, no dialog
    setText(f->Text1, QString());
    boxes.clear();
    boxes.answer(vbOK);
    closeDialogSoon();
    f->OutFlagClicked();
    QApplication::processEvents();
    // Still 1 from the OK case above, so this third click opened no dialog.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("データを入力して下さい。"));
}

}  // namespace
}  // namespace fendle::test
