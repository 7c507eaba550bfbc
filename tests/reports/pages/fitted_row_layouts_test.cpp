// Every layout of fitted rows on the page-block piece, in one table: the
// module, the rule by which a fitted row height becomes whole points, and the
// row that takes what a short last page has left over (its spare height).
// Each is made through the report run over the aggregated sample survey:
// one unit of its list (a district round, a method, or the project's whole
// list) is cut to two rows, made once with one-line texts and once with
// texts of a few lines, and the two workbooks are read back. The tall rows
// must take the height the rule gives their fitted height (the texts are
// chosen so that every rule gives another height), and on the page that
// holds them the balance hides empty rows from the bottom of the list and
// gives the spare row exactly what they leave over: no other row of the page
// (or the row below it) may change.

#include "reports/ReportCells.h"
#include "reports/SampleReportFixture.h"

#include "aggregation/core/AggregationCommon.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/TextMeasure.h"

#include <cmath>
#include <optional>
#include <set>

namespace fendle::test {
namespace fitted_row_layouts {

enum class Rule { Nearest, WholePart, Up };

const char* RuleName(Rule r) { return r == Rule::Nearest ? "nearest" : r == Rule::WholePart ? "whole part" : "up"; }

long Apply(Rule r, double fitted)
{
    switch (r) {
    case Rule::Nearest: return long(vb::RoundHalfEven(fitted));
    case Rule::WholePart: return long(std::floor(fitted + 1e-6));
    case Rule::Up: return long(std::ceil(fitted - 1e-6));
    }
    return 0;
}

// Where the spare height goes: a row of the page block (pageRows + 1: the
// row below the block), a row counted from the list's last data row on the
// page (1: the row just below it), or the lowest data row the balance keeps.
struct Spare {
    enum Kind { PageRow, BelowData, LowestKept } kind = PageRow;
    long n = 0;
};
Spare PageRow(long n) { return {Spare::PageRow, n}; }
Spare BelowData(long n) { return {Spare::BelowData, n}; }
Spare LowestKept() { return {Spare::LowestKept, 0}; }

struct LayoutCase {
    const char* module;   // the report module (its entry)
    int16_t yosiki;
    int32_t id;
    const char* sheet;    // the part's sheet (帳票名)
    const char* table;    // the report table holding the list's rows
    std::vector<const char*> unit;  // the keys the rows of one unit share (none: the whole list)
    const char* field;    // the text that makes a row tall
    long measure;         // the cell the row is measured by (0: the row's own cells)
    long standard;        // the standard height of a row of the list
    long rows;            // the list's rows a page
    Rule rule;
    Spare spare;
    double pad = -1;      // 0 or more: the spare row is set to this plus what is left
    // Further settings of the two rows (SQL assignments), so that the text
    // alone makes them tall; and a further condition on the unit's rows.
    const char* also = "";
    const char* condition = "";
    const char* order = "出力順";
    // A statement run first (the project's code bound), for texts of
    // another table that share the rows.
    const char* setup = "";
};

struct Kind {
    SampleEdition edition;
    int group;
    int subItem;
    const char* name;
    std::vector<LayoutCase> cases;
};

const std::vector<Kind>& Kinds();

std::string KindName(const ::testing::TestParamInfo<size_t>& info) { return Kinds()[info.param].name; }

class FittedRowLayoutsTest : public SampleReportTest, public ::testing::WithParamInterface<size_t> {
protected:
    FittedRowLayoutsTest() : SampleReportTest(QStringLiteral("layouts")) {}

    // The unit's rows cut to two (a unit of one row gets a copy of it);
    // their rowids in the list's order.
    std::vector<qint64> twoRows(const LayoutCase& c)
    {
        const QString table = QString::fromUtf8(c.table);
        const QString order = QString::fromUtf8(c.order);
        std::vector<qint64> ids;
        const QString condition = *c.condition ? QStringLiteral(" AND (%1)").arg(QString::fromUtf8(c.condition)) : QString();
        RecordsetPtr first = output->OpenRecordset(
            QStringLiteral("SELECT * FROM [%1] WHERE 業務コード=?%2 ORDER BY %3, rowid").arg(table, condition, order), kRsReadOnly,
            {Value(project.code)});
        if (first->Eof() && c.unit.empty()) {
            // A list the sample leaves empty gets two rows of its own.
            for (int i = 1; i <= 2; ++i)
                output->Execute(QStringLiteral("INSERT INTO [%1] (業務コード, [%2]) VALUES (?, ?)").arg(table, order),
                                {Value(project.code), Value(i)});
            first = output->OpenRecordset(
                QStringLiteral("SELECT * FROM [%1] WHERE 業務コード=?%2 ORDER BY %3, rowid").arg(table, condition, order),
                kRsReadOnly, {Value(project.code)});
        }
        EXPECT_FALSE(first->Eof()) << "the sample's project has no row in " << c.table;
        if (first->Eof()) return ids;
        QString where = QStringLiteral("業務コード=?");
        if (*c.condition) where += QStringLiteral(" AND (%1)").arg(QString::fromUtf8(c.condition));
        SqlParams params{Value(project.code)};
        for (const char* key : c.unit) {
            where += QStringLiteral(" AND [%1]=?").arg(QString::fromUtf8(key));
            params.push_back(first->Fields(QString::fromUtf8(key)).Value());
        }
        first->Close();
        auto unitRows = [&] {
            std::vector<qint64> out;
            RecordsetPtr rs = output->OpenRecordset(
                QStringLiteral("SELECT rowid FROM [%1] WHERE %2 ORDER BY %3, rowid").arg(table, where, order), kRsReadOnly, params);
            for (; !rs->Eof(); rs->MoveNext()) out.push_back(qint64(rs->Fields(0).Value().rawNumber()));
            return out;
        };
        ids = unitRows();
        if (ids.size() == 1)
            output->Execute(QStringLiteral("INSERT INTO [%1] SELECT * FROM [%1] WHERE rowid=?").arg(table), {Value(ids[0])});
        for (size_t i = 2; i < ids.size(); ++i)
            output->Execute(QStringLiteral("DELETE FROM [%1] WHERE rowid=?").arg(table), {Value(ids[i])});
        ids = unitRows();
        EXPECT_EQ(ids.size(), 2u) << c.table;
        return ids;
    }

    void setTexts(const LayoutCase& c, const std::vector<qint64>& ids, const QString& a, const QString& b)
    {
        const QString also = *c.also ? QStringLiteral(", ") + QString::fromUtf8(c.also) : QString();
        const QString sql = QStringLiteral("UPDATE [%1] SET [%2]=?%3 WHERE rowid=?").arg(QString::fromUtf8(c.table), QString::fromUtf8(c.field), also);
        output->Execute(sql, {Value(a), Value(ids[0])});
        output->Execute(sql, {Value(b), Value(ids[1])});
    }

    // The cell of the sheet whose text contains the mark (row 0: none).
    static std::pair<long, long> cellWith(const xlsx::Worksheet* ws, const QString& mark)
    {
        const xlsx::CellRect used = ws->usedRange();
        for (int r = 1; r <= used.r2; ++r)
            for (int col = 1; col <= used.c2; ++col)
                if (ws->text(r, col).contains(mark)) return {r, col};
        return {0, 0};
    }
    static long rowWith(const xlsx::Worksheet* ws, const QString& mark) { return cellWith(ws, mark).first; }

    // The texts of a row, for a message.
    static std::string cellsOf(const xlsx::Worksheet* ws, long row)
    {
        QStringList out;
        const xlsx::CellRect used = ws->usedRange();
        for (int col = 1; col <= used.c2; ++col)
            if (!ws->text(int(row), col).isEmpty())
                out << QStringLiteral("%1%2=%3").arg(xlsx::columnName(col)).arg(row).arg(ws->text(int(row), col));
        return out.join(QStringLiteral(" | ")).toStdString();
    }

    static QString lines(const QString& word, int n)
    {
        QStringList l;
        for (int i = 0; i < n; ++i) l << word;
        return l.join(u'\n');
    }

    // n: the case's place in its kind, in its texts (a sheet may hold the
    // texts of an earlier case too).
    void check(const LayoutCase& c, int n)
    {
        SCOPED_TRACE(c.module);
        label = QString::fromUtf8(c.module);
        const QString sheet = QString::fromUtf8(c.sheet);
        if (*c.setup) output->Execute(QString::fromUtf8(c.setup), {Value(project.code)});
        const std::vector<qint64> ids = twoRows(c);
        ASSERT_EQ(ids.size(), 2u);

        // One-line texts: every row of the list keeps the standard height.
        const QString shortA = QStringLiteral("短甲%1").arg(n), shortB = QStringLiteral("短乙%1").arg(n);
        setTexts(c, ids, shortA, shortB);
        const QString basePath = run(c.yosiki, c.id, sheet, false);
        ASSERT_FALSE(basePath.isEmpty()) << messages().join(u'\n').toStdString();
        ASSERT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        const QString baseCopy = basePath + QStringLiteral(".base.xlsx");
        QFile::remove(baseCopy);
        ASSERT_TRUE(QFile::copy(basePath, baseCopy));
        auto base = reopen(baseCopy, sheet);
        ASSERT_TRUE(base);
        xlsx::Worksheet* b = base->sheet(1);
        const long b1 = rowWith(b, shortA), b2 = rowWith(b, shortB);
        ASSERT_GT(b1, 0) << "the row of the first text";
        ASSERT_GT(b2, b1) << "the row of the second text (the first's is " << b1 << ")";
        EXPECT_DOUBLE_EQ(b->rowHeight(int(b1)), double(c.standard)) << cellsOf(b, b1);
        EXPECT_DOUBLE_EQ(b->rowHeight(int(b2)), double(c.standard)) << cellsOf(b, b2);

        // A text of n short lines fits its row to n lines of the measuring
        // cell's font (the row's other cells stay within a standard row).
        // (A module that writes more lines around the text, a place above a
        // remark, measures them too.)
        const long shownA = cellWith(b, shortA).second, shownB = cellWith(b, shortB).second;
        const int moreA = int(b->text(int(b1), int(shownA)).count(u'\n'));
        const int moreB = int(b->text(int(b2), int(shownB)).count(u'\n'));
        const long fontColumn = c.measure > 0 ? c.measure : shownA;
        const double line = xlsx::TextMeasure::lineHeight(b->style(int(b1), int(fontColumn)).font.size);
        const auto fittedA = [line, moreA](int n) { return (n + moreA) * line; };
        const auto fittedB = [line, moreB](int n) { return (n + moreB) * line; };
        // Line counts whose fitted heights each rule takes to other heights,
        // low enough to stay on the page and leaving the page a spare height.
        // A font whose lines are whole points leaves no fraction to round:
        // there every rule gives the same heights, and the counts need only
        // the page's conditions.
        const bool wholeLines = std::abs(line - std::round(line)) < 1e-9;
        const QString wordA = QStringLiteral("長甲%1").arg(n), wordB = QStringLiteral("長乙%1").arg(n);
        std::optional<std::pair<int, int>> counts;
        for (int sum = 4; sum <= 14 && !counts; ++sum)
            for (int n1 = 2; n1 < sum - 1 && !counts; ++n1) {
                const int n2 = sum - n1;
                const double f1 = fittedA(n1), f2 = fittedB(n2);
                std::set<std::pair<long, long>> seen;
                for (Rule r : {Rule::Nearest, Rule::WholePart, Rule::Up})
                    seen.insert({std::max(c.standard, Apply(r, f1)), std::max(c.standard, Apply(r, f2))});
                const long h1 = std::max(c.standard, Apply(c.rule, f1)), h2 = std::max(c.standard, Apply(c.rule, f2));
                const long excess = h1 + h2 - 2 * c.standard;
                const long hidden = (excess + c.standard - 1) / c.standard;
                if ((seen.size() == 3 || wholeLines) && h1 + h2 < c.rows * c.standard && excess > 0 &&
                    hidden * c.standard > excess)
                    counts = std::pair{n1, n2};
            }
        ASSERT_TRUE(counts) << "no texts tell the rules apart on this list (line " << line << " pt)";
        const QString tallA = lines(wordA, counts->first), tallB = lines(wordB, counts->second);
        const double f1 = fittedA(counts->first), f2 = fittedB(counts->second);

        // The texts of a few lines.
        setTexts(c, ids, tallA, tallB);
        label = QStringLiteral("%1_%2").arg(QString::fromUtf8(c.module)).arg(n);
        const QString path = run(c.yosiki, c.id, sheet);
        ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
        ASSERT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        auto wb = reopen(path, sheet);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        const long r1 = rowWith(ws, wordA), r2 = rowWith(ws, wordB);
        ASSERT_EQ(r1, b1);
        ASSERT_EQ(r2, b2);
        const long h1 = std::max(c.standard, Apply(c.rule, f1)), h2 = std::max(c.standard, Apply(c.rule, f2));
        EXPECT_DOUBLE_EQ(ws->rowHeight(int(r1)), double(h1))
            << RuleName(c.rule) << " of " << f1 << " (" << counts->first << " lines)";
        EXPECT_DOUBLE_EQ(ws->rowHeight(int(r2)), double(h2))
            << RuleName(c.rule) << " of " << f2 << " (" << counts->second << " lines)";

        // The page block of the two rows: the first row break gives its
        // height, a sheet of one page its print area, or, without one (the
        // river stocking list), its used rows.
        const long pageRows = !ws->rowBreaks().empty()                ? long(*ws->rowBreaks().begin()) - 1
                              : !ws->pageSetup().printArea.isEmpty() ? PrintAreaLastRow(ws)
                                                                     : long(ws->lastRow());
        ASSERT_GT(pageRows, 0);
        const long pageStart = (r1 - 1) / pageRows * pageRows + 1;
        const long excess = h1 + h2 - 2 * c.standard;
        const long hiddenCount = (excess + c.standard - 1) / c.standard;
        const long leftover = hiddenCount * c.standard - excess;

        // What changed on the page (and in the row below it).
        std::vector<long> hidden;
        std::vector<long> changed;
        for (long r = pageStart; r <= pageStart + pageRows; ++r) {
            if (r == r1 || r == r2) continue;
            const double before = b->rowHeight(int(r)), after = ws->rowHeight(int(r));
            if (std::abs(before - after) < 1e-6) continue;
            if (after == 0 && before > 0)
                hidden.push_back(r);
            else
                changed.push_back(r);
        }
        const auto changes = [&] {
            QStringList out;
            for (long r = pageStart; r <= pageStart + pageRows; ++r)
                if (std::abs(b->rowHeight(int(r)) - ws->rowHeight(int(r))) >= 1e-6)
                    out << QStringLiteral("%1: %2 → %3").arg(r).arg(b->rowHeight(int(r))).arg(ws->rowHeight(int(r)));
            return out.join(QStringLiteral(", ")).toStdString();
        };
        // A spare-height row that is the list's own last row is hidden with
        // the others first, then takes what is left.
        const long pageSpare = c.spare.kind == Spare::PageRow ? pageStart + c.spare.n - 1 : 0;
        const bool spareInRun = pageSpare > 0 && !hidden.empty() && pageSpare == hidden.back() + 1 &&
                                long(hidden.size()) == hiddenCount - 1;
        ASSERT_EQ(long(hidden.size()) + (spareInRun ? 1 : 0), hiddenCount)
            << "rows hidden on the last page (rows " << r1 << " and " << r2 << " of " << h1 << " and " << h2
            << " pt); changed: " << changes();
        for (size_t i = 1; i < hidden.size(); ++i) EXPECT_EQ(hidden[i], hidden[i - 1] + 1) << "hidden rows in one run";
        long spare = pageSpare;
        if (c.spare.kind == Spare::BelowData) spare = hidden.back() + c.spare.n;
        if (c.spare.kind == Spare::LowestKept) spare = hidden.front() - 1;
        ASSERT_EQ(changed, std::vector<long>{spare}) << "the row that takes the spare height (page row "
                                                     << spare - pageStart + 1 << " of " << pageRows << "); changed: " << changes();
        const double spareBase = spareInRun ? 0.0 : b->rowHeight(int(spare));
        EXPECT_DOUBLE_EQ(ws->rowHeight(int(spare)), (c.pad >= 0 ? c.pad : spareBase) + double(leftover));
        QFile::remove(baseCopy);
    }
};

TEST_P(FittedRowLayoutsTest, TallRowsTakeTheirRuleAndTheSpareHeightGoesToItsRow)
{
    const Kind& kind = Kinds()[GetParam()];
    startSample(kind.edition, kind.group, kind.subItem);
    ASSERT_FALSE(HasFatalFailure());
    runAggregation(kind.group, kind.subItem);
    ASSERT_FALSE(HasFatalFailure());
    startLibrary();
    ASSERT_FALSE(HasFatalFailure());
    for (size_t i = 0; i < kind.cases.size(); ++i) {
        check(kind.cases[i], int(i) + 1);
        if (HasFatalFailure()) return;
    }
}

// The table: for every layout its module, the rule of its fitted heights
// and the row that takes a short last page's spare height, with what the
// test needs to reach the layout (the part, the list's table, unit, text and
// measuring cell, the standard row height and the rows a page).
const std::vector<Kind>& Kinds()
{
    constexpr Rule N = Rule::Nearest, W = Rule::WholePart;
    using K = std::vector<const char*>;
    const K round{"調査地区", "調査回"};
    static const std::vector<Kind> kinds = {
        {SampleEdition::River, kBunyaFish, 1, "RiverFish",
         {
             {"G_SojyoKouga", 0, 101, "回遊性魚類の遡上降河", "T_魚類_回遊性魚類の遡上降河", {}, "備考", 42, 21, 33, W, PageRow(38)},
             {"G_Heishi", 0, 102, "へい死事例一覧表", "T_魚類_へい死事例一覧表", {}, "原因", 36, 21, 30, W, PageRow(36)},
             {"G_GyogyoJittai", 0, 103, "漁業実態調査票", "T_魚類_漁業実態調査票_2", {"整理番号"}, "備考", 38, 15, 20, W, PageRow(36)},
             {"G_HoryuSanranKinryo", 0, 104, "放流場所産卵場所禁漁区間", "T_魚類_放流場所産卵場所禁漁区間", {}, "備考", 36, 21, 30, W,
              PageRow(36)},
             {"G_Genchichosa1", 1, 101, "現地調査票", "T_魚類_現地調査票5", {"調査地区", "調査回", "箇所番号", "方法ID", "魚類調査方法コード"},
              "備考", 34, 15, 15, N, PageRow(40)},
             {"A_Doteibunken", 1, 1, "同定文献一覧表", "T_同定文献一覧表", {}, "文献名", 13, 15, 44, N, PageRow(49)},
             {"A_Syashinseiri", 1, 2, "写真一覧表", "T_写真一覧表", {}, "説明", 15, 15, 42, N, PageRow(47)},
             {"A_Hyohonkanri", 1, 4, "標本管理一覧表", "T_魚類_標本管理一覧表", {}, "備考", 67, 21, 30, N, BelowData(1), 10.5},
             {"IdouKakunin", 1, 5, "移動中等における確認状況一覧表", "T_移動中等における確認状況一覧表", {}, "確認状況", 22, 21, 30, N,
              BelowData(1)},
             {"A_SonotaSeibutu", 1, 7, "その他の生物確認状況一覧表", "T_その他の生物確認状況一覧表", {}, "確認状況", 0, 21, 32, W,
              BelowData(1)},
             {"A_ChosaJokyoItiran", 1, 8, "調査実施状況一覧表", "T_魚類_調査実施状況一覧表_1", {}, "特徴", 21, 21, 12, W, PageRow(17), -1,
              "[河川環境縦断区分]='短', [地区名]='短', [河川形態]='短', [セグメント区分]='短', [選定根拠]='短', [前回対応]='短', "
              "[全体対応]='短'"},
             {"A_ChosaJokyoItiran", 1, 8, "調査実施状況一覧表", "T_魚類_調査実施状況一覧表_2", {}, "選定根拠", 23, 21, 7, W, PageRow(26), -1,
              "[季節]='春', [時期]='短', [地区番号]='1', [調査方法No]='1'"},
             {"A_ChosaJokyoItiran", 1, 8, "調査実施状況一覧表", "T_魚類_調査実施状況一覧表_3", {}, "規格", 26, 21, 7, W, PageRow(35), -1,
              "[魚類調査方法]='短', [地区番号]='1', [調査回]='1', [特記事項]='短'"},
             {"JuyoshuKeinen", 2, 1, "重要種一覧表", "T_魚類_重要種一覧表", {}, "生息状況", 26, 21, 20, W, BelowData(1)},
             {"A_KeinenKakunin1", 2, 4, "経年確認状況一覧表", "T_魚類_経年確認状況一覧表_1", {}, "種名", 36, 21, 20, N, PageRow(39)},
             {"A_Syumeihenko", 2, 5, "種名変更状況一覧表", "T_種名変更状況一覧表", {}, "備考", 19, 21, 30, N, PageRow(37)},
             {"A_KakuninsyuMokuroku1", 2, 6, "確認種目録", "T_魚類_確認種目録", {}, "種名", 23, 21, 20, N, BelowData(1)},
         }},
        {SampleEdition::Dam, kBunyaFish, 1, "DamFish",
         {
             {"G_HoryuSanranKinryo_D", 0, 107, "放流場所産卵場所禁漁区間", "T_魚類_放流場所産卵場所禁漁区間", {}, "文献聞き取り先", 24, 21,
              28, N, PageRow(33)},
             {"G_Genchichosa1_1", 1, 103, "現地調査票1-1", "T_魚類_現地調査票5", {"調査地区", "調査回", "箇所番号", "方法ID", "魚類調査方法コード"},
              "備考", 34, 15, 15, N, PageRow(40)},
             {"G_Genchichosa1_2", 1, 104, "現地調査票1-2", "T_魚類_現地調査票1_2（ダム湖）_5",
              {"調査地区", "調査回", "箇所番号", "方法ID", "魚類調査方法コード"}, "備考", 33, 15, 20, N, PageRow(39)},
             {"G_ChosaJokyoItiran8_1", 1, 105, "調査実施状況一覧表", "T_魚類_調査実施状況一覧表_1", {}, "前回対応", 13, 21, 7, W, PageRow(12),
              -1, "[ダム湖環境エリア区分]='短', [地区名]='短', [特徴]='短', [選定根拠]='短', [全体対応]='短', [調査方法No]='1'"},
             {"G_ChosaJokyoItiran8_1", 1, 105, "調査実施状況一覧表", "T_魚類_調査実施状況一覧表_2", {}, "選定根拠", 15, 21, 7, N, PageRow(21),
              -1, "[季節]='春', [時期]='短', [地区番号]='1', [調査方法No]='1'"},
             {"G_ChosaJokyoItiran8_1", 1, 105, "調査実施状況一覧表", "T_魚類_調査実施状況一覧表_3", {}, "地区番号", 17, 21, 10, N, LowestKept(),
              -1, "[魚類調査方法]='短', [規格]='短', [調査回]='1', [特記事項]='短'"},
             {"A_Doteibunken_D", 1, 1, "同定文献一覧表", "T_同定文献一覧表", {}, "文献名", 0, 15, 44, N, PageRow(49), 15},
             {"A_Syashinseiri_D", 1, 2, "写真一覧表", "T_写真一覧表", {}, "説明", 16, 15, 44, N, PageRow(49), 15},
             {"A_Hyohonkanri_D", 1, 4, "標本管理一覧表", "T_魚類_標本管理一覧表", {}, "備考", 0, 21, 31, N, BelowData(1), -1,
              "[地区名]='短', [採集地の地名]='短', [標本の形式]='短'"},
             {"A_Sonota_D", 1, 7, "その他の生物確認状況一覧表", "T_その他の生物確認状況一覧表", {}, "確認状況", 19, 21, 29, N, PageRow(35)},
             {"A_JuyoKeinenKakunin_D", 2, 1, "重要種一覧表", "T_魚類_重要種一覧表", {}, "生息状況", 16, 21, 20, W, BelowData(1)},
             {"A_KeinenKakunin1_D", 2, 4, "経年確認状況一覧表", "T_魚類_経年確認状況一覧表_1", {}, "種名", 11, 21, 20, N, BelowData(2)},
             {"A_Syumeihenko", 2, 5, "種名変更状況一覧表", "T_種名変更状況一覧表", {}, "備考", 19, 21, 29, N, PageRow(37)},
             {"A_KakuninsyuMokuroku1", 2, 6, "確認種目録", "T_魚類_確認種目録", {}, "種名", 23, 21, 20, N, BelowData(1)},
         }},
        {SampleEdition::River, kBunyaBenthos, 1, "RiverBenthic",
         {
             {"T_Genchichosa1_1", 1, 201, "現地調査票1-1", "T_底生動物_現地調査票1_4", round, "理由", 33, 22, 24, N, PageRow(39), -1,
              "[環境の有無]=-1, [採集の実施]=0", "水域環境区分コード<>5010 AND 水域環境区分コード<>5020"},
             {"T_Genchichosa1_1", 1, 201, "現地調査票1-1", "T_底生動物_現地調査票1_4", round, "理由", 33, 22, 21, N, PageRow(26), -1,
              "[環境の有無]=-1, [採集の実施]=0", "水域環境区分コード IN (5010, 5020)"},
             {"A_DoteiKekka", 1, 10, "同定結果記録票", "T_底生動物_同定結果記録票_3",
              {"調査地区", "調査回", "コドラート番号", "底生調査区分コード", "水域環境区分コード_集計用"}, "備考", 36, 21, 18, W, PageRow(33)},
             {"T_Tokuteihyohon", 1, 204, "重要種標本管理一覧表", "T_底生動物_重要種標本管理一覧表", {}, "種名", 30, 21, 27, W,
              PageRow(32), -1, "[学名]='sp.'"},
             {"T_ChousaSyousaiKakunin", 2, 3, "調査地区別詳細確認状況一覧表", "T_底生動物_調査地区別詳細確認状況一覧表_3", round, "和名", 0,
              21, 25, N, PageRow(38), 8, "[学名]='sp.', [網名]='短', [目名]='短', [科名]='短'"},
             {"A_KakuninsyuMokuroku2", 2, 6, "確認種目録", "T_底生動物_確認種目録", {}, "種名", 39, 21, 20, N, BelowData(1)},
         }},
        {SampleEdition::Dam, kBunyaBenthos, 1, "DamBenthic",
         {
             {"T_Genchichosa1_1_Dam", 1, 205, "現地調査票1-1（ダム湖）", "T_底生動物_現地調査票1_1（ダム湖）_5", round, "理由", 34, 15, 12, N,
              PageRow(35)},
             {"T_Genchichosa1_2_Dam", 1, 206, "現地調査票1-2（河川域）", "T_底生動物_現地調査票1_4", round, "理由", 33, 15, 25, N, PageRow(40),
              -1, "[環境の有無]=-1, [採集の実施]=0"},
             {"A_DoteiKekka_D", 1, 10, "同定結果記録票", "T_底生動物_同定結果記録票_3",
              {"調査地区", "調査回", "コドラート番号", "底生調査区分コード", "水域環境区分コード_集計用"}, "種名", 36, 21, 20, W, PageRow(35)},
             {"T_GenchiChosaChiku_D", 1, 207, "現地調査地区一覧", "T_底生動物_現地調査地区一覧_3", {"調査回", "調査地区"}, "底生環境区分名", 0, 21, 28, N,
              LowestKept(), -1, "[水域環境区分]='短'", "", "出力順",
              "UPDATE T_底生動物_現地調査地区一覧_2 SET ダム湖環境エリア区分='短', 地区名='短', 河川形態='短' WHERE 業務コード=?"},
             {"T_ChosaJokyoItiran_D", 1, 12, "調査実施状況一覧表", "T_底生動物_調査実施状況一覧表_1", {}, "特徴", 0, 21, 10, W, PageRow(16), -1,
              "[ダム湖環境エリア区分]='短', [地区名]='短', [選定根拠]='短', [前回対応]='短', [全体対応]='短', [調査方法No]='1'"},
             {"T_ChosaJokyoItiran_D", 1, 12, "調査実施状況一覧表", "T_底生動物_調査実施状況一覧表_2", {}, "選定根拠", 12, 21, 10, N, PageRow(28),
              -1, "[調査年月日1]=NULL, [調査年月日2]=NULL, [地区番号]='1', [調査方法No]='1'", "", "調査回"},
             {"T_ChosaJokyoItiran_D", 1, 12, "調査実施状況一覧表", "T_底生動物_調査実施状況一覧表_3", {}, "調査方法", 14, 21, 10, N, LowestKept(),
              -1, "[構造]='短', [地区番号]='1', [調査回]='1', [特記事項]='短'"},
             {"A_KeinenKakunin2_D", 2, 4, "経年確認状況一覧表", "T_底生動物_経年確認状況一覧表_1", {}, "種名", 37, 21, 20, N, BelowData(2)},
         }},
        {SampleEdition::River, kBunyaPlant, 1, "RiverPlants",
         {
             {"S_JuyoKakuninJokyo1", 1, 303, "重要種確認状況調査票", "T_植物_重要種確認状況調査票_3", round, "備考", 22, 15, 30, N, PageRow(42)},
             {"S_TokuteigairaiJokyo1", 1, 305, "特定外来生物確認状況調査票", "T_植物_特定外来生物確認状況調査票1_3", round, "備考", 22, 15, 30,
              N, PageRow(42)},
             {"A_Syashinseiri", 1, 2, "写真一覧表", "T_写真一覧表", {}, "説明", 16, 15, 42, N, PageRow(47)},
             {"IdouKakunin", 1, 5, "移動中等における確認状況一覧表", "T_移動中等における確認状況一覧表", {}, "確認状況", 23, 21, 30, N,
              BelowData(1)},
             {"A_KakuninsyuMokuroku3", 2, 6, "確認種目録", "T_植物_確認種目録", {}, "種名", 22, 21, 20, N, BelowData(1)},
         }},
        {SampleEdition::Dam, kBunyaPlant, 1, "DamPlants",
         {
             {"S_Genchichosa1_D", 1, 301, "現地調査票", "T_植物_現地調査票1（ダム湖）_3", round, "備考", 21, 15, 28, N, PageRow(39)},
             {"S_ChosaJokyoItiran_D", 1, 12, "調査実施状況一覧表", "T_植物_調査実施状況一覧表_1", {}, "特徴", 0, 21, 15, W, PageRow(21), -1,
              "[ダム湖環境エリア区分]='短', [地区名]='短', [選定根拠]='短', [前回対応]='短', [全体対応]='短'"},
             {"S_ChosaJokyoItiran_D", 1, 12, "調査実施状況一覧表", "T_植物_調査実施状況一覧表_2", {}, "選定根拠", 9, 21, 15, N, LowestKept(),
              -1, "[調査時期]='短', [地区番号]='1'"},
         }},
        {SampleEdition::River, kBunyaPlant, kSyubetuKihonzu, "RiverBaseMap",
         {
             {"S_ShokuseiHanrei", 1, 352, "植生図凡例", "T_植物_植生図凡例", {}, "植生群落名", 21, 21, 31, W, PageRow(36)},
             {"K_HayaseChosa", 1, 360, "早瀬_淵_干潟調査票", "T_植物_早瀬_淵_干潟調査票_2", {}, "備考", 0, 21, 14, N, PageRow(21), -1, "[河川名]=NULL"},
             {"K_WakimizuChosa", 1, 361, "止水域_湧水調査票", "T_植物_止水域_湧水調査票_2", {}, "備考", 26, 21, 20, N, PageRow(26), 21, "[河川名]=NULL"},
             {"K_RyunyuChosa", 1, 362, "流入支川等調査票", "T_植物_流入支川等調査票_2", {}, "備考", 0, 21, 17, N, PageRow(24), -1, "[河川名]=NULL"},
             {"K_GoganChosa", 1, 363, "護岸等調査票", "T_植物_護岸等調査票_2", {}, "工法材料など", 23, 21, 12, W, PageRow(24), -1, "[河川名]=NULL"},
             {"K_KasenKosakuChosa", 1, 364, "河川横断工作物調査票", "T_植物_河川横断工作物調査票_2", {}, "名称", 0, 21, 10, N, PageRow(18)},
             {"A_ChosaJokyoItiran", 1, 358, "調査実施状況一覧表", "T_植物_調査実施状況一覧表_3", {}, "植生群落", 13, 21, 7, W, PageRow(12),
              -1, "[河川環境縦断区分]='短', [設置理由]='短'"},
             {"A_ChosaJokyoItiran", 1, 358, "調査実施状況一覧表", "T_植物_調査実施状況一覧表_1", {}, "特徴", 0, 21, 11, W, PageRow(25), -1,
              "[河川環境縦断区分]='短', [地区名]='短', [選定根拠]='短', [前回対応]='短', [全体対応]='短'"},
             {"A_ChosaJokyoItiran", 1, 358, "調査実施状況一覧表", "T_植物_調査実施状況一覧表_2", {}, "選定根拠", 15, 21, 7, W, PageRow(34),
              -1, "[調査時期]='短', [地区番号]='1'"},
             {"Ki_JuyoshuKeinen", 2, 1, "重要種一覧表", "T_植物_重要種一覧表", {}, "生息状況", 13, 21, 20, W, BelowData(1)},
         }},
        {SampleEdition::Dam, kBunyaPlant, kSyubetuKihonzu, "DamBaseMap",
         {
             {"K_WakimizuChosa_D", 1, 361, "止水域_湧水調査票", "T_植物_止水域_湧水調査票_2", {}, "備考", 26, 21, 30, N, PageRow(36), 21, "[河川名]=NULL"},
             {"K_RyunyuChosa_D", 1, 362, "流入支川等調査票", "T_植物_流入支川等調査票_2", {}, "備考", 0, 21, 25, N, PageRow(32), 21, "[河川名]=NULL"},
             {"K_GoganChosa_D", 1, 363, "護岸等調査票", "T_植物_護岸等調査票_2", {}, "工法材料など", 10, 21, 30, N, PageRow(36), 21, "[河川名]=NULL, [種別名]='短'"},
             {"K_KasenKosakuChosa_D", 1, 364, "河川横断工作物調査票", "T_植物_河川横断工作物調査票_2", {}, "理由", 0, 21, 15, N, PageRow(22),
              10, "[名称]='短', [通水期間]='短'"},
             {"K_KasyouChosa_D", 1, 366, "河床型調査票", "T_植物水域調査_河床型", {}, "水域環境区分", 0, 21, 31, N, PageRow(38), -1,
              "[河川名]=NULL"},
             {"K_MizubeKankyouChosa_D", 1, 367, "水辺環境調査票", "T_植物水域調査_水辺環境", {}, "備考", 0, 21, 16, N, PageRow(24), -1,
              "[河川名]=NULL, [基質1]='砂', [基質2]='砂'"},
             {"Ki_ChosaJokyoItiran_D", 1, 12, "調査実施状況一覧表", "T_植物_調査実施状況一覧表_3", {}, "設置理由", 11, 21, 10, W, PageRow(16),
              -1, "[ダム湖環境エリア区分]='短', [植生群落]='短'"},
             {"Ki_ChosaJokyoItiran_D", 1, 12, "調査実施状況一覧表", "T_植物_調査実施状況一覧表_1", {}, "特徴", 12, 21, 10, N, PageRow(29), -1,
              "[ダム湖環境エリア区分]='短', [地区名]='短', [選定根拠]='短', [前回対応]='短', [全体対応]='短'"},
             {"Ki_ChosaJokyoItiran_D", 1, 12, "調査実施状況一覧表", "T_植物_調査実施状況一覧表_2", {}, "選定根拠", 14, 21, 7, N, LowestKept(),
              -1, "[調査時期]='短', [地区番号]='1'"},
         }},
        {SampleEdition::River, kBunyaBird, 1, "RiverBirds",
         {
             {"C_Syuryo", 0, 401, "狩猟及び保護等に関する一覧表", "T_鳥類_狩猟及び保護等に関する一覧表", {}, "備考", 23, 21, 26, W,
              PageRow(32)},
             {"C_SpotKirokuhyou", 1, 401, "現地記録票（スポットセンサス法）", "T_鳥類_現地記録票（スポットセンサス法）_3", round, "備考", 24, 15, 13,
              N, PageRow(24)},
             {"C_ShudanKirokuhyou", 1, 403, "現地記録票（集団分布地）", "T_鳥類_現地記録票（集団分布地）_3", round, "備考", 24, 15, 12, W,
              PageRow(24)},
             {"C_SpotChousaItiran", 1, 405, "スポットセンサス法の調査箇所一覧表", "T_鳥類_スポットセンサス法の調査箇所一覧表", {}, "備考", 24, 21,
              27, N, PageRow(34)},
             {"C_ShudanKashoItiran", 1, 406, "集団分布地調査の調査箇所一覧表", "T_鳥類_集団分布地調査の調査箇所一覧表", {}, "備考", 24, 21, 27,
              N, PageRow(34)},
             {"C_ChosaKiki", 1, 408, "調査時期及び調査機器", "T_鳥類_調査時期及び調査機器_1", {}, "選定根拠", 21, 21, 7, N, PageRow(13)},
             {"C_ChosaKiki", 1, 408, "調査時期及び調査機器", "T_鳥類_調査時期及び調査機器_2", {}, "特記事項", 24, 21, 16, N, PageRow(32)},
             {"IdouKakunin", 1, 415, "移動中等における確認状況一覧表", "T_鳥類_移動中等における確認状況一覧表", {}, "行動環境区分", 24, 21, 30,
              N, BelowData(1)},
             {"C_JuyoshuKeinen", 2, 1, "重要種一覧表", "T_鳥類_重要種一覧表", {}, "種名", 16, 21, 20, W, BelowData(1), -1,
              "[種コード]=rowid"},
             {"A_KeinenKakunin2", 2, 4, "経年確認状況一覧表", "T_鳥類_経年確認状況一覧表_1", {}, "種名", 36, 21, 20, N, BelowData(1)},
         }},
        {SampleEdition::Dam, kBunyaBird, 1, "DamBirds",
         {
             {"C_Syuryo_D", 0, 401, "狩猟及び保護等に関する一覧表", "T_鳥類_狩猟及び保護等に関する一覧表", {}, "名称", 8, 21, 25, W,
              PageRow(30), -1, "[所在地]=''"},
             {"C_GenchiChousa_DamIgai", 1, 409, "現地調査票（ダム湖以外）", "T_鳥類_現地調査票（ダム湖以外）_4",
              {"調査地区", "調査回", "箇所番号"}, "備考", 28, 15, 15, N, PageRow(30)},
             {"C_GenchiChousa_Dam", 1, 411, "現地調査票（ダム湖）", "T_鳥類_現地調査票（ダム湖）_4", {"調査地区", "調査回", "箇所番号"}, "備考",
              28, 15, 21, N, PageRow(32)},
             {"C_ShudanKirokuhyou_D", 1, 413, "現地調査票（集団分布地）_ダム湖", "T_鳥類_現地調査票（集団分布地）_ダム湖_4",
              {"調査地区", "調査回", "箇所番号"}, "備考", 28, 15, 15, W, PageRow(30), -1, "[繁殖行動]='短', [巣の数]=1"},
             {"IdouKakunin", 1, 415, "移動中等における確認状況一覧表", "T_鳥類_移動中等における確認状況一覧表", {}, "行動環境区分", 0, 21, 31,
              W, BelowData(1), -1, "[同定者所属]=NULL, [距離]='1'"},
             {"A_KeinenKakunin3_D", 2, 4, "経年確認状況一覧表", "T_鳥類_経年確認状況一覧表_1", {}, "種名", 22, 21, 20, N, BelowData(2)},
         }},
        {SampleEdition::River, kBunyaRyohaho, 1, "RiverAmphibians",
         {
             {"R_FieldChousa1", 1, 501, "目撃法フィールドサイン法等調査票", "T_両爬哺_目撃法フィールドサイン法等調査票3", round, "備考", 41, 15, 7,
              W, PageRow(32)},
             {"R_Torappu1", 1, 503, "トラップ法調査票", "T_両爬哺_トラップ法調査票_4", round, "備考", 50, 15, 9, N, PageRow(42)},
             {"R_Kakuninjyoukyoichiran", 2, 2, "確認状況一覧表", "T_両爬哺_確認状況一覧表_1", {"両爬哺分類コード"}, "確認方法", 0, 15, 8, W,
              BelowData(2)},
         }},
        {SampleEdition::Dam, kBunyaRyohaho, 1, "DamAmphibians",
         {
             {"R_FieldChousa1_Dam", 1, 501, "目撃法フィールドサイン法等調査票", "T_両爬哺_目撃法フィールドサイン法等調査票3", round, "備考", 41, 15,
              10, W, PageRow(34)},
             {"R_Torappu1_D", 1, 503, "トラップ法調査票", "T_両爬哺_トラップ法調査票_4", round, "備考", 53, 15, 9, W, PageRow(43), -1, "[捕獲日]=NULL"},
             {"R_Kakuninjyoukyoichiran_D", 2, 2, "確認状況一覧表", "T_両爬哺_確認状況一覧表（ダム湖）_1", {"両爬哺分類コード"}, "確認方法", 0,
              15, 7, W, BelowData(4)},
         }},
        {SampleEdition::River, kBunyaInsect, 1, "RiverInsects",
         {
             {"Ko_DoteiKekka", 1, 10, "同定結果記録票", "T_昆虫_同定結果記録票_3", round, "種名", 22, 21, 20, W, BelowData(1)},
             {"A_KeinenKakunin3", 2, 4, "経年確認状況一覧表", "T_昆虫_経年確認状況一覧表_1", {}, "種名", 26, 21, 20, N, BelowData(1)},
         }},
        {SampleEdition::Dam, kBunyaInsect, 1, "DamInsects",
         {
             {"R_Genchichosa1_D", 1, 601, "現地調査票", "T_昆虫_現地調査票_3", round, "状況備考", 33, 21, 10, N, PageRow(25)},
             {"Ko_DoteiKekka_D", 1, 10, "同定結果記録票", "T_昆虫_同定結果記録票_3", round, "種名", 0, 21, 30, W, BelowData(1)},
             {"A_KeinenKakunin5_D", 2, 4, "経年確認状況一覧表", "T_昆虫_経年確認状況一覧表_1", {}, "種名", 25, 21, 20, N, BelowData(2)},
         }},
        {SampleEdition::Dam, kBunyaPlankton, 1, "DamPlankton",
         {
             {"P_DouteiKekka_S", 1, 702, "植物プランクトン同定結果記録票", "T_プランクトン_同定結果記録票_2", {"調査地区", "調査回", "採集番号", "区分"},
              "備考", 37, 21, 20, N, PageRow(30), -1, "", "区分=1"},
             {"P_KeinenKakunin", 2, 705, "植物プランクトン経年確認状況一覧表", "T_プランクトン_経年確認状況一覧表_1", {"区分"}, "種名", 0, 21, 28,
              N, PageRow(36), -1, "", "区分=1"},
             {"P_KakuninsyuMokuroku", 2, 707, "植物プランクトン確認種目録", "T_プランクトン_確認種目録", {"区分"}, "種名", 21, 21, 31, N,
              BelowData(1), -1, "", "区分=1"},
         }},
    };
    return kinds;
}

INSTANTIATE_TEST_SUITE_P(Layouts, FittedRowLayoutsTest, ::testing::Range(size_t(0), Kinds().size()), KindName);

}  // namespace fitted_row_layouts
}  // namespace fendle::test
