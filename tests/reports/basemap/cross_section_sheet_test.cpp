// The vegetation cross-section sheet (現地調査 356) over the base-map
// project of the sample survey of both editions as the aggregation run
// wrote it, then with sections and species rows shaped over the sample's
// names: pages of 66 rows one a section, the section's header, the picture
// of the project's cross-section folder fitted into rows 8-40, the band
// table as a group of text boxes fitted into rows 41-65 of its own page, the
// work table gone; the fit rule as a table, names that are no file of the
// folder, 206 bands, no sections, the kind other than 3, and an error.

#include "reports/OutputRowsTest.h"
#include "reports/fish/FishCaseHelpers.h"
#include "reports/SelectionWindowDriver.h"
#include "reports/frame/ReportSelectionForm.h"

#include "platform/text/Cp932.h"
#include "platform/xlsx/Shape.h"
#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/XlConstants.h"
#include "reports/frame/ReportModules.h"
#include "reports/sheets/basemap/CrossSectionDrawing.h"

#include <QDir>
#include <QImage>
#include <QJsonArray>
#include <QTest>

namespace fendle::test {
namespace cross_section_sheet_test {

const char* const kSheet = "植生断面調査票";
constexpr long P = 66;

struct SectionRow {
    int district, round;
    Value from, to;  // 調査年月日1, 調査年月日2
    QString number, name, file;
};

struct BandRow {
    int district, round;
    double from, to;
    QString community;
    int layer;
    QString species;
};

class CrossSectionSheetTest : public OutputRowsTest {
protected:
    CrossSectionSheetTest() : OutputRowsTest(U("basemap")) {}

    void start(SampleEdition edition = SampleEdition::River)
    {
        startAggregatedCopy(edition, kBunyaPlant, kSyubetuKihonzu);
    }

    std::unique_ptr<xlsx::Workbook> make(const QString& caseLabel, QString* pathOut = nullptr, bool quietly = true)
    {
        label = caseLabel;
        const QString path = run(1, 356, U(kSheet));
        if (pathOut) *pathOut = path;
        if (quietly) {
            EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
        }
        if (path.isEmpty()) return nullptr;
        return reopen(path, U(kSheet));
    }

    // The project's cross-section folder (DataPath & 調査管理番号 & "/Danmen/").
    QString sectionFolder() const { return root.path() + u'/' + project.kanri + QStringLiteral("/Danmen/"); }
    // A picture of width × height pixels in the section folder.
    void makePicture(const QString& name, int width, int height)
    {
        ASSERT_TRUE(QDir().mkpath(sectionFolder()));
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkYellow);
        ASSERT_TRUE(image.save(sectionFolder() + name, "PNG"));
    }

    void sections(const std::vector<SectionRow>& rows)
    {
        exec(U("DELETE FROM [T_植物_断面調査票1] WHERE 業務コード=?"));
        for (size_t i = 0; i < rows.size(); ++i) {
            const SectionRow& s = rows[i];
            insert(U("T_植物_断面調査票1"), {{U("出力順"), Value(int32_t(i + 1))},
                                             {U("調査地区"), Value(int32_t(s.district))},
                                             {U("調査回"), Value(int32_t(s.round))},
                                             {U("調査年月日1"), s.from},
                                             {U("調査年月日2"), s.to},
                                             {U("河川名"), Value(U("石狩川"))},
                                             {U("ダム湖環境エリア区分"), Value(U("湖岸"))},
                                             {U("地区番号"), Value(s.number)},
                                             {U("地区名"), Value(s.name)},
                                             {U("ファイル名"), s.file.isNull() ? Value() : Value(s.file)}});
        }
    }
    void bands(const std::vector<BandRow>& rows)
    {
        exec(U("DELETE FROM [T_植物_断面調査票1_2] WHERE 業務コード=?"));
        for (size_t i = 0; i < rows.size(); ++i) {
            const BandRow& b = rows[i];
            insert(U("T_植物_断面調査票1_2"), {{U("出力順"), Value(int32_t(i + 1))},
                                               {U("調査地区"), Value(int32_t(b.district))},
                                               {U("調査回"), Value(int32_t(b.round))},
                                               {U("距離1"), Value(b.from)},
                                               {U("距離2"), Value(b.to)},
                                               {U("群落名"), Value(b.community)},
                                               {U("植生階層コード"), Value(int16_t(b.layer))},
                                               {U("種名"), Value(b.species)}});
        }
    }
    // Species names of the sample's cross-section rows and catalog.
    QStringList names()
    {
        QStringList n = column(U("SELECT DISTINCT 種名 FROM [T_植物_断面調査票1_2] WHERE 業務コード=? AND 種名 IS NOT NULL ORDER BY 種名"));
        n << column(U("SELECT DISTINCT 和名 FROM [T_植物_確認状況一覧表_1] WHERE 業務コード=? AND 和名 IS NOT NULL ORDER BY 和名"));
        n.removeDuplicates();
        return n;
    }
    QString readLog() const
    {
        QFile f(lib.file(QStringLiteral("Output.log")));
        if (!f.open(QIODevice::ReadOnly)) return QString();
        return cp932::decode(f.readAll());
    }

    static std::vector<xlsx::Shape*> ofKind(xlsx::Worksheet* ws, xlsx::Shape::Kind kind)
    {
        std::vector<xlsx::Shape*> out;
        for (const auto& s : ws->shapes())
            if (s->kind == kind) out.push_back(s.get());
        return out;
    }
    // The shape stands inside columns B:H of rows first … last.
    static void expectInside(xlsx::Worksheet* ws, const xlsx::Shape* s, long first, long last)
    {
        const double l = ws->shapeLeft(s), t = ws->shapeTop(s);
        EXPECT_GE(l, ws->columnLeft(2) - 0.01);
        EXPECT_LE(l + s->width, ws->columnLeft(9) + 0.01);
        EXPECT_GE(t, ws->rowTop(int(first)) - 0.01) << "rows " << first << "-" << last;
        EXPECT_LE(t + s->height, ws->rowTop(int(last + 1)) + 0.01) << "rows " << first << "-" << last;
    }
    static QStringList childNames(const xlsx::Shape* g)
    {
        QStringList out;
        for (const auto& c : g->children) out << c->name;
        return out;
    }
    static QStringList childTexts(const xlsx::Shape* g)
    {
        QStringList out;
        for (const auto& c : g->children) out << c->text;
        return out;
    }
};

// The fit of a drawing of w × h into the area of columns B:H (500 pt) and
// rows 8-40 (400 pt).
TEST(CrossSectionFit, ShrinksTo95PercentKeepsTheRatioAndCentres)
{
    struct Case {
        double w, h;
        double width, height, left, top;
    };
    const Case cases[] = {
        {1000, 300, 475, 142.5, 12.5, 128.75},  // too wide
        {300, 600, 190, 380, 155, 10},          // too tall
        {800, 1000, 304, 380, 98, 10},          // both, taller than wide
        {1000, 700, 475, 332.5, 12.5, 33.75},   // both, wider than tall
        {100, 50, 100, 50, 200, 175},           // small: kept, centred
        {475, 380, 475, 380, 12.5, 10},         // exactly 95 % fits
    };
    for (const Case& c : cases) {
        const DrawingFit f = FitDrawingToArea(500, 400, c.w, c.h);
        EXPECT_DOUBLE_EQ(f.width, c.width) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(f.height, c.height) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(f.left, c.left) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(f.top, c.top) << c.w << "x" << c.h;
    }
}

// Bands open on a new range or community; species join their layer's cell
// one a line; a layer code outside 1-4 adds no species.
TEST(CrossSectionBands, BandsLayersAndRanges)
{
    const BandTable t = BuildBandTable({{0, 10, U("P"), 4, U("A")},
                                        {0, 10, U("P"), 4, U("B")},
                                        {10, 25, U("Q"), 1, U("C")},
                                        {25, 32.5, U("R"), 5, U("D")},
                                        {25, 32.5, U("S"), 0, U("E")}});
    ASSERT_EQ(t.columns.size(), 5u);
    using Col = std::array<QString, 6>;
    EXPECT_EQ(t.columns[0], (Col{U("範囲"), U("高木層"), U("亜高木層"), U("低木層"), U("草本層"), U("群落名")}));
    EXPECT_EQ(t.columns[1], (Col{U("0～10m"), {}, {}, {}, U("A\nB"), U("P")}));
    EXPECT_EQ(t.columns[2], (Col{U("10～25m"), U("C"), {}, {}, {}, U("Q")}));
    EXPECT_EQ(t.columns[3], (Col{U("25～32.5m"), {}, {}, {}, {}, U("R")}));
    EXPECT_EQ(t.columns[4], (Col{U("25～32.5m"), {}, {}, {}, {}, U("S")}));
    EXPECT_TRUE(BuildBandTable({}).columns.empty());
}

// Both editions as the aggregation wrote them: a page a section, its header,
// the picture and the band table of the first section; the second section has
// no figure and two communities over one stretch, each a column of its own.
TEST_F(CrossSectionSheetTest, TheSampleOfBothEditions)
{
    for (SampleEdition edition : {SampleEdition::River, SampleEdition::Dam}) {
        SCOPED_TRACE(edition == SampleEdition::Dam ? "dam" : "river");
        start(edition);
        ASSERT_FALSE(HasFatalFailure());
        const QStringList files = column(U("SELECT ファイル名 FROM [T_植物_断面調査票1] WHERE 業務コード=? ORDER BY 出力順"));
        const QStringList species = column(U("SELECT 種名 FROM [T_植物_断面調査票1_2] WHERE 業務コード=? AND 調査地区=1 ORDER BY 距離1, 距離2, 群落名, 出力順"));
        const QStringList sameStretch =
            column(U("SELECT 種名 || '|' || 群落名 FROM [T_植物_断面調査票1_2] WHERE 業務コード=? AND 調査地区=2 ORDER BY 距離1, 距離2, 群落名, 出力順"));
        ASSERT_EQ(files.size(), 2);
        EXPECT_TRUE(files[1].isEmpty()) << "the second section has no figure";
        ASSERT_EQ(species.size(), 3);
        ASSERT_EQ(sameStretch.size(), 2);
        makePicture(files[0], 800, 400);
        QString path;
        auto wb = make(dam ? U("dam_sample") : U("river_sample"), &path);
        ASSERT_TRUE(wb);
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->text(2, 2), ReportLib.KihonData.地整_都道府県名);
        EXPECT_EQ(ws->text(2, 6), dam ? ReportLib.KihonData.ダム名 : ReportLib.KihonData.河川名);
        EXPECT_EQ(ws->text(4, 3), dam ? U("ダム湖環境エリア区分") : U("河川名"));
        EXPECT_EQ(ws->text(5, 2), U("2026年7月20日"));
        EXPECT_EQ(ws->text(5, 3), column(dam ? U("SELECT ダム湖環境エリア区分 FROM [T_植物_断面調査票1] WHERE 業務コード=? ORDER BY 出力順")
                                             : U("SELECT 河川名 FROM [T_植物_断面調査票1] WHERE 業務コード=? ORDER BY 出力順"))
                                      .value(0));
        EXPECT_FALSE(ws->text(5, 3).isEmpty());
        EXPECT_EQ(ws->text(5, 5), U("D-1"));
        EXPECT_EQ(ws->text(5, 7), U("月形横断"));
        EXPECT_TRUE(ws->text(8, 2).isEmpty());
        // The second section's page.
        EXPECT_EQ(ws->text(P + 5, 2), U("2026年7月21日"));
        EXPECT_EQ(ws->text(P + 5, 5), U("D-2"));
        EXPECT_EQ(ws->text(P + 5, 7), U("浦臼横断"));
        EXPECT_EQ(ws->text(P + 8, 2), U("画像がありません"));
        EXPECT_EQ(ws->rowBreaks(), (std::set<int>{67}));
        const auto pictures = ofKind(ws, xlsx::Shape::Kind::Picture);
        const auto groups = ofKind(ws, xlsx::Shape::Kind::Group);
        ASSERT_EQ(pictures.size(), 1u);
        ASSERT_EQ(groups.size(), 2u);
        expectInside(ws, pictures[0], 8, 40);
        expectInside(ws, groups[0], 41, 65);
        expectInside(ws, groups[1], P + 41, P + 65);
        EXPECT_EQ(groups[0]->children.size(), 24u) << "three bands and the headings";
        for (const QString& s : species) EXPECT_TRUE(childTexts(groups[0]).contains(s)) << s.toStdString();
        // Two communities over 5-12.5 m: a column each, the stretch in both.
        ASSERT_EQ(groups[1]->children.size(), 18u) << "two bands and the headings";
        const QStringList t2 = childTexts(groups[1]);
        for (int band = 0; band < 2; ++band) {
            const QStringList parts = sameStretch[band].split(u'|');
            EXPECT_EQ(t2[6 * (band + 1)], U("5～12.5m"));
            EXPECT_EQ(t2[6 * (band + 1) + 4], parts[0]) << "草本層";
            EXPECT_EQ(t2[6 * (band + 1) + 5], parts[1]);
        }
        EXPECT_NE(t2[11], t2[17]);
        QStringList names;
        for (const auto& c : groups[1]->children) names << c->name;
        EXPECT_EQ(names.first(), U("wShp24"));
        EXPECT_EQ(names.last(), U("wShp41"));
        EXPECT_LE(ws->usedRange().c2, 8) << "the work table is gone";
        const QJsonObject sheet = openpyxlSheet(path, U(kSheet));
        EXPECT_TRUE(sheet.value(U("printArea")).isNull());
        EXPECT_EQ(sheet.value(U("images")).toInt(), 1);
        EXPECT_EQ(sheet.value(U("rowBreaks")).toArray().size(), 1);
        expectPrintedPages(path, 2);
        closeProject();
    }
}

// The figure the sample's surveyor chose through the cross-section window (a
// scanned drawing wider than the page's picture area), from the sample's own
// data folder: the page shows it at 95 % of the width of B:H, its ratio
// kept, centred in rows 8-40, not at its pixel size.
TEST_F(CrossSectionSheetTest, TheSamplesOwnFigureIsFittedToItsArea)
{
    start();
    ASSERT_FALSE(HasFatalFailure());
    const QStringList files = column(U("SELECT ファイル名 FROM [T_植物_断面調査票1] WHERE 業務コード=? ORDER BY 出力順"));
    ASSERT_FALSE(files.isEmpty());
    ASSERT_FALSE(files[0].isEmpty());
    const QString figure = sample->dataFolder() + project.kanri + QStringLiteral("/Danmen/") + files[0];
    const QImage original(figure);
    ASSERT_FALSE(original.isNull()) << figure.toStdString();
    ASSERT_TRUE(QDir().mkpath(sectionFolder()));
    ASSERT_TRUE(QFile::copy(figure, sectionFolder() + files[0]));
    QString path;
    auto wb = make(U("sample_figure"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    const auto pictures = ofKind(ws, xlsx::Shape::Kind::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    const xlsx::Shape* pic = pictures[0];
    const SectionArea area = SectionDrawingArea(ws, 8, 40);
    EXPECT_GT(original.width() * 0.75, area.width) << "the sample's figure is wider than its area";
    EXPECT_NEAR(pic->width, 0.95 * area.width, 0.5);
    EXPECT_NEAR(pic->height / pic->width, double(original.height()) / original.width(), 0.01);
    EXPECT_NEAR(ws->shapeLeft(pic) - area.left, (area.width - pic->width) / 2, 0.5);
    EXPECT_NEAR(ws->shapeTop(pic) - area.top, (area.height - pic->height) / 2, 0.5);
    expectPrintedPages(path, 2);
}

// Three sections: pages at rows 1, 67 and 133 behind breaks, the dates as a
// range, a missing figure, a page without species, box names running over
// the sheet, two communities at the same distances.
TEST_F(CrossSectionSheetTest, ThreeSectionsWithTheirPicturesAndBandTables)
{
    start();
    ASSERT_FALSE(HasFatalFailure());
    const QStringList n = names();
    ASSERT_GE(n.size(), 6);
    makePicture(U("断面A.png"), 1000, 300);
    makePicture(U("断面C.png"), 300, 600);
    sections({{1, 1, Value(U("2015/10/03")), Value(U("2015/10/03")), U("D-1"), U("上流横断"), U("断面A.png")},
              {2, 1, Value(U("2015/10/03")), Value(U("2015/10/04")), U("D-2"), U("中流横断"), U("無い断面.png")},
              {3, 2, Value(), Value(), U("D-3"), U("下流横断"), U("断面C.png")}});
    bands({{1, 1, 0, 10, U("ツルヨシ群集"), 4, n[0]},
           {1, 1, 0, 10, U("ツルヨシ群集"), 4, n[1]},
           {1, 1, 10, 25, U("ヤナギ高木林"), 1, n[2]},
           {1, 1, 25, 40, U("オギ群落"), 3, n[3]},
           {2, 1, 5, 12.5, U("オギ群落"), 3, n[3]},
           {2, 1, 5, 12.5, U("ヨシ群落"), 2, n[4]},
           {2, 1, 5, 12.5, U("オギ群落"), 5, n[5]}});
    QString path;
    auto wb = make(U("three_sections"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->rowBreaks(), (std::set<int>{67, 133}));
    EXPECT_TRUE(ws->pageSetup().printArea.isEmpty());
    EXPECT_EQ(ws->text(5, 2), U("2015年10月3日"));
    EXPECT_EQ(ws->text(P + 5, 2), U("2015年10月3日～10月4日"));
    EXPECT_TRUE(ws->text(2 * P + 5, 2).isEmpty());
    EXPECT_EQ(ws->text(2 * P + 5, 5), U("D-3"));
    EXPECT_EQ(ws->text(P + 8, 2), U("画像がありません"));
    EXPECT_TRUE(ws->text(8, 2).isEmpty());
    EXPECT_EQ(ws->text(2 * P + 1, 2), ws->text(1, 2)) << "every page carries the header rows";
    EXPECT_EQ(ws->text(2 * P + 2, 6), ReportLib.KihonData.河川名);

    // Pictures on pages 1 and 3, each in its page's rows 8-40, at the fit.
    const auto pictures = ofKind(ws, xlsx::Shape::Kind::Picture);
    ASSERT_EQ(pictures.size(), 2u);
    expectInside(ws, pictures[0], 8, 40);
    expectInside(ws, pictures[1], 2 * P + 8, 2 * P + 40);
    EXPECT_EQ(pictures[0]->placement, xlsx::xlMove);
    EXPECT_NEAR(pictures[0]->width / pictures[0]->height, 1000.0 / 300.0, 0.01);
    EXPECT_NEAR(pictures[1]->height / pictures[1]->width, 2.0, 0.01);

    // Band tables on pages 1 and 2, none on page 3.
    const auto groups = ofKind(ws, xlsx::Shape::Kind::Group);
    ASSERT_EQ(groups.size(), 2u);
    expectInside(ws, groups[0], 41, 65);
    expectInside(ws, groups[1], P + 41, P + 65);
    QStringList first, second;
    for (int i = 0; i < 24; ++i) first << QStringLiteral("wShp%1").arg(i);
    for (int i = 24; i < 42; ++i) second << QStringLiteral("wShp%1").arg(i);
    EXPECT_EQ(childNames(groups[0]), first);
    EXPECT_EQ(childNames(groups[1]), second);
    // Column by column: range, four layers, community.
    const QStringList t1 = childTexts(groups[0]);
    EXPECT_EQ(t1.mid(6, 6), (QStringList{U("0～10m"), QString(), QString(), QString(), n[0] + u'\n' + n[1], U("ツルヨシ群集")}));
    EXPECT_EQ(t1.mid(12, 6), (QStringList{U("10～25m"), n[2], QString(), QString(), QString(), U("ヤナギ高木林")}));
    const QStringList t2 = childTexts(groups[1]);
    EXPECT_EQ(t2.mid(6, 6), (QStringList{U("5～12.5m"), QString(), QString(), n[3], QString(), U("オギ群落")}));
    EXPECT_EQ(t2.mid(12, 6), (QStringList{U("5～12.5m"), QString(), n[4], QString(), QString(), U("ヨシ群落")}));
    // (The reader takes a box's font from its text.)
    for (const auto& box : groups[0]->children) {
        if (!box->text.isEmpty()) EXPECT_EQ(box->font.name, U("IPAPゴシック"));
        EXPECT_EQ(box->font.size, 6);
        EXPECT_EQ(box->insetTop, 1);
    }
    EXPECT_LE(ws->usedRange().c2, 8);
    const QJsonObject sheet = openpyxlSheet(path, U(kSheet));
    EXPECT_EQ(sheet.value(U("images")).toInt(), 2);
    expectPrintedPages(path, 3);
}

// A stored name that is no file name of the section folder is not read,
// however the file it names exists: the page says so and the log names it.
TEST_F(CrossSectionSheetTest, NamesOutsideTheSectionFolderShowNoPicture)
{
    start();
    ASSERT_FALSE(HasFatalFailure());
    report->DebugMode(true);
    makePicture(U("断面A.png"), 200, 100);
    const QString outside = root.file(U("外.png"));
    QImage image(50, 50, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(outside, "PNG"));
    sections({{1, 1, Value(), Value(), U("D-1"), U("a"), outside},
              {1, 1, Value(), Value(), U("D-1"), U("b"), U("../外.png")},
              {1, 1, Value(), Value(), U("D-1"), U("c"), U("断面a.png")},
              {1, 1, Value(), Value(), U("D-1"), U("d"), QString()},
              {1, 1, Value(), Value(), U("D-1"), U("e"), U("断面A.png")}});
    bands({});
    auto wb = make(U("picture_names"));
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    for (long page = 0; page < 4; ++page) EXPECT_EQ(ws->text(int(page * P + 8), 2), U("画像がありません")) << page;
    EXPECT_TRUE(ws->text(int(4 * P + 8), 2).isEmpty());
    const auto pictures = ofKind(ws, xlsx::Shape::Kind::Picture);
    ASSERT_EQ(pictures.size(), 1u);
    expectInside(ws, pictures[0], 4 * P + 8, 4 * P + 40);
    const QString log = readLog();
    EXPECT_EQ(log.count(U("ファイル名が正しくないため、図を貼り付けません。")), 2) << log.toStdString();
    EXPECT_TRUE(ws->shapes().size() == 1u);
}

// A figure stored under a name with a blank at either end is the file of
// exactly that name; a file that holds no picture shows its one error box,
// leaves its page's picture area empty, and the other pages are written.
TEST_F(CrossSectionSheetTest, BlanksInTheStoredNameAndADamagedFigure)
{
    start();
    ASSERT_FALSE(HasFatalFailure());
    makePicture(U("断面A.png "), 200, 100);
    makePicture(U(" 断面B.png"), 100, 200);
    {
        QFile bad(sectionFolder() + U("壊れ.png"));
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
        bad.write("no picture here");
    }
    sections({{1, 1, Value(), Value(), U("D-1"), U("a"), U("断面A.png ")},
              {1, 1, Value(), Value(), U("D-1"), U("b"), U("壊れ.png")},
              {1, 1, Value(), Value(), U("D-1"), U("c"), U(" 断面B.png")}});
    bands({});
    QString path;
    auto wb = make(U("blanks_damaged"), &path, false);
    ASSERT_TRUE(wb) << messages().join(u'\n').toStdString();
    ASSERT_EQ(messages().size(), 1) << messages().join(u'\n').toStdString();
    EXPECT_TRUE(messages()[0].contains(U(" Genchi_17 "))) << messages()[0].toStdString();
    xlsx::Worksheet* ws = wb->sheet(1);
    for (long page = 0; page < 3; ++page) EXPECT_TRUE(ws->text(int(page * P + 8), 2).isEmpty()) << page;
    const auto pictures = ofKind(ws, xlsx::Shape::Kind::Picture);
    ASSERT_EQ(pictures.size(), 2u);
    expectInside(ws, pictures[0], 8, 40);
    expectInside(ws, pictures[1], 2 * P + 8, 2 * P + 40);
    EXPECT_EQ(ws->rowBreaks(), (std::set<int>{67, 133}));
    expectPrintedPages(path, 3);
}

// The cross-section form stores the file name as typed, blanks at its ends
// included, and copies the picture under that name: the sheet finds it
// under the same name, and a name of blanks alone is no picture.
TEST_F(CrossSectionSheetTest, AFileNameWithBlanksAtItsEndsIsPlaced)
{
    start();
    ASSERT_FALSE(HasFatalFailure());
    const QStringList stored{U("断面B.png "), U(" 断面C.png"), U("断面D.png　")};
    for (const QString& name : stored) makePicture(name, 200, 100);
    makePicture(U("断面B.png"), 40, 40);  // the trimmed name is another picture
    sections({{1, 1, Value(), Value(), U("D-1"), U("a"), stored[0]},
              {1, 1, Value(), Value(), U("D-1"), U("b"), stored[1]},
              {1, 1, Value(), Value(), U("D-1"), U("c"), stored[2]},
              {1, 1, Value(), Value(), U("D-1"), U("d"), U("  ")}});
    bands({});
    auto wb = make(U("picture_blanks"));
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    const auto pictures = ofKind(ws, xlsx::Shape::Kind::Picture);
    ASSERT_EQ(pictures.size(), 3u);
    for (long page = 0; page < 3; ++page) {
        EXPECT_TRUE(ws->text(int(page * P + 8), 2).isEmpty()) << page;
        expectInside(ws, pictures[size_t(page)], page * P + 8, page * P + 40);
        EXPECT_NEAR(pictures[size_t(page)]->width / pictures[size_t(page)]->height, 2.0, 0.01) << page;
    }
    EXPECT_EQ(ws->text(int(3 * P + 8), 2), U("画像がありません"));
}

// No section: one page with the notice in B8; a kind other than 3 touches
// nothing; 206 bands go past column IV of the work table.
TEST_F(CrossSectionSheetTest, NoSectionsKindAndManyBands)
{
    start();
    ASSERT_FALSE(HasFatalFailure());
    sections({});
    QString path;
    auto wb = make(U("no_sections"), &path);
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(8, 2), U("対象データがありません"));
    EXPECT_EQ(ws->text(2, 6), ReportLib.KihonData.河川名);
    EXPECT_TRUE(ws->text(5, 2).isEmpty());
    EXPECT_TRUE(ws->text(P + 1, 2).isEmpty()) << "one page";
    EXPECT_TRUE(ws->shapes().empty());
    expectPrintedPages(path, 1);

    const ReportEntryFn entry = FindReportModule(U("K_DanmenChousa1"));
    ASSERT_TRUE(entry);
    const int sheetsBefore = ReportLib.OutputWorkbook ? ReportLib.OutputWorkbook->sheetCount() : 0;
    EXPECT_FALSE(entry({U(kSheet), project.code, 2}));
    EXPECT_EQ(ReportLib.OutputWorkbook ? ReportLib.OutputWorkbook->sheetCount() : 0, sheetsBefore) << "the kind 2 touches nothing";

    const QStringList n = names();
    std::vector<BandRow> rows;
    for (int i = 0; i < 206; ++i) rows.push_back({1, 1, double(i), double(i + 1), U("ヨシ群落"), 1 + i % 4, n[i % n.size()]});
    sections({{1, 1, Value(U("2015/10/03")), Value(U("2015/10/03")), U("D-1"), U("長い断面"), QString()}});
    bands(rows);
    wb = make(U("bands_206"), &path);
    ASSERT_TRUE(wb);
    ws = wb->sheet(1);
    const auto groups = ofKind(ws, xlsx::Shape::Kind::Group);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0]->children.size(), size_t(207 * 6));
    EXPECT_EQ(groups[0]->children.back()->name, QStringLiteral("wShp%1").arg(207 * 6 - 1));
    expectInside(ws, groups[0], 41, 65);
    EXPECT_LE(ws->usedRange().c2, 8);
    expectPrintedPages(path, 1);
}

// A table the sheet reads that is not there: the one error box, no workbook.
TEST_F(CrossSectionSheetTest, AnErrorEndsTheSheetWithOneBox)
{
    start();
    ASSERT_FALSE(HasFatalFailure());
    output->Execute(U("ALTER TABLE [T_植物_断面調査票1_2] RENAME TO [T_植物_断面調査票1_2_gone]"), {});
    label = U("error");
    EXPECT_TRUE(run(1, 356, U(kSheet)).isEmpty());
    const QStringList shown = messages();
    EXPECT_EQ(shown.filter(U(" Genchi_17 ")).size(), 1) << shown.join(u'\n').toStdString();
}

// The selection window of either edition's base-map project lists the sheet
// under 現地調査 and makes it.
TEST_F(CrossSectionSheetTest, TheSelectionWindowMakesTheSheetInBothEditions)
{
    for (SampleEdition edition : {SampleEdition::River, SampleEdition::Dam}) {
        SCOPED_TRACE(edition == SampleEdition::Dam ? "dam" : "river");
        start(edition);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(MakeReportThroughWindow(*report, project.code, dam, 1, 356, U(kSheet), workbookPath(U(kSheet))));
        closeProject();
    }
}

// A cancel while the pages are made saves nothing.
TEST_F(CrossSectionSheetTest, ACancelSavesNothing)
{
    start();
    ASSERT_FALSE(HasFatalFailure());
    sections({{1, 1, Value(), Value(), U("D-1"), U("a"), QString()}, {2, 1, Value(), Value(), U("D-2"), U("b"), QString()}});
    CancelWhileWriting cancel(U(kSheet));
    label = U("cancelled");
    const QString path = run(1, 356, U(kSheet));
    EXPECT_TRUE(cancel.fired());
    EXPECT_TRUE(path.isEmpty()) << "a cancelled sheet is not saved";
}

}  // namespace cross_section_sheet_test
}  // namespace fendle::test
