// The independent-reader helper: it checks the reader's Python modules before
// running a script and names the Debian package of a missing one; several
// workbooks read in one run give each the view a run of its own gives.

#include "platform/xlsx/OpenpyxlDump.h"
#include "platform/xlsx/Range.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/Worksheet.h"
#include "platform/xlsx/XlConstants.h"
#include "platform/xlsx/Zip.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>

using namespace fendle;

namespace {

// Puts a folder first on the interpreter's module path for the test's length.
class PythonPathGuard {
public:
    explicit PythonPathGuard(const QString& folder) : had_(qEnvironmentVariableIsSet("PYTHONPATH")), old_(qgetenv("PYTHONPATH"))
    {
        qputenv("PYTHONPATH", QFile::encodeName(folder));
    }
    ~PythonPathGuard()
    {
        if (had_)
            qputenv("PYTHONPATH", old_);
        else
            qunsetenv("PYTHONPATH");
    }

private:
    bool had_;
    QByteArray old_;
};

// A package of that name whose import fails, as when its Debian package is missing.
void shadowModule(const test::TempFolder& dir, const QString& module)
{
    ASSERT_TRUE(QDir(dir.path()).mkpath(module));
    QFile init(dir.file(module + QStringLiteral("/__init__.py")));
    ASSERT_TRUE(init.open(QIODevice::WriteOnly));
    init.write("raise ImportError('not installed')\n");
}

}  // namespace

TEST(IndependentReader, RunsTheScriptWithItsArgumentsWhenEveryModuleImports)
{
    // Fails on a machine without python3-pil or python3-openpyxl, naming the package.
    const test::ReaderRun run =
        test::runReaderScript(QStringLiteral("import sys\nprint(sys.argv[1] + '|' + sys.argv[2])\n"),
                              {QStringLiteral("引数 1"), QStringLiteral("b")}, true);
    ASSERT_TRUE(run.ok) << run.error.toStdString();
    EXPECT_EQ(QString::fromUtf8(run.output).trimmed(), QStringLiteral("引数 1|b"));
}

TEST(IndependentReader, AMissingModuleFailsNamingItsDebianPackage)
{
    test::TempFolder shadow;
    shadowModule(shadow, QStringLiteral("PIL"));
    test::TempFolder tmp;
    const QString marker = tmp.file(QStringLiteral("ran"));
    PythonPathGuard guard(shadow.path());

    // The script itself never runs: a reader without Pillow would silently drop pictures.
    const test::ReaderRun run = test::runReaderScript(
        QStringLiteral("import sys\nopen(sys.argv[1], 'w').write('x')\n"), {marker}, true);
    EXPECT_FALSE(run.ok);
    EXPECT_TRUE(run.error.contains(QStringLiteral("python3-pil"))) << run.error.toStdString();
    EXPECT_FALSE(run.error.contains(QStringLiteral("python3-openpyxl"))) << run.error.toStdString();
    EXPECT_FALSE(QFile::exists(marker));

    // The dump of a workbook says the same instead of giving a view without pictures.
    const QJsonObject d = test::openpyxlDump(tmp.file(QStringLiteral("any.xlsx")));
    EXPECT_TRUE(d.value(QStringLiteral("error")).toString().contains(QStringLiteral("python3-pil")));
    EXPECT_FALSE(d.contains(QStringLiteral("sheets")));
}

TEST(IndependentReader, EveryMissingPackageIsNamed)
{
    const test::ReaderRun run = test::runReaderScript(
        QStringLiteral("print('ran')\n"), {}, true,
        {{QStringLiteral("openpyxl"), QStringLiteral("python3-openpyxl")},
         {QStringLiteral("fendle_absent_one"), QStringLiteral("python3-absent-one")},
         {QStringLiteral("fendle_absent_two"), QStringLiteral("python3-absent-two")}});
    EXPECT_FALSE(run.ok);
    EXPECT_TRUE(run.error.contains(QStringLiteral("python3-absent-one, python3-absent-two"))) << run.error.toStdString();
    EXPECT_FALSE(run.error.contains(QStringLiteral("python3-openpyxl")));
    EXPECT_TRUE(run.output.isEmpty());
}

TEST(IndependentReader, SeveralWorkbooksInOneRunEachGiveTheViewOfARunOfTheirOwn)
{
    test::TempFolder tmp;
    QStringList books;
    for (const QString& text : {QStringLiteral("一冊目"), QStringLiteral("二冊目")}) {
        auto wb = xlsx::Workbook::create();
        ASSERT_TRUE(wb->renameSheet(wb->sheet(1), text));
        wb->sheet(1)->cells(2, 3).setText(text);
        books << tmp.file(text + QStringLiteral(".xlsx"));
        QString why;
        ASSERT_TRUE(wb->saveAs(books.last(), &why)) << why.toStdString();
    }
    // A file the reader cannot open, between the two: only its own view fails.
    const QString damaged = tmp.file(QStringLiteral("damaged.xlsx"));
    {
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("PK not a workbook");
    }
    const std::vector<QJsonObject> views = test::openpyxlDumps({books[0], damaged, books[1]});
    ASSERT_EQ(views.size(), 3u);
    const QJsonObject first = test::openpyxlDump(books[0]), second = test::openpyxlDump(books[1]);
    ASSERT_FALSE(first.contains(QStringLiteral("error"))) << first.value(QStringLiteral("error")).toString().toStdString();
    EXPECT_EQ(first.value(QStringLiteral("sheets")).toArray(), QJsonArray{QStringLiteral("一冊目")});
    // Compared as text, so that a failure shows the views.
    auto text = [](const QJsonObject& o) { return QJsonDocument(o).toJson(QJsonDocument::Compact).toStdString(); };
    EXPECT_EQ(text(views[0]), text(first));
    EXPECT_EQ(text(views[2]), text(second));
    EXPECT_NE(text(views[0]), text(views[2]));
    EXPECT_TRUE(views[1].value(QStringLiteral("error")).toString().contains(QStringLiteral("damaged.xlsx")))
        << QJsonDocument(views[1]).toJson().toStdString();
    EXPECT_FALSE(views[1].contains(QStringLiteral("sheets")));

    // Without a module of the reader, every view says which package is missing.
    test::TempFolder shadow;
    shadowModule(shadow, QStringLiteral("PIL"));
    PythonPathGuard guard(shadow.path());
    for (const QJsonObject& v : test::openpyxlDumps(books)) {
        EXPECT_TRUE(v.value(QStringLiteral("error")).toString().contains(QStringLiteral("python3-pil")));
        EXPECT_FALSE(v.contains(QStringLiteral("sheets")));
    }
    EXPECT_TRUE(test::openpyxlDumps({}).empty());
}

// The reader's package check counts a row of height 0 as an error: a
// workbook the engine wrote, its hidden row given ht="0" in the file (as a
// writer that stores a hidden row as no height would), fails the read
// naming the row; the file as written, hidden and with a height, reads.
TEST(IndependentReader, ARowOfHeightZeroFailsTheRead)
{
    test::TempFolder tmp;
    QString err;
    auto wb = xlsx::Workbook::create();
    xlsx::Worksheet* ws = wb->sheet(1);
    for (int r = 1; r <= 4; ++r) ws->cells(r, 1).setText(QStringLiteral("行%1").arg(r));
    ws->setRowHeight(3, 0);
    const QString written = tmp.file(QStringLiteral("written.xlsx"));
    ASSERT_TRUE(wb->saveAs(written, &err)) << err.toStdString();
    EXPECT_FALSE(test::openpyxlDump(written).contains(QStringLiteral("error")));

    QMap<QString, QByteArray> members;
    ASSERT_TRUE(xlsx::readZip(written, &members, &err)) << err.toStdString();
    std::vector<std::pair<QString, QByteArray>> parts;
    bool flattened = false;
    for (auto it = members.cbegin(); it != members.cend(); ++it) {
        QByteArray data = it.value();
        if (it.key() == QStringLiteral("xl/worksheets/sheet1.xml")) {
            const QByteArray row = "<row r=\"3\"";
            const qsizetype at = data.indexOf(row);
            ASSERT_GE(at, 0);
            const qsizetype end = data.indexOf('>', at);
            data.replace(at, end - at, row + " ht=\"0\" customHeight=\"1\" hidden=\"1\"");
            flattened = true;
        }
        parts.emplace_back(it.key(), data);
    }
    ASSERT_TRUE(flattened);
    const QString flat = tmp.file(QStringLiteral("flat.xlsx"));
    ASSERT_TRUE(xlsx::writeZip(flat, parts, &err)) << err.toStdString();
    const QJsonObject d = test::openpyxlDump(flat);
    ASSERT_TRUE(d.contains(QStringLiteral("error")));
    EXPECT_TRUE(d.value(QStringLiteral("error")).toString().contains(QStringLiteral("rows of height 0 (1, from row 3)")))
        << d.value(QStringLiteral("error")).toString().toStdString();
}

// The reader works out the borders and protection of a merged area's cells
// once per kind of cell (merged_borders.py): loaded so, a workbook holds the
// same cells with the same style indexes and the same lists of borders and
// protections as openpyxl's own way gives, cell by cell. The workbook has
// areas of every edge and weight, anchors of several borders, areas whose
// corner cells take two edges, neighbours sharing an edge, one-row and
// one-column areas and areas without a border.
TEST(IndependentReader, TheQuickMergedAreasGiveTheReadersOwnView)
{
    test::TempFolder tmp;
    QString err;
    auto wb = xlsx::Workbook::create();
    xlsx::Worksheet* ws = wb->sheet(1);
    const int styles[] = {xlsx::xlContinuous, xlsx::xlDouble, xlsx::xlDash, xlsx::xlDashDot};
    const int weights[] = {xlsx::xlThin, xlsx::xlMedium, xlsx::xlThick};
    const int edges[] = {xlsx::xlEdgeLeft, xlsx::xlEdgeTop, xlsx::xlEdgeRight, xlsx::xlEdgeBottom};
    int areas = 0;
    for (int block = 0; block < 24; ++block) {
        const int r = 1 + (block / 4) * 4, c = 1 + (block % 4) * 5;
        const int rows = 1 + block % 3, cols = 1 + (block / 3) % 4;
        xlsx::Range area = ws->range(r, c, r + rows - 1, c + cols - 1);
        ws->cells(r, c).setText(QStringLiteral("区%1").arg(block));
        // Some edges of some weight, or none: every fourth area has no border.
        if (block % 4 != 3)
            for (int e = 0; e < 4; ++e)
                if ((block >> e) & 1 || e == block % 4) area.setBorder(edges[e], styles[(block + e) % 4], weights[(block + e) % 3]);
        // The bottom-right cell's own edges, which openpyxl gives the anchor.
        if (block % 5 == 1) ws->range(r + rows - 1, c + cols - 1, r + rows - 1, c + cols - 1).setBorder(xlsx::xlEdgeBottom, xlsx::xlDouble, xlsx::xlThick);
        if (rows * cols > 1) {
            area.merge();
            ++areas;
        }
    }
    // Two neighbours sharing an edge, each with its own border of it.
    xlsx::Range left = ws->range(30, 1, 32, 3), right = ws->range(30, 4, 32, 6);
    left.setBorderAround(xlsx::xlContinuous, xlsx::xlThick);
    right.setBorderAround(xlsx::xlDash, xlsx::xlThin);
    left.merge();
    right.merge();
    areas += 2;
    const QString path = tmp.file(QStringLiteral("areas.xlsx"));
    ASSERT_TRUE(wb->saveAs(path, &err)) << err.toStdString();

    // What the load leaves: every cell's kind and style indexes, the lists
    // the indexes point into, and which way the areas were worked out.
    const QString script = QStringLiteral(
        "import json, sys, warnings, openpyxl\n"
        "from openpyxl.worksheet import merge\n"
        "warnings.simplefilter('ignore')\n"
        "wb = openpyxl.load_workbook(sys.argv[1])\n"
        "out = {'way': merge.MergedCellRange.format.__module__, 'areas': 0, 'cells': {},\n"
        "       'borders': [repr(b) for b in wb._borders], 'protections': [repr(p) for p in wb._protections]}\n"
        "for ws in wb.worksheets:\n"
        "    out['areas'] += len(ws.merged_cells.ranges)\n"
        "    for (r, c), cell in sorted(ws._cells.items()):\n"
        "        out['cells']['%s!%d,%d' % (ws.title, r, c)] = [type(cell).__name__, list(cell._style)]\n"
        "print(json.dumps(out))\n");
    const test::ReaderRun quick = test::runReaderScript(script, {path}, true);
    const test::ReaderRun plain = test::runReaderScript(script, {path}, true, test::readerModules(), true);
    ASSERT_TRUE(quick.ok) << quick.error.toStdString();
    ASSERT_TRUE(plain.ok) << plain.error.toStdString();
    QJsonObject q = QJsonDocument::fromJson(quick.output).object(), p = QJsonDocument::fromJson(plain.output).object();
    EXPECT_EQ(p.value(QStringLiteral("way")).toString(), QStringLiteral("openpyxl.worksheet.merge"));
    EXPECT_NE(q.value(QStringLiteral("way")).toString(), QStringLiteral("openpyxl.worksheet.merge")) << "the quick way was not loaded";
    EXPECT_EQ(p.value(QStringLiteral("areas")).toInt(), areas);
    EXPECT_GT(p.value(QStringLiteral("borders")).toArray().size(), 10) << "the workbook should hold borders of many kinds";
    q.remove(QStringLiteral("way"));
    p.remove(QStringLiteral("way"));
    EXPECT_EQ(q.value(QStringLiteral("borders")), p.value(QStringLiteral("borders")));
    EXPECT_EQ(q.value(QStringLiteral("protections")), p.value(QStringLiteral("protections")));
    const QJsonObject qc = q.value(QStringLiteral("cells")).toObject(), pc = p.value(QStringLiteral("cells")).toObject();
    EXPECT_EQ(qc.keys(), pc.keys());
    int differ = 0;
    for (auto it = pc.begin(); it != pc.end(); ++it)
        if (qc.value(it.key()) != it.value() && ++differ <= 5)
            ADD_FAILURE() << it.key().toStdString() << ": " << QJsonDocument(QJsonArray{qc.value(it.key())}).toJson(QJsonDocument::Compact).toStdString()
                          << " where openpyxl's own way gives " << QJsonDocument(QJsonArray{it.value()}).toJson(QJsonDocument::Compact).toStdString();
    EXPECT_EQ(differ, 0);
}
