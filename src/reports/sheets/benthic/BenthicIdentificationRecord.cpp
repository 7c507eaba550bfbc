// A_DoteiKekka and A_DoteiKekka_D: the
// benthic identification result record 同定結果記録票 (現地調査 10) of the
// river and the dam edition. Every sample (a collection keyed by 調査地区,
// 調査回, コドラート番号, 底生調査区分コード and 水域環境区分コード_集計用) starts on a
// page of its own: the sample header, the water area and its collection
// places, the persons in charge, the identified taxa (rows of fitted height,
// closed by printed height), their totals and the wet weight. A sample's
// lists that run past its page continue on pages repeating rows 1-8. Tables
// T_底生動物_同定結果記録票_1 to _3 and the staff list T_調査担当者一覧, every key
// bound. One routine over the layout of each edition.

#include "reports/sheets/benthic/BenthicFieldSheetValues.h"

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
#include <cmath>

namespace fendle {

namespace {

// Where one edition's sheet puts what.
struct IdentificationLayout {
    QString tag;  // the entry's name, the error box's tag
    FieldSheetLayout page;
    SurveyHeaderLayout header;
    StaffLayout staff;
    std::vector<int32_t> roles;  // the roles listed, in their order
    FittedRowsLayout taxa;
    std::vector<long> measuringColumns;  // 網名, 目名, 科名, 種名, 学名, 備考 (0: not measured)
    long totalsRow = 0;                  // page row of the totals and the wet weight
    // Sample header columns.
    long dateColumn = 1, districtNoColumn = 7, districtNameColumn = 12, areaColumn = 18, methodColumn = 0,
         quadratColumn = 0;
    bool dateRange = false;       // 調査年月日1～2 on two lines (else 調査年月日1 as stored)
    QString areaField;            // 区分名 or ダム湖環境エリア区分名
    bool riffleForCode1010 = false;  // the water area 1010 shown as "瀬"
};

// Page rows and columns both editions share.
constexpr long kSampleRow = 5, kPlaceRow = 8, kTaxonFirstRow = 13;
constexpr long kTaxonColumns[] = {1, 4, 8, 13, 18, 24, 29, 32};  // No, 網, 目, 科, 種, 学名, 個体数, 備考
constexpr long kTotalsColumns[] = {3, 10, 17, 24, 29, 32};       // 網, 目, 科, last No, 個体数, wet weight

// River: 43 rows (A:AI, 備考 measured in AJ); 18 taxa of 21 pt from row 13,
// the totals in rows 31-32, filler 33; five identifiers from row 35 (name A,
// affiliation N).
const IdentificationLayout& riverLayout()
{
    static const IdentificationLayout l{
        .tag = QStringLiteral("A_DoteiKekka"),
        .page = {.pageRows = 43, .lastColumn = 35, .continuationRows = 8},
        .header = KihonHeader::E,
        .staff = {.firstRow = 35, .rowsPerPage = 5, .nameColumn = 1, .affiliationColumn = 14},
        .roles = {2},
        .taxa = {.firstRow = kTaxonFirstRow, .rows = 18, .minHeight = 21, .fillerRow = 33,
                 .rounding = RowHeightRounding::Down, .rebuild = false, .closingRows = 2, .closingHeight = 42},
        .measuringColumns = {0, 0, 0, 0, 0, 36},
        .totalsRow = 32,
        .quadratColumn = 23,
        .areaField = QStringLiteral("区分名"),
    };
    return l;
}

// Dam: 41 rows (A:AF, the names measured in AG:AK); 20 taxa of 21 pt from
// row 13, the totals in rows 33-34, filler 35; row 36's E takes F of the page
// before; five persons by role from row 37 (role Y:AA, name AB, affiliation AF).
const IdentificationLayout& damLayout()
{
    static const IdentificationLayout l{
        .tag = QStringLiteral("A_DoteiKekka_D"),
        .page = {.pageRows = 41, .lastColumn = 32, .continuationRows = 8, .carriedCells = {{36, 5, 6}}},
        .header = SurveyHeaderAt({1, 8, 15, 22, 29}, SurveyHeaderLayout::RiverOrDam::Dam),
        .staff = {.firstRow = 37, .rowsPerPage = 5, .roleColumn = 25, .roleLastColumn = 27, .nameColumn = 28,
                  .affiliationColumn = 32},
        .roles = StaffRoleOrder(),
        .taxa = {.firstRow = kTaxonFirstRow, .rows = 20, .minHeight = 21, .fillerRow = 35,
                 .rounding = RowHeightRounding::Down, .rebuild = false, .closingRows = 2, .closingHeight = 42},
        .measuringColumns = {33, 34, 35, 36, 37, 0},
        .totalsRow = 34,
        .methodColumn = 24,
        .quadratColumn = 30,
        .dateRange = true,
        .areaField = QStringLiteral("ダム湖環境エリア区分名"),
        .riffleForCode1010 = true,
    };
    return l;
}

int32_t whole(Recordset& rs, const QString& field) { return vb::CLng(vb::Val(NumToText(rs.Fields(field)))); }
double number(Recordset& rs, const QString& field) { return vb::Val(NumToText(rs.Fields(field))); }

// The five keys of a sample, as sheet 1 holds them (Null or no number: 0).
struct SampleKeys {
    int32_t district = 0, round = 0, quadrat = 0, collection = 0, waterArea = 0;
    SqlParams params() const { return {district, round, quadrat, collection, waterArea}; }
};

// Sheets 2 and 3 of one sample. Sheet 3 keeps three keys as text: they are
// matched by their number.
RecordsetPtr samplePlaces(const SampleKeys& k)
{
    return RequireReportRows(QStringLiteral("T_底生動物_同定結果記録票_2"),
                             QStringLiteral("調査地区=? AND 調査回=? AND コドラート番号=? AND 底生調査区分コード=? AND "
                                            "水域環境区分コード_集計用=?"),
                             k.params());
}
RecordsetPtr sampleTaxa(const SampleKeys& k)
{
    return RequireReportRows(QStringLiteral("T_底生動物_同定結果記録票_3"),
                             QStringLiteral("調査地区=? AND 調査回=? AND CAST(コドラート番号 AS INTEGER)=? AND "
                                            "CAST(底生調査区分コード AS INTEGER)=? AND CAST(水域環境区分コード_集計用 AS INTEGER)=?"),
                             k.params());
}

QString collectionMethod(long code)
{
    switch (code) {
    case 1: return QStringLiteral("定性採集");
    case 2: return QStringLiteral("定量採集");
    case 3: return QStringLiteral("定点採集");
    default: return QString();
    }
}

// The sample header (page row 5).
void writeSample(const IdentificationLayout& l, xlsx::Worksheet* ws, long row, Recordset& s, const SampleKeys& k)
{
    const QString date = l.dateRange ? FormatDateRange(BenthicFieldText(s, QStringLiteral("調査年月日1")),
                                                       BenthicFieldText(s, QStringLiteral("調査年月日2")), true, 1)
                                     : BenthicFieldText(s, QStringLiteral("調査年月日1"));
    SetCellText(ws, row, l.dateColumn, date);
    SetCellText(ws, row, l.districtNoColumn, BenthicFieldText(s, QStringLiteral("地区番号")));
    SetCellText(ws, row, l.districtNameColumn, BenthicFieldText(s, QStringLiteral("地区名")));
    SetCellText(ws, row, l.areaColumn, BenthicFieldText(s, l.areaField));
    if (l.methodColumn > 0) SetCellText(ws, row, l.methodColumn, collectionMethod(k.collection));
    if (k.quadrat != 0) SetCellText(ws, row, l.quadratColumn, QString::number(k.quadrat));
}

// The totals of a taxa list: levels counted where their name changes (an
// empty name too), the last No that is a number other than 0, the
// individuals. A taxon moved to the next page is written twice but counted once.
struct TaxaTotals {
    long classes = 0, orders = 0, families = 0;
    QString lastNo = QStringLiteral("0");
    double individuals = 0;
    QString previous[3];

    void add(Recordset& t)
    {
        const QString no = NumToText(t.Fields(QStringLiteral("No")));
        if (vb::Val(no) != 0) lastNo = no;
        long* counts[] = {&classes, &orders, &families};
        const QString names[] = {BenthicFieldText(t, QStringLiteral("網名")), BenthicFieldText(t, QStringLiteral("目名")), BenthicFieldText(t, QStringLiteral("科名"))};
        for (int i = 0; i < 3; ++i)
            if (names[i] != previous[i]) {
                ++*counts[i];
                previous[i] = names[i];
            }
        individuals = std::nearbyint(individuals + number(t, QStringLiteral("個体数")));
    }
};

// The taxa of one sample from its first page on, then the totals on the
// list's last page. Returns that page.
long writeTaxa(const IdentificationLayout& l, FieldSheetPages& pages, long firstPage, const SampleKeys& k)
{
    xlsx::Worksheet* ws = pages.sheet();
    RecordsetPtr rs = sampleTaxa(k);
    TaxaTotals totals;
    const auto writeTaxon = [&](Recordset& t, long row) -> std::vector<MeasuringText> {
        const QString values[] = {BenthicFieldText(t, QStringLiteral("No")),  BenthicFieldText(t, QStringLiteral("網名")),
                                  BenthicFieldText(t, QStringLiteral("目名")), BenthicFieldText(t, QStringLiteral("科名")),
                                  BenthicFieldText(t, QStringLiteral("種名")), BenthicFieldText(t, QStringLiteral("学名")),
                                  BenthicFieldText(t, QStringLiteral("個体数")), BenthicFieldText(t, QStringLiteral("備考"))};
        for (size_t i = 0; i < std::size(kTaxonColumns); ++i) SetCellText(ws, row, kTaxonColumns[i], values[i]);
        // 網名, 目名, 科名, 種名, 学名 and 備考 to their measuring columns.
        constexpr size_t kMeasured[] = {1, 2, 3, 4, 5, 7};
        std::vector<MeasuringText> measuring;
        for (size_t i = 0; i < l.measuringColumns.size() && i < std::size(kMeasured); ++i)
            if (l.measuringColumns[i] > 0) measuring.push_back({l.measuringColumns[i], values[kMeasured[i]]});
        return measuring;
    };
    // Totals are taken in a pass of their own: a taxon written again at the
    // top of the next page is one taxon.
    long count = 0;
    for (; !rs->Eof(); rs->MoveNext(), ++count) totals.add(*rs);
    if (count > 0) rs->MoveFirst();
    long ignored = 0;
    const long last = WriteFittedRows(pages, firstPage, *rs, l.taxa, writeTaxon, ignored);
    CloseRecordset(rs);
    const long r = pages.row(last, l.totalsRow);
    const QString values[] = {QString::number(totals.classes), QString::number(totals.orders),
                              QString::number(totals.families), totals.lastNo,
                              vb::NumberText(totals.individuals)};
    for (size_t i = 0; i + 1 < std::size(kTotalsColumns); ++i) SetCellText(ws, r, kTotalsColumns[i], values[i]);
    return last;
}

// The persons of the round last read: the samples of a round share them, so
// they are read once a round.
struct RoundStaff {
    int32_t district = 0, round = 0;
    bool read = false;
    std::vector<std::vector<StaffMember>> staff;

    const std::vector<std::vector<StaffMember>>& of(const IdentificationLayout& l, const SampleKeys& k)
    {
        if (!read || district != k.district || round != k.round) {
            staff = ReadStaffRows({{QStringLiteral("調査地区"), k.district}, {QStringLiteral("調査回"), k.round}}, l.roles);
            district = k.district;
            round = k.round;
            read = true;
        }
        return staff;
    }
};

// One sample on the page made for it: gives the page back when the sample
// has no collection place.
void writeSampleBlock(const IdentificationLayout& l, FieldSheetPages& pages, const SampleKeys& k, RoundStaff& roundStaff)
{
    xlsx::Worksheet* ws = pages.sheet();
    const long first = pages.pageCount();
    RecordsetPtr places = samplePlaces(k);
    if (places->Eof()) {
        CloseRecordset(places);
        pages.dropLastPage();
        return;
    }
    const long placeRow = pages.row(first, kPlaceRow);
    const QString areaName = l.riffleForCode1010 && number(*places, QStringLiteral("水域環境区分コード_集計用")) == 1010
                                 ? QStringLiteral("瀬")
                                 : BenthicFieldText(*places, QStringLiteral("水域環境区分_集計用"));
    SetCellText(ws, placeRow, 1,
                GetSuiikiColumn(vb::CLng(vb::Val(BenthicFieldText(*places, QStringLiteral("水域環境区分コード_集計用"))))) + areaName);

    QString placeText;
    // The sample's wet weight totals its places' weights only when every
    // place was weighed: a total of some places would pass for the sample's,
    // so with a place not weighed (or none) the total stays empty.
    double wetWeight = 0;
    bool weighed = true;
    for (; !places->Eof(); places->MoveNext()) {
        placeText += BenthicFieldText(*places, QStringLiteral("調査箇所")) + QStringLiteral("　");
        if (BenthicFieldText(*places, QStringLiteral("湿重量")).isEmpty()) weighed = false;
        else wetWeight += number(*places, QStringLiteral("湿重量"));
    }
    CloseRecordset(places);
    // The places before the lists, so that every continuation page repeats them.
    SetCellText(ws, placeRow, 7, placeText);

    WriteStaffRows(pages, first, l.staff, roundStaff.of(l, k));
    writeTaxa(l, pages, first, k);
    // The wet weight stands on the sample's last page, whichever list made it.
    if (weighed) SetCellText(ws, pages.row(pages.pageCount(), l.totalsRow), kTotalsColumns[5], vb::NumberText(wetWeight));
}

bool makeIdentificationRecord(const IdentificationLayout& l, const QString& sheetName)
{
    ReportLogScope logScope;
    RecordsetPtr rs;
    try {
        xlsx::Worksheet* ws = CopyReportSheet(sheetName);
        if (!ws) return false;
        ws->displayPageBreaks = false;
        WriteSurveyHeader(ws, l.header);
        if (!OpenReportRows(QStringLiteral("T_底生動物_同定結果記録票_1"), rs)) return false;
        const long count = GetRecordCount(rs);
        if (count == 0) {
            SetCellText(ws, 3, 1, QStringLiteral("対象データがありません"));
            CloseRecordset(rs);
            return true;
        }
        SetProgBarMax(int32_t(count));
        FieldSheetPages pages(ws, l.page);
        pages.begin();
        long done = 0;
        RoundStaff roundStaff;
        while (!rs->Eof()) {
            QCoreApplication::processEvents();
            if (ReportLib.CancelFlag) {
                CloseRecordset(rs);
                return false;
            }
            const SampleKeys k{whole(*rs, QStringLiteral("調査地区")), whole(*rs, QStringLiteral("調査回")),
                               whole(*rs, QStringLiteral("コドラート番号")), whole(*rs, QStringLiteral("底生調査区分コード")),
                               whole(*rs, QStringLiteral("水域環境区分コード_集計用"))};
            writeSample(l, ws, pages.row(pages.pageCount(), kSampleRow), *rs, k);
            writeSampleBlock(l, pages, k, roundStaff);
            SetProgBarValue(int32_t(++done));
            rs->MoveNext();
            if (!rs->Eof()) pages.addPage();
        }
        CloseRecordset(rs);
        // No sample kept a page: the template page tells so.
        if (pages.pageCount() == 0) SetCellText(ws, 3, 1, QStringLiteral("対象データがありません"));
        pages.finish();
        ws->activeCell = QStringLiteral("A1");
        return true;
    } catch (...) {
        ShowSheetError(l.tag);
    }
    CloseRecordset(rs);
    return false;
}

const bool registeredRiver = RegisterReportModule(QStringLiteral("A_DoteiKekka"), [](const ReportEntryArgs& a) {
    return makeIdentificationRecord(riverLayout(), a.sheetName);
});
const bool registeredDam = RegisterReportModule(QStringLiteral("A_DoteiKekka_D"), [](const ReportEntryArgs& a) {
    return makeIdentificationRecord(damLayout(), a.sheetName);
});

}  // namespace

}  // namespace fendle
