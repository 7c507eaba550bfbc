#pragma once
// The files of an export run, placed together as one set (os::PlaceSet,
// named after the first file): each is built whole, written in CP932 with
// CR LF into a temporary file beside its target (os::Temporary); only when
// every one is written are they put in place together, the earlier files
// kept aside until every new one is in place and on the disk. A failure
// before that puts the earlier files back and leaves no temporary file
// behind; when putting them back fails too, the next export of the same
// files puts them back first. A failure after (the placing's record could
// not be synced) leaves the new files in place, and they count as written. An
// export cut off half-way is undone or completed by the next start of either
// program or the next export of the same files (RecoverExportFiles, which
// the placing runs first too).

#include <QString>
#include <QStringList>
#include <vector>

namespace fendle {

struct ExportTextFile {
    QString path;
    QStringList lines;  // each written followed by CR LF
};

// False with a reason when a file could not be written or put in place.
// True when the new files are in place; when the disk did not confirm them,
// *error holds that warning (os::PlacedNotSyncedText).
bool PlaceExportFiles(const std::vector<ExportTextFile>& files, QString* error);
// Resolves a placing of the files whose first file is firstPath that a run
// cut off; false with a reason when it could not.
bool RecoverExportFiles(const QString& firstPath, QString* error);

// The characters of text that CP932 cannot hold (each written as "?"), as "U+XXXX".
QStringList Cp932MissingCharacters(const QString& text);

}  // namespace fendle
