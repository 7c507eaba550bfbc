#pragma once
// Set-up of the fish report tests: a copy of an edition's sample survey, its
// output database filled as the edit phase of an aggregation run fills it
// (FishOutputRows), the report library given a program folder whose settings
// point at that output database and at a folder of the test's own for the
// workbooks, and a library folder holding the built template workbooks.
// A report is made through the report run (CreateExcel) as the main program
// asks for it; the workbook is reopened by our engine and the independent
// reader and printed to PDF by the office suite to count its pages. Every
// workbook and PDF is left in FENDLE_TEST_OUTPUT.

#include "reports/fish/FishOutputRows.h"

#include "aggregation/core/AggregationCommon.h"
#include "aggregation/core/AggregationRun.h"
#include "foundation/MasterCache.h"
#include "foundation/ProgressWindow.h"
#include "foundation/SharedState.h"

#include "foundation/ExcelOps.h"
#include "foundation/LogFile.h"
#include "foundation/Settings.h"
#include "platform/print/WorkbookPrint.h"
#include "platform/xlsx/OpenpyxlDump.h"
#include "platform/xlsx/Workbook.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportProgressForm.h"
#include "reports/frame/ReportRun.h"
#include "reports/frame/ReportSelectionForm.h"
#include "reports/frame/SurveyHeader.h"
#include "reports/frame/c_Tabulon_40.h"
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

namespace fendle::test {

inline QString U(const char* utf8) { return QString::fromUtf8(utf8); }

class FishReportTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(PrepareSampleSurveys()); }

    void TearDown() override
    {
        checkPrintedPages();
        boxes.reset();
        report.reset();
        QList<QPointer<QWidget>> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<f_XlsSelect*>(w) || qobject_cast<f_Prog*>(w)) windows << w;
        for (const QPointer<QWidget>& w : windows) delete w.data();
        QuitExcel();
        ReportLib = ReportLibraryState{};
        rows.reset();
        output.reset();
        outputWorkspace.reset();
        sample.reset();
    }

    // The sample survey of the edition, its fish project's report tables
    // filled, and the report library made for it.
    void start(SampleEdition edition)
    {
        sample = std::make_unique<SampleDatabases>(edition);
        ASSERT_TRUE(sample->ok()) << sample->error().toStdString();
        dam = edition == SampleEdition::Dam;
        project = sample->survey().project(1);
        ASSERT_NE(project.code, 0);
        outputWorkspace = std::make_unique<DbWorkspace>();
        output = outputWorkspace->OpenDatabase(sample->path(DbRole::Output));
        ASSERT_TRUE(output);
        rows = std::make_unique<FishOutputRows>(sample->input(), *output, project.code, dam);
        rows->all();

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

    // The sample of the edition with its fish project aggregated.
    void aggregate(SampleEdition edition)
    {
        start(edition);
        {
            ScriptedMessages quiet;
            ASSERT_TRUE(LoadMasters());
        }
        AppConfig.Systemflag = dam ? 1 : 0;
        GyomuInfo g;
        g.業務コード = project.code;
        g.分野コード = kBunyaFish;
        g.種別コード = 1;
        g.調査管理番号 = project.kanri;
        g.調査年度 = project.year;
        CurrentGyomu = g;
        ProgressCancelled = false;
        SyukeiRun().reset();
        ScriptedMessages quiet;
        SyuSuccessFlags flags{};
        ASSERT_EQ(RunSyuukeiHensyu(flags), 1);
        CurrentGyomu = GyomuInfo{};
        AppConfig.Systemflag = 0;
    }
    // The workbook of a report part of the project.
    QString workbookPath(const QString& sheetName) const
    {
        return root.path() + u'/' + project.kanri + QStringLiteral("/output/") + QString::number(project.code) + u'_' +
               sheetName + QStringLiteral(".xlsx");
    }

    // Runs one report through the report run; the boxes it showed stay in
    // `boxes`. Returns the workbook's path (empty when none was saved).
    QString run(int16_t yosiki, int32_t id, const QString& sheetName)
    {
        QFile::remove(workbookPath(sheetName));
        boxes.reset();  // the earlier script goes first, so it cannot restore over the new one
        boxes = std::make_unique<ScriptedMessages>();
        EXPECT_TRUE(dam ? GetKihonDataDam(project.code) : GetKihonData(project.code));
        boxes->answer(vbNo);  // "出力した帳票を開きますか？"
        EXPECT_TRUE(CreateExcelMain(kChohyoCreate, yosiki, {id}, nullptr));
        const QString path = workbookPath(sheetName);
        if (!QFileInfo::exists(path)) return QString();
        KeepOutput(path, QStringLiteral("fish_%1_%2_%3.xlsx").arg(dam ? U("dam") : U("river")).arg(id).arg(label));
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

    // The office suite is to print the workbook on `pages` pages. The
    // workbooks of a test are printed together when it ends (one start of the
    // office suite); without the suite the print checks are left out.
    void expectPrintedPages(const QString& path, int pages)
    {
        const QString copy = printFolder.file(QStringLiteral("%1_%2_%3.xlsx")
                                                  .arg(printChecks.size() + 1)
                                                  .arg(QFileInfo(path).completeBaseName(), label));
        ASSERT_TRUE(QFile::copy(path, copy));
        printChecks.push_back({copy, pages});
    }
    void checkPrintedPages()
    {
        const auto checks = std::exchange(printChecks, {});
        if (checks.empty()) return;
        const QString program = print::FindPdfConverter();
        if (program.isEmpty()) {
            std::cerr << "LibreOffice is not installed: the printed pages are not checked\n";
            return;
        }
        // One user profile for the whole program, so the suite starts warm.
        static TempFolder profile;
        QStringList args = print::PdfConvertArguments(checks.front().first, printFolder.path(), profile.path());
        for (size_t i = 1; i < checks.size(); ++i) args << checks[i].first;
        QProcess p;
        p.start(program, args);
        ASSERT_TRUE(p.waitForFinished(600000)) << "the office suite did not finish";
        static const QRegularExpression page(QStringLiteral(R"(/Type\s*/Page(?![a-zA-Z]))"));
        for (const auto& [copy, pages] : checks) {
            const QString pdf = printFolder.file(QFileInfo(copy).completeBaseName() + QStringLiteral(".pdf"));
            QFile f(pdf);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << "no PDF of " << QFileInfo(copy).fileName().toStdString();
            EXPECT_EQ(int(QString::fromLatin1(f.readAll()).count(page)), pages) << QFileInfo(copy).fileName().toStdString();
            KeepOutput(pdf, QStringLiteral("fish_") + QFileInfo(pdf).fileName());
        }
    }

    std::unique_ptr<SampleDatabases> sample;
    std::unique_ptr<DbWorkspace> outputWorkspace;
    std::shared_ptr<Database> output;
    std::unique_ptr<FishOutputRows> rows;
    std::unique_ptr<c_Tabulon_40> report;
    std::unique_ptr<ScriptedMessages> boxes;
    SampleProject project;
    bool dam = false;
    QString label = U("sample");  // names the kept copies of a case
    std::vector<std::pair<QString, int>> printChecks;
    TempFolder prog, root, lib, printFolder;
};

}  // namespace fendle::test
