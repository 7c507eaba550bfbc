// The birds' important species by year (重要種一覧表, 整理 1 of the river
// edition) over the sample's bird project, its rows, years and legend
// replaced with catalog birds to show the rules of the sheet: the legend's
// shrink of the page, the year panels, the species, category and river runs
// and a run across a page end, the surveyor cell, an empty species code, a
// legend too long for any data row, no data and a cancel that saves nothing.

#include "reports/birds/BirdReportFixture.h"

#include <QJsonArray>
#include <QJsonObject>

#include "reports/frame/SummaryLegend.h"

#include "platform/xlsx/Worksheet.h"

namespace fendle::test {
namespace {
namespace bird_important_species {

const QString kImportantSheet = U("重要種一覧表");
const std::array<long, 5> kImportantHeader{1, 5, 8, 13, 15};

class BirdImportantSpeciesTest : public BirdReportTest {
protected:
    struct Entry {
        Value code;
        QString name;
        QString category = U("VU");
        Value river = Value(int32_t(1));
        QString riverName = U("鶴見川");
        std::vector<int> years = {1};
        QString surveyor = U("山田 太郎");
        QString affiliation = U("河川調査所");
    };
    void replaceEntries(const std::vector<Entry>& entries)
    {
        exec(U("DELETE FROM [T_鳥類_重要種一覧表] WHERE 業務コード=?"));
        for (size_t i = 0; i < entries.size(); ++i) {
            const Entry& e = entries[i];
            OutputValues row{{U("出力順"), Value(int32_t(i + 1))},
                             {U("整列番号"), Value(int32_t(i + 1))},
                             {U("種コード"), e.code},
                             {U("種名"), Value(e.name)},
                             {U("重要種区分名"), Value(e.category)},
                             {U("河川コード"), e.river},
                             {U("河川名"), Value(e.riverName)},
                             {U("距離"), Value(U("12.4k"))},
                             {U("調査者氏名"), e.surveyor.isEmpty() ? Value() : Value(e.surveyor)},
                             {U("調査者所属"), e.affiliation.isEmpty() ? Value() : Value(e.affiliation)},
                             {U("生息状況"), Value(U("水際で採餌"))}};
            for (int y : e.years) row.push_back({U("年度%1").arg(y), Value(int32_t(1))});
            insert(U("T_鳥類_重要種一覧表"), row);
        }
    }
    // Catalog birds, one entry each (種コード 1, 2, …).
    std::vector<Entry> plain(int n)
    {
        std::vector<Entry> entries;
        const QStringList names = catalogBirds(n, true);
        for (int i = 0; i < n; ++i) entries.push_back(Entry{.code = Value(int32_t(i + 1)), .name = names.value(i)});
        return entries;
    }
    // The year labels of table _2: label y (from 1) for each year given, "0" otherwise.
    void replaceYears(const std::vector<int>& years)
    {
        exec(U("DELETE FROM [T_鳥類_重要種一覧表_2] WHERE 業務コード=?"));
        if (years.empty()) return;
        OutputValues row{{U("出力順"), Value(int32_t(1))}};
        for (int y = 1; y <= 12; ++y)
            row.push_back({U("年度%1").arg(y), Value(int32_t(std::count(years.begin(), years.end(), y) ? 2000 + y : 0))});
        insert(U("T_鳥類_重要種一覧表_2"), row);
    }
    void replaceLegend(int n)
    {
        exec(U("DELETE FROM [T_重要種凡例] WHERE 業務コード=?"));
        for (int i = 0; i < n; ++i)
            insert(U("T_重要種凡例"), {{U("整列番号"), Value(int32_t(i + 1))},
                                      {U("重要種指定区分コード"), Value(int32_t(i + 1))},
                                      {U("重要種指定区分"), Value(U("区分%1").arg(i + 1))},
                                      {U("備考"), Value(U("説明%1").arg(i + 1))}});
    }
    std::unique_ptr<xlsx::Workbook> makeSheet(const QString& caseLabel, QString* path)
    {
        return make(2, 1, kImportantSheet, caseLabel, path);
    }
};

TEST_F(BirdImportantSpeciesTest, TheLegendSizesThePage)
{
    startRiver();
    replaceYears({1, 2});
    struct Case {
        int legend;
        long dataRows, pageRows;
    };
    for (const Case c : {Case{0, 30, 36}, Case{2, 27, 39}, Case{4, 26, 40}, Case{5, 25, 41}}) {
        SCOPED_TRACE(c.legend);
        replaceLegend(c.legend);
        replaceEntries(plain(int(c.dataRows + 1)));
        QString path;
        auto wb = makeSheet(QStringLiteral("legend_%1").arg(c.legend), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        expectPagePerUnit(ws, c.pageRows, 2, 15, kImportantHeader);
        EXPECT_EQ(ws->text(at(c.pageRows, 1, 6 + c.dataRows), 1), QString::number(c.dataRows));
        EXPECT_EQ(ws->text(at(c.pageRows, 2, 7), 1), QString::number(c.dataRows + 1));
        // The legend under the data rows of every page.
        const long heading = 37 - (1 + (c.legend + 1) / 2);
        for (long p = 1; c.legend && p <= 2; ++p) {
            EXPECT_EQ(ws->text(at(c.pageRows, p, heading), 1), U("重要種")) << "page " << p;
            EXPECT_EQ(ws->text(at(c.pageRows, p, heading + c.legend), 2), U("区分%1:").arg(c.legend));
            EXPECT_EQ(ws->text(at(c.pageRows, p, heading + c.legend), 4), U("説明%1").arg(c.legend));
        }
        EXPECT_EQ(ws->text(6, 8), U("2001"));
        EXPECT_EQ(ws->text(7, 8), U("○"));
        expectPrintedPages(path, 2);
    }
    // 54 lines leave one data row of 21 pt: a record taller than that stands
    // alone on its page, capped, instead of moving on without end.
    replaceLegend(54);
    std::vector<Entry> tall = plain(2);
    tall[0].name = QStringList(8, tall[0].name).join(u'\n');
    replaceEntries(tall);
    {
        QString path;
        auto wb = makeSheet(U("legend_54_tall_row"), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        expectPagePerUnit(ws, 65, 2, 15, kImportantHeader);
        EXPECT_DOUBLE_EQ(ws->rowHeight(7), 21.0);
        EXPECT_EQ(ws->text(at(65, 2, 7), 1), U("2"));
        expectPrintedPages(path, 2);
    }
    // 55 lines leave none: the refusal, no workbook.
    replaceLegend(55);
    label = U("legend_55");
    EXPECT_TRUE(run(2, 1, kImportantSheet).isEmpty());
    EXPECT_TRUE(messages().contains(LegendRefusalText(kImportantSheet))) << messages().join(u'\n').toStdString();
}

TEST_F(BirdImportantSpeciesTest, YearsMakePanels)
{
    startRiver();
    replaceLegend(2);
    struct Case {
        const char* label;
        std::vector<int> years;
        long panels;
    };
    const Case cases[] = {{"no_years", {}, 1}, {"years_1_4", {1, 2, 3, 4}, 1}, {"years_1_6", {1, 2, 3, 4, 5, 6}, 2},
                          {"years_1_9", {1, 2, 3, 4, 5, 6, 7, 8, 9}, 3}, {"year_6_without_5", {1, 2, 6}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        replaceYears(c.years);
        std::vector<Entry> entries = plain(3);
        for (Entry& e : entries) e.years = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        entries[1].years = {2, 6};
        replaceEntries(entries);
        QString path;
        auto wb = makeSheet(U(c.label), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        const long last = (c.panels - 1) * 26 + 15;
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$%1$39").arg(ColumnLetters(last)));
        std::set<int> breaks;
        for (long p = 2; p <= c.panels; ++p) breaks.insert(int((p - 1) * 26 + 1));
        EXPECT_EQ(ws->columnBreaks(), breaks);
        const long yearSlots[] = {8, 10, 11, 12};
        for (int y = 1; y <= 12; ++y) {
            const long col = (y - 1) / 4 * 26 + yearSlots[(y - 1) % 4];
            const bool used = std::count(c.years.begin(), c.years.end(), y) > 0;
            // Without any year the template's headings stay.
            const QString heading = c.years.empty() ? QString() : used ? QString::number(2000 + y) : U(" ");
            if ((y - 1) / 4 < c.panels) EXPECT_EQ(ws->text(6, col), heading) << "year " << y;
            EXPECT_EQ(ws->text(7, col), used ? U("○") : QString()) << "year " << y;
            EXPECT_EQ(ws->text(8, col), used && (y == 2 || y == 6) ? U("○") : QString()) << "year " << y;
        }
        // Every panel repeats the row's cells and hides its measuring columns.
        for (long p = 2; p <= c.panels; ++p) {
            const long o = (p - 1) * 26;
            for (long col : {1L, 3L, 5L, 6L, 7L, 14L, 15L}) EXPECT_EQ(ws->text(7, o + col), ws->text(7, col)) << col;
            EXPECT_EQ(ws->text(2, o + 1), headerValues()[0]);
        }
        for (long col : {16L, 26L, 42L, 52L}) EXPECT_DOUBLE_EQ(ws->columnWidth(int(col)), 0.0) << col;
        if (c.panels == 3) {
            // The independent reader sees the same panels.
            const QJsonObject sheet = openpyxlSheet(path, kImportantSheet);
            EXPECT_EQ(sheet.value(U("printArea")).toString(), U("$A$1:$BO$39"));
            EXPECT_EQ(sheet.value(U("colBreaks")).toArray().size(), 2);
            EXPECT_EQ(sheet.value(U("cells")).toObject().value(U("BH7")).toObject().value(U("v")).toString(), U("○"));
            EXPECT_TRUE(sheet.value(U("merges")).toArray().contains(U("BC7:BD7")));
        }
        expectPrintedPages(path, int(c.panels));
    }
}

TEST_F(BirdImportantSpeciesTest, SpeciesCategoryAndRiverRunsWithinAPage)
{
    startRiver();
    replaceLegend(0);
    replaceYears({1});
    const QStringList names = catalogBirds(3);
    // One species over four rows (categories A, A, B, B; rivers 1, 1, 2,
    // Null), then a species of two rows with a Null river, then rows of an
    // empty species code, then a species running across the page end.
    std::vector<Entry> entries{
        Entry{.code = Value(int32_t(5)), .name = names[0], .category = U("EN")},
        Entry{.code = Value(int32_t(5)), .name = names[0], .category = U("EN")},
        Entry{.code = Value(int32_t(5)), .name = names[0], .category = U("VU"), .river = Value(int32_t(2)), .riverName = U("恩田川")},
        Entry{.code = Value(int32_t(5)), .name = names[0], .category = U("VU"), .river = Value(), .riverName = U("不明")},
        Entry{.code = Value(int32_t(6)), .name = names[1], .river = Value(), .riverName = U("不明"), .surveyor = U("鈴木 花子"), .affiliation = U("")},
        Entry{.code = Value(int32_t(6)), .name = names[1], .river = Value(), .riverName = U("不明"), .surveyor = U(""), .affiliation = U("研究所")},
        Entry{.code = Value(), .name = U("種不明A")},
        Entry{.code = Value(), .name = U("種不明B")},
    };
    while (entries.size() < 34) entries.push_back(Entry{.code = Value(int32_t(7)), .name = names[2]});
    replaceEntries(entries);
    QString path;
    auto wb = makeSheet(U("runs"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    expectPagePerUnit(ws, 36, 2, 15, kImportantHeader);
    // Species 5: one number and species cell over rows 7-10.
    EXPECT_TRUE(merged(ws, 7, 1, 10, 1));
    EXPECT_TRUE(merged(ws, 7, 3, 10, 4));
    EXPECT_EQ(ws->text(7, 3), names[0]);
    EXPECT_TRUE(merged(ws, 7, 5, 8, 5));
    EXPECT_TRUE(merged(ws, 9, 5, 10, 5));
    EXPECT_EQ(ws->text(9, 5), U("VU"));
    EXPECT_TRUE(merged(ws, 7, 6, 8, 6));
    EXPECT_EQ(ws->text(9, 6), U("恩田川"));
    EXPECT_EQ(ws->text(10, 6), U("不明")) << "a Null river code is river 0, not river 2";
    // Species 6: a new species starts its category and river afresh; both
    // Null river codes count as river 0 and share a cell.
    EXPECT_EQ(ws->text(11, 3), names[1]);
    EXPECT_EQ(ws->text(11, 5), U("VU"));
    EXPECT_TRUE(merged(ws, 11, 6, 12, 6));
    // The surveyor only with both name and affiliation.
    EXPECT_EQ(ws->text(7, 14), U("山田 太郎\n（河川調査所）"));
    EXPECT_EQ(ws->text(11, 14), QString());
    EXPECT_EQ(ws->text(12, 14), QString());
    // An empty species code starts a run of its own instead of stopping the sheet.
    EXPECT_EQ(ws->text(13, 3), U("種不明A"));
    EXPECT_EQ(ws->text(14, 3), U("種不明B"));
    EXPECT_FALSE(merged(ws, 13, 3, 14, 4));
    EXPECT_TRUE(merged(ws, 14, 3, 14, 4));
    // Species 7 runs across the page end: written again on page 2, no merge across.
    EXPECT_TRUE(merged(ws, 15, 3, 36, 4));
    EXPECT_EQ(ws->text(at(36, 2, 7), 3), names[2]);
    EXPECT_EQ(ws->text(at(36, 2, 7), 5), U("VU"));
    EXPECT_EQ(ws->text(at(36, 2, 7), 6), U("鶴見川"));
    EXPECT_TRUE(merged(ws, at(36, 2, 7), 3, at(36, 2, 10), 4));
    EXPECT_DOUBLE_EQ(heights(ws, at(36, 2, 7), at(36, 2, 37)), 630.0 + 10.5) << "the last page keeps its printed height";
    expectPrintedPages(path, 2);
}

TEST_F(BirdImportantSpeciesTest, NoDataAndCancel)
{
    startRiver();
    replaceYears({1});
    replaceEntries(plain(2));
    expectCancelSavesNothing(2, 1, kImportantSheet);
    replaceEntries({});
    QString path;
    auto wb = makeSheet(U("no_data"), &path);
    ASSERT_TRUE(wb);
    expectNoDataSheet(wb->sheet(1), path, 13);
}

}  // namespace bird_important_species
}  // namespace
}  // namespace fendle::test
