/*
 * Edits the species rows stored under one previous-survey catalogue row, in a grid that always
 * keeps a blank input row at the bottom. Opening copies the keys from the catalogue list, sets up
 * the columns and choice lists for the survey item, then loads the stored rows. The hidden 入力順１
 * column ties a grid row to its stored row, while 入力順２ holds the display position. Saving checks
 * the grid, then deletes, updates and adds rows in one transaction and writes the new keys back
 * into the grid. Row delete goes straight to the database without waiting for a save.
 */
#include "entry/literature/PreviousSurveySpecies.h"

#include "entry/common/FormHeader.h"
#include "entry/common/ResultGrid.h"
#include "entry/literature/LiteratureCommon.h"
#include "entry/literature/PreviousSurveyCatalog.h"

#include "foundation/ChangeTracking.h"
#include "foundation/ComboFillers.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/GridOps.h"
#include "foundation/InputAssist.h"
#include "foundation/InputChecks.h"
#include "foundation/MasterCache.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/SharedState.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

namespace fendle {

namespace {

// Tab-separated combo entries whose order matters: a position plus 1 is the stored 両爬哺分類コード, so
// 爬虫類 at position 1 is stored as 2.
const QString kClasses = QStringLiteral("両生類\t爬虫類\t哺乳類");

// Tells whether a state entry applies to a class position. A position outside 0 to 2, such as -1
// for no class chosen, accepts each entry.
bool flaggedFor(const MasterCodeRecord& r, int classPos)
{
    switch (classPos) {
    case 0: return r.Flag3;
    case 1: return r.Flag4;
    case 2: return r.Flag5;
    default: return true;
    }
}

}  // namespace

// Takes the catalogue code, survey item codes and previous name from the list's public fields, so
// the list must have set them before this form is constructed. The edition picks the species table
// for the form's whole life.
Bun_BData::Bun_BData(Bun_Catalog* list, QWidget* parent)
    : EntryForm(QStringLiteral("Bun_BData"), QStringLiteral("前回調査データ入力"), parent), dam_(list->IsDam())
{
    table_ = PreviousSpeciesTable(dam_);
    catalogCode_ = list->gBCFrmKatalogCode;
    group_ = list->gBCFrmBunyaCode;
    kind_ = list->gBCFrmSysSyubetuCode;
    previousName_ = list->gBCFrmZenGyoumuName;
    SetRefreshMenuOnClose(false);
    build();
}

void Bun_BData::build()
{
    auto* root = new QVBoxLayout(this);
    auto* head = new QGridLayout;
    root->addLayout(head);
    const QString caps[4] = {QStringLiteral("業務名"), QStringLiteral("業務名（前回）"), QStringLiteral("調査項目"), QStringLiteral("調査年度")};
    for (int i = 0; i < 4; ++i) {
        Label1[i] = new QLabel(this);
        Label1[i]->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        Label1[i]->setFrameShape(QFrame::Panel);
        Label1[i]->setFrameShadow(QFrame::Sunken);
        head->addWidget(new QLabel(caps[i], this), i / 2, (i % 2) * 2);
        head->addWidget(Label1[i], i / 2, (i % 2) * 2 + 1);
    }
    vaSpread1 = new ResultGrid(this);
    vaSpread1->SetSpeciesColumn(ColName);
    vaSpread1->SetMaxCols(ColCount);
    const QStringList heads = {QStringLiteral("河川名"),   QStringLiteral("確認距離"), QStringLiteral("和名"),       QStringLiteral("分類"),
                               QStringLiteral("確認方法"), QStringLiteral("確認状態"), QStringLiteral("調査項目"),   QStringLiteral("確認種"),
                               QStringLiteral("目録階層コード"), QStringLiteral("種コード"), QStringLiteral("確認距離削除キー"),
                               QStringLiteral("種名削除キー"), QStringLiteral("入力順１"), QStringLiteral("入力順２")};
    const double widths[ColCount] = {17.0, 7.5, 21.87, 6.75, 14.12, 9.25, 16.12, 4, 4, 4, 4, 4, 4, 4};
    for (int c = 1; c <= ColCount; ++c) {
        vaSpread1->SetHeaderText(0, c, heads[c - 1]);
        vaSpread1->SetColWidth(c, widths[c - 1]);
        vaSpread1->SetCol(c);
        // Row -1 addresses the whole column, so the settings that follow apply to all its rows.
        vaSpread1->SetRow(-1);
        // The columns from ColConfirmed on stay hidden. They carry codes, copies of the stored
        // values and the row keys, which load and save depend on.
        if (c >= ColConfirmed) vaSpread1->SetColHidden(true);
        if (c == ColRiver || (c >= ColClass && c <= ColPlankton)) vaSpread1->SetCellType(CellTypeComboBox);
    }
    vaSpread1->SetCol(ColDistance);
    vaSpread1->SetRow(-1);
    vaSpread1->SetCellType(CellTypeFloat);
    vaSpread1->SetTypeNumberMin(-9999.9);
    vaSpread1->SetTypeNumberMax(9999.9);
    vaSpread1->SetTypeFloatDecimalPlaces(1);
    vaSpread1->SetCol(ColName);
    vaSpread1->SetTypeMaxEditLen(160);
    vaSpread1->SetCol(ColConfirmed);
    vaSpread1->SetCellType(CellTypeCheckBox);
    root->addWidget(vaSpread1, 1);

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    buttons->addStretch();
    // The caption order fixes the indexes used in Command1_Click: 0 saves, 1 closes, 2 deletes a
    // row.
    AddCommandButtons(buttons, Command1, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("行削除")});
    connect(vaSpread1, &ResultGrid::CellEdited, this, [this](int col, int row) { edited(col, row); });
    connect(vaSpread1, &ResultGrid::ActiveRowChanged, this, [this](int, int row) {
        // The bottom row is the blank input row, so it cannot be deleted; DeleteBDataRow applies
        // the same bounds.
        Command1[2]->setEnabled(row >= 1 && row < vaSpread1->MaxRows());
    });
    connect(vaSpread1, &SpreadGrid::KeyDown, this, [this](int& keyCode, int) {
        const int c = vaSpread1->ActiveCol();
        // Key code 46 takes back the choice in a method or state cell. The key is then zeroed to
        // mark it as handled, and edited() is called directly so that the save button comes on.
        if (keyCode == 46 && (c == ColMethod || c == ColState)) {
            vaSpread1->SetCol(c);
            vaSpread1->SetRow(vaSpread1->ActiveRow());
            vaSpread1->SetTypeComboBoxCurSel(-1);
            keyCode = 0;
            edited(c, vaSpread1->ActiveRow());
        }
    });
    resize(1000, 560);
}

// Fills the current project's name and loads the grid; the input assist created here is given back
// in ReleaseLists.
void Bun_BData::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::RowDeleteButton);
    Label1[0]->setText(CurrentGyomu.業務名);
    InitBData();
    CreateInputAssist(group_);
}

void Bun_BData::ReleaseLists() { ReleaseInputAssist(); }

// A position outside 0 to 2 falls back to list 2, so a row without a class still gets a method
// list.
const CodeChoiceList& Bun_BData::methodsOf(int classPos) const { return methods_[classPos >= 0 && classPos <= 2 ? classPos : 2]; }

// Builds the list of states for one class on each call. Positions in it hold only for that class,
// so a selection must be turned into a code with the same classPos that filled the cell.
CodeChoiceList Bun_BData::statesOf(int classPos) const
{
    CodeChoiceList out;
    const auto& list = MasterCacheLists.観察内容状態マスタ;
    for (size_t i = 1; i < list.size(); ++i)
        if (flaggedFor(list[i], classPos)) out.Add(list[i].Name, list[i].Code);
    return out;
}

// Prepares columns and choice lists for the survey item before any row is read, because the loaded
// codes are turned into positions in those lists. loading_ stays set throughout, so edited()
// ignores the cell changes made here.
void Bun_BData::InitBData()
{
    loading_ = true;
    vaSpread1->SetLoading(true);
    Label1[1]->setText(previousName_);
    Label1[2]->setText(SurveyItemName(group_, kind_));
    Label1[3]->setText(QString::number(CurrentGyomu.調査年度) + QStringLiteral("年"));
    auto hide = [this](int col, bool hidden) {
        vaSpread1->SetCol(col);
        vaSpread1->SetRow(-1);
        vaSpread1->SetColHidden(hidden);
    };
    // In the dam edition only group 1 keeps the river and distance columns; the others give the
    // room to the name column. Hidden columns also drop out of rowHasData, so this choice affects
    // which rows count as filled.
    if (dam_ && group_ != 1) {
        hide(ColRiver, true);
        hide(ColDistance, true);
        vaSpread1->SetColWidth(ColName, 42);
    }
    if (group_ == 3 && kind_ == 2) hide(ColDistance, true);
    SetRiverComboCell(vaSpread1, ColRiver, -1);
    hide(ColClass, group_ != 5);
    hide(ColMethod, group_ != 5);
    hide(ColState, group_ != 5);
    vaSpread1->SetCol(ColClass);
    vaSpread1->SetRow(-1);
    vaSpread1->SetTypeComboBoxList(kClasses);
    // The lists are emptied first so that a second call does not add each method twice. One method
    // can go into several lists, since its three class flags are tested separately.
    for (CodeChoiceList& m : methods_) m.Clear();
    const auto& confirm = MasterCacheLists.観察内容確認マスタ;
    // The loops over the cached master lists start at 1 and leave out entry 0.
    for (size_t i = 1; i < confirm.size(); ++i) {
        if (confirm[i].両) methods_[0].Add(confirm[i].観察内容確認, confirm[i].観察内容確認コード);
        if (confirm[i].爬) methods_[1].Add(confirm[i].観察内容確認, confirm[i].観察内容確認コード);
        if (confirm[i].哺) methods_[2].Add(confirm[i].観察内容確認, confirm[i].観察内容確認コード);
    }
    hide(ColPlankton, group_ != 7);
    plankton_.Clear();
    const auto& pk = MasterCacheLists.プランクトン分類マスタ;
    for (size_t i = 1; i < pk.size(); ++i) plankton_.Add(pk[i].Name, pk[i].Code);
    vaSpread1->SetCol(ColPlankton);
    vaSpread1->SetRow(-1);
    vaSpread1->SetTypeComboBoxList(plankton_.Joined());
    ClearBData();
    if (LoadBData()) Command1[2]->setEnabled(true);
    vaSpread1->SetLoading(false);
    loading_ = false;
    // Loading is not a change, so there is nothing to save yet.
    Command1[0]->setEnabled(false);
}

// Going through zero rows discards the old contents, hidden keys included, before one blank input
// row is made. That row needs its choice lists at once, as the user may type there first.
void Bun_BData::ClearBData()
{
    vaSpread1->SetMaxRows(0);
    vaSpread1->SetMaxRows(1);
    SetKakuninLists(1);
    Command1[0]->setEnabled(false);
    Command1[2]->setEnabled(false);
}

// Returns true only when at least one row was read; an empty catalogue entry and a failed read
// both return false. Rows come in display order, with 入力順１ settling equal positions.
bool Bun_BData::LoadBData()
{
    RecordsetPtr rs;
    int n = 0;
    try {
        if (!OpenRecordset(table_, rs, QStringLiteral("SELECT * FROM ") + table_ + QStringLiteral(" WHERE カタログコード = ? ORDER BY 入力順２, 入力順１"), true,
                           kRsReadOnly, {Value(static_cast<int>(catalogCode_))}))
            return false;
        for (; !rs->Eof(); rs->MoveNext()) {
            ++n;
            // One row more than the data keeps the blank input row below: after the third record
            // the grid has four rows.
            vaSpread1->SetMaxRows(n + 1);
            const Value distance = rs->Fields(QStringLiteral("確認距離")).Value();
            // A NULL distance shows as a blank cell, not as 0.
            const QString d = distance.isNull() ? QString() : vb::CStr(distance);
            const int river = FindProjectRiverIndex(rs->Fields(QStringLiteral("河川コード")).LngOr());
            vaSpread1->SetCol(ColRiver);
            vaSpread1->SetRow(n);
            vaSpread1->SetTypeComboBoxCurSel(river);
            vaSpread1->SetText(ColDistance, n, d);
            vaSpread1->SetText(ColName, n, rs->Fields(QStringLiteral("種名")).StrOr());
            const int cls = rs->Fields(QStringLiteral("両爬哺分類コード")).IntOr(-1);
            vaSpread1->SetCol(ColClass);
            // Stored codes 1 to 3 become positions 0 to 2, and anything else leaves the class
            // unselected.
            vaSpread1->SetTypeComboBoxCurSel(cls >= 1 && cls <= 3 ? cls - 1 : -1);
            // Must follow the class selection and come before the method and state selections,
            // because it refills both lists from the class and clears the method.
            SetKakuninLists(n);
            const int classPos = cls >= 1 && cls <= 3 ? cls - 1 : -1;
            const int method = rs->Fields(QStringLiteral("観察内容確認コード")).IntOr(-1);
            vaSpread1->SetCol(ColMethod);
            vaSpread1->SetRow(n);
            vaSpread1->SetTypeComboBoxCurSel(method == -1 ? -1 : methodsOf(classPos).PositionOfCode(method));
            const int state = rs->Fields(QStringLiteral("観察内容状態コード")).IntOr(-1);
            vaSpread1->SetCol(ColState);
            vaSpread1->SetTypeComboBoxCurSel(state == -1 ? -1 : statesOf(classPos).PositionOfCode(state));
            // 区分 is read and written only for the dam edition's table.
            if (dam_) {
                vaSpread1->SetCol(ColPlankton);
                vaSpread1->SetTypeComboBoxCurSel(plankton_.PositionOfCode(rs->Fields(QStringLiteral("区分")).LngOr(-1)));
            }
            vaSpread1->SetText(ColConfirmed, n, rs->Fields(QStringLiteral("確認状況１")).IntOr() != 0 ? QStringLiteral("1") : QStringLiteral("0"));
            const Value rank = rs->Fields(QStringLiteral("目録階層コード")).Value();
            const Value species = rs->Fields(QStringLiteral("種コード")).Value();
            vaSpread1->SetText(ColRank, n, rank.isNull() ? QString() : vb::CStr(rank));
            vaSpread1->SetText(ColSpecies, n, species.isNull() ? QString() : vb::CStr(species));
            vaSpread1->SetText(ColDistanceKey, n, d);
            vaSpread1->SetText(ColNameKey, n, rs->Fields(QStringLiteral("種名")).StrOr());
            // This key decides on saving whether the row updates a stored one. Losing it would
            // make the save delete the stored row and add a new one.
            vaSpread1->SetText(ColOrder1, n, QString::number(rs->Fields(QStringLiteral("入力順１")).LngOr()));
            vaSpread1->SetText(ColOrder2, n, QString::number(rs->Fields(QStringLiteral("入力順２")).LngOr()));
        }
        CloseRecordset(rs);
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        CloseRecordset(rs);
        return false;
    }
    // The blank row at the bottom has had no lists set by the loop, so it gets them here.
    SetKakuninLists(vaSpread1->MaxRows());
    return n > 0;
}

void Bun_BData::DispBData() { LoadBData(); }

// Rebuilds a row's method and state lists from its class, so it has to run whenever the class
// changes. For class position 1 the row gets methods_[1] and the states with Flag4 set. The old
// method choice is dropped, since its position may mean another method in the new list. The grid's
// current cell moves to the state column.
void Bun_BData::SetKakuninLists(int row)
{
    if (row < 1) return;
    vaSpread1->SetRow(row);
    vaSpread1->SetCol(ColClass);
    const int classPos = vaSpread1->TypeComboBoxCurSel();
    vaSpread1->SetCol(ColMethod);
    vaSpread1->SetCellType(CellTypeComboBox);
    vaSpread1->SetTypeComboBoxList(methodsOf(classPos).Joined());
    vaSpread1->SetTypeComboBoxCurSel(-1);
    vaSpread1->SetCol(ColState);
    vaSpread1->SetCellType(CellTypeComboBox);
    vaSpread1->SetTypeComboBoxList(statesOf(classPos).Joined());
    vaSpread1->SetBackColor(Qt::white);
}

// Bounds the loops of the check and the save. Blank rows may still lie above it, so both test each
// row again.
int Bun_BData::lastDataRow() const
{
    return LastRowWhere(vaSpread1, [this](int32_t r) { return rowHasData(r); });
}

bool Bun_BData::rowHasData(int row) const
{
    // What the user sees counts; a row whose cells were all cleared is empty
    // even while its hidden key still names the stored row.
    for (int c = ColRiver; c <= ColPlankton; ++c) {
        // A value in a column the user cannot see must not make a row count as filled.
        if (vaSpread1->IsColHidden(c)) continue;
        // A combo cell counts by its selection, where position 0 is already a choice; other cells
        // count by their text.
        if (vaSpread1->CellTypeAt(c, row) == CellTypeComboBox ? vaSpread1->ComboCurSelAt(c, row) >= 0 : !vaSpread1->GetText(c, row).isEmpty())
            return true;
    }
    return false;
}

// Reacts to user changes only: loading_ keeps the form's own cell writes from enabling the
// buttons. A new class in a row above the bottom one also renews that row's lists.
void Bun_BData::edited(int col, int row)
{
    if (loading_) return;
    Command1[0]->setEnabled(true);
    Command1[2]->setEnabled(true);
    if (col == ColClass && row < vaSpread1->MaxRows()) SetKakuninLists(row);
}

// Stops at the first problem found and returns false, which keeps Command1_Click from saving. The
// dam edition passes without these checks. Blank rows between filled ones are skipped.
bool Bun_BData::CheckBData()
{
    if (dam_) return true;
    const int last = lastDataRow();
    for (int r = 1; r <= last; ++r) {
        if (!rowHasData(r)) continue;
        if (!CheckGridRequired(vaSpread1, ColRiver, r)) return false;
        // For group 3, kind 2 the distance column is hidden, so the user could not correct it.
        if (!(group_ == 3 && kind_ == 2) && !CheckGridTextLength(vaSpread1, ColDistance, r, true)) return false;
        if (!CheckGridTextLength(vaSpread1, ColName, r, true)) return false;
    }
    // Compares each pair of filled rows once, over all columns including the hidden ones. On a
    // match the focus goes to the lower row.
    for (int j = 1; j <= last; ++j)
        for (int k = j + 1; k <= last; ++k) {
            if (!rowHasData(j) || !rowHasData(k)) continue;
            bool same = true;
            for (int c = 1; c <= ColCount && same; ++c) same = vaSpread1->GetText(c, j) == vaSpread1->GetText(c, k);
            if (same) {
                ShowErrorMessage(QStringLiteral("内容が重複している行があります。"));
                FocusGridCell(vaSpread1, 1, k);
                return false;
            }
        }
    return true;
}

// Brings the table into line with the grid. Grid keys are rewritten only after the commit, so a
// failed save leaves them as they were and can be tried again.
bool Bun_BData::SaveBData()
{
    const int last = lastDataRow();
    std::vector<std::pair<int, int32_t>> keys;  // grid row, 入力順1 after the save
    RecordsetPtr rs;
    try {
        WorkspaceTransaction tx;
        tx.require();
        const SqlParams unit = {Value(static_cast<int>(catalogCode_))};
        // Stored rows no grid row names any more go first.
        QSet<int32_t> named;
        // A row whose visible cells were cleared is not counted here even if it still has a key,
        // so its stored row is deleted below. New rows have no key, and blank text converts to 0.
        for (int r = 1; r <= last; ++r)
            if (const int32_t k = vaSpread1->GetText(ColOrder1, r).toInt(); k > 0 && rowHasData(r)) named.insert(k);
        {
            auto stored = AppDb.InputDb->OpenRecordset(QStringLiteral("SELECT 入力順１ FROM ") + table_ + QStringLiteral(" WHERE カタログコード = ?"), kRsReadOnly, unit);
            QList<int32_t> gone;
            for (; !stored->Eof(); stored->MoveNext())
                if (!named.contains(stored->Fields(0).LngOr())) gone << stored->Fields(0).LngOr();
            // The keys are collected first and the recordset is released before deleting, so no
            // row is removed from under an open read.
            stored.reset();
            for (int32_t k : gone)
                AppDb.InputDb->Execute(QStringLiteral("DELETE FROM ") + table_ + QStringLiteral(" WHERE カタログコード = ? AND 入力順１ = ?"),
                                       {Value(static_cast<int>(catalogCode_)), Value(static_cast<int>(k))});
        }
        int position = 0;
        for (int r = 1; r <= last; ++r) {
            if (!rowHasData(r)) continue;
            // Filled rows are numbered without gaps: with data in grid rows 1 and 3 only, they get
            // 入力順２ 1 and 2.
            ++position;
            const int32_t key = vaSpread1->GetText(ColOrder1, r).toInt();
            const bool edit = EditOrAddByIdentity(rs, table_, QStringLiteral(" WHERE カタログコード = ?"), unit, QStringLiteral("入力順１"), key);
            // A newly added record still has to be tied to its catalogue row; an existing one was
            // found by that code.
            if (!edit) rs->Fields(QStringLiteral("カタログコード")) = Value(static_cast<int>(catalogCode_));
            // Reading a selection moves the grid's current cell, so each call sets both column and
            // row anew.
            auto sel = [this, r](int col) {
                vaSpread1->SetCol(col);
                vaSpread1->SetRow(r);
                return vaSpread1->TypeComboBoxCurSel();
            };
            const int riverPos = sel(ColRiver);
            const int classPos = sel(ColClass);
            const int methodPos = sel(ColMethod);
            const int statePos = sel(ColState);
            const QString rank = vaSpread1->GetText(ColRank, r);
            const QString species = vaSpread1->GetText(ColSpecies, r);
            rs->Fields(QStringLiteral("確認距離")) = Value(vb::Val(vaSpread1->GetText(ColDistance, r)));
            // Blank and -1 both mean no rank and are stored as NULL; for the species code on the
            // next line it is blank and 0.
            rs->Fields(QStringLiteral("目録階層コード")) = rank.isEmpty() || rank == QStringLiteral("-1") ? Value() : Value(rank.toInt());
            rs->Fields(QStringLiteral("種コード")) = species.isEmpty() || species == QStringLiteral("0") ? Value() : Value(species.toInt());
            rs->Fields(QStringLiteral("種名")) = TextOrNull(vaSpread1->GetText(ColName, r));
            rs->Fields(QStringLiteral("確認状況１")) = Value(static_cast<int>(vb::Val(vaSpread1->GetText(ColConfirmed, r))));
            rs->Fields(QStringLiteral("河川コード")) = Value(riverPos < 0 ? 0 : GetProjectRiverCode(riverPos).toInt());
            rs->Fields(QStringLiteral("入力順２")) = Value(position);
            rs->Fields(QStringLiteral("両爬哺分類コード")) = Value(classPos < 0 ? -1 : classPos + 1);
            const int32_t method = methodPos < 0 ? -1 : methodsOf(classPos).CodeAtPosition(methodPos);
            // A missing method is stored as NULL but a missing state as -1. LoadBData reads either
            // one back as no selection.
            rs->Fields(QStringLiteral("観察内容確認コード")) = method == -1 ? Value() : Value(static_cast<int>(method));
            rs->Fields(QStringLiteral("観察内容状態コード")) = Value(statePos < 0 ? -1 : static_cast<int>(statesOf(classPos).CodeAtPosition(statePos)));
            if (dam_) rs->Fields(QStringLiteral("区分")) = Value(static_cast<int>(plankton_.CodeAtPosition(sel(ColPlankton))));
            // Read while the record is still current, before it is updated and closed. For an
            // added row this is the key the grid does not have yet.
            const int32_t stored = rs->Fields(QStringLiteral("入力順１")).LngOr();
            rs->Update();
            CloseRecordset(rs);
            keys.emplace_back(r, stored);
        }
        // Throwing here skips the commit, so species rows are not saved without their update mark.
        if (!MarkLiteratureUpdated(table_, catalogCode_, 0)) throw VbError(3021, QStringLiteral("文献の更新を記録できませんでした。"));
        tx.commit();
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        return false;
    }
    // The rows now name their stored rows.
    loading_ = true;
    vaSpread1->SetLoading(true);
    // Blank rows lose their codes and keys, because their stored rows were deleted above.
    // Otherwise a species typed there later would carry the old row's key.
    for (int r = 1; r <= vaSpread1->MaxRows(); ++r)
        if (!rowHasData(r))
            for (int c = ColRank; c <= ColOrder2; ++c) vaSpread1->SetText(c, r, QString());
    int position = 0;
    for (const auto& [r, k] : keys) {
        vaSpread1->SetText(ColOrder1, r, QString::number(k));
        // keys was filled in grid order, so counting again gives the same positions that were
        // stored.
        vaSpread1->SetText(ColOrder2, r, QString::number(++position));
        vaSpread1->SetText(ColNameKey, r, vaSpread1->GetText(ColName, r));
        vaSpread1->SetText(ColDistanceKey, r, vaSpread1->GetText(ColDistance, r));
    }
    vaSpread1->SetLoading(false);
    loading_ = false;
    return true;
}

// Deletes the active row after confirmation, first in the table and then in the grid, so a failed
// delete leaves the row visible. The remaining rows keep their 入力順２ until the next save; the gap
// does not change their order.
bool Bun_BData::DeleteBDataRow()
{
    const int n = vaSpread1->ActiveRow();
    if (n < 1 || n >= vaSpread1->MaxRows()) return false;
    if (MsgBox(QString::number(n) + QStringLiteral("行目を削除します。"), vbOKCancel | vbCritical, QStringLiteral("行削除")) != vbOK) return false;
    const int32_t key = vaSpread1->GetText(ColOrder1, n).toInt();
    // A row that was never saved has no key and is only taken out of the grid.
    if (key > 0) {
        if (!DeleteRecords(table_, QStringLiteral("SELECT * FROM ") + table_ + QStringLiteral(" WHERE カタログコード = ? AND 入力順１ = ?"), -1, true, -1,
                           {Value(static_cast<int>(catalogCode_)), Value(static_cast<int>(key))}))
            return false;
        MarkLiteratureUpdated(table_, catalogCode_, 0);
    }
    vaSpread1->RemoveGridRow(n);
    Command1[2]->setEnabled(vaSpread1->ActiveRow() < vaSpread1->MaxRows());
    return true;
}

void Bun_BData::Command1_Click(int index)
{
    switch (index) {
    case 0: {
        Hourglass wait;
        // The save button goes off only when both steps succeed; after a failed check or save it
        // stays on for another try.
        if (CheckBData() && SaveBData()) Command1[0]->setEnabled(false);
        break;
    }
    case 1: close(); break;
    case 2: DeleteBDataRow(); break;
    default: break;
    }
}

}  // namespace fendle
