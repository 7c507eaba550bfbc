/*
 * Remembers codes that a combo cell cannot show because its list has no matching entry, so that
 * they are not lost when the row is read back. Keep records such a code under the row's key and
 * column, Code returns it while the cell has no selection, and an edit seen by Watch drops it.
 * Since entries hang on row keys, Rekey must follow when those keys change.
 */
#include "entry/common/UnlistedCells.h"

#include "platform/ui/SpreadGrid.h"

#include <algorithm>
#include <limits>

namespace fendle {

UnlistedCells::UnlistedCells(SpreadGrid* grid, std::vector<int> cols, std::function<int64_t(int row)> rowKey, std::function<bool()> loading)
    : QObject(grid), grid_(grid), cols_(std::move(cols)), rowKey_(std::move(rowKey)), loading_(std::move(loading))
{
}

bool UnlistedCells::watched(int col) const { return std::find(cols_.begin(), cols_.end(), col) != cols_.end(); }

void UnlistedCells::Watch(std::function<bool(int col)> deletes)
{
    connect(grid_, &SpreadGrid::Change, this, [this](int col, int row) {
        if (!loading_() && watched(col)) Drop(row, col);
    });
    connect(grid_, &SpreadGrid::KeyDown, this, [this, deletes = std::move(deletes)](int& keyCode, int shift) {
        const int col = grid_->ActiveCol(), row = grid_->ActiveRow();
        // An empty deletes function allows every watched column. The key is taken over only where
        // a kept code lies behind a cell without selection.
        if (keyCode != 46 || shift != 0 || !watched(col) || (deletes && !deletes(col)) || !Keeps(row, col))
            return;
        // Clearing the key code marks the key as handled; the emitted Change then runs the handler
        // above, which drops the code, and tells other listeners of the edit.
        keyCode = 0;
        Q_EMIT grid_->Change(col, row);
    });
}

// Call this after the cell's combo has been set, because a selection there means the code is
// listed. Key 0 stands for a row without identity and is never recorded.
void UnlistedCells::Keep(int row, int col, int32_t code, int32_t none)
{
    const int64_t key = rowKey_(row);
    if (code != none && key != 0 && grid_->ComboCurSelAt(col, row) < 0) kept_[{key, col}] = code;
    else Drop(row, col);
}

void UnlistedCells::Drop(int row, int col) { kept_.erase({rowKey_(row), col}); }

bool UnlistedCells::Holds(int row, int col) const
{
    const int64_t key = rowKey_(row);
    return key != 0 && kept_.count({key, col}) > 0;
}

bool UnlistedCells::Keeps(int row, int col) const { return grid_->ComboCurSelAt(col, row) < 0 && Holds(row, col); }

int32_t UnlistedCells::Code(int row, int col, int32_t shown, int32_t none) const
{
    if (shown != none || grid_->ComboCurSelAt(col, row) >= 0) return shown;
    const int64_t key = rowKey_(row);
    const auto kept = key != 0 ? kept_.find({key, col}) : kept_.end();
    return kept != kept_.end() ? kept->second : none;
}

// Building a second map lets keys be swapped: 1 to 2 and 2 to 1 do not overwrite each other.
// Entries mapped to 0, or whose key is not in the list, are dropped.
void UnlistedCells::Rekey(const std::vector<std::pair<int64_t, int64_t>>& oldToNew)
{
    std::map<std::pair<int64_t, int>, int32_t> moved;
    for (const auto& [from, to] : oldToNew)
        for (auto it = kept_.lower_bound({from, std::numeric_limits<int>::min()}); it != kept_.end() && it->first.first == from; ++it)
            if (to != 0) moved[{to, it->first.second}] = it->second;
    kept_ = std::move(moved);
}

}  // namespace fendle
