#pragma once
// Profile files with the semantics of the Windows profile-string functions:
// [section] headers, key=value lines, case-insensitive names, values trimmed
// and stripped of one pair of surrounding quotes, files in CP932 with CR LF.

#include <QString>

#include <vector>

namespace fendle::ini {

// Reads a value. A missing file, section or key gives the default (so does a
// file that cannot be read). The value is cut to bufferSize - 1 bytes of
// CP932, never inside a character.
QString GetPrivateProfileString(const QString& section, const QString& key, const QString& defaultValue,
                                const QString& file, int bufferSize = 255);

// Whether the values of a profile file can be read: true when they can, and
// when nothing stands under the name (a missing file holds no values);
// false when something stands there that cannot be read (its mode, a folder
// under its name, a read error), *reason then the system's reason
// (os::ErrnoText). Its values then read as the defaults, as a missing
// file's do, and a write of it is refused.
bool ProfileFileReadable(const QString& file, QString* reason = nullptr);

// Writes a value, creating the file and section when missing and keeping the
// rest of the file as it was (the whole file anew beside it, then in its
// place). False when the file cannot be written, and when it exists but
// cannot be read: it is then left as it is (a new file of the given values
// alone would lose its others); *said says why. A new file in place whose
// folder the disk did not confirm is written (true), with that warning in
// *said (os::PlacedNotSyncedText).
bool WritePrivateProfileString(const QString& section, const QString& key, const QString& value,
                               const QString& file, QString* said = nullptr);

// One value of a profile file to write.
struct ProfileEntry {
    QString section, key, value;
};
// Writes several values in one new file put in place (as above): the file
// holds all of them or, when it cannot be written, is as it was; never some.
bool WritePrivateProfileStrings(const std::vector<ProfileEntry>& entries, const QString& file, QString* said = nullptr);

// The values of one file of a set of profile files.
struct ProfileFileValues {
    QString file;
    std::vector<ProfileEntry> entries;
};
// How a write of a set of profile files ended.
enum class ProfileSetResult {
    Written,            // every file holds its new values (*said: the warning when the disk did not confirm them)
    Unchanged,          // not written: every file is as it was (*said: why)
    NotYetPutBack,      // not written, and putting the earlier files back failed too: they stand as that
                        // failure left them until the next RecoverProfileFiles puts them back (*said: why)
    EarlierNotSettled,  // not written: what an earlier write cut off left could not be settled (a step
                        // failed, or its journal is refused and stays for a person to look at), and the
                        // files stand as that write left them (*said: why)
};
// Writes the values of several profile files as one set: each file that
// changes is written whole anew beside it (a link at its file, with the
// file's permissions), then all are put in place together (os::PlaceSet,
// named after the first file's real file, whose journal stands beside it),
// so that every file holds its new values or every one is as it was. The
// files' real files (links followed) must stand in one folder: files of
// different folders are refused before anything is written (Unchanged).
// Every file is read before anything is written: one that exists and
// cannot be read leaves the whole set as it is (Unchanged).
ProfileSetResult WriteProfileFiles(const std::vector<ProfileFileValues>& files, QString* said = nullptr);
// Settles what a write of such a set that was cut off left (its journal,
// beside the first file's real file): every file new, or every file as it
// was. Run before the files are read. False, and why, when it could not be
// (the journal stays for the next try); a journal it resolved is told in
// resolved (os::RecoverSet).
bool RecoverProfileFiles(const QString& firstFile, QString* error = nullptr, QString* resolved = nullptr);

}  // namespace fendle::ini
