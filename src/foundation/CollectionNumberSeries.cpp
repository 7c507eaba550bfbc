/*
 * Names, deletes and renames the counters that survey rounds own in 未掲載採番. Project, district and
 * round exist there only inside the dotted text of 採番区分, so work on several rounds reads the whole
 * table and takes the names apart, while a single round is reached by building its name.
 * Renumbering removes all moving counters before writing them back, holding the last numbers in
 * memory meanwhile, so it relies on the caller's transaction.
 */
#include "foundation/CollectionNumberSeries.h"

#include "foundation/DbAccess.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"

#include <QStringList>
#include <vector>

namespace fendle {

QString RoundNumberSeries(const QString& table, int32_t gyomuCode, int32_t district, int32_t round)
{
    return QStringLiteral("%1.%2.%3.%4").arg(table).arg(gyomuCode).arg(district).arg(round);
}

namespace {

// A round's series of the project: its name, district, round and last number.
struct RoundSeries {
    QString name;
    int32_t district = 0;
    int32_t round = 0;
    Value last;
};

// The project's series of the table: "<table>.<業務コード>." then the
// district and the round, each a whole number.
std::vector<RoundSeries> projectRoundSeries(Database& db, const QString& table, int32_t gyomuCode)
{
    // The closing dot keeps project 12 from also taking the names of project 123.
    const QString project = QStringLiteral("%1.%2.").arg(table).arg(gyomuCode);
    std::vector<RoundSeries> out;
    auto rs = db.OpenRecordset(QStringLiteral("SELECT 採番区分, 最終番号 FROM 未掲載採番"), kRsReadOnly);
    for (; !rs->Eof(); rs->MoveNext()) {
        const QString name = rs->Fields(0).StrOr();
        if (!name.startsWith(project)) continue;
        const QStringList unit = name.mid(project.size()).split(QLatin1Char('.'));
        // After the prefix, "2.3" is district 2, round 3; "2" and "2.3.1" are passed over.
        if (unit.size() != 2) continue;
        bool wholeD = false, wholeR = false;
        const int d = unit[0].toInt(&wholeD);
        const int r = unit[1].toInt(&wholeR);
        if (wholeD && wholeR) out.push_back({name, d, r, rs->Fields(1).Value()});
    }
    return out;
}

}  // namespace

void DeleteRoundNumberSeries(const QString& table, int32_t gyomuCode, int32_t district, int32_t round)
{
    Database& db = *AppDb.InputDb;
    if (district != -1 && round != -1) {
        db.Execute(QStringLiteral("DELETE FROM 未掲載採番 WHERE 採番区分 = ?"), {RoundNumberSeries(table, gyomuCode, district, round)});
        return;
    }
    // With district -1 the round is not looked at, and every series of the project goes.
    for (const RoundSeries& s : projectRoundSeries(db, table, gyomuCode))
        if (district == -1 || s.district == district) db.Execute(QStringLiteral("DELETE FROM 未掲載採番 WHERE 採番区分 = ?"), {s.name});
}

void RenumberRoundNumberSeries(const QString& table, int32_t gyomuCode, const std::map<int32_t, int32_t>& oldToNew,
                               const std::function<bool(int32_t)>& inDistricts)
{
    Database& db = *AppDb.InputDb;
    std::vector<RoundSeries> moving;
    for (const RoundSeries& s : projectRoundSeries(db, table, gyomuCode)) {
        if (inDistricts && !inDistricts(s.district)) continue;
        // Rounds missing from the map or mapped to themselves are left untouched.
        const auto to = oldToNew.find(s.round);
        if (to != oldToNew.end() && to->second != s.round) moving.push_back(s);
    }
    // All leave their names first, so a permutation never meets itself.
    for (const RoundSeries& s : moving) db.Execute(QStringLiteral("DELETE FROM 未掲載採番 WHERE 採番区分 = ?"), {s.name});
    for (const RoundSeries& s : moving) {
        const QString name = RoundNumberSeries(table, gyomuCode, s.district, oldToNew.at(s.round));
        // Kept 40 against a moving 55 becomes 55; kept 60 stays. Two rounds of a district mapped
        // to one new number merge here too, the first insert being what the second finds.
        const Value kept = db.Scalar(QStringLiteral("SELECT 最終番号 FROM 未掲載採番 WHERE 採番区分 = ?"), {name});
        if (kept.isNullOrEmpty())
            db.Execute(QStringLiteral("INSERT INTO 未掲載採番 (採番区分, 最終番号) VALUES (?, ?)"), {name, s.last});
        else if (vb::CLng(kept) < vb::CLng(s.last))
            db.Execute(QStringLiteral("UPDATE 未掲載採番 SET 最終番号 = ? WHERE 採番区分 = ?"), {s.last, name});
    }
}

}  // namespace fendle
