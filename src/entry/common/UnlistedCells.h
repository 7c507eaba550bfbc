#pragma once
// Stored codes that a grid's combo cells do not offer (brought in by an
// import, or a master entry gone): the cell shows no choice and the code is
// kept under the row's stored key and the column, so a save of the grid for
// another edit writes it back as stored. A choice or a paste in the cell, or
// Delete in it, drops the kept code. The row key is what names the stored
// row (a number or row id in a hidden cell, or the grid row of a fixed
// grid), so rows deleted or moved above keep their codes; 0 names no row.

#include <QObject>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace fendle {

class SpreadGrid;

class UnlistedCells : public QObject {
public:
    // rowKey gives the stored key of a grid row; loading tells when the form
    // fills the grid itself (changes then are not the user's).
    UnlistedCells(SpreadGrid* grid, std::vector<int> cols, std::function<int64_t(int row)> rowKey, std::function<bool()> loading);

    // Watches the columns' cells: a change drops the kept code, Delete in a
    // cell that shows no choice drops it and reports a change of the cell
    // (the grid's Change signal, so the form marks itself changed). With
    // deletes, only the columns where it holds take Delete (those whose
    // choice the form's Delete empties).
    void Watch(std::function<bool(int col)> deletes = nullptr);
    void Clear() { kept_.clear(); }
    // Keeps code for the cell when it is not none and the cell shows no choice.
    void Keep(int row, int col, int32_t code, int32_t none = -1);
    void Drop(int row, int col);
    bool Holds(int row, int col) const;
    // The cell shows no choice and keeps a stored code: a required check
    // takes it as given.
    bool Keeps(int row, int col) const;
    // The code to save for the cell: shown when it is not none (a choice),
    // else the kept code, else none.
    int32_t Code(int row, int col, int32_t shown, int32_t none = -1) const;
    // After a save renumbered the rows: every kept code moves to the new key
    // of its old one; codes of keys not named are dropped.
    void Rekey(const std::vector<std::pair<int64_t, int64_t>>& oldToNew);

private:
    SpreadGrid* grid_;
    std::vector<int> cols_;
    std::function<int64_t(int)> rowKey_;
    std::function<bool()> loading_;
    std::map<std::pair<int64_t, int>, int32_t> kept_;
    bool watched(int col) const;
};

}  // namespace fendle
