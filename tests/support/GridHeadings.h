#pragma once
// Whether each grid of a window shows the headings its form sets, as the
// grid's headers draw them: the column headings (the heading row) in view
// wherever the form set one, the row headings a form sets (SetRowHeaderText
// or SetText(0, row, …), RowHeaderText; or in the grid control's column 0
// of a header row, SetHeaderText(row, 0, …)) shown beside their rows in
// place of row numbers, and the heading row and row numbers of the grids
// whose form hides them (kHiddenGridHeadings) hidden. Used by the offscreen
// tour (tests/integration) and the window stage (tests/display).

#include "platform/ui/SpreadGrid.h"
#include "support/StageWindowWalk.h"

#include <QHeaderView>
#include <QStringList>
#include <QWidget>

#include <algorithm>
#include <map>
#include <set>

namespace fendle::test {

// A grid whose form hides its heading row (headings: its column headings,
// kept in the form for its layout) and, where rowNumbers is set, its row
// numbers too: "window grid", per edition.
struct HiddenGridHeadings {
    int editions;
    const char16_t* window;
    const char16_t* grid;
    bool rowNumbers;
};
inline constexpr HiddenGridHeadings kHiddenGridHeadings[] = {
    // The composition quadrats' district picker: a bare list of numbers.
    {kBoth, u"Syo_G_Tiku_Sosei", u"SS_Tiku", true},
};

// The grids of a window (its name as a tour gives it, up to a blank) whose
// form hides their heading row, in an edition: grid → whether the row
// numbers are hidden too.
inline std::map<QString, bool> HiddenHeadingsIn(const QString& window, bool dam)
{
    std::map<QString, bool> out;
    const QString name = window.section(u' ', 0, 0);
    for (const HiddenGridHeadings& h : kHiddenGridHeadings)
        if ((h.editions & (dam ? kDam : kRiver)) && name == QString::fromUtf16(h.window)) out[QString::fromUtf16(h.grid)] = h.rowNumbers;
    return out;
}

// The entries of kHiddenGridHeadings of an edition, "window grid", sorted.
inline std::set<QString> HiddenHeadingsListed(bool dam)
{
    std::set<QString> out;
    for (const HiddenGridHeadings& h : kHiddenGridHeadings)
        if (h.editions & (dam ? kDam : kRiver)) out.insert(QString::fromUtf16(h.window) + u' ' + QString::fromUtf16(h.grid));
    return out;
}

// What a grid shows where a row heading is drawn: the text its vertical
// header takes from the model for the row.
inline QString ShownRowHeading(const SpreadGrid* g, int row)
{
    const QHeaderView* rows = g->verticalHeader();
    return rows->model() ? rows->model()->headerData(row - 1, Qt::Vertical, Qt::DisplayRole).toString() : QString();
}

// The heading a form set for a row, either way it sets one: the row's own
// heading, else the grid control's column 0 of that header row.
inline QString RowHeadingSet(const SpreadGrid* g, int row)
{
    const QString own = g->RowHeaderText(row);
    return own.isEmpty() ? g->HeaderText(row, 0) : own;
}

// The headings of the window's grids in view that are not shown as their
// form sets them, one line each ("grid: …"). hidden: the grids of this
// window whose form hides their heading row (grid name → whether it hides
// the row numbers too); seen: the names of the grids looked at.
inline QStringList HeadingsAmiss(QWidget* window, const std::map<QString, bool>& hidden, std::set<QString>* seen = nullptr)
{
    QStringList amiss;
    for (SpreadGrid* g : window->findChildren<SpreadGrid*>()) {
        if (!g->isVisible()) continue;
        if (seen) seen->insert(g->objectName());
        const QHeaderView* columns = g->horizontalHeader();
        const QHeaderView* rows = g->verticalHeader();
        const bool columnsShown = columns->isVisibleTo(g) && columns->height() > 0;
        const bool rowsShown = rows->isVisibleTo(g) && rows->width() > 0;
        const auto listed = hidden.find(g->objectName());
        if (listed != hidden.end()) {
            if (columnsShown) amiss << QStringLiteral("%1 shows the heading row its form hides").arg(g->objectName());
            if (listed->second && rowsShown) amiss << QStringLiteral("%1 shows the row numbers its form hides").arg(g->objectName());
            if (!listed->second && !rowsShown) amiss << QStringLiteral("%1 hides its row numbers, which its form shows").arg(g->objectName());
            continue;
        }
        // Column headings: the heading row is in view when the form set one.
        const int headerRows = std::max(1, g->ColHeaderRows());
        QString firstHeading;
        for (int hr = 0; hr < headerRows && firstHeading.isEmpty(); ++hr)
            for (int c = 1; c <= g->MaxCols() && firstHeading.isEmpty(); ++c)
                if (!g->IsColHidden(c) && !g->HeaderText(hr, c).isEmpty()) firstHeading = g->HeaderText(hr, c);
        if (!firstHeading.isEmpty() && !columnsShown)
            amiss << QStringLiteral("%1 hides its heading row (\"%2\" …)").arg(g->objectName(), QString(firstHeading).replace(u'\n', u'~'));
        // Row headings: each row's heading beside it, where the form set one.
        QStringList wrongRows;
        int headed = 0;
        for (int r = 1; r <= g->MaxRows(); ++r) {
            const QString set = RowHeadingSet(g, r);
            if (set.isEmpty() || g->isRowHidden(r - 1)) continue;
            ++headed;
            if (!rowsShown) continue;
            const QString shown = ShownRowHeading(g, r);
            if (shown != set) wrongRows << QStringLiteral("row %1 \"%2\" where its form sets \"%3\"").arg(r).arg(shown, set);
        }
        if (headed > 0 && !rowsShown) amiss << QStringLiteral("%1 hides the row headings its form sets (%2 rows)").arg(g->objectName()).arg(headed);
        if (!wrongRows.isEmpty()) amiss << QStringLiteral("%1 shows %2").arg(g->objectName(), wrongRows.join(QStringLiteral(", ")));
    }
    return amiss;
}

}  // namespace fendle::test
