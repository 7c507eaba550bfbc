// R_FieldChousa1 and R_FieldChousa1_Dam: the amphibian, reptile and mammal
// sheet 目撃法フィールドサイン法等調査票 (現地調査 501) of the river and the dam
// edition, one layout row each. River: a page of 49 rows
// (A:AN) per survey round: every district begins a page with its district
// block (rows 5-17), every further round of it a page repeating rows 1-17;
// the round row (21), 特記事項 (E33), the staff (rows 34-38, five a page,
// テーブル番号 3054) and the species records (rows 25-31, seven of 15 pt
// fitted, 備考, 確認方法 and 観察環境 measured in AO:AQ, at most 90 pt) run
// on to continuation pages repeating rows 1-21 and 特記事項.
// Dam: a page of 45 rows (A:AN) per survey round: the district head (row 5)
// and its survey environment (row 9), repeated by a further round's page;
// the round row (12: dates on two lines, times, weather, temperature and
// wind), the numbered records (16-25, ten of 15 pt in merged column groups,
// 備考 and 観察環境 measured in AO:AP, at most 135 pt; a record that does not
// fit keeps its number on the next page), 特記事項 (A27) beside the staff
// (27-30, four a page), the spare height of the last page in row 34;
// continuation pages repeat rows 1-12 and 特記事項.
// Tables T_両爬哺_目撃法フィールドサイン法等調査票1 to 3 and T_調査担当者一覧,
// every key bound. A district without rounds gives its page back.

#include "reports/sheets/amphibians_insects/AmphibianDistrictBlock.h"
#include "reports/sheets/amphibians_insects/DistrictRoundPages.h"

#include "reports/frame/FieldSheetPages.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModuleSteps.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportProgressForm.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/SurveyHeader.h"
#include "reports/frame/ValueConversion.h"

#include "foundation/DbAccess.h"
#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"

#include <QCoreApplication>

namespace fendle {

namespace {
namespace sighting_field_sheet {

// One edition's sheet.
struct SightingSheetLayout {
    const char* entry;
    SurveyHeaderLayout header;
    FieldSheetLayout page;
    AmphibianDistrictBlockLayout district;
    DamDistrictHeadLayout damDistrict;  // districtRow 0: the river block above
    long districtRows = 17;  // the rows a further round's page repeats
    long roundRow = 21;
    std::array<long, 7> roundColumns{};  // 調査回, 季節, dates, start, end, hours, weather (0: none)
    // The dam round: 季節 by its code, the dates on two lines, "h:nn" times,
    // temperature (nothing without a value) and wind in these two columns.
    bool damRound = false;
    std::array<long, 2> temperatureWindColumns{};
    long remarkRow = 33, remarkColumn = 5;
    StaffLayout staff;
    int32_t staffTable = 3054;
    FittedRowsLayout species;
    // No., 確認方法, 確認状態, 種名, 個体数, 観察環境, 重要種, 特定外来生物, 写真, 標本, 備考.
    std::array<long, 11> speciesColumns{};  // 0: not on the sheet
    std::array<long, 3> measuringColumns{};  // 備考, 確認方法, 観察環境 (0: not measured)
    bool countAsNumber = false;              // 個体数 "0" when empty
    long noDataRow = 3;
    // Without districts the sheet shows the no-data text (else only when
    // every table is empty); a district or round without its key ends it.
    bool damData = false;
};

const std::vector<long> kStatusColumns{6, 7, 10, 12, 14, 15, 17, 20, 22, 24, 26, 27, 29, 31, 33, 36, 38, 40};

const SightingSheetLayout kRiver{
    .entry = "R_FieldChousa1",
    .header = SurveyHeaderAt({1, 10, 17, 25, 33}, SurveyHeaderLayout::RiverOrDam::River),
    .page = {.pageRows = 49, .lastColumn = 40, .continuationRows = 21, .carriedCells = {{33, 5}}},
    .district = {.districtColumns = {5, 11, 16, 23, 28, 35},
                 .sideColumns = {6, 8, 12, 14, 17, 20, 22, 24, 26, 27},
                 .crossingTextColumn = 27,
                 .statusColumns = kStatusColumns},
    .roundColumns = {5, 8, 12, 18, 25, 28, 36},
    .staff = {.firstRow = 34, .rowsPerPage = 5, .roleColumn = 26, .roleLastColumn = 28, .nameColumn = 29,
              .affiliationColumn = 35},
    .species = {.firstRow = 25, .rows = 7, .minHeight = 15, .fillerRow = 32, .rounding = RowHeightRounding::Down,
                .maxHeight = 90},
    .speciesColumns = {3, 5, 7, 12, 19, 21, 25, 27, 30, 32, 34},
    .measuringColumns = {41, 42, 43},
};

const SightingSheetLayout kDam{
    .entry = "R_FieldChousa1_Dam",
    .header = SurveyHeaderAt({1, 10, 17, 25, 33}, SurveyHeaderLayout::RiverOrDam::Dam),
    .page = {.pageRows = 45, .lastColumn = 40, .continuationRows = 12, .carriedCells = {{27, 1}}},
    .damDistrict = {.districtRow = 5, .districtColumns = {5, 14, 22}, .environmentRow = 9, .environmentColumns = kStatusColumns},
    .districtRows = 9,
    .roundRow = 12,
    .roundColumns = {5, 8, 12, 19, 24, 0, 28},
    .damRound = true,
    .temperatureWindColumns = {33, 37},
    .remarkRow = 27,
    .remarkColumn = 1,
    .staff = {.firstRow = 27, .rowsPerPage = 4, .roleColumn = 25, .roleLastColumn = 28, .nameColumn = 29,
              .affiliationColumn = 35},
    .species = {.firstRow = 16, .rows = 10, .minHeight = 15, .fillerRow = 34, .rounding = RowHeightRounding::Down,
                .maxHeight = 135,
                .mergedGroups = {3, 5, 9, 13, 14, 21, 25, 29, 31, 33, 41},
                .spanningGroups = {1, 3},
                .spanningFirstRow = 14},
    .speciesColumns = {3, 5, 9, 14, 21, 25, 0, 0, 29, 31, 33},
    .measuringColumns = {41, 0, 42},
    .countAsNumber = true,
    .damData = true,
};

QString table(int n) { return QStringLiteral("T_両爬哺_目撃法フィールドサイン法等調査票") + QString::number(n); }

// "○" when a field's text is "1"; for a number field, when its number is 1
// (an empty value shows no mark).
QString markIfOne(Recordset& rs, const char* name)
{
    const QString text = NullToText(rs.Fields(QString::fromUtf8(name)));
    if (text.isEmpty()) return QString();
    return vb::CDbl(Value(text)) == 1 ? QStringLiteral("○") : QString();
}

struct SheetRun {
    xlsx::Worksheet* ws;
    const SightingSheetLayout& layout;
    FieldSheetPages& pages;
    long progress = 0;
};

// A cell of a column the sheet may lack (0).
void putText(xlsx::Worksheet* ws, long row, long column, const QString& text)
{
    if (column != 0) SetCellText(ws, row, column, text);
}

// A coded text: the free text when the code is the other code and the text is given.
QString codedText(Recordset& rs, const char* name, long otherCode)
{
    const QString field = QString::fromUtf8(name);
    return ChooseText(NullToText(rs.Fields(field)), NullToText(rs.Fields(field + QStringLiteral("その他"))),
                      vb::CLng(NumToText(rs.Fields(field + QStringLiteral("コード")))), otherCode);
}

void writeRoundRow(SheetRun& run, Recordset& rs, long page)
{
    xlsx::Worksheet* ws = run.ws;
    const SightingSheetLayout& l = run.layout;
    const auto& c = l.roundColumns;
    const long row = run.pages.row(page, l.roundRow);
    SetCellText(ws, row, c[0], NullToText(rs.Fields(QStringLiteral("調査回"))));
    SetCellText(ws, row, c[1], l.damRound ? codedText(rs, "季節", 9) : NullToText(rs.Fields(QStringLiteral("季節"))));
    SetCellText(ws, row, c[2],
                FormatDateRange(NullToText(rs.Fields(QStringLiteral("調査年月日１"))),
                                NullToText(rs.Fields(QStringLiteral("調査年月日２"))), l.damRound, 1));
    const QString start = NullToText(rs.Fields(QStringLiteral("調査時刻１")));
    const QString end = NullToText(rs.Fields(QStringLiteral("調査時刻２")));
    SetCellText(ws, row, c[3], l.damRound ? ClockText(start) : HoursAndMinutes(start));
    SetCellText(ws, row, c[4], l.damRound ? ClockText(end) : HoursAndMinutes(end));
    if (c[5] != 0) SetCellText(ws, row, c[5], GetTimeSpanHours(start, end));
    SetCellText(ws, row, c[6], codedText(rs, "天候", 99));
    if (l.damRound) {
        SetCellText(ws, row, l.temperatureWindColumns[0], MeasuredText(rs.Fields(QStringLiteral("気温")), QStringLiteral("℃")));
        SetCellText(ws, row, l.temperatureWindColumns[1], codedText(rs, "風の状況", 99));
    }
    SetCellText(ws, run.pages.row(page, run.layout.remarkRow), run.layout.remarkColumn,
                NullToText(rs.Fields(QStringLiteral("特記事項"))));
}

// R_KakuninSyuSet: the species records of a round from its first page on,
// numbered through its pages (a record moved to the next page keeps its number).
void writeSpecies(SheetRun& run, long page, const Value& district, const Value& round)
{
    const SightingSheetLayout& l = run.layout;
    RecordsetPtr rs = RequireReportRows(table(3), QStringLiteral("調査地区=? AND 調査回=?"), {district, round});
    long number = 0;
    QString lastKey;
    const auto writeRow = [&](Recordset& r, long row) -> std::vector<MeasuringText> {
        xlsx::Worksheet* ws = run.ws;
        const auto& c = l.speciesColumns;
        const QString key = NullToText(r.Fields(QStringLiteral("出力順")));
        if (number == 0 || key != lastKey) ++number;
        lastKey = key;
        const QString method = NullToText(r.Fields(QStringLiteral("確認方法")));
        const QString place = NullToText(r.Fields(QStringLiteral("観察環境")));
        const QString remark = NullToText(r.Fields(QStringLiteral("備考")));
        SetCellText(ws, row, c[0], QString::number(number));
        SetCellText(ws, row, c[1], method);
        SetCellText(ws, row, c[2], NullToText(r.Fields(QStringLiteral("確認状態"))));
        SetCellText(ws, row, c[3], NullToText(r.Fields(QStringLiteral("種名"))));
        const Field count = r.Fields(QStringLiteral("個体数"));
        SetCellText(ws, row, c[4], l.countAsNumber ? NumToText(count) : NullToText(count));
        SetCellText(ws, row, c[5], place);
        if (NullToText(r.Fields(QStringLiteral("重要種"))) == QStringLiteral("1")) putText(ws, row, c[6], QStringLiteral("○"));
        if (NullToText(r.Fields(QStringLiteral("特定外来生物"))) == QStringLiteral("1"))
            putText(ws, row, c[7], QStringLiteral("○"));
        SetCellText(ws, row, c[8], markIfOne(r, "写真の有無"));
        SetCellText(ws, row, c[9], markIfOne(r, "標本の有無"));
        SetCellText(ws, row, c[10], remark);
        std::vector<MeasuringText> measuring;
        for (const auto& [column, value] : {std::pair{l.measuringColumns[0], remark}, std::pair{l.measuringColumns[1], method},
                                            std::pair{l.measuringColumns[2], place}})
            if (column != 0) measuring.push_back({column, value});
        return measuring;
    };
    WriteFittedRows(run.pages, page, *rs, l.species, writeRow, run.progress, [](long v) { SetProgBarValue(int32_t(v)); });
    CloseRecordset(rs);
}

// R_ChousaKaiSet for one round: its row, 特記事項, staff and records.
void writeRound(SheetRun& run, Recordset& rs, long page, const Value& district)
{
    const SightingSheetLayout& l = run.layout;
    const Value round = rs.Fields(QStringLiteral("調査回")).Value();
    writeRoundRow(run, rs, page);
    WriteStaffRows(run.pages, page, l.staff,
                   ReadStaffRows({{QStringLiteral("調査地区"), district},
                                  {QStringLiteral("調査回"), round},
                                  {QStringLiteral("テーブル番号"), Value(l.staffTable)}}));
    writeSpecies(run, page, district, round);
    SetProgBarValue(int32_t(++run.progress));
}

bool MakeSightingSheet(const SightingSheetLayout& layout, const QString& sheetName)
{
    ReportLogScope logScope;
    RecordsetPtr rs;
    try {
        xlsx::Worksheet* ws = CopyReportSheet(sheetName);
        if (!ws) return false;
        ws->displayPageBreaks = false;
        WriteSurveyHeader(ws, layout.header);
        const long districts = CountReportRows(table(1));
        const long total = districts + CountReportRows(table(2)) + CountReportRows(table(3));
        // The dam sheet sets the maximum before it looks for districts.
        if (layout.damData) SetProgBarMax(int32_t(total));
        if ((layout.damData ? districts : total) < 1) {
            SetCellText(ws, layout.noDataRow, 1, QStringLiteral("対象データがありません"));
            ws->activeCell = QStringLiteral("A1");
            return true;
        }
        SetProgBarMax(int32_t(total));
        rs = RequireReportRows(table(1));
        FieldSheetPages pages(ws, layout.page);
        SheetRun run{ws, layout, pages};
        const bool finished = WriteDistrictRoundPages(
            pages, *rs, table(2), {1, layout.districtRows, layout.damData ? table(1) : QString()},
            [&](Recordset& d, long page) {
                if (layout.damDistrict.districtRow != 0)
                    WriteDamDistrictHead(ws, d, pages.row(page, 1), layout.damDistrict);
                else
                    WriteAmphibianDistrictBlock(ws, d, pages.row(page, 1), layout.district);
                SetProgBarValue(int32_t(++run.progress));
            },
            [&](Recordset& r, long page, const Value& district) { writeRound(run, r, page, district); });
        if (!finished) {
            CloseRecordset(rs);
            return false;
        }
        CloseRecordset(rs);
        pages.finish();
        ws->activeCell = QStringLiteral("A1");
        return true;
    } catch (...) {
        ShowSheetError(QString::fromUtf8(layout.entry));
    }
    CloseRecordset(rs);
    return false;
}

const bool registered = RegisterReportModule(QString::fromUtf8(kRiver.entry), [](const ReportEntryArgs& a) {
    return MakeSightingSheet(kRiver, a.sheetName);
});
const bool registeredDam = RegisterReportModule(QString::fromUtf8(kDam.entry), [](const ReportEntryArgs& a) {
    return MakeSightingSheet(kDam, a.sheetName);
});

}  // namespace sighting_field_sheet
}  // namespace

}  // namespace fendle
