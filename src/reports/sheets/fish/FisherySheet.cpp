// G_GyogyoJittai (m_G_GyogyoJittai): the pre-survey sheet 漁業実態調査票
// (事前調査 103): one page block of 51 rows per fishery cooperative (整理番号)
// with its particulars, the catch and stocking figures of five years per
// fish or shellfish (20 rows of 15 pt a page, continued on further pages that
// repeat the cooperative's other rows), its special remarks and up to five
// sources. Tables: T_魚類_漁業実態調査票_1 (cooperatives), the catch rows of
// Q_魚類_漁業実態調査票_2 and the year captions of T_魚類_漁業実態調査票_3.

#include "reports/frame/FieldSheetPages.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModuleSteps.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportProgressForm.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/ValueConversion.h"

#include "foundation/DbAccess.h"
#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/XlConstants.h"

#include <QCoreApplication>

namespace fendle {

namespace {
namespace fishery {

constexpr long kPageRows = 51, kLastColumn = 35;
// Page rows.
constexpr long kYearRow = 15, kFirstCatchRow = 16, kCatchRows = 20, kRemainderRow = 36, kRemarksRow = 37,
               kFirstSourceRow = 46;
// A page of 51 rows (A:AI) a cooperative; a continuation page repeats the
// whole page before it with the catch rows taken afresh from the template.
const FieldSheetLayout kPage{.pageRows = kPageRows,
                             .lastColumn = kLastColumn,
                             .continuationRows = kPageRows,
                             .freshFirstRow = kFirstCatchRow,
                             .freshRows = kCatchRows};
constexpr long kCatchHeight = 15, kCatchBudget = kCatchRows * kCatchHeight;
// Columns of a catch row; the measuring cells lie right of the print area.
constexpr long kSpeciesColumn = 2, kUnitColumn = 6, kFirstAmountColumn = 9, kAmounts = 20, kOriginColumn = 29,
               kNoteColumn = 33;
constexpr long kSpeciesMeasure = 36, kOriginMeasure = 37, kNoteMeasure = 38;
// The column groups an empty catch row is merged by.
const std::vector<long>& emptyRowGroups()
{
    static const std::vector<long> groups = [] {
        std::vector<long> g{1, 2, 6};
        for (long c = kFirstAmountColumn; c < kFirstAmountColumn + kAmounts; ++c) g.push_back(c);
        g.insert(g.end(), {29, 33, 36});
        return g;
    }();
    return groups;
}

const QString kCatchTable = QStringLiteral("T_魚類_漁業実態調査票_2");
const QString kCatchQuery = QStringLiteral("Q_魚類_漁業実態調査票_2");

// The run state of one sheet.
struct FisheryRun {
    explicit FisheryRun(xlsx::Worksheet* sheet) : ws(sheet), pages(sheet, kPage) {}
    xlsx::Worksheet* ws = nullptr;
    FieldSheetPages pages;
    long progressCount = 0;  // catch rows done

    // Row r of the last page made.
    long pageRow(long r) const { return pages.row(pages.pageCount(), r); }
};

QString text(Recordset& rs, const char16_t* field) { return NullToText(rs.Fields(QString::fromUtf16(field))); }

// The cooperative's particulars, remarks and sources on the current page.
void writeCooperative(FisheryRun& run, Recordset& rs)
{
    xlsx::Worksheet* ws = run.ws;
    SetCellText(ws, run.pageRow(4), 7, text(rs, u"整理番号"));
    SetCellText(ws, run.pageRow(4), 23, text(rs, u"協同組合名"));
    SetCellText(ws, run.pageRow(5), 7, text(rs, u"所在地") + QStringLiteral("　　　　") + text(rs, u"代表者名"));
    SetCellText(ws, run.pageRow(6), 7, text(rs, u"共同漁場番号"));
    SetCellText(ws, run.pageRow(7), 7,
                FormatDateRange(text(rs, u"漁業権設定期間1"), text(rs, u"漁業権設定期間2"), false, 1));
    SetCellText(ws, run.pageRow(8), 7, text(rs, u"設定区間"));
    SetCellText(ws, run.pageRow(9), 7, text(rs, u"対象魚介類名"));
    SetCellText(ws, run.pageRow(kRemarksRow), 1, text(rs, u"特記事項"));
    for (long k = 1; k <= 5; ++k)
        SetCellText(ws, run.pageRow(kFirstSourceRow + k - 1), 9,
                    NullToText(rs.Fields(QStringLiteral("文献聞き取り先") + QString::number(k))));
}

// SetGyokakuData2: the cooperative's five years over the four groups of row 15.
void SetGyokakuData2(FisheryRun& run, int32_t seiriNo)
{
    RecordsetPtr rs;
    try {
        if (!OpenReportRows(QStringLiteral("T_魚類_漁業実態調査票_3"), rs, QStringLiteral("整理番号=?"), {seiriNo}))
            return;
        if (!rs->Eof()) {
            for (long k = 1; k <= 5; ++k) {
                const QString year = NullToText(rs->Fields(QStringLiteral("年度") + QString::number(k)));
                for (long group = 0; group < 4; ++group)
                    SetCellText(run.ws, run.pageRow(kYearRow), 8 + k + 5 * group, year);
            }
        }
        CloseRecordset(rs);
    } catch (...) {
        ShowSheetError(QStringLiteral("SetGyokakuData2"));
        CloseRecordset(rs);
    }
}

void writeCatchRow(xlsx::Worksheet* ws, long row, Recordset& rs)
{
    const QString species = text(rs, u"魚介類名");
    SetCellText(ws, row, kSpeciesColumn, species);
    const long unitCode = vb::CLng(NumToText(rs.Fields(QStringLiteral("単位コード"))));
    SetCellText(ws, row, kUnitColumn, unitCode == 99 ? text(rs, u"単位その他") : text(rs, u"単位"));
    for (long k = 1; k <= kAmounts; ++k) {
        const QString amount = NumToText(rs.Fields(QStringLiteral("漁獲量放流量") + QString::number(k)));
        if (vb::Val(amount) != 0) SetCellText(ws, row, kFirstAmountColumn + k - 1, amount);
    }
    SetCellText(ws, row, kOriginColumn, text(rs, u"種苗産地"));
    SetCellText(ws, row, kNoteColumn, text(rs, u"備考"));
}

// SetGyokakuData: the cooperative's catch rows from row 16 of the current page on.
void SetGyokakuData(FisheryRun& run, int32_t seiriNo)
{
    RecordsetPtr rs;
    try {
        long row = run.pageRow(kFirstCatchRow), counter = 1, used = 0, height = 0;
        if (!OpenReportRows(kCatchQuery, rs, QStringLiteral("整理番号=?"), {seiriNo})) return;
        if (rs->Eof()) {
            CloseRecordset(rs);
            return;
        }
        const ProgressValueFn progress = [](long v) { SetProgBarValue(int32_t(v)); };
        while (!rs->Eof()) {
            writeCatchRow(run.ws, row, *rs);
            // The fitted height's whole points, its fraction dropped.
            height = FitRowHeight(run.ws, row,
                                  {{kSpeciesMeasure, text(*rs, u"魚介類名")},
                                   {kOriginMeasure, text(*rs, u"種苗産地")},
                                   {kNoteMeasure, text(*rs, u"備考")}},
                                  kCatchHeight, RowHeightRounding::Down);
            used += height;
            ++counter;
            if (!SetPageOverflow(run.ws, *rs, kLastColumn, kCatchBudget, used, height, kCatchRows, counter, row, row,
                                 run.progressCount, 0, 0, progress)) {
                ++row;
                rs->MoveNext();
                SetProgBarValue(int32_t(++run.progressCount));
            } else if (!rs->Eof()) {
                // A continuation page: the previous page again, its catch rows blank.
                run.pages.addContinuationPage();
                row = run.pageRow(kFirstCatchRow);
                counter = 1;
                used = 0;
                SetProgBarValue(int32_t(++run.progressCount));
            }
        }
        if (counter != kCatchRows + 1) {
            // The empty catch rows of the last page, merged by column group.
            MergeColumnGroups(run.ws, row, row + kCatchRows - counter, emptyRowGroups());
            SetRangeBorders(run.ws, row - 1, 1, row - 1, kLastColumn, 0, 0, 0, 1, 0, 0, xlsx::xlThin);
        }
        FillLastPage(run.ws, kLastColumn, used, kCatchHeight, kCatchRows, counter, row, run.pageRow(kRemainderRow),
                     true, 1);
        CloseRecordset(rs);
    } catch (...) {
        ShowSheetError(QStringLiteral("SetGyokakuData"));
        CloseRecordset(rs);
    }
}

bool G_GyogyoJittai(const QString& sheetName)
{
    ReportLogScope logScope;
    RecordsetPtr rs;
    try {
        xlsx::Worksheet* ws = CopyReportSheet(sheetName);
        if (!ws) return false;
        ws->displayPageBreaks = false;
        FisheryRun run(ws);

        // The progress bar counts the project's catch rows.
        if (!OpenReportRows(kCatchTable, rs, QString(), {}, QString())) return false;
        SetProgBarMax(int32_t(GetRecordCount(rs)));
        CloseRecordset(rs);

        WriteSurveyHeader(run.ws, KihonHeader::D);
        if (!OpenReportRows(QStringLiteral("T_魚類_漁業実態調査票_1"), rs)) return false;
        if (rs->Eof()) {
            SetCellText(run.ws, 3, 18, QStringLiteral("対象データがありません"));
            run.ws->activeCell = QStringLiteral("A1");
            CloseRecordset(rs);
            return true;
        }

        run.pages.begin();
        while (!rs->Eof()) {
            QCoreApplication::processEvents();
            if (ReportLib.CancelFlag) {
                CloseRecordset(rs);
                return false;
            }
            writeCooperative(run, *rs);
            const int32_t seiriNo = vb::CLng(rs->Fields(QStringLiteral("整理番号")).Value());
            SetGyokakuData2(run, seiriNo);
            SetGyokakuData(run, seiriNo);
            rs->MoveNext();
            if (!rs->Eof()) run.pages.addPage();
        }
        CloseRecordset(rs);
        run.pages.finish();
        run.ws->activeCell = QStringLiteral("A1");
        return true;
    } catch (...) {
        ShowSheetError(QStringLiteral("G_GyogyoJittai"));
    }
    CloseRecordset(rs);
    return false;
}

const bool registered = RegisterReportModule(QStringLiteral("G_GyogyoJittai"),
                                             [](const ReportEntryArgs& a) { return G_GyogyoJittai(a.sheetName); });

}  // namespace fishery
}  // namespace

}  // namespace fendle
