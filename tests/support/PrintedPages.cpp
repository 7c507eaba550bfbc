#include "support/TestEnv.h"
#include "support/PrintedPages.h"

#include "platform/xlsx/Range.h"
#include "platform/xlsx/Shape.h"
#include "platform/xlsx/TextMeasure.h"
#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/XlConstants.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>

namespace fendle::test {

namespace {

using xlsx::CellRect;
using xlsx::Worksheet;

constexpr double kPointsPerMm = 72.0 / 25.4;

// Paper in points, portrait (the paper sizes the templates and the code use).
QSizeF paperOf(int paperSize)
{
    switch (paperSize) {
    case xlsx::xlPaperA3: return {297 * kPointsPerMm, 420 * kPointsPerMm};
    case xlsx::xlPaperA5: return {148 * kPointsPerMm, 210 * kPointsPerMm};
    case xlsx::xlPaperB4: return {257 * kPointsPerMm, 364 * kPointsPerMm};
    case xlsx::xlPaperB5: return {182 * kPointsPerMm, 257 * kPointsPerMm};
    case 1: return {612, 792};  // Letter
    default: return {210 * kPointsPerMm, 297 * kPointsPerMm};
    }
}

bool hasLine(const xlsx::BorderEdge& e) { return e.style != xlsx::LineStyle::None; }

// What a cell puts on paper: a value, a ruled edge or a fill.
bool cellShows(const Worksheet& ws, int r, int c)
{
    const xlsx::Cell* cell = ws.findCell(r, c);
    if (!cell) return false;
    if (cell->type != xlsx::Cell::Empty && !ws.text(r, c).isEmpty()) return true;
    const xlsx::CellStyle& s = ws.style(r, c);
    const xlsx::Border& b = s.border;
    return s.fill.solid || hasLine(b.left) || hasLine(b.right) || hasLine(b.top) || hasLine(b.bottom) ||
           ((b.diagonalUp || b.diagonalDown) && hasLine(b.diagonal));
}

// The sheet box of a top-level shape (points from the sheet's top-left corner).
QRectF shapeBox(const Worksheet& ws, const xlsx::Shape& s)
{
    return QRectF(ws.shapeLeft(&s), ws.shapeTop(&s), std::abs(s.width), std::abs(s.height)).normalized();
}

// The print range of a sheet without a print area: from A1 to the last cell
// that shows something or the last shape.
CellRect usedPrintRange(const Worksheet& ws, bool* empty)
{
    int r2 = 0, c2 = 0;
    for (int r = 1; r <= ws.lastRow(); ++r)
        for (int c = 1; c <= int(ws.rowsRef()[size_t(r - 1)].cells.size()); ++c)
            if (cellShows(ws, r, c)) {
                r2 = std::max(r2, r);
                c2 = std::max(c2, c);
            }
    for (const auto& s : ws.shapes()) {
        const QRectF box = shapeBox(ws, *s);
        r2 = std::max(r2, ws.rowAt(box.bottom() - 0.01));
        c2 = std::max(c2, ws.columnAt(box.right() - 0.01));
    }
    *empty = r2 == 0;
    return {1, 1, std::max(r2, 1), std::max(c2, 1)};
}

// Splits first..last into pages: a manual break starts a page, and so does a
// line that would overflow the room of a page starting at it (a line longer
// than a page stands alone).
template <typename SizeOf, typename Hidden>
std::vector<std::pair<int, int>> paginate(int first, int last, const std::set<int>& breaks,
                                          const std::function<double(int)>& roomFrom, SizeOf sizeOf, Hidden hidden)
{
    std::vector<std::pair<int, int>> pages;
    int start = first;
    double used = 0;
    double room = roomFrom(first);
    for (int i = first; i <= last; ++i) {
        if (hidden(i)) continue;
        const double size = sizeOf(i);
        const bool manual = i > start && breaks.count(i);
        if (manual || (used > 0 && used + size > room + 1e-6)) {
            pages.emplace_back(start, i - 1);
            start = i;
            used = 0;
            room = roomFrom(i);
        }
        used += size;
    }
    pages.emplace_back(start, last);
    return pages;
}

// Parses "$1:$8" (rows) or "$A:$B" (columns) into first and last; false when unset.
bool titleSpan(const QString& text, bool rows, int* first, int* last)
{
    if (text.trimmed().isEmpty()) return false;
    CellRect rc;
    if (!xlsx::parseAddress(text, &rc)) return false;
    *first = rows ? rc.r1 : rc.c1;
    *last = rows ? rc.r2 : rc.c2;
    return true;
}

void addSheetPages(const Worksheet& ws, std::vector<ExpectedPage>& out, ColumnWidthRule rule)
{
    const xlsx::PageSetup& ps = ws.pageSetup();
    QSizeF paper = paperOf(ps.paperSize);
    if (ps.orientation == xlsx::xlLandscape) paper.transpose();
    const double left = ps.leftMargin * 72, right = ps.rightMargin * 72;
    const double top = ps.topMargin * 72, bottom = ps.bottomMargin * 72;
    const double printW = paper.width() - left - right;
    const double printH = paper.height() - top - bottom;

    std::vector<CellRect> areas;
    for (const QString& part : ps.printArea.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        CellRect rc;
        if (xlsx::parseAddress(part, &rc)) areas.push_back(rc);
    }
    bool empty = false;
    const CellRect used = usedPrintRange(ws, &empty);
    if (areas.empty()) {
        if (empty) return;
        areas.push_back(used);
    }
    // Whole rows or columns in a print area end where the sheet's content ends.
    for (CellRect& a : areas) {
        a.r2 = std::max(a.r1, std::min(a.r2, used.r2));
        a.c2 = std::max(a.c1, std::min(a.c2, used.c2));
    }

    auto rowHidden = [&](int r) { return ws.rowHidden(r); };
    auto colHidden = [&](int c) { return ws.columnHidden(c); };
    auto rowSize = [&](int r) { return ws.rowHeight(r); };
    auto colSize = [&](int c) { return ColumnWidthPoints(ws, c, rule); };
    auto spanSize = [](int a, int b, auto size, auto hidden) {
        double s = 0;
        for (int i = a; i <= b; ++i)
            if (!hidden(i)) s += size(i);
        return s;
    };

    int tr1 = 0, tr2 = -1, tc1 = 0, tc2 = -1;
    const bool titleRows = titleSpan(ps.printTitleRows, true, &tr1, &tr2);
    const bool titleCols = titleSpan(ps.printTitleColumns, false, &tc1, &tc2);

    for (const CellRect& area : areas) {
        double scale = std::clamp(ps.zoom, 10, 400) / 100.0;
        if (ps.fitToPages) {
            // The largest whole percentage (at most 100) that fits the area on the pages asked.
            const double w = spanSize(area.c1, area.c2, colSize, colHidden);
            const double h = spanSize(area.r1, area.r2, rowSize, rowHidden);
            double fit = 1;
            if (ps.fitToPagesWide > 0 && w > 0) fit = std::min(fit, printW * ps.fitToPagesWide / w);
            if (ps.fitToPagesTall > 0 && h > 0) fit = std::min(fit, printH * ps.fitToPagesTall / h);
            scale = std::max(0.1, std::floor(fit * 100 + 1e-9) / 100);
        }
        const double titleH = titleRows ? spanSize(tr1, tr2, rowSize, rowHidden) : 0;
        // Title rows stand on every page that does not already start with them.
        const auto rowPages = paginate(
            area.r1, area.r2, ws.rowBreaks(),
            [&](int r) { return printH / scale - (titleRows && r > tr2 ? titleH : 0); }, rowSize, rowHidden);
        // Columns go across pages only at manual breaks: a page holds the whole
        // width of its part of the print area (whether it fits is the caller's check).
        const auto colPages = paginate(
            area.c1, area.c2, ws.columnBreaks(), [](int) { return 1e18; }, colSize, colHidden);

        for (const auto& [c1, c2] : colPages) {
            for (const auto& [r1, r2] : rowPages) {
                ExpectedPage page;
                page.sheet = ws.name();
                page.row1 = r1;
                page.row2 = r2;
                page.col1 = c1;
                page.col2 = c2;
                page.paperWidth = paper.width();
                page.paperHeight = paper.height();
                page.leftMargin = left;
                page.rightMargin = right;
                page.topMargin = top;
                page.bottomMargin = bottom;
                page.scale = scale;

                // The rows and columns printed on this page, titles first.
                std::vector<int> rows, cols;
                if (titleRows && r1 > tr2)
                    for (int r = tr1; r <= tr2; ++r) rows.push_back(r);
                for (int r = r1; r <= r2; ++r) rows.push_back(r);
                if (titleCols && c1 > tc2)
                    for (int c = tc1; c <= tc2; ++c) cols.push_back(c);
                for (int c = c1; c <= c2; ++c) cols.push_back(c);

                // x of each printed column's left edge on the page (sheet points).
                std::map<int, double> x;
                double at = 0;
                for (int c : cols) {
                    if (colHidden(c)) continue;
                    x[c] = at;
                    at += colSize(c);
                }
                // Where the printed rows and columns stand on the paper: from
                // the top and left margins, centred between them where the
                // setup asks.
                double down = 0;
                for (int r : rows)
                    if (!rowHidden(r)) down += rowSize(r);
                const double left0 = left + (ps.centerHorizontally ? (printW - at * scale) / 2 : 0);
                const double top0 = top + (ps.centerVertically ? (printH - down * scale) / 2 : 0);
                for (const auto& [c, cx] : x) page.columnSpans[c] = {left0 + cx * scale, left0 + (cx + colSize(c)) * scale};
                double y = 0;
                for (int r : rows) {
                    if (rowHidden(r)) continue;
                    page.rowSpans[r] = {top0 + y * scale, top0 + (y + rowSize(r)) * scale};
                    y += rowSize(r);
                }
                // A page shows something of its own (titles alone do not make a page).
                bool shows = false;
                for (int r = r1; r <= r2 && !shows; ++r)
                    for (int c = c1; c <= c2 && !shows; ++c)
                        if (!rowHidden(r) && !colHidden(c) && cellShows(ws, r, c)) shows = true;
                double lo = 1e18, hi = -1e18;
                for (int r : rows) {
                    if (rowHidden(r)) continue;
                    for (int c : cols) {
                        if (colHidden(c) || !ws.findCell(r, c)) continue;
                        const xlsx::CellStyle& s = ws.style(r, c);
                        const xlsx::Border& b = s.border;
                        const double l = x[c], rgt = x[c] + colSize(c);
                        const bool full = s.fill.solid || hasLine(b.top) || hasLine(b.bottom) ||
                                          ((b.diagonalUp || b.diagonalDown) && hasLine(b.diagonal));
                        // A fill, a top, bottom or diagonal line spans the cell; a side line is at its edge.
                        if (full || hasLine(b.left)) {
                            lo = std::min(lo, l);
                            hi = std::max(hi, full ? rgt : l);
                        }
                        if (full || hasLine(b.right)) {
                            lo = std::min(lo, full ? l : rgt);
                            hi = std::max(hi, rgt);
                        }
                    }
                }
                // Shapes whose box meets the page count as printed there.
                const double pageTop = ws.rowTop(r1), pageBottom = ws.rowTop(r2) + rowSize(r2);
                const double pageLeft = ws.columnLeft(c1), pageRight = ws.columnLeft(c2) + colSize(c2);
                for (const auto& s : ws.shapes()) {
                    const QRectF box = shapeBox(ws, *s);
                    if (box.bottom() > pageTop && box.top() < pageBottom && box.right() > pageLeft && box.left() < pageRight)
                        shows = true;
                }
                if (!shows) continue;
                page.ruledWidth = hi > lo ? (hi - lo) * scale : 0;
                page.columnsWidth = at * scale;
                out.push_back(page);
            }
        }
    }
}

}  // namespace

double ColumnWidthPoints(const Worksheet& ws, int c, ColumnWidthRule rule)
{
    if (rule == ColumnWidthRule::FileFormat) return ws.columnWidthPoints(c);
    const xlsx::Workbook& wb = *ws.workbook();
    const xlsx::Font& font = wb.defaultFont();
    // The widest digit's advance, unrounded (a thousand of them measured at
    // once), taken in whole twips and then whole hundredths of a millimetre
    // as the reader takes it; a column's width is that many of them, in
    // whole twips.
    thread_local std::map<std::pair<QString, double>, double> digits;  // hundredths of a millimetre by font
    auto [known, added] = digits.try_emplace({font.name, font.size}, 0.0);
    if (added) {
        double advance = 0;
        for (char d = '0'; d <= '9'; ++d)
            advance = std::max(advance, xlsx::TextMeasure::lineWidth(QString(1000, QLatin1Char(d)), font.name, font.size) / 1000);
        known->second = std::round(std::round(advance * 20) * 2540.0 / 1440.0);
    }
    const double digitMm100 = known->second;
    const auto points = [](double mm100) { return std::round(mm100 * 1440.0 / 2540.0) / 20; };
    const auto& cols = ws.colsRef();
    if (c >= 1 && c <= int(cols.size()) && cols[size_t(c - 1)].width >= 0) return points(cols[size_t(c - 1)].width * digitMm100);
    // The default width: whole characters go as the base width, to which the
    // reader adds five screen pixels; any other is stated as a file width.
    const double chars = ws.defaultColumnWidth();
    if (std::abs(chars - std::round(chars)) < 1e-9 && chars >= 1) return points(chars * digitMm100 + 5 * 0.75 * 2540.0 / 72);
    return points(wb.charsToFileWidth(chars) * digitMm100);
}

QRectF ExpectedPage::box(const xlsx::CellRect& area) const
{
    double x1 = 1e18, x2 = -1e18, y1 = 1e18, y2 = -1e18;
    for (auto it = rowSpans.lower_bound(area.r1); it != rowSpans.end() && it->first <= area.r2; ++it) {
        y1 = std::min(y1, it->second.first);
        y2 = std::max(y2, it->second.second);
    }
    for (auto it = columnSpans.lower_bound(area.c1); it != columnSpans.end() && it->first <= area.c2; ++it) {
        x1 = std::min(x1, it->second.first);
        x2 = std::max(x2, it->second.second);
    }
    if (x2 < x1 || y2 < y1) return QRectF();
    return QRectF(QPointF(x1, y1), QPointF(x2, y2));
}

std::vector<ExpectedPage> ExpectedPages(const xlsx::Workbook& wb, ColumnWidthRule rule)
{
    std::vector<ExpectedPage> pages;
    for (int i = 1; i <= wb.sheetCount(); ++i) addSheetPages(*wb.sheet(i), pages, rule);
    return pages;
}

QString DescribePages(const std::vector<ExpectedPage>& pages)
{
    QStringList parts;
    for (const ExpectedPage& p : pages)
        parts << QStringLiteral("%1 rows %2-%3 × columns %4-%5 (scale %6, ruled %7 pt, columns %8 pt of %9 pt)")
                     .arg(p.sheet)
                     .arg(p.row1)
                     .arg(p.row2)
                     .arg(p.col1)
                     .arg(p.col2)
                     .arg(p.scale)
                     .arg(p.ruledWidth, 0, 'f', 1)
                     .arg(p.columnsWidth, 0, 'f', 1)
                     .arg(p.printableWidth(), 0, 'f', 1);
    return QStringLiteral("%1 pages: ").arg(pages.size()) + parts.join(QStringLiteral("; "));
}

std::vector<RenderedPage> RenderPdfPages(const QString& pdf, const std::vector<ExpectedPage>& layout, QString* error)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (tool.isEmpty()) {
        *error = QStringLiteral("pdftoppm is missing: install the Debian package poppler-utils (scripts/test installs it)");
        return {};
    }
    QTemporaryDir dir;
    QProcess p;
    p.start(tool, {QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-gray"), pdf, dir.filePath(QStringLiteral("p"))});
    if (!p.waitForFinished(fendle::test::kProgramGuardMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *error = QStringLiteral("pdftoppm failed on %1: %2").arg(pdf, QString::fromLocal8Bit(p.readAllStandardError()));
        return {};
    }
    // p-1.pgm … or p-01.pgm …: ordered by the page number.
    std::map<int, QString> files;
    static const QRegularExpression number(QStringLiteral("-(\\d+)\\.pgm$"));
    for (const QString& f : QDir(dir.path()).entryList({QStringLiteral("*.pgm")}, QDir::Files)) {
        const auto m = number.match(f);
        if (m.hasMatch()) files[m.captured(1).toInt()] = dir.filePath(f);
    }
    std::vector<RenderedPage> pages;
    for (const auto& [n, file] : files) {
        QImage img(file);
        if (img.isNull()) {
            *error = QStringLiteral("cannot read the rendered page %1 of %2").arg(n).arg(pdf);
            return {};
        }
        img = img.convertToFormat(QImage::Format_Grayscale8);
        RenderedPage page;
        page.width = img.width();
        page.height = img.height();
        const ExpectedPage* setup = layout.empty() ? nullptr : &layout[std::min(pages.size(), layout.size() - 1)];
        const int y1 = setup ? int(std::ceil(setup->topMargin)) : 0;
        const int y2 = setup ? int(std::floor(img.height() - setup->bottomMargin)) : img.height();
        int lo = img.width(), hi = -1;
        for (int y = std::max(0, y1); y < std::min(img.height(), y2); ++y) {
            const uchar* line = img.constScanLine(y);
            for (int x = 0; x < img.width(); ++x)
                if (line[x] < 200) {
                    lo = std::min(lo, x);
                    hi = std::max(hi, x);
                }
        }
        if (hi >= lo) {
            page.blank = false;
            page.left = lo;
            page.right = hi + 1;
        }
        pages.push_back(page);
    }
    return pages;
}

bool FirstPageAsPng(const QString& pdf, const QString& png, QString* error)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    QString base = png;
    if (base.endsWith(QLatin1String(".png"))) base.chop(4);
    QProcess p;
    p.start(tool, {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"), QStringLiteral("-f"), QStringLiteral("1"),
                   QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"), pdf, base});
    if (tool.isEmpty() || !p.waitForFinished(fendle::test::kProgramGuardMs) || p.exitCode() != 0 || !QFileInfo(png).isFile()) {
        *error = QStringLiteral("cannot render the first page of ") + pdf;
        return false;
    }
    return true;
}

}  // namespace fendle::test
