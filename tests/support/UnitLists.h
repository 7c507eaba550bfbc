#pragma once
// The windows with a unit list (a UnitGrid: the districts, rounds, spots,
// collections or placements a form works on, one row each), the editions
// they open in, and the width in characters the round windows' lists give
// the round number column; making a window as small as its layout lets it
// be; and the sweep of the unit lists at that size.

#include "entry/common/RoundForm.h"
#include "entry/common/UnitList.h"
#include "support/LeastSize.h"
#include "support/ShownWhole.h"
#include "support/StageWindowWalk.h"
#include "platform/db/Database.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QSize>
#include <QTabWidget>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <vector>

namespace fendle::test {

struct UnitListWindow {
    const char* window;
    int editions;  // StageEditions
    // The round windows (built on the shared round form): the width in
    // characters of the round number column; 0 for the other windows.
    double roundChars = 0;
};

// Every window of the stage menus with a unit list. The cross-section and
// composition rounds' number column is 4 characters wide; the bird rounds'
// list is their own.
inline const std::vector<UnitListWindow>& UnitListWindows()
{
    static const std::vector<UnitListWindow> windows = {
        // District windows.
        {"Gyo_G_Tiku", kBoth},
        {"Tei_G_Tiku", kBoth},
        {"Ptn_G_Tiku", kDam},
        {"Syo_G_Tiku_Sou", kBoth},
        {"Syo_G_Tiku_Sosei", kBoth},
        {"Syo_Danmen_Tiku", kBoth},
        {"Cho_G_Tiku", kBoth},
        {"Ryo_G_Tiku", kBoth},
        {"Kon_G_Tiku", kBoth},
        // Round windows.
        {"Gyo_G_Kai", kBoth, 10},
        {"Gyo_G_Kai_Dam", kDam, 10},
        {"Tei_G_Kai", kBoth, 10},
        {"Tei_G_Kai_Dam", kDam, 10},
        {"Ptn_G_Kai", kDam, 10},
        {"Cho_G_Kai", kRiver, 8},
        {"Cho_G_Kai_Dam", kDam, 8},
        {"Ryo_Kai_T", kBoth, 10},
        {"Ryo_Kai_F", kBoth, 10},
        {"Kon_G_Kai", kBoth, 10},
        {"Syo_G_Kai_Sou", kBoth, 10},
        {"Syo_G_Kai_Sosei", kBoth, 4},
        {"Syo_Danmen_Kai", kBoth, 4},
        // Spot, method, collection, placement, category and result windows.
        {"Gyo_G_Kasyo", kBoth},
        {"Gyo_G_Hohou", kBoth},
        {"Gyo_G_Hohou_Dam", kDam},
        {"Gyo_G_Kekka", kBoth},
        {"Gyo_G_Kekka_Dam", kDam},
        {"Tei_G_Kasyo", kBoth},
        {"Tei_G_Kasyo_Dam", kDam},
        {"Tei_G_Kekka", kBoth},
        {"Tei_G_Kekka_Dam", kDam},
        {"Ptn_G_Hohou", kDam},
        {"Ptn_G_Kekka", kDam},
        {"Cho_G_Kasyo", kDam},
        {"Cho_G_Kekka", kBoth},
        {"Ryo_G_Syurui", kBoth},
        {"Ryo_G_Kekka_T", kBoth},
        {"Ryo_G_Kekka_F", kBoth},
        {"Kon_G_Hohou", kBoth},
        {"Kon_G_Kekka", kBoth},
        {"Syo_G_Kekka_Sou", kBoth},
        {"Syo_G_Kekka_Sosei", kBoth},
        {"Sho_Danmen", kBoth},
    };
    return windows;
}

// Brings the tab page a widget stands on (and every page round it) to the
// front of its tab widget.
inline void ShowTabPageOf(QWidget* w, const QWidget* window)
{
    for (QWidget* p = w; p && p != window; p = p->parentWidget()) {
        QWidget* stack = p->parentWidget();
        if (auto* tabs = qobject_cast<QTabWidget*>(stack ? stack->parentWidget() : nullptr)) {
            const int page = tabs->indexOf(p);
            if (page >= 0) tabs->setCurrentIndex(page);
        }
    }
    QApplication::processEvents();
}

// The rows of a unit list that show the same in every column it shows, as
// "list: rows a and b show "…"": a surveyor cannot tell their units apart
// (two rounds of one district and season listed by the season alone).
inline QStringList RowsNotToldApart(const SpreadGrid* g)
{
    QStringList out;
    std::map<QString, int> seen;
    for (int r = 1; r <= g->MaxRows(); ++r) {
        QStringList shown;
        for (int c = 1; c <= g->MaxCols(); ++c)
            if (!g->IsColHidden(c) && g->ColWidth(c) > 0) shown << g->GetText(c, r);
        const QString key = shown.join(u'|');
        const auto [it, first] = seen.emplace(key, r);
        if (!first) out << QStringLiteral("%1: rows %2 and %3 show \"%4\"").arg(g->objectName()).arg(it->second).arg(r).arg(key);
    }
    return out;
}

// Every round of a district given the season of its first round, in every
// round table of the input database (a table with 業務コード, 調査地区, 調査回
// and 季節コード): the lists must tell the rounds apart by more than their
// season. The rounds changed.
inline long OneSeasonForTheRoundsOfADistrict(Database& input)
{
    long changed = 0;
    for (const QString& t : input.TableNames(false)) {
        const auto def = input.TableDefinition(t);
        if (!def || !def->field(QStringLiteral("業務コード")) || !def->field(QStringLiteral("調査地区")) || !def->field(QStringLiteral("調査回")) ||
            !def->field(QStringLiteral("季節コード")))
            continue;
        changed += input.Execute(QStringLiteral("UPDATE [%1] SET 季節コード = (SELECT F.季節コード FROM [%1] AS F WHERE F.業務コード = [%1].業務コード "
                                                "AND F.調査地区 = [%1].調査地区 ORDER BY F.調査回 LIMIT 1) WHERE 調査回 > (SELECT Min(F.調査回) FROM [%1] AS F "
                                                "WHERE F.業務コード = [%1].業務コード AND F.調査地区 = [%1].調査地区)")
                                     .arg(t));
    }
    return changed;
}

// What the sweep of the unit lists found: the windows looked at (those
// showing a unit list) and those of the table in the edition, what is wrong
// ("window at WxH: finding": a column out of the list's view, a cell cut, a
// round column given another width than the table's, a window that did not
// settle), the least sizes ("window WxH") and how many lists were looked at.
struct UnitListsAtLeast {
    std::set<QString> looked, expected;
    QStringList found, sizes;
    int lists = 0;
};

// Every window the stage menus of the survey open, made as small as its
// layout lets it be when it shows a unit list: every list (on whichever tab
// page) shows every column it shows at all, none scrolled out of view, and
// every cell of it whole, and no two of its rows show the same. settle, when given, runs after the window opened,
// after the resize and after a tab page came forward (on a display: until
// the window manager framed it) and says whether it did; keep, when given,
// is told each window at its least size with its lists in view.
inline UnitListsAtLeast SweepUnitListsAtLeastSize(const SampleSurvey& survey, bool dam, const std::function<bool(QWidget*)>& settle = {},
                                                  const std::function<void(const QString&, QWidget*)>& keep = {})
{
    UnitListsAtLeast out;
    const int edition = dam ? kDam : kRiver;
    const auto& table = UnitListWindows();
    for (const UnitListWindow& l : table)
        if (l.editions & edition) out.expected.insert(QString::fromUtf8(l.window));
    WalkStageWindows(survey, dam, [&](const QString& name, const std::function<WalkedWindow()>& open) {
        WalkedWindow o = open();
        if (!WalkedWindowOpened(name, o)) return;
        QWidget* w = o.window;
        std::vector<UnitGrid*> lists;
        for (UnitGrid* g : w->findChildren<UnitGrid*>()) {
            ShowTabPageOf(g, w);
            if (g->isVisibleTo(w)) lists.push_back(g);
        }
        if (lists.empty()) {
            CloseWalked(o);
            return;
        }
        out.looked.insert(name);
        if (settle && !settle(w)) out.found << name + QStringLiteral(": did not settle when shown");
        const auto row = std::find_if(table.begin(), table.end(), [&](const UnitListWindow& l) { return name == QString::fromUtf8(l.window); });
        if (row != table.end() && row->roundChars > 0) {
            auto* f = qobject_cast<RoundForm*>(w);
            if (!f) out.found << name + QStringLiteral(": not a round form");
            else if (f->SS_Kai->ColWidth(4) != row->roundChars)
                out.found << QStringLiteral("%1: round column %2 characters wide, not %3").arg(name).arg(f->SS_Kai->ColWidth(4)).arg(row->roundChars);
        }
        const QSize least = ToLeastSizeOf(w);
        if (settle && !settle(w)) out.found << name + QStringLiteral(": did not settle at its least size");
        out.sizes << QStringLiteral("%1 %2x%3").arg(name).arg(least.width()).arg(least.height());
        for (UnitGrid* g : lists) {
            ShowTabPageOf(g, w);
            if (settle && !settle(w)) out.found << name + QStringLiteral(": did not settle with %1 in view").arg(g->objectName());
            ++out.lists;
            for (const QString& cut : CutGridCells(g, true))
                out.found << QStringLiteral("%1 at %2x%3: %4").arg(name).arg(least.width()).arg(least.height()).arg(cut);
            for (const QString& same : RowsNotToldApart(g)) out.found << name + QStringLiteral(": ") + same;
            if (keep) keep(name + (lists.size() > 1 ? u'-' + g->objectName() : QString()), w);
        }
        CloseWalked(o);
    });
    return out;
}

// What a sweep must find, offscreen and on the display alike: the windows
// with a unit list those of the table, each list looked at, nothing wrong;
// the least sizes printed (with where they were measured) and recorded.
inline void ExpectEveryUnitListWhole(const UnitListsAtLeast& swept, bool dam, const char* where)
{
    EXPECT_EQ(swept.looked, swept.expected) << "windows with a unit list, against the table";
    EXPECT_GE(swept.lists, int(swept.expected.size()));
    EXPECT_TRUE(swept.found.isEmpty()) << swept.found.join(u'\n').toStdString();
    const QString sizes = swept.sizes.join(QStringLiteral("; "));
    ::testing::Test::RecordProperty("least_sizes", sizes.toStdString());
    std::cout << "unit-list windows' least sizes" << where << " (" << (dam ? "dam" : "river") << "): " << sizes.toStdString() << '\n';
}

}  // namespace fendle::test
