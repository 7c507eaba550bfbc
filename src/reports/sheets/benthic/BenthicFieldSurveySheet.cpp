// T_Genchichosa1_1 (m_T_Genchichosa1_1): the benthic field survey sheet of the
// river edition 現地調査票1-1 (現地調査 201). The template holds two page
// types of 39 rows (A:AF, AG measuring the reason): type 1 with the district
// (row 5), the round (row 8), four quadrats (rows 11-14) and the first block
// of the checklist (rows 16-39, 24 lines of 22 pt), type 2 with the lines of
// the water areas 5010 and 5020 (rows 5-25, 21 lines of 22 pt, row 26 taking
// what the last page leaves), the round's notes (D28) and eleven persons in
// charge (rows 29-39). Every round starts on a type-1 page repeating the
// header and district rows; its type-1 lists continue on type-1 pages
// repeating rows 1-8, then come its type-2 page and the type-2 pages its
// second block and staff run onto, each repeating the notes. Tables
// T_底生動物_現地調査票1_1 to _4 and T_調査担当者一覧 (roles 1, 3, 2), every key
// bound.
//
// T_Genchichosa1_2 (m_T_Genchichosa1_2): the benthic field survey sheet 1-2
// (現地調査 202) is the blank form of the template workbook: the entry writes
// nothing into it. The form is kept under the report's name (a workbook
// keeps one sheet, so the frame leaves this copy when it deletes its
// template copy), and the surveyor prints it to fill in by hand.

#include "reports/sheets/benthic/BenthicFieldSheetValues.h"
#include "reports/sheets/benthic/BenthicRoundSheet.h"

#include "reports/frame/FieldSheetPages.h"
#include "reports/frame/ReportModuleSteps.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportProgressForm.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/SurveyHeader.h"
#include "reports/frame/ValueConversion.h"

#include "foundation/DbAccess.h"
#include "foundation/ExcelOps.h"
#include "foundation/MeasureTexts.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/XlConstants.h"

namespace fendle {

namespace benthic_field_survey_sheet {

// Page rows and columns of both page types.
constexpr long kDistrictRow = 5, kRoundRow = 8, kQuadratRow = 11, kQuadratsPerPage = 4, kNotesRow = 28,
               kNotesColumn = 4, kLastColumn = 32, kReasonMeasure = 33;
constexpr long kTypeOne = 1, kTypeTwo = 2;

// 39 rows a page (A:AF); a type-1 continuation page repeats rows 1-8, a
// type-2 continuation page carries the notes of D28.
const FieldSheetLayout kPage{.pageRows = 39,
                             .lastColumn = kLastColumn,
                             .continuationRows = kRoundRow,
                             .moreMasters = {{.continuationRows = 0, .carriedCells = {{kNotesRow, kNotesColumn}}}}};
// Eleven persons a page from row 29: role T:W, name X, affiliation AB.
const StaffLayout kStaff{.firstRow = 29, .rowsPerPage = 11, .roleColumn = 20, .roleLastColumn = 23, .nameColumn = 24,
                         .affiliationColumn = 28};
// The survey header in rows 2 and 41 of the template (row 2 of both page types).
constexpr SurveyHeaderLayout kHeader = SurveyHeaderAt({1, 8, 15, 21, 27}, SurveyHeaderLayout::RiverOrDam::River);
constexpr SurveyHeaderLayout kSecondHeader =
    SurveyHeaderAt({1, 8, 15, 21, 27}, SurveyHeaderLayout::RiverOrDam::River, 39 + 2);

// The two blocks of the checklist. A block's last page hides its empty
// rows from the bottom up when taller lines used their height, each row
// deleted and a blank one inserted in its place first (rebuild), and its
// compensation row takes what is left.
struct Block {
    const char16_t* condition;  // the water areas of the block
    FittedRowsLayout rows;
    bool ruleUnderOther;  // a thin line under an other environment's text
    bool allTotalAreas;   // the whole area on every line (else only where the environment is present)
};
const Block kFirstBlock{u"調査地区=? AND 調査回=? AND 水域環境区分コード<>5010 AND 水域環境区分コード<>5020",
                        {.firstRow = 16, .rows = 24, .minHeight = 22, .fillerRow = 39, .rounding = RowHeightRounding::HalfEven, .rebuild = true},
                        true,
                        false};
const Block kSecondBlock{u"調査地区=? AND 調査回=? AND 水域環境区分コード IN (5010, 5020)",
                         {.firstRow = 5, .rows = 21, .minHeight = 22, .fillerRow = 26, .rounding = RowHeightRounding::HalfEven, .rebuild = true},
                         false,
                         true};

// A yes/no field; Null is no.
bool yes(Recordset& rs, const QString& field) { return rs.Fields(field).BoolOr(false); }

// An area with its unit; nothing for an area not entered (an area is never 0).
QString areaText(Recordset& rs, const QString& field) { return NonZeroMeasureText(rs.Fields(field).Value(), QStringLiteral("㎡")); }

// 汽水域の有無: 0 無, 1 有, 2 不明, anything else nothing.
QString brackishText(const QString& value)
{
    if (value == QLatin1String("0")) return QStringLiteral("無");
    if (value == QLatin1String("1")) return QStringLiteral("有");
    if (value == QLatin1String("2")) return QStringLiteral("不明");
    return QString();
}

// 礫の状態: up to the last of the three that is neither empty nor 不明 (the first always).
QString gravelText(const QString& g1, const QString& g2, const QString& g3)
{
    const auto known = [](const QString& g) { return !g.isEmpty() && g != QStringLiteral("不明"); };
    if (known(g3)) return g1 + u',' + g2 + u',' + g3;
    if (known(g2)) return g1 + u',' + g2;
    return g1;
}

// 干潟の河床材料: the other text for code 99, "-" when none is given.
QString tidalFlatMaterial(Recordset& d)
{
    const QString material = BenthicFieldText(d, QStringLiteral("干潟の河床材料"));
    if (material.isEmpty()) return QStringLiteral("-");
    if (BenthicFieldCode(d, QStringLiteral("干潟の河床材料コード")) == 99)
        return BenthicFieldText(d, QStringLiteral("干潟の河床材料その他"));
    return material;
}

QString presentMark(bool flag) { return flag ? QStringLiteral("○") : QStringLiteral("×"); }

void writeDistrict(RoundSheet& s, long page, Recordset& d)
{
    xlsx::Worksheet* ws = s.ws();
    const long r = s.pages.row(page, kDistrictRow);
    SetCellText(ws, r, 4, BenthicFieldText(d, QStringLiteral("地区番号")));
    SetCellText(ws, r, 7, BenthicFieldText(d, QStringLiteral("地区名")));
    SetCellText(ws, r, 10,
                FormatValueRange(BenthicFieldNumber(d, QStringLiteral("距離1")), BenthicFieldNumber(d, QStringLiteral("距離2")),
                                 QString(), 0, 0, 1));
    if (yes(d, QStringLiteral("総合調査地区"))) SetCellText(ws, r, 13, QStringLiteral("☆"));
    SetCellText(ws, r, 15, GradientText(d.Fields(QStringLiteral("河床勾配")).Value()));
    SetCellText(ws, r, 18,
                ChooseText(BenthicFieldText(d, QStringLiteral("セグメント区分")), BenthicFieldText(d, QStringLiteral("セグメント区分その他")),
                           BenthicFieldCode(d, QStringLiteral("セグメント区分コード")), 99));
    SetCellText(ws, r, 20, BenthicFieldCode(d, QStringLiteral("感潮の有無")) == 1 ? QStringLiteral("有") : QStringLiteral("無"));
    SetCellText(ws, r, 22, brackishText(BenthicFieldText(d, QStringLiteral("汽水域の有無"))));
    SetCellText(ws, r, 24,
                ChooseText(BenthicFieldText(d, QStringLiteral("河川形態")), BenthicFieldText(d, QStringLiteral("河川形態その他")),
                           BenthicFieldCode(d, QStringLiteral("河川形態コード")), 99));
    SetCellText(ws, r, 27, BenthicFieldCode(d, QStringLiteral("干潟の有無")) == 1 ? QStringLiteral("有") : QStringLiteral("無"));
    SetCellText(ws, r, 29, tidalFlatMaterial(d));
}

void writeRound(RoundSheet& s, long page, Recordset& k)
{
    xlsx::Worksheet* ws = s.ws();
    const long r = s.pages.row(page, kRoundRow);
    SetCellText(ws, r, 4, BenthicFieldText(k, QStringLiteral("調査回")));
    SetCellText(ws, r, 7, BenthicFieldText(k, QStringLiteral("季節")));
    const QString date = BenthicFieldText(k, QStringLiteral("調査年月日"));
    if (!date.isEmpty()) SetCellText(ws, r, 10, FormatDateRange(date, QString(), false, 1));
    const QString time1 = BenthicFieldText(k, QStringLiteral("調査時刻1")), time2 = BenthicFieldText(k, QStringLiteral("調査時刻2"));
    SetCellText(ws, r, 15, HoursAndMinutes(time1));
    SetCellText(ws, r, 18, HoursAndMinutes(time2));
    SetCellText(ws, r, 20, GetTimeSpanHours(time1, time2));
    SetCellText(ws, r, 24, BenthicFieldText(k, QStringLiteral("天候")));
    // Headed with their units (μS/cm, ℃); nothing where nothing was measured.
    SetCellText(ws, r, 27, BenthicMeasured(k, QStringLiteral("電気伝導度")));
    SetCellText(ws, r, 30, BenthicMeasured(k, QStringLiteral("水温")));
}

// SetGenchiQuadrats: four a page from row 11, the rest on the round's next type-1 pages.
void writeQuadrats(RoundSheet& s, long firstPage, int32_t district, int32_t round)
{
    RecordsetPtr rs = RequireReportRows(QStringLiteral("T_底生動物_現地調査票1_3"), QStringLiteral("調査地区=? AND 調査回=?"),
                                        {district, round}, QStringLiteral("コドラート番号"));
    xlsx::Worksheet* ws = s.ws();
    long page = firstPage, line = 1;
    while (!rs->Eof()) {
        if (RoundSheetCancelled()) break;
        if (line > kQuadratsPerPage) {
            s.pages.ensurePage(++page);
            line = 1;
        }
        Recordset& q = *rs;
        const long r = s.pages.row(page, kQuadratRow + line - 1);
        SetCellText(ws, r, 3, BenthicFieldText(q, QStringLiteral("コドラート番号")));
        SetCellText(ws, r, 5, BenthicFieldText(q, QStringLiteral("底生環境区分名")));
        SetCellText(ws, r, 10,
                    BenthicQuadratSize(BenthicFieldNumber(q, QStringLiteral("規格1")), BenthicFieldNumber(q, QStringLiteral("規格2")),
                                       BenthicFieldNumber(q, QStringLiteral("規格3"))));
        SetCellText(ws, r, 15, BenthicFieldText(q, QStringLiteral("水域環境河床型")));
        SetCellText(ws, r, 18, BenthicMeasured(q, QStringLiteral("流速")));
        SetCellText(ws, r, 20,
                    JoinNonEmpty({BenthicFieldText(q, QStringLiteral("河床材料記号1")), BenthicFieldText(q, QStringLiteral("河床材料記号2")),
                                  BenthicFieldText(q, QStringLiteral("河床材料記号3"))},
                                 QStringLiteral("/")));
        SetCellText(ws, r, 23,
                    gravelText(BenthicFieldText(q, QStringLiteral("礫の状態1")), BenthicFieldText(q, QStringLiteral("礫の状態2")),
                               BenthicFieldText(q, QStringLiteral("礫の状態3"))));
        SetCellText(ws, r, 26, NonZeroMeasureText(q.Fields(QStringLiteral("水深")).Value()));
        SetCellText(ws, r, 28, BenthicFieldText(q, QStringLiteral("備考")));
        rs->MoveNext();
        s.progress();
        ++line;
    }
    CloseRecordset(rs);
}

// One block of the checklist from its first page on, as fitted rows: the
// water-area label in D:G once a run on a page (merged down the run), an
// other environment (121, 211) under one vertical "上記以外の環境" in H reaching
// the block's end, its text in I; the reason measured in AG.
void writeBlock(RoundSheet& s, long firstPage, int32_t district, int32_t round, const Block& block)
{
    RecordsetPtr rs = RequireReportRows(QStringLiteral("T_底生動物_現地調査票1_4"), QString::fromUtf16(block.condition),
                                        {district, round}, QStringLiteral("水域環境区分コード, 底生環境区分コード"));
    if (rs->Eof()) {
        CloseRecordset(rs);
        return;
    }
    xlsx::Worksheet* ws = s.ws();
    const long pageRows = s.pages.layout().pageRows;
    const long blockRows = block.rows.rows;
    QString previousLabel;
    bool otherShown = false;
    long lastRow = 0, runStart = 0;
    const auto writeLine = [&](Recordset& e, long row) -> std::vector<MeasuringText> {
        const long line = (row - 1) % pageRows + 1 - block.rows.firstRow + 1;
        const long blockEnd = row + blockRows - line;
        const QString label = GetSuiikiColumn(BenthicFieldCode(e, QStringLiteral("水域環境区分コード"))) +
                              BenthicFieldText(e, QStringLiteral("水域環境区分"));
        if (label != previousLabel || line == 1) {
            SetCellText(ws, row, 4, label);
            previousLabel = label;
            runStart = row;
        } else {
            MergeCellRange(ws, row - 1, 4, row, 7);
        }
        const long environment = BenthicFieldCode(e, QStringLiteral("底生環境区分コード"));
        if (environment == 121 || environment == 211) {
            SetCellFormat(ws, xlsx::xlCenter, xlsx::xlTop, xlsx::xlVertical, false, true, row, 8);
            if (!otherShown) {
                SetCellText(ws, row, 8, QStringLiteral("上記以外の環境"));
                MergeCellRange(ws, row, 8, blockEnd, 8);
                otherShown = true;
            }
            SetCellText(ws, row, 9, BenthicFieldText(e, QStringLiteral("底生環境区分その他")));
            if (block.ruleUnderOther) SetRangeBorders(ws, row, 9, row, 30, 0, 0, 0, 1, 0, 0, xlsx::xlThin);
        } else {
            MergeCellRange(ws, row, 8, row, 14);
            SetWrapText(ws, true, row, 8);
            SetCellText(ws, row, 8, BenthicFieldText(e, QStringLiteral("底生環境区分")));
        }
        const bool present = yes(e, QStringLiteral("環境の有無")), collected = yes(e, QStringLiteral("採集の実施"));
        SetCellText(ws, row, 15, presentMark(present));
        SetCellText(ws, row, 18, presentMark(collected));
        std::vector<MeasuringText> measuring;
        if (present && !collected) {
            const QString reason = BenthicFieldText(e, QStringLiteral("理由"));
            SetCellText(ws, row, 20, reason);
            measuring.push_back({kReasonMeasure, reason});
        }
        if (present && collected) SetCellText(ws, row, 27, areaText(e, QStringLiteral("採集面積")));
        if (present || block.allTotalAreas)
            SetCellText(ws, row, 30,
                        vb::Val(BenthicFieldNumber(e, QStringLiteral("全体面積"))) == 0 ? QStringLiteral("-")
                                                                                     : areaText(e, QStringLiteral("全体面積")));
        lastRow = row;
        return measuring;
    };
    FittedRowsLayout rows = block.rows;
    // The last run's label cell reaches down to the block's end on its page,
    // merged before the page is balanced: the rows it hides leave the merge,
    // which so ends on the closing line.
    rows.beforeFill = [&](long lastPage) {
        const long blockEnd = s.pages.row(lastPage, block.rows.firstRow + blockRows - 1);
        if (lastRow > 0 && lastRow < blockEnd) MergeCellRange(ws, runStart, 4, blockEnd, 7);
    };
    const auto onProgress = [](long v) { SetProgBarValue(int32_t(v)); };
    WriteFittedRows(s.pages, firstPage, *rs, rows, writeLine, s.progressCount, onProgress);
    CloseRecordset(rs);
}

// A round: its rows, quadrats and first block on type-1 pages, then its
// type-2 page with the notes, the second block and the staff.
void writeRoundPages(RoundSheet& s, long first, int32_t district, Recordset& k)
{
    const int32_t round = BenthicFieldCode(k, QStringLiteral("調査回"));
    writeRound(s, first, k);
    const QString notes = BenthicFieldText(k, QStringLiteral("特記事項"));
    writeQuadrats(s, first, district, round);
    if (RoundSheetCancelled()) return;
    writeBlock(s, first, district, round, kFirstBlock);
    if (RoundSheetCancelled()) return;
    const long staffFirst = s.pages.addPage(0, kTypeTwo);
    SetCellText(s.ws(), s.pages.row(staffFirst, kNotesRow), kNotesColumn, notes);
    writeBlock(s, staffFirst, district, round, kSecondBlock);
    // The staff query runs once a round, a role at a time; a role without
    // anybody turns no page.
    WriteStaffRows(s.pages, staffFirst, kStaff,
                   ReadStaffRows({{QStringLiteral("調査地区"), district}, {QStringLiteral("調査回"), round}}));
}

bool T_Genchichosa1_1(const QString& sheetName)
{
    static const RoundSheetSteps steps{
        .tag = QStringLiteral("T_Genchichosa1_1"),
        .tables = {QStringLiteral("T_底生動物_現地調査票1_1"), QStringLiteral("T_底生動物_現地調査票1_2"),
                   QStringLiteral("T_底生動物_現地調査票1_3"), QStringLiteral("T_底生動物_現地調査票1_4")},
        .roundTable = QStringLiteral("T_底生動物_現地調査票1_2"),
        .page = kPage,
        .header = kHeader,
        .moreHeaders = {kSecondHeader},
        .districtRows = kDistrictRow,
        .writeDistrict = writeDistrict,
        .writeRound = writeRoundPages,
    };
    return MakeRoundSheet(steps, sheetName);
}

bool T_Genchichosa1_2(const QString& sheetName)
{
    try {
        xlsx::Worksheet* ws = CopyReportSheet(sheetName);
        if (!ws) return false;
        ws->activeCell = QStringLiteral("A1");
        return true;
    } catch (...) {
        ShowSheetError(QStringLiteral("T_Genchichosa1_2"));
    }
    return false;
}

const bool registeredFieldSheet = RegisterReportModule(
    QStringLiteral("T_Genchichosa1_1"), [](const ReportEntryArgs& a) { return T_Genchichosa1_1(a.sheetName); });
const bool registeredBlankForm = RegisterReportModule(
    QStringLiteral("T_Genchichosa1_2"), [](const ReportEntryArgs& a) { return T_Genchichosa1_2(a.sheetName); });

}  // namespace benthic_field_survey_sheet

}  // namespace fendle
