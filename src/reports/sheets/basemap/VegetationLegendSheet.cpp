// S_ShokuseiHanrei: 植生図凡例 (現地調査 352, both
// editions), the legend of the project's vegetation map. A page of 35 rows
// (A:T): the survey header in row 2 (河川名 or ダム名 by edition), 31 legend
// lines from row 5 of at least 21 pt (651 pt a page) closed by printed
// height. A line: its colour as the fill of A (a Null part counts 0), the
// basic class in D (D:G with a sub-class, D:J without), the sub-class in H,
// the community in K (measured in U), and in Q the community's map code
// (river) or the remark (dam, measured in V). Lines of one class on one page
// share one colour cell (A:C) and one class cell; lines of one sub-class
// within a class share one sub-class cell; a page starts every group anew.
// A line that does not fit its page starts the next, the rows it left are
// spread over the page and lose their fill; the last page's empty rows are
// merged into one cell a column group and the page keeps the height of the
// others. Table T_植物_植生図凡例 in 出力順.

#include "reports/frame/PageBlocks.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/ValueConversion.h"

#include "foundation/DbAccess.h"
#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"

namespace fendle {

namespace vegetation_legend_sheet {

constexpr long kPageRows = 35, kHeaderRows = 4, kLines = 31, kLineHeight = 21, kLastColumn = 20;

// What the lines above the current one left: the class and sub-class they
// belong to and the row a line tried last (a line written again on the
// next page left that row empty).
struct LegendState {
    QString classCode;
    QString subClass;
    long lastIndex = -1;
    long lastRow = 0;
};

QString text(Recordset& rs, const char* field) { return NullToText(rs.Fields(QString::fromUtf8(field))); }
long colourPart(Recordset& rs, const char* field)
{
    return std::clamp(long(vb::Val(NumToText(rs.Fields(QString::fromUtf8(field))))), 0L, 255L);
}

// The last row of the page that holds row (while the template block is on top).
long pageEnd(long row) { return ((row - 1) / kPageRows + 1) * kPageRows; }

void writeLine(ReportRecord& r, LegendState& st)
{
    xlsx::Worksheet* ws = r.sheet;
    Recordset& rs = *r.rs;
    const long i = r.row;
    // The line tried on the page before did not fit: its row and the ones
    // below it there are empty now and keep no colour.
    if (r.index == st.lastIndex && st.lastRow > 0) ws->range(int(st.lastRow), 1, int(pageEnd(st.lastRow)), 3).clearInterior();
    st.lastIndex = r.index;
    st.lastRow = i;

    const long rgb = colourPart(rs, "色R") + colourPart(rs, "色G") * 256 + colourPart(rs, "色B") * 65536;
    SetInteriorColor(ws, rgb, i, 1);

    const QString code = text(rs, "植生基本分類コード"), subClass = text(rs, "植生基本細分類名");
    const bool first = r.rowOnPage == 1;
    if (first || code != st.classCode) {
        SetCellText(ws, i, 4, text(rs, "植生基本分類名"));
        st.classCode = code;
        st.subClass.clear();
    } else {
        MergeCellRange(ws, i - 1, 1, i, 3);
        MergeCellRange(ws, i - 1, 4, i, subClass.isEmpty() ? 10 : 7);
    }
    if (!subClass.isEmpty()) {
        if (first || subClass != st.subClass) {
            SetCellText(ws, i, 8, subClass);
            st.subClass = subClass;
        } else {
            MergeCellRange(ws, i - 1, 8, i, 10);
        }
    } else {
        MergeCellRange(ws, i, 4, i, 10);
    }
    const QString community = text(rs, "植生群落名");
    SetCellText(ws, i, 11, community);
    r.measuring = {{21, community}};
    if (ReportLib.AppConfig.Systemflag == 0) {
        SetCellText(ws, i, 17, text(rs, "群落表示コード"));
    } else if (ReportLib.AppConfig.Systemflag == 1) {
        const QString remark = text(rs, "備考");
        SetCellText(ws, i, 17, remark);
        r.measuring.push_back({22, remark});
    }
}

bool S_ShokuseiHanrei(const QString& sheetName)
{
    LegendState st;
    ReportModuleSpec spec;
    spec.entryName = QStringLiteral("S_ShokuseiHanrei");
    spec.table = QStringLiteral("T_") + GetBunyaName(ReportLib.KihonData.分野コード) + QStringLiteral("_植生図凡例");
    spec.hideAutomaticPageBreaks = true;
    spec.header = SurveyHeaderAt({1, 5, 9, 13, 17}, SurveyHeaderLayout::RiverOrDam::ByEdition);
    spec.pages = VariablePageLayout{.pageHeight = kPageRows,
                                    .headerRows = kHeaderRows,
                                    .dataRowsPerPage = kLines,
                                    .standardRowHeight = kLineHeight,
                                    .lastColumn = kLastColumn,
                                    .rebuild = true,
                                    .rounding = RowHeightRounding::Down};
    spec.writeRecord = [&st](ReportRecord& r) { writeLine(r, st); };
    // The empty rows of the last page: one cell in each column group.
    spec.beforeLastPage = [](xlsx::Worksheet* ws, const LastPageRows& rows) {
        if (rows.full()) return;
        ws->range(int(rows.firstEmptyRow), 1, int(rows.lastDataRow), 3).clearInterior();
        MergeColumnGroups(ws, rows.firstEmptyRow, rows.lastDataRow, {1, 4, 11, 17, 21});
    };
    return RunReportModule(spec, sheetName);
}

const bool registered = RegisterReportModule(QStringLiteral("S_ShokuseiHanrei"),
                                             [](const ReportEntryArgs& a) { return S_ShokuseiHanrei(a.sheetName); });

}  // namespace vegetation_legend_sheet

}  // namespace fendle
