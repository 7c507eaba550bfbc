// Workbook print and preview: argument lists, the missing converter, and a
// stand-in converter that writes the PDF where the real one would.

#include "platform/print/WorkbookPrint.h"
#include "support/ScriptedMessages.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace fendle;

namespace {

class WorkbookPrintTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        print::SetPdfConverterForTest(QString());
        print::SetPdfOpenerForTest({});
    }
    // An executable that behaves like the converter: writes OUTDIR/BASE.pdf, or fails.
    QString fakeConverter(bool succeed)
    {
        const QString path = tmp_.file(succeed ? QStringLiteral("conv-ok") : QStringLiteral("conv-fail"));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        if (succeed)
            f.write("#!/bin/sh\nout=\"\"\nwhile [ $# -gt 1 ]; do\n  if [ \"$1\" = --outdir ]; then out=\"$2\"; fi\n  shift\ndone\n"
                    "base=$(basename \"$1\" .xlsx)\nprintf '%%PDF-1.4\\n' > \"$out/$base.pdf\"\necho \"$1\" > \"$out/converted-from\"\n");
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
    print::SetPdfOpenerForTest([&](const QUrl&) { return opened = true; });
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
    print::SetPdfOpenerForTest([&](const QUrl& u) {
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

TEST_F(WorkbookPrintTest, FailedConversionIsReported)
{
    print::SetPdfConverterForTest(fakeConverter(false));
    auto wb = xlsx::Workbook::create();
    print::SetPdfOpenerForTest([](const QUrl&) { return true; });
    EXPECT_FALSE(print::PreviewWorkbook(*wb));
    ASSERT_EQ(msgs_.count(), 1);
    EXPECT_TRUE(msgs_.last().text.startsWith(QStringLiteral("PDF に変換できませんでした。")));
    EXPECT_TRUE(msgs_.last().text.contains(QStringLiteral("could not be loaded")));
}
