#include "platform/assist/SpeciesPicker.h"

#include "platform/db/Db.h"
#include "platform/text/Value.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace fendle {

namespace {
constexpr long kErrTableMissing = 3078;
// The catalog's flag column of each survey group, by group code - 1.
QString groupColumn(int index)
{
    static const char16_t* const names[] = {u"魚類", u"底生", u"植物", u"鳥類", u"両爬哺", u"昆虫", u"プランクトン"};
    return QString::fromUtf16(names[index]);
}
}  // namespace

SpeciesPicker::SpeciesPicker(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("SpeciesPicker"));
    setWindowTitle(QStringLiteral("種名入力補助"));
    // Showing or refreshing the picker leaves the entry form active.
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* lay = new QVBoxLayout(this);
    txtSearch = new QLineEdit(this);
    txtSearch->setObjectName(QStringLiteral("txtSearch"));
    txtSearch->setPlaceholderText(QStringLiteral("種名の一部を入力"));
    lstNames = new QListWidget(this);
    lstNames->setObjectName(QStringLiteral("lstNames"));
    lblPicked = new QLabel(QStringLiteral("選択中の種名："), this);
    lblPicked->setObjectName(QStringLiteral("lblPicked"));
    // A long picked name breaks onto more lines rather than widening the
    // picker: it can be made as narrow as its place beside a wide grid asks
    // (kLeastWidth), where the window system would otherwise move a frame
    // grown past the screen's edge to a place of its own.
    lblPicked->setWordWrap(true);
    lay->addWidget(txtSearch);
    lay->addWidget(lstNames, 1);
    lay->addWidget(lblPicked);
    resize(260, 420);
    preferred_ = size();
    connect(txtSearch, &QLineEdit::textChanged, this, [this] { refresh(); });
    connect(lstNames, &QListWidget::itemClicked, this, [this](QListWidgetItem* it) { Pick(it->data(Qt::UserRole).toString()); });
    connect(lstNames, &QListWidget::itemActivated, this, [this](QListWidgetItem* it) { Pick(it->data(Qt::UserRole).toString()); });
}

SpeciesPicker::~SpeciesPicker() = default;

void SpeciesPicker::StandOpen()
{
    standing_ = true;
    show();
}

void SpeciesPicker::ShowFor(QWidget* window, const AssistPlace& place)
{
    if (window && window != this && std::find(forms_.begin(), forms_.end(), window) == forms_.end()) {
        forms_.push_back(window);
        window->installEventFilter(this);
        connect(window, &QObject::destroyed, this, [this](QObject* o) { formGone(o); });
    }
    if (!place.cell.isNull() && !place.area.isEmpty() &&
        (!isVisible() || geometry().marginsAdded(place.frame).intersects(place.clearOf))) {
        const QSize outer = (isVisible() ? size() : preferred_).grownBy(place.frame);
        const QRect placed = PlaceBeside(outer, place.cell, place.clearOf, place.area);
        // Never narrower than the picker lets itself be made (it would grow
        // past the place asked), and kept inside the area as it is.
        QRect r(placed.topLeft(), placed.size().expandedTo(minimumSizeHint().grownBy(place.frame)));
        const QRect inner = place.area.adjusted(kGap, kGap, -kGap, -kGap);
        if (r.right() > inner.right()) r.moveRight(inner.right());
        if (r.bottom() > inner.bottom()) r.moveBottom(inner.bottom());
        setGeometry(r.marginsRemoved(place.frame));
    }
    show();
}

QRect SpeciesPicker::PlaceBeside(const QSize& outer, const QRect& cell, const QRect& clearOf, const QRect& screenArea)
{
    // Clear of the screen's edges too: a window system may take a frame
    // that touches an edge for one it must place itself.
    const QRect area = screenArea.adjusted(kGap, kGap, -kGap, -kGap);
    const QRect grid = clearOf.isNull() ? cell : clearOf;
    const auto clampX = [&](int x, int w) { return std::max(area.left(), std::min(x, area.right() + 1 - w)); };
    const auto clampY = [&](int y, int h) { return std::max(area.top(), std::min(y, area.bottom() + 1 - h)); };
    const int w = outer.width(), h = outer.height();
    // Beside the grid, at the cell's height.
    const int rightX = grid.right() + 1 + kGap, leftX = grid.left() - kGap - w;
    const int sideY = clampY(cell.top(), h);
    if (h <= area.height()) {
        if (rightX + w <= area.right() + 1) return QRect(rightX, sideY, w, h);
        if (leftX >= area.left()) return QRect(leftX, sideY, w, h);
    }
    // Below or above the grid, at the cell's column.
    const int belowY = grid.bottom() + 1 + kGap, aboveY = grid.top() - kGap - h;
    if (w <= area.width()) {
        if (belowY + h <= area.bottom() + 1) return QRect(clampX(cell.left(), w), belowY, w, h);
        if (aboveY >= area.top()) return QRect(clampX(cell.left(), w), aboveY, w, h);
    }
    // Narrower, on the wider side of the grid.
    const int rightRoom = area.right() + 1 - rightX, leftRoom = grid.left() - kGap - area.left();
    const int room = std::max(rightRoom, leftRoom);
    if (room >= kLeastWidth && h <= area.height()) {
        const int narrow = std::min(w, room);
        return rightRoom >= leftRoom ? QRect(rightX, sideY, narrow, h) : QRect(grid.left() - kGap - narrow, sideY, narrow, h);
    }
    // Over the grid, beside the cell.
    const int cellRight = cell.right() + 1 + kGap;
    const int x = cellRight + w <= area.right() + 1 ? cellRight : clampX(cell.left() - kGap - w, w);
    return QRect(x, sideY, std::min(w, area.width()), std::min(h, area.height()));
}

bool SpeciesPicker::eventFilter(QObject* o, QEvent* e)
{
    // A form closed (hidden by the program, not minimised) no longer needs the picker.
    if (e->type() == QEvent::Hide && !e->spontaneous()) formGone(o);
    return QWidget::eventFilter(o, e);
}

void SpeciesPicker::formGone(QObject* form)
{
    const auto gone = std::find(forms_.begin(), forms_.end(), form);
    if (gone == forms_.end()) return;
    if (*gone) (*gone)->removeEventFilter(this);
    forms_.erase(gone);
    forms_.erase(std::remove_if(forms_.begin(), forms_.end(), [](const QPointer<QWidget>& w) { return !w || !w->isVisible(); }),
                 forms_.end());
    if (forms_.empty() && !standing_) hide();
}

void SpeciesPicker::SetDatabase(const std::shared_ptr<Database>& db)
{
    if (!db || !db->IsOpen())
        throw VbError(kErrTableMissing, QStringLiteral("種名の目録を開けません（データベースが開かれていません）。"));
    for (const char16_t* t : {u"種", u"異名"}) {
        const QString name = QString::fromUtf16(t);
        if (!db->TableExists(name))
            throw VbError(kErrTableMissing, QStringLiteral("種名の目録のテーブル '%1' が見つかりません。").arg(name));
    }
    const auto def = db->TableDefinition(QStringLiteral("種"));
    for (int g = 0; g < 7; ++g)
        if (!def || !def->field(groupColumn(g)))
            throw VbError(kErrTableMissing, QStringLiteral("種名の目録に分野の列 '%1' がありません。").arg(groupColumn(g)));
    db_ = db;
    refresh();
}

void SpeciesPicker::SetEdition(int edition)
{
    edition_ = edition;
    setWindowTitle(edition == 1 ? QStringLiteral("種名入力補助（ダム湖版）") : QStringLiteral("種名入力補助（河川版）"));
}

void SpeciesPicker::SetGroupFlag(int index, bool on)
{
    if (index < 0 || index > 6) throw VbError(9, QStringLiteral("インデックスが有効範囲にありません。"));
    groups_[static_cast<size_t>(index)] = on;
    refresh();
}

bool SpeciesPicker::GroupFlag(int index) const
{
    return index >= 0 && index <= 6 && groups_[static_cast<size_t>(index)];
}

QStringList SpeciesPicker::groupColumns() const
{
    QStringList cols;
    for (int i = 0; i < 7; ++i)
        if (groups_[static_cast<size_t>(i)]) cols << groupColumn(i);
    return cols;
}

QStringList SpeciesPicker::Search(const QString& text)
{
    QStringList out;
    if (!db_ || !db_->IsOpen()) return out;
    const QStringList cols = groupColumns();
    if (cols.isEmpty()) return out;
    QStringList conds;
    for (const QString& c : cols) conds << QStringLiteral("種.[%1] = True").arg(db_->CheckedColumnName(QStringLiteral("種"), c));
    const QString groupCond = u'(' + conds.join(QStringLiteral(" OR ")) + u')';
    const QString needle = text.trimmed();
    const auto collect = [&](const QString& sql) {
        auto rs = db_->OpenRecordset(sql, kRsReadOnly);
        while (!rs->Eof() && out.size() < kMaxRows) {
            const QString name = rs->Fields(0).StrOr();
            if (!name.isEmpty() && !out.contains(name) && (needle.isEmpty() || name.contains(needle, Qt::CaseInsensitive)))
                out << name;
            rs->MoveNext();
        }
    };
    try {
        collect(QStringLiteral("SELECT 種和名 FROM 種 WHERE 削除フラグ = False AND ") + groupCond +
                QStringLiteral(" ORDER BY 整列番号"));
        collect(QStringLiteral("SELECT 異名.異名和名 FROM 異名 INNER JOIN 種 ON 異名.種コード = 種.種コード "
                               "WHERE 異名.削除フラグ = False AND 種.削除フラグ = False AND ") +
                groupCond + QStringLiteral(" ORDER BY 異名.整列番号"));
    } catch (const VbError&) {
        // A catalog that cannot be read lists nothing; typing goes on.
    }
    return out;
}

void SpeciesPicker::Pick(const QString& name)
{
    picked_ = name;
    lblPicked->setText(QStringLiteral("選択中の種名：") + name);
}

void SpeciesPicker::refresh()
{
    if (!lstNames) return;
    lstNames->clear();
    for (const QString& n : Search(txtSearch->text())) {
        auto* it = new QListWidgetItem(n, lstNames);
        it->setData(Qt::UserRole, n);
    }
}

}  // namespace fendle
