// C_ShudanKashoItiran, C_SpotChousaItiran: the bird spot lists 集団分布地調査の調査箇所一覧表
// (現地調査 406) and スポットセンサス法の調査箇所一覧表 (現地調査 405). One line a
// spot in pages of 34 rows: 27 fitted lines of at least 21 pt from row 6,
// the totals row 33 (36 pt) closing every page, row 34 under it taking what
// a short last page leaves. A river's name (B) and a section's name (C)
// stand once per run and page, the run's cells merged on a page. The last page's totals row counts the rivers, sections and
// spots and the spots of each of the five periods; a spot whose line moves
// to the next page is counted once.
// Tables T_鳥類_集団分布地調査の調査箇所一覧表 and
// T_鳥類_スポットセンサス法の調査箇所一覧表, the project's code bound.
//
// The twins differ only in their layout row; one routine writes both.

#include "reports/sheets/birds/BirdSheetCommon.h"

#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/SurveyHeader.h"
#include "reports/frame/ValueConversion.h"

#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"

#include <array>
#include <memory>

namespace fendle {

namespace bird_spot_lists {

constexpr long kPageRows = 34, kHeaderRows = 5, kLines = 27, kTotalsHeight = 36, kLastColumn = 22;
constexpr long kMeasureFirst = 23, kMeasureRemark = 24;  // W, X
constexpr long kOtherCode = 99;
constexpr int kPeriods = 5;

// A plain text field and its column.
struct TextCell {
    long column;
    const char* field;
};

// What the two lists differ in.
struct SpotList {
    const char* tag;
    const char* title;       // T_鳥類_<title>
    SurveyHeaderLayout header;
    long markColumn;         // "☆" of 総合調査地区 (0: none)
    long distanceColumn;
    long placeColumn;        // ChooseText(placeField, placeOther, 左右岸コード)
    const char* placeField;
    const char* placeOther;
    std::array<TextCell, 3> texts;  // column 0: unused
    long firstPeriodColumn;
    long remarkColumn;
    const char* measured;    // the text measured in W
};

const SpotList kColony{
    .tag = "C_ShudanKashoItiran",
    .title = "集団分布地調査の調査箇所一覧表",
    .header = SurveyHeaderAt({1, 4, 7, 10, 16}, SurveyHeaderLayout::RiverOrDam::River),
    .markColumn = 0,
    .distanceColumn = 5,
    .placeColumn = 6,
    .placeField = "左右岸",
    .placeOther = "左右岸その他",
    .texts = {{{7, "横断方向位置"}, {8, "主な種類"}, {9, "利用形態"}}},
    .firstPeriodColumn = 13,
    .remarkColumn = 18,
    .measured = "利用形態",
};
const SpotList kSpot{
    .tag = "C_SpotChousaItiran",
    .title = "スポットセンサス法の調査箇所一覧表",
    .header = SurveyHeaderAt({1, 4, 7, 11, 17}, SurveyHeaderLayout::RiverOrDam::River),
    .markColumn = 5,
    .distanceColumn = 6,
    .placeColumn = 7,
    .placeField = "位置",
    .placeOther = "位置その他",
    .texts = {{{8, "横断方向位置"}, {10, "前回対応"}, {0, ""}}},
    .firstPeriodColumn = 14,
    .remarkColumn = 19,
    .measured = "前回対応",
};

// The runs and counters of one sheet.
struct SpotListState {
    QString river = QStringLiteral("-1");  // the river code of the run written
    QString section;                       // the section code of the run written
    bool sectionStarted = false;
    long rivers = 0, sections = 0;
    std::array<long, kPeriods> periods{};
    long lastCounted = -1;                 // the record whose periods were counted last
};

QString field(Recordset& rs, const char* name)
{
    return NullToText(rs.Fields(QString::fromUtf8(name)));
}

// 総合調査地区 as a truth value: True/False in any case or a number; an
// empty or other text marks nothing.
bool inComprehensiveDistrict(Recordset& rs)
{
    const QString text = field(rs, "総合調査地区");
    if (text.compare(QStringLiteral("true"), Qt::CaseInsensitive) == 0) return true;
    if (text.isEmpty() || text.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0) return false;
    return vb::IsNumeric(Value(text)) && vb::CDbl(Value(text)) != 0;
}

// A run's name in its column: written when the run starts and on a page's
// first line, else merged with the cell above.
void writeRun(xlsx::Worksheet* ws, const ReportRecord& r, long column, bool starts, const QString& name)
{
    if (starts || r.rowOnPage == 1)
        SetCellText(ws, r.row, column, name);
    else
        MergeCellRange(ws, r.row - 1, column, r.row, column);
}

void writeSpot(const SpotList& list, SpotListState& st, ReportRecord& r)
{
    Recordset& rs = *r.rs;
    xlsx::Worksheet* ws = r.sheet;
    const long row = r.row;
    SetCellText(ws, row, 1, field(rs, "出力順"));

    const QString river = NumToText(rs.Fields(QStringLiteral("河川コード")));
    const bool newRiver = river != st.river;
    if (newRiver) {
        st.river = river;
        ++st.rivers;
        st.sectionStarted = false;
    }
    writeRun(ws, r, 2, newRiver, field(rs, "河川名"));
    const QString section = NumToText(rs.Fields(QStringLiteral("河川環境縦断区分")));
    const bool newSection = !st.sectionStarted || section != st.section;
    if (newSection) {
        st.section = section;
        st.sectionStarted = true;
        ++st.sections;
    }
    writeRun(ws, r, 3, newSection, field(rs, "河川環境縦断区分名"));

    SetCellText(ws, row, 4, field(rs, "箇所番号"));
    if (list.markColumn > 0 && inComprehensiveDistrict(rs)) SetCellText(ws, row, list.markColumn, QStringLiteral("☆"));
    SetCellText(ws, row, list.distanceColumn,
                FormatValueRange(RangeEnd(rs.Fields(QStringLiteral("距離1"))),
                                 RangeEnd(rs.Fields(QStringLiteral("距離2"))), QStringLiteral("km"), 0, 0, 1));
    const long code = vb::CLng(Value(NumToText(rs.Fields(QStringLiteral("左右岸コード")))));
    SetCellText(ws, row, list.placeColumn, ChooseText(field(rs, list.placeField), field(rs, list.placeOther), code, kOtherCode));
    for (const TextCell& c : list.texts)
        if (c.column > 0) SetCellText(ws, row, c.column, field(rs, c.field));

    // A line written again at the top of the next page counts its periods once.
    const bool count = r.index != st.lastCounted;
    st.lastCounted = r.index;
    for (int p = 0; p < kPeriods; ++p) {
        const Value v = rs.Fields(QStringLiteral("時期%1").arg(p + 1)).Value();
        const QString text = vb::CStr(vb::Nz(v));
        if (text.trimmed().isEmpty()) continue;
        SetCellText(ws, row, list.firstPeriodColumn + p, text);
        if (count) ++st.periods[size_t(p)];
    }
    const QString remark = field(rs, "備考");
    SetCellText(ws, row, list.remarkColumn, remark);
    r.measuring = {{kMeasureFirst, field(rs, list.measured)}, {kMeasureRemark, remark}};
}

void writeTotals(const SpotList& list, const SpotListState& st, xlsx::Worksheet* ws, long row, long spots)
{
    SetCellText(ws, row, 2, QString::number(st.rivers) + QStringLiteral("河川"));
    SetCellText(ws, row, 3, QString::number(st.sections) + QStringLiteral("区分"));
    SetCellText(ws, row, 4, QString::number(spots) + QStringLiteral("箇所"));
    for (int p = 0; p < kPeriods; ++p)
        SetCellText(ws, row, list.firstPeriodColumn + p, QString::number(st.periods[size_t(p)]) + QStringLiteral("箇所"));
}

bool WriteSpotList(const SpotList& list, const QString& sheetName)
{
    auto st = std::make_shared<SpotListState>();
    ReportModuleSpec spec;
    spec.entryName = QString::fromUtf8(list.tag);
    spec.table = BirdTable(QString::fromUtf8(list.title));
    spec.hideAutomaticPageBreaks = true;
    spec.header = list.header;
    VariablePageLayout layout;
    layout.pageHeight = kPageRows;
    layout.headerRows = kHeaderRows;
    layout.dataRowsPerPage = kLines;
    layout.lastColumn = kLastColumn;
    layout.closingRows = 1;
    layout.closingHeight = kTotalsHeight;
    // A short last page gives its spare height to row 34, under the totals
    // row, which keeps its 36 pt.
    layout.fillBelowClosingRows = true;
    layout.lineKind = 2;
    layout.rounding = VariablePageLayout::Rounding::HalfEven;
    spec.pages = layout;
    spec.writeRecord = [&list, st](ReportRecord& r) { writeSpot(list, *st, r); };
    // The totals row is the last page's row 33.
    spec.afterRecords = [&list, st](xlsx::Worksheet* ws, long recordCount, long lastRow) {
        writeTotals(list, *st, ws, lastRow - 1, recordCount);
    };
    return RunReportModule(spec, sheetName);
}

const bool registeredColony = RegisterReportModule(
    QStringLiteral("C_ShudanKashoItiran"), [](const ReportEntryArgs& a) { return WriteSpotList(kColony, a.sheetName); });
const bool registeredSpot = RegisterReportModule(
    QStringLiteral("C_SpotChousaItiran"), [](const ReportEntryArgs& a) { return WriteSpotList(kSpot, a.sheetName); });

}  // namespace bird_spot_lists

}  // namespace fendle
