#pragma once
// Stored codes that a grid's cells cannot show as themselves (a code the
// cell's list does not offer, or a stored value the cell shows as one of its
// entries): the code is kept under the row's stored key and the column, so
// that a save of the grid for another edit writes it back as stored. The row
// key is what names the stored row (a number or row id in a hidden cell, or
// the grid row of a fixed grid), so rows deleted or moved above keep their
// codes; 0 names no row.
//
// The one rule of when a cell counts as given a value of its own: once it
// is changed. A choice in its list (also of the entry it shows), a paste
// (also of the text it shows), typing, or Delete in it drops the kept code;
// while nothing did, Keeps() is true, and what follows the cell (a free text
// beside it that its rule would empty, a required check) takes the kept code
// as given. The keeper watches its grid for all of these itself, from the
// moment it is made, but for Delete, which a form either leaves to it
// (Watch) or handles itself: no form can leave a paste or a choice out.
//
// A keeper tells its grid it is there (SpreadGrid::AddKeeper): a cell that
// keeps a code holds data even when it shows nothing, so the grid's row
// tests and row counts (SpreadGrid::RowHasData, DataRowCnt, and the
// foundation's RowHasData, ColumnsHaveData, ColumnRangeHasData) count its
// row, and no save, delete or list sizing passes over it as an empty row.
// A code kept as the cell's stand-in for a stored Null (KeepNull) is
// written back the same way and is no data: a row that holds only such
// cells holds nothing.

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace fendle {

class SpreadGrid;

class UnlistedCells : public QObject {
public:
    // cols are the columns whose cells may keep a code (none given: every
    // column); rowKey gives the stored key of a grid row; loading tells when
    // the owner fills the grid itself (changes then are not the user's).
    UnlistedCells(SpreadGrid* grid, std::vector<int> cols, std::function<int64_t(int row)> rowKey, std::function<bool()> loading);

    // A change of a cell drops its kept code, and so does a choice in its
    // drop-down of the entry it shows or a paste of the text it shows (each
    // of these two reported as a change of the cell, the grid's Change
    // signal, so the owner marks itself changed): watched from the start.
    // Watch adds Delete: in a cell that keeps a code it drops the code and
    // reports a change of the cell; with deletes, only in the cells where it
    // holds (those whose choice the owner's Delete empties). A form that
    // empties a cell on Delete itself does not call it.
    void Watch(std::function<bool(int col, int row)> deletes = nullptr);
    // The cells of the column may keep a code (the columns given, or every
    // column when none were).
    bool KeepsCodesOf(int col) const;
    void Clear() { kept_.clear(); }
    // Keeps code for the cell when it is not none and the cell shows no choice.
    void Keep(int row, int col, int32_t code, int32_t none = -1);
    // Keeps code for the cell as it is shown now (a stored value the cell
    // shows as one of its entries), until the cell is changed.
    void KeepShown(int row, int col, int32_t code);
    // Keeps code, what the cell's save writes for a stored Null, for the
    // cell as it is shown now, until the cell is changed; it is no data.
    void KeepNull(int row, int col, int32_t code);
    void Drop(int row, int col);
    // A code is kept under the cell's row key and column.
    bool Holds(int row, int col) const;
    // The cell keeps a stored code: held, and the cell shows what it showed
    // when the code was kept.
    bool Keeps(int row, int col) const;
    // The cell keeps a stored code that is data (not a stored Null).
    bool KeepsData(int row, int col) const;
    // A cell of the row keeps a stored code that is data.
    bool KeepsInRow(int row) const;
    // The code to save for the cell: the kept code while the cell keeps one,
    // else shown (the code of the cell's choice, or none).
    int32_t Code(int row, int col, int32_t shown) const;
    // After a save renumbered the rows: every kept code moves to the new key
    // of its old one; codes of keys not named are dropped.
    void Rekey(const std::vector<std::pair<int64_t, int64_t>>& oldToNew);

private:
    struct Kept {
        int32_t code = 0;
        int sel = -1;   // the choice the cell showed when kept
        QString text;   // and its text
        bool data = true;  // false: the stand-in of a stored Null
    };
    SpreadGrid* grid_;
    std::vector<int> cols_;
    std::function<int64_t(int)> rowKey_;
    std::function<bool()> loading_;
    std::map<std::pair<int64_t, int>, Kept> kept_;
    bool watched(int col) const;
    void keep(int row, int col, int32_t code, bool data = true);
    const Kept* kept(int row, int col) const;  // the code the cell keeps, else null
    void watchDropDown(int col, int row);
};

}  // namespace fendle
