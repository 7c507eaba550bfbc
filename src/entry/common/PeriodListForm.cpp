#include "entry/common/PeriodListForm.h"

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
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/TrackingCommon.h"
#include "foundation/UpdateNotices.h"
#include "platform/db/Database.h"
#include "platform/text/Vb.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"
#include "projects/SurveyPeriods.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <set>

namespace fendle {

using vb::CLng;

namespace {

const QString kOther = QStringLiteral("その他");
constexpr int kTextColumns = 4;

Database& inputDb() { return *AppDb.InputDb; }

}  // namespace

const std::array<std::pair<const char*, int>, 5>& PlantPeriodItems()
{
    static const std::array<std::pair<const char*, int>, 5> items = {
        {{"調査項目コード1", 0}, {"調査項目コード2", 1}, {"調査項目コード4", 3}, {"調査項目コード5", 2}, {"調査項目コード6", 4}}};
    return items;
}

PeriodListForm::PeriodListForm(PeriodTableSpec spec, QWidget* parent)
    : EntryForm(spec.formName, spec.caption, parent), spec_(std::move(spec))
{
    build();
}

int PeriodListForm::columnCount() const { return spec_.itemBoxes ? kTextColumns + 5 : kTextColumns; }

void PeriodListForm::build()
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
    SS_List->SetMaxCols(columnCount());
    SS_List->SetMaxRows(1);
    SS_List->SetOperationMode(OperationReadOnly);
    const QStringList headers = {QStringLiteral("季節"),          QStringLiteral("季節その他"),   QStringLiteral("調査年月日"),
                                 QStringLiteral("選定根拠"),      QStringLiteral("植生図作成調査"), QStringLiteral("群落組成調査"),
                                 QStringLiteral("植生断面調査"),  QStringLiteral("水域調査"),     QStringLiteral("構造物調査")};
    const double widths[9] = {7.75, 8.37, 21.5, 32, 10, 10, 10, 10, 10};
    for (int c = 1; c <= columnCount(); ++c) {
        SS_List->SetHeaderText(0, c, headers[c - 1]);
        SS_List->SetColWidth(c, widths[c - 1]);
        // Of the item columns only 植生断面調査 is shown.
        if (c > kTextColumns && c != 7) {
            SS_List->SetCol(c);
            SS_List->SetColHidden(true);
        }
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
    QList<QWidget*> order = {Cmb_Kisetu, Text1, Txt_Jiki, Txt_Konkyo};
    if (spec_.itemBoxes) {
        Frame3 = new QGroupBox(QStringLiteral("調査項目"), this);
        Frame3->setObjectName(QStringLiteral("Frame3"));
        auto* items = new QHBoxLayout(Frame3);
        const bool dam = AppConfig.Systemflag == 1;
        const QStringList captions = {QStringLiteral("植生図作成調査"), QStringLiteral("群落組成調査"),
                                      dam ? QStringLiteral("水域(河川)調査") : QStringLiteral("水域調査"), QStringLiteral("植生断面調査"),
                                      dam ? QStringLiteral("水域(構造物)調査") : QStringLiteral("構造物調査")};
        for (int i = 0; i < 5; ++i) {
            Chk_Chousa[i] = new QCheckBox(captions[i], Frame3);
            Chk_Chousa[i]->setObjectName(QStringLiteral("Chk_Chousa(%1)").arg(i));
            items->addWidget(Chk_Chousa[i]);
            connect(Chk_Chousa[i], &QCheckBox::toggled, this, [this] { edited(); });
            order << Chk_Chousa[i];
        }
        g->addWidget(Frame3, 3, 0, 1, 4);
        Frame3->setVisible(spec_.itemBoxesShown);
    }

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    buttons->addStretch();
    AddCommandButtons(buttons, Command1, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("行削除")});
    ShowTitlePictures();

    connect(SS_List, &SpreadGrid::LeaveCell, this, [this](int, int row, int, int newRow, bool& cancel) {
        if (quietGrid_ || newRow == row) return;
        SS_List_LeaveCell(row, newRow, cancel);
    });
    connect(Cmb_Kisetu, qOverload<int>(&QComboBox::activated), this, [this] {
        otherRule();
        edited();
    });
    for (QLineEdit* e : {Text1, Txt_Jiki, Txt_Konkyo}) connect(e, &QLineEdit::textChanged, this, [this] { edited(); });
    seasons_ = new PeriodSeasons(this, SS_List, Cmb_Kisetu, [this] { return !tracking_; }, [this] { otherRule(); }, [this] { edited(); });
    SetFormTabOrder(this, order);
    resize(spec_.itemBoxes ? 900 : 780, 480);
}

void PeriodListForm::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        MoveFocusNext(this);
        return;
    }
    EntryForm::keyPressEvent(e);
}

void PeriodListForm::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::RowDeleteButton);
    InitForm(-1);
}

// A kept season the list does not offer leaves the text beside it as stored.
void PeriodListForm::otherRule()
{
    const bool other = Cmb_Kisetu->currentText() == kOther || seasons_->Keeps();
    if (!other) Text1->clear();
    Text1->setEnabled(other);
    LblOther->setEnabled(other);
}

void PeriodListForm::edited()
{
    if (!tracking_) return;
    dirty_ = true;
    UpdateSaveButton();
}

void PeriodListForm::UpdateSaveButton() { Command1[0]->setEnabled(dirty_ || moved_); }

void PeriodListForm::setActive(int row)
{
    quietGrid_ = true;
    SS_List->SetActiveCell(1, row);
    quietGrid_ = false;
}

int PeriodListForm::lastDataRow() const { return LastRowWhere(SS_List, [this](int32_t r) { return RowHasData(SS_List, r); }); }

void PeriodListForm::InitForm(int row)
{
    tracking_ = false;
    setWindowTitle(spec_.caption);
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

bool PeriodListForm::LoadPeriodList()
{
    bool result = false;
    quietGrid_ = true;
    SS_List->SetReDraw(false);
    SS_List->SetMaxRows(0);
    seasons_->Clear();
    int b = 0;
    try {
        RecordsetPtr rs;
        if (OpenRecordset(spec_.table, rs, QStringLiteral("SELECT * FROM ") + spec_.table + QStringLiteral(" WHERE 業務コード = ? ORDER BY 調査回"),
                          false, kRsReadOnly, {Value(static_cast<int>(CurrentGyomu.業務コード))})) {
            for (; !rs->Eof(); rs->MoveNext()) {
                ++b;
                SS_List->SetMaxRows(b);
                const int32_t stored = rs->Fields(QStringLiteral("調査回")).LngOr(0);
                if (stored != b) renumber_ = true;
                SS_List->SetRowItemData(b, stored);
                seasons_->SetStored(b, rs->Fields(QStringLiteral("季節コード")).Value());
                SS_List->SetText(2, b, rs->Fields(QStringLiteral("季節その他")).StrOr());
                SS_List->SetText(3, b, rs->Fields(spec_.dateColumn).StrOr());
                SS_List->SetText(4, b, rs->Fields(QStringLiteral("選定根拠")).StrOr());
                if (spec_.itemBoxes) {
                    int c = kTextColumns;
                    for (const auto& [column, box] : PlantPeriodItems())
                        SS_List->SetText(++c, b, rs->Fields(QString::fromUtf8(column)).StrOr());
                }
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

void PeriodListForm::ShowPeriod(int row)
{
    tracking_ = false;
    shownRow_ = row;
    seasons_->Show(row);
    otherRule();
    Text1->setText(SS_List->GetText(2, row));
    Txt_Jiki->setText(SS_List->GetText(3, row));
    Txt_Konkyo->setText(SS_List->GetText(4, row));
    if (spec_.itemBoxes) {
        int c = kTextColumns;
        for (const auto& [column, box] : PlantPeriodItems()) Chk_Chousa[box]->setChecked(SS_List->GetText(++c, row).toInt() != 0);
    }
    dirty_ = false;
    Cmd_UpDown[0]->setEnabled(true);
    Cmd_UpDown[1]->setEnabled(true);
    Command1[2]->setEnabled(RowHasData(SS_List, row));
    tracking_ = true;
}

// The item texts of a list row ("1"/"0" each); only items 1, 2 and 4 for the duplicate rule.
QString PeriodListForm::itemsOfRow(int row, bool duplicateOnly) const
{
    QString out;
    for (int c = kTextColumns + 1; c <= kTextColumns + (duplicateOnly ? 3 : 5); ++c)
        out += SS_List->GetText(c, row).toInt() != 0 ? QLatin1Char('1') : QLatin1Char('0');
    return out;
}

bool PeriodListForm::CheckPeriod()
{
    if (!seasons_->Keeps() && !RequireText(Cmb_Kisetu)) return false;
    if (!CheckTextLength(Txt_Jiki, true)) return false;
    if (!CheckTextLength(Txt_Konkyo, spec_.reasonRequired)) return false;
    QString items;
    if (spec_.reasonAndItemsInDuplicate)
        for (int i : {0, 1, 3}) items += Chk_Chousa[i] && Chk_Chousa[i]->isChecked() ? QLatin1Char('1') : QLatin1Char('0');
    for (int r = 1; r <= SS_List->MaxRows(); ++r) {
        if (r == shownRow_ || !RowHasData(SS_List, r)) continue;
        bool same = seasons_->RowCode(r) == seasons_->Code() && SS_List->GetText(3, r) == Txt_Jiki->text();
        if (same && spec_.reasonAndItemsInDuplicate)
            same = SS_List->GetText(4, r) == Txt_Konkyo->text() && (!spec_.itemBoxes || itemsOfRow(r, true) == items);
        if (same) {
            ShowErrorMessage(QStringLiteral("その調査時期はすでに登録されています。"));
            FocusField(Cmb_Kisetu);
            return false;
        }
    }
    return true;
}

bool PeriodListForm::carryRounds(const std::map<int32_t, int32_t>& oldToNew)
{
    const int p = static_cast<int>(CurrentGyomu.業務コード);
    // Rounds whose number no stored period had: they keep their number, so no period may move onto it.
    std::set<int32_t> periodless;
    for (const QString& table : spec_.roundTables) {
        if (!inputDb().TableExists(table)) continue;
        RecordsetPtr rs;
        if (!OpenRecordset(table, rs, QStringLiteral("SELECT DISTINCT 調査回 FROM ") + table + QStringLiteral(" WHERE 業務コード = ?"), false,
                           kRsReadOnly, {Value(p)}))
            throw VbError(3021, table + QStringLiteral("を開けませんでした。"));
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
    for (const PeriodTableSpec::Carried& c : spec_.carried) {
        if (!inputDb().TableExists(c.table)) continue;
        SqlParams extra;
        if (!c.staffOwner.isEmpty()) {
            TableRegistryRow owner;
            if (LookupTableRegistry(c.staffOwner, owner) != 1)
                throw VbError(3021, QStringLiteral("テーブル名称マスタに") + c.staffOwner + QStringLiteral("がありません。"));
            extra.push_back(Value(static_cast<int>(owner.テーブル番号)));
        } else if (!c.where.isEmpty()) {
            extra.push_back(Value(p));
        }
        const QString where = c.staffOwner.isEmpty() ? c.where : QStringLiteral(" AND テーブル番号 = ?");
        // Two steps through negative numbers, so a permutation never meets itself.
        for (const auto& [from, to] : oldToNew) {
            if (from == to) continue;
            SqlParams params = {Value(static_cast<int>(-to)), Value(p), Value(static_cast<int>(from))};
            params.insert(params.end(), extra.begin(), extra.end());
            inputDb().Execute(QStringLiteral("UPDATE ") + c.table + QStringLiteral(" SET 調査回 = ? WHERE 業務コード = ? AND 調査回 = ?") + where,
                              params);
        }
        SqlParams params = {Value(p)};
        params.insert(params.end(), extra.begin(), extra.end());
        inputDb().Execute(QStringLiteral("UPDATE ") + c.table + QStringLiteral(" SET 調査回 = -調査回 WHERE 業務コード = ? AND 調査回 < 0") + where,
                          params);
    }
    return true;
}

bool PeriodListForm::SavePeriods()
{
    const int p = static_cast<int>(CurrentGyomu.業務コード);
    const int t = shownRow_ > 0 ? shownRow_ : SS_List->ActiveRow();
    const QString& table = spec_.table;
    QString columns = QStringLiteral("業務コード, 調査回, 季節コード, 季節その他, ") + spec_.dateColumn + QStringLiteral(", 選定根拠");
    QString marks = QStringLiteral("?, ?, ?, ?, ?, ?");
    QString sets = QStringLiteral("季節コード = ?, 季節その他 = ?, ") + spec_.dateColumn + QStringLiteral(" = ?, 選定根拠 = ?");
    if (spec_.itemBoxes)
        for (const auto& [column, box] : PlantPeriodItems()) {
            columns += QStringLiteral(", ") + QString::fromUtf8(column);
            marks += QStringLiteral(", ?");
            sets += QStringLiteral(", ") + QString::fromUtf8(column) + QStringLiteral(" = ?");
        }
    try {
        WorkspaceTransaction tx;
        tx.require();
        if (moved_ || renumber_) {
            std::map<int32_t, int32_t> oldToNew;
            const int last = lastDataRow();
            for (int i = 1; i <= last; ++i)
                if (RowHasData(SS_List, i) && SS_List->RowItemData(i) > 0) oldToNew[SS_List->RowItemData(i)] = i;
            if (!carryRounds(oldToNew)) return false;  // the guard rolls back
            inputDb().Execute(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE 業務コード = ?"), {Value(p)});
            for (int i = 1; i <= last; ++i) {
                if (!RowHasData(SS_List, i)) continue;
                // a season the list does not offer shows an empty cell and is written back as stored
                const int32_t code = seasons_->RowCode(i);
                const Value season = code < 0 ? Value() : Value(code);
                SqlParams row = {Value(p), Value(i), season, TextOrNull(SS_List->GetText(2, i)),
                                 Value(SS_List->GetText(3, i)), TextOrNull(SS_List->GetText(4, i))};
                if (spec_.itemBoxes)
                    for (int c = kTextColumns + 1; c <= kTextColumns + 5; ++c)
                        row.push_back(Value(SS_List->GetText(c, i).toInt() != 0 ? QStringLiteral("1") : QStringLiteral("0")));
                inputDb().Execute(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + columns + QStringLiteral(") VALUES (") + marks +
                                      QStringLiteral(")"),
                                  row);
            }
        }
        // the shown row's season, the kept one while the combo keeps it
        const int32_t season = seasons_->Code();
        SqlParams values = {season < 0 ? Value() : Value(season), TextOrNull(Text1->text()),
                            Value(Txt_Jiki->text()), TextOrNull(Txt_Konkyo->text())};
        // A project whose item frame is hidden stores "0" for every item.
        if (spec_.itemBoxes)
            for (const auto& [column, box] : PlantPeriodItems())
                values.push_back(Value(spec_.itemBoxesShown && Chk_Chousa[box]->isChecked() ? QStringLiteral("1") : QStringLiteral("0")));
        const bool exists = CLng(inputDb().Scalar(QStringLiteral("SELECT Count(*) FROM ") + table + QStringLiteral(" WHERE 業務コード = ? AND 調査回 = ?"),
                                                  {Value(p), Value(t)})) > 0;
        long written = 0;
        if (exists) {
            SqlParams all = values;
            all.push_back(Value(p));
            all.push_back(Value(t));
            written = inputDb().Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + sets +
                                            QStringLiteral(" WHERE 業務コード = ? AND 調査回 = ?"),
                                        all);
        } else {
            SqlParams all = {Value(p), Value(t)};
            all.insert(all.end(), values.begin(), values.end());
            written = inputDb().Execute(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + columns + QStringLiteral(") VALUES (") + marks +
                                            QStringLiteral(")"),
                                        all);
        }
        if (written != 1) throw VbError(3021, QStringLiteral("調査時期の行を書き込めませんでした。"));
        if (!MarkTableUpdated(table, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

bool PeriodListForm::DeletePeriod()
{
    const int row = SS_List->ActiveRow();
    if (MsgBox(QString::number(row) + QStringLiteral("行目を削除します。"), vbOKCancel | vbCritical, QStringLiteral("行削除")) != vbOK) return false;
    const int32_t stored = SS_List->RowItemData(row);
    if (stored > 0) {
        try {
            long used = 0;
            for (const QString& table : spec_.roundTables)
                if (inputDb().TableExists(table))
                    used += CLng(inputDb().Scalar(QStringLiteral("SELECT Count(*) FROM ") + table + QStringLiteral(" WHERE 業務コード = ? AND 調査回 = ?"),
                                                  {Value(static_cast<int>(CurrentGyomu.業務コード)), Value(static_cast<int>(stored))}));
            if (used > 0) {
                ShowErrorMessage(spec_.inUseMessage);
                return false;
            }
        } catch (const VbError& e) {
            ShowErrorMessage(&e.info(), QString());
            return false;
        }
        if (!DeleteRecords(spec_.table, QStringLiteral("SELECT * FROM ") + spec_.table + QStringLiteral(" WHERE 業務コード = ? AND 調査回 = ?"), -1,
                           true, -1, {Value(static_cast<int>(CurrentGyomu.業務コード)), Value(static_cast<int>(stored))}))
            return false;
    }
    quietGrid_ = true;
    const int max = SS_List->MaxRows();
    for (int r = row; r < max; ++r) {
        for (int c = 1; c <= columnCount(); ++c) SS_List->SetText(c, r, SS_List->GetText(c, r + 1));
        SS_List->SetRowItemData(r, SS_List->RowItemData(r + 1));
    }
    SS_List->SetMaxRows(lastDataRow() + 1);
    for (int c = 1; c <= columnCount(); ++c) SS_List->SetText(c, SS_List->MaxRows(), QString());
    SS_List->SetRowItemData(SS_List->MaxRows(), 0);
    SS_List->SetActiveCell(1, std::min(row, SS_List->MaxRows()));
    quietGrid_ = false;
    return true;
}

void PeriodListForm::Command1_Click(int index)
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

void PeriodListForm::Cmd_UpDown_Click(int index)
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

void PeriodListForm::SS_List_LeaveCell(int oldRow, int newRow, bool& cancel)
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
