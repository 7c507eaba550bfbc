/*
 * Queries a report table for the current project, sets row heights, places the no-data text and
 * reports a module's failure. The steps meet through exceptions: a query that fails to open
 * becomes SheetAborted, which the error box passes over in silence, while other errors are shown
 * there with the module's tag.
 */
#include "reports/frame/ReportModuleSteps.h"

#include "foundation/ErrorBox.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Range.h"
#include "platform/xlsx/TextMeasure.h"
#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/XlConstants.h"
#include "reports/frame/ReportLibrary.h"

#include <cmath>

namespace fendle {

bool OpenReportRows(const QString& table, RecordsetPtr& rs, const QString& conditions, const SqlParams& params,
                    const QString& orderBy)
{
    // Thrown rather than returned, because False tells the caller that the user has already been
    // informed.
    if (!ReportLib.ReportDb) throw VbError(91, QStringLiteral("出力DBが開かれていません。"));
    const QString checked = ReportLib.ReportDb->CheckedTableName(table);
    QString sql = QStringLiteral("SELECT * FROM [") + checked + QStringLiteral("] WHERE 業務コード=?");
    // The conditions are joined without parentheses; AND binds tighter than OR, so a condition
    // with OR has to bring its own, or rows of other projects match.
    if (!conditions.isEmpty()) sql += QStringLiteral(" AND ") + conditions;
    if (!orderBy.isEmpty()) sql += QStringLiteral(" ORDER BY ") + orderBy;
    // Parameters bind by position: 業務コード is the first ? in the text, so its value goes ahead of
    // the caller's.
    SqlParams all{ReportLib.KihonData.業務コード};
    all.insert(all.end(), params.begin(), params.end());
    return OpenRecordsetDb(ReportLib.ReportDb, checked, rs, sql, true, kRsReadOnly, all);
}

RecordsetPtr RequireReportRows(const QString& table, const QString& conditions, const SqlParams& params,
                               const QString& orderBy)
{
    RecordsetPtr rs;
    if (!OpenReportRows(table, rs, conditions, params, orderBy)) throw SheetAborted();
    return rs;
}

long WholeRowHeight(double fitted, RowHeightRounding rounding)
{
    // The millionth absorbs floating-point noise: 15.0000004 rounds up to 15, not 16, and
    // 14.9999996 rounds down to 15, not 14. HalfEven turns 12.5 into 12 and 13.5 into 14.
    switch (rounding) {
    case RowHeightRounding::Up: return long(std::ceil(fitted - 1e-6));
    case RowHeightRounding::Down: return long(std::floor(fitted + 1e-6));
    case RowHeightRounding::HalfEven: return long(vb::RoundHalfEven(fitted));
    }
    return long(vb::RoundHalfEven(fitted));
}

long FitRowHeight(xlsx::Worksheet* ws, long row, const std::vector<MeasuringText>& measuring, long floorHeight,
                  RowHeightRounding rounding)
{
    const int r = int(row);
    // The texts have to be in place for the auto-fit and gone afterwards, or they would stay in
    // the finished sheet.
    for (const MeasuringText& m : measuring) ws->cells(r, int(m.column)).setText(m.text);
    ws->autoFitRows(r, r);
    for (const MeasuringText& m : measuring) ws->cells(r, int(m.column)).clearContents();
    long height = WholeRowHeight(ws->rowHeight(r), rounding);
    if (height < floorHeight) height = floorHeight;
    ws->setRowHeight(r, double(height));
    return height;
}

QString NoDataText() { return QStringLiteral("対象データがありません"); }

void WriteNoDataText(xlsx::Worksheet* ws, long row, long column)
{
    const int r = int(row), c = int(column);
    xlsx::CellRect area = ws->isMerged(r, c) ? ws->mergeArea(r, c) : xlsx::CellRect{r, c, r, c};
    xlsx::Range cell = ws->range(area.r1, area.c1, area.r2, area.c2);
    cell.setWrapText(false);
    cell.setShrinkToFit(false);
    cell.setHorizontalAlignment(xlsx::xlLeft);
    ws->cells(area.r1, area.c1).setText(NoDataText());
    if (area.r1 != area.r2) return;  // an area of several rows is the template's own

    // The width the text takes in print: its font's advance, the cell's
    // margins, and LibreOffice's narrower reading of the columns.
    const xlsx::Font& font = ws->style(area.r1, area.c1).font;
    // A text 90 points wide needs (90 + 4) / 0.94 = 100 points of column width.
    const double need = (xlsx::TextMeasure::lineWidth(NoDataText(), font.name, font.size, font.bold) + 4) / 0.94;
    auto width = [&](int from, int to) {
        double w = 0;
        for (int k = from; k <= to; ++k) w += ws->columnHidden(k) ? 0 : ws->columnWidthPoints(k);
        return w;
    };
    int last = xlsx::kMaxCols;
    xlsx::CellRect printed;
    const QString printArea = ws->pageSetup().printArea.section(u',', 0, 0);
    if (!printArea.isEmpty() && xlsx::parseAddress(printArea, &printed)) last = printed.c2;
    double room = width(area.c1, area.c2);
    int end = area.c2;
    bool blocked = false;  // a merged area of the row stands in the text's way
    // Takes in one cell or one whole merged area per turn, until the text fits; a hidden column is
    // passed over with no gain in width.
    while (room < need && end < last) {
        const int next = end + 1;
        xlsx::CellRect joined{r, next, r, next};
        if (ws->isMerged(r, next)) {
            joined = ws->mergeArea(r, next);
            if (joined.r1 != r || joined.r2 != r) break;
            blocked = true;
        }
        if (!ws->text(r, joined.c1).isEmpty()) break;
        room += width(joined.c1, joined.c2);
        end = joined.c2;
    }
    // A cell of its own runs over empty cells as they are; merged areas in
    // the way are undone, and a merged cell grows over the run instead.
    const bool merged = area.c1 != area.c2;
    if (end == area.c2 || (!blocked && !merged)) return;
    const xlsx::CellRect run{r, area.c1, r, end};
    // Unmerged first, so that the new area does not overlap merges left in the run.
    ws->unmerge(run);
    if (merged) ws->merge(run);
}

void ShowSheetError(const QString& tag)
{
    const QString text = QStringLiteral("[") + tag + QStringLiteral("]");
    const ErrInfo unknown{1004, QStringLiteral("アプリケーション定義またはオブジェクト定義のエラーです。"), {}};
    // A bare throw with no exception in flight ends the program, so this case is answered before
    // it.
    if (!std::current_exception()) {
        ShowErrorMessage(unknown, text, vbCritical, true, true);
        return;
    }
    // SheetAborted is itself a std::exception, so its handler has to stand before that one to stay
    // silent.
    try {
        throw;
    } catch (const SheetAborted&) {
        // OpenRecordsetDb has told the user.
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), text, vbCritical, true, true);
    } catch (const std::exception& e) {
        ShowErrorMessage(ErrInfo{1004, QString::fromUtf8(e.what()), {}}, text, vbCritical, true, true);
    } catch (...) {
        ShowErrorMessage(unknown, text, vbCritical, true, true);
    }
}

}  // namespace fendle
