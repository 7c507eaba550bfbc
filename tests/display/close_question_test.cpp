// The main window's close on the real display while a form holds a change:
// the question is asked on behalf of the form, with the form in front
// (active, under the window manager) and named in the question's title
// ("<form> - 終了処理"); answered No, everything stays open and unchanged.

#include "display/StageFixture.h"
#include "entry/fish/FishDistrictForm.h"
#include "entry/common/StageMenu.h"
#include "foundation/FormStack.h"
#include "foundation/GroupDataMenu.h"
#include "foundation/MainWindow.h"
#include "foundation/UpdateNotices.h"
#include "support/CloseQuestion.h"
#include "support/GridTyping.h"
#include "support/MainWindowSteps.h"

#include <QPointer>

namespace fendle::test {
namespace {

class CloseQuestionStageTest : public StageTest {};

TEST_P(CloseQuestionStageTest, TheFormAskedComesToTheFrontAndItsQuestionNamesIt)
{
    // The fish project's district form, opened as a surveyor opens it, its name changed.
    MainWindow* main = ShowMainWindow(dam());
    ASSERT_TRUE(main);
    All_Main* menu = OpenDataMenu(main, db->survey().project(1).code);
    ASSERT_TRUE(menu);
    QTest::mouseClick(menu->Command1[2], Qt::LeftButton);
    QApplication::processEvents();
    auto* genti = qobject_cast<StageMenu*>(FindOpenForm(dam() ? QStringLiteral("Gyo_M_Genti2") : QStringLiteral("Gyo_M_Genti")));
    ASSERT_TRUE(genti);
    QTest::mouseClick(genti->Command1(0), Qt::LeftButton);
    QApplication::processEvents();
    QPointer<Gyo_G_Tiku> form = qobject_cast<Gyo_G_Tiku*>(FindOpenForm(QStringLiteral("Gyo_G_Tiku")));
    ASSERT_TRUE(form);
    QRect client, frame;
    ASSERT_TRUE(WaitFramed(form, &client, &frame));
    const QString formTitle = form->windowTitle();
    ASSERT_FALSE(formTitle.isEmpty());
    const QString changed = form->Text4->text() + QStringLiteral("（変更）");
    TypeBox(form->Text4, changed);
    ASSERT_TRUE(form->Command1[0]->isEnabled()) << "保存 offers the change";

    // The surveyor goes to the main window, behind the menus, and closes it.
    ASSERT_TRUE(main->windowHandle());
    ExpectAskedOnBehalfOf(CloseMainAnsweringNo(main, form), form.data(), formTitle);
    ASSERT_TRUE(form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->Text4->text(), changed);
    EXPECT_TRUE(main->isVisible());
    DeleteProgramWindows(true);
}

INSTANTIATE_TEST_SUITE_P(Editions, CloseQuestionStageTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
