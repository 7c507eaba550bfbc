// Writes the input-data list forms: for each table of the list-printing form
// table, a field for every catalogue position the table's rows hold (and a
// name field beside each code), labelled, for every record of a page.
//   listforms DATA_DIR OUT_DIR
// A form whose records fit as rows of a ruled table goes on A4 (portrait,
// else landscape); a wider one prints each record as label and value pairs on
// A3. The title of a form already in OUT_DIR is kept.

#include "export/ProjectCsvExport.h"
#include "foundation/DatabaseSet.h"
#include "foundation/DbAccess.h"
#include "foundation/ListPrint.h"
#include "foundation/Settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>
#include <cmath>

using namespace fendle;

namespace {

// One printed column: a value field or the name field beside a code.
struct Item {
    QString label;
    QString field;  // without "_i"
    double weight = 1;
};

QString num(double v)
{
    QString s = QString::number(std::round(v * 10) / 10, 'f', 1);
    if (s.endsWith(QStringLiteral(".0"))) s.chop(2);
    return s;
}

QString quoted(const QString& t) { return u'"' + QString(t).replace(u'"', QStringLiteral("\"\"")) + u'"'; }

struct Page {
    QString paper;
    bool landscape = false;
    double width = 0, height = 0;
};

Page page(const QString& paper, bool landscape)
{
    Page p{paper, landscape, paper == u"A3" ? 297.0 : 210.0, paper == u"A3" ? 420.0 : 297.0};
    if (landscape) std::swap(p.width, p.height);
    return p;
}

// Title and header block (region, office, water system, river, year, project, count, page).
void header(QStringList& out, const QString& title, const Page& p)
{
    const double w = p.width - 24;
    out << QStringLiteral("TEXT 12 10 %1 9 C 15 %2").arg(num(w), quoted(title));
    struct Cell {
        const char* label;
        double share;
        const char* align;
    };
    const std::vector<std::vector<Cell>> rows = {
        {{"地建名", 26.5, "L"}, {"事務所", 37.1, "L"}, {"水系", 26.5, "L"}, {"河川名", 31.8, "L"}},
        {{"年度", 15.9, "L"}, {"業務名", 74.3, "L"}, {"データ件数", 18.6, "R"}, {"頁", 13.3, "R"}}};
    double y = 22;
    for (const auto& row : rows) {
        double labels = 16.0 * row.size(), shares = 0;
        for (const Cell& c : row) shares += c.share;
        const double scale = (w - labels) / shares;
        double x = 12;
        for (const Cell& c : row) {
            const QString label = QString::fromUtf8(c.label);
            out << QStringLiteral("RECT %1 %2 16 6.5 0.2").arg(num(x), num(y));
            out << QStringLiteral("TEXT %1 %2 16 6.5 C 8 %3").arg(num(x), num(y), quoted(label));
            x += 16;
            const double vw = c.share * scale;
            out << QStringLiteral("RECT %1 %2 %3 6.5 0.2").arg(num(x), num(y), num(vw));
            out << QStringLiteral("FIELD %1 %2 %3 %4 6.5 %5 9").arg(label, num(x), num(y), num(vw), QString::fromLatin1(c.align));
            x += vw;
        }
        y += 6.5;
    }
}

// Records as rows of a ruled table; false when the columns do not fit.
bool tableLayout(QStringList& out, const std::vector<Item>& items, int perPage, const Page& p)
{
    const double left = 12, top = 40, headRow = 7, no = 12;
    const double width = p.width - 24;
    const double body = p.height - 12 - top - headRow;
    double weights = 0;
    for (const Item& it : items) weights += it.weight;
    const double unit = (width - no) / std::max(weights, 1.0);
    if (!items.empty() && unit * 1.0 < 15) return false;
    const double rowH = std::min(12.0, std::floor(body / perPage * 10) / 10);
    if (rowH < 5) return false;
    const double bottom = top + headRow + rowH * perPage;
    out << QStringLiteral("RECT %1 %2 %3 %4 0.4").arg(num(left), num(top), num(width), num(bottom - top));
    out << QStringLiteral("TEXT %1 %2 %3 %4 C 8 \"No\"").arg(num(left), num(top), num(no), num(headRow));
    double x = left + no;
    std::vector<double> xs;
    for (const Item& it : items) {
        const double w = it.weight * unit;
        out << QStringLiteral("TEXT %1 %2 %3 %4 C 7 %5").arg(num(x), num(top), num(w), num(headRow), quoted(it.label));
        out << QStringLiteral("LINE %1 %2 %1 %3 0.2").arg(num(x), num(top), num(bottom));
        xs.push_back(x);
        x += w;
    }
    out << QStringLiteral("LINE %1 %2 %3 %2 0.4").arg(num(left), num(top + headRow), num(left + width));
    const int size = rowH < 7 ? 8 : 9;
    for (int i = 1; i <= perPage; ++i) {
        const double y = top + headRow + rowH * (i - 1);
        if (i > 1) out << QStringLiteral("LINE %1 %2 %3 %2 0.1").arg(num(left), num(y), num(left + width));
        out << QStringLiteral("FIELD Cnt_%1 %2 %3 %4 %5 R %6").arg(i).arg(num(left), num(y), num(no), num(rowH)).arg(size);
        for (size_t k = 0; k < items.size(); ++k)
            out << QStringLiteral("FIELD %1_%2 %3 %4 %5 %6 L %7")
                       .arg(items[k].field)
                       .arg(i)
                       .arg(num(xs[k]), num(y), num(items[k].weight * unit), num(rowH))
                       .arg(size);
    }
    return true;
}

// Each record as label and value pairs, several pairs a line; false when the
// records of a page do not fit.
bool pairLayout(QStringList& out, const std::vector<Item>& items, int perPage, const Page& p, double pair, double lineH)
{
    const double left = 12, top = 40, no = 10, label = pair * 0.43;
    const double width = p.width - 24;
    const int labelSize = lineH < 4 ? 5 : 6, valueSize = lineH < 4 ? 6 : 7;
    const int perLine = std::max(1, static_cast<int>((width - no) / pair));
    const int lines = std::max(1, static_cast<int>((items.size() + perLine - 1) / perLine));
    const double block = lines * lineH + 2;
    if (top + block * perPage > p.height - 12) return false;
    out << QStringLiteral("RECT %1 %2 %3 %4 0.4").arg(num(left), num(top), num(width), num(block * perPage));
    for (int i = 1; i <= perPage; ++i) {
        const double y0 = top + block * (i - 1);
        if (i > 1) out << QStringLiteral("LINE %1 %2 %3 %2 0.2").arg(num(left), num(y0), num(left + width));
        out << QStringLiteral("FIELD Cnt_%1 %2 %3 %4 %5 R 7").arg(i).arg(num(left), num(y0 + 1), num(no - 1), num(lineH));
        if (items.empty() && i == 1)
            out << QStringLiteral("TEXT %1 %2 %3 %4 L 7 \"（この一覧に印刷する列はありません）\"").arg(num(left + no), num(y0 + 1), num(width - no), num(lineH));
        for (size_t k = 0; k < items.size(); ++k) {
            const double x = left + no + pair * (k % perLine);
            const double y = y0 + 1 + lineH * (k / perLine);
            out << QStringLiteral("TEXT %1 %2 %3 %4 L %5 %6").arg(num(x), num(y), num(label), num(lineH)).arg(labelSize).arg(quoted(items[k].label));
            out << QStringLiteral("FIELD %1_%2 %3 %4 %5 %6 L %7")
                       .arg(items[k].field)
                       .arg(i)
                       .arg(num(x + label), num(y), num(pair - label - 1), num(lineH))
                       .arg(valueSize);
        }
    }
    return true;
}

QString existingTitle(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QString();
    static const QRegularExpression form(QStringLiteral("^FORM \"(.*)\"$"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = form.match(QString::fromUtf8(f.readAll()));
    return m.hasMatch() ? m.captured(1).replace(QStringLiteral("\"\""), QStringLiteral("\"")) : QString();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 2) {
        err << "usage: listforms DATA_DIR OUT_DIR\n";
        return 2;
    }
    QTemporaryDir tmp;
    QString why;
    if (!tmp.isValid() || !BuildDatabaseSet(tmp.path(), args[0], true, &why)) {
        err << "cannot build a database set: " << why << "\n";
        return 1;
    }
    AppConfig.InputDbPath = tmp.filePath(DatabaseFileName(DbRole::Input));
    AppConfig.MasterDbPath = tmp.filePath(DatabaseFileName(DbRole::Master));
    AppConfig.MokurokuDbPath = tmp.filePath(DatabaseFileName(DbRole::Catalog));
    if (!OpenInputDatabases()) {
        err << "cannot open the database set\n";
        return 1;
    }
    // Each form once, from the first table that names it.
    QStringList tables, files;
    for (const QString& table : FormTableNames()) {
        QString file;
        FormForTable(table, file);
        if (files.contains(file)) continue;
        files << file;
        tables << table;
    }
    QDir().mkpath(args[1]);
    int written = 0;
    for (const QString& table : tables) {
        QString file;
        const int perPage = FormForTable(table, file);
        CsvColumnList held;
        CsvHeldPositions(table, held);  // no entry: no columns
        std::vector<Item> items;
        for (CsvFieldDef c : held) {
            FullWidthDigitsToHalf(c.name);
            const QString name = PrintFieldName(c.name);
            const bool code = c.kind == kCsvKindCode;
            items.push_back({name, name, c.kind == kCsvKindText ? 2.0 : code ? 1.0 : 1.0});
            if (code) items.push_back({name + QStringLiteral("名"), name + u'M', 1.5});
        }
        const QString path = args[1] + u'/' + file;
        QString title = existingTitle(path);
        if (title.isEmpty()) title = table.mid(2) + QStringLiteral("一覧");
        QStringList body;
        Page used;
        bool placed = false;
        for (const Page& p : {page(QStringLiteral("A4"), false), page(QStringLiteral("A4"), true)}) {
            body.clear();
            if ((placed = tableLayout(body, items, perPage, p))) {
                used = p;
                break;
            }
        }
        // Pairs as roomy as the page allows: wider pairs and taller lines first.
        for (const auto& [pair, lineH] : std::vector<std::pair<double, double>>{{56, 4}, {48, 4}, {56, 3}, {48, 3}, {42, 3}}) {
            for (const Page& p : {page(QStringLiteral("A3"), true), page(QStringLiteral("A3"), false)}) {
                if (placed) break;
                body.clear();
                if ((placed = pairLayout(body, items, perPage, p, pair, lineH))) used = p;
            }
        }
        if (!placed) {
            err << file << ": the records of a page do not fit\n";
            return 1;
        }
        QStringList out;
        out << QStringLiteral("# %1: %2（1頁 %3 件）。listforms が書き出した用紙").arg(title, table).arg(perPage);
        out << QStringLiteral("FORM %1").arg(quoted(title));
        out << QStringLiteral("PAGE %1 %2").arg(used.paper, used.landscape ? QStringLiteral("LANDSCAPE") : QStringLiteral("PORTRAIT"));
        out << QStringLiteral("FONT \"IPAGothic\" 9");
        header(out, title, used);
        out << body;
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write((out.join(u'\n') + u'\n').toUtf8()) < 0) {
            err << "cannot write " << path << "\n";
            return 1;
        }
        ++written;
    }
    CloseInputDatabaseHandles();
    err << written << " forms written\n";
    return 0;
}
