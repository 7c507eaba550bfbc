/*
 * Edits the survey methods of one unit in a grid, a spot for the river kind and a round for the
 * lake kind. Choosing a unit puts its keys in SurveyContext, finds or creates its survey setting
 * and loads the stored rows through rows_ into the grid. A save runs the other way: the grid is
 * checked, collected into rows_ and written in one transaction. Between load and save the grid
 * holds the current state and rows_ may be behind it. SurveyContext has to name the unit on screen
 * until its edits are saved, so a change of unit saves first and takes the new keys afterwards.
 * While loading_ is set, the change handler ignores what the code itself writes to the grid.
 */
#include "entry/fish/FishMethodForm.h"
#include "entry/common/FormHeader.h"
#include "platform/text/MeasuredValues.h"

#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/FocusMove.h"
#include "foundation/GeoLists.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/MasterCache.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/SurveySetting.h"
#include "foundation/UpdateNotices.h"
#include "platform/db/Database.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

namespace fendle {

using vb::CLng;

namespace {

const QColor kFishMethodWhite(255, 255, 255);
// Back colour of locked cells; white marks the cells that take input.
const QColor kLightCyan(128, 255, 255);
const QColor kCyan(0, 255, 255);  // the lake form's empty effort-1 name

constexpr int kGearLen = 60;     // 漁具等の規格, bytes
constexpr int kRemarkLen = 60;   // 備考, bytes
constexpr int kSpecTextLen = 10; // a specification value of the text kind, bytes

Database& fishMethodInputDb() { return *AppDb.InputDb; }

// Edition and form kind are two different things: the dam edition opens the river kind of this
// form as well as the lake kind. Use IsLake() for tables and spots, and this test for what depends
// on the edition.
bool fishMethodIsDamEdition() { return AppConfig.Systemflag == 1; }

// Name and value columns of specification n (1-6) and effort measure n (1-2).
int specNameCol(int n) { return Gyo_G_Hohou::ColSpec1 + 2 * (n - 1); }
// A value stands directly to the right of its name, so n = 3 gives ColSpec1 + 4 for the name and
// ColSpec1 + 5 for the value. applyRowStates depends on this when it uses nameCol + 1.
int specValueCol(int n) { return specNameCol(n) + 1; }
int effortNameCol(int n) { return Gyo_G_Hohou::ColEffort1 + 2 * (n - 1); }
int effortValueCol(int n) { return effortNameCol(n) + 1; }

// Searches the master list, which counts from 1, for the names and value kinds of a method. A
// negative code, meaning no choice, or a code without an entry gives null, so callers test the
// result. The pointer leads into the shared cache and should not be kept beyond the call that
// asked for it.
const FishMethodSpecRecord* specEntry(int32_t code)
{
    if (code < 0) return nullptr;
    const auto& list = MasterCacheLists.魚類調査方法規格努力量マスタ;
    for (int i = 1; i <= UBound(list); ++i)
        if (list[i].魚類調査方法コード == code) return &list[i];
    return nullptr;
}

QString specLabel(const FishMethodSpecRecord& e, int n)
{
    switch (n) {
    case 1: return e.規格1;
    case 2: return e.規格2;
    case 3: return e.規格3;
    case 4: return e.規格4;
    case 5: return e.規格5;
    default: return e.規格6;
    }
}

// The grid setters act on the current column and row, so this moves that position. Code that goes
// on setting cell properties afterwards has to choose its cell again.
void setCellLook(SpreadGrid* g, int col, int row, bool lock, const QColor& back)
{
    g->SetCol(col);
    g->SetRow(row);
    g->SetLock(lock);
    g->SetBackColor(back);
}

}  // namespace

Gyo_G_Hohou::Gyo_G_Hohou(FishMethodKind kind, QWidget* parent)
    : EntryForm(kind == FishMethodKind::Lake ? QStringLiteral("Gyo_G_Hohou_Dam") : QStringLiteral("Gyo_G_Hohou"), QStringLiteral("魚類調査方法"),
                parent),
      kind_(kind)
{
    // The table names depend on kind_, which the initialiser list has set by now.
    setTableNames();
    build();
}

void Gyo_G_Hohou::setTableNames()
{
    // The setting table is shared; the lake twin has its own rounds, spots, methods and results.
    districtTable_ = QStringLiteral("T_魚類調査地区");
    // District and setting tables serve both kinds; a lake setting is told apart by its district
    // and by spot number 1.
    settingTable_ = QStringLiteral("T_魚類調査設定");
    if (IsLake()) {
        roundTable_ = QStringLiteral("T_魚類調査回_ダム湖");
        spotTable_ = QStringLiteral("T_魚類調査箇所_ダム湖");
        methodTable_ = QStringLiteral("T_魚類調査方法_ダム湖");
        resultTable_ = QStringLiteral("T_魚類調査結果_ダム湖");
    } else {
        roundTable_ = QStringLiteral("T_魚類調査回");
        spotTable_ = QStringLiteral("T_魚類調査箇所");
        methodTable_ = QStringLiteral("T_魚類調査方法");
        resultTable_ = QStringLiteral("T_魚類調査結果");
    }
}

// Lays out the header, the unit list on the left, the method grid and the buttons, and connects
// the grid signals last, once the columns have been set up. No data is read here; that waits for
// Form_Load.
void Gyo_G_Hohou::build()
{
    auto* root = new QVBoxLayout(this);
    AddDistrictHeader(this, root, Label2, LblRiver, QStringLiteral("LblRiver"), 80);

    auto* mid = new QHBoxLayout;
    root->addLayout(mid, 1);
    Frame1 = new QGroupBox(IsLake() ? QStringLiteral("調査地区・調査回選択") : QStringLiteral("調査対象環境区分選択"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* unitLayout = new QVBoxLayout(Frame1);
    SS_Kasyo = new UnitGrid(QStringLiteral("SS_Kasyo"), Frame1);
    // The unit's keys stay in the hidden columns 1-3 for the handlers.
    SS_Kasyo->SetColumns(SpotUnitColumns());
    unitLayout->addWidget(SS_Kasyo);
    Frame1->setFixedWidth(260);
    mid->addWidget(Frame1);

    vaSpread1 = new SpreadGrid(this);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    setupMethodGrid();
    mid->addWidget(vaSpread1, 1);

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    buttons->addStretch();
    AddCommandButtons(buttons, Command1, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("削除")});
    ShowTitlePictures();

    connect(SS_Kasyo, &UnitGrid::UnitChanging, this, &Gyo_G_Hohou::SS_Kasyo_LeaveCell);
    connect(vaSpread1, &SpreadGrid::Change, this, [this](int col, int row) { vaSpread1_Change(col, row); });
    connect(vaSpread1, &SpreadGrid::ComboSelChange, this, [this](int col, int row) { vaSpread1_ComboSelChange(col, row); });
    connect(vaSpread1, &SpreadGrid::LeaveCell, this, [this](int, int, int, int newRow, bool&) {
        if (newRow < 1 || LastDataRow() == 0) return;
        // Delete is offered for the row being entered unless that is the blank last row. This
        // handler works from newRow, because the active row may still be the old one while the
        // cell is being left.
        Command1[2]->setEnabled(!(newRow == vaSpread1->MaxRows() && !RowHasData(vaSpread1, newRow)));
    });
    AppendOnTypingInTextCells(vaSpread1);
    AttachGridEditMenu(vaSpread1, QStringLiteral("MM"));
    resize(1360, 560);
}

// Sets the columns up once for the whole grid. The value columns start as numbers here, and
// SetSpecValueCell later changes single cells to text where the chosen method asks for it.
void Gyo_G_Hohou::setupMethodGrid()
{
    SpreadGrid* g = vaSpread1;
    g->SetMaxCols(ColCount);
    g->SetMaxRows(1);
    g->SetHeaderText(0, ColMethod, QStringLiteral("方法"));
    g->SetHeaderText(0, ColGear, QStringLiteral("漁具等の規格"));
    g->SetHeaderText(0, ColOrder, QStringLiteral("整列番号"));
    for (int n = 1; n <= 6; ++n) {
        g->SetHeaderText(0, specNameCol(n), QStringLiteral("規格%1").arg(n));
        g->SetHeaderText(0, specValueCol(n), QStringLiteral("規格%1の値").arg(n));
    }
    for (int n = 1; n <= 2; ++n) {
        g->SetHeaderText(0, effortNameCol(n), QStringLiteral("努力量%1").arg(n));
        g->SetHeaderText(0, effortValueCol(n), QStringLiteral("努力量%1の値").arg(n));
    }
    g->SetHeaderText(0, ColRemark, QStringLiteral("備考"));
    g->SetHeaderText(0, ColMethodId, QStringLiteral("方法ID"));

    auto column = [g](int c) {
        g->SetCol(c);
        // Row -1 addresses the whole column, so rows added later get the same cell kind.
        g->SetRow(-1);
    };
    column(ColMethod);
    g->SetCellType(CellTypeComboBox);
    g->SetColWidth(ColMethod, 12);
    column(ColGear);
    g->SetCellType(CellTypeEdit);
    g->SetTypeMaxEditLen(kGearLen);
    g->SetColWidth(ColGear, 16);
    // Bookkeeping columns are locked so a paste never writes them.
    for (int c : {int(ColOrder), int(ColMethodId)}) {
        column(c);
        g->SetCellType(CellTypeStaticText);
        g->SetLock(true);
        g->SetColHidden(true);
    }
    // The specification and effort names are the master's labels of the
    // chosen method: shown, never typed into, so a click and keys leave them
    // (and what the save stores of them) as they are.
    for (int n = 1; n <= 6; ++n) {
        column(specNameCol(n));
        g->SetCellType(CellTypeStaticText);
        g->SetLock(true);
        g->SetColWidth(specNameCol(n), 12);
        column(specValueCol(n));
        g->SetCellType(CellTypeFloat);
        // Specification values start at 0, while the effort values further down also accept
        // negative numbers to -9999.9. Both have one decimal place.
        g->SetTypeNumberMin(0);
        g->SetTypeNumberMax(9999.9);
        g->SetTypeFloatDecimalPlaces(1);
        g->SetColWidth(specValueCol(n), 9);
    }
    for (int n = 1; n <= 2; ++n) {
        column(effortNameCol(n));
        g->SetCellType(CellTypeStaticText);
        g->SetLock(true);
        g->SetColWidth(effortNameCol(n), 14);
        column(effortValueCol(n));
        g->SetCellType(CellTypeFloat);
        g->SetTypeNumberMin(-9999.9);
        g->SetTypeNumberMax(9999.9);
        g->SetTypeFloatDecimalPlaces(1);
        g->SetColWidth(effortValueCol(n), 10);
    }
    column(ColRemark);
    g->SetCellType(CellTypeEdit);
    g->SetTypeMaxEditLen(kRemarkLen);
    g->SetColWidth(ColRemark, 16);
}

void Gyo_G_Hohou::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::DeleteButton);
    InitMethodForm();
}

void Gyo_G_Hohou::ReleaseLists()
{
    units_.districts.clear();
    rows_.clear();
}

// --------------------------------------------------------------------------
// Set-up and the unit grid

void Gyo_G_Hohou::InitMethodForm()
{
    // Filling the lists and the grid must not count as an edit, or 保存 would be enabled before the
    // user has typed anything.
    loading_ = true;
    vaSpread1->SetCol(ColOrder);
    vaSpread1->SetColHidden(true);
    Command1[0]->setEnabled(false);
    Label2[0]->setText(QString::number(CurrentGyomu.業務コード));
    Label2[1]->setText(CurrentGyomu.業務名);
    Label2[4]->setText(QString::number(CurrentGyomu.調査年度) + QStringLiteral("年"));
    setTableNames();

    // The drop-down lists the method names in master order (the lake form only
    // the reservoir methods), each position standing for its code.
    methods_.Clear();
    // The drop-down gives a position and the tables store a code, so methods_ must be filled in
    // the same order as the list shown. It is rebuilt before the first unit is loaded, because the
    // rows on screen are turned into positions and back through it.
    const auto& methods = MasterCacheLists.魚類調査方法マスタ;
    for (int i = 1; i <= UBound(methods); ++i)
        if (!IsLake() || methods[i].ダムFlg) methods_.Add(methods[i].魚類調査方法, methods[i].魚類調査方法コード);
    vaSpread1->SetCol(ColMethod);
    vaSpread1->SetRow(-1);
    vaSpread1->SetTypeComboBoxList(methods_.Joined());

    // The order matters: districts come first, then their rounds, then the spots, and LoadSpots
    // fills and colours the unit grid from what units_ holds by then.
    LoadDistricts();
    LoadRounds();
    LoadSpots();
    if (SS_Kasyo->MaxRows() > 0) {
        vaSpread1->setEnabled(true);
        selectUnit(1);
    } else {
        vaSpread1->setEnabled(false);
        ClearMethodGrid();
        showHeader(0);
    }
    loading_ = false;
}

// Lake districts carry Flag 1 and the others 0, which keeps the units of the two form kinds apart
// in the shared district table.
bool Gyo_G_Hohou::LoadDistricts() { return units_.LoadDistricts(districtTable_, CurrentGyomu.業務コード, IsLake() ? 1 : 0); }

void Gyo_G_Hohou::LoadRounds() { units_.LoadRounds(roundTable_); }

void Gyo_G_Hohou::LoadSpots()
{
    units_.LoadSpots(spotTable_);
    FillSpotGrid();
    ColourSpotGrid();
}

void Gyo_G_Hohou::FillSpotGrid()
{
    SS_Kasyo->Fill(units_.Rows(UnitList::Level::Spot));
    if (SS_Kasyo->MaxRows() > 0) {
        vaSpread1->setEnabled(true);
    } else {
        vaSpread1->setEnabled(false);
        ClearMethodGrid();
    }
}

// Colours a unit by whether it has at least one stored method. The count joins the method table to
// the setting table because methods know their setting ID alone, while district, round and spot
// are kept in the setting. It runs one query per unit row and has to be repeated after a save or a
// delete.
void Gyo_G_Hohou::ColourSpotGrid()
{
    const QString sql = QStringLiteral("SELECT Count(*) FROM ") + methodTable_ + QStringLiteral(" INNER JOIN ") + settingTable_ + QStringLiteral(" ON ") +
                        methodTable_ + QStringLiteral(".調査設定ID = ") + settingTable_ + QStringLiteral(".調査設定ID WHERE ") + settingTable_ +
                        QStringLiteral(".業務コード = ? AND ") + settingTable_ + QStringLiteral(".調査地区 = ? AND ") + settingTable_ +
                        QStringLiteral(".調査回 = ? AND ") + settingTable_ + QStringLiteral(".箇所番号 = ?");
    ColourUnitRows(SS_Kasyo, [&](int row) {
        // A lake round is found under spot 1.
        const int spot = IsLake() ? 1 : static_cast<int>(SS_Kasyo->Number(3, row));
        return CLng(fishMethodInputDb().Scalar(sql, {Value(static_cast<int>(CurrentGyomu.業務コード)), Value(static_cast<int>(SS_Kasyo->Number(1, row))),
                                           Value(static_cast<int>(SS_Kasyo->Number(2, row))), Value(spot)})) > 0;
    });
}

// --------------------------------------------------------------------------
// The drop-down and its codes

int32_t Gyo_G_Hohou::RowMethodCode(int row) const { return CodeAtPosition(vaSpread1->ComboCurSelAt(ColMethod, row)); }

// Searches from the bottom, so an empty row between filled ones lies inside the range: with data
// in rows 1 and 3 the result is 3. CheckMethodRows then stops at row 2 because it has no method.
// An empty grid gives 0.
int Gyo_G_Hohou::LastDataRow() const
{
    for (int r = vaSpread1->MaxRows(); r >= 1; --r)
        if (RowHasData(vaSpread1, r)) return r;
    return 0;
}

// --------------------------------------------------------------------------
// Cell kinds and states

void Gyo_G_Hohou::SetSpecValueCell(int col, int row, const QString& label, bool textKind)
{
    // A specification without a name keeps the cell kind it has; applyRowStates empties and locks
    // that cell anyway.
    if (label.isEmpty()) return;
    vaSpread1->SetCol(col);
    vaSpread1->SetRow(row);
    // The kind has to be set before the value is written, so that a text value does not land in a
    // number cell. ShowMethodRows keeps to that order.
    if (textKind) {
        vaSpread1->SetCellType(CellTypeEdit);
        vaSpread1->SetTypeMaxEditLen(kSpecTextLen);
    } else {
        vaSpread1->SetCellType(CellTypeFloat);
        vaSpread1->SetTypeNumberMin(0);
        vaSpread1->SetTypeNumberMax(9999.9);
        vaSpread1->SetTypeFloatDecimalPlaces(1);
    }
}

// Names come from the stored row but value kinds from the master, as the method table has no
// column for the kind. If the master has no entry for the code, the named values are treated as
// numbers. The arrays are used from 1 to 6, the same numbers as the columns.
void Gyo_G_Hohou::ApplySpecCellTypes(int row, const MethodRow& rec)
{
    const FishMethodSpecRecord* e = specEntry(rec.魚類調査方法コード);
    for (int n = 1; n <= 6; ++n) SetSpecValueCell(specValueCol(n), row, rec.規格[static_cast<size_t>(n)], e && e->規格型[static_cast<size_t>(n)]);
}

// The names, value kinds and gear-text rule of the method chosen in a row.
void Gyo_G_Hohou::applyMethodChoice(int row)
{
    // The code is read back from the drop-down of the row, so the choice has to be in the cell
    // before this is called.
    const FishMethodSpecRecord* e = specEntry(RowMethodCode(row));
    if (!e) return;
    for (int n = 1; n <= 6; ++n) vaSpread1->SetText(specNameCol(n), row, specLabel(*e, n));
    vaSpread1->SetText(effortNameCol(1), row, e->努力量1);
    vaSpread1->SetText(effortNameCol(2), row, e->努力量2);
    for (int n = 1; n <= 6; ++n) SetSpecValueCell(specValueCol(n), row, specLabel(*e, n), e->規格型[static_cast<size_t>(n)]);
}

// Derives locks and colours from what the row contains now: the method code decides on the gear
// text, and each name decides on the value beside it. It can be repeated without changing a row
// that is already in order. Call it after the names are written, since a value whose name is still
// empty is deleted here.
void Gyo_G_Hohou::applyRowStates(int row)
{
    SpreadGrid* g = vaSpread1;
    const int32_t code = RowMethodCode(row);
    if (TakesNoGearText(code)) {
        g->SetText(ColGear, row, QString());
        setCellLook(g, ColGear, row, true, kLightCyan);
    } else {
        setCellLook(g, ColGear, row, false, kFishMethodWhite);
    }
    auto pair = [&](int nameCol) {
        // A value needs a name. With one, the cell is white and open; without one, it is emptied,
        // locked and coloured, so no unnamed number can be saved.
        const bool named = !g->GetText(nameCol, row).isEmpty();
        const QColor nameBack = (!named && IsLake() && nameCol == effortNameCol(1)) ? kCyan : kLightCyan;
        // A name is a label, named or not: always locked.
        setCellLook(g, nameCol, row, true, nameBack);
        if (!named) g->SetText(nameCol + 1, row, QString());
        setCellLook(g, nameCol + 1, row, !named, named ? kFishMethodWhite : kLightCyan);
    };
    for (int n = 1; n <= 6; ++n) pair(specNameCol(n));
    for (int n = 1; n <= 2; ++n) pair(effortNameCol(n));
}

// Values alone are emptied; names, gear text, remark and 方法ID stay, so the row still updates the
// same stored record.
void Gyo_G_Hohou::clearRowValues(int row)
{
    for (int n = 1; n <= 6; ++n) vaSpread1->SetText(specValueCol(n), row, QString());
    for (int n = 1; n <= 2; ++n) vaSpread1->SetText(effortValueCol(n), row, QString());
}

// Keeps one blank row below the data for the next entry. With data in rows 1 to 3 and three rows
// in the grid, want is 4 and row 4 is added with its locks set. It adds rows but does not remove
// them; deleteActiveRow does the shrinking.
void Gyo_G_Hohou::keepTrailingRow()
{
    const int want = LastDataRow() + 1;
    if (vaSpread1->MaxRows() >= want) return;
    const int from = vaSpread1->MaxRows() + 1;
    vaSpread1->SetMaxRows(want);
    for (int r = from; r <= want; ++r) applyRowStates(r);
}

void Gyo_G_Hohou::updateDeleteButton()
{
    const int row = vaSpread1->ActiveRow();
    Command1[2]->setEnabled(row >= 1 && RowHasData(vaSpread1, row));
}

void Gyo_G_Hohou::ClearMethodGrid()
{
    // Saved and restored instead of simply cleared, because callers such as ShowMethodRows are
    // themselves loading when they get here.
    const bool wasLoading = loading_;
    loading_ = true;
    // Going through zero rows throws the old rows away with their contents and cell kinds; the
    // single new row then starts from the column settings. rows_ is emptied too, so a caller that
    // still needs it has to copy it first.
    vaSpread1->SetMaxRows(0);
    vaSpread1->SetMaxRows(1);
    applyRowStates(1);
    rows_.clear();
    loading_ = wasLoading;
    Command1[0]->setEnabled(false);
    Command1[2]->setEnabled(false);
}

void Gyo_G_Hohou::MarkEdited()
{
    if (loading_) return;
    Command1[0]->setEnabled(true);
    Command1[2]->setEnabled(true);
}

// --------------------------------------------------------------------------
// Grid events

void Gyo_G_Hohou::vaSpread1_Change(int col, int row)
{
    if (loading_) return;
    MarkEdited();
    if (col == ColMethod) {
        // A new method brings its names and value kinds and empties every value of the row.
        applyMethodChoice(row);
        // The names must be in place first, because the locks are derived from them. The values go
        // last: a number entered for the method chosen before would otherwise stand under a new
        // name.
        applyRowStates(row);
        clearRowValues(row);
    }
    keepTrailingRow();
}

void Gyo_G_Hohou::vaSpread1_ComboSelChange(int col, int row)
{
    // The grid raises Change as the choice closes; both lead to the same state.
    if (col == ColMethod) vaSpread1_Change(col, row);
}

// --------------------------------------------------------------------------
// Checks, collect, load, show, save

bool Gyo_G_Hohou::CheckMethodRows()
{
    // Stops at the first problem, shows a message and moves the focus to the cell, so one call
    // reports one fault. Nothing is changed in rows_ or in the database.
    SpreadGrid* g = vaSpread1;
    const int last = LastDataRow();
    for (int r = 1; r <= last; ++r) {
        if (!CheckGridRequired(g, ColMethod, r)) return false;
        // The rule is tied to the name shown in the row and not to a method code. If the master's
        // wording of 目合い(mm) or 網裾(m) changes, these literals have to change with it, or the check
        // no longer applies.
        if (g->GetText(specNameCol(1), r) == QStringLiteral("目合い(mm)") && !vb::IsNumeric(Value(g->GetText(specValueCol(1), r)))) {
            MsgBox(QStringLiteral("規格1の値には数値を入力して下さい。"), vbOKOnly | vbExclamation);
            FocusGridCell(g, specValueCol(1), r);
            return false;
        }
        if (g->GetText(specNameCol(2), r) == QStringLiteral("網裾(m)") && !vb::IsNumeric(Value(g->GetText(specValueCol(2), r)))) {
            MsgBox(QStringLiteral("規格2の値には数値を入力して下さい。"), vbOKOnly | vbExclamation);
            FocusGridCell(g, specValueCol(2), r);
            return false;
        }
    }
    // Rows are compared on their content: method, gear text, names and values
    // (numbers by value); 整列番号, 備考 and 方法ID do not count.
    auto key = [g](int r) {
        QStringList parts;
        // Relies on the order of the columns: everything compared lies between ColMethod and the
        // second effort value, and ColOrder is skipped inside that range. A new column placed in
        // between takes part in the comparison.
        for (int c = ColMethod; c <= effortValueCol(2); ++c) {
            if (c == ColOrder) continue;
            const QString t = g->GetText(c, r).trimmed();
            const int type = g->CellTypeAt(c, r);
            if ((type == CellTypeFloat || type == CellTypeInteger) && !t.isEmpty()) {
                if (const auto d = vb::ParseNumber(t)) {
                    // Numbers are written in one common form, so 1.0 and 1 count as equal. In a
                    // text cell they remain different.
                    parts << QString::number(*d, 'g', 15);
                    continue;
                }
            }
            parts << t;
        }
        // The separator keeps cell borders apart: without it, the cells ab and c would give the
        // same key as a and bc.
        return parts.join(QChar(u'\x1f'));
    };
    for (int i = 1; i <= last; ++i)
        for (int j = i + 1; j <= last; ++j)
            if (key(i) == key(j)) {
                ShowErrorMessage(QStringLiteral("内容が重複している行があります。"), vbCritical);
                FocusGridCell(g, ColGear, j);
                return false;
            }
    return true;
}

bool Gyo_G_Hohou::CollectMethodRows()
{
    SpreadGrid* g = vaSpread1;
    try {
        // Collected into a local list and moved to rows_ at the end, so an error halfway leaves
        // rows_ as it was.
        std::vector<MethodRow> list;
        auto number = [g](int c, int r) { return MeasuredCellValue(g->GetText(c, r)); };
        const int last = LastDataRow();
        for (int r = 1; r <= last; ++r) {
            MethodRow m;
            // The order number is the row's present position, whatever the hidden column says.
            m.整列番号 = r;
            m.魚類調査方法コード = RowMethodCode(r);
            // Texts are kept as typed (a leading full-width blank included); an empty cell is stored Null.
            m.捕獲方法 = g->GetText(ColGear, r);
            for (int n = 1; n <= 6; ++n) m.規格[static_cast<size_t>(n)] = g->GetText(specNameCol(n), r);
            // Values 1 and 2 are kept as text and 3 to 6 as measured values. Load, show and save
            // follow the same split, so a change of type has to be made in all four places.
            m.規格_数1 = g->GetText(specValueCol(1), r);
            m.規格_数2 = g->GetText(specValueCol(2), r);
            for (int n = 3; n <= 6; ++n) m.規格_数[static_cast<size_t>(n)] = number(specValueCol(n), r);
            m.努力量1 = g->GetText(effortNameCol(1), r);
            m.努力量2 = g->GetText(effortNameCol(2), r);
            m.努力量_数1 = number(effortValueCol(1), r);
            m.努力量_数2 = number(effortValueCol(2), r);
            m.備考 = g->GetText(ColRemark, r);
            const QString id = g->GetText(ColMethodId, r).trimmed();
            // An empty ID means the row has not been stored yet; 0 makes SaveMethodRows insert it.
            m.方法ID = id.isEmpty() ? 0 : CLng(Value(id));
            list.push_back(m);
        }
        rows_ = std::move(list);
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

// Fills rows_ with the stored methods of the current setting, in the order of 方法ID. It returns
// false both on failure and when there are no rows, and the callers answer both by clearing the
// grid.
bool Gyo_G_Hohou::LoadMethodRows()
{
    rows_.clear();
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(methodTable_, rs,
                           QStringLiteral("SELECT * FROM ") + methodTable_ + QStringLiteral(" WHERE 調査設定ID = ? ORDER BY 方法ID"), true,
                           kRsReadOnly, {Value(static_cast<int>(SurveyContext.調査設定ID))}))
            return false;
        if (rs->Eof()) {
            CloseRecordset(rs);
            return false;
        }
        auto text = [&](const QString& name) { return rs->Fields(name).StrOr(); };
        auto number = [&](const QString& name) { return StoredMeasure(rs->Fields(name).Value()); };
        for (; !rs->Eof(); rs->MoveNext()) {
            MethodRow m;
            // A stored Null becomes -1, which specEntry treats as no method.
            m.魚類調査方法コード = rs->Fields(QStringLiteral("魚類調査方法コード")).LngOr(-1);
            m.整列番号 = rs->Fields(QStringLiteral("整列番号")).LngOr(0);
            m.方法ID = rs->Fields(QStringLiteral("方法ID")).Lng();
            m.捕獲方法 = text(QStringLiteral("捕獲方法"));
            for (int n = 1; n <= 6; ++n) m.規格[static_cast<size_t>(n)] = text(QStringLiteral("規格%1").arg(n));
            m.規格_数1 = text(QStringLiteral("規格_数1"));
            m.規格_数2 = text(QStringLiteral("規格_数2"));
            for (int n = 3; n <= 6; ++n) m.規格_数[static_cast<size_t>(n)] = number(QStringLiteral("規格_数%1").arg(n));
            m.努力量1 = text(QStringLiteral("努力量1"));
            m.努力量2 = text(QStringLiteral("努力量2"));
            m.努力量_数1 = number(QStringLiteral("努力量_数1"));
            m.努力量_数2 = number(QStringLiteral("努力量_数2"));
            m.備考 = text(QStringLiteral("備考"));
            rows_.push_back(m);
        }
        CloseRecordset(rs);
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        CloseRecordset(rs);
        // Rows read before the error are dropped, so a partial list is not taken for the whole.
        rows_.clear();
        return false;
    }
}

void Gyo_G_Hohou::ShowMethodRows()
{
    const bool wasLoading = loading_;
    loading_ = true;
    // ClearMethodGrid empties rows_, so the list is copied before the call and put back after it.
    const std::vector<MethodRow> list = rows_;
    ClearMethodGrid();
    rows_ = list;
    SpreadGrid* g = vaSpread1;
    // One row more than the data: the blank row for the next entry, which gets its locks after the
    // loop.
    g->SetMaxRows(static_cast<int>(rows_.size()) + 1);
    auto number = [](const Value& v) { return MeasuredCellText(v); };
    for (size_t i = 0; i < rows_.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        const MethodRow& m = rows_[i];
        g->SetCol(ColMethod);
        g->SetRow(row);
        g->SetTypeComboBoxCurSel(PositionOfCode(m.魚類調査方法コード));
        g->SetText(ColGear, row, m.捕獲方法);
        g->SetText(ColOrder, row, QString::number(m.整列番号));
        g->SetText(ColRemark, row, m.備考);
        g->SetText(ColMethodId, row, QString::number(m.方法ID));
        // Cell kinds come before the values, and applyRowStates comes after the names. In another
        // order a text value could meet a number cell, or a named value would be emptied as
        // unnamed.
        ApplySpecCellTypes(row, m);
        for (int n = 1; n <= 6; ++n) g->SetText(specNameCol(n), row, m.規格[static_cast<size_t>(n)]);
        g->SetText(specValueCol(1), row, m.規格_数1);
        g->SetText(specValueCol(2), row, m.規格_数2);
        for (int n = 3; n <= 6; ++n) g->SetText(specValueCol(n), row, number(m.規格_数[static_cast<size_t>(n)]));
        g->SetText(effortNameCol(1), row, m.努力量1);
        g->SetText(effortNameCol(2), row, m.努力量2);
        g->SetText(effortValueCol(1), row, number(m.努力量_数1));
        g->SetText(effortValueCol(2), row, number(m.努力量_数2));
        applyRowStates(row);
    }
    applyRowStates(g->MaxRows());
    loading_ = wasLoading;
    updateDeleteButton();
}

// Writes rows_ to the current setting, so CollectMethodRows has to run first. Problems are thrown
// as VbError: leaving the try block ends the transaction guard before commit, which undoes the
// writes, and the message is shown after that. The record set is declared outside so that the
// handler can close it.
bool Gyo_G_Hohou::SaveMethodRows()
{
    RecordsetPtr rs;
    try {
        WorkspaceTransaction tx;
        tx.require();
        if (!FindOrCreateSurveySetting(QString())) throw VbError(3021, QStringLiteral("調査設定を取得できませんでした。"));
        const int32_t id = SurveyContext.調査設定ID;
        const Value idValue(static_cast<int>(id));
        // The stored rows of the setting; a table that cannot be read is a failed save.
        if (!OpenRecordset(methodTable_, rs, QStringLiteral("SELECT 方法ID FROM ") + methodTable_ + QStringLiteral(" WHERE 調査設定ID = ? ORDER BY 方法ID"),
                           true, kRsReadOnly, {idValue}))
            throw VbError(3021, methodTable_ + QStringLiteral("を開けませんでした。"));
        std::set<int32_t> stored;
        for (; !rs->Eof(); rs->MoveNext()) stored.insert(rs->Fields(QStringLiteral("方法ID")).Lng());
        CloseRecordset(rs);

        // These 20 columns, the SET list and the order of the push_back calls below must agree,
        // since values are bound by position. The insert puts the setting ID in front of them; the
        // update adds 方法ID and the setting ID at the end.
        const QString cols = QStringLiteral("魚類調査方法コード, 捕獲方法, 整列番号, 規格1, 規格2, 規格3, 規格4, 規格5, 規格6, 規格_数1, 規格_数2, "
                                            "規格_数3, 規格_数4, 規格_数5, 規格_数6, 努力量1, 努力量2, 努力量_数1, 努力量_数2, 備考");
        const QString update = QStringLiteral("UPDATE ") + methodTable_ +
                               QStringLiteral(" SET 魚類調査方法コード = ?, 捕獲方法 = ?, 整列番号 = ?, 規格1 = ?, 規格2 = ?, 規格3 = ?, 規格4 = ?, "
                                              "規格5 = ?, 規格6 = ?, 規格_数1 = ?, 規格_数2 = ?, 規格_数3 = ?, 規格_数4 = ?, 規格_数5 = ?, "
                                              "規格_数6 = ?, 努力量1 = ?, 努力量2 = ?, 努力量_数1 = ?, 努力量_数2 = ?, 備考 = ? "
                                              "WHERE 方法ID = ? AND 調査設定ID = ?");
        const QString insert = QStringLiteral("INSERT INTO ") + methodTable_ + QStringLiteral(" (調査設定ID, ") + cols +
                               QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
        std::set<int32_t> written;
        for (size_t k = 0; k < rows_.size(); ++k) {
            const MethodRow& m = rows_[k];
            SqlParams values = {Value(static_cast<int>(m.魚類調査方法コード)), TextOrNull(m.捕獲方法), Value(static_cast<int>(k) + 1)};
            for (int n = 1; n <= 6; ++n) values.push_back(TextOrNull(m.規格[static_cast<size_t>(n)]));
            values.push_back(TextOrNull(m.規格_数1));
            values.push_back(TextOrNull(m.規格_数2));
            for (int n = 3; n <= 6; ++n) values.push_back(m.規格_数[static_cast<size_t>(n)]);
            values.push_back(TextOrNull(m.努力量1));
            values.push_back(TextOrNull(m.努力量2));
            values.push_back(m.努力量_数1);
            values.push_back(m.努力量_数2);
            values.push_back(TextOrNull(m.備考));
            // A grid row goes to the stored row of its own 方法ID; every other row is added.
            const bool own = m.方法ID != 0 && stored.count(m.方法ID) && !written.count(m.方法ID);
            if (own) {
                SqlParams p = values;
                p.push_back(Value(static_cast<int>(m.方法ID)));
                p.push_back(idValue);
                // Exactly one record has to be hit. Anything else ends the save and takes back the
                // rows already written.
                if (fishMethodInputDb().Execute(update, p) != 1) throw VbError(3021, QStringLiteral("調査方法の行を書き込めませんでした。"));
                written.insert(m.方法ID);
            } else {
                SqlParams p = {idValue};
                p.insert(p.end(), values.begin(), values.end());
                if (fishMethodInputDb().Execute(insert, p) != 1) throw VbError(3021, QStringLiteral("調査方法の行を追加できませんでした。"));
            }
        }
        // Recorded before the commit, so a failure here undoes the method rows as well.
        if (!MarkTableUpdated(methodTable_, id)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
        return true;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

// --------------------------------------------------------------------------
// Units and buttons

void Gyo_G_Hohou::takeUnitKeys(int row)
{
    // A row outside the list leaves SurveyContext as it is.
    if (row < 1 || row > SS_Kasyo->MaxRows()) return;
    SurveyContext.調査地区 = SS_Kasyo->Number(1, row);
    SurveyContext.調査回 = SS_Kasyo->Number(2, row);
    // A lake round is its spot 1.
    SurveyContext.箇所番号 = IsLake() ? int32_t(1) : SS_Kasyo->Number(3, row);
}

void Gyo_G_Hohou::showHeader(int row)
{
    ShowDistrictLineOf(LblRiver, Label2[2], Label2[3], fishMethodIsDamEdition(), units_.districts, SS_Kasyo->DistrictOfRow(row));
}

// Column 4 is the first one the user sees, because the keys fill the hidden columns 1 to 3.
void Gyo_G_Hohou::selectUnit(int row) { SS_Kasyo->Select(row, 4); }

// Each step needs the one before it: the check reads the grid, the collect fills rows_ and the
// save writes rows_. The first failure stops the rest.
bool Gyo_G_Hohou::saveSequence() { return CheckMethodRows() && CollectMethodRows() && SaveMethodRows(); }

// Runs when the user moves to another unit: edits of the old unit are dealt with first, then the
// context is switched and the new rows are shown. If LeaveUnit returns false, the method ends here
// with the context unchanged, and cancel is passed on to the unit grid.
void Gyo_G_Hohou::SS_Kasyo_LeaveCell(int oldRow, int newRow, bool& cancel)
{
    (void)oldRow;
    // -1 names no unit, so there is nothing to save or to load.
    if (newRow == -1) return;
    // SurveyContext still names the unit whose rows are on screen.
    const auto recolour = [this] {
        ColourSpotGrid();
        Command1[2]->setEnabled(RowHasData(vaSpread1, vaSpread1->ActiveRow()));
    };
    if (!LeaveUnit([this] { return saveSequence(); }, recolour, cancel)) return;
    if (newRow < 1 || newRow > SS_Kasyo->MaxRows()) return;
    // This must come after the save above, which writes to the setting SurveyContext names.
    // Switched earlier, the old unit's rows would go to the new unit.
    takeUnitKeys(newRow);
    const bool wasLoading = loading_;
    loading_ = true;
    // Choosing a unit creates its survey setting; without one nothing of another unit may show.
    const bool found = FindOrCreateSurveySetting(QString());
    if (!found) SurveyContext.調査設定ID = 0;  // never the setting of the unit before
    if (found && LoadMethodRows())
        ShowMethodRows();
    else
        ClearMethodGrid();
    // A unit's rows are shown from their first cell.
    if (vaSpread1->isEnabled()) vaSpread1->SetActiveCell(ColMethod, 1);
    // Reads the active row, so it follows the move to row 1.
    updateDeleteButton();
    loading_ = wasLoading;
    // What is on screen now equals what is stored, or is blank, so there is nothing to save yet.
    Command1[0]->setEnabled(false);
    showHeader(newRow);
}

// Reads the rows back after a save so that inserted rows receive their 方法ID in the grid. Without
// this their ID would stay empty and the next save would insert them a second time.
void Gyo_G_Hohou::reloadAfterSave()
{
    const int activeRow = vaSpread1->ActiveRow();
    const int activeCol = vaSpread1->ActiveCol();
    vaSpread1->SetReDraw(false);
    const bool wasLoading = loading_;
    loading_ = true;
    if (LoadMethodRows())
        ShowMethodRows();
    else
        ClearMethodGrid();
    // Rebuilding the grid loses the cursor, so it is put back, limited to the rows that exist now:
    // from row 6, with three stored methods and the blank row, it goes to row 4.
    if (activeRow >= 1 && activeCol >= 1) vaSpread1->SetActiveCell(activeCol, std::min(activeRow, vaSpread1->MaxRows()));
    loading_ = wasLoading;
    vaSpread1->SetReDraw(true);
    updateDeleteButton();
}

// Deletes the active row after asking. A row with an ID is removed from the database first and
// from the grid afterwards, so a failed delete leaves the screen unchanged. A row without an ID
// exists in the grid alone. The deletion does not wait for 保存, and unsaved edits in other rows
// stay on screen.
bool Gyo_G_Hohou::deleteActiveRow()
{
    SpreadGrid* g = vaSpread1;
    const int row = g->ActiveRow();
    if (row < 1 || row > g->MaxRows()) return false;
    if (MsgBox(QString::number(row) + QStringLiteral("行目を削除します。"), vbOKCancel | vbCritical, QStringLiteral("行削除")) != vbOK)
        return false;
    Hourglass wait;
    const QString idText = g->GetText(ColMethodId, row).trimmed();
    const int32_t methodId = idText.isEmpty() ? 0 : CLng(Value(idText));
    if (methodId != 0) {
        // The method row and its results go together or not at all.
        const int32_t id = SurveyContext.調査設定ID;
        const SqlParams keys = {Value(static_cast<int>(id)), Value(static_cast<int>(methodId))};
        bool ok = false;
        try {
            WorkspaceTransaction tx;
            tx.require();
            ok = DeleteRecords(methodTable_, QStringLiteral("SELECT * FROM ") + methodTable_ + QStringLiteral(" WHERE 調査設定ID = ? AND 方法ID = ?"),
                               -1, true, id, keys) &&
                 DeleteRecords(resultTable_, QStringLiteral("SELECT * FROM ") + resultTable_ + QStringLiteral(" WHERE 調査設定ID = ? AND 方法ID = ?"),
                               -1, true, id, keys);
            if (ok) tx.commit();  // otherwise the guard rolls both back
        } catch (const VbError& e) {
            ShowErrorMessage(&e.info(), QString());
            ok = false;
        }
        if (!ok) return false;
        // The setting goes once neither methods nor results use it.
        DeleteEmptySurveySetting(resultTable_);
    }
    const bool wasLoading = loading_;
    loading_ = true;
    g->SetRow(row);
    g->SetRow2(row);
    g->SetAction(ActionDeleteRow);
    // Deleting moves the later rows up, and the row count is then set again from the data. With
    // data in rows 1 to 3 and a blank row 4, deleting row 2 leaves data in 1 and 2 and a blank row
    // 3, whose locks are set next.
    g->SetMaxRows(LastDataRow() + 1);
    applyRowStates(g->MaxRows());
    loading_ = wasLoading;
    if (LastDataRow() > 0) {
        const int active = g->ActiveRow();
        if (active == g->MaxRows() && !RowHasData(g, active)) Command1[2]->setEnabled(false);
    } else {
        // With no data left there is nothing to save or delete. If rows remain, 保存 keeps its state
        // because other rows may still have unsaved edits.
        Command1[0]->setEnabled(false);
        Command1[2]->setEnabled(false);
    }
    // The unit may just have lost its last method, which changes its colour.
    ColourSpotGrid();
    return true;
}

void Gyo_G_Hohou::Command1_Click(int index)
{
    switch (index) {
    case 0: {
        Hourglass wait;
        if (!CheckMethodRows()) {
            // A failed check can move the focus to another row, so the button is set again for the
            // row that is now active.
            updateDeleteButton();
            return;
        }
        // A failed collect or save keeps the edits on screen and 保存 enabled.
        if (!CollectMethodRows() || !SaveMethodRows()) return;
        reloadAfterSave();
        ColourSpotGrid();
        // Comes last, after the reload has replaced the edits with the stored rows.
        Command1[0]->setEnabled(false);
        break;
    }
    case 1: close(); break;
    case 2: deleteActiveRow(); break;
    default: break;
    }
}

}  // namespace fendle
