// The upper half of a chart page: the schematic map (the main river as a
// band, openings for its direct tributaries and for structures drawn like
// them, the districts as circles, the other structures as brackets) and
// the elevation profile (two axes, a smoothed line per river, districts as
// white discs on it, structure bars, arrow labels for tributaries).

#include "reports/sheets/fish/DistributionChart.h"

#include "foundation/ErrorBox.h"
#include "platform/ui/MessageService.h"
#include "platform/xlsx/Shape.h"
#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/XlConstants.h"

#include <cmath>
#include <exception>

namespace fendle::chart {

namespace {

// Upper bound for the values of one axis, which ends the loop when the step is tiny against the
// range.
constexpr long kMaxAxisLabels = 10000;

// An opening in a bank line at x, with its label (side 1 the lower bank, 2 the upper).
void drawOpening(ChartRun& r, double x, int side, const QString& label, double upperY, double lowerY)
{
    const double bankY = side == 1 ? lowerY : upperY;
    const double edgeY = side == 1 ? r.schematicBox.Bottom() : r.schematicBox.Top();
    // The label hangs below the lower bank, or stands its full measured height above the upper
    // one.
    if (side == 1)
        ExText(r, x, lowerY, kVertical, label);
    else
        ExText(r, x, upperY - MeasureTextHeight(r, kVertical, label), kVertical, label);
    std::vector<xlsx::Shape*> opening;
    // A white line, 10 points long, paints over the bank line, so the bank must be drawn before;
    // the two black lines then lead from the gap out to the edge of the box.
    opening.push_back(AddChartLine(r, x, bankY, x + 10, bankY, 0xffffff));
    opening.push_back(AddChartLine(r, x, bankY, x, edgeY));
    opening.push_back(AddChartLine(r, x + 10, bankY, x + 10, edgeY));
    GroupShapes(r, opening);
}

// Openings come from two sources, the main river's structures with DrawCode 1 and its tributaries,
// and each is tried on its own so that one failure doesn't stop the others.
void drawSchematicBranches(ChartRun& r, const RiverSystem& s, double upperY, double lowerY)
{
    r.fontSize = 9;
    const RiverRec& main = s.rivers.front();
    for (const StructureRec& st : main.Structures) {
        if (st.DrawCode != 1 || (st.BankCode != 1 && st.BankCode != 2)) continue;
        try {
            drawOpening(r, DistToX(r, st.Dist), st.BankCode, st.StructureName, upperY, lowerY);
        } catch (const std::exception&) {
            // A bad opening is left incomplete; the map goes on.
        }
    }
    for (size_t i = 1; i < s.rivers.size(); ++i) {
        const RiverRec& t = s.rivers[i];
        // Only tributaries that join the main river itself get an opening, as the band shows no
        // other river's banks; a bank code other than 1 or 2 names no side to open.
        if (t.ParentRiverCode != main.RiverCode || (t.JunctionBank != 1 && t.JunctionBank != 2)) continue;
        try {
            drawOpening(r, DistToX(r, t.StartDist), t.JunctionBank, t.RiverName, upperY, lowerY);
        } catch (const std::exception&) {
        }
    }
}

void drawSchematicDistricts(ChartRun& r, const RiverSystem& s, double upperY, double lowerY)
{
    r.fontSize = 9;
    for (const DistrictRec& d : s.districts) {
        const double x = DistToX(r, d.Dist);
        // The circle is raised by half the label's height, so that circle and label together sit
        // about the middle of the band.
        const double y = (upperY + lowerY) / 2 - MeasureTextHeight(r, kVertical, d.DistrictLabel) / 2;
        AddChartCircle(r, x, y, 3, false);
        ExText(r, x - 6, y + 4.5, kVertical, d.DistrictLabel);
    }
}

void drawSchematicStructures(ChartRun& r, const RiverSystem& s, double upperY, double lowerY)
{
    r.fontSize = 9;
    for (const StructureRec& st : s.rivers.front().Structures) {
        // DrawCode 1 is left to drawSchematicBranches, which draws those structures as openings.
        if (st.DrawCode == 1) continue;
        const double x = std::nearbyint(DistToX(r, st.Dist));
        // The outline ends where it began: with banks at 100 and 160 it runs from (x, 100) in to
        // 107.5, down to 152.5, out to (x, 160) and straight back up.
        AddChartPolyline(r, {{x, upperY}, {x - 7.5, upperY + 7.5}, {x - 7.5, lowerY - 7.5}, {x, lowerY}, {x, upperY}});
        ExText(r, x, std::nearbyint(upperY + 5), kVertical, st.StructureName);
    }
}

// Values of an axis from min by step up to max (at least the first). Each
// is min + i × step, so no rounding piles up; a value within a thousandth of
// a step of max is max (the axis limits are single-precision values).
std::vector<double> axisValues(double min, double max, double step)
{
    // Starting with min gives every axis at least one label. From 0 to 60 by 20 the values are 0,
    // 20, 40 and 60; from 0 to 50 they end at 40.
    std::vector<double> values{min};
    // A step of zero or less would never get past max.
    if (step <= 0) return values;
    for (long i = 1; i < kMaxAxisLabels; ++i) {
        const double v = min + double(i) * step;
        if (v > max + step * 1e-3) break;
        values.push_back(std::fabs(v - max) <= step * 1e-3 ? max : v);
    }
    return values;
}

void drawProfileAxes(ChartRun& r)
{
    r.fontSize = 9;
    // The elevation axis stands at the schematic box's left edge because DistToX maps distAxisMin
    // there.
    const double left = r.schematicBox.Left(), bottom = r.profileBox.Bottom();
    std::vector<xlsx::Shape*> axis{AddChartLine(r, left, r.profileBox.Top(), left, bottom)};
    for (double v : axisValues(r.elevAxisMin, r.elevAxisMax, r.elevAxisStep)) {
        const QString t = AxisNumberText(v);
        const double y = ElevToY(r, v);
        const double w = MeasureTextWidth(r, kHorizontal, t), h = MeasureTextHeight(r, kHorizontal, t);
        axis.push_back(ExText(r, left - 10 - w / 2, y - h / 4, kHorizontal, t));
        axis.push_back(AddChartLine(r, left - 10, y, left, y));
    }
    // Grouped before the vector is reused, so each axis with its labels and ticks becomes a group
    // of its own.
    GroupShapes(r, axis);

    axis = {AddChartLine(r, left, bottom, r.schematicBox.Right(), bottom)};
    for (double v : axisValues(r.distAxisMin, r.distAxisMax, r.distAxisStep)) {
        QString t = AxisNumberText(v);
        // The exact comparison holds because axisValues returns max itself for a value that is
        // only nearly max.
        if (v == r.distAxisMax) t += QStringLiteral("Km");
        const double x = DistToX(r, v);
        const double w = MeasureTextWidth(r, kHorizontal, t);
        axis.push_back(ExText(r, x - w / 4, bottom + 10, kHorizontal, t));
        axis.push_back(AddChartLine(r, x, bottom, x, bottom + 10));
    }
    GroupShapes(r, axis);
}

// The tip is at (x, y) and the shaft rises 20 points, with the label on top of it: for y 200 the
// label starts its measured height above 180.
void drawArrowLabel(ChartRun& r, double x, double y, const QString& text)
{
    xlsx::Shape* arrow = AddChartLine(r, x, y, x, y - 20);
    // The head belongs to the line's beginning, which is the lower end, so the arrow points down
    // at the profile.
    arrow->beginArrow.style = xlsx::msoArrowheadTriangle;
    xlsx::Shape* label = ExText(r, x - MeasureTextWidth(r, kVertical, text) / 4,
                                y - 20 - MeasureTextHeight(r, kVertical, text), kVertical, text);
    GroupShapes(r, {arrow, label});
}

void drawRiverProfiles(ChartRun& r, const RiverSystem& s)
{
    try {
        const RiverRec& main = s.rivers.front();
        for (size_t i = 0; i < s.rivers.size(); ++i) {
            const RiverRec& river = s.rivers[i];
            if (river.ElevPoints.size() > 1) {
                std::vector<QPointF> kept;
                for (const ElevPoint& p : river.ElevPoints) {
                    const QPointF q(DistToX(r, p.Dist), ElevToY(r, p.Elev));
                    // A point is kept only when more than 10 points on the sheet from the last one
                    // kept, not from its neighbour: on a level stretch with x at 0, 6 and 12, the
                    // points at 0 and 12 remain.
                    if (kept.empty() || std::hypot(q.x() - kept.back().x(), q.y() - kept.back().y()) > 10)
                        kept.push_back(q);
                }
                // Thinning can leave a single point, which makes no line.
                if (kept.size() > 1) {
                    xlsx::Shape* line = r.sheet->addPolyline(kept, true);
                    line->lineColor = xlsx::Color::fromRgb(0, 0, 0);
                    line->fillVisible = false;
                }
            }
            // The main river gets a line but no arrow; the tributaries after it get both.
            if (i == 0) continue;
            // A tributary's arrow points at its own first elevation or, without any points, at the
            // main river's elevation where it joins.
            const double y = river.ElevPoints.empty() ? ElevToY(r, ElevationAt(main, river.StartDist))
                                                      : ElevToY(r, river.ElevPoints.front().Elev);
            drawArrowLabel(r, DistToX(r, river.StartDist), y, river.RiverName);
        }
        for (const StructureRec& st : main.Structures) {
            if (st.DrawCode != 1) continue;
            double y = ElevToY(r, 0);
            if (!main.ElevPoints.empty()) {
                // Takes the first point beyond the structure without interpolating, or the last
                // point if none lies beyond: with points at 0, 5 and 10, a structure at 6 uses the
                // elevation at 10.
                double e = main.ElevPoints.back().Elev;
                for (const ElevPoint& p : main.ElevPoints)
                    if (p.Dist > st.Dist) {
                        e = p.Elev;
                        break;
                    }
                y = ElevToY(r, e);
            }
            drawArrowLabel(r, DistToX(r, st.Dist), y, st.StructureName);
        }
    } catch (const std::exception& e) {
        // The rest of the lines and labels of this page are left out; the page goes on.
        MsgBox(QString::fromUtf8(e.what()), vbCritical, QStringLiteral("エラーメッセージ"));
    }
}

void drawProfileDistricts(ChartRun& r, const RiverSystem& s)
{
    for (const DistrictRec& d : s.districts) {
        // The same DistToX as on the map puts the disc straight below the district's circle there.
        const double x = DistToX(r, d.Dist), y = ElevToY(r, DistrictElevation(r, s.rivers, d));
        AddChartCircle(r, x, y, 3, true);
        ExText(r, x, y + 3, kHorizontal, d.DistrictLabel);
    }
}

void drawProfileStructures(ChartRun& r, const RiverSystem& s)
{
    const RiverRec& main = s.rivers.front();
    for (const StructureRec& st : main.Structures) {
        if (st.DrawCode == 1) continue;
        const double x = DistToX(r, st.Dist), y = ElevToY(r, ElevationAt(main, st.Dist));
        double labelTop = 0;
        // DrawCode 3 gives a bar 20 points high with a stroke to the right, other codes a plain
        // bar of 10; labelTop follows the bar's height.
        if (st.DrawCode == 3) {
            xlsx::Shape* bar = AddChartPolyline(r, {{x, y}, {x, y - 20}, {x + 5, y - 20}, {x + 5, y}});
            xlsx::Shape* side = AddChartLine(r, x + 5, y - 15, x + 20, y - 15);
            GroupShapes(r, {bar, side});
            labelTop = y - 20;
        } else {
            AddChartPolyline(r, {{x, y}, {x, y - 10}, {x + 5, y - 10}, {x + 5, y}});
            labelTop = y - 10 - MeasureTextHeight(r, kHorizontal, st.StructureName) / 2;
        }
        const double w = MeasureTextWidth(r, kHorizontal, st.StructureName);
        // Starting w / 2 left of x with w as the given size centres the name on the structure's
        // position.
        ExText2(r, x - w / 2, labelTop, w, kHorizontal, st.StructureName);
    }
}

}  // namespace

void DrawSchematic(ChartRun& r, const RiverSystem& s)
{
    const CBox_40& b = r.schematicBox;
    // The banks divide the box into thirds: with its top at 0 and a height of 90 they lie at 30
    // and 60.
    const double upperY = b.Top() + b.Height() / 3, lowerY = b.Bottom() - b.Height() / 3;
    // The band covers the river's own range of distances, which may be shorter than the axis.
    const double xs = DistToX(r, s.distMin), xe = DistToX(r, s.distMax);
    AddChartLine(r, xs, b.Top(), xs, upperY);
    AddChartLine(r, xs, b.Bottom(), xs, lowerY);
    AddChartLine(r, xs, upperY, xe, upperY);
    AddChartLine(r, xs, lowerY, xe, lowerY);
    // Comes after the bank lines, because the openings paint over them.
    drawSchematicBranches(r, s, upperY, lowerY);
    drawSchematicDistricts(r, s, upperY, lowerY);
    drawSchematicStructures(r, s, upperY, lowerY);
}

// The order sets what covers what: the districts' white discs must follow the river lines to lie
// on top of them.
void DrawProfile(ChartRun& r, const RiverSystem& s)
{
    drawProfileAxes(r);
    drawRiverProfiles(r, s);
    drawProfileDistricts(r, s);
    drawProfileStructures(r, s);
}

// Interpolates in the first pair of neighbouring points that encloses d: between (2, 10) and (4,
// 30), d = 3 gives 20. Outside all pairs, or with fewer than two points, the result is 0.
double ElevationAt(const RiverRec& river, double d)
{
    const auto& p = river.ElevPoints;
    for (size_t k = 0; k + 1 < p.size(); ++k) {
        if (p[k].Dist <= d && d <= p[k + 1].Dist) {
            const double span = p[k + 1].Dist - p[k].Dist;
            // Two points at the same distance would divide by zero; the first one's elevation is
            // taken.
            const double t = span == 0 ? 0 : (d - p[k].Dist) / span;
            return p[k].Elev + (p[k + 1].Elev - p[k].Elev) * t;
        }
    }
    return 0;
}

double DistrictElevation(const ChartRun& r, const std::vector<RiverRec>& rivers, const DistrictRec& district)
{
    const double d = district.Dist;
    // Compares only the first and last point, so it relies on the points being in ascending order
    // of distance.
    auto covers = [d](const RiverRec& river) {
        return !river.ElevPoints.empty() && river.ElevPoints.front().Dist <= d && d <= river.ElevPoints.back().Dist;
    };
    // The district's own river comes first, if its index is valid and its points reach d, then the
    // main river. If neither covers d, the axis minimum puts the disc on the bottom edge of the
    // profile.
    if (district.RiverIndex >= 0 && size_t(district.RiverIndex) < rivers.size() && covers(rivers[size_t(district.RiverIndex)]))
        return ElevationAt(rivers[size_t(district.RiverIndex)], d);
    if (!rivers.empty() && covers(rivers.front())) return ElevationAt(rivers.front(), d);
    return r.elevAxisMin;
}

}  // namespace fendle::chart
