#include "reports/sheets/common/DiscussionSheets.h"

#include "foundation/ExcelOps.h"
#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/XlConstants.h"
#include "reports/frame/PageBlocks.h"
#include "reports/frame/ReportDispatch.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModuleSteps.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportProgressForm.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"

#include <QCoreApplication>
#include <cmath>

namespace fendle {

namespace {

const QString kNoDataText = QStringLiteral("対象データがありません");

// The group's table of a discussion sheet; empty for a group without a group
// word (plankton), which has no discussion tables: its sheets are made with
// no records, as for a group whose table holds none.
QString DiscussionTable(const QString& title)
{
    const QString word = GetBunyaName(ReportLib.KihonData.分野コード);
    if (word.isEmpty()) return QString();
    return QStringLiteral("T_") + word + QStringLiteral("_") + title;
}

// Exact points to four decimals, as the page budget and the running height are kept.
double Points(double h) { return std::round(h * 10000.0) / 10000.0; }

// The line under a row over the table's columns.
void LineUnder(xlsx::Worksheet* ws, long row, int weight)
{
    SetRangeBorders(ws, row, 1, row, GenchikakuninsyuSheet::kLastColumn, 0, 0, 0, 1, 0, 0, weight);
}

// A page's last row: the medium line under it, and 0.75 point more for the
// line unless it is a row of the minimum height.
void ClosePageAt(xlsx::Worksheet* ws, long row)
{
    LineUnder(ws, row, xlsx::xlMedium);
    const double h = ws->rowHeight(int(row));
    if (h != GenchikakuninsyuSheet::kMinHeight) ws->setRowHeight(int(row), h + 0.75);
}

// One text page a record: the blocks and their breaks first, then the texts
// into the text boxes (shape 2a + 1 for record a).
bool RunTextSheet(const QString& entry, const QString& title, const QString& field, const QString& sheetName)
{
    using L = DiscussionTextSheet;
    ReportLogScope logScope;
    RecordsetPtr rs;
    try {
        xlsx::Worksheet* ws = CopyReportSheet(sheetName);
        if (!ws) return false;
        const QString table = DiscussionTable(title);
        // The table's own order (出力順 is how the rows were stored).
        if (!table.isEmpty() && !OpenReportRows(table, rs, QString(), {}, QStringLiteral("出力順"))) return false;
        const long count = table.isEmpty() ? 0 : GetRecordCount(rs);
        SetProgBarMax(int32_t(count));
        WriteSurveyHeader(ws, KihonHeader::Discussion);
        const long lastBlockRow = L::kFirstBlockRow + L::kBlockRows - 1;
        // Every block first (a copy takes the page breaks of the rows it
        // replaces), then a break after each, the last one included.
        for (long p = 1; p < count; ++p)
            ws->copyRows(int(L::kFirstBlockRow), int(lastBlockRow), int(L::kBlockRows * p + L::kFirstBlockRow));
        for (long p = 0; p < count; ++p) SetRowPageBreak(ws, L::kBlockRows * (p + 1) + L::kFirstBlockRow);
        if (count == 0) {
            SetSelectionText(ws, 1, kNoDataText);
            CloseRecordset(rs);
            ws->activeCell = QStringLiteral("A1");
            return true;
        }
        SetPrintAreaRows(ws, L::kLastColumn, L::kBlockRows * count + L::kFirstBlockRow - 1);
        for (long a = 0; !rs->Eof(); ++a, rs->MoveNext()) {
            QCoreApplication::processEvents();
            if (ReportLib.CancelFlag) {
                CloseRecordset(rs);
                return false;
            }
            SetSelectionText(ws, int(2 * a + 1), NullToText(rs->Fields(field)));
            SetProgBarValue(int32_t(a + 1));
        }
        CloseRecordset(rs);
        ws->activeCell = QStringLiteral("A1");
        return true;
    } catch (...) {
        ShowSheetError(entry);
    }
    CloseRecordset(rs);
    return false;
}

}  // namespace

bool A_Genchikakuninsyu(const QString& sheetName)
{
    using L = GenchikakuninsyuSheet;
    ReportLogScope logScope;
    RecordsetPtr rs;
    try {
        xlsx::Worksheet* ws = CopyReportSheet(sheetName);
        if (!ws) return false;
        const QString table = DiscussionTable(QStringLiteral("現地調査確認種について"));
        if (!table.isEmpty() && !OpenReportRows(table, rs)) return false;
        const long firstRow = L::kHeaderRows + 1;
        const double limit = Points(double(L::kBlockRows) * ws->rowHeight(int(firstRow)));
        WriteSurveyHeader(ws, KihonHeader::B);
        const long count = table.isEmpty() ? 0 : GetRecordCount(rs);
        if (count == 0) {
            SetWrapText(ws, false, firstRow, 1);
            SetHorizontalAlignment(ws, xlsx::xlLeft, firstRow, 1);
            SetCellText(ws, firstRow, 1, kNoDataText);
            SetRowPageBreak(ws, firstRow + L::kBlockRows);
            ws->activeCell = QStringLiteral("A1");
            CloseRecordset(rs);
            return true;
        }
        // Column 8 as wide as 5 and 6 together; a formatted row for every record.
        ws->setColumnWidth(8, ws->columnWidth(5) + ws->columnWidth(6));
        for (long k = 1; k <= count / L::kBlockRows; ++k)
            CopyCellRange(ws, firstRow, 1, firstRow + L::kBlockRows - 1, L::kLastColumn, ws, L::kBlockRows * k + firstRow, 1);
        SetProgBarMax(int32_t(count));

        long i = firstRow;
        double running = 0;
        long j = 0;
        while (!rs->Eof()) {
            ++j;
            QCoreApplication::processEvents();
            if (ReportLib.CancelFlag) {
                CloseRecordset(rs);
                return false;
            }
            const QString evaluation = NullToText(rs->Fields(QStringLiteral("確認状況とその評価")));
            SetCellText(ws, i, L::kCategoryColumn, NullToText(rs->Fields(QStringLiteral("区分"))));
            SetCellText(ws, i, L::kSpeciesColumn, NullToText(rs->Fields(QStringLiteral("種名"))));
            SetCellText(ws, i, L::kEvaluationColumn, evaluation);
            ws->cells(int(i), int(L::kEvaluationMeasure)).setText(evaluation);
            ws->autoFitRows(int(i), int(i));
            const double fitted = ws->rowHeight(int(i));
            ws->cells(int(i), int(L::kEvaluationMeasure)).clearContents();
            ws->setRowHeight(int(i), fitted < L::kMinHeight ? L::kMinHeight : fitted);
            running = Points(running + ws->rowHeight(int(i)));
            SetProgBarValue(int32_t(j));
            rs->MoveNext();
            if (running > limit) {
                // Row i opens the next page.
                ClosePageAt(ws, i - 1);
                SetRowPageBreak(ws, i);
                running = Points(ws->rowHeight(int(i)));
            } else if (j > 1) {
                LineUnder(ws, i - 1, xlsx::xlThin);
            }
            ++i;
        }
        CloseRecordset(rs);
        ClosePageAt(ws, i - 1);
        // The formatted rows left over go.
        SetRangeBorders(ws, i, 1, i + L::kBlockRows, L::kLastColumn, 10, 10, 0, 10, 10, 10, xlsx::xlThin);
        ws->deleteRows(int(i), int(i + L::kBlockRows));
        SetPrintAreaRows(ws, L::kLastColumn, i - 1);
        ws->activeCell = QStringLiteral("A1");
        return true;
    } catch (...) {
        ShowSheetError(QStringLiteral("A_Genchikakuninsyu"));
    }
    CloseRecordset(rs);
    return false;
}

bool A_Seisokutokasen(const QString& sheetName)
{
    return RunTextSheet(QStringLiteral("A_Seisokutokasen"), QStringLiteral("生息と河川環境の関わりについて"),
                        QStringLiteral("生息と河川環境の関わり"), sheetName);
}

bool A_Syoken(const QString& sheetName)
{
    return RunTextSheet(QStringLiteral("A_Syoken"), QStringLiteral("アドバイザー等の所見"), QStringLiteral("所見"), sheetName);
}

namespace {
const bool registered1 = RegisterReportModule(QStringLiteral("A_Genchikakuninsyu"),
                                              [](const ReportEntryArgs& a) { return A_Genchikakuninsyu(a.sheetName); });
const bool registered2 = RegisterReportModule(QStringLiteral("A_Seisokutokasen"),
                                              [](const ReportEntryArgs& a) { return A_Seisokutokasen(a.sheetName); });
const bool registered3 = RegisterReportModule(QStringLiteral("A_Syoken"),
                                              [](const ReportEntryArgs& a) { return A_Syoken(a.sheetName); });
}  // namespace

}  // namespace fendle
