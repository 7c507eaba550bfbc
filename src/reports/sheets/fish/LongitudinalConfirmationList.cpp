// G_Jyudan (m_G_Jyudan): the sheet 縦断確認状況一覧表 (整理 7) of fish and bird
// projects: one row for each species of the project catalogue, one column per
// section along the rivers (or, for fish in the dam edition, per district),
// "●" for a confirmation in this survey and "○" for one in a previous survey,
// three mark columns (important, alien, recorded for the first time), the
// species counts of each section on the last page, and the legends of the
// important-species and alien-species categories at the foot of every page.
// Pages of 38 rows (27 data rows of 21 pt, fewer as the legend grows) paged
// by printed height, and column blocks of 21 columns (the species part A:J
// and 11 sections) side by side. Tables T_<group>_縦断確認状況一覧表_1 to _4
// and the two legend tables; the sections, marks and counts are read once.
//
// G_DamukoBetuKakunin (m_G_DamukoBetuKakunin): the same sheet by reservoir
// environment area, ダム湖環境エリア別確認状況一覧表 (整理 13) of the dam edition:
// pages of 39 rows (a foot in rows 37-39), the dam's name in the header, each
// section headed by its area and its distances (a range as every sheet
// prints one: nothing for two left empty).

#include "reports/frame/ConfirmationMatrix.h"
#include "reports/frame/PageBlocks.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModuleSteps.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportProgressForm.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/ValueConversion.h"
#include "reports/frame/SummaryLegend.h"
#include "reports/frame/SurveyHeader.h"

#include "foundation/DbAccess.h"
#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/XlConstants.h"

#include <QCoreApplication>
#include <map>
#include <tuple>

namespace fendle {

namespace {
namespace longitudinal_confirmation_list {

constexpr long kFirstDataRow = 7, kRowHeight = 21, kCountRows = 3, kCountHeight = 63;
constexpr long kRiverRow = 4, kSectionRow = 5, kDistanceRow = 6;

// What the two sheets of this writer differ in.
struct JyudanSheet {
    QString entry;  // the entry's name, the tag of its error boxes
    QString title;  // named by the too-long-legend message
    long pageRows = 38;
    SurveyHeaderLayout header;
    bool areaSections = false;  // sections headed by ダム湖環境エリア区分, distances by NumToText
    QString stepTag(const char* step) const { return areaSections ? entry : QString::fromUtf8(step); }
};

// Column blocks of 21 columns: the species part A:J, 11 sections from K.
const MatrixLayout kMatrix{.pageRows = 38,
                           .firstDataRow = kFirstDataRow,
                           .rowsPerPage = 27,
                           .blockColumns = 21,
                           .nameColumns = 10,
                           .firstUnitColumn = 11,
                           .unitsPerBlock = 11};
// The legends from row 41 (category in B, remark in I); a page of 38 (39)
// rows with 27 data rows from row 7 gives the legend room.
LegendLayout legendLayout(long pageRows)
{
    return LegendLayout{.firstRow = 41,
                        .categoryColumn = 2,
                        .remarkColumn = 9,
                        .firstDataRow = kFirstDataRow,
                        .dataRows = 27,
                        .pageRows = pageRows,
                        .deleteBoth = 4,
                        .deleteOne = 2,
                        .extraBoth = 20,
                        .extraOne = 16};
}
// Row 2: 地整_都道府県名, 事務所_部局名, 水系名, 河川名 (ダム名), 調査年度.
const JyudanSheet kRiverSections{QStringLiteral("G_Jyudan"), QStringLiteral("縦断確認状況一覧表"), 38,
                                 SurveyHeaderAt({1, 8, 13, 16, 19}, SurveyHeaderLayout::RiverOrDam::River), false};
const JyudanSheet kAreaSections{QStringLiteral("G_DamukoBetuKakunin"), QStringLiteral("ダム湖環境エリア別確認状況一覧表"), 39,
                                SurveyHeaderAt({1, 8, 13, 16, 19}, SurveyHeaderLayout::RiverOrDam::Dam), true};

struct Section {
    int32_t river = 0;    // 河川コード
    int32_t division = 0; // 河川環境縦断区分コード
    QString riverName;
    QString name;         // 河川環境縦断区分名, else ダム湖環境エリア区分
    QString distance;
};

// The run state of one sheet.
struct JyudanRun {
    JyudanRun(xlsx::Worksheet* sheet, const JyudanSheet& kind) : ws(sheet), matrix(sheet, kMatrix), form(kind) {}
    xlsx::Worksheet* ws = nullptr;
    ConfirmationMatrix matrix;
    const JyudanSheet& form;
    QString word;
    long dataRows = 27;
    long jyuyoColumn = 0, gairaiColumn = 0, hajimeteColumn = 0;
    std::vector<Section> sections;

    QString table(int n) const
    {
        return QStringLiteral("T_") + word + QStringLiteral("_縦断確認状況一覧表_") + QString::number(n);
    }
    long sectionColumn(size_t d) const { return matrix.unitColumn(long(d)); }
};

// A section's distances by the sheets' rule for a range of distances
// (FormatValueRange): an end left empty prints the other alone, two print
// nothing.
QString sectionDistance(Recordset& rs)
{
    return FormatValueRange(RangeEnd(rs.Fields(QStringLiteral("距離1"))), RangeEnd(rs.Fields(QStringLiteral("距離2"))), QString(), 0, 0, 1);
}

void readSections(JyudanRun& run)
{
    RecordsetPtr rs = RequireReportRows(run.table(2), QString(), {}, QStringLiteral("横出力順"));
    for (; !rs->Eof(); rs->MoveNext()) {
        Section s;
        s.river = vb::CLng(NumToText(rs->Fields(QStringLiteral("河川コード"))));
        s.division = vb::CLng(NumToText(rs->Fields(QStringLiteral("河川環境縦断区分コード"))));
        s.riverName = NullToText(rs->Fields(QStringLiteral("河川名")));
        if (run.form.areaSections) {
            s.name = NullToText(rs->Fields(QStringLiteral("ダム湖環境エリア区分")));
            s.distance = sectionDistance(*rs);
            run.sections.push_back(s);
            continue;
        }
        s.name = NullToText(rs->Fields(QStringLiteral("河川環境縦断区分名")));
        // The districts of a dam project carry their area's name in its own column.
        if (rs->Fields(QStringLiteral("河川環境縦断区分名")).IsNull())
            s.name = NullToText(rs->Fields(QStringLiteral("ダム湖環境エリア区分")));
        s.distance = sectionDistance(*rs);
        run.sections.push_back(s);
    }
    CloseRecordset(rs);
}

// SetKakuninData: the column blocks (the sections and the three mark columns
// after them), the section headers and the mark columns. False when it
// failed (its box shown): the mark columns have no place then.
bool SetKakuninData(JyudanRun& run)
{
    xlsx::Worksheet* ws = run.ws;
    try {
        readSections(run);
        const long n = long(run.sections.size());
        run.matrix.makeColumnBlocks(n + 3);
        // A river's name spans its sections in a block; sections without a
        // river (code 0) leave theirs empty.
        std::vector<MatrixHeading> rivers;
        for (const Section& s : run.sections) rivers.push_back({s.riverName, QString::number(s.river), s.river != 0});
        run.matrix.writeHeadings(kRiverRow, rivers);
        for (size_t d = 0; d < run.sections.size(); ++d) {
            SetCellText(ws, kSectionRow, run.sectionColumn(d), run.sections[d].name);
            SetCellText(ws, kDistanceRow, run.sectionColumn(d), run.sections[d].distance);
        }

        // The mark columns follow the last section, in a new block when they do not fit.
        run.jyuyoColumn = run.matrix.unitColumn(n);
        run.gairaiColumn = run.matrix.unitColumn(n + 1);
        run.hajimeteColumn = run.matrix.unitColumn(n + 2);
        const std::pair<long, QString> marks[] = {
            {run.jyuyoColumn, QStringLiteral("重要種")},
            {run.gairaiColumn, QStringLiteral("外来種")},
            {run.hajimeteColumn, QStringLiteral("初めて\r\n確認された種")},
        };
        for (const auto& [c, heading] : marks) {
            MergeCellRange(ws, kRiverRow, c, kDistanceRow, c);
            SetCellText(ws, kRiverRow, c, heading);
        }
        const bool newBlock = n > 0 && run.matrix.unitBlock(n + 2) != run.matrix.unitBlock(n - 1);
        if (newBlock) {
            // The rest of the marks' block stands empty: merged row by row.
            const long last = (run.matrix.unitBlock(n + 2) + 1) * kMatrix.blockColumns;
            if (run.hajimeteColumn < last) {
                for (long r : {kRiverRow, kSectionRow, kDistanceRow}) MergeCellRange(ws, r, run.hajimeteColumn + 1, r, last);
                for (long r = kFirstDataRow; r <= run.dataRows + 9; ++r)
                    MergeCellRange(ws, r, run.hajimeteColumn + 1, r, last);
            }
        }
    } catch (const SheetAborted&) {
        throw;  // no sections to lay out: the sheet cannot be made
    } catch (...) {
        ShowSheetError(run.form.stepTag("SetKakuninData"));
        return false;
    }
    return true;
}

using MarkKey = std::tuple<int32_t, int32_t, int32_t>;  // 河川コード, 区分コード, 出力順

// The marks of table 3, read once: the first row of each species and section.
std::map<MarkKey, std::pair<Value, Value>> readMarks(const JyudanRun& run)
{
    std::map<MarkKey, std::pair<Value, Value>> marks;
    RecordsetPtr rs = RequireReportRows(run.table(3), QString(), {}, QStringLiteral("出力順, No"));
    for (; !rs->Eof(); rs->MoveNext())
        marks.emplace(MarkKey{vb::CLng(NumToText(rs->Fields(QStringLiteral("河川コード")))),
                              vb::CLng(NumToText(rs->Fields(QStringLiteral("河川環境縦断区分コード")))),
                              vb::CLng(NumToText(rs->Fields(QStringLiteral("出力順"))))},
                      std::pair{rs->Fields(QStringLiteral("今回種")).Value(), rs->Fields(QStringLiteral("前回種")).Value()});
    CloseRecordset(rs);
    return marks;
}

// SetKakuninSyuData: the marks of one species row.
void SetKakuninSyuData(JyudanRun& run, const std::map<MarkKey, std::pair<Value, Value>>& marks, long row,
                       int32_t speciesOrder)
{
    try {
        for (size_t d = 0; d < run.sections.size(); ++d) {
            const Section& s = run.sections[d];
            const auto it = marks.find({s.river, s.division, speciesOrder});
            if (it == marks.end()) continue;
            QString mark;
            if (vb::CLng(it->second.first) == 1) mark += QStringLiteral("●");
            if (vb::CLng(it->second.second) == 1) mark += QStringLiteral("○");
            SetCellText(run.ws, row, run.sectionColumn(d), mark);
        }
    } catch (...) {
        ShowSheetError(run.form.stepTag("SetKakuninSyuData"));
    }
}

// SetSyusuData: the species counts of every section in firstRow … firstRow + 2.
void SetSyusuData(JyudanRun& run, long firstRow)
{
    RecordsetPtr rs;
    try {
        if (run.sections.empty()) return;
        std::map<std::pair<int32_t, int32_t>, std::vector<QString>> counts;
        rs = RequireReportRows(run.table(4), QString(), {}, QStringLiteral("横出力順"));
        for (; !rs->Eof(); rs->MoveNext())
            counts.emplace(std::pair{vb::CLng(NumToText(rs->Fields(QStringLiteral("河川コード")))),
                                     vb::CLng(NumToText(rs->Fields(QStringLiteral("河川環境縦断区分コード"))))},
                           std::vector<QString>{NullToText(rs->Fields(QStringLiteral("既往種数"))),
                                                NullToText(rs->Fields(QStringLiteral("今回種数"))),
                                                NullToText(rs->Fields(QStringLiteral("種数合計")))});
        CloseRecordset(rs);
        for (size_t d = 0; d < run.sections.size(); ++d) {
            const auto it = counts.find({run.sections[d].river, run.sections[d].division});
            if (it == counts.end()) continue;
            for (long i = 0; i < kCountRows; ++i)
                SetCellText(run.ws, firstRow + i, run.sectionColumn(d), it->second[size_t(i)]);
        }
    } catch (...) {
        ShowSheetError(run.form.stepTag("SetKakuninSyuData"));
        CloseRecordset(rs);
    }
}

bool WriteJyudanSheet(const QString& sheetName, const JyudanSheet& form)
{
    ReportLogScope logScope;
    RecordsetPtr rs;
    try {
        xlsx::Worksheet* ws = CopyReportSheet(sheetName);
        if (!ws) return false;
        ws->displayPageBreaks = false;
        JyudanRun run(ws, form);
        run.word = GetBunyaName(ReportLib.KihonData.分野コード);
        WriteSurveyHeader(ws, form.header);

        // The legends, and the data rows they leave on a page.
        LegendSize legend;
        if (!WriteSummaryLegend(ws, legendLayout(form.pageRows), form.title, legend)) return false;
        run.dataRows = legend.dataRows;

        SetRangeBorders(ws, kDistanceRow, 1, kDistanceRow, kMatrix.blockColumns, 0, 0, 0, 1, 0, 0, xlsx::xlMedium);
        if (!OpenReportRows(run.table(1), rs)) return false;
        const long count = GetRecordCount(rs);
        if (count < 1) {
            SetCellText(ws, 3, 1, QStringLiteral("対象データがありません"));
            CloseRecordset(rs);
            return true;
        }

        if (!SetKakuninData(run)) {
            CloseRecordset(rs);
            return false;
        }
        SetProgBarMax(int32_t(count));
        VariablePageLayout layout;
        layout.pageHeight = legend.pageRows;
        layout.headerRows = kFirstDataRow - 1;
        layout.dataRowsPerPage = run.dataRows;
        layout.standardRowHeight = kRowHeight;
        layout.lastColumn = run.matrix.lastColumn();
        layout.closingRows = kCountRows;
        layout.closingHeight = kCountHeight;
        layout.rebuild = true;
        layout.lineKind = 1;
        layout.rounding = RowHeightRounding::HalfEven;  // the nearest whole point
        // The last page's spare height goes to the row under the count rows.
        layout.fillBelowClosingRows = true;
        VariablePageWriter pages(ws, layout, [](long v) { SetProgBarValue(int32_t(v)); });
        pages.begin();
        const auto marks = run.sections.empty() ? std::map<MarkKey, std::pair<Value, Value>>() : readMarks(run);

        while (!rs->Eof()) {
            QCoreApplication::processEvents();
            if (ReportLib.CancelFlag) {
                CloseRecordset(rs);
                return false;
            }
            const long row = pages.currentRow();
            SetCellText(ws, row, 1, NullToText(rs->Fields(QStringLiteral("No"))));
            SetCellText(ws, row, 4, NullToText(rs->Fields(QStringLiteral("種名"))));
            SetCellText(ws, row, run.jyuyoColumn, NullToText(rs->Fields(QStringLiteral("特定種"))));
            SetCellText(ws, row, run.gairaiColumn, NullToText(rs->Fields(QStringLiteral("外来種"))));
            if (vb::Val(NumToText(rs->Fields(QStringLiteral("初めて確認された種")))) == 1)
                SetCellText(ws, row, run.hajimeteColumn, QStringLiteral("◎"));
            SetKakuninSyuData(run, marks, row, vb::CLng(rs->Fields(QStringLiteral("出力順")).Value()));
            SetRangeBorders(ws, row, 1, row, layout.lastColumn, 0, 0, 0, 1, 0, 0, xlsx::xlThin);
            pages.placeRow(*rs);
        }
        CloseRecordset(rs);

        // The species counts of every section under the last page's rows;
        // every block repeats the species part and prints on pages of its own.
        pages.finish({}, [&run](const LastPageRows& last) {
            SetSyusuData(run, last.lastDataRow + 1);
            if (!run.matrix.finishColumns()) throw SheetAborted();
        });
        ws->activeCell = QStringLiteral("A1");
        return true;
    } catch (...) {
        ShowSheetError(form.entry);
    }
    CloseRecordset(rs);
    return false;
}

const bool registered = RegisterReportModule(QStringLiteral("G_Jyudan"), [](const ReportEntryArgs& a) {
    return WriteJyudanSheet(a.sheetName, kRiverSections);
});
const bool registeredAreas = RegisterReportModule(QStringLiteral("G_DamukoBetuKakunin"), [](const ReportEntryArgs& a) {
    return WriteJyudanSheet(a.sheetName, kAreaSections);
});

}  // namespace longitudinal_confirmation_list
}  // namespace

}  // namespace fendle
