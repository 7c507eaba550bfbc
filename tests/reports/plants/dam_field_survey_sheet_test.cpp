// The plant field survey sheet of the dam edition (現地調査票, 現地調査 301)
// over the dam flora project of the sample survey as the aggregation writes
// it, then rounds, species and staff reshaped over the sample's districts
// and species names: districts without rounds keep their page, 28 and 29
// species, taller lines (a 30-pt third species, a species that no longer
// fits its page), the values of the round and species lines as a table,
// staff past their page, no district, species that cannot be read, the
// selection window and a cancel.

#include "reports/plants/PlantRoundFixture.h"

#include <cmath>

namespace fendle::test {
namespace dam_field_survey_sheet_test {

constexpr long P = 50;

class PlantDamFieldSurveySheetTest : public PlantRoundFixture {
protected:
    PlantDamFieldSurveySheetTest() : PlantRoundFixture(U("現地調査票1（ダム湖）"), U("現地調査票"), 301, P) {}
    void start() { startAggregatedCopy(SampleEdition::Dam, kBunyaPlant); }

    // The printed height of the species lines 11-38 and the closing row 39 of page p.
    double printedSpeciesHeight(xlsx::Worksheet* ws, long page) const
    {
        double h = 0;
        for (long r = 11; r <= 39; ++r) h += ws->rowHidden(at(page, r)) ? 0 : ws->rowHeight(at(page, r));
        return h;
    }
    // Only the first n districts of the sheet.
    void keepDistricts(int n)
    {
        const QStringList ds = districts();
        for (int d = n; d < ds.size(); ++d)
            exec(QStringLiteral("DELETE FROM [%1] WHERE 業務コード=? AND 調査地区=?").arg(table(1)), {Value(ds[d].toInt())});
    }
    QStringList namesInOrder()
    {
        return column(QStringLiteral("SELECT 種名 FROM [%1] WHERE 業務コード=? ORDER BY 調査地区, 調査回, 出力順").arg(table(3)));
    }
};

// The sample as aggregated: every round has its page (and a district
// without rounds would have one too); the dam's name in the header; nothing
// left in U.
TEST_F(PlantDamFieldSurveySheetTest, TheSample)
{
    start();
    ASSERT_FALSE(HasFatalFailure());
    const QStringList ds = districts();
    const QStringList withRounds =
        column(QStringLiteral("SELECT DISTINCT 調査地区 FROM [%1] WHERE 業務コード=?").arg(table(2)));
    const QStringList rounds = column(QStringLiteral("SELECT 調査回 FROM [%1] WHERE 業務コード=?").arg(table(2)));
    ASSERT_FALSE(rounds.isEmpty());
    const long expected = long(rounds.size() + ds.size() - withRounds.size());
    QString path;
    auto wb = make(U("dam_sample"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(2, 1), ReportLib.KihonData.地整_都道府県名);
    EXPECT_EQ(ws->text(2, 5), ReportLib.KihonData.事務所_部局名);
    EXPECT_EQ(ws->text(2, 9), ReportLib.KihonData.水系名);
    EXPECT_EQ(ws->text(2, 13), ReportLib.KihonData.ダム名);
    EXPECT_FALSE(ReportLib.KihonData.ダム名.isEmpty());
    EXPECT_EQ(ws->text(2, 17), QString::number(project.year));
    EXPECT_FALSE(ws->text(5, 3).isEmpty()) << "the dam-lake area";
    EXPECT_FALSE(ws->text(5, 12).isEmpty()) << "the district name";
    EXPECT_FALSE(ws->text(11, 2).isEmpty()) << "the first species";
    for (int r = 1; r <= ws->lastRow(); ++r) EXPECT_TRUE(ws->text(r, 21).isEmpty()) << "U" << r;
    EXPECT_EQ(ws->rowBreaks(), breaks(expected));
    EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$T$%1").arg(P * expected));
    expectPrintedPages(path, int(expected));
}

// The sample's specified alien species and its important species (タコノアシ
// and カワラノギク of the project's important-species list) as the aggregation
// marks them: "○" in F and I on their lines, never the flag's "0" or "1",
// nothing on other lines.
TEST_F(PlantDamFieldSurveySheetTest, TheSamplesImportantAndAlienSpeciesMarked)
{
    start();
    ASSERT_FALSE(HasFatalFailure());
    const QString marks = QStringLiteral("SELECT 種名 FROM [%1] WHERE 業務コード=? AND %2 ORDER BY 種名").arg(table(3));
    EXPECT_EQ(column(marks.arg(U("特定外来生物='○'"))), QStringList{U("アレチウリ")});
    EXPECT_TRUE(column(marks.arg(U("ifnull(特定外来生物, '') NOT IN ('○', '')"))).isEmpty());
    const QStringList important{U("カワラノギク"), U("タコノアシ")};
    ASSERT_EQ(column(marks.arg(U("重要種='○'"))), important) << "the dam flora sample's list holds both";
    EXPECT_EQ(column(marks.arg(U("ifnull(重要種, '') <> '0'"))), important) << "the other species' flag is 0";
    const QStringList names = column(QStringLiteral("SELECT s.種名 FROM [%1] AS s JOIN [%2] AS k ON k.業務コード=s.業務コード "
                                                    "AND k.調査地区=s.調査地区 AND k.調査回=s.調査回 JOIN [%3] AS d "
                                                    "ON d.業務コード=s.業務コード AND d.調査地区=s.調査地区 "
                                                    "WHERE s.業務コード=? ORDER BY d.出力順, k.出力順, s.出力順")
                                         .arg(table(3), table(2), table(1)));
    QString path;
    auto wb = make(U("dam_sample_marks"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    // The species lines of every page in page order: name, F, I.
    QStringList printed;
    const long pages = long(ws->rowBreaks().size()) + 1;
    for (long p = 1; p <= pages; ++p)
        for (long r = 11; r <= 38; ++r)
            if (const QString name = ws->text(at(p, r), 2); !name.isEmpty())
                printed << name + u'|' + ws->text(at(p, r), 6) + u'|' + ws->text(at(p, r), 9);
    QStringList expected;
    for (const QString& name : names)
        expected << name + u'|' + (important.contains(name) ? U("○") : QString()) + u'|' +
                        (name == U("アレチウリ") ? U("○") : QString());
    EXPECT_EQ(printed, expected);
    expectPrintedPages(path, int(pages));
}

// A first district without rounds keeps its page ahead of the next
// district's threeLines rounds; no district at all says so in A3.
TEST_F(PlantDamFieldSurveySheetTest, DistrictsWithoutRoundsAndNoDistrict)
{
    start();
    keepDistricts(1);
    addDistrictWithoutRounds();
    shape({0, 2}, 3);
    QString path;
    auto wb = make(U("dam_first_without_rounds"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$T$150"));
    EXPECT_EQ(ws->rowBreaks(), breaks(3));
    EXPECT_EQ(ws->text(5, 12), U("回のない地区"));
    EXPECT_TRUE(ws->text(8, 3).isEmpty());
    EXPECT_TRUE(ws->text(11, 2).isEmpty());
    EXPECT_EQ(ws->text(2, 13), ReportLib.KihonData.ダム名);
    for (long p = 2; p <= 3; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(ws->text(at(p, 8), 3), QString::number(p - 1));
        EXPECT_EQ(ws->text(at(p, 40), 3), QStringLiteral("地区2の第%1回").arg(p - 1));
        EXPECT_EQ(ws->text(at(p, 5), 12), ws->text(at(2, 5), 12));
        EXPECT_FALSE(ws->text(at(p, 13), 2).isEmpty());
        EXPECT_TRUE(ws->text(at(p, 14), 2).isEmpty());
    }
    expectPrintedPages(path, 3);

    exec(QStringLiteral("DELETE FROM [%1] WHERE 業務コード=?").arg(table(1)));
    wb = make(U("dam_no_districts"), &path);
    ASSERT_TRUE(wb);
    ws = wb->sheet(1);
    EXPECT_EQ(ws->text(3, 1), U("対象データがありません"));
    EXPECT_EQ(ws->text(2, 13), ReportLib.KihonData.ダム名);
    expectPrintedPages(path, 1);
}

// Twenty-eight one-line species fill the round's page; the 29th opens a
// continuation page that repeats rows 1-8 and the notes. Every page keeps
// the printed height of 28 lines.
TEST_F(PlantDamFieldSurveySheetTest, TwentyEightAndTwentyNineSpecies)
{
    start();
    keepDistricts(1);
    for (int n : {28, 29}) {
        SCOPED_TRACE(n);
        shape({1}, n);
        const QStringList names = namesInOrder();
        QString path;
        auto wb = make(QStringLiteral("dam_species_%1").arg(n), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        const long pages = n == 28 ? 1 : 2;
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$T$%1").arg(P * pages));
        EXPECT_EQ(ws->text(11, 2), names[0]);
        EXPECT_EQ(ws->text(38, 2), names[27]);
        for (int r = 11; r <= 38; ++r) {
            EXPECT_DOUBLE_EQ(ws->rowHeight(r), 15.0) << r;
            EXPECT_FALSE(ws->rowHidden(r)) << r;
        }
        EXPECT_DOUBLE_EQ(printedSpeciesHeight(ws, 1), 420.0 + 6.0);
        if (n == 29) {
            EXPECT_EQ(ws->text(at(2, 11), 2), names[28]);
            EXPECT_TRUE(ws->text(at(2, 12), 2).isEmpty());
            for (int r = 1; r <= 8; ++r)
                for (int c : {1, 3, 5, 6, 8, 9, 11, 12, 13, 15, 17, 19})
                    EXPECT_EQ(ws->text(at(2, r), c), ws->text(r, c)) << r << "," << c;
            EXPECT_EQ(ws->text(at(2, 40), 3), ws->text(40, 3));
            EXPECT_DOUBLE_EQ(printedSpeciesHeight(ws, 2), 420.0 + 6.0);
        }
        expectPrintedPages(path, int(pages));
    }
}

// Taller lines: a third species of three remark lines (over 30 pt) leaves
// its page 28 lines high by hiding as many empty lines at the bottom as it
// takes more than one line (the rest of a line going to row 39); a 28th
// such species does not fit the 15 pt left after 27 lines: it starts the
// next page, and the page's last line keeps the room left, closed by a
// medium line.
TEST_F(PlantDamFieldSurveySheetTest, TallerLines)
{
    start();
    keepDistricts(1);
    const QString threeLines = U("湖岸の礫地に点在\n花期は八月\n個体数は少ない");
    shape({1}, 5, [&](int s) { return s == 3 ? threeLines : QString(); });
    QStringList names = namesInOrder();
    QString path;
    auto wb = make(U("dam_thirty_pt_third"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(13, 12), threeLines);
    const double tall = ws->rowHeight(13);
    EXPECT_GE(tall, 30.0);
    EXPECT_EQ(ws->text(15, 2), names[4]);
    const int hidden = int(std::ceil((tall - 15.0) / 15.0));
    for (int r = 11; r <= 38; ++r) EXPECT_EQ(ws->rowHidden(r), r > 38 - hidden) << r;
    EXPECT_NEAR(printedSpeciesHeight(ws, 1), 420.0 + 6.0, 0.01);
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$T$50"));
    expectPrintedPages(path, 1);

    shape({1}, 29, [&](int s) { return s == 28 ? threeLines : QString(); });
    names = namesInOrder();
    wb = make(U("dam_28th_does_not_fit"), &path);
    ASSERT_TRUE(wb);
    ws = wb->sheet(1);
    EXPECT_EQ(ws->text(37, 2), names[26]);
    EXPECT_TRUE(ws->text(38, 2).isEmpty()) << "the 28th moved on";
    EXPECT_DOUBLE_EQ(ws->rowHeight(38), 15.0);
    EXPECT_EQ(ws->style(37, 1).border.bottom.style, xlsx::LineStyle::Medium);
    EXPECT_EQ(ws->text(at(2, 11), 2), names[27]);
    EXPECT_EQ(ws->text(at(2, 11), 12), threeLines);
    EXPECT_EQ(ws->text(at(2, 12), 2), names[28]);
    EXPECT_NEAR(printedSpeciesHeight(ws, 1), 420.0 + 6.0, 0.01);
    EXPECT_NEAR(printedSpeciesHeight(ws, 2), 420.0 + 6.0, 0.01);
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$T$100"));
    expectPrintedPages(path, 2);
}

// Nine 調査責任者: eight on the round's page, the ninth on the next page with
// its label again, 調査担当者 before 同定者.
TEST_F(PlantDamFieldSurveySheetTest, StaffLines)
{
    start();
    keepDistricts(1);
    shape({1}, 2);
    std::vector<std::pair<int, QString>> staff;
    for (int i = 1; i <= 9; ++i) staff.push_back({1, QStringLiteral("責任者%1").arg(i)});
    staff.push_back({2, U("野口五郎")});
    staff.push_back({3, U("川上二郎")});
    addStaff(districts()[0], 1, staff);
    QString path;
    auto wb = make(U("dam_staff"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$T$100"));
    EXPECT_EQ(ws->text(41, 12), U("調査責任者"));
    EXPECT_EQ(ws->mergeArea(41, 12), (xlsx::CellRect{41, 12, 48, 13}));
    EXPECT_EQ(ws->text(48, 14), U("責任者8"));
    EXPECT_EQ(ws->text(48, 17), U("北海道植物調査"));
    EXPECT_EQ(ws->text(at(2, 41), 14), U("責任者9"));
    EXPECT_EQ(ws->text(at(2, 42), 12), U("調査担当者"));
    EXPECT_EQ(ws->text(at(2, 43), 12), U("同定者"));
    EXPECT_EQ(ws->text(at(2, 8), 3), ws->text(8, 3));
    EXPECT_EQ(ws->text(at(2, 40), 3), ws->text(40, 3));
    EXPECT_TRUE(ws->text(at(2, 11), 2).isEmpty());
    expectPrintedPages(path, 2);
}

// The round and species lines by their values.
TEST_F(PlantDamFieldSurveySheetTest, LineValues)
{
    start();
    shape({1}, 3);
    const QString d = districts()[0];
    const struct {
        OutputValues round;
        std::vector<std::pair<QString, Value>> marks;  // 重要種, 特定外来生物 of the first species
        std::vector<std::pair<std::pair<int, int>, QString>> cells;  // (row, column), text
    } cases[] = {
        {{{U("季節コード"), Value(9)}, {U("季節その他"), Value(U("梅雨期"))}, {U("調査時刻1"), Value(U("09:30:00"))},
          {U("調査時刻2"), Value(U("11:00"))}, {U("天候コード"), Value(99)}, {U("天候その他"), Value(U("霧"))}},
         {{U("重要種"), Value(U("○"))}, {U("特定外来生物"), Value(U("○"))}},
         {{{8, 6}, U("梅雨期")}, {{8, 11}, U("09:30")}, {{8, 15}, U("11:00")}, {{8, 19}, U("霧")},
          {{8, 16}, QString()}, {{11, 6}, U("○")}, {{11, 9}, U("○")}}},
        {{{U("季節コード"), Value(9)}, {U("季節その他"), Value()}, {U("調査時刻1"), Value(U("9:05"))},
          {U("調査時刻2"), Value()}, {U("天候コード"), Value(1)}},
         {{U("重要種"), Value(U("0"))}, {U("特定外来生物"), Value(U("要注意"))}},
         {{{8, 6}, U("春季")}, {{8, 11}, U("9:05")}, {{8, 15}, QString()}, {{8, 19}, U("晴れ")},
          {{11, 6}, QString()}, {{11, 9}, U("要注意")}}},
        {{{U("季節コード"), Value(1)}, {U("季節その他"), Value(U("梅雨期"))}}, {{U("重要種"), Value()}},
         {{{8, 6}, U("春季")}, {{11, 6}, QString()}}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        for (const auto& [column, value] : cases[i].round)
            output->Execute(QStringLiteral("UPDATE [%1] SET [%2]=? WHERE 業務コード=?").arg(table(2), column),
                            {value, Value(project.code)});
        for (const auto& [column, value] : cases[i].marks)
            output->Execute(
                QStringLiteral("UPDATE [%1] SET [%2]=? WHERE 業務コード=? AND 出力順=1").arg(table(3), column),
                {value, Value(project.code)});
        auto wb = make(QStringLiteral("dam_values_%1").arg(i));
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        for (const auto& [cell, text] : cases[i].cells)
            EXPECT_EQ(ws->text(cell.first, cell.second), text) << cell.first << "," << cell.second;
        // The second date on a line of its own.
        EXPECT_TRUE(ws->text(8, 8).contains(u'\n')) << ws->text(8, 8).toStdString();
        EXPECT_TRUE(ws->text(8, 8).startsWith(U("2015年5月10日～")));
    }
}

// A round's species that cannot be read end the sheet unsaved after one
// message, not one a level.
TEST_F(PlantDamFieldSurveySheetTest, SpeciesThatCannotBeReadSaveNothing)
{
    start();
    keepDistricts(1);
    shape({2}, 3);
    output->Execute(QStringLiteral("ALTER TABLE [%1] RENAME COLUMN 調査回 TO 回").arg(table(3)));
    QString path;
    make(U("dam_species_failed"), &path, false);
    EXPECT_TRUE(path.isEmpty()) << "a sheet without its species is not saved";
    ASSERT_EQ(messages().size(), 1) << messages().join(u'\n').toStdString();
    EXPECT_TRUE(messages()[0].contains(table(3))) << messages()[0].toStdString();
}

TEST_F(PlantDamFieldSurveySheetTest, TheSelectionWindowMakesIt)
{
    start();
    ASSERT_FALSE(HasFatalFailure());
    makeThroughSelectionWindow(id, sheetName);
}

TEST_F(PlantDamFieldSurveySheetTest, ACancelSavesNothing)
{
    start();
    shape({2, 2}, 10);
    CancelWhileWriting cancel(U("現地調査票"));
    QString path;
    make(U("dam_cancelled"), &path, false);
    EXPECT_TRUE(cancel.fired());
    EXPECT_TRUE(path.isEmpty()) << "a cancelled sheet is not saved";
}

}  // namespace dam_field_survey_sheet_test
}  // namespace fendle::test
