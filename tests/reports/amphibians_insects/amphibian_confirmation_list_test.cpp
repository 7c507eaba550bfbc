// The amphibian, reptile and mammal confirmation list (確認状況一覧表, 整理 2,
// river edition) over the river sample's project as the aggregation run
// writes it, then reshaped band by band: 0, 11, 12, 13, 14 and 28 columns
// (where 移動中等 and 確認内容 go, the blocks the widest band needs), 8 and 9
// species (a band's second page, made by whichever band needs it first), a
// band without species, fitted rows that keep every page's height, the
// no-data sheet, an unreadable count (one box, no workbook) and a cancel;
// the plain blank rows a band that runs on leaves under its spare row.

#include "reports/amphibians_insects/AmphibianInsectReportFixture.h"

#include "foundation/ExcelOps.h"
#include "reports/frame/ReportModuleSteps.h"
#include "reports/frame/ReportLibrary.h"

#include <QJsonArray>
#include <QTimer>
#include <set>

namespace fendle::test {
namespace amphibian_list_test {

constexpr long kPage = 45;
constexpr long kBlock = 22;
const char* const kT1 = "T_両爬哺_確認状況一覧表_1";
const char* const kT2 = "T_両爬哺_確認状況一覧表_2";
const char* const kT3 = "T_両爬哺_確認状況一覧表_3";
const char* const kT4 = "T_両爬哺_確認状況一覧表_4";
// Heading row of each band on a page.
constexpr long kHeading[3] = {5, 18, 31};

class AmphibianConfirmationListTest : public AmphibianInsectReportTest {
protected:
    const QString kSheet = U("確認状況一覧表");

    std::unique_ptr<xlsx::Workbook> makeList(const QString& caseLabel, QString* path = nullptr)
    {
        return make(2, 2, kSheet, caseLabel, path);
    }
    void clearBand(const char* table, int band)
    {
        exec(QStringLiteral("DELETE FROM [%1] WHERE 業務コード=? AND 両爬哺分類コード=?").arg(U(table)), {Value(band)});
    }

    // Replaces a band's species by n catalog species (all of one family but
    // the first), each counted 2 in the band's first column when it has one;
    // contents[i] (when given) is its 確認方法.
    std::vector<CatalogSpecies> replaceSpecies(int band, int n, const QStringList& contents = {})
    {
        clearBand(kT1, band);
        clearBand(kT3, band);
        const auto columns = tableRows(U(kT2), U("横出力順"), U("AND 両爬哺分類コード=?"), {Value(band)});
        const std::vector<CatalogSpecies> taxa = catalogSpecies("両爬哺", n);
        for (int i = 0; i < int(taxa.size()); ++i) {
            insert(U(kT1), {{U("両爬哺分類コード"), Value(band)},
                            {U("出力順"), Value(i + 1)},
                            {U("No"), Value(QString::number(i + 1))},
                            {U("科名"), Value(i == 0 ? U("初科") : U("次科"))},
                            {U("和名"), Value(taxa[i].name)},
                            {U("確認方法"), Value(i < contents.size() ? contents[i] : U("目撃"))},
                            {U("確認状態"), Value(i % 2 == 0 ? U("成体") : QString())},
                            {U("移動中等"), Value(i % 2)}});
            if (!columns.empty()) {
                const auto& c = columns.front();
                insert(U(kT3), {{U("両爬哺分類コード"), Value(band)},
                                {U("出力順"), Value(i + 1)},
                                {U("分類"), c.at(U("分類"))},
                                {U("コード"), c.at(U("コード"))},
                                {U("調査地区"), c.at(U("調査地区"))},
                                {U("調査回"), c.at(U("調査回"))},
                                {U("個体数"), Value(2)}});
            }
        }
        return taxa;
    }

    // Replaces a band's columns by n district-round columns of district 1
    // (rounds 1 … n), each with 種数 3 but the second (Null).
    void replaceColumns(int band, int n)
    {
        clearBand(kT2, band);
        clearBand(kT4, band);
        for (int r = 1; r <= n; ++r) {
            insert(U(kT2), {{U("両爬哺分類コード"), Value(band)},
                            {U("横出力順"), Value(r)},
                            {U("分類"), Value(2)},
                            {U("コード"), Value(r)},
                            {U("調査地区"), Value(1)},
                            {U("調査回"), Value(r)},
                            {U("名称"), Value(QStringLiteral("1-%1").arg(r))}});
            insert(U(kT4), {{U("両爬哺分類コード"), Value(band)},
                            {U("出力順"), Value(r)},
                            {U("分類"), Value(2)},
                            {U("コード"), Value(r)},
                            {U("調査地区"), Value(1)},
                            {U("調査回"), Value(r)},
                            {U("種数"), r == 2 ? Value() : Value(3)}});
        }
    }

    // The printed height of rows first … last.
    static double heightOf(xlsx::Worksheet* ws, long first, long last)
    {
        double h = 0;
        for (long r = first; r <= last; ++r) h += ws->rowHeight(int(r));
        return h;
    }
};

TEST_F(AmphibianConfirmationListTest, SampleListShowsEveryBandWithItsColumnsCountsAndTotals)
{
    start(kBunyaRyohaho);
    QString path;
    auto wb = makeList(U("sample"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    ASSERT_TRUE(GetKihonData(project.code));
    EXPECT_EQ(ws->text(2, 1), ReportLib.KihonData.地整_都道府県名);
    EXPECT_EQ(ws->text(2, 7), ReportLib.KihonData.事務所_部局名);
    EXPECT_EQ(ws->text(2, 10), ReportLib.KihonData.水系名);
    EXPECT_EQ(ws->text(2, 14), ReportLib.KihonData.河川名);
    EXPECT_EQ(ws->text(2, 18), ReportLib.KihonData.調査年度);
    int shownSpecies = 0;
    for (int b = 0; b < 3; ++b) {
        SCOPED_TRACE(b + 1);
        const long H = kHeading[b];
        const auto species = tableRows(U(kT1), U("出力順"), U("AND 両爬哺分類コード=?"), {Value(b + 1)});
        const auto columns = tableRows(U(kT2), U("横出力順"), U("AND 両爬哺分類コード=?"), {Value(b + 1)});
        ASSERT_LE(species.size(), 8u) << "the sample's bands fit one page";
        ASSERT_LE(columns.size(), 11u) << "and one block";
        const long n = long(columns.size());
        for (long c = 0; c < n; ++c) EXPECT_EQ(ws->text(H + 1, 9 + c), text(columns[size_t(c)], "名称")) << c;
        EXPECT_EQ(ws->text(H, 9 + n), U("移動中等"));
        EXPECT_EQ(ws->text(H, 10 + n), U("確認内容\n※1"));
        EXPECT_EQ(ws->mergeArea(H, 10 + n), (xlsx::CellRect{int(H), int(10 + n), int(H + 1), int(11 + n)}));
        for (size_t i = 0; i < species.size(); ++i) {
            const long row = H + 2 + long(i);
            EXPECT_EQ(ws->text(row, 1), text(species[i], "No")) << i;
            EXPECT_EQ(ws->text(row, 7), text(species[i], "和名")) << i;
            const QString method = text(species[i], "確認方法"), state = text(species[i], "確認状態");
            const QString content = !method.isEmpty() && !state.isEmpty() ? method + U("―") + state : method + state;
            EXPECT_EQ(ws->text(row, 10 + n), content) << i;
            EXPECT_EQ(ws->text(row, 9 + n), text(species[i], "移動中等").toInt() != 0 ? U("○") : QString()) << i;
            for (long c = 0; c < n; ++c) {
                const auto& h = columns[size_t(c)];
                const QStringList count = column(
                    U("SELECT 個体数 FROM [T_両爬哺_確認状況一覧表_3] WHERE 業務コード=? AND 両爬哺分類コード=? AND 分類=? AND "
                      "コード=? AND 調査地区=? AND 調査回=? AND 出力順=?"),
                    {Value(b + 1), h.at(U("分類")), h.at(U("コード")), h.at(U("調査地区")), h.at(U("調査回")),
                     species[i].at(U("出力順"))});
                const QString expected = count.isEmpty() || count.front().toDouble() == 0 ? QString() : count.front();
                EXPECT_EQ(ws->text(row, 9 + c), expected) << i << "," << c;
            }
            ++shownSpecies;
        }
        const long totals = H + 10;
        EXPECT_EQ(ws->text(totals, 1), U("種数"));
        for (long c = 0; c < n; ++c) {
            const auto& h = columns[size_t(c)];
            const QStringList count =
                column(U("SELECT 種数 FROM [T_両爬哺_確認状況一覧表_4] WHERE 業務コード=? AND 両爬哺分類コード=? AND 分類=? AND "
                         "コード=? AND 調査地区=? AND 調査回=?"),
                       {Value(b + 1), h.at(U("分類")), h.at(U("コード")), h.at(U("調査地区")), h.at(U("調査回"))});
            EXPECT_EQ(ws->text(totals, 9 + c), count.isEmpty() ? QString() : count.front()) << c;
        }
        // The page keeps its height: species rows, totals and spare row together.
        EXPECT_DOUBLE_EQ(heightOf(ws, H + 2, H + 11), 8 * 15 + 15 + 4);
    }
    EXPECT_GT(shownSpecies, 0);
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$V$45"));
    const QJsonObject sheet = openpyxlSheet(path, kSheet);
    EXPECT_EQ(sheet.value(U("printArea")).toString(), U("$A$1:$V$45"));
    EXPECT_EQ(sheet.value(U("cells")).toObject().value(U("N2")).toObject().value(U("v")).toString(), ReportLib.KihonData.河川名);
    EXPECT_TRUE(sheet.value(U("merges")).toArray().contains(U("A5:C6"))) << "the species part's heading";
    expectPrintedPages(path, 1);
}

// Where a band's 移動中等 and 確認内容 go after its columns, and the blocks
// the widest band makes (data columns of a block: 9 … 22 of block 1).
TEST_F(AmphibianConfirmationListTest, ColumnCountsPlaceTheClosingColumnsAndTheBlocks)
{
    start(kBunyaRyohaho);
    for (int b = 1; b <= 3; ++b) replaceSpecies(b, 2);
    struct Case {
        int columns;
        long moving, content, blocks;
        bool wide;
    };
    for (const Case& c : {Case{0, 9, 10, 1, false}, Case{11, 20, 21, 1, false}, Case{12, 21, 31, 2, true},
                          Case{13, 22, 31, 2, false}, Case{14, 31, 32, 2, false}, Case{28, 53, 54, 3, false}}) {
        SCOPED_TRACE(c.columns);
        replaceColumns(1, c.columns);
        replaceColumns(2, 1);
        replaceColumns(3, 0);
        replaceSpecies(1, 2);
        QString path;
        auto wb = makeList(QStringLiteral("%1columns").arg(c.columns), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->text(5, int(c.moving)), U("移動中等"));
        EXPECT_EQ(ws->mergeArea(5, int(c.moving)).c2, int(c.moving + (c.wide ? 1 : 0)));
        EXPECT_EQ(ws->mergeArea(8, int(c.moving)).c2, int(c.moving + (c.wide ? 1 : 0)));
        EXPECT_EQ(ws->text(8, int(c.moving)), U("○")) << "the second species was seen while moving";
        EXPECT_EQ(ws->text(5, int(c.content)), U("確認内容\n※1"));
        EXPECT_EQ(ws->text(7, int(c.content)), U("目撃―成体"));
        EXPECT_EQ(ws->text(8, int(c.content)), U("目撃"));
        EXPECT_EQ(ws->mergeArea(7, int(c.content)).c2, int(c.content + 1));
        if (c.columns > 0) {
            EXPECT_EQ(ws->text(6, 9), U("1-1"));
            EXPECT_EQ(ws->text(7, 9), U("2"));
            EXPECT_EQ(ws->text(15, 9), U("3"));
            if (c.columns >= 2) EXPECT_EQ(ws->text(15, 10), U("0")) << "a Null 種数 shows 0";
        }
        // Band 2 with one column: its closing columns in block 1 whatever band 1 needs.
        EXPECT_EQ(ws->text(18, 10), U("移動中等"));
        EXPECT_EQ(ws->text(18, 11), U("確認内容\n※1"));
        // Band 3 without columns.
        EXPECT_EQ(ws->text(31, 9), U("移動中等"));
        EXPECT_EQ(ws->text(31, 10), U("確認内容\n※1"));
        const long last = c.blocks * kBlock;
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$%1$45").arg(ColumnLetters(last)));
        std::set<int> breaks;
        for (long k = 1; k < c.blocks; ++k) breaks.insert(int(k * kBlock + 1));
        EXPECT_EQ(ws->columnBreaks(), breaks);
        if (c.blocks > 1) {
            EXPECT_EQ(ws->text(7, kBlock + 7), ws->text(7, 7)) << "every block repeats the species part";
            EXPECT_EQ(ws->text(2, kBlock + 1), ws->text(2, 1));
            EXPECT_TRUE(ws->text(18, kBlock + 9).isEmpty()) << "band 2 leaves block 2 empty";
        }
        EXPECT_DOUBLE_EQ(ws->columnWidth(int(last + 1)), 7.25);
        expectPrintedPages(path, int(c.blocks));
    }
}

// Eight species fill a band's page; a ninth goes to page 2, which band 1
// makes, and band 1's totals follow it there; band 2 without species keeps
// its totals on page 1; band 3's ninth species uses the page band 1 made.
TEST_F(AmphibianConfirmationListTest, EightAndNineSpeciesAndABandWithoutSpecies)
{
    start(kBunyaRyohaho);
    for (int b = 1; b <= 3; ++b) replaceColumns(b, 1);
    for (int n : {8, 9}) {
        SCOPED_TRACE(n);
        const auto taxa = replaceSpecies(1, n);
        replaceSpecies(2, 0);
        replaceSpecies(3, n);
        QString path;
        auto wb = makeList(QStringLiteral("%1species").arg(n), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        for (int i = 0; i < 8; ++i) EXPECT_EQ(ws->text(7 + i, 7), taxa[size_t(i)].name) << i;
        EXPECT_EQ(ws->text(7, 4), U("初科"));
        EXPECT_EQ(ws->text(8, 4), U("次科"));
        EXPECT_TRUE(ws->text(9, 4).isEmpty()) << "科名 only where it changes";
        EXPECT_EQ(ws->text(28, 9), U("3")) << "band 2 without species: its totals on page 1";
        if (n == 8) {
            EXPECT_EQ(ws->text(15, 9), U("3"));
            EXPECT_EQ(ws->text(41, 9), U("3"));
            EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$V$45"));
            EXPECT_TRUE(ws->rowBreaks().empty());
            expectPrintedPages(path, 1);
        } else {
            EXPECT_EQ(ws->text(kPage + 7, 7), taxa[8].name);
            EXPECT_EQ(ws->text(kPage + 7, 4), U("次科")) << "a band's first row of a page shows its 科名";
            EXPECT_TRUE(ws->text(15, 9).isEmpty()) << "page 1's totals row of band 1 is blank";
            EXPECT_EQ(ws->text(kPage + 15, 9), U("3"));
            EXPECT_EQ(ws->text(kPage + 33, 7), taxa[8].name) << "band 3 on the page band 1 made";
            EXPECT_EQ(ws->text(kPage + 41, 9), U("3"));
            EXPECT_TRUE(ws->text(kPage + 20, 7).isEmpty());
            EXPECT_EQ(ws->text(kPage + 18, 1), U("No")) << "page 2 carries every band's headings";
            EXPECT_EQ(ws->rowBreaks(), std::set<int>{int(kPage + 1)});
            EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$V$90"));
            expectPrintedPages(path, 2);
        }
        for (long p = 0; p < (n == 8 ? 1 : 2); ++p)
            for (long H : kHeading) EXPECT_DOUBLE_EQ(heightOf(ws, p * kPage + H + 2, p * kPage + H + 11), 139) << p << "," << H;
    }
}

// Fitted rows: a row's height is its fitted height in whole points (the
// 確認内容 measured in the column right of the print area), at least 15 pt,
// 15 pt less from 105 pt on; a row that does not fit what is left of its
// band's page moves to the band's next page, one too tall for the band's
// eight rows stands alone there; every band keeps its page height.
TEST_F(AmphibianConfirmationListTest, FittedRowsKeepEveryPageHeight)
{
    start(kBunyaRyohaho);
    for (int b = 1; b <= 3; ++b) replaceColumns(b, 1);
    auto lines = [](int n) {
        QStringList l;
        for (int i = 0; i < n; ++i) l << U("足跡");
        return l.join(u'\n');
    };
    const QString two = lines(2), twelve = lines(12), thirty = lines(30);
    replaceSpecies(1, 3, {U("目撃"), two, twelve});
    replaceSpecies(2, 3, {U("目撃"), thirty, U("目撃")});
    replaceSpecies(3, 0);
    QString path;
    auto wb = makeList(U("fitted"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    // The natural height of a text in the measuring column (W), measured in
    // an empty row of the written sheet.
    auto natural = [&](const QString& t) { return FitRowHeight(ws, 44, {MeasuringText{23, t}}, 0, RowHeightRounding::Down); };
    auto expected = [&](const QString& t) {
        const long h = natural(t);
        return double(h < 15 ? 15 : h >= 105 ? h - 15 : h);
    };
    EXPECT_LT(natural(U("目撃―成体")), 15) << "a one-line text is below the standard height";
    EXPECT_GE(natural(twelve), 105) << "twelve lines reach the 15-pt cut";
    EXPECT_GE(natural(thirty), 135) << "thirty lines fit no band";
    EXPECT_DOUBLE_EQ(ws->rowHeight(7), 15);
    EXPECT_DOUBLE_EQ(ws->rowHeight(8), expected(two));
    EXPECT_GT(ws->rowHeight(8), 15);
    // The third species (確認状態 成体) moves on when it does not fit.
    const QString twelveShown = twelve + U("―成体");
    const bool thirdFits = 15 + expected(two) + expected(twelveShown) <= 120;
    const long third = thirdFits ? 9 : kPage + 7;
    EXPECT_EQ(ws->text(int(third), 11), twelveShown);
    EXPECT_DOUBLE_EQ(ws->rowHeight(int(third)), expected(twelveShown));
    // Band 2: its second species alone on page 2, capped at the band's
    // rows; its third on page 3.
    EXPECT_EQ(ws->text(20, 11), U("目撃―成体"));
    EXPECT_EQ(ws->text(int(kPage + 20), 11), thirty);
    EXPECT_LE(ws->rowHeight(int(kPage + 20)), 120);
    EXPECT_EQ(ws->text(int(2 * kPage + 20), 1), U("3"));
    EXPECT_EQ(ws->text(int(2 * kPage + 28), 9), U("3")) << "band 2's totals on its last page";
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$V$135"));
    for (long p = 0; p < 3; ++p)
        for (long H : kHeading) EXPECT_DOUBLE_EQ(heightOf(ws, p * kPage + H + 2, p * kPage + H + 11), 139) << p << "," << H;
    expectPrintedPages(path, 3);
}

// A band that runs on leaves its page with its last species row closed by
// a medium line (over the template's double line under the eighth row), its
// spare row under it and blank unruled rows below: band 1 of 17 species
// fills pages 1 and 2 exactly; band 2's eighth species is too tall for what
// is left of page 1 and moves on with the rest of the page's rows.
TEST_F(AmphibianConfirmationListTest, ABandThatRunsOnLeavesPlainBlankRowsUnderItsSpareRow)
{
    start(kBunyaRyohaho);
    for (int b = 1; b <= 3; ++b) replaceColumns(b, 1);
    const QString tall = QStringList(4, U("足跡")).join(u'\n');
    const auto first = replaceSpecies(1, 17);
    QStringList contents(9, U("目撃"));
    contents[7] = tall;
    const auto second = replaceSpecies(2, 9, contents);
    replaceSpecies(3, 0);
    QString path;
    auto wb = makeList(U("bands_run_on"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    const QJsonObject sheet = openpyxlSheet(path, kSheet);
    // Band 1: eight species on pages 1 and 2, the seventeenth on page 3.
    EXPECT_EQ(expectBandOverPages(ws, sheet, kPage, 7, 8, 7, first, 16, kBlock), 3);
    for (long p = 0; p < 2; ++p) EXPECT_EQ(ws->text(int(p * kPage + 14), 7), first[size_t(8 * p + 7)].name) << p;
    EXPECT_EQ(ws->text(int(2 * kPage + 15), 9), U("3")) << "band 1's totals on its last page";
    // Band 2: seven species on page 1, the tall eighth opens page 2.
    EXPECT_EQ(expectBandOverPages(ws, sheet, kPage, 20, 8, 7, second, 29, kBlock), 2);
    EXPECT_EQ(ws->text(int(kPage + 20), 7), second[7].name);
    EXPECT_GT(ws->rowHeight(int(kPage + 20)), 15);
    EXPECT_EQ(ws->text(int(kPage + 28), 9), U("3")) << "band 2's totals on its last page";
    // Every band keeps its printed height on every page.
    for (long p = 0; p < 3; ++p)
        for (long H : kHeading) EXPECT_DOUBLE_EQ(heightOf(ws, p * kPage + H + 2, p * kPage + H + 11), 139) << p << "," << H;
    expectPrintedPages(path, 3);
}

TEST_F(AmphibianConfirmationListTest, NoSpeciesAnUnreadableCountAndACancel)
{
    start(kBunyaRyohaho);
    exec(U("UPDATE [T_両爬哺_確認状況一覧表_1] SET 移動中等='x' WHERE 業務コード=?"));
    label = U("bad_moving");
    EXPECT_TRUE(run(2, 2, kSheet).isEmpty()) << "a failed list is not saved as made";
    const QStringList shown = messages();
    ASSERT_EQ(shown.size(), 1) << shown.join(u'\n').toStdString();
    EXPECT_TRUE(shown.front().contains(U("[R_Kakuninjyoukyoichiran]"))) << shown.front().toStdString();
    exec(U("UPDATE [T_両爬哺_確認状況一覧表_1] SET 移動中等=0 WHERE 業務コード=?"));

    QTimer::singleShot(0, [] { ReportLib.CancelFlag = true; });
    label = U("cancel");
    EXPECT_TRUE(run(2, 2, kSheet).isEmpty()) << "a cancelled sheet is not saved";

    clear(U(kT1));
    auto wb = makeList(U("no_data"));
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(3, 1), U("対象データがありません"));
    EXPECT_TRUE(ws->text(6, 9).isEmpty()) << "no headings";
    ASSERT_TRUE(GetKihonData(project.code));
    EXPECT_EQ(ws->text(2, 14), ReportLib.KihonData.河川名);
}

}  // namespace amphibian_list_test
}  // namespace fendle::test
