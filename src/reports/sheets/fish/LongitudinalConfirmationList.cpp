// G_Jyudan (m_G_Jyudan): the sheet 縦断確認状況一覧表 (整理 7) of fish and bird
// projects: one row for each species of the project catalogue, one column per
// section along the rivers (or, for fish in the dam edition, per district),
// "●" for a confirmation in this survey and "○" for one in a previous survey,
// three mark columns (important, alien, recorded for the first time), the
// species counts of each section on the last page, and the legends of the
// important-species and alien-species categories at the foot of every page.
// Pages of 38 rows (27 data rows of 21 pt, fewer as the legend grows) and
// column blocks of 21 columns (the species part A:J and 11 sections). Tables
// T_<group>_縦断確認状況一覧表_1 to _4 and the two legend tables; the
// sections, marks and counts are read once.

#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportProgressForm.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/sheets/fish/FishSheetCommon.h"

#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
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

constexpr long kBlockColumns = 21, kSpeciesColumns = 10, kSectionsPerBlock = 11, kFirstSectionColumn = 11;
constexpr long kTemplateRows = 38, kTemplateDataRows = 27, kFirstDataRow = 7, kRowHeight = 21;
constexpr long kCountRows = 3, kCountHeight = 63, kFirstLegendRow = 41;
constexpr long kRiverRow = 4, kSectionRow = 5, kDistanceRow = 6;

const QString kTooManyLegends = QStringLiteral("凡例が多いため縦断確認状況一覧表を作成できません。");

struct Section {
    int32_t river = 0;    // 河川コード
    int32_t division = 0; // 河川環境縦断区分コード
    QString riverName;
    QString name;         // 河川環境縦断区分名, else ダム湖環境エリア区分
    QString distance;
};

// The run state of one sheet.
struct JyudanRun {
    xlsx::Worksheet* ws = nullptr;
    QString word;
    long lastColumn = kBlockColumns;
    long pageRows = kTemplateRows;
    long dataRows = kTemplateDataRows;
    long pageCount = 1;
    long columnPageCount = 1;
    long jyuyoColumn = 0, gairaiColumn = 0, hajimeteColumn = 0;
    std::vector<Section> sections;

    QString table(int n) const
    {
        return QStringLiteral("T_") + word + QStringLiteral("_縦断確認状況一覧表_") + QString::number(n);
    }
};

// The column of the d-th section (from 0) once the template block is gone.
long sectionColumn(size_t d)
{
    const long i = long(d);
    return kFirstSectionColumn + i + (kBlockColumns - kSectionsPerBlock) * (i / kSectionsPerBlock);
}

// Writes one legend table from row *row on; the number of its entries.
long writeLegend(JyudanRun& run, const QString& table, const QString& codeColumn, const QString& categoryColumn,
                 const QString& heading, long* row)
{
    RecordsetPtr rs = RequireReportRows(table, QString(), {}, codeColumn);
    long entries = 0;
    if (!rs->Eof()) {
        SetCellText(run.ws, *row, 1, heading);
        ++*row;
        for (; !rs->Eof(); rs->MoveNext()) {
            SetCellText(run.ws, *row, 2, NullToText(rs->Fields(categoryColumn)) + QStringLiteral(":"));
            SetCellText(run.ws, *row, 9, NullToText(rs->Fields(QStringLiteral("備考"))));
            ++*row;
            ++entries;
        }
    }
    CloseRecordset(rs);
    return entries;
}

void readSections(JyudanRun& run)
{
    RecordsetPtr rs = RequireReportRows(run.table(2), QString(), {}, QStringLiteral("横出力順"));
    for (; !rs->Eof(); rs->MoveNext()) {
        Section s;
        s.river = vb::CLng(NumToText(rs->Fields(QStringLiteral("河川コード"))));
        s.division = vb::CLng(NumToText(rs->Fields(QStringLiteral("河川環境縦断区分コード"))));
        s.riverName = NullToText(rs->Fields(QStringLiteral("河川名")));
        s.name = NullToText(rs->Fields(QStringLiteral("河川環境縦断区分名")));
        // The districts of a dam project carry their area's name in its own column.
        if (rs->Fields(QStringLiteral("河川環境縦断区分名")).IsNull())
            s.name = NullToText(rs->Fields(QStringLiteral("ダム湖環境エリア区分")));
        s.distance = NullToText(rs->Fields(QStringLiteral("距離1"))) + QStringLiteral("～") +
                     NullToText(rs->Fields(QStringLiteral("距離2")));
        run.sections.push_back(s);
    }
    CloseRecordset(rs);
}

void addBlock(JyudanRun& run, long block)
{
    run.ws->copyColumns(1, int(kBlockColumns), int(block * kBlockColumns + 1));
    run.lastColumn += kBlockColumns;
    ++run.columnPageCount;
}

// SetKakuninData: the column blocks, the section headers and the three mark columns.
void SetKakuninData(JyudanRun& run)
{
    xlsx::Worksheet* ws = run.ws;
    try {
        run.columnPageCount = 1;
        run.lastColumn = kBlockColumns;
        long block = 1;
        // The first data block right of the template block, which goes at the end.
        ws->copyColumns(1, int(kBlockColumns), int(kBlockColumns + 1));
        readSections(run);

        long col = block * kBlockColumns + kFirstSectionColumn, slot = 1;
        int32_t previousRiver = -1;
        for (size_t d = 0; d < run.sections.size(); ++d) {
            const Section& s = run.sections[d];
            if (s.river == previousRiver && slot != 1) {
                if (s.river != 0) MergeCellRange(ws, kRiverRow, col - 1, kRiverRow, col);
            } else {
                SetCellText(ws, kRiverRow, col, s.riverName);
                previousRiver = s.river;
            }
            SetCellText(ws, kSectionRow, col, s.name);
            SetCellText(ws, kDistanceRow, col, s.distance);
            ++slot;
            if (slot > kSectionsPerBlock && d + 1 < run.sections.size()) {
                addBlock(run, ++block);
                col = block * kBlockColumns + kFirstSectionColumn;
                previousRiver = -1;
                slot = 1;
            } else {
                ++col;
            }
        }

        // The mark columns follow the last section, in a new block when they do not fit.
        const long inLastBlock = slot - 1;
        const long blockStart = block * kBlockColumns;
        bool newBlock = false;
        auto nextBlockColumn = [&](long c) {
            if (!newBlock) {
                addBlock(run, ++block);
                newBlock = true;
            }
            return block * kBlockColumns + c;
        };
        if (inLastBlock <= 8) {
            run.jyuyoColumn = col;
            run.gairaiColumn = col + 1;
            run.hajimeteColumn = col + 2;
        } else if (inLastBlock == 9) {
            run.jyuyoColumn = blockStart + 20;
            run.gairaiColumn = blockStart + 21;
            run.hajimeteColumn = nextBlockColumn(11);
        } else if (inLastBlock == 10) {
            run.jyuyoColumn = blockStart + 21;
            run.gairaiColumn = nextBlockColumn(11);
            run.hajimeteColumn = nextBlockColumn(12);
        } else {
            run.jyuyoColumn = nextBlockColumn(11);
            run.gairaiColumn = nextBlockColumn(12);
            run.hajimeteColumn = nextBlockColumn(13);
        }
        const std::pair<long, QString> marks[] = {
            {run.jyuyoColumn, QStringLiteral("重要種")},
            {run.gairaiColumn, QStringLiteral("外来種")},
            {run.hajimeteColumn, QStringLiteral("初めて\r\n確認された種")},
        };
        for (const auto& [c, heading] : marks) {
            MergeCellRange(ws, kRiverRow, c, kDistanceRow, c);
            SetCellText(ws, kRiverRow, c, heading);
        }
        if (newBlock) {
            // The rest of the marks' block stands empty: merged row by row.
            const long last = block * kBlockColumns + kBlockColumns;
            if (run.hajimeteColumn < last) {
                for (long r : {kRiverRow, kSectionRow, kDistanceRow}) MergeCellRange(ws, r, run.hajimeteColumn + 1, r, last);
                for (long r = kFirstDataRow; r <= run.dataRows + 9; ++r)
                    MergeCellRange(ws, r, run.hajimeteColumn + 1, r, last);
            }
        }

        // The template block goes; every block moves one block to the left.
        ws->deleteColumns(1, int(kBlockColumns));
        run.jyuyoColumn -= kBlockColumns;
        run.gairaiColumn -= kBlockColumns;
        run.hajimeteColumn -= kBlockColumns;
        run.lastColumn = kBlockColumns * run.columnPageCount;
    } catch (const SheetAborted&) {
        throw;  // no sections to lay out: the sheet cannot be made
    } catch (...) {
        ShowSheetError(QStringLiteral("SetKakuninData"));
    }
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
            SetCellText(run.ws, row, sectionColumn(d), mark);
        }
    } catch (...) {
        ShowSheetError(QStringLiteral("SetKakuninSyuData"));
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
            for (long i = 0; i < kCountRows; ++i) SetCellText(run.ws, firstRow + i, sectionColumn(d), it->second[size_t(i)]);
        }
    } catch (...) {
        ShowSheetError(QStringLiteral("SetKakuninSyuData"));
        CloseRecordset(rs);
    }
}

bool G_Jyudan(const QString& sheetName)
{
    ReportLogScope logScope;
    RecordsetPtr rs;
    try {
        JyudanRun run;
        run.word = GetBunyaName(ReportLib.KihonData.分野コード);
        run.ws = CopyReportSheet(sheetName);
        if (!run.ws) return false;
        run.ws->displayPageBreaks = false;
        xlsx::Worksheet* ws = run.ws;

        SurveyHeaderLayout header;
        header.regionColumn = 1;
        header.officeColumn = 8;
        header.waterSystemColumn = 13;
        header.riverOrDamColumn = 16;
        header.yearColumn = 19;
        header.rule = SurveyHeaderLayout::RiverOrDam::River;
        WriteSurveyHeader(ws, header);

        // The legends, and the data rows they leave on a page.
        long legendRow = kFirstLegendRow;
        const long important = writeLegend(run, QStringLiteral("T_重要種凡例"), QStringLiteral("重要種指定区分コード"),
                                           QStringLiteral("重要種指定区分"), QStringLiteral("重要種"), &legendRow);
        if (important > 0) legendRow += 2;
        const long alien = writeLegend(run, QStringLiteral("T_外来種凡例"), QStringLiteral("外来種区分コード"),
                                       QStringLiteral("外来種区分"), QStringLiteral("外来種"), &legendRow);
        const long n = important + alien, h = (n + 1) / 2;
        long deleted = 0;
        if (important > 0 && alien > 0) {
            deleted = h + 4;
            run.dataRows = 23 - h;
            run.pageRows = run.dataRows + n + 20;
        } else if (n > 0) {
            deleted = h + 2;
            run.dataRows = 25 - h;
            run.pageRows = run.dataRows + n + 16;
        }
        if (n > 0 && n % 2 == 0) --run.pageRows;
        if (run.dataRows < 1) {
            // No data row would be left on a page.
            ShowErrorMessage(kTooManyLegends, vbExclamation, true, true);
            return false;
        }
        if (deleted > 0) ws->deleteRows(int(kFirstDataRow), int(kFirstDataRow + deleted - 1));

        SetRangeBorders(ws, kDistanceRow, 1, kDistanceRow, kBlockColumns, 0, 0, 0, 1, 0, 0, xlsx::xlMedium);
        const long pageDataHeight = run.dataRows * kRowHeight;
        long row = run.pageRows + kFirstDataRow, counter = 1, progress = 0, used = 0, height = 0;

        if (!OpenReportRows(run.table(1), rs)) return false;
        const long count = GetRecordCount(rs);
        if (count < 1) {
            SetCellText(ws, 3, 1, QStringLiteral("対象データがありません"));
            CloseRecordset(rs);
            return true;
        }

        SetKakuninData(run);
        SetProgBarMax(int32_t(count));
        ws->copyRows(1, int(run.pageRows), int(run.pageRows + 1));
        const auto marks = run.sections.empty() ? std::map<MarkKey, std::pair<Value, Value>>() : readMarks(run);
        const ProgressValueFn progressFn = [](long v) { SetProgBarValue(int32_t(v)); };

        while (!rs->Eof()) {
            QCoreApplication::processEvents();
            if (ReportLib.CancelFlag) {
                CloseRecordset(rs);
                return false;
            }
            SetCellText(ws, row, 1, NullToText(rs->Fields(QStringLiteral("No"))));
            SetCellText(ws, row, 4, NullToText(rs->Fields(QStringLiteral("種名"))));
            SetCellText(ws, row, run.jyuyoColumn, NullToText(rs->Fields(QStringLiteral("特定種"))));
            SetCellText(ws, row, run.gairaiColumn, NullToText(rs->Fields(QStringLiteral("外来種"))));
            if (vb::Val(NumToText(rs->Fields(QStringLiteral("初めて確認された種")))) == 1)
                SetCellText(ws, row, run.hajimeteColumn, QStringLiteral("◎"));
            SetKakuninSyuData(run, marks, row, vb::CLng(rs->Fields(QStringLiteral("出力順")).Value()));
            SetRangeBorders(ws, row, 1, row, run.lastColumn, 0, 0, 0, 1, 0, 0, xlsx::xlThin);
            height = FitRowHeight(ws, row, {}, kRowHeight);
            used += height;
            ++counter;
            if (SetPageOverflow(ws, *rs, run.lastColumn, pageDataHeight, used, height, run.dataRows, counter, row, row,
                                progress, kCountRows, kCountHeight, progressFn)) {
                if (rs->Eof()) break;
                ++run.pageCount;
                ws->copyRows(1, int(run.pageRows), int(run.pageCount * run.pageRows + 1));
                SetRowPageBreak(ws, run.pageCount * run.pageRows + 1);
                row = run.pageCount * run.pageRows + kFirstDataRow;
                counter = 1;
                used = 0;
            } else {
                ++row;
                rs->MoveNext();
                SetProgBarValue(int32_t(++progress));
            }
        }
        CloseRecordset(rs);

        const long lastPageTop = run.pageCount * run.pageRows;
        FillLastPage(ws, run.lastColumn, used, kRowHeight, run.dataRows, counter, row,
                     lastPageTop + run.dataRows + kFirstDataRow + kCountRows, true, 1);
        SetSyusuData(run, lastPageTop + run.dataRows + kFirstDataRow);
        // Every block repeats the species part.
        for (long i = 1; i < run.columnPageCount; ++i)
            ws->copyColumns(1, int(kSpeciesColumns), int(i * kBlockColumns + 1));
        // Each block prints on pages of its own (a page at the template's zoom
        // is wider than a block).
        for (long i = 1; i < run.columnPageCount; ++i)
            if (!SetColumnPageBreak(ws, i * kBlockColumns + 1)) {
                CloseRecordset(rs);
                return false;
            }
        ws->deleteRows(1, int(run.pageRows));
        SetPrintAreaRows(ws, run.lastColumn, run.pageCount * run.pageRows);
        ws->activeCell = QStringLiteral("A1");
        return true;
    } catch (...) {
        ShowSheetError(QStringLiteral("G_Jyudan"));
    }
    CloseRecordset(rs);
    return false;
}

const bool registered =
    RegisterReportModule(QStringLiteral("G_Jyudan"), [](const ReportEntryArgs& a) { return G_Jyudan(a.sheetName); });

}  // namespace longitudinal_confirmation_list
}  // namespace

}  // namespace fendle
