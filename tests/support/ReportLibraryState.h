/*
 * Builds one StatePart over the global ReportLib from two functions: one renders its members as
 * lines of text, the other copies them and returns a function that writes the copies back. A
 * static initializer appends the part to ProcessStateParts(), so including the header is enough to
 * have it checked. A member added to the library's state has to be added to both functions, to be
 * compared and to be put back.
 */
#pragma once
// The report library's state (ReportLib) as one more part of the
// process-wide state every case is checked on (ProcessState.h), in the test
// programs that load the library: included by their fixtures, it adds the
// part once per program, before main.

#include "reports/frame/ReportLibrary.h"
#include "support/ProcessState.h"

#include <memory>

namespace fendle::test {

inline StatePart ReportLibraryStatePart()
{
    // The fourth member of StatePart is left out and keeps its default, false, so a test's
    // database set does not put this part back.
    return {QStringLiteral("the report library's state"),
            [] {
                const ReportLibraryState& r = ReportLib;
                const auto text = [](const QString& s) { return u'"' + s + u'"'; };
                const auto flag = [](bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); };
                // Each line names its member, so a difference reads on its own. Pointers and hooks
                // are told only as set or not, and NotMade by its length: exchanging one open
                // database for another leaves the text unchanged.
                return QStringList{
                    QStringLiteral("AppConfig: input ") + text(r.AppConfig.InputDbPath) + QStringLiteral(" output ") +
                        text(r.AppConfig.OutputDbPath) + QStringLiteral(" data ") + text(r.AppConfig.DataPath) +
                        QStringLiteral(" edition ") + QString::number(r.AppConfig.Systemflag),
                    QStringLiteral("DebugModeFlag=") + flag(r.DebugModeFlag),
                    QStringLiteral("ProgBarFlag=") + flag(r.ProgBarFlag),
                    QStringLiteral("ReportLog=") + flag(r.ReportLog != nullptr),
                    QStringLiteral("ReportWorkspace=") + flag(r.ReportWorkspace != nullptr),
                    QStringLiteral("ReportDb=") + flag(r.ReportDb != nullptr),
                    QStringLiteral("OutputRoot=") + text(r.OutputRoot),
                    QStringLiteral("CancelFlag=") + flag(r.CancelFlag),
                    QStringLiteral("ProgForm=") + flag(!r.ProgForm.isNull()),
                    QStringLiteral("XlsSelectForm=") + flag(!r.XlsSelectForm.isNull()),
                    QStringLiteral("RunActive=") + flag(r.RunActive),
                    QStringLiteral("OutputFolder=") + text(r.OutputFolder),
                    QStringLiteral("TemplatePath=") + text(r.TemplatePath),
                    QStringLiteral("TemplateSheetName=") + text(r.TemplateSheetName),
                    QStringLiteral("OutputWorkbook=") + flag(r.OutputWorkbook != nullptr),
                    QStringLiteral("NotMade=") + QString::number(r.NotMade.size()),
                    QStringLiteral("PartNote=") + text(r.PartNote),
                    QStringLiteral("RowsCutToPage=") + QString::number(r.RowsCutToPage),
                    QStringLiteral("LibraryFolder=") + text(r.LibraryFolder),
                    QStringLiteral("PrinterReadyForTest=") + flag(bool(r.PrinterReadyForTest)),
                    QStringLiteral("DispatchForTest=") + flag(bool(r.DispatchForTest)),
                };
            },
            [] {
                // The default member initializers read ReportLib, so constructing a Kept is what
                // takes the copy; there is no separate fill step to forget.
                struct Kept {
                    SystemConfig config = ReportLib.AppConfig;
                    bool debug = ReportLib.DebugModeFlag, progressBar = ReportLib.ProgBarFlag;
                    // Only whether a log existed is remembered, not the log itself.
                    bool log = ReportLib.ReportLog != nullptr;
                    WorkspacePtr workspace = ReportLib.ReportWorkspace;
                    DatabasePtr db = ReportLib.ReportDb;
                    QString outputRoot = ReportLib.OutputRoot;
                    bool cancel = ReportLib.CancelFlag, running = ReportLib.RunActive;
                    QString outputFolder = ReportLib.OutputFolder, templatePath = ReportLib.TemplatePath,
                            templateSheet = ReportLib.TemplateSheetName, partNote = ReportLib.PartNote,
                            libraryFolder = ReportLib.LibraryFolder;
                    QList<ChohyoNotMade> notMade = ReportLib.NotMade;
                    long rowsCut = ReportLib.RowsCutToPage;
                    std::function<bool()> printer = ReportLib.PrinterReadyForTest;
                    std::function<bool(int16_t, const ChohyoEntry&)> dispatch = ReportLib.DispatchForTest;
                };
                // std::function needs a copyable target, so the snapshot is held by a shared
                // pointer: copies of the restoring function share one Kept, which lives as long as
                // the last of them and, being const, can be put back repeatedly.
                auto kept = std::make_shared<const Kept>();
                return std::function<void()>([kept] {
                    ReportLibraryState& r = ReportLib;
                    r.AppConfig = kept->config;
                    r.DebugModeFlag = kept->debug;
                    r.ProgBarFlag = kept->progressBar;
                    // A log that came since the snapshot is released; when there was one at the
                    // snapshot, whatever is there now stays.
                    if (!kept->log) r.ReportLog.reset();
                    r.ReportDb = kept->db;
                    r.ReportWorkspace = kept->workspace;
                    r.OutputRoot = kept->outputRoot;
                    r.CancelFlag = kept->cancel;
                    r.RunActive = kept->running;
                    r.OutputFolder = kept->outputFolder;
                    r.TemplatePath = kept->templatePath;
                    r.TemplateSheetName = kept->templateSheet;
                    r.PartNote = kept->partNote;
                    r.LibraryFolder = kept->libraryFolder;
                    r.NotMade = kept->notMade;
                    r.RowsCutToPage = kept->rowsCut;
                    r.PrinterReadyForTest = kept->printer;
                    r.DispatchForTest = kept->dispatch;
                });
            }};
}

// Adds the part once per program.
inline const bool kReportLibraryStateChecked = [] {
    // The constant is inline, so the files of a program that include this header share one
    // variable and this runs once. A plain const would be a separate variable in each of them and
    // add the part again every time.
    ProcessStateParts().push_back(ReportLibraryStatePart());
    return true;
}();

}  // namespace fendle::test
