/*
 * Keeps one counter row per number series in the input database, read first and then inserted or
 * updated; neither writing function opens a transaction, so the caller's must cover both the
 * counter and the rows that carry the number.
 */
#include "projects/UnlistedNumbers.h"

#include "foundation/DbAccess.h"
#include "platform/text/Vb.h"

#include <algorithm>

namespace fendle {

using namespace vb;

QString RiverIndexSeries() { return QStringLiteral("河川_未掲載.河川Index"); }
QString DamSerialSeries(const QString& prefix) { return QStringLiteral("ダムマスタ_未掲載.") + prefix; }

int32_t TakeNextNumber(const QString& series, int32_t floor, int32_t storedMax)
{
    Database& db = *AppDb.InputDb;
    const Value last = db.Scalar(QStringLiteral("SELECT 最終番号 FROM 未掲載採番 WHERE 採番区分 = ?"), {series});
    const bool hasRow = !last.isNullOrEmpty();
    // With no counter row, storedMax 0 and floor 5000000, the result is 5000000; with a last
    // number of 5000007 it is 5000008, even if the rows stop at 5000003.
    int64_t next = std::max<int64_t>({hasRow ? static_cast<int64_t>(CLng(last)) : int64_t{0}, int64_t{storedMax}, int64_t{floor} - 1}) + 1;
    if (next > INT32_MAX) throw VbError(kErrOverflow, QStringLiteral("番号が上限に達しました。"));
    if (hasRow)
        db.Execute(QStringLiteral("UPDATE 未掲載採番 SET 最終番号 = ? WHERE 採番区分 = ?"),
                   {static_cast<int>(next), series});
    else
        db.Execute(QStringLiteral("INSERT INTO 未掲載採番 (採番区分, 最終番号) VALUES (?, ?)"),
                   {series, static_cast<int>(next)});
    return static_cast<int32_t>(next);
}

void KeepNumberGiven(const QString& series, int32_t number)
{
    Database& db = *AppDb.InputDb;
    // The counter only rises: at a last number of 12, 9 changes nothing and 15 is stored.
    const Value last = db.Scalar(QStringLiteral("SELECT 最終番号 FROM 未掲載採番 WHERE 採番区分 = ?"), {series});
    if (last.isNullOrEmpty())
        db.Execute(QStringLiteral("INSERT INTO 未掲載採番 (採番区分, 最終番号) VALUES (?, ?)"), {series, number});
    else if (CLng(last) < number)
        db.Execute(QStringLiteral("UPDATE 未掲載採番 SET 最終番号 = ? WHERE 採番区分 = ?"), {number, series});
}

}  // namespace fendle
