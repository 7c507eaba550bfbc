// P_YuusensyuIchiran (m_P_YuusensyuIchiran): the plankton dominant-species
// lists 植物プランクトン優先種一覧表 and 動物プランクトン優先種一覧表 (整理 701,
// 702). For every survey unit of the kind (T_プランクトン_優先種一覧表_1, 区分
// from the report's name) a group of pages of 52 rows: the unit line in row 6,
// the headings "第j優占種" and the total's in row 9, and fourteen round slots
// of three rows (rows 10-51): the round's 調査時期, its dominant species (name,
// count, share; six slots of three columns a column block of 20) and its total
// merged over its slot. A slot's first row is fitted to the round's longest
// name (at least 21 pt, the two rows under it 24 pt together); the slots of a
// page keep 630 pt: a round that no longer fits moves whole to the next page,
// and the unit's last page hides empty slots for first rows that grew, row 52
// taking the rest. Column blocks stand to the right, each behind a column
// break, with the round labels copied in.
//
// Tables _2 and _3 are chosen by [Index] alone; every key is bound, and the
// rounds and species are read once for the whole sheet.

#include "reports/frame/ConfirmationMatrix.h"
#include "reports/frame/FieldSheetPages.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModuleSteps.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportProgressForm.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/SurveyHeader.h"
#include "reports/sheets/plankton/PlanktonKind.h"

#include "foundation/DbAccess.h"
#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/XlConstants.h"

#include <QCoreApplication>
#include <map>
#include <vector>

namespace fendle {

namespace plankton_dominant_species {

constexpr long kPageRows = 52, kUnitRow = 6, kHeadingRow = 9, kFirstSlotRow = 10, kSlots = 14, kClosingRow = 52;
constexpr long kBlockColumns = 20, kSlotsPerBlock = 6;
constexpr long kFirstRowHeight = 21, kFurtherRowsHeight = 24, kSlotHeight = 45, kBudget = kSlots * kSlotHeight;
constexpr double kMeasuringWidth = 12;

const MatrixLayout kMatrix{.pageRows = kPageRows, .firstDataRow = kFirstSlotRow, .rowsPerPage = kSlots * 3,
                           .blockColumns = kBlockColumns, .nameColumns = 2, .firstUnitColumn = 3,
                           .unitsPerBlock = kSlotsPerBlock};
constexpr SurveyHeaderLayout kHeader = SurveyHeaderAt({1, 5, 9, 13, 17}, SurveyHeaderLayout::RiverOrDam::Dam);

const QString kUnits = QStringLiteral("T_プランクトン_優先種一覧表_1");
const QString kRounds = QStringLiteral("T_プランクトン_優先種一覧表_2");
const QString kSpecies = QStringLiteral("T_プランクトン_優先種一覧表_3");

// The first column of species slot j (from 1): six slots of three columns a block.
long slotColumn(long j) { return kBlockColumns * ((j - 1) / kSlotsPerBlock) + 3 + 3 * ((j - 1) % kSlotsPerBlock); }

QString text(Recordset& rs, const QString& field) { return NullToText(rs.Fields(field)); }
struct Species {
    QString name, count, share;
};
struct Round {
    QString season, total;
    std::vector<Species> species;
};

// The rounds of one unit in 出力順, each with its species.
std::vector<Round> readRounds(int32_t index)
{
    std::vector<std::pair<int32_t, Round>> rounds;
    RecordsetPtr rs = RequireReportRows(kRounds, QStringLiteral("[Index]=?"), {index});
    for (; !rs->Eof(); rs->MoveNext())
        rounds.push_back({PlanktonKey(*rs, QStringLiteral("調査回")),
                          Round{text(*rs, QStringLiteral("調査時期")), text(*rs, QStringLiteral("合計")), {}}});
    CloseRecordset(rs);
    std::map<int32_t, std::vector<Species>> species;
    rs = RequireReportRows(kSpecies, QStringLiteral("[Index]=?"), {index});
    for (; !rs->Eof(); rs->MoveNext())
        species[PlanktonKey(*rs, QStringLiteral("調査回"))].push_back(
            {text(*rs, QStringLiteral("学名")), text(*rs, QStringLiteral("個体数")), text(*rs, QStringLiteral("割合"))});
    CloseRecordset(rs);
    std::vector<Round> out;
    for (auto& [round, r] : rounds) {
        r.species = species[round];
        out.push_back(std::move(r));
    }
    return out;
}

struct Unit {
    int32_t index;
    QString districtNo, districtName, method, layer;
    std::vector<Round> rounds;
    long speciesMax = 0;
};

class DominantSheet {
public:
    DominantSheet(xlsx::Worksheet* ws, int32_t kind, long lastColumn)
        : ws_(ws), kind_(kind), lastColumn_(lastColumn), pages_(ws, FieldSheetLayout{.pageRows = kPageRows, .lastColumn = lastColumn})
    {
    }
    FieldSheetPages& pages() { return pages_; }

    // WriteYuusenHeaders: a page of the unit with its line, headings and the
    // total merged over each slot.
    long unitPage(const Unit& u, bool first)
    {
        const long page = first ? pages_.begin() : pages_.addPage();
        const long total = slotColumn(u.speciesMax + 1);
        const long heading = pages_.row(page, kHeadingRow);
        for (long j = 1; j <= u.speciesMax; ++j)
            SetCellText(ws_, heading, slotColumn(j), QStringLiteral("第") + QString::number(j) + QStringLiteral("優占種"));
        SetCellText(ws_, heading, total, kind_ == 1 ? QStringLiteral("合計（細胞数/L）") : QStringLiteral("合計（個体数/m3）"));
        for (long s = 0; s < kSlots; ++s) {
            const long r = pages_.row(page, kFirstSlotRow + 3 * s);
            MergeCellRange(ws_, r, total, r + 2, total + 1);
            SetHorizontalAlignment(ws_, xlsx::xlCenter, r, total, r + 2, total + 1);
        }
        blankSlotsAfterTotal(page, total);
        const long line = pages_.row(page, kUnitRow);
        for (long b = 0; b * kBlockColumns < lastColumn_; ++b) {
            SetCellText(ws_, line, b * kBlockColumns + 1, u.districtNo);
            SetCellText(ws_, line, b * kBlockColumns + 5, u.districtName);
            SetCellText(ws_, line, b * kBlockColumns + 9, u.method);
            SetCellText(ws_, line, b * kBlockColumns + 12, u.layer);
        }
        return page;
    }

    // WriteYuusenRows: the unit's rounds, fourteen slots of 630 pt a page.
    void writeRounds(const Unit& u, long& progress)
    {
        long page = unitPage(u, pages_.pageCount() == 0);
        long slot = 1, used = 0;
        const long total = slotColumn(u.speciesMax + 1);
        for (size_t i = 0; i < u.rounds.size();) {
            const Round& round = u.rounds[i];
            const long r = pages_.row(page, kFirstSlotRow + 3 * (slot - 1));
            SetCellText(ws_, r, 1, round.season);
            SetCellText(ws_, r, total, round.total);
            QString longest;
            for (size_t j = 0; j < round.species.size(); ++j) {
                const long c = slotColumn(long(j) + 1);
                SetCellText(ws_, r, c + 1, round.species[j].name);
                SetCellText(ws_, r + 1, c, round.species[j].count);
                SetCellText(ws_, r + 2, c, round.species[j].share);
                if (round.species[j].name.size() > longest.size()) longest = round.species[j].name;
            }
            // The first row as high as the longest name needs, never more than
            // a page's slots can give (a name taller than that is cut).
            long h = FitRowHeight(ws_, r, {{lastColumn_ + 1, longest}}, kFirstRowHeight, RowHeightRounding::HalfEven);
            if (h > kBudget - kFurtherRowsHeight) {
                h = kBudget - kFurtherRowsHeight;
                ws_->setRowHeight(int(r), double(h));
            }
            const long before = used;
            used += h + kFurtherRowsHeight;
            ++slot;
            if (used < kBudget || (used == kBudget && slot == kSlots + 1) || before == 0) {
                // The round stays (the first round of a page always does).
                ++i;
                SetProgBarValue(int32_t(++progress));
                if (used >= kBudget && i < u.rounds.size()) {
                    page = unitPage(u, false);
                    slot = 1;
                    used = 0;
                }
                continue;
            }
            // The round moves whole to the next page: its slot and the ones
            // under it are emptied and share what the page has left.
            const long rows = pages_.row(page, kClosingRow - 1) - r + 1;
            ws_->clearContents({int(r), 1, int(r + rows - 1), int(lastColumn_)});
            for (long k = 0; k < rows; ++k) {
                ws_->setRowHeight(int(r + k), double(kBudget - before) / double(rows));
            }
            SetRangeBorders(ws_, r - 1, 1, r - 1, tableEnd_, 0, 0, 0, 1, 0, 0, xlsx::xlMedium);
            page = unitPage(u, false);
            slot = 1;
            used = 0;
        }
        // The last page: slots whose first rows grew are paid for by hiding
        // empty slots from the bottom; row 52 takes what is left over.
        if (slot != kSlots + 1 && used != 0 && used > (slot - 1) * kSlotHeight) {
            const long bottom = pages_.row(page, kClosingRow - 1);
            long a = 0;
            while ((slot - 1) * kSlotHeight <= used && bottom - a - 2 > pages_.row(page, kFirstSlotRow + 3 * (slot - 1)) - 1) {
                for (long k = 0; k < 3; ++k) ws_->setRowHeight(int(bottom - a - k), 0);
                used -= kSlotHeight;
                a += 3;
            }
            SetRangeBorders(ws_, bottom - a, 1, bottom - a, tableEnd_, 0, 0, 0, 1, 0, 0, xlsx::xlMedium);
            const long closing = bottom + 1;
            ws_->setRowHeight(int(closing), ws_->rowHeight(int(closing)) + double((slot - 1) * kSlotHeight - used));
        }
    }

private:
    // The slots right of the total (the total takes its slot's columns, the
    // merge absorbing the slot's own cells) have no species of this unit:
    // they print blank, without headings or rules, and the total's slot
    // closes the table with the outline's medium edge.
    void blankSlotsAfterTotal(long page, long total)
    {
        const long top = pages_.row(page, kHeadingRow), bottom = pages_.row(page, kClosingRow - 1);
        tableEnd_ = std::min(lastColumn_, std::max<long>(total + 1, ws_->mergeArea(int(top + 1), int(total)).c2));
        if (tableEnd_ >= lastColumn_) return;
        const xlsx::CellRect rest{int(top), int(tableEnd_ + 1), int(bottom), int(lastColumn_)};
        ws_->unmerge(rest);
        ws_->clear(rest);
        SetRangeBorders(ws_, top, tableEnd_, bottom, tableEnd_, 0, 1, 0, 0, 0, 0, xlsx::xlMedium);
    }

    xlsx::Worksheet* ws_;
    int32_t kind_;
    long lastColumn_;
    long tableEnd_ = 0;  // the unit's last ruled column: its total's
    FieldSheetPages pages_;
};

bool P_YuusensyuIchiran(const QString& sheetName)
{
    const std::optional<int32_t> kind = RequirePlanktonKind(sheetName);
    if (!kind) return false;

    ReportLogScope logScope;
    RecordsetPtr rs;
    try {
        xlsx::Worksheet* ws = CopyReportSheet(sheetName);
        if (!ws) return false;
        WriteSurveyHeader(ws, kHeader);

        // The units with their rounds and species, read once; the most
        // species of a round set the column blocks (and one slot for the total).
        std::vector<Unit> units;
        long maxSpecies = 0, totalRounds = 0;
        rs = RequireReportRows(kUnits, QStringLiteral("区分=?"), {*kind}, QStringLiteral("[Index]"));
        for (; !rs->Eof(); rs->MoveNext()) {
            Unit u{PlanktonKey(*rs, QStringLiteral("Index")), text(*rs, QStringLiteral("地区番号")),
                   text(*rs, QStringLiteral("地区名")), text(*rs, QStringLiteral("プランクトン調査方法")),
                   text(*rs, QStringLiteral("採取層")), readRounds(PlanktonKey(*rs, QStringLiteral("Index")))};
            for (const Round& r : u.rounds) u.speciesMax = std::max(u.speciesMax, long(r.species.size()));
            maxSpecies = std::max(maxSpecies, u.speciesMax);
            totalRounds += long(u.rounds.size());
            units.push_back(std::move(u));
        }
        CloseRecordset(rs);
        SetProgBarMax(int32_t(totalRounds));

        ConfirmationMatrix m(ws, kMatrix);
        m.makeColumnBlocks(maxSpecies + 1);
        const long lastColumn = m.lastColumn();
        ws->setColumnWidth(int(lastColumn + 1), kMeasuringWidth);
        ws->cells(1, int(lastColumn + 1)).entireColumn().setHorizontalAlignment(xlsx::xlLeft);
        ws->cells(1, int(lastColumn + 1)).entireColumn().setWrapText(true);
        if (units.empty()) {
            SetCellText(ws, 3, 1, QStringLiteral("対象データがありません"));
            return true;
        }

        DominantSheet sheet(ws, *kind, lastColumn);
        long progress = 0;
        for (const Unit& u : units) {
            QCoreApplication::processEvents();
            if (ReportLib.CancelFlag) return false;
            sheet.writeRounds(u, progress);
        }
        if (!m.finishColumns()) return false;
        sheet.pages().finish();
        ws->activeCell = QStringLiteral("A1");
        return true;
    } catch (...) {
        // Any failed step ends the sheet: nothing half written is saved.
        ShowSheetError(QStringLiteral("P_YuusensyuIchiran"));
    }
    CloseRecordset(rs);
    return false;
}

const bool registered = RegisterReportModule(QStringLiteral("P_YuusensyuIchiran"),
                                             [](const ReportEntryArgs& a) { return P_YuusensyuIchiran(a.sheetName); });

}  // namespace plankton_dominant_species

}  // namespace fendle
