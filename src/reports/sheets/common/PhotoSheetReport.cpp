// 写真票 (m_A_Syashinhyo): reads T_写真票, which holds a photo's position as
// text in 左右岸 and its code in 対象位置 (the photo list has them the other
// way round). Pictures come from the project's "Photo" folder.

#include "reports/sheets/common/PhotoSheetReport.h"

#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportPictures.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/ValueConversion.h"

namespace fendle {

namespace {

const QString kEntry = QStringLiteral("A_Syashinhyo");

bool photoSheetReportGroupThreeOrFive(long bunya) { return bunya == 3 || bunya == 5; }


}  // namespace

PhotoSheetLayout PhotoSheetLayoutFor(long bunyaCode)
{
    PhotoSheetLayout l;
    if (photoSheetReportGroupThreeOrFive(bunyaCode)) {
        l.blockRows = 18;
        l.fileNameOffset = 17;
        l.pageHeight = 59;
    } else if (bunyaCode == 4) {
        l.blockRows = 14;
        l.fileNameOffset = 13;
        l.pageHeight = 57;
    }
    return l;
}


bool A_Syashinhyo(const QString& sheetName)
{
    const long bunya = ReportLib.KihonData.分野コード;
    const PhotoSheetLayout layout = PhotoSheetLayoutFor(bunya);
    QString folder;  // the project's photo folder, built once the sheet is made

    ReportModuleSpec spec;
    spec.entryName = kEntry;
    spec.table = QStringLiteral("T_写真票");
    spec.writeHeader = [&folder](xlsx::Worksheet* ws) {
        ws->displayPageBreaks = false;
        folder = ProjectPictureFolder(QStringLiteral("Photo"), kEntry);
        WriteSurveyHeader(ws, KihonHeader::A);
    };
    spec.pages = FixedPageLayout{layout.pageHeight, PhotoSheetLayout::kHeaderRows, PhotoSheetLayout::kBlocksPerPage,
                                 layout.blockRows, PhotoSheetLayout::kLastColumn};
    spec.writeRecord = [bunya, layout, &folder](ReportRecord& r) {
        Recordset& rs = *r.rs;
        xlsx::Worksheet* ws = r.sheet;
        const long top = r.row;
        const QString file = NullToText(rs.Fields(QStringLiteral("ファイル名")));
        const QString distance = FormatValueRange(Value(NumToText(rs.Fields(QStringLiteral("距離1")))),
                                                  Value(NumToText(rs.Fields(QStringLiteral("距離2")))), QString(), 0, 0, 1);
        SetCellText(ws, top, 4, NullToText(rs.Fields(QStringLiteral("整列番号"))));
        SetCellText(ws, top + 1, 4, NullToText(rs.Fields(QStringLiteral("写真区分名"))));
        SetCellText(ws, top + 3, 1, NullToText(rs.Fields(QStringLiteral("写真表題"))));
        SetCellText(ws, top + 5, 1, NullToText(rs.Fields(QStringLiteral("説明"))));
        SetCellText(ws, top + 7, 1, NullToText(rs.Fields(QStringLiteral("撮影年月日"))));
        SetCellText(ws, top + 9, 1, NullToText(rs.Fields(QStringLiteral("地区番号"))));
        if (bunya == 4) {
            SetCellText(ws, top + 11, 1, distance);
        } else {
            SetCellText(ws, top + 11, 1, NullToText(rs.Fields(QStringLiteral("地区名"))));
            SetCellText(ws, top + 13, 1, distance);
        }
        if (photoSheetReportGroupThreeOrFive(bunya)) {
            const long code = vb::CLng(Value(NumToText(rs.Fields(QStringLiteral("対象位置")))));
            SetCellText(ws, top + 15, 1,
                        ChooseText(NullToText(rs.Fields(QStringLiteral("左右岸"))),
                                   NullToText(rs.Fields(QStringLiteral("対象位置その他"))), code, 99));
        }
        SetCellText(ws, top + layout.fileNameOffset, 1, file);
        // The picture in the block's picture area; a missing file leaves it empty.
        InsertPictureInCell(ws, top + PhotoSheetLayout::kPictureOffset, PhotoSheetLayout::kPictureColumn,
                            PictureInFolder(folder, file, kEntry));
    };
    spec.afterRecords = [layout](xlsx::Worksheet* ws, long count, long lastRow) {
        // The last page keeps only the blocks it filled; the print area ends with it.
        const long left = (PhotoSheetLayout::kBlocksPerPage - count % PhotoSheetLayout::kBlocksPerPage) %
                          PhotoSheetLayout::kBlocksPerPage;
        if (left == 0) return;
        const long firstEmpty = lastRow - layout.pageHeight + PhotoSheetLayout::kHeaderRows + 1 +
                                (PhotoSheetLayout::kBlocksPerPage - left) * layout.blockRows;
        ws->deleteRows(int(firstEmpty), int(firstEmpty + left * layout.blockRows - 1));
        SetPrintAreaRows(ws, PhotoSheetLayout::kLastColumn, lastRow - left * layout.blockRows);
    };
    return RunReportModule(spec, sheetName);
}

namespace {
namespace photo_sheet_report {
const bool registered =
    RegisterReportModule(QStringLiteral("A_Syashinhyo"), [](const ReportEntryArgs& a) { return A_Syashinhyo(a.sheetName); });
}  // namespace photo_sheet_report
}  // namespace

}  // namespace fendle
