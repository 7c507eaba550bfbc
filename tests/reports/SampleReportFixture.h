#pragma once
// Set-up of the report tests over the sample survey: a copy of an edition's
// sample survey with one group's project, its output database open, the
// report library given a program folder whose settings point at that output
// database and at a folder of the test's own for the workbooks, and a
// library folder holding the built template workbooks. A report is made
// through the report run (CreateExcel) as the main program asks for it; the
// workbook is reopened by our engine and the independent reader and printed
// to PDF by the office suite to count its pages. Every workbook and PDF is
// left in FENDLE_TEST_OUTPUT. A test folder's fixture fills the report tables
// (rows of its own, or an aggregation run) between openOutput and
// startLibrary.

#include "support/ReportLibraryWiring.h"
#include "aggregation/core/AggregationCommon.h"
#include "aggregation/core/AggregationRun.h"
#include "foundation/ExcelOps.h"
#include "foundation/LogFile.h"
#include "foundation/MasterCache.h"
#include "foundation/ProgressWindow.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/print/WorkbookPrint.h"
#include "platform/xlsx/OpenpyxlDump.h"
#include "platform/xlsx/Workbook.h"
#include "projects/ProjectRecord.h"
#include "reports/PrintedPageChecks.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportProgressForm.h"
#include "reports/frame/ReportRun.h"
#include "reports/frame/ReportSelectionForm.h"
#include "reports/frame/SurveyHeader.h"
#include "reports/frame/c_Tabulon_40.h"
#include "support/AggregatedSample.h"
#include "support/ReportLibraryState.h"
#include "support/SampleSurvey.h"
#include "support/ScriptedMessages.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <utility>
#include <vector>

namespace fendle::test {

inline QString U(const char* utf8) { return QString::fromUtf8(utf8); }

class SampleReportTest : public ::testing::Test {
protected:
    // keepPrefix names the copies kept in FENDLE_TEST_OUTPUT ("fish_", "benthic_").
    explicit SampleReportTest(QString keepPrefix)
        : keepPrefix_(keepPrefix.endsWith(u'_') ? keepPrefix : keepPrefix + u'_'), printed(keepPrefix_)
    {
    }
    static void SetUpTestSuite() { ASSERT_TRUE(PrepareSampleSurveys()); }

    void TearDown() override
    {
        checkReaderSheets();
        checkPrintedPages();
        closeProject();
    }
    // Ends the project's report library, output database and sample copy (a
    // test of several projects calls it between them; the print checks stay
    // for its end).
    virtual void closeProject()
    {
        boxes.reset();
        report.reset();
        CloseReportWindows();
        releaseRows();
        output.reset();
        outputWorkspace.reset();
        sample.reset();
    }

    // A group's fixture lets go of what it holds on the output database.
    virtual void releaseRows() {}

    // A copy of the edition's sample survey, its project of the group and its
    // output database open.
    void startSample(SampleEdition edition, int group, int subItem = 1)
    {
        openSample(edition, group, subItem);
        if (HasFatalFailure()) return;
        openOutput();
    }
    // The aggregation run over the project of the group, the project opened
    // as the project dialog opens it (its geography names the survey header,
    // the year is the one the header window is set to). A copy still equal
    // to the ready sample takes the result of an earlier process's run from
    // the cache shared between processes (support/AggregatedSample.h); the
    // output database, when open, is opened again on the restored file.
    void runAggregation(int group, int subItem = 1)
    {
        const SampleAggregation done = AggregateSampleCached(*sample, group, subItem);
        ASSERT_TRUE(done.error.isEmpty()) << done.error.toStdString();
        if (done.fromCache && output) {
            output.reset();
            outputWorkspace.reset();
            openOutput();
        }
    }

    // A copy of the edition's sample survey and its project of the group.
    void openSample(SampleEdition edition, int group, int subItem = 1)
    {
        sample = std::make_unique<SampleDatabases>(edition);
        ASSERT_TRUE(sample->ok()) << sample->error().toStdString();
        dam = edition == SampleEdition::Dam;
        project = sample->survey().project(group, subItem);
        ASSERT_NE(project.code, 0) << "no sample project of group " << group;
    }
    void openOutput()
    {
        outputWorkspace = std::make_unique<DbWorkspace>();
        output = outputWorkspace->OpenDatabase(sample->path(DbRole::Output));
        ASSERT_TRUE(output);
    }
    // The report library made for the sample's output database.
    void startLibrary()
    {
        WriteIniValue(prog.file(U("TovSys.ini")), U("Path"), U("DataPath"), root.path());
        WriteIniValue(prog.file(U("TovSys.ini")), U("System"), U("Systemflag"), dam ? U("1") : U("0"));
        WriteIniValue(prog.file(U("TovDB.ini")), U("DataBase"), U("Output"), sample->path(DbRole::Output));
        ReportLib.LibraryFolder = lib.path();
        if (!QFileInfo::exists(lib.file(U("フォームExl")))) {
            ASSERT_TRUE(QFile::link(QStringLiteral(FENDLE_BIN_DIR "/フォームExl"), lib.file(U("フォームExl"))));
        }
        ReportLib.PrinterReadyForTest = [] { return true; };
        report = std::make_unique<c_Tabulon_40>();
        ScriptedMessages quiet;
        ASSERT_TRUE(report->SetAppFolder(prog.path() + u'/'));
        ASSERT_EQ(quiet.count(), 0);
    }

    // The workbook of a report part of the project.
    QString workbookPath(const QString& sheetName) const
    {
        return root.path() + u'/' + project.kanri + QStringLiteral("/output/") + QString::number(project.code) + u'_' +
               sheetName + QStringLiteral(".xlsx");
    }

    // Runs one report through the report run; the boxes it showed stay in
    // `boxes`. Returns the workbook's path (empty when none was saved). With
    // `keep` false the workbook is not kept (nor spooled for printing).
    QString run(int16_t yosiki, int32_t id, const QString& sheetName, bool keep = true)
    {
        QFile::remove(workbookPath(sheetName));
        boxes.reset();  // the earlier script goes first, so it cannot restore over the new one
        boxes = std::make_unique<ScriptedMessages>();
        EXPECT_TRUE(dam ? GetKihonDataDam(project.code) : GetKihonData(project.code));
        boxes->answer(vbNo);  // "出力した帳票を開きますか？"
        EXPECT_TRUE(CreateExcelMain(kChohyoCreate, yosiki, {id}, nullptr));
        const QString path = workbookPath(sheetName);
        if (!QFileInfo::exists(path)) return QString();
        if (keep) KeepOutput(path, keepPrefix_ + QStringLiteral("%1_%2_%3_%4.xlsx").arg(dam ? U("dam") : U("river")).arg(yosiki).arg(id).arg(label));
        return path;
    }

    // The boxes other than the run's last question.
    QStringList messages() const
    {
        QStringList out;
        if (!boxes) return out;
        for (const MessageBoxCall& c : boxes->calls())
            if (!c.text.startsWith(U("終了しました。"))) out << c.text;
        return out;
    }

    // Opens a written workbook with our engine, its one report sheet checked.
    std::unique_ptr<xlsx::Workbook> reopen(const QString& path, const QString& sheetName)
    {
        QString error;
        auto wb = xlsx::Workbook::open(path, &error);
        EXPECT_TRUE(wb) << error.toStdString();
        if (wb) {
            EXPECT_EQ(wb->sheetNames(), QStringList{sheetName});
        }
        return wb;
    }

    // The independent reader's view of the sheet; a failure to read fails the test.
    QJsonObject openpyxlSheet(const QString& path, const QString& sheetName)
    {
        const QJsonObject dump = openpyxlDump(path);
        EXPECT_FALSE(dump.contains(U("error"))) << dump.value(U("error")).toString().toStdString();
        return dump.value(U("ws")).toObject().value(sheetName).toObject();
    }

    // The independent reader is to read the sheet of the workbook at path
    // without error, the sheet holding cells (`cells`) or at least its view.
    // A test of many workbooks has them read together, in one run of the
    // reader (its start and imports, a third of a CPU-second, once), when it
    // ends or calls checkReaderSheets(); a failure names the workbook's copy
    // (the test's label and the sheet). The workbook is copied, so its
    // project may close in between.
    void expectReaderSheet(const QString& path, const QString& sheetName, bool cells = false)
    {
        const QString copy = readerCopies_.file(QStringLiteral("%1_%2_%3.xlsx").arg(readerSheets_.size() + 1).arg(label, sheetName));
        ASSERT_TRUE(QFile::copy(path, copy)) << path.toStdString();
        readerSheets_.push_back({copy, sheetName, cells});
    }
    void checkReaderSheets()
    {
        const auto sheets = std::exchange(readerSheets_, {});
        QStringList paths;
        for (const ReaderSheet& s : sheets) paths << s.copy;
        const std::vector<QJsonObject> views = openpyxlDumps(paths);
        for (size_t i = 0; i < sheets.size(); ++i) {
            SCOPED_TRACE(QFileInfo(sheets[i].copy).fileName().toStdString());
            EXPECT_FALSE(views[i].contains(U("error"))) << views[i].value(U("error")).toString().toStdString();
            const QJsonObject sheet = views[i].value(U("ws")).toObject().value(sheets[i].sheet).toObject();
            if (sheets[i].cells) EXPECT_FALSE(sheet.value(U("cells")).toObject().isEmpty());
            else EXPECT_FALSE(sheet.isEmpty());
        }
    }

    // LibreOffice is to print the workbook on `pages` pages; the workbooks of
    // a test are printed together when it ends (one start of the office
    // suite); without the suite the print checks are left out.
    void expectPrintedPages(const QString& path, int pages) { printed.expect(path, pages, label); }
    void checkPrintedPages() { printed.check(); }

    std::unique_ptr<SampleDatabases> sample;
    std::unique_ptr<DbWorkspace> outputWorkspace;
    std::shared_ptr<Database> output;
    std::unique_ptr<c_Tabulon_40> report;
    std::unique_ptr<ScriptedMessages> boxes;
    SampleProject project;
    bool dam = false;
    QString label = U("sample");  // names the kept copies of a case
    TempFolder prog, root, lib;

private:
    QString keepPrefix_;
    struct ReaderSheet {
        QString copy, sheet;
        bool cells;
    };
    std::vector<ReaderSheet> readerSheets_;
    TempFolder readerCopies_;

protected:
    PrintedPageChecks printed;
};

}  // namespace fendle::test
