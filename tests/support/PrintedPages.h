#pragma once
// What a workbook asks of the printed page, worked out from its page setup
// alone (paper, orientation, margins, zoom or fit to pages, print area,
// print titles, manual breaks, row heights and column widths by the file
// format's own width rule or as LibreOffice reads them), where each printed
// row and column stands on the paper, and what a PDF of it holds (pages
// rendered with poppler's pdftoppm, the box of everything drawn inside the
// margins).

#include "platform/xlsx/Workbook.h"

#include <QRectF>
#include <QString>
#include <map>
#include <utility>
#include <vector>

namespace fendle::test {

// One page the workbook's setup makes, in print order (down, then over). Rows
// run onto the next page where the page is full or at a manual break; columns
// only at a manual break, as a page is meant to hold the whole width of its
// part of the print area.
struct ExpectedPage {
    QString sheet;
    int row1 = 0, row2 = 0, col1 = 0, col2 = 0;  // the body cells on the page
    double paperWidth = 0, paperHeight = 0;      // points
    double leftMargin = 0, rightMargin = 0, topMargin = 0, bottomMargin = 0;
    double scale = 1;
    // Horizontal extent of the ruled lines and filled cells on the page (print
    // titles included), in points on paper; width 0 when the page has none.
    double ruledWidth = 0;
    // Width of all the page's columns (print titles included) on paper.
    double columnsWidth = 0;
    // Where each printed row and column (print titles included, hidden ones
    // left out) stands on the paper: top and bottom, left and right edge, in
    // points from the page's top-left corner.
    std::map<int, std::pair<double, double>> rowSpans, columnSpans;
    double printableWidth() const { return paperWidth - leftMargin - rightMargin; }
    // The box on the paper of the part of a cell range this page prints (a
    // merged area running on past the page ends at its edge); empty when the
    // page prints none of its rows or none of its columns.
    QRectF box(const xlsx::CellRect& area) const;
};

// How column widths become points: by the file format's rule (whole pixels
// of the default font's rounded digit width, the width a workbook promises),
// or as LibreOffice reads them (the stated width times the default font's
// unrounded digit advance; a default of whole characters gets five screen
// pixels of padding), which is where its printed cells stand.
enum class ColumnWidthRule { FileFormat, LibreOffice };
double ColumnWidthPoints(const xlsx::Worksheet& ws, int c, ColumnWidthRule rule);

// The pages every sheet of the workbook prints, in order; a page on which
// nothing is drawn is not printed (as the spreadsheet program leaves it out).
// A page fitted to the paper takes the largest whole percentage that fits
// its columns and rows by the rule's widths.
std::vector<ExpectedPage> ExpectedPages(const xlsx::Workbook& wb, ColumnWidthRule rule = ColumnWidthRule::FileFormat);
// "魚類様式: 2 pages (rows 1-66, 67-126 × columns 1-11)" for messages.
QString DescribePages(const std::vector<ExpectedPage>& pages);

// One rendered page: its size and the box of its dark pixels (points, 1 px = 1 pt).
struct RenderedPage {
    double width = 0, height = 0;
    bool blank = true;
    double left = 0, right = 0;  // within the body (between the top and bottom margins)
};

// Renders every page of a PDF at 72 dpi; the body box is measured between the
// given top and bottom margins of each page (margins per page, in order; pages
// past the list use the last). Empty with *error set when pdftoppm fails.
std::vector<RenderedPage> RenderPdfPages(const QString& pdf, const std::vector<ExpectedPage>& layout, QString* error);
// Writes the first page of a PDF as a PNG (96 dpi).
bool FirstPageAsPng(const QString& pdf, const QString& png, QString* error);

}  // namespace fendle::test
