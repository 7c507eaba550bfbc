#include "platform/ui/UnlistedCells.h"

#include "platform/ui/SpreadGrid.h"

#include <QComboBox>
#include <QPointer>
#include <algorithm>
#include <limits>

namespace fendle {

UnlistedCells::UnlistedCells(SpreadGrid* grid, std::vector<int> cols, std::function<int64_t(int row)> rowKey, std::function<bool()> loading)
    : QObject(grid), grid_(grid), cols_(std::move(cols)), rowKey_(std::move(rowKey)), loading_(std::move(loading))
{
    grid_->AddKeeper(this);
    // What drops a kept code is the keeper's own, whatever its form does:
    // a change of the cell (a choice, typing, a paste of another text) ...
    connect(grid_, &SpreadGrid::Change, this, [this](int col, int row) {
        if (!loading_() && watched(col)) Drop(row, col);
    });
    // ... a paste of the text a cell shows, which changes nothing in the
    // grid (no Change follows) and is the user's entry all the same ...
    connect(grid_, &SpreadGrid::Pasted, this, [this](int col, int row) {
        if (loading_() || !watched(col) || !Holds(row, col)) return;
        Drop(row, col);
        Q_EMIT grid_->Change(col, row);
    });
    // ... and a choice in its drop-down of the entry it shows.
    connect(grid_, &SpreadGrid::EditModeChanged, this, [this](int col, int row, int mode, bool) {
        if (mode == 1 && watched(col) && Holds(row, col)) watchDropDown(col, row);
    });
}

bool UnlistedCells::watched(int col) const { return cols_.empty() || std::find(cols_.begin(), cols_.end(), col) != cols_.end(); }

bool UnlistedCells::KeepsCodesOf(int col) const { return watched(col); }

void UnlistedCells::Watch(std::function<bool(int col, int row)> deletes)
{
    connect(grid_, &SpreadGrid::KeyDown, this, [this, deletes = std::move(deletes)](int& keyCode, int shift) {
        const int col = grid_->ActiveCol(), row = grid_->ActiveRow();
        if (keyCode != 46 || shift != 0 || !watched(col) || (deletes && !deletes(col, row)) || !Keeps(row, col)) return;
        keyCode = 0;
        Drop(row, col);
        Q_EMIT grid_->Change(col, row);
    });
}

// The drop-down of a cell that keeps a code: a choice there is the user's
// even when it is the entry the cell shows, which changes nothing in the
// grid (no Change follows).
void UnlistedCells::watchDropDown(int col, int row)
{
    QComboBox* editor = nullptr;
    for (QComboBox* c : grid_->viewport()->findChildren<QComboBox*>(Qt::FindDirectChildrenOnly))
        if (c->isVisible() && !c->isEditable()) editor = c;
    if (!editor) return;
    connect(editor, &QComboBox::activated, this, [this, col, row] {
        if (loading_() || !Holds(row, col)) return;  // a choice of another entry: its Change dropped the code
        Drop(row, col);
        Q_EMIT grid_->Change(col, row);
    });
}

void UnlistedCells::keep(int row, int col, int32_t code, bool data)
{
    kept_[{rowKey_(row), col}] = Kept{code, grid_->ComboCurSelAt(col, row), grid_->GetText(col, row), data};
}

void UnlistedCells::Keep(int row, int col, int32_t code, int32_t none)
{
    if (code != none && rowKey_(row) != 0 && grid_->ComboCurSelAt(col, row) < 0) keep(row, col, code);
    else Drop(row, col);
}

void UnlistedCells::KeepShown(int row, int col, int32_t code)
{
    if (rowKey_(row) != 0) keep(row, col, code);
    else Drop(row, col);
}

void UnlistedCells::KeepNull(int row, int col, int32_t code)
{
    if (rowKey_(row) != 0) keep(row, col, code, false);
    else Drop(row, col);
}

void UnlistedCells::Drop(int row, int col) { kept_.erase({rowKey_(row), col}); }

bool UnlistedCells::Holds(int row, int col) const
{
    const int64_t key = rowKey_(row);
    return key != 0 && kept_.count({key, col}) > 0;
}

const UnlistedCells::Kept* UnlistedCells::kept(int row, int col) const
{
    const int64_t key = rowKey_(row);
    if (key == 0) return nullptr;
    const auto it = kept_.find({key, col});
    if (it == kept_.end() || grid_->ComboCurSelAt(col, row) != it->second.sel || grid_->GetText(col, row) != it->second.text) return nullptr;
    return &it->second;
}

bool UnlistedCells::Keeps(int row, int col) const { return kept(row, col) != nullptr; }

bool UnlistedCells::KeepsData(int row, int col) const
{
    const Kept* k = kept(row, col);
    return k && k->data;
}

bool UnlistedCells::KeepsInRow(int row) const
{
    const int64_t key = rowKey_(row);
    if (key == 0) return false;
    for (auto it = kept_.lower_bound({key, std::numeric_limits<int>::min()}); it != kept_.end() && it->first.first == key; ++it)
        if (KeepsData(row, it->first.second)) return true;
    return false;
}

int32_t UnlistedCells::Code(int row, int col, int32_t shown) const
{
    const Kept* k = kept(row, col);
    return k ? k->code : shown;
}

void UnlistedCells::Rekey(const std::vector<std::pair<int64_t, int64_t>>& oldToNew)
{
    std::map<std::pair<int64_t, int>, Kept> moved;
    for (const auto& [from, to] : oldToNew)
        for (auto it = kept_.lower_bound({from, std::numeric_limits<int>::min()}); it != kept_.end() && it->first.first == from; ++it)
            if (to != 0) moved[{to, it->first.second}] = it->second;
    kept_ = std::move(moved);
}

}  // namespace fendle
