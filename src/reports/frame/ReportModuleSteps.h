#pragma once
// The steps every report module repeats around its own cells: the project's
// rows of a report table with the keys bound, the fitting of a row that may
// wrap, and the one error box of a module.
//
// A module's steps run inside one try block: a query that cannot be opened
// has been reported by OpenRecordsetDb and ends the sheet with SheetAborted
// (no second box); any other error reaches the entry's handler, which shows
// one box tagged with the entry's name and gives False:
//
//   try {
//       RecordsetPtr rs = RequireReportRows(QStringLiteral("T_魚類_現地調査票3"),
//                                           QStringLiteral("調査地区=?"), {district});
//       …
//   } catch (...) {
//       ShowSheetError(QStringLiteral("G_Genchichosa1"));
//   }

#include "foundation/DbAccess.h"

#include <QString>
#include <cstdint>
#include <exception>
#include <vector>

namespace fendle {

namespace xlsx {
class Worksheet;
}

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

// How a fitted row height becomes whole points: rounded up, its whole part,
// or the nearest with halves to even.
enum class RowHeightRounding : uint8_t { Up, Down, HalfEven };
// A fitted height in whole points, rounded as asked, so that a page's
// heights add up exactly; a height within a millionth of a point of a whole
// number is not rounded up past it, nor down below it.
long WholeRowHeight(double fitted, RowHeightRounding rounding);

// A text written into a spare column only to measure its row's height
// (merged cells are not measured), cleared again afterwards.
struct MeasuringText {
    long column = 0;
    QString text;
};

// Fits a written row: the measuring texts go into their spare cells, the row
// is auto-fitted, the spare cells are emptied again, and the row takes the
// fitted height in whole points (rounded as asked), never less than
// floorHeight. Returns the height set.
long FitRowHeight(xlsx::Worksheet* ws, long row, const std::vector<MeasuringText>& measuring, long floorHeight,
                  RowHeightRounding rounding = RowHeightRounding::HalfEven);

// "対象データがありません", the text of a sheet without rows.
QString NoDataText();
// Writes the no-data text into (row, column) so that it prints whole: the
// cell shows it at its font size, left-aligned, neither wrapping nor
// shrinking; when the cell (or its merged area, one row high) is narrower
// than the text, the empty cells right of it in its row (merged areas of
// that row alone included) join it in one merged area as wide as the text
// needs, stopping at a written cell, an area reaching into another row and
// the print area's last column. Widths are taken as LibreOffice prints
// them, up to 6 % narrower than the file format's rule.
void WriteNoDataText(xlsx::Worksheet* ws, long row, long column);

// The error box of a module's handler: the error's description and number,
// then "[tag]", critical icon, logged; nothing for SheetAborted (the open
// has told the user). Call it inside a catch block.
void ShowSheetError(const QString& tag);

}  // namespace fendle
