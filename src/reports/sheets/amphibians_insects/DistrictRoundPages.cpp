// The district and round pages of the field sheets (DistrictRoundPages.h).

#include "reports/sheets/amphibians_insects/DistrictRoundPages.h"

#include "reports/frame/FieldSheetPages.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModuleSteps.h"
#include "reports/frame/ReportTextHelpers.h"

#include "foundation/DbAccess.h"
#include "foundation/ExcelOps.h"
#include "platform/xlsx/Worksheet.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace fendle {

// Lays out one page per survey round of each district, with helpers for clock texts, row counts
// and required keys. The page loop owns page creation and both recordset cursors, while the
// callbacks only fill cells and may add pages of their own. Page numbers are therefore read again
// from the page set after each callback instead of being counted here.
QString ClockText(const QString& time)
{
    static const QRegularExpression clock(QStringLiteral("^(?:\\d{4}[-/]\\d{1,2}[-/]\\d{1,2}[ T])?(\\d{1,2}):(\\d{2})(?::\\d{2}(?:\\.\\d+)?)?$"));
    const QRegularExpressionMatch m = clock.match(time.trimmed());
    if (!m.hasMatch()) return time;
    // Only the hour passes through a number: "2020-05-01 09:05:00" gives "9:05", the minutes
    // keeping their zero.
    return QString::number(m.captured(1).toInt()) + u':' + m.captured(2);
}

long CountReportRows(const QString& table)
{
    RecordsetPtr rs = RequireReportRows(table, QString(), {}, QString());
    const long n = GetRecordCount(rs);
    CloseRecordset(rs);
    return n;
}

Value RequiredReportKey(Recordset& rs, const QString& table, const QString& field)
{
    const Value v = rs.Fields(field).Value();
    if (v.isNull() || NullToText(v).isEmpty())
        throw VbError(94, QStringLiteral("%1 の出力順 %2 の行に %3 がありません。")
                              .arg(table, NullToText(rs.Fields(QStringLiteral("出力順"))), field));
    return v;
}

bool WriteDistrictRoundPages(FieldSheetPages& pages, Recordset& districts, const QString& roundTable, RoundPageRows repeat,
                             const std::function<void(Recordset& district, long page)>& writeDistrict,
                             const std::function<void(Recordset& round, long page, const Value& district)>& writeRound)
{
    pages.begin();
    for (bool first = true; !districts.Eof(); first = false) {
        QCoreApplication::processEvents();
        // Leaves the district recordset open for the caller to close; a cancel during a district's
        // rounds takes effect only at the next district.
        if (ReportLib.CancelFlag) return false;
        // A page for the district (the first exists already, unless every
        // district before gave its page back).
        if (!first) {
            if (pages.pageCount() == 0)
                pages.begin();
            else
                pages.addPage();
        }
        writeDistrict(districts, pages.pageCount());
        const Value district = districts.Fields(QStringLiteral("調査地区")).Value();
        if (!repeat.districtTable.isEmpty()) RequiredReportKey(districts, repeat.districtTable, QStringLiteral("調査地区"));
        RecordsetPtr rs = RequireReportRows(roundTable, QStringLiteral("調査地区=?"), {district});
        if (rs->Eof() && !repeat.keepPageWithoutRounds) pages.dropLastPage();
        // Read after a possible drop; without rounds the loop below does not run, so the number is
        // then unused.
        long page = pages.pageCount();
        while (!rs->Eof()) {
            if (!repeat.districtTable.isEmpty()) RequiredReportKey(*rs, roundTable, QStringLiteral("調査回"));
            writeRound(*rs, page, district);
            rs->MoveNext();
            // Moving on before adding a page means the last round leaves no empty page behind it.
            if (rs->Eof()) break;
            // The next round after every page this one used, the district rows from the last of them.
            const long before = pages.pageCount();
            // If a round starts on page 3 and its lists run to page 5, before is 5, the new page
            // is 6 and the district rows come from page 5.
            page = pages.addPage();
            pages.copyRows(pages.row(before, repeat.firstRow), pages.row(before, repeat.lastRow),
                           pages.row(page, repeat.firstRow));
            // Copied rows bring their own breaks: the page keeps the one above it.
            SetRowPageBreak(pages.sheet(), pages.row(page, 1));
        }
        CloseRecordset(rs);
        districts.MoveNext();
    }
    return true;
}

}  // namespace fendle
