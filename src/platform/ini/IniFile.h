#pragma once
// Profile files with the semantics of the Windows profile-string functions:
// [section] headers, key=value lines, case-insensitive names, values trimmed
// and stripped of one pair of surrounding quotes, files in CP932 with CR LF.

#include <QString>

#include <vector>

namespace fendle::ini {

// Reads a value. A missing file, section or key gives the default. The value
// is cut to bufferSize - 1 bytes of CP932, never inside a character.
QString GetPrivateProfileString(const QString& section, const QString& key, const QString& defaultValue,
                                const QString& file, int bufferSize = 255);

// Writes a value, creating the file and section when missing and keeping the
// rest of the file as it was (the whole file anew beside it, then in its
// place). False when the file cannot be written; a new file in place whose
// folder the disk did not confirm is written (true), with that warning in
// *warning (os::PlacedNotSyncedText).
bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& file, QString* warning = nullptr);

// One value of a profile file to write.
struct ProfileEntry {
    QString section, key, value;
};
// Writes several values in one new file put in place (as above): the file
// holds all of them or, when it cannot be written, is as it was; never some.
bool WritePrivateProfileStrings(const std::vector<ProfileEntry>& entries, const QString& file, QString* warning = nullptr);

}  // namespace fendle::ini
