// Varnel: the main program. Start-up checks settings and databases, loads
// the master cache and shows the main window of the edition; the program
// runs while that window is open.

#include "aggregation/core/AggregationForm.h"
#include "entry/benthic/BenthicMenus.h"

#include "entry/amphibians_insects/AmphibianMenus.h"
#include "entry/birds/BirdMenus.h"
#include "entry/fish/FishMenus.h"
#include "entry/literature/LiteratureWindows.h"
#include "entry/plants/PlantMenus.h"
#include "foundation/MenuWindows.h"
#include "foundation/Startup.h"
#include "foundation/ProgramStart.h"
#include "projects/GeoWindows.h"
#include "projects/PhotoWindows.h"
#include "projects/PlanningWindows.h"
#include "projects/ProjectDialog.h"
#include "reports/frame/c_Tabulon_40.h"
#include "species/CatalogWindows.h"
#include "species/ImportantWindows.h"
#include "species/NameCheckWindow.h"

#include <QApplication>

using namespace fendle;

int main(int argc, char** argv)
{
    // Qt needs the application object before any widget exists, so this precedes all window code.
    QApplication app(argc, argv);
    StartProgramWindows(QStringLiteral("Varnel"));
    // The factory sets the folder before handing the report out, so whoever receives it never sees
    // one without its folder.
    SetReportObjectFactory([](const QString& folder) {
        auto report = std::make_shared<c_Tabulon_40>();
        report->SetAppFolder(folder);
        return report;
    });
    // ReportObject is looked up when the menu calls, not at registration, so a report object set
    // later is still found; while there is none, the call does nothing.
    RegisterMenuWindows([](int32_t code) { if (ReportObject) ReportObject->ShowXlsSelect(code); });
    RegisterPlanningWindows();
    RegisterProjectWindows();
    RegisterGeoWindows();
    RegisterFishWindows();
    RegisterPlantWindows();
    RegisterBenthicPlanktonWindows();
    RegisterBirdWindows();
    RegisterAmphibianInsectWindows();
    RegisterLiteratureWindows();
    RegisterPhotoWindows();
    RegisterSpeciesCheckWindows();
    RegisterCatalogWindows();
    RegisterImportantSpeciesWindows();
    RegisterAggregationWindows();
    // Runs after the registrations, so the window it opens can rely on them.
    QWidget* window = Main();
    // Without a window the program ends here with exit code 0, since an event loop would have no
    // window whose closing ends it.
    if (!window) return 0;
    QApplication::setQuitOnLastWindowClosed(true);
    return QApplication::exec();
}
