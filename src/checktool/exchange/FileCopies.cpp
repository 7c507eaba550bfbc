#include "checktool/exchange/FileCopies.h"

#include "checktool/exchange/ExchangeFiles.h"
#include "checktool/shell/ToolState.h"
#include "foundation/CutOffRuns.h"
#include "foundation/ErrorBox.h"
#include "foundation/LogFile.h"
#include "foundation/Settings.h"
#include "platform/os/FileOps.h"

#include <QFileInfo>

namespace fendle::quandel {

namespace {

bool copyProjectFolder(const QString& kanriNo, const QString& sub, const QString& target, const QString& tag)
{
    const QString source = ProjectDataFolder(kanriNo) + sub + u'/';
    return CopyProjectTree(kanriNo, source, target, tag);
}

void fileCopiesLogLine(const QString& text)
{
    if (c_Log_40* log = AppLog()) log->SetLogMsg(text);
}

// The two ends of a picture copy: the kind's folder below the project's data
// folder and below Pic/ of the set. False (the reason logged) when the name
// cannot be joined into a path (*refusedName set) or the kind's folder name
// cannot be read.
bool pictureFolders(const QString& fileName, const QString& kanriNo, long n, int kind, QString& dataFolder, QString& kindFolder, bool* refusedName)
{
    *refusedName = false;
    if (!os::IsPlainName(fileName) || !IsSinglePathComponent(kanriNo)) {
        fileCopiesLogLine(QStringLiteral("\t%1件目: File[%2]はファイル名として使えないためコピーしませんでした。").arg(n).arg(fileName));
        *refusedName = true;
        return false;
    }
    bool unread = false;
    kindFolder = GetImageFolderName(kind, &unread);
    if (unread) {
        // the kind's folder is not known: the picture would land beside the others' folders
        LogCause(QStringLiteral("%1件目: File[%2]の画像フォルダが分からないため、コピーできませんでした。").arg(n).arg(fileName));
        return false;
    }
    dataFolder = ProjectDataFolder(kanriNo) + kindFolder;
    return true;
}

}  // namespace

bool CopyGISFiles(const QString& kanriNo, const QString& target)
{
    return copyProjectFolder(kanriNo, QStringLiteral("GIS"), target, QStringLiteral("<CopyGISFiles>"));
}

bool CopyExcelFiles(const QString& kanriNo, const QString& target)
{
    return copyProjectFolder(kanriNo, QStringLiteral("output"), target, QStringLiteral("<CopyExcelFiles>"));
}

bool CopyExportPicFile(const QString& fileName, const QString& kanriNo, const QString& projectFolder, long n, int kind)
{
    if (fileName.isEmpty()) return true;
    QString dataFolder, kindFolder;
    bool refusedName = false;
    // A name that cannot be a file of ours costs its log line: the set never carries it.
    if (!pictureFolders(fileName, kanriNo, n, kind, dataFolder, kindFolder, &refusedName)) return refusedName;
    const QString targetFolder = os::WithSlash(projectFolder) + QStringLiteral("Pic/") + kindFolder;
    QString why;
    if (!os::CreateDir(targetFolder, &why)) return ShowFileError(why, QStringLiteral("CreateDir"));
    const QString source = dataFolder + fileName;
    const bool missing = !QFileInfo::exists(source);
    // An export goes on past a picture the data folder lacks (the line in the log says which).
    return CopyOneFile(source, targetFolder + fileName, n) || missing;
}

InportPicture CopyInportPicFile(const QString& fileName, const QString& kanriNo, const os::OutsideFolder& set, long n, int kind)
{
    if (fileName.isEmpty()) return InportPicture::Copied;
    QString dataFolder, kindFolder;
    bool refusedName = false;
    if (!pictureFolders(fileName, kanriNo, n, kind, dataFolder, kindFolder, &refusedName))
        return refusedName ? InportPicture::NameRefused : InportPicture::Failed;
    QString why;
    if (!os::CreateDir(dataFolder, &why)) {
        // the data folder's entry, not the set, stops the import: said once, without the set's file
        LogOwnCause(QStringLiteral("画像[%1]を取り込むフォルダを作成できませんでした。%2").arg(fileName, why));
        return InportPicture::Failed;
    }
    const QString relative = QStringLiteral("Pic/") + kindFolder + fileName;
    const QString target = dataFolder + fileName;
    const os::CopyResult result = set.copyFile(relative, target, &why);
    switch (result) {
    case os::CopyResult::Copied: return InportPicture::Copied;
    case os::CopyResult::SourceMissing:
        // a finding about the set, which the picture flag records
        SayCopyResult(result, why, set.path(relative), target, n);
        return InportPicture::NotInSet;
    case os::CopyResult::Refused:
        SayCopyResult(result, why, set.path(relative), target, n);
        return InportPicture::Failed;
    case os::CopyResult::TargetInTheWay:
    case os::CopyResult::TargetRefused:
    case os::CopyResult::Failed: break;
    }
    // the data folder did not take it: the import cannot commit what its rows name
    SayCopyResult(result, why, set.path(relative), target, n);
    LogCause(QStringLiteral("%1件目: %2").arg(n).arg(why));
    return InportPicture::Failed;
}

}  // namespace fendle::quandel
