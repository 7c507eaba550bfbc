// The district-and-round page loop of the plant field sheets (see the header).

#include "reports/sheets/plants/PlantRoundPages.h"

#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModuleSteps.h"
#include "reports/frame/ReportProgressForm.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/ValueConversion.h"

#include "foundation/DbAccess.h"
#include "foundation/ExcelOps.h"
#include "foundation/MeasureTexts.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"

#include <QCoreApplication>

namespace fendle {

namespace plant_round_pages {

// vb::Val reads the number at the start of the text, so a field whose text has none counts as 0.
// That is neither 99 nor a season code that a layout can switch on, so the callers then keep the
// coded text.
long number(Recordset& rs, const char* field) { return long(vb::Val(NumToText(rs.Fields(QString::fromUtf8(field))))); }

// The district line: number, name, distances, position, ☆ of a comprehensive
// district (a Null flag marks nothing), bed gradient 1/x.
void writeDistrict(xlsx::Worksheet* ws, long row, Recordset& d)
{
    SetCellText(ws, row, 3, PlantRoundText(d, "地区番号"));
    SetCellText(ws, row, 6, PlantRoundText(d, "地区名"));
    SetCellText(ws, row, 9,
                FormatValueRange(RangeEnd(d.Fields(QStringLiteral("距離1"))),
                                 RangeEnd(d.Fields(QStringLiteral("距離2"))), QString(), 0, 0, 1));
    // Code 99 lets 位置その他 stand for 左右岸, by the rule the header gives for the season: the free text
    // is taken only when it is not empty.
    SetCellText(ws, row, 12,
                ChooseText(PlantRoundText(d, "左右岸"), PlantRoundText(d, "位置その他"), number(d, "左右岸コード"), 99));
    if (!MarkIfTrue(d.Fields(QStringLiteral("総合調査地区"))).isEmpty()) SetCellText(ws, row, 15, QStringLiteral("☆"));
    SetCellText(ws, row, 18, GradientText(d.Fields(QStringLiteral("河床勾配")).Value()));
}

// The round line: round, season, dates, start and end time (a seconds part
// cut off), hours, weather.
void writeRound(xlsx::Worksheet* ws, long row, Recordset& r, const RoundLineColumns& c)
{
    SetCellText(ws, row, c.round, PlantRoundText(r, "調査回"));
    const QString season = PlantRoundText(r, "季節");
    // With seasonOtherCode 0 neither 季節その他 nor 季節コード is read, so the table of such a layout needs
    // no such fields. The dam edition sets 9: a round with code 9 and a text in 季節その他 shows that
    // text.
    SetCellText(ws, row, c.season,
                c.seasonOtherCode ? ChooseText(season, PlantRoundText(r, "季節その他"), number(r, "季節コード"), c.seasonOtherCode)
                                  : season);
    SetCellText(ws, row, c.dates,
                FormatDateRange(PlantRoundText(r, "調査年月日1"), PlantRoundText(r, "調査年月日2"), c.datesInTwoLines, 1));
    const QString from = PlantRoundText(r, "調査時刻1"), to = PlantRoundText(r, "調査時刻2");
    SetCellText(ws, row, c.start, HoursAndMinutes(from));
    SetCellText(ws, row, c.end, HoursAndMinutes(to));
    // Column 0 leaves the hours out, as in the dam edition. The span is worked out from the times
    // as stored, not from the shortened ones in the start and end cells.
    if (c.hours) SetCellText(ws, row, c.hours, GetTimeSpanHours(from, to));
    SetCellText(ws, row, c.weather,
                ChooseText(PlantRoundText(r, "天候"), PlantRoundText(r, "天候その他"), number(r, "天候コード"), 99));
}

// Every round of the district on a page of its own after the pages of the
// round before it; the district's page is given back when it has no round
// (unless the layout keeps it).
void writeRounds(const PlantRoundSheetLayout& layout, FieldSheetPages& pages, const Value& district, long& progress)
{
    xlsx::Worksheet* ws = pages.sheet();
    RecordsetPtr rs = RequireReportRows(PlantRoundTable(layout.tableTitle, 2), QStringLiteral("調査地区=?"), {district});
    if (rs->Eof()) {
        // The last page is still the one WritePlantRoundSheet added for this district. Adding a
        // page before this test would give back the wrong one.
        if (!layout.keepDistrictWithoutRounds) pages.dropLastPage();
        CloseRecordset(rs);
        return;
    }
    while (!rs->Eof()) {
        // The round's first page, fixed before the species can add pages, because the staff starts
        // on it as well. If the species run from page 4 to page 6, the staff still begins on page
        // 4.
        const long page = pages.pageCount();
        writeRound(ws, pages.row(page, layout.roundRow), *rs, layout.roundColumns);
        // The notes are in place before writeSpecies opens continuation pages, which repeat this
        // cell.
        SetCellText(ws, pages.row(page, layout.notes.row), layout.notes.column, PlantRoundText(*rs, "特記事項"));
        const Value round = rs->Fields(QStringLiteral("調査回")).Value();
        layout.writeSpecies(pages, page, district, round, progress);
        const StaffKeys keys{{QStringLiteral("調査地区"), district}, {QStringLiteral("調査回"), round}};
        WriteStaffRows(pages, page, layout.staff, layout.staffByRole ? ReadStaffRows(keys) : ReadStaffList(keys));
        rs->MoveNext();
        // Counts the round itself. The module's writeSpecies has already counted the round's
        // species on the same counter.
        if (layout.progressOverAllTables) SetProgBarValue(int32_t(++progress));
        // The next round repeats the header and the district line.
        if (!rs->Eof()) pages.addPage(layout.districtRow);
    }
    CloseRecordset(rs);
}

// The numbered species of a round, rows of fitted height.
void writeNumberedSpecies(const QString& tableTitle, FieldSheetPages& pages, long firstPage, const Value& district,
                          const Value& round, long& progress)
{
    // Thirty species rows of 15 pt from row 12 (450 pt); row 42 takes what
    // the round's last species page leaves.
    static const FittedRowsLayout kSpecies{
        .firstRow = 12, .rows = 30, .minHeight = 15, .fillerRow = 42, .rounding = RowHeightRounding::HalfEven};
    RecordsetPtr rs =
        RequireReportRows(PlantRoundTable(tableTitle, 3), QStringLiteral("調査地区=? AND 調査回=?"), {district, round});
    // Writes one species and returns the texts that decide the row's height: 種名 measured in column
    // 21 (U) and 備考 in 22 (V), both beyond the page's last column 20 (T). A further column that
    // may wrap has to be returned here too, or its text has no say in the height.
    const auto writeRow = [&pages](Recordset& s, long row) -> std::vector<MeasuringText> {
        xlsx::Worksheet* ws = pages.sheet();
        const QString name = PlantRoundText(s, "種名"), remark = PlantRoundText(s, "備考");
        SetCellText(ws, row, 1, PlantRoundText(s, "出力順"));
        SetCellText(ws, row, 6, name);
        SetCellText(ws, row, 9, remark);
        return {{21, name}, {22, remark}};
    };
    WriteFittedRows(pages, firstPage, *rs, kSpecies, writeRow, progress, [](long v) { SetProgBarValue(int32_t(v)); });
    CloseRecordset(rs);
}

}  // namespace plant_round_pages

PlantRoundSheetLayout PlantConfirmationRoundLayout(const QString& entryName, const QString& tableTitle)
{
    // The blocks follow each other without a gap: species 12-41, filler 42, notes 43, staff 44-50
    // (44 + 7 - 1), the last of the 50 rows. Moving one block means moving its neighbours, and the
    // species rows are set in writeNumberedSpecies.
    constexpr long kNotesRow = 43, kNotesColumn = 3;
    PlantRoundSheetLayout layout{
        .entryName = entryName,
        .tableTitle = tableTitle,
        .page = {.pageRows = 50,
                 .lastColumn = 20,
                 .continuationRows = 8,
                 .carriedCells = {{.row = kNotesRow, .column = kNotesColumn}}},
        .header = KihonHeader::A,
        .notes = {.row = kNotesRow, .column = kNotesColumn},
        .staff = {.firstRow = 44, .rowsPerPage = 7, .roleColumn = 12, .roleLastColumn = 13, .nameColumn = 14,
                  .affiliationColumn = 17},
    };
    // The title is captured by value because the layout outlives this call and the caller's
    // string.
    layout.writeSpecies = [tableTitle](FieldSheetPages& pages, long firstPage, const Value& district, const Value& round,
                                       long& progress) {
        plant_round_pages::writeNumberedSpecies(tableTitle, pages, firstPage, district, round, progress);
    };
    return layout;
}

QString PlantRoundTable(const QString& tableTitle, int part)
{
    // For the plant group, the title 現地調査票 and part 3 this gives T_植物_現地調査票_3. The group comes
    // from the open project, so ReportLib.KihonData must be filled first.
    return QStringLiteral("T_") + GetBunyaName(ReportLib.KihonData.分野コード) + u'_' + tableTitle + u'_' +
           QString::number(part);
}

QString PlantRoundText(Recordset& rs, const char* field) { return NullToText(rs.Fields(QString::fromUtf8(field))); }


bool WritePlantRoundSheet(const PlantRoundSheetLayout& layout, const QString& sheetName)
{
    ReportLogScope logScope;
    try {
        xlsx::Worksheet* ws = CopyReportSheet(sheetName);
        if (!ws) return false;
        if (layout.hideAutomaticPageBreaks) ws->displayPageBreaks = false;
        WriteSurveyHeader(ws, layout.header);

        long total = 0;
        // The maximum has to match what the loops count. With 2 districts, 5 rounds and 40 species
        // it is 47 when progressOverAllTables is set, else 40.
        for (int part = layout.progressOverAllTables ? 1 : 3; part <= 3; ++part) {
            RecordsetPtr counted = RequireReportRows(PlantRoundTable(layout.tableTitle, part));
            total += GetRecordCount(counted);
            CloseRecordset(counted);
        }
        SetProgBarMax(int32_t(total));
        long progress = 0;

        RecordsetPtr rs = RequireReportRows(PlantRoundTable(layout.tableTitle, 1));
        // A survey without districts is no error: the sheet keeps its header, gets a message in A3
        // and counts as done. The test comes before any page is laid out.
        if (rs->Eof()) {
            SetCellText(ws, 3, 1, QStringLiteral("対象データがありません"));
            ws->activeCell = QStringLiteral("A1");
            CloseRecordset(rs);
            return true;
        }
        FieldSheetPages pages(ws, layout.page);
        for (; !rs->Eof(); rs->MoveNext()) {
            QCoreApplication::processEvents();
            // processEvents lets a click on cancel arrive and set the flag. Testing here means
            // that a district, once begun, is written to its end.
            if (ReportLib.CancelFlag) {
                CloseRecordset(rs);
                return false;
            }
            // Without a row argument the page starts a new district, whose line is written next.
            // writeRounds passes districtRow instead to carry the line on.
            const long page = pages.addPage();
            if (layout.writeDistrict)
                layout.writeDistrict(ws, pages.row(page, layout.districtRow), *rs);
            else
                plant_round_pages::writeDistrict(ws, pages.row(page, layout.districtRow), *rs);
            plant_round_pages::writeRounds(layout, pages, rs->Fields(QStringLiteral("調査地区")).Value(), progress);
            if (layout.progressOverAllTables) SetProgBarValue(int32_t(++progress));
        }
        CloseRecordset(rs);
        // Runs after the loop because the number of pages is settled only then: the last district
        // may have given its page back.
        pages.finish();
        ws->activeCell = QStringLiteral("A1");
        return true;
    } catch (...) {
        // Every exception from the tables or the sheet ends here, and control falls through to the
        // false below.
        ShowSheetError(layout.entryName);
    }
    return false;
}

}  // namespace fendle
