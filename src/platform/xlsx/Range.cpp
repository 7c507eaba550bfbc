/*
 * Turns A1-style addresses into rectangles and back, and carries operations on a block of cells
 * over to its worksheet. parseAddress reads the ends of an address with readAddressEnd, converts
 * them with columnNumber and rowNumber and puts the corners in order; Range::address goes the
 * other way through columnName and cellAddress. A Range holds just a worksheet pointer and a
 * rectangle, so what its setters change lives in the Worksheet and shows through other Ranges over
 * the same cells. Without a worksheet the setters do nothing and the getters return a neutral
 * value such as 0, an empty text or an invalid Range.
 */
#include "platform/xlsx/Range.h"

#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/XlConstants.h"


namespace fendle::xlsx {

QString columnName(int n)
{
    // Letters count from A = 1 with no zero digit, hence the n - 1 before both the remainder and
    // the division. For 28: 27 % 26 = 1 gives B, 27 / 26 = 1 goes round again and gives A, so
    // "AB". For 26: 25 gives Z and 25 / 26 = 0 ends the loop.
    if (n < 1) return QString();
    QString s;
    while (n > 0) {
        const int m = (n - 1) % 26;
        s.prepend(QChar(u'A' + m));
        n = (n - 1) / 26;
    }
    return s;
}

int columnNumber(const QString& letters)
{
    // Three letters give at most 18278 (ZZZ), so the sum below cannot overflow. "AB" is 1 * 26 + 2
    // = 28. A column beyond kMaxCols also gives 0, which lets parseAddress find bad columns by
    // testing for less than 1.
    if (letters.isEmpty() || letters.size() > 3) return 0;
    int n = 0;
    for (QChar ch : letters) {
        const QChar u = ch.toUpper();
        if (u < u'A' || u > u'Z') return 0;
        n = n * 26 + (u.unicode() - u'A' + 1);
    }
    return n <= kMaxCols ? n : 0;
}

QString cellAddress(int r, int c, bool absolute)
{
    if (absolute) return QLatin1Char('$') + columnName(c) + QLatin1Char('$') + QString::number(r);
    return columnName(c) + QString::number(r);
}

namespace {

// One end of an address as written, read from `at` on: an optional "$",
// one to three letters or none, an optional "$", one to seven digits or
// none (a fourth letter or an eighth digit is left where it stands, so the
// address does not end there and is refused).
struct AddressEnd {
    // Views into the caller's text, valid only while that text lives; either may be empty, and
    // which ones are empty tells a cell from a column or a row.
    QStringView letters, digits;
};
void readAddressEnd(QStringView t, qsizetype& at, AddressEnd& end)
{
    // Plain ASCII tests: rowNumber subtracts '0' from each character, so digits of other scripts
    // must not get through.
    const auto isLetter = [](QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); };
    const auto isDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    if (at < t.size() && t[at] == u'$') ++at;
    qsizetype from = at;
    while (at < t.size() && isLetter(t[at]) && at - from < 3) ++at;
    end.letters = t.mid(from, at - from);
    if (at < t.size() && t[at] == u'$') ++at;
    from = at;
    while (at < t.size() && isDigit(t[at]) && at - from < 7) ++at;
    end.digits = t.mid(from, at - from);
}

int rowNumber(QStringView digits)
{
    // readAddressEnd passes at most seven digits, so the value stays within int; whether the row
    // exists on a sheet is checked later in parseAddress.
    int n = 0;
    for (QChar c : digits) n = n * 10 + (c.unicode() - u'0');
    return n;
}

}  // namespace

// "A1", "$B$3:$D$5", "A:E", "3:5", after any "Sheet!"; read by hand, as the
// report modules name their ranges by the thousand.
bool parseAddress(const QString& a1, CellRect* rc)
{
    QStringView t = QStringView(a1).trimmed();
    // The last "!" counts, so one inside a quoted sheet name does no harm: "'A!B'!C3" leaves "C3".
    // The sheet name itself is dropped; a caller that needs it must split it off first, as
    // ShiftAreaList does.
    const qsizetype bang = t.lastIndexOf(u'!');
    if (bang >= 0) t = t.mid(bang + 1);
    if (t.isEmpty()) return false;
    qsizetype at = 0;
    AddressEnd first, second;
    readAddressEnd(t, at, first);
    const bool hasSecond = at < t.size() && t[at] == u':';
    if (hasSecond) readAddressEnd(t, ++at, second);
    // Whatever the two reads left over makes the text no address, for example "A1:B2:C3" or
    // "ABCD1".
    if (at != t.size()) return false;
    const auto column = [](QStringView letters) { return columnNumber(letters.toString()); };
    CellRect out;
    // The shape of the first end decides the kind, and a second end must have the same shape:
    // "A1:B" and "A:3" are refused. A column or a row alone ("A", "3") is refused too, as those
    // need both ends.
    if (!first.letters.isEmpty() && !first.digits.isEmpty()) {
        out.c1 = column(first.letters);
        out.r1 = rowNumber(first.digits);
        if (hasSecond) {
            if (second.letters.isEmpty() || second.digits.isEmpty()) return false;
            out.c2 = column(second.letters);
            out.r2 = rowNumber(second.digits);
        } else {
            out.c2 = out.c1;
            out.r2 = out.r1;
        }
    } else if (!first.letters.isEmpty() && first.digits.isEmpty()) {  // "A:E"
        if (!hasSecond || second.letters.isEmpty() || !second.digits.isEmpty()) return false;
        // Fills the other dimension completely, which is what isEntireColumns tests for: "A:E"
        // becomes rows 1 to kMaxRows, columns 1 to 5.
        out = {1, column(first.letters), kMaxRows, column(second.letters)};
    } else if (first.letters.isEmpty() && !first.digits.isEmpty()) {  // "3:5"
        if (!hasSecond || !second.letters.isEmpty() || second.digits.isEmpty()) return false;
        out = {rowNumber(first.digits), 1, rowNumber(second.digits), kMaxCols};
    } else {
        return false;
    }
    // Columns need no upper test, since columnNumber has already turned those too large into 0.
    if (out.c1 < 1 || out.c2 < 1 || out.r1 < 1 || out.r2 < 1 || out.r1 > kMaxRows || out.r2 > kMaxRows) return false;
    // Each dimension is ordered by itself, so "D3:B5" becomes B3:D5. The loops and the counts in
    // Range rely on r1 <= r2 and c1 <= c2. rc is written only on success.
    if (out.r1 > out.r2) std::swap(out.r1, out.r2);
    if (out.c1 > out.c2) std::swap(out.c1, out.c2);
    *rc = out;
    return true;
}

QString Range::address(bool absolute) const
{
    // Works without a worksheet; the shifting of defined names formats bare rectangles this way. A
    // rectangle over the whole sheet meets both tests below and is written as rows.
    const QString d = absolute ? QStringLiteral("$") : QString();
    if (isEntireRows()) return d + QString::number(rc_.r1) + QLatin1Char(':') + d + QString::number(rc_.r2);
    if (isEntireColumns()) return d + columnName(rc_.c1) + QLatin1Char(':') + d + columnName(rc_.c2);
    const QString a = cellAddress(rc_.r1, rc_.c1, absolute);
    if (rc_.isSingle()) return a;
    return a + QLatin1Char(':') + cellAddress(rc_.r2, rc_.c2, absolute);
}

QString Range::text() const { return ws_ ? ws_->text(rc_.r1, rc_.c1) : QString(); }
double Range::number() const
{
    if (!ws_) return 0;
    const Cell* c = ws_->findCell(rc_.r1, rc_.c1);
    return c && c->type == Cell::Number ? c->num : 0;
}
bool Range::isText() const { return ws_ && ws_->isText(rc_.r1, rc_.c1); }
bool Range::isEmpty() const
{
    if (!ws_) return true;
    const Cell* c = ws_->findCell(rc_.r1, rc_.c1);
    return !c || c->type == Cell::Empty;
}

void Range::setText(const QString& t)
{
    // Writes cell by cell, so an entire column means kMaxRows calls.
    if (!ws_) return;
    for (int r = rc_.r1; r <= rc_.r2; ++r)
        for (int c = rc_.c1; c <= rc_.c2; ++c) ws_->setText(r, c, t);
}

void Range::setNumber(double v)
{
    if (!ws_) return;
    for (int r = rc_.r1; r <= rc_.r2; ++r)
        for (int c = rc_.c1; c <= rc_.c2; ++c) ws_->setNumber(r, c, v);
}

void Range::setValue(const QString& v)
{
    if (v.startsWith(QLatin1Char('\''))) {
        setText(v.mid(1));
        return;
    }
    bool ok = false;
    const double d = v.trimmed().toDouble(&ok);
    if (ok && !v.trimmed().isEmpty())
        setNumber(d);
    else
        setText(v);
}

void Range::setValueFrom(const Range& other)
{
    if (!ws_ || !other.ws_) return;
    const Cell* src = other.ws_->findCell(other.rc_.r1, other.rc_.c1);
    // Copied before the loop, so that nothing depends on src while cellAt hands out cells for
    // writing. A source cell that does not exist counts as an empty one and empties the target's
    // value.
    const Cell copy = src ? *src : Cell();
    for (int r = rc_.r1; r <= rc_.r2; ++r)
        for (int c = rc_.c1; c <= rc_.c2; ++c) {
            Cell& cell = ws_->cellAt(r, c);
            cell.type = copy.type;
            cell.num = copy.num;
            cell.text = copy.text;
        }
}

void Range::clearContents()
{
    if (ws_) ws_->clearContents(rc_);
}
void Range::clear()
{
    if (ws_) ws_->clear(rc_);
}

// The return leaves the calling method, and the do/while makes the macro one statement, so it can
// follow "if (ok)". The body names the style s; a comma in it must stand inside parentheses, or
// the preprocessor splits the argument.
#define FENDLE_STYLE(body)                                                   \
    do {                                                                     \
        if (!ws_) return;                                                    \
        ws_->modifyStyle(rc_, [&](CellStyle& s) { body; });                  \
    } while (0)

void Range::setFontName(const QString& n) { FENDLE_STYLE(s.font.name = n); }
void Range::setFontSize(double v) { FENDLE_STYLE(s.font.size = v); }
void Range::setBold(bool b) { FENDLE_STYLE(s.font.bold = b); }
void Range::setItalic(bool b) { FENDLE_STYLE(s.font.italic = b); }
void Range::setUnderline(int u)
{
    // Any constant other than these two removes the underline.
    const uint8_t v = u == xlUnderlineStyleSingle ? 1 : u == xlUnderlineStyleDouble ? 2 : 0;
    FENDLE_STYLE(s.font.underline = v);
}
void Range::setFontColor(long c) { FENDLE_STYLE(s.font.color = Color::fromVb(c)); }
void Range::setInteriorColor(long c)
{
    FENDLE_STYLE(s.fill.solid = true; s.fill.color = Color::fromVb(c));
}
void Range::clearInterior() { FENDLE_STYLE(s.fill = Fill()); }
void Range::setHorizontalAlignment(int v)
{
    // An unknown constant leaves the cells as they are; vertical alignment and orientation do the
    // same.
    bool ok = false;
    const HAlign h = hAlignFromVb(v, &ok);
    if (ok) FENDLE_STYLE(s.align.horizontal = h);
}
void Range::setVerticalAlignment(int v)
{
    bool ok = false;
    const VAlign a = vAlignFromVb(v, &ok);
    if (ok) FENDLE_STYLE(s.align.vertical = a);
}
void Range::setWrapText(bool b) { FENDLE_STYLE(s.align.wrap = b); }
void Range::setShrinkToFit(bool b) { FENDLE_STYLE(s.align.shrink = b); }
void Range::setOrientation(int v)
{
    bool ok = false;
    const int16_t r = rotationFromVb(v, &ok);
    if (ok) FENDLE_STYLE(s.align.rotation = r);
}
void Range::setNumberFormat(const QString& code)
{
    // General is stored as an empty code, in whatever case it was written.
    const QString c = code.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0 ? QString() : code;
    FENDLE_STYLE(s.numFmt = c);
}
// Clamped before the narrowing: -3 becomes 0, where a bare uint8_t cast would give 253.
void Range::setIndent(int n) { FENDLE_STYLE(s.align.indent = uint8_t(std::clamp(n, 0, 15))); }
#undef FENDLE_STYLE

const CellStyle& Range::style() const
{
    // Static, so the reference returned for a Range without a worksheet stays valid.
    static const CellStyle none;
    return ws_ ? ws_->style(rc_.r1, rc_.c1) : none;
}

void Range::setCharactersColor(int start, int length, long vbColor)
{
    const Color col = Color::fromVb(vbColor);
    setCharactersFont(start, length, [col](Font& f) { f.color = col; });
}

void Range::setCharactersFont(int start, int length, const std::function<void(Font&)>& fn)
{
    if (ws_) ws_->modifyCharacters(rc_.r1, rc_.c1, start, length, fn);
}

void Range::setBorder(int edge, int ls, int w)
{
    if (ws_) ws_->setBorder(rc_, edge, ls, w);
}
void Range::setBorderLineStyle(int edge, int ls)
{
    if (ws_) ws_->setBorderLineStyle(rc_, edge, ls);
}
void Range::setBorderWeight(int edge, int w)
{
    if (ws_) ws_->setBorderWeight(rc_, edge, w);
}
void Range::setBorderColor(int edge, long vbColor)
{
    if (!ws_) return;
    const Color col = Color::fromVb(vbColor);
    // Keep each cell's line, change its colour (a missing line becomes continuous thin).
    for (int r = rc_.r1; r <= rc_.r2; ++r)
        for (int c = rc_.c1; c <= rc_.c2; ++c) {
            // One cell at a time, because each may have a different line; a single setBorder over
            // rc_ would give them all the same one.
            CellRect one{r, c, r, c};
            // For B2:D5 and xlEdgeTop only B2, C2 and D2 pass; the diagonals pass for every cell.
            const bool outer = (edge == xlEdgeLeft && c == rc_.c1) || (edge == xlEdgeRight && c == rc_.c2) ||
                               (edge == xlEdgeTop && r == rc_.r1) || (edge == xlEdgeBottom && r == rc_.r2) ||
                               edge == xlDiagonalDown || edge == xlDiagonalUp;
            if (!outer) continue;
            LineStyle cur = ws_->borderAt(r, c, edge);
            if (cur == LineStyle::None) cur = LineStyle::Thin;
            // setBorder takes the object model's constants, so the stored line is split back into
            // a style and a weight.
            ws_->setBorder(one, edge, vbLineStyleOf(cur), vbWeightOf(cur), &col);
        }
}
void Range::setBorderAround(int ls, int w)
{
    for (int e : {xlEdgeLeft, xlEdgeTop, xlEdgeBottom, xlEdgeRight}) setBorder(e, ls, w);
}

int Range::borderLineStyle(int edge) const
{
    if (!ws_) return xlLineStyleNone;
    // Picks the cell that carries the edge: for B2:D5 the bottom is read from B5, the right from
    // D2, the others from B2.
    const int r = edge == xlEdgeBottom ? rc_.r2 : rc_.r1;
    const int c = edge == xlEdgeRight ? rc_.c2 : rc_.c1;
    // The inner line is read as the right edge of the first cell; a single column has no inner
    // line.
    if (edge == xlInsideVertical) return rc_.c2 > rc_.c1 ? vbLineStyleOf(ws_->borderAt(r, c, xlEdgeRight)) : xlLineStyleNone;
    if (edge == xlInsideHorizontal)
        return rc_.r2 > rc_.r1 ? vbLineStyleOf(ws_->borderAt(r, c, xlEdgeBottom)) : xlLineStyleNone;
    return vbLineStyleOf(ws_->borderAt(r, c, edge));
}

int Range::borderWeight(int edge) const
{
    if (!ws_) return xlThin;
    const int r = edge == xlEdgeBottom ? rc_.r2 : rc_.r1;
    const int c = edge == xlEdgeRight ? rc_.c2 : rc_.c1;
    int e = edge;
    if (edge == xlInsideVertical) e = xlEdgeRight;
    if (edge == xlInsideHorizontal) e = xlEdgeBottom;
    return vbWeightOf(ws_->borderAt(r, c, e));
}

void Range::merge()
{
    if (ws_) ws_->merge(rc_);
}
void Range::unmerge()
{
    if (ws_) ws_->unmerge(rc_);
}
Range Range::mergeArea() const
{
    if (!ws_) return Range();
    return Range(ws_, ws_->mergeArea(rc_.r1, rc_.c1));
}
bool Range::mergeCells() const { return ws_ && ws_->isMerged(rc_.r1, rc_.c1); }

double Range::rowHeight() const { return ws_ ? ws_->rowHeight(rc_.r1) : 0; }
void Range::setRowHeight(double pt)
{
    if (!ws_) return;
    for (int r = rc_.r1; r <= rc_.r2; ++r) ws_->setRowHeight(r, pt);
}
double Range::columnWidth() const { return ws_ ? ws_->columnWidth(rc_.c1) : 0; }
void Range::setColumnWidth(double chars)
{
    if (!ws_) return;
    for (int c = rc_.c1; c <= std::min(rc_.c2, 16384); ++c) ws_->setColumnWidth(c, chars);
}
void Range::setHidden(bool b)
{
    // A block that is neither entire rows nor entire columns is left alone. The whole sheet counts
    // as rows here.
    if (!ws_) return;
    if (isEntireRows())
        for (int r = rc_.r1; r <= rc_.r2; ++r) ws_->setRowHidden(r, b);
    else if (isEntireColumns())
        for (int c = rc_.c1; c <= rc_.c2; ++c) ws_->setColumnHidden(c, b);
}
double Range::left() const { return ws_ ? ws_->columnLeft(rc_.c1) : 0; }
double Range::top() const { return ws_ ? ws_->rowTop(rc_.r1) : 0; }
// Measured from the left of the first column to the left of the one after the last: B:D is
// columnLeft(5) - columnLeft(2). Entire rows therefore ask for column kMaxCols + 1.
double Range::width() const { return ws_ ? ws_->columnLeft(rc_.c2 + 1) - ws_->columnLeft(rc_.c1) : 0; }
double Range::height() const { return ws_ ? ws_->rowTop(rc_.r2 + 1) - ws_->rowTop(rc_.r1) : 0; }

Range Range::entireRow() const { return ws_ ? ws_->rows(rc_.r1, rc_.r2) : Range(); }
Range Range::entireColumn() const { return ws_ ? ws_->columns(rc_.c1, rc_.c2) : Range(); }
Range Range::offset(int rows, int cols) const
{
    if (!ws_) return Range();
    // The size stays and negative steps go up or left: offset(-1, 2) of B3:C4 is D2:E3.
    return ws_->range(rc_.r1 + rows, rc_.c1 + cols, rc_.r2 + rows, rc_.c2 + cols);
}
Range Range::resize(int rows, int cols) const
{
    if (!ws_ || rows < 1 || cols < 1) return Range();
    // The top-left cell stays: resize(2, 3) of B3 is B3:D4.
    return ws_->range(rc_.r1, rc_.c1, rc_.r1 + rows - 1, rc_.c1 + cols - 1);
}

void Range::copyTo(const Range& dest) const
{
    if (!ws_ || !dest.ws_) return;
    ws_->copyRange(rc_, *dest.ws_, dest.rc_.r1, dest.rc_.c1);
}

void Range::insert()
{
    // insertRows takes a first row and a count, while deleteRows in deleteCells takes the first
    // and last: for 3:5 these are (3, 3) and (3, 5). Other blocks change nothing.
    if (!ws_) return;
    if (isEntireRows())
        ws_->insertRows(rc_.r1, rowCount());
    else if (isEntireColumns())
        ws_->insertColumns(rc_.c1, columnCount());
}

void Range::deleteCells()
{
    if (!ws_) return;
    if (isEntireRows())
        ws_->deleteRows(rc_.r1, rc_.r2);
    else if (isEntireColumns())
        ws_->deleteColumns(rc_.c1, rc_.c2);
}

void Range::autoFit()
{
    if (!ws_) return;
    // Columns are tested first, so the whole sheet gets its widths fitted; any other block gets
    // its row heights fitted, even if it is not entire rows.
    if (isEntireColumns())
        ws_->autoFitColumns(rc_.c1, rc_.c2);
    else
        ws_->autoFitRows(rc_.r1, rc_.r2);
}

void Range::setPageBreak(int vb)
{
    if (!ws_) return;
    // Any other constant removes the break. Only the first row or column of the range is affected.
    const bool on = vb == xlPageBreakManual;
    if (isEntireColumns())
        ws_->setColumnPageBreak(rc_.c1, on);
    else
        ws_->setRowPageBreak(rc_.r1, on);
}

}  // namespace fendle::xlsx
