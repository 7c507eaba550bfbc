// The community composition sheet 1 (群落組成調査票1, 現地調査 353, river
// edition) over the base-map project of the sample survey as the
// aggregation writes it (its quadrats, rounds and species of layers 1, 1, 2,
// 2, 2, 4), then visits, species and staff reshaped over the run's quadrats
// and species names: no visits, three visits, the quadrat values as a table,
// layer groups 1, 2, 1 and 20 of one layer, 38 and 39 species, the cover
// rules, staff of 2, 5 and 3 sharing the species' continuation page, the
// selection window and a cancel.

#include "reports/basemap/BaseMapReportFixture.h"
#include "reports/SelectionWindowDriver.h"
#include "reports/frame/ReportSelectionForm.h"

#include <QTest>

namespace fendle::test {
namespace composition_sheet_test {

constexpr int P = 48;
const char* const kSheet = "群落組成調査票1";

struct Species {
    QString layer, cover, sociability;
};

class CompositionSheetTest : public BaseMapReportTest {
protected:
    void start()
    {
        startAggregatedCopy(SampleEdition::River, kBunyaPlant, kSyubetuKihonzu);
        if (!HasFatalFailure()) names = speciesNames();
    }
    static QString table(int part) { return QStringLiteral("T_植物_群落組成調査票1_%1").arg(part); }
    std::unique_ptr<xlsx::Workbook> make(const QString& caseLabel, QString* pathOut = nullptr, bool quietly = true)
    {
        label = caseLabel;
        const QString path = run(1, 353, U(kSheet));
        if (pathOut) *pathOut = path;
        if (quietly) {
            EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        }
        if (path.isEmpty()) return nullptr;
        return reopen(path, U(kSheet));
    }
    QStringList quadrats()
    {
        return column(QStringLiteral("SELECT 調査地区 FROM [%1] WHERE 業務コード=? ORDER BY 出力順").arg(table(1)));
    }
    QStringList speciesNames()
    {
        return column(QStringLiteral("SELECT DISTINCT 種名 FROM [%1] WHERE 業務コード=? AND 種名 IS NOT NULL ORDER BY 種名").arg(table(3)));
    }
    // Visits and species replaced: visits[q] visits of the q-th quadrat, each
    // with the species given (names of the run, cycled); staff removed.
    void shape(const std::vector<int>& visits, const std::vector<Species>& species)
    {
        const QStringList qs = quadrats();
        ASSERT_GE(qs.size(), int(visits.size()));
        ASSERT_FALSE(names.isEmpty());
        exec(QStringLiteral("DELETE FROM [%1] WHERE 業務コード=?").arg(table(2)));
        exec(QStringLiteral("DELETE FROM [%1] WHERE 業務コード=?").arg(table(3)));
        exec(U("DELETE FROM [T_調査担当者一覧] WHERE 業務コード=?"));
        // Only the quadrats the case gives visits (or none) to.
        for (int q = int(visits.size()); q < qs.size(); ++q)
            exec(QStringLiteral("DELETE FROM [%1] WHERE 業務コード=? AND 調査地区=?").arg(table(1)), {Value(qs[q].toInt())});
        int order = 0;
        for (size_t q = 0; q < visits.size(); ++q)
            for (int v = 1; v <= visits[q]; ++v) {
                insert(table(2), {{U("出力順"), Value(++order)},
                                  {U("調査地区"), Value(qs[int(q)].toInt())},
                                  {U("調査回"), Value(v)},
                                  {U("調査年月日1"), Value(QStringLiteral("2015/08/%1").arg(v + 10))},
                                  {U("調査年月日2"), Value(QStringLiteral("2015/08/%1").arg(v + 10))},
                                  {U("特記事項"), Value(QStringLiteral("方形区%1の第%2回").arg(q + 1).arg(v))}});
                for (size_t s = 0; s < species.size(); ++s)
                    insert(table(3), {{U("出力順"), Value(int32_t(s + 1))},
                                      {U("調査地区"), Value(qs[int(q)].toInt())},
                                      {U("調査回"), Value(v)},
                                      {U("植生階層コード"), Value(species[s].layer)},
                                      {U("被度"), species[s].cover.isEmpty() ? Value() : Value(species[s].cover)},
                                      {U("群度"), species[s].sociability.isEmpty() ? Value() : Value(species[s].sociability)},
                                      {U("種名"), Value(names[int(s) % names.size()])}});
            }
    }
    static std::vector<Species> ofLayer(const QString& layer, int n) { return std::vector<Species>(size_t(n), {layer, U("1"), U("1")}); }
    void addStaff(const QString& quadrat, int visit, const std::vector<std::pair<int, QString>>& staff)
    {
        for (size_t i = 0; i < staff.size(); ++i)
            insert(U("T_調査担当者一覧"), {{U("調査地区"), Value(quadrat.toInt())},
                                           {U("調査回"), Value(visit)},
                                           {U("区分"), Value(staff[i].first)},
                                           {U("氏名"), Value(staff[i].second)},
                                           {U("所属"), Value(U("北海道環境調査"))},
                                           {U("整列番号"), Value(int32_t(i + 1))}});
    }
    QStringList names;  // the species names of the run
    static bool topRuled(xlsx::Worksheet* ws, int r, int c) { return ws->style(r, c).border.top.style != xlsx::LineStyle::None; }
};

// The run's quadrats and visits: a page each, the quadrat block, the dates,
// the sample's layers 1, 1, 2, 2, 2, 4 as Ⅰ (two rows), Ⅱ (three), Ⅳ.
TEST_F(CompositionSheetTest, TheSample)
{
    start();
    ASSERT_FALSE(HasFatalFailure());
    const QStringList layers = column(QStringLiteral("SELECT 植生階層コード FROM [%1] WHERE 業務コード=? AND 調査地区=(SELECT 調査地区 FROM "
                                                     "[%2] WHERE 業務コード=? ORDER BY 出力順 LIMIT 1) AND 調査回=(SELECT MIN(調査回) "
                                                     "FROM [%1] WHERE 業務コード=?) ORDER BY 出力順")
                                          .arg(table(3), table(1)),
                                      {Value(project.code), Value(project.code)});
    const QStringList visits = column(QStringLiteral("SELECT 調査回 FROM [%1] WHERE 業務コード=?").arg(table(2)));
    ASSERT_FALSE(visits.isEmpty());
    QString path;
    auto wb = make(U("sample"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(2, 1), ReportLib.KihonData.地整_都道府県名);
    EXPECT_EQ(ws->text(2, 10), ReportLib.KihonData.水系名);
    EXPECT_EQ(ws->text(2, 14), ReportLib.KihonData.河川名);
    EXPECT_EQ(ws->text(2, 18), QString::number(project.year));
    EXPECT_FALSE(ws->text(4, 4).isEmpty());
    EXPECT_FALSE(ws->text(11, 3).isEmpty()) << "the community";
    EXPECT_EQ(ws->text(14, 16), U("―"));
    // The first visit's layers as groups: a numeral and a line where the
    // code changes, the layer cell merged over a run.
    ASSERT_FALSE(layers.isEmpty());
    ASSERT_LE(layers.size(), 19);
    const QStringList numerals{U("Ⅰ"), U("Ⅱ"), U("Ⅲ"), U("Ⅳ")};
    int groupStart = 19;
    for (int i = 0; i < layers.size(); ++i) {
        const int r = 19 + i;
        SCOPED_TRACE(r);
        if (i == 0 || layers[i] != layers[i - 1]) {
            groupStart = r;
            EXPECT_EQ(ws->text(r, 1), numerals.value(layers[i].toInt() - 1));
            EXPECT_TRUE(topRuled(ws, r, 7));
        } else {
            EXPECT_FALSE(topRuled(ws, r, 7));
        }
        EXPECT_EQ(ws->mergeArea(r, 1).r1, groupStart);
    }
    const int free = 19 + int(layers.size());
    EXPECT_TRUE(topRuled(ws, free, 7)) << "the last group closed";
    EXPECT_EQ(ws->mergeArea(free, 7), (xlsx::CellRect{free, 7, 37, 10}));
    EXPECT_EQ(ws->mergeArea(19, 18), (xlsx::CellRect{19, 18, 37, 21}));
    const long pages = long(ws->rowBreaks().size()) + 1;
    EXPECT_GE(pages, long(visits.size()));
    EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$U$%1").arg(P * pages));
    expectPrintedPages(path, int(pages));
}

// No visits: a page per quadrat with its block only; three visits of one
// quadrat: three pages repeating rows 5-16 with their own dates and notes;
// no quadrat says so.
TEST_F(CompositionSheetTest, Visits)
{
    start();
    const QStringList qs = quadrats();
    ASSERT_GE(qs.size(), 2);
    shape({0, 0}, {});
    QString path;
    auto wb = make(U("no_visits"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$U$%1").arg(P * qs.size()));
    EXPECT_TRUE(ws->text(4, 4).isEmpty());
    EXPECT_TRUE(ws->text(39, 3).isEmpty());
    EXPECT_FALSE(ws->text(P + 11, 3).isEmpty()) << "the second quadrat's community";
    expectPrintedPages(path, int(qs.size()));

    shape({3}, ofLayer(U("1"), 2));
    wb = make(U("three_visits"), &path);
    ASSERT_TRUE(wb);
    ws = wb->sheet(1);
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$U$144"));
    EXPECT_EQ(ws->rowBreaks(), (std::set<int>{P + 1, 2 * P + 1}));
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p + 1);
        EXPECT_EQ(ws->text(p * P + 4, 4), QStringLiteral("2015年8月%1日").arg(p + 11));
        EXPECT_EQ(ws->text(p * P + 39, 3), QStringLiteral("方形区1の第%1回").arg(p + 1));
        for (int r = 5; r <= 16; ++r)
            for (int c : {3, 4, 10, 13, 16}) EXPECT_EQ(ws->text(p * P + r, c), ws->text(r, c)) << r << "," << c;
        EXPECT_EQ(ws->text(p * P + 19, 1), U("Ⅰ"));
    }
    expectPrintedPages(path, 3);

    exec(QStringLiteral("DELETE FROM [%1] WHERE 業務コード=?").arg(table(1)));
    wb = make(U("no_quadrats"));
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->text(3, 1), U("対象データがありません"));
}

// The quadrat block by its values, one case a run.
TEST_F(CompositionSheetTest, QuadratValues)
{
    start();
    shape({1}, ofLayer(U("1"), 1));
    const QString q = quadrats()[0];
    const struct {
        OutputValues quadrat;
        std::vector<std::pair<std::pair<int, int>, QString>> cells;  // (row, column), text
    } cases[] = {
        {{{U("概略面積1"), Value(10)}, {U("概略面積2"), Value(2.5)}, {U("距離1"), Value(12.5)}, {U("距離2"), Value(13)},
          {U("左右岸コード"), Value(99)}, {U("位置"), Value(U("左岸"))}, {U("位置その他"), Value(U("中州"))},
          {U("高さ2a"), Value(-1)}, {U("高さ3a"), Value(3)}, {U("高さ3b"), Value(5)}, {U("植被率3"), Value(-1)},
          {U("植被率1"), Value(90)}, {U("胸高直径1a"), Value(10)}, {U("胸高直径1b"), Value(20)}, {U("傾斜"), Value(15)},
          {U("群落地形コード"), Value(99)}, {U("群落地形"), Value(U("平坦地"))}, {U("群落地形その他"), Value(U("砂州"))}},
         {{{7, 16}, U("10m×2.5m＝25㎡")}, {{6, 4}, U("12.5～13")}, {{6, 16}, U("中州")}, {{14, 10}, QString()},
          {{15, 10}, U("3～5")}, {{15, 13}, QString()}, {{13, 13}, U("90")}, {{13, 16}, U("10～20")}, {{8, 19}, U("15度")},
          {{8, 4}, U("砂州")}, {{14, 16}, U("―")}, {{15, 16}, U("―")}, {{16, 16}, U("―")}}},
        {{{U("概略面積1"), Value(5)}, {U("概略面積2"), Value(0.5)}, {U("距離1"), Value(5)}, {U("距離2"), Value(0)},
          {U("左右岸コード"), Value(99)}, {U("位置"), Value(U("右岸"))}, {U("位置その他"), Value()},
          {U("植被率1"), Value()}, {U("胸高直径1a"), Value()}, {U("傾斜"), Value()}, {U("高さ1a"), Value()},
          {U("高さ1b"), Value()}},
         {{{7, 16}, U("5m×0.5m＝2㎡")}, {{6, 4}, U("5")}, {{6, 16}, U("右岸")}, {{13, 13}, QString()},
          {{13, 16}, QString()}, {{8, 19}, QString()}, {{13, 10}, QString()}}},  // nothing measured: no "度" or "～" alone
        {{{U("概略面積1"), Value(3)}, {U("概略面積2"), Value(0.5)}, {U("胸高直径1a"), Value(-1)}, {U("植被率2"), Value(40)}},
         {{{7, 16}, U("3m×0.5m＝2㎡")}, {{13, 16}, QString()}, {{14, 13}, U("40")}}},
        {{{U("概略面積1"), Value(3)}, {U("概略面積2"), Value()}, {U("距離1"), Value()}, {U("距離2"), Value()}},
         {{{7, 16}, QString()}, {{6, 4}, QString()}}},
        // a first height or diameter entered without its second (stored -1 or Null): the first alone
        {{{U("高さ1a"), Value(3)}, {U("高さ1b"), Value(-1)}, {U("胸高直径1a"), Value(12)}, {U("胸高直径1b"), Value()}},
         {{{13, 10}, U("3")}, {{13, 16}, U("12")}}},
        // sides of 0 are no area; a slope of 0 is level ground
        {{{U("概略面積1"), Value(0)}, {U("概略面積2"), Value(0)}, {U("傾斜"), Value(0)}, {U("高さ1a"), Value(0)}, {U("高さ1b"), Value(0.5)}},
         {{{7, 16}, QString()}, {{8, 19}, U("0度")}, {{13, 10}, U("0～0.5")}}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        for (const auto& [column, value] : cases[i].quadrat)
            output->Execute(QStringLiteral("UPDATE [%1] SET [%2]=? WHERE 業務コード=? AND 調査地区=?").arg(table(1), column),
                            {value, Value(project.code), Value(q.toInt())});
        auto wb = make(QStringLiteral("values_%1").arg(i));
        ASSERT_TRUE(wb);
        for (const auto& [cell, text] : cases[i].cells)
            EXPECT_EQ(wb->sheet(1)->text(cell.first, cell.second), text) << cell.first << "," << cell.second;
    }
}

// Layer groups in a run of one code, a page and a half starting them anew;
// the cover rules; 38 species fill the page and make a continuation page
// whose halves are empty; the 39th species stands at its top.
TEST_F(CompositionSheetTest, SpeciesBlock)
{
    start();
    shape({1}, {{U("1"), U("+"), {}}, {U("2"), U("+"), U("2")}, {U("1"), U("3"), U("3")}, {U("1"), U("r"), {}},
                {U("1"), {}, U("2")}, {U("5"), U("1"), {}}, {U("5"), U("1"), {}}});
    QString path;
    auto wb = make(U("layers_and_cover"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    const QStringList numerals{ws->text(19, 1), ws->text(20, 1), ws->text(21, 1), ws->text(24, 1)};
    EXPECT_EQ(numerals, (QStringList{U("Ⅰ"), U("Ⅱ"), U("Ⅰ"), QString()}));
    EXPECT_EQ(ws->mergeArea(21, 1), (xlsx::CellRect{21, 1, 23, 2}));
    EXPECT_EQ(ws->mergeArea(24, 1), (xlsx::CellRect{24, 1, 25, 2})) << "an unknown code still groups";
    const QStringList covers{ws->text(19, 3), ws->text(20, 3), ws->text(21, 3), ws->text(22, 3), ws->text(23, 3)};
    EXPECT_EQ(covers, (QStringList{U("＋"), U("+・2"), U("3・3"), U("r"), U("＋")}));
    EXPECT_TRUE(topRuled(ws, 26, 1)) << "the last group closed";
    expectPrintedPages(path, 1);

    for (int n : {20, 38, 39}) {
        SCOPED_TRACE(n);
        shape({1}, ofLayer(U("1"), n));
        wb = make(QStringLiteral("species_%1").arg(n), &path);
        ASSERT_TRUE(wb);
        ws = wb->sheet(1);
        EXPECT_EQ(ws->text(19, 12), U("Ⅰ")) << "the right half starts its group anew";
        EXPECT_TRUE(topRuled(ws, 19, 14));
        EXPECT_EQ(ws->mergeArea(19, 1), (xlsx::CellRect{19, 1, 37, 2}));
        const int pages = n == 20 ? 1 : 2;
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$U$%1").arg(P * pages));
        if (n == 20) EXPECT_EQ(ws->mergeArea(20, 12), (xlsx::CellRect{20, 12, 37, 13}));
        if (n == 38) {
            EXPECT_EQ(ws->mergeArea(P + 19, 1), (xlsx::CellRect{P + 19, 1, P + 37, 2}));
            EXPECT_EQ(ws->mergeArea(P + 19, 18), (xlsx::CellRect{P + 19, 18, P + 37, 21}));
        }
        if (n == 39) {
            EXPECT_EQ(ws->text(P + 19, 1), U("Ⅰ"));
            EXPECT_FALSE(ws->text(P + 19, 7).isEmpty());
            EXPECT_EQ(ws->text(P + 39, 3), ws->text(39, 3));
            EXPECT_EQ(ws->text(P + 4, 4), ws->text(4, 4));
            EXPECT_EQ(ws->text(P + 11, 3), ws->text(11, 3));
        }
        expectPrintedPages(path, pages);
    }
}

// Staff of 2 leaders, 5 surveyors and 3 identifiers: the third identifier
// runs to the next page, which the 39 species made already; eight staff in
// roles 1 and 3 alone still give the role 2 its page.
TEST_F(CompositionSheetTest, StaffBlock)
{
    start();
    shape({1}, ofLayer(U("1"), 39));
    addStaff(quadrats()[0], 1, {{1, U("石田一郎")}, {1, U("石田二郎")}, {3, U("川上一")}, {3, U("川上二")}, {3, U("川上三")},
                                {3, U("川上四")}, {3, U("川上五")}, {2, U("野口一")}, {2, U("野口二")}, {2, U("野口三")}});
    QString path;
    auto wb = make(U("staff_shared_page"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$U$96")) << "the species' page is shared";
    EXPECT_EQ(ws->mergeArea(40, 13), (xlsx::CellRect{40, 13, 41, 14}));
    EXPECT_EQ(ws->text(42, 13), U("調査担当者"));
    EXPECT_EQ(ws->mergeArea(42, 13), (xlsx::CellRect{42, 13, 46, 14}));
    EXPECT_EQ(ws->text(47, 13), U("同定者"));
    EXPECT_EQ(ws->text(47, 15), U("野口一"));
    EXPECT_EQ(ws->text(P + 40, 13), U("同定者"));
    EXPECT_EQ(ws->mergeArea(P + 40, 13), (xlsx::CellRect{P + 40, 13, P + 41, 14}));
    EXPECT_EQ(ws->text(P + 41, 15), U("野口三"));
    EXPECT_EQ(ws->text(P + 41, 18), U("北海道環境調査"));
    expectPrintedPages(path, 2);

    shape({1}, ofLayer(U("1"), 2));
    std::vector<std::pair<int, QString>> eight{{1, U("石田一郎")}};
    for (int i = 1; i <= 7; ++i) eight.push_back({3, QStringLiteral("川上%1").arg(i)});
    addStaff(quadrats()[0], 1, eight);
    wb = make(U("eight_staff"), &path);
    ASSERT_TRUE(wb);
    ws = wb->sheet(1);
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$U$96"));
    EXPECT_TRUE(ws->text(P + 40, 13).isEmpty());
}

TEST_F(CompositionSheetTest, TheSelectionWindowMakesIt)
{
    start();
    ASSERT_FALSE(HasFatalFailure());
    makeThroughSelectionWindow(353, U(kSheet));
}

// A cancel, or a staff list that cannot be read, saves nothing.
TEST_F(CompositionSheetTest, ACancelOrAStaffListGivenUpOnSavesNothing)
{
    start();
    shape({2}, ofLayer(U("1"), 10));
    {
        CancelWhileWriting cancel(U(kSheet));
        QString path;
        make(U("cancelled"), &path, false);
        EXPECT_TRUE(cancel.fired());
        EXPECT_TRUE(path.isEmpty()) << "a cancelled sheet is not saved";
    }
    ReportLib.CancelFlag = false;
    output->Execute(U("ALTER TABLE [T_調査担当者一覧] RENAME COLUMN 整列番号 TO 並び"));
    QString path;
    make(U("staff_failed"), &path, false);
    EXPECT_TRUE(path.isEmpty()) << "a sheet without its staff is not saved";
    EXPECT_TRUE(messages().join(u'\n').contains(U("T_調査担当者一覧"))) << messages().join(u'\n').toStdString();
}

}  // namespace composition_sheet_test
}  // namespace fendle::test
