// The photo sheet (写真票) and the photo list (写真一覧表), made by the report
// run: the sample survey's photos with their real JPEG files, the page
// geometry by group, the last page of the photo sheet, pictures that are
// missing or named unsafely, a portrait photo and a camera-sized photo, and
// the photo list's pages filled by measured height.

#include "reports/common_b/CommonSheetsFixture.h"
#include "reports/sheets/common/PhotoList.h"
#include "reports/sheets/common/PhotoSheetReport.h"

#include "platform/xlsx/PictureData.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>

using namespace fendle;
using namespace fendle::test;

namespace {

QByteArray jpeg(const QImage& img)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG", 90);
    return bytes;
}

// A JPEG whose EXIF block says the camera was turned a quarter clockwise
// (orientation 6): stored 400 × 300, seen 300 × 400.
QByteArray portraitJpeg()
{
    QImage img(400, 300, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    const QByteArray plain = jpeg(img);
    const QByteArray exif("Exif\0\0MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01\0\x06\0\0\0\0\0\0", 32);
    QByteArray app1("\xFF\xE1", 2);
    app1.append(char(0)).append(char(exif.size() + 2)).append(exif);
    return plain.left(2) + app1 + plain.mid(2);
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The pictures of a sheet by the cell their top-left corner lies in.
std::map<std::pair<int, int>, const xlsx::Shape*> picturesByCell(xlsx::Worksheet* ws)
{
    std::map<std::pair<int, int>, const xlsx::Shape*> out;
    for (int i = 1; i <= ws->pictureCount(); ++i) {
        const xlsx::Shape* p = ws->picture(i);
        out[{p->anchorRow, p->anchorCol}] = p;
    }
    return out;
}

// ------------------------------------------------------------------ the sample survey

class PhotoSheetSampleTest : public SampleSheetTest {
protected:
    // The project's photo sheet rows replaced by n rows cycling the sample's three photos.
    void photoRows(int n)
    {
        output().Execute(S("DELETE FROM T_写真票 WHERE 業務コード=?"), {project.code});
        const QStringList files = {S("St1_全景.jpg"), S("St1_投網.jpg"), S("アカザ.jpg")};
        for (int i = 1; i <= n; ++i)
            output().Execute(S("INSERT INTO T_写真票 (業務コード, 出力順, 整列番号, 写真区分名, 写真表題, 撮影年月日, 地区番号, 地区名, "
                               "距離1, 距離2, ファイル名) VALUES (?, ?, ?, '調査状況', ?, '2026/05/20', 'St.1', '石狩大橋', 30, 31.5, ?)"),
                             {project.code, i, i, S("写真その%1").arg(i), files[(i - 1) % 3]});
    }
};

TEST_F(PhotoSheetSampleTest, TheSamplePhotosAreEmbeddedBesideTheirTexts)
{
    start(SampleEdition::River);
    const QString path = runGenchi(3, S("写真票"));
    ASSERT_FALSE(path.isEmpty()) << lastMessage.toStdString();
    EXPECT_EQ(lastMessage, S("終了しました。\r\n出力した帳票を開きますか？"));
    auto wb = open(path, S("photo_sheet_sample_river.xlsx"));
    ASSERT_TRUE(wb);
    EXPECT_EQ(wb->sheetNames(), QStringList{S("写真票")});
    xlsx::Worksheet* ws = wb->sheet(1);
    const KihonRecord& k = ReportLib.KihonData;
    EXPECT_EQ(ws->text(2, 1), S("北海道開発局"));
    EXPECT_EQ(ws->text(2, 5), S("札幌開発建設部"));
    EXPECT_EQ(ws->text(2, 9), k.水系名);
    EXPECT_EQ(ws->text(2, 13), S("石狩川"));
    EXPECT_EQ(ws->text(2, 17), S("2026"));

    // Three blocks of 16 rows from row 4, the texts of the photo sheet's rows.
    const PhotoSheetLayout l = PhotoSheetLayoutFor(1);
    ASSERT_EQ(l.blockRows, 16);
    struct Block {
        const char *number, *kind, *title, *text, *file;
    };
    const Block blocks[] = {{"1", "調査地区", "St.1 調査地区全景", "上流側から撮影", "St1_全景.jpg"},
                            {"2", "調査状況", "投網による採集状況", "瀬での投網", "St1_投網.jpg"},
                            {"3", "確認種", "確認種 アカザ", "重要種", "アカザ.jpg"}};
    const auto pictures = picturesByCell(ws);
    ASSERT_EQ(pictures.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const int r = 4 + i * 16;
        SCOPED_TRACE(r);
        EXPECT_EQ(ws->text(r, 4), S(blocks[i].number));
        EXPECT_EQ(ws->text(r + 1, 4), S(blocks[i].kind));
        EXPECT_EQ(ws->text(r + 3, 1), S(blocks[i].title));
        EXPECT_EQ(ws->text(r + 5, 1), S(blocks[i].text));
        EXPECT_EQ(ws->text(r + 7, 1), S("2026/05/20"));
        EXPECT_EQ(ws->text(r + 9, 1), S("St.1"));
        EXPECT_EQ(ws->text(r + 11, 1), S("石狩大橋"));
        EXPECT_EQ(ws->text(r + 13, 1), S("30～31.5"));
        EXPECT_EQ(ws->text(r + 15, 1), S(blocks[i].file));
        // The picture sits in the block's picture area, the photo form's file itself.
        ASSERT_TRUE(pictures.count({r + 4, 6}));
        EXPECT_EQ(ws->mergeArea(r + 4, 6), (xlsx::CellRect{r + 4, 6, r + 15, 20}));
        EXPECT_EQ(pictures.at({r + 4, 6})->imageData, FileBytes(photoFolder() + S(blocks[i].file)));
    }
    EXPECT_EQ(ws->pageSetup().printArea, S("$A$1:$T$53"));
    EXPECT_TRUE(ws->rowBreaks().empty());

    const QJsonObject dump = openpyxlDump(path);
    ASSERT_FALSE(dump.contains(S("error"))) << dump.value(S("error")).toString().toStdString();
    const QJsonObject sheet = SheetDump(dump, S("写真票"));
    EXPECT_EQ(sheet.value(S("images")).toInt(), 3);
    EXPECT_EQ(sheet.value(S("printArea")).toString(), S("$A$1:$T$53"));
    EXPECT_EQ(DumpText(sheet, S("A51")), S("アカザ.jpg"));
}

// A photo whose 距離１ was emptied prints its 距離２ alone (「2.3」, never
// 「0～2.3」), one whose 距離２ was emptied its 距離１ alone, one of two empty
// distances none, and a range from 0 stays a range: the sheets' one rule
// for a range of distances.
TEST_F(PhotoSheetSampleTest, ADistanceLeftEmptyPrintsNothingOfItsOwn)
{
    start(SampleEdition::River);
    photoRows(4);
    const struct {
        Value d1, d2;
        const char* text;
    } cases[] = {{Value::null(), 2.3, "2.3"}, {12.5, Value::null(), "12.5"}, {Value::null(), Value::null(), ""}, {0.0, 2.3, "0～2.3"}};
    for (int i = 0; i < 4; ++i)
        output().Execute(S("UPDATE T_写真票 SET 距離1 = ?, 距離2 = ? WHERE 業務コード = ? AND 出力順 = ?"),
                         {cases[i].d1, cases[i].d2, project.code, i + 1});
    const QString path = runGenchi(3, S("写真票"));
    ASSERT_FALSE(path.isEmpty()) << lastMessage.toStdString();
    auto wb = open(path, S("photo_sheet_empty_distances_river.xlsx"));
    ASSERT_TRUE(wb);
    xlsx::Worksheet* ws = wb->sheet(1);
    const PhotoSheetLayout l = PhotoSheetLayoutFor(1);
    for (int i = 0; i < 4; ++i) {
        // three blocks of a page, pages of 53 rows
        const int r = 4 + (i / 3) * 53 + (i % 3) * l.blockRows;
        EXPECT_EQ(ws->text(r + 13, 1), S(cases[i].text)) << "photo " << i + 1;
    }
}

TEST_F(PhotoSheetSampleTest, AllPagesAreMadeFirstAndTheLastKeepsOnlyItsFilledBlocks)
{
    start(SampleEdition::River);
    struct Case {
        int records;
        long lastRow;            // of the print area
        std::set<int> breaks;
    };
    // 3 photos: one page; 4: the second page keeps its first block (53 + 3 + 16 + 2 rows); 6: two full pages.
    const Case cases[] = {{3, 53, {}}, {4, 74, {54}}, {6, 106, {54}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.records);
        photoRows(c.records);
        const QString path = runGenchi(3, S("写真票"));
        ASSERT_FALSE(path.isEmpty());
        auto wb = open(path, S("photo_sheet_%1_records.xlsx").arg(c.records));
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(PrintAreaLastRow(ws), c.lastRow);
        EXPECT_EQ(ws->rowBreaks(), c.breaks);
        EXPECT_EQ(ws->pictureCount(), c.records);
        for (int i = 0; i < c.records; ++i) {
            const int r = (i / 3) * 53 + 4 + (i % 3) * 16;
            EXPECT_EQ(ws->text(r + 3, 1), S("写真その%1").arg(i + 1)) << r;
            EXPECT_TRUE(picturesByCell(ws).count({r + 4, 6})) << r;
        }
        // The last page ends with its closing rows right below its last block.
        EXPECT_EQ(ws->rowHeight(int(c.lastRow) - 1), ws->rowHeight(52));
        EXPECT_EQ(ws->rowHeight(int(c.lastRow)), ws->rowHeight(53));
        EXPECT_FALSE(ws->text(int(c.lastRow) - 2 - 12, 1).isEmpty());  // the last block's title
        const QJsonObject dump = openpyxlDump(path);
        ASSERT_FALSE(dump.contains(S("error")));
        EXPECT_EQ(SheetDump(dump, S("写真票")).value(S("images")).toInt(), c.records);
    }
}

TEST_F(PhotoSheetSampleTest, MissingFilesAndNamesThatAreNoFileNameLeaveTheirAreaEmpty)
{
    start(SampleEdition::River);
    photoRows(0);
    // A picture one folder up, which "../x.jpg" would reach if the name were joined unchecked.
    writeFile(sample->dataFolder() + project.kanri + S("/x.jpg"), FileBytes(photoFolder() + S("アカザ.jpg")));
    const QStringList names = {S("St1_全景.jpg"), S("無い写真.jpg"), S("../x.jpg"), S("Tiku/../../x.jpg"), QString()};
    int order = 0;
    for (const QString& n : names)
        output().Execute(S("INSERT INTO T_写真票 (業務コード, 出力順, 写真表題, ファイル名) VALUES (?, ?, ?, ?)"),
                         {project.code, ++order, S("写真%1").arg(order), n.isEmpty() ? Value::null() : Value(n)});
    const QString path = runGenchi(3, S("写真票"));
    ASSERT_FALSE(path.isEmpty()) << lastMessage.toStdString();
    EXPECT_EQ(boxCount, 1);  // the run's last message only
    auto wb = open(path, S("photo_sheet_missing_files.xlsx"));
    xlsx::Worksheet* ws = wb->sheet(1);
    const auto pictures = picturesByCell(ws);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_TRUE(pictures.count({8, 6}));
    // The texts are all there, the file names as stored.
    EXPECT_EQ(ws->text(20 + 15, 1), S("無い写真.jpg"));
    EXPECT_EQ(ws->text(36 + 15, 1), S("../x.jpg"));
    EXPECT_EQ(ws->text(53 + 4 + 3, 1), S("写真4"));
    EXPECT_EQ(ws->text(53 + 20 + 3, 1), S("写真5"));
    // One log line for each name that is no file name; none for the missing file or the empty name.
    const QString log = readLog();
    EXPECT_EQ(log.count(S("ファイル名が正しくないため、図を貼り付けません。")), 2) << log.toStdString();
    EXPECT_TRUE(log.contains(S("[A_Syashinhyo] ファイル名が正しくないため、図を貼り付けません。(../x.jpg)")));
    EXPECT_FALSE(log.contains(S("無い写真.jpg")));
}

TEST_F(PhotoSheetSampleTest, ANameWithABlankAtEitherEndIsThePictureOfThatFile)
{
    start(SampleEdition::River);
    photoRows(0);
    // The photo form copies a chosen file under its own name and stores that
    // name as it is: a blank at either end belongs to the file's name, and no
    // file of the name without it lies in the folder.
    const QStringList names = {S(" 上流端の写真.jpg"), S("下流端の写真.jpg ")};
    const QStringList from = {S("St1_全景.jpg"), S("St1_投網.jpg")};
    for (int i = 0; i < 2; ++i) {
        writeFile(photoFolder() + names[i], FileBytes(photoFolder() + from[i]));
        ASSERT_FALSE(QFileInfo::exists(photoFolder() + names[i].trimmed()));
        output().Execute(S("INSERT INTO T_写真票 (業務コード, 出力順, 写真表題, ファイル名) VALUES (?, ?, ?, ?)"),
                         {project.code, i + 1, S("写真%1").arg(i + 1), names[i]});
    }
    const QString path = runGenchi(3, S("写真票"));
    ASSERT_FALSE(path.isEmpty()) << lastMessage.toStdString();
    auto wb = open(path, S("photo_sheet_blank_names.xlsx"));
    xlsx::Worksheet* ws = wb->sheet(1);
    const auto pictures = picturesByCell(ws);
    ASSERT_EQ(pictures.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        const int r = 4 + i * 16;
        ASSERT_TRUE(pictures.count({r + 4, 6})) << r;
        EXPECT_EQ(pictures.at({r + 4, 6})->imageData, FileBytes(photoFolder() + from[i])) << r;
        // The printed name is the name's text without its blanks, as every cell of the sheet.
        EXPECT_EQ(ws->text(r + 15, 1), names[i].trimmed()) << r;
    }
}

TEST_F(PhotoSheetSampleTest, APortraitPhotoStandsUprightAndACameraPhotoShrinksTo200Dpi)
{
    start(SampleEdition::River);
    photoRows(0);
    writeFile(photoFolder() + S("縦位置.jpg"), portraitJpeg());
    QImage camera(3200, 2400, QImage::Format_RGB32);
    camera.fill(Qt::darkBlue);
    writeFile(photoFolder() + S("カメラ.jpg"), jpeg(camera));
    output().Execute(S("INSERT INTO T_写真票 (業務コード, 出力順, ファイル名) VALUES (?, 1, '縦位置.jpg'), (?, 2, 'カメラ.jpg')"),
                     {project.code, project.code});
    const QString path = runGenchi(3, S("写真票"));
    ASSERT_FALSE(path.isEmpty());
    auto wb = open(path, S("photo_sheet_portrait_and_camera.xlsx"));
    xlsx::Worksheet* ws = wb->sheet(1);
    const auto pictures = picturesByCell(ws);
    ASSERT_EQ(pictures.size(), 2u);

    // The portrait photo: taller than wide, as high as 0.95 of the area, centred across it.
    const xlsx::Range area1 = ws->range(8, 6, 19, 20);
    const xlsx::Shape* portrait = pictures.begin()->second;
    ASSERT_EQ(portrait->anchorRow, 8);
    EXPECT_GT(portrait->height, portrait->width);
    EXPECT_NEAR(portrait->height, 0.95 * area1.height(), 0.01);
    EXPECT_NEAR(ws->shapeLeft(portrait) + portrait->width / 2, area1.left() + area1.width() / 2, 0.5);
    const xlsx::PictureInfo upright = xlsx::InspectPicture(portrait->imageData);
    EXPECT_EQ(upright.transform, 0);
    EXPECT_LT(upright.stored.width(), upright.stored.height());

    // The camera photo: its data kept at about 200 dpi of its placed size.
    const xlsx::Shape* shot = std::next(pictures.begin())->second;
    ASSERT_EQ(shot->anchorRow, 24);
    const xlsx::PictureInfo small = xlsx::InspectPicture(shot->imageData);
    EXPECT_LE(small.stored.width(), std::ceil(shot->width / 72 * 200 * 1.2));
    EXPECT_GE(small.stored.width(), std::floor(shot->width / 72 * 200));
    EXPECT_FALSE(openpyxlDump(path).contains(S("error")));
}

// ------------------------------------------------------------------ the layouts of other groups

class PhotoGroupTest : public GroupSheetTest {
protected:
    void photo(int order, const QString& title, const Value& positionCode, const QString& positionText,
               const QString& otherText, const QString& districtName = S("上流の瀬"))
    {
        const Value other = otherText.isEmpty() ? Value::null() : Value(otherText);
        output().Execute(S("INSERT INTO T_写真票 (業務コード, 出力順, 整列番号, 写真区分名, 写真表題, 説明, 撮影年月日, 地区番号, 地区名, "
                           "距離1, 距離2, 左右岸, 対象位置, 対象位置その他, ファイル名) "
                           "VALUES (41001, ?, ?, '環境', ?, '中州の植生', '2024/06/12', 'St.3', ?, 3, 7, ?, ?, ?, 'p.jpg')"),
                         {order, order, title, districtName, positionText, positionCode, other});
        output().Execute(S("INSERT INTO T_写真一覧表 (業務コード, 出力順, 整列番号, 写真区分名, 写真表題, 説明, 撮影年月日, 地区番号, "
                           "地区名, 距離1, 距離2, 対象位置, 対象位置その他, 左右岸コード, ファイル名) "
                           "VALUES (41001, ?, ?, '環境', ?, '中州の植生', '2024/06/12', 'St.3', ?, 3, 7, ?, ?, ?, 'p.jpg')"),
                         {order, order, title, districtName, positionText, other, positionCode});
    }
    QString bank(int code) { return masterText(S("SELECT 左右岸 FROM 左右岸マスタ WHERE 左右岸コード=%1").arg(code)); }
};

TEST_F(PhotoGroupTest, ThePositionRowsOfGroupsThreeAndFiveTakeTheFreeTextOfCode99)
{
    start(3);
    ASSERT_EQ(bank(99), S("その他"));  // the shipped master: "その他" is code 99
    photo(1, S("右岸の砂州"), 2, bank(2), S("砂州の先端"));  // another code: the choice text
    photo(2, S("中州"), 99, bank(99), S("中州の上流端"));  // 99 with a free text: the free text
    photo(3, S("護岸"), 99, bank(99), QString());         // 99 without one: the choice text
    const QString sheetPath = runGenchi(3, S("写真票"));
    ASSERT_FALSE(sheetPath.isEmpty()) << lastMessage.toStdString();
    auto wb = open(sheetPath, S("photo_sheet_group3.xlsx"));
    xlsx::Worksheet* ws = wb->sheet(1);
    const PhotoSheetLayout l = PhotoSheetLayoutFor(3);
    ASSERT_EQ(l.blockRows, 18);
    const QString expected[] = {S("右岸"), S("中州の上流端"), S("その他")};
    for (int i = 0; i < 3; ++i) {
        const int r = 4 + i * 18;
        EXPECT_EQ(ws->text(r + 11, 1), S("上流の瀬"));
        EXPECT_EQ(ws->text(r + 13, 1), S("3～7"));
        EXPECT_EQ(ws->text(r + 15, 1), expected[i]) << r;
        EXPECT_EQ(ws->text(r + 17, 1), S("p.jpg"));
    }
    EXPECT_EQ(ws->pageSetup().printArea, S("$A$1:$T$59"));

    const QString listPath = runGenchi(2, S("写真一覧表"));
    ASSERT_FALSE(listPath.isEmpty());
    auto list = open(listPath, S("photo_list_group3.xlsx"));
    xlsx::Worksheet* ls = list->sheet(1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ls->text(5 + i, 12), expected[i]);
        EXPECT_EQ(ls->text(5 + i, 13), S("p.jpg"));
    }
    EXPECT_EQ(ls->pageSetup().printArea, S("$A$1:$N$49"));
    EXPECT_FALSE(openpyxlDump(sheetPath).contains(S("error")));
    EXPECT_FALSE(openpyxlDump(listPath).contains(S("error")));
}

TEST_F(PhotoGroupTest, BirdsHaveNoDistrictNameRowAndTheirOwnPageHeight)
{
    start(4);
    photo(1, S("繁殖地"), Value::null(), QString(), QString());
    photo(2, S("採餌場"), Value::null(), QString(), QString(), QString());  // no district name
    const QString sheetPath = runGenchi(3, S("写真票"));
    ASSERT_FALSE(sheetPath.isEmpty()) << lastMessage.toStdString();
    auto wb = open(sheetPath, S("photo_sheet_birds.xlsx"));
    xlsx::Worksheet* ws = wb->sheet(1);
    // Block rows 14: the distance at r + 11, the file name at r + 13, no district name.
    EXPECT_EQ(ws->text(4 + 9, 1), S("St.3"));
    EXPECT_EQ(ws->text(4 + 11, 1), S("3～7"));
    EXPECT_EQ(ws->text(4 + 13, 1), S("p.jpg"));
    EXPECT_EQ(ws->text(18 + 11, 1), S("3～7"));
    // Two blocks filled: the third (rows 32-45) is gone, the closing rows follow.
    EXPECT_EQ(PrintAreaLastRow(ws), 57 - 14);

    const QString listPath = runGenchi(2, S("写真一覧表"));
    ASSERT_FALSE(listPath.isEmpty());
    auto list = open(listPath, S("photo_list_birds.xlsx"));
    xlsx::Worksheet* ls = list->sheet(1);
    // Column 7 stays empty; column 9 has the district name, or its number when it has none.
    EXPECT_EQ(ls->text(5, 7), QString());
    EXPECT_EQ(ls->text(5, 9), S("上流の瀬"));
    EXPECT_EQ(ls->text(6, 9), S("St.3"));
    EXPECT_EQ(ls->text(5, 12), S("p.jpg"));
    EXPECT_EQ(ls->pageSetup().printArea, S("$A$1:$M$52"));
}

// ------------------------------------------------------------------ the photo list's pages

class PhotoListPagesTest : public GroupSheetTest {
protected:
    void rows(int n, int tallAt = 0)
    {
        for (int i = 1; i <= n; ++i) {
            const QString text = i == tallAt ? S("瀬の上流側から右岸の水際線に沿って撮影した。植生の繁茂状況と流況が分かるよう、"
                                                 "橋の上から下流方向を見て、水際の抽水植物と砂州の様子を記録した。")
                                             : S("平瀬");
            output().Execute(S("INSERT INTO T_写真一覧表 (業務コード, 出力順, 整列番号, 写真区分名, 写真表題, 説明, 撮影年月日, "
                               "地区番号, 地区名, 距離1, 距離2, ファイル名) VALUES (41001, ?, ?, '調査状況', ?, ?, '2024/06/12', "
                               "'St.1', '上流', 12.5, 0, ?)"),
                             {i, i, S("写真%1").arg(i), text, S("P%1.jpg").arg(i, 4, 10, QLatin1Char('0'))});
        }
    }
    QStringList titles(xlsx::Worksheet* ws, long pages) const
    {
        QStringList out;
        for (long p = 0; p < pages; ++p)
            for (long r = p * 49 + 5; r <= p * 49 + 46; ++r)
                if (!ws->text(int(r), 3).isEmpty()) out << ws->text(int(r), 3);
        return out;
    }
};

TEST_F(PhotoListPagesTest, FortyTwoRowsFillAPageAndTheFortyThirdStartsTheNext)
{
    start(1);
    for (int n : {42, 43}) {
        SCOPED_TRACE(n);
        output().Execute(S("DELETE FROM T_写真一覧表"));
        rows(n);
        const QString path = runGenchi(2, S("写真一覧表"));
        ASSERT_FALSE(path.isEmpty()) << lastMessage.toStdString();
        auto wb = open(path, S("photo_list_%1_rows.xlsx").arg(n));
        xlsx::Worksheet* ws = wb->sheet(1);
        const long pages = n == 42 ? 1 : 2;
        EXPECT_EQ(ws->pageSetup().printArea, S("$A$1:$M$") + QString::number(pages * 49));
        QStringList expected;
        for (int i = 1; i <= n; ++i) expected << S("写真%1").arg(i);
        EXPECT_EQ(titles(ws, pages), expected);
        for (int r = 5; r <= 46; ++r) EXPECT_EQ(ws->rowHeight(r), 15) << r;
        EXPECT_EQ(ws->text(2, 1), S("関東地方整備局"));
        EXPECT_EQ(ws->text(5, 10), S("12.5"));  // 距離2 0: the first distance alone
        if (n == 43) {
            EXPECT_EQ(ws->rowBreaks(), (std::set<int>{50}));
            EXPECT_EQ(ws->text(54, 3), S("写真43"));
            EXPECT_EQ(ws->text(2 + 49, 1), S("関東地方整備局"));  // every page has the header
        }
        EXPECT_FALSE(openpyxlDump(path).contains(S("error")));
    }
}

TEST_F(PhotoListPagesTest, ARowThatPassesThePageStartsTheNextAndThePageKeepsItsHeight)
{
    start(1);
    rows(45, 41);  // the 41st description wraps over several lines
    const QString path = runGenchi(2, S("写真一覧表"));
    ASSERT_FALSE(path.isEmpty());
    auto wb = open(path, S("photo_list_overflow.xlsx"));
    xlsx::Worksheet* ws = wb->sheet(1);
    EXPECT_EQ(ws->text(44, 3), S("写真40"));
    EXPECT_EQ(ws->text(45, 3), QString());  // the rest of page 1 is blank
    EXPECT_EQ(ws->text(46, 3), QString());
    EXPECT_EQ(ws->text(54, 3), S("写真41"));
    EXPECT_GT(ws->rowHeight(54), 15);
    // Both pages keep the data area of 42 rows of 15 points; on the last
    // the 10-point row under the data rows (page row 47) takes what its rows
    // leave over.
    EXPECT_NEAR(RowsHeight(ws, 5, 46), 630, 0.01);
    EXPECT_EQ(ws->rowHeight(47), 10);
    EXPECT_NEAR(RowsHeight(ws, 54, 96), 630 + 10, 0.01);
    EXPECT_GT(ws->rowHeight(96), 10);
    EXPECT_EQ(ws->pageSetup().printArea, S("$A$1:$M$98"));
    EXPECT_FALSE(openpyxlDump(path).contains(S("error")));
}

TEST_F(PhotoListPagesTest, NoPhotoGivesTheTemplatePageWithTheNoDataText)
{
    start(1);
    const QString list = runGenchi(2, S("写真一覧表"));
    const QString sheet = runGenchi(3, S("写真票"));
    ASSERT_FALSE(list.isEmpty());
    ASSERT_FALSE(sheet.isEmpty());
    for (const QString& path : {list, sheet}) {
        auto wb = open(path, S("photo_no_data_") + QFileInfo(path).fileName());
        xlsx::Worksheet* ws = wb->sheet(1);
        EXPECT_EQ(ws->text(3, 1), S("対象データがありません"));
        EXPECT_EQ(ws->text(2, 1), S("関東地方整備局"));
        EXPECT_TRUE(ws->rowBreaks().empty());
    }
}

}  // namespace
