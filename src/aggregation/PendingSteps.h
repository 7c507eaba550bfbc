#pragma once
// Steps of the aggregation run that later work completes. Until then each
// says in the progress list (or, for the edit phase, in a box) that it is
// not available yet, so a run never claims work it did not do.

#include <cstdint>

namespace fendle {

// The project species catalogue, last step of the collect phase: 1.
int Syu_Mokuroku(int32_t gyomuCode);
// Numbering of important and alien species in the result rows: 1.
int Syo_SyuDataGet();
int Idou_SyuDataGet();
// Numbering exceptions of the species lists: 1.
int LoadNumberingException();
// The edit phase (report tables of the output database): shows that it is
// not available and returns -1, so the run is not recorded as aggregated.
int HensyuMain();

}  // namespace fendle
