#include "checktool/exchange/ExportRun.h"

#include "checktool/exchange/CsvWriter.h"
#include "checktool/exchange/ExchangeFiles.h"
#include "checktool/exchange/ExportSql.h"
#include "checktool/exchange/ExportStaging.h"
#include "checktool/exchange/FileCopies.h"
#include "checktool/exchange/HeaderFile.h"
#include "checktool/shell/ProgressForm.h"
#include "checktool/shell/ToolState.h"
#include "foundation/ErrorBox.h"
#include "foundation/LogFile.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/Settings.h"
#include "platform/gis/GisExchange.h"
#include "platform/os/FileOps.h"
#include "platform/os/FileSync.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace fendle::quandel {

namespace {

std::function<bool(const QString&)>& exportRunFailureHook()
{
    static std::function<bool(const QString&)> hook;
    return hook;
}

bool injected(const QString& step) { return exportRunFailureHook() && exportRunFailureHook()(step); }

// A run cut off while it put a set in place leaves the earlier set aside: with
// no set under the name (cut off between the two renames) the earlier set
// goes back; beside a set in place (the new one, whole, or a removal that
// failed) it goes.
bool recoverSetAside(const QString& place)
{
    const QString set = os::WithoutSlash(place);
    const QString aside = ExportAsideFolder(place);
    if (!QFileInfo::exists(os::WithoutSlash(aside))) return true;
    QString why;
    if (QFileInfo::exists(set)) return os::FolderDelete(aside, &why) || ShowFileError(why, QStringLiteral("<FolderDelete>"));
    return os::RenameSynced(os::WithoutSlash(aside), set) == os::ReplaceResult::Done;
}

// The finished set takes the place of the earlier one: its contents synced,
// the earlier set moved aside, the new set renamed in and the folder holding
// them synced; only then the earlier set is removed. A failure before that
// puts the earlier set back under the name and gives the new one back its
// work name (removed by the caller). True when the new set is in place and on
// the disk (an earlier set that could not be removed afterwards is removed at
// the next export of the project).
bool placeSet(const QString& work, const QString& place)
{
    const QString set = os::WithoutSlash(place);
    const QString built = os::WithoutSlash(work);
    const QString aside = os::WithoutSlash(ExportAsideFolder(place));
    const QString parent = QFileInfo(set).absolutePath();
    if (injected(QStringLiteral("place")) || !os::SyncTree(built)) return false;
    const bool earlier = QFileInfo::exists(set);
    if (earlier && !os::RenameEntry(set, aside)) return false;
    const auto putEarlierBack = [&] {
        if (earlier) os::RenameEntry(aside, set);
        os::SyncFolder(parent);
        return false;
    };
    if (!os::RenameEntry(built, set)) return putEarlierBack();
    if (!os::SyncFolder(parent)) {
        os::RenameEntry(set, built);
        return putEarlierBack();
    }
    QString why;
    if (earlier && !injected(QStringLiteral("remove")) && !os::FolderDelete(aside + u'/', &why))
        ShowFileError(why, QStringLiteral("<FolderDelete>"));
    return true;
}

// The CSV steps of one project; false when a step failed. The unlisted
// staging (ancestors and flags) runs before the literature file, so that the
// literature the unlisted ancestors cite travels with them.
bool writeCsvFiles(const GyomuData& g, ExportTblList& list, const QString& work, ExchangeLog& log)
{
    CheckToolState& state = ToolState();
    struct Step {
        const char16_t* name;
        const char16_t* file;
        const char16_t* header;
        int kind;
    };
    const Step steps[] = {
        {u"basic", u".csv", nullptr, 1},
        {u"bunken", u"_bun.csv", u"文献ファイル: ", 2},
        {u"unlisted", u"_unreg.csv", u"未掲載ファイル: ", 3},
    };
    for (const Step& s : steps) {
        log.rule();
        const QString path = work + QStringLiteral("Csv/") + g.KanriNo + QString::fromUtf16(s.file);
        bool written = false;
        bool ok = false;
        if (injected(QString::fromUtf16(s.name))) {
            ok = false;
        } else if (s.kind == 2 && !ExportMikeisaiInit(g)) {
            ok = false;
        } else if (s.kind == 3) {
            ok = ExportTableMi(g, list.Unreg(), path, written);
        } else {
            ok = ExportTable(g, list.Lists[static_cast<size_t>(s.kind)], path, written);
        }
        if (ok && s.header) AppendTxtFile(g.KanriNo, QString::fromUtf16(s.header) + (written ? QStringLiteral("○") : QStringLiteral("×")));
        if (!written && QFileInfo::exists(path)) QFile::remove(path);
        if (!ok) {
            state.RunAbortFlag = true;
            return false;
        }
    }
    return !state.RunAbortFlag;
}

// One project into its work folder, then into place. False when it failed.
bool exportProject(const GyomuData& g, ExportTblList& list, const QString& folder, gis::GisExchange& gisx, f_Prog* prog)
{
    CheckToolState& state = ToolState();
    const QString place = folder + g.KanriNo + u'/';
    const QString work = ExportWorkFolder(place);
    state.ExportProjectFolder = work;
    if (injected(QStringLiteral("folder")) || !recoverSetAside(place) || !CreateExportFolder(place, work)) {
        state.RunAbortFlag = true;
        return false;
    }
    if (prog) {
        prog->SetGyomuName(g.GName);
        prog->SetTblMax(list.TableCount);
    }
    bool ok = false;
    {
        ExchangeLog log(work + g.KanriNo + QStringLiteral("_Exp.log"));
        log.log().SetLogMsg(QStringLiteral("【") + g.KanriNo + QStringLiteral("】出力開始"));
        log.rule(false);
        WorkspaceTransaction tx;
        VerData v;
        if (!GetAllDatabaseVer(v)) {
            state.RunAbortFlag = true;
        } else if (injected(QStringLiteral("header")) || !CreateTxtFile(g, v, g.KanriNo)) {
            state.RunAbortFlag = true;
        } else {
            writeCsvFiles(g, list, work, log);
        }
        log.rule();
        if (!state.RunAbortFlag) {
            if (injected(QStringLiteral("gis")) || !CopyGISFiles(g.KanriNo, work + QStringLiteral("Apri/GIS/"))) {
                state.RunAbortFlag = true;
                log.log().SetLogMsg(QStringLiteral("GIS ExportFiles Error!!"));
            } else {
                bool gisOk = false;
                gisx.Export(g.KanriNo, work + QStringLiteral("GIS"), gisOk);
                if (gisOk) {
                    log.log().SetLogMsg(QStringLiteral("GIS Export OK!!"));
                } else {
                    state.RunAbortFlag = true;
                    log.log().SetLogMsg(QStringLiteral("GIS Export Error!!"));
                    if (!gisx.LastError().isEmpty()) log.log().SetLogMsg(QStringLiteral("\t") + gisx.LastError());
                }
            }
        }
        if (!state.RunAbortFlag && (injected(QStringLiteral("excel")) || !CopyExcelFiles(g.KanriNo, work + QStringLiteral("Apri/output/")))) {
            state.RunAbortFlag = true;
            log.log().SetLogMsg(QStringLiteral("Excel ExportFiles Error!!"));
        }
        log.rule(false);
        log.log().setLogOutTime(true);
        log.log().SetLogMsg(QStringLiteral("【") + g.KanriNo + QStringLiteral("】出力終了"));
        ok = !state.RunAbortFlag;
        try {
            if (ok) tx.commit();
        } catch (const VbError& e) {
            ShowErrorMessage(e.info(), QStringLiteral("<ExportMain>"), vbCritical, true, state.RunShowErrorFlag);
            ok = false;
        }
    }
    const QString logName = g.KanriNo + QStringLiteral("_Exp.log");
    if (ok) {
        // The finished set, on the disk, replaces the earlier one.
        if (placeSet(work, place)) {
            QFile::remove(folder + logName);
            return true;
        }
        ShowErrorMessage(QStringLiteral("[%1]に調査データファイルを置けませんでした。\r\nフォルダが使用されていないかご確認ください。").arg(place) +
                             QStringLiteral("\r\n\r\n<ExportMain>"),
                         vbCritical, false, state.RunShowErrorFlag);
    }
    // Nothing half-made stays: the log goes beside the sets, the work folder goes.
    state.RunAbortFlag = true;
    QFile::remove(folder + logName);
    QFile::copy(work + logName, folder + logName);
    QString why;
    if (!os::FolderDelete(work, &why)) ShowFileError(why, QStringLiteral("<FolderDelete>"));
    return false;
}

}  // namespace

void SetExportFailureHookForTest(std::function<bool(const QString& step)> hook) { exportRunFailureHook() = std::move(hook); }

namespace {
QString hiddenBeside(const QString& projectFolder, const QString& ending)
{
    const QString p = os::WithoutSlash(projectFolder);
    const int slash = p.lastIndexOf(u'/');
    return p.left(slash + 1) + u'.' + p.mid(slash + 1) + ending;
}
}  // namespace

QString ExportWorkFolder(const QString& projectFolder) { return hiddenBeside(projectFolder, QStringLiteral(".exporting/")); }

QString ExportAsideFolder(const QString& projectFolder) { return hiddenBeside(projectFolder, QStringLiteral(".replaced/")); }

bool GetExportGyomuData(int32_t code, GyomuData& g, ExportTblList& list)
{
    return GetDBGyomuData(code, g) && GetExportTbl(g.BName, list);
}

bool BackupFiles(const QString& projectFolder)
{
    const QString base = os::WithoutSlash(projectFolder);
    for (int n = 1; n <= 999; ++n) {
        const QString candidate = base + QStringLiteral("_BK%1").arg(n, 3, 10, QLatin1Char('0'));
        if (QFileInfo::exists(candidate)) continue;
        QString why;
        if (!os::CopyFolderTree(base + u'/', candidate + u'/', &why)) {
            ShowErrorMessage(QStringLiteral("[%1]のバックアップに失敗しました。\r\n%2\r\n\r\n<BackupFiles>").arg(base, why), vbCritical, true, true);
            return false;
        }
        MsgBox(QStringLiteral("バックアップフォルダ[%1_BK%2]を作成しました。").arg(os::GetFolderName(base + u'/')).arg(n, 3, 10, QLatin1Char('0')),
               vbInformation, QStringLiteral("確認メッセージ"));
        return true;
    }
    return false;
}

bool CreateExportFolder(const QString& projectFolder, const QString& workFolder)
{
    if (QFileInfo(projectFolder).isDir()) {
        const int answer = MsgBox(QStringLiteral("既に業務データが作成されています。\r\n既存データをバックアップ後、エクスポートを行いますか？"),
                                  vbYesNoCancel | vbQuestion, QStringLiteral("確認メッセージ"));
        if (answer == vbCancel) return false;
        if (answer == vbYes && !BackupFiles(projectFolder)) return false;
    }
    QString why;
    if (QFileInfo::exists(workFolder) && !os::FolderDelete(workFolder, &why)) return ShowFileError(why, QStringLiteral("<FolderDelete>"));
    for (const char* sub : {"", "Csv/", "Pic/", "GIS/", "Apri/", "Apri/GIS/"})
        if (!os::CreateDir(workFolder + QString::fromLatin1(sub), &why)) return ShowFileError(why, QStringLiteral("CreateDir"));
    return true;
}

bool ExportMain(const ExportCodeList& codes, const QString& folder, QWidget* owner, bool showError)
{
    ToolRun run(QStringLiteral("調査データファイル出力"), showError);
    if (!run.ok()) return false;
    CheckToolState& state = ToolState();
    state.MokurokuLevelNames = CatalogLevelWords();
    ResetExportRunCache();
    auto* prog = new f_Prog;
    prog->SetOwnerForm(owner);
    prog->SetModeFlag(0);
    prog->SetGyomuMax(static_cast<long>(codes.size() > 0 ? codes.size() - 1 : 0));
    prog->Show();
    SetExportProgress(prog);
    gis::GisExchange gisx;
    gisx.SetAppPath(AppPath());
    gisx.SetDataPath(AppConfig.DataPath);
    state.RunAbortFlag = false;
    for (size_t i = 1; i < codes.size(); ++i) {
        QCoreApplication::processEvents();
        if (state.RunAbortFlag) break;
        GyomuData g;
        ExportTblList list;
        if (!GetExportGyomuData(codes[i], g, list)) {
            state.RunAbortFlag = true;
            break;
        }
        if (!ExportInit(g.GCode)) {
            state.RunAbortFlag = true;
            continue;
        }
        if (!IsSinglePathComponent(g.KanriNo)) {
            ShowErrorMessage(QStringLiteral("調査管理番号[%1]はフォルダ名に使えません。\r\n\r\n<ExportMain>").arg(g.KanriNo), vbCritical, false,
                             state.RunShowErrorFlag);
            state.RunAbortFlag = true;
            break;
        }
        if (!exportProject(g, list, folder, gisx, prog)) break;
        prog->GyomuValCntUp();
    }
    state.ExportProjectFolder.clear();
    SetExportProgress(nullptr);
    prog->Unload();
    return !state.RunAbortFlag;
}

}  // namespace fendle::quandel
