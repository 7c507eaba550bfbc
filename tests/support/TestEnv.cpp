#include "support/TestEnv.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace fendle::test {

TempFolder::TempFolder() : dir_(QDir::tempPath() + QStringLiteral("/fendle-test-XXXXXX")) {}

QString BuildersFingerprint()
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const QString& path : QStringLiteral(FENDLE_SAMPLE_BUILDERS).split(u'|')) {
        const QFileInfo library(path);
        hash.addData(library.absoluteFilePath().toUtf8());
        hash.addData(QByteArray::number(library.size()));
        hash.addData(QByteArray::number(library.lastModified().toMSecsSinceEpoch()));
    }
    const QString data = QStringLiteral(FENDLE_DATA_DIR);
    QDirIterator it(data, QDir::Files, QDirIterator::Subdirectories);
    QStringList files;
    while (it.hasNext()) {
        it.next();
        files << QStringLiteral("%1|%2|%3").arg(QDir(data).relativeFilePath(it.filePath())).arg(it.fileInfo().size()).arg(
                     it.fileInfo().lastModified().toMSecsSinceEpoch());
    }
    files.sort();
    hash.addData(files.join(u'\n').toUtf8());
    return QString::fromLatin1(hash.result().toHex().left(16));
}

namespace {

// Under CTest every workbook a test keeps also goes into the spool folder,
// where the last test of the run converts them all to PDF in one run of the
// spreadsheet program. The folder exists only while CTest runs the suite.
void spoolWorkbook(const QString& path, const QString& name)
{
    const QString spool = QStringLiteral(FENDLE_WORKBOOK_SPOOL);
    if (!name.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive) || !QFileInfo(spool).isDir()) return;
    const QString base = QFileInfo(name).completeBaseName();
    // Test programs run side by side: a name another one took gets a number.
    for (int n = 1; n <= 1000; ++n) {
        const QString target =
            spool + u'/' + base + (n == 1 ? QString() : QStringLiteral("~%1").arg(n)) + QStringLiteral(".xlsx");
        if (QFile::copy(path, target)) return;
        if (!QFile::exists(target)) return;  // not a clash: the copy itself failed
    }
}

}  // namespace

void KeepOutput(const QString& path, const QString& name)
{
    const QString fileName = name.isEmpty() ? QFileInfo(path).fileName() : name;
    spoolWorkbook(path, fileName);
    const QString out = qEnvironmentVariable("FENDLE_TEST_OUTPUT");
    if (out.isEmpty()) return;
    QDir().mkpath(out);
    const QString target = out + u'/' + fileName;
    QFile::remove(target);
    QFile::copy(path, target);
}

}  // namespace fendle::test
