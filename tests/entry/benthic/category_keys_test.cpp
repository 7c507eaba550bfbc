// The keys of the benthic category grids as a person presses them: Delete
// empties the drop-down cells the form clears (the quadrat grid's 水域,
// 調査箇所 and material and gravel lists, the qualitative grid's 水域 and
// 詳細な環境; the lists depending on it follow, the spot counts as changed),
// keeps 河床型 and the category, and leaves an empty one as it is; Ctrl+C and Ctrl+V copy a
// qualitative row and paste it whole, as the 編集 menu does.

#include "entry/benthic/CategoryForm.h"
#include "BenthicFixture.h"
#include "platform/db/Database.h"
#include "platform/ui/SpreadGrid.h"

#include <QPushButton>
#include <QTabWidget>

using namespace fendle;
using fendle::test::ScriptedMessages;

namespace {

class BenthicCategoryKeysTest : public fendle::test::BenthicFixture {
protected:
    // District 1 of the river edition, round 1, spot 1 with a quadrat (淡水域, 平瀬, 平瀬) and a qualitative 早瀬 / 平瀬 row.
    Tei_G_Kasyo* openSpot()
    {
        exec(QStringLiteral("INSERT INTO T_底生調査地区 (業務コード, 調査地区, Flag, 河川コード, 地区番号) VALUES (?, 1, 0, 100, 'St.1')"), {Value(kProject)});
        exec(QStringLiteral("INSERT INTO T_底生調査回 (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, 1, 1, 1)"), {Value(kProject)});
        exec(QStringLiteral("INSERT INTO T_底生調査箇所 (業務コード, 調査地区, 調査回, 箇所番号, 底生調査区分コード, 水域環境区分コード, 底生環境区分コード, "
                            "水域環境河床型コード, コドラート番号, 整列番号, 規格1, 規格2, 規格3) VALUES (?, 1, 1, 1, 2, 0, 102, 2, 1, 1, 25, 25, 1)"),
             {Value(kProject)});
        exec(QStringLiteral("INSERT INTO T_底生調査箇所 (業務コード, 調査地区, 調査回, 箇所番号, 底生調査区分コード, 水域環境区分コード, 底生環境区分コード, "
                            "コドラート番号, 整列番号, 環境の有無) VALUES (?, 1, 1, 1, 1, 1010, 102, 0, 2, 1)"),
             {Value(kProject)});
        open(2, false);
        auto* f = show<Tei_G_Kasyo>(kStageField);
        f->activateWindow();
        return f;
    }
    static void press(SpreadGrid* g, int col, int row, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        g->SetActiveCell(col, row);
        g->setFocus();
        QTest::keyClick(g, key, mods);
        QApplication::processEvents();
    }
};

TEST_F(BenthicCategoryKeysTest, DeleteEmptiesADropDownCellAndItsDependentChoices)
{
    Tei_G_Kasyo* f = openSpot();
    ScriptedMessages boxes;
    SpreadGrid* g = f->vaSpread1;
    const auto& c = f->CC();
    ASSERT_EQ(g->GetText(c.bed, 1), QStringLiteral("平瀬"));
    ASSERT_EQ(g->GetText(c.place, 1), QStringLiteral("平瀬"));
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    // 河床型 keeps its choice.
    press(g, c.bed, 1, Qt::Key_Delete);
    EXPECT_EQ(g->GetText(c.bed, 1), QStringLiteral("平瀬"));
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    // 調査箇所 alone.
    press(g, c.place, 1, Qt::Key_Delete);
    EXPECT_EQ(g->ComboCurSelAt(c.place, 1), -1);
    EXPECT_EQ(g->GetText(c.place, 1), QString());
    EXPECT_EQ(g->GetText(c.bed, 1), QStringLiteral("平瀬"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    // 水域: a 調査箇所 chosen again under it goes too.
    g->SetActiveCell(c.place, 1);
    g->SetCol(c.place);
    g->SetRow(1);
    g->SetTypeComboBoxCurSel(0);
    Q_EMIT g->ComboSelChange(c.place, 1);
    Q_EMIT g->Change(c.place, 1);
    ASSERT_GE(g->ComboCurSelAt(c.place, 1), 0);
    press(g, c.water, 1, Qt::Key_Delete);
    EXPECT_EQ(g->ComboCurSelAt(c.water, 1), -1);
    EXPECT_EQ(g->ComboCurSelAt(c.place, 1), -1);
    // Delete on an empty drop-down changes nothing; a text cell is emptied as before.
    press(g, c.water, 1, Qt::Key_Delete);
    EXPECT_EQ(g->ComboCurSelAt(c.water, 1), -1);
    press(g, c.size, 1, Qt::Key_Delete);
    EXPECT_EQ(g->GetText(c.size, 1), QString());
    // The save refuses the emptied 水域 and nothing is written.
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_GE(boxes.count(), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生調査箇所 WHERE 業務コード = ? AND 底生調査区分コード = 2 AND 水域環境河床型コード = 2"), {Value(kProject)}),
              1);

    // On the qualitative tab: the detail empties, the category keeps its choice.
    SpreadGrid* q = f->SS_Teisei;
    const auto& k = f->QC();
    f->SSTab1->setCurrentIndex(1);
    ASSERT_EQ(q->GetText(k.category, 1), QStringLiteral("早瀬"));
    press(q, k.detail, 1, Qt::Key_Delete);
    EXPECT_EQ(q->ComboCurSelAt(k.detail, 1), -1);
    EXPECT_EQ(q->GetText(k.category, 1), QStringLiteral("早瀬"));
    press(q, k.category, 1, Qt::Key_Delete);
    EXPECT_EQ(q->GetText(k.category, 1), QStringLiteral("早瀬"));
}

TEST_F(BenthicCategoryKeysTest, CtrlCAndCtrlVCopyAndPasteAQualitativeRowWhole)
{
    Tei_G_Kasyo* f = openSpot();
    ScriptedMessages boxes;
    f->SSTab1->setCurrentIndex(1);
    SpreadGrid* q = f->SS_Teisei;
    const auto& k = f->QC();
    q->SetRow(1);
    q->SetCol(k.water);
    q->SetRow2(1);
    q->SetCol2(k.detail);
    q->SetAction(ActionSelectBlock);
    q->setFocus();
    QTest::keyClick(q, Qt::Key_C, Qt::ControlModifier);
    press(q, k.water, 2, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(q->GetText(k.water, 2), QStringLiteral("淡水域"));
    EXPECT_EQ(q->GetText(k.category, 2), QStringLiteral("早瀬"));
    EXPECT_EQ(q->GetText(k.detail, 2), QStringLiteral("平瀬"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_EQ(boxes.count(), 0);
}

}  // namespace
