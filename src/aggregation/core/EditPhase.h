#pragma once
// The edit phase of the aggregation run: in one workspace transaction over
// the aggregation and output databases, the report tables every group
// shares (the common chain, one table of steps with the condition under
// which each runs), then the group's own through its dispatcher. Committed
// only when every step gave 1; a cancel or an error rolls every report
// table of the project back to what it was.

#include "aggregation/core/CatalogueNumbering.h"

#include <QString>
#include <functional>
#include <vector>

namespace fendle {

using HensyuStepRun = std::function<int(int32_t code, GyomuMokList& catalogue)>;

struct HensyuStep {
    QString name;
    // Whether the step runs for the open project (CurrentGyomu, edition); null: always.
    std::function<bool()> applies;
    HensyuStepRun run;
};

struct HensyuDispatcher {
    int group = 0;
    // 種別コード the row is for: kAnyKind, or a code; kOtherKind: any but kSyubetuKihonzu.
    int kind = kAnyKind;
    QString name;
    bool catalogue = false;
    HensyuStepRun run;
    static constexpr int kAnyKind = -1;
    static constexpr int kOtherKind = -2;
};

// The common chain in its order; tests may replace a step's run.
std::vector<HensyuStep>& HensyuAllSteps();
// The group dispatchers; tests may replace a run.
std::vector<HensyuDispatcher>& HensyuDispatchers();
// The dispatcher of a group and 種別コード; null for any other group.
const HensyuDispatcher* FindHensyuDispatcher(int group, int kind);

// Opens SyukeiDb and OutputDb in the workspace; false (logged) when either
// cannot be opened (then neither stays open).
bool OutDBOpen();
// The common chain: each applicable step in turn, stopping at the first
// result of 0 or less.
int Hensyu_All_Main(int32_t code, GyomuMokList& catalogue);
// The edit phase: 1 done, 0 cancelled, -1 error.
int HensyuMain();

}  // namespace fendle
