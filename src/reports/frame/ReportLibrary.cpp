/*
 * Defines the shared ReportLib state and small functions over it: a folder fallback, a log swap
 * that undoes itself, and notes on the part in hand.
 */
#include "reports/frame/ReportLibrary.h"

#include "foundation/LogFile.h"
#include "reports/frame/c_Tabulon_40.h"

namespace fendle {

ReportLibraryState ReportLib;

QString ReportLibraryFolder()
{
    return ReportLib.LibraryFolder.isEmpty() ? TabulonFolder() : ReportLib.LibraryFolder;
}

ReportLogScope::ReportLogScope() : saved_(AppLog())
{
    // Without a library log, the current one stays in use.
    if (ReportLib.ReportLog) SetAppLog(ReportLib.ReportLog.get());
}

ReportLogScope::~ReportLogScope() { SetAppLog(saved_); }

void ReportLogLine(const QString& line)
{
    if (ReportLib.ReportLog) ReportLib.ReportLog->SetLogMsg(line);
}

void NoteChohyoNotMade(const QString& reason) { ReportLib.PartNote = reason; }

void NoteRowCutToPage() { ++ReportLib.RowsCutToPage; }

}  // namespace fendle
