/*
 * Lists the documents one per row by describing the table, order and page layout in a
 * ReportModuleSpec and passing it to RunReportModule. One callback widens the authors' column and
 * copies the page blocks for the record count, the other writes a record into the row the runner
 * gives it.
 */
#include "reports/sheets/common/ExistingLiteratureList.h"

#include "foundation/ExcelOps.h"
#include "platform/xlsx/Worksheet.h"
#include "reports/frame/PageBlocks.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/sheets/common/CommonSheetCells.h"

namespace fendle {

SurveyHeaderLayout KihonHeaderKiobunkenLayout()
{
    return KihonHeader::Kiobunken;
}


bool A_Kiobunken(const QString& sheetName)
{
    using L = KiobunkenSheet;
    ReportModuleSpec spec;
    spec.entryName = QStringLiteral("A_Kiobunken");
    spec.table = QStringLiteral("T_既往文献一覧表");
    spec.orderBy = QStringLiteral("出力順");
    spec.header = KihonHeaderKiobunkenLayout();
    // Each block holds 5 header rows, 42 data rows and one spare row, 48 in all. The 43rd document
    // thus opens the second block, in row 48 + 6 = 54.
    spec.pages = FixedPageLayout{L::kPageHeight, L::kHeaderRows, L::kRecordsPerPage, 1, L::kLastColumn};
    spec.preparePages = [](xlsx::Worksheet* ws, long count) {
        // The authors' column takes the width of columns 5 to 7 once there are documents.
        ws->setColumnWidth(int(L::kAuthorColumn), ws->columnWidth(5) + ws->columnWidth(6) + ws->columnWidth(7));
        CopyPageRows(ws, count, L::kRecordsPerPage, L::kPageHeight);
    };
    spec.writeRecord = [](ReportRecord& r) {
        Recordset& rs = *r.rs;
        SetCellText(r.sheet, r.row, 1, NullToText(rs.Fields(QStringLiteral("文献No"))));
        SetCellText(r.sheet, r.row, 2, NullToText(rs.Fields(QStringLiteral("文献名"))));
        SetCellText(r.sheet, r.row, 8, NullToText(rs.Fields(QStringLiteral("著者名"))));
        // The year alone goes through a filter, so that a stored 0 is not printed as a year.
        SetCellText(r.sheet, r.row, 12, NonZeroYearText(rs.Fields(QStringLiteral("発行年"))));
        SetCellText(r.sheet, r.row, 14, NullToText(rs.Fields(QStringLiteral("発行元"))));
        SetCellText(r.sheet, r.row, 17, NullToText(rs.Fields(QStringLiteral("入手先"))));
    };
    return RunReportModule(spec, sheetName);
}

namespace {
namespace existing_literature_list {
const bool registered = RegisterReportModule(QStringLiteral("A_Kiobunken"),
                                             [](const ReportEntryArgs& a) { return A_Kiobunken(a.sheetName); });
}  // namespace existing_literature_list
}  // namespace

}  // namespace fendle
