#pragma once
// Drawing objects of a worksheet: pictures, lines, freeform polylines,
// ovals, rectangles, text boxes and groups. Positions and sizes are points.
// A top-level shape is anchored to the cell under its top-left corner (with
// an offset inside it), so it moves with rows and columns that are inserted,
// deleted or resized above and left of it; children of a group keep their
// place relative to the group.

#include "platform/xlsx/Style.h"

#include <QByteArray>
#include <QPointF>
#include <QString>
#include <memory>
#include <vector>

namespace fendle::xlsx {

class Worksheet;

struct Arrowhead {
    int style = 1;   // msoArrowhead* (1 none)
    int width = 2;   // 1 narrow, 2 medium, 3 wide
    int length = 2;  // 1 short, 2 medium, 3 long
    bool operator==(const Arrowhead&) const = default;
};

class Shape {
public:
    enum class Kind { Picture, Line, Polyline, Oval, Rectangle, TextBox, Group };

    Kind kind = Kind::Rectangle;
    QString name;
    int id = 0;  // unique within the sheet

    // Anchor of a top-level shape: cell (row, column from 1) and offset in points.
    int anchorRow = 1, anchorCol = 1;
    double rowOffset = 0, colOffset = 0;
    // Position relative to the parent group (children only).
    double relLeft = 0, relTop = 0;
    double width = 0, height = 0;
    bool flipH = false, flipV = false;
    int placement = 1;  // xlMoveAndSize / xlMove / xlFreeFloating
    bool lockAspect = false;

    // Outline.
    bool lineVisible = true;
    Color lineColor = Color::fromRgb(0, 0, 0);
    double lineWeight = 0.75;
    int lineDash = 0;  // 0 solid, 1 dash, 2 dot, 3 dash-dot
    Arrowhead beginArrow, endArrow;

    // Fill.
    bool fillVisible = true;
    Color fillColor = Color::fromRgb(255, 255, 255);

    // Text (text boxes, rectangles and ovals may carry text).
    QString text;
    Font font;                 // name empty = the workbook's default font
    int textOrientation = 1;   // msoTextOrientation*
    int hAlign = -4131;        // xlLeft / xlCenter / xlRight
    int vAnchor = 1;           // msoAnchorTop / Middle / Bottom
    bool hAnchorCenter = false;
    bool autoSize = false;
    bool wordWrap = true;
    double insetLeft = 7.2, insetRight = 7.2, insetTop = 3.6, insetBottom = 3.6;

    // Picture.
    QByteArray imageData;
    QString imageExt;  // "png" or "jpeg"
    double naturalWidth = 0, naturalHeight = 0;

    // Polyline: points relative to the shape's top-left corner, in points.
    std::vector<QPointF> points;
    bool closed = false;
    bool smooth = false;

    // Group.
    std::vector<std::unique_ptr<Shape>> children;
    Shape* parent = nullptr;

    std::unique_ptr<Shape> clone() const;
    bool hasText() const { return kind == Kind::TextBox || !text.isEmpty(); }
};

}  // namespace fendle::xlsx
