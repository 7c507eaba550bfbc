/*
 * Holds the one shared binding, created empty at its first use.
 */
#include "foundation/ProgressContext.h"

namespace fendle {

ProgressContext& ProgressTitleSource()
{
    static ProgressContext ctx;
    return ctx;
}

}  // namespace fendle
