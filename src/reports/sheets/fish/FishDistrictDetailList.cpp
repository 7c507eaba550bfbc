// G_ChousaSyousaiKakunin (m_G_ChousaSyousaiKakunin): the fish sheet
// 調査地区別詳細確認状況一覧表 (整理 3, both editions; the dam edition's
// aggregation writes the lists by spot and method instead, so its sheet says
// there is no data): species down the rows; across, every district with
// its seasons, longest and shortest lengths, environment classes and
// methods; the individuals (or lengths) of the species there, the totals
// and species counts of every column under the last page. Pages of 45 rows
// (34 species rows from row 10, totals in rows 44-45) and column pages of 50
// columns (the species part A:H, 42 survey columns I:AX) stacked below each
// page, all made before the rows are written. Tables
// T_<group>_調査地区別詳細確認状況一覧表_1 to _4, each read once.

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

namespace fish_district_detail_list {

const MatrixLayout kDetailMatrix{.pageRows = 45,
                                 .firstDataRow = 10,
                                 .rowsPerPage = 34,
                                 .blockColumns = 50,
                                 .nameColumns = 8,
                                 .firstUnitColumn = 9,
                                 .unitsPerBlock = 42,
                                 .blocks = MatrixBlocks::BelowEachPage,
                                 .closingRows = 2};
// Row 2: 地整_都道府県名, 事務所_部局名, 水系名, 河川名 (ダム名 in the dam
// edition, as the dam book's caption says), 調査年度.
constexpr SurveyHeaderLayout kDetailHeader = SurveyHeaderAt({1, 4, 7, 9, 14}, SurveyHeaderLayout::RiverOrDam::ByEdition);
const QString kDetailEntry = QStringLiteral("G_ChousaSyousaiKakunin");

// A survey column: 調査地区, 調査回, 分類, コード (Null as 0), and 名称.
using DetailKey = std::array<int32_t, 4>;
struct DetailColumn {
    DetailKey key{};
    QString name;
    int32_t district() const { return key[0]; }
    int32_t kind() const { return key[2]; }
    int32_t code() const { return key[3]; }
};

int32_t WholeOf(Recordset& rs, const char16_t* field)
{
    return vb::CLng(Value(NumToText(rs.Fields(QString::fromUtf16(field)))));
}

DetailKey readDetailKey(Recordset& rs)
{
    return {WholeOf(rs, u"調査地区"), WholeOf(rs, u"調査回"), WholeOf(rs, u"分類"), WholeOf(rs, u"コード")};
}

QString tableOf(const QString& word, int n)
{
    return QStringLiteral("T_") + word + QStringLiteral("_調査地区別詳細確認状況一覧表_") + QString::number(n);
}

bool isSeasonPart(int32_t kind) { return kind == 2 || kind == 3 || kind == 4; }
bool isLength(const DetailColumn& c) { return (c.kind() == 3 || c.kind() == 4) && (c.code() == 1 || c.code() == 2); }

// SetKakuninData: the heads of every column page. Row 4 the district's name
// over its columns (on every further column page of the district again),
// row 5 "調査地区" (vertical, over rows 5-9), "季節" over a district's run of
// seasons and lengths, "調査対象環境区分" and "調査方法" over their runs; the
// season, class or method name in rows 6-9, a length's name in rows 7-9 under
// its season (its row 6 open to the left, its totals merged with the
// column's before it).
void SetKakuninData(ConfirmationMatrix& m, xlsx::Worksheet* ws, const std::vector<DetailColumn>& columns)
{
    try {
        std::vector<MatrixHeading> row4, row5;
        QString district;  // carried from the last district column
        for (size_t i = 0; i < columns.size(); ++i) {
            const DetailColumn& c = columns[i];
            if (c.kind() == 1) district = c.name;
            row4.push_back({district, QString::number(c.district())});
            if (c.kind() == 1)
                row5.push_back({QStringLiteral("調査地区"), QStringLiteral("u%1").arg(i)});
            else if (isSeasonPart(c.kind()))
                row5.push_back({QStringLiteral("季節"), QStringLiteral("season%1").arg(c.district())});
            else if (c.kind() == 5)
                row5.push_back({QStringLiteral("調査対象環境区分"), QStringLiteral("k5")});
            else if (c.kind() == 6)
                row5.push_back({QStringLiteral("調査方法"), QStringLiteral("k6")});
            else
                row5.push_back({QString(), QStringLiteral("u%1").arg(i)});
        }
        m.writeHeadings(4, row4);
        m.writeHeadings(5, row5);
        int32_t previous = -1;
        for (size_t i = 0; i < columns.size(); ++i) {
            const DetailColumn& c = columns[i];
            const long col = m.unitColumn(long(i)), top = m.headingRow(long(i), 4) - 4;
            const bool firstOfBlock = long(i) % kDetailMatrix.unitsPerBlock == 0;
            if (c.kind() == 1) {
                MergeCellRange(ws, top + 5, col, top + 9, col);
                SetTextOrientation(ws, xlsx::xlVertical, top + 5, col);
            } else if (c.kind() == 2 || c.kind() == 5 || c.kind() == 6) {
                SetCellText(ws, top + 6, col, c.name);
            } else if (isLength(c)) {
                ws->unmerge({int(top + 6), int(col), int(top + 9), int(col)});
                MergeCellRange(ws, top + 7, col, top + 9, col);
                SetCellText(ws, top + 7, col, c.name);
                SetRangeBorders(ws, top + 6, col, top + 6, col, 0, 0, 0, 1, 0, 0, xlsx::xlThin);
                if (!firstOfBlock && isSeasonPart(previous)) {
                    ws->setBorderLineStyle({int(top + 6), int(col), int(top + 6), int(col)}, xlsx::xlEdgeLeft, xlsx::xlLineStyleNone);
                    for (long r : {top + 44, top + 45}) MergeCellRange(ws, r, col - 1, r, col);
                }
            }
            previous = c.kind();
        }
    } catch (...) {
        ShowSheetError(QStringLiteral("SetKakuninData"));
    }
}

bool G_ChousaSyousaiKakunin(const QString& sheetName)
{
    ReportLogScope logScope;
    RecordsetPtr rs;
    try {
        xlsx::Worksheet* ws = CopyReportSheet(sheetName);
        if (!ws) return false;
        ws->displayPageBreaks = false;
        WriteSurveyHeader(ws, kDetailHeader);
        const QString word = GetBunyaName(ReportLib.KihonData.分野コード);

        // The survey columns in 横出力順.
        std::vector<DetailColumn> columns;
        if (!OpenReportRows(tableOf(word, 2), rs, QString(), {}, QStringLiteral("横出力順"))) return false;
        for (; !rs->Eof(); rs->MoveNext()) columns.push_back({readDetailKey(*rs), NullToText(rs->Fields(QStringLiteral("名称")))});
        CloseRecordset(rs);

        if (!OpenReportRows(tableOf(word, 1), rs)) return false;
        const long n = GetRecordCount(rs);
        if (n == 0) {
            SetCellText(ws, 3, 1, QStringLiteral("対象データがありません"));
            CloseRecordset(rs);
            return true;
        }
        SetProgBarMax(int32_t(n + long(columns.size())));
        ConfirmationMatrix m(ws, kDetailMatrix);
        m.makeColumnBlocks(std::max<long>(1, long(columns.size())));
        SetKakuninData(m, ws, columns);
        SetProgBarValue(int32_t(columns.size()));
        m.makePages(n);

        // The cells (the first row of each column and species in 出力順, No
        // order) and the totals of every column, read once.
        std::map<std::pair<DetailKey, int32_t>, QString> cells;
        std::map<DetailKey, std::pair<QString, QString>> totals;
        {
            RecordsetPtr t = RequireReportRows(tableOf(word, 3), QString(), {}, QStringLiteral("出力順, No"));
            for (; !t->Eof(); t->MoveNext())
                cells.emplace(std::pair{readDetailKey(*t), WholeOf(*t, u"出力順")}, NullToText(t->Fields(QStringLiteral("個体数"))));
            CloseRecordset(t);
            t = RequireReportRows(tableOf(word, 4), QString(), {}, QString());
            for (; !t->Eof(); t->MoveNext())
                totals.emplace(readDetailKey(*t), std::pair{NullToText(t->Fields(QStringLiteral("個体数"))),
                                                            NullToText(t->Fields(QStringLiteral("種数")))});
            CloseRecordset(t);
        }

        long sum = 0;
        QString lastNumber;
        for (long i = 0; !rs->Eof(); ++i) {
            QCoreApplication::processEvents();
            if (ReportLib.CancelFlag) {
                CloseRecordset(rs);
                return false;
            }
            const long row = m.speciesRow(i);
            SetCellText(ws, row, 1, NullToText(rs->Fields(QStringLiteral("No"))));
            SetCellText(ws, row, 3, NullToText(rs->Fields(QStringLiteral("目名"))));
            SetCellText(ws, row, 5, NullToText(rs->Fields(QStringLiteral("科名"))));
            SetCellText(ws, row, 7, NullToText(rs->Fields(QStringLiteral("和名"))));
            const QString total = NumToText(rs->Fields(QStringLiteral("合計")));
            SetCellText(ws, row, 8, total);
            sum += long(vb::Val(total));
            // A row without a species number (not counted as a species) keeps the last one.
            const QString number = NumToText(rs->Fields(QStringLiteral("No")));
            if (vb::Val(number) != 0) lastNumber = number;
            const int32_t order = WholeOf(*rs, u"出力順");
            for (size_t u = 0; u < columns.size(); ++u) {
                const auto it = cells.find({columns[u].key, order});
                if (it != cells.end()) SetCellText(ws, m.unitRow(i, long(u)), m.unitColumn(long(u)), it->second);
            }
            rs->MoveNext();
            SetProgBarValue(int32_t(long(columns.size()) + i + 1));
        }
        CloseRecordset(rs);
        if (!m.finish(n)) return false;

        // Under the last page's species rows, in every column page: each
        // column's individuals and species, the species part's sum and last number.
        const long last = n - 1;
        const long below = m.closingRow(n) - m.speciesRow(last);
        for (long b = 0; b < m.columnBlocks(); ++b) {
            const long r = m.unitRow(last, b * kDetailMatrix.unitsPerBlock) + below;
            SetCellText(ws, r, 8, QString::number(sum));
            SetCellText(ws, r + 1, 8, lastNumber);
        }
        for (size_t u = 0; u < columns.size(); ++u) {
            const auto it = totals.find(columns[u].key);
            if (it == totals.end()) continue;
            const long r = m.unitRow(last, long(u)) + below;
            SetCellText(ws, r, m.unitColumn(long(u)), it->second.first);
            SetCellText(ws, r + 1, m.unitColumn(long(u)), it->second.second);
        }
        ws->activeCell = QStringLiteral("A1");
        return true;
    } catch (...) {
        ShowSheetError(kDetailEntry);
    }
    CloseRecordset(rs);
    return false;
}

const bool registered = RegisterReportModule(kDetailEntry, [](const ReportEntryArgs& a) { return G_ChousaSyousaiKakunin(a.sheetName); });

}  // namespace fish_district_detail_list

}  // namespace fendle
