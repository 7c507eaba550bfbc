// S_JuyoKakuninJokyo1 (m_S_JuyoKakuninJokyo1): 重要種確認状況調査票 (現地調査
// 303, both editions), the important plant species confirmed in each survey
// round of each district. A page of 50 rows (A:T) for every round of every
// district: the district in row 5, the round (season, dates, times, weather)
// in row 8, the species in rows 12-41 (30 rows of at least 15 pt, closed by
// printed height; 種名 measured in U, 備考 in V), the round's notes in C43
// and its staff in rows 44-50 (seven lines a page, in 整列番号 order). A
// round whose species or staff run past its page continues on pages that
// repeat rows 1-8 and the notes. A district without rounds gives its page
// back. Tables T_植物_重要種確認状況調査票_1 (districts), _2 (rounds), _3
// (species) and the staff list T_調査担当者一覧 by district and round, every
// key bound.

#include "reports/frame/FieldSheetPages.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModuleSteps.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportProgressForm.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/SurveyHeader.h"
#include "reports/frame/ValueConversion.h"

#include "foundation/DbAccess.h"
#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"

#include <QCoreApplication>

namespace fendle {

namespace important_species_sheet {

constexpr long kDistrictRow = 5, kRoundRow = 8, kNotesRow = 43, kNotesColumn = 3;

// A page of 50 rows over A:T; a continuation page repeats rows 1-8 (header,
// district, round) and the notes of C43.
const FieldSheetLayout kPage{.pageRows = 50,
                             .lastColumn = 20,
                             .continuationRows = 8,
                             .carriedCells = {{.row = kNotesRow, .column = kNotesColumn}}};
// Thirty species rows of 15 pt from row 12 (450 pt); row 42 takes what the
// round's last species page leaves.
const FittedRowsLayout kSpecies{.firstRow = 12,
                                .rows = 30,
                                .minHeight = 15,
                                .fillerRow = 42,
                                .rounding = RowHeightRounding::HalfEven};
// Seven staff lines a page from row 44: role L:M, name N, affiliation Q.
const StaffLayout kStaff{.firstRow = 44, .rowsPerPage = 7, .roleColumn = 12, .roleLastColumn = 13, .nameColumn = 14,
                         .affiliationColumn = 17};

QString table(int part)
{
    return QStringLiteral("T_") + GetBunyaName(ReportLib.KihonData.分野コード) + QStringLiteral("_重要種確認状況調査票_") +
           QString::number(part);
}

QString text(Recordset& rs, const char* field) { return NullToText(rs.Fields(QString::fromUtf8(field))); }
long number(Recordset& rs, const char* field) { return long(vb::Val(NumToText(rs.Fields(QString::fromUtf8(field))))); }

// Row 5: number, name, distances, position, ☆ of a comprehensive district
// (a Null flag marks nothing), bed gradient 1/x.
void writeDistrict(xlsx::Worksheet* ws, long row, Recordset& d)
{
    SetCellText(ws, row, 3, text(d, "地区番号"));
    SetCellText(ws, row, 6, text(d, "地区名"));
    SetCellText(ws, row, 9,
                FormatValueRange(Value(NumToText(d.Fields(QStringLiteral("距離1")))),
                                 Value(NumToText(d.Fields(QStringLiteral("距離2")))), QString(), 0, 0, 1));
    SetCellText(ws, row, 12, ChooseText(text(d, "左右岸"), text(d, "位置その他"), number(d, "左右岸コード"), 99));
    if (!MarkIfTrue(d.Fields(QStringLiteral("総合調査地区"))).isEmpty()) SetCellText(ws, row, 15, QStringLiteral("☆"));
    if (number(d, "河床勾配") != 0) SetCellText(ws, row, 18, QStringLiteral("1/") + NumToText(d.Fields(QStringLiteral("河床勾配"))));
}

// Row 8: round, season, dates (two lines), start and end time (without
// seconds), hours, weather.
void writeRound(xlsx::Worksheet* ws, long row, Recordset& r)
{
    SetCellText(ws, row, 3, text(r, "調査回"));
    SetCellText(ws, row, 6, text(r, "季節"));
    SetCellText(ws, row, 8, FormatDateRange(text(r, "調査年月日1"), text(r, "調査年月日2"), true, 1));
    const QString from = text(r, "調査時刻1"), to = text(r, "調査時刻2");
    SetCellText(ws, row, 11, HoursAndMinutes(from));
    SetCellText(ws, row, 14, HoursAndMinutes(to));
    SetCellText(ws, row, 16, GetTimeSpanHours(from, to));
    SetCellText(ws, row, 19, ChooseText(text(r, "天候"), text(r, "天候その他"), number(r, "天候コード"), 99));
}

// WriteJuyoRows: the round's species from its first page on.
void WriteJuyoRows(FieldSheetPages& pages, long firstPage, const Value& district, const Value& round, long& progress)
{
    RecordsetPtr rs = RequireReportRows(table(3), QStringLiteral("調査地区=? AND 調査回=?"), {district, round});
    const auto writeSpecies = [&pages](Recordset& s, long row) -> std::vector<MeasuringText> {
        xlsx::Worksheet* ws = pages.sheet();
        const QString name = text(s, "種名"), remark = text(s, "備考");
        SetCellText(ws, row, 1, text(s, "出力順"));
        SetCellText(ws, row, 6, name);
        SetCellText(ws, row, 9, remark);
        return {{21, name}, {22, remark}};
    };
    WriteFittedRows(pages, firstPage, *rs, kSpecies, writeSpecies, progress, [](long v) { SetProgBarValue(int32_t(v)); });
    CloseRecordset(rs);
}

// WriteRoundBlocks: every round of the district on a page of its own; the
// district's page is given back when it has no round.
void WriteRoundBlocks(FieldSheetPages& pages, const Value& district, long& progress)
{
    xlsx::Worksheet* ws = pages.sheet();
    RecordsetPtr rs = RequireReportRows(table(2), QStringLiteral("調査地区=?"), {district});
    if (rs->Eof()) {
        pages.dropLastPage();
        CloseRecordset(rs);
        return;
    }
    while (!rs->Eof()) {
        const long page = pages.pageCount();
        writeRound(ws, pages.row(page, kRoundRow), *rs);
        SetCellText(ws, pages.row(page, kNotesRow), kNotesColumn, text(*rs, "特記事項"));
        const Value round = rs->Fields(QStringLiteral("調査回")).Value();
        WriteJuyoRows(pages, page, district, round, progress);
        WriteStaffRows(pages, page, kStaff,
                       ReadStaffList({{QStringLiteral("調査地区"), district}, {QStringLiteral("調査回"), round}}));
        rs->MoveNext();
        // The next round on a page of its own, after every page this one used,
        // with the district's rows 1-5.
        if (!rs->Eof()) pages.addPage(kDistrictRow);
    }
    CloseRecordset(rs);
}

bool S_JuyoKakuninJokyo1(const QString& sheetName)
{
    ReportLogScope logScope;
    try {
        xlsx::Worksheet* ws = CopyReportSheet(sheetName);
        if (!ws) return false;
        ws->displayPageBreaks = false;
        WriteSurveyHeader(ws, KihonHeader::A);

        RecordsetPtr rs = RequireReportRows(table(3));
        SetProgBarMax(int32_t(GetRecordCount(rs)));
        CloseRecordset(rs);
        long progress = 0;

        rs = RequireReportRows(table(1));
        if (rs->Eof()) {
            SetCellText(ws, 3, 1, QStringLiteral("対象データがありません"));
            ws->activeCell = QStringLiteral("A1");
            CloseRecordset(rs);
            return true;
        }
        FieldSheetPages pages(ws, kPage);
        for (; !rs->Eof(); rs->MoveNext()) {
            QCoreApplication::processEvents();
            if (ReportLib.CancelFlag) {
                CloseRecordset(rs);
                return false;
            }
            const long page = pages.addPage();
            writeDistrict(ws, pages.row(page, kDistrictRow), *rs);
            WriteRoundBlocks(pages, rs->Fields(QStringLiteral("調査地区")).Value(), progress);
        }
        CloseRecordset(rs);
        const bool anyPage = pages.pageCount() > 0;
        pages.finish();
        if (anyPage) ws->activeCell = QStringLiteral("A1");
        return true;
    } catch (...) {
        ShowSheetError(QStringLiteral("S_JuyoKakuninJokyo1"));
    }
    return false;
}

const bool registered = RegisterReportModule(QStringLiteral("S_JuyoKakuninJokyo1"),
                                             [](const ReportEntryArgs& a) { return S_JuyoKakuninJokyo1(a.sheetName); });

}  // namespace important_species_sheet

}  // namespace fendle
