/*
 * Turns insert and delete requests into SQL that renumbers the entries around an anchor, and
 * computes the sort key of an entry. The usual path is to take a PositionTable for a rank or for
 * the communities, get an offset from NewPosition, and pass it to MakeRoom before the new row is
 * written; DeleteAndCloseUp goes the other way. Table and column names pass the database's name
 * checks before they enter the SQL text, while codes and offsets are bound as parameters. A
 * VbError raised on the way is caught and comes back as false, with its details in the optional
 * ErrInfo.
 */
#include "species/CatalogPosition.h"

#include "platform/text/Vb.h"
#include "species/CatalogRanks.h"

namespace fendle {

namespace {

struct Names {
    QString table, code, anchor;
};

// Names cannot be bound as SQL parameters, so they are checked here. The result for the offset
// column is dropped because the statements below spell that name out.
Names Checked(Database& db, const PositionTable& t)
{
    Names n;
    n.table = db.CheckedTableName(t.table);
    n.code = db.CheckedColumnName(n.table, t.codeColumn);
    n.anchor = db.CheckedColumnName(n.table, t.anchorColumn);
    db.CheckedColumnName(n.table, QStringLiteral("相対追加位置"));
    return n;
}

}  // namespace

// Index 7 gives 属_未掲載, 属コード and 追加位置属コード. An index outside 0-8 gives empty names.
PositionTable TaxonPositionTable(int rankIndex)
{
    PositionTable t;
    if (rankIndex < 0 || rankIndex >= kCatalogRankCount) return t;
    const CatalogRank& r = CatalogRanks()[rankIndex];
    t.table = r.unlistedTable;
    t.codeColumn = r.codeColumn;
    t.anchorColumn = r.positionColumn;
    t.orderFactor = 10;
    t.nullKeyWithoutOfficialAnchor = true;
    return t;
}

PositionTable CommunityPositionTable()
{
    PositionTable t;
    t.table = QStringLiteral("植生群落_未掲載");
    t.codeColumn = QStringLiteral("植生群落コード");
    t.anchorColumn = QStringLiteral("追加位置植生群落コード");
    t.orderFactor = 100;
    t.nullKeyWithoutOfficialAnchor = false;
    return t;
}

// Below a row at -2 the result is -2 itself, because MakeRoom then pushes the old row out to -3;
// above it the result is -3. At +2 the results are 2 above and 3 below. Offset 0 is never
// returned, as it belongs to the anchor.
int NewPosition(int current, bool above)
{
    if (current == 0) return above ? -1 : 1;
    if (current < 0) return above ? current - 1 : current;
    return above ? current : current + 1;
}

bool MakeRoom(Database& db, const PositionTable& t, int32_t anchor, int n, ErrInfo* error)
{
    try {
        if (n == 0) return true;
        const Names nm = Checked(db, t);
        if (n > 0) {
            // With offsets 1, 2, 3 and n = 2, the rows at 2 and 3 become 3 and 4, which frees 2.
            // The negative branch mirrors this.
            db.Execute(QStringLiteral("UPDATE [%1] SET 相対追加位置 = 相対追加位置 + 1 WHERE [%2] = ? AND 相対追加位置 >= ?")
                           .arg(nm.table, nm.anchor),
                       {anchor, n});
        } else {
            db.Execute(QStringLiteral("UPDATE [%1] SET 相対追加位置 = 相対追加位置 - 1 WHERE [%2] = ? AND 相対追加位置 <= ?")
                           .arg(nm.table, nm.anchor),
                       {anchor, n});
        }
        return true;
    } catch (const VbError& e) {
        if (error) *error = e.info();
        return false;
    }
}

bool DeleteAndCloseUp(Database& db, const PositionTable& t, int32_t code, int32_t anchor, int position,
                      ErrInfo* error)
{
    try {
        const Names nm = Checked(db, t);
        // Only an added anchor sits at offset 0, and its anchor code is its own code. This is
        // tested before anything is written.
        if (position == 0 && code != anchor)
            throw VbError(kErrInvalidArgument, QStringLiteral("追加位置が正しくありません。"));
        const long deleted =
            db.Execute(QStringLiteral("DELETE FROM [%1] WHERE [%2] = ? AND [%3] = ? AND 相対追加位置 = ?")
                           .arg(nm.table, nm.code, nm.anchor),
                       {code, anchor, position});
        // Any count other than one is a failure.
        if (deleted != 1)
            throw VbError(kErrInvalidArgument, QStringLiteral("削除する行が見つかりません。"));

        // Deleting 2 from 1, 2, 3 turns the 3 into 2; the other side of the anchor is untouched.
        if (position > 0) {
            db.Execute(QStringLiteral("UPDATE [%1] SET 相対追加位置 = 相対追加位置 - 1 WHERE [%2] = ? AND 相対追加位置 > ?")
                           .arg(nm.table, nm.anchor),
                       {anchor, position});
            return true;
        }
        if (position < 0) {
            db.Execute(QStringLiteral("UPDATE [%1] SET 相対追加位置 = 相対追加位置 + 1 WHERE [%2] = ? AND 相対追加位置 < ?")
                           .arg(nm.table, nm.anchor),
                       {anchor, position});
            return true;
        }

        // An added anchor: the nearest entry below (else above) takes its place.
        const Value rest = db.Scalar(QStringLiteral("SELECT Count(*) FROM [%1] WHERE [%2] = ?").arg(nm.table, nm.anchor),
                                     {anchor});
        if (vb::CLng(rest) == 0) return true;
        const Value below = db.Scalar(
            QStringLiteral("SELECT Count(*) FROM [%1] WHERE [%2] = ? AND 相対追加位置 > 0").arg(nm.table, nm.anchor),
            {anchor});
        // With -1, 1, 2 left, the lower side moves up to 0, 1 while -1 stays. With only -2, -1
        // left, they become -1, 0.
        if (vb::CLng(below) > 0) {
            db.Execute(QStringLiteral("UPDATE [%1] SET 相対追加位置 = 相対追加位置 - 1 WHERE [%2] = ? AND 相対追加位置 > 0")
                           .arg(nm.table, nm.anchor),
                       {anchor});
        } else {
            db.Execute(QStringLiteral("UPDATE [%1] SET 相対追加位置 = 相対追加位置 + 1 WHERE [%2] = ? AND 相対追加位置 < 0")
                           .arg(nm.table, nm.anchor),
                       {anchor});
        }
        const Value newAnchor = db.Scalar(
            QStringLiteral("SELECT [%2] FROM [%1] WHERE [%3] = ? AND 相対追加位置 = 0").arg(nm.table, nm.code, nm.anchor),
            {anchor});
        if (newAnchor.isNullOrEmpty())
            throw VbError(kErrInvalidArgument, QStringLiteral("新しい追加位置が見つかりません。"));
        // This has to follow the shift, since the new anchor is found by its offset 0. The update
        // covers the new anchor's own row too, so it ends up pointing at itself.
        db.Execute(QStringLiteral("UPDATE [%1] SET [%2] = ? WHERE [%2] = ?").arg(nm.table, nm.anchor),
                   {vb::CLng(newAnchor), anchor});
        return true;
    } catch (const VbError& e) {
        if (error) *error = e.info();
        return false;
    }
}

// Anchor order 12 with factor 10 and offset -1 gives 119, just before the official entry's 120.
Value OrderKey(const PositionTable& t, const Value& anchorOrder, int position)
{
    if (anchorOrder.isNullOrEmpty()) {
        if (t.nullKeyWithoutOfficialAnchor) return Value::null();
        return Value(int32_t(position));
    }
    return Value(int32_t(vb::CLng(anchorOrder) * t.orderFactor + position));
}

}  // namespace fendle
