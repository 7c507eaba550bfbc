#pragma once
// What the fish report modules share beyond the frame: the survey header
// writer of the list sheets with the river name in both editions
// (SetKihonHeaderE), the project's rows of a report table with the keys
// bound, the fitting of a row that may wrap, and the one error box of a
// module. The sheet copy is the frame's CopyReportSheet.
//
// A module's steps run inside one try block: a query that cannot be opened
// has been reported by OpenRecordsetDb and ends the sheet with SheetAborted
// (no second box); any other error reaches the entry's handler, which shows
// one box tagged with the entry's name and gives False.

#include "foundation/DbAccess.h"
#include "reports/frame/PageBlocks.h"

#include <QString>
#include <exception>
#include <vector>

namespace fendle {

namespace xlsx {
class Worksheet;
}

// Row 2: 地整_都道府県名 in column 1, 事務所_部局名 in 8, 水系名 in 15, 河川名 in
// 22 (in both editions), 調査年度 in 29.
void SetKihonHeaderE(xlsx::Worksheet* ws);

// A sheet that ends because a query could not be opened (the box was shown).
struct SheetAborted : std::exception {
    const char* what() const noexcept override { return "sheet aborted"; }
};

// Opens "SELECT * FROM table WHERE 業務コード=? [AND conditions] ORDER BY
// orderBy" read only on ReportDb, the project's code and params bound
// (conditions use ? for them); the table is checked against the output
// database's catalog. False when it could not be opened (already reported).
bool OpenReportRows(const QString& table, RecordsetPtr& rs, const QString& conditions = QString(),
                    const SqlParams& params = {}, const QString& orderBy = QStringLiteral("出力順"));
// The same, throwing SheetAborted when it could not be opened.
RecordsetPtr RequireReportRows(const QString& table, const QString& conditions = QString(),
                               const SqlParams& params = {}, const QString& orderBy = QStringLiteral("出力順"));

// Fits a written row: the measuring texts go into their spare cells, the row
// is auto-fitted, the spare cells are emptied again, and the row takes the
// fitted height in whole points (rounded up), never less than floorHeight.
// Returns the height set.
long FitRowHeight(xlsx::Worksheet* ws, long row, const std::vector<MeasuringText>& measuring, long floorHeight);

// The error box of a module's handler: the error's description and number,
// then "[tag]", critical icon, logged. Call inside a catch block.
void ShowSheetError(const QString& tag);

// "○" for a true Yes/No field; "" for false and Null.
QString MarkIfTrue(const Field& field);

}  // namespace fendle
