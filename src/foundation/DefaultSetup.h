#pragma once
#include <QString>

namespace fendle {

// Creates the data folder dataDir (with its photo and exchange folders) and
// writes TovSys.ini / TovDB.ini into programDir pointing at it.
bool CreateDefaultSetup(const QString& dataDir, const QString& programDir, QString* error);

}  // namespace fendle
