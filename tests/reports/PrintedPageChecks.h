#pragma once
// The page counts of report workbooks as LibreOffice prints them: a test
// names each workbook with the pages it expects (expect), and check() has
// them compared. Under CTest the copies go into the run's workbook spool with
// their counts, and the suite's print comparison (tests/platform/print), which
// converts the spool's part in one run of the office suite anyway,
// compares them, naming the test; a test program run on its own converts its
// copies together in one start of the office suite and compares at once.
// The setup script installs the office suite: without it check() fails,
// naming it (OfficeSuiteMissing()). Every PDF is kept in FENDLE_TEST_OUTPUT
// with the prefix.

#include "platform/print/WorkbookPrint.h"
#include "support/OfficeConvert.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace fendle::test {

class PrintedPageChecks {
public:
    explicit PrintedPageChecks(QString keepPrefix) : prefix_(std::move(keepPrefix)) {}

    // The workbook at path is to print on `pages` pages (label names its copy).
    void expect(const QString& path, int pages, const QString& label)
    {
        const QString copy =
            folder_.file(QStringLiteral("%1_%2_%3.xlsx").arg(++copies_).arg(QFileInfo(path).completeBaseName(), label));
        ASSERT_TRUE(QFile::copy(path, copy));
        checks_.push_back({copy, pages});
    }
    void check()
    {
        auto checks = std::exchange(checks_, {});
        if (checks.empty()) return;
        const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const QString test = info ? QStringLiteral("%1.%2").arg(QString::fromUtf8(info->test_suite_name()),
                                                                QString::fromUtf8(info->name()))
                                  : QString();
        std::erase_if(checks, [&](const std::pair<QString, int>& c) {
            return SpoolPrintedPageCheck(c.first, prefix_ + QFileInfo(c.first).fileName(), c.second, test);
        });
        if (checks.empty()) return;
        const QString program = print::FindPdfConverter();
        ASSERT_FALSE(program.isEmpty()) << OfficeSuiteMissing() << " (the printed pages of " << checks.size()
                                        << " workbook(s) are not checked; scripts/setup installs it)";
        // One user profile for the whole program, so the suite starts warm.
        static TempFolder profile;
        print::SeedConverterProfile(profile.path());
        QStringList args = print::PdfConvertArguments(checks.front().first, folder_.path(), profile.path());
        for (size_t i = 1; i < checks.size(); ++i) args << checks[i].first;
        QProcess p;
        p.start(program, args);
        ASSERT_TRUE(p.waitForFinished(600000)) << "the office suite did not finish";
        static const QRegularExpression page(QStringLiteral(R"(/Type\s*/Page(?![a-zA-Z]))"));
        for (const auto& [copy, pages] : checks) {
            const QString pdf = folder_.file(QFileInfo(copy).completeBaseName() + QStringLiteral(".pdf"));
            QFile f(pdf);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "no PDF of " << QFileInfo(copy).fileName().toStdString();
            EXPECT_EQ(int(QString::fromLatin1(f.readAll()).count(page)), pages) << QFileInfo(copy).fileName().toStdString();
            KeepOutput(pdf, prefix_ + QFileInfo(pdf).fileName());
        }
    }

private:
    QString prefix_;
    TempFolder folder_;
    std::vector<std::pair<QString, int>> checks_;
    int copies_ = 0;
};

}  // namespace fendle::test
