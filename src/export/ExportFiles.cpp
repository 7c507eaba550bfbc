#include "export/ExportFiles.h"

#include "platform/os/FileSync.h"
#include "platform/text/Cp932.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace fendle {

namespace {

std::function<bool(int)>& placeHook()
{
    static std::function<bool(int)> hook;
    return hook;
}

QString besideTarget(const QString& target, const QString& ending)
{
    const QFileInfo fi(target);
    return fi.absolutePath() + QStringLiteral("/.") + fi.fileName() + ending;
}

bool writeWhole(const QString& path, const QStringList& lines, QString* error)
{
    qsizetype size = 0;
    for (const QString& l : lines) size += l.size() + 2;
    QString text;
    text.reserve(size);
    for (const QString& l : lines) {
        text += l;
        text += QLatin1String("\r\n");
    }
    const QByteArray bytes = cp932::encode(text);
    QFile f(path);
    // On the disk before it is renamed over its target.
    QString why;
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() || !f.flush() ||
        !os::SyncFileHandle(f.handle(), path, &why)) {
        if (error) *error = QStringLiteral("ファイル[%1]を書き込めませんでした。%2").arg(QDir::toNativeSeparators(path), why.isEmpty() ? f.errorString() : why);
        f.close();
        QFile::remove(path);
        return false;
    }
    f.close();
    return true;
}

}  // namespace

QStringList Cp932MissingCharacters(const QString& text)
{
    QStringList out;
    for (int i = 0; i < text.size(); ++i) {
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

void SetExportPlaceHookForTest(std::function<bool(int)> hook) { placeHook() = std::move(hook); }

bool PlaceExportFiles(const std::vector<ExportTextFile>& files, QString* error)
{
    std::vector<QString> temps, backups;
    const auto removeTemps = [&] {
        for (const QString& t : temps) QFile::remove(t);
    };
    for (const ExportTextFile& f : files) {
        const QString temp = besideTarget(f.path, QStringLiteral(".tmp"));
        QFile::remove(temp);
        if (!writeWhole(temp, f.lines, error)) {
            removeTemps();
            return false;
        }
        temps.push_back(temp);
    }
    // Put them in place; on a failure undo what was done.
    size_t placed = 0;
    bool ok = true;
    QString why;
    for (; placed < files.size(); ++placed) {
        const QString& target = files[placed].path;
        QString backup;
        if (QFileInfo::exists(target)) {
            backup = besideTarget(target, QStringLiteral(".bak"));
            QFile::remove(backup);
            if (!os::RenameEntry(target, backup, &why)) {
                ok = false;
                break;
            }
        }
        backups.push_back(backup);
        if ((placeHook() && !placeHook()(static_cast<int>(placed))) || !os::RenameEntry(temps[placed], target, &why)) {
            if (!backup.isEmpty()) os::RenameEntry(backup, target);
            backups.pop_back();
            ok = false;
            break;
        }
    }
    // The new names on the disk too, while the earlier files are still there
    // to be put back: a folder that cannot be synced undoes the whole set.
    QStringList folders;
    for (size_t i = 0; ok && i < files.size(); ++i) {
        const QString folder = QFileInfo(files[i].path).absolutePath();
        if (folders.contains(folder)) continue;
        folders << folder;
        if (!os::SyncFolder(folder, &why)) ok = false;
    }
    if (!ok) {
        for (size_t i = 0; i < placed; ++i) {
            QFile::remove(files[i].path);
            if (!backups[i].isEmpty()) os::RenameEntry(backups[i], files[i].path);
        }
        for (const QString& folder : folders) os::SyncFolder(folder);
        removeTemps();
        if (error)
            *error = QStringLiteral("ファイル[%1]を置き換えられませんでした。%2")
                         .arg(QDir::toNativeSeparators(files[std::min(placed, files.size() - 1)].path), why);
        return false;
    }
    // Only now, with the new names on the disk, the earlier files go.
    for (const QString& b : backups)
        if (!b.isEmpty()) QFile::remove(b);
    return true;
}

}  // namespace fendle
