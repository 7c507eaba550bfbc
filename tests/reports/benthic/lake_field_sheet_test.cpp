// The benthic field survey sheet of the lake districts (現地調査票1-1（ダム湖）,
// 現地調査 205) over the dam sample aggregated by the run: a page a round with
// its dates, and the page boundaries (21st depth, 4th method, 13th
// environment, 8th person) and conversions on the round's rows edited from
// the run's own; no districts; a cancel saving nothing.

#include "reports/benthic/BenthicReportFixture.h"

#include "platform/xlsx/XlConstants.h"

#include <QTimer>
#include <optional>

namespace fendle::test {
namespace {
namespace benthic_lake_field_sheet {

const QString kLake = U("現地調査票1-1（ダム湖）");
const QString kT = U("T_底生動物_現地調査票1_1（ダム湖）_");

class LakeSheetTest : public BenthicReportTest {
protected:
    static long row(long page, long r) { return (page - 1) * 48 + r; }
    // The first lake district's first round alone.
    std::pair<int, int> keepFirstRound()
    {
        const QStringList d = rowsOf(U("SELECT 調査地区 FROM [%1] WHERE 業務コード=? ORDER BY 出力順").arg(kT + U("1")));
        EXPECT_FALSE(d.isEmpty());
        const int district = d.value(0).toInt();
        const QStringList r = rowsOf(U("SELECT 調査回 FROM [%1] WHERE 業務コード=? AND 調査地区=? ORDER BY 出力順").arg(kT + U("2")), {Value(district)});
        EXPECT_FALSE(r.isEmpty());
        exec(U("DELETE FROM [%1] WHERE 業務コード=? AND 調査地区<>?").arg(kT + U("1")), {Value(district)});
        exec(U("DELETE FROM [%1] WHERE 業務コード=? AND NOT (調査地区=? AND 調査回=?)").arg(kT + U("2")), {Value(district), Value(r.value(0).toInt())});
        return {district, r.value(0).toInt()};
    }
    void clearRound(int n, std::pair<int, int> k)
    {
        exec(U("DELETE FROM [%1] WHERE 業務コード=? AND 調査地区=? AND 調査回=?").arg(kT + QString::number(n)), {Value(k.first), Value(k.second)});
    }
    void shape(std::pair<int, int> k, int depths, int methods, int environments, int staff)
    {
        for (int n : {3, 4, 5}) clearRound(n, k);
        for (int i = 1; i <= depths; ++i)
            exec(U("INSERT INTO [%1] (業務コード, 出力順, 調査地区, 調査回, 整列番号, 水深, 水温) VALUES (?, ?, ?, ?, ?, ?, ?)").arg(kT + U("3")),
                 {Value(i), Value(k.first), Value(k.second), Value(i), Value(double(i)), Value(20.0 - i * 0.5)});
        for (int i = 1; i <= methods; ++i)
            exec(U("INSERT INTO [%1] (業務コード, 出力順, 調査地区, 調査回, コドラート番号, 底生採集方法, 底生採集方法コード, 規格1, 規格2, 規格3) "
                   "VALUES (?, ?, ?, ?, ?, ?, 1, 15, 15, 1)").arg(kT + U("4")),
                 {Value(i), Value(k.first), Value(k.second), Value(i), Value(QStringLiteral("エクマンバージ採泥器%1").arg(i))});
        for (int i = 1; i <= environments; ++i)
            exec(U("INSERT INTO [%1] (業務コード, 出力順, 調査地区, 調査回, 底生環境区分コード, 底生環境区分, 環境の有無, 採集の実施, 採集面積) "
                   "VALUES (?, ?, ?, ?, ?, ?, 1, 1, 0.25)").arg(kT + U("5")),
                 {Value(i), Value(k.first), Value(k.second), Value(i), Value(QStringLiteral("湖底%1").arg(i))});
        exec(U("DELETE FROM T_調査担当者一覧 WHERE 業務コード=? AND 調査地区=? AND 調査回=?"), {Value(k.first), Value(k.second)});
        for (int i = 1; i <= staff; ++i)
            exec(U("INSERT INTO T_調査担当者一覧 (業務コード, 調査地区, 調査回, 箇所番号, テーブル番号, 区分, 氏名, 所属, 整列番号) "
                   "VALUES (?, ?, ?, 0, 3046, 3, ?, '水生生物研究所', ?)"),
                 {Value(k.first), Value(k.second), Value(QStringLiteral("担当者%1").arg(i)), Value(i)});
    }
    std::unique_ptr<xlsx::Workbook> make(const QString& name)
    {
        label = name;
        lastPath = run(1, 205, kLake);
        EXPECT_FALSE(lastPath.isEmpty()) << messages().join(u'\n').toStdString();
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        return lastPath.isEmpty() ? nullptr : reopen(lastPath, kLake);
    }
    QString lastPath;
};

TEST_F(LakeSheetTest, EveryRoundOfTheSamplesLakeDistrictsGetsItsPageWithItsDates)
{
    start(SampleEdition::Dam);
    QStringList expected;
    for (const QString& d : rowsOf(U("SELECT 調査地区, 地区番号 FROM [%1] WHERE 業務コード=? ORDER BY 出力順").arg(kT + U("1"))))
        for (const QString& r : rowsOf(U("SELECT 調査回, 調査年月日1 FROM [%1] WHERE 業務コード=? AND 調査地区=? ORDER BY 出力順").arg(kT + U("2")),
                                       {Value(d.section(u'|', 0, 0).toInt())})) {
            EXPECT_FALSE(r.section(u'|', 1, 1).isEmpty()) << "the run writes the round's dates";
            expected << d.section(u'|', 1, 1) + u'|' + r.section(u'|', 0, 0);
        }
    ASSERT_FALSE(expected.isEmpty());
    auto wb = make(U("sample"));
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    QStringList shown;
    for (long p = 1; p <= expected.size(); ++p) {
        shown << ws->text(int(row(p, 5)), 5) + u'|' + ws->text(int(row(p, 8)), 3);
        EXPECT_TRUE(ws->text(int(row(p, 8)), 9).startsWith(U("2026年"))) << p;
        EXPECT_EQ(ws->text(int(row(p, 2)), 21), ReportLib.KihonData.ダム名);
        EXPECT_EQ(ws->text(int(row(p, 2)), 15), ReportLib.KihonData.水系名);
    }
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$AF$%1").arg(48 * expected.size()));
    expectPrintedPages(lastPath, int(expected.size()));
}

TEST_F(LakeSheetTest, PageBoundariesOfDepthsMethodsEnvironmentsAndStaff)
{
    start(SampleEdition::Dam);
    const auto k = keepFirstRound();
    struct Case {
        const char* name;
        int depths, methods, environments, staff;
        long pages;
    } cases[] = {{"20d_3m_12e_7s", 20, 3, 12, 7, 1}, {"21d_3m_12e_7s", 21, 3, 12, 7, 2}, {"20d_4m_12e_7s", 20, 4, 12, 7, 2},
                 {"20d_3m_13e_7s", 20, 3, 13, 7, 2}, {"20d_3m_12e_8s", 20, 3, 12, 8, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shape(k, c.depths, c.methods, c.environments, c.staff);
        auto wb = make(U(c.name));
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$AF$%1").arg(48 * c.pages));
        for (int i = 0; i < c.depths; ++i) {
            const long p = 1 + i / 20, line = (i % 20) / 10;
            EXPECT_EQ(ws->text(int(row(p, 10 + 2 * line)), int(13 + 2 * (i % 10))), QString::number(i + 1)) << i;
        }
        for (int i = 0; i < c.methods; ++i) EXPECT_TRUE(ws->text(int(row(1 + i / 3, 19 + i % 3)), 3).endsWith(QString::number(i + 1))) << i;
        for (int i = 0; i < c.environments; ++i)
            EXPECT_EQ(ws->text(int(row(1 + i / 12, 23 + i % 12)), 3), QStringLiteral("湖底%1").arg(i + 1)) << i;
        for (int i = 0; i < c.staff; ++i)
            EXPECT_EQ(ws->text(int(row(1 + i / 7, 37 + i % 7)), 25), QStringLiteral("担当者%1").arg(i + 1)) << i;
        EXPECT_EQ(ws->text(int(row(1, 37)), 21), U("調査担当者"));
        if (c.staff == 8) {
            EXPECT_EQ(ws->text(int(row(2, 37)), 21), U("調査担当者")) << "a role's first person on a new page has its label";
        }
        // Continuation pages repeat rows 1-8, the values of rows 15-17 and the remark; not row 14.
        for (long p = 2; p <= c.pages; ++p) {
            EXPECT_EQ(ws->text(int(row(p, 5)), 5), ws->text(int(row(1, 5)), 5));
            EXPECT_EQ(ws->text(int(row(p, 8)), 3), ws->text(int(row(1, 8)), 3));
            for (const auto& [r, col] : std::vector<std::pair<int, int>>{{15, 9}, {15, 16}, {16, 16}, {17, 16}, {36, 3}})
                EXPECT_EQ(ws->text(int(row(p, r)), col), ws->text(int(row(1, r)), col)) << r << ',' << col;
            EXPECT_TRUE(ws->text(int(row(p, 14)), 9).isEmpty());
        }
        for (long p = 1; p <= c.pages; ++p) {
            double h = 0;
            for (long r = 23; r <= 35; ++r) h += ws->rowHeight(int(row(p, r)));
            EXPECT_NEAR(h, 12 * 15 + 6, 0.01) << p;
        }
        expectPrintedPages(lastPath, int(c.pages));
    }
}

TEST_F(LakeSheetTest, RoundValuesAsTheSheetShowsThem)
{
    start(SampleEdition::Dam);
    keepFirstRound();
    // The first method's sizes: one measured, one stored 0 (older rows hold 0
    // where nothing was entered), one not entered; a sampler size is never 0.
    output->Execute(U("UPDATE [%1] SET 規格1=15, 規格2=0, 規格3=NULL WHERE 業務コード=? AND コドラート番号=1").arg(kT + U("4")), {Value(project.code)});
    const auto v = [](const std::optional<double>& q) { return q ? Value(*q) : Value::null(); };
    struct Case {
        const char* name;
        int sedimentCode;
        const char* sedimentOther;
        std::optional<double> sizeFrom, sizeTo, level, air, mudTemperature, depth, transparency, oxidised;
        const char* date2;
        const char* sediment;
        const char* levelText;
        const char* airText;
        const char* mudText;
        const char* depthText;
        const char* transparencyText;
        const char* oxidisedText;
        const char* dateText;
    } cases[] = {
        // Nothing measured: nothing printed, no unit alone.
        {"a", 99, "", std::nullopt, std::nullopt, 12.34, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, "", "その他（）",
         "12.3", "", "", "", "", "", "2026年7月14日"},
        // No particle size entered: the sediment without a "(0～0cm）".
        {"b", 2, "", std::nullopt, std::nullopt, std::nullopt, 21.5, 8.5, 42.0, 3.2, 1.5, "2026/07/16", "砂泥", "", "21.5", "8.5℃", "42",
         "3.2", "1.5", "2026年7月14日～\n7月16日"},
        // Measured zeros print 0 with their unit; a depth or a transparency is never 0.
        {"c", 2, "", 0.0, 2.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, "", "砂泥(0～2cm）", "0.0", "0", "0℃", "", "", "0", "2026年7月14日"},
        // One bound entered: an open range.
        {"d", 2, "", 3.0, std::nullopt, 478.5, 10.0, 6.5, 40.0, 2.0, 2.5, "", "砂泥(3cm～）", "478.5", "10", "6.5℃", "40", "2", "2.5",
         "2026年7月14日"},
        {"e", 2, "", std::nullopt, 5.0, 478.5, 10.0, 6.5, 40.0, 2.0, 2.5, "", "砂泥(～5cm）", "478.5", "10", "6.5℃", "40", "2", "2.5",
         "2026年7月14日"},
        // A lower bound of 0 without an upper one is the older rows' "nothing entered".
        {"f", 2, "", 0.0, 0.0, 478.5, 10.0, 6.5, 40.0, 2.0, 2.5, "", "砂泥", "478.5", "10", "6.5℃", "40", "2", "2.5", "2026年7月14日"},
        // The round form takes the sizes for its third entry (code 3 of the shipped list): they print with it.
        {"g", 3, "", 0.0, 2.0, 478.5, 10.0, 6.5, 40.0, 2.0, 2.5, "", "砂泥(0～2cm）", "478.5", "10", "6.5℃", "40", "2", "2.5",
         "2026年7月14日"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        output->Execute(U("UPDATE [%1] SET 底質の性状コード=?, 底質の性状=?, 底質の性状その他=?, 底質の性状1=?, 底質の性状2=?, 貯水位=?, 気温=?, 泥温=?, "
                          "水深=?, 透明度=?, 酸化層厚=?, 調査年月日1=?, 調査年月日2=? WHERE 業務コード=?").arg(kT + U("2")),
                        {Value(c.sedimentCode), Value(U("砂泥")), Value(U(c.sedimentOther)), v(c.sizeFrom), v(c.sizeTo), v(c.level), v(c.air),
                         v(c.mudTemperature), v(c.depth), v(c.transparency), v(c.oxidised), Value(U("2026/07/14")), Value(U(c.date2)),
                         Value(project.code)});
        auto wb = make(U(c.name));
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->text(15, 16), U(c.sediment));
        EXPECT_EQ(ws->text(8, 29), U(c.levelText));
        EXPECT_EQ(ws->text(8, 26), U(c.airText));
        EXPECT_EQ(ws->text(17, 16), U(c.mudText));
        EXPECT_EQ(ws->text(15, 9), U(c.depthText));
        EXPECT_EQ(ws->text(14, 9), U(c.transparencyText));
        EXPECT_EQ(ws->text(16, 9), U(c.oxidisedText));
        // The start time as the run wrote it from the round (hours and minutes).
        EXPECT_EQ(ws->text(8, 14), U("09:00"));
        EXPECT_EQ(ws->text(8, 9).replace(U("\r\n"), U("\n")), U(c.dateText));
        EXPECT_EQ(ws->text(19, 16), U("15"));
        EXPECT_EQ(ws->text(19, 22), QString());
        EXPECT_EQ(ws->text(19, 27), QString());
        // The headings give the units the values are entered in.
        EXPECT_EQ(ws->text(16, 1), U("酸化層厚(mm)"));
        EXPECT_EQ(ws->text(18, 16), U("規格1(cm)"));
        EXPECT_EQ(ws->text(18, 22), U("規格2(cm)"));
        EXPECT_EQ(ws->text(18, 27), U("規格3(回)"));
    }
    expectPrintedPages(lastPath, int(1));
}

// Environments of fitted height: a line that passes the 180 points of its
// page moves to the next page, the rows it leaves blank and sharing what the
// page has left under a medium line; a line taller than a whole page stands
// alone on its page at the page's height (the page's other rows hidden), the
// last message naming the sheet whose line was cut; the last page hides
// empty rows for its taller line and row 35 takes the rest.
TEST_F(LakeSheetTest, ALineTallerThanAPageStandsAloneCutAndTheLastMessageSaysSo)
{
    start(SampleEdition::Dam);
    const auto k = keepFirstRound();
    shape(k, 1, 1, 4, 1);
    const QString reason = U("増水のため岸に近づけず、採集を見合わせた。");
    const auto setReason = [&](int line, const QString& text) {
        output->Execute(U("UPDATE [%1] SET 理由=? WHERE 業務コード=? AND 調査地区=? AND 調査回=? AND 底生環境区分コード=?").arg(kT + U("5")),
                        {Value(text), Value(project.code), Value(k.first), Value(k.second), Value(line)});
    };
    setReason(2, reason.repeated(40));
    setReason(3, reason.repeated(2));
    auto wb = make(U("tall_lines"));
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AF$144"));
    // Page 1: the first line, the rest blank under a medium line.
    EXPECT_EQ(ws->text(int(row(1, 23)), 3), U("湖底1"));
    for (long r = 24; r <= 34; ++r) EXPECT_TRUE(ws->text(int(row(1, r)), 3).isEmpty()) << r;
    for (long c = 1; c <= 32; ++c) EXPECT_EQ(ws->borderAt(int(row(1, 23)), int(c), xlsx::xlEdgeBottom), xlsx::LineStyle::Medium) << c;
    // Page 2: the tall line alone at the page's 180 points.
    EXPECT_EQ(ws->text(int(row(2, 23)), 3), U("湖底2"));
    EXPECT_TRUE(ws->text(int(row(2, 23)), 20).startsWith(reason));
    EXPECT_DOUBLE_EQ(ws->rowHeight(int(row(2, 23))), 180.0);
    for (long r = 24; r <= 34; ++r) EXPECT_DOUBLE_EQ(ws->rowHeight(int(row(2, r))), 0.0) << r;
    // Page 3: the two lines left, an empty row hidden for the taller one.
    EXPECT_EQ(ws->text(int(row(3, 23)), 3), U("湖底3"));
    EXPECT_EQ(ws->text(int(row(3, 24)), 3), U("湖底4"));
    EXPECT_GT(ws->rowHeight(int(row(3, 23))), 15.0);
    EXPECT_DOUBLE_EQ(ws->rowHeight(int(row(3, 34))), 0.0);
    for (long p = 1; p <= 3; ++p) {
        double h = 0;
        for (long r = 23; r <= 35; ++r) h += ws->rowHeight(int(row(p, r)));
        EXPECT_NEAR(h, 12 * 15 + 6, 0.01) << p;
    }
    // Nothing left in the measuring columns.
    for (long p = 1; p <= 3; ++p)
        for (long r = 23; r <= 34; ++r)
            for (long c : {34, 35}) EXPECT_TRUE(ws->text(int(row(p, r)), int(c)).isEmpty()) << p << ',' << r << ',' << c;
    expectPrintedPages(lastPath, 3);
    // The last message names the sheet whose line was cut, as a warning.
    ASSERT_TRUE(boxes && boxes->count() > 0);
    const MessageBoxCall last = boxes->last();
    EXPECT_TRUE(last.text.startsWith(U("終了しました。"))) << last.text.toStdString();
    EXPECT_TRUE(last.text.contains(U("\r\n・「現地調査票1-1（ダム湖）」（1 行）"))) << last.text.toStdString();
    EXPECT_EQ(last.icon(), vbExclamation);

    // Without the tall line the last message names no sheet.
    setReason(2, QString());
    wb = make(U("no_tall_line"));
    ASSERT_TRUE(wb);
    EXPECT_FALSE(boxes->last().text.contains(U("（1 行）"))) << boxes->last().text.toStdString();
    EXPECT_EQ(boxes->last().icon(), vbInformation);
}

TEST_F(LakeSheetTest, NoDistrictsAndACancel)
{
    start(SampleEdition::Dam);
    QTimer::singleShot(0, [] { ReportLib.CancelFlag = true; });
    label = U("cancel");
    EXPECT_TRUE(run(1, 205, kLake).isEmpty()) << "a cancelled sheet is not saved";
    exec(U("DELETE FROM [%1] WHERE 業務コード=?").arg(kT + U("1")));
    auto wb = make(U("no_districts"));
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->text(3, 1), U("対象データがありません"));
    EXPECT_EQ(wb->sheet(1)->text(2, 21), ReportLib.KihonData.ダム名);
}

}  // namespace benthic_lake_field_sheet
}  // namespace
}  // namespace fendle::test
