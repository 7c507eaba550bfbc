/*
 * Searches and renumbers entries in free-text lists, comparing them in half-width form. Both
 * public functions use isBoundary, so only whole entries count and the rest of the text stays as
 * typed.
 */
#include "foundation/MethodLists.h"

#include "platform/text/Cp932.h"

namespace fendle {

namespace method_lists {

bool isSeparator(QChar c) { return c == u'、' || c == u'，' || c == u','; }

// Half-width form of a list or item; the separators stay as they are (the
// half-width form of "、" is no separator).
QString narrowKeepingSeparators(const QString& s)
{
    QString out;
    out.reserve(s.size());
    qsizetype start = 0;
    for (qsizetype i = 0; i <= s.size(); ++i) {
        if (i == s.size() || isSeparator(s[i])) {
            out += cp932::toNarrow(s.mid(start, i - start));
            if (i < s.size()) out += s[i];
            start = i + 1;
        }
    }
    return out;
}

// Both ends of the text and blanks also delimit an entry.
bool isBoundary(const QString& s, qsizetype at) { return at < 0 || at >= s.size() || isSeparator(s[at]) || s[at].isSpace(); }

}  // namespace method_lists

bool MethodListHolds(const QString& list, const QString& item)
{
    const QString sought = method_lists::narrowKeepingSeparators(item).trimmed();
    if (sought.isEmpty()) return false;
    const QString text = method_lists::narrowKeepingSeparators(list);
    qsizetype at = 0;
    // A hit inside a longer entry is skipped: "2" in "12、3" follows "1", which is no boundary.
    while ((at = text.indexOf(sought, at, Qt::CaseSensitive)) >= 0) {
        if (method_lists::isBoundary(text, at - 1) && method_lists::isBoundary(text, at + sought.size())) return true;
        at += sought.size();
    }
    return false;
}

QString RenumberMethodList(const QString& list, const std::map<int32_t, int32_t>& oldToNew)
{
    // out is the result so far, done the end of the source text already copied, start the current
    // entry. Numbers are read from list only, so swaps work: "1、2" with 1→2 and 2→1 gives "2、1".
    QString out;
    qsizetype done = 0, start = 0;
    for (qsizetype i = 0; i <= list.size(); ++i) {
        if (i < list.size() && !method_lists::isBoundary(list, i)) continue;
        const QString entry = list.mid(start, i - start);
        const QString narrow = cp932::toNarrow(entry);
        // Nine digits always fit in an int.
        bool whole = !narrow.isEmpty() && narrow.size() <= 9;
        for (const QChar c : narrow) whole = whole && c >= u'0' && c <= u'9';
        const auto to = whole ? oldToNew.find(narrow.toInt()) : oldToNew.end();
        if (to != oldToNew.end()) {
            const QString number = QString::number(to->second);
            // A full-width entry gets a full-width number.
            out += list.mid(done, start - done) + (narrow == entry ? number : cp932::toWide(number));
            done = i;
        }
        start = i + 1;
    }
    return out + list.mid(done);
}

}  // namespace fendle
