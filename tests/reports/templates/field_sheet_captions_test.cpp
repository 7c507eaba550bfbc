// Every caption of every field sheet's template prints whole, as LibreOffice
// prints the template workbooks: the field sheets are the 現地調査 reports of
// the shipped list named as survey or record forms (…調査票, …記録票), in the
// workbook of every kind of project that is offered them, both editions. Each
// template workbook is printed once, with its field sheets alone; the PDF's
// words (pdftotext -bbox) are read against the boxes the sheet's cells take
// on each page (support/PrintedCells.h). A caption whose characters are not
// all printed, or stand outside its cell or merged area (a caption that
// wraps onto more lines than its row holds, or runs past its box), is a
// finding naming the workbook, sheet, cell and text; so is a caption that
// prints below the least size allowed on its page (SmallestReadableSize):
// 6 pt, as small as a surveyor reads on paper, or, on a page printed at a
// scale that brings the templates' smallest caption font (7 pt) below 6 pt,
// what 7 pt prints at that scale. So a caption shrunk to fit a narrow cell,
// or set in a smaller font, is a finding; one set at 7 pt on a page printed
// at 66 % is not, though it prints at 4.6 pt. How many readings print below
// 6 pt, and how small, is printed (docs/design/tests.md).

#include "reports/ShippedReportList.h"
#include "reports/frame/ReportRun.h"

#include "platform/print/WorkbookPrint.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/Worksheet.h"
#include "support/PrintedCells.h"
#include "support/TestEnv.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <set>

namespace fendle::test {
namespace {

// The field sheets of the shipped list: 現地調査 (様式 1) reports that are survey or record forms.
bool IsFieldSheet(const ListRow& r)
{
    return r.yosiki == 1 && (r.name.contains(QStringLiteral("調査票")) || r.name.contains(QStringLiteral("記録票")));
}

// The smallest size a caption may print at on a page, in points on the
// paper: the smaller of 6 pt (as small as a surveyor reads a printed form)
// and what the templates' smallest caption font (7 pt) prints at the page's
// scale. A page printed at a scale that brings 7 pt below 6 pt prints all
// its captions that small; there no caption may print smaller than 7 pt
// does at the page's scale (a 7 pt caption shrunk to fit, or a smaller
// font), and none is held to 6 pt.
constexpr double kReadableSize = 6;
constexpr double kSmallestCaptionFont = 7;
// A size as the PDF gives it passes the size set by a few hundredths of a
// point (LibreOffice's own units; a 6 pt text measures 5.99).
constexpr double kSizePlay = 0.1;

double SmallestReadableSize(const ExpectedPage& page)
{
    return std::min(kReadableSize, kSmallestCaptionFont * page.scale);
}

// Template workbook → its field sheets, in the order of the list.
std::map<QString, QStringList> FieldSheetsByWorkbook()
{
    std::map<QString, QStringList> books;
    for (const ProjectKind& k : projectKinds()) {
        const QString book = TemplateFileName(k.systemflag, k.bunya, k.shubetsu);
        for (const ListRow& r : shippedList())
            if (k.offered(r) && IsFieldSheet(r) && !books[book].contains(r.name)) books[book] << r.name;
    }
    return books;
}

TEST(FieldSheetCaptions, EveryCaptionPrintsWholeAndReadable)
{
    ASSERT_FALSE(print::FindPdfConverter().isEmpty()) << "LibreOffice is not installed (scripts/test installs it)";
    const std::map<QString, QStringList> books = FieldSheetsByWorkbook();
    int listed = 0;
    for (const auto& [book, sheets] : books) listed += int(sheets.size());
    // Both editions' field sheets of every group: a list that lost its field
    // sheets would check nothing.
    ASSERT_GE(books.size(), 15u);
    ASSERT_GE(listed, 47);

    // Each workbook with its field sheets alone, printed in one run of the office suite.
    TempFolder copies, pdfFolder;
    QStringList paths;
    std::map<QString, std::unique_ptr<xlsx::Workbook>> workbooks;
    for (const auto& [book, sheets] : books) {
        QString why;
        std::unique_ptr<xlsx::Workbook> wb = xlsx::Workbook::open(QStringLiteral(FENDLE_BIN_DIR "/フォームExl/") + book, &why);
        ASSERT_TRUE(wb) << book.toStdString() << ": " << why.toStdString();
        for (const QString& name : wb->sheetNames())
            if (!sheets.contains(name)) ASSERT_TRUE(wb->deleteSheet(wb->sheet(name), &why)) << why.toStdString();
        for (const QString& name : sheets)
            ASSERT_TRUE(wb->sheetExists(name)) << book.toStdString() << " lacks the field sheet " << name.toStdString();
        paths << copies.file(book);
        ASSERT_TRUE(wb->saveAs(paths.back(), &why)) << why.toStdString();
        workbooks[book] = std::move(wb);
    }
    QStringList pdfs;
    QString why;
    ASSERT_TRUE(print::ConvertWorkbooksToPdf(paths, pdfFolder.path(), &pdfs, &why)) << why.toStdString();
    ASSERT_EQ(pdfs.size(), paths.size());

    QStringList findings, small, mismeasured, unmatched;
    // The readings below 6 pt (each allowed on its page's scale) and the least size read.
    int belowSix = 0;
    double leastRead = 1e9;
    std::set<std::pair<QString, QString>> worked;
    int i = 0;
    for (const auto& [book, sheets] : books) {
        const QString pdf = pdfs[i++];
        ASSERT_TRUE(QFileInfo(pdf).isFile()) << "no PDF of " << book.toStdString();
        KeepOutput(pdf, QStringLiteral("field_sheet_captions_") + QFileInfo(pdf).fileName());
        const xlsx::Workbook& wb = *workbooks[book];
        const std::vector<ExpectedPage> pages = ExpectedPages(wb, ColumnWidthRule::LibreOffice);
        const std::vector<std::vector<PrintedWord>> words = PdfWordsByPage(pdf, &why);
        ASSERT_FALSE(words.empty()) << why.toStdString();
        if (words.size() != pages.size()) {
            ADD_FAILURE() << book.toStdString() << " printed " << words.size() << " pages where its setup makes "
                          << DescribePages(pages).toStdString();
            continue;
        }
        std::map<QString, std::vector<SheetText>> textsOf;
        for (size_t p = 0; p < pages.size(); ++p) {
            const ExpectedPage& page = pages[p];
            auto found = textsOf.find(page.sheet);
            if (found == textsOf.end()) found = textsOf.emplace(page.sheet, SheetTexts(*wb.sheet(page.sheet))).first;
            const std::vector<PrintedText> read = ReadPrintedTexts(page, found->second, words[p]);
            int matched = 0;
            for (const PrintedText& t : read) {
                if (!t.printed.isEmpty()) ++matched;
                const QString where = QStringLiteral("%1 「%2」 %3 「%4」 (page %5)")
                                          .arg(book, page.sheet, t.text->address(),
                                               QString(t.text->text).replace(u'\n', QStringLiteral("\\n")))
                                          .arg(p + 1);
                if (!t.whole()) findings << QStringLiteral("%1: %2").arg(where, t.describe());
                if (t.printed.isEmpty()) continue;
                const double least = SmallestReadableSize(page);
                if (t.size < kReadableSize - kSizePlay) ++belowSix;
                leastRead = std::min(leastRead, t.size);
                if (t.size < least - kSizePlay)
                    small << QStringLiteral("%1: prints at %2 pt, below %3 pt")
                                 .arg(where)
                                 .arg(t.size, 0, 'f', 1)
                                 .arg(least, 0, 'f', 1);
                // A caption nothing shrinks prints at its font's size at the
                // page's scale: the sizes read from the PDF are the sizes printed.
                const xlsx::CellStyle style = wb.sheet(page.sheet)->style(t.text->area.r1, t.text->area.c1);
                const double set = style.font.size * page.scale;
                if (!style.align.shrink && std::abs(t.size - set) > kSizePlay)
                    mismeasured << QStringLiteral("%1: read at %2 pt, set at %3 pt")
                                       .arg(where)
                                       .arg(t.size, 0, 'f', 2)
                                       .arg(set, 0, 'f', 2);
            }
            // A page whose words fall in none of its cells is laid out
            // otherwise than the sheet says: its captions were not read.
            if (matched == 0)
                unmatched << QStringLiteral("%1 「%2」 page %3 (%4 captions)").arg(book, page.sheet).arg(p + 1).arg(read.size());
            else
                worked.insert({book, page.sheet});
        }
    }
    std::cout << belowSix << " caption readings print below " << kReadableSize << " pt, on pages whose scale brings "
              << kSmallestCaptionFont << " pt below it; the smallest prints at " << leastRead << " pt\n";
    EXPECT_TRUE(unmatched.isEmpty()) << "printed pages that match no cell of their sheet:\n"
                                     << unmatched.join(u'\n').toStdString();
    EXPECT_EQ(int(worked.size()), listed) << "field sheets whose printed captions were read, of those listed";
    EXPECT_TRUE(findings.isEmpty()) << findings.size() << " captions print cut:\n" << findings.join(u'\n').toStdString();
    EXPECT_TRUE(small.isEmpty()) << small.size() << " captions print below the least size of their page (6 pt, or 7 pt at the page's scale where that is less):\n"
                                 << small.join(u'\n').toStdString();
    EXPECT_TRUE(mismeasured.isEmpty()) << mismeasured.size() << " captions that do not shrink read at another size than set:\n"
                                       << mismeasured.join(u'\n').toStdString();
}

}  // namespace
}  // namespace fendle::test
