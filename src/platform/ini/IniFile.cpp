#include "platform/ini/IniFile.h"

#include "platform/os/FailureReasons.h"
#include "platform/os/FileSync.h"
#include "platform/text/Cp932.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fendle::ini {

namespace {

// How a file's lines were read.
enum class Read {
    Lines,    // the file's lines
    Missing,  // nothing under the name (or a link to nothing): no lines
    Refused,  // something is under the name that cannot be read (why says so)
};

Read readLines(const QString& file, QStringList& lines, QString* why = nullptr, int* refusedErrno = nullptr)
{
    lines.clear();
    const QByteArray name = QFile::encodeName(file);
    // Never waits on a pipe for a writer.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    int err = 0;
    QByteArray bytes;
    if (fd < 0) {
        err = errno;
        if (err == ENOENT || err == ENOTDIR) return Read::Missing;
    } else {
        struct stat st {};
        if (::fstat(fd, &st) != 0) err = errno;
        else if (!S_ISREG(st.st_mode)) err = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        char chunk[16384];
        while (err == 0) {
            const ssize_t n = ::read(fd, chunk, sizeof chunk);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) err = errno;
            if (n <= 0) break;
            bytes.append(chunk, n);
        }
        ::close(fd);
    }
    if (err != 0) {
        if (refusedErrno) *refusedErrno = err;
        if (why)
            *why = QStringLiteral("ファイル[%1]を読めませんでした（%2）。ファイルはそのままです。").arg(QDir::toNativeSeparators(file), os::ErrnoText(err));
        return Read::Refused;
    }
    QString text = cp932::decode(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return Read::Lines;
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

bool ProfileFileReadable(const QString& file, QString* reason)
{
    QStringList lines;
    int err = 0;
    if (readLines(file, lines, nullptr, &err) != Read::Refused) return true;
    if (reason) *reason = os::ErrnoText(err);
    return false;
}

QString GetPrivateProfileString(const QString& section, const QString& key, const QString& defaultValue,
                                const QString& file, int bufferSize)
{
    QStringList lines;
    readLines(file, lines);  // a file missing or unreadable holds no value: the default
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

// The whole new content of file with the entries in it: false, and why, when
// the file exists but cannot be read (a file made of the entries alone would
// lose its other values); *changed clear when it already holds them as written.
bool newContent(const QString& file, const std::vector<ProfileEntry>& entries, QByteArray& bytes, bool* changed, QString* why)
{
    QStringList lines;
    if (readLines(file, lines, why) == Read::Refused) return false;
    *changed = false;
    for (const ProfileEntry& e : entries) *changed = setEntry(lines, e.section, e.key, e.value) || *changed;
    if (*changed) bytes = cp932::encode(lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n"));
    return true;
}

}  // namespace

bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& file, QString* said)
{
    return WritePrivateProfileStrings({{section, key, value}}, file, said);
}

bool WritePrivateProfileStrings(const std::vector<ProfileEntry>& entries, const QString& file, QString* said)
{
    QByteArray bytes;
    bool changed = false;
    QString why;
    if (!newContent(file, entries, bytes, &changed, &why)) return os::FailWith(said, why);
    // Values the file already holds as written need no new file.
    if (!changed) return true;
    // The whole file anew beside it, on the disk before it takes the name.
    const os::ReplaceResult placed = os::WriteFileReplacing(file, bytes, &why);
    if (placed == os::ReplaceResult::Unchanged) return os::FailWith(said, why);
    if (placed == os::ReplaceResult::PlacedNotSynced && said) *said = why;
    return true;
}

namespace {

// The file a profile file's name stands for: a link followed to its file (a
// link to nothing, to the name it gives), in its folder's canonical spelling,
// so that two names of one folder compare equal.
QString realProfileFile(const QString& file)
{
    const QFileInfo named(file);
    QString real = named.absoluteFilePath();
    if (named.isSymLink()) real = named.canonicalFilePath().isEmpty() ? named.symLinkTarget() : named.canonicalFilePath();
    const QFileInfo fi(real);
    const QString folder = QDir(fi.absolutePath()).canonicalPath();
    return folder.isEmpty() ? fi.absoluteFilePath() : folder + u'/' + fi.fileName();
}

// A file as a refusal names it: its name, and where a link leads.
QString shownProfileFile(const QString& file, const QString& real)
{
    const QString name = QStringLiteral("[%1]").arg(QDir::toNativeSeparators(file));
    return QFileInfo(file).isSymLink() ? name + QStringLiteral("（リンク先[%1]）").arg(QDir::toNativeSeparators(real)) : name;
}

}  // namespace

bool RecoverProfileFiles(const QString& firstFile, QString* error, QString* resolved)
{
    return os::RecoverSet(realProfileFile(firstFile), error, resolved);
}

ProfileSetResult WriteProfileFiles(const std::vector<ProfileFileValues>& files, QString* said)
{
    if (files.empty()) return ProfileSetResult::Written;
    // The set stands where its files truly are: each link followed to its
    // file, the journal beside the first file's, where RecoverProfileFiles
    // looks. Files of different folders cannot be one placement.
    std::vector<QString> reals;
    for (const ProfileFileValues& f : files) reals.push_back(realProfileFile(f.file));
    const QString setFolder = QFileInfo(reals.front()).absolutePath();
    for (size_t i = 1; i < files.size(); ++i) {
        if (QFileInfo(reals[i]).absolutePath() == setFolder) continue;
        os::FailWith(said, QStringLiteral("設定ファイル%1と%2が同じフォルダにないため、保存できません。設定ファイルは同じフォルダに置いてください。")
                               .arg(shownProfileFile(files.front().file, reals.front()), shownProfileFile(files[i].file, reals[i])));
        return ProfileSetResult::Unchanged;
    }
    const QString setName = reals.front();
    QString why;
    // What an earlier write of the set left cut off is settled before the
    // files are read: the new values go into the files as they stand. One
    // that cannot be settled (a step failed, or its journal is refused)
    // leaves the files as it left them, and nothing of this write is made.
    if (!RecoverProfileFiles(files.front().file, &why)) {
        os::FailWith(said, why);
        return ProfileSetResult::EarlierNotSettled;
    }
    // Every file read before anything is made: one that cannot be read
    // leaves the whole set as it is.
    struct Changed {
        QString file, target;
        QByteArray bytes;
    };
    std::vector<Changed> changed;
    for (size_t i = 0; i < files.size(); ++i) {
        const ProfileFileValues& f = files[i];
        QByteArray bytes;
        bool differs = false;
        if (!newContent(f.file, f.entries, bytes, &differs, &why)) {
            os::FailWith(said, why);
            return ProfileSetResult::Unchanged;
        }
        if (differs) changed.push_back({f.file, reals[i], bytes});
    }
    std::vector<os::Temporary> temps;
    for (const auto& [file, target, bytes] : changed) {
        // A link is written at its file, as the one file's write does, and
        // the new file takes the earlier one's permissions.
        os::Temporary temp;
        if (!temp.create(target, os::Temporary::Kind::File, &why)) {
            os::FailWith(said, why);
            return ProfileSetResult::Unchanged;
        }
        struct stat st {};
        if (::stat(QFile::encodeName(target).constData(), &st) == 0) ::fchmod(temp.handle(), st.st_mode & 07777);
        if (!temp.write(bytes, &why)) {
            os::FailWith(said, QStringLiteral("ファイル[%1]を書き込めませんでした（%2）。").arg(QDir::toNativeSeparators(file), why));
            return ProfileSetResult::Unchanged;
        }
        temps.push_back(std::move(temp));
    }
    // Values every file already holds as written need no new files.
    if (temps.empty()) return ProfileSetResult::Written;
    switch (os::PlaceSet(setName, temps, &why)) {
    case os::ReplaceResult::Done: return ProfileSetResult::Written;
    case os::ReplaceResult::PlacedNotSynced:
        // The new files are in place (the earlier ones wait aside until the
        // next recovery): the warning as the placing words it.
        if (said) *said = why;
        return ProfileSetResult::Written;
    case os::ReplaceResult::Unchanged: break;
    }
    // Not placed: every file as it was, unless putting the earlier files
    // back failed too; then the journal stays, and the next recovery puts
    // them back (tried once more here).
    QString again;
    if (RecoverProfileFiles(files.front().file, &again)) {
        os::FailWith(said, why);
        return ProfileSetResult::Unchanged;
    }
    os::FailWith(said, why + QStringLiteral("\r\n") + again);
    return ProfileSetResult::NotYetPutBack;
}

}  // namespace fendle::ini
