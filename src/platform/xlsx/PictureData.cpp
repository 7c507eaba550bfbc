#include "platform/xlsx/PictureData.h"

#include "platform/xlsx/Shape.h"

#include <QBuffer>
#include <QImage>
#include <QImageIOHandler>
#include <QImageReader>
#include <QImageWriter>
#include <algorithm>
#include <cmath>

namespace fendle::xlsx {

namespace {

// A picture up to this much above the resolution it needs is kept as it is:
// encoding it again would cost quality for little room.
constexpr double kSlack = 1.2;
constexpr int kJpegQuality = 88;

bool quarterTurn(int transform) { return (transform & QImageIOHandler::TransformationRotate90) != 0; }

QString extOf(const QByteArray& data)
{
    if (data.startsWith("\x89PNG\r\n\x1a\n")) return QStringLiteral("png");
    if (data.startsWith("\xFF\xD8\xFF")) return QStringLiteral("jpeg");
    return QString();
}

}  // namespace

QSize PictureInfo::upright() const { return quarterTurn(transform) ? stored.transposed() : stored; }

PictureInfo InspectPicture(const QByteArray& data)
{
    PictureInfo info;
    info.ext = extOf(data);
    if (info.ext.isEmpty()) return info;
    QBuffer buf;
    buf.setData(data);
    buf.open(QIODevice::ReadOnly);
    QImageReader reader(&buf);
    info.stored = reader.size();
    if (!info.stored.isValid() || info.stored.isEmpty()) return info;
    info.transform = int(reader.transformation());
    info.ok = true;
    return info;
}

QByteArray PictureDataForSize(const QByteArray& data, double widthPt, double heightPt, double dpi)
{
    const PictureInfo info = InspectPicture(data);
    if (!info.ok) return QByteArray();
    const QSize seen = info.upright();
    // Pixels the placed size needs, at least one each way.
    const double needW = std::max(1.0, std::ceil(widthPt / 72.0 * dpi));
    const double needH = std::max(1.0, std::ceil(heightPt / 72.0 * dpi));
    const bool tooLarge = seen.width() > needW * kSlack && seen.height() > needH * kSlack;
    if (!tooLarge && info.transform == 0) return data;

    QSize target = seen;
    if (tooLarge) {
        // One scale for both directions (the shape may not keep the picture's
        // aspect), large enough for the direction that needs more.
        const double scale = std::min(1.0, std::max(needW / seen.width(), needH / seen.height()));
        target = QSize(std::max(1, int(std::lround(seen.width() * scale))),
                       std::max(1, int(std::lround(seen.height() * scale))));
    }

    QBuffer in;
    in.setData(data);
    in.open(QIODevice::ReadOnly);
    QImageReader reader(&in);
    reader.setAutoTransform(true);
    // The decoder scales the stored (unturned) pixels; a JPEG decodes at a
    // fraction of its size directly.
    if (target != seen) reader.setScaledSize(quarterTurn(info.transform) ? target.transposed() : target);
    QImage image = reader.read();
    if (image.isNull()) return QByteArray();
    if (image.size() != target) image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QByteArray out;
    QBuffer outBuf(&out);
    outBuf.open(QIODevice::WriteOnly);
    QImageWriter writer(&outBuf, info.ext == QLatin1String("png") ? QByteArrayLiteral("png") : QByteArrayLiteral("jpeg"));
    if (info.ext != QLatin1String("png")) {
        writer.setQuality(kJpegQuality);
        if (image.hasAlphaChannel()) image = image.convertToFormat(QImage::Format_RGB32);
    }
    if (!writer.write(image)) return QByteArray();
    return out;
}

bool FitPictureToPlacedSize(Shape& s, double dpi)
{
    if (s.kind != Shape::Kind::Picture || s.imageData.isEmpty() || s.width <= 0 || s.height <= 0) return false;
    const QByteArray fitted = PictureDataForSize(s.imageData, s.width, s.height, dpi);
    if (fitted.isEmpty() || fitted.constData() == s.imageData.constData()) return false;
    s.imageData = fitted;
    s.imageExt = extOf(fitted);
    return true;
}

}  // namespace fendle::xlsx
