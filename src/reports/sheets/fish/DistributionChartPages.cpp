// G_Ruteibunpuzu: the entry of the distribution chart, the loading of one
// main river's data from the report tables T_魚類_魚類流程分布図_1 to _8, the
// axes with the fitting of the profile, the page frame with its heading,
// and the page loop (35 species rows a page, a page break after every page,
// the print area over A:P).

#include "reports/sheets/fish/DistributionChart.h"


#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Shape.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/XlConstants.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportList.h"
#include "reports/frame/PageBlocks.h"
#include "reports/frame/ReportModuleSteps.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportProgressForm.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"

#include <cmath>
#include <set>

namespace fendle::chart {

namespace {

const QString kTag = QStringLiteral("G_Ruteibunpuzu");
const QString kChartSheet = QStringLiteral("流程分布図");
// This sheet stays in the template: its first kPageRows rows are the pattern of a page, and its
// named shapes mark the areas to draw in. Renaming a shape there stops the report with error 1004
// in readPageAreas.
const QString kMasterSheet = QStringLiteral("魚類流程分布図マスタ");

// Bounds of the loops over data.
constexpr long kMaxRivers = 10000, kMaxRows = 1000000;

QString table(int n) { return QStringLiteral("T_魚類_魚類流程分布図_") + QString::number(n); }

// A distance bound as the query compares it: the seven significant digits
// of the single-precision value, so a stored boundary falls inside.
Value distanceBound(double d) { return Value(QString::number(float(d), 'g', 7).toDouble()); }

// Takes the number of rows kept so far, so the loaders call it inside their read loops and a
// runaway table stops with an error instead of filling memory.
void checkRows(long n, const QString& what)
{
    if (n > kMaxRows)
        throw VbError(6, what + QStringLiteral("の行が多すぎます（") + QString::number(kMaxRows) + QStringLiteral("行まで）。"));
}

// ---- loading

// The rows of table n on a river within its stretch, by distance.
RecordsetPtr alongRiver(int n, const RiverRec& river)
{
    // Both bounds are inclusive, and both go through distanceBound. A bound of 12.300000190734863,
    // the double form of a single 12.3, is compared as 12.3, so a point stored at exactly 12.3
    // stays in the stretch.
    return RequireReportRows(table(n), QStringLiteral("河川コード=? AND (距離 BETWEEN ? AND ?)"),
                             {Value(river.RiverCode), distanceBound(river.StartDist), distanceBound(river.EndDist)},
                             QStringLiteral("距離"));
}

// Fills one RiverSystem, and a new Loader is made for each main river. The river tree must be
// loaded first: loadDistricts walks s.rivers, and loadPresence needs both the districts and the
// species. The two flags below span the whole system, not one river.
struct Loader {
    RiverSystem& s;
    std::set<int32_t> seen;  // rivers of the current system, against cyclic junction data
    bool elevationSeen = false;

    // Besides filling the river's own points, this widens the elevation range shared by the
    // system, which later sets the elevation axis. If no river has a point, the range keeps the
    // values RiverSystem starts with.
    void loadElevations(RiverRec& river)
    {
        river.ElevPoints.clear();
        RecordsetPtr rs = alongRiver(6, river);
        for (; !rs->Eof(); rs->MoveNext()) {
            checkRows(long(river.ElevPoints.size()), table(6));
            const ElevPoint p{rs->Fields(QStringLiteral("距離")).Dbl(), rs->Fields(QStringLiteral("標高")).Dbl()};
            river.ElevPoints.push_back(p);
            // The system's range starts at its first point (the main river's
            // first when it has points), never at a range left from another system.
            if (!elevationSeen) {
                s.elevMin = s.elevMax = p.Elev;
                elevationSeen = true;
            } else {
                s.elevMin = std::min(s.elevMin, p.Elev);
                s.elevMax = std::max(s.elevMax, p.Elev);
            }
        }
        CloseRecordset(rs);
    }

    void loadStructures(RiverRec& river)
    {
        river.Structures.clear();
        RecordsetPtr rs = alongRiver(7, river);
        for (; !rs->Eof(); rs->MoveNext()) {
            checkRows(long(river.Structures.size()), table(7));
            StructureRec st;
            st.Dist = rs->Fields(QStringLiteral("距離")).Dbl();
            st.StructureName = rs->Fields(QStringLiteral("名称")).StrOr();
            st.DrawCode = rs->Fields(QStringLiteral("作図コード")).Int();
            st.BankCode = rs->Fields(QStringLiteral("左右岸コード")).IntOr(0);
            river.Structures.push_back(st);
        }
        CloseRecordset(rs);
    }

    // The rivers of one query and, depth first, the rivers joining each.
    void loadRiverTree(int32_t riverCode, bool isMain, int depth)
    {
        if (depth > kMaxRivers) throw VbError(6, QStringLiteral("支川の段数が多すぎます。"));
        // The main river is looked up by its own code, a tributary by the code of the river it
        // joins. The recordset stays open while the tributaries below its rows are loaded, so one
        // is open per level of the tree.
        RecordsetPtr rs = isMain ? RequireReportRows(table(5), QStringLiteral("河川コード=?"), {Value(riverCode)}, QString())
                                 : RequireReportRows(table(5), QStringLiteral("合流分派フラグ=0 AND 合流先分派元河川コード=?"),
                                                     {Value(riverCode)}, QStringLiteral("距離1"));
        for (; !rs->Eof(); rs->MoveNext()) {
            const int32_t code = rs->Fields(QStringLiteral("河川コード")).Lng();
            // The first appearance wins. If A is joined by B and B is again joined by A, the
            // second A is logged and skipped, which ends the recursion.
            if (seen.count(code)) {
                ReportLogLine(QStringLiteral("[G_Ruteibunpuzu] 河川コード ") + QString::number(code) +
                              QStringLiteral(" は河川の合流関係に二度現れるため、二度目を描きません。"));
                continue;
            }
            if (long(s.rivers.size()) >= kMaxRivers) throw VbError(6, QStringLiteral("河川が多すぎます。"));
            seen.insert(code);
            RiverRec river;
            river.RiverCode = code;
            // 0 marks the main river; loadDistricts relies on it to tell whether a distance must
            // be shifted.
            river.ParentRiverCode = isMain ? 0 : riverCode;
            river.RiverName = rs->Fields(QStringLiteral("河川名")).StrOr();
            river.StartDist = rs->Fields(QStringLiteral("距離1")).Dbl();
            river.EndDist = rs->Fields(QStringLiteral("距離2")).Dbl();
            // The main river is read first and sets the range; its tributaries then only widen it.
            // With a main river from 0 to 50 and a tributary from 12 to 63, the distance axis has
            // to cover 0 to 63.
            if (isMain) {
                s.distMin = river.StartDist;
                s.distMax = river.EndDist;
            } else {
                s.distMin = std::min(s.distMin, river.StartDist);
                s.distMax = std::max(s.distMax, river.EndDist);
                river.JunctionBank = rs->Fields(QStringLiteral("合流先分派元左右岸")).Int();
            }
            loadElevations(river);
            loadStructures(river);
            // Stored before its tributaries are loaded, so a parent precedes its children and
            // s.rivers.front() is the main river, as loadDistricts expects. The river is moved
            // from here, which is why the recursion uses the separate code.
            s.rivers.push_back(std::move(river));
            loadRiverTree(code, false, depth + 1);
        }
        CloseRecordset(rs);
    }

    void loadDistricts()
    {
        // The order built here, by river and then by distance, is also the index order of
        // SpeciesRec::Present. Reordering the districts after loadPresence would put the marks
        // under the wrong columns.
        s.districts.clear();
        for (size_t i = 0; i < s.rivers.size(); ++i) {
            const RiverRec& river = s.rivers[i];
            RecordsetPtr rs = RequireReportRows(table(8), QStringLiteral("河川コード=?"), {Value(river.RiverCode)},
                                                QStringLiteral("距離1"));
            for (; !rs->Eof(); rs->MoveNext()) {
                checkRows(long(s.districts.size()), table(8));
                DistrictRec d;
                d.DistrictNo = rs->Fields(QStringLiteral("調査地区")).Lng();
                d.RiverIndex = long(i);
                d.OnTributary = rs->Fields(QStringLiteral("河川コード")).Lng() != s.rivers.front().RiverCode;
                d.DistrictLabel = rs->Fields(QStringLiteral("地区番号")).Str();
                const double dist = rs->Fields(QStringLiteral("距離1")).Dbl();
                // A tributary's district distances count from the tributary's own start, while the
                // chart has one common axis. A district at 3.5 on a tributary starting at 12 is
                // placed at 15.5; on the main river the distance is used unchanged.
                d.Dist = river.ParentRiverCode != 0 ? dist + river.StartDist : dist;
                d.RiverForm = rs->Fields(QStringLiteral("河川形態")).Str();
                d.Gradient = rs->Fields(QStringLiteral("河床勾配")).LngOr(0);  // 0: not measured
                s.districts.push_back(d);
            }
            CloseRecordset(rs);
        }
    }

    void loadSpecies()
    {
        s.species.clear();
        RecordsetPtr rs = RequireReportRows(table(1), QString(), {}, QStringLiteral("魚類生活型コード, 順序"));
        int previous = -1;
        for (; !rs->Eof(); rs->MoveNext()) {
            checkRows(long(s.species.size()), table(1));
            SpeciesRec sp;
            sp.SpeciesCode = rs->Fields(QStringLiteral("種コード")).Lng();
            sp.SpeciesName = rs->Fields(QStringLiteral("種名")).Str();
            sp.LifeTypeCode = rs->Fields(QStringLiteral("魚類生活型コード")).Int();
            sp.LifeTypeName = rs->Fields(QStringLiteral("魚類生活型")).Str();
            // Sorting by life type keeps a group together, so a change of code is a group border.
            // Codes 1, 1, 2 give two species, a blank row and a third species; no blank precedes
            // the first group. The blank rows count towards the page length.
            if (previous != -1 && sp.LifeTypeCode != previous) {
                SpeciesRec gap;
                gap.IsGroupBreak = true;
                s.species.push_back(gap);
            }
            previous = sp.LifeTypeCode;
            s.species.push_back(sp);
        }
        CloseRecordset(rs);
    }

    // Presence of every species in every district: table 2 is read once
    // per main river into a set of (district, species).
    void loadPresence()
    {
        std::set<std::pair<int32_t, int32_t>> found;
        RecordsetPtr rs = RequireReportRows(table(2), QString(), {}, QStringLiteral("出力順"));
        for (; !rs->Eof(); rs->MoveNext()) {
            checkRows(long(found.size()), table(2));
            found.emplace(rs->Fields(QStringLiteral("調査地区")).Lng(), rs->Fields(QStringLiteral("種コード")).Lng());
        }
        CloseRecordset(rs);
        for (SpeciesRec& sp : s.species) {
            if (sp.IsGroupBreak) continue;
            // Sized to the districts so that both share one index. Blank rows are skipped above
            // and keep an empty list, so a reader must check IsGroupBreak or the size before
            // indexing.
            sp.Present.assign(s.districts.size(), false);
            for (size_t i = 0; i < s.districts.size(); ++i)
                sp.Present[i] = found.count({s.districts[i].DistrictNo, sp.SpeciesCode}) > 0;
        }
    }
};

// ---- pages

void readPageAreas(ChartRun& r)
{
    // Recomputes the drawing areas for r.pageNo from the template. It must run again for each new
    // page, not just to move the boxes down: SetChartAxes changes the top and height of
    // profileBox, and this restores them.
    if (!r.master) throw VbError(91, kMasterSheet + QStringLiteral("がありません。"));
    double height = 0;
    for (int row = 1; row <= int(kPageRows); ++row) height += r.master->rowHeight(row);
    // The offset of the current page uses the height of the pages above it.
    const double offset = double(r.pageNo - 1) * height;
    const std::pair<CBox_40*, const char*> boxes[] = {
        {&r.schematicBox, "模式図"}, {&r.profileBox, "縦断図"}, {&r.riverFormBox, "河川形態"},
        {&r.gradientBox, "河床勾配"}, {&r.tableBox, "表"}, {&r.headingBox, "見出し"}};
    for (const auto& [box, name] : boxes) {
        const QString n = QString::fromUtf8(name);
        xlsx::Shape* s = r.master->shape(n);
        if (!s) throw VbError(1004, kMasterSheet + QStringLiteral("に図形「") + n + QStringLiteral("」がありません。"));
        box->SetLeft(r.master->shapeLeft(s));
        box->SetTop(r.master->shapeTop(s) + offset);
        box->SetWidth(s->width);
        box->SetHeight(s->height);
    }
    r.pageHeight = height;
}

void drawPageFrame(ChartRun& r)
{
    const int firstRow = int((r.pageNo - 1) * kPageRows + 1);
    r.master->copyRows(1, int(kPageRows), *r.sheet, firstRow);
    // Pasted rows take the pattern's breaks: the one set above this page stays.
    if (r.pageNo > 1) r.sheet->setRowPageBreak(firstRow, true);
    // These shapes only mark areas, and their positions are read from the template, so the copies
    // on the report sheet are removed if found.
    for (const char* name : {"模式図", "縦断図", "表"}) {
        xlsx::Shape* s = r.sheet->shape(QString::fromUtf8(name));
        if (s) r.sheet->deleteShape(s);
    }
    // The heading is a grid of two lines by five columns: a rule at half height, captions placed
    // at a quarter and values at three quarters. For a height of 40 these are 20, 10 and 30.
    const CBox_40& b = r.headingBox;
    AddChartLine(r, b.Left(), b.Top() + b.Height() / 2, b.Right(), b.Top() + b.Height() / 2);
    const double w = b.Width() / 5;
    r.fontSize = 9;
    const KihonRecord& k = ReportLib.KihonData;
    const std::pair<QString, QString> columns[] = {
        {QStringLiteral("地方整備局等名"), k.地整_都道府県名}, {QStringLiteral("事務所等名"), k.事務所_部局名},
        {QStringLiteral("水系名"), k.水系名}, {QStringLiteral("河川名"), k.河川名}, {QStringLiteral("調査年度"), k.調査年度}};
    for (int i = 1; i <= 5; ++i) {
        const double x = b.Left() + (i - 1) * w;
        if (i > 1) AddChartLine(r, x, b.Top(), x, b.Bottom());
        ExText2(r, x, b.Top() + b.Height() / 4, w, kHorizontal, columns[i - 1].first);
        ExText2(r, x, b.Top() + 3 * b.Height() / 4, w, kHorizontal, columns[i - 1].second);
    }
}

void drawDistributionPages(ChartRun& r)
{
    // pageNo runs on across all main rivers, while p below restarts at 1 for each river. The areas
    // must be read before the row height, which comes from the table box.
    r.pageNo = 1;
    readPageAreas(r);
    r.speciesRowHeight = SpeciesRowHeightFor(r.tableBox.Height());

    RecordsetPtr mains = RequireReportRows(table(4), QStringLiteral("河川区分コード=1"), {}, QStringLiteral("整列番号"));
    long mainCount = 0;
    bool drawn = false;
    for (; !mains->Eof(); mains->MoveNext()) {
        if (++mainCount > kMaxRivers) throw VbError(6, QStringLiteral("本川が多すぎます。"));
        RiverSystem s;
        Loader load{s, {}, false};
        load.loadRiverTree(mains->Fields(QStringLiteral("河川コード")).Lng(), true, 0);
        // A main river without a row in table 5 takes no page.
        if (s.rivers.empty()) continue;
        load.loadDistricts();
        load.loadSpecies();
        if (!s.districts.empty()) load.loadPresence();
        s.pageCount = PageCountFor(long(s.species.size()));
        SetProgBarMax(int32_t(s.pageCount));
        for (long p = 1; p <= s.pageCount; ++p) {
            // Repeated for each page of the same river because readPageAreas has just reset the
            // profile box. It must precede the drawing calls, which use the fitted axes and box.
            SetChartAxes(r, s.distMin, s.distMax, s.elevMin, s.elevMax);
            drawPageFrame(r);
            DrawSchematic(r, s);
            DrawProfile(r, s);
            DrawFormAndGradientRows(r, s);
            DrawSpeciesTable(r, s, p, p == s.pageCount);
            // From here pageNo means the next page, so the areas and the page break below belong
            // to that one. After the loop it is one past the last page drawn, hence the pageNo - 1
            // in the print area.
            ++r.pageNo;
            readPageAreas(r);
            SetProgBarValue(int32_t(p));
            SetRowPageBreak(r.sheet, (r.pageNo - 1) * kPageRows + 1);
            drawn = true;
        }
    }
    CloseRecordset(mains);
    if (drawn) {
        SetPrintAreaRows(r.sheet, 16, (r.pageNo - 1) * kPageRows);
        r.sheet->activeCell = QStringLiteral("A1");
    }
}

}  // namespace

// ---- axes

AxisScale CalcAxisScale(double min, double max)
{
    AxisScale a;
    a.min = min;
    a.max = max;
    // An empty or reversed range has no step, and its logarithm would be undefined. The limits are
    // returned as given, with step and ok left at their initial values.
    if (min >= max) return a;
    // Aims at about three steps over the range and rounds the step down to 1, 2 or 5 times a power
    // of ten. For 0 to 50, a third is 16.7, so the step is 10.
    const double e = std::log((max - min) / 3) / std::log(10.0);
    double n = std::trunc(e);
    double f = e - n;
    // trunc rounds towards zero, so a negative exponent needs shifting to leave a fraction that is
    // not negative. For a range of 0.9, e is about -0.52, which becomes n = -1 and f = 0.48,
    // giving a step of 0.2.
    if (e < 0) {
        f += 1;
        n -= 1;
    }
    const double p = std::pow(10.0, f);
    const double m = (p >= 1 && p < 2) ? 1 : (p >= 2 && p < 5) ? 2 : 5;
    a.step = std::pow(10.0, std::log(m) / std::log(10.0) + n);
    // One step is added even when max already lies on a step: 50 with step 10 gives 60, leaving
    // room beyond the last value.
    a.max = (std::trunc(max / a.step) + 1) * a.step;
    a.min = std::floor(min / a.step) * a.step;
    a.ok = true;
    return a;
}

void SetChartAxes(ChartRun& r, double distMin, double distMax, double elevMin, double elevMax)
{
    const AxisScale d = CalcAxisScale(distMin, distMax);
    r.distAxisStep = float(d.step);
    r.distAxisMin = float(d.min);
    r.distAxisMax = float(d.max);
    const AxisScale e = CalcAxisScale(elevMin, elevMax);
    r.elevAxisStep = float(e.step);
    r.elevAxisMin = float(e.min);
    r.elevAxisMax = float(e.max);
    // 100 units of elevation are drawn as tall as 10 units of distance are wide, so a longer
    // distance axis flattens the profile. With width 500, elevation range 300, distance span 50
    // and step 10, the height is 300; if 200 is free, the spans 60, 70 and 80 give 250, 214 and
    // 187.5, which fits.
    for (long round = 0;; ++round) {
        const double span = r.distAxisMax - r.distAxisMin;
        double k = span != 0 ? r.profileBox.Width() / (span / 10) : r.profileBox.Width();
        if (!std::isfinite(k)) k = r.profileBox.Width();
        double h = (r.elevAxisMax - r.elevAxisMin) / 100 * k;
        if (!std::isfinite(h)) h = 0;
        // Taken before top and height change, so that the profile keeps its lower edge and grows
        // upwards towards the schematic.
        const double bottom = r.profileBox.Bottom();
        r.profileBox.SetTop(bottom - h);
        r.profileBox.SetHeight(h);
        if (r.profileBox.Top() >= r.schematicBox.Bottom()) return;
        // Lengthening an axis of no step changes nothing: the box stays as fitted.
        if (r.distAxisStep <= 0) return;
        // Giving up is not an error: the page is still drawn with the last height, and the cut-off
        // is counted and logged.
        if (round >= kMaxFittingRounds) {
            ++r.fittingCutOffs;
            ReportLogLine(QStringLiteral("[G_Ruteibunpuzu] 縦断図の高さが模式図に収まらないまま、距離軸の延長を ") +
                          QString::number(kMaxFittingRounds) + QStringLiteral(" 回で打ち切りました。"));
            return;
        }
        r.distAxisMax = float(r.distAxisMax + r.distAxisStep);
    }
}

double SpeciesRowHeightFor(double tableHeight)
{
    // Rounded to a whole number first, then divided without remainder, so the rows never exceed
    // the rounded table height. With 35 rows, 560.4 gives 16 and 559 gives 15.
    const long whole = long(std::nearbyint(tableHeight));
    return double(whole / kSpeciesRowsPerPage);
}

long PageCountFor(long speciesRows)
{
    // Rounds up: with 35 rows a page, 70 rows need 2 pages and 71 need 3. No rows still give 1, so
    // a river without species gets its schematic and profile.
    const long pages = speciesRows / kSpeciesRowsPerPage + (speciesRows % kSpeciesRowsPerPage ? 1 : 0);
    return pages < 1 ? 1 : pages;
}

// ---- entry

bool G_Ruteibunpuzu(int32_t gyomuCode, const QString& /*sheetName*/)
{
    ReportLogScope logScope;
    ChartRun r;
    r.gyomuCode = gyomuCode;
    QList<ChohyoEntry> entries;
    if (!GetChohyoList(2, {101}, entries, QString())) return false;

    if (!OpenWorkbook(r.masterBook, ReportLib.TemplatePath, false, false)) {
        ShowErrorMessage(QStringLiteral("テンプレートファイルを開けません。\n") + ReportLib.TemplatePath + QStringLiteral("\n[") +
                             kTag + QStringLiteral("]"),
                         vbCritical, true, true);
        return false;
    }
    bool ok = false;
    // r.master points into the template workbook, so the book stays open until drawing ends.
    // Errors are caught here so that the close below is reached on failure too.
    try {
        r.master = r.masterBook->sheet(kMasterSheet);
        if (!r.master) throw VbError(9, kMasterSheet + QStringLiteral("がテンプレートファイルにありません。"));
        r.sheet = CopyReportSheet(kChartSheet);
        if (r.sheet) {
            drawDistributionPages(r);
            // Done after all drawing, so that later changes to rows or columns neither move nor
            // resize the shapes.
            for (const auto& s : r.sheet->shapes()) s->placement = xlsx::xlFreeFloating;
            ok = true;
        }
    } catch (...) {
        ShowSheetError(kTag);
    }
    CloseWorkbook(r.masterBook);
    return ok;
}

namespace {
// The bool exists for its initializer, which registers the entry under its name during static
// initialization, before any report is requested.
const bool registered = RegisterReportModule(
    QStringLiteral("G_Ruteibunpuzu"), [](const ReportEntryArgs& a) { return G_Ruteibunpuzu(a.gyomuCode, a.sheetName); });
}  // namespace

}  // namespace fendle::chart
