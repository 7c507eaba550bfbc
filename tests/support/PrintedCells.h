#pragma once
// The fixed texts of a sheet as LibreOffice prints them: the words of a PDF
// page as poppler's pdftotext lays them out (-bbox), read against the boxes
// the sheet's cells take on that page (support/PrintedPages.h, columns as
// LibreOffice reads their widths). A text prints whole when every character
// of it is on the page, inside its cell or merged area: a text that wraps
// onto more lines than its box holds, runs past its box's edge, or loses
// characters the cell cut off (LibreOffice leaves them out of the PDF) does
// not.

#include "support/PrintedPages.h"

#include "platform/xlsx/Worksheet.h"

#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

namespace fendle::test {

// A word of a PDF page: its text and box (points from the page's top-left corner).
struct PrintedWord {
    QString text;
    QRectF box;
};

// The words of every page of a PDF, page by page (one run of pdftotext);
// empty with *error set when it fails or is missing.
std::vector<std::vector<PrintedWord>> PdfWordsByPage(const QString& pdf, QString* error);
// The words of one page (1-based).
std::vector<PrintedWord> PdfWordsOfPage(const QString& pdf, int page, QString* error);

// A fixed text of a sheet: the cell or merged area that holds it.
struct SheetText {
    xlsx::CellRect area;
    QString text;
    bool stacked = false;  // East-Asian vertical text: its lines are columns
    QString address() const;  // "A7:C8", "N4"
};

// Every text a sheet's cells hold (not numbers), each with its merged area;
// texts of blanks only are left out.
std::vector<SheetText> SheetTexts(const xlsx::Worksheet& ws);

// How one text came out on a printed page.
struct PrintedText {
    const SheetText* text = nullptr;
    QRectF box;               // its cell or merged area on the paper
    QString printed;          // its characters the page prints near it, in reading order
    QStringList outside;      // its words that stand outside the box, with where
    int lines = 0;            // the lines it printed on
    // The size its smallest characters print at, in points on the paper (a
    // text shrunk to fit its cell prints smaller than its font); 0 when
    // nothing of it printed.
    double size = 0;
    bool whole() const;       // every character printed, all inside the box
    QString describe() const; // what is wrong, for a message
};

// Reads the texts whose cell the page prints (its top-left cell on the page)
// in the page's words: each word goes to the nearest text around it whose
// characters hold it. Texts the page does not print are left out.
std::vector<PrintedText> ReadPrintedTexts(const ExpectedPage& page, const std::vector<SheetText>& texts,
                                          const std::vector<PrintedWord>& words);

}  // namespace fendle::test
