/*
 * Hands out the next number of a code range and records it as the highest one issued. The two
 * range functions describe a table, its code column, a scope key and the limits. AllocateCode
 * checks that description, compares what the table holds with what was issued before, and writes
 * the new mark through the Database it was given, so both reads and the write belong to the
 * caller's transaction.
 */
#include "species/CodeAllocator.h"

#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "species/CatalogRanks.h"

#include <algorithm>
#include <limits>

namespace fendle {

namespace {
const QString kIssuedTable = QStringLiteral("T_発行済コード");
}

CodeRange UnlistedTaxonCodeRange(int rankIndex)
{
    CodeRange r;
    // An index outside the rank list yields the default range, whose empty table name makes
    // AllocateCode return Failed.
    if (rankIndex < 0 || rankIndex >= kCatalogRankCount) return r;
    const CatalogRank& rank = CatalogRanks()[rankIndex];
    r.table = rank.unlistedTable;
    r.codeColumn = rank.codeColumn;
    r.scope = 0;
    r.first = kFirstUnlistedCode;
    r.last = std::numeric_limits<int32_t>::max();
    return r;
}

CodeRange CommunityCodeRange(int32_t vegetationClass)
{
    CodeRange r;
    r.table = QStringLiteral("植生群落_未掲載");
    r.codeColumn = QStringLiteral("植生群落コード");
    r.scope = vegetationClass;
    // Class 12 gives 12501 to 12999, so a class has room for 499 added communities.
    r.first = vegetationClass * 1000 + 501;
    r.last = vegetationClass * 1000 + 999;
    return r;
}

AllocateResult AllocateCode(Database& db, const CodeRange& range, int32_t* code, ErrInfo* error)
{
    if (code) *code = 0;
    try {
        if (range.table.isEmpty() || range.first <= 0 || range.last < range.first)
            throw VbError(kErrInvalidArgument, QStringLiteral("コードの範囲が正しくありません。"));
        const QString table = db.CheckedTableName(range.table);
        const QString column = db.CheckedColumnName(table, range.codeColumn);

        const Value present = db.Scalar(
            QStringLiteral("SELECT Max([%1]) FROM [%2] WHERE [%1] BETWEEN ? AND ?").arg(column, table),
            {range.first, range.last});
        const Value issued = db.Scalar(
            QStringLiteral("SELECT 最終コード FROM [%1] WHERE テーブル名 = ? AND 範囲 = ?").arg(kIssuedTable),
            {table, range.scope});

        // Starting one below the range makes an unused range yield first itself. With first 12501,
        // a stored maximum of 12503 and an issued mark of 12507, the next code is 12508.
        int64_t highest = int64_t(range.first) - 1;
        if (!present.isNullOrEmpty()) highest = std::max<int64_t>(highest, vb::CLng(present));
        if (!issued.isNullOrEmpty()) highest = std::max<int64_t>(highest, vb::CLng(issued));
        // This must come before the narrowing below: last can be the largest int32_t, and one more
        // would not fit.
        if (highest >= range.last) return AllocateResult::Full;
        const int32_t next = int32_t(highest + 1);

        // The first code of a table and scope creates its mark; later ones must change exactly one
        // row, or the throw turns the call into Failed.
        if (issued.isNullOrEmpty()) {
            db.Execute(QStringLiteral("INSERT INTO [%1] (テーブル名, 範囲, 最終コード) VALUES (?, ?, ?)").arg(kIssuedTable),
                       {table, range.scope, next});
        } else if (db.Execute(QStringLiteral("UPDATE [%1] SET 最終コード = ? WHERE テーブル名 = ? AND 範囲 = ?")
                                  .arg(kIssuedTable),
                              {next, table, range.scope}) != 1) {
            throw VbError(kErrInvalidArgument, QStringLiteral("発行済コードを記録できませんでした。"));
        }
        if (code) *code = next;
        return AllocateResult::Allocated;
    } catch (const VbError& e) {
        if (error) *error = e.info();
        return AllocateResult::Failed;
    }
}

}  // namespace fendle
