/*
 * Fills the lists of other organisms for the river and the dam edition, each by describing its
 * sheet in a ReportModuleSpec that RunReportModule carries out. The river entry picks one of two
 * column tables by group and writes through it, while the dam entry has fixed columns and lets the
 * group decide only marks and date form. Both take the group from ReportLib, which must be set
 * first, and both share the date text and the field reader.
 */
#include "reports/sheets/common/OtherOrganismsList.h"

#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/ValueConversion.h"
#include "reports/sheets/common/CommonSheetCells.h"

namespace fendle {

namespace {

// Columns of the two layouts; 0: the layout has no such column.
struct SonotaColumns {
    // kBirds and kOthers fill these members by position, so a member added or moved here needs the
    // same change in both tables. Birds hold 0 for district, which puts river at 13 instead of 14
    // and each later column one to the left.
    long number, item, order, family, species, scientific, photo, specimen, district, river, distance, position, date,
        status, identifier, lastColumn, yearColumn;
    // The field shown in the number column, which differs between the two layouts.
    const char* numberField;
};
constexpr SonotaColumns kBirds{1, 2, 4, 6, 8, 10, 11, 12, 0, 13, 14, 15, 16, 17, 18, 18, 17, "出力順"};
constexpr SonotaColumns kOthers{1, 2, 4, 6, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 19, 18, "No"};

// Field names are passed as narrow literals and decoded as UTF-8, so the Japanese names match only
// if the compiler stores them in that encoding.
QString Text(Recordset& rs, const char* field) { return NullToText(rs.Fields(QString::fromUtf8(field))); }

}  // namespace

// The empty test has to come before CBool, which can't convert an empty text. A stored -1 counts
// as true and gives the mark just as 1 does.
QString PresenceMark(const Field& field)
{
    const QString text = NullToText(field);
    if (text.isEmpty()) return QString();  // Null: no mark (the sheet goes on)
    return vb::CBool(Value(text)) ? QStringLiteral("○") : QString();
}

// The text serves only to detect a missing date; the formatting works on the field's own value.
// For 1 June 2015 and group 2 the pattern gives "2015.6.1", which TwoLineDate then breaks after
// the year.
QString SonotaDateText(const Field& field, long bunyaCode)
{
    const QString text = NullToText(field);
    if (text.isEmpty()) return QString();
    const QString pattern = bunyaCode == 2 ? QStringLiteral("yyyy.m.d") : QStringLiteral("yyyy年m月d日");
    return TwoLineDate(vb::Format(field.Value(), pattern));
}

bool A_SonotaSeibutu(const QString& sheetName)
{
    using L = SonotaSheet;
    const long bunya = ReportLib.KihonData.分野コード;
    // A reference to one of the two namespace-level constants, so the writer below can keep it
    // without depending on a local of this function.
    const SonotaColumns& c = bunya == 4 ? kBirds : kOthers;
    ReportModuleSpec spec;
    spec.entryName = QStringLiteral("A_SonotaSeibutu");
    spec.table = QStringLiteral("T_その他の生物確認状況一覧表");
    spec.orderBy = QStringLiteral("出力順,No");
    // The survey year is the one heading position that moves with the layout: column 17 for birds,
    // 18 for the others.
    spec.header = SurveyHeaderAt({1, 6, 10, 14, c.yearColumn}, SurveyHeaderLayout::RiverOrDam::River);
    VariablePageLayout pages;
    pages.pageHeight = L::kPageHeight;
    pages.headerRows = L::kHeaderRows;
    pages.dataRowsPerPage = L::kDataRowsPerPage;
    pages.standardRowHeight = L::kRowHeight;
    pages.lastColumn = c.lastColumn;
    // The 5 heading and 32 data rows already fill the 37-row block, so this closing row comes on
    // top of it.
    pages.closingRows = L::kClosingRows;
    pages.closingHeight = L::kRowHeight;
    pages.rebuild = true;
    pages.lineKind = 1;
    pages.rounding = VariablePageLayout::Rounding::Down;
    spec.pages = pages;
    spec.writeRecord = [&c, bunya](ReportRecord& r) {
        Recordset& rs = *r.rs;
        xlsx::Worksheet* ws = r.sheet;
        const long row = r.row;
        SetCellText(ws, row, c.number, Text(rs, c.numberField));
        SetCellText(ws, row, c.item, Text(rs, "調査項目名"));
        SetCellText(ws, row, c.order, Text(rs, "目名"));
        SetCellText(ws, row, c.family, Text(rs, "科名"));
        SetCellText(ws, row, c.species, Text(rs, "種名"));
        SetCellText(ws, row, c.scientific, Text(rs, "学名"));
        SetCellText(ws, row, c.photo, PresenceMark(rs.Fields(QStringLiteral("写真の有無"))));
        SetCellText(ws, row, c.specimen, PresenceMark(rs.Fields(QStringLiteral("標本の有無"))));
        // Column 0 means the layout has no district, and 0 is no valid sheet column, so the write
        // must be skipped.
        if (c.district) SetCellText(ws, row, c.district, Text(rs, "地区番号"));
        SetCellText(ws, row, c.river, Text(rs, "河川名"));
        // Both distances go into one cell as a range.
        SetCellText(ws, row, c.distance,
                    FormatValueRange(RangeEnd(rs.Fields(QStringLiteral("距離"))),
                                     RangeEnd(rs.Fields(QStringLiteral("距離2"))), QString(), 0, 0, 1));
        SetCellText(ws, row, c.position, Text(rs, "位置"));
        SetCellText(ws, row, c.date, SonotaDateText(rs.Fields(QStringLiteral("確認日")), bunya));
        SetCellText(ws, row, c.status, Text(rs, "確認状況"));
        SetCellText(ws, row, c.identifier, PersonWithAffiliation(Text(rs, "同定者氏名"), Text(rs, "同定者所属")));
    };
    return RunReportModule(spec, sheetName);
}

// Compares the text exactly, unlike PresenceMark: "-1" or "True" gives no mark and no error. For
// "0", group 3 with kind 1 stays blank, while group 3 with kind 2 gets "×".
QString DamPresenceMark(const Field& field, long bunyaCode, long shubetsuCode)
{
    const QString text = NullToText(field);
    if (text == QLatin1String("1")) return QStringLiteral("○");
    if (text == QLatin1String("0") && (bunyaCode == 1 || bunyaCode == 2 || shubetsuCode == 2)) return QStringLiteral("×");
    return QString();
}

bool A_Sonota_D(const QString& sheetName)
{
    using L = SonotaDamSheet;
    const long bunya = ReportLib.KihonData.分野コード;
    const long shubetsu = ReportLib.KihonData.種別コード;
    ReportModuleSpec spec;
    spec.entryName = QStringLiteral("A_Sonota_D");
    spec.table = QStringLiteral("T_その他の生物確認状況一覧表");
    spec.orderBy = QStringLiteral("出力順,No");
    spec.header = SurveyHeaderAt({1, 5, 10, 14, 17}, SurveyHeaderLayout::RiverOrDam::Dam);
    // Designated initializers must follow the order in which VariablePageLayout declares its
    // members. 5 heading and 29 data rows make up the 34 rows of a block.
    spec.pages = VariablePageLayout{
        .pageHeight = L::kPageHeight,
        .headerRows = L::kHeaderRows,
        .dataRowsPerPage = L::kDataRowsPerPage,
        .standardRowHeight = L::kRowHeight,
        .lastColumn = L::kLastColumn,
        .lineKind = 1,
        .rebuild = true,
        .rounding = VariablePageLayout::Rounding::HalfEven,
    };
    spec.writeRecord = [bunya, shubetsu](ReportRecord& r) {
        Recordset& rs = *r.rs;
        xlsx::Worksheet* ws = r.sheet;
        const long row = r.row;
        // Kept in a variable because it is written to column 17 and measured again in column 19,
        // right of the last printed column.
        const QString status = Text(rs, "確認状況");
        SetCellText(ws, row, 1, Text(rs, "No"));
        SetCellText(ws, row, 2, Text(rs, "調査項目名"));
        SetCellText(ws, row, 4, Text(rs, "目名"));
        SetCellText(ws, row, 6, Text(rs, "科名"));
        SetCellText(ws, row, 8, Text(rs, "種名"));
        SetCellText(ws, row, 10, Text(rs, "学名"));
        SetCellText(ws, row, 11, DamPresenceMark(rs.Fields(QStringLiteral("写真の有無")), bunya, shubetsu));
        SetCellText(ws, row, 12, DamPresenceMark(rs.Fields(QStringLiteral("標本の有無")), bunya, shubetsu));
        SetCellText(ws, row, 13, Text(rs, "地区番号"));
        SetCellText(ws, row, 15, SonotaDateText(rs.Fields(QStringLiteral("確認日")), bunya));
        SetCellText(ws, row, 16, status);
        SetCellText(ws, row, 18, PersonWithAffiliation(Text(rs, "同定者氏名"), Text(rs, "同定者所属")));
        r.measuring = {{L::kMeasuringColumn, status}};
    };
    return RunReportModule(spec, sheetName);
}

namespace {
namespace other_organisms_list {
// Each entry registers under the same name that its spec carries, during static initialization.
const bool registered = RegisterReportModule(QStringLiteral("A_SonotaSeibutu"),
                                             [](const ReportEntryArgs& a) { return A_SonotaSeibutu(a.sheetName); });
const bool registeredDam =
    RegisterReportModule(QStringLiteral("A_Sonota_D"), [](const ReportEntryArgs& a) { return A_Sonota_D(a.sheetName); });
}  // namespace other_organisms_list
}  // namespace

}  // namespace fendle
