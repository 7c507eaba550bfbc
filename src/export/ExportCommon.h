#pragma once
// Pieces the two export runs share: the error report (box and message-list
// line), the checks of the exchange folder and the file name, writing the
// built files, a record line, and where each catalogue position is read.

#include "export/ColumnCatalogue.h"
#include "export/ExportFiles.h"
#include "foundation/ListPrint.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace fendle {

class Recordset;

// An error box (title "エラー") whose text also goes into the message list.
void ReportExportError(const QString& text, QStringList& messages);
// The exchange folder is set and fileName can stand as one path component;
// else the error is reported and the result is false.
bool CheckExportTarget(const QString& fileName, QStringList& messages);
// Creates the files' folders and puts the files in place together
// (PlaceExportFiles); a failure is reported. After a failure the earlier
// files stand, unless putting them back failed too (the next export's
// recovery puts them back first) or the new files were in place but not
// known to be on the disk (they stay); a folder made for them stays.
bool WriteExportFiles(const std::vector<ExportTextFile>& files, QStringList& messages);
// First of an export run: finishes (undoes or completes) the placing of the
// files whose first file is firstPath that an earlier run left cut off; a
// failure is reported.
bool RecoverExportTarget(const QString& firstPath, QStringList& messages);
// One record line: the row number, the project columns (when not empty) and
// each cell's first text and, when it has one, its second.
QString CsvRecordLine(int32_t row, const QString& project, const std::vector<CsvCell>& cells);
// The field of the recordset each position reads (by the name of its source
// expression where it has one, else by its own), -1 for a position without a
// name or a column the rows lack; the columns lacked are named in one
// message-list line under label.
std::vector<int> CsvPositionSources(const Recordset& rs, const CsvColumnList& columns, const QHash<QString, QString>& sources,
                                    const QString& label, QStringList& messages);

}  // namespace fendle
