/*
 * Turns a folder of plain text files into one Excel template. The folder's workbook.txt is read
 * from top to bottom, and each sheet it names pulls in that sheet's file, with variables,
 * includes, edition blocks and form commands expanded on the way. The result is a single text for
 * the template compiler, plus a parallel list saying which file and line each text line came from,
 * so that a compiler error can be reported at its source. Order counts in workbook.txt: the
 * edition must stand before a sheet that depends on it, and the font before the first sheet. The
 * first error ends the work.
 */
#include "reports/frame/TemplateFolder.h"

#include "platform/xlsx/Range.h"
#include "platform/xlsx/TemplateCompiler.h"
#include "platform/xlsx/Workbook.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <functional>
#include <cmath>

namespace fendle::reports {

namespace {

const QString kWorkbookFile = QStringLiteral("workbook.txt");

// A4 in points and the form's margins (1.5 cm on every side).
constexpr double kA4Short = 595.28, kA4Long = 841.89, kMargin = 42.52;
// Row heights of the form: captions, header values, title, column headings, data rows.
constexpr double kCaptionHeight = 12, kHeaderHeight = 18, kTitleHeight = 27, kHeadingHeight = 30, kDataHeight = 18;
// Room the no-data text needs in row 3 before the title may start (points).
constexpr double kNoDataRoom = 110;

QString quoted(const QString& text)
{
    // Backslashes are doubled first; the other way round, the backslash put before a quote would
    // itself be doubled. The text a"b becomes "a\"b".
    QString t = text;
    t.replace(u'\\', QStringLiteral("\\\\")).replace(u'"', QStringLiteral("\\\""));
    return u'"' + t + u'"';
}

QString cellRef(int row, int col) { return xlsx::columnName(col) + QString::number(row); }
QString rangeRef(int r1, int c1, int r2, int c2) { return cellRef(r1, c1) + u':' + cellRef(r2, c2); }

// Splits at LF only, so a file with CR LF keeps the CR at each line's end until the callers trim
// it.
bool readLines(const QString& path, QStringList* lines, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = path + QStringLiteral(": 読めません");
        return false;
    }
    *lines = QString::fromUtf8(f.readAll()).split(u'\n');
    return true;
}

// KEY="VALUE" or KEY=VALUE pairs; false when anything else is left.
bool parseArguments(const QString& text, QHash<QString, QString>* out, QString* error)
{
    static const QRegularExpression pair(QStringLiteral(R"re(\s*([A-Za-z][A-Za-z0-9-]*)=(?:"((?:[^"\\]|\\.)*)"|(\S+))\s*)re"));
    int pos = 0;
    while (pos < text.size()) {
        // Anchored at pos, so the pairs must follow one another directly; without the anchor the
        // search would jump over stray text and accept it silently.
        const auto m = pair.match(text, pos, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        if (!m.hasMatch()) {
            if (text.mid(pos).trimmed().isEmpty()) break;
            *error = QStringLiteral("引数は 名前=\"値\" で書きます: ") + text.mid(pos).trimmed();
            return false;
        }
        // Group 2 is null only when the value was written without quotes, so title="" still counts
        // as a given, empty value.
        QString value = m.captured(2).isNull() ? m.captured(3) : m.captured(2);
        value.replace(QStringLiteral("\\\""), QStringLiteral("\"")).replace(QStringLiteral("\\\\"), QStringLiteral("\\"));
        // A name given twice keeps its last value. When out already holds values, as for an
        // include, the new ones replace those of the same name.
        out->insert(m.captured(1), value);
        pos = int(m.capturedEnd());
    }
    return true;
}

// Shared layouts included into one another, at most this deep.
constexpr int kMaxIncludeDepth = 4;

// Replaces every ${NAME} of the line by its value; false for a name without one.
bool substituteVariables(QString* line, const QHash<QString, QString>& vars, QString* error)
{
    static const QRegularExpression ref(QStringLiteral(R"(\$\{([^}]*)\})"));
    QString out;
    int pos = 0;
    // Matches are taken from the original line, so a ${...} that arrives inside a value is not
    // expanded again.
    for (auto it = ref.globalMatch(*line); it.hasNext();) {
        const auto m = it.next();
        if (!vars.contains(m.captured(1))) {
            *error = QStringLiteral("値のない変数です: ${%1}").arg(m.captured(1));
            return false;
        }
        out += line->mid(pos, m.capturedStart() - pos) + vars.value(m.captured(1));
        pos = int(m.capturedEnd());
    }
    // Even the shortest reference, ${}, ends at position 3, so 0 means that nothing was found and
    // the line stays as it is.
    if (pos == 0) return true;
    *line = out + line->mid(pos);
    return true;
}

}  // namespace

// Expands one form line into the template commands of a whole sheet: column widths, row heights,
// survey header, title, ruled table and page setup. Arguments are checked completely before the
// first command is appended, so a failure leaves *lines unchanged. Character widths decide how the
// header is divided; widths in points decide orientation, scale and the place of the title.
bool ExpandFormCommand(const QString& arguments, bool damEdition, const QString& fontName, double fontSize,
                       QStringList* lines, QString* error)
{
    QHash<QString, QString> a;
    if (!parseArguments(arguments, &a, error)) return false;
    for (auto it = a.constBegin(); it != a.constEnd(); ++it)
        if (!QStringList{QStringLiteral("title"), QStringLiteral("columns"), QStringLiteral("orientation"),
                         QStringLiteral("rows")}
                 .contains(it.key())) {
            *error = QStringLiteral("form の引数が正しくありません: ") + it.key();
            return false;
        }
    const QString title = a.value(QStringLiteral("title")).trimmed();
    if (title.isEmpty()) {
        *error = QStringLiteral("form には title が要ります");
        return false;
    }
    struct Column {
        QString caption;
        double chars = 0;
        double points = 0;
    };
    std::vector<Column> cols;
    for (const QString& part : a.value(QStringLiteral("columns")).split(u'|', Qt::SkipEmptyParts)) {
        // The last colon separates the width, so a caption may contain colons itself: "A:B:8" is
        // the caption "A:B", 8 characters wide. A colon that is missing or stands first leaves ok
        // false and the column is refused.
        const int colon = int(part.lastIndexOf(u':'));
        bool ok = false;
        const double w = colon > 0 ? part.mid(colon + 1).toDouble(&ok) : 0;
        if (!ok || w <= 0 || w > 100 || part.left(colon).trimmed().isEmpty()) {
            *error = QStringLiteral("列は 見出し:幅 で書きます: ") + part;
            return false;
        }
        cols.push_back({part.left(colon).trimmed(), w, 0});
    }
    const int n = int(cols.size());
    // Each of the five header items needs at least one column of its own, hence the lower limit.
    if (n < 5 || n > 60) {
        *error = QStringLiteral("form の列は 5 から 60 までです");
        return false;
    }
    // Widths in points, measured with the workbook's font as the file will be.
    auto probe = xlsx::Workbook::create();
    probe->setDefaultFont(fontName, fontSize);
    double total = 0;
    for (Column& c : cols) total += (c.points = probe->charsToPoints(c.chars));

    const QString orientationArg = a.value(QStringLiteral("orientation"));
    if (!orientationArg.isEmpty() && orientationArg != QLatin1String("portrait") && orientationArg != QLatin1String("landscape")) {
        *error = QStringLiteral("orientation は portrait か landscape です");
        return false;
    }
    // Without an orientation, portrait holds up to 15 % more than its usable width: 595.28 - 85.04
    // = 510.24 pt, so the limit is about 587 pt. Columns of 550 pt stay portrait and are scaled to
    // about 0.93; 600 pt turns the page.
    const bool landscape =
        orientationArg.isEmpty() ? total > (kA4Short - 2 * kMargin) * 1.15 : orientationArg == QLatin1String("landscape");
    const double pageWidth = (landscape ? kA4Long : kA4Short) - 2 * kMargin;
    // Less the page-number footer and a tenth for how office programs round widths and heights.
    const double pageHeight = ((landscape ? kA4Short : kA4Long) - 2 * kMargin - 12) * 0.9;
    const double scale = std::min(1.0, pageWidth / total);
    // Dividing by the scale gives the page height in unscaled points, since a shrunken page holds
    // more rows. Portrait at scale 1 has (841.89 - 85.04 - 12) * 0.9 = 670.4 pt; less 87 pt for
    // the four rows above the data, that is 32 rows of 18 pt.
    int rows = int(std::floor((pageHeight / scale - kCaptionHeight - kHeaderHeight - kTitleHeight - kHeadingHeight) / kDataHeight));
    if (a.contains(QStringLiteral("rows"))) {
        bool ok = false;
        rows = a.value(QStringLiteral("rows")).toInt(&ok);
        if (!ok || rows < 1 || rows > 500) {
            *error = QStringLiteral("rows は 1 から 500 までです");
            return false;
        }
    }
    // A given number has passed the same limits above; this caps the computed one, which grows
    // large when very wide columns force a small scale.
    rows = std::clamp(rows, 1, 500);

    // Five header spans over the columns: contiguous, each as near a fifth of
    // the width as the columns allow, none narrower than a short name needs.
    std::vector<int> spanOf(n);
    {
        // pre[c] is the width of the first c columns, so the width of any span is one subtraction.
        std::vector<double> pre(n + 1, 0);
        for (int c = 0; c < n; ++c) pre[c + 1] = pre[c] + cols[c].chars;
        // With 100 characters in all, ideal is 20 and narrow is 8. A span of 5 then costs 15² +
        // 100 * 3² = 1125, while one of 10 costs only 10² = 100.
        const double ideal = pre[n] / 5, narrow = std::min(8.0, ideal / 2);
        auto cost = [&](int from, int to) {  // columns [from, to)
            const double w = pre[to] - pre[from];
            const double shortBy = std::max(0.0, narrow - w);  // a span too narrow for a name costs most
            return (w - ideal) * (w - ideal) + 100 * shortBy * shortBy;
        };
        // best[k][c]: cheapest split of the first c columns into k spans.
        std::vector<std::vector<double>> best(6, std::vector<double>(n + 1, 1e18));
        std::vector<std::vector<int>> from(6, std::vector<int>(n + 1, 0));
        // The only starting point: no columns in no spans. The other entries hold 1e18, which
        // marks a split not reached yet.
        best[0][0] = 0;
        // The bounds give every span at least one column: k spans need c >= k, and the k - 1 spans
        // before the last one need f >= k - 1. On equal cost the smaller f stays.
        for (int k = 1; k <= 5; ++k)
            for (int c = k; c <= n; ++c)
                for (int f = k - 1; f < c; ++f)
                    if (best[k - 1][f] + cost(f, c) < best[k][c]) {
                        best[k][c] = best[k - 1][f] + cost(f, c);
                        from[k][c] = f;
                    }
        // Walks back from the last span, whose end is column n. The step must read from[k][c]
        // before k is lowered, because the start of this span is the end of the one before it.
        // Spans are numbered from 0 in spanOf.
        for (int k = 5, c = n; k >= 1; c = from[k][c], --k)
            for (int i = from[k][c]; i < c; ++i) spanOf[i] = k - 1;
    }
    const int lastRow = ReportFormLayout::kFirstDataRow + rows - 1;
    const QString lastCol = xlsx::columnName(n);
    QStringList& out = *lines;
    for (int c = 0; c < n; ++c)
        out << QStringLiteral("colwidth %1 %2").arg(xlsx::columnName(c + 1)).arg(cols[c].chars);
    out << QStringLiteral("rowheight %1 %2").arg(ReportFormLayout::kCaptionRow).arg(kCaptionHeight)
        << QStringLiteral("rowheight %1 %2").arg(ReportFormLayout::kHeaderRow).arg(kHeaderHeight)
        << QStringLiteral("rowheight %1 %2").arg(ReportFormLayout::kTitleRow).arg(kTitleHeight)
        << QStringLiteral("rowheight %1 %2").arg(ReportFormLayout::kHeadingRow).arg(kHeadingHeight)
        << QStringLiteral("rowheight %1:%2 %3").arg(ReportFormLayout::kFirstDataRow).arg(lastRow).arg(kDataHeight);

    // Survey header: captions in row 1, the value cells a module fills in row 2.
    const QStringList captions = {QStringLiteral("地方整備局等"), QStringLiteral("事務所"), QStringLiteral("水系名"),
                                  damEdition ? QStringLiteral("ダム名") : QStringLiteral("河川名"), QStringLiteral("調査年度")};
    for (int k = 0; k < 5; ++k) {
        // First and last column of span k, counted from 1. For spanOf 0,0,1,1,2,3,4 and k = 1, the
        // forward search gives c1 = 3 and the backward search c2 = 4.
        const int c1 = int(std::find(spanOf.begin(), spanOf.end(), k) - spanOf.begin()) + 1;
        const int c2 = int(spanOf.rend() - std::find(spanOf.rbegin(), spanOf.rend(), k));
        for (int r : {ReportFormLayout::kCaptionRow, ReportFormLayout::kHeaderRow})
            if (c2 > c1) out << QStringLiteral("merge ") + rangeRef(r, c1, r, c2);
        out << QStringLiteral("cell %1 %2 size=%3 h=center v=center shrink fill=F2F2F2")
                   .arg(cellRef(ReportFormLayout::kCaptionRow, c1), quoted(captions[k]))
                   .arg(std::max(6.0, fontSize - 1))
            << QStringLiteral("format %1 h=left v=center shrink indent=1")
                   .arg(rangeRef(ReportFormLayout::kHeaderRow, c1, ReportFormLayout::kHeaderRow, c2));
    }
    out << QStringLiteral("format %1 fill=F2F2F2").arg(rangeRef(1, 1, 1, n))
        << QStringLiteral("border %1 all=thin").arg(rangeRef(1, 1, 2, n));

    // Title in row 3, centred, clear of column 1 where the no-data text goes.
    {
        // Column 1 is always kept free, and further columns too until 110 pt or a fifth of the
        // width is reached, but the last column is left for the title. Ten columns of 50 pt keep A
        // to C free (150 pt), so the title starts at D.
        double left = cols[0].points;
        int first = 1;
        while (first < n - 1 && left < std::max(kNoDataRoom, total * 0.2)) left += cols[first++].points;
        // The last column: the title fits (14 pt characters) and stands as near the middle as it can.
        const double need = title.size() * 14.0 * 1.05 + 6;
        int last = n - 1;
        double best = -1, right = left;
        for (int c = first; c < n; ++c) {
            right += cols[c].points;
            // The last column is considered even when the title does not fit, so there is always a
            // result; the shrink option of the title cell covers that case.
            if (right - left < need && c < n - 1) continue;
            // Distance between the middle of the title span and the middle of the table. In the
            // example above, a title of 10 characters needs 153 pt; D:G is the first span that
            // fits, and its middle is exactly 250 pt, so it wins.
            const double off = std::abs((left + right) / 2 - total / 2);
            if (best < 0 || off < best) {
                best = off;
                last = c;
            }
        }
        const int t1 = first + 1, t2 = std::max(t1, last + 1);
        if (t2 > t1) out << QStringLiteral("merge ") + rangeRef(ReportFormLayout::kTitleRow, t1, ReportFormLayout::kTitleRow, t2);
        // The two-argument arg() fills both markers in one pass, so a title that itself contains
        // "%2" is not altered.
        out << QStringLiteral("cell %1 %2 size=14 bold h=center v=center shrink")
                   .arg(cellRef(ReportFormLayout::kTitleRow, t1), quoted(title));
    }

    // The ruled table.
    for (int c = 0; c < n; ++c)
        out << QStringLiteral("cell %1 %2").arg(cellRef(ReportFormLayout::kHeadingRow, c + 1), quoted(cols[c].caption));
    out << QStringLiteral("format %1 h=center v=center wrap fill=F2F2F2")
               .arg(rangeRef(ReportFormLayout::kHeadingRow, 1, ReportFormLayout::kHeadingRow, n))
        << QStringLiteral("format %1 v=center wrap").arg(rangeRef(ReportFormLayout::kFirstDataRow, 1, lastRow, n))
        << QStringLiteral("border %1 all=thin").arg(rangeRef(ReportFormLayout::kHeadingRow, 1, lastRow, n))
        << QStringLiteral("border %1 bottom=double")
               .arg(rangeRef(ReportFormLayout::kHeadingRow, 1, ReportFormLayout::kHeadingRow, n))
        << QStringLiteral("border %1 outline=medium").arg(rangeRef(ReportFormLayout::kHeadingRow, 1, lastRow, n));

    out << QStringLiteral("page paper=A4 orientation=%1 margins=1.5,1.5,1.5,1.5 header=0.8 footer=0.8 center=h "
                          "fit=1x0 footer-center=\"&P / &N\"")
               .arg(landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"))
        << QStringLiteral("print-area A1:%1%2").arg(lastCol).arg(lastRow);
    return true;
}

// Names the workbook after the folder itself and builds everything in a local result, which is
// moved to *out only at the end; on failure *out is untouched.
bool AssembleTemplateFolder(const QString& folderIn, const QString& commonFolder, AssembledTemplate* out,
                            QString* error)
{
    const QDir folder(folderIn);
    const QString book = folder.dirName();
    const QString listPath = folder.filePath(kWorkbookFile);
    QStringList list;
    if (!readLines(listPath, &list, error)) return false;

    AssembledTemplate r;
    r.fileName = book + QStringLiteral(".xlsx");
    // Every line of the text must be added here, because entry N - 1 of origins has to describe
    // text line N.
    auto add = [&r](const QString& line, const QString& file, int lineNo) {
        r.text += line + u'\n';
        r.origins.push_back({file, lineNo});
    };
    // This line has no source line of its own, hence the 0.
    add(QStringLiteral("workbook ") + quoted(r.fileName), listPath, 0);

    bool dam = false, haveEdition = false;
    QString fontName = QStringLiteral("IPAPゴシック");
    double fontSize = 11;
    QSet<QString> used;
    for (int i = 0; i < list.size(); ++i) {
        const QString line = list[i].trimmed();
        const int lineNo = i + 1;
        auto fail = [&](const QString& why) {
            *error = QStringLiteral("%1:%2: %3").arg(listPath).arg(lineNo).arg(why);
            return false;
        };
        if (line.isEmpty() || line.startsWith(u'#')) continue;
        const QString word = line.section(u' ', 0, 0);
        const QString rest = line.section(u' ', 1).trimmed();
        if (word == QLatin1String("edition")) {
            if (rest != QLatin1String("river") && rest != QLatin1String("dam")) return fail(QStringLiteral("edition は river か dam です"));
            // Holds for the sheets that follow, whose files are expanded as soon as their sheet
            // line is read.
            dam = rest == QLatin1String("dam");
            haveEdition = true;
        } else if (word == QLatin1String("font")) {
            // Forms of earlier sheets would already have been measured with the old font.
            if (!r.sheets.isEmpty()) return fail(QStringLiteral("font は sheet より前に書きます"));
            const QStringList p = rest.split(u' ', Qt::SkipEmptyParts);
            bool ok = false;
            // The count is tested first, so p[1] exists when it is converted. The split at blanks
            // means that a font name containing a blank is refused.
            if (p.size() != 2 || (fontSize = p[1].toDouble(&ok), !ok) || fontSize <= 0) return fail(QStringLiteral("font 名前 大きさ と書きます"));
            fontName = p[0];
            add(line, listPath, lineNo);
        } else if (word == QLatin1String("sheet")) {
            const QString name = rest;
            if (name.isEmpty()) return fail(QStringLiteral("sheet の名前がありません"));
            // Excel takes sheet names that differ only in case as the same name.
            if (r.sheets.contains(name, Qt::CaseInsensitive)) return fail(QStringLiteral("同じ名前のシートがあります: ") + name);
            QString path = folder.filePath(name + QStringLiteral(".txt"));
            // The folder's own file comes first, so a workbook can replace a common sheet by a
            // file of the same name.
            if (!QFileInfo(path).isFile()) path = QDir(commonFolder).filePath(name + QStringLiteral(".txt"));
            if (!QFileInfo(path).isFile()) return fail(QStringLiteral("シート「%1」のファイルがありません").arg(name));
            used.insert(QFileInfo(path).absoluteFilePath());
            r.sheets << name;
            add(QStringLiteral("sheet ") + quoted(name), listPath, lineNo);
            // The lines of a sheet file, and of the shared layouts it includes.
            std::function<bool(const QString&, const QHash<QString, QString>&, int)> addBody =
                [&](const QString& file, const QHash<QString, QString>& vars, int depth) {
                    // Runs once for the sheet file and again for each include. Errors in this file
                    // go through bad, which names its own line; fail names the sheet line of
                    // workbook.txt.
                    QStringList body;
                    if (!readLines(file, &body, error)) return false;
                    // Set anew for each file, so a block left open in an included file ends with
                    // that file and the including one goes on with its own setting.
                    bool keep = true;  // "for river" / "for dam" / "for all": lines of one edition's workbooks
                    for (int j = 0; j < body.size(); ++j) {
                        auto bad = [&](const QString& why) {
                            *error = QStringLiteral("%1:%2: %3").arg(file).arg(j + 1).arg(why);
                            return false;
                        };
                        QString b = body[j].trimmed();
                        if (b.startsWith(u'#')) continue;
                        const QString w0 = b.section(u' ', 0, 0);
                        if (w0 == QLatin1String("for")) {
                            // Reported with fail because the missing line belongs in workbook.txt,
                            // not in the sheet file.
                            if (!haveEdition) return fail(QStringLiteral("for の前に edition を書きます"));
                            const QString which = b.section(u' ', 1).trimmed();
                            if (which != QLatin1String("river") && which != QLatin1String("dam") &&
                                which != QLatin1String("all"))
                                return bad(QStringLiteral("for は river, dam, all のどれかです"));
                            // For a river workbook, "for river" compares false with false and
                            // keeps the lines, while "for dam" compares true with false and drops
                            // them.
                            keep = which == QLatin1String("all") || (which == QLatin1String("dam")) == dam;
                            continue;
                        }
                        // Dropped lines are skipped before substitution, so a variable without a
                        // value does no harm in the other edition's block.
                        if (!keep) continue;
                        QString why;
                        if (!substituteVariables(&b, vars, &why)) return bad(why);
                        // The command word is read again because a variable may have supplied it.
                        const QString w = b.section(u' ', 0, 0);
                        if (w == QLatin1String("sheet") || w == QLatin1String("workbook") ||
                            w == QLatin1String("folder") || w == QLatin1String("font"))
                            return bad(w + QStringLiteral(" は workbook.txt に書きます"));
                        if (w == QLatin1String("include")) {
                            const QString name = b.section(u' ', 1, 1);
                            // A copy: the included file sees the variables of the including one,
                            // and its arguments replace them there without flowing back.
                            QHash<QString, QString> inner = vars;
                            // Keeps the name a plain file name, so that it cannot lead out of the
                            // common folder.
                            if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name.startsWith(u'.'))
                                return bad(QStringLiteral("include には共有フォルダのファイル名を書きます"));
                            if (!parseArguments(b.section(u' ', 2), &inner, &why)) return bad(why);
                            // The sheet file has depth 0, so four nested includes work and a fifth
                            // is refused. This also ends a file that includes itself.
                            if (depth >= kMaxIncludeDepth) return bad(QStringLiteral("include が深すぎます"));
                            const QString shared = QDir(commonFolder).filePath(name + QStringLiteral(".txt"));
                            if (!QFileInfo(shared).isFile())
                                return bad(QStringLiteral("include するファイルがありません: ") + name);
                            if (!addBody(shared, inner, depth + 1)) return false;
                        } else if (w == QLatin1String("form")) {
                            if (!haveEdition) return fail(QStringLiteral("form の前に edition を書きます"));
                            QStringList lines;
                            if (!ExpandFormCommand(b.section(u' ', 1), dam, fontName, fontSize, &lines, &why))
                                return bad(why);
                            // All lines of a form carry the position of the one form line, so a
                            // compiler error in any of them points there.
                            for (const QString& l : lines) add(l, file, j + 1);
                        } else {
                            add(b, file, j + 1);
                        }
                    }
                    return true;
                };
            // ${river-or-dam}: the caption of the header's river or dam name by the edition.
            QHash<QString, QString> vars;
            // Without an edition the variable stays undefined, and a line that uses it is reported
            // instead of getting a guessed caption.
            if (haveEdition)
                vars.insert(QStringLiteral("river-or-dam"), dam ? QStringLiteral("ダム名") : QStringLiteral("河川名"));
            if (!addBody(path, vars, 0)) return false;
        } else {
            return fail(QStringLiteral("workbook.txt には edition, font, sheet だけを書きます: ") + word);
        }
    }
    if (r.sheets.isEmpty()) {
        *error = listPath + QStringLiteral(": sheet がありません");
        return false;
    }
    // Every file of the folder belongs to a sheet: a file nothing names is a mistake.
    for (const QFileInfo& fi : folder.entryInfoList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        // Compared by absolute path, as stored when the sheet was found. Only this folder is
        // checked; unused files in the common folder are fine.
        if (fi.fileName() == kWorkbookFile || used.contains(fi.absoluteFilePath())) continue;
        *error = fi.filePath() + QStringLiteral(": どのシートにも使われていないファイルです");
        return false;
    }
    *out = std::move(r);
    return true;
}

// Gives an empty string with *error set when assembling or compiling fails; nothing is written to
// binDir before both have succeeded.
QString BuildTemplateFolder(const QString& folder, const QString& commonFolder, const QString& binDir, QString* error)
{
    AssembledTemplate a;
    if (!AssembleTemplateFolder(folder, commonFolder, &a, error)) return QString();
    xlsx::TemplateResult r;
    QString why;
    // The text has no file of its own, so "@" stands in for its name and marks the messages that
    // need translating.
    if (!xlsx::CompileTemplate(a.text, QStringLiteral("@"), &r, &why)) {
        // "@:N: reason" names a line of the assembled text: give its own file and line.
        static const QRegularExpression at(QStringLiteral(R"(^@:(\d+): (.*)$)"), QRegularExpression::DotMatchesEverythingOption);
        const auto m = at.match(why);
        // 0 when the message names no line; such a message is reported for the folder as a whole.
        const int n = m.hasMatch() ? m.captured(1).toInt() : 0;
        if (n >= 1 && n <= int(a.origins.size()))
            *error = QStringLiteral("%1:%2: %3").arg(a.origins[n - 1].file).arg(a.origins[n - 1].line).arg(m.captured(2));
        else
            *error = folder + QStringLiteral(": ") + why.mid(why.startsWith(QLatin1String("@: ")) ? 3 : 0);
        return QString();
    }
    return xlsx::WriteTemplateResult(r, binDir, error);
}

}  // namespace fendle::reports
