// The bird field record sheets with a joined breeding-behaviour or use column.

#include "aggregation/birds/BirdFieldRecordSheets.h"

#include "aggregation/core/SheetCopyMembers.h"
#include "aggregation/core/ValueFormat.h"
#include "platform/text/Vb.h"

namespace fendle {

namespace bird_field_record_sheets {

// Supplies the one joined column of each sheet and leaves the other columns to the shared copy
// procedure. A public member passes its own name to one of two wrappers; the wrapper's hook reads
// the numbered columns of the source row, joins them and sets a single target field. The name
// string is all that tells the copy procedure which sheet is meant, so it must stay in step with
// the sheet's entry there.
QString fieldText(Recordset& src, const QString& column)
{
    const Value v = GetFieldValueNz(src.Fields(column));
    return v.isNullOrEmpty() ? QString() : vb::CStr(v);
}

int withBreeding(const char* member, int32_t code)
{
    return RunSheetCopyMember(QString::fromUtf8(member), code, [](Recordset& src, Recordset& dst, long) {
        dst.Fields(QStringLiteral("繁殖行動")) = Value(BirdBreedingText(src));
    });
}

int withUses(const char* member, int32_t code)
{
    return RunSheetCopyMember(QString::fromUtf8(member), code, [](Recordset& src, Recordset& dst, long) {
        dst.Fields(QStringLiteral("利用形態")) = Value(BirdColonyUseText(src));
    });
}

}  // namespace bird_field_record_sheets

namespace bfr = bird_field_record_sheets;

QString BirdBreedingText(Recordset& src)
{
    // The first behaviour column has no digit and the numbering starts at 2, so a loop like the
    // one for the uses would not fit these names.
    return JoinSyuText3(bfr::fieldText(src, QStringLiteral("鳥類繁殖行動")), bfr::fieldText(src, QStringLiteral("鳥類繁殖行動2")),
                        bfr::fieldText(src, QStringLiteral("鳥類繁殖行動3")));
}

QString BirdColonyUseText(Recordset& src)
{
    QString u[6];
    // The index runs from 0 and the column names from 1, so u[0] holds 利用形態1 and u[5] holds 利用形態6.
    for (int i = 0; i < 6; ++i) u[i] = bfr::fieldText(src, QStringLiteral("利用形態") + QString::number(i + 1));
    return JoinSyuText6(u[0], u[1], u[2], u[3], u[4], u[5]);
}

int Hensyu_Cho_Genticyosa_Spot3(int32_t code) { return bfr::withBreeding("Hensyu_Cho_Genticyosa_Spot3", code); }
int Hensyu_Cho_Genticyosa_Syudan2(int32_t code) { return bfr::withUses("Hensyu_Cho_Genticyosa_Syudan2", code); }
int Hensyu_Cho_Genticyosa_Syudan3(int32_t code) { return bfr::withBreeding("Hensyu_Cho_Genticyosa_Syudan3", code); }
int Hensyu_Cyo_Genticyosa_Damigai4(int32_t code) { return bfr::withBreeding("Hensyu_Cyo_Genticyosa_Damigai4", code); }
int Hensyu_Cyo_Genticyosa_Damko4(int32_t code) { return bfr::withBreeding("Hensyu_Cyo_Genticyosa_Damko4", code); }
int Hensyu_Cho_Genticyosa_Syudan1_Dam(int32_t code) { return bfr::withUses("Hensyu_Cho_Genticyosa_Syudan1_Dam", code); }
int Hensyu_Cho_Genticyosa_Syudan4_Dam(int32_t code) { return bfr::withBreeding("Hensyu_Cho_Genticyosa_Syudan4_Dam", code); }

}  // namespace fendle
