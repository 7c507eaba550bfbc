// P_DouteiKekka_S, P_DouteiKekka_D (m_P_DouteiKekka_S, m_P_DouteiKekka_D):
// the plankton identification records 植物プランクトン同定結果記録票
// (現地調査 702, 区分 1) and 動物プランクトン同定結果記録票 (現地調査 703,
// 区分 0). One page of 38 rows (A:AI) for every sample of the kind: the
// sample's round, date, district, method and layer (and the counting method
// on the phytoplankton sheet) in row 6, its taxa in rows 10-29 (20 rows of
// 21 pt, closed by printed height), its identifiers in rows 33-35. A sample
// whose taxa or identifiers do not fit continues on pages that repeat rows
// 1-6. Tables T_プランクトン_同定結果記録票_1 (samples) and _2 (taxa), and
// the staff list T_調査担当者一覧 (区分 2, by district and round), every key
// bound: a sample with an empty key shows no taxa instead of breaking its query.
//
// The twins differ only in their columns (one layout row each); one routine
// writes both.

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
#include "platform/xlsx/Worksheet.h"

#include <QCoreApplication>
#include <array>

namespace fendle {

namespace plankton_identification_record {

constexpr long kSampleRow = 6;
constexpr int32_t kIdentifierRole = 2;  // 区分 2 of T_調査担当者一覧: 同定者

// A page of 38 rows (A:AI); a continuation page repeats rows 1-6 (survey
// header and sample).
const FieldSheetLayout kPage{.pageRows = 38, .lastColumn = 35, .continuationRows = 6};
// Twenty taxa of 21 pt from row 10, each fitted to the nearest whole point
// (halves to even); row 30 takes what the list's last page leaves.
const FittedRowsLayout kTaxa{
    .firstRow = 10, .rows = 20, .minHeight = 21, .fillerRow = 30, .rounding = RowHeightRounding::HalfEven};

// The columns of one twin.
struct IdentificationSheet {
    const char* tag;
    int32_t kind;  // 区分: 1 phytoplankton, 0 zooplankton
    SurveyHeaderLayout header;
    // Row 6: 調査回, 調査年月日, 地区番号, 地区名, 調査方法, 採水層, 計数方法 (0: not shown).
    std::array<long, 7> sample;
    // Taxon rows: No, 門名, 綱名, 目名, 科名, 種名, 個体数, 備考.
    std::array<long, 8> taxon;
    long nameMeasuring, remarkMeasuring;  // spare cells measuring 種名 and 備考
    long identifierName, identifierAffiliation;
};

const IdentificationSheet kPhytoplankton{
    .tag = "P_DouteiKekka_S",
    .kind = 1,
    .header = SurveyHeaderAt({1, 8, 15, 24, 29}, SurveyHeaderLayout::RiverOrDam::Dam),
    .sample = {1, 4, 10, 15, 20, 25, 30},
    .taxon = {1, 4, 10, 13, 17, 23, 29, 32},
    .nameMeasuring = 36,
    .remarkMeasuring = 37,
    .identifierName = 1,
    .identifierAffiliation = 17,
};

const IdentificationSheet kZooplankton{
    .tag = "P_DouteiKekka_D",
    .kind = 0,
    .header = SurveyHeaderAt({1, 8, 16, 23, 30}, SurveyHeaderLayout::RiverOrDam::Dam),
    .sample = {1, 5, 12, 18, 25, 31, 0},
    .taxon = {1, 4, 10, 14, 18, 24, 30, 33},
    .nameMeasuring = 37,
    .remarkMeasuring = 38,
    .identifierName = 1,
    .identifierAffiliation = 18,
};

QString text(Recordset& rs, const QString& field) { return NullToText(rs.Fields(field)); }

// The sample row (page row 6).
void writeSample(const IdentificationSheet& sheet, xlsx::Worksheet* ws, long row, Recordset& s)
{
    static const std::array<QString, 7> fields = {
        QStringLiteral("調査回"),   QStringLiteral("調査年月日"), QStringLiteral("地区番号"), QStringLiteral("地区名"),
        QStringLiteral("調査方法"), QStringLiteral("採水層"),     QStringLiteral("計数方法")};
    for (size_t i = 0; i < fields.size(); ++i)
        if (sheet.sample[i] > 0) SetCellText(ws, row, sheet.sample[i], text(s, fields[i]));
}

// WriteDouteiRows: the taxa of one sample from the sample's first page on,
// fitted rows of at least 21 pt, twenty to a page's height.
void WriteDouteiRows(const IdentificationSheet& sheet, FieldSheetPages& pages, long firstPage, const Value& district,
                     const Value& round, const Value& sampleNo, long& progress)
{
    RecordsetPtr rs = RequireReportRows(QStringLiteral("T_プランクトン_同定結果記録票_2"),
                                        QStringLiteral("調査地区=? AND 調査回=? AND 採集番号=? AND 区分=?"),
                                        {district, round, sampleNo, sheet.kind});
    static const std::array<QString, 8> fields = {QStringLiteral("No"),   QStringLiteral("門名"),   QStringLiteral("綱名"),
                                                  QStringLiteral("目名"), QStringLiteral("科名"),   QStringLiteral("種名"),
                                                  QStringLiteral("個体数"), QStringLiteral("備考")};
    const auto writeTaxon = [&sheet, &pages](Recordset& t, long row) -> std::vector<MeasuringText> {
        xlsx::Worksheet* ws = pages.sheet();
        for (size_t i = 0; i < fields.size(); ++i) SetCellText(ws, row, sheet.taxon[i], text(t, fields[i]));
        return {{sheet.nameMeasuring, text(t, fields[5])}, {sheet.remarkMeasuring, text(t, fields[7])}};
    };
    WriteFittedRows(pages, firstPage, *rs, kTaxa, writeTaxon, progress, [](long v) { SetProgBarValue(int32_t(v)); });
    CloseRecordset(rs);
}

bool WriteIdentificationRecord(const IdentificationSheet& sheet, const QString& sheetName)
{
    ReportLogScope logScope;
    const QString tag = QString::fromLatin1(sheet.tag);
    RecordsetPtr rs;
    try {
        xlsx::Worksheet* ws = CopyReportSheet(sheetName);
        if (!ws) return false;
        ws->displayPageBreaks = false;

        // The progress bar counts the samples and the taxa of the kind.
        long total = 0;
        for (const char* n : {"1", "2"}) {
            if (!OpenReportRows(QStringLiteral("T_プランクトン_同定結果記録票_") + QLatin1String(n), rs,
                                QStringLiteral("区分=?"), {sheet.kind}))
                return false;
            total += GetRecordCount(rs);
            CloseRecordset(rs);
        }
        SetProgBarMax(int32_t(total));
        long progress = 0;

        WriteSurveyHeader(ws, sheet.header);
        if (!OpenReportRows(QStringLiteral("T_プランクトン_同定結果記録票_1"), rs, QStringLiteral("区分=?"), {sheet.kind}))
            return false;
        if (rs->Eof()) {
            SetCellText(ws, 3, 1, QStringLiteral("対象データがありません"));
            CloseRecordset(rs);
            return true;
        }

        FieldSheetPages pages(ws, kPage);
        pages.begin();
        const StaffLayout staffLayout{.firstRow = 33, .rowsPerPage = 3, .nameColumn = sheet.identifierName,
                                      .affiliationColumn = sheet.identifierAffiliation};
        while (!rs->Eof()) {
            QCoreApplication::processEvents();
            if (ReportLib.CancelFlag) {
                CloseRecordset(rs);
                return false;
            }
            const long page = pages.pageCount();
            writeSample(sheet, ws, pages.row(page, kSampleRow), *rs);
            const Value district = rs->Fields(QStringLiteral("調査地区")).Value();
            const Value round = rs->Fields(QStringLiteral("調査回")).Value();
            WriteDouteiRows(sheet, pages, page, district, round, rs->Fields(QStringLiteral("採集番号")).Value(), progress);
            WriteStaffRows(pages, page, staffLayout,
                           ReadStaffRows({{QStringLiteral("調査地区"), district}, {QStringLiteral("調査回"), round}},
                                         {kIdentifierRole}));
            SetProgBarValue(int32_t(++progress));
            rs->MoveNext();
            // The next sample on a page of its own, after every page this one used.
            if (!rs->Eof()) pages.addPage();
        }
        CloseRecordset(rs);
        pages.finish();
        ws->activeCell = QStringLiteral("A1");
        return true;
    } catch (...) {
        ShowSheetError(tag);
    }
    CloseRecordset(rs);
    return false;
}

const bool registeredPhytoplankton = RegisterReportModule(
    QStringLiteral("P_DouteiKekka_S"),
    [](const ReportEntryArgs& a) { return WriteIdentificationRecord(kPhytoplankton, a.sheetName); });
const bool registeredZooplankton = RegisterReportModule(
    QStringLiteral("P_DouteiKekka_D"),
    [](const ReportEntryArgs& a) { return WriteIdentificationRecord(kZooplankton, a.sheetName); });

}  // namespace plankton_identification_record

}  // namespace fendle
