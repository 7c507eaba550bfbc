// The benthic survey district list (現地調査地区一覧: 整理 201 river, 現地調査
// 207 dam) over the sample aggregated by the run: every round on pages of
// its own with its districts and spots; then, on one round edited from the
// run's own rows, the page boundaries (29 counted rows river; 28 rows and
// 588 pt dam, a tall row, merged district cells), the conversions, no data
// and a cancel. One aggregation an edition.

#include "reports/benthic/BenthicReportFixture.h"

#include <QTimer>
#include <cmath>

namespace fendle::test {
namespace district_list_test {

const QString kSheet = U("現地調査地区一覧");
const QString kT = U("T_底生動物_現地調査地区一覧_");

class BenthicDistrictListTest : public BenthicReportTest {
protected:
    static long row(long page, long r) { return (page - 1) * 38 + r; }
    std::unique_ptr<xlsx::Workbook> make(const QString& name)
    {
        label = name;
        lastPath = dam ? run(1, 207, kSheet) : run(2, 201, kSheet);
        EXPECT_FALSE(lastPath.isEmpty()) << messages().join(u'\n').toStdString();
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        return lastPath.isEmpty() ? nullptr : reopen(lastPath, kSheet);
    }
    // Rows a round takes: one a spot, at least one a district.
    long roundRows(int round)
    {
        long rows = 0;
        for (const QString& d : rowsOf(U("SELECT 調査地区 FROM [%1] WHERE 業務コード=? AND 調査回=?").arg(kT + U("2")), {Value(round)}))
            rows += std::max<long>(1, rowsOf(U("SELECT 1 FROM [%1] WHERE 業務コード=? AND 調査回=? AND 調査地区=?").arg(kT + U("3")),
                                             {Value(round), Value(d.toInt())}).size());
        return rows;
    }
    // The first round's first district alone, with `spots` spots copied from its first.
    std::pair<int, int> oneDistrict(int spots, int rounds = 1)
    {
        const QStringList r = rowsOf(U("SELECT 調査回 FROM [%1] WHERE 業務コード=? ORDER BY 出力順").arg(kT + U("1")));
        EXPECT_GE(r.size(), rounds);
        const int round = r.value(0).toInt();
        const QStringList d = rowsOf(U("SELECT 調査地区 FROM [%1] WHERE 業務コード=? AND 調査回=? ORDER BY 出力順").arg(kT + U("2")), {Value(round)});
        EXPECT_FALSE(d.isEmpty());
        const int district = d.value(0).toInt();
        exec(U("DELETE FROM [%1] WHERE 業務コード=? AND 出力順 NOT IN (SELECT 出力順 FROM [%1] WHERE 業務コード=? ORDER BY 出力順 LIMIT ?)").arg(kT + U("1")),
             {Value(project.code), Value(rounds)});
        exec(U("DELETE FROM [%1] WHERE 業務コード=? AND NOT (調査回=? AND 調査地区=?)").arg(kT + U("2")), {Value(round), Value(district)});
        setSpots(round, district, spots);
        return {round, district};
    }
    void setSpots(int round, int district, int spots, const QString& environment = U("砂泥"))
    {
        exec(U("DELETE FROM [%1] WHERE 業務コード=? AND 調査回=? AND 調査地区=?").arg(kT + U("3")), {Value(round), Value(district)});
        for (int i = 1; i <= spots; ++i)
            exec(U("INSERT INTO [%1] (業務コード, 出力順, 調査回, 調査地区, 整列番号, 水域環境区分コード, 水域環境区分, 底生環境区分名, 定量, 定性) "
                   "VALUES (?, ?, ?, ?, ?, 1010, '平瀬', ?, 1, 1)").arg(kT + U("3")),
                 {Value(i), Value(round), Value(district), Value(i), Value(environment + QString::number(i))});
    }
    // A copy of the round's first district under another key, its number marked.
    void addDistrict(int round, int order, int district)
    {
        output->Execute(U("INSERT INTO [%1] (業務コード, 出力順, 調査回, 調査地区, 河川名, ダム湖環境エリア区分, 地区番号, 地区名, 河川形態コード, 河川形態) "
               "SELECT 業務コード, ?, 調査回, ?, 河川名, ダム湖環境エリア区分, 地区番号 || '-' || ?, 地区名, 河川形態コード, 河川形態 "
               "FROM [%1] WHERE 業務コード=? AND 調査回=? LIMIT 1").arg(kT + U("2")),
             {Value(order), Value(district), Value(district), Value(project.code), Value(round)});
    }
    QString lastPath;
};

TEST_F(BenthicDistrictListTest, RiverRoundsDistrictsSpotsAndPageBoundaries)
{
    start(SampleEdition::River);
    // The sample: each round on max(1, ⌈rows / 29⌉) pages, its header on each.
    const QStringList rounds = rowsOf(U("SELECT 調査回, 季節, 時期 FROM [%1] WHERE 業務コード=? ORDER BY 出力順").arg(kT + U("1")));
    ASSERT_FALSE(rounds.isEmpty());
    const QStringList first = rowsOf(U("SELECT 河川名, 地区番号, 地区名, 調査地区 FROM [%1] WHERE 業務コード=? AND 調査回=? ORDER BY 出力順").arg(kT + U("2")),
                                     {Value(rounds[0].section(u'|', 0, 0).toInt())});
    ASSERT_FALSE(first.isEmpty()) << "the run writes the districts of the sample's rounds";
    {
        auto wb = make(U("sample"));
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        long page = 1;
        for (const QString& r : rounds) {
            const long pages = std::max<long>(1, (roundRows(r.section(u'|', 0, 0).toInt()) + 28) / 29);
            for (long p = page; p < page + pages; ++p) {
                EXPECT_EQ(ws->text(int(row(p, 5)), 1), r.section(u'|', 0, 0)) << p;
                EXPECT_EQ(ws->text(int(row(p, 5)), 5), r.section(u'|', 1, 1)) << p;
                EXPECT_EQ(ws->text(int(row(p, 5)), 10), r.section(u'|', 2, 2)) << p;
                EXPECT_EQ(ws->text(int(row(p, 2)), 22), ReportLib.KihonData.河川名);
                EXPECT_EQ(ws->text(int(row(p, 2)), 15), ReportLib.KihonData.水系名);
                EXPECT_EQ(ws->text(int(row(p, 2)), 1), ReportLib.KihonData.地整_都道府県名);
            }
            page += pages;
        }
        EXPECT_EQ(ws->text(10, 1), first[0].section(u'|', 0, 0));
        EXPECT_EQ(ws->text(10, 4), first[0].section(u'|', 1, 1));
        EXPECT_EQ(ws->text(10, 8), first[0].section(u'|', 2, 2));
        EXPECT_FALSE(ws->text(10, 26).isEmpty()) << "the first district's first spot beside it";
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$AI$%1").arg(38 * (page - 1)));
        expectPrintedPages(lastPath, int(page - 1));
    }

    // One district of 29 spots fills page 1; a 30th goes on at row 10 of
    // page 2 beside the district's cells again; the second round follows on
    // a page of its own.
    const auto [round, district] = oneDistrict(29, 2);
    const QStringList kept = rowsOf(U("SELECT 調査回, 季節 FROM [%1] WHERE 業務コード=? ORDER BY 出力順").arg(kT + U("1")));
    ASSERT_EQ(kept.size(), 2);
    exec(U("DELETE FROM [%1] WHERE 業務コード=? AND 調査回=?").arg(kT + U("2")), {Value(kept[1].section(u'|', 0, 0).toInt())});
    exec(U("UPDATE [%1] SET 距離1=1.5, 距離2=2, 感潮の有無=1, 河川形態コード=99, 河川形態その他=NULL WHERE 業務コード=?").arg(kT + U("2")));
    struct Case {
        const char* name;
        int spots;
        long pages;
    } cases[] = {{"29_spots", 29, 2}, {"30_spots", 30, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setSpots(round, district, c.spots);
        auto wb = make(U(c.name));
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->text(10, 13), U("1.5～2"));
        EXPECT_EQ(ws->text(10, 16), U("有"));
        EXPECT_TRUE(ws->text(10, 19).isEmpty()) << "code 99 without a text leaves the template's cell";
        for (int i = 0; i < c.spots; ++i) {
            const long p = 1 + i / 29, r = row(p, 10 + i % 29);
            EXPECT_EQ(ws->text(int(r), 26), QStringLiteral("砂泥%1").arg(i + 1)) << i;
            EXPECT_EQ(ws->text(int(r), 21), U("1.平瀬")) << i;
            EXPECT_EQ(ws->text(int(r), 32), U("○")) << i;
            EXPECT_EQ(ws->text(int(r), 4).isEmpty(), i % 29 != 0) << "the district's cells on its first row of a page: " << i;
        }
        EXPECT_EQ(ws->text(int(row(c.pages - 1, 5)), 1), QString::number(round));
        EXPECT_EQ(ws->text(int(row(c.pages, 5)), 1), kept[1].section(u'|', 0, 0)) << "the next round on a page of its own";
        EXPECT_EQ(ws->text(int(row(c.pages, 5)), 5), kept[1].section(u'|', 1, 1));
        EXPECT_TRUE(ws->text(int(row(c.pages, 10)), 1).isEmpty()) << "a round without districts";
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$AI$%1").arg(38 * c.pages));
        for (long p = 2; p <= c.pages; ++p) EXPECT_TRUE(ws->rowBreaks().contains(int(row(p, 1)))) << p;
        for (long r = 10; r <= 38; ++r) EXPECT_DOUBLE_EQ(ws->rowHeight(int(r)), 21.0) << "long texts shrink, rows keep 21 pt";
        expectPrintedPages(lastPath, int(c.pages));
    }

    // Conversions: a reversed range shows its low end; a district without
    // spots takes one row; a code outside the classes shows the text alone;
    // 定量 2 shows no mark; a district without a key is district 0.
    exec(U("UPDATE [%1] SET 距離1=2, 距離2=1.5, 感潮の有無=NULL, 河川形態コード=1, 河川形態='早瀬型' WHERE 業務コード=?").arg(kT + U("2")));
    setSpots(round, district, 1);
    exec(U("UPDATE [%1] SET 水域環境区分コード=9999, 定量=2 WHERE 業務コード=?").arg(kT + U("3")));
    addDistrict(round, 99, 0);
    exec(U("UPDATE [%1] SET 調査地区=NULL WHERE 業務コード=? AND 出力順=99").arg(kT + U("2")));
    {
        auto wb = make(U("conversions"));
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->text(10, 13), U("2"));
        EXPECT_EQ(ws->text(10, 16), U("無"));
        EXPECT_EQ(ws->text(10, 19), U("早瀬型"));
        EXPECT_EQ(ws->text(10, 21), U("平瀬"));
        EXPECT_TRUE(ws->text(10, 32).isEmpty());
        EXPECT_EQ(ws->text(10, 34), U("○"));
        EXPECT_TRUE(ws->text(11, 4).endsWith(U("-0"))) << "the keyless district on the next row";
        EXPECT_TRUE(ws->text(11, 21).isEmpty());
        EXPECT_TRUE(ws->text(12, 4).isEmpty());
    }

    // A cancel saves nothing; no rounds: the header and the no-data text.
    QTimer::singleShot(0, [] { ReportLib.CancelFlag = true; });
    label = U("cancel");
    EXPECT_TRUE(run(2, 201, kSheet).isEmpty()) << "a cancelled sheet is not saved";
    exec(U("DELETE FROM [%1] WHERE 業務コード=?").arg(kT + U("1")));
    auto wb = make(U("no_data"));
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->text(3, 1), U("対象データがありません"));
    EXPECT_EQ(wb->sheet(1)->text(2, 22), ReportLib.KihonData.河川名);
    expectPrintedPages(lastPath, 1);
}

TEST_F(BenthicDistrictListTest, DamRowsByHeightMergedDistrictsAndATallRow)
{
    start(SampleEdition::Dam);
    const QStringList rounds = rowsOf(U("SELECT 調査回, 季節, 時期 FROM [%1] WHERE 業務コード=? ORDER BY 出力順").arg(kT + U("1")));
    ASSERT_FALSE(rounds.isEmpty());
    {
        auto wb = make(U("sample"));
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        // The sample's rounds fit a page each (their rows are single lines).
        ASSERT_LE(roundRows(rounds[0].section(u'|', 0, 0).toInt()), 28);
        for (long p = 1; p <= rounds.size(); ++p) {
            const QString r = rounds[int(p - 1)];
            EXPECT_EQ(ws->text(int(row(p, 5)), 1), r.section(u'|', 0, 0)) << p;
            EXPECT_EQ(ws->text(int(row(p, 5)), 2), r.section(u'|', 1, 1)) << p;
            EXPECT_EQ(ws->text(int(row(p, 2)), 7), ReportLib.KihonData.ダム名);
            EXPECT_EQ(ws->text(int(row(p, 2)), 5), ReportLib.KihonData.水系名);
        }
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$I$%1").arg(38 * rounds.size()));
        expectPrintedPages(lastPath, int(rounds.size()));
    }

    const auto [round, district] = oneDistrict(28);
    exec(U("UPDATE [%1] SET 河川形態コード=99, 河川形態その他=NULL, 河川形態='湛水域' WHERE 業務コード=?").arg(kT + U("2")));
    // 28 rows of 21 pt fill the page exactly; a 29th goes to page 2 beside
    // the district's cells again, rows 1-5 repeated; three spots merge A:E.
    struct Case {
        const char* name;
        int spots;
        long pages;
    } cases[] = {{"3_spots", 3, 1}, {"28_spots", 28, 1}, {"29_spots", 29, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setSpots(round, district, c.spots);
        auto wb = make(U(c.name));
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->text(10, 5), U("湛水域")) << "code 99 without a text shows 河川形態";
        for (int i = 0; i < c.spots; ++i) {
            const long r = row(1 + i / 28, 10 + i % 28);
            EXPECT_EQ(ws->text(int(r), 7), QStringLiteral("砂泥%1").arg(i + 1)) << i;
            EXPECT_EQ(ws->text(int(r), 6), U("1.瀬")) << i;
            EXPECT_EQ(ws->text(int(r), 8), U("○")) << i;
        }
        const long onFirst = std::min(c.spots, 28);
        for (long col = 1; col <= 5; ++col) {
            const xlsx::CellRect area = ws->mergeArea(10, int(col));
            EXPECT_EQ(area, (xlsx::CellRect{10, int(col), int(9 + onFirst), int(col)})) << col;
        }
        if (c.pages == 2) {
            EXPECT_EQ(ws->text(int(row(2, 10)), 3), ws->text(10, 3)) << "the district's cells again";
            EXPECT_EQ(ws->text(int(row(2, 5)), 1), QString::number(round));
            EXPECT_TRUE(ws->mergeArea(int(row(2, 10)), 1).isSingle()) << "one row: nothing merged";
        }
        double h = 0;
        for (long r = 10; r <= 37; ++r) h += ws->rowHeight(int(r));
        EXPECT_DOUBLE_EQ(h, 588.0);
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$I$%1").arg(38 * c.pages));
        expectPrintedPages(lastPath, int(c.pages));
    }

    // A tall 27th row (a long habitat text) after 26 rows of 21 pt passes
    // 588 pt: it and the page's last row become blank rows that keep the
    // page at 588 pt, and the row goes on at row 10 of page 2.
    setSpots(round, district, 27);
    output->Execute(U("UPDATE [%1] SET 底生環境区分名=? WHERE 業務コード=? AND 整列番号=27").arg(kT + U("3")),
                    {Value(QString(U("礫まじりの砂泥")).repeated(12)), Value(project.code)});
    {
        auto wb = make(U("tall_row"));
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_TRUE(ws->text(int(row(1, 36)), 7).isEmpty()) << "the tall row moved on";
        EXPECT_TRUE(ws->text(int(row(2, 10)), 7).startsWith(U("礫まじり")));
        EXPECT_EQ(ws->text(int(row(2, 10)), 3), ws->text(10, 3));
        double h = 0;
        for (long r = 10; r <= 37; ++r) h += ws->rowHeight(int(r));
        EXPECT_DOUBLE_EQ(h, 588.0);
        EXPECT_GT(ws->rowHeight(int(row(2, 10))), 21.0);
        EXPECT_EQ(std::fmod(ws->rowHeight(int(row(2, 10))), 1.0), 0.0) << "whole points";
        expectPrintedPages(lastPath, 2);
    }

    // 定量 2 "不明", 定性 0 nothing; a district without spots takes one row.
    setSpots(round, district, 1);
    exec(U("UPDATE [%1] SET 定量=2, 定性=0, 水域環境区分コード=9999 WHERE 業務コード=?").arg(kT + U("3")));
    addDistrict(round, 99, 777);
    {
        auto wb = make(U("marks"));
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->text(10, 8), U("不明"));
        EXPECT_TRUE(ws->text(10, 9).isEmpty());
        EXPECT_EQ(ws->text(10, 6), U("平瀬"));
        EXPECT_TRUE(ws->text(11, 2).endsWith(U("-777")));
        EXPECT_TRUE(ws->text(11, 6).isEmpty());
        EXPECT_TRUE(ws->text(12, 2).isEmpty());
    }
    exec(U("DELETE FROM [%1] WHERE 業務コード=?").arg(kT + U("1")));
    auto wb = make(U("no_data"));
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->text(3, 1), U("対象データがありません"));
    EXPECT_EQ(wb->sheet(1)->text(2, 7), ReportLib.KihonData.ダム名);
}

}  // namespace district_list_test
}  // namespace fendle::test
