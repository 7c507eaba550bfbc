// 移動中等における確認状況一覧表: groups 3 and 5
// (SetIdouSyoRyoRow), river birds (C_IdouKakunin), dam birds
// (C_IdouKakunin_D) and every other group (SetIdouRow), as one entry over a
// layout table. Pages are written by the frame's variable-height page writer;
// the river birds' totals row is a closing row of each page, so a page whose
// last record moves on keeps its printed height.

#include "reports/sheets/common/MovingConfirmationList.h"

#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"

namespace fendle {

namespace {

using Kind = MovingListLayout::Kind;

// What the row writers carry from row to row within one call of the entry.
struct MovingListState {
    long prevSpeciesCode = -1;
    QString prevRiverCode;
    long speciesCount = 0;
    long riverCount = 0;
    long individualTotal = 0;
    long lastCountedIndex = -1;  // the record whose individuals were counted last
};

QString field(Recordset& rs, const char16_t* name) { return NullToText(rs.Fields(QString::fromUtf16(name))); }

// "○" for a Yes/No field that is true; nothing for false or Null.
QString mark(Recordset& rs, const char16_t* name)
{
    const Value v = rs.Fields(QString::fromUtf16(name)).Value();
    return !v.isNullOrEmpty() && vb::CBool(v) ? QStringLiteral("○") : QString();
}

// The survey date in the given form, nothing for an empty date.
QString dateText(Recordset& rs, const QString& pattern)
{
    const Value v = rs.Fields(QStringLiteral("調査年月日")).Value();
    if (NullToText(v).isEmpty()) return QString();
    return vb::Format(v, pattern);
}

// The identifier: name, line break, affiliation in the brackets given;
// without a name nothing; the dam bird list writes a name alone when the
// affiliation is empty.
QString identifier(Recordset& rs, const QString& open, const QString& close, bool nameAloneWithoutAffiliation)
{
    const QString name = field(rs, u"同定者氏名");
    const QString affiliation = field(rs, u"同定者所属");
    if (name.isEmpty()) return nameAloneWithoutAffiliation ? name : QString();
    if (nameAloneWithoutAffiliation && affiliation.isEmpty()) return name;
    return name + QStringLiteral("\r\n") + open + affiliation + close;
}

// A continuation row: its species cells join those of the row above.
void mergeSpeciesCells(xlsx::Worksheet* ws, long row, Kind kind)
{
    static const std::pair<long, long> groups[] = {{1, 1}, {2, 2}, {3, 3}, {4, 5}, {6, 7}};
    for (const auto& [c1, c2] : groups) {
        if (kind == Kind::DamBirds && c1 > 3) break;
        MergeCellRange(ws, row - 1, c1, row, c2);
    }
}

void writeSpecies(xlsx::Worksheet* ws, long row, const QString& number, const QString& name)
{
    SetCellText(ws, row, 1, number);
    SetCellText(ws, row, 3, name);
}

// Groups 3 and 5 (number: 出力順) and every other group (number: No).
void writePlantOrGeneralRow(ReportRecord& r, Kind kind, MovingListState& st)
{
    Recordset& rs = *r.rs;
    xlsx::Worksheet* ws = r.sheet;
    const long row = r.row;
    const Value code = rs.Fields(QStringLiteral("種コード")).Value();
    const bool differs = !code.isNullOrEmpty() && vb::CLng(code) != st.prevSpeciesCode;
    if (r.rowOnPage == 1 || differs) {
        writeSpecies(ws, row, field(rs, kind == Kind::PlantsAmphibians ? u"出力順" : u"No"), field(rs, u"種名"));
        st.prevSpeciesCode = code.isNullOrEmpty() ? 0 : vb::CLng(code);
    } else {
        mergeSpeciesCells(ws, row, kind);
    }
    SetCellText(ws, row, 4, mark(rs, u"重要種"));
    SetCellText(ws, row, 6, mark(rs, u"特定外来生物"));
    SetCellText(ws, row, 8, mark(rs, u"写真の有無"));
    SetCellText(ws, row, 9, mark(rs, u"標本の有無"));
    SetCellText(ws, row, 11, field(rs, u"河川名"));
    const QString notes = field(rs, u"確認状況");
    const QString person = identifier(rs, QStringLiteral("("), QStringLiteral(")"), false);
    if (kind == Kind::PlantsAmphibians) {
        SetCellText(ws, row, 13, NumToText(rs.Fields(QStringLiteral("距離"))));
        SetCellText(ws, row, 14, field(rs, u"左右岸"));
        SetCellText(ws, row, 15, dateText(rs, QStringLiteral("yyyy年m月d日")));
        SetCellText(ws, row, 17, notes);
        SetCellText(ws, row, 20, person);
    } else {
        SetCellText(ws, row, 13, vb::Format(Value(NumToText(rs.Fields(QStringLiteral("距離")))), QStringLiteral("0.0")));
        SetCellText(ws, row, 14, dateText(rs, QStringLiteral("yyyy年m月d日")));
        SetCellText(ws, row, 16, notes);
        SetCellText(ws, row, 19, person);
    }
    r.measuring.push_back({0, notes});
}

// River birds: species, rivers and individuals counted for the totals; a
// record written again at the top of the next page is counted once.
void writeRiverBirdRow(ReportRecord& r, MovingListState& st)
{
    Recordset& rs = *r.rs;
    xlsx::Worksheet* ws = r.sheet;
    const long row = r.row;
    const long code = vb::CLng(Value(NumToText(rs.Fields(QStringLiteral("種コード")))));
    if (code != st.prevSpeciesCode) {
        writeSpecies(ws, row, field(rs, u"No"), field(rs, u"種名"));
        st.prevSpeciesCode = code;
        ++st.speciesCount;
    } else if (r.rowOnPage == 1) {
        writeSpecies(ws, row, field(rs, u"No"), field(rs, u"種名"));
    } else {
        mergeSpeciesCells(ws, row, Kind::RiverBirds);
    }
    SetCellText(ws, row, 4, mark(rs, u"重要種"));
    SetCellText(ws, row, 6, mark(rs, u"特定外来生物"));
    const QString individuals = NumToText(rs.Fields(QStringLiteral("個体数")));
    SetCellText(ws, row, 8, individuals);
    if (r.index != st.lastCountedIndex) {
        st.individualTotal += vb::CLng(Value(individuals));
        st.lastCountedIndex = r.index;
    }
    SetCellText(ws, row, 9, mark(rs, u"写真の有無"));
    SetCellText(ws, row, 11, field(rs, u"河川名"));
    const QString river = field(rs, u"河川コード");
    if (river != st.prevRiverCode) {
        st.prevRiverCode = river;
        ++st.riverCount;
    }
    SetCellText(ws, row, 13, NumToText(rs.Fields(QStringLiteral("距離"))));
    SetCellText(ws, row, 14, field(rs, u"左右岸"));
    SetCellText(ws, row, 15, field(rs, u"時期"));
    SetCellText(ws, row, 16, dateText(rs, QStringLiteral("yyyy年m月d日")));
    const QString behaviour = field(rs, u"行動環境区分");
    SetCellText(ws, row, 18, behaviour);
    SetCellText(ws, row, 21, identifier(rs, QStringLiteral("("), QStringLiteral(")"), false));
    r.measuring.push_back({0, behaviour});
}

// Dam birds: no marks but the photo, the values as stored.
void writeDamBirdRow(ReportRecord& r, MovingListState& st)
{
    Recordset& rs = *r.rs;
    xlsx::Worksheet* ws = r.sheet;
    const long row = r.row;
    const Value code = rs.Fields(QStringLiteral("種コード")).Value();
    if (!code.isNullOrEmpty() && vb::CLng(code) != st.prevSpeciesCode) {
        writeSpecies(ws, row, field(rs, u"No"), field(rs, u"種名"));
        st.prevSpeciesCode = vb::CLng(code);
    } else if (r.rowOnPage != 1) {
        mergeSpeciesCells(ws, row, Kind::DamBirds);
    } else {
        writeSpecies(ws, row, field(rs, u"No"), field(rs, u"種名"));
    }
    SetCellText(ws, row, 4, field(rs, u"個体数"));
    SetCellText(ws, row, 5, field(rs, u"河川名"));
    SetCellText(ws, row, 6, field(rs, u"距離"));
    SetCellText(ws, row, 7, field(rs, u"左右岸"));
    SetCellText(ws, row, 8, field(rs, u"時期"));
    SetCellText(ws, row, 9, dateText(rs, QStringLiteral("yyyy/m/d")));
    SetCellText(ws, row, 10, field(rs, u"行動環境区分"));
    SetCellText(ws, row, 11, identifier(rs, QStringLiteral("["), QStringLiteral("]"), true));
    SetCellText(ws, row, 12, mark(rs, u"写真の有無"));
}

}  // namespace

MovingListLayout MovingListLayoutFor(long bunyaCode, long systemflag)
{
    MovingListLayout l;
    auto headerAt = [&l](std::initializer_list<long> columns) { std::copy(columns.begin(), columns.end(), l.headerColumns.begin()); };
    l.headerRows = systemflag == 1 ? 4 : 5;
    l.table = QStringLiteral("T_移動中等における確認状況一覧表");
    if (bunyaCode == 3 || bunyaCode == 5) {
        l.kind = Kind::PlantsAmphibians;
        l.lastColumn = 22;
        headerAt({1, 4, 10, 14, 19});
        l.pageRows = 36;
        l.measuringColumn = 23;
        l.lastPageGroups = {1, 2, 3, 4, 6, 8, 9, 11, 13, 14, 15, 17, 20, 23};
    } else if (bunyaCode == 4) {
        l.table = QStringLiteral("T_鳥類_移動中等における確認状況一覧表");
        if (systemflag == 1) {
            l.kind = Kind::DamBirds;
            l.lastColumn = 12;
            headerAt({1, 5, 8, 10, 11});
            l.pageRows = 35;
            l.rowsPerPage = 31;
            l.measuringColumn = 0;
            l.lastPageGroups = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
        } else {
            l.kind = Kind::RiverBirds;
            l.lastColumn = 23;
            headerAt({1, 4, 10, 14, 18});
            l.pageRows = 37;
            l.measuringColumn = 24;
            l.closingRows = 1;
        }
    } else {
        l.kind = Kind::General;
        if (bunyaCode == 1 || bunyaCode == 2) l.lastPageGroups = {1, 2, 3, 4, 6, 8, 9, 11, 13, 14, 16, 19, 22};
    }
    return l;
}

bool IdouKakunin(const QString& sheetName)
{
    const MovingListLayout layout = MovingListLayoutFor(ReportLib.KihonData.分野コード, ReportLib.AppConfig.Systemflag);
    MovingListState st;

    ReportModuleSpec spec;
    spec.entryName = QStringLiteral("IdouKakunin");
    spec.table = layout.table;
    spec.header = SurveyHeaderAt(layout.headerColumns, SurveyHeaderLayout::RiverOrDam::ByEdition);
    VariablePageLayout pages;
    pages.pageHeight = layout.pageRows;
    pages.headerRows = layout.headerRows;
    pages.dataRowsPerPage = layout.rowsPerPage;
    pages.standardRowHeight = MovingListLayout::kRowHeight;
    pages.lastColumn = layout.lastColumn;
    pages.closingRows = layout.closingRows;
    pages.closingHeight = layout.closingRows * MovingListLayout::kRowHeight;
    pages.rebuild = true;
    pages.lineKind = 1;
    // The dam bird list cuts a fitted height to its whole points, the others
    // take the nearest; a short last page gives what it has left to the row
    // under its data rows (the river birds' totals row).
    pages.rounding = layout.kind == Kind::DamBirds ? RowHeightRounding::Down : RowHeightRounding::HalfEven;
    spec.pages = pages;
    spec.writeRecord = [&layout, &st](ReportRecord& r) {
        if (layout.kind == Kind::RiverBirds)
            writeRiverBirdRow(r, st);
        else if (layout.kind == Kind::DamBirds)
            writeDamBirdRow(r, st);
        else
            writePlantOrGeneralRow(r, layout.kind, st);
        for (MeasuringText& m : r.measuring) m.column = layout.measuringColumn;
    };
    // The empty rows of the last page merge by the layout's column groups.
    spec.beforeLastPage = [&layout](xlsx::Worksheet* ws, const LastPageRows& rows) {
        if (!rows.full() && !layout.lastPageGroups.empty())
            MergeColumnGroups(ws, rows.firstEmptyRow, rows.lastDataRow, layout.lastPageGroups);
    };
    // Only the river birds' last page carries the totals.
    spec.afterRecords = [&layout, &st](xlsx::Worksheet* ws, long, long lastRow) {
        if (layout.kind != Kind::RiverBirds) return;
        const long row = lastRow - layout.pageRows + MovingListLayout::kTotalsRow;
        SetCellText(ws, row, 3, QString::number(st.speciesCount) + QStringLiteral("種"));
        SetCellText(ws, row, 8, QString::number(st.individualTotal) + QStringLiteral("個体"));
        SetCellText(ws, row, 11, QString::number(st.riverCount) + QStringLiteral("河川"));
        for (long c : {13, 14, 17, 18, 21}) SetCellText(ws, row, c, QStringLiteral("―"));
    };
    return RunReportModule(spec, sheetName);
}

namespace {
namespace moving_confirmation_list {
const bool registered =
    RegisterReportModule(QStringLiteral("IdouKakunin"), [](const ReportEntryArgs& a) { return IdouKakunin(a.sheetName); });
}  // namespace moving_confirmation_list
}  // namespace

}  // namespace fendle
