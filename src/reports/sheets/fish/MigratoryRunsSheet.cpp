// G_SojyoKouga (m_G_SojyoKouga): the pre-survey sheet 回遊性魚類の遡上降河 of
// 事前調査 101 (river) and 106 (dam), from T_魚類_回遊性魚類の遡上降河: one row
// per migratory species with the season and length of its upstream and
// downstream runs, its time of activity, a remark and the source. Pages of
// 37 rows (4 head rows, 33 data rows of 21 pt) close by printed height.
// Rows take the whole part of their fitted height.

#include "reports/frame/ReportModuleSteps.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"

#include "foundation/ExcelOps.h"

namespace fendle {

namespace {
namespace migratory_runs {

// Layout of the template sheet.
constexpr long kPageRows = 37, kHeadRows = 4, kDataRows = 33, kRowHeight = 21, kLastColumn = 35;

struct RunField {
    const char16_t* field;
    long column;
    long measuringColumn;  // 0: none (the display cell shrinks to fit)
};
constexpr RunField kFields[] = {
    {u"種名", 2, 36},     {u"遡上時期", 6, 0},     {u"遡上時の全長", 10, 38}, {u"降河時期", 14, 39},
    {u"降河時の全長", 18, 0}, {u"活動時間帯", 22, 41}, {u"備考", 26, 42},       {u"文献聞き取り", 29, 43},
};

bool G_SojyoKouga(const QString& sheetName)
{
    ReportModuleSpec spec;
    spec.entryName = QStringLiteral("G_SojyoKouga");
    spec.table = QStringLiteral("T_魚類_回遊性魚類の遡上降河");
    spec.header = KihonHeader::D;
    VariablePageLayout pages;
    pages.pageHeight = kPageRows;
    pages.headerRows = kHeadRows;
    pages.dataRowsPerPage = kDataRows;
    pages.standardRowHeight = kRowHeight;
    pages.lastColumn = kLastColumn;
    pages.rebuild = true;
    pages.lineKind = 1;
    // Fitted heights cut to their whole points; a short last page gives what
    // it has left to the row below its block (the default spare row).
    pages.rounding = RowHeightRounding::Down;
    spec.pages = pages;
    spec.writeRecord = [](ReportRecord& r) {
        for (const RunField& f : kFields) {
            const QString text = NullToText(r.rs->Fields(QString::fromUtf16(f.field)));
            SetCellText(r.sheet, r.row, f.column, text);
            if (f.measuringColumn > 0) r.measuring.push_back({f.measuringColumn, text});
        }
    };
    return RunReportModule(spec, sheetName);
}

const bool registered =
    RegisterReportModule(QStringLiteral("G_SojyoKouga"), [](const ReportEntryArgs& a) { return G_SojyoKouga(a.sheetName); });

}  // namespace migratory_runs
}  // namespace

}  // namespace fendle
