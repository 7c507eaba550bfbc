/*
 * Keeps the ordered list of sheets with its active one, and converts column widths between
 * characters, file units, pixels and points. Callers count sheets from 1 while active_ counts from
 * 0, so adding, copying, deleting and moving all correct active_. The width conversions depend on
 * mdw_, the digit width of the default font. In a workbook read on demand, the sheet getters read
 * a waiting sheet before handing it out, while names and positions come from the list alone.
 */
#include "platform/xlsx/Workbook.h"

#include "platform/xlsx/TextMeasure.h"

#include <cmath>

namespace fendle::xlsx {

namespace {
Font engineDefaultFont()
{
    Font f;
    f.name = QStringLiteral("IPAPゴシック");
    f.size = 11;
    return f;
}
}  // namespace

QString engineVersion()
{
    return QStringLiteral("Fendle workbook engine %1.%2")
        .arg(FENDLE_VERSION_MAJOR)
        .arg(FENDLE_VERSION_MINOR);
}

Workbook::Workbook() : styles_(engineDefaultFont())
{
    // Follows from the default font, so it has to be measured again whenever that font changes, as
    // setDefaultFont does.
    mdw_ = TextMeasure::maxDigitWidthPx(styles_.defaultFont().name, styles_.defaultFont().size);
}

Workbook::~Workbook() = default;

std::unique_ptr<Workbook> Workbook::create()
{
    auto wb = std::make_unique<Workbook>();
    wb->addSheet(QStringLiteral("Sheet1"));
    wb->saved_ = false;
    return wb;
}

void Workbook::setDefaultFont(const QString& name, double size)
{
    // Starts from a copy, so the font's other attributes survive the change of name and size.
    Font f = styles_.defaultFont();
    f.name = name;
    f.size = size;
    styles_.setDefaultFont(f);
    mdw_ = TextMeasure::maxDigitWidthPx(name, size);
}

double Workbook::charsToFileWidth(double chars) const
{
    if (chars <= 0) return 0;
    // Adds 5 px of padding and cuts down to 1/256 of a character. With mdw_ 7, 10 characters are
    // 75 px, and 75 / 7 is stored as 10.7109375.
    return std::trunc((chars * mdw_ + 5.0) / mdw_ * 256.0) / 256.0;
}

static int fileWidthToPixels(double w, int mdw)
{
    if (w <= 0) return 0;
    // The small term added before truncating makes up for what the 1/256 cut lost: 10.7109375 at 7
    // px comes back as 75 px, not 74.
    return int(std::trunc((256.0 * w + std::trunc(128.0 / mdw)) / 256.0 * mdw));
}

double Workbook::fileWidthToChars(double w) const
{
    const int px = fileWidthToPixels(w, mdw_);
    if (px <= 0) return 0;
    // Up to one character plus padding the scale is linear without an offset; above that the 5 px
    // come off first. Both give 1 at the joint, 12 px for mdw_ 7. So 6 px is 0.5 characters and 75
    // px is 10.
    const double chars = px <= mdw_ + 5 ? double(px) / (mdw_ + 5) : double(px - 5) / mdw_;
    return std::trunc(chars * 100.0 + 0.5) / 100.0;
}

double Workbook::fileWidthToPoints(double w) const { return fileWidthToPixels(w, mdw_) * 0.75; }

double Workbook::pointsToChars(double pt) const
{
    // Snaps to whole pixels first, at 0.75 pt each: 48 pt is 64 px, and 59 / 7 gives 8.43
    // characters.
    const double px = std::round(pt / 0.75);
    if (px <= 0) return 0;
    const double chars = px <= mdw_ + 5 ? px / (mdw_ + 5) : (px - 5) / mdw_;
    return std::trunc(chars * 100.0 + 0.5) / 100.0;
}

Worksheet* Workbook::sheet(int index) const
{
    if (index < 1 || index > int(sheets_.size())) return nullptr;
    Worksheet* ws = sheets_[size_t(index - 1)].get();
    // Without a source there is nothing to wait for; with one, a sheet that cannot be read yields
    // null just like a bad index.
    return !source_ || readPending(ws) ? ws : nullptr;
}

Worksheet* Workbook::sheet(const QString& name) const
{
    for (const auto& s : sheets_)
        if (s->name().compare(name, Qt::CaseInsensitive) == 0) return !source_ || readPending(s.get()) ? s.get() : nullptr;
    return nullptr;
}

QStringList Workbook::sheetNames() const
{
    QStringList out;
    for (const auto& s : sheets_) out << s->name();
    return out;
}

int Workbook::indexOf(const Worksheet* ws) const
{
    // Compares addresses only, so a null pointer or a sheet of another workbook gives 0 without
    // being read.
    for (size_t i = 0; i < sheets_.size(); ++i)
        if (sheets_[i].get() == ws) return int(i) + 1;
    return 0;
}

bool Workbook::validSheetName(const QString& name)
{
    if (name.isEmpty() || name.size() > 31) return false;
    // An apostrophe is refused at either end but allowed inside the name.
    if (name.startsWith(QLatin1Char('\'')) || name.endsWith(QLatin1Char('\''))) return false;
    for (QChar ch : name)
        if (QStringLiteral(":\\/?*[]").contains(ch)) return false;
    return true;
}

// self is the sheet being renamed, so it may change just the case of its own name; adding and
// copying pass null.
static bool checkName(const Workbook& wb, const QString& name, const Worksheet* self, QString* error)
{
    if (!Workbook::validSheetName(name)) {
        if (error) *error = QStringLiteral("シート名が正しくありません: ") + name;
        return false;
    }
    const Worksheet* other = wb.sheet(name);
    if (other && other != self) {
        if (error) *error = QStringLiteral("同じ名前のシートがあります: ") + name;
        return false;
    }
    return true;
}

Worksheet* Workbook::addSheet(const QString& name, int position, QString* error)
{
    if (!checkName(*this, name, nullptr, error)) return nullptr;
    auto ws = std::make_unique<Worksheet>(this, name);
    Worksheet* p = ws.get();
    // Turns the position into an index from 0; anything out of range means the end.
    const int at = (position < 1 || position > int(sheets_.size())) ? int(sheets_.size()) : position - 1;
    sheets_.insert(sheets_.begin() + at, std::move(ws));
    // An insertion at or before the active sheet pushes it right, so the index follows it. The
    // very first sheet leaves active_ at 0.
    if (at <= active_ && sheets_.size() > 1) ++active_;
    saved_ = false;
    return p;
}

Worksheet* Workbook::copySheet(const Worksheet* src, int position, const QString& name, QString* error)
{
    if (!src) {
        if (error) *error = QStringLiteral("コピー元のシートがありません。");
        return nullptr;
    }
    QString n = name;
    if (n.isEmpty()) {
        // "Name (2)", "Name (3)", ... as the spreadsheet names copies.
        for (int i = 2;; ++i) {
            QString suffix = QStringLiteral(" (%1)").arg(i);
            // Shortens the source name so that the suffix fits into 31 characters: for " (2)" at
            // most 27 are kept.
            n = src->name().left(31 - suffix.size()) + suffix;
            if (!sheet(n)) break;
        }
    }
    if (!checkName(*this, n, nullptr, error)) return nullptr;
    auto ws = src->cloneInto(this, n);
    Worksheet* p = ws.get();
    const int at = (position < 1 || position > int(sheets_.size())) ? int(sheets_.size()) : position - 1;
    sheets_.insert(sheets_.begin() + at, std::move(ws));
    if (at <= active_ && sheets_.size() > 1) ++active_;
    saved_ = false;
    return p;
}

bool Workbook::deleteSheet(Worksheet* ws, QString* error)
{
    const int i = indexOf(ws);
    if (i == 0) {
        if (error) *error = QStringLiteral("シートがありません。");
        return false;
    }
    if (sheets_.size() <= 1) {
        if (error) *error = QStringLiteral("ブックには少なくとも 1 つのシートが必要です。");
        return false;
    }
    // Has to come before the erase, which destroys the sheet and leaves ws dangling.
    if (source_) forgetPending(ws);
    sheets_.erase(sheets_.begin() + (i - 1));
    // With the third sheet active (active_ 2), deleting the first gives 1, still the same sheet.
    // Deleting the third also gives 1, so its left neighbour becomes active.
    if (active_ >= i - 1 && active_ > 0) --active_;
    if (active_ >= int(sheets_.size())) active_ = int(sheets_.size()) - 1;
    saved_ = false;
    return true;
}

bool Workbook::renameSheet(Worksheet* ws, const QString& name, QString* error)
{
    if (!ws || indexOf(ws) == 0) {
        if (error) *error = QStringLiteral("シートがありません。");
        return false;
    }
    if (!checkName(*this, name, ws, error)) return false;
    ws->setNameRaw(name);
    saved_ = false;
    return true;
}

bool Workbook::moveSheet(Worksheet* ws, int position)
{
    const int i = indexOf(ws);
    if (i == 0) return false;
    // Remembered by address, which the move of the owning pointer leaves unchanged, so its new
    // index can be looked up afterwards.
    const Worksheet* active = sheets_[size_t(std::clamp(active_, 0, int(sheets_.size()) - 1))].get();
    auto own = std::move(sheets_[size_t(i - 1)]);
    sheets_.erase(sheets_.begin() + (i - 1));
    // Counted after the sheet was taken out: with three sheets, position 3 exceeds the remaining
    // two and means the end.
    const int at = (position < 1 || position > int(sheets_.size())) ? int(sheets_.size()) : position - 1;
    sheets_.insert(sheets_.begin() + at, std::move(own));
    active_ = indexOf(active) - 1;
    return true;
}

Worksheet* Workbook::activeSheet() const
{
    if (sheets_.empty()) return nullptr;
    Worksheet* ws = sheets_[size_t(std::clamp(active_, 0, int(sheets_.size()) - 1))].get();
    return !source_ || readPending(ws) ? ws : nullptr;
}

void Workbook::activate(Worksheet* ws)
{
    // A sheet that is not in this workbook leaves the active one as it was.
    const int i = indexOf(ws);
    if (i > 0) active_ = i - 1;
}

}  // namespace fendle::xlsx
