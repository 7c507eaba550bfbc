// The entry-form frame (buttons, the unsaved state of 保存 and its offer for
// a unit as shown, the questions on leaving a unit and on closing, Enter and
// Delete) and the picture helper (checked folder and names, staged copies
// put in place or dropped).

#include "CommonFixture.h"
#include "entry/common/EntryForm.h"
#include "entry/common/FormHeader.h"
#include "foundation/FocusMove.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/TabOrder.h"
#include "projects/PictureFile.h"
#include "support/LeastSize.h"
#include "support/TestEnv.h"
#include "support/X11Keys.h"

#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace fendle;
using fendle::test::ScriptedMessages;

namespace {

// A made-up data form on the frame.
class Zz_G_Test : public EntryForm {
public:
    Zz_G_Test() : EntryForm(QStringLiteral("Zz_G_Test"), QStringLiteral("試験入力"))
    {
        auto* root = new QVBoxLayout(this);
        first = new QLineEdit(this);
        kind = new QComboBox(this);
        kind->addItems({QStringLiteral("甲"), QStringLiteral("乙")});
        second = new QLineEdit(this);
        for (QWidget* w : std::initializer_list<QWidget*>{first, kind, second}) root->addWidget(w);
        auto* buttons = new QHBoxLayout;
        root->addLayout(buttons);
        AddCommandButtons(buttons, Command1, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("削除")});
        SetClearOnDelete({kind});
        SetFormTabOrder(this, {first, kind, second});
        connect(first, &QLineEdit::textEdited, this, [this] { Command1[0]->setEnabled(true); });
    }
    void Command1_Click(int index) override
    {
        clicks << index;
        EntryForm::Command1_Click(index);
    }
    LeaveResult leave(bool saves) { return AskSaveBeforeLeaving([saves] { return saves; }); }
    bool leaveUnit(bool saves, bool& cancel)
    {
        return LeaveUnit([saves] { return saves; }, [this] { ++recoloured; }, cancel);
    }
    void offerAsShown() { OfferSaveAsShown(); }
    void markUnsaved() { MarkUnsaved(); }
    bool unsaved() const { return HasUnsavedChanges(); }
    bool offered() const { return OffersSaveAsShown(); }

    QLineEdit* first = nullptr;
    QComboBox* kind = nullptr;
    QLineEdit* second = nullptr;
    QPushButton* Command1[3] = {};
    QList<int> clicks;
    int recoloured = 0;
};

class FrameTest : public fendle::test::CommonFixture {};

// The district header's 地区番号 box, at the right end of its line, holds a
// district number also while it is empty (no unit chosen yet), with or
// without a least width of the values given, however small the window is
// made: never a sliver the number would not fit when a unit is chosen.
TEST_F(FrameTest, TheDistrictNumberBoxKeepsTheWidthOfANumberWhileEmpty)
{
    int worked = 0;
    for (const int valueWidth : {0, 80}) {
        SCOPED_TRACE(valueWidth);
        QWidget form;
        auto* root = new QVBoxLayout(&form);
        QLabel* values[5] = {};
        QLabel* caption = nullptr;
        AddDistrictHeader(&form, root, values, caption, QStringLiteral("LblRiver"), valueWidth);
        values[1]->setText(QStringLiteral("令和8年度 石狩川水系生物調査業務"));
        values[2]->setText(QStringLiteral("石狩川"));
        form.show();
        fendle::test::ToLeastSizeOf(&form);
        QLabel* number = values[3];
        ASSERT_EQ(number->objectName(), QStringLiteral("Label2(3)"));
        ASSERT_TRUE(number->text().isEmpty());
        const QFontMetrics fm(number->font());
        const int room = number->contentsRect().width() - 2 * number->margin();
        for (const QString& n : {QStringLiteral("St.12"), QStringLiteral("B-12"), QStringLiteral("地区１２")})
            EXPECT_GE(room, fm.horizontalAdvance(n)) << n.toStdString() << ": the empty box is " << number->width() << " px wide";
        EXPECT_LE(number->geometry().right(), form.contentsRect().right());
        ++worked;
    }
    EXPECT_EQ(worked, 2);
}

// The date and time rows of a form: 「調査年月日 [start] ～ [end]」 over
// 「調査時刻 [start] ～ [end]」 from the row given on, the row left below
// them, and Tab reads them as they show: start date, end date, start time,
// end time (a time typed after the start time lands in the end time).
TEST_F(FrameTest, TheDateAndTimeRowsShowEachPairBesideItsCaptionAndTabReadsThemRowByRow)
{
    QWidget form;
    auto* fields = new QGridLayout(&form);
    auto* before = new QLineEdit(&form);
    before->setObjectName(QStringLiteral("before"));
    fields->addWidget(before, 0, 1);
    int row = 1;
    DateEdit* dates[2] = {};
    TimeEdit* times[2] = {};
    AddDateTimeRows(&form, fields, row, dates, times);
    EXPECT_EQ(row, 3);
    const auto at = [&](int r, int c) {
        QLayoutItem* item = fields->itemAtPosition(r, c);
        QWidget* w = item ? item->widget() : nullptr;
        if (!w) return QString();
        if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
        return w->objectName();
    };
    const QStringList shown{at(1, 0), at(1, 1), at(1, 2), at(1, 3), at(2, 0), at(2, 1), at(2, 2), at(2, 3)};
    EXPECT_EQ(shown, (QStringList{QStringLiteral("調査年月日"), QStringLiteral("imDate1(0)"), QStringLiteral("～"), QStringLiteral("imDate1(1)"),
                                  QStringLiteral("調査時刻"), QStringLiteral("imTime1(0)"), QStringLiteral("～"), QStringLiteral("imTime1(1)")}))
        << shown.join(u' ').toStdString();
    QStringList read;
    for (QWidget* w : ReadingOrder(&form)) read << w->objectName();
    EXPECT_EQ(read, (QStringList{QStringLiteral("before"), QStringLiteral("imDate1(0)"), QStringLiteral("imDate1(1)"), QStringLiteral("imTime1(0)"),
                                 QStringLiteral("imTime1(1)")}))
        << read.join(u' ').toStdString();
}

TEST_F(FrameTest, SaveIsTheUnsavedStateAndTheQuestionsKeepOrDropTheEdits)
{
    ScriptedMessages boxes;
    auto* opener = new QWidget;
    opener->show();
    auto* f = new Zz_G_Test;
    f->ShowFrom(opener);
    EXPECT_EQ(f->Command1[2]->objectName(), QStringLiteral("Command1(2)"));
    f->Command1[2]->click();
    EXPECT_EQ(f->clicks, QList<int>{2});
    f->Command1[0]->setEnabled(false);
    // Nothing changed: leaving asks nothing.
    EXPECT_EQ(f->leave(true), EntryForm::LeaveResult::Unchanged);
    EXPECT_EQ(boxes.count(), 0);

    f->Command1[0]->setEnabled(true);
    struct Case {
        int answer;
        bool saves;
        EntryForm::LeaveResult result;
    };
    const Case cases[] = {{vbYes, true, EntryForm::LeaveResult::Saved},
                          {vbYes, false, EntryForm::LeaveResult::Stay},
                          {vbNo, false, EntryForm::LeaveResult::Dropped},
                          {vbCancel, true, EntryForm::LeaveResult::Stay}};
    for (const Case& c : cases) {
        boxes.answer(c.answer);
        EXPECT_EQ(f->leave(c.saves), c.result) << c.answer << c.saves;
        EXPECT_EQ(boxes.last().text, QStringLiteral("データが変更されています。\r\n保存しますか？"));

        // The same answers in a unit grid's move: Stay cancels it, Saved
        // recolours the list and leaves 保存 disabled.
        const bool stays = c.result == EntryForm::LeaveResult::Stay;
        const bool saved = c.result == EntryForm::LeaveResult::Saved;
        const int recolouredBefore = f->recoloured;
        bool cancel = false;
        boxes.answer(c.answer);
        EXPECT_EQ(f->leaveUnit(c.saves, cancel), !stays) << c.answer << c.saves;
        EXPECT_EQ(cancel, stays) << c.answer << c.saves;
        EXPECT_EQ(f->recoloured - recolouredBefore, saved ? 1 : 0) << c.answer << c.saves;
        EXPECT_EQ(f->Command1[0]->isEnabled(), !saved) << c.answer << c.saves;
        f->Command1[0]->setEnabled(true);
    }

    // Closing with 保存 enabled: No keeps the form and its edits, Yes closes without saving.
    f->first->setText(QStringLiteral("入力中"));
    boxes.answer(vbNo);
    f->close();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->first->text(), QStringLiteral("入力中"));
    EXPECT_FALSE(opener->isEnabled());
    boxes.answer(vbYes);
    f->close();
    EXPECT_TRUE(opener->isEnabled());
    EXPECT_EQ(FormStackDepth(), 0);
    delete opener;
}

// 保存 offered for a unit as shown is no change: leaving and closing ask
// nothing, also after the window was disabled and enabled again (as while a
// window it opened is open); a change, or 保存 turned off and on again by the
// form, makes the unit unsaved.
TEST_F(FrameTest, SaveOfferedForAUnitAsShownIsNoChangeUntilAChangeOrUntilSaveGoesOff)
{
    ScriptedMessages boxes;
    auto* opener = new QWidget;
    opener->show();
    auto* f = new Zz_G_Test;
    f->ShowFrom(opener);
    QPushButton* save = f->Command1[0];
    save->setEnabled(false);

    f->offerAsShown();
    EXPECT_TRUE(save->isEnabled());
    EXPECT_TRUE(f->offered());
    EXPECT_FALSE(f->unsaved());
    EXPECT_EQ(f->leave(true), EntryForm::LeaveResult::Unchanged);
    bool cancel = false;
    EXPECT_TRUE(f->leaveUnit(true, cancel));
    EXPECT_FALSE(cancel);
    EXPECT_EQ(f->recoloured, 0);
    EXPECT_TRUE(save->isEnabled()) << "leaving an offered unit leaves 保存 as it was";
    f->setEnabled(false);
    f->setEnabled(true);
    EXPECT_TRUE(f->offered()) << "a window disabled and enabled again keeps the offer";
    EXPECT_FALSE(f->unsaved());
    EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();

    // A change makes it unsaved: leaving asks.
    f->markUnsaved();
    EXPECT_TRUE(f->unsaved());
    EXPECT_FALSE(f->offered());
    boxes.answer(vbNo);
    EXPECT_EQ(f->leave(true), EntryForm::LeaveResult::Dropped);
    EXPECT_EQ(boxes.count(), 1);
    // An offer does not hide unsaved changes.
    f->offerAsShown();
    EXPECT_TRUE(f->unsaved());
    EXPECT_FALSE(f->offered());

    // 保存 turned off ends the offer: the form's own enable is a change again.
    save->setEnabled(false);
    f->offerAsShown();
    ASSERT_TRUE(f->offered());
    save->setEnabled(false);
    EXPECT_FALSE(f->offered());
    save->setEnabled(true);
    EXPECT_TRUE(f->unsaved());

    // Closing an offered unit asks nothing.
    save->setEnabled(false);
    f->offerAsShown();
    ASSERT_TRUE(f->offered());
    boxes.clear();
    f->close();
    EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
    EXPECT_TRUE(opener->isEnabled());
    EXPECT_EQ(FormStackDepth(), 0);
    delete opener;
}

TEST_F(FrameTest, EnterMovesToTheNextFieldAndDeleteClearsTheListedCombo)
{
    ScriptedMessages boxes;
    auto* f = new Zz_G_Test;
    f->show();
    ASSERT_TRUE(fendle::test::WaitExposed(f));
    f->activateWindow();
    ASSERT_TRUE(fendle::test::WaitActive(f));
    f->first->setFocus();
    QTest::keyClick(f->first, Qt::Key_Return);
    EXPECT_TRUE(f->kind->hasFocus());
    f->kind->setCurrentIndex(1);
    QTest::keyClick(f->kind, Qt::Key_Delete);
    EXPECT_EQ(f->kind->currentIndex(), -1);
    // Delete on an empty combo changes nothing and marks nothing.
    f->Command1[0]->setEnabled(false);
    QTest::keyClick(f->kind, Qt::Key_Delete);
    EXPECT_FALSE(f->Command1[0]->isEnabled());
}

// The keys as the X server delivers them: the main Delete key carries the
// text "\x7f" (a drop-down would take it for its keyboard search), the
// keypad's none; Return and the keypad's Enter carry "\r". Each Delete key
// empties the listed combo with what a choice does, and no key types into a
// box or leaves the focus where it was.
TEST_F(FrameTest, KeysAsTheXServerDeliversThemEmptyTheListedComboAndMoveOn)
{
    using fendle::test::X11Key;
    ScriptedMessages boxes;
    auto* f = new Zz_G_Test;
    f->show();
    ASSERT_TRUE(fendle::test::WaitExposed(f));
    f->activateWindow();
    ASSERT_TRUE(fendle::test::WaitActive(f));
    int emptiedChoices = 0;
    QObject::connect(f->kind, &QComboBox::activated, f, [&](int index) { emptiedChoices += index == -1; });
    for (X11Key k : {X11Key::Delete, X11Key::KeypadDelete}) {
        SCOPED_TRACE(fendle::test::X11KeyName(k));
        f->kind->setFocus();
        f->kind->setCurrentIndex(1);
        const int before = emptiedChoices;
        fendle::test::X11KeyClick(f->kind, k);
        EXPECT_EQ(f->kind->currentIndex(), -1);
        EXPECT_EQ(emptiedChoices, before + 1) << "the emptied choice runs the list's handlers";
        EXPECT_TRUE(f->kind->hasFocus());
        // Again on the empty list: nothing chosen by a search, nothing run.
        fendle::test::X11KeyClick(f->kind, k);
        EXPECT_EQ(f->kind->currentIndex(), -1);
        EXPECT_EQ(emptiedChoices, before + 1);
    }
    // Delete in the box beside it deletes a character, as before.
    f->first->setFocus();
    f->first->setText(QStringLiteral("123"));
    f->first->setCursorPosition(0);
    fendle::test::X11KeyClick(f->first, X11Key::Delete);
    EXPECT_EQ(f->first->text(), QStringLiteral("23"));
    for (X11Key k : {X11Key::Return, X11Key::KeypadEnter}) {
        SCOPED_TRACE(fendle::test::X11KeyName(k));
        f->first->setFocus();
        fendle::test::X11KeyClick(f->first, k);
        EXPECT_TRUE(f->kind->hasFocus());
        f->kind->setCurrentIndex(0);
        fendle::test::X11KeyClick(f->kind, k);
        EXPECT_TRUE(f->second->hasFocus());
        EXPECT_EQ(f->kind->currentIndex(), 0);
        EXPECT_EQ(f->first->text(), QStringLiteral("23"));
    }
}

TEST_F(FrameTest, PicturesGoIntoTheProjectsFolderOnlyUnderCheckedNamesAndOnlyWhenCommitted)
{
    ScriptedMessages boxes;
    fendle::test::TempFolder photos;
    AppConfig.DataPath = photos.path();
    const QString folder = ProjectPictureFolder(QStringLiteral("Syuryo"));
    EXPECT_TRUE(folder.endsWith(QStringLiteral("/C2026_4/Syuryo/"))) << folder.toStdString();
    for (const char* bad : {"../x", "a/b", "..", ""}) {
        CurrentGyomu.調査管理番号 = QString::fromUtf8(bad);
        EXPECT_TRUE(ProjectPictureFolder(QStringLiteral("Syuryo")).isEmpty()) << bad;
    }
    CurrentGyomu.調査管理番号 = QStringLiteral("C2026_4");
    EXPECT_TRUE(IsStorablePictureName(QStringLiteral("地図.jpg"), 25));
    EXPECT_FALSE(IsStorablePictureName(QStringLiteral("../地図.jpg"), 25));
    EXPECT_FALSE(IsStorablePictureName(QString(26, QChar(u'あ')), 25));

    const QString source = photos.file(QStringLiteral("chosen.jpg"));
    QImage(8, 8, QImage::Format_RGB32).save(source, "JPG");
    {
        // A copy never committed leaves nothing behind.
        PictureCopy copy;
        EXPECT_EQ(copy.Stage(source, folder, QStringLiteral("map.jpg"), false), PictureCopy::Result::Staged);
    }
    EXPECT_TRUE(QDir(folder).entryList(QDir::Files | QDir::Hidden).isEmpty());
    {
        PictureCopy copy;
        ASSERT_EQ(copy.Stage(source, folder, QStringLiteral("map.jpg"), false), PictureCopy::Result::Staged);
        EXPECT_FALSE(QFile::exists(folder + QStringLiteral("map.jpg")));
        ASSERT_TRUE(copy.Commit());
    }
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("map.jpg")});
    // Another file of that name: No keeps it, the stored picture itself needs no copy.
    const QString other = photos.file(QStringLiteral("other.jpg"));
    QImage(4, 4, QImage::Format_RGB32).save(other, "JPG");
    PictureCopy copy;
    boxes.answer(vbNo);
    EXPECT_EQ(copy.Stage(other, folder, QStringLiteral("map.jpg"), true), PictureCopy::Result::Kept);
    EXPECT_EQ(copy.Stage(folder + QStringLiteral("map.jpg"), folder, QStringLiteral("map.jpg"), true), PictureCopy::Result::Unchanged);
    EXPECT_EQ(copy.Stage(photos.file(QStringLiteral("missing.jpg")), folder, QStringLiteral("x.jpg"), false), PictureCopy::Result::Failed);
    QLabel shown;
    shown.resize(40, 40);
    ShowPictureIn(&shown, folder + QStringLiteral("map.jpg"));
    EXPECT_FALSE(shown.pixmap().isNull());
    ShowPictureIn(&shown, folder + QStringLiteral("none.jpg"));
    EXPECT_TRUE(shown.pixmap().isNull());
}

}  // namespace
