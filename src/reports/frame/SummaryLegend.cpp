/*
 * Fills the species legend into a template page and then shrinks that page's data area to make
 * room. The parts are written one after the other through a shared row counter, so the second
 * starts where the first ended. Only afterwards is the room worked out from the line counts, and a
 * refusal therefore comes when the legend text is already in the sheet.
 */
#include "reports/frame/SummaryLegend.h"

#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/ExcelOps.h"
#include "platform/xlsx/Worksheet.h"
#include "reports/frame/ReportModuleSteps.h"
#include "reports/frame/ReportTextHelpers.h"

namespace fendle {

namespace {

// Writes one part from row *row on (its heading first); the number of its
// category lines.
long writePart(xlsx::Worksheet* ws, const LegendLayout& l, const QString& table, const QString& codeColumn,
               const QString& categoryColumn, const QString& heading, long gapBefore, long* row)
{
    RecordsetPtr rs = RequireReportRows(table, QString(), {}, codeColumn);
    long lines = 0;
    // A table without rows writes no heading and leaves *row alone, so the next part moves up.
    if (!rs->Eof()) {
        *row += gapBefore;
        SetCellText(ws, *row, l.headingColumn, heading);
        ++*row;
        for (; !rs->Eof(); rs->MoveNext()) {
            SetCellText(ws, *row, l.categoryColumn, NullToText(rs->Fields(categoryColumn)) + QStringLiteral(":"));
            SetCellText(ws, *row, l.remarkColumn, NullToText(rs->Fields(QStringLiteral("備考"))));
            ++*row;
            ++lines;
        }
    }
    CloseRecordset(rs);
    return lines;
}

}  // namespace

QString LegendRefusalText(const QString& title)
{
    return QStringLiteral("凡例が多いため") + title + QStringLiteral("を作成できません。");
}

bool WriteSummaryLegend(xlsx::Worksheet* ws, const LegendLayout& l, const QString& title, LegendSize& size)
{
    size = LegendSize{};
    size.dataRows = l.dataRows;
    size.pageRows = l.pageRows;
    long row = l.firstRow;
    size.important = writePart(ws, l, QStringLiteral("T_重要種凡例"), QStringLiteral("重要種指定区分コード"),
                               QStringLiteral("重要種指定区分"), l.importantHeading, 0, &row);
    if (!l.importantOnly)
        size.alien = writePart(ws, l, QStringLiteral("T_外来種凡例"), QStringLiteral("外来種区分コード"),
                               QStringLiteral("外来種区分"), l.alienHeading, size.important > 0 ? l.gapRows : 0, &row);
    size.rowsUsed = row - l.firstRow;

    const long n = size.lines();
    if (n == 0 || l.dataRows <= 0) return true;
    const bool both = size.important > 0 && size.alien > 0;
    const long half = (n + 1) / 2;
    // With the header's sample layout, 3 + 2 lines give half 3 and deleted 3 + 4 = 7, so 20 of 27
    // data rows stay and rows 7 to 13 go.
    const long deleted = half + (both ? l.deleteBoth : l.deleteOne);
    const long dataRows = l.dataRows - deleted;
    if (dataRows < std::max(1L, l.minDataRows)) {
        // No data row would be left on a page.
        ShowErrorMessage(LegendRefusalText(title), vbExclamation, true, true);
        return false;
    }
    size.deletedRows = deleted;
    size.dataRows = dataRows;
    // In that sample 5 lines give 20 + 5 + 20 = 45 rows, and 6 lines give 20 + 6 + 20 - 1 = 45
    // too.
    size.pageRows = dataRows + n + (both ? l.extraBoth : l.extraOne) - (l.evenLess && n % 2 == 0 ? 1 : 0);
    if (deleted > 0) ws->deleteRows(int(l.firstDataRow), int(l.firstDataRow + deleted - 1));
    return true;
}

}  // namespace fendle
