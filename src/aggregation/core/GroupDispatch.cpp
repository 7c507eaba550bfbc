#include "aggregation/core/GroupDispatch.h"

#include "aggregation/benthic/BenthicSheets.h"
#include "aggregation/core/CommonSheets.h"
#include "aggregation/core/GroupSheetCommon.h"
#include "aggregation/core/SheetCopyMembers.h"
#include "aggregation/fish/FishSheets.h"
#include "aggregation/plankton/PlanktonSheets.h"
#include "foundation/Settings.h"

namespace fendle {

namespace {

using E = StepEdition;

HensyuStepRun byCode(int (*f)(int32_t)) { return [f](int32_t code, GyomuMokList&) { return f(code); }; }

HensyuStepRun withCatalogue(int (*f)(int32_t, const GyomuMokList&))
{
    return [f](int32_t code, GyomuMokList& catalogue) { return f(code, catalogue); };
}

HensyuStepRun member(const char* name)
{
    const QString n = QString::fromUtf8(name);
    return [n](int32_t code, GyomuMokList&) { return RunSheetCopyMember(n, code); };
}

HensyuChainStep step(int order, E edition, const char* name, HensyuStepRun run)
{
    return HensyuChainStep{order, edition, QString::fromUtf8(name), std::move(run)};
}

HensyuChainStep memberStep(int order, E edition, const char* name) { return step(order, edition, name, member(name)); }

std::vector<HensyuChainStep> gyoSteps()
{
    return {
        memberStep(1, E::Both, "Hensyu_Gyo_SojyoKouga"),
        memberStep(2, E::Both, "Hensyu_Gyo_HeishiIchiran"),
        memberStep(3, E::Both, "Hensyu_Gyo_HoryuSanranKinryo"),
        step(4, E::Both, "Hensyu_All_TikuIchizu", byCode(Hensyu_All_TikuIchizu)),
        memberStep(5, E::Both, "Hensyu_Gyo_Genticyosa1"),
        memberStep(6, E::Both, "Hensyu_Gyo_Genticyosa3"),
        memberStep(7, E::Both, "Hensyu_Gyo_Genticyosa4"),
        memberStep(8, E::Both, "Hensyu_Gyo_Genticyosa5"),
        step(9, E::River, "Hensyu_Gyo_Genticyosa_2", byCode(Hensyu_Gyo_Genticyosa_2)),
        step(9, E::Dam, "Hensyu_Gyo_Genticyosa_2_Dam", byCode(Hensyu_Gyo_Genticyosa_2_Dam)),
        step(10, E::Both, "Hensyu_Gyo_HyohonKanri", byCode(Hensyu_Gyo_HyohonKanri)),
        step(11, E::Both, "Hensyu_Gyo_CyosaJissiJyokyo1", byCode(Hensyu_Gyo_CyosaJissiJyokyo1)),
        step(12, E::Both, "Hensyu_Gyo_CyosaJissiJyokyo2", byCode(Hensyu_Gyo_CyosaJissiJyokyo2)),
        memberStep(13, E::Both, "Hensyu_Gyo_CyosaJissiJyokyo3"),
        step(14, E::Both, "Hensyu_Gyo_GyogyoJittai", byCode(Hensyu_Gyo_GyogyoJittai)),
        memberStep(15, E::Dam, "Hensyu_Gyo_Soukatuzu"),
        memberStep(16, E::Dam, "Hensyu_Gyo_Genticyosa1_Dam"),
        memberStep(17, E::Dam, "Hensyu_Gyo_Genticyosa2_Dam"),
        memberStep(18, E::Dam, "Hensyu_Gyo_Genticyosa3_Dam"),
        memberStep(19, E::Dam, "Hensyu_Gyo_Genticyosa4_Dam"),
        memberStep(20, E::Dam, "Hensyu_Gyo_Genticyosa5_Dam"),
        step(21, E::Dam, "Hensyu_Gyo_JyuyoItiJyoho", byCode(Hensyu_Gyo_JyuyoItiJyoho)),
        memberStep(22, E::Dam, "Hensyu_Gyo_CyosaJissiJyokyo4"),
        step(15, E::River, "Hensyu_Gyo_Ryutei", byCode(Hensyu_Gyo_Ryutei)),
    };
}

std::vector<HensyuChainStep> teiSteps()
{
    return {
        step(1, E::Both, "Hensyu_All_TikuIchizu", byCode(Hensyu_All_TikuIchizu)),
        step(2, E::Both, "Hensyu_Tei_JyuyosyuHyohon", byCode(Hensyu_Tei_JyuyosyuHyohon)),
        step(3, E::Both, "Hensyu_Tei_HyohonKanri", byCode(Hensyu_Tei_HyohonKanri)),
        step(4, E::Both, "Hensyu_Tei_CyosaJissiJyokyo1", byCode(Hensyu_Tei_CyosaJissiJyokyo1)),
        step(5, E::Both, "Hensyu_Tei_CyosaJissiJyokyo2", byCode(Hensyu_Tei_CyosaJissiJyokyo2)),
        memberStep(6, E::Both, "Hensyu_Tei_CyosaJissiJyokyo3"),
        memberStep(7, E::Dam, "Hensyu_Tei_GentiCyosa1_1_Dam"),
        memberStep(8, E::Dam, "Hensyu_Tei_GentiCyosa1_2_Dam"),
        memberStep(9, E::Dam, "Hensyu_Tei_GentiCyosa1_3_Dam"),
        memberStep(10, E::Dam, "Hensyu_Tei_GentiCyosa1_4_Dam"),
        step(11, E::Dam, "Hensyu_Tei_GentiCyosa1_5_Dam", byCode(Hensyu_Tei_GentiCyosa1_5_Dam)),
        memberStep(12, E::Dam, "Hensyu_Tei_GentiCyosa1_1_Ksn"),
        memberStep(13, E::Dam, "Hensyu_Tei_GentiCyosa1_2_Ksn"),
        memberStep(14, E::Dam, "Hensyu_Tei_GentiCyosa1_3_Ksn"),
        step(15, E::Dam, "Hensyu_Tei_GentiCyosa1_4_Ksn", byCode(Hensyu_Tei_GentiCyosa1_4_Ksn)),
        step(16, E::Dam, "Hensyu_Tei_Genticyosa2_Dam", byCode(Hensyu_Tei_Genticyosa2_Dam)),
        step(17, E::Dam, "Hensyu_Tei_JyuyoItiJyoho", byCode(Hensyu_Tei_JyuyoItiJyoho)),
        memberStep(7, E::River, "Hensyu_Tei_GentiCyosa1_1"),
        memberStep(8, E::River, "Hensyu_Tei_GentiCyosa1_2"),
        memberStep(9, E::River, "Hensyu_Tei_GentiCyosa1_3"),
        step(10, E::River, "Hensyu_Tei_GentiCyosa1_4", byCode(Hensyu_Tei_GentiCyosa1_4)),
        step(11, E::River, "Hensyu_Tei_Genticyosa2", byCode(Hensyu_Tei_Genticyosa2)),
        // the district lists close both editions
        memberStep(12, E::River, "Hensyu_Tei_GentiTikuIchiran1"),
        memberStep(13, E::River, "Hensyu_Tei_GentiTikuIchiran2"),
        memberStep(14, E::River, "Hensyu_Tei_GentiTikuIchiran3"),
        memberStep(18, E::Dam, "Hensyu_Tei_GentiTikuIchiran1"),
        memberStep(19, E::Dam, "Hensyu_Tei_GentiTikuIchiran2"),
        memberStep(20, E::Dam, "Hensyu_Tei_GentiTikuIchiran3"),
    };
}

std::vector<HensyuChainStep> ptnSteps()
{
    return {
        step(1, E::Both, "Hensyu_All_TikuIchizu", byCode(Hensyu_All_TikuIchizu)),
        step(2, E::Both, "Hensyu_Ptn_KakuninJyokyo", withCatalogue(Hensyu_Ptn_KakuninJyokyo)),
        step(3, E::Both, "Hensyu_Ptn_DoteiKekka", withCatalogue(Hensyu_Ptn_DoteiKekka)),
        step(4, E::Both, "Hensyu_Ptn_KeinenKakunin", withCatalogue(Hensyu_Ptn_KeinenKakunin)),
        step(5, E::Both, "Hensyu_Ptn_HyohonKanri", byCode(Hensyu_Ptn_HyohonKanri)),
        step(6, E::Both, "Hensyu_Ptn_JyuyoItiJyoho", byCode(Hensyu_Ptn_JyuyoItiJyoho)),
        step(7, E::Both, "Hensyu_Ptn_CyosaJissiJyokyo1", byCode(Hensyu_Ptn_CyosaJissiJyokyo1)),
        step(8, E::Both, "Hensyu_Ptn_CyosaJissiJyokyo2", byCode(Hensyu_Ptn_CyosaJissiJyokyo2)),
        memberStep(9, E::Both, "Hensyu_Ptn_CyosaJissiJyokyo3"),
        step(10, E::Both, "Hensyu_Ptn_Genticyosa", byCode(Hensyu_Ptn_Genticyosa)),
        step(11, E::Both, "Hensyu_Ptn_YusenSyu", withCatalogue(Hensyu_Ptn_YusenSyu)),
        step(12, E::Both, "Hensyu_Ptn_KakuninSyu", withCatalogue(Hensyu_Ptn_KakuninSyu)),
    };
}

bool runsIn(const HensyuChainStep& s, bool dam)
{
    return s.edition == E::Both || (s.edition == E::Dam) == dam;
}

// The steps of an edition in their order (a stable sort keeps a table's
// sequence among equal orders).
std::vector<const HensyuChainStep*> editionSteps(const std::vector<HensyuChainStep>& steps, bool dam)
{
    std::vector<const HensyuChainStep*> out;
    for (const HensyuChainStep& s : steps)
        if (runsIn(s, dam)) out.push_back(&s);
    std::stable_sort(out.begin(), out.end(), [](const auto* a, const auto* b) { return a->order < b->order; });
    return out;
}

}  // namespace

std::vector<HensyuChainStep>& GyoMainSteps()
{
    static std::vector<HensyuChainStep> steps = gyoSteps();
    return steps;
}

std::vector<HensyuChainStep>& TeiMainSteps()
{
    static std::vector<HensyuChainStep> steps = teiSteps();
    return steps;
}

std::vector<HensyuChainStep>& PtnMainSteps()
{
    static std::vector<HensyuChainStep> steps = ptnSteps();
    return steps;
}

QStringList HensyuChainNames(const std::vector<HensyuChainStep>& steps, bool dam)
{
    QStringList names;
    for (const HensyuChainStep* s : editionSteps(steps, dam)) names << s->name;
    return names;
}

int RunHensyuChain(const std::vector<HensyuChainStep>& steps, int32_t code, GyomuMokList& catalogue)
{
    int r = 1;
    for (const HensyuChainStep* s : editionSteps(steps, AppConfig.Systemflag != 0)) {
        r = s->run(code, catalogue);
        if (r <= 0) return r;
    }
    return r;
}

int Hensyu_Gyo_Main(int32_t code)
{
    GyomuMokList none;
    return RunHensyuChain(GyoMainSteps(), code, none);
}

int Hensyu_Tei_Main(int32_t code)
{
    GyomuMokList none;
    return RunHensyuChain(TeiMainSteps(), code, none);
}

int Hensyu_Ptn_Main(int32_t code, GyomuMokList& catalogue) { return RunHensyuChain(PtnMainSteps(), code, catalogue); }

}  // namespace fendle
