/*
 * Lets the user pick one plankton collection in the left grid and edit its species rows in the
 * right one, which are stored under that collection's survey setting. InitPlanktonResultForm fills
 * the unit list and selects the first row; a change of unit runs SS_Kasyo_LeaveCell, which settles
 * the unit being left, moves unit_ to the new one and loads its rows. Saving runs in a fixed
 * order: check the grid, collect it into rows_, then write rows_ in one transaction. Tei_G_Kekka
 * reads, fills, collects and writes the rows, so its column layout governs this grid too. While
 * code fills the grid loading_ is on, so that the fill is not taken for an edit.
 */
#include "entry/benthic/PlanktonResultForm.h"

#include "entry/common/FormHeader.h"

#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/MasterCache.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/SharedState.h"
#include "foundation/SurveySetting.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace fendle {

using vb::CLng;

namespace {

const QString kDistrictTable = QStringLiteral("T_プランクトン調査地区");
const QString kPlanktonResultRoundTable = QStringLiteral("T_プランクトン調査回");
const QString kPlanktonResultMethodTable = QStringLiteral("T_プランクトン調査方法");
const QString kPlanktonResultSettingTable = QStringLiteral("T_プランクトン調査設定");
const QString kResultTable = QStringLiteral("T_プランクトン調査結果");

// One switch for the whole program, not per form. SavePlanktonResults turns it off before it
// throws, so one call makes a single save fail and the next one goes through.
bool planktonResultFailNextSave = false;

Value planktonResultInteger(int32_t v) { return Value(static_cast<int>(v)); }

// A blank cell reads as 0 and never reaches CLng. The row delete relies on this: a grid row
// without a number gets identity 0, which it treats as not stored.
int32_t planktonResultCellLong(const QString& t) { return t.trimmed().isEmpty() ? 0 : CLng(Value(t)); }

// Master lists count from 1, so entry 0 is not looked at. The first entry with the code wins, and
// a code the list lacks gives an empty name, which leaves the grid cell blank instead of raising
// an error.
QString nameOf(const MasterList<MasterCodeRecord>& list, int32_t code)
{
    for (int i = 1; i <= UBound(list); ++i)
        if (list[static_cast<size_t>(i)].Code == code) return list[static_cast<size_t>(i)].Name;
    return QString();
}

}  // namespace

void Ptn_G_Kekka::FailNextSaveForTest(bool on) { planktonResultFailNextSave = on; }

Ptn_G_Kekka::Ptn_G_Kekka(QWidget* parent) : EntryForm(QStringLiteral("Ptn_G_Kekka"), QStringLiteral("動植物プランクトン結果データ入力"), parent)
{
    build();
}

// Makes and wires the widgets without touching the database; the data comes with Form_Load. The
// signals of both grids are connected last, so the set-up calls above reach no handler of this
// form.
void Ptn_G_Kekka::build()
{
    auto* root = new QVBoxLayout(this);
    QLabel* caption = nullptr;
    AddDistrictHeader(this, root, Label2, caption, QStringLiteral("Label2(1)"), 80);
    caption->setText(QStringLiteral("ダム名"));
    // The same label under a second name: text set through lblDamuName is the text of Label2[2].
    lblDamuName = Label2[2];
    lblDamuName->setObjectName(QStringLiteral("lblDamuName"));

    auto* mid = new QHBoxLayout;
    root->addLayout(mid, 1);
    Frame3 = new QGroupBox(QStringLiteral("調査地区・調査回・調査方法選択"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto* unitLayout = new QVBoxLayout(Frame3);
    // The columns must stay in the order of the UnitColumn enum, because Number and GetText
    // address them by those values. The first three are the hidden keys that SS_Kasyo_LeaveCell
    // and MarkPlanktonUnitRows read back to find the unit.
    SS_Kasyo = new UnitGrid(QStringLiteral("SS_Kasyo"), Frame3);
    // A unit row is one collection: spot 採集番号, item code 区分, id 採取層コード, text the method name.
    SS_Kasyo->SetColumns({{QString(), 4, true, [](const UnitRow& u) { return QString::number(u.district->調査地区); }},
                          {QString(), 4, true, [](const UnitRow& u) { return QString::number(u.round->調査回); }},
                          {QString(), 4, true, [](const UnitRow& u) { return QString::number(u.spot->箇所番号); }},
                          {QStringLiteral("地区番号"), 8, false, [](const UnitRow& u) { return u.district->地区番号; }},
                          RoundUnitColumn(),
                          {QStringLiteral("採取層"), 8, false,
                           [](const UnitRow& u) { return nameOf(MasterCacheLists.採取層マスタ, static_cast<int32_t>(u.item->id)); }},
                          {QStringLiteral("区別"), 12, false, [](const UnitRow& u) { return nameOf(MasterCacheLists.プランクトン分類マスタ, u.item->code); }},
                          {QStringLiteral("調査方法"), 16, false, [](const UnitRow& u) { return u.item->text; }}});
    // The list shows its headings and row numbers, as the unit list of every
    // other group's result form does; each says what its column shows (the
    // method column is headed 調査方法, as the method form heads it).
    unitLayout->addWidget(SS_Kasyo, 1);
    mid->addWidget(Frame3, 5);

    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* right = new QVBoxLayout(Frame1);
    vaSpread1 = new ResultGrid(Frame1);
    vaSpread1->SetSpeciesColumn(Column::ColName);
    // The grid is given the address of loading_, not its present value, so it can see the flag as
    // it changes later.
    vaSpread1->FollowLoadingFlag(&loading_);
    vaSpread1->SetMaxCols(Column::ColOrder3);
    vaSpread1->SetMaxRows(1);
    const QStringList headers = {QStringLiteral("種名"),     QStringLiteral("個体数"),   QStringLiteral("備考"),
                                 QStringLiteral("DataNo"),   QStringLiteral("種コード"), QStringLiteral("目録階層コード"),
                                 QStringLiteral("入力順１"), QStringLiteral("入力順２"), QStringLiteral("入力順３")};
    // Columns count from 1 and both lists from 0, so column c takes entry c - 1. A column added
    // before ColOrder3 needs an entry in headers and in widths at the same place.
    const double widths[Column::ColOrder3] = {24, 10, 26, 5, 8, 8, 6, 6, 6};
    for (int c = 1; c <= Column::ColOrder3; ++c) {
        vaSpread1->SetHeaderText(0, c, headers[c - 1]);
        vaSpread1->SetColWidth(c, widths[c - 1]);
        // Row -1 stands for the whole column, so the type, limits and lock set below are not tied
        // to a single row.
        vaSpread1->SetRow(-1);
        vaSpread1->SetCol(c);
        switch (c) {
        case Column::ColName: vaSpread1->SetTypeMaxEditLen(kNameBytes); break;
        case Column::ColCount:
            // A count of nine digits at most: anything else typed or pasted
            // is refused and the cell keeps its count.
            vaSpread1->SetCellType(CellTypeInteger);
            vaSpread1->SetTypeNumberMin(0);
            // The two limits agree: 999999999 is the largest number of nine digits, and it fits a
            // 32-bit integer, whose maximum is 2147483647.
            vaSpread1->SetTypeNumberMax(kCountMax);
            vaSpread1->SetTypeMaxEditLen(kCountDigits);
            break;
        case Column::ColRemarks: vaSpread1->SetTypeMaxEditLen(kRemarkBytes); break;
        // The remaining columns hold the row's number, codes and input order. They are hidden and
        // locked but must stay in the grid, since the row delete reads ColOrder1 and ColIndex back
        // from them.
        default:
            vaSpread1->SetCellType(CellTypeStaticText);
            vaSpread1->SetLock(true);
            vaSpread1->SetColHidden(true);
            break;
        }
    }
    right->addWidget(vaSpread1, 1);
    auto* moves = new QHBoxLayout;
    right->addLayout(moves);
    const QStringList moveCaptions = {QStringLiteral("上へ移動"), QStringLiteral("下へ移動")};
    for (int i = 0; i < 2; ++i) {
        Command2[i] = new QPushButton(moveCaptions[i], Frame1);
        Command2[i]->setObjectName(QStringLiteral("Command2_%1").arg(i));
        moves->addWidget(Command2[i]);
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    }
    moves->addStretch();
    vaSpread1->SetMoveButtons(Command2[0], Command2[1]);
    mid->addWidget(Frame1, 5);

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    buttons->addStretch();
    AddCommandButtons(buttons, Command1, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("行削除")});
    ShowTitlePictures();

    connect(SS_Kasyo, &UnitGrid::UnitChanging, this, &Ptn_G_Kekka::SS_Kasyo_LeaveCell);
    connect(vaSpread1, &ResultGrid::CellEdited, this, [this](int, int) { markChanged(); });
    // With no data rows, or a new row below 1, 行削除 keeps the state it last had.
    connect(vaSpread1, &ResultGrid::ActiveRowChanged, this, [this](int, int newRow) {
        // The spare row at the end can never be deleted.
        if (vaSpread1->DataRowCnt() > 0 && newRow >= 1) Command1[2]->setEnabled(newRow != vaSpread1->MaxRows());
    });
    resize(1200, 540);
}

void Ptn_G_Kekka::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::RowDeleteButton);
    InitPlanktonResultForm();
}

void Ptn_G_Kekka::ReleaseLists()
{
    rows_.clear();
    units_.districts.clear();
}

// Sets the form's flag and the grid's own together. Code that may run inside another load keeps
// the earlier value of loading_ and puts that back, so an inner fill does not end the outer one.
void Ptn_G_Kekka::setLoading(bool on)
{
    loading_ = on;
    vaSpread1->SetLoading(on);
}

void Ptn_G_Kekka::markChanged()
{
    if (loading_) return;
    Command1[0]->setEnabled(true);
    Command1[2]->setEnabled(true);
}

void Ptn_G_Kekka::clearGrid()
{
    // SS_Kasyo_LeaveCell and reloadGrid call this with loading already on, so the old value is put
    // back instead of false.
    const bool was = loading_;
    setLoading(true);
    // Shrinking to 0 rows first drops row 1 with its text. Setting 1 straight away would leave the
    // old first row standing; this way one blank entry row remains.
    vaSpread1->SetMaxRows(0);
    vaSpread1->SetMaxRows(1);
    setLoading(was);
}

// The form's own rule for the move buttons: none with one data row or
// beyond the data; only up on the last data row; on row 1 down only when
// row 2 names a species.
void Ptn_G_Kekka::SetPlanktonMoveButtons(int row)
{
    // With three data rows, row 1 allows down if row 2 has a name, row 2 allows both, row 3 allows
    // up, and row 4, the spare one, allows neither. The single-row case is taken first, so a row
    // equal to last is at least row 2 and has a neighbour above it.
    const int last = vaSpread1->DataRowCnt();
    if (last <= 1 || row > last || row < 1) {
        Command2[0]->setEnabled(false);
        Command2[1]->setEnabled(false);
    } else if (row == last) {
        Command2[0]->setEnabled(true);
        Command2[1]->setEnabled(false);
    } else if (row == 1) {
        Command2[0]->setEnabled(false);
        Command2[1]->setEnabled(!vaSpread1->GetText(Column::ColName, 2).isEmpty());
    } else {
        Command2[0]->setEnabled(true);
        Command2[1]->setEnabled(true);
    }
}

// --------------------------------------------------------------------------
// Start-up and the unit list

void Ptn_G_Kekka::InitPlanktonResultForm()
{
    setLoading(true);
    Command1[0]->setEnabled(false);
    Label2[0]->setText(QString::number(CurrentGyomu.業務コード));
    Label2[1]->setText(CurrentGyomu.業務名);
    Label2[4]->setText(QString::number(CurrentGyomu.調査年度) + QStringLiteral("年"));
    lblDamuName->setText(CurrentGyomu.ダム名);
    // The collections are read only when districts and rounds both loaded. If that reading fails
    // part way, the ones already attached are dropped, so the list does not show some rounds with
    // their collections and others without.
    if (units_.LoadDistricts(kDistrictTable, CurrentGyomu.業務コード, std::nullopt) && units_.LoadRounds(kPlanktonResultRoundTable) && !LoadPlanktonMethods())
        for (auto& d : units_.districts)
            for (auto& r : d.rounds) r.spots.clear();
    SS_Kasyo->Fill(units_.Rows(UnitList::Level::Item));
    MarkPlanktonUnitRows();
    setLoading(false);
    const bool any = SS_Kasyo->MaxRows() > 0;
    Frame1->setEnabled(any);
    Command1[2]->setEnabled(any);
    SetPlanktonMoveButtons(1);
    // Without a unit there is nothing to store species under, so the right grid loses even its
    // blank entry row.
    if (!any) {
        vaSpread1->SetMaxRows(0);
        Command1[0]->setEnabled(false);
        Command1[2]->setEnabled(false);
        return;
    }
    // This comes last, with the list filled and coloured and loading off, because the change of
    // unit runs SS_Kasyo_LeaveCell, which loads the species.
    SS_Kasyo->Select(1, UnitDistrictNo);
}

// Hangs the collections on the rounds already in units_, with one query per round. Each round's
// spots are emptied first, so calling it again does not double them. It returns false at the first
// query that fails, with the earlier rounds already filled; the caller clears those.
bool Ptn_G_Kekka::LoadPlanktonMethods()
{
    RecordsetPtr rs;
    try {
        for (auto& d : units_.districts)
            for (auto& r : d.rounds) {
                r.spots.clear();
                if (!OpenRecordset(kPlanktonResultMethodTable, rs,
                                   QStringLiteral("SELECT 採集番号, 調査方法コード, 採取層コード, 区分 FROM ") + kPlanktonResultMethodTable +
                                       QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ? ORDER BY 採集番号"),
                                   false, kRsReadOnly, {planktonResultInteger(CurrentGyomu.業務コード), planktonResultInteger(d.調査地区), planktonResultInteger(r.調査回)}))
                    return false;
                for (; !rs->Eof(); rs->MoveNext()) {
                    UnitSpot s;
                    s.箇所番号 = rs->Fields(0).LngOr(0);
                    // Each collection gets exactly one item, so a list at item level has one row
                    // per collection. A missing class or method code becomes -1 and a missing
                    // layer code 0.
                    s.items.push_back(UnitItem{rs->Fields(2).LngOr(0), rs->Fields(3).LngOr(-1),
                                               nameOf(MasterCacheLists.プランクトン採集方法マスタ, rs->Fields(1).LngOr(-1))});
                    r.spots.push_back(s);
                }
                CloseRecordset(rs);
            }
        return true;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

void Ptn_G_Kekka::MarkPlanktonUnitRows()
{
    // A unit is coloured when its survey setting holds result rows.
    const QString sql = QStringLiteral("SELECT Count(*) FROM ") + kPlanktonResultSettingTable + QStringLiteral(" AS S INNER JOIN ") + kResultTable +
                        QStringLiteral(" AS R ON S.調査設定ID = R.調査設定ID WHERE S.業務コード = ? AND S.調査地区 = ? AND S.調査回 = ? AND S.採集番号 = ?");
    // Runs one count per unit row. The inner join counts result rows, so a unit that has a setting
    // but no species yet gives 0 and stays uncoloured. Saving and deleting both call this again,
    // since either can change the answer.
    ColourUnitRows(SS_Kasyo, [&](int row) {
        return CLng(AppDb.InputDb->Scalar(sql, {planktonResultInteger(CurrentGyomu.業務コード), planktonResultInteger(SS_Kasyo->Number(UnitDistrict, row)),
                                                planktonResultInteger(SS_Kasyo->Number(UnitRound, row)), planktonResultInteger(SS_Kasyo->Number(UnitNumber, row))})) > 0;
    });
}

// --------------------------------------------------------------------------
// The species grid

bool Ptn_G_Kekka::LoadPlanktonResults()
{
    // 入力順3 decides first and the other two break ties. Of two rows with (入力順3, 入力順2, 入力順1) of (1,
    // 2, 5) and (1, 1, 9), the second comes first: 入力順3 is equal and 1 is below 2.
    return Tei_G_Kekka::ReadKekkaRows(kResultTable, unit_.調査設定ID, QStringLiteral("入力順3, 入力順2, 入力順1"), rows_);
}

void Ptn_G_Kekka::FillPlanktonResultGrid()
{
    const bool was = loading_;
    setLoading(true);
    Tei_G_Kekka::FillKekkaGrid(vaSpread1, rows_);
    setLoading(was);
}

bool Ptn_G_Kekka::CheckPlanktonResults()
{
    const int last = vaSpread1->DataRowCnt();
    // Goes through the data rows and leaves out the spare one. It stops at the first cell that
    // fails, name before count, and duplicates are looked for once the lengths have passed.
    for (int r = 1; r <= last; ++r)
        if (!CheckGridTextLength(vaSpread1, Column::ColName, r, true) || !CheckGridTextLength(vaSpread1, Column::ColCount, r, true)) return false;
    return CheckDuplicateNames(vaSpread1, Column::ColName, last);
}

bool Ptn_G_Kekka::CollectPlanktonResults()
{
    try {
        // The count cells hold digits only, nine at most (see the edit handler).
        rows_ = Tei_G_Kekka::CollectKekkaRows(vaSpread1);
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

// Throws when the table cannot be opened instead of showing a message itself, so that the save
// calling it breaks off as a whole. A district without a row gives an empty key.
QString Ptn_G_Kekka::GetPlanktonDistrictGisLinkKey()
{
    RecordsetPtr rs;
    QString key;
    if (!OpenRecordset(kDistrictTable, rs, QStringLiteral("SELECT GISリンクキー FROM ") + kDistrictTable + QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ?"),
                       true, kRsReadOnly, {planktonResultInteger(CurrentGyomu.業務コード), planktonResultInteger(unit_.調査地区)}))
        throw VbError(3078, kDistrictTable + QStringLiteral("を開けませんでした。"));
    for (; !rs->Eof(); rs->MoveNext()) key = rs->Fields(0).StrOr();
    CloseRecordset(rs);
    return key;
}

bool Ptn_G_Kekka::SavePlanktonResults()
{
    // The steps below change the shared setting ID, perhaps to a setting made in this very
    // transaction. A failed save puts the earlier ID back, so that nothing goes on using one that
    // was not committed.
    const int32_t before = SurveyContext.調査設定ID;
    try {
        WorkspaceTransaction tx;
        tx.require();
        // The unit's setting may be gone (its last row deleted): find or
        // make it again inside this save, so no row goes under a dead ID.
        unit_.Enter();
        if (!FindOrCreateSurveySetting(QString())) throw VbError(3021, QStringLiteral("調査設定が見つかりません。"));
        const int32_t setting = SurveyContext.調査設定ID;
        // The link key is an argument, so it is read before the first row is written.
        Tei_G_Kekka::WriteKekkaRows(kResultTable, setting, GetPlanktonDistrictGisLinkKey(), rows_);
        if (planktonResultFailNextSave) {
            planktonResultFailNextSave = false;
            throw VbError(3021, QStringLiteral("書き込みに失敗しました。"));
        }
        // The update date is part of the same transaction: if it cannot be recorded, the rows are
        // not committed either.
        if (!MarkTableUpdated(kResultTable, setting)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
        // The form takes over the new setting ID after the commit. Done earlier, a failing commit
        // would leave unit_ pointing at a setting that was not stored.
        unitReady_ = true;
        unit_.調査設定ID = setting;
        return true;
    } catch (const VbError& e) {
        // tx went out of scope with the try block, so the message box does not hold the
        // transaction open while it waits for the user.
        SurveyContext.調査設定ID = before;
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

// --------------------------------------------------------------------------
// Handlers

void Ptn_G_Kekka::SS_Kasyo_LeaveCell(int, int newRow, bool& cancel)
{
    if (newRow < 1 || newRow > SS_Kasyo->MaxRows()) return;
    // unit_ still names the unit being left here, and the save steps depend on that. It may change
    // only after LeaveUnit has returned true; on false the handler ends with the old unit and its
    // rows in place.
    if (!LeaveUnit([this] { return CheckPlanktonResults() && CollectPlanktonResults() && SavePlanktonResults(); }, [this] { MarkPlanktonUnitRows(); },
                   cancel))
        return;
    // Starting from an empty key set keeps the old unit's setting ID from passing to the new one.
    unit_ = SurveyUnitKeys{};
    unit_.調査地区 = SS_Kasyo->Number(UnitDistrict, newRow);
    unit_.調査回 = SS_Kasyo->Number(UnitRound, newRow);
    unit_.箇所番号 = SS_Kasyo->Number(UnitNumber, newRow);
    unit_.Enter(true);
    unitReady_ = FindOrCreateSurveySetting(QString());
    unit_.調査設定ID = unitReady_ ? SurveyContext.調査設定ID : 0;
    setLoading(true);
    rows_.clear();
    if (unitReady_ && LoadPlanktonResults()) FillPlanktonResultGrid();
    else clearGrid();
    vaSpread1->SetActiveCell(Column::ColName, 1);
    setLoading(false);
    // Without its setting the unit's rows cannot be told apart: no entry.
    vaSpread1->setEnabled(unitReady_);
    // The class is recognised by the name shown in the list, not by its code. Any other name
    // leaves the count column without a heading.
    const QString kind = SS_Kasyo->GetText(UnitClass, newRow);
    vaSpread1->SetHeaderText(0, Column::ColCount,
                             kind == QStringLiteral("動物プランクトン")   ? QStringLiteral("個体数/m3")
                             : kind == QStringLiteral("植物プランクトン") ? QStringLiteral("細胞数/L")
                                                                         : QString());
    Command1[0]->setEnabled(false);
    Command1[2]->setEnabled(vaSpread1->DataRowCnt() > 0);
    // The cursor was just put on row 1, so there is nowhere to move up, and moving down needs a
    // second data row.
    Command2[0]->setEnabled(false);
    Command2[1]->setEnabled(vaSpread1->DataRowCnt() > 1);
    for (const auto& d : units_.districts)
        if (d.調査地区 == unit_.調査地区) Label2[3]->setText(d.地区番号);
}

// Reads the rows from the table again, so the hidden columns that identify them match what is
// stored, then puts the cursor back as near as it can.
void Ptn_G_Kekka::reloadGrid(int col, int row)
{
    setLoading(true);
    if (LoadPlanktonResults()) FillPlanktonResultGrid();
    else clearGrid();
    // The wanted row is held inside the grid: row 5 with three rows left becomes row 3, and row 0
    // becomes row 1.
    vaSpread1->SetActiveCell(std::max(col, 1), std::min(std::max(row, 1), vaSpread1->MaxRows()));
    setLoading(false);
}

void Ptn_G_Kekka::Command2_Click(int index)
{
    markChanged();
    vaSpread1->MoveActiveRow(index == 1);
    // The rule is applied to the active row as it stands after the move, so a row moved to the end
    // at once loses its down button.
    SetPlanktonMoveButtons(vaSpread1->ActiveRow());
}

void Ptn_G_Kekka::Command1_Click(int index)
{
    switch (index) {
    case 0: {
        Hourglass wait;
        if (!CheckPlanktonResults()) return;
        // A failed save keeps the grid as typed and 保存 enabled.
        if (!CollectPlanktonResults() || !SavePlanktonResults()) return;
        const int row = vaSpread1->ActiveRow();
        reloadGrid(vaSpread1->ActiveCol(), row);
        MarkPlanktonUnitRows();
        Command1[0]->setEnabled(false);
        SetPlanktonMoveButtons(vaSpread1->ActiveRow());
        break;
    }
    case 1: close(); break;
    case 2: {
        const int n = vaSpread1->ActiveRow();
        if (n < 1 || n > vaSpread1->MaxRows()) return;
        if (MsgBox(QString::number(n) + QStringLiteral("行目を削除します。"), vbOKCancel | vbCritical, QStringLiteral("行削除")) != vbOK) return;
        // The stored row of the grid row's own identity, whatever its name now reads.
        const int64_t identity = planktonResultCellLong(vaSpread1->GetText(Column::ColOrder1, n));
        // A row counts as stored when its 入力順1 is above 0 and its DataNo is filled. Otherwise it
        // is taken out of the grid without a call to the database.
        const bool stored = identity > 0 && !vaSpread1->GetText(Column::ColIndex, n).trimmed().isEmpty();
        if (stored) {
            // The stored row and, when it was the last, the setting are this
            // form's unit's, whatever unit another window chose since.
            unit_.Enter();
            // The stored row goes before the grid row. If the deletion fails the handler returns
            // here and the grid still shows the row.
            if (!DeleteResultRow(kResultTable, unit_.調査設定ID, QStringLiteral("入力順1"), identity)) return;
        }
        vaSpread1->RemoveGridRow(n);
        const int a = vaSpread1->ActiveRow();
        // The last grid row is the spare entry row, so 行削除 stays off there, as it does in the
        // ActiveRowChanged handler.
        Command1[2]->setEnabled(vaSpread1->DataRowCnt() > 0 && a != vaSpread1->MaxRows());
        MarkPlanktonUnitRows();
        if (vaSpread1->DataRowCnt() == 0) Command1[0]->setEnabled(false);
        SetPlanktonMoveButtons(n);
        break;
    }
    default: break;
    }
}

}  // namespace fendle
