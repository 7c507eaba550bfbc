/*
 * Fills the identification literature list for the river and the dam edition, one table row per
 * record. Each entry only describes its sheet in a ReportModuleSpec (table, order, header, page
 * sizes, row writer) and returns what RunReportModule makes of it. The row writer sets the cells
 * and names in r.measuring the texts to be measured for the row height, each with a column right
 * of the table. The registrations at the end tie both entries to their names.
 */
#include "reports/sheets/common/IdentificationLiteratureList.h"

#include "foundation/ExcelOps.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/sheets/common/CommonSheetCells.h"

namespace fendle {

SurveyHeaderLayout KihonHeaderDoteibunkenLayout()
{
    return KihonHeader::Doteibunken;
}


bool A_Doteibunken(const QString& sheetName)
{
    using L = DoteibunkenSheet;
    ReportModuleSpec spec;
    spec.entryName = QStringLiteral("A_Doteibunken");
    spec.table = QStringLiteral("T_同定文献一覧表");
    spec.orderBy = QStringLiteral("出力順");
    spec.header = KihonHeaderDoteibunkenLayout();
    VariablePageLayout pages;
    // The sizes depend on each other: 4 header rows and 44 data rows make up the 48 rows of a
    // page, and 44 rows of 15 points give 660 points for data.
    pages.pageHeight = L::kPageHeight;
    pages.headerRows = L::kHeaderRows;
    pages.dataRowsPerPage = L::kDataRowsPerPage;
    pages.standardRowHeight = L::kRowHeight;
    pages.lastColumn = L::kLastColumn;
    pages.rebuild = false;
    pages.lineKind = 1;
    pages.rounding = VariablePageLayout::Rounding::HalfEven;
    spec.pages = pages;
    spec.writeRecord = [](ReportRecord& r) {
        Recordset& rs = *r.rs;
        const QString title = NullToText(rs.Fields(QStringLiteral("文献名")));
        const QString author = NullToText(rs.Fields(QStringLiteral("著者名")));
        const QString publisher = NullToText(rs.Fields(QStringLiteral("発行機関")));
        SetCellText(r.sheet, r.row, 1, NullToText(rs.Fields(QStringLiteral("整列番号"))));
        SetCellText(r.sheet, r.row, 2, title);
        SetCellText(r.sheet, r.row, 5, author);
        SetCellText(r.sheet, r.row, 6, NonZeroYearText(rs.Fields(QStringLiteral("発刊年"))));
        SetCellText(r.sheet, r.row, 8, publisher);
        SetCellText(r.sheet, r.row, 12, NullToText(rs.Fields(QStringLiteral("分類群"))));
        // Cell and measuring copy take the same string, so the height fits what is shown. Columns
        // 13 to 15 lie beyond the last table column, 12.
        r.measuring = {{L::kTitleMeasure, title}, {L::kAuthorMeasure, author}, {L::kPublisherMeasure, publisher}};
    };
    return RunReportModule(spec, sheetName);
}

// Both gaps around a field are added even when it is empty, so a record without a year has four
// ideographic spaces between author and title.
QString BaseMapLiteratureText(Recordset& rs)
{
    const QString gap = QStringLiteral("\u3000\u3000");
    return NullToText(rs.Fields(QStringLiteral("著者名"))) + gap + NullToText(rs.Fields(QStringLiteral("発刊年"))) + gap +
           NullToText(rs.Fields(QStringLiteral("文献名"))) + gap + NullToText(rs.Fields(QStringLiteral("発行機関")));
}

bool A_Doteibunken_D(const QString& sheetName)
{
    using L = DoteibunkenDamSheet;
    // Both codes must match; group 3 with another 種別コード gets the ordinary table. The result is
    // fixed before the run, so header and rows follow the same choice.
    const bool baseMap = ReportLib.KihonData.分野コード == 3 && ReportLib.KihonData.種別コード == 2;
    ReportModuleSpec spec;
    spec.entryName = QStringLiteral("A_Doteibunken_D");
    spec.table = QStringLiteral("T_同定文献一覧表");
    spec.orderBy = QStringLiteral("出力順");
    spec.header = baseMap ? KihonHeader::Doteibunken_D_BaseMap : KihonHeader::Doteibunken_D;
    // The row below the last page takes a standard row and what the page has left.
    spec.pages = VariablePageLayout{
        .pageHeight = L::kPageHeight,
        .headerRows = L::kHeaderRows,
        .dataRowsPerPage = L::kDataRowsPerPage,
        .standardRowHeight = L::kRowHeight,
        .lastColumn = L::kLastColumn,
        .lineKind = 1,
        .rebuild = false,
        .rounding = VariablePageLayout::Rounding::HalfEven,
        .padHeight = L::kRowHeight,
    };
    spec.writeRecord = [baseMap](ReportRecord& r) {
        Recordset& rs = *r.rs;
        if (baseMap) {
            const QString text = BaseMapLiteratureText(rs);
            SetCellText(r.sheet, r.row, 2, NullToText(rs.Fields(QStringLiteral("分類群"))));
            SetCellText(r.sheet, r.row, 3, text);
            // The joined text is the only one measured here, and the return keeps the ordinary
            // columns from being written over this row.
            r.measuring = {{12, text}};
            return;
        }
        const QString title = NullToText(rs.Fields(QStringLiteral("文献名")));
        const QString author = NullToText(rs.Fields(QStringLiteral("著者名")));
        const QString year = NonZeroYearText(rs.Fields(QStringLiteral("発刊年")));
        const QString publisher = NullToText(rs.Fields(QStringLiteral("発行機関")));
        SetCellText(r.sheet, r.row, 1, NullToText(rs.Fields(QStringLiteral("整列番号"))));
        SetCellText(r.sheet, r.row, 3, NullToText(rs.Fields(QStringLiteral("分類群"))));
        SetCellText(r.sheet, r.row, 4, title);
        SetCellText(r.sheet, r.row, 6, author);
        SetCellText(r.sheet, r.row, 8, year);
        SetCellText(r.sheet, r.row, 10, publisher);
        // Unlike on the river sheet, the year is measured too; all four columns lie right of J
        // (10).
        r.measuring = {{11, title}, {12, author}, {13, year}, {14, publisher}};
    };
    return RunReportModule(spec, sheetName);
}

namespace {
namespace identification_literature_list {
// Initialising the constant performs the registration; the lambda passes on only the sheet name.
const bool registered = RegisterReportModule(QStringLiteral("A_Doteibunken"),
                                             [](const ReportEntryArgs& a) { return A_Doteibunken(a.sheetName); });
const bool registeredDam = RegisterReportModule(QStringLiteral("A_Doteibunken_D"),
                                                [](const ReportEntryArgs& a) { return A_Doteibunken_D(a.sheetName); });
}  // namespace identification_literature_list
}  // namespace

}  // namespace fendle
