// C_SyudanBunpuIchiran: the bird sheet 集団分布地経年確認状況一覧表 (整理 401, both
// editions). One colony site a two-row slot: the first row its number,
// river, section (the lake area in the dam edition), site number, species
// and use, distance, bank, vegetation, the interview and literature marks
// and a mark per survey year; the second row the status under each mark,
// at least 50 pt high. Pages of 28 rows with nine slots (rows 7-24) paged by
// printed height: a page takes sites while they stay under 585 pt, a site
// that does not fit moves to the next page and its counts are taken back.
// A short last page hides empty slots and pads its totals row, so every
// page prints as high as the template's. The years run to the right: four
// on the first column page, six on each further one (A:O), each behind a
// manual column break and repeating the site columns A:I.
// Tables T_鳥類_集団分布地経年確認状況一覧表_1 (sites, in No order), _2 (years)
// and _3 (a site's mark in a year), each read once, every key bound.

#include "reports/sheets/birds/BirdSheetCommon.h"

#include "reports/frame/PageBlocks.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModuleSteps.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportProgressForm.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/SurveyHeader.h"

#include "foundation/DbAccess.h"
#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/XlConstants.h"

#include <map>
#include <utility>
#include <vector>

namespace fendle {

namespace bird_colony_year_list {

constexpr long kPageRows = 28, kFirstSlotRow = 7, kSlots = 9, kTotalsRow = 25;
constexpr long kFirstRowHeight = 15, kSecondRowFloor = 50, kSlotHeight = 65;
constexpr long kPageLimit = 585;   // nine slots of the least height
constexpr long kBodyHeight = 600;  // the slots and the totals row
constexpr long kPageColumns = 15, kSiteColumns = 9, kMeasuringColumns = 3;
constexpr long kInterviewColumn = 10, kLiteratureColumn = 11, kFirstYearColumn = 12;
constexpr long kFirstPageYears = 4, kFurtherPageYears = 6;
constexpr long kOtherBank = 99;

const QString kTitle = QStringLiteral("集団分布地経年確認状況一覧表");

// The year columns of the sheet.
struct YearColumns {
    std::vector<QString> years;  // 年度 in 横出力順 order
    long pages = 1;
    long lastColumn() const { return pages * kPageColumns; }
    // Column of year k (from 0): four on column page 1, six on each further one.
    static long column(long k)
    {
        if (k < kFirstPageYears) return kFirstYearColumn + k;
        const long q = 2 + (k - kFirstPageYears) / kFurtherPageYears;
        return (q - 1) * kPageColumns + 10 + (k - kFirstPageYears) % kFurtherPageYears;
    }
};

struct YearMark {
    QString mark;    // 情報の有無
    QString status;  // 状況
};
using MarkKey = std::pair<QString, QString>;  // the site's 出力順, 年度

// The counts of the totals row; a site that moves to the next page gives its
// counts back before it is written again.
struct Counters {
    long interview = 0, literature = 0;
    std::vector<long> years;
};

QString text(Recordset& rs, const char* field) { return NullToText(rs.Fields(QString::fromUtf8(field))); }

// "○", "×", "－" for 1, 2, 0 (Null and any text that is no number count as
// 0); nothing for another number.
QString markText(const QString& value, bool* confirmed)
{
    const double v = vb::IsNumeric(Value(value)) ? vb::CDbl(Value(value)) : 0.0;
    *confirmed = v == 1.0;
    if (v == 1.0) return QStringLiteral("○");
    if (v == 2.0) return QStringLiteral("×");
    if (v == 0.0) return QStringLiteral("－");
    return QString();
}

YearColumns readYears(const QString& table)
{
    YearColumns cols;
    RecordsetPtr rs = RequireReportRows(table, QString(), {}, QStringLiteral("横出力順"));
    for (; !rs->Eof(); rs->MoveNext()) cols.years.push_back(NullToText(rs->Fields(QStringLiteral("年度"))));
    CloseRecordset(rs);
    const long n = long(cols.years.size());
    if (n > kFirstPageYears) cols.pages = 1 + (n - kFirstPageYears + kFurtherPageYears - 1) / kFurtherPageYears;
    return cols;
}

std::map<MarkKey, YearMark> readMarks(const QString& table)
{
    std::map<MarkKey, YearMark> marks;
    RecordsetPtr rs = RequireReportRows(table, QString(), {}, QStringLiteral("出力順, 年度"));
    for (; !rs->Eof(); rs->MoveNext())
        marks.emplace(MarkKey{NumToText(rs->Fields(QStringLiteral("出力順"))), NullToText(rs->Fields(QStringLiteral("年度")))},
                      YearMark{NullToText(rs->Fields(QStringLiteral("情報の有無"))), NullToText(rs->Fields(QStringLiteral("状況")))});
    CloseRecordset(rs);
    return marks;
}

// The column pages and their headings, on the template page before any page
// is copied: every further column page is a copy of A:O, the measuring
// columns P:R move right of the last one.
void layOutColumns(xlsx::Worksheet* ws, const YearColumns& cols)
{
    if (cols.pages > 1) {
        ws->copyColumns(kPageColumns + 1, kPageColumns + kMeasuringColumns, int(cols.lastColumn() + 1));
        for (long q = 2; q <= cols.pages; ++q) ws->copyColumns(1, int(kPageColumns), int((q - 1) * kPageColumns + 1));
    }
    MergeCellRange(ws, 5, kInterviewColumn, 6, kInterviewColumn);
    SetCellText(ws, 5, kInterviewColumn, QStringLiteral("聞き取り"));
    MergeCellRange(ws, 5, kLiteratureColumn, 6, kLiteratureColumn);
    SetCellText(ws, 5, kLiteratureColumn, QStringLiteral("文献"));
    for (size_t k = 0; k < cols.years.size(); ++k) {
        const long c = YearColumns::column(long(k));
        SetCellText(ws, 6, c, cols.years[k]);
        // The heading over a column page's year columns.
        const long first = k == 0 ? kFirstYearColumn : (c % kPageColumns == 10 ? c : 0);
        if (first > 0) {
            SetCellText(ws, 5, first, QStringLiteral("現地調査"));
            MergeCellRange(ws, 5, first, 5, (first - 1) / kPageColumns * kPageColumns + kPageColumns);
        }
    }
}

void drawBottomLine(xlsx::Worksheet* ws, long row, long lastColumn, int lineStyle)
{
    ws->setBorder({int(row), 1, int(row), int(lastColumn)}, xlsx::xlEdgeBottom, lineStyle, xlsx::xlMedium);
}

// The rows from `row` down to the page's totals row become blank rows
// sharing `height` points (whole points, the last row taking the rest).
void blankRows(xlsx::Worksheet* ws, long row, long count, long height, long lastColumn)
{
    const xlsx::CellRect rows{int(row), 1, int(row + count - 1), int(lastColumn + kMeasuringColumns)};
    ws->unmerge(rows);
    ws->clear(rows);
    for (long i = 0; i < count; ++i)
        ws->setRowHeight(int(row + i), double(height / count + (i == count - 1 ? height % count : 0)));
}

bool writeSheet(xlsx::Worksheet* ws)
{
    const long edition = ReportLib.AppConfig.Systemflag;
    WriteSurveyHeader(ws, KihonHeader::Syudan);
    RecordsetPtr rs = RequireReportRows(BirdTable(kTitle + QStringLiteral("_1")), QString(), {}, QStringLiteral("No, 出力順"));
    const long siteCount = GetRecordCount(rs);
    if (siteCount <= 0) {
        SetCellText(ws, 3, 1, QStringLiteral("対象データがありません"));
        CloseRecordset(rs);
        return true;
    }
    const YearColumns cols = readYears(BirdTable(kTitle + QStringLiteral("_2")));
    const std::map<MarkKey, YearMark> marks = readMarks(BirdTable(kTitle + QStringLiteral("_3")));
    layOutColumns(ws, cols);
    const long lastColumn = cols.lastColumn();
    const long measureInterview = lastColumn + 1, measureLiterature = lastColumn + 2, measureYear = lastColumn + 3;

    // The template page stays on top while the sheet is built; output page n
    // is rows 28n + 1 … 28n + 28.
    ws->copyRows(1, int(kPageRows), int(kPageRows + 1));
    SetProgBarMax(int32_t(siteCount));
    Counters counts;
    counts.years.assign(cols.years.size(), 0);
    long page = 1, slot = 1, used = 0, progress = 0;

    while (!rs->Eof()) {
        CheckBirdCancel();
        const long r = page * kPageRows + kFirstSlotRow + 2 * (slot - 1);
        SetCellText(ws, r, 1, text(*rs, "No"));
        SetCellText(ws, r, 2, text(*rs, "河川名"));
        if (edition == 0)
            SetCellText(ws, r, 3, text(*rs, "河川環境縦断区分名"));
        else if (edition == 1)
            SetCellText(ws, r, 3, text(*rs, "ダム湖環境エリア区分"));
        if (edition == 0) SetCellText(ws, r, 4, text(*rs, "箇所番号"));
        SetCellText(ws, r, 5, text(*rs, "主な種類と利用形態"));
        SetCellText(ws, r, 7, text(*rs, "縦断距離"));
        const bool otherBank = vb::CLng(Value(NumToText(rs->Fields(QStringLiteral("左右岸コード"))))) == kOtherBank;
        SetCellText(ws, r, 8, text(*rs, otherBank ? "位置その他" : "左右岸"));
        SetCellText(ws, r, 9, text(*rs, "植生区分名"));
        const bool interview = text(*rs, "聞き取り情報") == QStringLiteral("○");
        const bool literature = text(*rs, "文献情報") == QStringLiteral("○");
        SetCellText(ws, r, kInterviewColumn, text(*rs, "聞き取り情報"));
        SetCellText(ws, r + 1, kInterviewColumn, text(*rs, "聞き取り状況"));
        SetCellText(ws, r, kLiteratureColumn, text(*rs, "文献情報"));
        SetCellText(ws, r + 1, kLiteratureColumn, text(*rs, "文献状況"));
        counts.interview += interview;
        counts.literature += literature;

        // The site's mark and status in every year; the longest status measures the row.
        const QString order = NumToText(rs->Fields(QStringLiteral("出力順")));
        std::vector<long> confirmedYears;
        QString longest;
        for (size_t k = 0; k < cols.years.size(); ++k) {
            const auto it = marks.find({order, cols.years[k]});
            if (it == marks.end()) continue;
            const long c = YearColumns::column(long(k));
            bool confirmed = false;
            SetCellText(ws, r, c, markText(it->second.mark, &confirmed));
            if (confirmed) {
                ++counts.years[k];
                confirmedYears.push_back(long(k));
            }
            SetCellText(ws, r + 1, c, it->second.status);
            if (it->second.status.size() > longest.size()) longest = it->second.status;
        }
        FitRowHeight(ws, r + 1,
                                    {{measureInterview, text(*rs, "聞き取り状況")},
                                     {measureLiterature, text(*rs, "文献状況")},
                                     {measureYear, longest}},
                                    kSecondRowFloor, RowHeightRounding::HalfEven);
        ws->setRowHeight(int(r), double(kFirstRowHeight));
        const long before = used;
        used += kFirstRowHeight + long(ws->rowHeight(int(r + 1)));

        if (used < kPageLimit && slot < kSlots) {
            ++slot;
            rs->MoveNext();
            SetProgBarValue(int32_t(++progress));
            continue;
        }
        if (slot == kSlots && used <= kPageLimit) {
            // The ninth slot closes the page exactly.
            rs->MoveNext();
            SetProgBarValue(int32_t(++progress));
            if (rs->Eof()) break;
            blankRows(ws, r + 2, 1, long(ws->rowHeight(int(r + 2))), lastColumn);
            drawBottomLine(ws, r + 1, lastColumn, xlsx::xlContinuous);
        } else {
            // The site does not fit: it and the rest of the page give way to
            // blank rows, and it is written again at the top of the next page.
            const long rows = 2 * (kSlots - slot + 1) + 1;
            blankRows(ws, r, rows, kBodyHeight - before, lastColumn);
            drawBottomLine(ws, r - 1, lastColumn, xlsx::xlContinuous);
            counts.interview -= interview;
            counts.literature -= literature;
            for (long k : confirmedYears) --counts.years[size_t(k)];
        }
        ws->copyRows(1, int(kPageRows), int((page + 1) * kPageRows + 1));
        SetRowPageBreak(ws, (page + 1) * kPageRows + 1);
        ++page;
        slot = 1;
        used = 0;
    }
    CloseRecordset(rs);

    // A short last page with taller sites hides empty slots from the bottom
    // up and pads its totals row, so it prints as high as a full page.
    const long top = page * kPageRows;
    const long onPage = slot == kSlots && used > 0 && used <= kPageLimit ? kSlots : slot - 1;
    if (used != 0 && onPage < kSlots && used > kSlotHeight * onPage) {
        long hidden = 0;
        while (used >= kSlotHeight * onPage) {
            ws->setRowHeight(int(top + 23 - 2 * hidden), 0);
            ws->setRowHeight(int(top + 24 - 2 * hidden), 0);
            used -= kSlotHeight;
            ++hidden;
        }
        if (edition == 0 || edition == 1)
            drawBottomLine(ws, top + 24 - 2 * hidden, lastColumn, edition == 0 ? xlsx::xlContinuous : xlsx::xlDouble);
        ws->setRowHeight(int(top + kTotalsRow), double(kSlotHeight * onPage - used + kFirstRowHeight));
    }

    const long t = top + kTotalsRow;
    auto total = [](long n) { return QString::number(n) + QStringLiteral("箇所"); };
    if (edition == 0) SetCellText(ws, t, 4, total(siteCount));
    SetCellText(ws, t, kInterviewColumn, total(counts.interview));
    SetCellText(ws, t, kLiteratureColumn, total(counts.literature));
    for (size_t k = 0; k < counts.years.size(); ++k) SetCellText(ws, t, YearColumns::column(long(k)), total(counts.years[k]));

    // Every further column page repeats the site columns of every page, below
    // the survey header whose spans run past column I.
    for (long q = 2; q <= cols.pages; ++q) {
        for (long p = 1; p <= page; ++p)
            ws->copyRange({int(p * kPageRows + 5), 1, int((p + 1) * kPageRows), int(kSiteColumns)}, *ws,
                          int(p * kPageRows + 5), int((q - 1) * kPageColumns + 1));
        if (!SetColumnPageBreak(ws, (q - 1) * kPageColumns + 1))
            throw VbError(1004, QStringLiteral("列の改ページを設定できません。"));
    }
    ws->deleteRows(1, int(kPageRows));
    SetPrintAreaRows(ws, lastColumn, page * kPageRows);
    ws->activeCell = QStringLiteral("A1");
    return true;
}

bool C_SyudanBunpuIchiran(const QString& sheetName)
{
    return RunBirdSheet(QStringLiteral("C_SyudanBunpuIchiran"), sheetName, writeSheet);
}

const bool registered = RegisterReportModule(QStringLiteral("C_SyudanBunpuIchiran"), [](const ReportEntryArgs& a) {
    return C_SyudanBunpuIchiran(a.sheetName);
});

}  // namespace bird_colony_year_list

}  // namespace fendle
