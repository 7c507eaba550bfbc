#pragma once
// Row colours the entry forms' unit lists use: a stored unit is tinted, a unit
// without stored rows is white.

#include <QColor>

inline const QColor kStored(192, 192, 255);
inline const QColor kWhite(255, 255, 255);
// A locked cell.
inline const QColor kCyan(0, 255, 255);
