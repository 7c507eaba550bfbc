// G_ChousaChikuKubunbetu (m_G_ChousaChikuKubunbetu): the fish sheet
// 調査地区別季節別調査対象環境区分別一覧表 (整理 9, dam edition): one row per
// species, one column per environment class of a season in a district (with
// the season, district and survey-spot totals among them), the individuals
// of the species there. Pages of 43 rows (37 species rows from row 7) and
// column blocks of 23 columns (the species part A:H, 15 count columns I:W)
// stacked below each page, all made before the rows are written. Tables
// T_<group>_調査地区別季節別調査対象環境区分別一覧表_1 to _3; the columns, their
// names and the counts are read once.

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

namespace {

// What a sheet of this writer is made of.
struct DistrictListForm {
    QString entry;   // the entry's name and the tag of its error boxes
    QString suffix;  // of the table names, before "_1" … "_3"
    MatrixLayout matrix;
    long districtRow = 4, seasonRow = 5, nameRow = 6;  // the heading rows of a block
};

const DistrictListForm kClassList{
    QStringLiteral("G_ChousaChikuKubunbetu"), QStringLiteral("_調査地区別季節別調査対象環境区分別一覧表"),
    MatrixLayout{.pageRows = 43,
                 .firstDataRow = 7,
                 .rowsPerPage = 37,
                 .blockColumns = 23,
                 .nameColumns = 8,
                 .firstUnitColumn = 9,
                 .unitsPerBlock = 15,
                 .blocks = MatrixBlocks::BelowEachPage}};

// A count column: 分類 and its keys (Null as 0), and 名称.
using ColumnKeys = std::array<int32_t, 5>;  // 分類, 調査地区, 季節コード, 調査箇所, 調査回
struct CountColumn {
    ColumnKeys keys{};
    QString name;
    int32_t kind() const { return keys[0]; }
    int32_t district() const { return keys[1]; }
    int32_t season() const { return keys[2]; }
};

int32_t KeyOf(Recordset& rs, const QString& field) { return vb::CLng(Value(NumToText(rs.Fields(field)))); }

ColumnKeys readKeys(Recordset& rs)
{
    return {KeyOf(rs, QStringLiteral("分類")), KeyOf(rs, QStringLiteral("調査地区")), KeyOf(rs, QStringLiteral("季節コード")),
            KeyOf(rs, QStringLiteral("調査箇所")), KeyOf(rs, QStringLiteral("調査回"))};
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
    std::map<int32_t, QString> districtNames, seasonNames;  // from the total columns of kinds 1 and 0
    QString table(int n) const { return QStringLiteral("T_") + word + form.suffix + u'_' + QString::number(n); }
};

// The count columns in 横出力順 and the district and season names the
// detail columns are headed by (the first total column of each), read once.
bool readColumns(DistrictListRun& run)
{
    RecordsetPtr rs;
    if (!OpenReportRows(run.table(2), rs, QString(), {}, QStringLiteral("横出力順"))) return false;
    for (; !rs->Eof(); rs->MoveNext()) {
        CountColumn c{readKeys(*rs), NullToText(rs->Fields(QStringLiteral("名称")))};
        if (c.kind() == 1) run.districtNames.emplace(c.district(), c.name);
        if (c.kind() == 0) run.seasonNames.emplace(c.season(), c.name);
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
    const DistrictListForm& f = run.form;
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
    run.matrix.writeHeadings(f.districtRow, districts);
    run.matrix.writeHeadings(f.seasonRow, seasons);
    for (size_t i = 0; i < run.columns.size(); ++i) {
        const CountColumn& c = run.columns[i];
        const long col = run.matrix.unitColumn(long(i));
        const long top = run.matrix.headingRow(long(i), f.seasonRow);
        if (c.kind() == 3) {
            SetCellText(run.ws, top + (f.nameRow - f.seasonRow), col, c.name);
        } else {
            MergeCellRange(run.ws, top, col, top + (f.nameRow - f.seasonRow), col);
            SetCellText(run.ws, top, col, c.name + QStringLiteral("\n合計"));
        }
        SetProgBarValue(int32_t(i + 1));
    }
}

using CountKey = std::pair<int32_t, ColumnKeys>;  // 出力順, the column's keys

// The individuals (T_…_3), read once: the first record of each species and column.
std::map<CountKey, QString> readCounts(const DistrictListRun& run)
{
    std::map<CountKey, QString> counts;
    RecordsetPtr rs = RequireReportRows(run.table(3), QString(), {}, QStringLiteral("出力順"));
    for (; !rs->Eof(); rs->MoveNext())
        counts.emplace(CountKey{KeyOf(*rs, QStringLiteral("出力順")), readKeys(*rs)}, NumToText(rs->Fields(QStringLiteral("個体数"))));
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
        SetKubunColumnHeads(run);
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

}  // namespace

}  // namespace fendle
