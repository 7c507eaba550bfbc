#pragma once
// What every program with windows (varnel, quandel, caddow) sets up once its
// application exists and before its first window: the program's name and the
// filter that keeps every window inside its screen (WindowPlacement.h), and
// the rule that keeps side-by-side tick boxes level (TickBoxes.h).

#include <QString>

namespace fendle {

void StartProgramWindows(const QString& applicationName);

}  // namespace fendle
