/*
 * Builds the project-bound queries of the fish sheets, fits their written rows and reports their
 * failures. RequireReportRows turns a false from OpenReportRows into SheetAborted, which unwinds
 * to the caller's handler. ShowSheetError, called there, stays silent for it and shows a box for
 * any other exception.
 */
#include "reports/sheets/fish/FishSheetCommon.h"

#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Range.h"
#include "platform/xlsx/Worksheet.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportRunner.h"

#include <cmath>

namespace fendle {

void SetKihonHeaderE(xlsx::Worksheet* ws)
{
    // Only the rule changes; the columns stay those of layout D.
    SurveyHeaderLayout l = KihonHeaderDLayout();
    l.rule = SurveyHeaderLayout::RiverOrDam::River;
    WriteSurveyHeader(ws, l);
}

bool OpenReportRows(const QString& table, RecordsetPtr& rs, const QString& conditions, const SqlParams& params,
                    const QString& orderBy)
{
    // Throws instead of returning false, because false means the user has already been told.
    if (!ReportLib.ReportDb) throw VbError(91, QStringLiteral("出力DBが開かれていません。"));
    const QString checked = ReportLib.ReportDb->CheckedTableName(table);
    QString sql = QStringLiteral("SELECT * FROM [") + checked + QStringLiteral("] WHERE 業務コード=?");
    // Joined without brackets, so conditions with a top-level OR must bring their own or they
    // escape the project filter.
    if (!conditions.isEmpty()) sql += QStringLiteral(" AND ") + conditions;
    if (!orderBy.isEmpty()) sql += QStringLiteral(" ORDER BY ") + orderBy;
    // Values bind by position: the project code belongs to the first ?, the caller's params follow
    // in order.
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

long FitRowHeight(xlsx::Worksheet* ws, long row, const std::vector<MeasuringText>& measuring, long floorHeight)
{
    const int r = int(row);
    for (const MeasuringText& m : measuring) ws->cells(r, int(m.column)).setText(m.text);
    ws->autoFitRows(r, r);
    for (const MeasuringText& m : measuring) ws->cells(r, int(m.column)).clearContents();
    // The tiny deduction keeps float noise from adding a point: 15.0000001 gives 15, 15.2 gives
    // 16.
    long height = long(std::ceil(ws->rowHeight(r) - 1e-6));
    if (height < floorHeight) height = floorHeight;
    ws->setRowHeight(r, double(height));
    return height;
}

void ShowSheetError(const QString& tag)
{
    const QString text = QStringLiteral("[") + tag + QStringLiteral("]");
    try {
        // Rethrows the exception in flight to sort it by type; SheetAborted is itself a
        // std::exception, so its handler must come first.
        throw;
    } catch (const SheetAborted&) {
        // OpenRecordsetDb has told the user.
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), text, vbCritical, true, true);
    } catch (const std::exception& e) {
        ShowErrorMessage(ErrInfo{1004, QString::fromUtf8(e.what()), {}}, text, vbCritical, true, true);
    } catch (...) {
        ShowErrorMessage(ErrInfo{1004, QStringLiteral("アプリケーション定義またはオブジェクト定義のエラーです。"), {}}, text,
                         vbCritical, true, true);
    }
}

QString MarkIfTrue(const Field& field)
{
    const Value v = field.Value();
    if (v.isNull() || v.isEmpty()) return QString();
    return vb::CBool(v) ? QStringLiteral("○") : QString();
}

}  // namespace fendle
