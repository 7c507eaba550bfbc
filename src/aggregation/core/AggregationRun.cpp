#include "aggregation/core/AggregationRun.h"

#include "aggregation/core/AggregationCommon.h"
#include "aggregation/core/CatalogueNumbering.h"
#include "aggregation/core/CollectPhase.h"
#include "aggregation/core/EditPhase.h"
#include "aggregation/core/ResultNumbering.h"
#include "foundation/ProgressWindow.h"
#include "foundation/SharedState.h"

namespace fendle {

namespace {

std::vector<AggregationStep> defaultSteps()
{
    const auto group = [] { return static_cast<int>(CurrentGyomu.分野コード); };
    return {
        {QStringLiteral("SyukeiMain"), nullptr, [] { return SyukeiMain(-1); }, true},
        // Plants (not the base map), fish, amphibians and birds: at most one holds.
        {QStringLiteral("Syo_SyuDataGet"),
         [group] {
             const int g = group();
             return (g == kBunyaPlant && CurrentGyomu.種別コード == 1) || g == kBunyaFish || g == kBunyaRyohaho ||
                    g == kBunyaBird;
         },
         [] { return Syo_SyuDataGet(); }, true},
        // A failed numbering ends the run: a run that says it finished has numbered every row.
        {QStringLiteral("Idou_SyuDataGet"), nullptr, [] { return Idou_SyuDataGet(); }, true},
        // Numbering exceptions that cannot be opened only mean there are none;
        // read only in part, they mark the run failed, which stops it here.
        {QStringLiteral("LoadNumberingException"), nullptr, [] { return LoadNumberingException(); }, false},
        {QStringLiteral("HensyuMain"), nullptr, [] { return HensyuMain(); }, true},
    };
}

}  // namespace

std::vector<AggregationStep>& AggregationSteps()
{
    static std::vector<AggregationStep> steps = defaultSteps();
    return steps;
}

int RunSyuukeiHensyu(SyuSuccessFlags& flags)
{
    SyukeiRun().reset();
    ResetNumberingExceptions();
    if (MsgFrm* f = MsgFrm::Current()) f->setWindowTitle(QStringLiteral("データ集計処理"));
    SyuLog(QStringLiteral("【集計】"));
    int r = 1;
    for (const AggregationStep& step : AggregationSteps()) {
        if (step.applies && !step.applies()) continue;
        SyukeiRun().Failed = false;
        const int result = step.run();
        // a step that went on past what it could not read has not done its work
        if (SyukeiRun().Failed) return -1;
        if (!step.endsRunOnFailure) continue;
        r = result;
        if (ProgressCancelled || r <= 0) return -1;
    }
    flags[0] = 1;
    return r;
}

QString SyuukeiOutcomeText(int result, bool dataFound)
{
    if (result == 1 && dataFound) return QStringLiteral("データ集計処理が終了しました。");
    if (result == 1 || result == 0) return QStringLiteral("データが見つかりませんでした。");
    return QStringLiteral("処理を中止しました。");
}

}  // namespace fendle
