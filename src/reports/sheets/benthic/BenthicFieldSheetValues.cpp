/*
 * Turns recordset fields into the texts and codes the benthic sheets print, and builds joined
 * texts from the parts that are not empty.
 */
#include "reports/sheets/benthic/BenthicFieldSheetValues.h"

#include "foundation/MeasureTexts.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "reports/frame/ReportTextHelpers.h"

namespace fendle {

QString BenthicFieldText(Recordset& rs, const QString& field) { return NullToText(rs.Fields(field)); }
QString BenthicFieldNumber(Recordset& rs, const QString& field) { return NumToText(rs.Fields(field)); }
// Because missing codes come back as 0, a caller cannot tell them from a stored 0.
long BenthicFieldCode(Recordset& rs, const QString& field) { return vb::CLng(vb::Val(NumToText(rs.Fields(field)))); }

QString BenthicMeasured(Recordset& rs, const QString& field, const QString& unit) { return MeasuredText(rs.Fields(field), unit); }

QString BenthicQuadratSize(const QString& size1, const QString& size2, const QString& size3)
{
    QStringList parts;
    const std::pair<const QString*, const char*> sizes[] = {{&size1, "cm"}, {&size2, "cm"}, {&size3, "回"}};
    for (const auto& [size, unit] : sizes) {
        // Each size is tested on its own, so 25, 0 and 4 give 25cm×4回. The unit goes through
        // fromUtf8 because 回 is not ASCII.
        const QString text = NonZeroMeasureText(Value(*size), QString::fromUtf8(unit), QString(), NonNumberText::Nothing);
        if (!text.isEmpty()) parts << text;
    }
    return parts.join(QStringLiteral("×"));
}

QString JoinNonEmpty(const QStringList& texts, const QString& separator)
{
    QStringList kept;
    // Only null or zero-length texts are dropped; one made of spaces stays and gets its separator.
    for (const QString& t : texts)
        if (!t.isEmpty()) kept << t;
    return kept.join(separator);
}

}  // namespace fendle
