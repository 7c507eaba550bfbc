#include "checktool/exchange/ImportRun.h"

#include "checktool/exchange/ExchangeFiles.h"
#include "checktool/exchange/ImportCsv.h"
#include "checktool/exchange/ImportHeader.h"
#include "checktool/exchange/ImportTables.h"
#include "checktool/shell/ProgressForm.h"
#include "checktool/shell/ToolState.h"
#include "checktool/verify/CheckSheet.h"
#include "foundation/CutOffRuns.h"
#include "foundation/DatabaseSet.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/LogFile.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/Settings.h"
#include "foundation/TrackingCommon.h"
#include "platform/gis/GisExchange.h"
#include "platform/os/ExactTreeCopy.h"
#include "platform/os/FileOps.h"
#include "platform/os/FileSync.h"
#include "platform/os/ProgramFolder.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"

#include <QApplication>
#include <QDir>
#include <QRandomGenerator>
#include <array>
#include <QFile>
#include <QFileInfo>

#include <unistd.h>

namespace fendle::quandel {

namespace {

bool Injected(const QString& step) { return InportStepFails(step); }

void ImportRunLog(const QString& text)
{
    if (c_Log_40* log = AppLog()) log->SetLogMsg(text);
}

bool WriteWhole(const QString& path, const QByteArray& bytes, QString* error)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() && f.flush()) return true;
    *error = QStringLiteral("ファイル[%1]を書き込めませんでした（%2）。").arg(QDir::toNativeSeparators(path), f.errorString());
    return false;
}

// The backup of DataPath/K/ for one folder's import (foundation/CutOffRuns.h):
// made before anything under it changes, with the data folder and the backup
// kept locked while the import runs, put back unless the folder was
// committed. Every refusal of the backup step is the run's cause (LogCause):
// the box the run ends with and the log name it.
class ProjectFilesBackup {
public:
    explicit ProjectFilesBackup(const QString& kanriNo) : kanriNo_(kanriNo) {}
    // Not committed: the backup goes back (its mark may be in the table
    // still, inside the transaction not yet rolled back).
    ~ProjectFilesBackup()
    {
        if (made_ && !kept_) putBack();
    }
    // A data folder that is a link is refused before anything changes. What
    // runs cut off left of the project's files is settled first (a backup an
    // earlier run left, the folder's own journals: none travels into the
    // backup); then the data folder (made when there is none) is locked,
    // exclusively, so that the import never runs while the main program has
    // the project open, and copied whole, as it is, into a temporary folder
    // beside the backup's name with a new random mark and the folder's
    // identity, named as the backup only once it is on the disk: a copy cut
    // off half-way never has the name a later start puts back. Once the
    // backup stands, locked, the folder's lock goes: the main program settles
    // a project's backup before it opens the project, and does not open it
    // while a live run holds the backup (and the map import's own placement
    // in the data folder takes the folder's lock).
    bool make()
    {
        const QString data = ProjectDataFolder(kanriNo_);
        const QString refusedLink = QStringLiteral("\r\nリンクの業務フォルダには取り込めません。リンクを実際のフォルダに置き換えてから、もう一度取り込んでください。");
        if (const QString link = ProjectFolderLinkText(kanriNo_); !link.isEmpty()) return refuse(link + refusedLink);
        QStringList said;
        if (!SettleProjectFiles(kanriNo_, said)) return refuse(said.join(QStringLiteral("\r\n")));
        for (const QString& line : said) ImportRunLog(QStringLiteral("\t") + line);
        QString why;
        bool made = false;
        switch (LockProjectFolder(kanriNo_, folderLock_, os::EntryLock::Mode::Exclusive, &why, &made)) {
        case ProjectFolderLocking::Taken: break;
        case ProjectFolderLocking::Held:
            return refuse(why + QStringLiteral("入出力システムでこの業務を閉じてから、もう一度取り込んでください。"));
        case ProjectFolderLocking::Link: return refuse(why + refusedLink);
        case ProjectFolderLocking::None:
        case ProjectFolderLocking::Failed:
            return refuse(QStringLiteral("[%1]のバックアップに失敗しました。").arg(data) + (why.isEmpty() ? QString() : QStringLiteral("\r\n") + why));
        }
        const QString backup = ProjectBackupFolder(kanriNo_);
        mark_ = QString::number(QRandomGenerator::global()->generate64(), 16) + QString::number(QRandomGenerator::global()->generate64(), 16);
        os::Temporary copy;
        bool ok = copy.create(os::WithoutSlash(backup), os::Temporary::Kind::Folder, &why);
        const QString into = copy.path() + u'/';
        // A folder the import made itself (there was none) goes at a put-back.
        if (ok)
            ok = made ? WriteWhole(into + QString::fromUtf16(kImportAbsentFile), QByteArray(), &why)
                      : os::CopyTreeExactly(data, into + QString::fromUtf16(kImportCopyFolder), &why);
        ok = ok && WriteWhole(into + QString::fromUtf16(kImportFolderFile), ProjectFolderIdentity(kanriNo_), &why);
        ok = ok && WriteWhole(into + QString::fromUtf16(kImportMarkFile), mark_.toLatin1(), &why);
        // Locked from its making until the run ends, so that a program starting
        // meanwhile leaves it to this run.
        if (ok) lock_ = copy.shareLock();
        // On the disk before the data folder changes: a run cut off by a power
        // failure is put back at the next start.
        const os::ReplaceResult placed = ok ? copy.replaceUnworded(&why) : os::ReplaceResult::Unchanged;
        if (placed == os::ReplaceResult::Done) {
            made_ = true;
            folderLock_.release();
            return true;
        }
        const QString text = placed == os::ReplaceResult::Unchanged
                                 ? QStringLiteral("[%1]のバックアップに失敗しました。").arg(data) + (why.isEmpty() ? QString() : QStringLiteral("\r\n") + why)
                                 : dropUnconfirmed(why);
        lock_.release();
        if (made) ::rmdir(QFile::encodeName(os::WithoutSlash(data)).constData());  // the folder made for the lock, while it is empty
        return refuse(text);
    }
    // Inside the transaction that commits the folder: the backup's mark,
    // which then tells the backup's import committed (the project's earlier
    // mark goes: its backup is gone by now).
    bool markCommitted()
    {
        Database& db = *AppDb.InputDb;
        const QString table = QString::fromUtf16(kImportMarkTable);
        try {
            db.Execute(QStringLiteral("DELETE FROM [%1] WHERE 調査管理番号 = ?").arg(table), {kanriNo_});
            db.Execute(QStringLiteral("INSERT INTO [%1] (調査管理番号, 印) VALUES (?, ?)").arg(table), {kanriNo_, mark_});
        } catch (const VbError& e) {
            ImportRunLog(QStringLiteral("\t取込の確定印を書き込めませんでした。") + e.info().description);
            return false;
        }
        return true;
    }
    // The folder was committed: the backup is taken out of reach in one
    // synced rename, then removed. Should that fail, its mark says at the
    // next start that it only goes.
    void keep()
    {
        kept_ = true;
        const QString backup = ProjectBackupFolder(kanriNo_);
        QString why;
        const os::ReplaceResult removed = Injected(QStringLiteral("keep")) ? os::ReplaceResult::Unchanged : os::RemoveEntry(os::WithoutSlash(backup), &why);
        if (removed == os::ReplaceResult::Unchanged) ImportRunLog(QStringLiteral("\tバックアップ[%1]を削除できませんでした。%2").arg(backup, why));
        else if (removed == os::ReplaceResult::PlacedNotSynced) ImportRunLog(QStringLiteral("\t") + why);
        lock_.release();
    }

private:
    // The backup step refused the folder: said as the run's cause, nothing changed.
    bool refuse(const QString& text)
    {
        folderLock_.release();
        LogCause(text);
        return false;
    }
    // The backup took its name but the disk did not confirm it (syncWhy): a
    // power cut after the data folder changed could lose it, so it goes
    // again and the import stops before anything changed. Its mark is made
    // void first, so that a backup that cannot be removed (or comes back
    // after a power cut) is only removed by the next start, never put back
    // over later work. What happened, in one wording: a removal the disk did
    // not confirm either may bring the backup back, and what the next start
    // then does with it is said too.
    QString dropUnconfirmed(const QString& syncWhy)
    {
        const QString data = ProjectDataFolder(kanriNo_);
        const QString backup = ProjectBackupFolder(kanriNo_);
        QString voidWhy, removeWhy;
        const BackupVoided voided = VoidProjectBackup(kanriNo_, &voidWhy);
        const os::ReplaceResult removal = os::RemoveEntry(os::WithoutSlash(backup), &removeWhy);
        QString text = QStringLiteral("[%1]のバックアップ[%2]をディスクに書き込めたか確認できなかったため、取り込みませんでした。").arg(data, backup);
        if (removal != os::ReplaceResult::Done) {
            text += removal == os::ReplaceResult::Unchanged ? QStringLiteral("\r\nバックアップは削除できませんでした。")
                                                             : QStringLiteral("\r\nバックアップは削除しましたが、電源が切れると戻ることがあります。戻った場合、");
            switch (voided) {
            case BackupVoided::Void: text += QStringLiteral("次の起動で削除します。"); break;
            case BackupVoided::Unmarked: text += QStringLiteral("内容を確認して削除してください。"); break;
            case BackupVoided::Kept:
                text += QStringLiteral("次の起動でこのバックアップから[%1]が戻されることがあります。フォルダの内容を確認して削除してください。").arg(data);
                break;
            }
        }
        const bool mayStand = removal != os::ReplaceResult::Done;
        for (const QString& reason : {syncWhy, mayStand ? removeWhy : QString(), voided == BackupVoided::Kept && mayStand ? voidWhy : QString()})
            if (!reason.isEmpty()) text += QStringLiteral("\r\n") + reason;
        return text;
    }
    // The data folder as it was; said in a box when it could not be, or when
    // the disk did not confirm it. The put-back takes the data folder's lock
    // itself; the backup stays locked until it is done.
    void putBack()
    {
        QString why;
        const os::ReplaceResult back = PutProjectBackupBack(kanriNo_, &why);
        lock_.release();
        if (back == os::ReplaceResult::Done) return;
        const QString data = ProjectDataFolder(kanriNo_);
        const QString text = back == os::ReplaceResult::Unchanged
                                 ? QStringLiteral("[%1]を取込の前の状態に戻せませんでした。次の起動で戻します。\r\n%2").arg(data, why)
                                 : QStringLiteral("[%1]を取込の前の状態に戻しました。\r\n%2").arg(data, why);
        ImportRunLog(QStringLiteral("\t") + text);
        ShowErrorMessage(text + QStringLiteral("\r\n\r\n<InportMain>"), back == os::ReplaceResult::Unchanged ? vbCritical : vbExclamation, false,
                         ToolState().RunShowErrorFlag);
    }

    QString kanriNo_;
    QString mark_;
    os::EntryLock folderLock_;  // the data folder, exclusive, until the backup stands
    os::EntryLock lock_;        // the backup, until the run ends
    bool made_ = false;
    bool kept_ = false;
};

// The files the import put in the project's data folder (map files, report
// workbooks, pictures) on the disk before the database names them done and
// the backup goes; false (said in a box and the log) when the disk did not
// take them.
bool SyncImportedFiles(const QString& kanriNo)
{
    const QString data = ProjectDataFolder(kanriNo);
    QString why;
    if ((!QFileInfo(data).isDir() || os::SyncTree(data, &why)) && os::SyncFolder(os::WithSlash(AppConfig.DataPath), &why)) return true;
    ImportRunLog(QStringLiteral("\t取り込んだファイルをディスクに書き込めませんでした。") + why);
    ShowErrorMessage(QStringLiteral("取り込んだファイルをディスクに書き込めませんでした。\r\n%1\r\n\r\n<InportMain>").arg(why), vbCritical, false,
                     ToolState().RunShowErrorFlag);
    return false;
}

// The table of import marks, made when the database set lacks it (a set
// built before the table existed), as the shipped schema defines it.
bool EnsureImportMarkTable()
{
    if (!AppDb.InputDb) return false;
    QString why;
    if (AddShippedTable(*AppDb.InputDb, QString::fromUtf16(kImportMarkTable), &why)) return true;
    ShowErrorMessage(QStringLiteral("[%1]を作成できませんでした。\r\n%2\r\n\r\n<InportMain>").arg(QString::fromUtf16(kImportMarkTable), why), vbCritical, true,
                     ToolState().RunShowErrorFlag);
    return false;
}

}  // namespace

bool InportInit(int32_t gcode)
{
    static const char16_t* const tables[] = {u"T_Inp水系_未掲載",     u"T_Inp河川_未掲載",     u"T_Inpダムマスタ_未掲載", u"T_Inp目録情報",
                                             u"T_Inp異名_未掲載",     u"T_Inp外来種_未掲載",   u"T_Inp植生群落_未掲載",  u"T_Inp特定種_未掲載",
                                             u"T_Inp特定種地域指定_未掲載", u"T_Inp同定文献カタログ", u"T_Inpオートナンバー"};
    for (const char16_t* t : tables)
        if (!DeleteWhere(AppDb.InputDb, QString::fromUtf16(t), QStringLiteral("業務コード = ?"), {gcode})) return false;
    return true;
}

// ---------------------------------------------------------------- deletion

namespace {

// The condition selecting the project's rows of an entry; empty when none.
bool GetDeleteWhere(const GyomuData& g, const ExportTblData& entry, QString& condition, SqlParams& params)
{
    condition.clear();
    params.clear();
    Database& db = *AppDb.InputDb;
    if (entry.親テーブル名.isEmpty()) {
        condition = QStringLiteral("業務コード = ?");
        params.push_back(g.GCode);
        return true;
    }
    try {
        const QString parent = db.CheckedTableName(entry.親テーブル名);
        const QString link = db.CheckedColumnName(parent, entry.接続フィールド名);
        db.CheckedColumnName(entry.テーブル名, entry.接続フィールド名);
        QList<Value> keys;
        auto rs = db.OpenRecordset(QStringLiteral("SELECT [%1] FROM [%2] WHERE 業務コード = ?").arg(link, parent), kRsReadOnly, {g.GCode});
        for (; !rs->Eof(); rs->MoveNext()) keys << rs->Fields(0).Value();
        if (keys.isEmpty()) return true;
        condition = QStringLiteral("[%1] In (?)").arg(link);
        params.push_back(SqlParam::List(keys));
        return true;
    } catch (const VbError&) {
        ImportRunLog(QStringLiteral("《%1》の[%2]取得に失敗しました。\r\n").arg(entry.テーブル名, entry.接続フィールド名));
        return false;
    }
}

bool Kept(const QString& t)
{
    return t == QStringLiteral("T_調査基本情報") || t == QStringLiteral("T_調査基本情報_ダム湖") || t == QStringLiteral("T_同定文献カタログ");
}

}  // namespace

bool DeleteTable(const GyomuData& g, const std::vector<ExportTblData>& part)
{
    for (size_t i = part.size(); i-- > 1;) {
        const ExportTblData& e = part[i];
        if (Kept(e.テーブル名)) continue;
        QString condition;
        SqlParams params;
        if (!GetDeleteWhere(g, e, condition, params)) {
            // A parent that cannot be read would leave children that the import then doubles.
            return false;
        }
        if (condition.isEmpty()) continue;
        if (Injected(QStringLiteral("delete")) || !DeleteWhere(AppDb.InputDb, e.テーブル名, condition, params)) {
            ImportRunLog(QStringLiteral("《%1》の削除に失敗しました。\r\n").arg(e.テーブル名));
            return false;
        }
    }
    for (size_t i = part.size(); i-- > 1;) {
        const ExportTblData& e = part[i];
        if (Kept(e.テーブル名) || e.親テーブル名.isEmpty()) continue;
        if (!DeleteWhere(AppDb.InputDb, e.親テーブル名, QStringLiteral("業務コード = ?"), {g.GCode})) {
            ImportRunLog(QStringLiteral("《%1》の削除に失敗しました。\r\n").arg(e.親テーブル名));
            return false;
        }
    }
    return true;
}

bool DeleteMain(const GyomuData& g, const ExportTblList& list)
{
    return DeleteTable(g, list.Lists[1]) && DeleteTable(g, list.Lists[2]);
}

// ---------------------------------------------------------------- version-3 codes

namespace {
const std::pair<int, int> kSuiikiPairs[] = {{3020, 3040}, {3030, 3040}, {4010, 4050}, {4020, 4050}, {4030, 4060}, {4040, 4060}};
}

bool ConvertTeiSuiikiCodes(int32_t gcode)
{
    Database& db = *AppDb.InputDb;
    ImportRunLog(QStringLiteral("《バージョンアップによるコンバート処理（底生-水域環境区分）》　開始"));
    static const std::pair<const char16_t*, const char16_t*> tables[] = {
        {u"T_底生調査箇所", u"水域環境区分コード"},
        {u"T_底生標本管理表", u"調査対象環境区分コード"},
        {u"T_底生重要種標本管理表", u"調査対象環境区分コード"},
        {u"T_底生調査設定", u"水域環境区分コード"},
    };
    for (const auto& [t, c] : tables) {
        const QString table = db.CheckedTableName(QString::fromUtf16(t));
        const QString column = db.CheckedColumnName(table, QString::fromUtf16(c));
        for (const auto& [from, to] : kSuiikiPairs)
            db.Execute(QStringLiteral("UPDATE [%1] SET [%2] = ? WHERE [%2] = ? AND 業務コード = ?").arg(table, column), {to, from, gcode});
    }
    struct Setting {
        int32_t id;
        int code;
        QString spot;
    };
    std::vector<Setting> rows;
    auto rs = db.OpenRecordset(
        QStringLiteral("SELECT s.調査設定ID, s.水域環境区分コード, s.調査地区, s.調査回, s.箇所番号 FROM T_底生調査設定 AS s INNER JOIN "
                       "(SELECT 調査地区, 調査回, 箇所番号, 水域環境区分コード FROM T_底生調査設定 WHERE 業務コード = ? AND 水域環境区分コード > 0 "
                       "GROUP BY 調査地区, 調査回, 箇所番号, 水域環境区分コード HAVING Count(調査設定ID) > 1) AS d "
                       "ON s.調査地区 = d.調査地区 AND s.調査回 = d.調査回 AND s.箇所番号 = d.箇所番号 AND s.水域環境区分コード = d.水域環境区分コード "
                       "WHERE s.業務コード = ? ORDER BY s.調査地区, s.調査回, s.箇所番号, s.水域環境区分コード, s.調査設定ID"),
        kRsReadOnly, {gcode, gcode});
    for (; !rs->Eof(); rs->MoveNext())
        rows.push_back({rs->Fields(0).Lng(), rs->Fields(1).Lng(),
                        QStringLiteral("%1/%2/%3").arg(rs->Fields(2).LngOr()).arg(rs->Fields(3).LngOr()).arg(rs->Fields(4).LngOr())});
    rs.reset();
    int32_t kept = 0;
    QString keptKey;
    for (const Setting& s : rows) {
        const QString key = s.spot + u'/' + QString::number(s.code);
        if (key != keptKey) {
            keptKey = key;
            kept = s.id;
            continue;
        }
        db.Execute(QStringLiteral("UPDATE T_底生調査結果 SET 調査設定ID = ? WHERE 調査設定ID = ?"), {kept, s.id});
        db.Execute(QStringLiteral("DELETE FROM T_底生調査設定 WHERE 調査設定ID = ?"), {s.id});
        ImportRunLog(QStringLiteral("\t\t重複する水域環境区分コード[%1]の底生調査結果を統合しました。").arg(s.code));
    }
    ImportRunLog(QStringLiteral("《バージョンアップによるコンバート処理（底生-水域環境区分）》　終了"));
    return true;
}

bool ConvertGisSuiikiCodes(const QString& kanriNo)
{
    if (!IsSinglePathComponent(kanriNo)) return true;
    const QString path = ProjectDataFolder(kanriNo) + QStringLiteral("GIS/") + kanriNo + QStringLiteral(".mdb");
    if (!QFileInfo(path).isFile()) return true;
    // The map database is a file of its own, outside the import's
    // transaction: converted whole in one transaction of its own, or left as
    // it was. A layer table the database does not have has nothing to convert.
    struct Layer {
        const char16_t* table;
        QStringList columns;
    };
    const Layer layers[] = {{u"T_サブレイヤ条件", {QStringLiteral("Code"), QStringLiteral("Data")}},
                            {u"A_WA2412", {QStringLiteral("Fld01"), QStringLiteral("Fld05")}},
                            {u"A_DEA2812", {QStringLiteral("Fld01"), QStringLiteral("Fld05")}}};
    DbWorkspace ws;
    std::shared_ptr<Database> db;
    bool opened = false;
    try {
        db = ws.OpenDatabase(path);
        if (!db) throw VbError(kJetObjectClosed, QStringLiteral("データベースを開けませんでした。"));
        std::array<bool, 3> present{};
        for (size_t i = 0; i < std::size(layers); ++i) present[i] = db->TableExists(QString::fromUtf16(layers[i].table));
        opened = true;
        for (size_t i = 0; i < std::size(layers); ++i)
            if (present[i])
                for (const QString& column : layers[i].columns) db->CheckedColumnName(QString::fromUtf16(layers[i].table), column);
        ws.BeginTrans();
        if (present[0]) {
            for (const char* layer : {"WA2412", "DEA2812"}) {
                db->Execute(QStringLiteral("UPDATE T_サブレイヤ条件 SET [Data] = '3040' WHERE [Data] = '3020' AND [Code] = ?"), {QString::fromLatin1(layer)});
                db->Execute(QStringLiteral("UPDATE T_サブレイヤ条件 SET [Data] = '4050' WHERE [Data] = '4010' AND [Code] = ?"), {QString::fromLatin1(layer)});
            }
        }
        for (const auto& [from, to] : kSuiikiPairs) {
            if (present[1])
                db->Execute(QStringLiteral("UPDATE A_WA2412 SET Fld05 = ? WHERE Fld05 = ? AND Fld01 = ?"), {QString::number(to), QString::number(from), kanriNo});
            if (present[2])
                db->Execute(QStringLiteral("UPDATE A_DEA2812 SET Fld05 = ? WHERE Fld05 = ? AND Fld01 = ?"), {QString::number(to), QString::number(from), kanriNo});
        }
        ws.CommitTrans();
        db->Close();
        return true;
    } catch (const VbError& e) {
        try {
            if (ws.TransactionDepth() > 0) ws.Rollback();
            if (db) db->Close();
        } catch (const VbError&) {
        }
        // The input database holds the new codes: a map database left with
        // the old ones no longer matches it, so the import stops.
        const QString what = opened ? QStringLiteral("地図データベース[%1]の水域環境区分コードを変換できませんでした。").arg(QDir::toNativeSeparators(path))
                                    : QStringLiteral("地図データベース[%1]を開けませんでした。").arg(QDir::toNativeSeparators(path));
        ImportRunLog(QStringLiteral("\t") + what + QStringLiteral("（") + e.info().description + QStringLiteral("）"));
        ShowErrorMessage(e.info(), what + QStringLiteral("\r\n\r\n<ConvertGisSuiikiCodes>"), vbCritical, false, ToolState().RunShowErrorFlag);
        return false;
    }
}

// ---------------------------------------------------------------- file copies

namespace {
bool copyIntoProject(const QString& kanriNo, const os::OutsideFolder& set, const QString& relative, const QString& sub, const QString& tag)
{
    return CopySetTree(kanriNo, set, relative, ProjectDataFolder(kanriNo) + sub, tag);
}
}  // namespace

bool InportCopyGISFiles(const QString& kanriNo, const os::OutsideFolder& set)
{
    return copyIntoProject(kanriNo, set, QStringLiteral("Apri/GIS"), QStringLiteral("GIS/"), QStringLiteral("<CopyGISFiles>"));
}

bool InportCopyExcelFiles(const QString& kanriNo, const os::OutsideFolder& set)
{
    return copyIntoProject(kanriNo, set, QStringLiteral("Apri/output"), QStringLiteral("output/"), QStringLiteral("<CopyExcelFiles>"));
}

// ---------------------------------------------------------------- the run

namespace {

bool InportGIS(const GyomuData& g, const os::OutsideFolder& set, gis::GisExchange& gisx, f_Prog* prog)
{
    if (prog) prog->SetTblName(QStringLiteral("GISデータの取り込み"));
    QStringList folders;
    QString why;
    // GIS/ of the set: a link, a file or a hidden name there is a damaged set
    if (!set.subFolders(QStringLiteral("GIS"), folders, &why)) {
        LogCause(why);
        return false;
    }
    const int group = (g.BCode == 3 && g.SCode == 2) ? 32 : g.BCode;
    for (int n = 1; n <= folders.size(); ++n) {
        const QString folder = set.path(QStringLiteral("GIS/") + folders.at(n - 1));
        bool ok = false;
        if (!Injected(QStringLiteral("gis"))) gisx.Import(g.KanriNo, folder, 0, group, IsDamEdition() ? 1 : 0, ok);
        if (!ok) {
            ImportRunLog(QStringLiteral("%1件目: Path [%2]").arg(n).arg(folder));
            LogCause(gisx.LastError().isEmpty() ? QStringLiteral("地図データ[%1]を取り込めませんでした。").arg(folder) : gisx.LastError());
            return false;
        }
        // In place, the disk did not confirm it (the files are synced again before the commit).
        if (!gisx.LastError().isEmpty()) ImportRunLog(QStringLiteral("\t") + gisx.LastError());
    }
    ImportRunLog(QStringLiteral("GIS Inport OK!!"));
    return true;
}

// The names of the picture kinds' folders below a project's data folder
// (エクスポート画像フォルダ); false (the cause said) when they cannot be read.
bool PictureKindFolders(QStringList& names)
{
    names.clear();
    try {
        auto rs = AppDb.MasterDb->OpenRecordset(QStringLiteral("SELECT フォルダ名 FROM エクスポート画像フォルダ ORDER BY 種別コード"), kRsReadOnly);
        for (; !rs->Eof(); rs->MoveNext()) {
            const QString name = rs->Fields(0).StrOr().trimmed();
            if (os::IsPlainName(name) && !names.contains(name)) names << name;
        }
        return true;
    } catch (const VbError& e) {
        LogCause(QStringLiteral("[エクスポート画像フォルダ]を読み込めません。%1").arg(e.info().description));
        return false;
    }
}

// The folders of a set are what the export writes, or the set is damaged
// and refused before anything changed: Apri/GIS and Apri/output whole as
// their copies take them (no link, no hidden name, folders that are
// folders), GIS and its sub-folders, Pic and its picture kinds' folders
// (the pictures themselves are checked as their rows name them, the map
// files by their manifests).
bool CheckSetFolders(const os::OutsideFolder& set, const QStringList& kindFolders)
{
    QString why;
    QStringList maps;
    bool ok = set.checkFolder(QStringLiteral("Apri/GIS"), &why) && set.checkFolder(QStringLiteral("Apri/output"), &why) &&
              set.subFolders(QStringLiteral("GIS"), maps, &why);
    for (const QString& kind : kindFolders) {
        os::EntryKind found = os::EntryKind::Missing;
        if (!ok || !(ok = set.kindOf(QStringLiteral("Pic/") + kind, found, &why))) break;
        if (found == os::EntryKind::File) {
            why = QStringLiteral("[%1]はフォルダではありません。").arg(set.path(QStringLiteral("Pic/") + kind));
            ok = false;
        }
    }
    if (!ok) LogCause(why);
    return ok;
}

// What the import puts into the project's data folder comes from the set
// alone: the map folder, the report folder and each picture kind's folder
// are taken away before the set's are copied in (the backup keeps them until
// the commit, and puts them back on a failure), so that a file the set lacks
// never stays to travel with the next export. A map import a run left cut
// off is settled first. A file that stands where one of those folders goes
// is not the import's to take away: it stays, and the copy into it fails.
bool ClearProjectFiles(const QString& kanriNo, const QStringList& kindFolders, gis::GisExchange& gisx)
{
    if (!gisx.RecoverImport(kanriNo)) {
        LogCause(gisx.LastError());
        return false;
    }
    const QStringList folders = QStringList{QStringLiteral("GIS"), QStringLiteral("output")} + kindFolders;
    const QString data = ProjectDataFolder(kanriNo);
    for (const QString& name : folders) {
        const QFileInfo entry(data + name);
        if (!entry.isSymLink() && !entry.isDir()) continue;
        QString why;
        switch (os::RemoveEntry(data + name, &why)) {
        case os::ReplaceResult::Done: break;
        case os::ReplaceResult::PlacedNotSynced: ImportRunLog(QStringLiteral("\t") + why); break;  // gone from its name: the commit syncs the folder again
        case os::ReplaceResult::Unchanged:
            LogCause(QStringLiteral("取り込む前の[%1]を片付けられませんでした。%2").arg(data + name, why));
            return false;
        }
    }
    return true;
}

// The folder's log could not be written (a link planted under its name in
// the set since the run began, a disk that refused it): the run it tells of
// does not end as done, and says why as its cause.
bool logUnwritten(ExchangeLog& log)
{
    if (log.failure().isEmpty()) return false;
    LogCause(log.failure());
    return true;
}

// One data folder, with its log open; false when it was not committed.
// declined: the user answered No to the overwrite question.
bool InportFolderLogged(ExchangeLog& log, const os::OutsideFolder& set, GyomuData& g, VerData& v, WorkspaceTransaction& tx, QWidget* owner,
                        gis::GisExchange& gisx, f_Prog* prog, QStringList& notes, bool& declined)
{
    CheckToolState& state = ToolState();
    const QString folderName = os::GetFolderName(state.InportFolder);
    ExportTblList list;
    if (!GetExportTbl(g.BName, list)) {
        LogCause(QStringLiteral("分野[%1]のエクスポート設定を読み込めません。").arg(g.BName));
        return false;
    }
    QCoreApplication::processEvents();
    if (state.RunAbortFlag) return false;
    log.log().SetLogMsg(QStringLiteral("【%1】取込開始").arg(folderName));
    log.rule(false);
    // A file the header announces but the set lacks (or holds only through a
    // link, or as a folder): the rows of the other files would keep the codes
    // of its entries, which this database may give to other entries (taxa,
    // rivers, literature), so the folder is not imported.
    bool lacking = false;
    for (int kind = 1; kind <= 3; ++kind) {
        if (g.CsvFlag[static_cast<size_t>(kind)] != 2) continue;
        LogCause(CsvFileRefusal(state.InportFolder, kind));
        lacking = true;
    }
    if (lacking) return false;
    // Each announced file is read once, into the log, which is open now: one
    // that cannot be read stops the folder before anything changed.
    std::array<QStringList, 4> lines;
    long tableCount = 0;
    for (int kind = 1; kind <= 3; ++kind) {
        if (g.CsvFlag[static_cast<size_t>(kind)] != 1) continue;
        if (!ReadImportCsv(set, CsvFileOf(state.InportFolder, kind), lines[static_cast<size_t>(kind)])) return false;
        for (const QString& line : lines[static_cast<size_t>(kind)])
            if (line.startsWith(u'0')) ++tableCount;
    }
    QStringList kindFolders;
    if (!PictureKindFolders(kindFolders) || !CheckSetFolders(set, kindFolders)) return false;
    if (prog) {
        prog->SetGyomuName(g.GName);
        prog->SetTblMax(tableCount);
    }

    InportContext ctx;
    ctx.g = &g;
    ctx.prog = prog;
    ctx.set = set;
    log.setPlace(g.CsvFlag[1] == 1 ? QStringLiteral("File[%1]").arg(g.CsvPath[1]) : QString());
    const bool existed = GetGCode(ctx, lines[1], true);
    log.setPlace(QString());
    if (g.GCode <= 0) return false;
    if (existed && MsgBox(ReplaceProjectQuestion(ctx), vbYesNo | vbQuestion, QStringLiteral("上書き確認")) != vbYes) {
        declined = true;
        return false;
    }
    ProjectFilesBackup backup(g.KanriNo);
    if (!backup.make()) return false;
    if (!ClearProjectFiles(g.KanriNo, kindFolders, gisx)) return false;
    if (existed && !DeleteMain(g, list)) return false;
    if (!InportInit(g.GCode)) return false;

    for (int kind : {2, 3, 1}) {
        log.rule(true);
        if (state.RunAbortFlag || g.CsvFlag[static_cast<size_t>(kind)] != 1) continue;
        if (!InportTable(ctx, list.Lists[static_cast<size_t>(kind)], lines[static_cast<size_t>(kind)], kind)) state.RunAbortFlag = true;
    }
    if (state.RunAbortFlag) {
        g.DataFlag = false;
        g.GisFlag = false;
    } else if (Injected(QStringLiteral("copy")) || !InportCopyGISFiles(g.KanriNo, set)) {
        state.RunAbortFlag = true;
        g.GisFlag = false;
        ImportRunLog(QStringLiteral("GIS InportFiles Error!!"));
    } else if (!InportGIS(g, set, gisx, prog)) {
        state.RunAbortFlag = true;
        g.GisFlag = false;
        ImportRunLog(QStringLiteral("GIS Inport Error!!"));
    }
    if (v.SystemVer.startsWith(QStringLiteral("3.")) && v.InputVer.startsWith(QStringLiteral("3."))) {
        try {
            if (Injected(QStringLiteral("convert"))) throw VbError(kErrOverflow, QStringLiteral("変換に失敗しました。"));
            ConvertTeiSuiikiCodes(g.GCode);
            if (!ConvertGisSuiikiCodes(g.KanriNo)) {
                state.RunAbortFlag = true;
                g.GisFlag = false;
            }
        } catch (const VbError& e) {
            ShowErrorMessage(e.info(), QStringLiteral("<InportMain>"), vbCritical, true, state.RunShowErrorFlag);
            LogCause(e.info().description + QStringLiteral(" <InportMain>"));
            state.RunAbortFlag = true;
            g.DataFlag = false;
        }
    }
    if (!state.RunAbortFlag &&
        (Injected(QStringLiteral("excel")) || !InportCopyExcelFiles(g.KanriNo, set))) {
        state.RunAbortFlag = true;
        g.DataFlag = false;
        ImportRunLog(QStringLiteral("Excel InportFiles Error!!"));
    }
    log.rule(true);
    log.log().SetLogMsg(QStringLiteral("【%1】取込終了").arg(folderName));
    if (prog) prog->GyomuValCntUp();
    // A folder that failed is rolled back whatever the sheet says: the sheet
    // is asked only for one that can still commit.
    if (state.RunAbortFlag || logUnwritten(log)) return false;

    QApplication::restoreOverrideCursor();
    // The sheet's record of this check goes in with the import, or neither does.
    const bool sheetSaved = ShowCheckSheet(g, owner);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (state.RunAbortFlag) return false;
    if (!sheetSaved) {
        LogCause(QStringLiteral("一次チェック履歴を記録できませんでした。"));
        return false;
    }
    if (!SyncImportedFiles(g.KanriNo) || logUnwritten(log)) return false;
    if (!backup.markCommitted()) return false;
    try {
        if (Injected(QStringLiteral("commit")) || !tx.commit()) {
            LogCause(QStringLiteral("データベースへの確定に失敗しました。"));
            return false;
        }
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QStringLiteral("<InportMain>"), vbCritical, true, state.RunShowErrorFlag);
        LogCause(e.info().description + QStringLiteral(" <InportMain>"));
        return false;
    }
    backup.keep();
    if (!ctx.notes.isEmpty()) notes << QStringLiteral("【%1】").arg(folderName) << ctx.notes;
    return true;
}

// One data folder; false when it was not committed (outcome.cause then says why, when something did).
bool InportFolder(const QString& path, QWidget* owner, gis::GisExchange& gisx, f_Prog* prog, InportOutcome& outcome)
{
    CheckToolState& state = ToolState();
    WorkspaceTransaction tx;
    if (!tx.started()) {
        ShowErrorMessage(QStringLiteral("データベースのトランザクションを開始できませんでした。\r\n\r\n<InportMain>"));
        return false;
    }
    state.InportFolder = os::WithSlash(path);
    const os::OutsideFolder set(state.InportFolder);
    GyomuData g;
    VerData v;
    QString why;
    if (!GetTxtFileData(state.InportFolder, g, v, &why)) {
        outcome.cause = QStringLiteral("[%1]\r\nのヘッダファイルを取り込めません。\r\n%2")
                            .arg(state.InportFolder, why.isEmpty() ? QStringLiteral("ファイルがないか、形式が正しくないか、現在の版（%1）のデータではありません。")
                                                                           .arg(IsDamEdition() ? QStringLiteral("ダム湖版") : QStringLiteral("河川版"))
                                                                     : why);
        return false;
    }
    g.DataFlag = g.GisFlag = g.PicFlag = true;
    const QString logPath = state.InportFolder + os::GetFolderName(state.InportFolder) + QStringLiteral("_Inp.log");
    // The set is a folder others may write: its log is written only as a
    // file of its own below it, never through a link on the way.
    const os::LinkFreeBelow fence(state.InportFolder);
    ExchangeLog log(logPath);
    if (!log.failure().isEmpty()) {
        // a link, a folder or another kind under the log's name: the set is refused before anything is read
        outcome.cause = QStringLiteral("[%1]\r\nの取込のログを書き込めないため、取り込みません。\r\n%2").arg(state.InportFolder, log.failure());
        return false;
    }
    bool declined = false;
    if (InportFolderLogged(log, set, g, v, tx, owner, gisx, prog, outcome.notes, declined)) return true;
    if (declined) return false;
    outcome.cause = log.cause().isEmpty() ? QString() : log.cause();
    // the log tells the rest, when it could be written
    if (log.failure().isEmpty())
        outcome.cause += (outcome.cause.isEmpty() ? QString() : QStringLiteral("\r\n\r\n")) + QStringLiteral("詳しくは[%1]をご確認ください。").arg(logPath);
    return false;
}

}  // namespace

bool InportMain(const QStringList& paths, QWidget* owner, InportOutcome* outcome)
{
    InportOutcome said;
    InportOutcome& out = outcome ? *outcome : said;
    out = InportOutcome{};
    ToolRun run(QStringLiteral("調査データファイル取込"), ToolState().RunShowErrorFlag);
    if (!run.ok() || !EnsureImportMarkTable()) return false;
    CheckToolState& state = ToolState();
    auto* prog = new f_Prog;
    prog->SetOwnerForm(owner);
    prog->SetModeFlag(1);
    prog->SetGyomuMax(std::max<long>(0, static_cast<long>(paths.size()) - 1));
    prog->SetCancelEnabled(true);
    prog->Show();
    gis::GisExchange gisx;
    gisx.SetAppPath(AppPath());
    gisx.SetDataPath(AppConfig.DataPath);
    state.RunAbortFlag = false;
    bool ok = true;
    for (int i = 1; i < paths.size(); ++i) {
        QCoreApplication::processEvents();
        if (state.RunAbortFlag) {
            ok = false;
            break;
        }
        if (!InportFolder(paths.at(i), owner, gisx, prog, out)) {
            state.RunAbortFlag = true;
            ok = false;
            break;
        }
    }
    state.InportFolder.clear();
    prog->Unload();
    return ok && !state.RunAbortFlag;
}

}  // namespace fendle::quandel
