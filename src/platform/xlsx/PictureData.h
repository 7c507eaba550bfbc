#pragma once
// The encoded data of embedded pictures: what a picture's bytes hold (pixel
// size, the orientation a camera recorded in its EXIF data), and keeping the
// embedded data at the resolution the picture's placed size needs.
//
// A camera photo of several megapixels placed in a report cell of a few
// hundred points would otherwise be embedded whole, and a workbook of
// hundreds of photos would grow to gigabytes. Pictures are therefore kept at
// about kPictureDpi pixels per inch of their placed size: a larger picture is
// decoded (scaled while decoding where the format allows it) and encoded
// again, JPEG as JPEG, PNG as PNG; a smaller one is never enlarged. A JPEG
// whose EXIF data says the camera was turned is turned upright when it is
// encoded again, and its natural size is the upright one from the start, so
// portrait photos stand upright in every reader.

#include <QByteArray>
#include <QSize>
#include <QString>

namespace fendle::xlsx {

class Shape;

// Pixels per inch of its placed size a picture is kept at.
constexpr double kPictureDpi = 200;

struct PictureInfo {
    bool ok = false;
    QString ext;        // "png" or "jpeg"
    QSize stored;       // pixels as encoded
    int transform = 0;  // QImageIOHandler::Transformations the data asks for (EXIF orientation)
    // Pixels as the picture is seen (width and height swapped for a quarter turn).
    QSize upright() const;
};

// Reads the header of encoded picture data (no pixels are decoded).
PictureInfo InspectPicture(const QByteArray& data);

// Encodes the picture data again for a placed size in points: upright, and
// scaled down to dpi pixels per inch of that size when it holds more than
// a little above that. Returns the data unchanged when nothing is to do, an
// empty array when the data cannot be decoded.
QByteArray PictureDataForSize(const QByteArray& data, double widthPt, double heightPt, double dpi = kPictureDpi);

// Keeps a picture shape's data at the resolution of its current size (see
// above); true when the data was replaced. Other shapes are left alone.
bool FitPictureToPlacedSize(Shape& s, double dpi = kPictureDpi);

}  // namespace fendle::xlsx
