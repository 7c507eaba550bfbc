// G_Genchichosa1 (m_G_Genchichosa1): the fish field survey sheet 現地調査票
// (現地調査 101): one page of 49 rows (A:AG) for every method used at every
// spot of every round of every district: the district, the spot's water and
// bed conditions with its water-edge marks, the round's date, time and
// weather, the method with its gear and effort, the species caught (15 rows
// of 15 pt, closed by printed height), the remarks and the persons in charge.
// A method whose species or staff do not fit continues on pages that repeat
// page rows 1-21. Tables T_魚類_現地調査票1, 3, 4, 5 and the staff list
// T_調査担当者一覧 (テーブル番号 3008), every key bound.
//
// G_Genchichosa1_1 (m_G_Genchichosa1_1): its dam-edition twin 現地調査票1-1
// (現地調査 103, the river-type districts of a reservoir), a second row of
// the edition table below over the same tables and page. What differs: the
// dam's name in the header, the district's reservoir area in N5, the round
// row with the season by code, air temperature and wind instead of the
// hours, every measured number printed (0 when not entered), the effort's
// number before its name, the occasion's notes on every page of its methods,
// and the staff read without a table number.
//
// The pages are field-sheet pages: while the sheet is built the template
// page stays in rows 1-49 and page p occupies rows 49p + 1 … 49p + 49.

#include "reports/frame/FieldSheetPages.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModuleSteps.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportProgressForm.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/SurveyHeader.h"
#include "reports/frame/ValueConversion.h"
#include "reports/sheets/fish/FishFieldSheetText.h"

#include "foundation/DbAccess.h"
#include "foundation/ExcelOps.h"
#include "foundation/MeasureTexts.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"

#include <QCoreApplication>

namespace fendle {

namespace {
namespace fish_field_survey {

// Page rows.
constexpr long kDistrictRow = 5, kSpotRow = 8, kConditionRow = 11, kWaterEdgeRow = 15, kRoundRow = 18,
               kMethodRow = 21, kRemarksRow = 41;
constexpr long kMeasuringColumn = 34;
// Six persons a page from row 42: the role label over T:V, the name in W,
// the affiliation in AB.
const StaffLayout kStaff{.firstRow = 42, .rowsPerPage = 6, .roleColumn = 20, .roleLastColumn = 22, .nameColumn = 23,
                         .affiliationColumn = 28};
// Fifteen species rows of 15 pt from row 25; row 40 takes what the list's
// last page leaves.
const FittedRowsLayout kSpecies{
    .firstRow = 25, .rows = 15, .minHeight = 15, .fillerRow = 40, .rounding = RowHeightRounding::HalfEven};

// The catch row: name E, marks J L N P, count R, lengths V X, remark Z.
constexpr FishCatchColumns kCatchColumns{5, 10, 12, 14, 16, 18, 22, 24, 26};

// The water-edge columns: 4, then 6 to 33.
const std::vector<long>& waterEdgeColumns()
{
    static const std::vector<long> cols = [] {
        std::vector<long> c{4};
        for (long i = 6; i <= 33; ++i) c.push_back(i);
        return c;
    }();
    return cols;
}

struct FieldSheet;

// What differs between the river sheet and its dam twin.
struct FieldSheetEdition {
    const char16_t* entry;  // also the tag of the sheet's error box
    // Row 2: 地整_都道府県名, 事務所_部局名, 水系名, the river's or dam's name, 調査年度.
    SurveyHeaderLayout header;
    // A page of 49 rows (A:AG); a continuation page repeats page rows 1-21
    // (survey header, district, spot, water edge, round and method).
    FieldSheetLayout page;
    void (*writeDistrictMark)(xlsx::Worksheet*, long row, Recordset&);  // N5
    void (*writeRound)(FieldSheet&, long page, Recordset&);             // row 18
    bool oneDecimalAndZeroCount;   // 流速, 水深, 水温 with one decimal; a count not entered printed 0
    const char16_t* laterGearSeparator;  // between the second and later gear specifications
    bool effortNumberFirst;        // "3回" rather than "回3"
    bool remarksOnEveryPage;       // the occasion's notes repeated on its further methods' pages
    int32_t staffTableNo;          // 0: the staff of a spot whatever its table number
    const char16_t* staffTag;      // nullptr: a staff error is the sheet's; else the tag of its own box
};

// The run state of one sheet.
struct FieldSheet {
    FieldSheet(xlsx::Worksheet* ws, const FieldSheetEdition& e) : edition(e), pages(ws, e.page) {}
    const FieldSheetEdition& edition;
    FieldSheetPages pages;
    long methodPage = 0;  // the page the current method starts on
    long progressCount = 0;

    xlsx::Worksheet* ws() const { return pages.sheet(); }
    long row(long page, long pageRow) const { return pages.row(page, pageRow); }
    void progress() { SetProgBarValue(int32_t(++progressCount)); }
};

QString text(Recordset& rs, const QString& field) { return NullToText(rs.Fields(field)); }
long code(Recordset& rs, const QString& field) { return vb::CLng(NumToText(rs.Fields(field))); }
double number(Recordset& rs, const QString& field) { return vb::Val(NumToText(rs.Fields(field))); }

// The district row (page row 5).
void writeDistrict(FieldSheet& s, long page, Recordset& d)
{
    xlsx::Worksheet* ws = s.ws();
    const long r = s.row(page, kDistrictRow);
    SetCellText(ws, r, 4, text(d, QStringLiteral("地区番号")));
    SetCellText(ws, r, 8, text(d, QStringLiteral("地区名")));
    SetCellText(ws, r, 11,
                FormatValueRange(RangeEnd(d.Fields(QStringLiteral("距離1"))), RangeEnd(d.Fields(QStringLiteral("距離2"))),
                                 QString(), 0, 0, 1));
    s.edition.writeDistrictMark(ws, r, d);
    SetCellText(ws, r, 17, GradientText(d.Fields(QStringLiteral("河床勾配")).Value()));
    SetCellText(ws, r, 20,
                ChooseText(text(d, QStringLiteral("セグメント区分")), text(d, QStringLiteral("セグメント区分その他")),
                           code(d, QStringLiteral("セグメント区分コード")), 99));
    SetCellText(ws, r, 23, number(d, QStringLiteral("感潮の有無")) == 1 ? QStringLiteral("有") : QStringLiteral("無"));
    const QString brackish = NumToText(d.Fields(QStringLiteral("汽水域の有無")));
    if (brackish == QLatin1String("0"))
        SetCellText(ws, r, 26, QStringLiteral("無"));
    else if (brackish == QLatin1String("1"))
        SetCellText(ws, r, 26, QStringLiteral("有"));
    else if (brackish == QLatin1String("2"))
        SetCellText(ws, r, 26, QStringLiteral("不明"));
    SetCellText(ws, r, 29,
                ChooseText(text(d, QStringLiteral("河川形態")), text(d, QStringLiteral("河川形態その他")),
                           code(d, QStringLiteral("河川形態コード")), 99));
}

// Row 18 of the river sheet: the season as entered, the times, the hours
// between them (only when both were entered) and the weather.
void writeRoundRiver(FieldSheet& s, long page, Recordset& p)
{
    xlsx::Worksheet* ws = s.ws();
    const long round = s.row(page, kRoundRow);
    const QString time1 = text(p, QStringLiteral("調査時刻1")), time2 = text(p, QStringLiteral("調査時刻2"));
    SetCellText(ws, round, 7, text(p, QStringLiteral("季節")));
    SetCellText(ws, round, 18, FishHoursAndMinutes(time1));
    SetCellText(ws, round, 22, FishHoursAndMinutes(time2));
    SetCellText(ws, round, 26, GetTimeSpanHours(time1, time2));
    SetCellText(ws, round, 30, FishWeather(p));
}

// Row 18 of the dam sheet: the season by its code (9: the other text), the
// start R and end U, the weather X, the air temperature AB and the wind AE.
void writeRoundDam(FieldSheet& s, long page, Recordset& p)
{
    xlsx::Worksheet* ws = s.ws();
    const long round = s.row(page, kRoundRow);
    SetCellText(ws, round, 7, FishSeasonByCode(p));
    SetCellText(ws, round, 18, FishHoursAndMinutes(text(p, QStringLiteral("調査時刻1"))));
    SetCellText(ws, round, 21, FishHoursAndMinutes(text(p, QStringLiteral("調査時刻2"))));
    SetCellText(ws, round, 24, FishWeather(p));
    SetCellText(ws, round, 28, MeasuredText(p.Fields(QStringLiteral("気温")), QStringLiteral("℃")));
    SetCellText(ws, round, 31, FishWind(p));
}

// N5 of the river sheet: "☆" for a comprehensive survey district.
void writeComprehensiveMark(xlsx::Worksheet* ws, long row, Recordset& d)
{
    if (d.Fields(QStringLiteral("総合調査地区")).BoolOr(false)) SetCellText(ws, row, 14, QStringLiteral("☆"));
}

// N5 of the dam sheet: the district's reservoir environment area.
void writeReservoirArea(xlsx::Worksheet* ws, long row, Recordset& d)
{
    SetCellText(ws, row, 14, text(d, QStringLiteral("ダム湖環境エリア区分")));
}

// The round row (18), the remarks (41), the spot rows (8, 11) and the water edge (15).
void writeSpot(FieldSheet& s, long page, Recordset& p)
{
    xlsx::Worksheet* ws = s.ws();
    const long round = s.row(page, kRoundRow);
    SetCellText(ws, round, 4, text(p, QStringLiteral("調査回")));
    SetCellText(ws, round, 10,
                FormatDateRange(text(p, QStringLiteral("調査年月日1")), text(p, QStringLiteral("調査年月日2")), true, 1));
    s.edition.writeRound(s, page, p);
    SetCellText(ws, s.row(page, kRemarksRow), 4, text(p, QStringLiteral("特記事項")));

    const long spot = s.row(page, kSpotRow), cond = s.row(page, kConditionRow);
    SetCellText(ws, spot, 4, text(p, QStringLiteral("箇所番号")));
    SetCellText(ws, spot, 11,
                ChooseText(text(p, QStringLiteral("水域環境区分")), text(p, QStringLiteral("水域環境区分その他")),
                           code(p, QStringLiteral("水域環境区分コード")), 4040));
    SetCellText(ws, cond, 11, text(p, QStringLiteral("河床材料")));
    SetCellText(ws, cond, 17,
                ChooseText(text(p, QStringLiteral("礫の状態")), text(p, QStringLiteral("礫の状態その他")),
                           code(p, QStringLiteral("礫の状態コード")), 99));
    // A value not measured (Null) stays empty, a measured 0 shows; a water
    // depth is never 0, so a stored 0 (older rows) shows nothing either.
    if (s.edition.oneDecimalAndZeroCount) {
        SetCellText(ws, cond, 4, FishOneDecimal(p, QStringLiteral("流速1")));
        SetCellText(ws, cond, 23, NonZeroMeasureText(p.Fields(QStringLiteral("水深")).Value(), QString(), QStringLiteral("0.0")));
    } else {
        SetCellText(ws, cond, 4, text(p, QStringLiteral("流速1")));
        SetCellText(ws, cond, 23, NonZeroMeasureText(p.Fields(QStringLiteral("水深")).Value(), QString(), QString(), NonNumberText::Nothing));
    }
    SetCellText(ws, cond, 29, FishOneDecimal(p, QStringLiteral("水温")));
    SetWaterEdgeRow(ws, p, s.row(page, kWaterEdgeRow), waterEdgeColumns());
}

// The method row (21): method (D), gear (J), effort (U), remark (AB); a
// method's two efforts one a line, each whole on its line.
void writeMethod(FieldSheet& s, long page, Recordset& m)
{
    xlsx::Worksheet* ws = s.ws();
    const long r = s.row(page, kMethodRow);
    SetCellText(ws, r, 4, text(m, QStringLiteral("調査方法")));
    SetCellText(ws, r, 10, FishGearText(m, QString::fromUtf16(s.edition.laterGearSeparator)));
    QString effort;
    for (int i = 1; i <= 2; ++i) {
        const QString measure = text(m, QStringLiteral("努力量") + QString::number(i));
        if (measure.isEmpty()) continue;
        if (!effort.isEmpty()) effort += QStringLiteral("\n");
        const QString number = text(m, QStringLiteral("努力量_数") + QString::number(i));
        effort += s.edition.effortNumberFirst ? number + measure : measure + number;
    }
    SetCellText(ws, r, 21, effort);
    SetCellText(ws, r, 28, text(m, QStringLiteral("方法_備考")));
}

// SetKekkaData: the species of one method, 15 rows of 15 pt a page, pages
// closed by printed height; the list's last page evened out with its own
// filler row.
void SetKekkaData(FieldSheet& s, int32_t district, int32_t round, int32_t spot, int32_t methodId, int32_t methodCode)
{
    RecordsetPtr rs = RequireReportRows(
        QStringLiteral("T_魚類_現地調査票5"),
        QStringLiteral("調査地区=? AND 調査回=? AND 箇所番号=? AND 方法ID=? AND 魚類調査方法コード=?"),
        {district, round, spot, methodId, methodCode});
    const auto writeSpecies = [&s](Recordset& k, long row) -> std::vector<MeasuringText> {
        const QString note = WriteFishCatchRow(s.ws(), row, k, kCatchColumns, s.edition.oneDecimalAndZeroCount);
        return {{kMeasuringColumn, note}};
    };
    WriteFittedRows(s.pages, s.methodPage, *rs, kSpecies, writeSpecies, s.progressCount,
                    [](long v) { SetProgBarValue(int32_t(v)); });
    CloseRecordset(rs);
}

// The staff of the spot on the current method's pages; an edition with a tag
// of its own shows its one box under that tag and ends the sheet.
void writeStaff(FieldSheet& s, const std::vector<std::vector<StaffMember>>& staff)
{
    if (!s.edition.staffTag) {
        WriteStaffRows(s.pages, s.methodPage, kStaff, staff);
        return;
    }
    try {
        WriteStaffRows(s.pages, s.methodPage, kStaff, staff);
    } catch (const SheetAborted&) {
        throw;
    } catch (...) {
        ShowSheetError(QString::fromUtf16(s.edition.staffTag));
        throw SheetAborted();
    }
}

// SetHohouData: the methods of one spot, each from a page of its own, with
// the spot's staff (read once for all its methods) on each method's pages.
void SetHohouData(FieldSheet& s, int32_t district, int32_t round, int32_t spot)
{
    RecordsetPtr rs = RequireReportRows(QStringLiteral("T_魚類_現地調査票4"),
                                        QStringLiteral("調査地区=? AND 調査回=? AND 箇所番号=?"), {district, round, spot});
    if (rs->Eof()) {
        // A spot without methods gives no page.
        CloseRecordset(rs);
        s.pages.dropLastPage();
        return;
    }
    StaffKeys keys{{QStringLiteral("調査地区"), district}, {QStringLiteral("調査回"), round}, {QStringLiteral("箇所番号"), spot}};
    if (s.edition.staffTableNo != 0) keys.push_back({QStringLiteral("テーブル番号"), s.edition.staffTableNo});
    const auto staff = ReadStaffRows(keys);
    while (!rs->Eof()) {
        s.methodPage = s.pages.pageCount();
        const int32_t methodId = code(*rs, QStringLiteral("方法ID"));
        const int32_t methodCode = code(*rs, QStringLiteral("魚類調査方法コード"));
        writeMethod(s, s.methodPage, *rs);
        writeStaff(s, staff);
        SetKekkaData(s, district, round, spot, methodId, methodCode);
        s.progress();
        rs->MoveNext();
        if (!rs->Eof()) {
            // The next method on a page of its own, repeating rows 1-18 and,
            // where the edition says so, the occasion's notes.
            const long page = s.pages.addPage(kRoundRow);
            if (s.edition.remarksOnEveryPage) {
                const QString notes = s.ws()->text(int(s.row(page - 1, kRemarksRow)), 4);
                SetCellText(s.ws(), s.row(page, kRemarksRow), 4, notes);
            }
        }
    }
    CloseRecordset(rs);
}

// SetKaiKasyoData: the spots of one district, each from a page of its own
// that shows the district.
void SetKaiKasyoData(FieldSheet& s, Recordset& district)
{
    const int32_t districtNo = code(district, QStringLiteral("調査地区"));
    RecordsetPtr rs = RequireReportRows(QStringLiteral("T_魚類_現地調査票3"), QStringLiteral("調査地区=?"), {districtNo});
    if (rs->Eof()) {
        // A district without spots gives no page.
        CloseRecordset(rs);
        s.pages.dropLastPage();
        return;
    }
    while (!rs->Eof()) {
        writeSpot(s, s.pages.pageCount(), *rs);
        SetHohouData(s, districtNo, code(*rs, QStringLiteral("調査回")), code(*rs, QStringLiteral("箇所番号")));
        s.progress();
        rs->MoveNext();
        if (!rs->Eof()) {
            // Every page shows its own district, also when the district's
            // earlier pages were dropped for want of methods.
            const long page = s.pages.addPage();
            writeDistrict(s, page, district);
        }
    }
    CloseRecordset(rs);
}

bool MakeFieldSheet(const FieldSheetEdition& edition, const QString& sheetName)
{
    ReportLogScope logScope;
    RecordsetPtr rs;
    try {
        xlsx::Worksheet* ws = CopyReportSheet(sheetName);
        if (!ws) return false;
        ws->displayPageBreaks = false;
        FieldSheet s(ws, edition);
        WriteSurveyHeader(ws, edition.header);

        // The progress bar counts the district, spot, method and species rows.
        long total = 0;
        for (const char* suffix : {"1", "3", "4", "5"}) {
            if (!OpenReportRows(QStringLiteral("T_魚類_現地調査票") + QLatin1String(suffix), rs)) return false;
            total += GetRecordCount(rs);
            CloseRecordset(rs);
        }
        SetProgBarMax(int32_t(total));

        if (!OpenReportRows(QStringLiteral("T_魚類_現地調査票1"), rs)) return false;
        if (GetRecordCount(rs) == 0) {
            SetCellText(ws, 3, 1, QStringLiteral("対象データがありません"));
            CloseRecordset(rs);
            return true;
        }

        s.pages.begin();
        while (!rs->Eof()) {
            QCoreApplication::processEvents();
            if (ReportLib.CancelFlag) {
                CloseRecordset(rs);
                return false;
            }
            writeDistrict(s, s.pages.pageCount(), *rs);
            SetKaiKasyoData(s, *rs);
            s.progress();
            rs->MoveNext();
            if (!rs->Eof()) s.pages.addPage();
        }
        CloseRecordset(rs);
        // Without any page left (every district dropped) the template page is the sheet.
        s.pages.finish();
        ws->activeCell = QStringLiteral("A1");
        return true;
    } catch (...) {
        // One box for the whole sheet, whichever block failed.
        ShowSheetError(QString::fromUtf16(edition.entry));
    }
    CloseRecordset(rs);
    return false;
}

const FieldSheetEdition kRiverSheet{.entry = u"G_Genchichosa1",
                                    .header = SurveyHeaderAt({1, 9, 16, 22, 28}, SurveyHeaderLayout::RiverOrDam::River),
                                    .page = {.pageRows = 49, .lastColumn = 33, .continuationRows = 21},
                                    .writeDistrictMark = writeComprehensiveMark,
                                    .writeRound = writeRoundRiver,
                                    .oneDecimalAndZeroCount = false,
                                    .laterGearSeparator = u"、 ",
                                    .effortNumberFirst = false,
                                    .remarksOnEveryPage = false,
                                    .staffTableNo = 3008,
                                    .staffTag = nullptr};
// The same page; its continuation pages carry the notes (D41) too.
const FieldSheetEdition kDamSheet{.entry = u"G_Genchichosa1_1",
                                  .header = SurveyHeaderAt({1, 9, 16, 22, 28}, SurveyHeaderLayout::RiverOrDam::Dam),
                                  .page = {.pageRows = 49,
                                           .lastColumn = 33,
                                           .continuationRows = 21,
                                           .carriedCells = {{kRemarksRow, 4}}},
                                  .writeDistrictMark = writeReservoirArea,
                                  .writeRound = writeRoundDam,
                                  .oneDecimalAndZeroCount = true,
                                  .laterGearSeparator = u"、",
                                  .effortNumberFirst = true,
                                  .remarksOnEveryPage = true,
                                  .staffTableNo = 0,
                                  .staffTag = u"G_ChousaTantoSet"};

const bool registered = RegisterReportModule(QStringLiteral("G_Genchichosa1"),
                                             [](const ReportEntryArgs& a) { return MakeFieldSheet(kRiverSheet, a.sheetName); });
const bool registeredDam = RegisterReportModule(
    QStringLiteral("G_Genchichosa1_1"), [](const ReportEntryArgs& a) { return MakeFieldSheet(kDamSheet, a.sheetName); });

}  // namespace fish_field_survey
}  // namespace

}  // namespace fendle
