/*
 * Turns fields of the current report row into the display texts of the fish sheets and writes one
 * catch row. The functions keep no state and never move the recordset, so the caller must have it
 * on a valid row. Coded fields share one lookup, while the catch row goes straight into the
 * worksheet.
 */
#include "reports/sheets/fish/FishFieldSheetText.h"

#include "foundation/ExcelOps.h"
#include "foundation/MeasureTexts.h"
#include "platform/text/Vb.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/ValueConversion.h"

namespace fendle {

namespace {
QString text(Recordset& rs, const QString& field) { return NullToText(rs.Fields(field)); }
long code(Recordset& rs, const QString& field) { return vb::CLng(NumToText(rs.Fields(field))); }
// Relies on the column naming: for 天候 it also reads 天候その他 and 天候コード, so all three must exist in
// the table.
QString byCode(Recordset& rs, const QString& name, long otherCode)
{
    return ChooseText(text(rs, name), text(rs, name + QStringLiteral("その他")), code(rs, name + QStringLiteral("コード")),
                      otherCode);
}
}  // namespace

QString FishHoursAndMinutes(const QString& time)
{
    // Two colons mean seconds are present, and the last three characters go: "9:05:30" gives
    // "9:05", while "9:05" stays whole. This needs two-digit seconds.
    return time.count(u':') >= 2 ? time.left(time.size() - 3) : time;
}

QString FishOneDecimal(Recordset& rs, const QString& field)
{
    const Value v = rs.Fields(field).Value();
    // Tested before the conversion, so that an empty field stays apart from a stored 0.
    if (v.isNullOrEmpty() || !vb::IsNumeric(v)) return QString();
    return vb::Format(Value(vb::CDbl(v)), QStringLiteral("0.0"));
}

QString FishWeather(Recordset& rs) { return byCode(rs, QStringLiteral("天候"), 99); }
QString FishSeasonByCode(Recordset& rs) { return byCode(rs, QStringLiteral("季節"), 9); }
QString FishWind(Recordset& rs) { return byCode(rs, QStringLiteral("風の状況"), 99); }

QString FishGearText(Recordset& rs, const QString& laterSeparator)
{
    QString gear = text(rs, QStringLiteral("捕獲方法"));
    bool firstSpec = true;
    for (int i = 1; i <= 6; ++i) {
        const QString spec = text(rs, QStringLiteral("規格") + QString::number(i));
        // A blank slot is skipped together with its 規格_数.
        if (spec.isEmpty()) continue;
        if (!gear.isEmpty()) gear += firstSpec ? QStringLiteral("、 ") : laterSeparator;
        // Cleared even when 捕獲方法 was empty and no separator was written, so the second filled slot
        // takes laterSeparator.
        firstSpec = false;
        gear += spec + QStringLiteral(" ") + text(rs, QStringLiteral("規格_数") + QString::number(i));
    }
    return gear;
}

QString WriteFishCatchRow(xlsx::Worksheet* ws, long row, Recordset& k, const FishCatchColumns& c, bool countAsZero)
{
    const QString note = text(k, QStringLiteral("備考"));
    SetCellText(ws, row, c.name, text(k, QStringLiteral("種名")));
    SetCellText(ws, row, c.important, MarkIfTrue(k.Fields(QStringLiteral("重要種"))));
    SetCellText(ws, row, c.alien, MarkIfTrue(k.Fields(QStringLiteral("特定外来生物"))));
    SetCellText(ws, row, c.photo, MarkIfTrue(k.Fields(QStringLiteral("写真"))));
    SetCellText(ws, row, c.specimen, MarkIfTrue(k.Fields(QStringLiteral("標本"))));
    SetCellText(ws, row, c.count, countAsZero ? NumToText(k.Fields(QStringLiteral("個体数"))) : text(k, QStringLiteral("個体数")));
    for (const auto& [column, field] : {std::pair{c.maxLength, QStringLiteral("最大長")}, std::pair{c.minLength, QStringLiteral("最小長")}})
        SetCellText(ws, row, column, NonZeroMeasureText(k.Fields(field).Value(), QString(), QString(), NonNumberText::Nothing));
    SetCellText(ws, row, c.note, note);
    return note;
}

}  // namespace fendle
