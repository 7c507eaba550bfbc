// The bird map sheets (重要種及び集団分布地位置図, 鳥類狩猟位置図): one page a
// picture of the project's folder, copied with the survey header and a break
// above it, the picture at A5 of its page, the print area over every page; a
// missing file or a stored name that leaves the folder places nothing; no
// maps and a cancel that saves nothing.

#include "reports/birds/BirdReportFixture.h"

#include "platform/xlsx/Shape.h"
#include "platform/xlsx/Worksheet.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace fendle::test {
namespace {

struct MapTwin {
    int16_t yosiki;
    int32_t id;
    const char* sheet;
    const char* table;
    const char* folder;
    long pageRows;
    long waterColumn;
};

const MapTwin kColonyMapSheet{2, 402, "重要種及び集団分布地位置図", "T_鳥類_重要種及び集団分布地位置図", "SyudanBunpu", 35, 13};
const MapTwin kHuntingMapSheet{0, 402, "鳥類狩猟位置図", "T_鳥類狩猟位置図", "Syuryo", 49, 13};

class BirdMapPictureTest : public BirdReportTest, public ::testing::WithParamInterface<const MapTwin*> {
protected:
    const MapTwin& twin() const { return *GetParam(); }
    QString folder() const { return root.path() + u'/' + project.kanri + u'/' + U(twin().folder) + u'/'; }

    // Pictures of the given sizes saved in the project's folder as map_n.png;
    // the table lists them and the further names given.
    void replaceMaps(const std::vector<QSize>& sizes, const QStringList& more = {})
    {
        ASSERT_TRUE(QDir().mkpath(folder()));
        exec(U("DELETE FROM [%1] WHERE 業務コード=?").arg(U(twin().table)));
        QStringList names;
        for (size_t i = 0; i < sizes.size(); ++i) {
            QImage img(sizes[i], QImage::Format_RGB32);
            img.fill(Qt::darkGreen);
            names << QStringLiteral("map_%1.png").arg(i + 1);
            ASSERT_TRUE(img.save(folder() + names.last(), "PNG"));
        }
        names << more;
        for (int i = 0; i < names.size(); ++i)
            insert(U(twin().table), {{U("出力順"), Value(i + 1)}, {U("ファイル名"), Value(names[i])}});
    }
    std::unique_ptr<xlsx::Workbook> makeSheet(const QString& caseLabel, QString* pathOut)
    {
        return make(twin().yosiki, twin().id, U(twin().sheet), caseLabel, pathOut);
    }
    static std::vector<int> pictureRows(xlsx::Worksheet* ws)
    {
        std::vector<int> rows;
        for (int i = 1; i <= ws->pictureCount(); ++i) {
            EXPECT_EQ(ws->picture(i)->anchorCol, 1);
            rows.push_back(ws->picture(i)->anchorRow);
        }
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    // The survey header of the sheet: the river's name in 河川名 on the
    // colony map of both editions, the edition's water on the hunting map.
    std::array<long, 5> header() const { return {1, 5, 9, 13, 17}; }
};

TEST_P(BirdMapPictureTest, APagePerPictureWithItsHeader)
{
    // The hunting map is the dam edition's (the river entry keeps none).
    twin().pageRows == 49 ? startDam() : startRiver();
    const long n = twin().pageRows;
    struct Case {
        const char* label;
        std::vector<QSize> sizes;
        QStringList more;
        std::vector<int> pictures;  // page of each placed picture
        long pages;
    };
    const Case cases[] = {
        {"one", {QSize(40, 30)}, {}, {1}, 1},
        // A small and a large picture and a file that is not there.
        {"three", {QSize(40, 30), QSize(3000, 2400)}, {U("missing.png")}, {1, 2}, 3},
        // A name that leaves the folder places nothing.
        {"outside", {QSize(40, 30)}, {U("../map_1.png"), U("..\\map_1.png")}, {1}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        replaceMaps(c.sizes, c.more);
        QString path;
        auto wb = makeSheet(U(c.label), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        expectPagePerUnit(ws, n, c.pages, 20, header());
        // A small picture stands at A5 of its page; a large one is shrunk and
        // centred in the page's picture area.
        std::vector<int> pages;
        for (int row : pictureRows(ws)) {
            const int page = int((row - 1) / n + 1);
            EXPECT_GE(row, at(n, page, 5));
            pages.push_back(page);
        }
        EXPECT_EQ(pages, c.pictures);
        if (!pictureRows(ws).empty()) EXPECT_EQ(pictureRows(ws).front(), 5);
        for (int i = 1; i <= ws->pictureCount(); ++i) {
            // A picture keeps inside the page's picture area.
            const xlsx::Shape* s = ws->picture(i);
            EXPECT_LE(s->width, ws->columnWidthPoints(1) * 20 + 1);
        }
        expectPrintedPages(path, int(c.pages));
    }
}

// The map entry stores a picture's file name as the file has it: a name
// ending in a blank is placed from that very file.
TEST_P(BirdMapPictureTest, AFileNameEndingInABlankIsPlaced)
{
    twin().pageRows == 49 ? startDam() : startRiver();
    ASSERT_TRUE(QDir().mkpath(folder()));
    exec(U("DELETE FROM [%1] WHERE 業務コード=?").arg(U(twin().table)));
    QImage img(QSize(40, 30), QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    const QString name = U("map 1.png ");
    ASSERT_TRUE(img.save(folder() + name, "PNG"));
    ASSERT_FALSE(QFileInfo::exists(folder() + name.trimmed()));
    insert(U(twin().table), {{U("出力順"), Value(1)}, {U("ファイル名"), Value(name)}});
    QString path;
    auto wb = makeSheet(U("blank_end"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(pictureRows(ws), std::vector<int>{5});
}

TEST_P(BirdMapPictureTest, NoMapsAndCancel)
{
    startRiver();
    replaceMaps({QSize(40, 30)});
    expectCancelSavesNothing(twin().yosiki, twin().id, U(twin().sheet));
    exec(U("DELETE FROM [%1] WHERE 業務コード=?").arg(U(twin().table)));
    QString path;
    auto wb = makeSheet(U("no_data"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    expectNoDataSheet(ws, path, twin().waterColumn);
    // The colony map splits its picture area; the hunting map keeps it.
    if (twin().pageRows == 35)
        EXPECT_FALSE(merged(ws, 5, 1, 34, 20));
    else
        EXPECT_TRUE(merged(ws, 5, 1, 49, 20));
    EXPECT_EQ(ws->pictureCount(), 0);
}

// The sample's map of the important species and colonies as the run copied
// it: the river edition's map (entered through its results menu) on one page
// under the survey header; the dam edition, whose menu offers no such map,
// prints its no-data page. Both name the river under the caption 河川名, as
// the module writes it in both editions.
class BirdColonyMapSampleTest : public BirdReportTest {};

TEST_F(BirdColonyMapSampleTest, TheSampleMapOfEachEditionUnderTheRiversCaption)
{
    for (const SampleEdition edition : {SampleEdition::River, SampleEdition::Dam}) {
        SCOPED_TRACE(SampleEditionName(edition).toStdString());
        edition == SampleEdition::Dam ? startDam() : startRiver();
        ASSERT_FALSE(HasFatalFailure());
        // The library's data folder holds the project's map folder as the entry left it.
        const QString maps = project.kanri + QStringLiteral("/SyudanBunpu");
        if (QFileInfo::exists(sample->dataFolder() + maps)) {
            ASSERT_TRUE(CopyFolder(sample->dataFolder() + maps, root.path() + u'/' + maps));
        }
        QString path;
        auto wb = make(kColonyMapSheet.yosiki, kColonyMapSheet.id, U(kColonyMapSheet.sheet), U("sample"), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->text(1, 13), U("河川名"));
        EXPECT_EQ(ws->text(2, 13), ReportLib.KihonData.河川名);
        EXPECT_FALSE(ReportLib.KihonData.河川名.isEmpty());
        if (dam) {
            EXPECT_EQ(ws->pictureCount(), 0);
            EXPECT_EQ(ws->text(3, 1), U("対象データがありません"));
        } else {
            EXPECT_EQ(ws->pictureCount(), 1);
            EXPECT_EQ(ws->picture(1)->anchorRow, 5);
            EXPECT_TRUE(ws->text(3, 1).isEmpty());
        }
        EXPECT_TRUE(ws->rowBreaks().empty());
        expectPrintedPages(path, 1);
        closeProject();
    }
}

INSTANTIATE_TEST_SUITE_P(Twins, BirdMapPictureTest, ::testing::Values(&kColonyMapSheet, &kHuntingMapSheet),
                         [](const auto& info) { return info.param == &kColonyMapSheet ? "ColonyMap" : "HuntingMap"; });

}  // namespace
}  // namespace fendle::test
