// K_GunkumiChousa1: 群落組成調査票1 (現地調査 353, river
// edition), a page of 48 rows (A:U) for every visit of every quadrat. Row 2
// the survey header, D4 the visit's dates, rows 5-16 the quadrat (place,
// area, site, community and its four layers), rows 19-37 the visit's species
// in two halves of 19 rows grouped by layer (numeral Ⅰ-Ⅳ in A/L over the
// group's rows, a thin line above each group, cover in C/N, name in G/R;
// the empty rest of the list merged), C39 the notes and rows 40-47 the
// staff (eight a page, role by role: 調査責任者, 調査担当者, 同定者, a role
// that finds the block full moving to the next page). A further visit
// repeats the quadrat block; a visit whose species or staff run past its
// page continues on pages that repeat rows 1-16 and the notes, shared by
// both lists. A quadrat without visits has one page with its block only.
// Measurements not taken print nothing: no "0m×0m＝0㎡" (the area needs both
// sides, neither 0), no "度" alone, no "～" alone; a height or diameter
// range with its second value missing prints the first alone.
// Tables T_植物_群落組成調査票1_1 (quadrats), _2 (visits), _3 (species) and
// T_調査担当者一覧, every key bound.
//
// K_GunkumiChousa1_D: the dam edition (現地調査 353), the same page loop as
// another layout row: the quadrat block with the dam-lake area in D5, the
// distance in km, the area (D7 … K7), "―" for a slope not measured, the
// trunk diameter in cm; the species in rows 19-38 (two halves of 20), no
// notes, three staff names a page in rows 41-43 (name M, affiliation Q, no
// role label); the no-data text in B7 (wrapping off) of the template page;
// a cancel takes effect between quadrats.

#include "reports/frame/FieldSheetPages.h"
#include "reports/frame/PageBlocks.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModuleSteps.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportProgressForm.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/SurveyHeader.h"
#include "reports/frame/ValueConversion.h"

#include "foundation/DbAccess.h"
#include "foundation/ExcelOps.h"
#include "foundation/MeasureTexts.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/XlConstants.h"

#include <QCoreApplication>
#include <cmath>

namespace fendle {

namespace composition_sheet {

constexpr long kDateRow = 4, kFirstSpeciesRow = 19;

// One edition's sheet.
struct CompositionLayout {
    QString entryName;  // the error box's tag
    SurveyHeaderLayout header;
    FieldSheetLayout page;
    StaffLayout staff;
    long rowsPerHalf = 19;        // species rows of a half, from row 19
    PageCell notes;               // the visit's 特記事項 (row 0: none)
    PageCell noData;              // where the no-data text goes on the template page
    bool cancelWithinQuadrat = true;  // false: the cancel is tested once per quadrat only
    void (*writeQuadrat)(xlsx::Worksheet*, FieldSheetPages&, long, Recordset&) = nullptr;
};

QString table(int part)
{
    return QStringLiteral("T_") + GetBunyaName(ReportLib.KihonData.分野コード) + QStringLiteral("_群落組成調査票1_") +
           QString::number(part);
}
QString text(Recordset& rs, const QString& field) { return NullToText(rs.Fields(field)); }
QString text(Recordset& rs, const char* field) { return text(rs, QString::fromUtf8(field)); }
long code(Recordset& rs, const QString& field) { return long(vb::Val(NumToText(rs.Fields(field)))); }

// An item's text, or its その他 text at code 99 when there is one.
QString coded(Recordset& rs, const QString& item, const QString& codeField)
{
    return ChooseText(text(rs, item), text(rs, item + QStringLiteral("その他")), code(rs, codeField), 99);
}
QString coded(Recordset& rs, const char* item) { return coded(rs, QString::fromUtf8(item), QString::fromUtf8(item) + QStringLiteral("コード")); }

// A value that is not printed: empty or -1.
bool printable(const QString& value) { return !value.isEmpty() && vb::Val(value) != -1; }

// A measured range (heights, trunk diameter): nothing when its first value
// was not entered (empty or the -1 of older saves), the first value alone
// when the second was not, else "a～b"; the unit after it. A value left
// empty is never shown as 0, and no "～" stands alone.
QString measuredRange(Recordset& rs, const QString& low, const QString& high, const QString& unit)
{
    if (!printable(text(rs, low))) return QString();
    QString range = NumToText(rs.Fields(low));
    if (printable(text(rs, high))) range += QStringLiteral("～") + NumToText(rs.Fields(high));
    return range + unit;
}

// The area "a m×b m＝n㎡", n the product rounded half to even; nothing
// unless both sides were measured (a side of 0 is what older saves wrote
// for an empty box: no side).
QString areaText(Recordset& q)
{
    const QString a = NonZeroMeasureText(q.Fields(QStringLiteral("概略面積1")).Value());
    const QString b = NonZeroMeasureText(q.Fields(QStringLiteral("概略面積2")).Value());
    if (a.isEmpty() || b.isEmpty()) return QString();
    const double area = std::nearbyint(vb::Val(a) * vb::Val(b));
    return a + QStringLiteral("m×") + b + QStringLiteral("m＝") + QString::number(qint64(area)) + QStringLiteral("㎡");
}

// The slope in degrees ("0度" for level ground); `none` when none was measured.
QString slopeText(Recordset& q, const QString& none)
{
    const QString slope = MeasuredText(q.Fields(QStringLiteral("傾斜")), QStringLiteral("度"));
    return slope.isEmpty() ? none : slope;
}

// The quadrat's site and community, both editions: landform and aspect in
// row 8, environment, soil moisture and texture in row 9, the community in
// C11.
void writeSite(xlsx::Worksheet* ws, FieldSheetPages& pages, long page, Recordset& q)
{
    SetCellText(ws, pages.row(page, 8), 4, coded(q, "群落地形"));
    SetCellText(ws, pages.row(page, 8), 11, text(q, "方位"));
    SetCellText(ws, pages.row(page, 9), 4, coded(q, "群落環境"));
    SetCellText(ws, pages.row(page, 9), 11, coded(q, "群落土湿"));
    SetCellText(ws, pages.row(page, 9), 19, coded(q, "群落土性"));
    SetCellText(ws, pages.row(page, 11), 3, text(q, "群落名"));
}

// Rows 5-16 of the quadrat's page.
void writeQuadrat(xlsx::Worksheet* ws, FieldSheetPages& pages, long page, Recordset& q)
{
    const auto at = [&](long r) { return pages.row(page, r); };
    SetCellText(ws, at(5), 4, text(q, "河川名"));
    SetCellText(ws, at(5), 16, text(q, "市区町村名"));
    SetCellText(ws, at(6), 4,
                FormatValueRange(RangeEnd(q.Fields(QStringLiteral("距離1"))),
                                 RangeEnd(q.Fields(QStringLiteral("距離2"))), QString(), 0, 0, 1));
    SetCellText(ws, at(6), 16, coded(q, QStringLiteral("位置"), QStringLiteral("左右岸コード")));
    SetCellText(ws, at(7), 4, text(q, "地区番号"));
    SetCellText(ws, at(7), 16, areaText(q));
    writeSite(ws, pages, page, q);
    SetCellText(ws, at(8), 19, slopeText(q, QString()));
    for (int n = 1; n <= 4; ++n) {
        const long row = at(12 + n);
        const QString i = QString::number(n);
        SetCellText(ws, row, 3, text(q, QStringLiteral("優占種") + i));
        SetCellText(ws, row, 10, measuredRange(q, QStringLiteral("高さ") + i + u'a', QStringLiteral("高さ") + i + u'b', QString()));
        const QString cover = text(q, QStringLiteral("植被率") + i);
        if (printable(cover)) SetCellText(ws, row, 13, cover);
    }
    SetCellText(ws, at(13), 16, measuredRange(q, QStringLiteral("胸高直径1a"), QStringLiteral("胸高直径1b"), QString()));
    for (long r : {14, 15, 16}) SetCellText(ws, at(r), 16, QStringLiteral("―"));
}

// Rows 5-16 of the quadrat's page, dam edition.
void writeDamQuadrat(xlsx::Worksheet* ws, FieldSheetPages& pages, long page, Recordset& q)
{
    const auto at = [&](long r) { return pages.row(page, r); };
    const auto number = [&](const QString& field) { return NumToText(q.Fields(field)); };
    const auto given = [&](const QString& field) { return vb::Val(number(field)) != -1; };
    SetCellText(ws, at(5), 4, text(q, "ダム湖環境エリア区分"));
    SetCellText(ws, at(5), 16, text(q, "市区町村名"));
    SetCellText(ws, at(6), 4,
                FormatValueRange(Value(number(QStringLiteral("距離1"))), Value(number(QStringLiteral("距離2"))),
                                 QStringLiteral("km"), 0, 0, 1));
    SetCellText(ws, at(6), 16, coded(q, QStringLiteral("位置"), QStringLiteral("左右岸コード")));
    SetCellText(ws, at(7), 4, text(q, "地区番号"));
    SetCellText(ws, at(7), 11, areaText(q));
    writeSite(ws, pages, page, q);
    SetCellText(ws, at(8), 19, slopeText(q, QStringLiteral("―")));
    for (int n = 1; n <= 4; ++n) {
        const long row = at(12 + n);
        const QString i = QString::number(n);
        SetCellText(ws, row, 4, text(q, QStringLiteral("優占種") + i));
        SetCellText(ws, row, 10, measuredRange(q, QStringLiteral("高さ") + i + u'a', QStringLiteral("高さ") + i + u'b', QString()));
        if (given(QStringLiteral("植被率") + i)) SetCellText(ws, row, 13, text(q, QStringLiteral("植被率") + i));
    }
    SetCellText(ws, at(13), 16, measuredRange(q, QStringLiteral("胸高直径1a"), QStringLiteral("胸高直径1b"), QStringLiteral("cm")));
    for (long r : {14, 15, 16}) SetCellText(ws, at(r), 16, QStringLiteral("―"));
}

// GetKaisoNumeral: the layer's numeral, by the code's exact text.
QString GetKaisoNumeral(const QString& layer)
{
    static const QStringList numerals{QStringLiteral("Ⅰ"), QStringLiteral("Ⅱ"), QStringLiteral("Ⅲ"), QStringLiteral("Ⅳ")};
    for (int i = 1; i <= 4; ++i)
        if (layer == QString::number(i)) return numerals[i - 1];
    return QString();
}

// The cover cell: "＋" without a cover or for "+" alone; cover・sociability;
// else the cover as stored.
QString coverText(Recordset& s)
{
    const QString cover = text(s, "被度"), sociability = text(s, "群度");
    if (cover.isEmpty()) return QStringLiteral("＋");
    const QString stored = vb::CStr(vb::Nz(s.Fields(QStringLiteral("被度")).Value()));
    if (!sociability.isEmpty()) return stored + QStringLiteral("・") + vb::CStr(vb::Nz(s.Fields(QStringLiteral("群度")).Value()));
    return stored == QStringLiteral("+") ? QStringLiteral("＋") : stored;
}

void topLine(xlsx::Worksheet* ws, long row, long c) { SetRangeBorders(ws, row, c, row, c + 9, 0, 0, 1, 0, 0, 0, xlsx::xlThin); }

// The empty rows from..to of the half starting in column c: one cell a group.
void mergeEmptyHalf(xlsx::Worksheet* ws, long from, long to, long c)
{
    if (from > to) return;
    MergeColumnGroups(ws, from, to, {c, c + 2, c + 5, c + 6, c + 10});
}

// WriteGunkumiRows: the visit's species from its first page on, left half
// then right half, then the next page; groups of one layer code in a run.
// False when the user cancelled.
bool WriteGunkumiRows(const CompositionLayout& layout, FieldSheetPages& pages, long firstPage, const Value& quadrat,
                      const Value& visit, long& progress)
{
    const long rowsPerHalf = layout.rowsPerHalf, lastSpeciesRow = kFirstSpeciesRow + rowsPerHalf - 1;
    xlsx::Worksheet* ws = pages.sheet();
    RecordsetPtr rs = RequireReportRows(table(3), QStringLiteral("調査地区=? AND 調査回=?"), {quadrat, visit});
    if (rs->Eof()) {
        CloseRecordset(rs);
        return true;
    }
    long page = firstPage, c = 1, k = 1;
    long row = pages.row(page, kFirstSpeciesRow);
    QString previous;
    for (; !rs->Eof(); rs->MoveNext()) {
        if (layout.cancelWithinQuadrat) {
            QCoreApplication::processEvents();
            if (ReportLib.CancelFlag) {
                CloseRecordset(rs);
                return false;
            }
        }
        const QString layer = text(*rs, "植生階層コード");
        if (layer != previous || k == 1 || k == rowsPerHalf + 1) {
            SetCellText(ws, row, c, GetKaisoNumeral(layer));
            previous = layer;
            topLine(ws, row, c);
        } else {
            MergeCellRange(ws, row - 1, c, row, c + 1);
        }
        SetCellText(ws, row, c + 2, coverText(*rs));
        SetCellText(ws, row, c + 6, text(*rs, "種名"));
        ++k;
        SetProgBarValue(int32_t(++progress));
        if (k == rowsPerHalf + 1) {
            row = pages.row(page, kFirstSpeciesRow);
            c = 12;
        } else if (k == 2 * rowsPerHalf + 1) {
            pages.ensurePage(++page);
            row = pages.row(page, kFirstSpeciesRow);
            c = 1;
            k = 1;
        } else {
            ++row;
        }
    }
    CloseRecordset(rs);
    // The last group closed, the rest of the list one empty cell a group.
    topLine(ws, row, c);
    const long last = pages.row(page, lastSpeciesRow);
    mergeEmptyHalf(ws, row, last, c);
    if (c == 1) mergeEmptyHalf(ws, pages.row(page, kFirstSpeciesRow), last, 12);
    return true;
}

bool WriteGunkumiSheet(const CompositionLayout& layout, const QString& sheetName)
{
    ReportLogScope logScope;
    try {
        xlsx::Worksheet* ws = CopyReportSheet(sheetName);
        if (!ws) return false;
        WriteSurveyHeader(ws, layout.header);

        long total = 0;
        for (int part = 1; part <= 3; ++part) {
            RecordsetPtr counted = RequireReportRows(table(part));
            total += GetRecordCount(counted);
            CloseRecordset(counted);
        }
        SetProgBarMax(int32_t(total));
        long progress = 0;

        RecordsetPtr quadrats = RequireReportRows(table(1));
        if (quadrats->Eof()) {
            // Wrapping off (the dam layout's own step, now every layout's)
            // and whole in print.
            WriteNoDataText(ws, layout.noData.row, layout.noData.column);
            CloseRecordset(quadrats);
            return true;
        }
        FieldSheetPages pages(ws, layout.page);
        for (; !quadrats->Eof(); quadrats->MoveNext()) {
            QCoreApplication::processEvents();
            if (ReportLib.CancelFlag) {
                CloseRecordset(quadrats);
                return false;
            }
            long page = pages.addPage();
            layout.writeQuadrat(ws, pages, page, *quadrats);
            const Value quadrat = quadrats->Fields(QStringLiteral("調査地区")).Value();
            RecordsetPtr visits = RequireReportRows(table(2), QStringLiteral("調査地区=?"), {quadrat});
            while (!visits->Eof()) {
                if (layout.cancelWithinQuadrat) {
                    QCoreApplication::processEvents();
                    if (ReportLib.CancelFlag) {
                        CloseRecordset(visits);
                        CloseRecordset(quadrats);
                        return false;
                    }
                }
                page = pages.pageCount();
                SetCellText(ws, pages.row(page, kDateRow), 4,
                            FormatDateRange(text(*visits, "調査年月日1"), text(*visits, "調査年月日2"), false, 1));
                if (layout.notes.row)
                    SetCellText(ws, pages.row(page, layout.notes.row), layout.notes.column, text(*visits, "特記事項"));
                const Value visit = visits->Fields(QStringLiteral("調査回")).Value();
                if (!WriteGunkumiRows(layout, pages, page, quadrat, visit, progress)) {
                    CloseRecordset(visits);
                    CloseRecordset(quadrats);
                    return false;
                }
                WriteStaffRows(pages, page, layout.staff,
                               ReadStaffRows({{QStringLiteral("調査地区"), quadrat}, {QStringLiteral("調査回"), visit}},
                                             StaffRoleOrder(), true));
                visits->MoveNext();
                SetProgBarValue(int32_t(++progress));
                if (!visits->Eof()) {
                    // The next visit repeats the quadrat block, its own dates to come.
                    const long next = pages.addPage(16);
                    ws->range(int(pages.row(next, kDateRow)), 4, int(pages.row(next, kDateRow)), 4).clearContents();
                }
            }
            CloseRecordset(visits);
            SetProgBarValue(int32_t(++progress));
        }
        CloseRecordset(quadrats);
        pages.finish();
        ws->activeCell = QStringLiteral("A1");
        return true;
    } catch (...) {
        ShowSheetError(layout.entryName);
    }
    return false;
}

constexpr long kNotesRow = 39, kNotesColumn = 3;

// The river edition: species rows 19-37, notes C39, eight staff lines a page
// from row 40 (role M:N, name O, affiliation R), a role that finds the block
// full moving to the next page.
const CompositionLayout kRiver{
    .entryName = QStringLiteral("K_GunkumiChousa1"),
    .header = SurveyHeaderAt({1, 5, 10, 14, 18}, SurveyHeaderLayout::RiverOrDam::River),
    .page = {.pageRows = 48,
             .lastColumn = 21,
             .continuationRows = 16,
             .carriedCells = {{.row = kNotesRow, .column = kNotesColumn}}},
    .staff = {.firstRow = 40, .rowsPerPage = 8, .roleColumn = 13, .roleLastColumn = 14, .nameColumn = 15,
              .affiliationColumn = 18, .pageBeforeEveryRole = true},
    .rowsPerHalf = 19,
    .notes = {.row = kNotesRow, .column = kNotesColumn},
    .noData = {.row = 3, .column = 1},
    .writeQuadrat = writeQuadrat,
};

// The dam edition: species rows 19-38, no notes, three staff names a page
// from row 41 (name M, affiliation Q).
const CompositionLayout kDam{
    .entryName = QStringLiteral("K_GunkumiChousa1_D"),
    .header = SurveyHeaderAt({1, 5, 10, 14, 18}, SurveyHeaderLayout::RiverOrDam::Dam),
    .page = {.pageRows = 48, .lastColumn = 21, .continuationRows = 16},
    .staff = {.firstRow = 41, .rowsPerPage = 3, .nameColumn = 13, .affiliationColumn = 17},
    .rowsPerHalf = 20,
    .noData = {.row = 7, .column = 2},
    .cancelWithinQuadrat = false,
    .writeQuadrat = writeDamQuadrat,
};

const bool registered = RegisterReportModule(QStringLiteral("K_GunkumiChousa1"),
                                             [](const ReportEntryArgs& a) { return WriteGunkumiSheet(kRiver, a.sheetName); });
const bool registeredDam = RegisterReportModule(
    QStringLiteral("K_GunkumiChousa1_D"), [](const ReportEntryArgs& a) { return WriteGunkumiSheet(kDam, a.sheetName); });

}  // namespace composition_sheet

}  // namespace fendle
