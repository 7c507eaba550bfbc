#pragma once
// The working lists of the two vegetation-area families of the base map
// (river edition): the sections of the change list by section and the two
// levee classes of the 1 km pitch list. The family's frame creates its list,
// empty or with its two levee classes, and hands it to its three part steps,
// which fill and read it; it lives for one frame call. Positions are 0-based
// here: the sheet's index i (from 1) is position i - 1.

#include <QString>
#include <cstdint>
#include <vector>

namespace fendle {

// One river section (T_区間設定, in 整列番号 order) with the base vegetation
// classes found inside it, in ascending code order.
struct KukanEntry {
    int32_t 河川コード = 0;
    int32_t 区分コード = 0;
    double 距離1 = 0;
    double 距離2 = 0;
    std::vector<int32_t> classes;  // 植生基本分類コード
};
using KukanList = std::vector<KukanEntry>;

// A 1 km stretch of a river: its 距離コード as the query gives it and the
// area on each bank.
struct PitchDistanceEntry {
    QString 距離コード;
    double left = 0;
    double right = 0;
};

// A river of a levee class with its bank totals and stretches.
struct PitchRiverEntry {
    int32_t 河川コード = 0;
    QString 河川名;
    double left = 0;
    double right = 0;
    std::vector<PitchDistanceEntry> stretches;
};

// A levee class (堤防区分コード 1 or 2): its communities, by the 出力順 of
// their rows (position + 1), and its rivers in 河川コード order.
struct LeveeClassEntry {
    int32_t 堤防区分コード = 0;
    std::vector<int32_t> communities;  // 植生群落コード
    std::vector<PitchRiverEntry> rivers;
};
using LeveeClassList = std::vector<LeveeClassEntry>;

}  // namespace fendle
