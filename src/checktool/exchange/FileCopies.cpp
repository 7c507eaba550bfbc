#include "checktool/exchange/FileCopies.h"

#include "checktool/exchange/ExchangeFiles.h"
#include "checktool/shell/ToolState.h"
#include "foundation/CutOffRuns.h"
#include "foundation/ErrorBox.h"
#include "foundation/LogFile.h"
#include "platform/os/FileOps.h"

#include <QFileInfo>

namespace fendle::quandel {

namespace {

bool copyProjectFolder(const QString& kanriNo, const QString& sub, const QString& target, const QString& tag)
{
    const QString source = ProjectDataFolder(kanriNo) + sub + u'/';
    return CopyProjectTree(kanriNo, source, target, tag);
}

// One routine for both directions: fromSet false copies data folder -> set.
bool copyPicture(const QString& fileName, const QString& kanriNo, const QString& setFolder, long n, int kind, bool fromSet)
{
    if (fileName.isEmpty()) return true;
    if (!IsSinglePathComponent(fileName) || !IsSinglePathComponent(kanriNo)) {
        if (c_Log_40* log = AppLog())
            log->SetLogMsg(QStringLiteral("\t%1件目: File[%2]はファイル名として使えないためコピーしませんでした。").arg(n).arg(fileName));
        return !fromSet;
    }
    bool unread = false;
    const QString kindFolder = GetImageFolderName(kind, &unread);
    if (unread) {
        // the kind's folder is not known: the picture would land beside the others' folders
        if (c_Log_40* log = AppLog()) log->SetLogMsg(QStringLiteral("\t%1件目: File[%2]の画像フォルダが分からないため、コピーできませんでした。").arg(n).arg(fileName));
        return false;
    }
    const QString dataBase = ProjectDataFolder(kanriNo) + kindFolder;
    const QString setBase = os::WithSlash(setFolder) + QStringLiteral("Pic/") + kindFolder;
    const QString source = (fromSet ? setBase : dataBase) + fileName;
    const QString targetFolder = fromSet ? dataBase : setBase;
    QString why;
    if (!os::CreateDir(targetFolder, &why)) return ShowFileError(why, QStringLiteral("CreateDir"));
    const bool missing = !QFileInfo::exists(source);
    // An export goes on past a picture the data folder lacks (the line in the
    // log says which); an import records it in the project's picture flag.
    return CopyOneFile(source, targetFolder + fileName, n) || (missing && !fromSet);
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
    return copyPicture(fileName, kanriNo, projectFolder, n, kind, false);
}

bool CopyInportPicFile(const QString& fileName, const QString& kanriNo, const QString& dataFolder, long n, int kind)
{
    return copyPicture(fileName, kanriNo, dataFolder, n, kind, true);
}

}  // namespace fendle::quandel
