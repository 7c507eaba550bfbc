#pragma once
// The long-run scope: whether a long run is under way in this process. The
// report run holds a LongRunScope for as long as it writes; the main window
// of each program refuses its close meanwhile and says so with
// RunUnderWayCloseText().

#include <QString>

namespace fendle {

// A long run under way (the report run) for as long as one of these lives:
// the main window refuses its close meanwhile.
class LongRunScope {
public:
    LongRunScope();
    ~LongRunScope();
    LongRunScope(const LongRunScope&) = delete;
    LongRunScope& operator=(const LongRunScope&) = delete;
    static bool Active();
};

// The box of a main window whose close is refused while a long run is under way.
QString RunUnderWayCloseText();

}  // namespace fendle
