#pragma once
// The fish longitudinal distribution chart (G_Ruteibunpuzu, 整理 101): for
// every main river of a project, pages stacked down the sheet 流程分布図,
// each a copy of the master page (rows 1-85 of 魚類流程分布図マスタ in the
// group's template workbook) with the heading, the schematic map, the
// elevation profile, the district rows and the species table drawn on it
// as shapes. Positions are points on the sheet, x to the right, y down.
//
// One ChartRun holds what a run shares (sheet, page areas, axes, font size);
// a RiverSystem holds the loaded data of one main river and is read only by
// the drawing steps. Nothing carries over between runs.
//
// Files: DistributionChartDrawing.cpp (scales, shape and text builders,
// measurers), DistributionChartTable.cpp (species table, form and gradient
// rows), DistributionChartMap.cpp (schematic map and profile),
// DistributionChartPages.cpp (entry, loading, axes, page frame and loop).

#include "reports/frame/LabelCollision.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace fendle {

namespace xlsx {
class Worksheet;
class Workbook;
class Shape;
}  // namespace xlsx

namespace chart {

// Rows of one page of the master pattern, and species rows of a page.
constexpr long kPageRows = 85;
constexpr long kSpeciesRowsPerPage = 35;
// Text orientation codes of the builders.
constexpr long kVertical = 0, kHorizontal = 1;

struct ElevPoint {
    double Dist = 0;
    double Elev = 0;
};

struct StructureRec {
    QString StructureName;
    double Dist = 0;
    int16_t DrawCode = 0;
    int16_t BankCode = 0;
};

struct RiverRec {
    int16_t JunctionBank = 0;
    int32_t RiverCode = 0;
    int32_t ParentRiverCode = 0;  // 0 for the main river
    QString RiverName;
    double StartDist = 0;
    double EndDist = 0;
    std::vector<ElevPoint> ElevPoints;
    std::vector<StructureRec> Structures;
};

struct DistrictRec {
    int32_t DistrictNo = 0;
    long RiverIndex = 0;
    bool OnTributary = false;
    QString DistrictLabel;
    int32_t Gradient = 0;
    QString RiverForm;
    double Dist = 0;
};

struct SpeciesRec {
    int32_t SpeciesCode = 0;
    QString SpeciesName;
    int16_t LifeTypeCode = 0;
    QString LifeTypeName;
    std::vector<bool> Present;  // one per district; empty for a group break
    bool IsGroupBreak = false;
};

// The loaded data of one main river.
struct RiverSystem {
    std::vector<RiverRec> rivers;  // [0] the main river, each tributary after its parent
    std::vector<DistrictRec> districts;
    std::vector<SpeciesRec> species;  // group breaks included
    double distMin = 0, distMax = 0;
    double elevMin = 0, elevMax = 0;
    long pageCount = 1;
};

// What the steps of one run share.
struct ChartRun {
    xlsx::Worksheet* sheet = nullptr;   // 流程分布図
    xlsx::Workbook* masterBook = nullptr;
    xlsx::Worksheet* master = nullptr;  // 魚類流程分布図マスタ
    long pageNo = 1;
    double pageHeight = 0;
    double fontSize = 9;
    double speciesRowHeight = 0;
    double distAxisMin = 0, distAxisMax = 0, distAxisStep = 0;
    double elevAxisMin = 0, elevAxisMax = 0, elevAxisStep = 0;
    CBox_40 schematicBox, profileBox, riverFormBox, gradientBox, tableBox, headingBox;
    int32_t gyomuCode = 0;
    // Fitting rounds that hit the bound (for the log and the tests).
    long fittingCutOffs = 0;
};

// ---- drawing layer

double DistToX(const ChartRun& r, double d);
double ElevToY(const ChartRun& r, double e);
double SpeciesRowY(const ChartRun& r, long n);
xlsx::Shape* AddChartLine(ChartRun& r, double x1, double y1, double x2, double y2, int rgb = 0);
xlsx::Shape* AddChartPolyline(ChartRun& r, const std::vector<std::pair<double, double>>& points);
xlsx::Shape* AddChartCircle(ChartRun& r, double cx, double cy, double radius, bool filled);
xlsx::Shape* ExText(ChartRun& r, double left, double top, long orientation, const QString& text);
xlsx::Shape* ExText2(ChartRun& r, double left, double top, double size, long orientation, const QString& text);
double MeasureTextWidth(const ChartRun& r, long orientation, const QString& text);
double MeasureTextHeight(const ChartRun& r, long orientation, const QString& text);
// Groups shapes drawn by the chart (two or more; fewer are left as they are).
xlsx::Shape* GroupShapes(ChartRun& r, const std::vector<xlsx::Shape*>& shapes);
// A label placer measuring with the chart's current font size.
CJama_40 MakeLabelPlacer(const ChartRun& r);
// Number text of an axis label: up to seven significant digits, no trailing zeros.
QString AxisNumberText(double v);

// ---- species table and district rows

void DrawSpeciesTable(ChartRun& r, const RiverSystem& s, long pageIndex, bool isLastPage);
void DrawLifeTypeLabel(ChartRun& r, long firstRow, long lastRow, const QString& name);
void DrawFormAndGradientRows(ChartRun& r, const RiverSystem& s);

// ---- schematic map and profile

void DrawSchematic(ChartRun& r, const RiverSystem& s);
void DrawProfile(ChartRun& r, const RiverSystem& s);
double ElevationAt(const RiverRec& river, double d);
double DistrictElevation(const ChartRun& r, const std::vector<RiverRec>& rivers, const DistrictRec& district);

// ---- axes and pages

struct AxisScale {
    bool ok = false;
    double step = 0, min = 0, max = 0;
};
AxisScale CalcAxisScale(double min, double max);
// Computes both axes and fits the profile box; at most kMaxFittingRounds
// lengthenings of the distance axis.
constexpr long kMaxFittingRounds = 1000;
void SetChartAxes(ChartRun& r, double distMin, double distMax, double elevMin, double elevMax);
// Row height of the species rows from the table's height.
double SpeciesRowHeightFor(double tableHeight);
// Pages of a main river for a number of table rows.
long PageCountFor(long speciesRows);

// The entry (registered as G_Ruteibunpuzu).
bool G_Ruteibunpuzu(int32_t gyomuCode, const QString& sheetName);

}  // namespace chart
}  // namespace fendle
