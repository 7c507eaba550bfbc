#pragma once
// Places of the user's added entries in the catalog order. An added entry
// (unlisted taxon, added plant community) is placed next to an anchor: the
// anchor column holds the anchor's code and 相対追加位置 the offset from it
// (negative above, positive below, 0 for an entry that is its own anchor).
// Within one anchor's group the offsets form a gap-free run -m … -1, +1 … +k
// (plus 0 for an added anchor); these routines keep it so.
//
// The routines write inside the caller's transaction and report by result;
// the caller rolls back on failure.

#include "platform/db/Database.h"

#include <QString>
#include <cstdint>

namespace fendle {

struct PositionTable {
    QString table;         // 属_未掲載, 植生群落_未掲載, …
    QString codeColumn;    // 属コード, 植生群落コード, …
    QString anchorColumn;  // 追加位置属コード, 追加位置植生群落コード, …
    int orderFactor = 10;  // official order number × factor + offset
    // Order key of an entry whose anchor is not official: Null (listed before
    // every official entry) for taxa, the bare offset for communities.
    bool nullKeyWithoutOfficialAnchor = true;
};

// The position table of the unlisted taxa of a rank (index 0 門 … 8 種), × 10.
PositionTable TaxonPositionTable(int rankIndex);
// The position table of the added plant communities, × 100.
PositionTable CommunityPositionTable();

// The offset of a new entry inserted above (above = true) or below the row at
// offset current of the same anchor (an official row has offset 0).
int NewPosition(int current, bool above);

// Makes room for a new entry at offset n (n != 0) of anchor: the entries of the
// group at n and beyond (away from the anchor) move one further out.
bool MakeRoom(Database& db, const PositionTable& t, int32_t anchor, int n, ErrInfo* error = nullptr);

// Deletes the entry code (anchor, offset) and closes up its group. For an
// added anchor (offset 0, anchor == code) the nearest entry below it (else the
// nearest above) becomes the new anchor and the whole group is re-anchored to
// it; the order of the remaining entries does not change. Fails, writing
// nothing, when no such entry exists.
bool DeleteAndCloseUp(Database& db, const PositionTable& t, int32_t code, int32_t anchor, int position,
                      ErrInfo* error = nullptr);

// The order key of an entry: anchorOrder × factor + position, where
// anchorOrder is the official 整列番号 of the anchor (Null/Empty when the
// anchor is not an official entry).
Value OrderKey(const PositionTable& t, const Value& anchorOrder, int position);

}  // namespace fendle
