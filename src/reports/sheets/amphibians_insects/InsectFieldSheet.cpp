// R_Genchichosa1: the insect sheet 現地調査票 (現地調査
// 601). A page of 40 rows (A:AF) per survey round of a district: the round
// row (5), the district block (rows 8-23: the district row, the environment
// rows 12-13, the land states 17-18 and 22-23), up to six collection events
// (rows 26-31 of 22 pt in a block of 132 pt), the weather row (32), 特記事項
// (A37) and four staff names (U37:U40). Collection events run on to pages
// repeating rows 1-23, the weather row and rows 33-40; a short last block
// hides its empty rows and pads row 33; staff past four go to a page
// repeating rows 1-23, 32 and A37. Tables T_昆虫_現地調査票_1 to _3 and
// T_調査担当者一覧, every key bound. A district without rounds gives its page back.
//
// R_Genchichosa1_D: the dam edition's sheet (現地調査 601). A page of 40
// rows (A:AF) per survey round: the district row (5) and its 18 environment
// marks (9), the round row (12), up to ten collections in rows 15-24 (fitted
// heights in a block of 210 pt, the filler row 25 under them), 特記事項 (D26)
// and seven staff lines a page by role (rows 27-33, lines between roles).
// Collections and staff that run past the page continue on pages repeating
// rows 1-12 and the remarks; every further round's page repeats rows 1-9. A
// district without rounds keeps its page.

#include "reports/sheets/amphibians_insects/AmphibianInsectTexts.h"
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
#include "foundation/MeasureTexts.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"

#include <QCoreApplication>
#include <array>

namespace fendle {

namespace {
namespace insect_field_sheet {

// One edition's sheet.
struct InsectSheetLayout {
    const char* entry;
    SurveyHeaderLayout header;
    FieldSheetLayout page;
    long headRows = 23;                      // the rows a continuation page repeats
    long districtFirstRow = 8, districtLastRow = 23;  // what a further round's page repeats
    long roundRow = 5;
    std::array<long, 3> roundColumns{};      // 調査回, 季節, dates
    long districtRow = 8;
    std::array<long, 7> districtColumns{};   // 番号, 名, distance, ☆, gradient, 感潮, 汽水域
    long envRow = 12;                        // and the row below
    std::array<long, 10> envColumns{};
    long statusRow = 17;
    std::vector<long> statusColumns;
    long firstCollectionRow = 26, collectionRows = 6, collectionHeight = 22;
    std::array<long, 4> collectionColumns{};  // 採集方法, start, end, 状況備考
    long measuringColumn = 33;
    long weatherRow = 32;
    std::array<long, 3> weatherColumns{};  // 天候, 風の状況, 気温
    long spacerRow = 33, spacerHeight = 8;
    long remarkRow = 37, remarkColumn = 1;
    long firstStaffRow = 37, staffPerPage = 4, staffColumn = 21;
    long noDataRow = 3;
    // The dam sheet's steps: its district row and environment row, its
    // round row, collections of fitted height and staff by role; a district
    // without rounds keeps its page, and the progress counts districts,
    // rounds and collections. Empty for the river sheet.
    bool damSteps = false;
    FittedRowsLayout collections;
    StaffLayout staff;
    std::array<long, 5> damRoundColumns{};  // 調査回, 季節, 天候, 気温, 風の状況
};

const InsectSheetLayout kRiver{
    .entry = "R_Genchichosa1",
    .header = SurveyHeaderAt({1, 7, 13, 20, 28}, SurveyHeaderLayout::RiverOrDam::River),
    .page = {.pageRows = 40, .lastColumn = 32, .continuationRows = 23, .carriedCells = {{37, 1}}},
    .roundColumns = {4, 11, 20},
    .districtColumns = {4, 7, 11, 16, 20, 25, 30},
    .envColumns = {2, 5, 9, 11, 16, 19, 21, 25, 27, 29},
    .statusColumns = {4, 5, 6, 8, 10, 11, 12, 15, 17, 18, 20, 22, 24, 26, 28, 29, 31, 32},
    .collectionColumns = {2, 10, 14, 19},
    .weatherColumns = {8, 19, 29},
};

const InsectSheetLayout kDam{
    .entry = "R_Genchichosa1_D",
    .header = SurveyHeaderAt({1, 7, 13, 20, 28}, SurveyHeaderLayout::RiverOrDam::Dam),
    .page = {.pageRows = 40, .lastColumn = 32, .continuationRows = 12, .carriedCells = {{26, 4}}},
    .districtFirstRow = 1,
    .districtLastRow = 9,
    .roundRow = 12,
    .districtRow = 5,
    .districtColumns = {4, 11, 20},  // ダム湖環境エリア区分, 地区番号, 地区名
    .envRow = 9,
    .statusColumns = {4, 5, 6, 8, 10, 11, 12, 15, 17, 18, 20, 22, 24, 26, 28, 29, 31, 32},
    .collectionColumns = {4, 9, 15, 21},
    .remarkRow = 26,
    .remarkColumn = 4,
    .damSteps = true,
    .collections = {.firstRow = 15, .rows = 10, .minHeight = 21, .fillerRow = 25,
                    .rounding = RowHeightRounding::HalfEven, .rebuild = true},
    .staff = {.firstRow = 27, .rowsPerPage = 7, .roleColumn = 19, .roleLastColumn = 21, .nameColumn = 22,
              .affiliationColumn = 28, .rulesBetweenRoles = true},
    .damRoundColumns = {4, 6, 10, 15, 19},
};

QString table(int n) { return QStringLiteral("T_昆虫_現地調査票_") + QString::number(n); }

struct InsectSheetCancelled {};

void writeDistrict(xlsx::Worksheet* ws, Recordset& rs, long base, const InsectSheetLayout& l)
{
    const auto& c = l.districtColumns;
    const long row = base + l.districtRow;
    SetCellText(ws, row, c[0], NullToText(rs.Fields(QStringLiteral("地区番号"))));
    SetCellText(ws, row, c[1], NullToText(rs.Fields(QStringLiteral("地区名"))));
    SetCellText(ws, row, c[2],
                FormatValueRange(RangeEnd(rs.Fields(QStringLiteral("距離１"))),
                                 RangeEnd(rs.Fields(QStringLiteral("距離２"))), QString(), 0, 0, 1));
    const Value overall = rs.Fields(QStringLiteral("総合調査地区")).Value();
    if (!overall.isNull() && !NullToText(overall).isEmpty() && vb::CBool(overall)) SetCellText(ws, row, c[3], QStringLiteral("☆"));
    // No gradient measured (Null, or 0): nothing, never "1/" alone.
    SetCellText(ws, row, c[4], GradientText(rs.Fields(QStringLiteral("河床勾配")).Value(), NonNumberText::AsStored));
    SetCellText(ws, row, c[5],
                NullToText(rs.Fields(QStringLiteral("感潮の有無"))) == QStringLiteral("1") ? QStringLiteral("有") : QStringLiteral("無"));
    const QString brackish = NumToText(rs.Fields(QStringLiteral("汽水域の有無")));
    if (brackish == QStringLiteral("0")) SetCellText(ws, row, c[6], QStringLiteral("無"));
    if (brackish == QStringLiteral("1")) SetCellText(ws, row, c[6], QStringLiteral("有"));
    if (brackish == QStringLiteral("2")) SetCellText(ws, row, c[6], QStringLiteral("不明"));

    // The environment rows: the first four items with "１"/"２", the 堤外
    // items without a suffix on the first row and with "2" on the second.
    const auto& e = l.envColumns;
    const QString yes = QStringLiteral("有");
    for (int s = 0; s < 2; ++s) {
        const long r = base + l.envRow + s;
        const QString wide = s == 0 ? QStringLiteral("１") : QStringLiteral("２");
        const QString half = s == 0 ? QString() : QStringLiteral("2");
        SetCellText(ws, r, e[0], DistrictFeatureText(rs, QStringLiteral("高水護岸の有無") + wide, yes));
        SetCellText(ws, r, e[1], DistrictFeatureText(rs, QStringLiteral("高水植生の有無") + wide, NullToText(rs.Fields(QStringLiteral("高水植生") + wide))));
        SetCellText(ws, r, e[2], DistrictFeatureText(rs, QStringLiteral("低水護岸の有無") + wide, yes));
        SetCellText(ws, r, e[3], DistrictFeatureText(rs, QStringLiteral("低水植生の有無") + wide, NullToText(rs.Fields(QStringLiteral("低水植生") + wide))));
        SetCellText(ws, r, e[4], DistrictFeatureText(rs, QStringLiteral("堤外河原の有無") + half, yes));
        SetCellText(ws, r, e[6], DistrictFeatureText(rs, QStringLiteral("堤外池の有無") + half, DistrictFeatureArea(rs, QStringLiteral("堤外池の面積") + half)));
        SetCellText(ws, r, e[7], DistrictFeatureText(rs, QStringLiteral("堤外湧水の有無") + half, DistrictFeatureArea(rs, QStringLiteral("堤外湧水の面積") + half)));
        SetCellText(ws, r, e[8], DistrictFeatureText(rs, QStringLiteral("堤外ワンドの有無") + half, DistrictFeatureArea(rs, QStringLiteral("堤外ワンドの面積") + half)));
    }
    const long r = base + l.envRow;
    SetCellText(ws, r, e[5], DistrictFeatureText(rs, QStringLiteral("堤外中州の有無"), yes));
    SetCellText(ws, r, e[9],
                DistrictFeatureText(rs, QStringLiteral("堤外横断施設の有無"),
                         NullToText(rs.Fields(QStringLiteral("堤外横断施設１"))) + QStringLiteral("\n") +
                             NullToText(rs.Fields(QStringLiteral("堤外横断施設２")))));
    SetTeigaiTeinaiBlocks(ws, rs, base + l.statusRow, l.statusColumns);
}

struct SheetRun {
    xlsx::Worksheet* ws;
    const InsectSheetLayout& layout;
    FieldSheetPages& pages;
};

void writeRoundCells(SheetRun& run, Recordset& rs, long page)
{
    xlsx::Worksheet* ws = run.ws;
    const InsectSheetLayout& l = run.layout;
    const long base = run.pages.row(page, 0);
    SetCellText(ws, base + l.roundRow, l.roundColumns[0], NullToText(rs.Fields(QStringLiteral("調査回"))));
    SetCellText(ws, base + l.roundRow, l.roundColumns[1], NullToText(rs.Fields(QStringLiteral("季節"))));
    SetCellText(ws, base + l.roundRow, l.roundColumns[2],
                FormatDateRange(NullToText(rs.Fields(QStringLiteral("調査年月日1"))),
                                NullToText(rs.Fields(QStringLiteral("調査年月日2"))), false, 1));
    const long w = base + l.weatherRow;
    SetCellText(ws, w, l.weatherColumns[0],
                ChooseText(NullToText(rs.Fields(QStringLiteral("天候"))), NullToText(rs.Fields(QStringLiteral("天候その他"))),
                           vb::CLng(NumToText(rs.Fields(QStringLiteral("天候コード")))), 99));
    SetCellText(ws, w, l.weatherColumns[1],
                ChooseText(NullToText(rs.Fields(QStringLiteral("風の状況"))), NullToText(rs.Fields(QStringLiteral("風の状況その他"))),
                           vb::CLng(NumToText(rs.Fields(QStringLiteral("風の状況コード")))), 99));
    SetCellText(ws, w, l.weatherColumns[2], MeasuredText(rs.Fields(QStringLiteral("気温")), QStringLiteral("℃")));
    SetCellText(ws, base + l.remarkRow, l.remarkColumn, NullToText(rs.Fields(QStringLiteral("特記事項"))));
}

// A date and a time on two lines: "yyyy年m月d日" and "HH:MM".
QString whenText(Recordset& rs, const QString& date, const QString& time)
{
    const QString d = NullToText(rs.Fields(date));
    QString t = HoursAndMinutes(NullToText(rs.Fields(time)));
    if (t.size() == 4 && t.at(1) == u':') t.prepend(u'0');
    return (d.isEmpty() ? QString() : FormatDateRange(d, QString(), false, 1)) + QStringLiteral("\n") + t;
}

// The page after `page` for a collection list that goes on: rows 1-23 and
// the carried remark of the page before, its weather row (the row under its
// last record) and its rows 33-40.
long addCollectionPage(SheetRun& run, long page, long weatherSheetRow)
{
    const InsectSheetLayout& l = run.layout;
    if (run.pages.pageCount() > page) return page + 1;
    const long next = run.pages.addContinuationPage();
    run.pages.copyRows(weatherSheetRow, weatherSheetRow, run.pages.row(next, l.weatherRow));
    run.pages.copyRows(run.pages.row(page, l.spacerRow), run.pages.row(page, l.page.pageRows),
                       run.pages.row(next, l.spacerRow));
    return next;
}

// R_SaisyuHouhouSet: the collection events of a round in blocks of six
// rows and 132 pt. A row that does not fit what is left moves to the next
// page; the rows it leaves become blank rows under the weather row, which
// moves up under the last record kept. A row of 132 pt or more stands
// alone on its page, capped at the block's height.
void writeCollections(SheetRun& run, long page, const Value& district, const Value& round)
{
    const InsectSheetLayout& l = run.layout;
    xlsx::Worksheet* ws = run.ws;
    RecordsetPtr rs = RequireReportRows(table(3), QStringLiteral("調査地区=? AND 調査回=?"), {district, round});
    const long budget = l.collectionRows * l.collectionHeight;
    const long lastBlockRow = l.firstCollectionRow + l.collectionRows - 1;
    long n = 0, used = 0;
    while (!rs->Eof()) {
        const long j = run.pages.row(page, l.firstCollectionRow + n);
        const auto& c = l.collectionColumns;
        const QString remark = NullToText(rs->Fields(QStringLiteral("状況備考")));
        SetCellText(ws, j, c[0], NullToText(rs->Fields(QStringLiteral("採集方法"))));
        SetCellText(ws, j, c[1], whenText(*rs, QStringLiteral("調査年月日１"), QStringLiteral("調査時刻１")));
        SetCellText(ws, j, c[2], whenText(*rs, QStringLiteral("調査年月日２"), QStringLiteral("調査時刻２")));
        SetCellText(ws, j, c[3], remark);
        long h = FitRowHeight(ws, j, {{l.measuringColumn, remark}}, l.collectionHeight, RowHeightRounding::HalfEven);
        ++n;
        used += h;
        if (used < budget) {
            rs->MoveNext();
            continue;
        }
        if (n == 1) {
            // Alone on its page: capped at the block, the block's other rows hidden.
            ws->setRowHeight(int(j), double(budget));
            for (long r = l.firstCollectionRow + 1; r <= lastBlockRow; ++r) ws->setRowHeight(int(run.pages.row(page, r)), 0);
            n = l.collectionRows;  // the block is full
            used = budget;
            rs->MoveNext();
            if (rs->Eof()) break;
            page = addCollectionPage(run, page, run.pages.row(page, l.weatherRow));
        } else if (n == l.collectionRows && used == budget) {
            rs->MoveNext();
            if (rs->Eof()) break;
            page = addCollectionPage(run, page, run.pages.row(page, l.weatherRow));
        } else {
            // The record moves on: rows j … 31 go, as many blank rows come
            // back under the weather row, sharing the height the kept records left.
            const long k = l.collectionRows + 1 - n;
            ws->deleteRows(int(j), int(run.pages.row(page, lastBlockRow)));
            ws->insertRows(int(j + 1), int(k));
            const double share = double(budget - (used - h)) / double(k);
            for (long r = j + 1; r <= j + k; ++r) ws->setRowHeight(int(r), share);
            page = addCollectionPage(run, page, j);
        }
        n = 0;
        used = 0;
    }
    // A short last block: its empty rows hidden from the bottom up, row 33 padded.
    if (n > 0 && n < l.collectionRows && used > l.collectionHeight * n) {
        for (long r = lastBlockRow; r > l.firstCollectionRow + n - 1 && used >= l.collectionHeight * n; --r) {
            ws->setRowHeight(int(run.pages.row(page, r)), 0);
            used -= l.collectionHeight;
        }
        ws->setRowHeight(int(run.pages.row(page, l.spacerRow)), double(l.collectionHeight * n - used + l.spacerHeight));
    }
    CloseRecordset(rs);
}

// The label of a staff role with its padding.
QString staffLabel(const QString& role)
{
    if (role == QStringLiteral("1")) return QStringLiteral("調査責任者　");
    if (role == QStringLiteral("3")) return QStringLiteral("調査担当者　");
    if (role == QStringLiteral("2")) return QStringLiteral("同定者　　　　");
    return QString();
}

// R_TantousyaSet: the staff, four names a page from the round's first page;
// a page made for them repeats rows 1-23, the weather row and the remark.
void writeStaff(SheetRun& run, long firstPage, const Value& district, const Value& round)
{
    const InsectSheetLayout& l = run.layout;
    long index = 0;
    for (const std::vector<StaffMember>& role :
         ReadStaffRows({{QStringLiteral("調査地区"), district}, {QStringLiteral("調査回"), round}}))
        for (const StaffMember& m : role) {
            const long page = firstPage + index / l.staffPerPage;
            if (page > run.pages.pageCount()) {
                const long made = run.pages.addContinuationPage();
                run.pages.copyRows(run.pages.row(made - 1, l.weatherRow), run.pages.row(made - 1, l.weatherRow),
                                   run.pages.row(made, l.weatherRow));
            }
            SetCellText(run.ws, run.pages.row(page, l.firstStaffRow + index % l.staffPerPage), l.staffColumn,
                        staffLabel(m.role) + QStringLiteral("：") + m.name + QStringLiteral("（") + m.affiliation +
                            QStringLiteral("）"));
            ++index;
        }
}

// R_ChousaKaiSet for one round: its cells, collections and staff.
void writeRound(SheetRun& run, Recordset& rs, long page, const Value& district)
{
    const Value round = rs.Fields(QStringLiteral("調査回")).Value();
    writeRoundCells(run, rs, page);
    writeCollections(run, page, district, round);
    writeStaff(run, page, district, round);
}

// The dam sheet's district: the district row and the environment marks.
void writeDamDistrict(xlsx::Worksheet* ws, Recordset& rs, long base, const InsectSheetLayout& l)
{
    const long row = base + l.districtRow;
    const char* const fields[] = {"ダム湖環境エリア区分", "地区番号", "地区名"};
    for (size_t i = 0; i < std::size(fields); ++i)
        SetCellText(ws, row, l.districtColumns[i], NullToText(rs.Fields(QString::fromUtf8(fields[i]))));
    SetChosaKankyoRow(ws, rs, base + l.envRow, l.statusColumns);
}

// A time of day as "h:nn"; a text that is no time as it is stored.
QString damClockText(const QString& time)
{
    const Value v(time);
    return !time.isEmpty() && vb::IsDate(v) ? vb::Format(v, QStringLiteral("h:nn")) : time;
}

// The dam sheet's date and time of a collection on two lines.
QString damWhenText(Recordset& rs, const QString& date, const QString& time)
{
    const QString d = NullToText(rs.Fields(date));
    return (d.isEmpty() ? QString() : FormatDateRange(d, QString(), false, 1)) + QStringLiteral("\n") +
           damClockText(NullToText(rs.Fields(time)));
}

// R_GenchiKaiSet for one round of the dam sheet: the round row and remarks,
// the collections from the round's page on, then the staff on the same pages.
void writeDamRound(SheetRun& run, Recordset& rs, long page, const Value& district, long& progress)
{
    const InsectSheetLayout& l = run.layout;
    xlsx::Worksheet* ws = run.ws;
    const Value round = RequiredReportKey(rs, table(2), QStringLiteral("調査回"));
    const long row = run.pages.row(page, l.roundRow);
    const auto& c = l.damRoundColumns;
    const auto coded = [&](const char* name, const char* other, const char* code, long otherCode) {
        return ChooseText(NullToText(rs.Fields(QString::fromUtf8(name))), NullToText(rs.Fields(QString::fromUtf8(other))),
                          vb::CLng(vb::Val(NumToText(rs.Fields(QString::fromUtf8(code))))), otherCode);
    };
    SetCellText(ws, row, c[0], NullToText(rs.Fields(QStringLiteral("調査回"))));
    SetCellText(ws, row, c[1], coded("季節", "季節その他", "季節コード", 9));
    SetCellText(ws, row, c[2], coded("天候", "天候その他", "天候コード", 99));
    SetCellText(ws, row, c[3], MeasuredText(rs.Fields(QStringLiteral("気温")), QStringLiteral("℃")));
    SetCellText(ws, row, c[4], coded("風の状況", "風の状況その他", "風の状況コード", 99));
    SetCellText(ws, run.pages.row(page, l.remarkRow), l.remarkColumn, NullToText(rs.Fields(QStringLiteral("特記事項"))));

    RecordsetPtr events = RequireReportRows(table(3), QStringLiteral("調査地区=? AND 調査回=?"), {district, round});
    const auto writeEvent = [&](Recordset& e, long r) -> std::vector<MeasuringText> {
        const auto& cc = l.collectionColumns;
        const QString remark = NullToText(e.Fields(QStringLiteral("状況備考")));
        SetCellText(ws, r, cc[0], NullToText(e.Fields(QStringLiteral("採集方法"))));
        SetCellText(ws, r, cc[1], damWhenText(e, QStringLiteral("調査年月日１"), QStringLiteral("調査時刻１")));
        SetCellText(ws, r, cc[2], damWhenText(e, QStringLiteral("調査年月日２"), QStringLiteral("調査時刻２")));
        SetCellText(ws, r, cc[3], remark);
        return {{l.measuringColumn, remark}};
    };
    WriteFittedRows(run.pages, page, *events, l.collections, writeEvent, progress,
                    [](long v) { SetProgBarValue(int32_t(v)); });
    CloseRecordset(events);
    WriteStaffRows(run.pages, page, l.staff,
                   ReadStaffRows({{QStringLiteral("調査地区"), district}, {QStringLiteral("調査回"), round}}));
    SetProgBarValue(int32_t(++progress));
}

bool MakeInsectSheet(const InsectSheetLayout& layout, const QString& sheetName)
{
    ReportLogScope logScope;
    RecordsetPtr rs;
    try {
        xlsx::Worksheet* ws = CopyReportSheet(sheetName);
        if (!ws) return false;
        ws->displayPageBreaks = false;
        // The dam sheet's progress counts districts, rounds and collections.
        const long rows = layout.damSteps ? CountReportRows(table(1)) + CountReportRows(table(2)) + CountReportRows(table(3)) : 0;
        rs = RequireReportRows(table(1));
        WriteSurveyHeader(ws, layout.header);
        const long n = GetRecordCount(rs);
        if (layout.damSteps) SetProgBarMax(int32_t(rows));
        if (n == 0) {
            SetCellText(ws, layout.noDataRow, 1, QStringLiteral("対象データがありません"));
            CloseRecordset(rs);
            return true;
        }
        if (!layout.damSteps) SetProgBarMax(int32_t(n));
        FieldSheetPages pages(ws, layout.page);
        SheetRun run{ws, layout, pages};
        long done = 0;
        const auto districtStep = [&](Recordset& d, long page) {
            if (layout.damSteps) {
                RequiredReportKey(d, table(1), QStringLiteral("調査地区"));
                writeDamDistrict(ws, d, pages.row(page, 0), layout);
            } else {
                writeDistrict(ws, d, pages.row(page, 0), layout);
            }
            SetProgBarValue(int32_t(++done));
        };
        const auto roundStep = [&](Recordset& r, long page, const Value& district) {
            if (layout.damSteps)
                writeDamRound(run, r, page, district, done);
            else
                writeRound(run, r, page, district);
        };
        if (!WriteDistrictRoundPages(pages, *rs, table(2),
                                     {.firstRow = layout.districtFirstRow, .lastRow = layout.districtLastRow, .keepPageWithoutRounds = layout.damSteps}, districtStep,
                                     roundStep))
            throw InsectSheetCancelled{};
        CloseRecordset(rs);
        pages.finish();
        ws->activeCell = QStringLiteral("A1");
        return true;
    } catch (const InsectSheetCancelled&) {
        // The frame keeps nothing of a cancelled sheet.
    } catch (...) {
        ShowSheetError(QString::fromUtf8(layout.entry));
    }
    CloseRecordset(rs);
    return false;
}

const bool registered = RegisterReportModule(QString::fromUtf8(kRiver.entry), [](const ReportEntryArgs& a) {
    return MakeInsectSheet(kRiver, a.sheetName);
});
const bool registeredDam = RegisterReportModule(QString::fromUtf8(kDam.entry), [](const ReportEntryArgs& a) {
    return MakeInsectSheet(kDam, a.sheetName);
});

}  // namespace insect_field_sheet
}  // namespace

}  // namespace fendle
