#pragma once
// Set-up of the summary sheet tests: a copy of an edition's sample survey,
// one group's project aggregated by the aggregation run itself (so the
// report tables hold what the run writes), the report library given a
// program folder whose settings point at the sample's output database, and
// a library folder with the built template workbooks. Reports are made
// through the report run (CreateExcel) as the selection window asks for
// them, reopened by our engine and by openpyxl, and printed by LibreOffice
// (all workbooks of a test in one run) to count their pages. Every workbook
// and PDF is kept in FENDLE_TEST_OUTPUT.

#include "aggregation/core/AggregationCommon.h"
#include "aggregation/core/AggregationRun.h"
#include "foundation/ExcelOps.h"
#include "foundation/LogFile.h"
#include "foundation/MasterCache.h"
#include "foundation/ProgressWindow.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/print/WorkbookPrint.h"
#include "projects/ProjectRecord.h"
#include "platform/text/Vb.h"
#include "platform/xlsx/OpenpyxlDump.h"
#include "platform/xlsx/Workbook.h"
#include "platform/xlsx/Worksheet.h"
#include "reports/PrintedPageChecks.h"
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

class SummaryReportTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(PrepareSampleSurveys()); }

    void TearDown() override
    {
        checkPrintedPages();
        closeProject();
    }
    // Ends the project's report library and sample copy (a test of several
    // projects calls it between them; the print checks stay for its end).
    void closeProject()
    {
        boxes.reset();
        report.reset();
        QList<QPointer<QWidget>> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<f_XlsSelect*>(w) || qobject_cast<f_Prog*>(w)) windows << w;
        for (const QPointer<QWidget>& w : windows) delete w.data();
        QuitExcel();
        ReportLib = ReportLibraryState{};
        output.reset();
        outputWorkspace.reset();
        ClearMasterCache();
        CurrentGyomu = GyomuInfo{};
        AppConfig.Systemflag = 0;
        sample.reset();
    }

    // The sample survey of the edition with the group's project aggregated
    // (both phases, as the aggregation window runs them), and the report
    // library made for it.
    void start(SampleEdition edition, int group, int subItem = 1)
    {
        sample = std::make_unique<SampleDatabases>(edition);
        ASSERT_TRUE(sample->ok()) << sample->error().toStdString();
        dam = edition == SampleEdition::Dam;
        project = sample->survey().project(group, subItem);
        ASSERT_NE(project.code, 0) << "no sample project of group " << group;
        {
            ScriptedMessages quiet;
            ASSERT_TRUE(LoadMasters());
        }
        AppConfig.Systemflag = dam ? 1 : 0;
        // The project as the main window holds it once opened (its names
        // looked up by the run from the codes).
        GyomuList list;
        ASSERT_TRUE(LoadProjectList(dam ? DamProjectEdition() : RiverProjectEdition(), list,
                                    SurveyItemCode(group, subItem)));
        bool found = false;
        for (const GyomuInfo& p : list)
            if (p.業務コード == project.code) {
                CurrentGyomu = p;
                found = true;
            }
        ASSERT_TRUE(found);
        if (CurrentGyomu.調査年度 == 0) CurrentGyomu.調査年度 = project.year;  // the header window's year
        ProgressCancelled = false;
        SyukeiRun().reset();
        {
            ScriptedMessages quiet;
            SyuSuccessFlags flags{};
            ASSERT_EQ(RunSyuukeiHensyu(flags), 1);
        }
        CurrentGyomu = GyomuInfo{};
        AppConfig.Systemflag = 0;

        outputWorkspace = std::make_unique<DbWorkspace>();
        output = outputWorkspace->OpenDatabase(sample->path(DbRole::Output));
        ASSERT_TRUE(output);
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

    // Species names of the shipped catalog for the group's column (魚類, 鳥類, …).
    QStringList catalogNames(const QString& groupColumn, int count)
    {
        QStringList names;
        auto rs = sample->catalog().OpenRecordset(
            QStringLiteral("SELECT 種和名 FROM 種 WHERE [%1] = True AND 削除フラグ = False ORDER BY 整列番号").arg(groupColumn),
            kRsReadOnly);
        for (; !rs->Eof() && names.size() < count; rs->MoveNext()) names << rs->Fields(0).StrOr();
        return names;
    }

    QString workbookPath(const QString& sheetName) const
    {
        return root.path() + u'/' + project.kanri + QStringLiteral("/output/") + QString::number(project.code) + u'_' +
               sheetName + QStringLiteral(".xlsx");
    }

    // One report through the report run; the boxes it showed stay in
    // `boxes`. The workbook's path, empty when none was saved.
    QString run(int16_t yosiki, int32_t id, const QString& sheetName, const std::function<void(ScriptedMessages&)>& script = {})
    {
        QFile::remove(workbookPath(sheetName));
        boxes.reset();
        boxes = std::make_unique<ScriptedMessages>();
        EXPECT_TRUE(dam ? GetKihonDataDam(project.code) : GetKihonData(project.code));
        if (script) script(*boxes);
        boxes->answer(vbNo);  // "出力した帳票を開きますか？"
        EXPECT_TRUE(CreateExcelMain(kChohyoCreate, yosiki, {id}, nullptr));
        const QString path = workbookPath(sheetName);
        if (!QFileInfo::exists(path)) return QString();
        KeepOutput(path, QStringLiteral("summary_%1_%2_%3_%4.xlsx").arg(dam ? U("dam") : U("river")).arg(yosiki).arg(id).arg(label));
        return path;
    }

    // The boxes other than the run's closing question.
    QStringList messages() const
    {
        QStringList out;
        if (!boxes) return out;
        for (const MessageBoxCall& c : boxes->calls())
            if (!c.text.startsWith(U("終了しました。"))) out << c.text;
        return out;
    }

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

    // openpyxl's view of the sheet; a failure to read fails the test.
    QJsonObject openpyxlSheet(const QString& path, const QString& sheetName)
    {
        const QJsonObject dump = openpyxlDump(path);
        EXPECT_FALSE(dump.contains(U("error"))) << dump.value(U("error")).toString().toStdString();
        return dump.value(U("ws")).toObject().value(sheetName).toObject();
    }
    static QString dumpText(const QJsonObject& sheet, const QString& a1)
    {
        return sheet.value(U("cells")).toObject().value(a1).toObject().value(U("v")).toVariant().toString();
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
    QString label = U("sample");
    TempFolder prog, root, lib;
    PrintedPageChecks printed{QStringLiteral("summary_")};
};

}  // namespace fendle::test
