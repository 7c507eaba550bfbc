// Workbook print and preview: argument lists, the missing converter, and a
// stand-in converter that writes the PDF where the real one would.

#include "platform/os/FileSync.h"
#include "platform/print/WorkbookPrint.h"
#include "support/ScriptedMessages.h"
#include "support/TestEnv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

using namespace fendle;

namespace {

class WorkbookPrintTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        print::SetPdfConverterForTest(QString());
        print::SetDesktopOpenerForTest({});
        print::SetDetachedStarterForTest({});
    }
    // An executable that behaves like the converter: writes OUTDIR/BASE.pdf for
    // every workbook after the options (except those named "broken…", which it
    // cannot load, as the real one reports them), or fails outright.
    QString fakeConverter(bool succeed)
    {
        const QString path = tmp_.file(succeed ? QStringLiteral("conv-ok") : QStringLiteral("conv-fail"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        if (succeed)
            f.write("#!/bin/sh\nwhile [ \"$1\" != --outdir ]; do shift; done\nout=\"$2\"\nshift 2\n"
                    "for book in \"$@\"; do\n  base=$(basename \"$book\" .xlsx)\n"
                    "  case \"$base\" in broken*) echo \"Error: source file could not be loaded\" >&2; continue;; esac\n"
                    "  printf '%%PDF-1.4\\n' > \"$out/$base.pdf\"\n  echo \"$book\" >> \"$out/converted-from\"\ndone\n");
        else
            f.write("#!/bin/sh\necho 'source file could not be loaded' >&2\nexit 1\n");
        f.close();
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    test::TempFolder tmp_;
    test::ScriptedMessages msgs_;
};

}  // namespace

TEST_F(WorkbookPrintTest, ArgumentListsCarryThePathsAsSingleArguments)
{
    const QString book = QStringLiteral("/data/出力 フォルダ/魚類 様式1.xlsx");
    const QStringList a = print::PdfConvertArguments(book, QStringLiteral("/tmp/job 1"), QStringLiteral("/tmp/job 1/profile"));
    ASSERT_GE(a.size(), 6);
    EXPECT_TRUE(a.contains(QStringLiteral("--headless")));
    const int conv = int(a.indexOf(QStringLiteral("--convert-to")));
    ASSERT_GE(conv, 0);
    EXPECT_EQ(a.at(conv + 1), QStringLiteral("pdf"));
    const int out = int(a.indexOf(QStringLiteral("--outdir")));
    ASSERT_GE(out, 0);
    EXPECT_EQ(a.at(out + 1), QStringLiteral("/tmp/job 1"));
    EXPECT_EQ(a.last(), book);
    EXPECT_TRUE(a.first().startsWith(QStringLiteral("-env:UserInstallation=file:///tmp/job%201/profile")));
    EXPECT_EQ(print::PrintArguments(QStringLiteral("/tmp/a b.pdf"), QString(), 1),
              (QStringList{QStringLiteral("--"), QStringLiteral("/tmp/a b.pdf")}));
    EXPECT_EQ(print::PrintArguments(QStringLiteral("/tmp/x.pdf"), QStringLiteral("office"), 3),
              (QStringList{QStringLiteral("-d"), QStringLiteral("office"), QStringLiteral("-n"), QStringLiteral("3"),
                           QStringLiteral("--"), QStringLiteral("/tmp/x.pdf")}));
}

TEST_F(WorkbookPrintTest, MissingConverterGivesOneClearMessage)
{
    print::SetPdfConverterForTest(QStringLiteral(""));
    auto wb = xlsx::Workbook::create();
    bool opened = false;
    print::SetDesktopOpenerForTest([&](const QUrl&) { return opened = true; });
    EXPECT_FALSE(print::PreviewWorkbook(*wb));
    EXPECT_FALSE(print::PrintWorkbook(*wb));
    EXPECT_FALSE(opened);
    ASSERT_EQ(msgs_.count(), 2);
    EXPECT_EQ(msgs_.last().text, print::ConverterMissingMessage());
    EXPECT_TRUE(msgs_.last().text.contains(QStringLiteral("インストールされていません")));
    EXPECT_EQ(msgs_.last().icon(), vbExclamation);
    QString pdf, err;
    EXPECT_FALSE(print::ConvertWorkbookToPdf(tmp_.file(QStringLiteral("a.xlsx")), tmp_.path(), &pdf, &err));
    EXPECT_EQ(err, print::ConverterMissingMessage());
}

TEST_F(WorkbookPrintTest, PreviewConvertsAndOpensThePdf)
{
    print::SetPdfConverterForTest(fakeConverter(true));
    auto wb = xlsx::Workbook::create();
    wb->sheet(1)->cells(1, 1).setText(QStringLiteral("印刷"));
    const QString own = tmp_.file(QStringLiteral("report.xlsx"));
    ASSERT_TRUE(wb->saveAs(own));
    QUrl shown;
    print::SetDesktopOpenerForTest([&](const QUrl& u) {
        shown = u;
        return true;
    });
    ASSERT_TRUE(print::PreviewWorkbook(*wb));
    EXPECT_EQ(msgs_.count(), 0);
    ASSERT_TRUE(shown.isLocalFile());
    const QFileInfo pdf(shown.toLocalFile());
    EXPECT_TRUE(pdf.isFile());
    EXPECT_EQ(pdf.fileName(), QStringLiteral("report.pdf"));
    // The converted copy lives in the job folder; the workbook still belongs to its own file.
    QFile from(pdf.absolutePath() + QStringLiteral("/converted-from"));
    ASSERT_TRUE(from.open(QIODevice::ReadOnly));
    EXPECT_NE(QString::fromUtf8(from.readAll()).trimmed(), own);
    EXPECT_EQ(wb->fullName(), QFileInfo(own).absoluteFilePath());
}

// The copy for printing took its name in the job folder, but the folder could
// not be synced: the converter reads the copy at once, and the preview goes
// on without a word.
TEST_F(WorkbookPrintTest, ACopyInPlaceWithItsFolderNotSyncedIsPrinted)
{
    print::SetPdfConverterForTest(fakeConverter(true));
    auto wb = xlsx::Workbook::create();
    wb->sheet(1)->cells(1, 1).setText(QStringLiteral("印刷"));
    QUrl shown;
    print::SetDesktopOpenerForTest([&](const QUrl& u) {
        shown = u;
        return true;
    });
    QStringList refused;
    os::SetSyncFailureForTest([&](const QString& path) {
        const QFileInfo fi(path);
        if (!fi.isDir() || !fi.fileName().startsWith(QStringLiteral("fendle-print-"))) return false;
        refused << fi.absoluteFilePath();
        return true;
    });
    const bool previewed = print::PreviewWorkbook(*wb);
    os::SetSyncFailureForTest({});
    EXPECT_TRUE(previewed);
    ASSERT_EQ(refused.size(), 1) << "the copy's folder sync failed";
    EXPECT_EQ(msgs_.count(), 0);
    ASSERT_TRUE(shown.isLocalFile());
    EXPECT_EQ(QFileInfo(shown.toLocalFile()).absolutePath(), refused.first());
    EXPECT_TRUE(QFileInfo(shown.toLocalFile()).isFile());
    EXPECT_TRUE(wb->fullName().isEmpty()) << "the copy does not change where the workbook belongs";
}

// A converter that, like LibreOffice given some hundreds of workbooks, ends
// with exit code 0 after its first 45 books: a long batch still converts
// whole, in runs of at most 40, in the order given.
TEST_F(WorkbookPrintTest, ALongBatchConvertsWholeInBoundedRuns)
{
    const QString path = tmp_.file(QStringLiteral("conv-tires"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\nwhile [ \"$1\" != --outdir ]; do shift; done\nout=\"$2\"\nshift 2\n"
            "echo $# >> \"$out/runs\"\nn=0\nfor book in \"$@\"; do\n  n=$((n+1)); [ $n -gt 45 ] && exit 0\n"
            "  base=$(basename \"$book\" .xlsx)\n  printf '%%PDF-1.4\\n' > \"$out/$base.pdf\"\n"
            "  echo \"$base\" >> \"$out/converted-from\"\ndone\n");
    f.close();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    print::SetPdfConverterForTest(path);

    QStringList books, names;
    for (int i = 1; i <= 100; ++i) {
        names << QStringLiteral("book%1").arg(i, 3, 10, QLatin1Char('0'));
        books << tmp_.file(names.last() + QStringLiteral(".xlsx"));
    }
    const QString out = tmp_.file(QStringLiteral("pdf"));
    ASSERT_TRUE(QDir().mkpath(out));
    QStringList pdfs;
    QString err;
    ASSERT_TRUE(print::ConvertWorkbooksToPdf(books, out, &pdfs, &err)) << err.toStdString();
    ASSERT_EQ(pdfs.size(), 100);
    for (const QString& pdf : pdfs) EXPECT_TRUE(QFileInfo(pdf).isFile()) << pdf.toStdString();
    QFile from(out + QStringLiteral("/converted-from")), runs(out + QStringLiteral("/runs"));
    ASSERT_TRUE(from.open(QIODevice::ReadOnly));
    ASSERT_TRUE(runs.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(from.readAll()).split(u'\n', Qt::SkipEmptyParts), names);
    EXPECT_EQ(QString::fromUtf8(runs.readAll()).split(u'\n', Qt::SkipEmptyParts), (QStringList{QStringLiteral("40"), QStringLiteral("40"), QStringLiteral("20")}));
}

TEST_F(WorkbookPrintTest, FailedConversionIsReported)
{
    print::SetPdfConverterForTest(fakeConverter(false));
    auto wb = xlsx::Workbook::create();
    print::SetDesktopOpenerForTest([](const QUrl&) { return true; });
    EXPECT_FALSE(print::PreviewWorkbook(*wb));
    ASSERT_EQ(msgs_.count(), 1);
    EXPECT_TRUE(msgs_.last().text.startsWith(QStringLiteral("PDF に変換できませんでした。")));
    EXPECT_TRUE(msgs_.last().text.contains(QStringLiteral("could not be loaded")));
}

TEST_F(WorkbookPrintTest, ManyWorkbooksConvertInOneRunAndEachFailureIsNamed)
{
    print::SetPdfConverterForTest(fakeConverter(true));
    const QString out = tmp_.file(QStringLiteral("pdf"));
    ASSERT_TRUE(QDir().mkpath(out));
    const QStringList books{tmp_.file(QStringLiteral("一覧 1.xlsx")), tmp_.file(QStringLiteral("様式.xlsx"))};
    QStringList pdfs;
    QString err;
    ASSERT_TRUE(print::ConvertWorkbooksToPdf(books, out, &pdfs, &err)) << err.toStdString();
    EXPECT_EQ(pdfs, (QStringList{out + QStringLiteral("/一覧 1.pdf"), out + QStringLiteral("/様式.pdf")}));
    for (const QString& pdf : pdfs) EXPECT_TRUE(QFileInfo(pdf).isFile()) << pdf.toStdString();
    QFile from(out + QStringLiteral("/converted-from"));
    ASSERT_TRUE(from.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(from.readAll()).trimmed().split(QLatin1Char('\n')), books);  // one run, in order

    // A workbook the converter cannot load fails the batch and is named; a PDF
    // left from an earlier run never passes for a new one.
    const QString broken = tmp_.file(QStringLiteral("broken.xlsx"));
    QFile stale(out + QStringLiteral("/broken.pdf"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();
    EXPECT_FALSE(print::ConvertWorkbooksToPdf({books[0], broken}, out, &pdfs, &err));
    EXPECT_TRUE(err.startsWith(QStringLiteral("PDF に変換できませんでした。 broken.xlsx"))) << err.toStdString();
    EXPECT_TRUE(err.contains(QStringLiteral("could not be loaded")));
    EXPECT_FALSE(QFile::exists(out + QStringLiteral("/broken.pdf")));

    // Two workbooks of one name would write one PDF: refused before converting.
    QFile::remove(from.fileName());
    EXPECT_FALSE(print::ConvertWorkbooksToPdf({books[1], tmp_.file(QStringLiteral("sub/様式.xlsx"))}, out, &pdfs, &err));
    EXPECT_TRUE(err.contains(QStringLiteral("様式.xlsx")));
    EXPECT_FALSE(QFile::exists(from.fileName()));
}

TEST_F(WorkbookPrintTest, OpeningStartsTheSpreadsheetProgramOrFallsBackToTheDesktop)
{
    const QString soffice = fakeConverter(true);
    print::SetPdfConverterForTest(soffice);
    QStringList started;
    bool startResult = true;
    print::SetDetachedStarterForTest([&](const QString& program, const QStringList& args) {
        started << program << args;
        return startResult;
    });
    QList<QUrl> shown;
    bool showResult = true;
    print::SetDesktopOpenerForTest([&](const QUrl& u) {
        shown << u;
        return showResult;
    });
    const QString book = tmp_.file(QStringLiteral("-一覧.xlsx"));
    QString err;
    ASSERT_TRUE(print::OpenInSpreadsheetProgram(book, &err)) << err.toStdString();
    // The file is one argument, absolute, so it can never read as an option.
    EXPECT_EQ(started, (QStringList{soffice, QStringLiteral("--nologo"), book}));
    EXPECT_TRUE(shown.isEmpty());

    // It cannot start: the desktop's program for the file type is the next choice.
    started.clear();
    startResult = false;
    ASSERT_TRUE(print::OpenInSpreadsheetProgram(book, &err));
    EXPECT_EQ(started.size(), 3);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].toLocalFile(), book);

    // Not installed and no desktop program: false and a reason naming LibreOffice.
    print::SetPdfConverterForTest(QStringLiteral(""));
    started.clear();
    showResult = false;
    EXPECT_FALSE(print::OpenInSpreadsheetProgram(book, &err));
    EXPECT_TRUE(started.isEmpty());
    EXPECT_TRUE(err.contains(QStringLiteral("LibreOffice"))) << err.toStdString();
    EXPECT_TRUE(err.contains(book));
}

// Every start of the converter with a profile of its own took itself for the
// first after an upgrade and ran its drawing self-test (about three seconds a
// start; it leaves GraphicsRenderTests.log in the profile). The print layer's
// profile is seeded so that it does not; the same conversion with a bare
// profile shows the log, so the check can fail.
TEST_F(WorkbookPrintTest, TheConverterStartsWithoutItsFirstStartSelfTest)
{
    ASSERT_FALSE(print::FindPdfConverter().isEmpty()) << "LibreOffice is not installed (scripts/test installs it)";
    auto wb = xlsx::Workbook::create();
    wb->sheet(1)->cells(1, 1).setText(QStringLiteral("河川"));
    const QString book = tmp_.file(QStringLiteral("one.xlsx"));
    QString err;
    ASSERT_TRUE(wb->saveAs(book, &err)) << err.toStdString();
    const QString selfTestLog = QStringLiteral("/profile/user/GraphicsRenderTests.log");

    const QString seeded = tmp_.file(QStringLiteral("seeded"));
    ASSERT_TRUE(QDir().mkpath(seeded));
    QString pdf;
    ASSERT_TRUE(print::ConvertWorkbookToPdf(book, seeded, &pdf, &err)) << err.toStdString();
    EXPECT_TRUE(QFileInfo(pdf).isFile());
    EXPECT_FALSE(QFileInfo::exists(seeded + selfTestLog)) << "the converter ran its first-start self-test";
    QFile settings(seeded + QStringLiteral("/profile/user/registrymodifications.xcu"));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_TRUE(settings.readAll().contains("ooSetupLastVersion")) << "the converter dropped the seeded setting";

    const QString bare = tmp_.file(QStringLiteral("bare"));
    ASSERT_TRUE(QDir().mkpath(bare));
    QProcess p;
    p.start(print::FindPdfConverter(), print::PdfConvertArguments(book, bare, bare + QStringLiteral("/profile")));
    ASSERT_TRUE(p.waitForFinished(test::kProgramGuardMs));
    ASSERT_TRUE(QFileInfo(bare + QStringLiteral("/one.pdf")).isFile());
    EXPECT_TRUE(QFileInfo::exists(bare + selfTestLog)) << "a bare profile no longer shows the self-test: the check above cannot fail";
}

// A profile that has settings keeps them; a profile that cannot be made is reported.
TEST_F(WorkbookPrintTest, SeedingLeavesAProfileUsedBeforeAsItIs)
{
    const QString used = tmp_.file(QStringLiteral("used/user"));
    ASSERT_TRUE(QDir().mkpath(used));
    QFile own(used + QStringLiteral("/registrymodifications.xcu"));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.write("<oor:items/>\n");
    own.close();
    EXPECT_TRUE(print::SeedConverterProfile(tmp_.file(QStringLiteral("used"))));
    ASSERT_TRUE(own.open(QIODevice::ReadOnly));
    EXPECT_EQ(own.readAll(), QByteArray("<oor:items/>\n"));

    QFile blocker(tmp_.file(QStringLiteral("afile")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(print::SeedConverterProfile(tmp_.file(QStringLiteral("afile/profile"))));
}
