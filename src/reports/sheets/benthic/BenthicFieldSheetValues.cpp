#include "reports/sheets/benthic/BenthicFieldSheetValues.h"

#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "reports/frame/ReportTextHelpers.h"

namespace fendle {

QString BenthicFieldText(Recordset& rs, const QString& field) { return NullToText(rs.Fields(field)); }
QString BenthicFieldNumber(Recordset& rs, const QString& field) { return NumToText(rs.Fields(field)); }
long BenthicFieldCode(Recordset& rs, const QString& field) { return vb::CLng(vb::Val(NumToText(rs.Fields(field)))); }

QString BenthicQuadratSize(const QString& size1, const QString& size2, const QString& size3)
{
    return size1 + QStringLiteral("cm×") + size2 + QStringLiteral("cm×") + size3 + QStringLiteral("回");
}

QString BenthicGradientText(const QString& gradient)
{
    return vb::Val(gradient) != 0 ? QStringLiteral("1/") + gradient : QString();
}

QString JoinNonEmpty(const QStringList& texts, const QString& separator)
{
    QStringList kept;
    for (const QString& t : texts)
        if (!t.isEmpty()) kept << t;
    return kept.join(separator);
}

}  // namespace fendle
