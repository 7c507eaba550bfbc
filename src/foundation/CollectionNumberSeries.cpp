#include "foundation/CollectionNumberSeries.h"

#include "foundation/DbAccess.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QStringList>

namespace fendle {

QString RoundNumberSeries(const QString& table, int32_t gyomuCode, int32_t district, int32_t round)
{
    return QStringLiteral("%1.%2.%3.%4").arg(table).arg(gyomuCode).arg(district).arg(round);
}

void DeleteRoundNumberSeries(const QString& table, int32_t gyomuCode, int32_t district, int32_t round)
{
    Database& db = *AppDb.InputDb;
    if (district != -1 && round != -1) {
        db.Execute(QStringLiteral("DELETE FROM 未掲載採番 WHERE 採番区分 = ?"), {RoundNumberSeries(table, gyomuCode, district, round)});
        return;
    }
    // The project's series of the table: "<table>.<業務コード>." then the
    // district and the round, each a whole number.
    const QString project = QStringLiteral("%1.%2.").arg(table).arg(gyomuCode);
    QStringList gone;
    {
        auto rs = db.OpenRecordset(QStringLiteral("SELECT 採番区分 FROM 未掲載採番"), kRsReadOnly);
        for (; !rs->Eof(); rs->MoveNext()) {
            const QString name = rs->Fields(0).StrOr();
            if (!name.startsWith(project)) continue;
            const QStringList unit = name.mid(project.size()).split(QLatin1Char('.'));
            if (unit.size() != 2) continue;
            bool wholeD = false, wholeR = false;
            const int d = unit[0].toInt(&wholeD);
            unit[1].toInt(&wholeR);
            if (wholeD && wholeR && (district == -1 || d == district)) gone << name;
        }
    }
    for (const QString& name : gone) db.Execute(QStringLiteral("DELETE FROM 未掲載採番 WHERE 採番区分 = ?"), {name});
}

}  // namespace fendle
