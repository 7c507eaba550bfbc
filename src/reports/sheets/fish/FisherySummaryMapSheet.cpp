// G_Soukatsuzu (m_G_Soukatsuzu): the summary map of the fishery and angling
// conditions and of the main fish species (漁業遊漁実態及び主要魚種総括図,
// 事前調査 105). No table on the sheet: the pictures listed for the project
// in T_漁業遊漁実態及び主要魚種総括図 (出力順), one in each 35-row block of
// the template from A5, two to a page, on the district map's picture pages,
// each fitted into its block (never enlarged) and centred.
// The pictures are the files the fish pre-survey form keeps in the project's
// "Jizen" folder under the name the form stored, blanks at either end
// included (the form copies the chosen file under exactly that name, so a
// trimmed name would miss it); a name that is no single file name places
// nothing, a file that holds no picture shows its error box and leaves its
// block empty.

#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportPictures.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/SurveyHeader.h"

#include "foundation/ErrorBox.h"
#include "foundation/ExcelOps.h"
#include "platform/xlsx/Worksheet.h"

namespace fendle {

namespace fishery_summary_map_sheet {

constexpr long kLastColumn = 35;  // AI
// Row 2: 地整_都道府県名 A, 事務所_部局名 H, 水系名 O, ダム名 V, 調査年度 AC.
constexpr SurveyHeaderLayout kHeader = SurveyHeaderAt({1, 8, 15, 22, 29}, SurveyHeaderLayout::RiverOrDam::Dam);

bool G_Soukatsuzu(const QString& sheetName)
{
    const QString entry = QStringLiteral("G_Soukatsuzu");
    QString folder;
    ReportModuleSpec spec;
    spec.entryName = entry;
    spec.table = QStringLiteral("T_漁業遊漁実態及び主要魚種総括図");
    // Written once the table is open.
    spec.writeHeader = [&folder, entry](xlsx::Worksheet* ws) {
        ws->displayPageBreaks = false;
        folder = ProjectPictureFolder(QStringLiteral("Jizen"), entry);
        WriteSurveyHeader(ws, kHeader);
    };
    spec.writeNoData = [](xlsx::Worksheet* ws) {
        PreparePictureBlockNoData(ws, kLastColumn);
        SetCellText(ws, 3, 1, QStringLiteral("対象データがありません"));
    };
    UsePictureBlockPages(spec, kLastColumn);
    // Each picture fitted into its block as the cross-section figures are:
    // at most 95 % of the block's width and height, never enlarged, centred.
    spec.writeRecord = [&folder, entry](ReportRecord& r) {
        const QString name = StoredPictureName(r.rs->Fields(QStringLiteral("ファイル名")));
        try {
            PlacePictureInArea(r.sheet, r.row, 1, PictureInFolder(folder, name, entry));
        } catch (const VbError& e) {
            // A file that holds no picture: its box, its block left empty,
            // and the next picture still placed.
            ShowErrorMessage(e.info(), QStringLiteral("[") + entry + QStringLiteral("]"), vbCritical, true, true);
        }
    };
    return RunReportModule(spec, sheetName);
}

const bool registered =
    RegisterReportModule(QStringLiteral("G_Soukatsuzu"), [](const ReportEntryArgs& a) { return G_Soukatsuzu(a.sheetName); });

}  // namespace fishery_summary_map_sheet

}  // namespace fendle
