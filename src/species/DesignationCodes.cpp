/*
 * Computes region designation codes and takes new ones for user registrations. DesignationCode
 * fixes the layout that the other functions build on. TakeUserDesignationCode works with the
 * number inside the document, not the full code, and adds the document's base back only at the
 * end.
 */
#include "species/DesignationCodes.h"

#include "platform/db/Database.h"
#include "platform/text/Value.h"
#include "platform/text/Vb.h"

#include <algorithm>
#include <climits>

namespace fendle {

int64_t DesignationCode(int32_t documentCode, int32_t n)
{
    // The cast comes before the multiplication because document 300000 already gives 3000000000,
    // which int32_t cannot hold.
    return static_cast<int64_t>(documentCode) * 10000 + n;
}

bool IsUserDesignationCode(int32_t documentCode, int64_t code)
{
    // For document 12 this holds from 125001 upward. Only the lower bound is tested, so code must
    // belong to documentCode.
    return code > DesignationCode(documentCode, kUserDesignationFirst - 1);
}

QString DesignationRangeFullText()
{
    return QStringLiteral("この重要種根拠文献の地域指定コードは上限（9999）に達しました。これ以上登録できません。");
}

bool TakeUserDesignationCode(Database& db, int32_t documentCode, int32_t& code, QString& message)
{
    try {
        const int64_t base = DesignationCode(documentCode, 0);
        int64_t last = kUserDesignationFirst - 1;
        const Value given = db.Scalar(QStringLiteral("SELECT 最終番号 FROM 特定種地域指定_採番 WHERE 特定種根拠文献コード = ?"),
                                      {Value(documentCode)});
        if (!given.isNull()) last = std::max<int64_t>(last, vb::CLng(given));
        const Value stored = db.Scalar(
            QStringLiteral("SELECT Max(特定種地域指定コード) FROM 特定種地域指定_未掲載 WHERE 特定種根拠文献コード = ? "
                           "AND 特定種地域指定コード > ? AND 特定種地域指定コード <= ?"),
            {Value(documentCode), Value(static_cast<double>(base + kUserDesignationFirst - 1)),
             Value(static_cast<double>(base + kUserDesignationLast))});
        // The stored maximum is a full code, so the base comes off before comparing. For document
        // 12, a mark of 5003 and a stored 125007 give 5007, and the next code is 125008.
        if (!stored.isNull()) last = std::max<int64_t>(last, static_cast<int64_t>(vb::CDbl(stored)) - base);
        const int64_t n = last + 1;
        if (n > kUserDesignationLast) {
            message = DesignationRangeFullText();
            return false;
        }
        const int64_t full = base + n;
        // The code is returned as int32_t. Document 214748 would start its user codes at
        // 2147485001, above the limit of 2147483647, so it counts as full from the start.
        if (full > INT32_MAX) {
            message = DesignationRangeFullText();
            return false;
        }
        // No mark read means that the document has not issued a user code yet, so its row is
        // created here.
        if (given.isNull()) {
            db.Execute(QStringLiteral("INSERT INTO 特定種地域指定_採番 (特定種根拠文献コード, 最終番号) VALUES (?, ?)"),
                       {Value(documentCode), Value(static_cast<int32_t>(n))});
        } else {
            db.Execute(QStringLiteral("UPDATE 特定種地域指定_採番 SET 最終番号 = ? WHERE 特定種根拠文献コード = ?"),
                       {Value(static_cast<int32_t>(n)), Value(documentCode)});
        }
        code = static_cast<int32_t>(full);
        return true;
    } catch (const VbError& e) {
        message = e.info().description;
        return false;
    }
}

}  // namespace fendle
