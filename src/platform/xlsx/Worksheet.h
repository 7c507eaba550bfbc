#pragma once
// One worksheet of the workbook engine: cells in rows of compact cell
// records, row heights and column widths, merged areas, page setup and page
// breaks, and the drawing objects. Rows and columns count from 1.

#include "platform/xlsx/CellText.h"
#include "platform/xlsx/Shape.h"
#include "platform/xlsx/Style.h"

#include <QHash>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace fendle::xlsx {

class Workbook;
class Range;

constexpr int kMaxRows = 1048576;
constexpr int kMaxCols = 16384;

struct CellRect {
    int r1 = 1, c1 = 1, r2 = 1, c2 = 1;
    bool contains(int r, int c) const { return r >= r1 && r <= r2 && c >= c1 && c <= c2; }
    bool intersects(const CellRect& o) const { return r1 <= o.r2 && o.r1 <= r2 && c1 <= o.c2 && o.c1 <= c2; }
    bool containsRect(const CellRect& o) const { return o.r1 >= r1 && o.r2 <= r2 && o.c1 >= c1 && o.c2 <= c2; }
    bool isSingle() const { return r1 == r2 && c1 == c2; }
    bool operator==(const CellRect&) const = default;
};

// A cell: 24 bytes, its text (with any rich runs) in a block shared by its
// copies (CellText.h).
struct Cell {
    enum Type : uint8_t { Empty, Number, Text, Bool, Formula, Error };
    Type type = Empty;
    uint32_t style = 0;
    double num = 0;
    CellText text;  // Text (and its rich runs); the formula of Formula; the code of Error
};

struct PageSetup {
    int orientation = 1;  // xlPortrait / xlLandscape
    int paperSize = 9;    // xlPaperA4
    // Margins in inches, as the file keeps them.
    double leftMargin = 0.7, rightMargin = 0.7, topMargin = 0.75, bottomMargin = 0.75;
    double headerMargin = 0.3, footerMargin = 0.3;
    bool centerHorizontally = false, centerVertically = false;
    int zoom = 100;           // scale in percent when not fitting to pages
    bool fitToPages = false;  // Zoom = False in the object model
    int fitToPagesWide = 1, fitToPagesTall = 1;  // 0 = automatic
    QString centerHeader, leftHeader, rightHeader, centerFooter, leftFooter, rightFooter;
    int firstPageNumber = 0;  // 0 = automatic
    bool printGridlines = false;
    QString printArea;        // "$A$1:$K$66" or empty
    QString printTitleRows;   // "$1:$3" or empty
    QString printTitleColumns;
};

class Worksheet {
public:
    Worksheet(Workbook* wb, const QString& name);
    ~Worksheet();
    Worksheet(const Worksheet&) = delete;
    Worksheet& operator=(const Worksheet&) = delete;

    Workbook* workbook() const { return wb_; }
    QString name() const { return name_; }
    int index() const;  // position from 1
    void activate();

    // --- ranges ---
    Range range(int r1, int c1, int r2, int c2);
    Range cells(int r, int c);
    Range range(const QString& a1);  // "A1", "B3:D5", "A:E", "3:5"; invalid -> empty range
    Range rows(int r1, int r2);
    Range columns(int c1, int c2);

    // --- cells ---
    const Cell* findCell(int r, int c) const;
    Cell& cellAt(int r, int c);  // creates it
    QString text(int r, int c) const;  // the shown value as text
    bool isText(int r, int c) const;
    void setText(int r, int c, const QString& text);
    void setNumber(int r, int c, double v);
    void setFormula(int r, int c, const QString& formula);
    void clearContents(const CellRect& rc);
    void clear(const CellRect& rc);  // contents and formats
    uint32_t styleAt(int r, int c) const;
    const CellStyle& style(int r, int c) const;
    void setStyleId(int r, int c, uint32_t id);
    void modifyStyle(const CellRect& rc, const std::function<void(CellStyle&)>& fn);
    // Per-character font of a text cell (start from 1, as Characters(start, length)).
    void modifyCharacters(int r, int c, int start, int length, const std::function<void(Font&)>& fn);
    const RichText* richText(int r, int c) const;

    // --- borders (object-model edge constants, line style and weight) ---
    void setBorder(const CellRect& rc, int edge, int vbLineStyle, int vbWeight, const Color* color = nullptr);
    void setBorderWeight(const CellRect& rc, int edge, int vbWeight);
    void setBorderLineStyle(const CellRect& rc, int edge, int vbLineStyle);
    LineStyle borderAt(int r, int c, int edge) const;

    // --- merged areas ---
    void merge(const CellRect& rc);
    void unmerge(const CellRect& rc);  // every merged area that meets the range
    CellRect mergeArea(int r, int c) const;
    bool isMerged(int r, int c) const;
    const std::vector<CellRect>& merges() const { return merges_; }

    // --- rows and columns ---
    // A hidden row reads 0 points, as the object model reads it (the height
    // it adds to a page); the height it keeps for when it is shown again is
    // its own height, which goes into the file with it. A row given 0 points
    // is hidden in the file (written with the sheet's default height and
    // hidden, as the spreadsheet programs write a hidden row).
    double rowHeight(int r) const;  // points
    // The row's own height, shown or hidden: what it is given (the sheet's
    // default when it was given none). A caller that puts a row's height
    // back after a copy reads this one.
    double ownRowHeight(int r) const;
    void setRowHeight(int r, double pt);
    bool rowHidden(int r) const;
    void setRowHidden(int r, bool hidden);
    double columnWidth(int c) const;  // characters of the default font
    void setColumnWidth(int c, double chars);
    double columnWidthPoints(int c) const;
    bool columnHidden(int c) const;
    void setColumnHidden(int c, bool hidden);
    double rowTop(int r) const;       // points from the sheet top to the row's top edge
    double columnLeft(int c) const;   // points from the sheet's left edge
    int rowAt(double top, double* offset = nullptr) const;
    int columnAt(double left, double* offset = nullptr) const;
    double defaultRowHeight() const { return defaultRowHeight_; }
    void setDefaultRowHeight(double pt) { defaultRowHeight_ = pt; }
    double defaultColumnWidth() const { return defaultColChars_; }
    void setDefaultColumnWidth(double chars) { defaultColChars_ = chars; }
    bool rowHasCustomHeight(int r) const;

    void insertRows(int r, int count);
    void deleteRows(int r1, int r2);
    void insertColumns(int c, int count);
    void deleteColumns(int c1, int c2);
    // Whole rows r1..r2 copied so they start at row dest (contents, formats, merges,
    // heights, shapes, page breaks), replacing what was there.
    void copyRows(int r1, int r2, int dest);
    void copyRows(int r1, int r2, Worksheet& target, int dest);
    void copyColumns(int c1, int c2, int dest);
    // A block of cells (contents, formats, merges, shapes) to (row, col) of a sheet.
    void copyRange(const CellRect& rc, Worksheet& target, int row, int col);

    void autoFitRows(int r1, int r2);
    void autoFitColumns(int c1, int c2);
    // Height the row would need for its contents (points).
    double fittedRowHeight(int r) const;

    CellRect usedRange() const;  // A1 when the sheet is empty
    int lastRow() const { return int(rows_.size()); }

    // --- page setup ---
    PageSetup& pageSetup() { return page_; }
    const PageSetup& pageSetup() const { return page_; }
    void setRowPageBreak(int r, bool on);  // break above row r
    void setColumnPageBreak(int c, bool on);
    const std::set<int>& rowBreaks() const { return rowBreaks_; }
    const std::set<int>& columnBreaks() const { return colBreaks_; }
    bool displayPageBreaks = false;
    bool showGridlines = true;
    int viewZoom = 100;
    QString activeCell = QStringLiteral("A1");
    bool tabSelected = false;
    QString tabColor;

    // --- drawings ---
    Shape* addPicture(const QString& file, double left, double top, double width, double height,
                      QString* error = nullptr);
    Shape* addPictureData(const QByteArray& data, double left, double top, double width, double height,
                          QString* error = nullptr);
    Shape* addLine(double x1, double y1, double x2, double y2);
    Shape* addPolyline(const std::vector<QPointF>& pts, bool smooth = false);
    Shape* addShape(int msoType, double left, double top, double width, double height);
    Shape* addTextbox(int orientation, double left, double top, double width, double height);
    Shape* group(const QStringList& names);
    // Groups top-level shapes given directly (two or more, each once), as
    // group(names) does without looking names up; null when one is not a
    // top-level shape of this sheet.
    Shape* group(const std::vector<Shape*>& members);
    int shapeCount() const { return int(shapes_.size()); }
    Shape* shape(int index);  // from 1
    // The first shape in the sheet's order (groups' members included) of that
    // name, compared without case; found through an index of the names, so
    // that sheets of tens of thousands of shapes stay quick to work with.
    // Names are given when a shape is made (or read); a shape renamed later is
    // still found under its new name.
    Shape* shape(const QString& name);
    int shapeIndex(const Shape* s) const;
    // The n-th picture among the sheet's shapes (from 1), as the Pictures collection counts.
    Shape* picture(int n);
    int pictureCount() const;
    bool deleteShape(Shape* s);
    const std::vector<std::unique_ptr<Shape>>& shapes() const { return shapes_; }

    double shapeLeft(const Shape* s) const;
    double shapeTop(const Shape* s) const;
    void setShapeLeft(Shape* s, double left);
    void setShapeTop(Shape* s, double top);
    void setShapeWidth(Shape* s, double w);  // groups scale their members
    void setShapeHeight(Shape* s, double h);
    // Line end points in sheet coordinates.
    void lineEnds(const Shape* s, QPointF* begin, QPointF* end) const;
    void setShapeText(Shape* s, const QString& text);  // autosizes when set so
    void autoSizeShape(Shape* s);
    // Size of a text box's text with the given font (points, without margins).
    QSizeF measureText(const QString& text, const Font& f, int orientation) const;

    // Used by the file reader and writer.
    std::vector<std::unique_ptr<Shape>>& shapesRef()
    {
        forgetShapeNames();
        return shapes_;
    }
    int nextShapeId() { return ++lastShapeId_; }
    void noteShapeId(int id) { lastShapeId_ = std::max(lastShapeId_, id); }
    struct RowInfo {
        std::vector<Cell> cells;
        double height = -1;  // -1 = default height
        bool hidden = false;
        bool custom = false;
        int32_t style = -1;
    };
    struct ColInfo {
        double width = -1;  // file width (characters + padding); -1 default
        bool hidden = false;
        int32_t style = -1;
    };
    std::vector<RowInfo>& rowsRef() { return rows_; }
    const std::vector<RowInfo>& rowsRef() const { return rows_; }
    std::vector<ColInfo>& colsRef() { return cols_; }
    const std::vector<ColInfo>& colsRef() const { return cols_; }
    std::vector<CellRect>& mergesRef()
    {
        forgetMergeIndex();
        return merges_;
    }
    std::set<int>& rowBreaksRef() { return rowBreaks_; }
    std::set<int>& colBreaksRef() { return colBreaks_; }
    void setNameRaw(const QString& n) { name_ = n; }
    // A copy of this sheet for another (or the same) workbook, styles remapped.
    std::unique_ptr<Worksheet> cloneInto(Workbook* target, const QString& newName) const;

private:
    friend class Range;
    RowInfo& rowRef(int r);
    ColInfo& colRef(int c);
    void shiftAnchorsRows(int at, int delta);
    void shiftAnchorsCols(int at, int delta);
    void copyShapesIn(const CellRect& rc, Worksheet& target, int dRow, int dCol);
    void assignIds(Shape* s);
    QString uniqueShapeName(const QString& base);
    Shape* addTopLevel(std::unique_ptr<Shape> s, double left, double top);
    // The merged areas row by row: for each row, the areas over it, each
    // told relative to the row (so rows coming or going elsewhere leave the
    // entries as they are; areas taller than kTallMerge rows in a list of
    // their own), so that finding the area of a cell, merging and unmerging
    // do not walk every area of a sheet of thousands of pages. Built when
    // first asked for and kept up to date by the changes of rows and areas;
    // the rarer changes (columns, ranges, the list handed out) drop it.
    static constexpr int kTallMerge = 1024;
    void forgetMergeIndex() const { mergeIndexValid_ = false; }
    void buildMergeIndex() const;
    void noteMergeAppended();
    // The areas that may meet rows r1..r2 as (r1, c1, r2, c2) quadruples:
    // every area that does is among them.
    std::vector<uint32_t> mergesNearRows(int r1, int r2) const;
    // Drops the name index; done whenever shapes leave the sheet or change
    // their order (the index holds pointers to them).
    void forgetShapeNames()
    {
        shapeNames_.clear();
        shapeNamesValid_ = false;
    }

    Workbook* wb_;
    QString name_;
    std::vector<RowInfo> rows_;
    std::vector<ColInfo> cols_;
    std::vector<CellRect> merges_;
    mutable std::vector<std::vector<uint32_t>> mergeRows_;
    mutable std::vector<uint32_t> tallMerges_;
    mutable bool mergeIndexValid_ = false;
    std::set<int> rowBreaks_, colBreaks_;
    std::vector<std::unique_ptr<Shape>> shapes_;
    QHash<QString, Shape*> shapeNames_;  // case-folded name -> first shape of that name
    bool shapeNamesValid_ = false;
    int lastShapeId_ = 1;
    double defaultRowHeight_ = 13.5;
    double defaultColChars_ = 8;  // the file format's base width: 8 digits and the padding
    PageSetup page_;
};

}  // namespace fendle::xlsx
