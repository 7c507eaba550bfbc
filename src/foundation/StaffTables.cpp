/*
 * Looks up a table's registry number, leaving number unchanged when the lookup fails or gives a
 * negative.
 */
#include "foundation/StaffTables.h"

#include "foundation/ChangeTracking.h"

namespace fendle {

bool LookupStaffTableNumber(const QString& owningTable, int32_t& number)
{
    TableRegistryRow reg;
    if (LookupTableRegistry(owningTable, reg) != 1 || reg.テーブル番号 < 0) return false;
    number = reg.テーブル番号;
    return true;
}

}  // namespace fendle
