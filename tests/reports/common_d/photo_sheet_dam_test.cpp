// The photo sheet of the dam edition made through the report run: the four
// layouts with one to four photos (pages laid out first, the empty blocks of
// the last page deleted), their texts, the pictures from the project's photo
// folder, a missing file and a name that leaves the folder, a group without
// a layout and no data.

#include "reports/common_d/DamSheetsFixture.h"
#include "reports/sheets/common/PhotoSheetReport.h"

#include "platform/xlsx/Shape.h"

#include <QBuffer>
#include <QImage>
#include <map>

using namespace fendle;
using namespace fendle::test;

namespace {

const QString kSyashinhyo = S("写真票");

QByteArray Jpeg(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "JPG", 90);
    return bytes;
}

class DamPhotoSheetTest : public DamSheetsTest {
protected:
    QString photoFolder() const { return data.path() + u'/' + project.kanri + S("/Photo/"); }
    void writePhoto(const QString& name)
    {
        QDir().mkpath(photoFolder());
        QFile f(photoFolder() + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Jpeg(120, 90));  // smaller than every frame: it stands at the frame's top-left cell
    }
    void addPhoto(int k, const QString& file, const Value& code = 1, const QString& other = S("湛水域"))
    {
        insertRow(S("T_写真票"),
                  {S("出力順"), S("整列番号"), S("写真表題"), S("説明"), S("撮影年月日"), S("地区番号"), S("地区名"), S("距離1"), S("距離2"),
                   S("左右岸"), S("対象位置"), S("対象位置その他"), S("ファイル名")},
                  {k, k, S("湖岸%1").arg(k), S("上流側から撮影"), Day(2015, 6, 1), S("St.1"), S("湖岸左岸"), 1.5, 2.5, S("左岸"), code,
                   other, file});
    }
    static std::map<std::pair<int, int>, const xlsx::Shape*> picturesByCell(xlsx::Worksheet* ws)
    {
        std::map<std::pair<int, int>, const xlsx::Shape*> out;
        for (int i = 1; i <= ws->pictureCount(); ++i) out[{ws->picture(i)->anchorRow, ws->picture(i)->anchorCol}] = ws->picture(i);
        return out;
    }
};

TEST_F(DamPhotoSheetTest, EachLayoutWithOneToFourPhotos)
{
    struct Case {
        int bunya, shubetsu;
        char layout;
        long blockRows, pageRows;
        std::vector<std::pair<long, QString>> texts;  // block row offset and column, text of photo 1
    };
    const QString in = S("　　");
    const Case cases[] = {
        {4, 1, 'A', 14, 51,
         {{0 * 100 + 3, in + S("1")}, {2 * 100 + 1, in + S("湖岸1")}, {6 * 100 + 1, in + S("2015/06/01")},
          {9 * 100 + 2, in + S("1.5～2.5km")}, {11 * 100 + 1, in + S("左岸")}, {13 * 100 + 1, in + S("P1.jpg")}}},
        {5, 1, 'B', 16, 57,
         {{4 * 100 + 1, in + S("上流側から撮影")}, {6 * 100 + 1, in + S("2015/6/1")}, {10 * 100 + 1, in + S("湖岸左岸")},
          {11 * 100 + 2, in + S("1.5-2.5km")}, {13 * 100 + 1, in + S("左岸")}, {15 * 100 + 1, in + S("P1.jpg")}}},
        {6, 1, 'C', 13, 49,
         {{0 * 100 + 3, S("1")}, {8 * 100 + 1, S("St.1")}, {10 * 100 + 1, S("湖岸左岸")}, {12 * 100 + 1, S("P1.jpg")},
          {6 * 100 + 1, S("2015/06/01")}}},
        {1, 1, 'D', 17, 56,
         {{6 * 100 + 1, in + S("2015/6/1")}, {12 * 100 + 1, in + S("1.5-2.5km")}, {14 * 100 + 1, in + S("左岸")},
          {16 * 100 + 1, in + S("P1.jpg")}}},
    };
    for (const Case& c : cases) {
        const PhotoSheetDamLayout l = PhotoSheetDamLayoutFor(c.bunya, c.shubetsu);
        EXPECT_EQ(l.layout, c.layout);
        EXPECT_EQ(l.blockRows, c.blockRows);
        EXPECT_EQ(l.pageRows, c.pageRows);
        for (int n = 1; n <= 4; ++n) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(QChar(c.layout)).arg(n).toStdString());
            start(1, c.bunya, c.shubetsu);
            output().Execute(S("DELETE FROM T_写真票"));
            for (int k = 1; k <= n; ++k) {
                writePhoto(S("P%1.jpg").arg(k));
                addPhoto(k, S("P%1.jpg").arg(k));
            }
            ASSERT_TRUE(runReport(1, 3, kSyashinhyo)) << lastMessage.toStdString();
            const MadeReport m = reopen(kSyashinhyo, S("ダム_写真票_%1_%2枚").arg(QChar(c.layout)).arg(n));
            ASSERT_TRUE(m.ws);
            const int pages = (n + 2) / 3;
            EXPECT_EQ(m.printArea(), S("$A$1:$T$%1").arg(pages * c.pageRows));
            EXPECT_EQ(m.rowBreaks(), pages == 2 ? QList<int>{int(c.pageRows + 1)} : QList<int>{});
            const QStringList header = headerValues(true);
            const long columns[] = {1, 5, 9, 13, 17};
            for (int h = 0; h < 5; ++h) EXPECT_EQ(m.cell(A1(2, columns[h])), header[h]) << h;
            for (const auto& [at, text] : c.texts) EXPECT_EQ(m.cell(A1(4 + at / 100, at % 100)), text) << at;
            // Every photo has its picture in its block's frame; the empty blocks are gone.
            const auto pictures = picturesByCell(m.ws);
            EXPECT_EQ(int(pictures.size()), n);
            for (int k = 1; k <= n; ++k) {
                const long page = (k - 1) / 3, slot = (k - 1) % 3;
                const long top = page * c.pageRows + 4 + slot * c.blockRows;
                EXPECT_TRUE(pictures.count({int(top + 4), 6})) << k;
                EXPECT_EQ(m.ws->text(int(top + c.blockRows - 1), 1).trimmed(), S("P%1.jpg").arg(k)) << k;
            }
            const long lastPageBlocks = n - (pages - 1) * 3;
            const long afterLastBlock = (pages - 1) * c.pageRows + 4 + lastPageBlocks * c.blockRows;
            for (long r = afterLastBlock; r < afterLastBlock + (3 - lastPageBlocks) * c.blockRows; ++r)
                EXPECT_EQ(m.ws->text(int(r), 1), QString()) << r;
            if (n == 1 || n == 4) expectPrinted(kSyashinhyo, pages, S("%1_%2枚").arg(QChar(c.layout)).arg(n));
        }
    }
}

// A photo whose 距離１ was emptied prints its 距離２ alone (「2.3km」, never
// 「0-2.3km」), one whose 距離２ was emptied its 距離１ alone, one whose
// distances were both emptied none: the sheets' one rule for a range of
// distances (layouts A: 「～」, B: 「-」 between two).
TEST_F(DamPhotoSheetTest, ADistanceLeftEmptyPrintsNothingOfItsOwn)
{
    const QString in = S("　　");
    const struct {
        int bunya;
        long row;  // the distance's row and column in the block
        int col;
        Value d1, d2;
        const char* text;
    } cases[] = {
        {4, 9, 2, Value::null(), 2.3, "2.3km"}, {5, 11, 2, Value::null(), 2.3, "2.3km"}, {4, 9, 2, 1.5, Value::null(), "1.5km"},
        {5, 11, 2, Value::null(), Value::null(), ""},    {5, 11, 2, 0.0, 2.3, "0-2.3km"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("group %1: %2").arg(c.bunya).arg(S(c.text)).toStdString());
        start(1, c.bunya, 1);
        output().Execute(S("DELETE FROM T_写真票"));
        writePhoto(S("P1.jpg"));
        addPhoto(1, S("P1.jpg"));
        output().Execute(S("UPDATE T_写真票 SET 距離1 = ?, 距離2 = ?"), {c.d1, c.d2});
        ASSERT_TRUE(runReport(1, 3, kSyashinhyo)) << lastMessage.toStdString();
        const MadeReport m = reopen(kSyashinhyo, S("ダム_写真票_距離_%1").arg(c.bunya));
        ASSERT_TRUE(m.ws);
        EXPECT_EQ(m.cell(A1(4 + c.row, c.col)), in + S(c.text));
    }
}

TEST_F(DamPhotoSheetTest, MissingFilesAndNamesThatLeaveTheFolderGetNoPicture)
{
    start(1, 2);
    writePhoto(S("P1.jpg"));
    // A picture one folder up, which "../x.jpg" would reach if the name were joined unchecked.
    {
        QFile f(data.path() + u'/' + project.kanri + S("/x.jpg"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Jpeg(200, 200));
    }
    addPhoto(1, S("P1.jpg"), 99, S("湛水域"));
    addPhoto(2, S("無い写真.jpg"), 99, S(""));
    addPhoto(3, S("../x.jpg"), 3, S("湛水域"));
    ASSERT_TRUE(runReport(1, 3, kSyashinhyo)) << lastMessage.toStdString();
    const MadeReport m = reopen(kSyashinhyo, S("ダム_写真票_写真なし"));
    const auto pictures = picturesByCell(m.ws);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_TRUE(pictures.count({8, 6}));
    EXPECT_EQ(m.cell(S("A19")), S("　　P1.jpg"));
    EXPECT_EQ(m.cell(S("A35")), S("　　無い写真.jpg"));
    EXPECT_EQ(m.cell(S("A51")), S("　　../x.jpg"));
    // The position: the free text for code 99 when there is one, else the bank.
    EXPECT_EQ(m.cell(S("A17")), S("　　湛水域"));
    EXPECT_EQ(m.cell(S("A33")), S("　　左岸"));
    EXPECT_EQ(m.cell(S("A49")), S("　　左岸"));
    EXPECT_TRUE(errorBoxes().isEmpty()) << errorBoxes().join(S(" / ")).toStdString();
}

TEST_F(DamPhotoSheetTest, ANameWithABlankAtEitherEndIsThePictureOfThatFile)
{
    start(1, 2);
    // Stored as the photo form stored them: the blanks belong to the files' names.
    writePhoto(S(" 湖岸の写真.jpg"));
    writePhoto(S("湖岸の写真2.jpg "));
    ASSERT_FALSE(QFileInfo::exists(photoFolder() + S("湖岸の写真.jpg")));
    ASSERT_FALSE(QFileInfo::exists(photoFolder() + S("湖岸の写真2.jpg")));
    addPhoto(1, S(" 湖岸の写真.jpg"));
    addPhoto(2, S("湖岸の写真2.jpg "));
    ASSERT_TRUE(runReport(1, 3, kSyashinhyo)) << lastMessage.toStdString();
    const MadeReport m = reopen(kSyashinhyo, S("ダム_写真票_空白のある名前"));
    const auto pictures = picturesByCell(m.ws);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_TRUE(pictures.count({8, 6}));
    EXPECT_TRUE(pictures.count({24, 6}));
    EXPECT_EQ(m.cell(S("A19")), S("　　湖岸の写真.jpg"));
    EXPECT_TRUE(errorBoxes().isEmpty()) << errorBoxes().join(S(" / ")).toStdString();
}

TEST_F(DamPhotoSheetTest, AGroupWithoutALayoutEndsWithTheEntrysBoxAndNoDataSaysSo)
{
    // Plants with a 種別コード that is neither 1 nor 2.
    start(1, 3, 3);
    addPhoto(1, S("P1.jpg"));
    EXPECT_FALSE(runReport(1, 3, kSyashinhyo));
    const QStringList boxes = errorBoxes();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.first().endsWith(S("[A_Syashinhyo_D]"))) << boxes.first().toStdString();
    EXPECT_FALSE(QFileInfo::exists(reportFile(kSyashinhyo)));

    start(1, 7);
    output().Execute(S("DELETE FROM T_写真票"));
    ASSERT_TRUE(runReport(1, 3, kSyashinhyo)) << lastMessage.toStdString();
    const MadeReport m = reopen(kSyashinhyo, S("ダム_写真票_対象データなし"));
    EXPECT_EQ(m.cell(S("A3")), S("対象データがありません"));
    EXPECT_EQ(m.cell(S("M2")), ReportLib.KihonData.ダム名);
}

}  // namespace
