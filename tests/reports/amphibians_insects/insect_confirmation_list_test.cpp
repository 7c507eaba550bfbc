// The insect confirmation list (確認状況一覧表, 整理 2, river edition) over the
// river sample's insect project as the aggregation run writes it, then
// reshaped: 10, 29, 30 and 58 species (the count row under the last species,
// pages made at once), 10, 28 and 33 heading columns (the six method columns
// after them, a second block with the species part and a column break), a
// district whose rounds run across a block boundary, a list without heading
// columns, the no-data sheet, an unreadable count (one box, no workbook) and
// a cancel (no workbook).

#include "reports/NoDataText.h"
#include "reports/amphibians_insects/AmphibianInsectReportFixture.h"

#include "foundation/ExcelOps.h"
#include "reports/frame/ReportLibrary.h"

#include <QTimer>
#include <set>

namespace fendle::test {
namespace insect_list_test {

constexpr long kPage = 36;
constexpr long kBlock = 43;
const char* const kT1 = "T_昆虫_確認状況一覧表_1";
const char* const kT2 = "T_昆虫_確認状況一覧表_2";
const char* const kT3 = "T_昆虫_確認状況一覧表_3";
const char* const kT4 = "T_昆虫_確認状況一覧表_4";
const char* const kT5 = "T_昆虫_確認状況一覧表_5";

class InsectConfirmationListTest : public AmphibianInsectReportTest {
protected:
    const QString kSheet = U("確認状況一覧表");

    std::unique_ptr<xlsx::Workbook> makeList(const QString& caseLabel, QString* path = nullptr)
    {
        return make(2, 2, kSheet, caseLabel, path);
    }

    // Replaces the species by n catalog insects (two to a family, four to an
    // order), each counted 1 in the first heading column when there is one.
    std::vector<CatalogSpecies> replaceSpecies(int n)
    {
        clear(U(kT1));
        clear(U(kT3));
        const auto columns = tableRows(U(kT2), U("横出力順"));
        const std::vector<CatalogSpecies> taxa = catalogSpecies("昆虫", n);
        for (int i = 0; i < int(taxa.size()); ++i) {
            insert(U(kT1), {{U("出力順"), Value(i + 1)},
                            {U("No"), Value(QString::number(i + 1))},
                            {U("目名"), Value(QStringLiteral("目%1").arg(i / 4))},
                            {U("科名"), Value(QStringLiteral("科%1").arg(i / 2))},
                            {U("和名"), Value(taxa[i].name)},
                            {U("任意"), Value(U("○"))},
                            {U("移動中等"), Value(i % 3 == 0 ? 1 : 0)}});
            if (!columns.empty()) {
                const auto& c = columns.front();
                insert(U(kT3), {{U("出力順"), Value(i + 1)},
                                {U("分類"), c.at(U("分類"))},
                                {U("コード"), c.at(U("コード"))},
                                {U("調査回"), c.at(U("調査回"))},
                                {U("調査地区"), c.at(U("調査地区"))},
                                {U("個体数"), Value(i + 1)}});
            }
        }
        return taxa;
    }

    // Replaces the heading columns: `seasons` seasons, `districts` district
    // columns, then each listed district's rounds (district number, rounds).
    void replaceColumns(int seasons, int districts, const std::vector<std::pair<int, int>>& rounds)
    {
        clear(U(kT2));
        clear(U(kT4));
        int order = 0;
        auto add = [&](int kind, int code, int district, int round, const QString& name) {
            ++order;
            insert(U(kT2), {{U("横出力順"), Value(order)},
                            {U("分類"), Value(kind)},
                            {U("コード"), Value(code)},
                            {U("調査地区"), Value(district)},
                            {U("調査回"), Value(round)},
                            {U("名称"), Value(name)}});
            insert(U(kT4), {{U("出力順"), Value(order)},
                            {U("分類"), Value(kind)},
                            {U("コード"), Value(code)},
                            {U("調査地区"), Value(district)},
                            {U("調査回"), Value(round)},
                            {U("種数"), Value(order)}});
        };
        for (int s = 1; s <= seasons; ++s) add(0, s, 0, 0, QStringLiteral("季%1").arg(s));
        for (int d = 1; d <= districts; ++d) add(1, d, d, 0, QStringLiteral("地区%1").arg(d));
        for (const auto& [d, n] : rounds)
            for (int r = 1; r <= n; ++r) add(2, r, d, r, QStringLiteral("%1-%2").arg(d).arg(r));
    }
};

TEST_F(InsectConfirmationListTest, SampleListShowsItsTablesRowsColumnsCountsAndTotals)
{
    start(kBunyaInsect);
    const auto species = tableRows(U(kT1), U("出力順"));
    const auto columns = tableRows(U(kT2), U("横出力順"));
    ASSERT_GE(species.size(), 2u);
    ASSERT_LE(species.size(), 29u);
    ASSERT_GE(columns.size(), 1u);
    ASSERT_LE(columns.size(), 27u) << "one block";
    QString path;
    auto wb = makeList(U("sample"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    ASSERT_TRUE(GetKihonData(project.code));
    EXPECT_EQ(ws->text(2, 1), ReportLib.KihonData.地整_都道府県名);
    EXPECT_EQ(ws->text(2, 5), ReportLib.KihonData.事務所_部局名);
    EXPECT_EQ(ws->text(2, 8), ReportLib.KihonData.水系名);
    EXPECT_EQ(ws->text(2, 12), ReportLib.KihonData.河川名);
    EXPECT_EQ(ws->text(2, 16), ReportLib.KihonData.調査年度);

    std::map<int, long> rowOf;  // 出力順 → sheet row
    QString lastFamily;
    for (size_t i = 0; i < species.size(); ++i) {
        const long row = 6 + long(i);
        rowOf[int(vb::CLng(species[i].at(U("出力順"))))] = row;
        EXPECT_EQ(ws->text(row, 1), text(species[i], "No")) << i;
        EXPECT_EQ(ws->text(row, 7), text(species[i], "和名")) << i;
        const QString family = text(species[i], "科名");
        EXPECT_EQ(ws->text(row, 5), family == lastFamily ? QString() : family) << i;
        lastFamily = family;
    }
    const long n = long(columns.size());
    for (long c = 0; c < n; ++c) EXPECT_EQ(ws->text(5, 11 + c), text(columns[size_t(c)], "名称")) << c;
    EXPECT_EQ(ws->text(4, 11 + n), U("調査方法"));
    const char* methods[] = {"任意", "ライト", "ピットフォール", "目撃", "その他"};
    for (long m = 0; m < 5; ++m) {
        EXPECT_EQ(ws->text(5, 11 + n + m), U(methods[m]));
        for (size_t i = 0; i < species.size(); ++i) EXPECT_EQ(ws->text(6 + long(i), 11 + n + m), text(species[i], methods[m]));
    }
    EXPECT_EQ(ws->mergeArea(4, 11 + n).c2, 11 + n + 4) << "調査方法 over the five methods";
    EXPECT_EQ(ws->text(4, 16 + n), U("移動中等"));
    EXPECT_EQ(ws->mergeArea(4, 16 + n).r2, 5);

    // Every count of table 3 in its species row and column (0 leaves the cell empty).
    int counted = 0;
    for (const auto& cell : tableRows(U(kT3), U("出力順"))) {
        long col = 0;
        for (long c = 0; c < n; ++c) {
            const auto& h = columns[size_t(c)];
            if (text(h, "分類") == text(cell, "分類") && text(h, "コード") == text(cell, "コード") &&
                text(h, "調査回") == text(cell, "調査回") && text(h, "調査地区") == text(cell, "調査地区"))
                col = 11 + c;
        }
        ASSERT_NE(col, 0);
        const QString count = text(cell, "個体数");
        EXPECT_EQ(ws->text(rowOf.at(text(cell, "出力順").toInt()), col), count.toDouble() == 0 ? QString() : count);
        ++counted;
    }
    EXPECT_GT(counted, 0);

    // The count row right under the last species.
    const long countRow = 6 + long(species.size());
    EXPECT_EQ(ws->text(countRow, 1), U("種数"));
    const auto totals = tableRows(U(kT4), U("出力順"));
    ASSERT_EQ(totals.size(), columns.size());
    for (long c = 0; c < n; ++c) {
        const QString t = text(totals[size_t(c)], "種数");
        EXPECT_EQ(ws->text(countRow, 11 + c), t.toDouble() == 0 ? QString() : t) << c;
    }
    const auto project5 = tableRows(U(kT5), U("業務コード"));
    ASSERT_EQ(project5.size(), 1u);
    for (int m = 0; m < 5; ++m) {
        const QString t = text(project5[0], QStringLiteral("調査方法の種数合計%1").arg(m + 1).toUtf8().constData());
        EXPECT_EQ(ws->text(countRow, 11 + n + m), t.toDouble() == 0 ? QString() : t) << m;
    }
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AQ$36"));
    const QJsonObject sheet = openpyxlSheet(path, kSheet);
    EXPECT_EQ(sheet.value(U("printArea")).toString(), U("$A$1:$AQ$36"));
    EXPECT_EQ(sheet.value(U("cells")).toObject().value(U("G6")).toObject().value(U("v")).toString(), text(species[0], "和名"));
    expectPrintedPages(path, 1);
}

// Species counts and where the count row lands (pages made at once, the last
// page's empty species rows deleted), 目名 and 科名 only where they change
// (species 29 and 30 share 目7 and 科14: page 2's first row repeats neither).
TEST_F(InsectConfirmationListTest, SpeciesCountsPageTheListAndPlaceTheCountRow)
{
    start(kBunyaInsect);
    replaceColumns(2, 2, {});
    struct Case {
        int species;
        long countRow;
        long pages;
    };
    for (const Case& c : {Case{10, 16, 1}, Case{29, 35, 1}, Case{30, 43, 2}, Case{58, 71, 2}}) {
        SCOPED_TRACE(c.species);
        const auto taxa = replaceSpecies(c.species);
        QString path;
        auto wb = makeList(QStringLiteral("%1species").arg(c.species), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        for (int i = 0; i < c.species; ++i) {
            const long row = 6 + (i / 29) * kPage + i % 29;
            EXPECT_EQ(ws->text(row, 7), taxa[size_t(i)].name) << i;
            EXPECT_EQ(ws->text(row, 11), QString::number(i + 1)) << i;
            EXPECT_EQ(ws->text(row, 3), i % 4 == 0 ? QStringLiteral("目%1").arg(i / 4) : QString()) << i;
            EXPECT_EQ(ws->text(row, 5), i % 2 == 0 ? QStringLiteral("科%1").arg(i / 2) : QString()) << i;
            EXPECT_EQ(ws->text(row, 20), i % 3 == 0 ? U("1") : QString()) << "移動中等 " << i;
        }
        EXPECT_EQ(ws->text(c.countRow, 1), U("種数"));
        EXPECT_EQ(ws->text(c.countRow, 11), U("1"));
        // The last species row meets the count row with its double line
        // alone, also where the last page's empty rows went (no thin line
        // above the double one).
        for (int col = 1; col <= 43; ++col) {
            EXPECT_EQ(ws->borderAt(int(c.countRow), col, xlsx::xlEdgeTop), xlsx::LineStyle::Double) << col;
            EXPECT_EQ(ws->borderAt(int(c.countRow - 1), col, xlsx::xlEdgeBottom), xlsx::LineStyle::Double) << col;
        }
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$AQ$%1").arg(c.pages * kPage));
        if (c.pages == 2) {
            EXPECT_EQ(ws->rowBreaks(), std::set<int>{37});
            EXPECT_TRUE(ws->text(35, 1).isEmpty()) << "page 1's count row is cleared";
            EXPECT_EQ(ws->text(6 + kPage, 7), taxa[29].name);
        }
        expectPrintedPages(path, int(c.pages));
    }
}

// Heading counts: the six method columns after the headings, a second block
// when they do not fit, the species part in every block, a column break
// before each further block, a district's rounds named again at a block's
// first column.
TEST_F(InsectConfirmationListTest, HeadingColumnsPlaceTheMethodColumnsAndTheBlocks)
{
    start(kBunyaInsect);
    replaceSpecies(3);
    struct Case {
        int seasons, districts;
        std::vector<std::pair<int, int>> rounds;
        long headings, anyCol, movingCol, blocks;
    };
    for (const Case& c : {Case{2, 3, {{1, 5}}, 10, 21, 26, 1}, Case{4, 4, {{1, 10}, {2, 10}}, 28, 39, 54, 2},
                          Case{3, 10, {{1, 10}, {2, 10}}, 33, 54, 59, 2}}) {
        SCOPED_TRACE(c.headings);
        replaceColumns(c.seasons, c.districts, c.rounds);
        QString path;
        auto wb = makeList(QStringLiteral("%1headings").arg(c.headings), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->text(5, c.anyCol), U("任意"));
        EXPECT_EQ(ws->text(5, c.anyCol + 4), U("その他"));
        EXPECT_EQ(ws->text(4, c.anyCol), U("調査方法"));
        EXPECT_EQ(ws->text(4, c.movingCol), U("移動中等"));
        EXPECT_EQ(ws->text(6, c.anyCol), U("○"));
        EXPECT_EQ(ws->text(4, 11), U("季節"));
        EXPECT_EQ(ws->mergeArea(4, 11).c2, 11 + c.seasons - 1);
        EXPECT_EQ(ws->text(4, 11 + c.seasons), U("調査地区"));
        EXPECT_EQ(ws->text(4, 11 + c.seasons + c.districts), U("地区1")) << "a district's rounds under its name";
        const long last = c.blocks * kBlock;
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$%1$36").arg(ColumnLetters(last)));
        if (c.blocks == 2) {
            EXPECT_EQ(ws->columnBreaks(), std::set<int>{int(kBlock + 1)});
            EXPECT_EQ(ws->text(6, kBlock + 7), ws->text(6, 7)) << "block 2 repeats the species part";
            EXPECT_EQ(ws->text(2, kBlock + 1), ws->text(2, 1)) << "and the survey header";
        }
        expectPrintedPages(path, int(c.blocks));
    }
    // A district across the block boundary: 3 seasons, 10 districts and
    // district 1's 10 rounds take columns 11-33, district 2's rounds 2-1 …
    // 2-10 columns 34-43 and 2-11, 2-12 the next block's first two.
    replaceColumns(3, 10, {{1, 10}, {2, 12}});
    auto wb = makeList(U("district_across_blocks"));
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(4, 34), U("地区2"));
    EXPECT_EQ(ws->mergeArea(4, 34).c2, 43);
    EXPECT_EQ(ws->text(4, 54), U("地区2")) << "named again at the next block's first column";
    EXPECT_EQ(ws->text(5, 54), U("2-11"));
    EXPECT_EQ(ws->mergeArea(4, 54).c2, 55);
    EXPECT_EQ(ws->text(5, 56), U("任意"));
}

TEST_F(InsectConfirmationListTest, WithoutHeadingColumnsTheMethodColumnsStartAtColumnK)
{
    start(kBunyaInsect);
    replaceSpecies(4);
    replaceColumns(0, 0, {});
    QString path;
    auto wb = makeList(U("no_headings"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(4, 11), U("調査方法"));
    EXPECT_EQ(ws->text(5, 11), U("任意"));
    EXPECT_EQ(ws->text(4, 16), U("移動中等"));
    EXPECT_EQ(ws->text(6, 11), U("○"));
    EXPECT_EQ(ws->text(6, 16), U("1"));
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AQ$36"));
    expectPrintedPages(path, 1);
}

TEST_F(InsectConfirmationListTest, NoSpeciesAnUnreadableCountAndACancel)
{
    start(kBunyaInsect);
    // A count that is no number: one box naming the entry, no workbook.
    exec(U("UPDATE [T_昆虫_確認状況一覧表_4] SET 種数='x' WHERE 業務コード=?"));
    label = U("bad_count");
    EXPECT_TRUE(run(2, 2, kSheet).isEmpty()) << "a failed list is not saved as made";
    QStringList shown = messages();
    ASSERT_EQ(shown.size(), 1) << shown.join(u'\n').toStdString();
    EXPECT_TRUE(shown.front().contains(U("[K_Kakuninjyoukyoichiran]"))) << shown.front().toStdString();

    QTimer::singleShot(0, [] { ReportLib.CancelFlag = true; });
    label = U("cancel");
    EXPECT_TRUE(run(2, 2, kSheet).isEmpty()) << "a cancelled sheet is not saved";

    clear(U(kT1));
    QString path;
    auto wb = makeList(U("no_data"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(6, 2), U("対象データがありません"));
    EXPECT_TRUE(ws->mergeArea(6, 2).isSingle());
    EXPECT_TRUE(NoDataTextFaults(*wb).isEmpty()) << NoDataTextFaults(*wb).join(u'\n').toStdString();
    EXPECT_EQ(ws->rowBreaks(), std::set<int>{42});
    EXPECT_TRUE(ws->text(5, 11).isEmpty()) << "no headings";
    ASSERT_TRUE(GetKihonData(project.code));
    EXPECT_EQ(ws->text(2, 12), ReportLib.KihonData.河川名);
}

}  // namespace insect_list_test
}  // namespace fendle::test
