// The dam layout of the stocking, spawning and closed-section list
// (事前調査 107) made through the report run over the dam sample survey:
// 34-row pages of 28 rows of 21 pt, rows as tall as their longest text, every
// page's data rows 588 pt high whatever their heights, the last page's spare
// rows hidden and its balancing row padded.

#include "reports/fish/FishCaseHelpers.h"
#include "reports/fish/FishReportFixture.h"

#include "platform/xlsx/Range.h"
#include "platform/xlsx/XlConstants.h"

#include <cmath>
#include <map>

using namespace fendle;
using namespace fendle::test;

namespace {
namespace fish_dam_stocking_list {

const QString kStocking = U("放流場所産卵場所禁漁区間");
const QString kTable = U("T_魚類_放流場所産卵場所禁漁区間");
constexpr long kPageRows = 34, kBalancingRowHeight = 6;

class DamStockingListTest : public FishReportTest {
protected:
    // n rows of catalog species; the rows in `tall` get a remark of that many lines.
    void stockingRows(int n, const std::map<int, int>& tall = {})
    {
        rows->clear(kTable);
        const QStringList fish = CatalogFishNames(sample->catalog(), 10);
        for (int i = 0; i < n; ++i) {
            QStringList lines{U("放流は毎年春")};
            if (auto it = tall.find(i); it != tall.end())
                for (int l = 1; l < it->second; ++l) lines << U("漁協聞き取り%1").arg(l);
            rows->insert(kTable, {{U("業務コード"), Value(project.code)}, {U("出力順"), Value(i + 1)},
                                  {U("種名"), Value(fish[i % fish.size()])}, {U("河川名"), Value(U("流入河川"))},
                                  {U("距離"), Value(U("2.5"))}, {U("放流場所"), Value(true)}, {U("産卵場所"), Value(false)},
                                  {U("禁漁区間"), Value(i % 2 == 0)}, {U("文献聞き取り先"), Value(U("○○漁業協同組合"))},
                                  {U("備考"), Value(lines.join(u'\n'))}});
        }
    }

    // Every page's data rows and balancing row measure 588 pt and the template's 6 pt.
    void expectEvenPages(xlsx::Worksheet* ws, long pages, const std::string& name)
    {
        for (long p = 0; p < pages; ++p)
            EXPECT_DOUBLE_EQ(RowsHeight(ws, p * kPageRows + 5, p * kPageRows + 33), 588.0 + kBalancingRowHeight)
                << name << " page " << p + 1;
        for (long r = 1; r <= pages * kPageRows; ++r) EXPECT_TRUE(ws->text(int(r), 24).isEmpty()) << name << " row " << r;
    }
};

TEST_F(DamStockingListTest, TheSampleListWithTheDamNameItsMarksAndSources)
{
    start(SampleEdition::Dam);
    // A mark left unfilled (Null) shows no mark; a long source makes its row grow.
    const QString source = U("○○県内水面漁業協同組合連合会の放流記録及び同組合長への聞き取り（令和六年七月実施）、"
                             "並びに県水産試験場の事業報告書");
    rows->insert(kTable, {{U("業務コード"), Value(project.code)}, {U("出力順"), Value(99)}, {U("種名"), Value(U("サクラマス"))},
                          {U("放流場所"), Value::null()}, {U("産卵場所"), Value(true)}, {U("禁漁区間"), Value::null()},
                          {U("文献聞き取り先"), Value(source)}});
    const QString path = run(0, 107, kStocking);
    ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
    EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
    auto wb = reopen(path, kStocking);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    expectDamHeader(ws, {1, 4, 8, 15, 22});
    const KihonRecord& k = ReportLib.KihonData;

    auto src = output->OpenRecordset(U("SELECT * FROM T_魚類_放流場所産卵場所禁漁区間 WHERE 業務コード=? ORDER BY 出力順"),
                                     kRsReadOnly, {project.code});
    long row = 5;
    for (; !src->Eof(); src->MoveNext(), ++row) {
        for (const auto& [col, name] : {std::pair{2, "種名"}, std::pair{3, "河川名"}, std::pair{4, "距離"},
                                        std::pair{11, "文献聞き取り先"}, std::pair{23, "備考"}})
            EXPECT_EQ(ws->text(int(row), col), src->Fields(U(name)).StrOr()) << row << name;
        for (const auto& [col, name] : {std::pair{5, U("放流場所")}, std::pair{7, U("産卵場所")}, std::pair{9, U("禁漁区間")}})
            EXPECT_EQ(ws->text(int(row), col), src->Fields(name).BoolOr(false) ? U("○") : QString()) << row << name.toStdString();
    }
    ASSERT_GT(row, 6);
    const long last = row - 1;
    EXPECT_EQ(ws->text(int(last), 11), source);
    EXPECT_TRUE(ws->text(int(last), 5).isEmpty());
    EXPECT_TRUE(ws->text(int(last), 9).isEmpty());
    EXPECT_EQ(ws->text(int(last), 7), U("○"));
    EXPECT_GT(ws->rowHeight(int(last)), 21.0);  // the source over K:V, measured in X
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$W$34"));
    expectEvenPages(ws, 1, "sample");
    EXPECT_EQ(ws->activeCell, U("A1"));

    const QJsonObject sheet = openpyxlSheet(path, kStocking);
    EXPECT_EQ(sheet.value(U("cells")).toObject().value(U("O2")).toObject().value(U("v")).toString(), k.ダム名);
    EXPECT_EQ(sheet.value(U("cells")).toObject().value(U("B5")).toObject().value(U("v")).toString(), ws->text(5, 2));
    expectPrintedPages(path, 1);
}

TEST_F(DamStockingListTest, TwentyEightRowsFillAPageTheTwentyNinthOrATallTwentyEighthStartsTheNext)
{
    start(SampleEdition::Dam);
    struct Case {
        int rows;
        std::map<int, int> tall;
        long pages;
        const char* name;
    };
    for (const Case& c : {Case{28, {}, 1, "28"}, Case{29, {}, 2, "29"}, Case{28, {{27, 3}}, 2, "tall28th"}}) {
        stockingRows(c.rows, c.tall);
        label = U(c.name);
        const QString path = run(0, 107, kStocking);
        ASSERT_FALSE(path.isEmpty()) << c.name;
        auto wb = reopen(path, kStocking);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(PrintAreaLastRow(ws), c.pages * kPageRows) << c.name;
        EXPECT_EQ(ws->rowBreaks(), c.pages == 1 ? std::set<int>{} : std::set<int>{35}) << c.name;
        expectEvenPages(ws, c.pages, c.name);
        if (c.rows == 28 && c.tall.empty()) {
            EXPECT_FALSE(ws->text(32, 2).isEmpty());
            EXPECT_DOUBLE_EQ(ws->rowHeight(33), double(kBalancingRowHeight));  // nothing to balance
        }
        if (c.rows == 29) {
            EXPECT_FALSE(ws->text(39, 2).isEmpty());  // row 5 of page 2
        }
        if (!c.tall.empty()) {
            // The tall 28th did not fit under 27 rows: one empty row of the 21 pt
            // left closes page 1 under a medium line, and the record heads page 2.
            EXPECT_TRUE(ws->text(32, 2).isEmpty());
            EXPECT_DOUBLE_EQ(ws->rowHeight(32), 21.0);
            EXPECT_EQ(ws->borderAt(31, 2, xlsx::xlEdgeBottom), xlsx::LineStyle::Medium);
            EXPECT_TRUE(ws->text(39, 23).contains(U("漁協聞き取り2"))) << ws->text(39, 23).toStdString();
            EXPECT_GT(ws->rowHeight(39), 21.0);
        }
        if (c.pages == 2) {
            EXPECT_EQ(ws->text(36, 15), ReportLib.KihonData.ダム名);  // the header repeats
        }
        expectPrintedPages(path, int(c.pages));
    }
}

TEST_F(DamStockingListTest, TheLastPageHidesItsSpareRowsAndPadsTheBalancingRow)
{
    start(SampleEdition::Dam);
    struct Case {
        std::map<int, int> tall;
        int rows;
        const char* name;
    };
    // Three tall rows, or one of a height that is no multiple of 21 pt.
    for (const Case& c : {Case{{{0, 5}, {1, 5}, {2, 5}}, 3, "three"}, Case{{{0, 4}}, 1, "one"}}) {
        stockingRows(c.rows, c.tall);
        label = U(c.name);
        const QString path = run(0, 107, kStocking);
        ASSERT_FALSE(path.isEmpty()) << c.name;
        auto wb = reopen(path, kStocking);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        double written = 0;
        for (int r = 5; r < 5 + c.rows; ++r) {
            EXPECT_GT(ws->rowHeight(r), 21.0) << c.name;
            EXPECT_EQ(ws->rowHeight(r), std::round(ws->rowHeight(r))) << c.name;  // whole points
            written += ws->rowHeight(r);
        }
        // Rows are hidden from the foot of the data rows while the page runs over.
        double run = written;
        long hidden = 0;
        while (run > c.rows * 21.0) run -= 21, ++hidden;
        ASSERT_GT(hidden, 0) << c.name;
        for (long r = 32; r > 32 - hidden; --r) EXPECT_DOUBLE_EQ(ws->rowHeight(int(r)), 0.0) << c.name << " row " << r;
        EXPECT_DOUBLE_EQ(ws->rowHeight(int(32 - hidden)), 21.0) << c.name;
        EXPECT_DOUBLE_EQ(ws->rowHeight(33), kBalancingRowHeight + c.rows * 21.0 - run) << c.name;
        EXPECT_EQ(ws->borderAt(int(32 - hidden), 2, xlsx::xlEdgeBottom), xlsx::LineStyle::Medium) << c.name;
        expectEvenPages(ws, 1, c.name);
        expectPrintedPages(path, 1);
    }
}

TEST_F(DamStockingListTest, NoRowsLeaveTheTemplatePageWithTheHeaderAndItsMessage)
{
    start(SampleEdition::Dam);
    rows->clear(kTable);
    label = U("nodata");
    const QString path = run(0, 107, kStocking);
    ASSERT_FALSE(path.isEmpty());
    auto wb = reopen(path, kStocking);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(3, 1), U("対象データがありません"));
    EXPECT_EQ(ws->text(2, 15), ReportLib.KihonData.ダム名);
    EXPECT_TRUE(ws->text(5, 2).isEmpty());
    EXPECT_TRUE(ws->rowBreaks().empty());
    expectPrintedPages(path, 1);
}

}  // namespace fish_dam_stocking_list
}  // namespace
