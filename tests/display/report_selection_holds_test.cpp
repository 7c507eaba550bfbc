// 出力帳票選択 opened by a real click on 様式出力 of the fish data menu (魚類
// データ編集), on the real display: it holds the menu as every window opened
// over another does. The menu is disabled while the selection is open, so a
// real click on its 現地調査 opens no window over the selection; the
// selection stays above the menu when a person brings the menu forward; and
// closing the selection gives the menu back. The data menu stayed usable,
// and 魚類現地調査結果入力 opened from it covered the selection.

#include "display/RealInput.h"
#include "display/StageFixture.h"
#include "display/WindowChecks.h"
#include "entry/common/StageMenu.h"
#include "foundation/GroupDataMenu.h"
#include "support/AggregatedSample.h"
#include "support/ReportLibraryWiring.h"
#include "support/ScriptedMessages.h"

#include <QPushButton>

namespace fendle::test {
namespace {

class ReportSelectionHoldsTest : public StageTest {};

TEST_P(ReportSelectionHoldsTest, TheSelectionHoldsTheDataMenuItWasOpenedFrom)
{
    const SampleProject* fish = db->survey().find(1, 1);
    ASSERT_NE(fish, nullptr);
    {
        const SampleAggregation done = AggregateSampleCached(*db, 1, 1);
        ASSERT_TRUE(done.error.isEmpty()) << done.error.toStdString();
    }
    const ReportLibraryWiring reports(dam());
    ScriptedMessages boxes;
    All_Main* menu = OpenGroupDataMenu(fish->code, dam());
    ASSERT_NE(menu, nullptr);
    QRect client, frame;
    ASSERT_TRUE(WaitFramed(menu, &client, &frame));
    RealInput input;
    ASSERT_TRUE(RealInput::Activate(menu));
    ASSERT_TRUE(input.click(menu->Command1[10], menu->Command1[10]->rect().center()));
    ASSERT_TRUE(QTest::qWaitFor([] { return ReportLib.XlsSelectForm && ReportLib.XlsSelectForm->isVisible(); }, kHangGuardMs))
        << boxes.texts().join(u'\n').toStdString();
    QPointer<f_XlsSelect> select = ReportLib.XlsSelectForm.data();
    ASSERT_TRUE(WaitFramed(select, &client, &frame));
    EXPECT_EQ(boxes.texts(), QStringList());
    EXPECT_FALSE(menu->isEnabled()) << "the data menu is usable under the selection";

    // A real click on the menu's 現地調査 opens nothing over the selection.
    QPushButton* field = menu->Command1[3];
    const QPoint at = field->mapToGlobal(field->rect().center());
    ASSERT_TRUE(xstage::ClickAt(at.x(), at.y()));
    ASSERT_TRUE(xstage::WaitForManager());
    QApplication::processEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<StageMenu*>(w) && w->isVisible()) << w->windowTitle().toStdString() << " opened over the selection";
    // Brought forward by a person, the menu stays below the selection.
    bool clicked = false;
    EXPECT_EQ(FallsBehindOwner(select, menu, &clicked), QStringList());

    // Closed, the selection gives the menu back.
    ASSERT_TRUE(RealInput::Activate(select));
    ASSERT_TRUE(input.click(select->cmdExit, select->cmdExit->rect().center()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !select || !select->isVisible(); }, kHangGuardMs));
    EXPECT_TRUE(menu->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Editions, ReportSelectionHoldsTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
