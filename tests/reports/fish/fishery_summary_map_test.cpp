// The fishery summary map (漁業遊漁実態及び主要魚種総括図, 事前調査 105) made
// through the report run for the dam sample's fish project: the pictures
// listed for the project, one in each 35-row block from A5, two to a page,
// the print area ending with the last page that holds one; a missing file or
// a name that is no single file name leaves its block empty; a name stored
// with blanks at its ends (the form keeps the file under exactly that name)
// places its picture.

#include "reports/fish/FishCaseHelpers.h"
#include "reports/fish/FishReportFixture.h"

#include "platform/xlsx/Range.h"
#include "reports/frame/ReportPictures.h"

#include <QDir>
#include <QFile>
#include <QImage>

namespace fendle::test {
namespace {

const QString kSheet = U("漁業遊漁実態及び主要魚種総括図");
const QString kTable = U("T_漁業遊漁実態及び主要魚種総括図");

class FisherySummaryMapTest : public FishReportTest {
protected:
    QString folder() const { return root.path() + u'/' + project.kanri + QStringLiteral("/Jizen/"); }
    // A JPEG of the given size in the project's picture folder.
    void picture(const QString& name, int width = 40, int height = 30)
    {
        QDir().mkpath(folder());
        QImage img(width, height, QImage::Format_RGB32);
        img.fill(QColor(40, 120, 200));
        ASSERT_TRUE(img.save(folder() + name, "JPG"));
    }
    void listed(const QStringList& names)
    {
        rows->clear(kTable);
        for (int i = 0; i < names.size(); ++i)
            rows->insert(kTable, {{U("業務コード"), Value(project.code)}, {U("出力順"), Value(i + 1)}, {U("ファイル名"), Value(names[i])}});
    }
    static QByteArray fileBytes(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The first row of the block each picture stands in (wholly inside it,
    // centred in it).
    static std::vector<int> pictureRows(xlsx::Worksheet* ws)
    {
        std::vector<int> out;
        for (int i = 1; i <= ws->pictureCount(); ++i) {
            const xlsx::Shape* pic = ws->picture(i);
            const int block = int(PictureBlockPages::kFirstRow) +
                              (pic->anchorRow - int(PictureBlockPages::kFirstRow)) / int(PictureBlockPages::kBlockRows) *
                                  int(PictureBlockPages::kBlockRows);
            const xlsx::Range area = ws->cells(block, 1).mergeArea();
            EXPECT_EQ(area.rowCount(), PictureBlockPages::kBlockRows) << block;
            EXPECT_NEAR(ws->shapeLeft(pic) - area.left(), area.left() + area.width() - ws->shapeLeft(pic) - pic->width, 0.01);
            EXPECT_NEAR(ws->shapeTop(pic) - area.top(), area.top() + area.height() - ws->shapeTop(pic) - pic->height, 0.01);
            out.push_back(block);
        }
        std::sort(out.begin(), out.end());
        return out;
    }
    std::unique_ptr<xlsx::Workbook> make(const QString& caseLabel, QString* path)
    {
        label = caseLabel;
        *path = run(0, 105, kSheet);
        EXPECT_FALSE(path->isEmpty()) << messages().join(u'\n').toStdString();
        EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        return path->isEmpty() ? nullptr : reopen(*path, kSheet);
    }
};

TEST_F(FisherySummaryMapTest, PicturesStandInTheirBlocksAndAMissingOrUnsafeNameLeavesItsBlockEmpty)
{
    start(SampleEdition::Dam);
    for (const char* n : {"総括図1.jpg", "総括図2.jpg", "総括図3.jpg", "総括図4.jpg ", " 総括図5.jpg"}) picture(U(n));
    // A file outside the folder, reachable only through "../".
    picture(U("外.jpg"));
    QFile::rename(folder() + U("外.jpg"), folder() + U("../外.jpg"));
    struct Case {
        const char* name;
        QStringList files;
        std::vector<int> rows;
        long lastRow;
    };
    const std::vector<Case> cases = {
        {"one", {U("総括図1.jpg")}, {5}, 74},
        {"three", {U("総括図1.jpg"), U("総括図2.jpg"), U("総括図3.jpg")}, {5, 40, 75}, 144},
        {"missing", {U("総括図1.jpg"), U("ない.jpg"), U("総括図3.jpg")}, {5, 75}, 144},
        {"unsafe", {U("../外.jpg"), U("総括図2.jpg")}, {40}, 74},
        {"blanks at the ends", {U("総括図4.jpg "), U(" 総括図5.jpg")}, {5, 40}, 74},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        listed(c.files);
        QString path;
        auto wb = make(U(c.name), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        expectDamHeader(ws, {1, 8, 15, 22, 29});
        EXPECT_EQ(pictureRows(ws), c.rows);
        EXPECT_EQ(ws->pageSetup().printArea, QStringLiteral("$A$1:$AI$%1").arg(c.lastRow));
        EXPECT_EQ(ws->activeCell, U("A1"));
        if (c.rows.front() == 5 && ws->pictureCount() > 0) {
            EXPECT_EQ(ws->picture(1)->imageData, fileBytes(folder() + c.files.front()));
        }
        const QJsonObject sheet = openpyxlSheet(path, kSheet);
        EXPECT_EQ(sheet.value(U("images")).toInt(), int(c.rows.size()));
        expectPrintedPages(path, int(c.lastRow / 70));
    }
}

// Each picture fitted as the cross-section figures are: at most 95 % of its
// block's width and height, its ratio kept, never enlarged, centred.
TEST_F(FisherySummaryMapTest, ALargePictureIsFittedIntoItsAreaAndASmallOneKeepsItsSizeCentred)
{
    start(SampleEdition::Dam);
    picture(U("大.jpg"), 2000, 1000);
    picture(U("小.jpg"), 40, 40);
    listed({U("大.jpg"), U("小.jpg")});
    QString path;
    auto wb = make(U("fit"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    ASSERT_EQ(ws->pictureCount(), 2);
    const xlsx::Range area = ws->cells(5, 1).mergeArea();
    ASSERT_EQ(area.columnCount(), 35);
    const double L = area.left(), T = area.top(), W = area.width(), H = area.height();
    ASSERT_GT(2000 * 0.75 / W, 1000 * 0.75 / H) << "the width decides";
    const xlsx::Shape* big = ws->picture(1)->width > ws->picture(2)->width ? ws->picture(1) : ws->picture(2);
    const xlsx::Shape* small = big == ws->picture(1) ? ws->picture(2) : ws->picture(1);
    EXPECT_NEAR(big->width, 0.95 * W, 0.01);
    EXPECT_NEAR(big->height, 0.95 * W * 0.5, 0.01);
    EXPECT_NEAR(ws->shapeLeft(big), L + (W - big->width) / 2, 0.01);
    EXPECT_NEAR(ws->shapeTop(big), T + (H - big->height) / 2, 0.01);
    const xlsx::Range second = ws->cells(40, 1).mergeArea();
    EXPECT_NEAR(small->width, 40 * 0.75, 0.01);  // 40 pixels at 96 dpi
    EXPECT_NEAR(small->height, 40 * 0.75, 0.01);
    EXPECT_NEAR(ws->shapeLeft(small), second.left() + (second.width() - small->width) / 2, 0.01);
    EXPECT_NEAR(ws->shapeTop(small), second.top() + (second.height() - small->height) / 2, 0.01);
    // The independent reader finds both pictures at those places.
    const QJsonObject sheet = openpyxlSheet(path, kSheet);
    EXPECT_EQ(sheet.value(U("images")).toInt(), 2);
    expectPrintedPages(path, 1);
}

// The sample's two maps, drawings of 1600 × 1200 pixels (1200 × 900 points,
// larger than a block): each shrunk until it fits 95 % of its block's width
// and height, its 4:3 kept, and centred in it, on one printed page.
TEST_F(FisherySummaryMapTest, TheSamplesDrawingsAreFittedIntoTheirBlocks)
{
    start(SampleEdition::Dam);
    // The sample's drawings, from its own project folder.
    const QString drawings = sample->dataFolder() + project.kanri + QStringLiteral("/Jizen");
    ASSERT_TRUE(QDir(drawings).exists()) << drawings.toStdString();
    QString error;
    ASSERT_TRUE(CopyFolder(drawings, folder(), &error)) << error.toStdString();
    QString path;
    auto wb = make(U("sample"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    ASSERT_EQ(ws->pictureCount(), 2);
    EXPECT_EQ(pictureRows(ws), (std::vector<int>{5, 40}));
    for (int i = 1; i <= 2; ++i) {
        const xlsx::Shape* pic = ws->picture(i);
        const xlsx::Range area = ws->cells(pic->anchorRow < 40 ? 5 : 40, 1).mergeArea();
        const double scale = std::min(0.95 * area.width() / 1200.0, 0.95 * area.height() / 900.0);
        ASSERT_LT(scale, 1.0) << "the drawing is larger than its block";
        EXPECT_NEAR(pic->width, 1200.0 * scale, 0.01);
        EXPECT_NEAR(pic->height, 900.0 * scale, 0.01);
    }
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AI$74"));
    expectPrintedPages(path, 1);
}

// A file that holds no picture: one error box for it, its block stays empty,
// the other pictures are placed and the workbook is written.
TEST_F(FisherySummaryMapTest, ADamagedPictureShowsItsBoxAndLeavesOnlyItsBlockEmpty)
{
    start(SampleEdition::Dam);
    picture(U("総括図1.jpg"));
    picture(U("総括図3.jpg"));
    {
        QFile bad(folder() + U("壊れ.jpg"));
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write("no picture here");
    }
    listed({U("総括図1.jpg"), U("壊れ.jpg"), U("総括図3.jpg")});
    label = U("damaged");
    const QString path = run(0, 105, kSheet);
    ASSERT_FALSE(path.isEmpty()) << messages().join(u'\n').toStdString();
    ASSERT_EQ(messages().size(), 1) << messages().join(u'\n').toStdString();
    EXPECT_TRUE(messages()[0].contains(U("[G_Soukatsuzu]"))) << messages()[0].toStdString();
    auto wb = reopen(path, kSheet);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(pictureRows(ws), (std::vector<int>{5, 75}));
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AI$144"));
}

TEST_F(FisherySummaryMapTest, MorePicturesThanTheTemplatesBlocksGetItsLastPageCopiedOn)
{
    start(SampleEdition::Dam);
    picture(U("図.jpg"));
    const int n = int(PictureBlockPages::kTemplateBlocks) + 3;
    listed(QStringList(n, U("図.jpg")));
    QString path;
    auto wb = make(U("many"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    const std::vector<int> r = pictureRows(ws);
    ASSERT_EQ(int(r.size()), n);
    for (int i = 0; i < n; ++i) EXPECT_EQ(r[size_t(i)], 5 + 35 * i);
    EXPECT_EQ(ws->mergeArea(3575, 1), (xlsx::CellRect{3575, 1, 3609, 35}));
    EXPECT_TRUE(ws->rowBreaks().count(3575));
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AI$3644"));
}

TEST_F(FisherySummaryMapTest, NoPicturesLeaveTheFirstPageWithItsMessage)
{
    start(SampleEdition::Dam);
    listed({});
    QString path;
    auto wb = make(U("nodata"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(3, 1), U("対象データがありません"));
    EXPECT_EQ(ws->text(2, 22), ReportLib.KihonData.ダム名);
    EXPECT_FALSE(ws->style(5, 1).align.wrap);
    // One page, not the template's fifty empty ones, and no break after it.
    EXPECT_TRUE(ws->rowBreaks().empty());
    EXPECT_EQ(ws->pageSetup().printArea, U("$A$1:$AI$74"));
    EXPECT_EQ(ws->pictureCount(), 0);
    expectPrintedPages(path, 1);
}

}  // namespace
}  // namespace fendle::test
