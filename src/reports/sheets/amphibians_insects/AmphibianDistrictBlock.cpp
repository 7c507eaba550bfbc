// The district block of the amphibian field sheets (AmphibianDistrictBlock.h).

#include "reports/sheets/amphibians_insects/AmphibianDistrictBlock.h"
#include "reports/sheets/amphibians_insects/AmphibianInsectTexts.h"

#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/ValueConversion.h"

#include "foundation/ExcelOps.h"
#include "foundation/MeasureTexts.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"

namespace fendle {

namespace {
namespace amphibian_district_block {

// Appends the side suffix to a base field name: field("高水護岸の有無", "2") gives 高水護岸の有無2, and without
// a side the name stays unchanged.
QString field(const char* name, const char* side = "") { return QString::fromUtf8(name) + QString::fromUtf8(side); }

}  // namespace amphibian_district_block
}  // namespace

// Reads the record rs stands on, so the caller must have positioned it on the wanted district
// first.
void WriteAmphibianDistrictBlock(xlsx::Worksheet* ws, Recordset& rs, long pageTop, const AmphibianDistrictBlockLayout& l)
{
    using namespace amphibian_district_block;
    // Layout rows count from 1 within a page, so one is taken off: pageTop 50 and districtRow 5
    // give sheet row 54.
    const long base = pageTop - 1;
    const long row = base + l.districtRow;
    const auto& dc = l.districtColumns;
    SetCellText(ws, row, dc[0], NullToText(rs.Fields(QStringLiteral("地区番号"))));
    SetCellText(ws, row, dc[1], NullToText(rs.Fields(QStringLiteral("地区名"))));
    SetCellText(ws, row, dc[2],
                FormatValueRange(RangeEnd(rs.Fields(QStringLiteral("距離１"))),
                                 RangeEnd(rs.Fields(QStringLiteral("距離２"))), QString(), 0, 0, 1));
    SetCellText(ws, row, dc[3],
                ChooseText(NullToText(rs.Fields(QStringLiteral("位置"))), NullToText(rs.Fields(QStringLiteral("位置その他"))),
                           vb::CLng(NumToText(rs.Fields(QStringLiteral("左右岸コード")))), 99));
    // An empty 総合調査地区 is no mark (it does not stop the sheet).
    const Value overall = rs.Fields(QStringLiteral("総合調査地区")).Value();
    // The tests run left to right, so CBool never receives a Null or an empty text. Without a mark
    // the cell is not written at all.
    if (!overall.isNull() && !NullToText(overall).isEmpty() && vb::CBool(overall)) SetCellText(ws, row, dc[4], QStringLiteral("☆"));
    SetCellText(ws, row, dc[5], GradientText(rs.Fields(QStringLiteral("河床勾配")).Value()));

    const auto& sc = l.sideColumns;
    for (int s = 0; s < 2; ++s) {
        // The first pass takes the suffix 1 and firstSideRow, the second the suffix 2 and the row
        // below.
        const char* side = s == 0 ? "1" : "2";
        const long r = base + l.firstSideRow + s;
        const QString yes = QStringLiteral("有");
        SetCellText(ws, r, sc[0], DistrictFeatureText(rs, field("高水護岸の有無", side), yes));
        // Both fields are read whatever the flag holds, since arguments are evaluated before the
        // call; a vegetation text stored beside a flag other than -1 gives way to 無.
        SetCellText(ws, r, sc[1], DistrictFeatureText(rs, field("高水植生の有無", side), NullToText(rs.Fields(field("高水植生", side)))));
        SetCellText(ws, r, sc[2], DistrictFeatureText(rs, field("低水護岸の有無", side), yes));
        SetCellText(ws, r, sc[3], DistrictFeatureText(rs, field("低水植生の有無", side), NullToText(rs.Fields(field("低水植生", side)))));
        // A flag of -1 without a measured area gives 有; a flag of 0 gives 無 even when an area is
        // stored.
        SetCellText(ws, r, sc[4], DistrictFeatureText(rs, field("堤外池の有無", side), DistrictFeatureArea(rs, field("堤外池の面積", side))));
        SetCellText(ws, r, sc[5], DistrictFeatureText(rs, field("堤外ワンドの有無", side), DistrictFeatureArea(rs, field("堤外ワンドの面積", side))));
        SetCellText(ws, r, sc[6], DistrictFeatureText(rs, field("堤外湧水の有無", side), DistrictFeatureArea(rs, field("堤外湧水の面積", side))));
        SetCellText(ws, r, sc[7], DistrictFeatureText(rs, field("堤外河原の有無", side), yes));
        // This field and the next have no side suffix, so both side rows show the same answer.
        if (sc[8] != 0) SetCellText(ws, r, sc[8], DistrictFeatureText(rs, field("堤外中州の有無"), yes));
        if (sc[9] != 0) SetCellText(ws, r, sc[9], DistrictFeatureText(rs, field("堤外横断施設の有無"), yes));
        // Each side's crossing structure goes into the first side row: side
        // 2's text replaces side 1's.
        if (l.crossingTextColumn != 0)
            SetCellText(ws, base + l.firstSideRow, l.crossingTextColumn, NullToText(rs.Fields(field("堤外横断施設", side))));
    }
    SetTeigaiTeinaiRows(ws, rs, base + l.firstStatusRow, l.statusColumns);
}

// For layouts that have a dam head only: districtRow 0 is not tested here and would address the
// row above the page.
void WriteDamDistrictHead(xlsx::Worksheet* ws, Recordset& rs, long pageTop, const DamDistrictHeadLayout& l)
{
    const long row = pageTop - 1 + l.districtRow;
    // The order must match districtColumns, and a longer column array needs a name added here,
    // because the loop is bounded by the columns alone.
    const char* fields[] = {"ダム湖環境エリア区分", "地区番号", "地区名"};
    for (size_t i = 0; i < l.districtColumns.size(); ++i)
        SetCellText(ws, row, l.districtColumns[i], NullToText(rs.Fields(QString::fromUtf8(fields[i]))));
    SetChosaKankyoRow(ws, rs, pageTop - 1 + l.environmentRow, l.environmentColumns);
}

}  // namespace fendle
