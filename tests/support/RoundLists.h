#pragma once
// The round windows of every group (the windows built on the shared round
// form), the editions they open in and the width in characters their round
// list gives the round number column; making a window as small as its
// layout lets it be; and the sweep of the round lists at that size.

#include "entry/common/RoundForm.h"
#include "support/ShownWhole.h"
#include "support/StageWindowWalk.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QSize>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <set>
#include <vector>

namespace fendle::test {

struct RoundListWindow {
    const char* window;
    int editions;  // StageEditions
    double roundChars;
};

// The cross-section and composition rounds' number column is 4 characters
// wide; the bird rounds' list is their own.
inline const std::vector<RoundListWindow>& RoundListWindows()
{
    static const std::vector<RoundListWindow> windows = {
        {"Gyo_G_Kai", kBoth, 10},    {"Gyo_G_Kai_Dam", kDam, 10},  {"Tei_G_Kai", kBoth, 10},         {"Tei_G_Kai_Dam", kDam, 10},
        {"Ptn_G_Kai", kDam, 10},     {"Cho_G_Kai", kRiver, 8},     {"Cho_G_Kai_Dam", kDam, 8},       {"Ryo_Kai_T", kBoth, 10},
        {"Ryo_Kai_F", kBoth, 10},    {"Kon_G_Kai", kBoth, 10},     {"Syo_G_Kai_Sou", kBoth, 10},     {"Syo_G_Kai_Sosei", kBoth, 4},
        {"Syo_Danmen_Kai", kBoth, 4},
    };
    return windows;
}

// The least size a window lets itself be made.
inline QSize LeastSizeOf(const QWidget* w) { return w->minimumSizeHint().expandedTo(w->minimumSize()); }

// Makes the window as small as its layout lets it be and waits (bounded by
// the hang guard) until it is, its grids' least widths caught up with their
// columns and, on a display, the window manager with the resize; its size.
inline QSize ToLeastSizeOf(QWidget* w)
{
    (void)QTest::qWaitFor(
        [w] {
            if (w->size() != LeastSizeOf(w)) w->resize(LeastSizeOf(w));
            QApplication::processEvents();
            return w->size() == LeastSizeOf(w);
        },
        kHangGuardMs);
    return w->size();
}

// What the sweep of the round lists found: the windows looked at and those
// of the table in the edition, what is wrong ("window at WxH: finding": a
// column out of the list's view, a cell cut, a round column given another
// width than the table's, a window that did not settle) and the least
// sizes ("window WxH").
struct RoundListsAtLeast {
    std::set<QString> looked, expected;
    QStringList found, sizes;
};

// Every round window of the edition opened from its stage menu over the
// survey and made as small as its layout lets it be; settle, when given,
// runs after the window opened and after the resize (on a display: until
// the window manager framed it) and says whether it did.
inline RoundListsAtLeast SweepRoundListsAtLeastSize(const SampleSurvey& survey, bool dam, const std::function<bool(QWidget*)>& settle = {})
{
    RoundListsAtLeast out;
    const int edition = dam ? kDam : kRiver;
    for (const RoundListWindow& l : RoundListWindows())
        if (l.editions & edition) out.expected.insert(QString::fromUtf8(l.window));
    WalkStageWindows(survey, dam, [&](const QString& name, const std::function<WalkedWindow()>& open) {
        const auto& lists = RoundListWindows();
        const auto it = std::find_if(lists.begin(), lists.end(), [&](const RoundListWindow& l) { return name == QString::fromUtf8(l.window); });
        if (it == lists.end() || !(it->editions & edition)) return;
        WalkedWindow o = open();
        auto* f = qobject_cast<RoundForm*>(o.window.data());
        if (!f) {
            out.found << name + QStringLiteral(": not a round form");
            CloseWalked(o);
            return;
        }
        out.looked.insert(name);
        if (settle && !settle(f)) out.found << name + QStringLiteral(": did not settle when shown");
        if (f->SS_Kai->ColWidth(4) != it->roundChars)
            out.found << QStringLiteral("%1: round column %2 characters wide, not %3").arg(name).arg(f->SS_Kai->ColWidth(4)).arg(it->roundChars);
        const QSize least = ToLeastSizeOf(f);
        if (settle && !settle(f)) out.found << name + QStringLiteral(": did not settle at its least size");
        out.sizes << QStringLiteral("%1 %2x%3").arg(name).arg(least.width()).arg(least.height());
        for (const QString& cut : CutGridCells(f->SS_Kai, true))
            out.found << QStringLiteral("%1 at %2x%3: %4").arg(name).arg(least.width()).arg(least.height()).arg(cut);
        CloseWalked(o);
    });
    return out;
}

}  // namespace fendle::test
