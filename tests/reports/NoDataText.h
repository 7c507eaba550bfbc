#pragma once
// Whether a written report's "対象データがありません" prints whole. A cell
// text that neither wraps nor shrinks runs over the empty cells right of
// it and stops at the first written or merged cell (and at the print
// area's edge); a merged cell keeps its text within its area. The text is
// measured in the cell's font with the cell's inner margins, against the
// widths as LibreOffice reads them (up to 6 % narrower than the file
// format's rule). A wrapping cell must hold the text's lines in its height;
// a shrinking cell must hold it at its size (shrunk, it prints too small to
// read: LibreOffice shrinks a 9 pt text in a cell of one character to a
// dot). A text outside the sheet's print area does not print at all.

#include "platform/xlsx/Range.h"
#include "platform/xlsx/Style.h"
#include "platform/xlsx/TextMeasure.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/Worksheet.h"

#include <QString>
#include <QStringList>

namespace fendle::test {

inline const QString& NoDataText()
{
    static const QString text = QStringLiteral("対象データがありません");
    return text;
}

// The last column the sheet prints (its print area's, else the sheet's last).
inline int NoDataLastPrintedColumn(const xlsx::Worksheet& ws)
{
    xlsx::CellRect area;
    const QString printArea = ws.pageSetup().printArea.section(u',', 0, 0);
    if (!printArea.isEmpty() && xlsx::parseAddress(printArea, &area)) return area.c2;
    return xlsx::kMaxCols;
}

// The width in points a left-aligned text of cell (r, c) may take.
inline double NoDataRoom(const xlsx::Worksheet& ws, int r, int c, int lastPrinted)
{
    auto width = [&](int col) { return ws.columnHidden(col) ? 0.0 : ws.columnWidthPoints(col); };
    if (ws.isMerged(r, c)) {
        const xlsx::CellRect m = ws.mergeArea(r, c);
        double w = 0;
        for (int col = m.c1; col <= std::min(m.c2, lastPrinted); ++col) w += width(col);
        return w;
    }
    double w = width(c);
    for (int col = c + 1; col <= lastPrinted; ++col) {
        if (ws.isMerged(r, col) || !ws.text(r, col).isEmpty()) break;
        w += width(col);
    }
    return w;
}

// What is wrong with the no-data text of cell (r, c); empty when it prints whole.
inline QString NoDataTextFault(const xlsx::Worksheet& ws, int r, int c)
{
    xlsx::CellRect printed;
    const QString printArea = ws.pageSetup().printArea.section(u',', 0, 0);
    if (!printArea.isEmpty() && xlsx::parseAddress(printArea, &printed) &&
        (r < printed.r1 || r > printed.r2 || c < printed.c1 || c > printed.c2))
        return QStringLiteral("outside the print area %1").arg(printArea);
    const xlsx::CellStyle& s = ws.style(r, c);
    const double lineWidth = xlsx::TextMeasure::lineWidth(NoDataText(), s.font.name, s.font.size, s.font.bold) + 4;
    const int lastPrinted = NoDataLastPrintedColumn(ws);
    if (s.align.shrink) {
        const xlsx::CellRect m = ws.isMerged(r, c) ? ws.mergeArea(r, c) : xlsx::CellRect{r, c, r, c};
        double w = 0;
        for (int col = m.c1; col <= std::min(m.c2, lastPrinted); ++col) w += ws.columnHidden(col) ? 0 : ws.columnWidthPoints(col);
        return lineWidth <= w * 0.94 ? QString() : QStringLiteral("shrunk into %1 pt for %2 pt").arg(w * 0.94, 0, 'f', 1).arg(lineWidth, 0, 'f', 1);
    }
    if (s.align.wrap) {
        const xlsx::CellRect m = ws.isMerged(r, c) ? ws.mergeArea(r, c) : xlsx::CellRect{r, c, r, c};
        double w = 0, h = 0;
        for (int col = m.c1; col <= m.c2; ++col) w += ws.columnHidden(col) ? 0 : ws.columnWidthPoints(col);
        for (int row = m.r1; row <= m.r2; ++row) h += ws.rowHidden(row) ? 0 : ws.rowHeight(row);
        const int lines = int(xlsx::TextMeasure::wrapLines(NoDataText(), s.font.name, s.font.size, s.font.bold, w * 0.94 - 4).size());
        const double need = lines * xlsx::TextMeasure::lineHeight(s.font.size);
        return need <= h + 0.01 ? QString()
                                : QStringLiteral("%1 lines of %2 pt in %3 pt").arg(lines).arg(s.font.size).arg(h, 0, 'f', 1);
    }
    const bool leftToRight = ws.isMerged(r, c) || s.align.horizontal == xlsx::HAlign::General ||
                             s.align.horizontal == xlsx::HAlign::Left;
    if (!leftToRight) return QStringLiteral("not left-aligned");
    const double room = NoDataRoom(ws, r, c, lastPrinted) * 0.94;
    return lineWidth <= room ? QString() : QStringLiteral("%1 pt for %2 pt").arg(room, 0, 'f', 1).arg(lineWidth, 0, 'f', 1);
}

// Every no-data text of a workbook that does not print whole: "sheet!A3: why".
inline QStringList NoDataTextFaults(const xlsx::Workbook& wb)
{
    QStringList faults;
    for (int i = 1; i <= wb.sheetCount(); ++i) {
        const xlsx::Worksheet& ws = *wb.sheet(i);
        for (int r = 1; r <= ws.lastRow(); ++r)
            for (int c = 1; c <= int(ws.rowsRef()[size_t(r - 1)].cells.size()); ++c)
                if (ws.text(r, c) == NoDataText()) {
                    const QString why = NoDataTextFault(ws, r, c);
                    if (!why.isEmpty()) faults << QStringLiteral("%1!%2: %3").arg(ws.name(), xlsx::cellAddress(r, c), why);
                }
    }
    return faults;
}

}  // namespace fendle::test
