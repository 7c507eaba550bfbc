#pragma once
// Field-sheet pages: the page sets of the field survey sheets, where every
// unit (a district, a round, a spot, a method, a sample) gets a page of its
// own and a unit whose lists run past its page continues on continuation
// pages that repeat its heading rows.
//
// The template sheet holds one printed page in rows 1 … N. While the sheet
// is built that page stays on top as the master: page p (from 1) is the copy
// in rows p × N + 1 … p × N + N, and row(p, r) is its row r. Every page but
// the first starts with a manual page break. finish() deletes the master, so
// page p ends up in rows (p − 1) × N + 1 … p × N, and sets the print area
// over every page made.
//
// A module gives one layout row and writes its own cells:
//
//   const FieldSheetLayout kPage{.pageRows = 49, .lastColumn = 33, .continuationRows = 21};
//   const StaffLayout kStaff{.firstRow = 42, .rowsPerPage = 6, .roleColumn = 20, .roleLastColumn = 22,
//                            .nameColumn = 23, .affiliationColumn = 28};
//   FieldSheetPages pages(ws, kPage);
//   long page = pages.begin();                       // page 1
//   SetCellText(ws, pages.row(page, 5), 4, district);
//   WriteStaffRows(pages, page, kStaff, ReadStaffRows({{u"調査地区"_s, d}, {u"調査回"_s, r}}));
//   page = pages.addPage();                          // the next unit
//   …
//   pages.finish();
//
// Staff rows are written by role in the order 区分 1 (調査責任者), 3
// (調査担当者), 2 (同定者), each role in 整列番号 order; the label cells of a
// role's rows on one page are merged; at most rowsPerPage a page, the rest on
// the unit's next pages (made as continuation pages when they do not exist).
//
// Rows of fitted height (a catch list, a species list) are written by
// WriteFittedRows: each page holds `rows` body rows within the height of
// rows × minHeight points; a row that does not fit moves to the next page,
// leaving the rest of its page's body as the template's rows (merged, ruled,
// numbered), and the list's last page gives the height it has left to its
// filler row.

#include "platform/db/Recordset.h"
#include "platform/text/Value.h"
#include "reports/frame/ReportModuleSteps.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace fendle {

namespace xlsx {
class Worksheet;
}

// A cell of a page: its row within the page and its column.
struct PageCell {
    long row = 0;
    long column = 0;
    long fromColumn = 0;  // a carried cell: the column of the page before it takes its value from (0: its own)
};

// A further page type of a sheet whose template holds several master pages
// (one under another, each pageRows high): what a continuation page of that
// type repeats from the page before it.
struct MasterPageLayout {
    long continuationRows = 0;
    std::vector<PageCell> carriedCells;
};

// One field sheet's page layout.
struct FieldSheetLayout {
    long pageRows = 0;          // N: rows of the template page
    long lastColumn = 1;        // the last printed column
    long continuationRows = 0;  // heading rows a continuation page repeats from the page before it
    std::vector<PageCell> carriedCells;  // cells whose value a continuation page repeats (the unit's remarks)
    // Rows a continuation page takes afresh from the template page after
    // repeating the page before it (the body of a list that continues, when
    // the whole page is repeated): freshRows rows from page row freshFirstRow.
    long freshFirstRow = 0;
    long freshRows = 0;
    // The master pages after the first (master 2, 3, …), for sheets with
    // several page types; empty: the template holds one page. Master 1 is
    // described by continuationRows and carriedCells above.
    std::vector<MasterPageLayout> moreMasters;
};

class FieldSheetPages {
public:
    FieldSheetPages(xlsx::Worksheet* ws, FieldSheetLayout layout);

    xlsx::Worksheet* sheet() const { return ws_; }
    const FieldSheetLayout& layout() const { return layout_; }
    // The master pages the template holds (1 unless the layout names more).
    long masterCount() const { return 1 + long(layout_.moreMasters.size()); }
    // The sheet row of row pageRow (from 1) of page (page 0: the last master).
    long row(long page, long pageRow) const { return (page + masterCount() - 1) * layout_.pageRows + pageRow; }
    // The sheet row of row pageRow of master page m (from 1).
    long masterRow(long master, long pageRow) const { return (master - 1) * layout_.pageRows + pageRow; }
    // The master page a page was copied from (1 for none).
    long masterOf(long page) const;
    // Pages made so far (0 before begin, or after every page was dropped).
    long pageCount() const { return pageCount_; }

    // Page 1: the (first) master copied below the masters, without a page break.
    long begin();
    // A new page after the last: a copy of master page `master`, over it the
    // first repeatRows rows of page repeatFrom (0: the page before it; none
    // for page 1), and a page break above it (page 1 has none). Returns its
    // number.
    long addPage(long repeatRows = 0, long master = 1, long repeatFrom = 0);
    // A continuation page of the last page's type: a copy of its master, the
    // master's continuation rows of the page before it, its fresh rows from
    // the template page, and the carried cells' values of the page before it.
    long addContinuationPage();
    // Makes continuation pages until `page` exists; returns page.
    long ensurePage(long page);
    // Removes the last page (a unit that turned out to have nothing to show).
    void dropLastPage();
    // Copies sheet rows r1 … r2 (cells, formats, merges, heights) over the
    // rows from sheet row dest, as a page takes rows of another page or of
    // its master: every page copy of the sheet goes through here. A merged
    // area of the destination that the copied rows cut (a caption beside
    // them running on past them, such as 調査地区 over the district rows)
    // is merged again, whole, after the copy.
    void copyRows(long r1, long r2, long dest);
    // Deletes the masters and sets the print area "A1:" last column, last row
    // of the last page. Without any page the masters are the sheet: they
    // stay, and the print area covers them. Returns the print area's last row.
    long finish();

private:
    xlsx::Worksheet* ws_;
    FieldSheetLayout layout_;
    long pageCount_ = 0;
    std::vector<long> masters_;  // the master of every page made
};

// One member of the staff of a unit, as T_調査担当者一覧 holds it.
struct StaffMember {
    QString role;  // 区分 as text: "1", "3" or "2"
    QString name;
    QString affiliation;
};

// The label of a role: "1" 調査責任者, "3" 調査担当者, "2" 同定者; any other "".
QString StaffRoleLabel(const QString& role);

// The roles in their printed order: 調査責任者, 調査担当者, 同定者.
inline const std::vector<int32_t>& StaffRoleOrder()
{
    static const std::vector<int32_t> order{1, 3, 2};
    return order;
}

// The unit's keys of T_調査担当者一覧 (column, value), such as 調査地区,
// 調査回, 箇所番号 or テーブル番号; the columns come from code.
using StaffKeys = std::vector<std::pair<QString, Value>>;

// The staff of one unit, role by role in the given order (each role's rows in
// 整列番号 order), read once and written on every page set that needs them.
// A role whose rows cannot be read is left out (the open has told the user),
// or, with abortWhenUnread, ends the sheet (SheetAborted) instead of leaving
// its rows out of a saved sheet.
std::vector<std::vector<StaffMember>> ReadStaffRows(const StaffKeys& keys,
                                                    const std::vector<int32_t>& roles = StaffRoleOrder(),
                                                    bool abortWhenUnread = false);

// Where a sheet's staff block stands, on every page of a unit.
struct StaffLayout {
    long firstRow = 0;           // page row of the first staff row
    long rowsPerPage = 0;        // staff rows a page holds
    long roleColumn = 0;         // 0: the sheet shows no role label
    long roleLastColumn = 0;     // the label cells merged over a role's rows: roleColumn … this
    long nameColumn = 0;
    long affiliationColumn = 0;
    // A thin line under the row above a role change, and after the last
    // role under the last staff row and every empty staff row below it on
    // its page, from the name column to the affiliation column.
    bool rulesBetweenRoles = false;
    // A role code other than 1, 2 or 3 shows the label of the row before it
    // (none before the first row) instead of no label.
    bool unknownRoleKeepsLabel = false;
    // A role that finds the block of its page full moves to the next page
    // even when it has no rows (the page is made all the same).
    bool pageBeforeEveryRole = false;
};

// The staff of one list in 整列番号 order, whatever their roles, as one run
// for WriteStaffRows (a role code other than 1, 2 or 3 shows no label).
// Throws SheetAborted when the rows cannot be read (the open has told the
// user), so that the sheet is not saved without its staff.
std::vector<std::vector<StaffMember>> ReadStaffList(const StaffKeys& keys);

// Writes the staff, role after role, from the unit's first page on; a page
// holds rowsPerPage rows, the rest go to the next pages of the unit, made
// with ensurePage when they do not exist. A role with no rows makes no page.
// Returns the last page written on (firstPage when there was nobody).
long WriteStaffRows(FieldSheetPages& pages, long firstPage, const StaffLayout& layout,
                    const std::vector<std::vector<StaffMember>>& staff);

// A list of fitted rows on the pages of a unit.
struct FittedRowsLayout {
    long firstRow = 0;    // page row of the first body row
    long rows = 0;        // body rows a page holds at the standard height
    long minHeight = 21;  // the standard height of a body row, in points
    long fillerRow = 0;   // page row that takes the height left on the list's last page
    // A fitted height in whole points: the nearest (halves to even), its
    // whole part, or rounded up.
    RowHeightRounding rounding = RowHeightRounding::HalfEven;
    bool rebuild = true;  // the rows hidden on the last page are renewed first
    long lineKind = 1;    // the line under the last page's last row: 1 continuous, 2 double, other none
    // Closing rows (totals) right under the body: on a page the list leaves
    // for the next they become blank rows of the page's height.
    long closingRows = 0;
    long closingHeight = 0;  // their height in points, together
    // Where the blank rows of a page the list leaves go in: at the row the
    // list stopped at plus this. 0 puts them where the body rows were: those
    // in place of body rows take the page's template rows again (merges,
    // borders, texts such as line numbers), closing rows the format of the
    // row above them; 1 puts them below the row that follows the body and
    // its closing rows (a spare row), so they take that row's plain format
    // instead of a ruled body row's.
    long refillOffset = 0;
    // A fitted row taller than this (points, 0: no cap) is set to it and
    // counted at it.
    long maxHeight = 0;
    // The module's own rule for a fitted row's height (given the whole
    // points FitRowHeight set, it returns the height the row takes and is
    // counted at); empty: the fitted height as it is. Runs before maxHeight.
    std::function<long(long fitted)> adjustHeight;
    // A list that fills its last page exactly is followed by one more page
    // of the unit (the page frame with its carried cells).
    bool pageAfterExactFill = false;
    // Balances the list's last page in place of FillLastPage: given the
    // page, the height its rows used and the row counter (1 + rows written).
    std::function<void(long page, long usedHeight, long rowCounter)> balanceLastPage;
    // Runs on the list's last page before it is balanced: a merge reaching
    // down over the page's empty rows goes there, so that the rows the
    // balance hides (renewed first, with rebuild) leave it and the closing
    // line under the lowest row kept stays its edge.
    std::function<void(long page)> beforeFill;
    // Body rows made of merged column groups (the groups' first columns, the
    // last entry closing the last group); empty: plain rows. A row that does
    // not fit leaves the page's rest to the row above it, whose groups reach
    // down to the page's last body row; the spanning groups (a caption
    // column beside the list) are merged from page row spanningFirstRow down
    // to the last row that stays (SetPageOverflowMerged).
    std::vector<long> mergedGroups;
    std::vector<long> spanningGroups;
    long spanningFirstRow = 0;
    // A row whose measuring texts are all empty (its other cells merged or
    // of one line) takes minHeight without being fitted: the fit looks at
    // every merge of the sheet, which a long list makes slow.
    bool standardWithoutText = false;
};

// Writes the recordset's rows from the unit's first page on: writeRow writes
// the record's cells into a sheet row and gives the texts to measure it by;
// the row is fitted, and a row that does not fit the page moves to the next
// page of the unit (made with ensurePage when it does not exist); the body
// rows it leaves on its page print as the template's (refillOffset 0, plain
// rows), sharing the height the page has left. progress
// counts every record written and is reported through onProgress. Leaves the
// recordset at its end. Returns the last page written on.
long WriteFittedRows(FieldSheetPages& pages, long firstPage, Recordset& rs, const FittedRowsLayout& layout,
                     const std::function<std::vector<MeasuringText>(Recordset&, long row)>& writeRow,
                     long& progress, const std::function<void(long)>& onProgress = {});

}  // namespace fendle
