// The bird project of the sample survey opened from the main window as a
// surveyor opens it, in both editions: the notice box of the data menu names
// each reminder once (the previous surveys of two catalogue entries both
// lack their name check), before and after an aggregation run from
// データ集計; and behind the run's closing box the progress window shows the
// run's end, not a step from the middle of it.

#include "aggregation/core/AggregationForm.h"
#include "foundation/FormStack.h"
#include "foundation/GeoLists.h"
#include "foundation/GroupDataMenu.h"
#include "foundation/InputAssist.h"
#include "foundation/MainWindow.h"
#include "foundation/MasterCache.h"
#include "foundation/ProgressWindow.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/os/ProgramFolder.h"
#include "foundation/UpdateNotices.h"
#include "foundation/WindowRegistry.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"
#include "support/SampleDriver.h"
#include "support/SampleSurvey.h"
#include "support/SampleWindowsFixture.h"
#include "support/StageWindowWalk.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace fendle::test {
namespace {

const QString kPreviousUnchecked = QStringLiteral("前回調査データで種名チェックが行われていません。");

// A box as it came, with what the progress window showed behind it.
struct SeenBox {
    QString text;
    bool progressShown = false;
    QString progressLine;
    int progressBar = -1;
};

class BirdDataMenuTest : public SampleWindowsTest {
protected:
    void SetUp() override
    {
        SampleWindowsTest::SetUp();
        if (HasFatalFailure()) return;
        MessageService::setHandler([this](const MessageBoxCall& call) {
            SeenBox seen{call.text};
            if (MsgFrm* f = MsgFrm::Current()) {
                seen.progressShown = f->isVisible();
                seen.progressLine = f->Lbl_Msg[1]->text();
                seen.progressBar = f->ProgressBar1->value();
            }
            boxes.push_back(seen);
            return MessageService::defaultAnswer(call.style);
        });
        LoadProgram();
        RegisterAggregationWindows();
    }
    void TearDown() override
    {
        MessageService::setHandler({});
        UnregisterWindow(QStringLiteral("All_Syuukei"));
        SampleWindowsTest::TearDown();
    }

    // The lines of the notice box; each line must come once.
    static QStringList noticeLines(All_Main* menu)
    {
        const QStringList lines = menu->txtMessage->toPlainText().split(u'\n', Qt::SkipEmptyParts);
        for (const QString& line : lines) EXPECT_EQ(lines.count(line), 1) << line.toStdString();
        return lines;
    }

    std::vector<SeenBox> boxes;
};

TEST_P(BirdDataMenuTest, EachNoticeOnceAndTheRunsEndBehindItsClosingBox)
{
    // Two catalogue entries of previous surveys, neither name-checked: two
    // rows give the same reminder.
    const int32_t code = db->survey().project(4).code;
    const QString catalogue = dam() ? QStringLiteral("T_前回調査_ダム湖") : QStringLiteral("T_前回調査");
    ASSERT_GE(db->input().Scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE 業務コード = ?").arg(catalogue), {Value(code)}).rawNumber(), 2);

    All_Main* menu = OpenGroupDataMenu(code, dam());
    ASSERT_NE(menu, nullptr);
    QStringList before = noticeLines(menu);
    EXPECT_EQ(before.count(kPreviousUnchecked), 1) << before.join(u'\n').toStdString();

    QTest::mouseClick(menu->Command1[9], Qt::LeftButton);
    QApplication::processEvents();
    auto* form = qobject_cast<All_Syuukei*>(FindOpenForm(QStringLiteral("All_Syuukei")));
    ASSERT_NE(form, nullptr);
    boxes.clear();
    QTest::mouseClick(form->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.size(), 1u);
    const SeenBox& closing = boxes.front();
    EXPECT_EQ(closing.text, QStringLiteral("データ集計処理が終了しました。"));
    // Behind the box the window says the same and its bar is full.
    EXPECT_TRUE(closing.progressShown);
    EXPECT_EQ(closing.progressLine, closing.text);
    EXPECT_EQ(closing.progressBar, MsgFrm::kBarMax);
    EXPECT_EQ(MsgFrm::Current(), nullptr) << "closed after the box";

    // Closing the aggregation form refreshes the notices: still each once.
    form->close();
    QApplication::processEvents();
    const QStringList after = noticeLines(menu);
    EXPECT_EQ(after.count(kPreviousUnchecked), 1) << after.join(u'\n').toStdString();
    EXPECT_TRUE(after.filter(QStringLiteral("データ集計が行われていません")).isEmpty()) << after.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Editions, BirdDataMenuTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
