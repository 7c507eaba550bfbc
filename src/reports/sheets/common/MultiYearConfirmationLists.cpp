// A_KeinenKakunin1, A_KeinenKakunin2, A_KeinenKakunin3: the multi-year
// confirmation list 経年確認状況一覧表 (整理 4) of the river edition. Each
// species of the project takes a line, in 出力順, with a "○" under every
// survey year that confirmed it (up to twelve years, four to a
// column block, up to three blocks side by side), its important and alien
// categories, a totals row on the last page (the species count of every year,
// the numbers of important and alien species) and the legends of important
// and alien categories at the foot of every page.
//
// One routine over a layout row per list: fish, benthic animals and plants
// (A_KeinenKakunin1, the group's word in the table names), birds
// (A_KeinenKakunin2: another page and legend size, a thin line under the
// species number of every row) and insects (A_KeinenKakunin3: blocks of 26
// columns, order and family beside the species name). Tables
// T_<group>_経年確認状況一覧表_1 (the species) and _2 (the years of the
// slots, their counts and the two totals), each read once; the legends
// through the frame's legend writer. Rows are fitted by the measuring
// columns right of the printed part of block 1 (rounded, 21 pt at least) and
// paged by printed height.

#include "reports/sheets/common/MultiYearConfirmationLists.h"

#include "reports/sheets/common/YearColumnBlocks.h"
#include "reports/frame/PageBlocks.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModuleSteps.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"

#include "foundation/DbAccess.h"
#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/XlConstants.h"

#include <array>
#include <memory>
#include <vector>

namespace fendle {

namespace multi_year_confirmation_lists {

constexpr long kSlots = 12, kSlotsPerBlock = 4, kMaxBlocks = 3;
constexpr long kHeadingRow = 5, kRowHeight = 21, kTotalsHeight = 18;
const QString kTitle = QStringLiteral("経年確認状況一覧表");

struct YearSlot {
    QString heading = QStringLiteral(" ");
    long count = 0;
    bool present = false;
};

// The state of one run.
struct ListRun {
    const MultiYearListLayout* form = nullptr;
    QString word;
    std::array<YearSlot, kSlots> years;
    long importantTotal = 0, alienTotal = 0;
    long blocks = 1;
    LegendSize legend;
    QString shownOrder, shownFamily;

    QString table(int n) const
    {
        return QStringLiteral("T_") + word + QStringLiteral("_経年確認状況一覧表_") + QString::number(n);
    }
    long offset(long block) const { return block * form->blockColumns; }
    // Slot i (0 … 11): its block's year column.
    long slotColumn(long i) const { return offset(i / kSlotsPerBlock) + form->yearColumns[size_t(i % kSlotsPerBlock)]; }
    long lastColumn() const { return offset(blocks - 1) + form->printedColumns; }
};

long NumberOf(const QString& text) { return text.isEmpty() ? 0 : long(vb::CLng(text)); }

// The year header: the first row of table 2 (none: every slot absent), and
// the number of column blocks it asks for.
long readYearSlots(const QString& table, std::array<YearSlot, kSlots>& years, long* importantTotal, long* alienTotal)
{
    RecordsetPtr rs = RequireReportRows(table, QString(), {}, QStringLiteral("出力順"));
    if (!rs->Eof()) {
        for (long i = 0; i < kSlots; ++i) {
            const QString field = QStringLiteral("年度") + QString::number(i + 1);
            const QString year = NullToText(rs->Fields(field));
            if (year.isEmpty()) continue;
            years[size_t(i)] = {year, NumberOf(NullToText(rs->Fields(field + QStringLiteral("種数")))), true};
        }
        if (importantTotal) *importantTotal = NumberOf(NullToText(rs->Fields(QStringLiteral("重要種種数"))));
        if (alienTotal) *alienTotal = NumberOf(NullToText(rs->Fields(QStringLiteral("外来種種数"))));
    }
    CloseRecordset(rs);
    return years[8].present ? 3 : years[4].present ? 2 : 1;
}

void readYears(ListRun& run) { run.blocks = readYearSlots(run.table(2), run.years, &run.importantTotal, &run.alienTotal); }

// The template block before any page is made: header, legend (the page
// shrinks with it), the line under the headings, the column blocks and the
// year headings.
bool prepareTemplate(ListRun& run, xlsx::Worksheet* ws, VariablePageLayout* pages)
{
    const MultiYearListLayout& f = *run.form;
    WriteSurveyHeader(ws, f.header);
    if (!WriteSummaryLegend(ws, f.legend, kTitle, run.legend)) return false;
    SetRangeBorders(ws, kHeadingRow, 1, kHeadingRow, f.printedColumns, 0, 0, 0, 1, 0, 0, xlsx::xlMedium);
    readYears(run);
    CopyYearBlocks(ws, run.blocks, f.blockColumns);
    if (run.years[0].present)
        for (long i = 0; i < run.blocks * kSlotsPerBlock; ++i)
            SetCellText(ws, kHeadingRow, run.slotColumn(i), run.years[size_t(i)].heading);

    pages->pageHeight = run.legend.pageRows;
    pages->dataRowsPerPage = run.legend.dataRows;
    pages->lastColumn = run.lastColumn();
    return true;
}

void writeRow(ListRun& run, ReportRecord& r)
{
    const MultiYearListLayout& f = *run.form;
    Recordset& rs = *r.rs;
    xlsx::Worksheet* ws = r.sheet;
    const long row = r.row;
    if (f.numberLines) SetRangeBorders(ws, row, 1, row, 1, 0, 0, 0, 1, 0, 0, xlsx::xlThin);
    const QString no = NullToText(rs.Fields(QStringLiteral("No")));
    const QString species = NullToText(rs.Fields(QStringLiteral("種名")));
    const QString important = NullToText(rs.Fields(QStringLiteral("重要種区分名")));
    const QString alien = NullToText(rs.Fields(QStringLiteral("外来種区分")));
    QString order, family;
    if (f.order) {
        order = NullToText(rs.Fields(QStringLiteral("目名")));
        family = NullToText(rs.Fields(QStringLiteral("科名")));
        // Block 1 shows the order and family where they change and on a page's first row.
        const bool pageTop = r.rowOnPage == 1;
        if (order != run.shownOrder || pageTop) {
            SetCellText(ws, row, f.order, order);
            SetCellText(ws, row, f.family, family);
            r.measuring.push_back({f.orderMeasure, order});
            r.measuring.push_back({f.familyMeasure, family});
            run.shownOrder = order;
            run.shownFamily = family;
        } else if (family != run.shownFamily) {
            SetCellText(ws, row, f.family, family);
            r.measuring.push_back({f.familyMeasure, family});
            run.shownFamily = family;
        }
    }
    for (long b = 0; b < run.blocks; ++b) {
        const long o = run.offset(b);
        SetCellText(ws, row, o + f.no, no);
        SetCellText(ws, row, o + f.species, species);
        SetCellText(ws, row, o + f.important, important);
        SetCellText(ws, row, o + f.alien, alien);
        if (f.order && b > 0) {
            SetCellText(ws, row, o + f.order, order);
            SetCellText(ws, row, o + f.family, family);
        }
    }
    r.measuring.push_back({f.speciesMeasure, species});
    for (long i = 0; i < kSlots; ++i)
        if (run.years[size_t(i)].present &&
            NullToText(rs.Fields(QStringLiteral("年度") + QString::number(i + 1))) == QStringLiteral("1"))
            SetCellText(ws, row, run.slotColumn(i), QStringLiteral("○"));
}

// The totals under the last page's data rows.
void writeTotals(const ListRun& run, xlsx::Worksheet* ws, long row)
{
    const MultiYearListLayout& f = *run.form;
    for (long i = 0; i < kSlots; ++i)
        if (run.years[size_t(i)].present) SetCellText(ws, row, run.slotColumn(i), QString::number(run.years[size_t(i)].count));
    for (long b = 0; b < (f.totalsEveryBlock ? run.blocks : 1); ++b) {
        SetCellText(ws, row, run.offset(b) + f.important, QString::number(run.importantTotal));
        SetCellText(ws, row, run.offset(b) + f.alien, QString::number(run.alienTotal));
    }
}

bool WriteMultiYearList(const MultiYearListLayout& form, const QString& sheetName)
{
    auto run = std::make_shared<ListRun>();
    run->form = &form;
    run->word = form.word.isEmpty() ? GetBunyaName(ReportLib.KihonData.分野コード) : form.word;

    ReportModuleSpec spec;
    spec.entryName = form.entry;
    spec.table = run->table(1);
    spec.hideAutomaticPageBreaks = true;
    spec.writeHeader = [](xlsx::Worksheet*) {};  // on the template block before its columns are copied
    spec.beforeRows = [run](xlsx::Worksheet* ws, VariablePageLayout* pages) { return prepareTemplate(*run, ws, pages); };
    // No species: the message under the template block, which stays as it
    // is. The template's print area, shortened by the rows the legend took
    // away, would print neither the legend nor the message: the block prints
    // as a page of its own, the message on the next page, each column block
    // one page wide with the message under it (a page without it would be
    // blank, and LibreOffice leaves blank pages out).
    spec.writeNoData = [run](xlsx::Worksheet* ws) {
        const long block = run->legend.pageRows, row = block + 6;
        for (long b = 0; b < run->blocks; ++b) WriteNoDataText(ws, row, run->offset(b) + 1);
        FinishYearBlocks(ws, run->form->zeroWidth, run->blocks, run->form->blockColumns);
        SetPrintAreaRows(ws, run->lastColumn(), row);
        SetRowPageBreak(ws, block + 1);
    };
    VariablePageLayout pages;
    pages.headerRows = kHeadingRow;
    pages.standardRowHeight = kRowHeight;
    pages.closingRows = 1;
    pages.closingHeight = kTotalsHeight;
    pages.rounding = VariablePageLayout::Rounding::HalfEven;
    pages.spareRow = form.spareRow;
    pages.rebuild = form.mergeLastPage;
    // The lists without merges end their last page with a thin line of their own.
    pages.lineKind = form.mergeLastPage ? 1 : 0;
    spec.pages = pages;
    spec.writeRecord = [run](ReportRecord& r) { writeRow(*run, r); };
    spec.beforeLastPage = [run](xlsx::Worksheet* ws, const LastPageRows& last) {
        if (last.full()) return;
        if (run->form->mergeLastPage) MergeColumnGroups(ws, last.firstEmptyRow, last.lastDataRow, run->form->mergedGroups);
        if (run->form->numberLines && last.firstEmptyRow > 1)
            SetRangeBorders(ws, last.firstEmptyRow - 1, 1, last.firstEmptyRow - 1, run->form->printedColumns, 0, 0, 0, 1,
                            0, 0, xlsx::xlThin);
    };
    spec.afterLastPage = [run](xlsx::Worksheet* ws, const LastPageRows& last) { writeTotals(*run, ws, last.lastDataRow + 1); };
    spec.afterRecords = [run](xlsx::Worksheet* ws, long, long) {
        FinishYearBlocks(ws, run->form->zeroWidth, run->blocks, run->form->blockColumns);
    };
    return RunReportModule(spec, sheetName);
}

// The dam edition's lists.

// The state of one run.
struct DamListRun {
    const DamMultiYearListLayout* form = nullptr;
    QString word;
    std::array<YearSlot, kSlots> years;
    long blocks = 1;
    QString shownClass, shownOrder, shownFamily;
    QString lastNo = QStringLiteral("0");
    long lastIndex = -1;  // the record written last (a record written anew on the next page has the same)

    QString table(int n) const
    {
        return QStringLiteral("T_") + word + QStringLiteral("_経年確認状況一覧表_") + QString::number(n);
    }
    long offset(long block) const { return block * form->blockColumns; }
    long slotColumn(long i) const { return offset(i / kSlotsPerBlock) + form->yearColumns[size_t(i % kSlotsPerBlock)]; }
    long lastColumn() const { return offset(blocks - 1) + form->printedColumns; }
};

// The template block before any page is made: header, column blocks, year headings.
bool prepareDamTemplate(DamListRun& run, xlsx::Worksheet* ws, VariablePageLayout* pages)
{
    const DamMultiYearListLayout& f = *run.form;
    WriteSurveyHeader(ws, f.header);
    run.blocks = readYearSlots(run.table(2), run.years, nullptr, nullptr);
    CopyYearBlocks(ws, run.blocks, f.blockColumns);
    for (long b = 0; b < run.blocks; ++b)
        if (run.years[size_t(b * kSlotsPerBlock)].present)
            for (long i = b * kSlotsPerBlock; i < (b + 1) * kSlotsPerBlock; ++i)
                SetCellText(ws, kHeadingRow, run.slotColumn(i), run.years[size_t(i)].heading);
    pages->lastColumn = run.lastColumn();
    return true;
}

void writeDamRow(DamListRun& run, ReportRecord& r)
{
    using Headings = DamMultiYearListLayout::Headings;
    const DamMultiYearListLayout& f = *run.form;
    Recordset& rs = *r.rs;
    xlsx::Worksheet* ws = r.sheet;
    const long row = r.row;
    const bool pageTop = r.rowOnPage == 1;
    // The row's headings: those shown go into every block and block 1's measuring column.
    auto show = [&](long column, long measure, const QString& text) {
        for (long b = 0; b < run.blocks; ++b) SetCellText(ws, row, run.offset(b) + column, text);
        r.measuring.push_back({measure, text});
    };
    auto field = [&rs](const char* name) { return NullToText(rs.Fields(QString::fromUtf8(name))); };

    switch (f.headings) {
    case Headings::None:
        break;
    case Headings::Benthic: {
        // A record written anew on the next page shows its headings there again:
        // the row that showed them went with the rest of the old page.
        if (r.index == run.lastIndex) run.shownClass = run.shownOrder = run.shownFamily = QString();
        const QString cls = field("網名"), order = field("目名"), family = field("科名");
        if (cls != run.shownClass) {
            show(f.taxonClass, f.classMeasure, cls);
            run.shownClass = cls;
            run.shownOrder = run.shownFamily = QString();
        }
        if (order != run.shownOrder) {
            show(f.order, f.orderMeasure, order);
            run.shownOrder = order;
            run.shownFamily = QString();
        }
        if (family != run.shownFamily) {
            show(f.family, f.familyMeasure, family);
            run.shownFamily = family;
        }
        break;
    }
    case Headings::Birds: {
        const QString no = NumToText(rs.Fields(QStringLiteral("No")));
        if (vb::Val(no) != 0) run.lastNo = no;
        const QString family = field("科名");
        if (family != run.shownFamily || pageTop) {
            show(f.family, f.familyMeasure, family);
            run.shownFamily = family;
        } else {
            for (long b = 0; b < run.blocks; ++b)
                for (size_t m = 0; m + 1 < f.familyMerges.size(); m += 2)
                    MergeCellRange(ws, row - 1, run.offset(b) + f.familyMerges[m], row, run.offset(b) + f.familyMerges[m + 1]);
        }
        break;
    }
    case Headings::Insects: {
        const QString order = field("目名"), family = field("科名");
        if (order != run.shownOrder || pageTop) {
            show(f.order, f.orderMeasure, order);
            run.shownOrder = order;
            run.shownFamily = QString();
        }
        if (family != run.shownFamily || pageTop) {
            show(f.family, f.familyMeasure, family);
            run.shownFamily = family;
        }
        break;
    }
    }
    run.lastIndex = r.index;

    const QString no = field("No");
    for (long b = 0; b < run.blocks; ++b) SetCellText(ws, row, run.offset(b) + f.no, no);
    show(f.species, f.speciesMeasure, field("種名"));
    if (f.scientific) show(f.scientific, f.scientificMeasure, field("学名"));
    for (long i = 0; i < kSlots; ++i)
        if (run.years[size_t(i)].present &&
            NullToText(rs.Fields(QStringLiteral("年度") + QString::number(i + 1))) == QStringLiteral("1"))
            SetCellText(ws, row, run.slotColumn(i), QStringLiteral("●"));
}

// The count row under the last page's data rows: every year's species count
// ("0" for a year without one) and, for birds, the last species number.
void writeDamCounts(const DamListRun& run, xlsx::Worksheet* ws, long row)
{
    for (long i = 0; i < kSlots; ++i)
        if (run.years[size_t(i)].present) SetCellText(ws, row, run.slotColumn(i), QString::number(run.years[size_t(i)].count));
    if (run.form->speciesTotalColumn) SetCellText(ws, row, run.form->speciesTotalColumn, run.lastNo + QStringLiteral("種"));
}

bool WriteDamMultiYearList(const DamMultiYearListLayout& form, const QString& sheetName)
{
    auto run = std::make_shared<DamListRun>();
    run->form = &form;
    run->word = GetBunyaName(ReportLib.KihonData.分野コード);

    ReportModuleSpec spec;
    spec.entryName = form.entry;
    spec.table = run->table(1);
    spec.hideAutomaticPageBreaks = true;
    spec.writeHeader = [](xlsx::Worksheet*) {};  // on the template block before its columns are copied
    spec.beforeRows = [run](xlsx::Worksheet* ws, VariablePageLayout* pages) { return prepareDamTemplate(*run, ws, pages); };
    VariablePageLayout pages;
    pages.pageHeight = form.pageRows;
    pages.headerRows = kHeadingRow;
    pages.dataRowsPerPage = form.dataRows;
    pages.standardRowHeight = kRowHeight;
    pages.closingRows = 1;
    pages.closingHeight = form.countHeight;
    pages.rounding = VariablePageLayout::Rounding::HalfEven;
    pages.rebuild = true;
    pages.lineKind = 1;
    pages.fillBelowClosingRows = true;
    spec.pages = pages;
    spec.writeRecord = [run](ReportRecord& r) { writeDamRow(*run, r); };
    spec.afterLastPage = [run](xlsx::Worksheet* ws, const LastPageRows& last) { writeDamCounts(*run, ws, last.lastDataRow + 1); };
    spec.afterRecords = [run](xlsx::Worksheet* ws, long, long) {
        FinishYearBlocks(ws, run->form->zeroWidth, run->blocks, run->form->blockColumns);
    };
    return RunReportModule(spec, sheetName);
}

}  // namespace multi_year_confirmation_lists

bool A_KeinenKakunin1_D(const QString& sheetName)
{
    return multi_year_confirmation_lists::WriteDamMultiYearList(kDamMultiYearFishPlants, sheetName);
}
bool A_KeinenKakunin2_D(const QString& sheetName)
{
    return multi_year_confirmation_lists::WriteDamMultiYearList(kDamMultiYearBenthic, sheetName);
}
bool A_KeinenKakunin3_D(const QString& sheetName)
{
    return multi_year_confirmation_lists::WriteDamMultiYearList(kDamMultiYearBirds, sheetName);
}
bool A_KeinenKakunin5_D(const QString& sheetName)
{
    return multi_year_confirmation_lists::WriteDamMultiYearList(kDamMultiYearInsects, sheetName);
}

namespace multi_year_confirmation_lists {

const bool registered =
    RegisterReportModule(QStringLiteral("A_KeinenKakunin1_D"), [](const ReportEntryArgs& a) { return A_KeinenKakunin1_D(a.sheetName); }) &&
    RegisterReportModule(QStringLiteral("A_KeinenKakunin2_D"), [](const ReportEntryArgs& a) { return A_KeinenKakunin2_D(a.sheetName); }) &&
    RegisterReportModule(QStringLiteral("A_KeinenKakunin3_D"), [](const ReportEntryArgs& a) { return A_KeinenKakunin3_D(a.sheetName); }) &&
    RegisterReportModule(QStringLiteral("A_KeinenKakunin5_D"), [](const ReportEntryArgs& a) { return A_KeinenKakunin5_D(a.sheetName); }) &&
    RegisterReportModule(QStringLiteral("A_KeinenKakunin1"),
                         [](const ReportEntryArgs& a) { return WriteMultiYearList(kMultiYearFishBenthicPlants, a.sheetName); }) &&
    RegisterReportModule(QStringLiteral("A_KeinenKakunin2"),
                         [](const ReportEntryArgs& a) { return WriteMultiYearList(kMultiYearBirds, a.sheetName); }) &&
    RegisterReportModule(QStringLiteral("A_KeinenKakunin3"),
                         [](const ReportEntryArgs& a) { return WriteMultiYearList(kMultiYearInsects, a.sheetName); });

}  // namespace multi_year_confirmation_lists

}  // namespace fendle
