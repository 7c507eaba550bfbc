#include "foundation/CutOffRuns.h"

#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/LogFile.h"
#include "foundation/Settings.h"
#include "platform/db/Database.h"
#include "platform/os/FailureReasons.h"
#include "platform/os/FileOps.h"
#include "platform/text/Vb.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <sys/stat.h>

namespace fendle {

namespace {

void cutOffLog(const QString& text)
{
    if (c_Log_40* log = AppLog()) log->SetLogMsg(text);
}

QString dataFolder() { return os::WithSlash(AppConfig.DataPath); }

// A backup's mark: the random number the import wrote, or "void".
const QString kVoidMark = QStringLiteral("void");

// The mark a backup carries; empty when it has none, or none the import
// writes (a file of another kind, another text: it cannot be told).
QString backupMark(const QString& backup)
{
    const QString path = backup + QString::fromUtf16(kImportMarkFile);
    const QFileInfo fi(path);
    if (!fi.isFile() || fi.isSymLink()) return QString();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    const QString mark = QString::fromLatin1(f.read(64)).trimmed();
    static const QRegularExpression shape(QStringLiteral("^[0-9a-f]{1,32}$"));
    return mark == kVoidMark || shape.match(mark).hasMatch() ? mark : QString();
}

// Whether the import that made the backup of mark committed: its mark is in
// the table, written in the transaction it committed. Without the table no
// import of this database has committed a mark yet.
bool markCommitted(const QString& kanriNo, const QString& mark)
{
    Database& db = *AppDb.InputDb;
    const QString table = QString::fromUtf16(kImportMarkTable);
    if (!db.TableExists(table)) return false;
    return vb::CLng(db.Scalar(QStringLiteral("SELECT Count(*) FROM [%1] WHERE 調査管理番号 = ? AND 印 = ?").arg(table), {kanriNo, mark})) > 0;
}

// Whether a project of the input database (either edition's table) has the
// code; a table that cannot be read counts as having it.
bool isProjectCode(const QString& code)
{
    Database& db = *AppDb.InputDb;
    try {
        for (const QString& table : {QStringLiteral("T_調査基本情報"), QStringLiteral("T_調査基本情報_ダム湖")})
            if (db.TableExists(table) && vb::CLng(db.Scalar(QStringLiteral("SELECT Count(*) FROM [%1] WHERE 調査管理番号 = ?").arg(table), {code})) > 0)
                return true;
    } catch (const VbError&) {
        return true;
    }
    return false;
}

const QString kOldBackupEnd = QStringLiteral("_BK");
const QString kBackupEnd = QStringLiteral(".import-backup");

// What stands under a name, looked at itself (never through a link).
struct Standing {
    bool there = false;
    bool link = false;
    bool folder = false;  // a folder, not a link to one
    bool file = false;    // a regular file, not a link to one
    dev_t dev = 0;
    ino_t ino = 0;
};

Standing standing(const QString& path)
{
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0) return {};
    return {true, S_ISLNK(st.st_mode), S_ISDIR(st.st_mode), S_ISREG(st.st_mode), st.st_dev, st.st_ino};
}

// A backup, or the folder an earlier version kept as one, is a folder: a
// link (to a folder outside, to nothing) never is.
bool isRealFolder(const QString& path) { return standing(path).folder; }

// Whether the folder an earlier version named K_BK truly is K's backup: K
// has a project code's shape (so K_BK has none), no project is named K_BK,
// and it is a folder, not a link.
bool isOldBackup(const QString& kanriNo)
{
    if (!IsProjectCodeShape(kanriNo) || !AppDb.InputDb) return false;
    return isRealFolder(os::WithoutSlash(ProjectOldBackupFolder(kanriNo))) && !isProjectCode(kanriNo + kOldBackupEnd);
}

// A link under a name, as a refusal names it: where it points, and that
// nothing is there when nothing is.
QString linkText(const QString& path)
{
    const QFileInfo fi(path);
    const QString target = fi.symLinkTarget();
    if (!fi.exists())
        return QStringLiteral("[%1]はリンクで、リンク先[%2]がありません（ディスクがつながっていないか、リンク先がなくなっています）。").arg(path, target);
    if (fi.isDir()) return QStringLiteral("[%1]はフォルダ[%2]へのリンクです。").arg(path, target);
    return QStringLiteral("[%1]は[%2]へのリンクです。").arg(path, target);
}

// The main program holds the data folder (shared) while the project is open.
QString projectOpenText(const QString& folder) { return QStringLiteral("[%1]の業務は入出力システムで開かれています。").arg(folder); }

// The identity of a folder as a backup records it, and read back.
QByteArray identityRecord(const Standing& s) { return QByteArray::number(qulonglong(s.dev)) + ' ' + QByteArray::number(qulonglong(s.ino)) + '\n'; }

bool readIdentity(const QString& path, qulonglong& dev, qulonglong& ino)
{
    QFile f(path);
    if (!standing(path).file || !f.open(QIODevice::ReadOnly)) return false;
    const QList<QByteArray> parts = f.read(64).trimmed().split(' ');
    bool devOk = false, inoOk = false;
    if (parts.size() == 2) {
        dev = parts[0].toULongLong(&devOk);
        ino = parts[1].toULongLong(&inoOk);
    }
    return devOk && inoOk;
}

// One backup of a project: where it is, where the copy of the data folder is
// in it, and whether an earlier version made it.
struct Backup {
    QString kanriNo;
    QString folder;  // ending in "/"
    QString copy;    // the copy of the data folder in it, ending in "/"
    bool old = false;
};

Backup backupOf(const QString& kanriNo, bool old)
{
    if (old) return {kanriNo, ProjectOldBackupFolder(kanriNo), ProjectOldBackupFolder(kanriNo), true};
    return {kanriNo, ProjectBackupFolder(kanriNo), ProjectBackupCopy(kanriNo), false};
}

// The project whose backup a name of the data folder is (empty: none).
QString projectOfBackupName(const QString& name, bool old)
{
    if (old) {
        if (!name.endsWith(kOldBackupEnd)) return QString();
        const QString kanriNo = name.chopped(kOldBackupEnd.size());
        return isOldBackup(kanriNo) ? kanriNo : QString();
    }
    if (!name.startsWith(u'.') || !name.endsWith(kBackupEnd)) return QString();
    const QString kanriNo = name.mid(1).chopped(kBackupEnd.size());
    return IsSinglePathComponent(kanriNo) && !kanriNo.startsWith(u'.') ? kanriNo : QString();
}

bool entryThere(const QString& path) { return QFileInfo(path).exists() || QFileInfo(path).isSymLink(); }

// Whether what stands under the data folder's name data is what backup b
// may take away: nothing, or the folder it was made of (never a link, never
// a file; a folder whose identity is the one b recorded, or any folder for a
// backup an earlier version made, which records none). Else why not.
bool seenByBackup(const Backup& b, const QString& data, QString* why)
{
    const Standing now = standing(data);
    if (!now.there) return true;
    const QString keep = QStringLiteral("\r\n[%1]と[%2]の内容を確認して、どちらかを別の場所へ移動してください。").arg(data, b.folder);
    if (now.link) return os::FailWith(why, linkText(data) + QStringLiteral("リンクは取込の前の状態に戻す時にも削除しません。") + keep);
    if (!now.folder) return os::FailWith(why, QStringLiteral("[%1]はフォルダではありません。").arg(data) + keep);
    const QString record = b.folder + QString::fromUtf16(kImportFolderFile);
    if (b.old || !entryThere(record)) return true;
    qulonglong dev = 0, ino = 0;
    if (!readIdentity(record, dev, ino)) return os::FailWith(why, QStringLiteral("[%1]を読めません。").arg(record) + keep);
    // The same folder; its device numbered anew after a restart is still the backup's.
    if (qulonglong(now.ino) == ino && (qulonglong(now.dev) == dev || now.dev == standing(os::WithoutSlash(b.folder)).dev)) return true;
    return os::FailWith(why, QStringLiteral("[%1]はバックアップ[%2]を作った時のフォルダではありません（その後に置かれたフォルダです）。").arg(data, b.folder) + keep);
}

// The data folder back from backup b, under the data folder's lock.
os::ReplaceResult putBackFrom(const Backup& b, QString* error)
{
    const QString data = os::WithoutSlash(ProjectDataFolder(b.kanriNo));
    const bool absent = QFileInfo::exists(b.folder + QString::fromUtf16(kImportAbsentFile));
    QStringList warnings;
    QString why;
    const auto step = [&](os::ReplaceResult done) {
        if (done == os::ReplaceResult::PlacedNotSynced) warnings << why;
        if (done == os::ReplaceResult::Unchanged && error) *error = why;
        why.clear();
        return done != os::ReplaceResult::Unchanged;
    };
    // A copy already gone from the backup is back under the data folder's
    // name (a put-back cut off after its rename): only the backup goes.
    const bool copyThere = b.old || absent || entryThere(os::WithoutSlash(b.copy));
    // What the import put there goes (only the folder the backup was made
    // of); whenever nothing is under the name any more, the copy takes it.
    if (copyThere && !seenByBackup(b, data, &why)) {
        if (error) *error = why;
        return os::ReplaceResult::Unchanged;
    }
    if (copyThere) {
        if (!step(os::RemoveEntry(data, &why))) return os::ReplaceResult::Unchanged;
        if (!absent && !step(os::RenameSynced(os::WithoutSlash(b.copy), data, &why))) return os::ReplaceResult::Unchanged;
    }
    if (b.old) {
        if (absent && !step(os::RemoveEntry(os::WithoutSlash(b.folder), &why))) return os::ReplaceResult::Unchanged;
        QFile::remove(data + u'/' + QString::fromUtf16(kImportMarkFile));
    } else if (os::RemoveEntry(os::WithoutSlash(b.folder), &why) == os::ReplaceResult::Unchanged) {
        // The data folder is back; what is left of the backup holds no copy
        // and goes at the next start.
        warnings << QStringLiteral("バックアップ[%1]を削除できませんでした。次の起動で削除します。").arg(b.folder) + QStringLiteral("\r\n") + why;
    } else if (!why.isEmpty()) {
        warnings << why;
    }
    if (warnings.isEmpty()) return os::ReplaceResult::Done;
    if (error) *error = warnings.join(QStringLiteral("\r\n"));
    return os::ReplaceResult::PlacedNotSynced;
}

// The data folder back from backup b, taking the data folder's lock
// exclusively first; *held when another holds it (error says so: the
// project is open in the main program).
os::ReplaceResult putBackLocked(const Backup& b, QString* error, bool* held)
{
    os::EntryLock folder;
    QString why;
    switch (LockProjectFolder(b.kanriNo, folder, os::EntryLock::Mode::Exclusive, &why)) {
    case ProjectFolderLocking::Held:
        if (held) *held = true;
        [[fallthrough]];
    case ProjectFolderLocking::Failed:
        if (error) *error = why;
        return os::ReplaceResult::Unchanged;
    case ProjectFolderLocking::Taken:
    case ProjectFolderLocking::None:
    case ProjectFolderLocking::Link: break;  // a link is never taken away: putBackFrom refuses it
    }
    return putBackFrom(b, error);
}

// Settles backup b, unless a live run holds it or the project is open in the
// main program (InUse) or its mark cannot be told (Unmarked); said gets the
// failure, what was put back with the warning of a step done, or what left it
// as it is.
BackupSettled settleBackup(const Backup& b, QStringList& said)
{
    const QString name = os::WithoutSlash(b.folder);
    if (!isRealFolder(name)) return BackupSettled::None;
    // A live run keeps its backup locked: the import, or another start settling it.
    os::EntryLock lock;
    QString why;
    switch (lock.take(name, &why)) {
    case os::EntryLock::Taking::Taken: break;
    case os::EntryLock::Taking::Held: said << BackupInUseText(b.folder); return BackupSettled::InUse;
    case os::EntryLock::Taking::Gone: return BackupSettled::None;  // taken out of reach meanwhile: nothing to settle
    case os::EntryLock::Taking::Failed: said << why; return BackupSettled::Failed;
    }
    const QString mark = backupMark(b.folder);
    if (mark.isEmpty()) {
        said << UnmarkedBackupText(b.folder, b.old);
        return BackupSettled::Unmarked;
    }
    bool committed = mark == kVoidMark;
    try {
        committed = committed || markCommitted(b.kanriNo, mark);
    } catch (const VbError& e) {
        said << QStringLiteral("[%1]の取込が確定したかどうか調べられませんでした。%2").arg(b.folder, e.info().description);
        return BackupSettled::Failed;
    }
    // Its import committed (or changed nothing): the backup only goes. Else
    // the data folder as it was before it, unless the project is open in the
    // main program: then at the next start after it closed.
    bool held = false;
    const os::ReplaceResult settled = committed ? os::RemoveEntry(name, &why) : putBackLocked(b, &why, &held);
    const QString data = ProjectDataFolder(b.kanriNo);
    if (held) {
        said << why + QStringLiteral("確定しなかった取込のバックアップ[%1]から戻すのは、業務を閉じた後の次の起動で行います。").arg(b.folder);
        return BackupSettled::InUse;
    }
    if (settled == os::ReplaceResult::Unchanged) {
        const QString text = committed ? QStringLiteral("確定した取込のバックアップ[%1]を削除できませんでした。").arg(b.folder)
                                       : QStringLiteral("確定しなかった取込のバックアップ[%1]から[%2]を戻せませんでした。").arg(b.folder, data);
        said << text + (why.isEmpty() ? QString() : QStringLiteral("\r\n") + why);
        cutOffLog(said.last());
        return BackupSettled::Failed;
    }
    const QString done = mark == kVoidMark ? QStringLiteral("変更の前に中止した取込のバックアップ[%1]を削除しました。").arg(b.folder)
                         : committed       ? QStringLiteral("確定した取込のバックアップ[%1]を削除しました。").arg(b.folder)
                                           : QStringLiteral("確定しなかった取込のバックアップ[%1]から[%2]を戻しました。").arg(b.folder, data);
    cutOffLog(done);
    // A put-back changed the surveyor's files: it is said, not only logged.
    if (!committed) said << done;
    if (settled == os::ReplaceResult::PlacedNotSynced) {
        said << why;
        cutOffLog(why);
    }
    return committed ? BackupSettled::Removed : BackupSettled::PutBack;
}

// The import's backups in the data folder as a start finds them: an earlier
// version's K_BK that truly is one, and the hidden .K.import-backup. Every
// name claimed is kept in found.claimed (never entered as a project folder),
// every project a backup put back in found.putBack (settled as a project
// folder after).
struct FoundBackups {
    QStringList claimed;
    QStringList putBack;
};

std::vector<os::JournalKind> importBackupKinds(FoundBackups& found)
{
    const auto kind = [&found](bool old) {
        return os::JournalKind{[&found, old](const QString&, const QString& name) {
                                   if (projectOfBackupName(name, old).isEmpty()) return false;
                                   found.claimed << name;
                                   return true;
                               },
                               [&found, old](const QString& path, os::Settling& told) {
                                   const Backup b = backupOf(projectOfBackupName(QFileInfo(path).fileName(), old), old);
                                   QStringList said;
                                   const BackupSettled settled = settleBackup(b, said);
                                   switch (settled) {
                                   case BackupSettled::Unmarked: cutOffLog(said.join(QStringLiteral("\r\n"))); return true;
                                   case BackupSettled::InUse: told.inUse << said; return true;
                                   case BackupSettled::PutBack: found.putBack << b.kanriNo; break;
                                   case BackupSettled::None:
                                   case BackupSettled::Removed:
                                   case BackupSettled::Failed: break;
                                   }
                                   told.said << said;
                                   return settled != BackupSettled::Failed;
                               }};
    };
    // An earlier version's first: it is the older of the two.
    return {kind(true), kind(false)};
}

// One project's folder, where the journal of its map files stands (a
// start); or with it the two folders the exchange copies whole, GIS/ and
// output/ (whole: before the export or the import copies them).
bool settleProjectFolder(const QString& kanriNo, bool whole, os::Settling& told)
{
    const QString folder = ProjectDataFolder(kanriNo);
    QStringList subs;
    bool ok = os::SettleFolder(folder, {}, told, whole ? &subs : nullptr);
    for (const QString& sub : {QStringLiteral("GIS"), QStringLiteral("output")})
        if (subs.contains(sub)) ok = os::SettleFolder(folder + sub, {}, told) && ok;
    return ok;
}

void tellSettled(bool ok, const os::Settling& told)
{
    // What the start resolved goes to the log only.
    for (const QString& line : told.done) cutOffLog(line);
    QStringList parts;
    if (!told.said.isEmpty())
        parts << (ok ? QStringLiteral("前回中断した処理の後始末をしました。")
                     : QStringLiteral("前回中断した処理の後始末ができませんでした。次の起動でもう一度行います。")) +
                     QStringLiteral("\r\n\r\n") + told.said.join(QStringLiteral("\r\n"));
    if (!told.inUse.isEmpty()) parts << told.inUse.join(QStringLiteral("\r\n"));
    if (!parts.isEmpty()) ShowErrorMessage(parts.join(QStringLiteral("\r\n\r\n")), vbExclamation);
}

}  // namespace

bool IsProjectCodeShape(const QString& code)
{
    // The whole text is the shape: "$" alone would let a line feed at the end through.
    static const QRegularExpression shape(QRegularExpression::anchoredPattern(QStringLiteral("[RD][0-9]{4}_[0-9]+_[0-9A-Za-z]+_[0-9]_[A-Z][0-9]+")));
    return shape.match(code).hasMatch();
}

QString ProjectDataFolder(const QString& kanriNo) { return dataFolder() + kanriNo + u'/'; }

QString ProjectBackupFolder(const QString& kanriNo) { return dataFolder() + u'.' + kanriNo + kBackupEnd + u'/'; }

QString ProjectBackupCopy(const QString& kanriNo) { return ProjectBackupFolder(kanriNo) + QString::fromUtf16(kImportCopyFolder) + u'/'; }

QString ProjectOldBackupFolder(const QString& kanriNo) { return dataFolder() + kanriNo + kOldBackupEnd + u'/'; }

QString UnmarkedBackupText(const QString& backup, bool old)
{
    if (old) {
        // K_BK/: the project's folder is K/.
        const QString data = os::WithoutSlash(backup).chopped(kOldBackupEnd.size()) + u'/';
        return QStringLiteral("[%1]は、以前の版のプログラムが取込の前に作ったバックアップと同じ名前のフォルダですが、取込の印がないため、"
                              "取込のバックアップか、手で作ったコピーか分かりません。\r\n"
                              "このフォルダがある間は[%2]の取込もエクスポートもできません。"
                              "内容を確認して、必要なファイルを[%2]に移してから、このフォルダを別の場所へ移動するか名前を変えてください。")
            .arg(backup, data);
    }
    return QStringLiteral("[%1]に以前の取込のバックアップが残っていますが、その取込が確定したかどうか分かりません。\r\n"
                          "フォルダの内容を確認して移動または削除してください。")
        .arg(backup);
}

QString BackupInUseText(const QString& backup)
{
    return QStringLiteral("[%1]は他のプログラムが使用中です（取込の途中か、前回中断した処理の後始末の途中です）。").arg(backup);
}

ProjectFolderLocking LockProjectFolder(const QString& kanriNo, os::EntryLock& lock, os::EntryLock::Mode mode, QString* why, bool* made)
{
    lock.release();
    if (made) *made = false;
    const QString folder = ProjectDataFolder(kanriNo);
    const QString name = os::WithoutSlash(folder);
    Standing s = standing(name);
    if (!s.there && made) {
        if (::mkdir(QFile::encodeName(name).constData(), 0777) == 0) {
            *made = true;
        } else if (errno != EEXIST) {
            const int err = errno;
            os::FailWith(why, QStringLiteral("[%1]を作成できませんでした（%2）。").arg(folder, os::ErrnoText(err)));
            return ProjectFolderLocking::Failed;
        }
        s = standing(name);
    }
    if (s.link) {
        os::FailWith(why, linkText(name));
        return ProjectFolderLocking::Link;
    }
    if (!s.there) return ProjectFolderLocking::None;
    if (!s.folder) {
        os::FailWith(why, QStringLiteral("[%1]はフォルダではありません。").arg(name));
        return ProjectFolderLocking::Failed;
    }
    QString lockWhy;
    switch (lock.take(name, &lockWhy, mode)) {
    case os::EntryLock::Taking::Taken: return ProjectFolderLocking::Taken;
    case os::EntryLock::Taking::Held:
        // A shared holder is the main program with the project open; an exclusive one an import or a put-back.
        os::FailWith(why, mode == os::EntryLock::Mode::Exclusive ? projectOpenText(folder) : BackupInUseText(folder));
        return ProjectFolderLocking::Held;
    case os::EntryLock::Taking::Gone: return ProjectFolderLocking::None;
    case os::EntryLock::Taking::Failed: break;
    }
    // A link put under the name meanwhile is named as one.
    if (standing(name).link) {
        os::FailWith(why, linkText(name));
        return ProjectFolderLocking::Link;
    }
    os::FailWith(why, lockWhy);
    return ProjectFolderLocking::Failed;
}

QString ProjectFolderLinkText(const QString& kanriNo)
{
    const QString name = os::WithoutSlash(ProjectDataFolder(kanriNo));
    return standing(name).link ? linkText(name) : QString();
}

QByteArray ProjectFolderIdentity(const QString& kanriNo)
{
    const Standing s = standing(os::WithoutSlash(ProjectDataFolder(kanriNo)));
    return s.folder ? identityRecord(s) : QByteArray();
}

os::ReplaceResult PutProjectBackupBack(const QString& kanriNo, QString* error) { return putBackLocked(backupOf(kanriNo, false), error, nullptr); }

BackupVoided VoidProjectBackup(const QString& kanriNo, QString* error)
{
    const QString mark = ProjectBackupFolder(kanriNo) + QString::fromUtf16(kImportMarkFile);
    QString why;
    // Void only once the disk confirmed it: a void mark placed but not synced
    // may give way to the random one after a power cut, and the backup would
    // be put back over later work.
    if (os::WriteFileReplacing(mark, kVoidMark.toLatin1(), &why) == os::ReplaceResult::Done) return BackupVoided::Void;
    // A backup without a mark is never put back either: the mark goes, in a
    // synced removal, so that no power cut brings the random one back.
    QString removeWhy;
    if (os::RemoveEntry(mark, &removeWhy) == os::ReplaceResult::Done) return BackupVoided::Unmarked;
    if (error) *error = why + QStringLiteral("\r\n") + removeWhy;
    return BackupVoided::Kept;
}

BackupSettled SettleProjectBackup(const QString& kanriNo, QStringList& said)
{
    if (!IsSinglePathComponent(kanriNo) || !AppDb.InputDb) {
        said << QStringLiteral("調査管理番号[%1]の取込のバックアップを確認できません。").arg(kanriNo);
        return BackupSettled::Failed;
    }
    BackupSettled outcome = BackupSettled::None;
    // An earlier version's first: it is the older of the two.
    for (const bool old : {true, false}) {
        if (old && !isOldBackup(kanriNo)) continue;
        const BackupSettled settled = settleBackup(backupOf(kanriNo, old), said);
        if (settled == BackupSettled::Unmarked || settled == BackupSettled::InUse || settled == BackupSettled::Failed) return settled;
        if (settled != BackupSettled::None) outcome = settled;
    }
    return outcome;
}

bool SettleDatabaseFolders(os::Settling& told)
{
    QStringList folders;
    for (const QString* path : {&AppConfig.InputDbPath, &AppConfig.OutputDbPath, &AppConfig.SyukeiDbPath, &AppConfig.MasterDbPath,
                                &AppConfig.MokurokuDbPath}) {
        if (path->isEmpty()) continue;
        const QString folder = QFileInfo(*path).absolutePath();
        if (!folders.contains(folder)) folders << folder;
    }
    bool ok = true;
    for (const QString& folder : folders) ok = os::SettleFolder(folder, {}, told) && ok;
    return ok;
}

bool SettleDataFolders(os::Settling& told)
{
    bool ok = true;
    if (!AppConfig.DataPath.isEmpty() && AppDb.InputDb) {
        QStringList listed;
        FoundBackups found;
        ok = os::SettleFolder(dataFolder(), importBackupKinds(found), told, &listed);
        // Each project's folder, the one a backup put back too; never a backup.
        QStringList projects;
        for (const QString& name : listed + found.putBack)
            if (!found.claimed.contains(name) && !projects.contains(name)) projects << name;
        for (const QString& name : projects) ok = settleProjectFolder(name, false, told) && ok;
    }
    if (!AppConfig.ChkPath.isEmpty()) {
        const QString exchange = os::WithSlash(AppConfig.ChkPath);
        ok = os::SettleFolder(exchange, {}, told) && ok;
        ok = os::SettleFolder(exchange + QStringLiteral("Csv"), {}, told) && ok;
    }
    return ok;
}

bool SettleProjectFiles(const QString& kanriNo, QStringList& said)
{
    switch (SettleProjectBackup(kanriNo, said)) {
    case BackupSettled::Failed:
    case BackupSettled::Unmarked:
    case BackupSettled::InUse: return false;
    case BackupSettled::None:
    case BackupSettled::PutBack:
    case BackupSettled::Removed: break;
    }
    os::Settling told;
    const bool ok = settleProjectFolder(kanriNo, true, told);
    for (const QString& line : told.done) cutOffLog(line);
    said << told.said << told.inUse;
    return ok && told.inUse.isEmpty();
}

void SettleDatabaseFoldersAtStart()
{
    os::Settling told;
    const bool ok = SettleDatabaseFolders(told);
    tellSettled(ok, told);
}

void SettleDataFoldersAtStart()
{
    os::Settling told;
    const bool ok = SettleDataFolders(told);
    tellSettled(ok, told);
}

bool HoldProjectFolderForOpen(const QString& kanriNo, os::EntryLock& hold)
{
    hold.release();
    if (AppConfig.DataPath.isEmpty() || !AppDb.InputDb || !os::IsPlainName(kanriNo)) return true;
    const QString refused = QStringLiteral("業務を開けません。\r\n\r\n");
    const QString later = QStringLiteral("\r\n\r\n取込や後始末が終わってから、もう一度開いてください。");
    // Each backup of the project (an earlier version's first), as a start
    // settles it: one without a mark never stops the other, nor the opening
    // (it is never put back: the project's files are the surveyor's).
    os::Settling told;
    bool putBack = false, failed = false;
    const auto settleEach = [&](QStringList& stopped) {
        for (const bool old : {true, false}) {
            if (old && !isOldBackup(kanriNo)) continue;
            QStringList said;
            switch (settleBackup(backupOf(kanriNo, old), said)) {
            case BackupSettled::Failed: failed = true; [[fallthrough]];
            case BackupSettled::InUse: stopped << said; break;
            case BackupSettled::Unmarked: cutOffLog(said.join(QStringLiteral("\r\n"))); break;
            case BackupSettled::PutBack: putBack = true; [[fallthrough]];
            case BackupSettled::None:
            case BackupSettled::Removed: told.said << said; break;
            }
        }
    };
    // The project's cut-off import first: put back (the folder's journals it
    // brings settled with it) or removed; then the data folder, held while
    // the project is open. An import that began between the two holds its
    // backup by then (it lets the folder go only once the backup stands),
    // looked at again once the folder is held: a backup found then is
    // settled anew without the hold, once. So is a data folder taken away
    // between the look and the lock (a put-back of a backup made where there
    // was none): the project never opens unheld while a folder can be made.
    QString busy;  // what the last look found in use
    for (int attempt = 0; attempt < 2; ++attempt) {
        busy = ProjectBackupFolder(kanriNo);
        QStringList stopped;
        told = os::Settling{};
        putBack = failed = false;
        settleEach(stopped);
        tellSettled(!putBack || settleProjectFolder(kanriNo, false, told), told);
        if (!stopped.isEmpty()) {
            ShowErrorMessage(refused + stopped.join(QStringLiteral("\r\n")) +
                                 (failed ? QStringLiteral("\r\n\r\n原因を取り除いてから、もう一度開いてください。") : later),
                             vbExclamation);
            return false;
        }
        QString why;
        bool made = false;
        switch (LockProjectFolder(kanriNo, hold, os::EntryLock::Mode::Shared, &why, &made)) {
        case ProjectFolderLocking::Taken: break;
        case ProjectFolderLocking::Held: ShowErrorMessage(refused + why + later, vbExclamation); return false;
        case ProjectFolderLocking::None:
            busy = ProjectDataFolder(kanriNo);
            continue;
        case ProjectFolderLocking::Link:
        case ProjectFolderLocking::Failed:
            // Nothing takes it away meanwhile: the import refuses a folder it cannot lock.
            cutOffLog(QStringLiteral("業務のフォルダ[%1]を開いている間の保護ができません。%2").arg(ProjectDataFolder(kanriNo), why));
            return true;
        }
        told = os::Settling{};
        settleEach(stopped);
        if (stopped.isEmpty() && told.said.isEmpty()) return true;
        hold.release();
    }
    ShowErrorMessage(refused + BackupInUseText(busy) + later, vbExclamation);
    return false;
}

}  // namespace fendle
