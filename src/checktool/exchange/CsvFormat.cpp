#include "checktool/exchange/CsvFormat.h"

namespace fendle::quandel {

QString ReplaceLineBreaks(const QString& text)
{
    if (!text.contains(u'\r') && !text.contains(u'\n')) return text;
    const QString marker = QString::fromUtf16(kCrLfMarker);
    QString s = text;
    s.replace(QStringLiteral("\r\n"), marker);
    s.replace(u'\r', marker);
    s.replace(u'\n', marker);
    return s;
}

QStringList SplitCsvLine(const QString& line)
{
    const QStringList raw = line.split(u',');
    QStringList out;
    out.reserve(raw.size());
    auto opens = [](const QString& p) { return p.startsWith(u'"') && (p.size() < 2 || !p.endsWith(u'"')); };
    auto closes = [](const QString& p) { return p == QStringLiteral("\"") || (p.endsWith(u'"') && !p.startsWith(u'"')); };
    for (int i = 0; i < raw.size(); ++i) {
        const QString& p = raw.at(i);
        if (p != QStringLiteral("\"") && opens(p)) {
            QString joined = p;
            int j = i + 1;
            for (; j < raw.size(); ++j) {
                joined += u',' + raw.at(j);
                if (closes(raw.at(j))) break;
            }
            if (j < raw.size()) {
                out << joined;
                i = j;
            }
            // No closing piece: the opening piece is dropped and the walk goes on after it.
            continue;
        }
        out << p;
    }
    return out;
}

}  // namespace fendle::quandel
