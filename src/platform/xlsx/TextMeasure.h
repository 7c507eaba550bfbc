#pragma once
// Text measurement of the workbook engine: widths and heights of texts in
// points, from the glyph advances of the bundled gothic fonts (fixed-pitch
// and proportional) read through FreeType without hinting, so the same text
// gives the same size on every machine.

#include <QSizeF>
#include <QString>
#include <QStringList>

namespace fendle::xlsx {

class TextMeasure {
public:
    // Text orientation of a measurement.
    enum Orientation { Horizontal, Stacked /* East-Asian vertical */, Rotated /* 90 degrees */ };

    // Width of one line of text in points (font size in points).
    static double lineWidth(const QString& text, const QString& fontName, double size, bool bold = false);
    // Height of one line of text in points (whole pixels at 96 dpi).
    static double lineHeight(double size);
    // Size of a (multi-line, LF-separated) text without margins.
    static QSizeF textSize(const QString& text, const QString& fontName, double size, bool bold = false,
                           Orientation o = Horizontal);
    // Splits a text into the lines it takes when wrapped at a width in points.
    static QStringList wrapLines(const QString& text, const QString& fontName, double size, bool bold,
                                 double width);
    // Widest advance of the digits 0-9 in whole pixels (column width unit).
    static int maxDigitWidthPx(const QString& fontName, double size);
    // Whether the bundled fonts could be loaded (else a fixed em-based estimate is used).
    static bool fontsAvailable();
    // The font file used for a font name.
    static QString fontFileFor(const QString& fontName);
};

}  // namespace fendle::xlsx
