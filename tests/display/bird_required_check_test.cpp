// The bird result form's required identification mark on the real display,
// over the sample survey: the marks of the second result row taken off with
// real clicks, 保存 clicked with the X server's pointer; the form says
// "データを入力して下さい。" and the cursor stands on that row's first mark
// (V), the grid with the keyboard focus in the active window, the cell in
// view; nothing is stored. The window walks every bird project's result form.

#include "display/RealInput.h"
#include "display/StageFixture.h"
#include "entry/birds/BirdResultForm.h"
#include "platform/text/Vb.h"
#include "support/ScriptedMessages.h"

namespace fendle::test {
namespace {

constexpr int kBirdResultGroup = 4;

class BirdRequiredCheckStageTest : public StageTest {};

TEST_P(BirdRequiredCheckStageTest, ARowWithoutAnIdentificationMarkGetsTheMessageAndTheCursorOnItsMark)
{
    ScriptedMessages boxes;
    RealInput input;
    int looked = 0;
    WalkStageWindows(
        db->survey(), dam(),
        [&](const QString& name, const std::function<WalkedWindow()>& open) {
            if (name != QStringLiteral("Cho_G_Kekka")) return;
            WalkedWindow o = open();
            auto* f = qobject_cast<Cho_G_Kekka*>(o.window.data());
            ASSERT_NE(f, nullptr);
            QRect client, frame;
            ASSERT_TRUE(WaitFramed(f, &client, &frame));
            SpreadGrid* g = f->vaSpread1;
            ASSERT_GE(g->DataRowCnt(), 2) << "the sample's first unit holds two results";
            const int row = 2;
            const auto cellAt = [&](int col) {
                const QModelIndex i = g->model()->index(row - 1, col - 1);
                g->scrollTo(i);
                return g->visualRect(i).center();
            };
            ASSERT_TRUE(RealInput::Activate(f));
            for (int col = Cho_G_Kekka::ColMarkV; col <= Cho_G_Kekka::ColMarkOther; ++col)
                if (g->GetText(col, row) == QStringLiteral("1")) ASSERT_TRUE(input.click(g->viewport(), cellAt(col))) << "column " << col;
            for (int col = Cho_G_Kekka::ColMarkV; col <= Cho_G_Kekka::ColMarkOther; ++col)
                ASSERT_NE(g->GetText(col, row), QStringLiteral("1")) << "a click left the mark of column " << col;
            ASSERT_TRUE(f->Command1[0]->isEnabled());
            // The results stored without any identification mark, before and after the refused save.
            const auto unmarked = [&] {
                return vb::CLng(db->input().Scalar(QStringLiteral("SELECT Count(*) FROM T_鳥類調査結果 WHERE 同定手段1 = False AND 同定手段2 = False "
                                                                  "AND 同定手段3 = False AND 同定手段4 = False")));
            };
            const long unmarkedBefore = unmarked();
            // The cursor on row 1 when 保存 is clicked.
            ASSERT_TRUE(input.click(g->viewport(), g->visualRect(g->model()->index(0, Cho_G_Kekka::ColName - 1)).center()));
            const int stored = boxes.count();
            ASSERT_TRUE(input.click(f->Command1[0], f->Command1[0]->rect().center()));
            ++looked;
            ASSERT_EQ(boxes.count(), stored + 1);
            EXPECT_EQ(boxes.last().text, QStringLiteral("データを入力して下さい。"));
            EXPECT_EQ(g->ActiveRow(), row);
            EXPECT_EQ(g->ActiveCol(), int(Cho_G_Kekka::ColMarkV));
            EXPECT_EQ(g->currentIndex(), g->model()->index(row - 1, Cho_G_Kekka::ColMarkV - 1)) << "the highlight";
            EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == g && QApplication::activeWindow() == f; }, kHangGuardMs))
                << "the focus is on " << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString() : "nothing");
            EXPECT_TRUE(g->viewport()->rect().contains(g->visualRect(g->currentIndex()))) << "the cell is out of view";
            KeepScreenPicture(f, QStringLiteral("bird-required-%1").arg(SampleEditionName(GetParam())));
            EXPECT_TRUE(f->Command1[0]->isEnabled());
            EXPECT_EQ(unmarked(), unmarkedBefore) << "the row without a mark was stored";
            f->Command1[0]->setEnabled(false);  // nothing kept: closed without the question
            CloseWalked(o);
        },
        [](const SampleProject& p) { return p.group == kBirdResultGroup; });
    EXPECT_GE(looked, 1);
}

INSTANTIATE_TEST_SUITE_P(Editions, BirdRequiredCheckStageTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
