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

namespace fendle {

namespace {

void cutOffLog(const QString& text)
{
    if (c_Log_40* log = AppLog()) log->SetLogMsg(text);
}

// The mark a backup carries (empty when it has none).
QString backupMark(const QString& backup)
{
    QFile f(backup + QString::fromUtf16(kImportMarkFile));
    if (!f.open(QIODevice::ReadOnly)) return QString();
    return QString::fromLatin1(f.readAll()).trimmed();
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

// The import's backups in the data folder: "K_BK" for a project K.
const QString kBackupEnd = QStringLiteral("_BK");

QString projectOfBackup(const QString& name)
{
    if (!name.endsWith(kBackupEnd) || name.size() <= kBackupEnd.size()) return QString();
    const QString kanriNo = name.chopped(kBackupEnd.size());
    return IsSinglePathComponent(kanriNo) ? kanriNo : QString();
}

os::JournalKind importBackups()
{
    return {[](const QString& folder, const QString& name) {
                return !projectOfBackup(name).isEmpty() && QFileInfo(folder + name).isDir() && !QFileInfo(folder + name).isSymLink();
            },
            [](const QString& path, QStringList& said) {
                const QString kanriNo = projectOfBackup(QFileInfo(path).fileName());
                switch (SettleProjectBackup(kanriNo, said)) {
                case BackupSettled::Failed: return false;
                case BackupSettled::Unmarked:
                    cutOffLog(QStringLiteral("確定したかどうか分からない取込のバックアップ[%1]があります。").arg(path));
                    return true;
                case BackupSettled::None:
                case BackupSettled::Settled:
                case BackupSettled::InUse: return true;
                }
                return true;
            }};
}

// One folder and, for a project's folder, the two folders the exchange
// copies whole.
bool settleProjectFolder(const QString& folder, QStringList& said)
{
    QStringList subs;
    bool ok = os::SettleFolder(folder, {}, said, &subs);
    for (const QString& sub : {QStringLiteral("GIS"), QStringLiteral("output")})
        if (subs.contains(sub)) ok = os::SettleFolder(folder + sub, {}, said) && ok;
    return ok;
}

void tellSettled(bool ok, const QStringList& said)
{
    if (said.isEmpty()) return;
    const QString head = ok ? QStringLiteral("前回中断した処理の後始末をしました。")
                            : QStringLiteral("前回中断した処理の後始末ができませんでした。次の起動でもう一度行います。");
    ShowErrorMessage(head + QStringLiteral("\r\n\r\n") + said.join(QStringLiteral("\r\n")), vbExclamation);
}

}  // namespace

QString ProjectDataFolder(const QString& kanriNo) { return os::WithSlash(AppConfig.DataPath) + kanriNo + u'/'; }

QString ProjectBackupFolder(const QString& kanriNo) { return os::WithSlash(AppConfig.DataPath) + kanriNo + kBackupEnd + u'/'; }

os::ReplaceResult PutProjectBackupBack(const QString& kanriNo, QString* error)
{
    const QString backup = ProjectBackupFolder(kanriNo);
    const QString data = ProjectDataFolder(kanriNo);
    QStringList warnings;
    QString why;
    // What the import put there goes; whenever nothing is under the name any
    // more, the backup takes it.
    const os::ReplaceResult cleared = os::RemoveEntry(os::WithoutSlash(data), &why);
    if (cleared == os::ReplaceResult::Unchanged) {
        if (error) *error = why;
        return cleared;
    }
    if (cleared == os::ReplaceResult::PlacedNotSynced) warnings << why;
    why.clear();
    const os::ReplaceResult back = QFileInfo::exists(backup + QString::fromUtf16(kImportAbsentFile))
                                       ? os::RemoveEntry(os::WithoutSlash(backup), &why)
                                       : os::RenameSynced(os::WithoutSlash(backup), os::WithoutSlash(data), &why);
    if (back == os::ReplaceResult::Unchanged) {
        if (error) *error = why;
        return back;
    }
    if (back == os::ReplaceResult::PlacedNotSynced) warnings << why;
    QFile::remove(data + QString::fromUtf16(kImportMarkFile));
    if (warnings.isEmpty()) return os::ReplaceResult::Done;
    if (error) *error = warnings.join(QStringLiteral("\r\n"));
    return os::ReplaceResult::PlacedNotSynced;
}

BackupSettled SettleProjectBackup(const QString& kanriNo, QStringList& said)
{
    if (!IsSinglePathComponent(kanriNo) || !AppDb.InputDb) {
        said << QStringLiteral("調査管理番号[%1]の取込のバックアップを確認できません。").arg(kanriNo);
        return BackupSettled::Failed;
    }
    const QString backup = ProjectBackupFolder(kanriNo);
    const QFileInfo fi(os::WithoutSlash(backup));
    if (!fi.isDir() || fi.isSymLink()) return BackupSettled::None;
    // A live import keeps its backup locked.
    os::EntryLock lock;
    bool held = false;
    QString why;
    if (!lock.tryTake(os::WithoutSlash(backup), &held, &why)) {
        if (held) return BackupSettled::InUse;
        said << why;
        return BackupSettled::Failed;
    }
    const QString mark = backupMark(backup);
    if (mark.isEmpty()) return BackupSettled::Unmarked;
    bool committed = false;
    try {
        committed = markCommitted(kanriNo, mark);
    } catch (const VbError& e) {
        said << QStringLiteral("[%1]の取込が確定したかどうか調べられませんでした。%2").arg(backup, e.info().description);
        return BackupSettled::Failed;
    }
    // Its import committed: the backup only goes. Else the data folder as it was before it.
    const os::ReplaceResult settled = committed ? os::RemoveEntry(os::WithoutSlash(backup), &why) : PutProjectBackupBack(kanriNo, &why);
    if (settled == os::ReplaceResult::Unchanged) {
        const QString text = committed ? QStringLiteral("確定した取込のバックアップ[%1]を削除できませんでした。").arg(backup)
                                       : QStringLiteral("確定しなかった取込のバックアップ[%1]から[%2]を戻せませんでした。").arg(backup, ProjectDataFolder(kanriNo));
        said << text + (why.isEmpty() ? QString() : QStringLiteral("\r\n") + why);
        cutOffLog(said.last());
        return BackupSettled::Failed;
    }
    cutOffLog(committed ? QStringLiteral("確定した取込のバックアップ[%1]を削除しました。").arg(backup)
                        : QStringLiteral("確定しなかった取込のバックアップ[%1]から[%2]を戻しました。").arg(backup, ProjectDataFolder(kanriNo)));
    if (settled == os::ReplaceResult::PlacedNotSynced) {
        said << why;
        cutOffLog(why);
    }
    return BackupSettled::Settled;
}

bool SettleDatabaseFolders(QStringList& said)
{
    QStringList folders;
    for (const QString* path : {&AppConfig.InputDbPath, &AppConfig.OutputDbPath, &AppConfig.SyukeiDbPath, &AppConfig.MasterDbPath,
                                &AppConfig.MokurokuDbPath}) {
        if (path->isEmpty()) continue;
        const QString folder = QFileInfo(*path).absolutePath();
        if (!folders.contains(folder)) folders << folder;
    }
    bool ok = true;
    for (const QString& folder : folders) ok = os::SettleFolder(folder, {}, said) && ok;
    return ok;
}

bool SettleDataFolders(QStringList& said)
{
    bool ok = true;
    if (!AppConfig.DataPath.isEmpty() && AppDb.InputDb) {
        const QString data = os::WithSlash(AppConfig.DataPath);
        QStringList projects;
        ok = os::SettleFolder(data, {importBackups()}, said, &projects);
        // A backup put back or removed above is a project's folder, or gone.
        // Each project's folder holds the journal of its map files; what a
        // write cut off left below it (hidden, read by nothing) goes with the
        // next write of that file, or before an export copies the project.
        for (const QString& name : projects) ok = os::SettleFolder(data + name + u'/', {}, said) && ok;
    }
    if (!AppConfig.ChkPath.isEmpty()) {
        const QString exchange = os::WithSlash(AppConfig.ChkPath);
        ok = os::SettleFolder(exchange, {}, said) && ok;
        ok = os::SettleFolder(exchange + QStringLiteral("Csv"), {}, said) && ok;
    }
    return ok;
}

bool SettleProjectFiles(const QString& kanriNo, QStringList& said)
{
    switch (SettleProjectBackup(kanriNo, said)) {
    case BackupSettled::Failed: return false;
    case BackupSettled::Unmarked:
        said << QStringLiteral("[%1]に以前の取込のバックアップが残っていますが、その取込が確定したかどうか分かりません。\r\n"
                               "フォルダの内容を確認して移動または削除してください。")
                    .arg(ProjectBackupFolder(kanriNo));
        return false;
    case BackupSettled::InUse:
        said << QStringLiteral("[%1]は取込の途中です。").arg(ProjectBackupFolder(kanriNo));
        return false;
    case BackupSettled::None:
    case BackupSettled::Settled: break;
    }
    return settleProjectFolder(ProjectDataFolder(kanriNo), said);
}

void SettleDatabaseFoldersAtStart()
{
    QStringList said;
    const bool ok = SettleDatabaseFolders(said);
    tellSettled(ok, said);
}

void SettleDataFoldersAtStart()
{
    QStringList said;
    const bool ok = SettleDataFolders(said);
    tellSettled(ok, said);
}

}  // namespace fendle
