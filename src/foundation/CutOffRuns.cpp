#include "foundation/CutOffRuns.h"

#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/LogFile.h"
#include "foundation/Settings.h"
#include "platform/db/Database.h"
#include "platform/os/FileOps.h"
#include "platform/text/Vb.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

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

// Whether the folder an earlier version named K_BK truly is K's backup: K
// has a project code's shape (so K_BK has none), no project is named K_BK,
// and it is a folder, not a link.
bool isOldBackup(const QString& kanriNo)
{
    if (!IsProjectCodeShape(kanriNo) || !AppDb.InputDb) return false;
    const QFileInfo fi(os::WithoutSlash(ProjectOldBackupFolder(kanriNo)));
    return fi.isDir() && !fi.isSymLink() && !isProjectCode(kanriNo + kOldBackupEnd);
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

// The data folder back from backup b (PutProjectBackupBack).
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
    // What the import put there goes; whenever nothing is under the name any
    // more, the copy takes it.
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

// Settles backup b, unless a live run holds it (InUse) or its mark cannot be
// told (Unmarked); said gets the failure, the warning of a step done, or
// what left it as it is.
BackupSettled settleBackup(const Backup& b, QStringList& said)
{
    const QString name = os::WithoutSlash(b.folder);
    const QFileInfo fi(name);
    if (!fi.isDir() || fi.isSymLink()) return BackupSettled::None;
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
        said << UnmarkedBackupText(b.folder);
        return BackupSettled::Unmarked;
    }
    bool committed = mark == kVoidMark;
    try {
        committed = committed || markCommitted(b.kanriNo, mark);
    } catch (const VbError& e) {
        said << QStringLiteral("[%1]の取込が確定したかどうか調べられませんでした。%2").arg(b.folder, e.info().description);
        return BackupSettled::Failed;
    }
    // Its import committed (or changed nothing): the backup only goes. Else the data folder as it was before it.
    const os::ReplaceResult settled = committed ? os::RemoveEntry(name, &why) : putBackFrom(b, &why);
    const QString data = ProjectDataFolder(b.kanriNo);
    if (settled == os::ReplaceResult::Unchanged) {
        const QString text = committed ? QStringLiteral("確定した取込のバックアップ[%1]を削除できませんでした。").arg(b.folder)
                                       : QStringLiteral("確定しなかった取込のバックアップ[%1]から[%2]を戻せませんでした。").arg(b.folder, data);
        said << text + (why.isEmpty() ? QString() : QStringLiteral("\r\n") + why);
        cutOffLog(said.last());
        return BackupSettled::Failed;
    }
    cutOffLog(mark == kVoidMark ? QStringLiteral("変更の前に中止した取込のバックアップ[%1]を削除しました。").arg(b.folder)
              : committed       ? QStringLiteral("確定した取込のバックアップ[%1]を削除しました。").arg(b.folder)
                                : QStringLiteral("確定しなかった取込のバックアップ[%1]から[%2]を戻しました。").arg(b.folder, data));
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

QString UnmarkedBackupText(const QString& backup)
{
    return QStringLiteral("[%1]に以前の取込のバックアップが残っていますが、その取込が確定したかどうか分かりません。\r\n"
                          "フォルダの内容を確認して移動または削除してください。")
        .arg(backup);
}

QString BackupInUseText(const QString& backup)
{
    return QStringLiteral("[%1]は他のプログラムが使用中です（取込の途中か、前回中断した処理の後始末の途中です）。").arg(backup);
}

os::ReplaceResult PutProjectBackupBack(const QString& kanriNo, QString* error) { return putBackFrom(backupOf(kanriNo, false), error); }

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

}  // namespace fendle
