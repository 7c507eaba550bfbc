#pragma once
// The report library's public class, created by the main program in its own process.

#include <QString>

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

    // The folder holding the settings files and the template folder "フォームExl".
    bool SetAppFolder(const QString& folder);
    QString AppFolder() const { return appFolder_; }

    bool DebugMode = false;
    bool ProgBar = true;
    QString ExcelOutputPath;

    // Report selection for a project; the report window is not built yet and says so.
    bool ShowXlsSelect(int32_t gyomuCode);

private:
    QString appFolder_;
};

}  // namespace fendle
