// C_ChosaKiki: the bird sheet 調査時期及び調査機器 (現地調査 408, both editions).
// Two lists share pages of 33 rows: the survey rounds (round, season,
// period, the reasons for the period) in the upper table, rows 6-12, and the
// equipment of each census method (method, equipment, specification,
// notes) in the lower table, rows 16-31. Each list pages on its own by
// printed height (lines of at least 21 pt, to the nearest point), the page
// k of both lists being the same sheet page; a page is copied only when
// neither list has made it yet. A method's code and name stand on its first
// line and on a page's first line, the lines below merged with them.
// Tables T_鳥類_調査時期及び調査機器_1 and _2, the project's code bound. The
// dam edition's equipment rows print 機器 and 仕様 as the river's do.

#include "reports/sheets/birds/BirdSheetCommon.h"

#include "reports/frame/PageBlocks.h"
#include "reports/frame/ReportModuleSteps.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportProgressForm.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/SurveyHeader.h"
#include "reports/frame/ValueConversion.h"

#include "foundation/DbAccess.h"
#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"

#include <functional>
#include <optional>
#include <vector>

namespace fendle {

namespace bird_periods_equipment {

constexpr long kPageRows = 33, kLastColumn = 20, kLineHeight = 21;
constexpr long kOtherSeason = 99;

// Where one of the two lists stands on a page.
struct ListBlock {
    long firstLine;  // page row of its first line
    long lines;
    long fillerRow;  // takes what its last page leaves over
};
constexpr ListBlock kRounds{6, 7, 13};
constexpr ListBlock kEquipment{16, 16, 32};

constexpr long kMeasureReasons = 21;                                    // U
constexpr long kMeasureEquipment = 22, kMeasureSpec = 23, kMeasureNotes = 24;  // V, W, X

QString text(Recordset& rs, const char* field) { return NullToText(rs.Fields(QString::fromUtf8(field))); }

// The pages of the sheet, shared by both lists: page p is rows 33p + 1 …
// 33p + 33 while the template page stays on top.
struct SharedPages {
    xlsx::Worksheet* ws;
    long count = 0;
    void ensure(long page)
    {
        while (count < page) {
            ++count;
            ws->copyRows(1, int(kPageRows), int(count * kPageRows + 1));
            if (count > 1) SetRowPageBreak(ws, count * kPageRows + 1);
        }
    }
};

// Writes one list into its block of the shared pages: writeLine fills row r
// (lineOnPage 1 on a page's first line) and gives the texts that measure it.
using LineWriter = std::function<std::vector<MeasuringText>(Recordset&, long r, long lineOnPage)>;

void writeList(xlsx::Worksheet* ws, Recordset& rs, const ListBlock& block, SharedPages& pages, long& progress,
               const LineWriter& writeLine)
{
    long page = 1, r = kPageRows + block.firstLine, line = 1, used = 0, lineHeight = 0;
    pages.ensure(page);
    const ProgressValueFn showProgress = [](long v) { SetProgBarValue(int32_t(v)); };
    while (!rs.Eof()) {
        CheckBirdCancel();
        const std::vector<MeasuringText> measuring = writeLine(rs, r, line);
        lineHeight = FitRowHeight(ws, r, measuring, kLineHeight, RowHeightRounding::HalfEven);
        used += lineHeight;
        ++line;
        const bool complete = SetPageOverflow(ws, rs, kLastColumn, block.lines * kLineHeight, used, lineHeight, block.lines,
                                              line, r, r, progress, 0, 0, showProgress);
        if (!complete) {
            ++r;
            rs.MoveNext();
            SetProgBarValue(int32_t(++progress));
        } else if (!rs.Eof()) {
            pages.ensure(++page);
            r = page * kPageRows + block.firstLine;
            line = 1;
            used = 0;
        }
    }
    FillLastPage(ws, kLastColumn, used, kLineHeight, block.lines, line, r, page * kPageRows + block.fillerRow, false, 1);
}

std::vector<MeasuringText> writeRound(xlsx::Worksheet* ws, Recordset& rs, long r)
{
    SetCellText(ws, r, 1, text(rs, "調査回"));
    const long code = vb::CLng(Value(NumToText(rs.Fields(QStringLiteral("季節コード")))));
    SetCellText(ws, r, 3, ChooseText(text(rs, "季節"), text(rs, "季節その他"), code, kOtherSeason));
    SetCellText(ws, r, 5, text(rs, "時期"));
    const QString reasons = text(rs, "選定根拠");
    SetCellText(ws, r, 9, reasons);
    return {{kMeasureReasons, reasons}};
}

// The method of the line before, as a number; none after a code that is
// empty or no number, so that such a line starts a run of its own.
struct MethodRun {
    std::optional<double> code;
};

std::vector<MeasuringText> writeEquipment(xlsx::Worksheet* ws, Recordset& rs, long r, long lineOnPage, MethodRun& run)
{
    const QString codeText = text(rs, "鳥類調査方法コード");
    std::optional<double> code;
    if (!codeText.isEmpty() && vb::IsNumeric(Value(codeText))) code = vb::CDbl(Value(codeText));
    if (lineOnPage == 1 || !code || !run.code || *code != *run.code) {
        SetCellText(ws, r, 1, codeText);
        SetCellText(ws, r, 2, text(rs, "鳥類調査方法"));
    } else {
        MergeCellRange(ws, r - 1, 1, r, 1);
        MergeCellRange(ws, r - 1, 2, r, 4);
    }
    run.code = code;
    const QString equipment = text(rs, "機器"), spec = text(rs, "仕様"), notes = text(rs, "特記事項");
    SetCellText(ws, r, 5, equipment);
    SetCellText(ws, r, 9, spec);
    SetCellText(ws, r, 14, notes);
    return {{kMeasureEquipment, equipment}, {kMeasureSpec, spec}, {kMeasureNotes, notes}};
}

bool writeSheet(xlsx::Worksheet* ws)
{
    WriteSurveyHeader(ws, KihonHeader::A);
    const QString rounds = BirdTable(QStringLiteral("調査時期及び調査機器_1"));
    const QString equipment = BirdTable(QStringLiteral("調査時期及び調査機器_2"));
    const long total = CountBirdTables(QStringLiteral("調査時期及び調査機器"), {1, 2});
    if (total <= 0) {
        SetCellText(ws, 3, 1, QStringLiteral("対象データがありません"));
        return true;
    }
    SetProgBarMax(int32_t(total));
    SharedPages pages{ws};
    long progress = 0;

    RecordsetPtr rs = RequireReportRows(rounds);
    writeList(ws, *rs, kRounds, pages, progress, [ws](Recordset& r, long row, long) { return writeRound(ws, r, row); });
    CloseRecordset(rs);

    MethodRun run;
    rs = RequireReportRows(equipment);
    writeList(ws, *rs, kEquipment, pages, progress,
              [ws, &run](Recordset& r, long row, long line) { return writeEquipment(ws, r, row, line, run); });
    CloseRecordset(rs);

    ws->deleteRows(1, int(kPageRows));
    SetPrintAreaRows(ws, kLastColumn, kPageRows * pages.count);
    ws->activeCell = QStringLiteral("A1");
    return true;
}

bool C_ChosaKiki(const QString& sheetName)
{
    return RunBirdSheet(QStringLiteral("C_ChosaKiki"), sheetName, writeSheet);
}

const bool registered =
    RegisterReportModule(QStringLiteral("C_ChosaKiki"), [](const ReportEntryArgs& a) { return C_ChosaKiki(a.sheetName); });

}  // namespace bird_periods_equipment

}  // namespace fendle
