// The bird hunting and protection list (狩猟及び保護等に関する一覧表) of both
// editions over the sample's areas as the aggregation run writes them, then
// the rows reshaped: the distance texts, an empty name and place, a name with
// and without its location, a page filled exactly and one line more, an area
// too tall for the rest of its page, a short last page's merges, no data and
// a cancel that saves nothing.

#include "reports/birds/BirdReportFixture.h"

#include "platform/xlsx/Worksheet.h"

namespace fendle::test {
namespace {

// Drives the hunting and protection list through the fixture and checks the workbook it saves,
// first on the areas the aggregation run writes and then on rows the tests put in their place. A
// test starts the river or dam project, may swap the table's rows with replaceAreas, then calls
// makeSheet and reads cells, merges and heights by row and column. Both editions share the table,
// the sheet name and the 35-row page, but differ in columns and in lines per page: 26 for the
// river, 25 for the dam.
constexpr long kHuntingPageRows = 35;
const char* const kHuntingSheet = "狩猟及び保護等に関する一覧表";

class BirdHuntingListTest : public BirdReportTest {
protected:
    QString table() const { return U("T_鳥類_狩猟及び保護等に関する一覧表"); }

    // The distances are Values rather than numbers so that a case can pass a Null. The defaults
    // give an ordinary area with a location and no remark, so a test sets just the fields it is
    // about.
    struct Area {
        Value d1 = Value(1.0), d2 = Value(2.0);
        QString name = U("鳥獣保護区"), place = U("左岸一帯"), remark;
    };
    // Needs a started project, whose rows it deletes first. Output order counts from 1 in vector
    // order, so areas[i] is expected as number i + 1. An empty name, place or remark is stored as
    // Null, not as an empty string.
    void replaceAreas(const std::vector<Area>& areas)
    {
        exec(U("DELETE FROM [%1] WHERE 業務コード=?").arg(table()));
        for (size_t i = 0; i < areas.size(); ++i) {
            const Area& a = areas[i];
            insert(table(), {{U("出力順"), Value(int32_t(i + 1))},
                             {U("距離1"), a.d1},
                             {U("距離2"), a.d2},
                             {U("鳥類保護区分"), Value(U("鳥獣保護区"))},
                             {U("名称"), a.name.isEmpty() ? Value() : Value(a.name)},
                             {U("所在地"), a.place.isEmpty() ? Value() : Value(a.place)},
                             {U("存続期間"), Value(U("2020年～2030年"))},
                             {U("備考"), a.remark.isEmpty() ? Value() : Value(a.remark)}});
        }
    }
    std::unique_ptr<xlsx::Workbook> makeSheet(const QString& caseLabel, QString* pathOut)
    {
        return make(0, 401, U(kHuntingSheet), caseLabel, pathOut);
    }
    // First columns of the five survey header cells in the river layout, 20 columns wide;
    // damHeader() holds those of the 7-column dam layout.
    static std::array<long, 5> header() { return {1, 5, 9, 13, 17}; }
    static std::array<long, 5> damHeader() { return {1, 3, 5, 6, 7}; }
    // Each line carries its own number, so a lost or reordered line fails the comparison: lines(2)
    // is 備考1, a line break, 備考2.
    static QString lines(int n)
    {
        QStringList parts;
        for (int i = 0; i < n; ++i) parts << U("備考%1").arg(i + 1);
        return parts.join(u'\n');
    }
    // Drops carriage returns so that cell text compares equal whether its line breaks are CR LF or
    // LF.
    static QString flat(QString text) { return text.remove(u'\r'); }
    // The count row's cells merged A | B:F | G:H | I:L | M:P | Q:T.
    static bool countRowMerged(xlsx::Worksheet* ws, long row)
    {
        return merged(ws, row, 2, row, 6) && merged(ws, row, 7, row, 8) && merged(ws, row, 9, row, 12) &&
               merged(ws, row, 13, row, 16) && merged(ws, row, 17, row, 20);
    }
};

TEST_F(BirdHuntingListTest, TheRiverSampleAreasWithTheirCount)
{
    startRiver();
    const QStringList names = column(U("SELECT 名称 FROM [%1] WHERE 業務コード=? ORDER BY 出力順").arg(table()));
    // Has to stop the test here, because names[0] is read further down.
    ASSERT_EQ(names.size(), 2) << "the run writes the sample's two areas";
    QString path;
    auto wb = makeSheet(U("sample"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    expectPagePerUnit(ws, kHuntingPageRows, 1, 20, header());
    EXPECT_EQ(ws->text(5, 1), U("1"));
    EXPECT_TRUE(flat(ws->text(5, 9)).startsWith(names[0] + u'\n'));
    EXPECT_EQ(ws->text(7, 1), QString());
    EXPECT_EQ(ws->text(31, 2), U("2地域"));
    EXPECT_TRUE(countRowMerged(ws, 31));
    EXPECT_DOUBLE_EQ(ws->columnWidth(8), ws->columnWidth(5)) << "column H takes column E's width";
    for (long c = 21; c <= 23; ++c) EXPECT_EQ(ws->text(5, c), QString()) << "measuring column " << c;
    // Rows 5 to 30 are 26 lines of 21 pt, row 31 is the count at 21 pt and row 32 a 10 pt strip:
    // 577 pt in all, although just two lines hold areas.
    EXPECT_DOUBLE_EQ(heights(ws, 5, 32), 26 * 21.0 + 21 + 10) << "the last page keeps its printed height";
    expectPrintedPages(path, 1);
}

TEST_F(BirdHuntingListTest, RiverDistancesAndAnEmptyNameAndPlace)
{
    startRiver();
    struct Case {
        Value d1, d2;
        const char* text;
    };
    // The range appears only when the second distance is greater than the first; otherwise the
    // first stands alone, so 3.0 and 1.0 give "3km". Two Nulls print as "0km", not as an empty
    // cell. Case i lands on row 5 + i.
    const Case cases[] = {
        {Value(1.5), Value(3.0), "1.5 から 3km"}, {Value(2.0), Value(0.0), "2km"}, {Value(), Value(), "0km"},
        {Value(0.5), Value(0.5), "0.5km"},        {Value(3.0), Value(1.0), "3km"},
    };
    std::vector<Area> areas;
    for (const Case& c : cases) areas.push_back({.d1 = c.d1, .d2 = c.d2});
    // The sixth area, on row 10, keeps its default distances.
    areas.push_back({.name = QString(), .place = QString()});
    replaceAreas(areas);
    QString path;
    auto wb = makeSheet(U("distances"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(ws->text(5 + long(i), 2), U(cases[i].text)) << i;
    EXPECT_EQ(flat(ws->text(5, 9)), U("鳥獣保護区\n左岸一帯"));
    EXPECT_EQ(ws->text(10, 9).trimmed(), QString()) << "an empty name and place leave a line break alone";
    EXPECT_EQ(ws->text(10, 1), U("6"));
    EXPECT_EQ(ws->text(31, 2), U("6地域"));
    expectPrintedPages(path, 1);
}

TEST_F(BirdHuntingListTest, TwentySixAreasFillAPageAndTheTwentySeventhOpensTheNext)
{
    startRiver();
    for (long n : {26L, 27L}) {
        SCOPED_TRACE(n);
        replaceAreas(std::vector<Area>(size_t(n), Area{.place = QString()}));
        QString path;
        auto wb = makeSheet(QStringLiteral("areas_%1").arg(n), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        const long pages = n == 26 ? 1 : 2;
        expectPagePerUnit(ws, kHuntingPageRows, pages, 20, header());
        // The count stands in row 31 of the last page, so it moves to page 2 when the 27th area
        // does.
        const long count = at(kHuntingPageRows, pages, 31);
        EXPECT_EQ(ws->text(count, 2), QStringLiteral("%1地域").arg(n));
        // Only a short last page merges its count row.
        EXPECT_EQ(countRowMerged(ws, count), n == 27);
        if (n == 27) {
            EXPECT_EQ(ws->text(31, 2), QString()) << "an earlier page shows no count";
            EXPECT_EQ(ws->text(at(kHuntingPageRows, 2, 5), 1), U("27"));
        }
        expectPrintedPages(path, int(pages));
    }
}

TEST_F(BirdHuntingListTest, AnAreaTooTallForTheRestOfItsPageMovesWhole)
{
    startRiver();
    std::vector<Area> areas(26, Area{.place = QString()});
    // By number alone 26 areas fit one page; the five-line remark makes the last one too tall for
    // the single line left.
    areas[25].remark = lines(5);
    replaceAreas(areas);
    QString path;
    auto wb = makeSheet(U("tall_area"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    expectPagePerUnit(ws, kHuntingPageRows, 2, 20, header());
    EXPECT_EQ(ws->text(29, 1), U("25"));
    // The line the tall area could not use stays empty instead of showing part of it.
    EXPECT_EQ(ws->text(30, 1), QString());
    const long moved = at(kHuntingPageRows, 2, 5);
    EXPECT_EQ(ws->text(moved, 1), U("26"));
    EXPECT_EQ(flat(ws->text(moved, 17)), lines(5));
    EXPECT_GT(ws->rowHeight(int(moved)), 21.0);
    // Both pages print as high as the template's page.
    for (long p = 1; p <= 2; ++p)
        EXPECT_DOUBLE_EQ(heights(ws, at(kHuntingPageRows, p, 5), at(kHuntingPageRows, p, 32)), 26 * 21.0 + 21 + 10) << p;
    // The count covers the whole list, not the single area on this page.
    EXPECT_EQ(ws->text(at(kHuntingPageRows, 2, 31), 2), U("26地域"));
    expectPrintedPages(path, 2);
}

TEST_F(BirdHuntingListTest, TheDamListWithAndWithoutLocation)
{
    startDam();
    struct Case {
        Value d1, d2;
        const char* place;
        const char* name;
        const char* distance;
    };
    // The dam edition puts the location in brackets under the name and leaves the brackets out
    // when there is none. Distances follow the river's comparison but join with ～, and two zeros
    // print nothing.
    const Case cases[] = {
        {Value(1.5), Value(3.0), "湖岸", "鳥獣保護区\n(湖岸)", "1.5～3km"},
        {Value(0.5), Value(0.5), "", "鳥獣保護区", "0.5km"},
        {Value(3.0), Value(1.0), "", "鳥獣保護区", "3km"},
        {Value(0.0), Value(0.0), "", "鳥獣保護区", ""},
    };
    // 25 areas fill rows 5 to 29 exactly; 10 end at row 14 and leave rows 15 to 29 empty.
    for (long n : {10L, 25L}) {
        SCOPED_TRACE(n);
        std::vector<Area> areas(size_t(n), Area{.place = QString()});
        // The four cases take the first rows; the areas after them keep the default distances of 1
        // and 2 and have no location.
        for (size_t i = 0; i < std::size(cases); ++i)
            areas[i] = Area{.d1 = cases[i].d1, .d2 = cases[i].d2, .place = U(cases[i].place)};
        replaceAreas(areas);
        QString path;
        auto wb = makeSheet(QStringLiteral("dam_%1").arg(n), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        expectPagePerUnit(ws, kHuntingPageRows, 1, 7, damHeader());
        for (size_t i = 0; i < std::size(cases); ++i) {
            EXPECT_EQ(flat(ws->text(5 + long(i), 1)), U(cases[i].name)) << i;
            EXPECT_EQ(ws->text(5 + long(i), 5), U(cases[i].distance)) << i;
        }
        EXPECT_EQ(ws->text(5 + n - 1, 4), U("鳥獣保護区"));
        EXPECT_EQ(ws->text(5 + n - 1, 8), QString()) << "the measuring column is emptied";
        // A short page merges its empty lines by column group.
        const std::array<std::pair<long, long>, 6> groups{{{1, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}}};
        // With 25 areas these rows hold data, so the same merges must be absent.
        for (const auto& [c1, c2] : groups) EXPECT_EQ(merged(ws, 15, c1, 29, c2), n == 10) << c1;
        EXPECT_DOUBLE_EQ(heights(ws, 5, 30), 25 * 21.0 + 10);
        expectPrintedPages(path, 1);
    }
}

TEST_F(BirdHuntingListTest, NoDataAndCancelInBothEditions)
{
    for (bool damEdition : {false, true}) {
        SCOPED_TRACE(damEdition);
        damEdition ? startDam() : startRiver();
        // The cancel is tried before the delete, while the list still has areas to write.
        expectCancelSavesNothing(0, 401, U(kHuntingSheet));
        exec(U("DELETE FROM [%1] WHERE 業務コード=?").arg(table()));
        QString path;
        auto wb = makeSheet(damEdition ? U("dam_no_data") : U("no_data"), &path);
        ASSERT_TRUE(wb);
        // 6 and 13 are the fourth entries of damHeader() and header().
        expectNoDataSheet(wb->sheet(1), path, damEdition ? 6 : 13);
        // Closes the river project before the next pass starts the dam one.
        closeProject();
    }
}

}  // namespace
}  // namespace fendle::test
