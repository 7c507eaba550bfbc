// The benthic round forms (底生回データ入力: the river-type rounds of both
// editions and the lake rounds of the dam edition) over the sample survey,
// opened from the field menu as a surveyor opens them on a screen of
// 1600 x 1000 less a panel: at their opening size every box shows its whole
// value in its own font and every grid a data row below whole headings, for
// each round of the list in turn, and the window stays inside the screen.

#include "entry/benthic/BenthicRoundForm.h"
#include "support/SampleWindowsFixture.h"
#include "support/ScreenPlacement.h"
#include "support/ScriptedMessages.h"
#include "support/ShownWhole.h"
#include "support/StageWindowWalk.h"

#include <QLineEdit>

namespace fendle::test {
namespace {

class BenthicRoundLayoutTest : public SampleWindowsTest {
protected:
    void SetUp() override
    {
        SampleWindowsTest::SetUp();
        if (!HasFatalFailure()) LoadProgram();
    }
};

// The one-line boxes of the window in view that hold a text.
int FilledBoxes(QWidget* w)
{
    int n = 0;
    for (QLineEdit* e : w->findChildren<QLineEdit*>())
        if (e->isVisibleTo(w) && !e->text().isEmpty()) ++n;
    return n;
}

TEST_P(BenthicRoundLayoutTest, EveryRoundShowsEveryBoxWholeAndADataRowOfEveryGrid)
{
    const QRect area(0, 40, 1600, 960);
    const PlacementGuard placing(area);
    ScriptedMessages boxes;
    std::set<QString> forms;
    QStringList found;
    WalkStageWindows(
        db->survey(), dam(),
        [&](const QString& name, const std::function<WalkedWindow()>& open) {
            if (name != QStringLiteral("Tei_G_Kai") && name != QStringLiteral("Tei_G_Kai_Dam")) return;
            SCOPED_TRACE(name.toStdString());
            WalkedWindow o = open();
            ASSERT_TRUE(o.window);
            forms.insert(name);
            QWidget* w = o.window;
            // On a real display the window system resizes the window to its
            // minimum a moment after it is shown.
            (void)QTest::qWaitFor([w] { return w->width() >= w->minimumWidth() && w->height() >= w->minimumHeight(); }, kHangGuardMs);
            QApplication::processEvents();
            EXPECT_EQ(FrameOutside(area, w), QString());
            SpreadGrid* units = UnitList(w);
            const int rounds = units ? units->MaxRows() : 1;
            int filled = 0;
            for (int r = 1; r <= rounds; ++r) {
                ShowUnit(w, r);
                (void)QTest::qWaitFor([w] { return w->width() >= w->minimumWidth() && w->height() >= w->minimumHeight(); }, kHangGuardMs);
                QApplication::processEvents();
                filled = std::max(filled, FilledBoxes(w));
                for (const QString& f : CutBoxTexts(w) + GridsWithoutDataRow(w))
                    found << QStringLiteral("%1 round %2: %3").arg(name).arg(r).arg(f);
            }
            // The sample's rounds hold their dates, times and measurements.
            EXPECT_GE(filled, 5);
            CloseWalked(o);
        },
        [](const SampleProject& p) { return p.group == 2; });
    const std::set<QString> expected =
        dam() ? std::set<QString>{QStringLiteral("Tei_G_Kai"), QStringLiteral("Tei_G_Kai_Dam")} : std::set<QString>{QStringLiteral("Tei_G_Kai")};
    EXPECT_EQ(forms, expected);
    EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Editions, BenthicRoundLayoutTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
