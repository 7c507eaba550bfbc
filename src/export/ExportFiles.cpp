/*
 * Turns lists of lines into CP932 files that appear together or not at all. The bytes of each file
 * go to a temporary first, and one call then moves the whole set. That set is known by its first
 * file's path, so recovery finds it only when given the same first path as the placing.
 */
#include "export/ExportFiles.h"

#include "platform/os/FileSync.h"
#include "platform/text/Cp932.h"

#include <QDir>
#include <QFileInfo>

namespace fendle {

namespace {

// The last line ends in CR LF too, hence 2 more characters for each line: "ab" and "c" reserve 4 +
// 3 = 7.
QByteArray wholeText(const QStringList& lines)
{
    qsizetype size = 0;
    for (const QString& l : lines) size += l.size() + 2;
    QString text;
    text.reserve(size);
    for (const QString& l : lines) {
        text += l;
        text += QLatin1String("\r\n");
    }
    return cp932::encode(text);
}

}  // namespace

QStringList Cp932MissingCharacters(const QString& text)
{
    QStringList out;
    for (int i = 0; i < text.size(); ++i) {
        // A surrogate pair is reported without asking the converter, since CP932 holds nothing
        // beyond U+FFFF. D842 DF9F is combined into one entry, U+20B9F, and the extra step of i
        // skips its second half. A character that occurs twice is listed twice.
        char32_t code = text.at(i).unicode();
        if (text.at(i).isHighSurrogate() && i + 1 < text.size()) {
            code = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        } else if (cp932::isRepresentable(text.at(i))) {
            continue;
        }
        out << QStringLiteral("U+%1").arg(static_cast<uint>(code), 4, 16, QLatin1Char('0')).toUpper();
    }
    return out;
}

bool RecoverExportFiles(const QString& firstPath, QString* error)
{
    QString why;
    if (os::RecoverSet(firstPath, &why)) return true;
    if (error) *error = QStringLiteral("前回の出力を片付けられませんでした。%1").arg(why);
    return false;
}

bool PlaceExportFiles(const std::vector<ExportTextFile>& files, QString* error)
{
    // files.front() below needs at least one file.
    if (files.empty()) return true;
    // Holds the finished temporaries until the placing; a return from the loop leaves every target
    // as it was.
    std::vector<os::Temporary> temps;
    for (const ExportTextFile& f : files) {
        os::Temporary temp;
        QString why;
        if (!temp.create(f.path, os::Temporary::Kind::File, &why) || !temp.write(wholeText(f.lines), &why)) {
            if (error) *error = QStringLiteral("ファイル[%1]を書き込めませんでした。%2").arg(QDir::toNativeSeparators(f.path), why);
            return false;
        }
        temps.push_back(std::move(temp));
    }
    // Together into place, as one set named after the first file.
    QString why;
    switch (os::PlaceSet(files.front().path, temps, &why)) {
    case os::ReplaceResult::Done: return true;
    case os::ReplaceResult::PlacedNotSynced:
        // The new files are in place (the earlier ones wait aside until the
        // next start or export): the warning as the placing words it.
        if (error) *error = why;
        return true;
    case os::ReplaceResult::Unchanged: break;
    }
    if (error) *error = QStringLiteral("ファイル[%1]を置き換えられませんでした。%2").arg(QDir::toNativeSeparators(files.front().path), why);
    return false;
}

}  // namespace fendle
