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
// it could not be written or exists and could not be read (false, *said
// saying why), is as it was; true when it is in place, *said then holding
// the warning when the disk did not confirm it.
bool WriteIniValues(const QString& file, const std::vector<ini::ProfileEntry>& values, QString* said = nullptr);
// One value, as above.
bool WriteIniValue(const QString& file, const QString& section, const QString& key, const QString& value, QString* said = nullptr);

// The two files of folder (ends in "/") are one set: their values go in
// together (ini::WriteProfileFiles, the set named after TovSys.ini), so that
// both hold the new values or both are as they were; the programs never
// pair a data folder and edition of one save with the database set of
// another. True when written (*said: the warning when the disk did not
// confirm it). False when not, *said giving why and which way the files
// stand: both as they were, or (putting them back failed too) as the
// failure left them until the next start puts them back, or (what an
// earlier save cut off left could not be settled) as that save left them.
// The two files (links followed to their files) must stand in one folder.
bool WriteSettingsFiles(const QString& folder, const std::vector<ini::ProfileEntry>& sysValues,
                        const std::vector<ini::ProfileEntry>& dbValues, QString* said);
// What a write of the two files that was cut off left is settled before
// they are read (GetIniData, the settings window): both new or both as they
// were, what was resolved said in the program's log. False, and why, when
// it could not be.
bool SettleSettingsFiles(const QString& folder, QString* why);

// Fills AppConfig from the two files in folder (which ends in "/"), what a
// cut-off write of them left settled first.
bool GetIniData(const QString& folder);
// GetIniData of the program folder.
bool LoadSettings();
// Writes AppConfig (all but Systemflag) to the two files in the program folder.
bool SetIniData();
// Writes AppConfig to the two files in the given folder (ends in "/"), as
// one set (WriteSettingsFiles); a failure is shown (the box says which way
// the files stand) and gives false.
bool SetIniDataIn(const QString& folder);
QString GetPhotoFolder();
// The suite's version as the windows and the project records show it ("4.00").
QString GetVersionText();

}  // namespace fendle
