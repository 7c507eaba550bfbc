/*
 * Reads a form description, one statement per line, into a list of items measured in millimetres,
 * and paints that list scaled to a paint device. Loading reads the file and passes its text to the
 * parser, which splits each line into tokens and checks them before an item is stored. Fields live
 * in the same list as fixed items, with a name index beside it, and get their text only when a
 * page is rendered. List order is therefore both file order and painting order.
 */
#include "platform/print/FedForm.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>

namespace fendle::print {

// The result points into items, so it must not be kept across a change to that list; an unknown
// name gives null.
const FedItem* FedForm::field(const QString& name) const
{
    const auto it = fields.constFind(name);
    return it == fields.constEnd() ? nullptr : &items[static_cast<size_t>(*it)];
}

QStringList FedForm::fieldNames() const
{
    // Walks items rather than the index, so names come in file order and not in hash order.
    QStringList out;
    for (const FedItem& i : items)
        if (i.kind == FedItem::Field) out << i.text;
    return out;
}

QSizeF FedForm::pageSizeMm() const
{
    // The paper size comes upright, so landscape swaps the sides: A4 becomes 297 x 210.
    const QSizeF s = QPageSize(paper).size(QPageSize::Millimeter);
    return orientation == QPageLayout::Landscape ? QSizeF(s.height(), s.width()) : s;
}

namespace {

// Splits a line into tokens; quoted texts keep their blanks.
bool tokenize(const QString& line, QStringList& out, QString& why)
{
    out.clear();
    int i = 0;
    const int n = static_cast<int>(line.size());
    while (i < n) {
        while (i < n && line[i].isSpace()) ++i;
        if (i >= n) break;
        if (line[i] == u'"') {
            QString t;
            ++i;
            bool closed = false;
            while (i < n) {
                if (line[i] == u'"') {
                    // A doubled quote inside a quoted text stands for one quote: "a ""b""" gives a
                    // "b". A plain "" gives an empty token, which still counts towards a
                    // statement's length.
                    if (i + 1 < n && line[i + 1] == u'"') {
                        t += u'"';
                        i += 2;
                        continue;
                    }
                    closed = true;
                    ++i;
                    break;
                }
                t += line[i++];
            }
            if (!closed) {
                why = QStringLiteral("unterminated text");
                return false;
            }
            out << t;
        } else {
            // A quote inside a bare token is an ordinary character; it opens a quoted text only at
            // a token's start.
            const int start = i;
            while (i < n && !line[i].isSpace()) ++i;
            out << line.mid(start, i - start);
        }
    }
    return true;
}

bool number(const QString& s, double& v)
{
    bool ok = false;
    v = s.toDouble(&ok);
    // The range test also turns away negative values, infinity and NaN.
    return ok && v >= 0 && v < 10000;
}

// Letters must be upper case here, unlike the keywords; ok tells a refusal apart from a flag.
int alignOf(const QString& s, bool& ok)
{
    ok = true;
    if (s == u"L") return Qt::AlignLeft;
    if (s == u"C") return Qt::AlignHCenter;
    if (s == u"R") return Qt::AlignRight;
    ok = false;
    return 0;
}

}  // namespace

bool ParseFedForm(const QString& text, FedForm& form, QString* error)
{
    // Starts from an empty form, so a failed parse leaves only what was read before the bad line.
    form = FedForm{};
    const QStringList lines = text.split(u'\n');
    for (int ln = 0; ln < lines.size(); ++ln) {
        // Trimming also drops the carriage return of a CRLF line end.
        const QString line = lines[ln].trimmed();
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        QStringList t;
        QString why;
        const auto fail = [&](const QString& reason) {
            if (error) *error = QStringLiteral("line %1: %2").arg(ln + 1).arg(reason);
            return false;
        };
        if (!tokenize(line, t, why)) return fail(why);
        const QString kw = t.value(0).toUpper();
        std::vector<double> nums;
        // Reads count tokens from index first; nums is cleared each time, so nums[0] is the first
        // of them whether the statement starts its numbers at token 1 or, as FIELD does, at token
        // 2.
        const auto nums_from = [&](int first, int count) {
            nums.clear();
            for (int k = first; k < first + count; ++k) {
                double v = 0;
                if (k >= t.size() || !number(t[k], v)) return false;
                nums.push_back(v);
            }
            return true;
        };
        if (kw == u"FORM") {
            if (t.size() != 2) return fail(QStringLiteral("FORM takes one text"));
            form.title = t[1];
        } else if (kw == u"PAGE") {
            if (t.size() != 3) return fail(QStringLiteral("PAGE takes paper and orientation"));
            const QString p = t[1].toUpper(), o = t[2].toUpper();
            if (p == u"A4") form.paper = QPageSize::A4;
            else if (p == u"A3") form.paper = QPageSize::A3;
            else return fail(QStringLiteral("unknown paper ") + t[1]);
            if (o == u"PORTRAIT") form.orientation = QPageLayout::Portrait;
            else if (o == u"LANDSCAPE") form.orientation = QPageLayout::Landscape;
            else return fail(QStringLiteral("unknown orientation ") + t[2]);
        } else if (kw == u"FONT") {
            double s = 0;
            // The form's size must be above 0, because items with size 0 fall back to it.
            if (t.size() != 3 || !number(t[2], s) || s <= 0) return fail(QStringLiteral("FONT takes family and size"));
            form.fontFamily = t[1];
            form.fontSize = s;
        } else if (kw == u"TEXT") {
            // The count includes the keyword: tokens 1 to 4 are the box, 5 the alignment, 6 the
            // size and 7 the text.
            if (t.size() != 8 || !nums_from(1, 4)) return fail(QStringLiteral("TEXT takes x y w h align size text"));
            bool ok = false;
            FedItem it;
            it.kind = FedItem::Text;
            it.box = QRectF(nums[0], nums[1], nums[2], nums[3]);
            it.align = alignOf(t[5], ok);
            if (!ok) return fail(QStringLiteral("alignment is L, C or R"));
            // Size 0 is accepted and means the form's font size, looked up when rendering, so a
            // FONT line further down still applies.
            if (!number(t[6], it.size)) return fail(QStringLiteral("bad size"));
            it.text = t[7];
            form.items.push_back(it);
        } else if (kw == u"LINE" || kw == u"RECT") {
            if (t.size() != 6 || !nums_from(1, 5)) return fail(kw + QStringLiteral(" takes four lengths and a width"));
            FedItem it;
            it.kind = kw == u"LINE" ? FedItem::Line : FedItem::Rect;
            it.box = kw == u"LINE" ? QRectF(QPointF(nums[0], nums[1]), QPointF(nums[2], nums[3]))
                                   : QRectF(nums[0], nums[1], nums[2], nums[3]);
            it.width = nums[4];
            form.items.push_back(it);
        } else if (kw == u"FIELD") {
            if (t.size() != 8 || !nums_from(2, 4)) return fail(QStringLiteral("FIELD takes name x y w h align size"));
            bool ok = false;
            FedItem it;
            it.kind = FedItem::Field;
            it.text = t[1];
            it.box = QRectF(nums[0], nums[1], nums[2], nums[3]);
            it.align = alignOf(t[6], ok);
            if (!ok) return fail(QStringLiteral("alignment is L, C or R"));
            if (!number(t[7], it.size)) return fail(QStringLiteral("bad size"));
            if (form.fields.contains(it.text)) return fail(QStringLiteral("field defined twice: ") + it.text);
            // The index is the item's coming position, so it must be taken before the push below.
            form.fields.insert(it.text, static_cast<int>(form.items.size()));
            form.items.push_back(it);
        } else {
            return fail(QStringLiteral("unknown statement ") + t.value(0));
        }
    }
    return true;
}

bool LoadFedForm(const QString& path, FedForm& form, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("cannot open ") + path;
        return false;
    }
    const QString text = QString::fromUtf8(f.readAll());
    QString why;
    if (!ParseFedForm(text, form, &why)) {
        if (error) *error = path + QStringLiteral(": ") + why;
        return false;
    }
    // Set after parsing, since the parser resets the whole form.
    form.path = path;
    return true;
}

namespace {

void drawBoxText(QPainter& p, const QRectF& r, const QString& text, int align, const QString& family, double pt)
{
    if (text.isEmpty()) return;
    QFont font(family);
    font.setPointSizeF(pt);
    // The side margin follows the box height: a box 50 units high loses 4 at each end.
    const double inset = r.height() * 0.08;
    const QRectF inner = r.adjusted(inset, 0, -inset, 0);
    // Shrink the font until the text fits the box, then cut what still does not.
    for (double s = pt; s >= 5.0; s -= 0.5) {
        // From 10 pt this tries 10, 9.5 and so on down to 5. If none fits, the last size tried
        // stays; a size that starts below 5 skips the loop and is used as given.
        font.setPointSizeF(s);
        // Measured against the target device, so the widths match its resolution and not the
        // screen's.
        const QFontMetricsF fm(font, p.device());
        if (fm.horizontalAdvance(text) <= inner.width() && fm.height() <= r.height() * 1.05) break;
    }
    p.setFont(font);
    const QFontMetricsF fm(font, p.device());
    const QString shown = fm.elidedText(text, Qt::ElideRight, inner.width());
    // When nothing is left after cutting, the whole text is drawn rather than an empty box.
    p.drawText(inner, align | Qt::AlignVCenter | Qt::TextSingleLine, shown.isEmpty() ? text : shown);
}

}  // namespace

// Values are looked up by field name; a field without one is left blank, with no error.
void RenderFedPage(QPainter& p, const FedForm& form, const QHash<QString, QString>& values)
{
    const QSizeF mm = form.pageSizeMm();
    // The page is stretched over the whole device, each axis on its own: A4 upright on a device
    // 2100 wide gives 10 units per millimetre. A device of other proportions distorts positions,
    // not the letters.
    const double sx = p.device()->width() / mm.width();
    const double sy = p.device()->height() / mm.height();
    const auto R = [&](const QRectF& r) { return QRectF(r.x() * sx, r.y() * sy, r.width() * sx, r.height() * sy); };
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::black);
    for (const FedItem& it : form.items) {
        switch (it.kind) {
        case FedItem::Line:
        case FedItem::Rect: {
            QPen pen(Qt::black);
            // At 10 units per millimetre a 0.2 mm line is 2 wide; thinner ones, 0 included, are
            // held at 1 so that they stay visible.
            pen.setWidthF(std::max(1.0, it.width * sx));
            p.setPen(pen);
            // Rectangles are outlines only, so items painted earlier show through them.
            p.setBrush(Qt::NoBrush);
            if (it.kind == FedItem::Line) p.drawLine(QPointF(it.box.left() * sx, it.box.top() * sy),
                                                     QPointF(it.box.right() * sx, it.box.bottom() * sy));
            else p.drawRect(R(it.box));
            p.setPen(Qt::black);
            break;
        }
        case FedItem::Text:
            drawBoxText(p, R(it.box), it.text, it.align, form.fontFamily, it.size > 0 ? it.size : form.fontSize);
            break;
        case FedItem::Field: {
            const auto v = values.constFind(it.text);
            if (v != values.constEnd())
                drawBoxText(p, R(it.box), *v, it.align, form.fontFamily, it.size > 0 ? it.size : form.fontSize);
            break;
        }
        }
    }
    p.restore();
}

}  // namespace fendle::print
