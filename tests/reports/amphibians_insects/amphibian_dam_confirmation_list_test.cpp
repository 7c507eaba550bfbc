// The amphibian, reptile and mammal confirmation list of the dam edition
// (確認状況一覧表 of 整理 2 and its 河川域 sheet of 整理 14) over the dam
// sample's project as the aggregation run writes it, then reshaped class by
// class: 0, 12, 13, 14 and 15 columns (where 確認内容 goes, the blocks, a
// district's run crossing into a block), 7 and 8 species, a class without
// species, class codes outside 1-3, fitted rows (4 × 15 pt and a taller row
// on one page, the 90-pt cap, a row that would bring the area to exactly
// 105 pt before its seventh row and moves on), three pages over two blocks,
// the plain blank rows a class that runs on leaves under its spare row, the
// no-data sheet, a species order that is no number (one box, no workbook), a
// cancel and the dam selection window.

#include "reports/amphibians_insects/AmphibianInsectReportFixture.h"

#include "reports/SelectionWindowDriver.h"

#include "foundation/ExcelOps.h"
#include "platform/xlsx/XlConstants.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportModuleSteps.h"

#include <QJsonArray>
#include <QTimer>
#include <set>

namespace fendle::test {
namespace amphibian_dam_list_test {

constexpr long kPage = 45;
constexpr long kBlock = 19;
const char* const kT1 = "T_両爬哺_確認状況一覧表（ダム湖）_1";
const char* const kT2 = "T_両爬哺_確認状況一覧表（ダム湖）_2";
const char* const kT3 = "T_両爬哺_確認状況一覧表（ダム湖）_3";
const char* const kT4 = "T_両爬哺_確認状況一覧表（ダム湖）_4";
// Heading row of each class on a page.
constexpr long kHeading[3] = {5, 18, 31};

class AmphibianDamConfirmationListTest : public AmphibianInsectReportTest {
protected:
    const QString kSheet = U("確認状況一覧表");

    void startDam() { startAggregatedCopy(SampleEdition::Dam, kBunyaRyohaho); }

    std::unique_ptr<xlsx::Workbook> makeList(const QString& caseLabel, QString* path = nullptr)
    {
        return make(2, 2, kSheet, caseLabel, path);
    }
    void clearClass(const char* table, int c)
    {
        exec(QStringLiteral("DELETE FROM [%1] WHERE 業務コード=? AND 両爬哺分類コード=?").arg(U(table)), {Value(c)});
    }

    // Replaces a class's species by n catalog species (the first of one
    // family, the others of another), each counted 2 in the class's first
    // column when it has one; contents[i] (when given) is its 確認方法, else
    // 目撃; 確認状態 成体 on every other species.
    std::vector<CatalogSpecies> replaceSpecies(int c, int n, const QStringList& contents = {})
    {
        clearClass(kT1, c);
        clearClass(kT3, c);
        const auto columns = tableRows(U(kT2), U("横出力順"), U("AND 両爬哺分類コード=?"), {Value(c)});
        const std::vector<CatalogSpecies> taxa = catalogSpecies("両爬哺", n);
        for (int i = 0; i < int(taxa.size()); ++i) {
            insert(U(kT1), {{U("両爬哺分類コード"), Value(c)},
                            {U("出力順"), Value(i + 1)},
                            {U("No"), Value(QString::number(i + 1))},
                            {U("科名"), Value(i == 0 ? U("初科") : U("次科"))},
                            {U("和名"), Value(taxa[i].name)},
                            {U("確認方法"), Value(i < contents.size() ? contents[i] : U("目撃"))},
                            {U("確認状態"), Value(i % 2 == 0 ? U("成体") : QString())}});
            if (!columns.empty()) {
                const auto& h = columns.front();
                insert(U(kT3), {{U("両爬哺分類コード"), Value(c)},
                                {U("出力順"), Value(i + 1)},
                                {U("分類"), h.at(U("分類"))},
                                {U("コード"), h.at(U("コード"))},
                                {U("調査地区"), h.at(U("調査地区"))},
                                {U("調査回"), h.at(U("調査回"))},
                                {U("個体数"), Value(2)}});
            }
        }
        return taxa;
    }

    // Replaces a class's columns: `seasons` rounds, then the rounds of
    // district 1 (`rounds` of them). District 1's 分類 1 record stands under
    // class code 0, which no class lists: its label is read whatever the
    // class. Totals 3 and 4, but the second column has no totals record.
    void replaceColumns(int c, int seasons, int rounds = 0)
    {
        clearClass(kT2, c);
        clearClass(kT4, c);
        clearClass(kT2, 0);
        insert(U(kT2), {{U("両爬哺分類コード"), Value(0)},
                        {U("横出力順"), Value(999)},
                        {U("分類"), Value(1)},
                        {U("コード"), Value(1)},
                        {U("調査地区"), Value(1)},
                        {U("調査回"), Value(0)},
                        {U("名称"), Value(U("第一地区"))}});
        int order = 0;
        auto add = [&](int kind, int code, int district, int round, const QString& name) {
            ++order;
            insert(U(kT2), {{U("両爬哺分類コード"), Value(c)},
                            {U("横出力順"), Value(order)},
                            {U("分類"), Value(kind)},
                            {U("コード"), Value(code)},
                            {U("調査地区"), Value(district)},
                            {U("調査回"), Value(round)},
                            {U("名称"), Value(name)}});
            if (order != 2)
                insert(U(kT4), {{U("両爬哺分類コード"), Value(c)},
                                {U("出力順"), Value(order)},
                                {U("分類"), Value(kind)},
                                {U("コード"), Value(code)},
                                {U("調査地区"), Value(district)},
                                {U("調査回"), Value(round)},
                                {U("種数合計１"), Value(3)},
                                {U("種数合計２"), Value(4)}});
        };
        for (int s = 1; s <= seasons; ++s) add(0, s, 0, 0, QStringLiteral("季%1").arg(s));
        for (int r = 1; r <= rounds; ++r) add(2, r, 1, r, QStringLiteral("1-%1").arg(r));
    }

    static QString lines(int n)
    {
        QStringList l;
        for (int i = 0; i < n; ++i) l << U("足跡");
        return l.join(u'\n');
    }
    // A class area from its first species row to its filler row: 105 pt of
    // species rows, the two totals rows, the spare row and the filler row
    // (the next class's caption row of 15 pt, or row 43 of 4 pt).
    static double areaHeight(long H) { return 105 + 30 + 4 + (H < 31 ? 15 : 4); }

    static double heightOf(xlsx::Worksheet* ws, long first, long last)
    {
        double h = 0;
        for (long r = first; r <= last; ++r) h += ws->rowHeight(int(r));
        return h;
    }
};

TEST_F(AmphibianDamConfirmationListTest, SampleListShowsEveryClassWithItsColumnsCountsAndTotalsInBothSheets)
{
    startDam();
    ASSERT_TRUE(GetKihonDataDam(project.code));
    const KihonRecord kihon = ReportLib.KihonData;
    struct Sheet {
        int32_t id;
        QString name;
    };
    int shownSpecies = 0;
    for (const Sheet& s : {Sheet{2, kSheet}, Sheet{14, U("確認状況一覧表（河川域）")}}) {
        SCOPED_TRACE(s.id);
        QString path;
        auto wb = make(2, s.id, s.name, QStringLiteral("dam_sample_%1").arg(s.id), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->text(2, 1), kihon.地整_都道府県名);
        EXPECT_EQ(ws->text(2, 5), kihon.事務所_部局名);
        EXPECT_EQ(ws->text(2, 7), kihon.水系名);
        EXPECT_EQ(ws->text(2, 11), kihon.ダム名);
        EXPECT_EQ(ws->text(2, 15), kihon.調査年度);
        EXPECT_EQ(ws->text(1, 11), U("ダム名"));
        EXPECT_EQ(ws->text(3, 7), s.name) << "the sheet's title";
        for (int c = 0; c < 3; ++c) {
            SCOPED_TRACE(c + 1);
            const long H = kHeading[c];
            const auto species = tableRows(U(kT1), U("出力順"), U("AND 両爬哺分類コード=?"), {Value(c + 1)});
            const auto columns = tableRows(U(kT2), U("横出力順"), U("AND 両爬哺分類コード=?"), {Value(c + 1)});
            ASSERT_LE(species.size(), 7u) << "the sample's classes fit one page";
            ASSERT_LE(columns.size(), 12u) << "and one block";
            const long n = long(columns.size());
            for (long k = 0; k < n; ++k) EXPECT_EQ(ws->text(H + 1, 6 + k), text(columns[size_t(k)], "名称")) << k;
            EXPECT_EQ(ws->text(H, 6 + n), U("確認内容\n※1"));
            EXPECT_EQ(ws->mergeArea(int(H), int(6 + n)), (xlsx::CellRect{int(H), int(6 + n), int(H + 1), int(7 + n)}));
            for (size_t i = 0; i < species.size(); ++i) {
                const long row = H + 2 + long(i);
                EXPECT_EQ(ws->text(row, 1), text(species[i], "No")) << i;
                EXPECT_EQ(ws->text(row, 5), text(species[i], "和名")) << i;
                const QString method = text(species[i], "確認方法"), state = text(species[i], "確認状態");
                const QString content = !method.isEmpty() && !state.isEmpty() ? method + U("―") + state : method + state;
                EXPECT_EQ(ws->text(row, 6 + n), content) << i;
                for (long k = 0; k < n; ++k) {
                    const auto& h = columns[size_t(k)];
                    const QStringList count = column(
                        QStringLiteral("SELECT 個体数 FROM [%1] WHERE 業務コード=? AND 両爬哺分類コード=? AND 分類=? AND "
                                       "コード=? AND 調査地区=? AND 調査回=? AND 出力順=?")
                            .arg(U(kT3)),
                        {Value(c + 1), h.at(U("分類")), h.at(U("コード")), h.at(U("調査地区")), h.at(U("調査回")),
                         species[i].at(U("出力順"))});
                    // Counts as stored ("3(2)+"), none without a record.
                    EXPECT_EQ(ws->text(row, 6 + k), count.isEmpty() ? QString() : count.front()) << i << "," << k;
                }
                if (s.id == 2) ++shownSpecies;
            }
            const long totals = H + 9;
            EXPECT_EQ(ws->text(totals, 1), U("種数合計１"));
            EXPECT_EQ(ws->text(totals + 1, 1), U("種数合計２"));
            for (long k = 0; k < n; ++k) {
                const auto& h = columns[size_t(k)];
                const QStringList t1 =
                    column(QStringLiteral("SELECT 種数合計１ FROM [%1] WHERE 業務コード=? AND 両爬哺分類コード=? AND 分類=? AND "
                                          "コード=? AND 調査地区=? AND 調査回=?")
                               .arg(U(kT4)),
                           {Value(c + 1), h.at(U("分類")), h.at(U("コード")), h.at(U("調査地区")), h.at(U("調査回"))});
                EXPECT_EQ(ws->text(totals, 6 + k), t1.isEmpty() || t1.front().isEmpty() ? U("0") : t1.front()) << k;
            }
            // The class area keeps its height: species rows, totals, spare and filler rows.
            EXPECT_DOUBLE_EQ(heightOf(ws, H + 2, H + 12), areaHeight(H));
        }
        EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$S$45"));
        EXPECT_DOUBLE_EQ(ws->columnWidth(20), 7.25) << "the measuring column";
        const QJsonObject sheet = openpyxlSheet(path, s.name);
        EXPECT_EQ(sheet.value(U("printArea")).toString(), U("$A$1:$S$45"));
        EXPECT_EQ(sheet.value(U("cells")).toObject().value(U("K2")).toObject().value(U("v")).toString(), kihon.ダム名);
        EXPECT_TRUE(sheet.value(U("merges")).toArray().contains(U("A5:B6"))) << "the species part's heading";
        expectPrintedPages(path, 1);
    }
    EXPECT_GT(shownSpecies, 0) << "the dam sample lists amphibians";
}

// Where a class's 確認内容 goes after its columns and the blocks the widest
// class makes (data columns of block 1: 6 … 19); a district's run that
// crosses into a block is labelled again there.
TEST_F(AmphibianDamConfirmationListTest, ColumnCountsPlaceTheRemarkColumnAndTheBlocks)
{
    startDam();
    for (int c = 1; c <= 3; ++c) replaceSpecies(c, 2);
    struct Case {
        int seasons, rounds;
        long content, blocks;
    };
    for (const Case& k : {Case{12, 0, 18, 1}, Case{13, 0, 25, 2}, Case{14, 0, 25, 2}, Case{10, 5, 26, 2}}) {
        const int n = k.seasons + k.rounds;
        SCOPED_TRACE(n);
        replaceColumns(1, k.seasons, k.rounds);
        replaceColumns(2, 1);
        replaceColumns(3, 0);
        replaceSpecies(1, 2);
        replaceSpecies(2, 2);
        QString path;
        auto wb = makeList(QStringLiteral("dam_%1columns").arg(n), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->text(5, int(k.content)), U("確認内容\n※1"));
        EXPECT_EQ(ws->mergeArea(5, int(k.content)), (xlsx::CellRect{5, int(k.content), 6, int(k.content + 1)}));
        EXPECT_EQ(ws->text(7, int(k.content)), U("目撃―成体"));
        EXPECT_EQ(ws->text(8, int(k.content)), U("目撃"));
        for (long r = 7; r <= 15; ++r) EXPECT_EQ(ws->mergeArea(int(r), int(k.content)).c2, int(k.content + 1)) << r;
        EXPECT_EQ(ws->text(5, 6), U("季節"));
        EXPECT_EQ(ws->mergeArea(5, 6).c2, int(std::min(5 + k.seasons, 19))) << "the seasons' label merged in block 1";
        EXPECT_EQ(ws->text(7, 6), U("2"));
        EXPECT_EQ(ws->text(14, 6), U("3"));
        EXPECT_EQ(ws->text(15, 6), U("4"));
        EXPECT_EQ(ws->text(14, 7), U("0")) << "a column without its totals record";
        EXPECT_EQ(ws->text(15, 7), U("0"));
        if (k.rounds > 0) {
            EXPECT_EQ(ws->text(5, 16), U("第一地区")) << "the district's label from its 分類 1 column of another class";
            EXPECT_EQ(ws->mergeArea(5, 16), (xlsx::CellRect{5, 16, 5, 19}));
            EXPECT_EQ(ws->text(5, 25), U("第一地区")) << "labelled again at the next block's first data column";
            EXPECT_EQ(ws->text(6, 25), U("1-5"));
        }
        // Class 2 with one column, class 3 without: their remark columns in block 1.
        EXPECT_EQ(ws->text(18, 7), U("確認内容\n※1"));
        EXPECT_EQ(ws->text(31, 6), U("確認内容\n※1"));
        EXPECT_EQ(ws->text(33, 6), U("目撃―成体"));
        const long last = k.blocks * kBlock;
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$%1$45").arg(ColumnLetters(last)));
        std::set<int> breaks;
        for (long b = 1; b < k.blocks; ++b) breaks.insert(int(b * kBlock + 1));
        EXPECT_EQ(ws->columnBreaks(), breaks);
        if (k.blocks > 1) {
            EXPECT_EQ(ws->text(7, kBlock + 1), ws->text(7, 1)) << "every block repeats No, 科名 and 和名";
            EXPECT_EQ(ws->text(7, kBlock + 3), U("初科"));
            EXPECT_EQ(ws->text(7, kBlock + 5), ws->text(7, 5));
            EXPECT_EQ(ws->text(2, kBlock + 1), ws->text(2, 1));
            EXPECT_TRUE(ws->text(18, kBlock + 6).isEmpty()) << "class 2 leaves block 2 empty";
        }
        EXPECT_DOUBLE_EQ(ws->columnWidth(int(last + 1)), 7.25);
        expectPrintedPages(path, int(k.blocks));
    }

    // Class 1 without columns, class 2 with 13: class 2's remark column opens
    // block 2, class 1's stays at 6 and 7.
    replaceColumns(1, 0);
    replaceColumns(2, 13);
    replaceColumns(3, 0);
    replaceSpecies(2, 3);
    // The remark forms: method and state, the state alone, neither.
    exec(U("UPDATE [T_両爬哺_確認状況一覧表（ダム湖）_1] SET 確認方法=Null, 確認状態='死体' WHERE 業務コード=? AND "
           "両爬哺分類コード=2 AND 出力順=2"));
    exec(U("UPDATE [T_両爬哺_確認状況一覧表（ダム湖）_1] SET 確認方法=Null, 確認状態=Null WHERE 業務コード=? AND "
           "両爬哺分類コード=2 AND 出力順=3"));
    QString path;
    auto wb = makeList(U("dam_class1_none_class2_13"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(5, 6), U("確認内容\n※1"));
    EXPECT_EQ(ws->text(7, 6), U("目撃―成体"));
    EXPECT_EQ(ws->text(18, 25), U("確認内容\n※1"));
    EXPECT_EQ(ws->text(20, 25), U("目撃―成体"));
    EXPECT_EQ(ws->text(21, 25), U("死体"));
    EXPECT_TRUE(ws->text(22, 25).isEmpty());
    EXPECT_EQ(ws->text(19, 18), U("季13")) << "class 2's headings in block 1 stay";
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AL$45"));
    expectPrintedPages(path, 2);
}

// Seven species fill a class's page; an eighth goes to page 2, and the
// class's totals follow it there, page 1's cleared under a medium line; a
// class without species keeps its totals on page 1 and shows its area on
// page 2 closed and without totals; class codes outside 1-3 count but are
// listed nowhere.
TEST_F(AmphibianDamConfirmationListTest, SevenAndEightSpeciesAClassWithoutSpeciesAndOtherCodes)
{
    startDam();
    for (int c = 1; c <= 3; ++c) replaceColumns(c, 1);
    for (int n : {7, 8}) {
        SCOPED_TRACE(n);
        const auto taxa = replaceSpecies(1, n);
        replaceSpecies(2, 0);
        replaceSpecies(3, 2);
        insert(U(kT1), {{U("両爬哺分類コード"), Value(4)}, {U("出力順"), Value(90)}, {U("和名"), Value(U("分類外"))}});
        QString path;
        auto wb = makeList(QStringLiteral("dam_%1species").arg(n), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        for (int i = 0; i < 7; ++i) EXPECT_EQ(ws->text(7 + i, 5), taxa[size_t(i)].name) << i;
        EXPECT_EQ(ws->text(7, 3), U("初科"));
        EXPECT_EQ(ws->text(8, 3), U("次科"));
        EXPECT_TRUE(ws->text(9, 3).isEmpty()) << "科名 only where it changes";
        EXPECT_EQ(ws->text(27, 6), U("3")) << "class 2 without species: its totals on page 1";
        EXPECT_EQ(ws->text(28, 6), U("4"));
        for (long r = 1; r <= ws->lastRow(); ++r)
            for (long col = 1; col <= 5; ++col) EXPECT_NE(ws->text(int(r), int(col)), U("分類外")) << r;
        if (n == 7) {
            EXPECT_EQ(ws->text(14, 6), U("3"));
            EXPECT_EQ(ws->text(15, 6), U("4"));
            EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$S$45"));
            EXPECT_TRUE(ws->rowBreaks().empty());
            expectPrintedPages(path, 1);
        } else {
            EXPECT_EQ(ws->text(kPage + 7, 5), taxa[7].name);
            EXPECT_EQ(ws->text(kPage + 7, 3), U("次科")) << "a class's first row of a page shows its 科名";
            EXPECT_TRUE(ws->text(14, 6).isEmpty()) << "page 1's totals rows of class 1 are blank";
            EXPECT_TRUE(ws->text(15, 6).isEmpty());
            EXPECT_EQ(ws->borderAt(13, 1, xlsx::xlEdgeBottom), xlsx::LineStyle::Medium);
            EXPECT_EQ(ws->text(kPage + 14, 6), U("3"));
            EXPECT_EQ(ws->text(kPage + 15, 6), U("4"));
            // Classes 2 and 3 end on page 1: page 2 shows their areas closed, no totals.
            for (long H : {18L, 31L}) {
                EXPECT_EQ(ws->text(int(kPage + H), 1), U("No")) << H;
                EXPECT_TRUE(ws->text(int(kPage + H + 9), 1).isEmpty()) << H;
                EXPECT_TRUE(ws->text(int(kPage + H + 9), 6).isEmpty()) << H;
                EXPECT_EQ(ws->borderAt(int(kPage + H + 8), 1, xlsx::xlEdgeBottom), xlsx::LineStyle::Medium) << H;
                EXPECT_EQ(ws->borderAt(int(kPage + H + 8), 19, xlsx::xlEdgeBottom), xlsx::LineStyle::Medium) << H;
            }
            EXPECT_EQ(ws->text(40, 6), U("3")) << "class 3's totals stay on its page";
            EXPECT_EQ(ws->rowBreaks(), std::set<int>{int(kPage + 1)});
            EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$S$90"));
            expectPrintedPages(path, 2);
        }
        for (long p = 0; p < (n == 7 ? 1 : 2); ++p)
            for (long H : kHeading)
                EXPECT_DOUBLE_EQ(heightOf(ws, p * kPage + H + 2, p * kPage + H + 8), 105) << p << "," << H;
    }
}

// Fitted rows: whole points, at least 15 and at most 90; a class's page
// holds what stays below 105 pt: four rows of 15 and one of 30-45 pt stay
// together, a sixth row of 15 moves to the next page; a remark that needs
// more than 90 pt gets a row of 90, and since it would bring the area to
// exactly 105 pt before its seventh row, it opens the next page.
TEST_F(AmphibianDamConfirmationListTest, FittedRowsFillAClassAreaOf105Points)
{
    startDam();
    replaceColumns(1, 13);
    replaceColumns(2, 1);
    replaceColumns(3, 1);
    replaceSpecies(1, 1);
    QString path;
    auto wb = makeList(U("dam_measure"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    // The natural height of a text in the measuring column (AM), as the
    // module measures it (the font of a data cell, width 7.25).
    auto natural = [&](const QString& t) { return FitRowHeight(ws, 44, {MeasuringText{39, t}}, 0, RowHeightRounding::Down); };
    QString middle;
    for (int a = 1; a <= 12 && middle.isEmpty(); ++a)
        if (natural(lines(a)) > 30 && natural(lines(a)) < 45) middle = lines(a);
    ASSERT_FALSE(middle.isEmpty()) << "a remark of 30-45 pt";
    const long middleHeight = natural(middle);
    const QString tall = lines(40);
    ASSERT_GT(natural(tall), 90);

    replaceSpecies(1, 6, {U("目撃"), U("目撃"), U("目撃"), U("目撃"), middle, U("目撃")});
    replaceSpecies(2, 1);
    replaceSpecies(3, 2, {U("目撃"), tall});
    exec(U("UPDATE [T_両爬哺_確認状況一覧表（ダム湖）_1] SET 確認状態=Null WHERE 業務コード=?"));
    wb = makeList(U("dam_fitted"), &path);
    ASSERT_TRUE(wb);
    ws = wb->sheet(1);
    for (long r = 7; r <= 10; ++r) EXPECT_DOUBLE_EQ(ws->rowHeight(int(r)), 15) << r;
    EXPECT_EQ(ws->text(11, 25), middle) << "class 1's remark column is in block 2";
    EXPECT_DOUBLE_EQ(ws->rowHeight(11), double(middleHeight));
    EXPECT_EQ(ws->text(12, 1), QString()) << "the sixth row of 15 pt does not fit";
    EXPECT_EQ(ws->text(int(kPage + 7), 1), U("6"));
    EXPECT_EQ(ws->text(int(kPage + 14), 6), U("3")) << "class 1's totals on page 2";
    EXPECT_EQ(ws->text(33, 1), U("1"));
    EXPECT_TRUE(ws->text(34, 1).isEmpty()) << "15 + 90 would make exactly 105 pt";
    EXPECT_EQ(ws->text(int(kPage + 33), 1), U("2"));
    EXPECT_EQ(ws->text(int(kPage + 33), 7), tall);
    EXPECT_DOUBLE_EQ(ws->rowHeight(int(kPage + 33)), 90) << "capped";
    EXPECT_EQ(ws->text(int(kPage + 40), 6), U("3")) << "class 3's totals on page 2";
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AL$90"));
    for (long p = 0; p < 2; ++p)
        for (long H : kHeading) EXPECT_DOUBLE_EQ(heightOf(ws, p * kPage + H + 2, p * kPage + H + 12), areaHeight(H)) << p << "," << H;
    expectPrintedPages(path, 4);
}

// Rows of 90 pt: one a page (with a row of 15 the area would hold exactly
// 105 pt before its seventh row, so that row moves on too); three pages over
// two blocks print as A1:AL135.
TEST_F(AmphibianDamConfirmationListTest, TallRowsStandAloneAndThreePagesOverTwoBlocks)
{
    startDam();
    replaceColumns(1, 13);
    replaceColumns(2, 1);
    replaceColumns(3, 1);
    const QString tall = lines(40);
    replaceSpecies(1, 3, {U("目撃"), tall, U("目撃")});
    replaceSpecies(2, 1);
    replaceSpecies(3, 3, {tall, tall, tall});
    exec(U("UPDATE [T_両爬哺_確認状況一覧表（ダム湖）_1] SET 確認状態=Null WHERE 業務コード=?"));
    QString path;
    auto wb = makeList(U("dam_three_pages"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    for (long p = 0; p < 3; ++p) {
        EXPECT_EQ(ws->text(int(p * kPage + 7), 1), QString::number(p + 1)) << "one species of class 1 a page: " << p;
        EXPECT_DOUBLE_EQ(ws->rowHeight(int(p * kPage + 7)), p == 1 ? 90 : 15) << p;
        EXPECT_EQ(ws->text(int(p * kPage + 33), 7), tall) << "one tall row of class 3 a page: " << p;
        EXPECT_DOUBLE_EQ(ws->rowHeight(int(p * kPage + 33)), 90) << p;
    }
    EXPECT_EQ(ws->text(int(2 * kPage + 14), 6), U("3")) << "class 1's totals on page 3";
    EXPECT_TRUE(ws->text(14, 6).isEmpty());
    EXPECT_EQ(ws->text(int(2 * kPage + 40), 6), U("3")) << "class 3's totals on page 3";
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AL$135"));
    EXPECT_EQ(ws->rowBreaks(), (std::set<int>{int(kPage + 1), int(2 * kPage + 1)}));
    EXPECT_EQ(ws->columnBreaks(), std::set<int>{20});
    for (long p = 0; p < 3; ++p)
        for (long H : kHeading) EXPECT_DOUBLE_EQ(heightOf(ws, p * kPage + H + 2, p * kPage + H + 12), areaHeight(H)) << p << "," << H;
    const QJsonObject sheet = openpyxlSheet(path, kSheet);
    EXPECT_EQ(sheet.value(U("printArea")).toString(), U("$A$1:$AL$135"));
    expectPrintedPages(path, 6);
}

// A class that runs on leaves its page with its last species row closed by
// a medium line, its spare row under it and blank unruled rows below (where
// its totals rows were): class 1 of 15 species runs over three pages (page 1
// filled exactly); class 2's seventh species is too tall for what is left of
// page 1.
TEST_F(AmphibianDamConfirmationListTest, AClassThatRunsOnLeavesPlainBlankRowsUnderItsSpareRow)
{
    startDam();
    for (int c = 1; c <= 3; ++c) replaceColumns(c, 1);
    const auto first = replaceSpecies(1, 15);
    QStringList contents(8, U("目撃"));
    contents[6] = lines(4);
    const auto second = replaceSpecies(2, 8, contents);
    replaceSpecies(3, 0);
    QString path;
    auto wb = makeList(U("dam_classes_run_on"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    const QJsonObject sheet = openpyxlSheet(path, kSheet);
    // Class 1 over three pages (a name that wraps in E makes its row taller,
    // so a page may hold fewer than seven); class 2's tall seventh on page 2.
    EXPECT_EQ(expectBandOverPages(ws, sheet, kPage, 7, 7, 5, first, 16, kBlock), 3);
    EXPECT_EQ(ws->text(13, 5), first[6].name) << "page 1 filled exactly";
    EXPECT_EQ(ws->text(int(2 * kPage + 14), 6), U("3")) << "class 1's totals on its last page";
    EXPECT_EQ(expectBandOverPages(ws, sheet, kPage, 20, 7, 5, second, 29, kBlock), 2);
    EXPECT_EQ(ws->text(int(kPage + 20), 5), second[6].name);
    EXPECT_GT(ws->rowHeight(int(kPage + 20)), 15);
    EXPECT_EQ(ws->text(int(kPage + 27), 6), U("3")) << "class 2's totals on its last page";
    for (long p = 0; p < 3; ++p)
        for (long H : kHeading) EXPECT_DOUBLE_EQ(heightOf(ws, p * kPage + H + 2, p * kPage + H + 12), areaHeight(H)) << p << "," << H;
    expectPrintedPages(path, 3);
}

TEST_F(AmphibianDamConfirmationListTest, NoSpeciesABadOrderAndACancel)
{
    startDam();
    exec(U("UPDATE [T_両爬哺_確認状況一覧表（ダム湖）_1] SET 出力順='x' WHERE 業務コード=?"));
    label = U("dam_bad_order");
    EXPECT_TRUE(run(2, 2, kSheet).isEmpty()) << "a failed list is not saved as made";
    const QStringList shown = messages();
    ASSERT_EQ(shown.size(), 1) << shown.join(u'\n').toStdString();
    EXPECT_TRUE(shown.front().contains(U("[R_Kakuninjyoukyoichiran_D]"))) << shown.front().toStdString();

    QTimer::singleShot(0, [] { ReportLib.CancelFlag = true; });
    label = U("dam_cancel");
    EXPECT_TRUE(run(2, 2, kSheet).isEmpty()) << "a cancelled sheet is not saved";

    clear(U(kT1));
    QString path;
    auto wb = makeList(U("dam_no_data"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(3, 1), U("対象データがありません"));
    EXPECT_TRUE(ws->text(6, 6).isEmpty()) << "no headings";
    ASSERT_TRUE(GetKihonDataDam(project.code));
    EXPECT_EQ(ws->text(2, 11), ReportLib.KihonData.ダム名);
    expectPrintedPages(path, 1);
}

// The dam project's selection window lists both sheets under 整理 and makes each.
TEST_F(AmphibianDamConfirmationListTest, TheDamWindowListsAndMakesBothSheets)
{
    startDam();
    ASSERT_TRUE(GetKihonDataDam(project.code));
    report->ShowXlsSelect(project.code);
    f_XlsSelect* w = ReportLib.XlsSelectForm.data();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(fendle::test::WaitExposed(w));
    const QStringList chosen = ChooseReports(w, 2, {2, 14});
    ASSERT_EQ(chosen, (QStringList{kSheet, U("確認状況一覧表（河川域）")}));
    for (const QString& name : chosen) QFile::remove(workbookPath(name));
    MakeChosenReports(w);
    if (HasFatalFailure()) return;
    for (const QString& name : chosen) EXPECT_TRUE(QFileInfo::exists(workbookPath(name))) << name.toStdString();
}

}  // namespace amphibian_dam_list_test
}  // namespace fendle::test
