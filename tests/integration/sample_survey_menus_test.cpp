// A surveyor opens the finished fish project of the sample survey from the
// main window: every menu step is open, the update notices ask no sheet the
// species-name check covers for a check (it ran after the last change) and
// find no open error, only that the data are not aggregated yet.

#include "entry/fish/FishMenus.h"
#include "foundation/ErrorBox.h"
#include "foundation/FormStack.h"
#include "foundation/GeoLists.h"
#include "foundation/GroupDataMenu.h"
#include "foundation/InputAssist.h"
#include "foundation/MainWindow.h"
#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/UpdateNotices.h"
#include "platform/ui/SpreadGrid.h"
#include "support/SampleChecks.h"
#include "support/SampleDriver.h"
#include "support/SampleSurvey.h"
#include "support/SampleWindowsFixture.h"
#include "support/ScriptedMessages.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace fendle::test {
namespace {

class SampleSurveyMenusTest : public SampleWindowsTest {
protected:
    void SetUp() override
    {
        SampleWindowsTest::SetUp();
        if (!HasFatalFailure()) LoadProgram();
    }
};

TEST_P(SampleSurveyMenusTest, EveryStepIsOpenAndOnlyTheAggregationIsPending)
{
    ScriptedMessages boxes;
    const int32_t code = db->survey().project(1).code;
    All_Main* menu = OpenGroupDataMenu(code, dam());
    ASSERT_NE(menu, nullptr);
    for (int stage = 0; stage < 4; ++stage) EXPECT_TRUE(menu->Command1[static_cast<size_t>(stage)]->isEnabled()) << "stage " << stage + 1;

    QStringList notices;
    ASSERT_TRUE(CollectUpdateNotices(notices));
    // No sheet the species-name check covers asks for the check or holds an
    // open error. (A sheet the registry marks as species-checked while no
    // check setting covers it asks for ever; that is the registry's row, not
    // the survey's.)
    const QStringList covered = RowTexts(db->input(),
                                         QStringLiteral("SELECT m.対応データ名 FROM テーブル名称マスタ m INNER JOIN エラーチェック設定 e ON e.結果テーブル = m.テーブル名称 "
                                                        "WHERE e.分野コード = 1 AND e.モード = ?"),
                                         {Value(dam() ? 1 : 0)});
    ASSERT_FALSE(covered.isEmpty());
    for (const QString& sheet : covered)
        for (const QString& notice : notices)
            EXPECT_FALSE(notice.startsWith(sheet + QStringLiteral("で種名"))) << notice.toStdString();
    EXPECT_FALSE(notices.filter(QStringLiteral("データ集計が行われていません")).isEmpty()) << notices.join(u'\n').toStdString();

    // The field-survey menu: every step of the chain open.
    QTest::mouseClick(menu->Command1[2], Qt::LeftButton);
    QApplication::processEvents();
    auto* genti = qobject_cast<StageMenu*>(FindOpenForm(dam() ? QStringLiteral("Gyo_M_Genti2") : QStringLiteral("Gyo_M_Genti")));
    ASSERT_NE(genti, nullptr);
    const std::vector<int> steps = dam() ? std::vector<int>{0, 12, 1, 2, 4, 3, 14, 15, 17, 18} : std::vector<int>{0, 12, 1, 2, 4, 3};
    for (int step : steps) {
        ASSERT_NE(genti->Command1(step), nullptr) << step;
        EXPECT_TRUE(genti->Command1(step)->isEnabled()) << "step " << step;
    }
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
}

INSTANTIATE_TEST_SUITE_P(Editions, SampleSurveyMenusTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
