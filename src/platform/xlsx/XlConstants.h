#pragma once
// The numeric constants of the spreadsheet object model that the report code
// passes around (alignments, border edges, line styles and weights, page
// breaks, shape orientation). Values are the ones the object model uses.

namespace fendle::xlsx {

// Line styles and "none".
constexpr int xlNone = -4142;
constexpr int xlLineStyleNone = -4142;
constexpr int xlContinuous = 1;
constexpr int xlDash = -4115;
constexpr int xlDashDot = 4;
constexpr int xlDashDotDot = 5;
constexpr int xlDot = -4118;
constexpr int xlDouble = -4119;
constexpr int xlSlantDashDot = 13;

// Border weights.
constexpr int xlHairline = 1;
constexpr int xlThin = 2;
constexpr int xlMedium = -4138;
constexpr int xlThick = 4;

// Border edges.
constexpr int xlDiagonalDown = 5;
constexpr int xlDiagonalUp = 6;
constexpr int xlEdgeLeft = 7;
constexpr int xlEdgeTop = 8;
constexpr int xlEdgeBottom = 9;
constexpr int xlEdgeRight = 10;
constexpr int xlInsideVertical = 11;
constexpr int xlInsideHorizontal = 12;

// Horizontal and vertical alignment.
constexpr int xlGeneral = 1;
constexpr int xlLeft = -4131;
constexpr int xlCenter = -4108;
constexpr int xlRight = -4152;
constexpr int xlFill = 5;
constexpr int xlJustify = -4130;
constexpr int xlCenterAcrossSelection = 7;
constexpr int xlDistributed = -4117;
constexpr int xlTop = -4160;
constexpr int xlBottom = -4107;

// Cell text orientation.
constexpr int xlHorizontal = -4128;
constexpr int xlVertical = -4166;
constexpr int xlUpward = -4171;
constexpr int xlDownward = -4170;

// Page breaks and page setup.
constexpr int xlPageBreakManual = -4135;
constexpr int xlPageBreakNone = -4142;
constexpr int xlPortrait = 1;
constexpr int xlLandscape = 2;
constexpr int xlPaperA3 = 8;
constexpr int xlPaperA4 = 9;
constexpr int xlPaperA5 = 11;
constexpr int xlPaperB4 = 12;
constexpr int xlPaperB5 = 13;

// Underline.
constexpr int xlUnderlineStyleNone = -4142;
constexpr int xlUnderlineStyleSingle = 2;
constexpr int xlUnderlineStyleDouble = -4119;

// Shape placement.
constexpr int xlMoveAndSize = 1;
constexpr int xlMove = 2;
constexpr int xlFreeFloating = 3;

// Text-box orientation.
constexpr int msoTextOrientationHorizontal = 1;
constexpr int msoTextOrientationUpward = 2;
constexpr int msoTextOrientationDownward = 3;
constexpr int msoTextOrientationVertical = 5;
constexpr int msoTextOrientationHorizontalRotatedFarEast = 6;

// Text-box anchors.
constexpr int msoAnchorTop = 1;
constexpr int msoAnchorMiddle = 3;
constexpr int msoAnchorBottom = 4;
constexpr int msoAnchorNone = 1;
constexpr int msoAnchorCenter = 2;

// Arrowheads.
constexpr int msoArrowheadNone = 1;
constexpr int msoArrowheadTriangle = 2;
constexpr int msoArrowheadOpen = 3;
constexpr int msoArrowheadStealth = 4;
constexpr int msoArrowheadDiamond = 5;
constexpr int msoArrowheadOval = 6;

// Shape kinds of AddShape.
constexpr int msoShapeRectangle = 1;
constexpr int msoShapeOval = 9;

}  // namespace fendle::xlsx
