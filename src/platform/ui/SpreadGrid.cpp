#include "platform/ui/SpreadGrid.h"

#include "platform/text/Cp932.h"
#include "platform/text/Vb.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGridModel.h"
#include "platform/ui/UnlistedCells.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace fendle {

// ---------------------------------------------------------------------------
// Byte-limited editors: typing, pasting and input-method commits stop at the
// cell's maximum edit length in CP932 bytes (a line break counts 2, as CR LF).

namespace {

int32_t editorBytes(const QString& s)
{
    return cp932::byteLength(s) + static_cast<int32_t>(s.count(u'\n'));
}

// Cuts the text inserted between prev and now so the result fits maxBytes.
// Returns false when nothing needed cutting.
bool limitInsertion(const QString& prev, const QString& now, int maxBytes, QString& result, int& caret)
{
    if (maxBytes <= 0 || editorBytes(now) <= maxBytes) return false;
    int prefix = 0;
    const int pn = prev.size(), nn = now.size();
    while (prefix < pn && prefix < nn && prev[prefix] == now[prefix]) ++prefix;
    int suffix = 0;
    while (suffix < pn - prefix && suffix < nn - prefix && prev[pn - 1 - suffix] == now[nn - 1 - suffix]) ++suffix;
    const QString head = now.left(prefix);
    const QString tail = now.right(suffix);
    const QString inserted = now.mid(prefix, nn - prefix - suffix);
    int budget = maxBytes - editorBytes(head) - editorBytes(tail);
    QString kept;
    for (QChar c : inserted) {
        const int b = c == u'\n' ? 2 : cp932::charBytes(c);
        if (b > budget) break;
        kept += c;
        budget -= b;
    }
    result = head + kept + tail;
    caret = static_cast<int>(head.size() + kept.size());
    return true;
}

// The limit applies to what is typed, pasted or committed into the editor:
// a text loaded from the cell (LoadText) stays whole however long it is, so
// opening and leaving a cell never changes its value.
class ByteLineEdit : public QLineEdit {
public:
    explicit ByteLineEdit(QWidget* parent, int maxBytes) : QLineEdit(parent), maxBytes_(maxBytes)
    {
        setFrame(false);
        QObject::connect(this, &QLineEdit::textChanged, this, [this](const QString& now) {
            if (guard_) return;
            QString fixed;
            int caret = 0;
            if (limitInsertion(prev_, now, maxBytes_, fixed, caret)) {
                guard_ = true;
                setText(fixed);
                setCursorPosition(caret);
                guard_ = false;
            }
            prev_ = text();
        });
    }

    void LoadText(const QString& t)
    {
        guard_ = true;
        setText(t);
        guard_ = false;
        prev_ = text();
    }

private:
    int maxBytes_;
    QString prev_;
    bool guard_ = false;
};

class ByteTextEdit : public QPlainTextEdit {
public:
    explicit ByteTextEdit(QWidget* parent, int maxBytes) : QPlainTextEdit(parent), maxBytes_(maxBytes)
    {
        setFrameShape(QFrame::NoFrame);
        setTabChangesFocus(true);
        QObject::connect(this, &QPlainTextEdit::textChanged, this, [this]() {
            if (guard_) return;
            const QString now = toPlainText();
            QString fixed;
            int caret = 0;
            if (limitInsertion(prev_, now, maxBytes_, fixed, caret)) {
                guard_ = true;
                setPlainText(fixed);
                QTextCursor c = textCursor();
                c.setPosition(caret);
                setTextCursor(c);
                guard_ = false;
            }
            prev_ = toPlainText();
        });
    }

    void LoadText(const QString& t)
    {
        guard_ = true;
        setPlainText(t);
        guard_ = false;
        prev_ = toPlainText();
    }

private:
    int maxBytes_;
    QString prev_;
    bool guard_ = false;
};

// Shows a cell's text in its editor whole (no length limit applied).
void loadEditorText(QWidget* editor, const QString& text)
{
    if (auto* le = dynamic_cast<ByteLineEdit*>(editor)) le->LoadText(text);
    else if (auto* te = dynamic_cast<ByteTextEdit*>(editor)) te->LoadText(text);
    else if (auto* line = qobject_cast<QLineEdit*>(editor)) line->setText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(editor)) plain->setPlainText(text);
}

QString cellToEditor(QString s)
{
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}
QString editorToCell(QString s)
{
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(u'\n', QStringLiteral("\r\n"));
    return s;
}

// Character position in an editor text for a byte count of the cell text.
int editorPosForBytes(const QString& s, int bytes)
{
    int acc = 0;
    for (int i = 0; i < s.size(); ++i) {
        const int b = s[i] == u'\n' ? 2 : cp932::charBytes(s[i]);
        if (acc + b > bytes) return i;
        acc += b;
    }
    return static_cast<int>(s.size());
}

QString normaliseDate(const QString& t)
{
    if (t.trimmed().isEmpty()) return t;
    if (!vb::IsDate(Value(t))) return t;
    const QDateTime d = vb::CDate(Value(t));
    if (d.date() == QDate(1899, 12, 30) && t.contains(u':')) return t;
    return d.date().toString(QStringLiteral("yyyy/MM/dd"));
}

}  // namespace

// ---------------------------------------------------------------------------

class SpreadDelegate : public QStyledItemDelegate {
public:
    SpreadDelegate(SpreadGrid* grid, SpreadModel* model) : QStyledItemDelegate(grid), grid_(grid), model_(model) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        const int col = index.column() + 1, row = index.row() + 1;
        const int type = model_->layer(col, row, CellFmt::fType).type;
        const int maxLen = model_->layer(col, row, CellFmt::fMaxLen).maxLen;
        QWidget* ed = nullptr;
        switch (type) {
        case CellTypeComboBox: {
            auto* cb = new QComboBox(parent);
            const auto& list = model_->layer(col, row, CellFmt::fCombo).combo;
            if (list) cb->addItems(*list);
            cb->setCurrentIndex(model_->cell(col, row).sel);
            QObject::connect(cb, &QComboBox::activated, grid_, [this, cb, col, row](int i) {
                if (model_->valid(col, row) && model_->cell(col, row).sel != i) {
                    model_->setComboSel(col, row, i);
                    grid_->pendingChange_ = true;
                    Q_EMIT grid_->ComboSelChange(col, row);
                }
                grid_->commitEditor(true);
                (void)cb;
            });
            ed = cb;
            break;
        }
        case CellTypeComboEdit: {
            auto* cb = new QComboBox(parent);
            cb->setEditable(true);
            cb->setInsertPolicy(QComboBox::NoInsert);
            const auto& list = model_->layer(col, row, CellFmt::fCombo).combo;
            if (list) cb->addItems(*list);
            cb->setEditText(model_->cell(col, row).text);
            QObject::connect(cb, &QComboBox::activated, grid_, [this](int) { grid_->commitEditor(true); });
            ed = cb;
            break;
        }
        case CellTypeEdit:
            if (model_->layer(col, row, CellFmt::fMulti).multi) {
                ed = new ByteTextEdit(parent, maxLen);
                break;
            }
            [[fallthrough]];
        default: {
            // A text cell's limit stops typing, never the stored text. A
            // number cell's editor takes every key as typed: what the cell
            // cannot hold (more characters than its limit too) is refused
            // whole when it is left (AcceptsText), so a key it cannot hold
            // never leaves the rest kept as another number.
            const bool limited = type == CellTypeEdit || type == CellTypeTime;
            ed = new ByteLineEdit(parent, limited ? maxLen : 0);
            break;
        }
        }
        ed->installEventFilter(const_cast<SpreadDelegate*>(this));
        grid_->editorOpened(ed, col, row);
        return ed;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        const int col = index.column() + 1, row = index.row() + 1;
        const QString t = model_->cell(col, row).text;
        if (auto* le = qobject_cast<QLineEdit*>(editor)) {
            if (le->text() != t) loadEditorText(le, t);
        } else if (auto* te = qobject_cast<QPlainTextEdit*>(editor)) {
            const QString e = cellToEditor(t);
            if (te->toPlainText() != e) {
                loadEditorText(te, e);
                te->moveCursor(QTextCursor::End);
            }
        } else if (auto* cb = qobject_cast<QComboBox*>(editor)) {
            if (!cb->isEditable()) cb->setCurrentIndex(model_->cell(col, row).sel);
            else if (cb->currentText() != t) cb->setEditText(t);
        }
    }

    void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override
    {
        const int col = index.column() + 1, row = index.row() + 1;
        if (!model_->valid(col, row)) return;
        auto* cb = qobject_cast<QComboBox*>(editor);
        if (cb && !cb->isEditable()) {
            if (cb->currentIndex() != model_->cell(col, row).sel) {
                model_->setComboSel(col, row, cb->currentIndex());
                grid_->pendingChange_ = true;
                Q_EMIT grid_->ComboSelChange(col, row);
            }
            return;
        }
        QString t;
        if (auto* le = qobject_cast<QLineEdit*>(editor)) t = le->text();
        else if (cb) t = cb->currentText();
        else if (auto* te = qobject_cast<QPlainTextEdit*>(editor)) t = editorToCell(te->toPlainText());
        // The editor left with the cell's own text: nothing to store (an
        // imported text is not rounded or normalised by a look at it).
        if (t == model_->cell(col, row).text) return;
        // A text the cell does not take (no number in range, a letter in a share
        // cell): the entry is refused whole, the cell keeps its value, and
        // the grid says so once the editor is closed.
        if (!grid_->AcceptsText(col, row, t)) {
            grid_->entryRefused_ = true;
            return;
        }
        if (model_->setCellText(col, row, grid_->storedText(col, row, t))) grid_->pendingChange_ = true;
    }

    bool eventFilter(QObject* obj, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            if (grid_->handleKey(static_cast<QKeyEvent*>(e), true)) return true;
        }
        return QStyledItemDelegate::eventFilter(obj, e);
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const int col = index.column() + 1, row = index.row() + 1;
        if (model_->layer(col, row, CellFmt::fType).type == CellTypeButton) {
            QStyleOptionButton b;
            b.rect = option.rect.adjusted(1, 1, -1, -1);
            b.text = model_->layer(col, row, CellFmt::fButton).button;
            b.state = option.state | QStyle::State_Raised;
            grid_->style()->drawControl(QStyle::CE_PushButton, &b, p, grid_);
            return;
        }
        QStyledItemDelegate::paint(p, option, index);
    }

private:
    SpreadGrid* grid_;
    SpreadModel* model_;
};

// ---------------------------------------------------------------------------
// Column header with several rows and spans.

class SpreadHeader : public QHeaderView {
public:
    SpreadHeader(SpreadGrid* grid, SpreadModel* model) : QHeaderView(Qt::Horizontal, grid), grid_(grid), model_(model)
    {
        setSectionsClickable(true);
        setHighlightSections(true);
    }

    int rowHeight() const { return fontMetrics().height() + 8; }

    // A mouse button is down on the header: a section resized now is
    // resized by a person (a drag of its edge, a double click on it).
    bool byHand() const { return byHand_; }

    QSize sizeHint() const override
    {
        QSize s = QHeaderView::sizeHint();
        int lines = 1;
        for (const auto& h : model_->headerTexts)
            for (const auto& t : h) lines = std::max(lines, static_cast<int>(t.count(u'\n')) + 1);
        s.setHeight(model_->headerRows * (rowHeight() + (lines - 1) * fontMetrics().height()));
        return s;
    }

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        byHand_ = true;
        QHeaderView::mousePressEvent(e);
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        byHand_ = true;
        QHeaderView::mouseDoubleClickEvent(e);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        QHeaderView::mouseReleaseEvent(e);
        byHand_ = e->buttons() != Qt::NoButton;
    }

    // Each header cell is drawn once, over the columns in view and the header
    // rows it covers (a span from its first cell).
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(viewport());
        const int n = std::max(1, model_->headerRows);
        const int h = viewport()->height() / n;
        const int cols = model_->cols();
        for (int hr = 0; hr < n; ++hr)
            for (int c = 1; c <= cols; ++c) {
                const QRect area = grid_->HeaderCellArea(hr, c);
                if (area.topLeft() != QPoint(c, hr)) continue;
                int x = -1, w = 0;
                for (int k = area.left(); k <= area.right() && k <= cols; ++k) {
                    if (k < 1 || isSectionHidden(k - 1)) continue;
                    if (x < 0) x = sectionViewportPosition(k - 1);
                    w += sectionSize(k - 1);
                }
                const QRect r(x, hr * h, w, area.height() * h);
                if (w <= 0 || !r.intersects(viewport()->rect())) continue;
                QStyleOptionHeader opt;
                initStyleOption(&opt);
                opt.rect = r;
                opt.section = c - 1;
                opt.text = model_->headerText(hr, c);
                opt.textAlignment = Qt::AlignCenter;
                opt.position = QStyleOptionHeader::Middle;
                style()->drawControl(QStyle::CE_Header, &opt, &p, this);
            }
    }

private:
    SpreadGrid* grid_;
    SpreadModel* model_;
    bool byHand_ = false;
};

// ---------------------------------------------------------------------------

SpreadGrid::SpreadGrid(QWidget* parent) : QTableView(parent)
{
    model_ = new SpreadModel(this);
    delegate_ = new SpreadDelegate(this, model_);
    header_ = new SpreadHeader(this, model_);
    setHorizontalHeader(header_);
    setModel(model_);
    setItemDelegate(delegate_);
    // A click on the current cell opens no editor of its own: the view's
    // delayed edit of a selected cell refused every key typed before it
    // opened (a click then 「12」 at a typing rhythm on the real display
    // lost the digits). Typing starts the entry, F2 and a double click open
    // the editor.
    setEditTriggers(QAbstractItemView::DoubleClicked);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setWordWrap(false);
    setTabKeyNavigation(true);
    setAttribute(Qt::WA_InputMethodEnabled, true);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setMinimumSectionSize(0);
    connect(verticalHeader(), &QHeaderView::sectionPressed, this, [this](int) { rowsSelected_ = true; });
    connect(header_, &QHeaderView::sectionResized, this, [this](int section, int, int size) { sectionResized(section, size); });
    connect(model_, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& tl, const QModelIndex& br) { cellTextsChanged(tl, br); });
    const auto remeasure = [this] {
        std::fill(cellTextNeed_.begin(), cellTextNeed_.end(), -1);
        requestFit();
    };
    connect(model_, &QAbstractItemModel::modelReset, this, remeasure);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, remeasure);
    // A grid of a set number of rows is as high as they are, and as the
    // horizontal scroll bar under them while the columns need it.
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this] {
        if (shownRows_ > 0) updateGeometry();
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this] {
        if (shownRows_ > 0) updateGeometry();
    });
    // Rows of other heights come into view: the last whole row ends elsewhere.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
        if (shownRows_ > 0) updateGeometries();
    });
    SetMaxCols(5);
    SetMaxRows(10);
}

SpreadGrid::~SpreadGrid() = default;

// --- size -----------------------------------------------------------------

int SpreadGrid::MaxRows() const { return model_->rows(); }
void SpreadGrid::SetMaxRows(int n)
{
    if (editor_ && editRow_ > n) commitEditor(true);
    model_->setRows(n);
}
int SpreadGrid::MaxCols() const { return model_->cols(); }
void SpreadGrid::SetMaxCols(int n)
{
    if (editor_ && editCol_ > n) commitEditor(true);
    const int old = model_->cols();
    model_->setCols(n);
    dragged_.erase(dragged_.upper_bound(std::max(n, 0)), dragged_.end());
    if (n > old) requestFit();
}
void SpreadGrid::AddKeeper(UnlistedCells* keeper) { keepers_.emplace_back(keeper); }

std::vector<UnlistedCells*> SpreadGrid::Keepers() const
{
    std::vector<UnlistedCells*> out;
    for (const auto& k : keepers_)
        if (k) out.push_back(k.data());
    return out;
}

bool SpreadGrid::keepsCodeIn(int row) const
{
    for (const auto& k : keepers_)
        if (k && k->KeepsInRow(row)) return true;
    return false;
}

bool SpreadGrid::CellKeepsCode(int col, int row) const
{
    if (!model_->valid(col, row)) return false;
    for (const auto& k : keepers_)
        if (k && k->KeepsData(row, col)) return true;
    return false;
}

bool SpreadGrid::CellHasData(int col, int row) const
{
    if (!model_->valid(col, row)) return false;
    return !GetText(col, row).isEmpty() || CellKeepsCode(col, row);
}

bool SpreadGrid::RowHasData(int row) const
{
    if (row < 1 || row > MaxRows()) return false;
    if (editor_ && editRow_ == row) {
        // the open editor's text counts, as GetText gives it
        for (int c = 1; c <= MaxCols(); ++c)
            if (!GetText(c, row).isEmpty()) return true;
    } else if (model_->rowData(row).nonEmpty > 0) {
        return true;
    }
    return keepsCodeIn(row);
}

int SpreadGrid::DataRowCnt() const
{
    const int texts = model_->dataRowCount();
    if (keepers_.empty()) return texts;
    for (int r = MaxRows(); r > texts; --r)
        if (keepsCodeIn(r)) return r;
    return texts;
}

int SpreadGrid::DataColCnt() const
{
    int last = model_->dataColCount();
    if (keepers_.empty()) return last;
    for (int r = 1; r <= MaxRows(); ++r)
        for (int c = MaxCols(); c > last; --c)
            if (CellHasData(c, r)) {
                last = c;
                break;
            }
    return last;
}

// --- active cell and selection ----------------------------------------------

int SpreadGrid::ActiveRow() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.row() + 1 : (MaxRows() > 0 ? 1 : 0);
}

int SpreadGrid::ActiveCol() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.column() + 1 : (MaxCols() > 0 ? 1 : 0);
}

void SpreadGrid::SetActiveCell(int col, int row)
{
    if (!model_->valid(col, row)) return;
    rowsSelected_ = false;
    const QModelIndex i = model_->index(row - 1, col - 1);
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
    scrollTo(i);
}

namespace {
struct SelBox {
    int c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    bool any = false;
};
}  // namespace

static SelBox selectionBox(const QItemSelectionModel* sm)
{
    SelBox b;
    for (const QItemSelectionRange& r : sm->selection()) {
        if (!b.any) {
            b = {r.left() + 1, r.top() + 1, r.right() + 1, r.bottom() + 1, true};
        } else {
            b.c1 = std::min(b.c1, r.left() + 1);
            b.r1 = std::min(b.r1, r.top() + 1);
            b.c2 = std::max(b.c2, r.right() + 1);
            b.r2 = std::max(b.r2, r.bottom() + 1);
        }
    }
    return b;
}

bool SpreadGrid::IsBlockSelected() const
{
    const SelBox b = selectionBox(selectionModel());
    return b.any && (b.c1 != b.c2 || b.r1 != b.r2);
}

static bool wholeRows(const QItemSelectionModel* sm, int cols)
{
    const QItemSelection sel = sm->selection();
    if (sel.isEmpty() || cols == 0) return false;
    for (const QItemSelectionRange& r : sel)
        if (r.left() != 0 || r.right() != cols - 1) return false;
    return true;
}

int SpreadGrid::SelBlockCol() const
{
    if (rowsSelected_ && wholeRows(selectionModel(), MaxCols())) return -1;
    const SelBox b = selectionBox(selectionModel());
    return b.any ? b.c1 : ActiveCol();
}
int SpreadGrid::SelBlockCol2() const
{
    if (rowsSelected_ && wholeRows(selectionModel(), MaxCols())) return -1;
    const SelBox b = selectionBox(selectionModel());
    return b.any ? b.c2 : ActiveCol();
}
int SpreadGrid::SelBlockRow() const
{
    const SelBox b = selectionBox(selectionModel());
    return b.any ? b.r1 : ActiveRow();
}
int SpreadGrid::SelBlockRow2() const
{
    const SelBox b = selectionBox(selectionModel());
    return b.any ? b.r2 : ActiveRow();
}

void SpreadGrid::SetReDraw(bool on)
{
    if (redraw_ == on) return;
    redraw_ = on;
    model_->setSuspended(!on);
    viewport()->setUpdatesEnabled(on);
    if (on) viewport()->update();
}

void SpreadGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTableView::currentChanged(current, previous);
    if (revertingCurrent_ || !previous.isValid()) return;
    bool cancel = false;
    const int nc = current.isValid() ? current.column() + 1 : -1;
    const int nr = current.isValid() ? current.row() + 1 : -1;
    Q_EMIT LeaveCell(previous.column() + 1, previous.row() + 1, nc, nr, cancel);
    if (cancel && model_->valid(previous.column() + 1, previous.row() + 1)) {
        moveCancelled_ = true;
        selectOnly(previous);
    }
}

void SpreadGrid::selectOnly(const QModelIndex& index)
{
    revertingCurrent_ = true;
    QItemSelectionModel::SelectionFlags how = QItemSelectionModel::ClearAndSelect;
    if (selectionBehavior() == QAbstractItemView::SelectRows) how |= QItemSelectionModel::Rows;
    selectionModel()->setCurrentIndex(index, how);
    revertingCurrent_ = false;
}

void SpreadGrid::keepSelectionOfCancelledMove()
{
    // The view selects the cell pressed or keyed to after the move was
    // asked and cancelled: the selection goes back to the cell kept, so a
    // list never highlights a unit other than the one its window shows.
    if (!moveCancelled_) return;
    if (currentIndex().isValid()) selectOnly(currentIndex());
}

// --- Action ---------------------------------------------------------------

void SpreadGrid::SetAction(int action)
{
    switch (action) {
    case ActionActiveCell:
    case ActionGotoCell:
        SetActiveCell(col_, row_);
        break;
    case ActionSelectBlock: {
        if (!model_->valid(std::max(col_, 1), std::max(row_, 1))) break;
        const int c1 = col_ == -1 ? 1 : col_, c2 = col_ == -1 ? MaxCols() : std::min(col2_, MaxCols());
        const int r1 = row_ == -1 ? 1 : row_, r2 = row_ == -1 ? MaxRows() : std::min(row2_, MaxRows());
        QItemSelection sel(model_->index(r1 - 1, c1 - 1), model_->index(r2 - 1, c2 - 1));
        selectionModel()->select(sel, QItemSelectionModel::ClearAndSelect);
        rowsSelected_ = col_ == -1;
        break;
    }
    case ActionClear: {
        const int r2 = blockMode_ ? row2_ : row_, c2 = blockMode_ ? col2_ : col_;
        for (int r = std::max(row_, 1); r <= std::min(r2, MaxRows()); ++r)
            for (int c = std::max(col_, 1); c <= std::min(c2, MaxCols()); ++c) model_->setCellText(c, r, QString());
        break;
    }
    case ActionDeleteRow:
        deleteRows(row_, blockMode_ ? row2_ : row_);
        break;
    case ActionInsertRow:
        insertRow(row_);
        break;
    case ActionSwap:
        swapBlocks();
        break;
    case ActionClipboardCopy: {
        const SelBox b = selectionBox(selectionModel());
        int c1 = ActiveCol(), r1 = ActiveRow(), c2 = c1, r2 = r1;
        if (b.any) {
            c1 = b.c1;
            r1 = b.r1;
            c2 = b.c2;
            r2 = b.r2;
        }
        if (MaxRows() > 0 && MaxCols() > 0) QApplication::clipboard()->setText(CopyText(c1, r1, c2, r2));
        break;
    }
    case ActionClipboardPaste: {
        const QString text = QApplication::clipboard()->text();
        int c = ActiveCol(), r = ActiveRow();
        if (IsBlockSelected()) {
            const SelBox b = selectionBox(selectionModel());
            c = b.c1;
            r = b.r1;
        }
        PasteText(c, r, text);
        break;
    }
    default: break;
    }
}

void SpreadGrid::swapBlocks()
{
    const int c1 = std::min(col_, col2_), c2 = std::max(col_, col2_);
    const int r1 = std::min(row_, row2_), r2 = std::max(row_, row2_);
    const int dc = destCol_ - c1, dr = destRow_ - r1;
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c) {
            if (!model_->valid(c, r) || !model_->valid(c + dc, r + dr)) continue;
            SpreadRow& ra = model_->rowData(r);
            SpreadRow& rb = model_->rowData(r + dr);
            SpreadCell& a = ra.cells[c - 1];
            SpreadCell& b = rb.cells[c + dc - 1];
            const int da = a.text.isEmpty() ? 0 : 1, db = b.text.isEmpty() ? 0 : 1;
            std::swap(a, b);
            ra.nonEmpty += db - da;
            rb.nonEmpty += da - db;
        }
    model_->rangeChanged(c1, r1, c2, r2);
    model_->rangeChanged(c1 + dc, r1 + dr, c2 + dc, r2 + dr);
}

void SpreadGrid::deleteRows(int row, int row2)
{
    if (EditMode()) commitEditor(true);
    const int ac = ActiveCol(), ar = ActiveRow();
    revertingCurrent_ = true;
    model_->moveRowsUp(row, row2);
    if (model_->valid(ac, std::min(ar, MaxRows())))
        selectionModel()->setCurrentIndex(model_->index(std::min(ar, MaxRows()) - 1, ac - 1),
                                          QItemSelectionModel::ClearAndSelect);
    revertingCurrent_ = false;
}

void SpreadGrid::insertRow(int row)
{
    if (EditMode()) commitEditor(true);
    model_->insertEmptyRow(row);
}

// --- editing --------------------------------------------------------------

bool SpreadGrid::EditMode() const { return editor_ != nullptr; }

void SpreadGrid::SetEditMode(bool on)
{
    if (on == EditMode()) return;
    if (on) {
        const QModelIndex i = currentIndex();
        if (i.isValid()) QTableView::edit(i);
    } else {
        commitEditor(true);
    }
}

void SpreadGrid::editorOpened(QWidget* editor, int col, int row)
{
    editor_ = editor;
    pendingChange_ = false;
    editCol_ = col;
    editRow_ = row;
}

bool SpreadGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    const bool had = editor_ != nullptr;
    const bool ok = QTableView::edit(index, trigger, event);
    // the form hears of the new editor before any typing reaches it, so its
    // handler can still choose EditModeReplace for this cell
    if (ok && editor_ && !had) Q_EMIT EditModeChanged(editCol_, editRow_, 1, false);
    return ok;
}

void SpreadGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    const bool ours = editor == editor_;
    QTableView::closeEditor(editor, hint);
    if (!ours) return;
    editor_ = nullptr;
    const bool changed = pendingChange_;
    pendingChange_ = false;
    const bool refused = entryRefused_;
    entryRefused_ = false;
    Q_EMIT EditModeChanged(editCol_, editRow_, 0, changed);
    if (changed) Q_EMIT Change(editCol_, editRow_);
    // The entry the cell did not take: the cell keeps what it held, and says so.
    if (refused) TellEntryRefused();
}

bool SpreadGrid::commitEditor(bool close)
{
    if (!editor_) return true;
    QWidget* ed = editor_;
    entryRefused_ = false;
    commitData(ed);
    const bool taken = !entryRefused_;
    if (close) closeEditor(ed, QAbstractItemDelegate::NoHint);
    return taken;
}

QString SpreadGrid::editorCellText() const
{
    if (auto* le = qobject_cast<QLineEdit*>(editor_)) return le->text();
    if (auto* te = qobject_cast<QPlainTextEdit*>(editor_)) return editorToCell(te->toPlainText());
    if (auto* cb = qobject_cast<QComboBox*>(editor_)) return cb->currentText();
    return {};
}

QWidget* SpreadGrid::openEditor() const { return editor_.data(); }

bool SpreadGrid::startEditWithText(const QString& typed)
{
    const QModelIndex i = currentIndex();
    if (!i.isValid()) return false;
    const int col = i.column() + 1, row = i.row() + 1;
    if (!(model_->flags(i) & Qt::ItemIsEditable)) return false;
    const int type = model_->layer(col, row, CellFmt::fType).type;
    if (type == CellTypeComboBox) return false;
    // Every key starts the entry, a letter in a number cell too: the cell
    // refuses what it cannot hold when the entry is left, with its message.
    QTableView::edit(i);
    if (!editor_) return false;
    const QString base = editModeReplace_ ? QString() : model_->cell(col, row).text;
    if (auto* le = qobject_cast<QLineEdit*>(editor_)) {
        loadEditorText(le, base);
        le->end(false);
        le->insert(typed);
    } else if (auto* cb = qobject_cast<QComboBox*>(editor_); cb && cb->lineEdit()) {
        cb->setEditText(base);
        cb->lineEdit()->end(false);
        cb->lineEdit()->insert(typed);
    } else if (auto* te = qobject_cast<QPlainTextEdit*>(editor_)) {
        loadEditorText(te, cellToEditor(base));
        te->moveCursor(QTextCursor::End);
        te->insertPlainText(typed);
    }
    return true;
}

int SpreadGrid::SelStart() const
{
    if (auto* le = qobject_cast<QLineEdit*>(editor_)) {
        const int pos = le->hasSelectedText() ? le->selectionStart() : le->cursorPosition();
        return cp932::bytesBefore(le->text(), pos);
    }
    if (auto* te = qobject_cast<QPlainTextEdit*>(editor_)) {
        const QTextCursor c = te->textCursor();
        return editorBytes(te->toPlainText().left(c.selectionStart()));
    }
    return 0;
}

void SpreadGrid::SetSelStart(int bytes)
{
    if (auto* le = qobject_cast<QLineEdit*>(editor_)) {
        le->setCursorPosition(editorPosForBytes(le->text(), bytes));
    } else if (auto* te = qobject_cast<QPlainTextEdit*>(editor_)) {
        QTextCursor c = te->textCursor();
        c.setPosition(editorPosForBytes(te->toPlainText(), bytes));
        te->setTextCursor(c);
    }
}

int SpreadGrid::SelLength() const
{
    if (auto* le = qobject_cast<QLineEdit*>(editor_)) return cp932::byteLength(le->selectedText());
    if (auto* te = qobject_cast<QPlainTextEdit*>(editor_)) {
        QString s = te->textCursor().selectedText();
        s.replace(QChar::ParagraphSeparator, u'\n');
        return editorBytes(s);
    }
    return 0;
}

void SpreadGrid::SetSelLength(int bytes)
{
    const int start = SelStart();
    if (auto* le = qobject_cast<QLineEdit*>(editor_)) {
        const int p0 = editorPosForBytes(le->text(), start);
        const int p1 = editorPosForBytes(le->text(), start + std::max(0, bytes));
        le->setSelection(p0, p1 - p0);
    } else if (auto* te = qobject_cast<QPlainTextEdit*>(editor_)) {
        const QString t = te->toPlainText();
        QTextCursor c = te->textCursor();
        c.setPosition(editorPosForBytes(t, start));
        c.setPosition(editorPosForBytes(t, start + std::max(0, bytes)), QTextCursor::KeepAnchor);
        te->setTextCursor(c);
    }
}

QString SpreadGrid::SelText() const
{
    if (auto* le = qobject_cast<QLineEdit*>(editor_)) return le->selectedText();
    if (auto* te = qobject_cast<QPlainTextEdit*>(editor_)) {
        QString s = te->textCursor().selectedText();
        s.replace(QChar::ParagraphSeparator, u'\n');
        return editorToCell(s);
    }
    return {};
}

void SpreadGrid::SetSelText(const QString& text)
{
    if (auto* le = qobject_cast<QLineEdit*>(editor_)) {
        le->insert(text);
    } else if (auto* te = qobject_cast<QPlainTextEdit*>(editor_)) {
        te->insertPlainText(cellToEditor(text));
    }
}

// --- keys and mouse ---------------------------------------------------------

int VbKeyCode(int k)
{
    if (k >= Qt::Key_A && k <= Qt::Key_Z) return k;          // 65-90
    if (k >= Qt::Key_0 && k <= Qt::Key_9) return k;          // 48-57
    if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return 112 + (k - Qt::Key_F1);
    switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    default: return 0;
    }
}

int SpreadGrid::keyShift(Qt::KeyboardModifiers m) const
{
    int s = 0;
    if (m & Qt::ShiftModifier) s |= 1;
    if (m & Qt::ControlModifier) s |= 2;
    if (m & Qt::AltModifier) s |= 4;
    return s;
}

bool SpreadGrid::TakesEntryAt(int col, int row) const
{
    if (!IsEditable(col, row) || columnWidth(col - 1) <= 0) return false;
    const int type = CellTypeAt(col, row);
    return type != CellTypeButton;
}

bool SpreadGrid::NextEntryCell(int& col, int& row, bool forward) const
{
    const int cols = MaxCols(), rows = MaxRows();
    if (cols < 1 || rows < 1 || RefusesTyping()) return false;
    int c = col, r = row;
    for (long step = 0; step < static_cast<long>(cols) * rows; ++step) {
        if (forward) {
            if (++c > cols) {
                c = 1;
                if (++r > rows) return false;
            }
        } else if (--c < 1) {
            c = cols;
            if (--r < 1) return false;
        }
        if (model_->valid(c, r) && TakesEntryAt(c, r)) {
            col = c;
            row = r;
            return true;
        }
    }
    return false;
}

bool SpreadGrid::tabMove(bool forward)
{
    int c = ActiveCol(), r = ActiveRow();
    if (!NextEntryCell(c, r, forward)) return false;
    SetActiveCell(c, r);
    return true;
}

void SpreadGrid::focusInEvent(QFocusEvent* e)
{
    QTableView::focusInEvent(e);
    // Tabbed into: the cell the keys go to is one that takes them.
    if (e->reason() != Qt::TabFocusReason && e->reason() != Qt::BacktabFocusReason) return;
    const int c = ActiveCol(), r = ActiveRow();
    if (!model_->valid(c, r) || TakesEntryAt(c, r) || RefusesTyping()) return;
    const bool forward = e->reason() == Qt::TabFocusReason;
    int nc = forward ? 0 : MaxCols() + 1, nr = forward ? 1 : MaxRows();
    if (forward ? NextEntryCell(nc, nr, true) : NextEntryCell(nc, nr, false)) SetActiveCell(nc, nr);
}

void SpreadGrid::moveAfterEnter()
{
    const int c = ActiveCol(), r = ActiveRow();
    if (editEnterAction_ == 2 && r < MaxRows()) SetActiveCell(c, r + 1);
    else if (editEnterAction_ == 5) {
        int nc = c, nr = r;
        if (NextEntryCell(nc, nr, true)) SetActiveCell(nc, nr);
    }
}

void SpreadGrid::toggleCheck(int col, int row)
{
    if (!IsEditable(col, row) || RefusesTyping()) return;
    const QString t = model_->cell(col, row).text;
    const bool on = !t.isEmpty() && t != QStringLiteral("0");
    model_->setCellText(col, row, on ? QStringLiteral("0") : QStringLiteral("1"));
    Q_EMIT Change(col, row);
}

bool SpreadGrid::handleKey(QKeyEvent* e, bool fromEditor)
{
    const int vk = VbKeyCode(e->key());
    const int shift = keyShift(e->modifiers());
    if (vk != 0) {
        int code = vk;
        Q_EMIT KeyDown(code, shift);
        if (code == 0) {
            e->accept();
            return true;
        }
    }
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (fromEditor) {
        if (!editor_) return false;
        const bool multi = qobject_cast<QPlainTextEdit*>(editor_) != nullptr;
        if (enter) {
            if (multi && (shift & 2)) return true;  // line breaks come from the form (HandleGridEnter)
            // an entry the cell refused keeps the cell current, to be typed again
            if (commitEditor(true)) moveAfterEnter();
            setFocus();
            return true;
        }
        if (e->key() == Qt::Key_Escape) {
            pendingChange_ = false;
            QWidget* ed = editor_;
            closeEditor(ed, QAbstractItemDelegate::RevertModelCache);
            setFocus();
            return true;
        }
        if ((e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) && !(shift & 6)) {
            const bool forward = e->key() == Qt::Key_Tab && !(shift & 1);
            const bool taken = commitEditor(true);
            setFocus();
            // no cell left to type in: the focus goes on to the next control
            if (taken && !tabMove(forward)) QAbstractScrollArea::focusNextPrevChild(forward);
            return true;
        }
        if (!multi && (e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) &&
            qobject_cast<QLineEdit*>(editor_)) {
            const int c = ActiveCol(), r = ActiveRow();
            const bool taken = commitEditor(true);
            if (taken && e->key() == Qt::Key_Up && r > 1) SetActiveCell(c, r - 1);
            if (taken && e->key() == Qt::Key_Down && r < MaxRows()) SetActiveCell(c, r + 1);
            setFocus();
            return true;
        }
        return false;
    }

    if ((e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) && !(shift & 6)) {
        // the grid's own move; with no cell left to type in, the key is left
        // to the focus chain (QAbstractItemView::focusNextPrevChild moves on)
        if (!tabMove(e->key() == Qt::Key_Tab && !(shift & 1))) e->ignore();
        return true;
    }
    const int col = ActiveCol(), row = ActiveRow();
    if (!model_->valid(col, row)) return false;
    const int type = model_->layer(col, row, CellFmt::fType).type;
    if (enter) {
        moveAfterEnter();
        return true;
    }
    if (e->key() == Qt::Key_Delete) {
        if (RefusesTyping()) return true;
        SelBox b = selectionBox(selectionModel());
        if (!b.any) b = {col, row, col, row, true};
        for (int r = b.r1; r <= b.r2; ++r)
            for (int c = b.c1; c <= b.c2; ++c) {
                const int t = model_->layer(c, r, CellFmt::fType).type;
                if (t == CellTypeComboBox || t == CellTypeButton || t == CellTypeCheckBox || !IsEditable(c, r))
                    continue;
                if (model_->setCellText(c, r, QString())) Q_EMIT Change(c, r);
            }
        return true;
    }
    if (e->key() == Qt::Key_Space && type == CellTypeCheckBox) {
        toggleCheck(col, row);
        return true;
    }
    if (e->key() == Qt::Key_F2) {
        QTableView::edit(currentIndex());
        return true;
    }
    if (type == CellTypeComboBox && (e->key() == Qt::Key_F4 || (e->key() == Qt::Key_Down && (shift & 4)))) {
        QTableView::edit(currentIndex());
        if (auto* cb = qobject_cast<QComboBox*>(editor_)) cb->showPopup();
        return true;
    }
    if (shift & 2) {
        if (e->key() == Qt::Key_C) {
            SetAction(ActionClipboardCopy);
            return true;
        }
        if (e->key() == Qt::Key_V) {
            SetAction(ActionClipboardPaste);
            return true;
        }
    }
    const QString t = e->text();
    if (!(shift & 6) && !t.isEmpty() && t[0].isPrint() && type != CellTypeCheckBox) {
        startEditWithText(t);
        return true;
    }
    return false;
}

void SpreadGrid::keyPressEvent(QKeyEvent* e)
{
    moveCancelled_ = false;
    if (handleKey(e, false)) {
        keepSelectionOfCancelledMove();
        moveCancelled_ = false;
        return;
    }
    if (e->modifiers() & Qt::ShiftModifier) rowsSelected_ = false;  // a keyboard block is a cell block
    QTableView::keyPressEvent(e);
    keepSelectionOfCancelledMove();
    moveCancelled_ = false;
}

void SpreadGrid::inputMethodEvent(QInputMethodEvent* e)
{
    if (!editor_ && (!e->commitString().isEmpty() || !e->preeditString().isEmpty())) {
        if (startEditWithText(QString()) && editor_) {
            QCoreApplication::sendEvent(editor_, e);
            return;
        }
    }
    QTableView::inputMethodEvent(e);
}

void SpreadGrid::mousePressEvent(QMouseEvent* e)
{
    const QModelIndex i = indexAt(e->position().toPoint());
    if (e->button() == Qt::RightButton) {
        const int col = i.isValid() ? i.column() + 1 : -1, row = i.isValid() ? i.row() + 1 : -1;
        Q_EMIT RightClick(1, col, row, e->globalPosition().toPoint());
        if (menu_ && menu_->isEnabled()) menu_->popup(e->globalPosition().toPoint());
        e->accept();
        return;
    }
    rowsSelected_ = false;
    moveCancelled_ = false;
    QTableView::mousePressEvent(e);
    keepSelectionOfCancelledMove();
    if (e->button() == Qt::LeftButton && i.isValid() && currentIndex() == i) {
        const int col = i.column() + 1, row = i.row() + 1;
        const int type = model_->layer(col, row, CellFmt::fType).type;
        if (type == CellTypeComboBox && (model_->flags(i) & Qt::ItemIsEditable) && !editor_) {
            QTableView::edit(i);
            if (auto* cb = qobject_cast<QComboBox*>(editor_)) cb->showPopup();
        }
    }
}

void SpreadGrid::mouseMoveEvent(QMouseEvent* e)
{
    QTableView::mouseMoveEvent(e);
    keepSelectionOfCancelledMove();
}

void SpreadGrid::mouseReleaseEvent(QMouseEvent* e)
{
    QTableView::mouseReleaseEvent(e);
    keepSelectionOfCancelledMove();
    moveCancelled_ = false;
    const QModelIndex i = indexAt(e->position().toPoint());
    if (e->button() != Qt::LeftButton || !i.isValid()) return;
    const int col = i.column() + 1, row = i.row() + 1;
    const int type = model_->layer(col, row, CellFmt::fType).type;
    if (type == CellTypeCheckBox && currentIndex() == i) toggleCheck(col, row);
    if (type == CellTypeButton && currentIndex() == i) Q_EMIT ButtonClicked(col, row, 0);
    Q_EMIT Click(col, row);
}

void SpreadGrid::mouseDoubleClickEvent(QMouseEvent* e)
{
    const QModelIndex i = indexAt(e->position().toPoint());
    if (i.isValid()) Q_EMIT DblClick(i.column() + 1, i.row() + 1);
    QTableView::mouseDoubleClickEvent(e);
}

bool SpreadGrid::eventFilter(QObject* obj, QEvent* e) { return QTableView::eventFilter(obj, e); }

QMenu* SpreadGrid::EditMenu()
{
    if (!menu_) {
        menu_ = new QMenu(QStringLiteral("編集"), this);
        menu_->setObjectName(QStringLiteral("mnuChange"));
        QAction* copy = menu_->addAction(QStringLiteral("コピー"));
        copy->setObjectName(QStringLiteral("mnuCopy"));
        QAction* paste = menu_->addAction(QStringLiteral("貼付け"));
        paste->setObjectName(QStringLiteral("mnuPaste"));
    }
    return menu_;
}

void SpreadGrid::SetPasteMenuText(const QString& text)
{
    for (QAction* a : EditMenu()->actions())
        if (a->objectName() == QStringLiteral("mnuPaste")) a->setText(text);
}

// --- cell properties ------------------------------------------------------

std::vector<std::pair<int, int>> SpreadGrid::targets() const
{
    std::vector<std::pair<int, int>> out;
    if (!blockMode_) {
        out.emplace_back(col_, row_);
        return out;
    }
    const int c1 = col_ == -1 ? -1 : std::max(1, std::min(col_, col2_));
    const int c2 = col_ == -1 ? -1 : std::min(MaxCols(), std::max(col_, col2_));
    const int r1 = row_ == -1 ? -1 : std::max(1, std::min(row_, row2_));
    const int r2 = row_ == -1 ? -1 : std::min(MaxRows(), std::max(row_, row2_));
    for (int c = c1; c <= c2; ++c) {
        if (c == 0) continue;
        for (int r = r1; r <= r2; ++r) {
            if (r == 0) continue;
            out.emplace_back(c, r);
        }
    }
    return out;
}

namespace {

void clearFlag(std::unique_ptr<CellFmt>& f, uint32_t flag)
{
    if (f) f->set &= ~flag;
}

}  // namespace

// Writes a format property at every target: a cell, a whole column (Row -1),
// a whole row (Col -1) or the whole grid (both -1). A column or row write
// replaces what single cells of it held for that property.
template <class F> void SpreadGrid::forTargets(F f)
{
    for (auto [c, r] : targets()) f(c, r);
}

#define FENDLE_APPLY_FMT(FLAG, ASSIGN)                                                                     \
    do {                                                                                                   \
        for (auto [c, r] : targets()) {                                                                    \
            auto put = [&](CellFmt& fm) {                                                                  \
                ASSIGN;                                                                                    \
                fm.set |= (FLAG);                                                                          \
            };                                                                                             \
            if (c >= 1 && r >= 1) {                                                                        \
                if (!model_->valid(c, r)) continue;                                                        \
                auto& cf = model_->cell(c, r).fmt;                                                         \
                if (!cf) cf = std::make_unique<CellFmt>();                                                 \
                put(*cf);                                                                                  \
                afterFmt(c, r, c, r, FLAG);                                                                \
            } else if (c >= 1 && r == -1) {                                                                \
                if (c > MaxCols()) continue;                                                               \
                put(model_->colData(c).fmt);                                                               \
                for (int rr = 1; rr <= MaxRows(); ++rr) clearFlag(model_->cell(c, rr).fmt, FLAG);          \
                afterFmt(c, 1, c, MaxRows(), FLAG);                                                        \
            } else if (c == -1 && r >= 1) {                                                                \
                if (r > MaxRows()) continue;                                                               \
                auto& rf = model_->rowData(r).fmt;                                                         \
                if (!rf) rf = std::make_unique<CellFmt>();                                                 \
                put(*rf);                                                                                  \
                for (int cc = 1; cc <= MaxCols(); ++cc) clearFlag(model_->cell(cc, r).fmt, FLAG);          \
                afterFmt(1, r, MaxCols(), r, FLAG);                                                        \
            } else if (c == -1 && r == -1) {                                                               \
                put(model_->defaults());                                                                   \
                for (int cc = 1; cc <= MaxCols(); ++cc) model_->colData(cc).fmt.set &= ~(FLAG);            \
                for (int rr = 1; rr <= MaxRows(); ++rr) {                                                  \
                    clearFlag(model_->rowData(rr).fmt, FLAG);                                              \
                    for (int cc = 1; cc <= MaxCols(); ++cc) clearFlag(model_->cell(cc, rr).fmt, FLAG);     \
                }                                                                                          \
                afterFmt(1, 1, MaxCols(), MaxRows(), FLAG);                                                \
            }                                                                                              \
        }                                                                                                  \
    } while (0)

void SpreadGrid::afterFmt(int c1, int r1, int c2, int r2, uint32_t flag)
{
    if (MaxRows() == 0 || MaxCols() == 0) return;
    if (flag & (CellFmt::fType | CellFmt::fCombo)) {
        for (int r = std::max(r1, 1); r <= std::min(r2, MaxRows()); ++r)
            for (int c = std::max(c1, 1); c <= std::min(c2, MaxCols()); ++c) {
                if (model_->layer(c, r, CellFmt::fType).type == CellTypeComboBox) model_->recomputeSel(c, r);
                else model_->cell(c, r).sel = -1;
            }
    }
    model_->rangeChanged(c1, r1, c2, r2);
}

QString SpreadGrid::Text() const { return GetText(col_, row_); }

void SpreadGrid::SetText(const QString& t)
{
    if (!blockMode_) {
        SetText(col_, row_, t);
        return;
    }
    for (auto [c, r] : targets())
        if (c >= 1 && r >= 1) SetText(c, r, t);
}

QString SpreadGrid::GetText(int col, int row) const
{
    if (row == 0) return model_->headerText(0, col);
    if (col == 0) return model_->rowHeading(row);
    if (!model_->valid(col, row)) return {};
    if (editor_ && col == editCol_ && row == editRow_) return editorCellText();
    return model_->cell(col, row).text;
}

void SpreadGrid::SetText(int col, int row, const QString& t)
{
    if (row == 0) {
        // a heading, as SetHeaderText(0, …) sets it: its column may need widening
        model_->setHeaderText(0, col, t);
        requestFit();
        return;
    }
    if (col == 0) {
        SetRowHeaderText(row, t);
        return;
    }
    if (!model_->valid(col, row)) return;
    if (editor_ && col == editCol_ && row == editRow_) {
        // the open editor shows the new text too
        model_->setCellText(col, row, t);
        delegate_->setEditorData(editor_, model_->index(row - 1, col - 1));
        return;
    }
    model_->setCellText(col, row, t);
}

void SpreadGrid::SetDateValue(int col, int row, const Value& stored, const QString& format)
{
    if (!model_->valid(col, row)) return;
    const bool blank = stored.isNullOrEmpty() || (stored.isString() && stored.rawString().trimmed().isEmpty());
    if (blank) {
        SetText(col, row, QString());
        return;
    }
    SetText(col, row, stored.isDate() ? stored.rawDate().date().toString(format) : vb::CStr(stored));
    model_->cell(col, row).stored = std::make_unique<Value>(stored);
}

Value SpreadGrid::DateValue(int col, int row) const
{
    if (!model_->valid(col, row)) return Value::null();
    const SpreadCell& c = model_->cell(col, row);
    // One reading of a cell: an open editor's text, as GetText gives it; the
    // stored value while the text is still the one it showed.
    const QString text = GetText(col, row);
    if (c.stored && text == c.text) return *c.stored;
    const QString t = text.trimmed();
    if (t.isEmpty()) return Value::null();
    if (!vb::IsDate(Value(t))) return Value(text);
    return Value(vb::CDate(Value(t)).date());
}

Value SpreadGrid::CellValue() const
{
    const QString t = Text();
    const int type = CellType();
    if (type == CellTypeFloat || type == CellTypeInteger) {
        if (t.isEmpty()) return Value::null();
        auto d = vb::ParseNumber(t);
        return d ? Value(*d) : Value(t);
    }
    return Value(t);
}

int SpreadGrid::CellType() const { return model_->layer(col_, row_, CellFmt::fType).type; }
void SpreadGrid::SetCellType(int type) { FENDLE_APPLY_FMT(CellFmt::fType, fm.type = type); }
bool SpreadGrid::Lock() const { return model_->layer(col_, row_, CellFmt::fLock).lock; }
void SpreadGrid::SetLock(bool on) { FENDLE_APPLY_FMT(CellFmt::fLock, fm.lock = on); }
int SpreadGrid::TypeMaxEditLen() const { return model_->layer(col_, row_, CellFmt::fMaxLen).maxLen; }
void SpreadGrid::SetTypeMaxEditLen(int bytes) { FENDLE_APPLY_FMT(CellFmt::fMaxLen, fm.maxLen = std::max(0, bytes)); }
bool SpreadGrid::TypeEditMultiLine() const { return model_->layer(col_, row_, CellFmt::fMulti).multi; }
void SpreadGrid::SetTypeEditMultiLine(bool on) { FENDLE_APPLY_FMT(CellFmt::fMulti, fm.multi = on); }

QString SpreadGrid::TypeComboBoxList() const
{
    const auto& l = model_->layer(col_, row_, CellFmt::fCombo).combo;
    return l ? l->join(u'\t') : QString();
}

void SpreadGrid::SetTypeComboBoxList(const QString& list)
{
    QStringList items = list.split(u'\t');
    if (!items.isEmpty() && items.last().isEmpty()) items.removeLast();  // "a<TAB>b<TAB>" lists
    auto shared = std::make_shared<const QStringList>(items);
    FENDLE_APPLY_FMT(CellFmt::fCombo, fm.combo = shared);
}

int SpreadGrid::TypeComboBoxCount() const
{
    const auto& l = model_->layer(col_, row_, CellFmt::fCombo).combo;
    return l ? static_cast<int>(l->size()) : 0;
}

int SpreadGrid::TypeComboBoxCurSel() const { return ComboCurSelAt(col_, row_); }

void SpreadGrid::SetTypeComboBoxCurSel(int index)
{
    for (auto [c, r] : targets()) {
        if (c >= 1 && r >= 1) {
            if (model_->valid(c, r) && model_->layer(c, r, CellFmt::fType).type == CellTypeComboBox)
                model_->setComboSel(c, r, index);
        } else {
            const int c1 = c == -1 ? 1 : c, c2 = c == -1 ? MaxCols() : c;
            const int r1 = r == -1 ? 1 : r, r2 = r == -1 ? MaxRows() : r;
            for (int rr = r1; rr <= r2; ++rr)
                for (int cc = c1; cc <= c2; ++cc)
                    if (model_->valid(cc, rr) && model_->layer(cc, rr, CellFmt::fType).type == CellTypeComboBox)
                        model_->setComboSel(cc, rr, index);
        }
    }
    if (auto* cb = qobject_cast<QComboBox*>(editor_)) cb->setCurrentIndex(ComboCurSelAt(editCol_, editRow_));
}

QString SpreadGrid::TypeDateMin() const { return model_->layer(col_, row_, CellFmt::fDateMin).dateMin; }
void SpreadGrid::SetTypeDateMin(const QString& d) { FENDLE_APPLY_FMT(CellFmt::fDateMin, fm.dateMin = d); }
QString SpreadGrid::TypeDateMax() const { return model_->layer(col_, row_, CellFmt::fDateMax).dateMax; }
void SpreadGrid::SetTypeDateMax(const QString& d) { FENDLE_APPLY_FMT(CellFmt::fDateMax, fm.dateMax = d); }
double SpreadGrid::TypeNumberMin() const { return model_->layer(col_, row_, CellFmt::fNumMin).numMin; }
void SpreadGrid::SetTypeNumberMin(double v) { FENDLE_APPLY_FMT(CellFmt::fNumMin, fm.numMin = v); }
double SpreadGrid::TypeNumberMax() const { return model_->layer(col_, row_, CellFmt::fNumMax).numMax; }
void SpreadGrid::SetTypeNumberMax(double v) { FENDLE_APPLY_FMT(CellFmt::fNumMax, fm.numMax = v); }
int SpreadGrid::TypeFloatDecimalPlaces() const { return model_->layer(col_, row_, CellFmt::fDec).dec; }
void SpreadGrid::SetTypeFloatDecimalPlaces(int n) { FENDLE_APPLY_FMT(CellFmt::fDec, fm.dec = std::max(0, n)); }
QColor SpreadGrid::BackColor() const { return BackColorAt(col_, row_); }
void SpreadGrid::SetBackColor(const QColor& colour) { FENDLE_APPLY_FMT(CellFmt::fBack, fm.back = colour); }
QString SpreadGrid::TypeButtonText() const { return model_->layer(col_, row_, CellFmt::fButton).button; }
void SpreadGrid::SetTypeButtonText(const QString& t) { FENDLE_APPLY_FMT(CellFmt::fButton, fm.button = t); }

bool SpreadGrid::ColHidden() const { return IsColHidden(col_); }
void SpreadGrid::SetColHidden(bool on)
{
    const int c1 = blockMode_ ? std::min(col_, col2_) : col_, c2 = blockMode_ ? std::max(col_, col2_) : col_;
    for (int c = std::max(c1, 1); c <= std::min(c2, MaxCols()); ++c) {
        model_->colData(c).hidden = on;
        setColumnHidden(c - 1, on);
    }
    // a spanning heading now lies over other columns
    if (!model_->spans.empty()) requestFit();
}

int SpreadGrid::CellTypeAt(int col, int row) const { return model_->layer(col, row, CellFmt::fType).type; }
bool SpreadGrid::LockAt(int col, int row) const { return model_->layer(col, row, CellFmt::fLock).lock; }
int SpreadGrid::MaxEditLenAt(int col, int row) const { return model_->layer(col, row, CellFmt::fMaxLen).maxLen; }
bool SpreadGrid::MultiLineAt(int col, int row) const { return model_->layer(col, row, CellFmt::fMulti).multi; }
int SpreadGrid::ComboCurSelAt(int col, int row) const
{
    if (!model_->valid(col, row) || CellTypeAt(col, row) != CellTypeComboBox) return -1;
    return model_->cell(col, row).sel;
}
QStringList SpreadGrid::ComboListAt(int col, int row) const
{
    const auto& l = model_->layer(col, row, CellFmt::fCombo).combo;
    return l ? *l : QStringList();
}
QString SpreadGrid::DateMinAt(int col, int row) const { return model_->layer(col, row, CellFmt::fDateMin).dateMin; }
QString SpreadGrid::DateMaxAt(int col, int row) const { return model_->layer(col, row, CellFmt::fDateMax).dateMax; }
QColor SpreadGrid::BackColorAt(int col, int row) const
{
    if (!model_->valid(col, row)) return model_->layer(col, row, CellFmt::fBack).back;
    QVariant v = model_->data(model_->index(row - 1, col - 1), Qt::BackgroundRole);
    return v.isValid() ? v.value<QBrush>().color() : QColor();
}
bool SpreadGrid::IsColHidden(int col) const { return col >= 1 && col <= MaxCols() && model_->colData(col).hidden; }

bool SpreadGrid::IsEditable(int col, int row) const
{
    if (!model_->valid(col, row)) return false;
    return !IsColHidden(col) && !LockAt(col, row) && CellTypeAt(col, row) != CellTypeStaticText;
}

double SpreadGrid::ColWidth(int col) const { return col >= 1 && col <= MaxCols() ? model_->colData(col).width : 0; }

void SpreadGrid::SetColWidth(int col, double chars)
{
    if (col < 1 || col > MaxCols()) return;
    model_->colData(col).width = chars;
    if (static_cast<size_t>(col) < widestFitted_.size()) widestFitted_[static_cast<size_t>(col)] = 0;
    requestFit();
}

void SpreadGrid::SetColFitTexts(int col, const QStringList& texts)
{
    if (col < 1 || col > MaxCols()) return;
    model_->colData(col).fitTexts = texts;
    requestFit();
}

namespace {

// A line of a cell's text as the item view lays it out to draw it: the
// layout's natural width, rounded up. It can pass the whole pixels of the
// font metrics' advance by a fraction, and the view elides a line wider
// than its room by any fraction ("2026/05/…").
int laidOutWidth(const QFont& font, const QString& line)
{
    if (line.isEmpty()) return 0;
    QTextLayout layout(line, font);
    layout.beginLayout();
    QTextLine l = layout.createLine();
    qreal width = 0;
    if (l.isValid()) {
        l.setLineWidth(1e6);
        width = l.naturalTextWidth();
    }
    layout.endLayout();
    return static_cast<int>(std::ceil(width));
}

}  // namespace

int SpreadGrid::CellTextWidth(const QString& text) const
{
    if (text.isEmpty()) return 0;
    // The item view draws a cell's text inside its rectangle less the focus
    // frame's margin and one pixel on either side, left of the grid line.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    const int grid = showGrid() ? 1 : 0;
    return laidOutWidth(font(), text) + 2 * margin + grid;
}

QSize SpreadGrid::minimumSizeHint() const
{
    QSize s = QTableView::minimumSizeHint();
    // A grid whose rows are headed shows its headings and its first column.
    bool headed = false;
    for (int r = 1; r <= MaxRows() && !headed; ++r) headed = !model_->rowHeading(r).isEmpty();
    if (headed && !verticalHeader()->isHidden()) {
        int w = 2 * frameWidth() + verticalHeader()->sizeHint().width();
        for (int c = 0; c < MaxCols(); ++c)
            if (!isColumnHidden(c) && columnWidth(c) > 0) {
                w += columnWidth(c);
                break;
            }
        if (verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff && MaxRows() > shownRows_) w += verticalScrollBar()->sizeHint().width();
        s.setWidth(std::max(s.width(), w));
    }
    if (everyColumn_) {
        int w = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
        if (!verticalHeader()->isHidden()) w += std::max(verticalHeader()->width(), verticalHeader()->sizeHint().width());
        for (int c = 0; c < MaxCols(); ++c)
            if (!isColumnHidden(c)) w += columnWidth(c);
        s.setWidth(std::max(s.width(), w));
    }
    if (shownRows_ > 0) {
        s.setHeight(heightForRows(shownRows_));
        return s;
    }
    int h = 2 * frameWidth();
    if (!horizontalHeader()->isHidden())
        h += std::max(horizontalHeader()->minimumHeight(), header_->sizeHint().height());
    h += MaxRows() >= 1 ? std::max(rowHeight(0), verticalHeader()->defaultSectionSize()) : verticalHeader()->defaultSectionSize();
    if (horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff) h += horizontalScrollBar()->sizeHint().height();
    s.setHeight(std::max(s.height(), h));
    return s;
}

QSize SpreadGrid::sizeHint() const
{
    QSize s = QTableView::sizeHint();
    // As high as the rows the window shows, however many it holds: a row
    // added or deleted never asks the layout for another height.
    if (shownRows_ > 0) s.setHeight(heightForRows(shownRows_));
    return s;
}

int SpreadGrid::heightForRows(int n) const
{
    int h = 2 * frameWidth();
    if (!horizontalHeader()->isHidden())
        h += std::max(horizontalHeader()->minimumHeight(), header_->sizeHint().height());
    for (int r = 0; r < n; ++r) h += r < MaxRows() && !isRowHidden(r) ? rowHeight(r) : r < MaxRows() ? 0 : verticalHeader()->defaultSectionSize();
    const Qt::ScrollBarPolicy bar = horizontalScrollBarPolicy();
    if (bar == Qt::ScrollBarAlwaysOn || (bar == Qt::ScrollBarAsNeeded && horizontalScrollBar()->maximum() > horizontalScrollBar()->minimum()))
        h += horizontalScrollBar()->sizeHint().height();
    return h;
}

void SpreadGrid::SetShowsEveryColumn(bool on)
{
    everyColumn_ = on;
    updateGeometry();
}

void SpreadGrid::SetShownRows(int rows)
{
    shownRows_ = std::max(0, rows);
    updateGeometry();
    updateGeometries();
}

int SpreadGrid::roomBelowRows(int height) const
{
    const QHeaderView* rows = verticalHeader();
    if (verticalScrollBar()->value() != verticalScrollBar()->minimum()) return 0;
    // A horizontal scroll bar the columns now need but not yet shown takes
    // its height from the rows' area once it comes up.
    const QScrollBar* bar = horizontalScrollBar();
    const Qt::ScrollBarPolicy policy = horizontalScrollBarPolicy();
    const bool barNeeded = policy == Qt::ScrollBarAlwaysOn || (policy == Qt::ScrollBarAsNeeded && bar->maximum() > bar->minimum());
    if (barNeeded && !bar->isVisible()) height -= bar->sizeHint().height();
    return std::max(0, height - rows->length());
}

int SpreadGrid::stripBelowLastRow(int height) const
{
    if (MaxRows() < 1 || verticalHeader()->length() <= 0) return 0;
    const int room = roomBelowRows(height);
    return room < verticalHeader()->defaultSectionSize() ? room : 0;
}

int SpreadGrid::footBelowWholeRows(int height) const
{
    const QHeaderView* rows = verticalHeader();
    const int top = rows->visualIndexAt(0);
    if (top < 0) return 0;
    int whole = 0;
    for (int v = top; v < rows->count(); ++v) {
        const int logical = rows->logicalIndex(v);
        if (rows->isSectionHidden(logical)) continue;
        const int next = whole + rows->sectionSize(logical);
        if (next > height) return whole > 0 ? height - whole : 0;
        whole = next;
    }
    return 0;
}

void SpreadGrid::updateGeometries()
{
    if (placingGeometry_) return;
    placingGeometry_ = true;
    // The table view's own placing: the rows' area down to the grid's foot.
    QTableView::updateGeometries();
    const int height = viewport()->height();
    // A grid of set rows whose rows all stand in view ends its frame at its
    // last row, its place in the window kept (the room below the frame
    // stays empty); else it shows whole rows only. Any other grid ends its
    // rows' area at its last row over room lower than a row.
    const int frameFoot = shownRows_ > 0 ? roomBelowRows(height) : 0;
    const int whole = shownRows_ > 0 && frameFoot == 0 ? footBelowWholeRows(height) : 0;
    const int foot = shownRows_ > 0 ? std::max(frameFoot, whole) : stripBelowLastRow(height);
    if (foot > 0) {
        const QMargins m = viewportMargins();
        setViewportMargins(m.left(), m.top(), m.right(), foot);
        QRect headings = verticalHeader()->geometry();
        headings.setHeight(viewport()->height());
        verticalHeader()->setGeometry(headings);
    }
    // The horizontal scroll bar stands under the last row, inside the frame.
    if (QWidget* bar = horizontalScrollBar()->parentWidget(); bar && bar != this && frameFoot > 0) bar->move(bar->x(), bar->y() - frameFoot);
    if (frameFoot != frameFoot_) {
        frameFoot_ = frameFoot;
        update();
    }
    placingGeometry_ = false;
}

QRect SpreadGrid::FrameArea() const { return QRect(0, 0, width(), height() - frameFoot_); }

bool SpreadGrid::event(QEvent* e)
{
    // The frame drawn to its foot (FrameArea), the room below it left empty.
    if (e->type() == QEvent::Paint && frameFoot_ > 0) {
        QPainter p(this);
        QStyleOptionFrame opt;
        initStyleOption(&opt);
        opt.rect = FrameArea();
        style()->drawControl(QStyle::CE_ShapedFrame, &opt, &p, this);
        return true;
    }
    return QTableView::event(e);
}

int SpreadGrid::headingWidth(const QString& text) const
{
    if (text.isEmpty()) return 0;
    const QFontMetrics fm(header_->font());
    int widest = 0;
    for (QString line : text.split(u'\n')) widest = std::max(widest, fm.horizontalAdvance(line.remove(u'\r')));
    const int margin = header_->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header_);
    return widest + 2 * margin + 2;
}

void SpreadGrid::requestFit()
{
    fitNeeded_ = true;
    if (fitQueued_) return;
    fitQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            fitQueued_ = false;
            if (fitNeeded_) fitColumns();
        },
        Qt::QueuedConnection);
}

void SpreadGrid::showEvent(QShowEvent* e)
{
    if (fitNeeded_) fitColumns();
    QTableView::showEvent(e);
}

void SpreadGrid::fitColumns()
{
    fitNeeded_ = false;
    const int cols = MaxCols();
    const int perChar = fontMetrics().averageCharWidth();
    const int listCap = kCellFitCapChars * fontMetrics().horizontalAdvance(QChar(0x3042));
    std::vector<int> width(static_cast<size_t>(cols) + 1, 0);
    for (int c = 1; c <= cols; ++c) {
        const double chars = model_->colData(c).width;
        if (chars <= 0) continue;  // given no width: out of view
        int px = static_cast<int>(chars * perChar) + 8;
        for (const QString& t : model_->colData(c).fitTexts) px = std::max(px, CellTextWidth(t));
        // A list column shows every entry of its list whole, whichever rows
        // it holds (up to the cells' cap).
        const CellFmt& f = model_->colData(c).fmt;
        if ((f.set & CellFmt::fType) && f.type == CellTypeComboBox && (f.set & CellFmt::fCombo) && f.combo)
            for (const QString& t : *f.combo) px = std::max(px, std::min(CellTextWidth(t), listCap));
        for (int hr = 0; hr < model_->headerRows; ++hr)
            if (HeaderCellArea(hr, c).size() == QSize(1, 1)) px = std::max(px, headingWidth(model_->headerText(hr, c)));
        px = std::max(px, cellsWidth(c));
        width[static_cast<size_t>(c)] = px;
    }
    // A spanning heading widens the last column of its span in view.
    for (const auto& s : model_->spans) {
        int total = 0, last = 0;
        for (int c = std::max(1, s.col); c < s.col + s.colSpan && c <= cols; ++c) {
            if (model_->colData(c).hidden || width[static_cast<size_t>(c)] == 0) continue;
            total += width[static_cast<size_t>(c)];
            last = c;
        }
        const int need = headingWidth(model_->headerText(s.hrow, s.col));
        if (last > 0 && total < need) width[static_cast<size_t>(last)] += need - total;
    }
    // A column never narrows for the rows it shows next (the next unit of a
    // window, a row deleted): what a person reads and clicks stays where it
    // stood. Its design width given again starts afresh.
    if (widestFitted_.size() != width.size()) widestFitted_.resize(width.size(), 0);
    for (int c = 1; c <= cols; ++c) {
        int& widest = widestFitted_[static_cast<size_t>(c)];
        if (width[static_cast<size_t>(c)] == 0) continue;
        width[static_cast<size_t>(c)] = std::max(width[static_cast<size_t>(c)], widest);
        widest = width[static_cast<size_t>(c)];
    }
    fittedNeed_ = width;
    // A width a person dragged stays, and grows only with its column's need.
    for (auto& [c, d] : dragged_) {
        if (c > cols) continue;
        const int need = width[static_cast<size_t>(c)];
        if (need == 0) continue;  // the form put the column out of view
        if (need > d.need) {
            d.px = std::max(d.px, need);
            d.need = need;
        }
        width[static_cast<size_t>(c)] = d.px;
    }
    fitting_ = true;
    for (int c = 1; c <= cols; ++c)
        if (columnWidth(c - 1) != width[static_cast<size_t>(c)]) setColumnWidth(c - 1, width[static_cast<size_t>(c)]);
    fitting_ = false;
    // The header is as high as its rows and their lines.
    header_->setMinimumHeight(header_->sizeHint().height());
    updateGeometries();
    // Widths and headings the layout's minimum sizes depend on.
    updateGeometry();
    header_->viewport()->update();
}

int SpreadGrid::cellTextAdvance(int col, int row) const
{
    if (model_->cell(col, row).text.isEmpty()) return 0;
    const int type = CellTypeAt(col, row);
    if (type == CellTypeButton || type == CellTypeCheckBox) return 0;
    int widest = 0;
    for (const QString& line : model_->displayText(col, row).split(u'\n')) widest = std::max(widest, laidOutWidth(font(), line));
    return widest;
}

int SpreadGrid::measureColumnTexts(int col) const
{
    int widest = 0;
    for (int r = 1; r <= model_->rows(); ++r) widest = std::max(widest, cellTextAdvance(col, r));
    return widest;
}

int SpreadGrid::cellsWidth(int col)
{
    if (cellTextNeed_.size() != static_cast<size_t>(MaxCols()) + 1) cellTextNeed_.assign(static_cast<size_t>(MaxCols()) + 1, -1);
    int& need = cellTextNeed_[static_cast<size_t>(col)];
    if (need < 0) need = measureColumnTexts(col);
    if (need == 0) return 0;
    const int cap = kCellFitCapChars * fontMetrics().horizontalAdvance(QChar(0x3042));
    // The item view draws a cell's text inside its rectangle less the focus
    // frame's margin and one pixel on either side, left of the grid line.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return std::min(need, cap) + 2 * margin + (showGrid() ? 1 : 0);
}

void SpreadGrid::cellTextsChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    if (cellTextNeed_.size() != static_cast<size_t>(MaxCols()) + 1) {
        cellTextNeed_.assign(static_cast<size_t>(MaxCols()) + 1, -1);
        requestFit();
        return;
    }
    const int row1 = topLeft.row() + 1, row2 = bottomRight.row() + 1;
    bool grew = false;
    for (int c = topLeft.column() + 1; c <= bottomRight.column() + 1 && c <= MaxCols(); ++c) {
        int& need = cellTextNeed_[static_cast<size_t>(c)];
        if (need < 0) {
            grew = true;
            continue;
        }
        if (row2 - row1 + 1 == model_->rows() && row1 == 1) {
            // The whole column written again (a load, a refresh): texts may
            // have gone as well as come.
            need = -1;
            grew = true;
            continue;
        }
        for (int r = row1; r <= row2; ++r) {
            const int w = cellTextAdvance(c, r);
            if (w > need) {
                need = w;
                grew = true;
            }
        }
    }
    if (grew) requestFit();
}

bool SpreadGrid::viewportEvent(QEvent* e)
{
    if (e->type() == QEvent::ToolTip) {
        const QPoint at = static_cast<QHelpEvent*>(e)->pos();
        const QModelIndex index = indexAt(at);
        if (index.isValid()) {
            const QRect cell = visualRect(index);
            const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
            const int need = cellTextAdvance(index.column() + 1, index.row() + 1);
            if (need > cell.width() - 2 * margin) {
                QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), index.data(Qt::DisplayRole).toString(), viewport(), cell);
                return true;
            }
        }
        QToolTip::hideText();
        e->ignore();
        return true;
    }
    return QTableView::viewportEvent(e);
}

void SpreadGrid::sectionResized(int section, int size)
{
    if (fitting_ || !header_->byHand()) return;
    const int col = section + 1;
    const int need = col < static_cast<int>(fittedNeed_.size()) ? fittedNeed_[static_cast<size_t>(col)] : 0;
    DraggedWidth& d = dragged_[col];
    d.px = size;
    d.need = std::max(d.need, need);
}

void SpreadGrid::changeEvent(QEvent* e)
{
    QTableView::changeEvent(e);
    // Widths count characters of the grid's font and headings are measured
    // in the header's: both are measured again with a new font.
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) {
        std::fill(cellTextNeed_.begin(), cellTextNeed_.end(), -1);
        requestFit();
    }
}

namespace {
double pixelsPerPoint(const QWidget* w) { return w->logicalDpiY() / 72.0; }
}  // namespace

double SpreadGrid::RowHeight(int row) const
{
    const int px = row >= 1 && row <= MaxRows() ? rowHeight(row - 1) : verticalHeader()->defaultSectionSize();
    return px / pixelsPerPoint(this);
}

void SpreadGrid::SetRowHeight(int row, double points)
{
    const int px = std::max(1, static_cast<int>(std::lround(points * pixelsPerPoint(this))));
    if (row == -1) {
        verticalHeader()->setDefaultSectionSize(px);
        for (int r = 0; r < MaxRows(); ++r) setRowHeight(r, px);
    } else if (row >= 1 && row <= MaxRows()) {
        setRowHeight(row - 1, px);
    }
}

int SpreadGrid::TopRow() const
{
    const int r = rowAt(0);
    return r < 0 ? 1 : r + 1;
}

void SpreadGrid::SetTopRow(int row)
{
    if (row >= 1 && row <= MaxRows()) scrollTo(model_->index(row - 1, 0), QAbstractItemView::PositionAtTop);
}

int32_t SpreadGrid::RowItemData(int row) const
{
    return row >= 1 && row <= MaxRows() ? model_->rowData(row).item : 0;
}

void SpreadGrid::SetRowItemData(int row, int32_t data)
{
    if (row >= 1 && row <= MaxRows()) model_->rowData(row).item = data;
}

QColor SpreadGrid::RowBackColor(int row) const
{
    if (row < 1 || row > MaxRows()) return {};
    const auto& f = model_->rowData(row).fmt;
    return f && (f->set & CellFmt::fBack) ? f->back : QColor();
}

// --- headers ----------------------------------------------------------------

int SpreadGrid::ColHeaderRows() const { return model_->headerRows; }

void SpreadGrid::SetColHeaderRows(int n)
{
    model_->headerRows = std::max(1, n);
    if (static_cast<int>(model_->headerTexts.size()) < model_->headerRows)
        model_->headerTexts.resize(model_->headerRows);
    header_->updateGeometry();
    requestFit();
}

QString SpreadGrid::HeaderText(int headerRow, int col) const { return model_->headerText(headerRow, col); }

void SpreadGrid::SetHeaderText(int headerRow, int col, const QString& text)
{
    model_->setHeaderText(headerRow, col, text);
    requestFit();
}

QString SpreadGrid::RowHeaderText(int row) const { return model_->rowHeading(row); }

void SpreadGrid::SetRowHeaderText(int row, const QString& text)
{
    model_->setRowHeading(row, text);
    // the row headings' column is as wide as its widest heading
    verticalHeader()->updateGeometry();
    updateGeometries();
    updateGeometry();
}

void SpreadGrid::AddHeaderSpan(int headerRow, int col, int rowSpan, int colSpan)
{
    model_->spans.push_back({headerRow, col, std::max(1, rowSpan), std::max(1, colSpan)});
    requestFit();
}

QRect SpreadGrid::HeaderCellArea(int headerRow, int col) const
{
    for (const auto& s : model_->spans)
        if (headerRow >= s.hrow && headerRow < s.hrow + s.rowSpan && col >= s.col && col < s.col + s.colSpan)
            return QRect(s.col, s.hrow, s.colSpan, s.rowSpan);
    return QRect(col, headerRow, 1, 1);
}

void SpreadGrid::SetDisplayColHeaders(bool on) { horizontalHeader()->setVisible(on); }
void SpreadGrid::SetDisplayRowHeaders(bool on) { verticalHeader()->setVisible(on); }

void SpreadGrid::SetOperationMode(int mode)
{
    operationMode_ = mode;
    if (mode == OperationSingle) {
        setSelectionBehavior(QAbstractItemView::SelectRows);
        setSelectionMode(QAbstractItemView::SingleSelection);
    } else if (mode == OperationRowMode) {
        setSelectionBehavior(QAbstractItemView::SelectRows);
        setSelectionMode(QAbstractItemView::ExtendedSelection);
    } else {
        setSelectionBehavior(QAbstractItemView::SelectItems);
        setSelectionMode(QAbstractItemView::ExtendedSelection);
    }
    model_->refreshAll();
}

// --- clipboard ----------------------------------------------------------------

QString SpreadGrid::CopyText(int col, int row, int col2, int row2) const
{
    if (col == -1) {
        col = 1;
        col2 = MaxCols();
    }
    QString out;
    for (int r = std::max(1, row); r <= std::min(row2, MaxRows()); ++r) {
        for (int c = std::max(1, col); c <= std::min(col2, MaxCols()); ++c) {
            if (c > std::max(1, col)) out += u'\t';
            out += model_->cell(c, r).text;
        }
        out += QStringLiteral("\r\n");
    }
    return out;
}

int SpreadGrid::PlacesAt(int col, int row) const
{
    const int type = CellTypeAt(col, row);
    return type == CellTypeFloat ? model_->layer(col, row, CellFmt::fDec).dec : 0;
}

bool SpreadGrid::AcceptsText(int col, int row, const QString& text) const
{
    const int type = CellTypeAt(col, row);
    if ((type != CellTypeInteger && type != CellTypeFloat) || text.isEmpty()) return true;
    // a number cell's limit counts its characters, all of one byte
    if (const int limit = MaxEditLenAt(col, row); limit > 0 && text.size() > limit) return false;
    return TakenNumber(text, PlacesAt(col, row), model_->layer(col, row, CellFmt::fNumMin).numMin,
                       model_->layer(col, row, CellFmt::fNumMax).numMax)
        .has_value();
}

QString SpreadGrid::storedText(int col, int row, const QString& text) const
{
    const int type = CellTypeAt(col, row);
    if (type == CellTypeDate) return normaliseDate(text);
    if (type == CellTypeTime) {
        // a typed time as a time box shows it; a text that is no time
        // stays, for the form's check to tell
        const QTime t = ReadTypedTime(text);
        return t.isValid() ? t.toString(QStringLiteral("hh:mm")) : text;
    }
    if (type == CellTypeInteger && !text.isEmpty())
        if (const auto d = vb::ParseNumber(text)) return QString::number(static_cast<qint64>(vb::RoundHalfEven(*d)));
    return text;
}

bool SpreadGrid::RefusesTyping() const { return operationMode_ == OperationReadOnly || operationMode_ == OperationSingle; }

bool SpreadGrid::HoldsTimeOrEmpty(int col, int row) const
{
    const QString t = GetText(col, row);
    return t.trimmed().isEmpty() || ReadTypedTime(t).isValid();
}

QString SpreadGrid::RefusalOf(int col, int row, const QString& text) const
{
    if (AcceptsText(col, row, text)) return QString();
    const int type = CellTypeAt(col, row);
    if (type == CellTypeInteger || type == CellTypeFloat) {
        if (const int limit = MaxEditLenAt(col, row); limit > 0 && text.size() > limit) return QStringLiteral("%1文字までです").arg(limit);
        const QString why = NumberRefusal(text, PlacesAt(col, row), model_->layer(col, row, CellFmt::fNumMin).numMin,
                                          model_->layer(col, row, CellFmt::fNumMax).numMax);
        if (!why.isEmpty()) return why;
    }
    return QStringLiteral("この欄に入る値ではありません");
}

QString SpreadGrid::ColumnHeading(int col) const
{
    QStringList parts;
    for (int hr = 0; hr < model_->headerRows; ++hr) {
        const QRect area = HeaderCellArea(hr, col);
        if (area.y() != hr) continue;  // a heading spanning header rows counts once
        QString t = model_->headerText(area.y(), area.x());
        t.replace(QStringLiteral("\r\n"), QString()).replace(u'\n', QString());
        t = t.trimmed();
        if (!t.isEmpty() && !parts.contains(t)) parts << t;
    }
    return parts.isEmpty() ? QStringLiteral("%1列目").arg(col) : parts.join(u'/');
}

void SpreadGrid::PasteText(int col, int row, const QString& text, int maxCol, int maxRow)
{
    // A list that refuses typing refuses a paste, from every caller.
    if (!model_->valid(col, row) || RefusesTyping()) return;
    if (EditMode()) commitEditor(true);
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines = t.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    const int lastCol = maxCol > 0 ? std::min(maxCol, MaxCols()) : MaxCols();
    const int lastRow = maxRow > 0 ? std::min(maxRow, MaxRows()) : MaxRows();
    std::vector<std::pair<std::pair<int, int>, bool>> written;  // each cell written, and whether its text changed
    // What the paste could not write as pasted, one line a cell, and the
    // texts that fell outside the grid: said in one box once it is done.
    QStringList notTaken;
    int outside = 0;
    const auto note = [&](int c, int r, const QString& v, const QString& why) {
        const QString shown = v.size() > 20 ? v.left(20) + QStringLiteral("…") : v;
        notTaken << QStringLiteral("%1行目 %2「%3」: %4").arg(r).arg(ColumnHeading(c), shown, why);
    };
    for (int i = 0; i < lines.size(); ++i) {
        const int r = row + i;
        const QStringList cells = lines[i].split(u'\t');
        for (int j = 0; j < cells.size(); ++j) {
            const int c = col + j;
            QString v = cells[j];
            if (r > lastRow || c > lastCol) {
                if (!v.isEmpty()) ++outside;
                continue;
            }
            const int type = CellTypeAt(c, r);
            // The cells no one types in are passed over: hidden, locked and
            // static cells and buttons (a row copied whole carries the keys
            // and labels the program fills, which the row pasted onto keeps).
            if (!IsEditable(c, r) || type == CellTypeButton) continue;
            if (type == CellTypeEdit) {
                const int m = MaxEditLenAt(c, r);
                if (m > 0 && cp932::byteLength(v) > m) {
                    note(c, r, v, QStringLiteral("%1バイトを超える分は貼り付けていません").arg(m));
                    v = cp932::cutToBytes(v, m);
                }
            }
            // A pasted text the cell does not take leaves it as it was, as typing does.
            if (const QString why = RefusalOf(c, r, v); !why.isEmpty()) {
                note(c, r, v, why);
                continue;
            }
            written.push_back({{c, r}, model_->setCellText(c, r, storedText(c, r, v))});
            model_->cell(c, r).stored.reset();  // a paste writes the cell, whatever it showed
        }
    }
    for (const auto& [cell, changed] : written)
        if (changed) Q_EMIT Change(cell.first, cell.second);
    for (const auto& [cell, changed] : written) Q_EMIT Pasted(cell.first, cell.second);
    if (notTaken.isEmpty() && outside == 0) return;
    constexpr int kLinesShown = 10;
    QStringList said = notTaken.mid(0, kLinesShown);
    if (notTaken.size() > kLinesShown) said << QStringLiteral("ほか%1セル").arg(notTaken.size() - kLinesShown);
    if (outside > 0) said << QStringLiteral("表の外にあたる%1セル").arg(outside);
    MessageService::show(QStringLiteral("貼り付けられなかったセルがあります。\r\n") + said.join(QStringLiteral("\r\n")), vbExclamation,
                         QStringLiteral("貼付け"));
}

}  // namespace fendle
