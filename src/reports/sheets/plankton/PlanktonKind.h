#pragma once
// The plankton kind of a 整理 report: the four plankton lists serve both
// kinds, one report each, and the report's name says which: "植物…" is
// phytoplankton (区分 1), "動物…" zooplankton (区分 0). The kind is taken
// afresh for every run; a name that says neither ends the sheet.

#include "platform/db/Recordset.h"

#include <QString>
#include <cstdint>
#include <optional>

namespace fendle {

// 1 for a name beginning with "植物", 0 for "動物", nothing otherwise.
std::optional<int32_t> PlanktonKindOf(const QString& sheetName);

// The kind of the run's sheet; for a name that names no kind, a note naming
// the report (exclamation, logged) and nothing.
std::optional<int32_t> RequirePlanktonKind(const QString& sheetName);

// A key field of a plankton report table (Index, 調査回, 出力順, 年度) as a
// number: Null (and empty) is 0.
int32_t PlanktonKey(Recordset& rs, const QString& field);

}  // namespace fendle
