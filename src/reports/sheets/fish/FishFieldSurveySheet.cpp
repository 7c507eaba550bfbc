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

#include "foundation/DbAccess.h"
#include "foundation/ExcelOps.h"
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
constexpr int32_t kStaffTableNo = 3008;

// A page of 49 rows (A:AG); a continuation page repeats page rows 1-21
// (survey header, district, spot, water edge, round and method).
const FieldSheetLayout kPage{.pageRows = 49, .lastColumn = 33, .continuationRows = 21};
// Six persons a page from row 42: the role label over T:V, the name in W,
// the affiliation in AB.
const StaffLayout kStaff{.firstRow = 42, .rowsPerPage = 6, .roleColumn = 20, .roleLastColumn = 22, .nameColumn = 23,
                         .affiliationColumn = 28};
// Fifteen species rows of 15 pt from row 25; row 40 takes what the list's
// last page leaves.
const FittedRowsLayout kSpecies{.firstRow = 25, .rows = 15, .minHeight = 15, .fillerRow = 40};
// Row 2: 地整_都道府県名, 事務所_部局名, 水系名, 河川名 (in both editions), 調査年度.
constexpr SurveyHeaderLayout kHeader = SurveyHeaderAt({1, 9, 16, 22, 28}, SurveyHeaderLayout::RiverOrDam::River);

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

// The run state of one sheet.
struct FieldSheet {
    explicit FieldSheet(xlsx::Worksheet* ws) : pages(ws, kPage) {}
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
                FormatValueRange(NumToText(d.Fields(QStringLiteral("距離1"))), NumToText(d.Fields(QStringLiteral("距離2"))),
                                 QString(), 0, 0, 1));
    if (d.Fields(QStringLiteral("総合調査地区")).BoolOr(false)) SetCellText(ws, r, 14, QStringLiteral("☆"));
    if (number(d, QStringLiteral("河床勾配")) != 0)
        SetCellText(ws, r, 17, QStringLiteral("1/") + NumToText(d.Fields(QStringLiteral("河床勾配"))));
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

// A time of day shown as hours and minutes (the seconds left off).
QString hoursAndMinutes(const QString& time)
{
    return time.count(u':') >= 2 ? time.left(time.size() - 3) : time;
}

// The round row (18), the remarks (41), the spot rows (8, 11) and the water edge (15).
void writeSpot(FieldSheet& s, long page, Recordset& p)
{
    xlsx::Worksheet* ws = s.ws();
    const long round = s.row(page, kRoundRow);
    const QString time1 = text(p, QStringLiteral("調査時刻1")), time2 = text(p, QStringLiteral("調査時刻2"));
    SetCellText(ws, round, 4, text(p, QStringLiteral("調査回")));
    SetCellText(ws, round, 8, text(p, QStringLiteral("季節")));
    SetCellText(ws, round, 11,
                FormatDateRange(text(p, QStringLiteral("調査年月日1")), text(p, QStringLiteral("調査年月日2")), true, 1));
    SetCellText(ws, round, 16, hoursAndMinutes(time1));
    SetCellText(ws, round, 21, hoursAndMinutes(time2));
    SetCellText(ws, round, 25, GetTimeSpanHours(time1, time2));
    SetCellText(ws, round, 30,
                ChooseText(text(p, QStringLiteral("天候")), text(p, QStringLiteral("天候その他")),
                           code(p, QStringLiteral("天候コード")), 99));
    SetCellText(ws, s.row(page, kRemarksRow), 4, text(p, QStringLiteral("特記事項")));

    const long spot = s.row(page, kSpotRow), cond = s.row(page, kConditionRow);
    SetCellText(ws, spot, 4, text(p, QStringLiteral("箇所番号")));
    SetCellText(ws, spot, 11,
                ChooseText(text(p, QStringLiteral("水域環境区分")), text(p, QStringLiteral("水域環境区分その他")),
                           code(p, QStringLiteral("水域環境区分コード")), 4040));
    SetCellText(ws, cond, 4, text(p, QStringLiteral("流速1")));
    SetCellText(ws, cond, 11, text(p, QStringLiteral("河床材料")));
    SetCellText(ws, cond, 17,
                ChooseText(text(p, QStringLiteral("礫の状態")), text(p, QStringLiteral("礫の状態その他")),
                           code(p, QStringLiteral("礫の状態コード")), 99));
    // A depth or temperature not measured stays empty.
    SetCellText(ws, cond, 23, text(p, QStringLiteral("水深")));
    const Value temperature = p.Fields(QStringLiteral("水温")).Value();
    if (!temperature.isNullOrEmpty()) SetCellText(ws, cond, 29, vb::Format(temperature, QStringLiteral("0.0")));
    SetWaterEdgeRow(ws, p, s.row(page, kWaterEdgeRow), waterEdgeColumns());
}

// The method row (21): method, gear, effort, remark.
void writeMethod(FieldSheet& s, long page, Recordset& m)
{
    xlsx::Worksheet* ws = s.ws();
    const long r = s.row(page, kMethodRow);
    SetCellText(ws, r, 4, text(m, QStringLiteral("調査方法")));
    QString gear = text(m, QStringLiteral("捕獲方法"));
    for (int i = 1; i <= 6; ++i) {
        const QString spec = text(m, QStringLiteral("規格") + QString::number(i));
        if (spec.isEmpty()) continue;
        if (!gear.isEmpty()) gear += QStringLiteral("、 ");
        gear += spec + QStringLiteral(" ") + text(m, QStringLiteral("規格_数") + QString::number(i));
    }
    SetCellText(ws, r, 10, gear);
    QString effort;
    for (int i = 1; i <= 2; ++i) {
        const QString measure = text(m, QStringLiteral("努力量") + QString::number(i));
        if (measure.isEmpty()) continue;
        if (!effort.isEmpty()) effort += QStringLiteral("、");
        effort += measure + text(m, QStringLiteral("努力量_数") + QString::number(i));
    }
    SetCellText(ws, r, 22, effort);
    SetCellText(ws, r, 26, text(m, QStringLiteral("方法_備考")));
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
        xlsx::Worksheet* ws = s.ws();
        const QString note = text(k, QStringLiteral("備考"));
        SetCellText(ws, row, 5, text(k, QStringLiteral("種名")));
        SetCellText(ws, row, 10, MarkIfTrue(k.Fields(QStringLiteral("重要種"))));
        SetCellText(ws, row, 12, MarkIfTrue(k.Fields(QStringLiteral("特定外来生物"))));
        SetCellText(ws, row, 14, MarkIfTrue(k.Fields(QStringLiteral("写真"))));
        SetCellText(ws, row, 16, MarkIfTrue(k.Fields(QStringLiteral("標本"))));
        SetCellText(ws, row, 18, text(k, QStringLiteral("個体数")));
        if (number(k, QStringLiteral("最大長")) != 0) SetCellText(ws, row, 22, text(k, QStringLiteral("最大長")));
        if (number(k, QStringLiteral("最小長")) != 0) SetCellText(ws, row, 24, text(k, QStringLiteral("最小長")));
        SetCellText(ws, row, 26, note);
        return {{kMeasuringColumn, note}};
    };
    WriteFittedRows(s.pages, s.methodPage, *rs, kSpecies, writeSpecies, s.progressCount,
                    [](long v) { SetProgBarValue(int32_t(v)); });
    CloseRecordset(rs);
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
    const auto staff = ReadStaffRows({{QStringLiteral("調査地区"), district},
                                      {QStringLiteral("調査回"), round},
                                      {QStringLiteral("箇所番号"), spot},
                                      {QStringLiteral("テーブル番号"), kStaffTableNo}});
    while (!rs->Eof()) {
        s.methodPage = s.pages.pageCount();
        const int32_t methodId = code(*rs, QStringLiteral("方法ID"));
        const int32_t methodCode = code(*rs, QStringLiteral("魚類調査方法コード"));
        writeMethod(s, s.methodPage, *rs);
        WriteStaffRows(s.pages, s.methodPage, kStaff, staff);
        SetKekkaData(s, district, round, spot, methodId, methodCode);
        s.progress();
        rs->MoveNext();
        if (!rs->Eof()) {
            // The next method on a page of its own, repeating rows 1-18 (not the remarks).
            s.pages.addPage(kRoundRow);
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

bool G_Genchichosa1(const QString& sheetName)
{
    ReportLogScope logScope;
    RecordsetPtr rs;
    try {
        xlsx::Worksheet* ws = CopyReportSheet(sheetName);
        if (!ws) return false;
        ws->displayPageBreaks = false;
        FieldSheet s(ws);
        WriteSurveyHeader(ws, kHeader);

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
        ShowSheetError(QStringLiteral("G_Genchichosa1"));
    }
    CloseRecordset(rs);
    return false;
}

const bool registered = RegisterReportModule(QStringLiteral("G_Genchichosa1"),
                                             [](const ReportEntryArgs& a) { return G_Genchichosa1(a.sheetName); });

}  // namespace fish_field_survey
}  // namespace

}  // namespace fendle
