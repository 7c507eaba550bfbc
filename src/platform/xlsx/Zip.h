#pragma once
// Minimal zip access for the workbook engine (libzip): read every member of
// a package into memory, or write a package from memory.

#include <QByteArray>
#include <QMap>
#include <QString>
#include <functional>
#include <utility>
#include <vector>

namespace fendle::xlsx {

// Reads all members; false and a reason when the file is not a readable zip.
bool readZip(const QString& path, QMap<QString, QByteArray>* members, QString* error);
// Writes the members in order (deflated) to path; false and a reason on failure.
bool writeZip(const QString& path, const std::vector<std::pair<QString, QByteArray>>& members, QString* error);

// Tests only: called while writeZip writes a package to disk, with the share
// written so far (0 to 1), so a test can stop the process half-way through
// the file. An empty function ends it.
void SetZipWriteProgressHookForTest(std::function<void(double)> hook);

}  // namespace fendle::xlsx
