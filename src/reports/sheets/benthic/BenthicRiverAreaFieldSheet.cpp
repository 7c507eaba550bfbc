// T_Genchichosa1_2_Dam (m_T_Genchichosa1_2_Dam): the benthic field survey
// sheet of the river-area districts of a dam project 現地調査票1-2（河川域）
// (現地調査 206): one page of 47 rows (A:AE) for every round of every
// district: the district, the round's date, times, weather and water
// temperature, three quadrat collections, 25 lines of the qualitative
// collection's checklist (15 pt each, closed by printed height), the remark
// and five persons in charge. A round whose lists run past its page
// continues on pages repeating rows 1-8 and the remark. Tables
// T_底生動物_現地調査票1_1 to _4 and the staff list T_調査担当者一覧 (テーブル番号
// 3047), every key bound.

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

namespace {

const QString kEntry = QStringLiteral("T_Genchichosa1_2_Dam");
// Every failure of the sheet is shown under the tag its steps have always used.
const QString kTag = QStringLiteral("T_Genchichosa1_2");
// Page rows and columns.
constexpr long kDistrictRow = 5, kRoundRow = 8, kQuadratRow = 11, kQuadratsPerPage = 3, kEnvironmentRow = 15,
               kEnvironmentLastRow = 39, kRemarkRow = 41;
constexpr long kAreaMeasure = 32, kReasonMeasure = 33, kOtherMeasure = 34;
constexpr int32_t kStaffTableNo = 3047;

// 47 rows (A:AE); a continuation page repeats rows 1-8 and the remark in C41.
const FieldSheetLayout kPage{.pageRows = 47, .lastColumn = 31, .continuationRows = 8, .carriedCells = {{kRemarkRow, 3}}};
// Five persons a page from row 42: role S:V, name W, affiliation AA.
const StaffLayout kStaff{.firstRow = 42, .rowsPerPage = 5, .roleColumn = 19, .roleLastColumn = 22, .nameColumn = 23,
                         .affiliationColumn = 27};
// 25 checklist lines of 15 pt from row 15; row 40 takes what the last page
// leaves, whose empty rows are hidden from the bottom up when taller lines
// used their height, each deleted and a blank one inserted in its place first.
const FittedRowsLayout kEnvironments{.firstRow = kEnvironmentRow, .rows = 25, .minHeight = 15, .fillerRow = 40,
                                     .rounding = RowHeightRounding::HalfEven, .rebuild = true};
constexpr SurveyHeaderLayout kHeader = SurveyHeaderAt({1, 7, 14, 20, 26}, SurveyHeaderLayout::RiverOrDam::Dam);

// A yes/no field; Null is no.
bool yes(Recordset& rs, const QString& field) { return rs.Fields(field).BoolOr(false); }

void writeDistrict(RoundSheet& s, long page, Recordset& d)
{
    xlsx::Worksheet* ws = s.ws();
    const long r = s.pages.row(page, kDistrictRow);
    SetCellText(ws, r, 2, BenthicFieldText(d, QStringLiteral("地区番号")));
    SetCellText(ws, r, 5, BenthicFieldText(d, QStringLiteral("地区名")));
    SetCellText(ws, r, 9,
                FormatValueRange(BenthicFieldNumber(d, QStringLiteral("距離1")), BenthicFieldNumber(d, QStringLiteral("距離2")), QStringLiteral("km"), 0, 0, 1));
    SetCellText(ws, r, 13, BenthicFieldText(d, QStringLiteral("ダム湖環境エリア区分")));
    SetCellText(ws, r, 18, GradientText(d.Fields(QStringLiteral("河床勾配")).Value()));
    SetCellText(ws, r, 23,
                ChooseText(BenthicFieldText(d, QStringLiteral("セグメント区分")), BenthicFieldText(d, QStringLiteral("セグメント区分その他")),
                           BenthicFieldCode(d, QStringLiteral("セグメント区分コード")), 99));
    SetCellText(ws, r, 28,
                ChooseText(BenthicFieldText(d, QStringLiteral("河川形態")), BenthicFieldText(d, QStringLiteral("河川形態その他")),
                           BenthicFieldCode(d, QStringLiteral("河川形態コード")), 99));
}

void writeRound(RoundSheet& s, long page, Recordset& k)
{
    xlsx::Worksheet* ws = s.ws();
    const long r = s.pages.row(page, kRoundRow);
    SetCellText(ws, r, 3, BenthicFieldText(k, QStringLiteral("調査回")));
    SetCellText(ws, r, 5,
                ChooseText(BenthicFieldText(k, QStringLiteral("季節")), BenthicFieldText(k, QStringLiteral("季節その他")),
                           BenthicFieldCode(k, QStringLiteral("季節コード")), 9));
    const QString date = BenthicFieldText(k, QStringLiteral("調査年月日"));
    if (!date.isEmpty()) SetCellText(ws, r, 8, FormatDateRange(date, QString(), false, 1));
    SetCellText(ws, r, 13, HoursAndMinutes(BenthicFieldText(k, QStringLiteral("調査時刻1"))));
    SetCellText(ws, r, 17, HoursAndMinutes(BenthicFieldText(k, QStringLiteral("調査時刻2"))));
    SetCellText(ws, r, 21,
                ChooseText(BenthicFieldText(k, QStringLiteral("天候")), BenthicFieldText(k, QStringLiteral("天候その他")),
                           BenthicFieldCode(k, QStringLiteral("天候コード")), 99));
    // One decimal; nothing where nothing was measured.
    const QString temperature = BenthicFieldText(k, QStringLiteral("水温"));
    if (!temperature.isEmpty()) SetCellText(ws, r, 25, vb::Format(Value(vb::Val(temperature)), QStringLiteral("0.0")));
    SetCellText(ws, s.pages.row(page, kRemarkRow), 3, BenthicFieldText(k, QStringLiteral("備考")));
}

// SetGenchiQuadrats: three a page from row 11, the rest on the round's next pages.
void writeQuadrats(RoundSheet& s, long firstPage, int32_t district, int32_t round)
{
    RecordsetPtr rs = RequireReportRows(QStringLiteral("T_底生動物_現地調査票1_3"), QStringLiteral("調査地区=? AND 調査回=?"),
                                        {district, round});
    xlsx::Worksheet* ws = s.ws();
    long page = firstPage, line = 1;
    while (!rs->Eof()) {
        if (RoundSheetCancelled()) break;
        if (line > kQuadratsPerPage) {
            s.pages.ensurePage(++page);
            line = 1;
        }
        const long r = s.pages.row(page, kQuadratRow + line - 1);
        SetCellText(ws, r, 3, BenthicFieldText(*rs, QStringLiteral("コドラート番号")));
        SetCellText(ws, r, 6, BenthicFieldText(*rs, QStringLiteral("底生環境区分名")));
        SetCellText(ws, r, 11,
                    BenthicQuadratSize(BenthicFieldNumber(*rs, QStringLiteral("規格1")), BenthicFieldNumber(*rs, QStringLiteral("規格2")),
                                       BenthicFieldNumber(*rs, QStringLiteral("規格3"))));
        SetCellText(ws, r, 17, BenthicFieldText(*rs, QStringLiteral("水域環境河床型")));
        SetCellText(ws, r, 19, BenthicFieldText(*rs, QStringLiteral("流速")));
        SetCellText(ws, r, 21,
                    JoinNonEmpty({BenthicFieldText(*rs, QStringLiteral("河床材料記号1")), BenthicFieldText(*rs, QStringLiteral("河床材料記号2")),
                                  BenthicFieldText(*rs, QStringLiteral("河床材料記号3"))},
                                 QStringLiteral("/")));
        SetCellText(ws, r, 23,
                    JoinNonEmpty({BenthicFieldText(*rs, QStringLiteral("礫の状態1")), BenthicFieldText(*rs, QStringLiteral("礫の状態2")),
                                  BenthicFieldText(*rs, QStringLiteral("礫の状態3"))},
                                 QStringLiteral("/")));
        SetCellText(ws, r, 26, NonZeroMeasureText(rs->Fields(QStringLiteral("水深")).Value()));
        SetCellText(ws, r, 28, BenthicFieldText(*rs, QStringLiteral("備考")));
        rs->MoveNext();
        s.progress();
        ++line;
    }
    CloseRecordset(rs);
}

// SetGenchiEnvironments: the checklist lines, fitted and closed by printed
// height; lines of one water area share one D:F cell on a page, and the
// 4040/121 lines ("上記以外の環境") their G:I cell.
void writeEnvironments(RoundSheet& s, long firstPage, int32_t district, int32_t round)
{
    RecordsetPtr rs = RequireReportRows(QStringLiteral("T_底生動物_現地調査票1_4"), QStringLiteral("調査地区=? AND 調査回=?"),
                                        {district, round}, QStringLiteral("水域環境区分コード, 底生環境区分コード"));
    if (rs->Eof()) {
        CloseRecordset(rs);
        return;
    }
    xlsx::Worksheet* ws = s.ws();
    const long pageRows = s.pages.layout().pageRows;
    QString previousArea;
    bool previousOther = false;
    long lastRow = 0, runStart = 0;
    bool lastOther = false;
    const auto writeLine = [&](Recordset& e, long row) -> std::vector<MeasuringText> {
        const long line = (row - 1) % pageRows + 1 - kEnvironmentRow + 1;
        const bool other = BenthicFieldCode(e, QStringLiteral("水域環境区分コード")) == 4040 && BenthicFieldCode(e, QStringLiteral("底生環境区分コード")) == 121;
        long environmentColumn = 7;
        if (other) {
            SetCellText(ws, row, 7, QStringLiteral("上記以外の環境"));
            environmentColumn = 10;
        } else {
            MergeCellRange(ws, row, 7, row, 16);
        }
        const QString area = BenthicFieldText(e, QStringLiteral("水域環境区分コード"));
        QString areaLabel;
        if (area != previousArea || line == 1) {
            areaLabel = GetSuiikiColumn(BenthicFieldCode(e, QStringLiteral("水域環境区分コード"))) + BenthicFieldText(e, QStringLiteral("水域環境区分"));
            SetCellText(ws, row, 4, areaLabel);
            previousArea = area;
            runStart = row;
        } else {
            MergeCellRange(ws, row - 1, 4, row, 6);
            if (other && previousOther) MergeCellRange(ws, row - 1, 7, row, 9);
        }
        const QString environment = ChooseText(BenthicFieldText(e, QStringLiteral("底生環境区分")), BenthicFieldText(e, QStringLiteral("底生環境区分その他")),
                                               BenthicFieldCode(e, QStringLiteral("底生環境区分コード")), 121);
        SetCellText(ws, row, environmentColumn, environment);
        const bool present = yes(e, QStringLiteral("環境の有無")), collected = yes(e, QStringLiteral("採集の実施"));
        SetCellText(ws, row, 17, present ? QStringLiteral("○") : QStringLiteral("×"));
        SetCellText(ws, row, 19, collected ? QStringLiteral("○") : QStringLiteral("×"));
        const QString reason = BenthicFieldText(e, QStringLiteral("理由"));
        SetCellText(ws, row, 21, reason);
        if (present && collected) SetCellText(ws, row, 27, NonZeroMeasureText(e.Fields(QStringLiteral("採集面積")).Value(), QStringLiteral("㎡")));
        if (vb::Val(BenthicFieldNumber(e, QStringLiteral("全体面積"))) != 0)
            SetCellText(ws, row, 29, BenthicFieldNumber(e, QStringLiteral("全体面積")) + QStringLiteral("㎡"));
        previousOther = other;
        lastRow = row;
        lastOther = other;
        std::vector<MeasuringText> measuring{{kAreaMeasure, areaLabel}, {kReasonMeasure, reason}};
        if (other) measuring.push_back({kOtherMeasure, environment});
        return measuring;
    };
    // The last line's water-area cell (and an "other" line's G:I) reach down to
    // the block's end on its page, merged before the page is balanced: the
    // rows it hides leave the merges, which so end on the closing line.
    FittedRowsLayout environments = kEnvironments;
    environments.beforeFill = [&](long lastPage) {
        const long blockEnd = s.pages.row(lastPage, kEnvironmentLastRow);
        if (lastRow > 0 && lastRow < blockEnd) {
            MergeCellRange(ws, runStart, 4, blockEnd, 6);
            if (lastOther) MergeCellRange(ws, lastRow, 7, blockEnd, 9);
        }
    };
    const auto onProgress = [](long v) { SetProgBarValue(int32_t(v)); };
    WriteFittedRows(s.pages, firstPage, *rs, environments, writeLine, s.progressCount, onProgress);
    CloseRecordset(rs);
}

// A round: its rows, quadrats, checklist and staff from its first page on.
void writeRoundBlocks(RoundSheet& s, long first, int32_t district, Recordset& k)
{
    const int32_t round = BenthicFieldCode(k, QStringLiteral("調査回"));
    writeRound(s, first, k);
    writeQuadrats(s, first, district, round);
    writeEnvironments(s, first, district, round);
    // The staff query runs once a round, a role at a time; a role without
    // anybody turns no page.
    WriteStaffRows(s.pages, first, kStaff,
                   ReadStaffRows({{QStringLiteral("調査地区"), district},
                                  {QStringLiteral("調査回"), round},
                                  {QStringLiteral("テーブル番号"), kStaffTableNo}}));
}

const bool registered = RegisterReportModule(kEntry, [](const ReportEntryArgs& a) {
    static const RoundSheetSteps steps{
        .tag = kTag,
        .tables = {QStringLiteral("T_底生動物_現地調査票1_1"), QStringLiteral("T_底生動物_現地調査票1_2"),
                   QStringLiteral("T_底生動物_現地調査票1_3"), QStringLiteral("T_底生動物_現地調査票1_4")},
        .roundTable = QStringLiteral("T_底生動物_現地調査票1_2"),
        .page = kPage,
        .header = kHeader,
        .districtRows = kDistrictRow,
        .writeDistrict = writeDistrict,
        .writeRound = writeRoundBlocks,
    };
    return MakeRoundSheet(steps, a.sheetName);
});

}  // namespace

}  // namespace fendle
