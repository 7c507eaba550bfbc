/*
 * Replaces line breaks in values by the marker and splits a CSV line at its commas, joining quoted
 * values back together. The view overload of SplitCsvLine does the work and the QString overload
 * copies its pieces.
 */
#include "checktool/exchange/CsvFormat.h"

namespace fendle::quandel {

QString ReplaceLineBreaks(const QString& text)
{
    if (!text.contains(u'\r') && !text.contains(u'\n')) return text;
    const QString marker = QString::fromUtf16(kCrLfMarker);
    QString s = text;
    // The pair goes first; otherwise one CR LF would become two markers.
    s.replace(QStringLiteral("\r\n"), marker);
    s.replace(u'\r', marker);
    s.replace(u'\n', marker);
    return s;
}

void SplitCsvLine(QStringView line, CsvPieces& pieces)
{
    pieces.clear();
    CsvPieces raw;  // the pieces between commas
    // Gives at least one piece: an empty line yields one empty piece, and a trailing comma adds an
    // empty last one.
    for (qsizetype from = 0;;) {
        const qsizetype comma = line.indexOf(u',', from);
        if (comma < 0) {
            raw.push_back(line.sliced(from));
            break;
        }
        raw.push_back(line.sliced(from, comma - from));
        from = comma + 1;
    }
    const auto opens = [](QStringView p) { return p.startsWith(u'"') && (p.size() < 2 || !p.endsWith(u'"')); };
    const auto closes = [](QStringView p) { return p == u"\"" || (p.endsWith(u'"') && !p.startsWith(u'"')); };
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QStringView p = raw[i];
        if (p != u"\"" && opens(p)) {
            qsizetype j = i + 1;
            while (j < raw.size() && !closes(raw[j])) ++j;
            if (j < raw.size()) {
                // the joined pieces are the line from the opening piece to the closing one
                const qsizetype start = p.data() - line.data();
                // The raw pieces are views into line, so pointer distances give positions in it,
                // and one slice brings the commas between them back.
                const qsizetype end = raw[j].data() - line.data() + raw[j].size();
                pieces.push_back(line.sliced(start, end - start));
                i = j;
            }
            // No closing piece: the opening piece is dropped and the walk goes on after it.
            continue;
        }
        pieces.push_back(p);
    }
}

QStringList SplitCsvLine(const QString& line)
{
    CsvPieces pieces;
    SplitCsvLine(QStringView(line), pieces);
    QStringList out;
    out.reserve(pieces.size());
    for (const QStringView p : pieces) out << p.toString();
    return out;
}

QStringView StripQuotesView(QStringView piece)
{
    // The size test keeps a lone quote from counting as both the opening and the closing one.
    if (piece.size() >= 2 && piece.front() == u'"' && piece.back() == u'"') return piece.sliced(1, piece.size() - 2);
    return piece;
}

}  // namespace fendle::quandel
