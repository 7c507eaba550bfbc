// T_Tokuteihyohon: the benthic 重要種標本管理一覧表 (report 204 of the
// field-survey list, both editions). Each specimen of an important species
// takes a line, in 出力順. Pages of 34 rows with 27 specimen rows (5-31) of 21 pt
// at least and 567 pt in all; a row grows with its names (measured in AD and
// AE, right of the print area) and moves to the next page when it does not
// fit; the last page's spare height goes to row 32. Quadrat and habitat,
// collector and identifier stand on two lines; dates as "2015.6.3".
// Table T_<group>_重要種標本管理一覧表.

#include "reports/frame/ReportModuleSteps.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ValueConversion.h"

#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"

namespace fendle {

namespace important_specimen_list {

constexpr double kBalancingRowHeight = 6;  // row 32 of the template

QString field(Recordset& rs, const char16_t* name) { return NullToText(rs.Fields(QString::fromUtf16(name))); }

// A name over its affiliation in brackets.
QString personText(Recordset& rs, const char16_t* name, const char16_t* affiliation)
{
    return field(rs, name) + QStringLiteral("\r\n（") + field(rs, affiliation) + u')';
}

QString quadratText(Recordset& rs)
{
    const QString quadrat = NumToText(rs.Fields(QStringLiteral("コドラート番号")));
    const QString habitat = field(rs, u"調査対象環境区分名");
    if (quadrat != QStringLiteral("0") && !habitat.isEmpty()) return quadrat + QStringLiteral(",\r\n") + habitat;
    return habitat;
}

// "―" when neither sex was counted, else 雌:雄 as stored.
QString sexesText(Recordset& rs)
{
    const double females = vb::Val(NumToText(rs.Fields(QStringLiteral("雌"))));
    const double males = vb::Val(NumToText(rs.Fields(QStringLiteral("雄"))));
    if (females == 0 && males == 0) return QStringLiteral("―");
    return field(rs, u"雌") + u':' + field(rs, u"雄");
}

QString dateText(Recordset& rs, const char16_t* name) { return FormatDateRange(field(rs, name), QString(), false, 2); }

void writeSpecimen(ReportRecord& r)
{
    Recordset& rs = *r.rs;
    xlsx::Worksheet* ws = r.sheet;
    const long row = r.row;
    SetCellText(ws, row, 1, field(rs, u"標本番号"));
    SetCellText(ws, row, 3, field(rs, u"種名"));
    SetCellText(ws, row, 9, field(rs, u"学名"));
    SetCellText(ws, row, 15, field(rs, u"水系名"));
    SetCellText(ws, row, 16, field(rs, u"河川名"));
    SetCellText(ws, row, 17, field(rs, u"地区名"));
    SetCellText(ws, row, 18, field(rs, u"地区番号"));
    SetCellText(ws, row, 19, quadratText(rs));
    SetCellText(ws, row, 20, field(rs, u"採集地の地名"));
    SetCellText(ws, row, 21, field(rs, u"緯度") + u',' + field(rs, u"経度"));
    SetCellText(ws, row, 22, NumToText(rs.Fields(QStringLiteral("個体数"))));
    SetCellText(ws, row, 23, sexesText(rs));
    SetCellText(ws, row, 24, personText(rs, u"採集者氏名", u"採集者所属"));
    SetCellText(ws, row, 25, dateText(rs, u"採集年月日1"));
    SetCellText(ws, row, 26, personText(rs, u"同定者氏名", u"同定者所属"));
    SetCellText(ws, row, 27, dateText(rs, u"同定年月日1"));
    SetCellText(ws, row, 28, field(rs, u"備考"));
    SetCellText(ws, row, 29, field(rs, u"標本の形式"));
    // The names span merged cells: measured in AD and AE.
    r.measuring = {{30, field(rs, u"種名")}, {31, field(rs, u"学名")}};
}

bool T_Tokuteihyohon(const QString& sheetName)
{
    ReportModuleSpec spec;
    spec.entryName = QStringLiteral("m_T_Tokuteihyohon");  // the module's name tags its box
    spec.table = QStringLiteral("T_") + GetBunyaName(ReportLib.KihonData.分野コード) + QStringLiteral("_重要種標本管理一覧表");
    spec.hideAutomaticPageBreaks = true;
    spec.header = SurveyHeaderAt({1, 6, 13, 16, 18}, SurveyHeaderLayout::RiverOrDam::River);
    VariablePageLayout pages;
    pages.pageHeight = 34;
    pages.headerRows = 4;
    pages.dataRowsPerPage = 27;
    pages.standardRowHeight = 21;
    pages.lastColumn = 29;
    pages.rounding = RowHeightRounding::Down;
    pages.rebuild = true;
    pages.lineKind = 1;
    pages.padHeight = kBalancingRowHeight;
    spec.pages = pages;
    spec.writeRecord = writeSpecimen;
    return RunReportModule(spec, sheetName);
}

const bool registered = RegisterReportModule(QStringLiteral("T_Tokuteihyohon"),
                                             [](const ReportEntryArgs& a) { return T_Tokuteihyohon(a.sheetName); });

}  // namespace important_specimen_list

}  // namespace fendle
