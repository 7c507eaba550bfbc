// R_Torappu1 and R_Torappu1_D: the amphibian, reptile and mammal sheet
// トラップ法調査票 (現地調査 503) of the river and the dam edition, one layout
// row each. River: a page of 52 rows (A:AW) per survey round:
// every district begins a page with its district block (rows 5-17), every
// further round of it a page repeating rows 1-17; the round row (20), the
// trap setting (22) and three patrol visits (23-25), 特記事項 (E43), the
// staff (rows 44-49, six a page, テーブル番号 3055), the trap placements
// (rows 27-30, four a page) and the captured individuals (rows 33-41, nine
// of 15 pt fitted by 備考 measured in AX, at most 125 pt, in トラップ箇所番号
// and 出力順 order) run on to continuation pages repeating rows 1-25 and
// 特記事項.
// Dam: a page of 51 rows (A:AW) per survey round: the district head (row 7)
// and its survey environment (row 11), repeated by a further round's page;
// the round row (15), the setting (17) and visits (18-20), the placements
// (22-25, four a page), the numbered captures (28-36, nine of 15 pt, merged
// column groups, a capture that does not fit keeps its number on the next
// page, 種名, トラップ種類, 餌の種類 and 備考 measured in AX:BA), 特記事項 (A38)
// beside the staff (38-42, five a page, no label), the spare height of the
// last page in row 43; continuation pages repeat rows 1-20 and 特記事項.
// Tables T_両爬哺_トラップ法調査票_1 to _4 and T_調査担当者一覧, every key
// bound. A district without rounds gives its page back.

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
#include "foundation/TrapMeasures.h"
#include "platform/text/MeasuredValues.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/XlConstants.h"

#include <QCoreApplication>
#include <array>

namespace fendle {

namespace {
namespace trap_field_sheet {

// One edition's sheet.
struct TrapSheetLayout {
    const char* entry;
    SurveyHeaderLayout header;
    FieldSheetLayout page;
    AmphibianDistrictBlockLayout district;
    DamDistrictHeadLayout damDistrict;  // districtRow 0: the river block above
    long districtRows = 17;  // the rows a further round's page repeats
    long roundRow = 20;
    std::array<long, 2> roundColumns{};  // 調査回, 季節
    bool seasonByCode = false;           // 季節その他 for 季節コード 9
    long settingRow = 22;                // the visits in the three rows below it
    std::array<long, 5> visitColumns{};  // date, time range, weather, wind, temperature
    long remarkRow = 43, remarkColumn = 5;
    StaffLayout staff;
    int32_t staffTable = 3055;
    long firstTrapRow = 27, trapsPerPage = 4;
    std::array<long, 6> trapColumns{};  // 箇所番号, 種類, 餌, 環境, 設置数, 回収数
    FittedRowsLayout captures;
    // 種名, 箇所番号, 性別, 頭胴長, 尾長, 後趾長, 耳長, 体重, 前趾長×前趾幅,
    // 重要種, 特定外来生物, 写真, 標本, 備考, 捕獲日 (0: not on the sheet).
    std::array<long, 15> captureColumns{};
    // The capture's number within the round, トラップ種類, 餌の種類 (0: not on the sheet).
    std::array<long, 3> captureExtraColumns{};
    std::vector<std::pair<long, const char*>> measuring{{50, "備考"}};  // measuring column, field
    bool captureDateOnTwoLines = false;  // the year on the first line
    long noDataRow = 3;
    // Without districts the sheet shows the no-data text (else only when
    // every table is empty).
    bool noDataWithoutDistricts = false;
    bool keysRequired = false;  // a district or round without its key ends the sheet
};

const TrapSheetLayout kRiver{
    .entry = "R_Torappu1",
    .header = SurveyHeaderAt({1, 11, 20, 29, 41}, SurveyHeaderLayout::RiverOrDam::River),
    .page = {.pageRows = 52, .lastColumn = 49, .continuationRows = 25, .carriedCells = {{43, 5}}},
    .district = {.districtColumns = {5, 14, 18, 27, 34, 44},
                 .sideColumns = {6, 9, 15, 16, 20, 23, 25, 28, 30, 0},
                 .crossingTextColumn = 33,
                 .statusColumns = {6, 8, 12, 15, 16, 17, 20, 23, 25, 28, 30, 33, 36, 39, 42, 45, 47, 49}},
    .roundColumns = {15, 40},
    .visitColumns = {8, 16, 24, 32, 44},
    .staff = {.firstRow = 44, .rowsPerPage = 6, .roleColumn = 30, .roleLastColumn = 35, .nameColumn = 36,
              .affiliationColumn = 44},
    .trapColumns = {2, 8, 20, 28, 36, 45},
    .captures = {.firstRow = 33, .rows = 9, .minHeight = 15, .fillerRow = 42, .rounding = RowHeightRounding::HalfEven,
                 .maxHeight = 125},
    .captureColumns = {3, 7, 10, 12, 15, 18, 21, 24, 27, 32, 33, 35, 37, 38, 46},
};

const TrapSheetLayout kDam{
    .entry = "R_Torappu1_D",
    .header = SurveyHeaderAt({1, 11, 20, 29, 41}, SurveyHeaderLayout::RiverOrDam::Dam),
    .page = {.pageRows = 51, .lastColumn = 49, .continuationRows = 20, .carriedCells = {{38, 1}}},
    .damDistrict = {.districtRow = 7,
                    .districtColumns = {5, 16, 24},
                    .environmentRow = 11,
                    .environmentColumns = {6, 8, 11, 15, 16, 17, 21, 24, 26, 28, 30, 33, 37, 40, 43, 46, 48, 49}},
    .districtRows = 11,
    .roundRow = 15,
    .roundColumns = {15, 40},
    .seasonByCode = true,
    .settingRow = 17,
    .visitColumns = {8, 16, 24, 32, 44},
    .remarkRow = 38,
    .remarkColumn = 1,
    .staff = {.firstRow = 38, .rowsPerPage = 5, .nameColumn = 30, .affiliationColumn = 41},
    .firstTrapRow = 22,
    .trapColumns = {2, 8, 20, 28, 36, 45},
    .captures = {.firstRow = 28, .rows = 9, .minHeight = 15, .fillerRow = 43, .rounding = RowHeightRounding::Down,
                 .maxHeight = 125,
                 .mergedGroups = {1, 2, 5, 6, 10, 16, 17, 21, 24, 27, 29, 31, 35, 38, 43, 45, 47, 49, 50},
                 .spanningGroups = {1, 2},
                 .spanningFirstRow = 27},
    .captureColumns = {6, 16, 21, 24, 27, 29, 31, 35, 38, 0, 0, 43, 45, 47, 49},
    .captureExtraColumns = {2, 10, 17},
    .measuring = {{50, "種名"}, {51, "トラップ種類"}, {52, "餌の種類"}, {53, "備考"}},
    .captureDateOnTwoLines = true,
    .noDataWithoutDistricts = true,
    .keysRequired = true,
};

QString table(int n) { return QStringLiteral("T_両爬哺_トラップ法調査票_") + QString::number(n); }

// A cancel inside a list ends the sheet unsaved.
struct TrapSheetCancelled {};

QString fullWidth(int digit) { return QString(QChar(0xFF10 + digit)); }

// A date as "yyyy年m月d日" (empty for none).
QString dateText(Recordset& rs, const QString& name)
{
    const QString text = NullToText(rs.Fields(name));
    return text.isEmpty() ? QString() : FormatDateRange(text, QString(), false, 1);
}

// The time range of the setting or a visit: start, "～" and end, each when
// given; a range with one end keeps its "～" on the missing side ("9:00～",
// "～11:30"), so an end time alone never reads as a start.
QString timeRange(Recordset& rs, const QString& from, const QString& to)
{
    const QString start = NullToText(rs.Fields(from));
    const QString end = NullToText(rs.Fields(to));
    if (start.isEmpty() && end.isEmpty()) return QString();
    return (start.isEmpty() ? QString() : ClockText(start)) + QStringLiteral("～") + (end.isEmpty() ? QString() : ClockText(end));
}

// A measurement: "0.0" when given, else a centred "―".
void writeMeasure(xlsx::Worksheet* ws, long row, long column, const QString& text)
{
    if (text.isEmpty()) {
        SetHorizontalAlignment(ws, xlsx::xlCenter, row, column);
        SetCellText(ws, row, column, QStringLiteral("―"));
    } else {
        SetCellText(ws, row, column, text);
    }
}

// A measurement to one decimal, a half rounded up on the value as typed
// (12.35 is 12.4, 0.15 is 0.2, although their binary values lie just below
// the half); empty for 0 or none, which the sheet prints as its centred "―".
// The five body sizes are coded and print as the surveyor entered them
// (TrapMeasureText): a bracketed value in its brackets ("(80.0)", stored
// -80) and "NG" (stored 99999.9); the fore-foot sizes are plain numbers.
enum class Coding : uint8_t { BodySize, Plain };
QString measureText(Recordset& rs, const char* name, Coding coding = Coding::BodySize)
{
    const double v = vb::CDbl(Value(NumToText(rs.Fields(QString::fromUtf8(name)))));
    if (v == 0) return QString();
    return coding == Coding::BodySize ? TrapMeasureText(v, TrapMeasurePlaces::One) : vb::Format(Value(v), QStringLiteral("0.0"));
}

// A cell of a column the sheet may lack (0).
void putText(xlsx::Worksheet* ws, long row, long column, const QString& text)
{
    if (column != 0) SetCellText(ws, row, column, text);
}

QString markIfOne(Recordset& rs, const char* name)
{
    return vb::CDbl(Value(NumToText(rs.Fields(QString::fromUtf8(name))))) == 1 ? QStringLiteral("○") : QString();
}

struct SheetRun {
    xlsx::Worksheet* ws;
    const TrapSheetLayout& layout;
    FieldSheetPages& pages;
    long progress = 0;
};

// The round row, the trap setting, the three visits and 特記事項.
void writeRoundBlock(SheetRun& run, Recordset& rs, long page)
{
    xlsx::Worksheet* ws = run.ws;
    const TrapSheetLayout& l = run.layout;
    const long roundRow = run.pages.row(page, l.roundRow);
    SetCellText(ws, roundRow, l.roundColumns[0], NullToText(rs.Fields(QStringLiteral("調査回"))));
    const QString season = NullToText(rs.Fields(QStringLiteral("季節")));
    SetCellText(ws, roundRow, l.roundColumns[1],
                l.seasonByCode ? ChooseText(season, NullToText(rs.Fields(QStringLiteral("季節その他"))),
                                            vb::CLng(NumToText(rs.Fields(QStringLiteral("季節コード")))), 9)
                               : season);
    const auto& c = l.visitColumns;
    const long setting = run.pages.row(page, l.settingRow);
    const QString settingCells[4] = {dateText(rs, QStringLiteral("設置年月日")), timeRange(rs, QStringLiteral("設置時刻自"), QStringLiteral("設置時刻至")),
                                     NullToText(rs.Fields(QStringLiteral("設置天候"))), NullToText(rs.Fields(QStringLiteral("設置風の状況")))};
    for (int i = 0; i < 4; ++i) SetCellText(ws, setting, c[static_cast<size_t>(i)], settingCells[i]);
    // A temperature only where one was measured: no "℃" alone, and no "0℃"
    // for the 0 older saves wrote into a setting row nobody filled.
    if (!IsOldSaveZero(rs.Fields(QStringLiteral("設置気温")).Value(), {settingCells[0], settingCells[1], settingCells[2], settingCells[3]}))
        SetCellText(ws, setting, c[4], MeasuredText(rs.Fields(QStringLiteral("設置気温")), QStringLiteral("℃")));
    for (int v = 1; v <= 3; ++v) {
        const QString n = fullWidth(v);
        const long row = setting + v;
        // The temperature only after another cell of the visit.
        bool any = SetCellText(ws, row, c[0], dateText(rs, QStringLiteral("見回り年月日") + n));
        any = SetCellText(ws, row, c[1], timeRange(rs, QStringLiteral("見回り時刻") + n, QStringLiteral("見回り時刻至") + n)) || any;
        any = SetCellText(ws, row, c[2], NullToText(rs.Fields(QStringLiteral("見回り天候") + n))) || any;
        any = SetCellText(ws, row, c[3], NullToText(rs.Fields(QStringLiteral("見回り風の状況") + n))) || any;
        if (any) SetCellText(ws, row, c[4], MeasuredText(rs.Fields(QStringLiteral("見回り気温") + n), QStringLiteral("℃")));
    }
    SetCellText(ws, run.pages.row(page, l.remarkRow), l.remarkColumn, NullToText(rs.Fields(QStringLiteral("特記事項"))));
}

// R_TorappuSet: the trap placements, four a page from the round's first page.
void writeTraps(SheetRun& run, long firstPage, const Value& district, const Value& round)
{
    const TrapSheetLayout& l = run.layout;
    RecordsetPtr rs = RequireReportRows(table(3), QStringLiteral("調査地区=? AND 調査回=?"), {district, round});
    long index = 0;
    for (; !rs->Eof(); rs->MoveNext(), ++index) {
        const long page = run.pages.ensurePage(firstPage + index / l.trapsPerPage);
        const long row = run.pages.row(page, l.firstTrapRow + index % l.trapsPerPage);
        const char* fields[] = {"トラップ箇所番号", "トラップ種類", "餌の種類", "環境", "設置数", "回収数"};
        for (size_t i = 0; i < l.trapColumns.size(); ++i)
            SetCellText(run.ws, row, l.trapColumns[i], NullToText(rs->Fields(QString::fromUtf8(fields[i]))));
        SetProgBarValue(int32_t(++run.progress));
    }
    CloseRecordset(rs);
}

// R_HokakuSet: the captured individuals, fitted rows from the round's first page.
void writeCaptures(SheetRun& run, long firstPage, const Value& district, const Value& round)
{
    const TrapSheetLayout& l = run.layout;
    RecordsetPtr rs = RequireReportRows(table(4), QStringLiteral("調査地区=? AND 調査回=?"), {district, round},
                                        QStringLiteral("トラップ箇所番号, 出力順"));
    const auto writeRow = [&](Recordset& r, long row) -> std::vector<MeasuringText> {
        QCoreApplication::processEvents();
        if (ReportLib.CancelFlag) throw TrapSheetCancelled{};
        xlsx::Worksheet* ws = run.ws;
        const auto& c = l.captureColumns;
        // A capture moved on to the next page is written again under its number.
        putText(ws, row, l.captureExtraColumns[0], QString::number(r.AbsolutePosition() + 1));
        putText(ws, row, l.captureExtraColumns[1], NullToText(r.Fields(QStringLiteral("トラップ種類"))));
        putText(ws, row, l.captureExtraColumns[2], NullToText(r.Fields(QStringLiteral("餌の種類"))));
        SetCellText(ws, row, c[0], NullToText(r.Fields(QStringLiteral("種名"))));
        SetCellText(ws, row, c[1], NullToText(r.Fields(QStringLiteral("トラップ箇所番号"))));
        SetCellText(ws, row, c[2], NullToText(r.Fields(QStringLiteral("性別"))));
        const char* measures[] = {"頭胴長", "尾長", "後趾長", "耳長", "体重"};
        for (int i = 0; i < 5; ++i) writeMeasure(ws, row, c[size_t(3 + i)], measureText(r, measures[i]));
        const QString length = measureText(r, "前趾長", Coding::Plain), width = measureText(r, "前趾幅", Coding::Plain);
        writeMeasure(ws, row, c[8], !length.isEmpty() && !width.isEmpty() ? length + QStringLiteral("×") + width : QString());
        putText(ws, row, c[9], markIfOne(r, "重要種"));
        putText(ws, row, c[10], markIfOne(r, "特定外来生物"));
        SetCellText(ws, row, c[11], markIfOne(r, "写真の有無"));
        SetCellText(ws, row, c[12], markIfOne(r, "標本の有無"));
        SetCellText(ws, row, c[13], NullToText(r.Fields(QStringLiteral("備考"))));
        QString caught = dateText(r, QStringLiteral("捕獲日"));
        if (l.captureDateOnTwoLines && caught.size() > 5) caught = caught.left(5) + u'\n' + caught.mid(5);
        SetCellText(ws, row, c[14], caught);
        std::vector<MeasuringText> measuring;
        for (const auto& [column, field] : l.measuring) measuring.push_back({column, NullToText(r.Fields(QString::fromUtf8(field)))});
        return measuring;
    };
    WriteFittedRows(run.pages, firstPage, *rs, l.captures, writeRow, run.progress, [](long v) { SetProgBarValue(int32_t(v)); });
    CloseRecordset(rs);
}

// R_ChousaKaiSet for one round: its block, staff, traps and captures.
void writeRound(SheetRun& run, Recordset& rs, long page, const Value& district)
{
    const TrapSheetLayout& l = run.layout;
    const Value round = rs.Fields(QStringLiteral("調査回")).Value();
    writeRoundBlock(run, rs, page);
    WriteStaffRows(run.pages, page, l.staff,
                   ReadStaffRows({{QStringLiteral("調査地区"), district},
                                  {QStringLiteral("調査回"), round},
                                  {QStringLiteral("テーブル番号"), Value(l.staffTable)}}));
    writeTraps(run, page, district, round);
    writeCaptures(run, page, district, round);
    SetProgBarValue(int32_t(++run.progress));
}

bool MakeTrapSheet(const TrapSheetLayout& layout, const QString& sheetName)
{
    ReportLogScope logScope;
    RecordsetPtr rs;
    try {
        xlsx::Worksheet* ws = CopyReportSheet(sheetName);
        if (!ws) return false;
        ws->displayPageBreaks = false;
        WriteSurveyHeader(ws, layout.header);
        // The dam sheet counts its districts too, and sets the maximum before it looks for data.
        const long districts = CountReportRows(table(1));
        const long rest = CountReportRows(table(2)) + CountReportRows(table(3)) + CountReportRows(table(4));
        const long total = layout.noDataWithoutDistricts ? districts + rest : rest;
        if (layout.noDataWithoutDistricts) SetProgBarMax(int32_t(total));
        if (layout.noDataWithoutDistricts ? districts < 1 : rest < 1) {
            SetCellText(ws, layout.noDataRow, 1, QStringLiteral("対象データがありません"));
            return true;
        }
        SetProgBarMax(int32_t(total));
        rs = RequireReportRows(table(1));
        FieldSheetPages pages(ws, layout.page);
        SheetRun run{ws, layout, pages};
        if (!WriteDistrictRoundPages(
                pages, *rs, table(2), {1, layout.districtRows, layout.keysRequired ? table(1) : QString()},
                [&](Recordset& d, long page) {
                    if (layout.damDistrict.districtRow != 0) {
                        WriteDamDistrictHead(ws, d, pages.row(page, 1), layout.damDistrict);
                        SetProgBarValue(int32_t(++run.progress));
                    } else
                        WriteAmphibianDistrictBlock(ws, d, pages.row(page, 1), layout.district);
                },
                [&](Recordset& r, long page, const Value& district) { writeRound(run, r, page, district); }))
            throw TrapSheetCancelled{};
        CloseRecordset(rs);
        pages.finish();
        ws->activeCell = QStringLiteral("A1");
        return true;
    } catch (const TrapSheetCancelled&) {
        // The frame keeps nothing of a cancelled sheet.
    } catch (...) {
        ShowSheetError(QString::fromUtf8(layout.entry));
    }
    CloseRecordset(rs);
    return false;
}

const bool registered = RegisterReportModule(QString::fromUtf8(kRiver.entry), [](const ReportEntryArgs& a) {
    return MakeTrapSheet(kRiver, a.sheetName);
});
const bool registeredDam = RegisterReportModule(QString::fromUtf8(kDam.entry), [](const ReportEntryArgs& a) {
    return MakeTrapSheet(kDam, a.sheetName);
});

}  // namespace trap_field_sheet
}  // namespace

}  // namespace fendle
