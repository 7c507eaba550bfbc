#include "support/TestEnv.h"
#include "support/KilledChild.h"
#include "support/SpoolDigest.h"

#include "platform/xlsx/Zip.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>
#include <QWidget>

namespace fendle::test {

TempFolder::TempFolder() : place_(NextCaseFolderPlace())
{
    const QString parents = ParentsCaseFolder(place_);
    if (!parents.isEmpty() && QDir().mkdir(parents)) {
        path_ = parents;
        named_ = true;
    } else {
        dir_.emplace(QDir::tempPath() + QStringLiteral("/fendle-test-XXXXXX"));
        path_ = dir_->path();
    }
    CaseFolderMade(place_, path_);
}

TempFolder::~TempFolder()
{
    CaseFolderGone(place_, path_);
    if (named_) QDir(path_).removeRecursively();
}

StartUpHook& ProgramStartUp()
{
    static StartUpHook hook = nullptr;
    return hook;
}

bool WaitExposed(QWidget* window) { return window && QTest::qWaitForWindowExposed(window, kHangGuardMs); }

bool WaitActive(QWidget* window) { return window && QTest::qWaitForWindowActive(window, kHangGuardMs); }

namespace test_env {

QString FingerprintOfBuilders()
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

}  // namespace test_env

// A test process asks for it several times (the sample survey of each
// edition, the aggregated sample's entry, the fresh set): the libraries and
// the data folder are not rebuilt while it runs, so it is worked out once.
QString BuildersFingerprint()
{
    static const QString fingerprint = test_env::FingerprintOfBuilders();
    return fingerprint;
}

// A report written twice from the same data (a report test and a road over
// one sample project) gives one digest.
QByteArray PrintedContentDigest(const QString& path)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    QMap<QString, QByteArray> members;
    QString why;
    if (!xlsx::readZip(path, &members, &why)) {
        QFile source(path);
        if (!source.open(QIODevice::ReadOnly) || !hash.addData(&source)) return QByteArray();
        return hash.result().toHex();
    }
    static const QRegularExpression stamp(QStringLiteral("(<dcterms:(created|modified)[^>]*>)[^<]*(</dcterms:)"));
    for (auto m = members.cbegin(); m != members.cend(); ++m) {
        const QByteArray name = m.key().toUtf8();
        QByteArray bytes = m.value();
        if (m.key() == QLatin1String("docProps/core.xml"))
            bytes = QString::fromUtf8(bytes).replace(stamp, QStringLiteral("\\1\\3")).toUtf8();
        // Lengths first, so that no two packages run together into one digest.
        hash.addData(QByteArray::number(name.size()) + ':' + name + QByteArray::number(bytes.size()) + ':');
        hash.addData(bytes);
    }
    return hash.result().toHex();
}

namespace {

// Under CTest every workbook a test keeps also goes into the spool folder's
// part of its test ($FENDLE_WORKBOOK_SPOOL_PART: roads, reports or rest, set
// by CTest, tests/CMakeLists.txt), where a test of the print comparison
// converts them all to PDF in one run of the spreadsheet program once every
// test of the part has ended. The part's folder exists only while CTest runs
// the suite. A workbook spooled before with the same content (a report test keeps a
// workbook and then has its pages checked; a road writes a report that a
// report test wrote from the same sample project) is not spooled again: a
// "<digest>.same" file in the spool names the first copy
// (PrintedContentDigest: the time of writing does not count). Returns the
// spooled copy's path (empty when nothing was spooled).
QString spoolWorkbook(const QString& path, const QString& name)
{
    const QString part = qEnvironmentVariable("FENDLE_WORKBOOK_SPOOL_PART", QStringLiteral("rest"));
    const QString spool = QStringLiteral(FENDLE_WORKBOOK_SPOOL "/") + part;
    if (part.isEmpty() || part.contains(u'/') || part.startsWith(u'.')) return QString();
    if (!name.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive) || !QFileInfo(spool).isDir()) return QString();
    const QByteArray digest = PrintedContentDigest(path);
    if (digest.isEmpty()) return QString();
    const QString marker = spool + u'/' + QString::fromLatin1(digest) + QStringLiteral(".same");
    {
        QFile same(marker);
        if (same.open(QIODevice::ReadOnly)) {
            const QString first = spool + u'/' + QString::fromUtf8(same.readAll()).trimmed();
            if (first != spool + u'/' && QFileInfo::exists(first)) return first;
        }
    }
    const QString base = QFileInfo(name).completeBaseName();
    // Test programs run side by side: a name another one took gets a number.
    for (int n = 1; n <= 1000; ++n) {
        const QString target =
            spool + u'/' + base + (n == 1 ? QString() : QStringLiteral("~%1").arg(n)) + QStringLiteral(".xlsx");
        if (QFile::copy(path, target)) {
            // The first copy of these bytes names itself; a program that
            // spooled the same bytes at the same moment keeps its own copy.
            QFile same(marker);
            if (same.open(QIODevice::WriteOnly | QIODevice::NewOnly)) same.write(QFileInfo(target).fileName().toUtf8());
            return target;
        }
        if (!QFile::exists(target)) return QString();  // not a clash: the copy itself failed
    }
    return QString();
}

}  // namespace

bool SpoolPrintedPageCheck(const QString& path, const QString& name, int pages, const QString& test)
{
    const QString spooled = spoolWorkbook(path, name);
    if (spooled.isEmpty()) return false;
    // One line per expectation: tests that check identical workbooks add theirs.
    QFile f(spooled.chopped(5) + QLatin1String(PrintedPagesSuffix));
    return f.open(QIODevice::WriteOnly | QIODevice::Append) &&
           f.write(QStringLiteral("%1\t%2\n").arg(pages).arg(test).toUtf8()) > 0;
}

void KeepOutput(const QString& path, const QString& name)
{
    const QString fileName = name.isEmpty() ? QFileInfo(path).fileName() : name;
    (void)spoolWorkbook(path, fileName);
    const QString out = qEnvironmentVariable("FENDLE_TEST_OUTPUT");
    if (out.isEmpty()) return;
    QDir().mkpath(out);
    const QString target = out + u'/' + fileName;
    QFile::remove(target);
    QFile::copy(path, target);
}

}  // namespace fendle::test
