#include "platform/print/WorkbookPrint.h"

#include "platform/os/FileSync.h"
#include "platform/ui/MessageService.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace fendle::print {

namespace {
bool g_converterOverridden = false;
QString g_converter;
std::function<bool(const QUrl&)> g_opener;
std::function<bool(const QString&, const QStringList&)> g_starter;

const QString kTitle = QStringLiteral("印刷");

bool openFile(const QString& path)
{
    const QUrl url = QUrl::fromLocalFile(path);
    return g_opener ? g_opener(url) : QDesktopServices::openUrl(url);
}

// A folder of its own for each job that outlives the call (the viewer reads the PDF later).
QString jobFolder()
{
    QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/fendle-print-XXXXXX"));
    dir.setAutoRemove(false);
    return dir.isValid() ? dir.path() : QString();
}
}  // namespace

void SetPdfConverterForTest(const QString& path)
{
    g_converterOverridden = !path.isNull();
    g_converter = path;
}

void SetDesktopOpenerForTest(std::function<bool(const QUrl&)> opener) { g_opener = std::move(opener); }

void SetDetachedStarterForTest(std::function<bool(const QString&, const QStringList&)> starter)
{
    g_starter = std::move(starter);
}

QString FindPdfConverter()
{
    if (g_converterOverridden) return g_converter;
    for (const char* name : {"soffice", "libreoffice"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty()) return found;
        const QString extra = QStandardPaths::findExecutable(
            QString::fromLatin1(name), {QStringLiteral("/usr/lib/libreoffice/program"), QStringLiteral("/opt/libreoffice/program")});
        if (!extra.isEmpty()) return extra;
    }
    return QString();
}

bool OpenInSpreadsheetProgram(const QString& workbookPath, QString* error)
{
    const QString path = QFileInfo(workbookPath).absoluteFilePath();  // never read as an option
    const QString program = FindPdfConverter();
    if (!program.isEmpty()) {
        const QStringList args{QStringLiteral("--nologo"), path};
        if (g_starter ? g_starter(program, args) : QProcess::startDetached(program, args)) return true;
    }
    if (openFile(path)) return true;
    if (error)
        *error = program.isEmpty() ? QStringLiteral("ブックを開く LibreOffice がインストールされていません: ") + path
                                   : QStringLiteral("LibreOffice を起動できません: ") + path;
    return false;
}

QString ConverterMissingMessage()
{
    return QStringLiteral("印刷と印刷プレビューには LibreOffice が必要ですが、インストールされていません。\n"
                          "LibreOffice をインストールしてから、もう一度実行してください。");
}

QStringList PdfConvertArguments(const QString& workbookPath, const QString& outDir, const QString& profileDir)
{
    return PdfConvertArguments(QStringList{workbookPath}, outDir, profileDir);
}

QStringList PdfConvertArguments(const QStringList& workbookPaths, const QString& outDir, const QString& profileDir)
{
    return QStringList{QStringLiteral("-env:UserInstallation=") + QString::fromUtf8(QUrl::fromLocalFile(profileDir).toEncoded()),
                       QStringLiteral("--headless"),
                       QStringLiteral("--norestore"),
                       QStringLiteral("--convert-to"),
                       QStringLiteral("pdf"),
                       QStringLiteral("--outdir"),
                       outDir} +
           workbookPaths;
}

bool SeedConverterProfile(const QString& profileDir)
{
    const QString user = profileDir + QStringLiteral("/user");
    const QString settings = user + QStringLiteral("/registrymodifications.xcu");
    if (QFileInfo::exists(settings)) return true;
    if (!QDir().mkpath(user)) return false;
    // The last version run is the one the converter compares with its own
    // (major × 10 + minor): one above every release keeps it from taking any
    // start for the first after an upgrade.
    static const QByteArray kSeed =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
        "<item oor:path=\"/org.openoffice.Setup/Product\"><prop oor:name=\"ooSetupLastVersion\" oor:op=\"fuse\">"
        "<value>99.9</value></prop></item>\n"
        "</oor:items>\n";
    // The converter reads it at once: a file in place whose folder the disk
    // did not confirm serves as well.
    return os::WriteFileReplacing(settings, kSeed) != os::ReplaceResult::Unchanged;
}

QStringList PrintArguments(const QString& pdfPath, const QString& printer, int copies)
{
    QStringList args;
    if (!printer.isEmpty()) args << QStringLiteral("-d") << printer;
    if (copies > 1) args << QStringLiteral("-n") << QString::number(copies);
    args << QStringLiteral("--") << pdfPath;
    return args;
}

bool ConvertWorkbookToPdf(const QString& workbookPath, const QString& outDir, QString* pdfPath, QString* error)
{
    QStringList pdfs;
    if (!ConvertWorkbooksToPdf({workbookPath}, outDir, &pdfs, error)) return false;
    if (pdfPath) *pdfPath = pdfs.value(0);
    return true;
}

bool ConvertWorkbooksToPdf(const QStringList& workbookPaths, const QString& outDir, QStringList* pdfPaths,
                           QString* error)
{
    const QString program = FindPdfConverter();
    if (program.isEmpty()) {
        if (error) *error = ConverterMissingMessage();
        return false;
    }
    // Each PDF is named after its workbook: two workbooks of one name would write one file.
    // Absolute paths, so that no file name is ever read as an option.
    QStringList books, pdfs;
    QSet<QString> bases;
    for (const QString& w : workbookPaths) {
        books << QFileInfo(w).absoluteFilePath();
        const QString base = QFileInfo(w).completeBaseName();
        if (bases.contains(base)) {
            if (error) *error = QStringLiteral("同じ名前のブックは一度に PDF に変換できません: ") + QFileInfo(w).fileName();
            return false;
        }
        bases.insert(base);
        const QString pdf = outDir + QLatin1Char('/') + base + QStringLiteral(".pdf");
        QFile::remove(pdf);  // a PDF left from before never passes for this conversion
        pdfs << pdf;
    }
    if (pdfPaths) pdfPaths->clear();
    if (workbookPaths.isEmpty()) return true;
    // One LibreOffice run converts a few dozen workbooks reliably; given some
    // hundreds it has been seen to end early with exit code 0, the later
    // workbooks left unconverted. So the books go in runs of a bounded size.
    constexpr int kBooksPerRun = 40;
    const QString profile = outDir + QStringLiteral("/profile");
    SeedConverterProfile(profile);
    QStringList failed;
    QString lastError;
    bool converted = true;
    for (int from = 0; from < books.size(); from += kBooksPerRun) {
        const QStringList part = books.mid(from, kBooksPerRun);
        QProcess p;
        p.setProgram(program);
        p.setArguments(PdfConvertArguments(part, outDir, profile));
        p.start();
        if (!p.waitForStarted(30000)) {
            if (error) *error = QStringLiteral("PDF への変換を開始できません: ") + p.errorString();
            return false;
        }
        if (!p.waitForFinished(180000 + 30000 * int(part.size()))) {
            p.kill();
            p.waitForFinished(5000);
            if (error) *error = QStringLiteral("PDF への変換が終わりません。");
            return false;
        }
        bool partFailed = p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0;
        for (int i = from; i < from + int(part.size()); ++i)
            if (!QFileInfo(pdfs[i]).isFile()) {
                failed << QFileInfo(workbookPaths[i]).fileName();
                partFailed = true;
            }
        if (partFailed) {
            converted = false;
            const QString err = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
            if (!err.isEmpty()) lastError = err;
        }
    }
    if (!converted) {
        if (error) {
            *error = QStringLiteral("PDF に変換できませんでした。");
            if (workbookPaths.size() > 1 && !failed.isEmpty()) *error += QLatin1Char(' ') + failed.join(QStringLiteral(", "));
            *error += QLatin1Char('\n') + lastError;
        }
        return false;
    }
    if (pdfPaths) *pdfPaths = pdfs;
    return true;
}

bool WorkbookToPdf(xlsx::Workbook& wb, QString* pdfPath)
{
    if (FindPdfConverter().isEmpty()) {
        MessageService::show(ConverterMissingMessage(), vbExclamation, kTitle);
        return false;
    }
    const QString dir = jobFolder();
    if (dir.isEmpty()) {
        MessageService::show(QStringLiteral("印刷用の一時フォルダを作成できません。"), vbExclamation, kTitle);
        return false;
    }
    QString base = QFileInfo(wb.fullName()).completeBaseName();
    if (base.isEmpty()) base = QStringLiteral("Book");
    const QString file = dir + QLatin1Char('/') + base + QStringLiteral(".xlsx");
    QString error;
    // The copy for printing does not change where the workbook itself belongs.
    const QString own = wb.fullName();
    const bool wasSaved = wb.saved();
    // A copy in place whose folder could not be synced is read at once by the
    // converter: it is the new copy, and printing goes on without a word.
    const bool written = wb.saveTo(file, &error) != os::ReplaceResult::Unchanged;
    wb.setFullName(own);
    wb.setSaved(wasSaved);
    if (!written || !ConvertWorkbookToPdf(file, dir, pdfPath, &error)) {
        MessageService::show(error, vbExclamation, kTitle);
        return false;
    }
    return true;
}

bool PrintWorkbook(xlsx::Workbook& wb, const QString& printer, int copies)
{
    QString pdf;
    if (!WorkbookToPdf(wb, &pdf)) return false;
    const QString lp = QStandardPaths::findExecutable(QStringLiteral("lp"));
    if (lp.isEmpty()) {
        MessageService::show(QStringLiteral("印刷コマンド（lp）が見つかりません。"), vbExclamation, kTitle);
        return false;
    }
    QProcess p;
    p.start(lp, PrintArguments(pdf, printer, copies));
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        MessageService::show(QStringLiteral("印刷できませんでした。\n") + QString::fromLocal8Bit(p.readAllStandardError()).trimmed(),
                             vbExclamation, kTitle);
        return false;
    }
    return true;
}

bool PreviewWorkbook(xlsx::Workbook& wb)
{
    QString pdf;
    if (!WorkbookToPdf(wb, &pdf)) return false;
    if (!openFile(pdf)) {
        MessageService::show(QStringLiteral("PDF を表示するプログラムを起動できません。\n") + pdf, vbExclamation, kTitle);
        return false;
    }
    return true;
}

}  // namespace fendle::print
