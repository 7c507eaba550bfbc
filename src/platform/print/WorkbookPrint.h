#pragma once
// Printing and previewing workbooks: the workbook is written to a file,
// converted to PDF by the office suite's headless converter when it is
// installed, then printed through the CUPS "lp" command or shown with the
// desktop's PDF viewer. Without the converter the user gets a clear message.

#include "platform/xlsx/Workbook.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

namespace fendle::print {

// The converter program ("soffice" or "libreoffice" on the search path or in the
// usual install folders); empty when it is not installed.
QString FindPdfConverter();
// Arguments of one conversion (no shell is involved): a private profile folder,
// headless, PDF into outDir.
QStringList PdfConvertArguments(const QString& workbookPath, const QString& outDir, const QString& profileDir);
// Arguments of "lp" for a PDF (printer empty = the default printer).
QStringList PrintArguments(const QString& pdfPath, const QString& printer, int copies);

// Converts a workbook file to PDF in outDir; false and a reason on failure.
bool ConvertWorkbookToPdf(const QString& workbookPath, const QString& outDir, QString* pdfPath, QString* error);

// Writes the workbook to a private folder and converts it; shows the message on failure.
bool WorkbookToPdf(xlsx::Workbook& wb, QString* pdfPath);
bool PrintWorkbook(xlsx::Workbook& wb, const QString& printer = QString(), int copies = 1);
bool PreviewWorkbook(xlsx::Workbook& wb);

// The message shown when the converter is missing.
QString ConverterMissingMessage();

// Test hooks: a converter path to use instead of the search (empty string = absent,
// a null QString = search as usual), and the desktop's file opener.
void SetPdfConverterForTest(const QString& path);
void SetPdfOpenerForTest(std::function<bool(const QUrl&)> opener);

}  // namespace fendle::print
