#include "entry/fish/FishPeriodForm.h"

#include "entry/common/FormHeader.h"

#include "foundation/ChangeTracking.h"
#include "foundation/ComboFillers.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/FocusMove.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/SharedState.h"
#include "foundation/TrackingCommon.h"
#include "foundation/UpdateNotices.h"
#include "platform/db/Database.h"
#include "platform/text/Vb.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <set>

namespace fendle {

using vb::CLng;
using vb::CDbl;
using vb::CStr;

namespace {

const QString kOther = QStringLiteral("その他");

Database& inputDb() { return *AppDb.InputDb; }

// The tables keyed by a lake round of a group: (table, extra condition).
struct Carried {
    QString table;
    QString where;  // extra condition after 業務コード = ?, with its own "?" for the project
    bool staff = false;
};

std::vector<Carried> carriedTables(int group)
{
    if (group == 1)
        return {{QStringLiteral("T_魚類調査回_ダム湖"), {}},
                {QStringLiteral("T_魚類調査回状況"), {}},
                {QStringLiteral("T_魚類調査箇所_ダム湖"), {}},
                {QStringLiteral("T_魚類調査設定"),
                 QStringLiteral(" AND 調査地区 IN (SELECT 調査地区 FROM T_魚類調査地区 WHERE 業務コード = ? AND Flag = 1)")},
                {QStringLiteral("T_調査担当者一覧"), QStringLiteral(" AND テーブル番号 = ?"), true}};
    return {{QStringLiteral("T_底生調査回_ダム湖"), {}},
            {QStringLiteral("T_底生調査回状況"), {}},
            {QStringLiteral("T_底生調査箇所_ダム湖"), {}},
            {QStringLiteral("T_調査担当者一覧"), QStringLiteral(" AND テーブル番号 = ?"), true}};
}

QString roundTable(int group) { return group == 1 ? QStringLiteral("T_魚類調査回_ダム湖") : QStringLiteral("T_底生調査回_ダム湖"); }

}  // namespace

Gyo_JikiItiran_Dam::Gyo_JikiItiran_Dam(QWidget* parent) : EntryForm(QStringLiteral("Gyo_JikiItiran_Dam"), QStringLiteral("調査時期設定"), parent)
{
    build();
}

void Gyo_JikiItiran_Dam::build()
{
    auto* root = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    root->addLayout(head);
    const QStringList fixed = {QString(), QStringLiteral("業務名"), QStringLiteral("調査年度")};
    for (int i = 0; i < 3; ++i) {
        if (!fixed[i].isEmpty()) head->addWidget(new QLabel(fixed[i], this));
        Label2[i] = new QLabel(this);
        Label2[i]->setObjectName(QStringLiteral("Label2(%1)").arg(i));
        head->addWidget(Label2[i]);
    }
    head->addStretch();

    auto* mid = new QHBoxLayout;
    root->addLayout(mid, 1);
    SS_List = new SpreadGrid(this);
    SS_List->setObjectName(QStringLiteral("SS_List"));
    SS_List->SetMaxCols(4);
    SS_List->SetMaxRows(1);
    SS_List->SetOperationMode(OperationReadOnly);
    const QStringList headers = {QStringLiteral("季節"), QStringLiteral("季節その他"), QStringLiteral("調査年月日"), QStringLiteral("選定根拠")};
    const double widths[4] = {10, 12, 24, 40};
    for (int c = 1; c <= 4; ++c) {
        SS_List->SetHeaderText(0, c, headers[c - 1]);
        SS_List->SetColWidth(c, widths[c - 1]);
    }
    mid->addWidget(SS_List, 1);
    auto* moves = new QVBoxLayout;
    mid->addLayout(moves);
    const QStringList moveCaptions = {QStringLiteral("上へ\n移動"), QStringLiteral("下へ\n移動")};
    for (int i = 0; i < 2; ++i) {
        Cmd_UpDown[i] = new QPushButton(moveCaptions[i], this);
        Cmd_UpDown[i]->setObjectName(QStringLiteral("Cmd_UpDown(%1)").arg(i));
        moves->addWidget(Cmd_UpDown[i]);
        connect(Cmd_UpDown[i], &QPushButton::clicked, this, [this, i] { Cmd_UpDown_Click(i); });
    }
    moves->addStretch();

    auto* g = new QGridLayout;
    root->addLayout(g);
    g->addWidget(new QLabel(QStringLiteral("季節"), this), 0, 0);
    Cmb_Kisetu = new QComboBox(this);
    Cmb_Kisetu->setObjectName(QStringLiteral("Cmb_Kisetu"));
    g->addWidget(Cmb_Kisetu, 0, 1);
    LblOther = new QLabel(QStringLiteral("季節その他"), this);
    g->addWidget(LblOther, 0, 2);
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setMaxLength(20);
    g->addWidget(Text1, 0, 3);
    g->addWidget(new QLabel(QStringLiteral("調査年月日"), this), 1, 0);
    Txt_Jiki = new QLineEdit(this);
    Txt_Jiki->setObjectName(QStringLiteral("Txt_Jiki"));
    SetMaxLength(Txt_Jiki, 80);
    SetTag(Txt_Jiki, QStringLiteral("調査年月日"));
    g->addWidget(Txt_Jiki, 1, 1, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("選定根拠"), this), 2, 0);
    Txt_Konkyo = new QLineEdit(this);
    Txt_Konkyo->setObjectName(QStringLiteral("Txt_Konkyo"));
    SetMaxLength(Txt_Konkyo, 1000);
    SetTag(Txt_Konkyo, QStringLiteral("選定根拠"));
    g->addWidget(Txt_Konkyo, 2, 1, 1, 3);

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    buttons->addStretch();
    AddCommandButtons(buttons, Command1, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("行削除")});

    connect(SS_List, &SpreadGrid::LeaveCell, this, [this](int, int row, int, int newRow, bool& cancel) {
        if (quietGrid_ || newRow == row) return;
        SS_List_LeaveCell(row, newRow, cancel);
    });
    connect(Cmb_Kisetu, qOverload<int>(&QComboBox::activated), this, [this] {
        otherRule();
        edited();
    });
    for (QLineEdit* e : {Text1, Txt_Jiki, Txt_Konkyo}) connect(e, &QLineEdit::textChanged, this, [this] { edited(); });
    SetFormTabOrder(this, {Cmb_Kisetu, Text1, Txt_Jiki, Txt_Konkyo});
    resize(780, 480);
}

void Gyo_JikiItiran_Dam::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        MoveFocusNext(this);
        return;
    }
    EntryForm::keyPressEvent(e);
}

void Gyo_JikiItiran_Dam::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::RowDeleteButton);
    InitForm(-1);
}

void Gyo_JikiItiran_Dam::otherRule()
{
    const bool other = Cmb_Kisetu->currentText() == kOther;
    if (!other) Text1->clear();
    Text1->setEnabled(other);
    LblOther->setEnabled(other);
}

void Gyo_JikiItiran_Dam::edited()
{
    if (!tracking_) return;
    dirty_ = true;
    UpdateSaveButton();
}

void Gyo_JikiItiran_Dam::UpdateSaveButton() { Command1[0]->setEnabled(dirty_ || moved_); }

void Gyo_JikiItiran_Dam::setActive(int row)
{
    quietGrid_ = true;
    SS_List->SetActiveCell(1, row);
    quietGrid_ = false;
}

int Gyo_JikiItiran_Dam::lastDataRow() const { return LastRowWhere(SS_List, [this](int32_t r) { return RowHasData(SS_List, r); }); }

void Gyo_JikiItiran_Dam::InitForm(int row)
{
    tracking_ = false;
    group_ = GroupDigit(CurrentGyomu.分野コード) == 2 ? 2 : 1;
    table_ = group_ == 2 ? QStringLiteral("T_底生時期設定_ダム湖") : QStringLiteral("T_魚類時期設定_ダム湖");
    setWindowTitle(QStringLiteral("調査時期設定") + GetBunyaDisplayName());
    Label2[0]->setText(QString::number(CurrentGyomu.業務コード));
    Label2[1]->setText(CurrentGyomu.業務名);
    Label2[2]->setText(QString::number(CurrentGyomu.調査年度));
    FillSeasonCombo(Cmb_Kisetu);
    Cmb_Kisetu->setCurrentIndex(-1);
    dirty_ = moved_ = renumber_ = false;
    otherRule();
    LoadPeriodList();
    if (row > 0 && row <= SS_List->MaxRows()) setActive(row);
    else setActive(1);
    ShowPeriod(SS_List->ActiveRow());
    SetMoveButtons(SS_List->ActiveRow(), SS_List, {Cmd_UpDown[0], Cmd_UpDown[1]});
    UpdateSaveButton();
}

bool Gyo_JikiItiran_Dam::LoadPeriodList()
{
    bool result = false;
    quietGrid_ = true;
    SS_List->SetReDraw(false);
    SS_List->SetMaxRows(0);
    int b = 0;
    try {
        RecordsetPtr rs;
        if (OpenRecordset(table_, rs, QStringLiteral("SELECT * FROM ") + table_ + QStringLiteral(" WHERE 業務コード = ? ORDER BY 調査回"), false,
                          kRsReadOnly, {Value(static_cast<int>(CurrentGyomu.業務コード))})) {
            for (; !rs->Eof(); rs->MoveNext()) {
                ++b;
                SS_List->SetMaxRows(b);
                const int32_t stored = rs->Fields(QStringLiteral("調査回")).LngOr(0);
                if (stored != b) renumber_ = true;
                SS_List->SetRowItemData(b, stored);
                const int i = Cmb_Kisetu->findData(static_cast<int>(rs->Fields(QStringLiteral("季節コード")).LngOr(-1)));
                SS_List->SetText(1, b, i >= 0 ? Cmb_Kisetu->itemText(i) : QString());
                SS_List->SetText(2, b, rs->Fields(QStringLiteral("季節その他")).StrOr());
                SS_List->SetText(3, b, rs->Fields(QStringLiteral("時期")).StrOr());
                SS_List->SetText(4, b, rs->Fields(QStringLiteral("選定根拠")).StrOr());
                result = true;
            }
            CloseRecordset(rs);
        }
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
    }
    SS_List->SetMaxRows(b + 1);
    SS_List->SetRowItemData(b + 1, 0);
    SS_List->SetReDraw(true);
    quietGrid_ = false;
    return result;
}

void Gyo_JikiItiran_Dam::ShowPeriod(int row)
{
    tracking_ = false;
    shownRow_ = row;
    const QString season = SS_List->GetText(1, row);
    Cmb_Kisetu->setCurrentIndex(season.isEmpty() ? -1 : Cmb_Kisetu->findText(season));
    otherRule();
    Text1->setText(SS_List->GetText(2, row));
    Txt_Jiki->setText(SS_List->GetText(3, row));
    Txt_Konkyo->setText(SS_List->GetText(4, row));
    dirty_ = false;
    Cmd_UpDown[0]->setEnabled(true);
    Cmd_UpDown[1]->setEnabled(true);
    Command1[2]->setEnabled(RowHasData(SS_List, row));
    tracking_ = true;
}

bool Gyo_JikiItiran_Dam::CheckPeriod()
{
    if (!RequireText(Cmb_Kisetu)) return false;
    if (!CheckTextLength(Txt_Jiki, true)) return false;
    if (!CheckTextLength(Txt_Konkyo, true)) return false;
    for (int r = 1; r <= SS_List->MaxRows(); ++r) {
        if (r == shownRow_ || !RowHasData(SS_List, r)) continue;
        if (SS_List->GetText(1, r) == Cmb_Kisetu->currentText() && SS_List->GetText(3, r) == Txt_Jiki->text()) {
            ShowErrorMessage(QStringLiteral("その調査時期はすでに登録されています。"));
            FocusField(Cmb_Kisetu);
            return false;
        }
    }
    return true;
}

bool Gyo_JikiItiran_Dam::carryRounds(const std::map<int32_t, int32_t>& oldToNew)
{
    const int p = static_cast<int>(CurrentGyomu.業務コード);
    // Rounds whose number no stored period had: they keep their number, so no period may move onto it.
    std::set<int32_t> periodless;
    {
        RecordsetPtr rs;
        if (!OpenRecordset(roundTable(group_), rs, QStringLiteral("SELECT DISTINCT 調査回 FROM ") + roundTable(group_) +
                                                       QStringLiteral(" WHERE 業務コード = ?"),
                           false, kRsReadOnly, {Value(p)}))
            throw VbError(3021, roundTable(group_) + QStringLiteral("を開けませんでした。"));
        for (; !rs->Eof(); rs->MoveNext()) {
            const int32_t n = rs->Fields(QStringLiteral("調査回")).LngOr(0);
            if (!oldToNew.count(n)) periodless.insert(n);
        }
        CloseRecordset(rs);
    }
    for (const auto& [from, to] : oldToNew)
        if (from != to && periodless.count(to)) {
            ShowErrorMessage(QStringLiteral("調査回[") + QString::number(to) +
                             QStringLiteral("]には調査時期のない調査回が登録されているため、調査時期の番号を付け直せません。") +
                             QStringLiteral("\r\n") + QStringLiteral("調査回を確認してください。"));
            return false;
        }
    TableRegistryRow lakeRounds;
    if (LookupTableRegistry(roundTable(group_), lakeRounds) != 1)
        throw VbError(3021, QStringLiteral("テーブル名称マスタに") + roundTable(group_) + QStringLiteral("がありません。"));
    for (const Carried& c : carriedTables(group_)) {
        if (!inputDb().TableExists(c.table)) continue;
        SqlParams extra;
        if (c.staff) extra.push_back(Value(static_cast<int>(lakeRounds.テーブル番号)));
        else if (!c.where.isEmpty()) extra.push_back(Value(p));
        // Two steps through negative numbers, so a permutation never meets itself.
        for (const auto& [from, to] : oldToNew) {
            if (from == to) continue;
            SqlParams params = {Value(static_cast<int>(-to)), Value(p), Value(static_cast<int>(from))};
            params.insert(params.end(), extra.begin(), extra.end());
            inputDb().Execute(QStringLiteral("UPDATE ") + c.table + QStringLiteral(" SET 調査回 = ? WHERE 業務コード = ? AND 調査回 = ?") + c.where,
                              params);
        }
        SqlParams params = {Value(p)};
        params.insert(params.end(), extra.begin(), extra.end());
        inputDb().Execute(QStringLiteral("UPDATE ") + c.table + QStringLiteral(" SET 調査回 = -調査回 WHERE 業務コード = ? AND 調査回 < 0") + c.where,
                          params);
    }
    return true;
}

bool Gyo_JikiItiran_Dam::SavePeriods()
{
    const int p = static_cast<int>(CurrentGyomu.業務コード);
    const int t = shownRow_ > 0 ? shownRow_ : SS_List->ActiveRow();
    try {
        WorkspaceTransaction tx;
        tx.require();
        if (moved_ || renumber_) {
            std::map<int32_t, int32_t> oldToNew;
            const int last = lastDataRow();
            for (int i = 1; i <= last; ++i)
                if (RowHasData(SS_List, i) && SS_List->RowItemData(i) > 0) oldToNew[SS_List->RowItemData(i)] = i;
            if (!carryRounds(oldToNew)) return false;  // the guard rolls back
            inputDb().Execute(QStringLiteral("DELETE FROM ") + table_ + QStringLiteral(" WHERE 業務コード = ?"), {Value(p)});
            for (int i = 1; i <= last; ++i) {
                if (!RowHasData(SS_List, i)) continue;
                const int s = Cmb_Kisetu->findText(SS_List->GetText(1, i));
                inputDb().Execute(QStringLiteral("INSERT INTO ") + table_ +
                                      QStringLiteral(" (業務コード, 調査回, 季節コード, 季節その他, 時期, 選定根拠) VALUES (?, ?, ?, ?, ?, ?)"),
                                  {Value(p), Value(i), s >= 0 ? Value(Cmb_Kisetu->itemData(s).toInt()) : Value(), TextOrNull(SS_List->GetText(2, i)),
                                   Value(SS_List->GetText(3, i)), TextOrNull(SS_List->GetText(4, i))});
            }
        }
        const SqlParams values = {Cmb_Kisetu->currentIndex() >= 0 ? Value(Cmb_Kisetu->currentData().toInt()) : Value(), TextOrNull(Text1->text()),
                                  Value(Txt_Jiki->text()), TextOrNull(Txt_Konkyo->text())};
        const bool exists = CLng(inputDb().Scalar(QStringLiteral("SELECT Count(*) FROM ") + table_ + QStringLiteral(" WHERE 業務コード = ? AND 調査回 = ?"),
                                                  {Value(p), Value(t)})) > 0;
        long written = 0;
        if (exists) {
            SqlParams all = values;
            all.push_back(Value(p));
            all.push_back(Value(t));
            written = inputDb().Execute(QStringLiteral("UPDATE ") + table_ +
                                            QStringLiteral(" SET 季節コード = ?, 季節その他 = ?, 時期 = ?, 選定根拠 = ? WHERE 業務コード = ? AND 調査回 = ?"),
                                        all);
        } else {
            SqlParams all = {Value(p), Value(t)};
            all.insert(all.end(), values.begin(), values.end());
            written = inputDb().Execute(QStringLiteral("INSERT INTO ") + table_ +
                                            QStringLiteral(" (業務コード, 調査回, 季節コード, 季節その他, 時期, 選定根拠) VALUES (?, ?, ?, ?, ?, ?)"),
                                        all);
        }
        if (written != 1) throw VbError(3021, QStringLiteral("調査時期の行を書き込めませんでした。"));
        if (!MarkTableUpdated(table_, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

bool Gyo_JikiItiran_Dam::DeletePeriod()
{
    const int row = SS_List->ActiveRow();
    if (MsgBox(QString::number(row) + QStringLiteral("行目を削除します。"), vbOKCancel | vbCritical, QStringLiteral("行削除")) != vbOK) return false;
    const int32_t stored = SS_List->RowItemData(row);
    if (stored > 0) {
        try {
            const long used = CLng(inputDb().Scalar(QStringLiteral("SELECT Count(*) FROM ") + roundTable(group_) +
                                                        QStringLiteral(" WHERE 業務コード = ? AND 調査回 = ?"),
                                                    {Value(static_cast<int>(CurrentGyomu.業務コード)), Value(static_cast<int>(stored))}));
            if (used > 0) {
                ShowErrorMessage(QStringLiteral("この調査時期はダム湖の調査回で使われているため削除できません。") + QStringLiteral("\r\n") +
                                 QStringLiteral("先に調査回を削除してください。"));
                return false;
            }
        } catch (const VbError& e) {
            ShowErrorMessage(&e.info(), QString());
            return false;
        }
        if (!DeleteRecords(table_, QStringLiteral("SELECT * FROM ") + table_ + QStringLiteral(" WHERE 業務コード = ? AND 調査回 = ?"), -1, true, -1,
                           {Value(static_cast<int>(CurrentGyomu.業務コード)), Value(static_cast<int>(stored))}))
            return false;
    }
    quietGrid_ = true;
    const int max = SS_List->MaxRows();
    for (int r = row; r < max; ++r) {
        for (int c = 1; c <= 4; ++c) SS_List->SetText(c, r, SS_List->GetText(c, r + 1));
        SS_List->SetRowItemData(r, SS_List->RowItemData(r + 1));
    }
    SS_List->SetMaxRows(lastDataRow() + 1);
    for (int c = 1; c <= 4; ++c) SS_List->SetText(c, SS_List->MaxRows(), QString());
    SS_List->SetRowItemData(SS_List->MaxRows(), 0);
    SS_List->SetActiveCell(1, std::min(row, SS_List->MaxRows()));
    quietGrid_ = false;
    return true;
}

void Gyo_JikiItiran_Dam::Command1_Click(int index)
{
    switch (index) {
    case 0: {
        const int row = shownRow_;
        if (CheckPeriod() && SavePeriods()) InitForm(row);
        break;
    }
    case 1: close(); break;
    case 2:
        if (DeletePeriod()) {
            renumber_ = true;
            ShowPeriod(SS_List->ActiveRow());
            UpdateSaveButton();
            quietGrid_ = true;
            SetMoveButtons(SS_List->ActiveRow(), SS_List, {Cmd_UpDown[0], Cmd_UpDown[1]});
            quietGrid_ = false;
        }
        break;
    default: break;
    }
}

void Gyo_JikiItiran_Dam::Cmd_UpDown_Click(int index)
{
    const int from = SS_List->ActiveRow();
    quietGrid_ = true;
    MoveGridRow(index == 1, SS_List, {Cmd_UpDown[0], Cmd_UpDown[1]});
    quietGrid_ = false;
    if (SS_List->ActiveRow() == from) return;
    // The shown details travel with their row.
    if (shownRow_ == from) shownRow_ = SS_List->ActiveRow();
    moved_ = true;
    UpdateSaveButton();
}

void Gyo_JikiItiran_Dam::SS_List_LeaveCell(int oldRow, int newRow, bool& cancel)
{
    if (oldRow <= 0 || newRow <= 0 || oldRow == newRow) return;
    if (dirty_) {
        const int answer = AskSaveChanges();
        if (answer == vbYes) {
            if (!(CheckPeriod() && SavePeriods())) {
                cancel = true;
                return;
            }
            InitForm(-1);
            setActive(newRow);
        } else if (answer == vbCancel) {
            cancel = true;
            return;
        }
    }
    ShowPeriod(newRow);
    UpdateSaveButton();
    quietGrid_ = true;
    SetMoveButtons(newRow, SS_List, {Cmd_UpDown[0], Cmd_UpDown[1]});
    quietGrid_ = false;
}

}  // namespace fendle
