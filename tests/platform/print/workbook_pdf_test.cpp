// Every workbook the suite wrote, printed through the print layer: converted
// to PDF by LibreOffice, each PDF holding the pages its page setup makes, each
// page within its margins and as wide as its ruled table.
//
// The workbooks arrive through test::KeepOutput, which under CTest copies
// each into its part of the run's spool folder (the roads, the report tests,
// the rest); a test of this program per part converts the part's workbooks
// once every test of the part has ended (a cleanup of the part's fixture,
// tests/CMakeLists.txt). A few probe workbooks of known pagination go into
// each part's run, so the page model below is itself checked against
// hand-counted pages in every run. A spooled workbook
// with a "<name>.pages" file beside it (test::SpoolPrintedPageCheck) also
// carries the page count a report test expects of it: that count is
// checked here too, under the test's name. A workbook whose cells say
// "対象データがありません" prints the whole text each time (LibreOffice
// leaves out the characters a cell cuts off, so the PDF's text shows a cut;
// a probe with one cut text shows that the count catches it).

#include "support/PrintedPages.h"

#include "platform/print/WorkbookPrint.h"
#include "platform/xlsx/Range.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/XlConstants.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

using namespace fendle;

namespace {

// A bordered block of rows r1..r2 over columns c1..c2 with a value in each row.
void ruledRows(xlsx::Worksheet* ws, int r1, int r2, int c1, int c2)
{
    for (int r = r1; r <= r2; ++r) ws->cells(r, c1).setText(QStringLiteral("行%1").arg(r));
    xlsx::Range block = ws->range(r1, c1, r2, c2);
    for (int edge : {xlsx::xlEdgeLeft, xlsx::xlEdgeRight, xlsx::xlEdgeTop, xlsx::xlEdgeBottom, xlsx::xlInsideVertical,
                     xlsx::xlInsideHorizontal})
        block.setBorderLineStyle(edge, xlsx::xlContinuous);
}

struct Probe {
    const char* name;
    int pages;  // counted by hand from the setup
    std::function<void(xlsx::Worksheet*)> build;
    int noDataWhole = -1;  // the no-data texts that print whole, where the probe has any
};

// Twelve columns of 12 characters (113 px, 84.75 pt at the 11 pt default
// font): five fit the 494.5 pt of A4 portrait between 0.7 in margins.
void twelveWideColumns(xlsx::Worksheet* ws)
{
    for (int c = 1; c <= 12; ++c) ws->setColumnWidth(c, 12);
    ruledRows(ws, 1, 5, 1, 12);
}

const Probe kProbes[] = {
    // 40 rows of 15 pt fit one page; manual breaks above rows 15 and 30 make three.
    {"probe_manual_breaks", 3,
     [](xlsx::Worksheet* ws) {
         for (int r = 1; r <= 40; ++r) ws->setRowHeight(r, 15);
         ruledRows(ws, 2, 40, 2, 3);
         ws->setRowPageBreak(15, true);
         ws->setRowPageBreak(30, true);
     }},
    // Manual column breaks before columns 6 and 11: columns 1-5, 6-10 and 11-12 across.
    {"probe_column_pages", 3,
     [](xlsx::Worksheet* ws) {
         twelveWideColumns(ws);
         ws->setColumnPageBreak(6, true);
         ws->setColumnPageBreak(11, true);
     }},
    // The same table fitted to one page wide.
    {"probe_fit_one_wide", 1,
     [](xlsx::Worksheet* ws) {
         twelveWideColumns(ws);
         ws->pageSetup().fitToPages = true;
         ws->pageSetup().fitToPagesWide = 1;
         ws->pageSetup().fitToPagesTall = 0;
     }},
    // 60 rows of 20 pt under 0.75 in margins (733.9 pt): rows 1-36, then the two
    // title rows and rows 37-60.
    {"probe_title_rows", 2,
     [](xlsx::Worksheet* ws) {
         for (int r = 1; r <= 60; ++r) ws->setRowHeight(r, 20);
         ruledRows(ws, 1, 60, 1, 4);
         ws->pageSetup().printTitleRows = QStringLiteral("$1:$2");
     }},
    // A fresh workbook's eight default columns (8 digits and the padding
    // each) fit A4 portrait between 0.7 in margins.
    {"probe_eight_default_columns", 1, [](xlsx::Worksheet* ws) { ruledRows(ws, 1, 10, 1, 8); }},
    // A3 landscape at 50 %: the twelve columns (1017 pt, 508.5 pt printed) on one page.
    {"probe_a3_landscape_zoom", 1,
     [](xlsx::Worksheet* ws) {
         twelveWideColumns(ws);
         ws->pageSetup().paperSize = xlsx::xlPaperA3;
         ws->pageSetup().orientation = xlsx::xlLandscape;
         ws->pageSetup().zoom = 50;
     }},
    // The check of the no-data text must be able to fail: A1's text is cut by
    // its narrow column and the filled B1 beside it, A3's runs over empty cells.
    {"probe_no_data_text_cut", 1,
     [](xlsx::Worksheet* ws) {
         ws->setColumnWidth(1, 6);
         ws->cells(1, 1).setText(QStringLiteral("対象データがありません"));
         ws->cells(1, 2).setText(QStringLiteral("x"));
         ws->cells(3, 1).setText(QStringLiteral("対象データがありません"));
     },
     1},
};

// The cores this process may run on.
int UsableCores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    return sched_getaffinity(0, sizeof set, &set) == 0 ? std::max(1, CPU_COUNT(&set)) : 1;
}

// Converts the books through the print layer in as many LibreOffice processes
// at once as there are cores (at most four), each with its share of the books
// (every n-th), its own output folder and its own profile; the PDFs come back
// in the order of the books.
bool ConvertOnEveryCore(const QStringList& books, const QString& out, QStringList* pdfs, QString* error)
{
    const int parts = std::clamp(UsableCores(), 1, std::max<int>(1, std::min<int>(4, int(books.size()))));
    const size_t count = static_cast<size_t>(parts);
    std::vector<QStringList> share(count), sharePdfs(count);
    std::vector<QString> shareError(count);
    std::vector<char> converted(count, 0);
    for (int i = 0; i < int(books.size()); ++i) share[size_t(i % parts)] << books[i];
    std::vector<std::thread> workers;
    for (int p = 0; p < parts; ++p)
        workers.emplace_back([&, p] {
            const QString dir = out + QStringLiteral("/part%1").arg(p + 1);
            converted[size_t(p)] = QDir().mkpath(dir) &&
                                   print::ConvertWorkbooksToPdf(share[size_t(p)], dir, &sharePdfs[size_t(p)], &shareError[size_t(p)]);
        });
    for (std::thread& w : workers) w.join();
    pdfs->clear();
    for (int p = 0; p < parts; ++p) {
        if (!converted[size_t(p)]) {
            if (error) *error = shareError[size_t(p)];
            return false;
        }
        if (sharePdfs[size_t(p)].size() != share[size_t(p)].size()) {
            if (error) *error = QStringLiteral("a share of the workbooks came back with %1 PDFs for %2 books")
                                    .arg(sharePdfs[size_t(p)].size())
                                    .arg(share[size_t(p)].size());
            return false;
        }
    }
    for (int i = 0; i < int(books.size()); ++i) *pdfs << sharePdfs[size_t(i % parts)][i / parts];
    return true;
}

const QString kNoDataText = QStringLiteral("対象データがありません");

// The cells of a workbook that hold the no-data text.
int NoDataCells(const xlsx::Workbook& wb)
{
    int n = 0;
    for (int i = 1; i <= wb.sheetCount(); ++i) {
        const xlsx::Worksheet& ws = *wb.sheet(i);
        for (int r = 1; r <= ws.lastRow(); ++r)
            for (int c = 1; c <= int(ws.rowsRef()[size_t(r - 1)].cells.size()); ++c)
                if (ws.findCell(r, c) && ws.text(r, c) == kNoDataText) ++n;
    }
    return n;
}

// The text of a PDF (poppler's pdftotext); empty with *error set when it fails.
QString PdfText(const QString& pdf, QString* error)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) {
        *error = QStringLiteral("pdftotext is missing: install the Debian package poppler-utils (scripts/test installs it)");
        return QString();
    }
    QProcess p;
    p.start(tool, {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *error = QStringLiteral("pdftotext failed on %1: %2").arg(pdf, QString::fromLocal8Bit(p.readAllStandardError()));
        return QString();
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// What a workbook's page setup makes and what its PDF printed.
struct BookPages {
    bool opened = false;
    QString error;  // why the workbook did not open or its PDF did not render
    std::vector<test::ExpectedPage> expected;
    std::vector<test::RenderedPage> printed;
    int noDataCells = 0;   // cells saying "対象データがありません"
    int noDataPrinted = 0; // the whole text in the PDF's text
    QString textError;     // why the PDF's text could not be read
};

// Opens every book and renders its PDF on as many threads as there are cores
// (rendering runs pdftoppm and reads its pages back, about a sixth of the
// run on one core, while on one thread the other cores stood idle). The
// checks then go through the results in the order of the books.
std::vector<BookPages> MeasureOnEveryCore(const QStringList& books, const QStringList& pdfs)
{
    std::vector<BookPages> measured(size_t(books.size()));
    std::atomic<int> next{0};
    auto work = [&] {
        for (int i = next++; i < int(books.size()); i = next++) {
            BookPages& book = measured[size_t(i)];
            auto wb = xlsx::Workbook::open(books[i], &book.error);
            book.opened = bool(wb);
            if (!wb) continue;
            book.expected = test::ExpectedPages(*wb);
            book.printed = test::RenderPdfPages(pdfs[i], book.expected, &book.error);
            book.noDataCells = NoDataCells(*wb);
            if (book.noDataCells > 0) book.noDataPrinted = int(PdfText(pdfs[i], &book.textError).count(kNoDataText));
        }
    };
    std::vector<std::thread> workers;
    for (int t = 1; t < std::clamp(UsableCores(), 1, 8); ++t) workers.emplace_back(work);
    work();
    for (std::thread& w : workers) w.join();
    return measured;
}

// Removes the part's spool folder when its run is over, so that test programs
// started by hand afterwards spool nothing into it.
struct SpoolCloser {
    QString folder;
    ~SpoolCloser() { QDir(folder).removeRecursively(); }
};

// The parts of the spool (tests/CMakeLists.txt names them).
std::vector<std::string> SpoolParts()
{
    std::vector<std::string> parts;
    for (const QString& p : QStringLiteral(FENDLE_WORKBOOK_SPOOL_PARTS).split(u',', Qt::SkipEmptyParts)) parts.push_back(p.toStdString());
    return parts;
}

class WorkbooksAsPdf : public ::testing::TestWithParam<std::string> {};

}  // namespace

TEST_P(WorkbooksAsPdf, EveryWrittenWorkbookPrintsThePagesItsSetupMakes)
{
    const QString part = QString::fromStdString(GetParam());
    SpoolCloser closeSpool{QStringLiteral(FENDLE_WORKBOOK_SPOOL "/") + part};
    ASSERT_FALSE(print::FindPdfConverter().isEmpty())
        << "LibreOffice is not installed: install the Debian package libreoffice-calc (scripts/test installs it)";

    test::TempFolder tmp;
    QStringList books;
    QMap<QString, int> handCounted;
    QMap<QString, int> wholeNoDataTexts;  // probes whose no-data texts are counted by hand
    for (const Probe& probe : kProbes) {
        auto wb = xlsx::Workbook::create();
        probe.build(wb->sheet(1));
        const QString path = tmp.file(QString::fromLatin1(probe.name) + QStringLiteral(".xlsx"));
        QString err;
        ASSERT_TRUE(wb->saveAs(path, &err)) << err.toStdString();
        // The page model agrees with the hand count before it judges any PDF.
        auto back = xlsx::Workbook::open(path, &err);
        ASSERT_TRUE(back) << err.toStdString();
        EXPECT_EQ(int(test::ExpectedPages(*back).size()), probe.pages)
            << probe.name << ": " << test::DescribePages(test::ExpectedPages(*back)).toStdString();
        books << path;
        handCounted.insert(path, probe.pages);
        if (probe.noDataWhole >= 0) wholeNoDataTexts.insert(path, probe.noDataWhole);
    }
    const QDir spool(closeSpool.folder);
    const QStringList spooled = spool.entryList({QStringLiteral("*.xlsx")}, QDir::Files, QDir::Name);
    for (const QString& f : spooled) books << spool.filePath(f);
    std::cout << "[ info ] " << spooled.size() << " workbooks of the suite's part " << GetParam() << " and " << std::size(kProbes)
              << " probes converted on " << std::clamp(UsableCores(), 1, 4) << " cores" << std::endl;

    const QString out = tmp.file(QStringLiteral("pdf"));
    ASSERT_TRUE(QDir().mkpath(out));
    QStringList pdfs;
    QString err;
    // A workbook LibreOffice cannot convert is a fault of the workbook engine.
    ASSERT_TRUE(ConvertOnEveryCore(books, out, &pdfs, &err)) << err.toStdString();
    ASSERT_EQ(pdfs.size(), books.size());
    const std::vector<BookPages> measured = MeasureOnEveryCore(books, pdfs);
    for (int i = 0; i < books.size(); ++i) {
        const QString name = QFileInfo(books[i]).fileName();
        SCOPED_TRACE(name.toStdString());
        const QString base = QFileInfo(books[i]).completeBaseName();
        test::KeepOutput(pdfs[i], base + QStringLiteral(".pdf"));
        if (!qEnvironmentVariableIsEmpty("FENDLE_TEST_OUTPUT")) {
            const QString png = tmp.file(base + QStringLiteral(".png"));
            EXPECT_TRUE(test::FirstPageAsPng(pdfs[i], png, &err)) << err.toStdString();
            test::KeepOutput(png, base + QStringLiteral(".pdf.png"));
        }

        const BookPages& book = measured[size_t(i)];
        ASSERT_TRUE(book.opened) << book.error.toStdString();
        const std::vector<test::ExpectedPage>& expected = book.expected;
        const std::vector<test::RenderedPage>& printed = book.printed;
        ASSERT_FALSE(printed.empty()) << book.error.toStdString();
        if (handCounted.contains(books[i])) {
            EXPECT_EQ(int(printed.size()), handCounted.value(books[i]));
        }
        QFile pagesFile(books[i].chopped(5) + QLatin1String(test::PrintedPagesSuffix));
        if (pagesFile.open(QIODevice::ReadOnly)) {
            for (const QString& line : QString::fromUtf8(pagesFile.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
                const QStringList want = line.split(u'\t');
                bool number = false;
                const int pages = want.value(0).toInt(&number);
                EXPECT_TRUE(number) << "a damaged page count beside the workbook: " << line.toStdString();
                EXPECT_EQ(int(printed.size()), pages) << "the pages " << want.value(1).toStdString() << " expects";
            }
        }
        // Every no-data text prints whole (a text box may print one more);
        // the probe with a cut text counts exactly the texts printed whole.
        EXPECT_TRUE(book.textError.isEmpty()) << book.textError.toStdString();
        if (wholeNoDataTexts.contains(books[i])) {
            EXPECT_EQ(book.noDataCells, 2);
            EXPECT_EQ(book.noDataPrinted, wholeNoDataTexts.value(books[i]))
                << "a cut no-data text counted as printed whole: the check below could not fail";
        } else
            EXPECT_GE(book.noDataPrinted, book.noDataCells)
            << "\"" << kNoDataText.toStdString() << "\" is cut: " << book.noDataCells << " cells, printed whole "
            << book.noDataPrinted << " times";
        if (expected.empty()) {
            // Nothing to print (an empty sheet without a print area): a PDF
            // still has a page, and it must be blank.
            EXPECT_EQ(printed.size(), 1u);
            EXPECT_TRUE(printed.front().blank) << "an empty workbook printed something";
            continue;
        }
        EXPECT_EQ(printed.size(), expected.size()) << "the setup makes " << test::DescribePages(expected).toStdString();
        for (size_t p = 0; p < std::min(printed.size(), expected.size()); ++p) {
            const test::ExpectedPage& want = expected[p];
            const test::RenderedPage& got = printed[p];
            SCOPED_TRACE(QStringLiteral("page %1: %2 rows %3-%4, columns %5-%6")
                             .arg(p + 1)
                             .arg(want.sheet)
                             .arg(want.row1)
                             .arg(want.row2)
                             .arg(want.col1)
                             .arg(want.col2)
                             .toStdString());
            EXPECT_NEAR(got.width, want.paperWidth, 2) << "paper or orientation";
            EXPECT_NEAR(got.height, want.paperHeight, 2) << "paper or orientation";
            if (got.blank) {
                ADD_FAILURE() << "a page the setup fills prints blank";
                continue;
            }
            // The page's columns fit between its margins by the file format's
            // width rule: a workbook whose columns do not fit is itself at fault.
            EXPECT_LE(want.columnsWidth, want.printableWidth()) << "the workbook's columns are wider than its page";
            // Nothing runs into the side margins: every column of the page is on it.
            EXPECT_GE(got.left, want.leftMargin - 2);
            EXPECT_LE(got.right, want.paperWidth - want.rightMargin + 2);
            // The ruled table is as wide as its columns: LibreOffice reads widths
            // through the default font's unrounded digit width, at most 6 % off
            // the file format's whole-pixel rule.
            if (want.ruledWidth > 0) {
                EXPECT_GE(got.right - got.left, want.ruledWidth * 0.94);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Spool, WorkbooksAsPdf, ::testing::ValuesIn(SpoolParts()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });
