/*
 * Holds the cells, formats, merged areas, page breaks and drawings of one sheet, and keeps them in
 * step when rows or columns are inserted, deleted or copied. Rows, cells and columns are stored
 * only as far as something needed them: cellAt, rowRef and colRef grow the storage, while findCell
 * and styleAt read without growing it. Formats are numbers into the workbook's style table, so
 * they must be translated when cells go to another workbook. The merge list is the master and the
 * index by row is derived from it, so a change to the list must update or drop the index.
 * Top-level shapes are anchored to a cell plus an offset, grouped ones to their parent, and a name
 * index holds plain pointers to both.
 */
#include "platform/xlsx/Worksheet.h"

#include "platform/xlsx/NameShift.h"
#include "platform/xlsx/PictureData.h"
#include "platform/xlsx/Range.h"
#include "platform/xlsx/TextMeasure.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/XlConstants.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QHash>
#include <algorithm>
#include <unordered_map>
#include <cmath>

namespace fendle::xlsx {

// Builds a deep copy field by field, because the children are owned through unique_ptr. A field
// added to Shape has to be added here too, or copies lose it. The id is copied as it stands:
// copyShapesIn hands out new ones afterwards, while cloneInto keeps them. The parent of the
// topmost copy is not carried over.
std::unique_ptr<Shape> Shape::clone() const
{
    auto s = std::make_unique<Shape>();
    s->kind = kind;
    s->name = name;
    s->id = id;
    s->anchorRow = anchorRow;
    s->anchorCol = anchorCol;
    s->rowOffset = rowOffset;
    s->colOffset = colOffset;
    s->relLeft = relLeft;
    s->relTop = relTop;
    s->width = width;
    s->height = height;
    s->flipH = flipH;
    s->flipV = flipV;
    s->placement = placement;
    s->lockAspect = lockAspect;
    s->lineVisible = lineVisible;
    s->lineColor = lineColor;
    s->lineWeight = lineWeight;
    s->lineDash = lineDash;
    s->beginArrow = beginArrow;
    s->endArrow = endArrow;
    s->fillVisible = fillVisible;
    s->fillColor = fillColor;
    s->text = text;
    s->font = font;
    s->textOrientation = textOrientation;
    s->hAlign = hAlign;
    s->vAnchor = vAnchor;
    s->hAnchorCenter = hAnchorCenter;
    s->autoSize = autoSize;
    s->wordWrap = wordWrap;
    s->insetLeft = insetLeft;
    s->insetRight = insetRight;
    s->insetTop = insetTop;
    s->insetBottom = insetBottom;
    s->imageData = imageData;
    s->imageExt = imageExt;
    s->naturalWidth = naturalWidth;
    s->naturalHeight = naturalHeight;
    s->points = points;
    s->closed = closed;
    s->smooth = smooth;
    for (const auto& c : children) {
        auto cc = c->clone();
        // The copied child must point at the copied parent, since shapeLeft and shapeTop climb
        // through this pointer; otherwise its position would come from the original group.
        cc->parent = s.get();
        s->children.push_back(std::move(cc));
    }
    return s;
}

// The default row height follows the line height of the workbook's default font. A sheet without a
// workbook keeps the initial value of the field.
Worksheet::Worksheet(Workbook* wb, const QString& name) : wb_(wb), name_(name)
{
    if (wb_) defaultRowHeight_ = TextMeasure::lineHeight(wb_->defaultFont().size);
}

Worksheet::~Worksheet() = default;

// Without a workbook the answer is 0.
int Worksheet::index() const { return wb_ ? wb_->indexOf(this) : 0; }

void Worksheet::activate()
{
    if (wb_) wb_->activate(this);
}

// ---------------------------------------------------------------- ranges

Range Worksheet::range(int r1, int c1, int r2, int c2)
{
    // The corners may come in any order and may lie off the sheet: (5, 3) and (2, 1) give rows 2
    // to 5 and columns 1 to 3, and a row 0 becomes row 1.
    CellRect rc{std::min(r1, r2), std::min(c1, c2), std::max(r1, r2), std::max(c1, c2)};
    rc.r1 = std::clamp(rc.r1, 1, kMaxRows);
    rc.r2 = std::clamp(rc.r2, 1, kMaxRows);
    rc.c1 = std::clamp(rc.c1, 1, kMaxCols);
    rc.c2 = std::clamp(rc.c2, 1, kMaxCols);
    return Range(this, rc);
}
Range Worksheet::cells(int r, int c) { return range(r, c, r, c); }
// An address that cannot be parsed gives a default-constructed Range, not one bound to this sheet.
Range Worksheet::range(const QString& a1)
{
    CellRect rc;
    if (!parseAddress(a1, &rc)) return Range();
    return Range(this, rc);
}
// Full rows are marked by running from column 1 to kMaxCols. clear, modifyStyle and copyRange test
// for exactly these bounds to choose their whole-row path.
Range Worksheet::rows(int r1, int r2) { return range(r1, 1, r2, kMaxCols); }
Range Worksheet::columns(int c1, int c2) { return range(1, c1, kMaxRows, c2); }

// ---------------------------------------------------------------- cells

Worksheet::RowInfo& Worksheet::rowRef(int r)
{
    // Row r sits at index r - 1, so r must be at least 1. Growing the vector moves the rows, so a
    // reference from an earlier call must not be used after a call with a higher row.
    if (int(rows_.size()) < r) rows_.resize(size_t(r));
    return rows_[size_t(r - 1)];
}

// Works as rowRef does for columns: c counts from 1, and growth invalidates references taken
// before.
Worksheet::ColInfo& Worksheet::colRef(int c)
{
    if (int(cols_.size()) < c) cols_.resize(size_t(c));
    return cols_[size_t(c - 1)];
}

// Returns nullptr for a cell that is not stored, which does not mean it has no format: the row or
// column may give one, as styleAt resolves. The pointer holds until the row storage or that row's
// cells are resized.
const Cell* Worksheet::findCell(int r, int c) const
{
    if (r < 1 || r > int(rows_.size())) return nullptr;
    const auto& cells = rows_[size_t(r - 1)].cells;
    if (c < 1 || c > int(cells.size())) return nullptr;
    return &cells[size_t(c - 1)];
}

// Creates the cell when it is missing, together with those to its left in the row. Use findCell
// for plain reading, or a mere look would make the sheet grow.
Cell& Worksheet::cellAt(int r, int c)
{
    RowInfo& row = rowRef(r);
    if (int(row.cells.size()) < c) {
        const size_t old = row.cells.size();
        row.cells.resize(size_t(c));
        // New cells take the row's or the column's format.
        for (size_t i = old; i < row.cells.size(); ++i) {
            // The row's format goes before the column's, the same order styleAt uses, so storing a
            // cell does not change the format it showed before. A negative style means that the
            // row or column has none; index i stands for column i + 1.
            if (row.style >= 0)
                row.cells[i].style = uint32_t(row.style);
            else if (i < cols_.size() && cols_[i].style >= 0)
                row.cells[i].style = uint32_t(cols_[i].style);
        }
    }
    return row.cells[size_t(c - 1)];
}

namespace {
// The merge index. A row's list holds its areas as quadruples (first column,
// last column, rows above the row, rows below it), which stay true when rows
// elsewhere come or go; areas too tall to list row by row are kept as
// (r1, c1, r2, c2) quadruples in a list of their own.
using MergeRows = std::vector<std::vector<uint32_t>>;

// An area over rows 3 to 5 and columns 2 to 4 is listed as (2, 4, 0, 2) in row 3, (2, 4, 1, 1) in
// row 4 and (2, 4, 2, 0) in row 5. Distances instead of row numbers are what let insertRows and
// deleteRows move whole row lists without rewriting them.
void indexArea(MergeRows& rows, std::vector<uint32_t>& tall, const CellRect& m, int tallRows)
{
    // An area goes either to the tall list or to the row lists, not to both. One with unusable row
    // numbers goes to the tall list as well, so it is not used to index the rows.
    if (m.r1 < 1 || m.r2 < m.r1 || m.r2 - m.r1 + 1 > tallRows) {
        tall.insert(tall.end(), {uint32_t(m.r1), uint32_t(m.c1), uint32_t(m.r2), uint32_t(m.c2)});
        return;
    }
    if (int(rows.size()) < m.r2) rows.resize(size_t(m.r2));
    for (int r = m.r1; r <= m.r2; ++r)
        rows[size_t(r - 1)].insert(rows[size_t(r - 1)].end(),
                                   {uint32_t(m.c1), uint32_t(m.c2), uint32_t(r - m.r1), uint32_t(m.r2 - r)});
}

// Looks for an exact match of the four numbers, so the area must be given with the coordinates the
// index holds at that moment, before any shift. An area that is not listed is passed over.
void unindexArea(MergeRows& rows, std::vector<uint32_t>& tall, const CellRect& m)
{
    for (size_t k = 0; k + 3 < tall.size(); k += 4)
        if (tall[k] == uint32_t(m.r1) && tall[k + 1] == uint32_t(m.c1) && tall[k + 2] == uint32_t(m.r2) &&
            tall[k + 3] == uint32_t(m.c2)) {
            tall.erase(tall.begin() + long(k), tall.begin() + long(k + 4));
            return;
        }
    for (int r = std::max(1, m.r1); r <= std::min(m.r2, int(rows.size())); ++r) {
        auto& list = rows[size_t(r - 1)];
        for (size_t k = 0; k + 3 < list.size(); k += 4)
            if (list[k] == uint32_t(m.c1) && list[k + 1] == uint32_t(m.c2) && list[k + 2] == uint32_t(r - m.r1) &&
                list[k + 3] == uint32_t(m.r2 - r)) {
                list.erase(list.begin() + long(k), list.begin() + long(k + 4));
                break;
            }
    }
}

// Reads the quadruple that starts at k. The result of mergesNearRows has the same layout and is
// read with this function too.
CellRect tallArea(const std::vector<uint32_t>& tall, size_t k)
{
    return {int(tall[k]), int(tall[k + 1]), int(tall[k + 2]), int(tall[k + 3])};
}

// The listed areas that meet rows r1..r2, each once (taken on the first row
// of the span where it is met).
std::vector<CellRect> listedAreas(const MergeRows& rows, int r1, int r2)
{
    std::vector<CellRect> found;
    for (int r = std::max(1, r1); r <= std::min(r2, int(rows.size())); ++r) {
        const auto& list = rows[size_t(r - 1)];
        for (size_t k = 0; k + 3 < list.size(); k += 4) {
            // The distances turn back into row numbers: in row 4 the entry (2, 4, 1, 1) is the
            // area over rows 3 to 5.
            const CellRect m{r - int(list[k + 2]), int(list[k]), r + int(list[k + 3]), int(list[k + 1])};
            // An area is listed in each of its rows but taken in one. When rows 4 to 9 are asked
            // for, the area over rows 3 to 5 is taken at row 4, the larger of 4 and 3, and passed
            // over at row 5.
            if (r == std::max(r1, m.r1)) found.push_back(m);
        }
    }
    return found;
}

// An area after the rows (first = &CellRect::r1, last = &CellRect::r2) or
// columns d1..d2 were deleted; false when nothing of it is left (it lay in
// them, or a single cell is left).
bool afterLinesDeleted(CellRect& m, int CellRect::*first, int CellRect::*last, int d1, int d2)
{
    // The member pointers choose which pair of bounds is changed, so one routine serves rows and
    // columns. Deleting 5 to 6 turns an area over 3 to 8 into 3 to 6.
    const int n = d2 - d1 + 1;
    if (m.*first >= d1 && m.*last <= d2) return false;
    if (m.*first > d2) {
        m.*first -= n;
        m.*last -= n;
    } else if (m.*last >= d1) {  // overlaps the deleted lines
        // The part in front of the deleted lines stays and the part behind them closes up. With 3
        // to 6 deleted, 5 to 10 becomes 3 to 6; with 5 to 9 deleted, 4 to 6 shrinks to 4 alone.
        m.*first = std::min(m.*first, d1);
        m.*last = m.*last > d2 ? m.*last - n : d1 - 1;
    }
    return m.*last >= m.*first && !m.isSingle();
}
bool afterRowsDeleted(CellRect& m, int r1, int r2) { return afterLinesDeleted(m, &CellRect::r1, &CellRect::r2, r1, r2); }
}  // namespace

namespace {
// Whole numbers below 1e15 in size are written out in full, and that bound also keeps the cast to
// qint64 in range. Others get 15 significant digits, so the sum 0.1 + 0.2 reads 0.3, and 1e15
// itself reads 1e+15.
QString numberText(double v)
{
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) return QString::number(qint64(v));
    return QString::number(v, 'g', 15);
}
}  // namespace

// Gives the plain value without applying the cell's number format. Missing, empty and formula
// cells all give a null string, so a caller who must tell them apart has to look at the cell type.
QString Worksheet::text(int r, int c) const
{
    const Cell* cell = findCell(r, c);
    if (!cell) return QString();
    switch (cell->type) {
    case Cell::Text:
    case Cell::Error: return cell->text.toString();
    case Cell::Number: return numberText(cell->num);
    case Cell::Bool: return cell->num != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case Cell::Formula: return QString();  // formulas are not calculated
    default: return QString();
    }
}

bool Worksheet::isText(int r, int c) const
{
    const Cell* cell = findCell(r, c);
    return cell && cell->type == Cell::Text;
}

// An empty string turns the cell into an empty one but still stores it. The format is left alone.
void Worksheet::setText(int r, int c, const QString& t)
{
    Cell& cell = cellAt(r, c);
    cell.type = t.isEmpty() ? Cell::Empty : Cell::Text;
    cell.text = t;
    cell.num = 0;
}

// The text is cleared along with the change of type, so no earlier string stays behind the number.
void Worksheet::setNumber(int r, int c, double v)
{
    Cell& cell = cellAt(r, c);
    cell.type = Cell::Number;
    cell.num = v;
    cell.text.clear();
}

// The formula is kept without its equals sign: "=A1+B1" and "A1+B1" are both stored as "A1+B1".
void Worksheet::setFormula(int r, int c, const QString& f)
{
    Cell& cell = cellAt(r, c);
    cell.type = Cell::Formula;
    cell.text = CellText(f.startsWith(QLatin1Char('=')) ? QStringView(f).mid(1) : QStringView(f));
}

// Removes values but leaves formats, merges and row data. Only stored cells are visited, so
// clearing a whole column does not create any. The rectangle must start at row and column 1 or
// higher.
void Worksheet::clearContents(const CellRect& rc)
{
    const int rEnd = std::min(rc.r2, int(rows_.size()));
    for (int r = rc.r1; r <= rEnd; ++r) {
        auto& cells = rows_[size_t(r - 1)].cells;
        const int cEnd = std::min(rc.c2, int(cells.size()));
        for (int c = rc.c1; c <= cEnd; ++c) {
            Cell& cell = cells[size_t(c - 1)];
            cell.type = Cell::Empty;
            cell.text.clear();
            cell.num = 0;
        }
    }
}

// Goes further than clearContents: the formats return to style 0, full rows also lose their row
// format, and merged areas lying wholly inside are dissolved. An area that only overlaps the
// rectangle stays, unlike in unmerge.
void Worksheet::clear(const CellRect& rc)
{
    clearContents(rc);
    const int rEnd = std::min(rc.r2, int(rows_.size()));
    for (int r = rc.r1; r <= rEnd; ++r) {
        auto& row = rows_[size_t(r - 1)];
        const int cEnd = std::min(rc.c2, int(row.cells.size()));
        for (int c = rc.c1; c <= cEnd; ++c) row.cells[size_t(c - 1)].style = 0;
        if (rc.c1 == 1 && rc.c2 == kMaxCols) row.style = -1;
    }
    std::vector<CellRect> gone;
    // The areas are looked up while list and index still agree. mergesNearRows may return areas
    // outside these rows, so each one is tested again.
    const std::vector<uint32_t> near = mergesNearRows(rc.r1, rc.r2);
    for (size_t k = 0; k + 3 < near.size(); k += 4)
        if (rc.containsRect(tallArea(near, k))) gone.push_back(tallArea(near, k));
    if (gone.empty()) return;
    merges_.erase(std::remove_if(merges_.begin(), merges_.end(),
                                 [&](const CellRect& m) { return rc.containsRect(m); }),
                  merges_.end());
    // An index that is valid is corrected area by area, which spares a rebuild over the whole
    // list. An invalid one needs nothing, as the next lookup builds it from the list.
    if (mergeIndexValid_)
        for (const CellRect& m : gone) unindexArea(mergeRows_, tallMerges_, m);
}

// The first of these that exists decides: the stored cell, the row's format, the column's format,
// style 0. A stored cell wins even when its own style is 0.
uint32_t Worksheet::styleAt(int r, int c) const
{
    if (const Cell* cell = findCell(r, c)) return cell->style;
    if (r >= 1 && r <= int(rows_.size()) && rows_[size_t(r - 1)].style >= 0)
        return uint32_t(rows_[size_t(r - 1)].style);
    if (c >= 1 && c <= int(cols_.size()) && cols_[size_t(c - 1)].style >= 0) return uint32_t(cols_[size_t(c - 1)].style);
    return 0;
}

// Needs a workbook, because the number is looked up in that workbook's style table.
const CellStyle& Worksheet::style(int r, int c) const { return wb_->styles().at(styleAt(r, c)); }

void Worksheet::setStyleId(int r, int c, uint32_t id) { cellAt(r, c).style = id; }

// Cells share entries of the style table, so a change means finding or adding the changed style
// and giving the cells its number. fn runs once for each distinct old style, not once per cell, so
// its result must depend on nothing but the style it is handed.
void Worksheet::modifyStyle(const CellRect& rc, const std::function<void(CellStyle&)>& fn)
{
    StyleTable& st = wb_->styles();
    QHash<uint32_t, uint32_t> done;
    auto mapped = [&](uint32_t old) {
        auto it = done.constFind(old);
        if (it != done.constEnd()) return it.value();
        // Works on a copy: changing the table entry itself would alter other cells that carry the
        // same number.
        CellStyle s = st.at(old);
        fn(s);
        const uint32_t id = st.intern(s);
        done.insert(old, id);
        return id;
    };
    const bool wholeRows = rc.c1 == 1 && rc.c2 == kMaxCols;
    const bool wholeCols = rc.r1 == 1 && rc.r2 == kMaxRows;
    if (wholeRows) {
        // For the whole sheet the walk ends at the last stored row; otherwise rowRef would create
        // rows up to kMaxRows.
        const int rEnd = wholeCols ? int(rows_.size()) : rc.r2;
        for (int r = rc.r1; r <= rEnd; ++r) {
            RowInfo& row = rowRef(r);
            // The row's own format is changed as well as its cells, so cells stored later in this
            // row take the new format through cellAt. A row without a format starts from style 0.
            row.style = int32_t(mapped(row.style >= 0 ? uint32_t(row.style) : 0));
            for (auto& cell : row.cells) cell.style = mapped(cell.style);
        }
        return;
    }
    if (wholeCols) {
        // The columns' formats stand for cells that are not stored, and the loop after this one
        // changes those that are. No cells are created, although the range runs to kMaxRows.
        for (int c = rc.c1; c <= rc.c2; ++c) {
            ColInfo& col = colRef(c);
            col.style = int32_t(mapped(col.style >= 0 ? uint32_t(col.style) : 0));
        }
        for (auto& row : rows_) {
            const int cEnd = std::min(rc.c2, int(row.cells.size()));
            for (int c = rc.c1; c <= cEnd; ++c) row.cells[size_t(c - 1)].style = mapped(row.cells[size_t(c - 1)].style);
        }
        return;
    }
    // A plain rectangle has no row or column format to lean on, so each of its cells is created to
    // carry the style. Cost and memory grow with its area.
    for (int r = rc.r1; r <= rc.r2; ++r)
        for (int c = rc.c1; c <= rc.c2; ++c) {
            Cell& cell = cellAt(r, c);
            cell.style = mapped(cell.style);
        }
}

// Gives part of a text its own font by cutting the runs at both ends of the span and passing the
// fonts inside it to fn. start counts from 1. Cells that do not hold text and spans that miss the
// text are left without runs being changed.
void Worksheet::modifyCharacters(int r, int c, int start, int length, const std::function<void(Font&)>& fn)
{
    Cell& cell = cellAt(r, c);
    if (cell.type != Cell::Text || length <= 0) return;
    const Font cellFont = wb_->styles().at(cell.style).font;
    // Plain text is treated as one run without a font of its own, so the loop below needs no
    // separate case for it.
    RichText runs = cell.text.rich() ? *cell.text.rich() : RichText{RichRun{cell.text.toString(), false, Font()}};
    // Turns the 1-based start into a half-open span: start 3 with length 2 gives 2 to 4, the third
    // and fourth characters.
    const int from = std::max(0, start - 1);
    const int to = std::min(int(cell.text.size()), from + length);
    if (from >= to) return;
    RichText out;
    int pos = 0;
    for (const RichRun& run : runs) {
        const int a = pos, b = pos + int(run.text.size());
        pos = b;
        // Cuts the run into the parts before, inside and after the span. For "ABCDE" at position 0
        // and a span of 1 to 3 the cuts are 0, 1, 3, 5, which gives "A", "BC" and "DE"; parts of
        // no length are skipped.
        const int cuts[] = {a, std::clamp(from, a, b), std::clamp(to, a, b), b};
        for (int k = 0; k < 3; ++k) {
            if (cuts[k + 1] <= cuts[k]) continue;
            RichRun piece{run.text.mid(cuts[k] - a, cuts[k + 1] - cuts[k]), run.hasFont, run.font};
            if (k == 1) {
                // A run without a font shows the cell's font, so fn starts from that one and what
                // it does not touch keeps its look.
                if (!piece.hasFont) piece.font = cellFont;
                piece.hasFont = true;
                fn(piece.font);
            }
            // Neighbours that look alike are joined again, so repeated calls do not split the text
            // into ever more runs.
            if (!out.empty() && out.back().hasFont == piece.hasFont && (!piece.hasFont || out.back().font == piece.font))
                out.back().text += piece.text;
            else
                out.push_back(piece);
        }
    }
    // The characters stay the same and the run list is replaced as a whole, since it is held as
    // const and cannot be edited in place.
    cell.text = CellText::withRuns(cell.text.view(), std::make_shared<const RichText>(std::move(out)));
}

// Gives nullptr for a cell that is not stored and for plain text without runs. The runs belong to
// the cell, so do not keep the pointer across a change to it.
const RichText* Worksheet::richText(int r, int c) const
{
    const Cell* cell = findCell(r, c);
    return cell ? cell->text.rich() : nullptr;
}

// ---------------------------------------------------------------- borders

namespace {
// Both diagonals land in the default branch because they share one edge. Which of them is drawn is
// told by flags that the caller has to handle.
BorderEdge& edgeOf(Border& b, int which)
{
    switch (which) {
    case xlEdgeLeft: return b.left;
    case xlEdgeRight: return b.right;
    case xlEdgeTop: return b.top;
    case xlEdgeBottom: return b.bottom;
    default: return b.diagonal;
    }
}
}  // namespace

// A diagonal counts as a line only when its own flag is set; the shared edge may hold the style of
// the other one.
LineStyle Worksheet::borderAt(int r, int c, int edge) const
{
    const Border& b = style(r, c).border;
    switch (edge) {
    case xlEdgeLeft: return b.left.style;
    case xlEdgeRight: return b.right.style;
    case xlEdgeTop: return b.top.style;
    case xlEdgeBottom: return b.bottom.style;
    case xlDiagonalDown: return b.diagonalDown ? b.diagonal.style : LineStyle::None;
    case xlDiagonalUp: return b.diagonalUp ? b.diagonal.style : LineStyle::None;
    default: return LineStyle::None;
    }
}

namespace {
using EdgeFn = std::function<LineStyle(LineStyle)>;
}

// Applies a change of one edge over a range; outer edges also set the facing edge
// of the neighbouring cell so the shared line shows one state.
static void applyEdge(Worksheet& ws, const CellRect& rc, int edge, const EdgeFn& fn, const Color* color)
{
    // Changes one edge on a rectangle of cells through modifyStyle. fn receives the present line
    // style and returns the new one, which is how setBorderWeight and setBorderLineStyle keep the
    // half of the style they do not set.
    auto setOne = [&](const CellRect& cells, int which) {
        ws.modifyStyle(cells, [&](CellStyle& s) {
            if (which == xlDiagonalDown || which == xlDiagonalUp) {
                Border& b = s.border;
                const bool isDown = which == xlDiagonalDown;
                const LineStyle cur = (isDown ? b.diagonalDown : b.diagonalUp) ? b.diagonal.style : LineStyle::None;
                const LineStyle nw = fn(cur);
                if (nw == LineStyle::None) {
                    (isDown ? b.diagonalDown : b.diagonalUp) = false;
                    // Removing one diagonal just drops its flag while the other is still drawn;
                    // the shared style and colour are reset when both are gone.
                    if (!b.diagonalDown && !b.diagonalUp) b.diagonal = BorderEdge();
                } else {
                    (isDown ? b.diagonalDown : b.diagonalUp) = true;
                    // The style lives in the shared edge, so when both diagonals are drawn,
                    // setting one gives the other the same line.
                    b.diagonal.style = nw;
                    if (color) b.diagonal.color = *color;
                }
                return;
            }
            BorderEdge& e = edgeOf(s.border, which);
            e.style = fn(e.style);
            // An edge without a line keeps no colour. With a line and no colour given, the present
            // colour stays.
            if (e.style == LineStyle::None)
                e.color = Color();
            else if (color)
                e.color = *color;
        });
    };
    // The facing edge of a neighbouring cell is changed only where it shows a
    // line of its own, so a border never spreads formats outside the range.
    auto setFacing = [&](const CellRect& strip, int which) {
        for (int r = strip.r1; r <= strip.r2; ++r)
            for (int c = strip.c1; c <= strip.c2; ++c) {
                // findCell is used because it does not create cells, so a neighbour that is not
                // stored stays that way.
                const Cell* cell = ws.findCell(r, c);
                if (!cell || ws.borderAt(r, c, which) == LineStyle::None) continue;
                setOne({r, c, r, c}, which);
            }
    };
    switch (edge) {
    case xlEdgeLeft:
        setOne({rc.r1, rc.c1, rc.r2, rc.c1}, xlEdgeLeft);
        // The line between columns 2 and 3 can be stored as the left edge of 3 or the right edge
        // of 2. Setting it on column 3 also updates column 2 where a line is present, so the two
        // do not disagree. Column 1 has no such neighbour, and the other three sides work alike.
        if (rc.c1 > 1) setFacing({rc.r1, rc.c1 - 1, rc.r2, rc.c1 - 1}, xlEdgeRight);
        break;
    case xlEdgeRight:
        setOne({rc.r1, rc.c2, rc.r2, rc.c2}, xlEdgeRight);
        if (rc.c2 < kMaxCols) setFacing({rc.r1, rc.c2 + 1, rc.r2, rc.c2 + 1}, xlEdgeLeft);
        break;
    case xlEdgeTop:
        setOne({rc.r1, rc.c1, rc.r1, rc.c2}, xlEdgeTop);
        if (rc.r1 > 1) setFacing({rc.r1 - 1, rc.c1, rc.r1 - 1, rc.c2}, xlEdgeBottom);
        break;
    case xlEdgeBottom:
        setOne({rc.r2, rc.c1, rc.r2, rc.c2}, xlEdgeBottom);
        if (rc.r2 < kMaxRows) setFacing({rc.r2 + 1, rc.c1, rc.r2 + 1, rc.c2}, xlEdgeTop);
        break;
    case xlInsideVertical:
        // Each inner line is written on both cells that meet there. For columns 2 to 4 that means
        // the right edges of 2 and 3 and the left edges of 3 and 4. A single column has no inner
        // line.
        if (rc.c2 > rc.c1) {
            setOne({rc.r1, rc.c1, rc.r2, rc.c2 - 1}, xlEdgeRight);
            setOne({rc.r1, rc.c1 + 1, rc.r2, rc.c2}, xlEdgeLeft);
        }
        break;
    case xlInsideHorizontal:
        if (rc.r2 > rc.r1) {
            setOne({rc.r1, rc.c1, rc.r2 - 1, rc.c2}, xlEdgeBottom);
            setOne({rc.r1 + 1, rc.c1, rc.r2, rc.c2}, xlEdgeTop);
        }
        break;
    case xlDiagonalDown:
    case xlDiagonalUp: setOne(rc, edge); break;
    default: break;
    }
}

// Sets the edge to the given line whatever was there before. A null colour leaves the colour of an
// existing line as it is.
void Worksheet::setBorder(const CellRect& rc, int edge, int vbLineStyle, int vbWeight, const Color* color)
{
    const LineStyle ls = lineStyleFromVb(vbLineStyle, vbWeight);
    applyEdge(*this, rc, edge, [ls](LineStyle) { return ls; }, color);
}

// Keeps the kind of line and changes its weight. An edge without a line becomes a continuous one,
// since a weight alone would have nothing to show on.
void Worksheet::setBorderWeight(const CellRect& rc, int edge, int vbWeight)
{
    applyEdge(*this, rc, edge, [vbWeight](LineStyle cur) {
        const int st = cur == LineStyle::None ? xlContinuous : vbLineStyleOf(cur);
        return lineStyleFromVb(st, vbWeight);
    }, nullptr);
}

// The counterpart of setBorderWeight: the present weight is kept and the kind of line changes. An
// edge without a line starts with xlThin.
void Worksheet::setBorderLineStyle(const CellRect& rc, int edge, int vbLineStyle)
{
    applyEdge(*this, rc, edge, [vbLineStyle](LineStyle cur) {
        const int w = cur == LineStyle::None ? xlThin : vbWeightOf(cur);
        return lineStyleFromVb(vbLineStyle, w);
    }, nullptr);
}

// ---------------------------------------------------------------- merges

void Worksheet::buildMergeIndex() const
{
    // Derives both parts of the index afresh from merges_. It runs from const lookups, at the
    // first one after the index was dropped.
    mergeRows_.clear();
    tallMerges_.clear();
    for (const CellRect& m : merges_) indexArea(mergeRows_, tallMerges_, m, kTallMerge);
    mergeIndexValid_ = true;
}

// Must be called directly after an area is pushed to merges_, because it indexes the last entry.
// Without a valid index there is nothing to do, as a later build will include the area.
void Worksheet::noteMergeAppended()
{
    if (mergeIndexValid_ && !merges_.empty()) indexArea(mergeRows_, tallMerges_, merges_.back(), kTallMerge);
}

// Returns quadruples of r1, c1, r2, c2, to be read with tallArea. They may include areas that do
// not meet the rows, and they do not follow the order of merges_, so callers test them again.
std::vector<uint32_t> Worksheet::mergesNearRows(int r1, int r2) const
{
    std::vector<uint32_t> found;
    const auto add = [&found](const CellRect& m) {
        found.insert(found.end(), {uint32_t(m.r1), uint32_t(m.c1), uint32_t(m.r2), uint32_t(m.c2)});
    };
    if (r2 < r1) return found;
    // A range of many rows: every area.
    if (int64_t(r2) - r1 + 1 > int64_t(kTallMerge)) {
        for (const CellRect& m : merges_) add(m);
        return found;
    }
    if (!mergeIndexValid_) buildMergeIndex();
    for (const CellRect& m : listedAreas(mergeRows_, r1, r2)) add(m);
    // Tall areas are in no row list, so they are checked one by one for overlap with the rows.
    for (size_t k = 0; k + 3 < tallMerges_.size(); k += 4)
        if (int(tallMerges_[k]) <= r2 && int(tallMerges_[k + 2]) >= r1) add(tallArea(tallMerges_, k));
    return found;
}

void Worksheet::merge(const CellRect& rc)
{
    // Areas met by the new one are absorbed into it.
    CellRect area = rc;
    bool grown = true;
    // Growing can bring in areas that were not met before, so the search repeats until a pass
    // changes nothing. Merging A1:B2 with B2:C3 and A3:A5 present gives A1:C3 first; that meets
    // A3:A5 and becomes A1:C5.
    while (grown) {
        grown = false;
        const std::vector<uint32_t> near = mergesNearRows(area.r1, area.r2);
        for (size_t k = 0; k + 3 < near.size(); k += 4) {
            const CellRect m = tallArea(near, k);
            if (m.intersects(area) && !area.containsRect(m)) {
                area = {std::min(area.r1, m.r1), std::min(area.c1, m.c1), std::max(area.r2, m.r2), std::max(area.c2, m.c2)};
                grown = true;
            }
        }
    }
    // The absorbed areas leave the list before the new one enters, so that merged areas do not
    // overlap.
    unmerge(area);
    if (area.isSingle()) return;
    // Only the top-left value is kept.
    for (int r = area.r1; r <= area.r2; ++r)
        for (int c = area.c1; c <= area.c2; ++c)
            if (!(r == area.r1 && c == area.c1)) clearContents({r, c, r, c});
    // The push and the note belong together in this order, as noteMergeAppended reads the last
    // entry of the list.
    merges_.push_back(area);
    noteMergeAppended();
}

// An area that shares even one cell with the rectangle is dissolved whole: unmerging B2 removes a
// merge over A1:C3. Values and formats stay as they are.
void Worksheet::unmerge(const CellRect& rc)
{
    std::vector<CellRect> gone;
    const std::vector<uint32_t> near = mergesNearRows(rc.r1, rc.r2);
    for (size_t k = 0; k + 3 < near.size(); k += 4)
        if (rc.intersects(tallArea(near, k))) gone.push_back(tallArea(near, k));
    if (gone.empty()) return;
    merges_.erase(std::remove_if(merges_.begin(), merges_.end(), [&](const CellRect& m) { return rc.intersects(m); }),
                  merges_.end());
    // The same areas leave the index that just left the list, so it stays valid without a rebuild.
    if (mergeIndexValid_)
        for (const CellRect& m : gone) unindexArea(mergeRows_, tallMerges_, m);
}

// Gives the merged area around a cell, or the cell itself as a 1 by 1 area when it is not merged.
// It may build the index, although it is const.
CellRect Worksheet::mergeArea(int r, int c) const
{
    if (!mergeIndexValid_) buildMergeIndex();
    if (r >= 1 && r <= int(mergeRows_.size())) {
        const auto& list = mergeRows_[size_t(r - 1)];
        for (size_t k = 0; k + 3 < list.size(); k += 4)
            if (c >= int(list[k]) && c <= int(list[k + 1])) return {r - int(list[k + 2]), int(list[k]), r + int(list[k + 3]), int(list[k + 1])};
    }
    // The row lists do not hold tall areas, so a miss there is not yet an answer.
    for (size_t k = 0; k + 3 < tallMerges_.size(); k += 4)
        if (tallArea(tallMerges_, k).contains(r, c)) return tallArea(tallMerges_, k);
    return {r, c, r, c};
}

bool Worksheet::isMerged(int r, int c) const { return !mergeArea(r, c).isSingle(); }

// ---------------------------------------------------------------- rows and columns

double Worksheet::rowHeight(int r) const { return rowHidden(r) ? 0 : ownRowHeight(r); }

// The height the row has or would have when shown, whether or not it is hidden. A negative stored
// height means that none was set, so the default applies.
double Worksheet::ownRowHeight(int r) const
{
    if (r >= 1 && r <= int(rows_.size()) && rows_[size_t(r - 1)].height >= 0) return rows_[size_t(r - 1)].height;
    return defaultRowHeight_;
}

void Worksheet::setRowHeight(int r, double pt)
{
    if (r < 1 || r > kMaxRows) return;
    RowInfo& row = rowRef(r);
    // For example 12.34 points are 246.8 twentieths, rounded to 247, which gives 12.35. Results
    // outside 0 to 409 are pulled to the nearer bound.
    row.height = std::clamp(std::round(pt * 20.0) / 20.0, 0.0, 409.0);  // whole twips
    row.custom = true;
}

bool Worksheet::rowHidden(int r) const
{
    return r >= 1 && r <= int(rows_.size()) && rows_[size_t(r - 1)].hidden;
}

void Worksheet::setRowHidden(int r, bool hidden)
{
    if (r >= 1 && r <= kMaxRows) rowRef(r).hidden = hidden;
}

// Looks for a stored height, not at the custom flag, so a row sized by autoFitRows counts too.
bool Worksheet::rowHasCustomHeight(int r) const
{
    return r >= 1 && r <= int(rows_.size()) && rows_[size_t(r - 1)].height >= 0;
}

// Widths are stored in the file's unit and converted on the way out: to characters here and to
// points in columnWidthPoints. A negative stored width stands for the sheet's default.
double Worksheet::columnWidth(int c) const
{
    if (c >= 1 && c <= int(cols_.size()) && cols_[size_t(c - 1)].width >= 0)
        return wb_->fileWidthToChars(cols_[size_t(c - 1)].width);
    return defaultColChars_;
}

// Takes characters, limited to 0 to 255, and stores the file's unit, so the result depends on the
// workbook that does the conversion.
void Worksheet::setColumnWidth(int c, double chars)
{
    if (c < 1 || c > kMaxCols) return;
    colRef(c).width = wb_->charsToFileWidth(std::clamp(chars, 0.0, 255.0));
}

double Worksheet::columnWidthPoints(int c) const
{
    if (c >= 1 && c <= int(cols_.size()) && cols_[size_t(c - 1)].width >= 0)
        return wb_->fileWidthToPoints(cols_[size_t(c - 1)].width);
    return wb_->charsToPoints(defaultColChars_);
}

bool Worksheet::columnHidden(int c) const
{
    return c >= 1 && c <= int(cols_.size()) && cols_[size_t(c - 1)].hidden;
}

void Worksheet::setColumnHidden(int c, bool hidden)
{
    if (c >= 1 && c <= kMaxCols) colRef(c).hidden = hidden;
}

// The distance from the top of the sheet to the upper edge of row r, with hidden rows counting
// nothing.
double Worksheet::rowTop(int r) const
{
    double top = 0;
    const int n = std::min(r - 1, int(rows_.size()));
    for (int i = 1; i <= n; ++i)
        if (!rows_[size_t(i - 1)].hidden) top += rowHeight(i);
    // Rows past the stored ones share the default height and are added in one step: for row 11
    // with 3 stored rows, 7 default heights follow the sum of the three.
    if (r - 1 > n) top += double(r - 1 - n) * defaultRowHeight_;
    return top;
}

double Worksheet::columnLeft(int c) const
{
    double left = 0;
    for (int i = 1; i < c; ++i)
        if (!columnHidden(i)) left += columnWidthPoints(i);
    return left;
}

// The reverse of rowTop: finds the row that holds a height and how far below its upper edge it
// lies. With rows of 15 points, 20 gives row 2 and offset 5, and exactly 15 gives row 2 and offset
// 0.
int Worksheet::rowAt(double top, double* offset) const
{
    double y = 0;
    int r = 1;
    for (;; ++r) {
        const double h = rowHidden(r) ? 0 : rowHeight(r);
        // A row of no height cannot hold a point at or below its top edge, so hidden rows are
        // passed over. The last row ends the search however large the height is.
        if (top < y + h || r >= kMaxRows) break;
        y += h;
    }
    if (offset) *offset = std::max(0.0, top - y);
    return r;
}

// Same walk as rowAt, over column widths in points; a position past the sheet ends in the last
// column.
int Worksheet::columnAt(double left, double* offset) const
{
    double x = 0;
    int c = 1;
    for (;; ++c) {
        const double w = columnHidden(c) ? 0 : columnWidthPoints(c);
        if (left < x + w || c >= kMaxCols) break;
        x += w;
    }
    if (offset) *offset = std::max(0.0, left - x);
    return c;
}

// A positive delta inserts and a negative one deletes that many rows from row at. With at 5 and
// delta -2, shapes anchored in rows 5 and 6 are removed and one in row 7 moves to 5. Offsets
// inside the cell do not change.
void Worksheet::shiftAnchorsRows(int at, int delta)
{
    for (auto it = shapes_.begin(); it != shapes_.end();) {
        Shape& s = **it;
        if (delta < 0 && s.anchorRow >= at && s.anchorRow < at - delta) {
            // The name index holds plain pointers, so it is dropped before the shape is destroyed;
            // otherwise a later search by name would read freed memory.
            forgetShapeNames();
            it = shapes_.erase(it);  // anchored in deleted rows
            continue;
        }
        if (s.anchorRow >= at) s.anchorRow += delta;
        ++it;
    }
}

// The column counterpart of shiftAnchorsRows, with the same removal of shapes anchored in deleted
// cells.
void Worksheet::shiftAnchorsCols(int at, int delta)
{
    for (auto it = shapes_.begin(); it != shapes_.end();) {
        Shape& s = **it;
        if (delta < 0 && s.anchorCol >= at && s.anchorCol < at - delta) {
            forgetShapeNames();
            it = shapes_.erase(it);
            continue;
        }
        if (s.anchorCol >= at) s.anchorCol += delta;
        ++it;
    }
}

void Worksheet::insertRows(int r, int count)
{
    if (r < 1 || count < 1) return;
    // When r lies past the stored rows nothing has to move in the storage, but merges, breaks,
    // anchors and names below still have to.
    if (r <= int(rows_.size())) {
        RowInfo blank;
        if (r > 1) {
            // The new rows take the format and height of the row above.
            const RowInfo& above = rows_[size_t(r - 2)];
            blank.height = above.height;
            blank.custom = above.custom;
            blank.style = above.style;
            // The new cells carry the formats of the row above and none of its contents.
            blank.cells.resize(above.cells.size());
            for (size_t i = 0; i < above.cells.size(); ++i) blank.cells[i].style = above.cells[i].style;
        }
        rows_.insert(rows_.begin() + (r - 1), size_t(count), blank);
    }
    // An area that starts at or below r moves as a whole, and one that reaches over r grows. With
    // 2 rows inserted at 4, an area over 4 to 6 becomes 6 to 8 and one over 3 to 5 becomes 3 to 7.
    for (auto& m : merges_) {
        if (m.r1 >= r) {
            m.r1 += count;
            m.r2 += count;
        } else if (m.r2 >= r) {
            m.r2 += count;
        }
    }
    // The index moves its rows down; an area reaching over the new rows lists them too.
    if (mergeIndexValid_) {
        for (size_t k = 0; k + 3 < tallMerges_.size(); k += 4) {
            if (int(tallMerges_[k]) >= r) {
                tallMerges_[k] += uint32_t(count);
                tallMerges_[k + 2] += uint32_t(count);
            } else if (int(tallMerges_[k + 2]) >= r) {
                tallMerges_[k + 2] += uint32_t(count);
            }
        }
        // If r is past the row lists, no listed area reaches it, since the lists run at least to
        // the last row of each area in them.
        if (r <= int(mergeRows_.size())) {
            std::vector<CellRect> over;
            // Areas covering both r - 1 and r change their distances, so they are taken out before
            // the lists move and listed again afterwards. For the others the distances stay true
            // and moving the lists is enough.
            for (const CellRect& m : listedAreas(mergeRows_, r - 1, r - 1))
                if (m.r2 >= r) over.push_back(m);
            for (const CellRect& m : over) unindexArea(mergeRows_, tallMerges_, m);
            mergeRows_.insert(mergeRows_.begin() + (r - 1), size_t(count), std::vector<uint32_t>());
            for (CellRect m : over) {
                m.r2 += count;
                // The grown area may now exceed kTallMerge; indexArea then puts it into the tall
                // list.
                indexArea(mergeRows_, tallMerges_, m, kTallMerge);
            }
        }
    }
    // Breaks at or below the new rows move down (only they are touched).
    const std::vector<int> moved(rowBreaks_.lower_bound(r), rowBreaks_.end());
    // The breaks are removed before they return at their new rows, so a moved one cannot fall
    // together with one still waiting to move. They go back in rising order, which suits the
    // insertion hint at the end of the set.
    rowBreaks_.erase(rowBreaks_.lower_bound(r), rowBreaks_.end());
    for (int b : moved) rowBreaks_.insert(rowBreaks_.end(), b + count);
    shiftAnchorsRows(r, count);
    // The flag says whether rows (true) or columns (false) were shifted; the signed count that
    // follows is negative for a deletion.
    ShiftDefinedNames(*this, true, r, count);
}

// Removes rows r1 to r2, both included. List, index, breaks, anchors and names are each brought to
// the new numbering here, so a new structure that stores row numbers needs its step here and in
// insertRows.
void Worksheet::deleteRows(int r1, int r2)
{
    if (r1 < 1 || r2 < r1) return;
    const int n = r2 - r1 + 1;
    if (r1 <= int(rows_.size()))
        rows_.erase(rows_.begin() + (r1 - 1), rows_.begin() + std::min(r2, int(rows_.size())));
    size_t kept = 0;
    // Works on a copy of each area and writes the survivors back to the front, so the list keeps
    // its order without a second vector.
    for (CellRect m : merges_)
        if (afterRowsDeleted(m, r1, r2)) merges_[kept++] = m;
    merges_.resize(kept);
    if (mergeIndexValid_) {
        std::vector<uint32_t> tall;
        for (size_t k = 0; k + 3 < tallMerges_.size(); k += 4) {
            CellRect m = tallArea(tallMerges_, k);
            // A tall area that shrinks below kTallMerge may stay in this list, because lookups
            // read both parts of the index.
            if (afterRowsDeleted(m, r1, r2)) tall.insert(tall.end(), {uint32_t(m.r1), uint32_t(m.c1), uint32_t(m.r2), uint32_t(m.c2)});
        }
        tallMerges_ = std::move(tall);
        if (r1 <= int(mergeRows_.size())) {
            // Areas that meet the deleted rows lose part of their height, so they are unlisted
            // with their old coordinates before the row lists go and listed again with the new
            // ones. Doing it after the erase would leave entries that no longer match.
            std::vector<CellRect> met = listedAreas(mergeRows_, r1, r2);
            for (const CellRect& m : met) unindexArea(mergeRows_, tallMerges_, m);
            mergeRows_.erase(mergeRows_.begin() + (r1 - 1), mergeRows_.begin() + std::min(r2, int(mergeRows_.size())));
            for (CellRect m : met)
                if (afterRowsDeleted(m, r1, r2)) indexArea(mergeRows_, tallMerges_, m, kTallMerge);
        }
    }
    // Breaks in the rows go, those below move up (only they are touched).
    const std::vector<int> moved(rowBreaks_.upper_bound(r2), rowBreaks_.end());
    rowBreaks_.erase(rowBreaks_.lower_bound(r1), rowBreaks_.end());
    for (int b : moved) rowBreaks_.insert(rowBreaks_.end(), b - n);
    shiftAnchorsRows(r1, -n);
    ShiftDefinedNames(*this, true, r1, -n);
}

// Works row by row, since cells are stored by row. A row whose cells end before c needs no change.
void Worksheet::insertColumns(int c, int count)
{
    if (c < 1 || count < 1) return;
    for (auto& row : rows_) {
        if (c <= int(row.cells.size())) {
            Cell blank;
            // New cells take the format of the cell to their left, not its contents; at column 1
            // there is no such cell.
            if (c > 1) blank.style = row.cells[size_t(c - 2)].style;
            row.cells.insert(row.cells.begin() + (c - 1), size_t(count), blank);
        }
    }
    if (c <= int(cols_.size())) {
        // New columns take the width and format of the column to their left.
        ColInfo blank = c > 1 ? cols_[size_t(c - 2)] : ColInfo();
        cols_.insert(cols_.begin() + (c - 1), size_t(count), blank);
    }
    for (auto& m : merges_) {
        if (m.c1 >= c) {
            m.c1 += count;
            m.c2 += count;
        } else if (m.c2 >= c) {
            m.c2 += count;
        }
    }
    // The index holds column numbers as they are, so unlike with rows no list can just be moved.
    // It is dropped and built again at the next lookup.
    forgetMergeIndex();
    std::set<int> nb;
    for (int b : colBreaks_) nb.insert(b >= c ? b + count : b);
    colBreaks_ = nb;
    shiftAnchorsCols(c, count);
    ShiftDefinedNames(*this, false, c, count);
}

// Removes columns c1 to c2, both included, with the same steps as insertColumns in reverse. The
// parts of cells and columns that are not stored need no work, hence the limits on the erased
// ends.
void Worksheet::deleteColumns(int c1, int c2)
{
    if (c1 < 1 || c2 < c1) return;
    const int n = c2 - c1 + 1;
    for (auto& row : rows_)
        if (c1 <= int(row.cells.size()))
            row.cells.erase(row.cells.begin() + (c1 - 1), row.cells.begin() + std::min(c2, int(row.cells.size())));
    if (c1 <= int(cols_.size())) cols_.erase(cols_.begin() + (c1 - 1), cols_.begin() + std::min(c2, int(cols_.size())));
    std::vector<CellRect> keep;
    // Each area is adjusted as a copy; one that lay in the deleted columns or shrank to a single
    // cell is left out.
    for (auto m : merges_)
        if (afterLinesDeleted(m, &CellRect::c1, &CellRect::c2, c1, c2)) keep.push_back(m);
    merges_ = keep;
    forgetMergeIndex();
    std::set<int> nb;
    for (int b : colBreaks_) {
        // Breaks in the deleted columns go; those behind them move left by n.
        if (b >= c1 && b <= c2) continue;
        nb.insert(b > c2 ? b - n : b);
    }
    colBreaks_ = nb;
    shiftAnchorsCols(c1, -n);
    ShiftDefinedNames(*this, false, c1, -n);
}

namespace {

// The style numbers of a sheet of one workbook as another workbook numbers
// them: each distinct style interned into the target once a copy, however
// many cells carry it.
class StyleMap {
public:
    // The table is sized from the source's styles at this moment, so the source should not gain
    // styles while the map is in use. Within one workbook no table is needed.
    StyleMap(Workbook* to, const Workbook* from) : to_(to), from_(from)
    {
        if (to_ != from_) mapped_.assign(from_->styles().size(), kUnmapped);
    }
    // Translates one style number, interning it into the target at its first use and reading the
    // stored answer later. Within one workbook the number comes back unchanged.
    uint32_t operator()(uint32_t id)
    {
        if (to_ == from_) return id;
        // A number past the table is its default style, as the table reads it.
        uint32_t& m = mapped_[id < mapped_.size() ? id : 0];
        if (m == kUnmapped) m = to_->styles().intern(from_->styles().at(id));
        return m;
    }

private:
    // Marks an entry that has not been translated yet; 0 could not serve, as it is a valid style
    // number.
    static constexpr uint32_t kUnmapped = UINT32_MAX;
    Workbook* to_;
    const Workbook* from_;
    std::vector<uint32_t> mapped_;
};

}  // namespace

// Copies the top-level shapes whose anchor cell lies in the rectangle, with a group bringing its
// children along. How far a shape reaches beyond its anchor does not matter.
void Worksheet::copyShapesIn(const CellRect& rc, Worksheet& target, int dRow, int dCol)
{
    // The copies are gathered first because the target can be this same sheet, and adding to
    // shapes_ during the loop would invalidate it.
    std::vector<std::unique_ptr<Shape>> copies;
    for (const auto& s : shapes_) {
        if (!rc.contains(s->anchorRow, s->anchorCol)) continue;
        auto c = s->clone();
        c->anchorRow += dRow;
        c->anchorCol += dCol;
        copies.push_back(std::move(c));
    }
    for (auto& c : copies) {
        target.assignIds(c.get());
        // The check comes before the copy joins the sheet; afterwards the search could find the
        // copy itself.
        if (target.shape(c->name)) c->name = target.uniqueShapeName(c->name);
        target.shapes_.push_back(std::move(c));
    }
}

void Worksheet::copyRows(int r1, int r2, int dest) { copyRows(r1, r2, *this, dest); }

// Overwrites the rows from dest on and inserts nothing. Rows, merges and breaks are read into
// local copies before the target is touched, so source and destination may overlap on the same
// sheet.
void Worksheet::copyRows(int r1, int r2, Worksheet& target, int dest)
{
    if (r1 < 1 || r2 < r1 || dest < 1) return;
    const int n = r2 - r1 + 1;
    std::vector<RowInfo> src;
    src.reserve(size_t(n));
    // Rows past the stored ones are copied as blank rows, so they clear what stood at the
    // destination.
    for (int r = r1; r <= r2; ++r) src.push_back(r <= int(rows_.size()) ? rows_[size_t(r - 1)] : RowInfo());
    // The areas inside the rows, in the list's order; the index tells how many
    // there are, so the walk ends at the last (a template page at the top of a
    // long sheet is found among the first areas).
    std::vector<CellRect> srcMerges;
    size_t inside = 0;
    const std::vector<uint32_t> near = mergesNearRows(r1, r2);
    for (size_t k = 0; k + 3 < near.size(); k += 4)
        if (int(near[k]) >= r1 && int(near[k + 2]) <= r2) ++inside;
    for (auto m = merges_.begin(); m != merges_.end() && srcMerges.size() < inside; ++m)
        if (m->r1 >= r1 && m->r2 <= r2) srcMerges.push_back(*m);
    std::vector<int> srcBreaks;
    for (auto b = rowBreaks_.lower_bound(r1); b != rowBreaks_.end() && *b <= r2; ++b) srcBreaks.push_back(*b);

    const CellRect destRc{dest, 1, dest + n - 1, kMaxCols};
    auto& tm = target.merges_;
    // Areas that touch the destination rows go even when they stick out of them. The source areas
    // are already saved, so an overlap does not lose them.
    target.unmerge(destRc);
    StyleMap styleIn(target.wb_, wb_);
    for (int i = 0; i < n; ++i) {
        RowInfo row = src[size_t(i)];
        if (&target != this) {
            // Another sheet may belong to another workbook, where the same style number can mean a
            // different format.
            for (auto& cell : row.cells) cell.style = styleIn(cell.style);
            if (row.style >= 0) row.style = int32_t(styleIn(uint32_t(row.style)));
        }
        target.rowRef(dest + i) = std::move(row);
    }
    const int d = dest - r1;
    for (auto m : srcMerges) {
        m.r1 += d;
        m.r2 += d;
        tm.push_back(m);
        target.noteMergeAppended();
    }
    // The destination's own breaks are replaced by those of the source, moved by the same distance
    // as the rows.
    target.rowBreaks_.erase(target.rowBreaks_.lower_bound(dest), target.rowBreaks_.lower_bound(dest + n));
    for (int b : srcBreaks) target.rowBreaks_.insert(b + d);
    copyShapesIn({r1, 1, r2, kMaxCols}, target, d, 0);
}

// Copies within this sheet and overwrites the columns from dest on. Each row's source cells are
// saved before writing, so the two ranges may overlap.
void Worksheet::copyColumns(int c1, int c2, int dest)
{
    if (c1 < 1 || c2 < c1 || dest < 1) return;
    const int n = c2 - c1 + 1;
    const int d = dest - c1;
    for (auto& row : rows_) {
        std::vector<Cell> src;
        for (int c = c1; c <= c2; ++c) src.push_back(c <= int(row.cells.size()) ? row.cells[size_t(c - 1)] : Cell());
        if (int(row.cells.size()) < dest + n - 1) row.cells.resize(size_t(dest + n - 1));
        for (int i = 0; i < n; ++i) row.cells[size_t(dest - 1 + i)] = src[size_t(i)];
    }
    std::vector<ColInfo> srcCols;
    for (int c = c1; c <= c2; ++c) srcCols.push_back(c <= int(cols_.size()) ? cols_[size_t(c - 1)] : ColInfo());
    for (int i = 0; i < n; ++i) colRef(dest + i) = srcCols[size_t(i)];
    // Collected before the destination is cleared, because that step can remove a source area when
    // the ranges overlap.
    std::vector<CellRect> srcMerges;
    for (const auto& m : merges_)
        if (m.c1 >= c1 && m.c2 <= c2) srcMerges.push_back(m);
    const CellRect destRc{1, dest, kMaxRows, dest + n - 1};
    merges_.erase(std::remove_if(merges_.begin(), merges_.end(), [&](const CellRect& m) { return destRc.intersects(m); }),
                  merges_.end());
    for (auto m : srcMerges) {
        m.c1 += d;
        m.c2 += d;
        merges_.push_back(m);
    }
    forgetMergeIndex();
    std::vector<int> srcBreaks;
    for (int b : colBreaks_)
        if (b >= c1 && b <= c2) srcBreaks.push_back(b);
    for (int b = dest; b < dest + n; ++b) colBreaks_.erase(b);
    for (int b : srcBreaks) colBreaks_.insert(b + d);
    copyShapesIn({1, c1, kMaxRows, c2}, *this, 0, d);
}

// Sends full rows to copyRows and full columns within one sheet to copyColumns, so that heights,
// widths and breaks go along. What is left is copied cell by cell.
void Worksheet::copyRange(const CellRect& whole, Worksheet& target, int row, int col)
{
    if (whole.c1 == 1 && whole.c2 == kMaxCols) {
        copyRows(whole.r1, whole.r2, target, row);
        return;
    }
    if (whole.r1 == 1 && whole.r2 == kMaxRows && &target == this) {
        copyColumns(whole.c1, whole.c2, col);
        return;
    }
    // Whole columns to another sheet: the rows in use are what there is to copy.
    StyleMap styleIn(target.wb_, wb_);
    CellRect rc = whole;
    if (rc.r1 == 1 && rc.r2 == kMaxRows) {
        rc.r2 = std::max(1, int(rows_.size()));
        // A merged area can reach below the last stored row, so the row limit is extended until
        // the areas count as inside the range.
        for (const auto& m : merges_) rc.r2 = std::max(rc.r2, m.r2);
        for (int c = rc.c1; c <= rc.c2; ++c) {
            if (c > int(cols_.size())) break;
            ColInfo ci = cols_[size_t(c - 1)];
            if (target.wb_ != wb_) {
                if (ci.style >= 0) ci.style = int32_t(styleIn(uint32_t(ci.style)));
                // The width passes through characters, so the column holds the same number of
                // characters of the target's default font.
                if (ci.width >= 0) ci.width = target.wb_->charsToFileWidth(wb_->fileWidthToChars(ci.width));
            }
            target.colRef(col + c - rc.c1) = ci;
        }
    }
    const int nr = rc.r2 - rc.r1 + 1, nc = rc.c2 - rc.c1 + 1;
    // The block is read completely before the first write, so it may be copied onto a place that
    // overlaps it. It is filled row by row, and the write loop must use the same order.
    std::vector<Cell> src;
    src.reserve(size_t(nr) * size_t(nc));
    for (int r = rc.r1; r <= rc.r2; ++r)
        for (int c = rc.c1; c <= rc.c2; ++c) {
            const Cell* cell = findCell(r, c);
            Cell copy = cell ? *cell : Cell();
            // A cell that is not stored still shows the format of its row or column, and the copy
            // has to carry it, as the destination's row or column may differ.
            if (!cell) copy.style = styleAt(r, c);
            if (&target != this) copy.style = styleIn(copy.style);
            src.push_back(copy);
        }
    std::vector<CellRect> srcMerges;
    for (const auto& m : merges_)
        if (rc.containsRect(m)) srcMerges.push_back(m);
    const CellRect destRc{row, col, row + nr - 1, col + nc - 1};
    auto& tm = target.merges_;
    tm.erase(std::remove_if(tm.begin(), tm.end(), [&](const CellRect& m) { return destRc.intersects(m); }), tm.end());
    size_t k = 0;
    for (int r = 0; r < nr; ++r)
        for (int c = 0; c < nc; ++c) target.cellAt(row + r, col + c) = src[k++];
    for (auto m : srcMerges) {
        // The areas move by the distance between the two upper left corners: from B2 to row 5,
        // column 4 that is 3 rows down and 2 columns right.
        m.r1 += row - rc.r1;
        m.r2 += row - rc.r1;
        m.c1 += col - rc.c1;
        m.c2 += col - rc.c1;
        tm.push_back(m);
    }
    // The list was changed directly, so the index no longer matches and is dropped.
    target.forgetMergeIndex();
    copyShapesIn(rc, target, row - rc.r1, col - rc.c1);
}

// Works out the height without storing it; autoFitRows does that. The result is rounded up to a
// step of 0.75 points, one pixel at 96 per inch, and does not exceed 409.
double Worksheet::fittedRowHeight(int r) const
{
    // The row takes the tallest of its formatted cells: their font's line, or
    // the lines their text needs. A row without formats keeps the default line.
    const Font& def = wb_->defaultFont();
    double best = 0;
    if (r >= 1 && r <= int(rows_.size())) {
        const RowInfo& row = rows_[size_t(r - 1)];
        if (row.style >= 0) best = TextMeasure::lineHeight(wb_->styles().at(uint32_t(row.style)).font.size);
        // The column spans of the merges through this row, from the index of
        // the areas by row (a sheet of many pages holds many merges).
        std::vector<std::pair<int, int>> merged;
        const std::vector<uint32_t> near = mergesNearRows(r, r);
        for (size_t k = 0; k + 3 < near.size(); k += 4)
            if (int(near[k]) <= r && r <= int(near[k + 2])) merged.emplace_back(int(near[k + 1]), int(near[k + 3]));
        const auto isMergedHere = [&merged](int c) {
            for (const auto& [c1, c2] : merged)
                if (c1 <= c && c <= c2) return true;
            return false;
        };
        const auto& cells = row.cells;
        for (int c = 1; c <= int(cells.size()); ++c) {
            const Cell& cell = cells[size_t(c - 1)];
            // Cells without content and format do not count, but an empty cell with a format does,
            // by the line height of its font.
            if (cell.type == Cell::Empty && cell.style == 0) continue;
            if (isMergedHere(c)) continue;  // merged cells do not take part
            const CellStyle& st = wb_->styles().at(cell.style);
            double size = st.font.size;
            // With mixed fonts the largest run decides the size for the entire text.
            if (const RichText* rich = cell.text.rich())
                for (const auto& run : *rich)
                    if (run.hasFont) size = std::max(size, run.font.size);
            const double line = TextMeasure::lineHeight(size);
            if (cell.type == Cell::Empty || cell.type == Cell::Formula) {
                best = std::max(best, line);
                continue;
            }
            const QString fontName = st.font.name.isEmpty() ? def.name : st.font.name;
            const QString t = text(r, c);
            double h;
            if (st.align.rotation == 255) {
                h = TextMeasure::textSize(t, fontName, size, st.font.bold, TextMeasure::Stacked).height() + 3.0;
            } else if (st.align.rotation != 0) {
                const double w = TextMeasure::lineWidth(t, fontName, size, st.font.bold);
                // Values up to 90 are used as the angle and larger ones have 90 taken off, so 135
                // is a slant of 45 degrees. For the height the direction of the slant makes no
                // difference.
                const int deg = st.align.rotation <= 90 ? st.align.rotation : st.align.rotation - 90;
                const double rad = deg * M_PI / 180.0;
                // The height of the box around a slanted line. A text 40 wide with a line of 15 at
                // 30 degrees needs 20 + 12.99, plus the margin of 3, about 36.
                h = w * std::sin(rad) + line * std::cos(rad) + 3.0;
            } else if (st.align.wrap) {
                // The margin and 9 points per indent step are not available to the text. The lower
                // limit of 1 keeps the width positive in narrow or hidden-away columns.
                const double avail = std::max(1.0, columnWidthPoints(c) - 3.0 - st.align.indent * 9.0);
                const int lines = int(TextMeasure::wrapLines(t, fontName, size, st.font.bold, avail).size());
                h = std::max(1, lines) * line;
            } else {
                h = line;
            }
            best = std::max(best, h);
        }
    }
    if (best <= 0) best = TextMeasure::lineHeight(def.size);
    // A height of 13 is 17.33 steps, rounded up to 18, which gives 13.5. The small subtraction
    // keeps a height that already is a whole number of steps from being pushed up one more by
    // rounding noise.
    return std::min(409.0, std::ceil(best / 0.75 - 1e-9) * 0.75);
}

void Worksheet::autoFitRows(int r1, int r2)
{
    // The end is limited to the stored rows, so fitting a whole column does not create rows up to
    // the sheet's end. Row r1 is fitted even when it is not stored.
    const int last = std::min(r2, std::max(int(rows_.size()), r1));
    for (int r = r1; r <= last; ++r) {
        // Hidden rows keep the height they had.
        if (rowHidden(r)) continue;
        RowInfo& row = rowRef(r);
        row.height = fittedRowHeight(r);
        row.custom = false;
    }
}

// Sizes columns by their widest line of text. Merged cells do not count, as their text has more
// than one column to spread over, and formulas have no text to measure. c1 must not lie past
// kMaxCols or c2.
void Worksheet::autoFitColumns(int c1, int c2)
{
    const Font& def = wb_->defaultFont();
    const int last = std::min(c2, kMaxCols);
    // A negative entry means that nothing was measured in the column, and its width then stays as
    // it is.
    std::vector<double> widest(size_t(last - c1 + 1), -1.0);
    for (int r = 1; r <= int(rows_.size()); ++r) {
        const auto& cells = rows_[size_t(r - 1)].cells;
        for (int c = c1; c <= std::min(last, int(cells.size())); ++c) {
            const Cell& cell = cells[size_t(c - 1)];
            if (cell.type == Cell::Empty || cell.type == Cell::Formula || isMerged(r, c)) continue;
            const CellStyle& st = wb_->styles().at(cell.style);
            const QString fontName = st.font.name.isEmpty() ? def.name : st.font.name;
            double w = 0;
            for (const QString& ln : text(r, c).split(QLatin1Char('\n')))
                w = std::max(w, TextMeasure::lineWidth(ln, fontName, st.font.size, st.font.bold));
            widest[size_t(c - c1)] = std::max(widest[size_t(c - c1)], w);
        }
    }
    // The added 3 points are the margin that fittedRowHeight takes off again when it wraps text.
    for (int c = c1; c <= last; ++c)
        if (widest[size_t(c - c1)] >= 0) setColumnWidth(c, wb_->pointsToChars(widest[size_t(c - c1)] + 3.0));
}

// The smallest rectangle around cells with content or a format of their own and around the merged
// areas. Formats of whole rows or columns do not count, and an empty sheet gives A1.
CellRect Worksheet::usedRange() const
{
    int r1 = 0, c1 = 0, r2 = 0, c2 = 0;
    for (int r = 1; r <= int(rows_.size()); ++r) {
        const auto& cells = rows_[size_t(r - 1)].cells;
        for (int c = 1; c <= int(cells.size()); ++c) {
            const Cell& cell = cells[size_t(c - 1)];
            if (cell.type == Cell::Empty && cell.style == 0) continue;
            if (r1 == 0 || r < r1) r1 = r;
            r2 = std::max(r2, r);
            if (c1 == 0 || c < c1) c1 = c;
            c2 = std::max(c2, c);
        }
    }
    for (const auto& m : merges_) {
        // Row 0 stands for nothing found so far. The first area then sets the start, because a
        // minimum taken with 0 would stay 0.
        if (r1 == 0) {
            r1 = m.r1;
            c1 = m.c1;
        }
        r1 = std::min(r1, m.r1);
        c1 = std::min(c1, m.c1);
        r2 = std::max(r2, m.r2);
        c2 = std::max(c2, m.c2);
    }
    if (r1 == 0) return {1, 1, 1, 1};
    return {r1, c1, r2, c2};
}

// Row 1 is refused, as are rows past the sheet. Setting a break twice or removing a missing one
// changes nothing.
void Worksheet::setRowPageBreak(int r, bool on)
{
    if (r < 2 || r > kMaxRows) return;
    if (on)
        rowBreaks_.insert(r);
    else
        rowBreaks_.erase(r);
}

void Worksheet::setColumnPageBreak(int c, bool on)
{
    if (c < 2 || c > kMaxCols) return;
    if (on)
        colBreaks_.insert(c);
    else
        colBreaks_.erase(c);
}

// ---------------------------------------------------------------- drawings

void Worksheet::assignIds(Shape* s)
{
    // The shape takes its number before its children, and so on down through nested groups.
    s->id = nextShapeId();
    for (auto& c : s->children) assignIds(c.get());
}

// Tries numbers above the last shape id: with that at 7, "Logo" gives "Logo 8", or "Logo 9" if
// that name is taken. The id counter itself is not advanced.
QString Worksheet::uniqueShapeName(const QString& base)
{
    for (int i = 1;; ++i) {
        const QString n = base + QLatin1Char(' ') + QString::number(lastShapeId_ + i);
        if (!shape(n)) return n;
    }
}

// Takes over the shape, gives it an id, a name if it has none, and its place. The returned pointer
// stays good while the sheet owns the shape, since growing shapes_ moves the owners and not the
// shapes.
Shape* Worksheet::addTopLevel(std::unique_ptr<Shape> s, double left, double top)
{
    assignIds(s.get());
    if (s->name.isEmpty()) {
        const char* base = "Shape";
        switch (s->kind) {
        case Shape::Kind::Picture: base = "Picture"; break;
        case Shape::Kind::Line: base = "Line"; break;
        case Shape::Kind::Polyline: base = "Freeform"; break;
        case Shape::Kind::Oval: base = "Oval"; break;
        case Shape::Kind::Rectangle: base = "Rectangle"; break;
        case Shape::Kind::TextBox: base = "TextBox"; break;
        case Shape::Kind::Group: base = "Group"; break;
        }
        // The number in the name is one less than the id, so an oval with id 5 is named "Oval 4".
        s->name = QString::fromLatin1(base) + QLatin1Char(' ') + QString::number(s->id - 1);
    }
    Shape* p = s.get();
    shapes_.push_back(std::move(s));
    // The position is set through these calls because it has to be turned into an anchor cell and
    // an offset from the present row and column sizes.
    setShapeLeft(p, left);
    setShapeTop(p, top);
    return p;
}

// Returns nullptr when the file cannot be opened or its data is refused. A message is written only
// if error is given.
Shape* Worksheet::addPicture(const QString& file, double left, double top, double width, double height,
                             QString* error)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("ファイルを開けません: ") + file;
        return nullptr;
    }
    return addPictureData(f.readAll(), left, top, width, height, error);
}

Shape* Worksheet::addPictureData(const QByteArray& data, double left, double top, double width, double height,
                                 QString* error)
{
    const PictureInfo info = InspectPicture(data);
    // An unknown format is reported before damaged data, so the two cases get different messages.
    if (info.ext.isEmpty()) {
        if (error) *error = QStringLiteral("画像の形式が JPEG でも PNG でもありません。");
        return nullptr;
    }
    if (!info.ok) {
        if (error) *error = QStringLiteral("画像を読み取れません。");
        return nullptr;
    }
    auto s = std::make_unique<Shape>();
    s->kind = Shape::Kind::Picture;
    s->imageData = data;
    s->imageExt = info.ext;
    // The picture's own size at 96 pixels per inch, upright as the camera
    // recorded it (the data is turned when it is encoded again).
    const QSize px = info.upright();
    // At 96 pixels per inch a pixel is 0.75 points, so a picture 800 pixels wide becomes 600
    // points wide.
    s->naturalWidth = px.width() * 0.75;
    s->naturalHeight = px.height() * 0.75;
    // A width or height of 0 or less asks for the natural one. The two are decided separately, so
    // giving just one does not scale the other.
    s->width = width > 0 ? width : s->naturalWidth;
    s->height = height > 0 ? height : s->naturalHeight;
    s->placement = xlMove;
    s->lineVisible = false;
    s->fillVisible = false;
    return addTopLevel(std::move(s), left, top);
}

// Stores the line as a box plus two flips. From (100, 50) to (20, 80) the box lies at left 20 and
// top 50, is 80 wide and 30 high, and flipH is set; lineEnds turns this back into the two points.
Shape* Worksheet::addLine(double x1, double y1, double x2, double y2)
{
    auto s = std::make_unique<Shape>();
    s->kind = Shape::Kind::Line;
    s->width = std::fabs(x2 - x1);
    s->height = std::fabs(y2 - y1);
    s->flipH = x2 < x1;
    s->flipV = y2 < y1;
    s->fillVisible = false;
    return addTopLevel(std::move(s), std::min(x1, x2), std::min(y1, y2));
}

// The points are stored relative to the upper left corner of their bounding box, so moving the
// shape leaves them alone. Fewer than two points give nullptr.
Shape* Worksheet::addPolyline(const std::vector<QPointF>& pts, bool smooth)
{
    if (pts.size() < 2) return nullptr;
    double minX = pts[0].x(), minY = pts[0].y(), maxX = minX, maxY = minY;
    for (const auto& p : pts) {
        minX = std::min(minX, p.x());
        minY = std::min(minY, p.y());
        maxX = std::max(maxX, p.x());
        maxY = std::max(maxY, p.y());
    }
    auto s = std::make_unique<Shape>();
    s->kind = Shape::Kind::Polyline;
    s->width = maxX - minX;
    s->height = maxY - minY;
    for (const auto& p : pts) s->points.emplace_back(p.x() - minX, p.y() - minY);
    // The outline counts as closed when it ends where it began; a line there and back needs at
    // least three points to qualify. Closed shapes are filled.
    s->closed = pts.size() > 2 && pts.front() == pts.back();
    s->smooth = smooth;
    s->fillVisible = s->closed;
    return addTopLevel(std::move(s), minX, minY);
}

// Types other than msoShapeOval become rectangles.
Shape* Worksheet::addShape(int msoType, double left, double top, double width, double height)
{
    auto s = std::make_unique<Shape>();
    s->kind = msoType == msoShapeOval ? Shape::Kind::Oval : Shape::Kind::Rectangle;
    s->width = width;
    s->height = height;
    return addTopLevel(std::move(s), left, top);
}

Shape* Worksheet::addTextbox(int orientation, double left, double top, double width, double height)
{
    auto s = std::make_unique<Shape>();
    s->kind = Shape::Kind::TextBox;
    s->textOrientation = orientation;
    s->width = width;
    s->height = height;
    return addTopLevel(std::move(s), left, top);
}

// An unknown name, or two names that lead to the same shape, gives nullptr before anything is
// changed.
Shape* Worksheet::group(const QStringList& names)
{
    std::vector<Shape*> members;
    for (const QString& n : names) {
        Shape* s = shape(n);
        if (!s || std::find(members.begin(), members.end(), s) != members.end()) return nullptr;
        members.push_back(s);
    }
    return group(members);
}

// Moves top-level shapes of this sheet into a new group without changing where they stand. It
// needs at least two different shapes, none of them already in a group; otherwise it returns
// nullptr.
Shape* Worksheet::group(const std::vector<Shape*>& members)
{
    if (members.size() < 2) return nullptr;
    // Remembers the place of each member in the request. It makes the pass over shapes_ quick, and
    // the failed insertion of a repeated pointer reveals duplicates.
    std::unordered_map<const Shape*, size_t> order;
    for (size_t i = 0; i < members.size(); ++i)
        if (!members[i] || members[i]->parent || !order.emplace(members[i], i).second) return nullptr;
    double minX = 1e18, minY = 1e18, maxX = -1e18, maxY = -1e18;
    for (Shape* s : members) {
        minX = std::min(minX, shapeLeft(s));
        minY = std::min(minY, shapeTop(s));
        maxX = std::max(maxX, shapeLeft(s) + s->width);
        maxY = std::max(maxY, shapeTop(s) + s->height);
    }
    auto g = std::make_unique<Shape>();
    g->kind = Shape::Kind::Group;
    g->width = maxX - minX;
    g->height = maxY - minY;
    g->lineVisible = false;
    g->fillVisible = false;
    // One pass over the sheet's shapes takes the members out, in the order given.
    std::vector<std::unique_ptr<Shape>> moved(members.size());
    size_t found = 0;
    std::vector<std::unique_ptr<Shape>> kept;
    kept.reserve(shapes_.size());
    for (auto& own : shapes_) {
        auto it = order.find(own.get());
        if (it == order.end()) {
            kept.push_back(std::move(own));
            continue;
        }
        // Both positions must be read before parent is set: after that, shapeLeft and shapeTop
        // would use the group's position and the relative values being computed here.
        own->relLeft = shapeLeft(own.get()) - minX;
        own->relTop = shapeTop(own.get()) - minY;
        own->parent = g.get();
        moved[it->second] = std::move(own);
        ++found;
    }
    if (found != members.size()) {
        // A member was not a shape of this sheet: put everything back.
        for (auto& m : moved)
            if (m) {
                m->parent = nullptr;
                kept.push_back(std::move(m));
            }
        forgetShapeNames();
        shapes_ = std::move(kept);
        return nullptr;
    }
    // The member shapes live on at the same addresses, but the name index is dropped because the
    // set of shapes it was built from has been rearranged.
    forgetShapeNames();
    shapes_ = std::move(kept);
    g->children = std::move(moved);
    g->id = nextShapeId();
    g->name = QStringLiteral("Group ") + QString::number(g->id - 1);
    Shape* p = g.get();
    shapes_.push_back(std::move(g));
    // The group has no parent, so this anchors it to the cell under the members' common corner,
    // the point their relative positions count from.
    setShapeLeft(p, minX);
    setShapeTop(p, minY);
    return p;
}

// Counts from 1 over the top-level shapes in their order on the sheet; members of a group are not
// reached this way.
Shape* Worksheet::shape(int index)
{
    if (index < 1 || index > int(shapes_.size())) return nullptr;
    return shapes_[size_t(index - 1)].get();
}

// Finds shapes by name without regard to case, group members included. Names can change without
// the index being told, so a hit is compared with the shape's present name and a miss leads to a
// full search. Pointers in the index must be alive, which is why removing a shape drops it first.
Shape* Worksheet::shape(const QString& name)
{
    if (!shapeNamesValid_) {
        shapeNames_.clear();
        std::function<void(Shape*)> add = [&](Shape* s) {
            const QString k = s->name.toCaseFolded();
            if (!shapeNames_.contains(k)) shapeNames_.insert(k, s);  // the first of a name stays
            for (auto& c : s->children) add(c.get());
        };
        for (auto& s : shapes_) add(s.get());
        shapeNamesValid_ = true;
    }
    const QString key = name.toCaseFolded();
    const auto it = shapeNames_.constFind(key);
    if (it != shapeNames_.constEnd() && it.value()->name.compare(name, Qt::CaseInsensitive) == 0) return it.value();
    // Made or renamed since the index was: look through the sheet once and remember it.
    std::function<Shape*(Shape*)> find = [&](Shape* s) -> Shape* {
        if (s->name.compare(name, Qt::CaseInsensitive) == 0) return s;
        for (auto& c : s->children)
            if (Shape* f = find(c.get())) return f;
        return nullptr;
    };
    for (auto& s : shapes_)
        if (Shape* f = find(s.get())) {
            // Also replaces an outdated entry under this name. After a rename from "A" to "B", the
            // first search for "B" ends up here and later ones use the index.
            shapeNames_.insert(key, f);
            return f;
        }
    if (it != shapeNames_.constEnd()) shapeNames_.remove(key);  // its shape has another name now
    return nullptr;
}

// Counts pictures from 1 in sheet order. Like pictureCount it does not look inside groups.
Shape* Worksheet::picture(int n)
{
    int k = 0;
    for (auto& s : shapes_)
        if (s->kind == Shape::Kind::Picture && ++k == n) return s.get();
    return nullptr;
}

int Worksheet::pictureCount() const
{
    int k = 0;
    for (const auto& s : shapes_)
        if (s->kind == Shape::Kind::Picture) ++k;
    return k;
}

// The inverse of shape(int): counts from 1, and gives 0 for a shape that is not at the top level
// of this sheet.
int Worksheet::shapeIndex(const Shape* s) const
{
    for (size_t i = 0; i < shapes_.size(); ++i)
        if (shapes_[i].get() == s) return int(i) + 1;
    return 0;
}

// Destroys the shape and its children, so pointers to them are dead afterwards. A member of a
// group is not found here and gives false.
bool Worksheet::deleteShape(Shape* s)
{
    for (auto it = shapes_.begin(); it != shapes_.end(); ++it)
        if (it->get() == s) {
            forgetShapeNames();
            shapes_.erase(it);
            return true;
        }
    return false;
}

// A grouped shape adds its relative place to that of its parent, through all levels: 20 inside a
// group at 100 gives 120. A top-level shape follows its anchor column, so changing widths to the
// left of it moves it.
double Worksheet::shapeLeft(const Shape* s) const
{
    if (s->parent) return shapeLeft(s->parent) + s->relLeft;
    return columnLeft(s->anchorCol) + s->colOffset;
}

double Worksheet::shapeTop(const Shape* s) const
{
    if (s->parent) return shapeTop(s->parent) + s->relTop;
    return rowTop(s->anchorRow) + s->rowOffset;
}

// For a group member the parent stays put and the relative place changes. Otherwise the position
// is split into anchor column and offset, and a negative one is treated as 0.
void Worksheet::setShapeLeft(Shape* s, double left)
{
    if (s->parent) {
        s->relLeft = left - shapeLeft(s->parent);
        return;
    }
    double off = 0;
    s->anchorCol = columnAt(std::max(0.0, left), &off);
    s->colOffset = off;
}

// As setShapeLeft, with the anchor row and its offset.
void Worksheet::setShapeTop(Shape* s, double top)
{
    if (s->parent) {
        s->relTop = top - shapeTop(s->parent);
        return;
    }
    double off = 0;
    s->anchorRow = rowAt(std::max(0.0, top), &off);
    s->rowOffset = off;
}

namespace {
// Scales sizes, outline points and the places of children, down through nested groups. The shape's
// own position is left alone, so it grows from its upper left corner.
void scaleShape(Shape* s, double fx, double fy)
{
    s->width *= fx;
    s->height *= fy;
    for (auto& p : s->points) p = QPointF(p.x() * fx, p.y() * fy);
    for (auto& c : s->children) {
        c->relLeft *= fx;
        c->relTop *= fy;
        scaleShape(c.get(), fx, fy);
    }
}
}  // namespace

void Worksheet::setShapeWidth(Shape* s, double w)
{
    if (w < 0) w = 0;
    const double f = s->width > 0 ? w / s->width : 1.0;
    // With the aspect locked the height follows: 200 by 100 set to a width of 50 gives a factor of
    // 0.25 and a height of 25. Groups and shapes without a width take the path below and keep
    // their height.
    if (s->lockAspect && s->width > 0 && s->kind != Shape::Kind::Group) {
        scaleShape(s, f, f);
        return;
    }
    scaleShape(s, f, 1.0);
    // A shape that had no width cannot reach the new one by scaling, so it is set outright. It
    // also removes rounding from the product.
    s->width = w;
}

// Mirrors setShapeWidth: a locked aspect scales the width too, except for groups and shapes
// without height.
void Worksheet::setShapeHeight(Shape* s, double h)
{
    if (h < 0) h = 0;
    const double f = s->height > 0 ? h / s->height : 1.0;
    if (s->lockAspect && s->height > 0 && s->kind != Shape::Kind::Group) {
        scaleShape(s, f, f);
        return;
    }
    scaleShape(s, 1.0, f);
    s->height = h;
}

// Recovers the drawn direction from the box and the flips. For the box at (20, 50), 80 by 30 with
// flipH, the line begins at (100, 50) and ends at (20, 80). Either output may be null.
void Worksheet::lineEnds(const Shape* s, QPointF* begin, QPointF* end) const
{
    const double l = shapeLeft(s), t = shapeTop(s);
    const QPointF a(l + (s->flipH ? s->width : 0), t + (s->flipV ? s->height : 0));
    const QPointF b(l + (s->flipH ? 0 : s->width), t + (s->flipV ? 0 : s->height));
    if (begin) *begin = a;
    if (end) *end = b;
}

// Orientations not named here are measured as horizontal text. Line ends are reduced to a single
// character first, in the form setShapeText also stores.
QSizeF Worksheet::measureText(const QString& text, const Font& f, int orientation) const
{
    const QString name = f.name.isEmpty() ? wb_->defaultFont().name : f.name;
    TextMeasure::Orientation o = TextMeasure::Horizontal;
    if (orientation == msoTextOrientationVertical || orientation == msoTextOrientationHorizontalRotatedFarEast)
        o = TextMeasure::Stacked;
    else if (orientation == msoTextOrientationUpward || orientation == msoTextOrientationDownward)
        o = TextMeasure::Rotated;
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return TextMeasure::textSize(t, name, f.size, f.bold, o);
}

void Worksheet::setShapeText(Shape* s, const QString& text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s->text = t;
    // Size follows the text only for shapes that ask for it; others keep their box whatever the
    // text needs.
    if (s->autoSize) autoSizeShape(s);
}

// Sets the box to the measured text plus the insets on each side. The upper left corner stays
// where it is.
void Worksheet::autoSizeShape(Shape* s)
{
    const QSizeF sz = measureText(s->text, s->font, s->textOrientation);
    s->width = sz.width() + s->insetLeft + s->insetRight;
    s->height = sz.height() + s->insetTop + s->insetBottom;
}

// Returns a full copy made for the target workbook, which the caller owns; it is not entered into
// the workbook's sheets here. Another workbook numbers its styles differently, so cells, rows and
// columns are all translated.
std::unique_ptr<Worksheet> Worksheet::cloneInto(Workbook* target, const QString& newName) const
{
    auto ws = std::make_unique<Worksheet>(target, newName);
    ws->rows_ = rows_;
    ws->cols_ = cols_;
    if (target != wb_) {
        StyleMap styleIn(target, wb_);
        for (auto& row : ws->rows_) {
            for (auto& cell : row.cells) cell.style = styleIn(cell.style);
            if (row.style >= 0) row.style = int32_t(styleIn(uint32_t(row.style)));
        }
        for (auto& col : ws->cols_)
            if (col.style >= 0) col.style = int32_t(styleIn(uint32_t(col.style)));
        // Widths are counted in characters of the workbook's default font: a copy
        // into a workbook with another default font keeps the printed width (so a
        // template's page layout survives), not the number of characters.
        if (target->maxDigitWidthPx() != wb_->maxDigitWidthPx()) {
            // The width goes through points, the measure both workbooks share, and from there into
            // characters and the file's unit of the target.
            for (auto& col : ws->cols_)
                if (col.width >= 0) col.width = target->charsToFileWidth(target->pointsToChars(wb_->fileWidthToPoints(col.width)));
        }
    }
    ws->merges_ = merges_;
    ws->rowBreaks_ = rowBreaks_;
    ws->colBreaks_ = colBreaks_;
    for (const auto& s : shapes_) ws->shapes_.push_back(s->clone());
    // The copied shapes keep their ids, so the counter has to come along, or new shapes could
    // receive an id already in use.
    ws->lastShapeId_ = lastShapeId_;
    ws->defaultRowHeight_ = defaultRowHeight_;
    ws->defaultColChars_ = defaultColChars_;
    // Columns without a width of their own rely on this default, so it needs the same conversion
    // as the stored widths.
    if (target != wb_ && target->maxDigitWidthPx() != wb_->maxDigitWidthPx())
        ws->defaultColChars_ = target->pointsToChars(wb_->charsToPoints(defaultColChars_));
    ws->page_ = page_;
    ws->displayPageBreaks = displayPageBreaks;
    ws->showGridlines = showGridlines;
    ws->viewZoom = viewZoom;
    ws->activeCell = activeCell;
    ws->tabColor = tabColor;
    return ws;
}

}  // namespace fendle::xlsx
