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
// While the sheet is built the template page stays in rows 1-49 and page p
// occupies rows 49p + 1 … 49p + 49; it is deleted at the end.

#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportProgressForm.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/ValueConversion.h"
#include "reports/sheets/fish/FishSheetCommon.h"

#include "foundation/DbAccess.h"
#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"

#include <QCoreApplication>
#include <array>

namespace fendle {

namespace {
namespace fish_field_survey {

constexpr long kPageRows = 49, kLastColumn = 33;
// Page rows.
constexpr long kDistrictRow = 5, kSpotRow = 8, kConditionRow = 11, kWaterEdgeRow = 15, kRoundRow = 18,
               kMethodRow = 21, kHeadingRows = 21, kFirstSpeciesRow = 25, kSpeciesRows = 15, kFillerRow = 40,
               kRemarksRow = 41, kFirstStaffRow = 42, kStaffRows = 6;
constexpr long kSpeciesHeight = 15, kSpeciesBudget = kSpeciesRows * kSpeciesHeight;
constexpr long kMeasuringColumn = 34;
constexpr int32_t kStaffTableNo = 3008;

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

// The roles in the order they are printed, with their labels.
struct Role {
    int32_t code;
    const char16_t* label;
};
constexpr Role kRoles[] = {{1, u"調査責任者"}, {3, u"調査担当者"}, {2, u"同定者"}};

struct StaffRow {
    QString role;  // 区分 as text
    QString name, affiliation;
};

// The run state of one sheet.
struct FieldSheet {
    xlsx::Worksheet* ws = nullptr;
    long pageCount = 0;     // pages made so far (0: every page was dropped)
    long methodPage = 0;    // the page the current method starts on
    long progressCount = 0;

    long row(long page, long pageRow) const { return page * kPageRows + pageRow; }
    void progress() { SetProgBarValue(int32_t(++progressCount)); }
};

QString text(Recordset& rs, const QString& field) { return NullToText(rs.Fields(field)); }
long code(Recordset& rs, const QString& field) { return vb::CLng(NumToText(rs.Fields(field))); }
double number(Recordset& rs, const QString& field) { return vb::Val(NumToText(rs.Fields(field))); }

// A new page after the last one: the template page, the first repeatRows
// page rows of the page before it, and a page break above it (page 1 has none).
long appendPage(FieldSheet& s, long repeatRows = 0)
{
    const long page = ++s.pageCount;
    s.ws->copyRows(1, int(kPageRows), int(s.row(page, 1)));
    if (repeatRows > 0 && page > 1)
        s.ws->copyRows(int(s.row(page - 1, 1)), int(s.row(page - 1, repeatRows)), int(s.row(page, 1)));
    if (page > 1) SetRowPageBreak(s.ws, s.row(page, 1));
    return page;
}

void dropLastPage(FieldSheet& s)
{
    s.ws->deleteRows(int(s.row(s.pageCount, 1)), int(s.row(s.pageCount, kPageRows)));
    --s.pageCount;
}

// CopyGenchiPage: the continuation page after the last one, repeating page
// rows 1-21 (survey header, district, spot, water edge, round and method).
void CopyGenchiPage(FieldSheet& s) { appendPage(s, kHeadingRows); }

// The district row (page row 5).
void writeDistrict(FieldSheet& s, long page, Recordset& d)
{
    xlsx::Worksheet* ws = s.ws;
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
    xlsx::Worksheet* ws = s.ws;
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
    xlsx::Worksheet* ws = s.ws;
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

// The staff of a spot by role, read once for all its methods; a role whose
// rows cannot be read is left out.
std::array<std::vector<StaffRow>, 3> readStaff(int32_t district, int32_t round, int32_t spot)
{
    std::array<std::vector<StaffRow>, 3> staff;
    for (size_t i = 0; i < std::size(kRoles); ++i) {
        RecordsetPtr rs;
        if (!OpenReportRows(QStringLiteral("T_調査担当者一覧"), rs,
                            QStringLiteral("調査地区=? AND 調査回=? AND 箇所番号=? AND テーブル番号=? AND 区分=?"),
                            {district, round, spot, kStaffTableNo, kRoles[i].code}, QStringLiteral("整列番号")))
            continue;
        for (; !rs->Eof(); rs->MoveNext())
            staff[i].push_back({text(*rs, QStringLiteral("区分")), text(*rs, QStringLiteral("氏名")),
                                text(*rs, QStringLiteral("所属"))});
        CloseRecordset(rs);
    }
    return staff;
}

// SetTantoData: the spot's staff on the method's page and its continuation
// pages, six a page; a role's label spans its consecutive rows on a page.
void SetTantoData(FieldSheet& s, const std::array<std::vector<StaffRow>, 3>& staff)
{
    long page = s.methodPage, n = 1;
    long a = s.row(page, kFirstStaffRow);
    QString previousRole;
    auto nextPage = [&] {
        ++page;
        if (page > s.pageCount) CopyGenchiPage(s);
        a = s.row(page, kFirstStaffRow);
        n = 1;
    };
    for (size_t i = 0; i < std::size(kRoles); ++i) {
        const std::vector<StaffRow>& rows = staff[i];
        if (!rows.empty() && n > kStaffRows) nextPage();
        for (size_t k = 0; k < rows.size(); ++k) {
            const StaffRow& p = rows[k];
            const QString label = p.role == QLatin1String("1")   ? QStringLiteral("調査責任者")
                                  : p.role == QLatin1String("3") ? QStringLiteral("調査担当者")
                                  : p.role == QLatin1String("2") ? QStringLiteral("同定者")
                                                                 : QString();
            SetCellText(s.ws, a, 20, label);
            SetCellText(s.ws, a, 23, p.name);
            SetCellText(s.ws, a, 28, p.affiliation);
            if (p.role == previousRole && n != 1) MergeCellRange(s.ws, a - 1, 20, a, 22);
            previousRole = p.role;
            ++n;
            if (n > kStaffRows && k + 1 < rows.size())
                nextPage();
            else
                ++a;
        }
    }
}

// SetKekkaData: the species of one method, 15 rows of 15 pt a page, pages
// closed by printed height; the last page evened out with its own filler row.
void SetKekkaData(FieldSheet& s, int32_t district, int32_t round, int32_t spot, int32_t methodId, int32_t methodCode)
{
    long page = s.methodPage, row = s.row(page, kFirstSpeciesRow), counter = 1, used = 0, height = 0;
    RecordsetPtr rs = RequireReportRows(
        QStringLiteral("T_魚類_現地調査票5"),
        QStringLiteral("調査地区=? AND 調査回=? AND 箇所番号=? AND 方法ID=? AND 魚類調査方法コード=?"),
        {district, round, spot, methodId, methodCode});
    if (rs->Eof()) {
        CloseRecordset(rs);
        return;
    }
    const ProgressValueFn progress = [](long v) { SetProgBarValue(int32_t(v)); };
    xlsx::Worksheet* ws = s.ws;
    while (!rs->Eof()) {
        Recordset& k = *rs;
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
        height = FitRowHeight(ws, row, {{kMeasuringColumn, note}}, kSpeciesHeight);
        used += height;
        ++counter;
        if (!SetPageOverflow(ws, k, kLastColumn, kSpeciesBudget, used, height, kSpeciesRows, counter, row, row,
                             s.progressCount, 0, 0, progress)) {
            ++row;
            k.MoveNext();
            s.progress();
        } else if (!k.Eof()) {
            ++page;
            if (page > s.pageCount) CopyGenchiPage(s);
            row = s.row(page, kFirstSpeciesRow);
            counter = 1;
            used = 0;
        }
    }
    FillLastPage(ws, kLastColumn, used, kSpeciesHeight, kSpeciesRows, counter, row, s.row(page, kFillerRow), true, 1);
    CloseRecordset(rs);
}

// SetHohouData: the methods of one spot, each from a page of its own.
void SetHohouData(FieldSheet& s, int32_t district, int32_t round, int32_t spot)
{
    RecordsetPtr rs = RequireReportRows(QStringLiteral("T_魚類_現地調査票4"),
                                        QStringLiteral("調査地区=? AND 調査回=? AND 箇所番号=?"), {district, round, spot});
    if (rs->Eof()) {
        // A spot without methods gives no page.
        CloseRecordset(rs);
        dropLastPage(s);
        return;
    }
    const auto staff = readStaff(district, round, spot);
    while (!rs->Eof()) {
        s.methodPage = s.pageCount;
        const int32_t methodId = code(*rs, QStringLiteral("方法ID"));
        const int32_t methodCode = code(*rs, QStringLiteral("魚類調査方法コード"));
        writeMethod(s, s.pageCount, *rs);
        SetTantoData(s, staff);
        SetKekkaData(s, district, round, spot, methodId, methodCode);
        s.progress();
        rs->MoveNext();
        if (!rs->Eof()) {
            // The next method on a page of its own, repeating rows 1-18 (not the remarks).
            appendPage(s, kRoundRow);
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
        dropLastPage(s);
        return;
    }
    while (!rs->Eof()) {
        writeSpot(s, s.pageCount, *rs);
        SetHohouData(s, districtNo, code(*rs, QStringLiteral("調査回")), code(*rs, QStringLiteral("箇所番号")));
        s.progress();
        rs->MoveNext();
        if (!rs->Eof()) {
            // Every page shows its own district, also when the district's
            // earlier pages were dropped for want of methods.
            const long page = appendPage(s);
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
        FieldSheet s;
        s.ws = CopyReportSheet(sheetName);
        if (!s.ws) return false;
        s.ws->displayPageBreaks = false;
        xlsx::Worksheet* ws = s.ws;

        SurveyHeaderLayout header;
        header.regionColumn = 1;
        header.officeColumn = 9;
        header.waterSystemColumn = 16;
        header.riverOrDamColumn = 22;
        header.yearColumn = 28;
        header.rule = SurveyHeaderLayout::RiverOrDam::River;
        WriteSurveyHeader(ws, header);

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

        s.pageCount = 1;
        ws->copyRows(1, int(kPageRows), int(kPageRows + 1));
        while (!rs->Eof()) {
            QCoreApplication::processEvents();
            if (ReportLib.CancelFlag) {
                CloseRecordset(rs);
                return false;
            }
            writeDistrict(s, s.pageCount, *rs);
            SetKaiKasyoData(s, *rs);
            s.progress();
            rs->MoveNext();
            if (!rs->Eof()) appendPage(s);
        }
        CloseRecordset(rs);

        if (s.pageCount > 0) {
            ws->deleteRows(1, int(kPageRows));
            SetPrintAreaRows(ws, kLastColumn, s.pageCount * kPageRows);
        } else {
            // Every district was dropped: the template page is the sheet.
            SetPrintAreaRows(ws, kLastColumn, kPageRows);
        }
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
