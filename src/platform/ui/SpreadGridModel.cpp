/*
 * Holds a grid's cell texts, layered formats and headings, and serves them to Qt views as a table
 * model. Its own methods take 1-based numbers, column before row, while Qt indexes are 0-based, so
 * data, flags and the change signals convert between the two. setCellText and setComboSel keep
 * each row's nonEmpty count in step with its texts, and dataRowCount and dataColCount rely on that
 * count. Content changes are announced through cellChanged or rangeChanged, which only mark the
 * model dirty while it is suspended; setSuspended(false) then refreshes everything at once.
 */
#include "platform/ui/SpreadGridModel.h"

#include "platform/text/Vb.h"

#include <QBrush>
#include <QLocale>

namespace fendle {

SpreadModel::SpreadModel(SpreadGrid* grid) : QAbstractTableModel(grid), grid_(grid)
{
    // The grid layer defines every property, so a lookup that finds no bit set in the cell, row or
    // column still ends on a usable value.
    defaults_.set = CellFmt::fType | CellFmt::fLock | CellFmt::fMaxLen | CellFmt::fMulti | CellFmt::fCombo |
                    CellFmt::fDateMin | CellFmt::fDateMax | CellFmt::fNumMin | CellFmt::fNumMax | CellFmt::fDec |
                    CellFmt::fBack | CellFmt::fButton;
    defaults_.combo = std::make_shared<const QStringList>();
    defaults_.dateMin = QStringLiteral("19000101");
    defaults_.dateMax = QStringLiteral("29991231");
    headerTexts.resize(1);
}

int SpreadModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows(); }
int SpreadModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : cols(); }

// Finds the innermost layer whose bit for flag is set, one property at a time. If a cell sets only
// fBack and its column sets fType, asking for fType skips the cell and returns the column's
// format. The reference points into the model's own storage, so don't hold it across row, column
// or format changes.
const CellFmt& SpreadModel::layer(int col, int row, uint32_t flag) const
{
    if (valid(col, row)) {
        const SpreadRow& r = rows_[row - 1];
        const SpreadCell& c = r.cells[col - 1];
        if (c.fmt && (c.fmt->set & flag)) return *c.fmt;
        if (r.fmt && (r.fmt->set & flag)) return *r.fmt;
    }
    // Checked apart from valid(), so a row number outside the grid still gets the column's format.
    if (col >= 1 && col <= cols() && (cols_[col - 1].fmt.set & flag)) return cols_[col - 1].fmt;
    return defaults_;
}

// Gives the row one cell per column, because cell() indexes without a bounds check.
SpreadRow SpreadModel::makeRow() const
{
    SpreadRow r;
    r.cells.resize(cols_.size());
    return r;
}

void SpreadModel::setRows(int n)
{
    if (n < 0) n = 0;
    const int old = rows();
    if (n == old) return;
    if (n > old) {
        // Qt wants the first and last new row, 0-based and inclusive: growing from 3 to 5 rows
        // announces 3 to 4.
        beginInsertRows(QModelIndex(), old, n - 1);
        rows_.reserve(n);
        for (int i = old; i < n; ++i) rows_.push_back(makeRow());
        endInsertRows();
    } else {
        beginRemoveRows(QModelIndex(), n, old - 1);
        rows_.resize(n);
        endRemoveRows();
    }
}

// Resizes the columns and every row's cells together, so that both keep the same length.
void SpreadModel::setCols(int n)
{
    if (n < 0) n = 0;
    const int old = cols();
    if (n == old) return;
    if (n > old) {
        beginInsertColumns(QModelIndex(), old, n - 1);
        cols_.resize(n);
        for (auto& r : rows_) r.cells.resize(n);
        endInsertColumns();
    } else {
        beginRemoveColumns(QModelIndex(), n, old - 1);
        cols_.resize(n);
        for (auto& r : rows_) {
            // Texts about to be cut off must leave the count first; afterwards they can no longer
            // be inspected.
            for (int c = n; c < old; ++c)
                if (!r.cells[c].text.isEmpty()) --r.nonEmpty;
            r.cells.resize(n);
        }
        endRemoveColumns();
    }
    // One entry more than the columns, since entry 0 is the corner.
    for (auto& h : headerTexts) h.resize(n + 1);
}

bool SpreadModel::setCellText(int col, int row, const QString& t)
{
    if (!valid(col, row)) return false;
    SpreadRow& r = rows_[row - 1];
    SpreadCell& c = r.cells[col - 1];
    if (c.text == t) {
        // The list may have changed since the text was set, so the choice is looked up again even
        // for an equal text.
        if (layer(col, row, CellFmt::fType).type == CellTypeComboBox) recomputeSel(col, row);
        return false;
    }
    const bool wasEmpty = c.text.isEmpty();
    c.text = t;
    c.stored.reset();  // another text shows no stored value
    if (wasEmpty && !t.isEmpty()) ++r.nonEmpty;
    if (!wasEmpty && t.isEmpty()) --r.nonEmpty;
    if (layer(col, row, CellFmt::fType).type == CellTypeComboBox) recomputeSel(col, row);
    cellChanged(col, row);
    return true;
}

// Takes the first matching entry, and -1 for an empty text. The caller must pass a valid position.
void SpreadModel::recomputeSel(int col, int row)
{
    SpreadCell& c = cell(col, row);
    const auto& list = layer(col, row, CellFmt::fCombo).combo;
    // a text that is no entry of the list stays shown but is no choice
    c.sel = (list && !c.text.isEmpty()) ? static_cast<int>(list->indexOf(c.text)) : -1;
}

// Stores the given index itself, which matters with duplicates: for the list A, B, A, index 2
// stays 2, whereas recomputeSel would give 0. An index outside the list clears the text and sets
// -1.
void SpreadModel::setComboSel(int col, int row, int sel)
{
    if (!valid(col, row)) return;
    const auto& list = layer(col, row, CellFmt::fCombo).combo;
    QString t;
    if (list && sel >= 0 && sel < list->size()) t = list->at(sel);
    else sel = -1;
    SpreadRow& r = rowData(row);
    SpreadCell& c = cell(col, row);
    const bool wasEmpty = c.text.isEmpty();
    c.text = t;
    c.stored.reset();
    c.sel = sel;
    if (wasEmpty && !t.isEmpty()) ++r.nonEmpty;
    if (!wasEmpty && t.isEmpty()) --r.nonEmpty;
    cellChanged(col, row);
}

QString SpreadModel::displayText(int col, int row) const
{
    const SpreadCell& c = cell(col, row);
    const int type = layer(col, row, CellFmt::fType).type;
    switch (type) {
    case CellTypeCheckBox: return QString();
    case CellTypeButton: return layer(col, row, CellFmt::fButton).button;
    case CellTypeFloat: {
        if (c.text.isEmpty()) return c.text;
        // A text that doesn't parse is shown as typed. With dec 2, a parsed 3.14159 shows as 3.14.
        auto d = vb::ParseNumber(c.text);
        if (!d) return c.text;
        return QString::number(*d, 'f', layer(col, row, CellFmt::fDec).dec);
    }
    default: break;
    }
    if (c.text.contains(u'\r')) {
        QString s = c.text;
        s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        return s;
    }
    return c.text;
}

QVariant SpreadModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    const int col = index.column() + 1, row = index.row() + 1;
    switch (role) {
    case Qt::DisplayRole: return displayText(col, row);
    case Qt::EditRole: return cell(col, row).text;
    // Not done through layer(), which stops at the first layer with the bit set: here a layer
    // whose colour is invalid is passed over and the next one is tried. With no valid colour the
    // view paints its own background.
    case Qt::BackgroundRole: {
        const SpreadCell& c = cell(col, row);
        if (c.fmt && (c.fmt->set & CellFmt::fBack) && c.fmt->back.isValid()) return QBrush(c.fmt->back);
        const SpreadRow& r = rowData(row);
        if (r.fmt && (r.fmt->set & CellFmt::fBack) && r.fmt->back.isValid()) return QBrush(r.fmt->back);
        const CellFmt& cf = cols_[col - 1].fmt;
        if ((cf.set & CellFmt::fBack) && cf.back.isValid()) return QBrush(cf.back);
        return {};
    }
    case Qt::CheckStateRole: {
        if (layer(col, row, CellFmt::fType).type != CellTypeCheckBox) return {};
        const QString& t = cell(col, row).text;
        // The check state lives in the text: empty or "0" is unchecked, anything else is checked.
        return (!t.isEmpty() && t != QStringLiteral("0")) ? Qt::Checked : Qt::Unchecked;
    }
    case Qt::TextAlignmentRole: {
        const int type = layer(col, row, CellFmt::fType).type;
        if (type == CellTypeFloat || type == CellTypeInteger)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        if (type == CellTypeButton || type == CellTypeCheckBox) return QVariant::fromValue(Qt::AlignCenter);
        return QVariant::fromValue(Qt::AlignLeft | Qt::AlignVCenter);
    }
    default: return {};
    }
}

QString SpreadModel::headerText(int hrow, int col) const
{
    if (hrow < 0 || hrow >= static_cast<int>(headerTexts.size())) return {};
    const auto& h = headerTexts[hrow];
    if (col < 0 || col >= static_cast<int>(h.size())) return {};
    return h[col];
}

void SpreadModel::setHeaderText(int hrow, int col, const QString& t)
{
    if (hrow < 0 || col < 0) return;
    if (hrow >= static_cast<int>(headerTexts.size())) headerTexts.resize(hrow + 1);
    auto& h = headerTexts[hrow];
    // Grows to fit both the column and the usual width: column 5 in a grid of 3 columns gives
    // max(6, 4) = 6 entries.
    if (col >= static_cast<int>(h.size())) h.resize(std::max(col + 1, cols() + 1));
    h[col] = t;
    // The corner has no Qt section, so a change to it sends no signal.
    if (col >= 1) Q_EMIT headerDataChanged(Qt::Horizontal, col - 1, col - 1);
}

void SpreadModel::setRowHeading(int row, const QString& t)
{
    if (row < 1 || row > rows() || rows_[row - 1].heading == t) return;
    rows_[row - 1].heading = t;
    Q_EMIT headerDataChanged(Qt::Vertical, row - 1, row - 1);
}

QVariant SpreadModel::headerData(int section, Qt::Orientation o, int role) const
{
    if (role != Qt::DisplayRole) return {};
    // Qt's horizontal header gets header row 0 only; section 0 is column 1 because column 0 is the
    // corner.
    if (o == Qt::Horizontal) return headerText(0, section + 1);
    const QString heading = rowHeading(section + 1);
    return heading.isEmpty() ? QString::number(section + 1) : heading;
}

Qt::ItemFlags SpreadModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const int col = index.column() + 1, row = index.row() + 1;
    if (grid_->RefusesTyping()) return f;
    const int type = layer(col, row, CellFmt::fType).type;
    if (grid_->IsEditable(col, row) && type != CellTypeCheckBox && type != CellTypeButton) f |= Qt::ItemIsEditable;
    return f;
}

// Scans from the bottom by the counts alone, without reading cells: with texts in rows 1 and 4 of
// 6 it returns 4, and 0 when there are none.
int SpreadModel::dataRowCount() const
{
    for (int r = rows(); r >= 1; --r)
        if (rows_[r - 1].nonEmpty > 0) return r;
    return 0;
}

int SpreadModel::dataColCount() const
{
    int best = 0;
    for (const auto& r : rows_) {
        if (r.nonEmpty == 0) continue;
        // Only columns beyond the best so far can raise the result, so each row's scan stops
        // there.
        for (int c = cols(); c > best; --c)
            if (!r.cells[c - 1].text.isEmpty()) {
                best = c;
                break;
            }
    }
    return best;
}

void SpreadModel::cellChanged(int col, int row)
{
    if (suspended_) {
        dirty_ = true;
        return;
    }
    const QModelIndex i = index(row - 1, col - 1);
    Q_EMIT dataChanged(i, i);
}

void SpreadModel::rangeChanged(int col, int row, int col2, int row2)
{
    // Must come before the clamps, as std::clamp needs an upper bound no lower than 1.
    if (rows() == 0 || cols() == 0) return;
    if (suspended_) {
        dirty_ = true;
        return;
    }
    col = std::clamp(col, 1, cols());
    col2 = std::clamp(col2, 1, cols());
    row = std::clamp(row, 1, rows());
    row2 = std::clamp(row2, 1, rows());
    Q_EMIT dataChanged(index(row - 1, col - 1), index(row2 - 1, col2 - 1));
}

// A plain flag, not a counter: a single false ends the suspension however often true was passed.
void SpreadModel::setSuspended(bool on)
{
    suspended_ = on;
    if (!on && dirty_) {
        dirty_ = false;
        refreshAll();
    }
}

void SpreadModel::refreshAll()
{
    if (rows() > 0 && cols() > 0) Q_EMIT dataChanged(index(0, 0), index(rows() - 1, cols() - 1));
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, std::max(0, cols() - 1));
    if (rows() > 0) Q_EMIT headerDataChanged(Qt::Vertical, 0, rows() - 1);
}

// Keeps the row count unchanged. Deleting rows 2 to 3 of 5 turns old rows 4 and 5 into 2 and 3,
// and rows 4 and 5 become empty. Row formats and headings travel with their rows. The model reset
// makes views drop their selection and current index.
void SpreadModel::moveRowsUp(int row, int row2)
{
    if (row > row2) std::swap(row, row2);
    row = std::max(row, 1);
    row2 = std::min(row2, rows());
    if (row > row2) return;
    const int n = row2 - row + 1;
    beginResetModel();
    rows_.erase(rows_.begin() + (row - 1), rows_.begin() + row2);
    for (int i = 0; i < n; ++i) rows_.push_back(makeRow());
    endResetModel();
}

void SpreadModel::insertEmptyRow(int row)
{
    // The upper limit rows() + 1 lets a row be appended after the last one.
    row = std::clamp(row, 1, rows() + 1);
    beginInsertRows(QModelIndex(), row - 1, row - 1);
    rows_.insert(rows_.begin() + (row - 1), makeRow());
    endInsertRows();
}

}  // namespace fendle
