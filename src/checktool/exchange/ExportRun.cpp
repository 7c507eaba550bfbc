#include "checktool/exchange/ExportRun.h"

#include "checktool/exchange/CsvWriter.h"
#include "checktool/exchange/ExchangeFiles.h"
#include "checktool/exchange/ExportSql.h"
#include "checktool/exchange/ExportStaging.h"
#include "checktool/exchange/FileCopies.h"
#include "checktool/exchange/HeaderFile.h"
#include "checktool/shell/ProgressForm.h"
#include "checktool/shell/ToolState.h"
#include "foundation/CutOffRuns.h"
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

// The finished set takes the place of the earlier one (os::PlaceSet): the
// earlier set stays under the name until the new one is in place and on the
// disk, and goes only then. False when it could not be placed (the earlier
// set is then as it was and the new one gone); a new set in place whose
// placing could not be confirmed on the disk is said and counts as placed.
bool placeSet(os::Temporary& work, const QString& place, QString& why)
{
    if (injected(QStringLiteral("place"))) return false;
    std::vector<os::Temporary> set;
    set.push_back(std::move(work));
    switch (os::PlaceSet(os::WithoutSlash(place), set, &why)) {
    case os::ReplaceResult::Done: return true;
    case os::ReplaceResult::PlacedNotSynced:
        // In place: the warning as the placing words it.
        ShowErrorMessage(why + QStringLiteral("\r\n\r\n<ExportMain>"), vbExclamation, true, ToolState().RunShowErrorFlag);
        return true;
    case os::ReplaceResult::Unchanged: break;
    }
    return false;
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
        // The header says which files the set holds: an import reads only those.
        if (ok && s.header && !AppendTxtFile(g.KanriNo, QString::fromUtf16(s.header) + (written ? QStringLiteral("○") : QStringLiteral("×")))) ok = false;
        // A file with no rows goes; in the work folder, never through a link planted on its way.
        QString why;
        if (!written && !os::FileDelete(path, &why) && ok) ok = ShowFileError(why, QStringLiteral("FileDelete"), state.RunShowErrorFlag);
        if (!ok) {
            state.RunAbortFlag = true;
            return false;
        }
    }
    return !state.RunAbortFlag;
}

// What a run cut off left of the project's files (an import's backup, a
// map placement) is settled before they are copied: the set never carries
// an uncommitted import's files. False, after a box, when it cannot be.
bool SettleExportedFiles(const QString& kanriNo)
{
    QStringList said;
    const bool ok = SettleProjectFiles(kanriNo, said);
    if (said.isEmpty()) return ok;
    ShowErrorMessage(said.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n\r\n<ExportMain>"), ok ? vbExclamation : vbCritical, true,
                     ToolState().RunShowErrorFlag);
    return ok;
}

// One project into its work folder, then into place. False when it failed.
bool exportProject(const GyomuData& g, ExportTblList& list, const QString& folder, gis::GisExchange& gisx, f_Prog* prog)
{
    CheckToolState& state = ToolState();
    const QString place = folder + g.KanriNo + u'/';
    os::Temporary workFolder;
    if (!SettleExportedFiles(g.KanriNo) || !RecoverExportSet(place) || injected(QStringLiteral("folder")) || !CreateExportFolder(place, workFolder)) {
        state.RunAbortFlag = true;
        return false;
    }
    const QString work = workFolder.path() + u'/';
    // The work folder stands in the exchange folder, which others may write:
    // every file and folder of the set is made below it without a link on the way.
    const os::LinkFreeBelow fence(work);
    if (!CreateExportSubFolders(work)) {
        state.RunAbortFlag = true;
        workFolder.remove();
        return false;
    }
    state.ExportProjectFolder = work;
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
                    // In place, the disk did not confirm it (the set is synced whole before it is placed).
                    if (!gisx.LastError().isEmpty()) log.log().SetLogMsg(QStringLiteral("\t") + gisx.LastError());
                } else {
                    state.RunAbortFlag = true;
                    log.log().SetLogMsg(QStringLiteral("GIS Export Error!!"));
                    if (!gisx.LastError().isEmpty()) {
                        log.log().SetLogMsg(QStringLiteral("\t") + gisx.LastError());
                        ShowErrorMessage(gisx.LastError() + QStringLiteral("\r\n\r\n<ExportMain>"), vbCritical, true, state.RunShowErrorFlag);
                    }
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
        // A set whose log could not be written (a link planted under its name) is not a set made.
        if (!state.RunAbortFlag && !log.failure().isEmpty()) {
            ShowErrorMessage(QStringLiteral("出力のログを書き込めませんでした。\r\n%1\r\n\r\n<ExportMain>").arg(log.failure()), vbCritical, true,
                             state.RunShowErrorFlag);
            state.RunAbortFlag = true;
        }
        ok = !state.RunAbortFlag;
        try {
            if (ok) tx.commit();
        } catch (const VbError& e) {
            ShowErrorMessage(e.info(), QStringLiteral("<ExportMain>"), vbCritical, true, state.RunShowErrorFlag);
            ok = false;
        }
    }
    const QString logName = g.KanriNo + QStringLiteral("_Exp.log");
    // The log beside the sets until the new set is in place (a failed or
    // stopped project keeps it there).
    os::CopyFile(work + logName, folder + logName);
    if (ok) {
        // The finished set, on the disk, replaces the earlier one.
        QString why;
        if (placeSet(workFolder, place, why)) {
            QFile::remove(folder + logName);
            return true;
        }
        ShowErrorMessage(QStringLiteral("[%1]に調査データファイルを置けませんでした。\r\nフォルダが使用されていないかご確認ください。").arg(place) +
                             (why.isEmpty() ? QString() : QStringLiteral("\r\n") + why) + QStringLiteral("\r\n\r\n<ExportMain>"),
                         vbCritical, false, state.RunShowErrorFlag);
    }
    // Nothing half-made stays: the work folder goes.
    state.RunAbortFlag = true;
    workFolder.remove();
    return false;
}

}  // namespace

void SetExportFailureHookForTest(std::function<bool(const QString& step)> hook) { exportRunFailureHook() = std::move(hook); }

bool RecoverExportSet(const QString& projectFolder)
{
    QString why;
    if (os::RecoverSet(os::WithoutSlash(projectFolder), &why)) return true;
    ShowErrorMessage(QStringLiteral("[%1]の前回の出力を片付けられませんでした。\r\n%2\r\n\r\n<ExportMain>").arg(projectFolder, why), vbCritical, true,
                     ToolState().RunShowErrorFlag);
    return false;
}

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
        // Copied whole beside its name, and named only once it is on the disk;
        // in the exchange folder, which others may write, nothing of it through a link.
        os::Temporary copy;
        bool made = copy.create(candidate, os::Temporary::Kind::Folder, &why);
        if (made) {
            const os::LinkFreeBelow fence(copy.path());
            made = os::CopyFolderTree(base + u'/', copy.path() + u'/', &why);
        }
        const os::ReplaceResult placed = made ? copy.replace(&why) : os::ReplaceResult::Unchanged;
        if (placed == os::ReplaceResult::Unchanged) {
            ShowErrorMessage(QStringLiteral("[%1]のバックアップに失敗しました。\r\n%2\r\n\r\n<BackupFiles>").arg(base, why), vbCritical, true, true);
            return false;
        }
        // In place; when the disk did not confirm it, the warning as the replace words it.
        const QString said = QStringLiteral("バックアップフォルダ[%1_BK%2]を作成しました。").arg(os::GetFolderName(base + u'/')).arg(n, 3, 10, QLatin1Char('0'));
        if (placed == os::ReplaceResult::PlacedNotSynced)
            MsgBox(said + QStringLiteral("\r\n\r\n") + why, vbExclamation, QStringLiteral("確認メッセージ"));
        else
            MsgBox(said, vbInformation, QStringLiteral("確認メッセージ"));
        return true;
    }
    return false;
}

bool CreateExportFolder(const QString& projectFolder, os::Temporary& workFolder)
{
    if (QFileInfo(projectFolder).isDir()) {
        const int answer = MsgBox(QStringLiteral("既に業務データが作成されています。\r\n既存データをバックアップ後、エクスポートを行いますか？"),
                                  vbYesNoCancel | vbQuestion, QStringLiteral("確認メッセージ"));
        if (answer == vbCancel) return false;
        if (answer == vbYes && !BackupFiles(projectFolder)) return false;
    }
    QString why;
    if (!workFolder.create(os::WithoutSlash(projectFolder), os::Temporary::Kind::Folder, &why)) {
        ShowErrorMessage(why + QStringLiteral("\r\n\r\n<ExportMain>"), vbCritical, true, ToolState().RunShowErrorFlag);
        return false;
    }
    return true;
}

bool CreateExportSubFolders(const QString& work)
{
    QString why;
    for (const char* sub : {"Csv/", "Pic/", "GIS/", "Apri/", "Apri/GIS/"})
        if (!os::CreateDir(work + QString::fromLatin1(sub), &why)) return ShowFileError(why, QStringLiteral("CreateDir"));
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
