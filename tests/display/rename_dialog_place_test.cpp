// 種名変更 on the real display, with the program's placement on: the name
// check of the river sample's fish project (a row mistyped 「アユッ」, its only
// finding), the finding's row clicked with the real pointer: the dialog comes
// up framed beside the check window, clear of the findings list and its 対処
// ticks, inside the screen, as the input assistant comes up beside its cell.
// It stood over the list and covered the ticks and names of the rows below
// the chosen one.

#include "display/RealInput.h"
#include "display/StageFixture.h"
#include "display/WindowChecks.h"
#include "foundation/GroupDataMenu.h"
#include "foundation/UpdateNotices.h"
#include "foundation/WindowPlacement.h"
#include "species/NameCheckWindow.h"
#include "species/SpeciesRename.h"
#include "support/RawSql.h"
#include "support/ScriptedMessages.h"

#include <QPushButton>

namespace fendle::test {
namespace {

class RenameDialogPlaceTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        wasKept_ = WindowsKeptOnScreen();
        KeepWindowsOnScreen(true);
    }
    void TearDown() override
    {
        KeepWindowsOnScreen(wasKept_);
        StageTest::TearDown();
    }
    bool wasKept_ = false;
};

TEST_P(RenameDialogPlaceTest, TheRenameDialogComesUpBesideTheFindingsList)
{
    const SampleProject* fish = db->survey().find(1, 1);
    ASSERT_NE(fish, nullptr);
    RawInputSql(QStringLiteral("INSERT INTO T_魚類調査結果 (調査設定ID, 方法ID, 種名, 個体数, 入力順2) SELECT 調査設定ID, 方法ID, 'アユッ', 1, 99 "
                               "FROM T_魚類調査結果 WHERE 種名 = 'アユ' LIMIT 1"));
    ScriptedMessages boxes;
    All_Main* menu = OpenGroupDataMenu(fish->code, dam());
    ASSERT_NE(menu, nullptr);
    QRect client, frame;
    ASSERT_TRUE(WaitFramed(menu, &client, &frame));
    QTest::mouseClick(menu->Command1[7], Qt::LeftButton);
    QApplication::processEvents();
    auto* w = qobject_cast<ErrCheckWindow*>(FindOpenForm(QStringLiteral("All_ErrList")));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(WaitFramed(w, &client, &frame));
    QTest::mouseClick(w->checkButton(), Qt::LeftButton);
    QApplication::processEvents();
    SpreadGrid* list = w->grid();
    int row = 0;
    for (int r = 1; r <= list->MaxRows(); ++r)
        if (list->GetText(kErrColName, r) == QStringLiteral("アユッ")) row = r;
    ASSERT_GT(row, 0) << "the check lists no アユッ";
    RealInput input;
    ASSERT_TRUE(RealInput::Activate(w));
    const QRect cell = list->visualRect(list->model()->index(row - 1, kErrColName - 1));
    ASSERT_TRUE(input.click(list->viewport(), cell.center()));
    SpeciesRenameDialog* d = w->renameDialog();
    ASSERT_TRUE(QTest::qWaitFor([d] { return d->isVisible(); }, kHangGuardMs));
    QRect dialogClient, dialogFrame;
    ASSERT_TRUE(WaitFramed(d, &dialogClient, &dialogFrame));
    EXPECT_EQ(d->nameBox()->text(), QStringLiteral("アユッ"));
    const QRect grid(list->mapToGlobal(QPoint(0, 0)), list->size());
    EXPECT_FALSE(dialogFrame.intersects(grid)) << "the dialog at " << RectText(dialogFrame).toStdString() << " covers the findings list at "
                                               << RectText(grid).toStdString();
    EXPECT_TRUE(ScreenAreaOf(w).contains(dialogFrame)) << RectText(dialogFrame).toStdString();
    KeepScreenArea(frame.united(dialogFrame), QStringLiteral("rename-%1").arg(SampleEditionName(GetParam())));
    EXPECT_EQ(boxes.texts(), QStringList());
    w->close();
    QApplication::processEvents();
}

INSTANTIATE_TEST_SUITE_P(Editions, RenameDialogPlaceTest, ::testing::Values(SampleEdition::River),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
