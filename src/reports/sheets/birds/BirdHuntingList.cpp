// C_Syuryo, C_Syuryo_D: the bird pre-survey list
// 狩猟及び保護等に関する一覧表 (事前調査 401), one line an area in pages of 35 rows.
// River edition: 26 fitted lines from row 5 over A:T, the count row 31
// ("n地域" on the last page, its cells merged when that page is short), the
// distance as "d1 から d2km". Dam edition: 25 lines over A:G, the name with
// its location in parentheses, the distance as a range with "～", a short
// last page's empty lines merged column group by column group.
// Table T_鳥類_狩猟及び保護等に関する一覧表, the project's code bound.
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

#include <vector>

namespace fendle {

namespace bird_hunting_list {

constexpr long kPageRows = 35, kHeaderRows = 4;

// A text field and its column on a line.
struct AreaCell {
    long column;
    const char* field;
};

// What the two editions differ in.
struct HuntingList {
    const char* tag;
    SurveyHeaderLayout header;
    long dataLines;
    long lastColumn;
    bool countRow;                     // row 31 counts the areas (river)
    long nameColumn;
    bool locationInParentheses;        // dam: "(所在地)" only with a location
    long distanceColumn;
    std::vector<AreaCell> texts;       // further plain texts
    std::vector<long> measuringOf;     // the columns measured, in the measuring columns from lastColumn + 1
    VariablePageLayout::Rounding rounding = VariablePageLayout::Rounding::Down;
    bool rebuild;
    std::vector<long> emptyLineGroups; // dam: the groups a short last page's empty lines are merged in
    std::vector<long> countRowGroups;  // river: the count row's groups on a short last page
};

const HuntingList kRiver{
    .tag = "C_Syuryo",
    .header = KihonHeader::A,
    .dataLines = 26,
    .lastColumn = 20,
    .countRow = true,
    .nameColumn = 9,
    .locationInParentheses = false,
    .distanceColumn = 2,
    .texts = {{7, "鳥類保護区分"}, {13, "存続期間"}, {17, "備考"}},
    .measuringOf = {9, 13, 17},
    .rebuild = true,
    .emptyLineGroups = {},
    .countRowGroups = {1, 2, 7, 9, 13, 17, 21},
};
const HuntingList kDam{
    .tag = "C_Syuryo_D",
    .header = SurveyHeaderAt({1, 3, 5, 6, 7}, SurveyHeaderLayout::RiverOrDam::Dam),
    .dataLines = 25,
    .lastColumn = 7,
    .countRow = false,
    .nameColumn = 1,
    .locationInParentheses = true,
    .distanceColumn = 5,
    .texts = {{4, "鳥類保護区分"}, {6, "存続期間"}, {7, "備考"}},
    .measuringOf = {1},
    .rebuild = false,
    .emptyLineGroups = {1, 3, 4, 5, 6, 7, 8},
    .countRowGroups = {},
};

QString field(Recordset& rs, const char* name)
{
    return NullToText(rs.Fields(QString::fromUtf8(name)));
}

// River: "d1 km" or "d1 から d2km" (single precision, "0km" for two empty fields).
QString riverDistance(Recordset& rs)
{
    const float d1 = vb::CSng(Value(NumToText(rs.Fields(QStringLiteral("距離1")))));
    const float d2 = vb::CSng(Value(NumToText(rs.Fields(QStringLiteral("距離2")))));
    QString text = vb::SingleText(d1);
    if (d2 != 0 && d1 < d2) text += QStringLiteral(" から ") + vb::SingleText(d2);
    return text + QStringLiteral("km");
}

QString nameText(const HuntingList& list, Recordset& rs)
{
    const QString name = field(rs, "名称"), place = field(rs, "所在地");
    if (!list.locationInParentheses) return name + QStringLiteral("\r\n") + place;
    return place.isEmpty() ? name : name + QStringLiteral("\r\n(") + place + u')';
}

void writeArea(const HuntingList& list, ReportRecord& r)
{
    Recordset& rs = *r.rs;
    xlsx::Worksheet* ws = r.sheet;
    QString texts[32];
    auto put = [&](long column, const QString& text) {
        SetCellText(ws, r.row, column, text);
        texts[column] = text;
    };
    if (list.countRow) put(1, field(rs, "出力順"));
    put(list.nameColumn, nameText(list, rs));
    put(list.distanceColumn,
        list.countRow ? riverDistance(rs)
                      : FormatValueRange(RangeEnd(rs.Fields(QStringLiteral("距離1"))),
                                         RangeEnd(rs.Fields(QStringLiteral("距離2"))), QStringLiteral("km"), 0, 0, 1));
    for (const AreaCell& c : list.texts) put(c.column, field(rs, c.field));
    r.measuring.clear();
    long column = list.lastColumn;
    for (long measured : list.measuringOf) r.measuring.push_back({++column, texts[measured]});
}

bool WriteHuntingList(const HuntingList& list, const QString& sheetName)
{
    ReportModuleSpec spec;
    spec.entryName = QString::fromUtf8(list.tag);
    spec.table = QStringLiteral("T_鳥類_狩猟及び保護等に関する一覧表");
    spec.header = list.header;
    VariablePageLayout layout;
    layout.pageHeight = kPageRows;
    layout.headerRows = kHeaderRows;
    layout.dataRowsPerPage = list.dataLines;
    layout.lastColumn = list.lastColumn;
    layout.closingRows = list.countRow ? 1 : 0;
    layout.closingHeight = list.countRow ? 21 : 0;
    layout.fillBelowClosingRows = list.countRow;
    layout.lineKind = 1;
    layout.rebuild = list.rebuild;
    layout.rounding = list.rounding;
    spec.pages = layout;
    if (list.countRow) {
        // Column H is as wide as column E on every page.
        spec.beforeRows = [](xlsx::Worksheet* ws, VariablePageLayout*) {
            ws->setColumnWidth(8, ws->columnWidth(5));
            return true;
        };
    }
    spec.writeRecord = [&list](ReportRecord& r) { writeArea(list, r); };
    spec.beforeLastPage = [&list](xlsx::Worksheet* ws, const LastPageRows& last) {
        if (!list.emptyLineGroups.empty() && !last.full())
            MergeColumnGroups(ws, last.firstEmptyRow, last.lastDataRow, list.emptyLineGroups);
    };
    spec.afterLastPage = [&list](xlsx::Worksheet* ws, const LastPageRows& last) {
        if (!list.countRow || last.full()) return;
        const long row = last.lastDataRow + 1;
        MergeColumnGroups(ws, row, row, list.countRowGroups);
    };
    spec.afterRecords = [&list](xlsx::Worksheet* ws, long recordCount, long lastRow) {
        if (list.countRow) SetCellText(ws, lastRow - 4, 2, QString::number(recordCount) + QStringLiteral("地域"));
    };
    return RunReportModule(spec, sheetName);
}

const bool registeredRiver = RegisterReportModule(
    QStringLiteral("C_Syuryo"), [](const ReportEntryArgs& a) { return WriteHuntingList(kRiver, a.sheetName); });
const bool registeredDam = RegisterReportModule(
    QStringLiteral("C_Syuryo_D"), [](const ReportEntryArgs& a) { return WriteHuntingList(kDam, a.sheetName); });

}  // namespace bird_hunting_list

}  // namespace fendle
