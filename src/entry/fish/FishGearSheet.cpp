/*
 * Describes the fishing-gear sheet as data: gearSpec() fills in the table, field, caption and
 * column widths that ProjectListSheet works from, and two overrides supply the method choices and
 * the row check.
 */
#include "entry/fish/FishGearSheet.h"

#include "foundation/InputChecks.h"
#include "foundation/MasterCache.h"
#include "platform/ui/SpreadGrid.h"

namespace fendle {

namespace {

ProjectListSpec gearSpec()
{
    ProjectListSpec s;
    s.formName = QStringLiteral("Gyo_Gyogu");
    s.caption = QStringLiteral("魚類調査方法");
    s.table = QStringLiteral("T_魚類方法");
    s.methodHeader = QStringLiteral("調査方法");
    s.methodWidth = 16;
    s.methodField = QStringLiteral("魚類調査方法コード");
    s.methodListTrailingTab = true;
    // 規格 is stored as typed, an empty one as "".
    s.texts = {{QStringLiteral("構造、規模、数など"), 36, 200, QStringLiteral("規格"), false},
               {QStringLiteral("地区番号"), 16, 255, QStringLiteral("地区番号"), true},
               {QStringLiteral("調査回"), 12, 100, QStringLiteral("調査回"), true},
               {QStringLiteral("特記事項"), 30, 200, QStringLiteral("特記事項"), true}};
    return s;
}

}  // namespace

Gyo_Gyogu::Gyo_Gyogu(QWidget* parent) : ProjectListSheet(gearSpec(), parent) {}

void Gyo_Gyogu::FillMethods(CodeChoiceList& methods)
{
    // The loop starts at 1, so entry 0 of the cached master is not offered and a list of one entry
    // or none adds no choice.
    const auto& list = MasterCacheLists.魚類調査方法マスタ;
    for (size_t i = 1; i < list.size(); ++i) methods.Add(list[i].魚類調査方法, list[i].魚類調査方法コード);
}

// Checks the 規格 cell alone; this override looks at no other column.
bool Gyo_Gyogu::CheckRow(int row) { return CheckGridTextLength(vaSpread1, ColSpec, row, true); }

}  // namespace fendle
