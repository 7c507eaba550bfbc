// The season of a round on every round window with a period season, over
// the sample survey of each edition, each window opened from its stage menu,
// for a planned round (a period the list offers, no row stored) whose
// period holds a season the list offers and one it does not:
//  - what it shows is the window's own: the benthic rounds show the period's
//    season, chosen or kept; every other window shows no season for one its
//    list offers (the surveyor chooses it) and keeps one it does not offer,
//    which the surveyor could never choose;
//  - showing it is no change: leaving it for another round, 追加 and closing
//    the window ask nothing and store nothing; 保存 is on for a kept season
//    (the round can be stored as shown) and off otherwise, and an edit of it
//    is a change the window asks about on leaving;
//  - 保存 stores it with its period's season: at once where the round holds
//    nothing but its season, after the boxes a window requires elsewhere
//    (pressed before them it is refused with the window's message), after
//    the surveyor's choice where the window shows no season;
//  - the bird rounds read a season of 0 as none, in the round list's
//    loader, the required check and the keeper alike: a period of season 0
//    gives its planned round no season and a stored 0 shows none, and a save
//    of either is refused for want of a season and writes nothing.

#include "entry/birds/BirdRoundForm.h"
#include "entry/common/RoundForm.h"
#include "support/GridTyping.h"
#include "support/KeptSeasonCases.h"
#include "support/PlannedRounds.h"
#include "support/SampleWindowsFixture.h"
#include "support/ScriptedMessages.h"
#include "support/StageWindowWalk.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace fendle::test {
namespace {

const char* const kPlannedRoundDate = "2026/05/10";
const char* const kRequired = "データを入力して下さい。";

struct RoundWindow {
    const char* window;
    int editions;
    const char* table;    // the round table
    const char* periods;  // the period table
    bool preselects;      // shows a period season the list offers (the benthic rounds)
    bool seasonOnly;      // the round holds nothing but its season
    std::vector<std::pair<const char*, const char*>> boxes;  // what a new round's save requires typed
    // The environment grid of a dam bird round: the round holds nothing but
    // its season in a district of the lake, where the grid is closed.
    const char* marks = nullptr;
};

// Every round window whose rounds take a season from their periods.
const std::vector<RoundWindow>& roundWindows()
{
    static const std::vector<RoundWindow> windows = {
        {"Gyo_G_Kai", kBoth, "T_魚類調査回", "T_魚類時期設定", false, true, {}},
        {"Gyo_G_Kai_Dam", kDam, "T_魚類調査回_ダム湖", "T_魚類時期設定_ダム湖", false, false, {{"imDate1(0)", kPlannedRoundDate}}},
        // The river-type rounds need the end time.
        {"Tei_G_Kai", kBoth, "T_底生調査回", "T_底生時期設定", true, false, {{"imDate1(0)", kPlannedRoundDate}, {"imTime1(1)", "10:30"}}},
        {"Tei_G_Kai_Dam", kDam, "T_底生調査回_ダム湖", "T_底生時期設定_ダム湖", true, false, {{"imDate1(0)", kPlannedRoundDate}}},
        {"Ptn_G_Kai", kDam, "T_プランクトン調査回", "T_プランクトン時期設定", false, false, {{"imD_Tyosa_0", kPlannedRoundDate}}},
        {"Cho_G_Kai", kRiver, "T_鳥類調査回", "T_鳥類時期設定", false, false, {{"imD_Tyosa(0)", kPlannedRoundDate}}},
        {"Cho_G_Kai_Dam", kDam, "T_鳥類調査回", "T_鳥類時期設定", false, true, {}, "vaSpread3"},
        {"Ryo_Kai_T", kBoth, "T_両爬哺調査回T", "T_両爬哺時期設定", false, false, {{"imD_Tyosa(0)", kPlannedRoundDate}}},
        {"Ryo_Kai_F", kBoth, "T_両爬哺調査回F", "T_両爬哺時期設定", false, false, {{"imD_Tyosa(0)", kPlannedRoundDate}}},
        {"Kon_G_Kai", kBoth, "T_昆虫調査回", "T_昆虫時期設定", false, false, {{"imD_Tyosa(0)", kPlannedRoundDate}}},
        {"Syo_G_Kai_Sou", kBoth, "T_植物相調査回", "T_植物時期設定", false, false, {{"imD_Tyosa(0)", kPlannedRoundDate}}},
        {"Syo_G_Kai_Sosei", kBoth, "T_植物組成調査回", "T_植物時期設定", false, false, {{"imD_Tyosa(0)", kPlannedRoundDate}}},
    };
    return windows;
}

// Whether the window shows the period's season of a planned round, and
// whether 保存 is on for the round as shown (a kept season, where the
// window does not wait for a change).
bool showsSeason(const RoundWindow& c, bool listed) { return c.preselects || !listed; }
bool offersSave(const RoundWindow& c, bool listed) { return !c.preselects && !listed; }

class RoundSeasonTest : public SampleWindowsTest {
protected:
    void SetUp() override
    {
        SampleWindowsTest::SetUp();
        if (!HasFatalFailure()) LoadProgram();
    }
    void TearDown() override
    {
        RoundForm::SetAddRoundDialog({});
        SampleWindowsTest::TearDown();
    }
    long count(const QString& sql, const SqlParams& params) { return vb::CLng(db->input().Scalar(sql, params)); }
    long storedRounds(const RoundWindow& c, int32_t project, int32_t round)
    {
        return count(QStringLiteral("SELECT Count(*) FROM ") + QString::fromUtf8(c.table) + QStringLiteral(" WHERE 業務コード = ? AND 調査回 = ?"),
                     {Value(project), Value(round)});
    }
    // The season of the project's first period (one the round lists offer).
    int32_t firstPeriodSeason(const QString& periods, int32_t project)
    {
        return static_cast<int32_t>(vb::CLng(db->input().Scalar(QStringLiteral("SELECT 季節コード FROM ") + periods +
                                                                    QStringLiteral(" WHERE 業務コード = ? ORDER BY 調査回"),
                                                                {Value(project)})));
    }
    // Walks the round windows of the table in the edition, each after a
    // period was added to its project with a season the list offers
    // (listed) and again with one it does not: work runs on the window
    // opened from its stage menu, with its project, the season, the
    // period's round and the boxes answered from the opening on; the window
    // is closed after. Every one of them has to be reached in a project that
    // holds periods.
    struct PlannedRound {
        const RoundWindow& c;
        const SampleProject& project;
        bool listed;
        int32_t season;
        int32_t round;
        RoundForm* f;
        ScriptedMessages& boxes;
    };
    void walkPlannedRounds(const std::function<void(const PlannedRound&)>& work)
    {
        for (const bool listed : {true, false}) {
            SCOPED_TRACE(listed ? "a season the list offers" : "a season the list does not offer");
            const SampleProject* project = nullptr;
            std::set<const RoundWindow*> worked;
            const int edition = dam() ? kDam : kRiver;
            WalkStageWindows(
                db->survey(), dam(),
                [&](const QString& name, const std::function<WalkedWindow()>& open) {
                    for (const RoundWindow& c : roundWindows()) {
                        if (name != QString::fromUtf8(c.window) || !(c.editions & edition)) continue;
                        SCOPED_TRACE(c.window);
                        const QString periods = QString::fromUtf8(c.periods);
                        const int32_t season = listed ? firstPeriodSeason(periods, project->code) : kUnlistedSeason;
                        const int32_t round = AddPlannedPeriod(db->input(), periods, QString::fromUtf8(c.table), project->code, Value(season));
                        if (round == 0) continue;  // another project of the group holds the periods
                        worked.insert(&c);
                        ScriptedMessages boxes;
                        WalkedWindow o = open();
                        auto* f = qobject_cast<RoundForm*>(o.window.data());
                        EXPECT_NE(f, nullptr);
                        if (f) work(PlannedRound{c, *project, listed, season, round, f, boxes});
                        CloseWalked(o);
                    }
                },
                [&project](const SampleProject& p) {
                    project = &p;
                    return true;
                });
            for (const RoundWindow& c : roundWindows())
                if (c.editions & edition) EXPECT_TRUE(worked.count(&c)) << c.window << " not reached with periods";
        }
    }
    // The list row of district's round (the first district's when district is 0); 0 when not listed.
    static int rowOf(const RoundForm* f, int32_t round, int32_t district = 0)
    {
        for (int r = 1; r <= f->SS_Kai->MaxRows(); ++r)
            if (f->SS_Kai->Number(2, r) == round && (district == 0 || f->SS_Kai->Number(1, r) == district)) return r;
        return 0;
    }
    // Clicks a round in the list, as a person does.
    static void showRound(RoundForm* f, int row)
    {
        f->SS_Kai->SetActiveCell(3, row);
        QApplication::processEvents();
    }
    // Shows the planned round in the window's list: the first district's,
    // or where the window's marks are closed (a round holding nothing but
    // its season) the first such district's; its row, 0 when none is listed.
    static int showPlannedRound(const RoundWindow& c, RoundForm* f, int32_t round)
    {
        for (int r = 1; r <= f->SS_Kai->MaxRows(); ++r) {
            if (f->SS_Kai->Number(2, r) != round) continue;
            showRound(f, r);
            const auto* marks = c.marks ? f->findChild<SpreadGrid*>(QString::fromUtf8(c.marks)) : nullptr;
            if (!c.marks || (marks && !marks->isEnabled())) return r;
        }
        return 0;
    }
};

// Chooses the combo's entry at index (as a person opens the list and
// clicks it, the entry chosen already too).
void chooseEntry(QComboBox* combo, int index)
{
    ASSERT_GE(index, 0);
    ASSERT_LT(index, combo->count());
    combo->showPopup();
    QApplication::processEvents();
    QAbstractItemView* view = combo->view();
    const QRect r = view->visualRect(view->model()->index(index, combo->modelColumn()));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, r.center());
    QApplication::processEvents();
}

void typeBoxes(RoundForm* f, const RoundWindow& c)
{
    for (const auto& [name, text] : c.boxes) {
        auto* box = f->findChild<QWidget*>(QString::fromUtf8(name));
        ASSERT_NE(box, nullptr) << name;
        TypeBox(box, QString::fromUtf8(text));
    }
}

TEST_P(RoundSeasonTest, APlannedRoundShowsWhatItsWindowSaysAndShowingItIsNoChange)
{
    walkPlannedRounds([&](const PlannedRound& w) {
        const auto& [c, p, listed, season, round, f, boxes] = w;
        EXPECT_EQ(f->PreselectsPeriodSeason(), c.preselects);
        const int row = rowOf(f, round);
        ASSERT_GT(row, 0) << "the new period's round " << round << " is not listed";
        const int other = row == 1 ? 2 : 1;
        QPushButton* save = SaveButton(f);
        ASSERT_NE(save, nullptr);
        const auto expectShown = [&](const char* when) {
            SCOPED_TRACE(when);
            if (showsSeason(c, listed)) {
                EXPECT_EQ(f->SeasonCode(), season);
                // A season the list offers is shown chosen, one it does not offer kept with no choice shown.
                if (listed) EXPECT_EQ(f->Combo3->currentData().toInt(), season) << f->Combo3->currentText().toStdString();
                else EXPECT_EQ(f->Combo3->currentIndex(), -1) << f->Combo3->currentText().toStdString();
            } else {
                EXPECT_EQ(f->Combo3->currentIndex(), -1) << f->Combo3->currentText().toStdString();
                EXPECT_EQ(f->SeasonCode(), -1);
            }
            EXPECT_EQ(save->isEnabled(), offersSave(c, listed));
            EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
        };
        showRound(f, row);
        expectShown("shown");
        // Leaving it asks nothing, and coming back shows it as before.
        showRound(f, other);
        EXPECT_EQ(f->SS_Kai->ActiveRow(), other);
        showRound(f, row);
        EXPECT_EQ(f->SS_Kai->ActiveRow(), row);
        expectShown("shown again");
        // 追加 goes straight to the number dialog (declined here).
        int dialogs = 0;
        RoundForm::SetAddRoundDialog([&dialogs](QWidget*, const std::vector<AddDataDistrict>&, int32_t&, int32_t&) {
            ++dialogs;
            return false;
        });
        QTest::mouseClick(f->Command2, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(dialogs, 1);
        expectShown("after 追加");
        RoundForm::SetAddRoundDialog({});
        // Closing asks nothing either.
        const QPointer<RoundForm> window(f);
        f->close();
        QApplication::processEvents();
        EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
        EXPECT_TRUE(!window || !window->isVisible()) << "the window stayed open";
        EXPECT_EQ(storedRounds(c, p.code, round), 0) << "showing stored nothing";
    });
}

// Where 保存 is on for the round as shown, an edit of it still counts:
// leaving asks, and No stores nothing.
TEST_P(RoundSeasonTest, AnEditOfAPlannedRoundIsAChangeLeavingAsksAbout)
{
    walkPlannedRounds([&](const PlannedRound& w) {
        const auto& [c, p, listed, season, round, f, boxes] = w;
        const int row = rowOf(f, round);
        ASSERT_GT(row, 0);
        showRound(f, row);
        QPushButton* save = SaveButton(f);
        ASSERT_NE(save, nullptr);
        EXPECT_EQ(save->isEnabled(), offersSave(c, listed));
        if (c.boxes.empty()) chooseEntry(f->Combo3, 0);
        else typeBoxes(f, c);
        EXPECT_TRUE(save->isEnabled());
        boxes.answer(vbNo);
        showRound(f, row == 1 ? 2 : 1);
        ASSERT_EQ(boxes.count(), 1) << boxes.texts().join(u'|').toStdString();
        EXPECT_TRUE(boxes.texts().at(0).startsWith(QStringLiteral("データが変更されています。"))) << boxes.texts().at(0).toStdString();
        EXPECT_EQ(storedRounds(c, p.code, round), 0) << "No stored the round";
        // Back on it, it is shown as planned again.
        showRound(f, row);
        EXPECT_EQ(save->isEnabled(), offersSave(c, listed));
        // Closing asks nothing.
        f->close();
        QApplication::processEvents();
        EXPECT_EQ(boxes.count(), 1) << boxes.texts().join(u'|').toStdString();
    });
}

TEST_P(RoundSeasonTest, SaveStoresAPlannedRoundWithItsPeriodsSeason)
{
    walkPlannedRounds([&](const PlannedRound& w) {
        const auto& [c, p, listed, season, round, f, boxes] = w;
        QPushButton* save = SaveButton(f);
        ASSERT_NE(save, nullptr);
        const int row = showPlannedRound(c, f, round);
        ASSERT_GT(row, 0) << "no listed round " << round << (c.marks ? " with its marks closed" : "");
        const int32_t district = f->SS_Kai->Number(1, row);
        const auto stored = [&] {
            return count(QStringLiteral("SELECT Count(*) FROM ") + QString::fromUtf8(c.table) +
                             QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ? AND 季節コード = ?"),
                         {Value(p.code), Value(district), Value(round), Value(season)});
        };
        const auto press = [&] {
            QTest::mouseClick(save, Qt::LeftButton);
            QApplication::processEvents();
        };
        QStringList expected;  // the boxes the saves show
        EXPECT_EQ(save->isEnabled(), offersSave(c, listed));
        if (offersSave(c, listed)) {
            // Pressed for the round as shown: stored where it holds
            // nothing but its season, else refused for the boxes it needs.
            press();
            if (!c.seasonOnly) {
                expected << QString::fromUtf8(kRequired);
                EXPECT_EQ(boxes.texts(), expected);
                EXPECT_EQ(stored(), 0) << "the refused save stored the round";
            }
        }
        if (stored() == 0) {
            typeBoxes(f, c);
            if (!showsSeason(c, listed)) {
                if (!c.seasonOnly) {
                    // Refused for want of the season the window leaves to the surveyor.
                    press();
                    expected << QString::fromUtf8(kRequired);
                    EXPECT_EQ(boxes.texts(), expected);
                    EXPECT_EQ(stored(), 0) << "the refused save stored the round";
                }
                chooseEntry(f->Combo3, f->Combo3->findData(season));
            }
            EXPECT_TRUE(PressSaveButton(save));
        }
        EXPECT_EQ(boxes.texts(), expected);
        EXPECT_EQ(stored(), 1) << "district " << district << " round " << round << " with season " << season;
        EXPECT_FALSE(save->isEnabled()) << "after the save";
        f->close();
        QApplication::processEvents();
        EXPECT_EQ(boxes.texts(), expected);
    });
}

// The bird periods and rounds of the project: a period of season 0 and a
// stored round of 0, in a district whose environment marks are open (dam).
TEST_P(RoundSeasonTest, ABirdSeasonOfZeroIsNoSeasonToTheListTheCheckAndTheSave)
{
    const QString window = dam() ? QStringLiteral("Cho_G_Kai_Dam") : QStringLiteral("Cho_G_Kai");
    const QString required = QStringLiteral("データを入力して下さい。");
    int looked = 0;
    int32_t project = 0;
    WalkStageWindows(
        db->survey(), dam(),
        [&](const QString& name, const std::function<WalkedWindow()>& open) {
            if (name != window) return;
            const int32_t round = AddPlannedPeriod(db->input(), QStringLiteral("T_鳥類時期設定"), QStringLiteral("T_鳥類調査回"), project, Value(0));
            ASSERT_GT(round, 0);
            // A stored round (of a district outside the lake in the dam edition) stored with 0.
            const auto rs = db->input().OpenRecordset(
                QStringLiteral("SELECT r.調査地区, r.調査回 FROM T_鳥類調査回 AS r INNER JOIN T_鳥類調査地区 AS d ON d.業務コード = r.業務コード AND "
                               "d.調査地区 = r.調査地区 WHERE r.業務コード = ?") +
                    (dam() ? QStringLiteral(" AND d.区分 IN (2, 3)") : QString()) + QStringLiteral(" ORDER BY r.調査地区, r.調査回"),
                kRsReadOnly, {Value(project)});
            ASSERT_TRUE(rs && !rs->Eof());
            const int32_t storedDistrict = static_cast<int32_t>(rs->Fields(0).Lng());
            const int32_t storedRound = static_cast<int32_t>(rs->Fields(1).Lng());
            const SqlParams stored = {Value(project), Value(storedDistrict), Value(storedRound)};
            ASSERT_EQ(db->input().Execute(QStringLiteral("UPDATE T_鳥類調査回 SET 季節コード = 0 WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?"), stored), 1);
            ++looked;
            ScriptedMessages boxes;
            WalkedWindow o = open();
            auto* f = qobject_cast<Cho_G_Kai*>(o.window.data());
            ASSERT_NE(f, nullptr);
            QPushButton* save = SaveButton(f);
            ASSERT_NE(save, nullptr);
            // An edit that lets a save pass the checks but the season's.
            const auto edit = [&] {
                if (dam()) TypeCell(f->Marks, 1, 1, QStringLiteral("+"));
                else TypeBox(f->imD_Tyosa[0], QString::fromUtf8(kPlannedRoundDate));
            };

            // The planned round of the period of 0 has no season: showing it
            // changes nothing, and a save is refused.
            const int planned = rowOf(f, round, storedDistrict);
            ASSERT_GT(planned, 0);
            showRound(f, planned);
            EXPECT_EQ(f->Combo3->currentIndex(), -1) << f->Combo3->currentText().toStdString();
            EXPECT_EQ(f->SeasonCode(), -1);
            EXPECT_FALSE(save->isEnabled()) << "showing the planned round is no change";
            EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
            edit();
            ASSERT_TRUE(save->isEnabled());
            EXPECT_FALSE(PressSaveButton(save));
            EXPECT_EQ(boxes.texts(), QStringList{required});
            EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類調査回 WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?"),
                            {Value(project), Value(storedDistrict), Value(round)}),
                      0)
                << "the refused save stored the round";

            // The stored round of 0 reads the same: no season, and its save is refused.
            boxes.answer(vbNo);
            showRound(f, rowOf(f, storedRound, storedDistrict));
            ASSERT_EQ(f->SS_Kai->Number(2, f->SS_Kai->ActiveRow()), storedRound);
            EXPECT_EQ(f->Combo3->currentIndex(), -1) << f->Combo3->currentText().toStdString();
            EXPECT_FALSE(save->isEnabled());
            edit();
            EXPECT_FALSE(PressSaveButton(save));
            // The refusal, the question on leaving the edited planned round, the refusal.
            ASSERT_EQ(boxes.count(), 3) << boxes.texts().join(u'|').toStdString();
            EXPECT_TRUE(boxes.texts().at(1).startsWith(QStringLiteral("データが変更されています。"))) << boxes.texts().at(1).toStdString();
            EXPECT_EQ(boxes.texts().at(2), required);
            EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類調査回 WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ? AND 季節コード = 0"), stored), 1)
                << "the refused save changed the stored round";
            f->Command1[0]->setEnabled(false);
            CloseWalked(o);
        },
        [&project](const SampleProject& p) {
            project = p.code;
            return p.group == 4;
        });
    EXPECT_EQ(looked, 1);
}

INSTANTIATE_TEST_SUITE_P(Editions, RoundSeasonTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
