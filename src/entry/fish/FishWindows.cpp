/*
 * Ties the window names of the fish survey to factories that create the matching forms. The
 * lambdas construct a form only when they are called, and a new one at each call, so registering
 * builds no window and touches no data. Some classes stand under two names, told apart by a
 * constructor argument or by the form itself.
 */
#include "entry/fish/FishCooperativeSheet.h"
#include "entry/fish/FishDistrictForm.h"
#include "entry/fish/FishFisheryYearSheet.h"
#include "entry/fish/FishGearSheet.h"
#include "entry/fish/FishKillSheet.h"
#include "entry/fish/FishLakeRoundForm.h"
#include "entry/fish/FishMenus.h"
#include "entry/fish/FishMethodForm.h"
#include "entry/fish/FishMigrationSheet.h"
#include "entry/fish/FishPeriodForm.h"
#include "entry/fish/FishRiverProfile.h"
#include "entry/fish/FishResultForm.h"
#include "entry/fish/FishRoundForm.h"
#include "entry/fish/FishSpotForm.h"
#include "entry/fish/FishSpecimenSheet.h"
#include "entry/fish/FishStockingSheet.h"
#include "entry/fish/FishSummaryMap.h"

#include "foundation/WindowRegistry.h"

namespace fendle {

// Has to run before a window is asked for by one of these names. A new form needs its header above
// and a line here.
void RegisterFishWindows()
{
    // The string is the lookup key and is not checked against the class by the compiler, so
    // renaming a class leaves the key as it was. The factories pass no parent and hand back a
    // plain pointer, which they do not keep.
    RegisterModelessWindow(QStringLiteral("Gyo_M_Keikaku"), [] { return new Gyo_M_Keikaku; });
    RegisterModelessWindow(QStringLiteral("Gyo_M_BKikitori"), [] { return new Gyo_M_BKikitori; });
    // One class serves both editions; it names itself by the edition.
    RegisterModelessWindow(QStringLiteral("Gyo_M_Genti"), [] { return new Gyo_M_Genti; });
    RegisterModelessWindow(QStringLiteral("Gyo_M_Genti2"), [] { return new Gyo_M_Genti; });
    RegisterModelessWindow(QStringLiteral("Gyo_M_Seiri"), [] { return new Gyo_M_Seiri; });
    RegisterModelessWindow(QStringLiteral("Gyo_G_Tiku"), [] { return new Gyo_G_Tiku; });
    RegisterModelessWindow(QStringLiteral("Gyo_G_Kai"), [] { return new Gyo_G_Kai; });
    RegisterModelessWindow(QStringLiteral("Gyo_G_Kai_Dam"), [] { return new Gyo_G_Kai_Dam; });
    RegisterModelessWindow(QStringLiteral("Gyo_G_Kasyo"), [] { return new Gyo_G_Kasyo; });
    // The same form serves rivers and lakes. The kind passed here is the only difference between
    // the two registrations, so swapping them would open the wrong variant without a compile
    // error.
    RegisterModelessWindow(QStringLiteral("Gyo_G_Hohou"), [] { return new Gyo_G_Hohou(FishMethodKind::River); });
    RegisterModelessWindow(QStringLiteral("Gyo_G_Hohou_Dam"), [] { return new Gyo_G_Hohou(FishMethodKind::Lake); });
    RegisterModelessWindow(QStringLiteral("Gyo_JikiItiran_Dam"), [] { return new Gyo_JikiItiran_Dam; });
    RegisterModelessWindow(QStringLiteral("Gyo_Fujyosi"), [] { return new Gyo_Fujyosi; });
    RegisterModelessWindow(QStringLiteral("Gyo_Sojyo"), [] { return new Gyo_Sojyo; });
    RegisterModelessWindow(QStringLiteral("Gyo_Soukatuzu"), [] { return new Gyo_Soukatuzu; });
    RegisterModelessWindow(QStringLiteral("Gyo_JituSeiri"), [] { return new Gyo_JituSeiri; });
    RegisterModelessWindow(QStringLiteral("Gyo_JituNen"), [] { return new Gyo_JituNen; });
    RegisterModelessWindow(QStringLiteral("Gyo_Sanran"), [] { return new Gyo_Sanran; });
    RegisterModelessWindow(QStringLiteral("Gyo_Hyo_Kanri"), [] { return new Gyo_Hyo_Kanri; });
    RegisterModelessWindow(QStringLiteral("Gyo_Gyogu"), [] { return new Gyo_Gyogu; });
    RegisterModelessWindow(QStringLiteral("Gyo_Ryutei"), [] { return new Gyo_Ryutei; });
    // Again one class under two names, with the district set chosen by the argument.
    RegisterModelessWindow(QStringLiteral("Gyo_G_Kekka"), [] { return new Gyo_G_Kekka(Gyo_G_Kekka::RiverDistricts); });
    RegisterModelessWindow(QStringLiteral("Gyo_G_Kekka_Dam"), [] { return new Gyo_G_Kekka(Gyo_G_Kekka::LakeDistricts); });
}

}  // namespace fendle
