#pragma once
// Runs the independent reader (python3-openpyxl) on a workbook and hands the
// tests its view of the file as JSON.
//
// Every run first checks that the Python modules the reader needs import, in
// the same interpreter, and otherwise fails with a message naming the Debian
// packages to install: without python3-pil openpyxl silently loads no
// pictures, which must never look like a wrong picture count.

#include "support/TestEnv.h"
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace fendle::test {

inline QString pythonProgram()
{
    // The system interpreter carries the Debian openpyxl package.
    return QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                              : QStringLiteral("python3");
}

// A Python module the reader imports and the Debian package that provides it.
using PythonModule = std::pair<QString, QString>;

// openpyxl itself, and Pillow, without which openpyxl drops every picture.
inline std::vector<PythonModule> readerModules()
{
    return {{QStringLiteral("openpyxl"), QStringLiteral("python3-openpyxl")},
            {QStringLiteral("PIL"), QStringLiteral("python3-pil")}};
}

// What one run of a reader script gave: its standard output, or why it failed.
struct ReaderRun {
    bool ok = false;
    QByteArray output;
    QString error;
};

// Runs a reader script (a file, or the text of one when inlineScript is set)
// with its arguments, after checking that every module imports. A missing
// module fails the run with "missing Debian packages: …". Unless
// plainMergedAreas is set, openpyxl works out the borders and protection of
// the cells of a merged area once per kind of cell (merged_borders.py): the
// same cells and styles, without the nine tenths of a large template's load
// that openpyxl spends giving them one cell at a time.
inline ReaderRun runReaderScript(const QString& script, const QStringList& args, bool inlineScript = false,
                                 const std::vector<PythonModule>& modules = readerModules(), bool plainMergedAreas = false)
{
    // The check runs in the interpreter that then runs the script: exit 3 and
    // the missing packages, one a line, on standard error.
    QString prelude = QStringLiteral(
        "import importlib, runpy, sys\n"
        "need = sys.argv[1].split(',')\n"
        "missing = []\n"
        "for entry in need:\n"
        "    module, package = entry.split('=')\n"
        "    try:\n"
        "        importlib.import_module(module)\n"
        "    except Exception:\n"
        "        missing.append(package)\n"
        "if missing:\n"
        "    sys.stderr.write('\\n'.join(missing))\n"
        "    sys.exit(3)\n"
        "inline, script, quick = sys.argv[2], sys.argv[3], sys.argv[4]\n"
        "if quick:\n"
        "    runpy.run_path(quick)\n"
        "sys.argv = ['-c' if inline == '1' else script] + sys.argv[5:]\n"
        "if inline == '1':\n"
        "    exec(compile(script, '<reader>', 'exec'), {'__name__': '__main__'})\n"
        "else:\n"
        "    runpy.run_path(script, run_name='__main__')\n");
    QStringList need;
    for (const auto& [module, package] : modules) need << module + QLatin1Char('=') + package;
    QProcess p;
    p.start(pythonProgram(), QStringList{QStringLiteral("-c"), prelude, need.join(QLatin1Char(',')),
                                         inlineScript ? QStringLiteral("1") : QStringLiteral("0"), script,
                                         plainMergedAreas ? QString() : QStringLiteral(FENDLE_SOURCE_DIR "/tests/platform/xlsx/merged_borders.py")} +
                                 args);
    ReaderRun run;
    if (!p.waitForFinished(fendle::test::kProgramGuardMs)) {
        run.error = QStringLiteral("the independent reader did not finish: ") + p.errorString();
        return run;
    }
    const QString err = QString::fromUtf8(p.readAllStandardError()).trimmed();
    if (p.exitStatus() == QProcess::NormalExit && p.exitCode() == 3) {
        run.error = QStringLiteral("the independent reader cannot run: missing Debian packages: ") +
                    err.split(QLatin1Char('\n')).join(QStringLiteral(", ")) +
                    QStringLiteral(" (install them with apt-get, or run scripts/test, which installs them)");
        return run;
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        run.error = err.isEmpty() ? p.errorString() : err;
        return run;
    }
    run.ok = true;
    run.output = p.readAllStandardOutput();
    return run;
}

// The reader's view as the tests take it: a package that a spreadsheet
// program would have to repair counts as a failed read ("error" set).
inline QJsonObject readerView(QJsonObject out)
{
    const QJsonArray problems = out.value(QStringLiteral("packageErrors")).toArray();
    if (!problems.isEmpty()) {
        QString text;
        for (const auto& e : problems) text += e.toString() + QLatin1Char('\n');
        QJsonObject e;
        e.insert(QStringLiteral("error"), text);
        return e;
    }
    return out;
}

// The reader's view of the workbook; an empty object with "error" set when it failed.
inline QJsonObject openpyxlDump(const QString& path)
{
    const ReaderRun run = runReaderScript(QStringLiteral(FENDLE_SOURCE_DIR "/tests/platform/xlsx/openpyxl_dump.py"), {path});
    if (!run.ok) {
        QJsonObject e;
        e.insert(QStringLiteral("error"), run.error);
        return e;
    }
    return readerView(QJsonDocument::fromJson(run.output).object());
}

// The reader's view of each workbook, in the order of paths, from one run of
// the reader: the interpreter starts and imports openpyxl and Pillow once (a
// third of a CPU-second a run) for all of them. Each view is what
// openpyxlDump gives for its workbook, "error" set for one the reader could
// not read (or all of them when the reader did not run).
inline std::vector<QJsonObject> openpyxlDumps(const QStringList& paths)
{
    std::vector<QJsonObject> views(size_t(paths.size()));
    if (paths.isEmpty()) return views;
    TempFolder folder;
    const ReaderRun run = runReaderScript(QStringLiteral(FENDLE_SOURCE_DIR "/tests/platform/xlsx/openpyxl_dump.py"),
                                          QStringList{QStringLiteral("--each"), folder.path()} + paths);
    for (qsizetype i = 0; i < paths.size(); ++i) {
        QJsonObject& view = views[size_t(i)];
        QFile f(folder.file(QStringLiteral("%1.json").arg(i)));
        if (!run.ok || !f.open(QIODevice::ReadOnly)) {
            view.insert(QStringLiteral("error"), run.ok ? QStringLiteral("the reader left no view of ") + paths[i] : run.error);
            continue;
        }
        QJsonParseError parsed;
        const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &parsed);
        if (!doc.isObject()) {
            view.insert(QStringLiteral("error"), QStringLiteral("the reader's view of %1 is no JSON object: %2").arg(paths[i], parsed.errorString()));
            continue;
        }
        view = readerView(doc.object());
    }
    return views;
}

}  // namespace fendle::test
