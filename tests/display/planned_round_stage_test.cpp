// A planned round on the real display, in the round windows of the fish
// river-type rounds (whose rounds hold nothing but their season) and of the
// benthic river-type rounds (which show their period's season and wait for
// a change), each opened from its stage menu over the sample survey: the
// round's period holds a season the window's list does not offer. Clicked
// in the round list, the round shows no choice and keeps the season; the
// fish window offers 保存 for it as shown, the benthic window leaves 保存 off.
// Clicking another round and back and closing the window ask nothing and
// store nothing; opened again, 保存 (after the benthic window's required
// date and end time) stores the round with the period's season.

#include "display/StageFixture.h"
#include "entry/common/RoundForm.h"
#include "support/GridTyping.h"
#include "support/KeptSeasonCases.h"
#include "support/PlannedRounds.h"
#include "support/ScriptedMessages.h"
#include "support/StageWindowWalk.h"

#include <QComboBox>
#include <QPushButton>

namespace fendle::test {
namespace {

struct PlannedRoundWindow {
    const char* window;
    const char* table;
    const char* periods;
    bool offersSave;                                         // 保存 on for the round as shown
    std::vector<std::pair<const char*, const char*>> boxes;  // what its save requires typed
};

const PlannedRoundWindow kWindows[] = {
    {"Gyo_G_Kai", "T_魚類調査回", "T_魚類時期設定", true, {}},
    {"Tei_G_Kai", "T_底生調査回", "T_底生時期設定", false, {{"imDate1(0)", "2026/05/10"}, {"imTime1(1)", "10:30"}}},
};

class PlannedRoundStageTest : public StageTest {
protected:
    long stored(const PlannedRoundWindow& c, int32_t project, int32_t round, int32_t season)
    {
        return vb::CLng(db->input().Scalar(QStringLiteral("SELECT Count(*) FROM ") + QString::fromUtf8(c.table) +
                                               QStringLiteral(" WHERE 業務コード = ? AND 調査回 = ? AND 季節コード = ?"),
                                           {Value(project), Value(round), Value(season)}));
    }
};

// The window opened and framed; null when it did not open.
RoundForm* openFramed(WalkedWindow& o, const std::function<WalkedWindow()>& open)
{
    o = open();
    auto* f = qobject_cast<RoundForm*>(o.window.data());
    QRect client, frame;
    if (!f || !WaitFramed(f, &client, &frame)) return nullptr;
    f->activateWindow();
    return f;
}

// Clicks the round list's row, as a person does.
void clickRound(RoundForm* f, int row)
{
    const QModelIndex cell = f->SS_Kai->model()->index(row - 1, 2);
    f->SS_Kai->scrollTo(cell);
    QTest::mouseClick(f->SS_Kai->viewport(), Qt::LeftButton, {}, f->SS_Kai->visualRect(cell).center());
    QApplication::processEvents();
}

TEST_P(PlannedRoundStageTest, AKeptPeriodSeasonIsShownAsNoChangeAndSaveStoresIt)
{
    int worked = 0;
    const SampleProject* project = nullptr;
    WalkStageWindows(
        db->survey(), dam(),
        [&](const QString& name, const std::function<WalkedWindow()>& open) {
            for (const PlannedRoundWindow& c : kWindows) {
                if (name != QString::fromUtf8(c.window)) continue;
                SCOPED_TRACE(c.window);
                const int32_t round = AddPlannedPeriod(db->input(), QString::fromUtf8(c.periods), QString::fromUtf8(c.table), project->code,
                                                       Value(kUnlistedSeason));
                if (round == 0) continue;  // another project of the group holds the periods
                ScriptedMessages boxes;
                WalkedWindow o;
                RoundForm* f = openFramed(o, open);
                ASSERT_NE(f, nullptr) << "the window did not open on the display";
                int row = 0;
                for (int r = 1; r <= f->SS_Kai->MaxRows() && row == 0; ++r)
                    if (f->SS_Kai->Number(2, r) == round) row = r;
                ASSERT_GT(row, 0) << "the planned round " << round << " is not listed";
                const int other = row == 1 ? 2 : 1;
                ASSERT_LE(other, f->SS_Kai->MaxRows());
                clickRound(f, row);
                ASSERT_EQ(f->SS_Kai->ActiveRow(), row);
                EXPECT_EQ(f->Combo3->currentIndex(), -1) << f->Combo3->currentText().toStdString();
                EXPECT_EQ(f->SeasonCode(), kUnlistedSeason);
                EXPECT_EQ(f->Command1[0]->isEnabled(), c.offersSave);
                clickRound(f, other);
                EXPECT_EQ(f->SS_Kai->ActiveRow(), other);
                clickRound(f, row);
                EXPECT_EQ(f->Command1[0]->isEnabled(), c.offersSave);
                CloseWalked(o);
                EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
                EXPECT_EQ(stored(c, project->code, round, kUnlistedSeason), 0) << "showing stored nothing";

                f = openFramed(o, open);
                ASSERT_NE(f, nullptr) << "the window did not open again";
                clickRound(f, row);
                ASSERT_EQ(f->SS_Kai->ActiveRow(), row);
                for (const auto& [box, text] : c.boxes) {
                    auto* w = f->findChild<QWidget*>(QString::fromUtf8(box));
                    ASSERT_NE(w, nullptr) << box;
                    TypeBox(w, QString::fromUtf8(text));
                }
                EXPECT_TRUE(PressSaveButton(f->Command1[0]));
                EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
                EXPECT_EQ(stored(c, project->code, round, kUnlistedSeason), 1) << "round " << round;
                CloseWalked(o);
                ++worked;
            }
        },
        [&project](const SampleProject& p) {
            project = &p;
            return true;
        });
    EXPECT_EQ(worked, static_cast<int>(std::size(kWindows)));
}

INSTANTIATE_TEST_SUITE_P(Editions, PlannedRoundStageTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
