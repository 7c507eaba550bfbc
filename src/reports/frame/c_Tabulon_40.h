#pragma once
// The report library's public class, created by the main program in its own
// process. Creation prepares the library's log "Output.log" beside the
// library and empties it; SetAppFolder reads the settings files of a folder
// and opens the output database; release closes it and the log.

#include <QString>
#include <cstdint>
#include <memory>

#if defined(TABULON40_BUILD)
#define TABULON40_API __attribute__((visibility("default")))
#else
#define TABULON40_API
#endif

namespace fendle {

class c_Log_40;
class Database;
class DbWorkspace;

class TABULON40_API c_Tabulon_40 {
public:
    c_Tabulon_40();
    ~c_Tabulon_40();
    c_Tabulon_40(const c_Tabulon_40&) = delete;
    c_Tabulon_40& operator=(const c_Tabulon_40&) = delete;

    // The folder (ending in "/") holding the settings files and the template
    // folder "フォームExl". Reads the settings, checks that the output database
    // path ends in "mdb" and opens it; a failure shows the library's message.
    // In every case the settings' DataPath becomes the output root. True when
    // the output database is open.
    bool SetAppFolder(const QString& folder);
    QString AppFolder() const { return appFolder_; }
    bool OutputDbOpen() const;
    const QString& OutputDbPath() const { return outputDbPath_; }
    int32_t Systemflag() const { return systemflag_; }

    bool DebugMode = false;
    bool ProgBar = true;
    QString ExcelOutputPath;

    // Report selection for a project: logs the call; the report-selection
    // window belongs to the report frame and is not built yet, so a notice says so.
    bool ShowXlsSelect(int32_t gyomuCode);

    // The library's log file ("Output.log" beside the library).
    QString LogFile() const;

private:
    void closeOutput();
    int showError(const QString& text);

    QString appFolder_;
    QString outputDbPath_;
    int32_t systemflag_ = 0;
    std::unique_ptr<c_Log_40> log_;
    std::shared_ptr<DbWorkspace> workspace_;
    std::shared_ptr<Database> outputDb_;
};

// The folder of the report library (where "Output.log" and "フォームExl" live).
TABULON40_API QString TabulonFolder();

}  // namespace fendle
