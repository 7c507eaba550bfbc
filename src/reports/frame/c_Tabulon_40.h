#pragma once
// c_Tabulon_40: the report library's one public class, created by the main
// program in its own process (ReportObject). Its members, in the order of
// its interface: ShowXlsSelect (the report selection of a project),
// CreateExcel (a run without the window; the only way to 様式 3 考察),
// DebugMode, ProgBar, ExcelOutputPath and SetAppFolder (setters).
//
// The class keeps nothing per instance: what it sets up is the library's
// state (ReportLib, ReportLibrary.h), shared by every instance. Creation
// empties the library's log "Output.log" beside the library and leaves
// logging off until DebugMode(true); release closes the output database,
// the selection window and the log. Callers give a new instance its folder
// (SetAppFolder) before they show or run reports.

#include <QList>
#include <QString>
#include <cstdint>

#if defined(TABULON40_BUILD)
#define TABULON40_API __attribute__((visibility("default")))
#else
#define TABULON40_API
#endif

namespace fendle {

class TABULON40_API c_Tabulon_40 {
public:
    c_Tabulon_40();
    ~c_Tabulon_40();
    c_Tabulon_40(const c_Tabulon_40&) = delete;
    c_Tabulon_40& operator=(const c_Tabulon_40&) = delete;

    // Reads the project's survey header (by the edition: river or dam; any
    // other edition shows nothing) and shows the report selection, modeless;
    // an open selection window comes forward.
    void ShowXlsSelect(int32_t Gcode);
    // Runs reports of 様式 YosikiIdx for project Gcode without the window:
    // SyoriMode 0 creates the files, 1 prints, 2 previews; ChohyoID holds the
    // 帳票IDs (empty: every report of the 様式). River edition only.
    bool CreateExcel(int32_t Gcode, int16_t SyoriMode, int16_t YosikiIdx, const QList<int32_t>& ChohyoID);
    // Switches the log file on or off.
    void DebugMode(bool value);
    // Whether runs show the progress window.
    void ProgBar(bool value);
    // The root folder of the report workbooks (SetAppFolder sets it again).
    void ExcelOutputPath(const QString& path);
    // The program folder (ending in "/"): reads its settings files and opens
    // the output database; a failure shows the library's message. In every
    // case the settings' DataPath becomes the output root. True when the
    // output database is open.
    bool SetAppFolder(const QString& folder);

    // Beside the interface, for the program and tests.
    bool OutputDbOpen() const;
    QString LogFile() const;
};

// The folder of the report library file; the program folder when the class
// is linked into a program.
TABULON40_API QString TabulonFolder();

}  // namespace fendle
