// T_Genchichosa1_1_Dam (m_T_Genchichosa1_1_Dam): the benthic field survey
// sheet of the lake districts of a dam project 現地調査票1-1（ダム湖）
// (現地調査 205): one page of 48 rows (A:AF) for every round of every
// district: the district, the round's dates, times, weather, air
// temperature and water level, the water temperature at up to twenty depths,
// transparency, depth, sediment and mud, three collection methods, twelve
// benthic environments (15 pt each, closed by printed height), the remark and
// seven persons in charge. A round whose lists run past its page continues on
// pages repeating rows 1-8, the values of rows 15-17 and the remark. Tables
// T_底生動物_現地調査票1_1（ダム湖）_1 to _5 and the staff list T_調査担当者一覧,
// every key bound.

#include "reports/sheets/benthic/BenthicFieldSheetValues.h"
#include "reports/sheets/benthic/BenthicRoundSheet.h"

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


namespace fendle {

namespace benthic_lake_field_sheet {

const QString kLakeTag = QStringLiteral("T_Genchichosa1_1_Dam");
const QString kTable = QStringLiteral("T_底生動物_現地調査票1_1（ダム湖）_");
// Page rows.
constexpr long kLakeDistrictRow = 5, kRoundRow = 8, kDepthRow = 10, kDepthPairs = 10, kMethodRow = 19, kMethodsPerPage = 3,
               kRemarkRow = 36;
constexpr long kReasonMeasure = 34, kNoteMeasure = 35;

// 48 rows (A:AF); a continuation page repeats rows 1-8, the depth, sediment
// and mud values of rows 15-17 and the remark.
const FieldSheetLayout kLakePage{.pageRows = 48,
                             .lastColumn = 32,
                             .continuationRows = 8,
                             .carriedCells = {{15, 9}, {15, 16}, {16, 9}, {16, 16}, {16, 24}, {17, 9}, {17, 16}, {kRemarkRow, 3}}};
// Seven persons a page from row 37: role U:X, name Y, affiliation AC.
const StaffLayout kLakeStaff{.firstRow = 37, .rowsPerPage = 7, .roleColumn = 21, .roleLastColumn = 24, .nameColumn = 25,
                         .affiliationColumn = 29};
// Twelve environments of 15 pt from row 23; row 35 takes what the last page leaves.
const FittedRowsLayout kLakeEnvironments{.firstRow = 23, .rows = 12, .minHeight = 15, .fillerRow = 35,
                                     .rounding = RowHeightRounding::HalfEven};
constexpr SurveyHeaderLayout kLakeHeader = SurveyHeaderAt({1, 8, 15, 21, 27}, SurveyHeaderLayout::RiverOrDam::Dam);


RecordsetPtr roundRows(int n, int32_t district, int32_t round, const QString& orderBy)
{
    return RequireReportRows(kTable + QString::number(n), QStringLiteral("調査地区=? AND 調査回=?"), {district, round}, orderBy);
}

// The sediment: its その他 text in brackets for code 99, else its name with
// the particle size range where one was entered (the round form takes it for
// its sized entry only and empties it for any other): an open end where one
// bound was left empty, no range at all without either. A lower bound of 0
// is a bound ("0～2cm") only beside an upper one: a 0 alone is what older
// rows hold where nothing was entered, and an upper bound is never 0.
QString sedimentText(Recordset& k)
{
    const long c = BenthicFieldCode(k, QStringLiteral("底質の性状コード"));
    if (c == 99) return QStringLiteral("その他（") + BenthicFieldText(k, QStringLiteral("底質の性状その他")) + QStringLiteral("）");
    const QString t = BenthicFieldText(k, QStringLiteral("底質の性状"));
    const QString to = NonZeroMeasureText(k.Fields(QStringLiteral("底質の性状2")).Value());
    const QString from = to.isEmpty() ? NonZeroMeasureText(k.Fields(QStringLiteral("底質の性状1")).Value()) : BenthicMeasured(k, QStringLiteral("底質の性状1"));
    if (!from.isEmpty() && !to.isEmpty()) return t + QStringLiteral("(") + from + QStringLiteral("～") + to + QStringLiteral("cm）");
    if (!from.isEmpty()) return t + QStringLiteral("(") + from + QStringLiteral("cm～）");
    if (!to.isEmpty()) return t + QStringLiteral("(～") + to + QStringLiteral("cm）");
    return t;
}

void writeDistrict(RoundSheet& s, long page, Recordset& d)
{
    xlsx::Worksheet* ws = s.ws();
    const long r = s.pages.row(page, kLakeDistrictRow);
    SetCellText(ws, r, 5, BenthicFieldText(d, QStringLiteral("地区番号")));
    SetCellText(ws, r, 11, BenthicFieldText(d, QStringLiteral("地区名")));
    SetCellText(ws, r, 17,
                FormatValueRange(BenthicFieldNumber(d, QStringLiteral("距離１")), BenthicFieldNumber(d, QStringLiteral("距離２")), QStringLiteral("km"), 0, 0, 1));
    SetCellText(ws, r, 25, BenthicFieldText(d, QStringLiteral("緯度")));
    SetCellText(ws, r, 30, BenthicFieldText(d, QStringLiteral("経度")));
}

void writeRound(RoundSheet& s, long page, Recordset& k)
{
    xlsx::Worksheet* ws = s.ws();
    const long r = s.pages.row(page, kRoundRow);
    SetCellText(ws, r, 3, BenthicFieldText(k, QStringLiteral("調査回")));
    SetCellText(ws, r, 6,
                ChooseText(BenthicFieldText(k, QStringLiteral("季節")), BenthicFieldText(k, QStringLiteral("季節その他")), BenthicFieldCode(k, QStringLiteral("季節コード")), 9));
    SetCellText(ws, r, 9,
                FormatDateRange(BenthicFieldText(k, QStringLiteral("調査年月日1")), BenthicFieldText(k, QStringLiteral("調査年月日2")), true, 1));
    SetCellText(ws, r, 14, HoursAndMinutes(BenthicFieldText(k, QStringLiteral("調査時刻１"))));
    SetCellText(ws, r, 18, HoursAndMinutes(BenthicFieldText(k, QStringLiteral("調査時刻２"))));
    SetCellText(ws, r, 22,
                ChooseText(BenthicFieldText(k, QStringLiteral("天候")), BenthicFieldText(k, QStringLiteral("天候その他")), BenthicFieldCode(k, QStringLiteral("天候コード")), 99));
    SetCellText(ws, r, 26, BenthicMeasured(k, QStringLiteral("気温")));
    const QString level = BenthicFieldText(k, QStringLiteral("貯水位"));
    if (!level.isEmpty()) SetCellText(ws, r, 29, vb::Format(Value(vb::Val(level)), QStringLiteral("0.0")));
    const auto at = [&](long pageRow, long column, const QString& value) {
        SetCellText(ws, s.pages.row(page, pageRow), column, value);
    };
    at(kRemarkRow, 3, BenthicFieldText(k, QStringLiteral("備考")));
    // A transparency or a depth is never 0: a stored 0 (older rows) shows nothing.
    at(14, 9, NonZeroMeasureText(k.Fields(QStringLiteral("透明度")).Value()));
    at(15, 9, NonZeroMeasureText(k.Fields(QStringLiteral("水深")).Value()));
    at(15, 16, sedimentText(k));
    at(16, 9, BenthicFieldText(k, QStringLiteral("酸化層厚")));
    at(16, 16, BenthicFieldText(k, QStringLiteral("泥色")));
    at(17, 9, BenthicFieldText(k, QStringLiteral("臭気")));
    // The shared cell's heading has no unit: the temperature carries its own.
    at(17, 16, BenthicMeasured(k, QStringLiteral("泥温"), QStringLiteral("℃")));
    at(16, 24, BenthicFieldText(k, QStringLiteral("特記事項")));
}

// SetSuionData: ten depth/temperature pairs on rows 10/11, ten more on
// 12/13, the rest on the round's next pages.
void writeDepths(RoundSheet& s, long firstPage, int32_t district, int32_t round)
{
    RecordsetPtr rs = roundRows(3, district, round, QStringLiteral("整列番号"));
    long page = firstPage, index = 0;
    for (; !rs->Eof(); rs->MoveNext(), ++index) {
        const long onPage = index % (2 * kDepthPairs);
        if (index > 0 && onPage == 0) s.pages.ensurePage(++page);
        const long r = s.pages.row(page, kDepthRow + 2 * (onPage / kDepthPairs));
        const long c = 13 + 2 * (onPage % kDepthPairs);
        SetCellText(s.ws(), r, c, BenthicFieldText(*rs, QStringLiteral("水深")));
        SetCellText(s.ws(), r + 1, c, BenthicFieldText(*rs, QStringLiteral("水温")));
        s.progress();
    }
    CloseRecordset(rs);
}

// SetSaishuHohoData: three methods a page from row 19.
void writeMethods(RoundSheet& s, long firstPage, int32_t district, int32_t round)
{
    RecordsetPtr rs = roundRows(4, district, round, QStringLiteral("コドラート番号"));
    long page = firstPage, index = 0;
    for (; !rs->Eof(); rs->MoveNext(), ++index) {
        if (index > 0 && index % kMethodsPerPage == 0) s.pages.ensurePage(++page);
        const long r = s.pages.row(page, kMethodRow + index % kMethodsPerPage);
        SetCellText(s.ws(), r, 3,
                    ChooseText(BenthicFieldText(*rs, QStringLiteral("底生採集方法")), BenthicFieldText(*rs, QStringLiteral("底生採集方法その他")),
                               BenthicFieldCode(*rs, QStringLiteral("底生採集方法コード")), 2));
        // A size not entered shows nothing (a sampler size is never 0).
        SetCellText(s.ws(), r, 16, NonZeroMeasureText(rs->Fields(QStringLiteral("規格1")).Value()));
        SetCellText(s.ws(), r, 22, NonZeroMeasureText(rs->Fields(QStringLiteral("規格2")).Value()));
        SetCellText(s.ws(), r, 27, NonZeroMeasureText(rs->Fields(QStringLiteral("規格3")).Value()));
        s.progress();
    }
    CloseRecordset(rs);
}

// SetTeiseiKankyoData: the environments, fitted and closed by printed height.
void writeEnvironments(RoundSheet& s, long firstPage, int32_t district, int32_t round)
{
    RecordsetPtr rs = roundRows(5, district, round, QStringLiteral("底生環境区分コード"));
    if (rs->Eof()) {
        CloseRecordset(rs);
        return;
    }
    xlsx::Worksheet* ws = s.ws();
    const auto writeLine = [ws](Recordset& e, long row) -> std::vector<MeasuringText> {
        SetCellText(ws, row, 3,
                    ChooseText(BenthicFieldText(e, QStringLiteral("底生環境区分")), BenthicFieldText(e, QStringLiteral("底生環境区分その他")),
                               BenthicFieldCode(e, QStringLiteral("底生環境区分コード")), 99));
        // An empty yes/no field is no.
        const bool present = e.Fields(QStringLiteral("環境の有無")).BoolOr(false);
        const bool collected = e.Fields(QStringLiteral("採集の実施")).BoolOr(false);
        SetCellText(ws, row, 16, present ? QStringLiteral("○") : QStringLiteral("×"));
        SetCellText(ws, row, 18, collected ? QStringLiteral("○") : QStringLiteral("×"));
        const QString reason = BenthicFieldText(e, QStringLiteral("理由")), note = BenthicFieldText(e, QStringLiteral("備考"));
        SetCellText(ws, row, 20, reason);
        if (present && collected) SetCellText(ws, row, 26, NonZeroMeasureText(e.Fields(QStringLiteral("採集面積")).Value(), QStringLiteral("㎡")));
        SetCellText(ws, row, 29, note);
        return {{kReasonMeasure, reason}, {kNoteMeasure, note}};
    };
    WriteFittedRows(s.pages, firstPage, *rs, kLakeEnvironments, writeLine, s.progressCount,
                    [](long v) { SetProgBarValue(int32_t(v)); });
    CloseRecordset(rs);
}

// G_ChousaKekkaSet's round: its rows, depths, methods, environments and
// staff from its first page on.
void writeRoundBlocks(RoundSheet& s, long first, int32_t district, Recordset& k)
{
    const int32_t round = BenthicFieldCode(k, QStringLiteral("調査回"));
    writeRound(s, first, k);
    writeDepths(s, first, district, round);
    writeMethods(s, first, district, round);
    writeEnvironments(s, first, district, round);
    WriteStaffRows(s.pages, first, kLakeStaff,
                   ReadStaffRows({{QStringLiteral("調査地区"), district}, {QStringLiteral("調査回"), round}}));
}

const bool registered = RegisterReportModule(kLakeTag, [](const ReportEntryArgs& a) {
    static const RoundSheetSteps steps{
        .tag = kLakeTag,
        .tables = {kTable + QStringLiteral("1"), kTable + QStringLiteral("2"), kTable + QStringLiteral("3"),
                   kTable + QStringLiteral("4"), kTable + QStringLiteral("5")},
        .roundTable = kTable + QStringLiteral("2"),
        .page = kLakePage,
        .header = kLakeHeader,
        .districtRows = kLakeDistrictRow,
        .writeDistrict = writeDistrict,
        .writeRound = writeRoundBlocks,
    };
    return MakeRoundSheet(steps, a.sheetName);
});

}  // namespace benthic_lake_field_sheet

}  // namespace fendle
