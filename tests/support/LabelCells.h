#pragma once
// The label cells of the entry grids: cells that show a name the form puts
// there (the method's specification and effort names, the district's river,
// the chosen staff member's affiliation, the composition quadrat's layer
// names and the "－" of the layers that have no trunk diameter, the numbers
// a list gives its rows, keys the program gives), never typed into. The
// table names every grid whose window shows such cells, by the window, the
// grid and the headings of those columns (and the rows, where only some
// rows' cells are labels); a window's label cells (every locked or static
// cell with a text of a grid a person types into) the table does not name
// are a finding, in the windows of the table and, when the sweep is asked
// to (everyWindow), in every window the walk reaches. SweepLabelCells works
// each named one over
// the sample survey: the cell clicked into and keys typed, then Delete, must
// leave its text as it was and count as no change (保存 stays as it was); a
// window the typing changed is saved, as a person would, and the window
// opened afresh must show the same text (nothing of the typing was stored).
// How a cell is clicked and typed into is the caller's: QTest offscreen, the
// X server's own mouse and keys on the window stage.

#include "support/ScriptedMessages.h"
#include "support/StageWindowWalk.h"

#include <QApplication>
#include <QPushButton>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <set>
#include <tuple>
#include <vector>

namespace fendle::test {

struct LabelCellGrid {
    int editions;
    const char16_t* window;
    const char16_t* grid;
    std::vector<const char16_t*> headings;  // the label columns, by heading
    // The rows whose cells of those columns are labels; none: every row's,
    // tried in the first row where one of them shows a text.
    std::vector<int> rows = {};
};

inline const std::vector<LabelCellGrid>& LabelCellGrids()
{
    static const std::vector<LabelCellGrid> grids = {
        // The gear's specification and effort names of the chosen method.
        {kBoth, u"Gyo_G_Hohou", u"vaSpread1", {u"規格1", u"規格2", u"規格3", u"規格4", u"規格5", u"規格6", u"努力量1", u"努力量2"}},
        {kDam, u"Gyo_G_Hohou_Dam", u"vaSpread1", {u"規格1", u"規格2", u"規格3", u"規格4", u"規格5", u"規格6", u"努力量1", u"努力量2"}},
        // The specimen registers: the chosen district's river (a river
        // edition column) and the chosen staff members' affiliations.
        {kRiver, u"Gyo_Hyo_Kanri", u"SS1", {u"河川名"}},
        {kBoth, u"Gyo_Hyo_Kanri", u"SS1", {u"捕獲者所属", u"同定者所属"}},
        {kRiver, u"Tei_Hyo_Kanri", u"SS1", {u"河川名"}},
        {kBoth, u"Tei_Hyo_Kanri", u"SS1", {u"採集者所属", u"同定者所属"}},
        {kRiver, u"Tei_Hyo_Kanri2", u"SS1", {u"河川名"}},
        {kBoth, u"Tei_Hyo_Kanri2", u"SS1", {u"採集者所属", u"同定者所属"}},
        {kDam, u"Ptn_Hyo_Kanri", u"SS1", {u"採集者所属", u"同定者所属"}},
        {kBoth, u"Syo_Hyo_Kanri", u"SS1", {u"採集者所属", u"同定者所属"}},
        {kRiver, u"Ryo_Hyo_Kanri", u"SS1", {u"河川名"}},
        {kBoth, u"Ryo_Hyo_Kanri", u"SS1", {u"捕獲者所属", u"同定者所属"}},
        {kRiver, u"Kon_Hyo_Kanri", u"SS1", {u"河川名"}},
        {kBoth, u"Kon_Hyo_Kanri", u"SS1", {u"採集者所属", u"同定者所属"}},
        // The composition quadrat's layers: their names (the column without
        // a heading), and the "－" the layers below the tree layer show for
        // the trunk diameters.
        {kBoth, u"Syo_G_Tiku_Sosei", u"vaSpread1", {u""}, {1, 2, 3, 4}},
        {kBoth, u"Syo_G_Tiku_Sosei", u"vaSpread1", {u"胸高直径１（ｃｍ）", u"胸高直径２（ｃｍ）"}, {2, 3, 4}},
        // The numbers the lists give their rows (their place, stored as the row's key).
        {kBoth, u"Gyo_Sojyo", u"SS1", {u"整列番号"}},
        {kBoth, u"Gyo_JituSeiri", u"SS1", {u"整列番号/"}},
        {kDam, u"All_JyuyoIti", u"", {u"整列番号"}},
        // The identification literature's catalogue columns of the chosen document.
        {kRiver, u"Dou_Bunken", u"SS1", {u"分類群等", u"発行元", u"発行年"}},
        {kDam, u"Dou_Bunken", u"SS1", {u"分類群・種名", u"発行元", u"発行年"}},
        // Keys the program gives: the flora results' map link key, the communities' codes.
        {kBoth, u"Syo_G_Kekka_Sou", u"vaSpread1", {u"結果用GISリンクキー"}},
        {kBoth, u"Syok_Gunraku", u"vaSpread1", {u"群落コード", u"表示コード"}},
        // The qualitative collections' 採集の実施 of the rows their kind closes.
        {kRiver, u"Tei_G_Kasyo", u"SS_Teisei", {u"採集の実施"}, {3}},
        {kDam, u"Tei_G_Kasyo", u"SS_Teisei", {u"採集の実施"}, {2}},
        {kDam, u"Tei_G_Kasyo_Dam", u"SS_Teisei", {u"採集の実施"}, {2}},
        // The nest counts a census method without nests shows, the birds seen while moving's seasons.
        {kBoth, u"Cho_G_Kekka", u"vaSpread1", {u"巣の数/"}},
        {kBoth, u"Cho_G_Idou", u"vaSpread1", {u"季節"}},
    };
    return grids;
}

// The label cells of a window in an edition: grid name → (heading, rows) of
// each label column (no rows: the first row where one shows a text).
using LabelColumns = std::map<QString, std::vector<std::pair<QString, std::vector<int>>>>;
inline LabelColumns LabelColumnsOf(const QString& window, bool dam)
{
    LabelColumns out;
    for (const LabelCellGrid& g : LabelCellGrids())
        if ((g.editions & (dam ? kDam : kRiver)) && window == QString::fromUtf16(g.window))
            for (const char16_t* h : g.headings) out[QString::fromUtf16(g.grid)].push_back({QString::fromUtf16(h), g.rows});
    return out;
}

inline std::set<QString> LabelCellWindows(bool dam) { return WindowsOfTable(LabelCellGrids(), dam); }

// How a person clicks into a cell and types: (grid, column, row, text); the
// text "\x7f" is the Delete key.
using CellTyping = std::function<void(SpreadGrid*, int, int, const QString&)>;

// What the sweep worked: the windows, the label cells tried and how many of
// them showed a text (a label a person would read).
struct LabelCellsSwept {
    std::set<QString> windows;
    int cells = 0, named = 0;
    QStringList empty;     // the label cells tried that showed no text
    QStringList findings;  // "window grid column heading: what went wrong"
    // Also open every other window the walk reaches and look for label
    // cells there (a window the table does not name at all).
    bool everyWindow = false;
    std::set<QString> looked;  // the windows looked through for label cells
};

// The label cells a window shows: every locked or static cell with a text of
// a visible column of a grid a person types into (any tab page), by grid,
// column heading and row.
inline std::map<QString, std::map<QString, std::set<int>>> FoundLabelCells(QWidget* w)
{
    std::map<QString, std::map<QString, std::set<int>>> out;
    for (const auto& [place, g] : EntryGrids(w)) {
        ShowTabPage(w, place.tab);
        for (int c = 1; c <= g->MaxCols(); ++c) {
            if (g->IsColHidden(c)) continue;
            for (int r = 1; r <= g->MaxRows(); ++r)
                if ((g->LockAt(c, r) || g->CellTypeAt(c, r) == CellTypeStaticText) && !g->GetText(c, r).trimmed().isEmpty())
                    out[g->objectName()][GridColumnHeading(g, c)].insert(r);
        }
    }
    return out;
}

// Each label cell the window shows that the table does not name, as a finding.
inline void TellUnnamedLabelCells(const QString& name, QWidget* w, bool dam, LabelCellsSwept& swept)
{
    swept.looked.insert(name);
    const LabelColumns named = LabelColumnsOf(name, dam);
    for (const auto& [grid, columns] : FoundLabelCells(w))
        for (const auto& [heading, rows] : columns) {
            std::set<int> left = rows;
            const auto it = named.find(grid);
            if (it != named.end())
                for (const auto& [h, listedRows] : it->second)
                    if (h == heading) {
                        if (listedRows.empty()) left.clear();
                        for (int r : listedRows) left.erase(r);
                    }
            if (left.empty()) continue;
            QStringList r;
            for (int row : left) r << QString::number(row);
            swept.findings << QStringLiteral("%1 %2 column \"%3\" rows %4: a label cell the table does not name").arg(name, grid, heading, r.join(u','));
        }
}

// The grid of the window by name, its tab page shown; null when there is none.
inline SpreadGrid* LabelGridOf(QWidget* w, const QString& name)
{
    for (SpreadGrid* g : w->findChildren<SpreadGrid*>(name)) {
        ShowTabPage(w, TabPageOf(w, g));
        return g;
    }
    return nullptr;
}

// The first row of the grid whose label cells show a text, else row 1.
inline int LabelRowOf(SpreadGrid* g, const std::vector<int>& cols)
{
    for (int r = 1; r <= g->MaxRows(); ++r)
        for (int c : cols)
            if (!g->GetText(c, r).isEmpty()) return r;
    return 1;
}

inline void SweepLabelCells(const QString& name, const std::function<WalkedWindow()>& open, bool dam, const CellTyping& type,
                            LabelCellsSwept& swept)
{
    const LabelColumns wanted = LabelColumnsOf(name, dam);
    if (wanted.empty()) {
        // A window the table does not name is looked through only when the
        // sweep is asked to (the offscreen walk); the stage works the
        // table's windows alone.
        if (!swept.everyWindow) return;
        WalkedWindow o = open();
        if (!WalkedWindowOpened(name, o)) return;
        TellUnnamedLabelCells(name, o.window, dam, swept);
        CloseWalked(o);
        return;
    }
    swept.windows.insert(name);
    ScriptedMessages boxes;
    // What each label cell shows when the window opens: (grid, column, row) → text.
    std::map<std::tuple<QString, int, int>, QString> shown;
    {
        WalkedWindow o = open();
        if (!o.window) {
            swept.findings << name + QStringLiteral(": did not open");
            return;
        }
        TellUnnamedLabelCells(name, o.window, dam, swept);
        QPushButton* save = SaveButton(o.window);
        const bool saveBefore = save && save->isEnabled();
        for (const auto& [gridName, columns] : wanted) {
            SpreadGrid* g = LabelGridOf(o.window, gridName);
            if (!g) {
                swept.findings << QStringLiteral("%1 %2: no such grid").arg(name, gridName);
                continue;
            }
            // The columns by heading, with the rows given for them.
            std::vector<std::pair<int, std::vector<int>>> cols;
            std::vector<int> anyRowCols;
            for (const auto& [h, rows] : columns) {
                int col = 0;
                for (int c = 1; c <= g->MaxCols() && !col; ++c)
                    if (!g->IsColHidden(c) && GridColumnHeading(g, c) == h) col = c;
                if (!col) {
                    swept.findings << QStringLiteral("%1 %2: no column headed \"%3\" in view").arg(name, gridName, h);
                    continue;
                }
                cols.push_back({col, rows});
                if (rows.empty()) anyRowCols.push_back(col);
            }
            const int firstNamed = LabelRowOf(g, anyRowCols);
            for (const auto& [col, rows] : cols)
                for (int row : rows.empty() ? std::vector<int>{firstNamed} : rows) {
                    const QString where =
                        QStringLiteral("%1 %2 column %3 (%4) row %5").arg(name, gridName).arg(col).arg(GridColumnHeading(g, col)).arg(row);
                    if (row > g->MaxRows()) {
                        swept.findings << where + QStringLiteral(": no such row");
                        continue;
                    }
                    const QString before = g->GetText(col, row);
                    ++swept.cells;
                    if (!before.isEmpty()) ++swept.named;
                    else swept.empty << where;
                    shown[{gridName, col, row}] = before;
                    type(g, col, row, QStringLiteral("12x"));
                    if (g->GetText(col, row) != before)
                        swept.findings << QStringLiteral("%1: typing made \"%2\" of \"%3\"").arg(where, g->GetText(col, row), before);
                    type(g, col, row, QStringLiteral("\x7f"));
                    if (g->GetText(col, row) != before)
                        swept.findings << QStringLiteral("%1: Delete made \"%2\" of \"%3\"").arg(where, g->GetText(col, row), before);
                    if (save && save->isEnabled() != saveBefore)
                        swept.findings << where + QStringLiteral(": typing counted as a change (保存 enabled)");
                }
        }
        // What a person does with a window the typing changed: saves it.
        if (save && save->isEnabled() && !saveBefore) save->click();
        CloseWalked(o);
    }
    if (boxes.count() > 0) swept.findings << QStringLiteral("%1: closing asked \"%2\"").arg(name, boxes.last().text);
    // Opened afresh: what is stored shows as it was.
    WalkedWindow again = open();
    if (!again.window) return;
    for (const auto& [key, value] : shown) {
        const auto& [gridName, col, row] = key;
        SpreadGrid* g = LabelGridOf(again.window, gridName);
        if (!g) {
            swept.findings << QStringLiteral("%1 %2: no such grid when opened again").arg(name, gridName);
            continue;
        }
        if (g->GetText(col, row) != value)
            swept.findings << QStringLiteral("%1 %2 column %3 row %4: stored as \"%5\", was \"%6\"")
                                  .arg(name, gridName)
                                  .arg(col)
                                  .arg(row)
                                  .arg(g->GetText(col, row), value);
    }
    CloseWalked(again);
}

}  // namespace fendle::test
