/*
 * Lists the survey equipment of a bird project on a ProjectListSheet, in one grid that serves both
 * the river and the dam edition. equipmentSpec gives the base class the columns of both editions,
 * and the overrides then fit caption, visible columns, method choices and row checks to the
 * edition. They all ask damEdition, which reads AppConfig.Systemflag afresh at each call.
 */
#include "entry/birds/BirdEquipmentSheet.h"

#include "foundation/InputChecks.h"
#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/text/Vb.h"
#include "platform/ui/SpreadGrid.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace fendle {

namespace {

ProjectListSpec equipmentSpec()
{
    ProjectListSpec s;
    s.formName = QStringLiteral("Cho_Kiki");
    s.caption = QStringLiteral("鳥類使用調査機器");
    s.table = QStringLiteral("T_鳥類使用調査機器一覧");
    s.methodHeader = QStringLiteral("調査方法");
    s.methodWidth = 16;
    s.methodField = QStringLiteral("鳥類調査方法コード");
    // The texts cover both editions together; PrepareColumns hides those the running edition does
    // not use.
    s.texts = {{QStringLiteral("機器"), 20, 100, QStringLiteral("機器")},
               {QStringLiteral("仕様など"), 24, 200, QStringLiteral("仕様")},
               {QStringLiteral("構造・規格・数等"), 28, 200, QStringLiteral("構造規格数等")},
               {QStringLiteral("調査地区"), 12, 100, QStringLiteral("地区番号")},
               {QStringLiteral("調査回"), 10, 100, QStringLiteral("調査回")},
               {QStringLiteral("特記事項(選定理由等)"), 30, 200, QStringLiteral("特記事項")}};
    return s;
}

}  // namespace

Cho_Kiki::Cho_Kiki(QWidget* parent) : ProjectListSheet(equipmentSpec(), parent)
{
    // The river (dam) name below the project lines.
    auto* place = new QHBoxLayout;
    Label1_3 = new QLabel(QStringLiteral("河川名"), this);
    Label1_3->setObjectName(QStringLiteral("Label1(3)"));
    Label2_2 = new QLabel(this);
    Label2_2->setObjectName(QStringLiteral("Label2(2)"));
    place->addWidget(Label1_3);
    place->addWidget(Label2_2, 1);
    // root_ comes from the base class, whose constructor has already run here. Index 1 puts the
    // row after the layout's first item.
    root_->insertLayout(1, place);
}

bool Cho_Kiki::damEdition() const { return AppConfig.Systemflag == 1; }

void Cho_Kiki::Form_Load()
{
    // The river caption is already set in the constructor, so only the dam edition replaces it.
    // CurrentGyomu must hold the open project by now.
    if (damEdition()) {
        Label1_3->setText(QStringLiteral("ダム名"));
        Label2_2->setText(CurrentGyomu.ダム名);
    } else {
        Label2_2->setText(CurrentGyomu.河川名);
    }
    ProjectListSheet::Form_Load();
}

void Cho_Kiki::PrepareColumns()
{
    const bool dam = damEdition();
    if (dam) vaSpread1->SetHeaderText(0, ColNote, QStringLiteral("特記事項"));
    // The row stays at -1 through both loops; only the column changes. The two loops are
    // opposites, so a column belongs to one edition or the other, while ColNote is left visible in
    // both.
    vaSpread1->SetRow(-1);
    for (int c : {ColStructure, ColDistrict, ColRound}) {
        vaSpread1->SetCol(c);
        vaSpread1->SetColHidden(!dam);
    }
    for (int c : {ColDevice, ColSpec}) {
        vaSpread1->SetCol(c);
        vaSpread1->SetColHidden(dam);
    }
}

void Cho_Kiki::FillMethods(CodeChoiceList& methods)
{
    // The methods of the edition, in list order.
    const bool dam = damEdition();
    const auto& list = MasterCacheLists.鳥類調査方法マスタ;
    // Entries count from 1 up to and including UBound, so index 0 is not offered. A method with
    // both flags set appears in both editions.
    for (int i = 1; i <= UBound(list); ++i)
        if (dam ? list[i].Flag2 : list[i].Flag1) methods.Add(list[i].Name, list[i].Code);
}

bool Cho_Kiki::CheckRow(int row)
{
    // The dam edition accepts the row at once, as its device and specification columns are hidden.
    // In the river edition a device text that fails ends the check before the specification is
    // looked at.
    return damEdition() || (CheckGridTextLength(vaSpread1, ColDevice, row, true) && CheckGridTextLength(vaSpread1, ColSpec, row, true));
}

}  // namespace fendle
