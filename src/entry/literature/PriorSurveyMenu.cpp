/*
 * Supplies the three steps (literature summary sheet, advice and interview records, end) from
 * which StageMenu builds the menu; the end step carries no form name.
 */
#include "entry/literature/PriorSurveyMenu.h"

#include "foundation/SharedState.h"

namespace fendle {

namespace {

std::vector<MenuStep> steps()
{
    const int w = 3000, h = 735;
    // Rows start 990 apart and are 735 high: row 1 starts at 675 + 990 = 1665, 255 below the end
    // of row 0.
    auto at = [&](int row) { return QRect(600, 675 + row * 990, w, h); };
    std::vector<MenuStep> s;
    s.push_back({0, QStringLiteral("文献概要記録票"), {}, {}, QStringLiteral("Bun_Gaiyo"), {}, true, true, at(0), {}, {}});
    s.push_back({1, QStringLiteral("助言・聞き取り等調査票"), QStringLiteral("助言・聞き取り  調査票"), {}, QStringLiteral("Jyo_Kikitori"), {}, true,
                 true, at(1), {}, {}});
    s.push_back({2, QStringLiteral("終了"), {}, {}, {}, {}, true, true, at(2), {}, {MenuArrow{QStringLiteral("Image3"), 0, {}, QRect(300, 915, 255, 255), MenuArrow::kNoStep}}});
    return s;
}

}  // namespace

All_M_BKikitori::All_M_BKikitori(QWidget* parent)
    : StageMenu(kStagePre, QStringLiteral("All_M_BKikitori"), QStringLiteral("事前調査様式"), QStringLiteral("事前調査様式"), steps(), parent)
{
}

}  // namespace fendle
