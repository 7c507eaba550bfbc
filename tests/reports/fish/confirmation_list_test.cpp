// The fish confirmation list (整理 2) over the sample survey with its species
// rows and column entries replaced: 30 species fill a page, the 31st opens a
// second page whose empty rows go while the print area keeps whole pages;
// 14 entries and the 移動中等 column fill one block of columns, a 15th entry
// adds a block that repeats the species part; no species leaves the notice.

#include "reports/NoDataText.h"
#include "reports/fish/FishCaseHelpers.h"
#include "reports/fish/FishReportFixture.h"

using namespace fendle;
using namespace fendle::test;

namespace {

const QString kList = U("確認状況一覧表");

class FishConfirmationListTest : public FishReportTest {
protected:
    // n species rows of catalog names, all of one order and family.
    void speciesRows(const QStringList& names)
    {
        rows->clear(U("T_魚類_確認状況一覧表_1"));
        rows->clear(U("T_魚類_確認状況一覧表_3"));
        for (int i = 0; i < names.size(); ++i)
            rows->insert(U("T_魚類_確認状況一覧表_1"),
                         {{U("業務コード"), Value(project.code)}, {U("出力順"), Value(i + 1)},
                          {U("No"), Value(QString::number(i + 1))}, {U("種コード"), Value(i + 1)},
                          {U("目名"), Value(U("コイ目"))}, {U("科名"), Value(U("コイ科"))},
                          {U("総合計"), Value(int32_t(2))}, {U("和名"), Value(names[i])},
                          {U("魚類生活型"), Value(U("純淡水魚"))}, {U("移動中等"), Value(int32_t(0))}});
    }
    // m district columns, each with one individual of the first species.
    void entries(int m)
    {
        rows->clear(U("T_魚類_確認状況一覧表_2"));
        for (int i = 0; i < m; ++i) {
            rows->insert(U("T_魚類_確認状況一覧表_2"),
                         {{U("業務コード"), Value(project.code)}, {U("横出力順"), Value(i + 1)}, {U("分類"), Value(int16_t(1))},
                          {U("名称"), Value(U("地区%1").arg(i + 1))}, {U("コード"), Value(int32_t(i + 1))}});
            rows->insert(U("T_魚類_確認状況一覧表_3"),
                         {{U("業務コード"), Value(project.code)}, {U("出力順"), Value(1)}, {U("分類"), Value(int16_t(1))},
                          {U("コード"), Value(int32_t(i + 1))}, {U("個体数"), Value(int32_t(1))}});
        }
    }
};

TEST_F(FishConfirmationListTest, PagesAndBlocksFollowTheSpeciesAndEntries)
{
    start(SampleEdition::River);
    const QStringList names = CatalogFishNames(sample->catalog(), 31);
    ASSERT_EQ(names.size(), 31);
    struct Case {
        int species, entries;
        long lastRow;
        const char* lastColumn;
        long totalsRow;
        int pages;
    };
    const Case cases[] = {{30, 14, 37, "AX", 36, 1}, {31, 15, 74, "CV", 44, 4}};
    for (const Case& c : cases) {
        speciesRows(names.mid(0, c.species));
        entries(c.entries);
        label = QStringLiteral("%1_%2").arg(c.species).arg(c.entries);
        const QString path = run(2, 2, kList);
        ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        auto wb = reopen(path, kList);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$%1$%2").arg(U(c.lastColumn)).arg(c.lastRow)) << c.species;
        // The order and family are written at a page's top and on a change only.
        EXPECT_EQ(ws->text(6, 3), U("コイ目"));
        EXPECT_EQ(ws->text(6, 11), U("コイ科"));
        EXPECT_TRUE(ws->text(7, 3).isEmpty());
        EXPECT_EQ(ws->text(6, 19), names[0]);
        EXPECT_EQ(ws->text(35, 19), names[29]);
        EXPECT_EQ(ws->text(c.totalsRow, 1), U("個体数"));
        EXPECT_EQ(ws->text(c.totalsRow + 1, 1), U("種数"));
        // The first species' individuals in every entry column, the captions once per kind and block.
        EXPECT_EQ(ws->text(6, 36), U("1"));
        EXPECT_EQ(ws->text(5, 36), U("地区1"));
        EXPECT_FALSE(ws->text(4, 36).isEmpty());
        if (c.species == 31) {
            EXPECT_EQ(ws->rowBreaks().count(38), 1u);
            EXPECT_EQ(ws->text(43, 3), U("コイ目"));  // again at the top of page 2
            EXPECT_EQ(ws->text(43, 19), names[30]);
            EXPECT_TRUE(ws->text(36, 1).isEmpty());  // page 1 lost its totals rows
            // The 15th entry fills the first block; the second repeats the species part and holds 移動中等.
            EXPECT_EQ(ws->text(5, 50), U("地区15"));
            EXPECT_EQ(ws->text(6, 50 + 19), names[0]);
            EXPECT_EQ(ws->text(43, 50 + 19), names[30]);
            EXPECT_EQ(ws->text(4, 50 + 36), U("移動中等"));
            // The second block prints on pages of its own.
            EXPECT_EQ(ws->columnBreaks(), std::set<int>{51});
        } else {
            EXPECT_EQ(ws->text(4, 50), U("移動中等"));  // the last column of the one block
            EXPECT_TRUE(ws->columnBreaks().empty());
        }
        const QJsonObject sheet = openpyxlSheet(path, kList);
        EXPECT_EQ(sheet.value(U("cells")).toObject().value(U("S6")).toObject().value(U("v")).toString(), names[0]);
        expectPrintedPages(path, c.pages);
    }
}

TEST_F(FishConfirmationListTest, NoSpeciesLeavesTheNoticeInB6)
{
    for (SampleEdition e : {SampleEdition::River, SampleEdition::Dam}) {
        start(e);
        speciesRows({});
        label = dam ? U("nodata_dam") : U("nodata_river");
        const QString path = run(2, 2, kList);
        ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        auto wb = reopen(path, kList);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->text(6, 2), U("対象データがありません"));
        EXPECT_FALSE(ws->isMerged(6, 2));
        EXPECT_TRUE(ws->text(6, 19).isEmpty());
        // It prints whole, over the row's name cells (undone for it).
        EXPECT_TRUE(NoDataTextFaults(*wb).isEmpty()) << NoDataTextFaults(*wb).join(u'\n').toStdString();
        EXPECT_TRUE(ws->isMerged(7, 3)) << "the rows below keep their cells";
        TearDown();
    }
}

}  // namespace
