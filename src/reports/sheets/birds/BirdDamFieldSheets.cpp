// C_GenchiChousa_DamIgai, C_GenchiChousa_Dam, C_ShudanKirokuhyou_D: the bird field sheets of the dam edition, 現地調査票（ダム湖以外）
// (現地調査 409), 現地調査票（ダム湖） (411) and 現地調査票（集団分布地）_ダム湖
// (413). A page for every visit (a spot of a round of a district): the
// district and its survey-environment marks, the visit's round, season,
// dates, times, weather, temperature and wind, the species in fitted rows
// of at least 15 pt, the notes and two staff rows a page. A visit whose
// species or staff run over continues on pages that repeat the head of its
// page and its notes; every further visit's page gets the district rows
// afresh. A district or round without visits leaves no page. Tables
// T_鳥類_<title>_1 (districts), _2 (rounds), _3 (visits), _4 (species)
// and T_調査担当者一覧, every key bound.
//
// The three sheets differ only in their layout row; one routine writes them.

#include "reports/sheets/birds/BirdSheetCommon.h"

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

#include <optional>
#include <vector>

namespace fendle {

namespace bird_dam_field_sheets {

constexpr long kLastColumn = 26;  // Z
constexpr long kOtherCode = 99;
constexpr long kRemarksColumn = 3;
constexpr long kMeasuringName = 27, kMeasuringRemark = 28, kMeasuringBehaviour = 29;  // AA, AB, AC

// A cell of a row filled from one field (NullToText, or NumToText when number is set).
struct FieldCell {
    long column;
    const char* field;
    bool number = false;
};

struct DamFieldSheet {
    const char* tag;
    const char* title;  // T_鳥類_<title>_n
    FieldSheetLayout page;
    long districtRow;
    std::vector<FieldCell> districtCells;
    long marksRow;  // 調査環境1-18 (0: none)
    long visitRow;
    long remarksRow;
    FittedRowsLayout species;
    std::vector<FieldCell> speciesCells;  // column 1 is the running number
    StaffLayout staff;
    std::optional<int32_t> staffTable;  // テーブル番号 of the staff rows (none: not asked)
};

const std::vector<long> kMarkColumns{3, 5, 6, 8, 10, 11, 12, 14, 16, 17, 18, 19, 20, 21, 22, 24, 25, 26};

const DamFieldSheet kOtherSites{
    .tag = "C_GenchiChousa_DamIgai",
    .title = "現地調査票（ダム湖以外）",
    .page = {.pageRows = 45, .lastColumn = kLastColumn, .continuationRows = 12, .carriedCells = {{41, kRemarksColumn}}},
    .districtRow = 5,
    .districtCells = {{4, "ダム湖環境エリア区分"}, {11, "地区番号"}, {17, "地区名"}},
    .marksRow = 9,
    .visitRow = 12,
    .remarksRow = 41,
    .species = {.firstRow = 15, .rows = 15, .minHeight = 15, .fillerRow = 30, .rounding = RowHeightRounding::HalfEven},
    .speciesCells = {{4, "種名"}, {7, "個体数"}, {10, "調査箇所"}, {12, "確認位置"}, {15, "同定手段"},
                     {17, "繁殖行動"}, {20, "観察時間"}, {22, "重複個体", true}, {24, "備考"}},
    .staff = {.firstRow = 42, .rowsPerPage = 2, .roleColumn = 19, .roleLastColumn = 20, .nameColumn = 21,
              .affiliationColumn = 24},
    .staffTable = 3102,
};

const DamFieldSheet kLake{
    .tag = "C_GenchiChousa_Dam",
    .title = "現地調査票（ダム湖）",
    .page = {.pageRows = 48, .lastColumn = kLastColumn, .continuationRows = 8, .carriedCells = {{37, kRemarksColumn}}},
    .districtRow = 5,
    .districtCells = {{4, "ダム湖環境エリア区分"}, {11, "地区番号"}, {17, "地区名"}},
    .marksRow = 0,
    .visitRow = 8,
    .remarksRow = 37,
    .species = {.firstRow = 11, .rows = 21, .minHeight = 15, .fillerRow = 32, .rounding = RowHeightRounding::HalfEven},
    .speciesCells = {{4, "種名"}, {9, "個体数"}, {12, "同定手段"}, {16, "繁殖行動"}, {21, "備考"}},
    .staff = {.firstRow = 38, .rowsPerPage = 2, .roleColumn = 19, .roleLastColumn = 20, .nameColumn = 21,
              .affiliationColumn = 24},
    .staffTable = std::nullopt,
};

const DamFieldSheet kColony{
    .tag = "C_ShudanKirokuhyou_D",
    .title = "現地調査票（集団分布地）_ダム湖",
    .page = {.pageRows = 44, .lastColumn = kLastColumn, .continuationRows = 12, .carriedCells = {{37, kRemarksColumn}}},
    .districtRow = 12,
    .districtCells = {{3, "地区番号"}, {8, "主な種類"}, {13, "利用形態"}, {17, "干潟の広さ"}},
    .marksRow = 6,
    .visitRow = 9,
    .remarksRow = 37,
    .species = {.firstRow = 15, .rows = 15, .minHeight = 15, .fillerRow = 30, .rounding = RowHeightRounding::Down},
    .speciesCells = {{4, "種名"}, {9, "年齢"}, {11, "個体数"}, {13, "同定手段"}, {16, "繁殖行動"}, {20, "巣の数"},
                     {21, "備考"}},
    .staff = {.firstRow = 38, .rowsPerPage = 2, .roleColumn = 19, .roleLastColumn = 20, .nameColumn = 21,
              .affiliationColumn = 24},
    .staffTable = std::nullopt,
};

QString table(const DamFieldSheet& sheet, int n)
{
    return BirdTable(QString::fromUtf8(sheet.title) + u'_' + QString::number(n));
}

QString text(Recordset& rs, const char* field) { return NullToText(rs.Fields(QString::fromUtf8(field))); }

// The coded text, or its その他 text for code 99.
QString coded(Recordset& rs, const char* name, const char* other, const char* code)
{
    return ChooseText(text(rs, name), text(rs, other), long(vb::CLng(Value(NumToText(rs.Fields(QString::fromUtf8(code)))))),
                      kOtherCode);
}

void writeCells(xlsx::Worksheet* ws, long row, Recordset& rs, const std::vector<FieldCell>& cells)
{
    for (const FieldCell& c : cells)
        SetCellText(ws, row, c.column, c.number ? NumToText(rs.Fields(QString::fromUtf8(c.field))) : text(rs, c.field));
}

// The district rows of a page (SetChikuHeader, FillDistrictHeader, SetChikuData).
void writeDistrict(const DamFieldSheet& sheet, const FieldSheetPages& pages, long page, Recordset& district)
{
    writeCells(pages.sheet(), pages.row(page, sheet.districtRow), district, sheet.districtCells);
    if (sheet.marksRow > 0) SetChosaKankyoRow(pages.sheet(), district, pages.row(page, sheet.marksRow), kMarkColumns);
}

// The visit row: the round's number and season, the visit's dates, times,
// weather, temperature and wind; the notes.
void writeVisit(const DamFieldSheet& sheet, const FieldSheetPages& pages, long page, Recordset& round, Recordset& visit)
{
    xlsx::Worksheet* ws = pages.sheet();
    const long row = pages.row(page, sheet.visitRow);
    SetCellText(ws, row, 3, text(round, "調査回"));
    SetCellText(ws, row, 6, coded(round, "季節", "季節その他", "季節コード"));
    SetCellText(ws, row, 9, FormatDateRange(text(visit, "調査年月日1"), text(visit, "調査年月日2"), true, 1));
    SetCellText(ws, row, 13, HoursAndMinutes(text(visit, "調査時刻1")));
    SetCellText(ws, row, 17, HoursAndMinutes(text(visit, "調査時刻2")));
    SetCellText(ws, row, 20, coded(visit, "天候", "天候その他", "天候コード"));
    SetCellText(ws, row, 22, MeasuredText(visit.Fields(QStringLiteral("気温")), QStringLiteral("℃")));
    SetCellText(ws, row, 25, coded(visit, "風の状況", "風の状況その他", "風の状況コード"));
    SetCellText(ws, pages.row(page, sheet.remarksRow), kRemarksColumn, text(visit, "特記事項"));
}

// The species of a visit from its first page on; a row keeps the number of
// its record when it moves to the next page.
void writeSpecies(const DamFieldSheet& sheet, FieldSheetPages& pages, long firstPage, const SqlParams& keys,
                  long& progress)
{
    RecordsetPtr rs = RequireReportRows(table(sheet, 4), QStringLiteral("調査地区=? AND 調査回=? AND 箇所番号=?"), keys,
                                        QStringLiteral("整列番号"));
    const auto writeRow = [&sheet, &pages](Recordset& s, long row) -> std::vector<MeasuringText> {
        xlsx::Worksheet* ws = pages.sheet();
        SetCellText(ws, row, 1, QString::number(s.AbsolutePosition() + 1));
        writeCells(ws, row, s, sheet.speciesCells);
        return {{kMeasuringName, text(s, "種名")}, {kMeasuringRemark, text(s, "備考")},
                {kMeasuringBehaviour, text(s, "繁殖行動")}};
    };
    WriteFittedRows(pages, firstPage, *rs, sheet.species, writeRow, progress, [](long v) { SetProgBarValue(int32_t(v)); });
    CloseRecordset(rs);
}

void writeStaff(const DamFieldSheet& sheet, FieldSheetPages& pages, long firstPage, const Value& district,
                const Value& round, const Value& spot)
{
    StaffKeys keys{{QStringLiteral("調査地区"), district}, {QStringLiteral("調査回"), round}, {QStringLiteral("箇所番号"), spot}};
    if (sheet.staffTable) keys.push_back({QStringLiteral("テーブル番号"), Value(*sheet.staffTable)});
    WriteStaffRows(pages, firstPage, sheet.staff, ReadStaffRows(keys));
}

// The rounds and visits of one district, a page for each visit.
void writeDistrictVisits(const DamFieldSheet& sheet, FieldSheetPages& pages, Recordset& district, long& progress)
{
    const Value d = district.Fields(QStringLiteral("調査地区")).Value();
    RecordsetPtr rounds = RequireReportRows(table(sheet, 2), QStringLiteral("調査地区=?"), {d});
    for (; !rounds->Eof(); rounds->MoveNext()) {
        const Value r = rounds->Fields(QStringLiteral("調査回")).Value();
        RecordsetPtr visits = RequireReportRows(table(sheet, 3), QStringLiteral("調査地区=? AND 調査回=?"), {d, r});
        for (; !visits->Eof(); visits->MoveNext()) {
            CheckBirdCancel();
            const long first = pages.pageCount() == 0 ? pages.begin() : pages.addPage();
            writeDistrict(sheet, pages, first, district);
            writeVisit(sheet, pages, first, *rounds, *visits);
            const Value spot = visits->Fields(QStringLiteral("箇所番号")).Value();
            writeSpecies(sheet, pages, first, {d, r, spot}, progress);
            writeStaff(sheet, pages, first, d, r, spot);
            SetProgBarValue(int32_t(++progress));
        }
        CloseRecordset(visits);
        SetProgBarValue(int32_t(++progress));
    }
    CloseRecordset(rounds);
}

bool WriteDamFieldSheet(const DamFieldSheet& sheet, const QString& sheetName)
{
    return RunBirdSheet(QString::fromUtf8(sheet.tag), sheetName, [&sheet](xlsx::Worksheet* ws) {
        SetProgBarMax(int32_t(CountBirdTables(QString::fromUtf8(sheet.title), {1, 2, 3, 4})));
        long progress = 0;
        WriteSurveyHeader(ws, SurveyHeaderAt({1, 8, 14, 19, 23}, SurveyHeaderLayout::RiverOrDam::Dam));
        RecordsetPtr districts = RequireReportRows(table(sheet, 1));
        if (districts->Eof()) {
            SetCellText(ws, 3, 1, QStringLiteral("対象データがありません"));
            CloseRecordset(districts);
            return true;
        }
        FieldSheetPages pages(ws, sheet.page);
        for (; !districts->Eof(); districts->MoveNext()) {
            CheckBirdCancel();
            writeDistrictVisits(sheet, pages, *districts, progress);
            SetProgBarValue(int32_t(++progress));
        }
        CloseRecordset(districts);
        pages.finish();
        ws->activeCell = QStringLiteral("A1");
        return true;
    });
}

const bool registeredOtherSites =
    RegisterReportModule(QStringLiteral("C_GenchiChousa_DamIgai"),
                         [](const ReportEntryArgs& a) { return WriteDamFieldSheet(kOtherSites, a.sheetName); });
const bool registeredLake = RegisterReportModule(
    QStringLiteral("C_GenchiChousa_Dam"), [](const ReportEntryArgs& a) { return WriteDamFieldSheet(kLake, a.sheetName); });
const bool registeredColony =
    RegisterReportModule(QStringLiteral("C_ShudanKirokuhyou_D"),
                         [](const ReportEntryArgs& a) { return WriteDamFieldSheet(kColony, a.sheetName); });

}  // namespace bird_dam_field_sheets

}  // namespace fendle
