// The survey execution lists of the dam edition's flora and base-map
// projects (調査実施状況一覧表, 現地調査 12 by 種別) over the dam sample,
// aggregated once per project; the sections shaped after the run: empty
// tables, sixteen districts, a row that moves to the next page, the row
// caps of each section, the season text, the sample as the run wrote it.

#include "reports/OutputRowsTest.h"

#include "platform/xlsx/Style.h"
#include "platform/xlsx/Worksheet.h"

#include <QStringList>
#include <set>

namespace fendle::test {
namespace execution_lists_dam {

const char* const kSheet = "調査実施状況一覧表";

// A section as a test addresses it.
struct Section {
    int table;      // _1, _2, _3
    long firstRow;  // within a page
    long rows;
    long cap;       // the highest row
    const char* tallField;
};

const Section kFloraDistricts{1, 6, 15, 305, "特徴"};
const Section kFloraRounds{2, 23, 15, 305, "選定根拠"};
const Section kCommunities{3, 6, 10, 200, "設置理由"};
const Section kMapDistricts{1, 19, 10, 200, "選定根拠"};
const Section kItems{2, 32, 7, 137, "選定根拠"};

QString longText(int lines)
{
    QStringList l;
    for (int i = 0; i < lines; ++i) l << U("前回調査と同じ位置で継続して調査する");
    return l.join(u'\n');
}

class ExecutionListsDamTest : public OutputRowsTest {
protected:
    ExecutionListsDamTest() : OutputRowsTest(U("plants")) {}

    void startFlora() { startFresh(kSyubetuKihonzu - 1); }
    void startBaseMap() { startFresh(kSyubetuKihonzu); }
    void startFresh(int subItem)
    {
        startAggregatedCopy(SampleEdition::Dam, kBunyaPlant, subItem);
        if (HasFatalFailure()) return;
        pages = subItem == kSyubetuKihonzu ? 38 : 37;
        lastColumn = subItem == kSyubetuKihonzu ? U("J") : U("H");
    }
    static QString table(int n) { return U("T_植物_調査実施状況一覧表_") + QString::number(n); }
    void clearAll()
    {
        for (int n = 1; n <= 3; ++n) exec(QStringLiteral("DELETE FROM [%1] WHERE 業務コード=?").arg(table(n)));
    }
    // Rows of a section's table, 出力順 1, 2, …; each gets its district number.
    void fill(const Section& s, const std::vector<OutputValues>& rows)
    {
        exec(QStringLiteral("DELETE FROM [%1] WHERE 業務コード=?").arg(table(s.table)));
        for (size_t i = 0; i < rows.size(); ++i) {
            OutputValues r = rows[i];
            r.insert(r.begin(), {U("出力順"), Value(int32_t(i + 1))});
            r.push_back({U("地区番号"), Value(QStringLiteral("D%1").arg(i + 1))});
            insert(table(s.table), r);
        }
    }
    void plainRows(const Section& s, int n, int tallAt = -1, int tallLines = 0)
    {
        std::vector<OutputValues> rows(static_cast<size_t>(n), OutputValues{});
        if (tallAt >= 0) rows[size_t(tallAt)].push_back({U(s.tallField), Value(longText(tallLines))});
        fill(s, rows);
    }
    long row(const Section& s, long page, long line) const { return (page - 1) * pages + s.firstRow + line - 1; }
    QString printArea(long n) const { return QStringLiteral("$A$1:$%1$%2").arg(lastColumn).arg(n * pages); }

    std::unique_ptr<xlsx::Workbook> make(const QString& caseLabel, QString* pathOut)
    {
        label = caseLabel;
        const QString path = run(1, 12, U(kSheet));
        *pathOut = path;
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        if (path.isEmpty()) return nullptr;
        return reopen(path, U(kSheet));
    }

    long pages = 37;
    QString lastColumn = U("H");
};

// No rows in the counted tables: the text in A3, one block; the flora
// sheet keeps the template's header (rows in _3 count for the base map
// only), the base-map sheet shows the project's.
TEST_F(ExecutionListsDamTest, EmptyFloraTables)
{
    startFlora();
    clearAll();
    plainRows(kCommunities, 3);
    QString path;
    auto wb = make(U("exec_dam_flora_empty"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(3, 1), U("対象データがありません"));
    for (long c : {1, 4, 6, 7, 8}) EXPECT_TRUE(ws->text(2, int(c)).isEmpty()) << c;
    EXPECT_EQ(ws->text(1, 7), U("ダム名"));
    EXPECT_TRUE(ws->rowBreaks().empty());
    expectPrintedPages(path, 1);
}

TEST_F(ExecutionListsDamTest, EmptyBaseMapTables)
{
    startBaseMap();
    clearAll();
    QString path;
    auto wb = make(U("exec_dam_basemap_empty"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(3, 1), U("対象データがありません"));
    for (long c : {1, 4, 7, 9, 10}) EXPECT_FALSE(ws->text(2, int(c)).isEmpty()) << c;
    expectPrintedPages(path, 1);
}

// Sixteen one-line districts: the fifteenth fills the section exactly, the
// sixteenth starts page 2 in row 6; the rounds (five) stay on page 1 and
// page 2's round rows are the template's. The header is the project's.
TEST_F(ExecutionListsDamTest, SixteenFloraDistricts)
{
    startFlora();
    clearAll();
    std::vector<OutputValues> districts;
    for (int i = 0; i < 16; ++i) districts.push_back({{U("地区名"), Value(QStringLiteral("地区%1").arg(i + 1))}});
    fill(kFloraDistricts, districts);
    fill(kFloraRounds, {{{U("調査回"), Value(1)}, {U("季節"), Value(U("春"))}, {U("季節コード"), Value(1)}},
                        {{U("調査回"), Value(2)}, {U("季節"), Value(U("その他"))}, {U("季節その他"), Value(U("梅雨"))},
                         {U("季節コード"), Value(9)}},
                        {{U("調査回"), Value(3)}, {U("季節"), Value(U("その他"))}, {U("季節コード"), Value(9)}},
                        {{U("調査回"), Value(4)}, {U("季節"), Value(U("秋"))}, {U("季節その他"), Value(U("晩秋"))},
                         {U("季節コード"), Value(3)}},
                        {{U("調査回"), Value(5)}, {U("季節"), Value(U("夏"))}, {U("調査時期"), Value(U("7月上旬"))}}});
    QString path;
    auto wb = make(U("exec_dam_flora_16"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$H$74"));
    EXPECT_EQ(ws->rowBreaks(), std::set<int>{38});
    EXPECT_EQ(ws->text(int(row(kFloraDistricts, 1, 15)), 4), U("地区15"));
    EXPECT_EQ(ws->text(int(row(kFloraDistricts, 2, 1)), 4), U("地区16"));
    EXPECT_EQ(ws->text(int(row(kFloraDistricts, 2, 1)), 3), U("D16"));
    EXPECT_TRUE(ws->text(int(row(kFloraDistricts, 2, 2)), 4).isEmpty());
    // The season: the free text for code 9 when there is one, else 季節.
    const QStringList seasons = {U("春"), U("梅雨"), U("その他"), U("秋"), U("夏")};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(ws->text(int(row(kFloraRounds, 1, i + 1)), 2), seasons[i]) << i;
    EXPECT_EQ(ws->text(int(row(kFloraRounds, 1, 5)), 4), U("7月上旬"));
    EXPECT_TRUE(ws->text(int(row(kFloraRounds, 2, 1)), 1).isEmpty());
    EXPECT_EQ(ws->text(int(row(kFloraRounds, 2, 0)), 1), U("調査回")) << "page 2 repeats the headings";
    for (long c : {1, 4, 6, 7, 8}) EXPECT_FALSE(ws->text(2, int(c)).isEmpty()) << c;
    expectPrintedPages(path, 2);
}

// A row taller than what is left of its section moves to the next page, the
// row above it closed by a medium line; a text too long for any section is
// capped at its budget less 10 pt (305, 200, 137) and stands alone.
TEST_F(ExecutionListsDamTest, RowsMoveOnAndTheHighestRowIsCapped)
{
    startFlora();
    clearAll();
    plainRows(kFloraDistricts, 6, 5, 40);  // the sixth district: taller than the 210 pt left
    plainRows(kFloraRounds, 2, 0, 60);
    QString path;
    auto wb = make(U("exec_dam_flora_moved"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(int(row(kFloraDistricts, 2, 1)), 3), U("D6"));
    EXPECT_TRUE(ws->text(int(row(kFloraDistricts, 1, 6)), 3).isEmpty());
    EXPECT_EQ(ws->style(int(row(kFloraDistricts, 1, 5)), 1).border.bottom.style, xlsx::LineStyle::Medium);
    double page1 = 0;
    for (long i = 1; i <= kFloraDistricts.rows; ++i) page1 += ws->rowHeight(int(row(kFloraDistricts, 1, i)));
    EXPECT_NEAR(page1, 315.0, 1e-6);
    EXPECT_EQ(ws->rowHeight(int(row(kFloraDistricts, 2, 1))), 305.0);
    EXPECT_EQ(ws->rowHeight(int(row(kFloraRounds, 1, 1))), 305.0);
    EXPECT_EQ(ws->text(int(row(kFloraRounds, 2, 1)), 8), U("D2"));
    EXPECT_TRUE(ws->text(int(row(kFloraRounds, 1, 1)), 9).isEmpty()) << "the measuring cell is cleared";
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$H$74"));
    expectPrintedPages(path, 2);
}

TEST_F(ExecutionListsDamTest, TheBaseMapSectionsCapTheirRows)
{
    startBaseMap();
    clearAll();
    plainRows(kCommunities, 2, 0, 60);
    plainRows(kMapDistricts, 3);
    plainRows(kItems, 2, 0, 60);
    QString path;
    auto wb = make(U("exec_dam_basemap_caps"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->rowHeight(int(row(kCommunities, 1, 1))), 200.0);
    EXPECT_EQ(ws->text(int(row(kCommunities, 2, 1)), 4), U("D2"));
    EXPECT_EQ(ws->rowHeight(int(row(kItems, 1, 1))), 137.0);
    EXPECT_EQ(ws->text(int(row(kItems, 2, 1)), 10), U("D2"));
    EXPECT_EQ(ws->text(int(row(kMapDistricts, 1, 3)), 3), U("D3"));
    EXPECT_TRUE(ws->text(int(row(kMapDistricts, 2, 1)), 3).isEmpty());
    for (long c = 11; c <= 14; ++c) EXPECT_TRUE(ws->text(int(row(kCommunities, 1, 1)), int(c)).isEmpty()) << c;
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$J$76"));
    expectPrintedPages(path, 2);
}

// The base map's cells: communities (area A, district D, community F,
// reason H), districts (C number, D name, E 特徴, G 選定根拠, I, J), items (A
// item, C season as it is, D timing, G 選定根拠, J districts).
TEST_F(ExecutionListsDamTest, BaseMapCells)
{
    startBaseMap();
    clearAll();
    fill(kCommunities, {{{U("ダム湖環境エリア区分"), Value(U("ダム湖岸"))}, {U("植生群落"), Value(U("ヤナギ低木群落"))},
                         {U("設置理由"), Value(U("代表的な群落"))}}});
    fill(kMapDistricts, {{{U("ダム湖環境エリア区分"), Value(U("流入部"))}, {U("地区名"), Value(U("豊平川流入部"))},
                          {U("特徴"), Value(U("砂州"))}, {U("選定根拠"), Value(U("前回と同じ"))}, {U("前回対応"), Value(U("○"))},
                          {U("全体対応"), Value(U("◎"))}}});
    fill(kItems, {{{U("調査項目コード1"), Value(U("植生図作成"))}, {U("季節"), Value(U("その他"))},
                   {U("季節その他"), Value(U("梅雨"))}, {U("調査時期"), Value(U("9月"))}, {U("選定根拠"), Value(U("生育期"))}}});
    QString path;
    auto wb = make(U("exec_dam_basemap_cells"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    const std::vector<std::tuple<long, long, QString>> cells = {
        {6, 1, U("ダム湖岸")}, {6, 4, U("D1")},   {6, 6, U("ヤナギ低木群落")}, {6, 8, U("代表的な群落")},
        {19, 1, U("流入部")},  {19, 3, U("D1")},  {19, 4, U("豊平川流入部")}, {19, 5, U("砂州")},
        {19, 7, U("前回と同じ")}, {19, 9, U("○")}, {19, 10, U("◎")},       {32, 1, U("植生図作成")},
        {32, 3, U("その他")},  {32, 4, U("9月")}, {32, 7, U("生育期")},      {32, 10, U("D1")},
    };
    for (const auto& [r, c, text] : cells) EXPECT_EQ(ws->text(int(r), int(c)), text) << r << "," << c;
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$J$38"));
    expectPrintedPages(path, 1);
}

// The sample as the aggregation wrote it: each project's list opens in the
// independent reader with the print area its pages make.
class ExecutionListsDamSampleTest : public ExecutionListsDamTest, public ::testing::WithParamInterface<int> {};

TEST_P(ExecutionListsDamSampleTest, TheSampleAsAggregated)
{
    {
        const int subItem = GetParam();
        startFresh(subItem);
        const long records = column(U("SELECT COUNT(*) FROM [T_植物_調査実施状況一覧表_1] WHERE 業務コード=?")).value(0).toLong();
        QString path;
        auto wb = make(QStringLiteral("exec_dam_sample_%1").arg(subItem), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        const QJsonObject sheet = openpyxlSheet(path, U(kSheet));
        if (records == 0) {
            EXPECT_FALSE(ws->text(3, 1).isEmpty());
        } else {
            const long n = long(ws->rowBreaks().size()) + 1;
            EXPECT_EQ(sheet.value(U("printArea")).toString().remove(u'$').section(u'!', -1), printArea(n).remove(u'$'));
            expectPrintedPages(path, int(n));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(FloraAndBaseMap, ExecutionListsDamSampleTest, ::testing::Values(1, 2));

}  // namespace execution_lists_dam
}  // namespace fendle::test
