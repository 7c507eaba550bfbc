// The fish survey execution lists of the dam edition.
//
// 調査実施状況一覧表 (m_G_ChosaJokyoItiran8_1): the districts with their
// reservoir environment area, the rounds and the methods of the survey, the
// three lists in fixed sections of a 32-row page A:L. It is a layout of the
// survey execution list's writer: rows fitted to their texts and capped at
// their section's height less 20 points, a list that does not fit going on
// in its section of the next page. The districts list alone decides whether
// there is anything to show (the text then stands in P3).
//
// 調査実施状況一覧表（環境区分・漁法別） (m_G_ChosaJokyoItiran8_2): a row per
// district and round against a column per surveyed item (the environment
// classes of the spots, then the fishing gear and methods), "●" where the
// item was surveyed. Pages of 33 rows (28 rows from row 6) and column blocks
// of 15 columns (district and season in A:B, 13 items), all made before the
// rows are written; each further block prints on pages of its own. The
// table T_魚類_調査実施状況一覧表_4 is read once.

#include "reports/sheets/fish/FishExecutionLists.h"

#include "foundation/DbAccess.h"
#include "foundation/ExcelOps.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/XlConstants.h"
#include "reports/frame/ConfirmationMatrix.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModuleSteps.h"
#include "reports/frame/ReportModules.h"
#include "reports/frame/ReportProgressForm.h"
#include "reports/frame/ReportRunner.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/frame/SurveyHeader.h"

#include <QCoreApplication>
#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace fendle {

namespace {

QString S(const char16_t* text) { return QString::fromUtf16(text); }

JokyoColumn text(long c, const char16_t* f, long measuring = 0) { return {c, JokyoShow::Text, S(f), {}, {}, 0, measuring}; }

}  // namespace

JokyoLayout DamExecutionListLayout(long bunyaCode)
{
    const QString word = GetBunyaName(bunyaCode);
    auto table = [&word](int n) {
        return QStringLiteral("T_") + word + QStringLiteral("_調査実施状況一覧表_") + QString::number(n);
    };
    JokyoLayout l;
    l.pageRows = 32;
    l.lastColumn = 12;
    l.headerColumns = {1, 4, 6, 8, 11};
    l.headerRule = SurveyHeaderLayout::RiverOrDam::Dam;
    // The no-data text right of the title, in J3: this layout keeps the
    // measuring columns M-R right of its printed A:L, where the sheet's
    // P3, a measuring column, would not print.
    l.noDataRow = 3;
    l.noDataColumn = 10;
    l.noDataByFirstList = true;
    l.renewHiddenRows = false;

    // Districts: 前回対応 (G:H) and 全体対応 (I:K) are measured in M and N.
    JokyoSection districts{5, 7, table(1),
                           {S(u"SetGyoTikuRow8_1"),
                            {text(1, u"ダム湖環境エリア区分"), text(3, u"地区番号"), text(4, u"地区名"), text(5, u"特徴"),
                             text(6, u"選定根拠"), text(7, u"前回対応", 13), text(9, u"全体対応", 14),
                             text(12, u"調査方法No")},
                            13, 2}};
    districts.rounding = RowHeightRounding::Down;
    // Rounds: 選定根拠 (F:G) and 地区番号 (H:K) are measured in O and P.
    JokyoSection rounds{14, 7, table(2),
                        {S(u"SetGyoKaiRow8_1"),
                         {text(1, u"調査回"),
                          {2, JokyoShow::Choice, S(u"季節"), S(u"季節その他"), S(u"季節コード"), 9, 0},
                          text(4, u"時期"), text(6, u"選定根拠", 15), text(8, u"地区番号", 16), text(12, u"調査方法No")},
                         15, 2}};
    rounds.orderBy = QStringLiteral("業務コード,調査回");
    rounds.rounding = RowHeightRounding::HalfEven;
    // Methods: 地区番号 (G:I) and 特記事項 (K:L) are measured in Q and R. The
    // section ends its page: what its last page leaves over stays in it.
    JokyoSection methods{23, 10, table(3),
                         {S(u"SetGyoHohouRow8_1"),
                          {text(1, u"整列番号"), text(3, u"魚類調査方法"), text(5, u"規格"), text(7, u"地区番号", 17),
                           text(10, u"調査回"), text(11, u"特記事項", 18)},
                          17, 2}};
    methods.rounding = RowHeightRounding::HalfEven;
    methods.leftoverInSection = true;
    l.lists = {std::move(districts), std::move(rounds), std::move(methods)};
    return l;
}

namespace fish_execution_lists {

bool G_ChosaJokyoItiran8_1(const QString& sheetName)
{
    ReportLogScope logScope;
    return WriteJokyoSheet(sheetName, DamExecutionListLayout(ReportLib.KihonData.分野コード), QStringLiteral("G_ChosaJokyoItiran8_1"));
}

const bool registered = RegisterReportModule(QStringLiteral("G_ChosaJokyoItiran8_1"), [](const ReportEntryArgs& a) {
    return G_ChosaJokyoItiran8_1(a.sheetName);
});

// ---------------------------------------------------------------- the execution matrix

const MatrixLayout kItemMatrix{.pageRows = 33,
                               .firstDataRow = 6,
                               .rowsPerPage = 28,
                               .blockColumns = 15,
                               .nameColumns = 2,
                               .firstUnitColumn = 3,
                               .unitsPerBlock = 13};
constexpr long kGroupRow = 4, kItemRow = 5;

// An item column: 区分 (1 environment class, 2 gear or method), コード, 名称.
using ItemKey = std::tuple<int32_t, int32_t, QString>;

struct MatrixRow {
    QString district, season;  // 地区番号, 季節 as shown
};
using RowKey = std::tuple<int32_t, int32_t, QString, QString>;  // 調査地区, 調査回, 地区番号, 季節

// The project's records of T_魚類_調査実施状況一覧表_4, read once: the rows
// (one per district, round, number and season, by district and round), the
// items with a code (by 区分 and コード) and what was surveyed in each
// district and round.
struct MatrixData {
    std::vector<std::pair<RowKey, MatrixRow>> rows;
    std::vector<ItemKey> items;
    std::map<std::pair<int32_t, int32_t>, std::set<ItemKey>> surveyed;
};

bool readMatrixData(MatrixData& data)
{
    RecordsetPtr rs;
    if (!OpenReportRows(QStringLiteral("T_魚類_調査実施状況一覧表_4"), rs, QString(), {},
                        QStringLiteral("調査地区, 調査回, 出力順")))
        return false;
    std::set<RowKey> rows;
    std::set<std::tuple<int32_t, int32_t, QString>> items;
    for (; !rs->Eof(); rs->MoveNext()) {
        const QString district = NullToText(rs->Fields(QStringLiteral("地区番号")));
        const QString season = NullToText(rs->Fields(QStringLiteral("季節")));
        // A record without its district or round cannot be placed: an error, as a number it cannot be.
        const int32_t key = vb::CLng(Value(NullToText(rs->Fields(QStringLiteral("調査地区")))));
        const int32_t round = vb::CLng(Value(NullToText(rs->Fields(QStringLiteral("調査回")))));
        if (rows.insert({key, round, district, season}).second)
            data.rows.push_back({{key, round, district, season}, {district, season}});
        const QString codeText = NullToText(rs->Fields(QStringLiteral("コード")));
        if (codeText.isEmpty()) continue;
        const int32_t kind = vb::CLng(Value(NullToText(rs->Fields(QStringLiteral("区分")))));
        const int32_t code = vb::CLng(Value(codeText));
        if (code == -1) continue;  // an item without a code gets no column and no mark
        const ItemKey item{kind, code, NullToText(rs->Fields(QStringLiteral("名称")))};
        items.insert(item);
        data.surveyed[{key, round}].insert(item);
    }
    CloseRecordset(rs);
    std::sort(data.rows.begin(), data.rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    data.items.assign(items.begin(), items.end());
    return true;
}

QString groupHeading(int32_t kind)
{
    switch (kind) {
    case 1: return QStringLiteral("調査対象環境区分");
    case 2: return QStringLiteral("漁具・漁法");
    default: return QString();
    }
}

// SetKakuninData: the column blocks, the group headings (merged over a
// group's run in a block) and the item names.
void SetKakuninData(ConfirmationMatrix& m, xlsx::Worksheet* ws, const std::vector<ItemKey>& items)
{
    try {
        m.makeColumnBlocks(std::max<long>(1, long(items.size())));
        std::vector<MatrixHeading> groups;
        for (const ItemKey& item : items) groups.push_back({groupHeading(std::get<0>(item)), QString::number(std::get<0>(item))});
        m.writeHeadings(kGroupRow, groups);
        for (size_t i = 0; i < items.size(); ++i) SetCellText(ws, kItemRow, m.unitColumn(long(i)), std::get<2>(items[i]));
    } catch (...) {
        ShowSheetError(QStringLiteral("SetKakuninData"));
    }
}

bool G_ChosaJokyoItiran8_2(const QString& sheetName)
{
    ReportLogScope logScope;
    try {
        xlsx::Worksheet* ws = CopyReportSheet(sheetName);
        if (!ws) return false;
        WriteSurveyHeader(ws, KihonHeader::Jokyo);
        MatrixData data;
        if (!readMatrixData(data)) return false;
        const long n = long(data.rows.size());
        if (n == 0) {
            SetCellText(ws, 3, 1, QStringLiteral("対象データがありません"));
            return true;
        }
        ConfirmationMatrix m(ws, kItemMatrix);
        SetKakuninData(m, ws, data.items);
        m.makePages(n);
        SetProgBarMax(int32_t(n));
        const long lastColumn = m.lastColumn();
        QString previousDistrict;
        for (long i = 0; i < n; ++i) {
            QCoreApplication::processEvents();
            if (ReportLib.CancelFlag) return false;
            const auto& [key, row] = data.rows[size_t(i)];
            const long r = m.speciesRow(i);
            const bool first = m.firstOnPage(i);
            // A thin line under every row but a page's last, which the page's frame closes.
            if (i % kItemMatrix.rowsPerPage != kItemMatrix.rowsPerPage - 1)
                SetRangeBorders(ws, r, 1, r, lastColumn, 0, 0, 0, 1, 0, 0, xlsx::xlThin);
            // A district's run of rows on a page shows its number once.
            if (first || row.district != previousDistrict) {
                SetCellText(ws, r, 1, row.district);
                previousDistrict = row.district;
            } else {
                MergeCellRange(ws, r - 1, 1, r, 1);
            }
            SetCellText(ws, r, 2, row.season);
            const auto surveyed = data.surveyed.find({std::get<0>(key), std::get<1>(key)});
            if (surveyed != data.surveyed.end())
                for (size_t u = 0; u < data.items.size(); ++u)
                    if (surveyed->second.count(data.items[u])) SetCellText(ws, r, m.unitColumn(long(u)), QStringLiteral("●"));
            SetProgBarValue(int32_t(i + 1));
        }
        if (!m.finish(n)) return false;
        ws->activeCell = QStringLiteral("A1");
        return true;
    } catch (...) {
        ShowSheetError(QStringLiteral("G_ChosaJokyoItiran8_2"));
    }
    return false;
}

const bool registeredMatrix = RegisterReportModule(QStringLiteral("G_ChosaJokyoItiran8_2"), [](const ReportEntryArgs& a) {
    return G_ChosaJokyoItiran8_2(a.sheetName);
});
}  // namespace fish_execution_lists

}  // namespace fendle
