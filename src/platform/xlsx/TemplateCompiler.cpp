/*
 * Turns a plain-text form description into an .xlsx workbook. Each line is one command: it is
 * split into words and run by Compiler against the workbook built so far and the sheet named last,
 * so order matters: workbook first, then font, then a sheet, then the lines that fill it. A
 * mistake is thrown as a Failure from wherever it is found and caught in CompileTemplate, which
 * adds the source name and line number. A finished result is then saved below the output folder by
 * WriteTemplateResult.
 */
#include "platform/xlsx/TemplateCompiler.h"

#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/XlConstants.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

namespace fendle::xlsx {

namespace {

// The exception of this compiler. Parsing helpers throw it instead of returning a status, so their
// callers use the values without checking them.
struct Failure {
    QString text;
};
// Marked noreturn because callers go on as if the test had passed, such as sheet(), which
// dereferences its pointer right after.
[[noreturn]] void fail(const QString& t) { throw Failure{t}; }

// Splits at white space outside quotes. A quote may open in the middle of a word, so text="a b" is
// the single word text=a b. Inside quotes \n is a line break and a backslash before any other
// character yields that character, which is how a quote mark is written; outside quotes a
// backslash is ordinary.
QStringList tokenize(const QString& line)
{
    QStringList out;
    QString cur;
    bool inQuote = false, have = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar ch = line[i];
        if (inQuote) {
            if (ch == u'\\' && i + 1 < line.size()) {
                const QChar n = line[++i];
                cur += n == u'n' ? QChar(u'\n') : n;
            } else if (ch == u'"') {
                inQuote = false;
            } else {
                cur += ch;
            }
        } else if (ch == u'"') {
            // Setting have here makes "" count as an empty word instead of vanishing, so a cell
            // can be given empty text.
            inQuote = have = true;
        } else if (ch.isSpace()) {
            if (have) out << cur;
            cur.clear();
            have = false;
        } else {
            cur += ch;
            have = true;
        }
    }
    // A quote has to close on its own line, because each source line is split separately.
    if (inQuote) fail(QStringLiteral("閉じていない引用符があります"));
    if (have) out << cur;
    return out;
}

CellRect parseRange(const QString& s)
{
    CellRect rc;
    if (!parseAddress(s, &rc)) fail(QStringLiteral("セル範囲ではありません: ") + s);
    return rc;
}

// Column or row spans: "C:K" / "C", "9:66" / "9".
std::pair<int, int> parseCols(const QString& s)
{
    const QStringList p = s.split(QLatin1Char(':'));
    const int a = columnNumber(p[0]), b = p.size() > 1 ? columnNumber(p[1]) : a;
    // "C:K" gives {3, 11} and "C" gives {3, 3}. A reversed span such as K:C is refused, so the
    // loops over the result run at least once.
    if (a < 1 || b < a || p.size() > 2) fail(QStringLiteral("列の指定ではありません: ") + s);
    return {a, b};
}
// "9:66" gives {9, 66} and "9" gives {9, 9}. ok2 starts as true because a single row has no second
// number to parse. The check against kMaxRows also bounds the loops that walk the span.
std::pair<int, int> parseRows(const QString& s)
{
    const QStringList p = s.split(QLatin1Char(':'));
    bool ok1 = false, ok2 = true;
    const int a = p[0].toInt(&ok1), b = p.size() > 1 ? p[1].toInt(&ok2) : a;
    if (!ok1 || !ok2 || a < 1 || b < a || b > kMaxRows || p.size() > 2) fail(QStringLiteral("行の指定ではありません: ") + s);
    return {a, b};
}

double number(const QString& s)
{
    bool ok = false;
    const double v = s.toDouble(&ok);
    if (!ok) fail(QStringLiteral("数値ではありません: ") + s);
    return v;
}

// The digits already form the 0xRRGGBB value that Color keeps, so no bytes are swapped as fromVb
// does. The length test stops a short form such as FFF from being taken as 0x000FFF.
Color rgbColor(const QString& s)
{
    bool ok = false;
    const uint v = s.toUInt(&ok, 16);
    if (!ok || s.size() != 6) fail(QStringLiteral("色は RRGGBB で書きます: ") + s);
    return Color{Color::Rgb, v, 0};
}

using Props = std::vector<std::pair<QString, QString>>;

// Reads the words from index from on as settings. Only the first = divides, so text=a=b has the
// value a=b, and a word without = is a flag with an empty value. The result is a list and not a
// map because order counts: a later setting overrides an earlier one.
Props parseProps(const QStringList& t, int from)
{
    Props p;
    for (int i = from; i < t.size(); ++i) {
        const int eq = t[i].indexOf(QLatin1Char('='));
        if (eq < 0)
            p.emplace_back(t[i], QString());
        else
            p.emplace_back(t[i].left(eq), t[i].mid(eq + 1));
    }
    return p;
}

// The spellings differ from those of the file format (dashdot here, dashDot there), so
// lineStyleFromName does not fit. It would also turn a misspelt name into a thin line, where this
// stops the compilation.
LineStyle lineFrom(const QString& v)
{
    static const QHash<QString, LineStyle> m = {
        {QStringLiteral("none"), LineStyle::None},         {QStringLiteral("thin"), LineStyle::Thin},
        {QStringLiteral("medium"), LineStyle::Medium},     {QStringLiteral("thick"), LineStyle::Thick},
        {QStringLiteral("hair"), LineStyle::Hair},         {QStringLiteral("dashed"), LineStyle::Dashed},
        {QStringLiteral("dotted"), LineStyle::Dotted},     {QStringLiteral("double"), LineStyle::Double},
        {QStringLiteral("dashdot"), LineStyle::DashDot},   {QStringLiteral("dashdotdot"), LineStyle::DashDotDot},
        {QStringLiteral("slantdashdot"), LineStyle::SlantDashDot},
        {QStringLiteral("medium-dashed"), LineStyle::MediumDashed},
        {QStringLiteral("medium-dashdot"), LineStyle::MediumDashDot}};
    auto it = m.constFind(v);
    if (it == m.constEnd()) fail(QStringLiteral("罫線の種類が正しくありません: ") + v);
    return it.value();
}

// Holds the state that carries over from one source line to the next: the result being built, the
// current sheet and the named styles. One object serves one source text.
class Compiler {
public:
    // CompileTemplate moves this out after finish() has accepted it.
    TemplateResult result;

    // Handles the commands that need no sheet and passes the others to sheetLine. t must hold at
    // least the command word.
    void line(const QStringList& t)
    {
        const QString& cmd = t[0];
        if (cmd == QLatin1String("workbook")) {
            need(t, 2);
            if (result.workbook) fail(QStringLiteral("workbook は一度だけ書きます"));
            if (!t[1].endsWith(QLatin1String(".xlsx")) || t[1].contains(QLatin1Char('/')) || t[1].startsWith(QLatin1Char('.')))
                fail(QStringLiteral("ファイル名が正しくありません: ") + t[1]);
            result.workbook = std::make_unique<Workbook>();
            result.fileName = t[1];
            // The folder used when the source has no folder line; a later one replaces it.
            result.folder = QStringLiteral("フォームExl");
            return;
        }
        if (!result.workbook) fail(QStringLiteral("最初に workbook を書きます"));
        Workbook& wb = *result.workbook;
        if (cmd == QLatin1String("folder")) {
            need(t, 2);
            if (t[1].contains(QLatin1String("..")) || t[1].startsWith(QLatin1Char('/')))
                fail(QStringLiteral("フォルダ名が正しくありません: ") + t[1]);
            result.folder = t[1];
        } else if (cmd == QLatin1String("font")) {
            need(t, 3);
            // StyleTable takes a new default font only while it holds the default style alone.
            // Cells can be formatted only once a sheet exists, so the first sheet is the limit.
            if (wb.sheetCount() > 0) fail(QStringLiteral("font は sheet より前に書きます"));
            wb.setDefaultFont(t[1], number(t[2]));
        } else if (cmd == QLatin1String("sheet")) {
            need(t, 2);
            QString why;
            // The new sheet becomes the target of the lines that follow, until the next sheet
            // line.
            ws_ = wb.addSheet(t[1], 0, &why);
            if (!ws_) fail(why);
        } else if (cmd == QLatin1String("style")) {
            need(t, 2);
            // The settings are stored unchecked, so a mistake in them is reported at the line that
            // uses the style. Defining a name again replaces it for later lines only.
            styles_.insert(t[1], parseProps(t, 2));
        } else if (cmd == QLatin1String("repeat")) {
            need(t, 4);
            const int n = int(number(t[1])), step = int(number(t[2]));
            if (n < 1 || n > 10000) fail(QStringLiteral("repeat の回数が正しくありません"));
            // Each copy goes back through line() with its references moved down, the first by 0
            // rows. With 3 repeats and a step of 5, cell B2 is written at B2, B7 and B12. need()
            // above guarantees that at least the command word is left after mid(3).
            for (int k = 0; k < n; ++k) line(shifted(t.mid(3), k * step));
        } else {
            sheetLine(t);
        }
    }

    // Checks what can be judged only after the last line, then makes the first sheet the active
    // one, whichever sheet was filled last.
    void finish()
    {
        if (!result.workbook) fail(QStringLiteral("workbook がありません"));
        if (result.workbook->sheetCount() == 0) fail(QStringLiteral("sheet がありません"));
        result.workbook->activate(result.workbook->sheet(1));
    }

private:
    // Owned by the workbook in result; null until the first sheet line.
    Worksheet* ws_ = nullptr;
    QHash<QString, Props> styles_;

    // n counts the command word too, so need(t, 3) asks for two arguments.
    static void need(const QStringList& t, int n)
    {
        if (t.size() < n) fail(t[0] + QStringLiteral(" の引数が足りません"));
    }

    // The command with its cell references moved down by rows.
    static QStringList shifted(QStringList t, int rows)
    {
        // Column letters with their $ signs are captured apart from the digits, so that only the
        // row changes. Moved by 5 rows, $B$2:$D$4 becomes $B$7:$D$9; a $ does not hold the row in
        // place.
        static const QRegularExpression ref(QStringLiteral(R"((\$?[A-Z]{1,3}\$?)([0-9]+))"));
        const QString cmd = t.value(0);
        for (int i = 1; i < t.size(); ++i) {
            QString& a = t[i];
            // The row of a page break is a bare number that the pattern cannot match, so it is
            // added to directly: break row 40 moved by 50 rows is break row 90.
            if (cmd == QLatin1String("break") && i == 2) {
                a = QString::number(a.toInt() + rows);
                continue;
            }
            // Other arguments are left alone, so that a cell whose text is A4 keeps that text in
            // every copy.
            const bool isRef = i == 1 || a.startsWith(QLatin1String("cell=")) || a.startsWith(QLatin1String("to="));
            if (!isRef) continue;
            // The first argument of these commands is not a reference. Without this exception a
            // rectangle named BOX1 would be renamed BOX6 when moved by 5 rows.
            if (cmd == QLatin1String("textbox") || cmd == QLatin1String("rect") || cmd == QLatin1String("line") ||
                cmd == QLatin1String("break"))
                if (i == 1) continue;  // a name or the word row/col
            QString out;
            int last = 0;
            auto it = ref.globalMatch(a);
            while (it.hasNext()) {
                const auto m = it.next();
                out += a.mid(last, m.capturedStart() - last) + m.captured(1) + QString::number(m.captured(2).toInt() + rows);
                last = int(m.capturedEnd());
            }
            out += a.mid(last);
            a = out;
        }
        return t;
    }

    // Commands that work on a sheet get it from here, so one that comes before any sheet line ends
    // in a message and not in a null pointer.
    Worksheet& sheet()
    {
        if (!ws_) fail(QStringLiteral("先に sheet を書きます"));
        return *ws_;
    }

    // Puts settings on a range in three passes: named styles are expanded, keys and values are
    // checked, then the cells are changed.
    void applyProps(const CellRect& rc, const Props& props)
    {
        Props all;
        for (const auto& [k, v] : props) {
            if (k == QLatin1String("style")) {
                auto it = styles_.constFind(v);
                if (it == styles_.constEnd()) fail(QStringLiteral("style がありません: ") + v);
                // A style's settings take the place of the style= word, so position decides:
                // style=head size=9 ends at 9, while size=9 style=head takes the size from head if
                // it has one. Expansion goes one level deep; a style= inside a style fails the key
                // check below.
                all.insert(all.end(), it->begin(), it->end());
            } else {
                all.emplace_back(k, v);
            }
        }
        // A cell written without settings keeps the format it has.
        if (all.empty()) return;
        // Validate before touching the cells.
        for (const auto& [k, v] : all) {
            static const QStringList keys = {QStringLiteral("font"),  QStringLiteral("size"),   QStringLiteral("bold"),
                                             QStringLiteral("italic"), QStringLiteral("underline"), QStringLiteral("color"),
                                             QStringLiteral("fill"),  QStringLiteral("h"),      QStringLiteral("v"),
                                             QStringLiteral("wrap"),  QStringLiteral("shrink"), QStringLiteral("vertical"),
                                             QStringLiteral("rotate"), QStringLiteral("numfmt"), QStringLiteral("indent")};
            if (!keys.contains(k)) fail(QStringLiteral("セルの設定が正しくありません: ") + k);
            if (k == QLatin1String("size") || k == QLatin1String("rotate") || k == QLatin1String("indent")) number(v);
            if (k == QLatin1String("color") || k == QLatin1String("fill")) rgbColor(v);
        }
        // Numbers and colours have been parsed once above, so rgbColor does not throw from inside
        // modifyStyle. The settings run in list order, which lets later ones win.
        sheet().modifyStyle(rc, [&](CellStyle& s) {
            for (const auto& [k, v] : all) {
                if (k == QLatin1String("font")) s.font.name = v;
                else if (k == QLatin1String("size")) s.font.size = v.toDouble();
                else if (k == QLatin1String("bold")) s.font.bold = true;
                else if (k == QLatin1String("italic")) s.font.italic = true;
                else if (k == QLatin1String("underline")) s.font.underline = 1;
                else if (k == QLatin1String("color")) s.font.color = rgbColor(v);
                else if (k == QLatin1String("fill")) {
                    s.fill.solid = true;
                    s.fill.color = rgbColor(v);
                } else if (k == QLatin1String("h")) {
                    // A word that is not listed falls back to General, and for v below to Center,
                    // without an error.
                    s.align.horizontal = v == QLatin1String("left")          ? HAlign::Left
                                         : v == QLatin1String("center")      ? HAlign::Center
                                         : v == QLatin1String("right")       ? HAlign::Right
                                         : v == QLatin1String("distributed") ? HAlign::Distributed
                                                                             : HAlign::General;
                } else if (k == QLatin1String("v")) {
                    s.align.vertical = v == QLatin1String("top")           ? VAlign::Top
                                       : v == QLatin1String("bottom")      ? VAlign::Bottom
                                       : v == QLatin1String("distributed") ? VAlign::Distributed
                                                                           : VAlign::Center;
                } else if (k == QLatin1String("wrap")) s.align.wrap = true;
                else if (k == QLatin1String("shrink")) s.align.shrink = true;
                else if (k == QLatin1String("vertical")) s.align.rotation = 255;
                else if (k == QLatin1String("rotate")) s.align.rotation = int16_t(v.toInt());
                else if (k == QLatin1String("numfmt")) s.numFmt = v;
                else if (k == QLatin1String("indent")) s.align.indent = uint8_t(v.toInt());
            }
        });
    }

    // Page settings are written in centimetres: 1.27 becomes 0.5.
    double cm(const QString& v) { return number(v) / 2.54; }  // inches

    // Runs a command on the current sheet. The sheet is fetched before the command is looked at,
    // so without one even an unknown command is answered with the message about the missing sheet.
    void sheetLine(const QStringList& t)
    {
        const QString& cmd = t[0];
        Worksheet& ws = sheet();
        if (cmd == QLatin1String("default-row-height")) {
            need(t, 2);
            ws.setDefaultRowHeight(number(t[1]));
        } else if (cmd == QLatin1String("default-col-width")) {
            need(t, 2);
            ws.setDefaultColumnWidth(number(t[1]));
        } else if (cmd == QLatin1String("colwidth")) {
            need(t, 3);
            const auto [a, b] = parseCols(t[1]);
            for (int c = a; c <= b; ++c) ws.setColumnWidth(c, number(t[2]));
        } else if (cmd == QLatin1String("rowheight")) {
            need(t, 3);
            const auto [a, b] = parseRows(t[1]);
            for (int r = a; r <= b; ++r) ws.setRowHeight(r, number(t[2]));
        } else if (cmd == QLatin1String("hide-cols")) {
            need(t, 2);
            const auto [a, b] = parseCols(t[1]);
            for (int c = a; c <= b; ++c) ws.setColumnHidden(c, true);
        } else if (cmd == QLatin1String("hide-rows")) {
            need(t, 2);
            const auto [a, b] = parseRows(t[1]);
            for (int r = a; r <= b; ++r) ws.setRowHidden(r, true);
        } else if (cmd == QLatin1String("cell")) {
            need(t, 3);
            const CellRect rc = parseRange(t[1]);
            // Value and format go to the top-left cell only, even when a larger range is given;
            // format is the command that covers a whole range.
            ws.setText(rc.r1, rc.c1, t[2]);
            applyProps({rc.r1, rc.c1, rc.r1, rc.c1}, parseProps(t, 3));
        } else if (cmd == QLatin1String("number")) {
            need(t, 3);
            const CellRect rc = parseRange(t[1]);
            ws.setNumber(rc.r1, rc.c1, number(t[2]));
            applyProps({rc.r1, rc.c1, rc.r1, rc.c1}, parseProps(t, 3));
        } else if (cmd == QLatin1String("format")) {
            need(t, 3);
            applyProps(parseRange(t[1]), parseProps(t, 2));
        } else if (cmd == QLatin1String("merge")) {
            need(t, 2);
            const CellRect rc = parseRange(t[1]);
            // Merged areas may not share a cell: after B2:C3, a merge of C3:D4 is refused because
            // of C3.
            for (const auto& m : ws.merges())
                if (m.intersects(rc)) fail(QStringLiteral("結合範囲が重なっています: ") + t[1]);
            ws.merge(rc);
        } else if (cmd == QLatin1String("border")) {
            need(t, 3);
            border(parseRange(t[1]), parseProps(t, 2));
        } else if (cmd == QLatin1String("page")) {
            page(parseProps(t, 1));
        } else if (cmd == QLatin1String("print-area")) {
            need(t, 2);
            const CellRect rc = parseRange(t[1]);
            ws.pageSetup().printArea = Range(&ws, rc).address(true);
        } else if (cmd == QLatin1String("print-titles")) {
            need(t, 2);
            const auto [a, b] = parseRows(t[1]);
            // Both ends are written even for one row: 1:3 gives $1:$3 and 2 gives $2:$2.
            ws.pageSetup().printTitleRows = QStringLiteral("$%1:$%2").arg(a).arg(b);
        } else if (cmd == QLatin1String("break")) {
            need(t, 3);
            if (t[1] == QLatin1String("row"))
                ws.setRowPageBreak(parseRows(t[2]).first, true);
            else if (t[1] == QLatin1String("col"))
                ws.setColumnPageBreak(parseCols(t[2]).first, true);
            else
                fail(QStringLiteral("break は row か col です"));
        } else if (cmd == QLatin1String("textbox")) {
            textbox(t);
        } else if (cmd == QLatin1String("rect")) {
            rectShape(t);
        } else if (cmd == QLatin1String("line")) {
            lineShape(t);
        } else {
            fail(QStringLiteral("知らない命令です: ") + cmd);
        }
    }

    // Each setting names a position and a line style. They are applied in the order written, so
    // all=thin outline=medium draws the thin grid first and then the heavier frame over its outer
    // edges.
    void border(const CellRect& rc, const Props& props)
    {
        for (const auto& [k, v] : props) {
            // setBorder takes object-model values, so the style travels as a pair: medium-dashed
            // becomes xlDash with xlMedium. Both halves are needed to tell it from dashed.
            const int vbStyle = vbLineStyleOf(lineFrom(v)), vbWeight = vbWeightOf(lineFrom(v));
            QList<int> edges;
            if (k == QLatin1String("left")) edges = {xlEdgeLeft};
            else if (k == QLatin1String("right")) edges = {xlEdgeRight};
            else if (k == QLatin1String("top")) edges = {xlEdgeTop};
            else if (k == QLatin1String("bottom")) edges = {xlEdgeBottom};
            else if (k == QLatin1String("outline")) edges = {xlEdgeLeft, xlEdgeRight, xlEdgeTop, xlEdgeBottom};
            else if (k == QLatin1String("inside-v")) edges = {xlInsideVertical};
            else if (k == QLatin1String("inside-h")) edges = {xlInsideHorizontal};
            else if (k == QLatin1String("inside")) edges = {xlInsideVertical, xlInsideHorizontal};
            else if (k == QLatin1String("all"))
                edges = {xlEdgeLeft, xlEdgeRight, xlEdgeTop, xlEdgeBottom, xlInsideVertical, xlInsideHorizontal};
            else if (k == QLatin1String("diag-down")) edges = {xlDiagonalDown};
            else if (k == QLatin1String("diag-up")) edges = {xlDiagonalUp};
            else fail(QStringLiteral("罫線の位置が正しくありません: ") + k);
            for (int e : edges) sheet().setBorder(rc, e, vbStyle, vbWeight);
        }
    }

    // Changes the current sheet's page setup in place, one setting at a time. Settings not
    // mentioned keep their values, so several page lines add up.
    void page(const Props& props)
    {
        PageSetup& ps = sheet().pageSetup();
        for (const auto& [k, v] : props) {
            if (k == QLatin1String("paper")) {
                static const QHash<QString, int> papers = {{QStringLiteral("A3"), xlPaperA3}, {QStringLiteral("A4"), xlPaperA4},
                                                           {QStringLiteral("A5"), xlPaperA5}, {QStringLiteral("B4"), xlPaperB4},
                                                           {QStringLiteral("B5"), xlPaperB5}};
                // A paper size without a name in the table can be given by its number.
                ps.paperSize = papers.contains(v) ? papers.value(v) : int(number(v));
            } else if (k == QLatin1String("orientation")) {
                if (v != QLatin1String("portrait") && v != QLatin1String("landscape"))
                    fail(QStringLiteral("orientation は portrait か landscape です"));
                ps.orientation = v == QLatin1String("landscape") ? xlLandscape : xlPortrait;
            } else if (k == QLatin1String("margins")) {
                const QStringList m = v.split(QLatin1Char(','));
                // All four values are required, in the order left, right, top, bottom.
                if (m.size() != 4) fail(QStringLiteral("margins は 左,右,上,下 (cm) です"));
                ps.leftMargin = cm(m[0]);
                ps.rightMargin = cm(m[1]);
                ps.topMargin = cm(m[2]);
                ps.bottomMargin = cm(m[3]);
            } else if (k == QLatin1String("header")) ps.headerMargin = cm(v);
            else if (k == QLatin1String("footer")) ps.footerMargin = cm(v);
            else if (k == QLatin1String("center")) {
                // The value is searched for letters: h centres across the page, v down it and hv
                // both. An axis that is not named is switched off.
                ps.centerHorizontally = v.contains(QLatin1Char('h'));
                ps.centerVertically = v.contains(QLatin1Char('v'));
            } else if (k == QLatin1String("zoom")) {
                ps.zoom = int(number(v));
                // zoom and fit exclude each other through this flag, so the later of the two
                // decides how the page is scaled.
                ps.fitToPages = false;
            } else if (k == QLatin1String("fit")) {
                const QStringList f = v.split(QLatin1Char('x'));
                if (f.size() != 2) fail(QStringLiteral("fit は 横x縦 です"));
                ps.fitToPages = true;
                // Width comes first: fit=1x2 means one page wide and two pages tall.
                ps.fitToPagesWide = int(number(f[0]));
                ps.fitToPagesTall = int(number(f[1]));
            } else if (k == QLatin1String("first-page")) ps.firstPageNumber = int(number(v));
            else if (k == QLatin1String("header-left")) ps.leftHeader = v;
            else if (k == QLatin1String("header-center")) ps.centerHeader = v;
            else if (k == QLatin1String("header-right")) ps.rightHeader = v;
            else if (k == QLatin1String("footer-left")) ps.leftFooter = v;
            else if (k == QLatin1String("footer-center")) ps.centerFooter = v;
            else if (k == QLatin1String("footer-right")) ps.rightFooter = v;
            else fail(QStringLiteral("ページ設定の項目が正しくありません: ") + k);
        }
    }

    // The place and size of a shape in points: cell= (its top-left corner),
    // offset=X,Y from it and size=WxH. False when the key is none of them.
    bool placementProp(Worksheet& ws, const QString& k, const QString& v, double& x, double& y, double& w, double& h,
                       bool& haveCell, bool& haveSize)
    {
        if (k == QLatin1String("cell")) {
            const CellRect rc = parseRange(v);
            // Added and not assigned, so that cell= and offset= may come in either order: a column
            // starting at 54 points with an offset of 3 gives 57 both ways. The position is read
            // when this line runs, so widths and heights set by later lines are not part of the
            // sum.
            x += ws.columnLeft(rc.c1);
            y += ws.rowTop(rc.r1);
            haveCell = true;
        } else if (k == QLatin1String("offset")) {
            const QStringList p = v.split(QLatin1Char(','));
            if (p.size() != 2) fail(QStringLiteral("offset は X,Y です"));
            x += number(p[0]);
            y += number(p[1]);
        } else if (k == QLatin1String("size")) {
            const QStringList p = v.split(QLatin1Char('x'));
            if (p.size() != 2) fail(QStringLiteral("size は 幅x高さ です"));
            w = number(p[0]);
            h = number(p[1]);
            haveSize = true;
        } else {
            // Tells the caller that the key is not about placement, so it tries its own keys next.
            return false;
        }
        return true;
    }

    // Collects all settings first and creates the shape only when they have been accepted. cell=
    // is required; without size= the width and height passed on are 0.
    void textbox(const QStringList& t)
    {
        need(t, 2);
        Worksheet& ws = sheet();
        if (ws.shape(t[1])) fail(QStringLiteral("同じ名前の図形があります: ") + t[1]);
        double x = 0, y = 0, w = 0, h = 0;
        bool haveCell = false;
        const Props props = parseProps(t, 2);
        // Never added to the sheet; it only holds the settings until the real shape exists and
        // supplies Shape's defaults for those not given, such as font size 11 and left alignment.
        Shape probe;
        int orient = msoTextOrientationHorizontal;
        QString text;
        bool haveSize = false;
        for (const auto& [k, v] : props) {
            if (placementProp(ws, k, v, x, y, w, h, haveCell, haveSize)) continue;
            if (k == QLatin1String("text")) text = v;
            else if (k == QLatin1String("font-size")) probe.font.size = number(v);
            else if (k == QLatin1String("align"))
                probe.hAlign = v == QLatin1String("center") ? xlCenter : v == QLatin1String("right") ? xlRight : xlLeft;
            else if (k == QLatin1String("vertical")) orient = msoTextOrientationVertical;
            else if (k == QLatin1String("autosize")) probe.autoSize = true;
            else if (k == QLatin1String("noline")) probe.lineVisible = false;
            else fail(QStringLiteral("テキストボックスの項目が正しくありません: ") + k);
        }
        if (!haveCell) fail(QStringLiteral("textbox には cell= が要ります"));
        Shape* s = ws.addTextbox(orient, x, y, w, h);
        s->name = t[1];
        s->font.size = probe.font.size;
        s->hAlign = probe.hAlign;
        s->autoSize = probe.autoSize;
        s->lineVisible = probe.lineVisible;
        ws.setShapeText(s, text);
    }

    // A named rectangle placed in points from a cell's corner; without fill
    // or outline it marks an area a module reads by name.
    void rectShape(const QStringList& t)
    {
        need(t, 2);
        Worksheet& ws = sheet();
        if (ws.shape(t[1])) fail(QStringLiteral("同じ名前の図形があります: ") + t[1]);
        double x = 0, y = 0, w = 0, h = 0;
        bool haveCell = false, haveSize = false, fill = true, outline = true;
        for (const auto& [k, v] : parseProps(t, 2)) {
            if (placementProp(ws, k, v, x, y, w, h, haveCell, haveSize)) continue;
            if (k == QLatin1String("nofill")) fill = false;
            else if (k == QLatin1String("noline")) outline = false;
            else fail(QStringLiteral("四角形の項目が正しくありません: ") + k);
        }
        // size= is required here as well, since a rectangle that marks an area would otherwise
        // have no extent.
        if (!haveCell || !haveSize) fail(QStringLiteral("rect には cell= と size= が要ります"));
        Shape* s = ws.addShape(msoShapeRectangle, x, y, w, h);
        s->name = t[1];
        s->fillVisible = fill;
        s->lineVisible = outline;
    }

    // Draws from the top-left corner of the cell= cell to the top-left corner of the to= cell. The
    // far end therefore names the cell just past the line: a rule under B2:D2 is cell=B3 to=E3.
    void lineShape(const QStringList& t)
    {
        need(t, 4);
        Worksheet& ws = sheet();
        CellRect a, b;
        // The same width that a new Shape starts with.
        double weight = 0.75;
        bool haveA = false, haveB = false;
        for (const auto& [k, v] : parseProps(t, 2)) {
            if (k == QLatin1String("cell")) {
                a = parseRange(v);
                haveA = true;
            } else if (k == QLatin1String("to")) {
                b = parseRange(v);
                haveB = true;
            } else if (k == QLatin1String("weight")) weight = number(v);
            else fail(QStringLiteral("線の項目が正しくありません: ") + k);
        }
        if (!haveA || !haveB) fail(QStringLiteral("line には cell= と to= が要ります"));
        Shape* s = ws.addLine(ws.columnLeft(a.c1), ws.rowTop(a.r1), ws.columnLeft(b.c1), ws.rowTop(b.r1));
        s->name = t[1];
        s->lineWeight = weight;
    }
};

}  // namespace

// Stops at the first mistake. On failure *out is left as it was, so a half-built workbook does not
// reach the caller; on success *error is not touched. out must not be null, error may be.
bool CompileTemplate(const QString& sourceText, const QString& sourceName, TemplateResult* out, QString* error)
{
    Compiler c;
    const QStringList lines = sourceText.split(QLatin1Char('\n'));
    int lineNo = 0;
    try {
        for (QString ln : lines) {
            ++lineNo;
            ln = ln.trimmed();
            // Trimming also removes the carriage return of Windows line ends. A # starts a comment
            // only at the beginning of a line; further on it is ordinary text. What passes here
            // has at least one word, as line() requires.
            if (ln.isEmpty() || ln.startsWith(QLatin1Char('#'))) continue;
            c.line(tokenize(ln));
        }
        // Mistakes found by finish() belong to no single line, so 0 makes the handler leave the
        // number out of the message.
        lineNo = 0;
        c.finish();
    } catch (const Failure& f) {
        if (error)
            *error = lineNo > 0 ? QStringLiteral("%1:%2: %3").arg(sourceName).arg(lineNo).arg(f.text)
                                : sourceName + QStringLiteral(": ") + f.text;
        return false;
    }
    *out = std::move(c.result);
    return true;
}

// Compiles a UTF-8 source file and writes the workbook in one go. The result is empty when reading
// or compiling fails, and otherwise whatever WriteTemplateResult returns. Messages name the source
// by its file name without the path.
QString BuildTemplateFile(const QString& sourcePath, const QString& binDir, QString* error)
{
    QFile f(sourcePath);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("ひな形の元ファイルを開けません: ") + sourcePath;
        return QString();
    }
    TemplateResult r;
    if (!CompileTemplate(QString::fromUtf8(f.readAll()), QFileInfo(sourcePath).fileName(), &r, error)) return QString();
    return WriteTemplateResult(r, binDir, error);
}

// Needs a result that CompileTemplate has accepted, since the workbook pointer is used without a
// check. A folder of "." means binDir itself; any other is created below it, with missing parents.
QString WriteTemplateResult(const TemplateResult& result, const QString& binDir, QString* error)
{
    const QString folder = result.folder == QLatin1String(".") ? binDir : binDir + QLatin1Char('/') + result.folder;
    if (!QDir().mkpath(folder)) {
        if (error) *error = QStringLiteral("フォルダを作成できません: ") + folder;
        return QString();
    }
    const QString target = folder + QLatin1Char('/') + result.fileName;
    QString why;
    const os::ReplaceResult placed = result.workbook->saveTo(target, &why);
    // Done clears the message and returns the path. Unchanged returns an empty path with the
    // reason in *error. Any other outcome returns the path together with the reason, so a caller
    // should go by the path and not take a message alone as failure.
    if (error) *error = placed == os::ReplaceResult::Done ? QString() : why;
    return placed == os::ReplaceResult::Unchanged ? QString() : target;
}

}  // namespace fendle::xlsx
