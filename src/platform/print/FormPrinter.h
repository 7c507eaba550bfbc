#pragma once
// Printing filled forms: the job calls the print code makes (driver, init,
// form, data fields, output, end) over our .fed layouts, rendered with
// QPainter onto the default printer or into a PDF file.
//
// A job runs CoSetPrinterDriver, CoInit (loads the form file), CoPrintForm,
// any number of CoPrintDataField, CoPrintOut (emits one page) and CoTerm. The
// last argument of every call is the job handle: CoSetPrinterDriver gives it a
// value, the others use it. Results: 0 is success.
//
// Where pages go is chosen once per program: to the default printer (the
// start state), or into one PDF file that collects every page printed until
// the output is set again (no printer is needed then). Every emitted page is
// also kept in a spool that tests read (form, fields placed, fields unknown).

#include "platform/print/FedForm.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace fendle {

// Result codes beside 0.
inline constexpr long kCoErrNoPrinter = 1;
inline constexpr long kCoErrNoForm = 2;
inline constexpr long kCoErrBadHandle = 3;
inline constexpr long kCoErrNoField = 4;
inline constexpr long kCoErrOutput = 5;

long CoSetPrinterDriver(long a1, long a2, long a3, long a4, long a5, long a6, long a7, long a8, long a9, long a10,
                        long a11, long a12, long a13, long& job);
long CoInit(long owner, long a2, long a3, long a4, long a5, long a6, long a7, long a8, long a9, long a10,
            const QString& formPath, const QString& option, long& job);
long CoPrintForm(const QString& option, long& job);
// Fills a named field; kCoErrNoField when the form has no such field (the
// value is still recorded in the spool as not placed).
long CoPrintDataField(const QString& field, const QString& value, long& job);
long CoPrintOut(long& job);
long CoTerm(long& job);

// One emitted page.
struct PrintedPage {
    QString formFile;  // file name of the form
    QString formTitle;
    QHash<QString, QString> placed;  // fields of the form that received a text
    QStringList unknown;             // names the form does not have
};

// Output target.
void SetPrintToPrinter();
void SetPrintToPdf(const QString& pdfPath);
QString PrintPdfPath();  // empty when printing to the printer
// After CoPrintOut into the PDF file: the warning when the file is in place
// but the disk did not confirm it (os::PlacedNotSyncedText), else "".
QString PrintOutputWarning();
bool PrinterAvailable();

// Pages emitted since the last ClearPrintSpool.
const std::vector<PrintedPage>& PrintSpool();
void ClearPrintSpool();

}  // namespace fendle
