// The legend of important and alien species on a small list page of its own
// (four heading rows, ten data rows from row 5, the legend area from row 17):
// written from the project's legend tables in their code order, sized to its
// lines (the data rows give way, the page grows or shrinks), and refused when
// no data row would be left.

#include "reports/ReportFixture.h"
#include "support/TestText.h"
#include "reports/frame/SummaryLegend.h"

#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/Worksheet.h"

using namespace fendle;
using fendle::test::ScriptedMessages;

namespace {

const LegendLayout kLegend{.firstRow = 17,
                           .categoryColumn = 2,
                           .remarkColumn = 4,
                           .firstDataRow = 5,
                           .dataRows = 10,
                           .pageRows = 20,
                           .deleteBoth = 2,
                           .deleteOne = 1,
                           .extraBoth = 7,
                           .extraOne = 5};

class SummaryLegendTest : public test::ReportFixture {
protected:
    void SetUp() override
    {
        test::ReportFixture::SetUp();
        startProject(0, 1);
        wb = xlsx::Workbook::create();
        ws = wb->addSheet(S("確認種一覧表"));
        ws->cells(1, 1).setText(S("確認種一覧表"));
        for (int r = 5; r <= 14; ++r) ws->cells(r, 1).setText(QString::number(r));
        ws->cells(15, 1).setText(S("合計"));
    }
    void important(int32_t code, const QString& category, const QString& note, int32_t project = 0)
    {
        output().Execute(S("INSERT INTO T_重要種凡例 (業務コード, 整列番号, 重要種指定区分コード, 重要種指定区分, 備考) VALUES (?, ?, ?, ?, ?)"),
                         {project ? project : ReportLib.KihonData.業務コード, code, code, category, note});
    }
    void alien(int32_t code, const QString& category, const QString& note)
    {
        output().Execute(S("INSERT INTO T_外来種凡例 (業務コード, 整列番号, 外来種区分コード, 外来種区分, 備考) VALUES (?, ?, ?, ?, ?)"),
                         {ReportLib.KihonData.業務コード, code, code, category, note});
    }
    // The texts of rows r1 … r2 in one column.
    QStringList column(long r1, long r2, long c) const
    {
        QStringList out;
        for (long r = r1; r <= r2; ++r) out << ws->text(int(r), int(c));
        return out;
    }
    std::unique_ptr<xlsx::Workbook> wb;
    xlsx::Worksheet* ws = nullptr;
};

TEST_F(SummaryLegendTest, WithoutCategoriesNothingIsWrittenAndThePageKeepsItsRows)
{
    ScriptedMessages boxes;
    LegendSize size;
    ASSERT_TRUE(WriteSummaryLegend(ws, kLegend, S("確認種一覧表"), size));
    EXPECT_EQ(size.lines(), 0);
    EXPECT_EQ(size.rowsUsed, 0);
    EXPECT_EQ(size.dataRows, 10);
    EXPECT_EQ(size.pageRows, 20);
    EXPECT_EQ(size.deletedRows, 0);
    EXPECT_EQ(ws->text(5, 1), S("5"));
    EXPECT_TRUE(ws->text(17, 1).isEmpty());
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(SummaryLegendTest, BothPartsInCodeOrderWithTheirGapAndThePageSizedToTheLines)
{
    // Entered out of order, with another project's category that stays out.
    important(2, S("EN"), S("環境省レッドリスト 絶滅危惧IB類"));
    important(1, S("CR"), S("環境省レッドリスト 絶滅危惧IA類"));
    important(3, S("VU"), S("環境省レッドリスト 絶滅危惧II類"));
    important(1, S("他"), S("別業務"), ReportLib.KihonData.業務コード + 1);
    alien(1, S("特定"), S("特定外来生物"));
    alien(2, S("未判定"), S("未判定外来生物"));
    ScriptedMessages boxes;
    LegendSize size;
    ASSERT_TRUE(WriteSummaryLegend(ws, kLegend, S("確認種一覧表"), size));
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(size.important, 3);
    EXPECT_EQ(size.alien, 2);
    EXPECT_EQ(size.rowsUsed, 1 + 3 + 2 + 1 + 2);  // headings, lines and the two empty rows between the parts
    // L = 5, n = 3: 3 + 2 rows give way; the page is 5 data rows + 5 lines + 7, an odd L keeps its row.
    EXPECT_EQ(size.deletedRows, 5);
    EXPECT_EQ(size.dataRows, 5);
    EXPECT_EQ(size.pageRows, 17);
    // The data rows gave way from the top; the totals row and the legend moved up.
    EXPECT_EQ(column(5, 10, 1), (QStringList{S("10"), S("11"), S("12"), S("13"), S("14"), S("合計")}));
    const long top = 17 - 5;
    EXPECT_EQ(ws->text(int(top), 1), S("重要種"));
    EXPECT_EQ(column(top + 1, top + 3, 2), (QStringList{S("CR:"), S("EN:"), S("VU:")}));
    EXPECT_EQ(ws->text(int(top + 1), 4), S("環境省レッドリスト 絶滅危惧IA類"));
    EXPECT_TRUE(ws->text(int(top + 4), 1).isEmpty());
    EXPECT_TRUE(ws->text(int(top + 5), 1).isEmpty());
    EXPECT_EQ(ws->text(int(top + 6), 1), S("外来種"));
    EXPECT_EQ(column(top + 7, top + 8, 2), (QStringList{S("特定:"), S("未判定:")}));
}

TEST_F(SummaryLegendTest, TheDataRowsAndPageRowsFollowTheLineCount)
{
    // (important lines, alien lines) → rows deleted, data rows, page rows.
    const struct {
        int important, alien;
        long deleted, dataRows, pageRows;
    } cases[] = {
        {1, 0, 2, 8, 14},   // L 1, n 1, one part: 1 + 1 deleted; 8 + 1 + 5
        {2, 0, 2, 8, 14},   // L 2: 8 + 2 + 5 − 1 (an even L shares a row)
        {0, 3, 3, 7, 15},   // alien lines alone count as one part
        {2, 2, 4, 6, 16},   // L 4, n 2, both: 2 + 2 deleted; 6 + 4 + 7 − 1
        {4, 4, 6, 4, 18},   // L 8: 4 + 8 + 7 − 1: the page grows as its data rows shrink
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.important << "+" << c.alien);
        output().Execute(S("DELETE FROM T_重要種凡例"));
        output().Execute(S("DELETE FROM T_外来種凡例"));
        for (int i = 1; i <= c.important; ++i) important(i, S("区分%1").arg(i), S("備考"));
        for (int i = 1; i <= c.alien; ++i) alien(i, S("外来%1").arg(i), S("備考"));
        auto book = xlsx::Workbook::create();
        xlsx::Worksheet* sheet = book->addSheet(S("一覧"));
        LegendSize size;
        ScriptedMessages boxes;
        ASSERT_TRUE(WriteSummaryLegend(sheet, kLegend, S("確認種一覧表"), size));
        EXPECT_EQ(size.deletedRows, c.deleted);
        EXPECT_EQ(size.dataRows, c.dataRows);
        EXPECT_EQ(size.pageRows, c.pageRows);
    }
}

TEST_F(SummaryLegendTest, ALegendThatLeavesNoDataRowIsRefusedAndNothingIsDeleted)
{
    for (int i = 1; i <= 9; ++i) important(i, S("区分%1").arg(i), S("備考"));
    for (int i = 1; i <= 9; ++i) alien(i, S("外来%1").arg(i), S("備考"));
    ScriptedMessages boxes;
    LegendSize size;
    EXPECT_FALSE(WriteSummaryLegend(ws, kLegend, S("確認種一覧表"), size));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, S("凡例が多いため確認種一覧表を作成できません。"));
    EXPECT_EQ(boxes.last().icon(), vbExclamation);
    EXPECT_EQ(ws->text(5, 1), S("5"));  // no row was deleted
    EXPECT_EQ(size.deletedRows, 0);
    // A minimum of data rows refuses earlier.
    output().Execute(S("DELETE FROM T_外来種凡例"));
    output().Execute(S("DELETE FROM T_重要種凡例 WHERE 重要種指定区分コード > 6"));
    LegendLayout strict = kLegend;
    EXPECT_TRUE(WriteSummaryLegend(ws, strict, S("確認種一覧表"), size));  // L 6: 10 − 4 = 6 data rows
    strict.minDataRows = 7;
    auto book = xlsx::Workbook::create();
    EXPECT_FALSE(WriteSummaryLegend(book->addSheet(S("一覧")), strict, S("確認種一覧表"), size));
}

TEST_F(SummaryLegendTest, AnImportantOnlyLegendLeavesTheAlienCategoriesOut)
{
    important(1, S("CR"), S("絶滅危惧IA類"));
    alien(1, S("特定"), S("特定外来生物"));
    LegendLayout l = kLegend;
    l.importantOnly = true;
    l.importantHeading = S("指定区分（重要種）");
    l.headingColumn = 3;
    LegendSize size;
    ASSERT_TRUE(WriteSummaryLegend(ws, l, S("重要種一覧表"), size));
    EXPECT_EQ(size.alien, 0);
    EXPECT_EQ(size.deletedRows, 2);  // L 1, one part
    EXPECT_EQ(ws->text(15, 3), S("指定区分（重要種）"));
    EXPECT_EQ(ws->text(16, 2), S("CR:"));
    EXPECT_TRUE(ws->text(17, 1).isEmpty());
    EXPECT_TRUE(ws->text(18, 1).isEmpty());
}

}  // namespace
