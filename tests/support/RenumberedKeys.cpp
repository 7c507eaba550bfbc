/*
 * Decides by name first, from a fixed list of key columns, and otherwise by the AutoNumber bit of
 * the column's definition in the open input database.
 */
#include "support/RenumberedKeys.h"

#include "foundation/DbAccess.h"

#include <QStringList>

namespace fendle::test {

bool ExchangeRenumbered(const QString& table, const QString& column)
{
    static const QStringList keys{QStringLiteral("業務コード"), QStringLiteral("調査設定ID"), QStringLiteral("方法ID"), QStringLiteral("カタログコード"),
                                  QStringLiteral("文献コード"), QStringLiteral("文献番号"), QStringLiteral("調査断面ID"), QStringLiteral("設置場所ID")};
    // Listed names count for whichever table is passed, even without an open database.
    if (keys.contains(column)) return true;
    if (!AppDb.InputDb) return false;
    auto def = AppDb.InputDb->TableDefinition(table);
    if (!def) return false;
    const FieldInfo* f = def->field(column);
    return f && (f->attributes & dbAutoIncrField);
}

}  // namespace fendle::test
