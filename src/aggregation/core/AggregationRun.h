#pragma once
// The aggregation run: the collect phase (copies into the aggregation
// database, the project species catalogue, numbering in the input
// database, numbering exceptions) and then the edit phase (the report tables
// of the output database). The steps are one table, in their fixed order,
// each with the condition under which it runs and whether its result ends
// the run.

#include <array>
#include <functional>
#include <vector>

#include <QString>

namespace fendle {

// The run's success flags; only index 0 is used (set when both phases ended
// with a positive result and no cancel).
using SyuSuccessFlags = std::array<int, 7>;

struct AggregationStep {
    QString name;
    // Whether the step runs for the open project (CurrentGyomu); null: always.
    std::function<bool()> applies;
    std::function<int()> run;
    // A result of 0 or less, or a cancel, ends the run with -1.
    bool endsRunOnFailure = false;
};

// The steps in run order. Tests may replace a step's run function.
std::vector<AggregationStep>& AggregationSteps();

// 1 when both phases succeeded; -1 when the run was cancelled or a phase
// gave 0 or less.
int RunSyuukeiHensyu(SyuSuccessFlags& flags);

// The closing box text of a run that was not cancelled: "データ集計処理が終了しました。"
// for 1 with data found, "データが見つかりませんでした。" for 1 without data and
// for 0, "処理を中止しました。" otherwise.
QString SyuukeiOutcomeText(int result, bool dataFound);

}  // namespace fendle
