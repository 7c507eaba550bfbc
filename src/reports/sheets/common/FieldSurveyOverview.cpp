/*
 * Gives each overview record its own block of rows with text boxes. A_Genchigaiyo describes the
 * report for RunReportModule: one callback copies the template block for the further records and
 * sets the page breaks, the other puts the texts into the boxes, which it finds by record index.
 */
#include "reports/sheets/common/FieldSurveyOverview.h"

#include "foundation/ExcelOps.h"
#include "platform/xlsx/Worksheet.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/sheets/common/ExistingLiteratureList.h"

namespace fendle {

bool A_Genchigaiyo(const QString& sheetName)
{
    using L = GenchigaiyoSheet;
    const bool plankton = ReportLib.KihonData.分野コード == 7;
    ReportModuleSpec spec;
    spec.entryName = QStringLiteral("A_Genchigaiyo");
    spec.table = QStringLiteral("T_現地調査結果の概要");
    spec.orderBy = QStringLiteral("出力順");
    spec.header = KihonHeaderKiobunkenLayout();
    // Without entries the river edition says so in the first text box, the dam edition in A3.
    spec.noDataTextBox = ReportLib.AppConfig.Systemflag == 0 ? 1 : 0;
    spec.pages = FixedPageLayout{L::kBlockRows, L::kTopRows, 1, 1, L::kLastColumn};
    spec.setPrintArea = false;
    spec.preparePages = [](xlsx::Worksheet* ws, long count) {
        // All blocks first, then the breaks: a copied block brings the page breaks of its rows.
        const long first = L::kTopRows + 1;
        // Starts at 1 because the template's own block serves the first record.
        for (long e = 1; e < count; ++e) {
            const long dest = L::kBlockRows * e + first;
            // The break after this block is set on row dest + kBlockRows, so that row must exist
            // on the sheet as well as the block itself.
            if (dest + L::kBlockRows > xlsx::kMaxRows)
                throw VbError(1004, QStringLiteral("シートの行数を超えるため、ページを追加できません。"));
            ws->copyRows(int(first), int(first + L::kBlockRows - 1), int(dest));
        }
        for (long e = 0; e < count; ++e) SetRowPageBreak(ws, L::kBlockRows * (e + 1) + first);
    };
    spec.writeRecord = [plankton](ReportRecord& r) {
        // The step stays kBoxesPerBlock for plankton too, though it fills only the first box of
        // each block, because box numbers run on through the whole sheet.
        const int box = int(r.index * L::kBoxesPerBlock);
        SetSelectionText(r.sheet, box + 1, NullToText(r.rs->Fields(QStringLiteral("概要"))));
        if (!plankton) SetSelectionText(r.sheet, box + 2, NullToText(r.rs->Fields(QStringLiteral("重要種に関する情報"))));
    };
    return RunReportModule(spec, sheetName);
}

namespace {
namespace field_survey_overview {
const bool registered = RegisterReportModule(QStringLiteral("A_Genchigaiyo"),
                                             [](const ReportEntryArgs& a) { return A_Genchigaiyo(a.sheetName); });
}  // namespace field_survey_overview
}  // namespace

}  // namespace fendle
