/*
 * Ties the window names of the benthic and plankton groups to the code that builds them, by
 * handing the window registry a name and a factory lambda for each. Registering builds no window:
 * a constructor runs when its lambda is called, and a further call gives a further instance. Where
 * a class stands under two names, either the lambda passes it the variant or, as with Tei_M_Genti,
 * the class works out its own name.
 */
#include "entry/benthic/BenthicMenus.h"
#include "entry/benthic/BenthicResultForm.h"
#include "entry/benthic/BenthicRoundForm.h"
#include "entry/benthic/BenthicSpecimenRegister.h"
#include "entry/benthic/CategoryForm.h"
#include "entry/benthic/DistrictForm.h"
#include "entry/benthic/MethodSheet.h"
#include "entry/benthic/PlanktonMethodForm.h"
#include "entry/benthic/PlanktonResultForm.h"
#include "entry/benthic/PlanktonRoundForm.h"
#include "entry/benthic/PlanktonSpecimenRegister.h"

#include "foundation/WindowRegistry.h"

namespace fendle {

// The strings are the keys of the registry and the compiler cannot match them with the classes, so
// renaming a class leaves its key as it was.
void RegisterBenthicPlanktonWindows()
{
    // The lambdas capture nothing, so they depend on no object that must outlive this call.
    RegisterModelessWindow(QStringLiteral("Tei_M_Keikaku"), [] { return new Tei_M_Keikaku; });
    // One class serves both editions; it names itself by the edition.
    RegisterModelessWindow(QStringLiteral("Tei_M_Genti"), [] { return new Tei_M_Genti; });
    RegisterModelessWindow(QStringLiteral("Tei_M_Genti2"), [] { return new Tei_M_Genti; });
    RegisterModelessWindow(QStringLiteral("Tei_M_Seiri"), [] { return new Tei_M_Seiri; });
    RegisterModelessWindow(QStringLiteral("Ptn_M_Keikaku"), [] { return new Ptn_M_Keikaku; });
    RegisterModelessWindow(QStringLiteral("Ptn_M_Genti"), [] { return new Ptn_M_Genti; });
    RegisterModelessWindow(QStringLiteral("Ptn_M_Seiri"), [] { return new Ptn_M_Seiri; });
    RegisterModelessWindow(QStringLiteral("Tei_G_Tiku"), [] { return new Tei_G_Tiku; });
    RegisterModelessWindow(QStringLiteral("Ptn_G_Tiku"), [] { return new Ptn_G_Tiku; });
    RegisterModelessWindow(QStringLiteral("Tei_G_Kai"), [] { return new Tei_G_Kai; });
    RegisterModelessWindow(QStringLiteral("Tei_G_Kai_Dam"), [] { return new Tei_G_Kai_Dam; });
    RegisterModelessWindow(QStringLiteral("Tei_G_Kasyo"), [] { return new Tei_G_Kasyo; });
    RegisterModelessWindow(QStringLiteral("Tei_G_Kasyo_Dam"), [] { return new Tei_G_Kasyo_Dam; });
    RegisterModelessWindow(QStringLiteral("Tei_CyosaHohou"), [] { return new Tei_CyosaHohou; });
    RegisterModelessWindow(QStringLiteral("Ptn_CyosaHohou"), [] { return new Ptn_CyosaHohou; });
    // The argument fixes which tables the form works on: RiverDistricts keeps the plain names such
    // as T_底生調査結果, LakeDistricts takes those ending in _ダム湖. The constructor derives its object
    // name from the same value, so key and argument must be changed together.
    RegisterModelessWindow(QStringLiteral("Tei_G_Kekka"), [] { return new Tei_G_Kekka(Tei_G_Kekka::RiverDistricts); });
    RegisterModelessWindow(QStringLiteral("Tei_G_Kekka_Dam"), [] { return new Tei_G_Kekka(Tei_G_Kekka::LakeDistricts); });
    // Here too the two keys differ by the constructor argument alone; swapping the arguments would
    // compile and open the wrong list.
    RegisterModelessWindow(QStringLiteral("Tei_Hyo_Kanri"), [] { return new Tei_Hyo_Kanri(Tei_Hyo_Kanri::ImportantSpecies); });
    RegisterModelessWindow(QStringLiteral("Tei_Hyo_Kanri2"), [] { return new Tei_Hyo_Kanri(Tei_Hyo_Kanri::TaxonGroups); });
    RegisterModelessWindow(QStringLiteral("Ptn_G_Kai"), [] { return new Ptn_G_Kai; });
    RegisterModelessWindow(QStringLiteral("Ptn_G_Hohou"), [] { return new Ptn_G_Hohou; });
    RegisterModelessWindow(QStringLiteral("Ptn_G_Kekka"), [] { return new Ptn_G_Kekka; });
    RegisterModelessWindow(QStringLiteral("Ptn_Hyo_Kanri"), [] { return new Ptn_Hyo_Kanri; });
}

}  // namespace fendle
