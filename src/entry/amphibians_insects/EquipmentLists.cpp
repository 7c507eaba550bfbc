/*
 * Describes two equipment lists to the shared ProjectListSheet and adds their row checks. Each
 * constructor passes its sheet a ProjectListSpec; the insect sheet also fills the method choices
 * from a master list.
 */
#include "entry/amphibians_insects/EquipmentLists.h"

#include "foundation/InputChecks.h"
#include "foundation/MasterCache.h"
#include "platform/ui/SpreadGrid.h"

namespace fendle {

namespace {

ProjectListSpec amphibianSpec()
{
    ProjectListSpec s;
    s.formName = QStringLiteral("Ryo_CyosaHohou");
    s.caption = QStringLiteral("両生類・爬虫類・哺乳類使用機材");
    s.table = QStringLiteral("T_両爬哺調査手法");
    s.methodHeader = QStringLiteral("分類");
    s.methodWidth = 8;
    // No methodField: the 分類 column is neither filled nor stored.
    s.texts = {{QStringLiteral("調査手法"), 24, 100, QStringLiteral("調査手法")},
               {QStringLiteral("使用機材(構造、規模、数等)"), 34, 200, QStringLiteral("使用機材")},
               {QStringLiteral("地区番号"), 16, 255, QStringLiteral("地区番号")},
               {QStringLiteral("調査回"), 12, 100, QStringLiteral("調査回")},
               {QStringLiteral("特記事項"), 30, 100, QStringLiteral("特記事項")}};
    return s;
}

ProjectListSpec insectSpec()
{
    ProjectListSpec s;
    s.formName = QStringLiteral("Kon_CyosaHohou");
    s.caption = QStringLiteral("陸上昆虫使用調査機材");
    s.table = QStringLiteral("T_昆虫調査方法規格");
    s.methodHeader = QStringLiteral("調査方法");
    s.methodWidth = 22;
    // Naming a field here is what gets column 1 stored, unlike in the amphibian list.
    s.methodField = QStringLiteral("採集方法コード");
    s.texts = {{QStringLiteral("使用機材"), 24, 200, QStringLiteral("使用機材")},
               {QStringLiteral("構造、規格、数"), 30, 200, QStringLiteral("規格")},
               {QStringLiteral("地区番号"), 16, 255, QStringLiteral("地区番号")},
               {QStringLiteral("調査回"), 12, 100, QStringLiteral("調査回")},
               {QStringLiteral("特記事項"), 30, 200, QStringLiteral("特記事項")}};
    return s;
}

}  // namespace

Ryo_CyosaHohou::Ryo_CyosaHohou(QWidget* parent) : ProjectListSheet(amphibianSpec(), parent) {}

// The final true makes the cell required as well as limited in length.
bool Ryo_CyosaHohou::CheckRow(int row) { return CheckGridTextLength(vaSpread1, ColMethodText, row, true); }

Kon_CyosaHohou::Kon_CyosaHohou(QWidget* parent) : ProjectListSheet(insectSpec(), parent) {}

void Kon_CyosaHohou::FillMethods(CodeChoiceList& methods)
{
    const auto& list = CollectionMethodCache();
    // The master list counts from 1, so the loop starts there and includes UBound.
    for (int i = 1; i <= UBound(list); ++i) methods.Add(list[i].採集方法, list[i].採集方法コード);
}

bool Kon_CyosaHohou::CheckRow(int row)
{
    // The second check runs after the first has passed, so one message appears per attempt.
    return CheckGridTextLength(vaSpread1, ColEquipment, row, true) && CheckGridTextLength(vaSpread1, ColSpec, row, true);
}

}  // namespace fendle
