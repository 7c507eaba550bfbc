#pragma once
// Codes of the user's registrations (unlisted taxa, added plant communities,
// region designations): the next code of a range is taken above both the
// highest code ever given out for that table and range (kept in
// T_発行済コード) and the highest code present in the table, so a code freed
// by a delete is never given to another entry. Survey rows that still hold a
// deleted code therefore never resolve to a newer entry.

#include "platform/db/Database.h"

#include <QString>
#include <cstdint>

namespace fendle {

struct CodeRange {
    QString table;       // the registration table
    QString codeColumn;  // its code column
    int32_t scope = 0;   // range key in T_発行済コード (0, or the class of a community)
    int32_t first = 0;   // lowest code of the range
    int32_t last = 0;    // highest code of the range; the range is full once it is reached
};

// The range of an unlisted taxon table: 90000001 upward, per table.
CodeRange UnlistedTaxonCodeRange(int rankIndex);
// The range of added communities of vegetation class k: k*1000+501 … k*1000+999.
CodeRange CommunityCodeRange(int32_t vegetationClass);

enum class AllocateResult { Allocated = 1, Full = 0, Failed = -1 };

// Takes the next code of the range and records it as given out. Run it inside
// the transaction that adds the row: a rollback returns the code. On Full
// nothing is written; on Failed *error holds the database error.
AllocateResult AllocateCode(Database& db, const CodeRange& range, int32_t* code, ErrInfo* error = nullptr);

}  // namespace fendle
