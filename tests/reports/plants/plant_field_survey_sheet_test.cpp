// The plant field survey sheet (現地調査票, 現地調査 301, river edition) over
// the flora project of the sample survey as the aggregation writes it, then
// rounds, species and staff reshaped over the sample's districts and species
// names: no district, no round anywhere, a first district without rounds, 50
// and 51 species, a three-line remark at line 24, a remark longer than a
// side, nine 調査責任者, the value rules as a table, the selection window and
// a cancel that saves nothing.

#include "reports/plants/PlantRoundFixture.h"

namespace fendle::test {
namespace plant_field_survey_sheet_test {

constexpr long P = 51;

class PlantFieldSurveySheetTest : public PlantRoundFixture {
protected:
    PlantFieldSurveySheetTest() : PlantRoundFixture(U("現地調査票"), U("現地調査票"), 301, P) {}
    void start() { startAggregatedCopy(SampleEdition::River, kBunyaPlant); }
};

// The run's rounds, each on its page: header, district, round line, the
// species from row 15 of the left side, notes; nothing left in U.
TEST_F(PlantFieldSurveySheetTest, TheSample)
{
    start();
    ASSERT_FALSE(HasFatalFailure());
    const QStringList rounds = column(QStringLiteral("SELECT 調査回 FROM [%1] WHERE 業務コード=? ORDER BY 出力順").arg(table(2)));
    const QStringList firstNames = column(
        QStringLiteral("SELECT 種名 FROM [%1] WHERE 業務コード=? AND 調査地区=(SELECT 調査地区 FROM [%2] WHERE 業務コード=? "
                       "ORDER BY 出力順 LIMIT 1) AND 調査回=? ORDER BY 出力順")
            .arg(table(3), table(2)),
        {Value(project.code), Value(rounds.value(0).toInt())});
    ASSERT_FALSE(rounds.isEmpty());
    ASSERT_FALSE(firstNames.isEmpty());
    QString path;
    auto wb = make(U("sample"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(2, 1), ReportLib.KihonData.地整_都道府県名);
    EXPECT_EQ(ws->text(2, 5), ReportLib.KihonData.事務所_部局名);
    EXPECT_EQ(ws->text(2, 13), ReportLib.KihonData.河川名);
    EXPECT_EQ(ws->text(2, 17), QString::number(project.year));
    EXPECT_FALSE(ws->text(5, 6).isEmpty()) << "the district name";
    EXPECT_EQ(ws->text(8, 3), rounds[0]);
    EXPECT_EQ(ws->text(15, 2), firstNames[0]);
    for (int r = 1; r <= ws->lastRow(); ++r) EXPECT_TRUE(ws->text(r, 21).isEmpty()) << "U" << r;
    const long pages = long(ws->rowBreaks().size()) + 1;
    EXPECT_GE(pages, long(rounds.size()));
    EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$T$%1").arg(P * pages));
    expectPrintedPages(path, int(pages));
}

// The sample's specified alien species and its important species (タコノアシ
// and カワラノギク of the project's important-species list) as the aggregation
// marks them: "○" on their lines (E and F of the left side, O and P of the
// right), nothing on other lines.
TEST_F(PlantFieldSurveySheetTest, TheSamplesImportantAndAlienSpeciesMarked)
{
    start();
    ASSERT_FALSE(HasFatalFailure());
    const QString marks = QStringLiteral("SELECT 種名 FROM [%1] WHERE 業務コード=? AND %2 ORDER BY 種名").arg(table(3));
    EXPECT_EQ(column(marks.arg(U("特定外来生物='1'"))), QStringList{U("アレチウリ")});
    const QStringList important{U("カワラノギク"), U("タコノアシ")};
    ASSERT_EQ(column(marks.arg(U("重要種='1'"))), important) << "the flora sample's list holds both";
    EXPECT_EQ(column(marks.arg(U("ifnull(重要種, '') <> '0'"))), important);
    const QStringList names = column(QStringLiteral("SELECT s.種名 FROM [%1] AS s JOIN [%2] AS k ON k.業務コード=s.業務コード "
                                                    "AND k.調査地区=s.調査地区 AND k.調査回=s.調査回 JOIN [%3] AS d "
                                                    "ON d.業務コード=s.業務コード AND d.調査地区=s.調査地区 "
                                                    "WHERE s.業務コード=? ORDER BY d.出力順, k.出力順, s.出力順")
                                         .arg(table(3), table(2), table(1)));
    QString path;
    auto wb = make(U("sample_marks"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    // The species lines of every page, left side then right side: name, marks.
    QStringList printed;
    const long pages = long(ws->rowBreaks().size()) + 1;
    for (long p = 1; p <= pages; ++p)
        for (long side : {0, 10})
            for (long r = 15; r <= 39; ++r)
                if (const QString name = ws->text(at(p, r), side + 2); !name.isEmpty())
                    printed << name + u'|' + ws->text(at(p, r), side + 5) + u'|' + ws->text(at(p, r), side + 6);
    QStringList expected;
    for (const QString& name : names)
        expected << name + u'|' + (important.contains(name) ? U("○") : QString()) + u'|' +
                        (name == U("アレチウリ") ? U("○") : QString());
    EXPECT_EQ(printed, expected);
    expectPrintedPages(path, int(pages));
}

// A first district without rounds gives its page back; two rounds of the
// next district make two pages; no round anywhere leaves the template page
// (A1:T51); no district at all says so.
TEST_F(PlantFieldSurveySheetTest, PagesByDistrictAndRound)
{
    start();
    addDistrictWithoutRounds();
    const QStringList ds = districts();
    ASSERT_GE(ds.size(), 2);
    shape({0, 2}, 3);
    const QString name = column(QStringLiteral("SELECT 地区名 FROM [%1] WHERE 業務コード=? AND 調査地区=?").arg(table(1)),
                                {Value(ds[1].toInt())})
                             .value(0);
    QString path;
    auto wb = make(U("first_without_rounds"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$T$102"));
    EXPECT_EQ(ws->rowBreaks(), breaks(2));
    for (long p = 1; p <= 2; ++p) {
        SCOPED_TRACE(p);
        EXPECT_EQ(ws->text(at(p, 5), 6), name);
        EXPECT_EQ(ws->text(at(p, 8), 3), QString::number(p));
        EXPECT_EQ(ws->text(at(p, 8), 5), p == 1 ? U("春季") : U("秋季"));
        EXPECT_EQ(ws->text(at(p, 41), 3), QStringLiteral("地区2の第%1回").arg(p));
        EXPECT_EQ(ws->text(at(p, 2), 13), ReportLib.KihonData.河川名);
        EXPECT_FALSE(ws->text(at(p, 17), 2).isEmpty());
        EXPECT_TRUE(ws->text(at(p, 18), 2).isEmpty());
    }
    expectPrintedPages(path, 2);

    shape({0, 0}, 0);
    wb = make(U("no_rounds"), &path);
    ASSERT_TRUE(wb);
    ws = wb->sheet(1);
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$T$51"));
    EXPECT_TRUE(ws->rowBreaks().empty());
    EXPECT_TRUE(ws->text(5, 6).isEmpty());
    EXPECT_TRUE(ws->text(3, 1).isEmpty()) << "no no-data text";
    EXPECT_EQ(ws->text(2, 13), ReportLib.KihonData.河川名);
    expectPrintedPages(path, 1);

    exec(QStringLiteral("DELETE FROM [%1] WHERE 業務コード=?").arg(table(1)));
    wb = make(U("no_districts"));
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->text(3, 1), U("対象データがありません"));
}

// Fifty one-line species fill both sides of the round's page; the 51st opens
// a continuation page that repeats rows 1-8 and the notes.
TEST_F(PlantFieldSurveySheetTest, FiftyAndFiftyOneSpecies)
{
    start();
    for (int n : {50, 51}) {
        SCOPED_TRACE(n);
        shape({1}, n);
        const QStringList names = column(QStringLiteral("SELECT 種名 FROM [%1] WHERE 業務コード=? ORDER BY 出力順").arg(table(3)));
        QString path;
        auto wb = make(QStringLiteral("species_%1").arg(n), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        const long pages = n == 50 ? 1 : 2;
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$T$%1").arg(P * pages));
        EXPECT_EQ(ws->text(15, 2), names[0]);
        EXPECT_EQ(ws->text(39, 2), names[24]);
        EXPECT_EQ(ws->text(15, 12), names[25]);
        EXPECT_EQ(ws->text(39, 12), names[49]);
        for (int r = 15; r <= 39; ++r) EXPECT_DOUBLE_EQ(ws->rowHeight(r), 15.0) << r;
        if (n == 51) {
            EXPECT_EQ(ws->text(at(2, 15), 2), names[50]);
            EXPECT_TRUE(ws->text(at(2, 15), 12).isEmpty());
            for (int r = 1; r <= 8; ++r)
                for (int c : {1, 3, 5, 6, 7, 11, 13})
                    EXPECT_EQ(ws->text(at(2, r), c), ws->text(r, c)) << r << "," << c;
            EXPECT_EQ(ws->text(at(2, 41), 3), ws->text(41, 3));
        }
        expectPrintedPages(path, int(pages));
    }
}

// Remarks of several lines: a three-line remark at line 24 does not fit, so
// the species on line 23 takes the rest of the side (its five column groups
// merged to line 25) and the three-line species starts the right side, where
// it takes the lines below it; a remark longer than a whole side takes a
// fresh side of its own, clipped, and the next species the side after it.
TEST_F(PlantFieldSurveySheetTest, RemarksOfSeveralLines)
{
    start();
    const QString three = U("礫河原に点在\n個体数は少ない\n花期");
    shape({1}, 26, [&](int s) { return s == 24 ? three : QString(); });
    QStringList names = column(QStringLiteral("SELECT 種名 FROM [%1] WHERE 業務コード=? ORDER BY 出力順").arg(table(3)));
    QString path;
    auto wb = make(U("three_lines_at_24"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    const int line23 = 14 + 23;
    EXPECT_EQ(ws->text(line23, 2), names[22]);
    for (const auto& [c1, c2] : {std::pair{1, 1}, {2, 4}, {5, 5}, {6, 6}, {7, 10}})
        EXPECT_EQ(ws->mergeArea(line23, c1), (xlsx::CellRect{line23, c1, 39, c2})) << c1;
    EXPECT_EQ(ws->text(15, 12), names[23]);
    EXPECT_EQ(ws->text(15, 17), three);
    const xlsx::CellRect right = ws->mergeArea(15, 17);
    EXPECT_EQ(right.r1, 15);
    EXPECT_GE(right.r2, 17) << "three lines take two more";
    EXPECT_EQ(ws->mergeArea(15, 12), (xlsx::CellRect{15, 12, right.r2, 14}));
    EXPECT_EQ(ws->text(right.r2 + 1, 12), names[24]);
    for (int r = 15; r <= 39; ++r) EXPECT_DOUBLE_EQ(ws->rowHeight(r), 15.0) << r;
    EXPECT_EQ(ws->rowBreaks(), breaks(1));
    expectPrintedPages(path, 1);

    QString longRemark;
    for (int i = 1; i <= 40; ++i) longRemark += QStringLiteral("%1行目の記述\n").arg(i);
    shape({1}, 3, [&](int s) { return s == 2 ? longRemark.trimmed() : QString(); });
    names = column(QStringLiteral("SELECT 種名 FROM [%1] WHERE 業務コード=? ORDER BY 出力順").arg(table(3)));
    wb = make(U("longer_than_a_side"), &path);
    ASSERT_TRUE(wb);
    ws = wb->sheet(1);
    EXPECT_EQ(ws->mergeArea(15, 2), (xlsx::CellRect{15, 2, 39, 4})) << "species 1 takes the rest of the left side";
    EXPECT_EQ(ws->text(15, 2), names[0]);
    EXPECT_EQ(ws->text(15, 12), names[1]);
    EXPECT_EQ(ws->mergeArea(15, 17), (xlsx::CellRect{15, 17, 39, 20})) << "the long remark takes the right side";
    EXPECT_EQ(ws->text(at(2, 15), 2), names[2]);
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$T$102"));
    expectPrintedPages(path, 2);
}

// Nine 調査責任者: eight on the round's page, the ninth on the next page with
// its label again; three 調査担当者 after them share one label; the staff
// page is the species' continuation page when there is one.
TEST_F(PlantFieldSurveySheetTest, StaffLines)
{
    start();
    shape({1}, 2);
    std::vector<std::pair<int, QString>> staff;
    for (int i = 1; i <= 9; ++i) staff.push_back({1, QStringLiteral("責任者%1").arg(i)});
    staff.push_back({2, U("野口五郎")});
    for (const char* n : {"川上二郎", "森三郎", "谷七郎"}) staff.push_back({3, QString::fromUtf8(n)});
    addStaff(districts()[0], 1, staff);
    QString path;
    auto wb = make(U("staff"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$T$102"));
    EXPECT_EQ(ws->text(42, 12), U("調査責任者"));
    EXPECT_EQ(ws->mergeArea(42, 12), (xlsx::CellRect{42, 12, 49, 13}));
    EXPECT_EQ(ws->text(49, 14), U("責任者8"));
    EXPECT_EQ(ws->text(49, 17), U("北海道植物調査"));
    EXPECT_EQ(ws->text(at(2, 42), 12), U("調査責任者"));
    EXPECT_EQ(ws->text(at(2, 42), 14), U("責任者9"));
    EXPECT_EQ(ws->text(at(2, 43), 12), U("調査担当者")) << "role 3 before role 2";
    EXPECT_EQ(ws->mergeArea(at(2, 43), 12), (xlsx::CellRect{at(2, 43), 12, at(2, 45), 13}));
    EXPECT_EQ(ws->text(at(2, 45), 14), U("谷七郎"));
    EXPECT_EQ(ws->text(at(2, 46), 12), U("同定者"));
    EXPECT_EQ(ws->text(at(2, 8), 3), ws->text(8, 3));
    EXPECT_EQ(ws->text(at(2, 41), 3), ws->text(41, 3));
    EXPECT_TRUE(ws->text(at(2, 15), 2).isEmpty());
    expectPrintedPages(path, 2);

    // Exactly eight: no page after it.
    shape({1}, 2);
    staff.resize(8);
    addStaff(districts()[0], 1, staff);
    wb = make(U("eight_staff"), &path);
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->pageSetup().printArea, U("$A$1:$T$51"));
}

// The district and round lines and the species marks by their values.
TEST_F(PlantFieldSurveySheetTest, LineValues)
{
    start();
    shape({1}, 2);
    const QString d = districts()[0];
    exec(QStringLiteral("UPDATE [%1] SET 重要種='1', 特定外来生物=NULL WHERE 業務コード=? AND 出力順=1").arg(table(3)));
    exec(QStringLiteral("UPDATE [%1] SET 重要種='0', 特定外来生物='1' WHERE 業務コード=? AND 出力順=2").arg(table(3)));
    const struct {
        OutputValues district, round;
        std::vector<std::pair<std::pair<int, int>, QString>> cells;  // (row, column), text
    } cases[] = {
        {{{U("距離1"), Value(1.2)}, {U("距離2"), Value(3.4)}, {U("河床勾配"), Value(250)}, {U("総合調査地区"), Value(1)},
          {U("左右岸コード"), Value(99)}, {U("左右岸"), Value(U("左岸"))}, {U("位置その他"), Value(U("中州"))}},
         {{U("調査時刻1"), Value(U("9:30:00"))}, {U("調査時刻2"), Value(U("11:00:00"))}},
         {{{5, 9}, U("1.2～3.4")}, {{5, 18}, U("1/250")}, {{5, 15}, U("☆")}, {{5, 12}, U("中州")},
          {{8, 11}, U("9:30")}, {{8, 14}, U("11:00")}, {{8, 16}, U("1.5")}, {{8, 7}, U("2015年5月10日～5月12日")},
          {{15, 5}, U("○")}, {{15, 6}, QString()}, {{16, 5}, QString()}, {{16, 6}, U("○")}}},
        {{{U("距離1"), Value(5)}, {U("距離2"), Value(0)}, {U("河床勾配"), Value(0)}, {U("総合調査地区"), Value()},
          {U("左右岸コード"), Value(99)}, {U("左右岸"), Value(U("右岸"))}, {U("位置その他"), Value()}},
         {{U("調査時刻1"), Value(U("09:30"))}, {U("調査時刻2"), Value()}, {U("天候コード"), Value(99)},
          {U("天候その他"), Value(U("霧"))}},
         {{{5, 9}, U("5")}, {{5, 18}, QString()}, {{5, 15}, QString()}, {{5, 12}, U("右岸")},
          {{8, 11}, U("09:30")}, {{8, 14}, QString()}, {{8, 16}, QString()} /* a start alone: no duration */, {{8, 19}, U("霧")}}},
        {{{U("距離1"), Value(0)}, {U("距離2"), Value(0)}, {U("河床勾配"), Value()}, {U("総合調査地区"), Value(0)}},
         {{U("調査時刻1"), Value(U("09:05"))}, {U("調査時刻2"), Value(U("10:35"))}},
         {{{5, 9}, QString()}, {{5, 18}, QString()}, {{5, 15}, QString()}, {{8, 11}, U("09:05")},
          {{8, 14}, U("10:35")}, {{8, 16}, U("1.5")}}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        for (const auto& [column, value] : cases[i].district)
            output->Execute(QStringLiteral("UPDATE [%1] SET [%2]=? WHERE 業務コード=? AND 調査地区=?").arg(table(1), column),
                            {value, Value(project.code), Value(d.toInt())});
        for (const auto& [column, value] : cases[i].round)
            output->Execute(QStringLiteral("UPDATE [%1] SET [%2]=? WHERE 業務コード=?").arg(table(2), column),
                            {value, Value(project.code)});
        auto wb = make(QStringLiteral("values_%1").arg(i));
        ASSERT_TRUE(wb);
        for (const auto& [cell, text] : cases[i].cells)
            EXPECT_EQ(wb->sheet(1)->text(cell.first, cell.second), text) << cell.first << "," << cell.second;
    }
}

TEST_F(PlantFieldSurveySheetTest, TheSelectionWindowMakesIt)
{
    start();
    ASSERT_FALSE(HasFatalFailure());
    makeThroughSelectionWindow(id, sheetName);
}

TEST_F(PlantFieldSurveySheetTest, ACancelSavesNothing)
{
    start();
    shape({2, 2}, 10);
    CancelWhileWriting cancel(U("現地調査票"));
    QString path;
    make(U("cancelled"), &path, false);
    EXPECT_TRUE(cancel.fired());
    EXPECT_TRUE(path.isEmpty()) << "a cancelled sheet is not saved";
}

}  // namespace plant_field_survey_sheet_test
}  // namespace fendle::test
