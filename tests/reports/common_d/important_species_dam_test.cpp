// The important-species list of the dam edition made through the report run
// (整理 1, and 整理 8 of the base map): the legend that takes rows from the
// page, the year blocks, the runs of one species and one category, a species
// that crosses a page, the investigators' cell by group, and no data.

#include "reports/common_d/DamSheetsFixture.h"
#include "reports/frame/ReportTextHelpers.h"
#include "reports/sheets/common/ImportantSpeciesLists.h"

using namespace fendle;
using namespace fendle::test;

namespace important_species_dam_test {

const QString kJuyo = S("重要種一覧表");

struct Line {
    QVariant code;  // null: no 種コード
    QString name, category;
    QString years = S("1");  // 年度1, 年度2, … as far as given ("1", "2" or "")
    QString investigator = S("川原花子"), affiliation = S("株式会社ダム環境");
};

class DamImportantSpeciesTest : public DamSheetsTest {
protected:
    QString word() const { return GetBunyaName(project.bunya); }

    void begin(int bunya, int shubetsu = 1)
    {
        start(1, bunya, shubetsu);
        for (const QString& t : {S("T_重要種凡例"), S("T_%1_重要種一覧表").arg(word()), S("T_%1_重要種一覧表_2").arg(word())})
            output().Execute(S("DELETE FROM [%1]").arg(t));
        order = 0;
    }
    void addLegend(int n)
    {
        for (int i = 1; i <= n; ++i)
            insertRow(S("T_重要種凡例"), {S("整列番号"), S("重要種指定区分コード"), S("重要種指定区分"), S("備考")},
                      {i, i, i == 2 ? QString() : S("区分%1").arg(i), S("説明%1").arg(i)});
    }
    void addYears(const QStringList& labels)
    {
        QStringList columns{S("出力順")};
        SqlParams values{1};
        for (int i = 0; i < labels.size(); ++i) {
            columns << S("年度%1").arg(i + 1);
            values.push_back(labels[i].toInt());
        }
        insertRow(S("T_%1_重要種一覧表_2").arg(word()), columns, values);
    }
    void add(const Line& l)
    {
        ++order;
        QStringList columns{S("出力順"), S("種コード"), S("種名"), S("重要種区分名"), S("調査者氏名"), S("調査者所属"), S("生息状況")};
        SqlParams values{order, l.code.isNull() ? Value::null() : Value(l.code.toInt()), l.name, l.category, l.investigator,
                         l.affiliation, S("湖岸の湿地")};
        for (int i = 0; i < l.years.size(); ++i) {
            columns << S("年度%1").arg(i + 1);
            values.push_back(l.years[i] == u' ' ? Value::null() : Value(QString(l.years[i]).toInt()));
        }
        insertRow(S("T_%1_重要種一覧表").arg(word()), columns, values);
    }
    void addSpecies(int n, int firstCode = 1000)
    {
        for (int i = 0; i < n; ++i) add({firstCode + i, S("種%1").arg(firstCode + i), S("環境省RL:VU")});
    }
    MadeReport make(const QString& label, int32_t id = 1, const QString& name = kJuyo)
    {
        EXPECT_TRUE(runReport(2, id, name)) << lastMessage.toStdString();
        return reopen(name, S("ダム_重要種_") + label);
    }
    int order = 0;
};

TEST_F(DamImportantSpeciesTest, TheLegendTakesRowsFromEveryPage)
{
    // Legend lines: n = lines / 2 rounded up, plus 1; n + 1 data rows go.
    struct Case {
        int lines, dataRows, pageRows;
    } cases[] = {{0, 30, 36}, {1, 27, 39}, {3, 26, 40}, {5, 25, 41}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        begin(1);
        addLegend(c.lines);
        addYears({S("2010")});
        addSpecies(c.dataRows + 1);
        const MadeReport m = make(S("凡例%1").arg(c.lines));
        ASSERT_TRUE(m.ws);
        EXPECT_EQ(m.printArea(), S("$A$1:$M$%1").arg(2 * c.pageRows));
        EXPECT_EQ(m.rowBreaks(), QList<int>{int(c.pageRows) + 1});
        EXPECT_EQ(m.cell(A1(6 + c.dataRows, 2)), S("種%1").arg(1000 + c.dataRows - 1));
        EXPECT_EQ(m.cell(A1(c.pageRows + 7, 2)), S("種%1").arg(1000 + c.dataRows));
        const long title = 38 - (30 - c.dataRows);
        if (c.lines) EXPECT_EQ(m.cell(A1(title, 1)), S("重要種"));
        for (int i = 1; i <= c.lines; ++i) {
            EXPECT_EQ(m.cell(A1(title + i, 2)), i == 2 ? S(":") : S("区分%1:").arg(i)) << i;
            EXPECT_EQ(m.cell(A1(title + i, 3)), S("説明%1").arg(i)) << i;
            EXPECT_EQ(m.cell(A1(c.pageRows + title + i, 3)), S("説明%1").arg(i)) << i;  // on page 2 too
        }
        const QStringList header = headerValues(true);
        const long columns[] = {1, 4, 7, 10, 12};
        for (int h = 0; h < 5; ++h) EXPECT_EQ(m.cell(A1(2, columns[h])), header[h]) << h;
        if (c.lines == 5) expectPrinted(kJuyo, 2, S("凡例5"));
    }
    // Benthic animals title their legend otherwise.
    begin(2);
    addLegend(1);
    addSpecies(1);
    const MadeReport m = make(S("底生"));
    EXPECT_EQ(m.cell(S("A35")), S("指定区分（重要種）"));
    EXPECT_EQ(m.printArea(), S("$A$1:$M$39"));
}

TEST_F(DamImportantSpeciesTest, YearSlotsMakeBlocksAndMarkOnlyConfirmedYears)
{
    begin(4);
    // Slot 3 labelled "0" is not in use; slots 5 and 6 open the second block.
    addYears({S("2004"), S("2009"), S("0"), S("2014"), S("2019"), S("2024")});
    add({1, S("オオタカ"), S("環境省RL:NT"), S("121111")});
    add({2, S("ハヤブサ"), S("環境省RL:VU"), S("  1 1")});
    const MadeReport m = make(S("2ブロック"));
    EXPECT_EQ(m.printArea(), S("$A$1:$AM$36"));
    const QStringList labels = {S("2004"), S("2009"), S(" "), S("2014"), S("2019"), S("2024"), S(" "), S(" ")};
    const long cols[] = {5, 6, 7, 8, 31, 32, 33, 34};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(m.cell(A1(6, cols[i])), labels[i]) << i;
    // Row 7: "1" marks, "2" does not, the unused slot 3 shows nothing.
    const QStringList marks7 = {S("○"), QString(), QString(), S("○"), S("○"), S("○"), QString(), QString()};
    const QStringList marks8 = {QString(), QString(), QString(), QString(), S("○"), QString(), QString(), QString()};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(m.cell(A1(7, cols[i])), marks7[i]) << i;
        EXPECT_EQ(m.cell(A1(8, cols[i])), marks8[i]) << i;
    }
    EXPECT_EQ(m.cell(S("AB7")), S("オオタカ"));
    EXPECT_EQ(m.cell(S("AC7")), S("環境省RL:NT"));
    EXPECT_EQ(m.cell(S("AI7")), S("川原花子\n（株式会社ダム環境）"));
    EXPECT_EQ(m.cell(S("AK7")), S("湖岸の湿地"));
    for (long c : {13, 14, 16, 26, 39, 52}) EXPECT_EQ(m.ws->columnWidth(int(c)), 0.0) << c;
    for (long r = 7; r <= 36; ++r)
        for (long c = 14; c <= 16; ++c) EXPECT_EQ(m.cell(A1(r, c)), QString()) << r << " " << c;
    expectPrinted(kJuyo, 2, S("2ブロック"));

    // No year row: one block, no marks.
    begin(4);
    add({1, S("オオタカ"), S("環境省RL:NT"), S("1")});
    const MadeReport none = make(S("年度なし"));
    EXPECT_EQ(none.printArea(), S("$A$1:$M$36"));
    EXPECT_EQ(none.cell(S("E6")), QString());
    EXPECT_EQ(none.cell(S("E7")), QString());
}

TEST_F(DamImportantSpeciesTest, RunsOfASpeciesAndOfACategoryShareCells)
{
    begin(1);
    addYears({S("2020")});
    add({10, S("ニホンウナギ"), S("環境省RL:EN")});
    add({10, S("ニホンウナギ"), S("環境省RL:EN")});
    add({10, S("ニホンウナギ"), S("県RL:VU")});
    // Lines without a code are one species only while their names agree.
    add({QVariant(), S("スナヤツメ類"), S("環境省RL:VU"), S("1"), S("")});
    add({QVariant(), S("スナヤツメ類"), S("環境省RL:VU"), S("1"), S("川原花子"), S("")});
    add({QVariant(), S("カジカ"), S("環境省RL:VU")});
    // 23 more species fill page 1 to its 29th row; one species runs over rows 30 and 31.
    addSpecies(23);
    add({20, S("アカザ"), S("環境省RL:VU")});
    add({20, S("アカザ"), S("環境省RL:VU")});
    const MadeReport m = make(S("連続"));
    const QStringList merges = m.merges();
    for (const char* r : {"A7:A9", "B7:B9", "C7:D8", "A10:A11", "B10:B11", "C10:D11"}) EXPECT_TRUE(merges.contains(S(r))) << r;
    EXPECT_EQ(m.cell(S("B7")), S("ニホンウナギ"));
    EXPECT_EQ(m.cell(S("N7")), QString());
    EXPECT_EQ(m.cell(S("C9")), S("県RL:VU"));
    EXPECT_EQ(m.cell(S("B12")), S("カジカ"));
    EXPECT_FALSE(merges.contains(S("A11:A12")));
    EXPECT_FALSE(merges.contains(S("B10:B12")));
    // The investigators: no name, a name without affiliation (fish: on its own line).
    EXPECT_EQ(m.cell(S("I7")), S("川原花子\n株式会社ダム環境"));
    EXPECT_EQ(m.cell(S("I10")), QString());
    EXPECT_EQ(m.cell(S("I11")), S("川原花子\n"));
    // アカザ's second line starts page 2 with its name and category again.
    EXPECT_EQ(m.cell(S("B36")), S("アカザ"));
    EXPECT_EQ(m.cell(S("B43")), S("アカザ"));
    EXPECT_EQ(m.cell(S("C43")), S("環境省RL:VU"));
    EXPECT_EQ(m.rowBreaks(), QList<int>{37});
    for (const QString& r : merges) EXPECT_FALSE(r.startsWith(S("A36:")) || r.startsWith(S("B36:"))) << r.toStdString();
}

// The sheet's highest row (409 pt) is lower than a page's 630 pt of data
// rows: a line of sixty text lines takes 409 pt and the next line fits beside it.
TEST_F(DamImportantSpeciesTest, ALineOfSixtyTextLinesTakesTheHighestRowAndLeavesRoom)
{
    begin(5);
    addYears({S("2020")});
    add({1, S("カジカガエル"), S("県RL:NT"), S("1"), Lines(60)});
    add({2, S("トノサマガエル"), S("環境省RL:NT")});
    const MadeReport m = make(S("高い行"));
    EXPECT_EQ(m.printArea(), S("$A$1:$M$36"));
    EXPECT_EQ(m.ws->rowHeight(7), 409.0);
    EXPECT_EQ(m.cell(S("B8")), S("トノサマガエル"));
}

TEST_F(DamImportantSpeciesTest, TheInvestigatorsCellFollowsTheGroup)
{
    struct Case {
        long bunya, shubetsu;
        QString text;
    } cases[] = {
        {1, 1, S("氏名\r\n所属")},   {2, 1, S("氏名\r\n（所属）")}, {3, 1, S("氏名\r\n（所属）")}, {3, 2, S("氏名\r\n所属")},
        {4, 1, S("氏名\r\n（所属）")}, {5, 1, S("氏名\r\n（所属）")}, {6, 1, S("氏名\r\n（所属）")},
    };
    for (const Case& c : cases) EXPECT_EQ(DamInvestigatorsText(S("氏名"), S("所属"), c.bunya, c.shubetsu), c.text) << c.bunya;
    EXPECT_EQ(DamInvestigatorsText(S(""), S("所属"), 2, 1), QString());
    EXPECT_EQ(DamInvestigatorsText(S("氏名"), S(""), 4, 1), S("氏名\r\n（）"));
}

TEST_F(DamImportantSpeciesTest, TheBaseMapsCommunityListAndNoData)
{
    begin(3, 2);
    addLegend(2);
    add({1, S("ヨシ群落"), S("特定植物群落")});
    const MadeReport m = make(S("基図_群落"), 8, S("重要な群落一覧表"));
    EXPECT_EQ(m.cell(S("B7")), S("ヨシ群落"));
    EXPECT_EQ(m.cell(S("I7")), S("川原花子\n株式会社ダム環境"));
    EXPECT_EQ(m.cell(S("A35")), S("重要種"));
    EXPECT_EQ(m.printArea(), S("$A$1:$M$39"));
    expectPrinted(S("重要な群落一覧表"), 1, S("基図_群落"));

    begin(6);
    addLegend(3);
    const MadeReport none = make(S("対象データなし"));
    EXPECT_EQ(none.cell(S("A3")), S("対象データがありません"));
    EXPECT_EQ(none.cell(S("J2")), ReportLib.KihonData.ダム名);

    addSpecies(40);
    cancelInTheModule();
    EXPECT_FALSE(runReport(2, 1, kJuyo));
    EXPECT_FALSE(QFileInfo::exists(reportFile(kJuyo)));
}

}  // namespace important_species_dam_test
