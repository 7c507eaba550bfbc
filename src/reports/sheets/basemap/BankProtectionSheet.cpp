// K_GoganChosa: 護岸等調査票 (現地調査 363), the bank
// protection and similar works, one record a row: river and distance, bank,
// kind (護岸 or 水制), type name and construction method or material; below
// them every page has four rows of observation stations (river and
// distance, name, water level, discharge). Pages of 41 rows (A:U), twelve
// item rows of 21 to 232 pt from row 6 (the method, R:U, measured in W),
// stations in rows 21-24, row 24 balancing the items' last page; period,
// notes and staff (テーブル番号 3073) from row 32.

#include "reports/sheets/basemap/WaterAreaSheets.h"

#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportProgressForm.h"
#include "reports/frame/ReportTextHelpers.h"

#include "foundation/DbAccess.h"
#include "foundation/ExcelOps.h"

namespace fendle {

namespace bank_protection_sheet {

constexpr long kFirstStationRow = 21, kStationsPerPage = 4;

QString stationTable() { return GroupReportTable(QStringLiteral("観測所")); }

std::vector<MeasuringText> writeProtection(xlsx::Worksheet* ws, Recordset& rs, long row)
{
    SetCellText(ws, row, 1, RiverAndDistanceText(rs));
    WriteBankMarks(ws, row, 5, 7, rs);
    SetCellText(ws, row, 9, MarkIfNumber(rs.Fields(QStringLiteral("護岸水制")), 1));
    SetCellText(ws, row, 11, MarkIfNumber(rs.Fields(QStringLiteral("護岸水制")), 2));
    SetCellText(ws, row, 14, FieldText(rs, "種別名"));
    const QString method = FieldText(rs, "工法材料など");
    SetCellText(ws, row, 18, method);
    return {{23, method}};  // W, as wide as R:U
}

long stationCount()
{
    RecordsetPtr rs = RequireReportRows(stationTable());
    const long n = GetRecordCount(rs);
    CloseRecordset(rs);
    return n;
}

// The stations, four a page from page 1 in rows 21-24 (river, a line break
// and the plain distance in A; name F, water level K, discharge O); the next
// page is made as soon as a page's fourth station is written.
void writeStations(FieldSheetPages& pages, long& progress)
{
    xlsx::Worksheet* ws = pages.sheet();
    RecordsetPtr rs = RequireReportRows(stationTable());
    long page = 1, onPage = 1, row = pages.row(page, kFirstStationRow);
    for (; !rs->Eof(); rs->MoveNext()) {
        QString place = NullToText(rs->Fields(QStringLiteral("河川名")));
        if (!place.isEmpty()) place += u'\n';
        SetCellText(ws, row, 1, place + NumToText(rs->Fields(QStringLiteral("距離"))));
        SetCellText(ws, row, 6, NullToText(rs->Fields(QStringLiteral("名称"))));
        SetCellText(ws, row, 11, NullToText(rs->Fields(QStringLiteral("水位"))));
        SetCellText(ws, row, 15, NullToText(rs->Fields(QStringLiteral("流量"))));
        if (++onPage > kStationsPerPage) {
            pages.ensurePage(++page);
            row = pages.row(page, kFirstStationRow);
            onPage = 1;
        } else {
            ++row;
        }
        SetProgBarValue(int32_t(++progress));
    }
    CloseRecordset(rs);
}

const WaterAreaSheet kProtections{
    .entry = "K_GoganChosa",
    .title = "護岸等調査票",
    .pageRows = 41,
    .headerRows = 5,
    .itemRows = 12,
    .lastColumn = 21,
    .footerRow = 32,
    .balanceRow = 24,
    .header = SurveyHeaderAt({1, 7, 13, 17, 0}, SurveyHeaderLayout::RiverOrDam::River),
    .roleColumn = 12,
    .roleLastColumn = 14,
    .nameColumn = 15,
    .affiliationColumn = 18,
    .staffTable = 3073,
    .rounding = RowHeightRounding::Down,
    .maxHeight = 12 * 21 - 20,
    .writeItem = writeProtection,
    .extraProgress = stationCount,
    .afterStaff = writeStations,
};

const bool registered = RegisterReportModule(QStringLiteral("K_GoganChosa"), [](const ReportEntryArgs& a) {
    return WriteWaterAreaSheet(kProtections, a.sheetName);
});

// K_GoganChosa_D: the dam edition, no stations, period,
// notes or staff: blocks of 38 rows (A:H), lines 6-35 fitted to the kind
// and the method (measured in I and J), rows 36-38 the template's; row 36
// takes the last page's shortfall. A sheet without items keeps the
// template's header row.
std::vector<MeasuringText> writeDamProtection(xlsx::Worksheet* ws, Recordset& rs, long row)
{
    SetCellText(ws, row, 1, RiverAndDistanceText(rs, QStringLiteral("河川名"), 2));
    WriteBankMarks(ws, row, 2, 3, rs);
    SetCellText(ws, row, 4, MarkIfNumber(rs.Fields(QStringLiteral("護岸水制")), 1));
    SetCellText(ws, row, 5, MarkIfNumber(rs.Fields(QStringLiteral("護岸水制")), 2));
    const QString kind = FieldText(rs, "種別名");
    const QString method = FieldText(rs, "工法材料など");
    SetCellText(ws, row, 6, kind);
    SetCellText(ws, row, 8, method);
    return {{9, kind}, {10, method}};  // I as wide as F, J as H
}

const DamWaterAreaSheet kDamProtections{
    .entry = "K_GoganChosa_D",
    .title = "護岸等調査票",
    .pages = DamItemPages(38, 5, 30, 8, 21),
    .header = SurveyHeaderAt({1, 3, 5, 7, 8}, SurveyHeaderLayout::RiverOrDam::Dam),
    .headerAfterNoDataTest = true,
    .writeItem = writeDamProtection,
};

const bool registeredDam = RegisterReportModule(QStringLiteral("K_GoganChosa_D"), [](const ReportEntryArgs& a) {
    return WriteDamWaterAreaSheet(kDamProtections, a.sheetName);
});

}  // namespace bank_protection_sheet

}  // namespace fendle
