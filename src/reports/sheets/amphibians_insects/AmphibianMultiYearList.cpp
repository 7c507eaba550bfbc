// R_KeinenKakunin, A_KeinenKakunin4_D: the amphibian, reptile and mammal
// sheet 経年確認状況一覧表 (整理 4) of the river and the dam edition. Every
// page carries three class sections (両爬哺分類 1 両生類, 2 爬虫類, 3 哺乳類),
// each with its year row (the labels of up to twelve survey years), a fixed
// number of species lines (No, 種名 and what was recorded in each year, as
// stored) and, on the page where the class's list ends, its count line (the
// species of each year). A class runs on over the pages it needs; a page is
// made by the first class that needs it. The years stand four to a column
// block, up to three blocks side by side (the second and third only when
// year 5 or 9 is used), each printing on pages of its own.
//
// River edition: pages of 49 rows, three lines a class, blocks of 17 columns
// (A:Q), years in columns 8, 10, 11, 13 of a block, the important and alien
// categories in 16 and 17 of every block and their counts in the first
// block's count line, the legend of important and alien species from row 32
// (a legend that would run past row 49 is refused). Dam edition: pages of 35
// rows, four lines a class, blocks of 10 columns (A:J), years in 5, 6, 8, 10.
// Tables T_両爬哺_経年確認状況一覧表_2 (the years and counts of each class,
// read once) and _1 (the lines), every key bound.

#include "reports/frame/FieldSheetPages.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModuleSteps.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportProgressForm.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/SummaryLegend.h"
#include "reports/frame/SurveyHeader.h"
#include "reports/sheets/common/YearColumnBlocks.h"

#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"

#include <QCoreApplication>
#include <array>

namespace fendle {

namespace {
namespace amphibian_multi_year_list {

constexpr int kYears = 12, kYearsPerBlock = 4, kClasses = 3;
const QString kTitle = QStringLiteral("経年確認状況一覧表");

// One edition's sheet.
struct MultiYearLayout {
    const char* entry;
    SurveyHeaderLayout header;
    long pageRows = 0;
    std::array<long, kClasses> yearRows{};  // a class's year row; its lines below it, then its count line
    long lines = 0;                         // species lines of a class on a page
    long blockColumns = 0;
    std::array<long, kYearsPerBlock> yearColumns{};
    long importantColumn = 0;  // 0: none (重要種区分名 and its count)
    long alienColumn = 0;      // 0: none (外来種区分 and its count)
    int lowestClass = 1;       // a year-table class code below this (or above 3) is an error
    // The legend of important and alien species (lastLegendRow 0: none).
    LegendLayout legend;
    long lastLegendRow = 0;
};

const MultiYearLayout kRiver{
    .entry = "R_KeinenKakunin",
    .header = SurveyHeaderAt({1, 5, 9, 12, 15}, SurveyHeaderLayout::RiverOrDam::River),
    .pageRows = 49,
    .yearRows = {7, 16, 25},
    .lines = 3,
    .blockColumns = 17,
    .yearColumns = {8, 10, 11, 13},
    .importantColumn = 16,
    .alienColumn = 17,
    .lowestClass = 0,
    .legend = {.firstRow = 32, .headingColumn = 1, .categoryColumn = 2, .remarkColumn = 5},
    .lastLegendRow = 49,
};

const MultiYearLayout kDam{
    .entry = "A_KeinenKakunin4_D",
    .header = SurveyHeaderAt({1, 4, 5, 7, 9}, SurveyHeaderLayout::RiverOrDam::Dam),
    .pageRows = 35,
    .yearRows = {6, 15, 24},
    .lines = 4,
    .blockColumns = 10,
    .yearColumns = {5, 6, 8, 10},
};

// A cancel in the lines ends the sheet unsaved.
struct ListCancelled {};

QString table(int n) { return QStringLiteral("T_両爬哺_経年確認状況一覧表_") + QString::number(n); }
QString yearField(int n) { return QStringLiteral("年度") + QString::number(n + 1); }

struct Years {
    std::array<QString, kYears> labels;
    std::array<bool, kYears> used{};
    std::array<std::array<long, kYears>, kClasses> counts{};
    std::array<long, kClasses> important{}, alien{};
    long blocks() const { return used[8] ? 3 : used[4] ? 2 : 1; }
    Years() { labels.fill(QStringLiteral(" ")); }
};

struct ListRun {
    ListRun(xlsx::Worksheet* sheet, const MultiYearLayout& l) : ws(sheet), layout(l) {}
    xlsx::Worksheet* ws;
    const MultiYearLayout& layout;
    Years years;
    long offset(long block) const { return block * layout.blockColumns; }
    long yearColumn(int n) const { return offset(n / kYearsPerBlock) + layout.yearColumns[size_t(n % kYearsPerBlock)]; }
};

// A whole number of a text field (an empty text 0); a text that is no
// number raises the run error.
long wholeNumber(const QString& text) { return text.isEmpty() ? 0 : long(vb::CLng(Value(text))); }

// The year table, one record per class: a year is used when any class has
// its label, the class read last gives the label; its counts by class.
void readYears(ListRun& run)
{
    Years& y = run.years;
    RecordsetPtr rs = RequireReportRows(table(2), QString(), {}, QStringLiteral("両爬哺分類"));
    for (; !rs->Eof(); rs->MoveNext()) {
        const long code = long(vb::CLng(Value(NullToText(rs->Fields(QStringLiteral("両爬哺分類"))))));
        if (code < run.layout.lowestClass || code > kClasses)
            throw VbError(9, QStringLiteral("両爬哺分類 %1 はありません。").arg(code));
        if (code == 0) continue;  // read, shown nowhere
        const size_t c = size_t(code - 1);
        for (int n = 0; n < kYears; ++n) {
            const QString label = NullToText(rs->Fields(yearField(n)));
            if (label.isEmpty()) {
                y.counts[c][size_t(n)] = 0;
                continue;
            }
            y.labels[size_t(n)] = label;
            y.used[size_t(n)] = true;
            const QString count = NullToText(rs->Fields(yearField(n) + QStringLiteral("種数")));
            if (!count.isEmpty()) y.counts[c][size_t(n)] = wholeNumber(count);
        }
        if (run.layout.importantColumn) y.important[c] = wholeNumber(NumToText(rs->Fields(QStringLiteral("重要種種数"))));
        if (run.layout.alienColumn) y.alien[c] = wholeNumber(NumToText(rs->Fields(QStringLiteral("外来種種数"))));
    }
    CloseRecordset(rs);
}

// The year rows of the three classes in the template page: a block's four
// labels when its first year is used (an unused year among them shows the
// blank label).
void writeYearRows(ListRun& run)
{
    const long blocks = run.years.blocks();
    for (long row : run.layout.yearRows)
        for (long b = 0; b < blocks; ++b) {
            if (!run.years.used[size_t(b * kYearsPerBlock)]) continue;
            for (int k = 0; k < kYearsPerBlock; ++k) {
                const int n = int(b * kYearsPerBlock + k);
                SetCellText(run.ws, row, run.yearColumn(n), run.years.labels[size_t(n)]);
            }
        }
}

// One class: its lines from page 1 on (pages made when no class has made
// them yet), then its count line on the page where its list ends.
void writeClass(ListRun& run, FieldSheetPages& pages, int c, long& progress)
{
    const MultiYearLayout& l = run.layout;
    xlsx::Worksheet* ws = run.ws;
    const long first = l.yearRows[size_t(c)] + 1;
    const long blocks = run.years.blocks();
    RecordsetPtr rs = RequireReportRows(table(1), QStringLiteral("両爬哺分類=?"), {Value(c + 1)}, QStringLiteral("出力順"));
    long page = 1, place = 0;
    for (; !rs->Eof(); rs->MoveNext()) {
        QCoreApplication::processEvents();
        if (ReportLib.CancelFlag) {
            CloseRecordset(rs);
            throw ListCancelled{};
        }
        if (place == l.lines) {
            pages.ensurePage(++page);
            place = 0;
        }
        const long row = pages.row(page, first + place);
        const QString no = NullToText(rs->Fields(QStringLiteral("No")));
        const QString name = NullToText(rs->Fields(QStringLiteral("種名")));
        const QString important = l.importantColumn ? NullToText(rs->Fields(QStringLiteral("重要種区分名"))) : QString();
        const QString alien = l.alienColumn ? NullToText(rs->Fields(QStringLiteral("外来種区分"))) : QString();
        for (long b = 0; b < blocks; ++b) {
            SetCellText(ws, row, run.offset(b) + 1, no);
            SetCellText(ws, row, run.offset(b) + 3, name);
            if (l.importantColumn) SetCellText(ws, row, run.offset(b) + l.importantColumn, important);
            if (l.alienColumn) SetCellText(ws, row, run.offset(b) + l.alienColumn, alien);
        }
        for (int n = 0; n < kYears; ++n)
            if (run.years.used[size_t(n)]) SetCellText(ws, row, run.yearColumn(n), NullToText(rs->Fields(yearField(n))));
        ++place;
        SetProgBarValue(int32_t(++progress));
    }
    CloseRecordset(rs);
    const long countRow = pages.row(page, first + l.lines);
    for (int n = 0; n < kYears; ++n)
        if (run.years.used[size_t(n)])
            SetCellText(ws, countRow, run.yearColumn(n), QString::number(run.years.counts[size_t(c)][size_t(n)]));
    if (l.importantColumn) SetCellText(ws, countRow, l.importantColumn, QString::number(run.years.important[size_t(c)]));
    if (l.alienColumn) SetCellText(ws, countRow, l.alienColumn, QString::number(run.years.alien[size_t(c)]));
}

// The legend from its first row; false (after the frame's refusal box)
// when it would run past the page.
bool writeLegend(xlsx::Worksheet* ws, const MultiYearLayout& l)
{
    if (l.lastLegendRow == 0) return true;
    LegendSize size;
    if (!WriteSummaryLegend(ws, l.legend, kTitle, size)) return false;
    if (l.legend.firstRow + size.rowsUsed - 1 <= l.lastLegendRow) return true;
    ShowErrorMessage(LegendRefusalText(kTitle), vbExclamation, true, true);
    return false;
}

// The entry. Every failure (an error, a table that cannot be read) shows one
// box and ends the sheet with False; a cancel ends it unsaved.
bool MakeMultiYearList(const MultiYearLayout& layout, const QString& sheetName)
{
    ReportLogScope logScope;
    RecordsetPtr rs;
    try {
        xlsx::Worksheet* ws = CopyReportSheet(sheetName);
        if (!ws) return false;
        ws->displayPageBreaks = false;
        WriteSurveyHeader(ws, layout.header);
        if (!writeLegend(ws, layout)) return false;
        ListRun run(ws, layout);
        readYears(run);
        const long blocks = run.years.blocks();
        CopyYearBlocks(ws, blocks, layout.blockColumns);
        writeYearRows(run);

        rs = RequireReportRows(table(1), QString(), {}, QStringLiteral("出力順"));
        const long n = GetRecordCount(rs);
        CloseRecordset(rs);
        if (n == 0) {
            SetWrapText(ws, false, 3, 1);
            SetCellText(ws, 3, 1, QStringLiteral("対象データがありません"));
            return true;
        }
        SetProgBarMax(int32_t(n));
        FieldSheetPages pages(ws, FieldSheetLayout{.pageRows = layout.pageRows, .lastColumn = blocks * layout.blockColumns});
        pages.begin();
        long progress = 0;
        for (int c = 0; c < kClasses; ++c) writeClass(run, pages, c, progress);
        pages.finish();
        FinishYearBlocks(ws, {}, blocks, layout.blockColumns);
        ws->activeCell = QStringLiteral("A1");
        return true;
    } catch (const ListCancelled&) {
        // The frame tells the user; the sheet is not kept.
    } catch (...) {
        ShowSheetError(QString::fromUtf8(layout.entry));
    }
    CloseRecordset(rs);
    return false;
}

const bool registered = RegisterReportModule(QString::fromUtf8(kRiver.entry), [](const ReportEntryArgs& a) {
    return MakeMultiYearList(kRiver, a.sheetName);
});
const bool registeredDam = RegisterReportModule(QString::fromUtf8(kDam.entry), [](const ReportEntryArgs& a) {
    return MakeMultiYearList(kDam, a.sheetName);
});

}  // namespace amphibian_multi_year_list
}  // namespace

}  // namespace fendle
