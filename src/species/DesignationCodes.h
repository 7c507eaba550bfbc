#pragma once
// Codes of region designations: 特定種地域指定コード = document code × 10000 + n,
// official designations n = 1 … 5000, the user's registrations n = 5001 … 9999.
// A user code, once given, is never handed out again (the highest number given
// per document is kept in 特定種地域指定_採番), so rows that still name a
// deleted designation never attach to a new one.

#include <QString>
#include <cstdint>

namespace fendle {

class Database;

constexpr int32_t kUserDesignationFirst = 5001;
constexpr int32_t kUserDesignationLast = 9999;

// The code document × 10000 + n.
int64_t DesignationCode(int32_t documentCode, int32_t n);
// True when code is a user registration of documentCode (above × 10000 + 5000).
bool IsUserDesignationCode(int32_t documentCode, int64_t code);

// Takes the next user code of documentCode on db (inside the caller's
// transaction): one above both the highest number ever given and the highest
// code stored. False with message set when the range of the document is used
// up or the tables cannot be read; nothing is taken then.
bool TakeUserDesignationCode(Database& db, int32_t documentCode, int32_t& code, QString& message);

// The message shown when a document has no user code left.
QString DesignationRangeFullText();

}  // namespace fendle
