// G_ChousaChikuKubunbetu (m_G_ChousaChikuKubunbetu): the fish sheet
// 調査地区別季節別調査対象環境区分別一覧表 (整理 9, dam edition): one row per
// species, one column per environment class of a season in a district (with
// the season, district and survey-spot totals among them), the individuals
// of the species there. Pages of 43 rows (37 species rows from row 7) and
// column blocks of 23 columns (the species part A:H, 15 count columns I:W)
// stacked below each page, all made before the rows are written. Tables
// T_<group>_調査地区別季節別調査対象環境区分別一覧表_1 to _3; the columns, their
// names and the counts are read once.
//
// G_ChousaChikuGyohouetu (m_G_ChousaChikuGyohouetu): the same writer for
// 調査地区別季節別箇所別漁法別一覧表 (整理 10): columns per spot and fishing
// method of a season in a district (and the district, season, spot and
// method totals, the longest and shortest length), heads in rows 4-7, pages
// of 42 rows with 35 species rows from row 8.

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

#include <QCoreApplication>
#include <array>
#include <map>

namespace fendle {

namespace fish_district_season_lists {

struct DistrictListRun;

// What a sheet of this writer is made of.
struct DistrictListForm {
    QString entry;   // the entry's name and the tag of its error boxes
    QString suffix;  // of the table names, before "_1" … "_3"
    MatrixLayout matrix;
    bool methodKey = false;                        // the columns are keyed by 漁法 too
    void (*writeHeads)(DistrictListRun&) = nullptr;  // the column heads of the first page's blocks
};

// A count column: 分類 and its keys (Null as 0), and 名称.
using ColumnKeys = std::array<int32_t, 6>;  // 分類, 調査地区, 季節コード, 調査箇所, 漁法, 調査回
struct CountColumn {
    ColumnKeys keys{};
    QString name;
    bool nameNull = false;
    int32_t kind() const { return keys[0]; }
    int32_t district() const { return keys[1]; }
    int32_t season() const { return keys[2]; }
    int32_t method() const { return keys[4]; }
};

int32_t KeyOf(Recordset& rs, const QString& field) { return vb::CLng(Value(NumToText(rs.Fields(field)))); }

ColumnKeys readKeys(Recordset& rs, bool methodKey)
{
    return {KeyOf(rs, QStringLiteral("分類")),
            KeyOf(rs, QStringLiteral("調査地区")),
            KeyOf(rs, QStringLiteral("季節コード")),
            KeyOf(rs, QStringLiteral("調査箇所")),
            methodKey ? KeyOf(rs, QStringLiteral("漁法")) : 0,
            KeyOf(rs, QStringLiteral("調査回"))};
}

QString totalLabel(int32_t kind)
{
    switch (kind) {
    case 0: return QStringLiteral("調査季節合計");
    case 1: return QStringLiteral("調査地区合計");
    case 2: return QStringLiteral("調査箇所合計");
    default: return QString();
    }
}

struct DistrictListRun {
    DistrictListRun(xlsx::Worksheet* sheet, const DistrictListForm& f) : ws(sheet), form(f), matrix(sheet, f.matrix) {}
    xlsx::Worksheet* ws;
    const DistrictListForm& form;
    ConfirmationMatrix matrix;
    QString word;
    std::vector<CountColumn> columns;
    std::map<int32_t, QString> districtNames, seasonNames, methodNames;  // from the total columns
    QString table(int n) const { return QStringLiteral("T_") + word + form.suffix + u'_' + QString::number(n); }
};

// The count columns in 横出力順 and the district and season names the
// detail columns are headed by (the first total column of each), read once.
bool readColumns(DistrictListRun& run)
{
    RecordsetPtr rs;
    if (!OpenReportRows(run.table(2), rs, QString(), {}, QStringLiteral("横出力順"))) return false;
    // The totals that name the detail columns: district, season (and method) by kind.
    const bool m = run.form.methodKey;
    const int32_t districtKind = m ? 0 : 1, seasonKind = m ? 1 : 0, methodKind = m ? 3 : -1;
    for (; !rs->Eof(); rs->MoveNext()) {
        CountColumn c{readKeys(*rs, m), NullToText(rs->Fields(QStringLiteral("名称"))),
                      rs->Fields(QStringLiteral("名称")).IsNull()};
        if (c.kind() == districtKind) run.districtNames.emplace(c.district(), c.name);
        if (c.kind() == seasonKind) run.seasonNames.emplace(c.season(), c.name);
        if (c.kind() == methodKind) run.methodNames.emplace(c.method(), c.name);
        run.columns.push_back(std::move(c));
    }
    CloseRecordset(rs);
    return true;
}

QString nameOr(const std::map<int32_t, QString>& names, int32_t key)
{
    const auto it = names.find(key);
    return it == names.end() ? QString() : it->second;
}

// The column heads: a district head over a run of detail columns of one
// district, a season head over a run of one season within it, the class in
// the name row; a total column's label over a run of one kind and its name
// with "合計" over the season and name rows. Every block starts its runs
// afresh; a total column ends the runs before it.
void SetKubunColumnHeads(DistrictListRun& run)
{
    constexpr long seasonRow = 5, nameRow = 6;
    std::vector<MatrixHeading> districts, seasons;
    for (size_t i = 0; i < run.columns.size(); ++i) {
        const CountColumn& c = run.columns[i];
        if (c.kind() != 3) {
            districts.push_back({totalLabel(c.kind()), QStringLiteral("k%1").arg(c.kind())});
            seasons.push_back({QString(), QStringLiteral("t%1").arg(i)});
            continue;
        }
        districts.push_back({nameOr(run.districtNames, c.district()), QStringLiteral("d%1").arg(c.district())});
        const QString season = nameOr(run.seasonNames, c.season());
        seasons.push_back({season.isEmpty() ? QString() : season + QStringLiteral("\n調査"),
                           QStringLiteral("s%1/%2").arg(c.district()).arg(c.season())});
    }
    run.matrix.writeHeadings(4, districts);
    run.matrix.writeHeadings(seasonRow, seasons);
    for (size_t i = 0; i < run.columns.size(); ++i) {
        const CountColumn& c = run.columns[i];
        const long col = run.matrix.unitColumn(long(i));
        const long top = run.matrix.headingRow(long(i), seasonRow);
        if (c.kind() == 3) {
            SetCellText(run.ws, top + (nameRow - seasonRow), col, c.name);
        } else {
            MergeCellRange(run.ws, top, col, top + (nameRow - seasonRow), col);
            SetCellText(run.ws, top, col, c.name + QStringLiteral("\n合計"));
        }
    }
}

// SetColumnHeadings of the list by spot and fishing method: row 4 the
// district (or a total's label), row 5 the season (or a total's name with
// "合計", a length's caption, over rows 5-7), row 6 the spot (a run within a
// district, whatever the season), row 7 the fishing method (or a district
// total's name under its label over rows 4-6).
void SetColumnHeadings(DistrictListRun& run)
{
    std::vector<MatrixHeading> row4, row5, row6;
    for (size_t i = 0; i < run.columns.size(); ++i) {
        const CountColumn& c = run.columns[i];
        const QString own = QStringLiteral("u%1").arg(i);  // a cell of its own
        switch (c.kind()) {
        case 0:
            row4.push_back({QStringLiteral("調査地区合計"), own});
            break;
        case 1:
        case 2:
        case 3: {
            const char16_t* labels[] = {u"調査季節合計", u"調査箇所合計", u"漁法合計"};
            row4.push_back({QString::fromUtf16(labels[c.kind() - 1]), QStringLiteral("k%1").arg(c.kind())});
            break;
        }
        case 4:
        case 5:
        case 6:
            row4.push_back({nameOr(run.districtNames, c.district()), QStringLiteral("d%1").arg(c.district())});
            break;
        default: row4.push_back({QString(), own}); break;
        }
        if (c.kind() == 4) {
            row5.push_back({nameOr(run.seasonNames, c.season()) + QStringLiteral("調査"),
                            QStringLiteral("s%1/%2").arg(c.district()).arg(c.season())});
            // The spot's name (Null as "0") runs within its district, across seasons.
            const QString spot = c.nameNull ? QStringLiteral("0") : c.name;
            row6.push_back({spot, QStringLiteral("p%1/").arg(c.district()) + spot});
        } else {
            row5.push_back({QString(), own});
            row6.push_back({QString(), own});
        }
    }
    run.matrix.writeHeadings(4, row4);
    run.matrix.writeHeadings(5, row5);
    run.matrix.writeHeadings(6, row6);
    for (size_t i = 0; i < run.columns.size(); ++i) {
        const CountColumn& c = run.columns[i];
        const long col = run.matrix.unitColumn(long(i));
        const long top = run.matrix.headingRow(long(i), 4);
        switch (c.kind()) {
        case 0:
            MergeCellRange(run.ws, top, col, top + 2, col);
            SetCellText(run.ws, top + 3, col, c.name);
            break;
        case 1:
        case 2:
        case 3:
            MergeCellRange(run.ws, top + 1, col, top + 3, col);
            SetCellText(run.ws, top + 1, col, c.name + QStringLiteral("\n合計"));
            break;
        case 4: SetCellText(run.ws, top + 3, col, nameOr(run.methodNames, c.method())); break;
        case 5:
        case 6:
            MergeCellRange(run.ws, top + 1, col, top + 3, col);
            SetCellText(run.ws, top + 1, col, c.kind() == 5 ? QStringLiteral("最大長\n(cm)") : QStringLiteral("最小長\n(cm)"));
            break;
        default: break;
        }
    }
}

const DistrictListForm kClassList{QStringLiteral("G_ChousaChikuKubunbetu"),
                                  QStringLiteral("_調査地区別季節別調査対象環境区分別一覧表"),
                                  MatrixLayout{.pageRows = 43,
                                               .firstDataRow = 7,
                                               .rowsPerPage = 37,
                                               .blockColumns = 23,
                                               .nameColumns = 8,
                                               .firstUnitColumn = 9,
                                               .unitsPerBlock = 15,
                                               .blocks = MatrixBlocks::BelowEachPage},
                                  false, SetKubunColumnHeads};
const DistrictListForm kMethodList{QStringLiteral("G_ChousaChikuGyohouetu"),
                                   QStringLiteral("_調査地区別季節別箇所別漁法別一覧表"),
                                   MatrixLayout{.pageRows = 42,
                                                .firstDataRow = 8,
                                                .rowsPerPage = 35,
                                                .blockColumns = 23,
                                                .nameColumns = 8,
                                                .firstUnitColumn = 9,
                                                .unitsPerBlock = 15,
                                                .blocks = MatrixBlocks::BelowEachPage},
                                   true, SetColumnHeadings};

using CountKey = std::pair<int32_t, ColumnKeys>;  // 出力順, the column's keys

// The individuals (T_…_3), read once: the first record of each species and column.
std::map<CountKey, QString> readCounts(const DistrictListRun& run)
{
    std::map<CountKey, QString> counts;
    RecordsetPtr rs = RequireReportRows(run.table(3), QString(), {}, QStringLiteral("出力順"));
    for (; !rs->Eof(); rs->MoveNext())
        counts.emplace(CountKey{KeyOf(*rs, QStringLiteral("出力順")), readKeys(*rs, run.form.methodKey)},
                       NumToText(rs->Fields(QStringLiteral("個体数"))));
    CloseRecordset(rs);
    return counts;
}

bool WriteDistrictList(const QString& sheetName, const DistrictListForm& form)
{
    ReportLogScope logScope;
    RecordsetPtr rs;
    try {
        xlsx::Worksheet* ws = CopyReportSheet(sheetName);
        if (!ws) return false;
        DistrictListRun run(ws, form);
        run.word = GetBunyaName(ReportLib.KihonData.分野コード);
        WriteSurveyHeader(ws, KihonHeader::Chiku);
        if (!readColumns(run)) return false;
        if (!OpenReportRows(run.table(1), rs)) return false;
        const long n = GetRecordCount(rs);
        if (n == 0) {
            SetCellText(ws, 3, 1, QStringLiteral("対象データがありません"));
            CloseRecordset(rs);
            return true;
        }
        SetProgBarMax(int32_t(n + long(run.columns.size())));
        run.matrix.makeColumnBlocks(std::max<long>(1, long(run.columns.size())));
        try {
            form.writeHeads(run);
        } catch (...) {
            ShowSheetError(form.entry);  // the heads written so far stay; the rows go on
        }
        SetProgBarValue(int32_t(run.columns.size()));
        run.matrix.makePages(n);
        const auto counts = readCounts(run);

        QString previousOrder, previousFamily;
        for (long i = 0; !rs->Eof(); ++i) {
            QCoreApplication::processEvents();
            if (ReportLib.CancelFlag) {
                CloseRecordset(rs);
                return false;
            }
            const long row = run.matrix.speciesRow(i);
            const bool first = run.matrix.firstOnPage(i);
            const QString order = NullToText(rs->Fields(QStringLiteral("目名")));
            const QString family = NullToText(rs->Fields(QStringLiteral("科名")));
            SetCellText(ws, row, 1, NullToText(rs->Fields(QStringLiteral("No"))));
            if (first || order != previousOrder) {
                SetCellText(ws, row, 3, order);
                previousOrder = order;
                previousFamily.clear();  // a new order shows its first family again
            }
            if (first || family != previousFamily) {
                SetCellText(ws, row, 5, family);
                previousFamily = family;
            }
            SetCellText(ws, row, 7, NullToText(rs->Fields(QStringLiteral("種名"))));
            SetCellText(ws, row, 8, NullToText(rs->Fields(QStringLiteral("総合計"))));
            const int32_t key = KeyOf(*rs, QStringLiteral("出力順"));
            for (size_t u = 0; u < run.columns.size(); ++u) {
                const auto it = counts.find({key, run.columns[u].keys});
                if (it != counts.end()) SetCellText(ws, run.matrix.unitRow(i, long(u)), run.matrix.unitColumn(long(u)), it->second);
            }
            rs->MoveNext();
            SetProgBarValue(int32_t(long(run.columns.size()) + i + 1));
        }
        CloseRecordset(rs);
        if (!run.matrix.finish(n)) return false;
        ws->activeCell = QStringLiteral("A1");
        return true;
    } catch (...) {
        ShowSheetError(form.entry);
    }
    CloseRecordset(rs);
    return false;
}

const bool registered = RegisterReportModule(QStringLiteral("G_ChousaChikuKubunbetu"), [](const ReportEntryArgs& a) {
    return WriteDistrictList(a.sheetName, kClassList);
});
const bool registeredMethods = RegisterReportModule(QStringLiteral("G_ChousaChikuGyohouetu"), [](const ReportEntryArgs& a) {
    return WriteDistrictList(a.sheetName, kMethodList);
});

}  // namespace fish_district_season_lists

}  // namespace fendle
