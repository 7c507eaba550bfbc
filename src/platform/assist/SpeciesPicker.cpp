#include "platform/assist/SpeciesPicker.h"

#include "platform/db/Db.h"
#include "platform/text/Value.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>
#include <optional>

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
    placeFor(window, place);
    show();
}

void SpeciesPicker::Follow(QWidget* window, const AssistPlace& place)
{
    if (isVisible() && window != this) placeFor(window, place);
}

namespace {

// What a placement stands round (the window, or the grid) and what it keeps
// clear of.
struct PlaceTier {
    QRect around;
    std::vector<QRect> clear;
};

// A place round a tier's rectangle, inside area and clear of the tier; none
// when there is none.
std::optional<QRect> placeRound(const QSize& outer, const QRect& cell, const PlaceTier& tier, const QRect& area)
{
    const int gap = SpeciesPicker::kGap;
    const QRect& r = tier.around;
    const int w = outer.width(), h = outer.height();
    const auto clampX = [&](int x, int width) { return std::max(area.left(), std::min(x, area.right() + 1 - width)); };
    const auto clampY = [&](int y, int height) { return std::max(area.top(), std::min(y, area.bottom() + 1 - height)); };
    const auto fits = [&](const QRect& p) {
        return area.contains(p) && std::none_of(tier.clear.begin(), tier.clear.end(), [&](const QRect& c) { return c.intersects(p); });
    };
    // Heights beside, and columns below or above: the cell's first, then
    // clear of each thing in the way.
    std::vector<int> ys{clampY(cell.top(), h)}, xs{clampX(cell.left(), w)};
    for (const QRect& c : tier.clear) {
        ys.push_back(clampY(c.bottom() + 1 + gap, h));
        ys.push_back(clampY(c.top() - gap - h, h));
        xs.push_back(clampX(c.right() + 1 + gap, w));
        xs.push_back(clampX(c.left() - gap - w, w));
    }
    // The nearest to the cell's first.
    std::stable_sort(ys.begin() + 1, ys.end(), [&](int a, int b) { return std::abs(a - ys[0]) < std::abs(b - ys[0]); });
    std::stable_sort(xs.begin() + 1, xs.end(), [&](int a, int b) { return std::abs(a - xs[0]) < std::abs(b - xs[0]); });
    for (const int x : {r.right() + 1 + gap, r.left() - gap - w})
        for (const int y : ys)
            if (fits(QRect(x, y, w, h))) return QRect(x, y, w, h);
    for (const int y : {r.bottom() + 1 + gap, r.top() - gap - h})
        for (const int x : xs)
            if (fits(QRect(x, y, w, h))) return QRect(x, y, w, h);
    // Narrower, on the wider side.
    const int rightRoom = area.right() + 1 - (r.right() + 1 + gap), leftRoom = r.left() - gap - area.left();
    for (const bool right : {rightRoom >= leftRoom, rightRoom < leftRoom}) {
        const int room = right ? rightRoom : leftRoom;
        if (room < SpeciesPicker::kLeastWidth) continue;
        const int narrow = std::min(w, room);
        const int x = right ? r.right() + 1 + gap : r.left() - gap - narrow;
        for (const int y : ys)
            if (fits(QRect(x, y, narrow, h))) return QRect(x, y, narrow, h);
    }
    return std::nullopt;
}

// The tiers of a place, the most kept clear first: the window; the grid and
// the window's buttons and other grids; the grid.
std::vector<PlaceTier> tiersOf(const AssistPlace& place)
{
    const QRect grid = place.clearOf.isNull() ? place.cell : place.clearOf;
    std::vector<PlaceTier> tiers;
    if (!place.window.isNull()) tiers.push_back({place.window, {place.window}});
    if (!place.keepClear.empty()) {
        PlaceTier t{grid, {grid}};
        t.clear.insert(t.clear.end(), place.keepClear.begin(), place.keepClear.end());
        tiers.push_back(std::move(t));
    }
    tiers.push_back({grid, {grid}});
    return tiers;
}

// A placement and what it keeps clear (nothing for the place over the grid).
struct Placement {
    QRect frame;
    std::vector<QRect> clear;
};

Placement placementOf(const QSize& outer, const AssistPlace& place)
{
    // Clear of the screen's edges too: a window system may take a frame
    // that touches an edge for one it must place itself.
    const QRect area = place.area.adjusted(SpeciesPicker::kGap, SpeciesPicker::kGap, -SpeciesPicker::kGap, -SpeciesPicker::kGap);
    for (const PlaceTier& t : tiersOf(place))
        if (const std::optional<QRect> r = placeRound(outer, place.cell, t, area)) return {*r, t.clear};
    // Over the grid, beside the cell.
    const QRect& cell = place.cell;
    const int w = outer.width(), h = outer.height();
    const int sideY = std::max(area.top(), std::min(cell.top(), area.bottom() + 1 - h));
    const int cellRight = cell.right() + 1 + SpeciesPicker::kGap;
    const int x = cellRight + w <= area.right() + 1 ? cellRight
                                                    : std::max(area.left(), std::min(cell.left() - SpeciesPicker::kGap - w, area.right() + 1 - w));
    return {QRect(x, sideY, std::min(w, area.width()), std::min(h, area.height())), {}};
}

}  // namespace

void SpeciesPicker::placeFor(QWidget* window, const AssistPlace& place)
{
    if (place.cell.isNull() || place.area.isEmpty()) return;
    const QSize outer = (isVisible() ? size() : preferred_).grownBy(place.frame);
    const Placement placed = placementOf(outer, place);
    const QRect now = geometry().marginsAdded(place.frame);
    const bool stays = isVisible() && window == served_ && place.area.contains(now) &&
                       std::none_of(placed.clear.begin(), placed.clear.end(), [&](const QRect& c) { return c.intersects(now); });
    served_ = window;
    if (stays) return;
    // Never narrower than the picker lets itself be made (it would grow
    // past the place asked), and kept inside the area as it is.
    QRect r(placed.frame.topLeft(), placed.frame.size().expandedTo(minimumSizeHint().grownBy(place.frame)));
    const QRect inner = place.area.adjusted(kGap, kGap, -kGap, -kGap);
    if (r.right() > inner.right()) r.moveRight(inner.right());
    if (r.bottom() > inner.bottom()) r.moveBottom(inner.bottom());
    setGeometry(r.marginsRemoved(place.frame));
}

QRect SpeciesPicker::PlaceBeside(const QSize& outer, const AssistPlace& place) { return placementOf(outer, place).frame; }

QRect SpeciesPicker::PlaceBeside(const QSize& outer, const QRect& cell, const QRect& clearOf, const QRect& area)
{
    AssistPlace place;
    place.cell = cell;
    place.clearOf = clearOf;
    place.area = area;
    return PlaceBeside(outer, place);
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

QString SpeciesPicker::ScientificNameOf(const QString& name) const
{
    if (!db_ || name.isEmpty()) return QString();
    try {
        for (const QString& sql : {QStringLiteral("SELECT 学名 FROM 種 WHERE 種和名 = ? AND 削除フラグ = False ORDER BY 整列番号"),
                                   QStringLiteral("SELECT 種.学名 FROM 異名 INNER JOIN 種 ON 異名.種コード = 種.種コード WHERE 異名.異名和名 = ? AND "
                                                  "異名.削除フラグ = False AND 種.削除フラグ = False ORDER BY 異名.整列番号")}) {
            auto rs = db_->OpenRecordset(sql, kRsReadOnly, {Value(name)});
            for (; !rs->Eof(); rs->MoveNext())
                if (const QString s = rs->Fields(0).StrOr().trimmed(); !s.isEmpty()) return s;
        }
    } catch (const VbError&) {
        // A catalog that cannot be read names nothing; typing goes on.
    }
    return QString();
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
