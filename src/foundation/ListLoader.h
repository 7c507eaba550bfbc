#pragma once
// The one row loop behind the master cache and the geographic lists: opens a
// statement with the retry prompt, fills a 1-based list by column name under
// the reading rules of each field, and reports a read error with the error
// box. Column readers are small functions made by the helpers below.

#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"

#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace fendle::listload {

template <class R>
using ColumnReader = std::function<void(R&, Recordset&)>;

// Code column (16-bit): a Null fails the load.
template <class R>
ColumnReader<R> Code(const QString& column, int16_t R::*m)
{
    return [column, m](R& r, Recordset& rs) { r.*m = rs.Fields(column).Int(); };
}
// Code column that reads a Null as 0.
template <class R>
ColumnReader<R> CodeOr0(const QString& column, int16_t R::*m)
{
    return [column, m](R& r, Recordset& rs) { r.*m = rs.Fields(column).IntOr(0); };
}
// 32-bit column: a Null fails the load.
template <class R>
ColumnReader<R> Long(const QString& column, int32_t R::*m)
{
    return [column, m](R& r, Recordset& rs) { r.*m = rs.Fields(column).Lng(); };
}
// 32-bit column that reads a Null as 0 (the colour columns).
template <class R>
ColumnReader<R> LongOr0(const QString& column, int32_t R::*m)
{
    return [column, m](R& r, Recordset& rs) { r.*m = rs.Fields(column).LngOr(0); };
}
// Text column: a Null gives "".
template <class R>
ColumnReader<R> Text(const QString& column, QString R::*m)
{
    return [column, m](R& r, Recordset& rs) { r.*m = rs.Fields(column).StrOr(); };
}
// Strict text column: a Null fails the load.
template <class R>
ColumnReader<R> Strict(const QString& column, QString R::*m)
{
    return [column, m](R& r, Recordset& rs) { r.*m = rs.Fields(column).Str(); };
}
// Flag column: a Null fails the load.
template <class R>
ColumnReader<R> Flag(const QString& column, bool R::*m)
{
    return [column, m](R& r, Recordset& rs) { r.*m = rs.Fields(column).Bool(); };
}
// One element of a flag array.
template <class R, size_t N>
ColumnReader<R> FlagAt(const QString& column, std::array<bool, N> R::*m, size_t index)
{
    return [column, m, index](R& r, Recordset& rs) { (r.*m).at(index) = rs.Fields(column).Bool(); };
}

enum LoadResult { kLoaded = 1, kDeclined = 0, kFailed = -1 };

// Empties list to element 0, opens sql on db (label for the prompts, retry
// asked) and fills elements 1..n. A read error shows the error box (error
// object, no text, critical, logged) and gives kFailed; elements read before
// it stay.
template <class R>
LoadResult LoadRows(Database* db, const QString& label, const QString& sql, const SqlParams& params, int mode,
                    std::vector<R>& list, const std::vector<ColumnReader<R>>& columns)
{
    list.assign(1, R{});
    RecordsetPtr rs;
    if (!OpenRecordsetDb(db, label, rs, sql, true, mode, params)) return kDeclined;
    try {
        while (!rs->Eof()) {
            list.emplace_back();
            R& row = list.back();
            for (const auto& read : columns) read(row, *rs);
            rs->MoveNext();
        }
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString(), vbCritical, true, true);
        CloseRecordset(rs);
        return kFailed;
    } catch (const std::exception& e) {
        ErrInfo err;
        err.number = 3000;
        err.description = QString::fromUtf8(e.what());
        ShowErrorMessage(err, QString(), vbCritical, true, true);
        CloseRecordset(rs);
        return kFailed;
    }
    CloseRecordset(rs);
    return kLoaded;
}

}  // namespace fendle::listload
