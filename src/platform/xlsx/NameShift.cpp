#include "platform/xlsx/NameShift.h"

#include "platform/xlsx/Range.h"
#include "platform/xlsx/Workbook.h"

#include <QStringList>

namespace fendle::xlsx {

namespace {

// The comma-separated parts of a list, commas inside quoted sheet names kept.
QStringList splitParts(const QString& text)
{
    QStringList parts;
    QString cur;
    bool quoted = false;
    for (QChar ch : text) {
        if (ch == u'\'') quoted = !quoted;
        if (ch == u',' && !quoted) {
            parts << cur;
            cur.clear();
        } else {
            cur += ch;
        }
    }
    parts << cur;
    return parts;
}

// The sheet prefix of a part ("'Sheet 1'!" or "Sheet1!", the "!" included)
// and the rest; an empty prefix when there is none.
void splitPrefix(const QString& part, QString* prefix, QString* address)
{
    bool quoted = false;
    for (int i = 0; i < part.size(); ++i) {
        if (part[i] == u'\'') quoted = !quoted;
        if (part[i] == u'!' && !quoted) {
            *prefix = part.left(i + 1);
            *address = part.mid(i + 1);
            return;
        }
    }
    prefix->clear();
    *address = part;
}

// The sheet name of a prefix, unquoted ("'O''Neil'!" → "O'Neil").
QString prefixSheet(const QString& prefix)
{
    QString name = prefix.trimmed();
    if (name.endsWith(u'!')) name.chop(1);
    if (name.size() >= 2 && name.startsWith(u'\'') && name.endsWith(u'\''))
        name = name.mid(1, name.size() - 2).replace(QStringLiteral("''"), QStringLiteral("'"));
    return name;
}

// One part of a list after the change (its sheet prefix kept); false when
// its area was deleted wholly. A part that is no address stays as it is.
bool shiftPart(const QString& part, bool rows, int at, int count, QString* out)
{
    QString prefix, address;
    splitPrefix(part, &prefix, &address);
    *out = part;
    CellRect rc;
    if (!parseAddress(address, &rc)) return true;
    const CellRect before = rc;
    const bool kept = rows ? ShiftSpan(rc.r1, rc.r2, at, count, kMaxRows) : ShiftSpan(rc.c1, rc.c2, at, count, kMaxCols);
    if (!kept) return false;
    if (!(rc == before)) *out = prefix + Range(nullptr, rc).address(true);
    return true;
}

}  // namespace

bool ShiftSpan(int& first, int& last, int at, int count, int limit)
{
    if (count == 0 || at < 1) return true;
    if (first <= 1 && last >= limit) return true;  // the whole dimension
    if (count > 0) {
        if (first >= at) {
            first += count;
            last += count;
        } else if (last >= at) {
            last += count;  // lines inserted inside the span
        }
        if (first > limit) return false;  // pushed off the sheet
        last = std::min(last, limit);
        return true;
    }
    const int n = -count;
    const int d1 = at, d2 = at + n - 1;
    if (last < d1) return true;
    if (first > d2) {
        first -= n;
        last -= n;
        return true;
    }
    if (first >= d1 && last <= d2) return false;  // wholly deleted
    const int newFirst = first < d1 ? first : d1;
    const int newLast = last > d2 ? last - n : d1 - 1;
    first = newFirst;
    last = newLast;
    return last >= first;
}

QString ShiftAreaList(const QString& areas, bool rows, int at, int count)
{
    if (areas.trimmed().isEmpty()) return areas;
    QStringList kept;
    for (const QString& part : splitParts(areas)) {
        QString shifted;
        if (shiftPart(part, rows, at, count, &shifted)) kept << shifted;
    }
    return kept.join(u',');
}

void ShiftDefinedNames(Worksheet& ws, bool rows, int at, int count)
{
    if (count == 0) return;
    PageSetup& ps = ws.pageSetup();
    ps.printArea = ShiftAreaList(ps.printArea, rows, at, count);
    ps.printTitleRows = ShiftAreaList(ps.printTitleRows, rows, at, count);
    ps.printTitleColumns = ShiftAreaList(ps.printTitleColumns, rows, at, count);

    Workbook* wb = ws.workbook();
    if (!wb) return;
    auto& names = wb->definedNames();
    for (auto it = names.begin(); it != names.end();) {
        QString formula = it->formula.trimmed();
        if (formula.startsWith(u'=')) formula.remove(0, 1);
        // Only a list of sheet-qualified references; any other formula stays as it is.
        QStringList parts = splitParts(formula);
        bool plainList = !formula.isEmpty();
        bool touches = false;
        for (const QString& part : parts) {
            QString prefix, address;
            splitPrefix(part, &prefix, &address);
            CellRect rc;
            if (prefix.isEmpty() || !parseAddress(address, &rc)) {
                plainList = false;
                break;
            }
            if (prefixSheet(prefix).compare(ws.name(), Qt::CaseInsensitive) == 0) touches = true;
        }
        if (!plainList || !touches) {
            ++it;
            continue;
        }
        QStringList kept;
        for (const QString& part : parts) {
            QString prefix, address, shifted;
            splitPrefix(part, &prefix, &address);
            if (prefixSheet(prefix).compare(ws.name(), Qt::CaseInsensitive) != 0)
                kept << part;
            else if (shiftPart(part, rows, at, count, &shifted))
                kept << shifted;
        }
        if (kept.isEmpty()) {
            it = names.erase(it);
            continue;
        }
        it->formula = kept.join(u',');
        ++it;
    }
}

}  // namespace fendle::xlsx
