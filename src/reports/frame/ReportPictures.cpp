#include "reports/frame/ReportPictures.h"

#include "foundation/ErrorBox.h"
#include "projects/ProjectRecord.h"
#include "reports/frame/ReportLibrary.h"

namespace fendle {

QString ProjectPictureFolder(const QString& subFolder, const QString& entryName)
{
    const QString number = ReportLib.KihonData.調査管理番号;
    if (!IsKanriNumberComponent(number)) {
        ReportLogLine(QStringLiteral("[%1] 調査管理番号がフォルダ名にできないため、図を貼り付けません。(%2)").arg(entryName, number));
        return QString();
    }
    QString base = ReportLib.AppConfig.DataPath;
    if (!base.isEmpty() && !base.endsWith(u'/')) base += u'/';
    return base + number + u'/' + subFolder + u'/';
}

QString PictureInFolder(const QString& folder, const QString& fileName, const QString& entryName)
{
    if (folder.isEmpty() || fileName.trimmed().isEmpty()) return QString();
    if (!IsSinglePathComponent(fileName)) {
        ReportLogLine(QStringLiteral("[%1] ファイル名が正しくないため、図を貼り付けません。(%2)").arg(entryName, fileName));
        return QString();
    }
    return folder + fileName;
}

}  // namespace fendle
