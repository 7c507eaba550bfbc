// The community composition sheet 1 of the dam edition (群落組成調査票1,
// 現地調査 353) over the dam base-map project of the sample survey as the
// aggregation writes it, then rounds, species and staff reshaped over the
// run's quadrats and species names: no quadrat (B7), no round, three
// rounds, the quadrat values as a table, layers 1, 1, 2, 2, 2 and the cover
// rules, 20, 40 and 41 species, four staff, lists that cannot be read, the
// selection window and a cancel between quadrats.

#include "reports/NoDataText.h"
#include "reports/basemap/BaseMapReportFixture.h"

namespace fendle::test {
namespace dam_composition_sheet_test {

constexpr int P = 48;
const char* const kSheet = "群落組成調査票1";

struct Entry {
    QString layer, cover, sociability;
};

class DamCompositionSheetTest : public BaseMapReportTest {
protected:
    void start()
    {
        startAggregatedCopy(SampleEdition::Dam, kBunyaPlant, kSyubetuKihonzu);
        if (HasFatalFailure()) return;
        names = column(
            QStringLiteral("SELECT DISTINCT 種名 FROM [%1] WHERE 業務コード=? AND 種名 IS NOT NULL ORDER BY 種名").arg(table(3)));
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
    // Rounds and entries replaced: rounds[q] rounds of the q-th quadrat (the
    // quadrats after them removed), each with the entries given (names of
    // the run, cycled); staff removed.
    void shape(const std::vector<int>& rounds, const std::vector<Entry>& entries)
    {
        const QStringList qs = quadrats();
        ASSERT_GE(qs.size(), int(rounds.size()));
        ASSERT_FALSE(names.isEmpty());
        for (const char* t : {"T_植物_群落組成調査票1_2", "T_植物_群落組成調査票1_3", "T_調査担当者一覧"})
            exec(QStringLiteral("DELETE FROM [%1] WHERE 業務コード=?").arg(U(t)));
        for (int q = int(rounds.size()); q < qs.size(); ++q)
            exec(QStringLiteral("DELETE FROM [%1] WHERE 業務コード=? AND 調査地区=?").arg(table(1)), {Value(qs[q].toInt())});
        int order = 0;
        for (size_t q = 0; q < rounds.size(); ++q)
            for (int r = 1; r <= rounds[q]; ++r) {
                const Value day(QStringLiteral("2016/07/%1").arg(r + 10));
                insert(table(2), {{U("出力順"), Value(++order)},
                                  {U("調査地区"), Value(qs[int(q)].toInt())},
                                  {U("調査回"), Value(r)},
                                  {U("調査年月日1"), day},
                                  {U("調査年月日2"), day}});
                for (size_t s = 0; s < entries.size(); ++s)
                    insert(table(3), {{U("出力順"), Value(int32_t(s + 1))},
                                      {U("調査地区"), Value(qs[int(q)].toInt())},
                                      {U("調査回"), Value(r)},
                                      {U("植生階層コード"), Value(entries[s].layer)},
                                      {U("被度"), entries[s].cover.isEmpty() ? Value() : Value(entries[s].cover)},
                                      {U("群度"), entries[s].sociability.isEmpty() ? Value() : Value(entries[s].sociability)},
                                      {U("種名"), Value(names[int(s) % names.size()])}});
            }
    }
    static std::vector<Entry> ofLayer(int n) { return std::vector<Entry>(size_t(n), {U("1"), U("1"), U("1")}); }
    static bool topRuled(xlsx::Worksheet* ws, int r, int c) { return ws->style(r, c).border.top.style != xlsx::LineStyle::None; }
    QStringList names;
};

// The run's quadrats and rounds: a page each with the dam's name in the
// header, the quadrat block and the first round's species.
TEST_F(DamCompositionSheetTest, TheSample)
{
    start();
    ASSERT_FALSE(HasFatalFailure());
    const QStringList qs = quadrats();
    ASSERT_FALSE(qs.isEmpty());
    const QStringList rounds = column(QStringLiteral("SELECT 調査回 FROM [%1] WHERE 業務コード=?").arg(table(2)));
    const QString firstRound =
        column(QStringLiteral("SELECT 調査回 FROM [%1] WHERE 業務コード=? AND 調査地区=? ORDER BY 出力順").arg(table(2)),
               {Value(qs[0].toInt())})
            .value(0);
    ASSERT_FALSE(firstRound.isEmpty()) << "the sample's first quadrat has a round";
    const QStringList first =
        column(QStringLiteral("SELECT 種名 FROM [%1] WHERE 業務コード=? AND 調査地区=? AND 調査回=? ORDER BY 出力順").arg(table(3)),
               {Value(qs[0].toInt()), Value(firstRound.toInt())});
    ASSERT_FALSE(first.isEmpty()) << "the sample's first round has species";
    QString path;
    auto wb = make(U("dam_composition_sample"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(2, 1), ReportLib.KihonData.地整_都道府県名);
    EXPECT_EQ(ws->text(2, 5), ReportLib.KihonData.事務所_部局名);
    EXPECT_EQ(ws->text(2, 10), ReportLib.KihonData.水系名);
    EXPECT_EQ(ws->text(2, 14), ReportLib.KihonData.ダム名);
    EXPECT_EQ(ws->text(2, 18), QString::number(project.year));
    EXPECT_FALSE(ws->text(5, 4).isEmpty()) << "the dam-lake area";
    EXPECT_FALSE(ws->text(11, 3).isEmpty()) << "the community";
    EXPECT_FALSE(ws->text(7, 11).isEmpty()) << "the area";
    EXPECT_EQ(ws->text(14, 16), U("―"));
    EXPECT_EQ(ws->text(19, 7), first[0]);
    const long pages = long(ws->rowBreaks().size()) + 1;
    EXPECT_GE(pages, long(rounds.size()));
    EXPECT_GE(pages, long(qs.size()));
    EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$U$%1").arg(P * pages));
    expectPrintedPages(path, int(pages));
}

// No quadrat: the template page with its header and the text in B7 (not
// wrapped); no round: a page per quadrat with its block only; three rounds
// of one quadrat: three pages repeating rows 5-16, each with its own dates.
TEST_F(DamCompositionSheetTest, Pages)
{
    start();
    const QStringList qs = quadrats();
    ASSERT_GE(qs.size(), 1);
    shape({3}, ofLayer(2));
    QString path;
    auto wb = make(U("dam_three_rounds"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$U$144"));
    EXPECT_EQ(ws->rowBreaks(), (std::set<int>{P + 1, 2 * P + 1}));
    for (int p = 0; p < 3; ++p) {
        SCOPED_TRACE(p + 1);
        EXPECT_EQ(ws->text(p * P + 4, 4), QStringLiteral("2016年7月%1日").arg(p + 11));
        for (int r = 5; r <= 16; ++r)
            for (int c : {3, 4, 10, 11, 13, 16, 19}) EXPECT_EQ(ws->text(p * P + r, c), ws->text(r, c)) << r << "," << c;
        EXPECT_EQ(ws->text(p * P + 19, 1), U("Ⅰ"));
        EXPECT_EQ(ws->text(p * P + 2, 14), ReportLib.KihonData.ダム名);
    }
    expectPrintedPages(path, 3);

    shape({0}, {});
    wb = make(U("dam_no_rounds"), &path);
    ASSERT_TRUE(wb);
    ws = wb->sheet(1);
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$U$48"));
    EXPECT_TRUE(ws->text(4, 4).isEmpty());
    EXPECT_TRUE(ws->text(19, 1).isEmpty());
    EXPECT_TRUE(ws->text(41, 13).isEmpty());
    EXPECT_FALSE(ws->text(11, 3).isEmpty());
    expectPrintedPages(path, 1);

    exec(QStringLiteral("DELETE FROM [%1] WHERE 業務コード=?").arg(table(1)));
    wb = make(U("dam_no_quadrats"), &path);
    ASSERT_TRUE(wb);
    ws = wb->sheet(1);
    EXPECT_EQ(ws->text(7, 2), U("対象データがありません"));
    EXPECT_FALSE(ws->style(7, 2).align.wrap);
    EXPECT_TRUE(NoDataTextFaults(*wb).isEmpty()) << NoDataTextFaults(*wb).join(u'\n').toStdString();
    EXPECT_TRUE(ws->text(3, 1).isEmpty());
    EXPECT_EQ(ws->text(2, 14), ReportLib.KihonData.ダム名) << "the header comes before the no-data test";
    expectPrintedPages(path, 1);
}

// The quadrat block by its values, one case a run.
TEST_F(DamCompositionSheetTest, QuadratValues)
{
    start();
    shape({1}, ofLayer(1));
    const QString q = quadrats()[0];
    const struct {
        OutputValues quadrat;
        std::vector<std::pair<std::pair<int, int>, QString>> cells;  // (row, column), text
    } cases[] = {
        {{{U("概略面積1"), Value()}, {U("概略面積2"), Value()}, {U("傾斜"), Value(0)}, {U("距離1"), Value()},
          {U("距離2"), Value()}, {U("ダム湖環境エリア区分"), Value(U("湖岸"))}, {U("優占種1"), Value(U("ヤナギ"))},
          {U("高さ1a"), Value()}, {U("高さ1b"), Value(8)}, {U("胸高直径1a"), Value()}, {U("胸高直径1b"), Value()}},
         // no sides measured: no area (never "0m×0m＝0㎡"); a measured slope of 0 is level ground
         {{{7, 11}, QString()}, {{8, 19}, U("0度")}, {{6, 4}, QString()}, {{5, 4}, U("湖岸")},
          {{13, 4}, U("ヤナギ")}, {{13, 10}, QString()}, {{13, 16}, QString()}, {{14, 16}, U("―")}}},
        {{{U("概略面積1"), Value(10)}, {U("概略面積2"), Value(2.5)}, {U("傾斜"), Value(30)}, {U("距離1"), Value(1.5)},
          {U("距離2"), Value(2)}, {U("高さ2a"), Value(-1)}, {U("高さ3a"), Value(3)}, {U("高さ3b"), Value(5)},
          {U("植被率1"), Value(-1)}, {U("植被率2"), Value(60)}, {U("胸高直径1a"), Value(10)}, {U("胸高直径1b"), Value(25)},
          {U("左右岸コード"), Value(99)}, {U("位置"), Value(U("左岸"))}, {U("位置その他"), Value(U("湾奥"))}},
         {{{7, 11}, U("10m×2.5m＝25㎡")}, {{8, 19}, U("30度")}, {{6, 4}, U("1.5～2km")}, {{14, 10}, QString()},
          {{15, 10}, U("3～5")}, {{13, 13}, QString()}, {{14, 13}, U("60")}, {{13, 16}, U("10～25cm")},
          {{6, 16}, U("湾奥")}}},
        {{{U("概略面積1"), Value(1)}, {U("概略面積2"), Value(2.5)}, {U("傾斜"), Value()}, {U("胸高直径1a"), Value(-1)},
          {U("左右岸コード"), Value(99)}, {U("位置その他"), Value()}},
         {{{7, 11}, U("1m×2.5m＝2㎡")}, {{8, 19}, U("―")}, {{13, 16}, QString()}, {{6, 16}, U("左岸")}}},
        // a second value left empty or -1 leaves the first alone; values of 0 entered are printed
        {{{U("高さ1a"), Value(12.5)}, {U("高さ1b"), Value(-1)}, {U("高さ2a"), Value(4)}, {U("高さ2b"), Value()},
          {U("高さ3a"), Value(0)}, {U("高さ3b"), Value(0)}, {U("胸高直径1a"), Value(30)}, {U("胸高直径1b"), Value()}},
         {{{13, 10}, U("12.5")}, {{14, 10}, U("4")}, {{15, 10}, U("0～0")}, {{13, 16}, U("30cm")}}},
        {{{U("胸高直径1a"), Value(0)}, {U("胸高直径1b"), Value(-1)}}, {{{13, 16}, U("0cm")}}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        for (const auto& [column, value] : cases[i].quadrat)
            output->Execute(QStringLiteral("UPDATE [%1] SET [%2]=? WHERE 業務コード=? AND 調査地区=?").arg(table(1), column),
                            {value, Value(project.code), Value(q.toInt())});
        auto wb = make(QStringLiteral("dam_values_%1").arg(i));
        ASSERT_TRUE(wb);
        for (const auto& [cell, text] : cases[i].cells)
            EXPECT_EQ(wb->sheet(1)->text(cell.first, cell.second), text) << cell.first << "," << cell.second;
    }
}

// Layers 1, 1, 2, 2, 2 and the cover rules; 20 species fill the left half,
// 40 fill the page and leave an empty continuation page, the 41st stands at
// the top of the continuation page, which repeats rows 1-16.
TEST_F(DamCompositionSheetTest, SpeciesBlock)
{
    start();
    shape({1}, {{U("1"), U("+"), {}}, {U("1"), {}, U("2")}, {U("2"), U("+"), U("2")}, {U("2"), U("3"), U("3")},
                {U("2"), U("r"), {}}});
    QString path;
    auto wb = make(U("dam_layers_and_cover"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(19, 1), U("Ⅰ"));
    EXPECT_EQ(ws->text(21, 1), U("Ⅱ"));
    EXPECT_TRUE(topRuled(ws, 19, 7));
    EXPECT_TRUE(topRuled(ws, 21, 7));
    EXPECT_FALSE(topRuled(ws, 20, 7));
    EXPECT_EQ(ws->mergeArea(19, 1), (xlsx::CellRect{19, 1, 20, 2}));
    EXPECT_EQ(ws->mergeArea(21, 1), (xlsx::CellRect{21, 1, 23, 2}));
    const QStringList covers{ws->text(19, 3), ws->text(20, 3), ws->text(21, 3), ws->text(22, 3), ws->text(23, 3)};
    EXPECT_EQ(covers, (QStringList{U("＋"), U("＋"), U("+・2"), U("3・3"), U("r")}));
    EXPECT_TRUE(topRuled(ws, 24, 7)) << "the last group closed";
    EXPECT_EQ(ws->mergeArea(24, 7), (xlsx::CellRect{24, 7, 38, 10}));
    EXPECT_EQ(ws->mergeArea(19, 18), (xlsx::CellRect{19, 18, 38, 21})) << "the empty right half";
    expectPrintedPages(path, 1);

    for (int n : {20, 40, 41}) {
        SCOPED_TRACE(n);
        shape({1}, ofLayer(n));
        wb = make(QStringLiteral("dam_species_%1").arg(n), &path);
        ASSERT_TRUE(wb);
        ws = wb->sheet(1);
        EXPECT_EQ(ws->mergeArea(19, 1), (xlsx::CellRect{19, 1, 38, 2}));
        EXPECT_FALSE(ws->text(38, 7).isEmpty());
        const int pages = n == 20 ? 1 : 2;
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$U$%1").arg(P * pages));
        if (n == 20) {
            EXPECT_TRUE(topRuled(ws, 19, 14)) << "the closing line at the right half's top";
            EXPECT_EQ(ws->mergeArea(19, 12), (xlsx::CellRect{19, 12, 38, 13}));
            EXPECT_EQ(ws->mergeArea(19, 18), (xlsx::CellRect{19, 18, 38, 21}));
        } else {
            EXPECT_EQ(ws->text(19, 12), U("Ⅰ")) << "the right half shows its numeral";
            EXPECT_FALSE(ws->text(38, 18).isEmpty());
        }
        if (n == 40) {
            EXPECT_TRUE(ws->text(P + 19, 7).isEmpty());
            EXPECT_TRUE(topRuled(ws, P + 19, 7));
            EXPECT_EQ(ws->mergeArea(P + 19, 1), (xlsx::CellRect{P + 19, 1, P + 38, 2}));
            EXPECT_EQ(ws->mergeArea(P + 19, 18), (xlsx::CellRect{P + 19, 18, P + 38, 21}));
        }
        if (n == 41) {
            EXPECT_EQ(ws->text(P + 19, 1), U("Ⅰ"));
            EXPECT_FALSE(ws->text(P + 19, 7).isEmpty());
            for (int r : {2, 4, 5, 7, 11})
                for (int c : {1, 3, 4, 11, 14}) EXPECT_EQ(ws->text(P + r, c), ws->text(r, c)) << r << "," << c;
        }
        expectPrintedPages(path, pages);
    }
}

// Four staff: three names a page without role labels (調査責任者,
// 調査担当者, then 同定者), the fourth on a continuation page the staff
// make; with 41 species the fourth shares the species' continuation page.
TEST_F(DamCompositionSheetTest, FourStaff)
{
    start();
    for (int n : {2, 41}) {
        SCOPED_TRACE(n);
        shape({1}, ofLayer(n));
        const QString q = quadrats()[0];
        int order = 0;
        for (const auto& [role, name] : std::vector<std::pair<int, const char*>>{
                 {2, "野口一"}, {1, "石田一郎"}, {3, "川上一"}, {3, "川上二"}})
            insert(U("T_調査担当者一覧"), {{U("調査地区"), Value(q.toInt())},
                                           {U("調査回"), Value(1)},
                                           {U("区分"), Value(role)},
                                           {U("氏名"), Value(U(name))},
                                           {U("所属"), Value(U("北海道環境調査"))},
                                           {U("整列番号"), Value(++order)}});
        QString path;
        auto wb = make(QStringLiteral("dam_four_staff_%1").arg(n), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$U$96"));
        const QStringList firstPage{ws->text(41, 13), ws->text(42, 13), ws->text(43, 13)};
        EXPECT_EQ(firstPage, (QStringList{U("石田一郎"), U("川上一"), U("川上二")}));
        EXPECT_EQ(ws->text(41, 17), U("北海道環境調査"));
        EXPECT_EQ(ws->text(P + 41, 13), U("野口一"));
        EXPECT_TRUE(ws->text(P + 42, 13).isEmpty());
        EXPECT_EQ(ws->text(P + 4, 4), ws->text(4, 4));
        EXPECT_EQ(ws->text(P + 19, 7).isEmpty(), n == 2);
        expectPrintedPages(path, 2);
    }
}

TEST_F(DamCompositionSheetTest, TheSelectionWindowMakesIt)
{
    start();
    ASSERT_FALSE(HasFatalFailure());
    makeThroughSelectionWindow(353, U(kSheet));
}

// A round's species or staff that cannot be read end the sheet unsaved
// after one message (the sheet is not finished without them).
TEST_F(DamCompositionSheetTest, ListsThatCannotBeReadSaveNothing)
{
    start();
    shape({1}, ofLayer(3));
    for (const char* broken : {"T_植物_群落組成調査票1_3", "T_調査担当者一覧"}) {
        SCOPED_TRACE(broken);
        output->Execute(QStringLiteral("ALTER TABLE [%1] RENAME COLUMN 調査回 TO 回").arg(U(broken)));
        QString path;
        make(U("dam_list_failed"), &path, false);
        EXPECT_TRUE(path.isEmpty());
        ASSERT_EQ(messages().size(), 1) << messages().join(u'\n').toStdString();
        EXPECT_TRUE(messages()[0].contains(U(broken))) << messages()[0].toStdString();
        output->Execute(QStringLiteral("ALTER TABLE [%1] RENAME COLUMN 回 TO 調査回").arg(U(broken)));
    }
}

// A cancel saves nothing; it takes effect between quadrats.
TEST_F(DamCompositionSheetTest, ACancelSavesNothing)
{
    start();
    shape({2}, ofLayer(10));
    CancelWhileWriting cancel(U(kSheet));
    QString path;
    make(U("dam_cancelled"), &path, false);
    EXPECT_TRUE(cancel.fired());
    EXPECT_TRUE(path.isEmpty()) << "a cancelled sheet is not saved";
}

}  // namespace dam_composition_sheet_test
}  // namespace fendle::test
