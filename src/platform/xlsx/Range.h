#pragma once
// A rectangular block of cells of one worksheet, with the operations the
// report code uses on the object model's Range. A Range is a small value;
// it stays valid as long as its worksheet lives.

#include "platform/xlsx/Worksheet.h"

#include <QString>

namespace fendle::xlsx {

class Range {
public:
    Range() = default;
    Range(Worksheet* ws, const CellRect& rc) : ws_(ws), rc_(rc) {}

    bool isValid() const { return ws_ != nullptr; }
    Worksheet* worksheet() const { return ws_; }
    const CellRect& rect() const { return rc_; }
    int row() const { return rc_.r1; }
    int column() const { return rc_.c1; }
    int rowCount() const { return rc_.r2 - rc_.r1 + 1; }
    int columnCount() const { return rc_.c2 - rc_.c1 + 1; }
    bool isEntireRows() const { return rc_.c1 == 1 && rc_.c2 == kMaxCols; }
    bool isEntireColumns() const { return rc_.r1 == 1 && rc_.r2 == kMaxRows; }
    // "$A$1:$B$2" (absolute) or "A1:B2"; a single cell gives "$A$1".
    QString address(bool absolute = true) const;

    // Contents of the top-left cell.
    QString text() const;
    double number() const;
    bool isText() const;
    bool isEmpty() const;
    void setText(const QString& t);  // every cell of the range
    void setNumber(double v);
    // The object model's Value: a leading apostrophe keeps the rest as text;
    // otherwise a number-looking text becomes a number.
    void setValue(const QString& v);
    void clearContents();
    void clear();
    // Takes the value of another range's top-left cell (its format stays).
    void setValueFrom(const Range& other);

    // Formatting of every cell.
    void setFontName(const QString& n);
    void setFontSize(double s);
    void setBold(bool b);
    void setItalic(bool b);
    void setUnderline(int vbUnderline);
    void setFontColor(long vbColor);
    void setInteriorColor(long vbColor);
    void clearInterior();
    void setHorizontalAlignment(int vb);  // false for an unknown constant
    void setVerticalAlignment(int vb);
    void setWrapText(bool b);
    void setShrinkToFit(bool b);
    void setOrientation(int vb);
    void setNumberFormat(const QString& code);
    void setIndent(int n);
    const CellStyle& style() const;  // of the top-left cell

    // Characters(start, length) of the top-left cell.
    void setCharactersColor(int start, int length, long vbColor);
    void setCharactersFont(int start, int length, const std::function<void(Font&)>& fn);

    // Borders: edges xlEdgeLeft ... xlInsideHorizontal, xlDiagonalDown/Up.
    void setBorder(int edge, int vbLineStyle, int vbWeight = 2);
    void setBorderLineStyle(int edge, int vbLineStyle);
    void setBorderWeight(int edge, int vbWeight);
    void setBorderColor(int edge, long vbColor);
    void setBorderAround(int vbLineStyle, int vbWeight);
    int borderLineStyle(int edge) const;  // of the top-left cell (or the range's edge cell)
    int borderWeight(int edge) const;

    void merge();
    void unmerge();
    Range mergeArea() const;
    bool mergeCells() const;

    double rowHeight() const;
    void setRowHeight(double pt);
    double columnWidth() const;
    void setColumnWidth(double chars);
    void setHidden(bool b);  // entire rows or columns
    double left() const;
    double top() const;
    double width() const;
    double height() const;

    Range entireRow() const;
    Range entireColumn() const;
    Range offset(int rows, int cols) const;
    Range resize(int rows, int cols) const;

    // Copy to a destination (top-left cell); entire rows/columns copy heights/widths.
    void copyTo(const Range& dest) const;
    void insert();  // entire rows or columns: inserted before the range
    void deleteCells();  // entire rows or columns
    void autoFit();      // rows: heights; columns: widths
    void setPageBreak(int vb);  // entire row or column: xlPageBreakManual / xlPageBreakNone

private:
    Worksheet* ws_ = nullptr;
    CellRect rc_;
};

// Column letters of a column number (1 -> A, 27 -> AA); empty for n < 1.
QString columnName(int n);
// Column number of letters ("AA" -> 27); 0 when not letters.
int columnNumber(const QString& letters);
// Parses "A1", "$B$3:$D$5", "A:E" or "3:5"; false when not an address.
bool parseAddress(const QString& a1, CellRect* rc);
QString cellAddress(int r, int c, bool absolute = false);

}  // namespace fendle::xlsx
