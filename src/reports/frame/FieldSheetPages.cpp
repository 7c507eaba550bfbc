/*
 * Builds a printed report by copying template pages, the masters, further down the same sheet and
 * filling the copies with staff lists and rows of fitted height. The masters must stay unchanged
 * until finish, because new pages and renewed rows are copied from them. The order is begin, then
 * the writers, which ask for continuation pages as they run out of room, and finally finish, which
 * removes the masters and sets the print area. The page count and the list of each page's master
 * change together, and both writers return the last page they reached.
 */
#include "reports/frame/FieldSheetPages.h"

#include "foundation/DbAccess.h"
#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Range.h"
#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/XlConstants.h"
#include "reports/frame/PageBlocks.h"
#include "reports/frame/ReportTextHelpers.h"

#include <algorithm>

namespace fendle {

FieldSheetPages::FieldSheetPages(xlsx::Worksheet* ws, FieldSheetLayout layout) : ws_(ws), layout_(std::move(layout))
{
    RequireFrameSheet(ws_);
    RequireFrameLayout(layout_.pageRows >= 1, u"ページの行数");
    RequireFrameLayout(layout_.continuationRows >= 0 && layout_.continuationRows <= layout_.pageRows, u"繰り返す行数");
    // Fresh rows are optional; when present they must lie within the page. With 40 page rows, 3
    // fresh rows may start at row 38 (38 + 3 - 1 = 40) but not at 39.
    RequireFrameLayout(layout_.freshRows == 0 || (layout_.freshFirstRow >= 1 &&
                                             layout_.freshFirstRow + layout_.freshRows - 1 <= layout_.pageRows),
                  u"改めて写す行");
    for (const MasterPageLayout& m : layout_.moreMasters)
        RequireFrameLayout(m.continuationRows >= 0 && m.continuationRows <= layout_.pageRows, u"繰り返す行数");
}

// Pages and masters count from 1. A page that does not exist yields master 1, which lets
// addContinuationPage run before there is a page.
long FieldSheetPages::masterOf(long page) const
{
    return page >= 1 && page <= long(masters_.size()) ? masters_[size_t(page - 1)] : 1;
}

long FieldSheetPages::begin()
{
    pageCount_ = 0;
    masters_.clear();
    return addPage();
}

// Lays down the whole master first and then the repeated rows of an earlier page over it. The
// count is raised only after the copying, so an exception on the way leaves the bookkeeping as it
// was.
long FieldSheetPages::addPage(long repeatRows, long master, long repeatFrom)
{
    RequireFrameLayout(master >= 1 && master <= masterCount(), u"写すページの種類");
    const long page = pageCount_ + 1;
    const long top = row(page, 1);
    if (top + layout_.pageRows - 1 > xlsx::kMaxRows)
        throw VbError(1004, QStringLiteral("シートの行数を超えるため、ページを追加できません。"));
    copyRows(masterRow(master, 1), masterRow(master, layout_.pageRows), top);
    // A repeatFrom that is not an earlier page means the page before: for page 4, 2 takes page 2,
    // while 0 or 4 takes page 3.
    const long from = repeatFrom >= 1 && repeatFrom < page ? repeatFrom : page - 1;
    if (repeatRows > 0 && page > 1) copyRows(row(from, 1), row(from, std::min(repeatRows, layout_.pageRows)), top);
    if (page > 1) SetRowPageBreak(ws_, top);
    pageCount_ = page;
    masters_.push_back(master);
    return page;
}

// Continues with the master of the last page. The steps depend on their order: repeated rows come
// from the previous page, fresh rows then replace part of them with the template's, and carried
// cells are written last so that neither copy overwrites them.
long FieldSheetPages::addContinuationPage()
{
    const long master = masterOf(pageCount_);
    const MasterPageLayout first{layout_.continuationRows, layout_.carriedCells};
    // Master 1 is described by the layout itself and moreMasters starts with master 2, hence the
    // offset of 2.
    const MasterPageLayout& type = master == 1 ? first : layout_.moreMasters[size_t(master - 2)];
    const long page = addPage(type.continuationRows, master);
    if (page > 1 && layout_.freshRows > 0)
        copyRows(masterRow(master, layout_.freshFirstRow), masterRow(master, layout_.freshFirstRow + layout_.freshRows - 1),
                 row(page, layout_.freshFirstRow));
    if (page > 1)
        for (const PageCell& c : type.carriedCells) {
            // A fromColumn of 0 means the same column. An empty source cell is skipped, so the new
            // page keeps what the copies put there.
            const QString value = ws_->text(int(row(page - 1, c.row)), int(c.fromColumn > 0 ? c.fromColumn : c.column));
            if (!value.isEmpty()) ws_->cells(int(row(page, c.row)), int(c.column)).setText(value);
        }
    return page;
}

// Adds as many continuation pages as are needed to reach the page: with 3 pages, asking for 5 adds
// 4 and 5. An existing page is left alone.
long FieldSheetPages::ensurePage(long page)
{
    while (pageCount_ < page) addContinuationPage();
    return page;
}

void FieldSheetPages::copyRows(long r1, long r2, long dest)
{
    // The copy keeps the merged areas within the copied rows and undoes
    // every area of the destination they meet: those running on past the
    // destination's first or last row are noted first.
    const long last = dest + (r2 - r1);
    // Checking the first and last destination rows is enough, since an area reaching past the
    // destination must cover one of them. For rows 41 to 45, an area over rows 40 to 42 is noted
    // and one over 42 to 43 is not.
    std::vector<xlsx::CellRect> cut;
    for (const long edge : {dest, last})
        for (int c = 1; c <= int(layout_.lastColumn); ++c) {
            const xlsx::CellRect m = ws_->mergeArea(int(edge), c);
            // An area that spans the whole destination is met at both edges, so duplicates are
            // left out.
            if (!m.isSingle() && (m.r1 < dest || m.r2 > last) && std::find(cut.begin(), cut.end(), m) == cut.end())
                cut.push_back(m);
            // Jumps to the area's last column so that a wide area is looked at once per row.
            c = m.c2;
        }
    ws_->copyRows(int(r1), int(r2), int(dest));
    for (const xlsx::CellRect& m : cut) ws_->merge(m);
}

// Only the last page can go, so the row numbers of the earlier pages stay valid. Does nothing when
// there is no page.
void FieldSheetPages::dropLastPage()
{
    if (pageCount_ < 1) return;
    ws_->deleteRows(int(row(pageCount_, 1)), int(row(pageCount_, layout_.pageRows)));
    --pageCount_;
    masters_.pop_back();
}

long FieldSheetPages::finish()
{
    if (pageCount_ > 0) {
        // Removing the masters moves everything below them up: with 2 masters of 50 rows, by 100
        // rows. Sheet rows worked out earlier no longer fit after this, so cells have to be
        // written before finish.
        ws_->deleteRows(1, int(masterCount() * layout_.pageRows));
        SetPrintAreaRows(ws_, layout_.lastColumn, pageCount_ * layout_.pageRows);
        return pageCount_ * layout_.pageRows;
    }
    // Every page was dropped: the template's pages are the sheet.
    SetPrintAreaRows(ws_, layout_.lastColumn, masterCount() * layout_.pageRows);
    return masterCount() * layout_.pageRows;
}

// An unknown role gives an empty string, which WriteStaffRows uses to decide whether the previous
// label carries on.
QString StaffRoleLabel(const QString& role)
{
    if (role == QLatin1String("1")) return QStringLiteral("調査責任者");
    if (role == QLatin1String("3")) return QStringLiteral("調査担当者");
    if (role == QLatin1String("2")) return QStringLiteral("同定者");
    return QString();
}

// Runs one query per role and returns one list per entry of roles, in the same order. A role whose
// rows cannot be opened either aborts the sheet or leaves its list empty, so positions still
// match.
std::vector<std::vector<StaffMember>> ReadStaffRows(const StaffKeys& keys, const std::vector<int32_t>& roles,
                                                    bool abortWhenUnread)
{
    QString conditions;
    SqlParams params;
    for (const auto& [column, value] : keys) {
        // Every key can end in AND because the role condition follows: keys A and B give "[A]=?
        // AND [B]=? AND 区分=?". Parameters are pushed in that same order.
        conditions += u'[' + column + QStringLiteral("]=? AND ");
        params.push_back(value);
    }
    conditions += QStringLiteral("区分=?");
    std::vector<std::vector<StaffMember>> staff(roles.size());
    for (size_t i = 0; i < roles.size(); ++i) {
        SqlParams p = params;
        p.push_back(roles[i]);
        RecordsetPtr rs;
        if (!OpenReportRows(QStringLiteral("T_調査担当者一覧"), rs, conditions, p, QStringLiteral("整列番号"))) {
            if (abortWhenUnread) throw SheetAborted();
            continue;
        }
        for (; !rs->Eof(); rs->MoveNext())
            staff[i].push_back({NullToText(rs->Fields(QStringLiteral("区分"))), NullToText(rs->Fields(QStringLiteral("氏名"))),
                                NullToText(rs->Fields(QStringLiteral("所属")))});
        CloseRecordset(rs);
    }
    return staff;
}

// Reads all roles with one query, in the order of 整列番号. The single list is wrapped in an outer
// vector so that it has the shape WriteStaffRows takes.
std::vector<std::vector<StaffMember>> ReadStaffList(const StaffKeys& keys)
{
    QString conditions;
    SqlParams params;
    for (const auto& [column, value] : keys) {
        if (!conditions.isEmpty()) conditions += QStringLiteral(" AND ");
        conditions += u'[' + column + QStringLiteral("]=?");
        params.push_back(value);
    }
    RecordsetPtr rs = RequireReportRows(QStringLiteral("T_調査担当者一覧"), conditions, params, QStringLiteral("整列番号"));
    std::vector<std::vector<StaffMember>> staff(1);
    for (; !rs->Eof(); rs->MoveNext())
        staff[0].push_back({NullToText(rs->Fields(QStringLiteral("区分"))), NullToText(rs->Fields(QStringLiteral("氏名"))),
                            NullToText(rs->Fields(QStringLiteral("所属")))});
    CloseRecordset(rs);
    return staff;
}

// Here a is the sheet row to write next and n its position on the page, from 1; the two must move
// together.
long WriteStaffRows(FieldSheetPages& pages, long firstPage, const StaffLayout& layout,
                    const std::vector<std::vector<StaffMember>>& staff)
{
    RequireFrameLayout(layout.rowsPerPage >= 1, u"1ページの担当者の行数");
    xlsx::Worksheet* ws = pages.sheet();
    long page = firstPage, n = 1;
    long a = pages.row(page, layout.firstRow);
    bool written = false;
    QString previousRole, previousLabel;
    auto nextPage = [&] {
        pages.ensurePage(++page);
        a = pages.row(page, layout.firstRow);
        n = 1;
    };
    auto ruleUnder = [&](long r) {
        SetRangeBorders(ws, r, layout.nameColumn, r, layout.affiliationColumn, 0, 0, 0, 1, 0, 0, xlsx::xlThin);
    };
    for (const std::vector<StaffMember>& rows : staff) {
        // A page filled exactly is not turned until a later group needs it: with 5 rows per page
        // the fifth row leaves n at 6, and the next group with rows turns the page. With
        // pageBeforeEveryRole an empty group turns it too.
        if ((!rows.empty() || layout.pageBeforeEveryRole) && n > layout.rowsPerPage) nextPage();
        for (size_t k = 0; k < rows.size(); ++k) {
            const StaffMember& p = rows[k];
            QString label = StaffRoleLabel(p.role);
            if (label.isEmpty() && layout.unknownRoleKeepsLabel) label = previousLabel;
            previousLabel = label;
            if (layout.roleColumn > 0) SetCellText(ws, a, layout.roleColumn, label);
            SetCellText(ws, a, layout.nameColumn, p.name);
            SetCellText(ws, a, layout.affiliationColumn, p.affiliation);
            // The first row of a page has no staff row above it, so it is neither merged nor ruled
            // against the row before. Roles are compared by code, not by label.
            if (n != 1) {
                if (p.role == previousRole) {
                    if (layout.roleColumn > 0)
                        MergeCellRange(ws, a - 1, layout.roleColumn, a, std::max(layout.roleColumn, layout.roleLastColumn));
                } else if (layout.rulesBetweenRoles) {
                    ruleUnder(a - 1);
                }
            }
            previousRole = p.role;
            written = true;
            ++n;
            // Turns the page only if this group has more rows; otherwise the decision is left to
            // the next group, and no blank page follows the last one.
            if (n > layout.rowsPerPage && k + 1 < rows.size())
                nextPage();
            else
                ++a;
        }
    }
    // The last staff row and the empty ones below it on its page are ruled.
    if (written && layout.rulesBetweenRoles)
        for (long i = n; i <= layout.rowsPerPage; ++i) ruleUnder(a - 1 + (i - n));
    return page;
}

namespace {

// The body rows a list leaves on a page, sheet row `from` to page row
// `lastRow`, blank rows after the overflow: they take the page's template
// rows again (merges, borders, the template's texts such as line numbers),
// each keeping the height the page gave it and whether it is hidden (a
// hidden row its own height, for when it is shown again).
void renewLeftRows(FieldSheetPages& pages, long page, long from, long lastRow)
{
    xlsx::Worksheet* ws = pages.sheet();
    // Turns the sheet row into a page row so that the same row can be found in the master: on a
    // page starting at row 101, sheet row 131 is page row 31.
    const long first = from - pages.row(page, 1) + 1, last = pages.row(page, lastRow);
    if (first < 1 || last < from) return;
    std::vector<std::pair<double, bool>> heights;
    // Heights and hidden states are noted before the copy, which could replace them.
    for (long r = from; r <= last; ++r) heights.emplace_back(ws->ownRowHeight(int(r)), ws->rowHidden(int(r)));
    const long master = pages.masterOf(page);
    pages.copyRows(pages.masterRow(master, first), pages.masterRow(master, lastRow), from);
    for (long r = from; r <= last; ++r) {
        const auto& [height, hidden] = heights[size_t(r - from)];
        ws->setRowHeight(int(r), height);
        ws->setRowHidden(int(r), hidden);
    }
}

}  // namespace

// For each record the callback writes the row and returns the texts to measure; the row then gets
// its height, and the overflow call decides whether the page is full. Both progress and the
// recordset's position are advanced for the caller.
long WriteFittedRows(FieldSheetPages& pages, long firstPage, Recordset& rs, const FittedRowsLayout& layout,
                     const std::function<std::vector<MeasuringText>(Recordset&, long row)>& writeRow, long& progress,
                     const std::function<void(long)>& onProgress)
{
    RequireFrameLayout(layout.rows >= 1 && layout.minHeight >= 1, u"本文の行数と高さ");
    xlsx::Worksheet* ws = pages.sheet();
    const long lastColumn = pages.layout().lastColumn;
    // The height available to the body: 20 rows of at least 15 give 300, which fewer but taller
    // rows can use up.
    const long budget = layout.rows * layout.minHeight;
    long page = firstPage, row = pages.row(page, layout.firstRow), counter = 1, used = 0, height = 0;
    // Without records the page stays as it is: neither beforeFill nor the filling of the last page
    // runs.
    if (rs.Eof()) return page;
    while (!rs.Eof()) {
        const std::vector<MeasuringText> measuring = writeRow(rs, row);
        // all_of is true for an empty list, so a callback that returns no texts also gets the
        // standard height.
        if (layout.standardWithoutText &&
            std::all_of(measuring.begin(), measuring.end(), [](const MeasuringText& m) { return m.text.isEmpty(); })) {
            height = layout.minHeight;
            ws->setRowHeight(int(row), double(height));
        } else {
            height = FitRowHeight(ws, row, measuring, layout.minHeight, layout.rounding);
        }
        if (layout.adjustHeight) {
            const long adjusted = layout.adjustHeight(height);
            if (adjusted != height) ws->setRowHeight(int(row), double(adjusted));
            height = adjusted;
        }
        // The cap comes after adjustHeight, so an adjusted height cannot exceed it; 0 means no
        // cap.
        if (layout.maxHeight > 0 && height > layout.maxHeight) {
            height = layout.maxHeight;
            ws->setRowHeight(int(row), double(height));
        }
        used += height;
        // Raised before the overflow call, so counter is already the number of the next row: 2
        // after the first record.
        ++counter;
        const long refill = row + layout.refillOffset;
        // Noted because the overflow call is handed the recordset and may move it; the comparison
        // below shows whether it did.
        const long position = rs.AbsolutePosition();
        const bool full =
            layout.mergedGroups.empty()
                ? SetPageOverflow(ws, rs, lastColumn, budget, used, height, layout.rows, counter, row, refill,
                                  progress, layout.closingRows, layout.closingHeight, onProgress)
                : SetPageOverflowMerged(ws, rs, lastColumn, budget, used, height, layout.rows, counter, row, refill,
                                        layout.mergedGroups, layout.spanningGroups,
                                        pages.row(page, layout.spanningFirstRow), progress, onProgress);
        if (full && layout.mergedGroups.empty() && layout.refillOffset == 0 && rs.AbsolutePosition() == position)
            renewLeftRows(pages, page, row, layout.firstRow + layout.rows - 1);
        // Only a page with room left moves to the next record here. After a full page the loop
        // goes on with the record the overflow call left current.
        if (!full) {
            ++row;
            rs.MoveNext();
            ++progress;
            if (onProgress) onProgress(progress);
        } else if (!rs.Eof() || layout.pageAfterExactFill) {
            // A new page is made only if records remain or the layout wants one after an exact
            // fill. Row, counter and used height restart together, since all three describe the
            // current page.
            pages.ensurePage(++page);
            row = pages.row(page, layout.firstRow);
            counter = 1;
            used = 0;
        }
    }
    if (layout.beforeFill) layout.beforeFill(page);
    // A layout's own balancing replaces the standard filling of the last page; the two never both
    // run.
    if (layout.balanceLastPage)
        layout.balanceLastPage(page, used, counter);
    else
        FillLastPage(ws, lastColumn, used, layout.minHeight, layout.rows, counter, row, pages.row(page, layout.fillerRow),
                     layout.rebuild, layout.lineKind);
    return page;
}

}  // namespace fendle
