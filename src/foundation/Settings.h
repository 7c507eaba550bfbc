#pragma once
// The two settings files beside each program ("TovSys.ini", "TovDB.ini")
// and the configuration record that holds them in memory.

#include "platform/ini/IniFile.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace fendle {

struct SystemConfig {
    QString InputDbPath;
    QString SyukeiDbPath;
    QString OutputDbPath;
    QString MasterDbPath;
    QString MokurokuDbPath;
    QString DataPath;  // ends in "/" once read
    QString ChkPath;   // ends in "/" once read
    QString BCode = QStringLiteral("000000");
    int32_t GCode = 0;
    int32_t SDate = 0;
    int32_t Systemflag = 0;  // 0 river edition, 1 dam-reservoir edition; never written
    int32_t InpAssist = 0;
};

// The program's one configuration record.
extern SystemConfig AppConfig;

inline const char* const kSysIniName = "TovSys.ini";
inline const char* const kDbIniName = "TovDB.ini";

QString ReadIniValue(const QString& file, const QString& section, const QString& key, const QString& defaultValue);
// Writes the values into file in one step (the file written whole anew
// beside it, os::WriteFileReplacing), so that it holds all of them or, when
// it could not be written (false), is as it was; true when it is in place,
// *warning then holding the warning when the disk did not confirm it.
bool WriteIniValues(const QString& file, const std::vector<ini::ProfileEntry>& values, QString* warning = nullptr);
// One value, as above.
bool WriteIniValue(const QString& file, const QString& section, const QString& key, const QString& value, QString* warning = nullptr);

// Fills AppConfig from the two files in folder (which ends in "/").
bool GetIniData(const QString& folder);
// GetIniData of the program folder.
bool LoadSettings();
// Writes AppConfig (all but Systemflag) to the two files in the program folder.
bool SetIniData();
// Writes AppConfig to the two files in the given folder (ends in "/").
bool SetIniDataIn(const QString& folder);
QString GetPhotoFolder();
// The suite's version as the windows and the project records show it ("4.00").
QString GetVersionText();

}  // namespace fendle
