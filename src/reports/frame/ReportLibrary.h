#pragma once
// The report library's state: one explicit object, ReportLib, shared by every
// instance of c_Tabulon_40 and read by the frame and the report modules. It
// holds the library's own settings record, its log, the output database, the
// output root, the survey header of the project whose reports are made, the
// cancel flag, the progress and selection windows and, during a report run,
// the workbook of the part in hand. Nothing of it lives in hidden statics.

#include "foundation/DbAccess.h"
#include "foundation/Settings.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

namespace fendle {

class c_Log_40;
class f_Prog;
class f_XlsSelect;
namespace xlsx {
class Workbook;
}

// The survey header of a project (KihonData), read from T_調査基本情報 or
// T_調査基本情報_ダム湖. Null gives 0 for the numbers, "0" for 調査年度 and
// 調査管理番号, the empty text for the other texts.
struct KihonRecord {
    int32_t 業務コード = 0;
    QString 業務名;
    int32_t 分野コード = 0;
    QString 分野名;
    QString 調査年度;
    QString 地整_都道府県名;
    QString 事務所_部局名;
    QString 水系名;
    QString 河川名;
    QString 管轄名;  // dam edition
    QString ダム名;  // dam edition
    QString ダム湖名;  // dam edition
    QString 所在地名;  // dam edition
    int32_t 種別コード = 0;
    QString 調査管理番号;
};

// One report part to produce: a row of T_帳票一覧.
struct ChohyoEntry {
    int32_t 帳票ID = 0;
    int32_t 分類 = 0;
    QString 帳票名;
    bool operator==(const ChohyoEntry&) const = default;
};

// A report part a run did not make, and why (shown in the run's last message).
struct ChohyoNotMade {
    QString 帳票名;
    QString reason;
};

struct ReportLibraryState {
    // The library's own settings record (Output, DataPath, Systemflag are used).
    SystemConfig AppConfig;
    bool DebugModeFlag = false;
    bool ProgBarFlag = true;
    std::unique_ptr<c_Log_40> ReportLog;
    WorkspacePtr ReportWorkspace;
    DatabasePtr ReportDb;
    // Root folder of the report workbooks (ends in "/" once a run checked it).
    QString OutputRoot;
    KihonRecord KihonData;

    // Progress and cancel.
    bool CancelFlag = false;
    QPointer<f_Prog> ProgForm;
    // The selection window; one at a time.
    QPointer<f_XlsSelect> XlsSelectForm;

    // The run in hand.
    bool RunActive = false;
    QString OutputFolder;       // OutputRoot & 調査管理番号 & "/output/"
    QString TemplatePath;       // library folder & "/フォームExl/" & the group's workbook
    QString TemplateSheetName;  // 帳票名 & "_Tmp" in OutputWorkbook
    xlsx::Workbook* OutputWorkbook = nullptr;
    QList<ChohyoNotMade> NotMade;  // parts of this run that were not made
    QString PartNote;              // why the part in hand was not made, when its code said so
    long RowsCutToPage = 0;        // rows of the part in hand too tall for a page, set to its height
    // The heap's free bytes at the fewest since memory was last handed back
    // to the system after a part (see returnFreedMemory in ReportRun.cpp).
    size_t HeapFreeLowest = 0;

    // The folder of the library (log file and template folder); empty: where
    // the library file lies. Tests point it at a folder of their own.
    QString LibraryFolder;
    // Replaceable for tests: the printer check and the dispatch call point.
    std::function<bool()> PrinterReadyForTest;
    std::function<bool(int16_t yosiki, const ChohyoEntry& entry)> DispatchForTest;
};

// The library's state.
extern ReportLibraryState ReportLib;

// The folder of the library: ReportLib.LibraryFolder, else the folder of the library file.
QString ReportLibraryFolder();

// Title of the boxes the library shows under its own name.
inline const char16_t* const kReportLibraryTitle = u"Tabulon40";

// While it lives, the shared error box and the workbook operations log into
// the library's log instead of the program's.
class ReportLogScope {
public:
    ReportLogScope();
    ~ReportLogScope();
    ReportLogScope(const ReportLogScope&) = delete;
    ReportLogScope& operator=(const ReportLogScope&) = delete;

private:
    c_Log_40* saved_;
};

// Writes a line through the library's log (only while logging is on).
void ReportLogLine(const QString& line);

// Records why the report part in hand is not made; the run shows it at the end.
void NoteChohyoNotMade(const QString& reason);

// Counts a row of the part in hand whose text needs more than a whole page and
// was set to the page's height (what lies below is not printed); the run
// names the part at the end.
void NoteRowCutToPage();

}  // namespace fendle
