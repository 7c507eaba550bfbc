// The independent-reader helper: it checks the reader's Python modules before
// running a script and names the Debian package of a missing one; several
// workbooks read in one run give each the view a run of its own gives.

#include "platform/xlsx/OpenpyxlDump.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/Worksheet.h"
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
