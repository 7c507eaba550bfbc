#include "reports/sheets/benthic/BenthicFieldSheetValues.h"

#include "platform/text/Vb.h"

namespace fendle {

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

QString HoursAndMinutes(const QString& time)
{
    return time.count(u':') >= 2 ? time.left(time.lastIndexOf(u':')) : time;
}

}  // namespace fendle
