#pragma once
// The files of an export run, placed together through the steps of the
// FileSync layer: each is built whole, written in CP932 with CR LF under a
// temporary name beside its target and synced to the disk, and only when
// every one is written are they renamed over their targets (each earlier
// file first renamed to ".NAME.bak") and their folders synced; the earlier
// files are removed only after that sync. A failure on the way (a folder
// that cannot be synced too) leaves every target as it was (one already
// replaced gets its earlier file back), and no temporary file stays behind.

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace fendle {

struct ExportTextFile {
    QString path;
    QStringList lines;  // each written followed by CR LF
};

// False with a reason when a file could not be written or put in place.
bool PlaceExportFiles(const std::vector<ExportTextFile>& files, QString* error);

// The characters of text that CP932 cannot hold (each written as "?"), as "U+XXXX".
QStringList Cp932MissingCharacters(const QString& text);

// Test hook: called before each rename onto a target (0, 1, …); false makes
// the placing fail there.
void SetExportPlaceHookForTest(std::function<bool(int)> hook);

}  // namespace fendle
