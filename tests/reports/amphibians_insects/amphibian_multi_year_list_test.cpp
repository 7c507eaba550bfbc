// The amphibian, reptile and mammal multi-year list (経年確認状況一覧表, 整理
// 4) of the river and the dam edition over the sample's project: one test
// prints the aggregated sample as it is; the others write the tables from
// catalog species (years, counts, lines by class).
// River: three lines a class (3 and 4 species, 7/2/4 over three pages,
// classes without lines), year blocks (years 1-4, 1-6, none), the legend
// (17 entries alone, 14 in two groups, one more refused), the no-data sheet,
// an error and a cancel. Dam: four lines a class (4 and 5, 9 + 2), years
// 1-5, no year row, the no-data sheet. Both through the selection window.

#include "reports/amphibians_insects/AmphibianInsectReportFixture.h"

#include "reports/SelectionWindowDriver.h"

#include "foundation/ExcelOps.h"
#include "reports/frame/ReportLibrary.h"

#include <QJsonArray>
#include <QTimer>
#include <set>

namespace fendle::test {
namespace amphibian_multi_year_test {

const char* const kT1 = "T_両爬哺_経年確認状況一覧表_1";
const char* const kT2 = "T_両爬哺_経年確認状況一覧表_2";

// One edition's geometry, as the sheet shows it.
struct Edition {
    long page, lines, block;
    std::array<long, 3> yearRow;
    std::array<long, 4> yearColumns;
};
const Edition kRiver{49, 3, 17, {7, 16, 25}, {8, 10, 11, 13}};
const Edition kDam{35, 4, 10, {6, 15, 24}, {5, 6, 8, 10}};

class AmphibianMultiYearListTest : public AmphibianInsectReportTest {
protected:
    const QString kSheet = U("経年確認状況一覧表");

    void startRiver()
    {
        start(kBunyaRyohaho);
        e = &kRiver;
        prepare();
    }
    void startDam()
    {
        startAggregatedCopy(SampleEdition::Dam, kBunyaRyohaho);
        e = &kDam;
        prepare();
    }
    // No lines, no years, no legend: each test writes its own.
    void prepare()
    {
        clear(U(kT1));
        clear(U(kT2));
        clear(U("T_重要種凡例"));
        clear(U("T_外来種凡例"));
    }
    std::unique_ptr<xlsx::Workbook> makeList(const QString& caseLabel, QString* path = nullptr)
    {
        return make(2, 4, kSheet, caseLabel, path);
    }

    static long yearColumn(const Edition& ed, int n) { return (n / 4) * ed.block + ed.yearColumns[size_t(n % 4)]; }

    // The years 1 … used of every class (labels "20nn年度"), each class's
    // count in year n 10 × class + n, 重要種種数 class, 外来種種数 class + 10.
    void writeYears(int used, const std::vector<int>& classes = {1, 2, 3})
    {
        clear(U(kT2));
        for (int c : classes) {
            OutputValues v{{U("出力順"), Value(c)}, {U("両爬哺分類"), Value(c)}, {U("重要種種数"), Value(c)},
                           {U("外来種種数"), Value(c + 10)}};
            for (int n = 1; n <= used; ++n) {
                v.push_back({QStringLiteral("年度%1").arg(n), Value(2000 + n)});
                v.push_back({QStringLiteral("年度%1種数").arg(n), Value(10 * c + n)});
            }
            insert(U(kT2), v);
        }
    }
    // n lines of class c from catalog species: No "c-i", the year texts
    // "捕獲-不明" in every used year but the second (left empty), 重要種区分名
    // and 外来種区分 on the first line.
    std::vector<CatalogSpecies> writeLines(int c, int n, int used)
    {
        exec(U("DELETE FROM [T_両爬哺_経年確認状況一覧表_1] WHERE 業務コード=? AND 両爬哺分類=?"), {Value(c)});
        const auto taxa = catalogSpecies("両爬哺", n);
        for (int i = 0; i < n; ++i) {
            OutputValues v{{U("出力順"), Value(i + 1)},
                           {U("両爬哺分類"), Value(c)},
                           {U("No"), Value(QStringLiteral("%1-%2").arg(c).arg(i + 1))},
                           {U("種名"), Value(taxa[size_t(i)].name)},
                           {U("重要種区分名"), Value(i == 0 ? U("国RL") : QString())},
                           {U("外来種区分"), Value(i == 0 ? U("特定") : QString())}};
            for (int y = 1; y <= used; ++y)
                if (y != 2) v.push_back({QStringLiteral("年度%1").arg(y), Value(U("捕獲-不明"))});
            insert(U(kT1), v);
        }
        return taxa;
    }
    void writeLegend(int important, int alien)
    {
        clear(U("T_重要種凡例"));
        clear(U("T_外来種凡例"));
        for (int i = 1; i <= important; ++i)
            insert(U("T_重要種凡例"), {{U("整列番号"), Value(i)}, {U("重要種指定区分コード"), Value(i)},
                                       {U("重要種指定区分"), Value(QStringLiteral("重%1").arg(i))}, {U("備考"), Value(U("国"))}});
        for (int i = 1; i <= alien; ++i)
            insert(U("T_外来種凡例"), {{U("整列番号"), Value(i)}, {U("外来種区分コード"), Value(i)},
                                       {U("外来種区分"), Value(QStringLiteral("外%1").arg(i))}, {U("備考"), Value(U("法"))}});
    }

    // The rows of the lines of class c (0 based) on page p (0 based).
    long lineRow(int c, long p, long i) const { return p * e->page + e->yearRow[size_t(c)] + 1 + i; }
    long countRow(int c, long p) const { return lineRow(c, p, e->lines); }

    const Edition* e = &kRiver;
};

TEST_F(AmphibianMultiYearListTest, RiverSheetShowsHeaderYearsLinesCountsAndLegend)
{
    startRiver();
    writeYears(4);
    writeLegend(2, 1);
    const auto c1 = writeLines(1, 2, 4);
    writeLines(2, 3, 4);
    const auto c3 = writeLines(3, 4, 4);
    QString path;
    auto wb = makeList(U("multi_year_river"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    ASSERT_TRUE(GetKihonData(project.code));
    const KihonRecord kihon = ReportLib.KihonData;
    for (long p = 0; p < 2; ++p) {
        EXPECT_EQ(ws->text(int(p * 49 + 2), 1), kihon.地整_都道府県名) << p;
        EXPECT_EQ(ws->text(int(p * 49 + 2), 5), kihon.事務所_部局名);
        EXPECT_EQ(ws->text(int(p * 49 + 2), 9), kihon.水系名);
        EXPECT_EQ(ws->text(int(p * 49 + 2), 12), kihon.河川名);
        EXPECT_EQ(ws->text(int(p * 49 + 2), 15), kihon.調査年度);
        for (int c = 0; c < 3; ++c)
            for (int n = 0; n < 4; ++n)
                EXPECT_EQ(ws->text(int(p * 49 + kRiver.yearRow[size_t(c)]), int(kRiver.yearColumns[size_t(n)])),
                          QString::number(2001 + n))
                    << p << "," << c << "," << n;
        // The legend on every page: the important group, two empty rows, the alien group.
        EXPECT_EQ(ws->text(int(p * 49 + 32), 1), U("重要種"));
        EXPECT_EQ(ws->text(int(p * 49 + 33), 2), U("重1:"));
        EXPECT_EQ(ws->text(int(p * 49 + 33), 5), U("国"));
        EXPECT_EQ(ws->text(int(p * 49 + 34), 2), U("重2:"));
        EXPECT_EQ(ws->text(int(p * 49 + 37), 1), U("外来種"));
        EXPECT_EQ(ws->text(int(p * 49 + 38), 2), U("外1:"));
    }
    // Class 1: two lines, its counts under them on page 1.
    EXPECT_EQ(ws->text(8, 1), U("1-1"));
    EXPECT_EQ(ws->text(8, 3), c1[0].name);
    EXPECT_EQ(ws->text(8, 8), U("捕獲-不明"));
    EXPECT_TRUE(ws->text(8, 10).isEmpty()) << "an empty year cell stays empty";
    EXPECT_EQ(ws->text(8, 16), U("国RL"));
    EXPECT_EQ(ws->text(8, 17), U("特定"));
    EXPECT_EQ(ws->text(9, 3), c1[1].name);
    EXPECT_TRUE(ws->text(10, 3).isEmpty());
    for (int n = 0; n < 4; ++n) EXPECT_EQ(ws->text(11, int(kRiver.yearColumns[size_t(n)])), QString::number(11 + n)) << n;
    EXPECT_EQ(ws->text(11, 16), U("1"));
    EXPECT_EQ(ws->text(11, 17), U("11"));
    // Class 2: three lines, the count line right below them.
    EXPECT_EQ(ws->text(19, 1), U("2-3"));
    EXPECT_EQ(ws->text(20, 8), U("21"));
    // Class 3: the fourth line on page 2, the count line there; page 1's stays blank.
    EXPECT_EQ(ws->text(28, 1), U("3-3"));
    EXPECT_EQ(ws->text(49 + 26, 1), U("3-4"));
    EXPECT_EQ(ws->text(49 + 26, 3), c3[3].name);
    EXPECT_TRUE(ws->text(29, 8).isEmpty());
    EXPECT_EQ(ws->text(49 + 29, 8), U("31"));
    EXPECT_EQ(ws->text(49 + 29, 16), U("3"));
    EXPECT_EQ(ws->text(49 + 29, 17), U("13"));
    EXPECT_TRUE(ws->text(49 + 8, 1).isEmpty()) << "class 1 leaves page 2 empty";
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$Q$98"));
    EXPECT_EQ(ws->rowBreaks(), std::set<int>{50});
    EXPECT_TRUE(ws->columnBreaks().empty());
    const QJsonObject sheet = openpyxlSheet(path, kSheet);
    EXPECT_EQ(sheet.value(U("printArea")).toString(), U("$A$1:$Q$98"));
    EXPECT_EQ(sheet.value(U("cells")).toObject().value(U("L2")).toObject().value(U("v")).toString(), kihon.河川名);
    EXPECT_EQ(sheet.value(U("cells")).toObject().value(U("C8")).toObject().value(U("v")).toString(), c1[0].name);
    expectPrintedPages(path, 2);
}

// 7/2/4 lines over three pages (each class walks its own pages), years 1-6
// in two blocks (the labels of years 7 and 8 blank), then no year row at all.
TEST_F(AmphibianMultiYearListTest, RiverPagesYearBlocksAndNoYears)
{
    startRiver();
    writeYears(6, {1, 3});
    const auto c1 = writeLines(1, 7, 6);
    writeLines(2, 2, 6);
    writeLines(3, 4, 6);
    writeLines(4, 1, 6);  // a class code outside 1-3: counted, listed nowhere
    QString path;
    auto wb = makeList(U("multi_year_river_7_2_4"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    for (long r = 1; r <= 147; ++r) EXPECT_NE(ws->text(int(r), 1), U("4-1")) << r;
    for (int i = 0; i < 7; ++i) EXPECT_EQ(ws->text(int(lineRow(0, i / 3, i % 3)), 3), c1[size_t(i)].name) << i;
    EXPECT_EQ(ws->text(int(countRow(0, 2)), 8), U("11")) << "class 1 ends on page 3";
    EXPECT_EQ(ws->text(int(countRow(1, 0)), 8), U("0")) << "class 2 has no year record: its counts are 0";
    EXPECT_EQ(ws->text(int(countRow(1, 0)), 16), U("0"));
    EXPECT_EQ(ws->text(int(countRow(1, 0)), 17), U("0"));
    EXPECT_EQ(ws->text(int(lineRow(2, 1, 0)), 1), U("3-4"));
    EXPECT_EQ(ws->text(int(countRow(2, 1)), 25), U("35")) << "year 5 in block 2";
    EXPECT_TRUE(ws->text(int(lineRow(2, 2, 0)), 1).isEmpty()) << "class 3 leaves page 3 empty";
    // Block 2: years 5 and 6, the labels of 7 and 8 blank, the lines repeated.
    EXPECT_EQ(ws->text(7, 25), U("2005"));
    EXPECT_EQ(ws->text(7, 27), U("2006"));
    EXPECT_EQ(ws->text(7, 28), U(" "));
    EXPECT_EQ(ws->text(7, 30), U(" "));
    EXPECT_EQ(ws->text(8, 18), U("1-1"));
    EXPECT_EQ(ws->text(8, 20), c1[0].name);
    EXPECT_EQ(ws->text(8, 33), U("国RL"));
    EXPECT_EQ(ws->text(8, 34), U("特定"));
    EXPECT_EQ(ws->text(8, 25), U("捕獲-不明"));
    EXPECT_TRUE(ws->text(8, 28).isEmpty()) << "no values under an unused year";
    EXPECT_TRUE(ws->text(11, 33).isEmpty()) << "the important count in block 1 only";
    EXPECT_EQ(ws->text(2, 18), ws->text(2, 1)) << "block 2 carries the header";
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AH$147"));
    EXPECT_EQ(ws->rowBreaks(), (std::set<int>{50, 99}));
    EXPECT_EQ(ws->columnBreaks(), std::set<int>{18});
    expectPrintedPages(path, 6);

    clear(U(kT2));
    wb = makeList(U("multi_year_river_no_years"), &path);
    ASSERT_TRUE(wb);
    ws = wb->sheet(1);
    EXPECT_TRUE(ws->text(7, 8).isEmpty()) << "no year labels";
    EXPECT_TRUE(ws->text(8, 8).isEmpty()) << "no year values";
    EXPECT_EQ(ws->text(8, 3), c1[0].name);
    for (int c = 0; c < 3; ++c) {
        const long last = c == 0 ? 2 : c == 1 ? 0 : 1;
        EXPECT_EQ(ws->text(int(countRow(c, last)), 16), U("0")) << c;
        EXPECT_EQ(ws->text(int(countRow(c, last)), 17), U("0")) << c;
    }
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$Q$147"));
    EXPECT_TRUE(ws->columnBreaks().empty());
    expectPrintedPages(path, 3);
}

// The legend holds rows 32-49: 17 entries of one group, or 14 of two with
// their headings and the two empty rows between them; one more is refused.
TEST_F(AmphibianMultiYearListTest, RiverLegendFitsItsRowsOrIsRefused)
{
    startRiver();
    writeYears(1);
    writeLines(1, 1, 1);
    writeLegend(17, 0);
    auto wb = makeList(U("multi_year_legend_17"));
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(33, 2), U("重1:"));
    EXPECT_EQ(ws->text(49, 2), U("重17:")) << "the last legend row";
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$Q$49"));
    // Classes 2 and 3 without lines: their count lines on page 1.
    EXPECT_TRUE(ws->text(17, 1).isEmpty());
    EXPECT_EQ(ws->text(20, 8), U("21"));
    EXPECT_EQ(ws->text(20, 16), U("2"));
    EXPECT_EQ(ws->text(29, 8), U("31"));
    EXPECT_EQ(ws->text(29, 17), U("13"));

    writeLegend(0, 17);
    wb = makeList(U("multi_year_legend_alien_17"));
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->text(32, 1), U("外来種")) << "the alien group alone starts at row 32";
    EXPECT_EQ(wb->sheet(1)->text(49, 2), U("外17:"));

    writeLegend(10, 4);
    wb = makeList(U("multi_year_legend_14"));
    ASSERT_TRUE(wb);
    ws = wb->sheet(1);
    EXPECT_EQ(ws->text(42, 2), U("重10:"));
    EXPECT_EQ(ws->text(45, 1), U("外来種"));
    EXPECT_EQ(ws->text(49, 2), U("外4:"));

    writeLegend(10, 5);
    label = U("multi_year_legend_15");
    EXPECT_TRUE(run(2, 4, kSheet).isEmpty()) << "a legend past row 49 is refused";
    const QStringList shown = messages();
    ASSERT_EQ(shown.size(), 1) << shown.join(u'\n').toStdString();
    EXPECT_TRUE(shown.front().contains(U("凡例が多いため経年確認状況一覧表を作成できません。"))) << shown.front().toStdString();
}

// No lines: the no-data text in A3 without wrapping, the header, legend,
// year rows and blocks kept; an unreadable count shows one box; a cancel
// saves nothing.
TEST_F(AmphibianMultiYearListTest, RiverNoLinesAnErrorAndACancel)
{
    startRiver();
    writeYears(5);
    writeLegend(1, 0);
    QString path;
    auto wb = makeList(U("multi_year_river_no_data"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(3, 1), U("対象データがありません"));
    EXPECT_FALSE(ws->style(3, 1).align.wrap);
    EXPECT_EQ(ws->text(7, 8), U("2001"));
    EXPECT_EQ(ws->text(7, 25), U("2005")) << "the second block stays";
    EXPECT_EQ(ws->text(32, 1), U("重要種"));
    ASSERT_TRUE(GetKihonData(project.code));
    EXPECT_EQ(ws->text(2, 12), ReportLib.KihonData.河川名);
    expectPrintedPages(path, 1);

    writeLines(1, 2, 5);
    exec(U("UPDATE [T_両爬哺_経年確認状況一覧表_2] SET 年度1種数='x' WHERE 業務コード=?"));
    label = U("multi_year_bad_count");
    EXPECT_TRUE(run(2, 4, kSheet).isEmpty());
    const QStringList shown = messages();
    ASSERT_EQ(shown.size(), 1) << shown.join(u'\n').toStdString();
    EXPECT_TRUE(shown.front().contains(U("[R_KeinenKakunin]"))) << shown.front().toStdString();

    writeYears(5);
    QTimer::singleShot(0, [] { ReportLib.CancelFlag = true; });
    label = U("multi_year_cancel");
    EXPECT_TRUE(run(2, 4, kSheet).isEmpty()) << "a cancelled sheet is not saved";
}

// The dam sheet: four lines a class (4 stay on page 1, a fifth opens page
// 2), 9 + 2 lines over three pages, years 1-5 in two blocks, no year row,
// and the no-data text.
TEST_F(AmphibianMultiYearListTest, DamSheetLinesPagesBlocksAndNoData)
{
    startDam();
    writeYears(5);
    const auto c1 = writeLines(1, 4, 5);
    const auto c2 = writeLines(2, 5, 5);
    writeLines(3, 0, 5);
    QString path;
    auto wb = makeList(U("multi_year_dam_4_5"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    ASSERT_TRUE(GetKihonDataDam(project.code));
    const KihonRecord kihon = ReportLib.KihonData;
    EXPECT_EQ(ws->text(2, 1), kihon.地整_都道府県名);
    EXPECT_EQ(ws->text(2, 4), kihon.事務所_部局名);
    EXPECT_EQ(ws->text(2, 5), kihon.水系名);
    EXPECT_EQ(ws->text(2, 7), kihon.ダム名);
    EXPECT_EQ(ws->text(2, 9), kihon.調査年度);
    EXPECT_EQ(ws->text(1, 7), U("ダム名"));
    for (int n = 0; n < 4; ++n) EXPECT_EQ(ws->text(6, int(kDam.yearColumns[size_t(n)])), QString::number(2001 + n)) << n;
    EXPECT_EQ(ws->text(6, 15), U("2005"));
    EXPECT_EQ(ws->text(6, 16), U(" ")) << "years 6-8 blank";
    EXPECT_EQ(ws->text(6, 20), U(" "));
    for (int i = 0; i < 4; ++i) EXPECT_EQ(ws->text(7 + i, 3), c1[size_t(i)].name) << i;
    EXPECT_EQ(ws->text(7, 13), c1[0].name) << "the second block repeats the lines";
    EXPECT_EQ(ws->text(7, 5), U("捕獲-不明"));
    EXPECT_TRUE(ws->text(7, 6).isEmpty());
    EXPECT_EQ(ws->text(7, 15), U("捕獲-不明"));
    EXPECT_EQ(ws->text(11, 5), U("11")) << "class 1's count line under its four lines";
    EXPECT_EQ(ws->text(11, 15), U("15"));
    EXPECT_EQ(ws->text(35 + 16, 3), c2[4].name) << "the fifth line opens page 2";
    EXPECT_TRUE(ws->text(20, 5).isEmpty());
    EXPECT_EQ(ws->text(35 + 20, 5), U("21"));
    EXPECT_EQ(ws->text(29, 5), U("31")) << "a class without lines: its counts on page 1";
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$T$70"));
    EXPECT_EQ(ws->columnBreaks(), std::set<int>{11});
    EXPECT_EQ(ws->rowBreaks(), std::set<int>{36});
    expectPrintedPages(path, 4);

    clear(U(kT2));
    const auto nine = writeLines(1, 9, 0);
    writeLines(2, 2, 0);
    writeLines(3, 0, 0);
    wb = makeList(U("multi_year_dam_9_2"), &path);
    ASSERT_TRUE(wb);
    ws = wb->sheet(1);
    EXPECT_EQ(ws->text(70 + 7, 3), nine[8].name);
    EXPECT_TRUE(ws->text(6, 5).isEmpty()) << "no year heads";
    EXPECT_TRUE(ws->text(11, 5).isEmpty()) << "no counts";
    EXPECT_TRUE(ws->text(35 + 16, 1).isEmpty()) << "class 2 uses page 1 only";
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$J$105"));
    EXPECT_TRUE(ws->columnBreaks().empty());
    expectPrintedPages(path, 3);

    clear(U(kT1));
    wb = makeList(U("multi_year_dam_no_data"), &path);
    ASSERT_TRUE(wb);
    ws = wb->sheet(1);
    EXPECT_EQ(ws->text(3, 1), U("対象データがありません"));
    EXPECT_FALSE(ws->style(3, 1).align.wrap);
    EXPECT_EQ(ws->text(6, 1), U("No")) << "the template block stays";
    expectPrintedPages(path, 1);
}

// Both editions' selection windows list 整理 4 for the group and make it.
TEST_F(AmphibianMultiYearListTest, TheSelectionWindowsMakeTheListInBothEditions)
{
    for (bool dam : {false, true}) {
        SCOPED_TRACE(dam);
        if (dam) {
            closeProject();
            startDam();
        } else {
            startRiver();
        }
        writeYears(2);
        writeLines(1, 2, 2);
        EXPECT_TRUE(MakeReportThroughWindow(*report, project.code, dam, 2, 4, kSheet, workbookPath(kSheet)));
    }
}

}  // namespace amphibian_multi_year_test
}  // namespace fendle::test
namespace fendle::test::amphibian_multi_year_test {

// The aggregation's own rows: every line of the sample's river project stands
// on the sheet with its first year's observation text, under its class.
TEST_F(AmphibianMultiYearListTest, TheAggregatedSampleShowsEveryLine)
{
    start(kBunyaRyohaho);
    const auto lines = tableRows(U(kT1), U("両爬哺分類, 出力順"));
    ASSERT_GE(lines.size(), 3u) << "the sample's amphibian project lists its species";
    QString path;
    auto wb = makeList(U("multi_year_river_sample"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    std::map<QString, long> rowOf;
    for (long r = 1; r <= ws->lastRow(); ++r)
        if (!ws->text(int(r), 3).isEmpty()) rowOf[ws->text(int(r), 3)] = r;
    for (const auto& line : lines) {
        const QString name = line.at(U("種名")).rawString();
        ASSERT_TRUE(rowOf.count(name)) << qPrintable(name);
        const long r = rowOf[name];
        const int c = int(line.at(U("両爬哺分類")).rawNumber()) - 1;
        ASSERT_GE(c, 0);
        EXPECT_GT(r % kRiver.page, kRiver.yearRow[size_t(c)]) << qPrintable(name);
        EXPECT_LE(r % kRiver.page, kRiver.yearRow[size_t(c)] + kRiver.lines) << qPrintable(name);
        EXPECT_EQ(ws->text(int(r), int(kRiver.yearColumns[0])), line.at(U("年度1")).rawString()) << qPrintable(name);
    }
    expectPrintedPages(path, 2);
}

}  // namespace fendle::test::amphibian_multi_year_test
