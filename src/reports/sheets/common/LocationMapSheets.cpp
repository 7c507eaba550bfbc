// 調査地区位置図 and 調査箇所位置図: read T_調査地区位置図 and
// T_調査箇所位置図, one row per picture in 出力順.

#include "reports/sheets/common/LocationMapSheets.h"

#include "foundation/ExcelOps.h"
#include "platform/text/Value.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/Worksheet.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportPictures.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"

namespace fendle {

namespace {

const QString kNoData = QStringLiteral("対象データがありません");

// Row 2: columns 1, 5, 9, 13 (河川名 or ダム名 by the edition) and 17.
constexpr SurveyHeaderLayout kMapHeader = SurveyHeaderAt({1, 5, 9, 13, 17}, SurveyHeaderLayout::RiverOrDam::ByEdition);

// The part common to both maps: the picture of each record at column 1 of its block.
ReportModuleSpec mapSpec(const QString& entry, const QString& table, QString& folder)
{
    ReportModuleSpec spec;
    spec.entryName = entry;
    spec.table = table;
    spec.writeHeader = [entry, &folder](xlsx::Worksheet* ws) {
        ws->displayPageBreaks = false;
        folder = ProjectPictureFolder(QStringLiteral("Tiku"), entry);
        const long flag = ReportLib.AppConfig.Systemflag;
        // The district map has no header in an edition it does not know; the
        // spot map leaves only the river or dam name out.
        if (entry == QLatin1String("C_ChosaIchizu") || flag == 0 || flag == 1) WriteSurveyHeader(ws, kMapHeader);
    };
    spec.writeRecord = [entry, &folder](ReportRecord& r) {
        // The name as the map entry stored it: a blank at either end belongs to the file's name.
        InsertPictureInCell(r.sheet, r.row, 1, PictureInFolder(folder, StoredPictureName(r.rs->Fields(QStringLiteral("ファイル名"))), entry));
    };
    return spec;
}

}  // namespace

bool A_ChosaIchizu(const QString& sheetName)
{
    QString folder;
    ReportModuleSpec spec = mapSpec(QStringLiteral("A_ChosaIchizu"), QStringLiteral("T_調査地区位置図"), folder);
    spec.writeNoData = [](xlsx::Worksheet* ws) {
        PreparePictureBlockNoData(ws, DistrictMapLayout::kLastColumn);
        const long flag = ReportLib.AppConfig.Systemflag;
        if (flag == 0) {
            SetCellText(ws, DistrictMapLayout::kFirstRow, 1, kNoData);
        } else if (flag == 1) {
            const bool plantsOrBaseMap = ReportLib.KihonData.分野コード == 3 || ReportLib.KihonData.種別コード == 2;
            SetCellText(ws, plantsOrBaseMap ? 1 : 3, 1, kNoData);
        }
    };
    // A project with more pictures than the template has blocks gets the
    // template's last page copied on as often as it needs; the print area
    // ends with the last page that holds a picture.
    UsePictureBlockPages(spec, DistrictMapLayout::kLastColumn);
    return RunReportModule(spec, sheetName);
}

bool C_ChosaIchizu(const QString& sheetName)
{
    QString folder;
    ReportModuleSpec spec = mapSpec(QStringLiteral("C_ChosaIchizu"), QStringLiteral("T_調査箇所位置図"), folder);
    spec.pages = FixedPageLayout{SpotMapLayout::kPageRows, SpotMapLayout::kHeaderRows, 1, SpotMapLayout::kPageRows,
                                 SpotMapLayout::kLastColumn};
    // The dam edition names the sheet as its district map.
    spec.afterRecords = [](xlsx::Worksheet* ws, long, long) {
        if (ReportLib.AppConfig.Systemflag != 1) return;
        const QString name = QString::fromUtf16(kDamSpotMapSheetName);
        if (ws->name() == name) return;
        QString why;
        if (!ws->workbook()->renameSheet(ws, name, &why)) throw VbError(1004, why);
    };
    return RunReportModule(spec, sheetName);
}

namespace {
const bool registeredDistrict =
    RegisterReportModule(QStringLiteral("A_ChosaIchizu"), [](const ReportEntryArgs& a) { return A_ChosaIchizu(a.sheetName); });
const bool registeredSpot =
    RegisterReportModule(QStringLiteral("C_ChosaIchizu"), [](const ReportEntryArgs& a) { return C_ChosaIchizu(a.sheetName); });
}  // namespace

}  // namespace fendle
