/*
 * Derives the 区分 number from how a sheet name begins and reads table keys as plain integers.
 */
#include "reports/sheets/plankton/PlanktonKind.h"

#include "foundation/ErrorBox.h"
#include "platform/text/Vb.h"

namespace fendle {

std::optional<int32_t> PlanktonKindOf(const QString& sheetName)
{
    if (sheetName.startsWith(QStringLiteral("植物"))) return 1;
    if (sheetName.startsWith(QStringLiteral("動物"))) return 0;
    return std::nullopt;
}

std::optional<int32_t> RequirePlanktonKind(const QString& sheetName)
{
    const std::optional<int32_t> kind = PlanktonKindOf(sheetName);
    // Tests for presence, not value: the 0 of 動物 is a valid kind.
    if (!kind)
        ShowErrorMessage(QStringLiteral("「") + sheetName +
                             QStringLiteral("」は植物プランクトン・動物プランクトンのどちらの帳票か分からないため、作成できません。"),
                         vbExclamation, true, true);
    return kind;
}

int32_t PlanktonKey(Recordset& rs, const QString& field)
{
    const Value v = rs.Fields(field).Value();
    // A Null key and a stored 0 come back alike, so callers match them together.
    return v.isNullOrEmpty() ? 0 : int32_t(vb::CLng(v));
}

}  // namespace fendle
