/*
 * Turns a district record's flag and area fields into cell texts; the area text can serve as the
 * flag text's whenYes, so an area shows only where the flag is -1.
 */
#include "reports/sheets/amphibians_insects/AmphibianInsectTexts.h"

#include "foundation/MeasureTexts.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "reports/frame/ReportTextHelpers.h"

namespace fendle {

QString DistrictFeatureText(Recordset& rs, const QString& flag, const QString& whenYes)
{
    return vb::CLng(NumToText(rs.Fields(flag))) == -1 ? whenYes : QStringLiteral("無");
}

QString DistrictFeatureArea(Recordset& rs, const QString& name)
{
    const QString measured = NonZeroMeasureText(rs.Fields(name).Value(), QStringLiteral("㎡"));
    return measured.isEmpty() ? QStringLiteral("有") : measured;
}

}  // namespace fendle
