#pragma once
// The step of the aggregation run that later work completes: the edit phase
// says in a box that it is not available yet, so a run never claims work it
// did not do.

namespace fendle {

// The edit phase (report tables of the output database): shows that it is
// not available and returns -1, so the run is not recorded as aggregated.
int HensyuMain();

}  // namespace fendle
