// K_GunkumiChousa2: 群落組成調査票2 (現地調査 354, both
// editions), a page per surveyed community plot with its picture. Pages of
// 37 rows (river) or 35 (dam) over A:T, all made before the first plot is
// written, the template page being page 1. Per page: the survey header in
// row 2 (河川名 or ダム名 by edition), the dates on one line in D4, the river
// (river) or the dam-lake area (dam) in D5 and the municipality in N5, the
// district number in D6, the distances in J6 ("km" after them in the dam
// edition), the position in Q6, the community in D8, and the plot's picture
// in the frame merged from A10, from the project's folder
// DataPath/調査管理番号/Sosei/. A plot without a file name, or with a name
// that is not a plain file name, gets no picture (a log line for the
// latter); a file that is not there leaves the frame empty. Table
// T_植物_群落組成調査票2 in 出力順.

#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportPictures.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/ValueConversion.h"

#include "foundation/DbAccess.h"
#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"

namespace fendle {

namespace composition_picture_sheet {

const QString kEntry = QStringLiteral("K_GunkumiChousa2");

// A field of the plot as text; a column the table does not hold gives "".
QString field(Recordset& rs, const char* name)
{
    const QString n = QString::fromUtf8(name);
    return rs.HasField(n) ? NullToText(rs.Fields(n)) : QString();
}
// A numeric field as text ("0" when not numeric or not held).
QString number(Recordset& rs, const char* name)
{
    const QString n = QString::fromUtf8(name);
    return rs.HasField(n) ? NumToText(rs.Fields(n)) : QStringLiteral("0");
}

// The picture's file name as stored: the plot form keeps it as typed and
// copies the picture under it, blanks at its ends included.
QString storedFileName(Recordset& rs)
{
    const QString n = QStringLiteral("ファイル名");
    if (!rs.HasField(n)) return QString();
    const Value v = rs.Fields(n).Value();
    return v.isNullOrEmpty() ? QString() : vb::CStr(v);
}

void writePlot(ReportRecord& r, bool dam, const QString& folder)
{
    xlsx::Worksheet* ws = r.sheet;
    Recordset& rs = *r.rs;
    const long row = r.row;
    SetCellText(ws, row, 4, FormatDateRange(field(rs, "調査年月日1"), field(rs, "調査年月日2"), false, 1));
    SetCellText(ws, row + 1, 4, field(rs, dam ? "ダム湖環境エリア区分" : "河川名"));
    SetCellText(ws, row + 1, 14, field(rs, "市区町村名"));
    SetCellText(ws, row + 2, 4, field(rs, "地区番号"));
    SetCellText(ws, row + 2, 10,
                FormatValueRange(Value(number(rs, "距離1")), Value(number(rs, "距離2")), dam ? QStringLiteral("km") : QString(), 0, 0, 1));
    SetCellText(ws, row + 2, 17,
                ChooseText(field(rs, "位置"), field(rs, "位置その他"), long(vb::Val(number(rs, "左右岸コード"))), 99));
    SetCellText(ws, row + 4, 4, field(rs, "群落名"));
    const QString picture = PictureInFolder(folder, storedFileName(rs), kEntry);
    if (!picture.isEmpty()) InsertPictureInCell(ws, row + 6, 1, picture);
}

bool K_GunkumiChousa2(const QString& sheetName)
{
    const bool dam = ReportLib.AppConfig.Systemflag == 1;
    const long pageRows = dam ? 35 : 37;
    const QString folder = ProjectPictureFolder(QStringLiteral("Sosei"), kEntry);
    ReportModuleSpec spec;
    spec.entryName = kEntry;
    spec.table = QStringLiteral("T_") + GetBunyaName(ReportLib.KihonData.分野コード) + QStringLiteral("_群落組成調査票2");
    spec.hideAutomaticPageBreaks = true;
    spec.header = SurveyHeaderAt({1, 5, 9, 13, 17}, SurveyHeaderLayout::RiverOrDam::ByEdition);
    spec.pages = FixedPageLayout{.pageHeight = pageRows, .headerRows = 3, .recordsPerPage = 1, .rowsPerRecord = pageRows,
                                 .lastColumn = 20};
    spec.writeRecord = [dam, &folder](ReportRecord& r) { writePlot(r, dam, folder); };
    return RunReportModule(spec, sheetName);
}

const bool registered =
    RegisterReportModule(kEntry, [](const ReportEntryArgs& a) { return K_GunkumiChousa2(a.sheetName); });

}  // namespace composition_picture_sheet

}  // namespace fendle
