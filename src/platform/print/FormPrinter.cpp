/*
 * Keeps print jobs in a table keyed by handle and turns each filled form into one output page. The
 * job calls look up their job in a shared state object and refuse a handle whose earlier steps
 * have not succeeded. Field values gather in the job until CoPrintOut copies them to the spool and
 * sends the page to the default printer, or adds it to the pages of the PDF. A non-empty PDF path
 * in that shared state selects the PDF. The state has no lock, so calls must not overlap across
 * threads.
 */
#include "platform/print/FormPrinter.h"

#include "platform/os/FileSync.h"

#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QBuffer>

#include <map>

namespace fendle {

namespace {

struct Job {
    bool driverSet = false;
    bool initialised = false;
    print::FedForm form;
    QHash<QString, QString> values;
    QStringList unknown;
};

struct PrintState {
    std::map<long, Job> jobs;
    long nextHandle = 1;
    QString pdfPath;
    // Holds copies of form and values, so a page can be drawn again after its job has moved on or
    // ended.
    std::vector<std::pair<print::FedForm, QHash<QString, QString>>> pdfPages;
    std::vector<PrintedPage> spool;
    QString outputWarning;
};

PrintState& st()
{
    static PrintState s;
    return s;
}

// The pointer stays valid while other jobs are added, since map nodes do not move; it dies when
// CoTerm erases the job.
Job* jobOf(long handle)
{
    const auto it = st().jobs.find(handle);
    return it == st().jobs.end() ? nullptr : &it->second;
}

QPageLayout layoutOf(const print::FedForm& f)
{
    return QPageLayout(QPageSize(f.paper), f.orientation, QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
}

// Writes every page collected for the PDF target (the file is replaced whole).
bool writePdf()
{
    PrintState& s = st();
    QBuffer buffer;
    // Pages are drawn in memory first, so a drawing step that returns false leaves the file on
    // disk untouched. The inner block ends the painter and writer before the buffer is read.
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(300);
        pdf.setCreator(QStringLiteral("Fendle"));
        pdf.setTitle(QFileInfo(s.pdfPath).completeBaseName());
        bool first = true;
        QPainter painter;
        for (const auto& [form, values] : s.pdfPages) {
            // The layout has to be set before begin or newPage to apply to the page they start;
            // forms of different paper can thus share one PDF.
            pdf.setPageLayout(layoutOf(form));
            if (first) {
                if (!painter.begin(&pdf)) return false;
                first = false;
            } else if (!pdf.newPage()) {
                return false;
            }
            print::RenderFedPage(painter, form, values);
        }
        if (painter.isActive()) painter.end();
    }
    // A file in place whose folder the disk did not confirm is written: its warning is kept.
    QString why;
    const os::ReplaceResult placed = os::WriteFileReplacing(s.pdfPath, buffer.data(), &why);
    s.outputWarning = placed == os::ReplaceResult::PlacedNotSynced ? why : QString();
    return placed != os::ReplaceResult::Unchanged;
}

bool printPage(const print::FedForm& form, const QHash<QString, QString>& values)
{
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull()) return false;
    QPrinter printer(info, QPrinter::HighResolution);
    printer.setFullPage(true);
    printer.setPageLayout(layoutOf(form));
    printer.setDocName(form.title);
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    print::RenderFedPage(painter, form, values);
    return painter.end();
}

}  // namespace

long CoSetPrinterDriver(long, long, long, long, long, long, long, long, long, long, long, long, long, long& job)
{
    // Handles count up from 1 and are not reused after CoTerm, so 0 never names a job.
    const long h = st().nextHandle++;
    Job j;
    j.driverSet = true;
    st().jobs[h] = std::move(j);
    job = h;
    return 0;
}

long CoInit(long, long, long, long, long, long, long, long, long, long, const QString& formPath, const QString&,
            long& job)
{
    Job* j = jobOf(job);
    if (!j || !j->driverSet) return kCoErrBadHandle;
    if (st().pdfPath.isEmpty() && !PrinterAvailable()) return kCoErrNoPrinter;
    QString why;
    if (!print::LoadFedForm(formPath, j->form, &why)) return kCoErrNoForm;
    j->initialised = true;
    j->values.clear();
    j->unknown.clear();
    return 0;
}

long CoPrintForm(const QString&, long& job)
{
    Job* j = jobOf(job);
    return j && j->initialised ? 0 : kCoErrBadHandle;
}

long CoPrintDataField(const QString& field, const QString& value, long& job)
{
    Job* j = jobOf(job);
    if (!j || !j->initialised) return kCoErrBadHandle;
    if (!j->form.field(field)) {
        j->unknown << field;
        return kCoErrNoField;
    }
    // A field given twice keeps the last value.
    j->values.insert(field, value);
    return 0;
}

QString PrintOutputWarning() { return st().outputWarning; }

long CoPrintOut(long& job)
{
    st().outputWarning.clear();
    Job* j = jobOf(job);
    if (!j || !j->initialised) return kCoErrBadHandle;
    PrintedPage page;
    page.formFile = QFileInfo(j->form.path).fileName();
    page.formTitle = j->form.title;
    page.placed = j->values;
    page.unknown = j->unknown;
    st().spool.push_back(page);
    bool ok = true;
    if (!st().pdfPath.isEmpty()) {
        // Printing three pages writes the file three times, with 1, 2 and then 3 pages. A page
        // stays collected even if its write fails, so the next call includes it again.
        st().pdfPages.emplace_back(j->form, j->values);
        ok = writePdf();
    } else {
        ok = printPage(j->form, j->values);
    }
    // Form and initialised flag remain, so the same handle can fill another page without a new
    // CoInit.
    j->values.clear();
    j->unknown.clear();
    return ok ? 0 : kCoErrOutput;
}

long CoTerm(long& job)
{
    const bool known = st().jobs.erase(job) > 0;
    return known ? 0 : kCoErrBadHandle;
}

void SetPrintToPrinter()
{
    st().pdfPath.clear();
    st().pdfPages.clear();
}

void SetPrintToPdf(const QString& pdfPath)
{
    st().pdfPath = pdfPath;
    // Setting even the same path again starts over: the next page replaces the file with a
    // one-page PDF.
    st().pdfPages.clear();
}

QString PrintPdfPath() { return st().pdfPath; }

bool PrinterAvailable() { return !QPrinterInfo::defaultPrinter().isNull(); }

const std::vector<PrintedPage>& PrintSpool() { return st().spool; }
void ClearPrintSpool() { st().spool.clear(); }

}  // namespace fendle
