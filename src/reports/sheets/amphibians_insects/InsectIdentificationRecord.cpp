// Ko_DoteiKekka and Ko_DoteiKekka_D: the insect identification record
// 同定結果記録票 (現地調査 10) of the river and the dam edition. Every district
// round of T_昆虫_同定結果記録票_1 starts on a page of its own: the district
// row, the placements of collection method 3 as column headings, one row of
// fitted height per identified species (order and family merged down their
// runs, the counts of methods 1, 2, 4, 99 and of method 3 by placement) and
// the staff; species that run past the page continue on pages repeating rows
// 1-8. The river sheet carries the legend of important and alien species
// under every page and resizes its page to it; the dam sheet carries the
// district's remarks. One routine over the layout of each edition; tables
// T_昆虫_同定結果記録票_1 to _4 and T_調査担当者一覧, every key bound.

#include "reports/sheets/amphibians_insects/DistrictRoundPages.h"

#include "reports/frame/FieldSheetPages.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModuleSteps.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportProgressForm.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/SummaryLegend.h"
#include "reports/frame/SurveyHeader.h"

#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/XlConstants.h"

#include <QCoreApplication>
#include <array>
#include <map>
#include <vector>

namespace fendle {

namespace {
namespace insect_identification_record {

// One edition's sheet.
struct RecordLayout {
    const char* entry;
    SurveyHeaderLayout header;
    long pageRows = 0;     // the template page before any legend
    long lastColumn = 0;
    long speciesRows = 0;  // species rows a page holds before any legend
    long maxRowHeight = 0; // a fitted species row is cut to this
    std::array<long, 3> districtColumns{};  // 調査年月日, 地区番号, 地区名 in row 4
    long placementColumn = 0;               // the first of the three method-3 columns (heading row 8)
    std::array<long, 4> methodColumns{};    // methods 1, 2, 4, 99
    long totalColumn = 0;                   // 個体数 of the species
    long remarkColumn = 0;                  // 備考
    // River only: the categories, the first-time mark, the unlisted number,
    // the measuring cell of 種名 and the legend under the page.
    long importantColumn = 0, alienColumn = 0, firstTimeColumn = 0, unlistedColumn = 0, measuringColumn = 0;
    bool legend = false;
    // Dam only: the district's remarks, repeated on its continuation pages.
    PageCell districtRemark{};
    StaffLayout staff;  // firstRow before any legend
    std::vector<int32_t> roles;
    bool staffUnreadEndsSheet = false;
    // A cancel among the species rows ends the sheet at once (river), or
    // ends the district and leaves the next district's test to end it (dam).
    bool cancelEndsSheet = true;
};

constexpr long kDistrictRow = 4, kHeadingRow = 8, kFirstSpeciesRow = 9, kRowHeight = 21;

const RecordLayout kRiver{
    .entry = "Ko_DoteiKekka",
    .header = SurveyHeaderAt({1, 5, 8, 13, 19}, SurveyHeaderLayout::RiverOrDam::River),
    .pageRows = 41,
    .lastColumn = 21,
    .speciesRows = 24,
    .districtColumns = {4, 12, 19},
    .placementColumn = 12,
    .methodColumns = {10, 11, 15, 16},
    .totalColumn = 9,
    .remarkColumn = 21,
    .importantColumn = 17,
    .alienColumn = 18,
    .firstTimeColumn = 19,
    .unlistedColumn = 20,
    .measuringColumn = 22,
    .legend = true,
    .staff = {.firstRow = 37, .rowsPerPage = 3, .nameColumn = 1, .affiliationColumn = 8},
    .roles = {2},
    .staffUnreadEndsSheet = true,
    .cancelEndsSheet = true,
};

const RecordLayout kDam{
    .entry = "Ko_DoteiKekka_D",
    .header = SurveyHeaderAt({1, 5, 7, 9, 15}, SurveyHeaderLayout::RiverOrDam::River),
    .pageRows = 52,
    .lastColumn = 16,
    .speciesRows = 30,
    .maxRowHeight = 610,
    .districtColumns = {4, 8, 15},
    .placementColumn = 11,
    .methodColumns = {9, 10, 14, 15},
    .totalColumn = 8,
    .remarkColumn = 16,
    .districtRemark = {43, 3},
    .staff = {.firstRow = 44, .rowsPerPage = 5, .roleColumn = 9, .roleLastColumn = 11, .nameColumn = 12,
              .affiliationColumn = 16},
    .roles = StaffRoleOrder(),
    .cancelEndsSheet = false,
};

QString table(int n) { return QStringLiteral("T_昆虫_同定結果記録票_") + QString::number(n); }

struct RecordCancelled {};

// The page as the legend left it: N rows, S species rows, the staff's first name row.
struct PageShape {
    long pageRows = 0, speciesRows = 0, staffRow = 0;
};

// Writes the legend from the first row under the template page and makes
// room for it: the first H = ⌈L / 2⌉ species rows go, the staff block moves
// under the legend (one empty row between), and the page grows by H. L counts
// the legend's rows, headings and the row between the parts included. False
// after the refusal box when no species row would be left.
bool writeLegend(xlsx::Worksheet* ws, const RecordLayout& l, PageShape& shape)
{
    shape = {l.pageRows, l.speciesRows, l.staff.firstRow};
    const LegendLayout legend{.firstRow = l.pageRows + 1, .headingColumn = 1, .categoryColumn = 2, .remarkColumn = 5,
                              .gapRows = 1};
    LegendSize size;
    WriteSummaryLegend(ws, legend, QString(), size);
    const long lines = size.rowsUsed;
    if (lines == 0) return true;
    const long half = (lines + 1) / 2;
    const long s = l.speciesRows - half;
    if (s < 1) {
        ShowErrorMessage(LegendRefusalText(QStringLiteral("同定結果記録票")), vbExclamation, true, true);
        return false;
    }
    // The staff block: the six rows from two rows under the species list.
    const long staffTop = s + 11, staffRows = 6;
    ws->deleteRows(int(kFirstSpeciesRow), int(kFirstSpeciesRow + half - 1));
    const long n = s + 17 + lines;
    ws->copyRows(int(staffTop), int(staffTop + staffRows - 1), int(n + 2));
    ws->deleteRows(int(staffTop), int(staffTop + staffRows - 1));
    shape.speciesRows = s;
    shape.staffRow = s + 15 + lines;
    shape.pageRows = n + (lines % 2);
    SetRangeBorders(ws, kHeadingRow, 1, kHeadingRow, l.lastColumn, 0, 0, 0, 1, 0, 0, xlsx::xlMedium);
    return true;
}

// The counts by species (出力順 of the species) of one district round: each
// count record in the table's order, its method code as text and its placement.
struct CountRecord {
    QString method;
    long community = 0;
    QString count;
};
using DistrictCounts = std::map<long, std::vector<CountRecord>>;
using RoundKey = std::pair<long, long>;  // 調査地区, 調査回

long wholeNumber(const Field& f) { return vb::CLng(vb::Val(NumToText(f))); }

// The project's count table read once, by district round.
std::map<RoundKey, DistrictCounts> readCounts()
{
    std::map<RoundKey, DistrictCounts> counts;
    RecordsetPtr rs = RequireReportRows(table(4), QString(), {}, QStringLiteral("rowid"));
    for (; !rs->Eof(); rs->MoveNext()) {
        const RoundKey key{wholeNumber(rs->Fields(QStringLiteral("調査地区"))), wholeNumber(rs->Fields(QStringLiteral("調査回")))};
        counts[key][wholeNumber(rs->Fields(QStringLiteral("出力順")))].push_back(
            {NumToText(rs->Fields(QStringLiteral("採集方法コード"))), wholeNumber(rs->Fields(QStringLiteral("群落コード"))),
             NumToText(rs->Fields(QStringLiteral("個体数")))});
    }
    CloseRecordset(rs);
    return counts;
}

// The method columns of a species: methods 1, 2, 4 and 99 (the last record
// of a method wins), method 3 by placement (the first record of its
// community); a record of any other method has no column and is left out.
void writeCounts(xlsx::Worksheet* ws, long row, const RecordLayout& l, const std::vector<CountRecord>& records,
                 const std::array<long, 3>& placements)
{
    static const QString methods[] = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("99")};
    for (const CountRecord& c : records)
        for (size_t m = 0; m < std::size(methods); ++m)
            if (c.method == methods[m]) SetCellText(ws, row, l.methodColumns[m], c.count);
    for (size_t i = 0; i < placements.size(); ++i)
        for (const CountRecord& c : records)
            if (c.method == QStringLiteral("3") && c.community == placements[i]) {
                SetCellText(ws, row, l.placementColumn + long(i), c.count);
                break;
            }
}

struct SheetRun {
    xlsx::Worksheet* ws;
    const RecordLayout& layout;
    const PageShape& shape;
    FieldSheetPages& pages;
    const std::map<RoundKey, DistrictCounts>& counts;
    long progress = 0;
};

// The placements of method 3 (the first three in 出力順): their headings on
// the district's page and their community codes (0 for none or Null).
std::array<long, 3> writePlacements(SheetRun& run, long page, const SqlParams& keys)
{
    std::array<long, 3> codes{0, 0, 0};
    RecordsetPtr rs = RequireReportRows(table(2), QStringLiteral("調査地区=? AND 調査回=? AND 採集方法コード=3"), keys);
    for (size_t i = 0; i < codes.size() && !rs->Eof(); ++i, rs->MoveNext()) {
        SetCellText(run.ws, run.pages.row(page, kHeadingRow), run.layout.placementColumn + long(i),
                    NullToText(rs->Fields(QStringLiteral("設置環境"))));
        codes[i] = wholeNumber(rs->Fields(QStringLiteral("群落コード")));
    }
    CloseRecordset(rs);
    return codes;
}

// SetDoteiKekkaData: the species rows of one district round from its page
// on, then its staff.
void writeDistrict(SheetRun& run, long page, const Value& district, const Value& round)
{
    const RecordLayout& l = run.layout;
    xlsx::Worksheet* ws = run.ws;
    const SqlParams keys{district, round};
    RecordsetPtr species = RequireReportRows(table(3), QStringLiteral("調査地区=? AND 調査回=?"), keys);
    const std::array<long, 3> placements = writePlacements(run, page, keys);
    const auto roundCounts = run.counts.find(RoundKey{vb::CLng(vb::Val(NullToText(district))), vb::CLng(vb::Val(NullToText(round)))});
    const DistrictCounts noCounts;
    const DistrictCounts& counts = roundCounts == run.counts.end() ? noCounts : roundCounts->second;
    const std::vector<CountRecord> none;
    QString previousOrder, previousFamily;
    const auto writeSpecies = [&](Recordset& rs, long row) -> std::vector<MeasuringText> {
        QCoreApplication::processEvents();
        if (ReportLib.CancelFlag) throw RecordCancelled{};
        const auto it = counts.find(wholeNumber(rs.Fields(QStringLiteral("出力順"))));
        writeCounts(ws, row, l, it == counts.end() ? none : it->second, placements);
        SetCellText(ws, row, 1, NullToText(rs.Fields(QStringLiteral("No"))));
        // Order and family: written where they change and at the top of a
        // page, else merged with the row above.
        const bool pageTop = (row - 1) % run.shape.pageRows + 1 == kFirstSpeciesRow;
        const auto nameOrMerge = [&](const QString& name, QString& previous, long column) {
            if (pageTop || name != previous) {
                SetCellText(ws, row, column, name);
                previous = name;
            } else {
                MergeCellRange(ws, row - 1, column - 1, row, column - 1);
                MergeCellRange(ws, row - 1, column, row, column);
            }
        };
        nameOrMerge(NullToText(rs.Fields(QStringLiteral("目名"))), previousOrder, 3);
        nameOrMerge(NullToText(rs.Fields(QStringLiteral("科名"))), previousFamily, 5);
        const QString name = NullToText(rs.Fields(QStringLiteral("種名")));
        SetCellText(ws, row, 7, name);
        SetCellText(ws, row, l.totalColumn, NullToText(rs.Fields(QStringLiteral("個体数"))));
        if (l.importantColumn > 0) {
            SetCellText(ws, row, l.importantColumn, NullToText(rs.Fields(QStringLiteral("重要種区分名"))));
            SetCellText(ws, row, l.alienColumn, NullToText(rs.Fields(QStringLiteral("外来種区分"))));
            SetCellText(ws, row, l.firstTimeColumn, MarkIfTrue(rs.Fields(QStringLiteral("初めて確認された種"))));
            const QString unlisted = NumToText(rs.Fields(QStringLiteral("未掲載種")));
            if (vb::Val(unlisted) != 0) SetCellText(ws, row, l.unlistedColumn, NullToText(rs.Fields(QStringLiteral("未掲載種"))));
        }
        SetCellText(ws, row, l.remarkColumn, NullToText(rs.Fields(QStringLiteral("備考"))));
        if (l.measuringColumn > 0) return {{l.measuringColumn, name}};
        return {};
    };
    const long listHeight = run.shape.speciesRows * kRowHeight;
    const FittedRowsLayout rows{.firstRow = kFirstSpeciesRow,
                                .rows = run.shape.speciesRows,
                                .minHeight = kRowHeight,
                                .fillerRow = kFirstSpeciesRow + run.shape.speciesRows,
                                .rounding = RowHeightRounding::Down,
                                .rebuild = false,
                                .maxHeight = l.maxRowHeight > 0 ? l.maxRowHeight : listHeight - 20};
    try {
        WriteFittedRows(run.pages, page, *species, rows, writeSpecies, run.progress,
                        [](long v) { SetProgBarValue(int32_t(v)); });
    } catch (const RecordCancelled&) {
        CloseRecordset(species);
        if (l.cancelEndsSheet) throw;
        return;  // the district ends here; the next district's test ends the sheet
    }
    CloseRecordset(species);
    StaffLayout staff = l.staff;
    staff.firstRow = run.shape.staffRow;
    WriteStaffRows(run.pages, page,
                   staff, ReadStaffRows({{QStringLiteral("調査地区"), district}, {QStringLiteral("調査回"), round}}, l.roles,
                                        l.staffUnreadEndsSheet));
}

bool makeRecord(const RecordLayout& l, const QString& sheetName)
{
    ReportLogScope logScope;
    RecordsetPtr rs;
    try {
        xlsx::Worksheet* ws = CopyReportSheet(sheetName);
        if (!ws) return false;
        ws->displayPageBreaks = false;
        PageShape shape{l.pageRows, l.speciesRows, l.staff.firstRow};
        if (l.legend && !writeLegend(ws, l, shape)) return false;
        WriteSurveyHeader(ws, l.header);
        RecordsetPtr all = RequireReportRows(table(3));
        SetProgBarMax(int32_t(GetRecordCount(all)));
        CloseRecordset(all);
        rs = RequireReportRows(table(1));
        if (rs->Eof()) {
            SetCellText(ws, 3, 1, QStringLiteral("対象データがありません"));
            CloseRecordset(rs);
            return true;
        }
        FieldSheetLayout pageLayout{.pageRows = shape.pageRows, .lastColumn = l.lastColumn, .continuationRows = 8};
        if (l.districtRemark.row > 0) pageLayout.carriedCells = {l.districtRemark};
        FieldSheetPages pages(ws, pageLayout);
        const std::map<RoundKey, DistrictCounts> counts = readCounts();
        SheetRun run{ws, l, shape, pages, counts};
        long page = pages.begin();
        while (!rs->Eof()) {
            QCoreApplication::processEvents();
            if (ReportLib.CancelFlag) throw RecordCancelled{};
            const Value district = RequiredReportKey(*rs, table(1), QStringLiteral("調査地区"));
            const Value round = RequiredReportKey(*rs, table(1), QStringLiteral("調査回"));
            const long row = pages.row(page, kDistrictRow);
            SetCellText(ws, row, l.districtColumns[0], NullToText(rs->Fields(QStringLiteral("調査年月日"))));
            SetCellText(ws, row, l.districtColumns[1], NullToText(rs->Fields(QStringLiteral("地区番号"))));
            SetCellText(ws, row, l.districtColumns[2], NullToText(rs->Fields(QStringLiteral("地区名"))));
            if (l.districtRemark.row > 0)
                SetCellText(ws, pages.row(page, l.districtRemark.row), l.districtRemark.column,
                            NullToText(rs->Fields(QStringLiteral("特記事項"))));
            writeDistrict(run, page, district, round);
            rs->MoveNext();
            if (!rs->Eof()) page = pages.addPage();
        }
        CloseRecordset(rs);
        pages.finish();
        ws->activeCell = QStringLiteral("A1");
        return true;
    } catch (const RecordCancelled&) {
        // The frame keeps nothing of a cancelled sheet.
    } catch (...) {
        ShowSheetError(QString::fromUtf8(l.entry));
    }
    CloseRecordset(rs);
    return false;
}

const bool registeredRiver = RegisterReportModule(QString::fromUtf8(kRiver.entry), [](const ReportEntryArgs& a) {
    return makeRecord(kRiver, a.sheetName);
});
const bool registeredDam = RegisterReportModule(QString::fromUtf8(kDam.entry), [](const ReportEntryArgs& a) {
    return makeRecord(kDam, a.sheetName);
});

}  // namespace insect_identification_record
}  // namespace

}  // namespace fendle
