// Embedded pictures: kept at the resolution their placed size needs (about
// 200 dpi) and stood upright by the orientation a camera recorded in the
// JPEG's EXIF data. The files are reopened by the engine and by openpyxl.

#include "foundation/ExcelOps.h"
#include "platform/xlsx/OpenpyxlDump.h"
#include "platform/xlsx/PictureData.h"
#include "platform/xlsx/Range.h"
#include "platform/xlsx/Workbook.h"
#include "support/TestEnv.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace fendle;
using namespace fendle::xlsx;

namespace {

// A picture whose left half is red and right half blue, with a diagonal so
// it is no flat colour.
QImage halves(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) img.setPixel(x, y, x < w / 2 ? qRgb(220, 20, 20) : qRgb(20, 20, 220));
    for (int x = 0; x < w; ++x) img.setPixel(x, std::min(h - 1, x * h / w), qRgb(255, 255, 255));
    return img;
}

// The same with the grain of a camera photo (which is what makes its JPEG large).
QImage grainy(int w, int h)
{
    QImage img = halves(w, h);
    QRandomGenerator noise(37);
    for (int y = 0; y < h; ++y) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int d = int(noise.bounded(60)) - 30;
            line[x] = qRgb(std::clamp(qRed(line[x]) + d, 0, 255), std::clamp(qGreen(line[x]) + d, 0, 255),
                           std::clamp(qBlue(line[x]) + d, 0, 255));
        }
    }
    return img;
}

QByteArray encode(const QImage& img, const char* format, int quality = 92)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, format, quality);
    return bytes;
}

// The JPEG with an EXIF block (APP1) holding only the orientation tag, as a
// camera writes it for a photo taken with the camera turned.
QByteArray withOrientation(const QByteArray& jpeg, quint16 orientation)
{
    QByteArray app1;
    auto u16 = [&app1](quint16 v) { app1.append(char(v >> 8)).append(char(v & 0xFF)); };
    auto u32 = [&](quint32 v) { u16(quint16(v >> 16)); u16(quint16(v & 0xFFFF)); };
    app1.append("Exif\0\0", 6);
    app1.append("MM\0*", 4);  // big-endian TIFF header
    u32(8);                    // first directory right after it
    u16(1);                    // one entry:
    u16(0x0112);               //   Orientation
    u16(3);                    //   SHORT
    u32(1);                    //   one value
    u16(orientation);
    u16(0);
    u32(0);  // no further directory
    QByteArray segment("\xFF\xE1", 2);
    const int length = int(app1.size()) + 2;
    segment.append(char(length >> 8)).append(char(length & 0xFF)).append(app1);
    return jpeg.left(2) + segment + jpeg.mid(2);
}

QString writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

QImage decode(const QByteArray& bytes)
{
    QBuffer buf;
    buf.setData(bytes);
    buf.open(QIODevice::ReadOnly);
    QImageReader r(&buf);
    r.setAutoTransform(false);
    return r.read();
}

bool reddish(QRgb c) { return qRed(c) > 150 && qBlue(c) < 100; }
bool bluish(QRgb c) { return qBlue(c) > 150 && qRed(c) < 100; }

}  // namespace

TEST(XlsxPictures, ACameraPhotoIsEmbeddedAtTheResolutionOfItsPlacedSize)
{
    test::TempFolder tmp;
    const QByteArray camera = encode(grainy(3000, 2250), "JPG");
    const QString photo = writeFile(tmp.file(QStringLiteral("DSC0001.JPG")), camera);
    ASSERT_TRUE(StartExcel());
    auto wb = Workbook::create();
    Worksheet* ws = wb->sheet(1);
    ws->merge({2, 2, 20, 5});
    ASSERT_TRUE(InsertPictureInCell(ws, 2, 2, photo));
    Shape* pic = ws->picture(1);
    ASSERT_TRUE(pic);
    const CellRect area{2, 2, 20, 5};
    const double areaW = ws->range(area.r1, area.c1, area.r2, area.c2).width();
    const double areaH = ws->range(area.r1, area.c1, area.r2, area.c2).height();
    // Shrunk to the area as before; its data already at about 200 dpi of that size.
    EXPECT_NEAR(std::max(pic->width / areaW, pic->height / areaH), 0.95, 1e-6);
    const PictureInfo placed = InspectPicture(pic->imageData);
    ASSERT_TRUE(placed.ok);
    EXPECT_EQ(placed.ext, QStringLiteral("jpeg"));
    EXPECT_GE(placed.stored.width(), pic->width / 72 * kPictureDpi);
    EXPECT_LE(placed.stored.width(), pic->width / 72 * kPictureDpi + 2);
    EXPECT_LT(pic->imageData.size() * 10, camera.size());

    const QString path = tmp.file(QStringLiteral("photo.xlsx"));
    ASSERT_TRUE(wb->saveAs(path));
    test::KeepOutput(path, QStringLiteral("xlsx_picture_resolution.xlsx"));
    EXPECT_LT(QFileInfo(path).size() * 10, camera.size());
    auto back = Workbook::open(path);
    ASSERT_TRUE(back);
    Shape* p2 = back->sheet(1)->picture(1);
    ASSERT_TRUE(p2);
    EXPECT_NEAR(p2->width, pic->width, 0.01);
    EXPECT_NEAR(p2->height, pic->height, 0.01);
    EXPECT_EQ(InspectPicture(p2->imageData).stored, placed.stored);
    const QImage shown = decode(p2->imageData);
    EXPECT_TRUE(reddish(shown.pixel(shown.width() / 4, shown.height() / 3)));
    EXPECT_TRUE(bluish(shown.pixel(shown.width() * 3 / 4, shown.height() / 3)));
    const QJsonObject dump = test::openpyxlDump(path);
    ASSERT_FALSE(dump.contains(QStringLiteral("error"))) << dump.value(QStringLiteral("error")).toString().toStdString();
    EXPECT_EQ(dump.value(QStringLiteral("media")).toArray().size(), 1);
    QuitExcel();
}

TEST(XlsxPictures, SavingFitsPicturesResizedAfterInsertionButNeverEnlargesThem)
{
    test::TempFolder tmp;
    auto wb = Workbook::create();
    Worksheet* ws = wb->sheet(1);
    const QByteArray large = encode(halves(1600, 1200), "PNG");
    const QByteArray small = encode(halves(120, 90), "JPG");
    Shape* big = ws->addPictureData(large, 10, 10, 0, 0);
    Shape* little = ws->addPictureData(small, 10, 400, 0, 0);
    ASSERT_TRUE(big && little);
    ws->setShapeWidth(big, 144);  // two inches wide: 400 pixels at 200 dpi
    ws->setShapeHeight(big, 108);
    ws->setShapeWidth(little, 288);  // four times its natural size: nothing to gain
    ws->setShapeHeight(little, 216);

    const QString path = tmp.file(QStringLiteral("resized.xlsx"));
    ASSERT_TRUE(wb->saveAs(path));
    auto back = Workbook::open(path);
    ASSERT_TRUE(back);
    const PictureInfo b = InspectPicture(back->sheet(1)->picture(1)->imageData);
    EXPECT_EQ(b.ext, QStringLiteral("png"));  // a PNG stays a PNG
    EXPECT_EQ(b.stored, QSize(400, 300));
    EXPECT_EQ(back->sheet(1)->picture(2)->imageData, small);  // byte for byte
    // The shapes keep what the save made, so a second save encodes nothing again.
    const QByteArray kept = big->imageData;
    ASSERT_TRUE(wb->saveAs(path));
    EXPECT_EQ(big->imageData.constData(), kept.constData());
    EXPECT_FALSE(test::openpyxlDump(path).contains(QStringLiteral("error")));
}

TEST(XlsxPictures, APhotoTakenWithTheCameraTurnedStandsUpright)
{
    // EXIF orientation → the size as seen and where the red (stored left) half ends up.
    struct Case {
        quint16 orientation;
        QSize seen;
        QPoint red, blue;  // a point of each half in the upright picture
    };
    const Case cases[] = {
        {1, {400, 300}, {100, 150}, {300, 150}},
        {3, {400, 300}, {300, 150}, {100, 150}},  // turned half round
        {6, {300, 400}, {150, 100}, {150, 300}},  // turned a quarter clockwise to view
        {8, {300, 400}, {150, 300}, {150, 100}},  // a quarter counter-clockwise
    };
    test::TempFolder tmp;
    ASSERT_TRUE(StartExcel());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.orientation);
        const QByteArray jpeg = withOrientation(encode(halves(400, 300), "JPG"), c.orientation);
        ASSERT_EQ(InspectPicture(jpeg).upright(), c.seen);
        const QString file = writeFile(tmp.file(QStringLiteral("turned%1.jpg").arg(c.orientation)), jpeg);

        auto wb = Workbook::create();
        Worksheet* ws = wb->sheet(1);
        ws->merge({1, 1, 40, 5});
        ASSERT_TRUE(InsertPictureInCell(ws, 1, 1, file));
        Shape* pic = ws->picture(1);
        ASSERT_TRUE(pic);
        // Its natural size is the upright one: a portrait photo is placed taller than wide.
        EXPECT_NEAR(pic->naturalWidth, c.seen.width() * 0.75, 1e-9);
        EXPECT_NEAR(pic->naturalHeight, c.seen.height() * 0.75, 1e-9);
        EXPECT_NEAR(pic->width / pic->height, double(c.seen.width()) / c.seen.height(), 1e-6);

        const QString path = tmp.file(QStringLiteral("turned%1.xlsx").arg(c.orientation));
        ASSERT_TRUE(wb->saveAs(path));
        test::KeepOutput(path, QStringLiteral("xlsx_picture_orientation_%1.xlsx").arg(c.orientation));
        auto back = Workbook::open(path);
        ASSERT_TRUE(back);
        const QByteArray stored = back->sheet(1)->picture(1)->imageData;
        const PictureInfo info = InspectPicture(stored);
        EXPECT_EQ(info.transform, 0);  // the pixels themselves stand upright now
        const QImage shown = decode(stored);
        ASSERT_EQ(shown.size(), c.seen);
        EXPECT_TRUE(reddish(shown.pixel(c.red))) << qRed(shown.pixel(c.red)) << "," << qBlue(shown.pixel(c.red));
        EXPECT_TRUE(bluish(shown.pixel(c.blue)));
        EXPECT_FALSE(test::openpyxlDump(path).contains(QStringLiteral("error")));
    }
    QuitExcel();
}

TEST(XlsxPictures, DataThatIsNoPictureIsRefusedWithAReason)
{
    auto wb = Workbook::create();
    QString why;
    EXPECT_FALSE(wb->sheet(1)->addPictureData(QByteArrayLiteral("GIF89a...."), 0, 0, 0, 0, &why));
    EXPECT_EQ(why, QStringLiteral("画像の形式が JPEG でも PNG でもありません。"));
    EXPECT_FALSE(wb->sheet(1)->addPictureData(QByteArrayLiteral("\xFF\xD8\xFF\xE0 broken"), 0, 0, 0, 0, &why));
    EXPECT_EQ(why, QStringLiteral("画像を読み取れません。"));
    EXPECT_TRUE(PictureDataForSize(QByteArrayLiteral("not a picture"), 100, 100).isEmpty());
}
