// The longitudinal distribution chart (整理 101) over the sample survey's fish
// project, its river profile made of the project's districts' river, a
// tributary and a tributary of that: pages of shapes pasted from the master
// page and drawn on it, reopened with our engine and the independent reader
// and printed. The axis arithmetic, the scales and the elevation lookups are
// checked on their own with tables of cases.

#include "reports/fish/FishCaseHelpers.h"
#include "reports/fish/FishReportFixture.h"

#include "platform/text/Vb.h"
#include "platform/xlsx/XlConstants.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/sheets/fish/DistributionChart.h"

#include <QJsonArray>
#include <cmath>
#include <functional>
#include <map>
#include <set>

using namespace fendle;
using namespace fendle::test;

namespace {

const QString kChart = U("流程分布図");
constexpr double kTableTop = 396, kRowHeight = 10;

// ---------------------------------------------------------------- arithmetic

TEST(ChartAxes, CalcAxisScaleGivesStepsOfOneTwoOrFiveAndLimitsOutsideTheData)
{
    struct Case {
        double min, max;
        bool ok;
        double step, newMin, newMax;
    };
    const Case cases[] = {
        {0, 23.4, true, 5, 0, 25},      {12.3, 48.7, true, 10, 10, 50}, {0, 30, true, 10, 0, 40},
        {-25, 41, true, 20, -40, 60},   {250, 251, true, 0.2, 250, 251.2}, {0, 100, true, 20, 0, 100},
        {5, 5, false, 0, 5, 5},         {7, 3, false, 0, 7, 3},
    };
    for (const Case& c : cases) {
        const chart::AxisScale a = chart::CalcAxisScale(c.min, c.max);
        EXPECT_EQ(a.ok, c.ok) << c.min << ".." << c.max;
        EXPECT_NEAR(a.step, c.step, 1e-9) << c.min << ".." << c.max;
        EXPECT_NEAR(a.min, c.newMin, 1e-9) << c.min << ".." << c.max;
        EXPECT_NEAR(a.max, c.newMax, 1e-9) << c.min << ".." << c.max;
    }
}

chart::ChartRun boxesRun(double schematicBottom, double profileBottom, double width)
{
    chart::ChartRun r;
    r.schematicBox.SetLeft(170);
    r.schematicBox.SetTop(schematicBottom - 70);
    r.schematicBox.SetWidth(width);
    r.schematicBox.SetHeight(70);
    r.profileBox.SetLeft(170);
    r.profileBox.SetTop(profileBottom - 200);
    r.profileBox.SetWidth(width);
    r.profileBox.SetHeight(200);
    return r;
}

TEST(ChartAxes, TheProfileKeepsItsExaggerationAndTheDistanceAxisGrowsUntilItFits)
{
    // Width 600, distance 0-25 by 5, elevation 0-100: 240 high, then 200, then 171.4.
    struct Case {
        double room;  // profile bottom - schematic bottom
        double distMax, height;
    };
    for (const Case& c : {Case{250, 25, 240}, Case{239, 30, 200}, Case{199, 35, 600.0 / 3.5}, Case{171, 40, 150}}) {
        chart::ChartRun r = boxesRun(100, 100 + c.room, 600);
        chart::SetChartAxes(r, 0, 23.4, 0, 99);
        EXPECT_NEAR(r.distAxisMax, c.distMax, 1e-4) << c.room;
        EXPECT_NEAR(r.profileBox.Height(), c.height, 1e-3) << c.room;
        EXPECT_NEAR(r.profileBox.Bottom(), 100 + c.room, 1e-6);
        EXPECT_GE(r.profileBox.Top(), r.schematicBox.Bottom());
    }
}

TEST(ChartAxes, FittingEndsOnAnAxisOfNoStepAndAfterItsBound)
{
    // One distance: no step, the box is fitted once.
    chart::ChartRun one = boxesRun(100, 300, 600);
    chart::SetChartAxes(one, 5, 5, 0, 99);
    EXPECT_EQ(one.distAxisStep, 0);
    EXPECT_NEAR(one.profileBox.Height(), 600, 1e-6);  // k = width, h = 100 / 100 × 600
    EXPECT_EQ(one.fittingCutOffs, 0);
    // A profile whose bottom lies above the schematic map's never fits.
    chart::ChartRun never = boxesRun(400, 300, 600);
    chart::SetChartAxes(never, 0, 23.4, 0, 99);
    EXPECT_EQ(never.fittingCutOffs, 1);
    EXPECT_NEAR(never.distAxisMax, 25 + 5 * chart::kMaxFittingRounds, 1e-3);
}

TEST(ChartScales, DistanceElevationAndRowGivePointsAndAZeroWidthAxisGivesTheBoxEdge)
{
    chart::ChartRun r = boxesRun(118, 324, 900);
    r.tableBox.SetTop(396);
    r.speciesRowHeight = 10;
    r.distAxisMin = 0;
    r.distAxisMax = 30;
    r.elevAxisMin = 0;
    r.elevAxisMax = 200;
    EXPECT_DOUBLE_EQ(chart::DistToX(r, 0), 170);
    EXPECT_DOUBLE_EQ(chart::DistToX(r, 15), 620);
    EXPECT_DOUBLE_EQ(chart::DistToX(r, -3), 80);  // no clipping
    EXPECT_DOUBLE_EQ(chart::ElevToY(r, 0), 324);
    EXPECT_DOUBLE_EQ(chart::ElevToY(r, 100), 224);
    EXPECT_DOUBLE_EQ(chart::SpeciesRowY(r, 1), 401);
    EXPECT_DOUBLE_EQ(chart::SpeciesRowY(r, 37), 761);
    r.distAxisMax = 0;
    r.elevAxisMax = 0;
    EXPECT_DOUBLE_EQ(chart::DistToX(r, 12), 170);
    EXPECT_DOUBLE_EQ(chart::ElevToY(r, 12), 324);
}

TEST(ChartScales, SpeciesRowHeightDropsTheRemainderAfterRoundingAndPagesHoldThirtyFiveRows)
{
    EXPECT_EQ(chart::SpeciesRowHeightFor(350), 10);
    EXPECT_EQ(chart::SpeciesRowHeightFor(349), 9);
    EXPECT_EQ(chart::SpeciesRowHeightFor(349.6), 10);
    for (const auto& [rows, pages] : std::vector<std::pair<long, long>>{{0, 1}, {1, 1}, {35, 1}, {36, 2}, {70, 2}, {71, 3}})
        EXPECT_EQ(chart::PageCountFor(rows), pages) << rows;
}

TEST(ChartProfile, ElevationAtInterpolatesBetweenPointsAndGivesZeroOutsideThem)
{
    chart::RiverRec river;
    river.ElevPoints = {{0, 10}, {10, 30}, {10, 50}, {20, 70}};
    struct Case {
        double d, elev;
    };
    for (const Case& c : {Case{0, 10}, Case{5, 20}, Case{10, 30}, Case{15, 60}, Case{20, 70}, Case{-1, 0}, Case{21, 0}})
        EXPECT_NEAR(chart::ElevationAt(river, c.d), c.elev, 1e-9) << c.d;
    chart::RiverRec one;
    one.ElevPoints = {{5, 40}};
    EXPECT_EQ(chart::ElevationAt(one, 5), 0);
    EXPECT_EQ(chart::ElevationAt(chart::RiverRec{}, 5), 0);
}

TEST(ChartProfile, ADistrictTakesItsRiversElevationThenTheMainRiversThenTheAxisMinimum)
{
    chart::ChartRun r;
    r.elevAxisMin = -20;
    std::vector<chart::RiverRec> rivers(2);
    rivers[0].ElevPoints = {{0, 0}, {10, 100}};
    rivers[1].ElevPoints = {{4, 200}, {6, 300}};
    struct Case {
        long river;
        double d, elev;
    };
    for (const Case& c : {Case{1, 5, 250}, Case{1, 8, 80}, Case{0, 5, 50}, Case{1, 12, -20}, Case{0, -1, -20}}) {
        chart::DistrictRec d;
        d.RiverIndex = c.river;
        d.Dist = c.d;
        EXPECT_NEAR(chart::DistrictElevation(r, rivers, d), c.elev, 1e-9) << c.river << " " << c.d;
    }
}

TEST(ChartFiles, GetFileNameKeepsWhatFollowsTheLastSeparator)
{
    const std::pair<Value, QString> cases[] = {
        {Value(U("C:\\data\\a.jpg")), U("a.jpg")}, {Value(U("C:a.jpg")), U("a.jpg")}, {Value(U("a.jpg")), U("a.jpg")},
        {Value(U("C:\\data\\")), QString()},         {Value::null(), QString()},
    };
    for (const auto& [path, name] : cases) EXPECT_EQ(GetFileName(path), name) << path.debugText().toStdString();
}

TEST(ChartDrawing, MeasurersGiveANewAutoSizedBoxAndTheBuildersSetTheirMarginsAndAnchors)
{
    auto wb = xlsx::Workbook::create();
    chart::ChartRun r;
    r.sheet = wb->addSheet(U("流程分布図"));
    ASSERT_TRUE(r.sheet);
    for (double size : {8.0, 9.0, 12.0}) {
        r.fontSize = size;
        for (long o : {chart::kHorizontal, chart::kVertical}) {
            // The measure of a temporary box with the default margins, deleted at once.
            xlsx::Shape* probe = r.sheet->addTextbox(o == chart::kVertical ? xlsx::msoTextOrientationVertical
                                                                           : xlsx::msoTextOrientationHorizontal,
                                                     0, 0, 1, 1);
            probe->font.size = size;
            if (o == chart::kVertical) probe->textOrientation = xlsx::msoTextOrientationHorizontalRotatedFarEast;
            probe->autoSize = true;
            r.sheet->setShapeText(probe, U("ニホンウナギ"));
            EXPECT_NEAR(chart::MeasureTextWidth(r, o, U("ニホンウナギ")), probe->width, 1e-9) << size << " " << o;
            EXPECT_NEAR(chart::MeasureTextHeight(r, o, U("ニホンウナギ")), probe->height, 1e-9) << size << " " << o;
            r.sheet->deleteShape(probe);
        }
    }
    EXPECT_EQ(r.sheet->shapeCount(), 0);
    r.fontSize = 9;
    xlsx::Shape* v = chart::ExText(r, 10, 20, chart::kVertical, U("回遊魚"));
    EXPECT_EQ(v->textOrientation, xlsx::msoTextOrientationHorizontalRotatedFarEast);
    EXPECT_EQ(v->vAnchor, xlsx::msoAnchorBottom);
    EXPECT_EQ(v->hAlign, xlsx::xlLeft);
    EXPECT_FALSE(v->lineVisible);
    EXPECT_FALSE(v->fillVisible);
    EXPECT_DOUBLE_EQ(v->insetLeft, 0.5);
    EXPECT_DOUBLE_EQ(v->insetTop, 0.5);
    EXPECT_DOUBLE_EQ(v->insetRight, 0);
    EXPECT_GT(v->height, v->width);
    xlsx::Shape* h = chart::ExText2(r, 10, 20, 200, chart::kHorizontal, U("水系名"));
    EXPECT_EQ(h->hAlign, xlsx::xlCenter);
    EXPECT_EQ(h->vAnchor, xlsx::msoAnchorMiddle);
    EXPECT_DOUBLE_EQ(h->insetLeft, 0.1);
    EXPECT_DOUBLE_EQ(h->width, 200);  // centred across the given width
    EXPECT_DOUBLE_EQ(h->font.size, 9);
    EXPECT_THROW(chart::ExText(r, 0, 0, 2, U("x")), std::exception);
    EXPECT_EQ(chart::AxisNumberText(2.5), U("2.5"));
    EXPECT_EQ(chart::AxisNumberText(50), U("50"));
    EXPECT_EQ(chart::AxisNumberText(0.2f * 3), U("0.6"));
    EXPECT_EQ(chart::AxisNumberText(-40), U("-40"));
}

TEST(ChartDrawing, AxisLabelsRunFromMinimumToMaximumAndOnlyTheLastDistanceEndsInKm)
{
    auto wb = xlsx::Workbook::create();
    chart::ChartRun r = boxesRun(118, 324, 900);
    r.sheet = wb->addSheet(U("流程分布図"));
    struct Case {
        double min, max, step;
        QStringList labels;
    };
    const Case cases[] = {
        {250, 251.2f, 0.2f, {U("250"), U("250.2"), U("250.4"), U("250.6"), U("250.8"), U("251"), U("251.2Km")}},
        {0, 10, 5, {U("0"), U("5"), U("10Km")}},
        {5, 5, 0, {U("5Km")}},
    };
    for (const Case& c : cases) {
        r.distAxisMin = c.min;
        r.distAxisMax = c.max;
        r.distAxisStep = c.step;
        r.elevAxisMin = 0;
        r.elevAxisMax = 100;
        r.elevAxisStep = 20;
        chart::RiverSystem s;
        s.rivers.resize(1);
        const int before = r.sheet->shapeCount();
        chart::DrawProfile(r, s);
        ASSERT_EQ(r.sheet->shapeCount(), before + 2);  // the two axis groups
        QStringList distance, elevation;
        for (const auto& child : r.sheet->shape(before + 1)->children)
            if (child->kind == xlsx::Shape::Kind::TextBox) elevation << child->text;
        for (const auto& child : r.sheet->shape(before + 2)->children)
            if (child->kind == xlsx::Shape::Kind::TextBox) distance << child->text;
        EXPECT_EQ(distance, c.labels) << c.min;
        EXPECT_EQ(elevation, (QStringList{U("0"), U("20"), U("40"), U("60"), U("80"), U("100")}));
    }
}

// ---------------------------------------------------------------- the sheet

struct Flat {
    const xlsx::Shape* shape;
    double left, top;
};

class DistributionChartTest : public FishReportTest {
protected:
    void startChart()
    {
        start(SampleEdition::River);
        rows->distributionChart();
        ASSERT_EQ(rows->chartRivers.size(), 3u);
    }
    QString T(int n) const { return U("T_魚類_魚類流程分布図_") + QString::number(n); }

    // n species rows of one life type (or two life types split at `split`).
    void speciesRows(int n, int split = -1)
    {
        rows->clear(T(1));
        for (int i = 1; i <= n; ++i) {
            const int16_t life = int16_t(split > 0 && i > split ? 2 : 1);
            rows->insert(T(1), {{U("業務コード"), Value(project.code)}, {U("出力順"), Value(i)}, {U("種コード"), Value(900000 + i)},
                                {U("種名"), Value(U("魚%1").arg(i))}, {U("魚類生活型コード"), Value(life)},
                                {U("魚類生活型"), Value(life == 1 ? U("純淡水魚") : U("回遊魚"))}, {U("順序"), Value(i)}});
        }
    }
    long count(const QString& sql) { return vb::CLng(output->Scalar(sql, {project.code})); }

    static void flatten(const xlsx::Worksheet* ws, const xlsx::Shape* s, std::vector<Flat>& out)
    {
        out.push_back({s, ws->shapeLeft(s), ws->shapeTop(s)});
        for (const auto& c : s->children) flatten(ws, c.get(), out);
    }
    static std::vector<Flat> allShapes(const xlsx::Worksheet* ws)
    {
        std::vector<Flat> out;
        for (const auto& s : ws->shapes()) flatten(ws, s.get(), out);
        return out;
    }
    static long pageOf(double top) { return long(top / (85 * 9.2)) + 1; }
};

TEST_F(DistributionChartTest, PagesOfTheSampleRiverSystemCarryHeadingMapProfileRowsAndMarks)
{
    label = U("chart_sample");
    startChart();
    const long species = count(U("SELECT COUNT(*) FROM T_魚類_魚類流程分布図_1 WHERE 業務コード=?"));
    const long districts = count(U("SELECT COUNT(*) FROM T_魚類_魚類流程分布図_8 WHERE 業務コード=?"));
    ASSERT_GT(species, 0);
    const long lifeTypes = count(U("SELECT COUNT(*) FROM (SELECT DISTINCT 魚類生活型コード FROM T_魚類_魚類流程分布図_1 WHERE 業務コード=?)"));
    const long pages = chart::PageCountFor(species + lifeTypes - 1);

    const QString path = run(2, 101, kChart);
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();
    auto wb = reopen(path, kChart);
    ASSERT_TRUE(wb);
    const xlsx::Worksheet* ws = wb->sheet(kChart);

    // Pages, breaks, print area.
    std::set<int> breaks;
    for (long p = 1; p <= pages; ++p) breaks.insert(int(p * 85 + 1));
    EXPECT_EQ(ws->rowBreaks(), breaks);
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$P$%1").arg(pages * 85));
    EXPECT_EQ(ws->rowHeight(85 * int(pages)), 9.2);

    const std::vector<Flat> shapes = allShapes(ws);
    QStringList texts;
    for (const Flat& f : shapes) texts << f.shape->text;
    // The heading of every page: five captions and the survey header's values.
    for (const char* caption : {"地方整備局等名", "事務所等名", "水系名", "河川名", "調査年度"})
        EXPECT_EQ(texts.count(U(caption)), pages) << caption;
    ASSERT_FALSE(ReportLib.KihonData.水系名.isEmpty());
    EXPECT_GE(texts.count(ReportLib.KihonData.水系名), pages);
    // The pasted placeholders are gone; the kept areas stay on every page.
    for (const Flat& f : shapes) {
        EXPECT_FALSE(f.shape->name == U("模式図") || f.shape->name == U("縦断図") || f.shape->name == U("表"));
        EXPECT_EQ(f.shape->parent ? xlsx::xlFreeFloating : f.shape->placement, xlsx::xlFreeFloating) << f.shape->name.toStdString();
    }
    // Tributary labels carry the rivers' names (schematic opening of the direct one, arrows of both).
    EXPECT_EQ(texts.count(rows->riverName(rows->chartRivers[1])), 2 * pages);
    EXPECT_EQ(texts.count(rows->riverName(rows->chartRivers[2])), pages);
    // Structure labels; the one without a name is drawn with an empty text.
    EXPECT_EQ(texts.count(U("合流水路")), 2 * pages);  // its opening and its arrow
    EXPECT_EQ(texts.count(U("第一床止め")), 2 * pages);
    EXPECT_EQ(texts.count(U("取水堰")), 2 * pages);
    // Only the last distance label ends in "Km", once a page.
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const QString& t) { return t.endsWith(U("Km")); }), pages);
    EXPECT_EQ(texts.count(U("（種数）")), 1);
    // A gradient is drawn as 1/x for each district that has one; a district
    // whose gradient was left empty draws none (never "1/0").
    const long gradients = count(U("SELECT COUNT(*) FROM T_魚類_魚類流程分布図_8 WHERE 業務コード=? AND 河床勾配 <> 0"));
    EXPECT_LT(gradients, districts);  // the sample leaves some gradients empty
    EXPECT_EQ(std::count_if(texts.begin(), texts.end(), [](const QString& t) { return t.startsWith(U("1/")); }), gradients * pages);
    EXPECT_FALSE(texts.contains(U("1/0")));

    // One group per district column and page: its line, its label, its marks
    // hanging from their row's line and centred on the column, its count.
    std::map<std::pair<long, QString>, int> marksFound;
    long groups = 0;
    std::map<int32_t, QString> labelOf;
    auto d = output->OpenRecordset(U("SELECT 調査地区, 地区番号 FROM T_魚類_魚類流程分布図_8 WHERE 業務コード=?"), kRsReadOnly, {project.code});
    for (; !d->Eof(); d->MoveNext()) labelOf[d->Fields(0).Lng()] = d->Fields(1).Str();
    for (const auto& top : ws->shapes()) {
        if (top->kind != xlsx::Shape::Kind::Group) continue;
        const xlsx::Shape* line = top->children.front().get();
        if (line->kind != xlsx::Shape::Kind::Line || top->children.size() < 2 || top->children[1]->kind != xlsx::Shape::Kind::TextBox)
            continue;
        if (line->height < 300) continue;  // the column lines run through the table
        ++groups;
        const double x = ws->shapeLeft(line);
        const long page = pageOf(ws->shapeTop(line));
        const QString label = top->children[1]->text;
        for (const auto& c : top->children) {
            if (c->text != U("●")) continue;
            const double cx = ws->shapeLeft(c.get()) + c->width / 2;
            EXPECT_NEAR(cx, x, 0.6) << label.toStdString();
            const double rowTop = ws->shapeTop(c.get()) - (page - 1) * 85 * 9.2 - kTableTop - kRowHeight / 2;
            EXPECT_NEAR(rowTop / kRowHeight, std::round(rowTop / kRowHeight), 1e-3) << label.toStdString();
            ++marksFound[{page, label}];
        }
    }
    EXPECT_EQ(groups, districts * pages);
    // Grouped arrow labels (both tributaries and the structure drawn like one)
    // and openings (the direct tributary and that structure), on every page.
    long arrows = 0, openings = 0;
    for (const auto& top : ws->shapes()) {
        if (top->kind != xlsx::Shape::Kind::Group) continue;
        const auto& c = top->children;
        if (c.size() == 2 && c[0]->kind == xlsx::Shape::Kind::Line && c[0]->beginArrow.style == xlsx::msoArrowheadTriangle &&
            c[1]->textOrientation == xlsx::msoTextOrientationVertical)  // East-Asian vertical as read back
            ++arrows;
        if (c.size() == 3 && c[0]->lineColor == xlsx::Color::fromRgb(255, 255, 255) && c[1]->kind == xlsx::Shape::Kind::Line)
            ++openings;
    }
    EXPECT_EQ(arrows, 3 * pages);
    EXPECT_EQ(openings, 2 * pages);
    long marks = 0;
    for (const auto& [key, n] : marksFound) marks += n;
    EXPECT_EQ(marks, count(U("SELECT COUNT(*) FROM T_魚類_魚類流程分布図_2 WHERE 業務コード=?")));

    // The independent reader sees the same drawing.
    const QJsonObject dump = openpyxlDump(path);
    ASSERT_FALSE(dump.contains(U("error")));
    const QJsonObject drawings = dump.value(U("drawings")).toObject();
    ASSERT_EQ(drawings.size(), 1);
    const QJsonObject drawing = drawings.begin().value().toObject();
    EXPECT_GE(drawing.value(U("grpSp")).toInt(), int(groups));
    EXPECT_GT(drawing.value(U("eaVert")).toInt(), 0);
    const QJsonObject sheet = dump.value(U("ws")).toObject().value(kChart).toObject();
    EXPECT_EQ(sheet.value(U("printArea")).toString().remove(u'$'), U("A1:P%1").arg(pages * 85));
    expectPrintedPages(path, int(pages));
}

TEST_F(DistributionChartTest, TwoMainRiversFollowEachOtherPageByPage)
{
    label = U("chart_two_mains");
    startChart();
    // The tributary becomes a main river of its own (it keeps its junction row
    // under the first one, and its own row as its system's main river).
    rows->clear(T(4));
    rows->insert(T(4), {{U("業務コード"), Value(project.code)}, {U("整列番号"), Value(1)},
                        {U("河川コード"), Value(rows->chartRivers[0])}, {U("河川区分コード"), Value(int16_t(1))}});
    rows->insert(T(4), {{U("業務コード"), Value(project.code)}, {U("整列番号"), Value(2)},
                        {U("河川コード"), Value(rows->chartRivers[1])}, {U("河川区分コード"), Value(int16_t(1))}});
    // The species table is the project's: both systems get as many pages.
    speciesRows(60, 34);  // 34 + break + 26 = 61 rows: two pages each
    const QString path2 = run(2, 101, kChart);
    ASSERT_FALSE(path2.isEmpty());
    {
        auto wb = reopen(path2, kChart);
        const xlsx::Worksheet* ws = wb->sheet(kChart);
        EXPECT_EQ(ws->rowBreaks(), (std::set<int>{86, 171, 256, 341}));
        EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$P$340"));
    }
    speciesRows(80, 34);  // 34 + break + 46 = 81 rows: three pages each
    const QString path = run(2, 101, kChart);
    ASSERT_FALSE(path.isEmpty());
    auto wb = reopen(path, kChart);
    const xlsx::Worksheet* ws = wb->sheet(kChart);
    EXPECT_EQ(ws->rowBreaks(), (std::set<int>{86, 171, 256, 341, 426, 511}));
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$P$510"));
    // The count caption stands on the last page of each system only.
    long captions = 0;
    for (const auto& s : ws->shapes())
        if (s->text == U("（種数）")) {
            ++captions;
            EXPECT_TRUE(pageOf(ws->shapeTop(s.get())) == 3 || pageOf(ws->shapeTop(s.get())) == 6);
        }
    EXPECT_EQ(captions, 2);
    expectPrintedPages(path, 6);
}

TEST_F(DistributionChartTest, NoMainRiverLeavesTheSheetAsCopiedAndNoDistrictsStillDrawThePage)
{
    label = U("chart_no_districts");
    startChart();
    rows->clear(T(4));
    const QString path = run(2, 101, kChart);
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(messages().isEmpty());
    {
        auto wb = reopen(path, kChart);
        const xlsx::Worksheet* ws = wb->sheet(kChart);
        EXPECT_EQ(ws->shapeCount(), 0);
        EXPECT_TRUE(ws->pageSetup().printArea.isEmpty());
        EXPECT_TRUE(ws->rowBreaks().empty());
    }

    // A main river without a river row is skipped; the next one draws at page 1.
    rows->insert(T(4), {{U("業務コード"), Value(project.code)}, {U("整列番号"), Value(1)}, {U("河川コード"), Value(999999)},
                        {U("河川区分コード"), Value(int16_t(1))}});
    rows->insert(T(4), {{U("業務コード"), Value(project.code)}, {U("整列番号"), Value(2)},
                        {U("河川コード"), Value(rows->chartRivers[0])}, {U("河川区分コード"), Value(int16_t(1))}});
    rows->clear(T(8));
    speciesRows(3);
    const QString again = run(2, 101, kChart);
    ASSERT_FALSE(again.isEmpty());
    auto wb = reopen(again, kChart);
    const xlsx::Worksheet* ws = wb->sheet(kChart);
    EXPECT_EQ(ws->rowBreaks(), (std::set<int>{86}));
    QStringList texts;
    for (const auto& s : ws->shapes()) texts << s->text;
    EXPECT_TRUE(texts.contains(U("魚1")));
    EXPECT_FALSE(texts.contains(U("●")));
    EXPECT_FALSE(texts.contains(U("（種数）")));
    expectPrintedPages(again, 1);
}

TEST_F(DistributionChartTest, CyclicJunctionsAreCutAndTwoDistrictsAtOneDistanceKeepTheirLabelsApart)
{
    label = U("chart_one_distance");
    startChart();
    // The main river also "joins" its own sub-tributary.
    rows->insert(T(5), {{U("業務コード"), Value(project.code)}, {U("河川コード"), Value(rows->chartRivers[0])},
                        {U("河川名"), Value(U("環流"))}, {U("距離1"), Value(1.0)}, {U("距離2"), Value(2.0)},
                        {U("合流先分派元左右岸"), Value(int16_t(1))}, {U("合流先分派元河川コード"), Value(rows->chartRivers[2])},
                        {U("合流分派フラグ"), Value(int16_t(0))}});
    // Every district on the main river at one distance, each with a gradient.
    output->Execute(U("UPDATE T_魚類_魚類流程分布図_8 SET 距離1=3, 河床勾配=200, 河川コード=? WHERE 業務コード=?"),
                    {rows->chartRivers[0], project.code});
    const long districts = count(U("SELECT COUNT(*) FROM T_魚類_魚類流程分布図_8 WHERE 業務コード=?"));
    ASSERT_GE(districts, 2);
    const QString path = run(2, 101, kChart);
    ASSERT_FALSE(path.isEmpty());
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'|').toStdString();
    auto wb = reopen(path, kChart);
    const xlsx::Worksheet* ws = wb->sheet(kChart);
    QStringList texts;
    std::vector<std::pair<double, double>> gradientBoxes;  // left, right of the gradient labels on page 1
    for (const auto& s : ws->shapes()) {
        texts << s->text;
        if (s->kind == xlsx::Shape::Kind::TextBox && s->text.startsWith(U("1/")) && std::abs(ws->shapeTop(s.get()) - 366) < 0.01)
            gradientBoxes.push_back({ws->shapeLeft(s.get()), ws->shapeLeft(s.get()) + s->width});
    }
    EXPECT_FALSE(texts.contains(U("環流")));
    // The first label stands at the distance; each further one starts right of the one before.
    std::sort(gradientBoxes.begin(), gradientBoxes.end());
    ASSERT_EQ(long(gradientBoxes.size()), districts);
    EXPECT_NEAR(gradientBoxes.front().first, 170 + 3.0 / 40 * 900, 1e-6);
    for (size_t i = 1; i < gradientBoxes.size(); ++i) EXPECT_GT(gradientBoxes[i].first, gradientBoxes[i - 1].second);
}

TEST_F(DistributionChartTest, AnErrorWhileDrawingShowsTheBoxAndSavesNothing)
{
    startChart();
    // A second main river whose row lacks its start: its loading fails after
    // the first system's pages are drawn.
    rows->insert(T(4), {{U("業務コード"), Value(project.code)}, {U("整列番号"), Value(3)}, {U("河川コード"), Value(888888)},
                        {U("河川区分コード"), Value(int16_t(1))}});
    rows->insert(T(5), {{U("業務コード"), Value(project.code)}, {U("河川コード"), Value(888888)}, {U("距離2"), Value(4.0)}});
    const QString path = run(2, 101, kChart);
    EXPECT_TRUE(path.isEmpty());
    const QStringList shown = messages();
    ASSERT_EQ(shown.size(), 1) << shown.join(u'|').toStdString();
    EXPECT_TRUE(shown.front().contains(U("[G_Ruteibunpuzu]"))) << shown.front().toStdString();
}

}  // namespace

namespace {

TEST_F(DistributionChartTest, ALargeRiverSystemOfFiftyDistrictsAndThreeHundredSpeciesTakesNinePages)
{
    label = U("chart_large");
    startChart();
    outputWorkspace->BeginTrans();  // thousands of rows in one go
    rows->clear(T(8));
    rows->clear(T(2));
    rows->clear(T(3));
    for (int d = 1; d <= 50; ++d)
        rows->insert(T(8), {{U("業務コード"), Value(project.code)}, {U("出力順"), Value(d)}, {U("調査地区"), Value(5000 + d)},
                            {U("河川コード"), Value(rows->chartRivers[0])}, {U("地区番号"), Value(U("%1").arg(d))},
                            {U("距離1"), Value(0.6 * d)}, {U("河川形態"), Value(U("Bb型"))}, {U("河床勾配"), Value(100 + d)}});
    speciesRows(297, 150);  // 150 + break + 147 = 298 rows: nine pages
    long marks = 0;
    for (int s = 1; s <= 297; ++s)
        for (int d = 1 + s % 3; d <= 50; d += 3) {
            rows->insert(T(2), {{U("業務コード"), Value(project.code)}, {U("調査地区"), Value(5000 + d)}, {U("種コード"), Value(900000 + s)}});
            ++marks;
        }
    outputWorkspace->CommitTrans();
    const QString path = run(2, 101, kChart);
    ASSERT_FALSE(path.isEmpty());
    auto wb = reopen(path, kChart);
    const xlsx::Worksheet* ws = wb->sheet(kChart);
    EXPECT_EQ(ws->rowBreaks().size(), 9u);
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$P$765"));
    long found = 0, counts = 0;
    for (const auto& s : ws->shapes()) {
        // The district columns: groups led by their line through the table.
        if (s->kind != xlsx::Shape::Kind::Group || s->children.front()->kind != xlsx::Shape::Kind::Line ||
            s->children.front()->height < 300)
            continue;
        for (const auto& c : s->children) {
            if (c->text == U("●")) ++found;
            if (c->text == U("0") && pageOf(ws->shapeTop(c.get())) == 9) ++counts;  // no row in table 3
        }
    }
    EXPECT_EQ(found, marks);
    EXPECT_EQ(counts, 50);
}

}  // namespace

namespace {

TEST_F(DistributionChartTest, ATemplateWorkbookWithoutTheMasterPageEndsTheChartWithItsBox)
{
    label = U("chart_no_master");
    // The library's template folder holds a fish workbook that lacks the master page.
    ASSERT_TRUE(QDir().mkpath(lib.file(U("フォームExl"))));
    QString error;
    auto book = xlsx::Workbook::open(QStringLiteral(FENDLE_BIN_DIR "/フォームExl/魚類Frm.xlsx"), &error);
    ASSERT_TRUE(book) << error.toStdString();
    ASSERT_TRUE(book->deleteSheet(book->sheet(U("魚類流程分布図マスタ")), &error)) << error.toStdString();
    ASSERT_TRUE(book->saveAs(lib.file(U("フォームExl/魚類Frm.xlsx")), &error)) << error.toStdString();
    startChart();
    EXPECT_TRUE(run(2, 101, kChart).isEmpty());
    const QStringList shown = messages();
    ASSERT_EQ(shown.size(), 1) << shown.join(u'|').toStdString();
    EXPECT_TRUE(shown.front().contains(U("魚類流程分布図マスタ"))) << shown.front().toStdString();
    EXPECT_TRUE(shown.front().contains(U("[G_Ruteibunpuzu]"))) << shown.front().toStdString();
}

}  // namespace
