// The drawing layer of the distribution chart: the three scales from
// distance, elevation and species row to points, the shape builders and the
// text boxes with their measurers. Text boxes are borderless, transparent
// and auto-sized at the run's current font size; the measurers give the size
// a new auto-sized box with default inner margins takes.

#include "reports/sheets/fish/DistributionChart.h"

#include "platform/xlsx/Shape.h"
#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/XlConstants.h"

#include <cmath>
#include <stdexcept>

namespace fendle::chart {

namespace {

// Default inner margins of a new text box.
constexpr double kInsetLR = 7.2, kInsetTB = 3.6;

// Translates the chart's two orientation codes; another code throws with the builder's name,
// before a text box has been added.
int textOrientationOf(long orientation, const char* who)
{
    if (orientation == kVertical) return xlsx::msoTextOrientationVertical;
    if (orientation == kHorizontal) return xlsx::msoTextOrientationHorizontal;
    throw std::invalid_argument(std::string("ERROR ") + who);
}

// Measures at the run's current fontSize, so a caller sets that first and keeps it until the text
// is drawn.
QSizeF measured(const ChartRun& r, long orientation, const QString& text)
{
    xlsx::Font f;
    f.size = r.fontSize;
    // Vertical text is measured in the rotated orientation that finishText gives the box, not in
    // the one the box is created with.
    const int o = orientation == kVertical ? xlsx::msoTextOrientationHorizontalRotatedFarEast
                                           : xlsx::msoTextOrientationHorizontal;
    const QSizeF sz = r.sheet->measureText(text, f, o);
    // Margins count on both sides: 14.4 points on the width, 7.2 on the height.
    return {sz.width() + 2 * kInsetLR, sz.height() + 2 * kInsetTB};
}

// Steps 3, 4, 6 to 9 of both text builders.
void finishText(ChartRun& r, xlsx::Shape* s, bool vertical, const QString& text, double inset)
{
    s->lineVisible = false;
    s->fillVisible = false;
    s->font.size = r.fontSize;
    if (vertical) {
        // Replaces the orientation and, for ExText2, the centred anchors set before the call;
        // horizontal text keeps them.
        s->textOrientation = xlsx::msoTextOrientationHorizontalRotatedFarEast;
        s->hAnchorCenter = false;
        s->vAnchor = xlsx::msoAnchorBottom;
        s->hAlign = xlsx::xlLeft;
    }
    s->wordWrap = false;
    s->autoSize = true;
    s->insetLeft = inset;
    s->insetTop = inset;
    s->insetRight = 0;
    s->insetBottom = 0;
    r.sheet->setShapeText(s, text);
}

}  // namespace

// Linear and not clamped: with an axis of 0 to 50 and a box 500 wide from x 100, distance 10 gives
// 200, and 60 lands right of the box at 700. Map and profile both use it, so they line up.
double DistToX(const ChartRun& r, double d)
{
    const double span = r.distAxisMax - r.distAxisMin;
    // An axis without length puts everything at the left edge instead of dividing by zero.
    if (span == 0 || !std::isfinite(span)) return r.schematicBox.Left();
    const double x = r.schematicBox.Left() + (d - r.distAxisMin) / span * r.schematicBox.Width();
    return std::isfinite(x) ? x : r.schematicBox.Left();
}

// Sheet y grows downward, so height is subtracted from the box's bottom: elevAxisMin lies on the
// bottom edge, elevAxisMax on the top.
double ElevToY(const ChartRun& r, double e)
{
    const double span = r.elevAxisMax - r.elevAxisMin;
    if (span == 0 || !std::isfinite(span)) return r.profileBox.Bottom();
    const double y = r.profileBox.Bottom() - (e - r.elevAxisMin) / span * r.profileBox.Height();
    return std::isfinite(y) ? y : r.profileBox.Bottom();
}

// The middle of row n, counted from 1: with the table top at 300 and rows of 12, row 1 gives 306
// and row 3 gives 330.
double SpeciesRowY(const ChartRun& r, long n)
{
    return r.tableBox.Top() + r.speciesRowHeight * double(n - 1) + r.speciesRowHeight / 2;
}

xlsx::Shape* AddChartLine(ChartRun& r, double x1, double y1, double x2, double y2, int rgb)
{
    xlsx::Shape* s = r.sheet->addLine(x1, y1, x2, y2);
    // rgb is packed as 0xRRGGBB, red in the high byte.
    s->lineColor = xlsx::Color::fromRgb((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff);
    return s;
}

xlsx::Shape* AddChartPolyline(ChartRun& r, const std::vector<std::pair<double, double>>& points)
{
    std::vector<QPointF> pts;
    pts.reserve(points.size());
    for (const auto& [x, y] : points) pts.emplace_back(x, y);
    xlsx::Shape* s = r.sheet->addPolyline(pts);
    if (!s) throw std::runtime_error("折れ線には二点以上が要ります。");
    s->lineColor = xlsx::Color::fromRgb(0, 0, 0);
    s->lineWeight = 1;
    s->fillVisible = false;
    return s;
}

xlsx::Shape* AddChartCircle(ChartRun& r, double cx, double cy, double radius, bool filled)
{
    // The oval is placed by its bounding box: radius 3 around (100, 50) is a 6-point square from
    // (97, 47).
    xlsx::Shape* s = r.sheet->addShape(xlsx::msoShapeOval, cx - radius, cy - radius, 2 * radius, 2 * radius);
    s->fillVisible = filled;
    s->fillColor = xlsx::Color::fromRgb(255, 255, 255);
    s->lineWeight = 1;
    s->lineColor = xlsx::Color::fromRgb(0, 0, 0);
    return s;
}

xlsx::Shape* ExText(ChartRun& r, double left, double top, long orientation, const QString& text)
{
    const int o = textOrientationOf(orientation, "ExText");
    xlsx::Shape* s = r.sheet->addTextbox(o, left, top, 1, 1);
    finishText(r, s, orientation == kVertical, text, 0.5);
    return s;
}

// size is the extent the text is centred across: the height of a vertical box, the width of a
// horizontal one.
xlsx::Shape* ExText2(ChartRun& r, double left, double top, double size, long orientation, const QString& text)
{
    const int o = textOrientationOf(orientation, "ExText2");
    const bool vertical = orientation == kVertical;
    xlsx::Shape* s = r.sheet->addTextbox(o, left, top, vertical ? 1 : size, vertical ? size : 1);
    s->vAnchor = xlsx::msoAnchorMiddle;
    s->hAnchorCenter = true;
    s->hAlign = xlsx::xlCenter;
    finishText(r, s, vertical, text, 0.1);
    // The given size stays: the text is centred across it.
    if (vertical)
        s->height = std::max(s->height, size);
    else
        s->width = std::max(s->width, size);
    return s;
}

double MeasureTextWidth(const ChartRun& r, long orientation, const QString& text)
{
    return measured(r, orientation, text).width();
}

double MeasureTextHeight(const ChartRun& r, long orientation, const QString& text)
{
    return measured(r, orientation, text).height();
}

xlsx::Shape* GroupShapes(ChartRun& r, const std::vector<xlsx::Shape*>& shapes)
{
    // No shapes give null, a single one is returned itself, so callers need not count.
    if (shapes.size() < 2) return shapes.empty() ? nullptr : shapes.front();
    xlsx::Shape* g = r.sheet->group(shapes);
    if (!g) throw std::runtime_error("図形をグループにできません。");
    return g;
}

CJama_40 MakeLabelPlacer(const ChartRun& r)
{
    // The placer holds a reference to r: it follows later font size changes and must not outlive
    // the run.
    return CJama_40([&r](long o, const QString& t) { return MeasureTextWidth(r, o, t); },
                    [&r](long o, const QString& t) { return MeasureTextHeight(r, o, t); });
}

QString AxisNumberText(double v)
{
    // Narrowing to float drops the noise of double arithmetic: 0.1 + 0.2 prints as 0.3.
    QString t = QString::number(float(v), 'g', 7);
    // Small values would come out with an exponent: 0.00001 gives 1e-05, is redone as 0.0000100
    // and trimmed to 0.00001.
    if (t.contains(u'e')) t = QString::number(double(float(v)), 'f', 7);
    // Zeros are cut only behind a decimal point, so 100 stays 100.
    if (t.contains(u'.') && !t.contains(u'e')) {
        while (t.endsWith(u'0')) t.chop(1);
        if (t.endsWith(u'.')) t.chop(1);
    }
    // A tiny negative value such as -0.00000001 is trimmed down to "-0".
    if (t == QStringLiteral("-0")) t = QStringLiteral("0");
    return t;
}

}  // namespace fendle::chart
