#pragma once
// The two settings files beside each program ("TovSys.ini", "TovDB.ini")
// and the configuration record that holds them in memory.

#include <QString>
#include <cstdint>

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
// Writes one value (the file written whole anew beside it, os::WriteFileReplacing):
// false when the file could not be written; true when it is in place, *warning
// then holding the warning when the disk did not confirm it.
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
