#include "entry/plants/CompositionRoundForm.h"

#include "foundation/ChangeTracking.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/FocusMove.h"
#include "foundation/InputChecks.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/SharedState.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/ui/NoteEdit.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace fendle {

namespace {

const QString kCompositionRoundRoundTable = QStringLiteral("T_植物組成調査回");

// The quadrats' rounds: the periods of the composition survey; the round
// number column 4 characters wide.
RoundFormTables compositionRoundTables()
{
    RoundFormTables t{QStringLiteral("Syo_G_Kai_Sosei"), QStringLiteral("群落組成回データ入力"), kCompositionRoundRoundTable, QStringLiteral("T_植物組成調査地区"),
                      QStringLiteral("T_植物時期設定"), 0, kBunyaPlant, kCompositionRoundRoundTable, true, QStringLiteral("調査項目コード2")};
    t.roundWidth = 4;
    return t;
}

}  // namespace

Syo_G_Kai_Sosei::Syo_G_Kai_Sosei(QWidget* parent)
    : PlantPictureRoundForm(compositionRoundTables(), QStringLiteral("Sosei"), true, parent)
{
    // The quadrat's number is its コドラート番号.
    for (QLabel* l : findChildren<QLabel*>())
        if (l->text() == QStringLiteral("地区番号")) l->setText(QStringLiteral("コドラート番号"));
    auto* frame = findChild<QGroupBox*>(QStringLiteral("Frame1"));
    int row = nextRow_;
    fields_->addWidget(new QLabel(QStringLiteral("特記事項"), frame), row, 0);
    Text1 = new NoteEdit(frame);
    Text1->setObjectName(QStringLiteral("Text1"));
    SetMaxLength(Text1, 200);  // the box takes 200 characters; no byte check
    SetTag(Text1, QStringLiteral("特記事項"));
    fields_->addWidget(Text1, row++, 1, 1, 3);
    const StaffFrame staff = MakeStaffFrame(frame, kCompositionRoundRoundTable);
    SS_Tanto = staff.grid;
    Command3 = staff.rowDelete;
    fields_->addWidget(staff.box, row, 0, 1, 4);
    fields_->setRowStretch(row, 1);
    connect(Text1, &QPlainTextEdit::textChanged, this, [this] { MarkEdited(); });
    connect(SS_Tanto, &SS_Tanto::StaffEdited, this, [this] { MarkEdited(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    resize(960, 680);
}

void Syo_G_Kai_Sosei::PrepareLists()
{
    // Names are chosen from the project's staff; without any the grid is locked.
    SS_Tanto->Prepare(ReadProjectStaff(CurrentGyomu.業務コード), fendle::SS_Tanto::Names::FromList);
}

StaffKey Syo_G_Kai_Sosei::staffKey()
{
    int32_t tableNo = 0;
    SS_Tanto->TableNumber(tableNo);
    return StaffKey::Unit(SurveyContext.業務コード, district_, round_, 0, tableNo);
}

void Syo_G_Kai_Sosei::LoadOwnColumns(Recordset& rs)
{
    season_ = rs.Fields(QStringLiteral("季節コード")).LngOr(-1);
    remarks_ = rs.Fields(QStringLiteral("特記事項")).StrOr();
    int32_t tableNo = 0;
    staff_ = SS_Tanto->TableNumber(tableNo) ? ReadStaff(staffKey()) : std::vector<StaffEntry>{};
}

QStringList Syo_G_Kai_Sosei::OwnColumns() const { return {QStringLiteral("季節コード"), QStringLiteral("特記事項")}; }

// 特記事項 is stored as an empty text, never Null.
SqlParams Syo_G_Kai_Sosei::OwnValues() const { return {Value(static_cast<int>(season_)), Value(remarks_)}; }

void Syo_G_Kai_Sosei::WriteOwnRows()
{
    int32_t tableNo = 0;
    if (!SS_Tanto->TableNumber(tableNo)) throw VbError(3021, QStringLiteral("テーブル名称マスタに") + kCompositionRoundRoundTable + QStringLiteral("がありません。"));
    WriteStaff(staffKey(), staff_);
    if (!MarkTableUpdated(QStringLiteral("T_調査担当者一覧"), -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
}

void Syo_G_Kai_Sosei::ClearOwnFields()
{
    season_ = -1;
    remarks_.clear();
    staff_.clear();
    ShowOwnFields();
    Command3->setEnabled(false);
}

void Syo_G_Kai_Sosei::ShowOwnFields()
{
    ShowSeason(season_);
    Text1->setText(remarks_);
    SS_Tanto->SetLoading(true);
    SS_Tanto->ShowEntries(staff_);
    SS_Tanto->SetLoading(false);
    SS_Tanto->UpdateRowDeleteButton();
}

bool Syo_G_Kai_Sosei::CheckRoundInput()
{
    if (!RequireSeason()) return false;
    if (!PlantPictureRoundForm::CheckRoundInput()) return false;
    return SS_Tanto->CheckEntries();
}

bool Syo_G_Kai_Sosei::ReadRoundFields()
{
    if (!PlantPictureRoundForm::ReadRoundFields()) return false;
    season_ = ChosenSeason();
    remarks_ = Text1->text();
    staff_ = SS_Tanto->CollectEntries();
    return true;
}

// Once saved, each person's grid row knows the number it is stored under, so
// 行削除 removes that stored row at once and the next save renumbers the rest.
bool Syo_G_Kai_Sosei::SaveRound()
{
    if (!PlantPictureRoundForm::SaveRound()) return false;
    SS_Tanto->MarkStored(staff_);
    return true;
}

void Syo_G_Kai_Sosei::MarkEdited()
{
    PlantPictureRoundForm::MarkEdited();
    if (!loading_ && SS_Tanto) SS_Tanto->UpdateRowDeleteButton();
}

bool Syo_G_Kai_Sosei::DeleteRound(int32_t district, int32_t round)
{
    try {
        int32_t tableNo = 0;
        if (!SS_Tanto->TableNumber(tableNo)) throw VbError(3021, QStringLiteral("テーブル名称マスタに") + kCompositionRoundRoundTable + QStringLiteral("がありません。"));
        WorkspaceTransaction tx;
        tx.require();
        // The round's row, the results of its setting and the setting itself (composition variant).
        if (!DeleteSurveyUnitCascade(kBunyaPlant, SurveyContext.業務コード, kLevelRound, district, round, -1, 1))
            throw VbError(3021, QStringLiteral("調査回を削除できませんでした。"));
        if (!DeleteSheetStaff(StaffKey::Unit(SurveyContext.業務コード, district, round, 0, tableNo)))
            throw VbError(3021, QStringLiteral("調査者を削除できませんでした。"));
        tx.commit();
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

void Syo_G_Kai_Sosei::Command3_Click()
{
    int32_t tableNo = 0;
    if (!SS_Tanto->TableNumber(tableNo)) {
        ShowErrorMessage(QStringLiteral("テーブル名称マスタに") + kCompositionRoundRoundTable + QStringLiteral("がありません。"));
        return;
    }
    if (SS_Tanto->DeleteActiveRow(staffKey())) MarkUnsaved();
    SS_Tanto->UpdateRowDeleteButton();
}

}  // namespace fendle
