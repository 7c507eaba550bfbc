#include "foundation/ProgressContext.h"

#include "foundation/SharedState.h"

namespace fendle {

ProgressContext& ProgressTitleSource()
{
    // Bound to the program's SurveyContext; tests may bind their own readers.
    static ProgressContext ctx{[] { return SurveyContext.調査項目名; }, [] { return int(SurveyContext.調査年度); }};
    return ctx;
}

}  // namespace fendle
