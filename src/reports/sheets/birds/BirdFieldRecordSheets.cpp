// C_ShudanKirokuhyou, C_SpotKirokuhyou: the bird field records 現地記録票（集団分布地）
// (現地調査 403) and 現地記録票（スポットセンサス法） (現地調査 401). A page
// for every round of every district: the round's conditions in rows 4-9
// (the staff as one text in Q7), the species in fitted rows of at least
// 15 pt from row 12 (11) with the filler row 24, the habitat classes from
// row 33 (a fixed count a page) and the notes in J46 (J45). A round whose
// lists run over continues on pages that repeat rows 1-9 (1-8) and the
// notes; on the spot-census sheet D9 numbers the pages of a round.
// Tables T_鳥類_現地記録票（…）_1 (districts), _2 (rounds), _3 (species),
// _4 (habitat) and T_調査担当者一覧, every key bound.
//
// The twins differ only in their layout row; one routine writes both.

#include "reports/sheets/birds/BirdSheetCommon.h"

#include "reports/frame/FieldSheetPages.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModuleSteps.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportProgressForm.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/SurveyHeader.h"

#include "foundation/DbAccess.h"
#include "foundation/ExcelOps.h"
#include "platform/xlsx/Worksheet.h"

#include <vector>

namespace fendle {

namespace bird_field_record_sheets {

constexpr long kLastColumn = 21;  // U
constexpr long kMeasuringName = 22, kMeasuringBehaviour = 23, kMeasuringRemark = 24;  // V, W, X
constexpr long kHabitatFirstRow = 33;
constexpr long kFillerRow = 24;

// How a species field becomes its cell.
enum class CellKind : uint8_t {
    Text,    // NullToText
    Number,  // NumToText: "0" for an empty or non-numeric field
    Marked,  // "○" when NumToText is 1
    Flag,    // "○" for a true Yes/No (nothing when empty)
};

struct SpeciesCell {
    long column;
    const char* field;
    CellKind kind;
};

// A cell of the round's conditions (page row, column, field); a field of ""
// is a text the module composes (weather, date, times, staff).
struct RoundCell {
    long row, column;
    const char* field;
};

struct FieldRecordSheet {
    const char* tag;
    const char* title;  // the tables' title: T_鳥類_<title>_n
    SurveyHeaderLayout header;
    std::initializer_list<int> countedTables;
    bool noDataWithoutDistricts;  // no district rows: the no-data text
    FieldSheetLayout page;
    std::vector<RoundCell> roundCells;
    long pageNumberRow, pageNumberColumn;  // the page of the round (0: not shown)
    FittedRowsLayout species;
    std::vector<SpeciesCell> speciesCells;
    long habitatRows;
};

const FieldRecordSheet kColony{
    .tag = "C_ShudanKirokuhyou",
    .title = "現地記録票（集団分布地）",
    .header = SurveyHeaderAt({1, 5, 11, 15, 19}, SurveyHeaderLayout::RiverOrDam::River),
    .countedTables = {1, 2, 3, 4},
    .noDataWithoutDistricts = false,
    .page = {.pageRows = 47, .lastColumn = kLastColumn, .continuationRows = 9, .carriedCells = {{46, 10}}},
    .roundCells = {{4, 6, "調査回"}, {5, 6, "季節"}, {7, 6, "箇所番号"}, {8, 6, "主な種類"},
                   {9, 6, "利用形態"}, {6, 17, "干潟の広さ"}, {46, 10, "特記事項"}},
    .pageNumberRow = 0,
    .pageNumberColumn = 0,
    .species = {.firstRow = 12, .rows = 12, .minHeight = 15, .fillerRow = kFillerRow,
                .rounding = RowHeightRounding::Down, .rebuild = false, .lineKind = 1, .maxHeight = 170},
    .speciesCells = {{1, "整列番号", CellKind::Text}, {3, "種名", CellKind::Text},
                     {5, "重要種", CellKind::Marked}, {6, "特定外来生物", CellKind::Marked},
                     {8, "年齢", CellKind::Text}, {10, "個体数", CellKind::Text},
                     {12, "同定手段", CellKind::Text}, {13, "繁殖行動", CellKind::Text},
                     {17, "巣の数", CellKind::Number}, {18, "備考", CellKind::Text}},
    .habitatRows = 15,
};

const FieldRecordSheet kSpot{
    .tag = "C_SpotKirokuhyou",
    .title = "現地記録票（スポットセンサス法）",
    .header = SurveyHeaderAt({1, 6, 10, 14, 18}, SurveyHeaderLayout::RiverOrDam::River),
    .countedTables = {2, 3, 4},
    .noDataWithoutDistricts = true,
    .page = {.pageRows = 46, .lastColumn = kLastColumn, .continuationRows = 8, .carriedCells = {{45, 10}}},
    .roundCells = {{4, 6, "調査回"}, {5, 6, "季節"}, {7, 6, "箇所番号"}, {8, 6, "鳥類調査方法"},
                   {6, 17, "干潟の広さ"}, {45, 10, "特記事項"}},
    .pageNumberRow = 9,
    .pageNumberColumn = 4,
    .species = {.firstRow = 11, .rows = 13, .minHeight = 15, .fillerRow = kFillerRow,
                .rounding = RowHeightRounding::HalfEven, .rebuild = false, .lineKind = 1, .maxHeight = 185},
    .speciesCells = {{1, "整列番号", CellKind::Text}, {3, "種名", CellKind::Text},
                     {5, "重要種", CellKind::Marked}, {6, "特定外来生物", CellKind::Marked},
                     {8, "個体数", CellKind::Number}, {10, "200m超", CellKind::Flag},
                     {12, "同定手段", CellKind::Text}, {13, "繁殖行動", CellKind::Text},
                     {17, "観察時間外", CellKind::Flag}, {18, "備考", CellKind::Text}},
    .habitatRows = 14,
};

QString table(const FieldRecordSheet& sheet, int n)
{
    return BirdTable(QString::fromUtf8(sheet.title) + u'_' + QString::number(n));
}

QString speciesCellText(Recordset& rs, const SpeciesCell& cell)
{
    const Field& f = rs.Fields(QString::fromUtf8(cell.field));
    switch (cell.kind) {
    case CellKind::Text: return NullToText(f);
    case CellKind::Number: return NumToText(f);
    case CellKind::Marked: return NumToText(f) == QLatin1String("1") ? QStringLiteral("○") : QString();
    case CellKind::Flag: return MarkIfTrue(f);
    }
    return QString();
}

// GetStaffText: every staff member of the round, "氏名 (所属)" a line.
QString staffText(const Value& district, const Value& round)
{
    QString text;
    for (const auto& run : ReadStaffList({{QStringLiteral("調査地区"), district}, {QStringLiteral("調査回"), round}}))
        for (const StaffMember& m : run) {
            if (!text.isEmpty()) text += QStringLiteral("\r\n");
            text += m.name + QStringLiteral(" (") + m.affiliation + u')';
        }
    return text;
}

void writeRound(const FieldRecordSheet& sheet, xlsx::Worksheet* ws, const FieldSheetPages& pages, long page,
                Recordset& r, const Value& district)
{
    for (const RoundCell& c : sheet.roundCells)
        SetCellText(ws, pages.row(page, c.row), c.column, NullToText(r.Fields(QString::fromUtf8(c.field))));
    SetCellText(ws, pages.row(page, 6), 6, BirdWeatherText(r));
    SetCellText(ws, pages.row(page, 4), 17, BirdDateText(r, QStringLiteral("調査年月日")));
    SetCellText(ws, pages.row(page, 5), 17, BirdTimeText(r, QStringLiteral("調査時刻1"), QStringLiteral("調査時刻2")));
    SetCellText(ws, pages.row(page, 7), 17, staffText(district, r.Fields(QStringLiteral("調査回")).Value()));
}

// FillSpecies: fitted rows from the round's first page on.
void fillSpecies(const FieldRecordSheet& sheet, FieldSheetPages& pages, long firstPage, const Value& district,
                 const Value& round, long& progress)
{
    RecordsetPtr rs = RequireReportRows(table(sheet, 3), QStringLiteral("調査地区=? AND 調査回=?"), {district, round});
    const auto writeRow = [&sheet, &pages](Recordset& s, long row) -> std::vector<MeasuringText> {
        CheckBirdCancel();
        for (const SpeciesCell& c : sheet.speciesCells) SetCellText(pages.sheet(), row, c.column, speciesCellText(s, c));
        return {{kMeasuringName, NullToText(s.Fields(QStringLiteral("種名")))},
                {kMeasuringBehaviour, NullToText(s.Fields(QStringLiteral("繁殖行動")))},
                {kMeasuringRemark, NullToText(s.Fields(QStringLiteral("備考")))}};
    };
    WriteFittedRows(pages, firstPage, *rs, sheet.species, writeRow, progress, [](long v) { SetProgBarValue(int32_t(v)); });
    CloseRecordset(rs);
}

// FillHabitat: habitatRows rows a page from the round's first page on.
void fillHabitat(const FieldRecordSheet& sheet, FieldSheetPages& pages, long firstPage, const Value& district,
                 const Value& round, long& progress)
{
    RecordsetPtr rs = RequireReportRows(table(sheet, 4), QStringLiteral("調査地区=? AND 調査回=?"), {district, round});
    xlsx::Worksheet* ws = pages.sheet();
    long page = firstPage, k = 0;
    for (; !rs->Eof(); rs->MoveNext()) {
        CheckBirdCancel();
        if (k == sheet.habitatRows) {
            pages.ensurePage(++page);
            k = 0;
        }
        const long row = pages.row(page, kHabitatFirstRow + k);
        SetCellText(ws, row, 1, NullToText(rs->Fields(QStringLiteral("環境区分"))));
        SetCellText(ws, row, 5, BirdAreaMark(NullToText(rs->Fields(QStringLiteral("面積")))));
        ++k;
        SetProgBarValue(int32_t(++progress));
    }
    CloseRecordset(rs);
}

// FillDistrict: a page for each round of the district, after the pages of
// the round before it.
void fillDistrict(const FieldRecordSheet& sheet, FieldSheetPages& pages, const Value& district, long& progress)
{
    RecordsetPtr rs = RequireReportRows(table(sheet, 2), QStringLiteral("調査地区=?"), {district});
    xlsx::Worksheet* ws = pages.sheet();
    for (; !rs->Eof(); rs->MoveNext()) {
        CheckBirdCancel();
        const long first = pages.pageCount() == 0 ? pages.begin() : pages.addPage();
        const Value round = rs->Fields(QStringLiteral("調査回")).Value();
        writeRound(sheet, ws, pages, first, *rs, district);
        fillSpecies(sheet, pages, first, district, round, progress);
        fillHabitat(sheet, pages, first, district, round, progress);
        if (sheet.pageNumberRow > 0)
            for (long p = first; p <= pages.pageCount(); ++p)
                SetCellText(ws, pages.row(p, sheet.pageNumberRow), sheet.pageNumberColumn, QString::number(p - first + 1));
        SetProgBarValue(int32_t(++progress));
    }
    CloseRecordset(rs);
}

bool WriteFieldRecord(const FieldRecordSheet& sheet, const QString& sheetName)
{
    return RunBirdSheet(QString::fromUtf8(sheet.tag), sheetName, [&sheet](xlsx::Worksheet* ws) {
        WriteSurveyHeader(ws, sheet.header);
        const long total = CountBirdTables(QString::fromUtf8(sheet.title), sheet.countedTables);
        RecordsetPtr districts = total > 0 ? RequireReportRows(table(sheet, 1)) : nullptr;
        if (total == 0 || (sheet.noDataWithoutDistricts && districts->Eof())) {
            SetCellText(ws, 3, 1, QStringLiteral("対象データがありません"));
            CloseRecordset(districts);
            return true;
        }
        SetProgBarMax(int32_t(total));
        long progress = 0;
        FieldSheetPages pages(ws, sheet.page);
        for (; !districts->Eof(); districts->MoveNext()) {
            CheckBirdCancel();
            // A district without rounds makes no page.
            fillDistrict(sheet, pages, districts->Fields(QStringLiteral("調査地区")).Value(), progress);
            if (!sheet.noDataWithoutDistricts) SetProgBarValue(int32_t(++progress));
        }
        CloseRecordset(districts);
        pages.finish();
        ws->activeCell = QStringLiteral("A1");
        return true;
    });
}

const bool registeredColony = RegisterReportModule(
    QStringLiteral("C_ShudanKirokuhyou"), [](const ReportEntryArgs& a) { return WriteFieldRecord(kColony, a.sheetName); });
const bool registeredSpot = RegisterReportModule(
    QStringLiteral("C_SpotKirokuhyou"), [](const ReportEntryArgs& a) { return WriteFieldRecord(kSpot, a.sheetName); });

}  // namespace bird_field_record_sheets

}  // namespace fendle
