// Ki_1kmShokuseiItiran: the base-map sheet
// 1kmピッチ植生面積集計一覧表 (整理 352): the area of every community summed per
// distance column along the river, left and right bank. Lines are the
// communities under their basic vegetation class, listed for 堤防区分 1 (the
// river area without the levee site) and then, from a page of its own, for
// 堤防区分 2 (the levee's front slope); columns are pairs of cells (left,
// right). Pages of 40 rows: the label in row 4, the column heads in rows 5-7,
// 30 lines from row 8, the column totals in row 38 on the last page of each
// class. Seven columns make a block; every further block is a run of the
// same pages below the first, repeating the lines.
//
// Tables T_<group>_1kmピッチ植生面積集計一覧表_1 (lines), _2 (columns of each
// class: 横出力順 restarts per class, so each class has its own column
// table) and _3 (the cells of a line and column), each read once.

#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModuleSteps.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportProgressForm.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/PageBlocks.h"
#include "reports/frame/SurveyHeader.h"

#include "foundation/DbAccess.h"
#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/XlConstants.h"

#include <QCoreApplication>
#include <algorithm>
#include <array>
#include <map>
#include <tuple>
#include <vector>

namespace fendle {

namespace vegetation_area_pitch_list {

constexpr long kPageRows = 40;
constexpr long kLabelRow = 4, kRiverRow = 5, kDistanceRow = 6, kBankRow = 7;
constexpr long kFirstLine = 8, kLinesPerPage = 30, kTotalsRow = 38;
constexpr long kClassColumn = 1, kCommunityColumn = 4, kNumberColumn = 9;
constexpr long kFirstPairColumn = 10, kPairsPerBlock = 7, kLastColumn = 23;

const char16_t* const kEntry = u"Ki_1kmShokuseiItiran";

QString label(int32_t levee)
{
    return levee == 1 ? QStringLiteral("（堤防敷を除く河川区域）") : QStringLiteral("（堤防表法尻から堤防表法肩）");
}

QString area(const Field& f) { return vb::Format(Value(vb::CDbl(NumToText(f))), QStringLiteral("0.00")); }

struct Line {
    int32_t classCode = 0;
    QString className, community, number;
};

struct PitchColumn {
    long order = 0;  // 横出力順 within its class
    int32_t kind = 0;  // 分類: 1 a total column, 2 a distance column
    int32_t riverCode = 0;
    QString river, distance, distanceCode;
    QString leftTotal, rightTotal;
};

// A column is found by 河川コード, 分類 and 距離コード (as text).
using CellKey = std::tuple<QString, int32_t, QString>;

struct LeveeClass {
    std::vector<Line> lines;
    std::vector<PitchColumn> columns;  // by 横出力順
    std::map<CellKey, long> columnOf;   // → 横出力順 (the first column of a key)
    long firstPage = 0;                 // page of the block where the class starts (from 0)
    long pages = 1;
};

struct PitchRun {
    xlsx::Worksheet* ws = nullptr;
    QString word;
    std::array<LeveeClass, 2> classes;
    long blocks = 1;
    long pagesPerBlock = 0;

    QString table(int n) const { return QStringLiteral("T_") + word + QStringLiteral("_1kmピッチ植生面積集計一覧表_") + QString::number(n); }
    long pageTop(long block, long page) const { return (block * pagesPerBlock + page) * kPageRows; }
};

int32_t number(const Field& f) { return vb::CLng(NumToText(f)); }

// A pass over the rows of a table that lets the progress window's cancel
// button through: false when the user cancelled.
bool stillRunning()
{
    QCoreApplication::processEvents();
    return !ReportLib.CancelFlag;
}

// The lines of one class (T_…_1) in 出力順; false on a cancel.
bool readLines(PitchRun& run, int32_t levee)
{
    RecordsetPtr rs = RequireReportRows(run.table(1), QStringLiteral("堤防区分コード=?"), {Value(levee)});
    LeveeClass& cls = run.classes[size_t(levee - 1)];
    for (; !rs->Eof(); rs->MoveNext()) {
        if (!stillRunning()) {
            CloseRecordset(rs);
            return false;
        }
        cls.lines.push_back({int32_t(vb::Val(NullToText(rs->Fields(QStringLiteral("植生基本分類コード"))))),
                             NullToText(rs->Fields(QStringLiteral("植生基本分類"))), NullToText(rs->Fields(QStringLiteral("植生群落"))),
                             NullToText(rs->Fields(QStringLiteral("区分番号")))});
    }
    CloseRecordset(rs);
    cls.pages = std::max(1L, long(cls.lines.size() + kLinesPerPage - 1) / kLinesPerPage);
    return true;
}

// The columns of every class (T_…_2), each class in a table of its own;
// returns the number of column blocks the widest class needs (0: no columns).
long readColumns(PitchRun& run)
{
    RecordsetPtr rs = RequireReportRows(run.table(2), QString(), {}, QStringLiteral("堤防区分コード,横出力順"));
    long widest = 0;
    for (; !rs->Eof(); rs->MoveNext()) {
        const int32_t levee = number(rs->Fields(QStringLiteral("堤防区分コード")));
        const long order = number(rs->Fields(QStringLiteral("横出力順")));
        if ((levee != 1 && levee != 2) || order < 1) continue;
        PitchColumn c{order,
                      number(rs->Fields(QStringLiteral("分類"))),
                      number(rs->Fields(QStringLiteral("河川コード"))),
                      NullToText(rs->Fields(QStringLiteral("河川名"))),
                      NullToText(rs->Fields(QStringLiteral("距離"))),
                      NullToText(rs->Fields(QStringLiteral("距離コード"))),
                      area(rs->Fields(QStringLiteral("合計面積左岸"))),
                      area(rs->Fields(QStringLiteral("合計面積右岸")))};
        LeveeClass& cls = run.classes[size_t(levee - 1)];
        cls.columnOf.emplace(CellKey{NumToText(rs->Fields(QStringLiteral("河川コード"))), c.kind, c.distanceCode}, order);
        cls.columns.push_back(c);
        widest = std::max(widest, order);
    }
    CloseRecordset(rs);
    return widest == 0 ? 0 : (widest - 1) / kPairsPerBlock + 1;
}

long pairColumn(long order) { return kFirstPairColumn + ((order - 1) % kPairsPerBlock) * 2; }

// Every page of every block, copies of the template page made up front, each
// behind a manual row break; the label of its class on every page.
void makePages(PitchRun& run)
{
    const long total = run.blocks * run.pagesPerBlock;
    if (total * kPageRows > xlsx::kMaxRows) throw VbError(1004, QStringLiteral("シートの行数を超えるため、ページを追加できません。"));
    for (long k = 1; k < total; ++k) {
        run.ws->copyRows(1, int(kPageRows), int(k * kPageRows + 1));
        SetRowPageBreak(run.ws, k * kPageRows + 1);
    }
    for (long b = 0; b < run.blocks; ++b)
        for (int32_t levee : {1, 2}) {
            const LeveeClass& cls = run.classes[size_t(levee - 1)];
            for (long p = 0; p < cls.pages; ++p) SetCellText(run.ws, run.pageTop(b, cls.firstPage + p) + kLabelRow, 1, label(levee));
        }
}

// The lines of a class on the pages of every block: the class name on its
// first line and at a page top, merged down over its further lines; a page
// full of lines with more to follow loses its totals row and closes with a
// medium line.
void writeLines(PitchRun& run, const LeveeClass& cls)
{
    for (long b = 0; b < run.blocks; ++b) {
        int32_t previous = -1;
        for (size_t j = 0; j < cls.lines.size(); ++j) {
            const Line& line = cls.lines[j];
            const long onPage = long(j) % kLinesPerPage, top = run.pageTop(b, cls.firstPage + long(j) / kLinesPerPage);
            const long row = top + kFirstLine + onPage;
            if (onPage == 0 || line.classCode != previous) {
                SetCellText(run.ws, row, kClassColumn, line.className);
                previous = line.classCode;
            } else {
                MergeCellRange(run.ws, row - 1, kClassColumn, row, kClassColumn);
            }
            SetCellText(run.ws, row, kCommunityColumn, line.community);
            SetCellText(run.ws, row, kNumberColumn, line.number);
            if (onPage == kLinesPerPage - 1 && j + 1 < cls.lines.size()) {
                const xlsx::CellRect totals{int(top + kTotalsRow), 1, int(top + kTotalsRow), int(kLastColumn)};
                run.ws->unmerge(totals);
                run.ws->clear(totals);
                SetRangeBorders(run.ws, row, 1, row, kLastColumn, 0, 0, 0, 1, 0, 0, xlsx::xlMedium);
            }
        }
    }
}

// The heads of a class's columns on each of its pages (a river's name merged
// over its neighbouring columns on a page) and its totals on its last page.
void writeColumnHeads(PitchRun& run, const LeveeClass& cls)
{
    for (long p = 0; p < cls.pages; ++p) {
        int32_t previousRiver = -1;
        long previousBlock = -1;
        for (const PitchColumn& c : cls.columns) {
            const long block = (c.order - 1) / kPairsPerBlock, column = pairColumn(c.order);
            const long top = run.pageTop(block, cls.firstPage + p);
            if (block != previousBlock || c.riverCode != previousRiver || column == kFirstPairColumn)
                SetCellText(run.ws, top + kRiverRow, column, c.river);
            else
                MergeCellRange(run.ws, top + kRiverRow, column - 1, top + kRiverRow, column);
            previousRiver = c.riverCode;
            previousBlock = block;
            if (c.kind == 1)
                SetCellText(run.ws, top + kDistanceRow, column, QStringLiteral("合計"));
            else if (c.kind == 2)
                SetCellText(run.ws, top + kDistanceRow, column, c.distance);
            SetCellText(run.ws, top + kBankRow, column, QStringLiteral("左岸"));
            SetCellText(run.ws, top + kBankRow, column + 1, QStringLiteral("右岸"));
            if (p + 1 == cls.pages) {
                SetCellText(run.ws, top + kTotalsRow, column, c.leftTotal);
                SetCellText(run.ws, top + kTotalsRow, column + 1, c.rightTotal);
            }
        }
    }
}

// The cells (T_…_3): each found in its own class's column table; a cell of
// no column or of no line is passed over. False on a cancel.
bool writeCells(PitchRun& run, long& progress)
{
    RecordsetPtr rs = RequireReportRows(run.table(3), QString(), {}, QStringLiteral("堤防区分コード,出力順"));
    for (; !rs->Eof(); rs->MoveNext()) {
        if (!stillRunning()) {
            CloseRecordset(rs);
            return false;
        }
        SetProgBarValue(int32_t(++progress));
        const int32_t levee = number(rs->Fields(QStringLiteral("堤防区分コード")));
        if (levee != 1 && levee != 2) continue;
        const LeveeClass& cls = run.classes[size_t(levee - 1)];
        const long line = number(rs->Fields(QStringLiteral("出力順")));
        const auto it = cls.columnOf.find({NumToText(rs->Fields(QStringLiteral("河川コード"))), number(rs->Fields(QStringLiteral("分類"))),
                                           NullToText(rs->Fields(QStringLiteral("距離コード")))});
        if (it == cls.columnOf.end() || line < 1 || line > long(cls.lines.size())) continue;
        const long order = it->second;
        const long row = run.pageTop((order - 1) / kPairsPerBlock, cls.firstPage + (line - 1) / kLinesPerPage) + kFirstLine +
                         (line - 1) % kLinesPerPage;
        SetCellText(run.ws, row, pairColumn(order), area(rs->Fields(QStringLiteral("左岸"))));
        SetCellText(run.ws, row, pairColumn(order) + 1, area(rs->Fields(QStringLiteral("右岸"))));
    }
    CloseRecordset(rs);
    return true;
}

bool writeList(const QString& sheetName)
{
    ReportLogScope logScope;
    try {
        PitchRun run;
        run.ws = CopyReportSheet(sheetName);
        if (!run.ws) return false;
        run.word = GetBunyaName(ReportLib.KihonData.分野コード);
        WriteSurveyHeader(run.ws, KihonHeader::B);

        RecordsetPtr rs;
        if (!OpenReportRows(run.table(1), rs)) return false;
        const long count = GetRecordCount(rs);
        CloseRecordset(rs);
        if (count > 0) run.blocks = readColumns(run);
        if (count <= 0 || run.blocks == 0) {
            SetCellText(run.ws, 3, 1, QStringLiteral("対象データがありません"));
            return true;
        }
        SetProgBarMax(int32_t(count));
        for (int32_t levee : {1, 2})
            if (!readLines(run, levee)) return false;
        run.classes[1].firstPage = run.classes[0].pages;
        run.pagesPerBlock = run.classes[0].pages + run.classes[1].pages;

        makePages(run);
        long progress = 0;
        for (const LeveeClass& cls : run.classes) {
            writeLines(run, cls);
            writeColumnHeads(run, cls);
            progress += long(cls.lines.size());
            SetProgBarValue(int32_t(progress));
        }
        if (!writeCells(run, progress)) return false;
        SetPrintAreaRows(run.ws, kLastColumn, run.blocks * run.pagesPerBlock * kPageRows);
        run.ws->activeCell = QStringLiteral("A1");
        return true;
    } catch (...) {
        ShowSheetError(QString::fromUtf16(kEntry));
    }
    return false;
}

const bool registered = RegisterReportModule(QString::fromUtf16(kEntry), [](const ReportEntryArgs& a) { return writeList(a.sheetName); });

}  // namespace vegetation_area_pitch_list

}  // namespace fendle
