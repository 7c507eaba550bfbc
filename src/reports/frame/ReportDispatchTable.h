#pragma once
// The dispatch table by report ID (ChohyoDispatchTable): for each 様式 the
// rows of (帳票IDs, condition on edition, 分野コード and 種別コード, entry
// name, argument form). The rows of one 帳票ID are tried in table order and
// the first whose condition holds wins. The data is in ReportDispatchTable.cpp.

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace fendle {

// The edition a row asks for: AppConfig.Systemflag 0 is the river edition, 1 the dam edition.
enum class DispatchEdition : uint8_t { Any, River, Dam, NotRiver };

// How the entry is called (see ReportEntryArgs).
enum class DispatchArgs : uint8_t {
    SheetName,          // the part's 帳票名
    GyomuNumberSheet,   // 業務コード, 3 and the 帳票名 (K_DanmenChousa1)
    GyomuSheet,         // 業務コード and the 帳票名 (G_Ruteibunpuzu)
};

struct DispatchCondition {
    DispatchEdition edition = DispatchEdition::Any;
    std::vector<int32_t> bunya;     // 分野コード; empty: any group
    std::vector<int32_t> shubetsu;  // 種別コード; empty: any sub-item

    bool holds(int32_t systemflag, int32_t bunyaCode, int32_t shubetsuCode) const;
};

struct DispatchRow {
    int16_t yosiki = 0;
    std::vector<int32_t> ids;
    DispatchCondition condition;
    QString entry;  // empty: the ID is listed with no entry
    DispatchArgs args = DispatchArgs::SheetName;
};

// Every row, 様式 0 to 3, in table order.
const std::vector<DispatchRow>& ChohyoDispatchTable();

// The outcome of looking a part up.
struct DispatchChoice {
    bool listed = false;             // the 様式 lists the 帳票ID at all
    const DispatchRow* row = nullptr;  // the first row whose condition holds (may have no entry)
};
DispatchChoice ChooseDispatchRow(int16_t yosiki, int32_t chohyoId, int32_t systemflag, int32_t bunyaCode,
                                 int32_t shubetsuCode);

}  // namespace fendle
