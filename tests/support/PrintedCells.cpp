#include "support/PrintedCells.h"

#include "platform/xlsx/Range.h"
#include "support/TestEnv.h"

#include <QLineF>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <limits>

namespace fendle::test {

namespace {

// A text without its blanks (spaces, ideographic spaces, line breaks): the
// PDF's words never hold them, and a wrapped text breaks where it may.
QString withoutBlanks(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar ch : text)
        if (!ch.isSpace()) out += ch;
    return out;
}

QString sortedCharacters(QString text)
{
    std::sort(text.begin(), text.end());
    return text;
}

// A printed line's box passes its glyphs by the font's ascent and descent
// (about 0.155 of the box above and below them with the bundled gothic
// fonts); its advance widths hold the glyphs across.
constexpr double kLineOverhang = 0.155;
// What a printed box may pass its cell's edge by (rounding of the PDF's
// coordinates and of LibreOffice's own units).
constexpr double kEdgePlay = 0.75;

// A printed word's box is 1.3 times the size its font prints at: the fonts
// LibreOffice embeds state no ascent or descent, and poppler takes 0.95 of
// the size above the baseline and 0.35 below it.
constexpr double kBoxPerSize = 0.95 + 0.35;

double printedSize(const PrintedWord& w)
{
    return w.box.height() / kBoxPerSize;
}

QRectF glyphBox(const PrintedWord& w)
{
    const double in = w.box.height() * kLineOverhang;
    return w.box.adjusted(0, in, 0, -in);
}

double distanceTo(const QRectF& box, const QPointF& p)
{
    const double dx = std::max({box.left() - p.x(), 0.0, p.x() - box.right()});
    const double dy = std::max({box.top() - p.y(), 0.0, p.y() - box.bottom()});
    return std::hypot(dx, dy);
}

// The number of bands the boxes fall into along one axis (overlapping boxes
// share a band): the lines of a text, or the columns of a stacked one.
int bands(std::vector<std::pair<double, double>> spans)
{
    std::sort(spans.begin(), spans.end());
    int n = 0;
    double end = -std::numeric_limits<double>::infinity();
    for (const auto& [a, b] : spans) {
        const double middle = (a + b) / 2;
        if (middle > end) {
            ++n;
            end = b;
        } else {
            end = std::max(end, b);
        }
    }
    return n;
}

}  // namespace

std::vector<std::vector<PrintedWord>> PdfWordsByPage(const QString& pdf, QString* error)
{
    std::vector<std::vector<PrintedWord>> pages;
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty()) {
        *error = QStringLiteral("pdftotext is missing: install the Debian package poppler-utils (scripts/test installs it)");
        return pages;
    }
    QProcess p;
    p.start(tool, {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    if (!p.waitForFinished(kProgramGuardMs) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        *error = QStringLiteral("pdftotext failed on %1: %2").arg(pdf, QString::fromLocal8Bit(p.readAllStandardError()));
        return pages;
    }
    static const QRegularExpression item(QStringLiteral(
        R"re(<page\b|<word xMin="([-0-9.]+)" yMin="([-0-9.]+)" xMax="([-0-9.]+)" yMax="([-0-9.]+)">([^<]*)</word>)re"));
    const QString xml = QString::fromUtf8(p.readAllStandardOutput());
    for (auto it = item.globalMatch(xml); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        if (m.captured(0).startsWith(QLatin1String("<page"))) {
            pages.emplace_back();
            continue;
        }
        if (pages.empty()) continue;
        QString t = m.captured(5);
        t.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
            .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
            .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
            .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
            .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        pages.back().push_back({t, QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                          QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    if (pages.empty()) *error = QStringLiteral("pdftotext found no page in %1").arg(pdf);
    return pages;
}

std::vector<PrintedWord> PdfWordsOfPage(const QString& pdf, int page, QString* error)
{
    std::vector<std::vector<PrintedWord>> pages = PdfWordsByPage(pdf, error);
    if (page < 1 || page > int(pages.size())) {
        if (!pages.empty()) *error = QStringLiteral("%1 has no page %2").arg(pdf).arg(page);
        return {};
    }
    return std::move(pages[size_t(page - 1)]);
}

QString SheetText::address() const
{
    const QString first = xlsx::columnName(area.c1) + QString::number(area.r1);
    if (area.isSingle()) return first;
    return first + u':' + xlsx::columnName(area.c2) + QString::number(area.r2);
}

std::vector<SheetText> SheetTexts(const xlsx::Worksheet& ws)
{
    std::vector<SheetText> texts;
    const auto& rows = ws.rowsRef();
    for (int r = 1; r <= int(rows.size()); ++r)
        for (int c = 1; c <= int(rows[size_t(r - 1)].cells.size()); ++c) {
            const xlsx::Cell* cell = ws.findCell(r, c);
            if (!cell || cell->type != xlsx::Cell::Text) continue;
            const QString text = ws.text(r, c);
            if (withoutBlanks(text).isEmpty()) continue;
            const xlsx::CellRect area = ws.mergeArea(r, c);
            if (area.r1 != r || area.c1 != c) continue;  // a merged area shows its first cell's text alone
            texts.push_back({area, text, ws.style(r, c).align.rotation == 255});
        }
    return texts;
}

bool PrintedText::whole() const
{
    return outside.isEmpty() && sortedCharacters(printed) == sortedCharacters(withoutBlanks(text->text));
}

QString PrintedText::describe() const
{
    QStringList what;
    const QString want = withoutBlanks(text->text);
    if (printed.isEmpty())
        what << QStringLiteral("not printed");
    else if (sortedCharacters(printed) != sortedCharacters(want))
        what << QStringLiteral("printed as 「%1」").arg(printed);
    if (lines > 1) what << QStringLiteral("on %1 lines").arg(lines);
    if (!outside.isEmpty())
        what << QStringLiteral("outside its box %1,%2-%3,%4: %5")
                    .arg(box.left(), 0, 'f', 1)
                    .arg(box.top(), 0, 'f', 1)
                    .arg(box.right(), 0, 'f', 1)
                    .arg(box.bottom(), 0, 'f', 1)
                    .arg(outside.join(QStringLiteral(", ")));
    return what.join(QStringLiteral("; "));
}

std::vector<PrintedText> ReadPrintedTexts(const ExpectedPage& page, const std::vector<SheetText>& texts,
                                          const std::vector<PrintedWord>& words)
{
    std::vector<PrintedText> out;
    std::vector<QString> keys;
    for (const SheetText& t : texts) {
        if (!page.rowSpans.count(t.area.r1)) continue;
        const QRectF box = page.box(t.area);
        if (box.isEmpty()) continue;
        PrintedText p;
        p.text = &t;
        p.box = box;
        out.push_back(p);
        keys.push_back(withoutBlanks(t.text));
    }
    // Each word to the nearest text whose characters hold it, searched
    // around each box as far as its own size (a wrapped or overflowing text
    // does not go further before the cell cuts it off).
    std::vector<std::vector<const PrintedWord*>> wordsOf(out.size());
    for (const PrintedWord& w : words) {
        const QString t = withoutBlanks(w.text);
        if (t.isEmpty()) continue;
        const QPointF centre = w.box.center();
        int best = -1;
        double bestDistance = 0, bestCentre = 0;
        for (size_t i = 0; i < out.size(); ++i) {
            if (!keys[i].contains(t)) continue;
            const QRectF& box = out[i].box;
            const double dx = std::max(box.width(), 24.0), dy = std::max(box.height(), 12.0);
            if (!box.adjusted(-dx, -dy, dx, dy).contains(centre)) continue;
            const double d = distanceTo(box, centre);
            const double dc = QLineF(box.center(), centre).length();
            if (best < 0 || d < bestDistance - 1e-9 || (d <= bestDistance + 1e-9 && dc < bestCentre)) {
                best = int(i);
                bestDistance = d;
                bestCentre = dc;
            }
        }
        if (best >= 0) wordsOf[size_t(best)].push_back(&w);
    }
    for (size_t i = 0; i < out.size(); ++i) {
        PrintedText& p = out[i];
        std::vector<const PrintedWord*>& ws = wordsOf[i];
        std::sort(ws.begin(), ws.end(), [](const PrintedWord* a, const PrintedWord* b) {
            const double ya = a->box.center().y(), yb = b->box.center().y();
            if (std::abs(ya - yb) > std::min(a->box.height(), b->box.height()) / 2) return ya < yb;
            return a->box.left() < b->box.left();
        });
        std::vector<std::pair<double, double>> across, down;
        for (const PrintedWord* w : ws) {
            p.printed += withoutBlanks(w->text);
            p.size = p.size > 0 ? std::min(p.size, printedSize(*w)) : printedSize(*w);
            const QRectF g = glyphBox(*w);
            down.push_back({g.top(), g.bottom()});
            across.push_back({g.left(), g.right()});
            const QRectF room = p.box.adjusted(-kEdgePlay, -kEdgePlay, kEdgePlay, kEdgePlay);
            if (!room.contains(g))
                p.outside << QStringLiteral("「%1」 %2,%3-%4,%5")
                                 .arg(w->text)
                                 .arg(w->box.left(), 0, 'f', 1)
                                 .arg(w->box.top(), 0, 'f', 1)
                                 .arg(w->box.right(), 0, 'f', 1)
                                 .arg(w->box.bottom(), 0, 'f', 1);
        }
        // A stacked text's lines are its columns of characters.
        p.lines = p.text->stacked ? bands(across) : bands(down);
    }
    return out;
}

}  // namespace fendle::test
