// JuyoshuKeinen and Ki_JuyoshuKeinen
//: the important-species lists 重要種一覧表 of the
// river edition (整理 1) and the base map's lists (整理 1 of the base map,
// and 重要な群落一覧表, 整理 8). One row per row of T_<group>_重要種一覧表 in
// 出力順 order: species, category, river, distance, (位置), the
// investigators and the habitat status; rows of one species share one merged
// species cell, and within a species rows of one category one merged category
// cell (JuyoshuKeinen compares the category by name, Ki_JuyoshuKeinen by its
// code, afresh for every species). JuyoshuKeinen adds a "○" under each survey
// year that confirmed the species: up to twelve years (labels from
// T_<group>_重要種一覧表_2), four to a column block of 26 columns, up to three
// blocks side by side. The legend of important-species categories stands at
// the foot of every page. Rows are fitted by measuring columns right of the
// printed block (whole points, 21 pt at least) and paged by printed height;
// merges never span two pages (a merge cut by a row that moves on keeps its
// rows above). One routine over a layout row per list.

#include "reports/sheets/common/ImportantSpeciesLists.h"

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

#include <array>
#include <memory>
#include <vector>

namespace fendle {

namespace important_species_lists {

constexpr long kYearCount = 12, kYearsPerBlock = 4;
constexpr long kHeadingRows = 6, kYearRow = 6, kRowHeight = 21;

// The state of one run.
struct ImportantRun {
    ImportantListLayout form;
    QString word;
    bool showPosition = false;
    std::array<QString, kYearCount> labels;
    std::array<bool, kYearCount> inUse{};
    long blocks = 1;
    LegendSize legend;
    long shownSpecies = 0;
    QString shownSpeciesName;
    QString shownCategory;
    long shownCategoryCode = -1;

    long offset(long block) const { return block * form.blockColumns; }
    long yearColumn(long i) const { return offset(i / kYearsPerBlock) + form.firstYearColumn + i % kYearsPerBlock; }
    long lastColumn() const { return offset(blocks - 1) + form.printedColumns; }
};

// The year labels: the first row of table _2 (empty or "0": not in use).
void readYearLabels(ImportantRun& run)
{
    run.labels.fill(QStringLiteral(" "));
    RecordsetPtr rs = RequireReportRows(QStringLiteral("T_") + run.word + QStringLiteral("_重要種一覧表_2"), QString(),
                                        {}, QStringLiteral("出力順"));
    if (!rs->Eof())
        for (long i = 0; i < kYearCount; ++i) {
            const QString label = NullToText(rs->Fields(QStringLiteral("年度") + QString::number(i + 1)));
            if (label.isEmpty() || label == QStringLiteral("0")) continue;
            run.labels[size_t(i)] = label;
            run.inUse[size_t(i)] = true;
        }
    CloseRecordset(rs);
    run.blocks = run.inUse[8] ? 3 : run.inUse[4] ? 2 : 1;
}

bool prepareTemplate(ImportantRun& run, xlsx::Worksheet* ws, VariablePageLayout* pages, const QString& title)
{
    const ImportantListLayout& f = run.form;
    WriteSurveyHeader(ws, f.header);
    if (!WriteSummaryLegend(ws, f.legend, title, run.legend)) return false;
    if (f.years) {
        readYearLabels(run);
        CopyYearBlocks(ws, run.blocks, f.blockColumns);
        if (run.inUse[0])
            for (long i = 0; i < run.blocks * kYearsPerBlock; ++i) SetCellText(ws, kYearRow, run.yearColumn(i), run.labels[size_t(i)]);
    }
    pages->pageHeight = run.legend.pageRows;
    pages->dataRowsPerPage = run.legend.dataRows;
    pages->lastColumn = run.lastColumn();
    return true;
}

// Rows r − 1 and r of columns c1 … c2 in every block as one cell.
void mergeWithRowAbove(const ImportantRun& run, xlsx::Worksheet* ws, long r, long c1, long c2)
{
    for (long b = 0; b < run.blocks; ++b) MergeCellRange(ws, r - 1, run.offset(b) + c1, r, run.offset(b) + c2);
}

void writeRow(ImportantRun& run, ReportRecord& rec)
{
    const ImportantListLayout& f = run.form;
    Recordset& rs = *rec.rs;
    xlsx::Worksheet* ws = rec.sheet;
    const long r = rec.row;
    auto text = [&rs](const char* field) { return NullToText(rs.Fields(QString::fromUtf8(field))); };
    auto inBlocks = [&](long column, const QString& value) {
        for (long b = 0; b < run.blocks; ++b) SetCellText(ws, r, run.offset(b) + column, value);
    };

    const QString species = text("種名");
    const QString category = text("重要種区分名");
    // The species number: "0" & 種コード (JuyoshuKeinen; not a number ends the
    // run as an error), or 種コード as a number, else 0 (Ki_JuyoshuKeinen).
    const long code = f.categoryByCode ? long(vb::CLng(NumToText(rs.Fields(QStringLiteral("種コード")))))
                                       : long(vb::CLng(QStringLiteral("0") + text("種コード")));
    // Rows of equal codes but other names (no code at all reads as 0) are other species.
    const bool sameSpecies = rec.rowOnPage != 1 && code == run.shownSpecies &&
                             (!f.speciesByName || species == run.shownSpeciesName);
    if (sameSpecies) {
        mergeWithRowAbove(run, ws, r, 1, 1);
        mergeWithRowAbove(run, ws, r, f.species, f.speciesLast);
    } else {
        inBlocks(f.species, species);
        if (f.speciesMeasure) rec.measuring.push_back({f.speciesMeasure, species});
        run.shownSpecies = code;
        run.shownSpeciesName = species;
        run.shownCategoryCode = -1;
    }
    if (f.categoryByCode) {
        const long categoryCode = long(vb::CLng(NumToText(rs.Fields(QStringLiteral("重要種区分")))));
        if (categoryCode == run.shownCategoryCode) {
            mergeWithRowAbove(run, ws, r, f.category, f.categoryLast);
        } else {
            inBlocks(f.category, category);
            run.shownCategoryCode = categoryCode;
        }
    } else {
        if (!sameSpecies || category != run.shownCategory) {
            inBlocks(f.category, category);
            rec.measuring.push_back({f.categoryMeasure, category});
        } else {
            mergeWithRowAbove(run, ws, r, f.category, f.categoryLast);
        }
        run.shownCategory = category;
    }
    if (f.river) inBlocks(f.river, text("河川名"));
    if (f.distance) inBlocks(f.distance, text("距離"));
    if (f.position && run.showPosition) inBlocks(f.position, text("位置"));
    if (f.years)
        for (long i = 0; i < kYearCount; ++i)
            if (run.inUse[size_t(i)] && text(qPrintable(QStringLiteral("年度") + QString::number(i + 1))) == QStringLiteral("1"))
                SetCellText(ws, r, run.yearColumn(i), QStringLiteral("○"));
    const QString affiliation = text("調査者所属");
    const QString investigators =
        f.investigatorsByGroup
            ? DamInvestigatorsText(text("調査者氏名"), affiliation, ReportLib.KihonData.分野コード, ReportLib.KihonData.種別コード)
            : text("調査者氏名") + QStringLiteral("\r\n") +
                  (f.affiliationInParentheses
                       ? (affiliation.isEmpty() ? QString() : QStringLiteral("(") + affiliation + QStringLiteral(")"))
                       : affiliation);
    inBlocks(f.investigators, investigators);
    rec.measuring.push_back({f.investigatorsMeasure, investigators});
    const QString habitat = text("生息状況");
    inBlocks(f.habitat, habitat);
    rec.measuring.push_back({f.habitatMeasure, habitat});
}

bool WriteImportantList(const ImportantListLayout& form, const QString& sheetName)
{
    auto run = std::make_shared<ImportantRun>();
    run->form = form;
    const int16_t group = ReportLib.KihonData.分野コード;
    run->word = GetBunyaName(group);
    run->showPosition = group != 1 && group != 2;
    if (group == 2 && form.years) run->form.legend.importantHeading = QStringLiteral("指定区分（重要種）");

    ReportModuleSpec spec;
    spec.entryName = form.entry;
    spec.table = QStringLiteral("T_") + run->word + QStringLiteral("_重要種一覧表");
    spec.hideAutomaticPageBreaks = true;
    spec.writeHeader = [](xlsx::Worksheet*) {};  // on the template block before its columns are copied
    spec.beforeRows = [run, sheetName](xlsx::Worksheet* ws, VariablePageLayout* pages) {
        return prepareTemplate(*run, ws, pages, sheetName);
    };
    VariablePageLayout pages;
    pages.headerRows = kHeadingRows;
    pages.standardRowHeight = kRowHeight;
    pages.rounding = VariablePageLayout::Rounding::Down;
    pages.rebuild = true;
    pages.lineKind = 1;
    pages.padHeight = form.gapRowHeight;
    pages.fillBelowClosingRows = form.gapRowHeight < 0;  // no closing rows: the row under the data rows
    spec.pages = pages;
    spec.writeRecord = [run](ReportRecord& r) { writeRow(*run, r); };
    if (!form.lastPageGroups.empty())
        spec.beforeLastPage = [run](xlsx::Worksheet* ws, const LastPageRows& last) {
            if (!last.full()) MergeColumnGroups(ws, last.firstEmptyRow, last.lastDataRow, run->form.lastPageGroups);
        };
    spec.afterRecords = [run](xlsx::Worksheet* ws, long, long) {
        FinishYearBlocks(ws, run->form.hiddenColumns, run->blocks, run->form.blockColumns);
    };
    return RunReportModule(spec, sheetName);
}

}  // namespace important_species_lists

QString DamInvestigatorsText(const QString& name, const QString& affiliation, long bunyaCode, long shubetsuCode)
{
    if (name.isEmpty()) return QString();
    // The name as stored (only blanks around it dropped by the field read).
    if (bunyaCode == 1 || (bunyaCode == 3 && shubetsuCode == 2)) return name + QStringLiteral("\r\n") + affiliation;
    return name + QStringLiteral("\r\n（") + affiliation + QStringLiteral("）");
}

bool A_JuyoKeinenKakunin_D(const QString& sheetName)
{
    return important_species_lists::WriteImportantList(kImportantDamList, sheetName);
}

namespace important_species_lists {

const bool registered =
    RegisterReportModule(QStringLiteral("A_JuyoKeinenKakunin_D"),
                         [](const ReportEntryArgs& a) { return A_JuyoKeinenKakunin_D(a.sheetName); }) &&
    RegisterReportModule(QStringLiteral("JuyoshuKeinen"),
                         [](const ReportEntryArgs& a) { return WriteImportantList(kImportantRiverList, a.sheetName); }) &&
    RegisterReportModule(QStringLiteral("Ki_JuyoshuKeinen"),
                         [](const ReportEntryArgs& a) { return WriteImportantList(kImportantBaseMapList, a.sheetName); });

}  // namespace important_species_lists

}  // namespace fendle
