/*
 * Supplies what differs between the benthic and plankton method sheets, while the base sheet does
 * the shared list work. The Group passed to the constructor picks the table, field names and
 * columns through methodSheetSpec, and later the kind list, the checks and the source of the
 * changed state. A save click runs CheckRows, CollectRows and SaveRows in that order and stops at
 * the first that fails; the other buttons go straight to the base class.
 */
#include "entry/benthic/MethodSheet.h"

#include "foundation/ErrorBox.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/ui/SpreadGrid.h"

#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace fendle {

namespace {

QString methodTable(MethodSheet::Group group)
{
    return group == MethodSheet::Group::Benthic ? QStringLiteral("T_底生調査方法") : QStringLiteral("T_プランクトン調査手法");
}

// A free function taking the group, because the base class is constructed from this spec before
// group_ has a value.
ProjectListSpec methodSheetSpec(MethodSheet::Group group)
{
    const bool benthic = group == MethodSheet::Group::Benthic;
    ProjectListSpec spec;
    spec.formName = benthic ? QStringLiteral("Tei_CyosaHohou") : QStringLiteral("Ptn_CyosaHohou");
    spec.caption = benthic ? QStringLiteral("底生動物調査方法") : QStringLiteral("動植物プランクトン調査方法");
    spec.table = methodTable(group);
    spec.methodHeader = benthic ? QStringLiteral("底生調査区分") : QStringLiteral("調査手法");
    spec.methodWidth = 18;
    spec.methodField = benthic ? QStringLiteral("調査区分コード") : QStringLiteral("調査手法コード");
    spec.methodListTrailingTab = true;
    // The texts follow the kind in column 1, so their order is tied to CheckRows: its columns 2
    // and 3 are the first two entries here. A heading can differ from its field: the plankton
    // heading 調査地区 is stored in 地区番号.
    if (benthic)
        spec.texts = {{QStringLiteral("調査方法"), 20, 200, QStringLiteral("調査方法")},
                      {QStringLiteral("構造・規格・数など"), 30, 200, QStringLiteral("構造")},
                      {QStringLiteral("地区番号"), 16, 255, QStringLiteral("地区番号")},
                      {QStringLiteral("調査回"), 12, 100, QStringLiteral("調査回")},
                      {QStringLiteral("特記事項"), 30, 200, QStringLiteral("特記事項")}};
    else
        spec.texts = {{QStringLiteral("使用機材(構造、規模、数等)"), 30, 200, QStringLiteral("構造")},
                      {QStringLiteral("調査地区"), 16, 255, QStringLiteral("地区番号")},
                      {QStringLiteral("調査回"), 12, 200, QStringLiteral("調査回")},
                      {QStringLiteral("特記事項"), 30, 100, QStringLiteral("特記事項")}};
    spec.orderHeader = QStringLiteral("整列番号");
    spec.width = 1100;
    spec.height = 420;
    return spec;
}

}  // namespace

MethodSheet::MethodSheet(Group group, QWidget* parent) : ProjectListSheet(methodSheetSpec(group), parent), group_(group)
{
    // The method sheets gate no step and have no Enter navigation.
    SetEnterNavigation(false);
    // The menu 編集: copy the selected block, paste below the active row.
    auto* bar = new QMenuBar(this);
    QMenu* edit = bar->addMenu(QStringLiteral("編集"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    root_->setMenuBar(bar);
    edit->addAction(QStringLiteral("コピー"), this, [this] { CopyGridSelection(vaSpread1); });
    edit->addAction(QStringLiteral("貼付け"), this, [this] { PasteToGrid(vaSpread1, QStringLiteral("MM")); });
}

QString MethodSheet::Table() const { return methodTable(group_); }

void MethodSheet::Form_Load()
{
    // The reset comes before the base load, so a state set through SetChangedState during the load
    // is not overwritten.
    Command1[0]->setEnabled(false);
    Command1[2]->setEnabled(false);
    changed_ = false;
    ProjectListSheet::Form_Load();
}

void MethodSheet::Form_QueryUnload(bool& cancel)
{
    // cancel is only ever raised here, never cleared, so a refusal already in it stands. The
    // question is put only when there are changes.
    if (Changed() && !ConfirmDiscardChanges()) cancel = true;
}

// For the benthic sheet the enabled 保存 button is itself the changed state, so code that enables or
// disables it also decides whether closing asks.
bool MethodSheet::Changed() const { return group_ == Group::Plankton ? changed_ : Command1[0]->isEnabled(); }

void MethodSheet::SetChangedState(bool on)
{
    changed_ = on;
    ProjectListSheet::SetChangedState(on);
}

void MethodSheet::FillMethods(CodeChoiceList& methods)
{
    if (group_ == Group::Benthic) {
        // The kinds of the edition: 河川Flag in the river edition, ダム湖Flag in the dam edition.
        const auto& list = MasterCacheLists.底生調査区分マスタ;
        const bool dam = AppConfig.Systemflag == 1;
        // Entry 0 of the master list is no choice. With Systemflag 1, an entry with Flag1 set and
        // Flag2 clear is left out.
        for (size_t i = 1; i < list.size(); ++i)
            if (dam ? list[i].Flag2 : list[i].Flag1) methods.Add(list[i].Name, list[i].Code);
    } else {
        const auto& list = MasterCacheLists.プランクトン採集方法マスタ;
        for (size_t i = 1; i < list.size(); ++i) methods.Add(list[i].Name, list[i].Code);
    }
}

bool MethodSheet::CheckRows()
{
    const int last = LastDataRow();
    for (int r = 1; r <= last; ++r) {
        if (group_ == Group::Benthic) {
            // The kind, 調査方法 and 構造 are required.
            bool ok = CheckGridRequired(vaSpread1, ColMethod, r);
            for (int c = 2; ok && c <= 3; ++c) ok = CheckGridTextLength(vaSpread1, c, r, true);
            if (!ok) {
                // 行削除 is enabled so that the user can remove the faulty row instead of completing
                // it.
                Command1[2]->setEnabled(true);
                return false;
            }
        } else if (vaSpread1->ComboCurSelAt(ColMethod, r) < 0) {
            ShowErrorMessage(QStringLiteral("データを入力して下さい。"));
            vaSpread1->SetActiveCell(ColMethod, r);
            vaSpread1->setFocus();
            return false;
        }
    }
    // Benthic rows may be alike; only the plankton sheet goes on to the duplicate check.
    return group_ == Group::Benthic || CheckDuplicateMethodRows();
}

bool MethodSheet::CheckDuplicateMethodRows()
{
    // The comparison ends one column before 整列番号, which would otherwise make equal rows look
    // different. A result of 0 means no duplicate.
    const int j = FindDuplicateRow(vaSpread1, ColMethod, OrderColumn() - 1, LastDataRow());
    if (j == 0) return true;
    ShowErrorMessage(QStringLiteral("内容が重複している行があります。"));
    vaSpread1->SetActiveCell(ColMethod, j);
    Command1[2]->setEnabled(true);
    return false;
}

// Has to run before the rows are written, or an unnumbered stored row would remain beside its
// replacement.
void MethodSheet::BeforeWriteRows()
{
    // Rows stored without a number are in the grid as new rows: they are replaced.
    AppDb.InputDb->Execute(QStringLiteral("DELETE FROM ") + Table() + QStringLiteral(" WHERE 業務コード = ? AND 整列番号 IS NULL"),
                           {Value(static_cast<int>(SurveyContext.業務コード))});
}

void MethodSheet::Command1_Click(int index)
{
    if (index != 0) {
        ProjectListSheet::Command1_Click(index);
        return;
    }
    Hourglass wait;
    // Ends cell editing first, so the checks and CollectRows read what was just typed.
    vaSpread1->SetEditMode(false);
    if (!CheckRows()) return;
    if (CollectRows()) SaveRows();
}

}  // namespace fendle
