// Stored codes a list does not offer, on the real display, over the sample
// survey of each edition, each window opened from its stage menu:
//  - the fish period list (Gyo_Tei_Ryo_JikiItiran) whose second period holds
//    nothing but a season the list does not offer: clicked, it is a stored
//    row, 行削除 on; the empty row below it has 行削除 off; the first period's
//    時期 typed over and 保存 clicked, the table holds both periods, the
//    second as stored, and its rounds stay under it;
//  - the confirmation sheet (CyosaTikugai) of the river edition's fish
//    project (the dam edition's stage menus list it only for projects that
//    hold no rows of it), whose first row is stored with
//    season 0, which its cell shows as the first season: the text the cell
//    shows pasted into it with the keyboard's Ctrl+V and 保存 clicked, the
//    row holds the season pasted.

#include "display/RealInput.h"
#include "display/StageFixture.h"
#include "platform/text/Vb.h"
#include "projects/ConfirmationSheets.h"
#include "projects/SurveyPeriods.h"
#include "support/GridTyping.h"
#include "support/KeptSeasonCases.h"
#include "support/ScriptedMessages.h"

#include <QClipboard>
#include <QComboBox>
#include <QPushButton>

#include <set>

namespace fendle::test {
namespace {

class KeptCodeStageTest : public StageTest {
protected:
    long count(const QString& sql, const SqlParams& params) { return vb::CLng(db->input().Scalar(sql, params)); }
    // Walks the window of the name in the projects of groups: store runs
    // with the project before the window opens from its stage menu (false:
    // the project holds nothing to work, the walk goes on), work on the
    // window opened, framed and active, once. False when none was worked.
    bool walkWindow(const QString& window, const std::set<int>& groups, const std::function<bool(int32_t project)>& store,
                    const std::function<void(QWidget*, int32_t project)>& work)
    {
        bool worked = false;
        int32_t project = 0;
        WalkStageWindows(
            db->survey(), dam(),
            [&](const QString& name, const std::function<WalkedWindow()>& open) {
                if (name != window || worked || !store(project)) return;
                worked = true;
                WalkedWindow o = open();
                QRect client, frame;
                if (!o.window || !WaitFramed(o.window, &client, &frame) || !RealInput::Activate(o.window)) {
                    ADD_FAILURE() << window.toStdString() << " did not open on the display";
                    return;
                }
                work(o.window, project);
                CloseWalked(o);
            },
            [&](const SampleProject& p) {
                project = p.code;
                return groups.count(p.group) > 0;
            });
        return worked;
    }
};

// The centre of a grid cell, scrolled into view.
QPoint keptCodeCellCentre(SpreadGrid* g, int col, int row)
{
    const QModelIndex i = g->model()->index(row - 1, col - 1);
    g->scrollTo(i);
    return g->visualRect(i).center();
}

TEST_P(KeptCodeStageTest, APeriodOfOnlyAKeptSeasonIsAStoredRowOfTheList)
{
    ScriptedMessages boxes;
    RealInput input;
    const QString periods = QStringLiteral("T_魚類時期設定");
    long roundsOfTwo = -1;
    const auto two = [](int32_t project) { return SqlParams{Value(project)}; };
    const auto store = [&](int32_t project) {
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類時期設定 WHERE 業務コード = ?"), two(project)), 2) << "the sample's two fish periods";
        EXPECT_EQ(db->input().Execute(QStringLiteral("UPDATE T_魚類時期設定 SET 季節コード = ?, 季節その他 = NULL, 時期 = NULL, 選定根拠 = NULL "
                                                     "WHERE 業務コード = ? AND 調査回 = 2"),
                                      {Value(kUnlistedSeason), Value(project)}),
                  1);
        roundsOfTwo = count(QStringLiteral("SELECT Count(*) FROM T_魚類調査回 WHERE 業務コード = ? AND 調査回 = 2"), two(project));
        return true;
    };
    const bool reached = walkWindow(QStringLiteral("Gyo_Tei_Ryo_JikiItiran"), {1}, store, [&](QWidget* w, int32_t project) {
        auto* f = qobject_cast<JikiItiran*>(w);
        ASSERT_NE(f, nullptr);
        SpreadGrid* list = f->SS_List;
        ASSERT_EQ(list->MaxRows(), 3);
        EXPECT_EQ(list->RowItemData(2), 2);
        ASSERT_TRUE(input.click(list->viewport(), keptCodeCellCentre(list, 1, 2)));
        ASSERT_EQ(list->ActiveRow(), 2);
        EXPECT_EQ(f->Cmb_Kisetu->currentIndex(), -1) << f->Cmb_Kisetu->currentText().toStdString();
        EXPECT_TRUE(f->Command1[2]->isEnabled()) << "行削除 on the stored period";
        ASSERT_TRUE(input.click(list->viewport(), keptCodeCellCentre(list, 1, 3)));
        ASSERT_EQ(list->ActiveRow(), 3);
        EXPECT_FALSE(f->Command1[2]->isEnabled()) << "行削除 on the empty row";
        ASSERT_TRUE(input.click(list->viewport(), keptCodeCellCentre(list, 1, 1)));
        ASSERT_EQ(list->ActiveRow(), 1);
        TypeBox(f->Txt_Jiki, QStringLiteral("2026年5月中旬"));
        ASSERT_TRUE(f->Command1[0]->isEnabled());
        ASSERT_TRUE(input.click(f->Command1[0], f->Command1[0]->rect().center()));
        EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
        EXPECT_EQ(KeptSeasonRows(db->input(), periods, QStringLiteral("時期"), project),
                  (QStringList{QStringLiteral("1|1|NULL|2026年5月中旬"), QStringLiteral("2|77|NULL|NULL")}));
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査回 WHERE 業務コード = ? AND 調査回 = 2"), two(project)), roundsOfTwo);
        EXPECT_FALSE(f->Command1[0]->isEnabled()) << "after the save";
    });
    EXPECT_TRUE(reached);
    EXPECT_GT(roundsOfTwo, 0) << "the sample stores rounds under the second period";
}

class KeptCodePasteStageTest : public KeptCodeStageTest {};

TEST_P(KeptCodePasteStageTest, APasteOfTheShownSeasonOverSeasonZeroStoresIt)
{
    ScriptedMessages boxes;
    RealInput input;
    constexpr int kSeasonCol = 7, kRoundCol = 6, kIdCol = 15;
    int32_t id = 0;
    const QString season = QStringLiteral("SELECT 季節コード FROM T_調査地区外確認状況 WHERE 入力順1 = ?");
    const auto store = [&](int32_t project) {
        const Value first = db->input().Scalar(QStringLiteral("SELECT Min(入力順1) FROM T_調査地区外確認状況 WHERE 業務コード = ?"), {Value(project)});
        if (first.isNull()) return false;
        id = static_cast<int32_t>(vb::CLng(first));
        EXPECT_EQ(db->input().Execute(QStringLiteral("UPDATE T_調査地区外確認状況 SET 季節コード = 0 WHERE 入力順1 = ?"), {Value(id)}), 1);
        return true;
    };
    const bool reached = walkWindow(QStringLiteral("CyosaTikugai"), {1}, store, [&](QWidget* w, int32_t) {
        auto* f = qobject_cast<KakuninSheet*>(w);
        ASSERT_NE(f, nullptr);
        SpreadGrid* g = f->vaSpread1;
        int row = 0;
        for (int r = 1; r <= g->MaxRows() && row == 0; ++r)
            if (g->GetText(kIdCol, r).toLongLong() == id) row = r;
        ASSERT_GT(row, 0) << "the row stored with season 0 is not listed";
        const QString shown = g->GetText(kSeasonCol, row);
        ASSERT_FALSE(shown.isEmpty()) << "season 0 shows the first season";
        const int32_t code = static_cast<int32_t>(vb::CLng(db->input().Scalar(QStringLiteral("SELECT Min(季節コード) FROM 季節マスタ WHERE 季節 = ?"), {Value(shown)})));
        ASSERT_GT(code, 0) << shown.toStdString();
        QApplication::clipboard()->setText(shown);
        // Into the season cell from the round cell beside it (a click on the
        // season cell opens its drop-down), then Ctrl+V.
        ASSERT_TRUE(input.click(g->viewport(), keptCodeCellCentre(g, kRoundCol, row)));
        ASSERT_TRUE(input.press(xstage::Key::Tab));
        ASSERT_EQ(g->ActiveCol(), kSeasonCol);
        ASSERT_EQ(g->ActiveRow(), row);
        ASSERT_TRUE(input.press(xstage::Key::LetterV, true)) << "Ctrl+V never came back";
        QApplication::clipboard()->clear();
        EXPECT_EQ(g->GetText(kSeasonCol, row), shown);
        ASSERT_TRUE(f->Command1[0]->isEnabled()) << "the paste of the shown season left 保存 greyed out";
        ASSERT_TRUE(input.click(f->Command1[0], f->Command1[0]->rect().center()));
        EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
        EXPECT_EQ(vb::CLng(db->input().Scalar(season, {Value(id)})), code) << shown.toStdString();
    });
    EXPECT_TRUE(reached);
}

INSTANTIATE_TEST_SUITE_P(Editions, KeptCodeStageTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });
INSTANTIATE_TEST_SUITE_P(River, KeptCodePasteStageTest, ::testing::Values(SampleEdition::River),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
