// T_Kakuninjyoukyoichiran (m_T_Kakuninjyoukyoichiran) and
// T_KakuninJikiChikubetu (m_T_KakuninJikiChikubetu): the benthic
// confirmation matrices, one species row against one column per survey
// round, survey district and district and round, a mark where the species
// was recorded there.
// - 確認状況一覧表 (整理 202): pages of 41 rows (35 species rows from row 6),
//   column blocks of 40 columns (names A:R, 22 headings S:AN), "○" where the
//   count is not 0, the 移動中等 count in a column after the last heading;
//   class, order and family only where they change (and on a page's first
//   row). Tables T_<group>_確認状況一覧表_1 … _3.
// - 調査時期別調査地区別一覧 (整理 12, dam edition): pages of 38 rows (32
//   species rows from row 7), column blocks of 22 columns (names A:J, 12
//   headings K:V), "●" where a count row exists; the district-and-round
//   columns under their reservoir area (row 4), district (row 5) and season
//   (row 6); the last page's empty rows deleted and a medium line under its
//   last species. Tables T_<group>_調査時期別調査地区別一覧_1 … _3.
// One species-by-heading writer over the two heading passes. Every page and
// column block is made before the rows are written, each block behind a
// manual column break; the headings and the marks are read once.

#include "reports/frame/ConfirmationMatrix.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModuleSteps.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportProgressForm.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/SurveyHeader.h"

#include "foundation/DbAccess.h"
#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/XlConstants.h"

#include <QCoreApplication>
#include <array>
#include <map>

namespace fendle {

namespace benthic_confirmation_lists {

// A heading column: 分類 and the keys its marks are found by.
using HeadingKey = std::array<int32_t, 4>;
struct Heading {
    int32_t kind = 0;  // 分類: 0 round, 1 district, 2 district and round
    HeadingKey key{};
    int32_t district = 0, season = 0, area = 0;  // 調査地区, 季節コード (調査回), ダム湖環境エリア区分コード
    QString name;      // 名称
};

struct ConfirmationRun;

// What differs between the two lists.
struct ConfirmationForm {
    const char16_t* tag;     // of its error box
    const char16_t* suffix;  // of the table names, before "_1" … "_3"
    MatrixLayout matrix;
    SurveyHeaderLayout header;
    long noDataCell;                  // the row of the cell in column 2 unmerged for the no-data text
    long noDataBreak;                 // a manual page break on the no-data sheet (0: none)
    std::array<long, 5> nameColumns;  // No, 網名, 目名, 科名, the species name
    const char16_t* speciesField;     // 和名 or 種名
    bool classesOnChange;             // 網名, 目名, 科名 only where they change
    bool movingColumn;                // 移動中等 after the last heading
    bool closeLastPage;               // a medium line under the last species of a short last page
    Heading (*readHeading)(Recordset&);
    HeadingKey (*readMarkKey)(Recordset&);
    QString (*mark)(const Value& count);  // the mark of a count row
    void (*writeHeadings)(ConfirmationRun&);
};

struct ConfirmationRun {
    ConfirmationRun(xlsx::Worksheet* sheet, const ConfirmationForm& f) : ws(sheet), form(f), matrix(sheet, f.matrix) {}
    xlsx::Worksheet* ws;
    const ConfirmationForm& form;
    ConfirmationMatrix matrix;
    QString word;
    std::vector<Heading> headings;
    long movingColumn = 0;
    QString table(int n) const
    {
        return QStringLiteral("T_") + word + QString::fromUtf16(form.suffix) + u'_' + QString::number(n);
    }
};

int32_t whole(Recordset& rs, const QString& field) { return vb::CLng(vb::Val(NumToText(rs.Fields(field)))); }

Heading readKakuninHeading(Recordset& rs)
{
    Heading h;
    h.kind = whole(rs, QStringLiteral("分類"));
    h.district = whole(rs, QStringLiteral("調査地区"));
    h.season = whole(rs, QStringLiteral("調査回"));
    h.key = {h.kind, whole(rs, QStringLiteral("コード")), h.season, h.district};
    h.name = NullToText(rs.Fields(QStringLiteral("名称")));
    return h;
}
HeadingKey readKakuninMarkKey(Recordset& rs)
{
    return {whole(rs, QStringLiteral("分類")), whole(rs, QStringLiteral("コード")), whole(rs, QStringLiteral("調査回")),
            whole(rs, QStringLiteral("調査地区"))};
}

Heading readJikiHeading(Recordset& rs)
{
    Heading h;
    h.kind = whole(rs, QStringLiteral("分類"));
    h.district = whole(rs, QStringLiteral("調査地区"));
    h.season = whole(rs, QStringLiteral("季節コード"));
    h.area = whole(rs, QStringLiteral("ダム湖環境エリア区分コード"));
    h.key = {h.kind, h.district, h.season, h.area};
    h.name = NullToText(rs.Fields(QStringLiteral("名称")));
    return h;
}
HeadingKey readJikiMarkKey(Recordset& rs)
{
    return {whole(rs, QStringLiteral("分類")), whole(rs, QStringLiteral("調査地区")), whole(rs, QStringLiteral("季節コード")),
            whole(rs, QStringLiteral("ダム湖環境エリア区分コード"))};
}

QString circleIfCounted(const Value& count)
{
    return vb::Val(NullToText(count)) != 0 ? QStringLiteral("○") : QString();
}
QString dotIfPresent(const Value& count) { return count.isNull() ? QString() : QStringLiteral("●"); }

QString nameOf(const std::vector<Heading>& headings, int32_t kind, int32_t Heading::*field, int32_t value)
{
    for (const Heading& h : headings)
        if (h.kind == kind && h.*field == value) return h.name;
    return QString();
}

// SetKakuninData: row 4 "季節" over the rounds and "調査地区" over the
// districts (each merged across its run), the district's number over its
// district-and-round columns (merged across them, again at a block's start);
// row 5 each column's name; 移動中等 over rows 4-5 after the last heading.
void SetKakuninData(ConfirmationRun& run)
{
    std::vector<MatrixHeading> captions;
    for (size_t i = 0; i < run.headings.size(); ++i) {
        const Heading& h = run.headings[i];
        switch (h.kind) {
        case 0: captions.push_back({QStringLiteral("季節"), QStringLiteral("k0")}); break;
        case 1: captions.push_back({QStringLiteral("調査地区"), QStringLiteral("k1")}); break;
        case 2:
            captions.push_back({nameOf(run.headings, 1, &Heading::district, h.district), QStringLiteral("d%1").arg(h.district)});
            break;
        default: captions.push_back({QString(), QStringLiteral("u%1").arg(i)}); break;
        }
    }
    run.matrix.writeHeadings(4, captions);
    for (size_t i = 0; i < run.headings.size(); ++i) SetCellText(run.ws, 5, run.matrix.unitColumn(long(i)), run.headings[i].name);
    run.movingColumn = run.matrix.unitColumn(long(run.headings.size()));
    SetCellText(run.ws, 4, run.movingColumn, QStringLiteral("移動中等"));
    MergeCellRange(run.ws, 4, run.movingColumn, 5, run.movingColumn);
}

// SetJikiChikuColumns: over the rounds and the districts "調査季節" and
// "調査地区" in rows 4-5 (merged across the run), the name in row 6; over
// the district-and-round columns the area's name in row 4, the district's
// number in row 5 (each merged across its run, again at a block's start)
// and the round's season in row 6.
void SetJikiChikuColumns(ConfirmationRun& run)
{
    std::vector<MatrixHeading> row4, row5;
    for (size_t i = 0; i < run.headings.size(); ++i) {
        const Heading& h = run.headings[i];
        if (h.kind != 2) {
            const QString run45 = QStringLiteral("k%1").arg(h.kind);
            row4.push_back({h.kind == 0 ? QStringLiteral("調査季節") : h.kind == 1 ? QStringLiteral("調査地区") : QString(), run45});
            row5.push_back({QString(), run45});
        } else {
            row4.push_back({h.name, QStringLiteral("a%1").arg(h.area)});
            row5.push_back({nameOf(run.headings, 1, &Heading::district, h.district),
                            QStringLiteral("a%1/d%2").arg(h.area).arg(h.district)});
        }
    }
    run.matrix.writeHeadings(4, row4);
    run.matrix.writeHeadings(5, row5);
    for (size_t i = 0; i < run.headings.size(); ++i) {
        const Heading& h = run.headings[i];
        const int col = int(run.matrix.unitColumn(long(i)));
        if (h.kind != 2) {
            // The caption of a round or district run takes rows 4 and 5.
            const xlsx::CellRect top = run.ws->mergeArea(4, col);
            if (top.c1 == col) {
                run.ws->unmerge({4, top.c1, 5, top.c2});
                MergeCellRange(run.ws, 4, top.c1, 5, top.c2);
            }
            SetCellText(run.ws, 6, col, h.name);
        } else {
            SetCellText(run.ws, 6, col, nameOf(run.headings, 0, &Heading::season, h.season));
        }
    }
}

const ConfirmationForm kKakunin{
    .tag = u"G_Kakuninjyoukyoichiran",  // T_Kakuninjyoukyoichiran's box shows the fish list's tag
    .suffix = u"_確認状況一覧表",
    .matrix = {.pageRows = 41, .firstDataRow = 6, .rowsPerPage = 35, .blockColumns = 40, .nameColumns = 18,
               .firstUnitColumn = 19, .unitsPerBlock = 22},
    .header = KihonHeader::B,
    .noDataCell = 6,
    .noDataBreak = 47,
    .nameColumns = {1, 3, 7, 11, 15},
    .speciesField = u"和名",
    .classesOnChange = true,
    .movingColumn = true,
    .closeLastPage = false,
    .readHeading = readKakuninHeading,
    .readMarkKey = readKakuninMarkKey,
    .mark = circleIfCounted,
    .writeHeadings = SetKakuninData,
};

const ConfirmationForm kJikiChiku{
    .tag = u"T_KakuninJikiChikubetu",
    .suffix = u"_調査時期別調査地区別一覧",
    .matrix = {.pageRows = 38, .firstDataRow = 7, .rowsPerPage = 32, .blockColumns = 22, .nameColumns = 10,
               .firstUnitColumn = 11, .unitsPerBlock = 12, .trimLastPage = true},
    .header = SurveyHeaderAt({1, 6, 10, 15, 19}, SurveyHeaderLayout::RiverOrDam::Dam),
    .noDataCell = 7,
    .noDataBreak = 0,
    .nameColumns = {1, 3, 5, 7, 9},
    .speciesField = u"種名",
    .classesOnChange = false,
    .movingColumn = false,
    .closeLastPage = true,
    .readHeading = readJikiHeading,
    .readMarkKey = readJikiMarkKey,
    .mark = dotIfPresent,
    .writeHeadings = SetJikiChikuColumns,
};

using MarkKey = std::pair<HeadingKey, int32_t>;  // the heading's keys, the species' 出力順

// The marks of the project (table _3), read once: the first row of a
// species and heading.
std::map<MarkKey, QString> readMarks(const ConfirmationRun& run)
{
    std::map<MarkKey, QString> marks;
    RecordsetPtr rs = RequireReportRows(run.table(3), QString(), {}, QStringLiteral("出力順, 分類"));
    for (; !rs->Eof(); rs->MoveNext())
        marks.emplace(MarkKey{run.form.readMarkKey(*rs), whole(*rs, QStringLiteral("出力順"))},
                      run.form.mark(rs->Fields(QStringLiteral("個体数")).Value()));
    CloseRecordset(rs);
    return marks;
}

bool MakeConfirmationList(const ConfirmationForm& form, const QString& sheetName)
{
    ReportLogScope logScope;
    RecordsetPtr rs;
    try {
        xlsx::Worksheet* ws = CopyReportSheet(sheetName);
        if (!ws) return false;
        ws->displayPageBreaks = false;
        ConfirmationRun run(ws, form);
        run.word = GetBunyaName(ReportLib.KihonData.分野コード);
        rs = RequireReportRows(run.table(1));
        WriteSurveyHeader(ws, form.header);
        const long n = GetRecordCount(rs);
        if (n <= 0) {
            ws->unmerge({int(form.noDataCell), 2, int(form.noDataCell), 2});
            SetWrapText(ws, false, form.noDataCell, 2);
            SetHorizontalAlignment(ws, xlsx::xlLeft, form.noDataCell, 2);
            SetCellText(ws, 3, 1, QStringLiteral("対象データがありません"));
            if (form.noDataBreak > 0) SetRowPageBreak(ws, form.noDataBreak);
            CloseRecordset(rs);
            return true;
        }

        // The headings in 横出力順, read once; without any the species are
        // listed alone.
        {
            RecordsetPtr headings = RequireReportRows(run.table(2), QString(), {}, QStringLiteral("横出力順"));
            for (; !headings->Eof(); headings->MoveNext()) run.headings.push_back(form.readHeading(*headings));
            CloseRecordset(headings);
        }
        if (!run.headings.empty()) {
            run.matrix.makeColumnBlocks(long(run.headings.size()) + (form.movingColumn ? 1 : 0));
            form.writeHeadings(run);
        }
        const std::map<MarkKey, QString> marks = run.headings.empty() ? std::map<MarkKey, QString>() : readMarks(run);
        run.matrix.makePages(n);
        SetProgBarMax(int32_t(n));

        const QString speciesField = QString::fromUtf16(form.speciesField);
        std::array<QString, 3> previous;
        for (long index = 0; !rs->Eof(); ++index) {
            QCoreApplication::processEvents();
            if (ReportLib.CancelFlag) {
                CloseRecordset(rs);
                return false;
            }
            const long row = run.matrix.speciesRow(index);
            const bool first = run.matrix.firstOnPage(index);
            SetCellText(ws, row, form.nameColumns[0], NullToText(rs->Fields(QStringLiteral("No"))));
            const std::array<QString, 3> classes{NullToText(rs->Fields(QStringLiteral("網名"))),
                                                 NullToText(rs->Fields(QStringLiteral("目名"))),
                                                 NullToText(rs->Fields(QStringLiteral("科名")))};
            for (size_t c = 0; c < 3; ++c)
                if (!form.classesOnChange || first || classes[c] != previous[c])
                    SetCellText(ws, row, form.nameColumns[c + 1], classes[c]);
            previous = classes;
            SetCellText(ws, row, form.nameColumns[4], NullToText(rs->Fields(speciesField)));
            if (run.movingColumn != 0) {
                const QString moving = NullToText(rs->Fields(QStringLiteral("移動中等")));
                if (vb::Val(moving) != 0) SetCellText(ws, row, run.movingColumn, moving);
            }
            const int32_t order = whole(*rs, QStringLiteral("出力順"));
            for (size_t u = 0; u < run.headings.size(); ++u) {
                const auto it = marks.find({run.headings[u].key, order});
                if (it != marks.end())
                    SetCellText(ws, run.matrix.unitRow(index, long(u)), run.matrix.unitColumn(long(u)), it->second);
            }
            rs->MoveNext();
            SetProgBarValue(int32_t(index + 1));
        }
        CloseRecordset(rs);

        if (!run.matrix.finish(n)) return false;
        if (form.closeLastPage && n % form.matrix.rowsPerPage != 0) {
            const long last = run.matrix.closingRow(n) - 1;
            SetRangeBorders(ws, last, 1, last, run.matrix.lastColumn(), 0, 0, 0, 1, 0, 0, xlsx::xlMedium);
        }
        ws->activeCell = QStringLiteral("A1");
        return true;
    } catch (...) {
        ShowSheetError(QString::fromUtf16(form.tag));
    }
    CloseRecordset(rs);
    return false;
}

const bool registeredKakunin = RegisterReportModule(QStringLiteral("T_Kakuninjyoukyoichiran"), [](const ReportEntryArgs& a) {
    return MakeConfirmationList(kKakunin, a.sheetName);
});
const bool registeredJikiChiku = RegisterReportModule(QStringLiteral("T_KakuninJikiChikubetu"), [](const ReportEntryArgs& a) {
    return MakeConfirmationList(kJikiChiku, a.sheetName);
});

}  // namespace benthic_confirmation_lists

}  // namespace fendle
