#pragma once
// The shared spreadsheet operations every program uses for its workbook
// output, on the program's own workbook engine. "Excel" in the names is the
// engine: ExcelApp() is the program's application object, empty until
// StartExcel and emptied by QuitExcel. Every operation reports by result.

#include "platform/text/Value.h"
#include "platform/xlsx/Workbook.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>
#include <vector>

namespace fendle {

// The program's spreadsheet application: its switches and the workbooks it holds open.
class ExcelApplication {
public:
    bool displayAlerts = true;
    bool interactive = true;
    bool screenUpdating = true;
    bool visible = false;

    // Opens a file into a workbook the application owns; nullptr and an error on failure.
    xlsx::Workbook* openWorkbook(const QString& path, ErrInfo* err);
    xlsx::Workbook* addWorkbook();
    bool closeWorkbook(xlsx::Workbook* wb);
    bool holds(const xlsx::Workbook* wb) const;
    int workbookCount() const { return int(books_.size()); }

private:
    std::vector<std::unique_ptr<xlsx::Workbook>> books_;
};

// The program's application object (nullptr when not started).
ExcelApplication* ExcelApp();

bool StartExcel();
bool QuitExcel();
bool SetExcelUpdating(bool flag);
bool OpenWorkbook(xlsx::Workbook*& wb, const QString& path, bool create, bool replace);
bool CloseWorkbook(xlsx::Workbook*& wb);
// Saves wb to path, or to the file it belongs to once that exists. A new file
// in place whose folder could not be synced counts as saved (said in a
// warning box, and logged); false (after the box) when the earlier file stayed.
bool SaveWorkbook(xlsx::Workbook* wb, const QString& path);
bool SheetExists(xlsx::Workbook* wb, const QString& name);
bool DeleteSheet(xlsx::Workbook* wb, const QString& name);
QString CleanSheetName(const QString& text, const QString& replacement);
// At every tenth sheet saves wb to its file (as SaveWorkbook counts and tells a save)
// and works on with the workbook reopened from it.
bool ExlSheetCountSave(xlsx::Workbook*& wb);
bool ExlSheetCopy(xlsx::Workbook*& wb, const QString& source, QString& name);
bool ExlSheetCopy2(const QString& templatePath, xlsx::Workbook* wb, const QString& sheet, QString& name);
// ExlSheetCopy2 from a template workbook already read (left unchanged).
bool ExlSheetCopyFrom(const xlsx::Workbook& tpl, xlsx::Workbook* wb, const QString& sheet, QString& name);
bool SetCellText(xlsx::Worksheet* ws, long row, long column, const QString& text);
QString ToExcelLineBreaks(const QString& text);
bool CopyCellRange(xlsx::Worksheet* ws, long row1, long column1, long row2, long column2, xlsx::Worksheet* dest,
                   long row, long column);
bool MergeCellRange(xlsx::Worksheet* ws, long row1, long column1, long row2, long column2);
bool SetHorizontalAlignment(xlsx::Worksheet* ws, int alignment, long row1, long column1, long row2 = 0,
                            long column2 = 0);
bool SetWrapText(xlsx::Worksheet* ws, bool flag, long row1, long column1, long row2 = 0, long column2 = 0);
bool SetRowPageBreak(xlsx::Worksheet* ws, long row);
bool SetColumnPageBreak(xlsx::Worksheet* ws, long column);
bool SetRangeBorders(xlsx::Worksheet* ws, long row1, long column1, long row2, long column2, int left, int right,
                     int top, int bottom, int insideVertical, int insideHorizontal, int weight);
bool InsertPictureInCell(xlsx::Worksheet* ws, long row, long column, const QString& picturePath);
QString ColumnLetters(long n);
bool OpenInExcel(const QString& fileName);
bool OpenInExcel(const QStringList& fileNames);  // elements 1 .. count (element 0 is not used)
void ShowExcelError();                    // the last error of these operations
void ShowExcelError(const ErrInfo& err);

// Further operations.
bool SetVerticalAlignment(xlsx::Worksheet* ws, int alignment, long row1, long column1, long row2 = 0,
                          long column2 = 0);
bool SetTextOrientation(xlsx::Worksheet* ws, int orientation, long row1, long column1, long row2 = 0,
                        long column2 = 0);
bool SetShrinkToFit(xlsx::Worksheet* ws, bool flag, long row1, long column1, long row2 = 0, long column2 = 0);
bool SetInteriorColor(xlsx::Worksheet* ws, long color, long row1, long column1, long row2 = 0, long column2 = 0);
bool SetCellFormat(xlsx::Worksheet* ws, int hAlign, int vAlign, int orientation, bool merge, bool shrink, long row1,
                   long column1, long row2 = 0, long column2 = 0);
bool ActivateSheet(xlsx::Workbook* wb, const QString& name);
xlsx::Worksheet* AddSheet(xlsx::Workbook* wb, QString& name);
bool GetSheetNames(xlsx::Workbook* wb, QStringList& names);  // names(1 .. count); element 0 empty
bool PrintPreviewWorkbook(xlsx::Workbook* wb);
bool GetUsedRange(xlsx::Worksheet* ws, long& firstColumn, long& firstRow, long& lastColumn, long& lastRow);
QString GetRangeAddress(const xlsx::Range& range);
QString AddressToNumbers(const QString& address, int mode);
bool SetColumnWidths(xlsx::Worksheet* ws, const std::vector<double>& widths);  // widths[1 ..]
std::vector<double> GetColumnWidths(xlsx::Worksheet* ws, long n);              // [1 .. n] in points
QString GetExcelVersion(bool exact);

// Opens a file or folder with the desktop's program for it (the hook below
// when set); false when no program could be started.
bool OpenWithDesktop(const QUrl& url);
// Test hook: replaces the desktop's "open this file" (QDesktopServices::openUrl) and the start
// of the spreadsheet program on a file (print::OpenInSpreadsheetProgram).
void SetUrlOpenerForTest(std::function<bool(const QUrl&)> opener);
// Test hook: makes the next reopen of the tenth-sheet save fail (count).
void SetExcelReopenFailuresForTest(int count);

}  // namespace fendle
