#pragma once
// The report library wired into a test as the main program wires it at
// start: the program folder's settings files written from AppConfig (so the
// library opens the test's output database and data folder), the library's
// folder holding the built template workbooks, the report object from its
// factory and "様式出力" of the group data menu showing the real report
// selection through it. Printing finds a printer and opening a workbook
// opens nothing. Everything is set back when the wiring goes. Message boxes
// are the caller's script's.
//
// Only the test programs that link the report library (tabulon40) include
// this header.

#include "foundation/ExcelOps.h"
#include "foundation/MenuWindows.h"
#include "foundation/Settings.h"
#include "foundation/Startup.h"
#include "platform/os/ProgramFolder.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportProgressForm.h"
#include "reports/frame/ReportSelectionForm.h"
#include "reports/frame/c_Tabulon_40.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QFile>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <gtest/gtest.h>

namespace fendle::test {

class ReportLibraryWiring {
public:
    // dam: the edition the settings files name.
    explicit ReportLibraryWiring(bool dam)
    {
        const QString folder = AppPath() + u'/';
        EXPECT_TRUE(SetIniDataIn(folder)) << "the settings files of " << folder.toStdString();
        WriteIniValue(folder + QStringLiteral("TovSys.ini"), QStringLiteral("System"), QStringLiteral("Systemflag"),
                      dam ? QStringLiteral("1") : QStringLiteral("0"));
        ReportLib.LibraryFolder = lib_.path();
        EXPECT_TRUE(QFile::link(QStringLiteral(FENDLE_BIN_DIR "/フォームExl"), lib_.file(QStringLiteral("フォームExl"))));
        ReportLib.PrinterReadyForTest = [] { return true; };
        SetUrlOpenerForTest([](const QUrl&) { return true; });
        SetReportObjectFactory([](const QString& programFolder) {
            auto r = std::make_shared<c_Tabulon_40>();
            r->SetAppFolder(programFolder);
            return r;
        });
        SetReportSelectionHandler([](int32_t code) {
            if (ReportObject) ReportObject->ShowXlsSelect(code);
        });
        EXPECT_TRUE(CreateReportObject()) << "the report object was not made";
    }
    ~ReportLibraryWiring()
    {
        QList<QPointer<QWidget>> windows;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<::fendle::f_XlsSelect*>(w) || qobject_cast<::fendle::f_Prog*>(w)) windows << w;
        for (const QPointer<QWidget>& w : windows) delete w.data();
        ReleaseReportObject();
        SetReportObjectFactory({});
        SetReportSelectionHandler({});
        QuitExcel();
        ReportLib = ReportLibraryState{};
        SetUrlOpenerForTest({});
    }
    ReportLibraryWiring(const ReportLibraryWiring&) = delete;
    ReportLibraryWiring& operator=(const ReportLibraryWiring&) = delete;

private:
    TempFolder lib_;
};

}  // namespace fendle::test
