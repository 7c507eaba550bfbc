#pragma once
// The dispatchers of the groups' sheets (fish, benthic animals, plankton,
// the base map, plants, amphibians, reptiles and mammals, birds, insects):
// each a table of steps (order, edition, name, run) walked by one chain
// routine, which runs the steps of the open edition in turn and stops at the
// first result of 0 or less.

#include "aggregation/core/EditPhase.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace fendle {

enum class StepEdition { Both, River, Dam };

struct HensyuChainStep {
    int order = 0;  // the step's place in its edition
    StepEdition edition = StepEdition::Both;
    QString name;
    HensyuStepRun run;
};

// The step tables; tests may replace a step's run.
std::vector<HensyuChainStep>& GyoMainSteps();
std::vector<HensyuChainStep>& TeiMainSteps();
std::vector<HensyuChainStep>& PtnMainSteps();
std::vector<HensyuChainStep>& KizuMainSteps();
std::vector<HensyuChainStep>& SyoMainSteps();
std::vector<HensyuChainStep>& RyoMainSteps();
std::vector<HensyuChainStep>& CyoMainSteps();
std::vector<HensyuChainStep>& KonMainSteps();

// The names of the steps that run in an edition, in their order.
QStringList HensyuChainNames(const std::vector<HensyuChainStep>& steps, bool dam);
// Runs the steps of the edition of AppConfig; the result of the last, or
// the first of 0 or less.
int RunHensyuChain(const std::vector<HensyuChainStep>& steps, int32_t code, GyomuMokList& catalogue);

int Hensyu_Gyo_Main(int32_t code);
int Hensyu_Tei_Main(int32_t code);
int Hensyu_Ptn_Main(int32_t code, GyomuMokList& catalogue);
int Hensyu_Kizu_Main(int32_t code);
int Hensyu_Syo_Main(int32_t code);
int Hensyu_Ryo_Main(int32_t code);
int Hensyu_Cyo_Main(int32_t code, GyomuMokList& catalogue);
int Hensyu_Kon_Main(int32_t code, GyomuMokList& catalogue);

}  // namespace fendle
