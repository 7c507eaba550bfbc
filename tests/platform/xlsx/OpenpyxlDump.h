#pragma once
// Runs the independent reader (python3-openpyxl) on a workbook and hands the
// tests its view of the file as JSON.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>

namespace fendle::test {

inline QString pythonProgram()
{
    // The system interpreter carries the Debian openpyxl package.
    return QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                              : QStringLiteral("python3");
}

// The reader's view of the workbook; an empty object with "error" set when it failed.
inline QJsonObject openpyxlDump(const QString& path)
{
    QProcess p;
    p.start(pythonProgram(), {QStringLiteral(FENDLE_SOURCE_DIR "/tests/platform/xlsx/openpyxl_dump.py"), path});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) {
        QJsonObject e;
        e.insert(QStringLiteral("error"), QString::fromUtf8(p.readAllStandardError()) + p.errorString());
        return e;
    }
    QJsonObject out = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    // A package that a spreadsheet program would have to repair counts as a failed read.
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

}  // namespace fendle::test
