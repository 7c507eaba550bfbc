/*
 * Runs the map-data format check for one project and turns its outcome into success or a message
 * box. The checker gets its folders first and writes the result file itself; this code then
 * confirms that the file is there.
 */
#include "checktool/checks/GisCheck.h"

#include "checktool/checks/RunCheck.h"
#include "foundation/ErrorBox.h"
#include "foundation/Settings.h"
#include "platform/gis/GisFormatCheck.h"
#include "platform/os/ProgramFolder.h"

#include <QFileInfo>

namespace fendle::quandel {

int16_t GisGroupCode(const GyomuData& g)
{
    // Only 種別コード 2 of group 3 is remapped; any other combination passes BCode through.
    return g.BCode == 3 && g.SCode == 2 ? int16_t(32) : int16_t(g.BCode);
}

bool ChkGisFormat_Check(const GyomuData& g, const QString& resultPath)
{
    // A stop requested earlier is honoured here, before the checker starts.
    if (CheckStopped()) return false;
    gis::GisFormatCheck check;
    check.SetAppPath(AppPath());
    check.SetDataPath(AppConfig.DataPath);
    long outcome = 0;
    if (!check.Check(g.KanriNo, GisGroupCode(g), AppConfig.Systemflag == 0 ? 0 : 1, resultPath, outcome)) {
        ShowErrorMessage(check.LastError() + QStringLiteral("\r\n\r\n<ChkGisFormat_Check>"), vbCritical);
        return false;
    }
    // In place, but the disk did not confirm it: said as every result file says it.
    if (!check.LastError().isEmpty()) ShowErrorMessage(check.LastError(), vbExclamation);
    // A successful return is not enough: the path must also name a regular file, because the
    // runner offers to open it.
    if (!QFileInfo(resultPath).isFile()) {
        ShowErrorMessage(QStringLiteral("結果ファイルが作成されませんでした。\r\n") + resultPath +
                             QStringLiteral("\r\n\r\n<ChkGisFormat_Check>"),
                         vbCritical);
        return false;
    }
    return true;
}

}  // namespace fendle::quandel
