/*
 * Runs a bird sheet from template copy to result and builds the table names and cell texts its
 * writers use. RunBirdSheet hands the copied sheet to `fill`, whose loops call CheckBirdCancel; a
 * cancel travels as an exception from there back to RunBirdSheet. The text helpers keep no state
 * and read the recordset's current row without moving it.
 */
#include "reports/sheets/birds/BirdSheetCommon.h"

#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModuleSteps.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/ValueConversion.h"

#include "foundation/DbAccess.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"

#include <QCoreApplication>

namespace fendle {

namespace bird_sheet_common {

constexpr long kOtherCode = 99;

// Thrown by CheckBirdCancel out of any loop of a sheet.
struct Cancelled {};

}  // namespace bird_sheet_common

bool RunBirdSheet(const QString& tag, const QString& sheetName, const std::function<bool(xlsx::Worksheet*)>& fill)
{
    // Declared outside the try, so it is still alive while the handlers below run.
    ReportLogScope logScope;
    try {
        xlsx::Worksheet* ws = CopyReportSheet(sheetName);
        if (!ws) return false;
        ws->displayPageBreaks = false;
        return fill(ws);
    } catch (const bird_sheet_common::Cancelled&) {
        return false;
    } catch (...) {
        ShowSheetError(tag);
    }
    return false;
}

// Call it only beneath RunBirdSheet, which turns the exception into False; a catch-all in between
// that doesn't rethrow would lose the cancel.
void CheckBirdCancel()
{
    // Events run before the flag is read, so a cancel click still waiting in the queue can count
    // at this call.
    QCoreApplication::processEvents();
    if (ReportLib.CancelFlag) throw bird_sheet_common::Cancelled{};
}

QString BirdTable(const QString& title)
{
    return QStringLiteral("T_") + GetBunyaName(ReportLib.KihonData.分野コード) + u'_' + title;
}

long CountBirdTables(const QString& title, std::initializer_list<int> numbers)
{
    long total = 0;
    for (int n : numbers) {
        RecordsetPtr rs = RequireReportRows(BirdTable(title + u'_' + QString::number(n)));
        total += GetRecordCount(rs);
        CloseRecordset(rs);
    }
    return total;
}

QString BirdWeatherText(Recordset& rs)
{
    const bool other = vb::CLng(Value(NumToText(rs.Fields(QStringLiteral("天候コード"))))) == bird_sheet_common::kOtherCode;
    const QString word = NullToText(rs.Fields(other ? QStringLiteral("天候その他") : QStringLiteral("天候")));
    QString text;
    if (!word.isEmpty()) text = QStringLiteral("天気：") + word;
    if (!NullToText(rs.Fields(QStringLiteral("風力"))).isEmpty()) {
        // The separator needs a weather word before it: wind alone gives "風力：2", not "、風力：2".
        if (!text.isEmpty()) text += QStringLiteral("、");
        text += QStringLiteral("風力：") + NumToText(rs.Fields(QStringLiteral("風力")));
    }
    return text;
}

QString BirdDateText(Recordset& rs, const QString& field)
{
    const QString date = NullToText(rs.Fields(field));
    if (date.isEmpty()) return QString();
    return FormatDateRange(date, QString(), false, 1) + QStringLiteral("　") + GetWeekdayName(date);
}

QString BirdTimeText(Recordset& rs, const QString& from, const QString& to)
{
    const QString first = HoursAndMinutes(NullToText(rs.Fields(from)));
    const QString second = HoursAndMinutes(NullToText(rs.Fields(to)));
    // Emptiness is judged on the converted times, not on the raw fields.
    if (first.isEmpty() && second.isEmpty()) return QString();
    // One end alone keeps its " から " so that an end time never reads as a start.
    if (second.isEmpty()) return first + QStringLiteral(" から");
    if (first.isEmpty()) return QStringLiteral("から ") + second;
    return first + QStringLiteral(" から ") + second;
}

QString BirdAreaMark(const QString& text)
{
    if (text.isEmpty()) return QString();
    if (!vb::IsNumeric(Value(text))) return QStringLiteral("＋");
    // Rounding only decides the mark; the text itself is returned unrounded: "9.4" gives "＋",
    // "9.5" rounds to 10 and stays "9.5".
    return vb::RoundHalfEven(vb::CDbl(Value(text))) < 10 ? QStringLiteral("＋") : text;
}

}  // namespace fendle
