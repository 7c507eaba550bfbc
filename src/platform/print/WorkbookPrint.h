#pragma once
// The spreadsheet program (LibreOffice) for workbooks: printing and previewing
// convert the workbook to PDF with its headless converter, then print through
// the CUPS "lp" command or show the PDF with the desktop's viewer; "open in the
// spreadsheet program" opens the workbook in it. Without LibreOffice the user
// gets a clear message (opening falls back to the desktop's program).

#include "platform/xlsx/Workbook.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

namespace fendle::print {

// LibreOffice ("soffice" or "libreoffice" on the search path or in the
// usual install folders); empty when it is not installed.
QString FindPdfConverter();
// Arguments of one conversion (no shell is involved): a private profile folder,
// headless, PDF into outDir.
QStringList PdfConvertArguments(const QString& workbookPath, const QString& outDir, const QString& profileDir);
QStringList PdfConvertArguments(const QStringList& workbookPaths, const QString& outDir, const QString& profileDir);
// Makes a private profile folder start as one that has already run this
// LibreOffice: without that, every start of the converter takes itself for
// the first after an upgrade and runs its drawing self-test, about three
// seconds of a one-workbook conversion's four. Writes the profile's settings
// file only when it has none (a profile used before is left as it is), whole
// through a temporary beside it (os::WriteFileReplacing); false when it could
// not be written and synced (the conversion then still works, slower).
bool SeedConverterProfile(const QString& profileDir);
// Arguments of "lp" for a PDF (printer empty = the default printer).
QStringList PrintArguments(const QString& pdfPath, const QString& printer, int copies);

// Converts a workbook file to PDF in outDir; false and a reason on failure.
bool ConvertWorkbookToPdf(const QString& workbookPath, const QString& outDir, QString* pdfPath, QString* error);
// Converts several workbook files in one run of the converter, each to
// outDir/<its base name>.pdf (base names must differ). pdfPaths gets the PDFs
// in the order of the workbooks. False when the converter is missing or fails,
// or when any workbook gave no PDF; the reason then names those workbooks.
bool ConvertWorkbooksToPdf(const QStringList& workbookPaths, const QString& outDir, QStringList* pdfPaths,
                           QString* error);

// Writes the workbook to a private folder and converts it; shows the message on
// failure. The private copy counts as written once it has its name, synced or not.
bool WorkbookToPdf(xlsx::Workbook& wb, QString* pdfPath);
bool PrintWorkbook(xlsx::Workbook& wb, const QString& printer = QString(), int copies = 1);
bool PreviewWorkbook(xlsx::Workbook& wb);

// Opens a workbook file in the spreadsheet program, started detached with an
// argument list (never a shell); without LibreOffice, with the desktop's
// program for the file. False and a reason when neither could start.
bool OpenInSpreadsheetProgram(const QString& workbookPath, QString* error);

// The message shown when the converter is missing.
QString ConverterMissingMessage();

// Test hooks: a converter path to use instead of the search (empty string = absent,
// a null QString = search as usual), the desktop's file opener, and the detached
// start of the spreadsheet program (program, arguments) -> started.
void SetPdfConverterForTest(const QString& path);
void SetDesktopOpenerForTest(std::function<bool(const QUrl&)> opener);
void SetDetachedStarterForTest(std::function<bool(const QString&, const QStringList&)> starter);

}  // namespace fendle::print
