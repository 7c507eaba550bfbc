// A unit list shows the unit its window holds. Every window with a unit
// list, found from the registry of windows (an unshown copy of every
// registered window that holds a UnitGrid, but the other edition's), is
// opened from its stage menu over the sample survey of each edition: the
// list's first unit shown, 保存 on as after an edit, the second unit
// clicked in the list; the question 「データが変更されています。保存しますか？」
// answered キャンセル. The list's current row and its whole selection are the
// unit shown (the whole row, in a list of one row at a time), the window still holds that unit (SurveyContext) and 保存 is
// still on. A registered window with a unit list that the walk did not
// work, or a window worked that the registry does not name, fails.

#include "entry/common/UnitList.h"
#include "foundation/WindowRegistry.h"
#include "support/SampleWindowsFixture.h"
#include "support/ScriptedMessages.h"
#include "support/StageWindowWalk.h"
#include "support/WindowTour.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <set>
#include <tuple>

namespace fendle::test {
namespace {

class UnitListCancelTest : public SampleWindowsTest {
protected:
    void SetUp() override
    {
        SampleWindowsTest::SetUp();
        if (!HasFatalFailure()) LoadProgram();
    }

    // The registered windows of the edition whose unshown copy holds a unit list.
    std::set<QString> windowsWithAUnitList() const
    {
        const QStringList other = WindowTour::OtherEditionWindows(dam());
        std::set<QString> out;
        for (auto it = RegisteredWindows().constBegin(); it != RegisteredWindows().constEnd(); ++it) {
            if (!it->modeless || other.contains(it.key())) continue;
            QWidget* w = it->modeless();
            // A window made only for the open project's group (the period
            // lists) is made for each group in turn until one takes it.
            const int group = CurrentGyomu.分野コード;
            for (int g = 1; !w && g <= 12; ++g) {
                CurrentGyomu.分野コード = g;
                w = it->modeless();
            }
            CurrentGyomu.分野コード = group;
            if (!w) {
                ADD_FAILURE() << it.key().toStdString() << ": its window could not be made";
                continue;
            }
            if (!w->findChildren<UnitGrid*>().isEmpty()) out.insert(it.key());
            w->setAttribute(Qt::WA_DeleteOnClose, false);
            delete w;
        }
        return out;
    }

    // The unit a window holds, as the program's context names it.
    static std::tuple<int32_t, int32_t, int32_t, int32_t> unitHeld()
    {
        return {SurveyContext.調査地区, SurveyContext.調査回, SurveyContext.箇所番号, SurveyContext.調査設定ID};
    }

    static std::set<int> selectedRows(const SpreadGrid* g)
    {
        std::set<int> rows;
        for (const QModelIndex& i : g->selectionModel()->selectedIndexes()) rows.insert(i.row() + 1);
        return rows;
    }
};

TEST_P(UnitListCancelTest, CancelAtTheSaveQuestionKeepsTheListOnTheUnitShown)
{
    const std::set<QString> expected = windowsWithAUnitList();
    ASSERT_GT(expected.size(), 20u) << "the registry names too few windows with a unit list";
    // The dam sample's benthic river-type district holds one round of one
    // spot: a second period and a second spot give those lists two units.
    ASSERT_GT(db->input().Execute(QStringLiteral("INSERT INTO T_底生時期設定 (業務コード, 調査回, 季節コード) "
                                                 "SELECT 業務コード, Max(調査回) + 1, Min(季節コード) FROM T_底生時期設定 GROUP BY 業務コード")),
              0);
    ASSERT_GT(db->input().Execute(QStringLiteral("INSERT INTO T_底生調査箇所 (業務コード, 調査地区, 調査回, 箇所番号, 底生調査区分コード, 水域環境区分コード, "
                                                 "コドラート番号) SELECT 業務コード, 調査地区, 調査回, 箇所番号 + 100, 底生調査区分コード, "
                                                 "水域環境区分コード, コドラート番号 FROM T_底生調査箇所")),
              0);
    std::set<QString> worked;
    std::map<QString, QString> notWorked;  // why a window reached was not worked
    QStringList findings;
    WalkStageWindows(db->survey(), dam(), [&](const QString& name, const std::function<WalkedWindow()>& open) {
        if (worked.count(name) || !expected.count(name)) return;
        WalkedWindow o = open();
        if (!WalkedWindowOpened(name, o)) return;
        QWidget* w = o.window;
        UnitGrid* list = nullptr;
        for (UnitGrid* g : w->findChildren<UnitGrid*>())
            if (g->isVisible() && g->MaxRows() >= 2) list = g;
        QPushButton* save = SaveButton(w);
        if (!list || !save) {
            // another project's copy of the window may hold two units
            notWorked[name] = !save ? QStringLiteral("no 保存") : QStringLiteral("no unit list of two rows shown");
            CloseWalked(o);
            return;
        }
        int col = 1;
        while (col < list->MaxCols() && (list->IsColHidden(col) || list->columnWidth(col - 1) <= 0)) ++col;
        {
            ScriptedMessages quiet;
            list->SetActiveCell(col, 1);
            QApplication::processEvents();
        }
        const auto held = unitHeld();
        save->setEnabled(true);  // as after an edit of the unit shown
        ScriptedMessages boxes;
        boxes.answer(vbCancel);
        const QModelIndex second = list->model()->index(1, col - 1);
        list->scrollTo(second);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, list->visualRect(second).center());
        QApplication::processEvents();
        const bool asked = boxes.count() == 1 && boxes.last().text.startsWith(QStringLiteral("データが変更されています。"));
        if (!asked) {
            findings << name + QStringLiteral(": the click on another unit asked 「%1」").arg(boxes.texts().join(u'|'));
        } else {
            if (list->ActiveRow() != 1) findings << name + QStringLiteral(": the list's current row is %1, the unit shown is row 1").arg(list->ActiveRow());
            const std::set<int> rows = selectedRows(list);
            if (rows != std::set<int>{1}) {
                QStringList r;
                for (int x : rows) r << QString::number(x);
                findings << name + QStringLiteral(": the list highlights rows [%1], the unit shown is row 1").arg(r.join(u','));
            }
            if (list->selectionBehavior() == QAbstractItemView::SelectRows && !list->selectionModel()->isRowSelected(0, {}))
                findings << name + QStringLiteral(": the list highlights part of the row of the unit shown");
            if (unitHeld() != held) findings << name + QStringLiteral(": the window moved to another unit");
            if (!save->isEnabled()) findings << name + QStringLiteral(": 保存 was turned off");
            worked.insert(name);
        }
        save->setEnabled(false);  // closed without the question
        CloseWalked(o);
    });
    EXPECT_TRUE(findings.isEmpty()) << findings.join(u'\n').toStdString();
    for (const QString& e : expected)
        EXPECT_TRUE(worked.count(e)) << "not worked: " << e.toStdString() << " (" << (notWorked.count(e) ? notWorked[e] : QStringLiteral("not reached")).toStdString()
                                     << ")";
    QStringList names(worked.begin(), worked.end());
    std::cout << "unit lists answered キャンセル (" << (dam() ? "dam" : "river") << "): " << worked.size() << ": " << names.join(u' ').toStdString() << "\n";
}

INSTANTIATE_TEST_SUITE_P(Editions, UnitListCancelTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
