#pragma once
// Measurements of the field-survey windows as a surveyor leaves them empty
// or types 0 into them, over a copy of the sample survey: for each number box
// or grid cell of a table, on a unit the sample filled in, the window opened
// from its project's field-survey menu (main window → group data menu →
// stage menu → step):
//   1. the value is deleted and 保存 pressed: no box, the column is Null and
//      the other measurements of the table keep their values;
//   2. the window opened again shows it empty; another change is saved: the
//      column is still Null;
//   3. 0 is typed and saved: the column holds 0, not Null;
//   4. the window opened again shows the 0.

#include "entry/common/StageMenu.h"
#include "foundation/FormStack.h"
#include "foundation/GroupDataMenu.h"
#include "foundation/MainWindow.h"
#include "foundation/SharedState.h"
#include "foundation/UpdateNotices.h"
#include "platform/db/Database.h"
#include "platform/text/Vb.h"
#include "platform/ui/SpreadGrid.h"
#include "support/GridTyping.h"
#include "support/MainWindowSteps.h"
#include "support/StageWindowWalk.h"
#include "support/TestEnv.h"
#include "support/ScriptedMessages.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace fendle::test {

// One measurement: where it is typed and where it is stored.
struct MeasuredEntry {
    QString label;                           // for the trace
    QString window;                          // the window's registered name
    int step;                                // the field-survey menu's step that opens it
    std::function<bool(QWidget*)> select;    // chooses the unit; false when it is not listed
    std::function<QLineEdit*(QWidget*)> box; // a number box, or …
    std::function<SpreadGrid*(QWidget*)> grid;  // … the grid of a cell
    int col = 0, row = 0;
    int tab = -1;                            // the tab page of the grid (-1: none)
    std::function<void(QWidget*)> touch;     // another change of the unit, the measurement left alone
    QString column;                          // the stored column …
    QString from;                            // … "FROM … WHERE 業務コード = ? AND …" of the unit's row
    QString zeroText;                        // what the box or cell shows for a stored 0
};

class MeasuredEntryWalk {
public:
    MeasuredEntryWalk(Database& input, int32_t project, const QString& stageMenu) : in_(input), project_(project), stageMenu_(stageMenu) {}

    // The project opened from the main window's list and its field-survey menu.
    bool openProject(bool dam)
    {
        All_Main* menu = OpenGroupDataMenu(project_, dam);
        if (!menu) return false;
        QTest::mouseClick(menu->Command1[2], Qt::LeftButton);
        QApplication::processEvents();
        genti_ = qobject_cast<StageMenu*>(FindOpenForm(stageMenu_));
        return genti_ != nullptr;
    }

    Value stored(const MeasuredEntry& e) { return in_.Scalar(QStringLiteral("SELECT ") + e.column + QStringLiteral(" ") + e.from, {Value(project_)}); }

    void check(const std::vector<MeasuredEntry>& entries)
    {
        ASSERT_NE(genti_, nullptr);
        for (const MeasuredEntry& e : entries) {
            SCOPED_TRACE(e.label.toStdString());
            checkOne(e, entries);
            if (testing::Test::HasFatalFailure()) return;
        }
    }

private:
    QWidget* open(const MeasuredEntry& e)
    {
        QPushButton* button = genti_->Command1(e.step);
        EXPECT_TRUE(button && button->isEnabled()) << e.window.toStdString();
        if (!button) return nullptr;
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
        QWidget* w = FindOpenForm(e.window);
        EXPECT_NE(w, nullptr) << e.window.toStdString();
        if (!w) return nullptr;
        EXPECT_TRUE(e.select(w)) << "the unit is listed";
        QApplication::processEvents();
        showTab(e, w);
        return w;
    }
    // The grid's tab page in front, as a person brings it before typing.
    static void showTab(const MeasuredEntry& e, QWidget* w) { ShowTabPage(w, e.tab); }
    static void close(QWidget* w) { CloseWalkedWindow(w); }
    static QString shown(const MeasuredEntry& e, QWidget* w)
    {
        if (e.box) return e.box(w)->text();
        return e.grid(w)->GetText(e.col, e.row);
    }
    static void clear(const MeasuredEntry& e, QWidget* w)
    {
        showTab(e, w);
        if (e.box) {
            ClearBox(e.box(w));
            return;
        }
        ClearCell(e.grid(w), e.col, e.row);
    }
    static void type(const MeasuredEntry& e, QWidget* w, const QString& text)
    {
        showTab(e, w);
        if (e.box)
            TypeBox(e.box(w), text);
        else
            TypeCell(e.grid(w), e.col, e.row, text);
    }
    static bool save(QWidget* w)
    {
        auto* button = w->findChild<QPushButton*>(QStringLiteral("Command1(0)"));
        if (!button || !button->isEnabled()) return false;
        QTest::mouseClick(button, Qt::LeftButton);
        QApplication::processEvents();
        return !button->isEnabled();
    }

    void checkOne(const MeasuredEntry& e, const std::vector<MeasuredEntry>& all)
    {
        ScriptedMessages boxes;
        std::vector<Value> before;
        for (const MeasuredEntry& o : all) before.push_back(stored(o));
        ASSERT_FALSE(stored(e).isNull()) << "the sample measured it";

        QWidget* w = open(e);
        ASSERT_NE(w, nullptr);
        ASSERT_FALSE(shown(e, w).isEmpty());
        clear(e, w);
        EXPECT_TRUE(shown(e, w).isEmpty());
        EXPECT_TRUE(save(w)) << "保存 saves the emptied value";
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
        EXPECT_TRUE(stored(e).isNull()) << "left empty: stored Null";
        for (size_t i = 0; i < all.size(); ++i)
            if (all[i].column != e.column || all[i].from != e.from) {
                EXPECT_FALSE(stored(all[i]).isNull() && !before[i].isNull()) << "kept: " << all[i].label.toStdString();
            }
        close(w);

        w = open(e);
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(shown(e, w).isEmpty()) << "reopened empty";
        e.touch(w);
        EXPECT_TRUE(save(w)) << "保存 saves the other change";
        EXPECT_TRUE(stored(e).isNull()) << "saved again: still Null";
        type(e, w, QStringLiteral("0"));
        EXPECT_TRUE(save(w)) << "保存 saves the typed 0";
        const Value zero = stored(e);
        EXPECT_FALSE(zero.isNull()) << "a typed 0 is a measurement";
        if (!zero.isNull()) {
            EXPECT_DOUBLE_EQ(vb::CDbl(zero), 0.0);
        }
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
        close(w);

        w = open(e);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(shown(e, w), e.zeroText) << "reopened with the 0";
        close(w);
    }

    Database& in_;
    int32_t project_;
    QString stageMenu_;
    StageMenu* genti_ = nullptr;
};

}  // namespace fendle::test
