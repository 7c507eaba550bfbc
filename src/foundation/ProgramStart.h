#pragma once
// What every program with windows (varnel, quandel, caddow) sets up once its
// application exists and before its first window: the program's name and the
// filter that keeps every window inside its screen (WindowPlacement.h).

#include <QString>

namespace fendle {

void StartProgramWindows(const QString& applicationName);

}  // namespace fendle
