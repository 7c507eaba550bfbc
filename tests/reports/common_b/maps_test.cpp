// The location-map picture sheets made by the report run: the district map
// (a picture every 35 rows of the template's blocks, the print area ending
// with the last page that holds a picture, pages copied on past the
// template's blocks, the no-data cell by edition and group) and the spot
// map of the bird survey (one page per picture, renamed in the dam edition).

#include "reports/common_b/CommonSheetsFixture.h"
#include "reports/sheets/common/LocationMapSheets.h"

#include <QImage>

using namespace fendle;
using namespace fendle::test;

namespace {

std::vector<int> pictureRows(xlsx::Worksheet* ws)
{
    std::vector<int> rows;
    for (int i = 1; i <= ws->pictureCount(); ++i) {
        EXPECT_EQ(ws->picture(i)->anchorCol, 1);
        rows.push_back(ws->picture(i)->anchorRow);
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

// ------------------------------------------------------------------ the sample survey

class MapSampleTest : public SampleSheetTest, public ::testing::WithParamInterface<SampleEdition> {};

TEST_P(MapSampleTest, TheDistrictMapSavedThroughTheFormIsTheFirstPicture)
{
    start(GetParam());
    const bool dam = GetParam() == SampleEdition::Dam;
    const QString path = runGenchi(9, S("調査地区位置図"));
    ASSERT_FALSE(path.isEmpty()) << lastMessage.toStdString();
    auto wb = open(path, S("district_map_sample_%1.xlsx").arg(SampleEditionName(GetParam())));
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheetNames(), QStringList{S("調査地区位置図")});
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(2, 1), S("北海道開発局"));
    EXPECT_EQ(ws->text(2, 13), dam ? ReportLib.KihonData.ダム名 : S("石狩川"));
    EXPECT_EQ(ws->text(2, 17), S("2026"));
    EXPECT_EQ(pictureRows(ws), std::vector<int>{5});
    EXPECT_EQ(ws->picture(1)->imageData, FileBytes(mapFolder() + S("調査地区位置図.jpg")));
    // One picture: the print area ends with the first page (rows 1-4 repeat on every page).
    EXPECT_EQ(ws->pageSetup().printArea, S("$A$1:$T$74"));
    EXPECT_EQ(ws->pageSetup().printTitleRows, S("$1:$4"));
    const QJsonObject dump = openpyxlDump(path);
    ASSERT_FALSE(dump.contains(S("error"))) << dump.value(S("error")).toString().toStdString();
    EXPECT_EQ(SheetDump(dump, S("調査地区位置図")).value(S("images")).toInt(), 1);
}

INSTANTIATE_TEST_SUITE_P(Editions, MapSampleTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

// ------------------------------------------------------------------ other groups

class MapGroupTest : public GroupSheetTest {
protected:
    QString mapFolder() const { return dataFolder() + HeaderProject{}.kanri + S("/Tiku/"); }
    void pictures(const QString& table, int n)
    {
        QDir().mkpath(mapFolder());
        for (int i = 1; i <= n; ++i) {
            const QString name = S("図%1.jpg").arg(i, 3, 10, QLatin1Char('0'));
            QImage img(40, 30, QImage::Format_RGB32);
            img.fill(QColor::fromHsv((i * 37) % 360, 200, 160));
            ASSERT_TRUE(img.save(mapFolder() + name, "JPG"));
            output().Execute(S("INSERT INTO [%1] (業務コード, 出力順, ファイル名) VALUES (41001, ?, ?)").arg(table), {i, name});
        }
    }
};

TEST_F(MapGroupTest, ThreeDistrictMapsStandAtRows5_40And75AndEndTheSecondPage)
{
    start(5);
    pictures(S("T_調査地区位置図"), 3);
    const QString path = runGenchi(9, S("調査地区位置図"));
    ASSERT_FALSE(path.isEmpty()) << lastMessage.toStdString();
    auto wb = open(path, S("district_map_three.xlsx"));
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(pictureRows(ws), (std::vector<int>{5, 40, 75}));
    for (int r : {5, 40, 75}) EXPECT_EQ(ws->mergeArea(r, 1), (xlsx::CellRect{r, 1, r + 34, 20})) << r;
    // The print area stops after the page of the third; its second page starts at a break, and no break lies beyond it.
    EXPECT_EQ(ws->rowBreaks(), std::set<int>{75});
    EXPECT_EQ(ws->pageSetup().printArea, S("$A$1:$T$144"));
    EXPECT_EQ(OpenpyxlLoadError(path), QString());
}

TEST_F(MapGroupTest, PicturesPastTheTemplatesBlocksGetItsLastPageCopiedOn)
{
    start(6);
    const int n = int(DistrictMapLayout::kTemplateBlocks) + 3;
    pictures(S("T_調査地区位置図"), n);
    const QString path = runGenchi(9, S("調査地区位置図"));
    ASSERT_FALSE(path.isEmpty()) << lastMessage.toStdString();
    auto wb = open(path, S("district_map_past_the_template.xlsx"));
    xlsx::Worksheet* ws = wb->sheet(1);
    const std::vector<int> rows = pictureRows(ws);
    ASSERT_EQ(int(rows.size()), n);
    for (int i = 0; i < n; ++i) EXPECT_EQ(rows[size_t(i)], 5 + 35 * i);
    // Blocks 101-103 lie on two pages made from the template's last one.
    EXPECT_EQ(ws->mergeArea(3505, 1), (xlsx::CellRect{3505, 1, 3539, 20}));
    EXPECT_EQ(ws->mergeArea(3575, 1), (xlsx::CellRect{3575, 1, 3609, 20}));
    EXPECT_TRUE(ws->rowBreaks().count(3505));
    EXPECT_TRUE(ws->rowBreaks().count(3575));
    // A break before every page but the first, 52 pages.
    EXPECT_EQ(ws->rowBreaks().size(), 51u);
    EXPECT_EQ(*ws->rowBreaks().rbegin(), 3575);
    EXPECT_EQ(ws->pageSetup().printArea, S("$A$1:$T$3644"));
    EXPECT_EQ(ws->rowHeight(3600), ws->rowHeight(3500));
    EXPECT_EQ(OpenpyxlLoadError(path), QString());
}

struct NoDataCase {
    const char* name;
    int edition, bunya, shubetsu;
    int row;  // the row of column 1 with the no-data text (0: none)
};

class DistrictMapNoData : public MapGroupTest, public ::testing::WithParamInterface<NoDataCase> {};

TEST_P(DistrictMapNoData, TheTextStandsInTheCellOfTheEditionAndGroup)
{
    const NoDataCase& c = GetParam();
    start(c.bunya, c.edition, c.shubetsu);
    const int32_t id = c.shubetsu == 2 ? (c.edition == 1 ? 368 : 359) : 9;
    const QString path = runGenchi(id, S("調査地区位置図"));
    ASSERT_FALSE(path.isEmpty()) << lastMessage.toStdString();
    auto wb = open(path, S("district_map_no_data_%1.xlsx").arg(QString::fromUtf8(c.name)));
    xlsx::Worksheet* ws = wb->sheet(1);
    for (int r : {1, 3, 5}) EXPECT_EQ(ws->text(r, 1) == S("対象データがありません"), r == c.row) << r;
    // The dam-edition plant and base-map workbooks keep A1 free for it: their captions stand in row 3.
    EXPECT_EQ(ws->text(c.row == 1 ? 3 : 1, 1), S("地方整備局等"));
    EXPECT_FALSE(ws->style(5, 1).align.wrap);  // the first picture area no longer wraps
    EXPECT_TRUE(ws->rowBreaks().empty());  // one page, and no break after it
    EXPECT_EQ(ws->pageSetup().printArea, S("$A$1:$T$74"));  // not the template's fifty empty ones
    EXPECT_EQ(ws->pictureCount(), 0);
    EXPECT_EQ(OpenpyxlLoadError(path), QString());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DistrictMapNoData,
    ::testing::Values(NoDataCase{"river_fish", 0, 1, 1, 5}, NoDataCase{"river_plants", 0, 3, 1, 5},
                      NoDataCase{"river_basemap", 0, 3, 2, 5}, NoDataCase{"dam_fish", 1, 1, 1, 3},
                      NoDataCase{"dam_insects", 1, 6, 1, 3}, NoDataCase{"dam_plants", 1, 3, 1, 1},
                      NoDataCase{"dam_basemap", 1, 3, 2, 1}),
    [](const auto& info) { return std::string(info.param.name); });

class SpotMapTest : public MapGroupTest, public ::testing::WithParamInterface<int> {};

TEST_P(SpotMapTest, ThreeSpotMapsMakeThreePagesRenamedInTheDamEdition)
{
    const int edition = GetParam();
    start(4, edition);
    pictures(S("T_調査箇所位置図"), 3);
    const QString path = runGenchi(edition == 1 ? 416 : 407, S("調査箇所位置図"));
    ASSERT_FALSE(path.isEmpty()) << lastMessage.toStdString();
    auto wb = open(path, S("spot_map_%1.xlsx").arg(edition == 1 ? S("dam") : S("river")));
    EXPECT_EQ(wb->sheetNames(), QStringList{edition == 1 ? S("調査地区位置図") : S("調査箇所位置図")});
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(pictureRows(ws), (std::vector<int>{5, 54, 103}));
    EXPECT_EQ(ws->mergeArea(54, 1), (xlsx::CellRect{54, 1, 98, 20}));
    EXPECT_EQ(ws->pageSetup().printArea, S("$A$1:$T$147"));
    EXPECT_EQ(ws->rowBreaks(), (std::set<int>{50, 99}));
    for (int page = 0; page < 3; ++page) {
        EXPECT_EQ(ws->text(page * 49 + 2, 1), S("関東地方整備局"));
        EXPECT_EQ(ws->text(page * 49 + 2, 13), edition == 1 ? ReportLib.KihonData.ダム名 : ReportLib.KihonData.河川名);
    }
    EXPECT_FALSE(openpyxlDump(path).contains(S("error")));
}

TEST_P(SpotMapTest, NoSpotMapKeepsTheSheetNameAndTheTextInA3)
{
    const int edition = GetParam();
    start(4, edition);
    const QString path = runGenchi(edition == 1 ? 416 : 407, S("調査箇所位置図"));
    ASSERT_FALSE(path.isEmpty()) << lastMessage.toStdString();
    auto wb = open(path, S("spot_map_no_data_%1.xlsx").arg(edition == 1 ? S("dam") : S("river")));
    EXPECT_EQ(wb->sheetNames(), QStringList{S("調査箇所位置図")});
    EXPECT_EQ(wb->sheet(1)->text(3, 1), S("対象データがありません"));
}

INSTANTIATE_TEST_SUITE_P(Editions, SpotMapTest, ::testing::Values(0, 1),
                         [](const auto& info) { return info.param == 1 ? std::string("dam") : std::string("river"); });

// The map form stores the name as typed or chosen and copies the file under
// it, so a blank at either end belongs to the file's name; the folder holds
// no file of the name without it.
struct BlankNameMap {
    const char* name;
    int bunya;
    int32_t id;
    const char* table;
    const char* sheet;
    int secondRow;
};

class MapBlankNameTest : public MapGroupTest, public ::testing::WithParamInterface<BlankNameMap> {};

TEST_P(MapBlankNameTest, ANameWithABlankAtEitherEndIsThePictureOfThatFile)
{
    const BlankNameMap& c = GetParam();
    start(c.bunya);
    QDir().mkpath(mapFolder());
    const QStringList names = {S(" 上流端の図.jpg"), S("下流端の図.jpg ")};
    std::vector<QByteArray> bytes;
    for (int i = 0; i < names.size(); ++i) {
        QImage img(40 + 10 * i, 30, QImage::Format_RGB32);
        img.fill(i == 0 ? Qt::darkRed : Qt::darkBlue);
        ASSERT_TRUE(img.save(mapFolder() + names[i], "JPG"));
        ASSERT_FALSE(QFileInfo::exists(mapFolder() + names[i].trimmed()));
        bytes.push_back(FileBytes(mapFolder() + names[i]));
        output().Execute(S("INSERT INTO [%1] (業務コード, 出力順, ファイル名) VALUES (41001, ?, ?)").arg(S(c.table)), {i + 1, names[i]});
    }
    const QString path = runGenchi(c.id, S(c.sheet));
    ASSERT_FALSE(path.isEmpty()) << lastMessage.toStdString();
    auto wb = open(path, S("map_blank_names_%1.xlsx").arg(S(c.name)));
    xlsx::Worksheet* ws = wb->sheet(1);
    ASSERT_EQ(pictureRows(ws), (std::vector<int>{5, c.secondRow}));
    for (int i = 1; i <= 2; ++i) {
        const xlsx::Shape* p = ws->picture(i);
        EXPECT_EQ(p->imageData, bytes[p->anchorRow == 5 ? 0 : 1]) << p->anchorRow;
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, MapBlankNameTest,
                         ::testing::Values(BlankNameMap{"district", 5, 9, "T_調査地区位置図", "調査地区位置図", 40},
                                           BlankNameMap{"spot", 4, 407, "T_調査箇所位置図", "調査箇所位置図", 54}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapGroupTest, AProjectNumberThatIsNoFolderNameOrAnUnsafeFileNamePlacesNothing)
{
    createReport(0);
    report->DebugMode(true);
    HeaderProject p;
    p.bunya = 2;
    p.kanri = S("../R2024_83_8301_1_41001");
    writeHeader(p);
    ScriptedMessages quiet;
    ASSERT_TRUE(GetKihonData(p.code));
    // The module itself, on a part prepared as the run prepares it (the run refuses such a project number).
    ASSERT_TRUE(StartExcel());
    ReportLib.TemplatePath = lib.file(S("フォームExl/底生Frm.xlsx"));
    ASSERT_TRUE(OpenWorkbook(ReportLib.OutputWorkbook, prog.file(S("part.xlsx")), true, true));
    ASSERT_TRUE(ExlSheetCopy2(ReportLib.TemplatePath, ReportLib.OutputWorkbook, S("調査地区位置図"), ReportLib.TemplateSheetName));
    pictures(S("T_調査地区位置図"), 1);
    EXPECT_TRUE(A_ChosaIchizu(S("調査地区位置図")));
    EXPECT_EQ(quiet.count(), 0);
    xlsx::Worksheet* ws = ReportLib.OutputWorkbook->sheet(S("調査地区位置図"));
    ASSERT_TRUE(ws);
    EXPECT_EQ(ws->pictureCount(), 0);
    EXPECT_TRUE(readLog().contains(S("[A_ChosaIchizu] 調査管理番号がフォルダ名にできないため、図を貼り付けません。")));
    CloseWorkbook(ReportLib.OutputWorkbook);
}

}  // namespace
