#include "projects/SurveyPeriods.h"

#include "foundation/ChangeTracking.h"
#include "foundation/ComboFillers.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/FocusMove.h"
#include "foundation/FormPictures.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/SharedState.h"
#include "foundation/UpdateNotices.h"
#include "platform/db/Recordset.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/SpreadGrid.h"
#include "platform/ui/UnlistedCells.h"
#include "platform/ui/UnlistedCodes.h"
#include "projects/PlanningCommon.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace fendle {

using planning::WorkspaceTransaction;

QString PeriodTableName(int groupCode)
{
    switch (groupCode) {
    case 1: return QStringLiteral("T_魚類時期設定");
    case 2: return QStringLiteral("T_底生時期設定");
    case 4: return QStringLiteral("T_鳥類時期設定");
    case 5: return QStringLiteral("T_両爬哺時期設定");
    case 6: return QStringLiteral("T_昆虫時期設定");
    case 7: return QStringLiteral("T_プランクトン時期設定");
    default: return QString();
    }
}

QString PeriodFormName(int groupCode)
{
    return groupCode == 4 || groupCode == 6 ? QStringLiteral("Cho_Kon_JikiItiran") : QStringLiteral("Gyo_Tei_Ryo_JikiItiran");
}

PeriodSeasons::PeriodSeasons(QWidget* owner, SpreadGrid* list, QComboBox* combo, std::function<bool()> loading, std::function<void()> rule,
                             std::function<void()> edited)
    : QObject(owner), list_(list), combo_(combo)
{
    // The season cells are never edited (a row's season comes from the
    // fields, and a save reads the list again), so they are not watched.
    cells_ = new UnlistedCells(list, {1}, [list](int row) { return static_cast<int64_t>(list->RowItemData(row)); }, loading);
    chosen_ = new UnlistedCodes(this, std::move(edited), std::move(loading));
    chosen_->Watch({combo}, std::move(rule));
}

void PeriodSeasons::Clear()
{
    cells_->Clear();
    chosen_->Clear();
}

void PeriodSeasons::SetStored(int row, const Value& season)
{
    const int i = season.isNull() ? -1 : combo_->findData(static_cast<int>(season.rawNumber()));
    list_->SetText(1, row, i >= 0 ? combo_->itemText(i) : QString());
    if (i < 0 && !season.isNull()) cells_->Keep(row, 1, static_cast<int32_t>(season.rawNumber()));
    else cells_->Drop(row, 1);
}

void PeriodSeasons::Show(int row)
{
    const QString season = list_->GetText(1, row);
    combo_->setCurrentIndex(season.isEmpty() ? -1 : combo_->findText(season));
    chosen_->Keep(combo_, cells_->Code(row, 1, -1));
}

bool PeriodSeasons::Keeps() const { return chosen_->Keeps(combo_); }

int32_t PeriodSeasons::Code() const { return chosen_->Code(combo_); }

int32_t PeriodSeasons::RowCode(int row) const
{
    const int i = combo_->findText(list_->GetText(1, row));
    return cells_->Code(row, 1, i >= 0 ? combo_->itemData(i).toInt() : -1);
}

JikiItiran::JikiItiran(int groupCode, QWidget* parent)
    : FormStackWindow(parent), group_(groupCode), choKon_(groupCode == 4 || groupCode == 6)
{
    setObjectName(PeriodFormName(groupCode));
    auto* top = new QVBoxLayout(this);
    Label_Header = new QLabel(this);
    top->addWidget(Label_Header);
    auto* mid = new QHBoxLayout;
    SS_List = new SpreadGrid(this);
    SS_List->setObjectName(QStringLiteral("SS_List"));
    SS_List->SetMaxCols(4);
    SS_List->SetOperationMode(OperationReadOnly);
    const double widths[4] = {10, 14, 24, 30};
    for (int c = 1; c <= 4; ++c) SS_List->SetColWidth(c, widths[c - 1]);
    mid->addWidget(SS_List, 1);
    auto* moves = new QVBoxLayout;
    Cmd_UpDown[0] = new QPushButton(QStringLiteral("上へ\r\n移動"), this);
    Cmd_UpDown[1] = new QPushButton(QStringLiteral("下へ\r\n移動"), this);
    for (int i = 0; i < 2; ++i) {
        Cmd_UpDown[i]->setObjectName(QStringLiteral("Cmd_UpDown_%1").arg(i));
        moves->addWidget(Cmd_UpDown[i]);
        connect(Cmd_UpDown[i], &QPushButton::clicked, this, [this, i] { MoveClicked(i); });
    }
    moves->addStretch();
    mid->addLayout(moves);
    top->addLayout(mid, 1);

    auto* fields = new QGridLayout;
    Label_Kisetu = new QLabel(QStringLiteral("季節"), this);
    Cmb_Kisetu = new QComboBox(this);
    Cmb_Kisetu->setObjectName(QStringLiteral("Cmb_Kisetu"));
    Label_Text1 = new QLabel(QStringLiteral("季節その他"), this);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    SetMaxLength(Text1, 40);
    SetTag(Text1, QStringLiteral("季節その他"));
    Label_Jiki = new QLabel(QStringLiteral("調査年月日"), this);
    Txt_Jiki = new QLineEdit(this);
    Txt_Jiki->setObjectName(QStringLiteral("Txt_Jiki"));
    SetMaxLength(Txt_Jiki, 100);
    SetTag(Txt_Jiki, QStringLiteral("調査年月日"));
    auto* lKonkyo = new QLabel(QStringLiteral("選定根拠"), this);
    Txt_Konkyo = new QLineEdit(this);
    Txt_Konkyo->setObjectName(QStringLiteral("Txt_Konkyo"));
    SetMaxLength(Txt_Konkyo, 200);
    SetTag(Txt_Konkyo, QStringLiteral("選定根拠"));
    fields->addWidget(Label_Kisetu, 0, 0);
    fields->addWidget(Cmb_Kisetu, 0, 1);
    fields->addWidget(Label_Text1, 0, 2);
    fields->addWidget(Text1, 0, 3);
    fields->addWidget(Label_Jiki, 1, 0);
    fields->addWidget(Txt_Jiki, 1, 1, 1, 3);
    fields->addWidget(lKonkyo, 2, 0);
    fields->addWidget(Txt_Konkyo, 2, 1, 1, 3);
    top->addLayout(fields);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const int pictures[3] = {PictureStore::SaveButton, PictureStore::ExitButton, PictureStore::RowDeleteButton};
    const QString tips[3] = {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("行削除")};
    for (int i : {0, 2, 1}) {
        Command1[i] = new QPushButton(this);
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        planning::DressButton(Command1[i], pictures[i], tips[i]);
        buttons->addWidget(Command1[i]);
    }
    top->addLayout(buttons);
    AddTitlePictures(this);

    connect(Command1[0], &QPushButton::clicked, this, [this] { SaveClicked(); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { close(); });
    connect(Command1[2], &QPushButton::clicked, this, [this] { DeleteClicked(); });
    for (QLineEdit* e : {Text1, Txt_Jiki, Txt_Konkyo})
        connect(e, &QLineEdit::textChanged, this, [this] {
            if (loading_) return;
            changed_ = true;
            updateSaveButton();
        });
    connect(Cmb_Kisetu, &QComboBox::currentIndexChanged, this, [this] {
        if (loading_) return;
        changed_ = true;
        updateSaveButton();
        applySeasonRule();
    });
    seasons_ = new PeriodSeasons(this, SS_List, Cmb_Kisetu, [this] { return loading_; }, [this] { applySeasonRule(); },
                                 [this] {
                                     changed_ = true;
                                     updateSaveButton();
                                 });
    connect(SS_List, &SpreadGrid::LeaveCell, this, &JikiItiran::onLeaveCell);
    for (QWidget* w : QList<QWidget*>{Cmb_Kisetu, Text1, Txt_Jiki, Txt_Konkyo}) w->installEventFilter(this);
    SetFormTabOrder(this, {SS_List, Cmb_Kisetu, Text1, Txt_Jiki, Txt_Konkyo});
    resize(720, 480);
}

bool JikiItiran::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
            MoveFocusNext(this);
            return true;
        }
    }
    return FormStackWindow::eventFilter(o, e);
}

void JikiItiran::Form_Load() { loadList(0); }

bool JikiItiran::isOtherSeason(const QString& season) const
{
    return season == QStringLiteral("その他") || (choKon_ && season == QStringLiteral("他"));
}

// A kept season the list does not offer leaves the text beside it as stored.
void JikiItiran::applySeasonRule()
{
    const bool other = isOtherSeason(Cmb_Kisetu->currentText()) || seasons_->Keeps();
    if (!other) Text1->clear();
    Text1->setEnabled(other);
    Label_Text1->setEnabled(other);
}

void JikiItiran::updateSaveButton() { Command1[0]->setEnabled(changed_ || moved_); }

void JikiItiran::loadList(int selectRow)
{
    table_ = PeriodTableName(group_);
    const bool birds = group_ == 4;
    Label_Kisetu->setText(birds ? QStringLiteral("時期") : QStringLiteral("季節"));
    SS_List->SetHeaderText(0, 1, birds ? QStringLiteral("時期") : QStringLiteral("季節"));
    SS_List->SetHeaderText(0, 2, QStringLiteral("季節その他"));
    // Column 3 holds what 調査年月日 holds; the birds' column 1 is their 時期
    // already, so their column 3 takes the field's caption, as benthos' does.
    SS_List->SetHeaderText(0, 3, group_ == 2 || birds ? QStringLiteral("調査年月日") : QStringLiteral("時期"));
    SS_List->SetHeaderText(0, 4, QStringLiteral("選定根拠"));
    setWindowTitle(GetBunyaDisplayName() + QStringLiteral("調査時期設定"));
    Label_Header->setText(planning::ProjectHeaderText(CurrentGyomu.業務コード));

    loading_ = true;
    filling_ = true;
    FillSeasonCombo(Cmb_Kisetu);
    Cmb_Kisetu->setCurrentIndex(-1);
    changed_ = moved_ = renumber_ = false;
    applySeasonRule();

    SS_List->SetReDraw(false);
    SS_List->SetMaxRows(0);
    seasons_->Clear();
    RecordsetPtr rs;
    int b = 0;
    try {
        if (OpenRecordset(table_, rs, QStringLiteral("SELECT * FROM [%1] WHERE 業務コード = ? ORDER BY 調査回").arg(table_), false,
                          kRsDefault, {Value(static_cast<int>(CurrentGyomu.業務コード))})) {
            while (!rs->Eof()) {
                ++b;
                SS_List->SetMaxRows(b);
                const int32_t kai = rs->Fields(QStringLiteral("調査回")).LngOr(0);
                if (kai != b) renumber_ = true;
                SS_List->SetRowItemData(b, kai);
                seasons_->SetStored(b, rs->Fields(QStringLiteral("季節コード")).Value());
                SS_List->SetText(2, b, rs->Fields(QStringLiteral("季節その他")).StrOr());
                SS_List->SetText(3, b, rs->Fields(QStringLiteral("時期")).StrOr());
                SS_List->SetText(4, b, rs->Fields(QStringLiteral("選定根拠")).StrOr());
                rs->MoveNext();
            }
            CloseRecordset(rs);
        }
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
    }
    SS_List->SetMaxRows(SS_List->DataRowCnt() + 1);
    SS_List->SetRowItemData(SS_List->MaxRows(), 0);
    SS_List->SetReDraw(true);
    SS_List->SetActiveCell(1, std::clamp(selectRow, 1, SS_List->MaxRows()));
    filling_ = false;
    loading_ = false;
    showRow(SS_List->ActiveRow());
    SetMoveButtons(SS_List->ActiveRow(), SS_List, {Cmd_UpDown[0], Cmd_UpDown[1]});
    updateSaveButton();
}

void JikiItiran::showRow(int row)
{
    loading_ = true;
    seasons_->Show(row);
    applySeasonRule();
    Text1->setText(SS_List->GetText(2, row));
    Txt_Jiki->setText(SS_List->GetText(3, row));
    Txt_Konkyo->setText(SS_List->GetText(4, row));
    changed_ = false;
    Cmd_UpDown[0]->setEnabled(true);
    Cmd_UpDown[1]->setEnabled(true);
    Command1[2]->setEnabled(RowHasData(SS_List, row));
    loading_ = false;
}

void JikiItiran::onLeaveCell(int, int row, int, int newRow, bool& cancel)
{
    if (filling_ || row <= 0 || newRow <= 0 || row == newRow) return;
    if (changed_) {
        const int a = AskSaveChanges();
        if (a == vbYes) {
            if (!validate(row) || !save(row)) {
                cancel = true;
                return;
            }
            filling_ = true;
            loadList(newRow);
        } else if (a == vbCancel) {
            cancel = true;
            return;
        }
    }
    showRow(newRow);
    updateSaveButton();
    SetMoveButtons(newRow, SS_List, {Cmd_UpDown[0], Cmd_UpDown[1]});
}

void JikiItiran::MoveClicked(int index)
{
    filling_ = true;
    MoveGridRow(index == 1, SS_List, {Cmd_UpDown[0], Cmd_UpDown[1]});
    filling_ = false;
    moved_ = true;
    updateSaveButton();
}

bool JikiItiran::validate(int active)
{
    if (!seasons_->Keeps() && !RequireText(Cmb_Kisetu)) return false;
    if (!CheckTextLength(Txt_Jiki, true)) return false;
    if (!CheckTextLength(Txt_Konkyo, false)) return false;
    for (int r = 1; r <= SS_List->DataRowCnt(); ++r) {
        if (r == active || !RowHasData(SS_List, r)) continue;
        if (!choKon_) {
            if (seasons_->RowCode(r) == seasons_->Code() && SS_List->GetText(3, r) == Txt_Jiki->text()) {
                ShowErrorMessage(QStringLiteral("その調査時期はすでに登録されています。"));
                FocusField(Cmb_Kisetu);
                return false;
            }
        } else if (SS_List->GetText(4, r) == Txt_Konkyo->text() && SS_List->GetText(3, r) == Txt_Jiki->text()) {
            ShowErrorMessage(QStringLiteral("内容が重複している行があります。"));
            FocusField(Txt_Konkyo);
            return false;
        }
    }
    return true;
}

// t: the grid row whose edit fields are written (the row being left when
// the save is asked for on leaving it).
bool JikiItiran::save(int t)
{
    const int32_t n = CurrentGyomu.業務コード;
    RecordsetPtr rs;
    try {
        WorkspaceTransaction tx;
        if (moved_ || renumber_) {
            AppDb.InputDb->Execute(QStringLiteral("DELETE * FROM [%1] WHERE 業務コード = ?").arg(table_), {Value(static_cast<int>(n))});
            if (!OpenRecordset(table_, rs, QStringLiteral("SELECT * FROM [%1] WHERE 業務コード = ?").arg(table_), true, kRsDefault,
                               {Value(static_cast<int>(n))}))
                return false;
            for (int r = 1; r <= SS_List->DataRowCnt(); ++r) {
                if (!RowHasData(SS_List, r)) continue;
                rs->AddNew();
                rs->Fields(QStringLiteral("業務コード")) = Value(static_cast<int>(n));
                rs->Fields(QStringLiteral("調査回")) = Value(r);
                // a season the list does not offer is shown empty and stays as stored
                const int32_t code = seasons_->RowCode(r);
                rs->Fields(QStringLiteral("季節コード")) = code < 0 ? Value::null() : Value(code);
                rs->Fields(QStringLiteral("季節その他")) = TextOrNull(SS_List->GetText(2, r));
                rs->Fields(QStringLiteral("時期")) = TextOrNull(SS_List->GetText(3, r));
                rs->Fields(QStringLiteral("選定根拠")) = TextOrNull(SS_List->GetText(4, r));
                rs->Update();
            }
            CloseRecordset(rs);
        }
        // the edit fields go into the round of the active row's position
        if (!OpenRecordset(table_, rs, QStringLiteral("SELECT * FROM [%1] WHERE 業務コード = ? AND 調査回 = ?").arg(table_), true,
                           kRsDefault, {Value(static_cast<int>(n)), Value(t)}))
            return false;  // reported; nothing is kept
        if (rs->Eof()) {
            rs->AddNew();
            rs->Fields(QStringLiteral("業務コード")) = Value(static_cast<int>(n));
            rs->Fields(QStringLiteral("調査回")) = Value(t);
        } else {
            rs->Edit();
        }
        const int32_t season = seasons_->Code();  // the kept season while the combo keeps one
        rs->Fields(QStringLiteral("季節コード")) = season < 0 ? Value::null() : Value(season);
        rs->Fields(QStringLiteral("季節その他")) = TextOrNull(Text1->text());
        rs->Fields(QStringLiteral("時期")) = TextOrNull(Txt_Jiki->text());
        rs->Fields(QStringLiteral("選定根拠")) = TextOrNull(Txt_Konkyo->text());
        rs->Update();
        CloseRecordset(rs);
        if (!MarkTableUpdated(table_, -1)) return false;
        tx.commit();
        return true;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        return false;
    }
}

bool JikiItiran::SaveClicked()
{
    const int t = SS_List->ActiveRow();
    if (!validate(t) || !save(t)) return false;
    loadList(t);
    return true;
}

void JikiItiran::DeleteClicked()
{
    const int row = SS_List->ActiveRow();
    if (row < 1) return;
    if (MsgBox(QString::number(row) + QStringLiteral("行目を削除します。"), vbOKCancel | vbCritical, QStringLiteral("行削除")) != vbOK)
        return;
    if (!DeleteRecords(table_, QStringLiteral("SELECT * FROM [%1] WHERE 業務コード = ? AND 調査回 = ?").arg(table_), -1, true, -1,
                       {Value(static_cast<int>(CurrentGyomu.業務コード)), Value(static_cast<int>(SS_List->RowItemData(row)))}))
        return;
    filling_ = true;
    SS_List->SetRow(row);
    SS_List->SetRow2(row);
    SS_List->SetAction(ActionDeleteRow);
    SS_List->SetMaxRows(SS_List->DataRowCnt() + 1);
    filling_ = false;
    renumber_ = true;
    showRow(SS_List->ActiveRow());
    updateSaveButton();
    SetMoveButtons(SS_List->ActiveRow(), SS_List, {Cmd_UpDown[0], Cmd_UpDown[1]});
}

void JikiItiran::Form_QueryUnload(bool& cancel)
{
    if (Command1[0]->isEnabled() && !ConfirmDiscardChanges()) cancel = true;
}

void JikiItiran::Form_Unload() { RefreshMenuMarks(); }

}  // namespace fendle
