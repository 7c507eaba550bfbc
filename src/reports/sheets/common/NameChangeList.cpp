/*
 * Fills the name-change list by describing it in a ReportModuleSpec (table, sort field, heading,
 * page geometry and a writer for one record) and handing that to RunReportModule. ReportLib must
 * hold the project's data before the entry runs, as the rows per page are taken from it.
 */
#include "reports/sheets/common/NameChangeList.h"

#include "foundation/ExcelOps.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportTextHelpers.h"

namespace fendle {

// Both conditions must hold: (1, 1) gives 29, while (1, 2) and (2, 1) give 30.
long SyumeihenkoDataRows(long systemflag, long bunyaCode)
{
    return systemflag == 1 && bunyaCode == 1 ? SyumeihenkoSheet::kDataRowsDamFish : SyumeihenkoSheet::kDataRowsPerPage;
}

bool A_Syumeihenko(const QString& sheetName)
{
    using L = SyumeihenkoSheet;
    ReportModuleSpec spec;
    spec.entryName = QStringLiteral("A_Syumeihenko");
    spec.table = QStringLiteral("T_種名変更状況一覧表");
    spec.orderBy = QStringLiteral("出力順");
    spec.header = kSyumeihenkoHeader;
    VariablePageLayout pages;
    pages.pageHeight = L::kPageHeight;
    pages.headerRows = L::kHeaderRows;
    // After 6 heading rows, 30 data rows fill the 36-row block exactly; 29 end at row 35.
    pages.dataRowsPerPage = SyumeihenkoDataRows(ReportLib.AppConfig.Systemflag, ReportLib.KihonData.分野コード);
    pages.standardRowHeight = L::kRowHeight;
    pages.lastColumn = L::kLastColumn;
    pages.rebuild = true;
    pages.lineKind = 1;
    pages.rounding = VariablePageLayout::Rounding::HalfEven;
    // A short last page gives what it has left to the first row below its
    // block, also where the dam fish list leaves its 30th row empty.
    pages.spareRow = L::kPageHeight + 1;
    spec.pages = pages;
    spec.writeRecord = [](ReportRecord& r) {
        Recordset& rs = *r.rs;
        auto text = [&rs](const char* field) { return NullToText(rs.Fields(QString::fromUtf8(field))); };
        // Read once because the table cell and the measuring column must hold the same text for
        // the height to fit.
        const QString remark = text("備考");
        SetCellText(r.sheet, r.row, 2, text("原記載種名_和名"));
        SetCellText(r.sheet, r.row, 4, text("原記載種名_学名"));
        SetCellText(r.sheet, r.row, 7, text("変更種名_和名"));
        SetCellText(r.sheet, r.row, 10, text("変更種名_学名"));
        SetCellText(r.sheet, r.row, 12, text("調査実施年度"));
        SetCellText(r.sheet, r.row, L::kRemarkColumn, remark);
        r.measuring = {{L::kRemarkMeasure, remark}};
    };
    return RunReportModule(spec, sheetName);
}

namespace {
// The initializer does the registration, during static initialization.
const bool registeredNameChangeList = RegisterReportModule(QStringLiteral("A_Syumeihenko"),
                                             [](const ReportEntryArgs& a) { return A_Syumeihenko(a.sheetName); });
}  // namespace

}  // namespace fendle
