/*
 * Ties eight window names to lambdas that create the matching literature window, so a constructor
 * runs when its lambda is called and not at registration.
 */
#include "entry/literature/LiteratureWindows.h"

#include "entry/common/StageMenu.h"
#include "entry/literature/IdentificationLiterature.h"
#include "entry/literature/InterviewRecords.h"
#include "entry/literature/LiteratureSummary.h"
#include "entry/literature/NameChangeList.h"
#include "entry/literature/PreviousSurveyCatalog.h"
#include "entry/literature/PriorSurveyMenu.h"

#include "foundation/WindowRegistry.h"

namespace fendle {

void RegisterLiteratureWindows()
{
    // One class serves two names: false works on the river tables, true on the ダム湖 tables. The
    // constructor picks its object name from the same flag, so a renamed entry here needs the same
    // change there.
    RegisterModelessWindow(QStringLiteral("Bun_Catalog"), [] { return new Bun_Catalog(false); });
    RegisterModelessWindow(QStringLiteral("Bun_Catalog_Dam"), [] { return new Bun_Catalog(true); });
    RegisterModelessWindow(QStringLiteral("Bun_HData"), [] { return new Bun_HData; });
    RegisterModelessWindow(QStringLiteral("DBun_Catalog"), [] { return new DBun_Catalog; });
    RegisterModelessWindow(QStringLiteral("Dou_Bunken"), [] { return new Dou_Bunken; });
    RegisterModelessWindow(QStringLiteral("Jyo_Kikitori"), [] { return new Jyo_Kikitori; });
    RegisterModelessWindow(QStringLiteral("Bun_Gaiyo"), [] { return new Bun_Gaiyo; });
    RegisterModelessWindow(QStringLiteral("All_M_BKikitori"), [] { return new All_M_BKikitori; });
}

}  // namespace fendle
