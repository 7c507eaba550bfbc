#pragma once
// Reading the CSV files of a survey data file set on the import side: the
// file into lines, and the lines into table blocks (table line "0", name,
// record count; field-name line "-1", names; record lines). Lines that begin
// with "File" or "Ver" are skipped wherever they stand.
//
// The reader trusts nothing in the file: a block fails when its record count
// is not a whole number or differs from the record lines present, when a
// record's field count differs from the field-name line, on an empty line,
// on a record before the field names and on a block without a table name.
// Memory follows the lines present, never a count written in the file.

#include <QString>
#include <QStringList>
#include <vector>

namespace fendle::os {
class OutsideFolder;
}

namespace fendle::quandel {

struct ImportBlock {
    QString table;                      // without its quotes
    QStringList fields;                 // field names, from index 0
    std::vector<QStringList> records;   // values without their quotes, one list per record
    int tableLine = 0;                  // line number of the table line
};

// Reads the CP932 CSV file at relative below a set into lines from index 1
// (element 0 empty), through os::OutsideFolder. False when the file cannot be
// read or is refused, or holds bytes that are not CP932 (a NUL among them):
// the reason, naming the file, is the run's cause (LogCause).
bool ReadImportCsv(const os::OutsideFolder& set, const QString& relative, QStringList& lines);
// The same for a file by its path (its folder taken as the set's).
bool ReadImportCsv(const QString& path, QStringList& lines);

// Reads the block that starts at index (from 1) and leaves index on the
// table line of the next block, or past the last line. False, with the
// reason in why, when the block is damaged; the indented log lines name the
// table, the line and the field counts.
bool GetTableData(const QStringList& lines, ImportBlock& block, int& index, QString* why = nullptr);

}  // namespace fendle::quandel
