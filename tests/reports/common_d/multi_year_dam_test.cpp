// The multi-year confirmation lists of the dam edition made through the
// report run (整理 4): the column blocks the survey years ask for, the "●"
// and the year counts, the page that a row fills exactly or overflows, and
// each list's taxon headings (benthic animals, birds, insects).

#include "reports/common_d/DamSheetsFixture.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/sheets/common/MultiYearConfirmationLists.h"

using namespace fendle;
using namespace fendle::test;

namespace multi_year_dam_test {

const QString kKeinen = S("経年確認状況一覧表");

struct Taxon {
    QString cls, order, family;
};

class DamMultiYearTest : public DamSheetsTest {
protected:
    QString word() const { return GetBunyaName(project.bunya); }

    // The dam project of a group, its list tables emptied.
    void begin(int bunya)
    {
        start(1, bunya);
        output().Execute(S("DELETE FROM [T_%1_経年確認状況一覧表_1]").arg(word()));
        output().Execute(S("DELETE FROM [T_%1_経年確認状況一覧表_2]").arg(word()));
    }

    // The year header: the survey years of the given slots (1 … 12), each
    // counting 10 + its slot, but slot `uncounted` without a count.
    void addYears(const QList<int>& years, int uncounted = 0)
    {
        QStringList columns{S("出力順")};
        SqlParams values{1};
        for (int s : years) {
            columns << S("年度%1").arg(s);
            values.push_back(1998 + 2 * s);
            if (s == uncounted) continue;
            columns << S("年度%1種数").arg(s);
            values.push_back(10 + s);
        }
        insertRow(S("T_%1_経年確認状況一覧表_2").arg(word()), columns, values);
    }

    // A species confirmed in slots 1, 5 and 9 (and in every slot with all).
    void addSpecies(int order, const QString& no, const QString& name, const Taxon& t = {}, bool all = false)
    {
        QStringList columns{S("出力順"), S("No"), S("種名")};
        SqlParams values{order, no, name};
        for (int s = 1; s <= 12; ++s) {
            columns << S("年度%1").arg(s);
            values.push_back(all || s % 4 == 1 ? S("1") : s % 4 == 2 ? S("2") : QString());
        }
        const int bunya = project.bunya;
        if (bunya == 2) {
            columns << S("網名") << S("目名") << S("科名") << S("学名");
            values.insert(values.end(), {t.cls, t.order, t.family, S("Species %1").arg(order)});
        } else if (bunya == 4) {
            columns << S("科名");
            values.push_back(t.family);
        } else if (bunya == 6) {
            columns << S("目名") << S("科名");
            values.insert(values.end(), {t.order, t.family});
        }
        insertRow(S("T_%1_経年確認状況一覧表_1").arg(word()), columns, values);
    }

    // n species of the group's catalog names, numbered from 1.
    void addCatalogSpecies(int n, const QString& groupColumn, const Taxon& t = {})
    {
        const auto species = catalogSpecies(groupColumn, std::min(n, 20));
        for (int i = 1; i <= n; ++i) addSpecies(i, QString::number(i), species[size_t((i - 1) % species.size())].name, t);
    }

    MadeReport make(const QString& label)
    {
        EXPECT_TRUE(runReport(2, 4, kKeinen)) << lastMessage.toStdString();
        return reopen(kKeinen, S("ダム_経年_") + label);
    }

    static bool Hidden(const MadeReport& m, long column) { return m.ws->columnWidth(int(column)) == 0; }
};

TEST_F(DamMultiYearTest, TheSurveyYearsMakeTheColumnBlocksTheMarksAndTheCounts)
{
    struct Case {
        QString label;
        QList<int> years;
        QString printArea;
        int blocks;
    } cases[] = {
        {S("年度なし"), {}, S("$A$1:$J$38"), 1},
        {S("4年度"), {1, 2, 3, 4}, S("$A$1:$J$38"), 1},
        {S("5年度"), {1, 2, 3, 4, 5}, S("$A$1:$U$38"), 2},
        {S("9年度"), {1, 2, 3, 4, 5, 6, 7, 8, 9}, S("$A$1:$AF$38"), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label.toStdString());
        begin(1);
        if (!c.years.isEmpty()) addYears(c.years, 3);
        addCatalogSpecies(3, S("魚類"));
        const MadeReport m = make(c.label);
        ASSERT_TRUE(m.ws);
        EXPECT_EQ(m.printArea(), c.printArea);
        const QStringList header = headerValues(true);
        const long columns[] = {1, 4, 5, 7, 9};
        for (int h = 0; h < 5; ++h) EXPECT_EQ(m.cell(A1(2, columns[h])), header[h]) << h;
        EXPECT_EQ(m.cell(S("A6")), S("1"));
        EXPECT_FALSE(m.cell(S("C6")).isEmpty());
        EXPECT_EQ(m.cell(S("A8")), S("3"));
        // Slot i of block b: column {5, 6, 8, 10}[(i − 1) mod 4] + 11 (b − 1).
        const long year[] = {5, 6, 8, 10};
        for (int b = 0; b < 3; ++b) {
            const bool block = b < c.blocks;
            if (b > 0) EXPECT_EQ(m.cell(A1(6, 1 + 11 * b)), block ? S("1") : QString()) << b;
            if (b > 0) EXPECT_EQ(m.cell(A1(6, 3 + 11 * b)), block ? m.cell(S("C6")) : QString()) << b;
            for (int k = 0; k < 4; ++k) {
                const int slot = 4 * b + k + 1;
                const long col = year[k] + 11 * b;
                const bool present = c.years.contains(slot);
                // A block's labels are written when its first slot has a year: "" elsewhere, " " for a slot without one.
                const bool labelled = block && c.years.contains(4 * b + 1);
                EXPECT_EQ(m.cell(A1(5, col)), present ? QString::number(1998 + 2 * slot) : labelled ? S(" ") : QString()) << slot;
                // "●" for "1" only (slot 2, 6, 10 hold "2").
                EXPECT_EQ(m.cell(A1(6, col)), present && k == 0 ? S("●") : QString()) << slot;
                EXPECT_EQ(m.cell(A1(38, col)), present ? (slot == 3 ? S("0") : QString::number(10 + slot)) : QString()) << slot;
            }
        }
        // The measuring columns of blocks 1 and 2 end with width 0 and empty.
        EXPECT_TRUE(Hidden(m, 11));
        EXPECT_TRUE(Hidden(m, 22));
        for (long r = 6; r <= 38; ++r) EXPECT_EQ(m.cell(A1(r, 11)), QString()) << r;
        EXPECT_EQ(m.height(6), 21.0);
        expectPrinted(kKeinen, c.blocks, c.label);
    }
}

TEST_F(DamMultiYearTest, ThirtyTwoRowsFillAPageAndATallRowMovesToTheNext)
{
    for (int n : {32, 33}) {
        SCOPED_TRACE(n);
        begin(3);
        addYears({1, 2});
        addCatalogSpecies(n, S("植物"));
        const MadeReport m = make(S("植物_%1件").arg(n));
        EXPECT_EQ(m.printArea(), n == 32 ? S("$A$1:$J$38") : S("$A$1:$J$76"));
        EXPECT_EQ(m.cell(S("A37")), S("32"));
        EXPECT_EQ(RowsHeight(m.ws, 6, 37), 672.0);
        EXPECT_EQ(m.rowBreaks(), n == 33 ? QList<int>{39} : QList<int>{});
        // The counts stand under the last page's data rows only.
        EXPECT_EQ(m.cell(S("E38")), n == 32 ? S("11") : QString());
        if (n == 33) {
            EXPECT_EQ(m.cell(S("A44")), S("33"));
            EXPECT_EQ(m.cell(S("E76")), S("11"));
            EXPECT_EQ(m.cell(S("F76")), S("12"));
        }
    }
    // 30 rows of 21 points and a name of five lines: it no longer fits and
    // starts page 2, whose rows are paid for by hiding rows below it.
    begin(3);
    addYears({1});
    addCatalogSpecies(30, S("植物"));
    addSpecies(31, S("31"), Lines(5), {}, true);
    addSpecies(32, S("32"), S("ヨシ"), {}, true);
    const MadeReport m = make(S("植物_改ページ"));
    EXPECT_EQ(m.printArea(), S("$A$1:$J$76"));
    EXPECT_EQ(m.cell(S("A36")), QString());
    EXPECT_TRUE(BottomMedium(m, 35, 1));
    EXPECT_EQ(RowsHeight(m.ws, 6, 38), 690.0);  // the page keeps its height, count row included
    EXPECT_EQ(m.cell(S("A44")), S("31"));
    EXPECT_EQ(m.cell(S("E44")), S("●"));
    EXPECT_GT(m.ws->rowHeight(44), 21.0);
    EXPECT_EQ(m.cell(S("A45")), S("32"));
    EXPECT_EQ(m.cell(S("E76")), S("11"));
    expectPrinted(kKeinen, 2, S("植物_改ページ"));
}

// A row never outgrows a page here: the sheet's highest row (409 pt) is
// lower than a page's 672 pt of data rows, so a name of sixty lines takes
// 409 pt and the next row still fits beside it.
TEST_F(DamMultiYearTest, ANameOfSixtyLinesTakesTheHighestRowAndLeavesRoom)
{
    begin(1);
    addYears({1});
    addSpecies(1, S("1"), Lines(60));
    addSpecies(2, S("2"), S("アユ"));
    const MadeReport m = make(S("魚類_高い行"));
    EXPECT_EQ(m.printArea(), S("$A$1:$J$38"));
    EXPECT_EQ(m.ws->rowHeight(6), 409.0);
    EXPECT_EQ(m.cell(S("A7")), S("2"));
    EXPECT_EQ(m.cell(S("E38")), S("11"));
}

TEST_F(DamMultiYearTest, BenthicHeadingsPrintWhereTheyChangeAndAgainForAMovedRow)
{
    begin(2);
    addYears({1, 5});
    const Taxon t1{S("腹足綱"), S("盤足目"), S("カワニナ科")}, t2{S("腹足綱"), S("盤足目"), S("タニシ科")},
        t3{S("腹足綱"), S("基眼目"), S("タニシ科")}, t4{S("二枚貝綱"), S("基眼目"), S("タニシ科")};
    addSpecies(1, S("1"), S("カワニナ"), t1);
    addSpecies(2, S("2"), S("マルタニシ"), t2);
    addSpecies(3, S("3"), S("モノアラガイ"), t3);
    addSpecies(4, S("4"), S("マシジミ"), t4);
    for (int i = 5; i <= 33; ++i) addSpecies(i, QString::number(i), S("マシジミ"), t4);
    const MadeReport m = make(S("底生"));
    EXPECT_EQ(m.printArea(), S("$A$1:$BS$76"));
    struct Row {
        long row;
        QString cls, order, family;
    } rows[] = {
        {6, t1.cls, t1.order, t1.family}, {7, {}, {}, t2.family}, {8, {}, t3.order, t3.family},
        {9, t4.cls, t4.order, t4.family}, {10, {}, {}, {}},
        // Page 2 begins after an exact fit: the same headings are not shown again.
        {44, {}, {}, {}},
    };
    for (const Row& r : rows)
        for (long offset : {0L, 38L}) {
            SCOPED_TRACE(r.row * 100 + offset);
            EXPECT_EQ(m.cell(A1(r.row, 3 + offset)), r.cls);
            EXPECT_EQ(m.cell(A1(r.row, 5 + offset)), r.order);
            EXPECT_EQ(m.cell(A1(r.row, 10 + offset)), r.family);
        }
    EXPECT_EQ(m.cell(S("O6")), S("カワニナ"));
    EXPECT_EQ(m.cell(S("U6")), S("Species 1"));
    EXPECT_EQ(m.cell(S("BG6")), S("Species 1"));  // 学名 of block 2
    EXPECT_EQ(m.cell(S("Z6")), S("●"));
    EXPECT_EQ(m.cell(S("BL6")), S("●"));  // slot 5: column 26 + 38
    EXPECT_EQ(m.cell(S("Z76")), S("11"));
    EXPECT_EQ(m.cell(S("BL76")), S("15"));
    for (long c = 34; c <= 38; ++c) EXPECT_TRUE(Hidden(m, c)) << c;
    for (long c = 72; c <= 76; ++c) EXPECT_TRUE(Hidden(m, c)) << c;
    expectPrinted(kKeinen, 4, S("底生"));

    // The last row of page 1 does not fit: written again on page 2 with its headings.
    begin(2);
    addYears({1});
    for (int i = 1; i <= 31; ++i) addSpecies(i, QString::number(i), S("マシジミ"), t4);
    addSpecies(32, S("32"), Lines(4), t4);
    const MadeReport moved = make(S("底生_改ページ"));
    EXPECT_EQ(moved.cell(S("A37")), QString());
    EXPECT_EQ(moved.cell(S("A44")), S("32"));
    EXPECT_EQ(moved.cell(S("C44")), t4.cls);
    EXPECT_EQ(moved.cell(S("E44")), t4.order);
    EXPECT_EQ(moved.cell(S("J44")), t4.family);
}

TEST_F(DamMultiYearTest, BirdFamiliesMergeOnAPageAndTheLastNumberCountsTheSpecies)
{
    begin(4);
    addYears({1, 2, 3, 4, 5});
    const Taxon heron{{}, {}, S("サギ科")}, kingfisher{{}, {}, S("カワセミ科")};
    addSpecies(1, S("1"), S("アオサギ"), heron);
    addSpecies(2, S("2"), S("ダイサギ"), heron);
    addSpecies(3, S(""), S("チュウサギ"), heron);
    addSpecies(4, S("3"), S("カワセミ"), kingfisher);
    for (int i = 5; i <= 30; ++i) addSpecies(i, S("-"), S("カワセミ"), kingfisher);
    const MadeReport m = make(S("鳥類"));
    EXPECT_EQ(m.printArea(), S("$A$1:$AP$70"));
    EXPECT_EQ(m.cell(S("C6")), S("サギ科"));
    EXPECT_EQ(m.cell(S("C9")), S("カワセミ科"));
    EXPECT_EQ(m.cell(S("Y9")), S("カワセミ科"));  // block 2
    EXPECT_EQ(m.cell(S("H7")), S("ダイサギ"));
    EXPECT_EQ(m.cell(S("AD7")), S("ダイサギ"));
    const QStringList merges = m.merges();
    for (const char* range : {"B6:B8", "C6:F8", "X6:X8", "Y6:AB8"}) EXPECT_TRUE(merges.contains(S(range))) << range;
    // Page 2 (rows 36-70) shows its first family again.
    EXPECT_EQ(m.cell(S("A41")), S("-"));
    EXPECT_EQ(m.cell(S("C41")), S("カワセミ科"));
    EXPECT_EQ(m.cell(S("H70")), S("3種"));
    EXPECT_EQ(m.cell(S("M70")), S("11"));
    EXPECT_EQ(m.cell(S("AI70")), S("15"));
    EXPECT_EQ(m.cell(S("H35")), QString());
    EXPECT_TRUE(Hidden(m, 21));
    EXPECT_TRUE(Hidden(m, 44));
    expectPrinted(kKeinen, 4, S("鳥類"));

    // No number at all: "0種".
    begin(4);
    addYears({1});
    addSpecies(1, S(""), S("アオサギ"), heron);
    const MadeReport none = make(S("鳥類_番号なし"));
    EXPECT_EQ(none.cell(S("H35")), S("0種"));
}

TEST_F(DamMultiYearTest, InsectOrdersAndFamiliesShowOnEveryPagesFirstRowAndInEveryBlock)
{
    begin(6);
    addYears({1, 5});
    const Taxon dragonflies{{}, S("トンボ目"), S("トンボ科")}, crickets{{}, S("バッタ目"), S("コオロギ科")},
        grasshoppers{{}, S("バッタ目"), S("バッタ科")};
    addSpecies(1, S("1"), S("アキアカネ"), dragonflies);
    addSpecies(2, S("2"), S("ナツアカネ"), dragonflies);
    addSpecies(3, S("3"), S("エンマコオロギ"), crickets);
    addSpecies(4, S("4"), S("ショウリョウバッタ"), grasshoppers);
    for (int i = 5; i <= 29; ++i) addSpecies(i, QString::number(i), S("トノサマバッタ"), grasshoppers);
    const MadeReport m = make(S("昆虫"));
    EXPECT_EQ(m.printArea(), S("$A$1:$AV$72"));
    struct Row {
        long row;
        QString order, family;
    } rows[] = {{6, S("トンボ目"), S("トンボ科")}, {7, {}, {}},  {8, S("バッタ目"), S("コオロギ科")},
                {9, {}, S("バッタ科")},          {10, {}, {}}, {42, S("バッタ目"), S("バッタ科")}};
    for (const Row& r : rows)
        for (long offset : {0L, 26L}) {
            SCOPED_TRACE(r.row * 100 + offset);
            EXPECT_EQ(m.cell(A1(r.row, 3 + offset)), r.order);
            EXPECT_EQ(m.cell(A1(r.row, 7 + offset)), r.family);
        }
    EXPECT_EQ(m.cell(S("A42")), S("29"));
    EXPECT_EQ(m.cell(S("O6")), S("●"));
    EXPECT_EQ(m.cell(S("AO6")), S("●"));  // slot 5: 15 + 26
    EXPECT_EQ(m.cell(S("O70")), S("11"));
    EXPECT_EQ(m.cell(S("AO70")), S("15"));
    for (long c : {23, 24, 25, 26, 49, 50, 51, 52}) EXPECT_TRUE(Hidden(m, c)) << c;
    expectPrinted(kKeinen, 4, S("昆虫"));
}

TEST_F(DamMultiYearTest, WithoutSpeciesTheSheetSaysSoAndACancelSavesNothing)
{
    begin(4);
    addYears({1, 2, 3, 4, 5});
    const MadeReport m = make(S("対象データなし"));
    EXPECT_EQ(m.cell(S("A3")), S("対象データがありません"));
    EXPECT_EQ(m.cell(S("O2")), ReportLib.KihonData.ダム名);
    EXPECT_EQ(m.cell(S("M5")), S("2000"));
    EXPECT_EQ(m.cell(S("AI5")), S("2008"));  // the second block is there

    for (int i = 1; i <= 40; ++i) addSpecies(i, QString::number(i), S("アオサギ"));
    cancelInTheModule();
    EXPECT_FALSE(runReport(2, 4, kKeinen));
    EXPECT_FALSE(QFileInfo::exists(reportFile(kKeinen)));
}

}  // namespace multi_year_dam_test
