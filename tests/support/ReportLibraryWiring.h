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
// The pieces, for fixtures that wire only part of it: WireReportLibrary and
// UnwireReportLibrary (the report object, its factory and 様式出力's
// handler), DeleteReportWindows and CloseReportWindows (what a report run
// leaves open).
//
// Only the test programs that link the report library (tabulon40) include
// this header; in each of them the library's state is one more part of the
// state every case is checked on (ReportLibraryState.h).

#include "foundation/ExcelOps.h"
#include "foundation/MenuWindows.h"
#include "foundation/Settings.h"
#include "foundation/Startup.h"
#include "platform/os/ProgramFolder.h"
#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportProgressForm.h"
#include "reports/frame/ReportSelectionForm.h"
#include "reports/frame/c_Tabulon_40.h"
#include "support/ReportLibraryState.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QFile>
#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <gtest/gtest.h>

namespace fendle::test {

// The report library's selection and progress windows left open.
inline void DeleteReportWindows()
{
    // Deleting a window deletes its pop-up menu, itself a top-level widget: hold guards first.
    QList<QPointer<QWidget>> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<f_XlsSelect*>(w) || qobject_cast<f_Prog*>(w)) windows << w;
    for (const QPointer<QWidget>& w : windows) delete w.data();
}

// What a report run leaves after a test: the selection and progress windows,
// the spreadsheet session and the library's state.
inline void CloseReportWindows()
{
    DeleteReportWindows();
    QuitExcel();
    ReportLib = ReportLibraryState{};
}

// The report object as the main program makes it: the factory gives the
// library object the program folder, 様式出力's handler shows the report
// selection through it; then the object made (false when it was not).
inline bool WireReportLibrary()
{
    SetReportObjectFactory([](const QString& programFolder) {
        auto r = std::make_shared<c_Tabulon_40>();
        r->SetAppFolder(programFolder);
        return r;
    });
    SetReportSelectionHandler([](int32_t code) {
        if (ReportObject) ReportObject->ShowXlsSelect(code);
    });
    return CreateReportObject();
}

// Takes back what WireReportLibrary set and what the library left: the
// report object released, its factory and handler unset, then
// CloseReportWindows.
inline void UnwireReportLibrary()
{
    ReleaseReportObject();
    SetReportObjectFactory({});
    SetReportSelectionHandler({});
    CloseReportWindows();
}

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
        EXPECT_TRUE(WireReportLibrary()) << "the report object was not made";
    }
    ~ReportLibraryWiring()
    {
        UnwireReportLibrary();
        SetUrlOpenerForTest({});
    }
    ReportLibraryWiring(const ReportLibraryWiring&) = delete;
    ReportLibraryWiring& operator=(const ReportLibraryWiring&) = delete;

private:
    TempFolder lib_;
};

}  // namespace fendle::test
