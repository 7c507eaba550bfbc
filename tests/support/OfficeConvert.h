#pragma once
// Files converted by the office suite (LibreOffice, headless), as a surveyor
// re-saves a workbook in it: the print layer's converter and argument list
// with another target format, one private user profile for the program (a
// conversion never touches the person's own profile, and the later ones of a
// program start warm). The setup script installs the office suite; without
// it a test fails with OfficeSuiteMissing() as its reason, never skips.

#include "platform/print/WorkbookPrint.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace fendle::test {

inline bool OfficeSuiteInstalled() { return !print::FindPdfConverter().isEmpty(); }

inline const char* OfficeSuiteMissing()
{
    return "LibreOffice (soffice) is not installed: the files it writes cannot be made";
}

// Converts `file` with the office suite into outDir as `format` ("xlsx",
// "xlsx:Calc MS Excel 2007 XML", ...), outDir being another folder than the
// file's. The new file's path; empty and why when the conversion failed.
// inputFilter, when given, tells the suite how to read the file
// ("CSV:44,34,76,1": comma, quote, UTF-8, from line 1).
inline QString ConvertWithOfficeSuite(const QString& file, const QString& format, const QString& outDir, QString* why,
                                      const QString& inputFilter = QString())
{
    const QString program = print::FindPdfConverter();
    if (program.isEmpty()) {
        *why = QString::fromLatin1(OfficeSuiteMissing());
        return QString();
    }
    static TempFolder profile;
    print::SeedConverterProfile(profile.path());
    QStringList args = print::PdfConvertArguments(QFileInfo(file).absoluteFilePath(), outDir, profile.path());
    const qsizetype target = args.indexOf(QStringLiteral("--convert-to")) + 1;
    if (target <= 0 || target >= args.size()) {
        *why = QStringLiteral("the converter's arguments have no target format");
        return QString();
    }
    args[target] = format;
    if (!inputFilter.isEmpty()) args.insert(target - 1, QStringLiteral("--infilter=") + inputFilter);
    const QString made = outDir + u'/' + QFileInfo(file).completeBaseName() + u'.' + format.section(u':', 0, 0);
    QFile::remove(made);
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(kHangGuardMs * 5)) {
        p.kill();
        p.waitForFinished(kHangGuardMs);
        *why = QStringLiteral("the office suite did not finish converting ") + file;
        return QString();
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0 || !QFileInfo(made).isFile()) {
        *why = QStringLiteral("the office suite made no %1 of %2 (exit %3): %4")
                   .arg(format, file)
                   .arg(p.exitCode())
                   .arg(QString::fromLocal8Bit(p.readAllStandardError()).trimmed());
        return QString();
    }
    return made;
}

}  // namespace fendle::test
