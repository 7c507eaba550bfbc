// The community composition sheet 2 (群落組成調査票2, 現地調査 354, both
// editions) over the base-map project of the sample survey: three plots a
// edition with their pictures from the project's Sosei folder (A1:T111 in
// the river edition, A1:T105 in the dam edition), the value rules, a
// missing picture, file names that are no plain names, the selection window
// over the plots and places the aggregation wrote, and a cancel.

#include "reports/basemap/BaseMapReportFixture.h"
#include "reports/SelectionWindowDriver.h"
#include "reports/frame/ReportSelectionForm.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTest>

namespace fendle::test {
namespace composition_picture_sheet_test {

const char* const kSheet = "群落組成調査票2";
const QString kTable = QStringLiteral("T_植物_群落組成調査票2");

class CompositionPictureSheetTest : public BaseMapReportTest {
protected:
    void start(SampleEdition edition = SampleEdition::River)
    {
        startAggregatedCopy(edition, kBunyaPlant, kSyubetuKihonzu);
    }
    long pageRows() const { return dam ? 35 : 37; }
    QString pictureFolder() const { return root.path() + u'/' + project.kanri + U("/Sosei/"); }
    // A picture of the project's Sosei folder.
    void picture(const QString& name, int hue)
    {
        ASSERT_TRUE(QDir().mkpath(pictureFolder()));
        QImage img(40, 30, QImage::Format_RGB32);
        img.fill(QColor::fromHsv(hue, 200, 160));
        ASSERT_TRUE(img.save(pictureFolder() + name, "JPG"));
    }
    // Plots replacing the run's: each row's columns.
    void plots(const std::vector<OutputValues>& rows)
    {
        exec(QStringLiteral("DELETE FROM [%1] WHERE 業務コード=?").arg(kTable));
        for (size_t i = 0; i < rows.size(); ++i) {
            OutputValues row = rows[i];
            row.insert(row.begin(), {U("出力順"), Value(int32_t(i + 1))});
            insert(kTable, row);
        }
    }
    std::vector<OutputValues> threePlots()
    {
        std::vector<OutputValues> rows;
        for (int i = 1; i <= 3; ++i)
            rows.push_back({{U("調査年月日1"), Value(QStringLiteral("2015/07/%1").arg(10 + i))},
                            {U("調査年月日2"), Value(QStringLiteral("2015/07/%1").arg(10 + i))},
                            {U("河川名"), Value(U("石狩川"))},
                            {U("ダム湖環境エリア区分"), Value(U("湛水区域"))},
                            {U("市区町村名"), Value(U("札幌市"))},
                            {U("地区番号"), Value(QStringLiteral("K-%1").arg(i))},
                            {U("距離1"), Value(1.2 * i)},
                            {U("距離2"), Value(0)},
                            {U("位置"), Value(U("左岸"))},
                            {U("左右岸コード"), Value(1)},
                            {U("群落名"), Value(QStringLiteral("ヨシ群落%1").arg(i))},
                            {U("ファイル名"), Value(QStringLiteral("plot%1.jpg").arg(i))}});
        return rows;
    }
    std::unique_ptr<xlsx::Workbook> make(const QString& caseLabel, QString* pathOut = nullptr, bool quietly = true)
    {
        label = caseLabel;
        const QString path = run(1, 354, U(kSheet));
        if (pathOut) *pathOut = path;
        if (quietly) {
            EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        }
        if (path.isEmpty()) return nullptr;
        return reopen(path, U(kSheet));
    }
    static std::vector<int> pictureRows(xlsx::Worksheet* ws)
    {
        std::vector<int> rows;
        for (int i = 1; i <= ws->pictureCount(); ++i) rows.push_back(ws->picture(i)->anchorRow);
        return rows;
    }
};

// Three plots a edition: a page each (37 or 35 rows), page breaks before
// each further page, every text at its row, the pictures in their frames,
// the third one missing from the folder.
TEST_F(CompositionPictureSheetTest, ThreePlotsOfBothEditions)
{
    for (SampleEdition edition : {SampleEdition::River, SampleEdition::Dam}) {
        SCOPED_TRACE(edition == SampleEdition::Dam ? "dam" : "river");
        start(edition);
        ASSERT_FALSE(HasFatalFailure());
        plots(threePlots());
        picture(U("plot1.jpg"), 40);
        picture(U("plot2.jpg"), 200);
        QString path;
        auto wb = make(U("three_plots"), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        const int N = int(pageRows());
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$T$%1").arg(3 * N));
        EXPECT_EQ(ws->rowBreaks(), (std::set<int>{N + 1, 2 * N + 1}));
        EXPECT_EQ(ws->text(2, 13), dam ? ReportLib.KihonData.ダム名 : ReportLib.KihonData.河川名);
        EXPECT_EQ(ws->text(5, 1), dam ? U("ダム湖環境エリア区分") : U("河川名"));
        for (int p = 0; p < 3; ++p) {
            SCOPED_TRACE(p + 1);
            const int r = p * N;
            EXPECT_EQ(ws->text(r + 4, 4), QStringLiteral("2015年7月%1日").arg(11 + p));
            EXPECT_EQ(ws->text(r + 5, 4), dam ? U("湛水区域") : U("石狩川"));
            EXPECT_EQ(ws->text(r + 5, 14), U("札幌市"));
            EXPECT_EQ(ws->text(r + 6, 4), QStringLiteral("K-%1").arg(p + 1));
            EXPECT_EQ(ws->text(r + 6, 17), U("左岸"));
            EXPECT_EQ(ws->text(r + 8, 4), QStringLiteral("ヨシ群落%1").arg(p + 1));
            EXPECT_EQ(ws->text(r + 2, 1), ReportLib.KihonData.地整_都道府県名);
        }
        EXPECT_EQ(ws->text(N + 6, 10), dam ? U("2.4km") : U("2.4"));
        EXPECT_EQ(pictureRows(ws), (std::vector<int>{10, N + 10})) << "the third picture is missing";
        EXPECT_EQ(ws->mergeArea(N + 10, 1), (xlsx::CellRect{N + 10, 1, 2 * N - 1, 20}));
        EXPECT_EQ(openpyxlSheet(path, U(kSheet)).value(U("images")).toInt(), 2);
        expectPrintedPages(path, 3);
        closeProject();
    }
}

// The distances, the position and the dates by their values; a file name
// that is empty or reaches out of the folder places no picture.
TEST_F(CompositionPictureSheetTest, ValuesAndFileNames)
{
    start();
    picture(U("plot1.jpg"), 40);
    QDir().mkpath(root.path() + u'/' + project.kanri);
    picture(U("../outside.jpg"), 90);
    picture(U("plot 2.jpg "), 120);  // no "plot 2.jpg" nor "plot3.jpg" beside them
    picture(U(" plot3.jpg"), 160);
    const struct {
        OutputValues row;
        std::vector<std::pair<std::pair<int, int>, QString>> cells;
        int pictures;
    } cases[] = {
        {{{U("距離1"), Value(0)}, {U("距離2"), Value(0)}, {U("左右岸コード"), Value(99)}, {U("位置"), Value(U("右岸"))},
          {U("位置その他"), Value(U("中州"))}, {U("調査年月日1"), Value(U("2015/07/11"))}, {U("調査年月日2"), Value(U("2015/07/13"))},
          {U("ファイル名"), Value(U("plot1.jpg"))}},
         {{{6, 10}, QString()}, {{6, 17}, U("中州")}, {{4, 4}, U("2015年7月11日～7月13日")}},
         1},
        {{{U("距離1"), Value(1.2)}, {U("距離2"), Value(3.4)}, {U("左右岸コード"), Value(99)}, {U("位置"), Value(U("右岸"))},
          {U("調査年月日1"), Value(U("2015/07/11"))}, {U("ファイル名"), Value()}},
         {{{6, 10}, U("1.2～3.4")}, {{6, 17}, U("右岸")}, {{4, 4}, U("2015年7月11日")}},
         0},
        {{{U("距離1"), Value(5)}, {U("ファイル名"), Value(U("../outside.jpg"))}}, {{{6, 10}, U("5")}}, 0},
        // The plot form stores the name as typed and copies the picture
        // under it: a blank at either end is part of the name.
        {{{U("距離1"), Value(6)}, {U("ファイル名"), Value(U("plot 2.jpg "))}}, {{{6, 10}, U("6")}}, 1},
        {{{U("距離1"), Value(7)}, {U("ファイル名"), Value(U(" plot3.jpg"))}}, {{{6, 10}, U("7")}}, 1},
        {{{U("距離1"), Value(8)}, {U("ファイル名"), Value(U("  "))}}, {{{6, 10}, U("8")}}, 0},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        plots({cases[i].row});
        auto wb = make(QStringLiteral("values_%1").arg(i));
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        for (const auto& [cell, text] : cases[i].cells)
            EXPECT_EQ(ws->text(cell.first, cell.second), text) << cell.first << "," << cell.second;
        EXPECT_EQ(ws->pictureCount(), cases[i].pictures);
        EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$T$37"));
    }

    exec(QStringLiteral("DELETE FROM [%1] WHERE 業務コード=?").arg(kTable));
    auto wb = make(U("no_plots"));
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheet(1)->text(3, 1), U("対象データがありません"));
}

// The selection window over the sample's plots as the aggregation wrote
// them: the first page shows the first plot's place (river or dam-lake
// area, municipality, distance, position).
TEST_F(CompositionPictureSheetTest, TheSelectionWindowMakesItInBothEditions)
{
    for (SampleEdition edition : {SampleEdition::River, SampleEdition::Dam}) {
        SCOPED_TRACE(edition == SampleEdition::Dam ? "dam" : "river");
        start(edition);
        ASSERT_FALSE(HasFatalFailure());
        const auto first = [&](const char* c) {
            return column(QStringLiteral("SELECT [%1] FROM [%2] WHERE 業務コード=? ORDER BY 出力順").arg(U(c), kTable)).value(0);
        };
        const QString area = first(dam ? "ダム湖環境エリア区分" : "河川名"), town = first("市区町村名"), from = first("距離1"),
                      bank = first("左右岸コード") == U("99") ? first("位置その他") : first("位置");
        ASSERT_FALSE(area.isEmpty());
        ASSERT_FALSE(town.isEmpty());
        // the river sample's first plot has a distance and a bank, the dam sample's neither
        EXPECT_EQ(from == U("0"), dam) << from.toStdString();
        EXPECT_EQ(bank.isEmpty(), dam) << bank.toStdString();
        makeThroughSelectionWindow(354, U(kSheet));
        if (HasFatalFailure()) return;
        auto wb = reopen(workbookPath(U(kSheet)), U(kSheet));
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->text(5, 4), area);
        EXPECT_EQ(ws->text(5, 14), town);
        if (from == U("0"))
            EXPECT_EQ(ws->text(6, 10), QString());
        else
            EXPECT_TRUE(ws->text(6, 10).startsWith(from)) << ws->text(6, 10).toStdString();
        EXPECT_EQ(ws->text(6, 17), bank);
        closeProject();
    }
}

// A picture the form stored under a name with a blank at either end (the
// file is kept under exactly that name, and no file of the trimmed name
// exists) stands in its plot's frame.
TEST_F(CompositionPictureSheetTest, AStoredNameWithBlanksAtItsEndsPlacesItsPicture)
{
    start();
    std::vector<OutputValues> rows = threePlots();
    rows[0].back().second = Value(U("plot1.jpg "));
    rows[1].back().second = Value(U(" plot2.jpg"));
    rows[2].back().second = Value(U("　plot3.jpg"));
    plots(rows);
    picture(U("plot1.jpg "), 40);
    picture(U(" plot2.jpg"), 200);
    picture(U("　plot3.jpg"), 300);
    ASSERT_FALSE(QFileInfo::exists(pictureFolder() + U("plot1.jpg")));
    QString path;
    auto wb = make(U("blanks"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    const int N = int(pageRows());
    EXPECT_EQ(pictureRows(ws), (std::vector<int>{10, N + 10, 2 * N + 10}));
    EXPECT_EQ(openpyxlSheet(path, U(kSheet)).value(U("images")).toInt(), 3);
}

TEST_F(CompositionPictureSheetTest, ACancelSavesNothing)
{
    start();
    plots(threePlots());
    CancelWhileWriting cancel(U(kSheet));
    QString path;
    make(U("cancelled"), &path, false);
    EXPECT_TRUE(cancel.fired());
    EXPECT_TRUE(path.isEmpty()) << "a cancelled sheet is not saved";
}

}  // namespace composition_picture_sheet_test
}  // namespace fendle::test
