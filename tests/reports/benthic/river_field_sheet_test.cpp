// The benthic field survey sheet of the river edition (現地調査票1-1, 現地調査
// 201) over the river sample aggregated by the run: its two page types (a
// type-1 page for the district, round, quadrats and the first block of the
// checklist; a type-2 page for the brackish-water lines, the notes and the
// staff), the page boundaries (5th quadrat, 25th first-block line, 22nd
// second-block line, 12th person), the conversions, "上記以外の環境" once, a
// short block's hidden rows renewed with the page after it in place, a tall
// line moving on, no rounds, no districts and a cancel. Cases edit the
// run's own rows with the master's environment codes.

#include "reports/benthic/BenthicReportFixture.h"
#include "reports/sheets/benthic/BenthicFieldSheetValues.h"
#include "platform/xlsx/XlConstants.h"


#include <QJsonArray>
#include <QJsonObject>
#include <QTimer>
#include <algorithm>
#include <optional>
#include <set>

namespace fendle::test {
namespace {

const QString kRiverSheet = U("現地調査票1-1");

// Environment lines by the master's codes: first block (fresh water) and
// second block (5010 干潟, 5020 その他).
struct RiverLineCode {
    int area;
    const char* areaName;
    int code;
    const char* name;
};
const RiverLineCode kRiverFreshLines[] = {{1010, "早瀬", 101, "早瀬"},  {1010, "早瀬", 102, "平瀬"},
                                  {2010, "淵", 103, "淵"},      {2010, "淵", 104, "淵尻・淵頭"},
                                  {3010, "湧水", 105, "湧水"},  {3040, "ワンド・たまり・湛水域", 106, "ワンド"},
                                  {3040, "ワンド・たまり・湛水域", 107, "たまり"},
                                  {4050, "その他(植生あり)", 109, "沈水植物帯"}, {4060, "その他(植生なし)", 112, "植物のない河岸部"}};
const RiverLineCode kRiverBrackishLines[] = {{5010, "干潟", 201, "干潟（泥質）"}, {5010, "干潟", 202, "干潟（砂質）"},
                                     {5020, "その他", 204, "ヨシ原"},     {5020, "その他", 205, "汽水域の岸際"}};

class RiverFieldSheetTest : public BenthicReportTest {
protected:
    static long row(long page, long r) { return (page - 1) * 39 + r; }
    using Key = std::pair<int, int>;

    // The first district's first round alone.
    Key keepFirstRound()
    {
        const QStringList d = rowsOf(U("SELECT 調査地区 FROM T_底生動物_現地調査票1_1 WHERE 業務コード=? ORDER BY 出力順"));
        EXPECT_FALSE(d.isEmpty());
        const int district = d.value(0).toInt();
        const QStringList r = rowsOf(U("SELECT 調査回 FROM T_底生動物_現地調査票1_2 WHERE 業務コード=? AND 調査地区=? ORDER BY 出力順"),
                                     {Value(district)});
        EXPECT_FALSE(r.isEmpty());
        exec(U("DELETE FROM T_底生動物_現地調査票1_1 WHERE 業務コード=? AND 調査地区<>?"), {Value(district)});
        exec(U("DELETE FROM T_底生動物_現地調査票1_2 WHERE 業務コード=? AND NOT (調査地区=? AND 調査回=?)"),
             {Value(district), Value(r.value(0).toInt())});
        return {district, r.value(0).toInt()};
    }
    void clear(const QString& table, Key k)
    {
        exec(U("DELETE FROM %1 WHERE 業務コード=? AND 調査地区=? AND 調査回=?").arg(table), {Value(k.first), Value(k.second)});
    }
    void setQuadrats(Key k, int n)
    {
        clear(U("T_底生動物_現地調査票1_3"), k);
        for (int i = 1; i <= n; ++i)
            exec(U("INSERT INTO T_底生動物_現地調査票1_3 (業務コード, 出力順, 調査地区, 調査回, コドラート番号, 底生環境区分名, 規格1, 規格2, 規格3, "
                   "河床材料記号1, 河床材料記号2, 河床材料記号3, 礫の状態1, 礫の状態2, 礫の状態3, 流速, 水深) "
                   "VALUES (?, ?, ?, ?, ?, '早瀬', 25, 25, 4, 'A', '', 'C', 'A', '', 'C', 0.5, 20)"),
                 {Value(i), Value(k.first), Value(k.second), Value(i)});
    }
    // n lines of a block: the block's codes in order, each used for a run of
    // lines; reasons (by line from 1) make a line present but not collected.
    void addLines(Key k, int n, bool brackish, const std::map<int, QString>& reasons = {})
    {
        const RiverLineCode* codes = brackish ? kRiverBrackishLines : kRiverFreshLines;
        const int count = brackish ? int(std::size(kRiverBrackishLines)) : int(std::size(kRiverFreshLines));
        for (int i = 0; i < n; ++i) {
            const RiverLineCode& c = codes[i * count / n];
            const auto reason = reasons.find(i + 1);
            const bool collected = reason == reasons.end();
            exec(U("INSERT INTO T_底生動物_現地調査票1_4 (業務コード, 出力順, 調査地区, 調査回, 水域環境区分コード, 水域環境区分, 底生環境区分コード, "
                   "底生環境区分, 環境の有無, 採集の実施, 理由, 採集面積, 全体面積) VALUES (?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?, 0.5, 2)"),
                 {Value(i + 1), Value(k.first), Value(k.second), Value(c.area), Value(U(c.areaName)), Value(c.code),
                  Value(U(c.name)), Value(collected ? 1 : 0), Value(collected ? QString() : reason->second)});
        }
    }
    QStringList setStaff(Key k, int role, int n)
    {
        exec(U("DELETE FROM T_調査担当者一覧 WHERE 業務コード=? AND 調査地区=? AND 調査回=?"), {Value(k.first), Value(k.second)});
        QStringList names;
        for (int i = 1; i <= n; ++i) {
            names << QStringLiteral("担当者%1").arg(i);
            exec(U("INSERT INTO T_調査担当者一覧 (業務コード, 調査地区, 調査回, 箇所番号, テーブル番号, 区分, 氏名, 所属, 整列番号) "
                   "VALUES (?, ?, ?, 0, 3040, ?, ?, '水生生物研究所', ?)"),
                 {Value(k.first), Value(k.second), Value(role), Value(names.last()), Value(i)});
        }
        return names;
    }
    std::unique_ptr<xlsx::Workbook> make(const QString& name)
    {
        label = name;
        lastPath = run(1, 201, kRiverSheet);
        EXPECT_FALSE(lastPath.isEmpty()) << messages().join(u'\n').toStdString();
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        if (lastPath.isEmpty()) return nullptr;
        return reopen(lastPath, kRiverSheet);
    }
    static double height(xlsx::Worksheet* ws, long page, long from, long to)
    {
        double h = 0;
        for (long r = from; r <= to; ++r) h += ws->rowHeight(int(row(page, r)));
        return h;
    }
    static bool merged(xlsx::Worksheet* ws, long r1, long c1, long r2, long c2)
    {
        const auto& m = ws->merges();
        return std::find(m.begin(), m.end(), xlsx::CellRect{int(r1), int(c1), int(r2), int(c2)}) != m.end();
    }
    QString lastPath;
};

// Every round of the sample's districts: its type-1 pages (district and
// round rows, the header, four quadrats a page) and its type-2 page (header,
// notes, staff), in order. Round 1-2 of the sample has five quadrats, a line
// not collected for a long reason and six 調査担当者.
TEST_F(RiverFieldSheetTest, EveryRoundOfTheSampleGetsItsPages)
{
    start(SampleEdition::River);
    struct Round {
        QString number, round, notes;
        long quadrats, typeOne;
    };
    std::vector<Round> rounds;
    for (const QString& d : rowsOf(U("SELECT 調査地区, 地区番号 FROM T_底生動物_現地調査票1_1 WHERE 業務コード=? ORDER BY 出力順"))) {
        const int district = d.section(u'|', 0, 0).toInt();
        for (const QString& r : rowsOf(U("SELECT 調査回, 特記事項 FROM T_底生動物_現地調査票1_2 WHERE 業務コード=? AND 調査地区=? ORDER BY 出力順"),
                                       {Value(district)})) {
            const long q = rowsOf(U("SELECT コドラート番号 FROM T_底生動物_現地調査票1_3 WHERE 業務コード=? AND 調査地区=? AND 調査回=?"),
                                  {Value(district), Value(r.section(u'|', 0, 0).toInt())}).size();
            rounds.push_back({d.section(u'|', 1, 1), r.section(u'|', 0, 0), r.section(u'|', 1), q, std::max(1L, (q + 3) / 4)});
        }
    }
    ASSERT_EQ(rounds.size(), 3u);
    ASSERT_EQ(rounds[1].quadrats, 5) << "round 1-2 of the sample";
    auto wb = make(U("sample"));
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    long p = 1;
    for (const Round& r : rounds) {
        SCOPED_TRACE((r.number + u'-' + r.round).toStdString());
        const long staffPage = p + r.typeOne;
        for (long q = p; q <= staffPage; ++q) {
            EXPECT_EQ(ws->text(int(row(q, 2)), 1), ReportLib.KihonData.地整_都道府県名) << q;
            EXPECT_EQ(ws->text(int(row(q, 2)), 8), ReportLib.KihonData.事務所_部局名) << q;
            EXPECT_EQ(ws->text(int(row(q, 2)), 15), ReportLib.KihonData.水系名) << q;
            EXPECT_EQ(ws->text(int(row(q, 2)), 21), ReportLib.KihonData.河川名) << q;
            EXPECT_FALSE(ws->text(int(row(q, 2)), 21).isEmpty());
        }
        EXPECT_EQ(ws->text(int(row(p, 2)), 27), ReportLib.KihonData.調査年度);
        for (long q = p; q < staffPage; ++q) {
            EXPECT_EQ(ws->text(int(row(q, 5)), 4), r.number) << q;
            EXPECT_EQ(ws->text(int(row(q, 8)), 4), r.round) << q;
            EXPECT_TRUE(ws->text(int(row(q, 8)), 10).contains(U("年"))) << ws->text(int(row(q, 8)), 10).toStdString();
        }
        for (long i = 0; i < r.quadrats; ++i) EXPECT_EQ(ws->text(int(row(p + i / 4, 11 + i % 4)), 3), QString::number(i + 1)) << i;
        EXPECT_FALSE(ws->text(int(row(p, 16)), 4).isEmpty()) << "the checklist's first line";
        EXPECT_EQ(ws->text(int(row(staffPage, 28)), 4), r.notes);
        EXPECT_FALSE(ws->text(int(row(staffPage, 29)), 24).isEmpty()) << "the staff";
        p = staffPage + 1;
    }
    // Round 1-2: the reason of the line not collected grows its row; six 調査担当者 under one label.
    const long second = 1 + rounds[0].typeOne + 1;
    long reasonRow = 0;
    for (long r = 16; r <= 39; ++r)
        if (!ws->text(int(row(second, r)), 20).isEmpty()) reasonRow = row(second, r);
    ASSERT_GT(reasonRow, 0);
    EXPECT_EQ(ws->text(int(reasonRow), 20), U("増水で淵が深く流れも速いため、安全を考えて採集を見合わせた。"));
    EXPECT_EQ(ws->text(int(reasonRow), 15), U("○"));
    EXPECT_EQ(ws->text(int(reasonRow), 18), U("×"));
    EXPECT_GT(ws->rowHeight(int(reasonRow)), 22.0);
    EXPECT_NEAR(height(ws, second, 16, 39), 24 * 22, 0.01);
    const long staffPage = second + rounds[1].typeOne;
    EXPECT_EQ(ws->text(int(row(staffPage, 29)), 20), U("調査担当者"));
    EXPECT_TRUE(merged(ws, row(staffPage, 29), 20, row(staffPage, 34), 23));
    for (long r = 29; r <= 34; ++r) EXPECT_FALSE(ws->text(int(row(staffPage, r)), 24).isEmpty()) << r;
    EXPECT_TRUE(ws->text(int(row(staffPage, 35)), 24).isEmpty());

    const long pages = p - 1;
    const QString area = QStringLiteral("$A$1:$AF$%1").arg(39 * pages);
    EXPECT_EQ(ws->pageSetup().printArea, area);
    EXPECT_EQ(openpyxlSheet(lastPath, kRiverSheet).value(U("printArea")).toString(), area);
    // Nothing of the template's pages is left above the first page.
    EXPECT_EQ(ws->text(5, 4), rounds[0].number);
    expectPrintedPages(lastPath, int(pages));
}

// Where the fifth quadrat, the 25th first-block line, the 22nd second-block
// line and the twelfth person go, and what continuation pages repeat.
TEST_F(RiverFieldSheetTest, PageBoundariesOfQuadratsLinesAndStaff)
{
    start(SampleEdition::River);
    const Key k = keepFirstRound();
    output->Execute(U("UPDATE T_底生動物_現地調査票1_2 SET 特記事項=? WHERE 業務コード=?"), {Value(U("増水後の調査")), Value(project.code)});
    struct Case {
        const char* name;
        int quadrats, fresh, brackish, staff;
        long typeOne, typeTwo;
    } cases[] = {{"4q_24f_21b_11s", 4, 24, 21, 11, 1, 1}, {"5q_24f_21b_11s", 5, 24, 21, 11, 2, 1},
                 {"4q_25f_21b_11s", 4, 25, 21, 11, 2, 1}, {"4q_24f_22b_11s", 4, 24, 22, 11, 1, 2},
                 {"4q_24f_21b_12s", 4, 24, 21, 12, 1, 2}, {"0q_0f_0b_0s", 0, 0, 0, 0, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setQuadrats(k, c.quadrats);
        clear(U("T_底生動物_現地調査票1_4"), k);
        addLines(k, c.fresh, false);
        addLines(k, c.brackish, true);
        const QStringList names = setStaff(k, 3, c.staff);
        auto wb = make(U(c.name));
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        const long pages = c.typeOne + c.typeTwo, staffPage = c.typeOne + 1;
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$AF$%1").arg(39 * pages));
        // Type-1 continuation pages repeat rows 1-8; type-2 ones the header and the notes.
        for (long p = 2; p <= c.typeOne; ++p)
            for (auto [r, col] : {std::pair{2, 1}, {5, 4}, {5, 7}, {8, 4}, {8, 10}})
                EXPECT_EQ(ws->text(int(row(p, r)), col), ws->text(int(row(1, r)), col)) << p << ':' << r;
        for (long p = staffPage; p <= pages; ++p) {
            EXPECT_EQ(ws->text(int(row(p, 2)), 21), ReportLib.KihonData.河川名) << p;
            EXPECT_EQ(ws->text(int(row(p, 28)), 4), U("増水後の調査")) << p;
            EXPECT_TRUE(ws->text(int(row(p, 5)), 4).isEmpty() || c.brackish > 0);
        }
        // Quadrats four a page on the type-1 pages.
        for (int i = 0; i < c.quadrats; ++i) EXPECT_EQ(ws->text(int(row(1 + i / 4, 11 + i % 4)), 3), QString::number(i + 1)) << i;
        if (c.quadrats == 0) EXPECT_TRUE(ws->text(int(row(1, 11)), 3).isEmpty());
        // First-block lines 24 a page from row 16, the label again on a continuation page.
        for (int i = 0; i < c.fresh; ++i) EXPECT_FALSE(ws->text(int(row(1 + i / 24, 16 + i % 24)), 15).isEmpty()) << i;
        if (c.fresh > 24) {
            EXPECT_FALSE(ws->text(int(row(2, 16)), 4).isEmpty());
            EXPECT_TRUE(ws->text(int(row(2, 17)), 15).isEmpty());
        }
        // Second-block lines 21 a page from row 5 of the type-2 pages, labelled 7. and 8.
        for (int i = 0; i < c.brackish; ++i)
            EXPECT_FALSE(ws->text(int(row(staffPage + i / 21, 5 + i % 21)), 15).isEmpty()) << i;
        if (c.brackish > 0) {
            EXPECT_EQ(ws->text(int(row(staffPage, 5)), 4), U("7.干潟"));
            bool eight = false;
            for (long r = 5; r <= 25; ++r) eight = eight || ws->text(int(row(staffPage, r)), 4) == U("8.その他");
            EXPECT_TRUE(eight);
            EXPECT_EQ(ws->text(int(row(staffPage, 5)), 30), U("2㎡"));
        }
        if (c.brackish > 21) EXPECT_FALSE(ws->text(int(row(staffPage + 1, 5)), 4).isEmpty());
        // Staff eleven a page from row 29; the role merged over a page's run.
        for (int i = 0; i < c.staff; ++i) EXPECT_EQ(ws->text(int(row(staffPage + i / 11, 29 + i % 11)), 24), names[i]) << i;
        if (c.staff >= 11) {
            EXPECT_EQ(ws->text(int(row(staffPage, 29)), 20), U("調査担当者"));
            EXPECT_TRUE(merged(ws, row(staffPage, 29), 20, row(staffPage, 39), 23));
        }
        if (c.staff > 11) EXPECT_EQ(ws->text(int(row(staffPage + 1, 29)), 20), U("調査担当者"));
        // Every page keeps its block's printed height.
        for (long p = 1; p <= c.typeOne; ++p) EXPECT_NEAR(height(ws, p, 16, 39), 24 * 22, 0.01) << p;
        for (long p = staffPage; p <= pages; ++p) EXPECT_NEAR(height(ws, p, 5, 26), 21 * 22 + 2, 0.01) << p;
        expectPrintedPages(lastPath, int(pages));
    }
}

// The conversions of the district, round, quadrat and checklist rows, and
// the other environments under one "上記以外の環境".
TEST_F(RiverFieldSheetTest, ValuesAsTheSheetShowsThem)
{
    start(SampleEdition::River);
    const Key k = keepFirstRound();
    setQuadrats(k, 3);
    // Quadrat 2: no sizes entered, a flow measured as 0, a depth stored 0 (older
    // rows hold 0 where nothing was entered); quadrat 3: neither flow nor depth.
    exec(U("UPDATE T_底生動物_現地調査票1_3 SET 規格1=NULL, 規格2=NULL, 規格3=NULL, 礫の状態2='不明', 礫の状態3='', 流速=0, 水深=0 "
           "WHERE 業務コード=? AND コドラート番号=2"));
    exec(U("UPDATE T_底生動物_現地調査票1_3 SET 河床材料記号1='', 河床材料記号2='', 河床材料記号3='', 礫の状態1='B', 礫の状態2='' , 礫の状態3='不明', "
           "流速=NULL, 水深=NULL WHERE 業務コード=? AND コドラート番号=3"));
    clear(U("T_底生動物_現地調査票1_4"), k);
    addLines(k, 2, false, {{2, U("水深が深く採集できず")}});
    // Two other environments (121) in the first block, one (211) in the second; one line not present.
    for (auto [no, area, areaName, code, other, present] :
         {std::tuple{10, 4060, "その他(植生なし)", 121, "倒木の下", 1}, {11, 4060, "その他(植生なし)", 121, "落葉だまり", 0},
          {12, 5020, "その他", 211, "転石の間", 0}})
        exec(U("INSERT INTO T_底生動物_現地調査票1_4 (業務コード, 出力順, 調査地区, 調査回, 水域環境区分コード, 水域環境区分, 底生環境区分コード, "
               "底生環境区分, 底生環境区分その他, 環境の有無, 採集の実施, 理由, 採集面積, 全体面積) VALUES (?, ?, ?, ?, ?, ?, ?, 'その他', ?, ?, 1, '', 0.25, 0)"),
             {Value(no), Value(k.first), Value(k.second), Value(area), Value(U(areaName)), Value(code), Value(U(other)), Value(present)});
    struct Case {
        const char* name;
        std::optional<double> d1, d2;
        std::optional<int> gradient, brackish, tidalFlat;
        const char* material;
        std::optional<int> materialCode;
        const char* time1;
        const char* time2;
        const char* distance;
        const char* gradientText;
        const char* brackishText;
        const char* materialText;
        const char* span;
        std::optional<double> conductivity, temperature;
        const char* conductivityText;
        const char* temperatureText;
    } cases[] = {
        {"a", 0.0, 0.0, 500, 3, 1, "", std::nullopt, "09:30", "11:00", "", "1/500", "", "-", "1.5", 12.5, std::nullopt, "12.5", ""},
        {"b", 1.5, 3.0, 0, 0, 0, "砂", 1, "9:30", "09:00", "1.5～3", "", "無", "砂", "―", 0.0, 0.0, "0", "0"},
        {"c", 3.0, 1.5, std::nullopt, 2, std::nullopt, "その他", 99, "10:00:00", "10:00", "3", "", "不明", "貝殻混じり", "―", std::nullopt, 8.5,
         "", "8.5"},
        // A duration needs both times: neither, or an end alone (never counted from midnight), gives nothing.
        {"d", std::nullopt, 2.0, 120, 1, 1, "泥", 2, "", "", "0～2", "1/120", "有", "泥", "", 12.5, 9.5, "12.5", "9.5"},
        {"e", std::nullopt, 2.0, 120, 1, 1, "泥", 2, "", "11:30", "0～2", "1/120", "有", "泥", "", 12.5, 9.5, "12.5", "9.5"},
        {"f", std::nullopt, 2.0, 120, 1, 1, "泥", 2, "09:00", "", "0～2", "1/120", "有", "泥", "", 12.5, 9.5, "12.5", "9.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto v = [](const auto& q) { return q ? Value(*q) : Value::null(); };
        output->Execute(U("UPDATE T_底生動物_現地調査票1_1 SET 距離1=?, 距離2=?, 河床勾配=?, 汽水域の有無=?, 干潟の有無=?, 干潟の河床材料=?, "
                          "干潟の河床材料コード=?, 干潟の河床材料その他='貝殻混じり', 総合調査地区=NULL WHERE 業務コード=?"),
                        {v(c.d1), v(c.d2), v(c.gradient), v(c.brackish), v(c.tidalFlat), Value(U(c.material)), v(c.materialCode),
                         Value(project.code)});
        output->Execute(U("UPDATE T_底生動物_現地調査票1_2 SET 調査時刻1=?, 調査時刻2=?, 電気伝導度=?, 水温=? WHERE 業務コード=?"),
                        {Value(U(c.time1)), Value(U(c.time2)), v(c.conductivity), v(c.temperature), Value(project.code)});
        auto wb = make(U(c.name));
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->text(5, 10), U(c.distance));
        EXPECT_TRUE(ws->text(5, 13).isEmpty()) << "an empty 総合調査地区 is no";
        EXPECT_EQ(ws->text(5, 15), U(c.gradientText));
        EXPECT_EQ(ws->text(5, 22), U(c.brackishText));
        EXPECT_EQ(ws->text(5, 27), c.tidalFlat == 1 ? U("有") : U("無"));
        EXPECT_EQ(ws->text(5, 29), U(c.materialText));
        EXPECT_EQ(ws->text(8, 15), QString(U(c.time1)).left(5));
        EXPECT_EQ(ws->text(8, 20), U(c.span));
        // Nothing where nothing was measured; a measured 0 as 0 under its heading's unit.
        EXPECT_EQ(ws->text(8, 27), U(c.conductivityText));
        EXPECT_EQ(ws->text(8, 30), U(c.temperatureText));
        // The headings give the units the values are entered in.
        EXPECT_EQ(ws->text(7, 20), U("調査時間(h)"));
        EXPECT_EQ(ws->text(7, 27), U("電気伝導度\n(μS/cm)"));
        EXPECT_EQ(ws->text(7, 30), U("水温(℃)"));
        EXPECT_EQ(ws->text(10, 18), U("流速(cm/s)"));
        EXPECT_EQ(ws->text(10, 26), U("水深(cm)"));
        // Quadrats: size, flow and depth, bed material and gravel.
        EXPECT_EQ(ws->text(11, 10), U("25cm×25cm×4回"));
        EXPECT_EQ(ws->text(11, 18), U("0.5"));
        EXPECT_EQ(ws->text(11, 26), U("20"));
        EXPECT_EQ(ws->text(11, 20), U("A/C"));
        EXPECT_EQ(ws->text(11, 23), U("A,,C"));
        EXPECT_EQ(ws->text(12, 10), QString()) << "no size entered: nothing, no unit alone";
        EXPECT_EQ(ws->text(12, 18), U("0")) << "a flow measured as 0";
        EXPECT_EQ(ws->text(12, 26), QString()) << "a depth is never 0";
        EXPECT_EQ(ws->text(13, 18), QString());
        EXPECT_EQ(ws->text(13, 26), QString());
        EXPECT_EQ(ws->text(12, 23), U("A"));
        EXPECT_TRUE(ws->text(13, 20).isEmpty());
        EXPECT_EQ(ws->text(13, 23), U("B"));
        // Lines: collected, not collected with its reason, the other environments.
        EXPECT_EQ(ws->text(16, 15), U("○"));
        EXPECT_EQ(ws->text(16, 27), U("0.5㎡"));
        EXPECT_EQ(ws->text(16, 30), U("2㎡"));
        EXPECT_EQ(ws->text(17, 18), U("×"));
        EXPECT_EQ(ws->text(17, 20), U("水深が深く採集できず"));
        EXPECT_TRUE(ws->text(17, 27).isEmpty());
        EXPECT_EQ(ws->text(18, 8), U("上記以外の環境"));
        EXPECT_EQ(ws->text(18, 9), U("倒木の下"));
        EXPECT_EQ(ws->text(18, 30), U("-"));
        EXPECT_TRUE(ws->text(19, 8).isEmpty()) << "the label once";
        EXPECT_EQ(ws->text(19, 9), U("落葉だまり"));
        EXPECT_EQ(ws->text(19, 15), U("×"));
        EXPECT_TRUE(ws->text(19, 30).isEmpty()) << "no whole area where the environment is absent";
        EXPECT_TRUE(merged(ws, 18, 8, 39, 8)) << "上記以外の環境 down to the block's end";
        EXPECT_TRUE(merged(ws, 18, 4, 39, 7)) << "the last run's label down to the block's end";
        // The second block shows the whole area on every line.
        EXPECT_EQ(ws->text(row(2, 5), 4), U("8.その他"));
        EXPECT_EQ(ws->text(row(2, 5), 8), U("上記以外の環境"));
        EXPECT_EQ(ws->text(row(2, 5), 30), U("-"));
        // Nothing left in the measuring column.
        for (long r = 1; r <= 78; ++r) EXPECT_TRUE(ws->text(int(r), 33).isEmpty()) << r;
    }
    expectPrintedPages(lastPath, 2);
}

// A short block whose lines took more than 22 pt each hides its lowest empty
// rows, each deleted and a blank row inserted in its place first: the hidden
// rows keep nothing of the template's rows (no merged cell of their own),
// the merges reaching down over them (the 定性採集 caption, the last water
// area's label, "上記以外の環境") end on the closing line under the lowest
// row kept, the compensation row takes what is left, and the type-2 page
// after it stands where it stood, its merges those of its template page.
TEST_F(RiverFieldSheetTest, ATallLineHidesRenewedRowsAndThePageAfterStaysInPlace)
{
    start(SampleEdition::River);
    const Key k = keepFirstRound();
    clear(U("T_底生動物_現地調査票1_4"), k);
    addLines(k, 4, false, {{2, U("増水のため岸に近づけず、採集を見合わせた。").repeated(3)}});
    exec(U("INSERT INTO T_底生動物_現地調査票1_4 (業務コード, 出力順, 調査地区, 調査回, 水域環境区分コード, 水域環境区分, 底生環境区分コード, "
           "底生環境区分, 底生環境区分その他, 環境の有無, 採集の実施, 理由, 採集面積, 全体面積) VALUES (?, 10, ?, ?, 4060, 'その他(植生なし)', 121, "
           "'その他', '倒木の下', 1, 1, '', 0.25, 0)"),
         {Value(k.first), Value(k.second)});
    setStaff(k, 3, 1);
    auto wb = make(U("renewed_rows"));
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    ASSERT_TRUE(ws->text(17, 20).startsWith(U("増水のため")));
    ASSERT_EQ(ws->text(20, 8), U("上記以外の環境"));
    const auto [excess, hidden, kept] = hiddenBelow(ws, 17, 22, 39);
    ASSERT_GT(hidden, 0) << "the reason's line is taller than 22 pt";
    for (long r = kept + 1; r <= 38; ++r) {
        EXPECT_DOUBLE_EQ(ws->rowHeight(int(r)), 0) << r;
        EXPECT_TRUE(ws->rowHidden(int(r))) << r;
    }
    EXPECT_DOUBLE_EQ(ws->rowHeight(39), hidden * 22 - excess) << "the compensation row takes what is left";
    for (long r = kept + 1; r <= 39; ++r)
        for (long c = 1; c <= 32; ++c) {
            EXPECT_FALSE(ws->isMerged(int(r), int(c))) << r << "," << c;
            EXPECT_TRUE(ws->text(int(r), int(c)).isEmpty()) << r << "," << c;
        }
    EXPECT_TRUE(merged(ws, 15, 1, kept, 3)) << "定性採集";
    EXPECT_TRUE(merged(ws, 20, 4, kept, 7)) << "the last water area's label";
    EXPECT_TRUE(merged(ws, 20, 8, kept, 8)) << "上記以外の環境";
    for (long c = 1; c <= 32; ++c) EXPECT_EQ(ws->borderAt(int(kept), int(c), xlsx::xlEdgeBottom), xlsx::LineStyle::Medium) << c;
    EXPECT_NEAR(height(ws, 1, 16, 39), 24 * 22, 0.01);
    // The type-2 page after the block: its break, its header and notes, its merges.
    EXPECT_EQ(ws->rowBreaks(), std::set<int>{40});
    EXPECT_EQ(ws->text(int(row(2, 2)), 21), ReportLib.KihonData.河川名);
    EXPECT_EQ(ws->text(int(row(2, 29)), 24), U("担当者1"));
    QString error;
    auto form = xlsx::Workbook::open(QStringLiteral(FENDLE_BIN_DIR "/フォームExl/底生Frm.xlsx"), &error);
    ASSERT_TRUE(form) << error.toStdString();
    const xlsx::Worksheet* blank = form->sheet(kRiverSheet);
    ASSERT_NE(blank, nullptr);
    EXPECT_EQ(pageMerges(ws, row(2, 1), row(2, 39)), pageMerges(blank, 40, 78));
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AF$78"));
    // The independent reader sees the rows hidden and the caption's merge ending on the closing line.
    const QJsonObject sheet = openpyxlSheet(lastPath, kRiverSheet);
    const QJsonArray hiddenRows = sheet.value(U("hiddenRows")).toArray();
    for (long r = kept + 1; r <= 38; ++r) EXPECT_TRUE(hiddenRows.contains(int(r))) << r;
    EXPECT_TRUE(sheet.value(U("merges")).toArray().contains(QStringLiteral("A15:C%1").arg(kept)));
    expectPrintedPages(lastPath, 2);
}

// A long reason grows its line: the line that passes the block moves on, the
// page keeps its height; no rounds, no districts and a cancel.
TEST_F(RiverFieldSheetTest, TallLineNoDataAndCancel)
{
    start(SampleEdition::River);
    const Key k = keepFirstRound();
    clear(U("T_底生動物_現地調査票1_4"), k);
    addLines(k, 24, false, {{24, U("増水のため岸に近づけず、採集を見合わせた。").repeated(4)}});
    auto wb = make(U("tall_line"));
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    // Two type-1 pages, then the type-2 page.
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AF$117"));
    EXPECT_TRUE(ws->text(int(row(2, 16)), 20).startsWith(U("増水のため")));
    EXPECT_GT(ws->rowHeight(int(row(2, 16))), 22.0);
    for (long col = 1; col <= 32; ++col) EXPECT_TRUE(ws->text(int(row(1, 39)), int(col)).isEmpty()) << col;
    for (long p : {1, 2}) EXPECT_NEAR(height(ws, p, 16, 39), 24 * 22, 0.01) << p;
    EXPECT_EQ(ws->text(int(row(3, 29)), 20).isEmpty(), rowsOf(U("SELECT 氏名 FROM T_調査担当者一覧 WHERE 業務コード=? AND 調査地区=? AND 調査回=?"),
                                                              {Value(k.first), Value(k.second)}).isEmpty());
    expectPrintedPages(lastPath, 3);

    // No round: the template's two pages with their headers, print area over them.
    exec(U("DELETE FROM T_底生動物_現地調査票1_2 WHERE 業務コード=?"));
    wb = make(U("no_rounds"));
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->pageSetup().printArea, U("$A$1:$AF$78"));
    EXPECT_EQ(wb->sheet(1)->text(2, 21), ReportLib.KihonData.河川名);
    EXPECT_EQ(wb->sheet(1)->text(41, 21), ReportLib.KihonData.河川名);
    EXPECT_TRUE(wb->sheet(1)->text(5, 4).isEmpty());
    expectPrintedPages(lastPath, 2);
    // No district: the no-data text.
    exec(U("DELETE FROM T_底生動物_現地調査票1_1 WHERE 業務コード=?"));
    wb = make(U("no_districts"));
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->text(3, 1), U("対象データがありません"));
    EXPECT_EQ(wb->sheet(1)->text(2, 21), ReportLib.KihonData.河川名);
    // A cancel saves nothing.
    QTimer::singleShot(0, [] { ReportLib.CancelFlag = true; });
    label = U("cancel");
    EXPECT_TRUE(run(1, 201, kRiverSheet).isEmpty()) << "a cancelled sheet is not saved";
}

// A quadrat's size as the sheets print it: each size entered with its unit,
// one not entered (empty, or the 0 older rows hold) left out with its unit.
TEST(BenthicFieldValues, QuadratSizeLeavesOutWhatWasNotEntered)
{
    const struct {
        const char *s1, *s2, *s3, *text;
    } cases[] = {{"25", "25", "4", "25cm×25cm×4回"}, {"0", "0", "0", ""}, {"", "", "", ""},
                 {"25", "25", "", "25cm×25cm"},   {"", "", "4", "4回"},  {"50", "0", "2", "50cm×2回"}};
    for (const auto& c : cases) EXPECT_EQ(BenthicQuadratSize(U(c.s1), U(c.s2), U(c.s3)), U(c.text)) << c.s1 << "|" << c.s2 << "|" << c.s3;
}

}  // namespace
}  // namespace fendle::test
