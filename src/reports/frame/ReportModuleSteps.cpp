#include "reports/frame/ReportModuleSteps.h"

#include "foundation/ErrorBox.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Range.h"
#include "platform/xlsx/Worksheet.h"
#include "reports/frame/ReportLibrary.h"

#include <cmath>

namespace fendle {

bool OpenReportRows(const QString& table, RecordsetPtr& rs, const QString& conditions, const SqlParams& params,
                    const QString& orderBy)
{
    if (!ReportLib.ReportDb) throw VbError(91, QStringLiteral("出力DBが開かれていません。"));
    const QString checked = ReportLib.ReportDb->CheckedTableName(table);
    QString sql = QStringLiteral("SELECT * FROM [") + checked + QStringLiteral("] WHERE 業務コード=?");
    if (!conditions.isEmpty()) sql += QStringLiteral(" AND ") + conditions;
    if (!orderBy.isEmpty()) sql += QStringLiteral(" ORDER BY ") + orderBy;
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

long FitRowHeight(xlsx::Worksheet* ws, long row, const std::vector<MeasuringText>& measuring, long floorHeight,
                  RowHeightRounding rounding)
{
    const int r = int(row);
    for (const MeasuringText& m : measuring) ws->cells(r, int(m.column)).setText(m.text);
    ws->autoFitRows(r, r);
    for (const MeasuringText& m : measuring) ws->cells(r, int(m.column)).clearContents();
    // A whole number of points, so that a page's heights add up exactly.
    const double fitted = ws->rowHeight(r);
    long height = 0;
    switch (rounding) {
    case RowHeightRounding::Up: height = long(std::ceil(fitted - 1e-6)); break;
    case RowHeightRounding::Down: height = long(std::floor(fitted + 1e-6)); break;
    case RowHeightRounding::HalfEven: height = long(vb::RoundHalfEven(fitted)); break;
    }
    if (height < floorHeight) height = floorHeight;
    ws->setRowHeight(r, double(height));
    return height;
}

void ShowSheetError(const QString& tag)
{
    const QString text = QStringLiteral("[") + tag + QStringLiteral("]");
    const ErrInfo unknown{1004, QStringLiteral("アプリケーション定義またはオブジェクト定義のエラーです。"), {}};
    if (!std::current_exception()) {
        ShowErrorMessage(unknown, text, vbCritical, true, true);
        return;
    }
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
