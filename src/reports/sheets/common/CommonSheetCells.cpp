/*
 * Small stateless text helpers for the report sheets; each returns a string and leaves writing the
 * cell to its caller.
 */
#include "reports/sheets/common/CommonSheetCells.h"

#include "platform/text/Vb.h"
#include "reports/frame/ReportTextHelpers.h"

namespace fendle {

QString NonZeroYearText(const Field& field)
{
    if (vb::Val(NumToText(field)) == 0) return QString();
    return NullToText(field);
}

QString PersonWithAffiliation(const QString& name, const QString& affiliation)
{
    if (affiliation.isEmpty()) return name;
    return name + QStringLiteral("\r\n(") + affiliation + u')';
}

QString TwoLineDate(const QString& formatted)
{
    if (formatted.isEmpty()) return QString();
    // A text of five characters or fewer has an empty second line: "2015年" still ends in CR LF.
    return formatted.left(5) + QStringLiteral("\r\n") + formatted.mid(5);
}

}  // namespace fendle
