// P_Kakuninjyoukyoichiran (m_P_Kakuninjyoukyoichiran): the plankton
// confirmation lists 植物プランクトン確認状況一覧表 and 動物プランクトン確認状況一覧表
// (整理 703, 704). For every survey unit of the kind (district, method and
// layer: T_プランクトン_確認状況一覧表_1 by 区分 from the report's name) a group
// of pages of 36 rows: the unit line in row 6, the unit's rounds (table _3)
// as headings in row 10, its species (table _2) in rows 11-36, 26 a page,
// with 綱名, 目名 and 科名 only where they change and on a page's first row,
// and the count of each species in each round (table _4). Four rounds a
// column block of 20 columns (A:T); the unit with the most rounds sets the
// blocks of every page, each block to the right printing on pages of its own
// with the species part repeated.
//
// Tables _2 to _4 are chosen by [Index] alone (Index names one unit across
// both kinds; the word is quoted, it is a keyword of SQL). Every key is
// bound; each unit's rounds and counts are read once.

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

#include <QCoreApplication>
#include <map>
#include <utility>
#include <vector>

namespace fendle {

namespace plankton_confirmation_list {

constexpr long kPageRows = 36, kUnitRow = 6, kRoundRow = 10, kFirstSpeciesRow = 11, kSpeciesRows = 26;
constexpr long kBlockColumns = 20, kNameColumns = 16, kFirstRoundColumn = 17, kRoundsPerBlock = 4;
constexpr long kNo = 1, kClass = 3, kOrder = 6, kFamily = 8, kName = 12;

const MatrixLayout kMatrix{.pageRows = kPageRows, .firstDataRow = kFirstSpeciesRow, .rowsPerPage = kSpeciesRows,
                           .blockColumns = kBlockColumns, .nameColumns = kNameColumns,
                           .firstUnitColumn = kFirstRoundColumn, .unitsPerBlock = kRoundsPerBlock};
constexpr SurveyHeaderLayout kHeader = SurveyHeaderAt({1, 5, 9, 13, 17}, SurveyHeaderLayout::RiverOrDam::Dam);

const QString kUnits = QStringLiteral("T_プランクトン_確認状況一覧表_1");
const QString kSpecies = QStringLiteral("T_プランクトン_確認状況一覧表_2");
const QString kRounds = QStringLiteral("T_プランクトン_確認状況一覧表_3");
const QString kCounts = QStringLiteral("T_プランクトン_確認状況一覧表_4");

QString text(Recordset& rs, const QString& field) { return NullToText(rs.Fields(field)); }
struct Round {
    int32_t round;
    QString heading;
};

// The rounds of one unit in 出力順.
std::vector<Round> readRounds(int32_t index)
{
    std::vector<Round> rounds;
    RecordsetPtr rs = RequireReportRows(kRounds, QStringLiteral("[Index]=?"), {index});
    for (; !rs->Eof(); rs->MoveNext())
        rounds.push_back({PlanktonKey(*rs, QStringLiteral("調査回")), text(*rs, QStringLiteral("調査時期"))});
    CloseRecordset(rs);
    return rounds;
}

// WriteKakuninRows: the unit's species from its first page on, 26 a page,
// a continuation page repeating rows 1-10 (header, unit line, round headings).
void WriteKakuninRows(FieldSheetPages& pages, const ConfirmationMatrix& m, int32_t index,
                      const std::vector<Round>& rounds, long& progress)
{
    // The counts of the unit: (調査回, 出力順 of the species row) → 個体数.
    std::map<std::pair<int32_t, int32_t>, QString> counts;
    RecordsetPtr c = RequireReportRows(kCounts, QStringLiteral("[Index]=?"), {index});
    for (; !c->Eof(); c->MoveNext()) {
        if (c->Fields(QStringLiteral("出力順")).Value().isNullOrEmpty()) continue;  // belongs to no species row
        counts[{PlanktonKey(*c, QStringLiteral("調査回")), PlanktonKey(*c, QStringLiteral("出力順"))}] = text(*c, QStringLiteral("個体数"));
    }
    CloseRecordset(c);

    xlsx::Worksheet* ws = pages.sheet();
    RecordsetPtr rs = RequireReportRows(kSpecies, QStringLiteral("[Index]=?"), {index});
    long page = pages.pageCount(), line = 1;
    QString shownClass, shownOrder, shownFamily;
    for (; !rs->Eof(); rs->MoveNext()) {
        if (line > kSpeciesRows) {
            page = pages.addPage(kRoundRow);
            line = 1;
        }
        const long row = pages.row(page, kFirstSpeciesRow + line - 1);
        SetCellText(ws, row, kNo, text(*rs, QStringLiteral("No")));
        const QString cls = text(*rs, QStringLiteral("綱名")), order = text(*rs, QStringLiteral("目名")),
                      family = text(*rs, QStringLiteral("科名"));
        bool lower = line == 1;  // a page's first row shows every level
        if (lower || cls != shownClass) {
            SetCellText(ws, row, kClass, cls);
            shownClass = cls;
            lower = true;
        }
        if (lower || order != shownOrder) {
            SetCellText(ws, row, kOrder, order);
            shownOrder = order;
            lower = true;
        }
        if (lower || family != shownFamily) {
            SetCellText(ws, row, kFamily, family);
            shownFamily = family;
        }
        SetCellText(ws, row, kName, text(*rs, QStringLiteral("和名")));
        // A species row without 出力順 has no counts (they are keyed by it).
        if (!rs->Fields(QStringLiteral("出力順")).Value().isNullOrEmpty()) {
            const int32_t number = PlanktonKey(*rs, QStringLiteral("出力順"));
            for (size_t n = 0; n < rounds.size(); ++n) {
                const auto it = counts.find({rounds[n].round, number});
                if (it != counts.end()) SetCellText(ws, row, m.unitColumn(long(n)), it->second);
            }
        }
        ++line;
        SetProgBarValue(int32_t(++progress));
    }
    CloseRecordset(rs);
}

bool P_Kakuninjyoukyoichiran(const QString& sheetName)
{
    const std::optional<int32_t> kind = RequirePlanktonKind(sheetName);
    if (!kind) return false;

    ReportLogScope logScope;
    RecordsetPtr rs;
    try {
        xlsx::Worksheet* ws = CopyReportSheet(sheetName);
        if (!ws) return false;
        WriteSurveyHeader(ws, kHeader);

        // The units of the kind, their rounds read once each; the unit with
        // the most rounds sets the column blocks.
        rs = RequireReportRows(kUnits, QStringLiteral("区分=?"), {*kind}, QStringLiteral("[Index]"));
        std::map<int32_t, std::vector<Round>> roundsOf;
        long maxRounds = 0, totalRounds = 0;
        for (; !rs->Eof(); rs->MoveNext()) {
            const int32_t index = PlanktonKey(*rs, QStringLiteral("Index"));
            if (!roundsOf.count(index)) roundsOf[index] = readRounds(index);
            maxRounds = std::max(maxRounds, long(roundsOf[index].size()));
            totalRounds += long(roundsOf[index].size());
        }
        SetProgBarMax(int32_t(totalRounds));

        ConfirmationMatrix m(ws, kMatrix);
        m.makeColumnBlocks(maxRounds);
        if (roundsOf.empty()) {
            SetCellText(ws, 3, 1, QStringLiteral("対象データがありません"));
            CloseRecordset(rs);
            return true;
        }
        FieldSheetPages pages(ws, FieldSheetLayout{.pageRows = kPageRows, .lastColumn = m.lastColumn()});
        long progress = 0;
        rs->MoveFirst();
        bool first = true;
        for (; !rs->Eof(); rs->MoveNext()) {
            QCoreApplication::processEvents();
            if (ReportLib.CancelFlag) {
                CloseRecordset(rs);
                return false;
            }
            // Every unit starts on a page of its own.
            const long page = first ? pages.begin() : pages.addPage();
            first = false;
            const int32_t index = PlanktonKey(*rs, QStringLiteral("Index"));
            const std::vector<Round>& rounds = roundsOf[index];
            for (size_t n = 0; n < rounds.size(); ++n)
                SetCellText(ws, pages.row(page, kRoundRow), m.unitColumn(long(n)), rounds[n].heading);
            // The unit line stands in the species part, which every block repeats.
            const long unitRow = pages.row(page, kUnitRow);
            SetCellText(ws, unitRow, 1, text(*rs, QStringLiteral("地区番号")));
            SetCellText(ws, unitRow, 5, text(*rs, QStringLiteral("地区名")));
            SetCellText(ws, unitRow, 9, text(*rs, QStringLiteral("プランクトン調査方法")));
            SetCellText(ws, unitRow, 13, text(*rs, QStringLiteral("採取層")));
            WriteKakuninRows(pages, m, index, rounds, progress);
        }
        CloseRecordset(rs);
        if (!m.finishColumns()) return false;
        pages.finish();
        ws->activeCell = QStringLiteral("A1");
        return true;
    } catch (...) {
        // Any failed step ends the sheet: nothing half written is saved.
        ShowSheetError(QStringLiteral("P_Kakuninjyoukyoichiran"));
    }
    CloseRecordset(rs);
    return false;
}

const bool registered = RegisterReportModule(QStringLiteral("P_Kakuninjyoukyoichiran"), [](const ReportEntryArgs& a) {
    return P_Kakuninjyoukyoichiran(a.sheetName);
});

}  // namespace plankton_confirmation_list

}  // namespace fendle
