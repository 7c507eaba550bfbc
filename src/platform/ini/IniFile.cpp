#include "platform/ini/IniFile.h"

#include "platform/os/FileSync.h"
#include "platform/text/Cp932.h"

#include <QStringList>

namespace fendle::ini {

namespace {

QStringList readLines(const QString& file, bool* exists)
{
    QString text;
    *exists = cp932::readFile(file, text);
    if (!*exists) return {};
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// Section name of a header line, or a null string when the line is no header.
QString sectionOf(const QString& line)
{
    QString t = line.trimmed();
    if (!t.startsWith(u'[')) return QString();
    int close = t.indexOf(u']');
    if (close < 0) return QString();
    return t.mid(1, close - 1).trimmed();
}

bool keyOf(const QString& line, QString& key, QString& value)
{
    QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(u';')) return false;
    int eq = t.indexOf(u'=');
    if (eq < 0) return false;
    key = t.left(eq).trimmed();
    value = t.mid(eq + 1).trimmed();
    return true;
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

QString GetPrivateProfileString(const QString& section, const QString& key, const QString& defaultValue,
                                const QString& file, int bufferSize)
{
    bool exists = false;
    const QStringList lines = readLines(file, &exists);
    QString result = defaultValue;
    bool inSection = false;
    for (const QString& line : lines) {
        QString s = sectionOf(line);
        if (!s.isNull()) {
            inSection = sameName(s, section);
            continue;
        }
        if (!inSection) continue;
        QString k, v;
        if (keyOf(line, k, v) && sameName(k, key)) {
            if (v.size() >= 2 && ((v.startsWith(u'"') && v.endsWith(u'"')) || (v.startsWith(u'\'') && v.endsWith(u'\''))))
                v = v.mid(1, v.size() - 2);
            result = v;
            break;
        }
    }
    return cp932::cutToBytes(result, bufferSize - 1);
}

namespace {

// Puts key=value into lines (the key's line in its section, else a new line
// after the section's last, else a new section): false when the lines
// already held it as written.
bool setEntry(QStringList& lines, const QString& section, const QString& key, const QString& value)
{
    int sectionStart = -1;  // index of the header line
    int sectionEnd = -1;    // one past the last line of the section
    int keyLine = -1;
    for (int i = 0; i < lines.size(); ++i) {
        QString s = sectionOf(lines[i]);
        if (!s.isNull()) {
            if (sectionStart >= 0 && sectionEnd < 0) sectionEnd = i;
            if (sectionStart < 0 && sameName(s, section)) sectionStart = i;
            continue;
        }
        if (sectionStart >= 0 && sectionEnd < 0) {
            QString k, v;
            if (keyOf(lines[i], k, v) && sameName(k, key) && keyLine < 0) keyLine = i;
        }
    }
    if (sectionStart >= 0 && sectionEnd < 0) sectionEnd = lines.size();
    const QString entry = key + u'=' + value;
    if (keyLine >= 0 && lines[keyLine] == entry) return false;
    if (keyLine >= 0) {
        lines[keyLine] = entry;
    } else if (sectionStart >= 0) {
        // after the last non-blank line of the section
        int at = sectionEnd;
        while (at - 1 > sectionStart && lines[at - 1].trimmed().isEmpty()) --at;
        lines.insert(at, entry);
    } else {
        lines << (u'[' + section + u']') << entry;
    }
    return true;
}

}  // namespace

bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& file, QString* warning)
{
    return WritePrivateProfileStrings({{section, key, value}}, file, warning);
}

bool WritePrivateProfileStrings(const std::vector<ProfileEntry>& entries, const QString& file, QString* warning)
{
    bool exists = false;
    QStringList lines = readLines(file, &exists);
    bool changed = false;
    for (const ProfileEntry& e : entries) changed = setEntry(lines, e.section, e.key, e.value) || changed;
    // Values the file already holds as written need no new file.
    if (!changed) return true;
    // The whole file anew beside it, on the disk before it takes the name.
    QString why;
    const os::ReplaceResult placed = os::WriteFileReplacing(file, cp932::encode(lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n")), &why);
    if (placed == os::ReplaceResult::PlacedNotSynced && warning) *warning = why;
    return placed != os::ReplaceResult::Unchanged;
}

}  // namespace fendle::ini
