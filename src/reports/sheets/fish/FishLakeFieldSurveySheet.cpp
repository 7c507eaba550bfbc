// G_Genchichosa1_2 (m_G_Genchichosa1_2): the dam edition's fish field survey
// sheet of the lake districts (現地調査票1-2, 現地調査 104). One page of 53
// rows (A:AF) for every method of every occasion (調査回) of every lake
// district: the district with the occasion's depth, transparency, pH and bed
// material (row 5), the occasion's date, time and weather (row 8), its
// temperature profile (22 points a page in two row pairs 9/10 and 11/12,
// depth over temperature in K, M, …, AE), the method with its gear and
// effort (row 15), the catch (20 rows of 15 pt from row 19, closed by
// printed height), the notes (D40) and the occasion's staff (7 rows from
// row 41). A profile longer than a page continues on pages that repeat rows
// 1-8 and the notes; the first method starts on the profile's last page.
// A method whose catch or staff do not fit continues on pages that repeat
// rows 1-15 and the notes. Tables T_魚類_現地調査票1_2（ダム湖）_1 to _5 and
// the staff list T_調査担当者一覧 by district and occasion, every key bound.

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
#include "platform/xlsx/Range.h"
#include "platform/xlsx/Style.h"
#include "platform/xlsx/TextMeasure.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/Worksheet.h"

#include <QCoreApplication>
#include <algorithm>

namespace fendle {

namespace fish_lake_field_survey_sheet {

const QString kTable = QStringLiteral("T_魚類_現地調査票1_2（ダム湖）_");
QString table(int n) { return kTable + QString::number(n); }

constexpr long kDistrictRow = 5, kRoundRow = 8, kProfileRow = 9, kMethodRow = 15, kNotesRow = 40;
constexpr long kMeasuringColumn = 33;
constexpr long kProfilePointsPerRow = 11, kProfilePointsPerPage = 22;

// A continuation page repeats rows 1-15 (header, district and water, round,
// profile, method) and the notes.
const FieldSheetLayout kPage{.pageRows = 53, .lastColumn = 32, .continuationRows = 15, .carriedCells = {{kNotesRow, 4}}};
// Seven persons a page from row 41: the role over S:U, the name in V, the affiliation in AA.
const StaffLayout kStaff{.firstRow = 41, .rowsPerPage = 7, .roleColumn = 19, .roleLastColumn = 21, .nameColumn = 22,
                         .affiliationColumn = 27};
// Twenty catch rows of 15 pt from row 19; row 39 takes what the list's last page leaves.
const FittedRowsLayout kCatch{
    .firstRow = 19, .rows = 20, .minHeight = 15, .fillerRow = 39, .rounding = RowHeightRounding::HalfEven};
// The catch row: name E, marks I K M O, count Q, lengths U W, remark Y.
constexpr FishCatchColumns kCatchColumns{5, 9, 11, 13, 15, 17, 21, 23, 25};
// Row 2: 地整_都道府県名 A, 事務所_部局名 H, 水系名 O, ダム名 U, 調査年度 AA.
constexpr SurveyHeaderLayout kHeader = SurveyHeaderAt({1, 8, 15, 21, 27}, SurveyHeaderLayout::RiverOrDam::Dam);

QString text(Recordset& rs, const QString& field) { return NullToText(rs.Fields(field)); }
int32_t code(Recordset& rs, const QString& field) { return vb::CLng(NumToText(rs.Fields(field))); }

struct LakeSheet {
    explicit LakeSheet(xlsx::Worksheet* ws) : pages(ws, kPage) {}
    FieldSheetPages pages;
    long progressCount = 0;
    xlsx::Worksheet* ws() const { return pages.sheet(); }
    long row(long page, long pageRow) const { return pages.row(page, pageRow); }
    void progress() { SetProgBarValue(int32_t(++progressCount)); }
    // A page after the last repeating its first `rows` rows and the notes.
    long addPage(long rows)
    {
        const long page = pages.addPage(rows);
        SetCellText(ws(), row(page, kNotesRow), 4, ws()->text(int(row(page - 1, kNotesRow)), 4));
        return page;
    }
};

// The district's cells of row 5: number D, name I, distance M.
void writeDistrict(LakeSheet& s, long page, Recordset& d)
{
    const long r = s.row(page, kDistrictRow);
    SetCellText(s.ws(), r, 4, text(d, QStringLiteral("地区番号")));
    SetCellText(s.ws(), r, 9, text(d, QStringLiteral("地区名")));
    SetCellText(s.ws(), r, 13,
                FormatValueRange(RangeEnd(d.Fields(QStringLiteral("距離1"))), RangeEnd(d.Fields(QStringLiteral("距離2"))),
                                 QStringLiteral("km"), 0, 0, 1));
}

// The occasion's water cells of row 5 (AC always the occasion's own), the
// round row (8) and the notes (D40).
void writeRound(LakeSheet& s, long page, Recordset& o)
{
    xlsx::Worksheet* ws = s.ws();
    const long water = s.row(page, kDistrictRow);
    // Nothing where nothing was measured (no unit alone); a water depth or a
    // transparency is never 0, so a stored 0 (older rows) shows nothing either.
    SetCellText(ws, water, 18, NonZeroMeasureText(o.Fields(QStringLiteral("水深")).Value(), QString(), QStringLiteral("0.0")));
    SetCellText(ws, water, 21, NonZeroMeasureText(o.Fields(QStringLiteral("透明度")).Value(), QStringLiteral("m"), QStringLiteral("0.0")));
    SetCellText(ws, water, 25, FishOneDecimal(o, QStringLiteral("pH")));
    ws->cells(int(water), 29).clearContents();
    SetCellText(ws, water, 29, text(o, QStringLiteral("河床材料")));
    const long r = s.row(page, kRoundRow);
    SetCellText(ws, r, 6, text(o, QStringLiteral("調査回")));
    SetCellText(ws, r, 9, FishSeasonByCode(o));
    SetCellText(ws, r, 12,
                FormatDateRange(text(o, QStringLiteral("調査年月日1")), text(o, QStringLiteral("調査年月日2")), true, 1));
    SetCellText(ws, r, 18, FishHoursAndMinutes(text(o, QStringLiteral("調査時刻1"))));
    SetCellText(ws, r, 21, FishHoursAndMinutes(text(o, QStringLiteral("調査時刻2"))));
    SetCellText(ws, r, 24, FishWeather(o));
    SetCellText(ws, r, 27, MeasuredText(o.Fields(QStringLiteral("気温")), QStringLiteral("℃")));
    SetCellText(ws, r, 30, FishWind(o));
    SetCellText(ws, s.row(page, kNotesRow), 4, text(o, QStringLiteral("特記事項")));
}

// G_SuionSet: the temperature profile, 22 points a page from the occasion's
// first page; further points on pages repeating rows 1-8 and the notes.
void G_SuionSet(LakeSheet& s, int32_t district, int32_t round)
{
    RecordsetPtr rs = RequireReportRows(table(3), QStringLiteral("調査地区=? AND 調査回=?"), {district, round});
    long page = s.pages.pageCount();
    for (long i = 0; !rs->Eof(); ++i, rs->MoveNext()) {
        if (i > 0 && i % kProfilePointsPerPage == 0) page = s.addPage(kRoundRow);
        const long slot = i % kProfilePointsPerPage;
        const long r = s.row(page, kProfileRow + 2 * (slot / kProfilePointsPerRow));
        const long c = 11 + 2 * (slot % kProfilePointsPerRow);
        // A point's depth or temperature not measured stays empty (0 m is the surface).
        SetCellText(s.ws(), r, c, text(*rs, QStringLiteral("水深")));
        SetCellText(s.ws(), r + 1, c, text(*rs, QStringLiteral("水温")));
        s.progress();
    }
    CloseRecordset(rs);
}

// The lines a text prints on in the merged area of (row, column), wrapped
// as LibreOffice wraps it: in the area's columns as it reads their widths
// (94 % of the stated ones on the shipped templates' default font) less its
// text margins (a point a side) and the cell's indent.
long printedLines(xlsx::Worksheet* ws, long row, long column, const QString& cellText)
{
    const xlsx::CellRect area = ws->mergeArea(int(row), int(column));
    const xlsx::CellStyle& style = ws->style(area.r1, area.c1);
    double width = 0;
    for (int c = area.c1; c <= area.c2; ++c) width += ws->columnWidthPoints(c);
    const QString font = style.font.name.isEmpty() ? ws->workbook()->defaultFont().name : style.font.name;
    const double room = width * 0.94 - 2 - style.align.indent * 9.0;
    return std::max(1L, long(xlsx::TextMeasure::wrapLines(cellText, font, style.font.size, style.font.bold, room).size()));
}

// The method row (15): method D, gear I, effort numbers Q and names S (a
// name a line, wrapped in the cell's width), remark V. Each number stands
// on the first line of its name: a name that wraps onto further lines is
// followed by as many empty lines in the numbers, so that both cells, of
// one font size and centred, print as many lines.
void writeMethod(LakeSheet& s, long page, Recordset& m)
{
    xlsx::Worksheet* ws = s.ws();
    const long r = s.row(page, kMethodRow);
    SetCellText(ws, r, 4, text(m, QStringLiteral("調査方法")));
    SetCellText(ws, r, 9, FishGearText(m, QStringLiteral("、")));
    QStringList numbers, names;
    for (int i = 1; i <= 2; ++i) {
        const QString name = text(m, QStringLiteral("努力量") + QString::number(i));
        if (name.isEmpty()) continue;
        names << name;
        numbers << text(m, QStringLiteral("努力量_数") + QString::number(i)) +
                       QString(printedLines(ws, r, 19, name) - 1, u'\n');
    }
    SetCellText(ws, r, 17, numbers.join(u'\n'));
    SetCellText(ws, r, 19, names.join(u'\n'));
    SetCellText(ws, r, 22, text(m, QStringLiteral("方法_備考")));
}

// G_ChousaKekkaSet: the catch of one method, 20 rows of 15 pt a page.
void G_ChousaKekkaSet(LakeSheet& s, long firstPage, int32_t district, int32_t round, Recordset& m)
{
    RecordsetPtr rs = RequireReportRows(
        table(5), QStringLiteral("調査地区=? AND 調査回=? AND 箇所番号=? AND 方法ID=? AND 魚類調査方法コード=?"),
        {district, round, code(m, QStringLiteral("箇所番号")), code(m, QStringLiteral("方法ID")),
         code(m, QStringLiteral("魚類調査方法コード"))});
    const auto writeCatch = [&s](Recordset& k, long row) -> std::vector<MeasuringText> {
        // A mark not filled in (Null) shows no mark.
        const QString note = WriteFishCatchRow(s.ws(), row, k, kCatchColumns, true);
        return {{kMeasuringColumn, note}};
    };
    WriteFittedRows(s.pages, firstPage, *rs, kCatch, writeCatch, s.progressCount,
                    [](long v) { SetProgBarValue(int32_t(v)); });
    CloseRecordset(rs);
}

// G_ChousaHouhouSet: the methods of one occasion in 魚類調査方法コード order,
// each from a page of its own (the first on the profile's last page) with
// the occasion's staff (read once). An occasion without methods gives none
// of its pages.
void G_ChousaHouhouSet(LakeSheet& s, long roundFirstPage, int32_t district, int32_t round)
{
    RecordsetPtr rs = RequireReportRows(table(4), QStringLiteral("調査地区=? AND 調査回=?"), {district, round},
                                        QStringLiteral("魚類調査方法コード, 出力順"));
    if (rs->Eof()) {
        CloseRecordset(rs);
        while (s.pages.pageCount() >= roundFirstPage) s.pages.dropLastPage();
        return;
    }
    const auto staff = ReadStaffRows({{QStringLiteral("調査地区"), district}, {QStringLiteral("調査回"), round}});
    long page = s.pages.pageCount();
    while (!rs->Eof()) {
        writeMethod(s, page, *rs);
        WriteStaffRows(s.pages, page, kStaff, staff);
        G_ChousaKekkaSet(s, page, district, round, *rs);
        s.progress();
        rs->MoveNext();
        // The next method repeats rows 1-12 (up to the profile) and the notes.
        if (!rs->Eof()) page = s.addPage(12);
    }
    CloseRecordset(rs);
}

// G_ChousaKaiSet: the occasions of one district, each from a page of its own
// that shows the district.
void G_ChousaKaiSet(LakeSheet& s, Recordset& district)
{
    const int32_t districtNo = code(district, QStringLiteral("調査地区"));
    RecordsetPtr rs = RequireReportRows(table(2), QStringLiteral("調査地区=?"), {districtNo});
    while (!rs->Eof()) {
        const long page = s.pages.addPage();
        writeDistrict(s, page, district);
        writeRound(s, page, *rs);
        const int32_t round = code(*rs, QStringLiteral("調査回"));
        G_SuionSet(s, districtNo, round);
        G_ChousaHouhouSet(s, page, districtNo, round);
        s.progress();
        rs->MoveNext();
    }
    CloseRecordset(rs);
}

bool G_Genchichosa1_2(const QString& sheetName)
{
    ReportLogScope logScope;
    RecordsetPtr rs;
    try {
        xlsx::Worksheet* ws = CopyReportSheet(sheetName);
        if (!ws) return false;
        ws->displayPageBreaks = false;
        LakeSheet s(ws);
        WriteSurveyHeader(ws, kHeader);

        // The progress bar counts the districts, occasions, profile points, methods and catch rows.
        long total = 0;
        for (int n = 1; n <= 5; ++n) {
            if (!OpenReportRows(table(n), rs)) return false;
            total += GetRecordCount(rs);
            CloseRecordset(rs);
        }
        SetProgBarMax(int32_t(total));

        if (!OpenReportRows(table(1), rs)) return false;
        if (GetRecordCount(rs) == 0) {
            SetCellText(ws, 3, 1, QStringLiteral("対象データがありません"));
            CloseRecordset(rs);
            return true;
        }
        // Every district, occasion and method starts a page of its own; a
        // district without occasions or an occasion without methods gives none.
        while (!rs->Eof()) {
            QCoreApplication::processEvents();
            if (ReportLib.CancelFlag) {
                CloseRecordset(rs);
                return false;
            }
            G_ChousaKaiSet(s, *rs);
            s.progress();
            rs->MoveNext();
        }
        CloseRecordset(rs);
        s.pages.finish();
        ws->activeCell = QStringLiteral("A1");
        return true;
    } catch (...) {
        ShowSheetError(QStringLiteral("G_Genchichosa1_2"));
    }
    CloseRecordset(rs);
    return false;
}

const bool registered = RegisterReportModule(QStringLiteral("G_Genchichosa1_2"),
                                             [](const ReportEntryArgs& a) { return G_Genchichosa1_2(a.sheetName); });

}  // namespace fish_lake_field_survey_sheet

}  // namespace fendle
