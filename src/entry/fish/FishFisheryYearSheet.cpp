/*
 * Edits the yearly catch and release rows of one fishery cooperative in a grid. Choosing a
 * cooperative runs LoadFisheryYearRows into rows_ and ShowFisheryYearRows into the grid; a save
 * goes through ValidateYears, CollectFisheryYearRows into pending_ and SaveFisheryYearRows, in
 * that order. Hidden columns and the row item data tie a grid row to its stored row, and storedKey
 * turns them into the key under which kept_ holds units the list does not offer and stored Nulls.
 * The last grid row is a spare for input, and loading_ separates changes made by code from edits.
 */
#include "entry/fish/FishFisheryYearSheet.h"
#include "entry/common/FormHeader.h"
#include "platform/ui/UnlistedCells.h"

#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/FocusMove.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/MasterCache.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/UpdateNotices.h"
#include "platform/db/Database.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace fendle {

namespace {

const QString kTable = QStringLiteral("T_漁業実態調査整理2");
const QString kCoopTable = QStringLiteral("T_漁業実態調査整理1");
// The unit that opens the free text beside it is recognised by this name, not by its code or
// position.
const QString kOther = QStringLiteral("その他");
const QColor kLockedColor(0, 255, 255);
// The columns a save writes over a stored yearly row.
const QString kFisheryYearSets = QStringLiteral(
    "年度 = ?, 魚介類名 = ?, 漁獲量 = ?, 卵放流 = ?, 稚魚放流 = ?, 成魚放流 = ?, 単位1 = ?, 単位2 = ?, 単位3 = ?, 単位4 = ?, その他1 = ?, その他2 = ?, "
    "その他3 = ?, その他4 = ?, 種苗産地 = ?, 備考 = ?, 目録階層コード = ?, 種コード = ?, 整列番号 = ?");

Database& fishFisheryYearInputDb() { return *AppDb.InputDb; }
// Unit combos are filled from this list in its own order, so a selected index is also an index
// into it. applyOtherRule, unitCode and ShowFisheryYearRows depend on that.
const MasterList<FisheryUnitRecord>& units() { return MasterCacheLists.漁業実態調査単位マスタ; }

}  // namespace

// Folds three kinds of entry into one number: an empty cell gives -1, a lone "-" gives -2, and "
// 12.5 " gives 12.5. ValidateYears has to run first, because text that is no number is not
// rejected here.
double Gyo_JituNen::AmountFromText(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return -1;
    if (t == QStringLiteral("-")) return -2;
    return vb::Val(t);
}

// The way back from AmountFromText. A stored Null and a stored -1 both show as an empty cell, so
// the cell alone cannot tell them apart; kept_ remembers which cells were Null.
QString Gyo_JituNen::AmountText(const std::optional<double>& stored)
{
    if (!stored || *stored == -1) return QString();
    const double value = *stored;
    if (value == -2) return QStringLiteral("-");
    return vb::CStr(Value(value));
}

Gyo_JituNen::Gyo_JituNen(QWidget* parent) : EntryForm(QStringLiteral("Gyo_JituNen"), QStringLiteral("漁業実態調査データ"), parent)
{
    SetRefreshMenuOnClose(false);
    build();
}

void Gyo_JituNen::build()
{
    auto* root = new QVBoxLayout(this);
    AddProjectHeader(this, root, Label2);
    auto* coopRow = new QHBoxLayout;
    root->addLayout(coopRow);
    coopRow->addWidget(new QLabel(QStringLiteral("協同組合名"), this));
    Cmb_SNo = new QComboBox(this);
    Cmb_SNo->setObjectName(QStringLiteral("Cmb_SNo"));
    Cmb_SNo->setMinimumWidth(260);
    coopRow->addWidget(Cmb_SNo);
    coopRow->addStretch();
    // activated comes from the user's choice and not from setCurrentIndex, so the form can set or
    // put back the index without entering Cmb_SNo_Click.
    connect(Cmb_SNo, &QComboBox::activated, this, [this](int) { Cmb_SNo_Click(); });

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1(0)"));
    auto* frameLayout = new QHBoxLayout(Frame1);
    SS1 = new ResultGrid(Frame1);
    SS1->setObjectName(QStringLiteral("SS1"));
    SS1->SetSpeciesColumn(ColName);
    // Entering the name column offers the picker once the move is done.
    SS1->SetAssistTiming(ResultGrid::AssistTiming::AfterMove);
    SS1->FollowLoadingFlag(&loading_);
    // What is kept is filed under storedKey and not under the grid row. Of the listed columns, 4,
    // 7, 10 and 13 can keep a unit code or a Null; 3, 6, 9 and 12 are there only for amounts
    // stored as Null.
    kept_ = new UnlistedCells(SS1, {3, 4, 6, 7, 9, 10, 12, 13}, [this](int row) { return storedKey(row); }, [this] { return loading_; });
    SS1->SetMaxCols(ColOrder);
    SS1->SetMaxRows(1);
    const QStringList headers = {QStringLiteral("年度"),     QStringLiteral("対象魚介類名"), QStringLiteral("漁獲量"),   QStringLiteral("単位"),
                                 QStringLiteral("その他"),   QStringLiteral("卵放流"),       QStringLiteral("単位"),     QStringLiteral("その他"),
                                 QStringLiteral("稚魚放流"), QStringLiteral("単位"),         QStringLiteral("その他"),   QStringLiteral("成魚放流"),
                                 QStringLiteral("単位"),     QStringLiteral("その他"),       QStringLiteral("種苗産地(水系等)"), QStringLiteral("備考"),
                                 QStringLiteral("整理番号"), QStringLiteral("目録階層コード"), QStringLiteral("種コード"), QStringLiteral("整列番号")};
    // The 20 headers are taken by column number, so ColOrder must not go beyond that list. A new
    // column needs its header here and its place in the unit and amount tests below.
    for (int c = 1; c <= ColOrder; ++c) {
        SS1->SetHeaderText(0, c, headers[c - 1]);
        SS1->SetRow(-1);
        SS1->SetCol(c);
        const bool unit = c == 4 || c == 7 || c == 10 || c == 13;
        const bool amount = c == 3 || c == 6 || c == 9 || c == 12;
        if (c == ColYear) {
            SS1->SetCellType(CellTypeInteger);
            SS1->SetTypeNumberMin(1868);
            SS1->SetTypeNumberMax(2999);
            SS1->SetColWidth(c, 6);
        } else if (unit) {
            SS1->SetCellType(CellTypeComboBox);
            SS1->SetColWidth(c, 8);
        } else if (amount) {
            // A number or "-".
            SS1->SetTypeMaxEditLen(15);
            SS1->SetColWidth(c, 9);
        } else if (c >= ColIndex) {
            // The columns from ColIndex on are not for the user. They carry the species codes and
            // the 整列番号 with the row, and CollectFisheryYearRows reads them back from there.
            SS1->SetCellType(CellTypeStaticText);
            SS1->SetLock(true);
            SS1->SetColHidden(true);
        } else {
            SS1->SetTypeMaxEditLen(c == ColRemarks ? 255 : (c == ColName || c == ColOrigin ? 100 : 50));
            SS1->SetColWidth(c, c == ColName || c >= ColOrigin ? 16 : 8);
        }
    }
    frameLayout->addWidget(SS1, 1);
    root->addWidget(Frame1, 1);

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    buttons->addStretch();
    AddCommandButtons(buttons, Command1, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("行削除")});
    ShowTitlePictures();

    connect(SS1, &ResultGrid::CellEdited, this, [this](int col, int row) { CellChanged(col, row); });
    // Row deletion is offered everywhere but on the last row, which is the spare one. A new row
    // below 1 is no row of the grid, and with no data at all the buttons are left alone.
    connect(SS1, &SpreadGrid::LeaveCell, this, [this](int, int, int newCol, int newRow, bool&) {
        if (loading_ || newRow < 1) return;
        if (lastDataRow() > 0) {
            Command1[0]->setEnabled(edited_);
            Command1[2]->setEnabled(newRow != SS1->MaxRows());
        }
    });
    connect(SS1, &SpreadGrid::KeyDown, this, [this](int& keyCode, int) {
        const int col = SS1->ActiveCol();
        // Ctrl+E in the name column is the species grid's own.
        if (col == 4 || col == 7 || col == 10 || col == 13) {
            const int row = SS1->ActiveRow();
            // Asked before the key is handled, because a kept unit shows no selection that could
            // be cleared. Either result goes on to CellChanged, which drops the kept code and
            // applies the rule for the text beside it.
            const bool unlisted = keyCode == 46 && kept_->Keeps(row, col);
            if (ClearSelectionOnDelete(this, keyCode) || unlisted) {
                CellChanged(col, row);
                // Marks the key as used up, so that it is not handled a second time.
                keyCode = 0;
            }
        }
    });
    resize(1200, 480);
}

void Gyo_JituNen::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::RowDeleteButton);
    InitFisheryYearForm();
    edited_ = false;
}

void Gyo_JituNen::ReleaseLists() { rows_.clear(); }

void Gyo_JituNen::OfferAssist(int row, bool sendEscape) { SS1->OfferAssist(row, sendEscape); }

void Gyo_JituNen::InitFisheryYearForm()
{
    ShowProjectHeader(Label2);
    QStringList names;
    // Every unit is listed without skipping any, which keeps combo positions equal to positions in
    // units().
    for (const FisheryUnitRecord& u : units()) names << u.漁業単位;
    for (int c : kUnitCols) {
        SS1->SetRow(-1);
        SS1->SetCol(c);
        SS1->SetTypeComboBoxList(names.join(u'\t'));
    }
    SS1->SetHeaderText(0, ColCatch, AppConfig.Systemflag == 1 ? QStringLiteral("漁獲量・遊漁者数") : QStringLiteral("漁獲量"));
    SS1->SetHeaderText(0, 6, QStringLiteral("卵放流"));
    SS1->SetHeaderText(0, 9, QStringLiteral("稚魚放流"));
    SS1->SetHeaderText(0, 12, QStringLiteral("成魚放流"));
    Cmb_SNo->clear();
    // Without a cooperative, a yearly row would have no 整理番号 to belong to, so the grid is emptied
    // and its frame disabled.
    if (!LoadCooperativeList()) {
        emptyGrid();
        Frame1->setEnabled(false);
        Command1[2]->setEnabled(false);
    } else {
        for (const Cooperative& c : coops_) Cmb_SNo->addItem(c.name, QVariant(c.number));
        // No signal reaches Cmb_SNo_Click from here, so the shown index and the selected number
        // are set by hand before the rows are loaded.
        Cmb_SNo->setCurrentIndex(0);
        shownIndex_ = 0;
        selected_ = coops_.front().number;
        showSelected();
    }
    Command1[0]->setEnabled(false);
}

// False means either that the project has no cooperative or that reading failed; only a failure
// caught here shows a message. The list is emptied on an error, so a partly read one is not
// offered.
bool Gyo_JituNen::LoadCooperativeList()
{
    coops_.clear();
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(kCoopTable, rs, QStringLiteral("SELECT 整理番号, 協同組合名 FROM ") + kCoopTable + QStringLiteral(" WHERE 業務コード = ? ORDER BY 整理番号"),
                           true, kRsReadOnly, {Value(static_cast<int>(SurveyContext.業務コード))}))
            return false;
        for (; !rs->Eof(); rs->MoveNext()) coops_.push_back({rs->Fields(0).Lng(), rs->Fields(1).StrOr()});
        CloseRecordset(rs);
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        coops_.clear();
        return false;
    }
    return !coops_.empty();
}

// Going down to no rows before adding one gives a fresh row instead of the old first row with its
// contents. loading_ is false afterwards whatever it was before, so this is not meant to be called
// inside a longer load.
void Gyo_JituNen::emptyGrid()
{
    loading_ = true;
    SS1->SetMaxRows(0);
    SS1->SetMaxRows(1);
    for (int c : kUnitCols) applyOtherRule(c, 1);
    loading_ = false;
}

// Loads and shows the remembered cooperative's rows.
void Gyo_JituNen::showSelected()
{
    // Both branches empty the grid, so the rows of the previous cooperative do not stay on screen
    // when the new one has none or cannot be read.
    if (LoadFisheryYearRows()) {
        emptyGrid();
        ShowFisheryYearRows();
        Command1[2]->setEnabled(true);
    } else {
        emptyGrid();
        Command1[2]->setEnabled(false);
    }
}

// Reads the rows of selected_ in list order, with rowid deciding between equal or absent numbers.
// An empty result and an error both return false. The grid is not changed here.
bool Gyo_JituNen::LoadFisheryYearRows()
{
    rows_.clear();
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(kTable, rs,
                           QStringLiteral("SELECT rowid AS 行ID, * FROM ") + kTable + QStringLiteral(" WHERE 業務コード = ? AND 整理番号 = ? ORDER BY 整列番号, rowid"), true,
                           kRsReadOnly, {Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<int>(selected_))}))
            return false;
        for (; !rs->Eof(); rs->MoveNext()) {
            YearRow y;
            y.year = rs->Fields(QStringLiteral("年度")).LngOr(0);
            y.name = rs->Fields(QStringLiteral("魚介類名")).StrOr();
            const char* const amountNames[4] = {"漁獲量", "卵放流", "稚魚放流", "成魚放流"};
            for (int i = 0; i < 4; ++i) {
                const Field amount = rs->Fields(QString::fromUtf8(amountNames[i]));
                // An absent amount stays apart from -1, the number for an emptied cell, so that
                // saving an untouched row can write Null again.
                if (amount.IsNull()) y.amounts[i] = std::nullopt;
                else y.amounts[i] = amount.DblOr(0);
                // A Null unit becomes -1, while 0 is what unitCode gives when nothing is chosen.
                y.units[i] = rs->Fields(QStringLiteral("単位%1").arg(i + 1)).LngOr(-1);
                y.unitTexts[i] = rs->Fields(QStringLiteral("その他%1").arg(i + 1)).StrOr();
            }
            y.origin = rs->Fields(QStringLiteral("種苗産地")).StrOr();
            y.remarks = rs->Fields(QStringLiteral("備考")).StrOr();
            y.layer = rs->Fields(QStringLiteral("目録階層コード")).LngOr(-1);
            y.code = rs->Fields(QStringLiteral("種コード")).LngOr(0);
            // A Null or negative number counts as 0, meaning a row stored without a position.
            y.order = std::max<int32_t>(rs->Fields(QStringLiteral("整列番号")).LngOr(0), 0);
            const double rowid = rs->Fields(QStringLiteral("行ID")).Value().rawNumber();
            // rowid is remembered only for rows without a number, and only if it fits the 32-bit
            // member. A row numbered 4 is known by 4; one with a Null number and rowid 57 gets
            // order 0 and rowId 57.
            if (y.order == 0 && rowid > 0 && rowid <= std::numeric_limits<int32_t>::max()) y.rowId = static_cast<int32_t>(rowid);
            rows_.push_back(y);
        }
        CloseRecordset(rs);
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        rows_.clear();
        return false;
    }
    return !rows_.empty();
}

// Opens or locks the text cell directly right of a unit cell. Locking also empties the cell, so
// the unit, or the code kept for it, must be in place before this is called.
void Gyo_JituNen::applyOtherRule(int unitCol, int row)
{
    const int textCol = unitCol + 1;
    const int sel = SS1->ComboCurSelAt(unitCol, row);
    // A combo without a choice gives -1, so the index is checked at both ends before it is used on
    // the list.
    const bool other = sel >= 0 && sel < static_cast<int>(units().size()) && units()[sel].漁業単位 == kOther;
    // A kept unit the list does not offer counts as その他: the stored text
    // beside it stays, open to edits.
    const bool open = other || kept_->Keeps(row, unitCol);
    // This runs both during a load and from CellChanged, so the former state is restored and not
    // simply set to false.
    const bool was = loading_;
    loading_ = true;
    SS1->SetRow(row);
    SS1->SetCol(textCol);
    SS1->SetLock(!open);
    SS1->SetBackColor(open ? QColor(Qt::white) : kLockedColor);
    if (!open) SS1->SetText(textCol, row, QString());
    loading_ = was;
}

// Gives every stored row one key: 4 for 整列番号 4, -57 for an unnumbered row with rowid 57, and 0 for
// a row not stored yet. The sign keeps the two kinds from meeting, since both numbers are
// positive.
int32_t Gyo_JituNen::storedKey(int row) const
{
    const int32_t order = SS1->GetText(ColOrder, row).toInt();
    if (order > 0) return order;
    const int32_t rowId = SS1->RowItemData(row);
    return rowId > 0 ? -rowId : 0;
}

// Returns the master code of the chosen unit, or 0 if none is chosen, unless kept_ holds a code
// for the cell. A kept Null comes back as -1, which SaveFisheryYearRows writes as Null.
int32_t Gyo_JituNen::unitCode(int row, int k) const
{
    const int sel = SS1->ComboCurSelAt(kUnitCols[k], row);
    return kept_->Code(row, kUnitCols[k], sel >= 0 && sel < static_cast<int>(units().size()) ? units()[sel].漁業単位コード : 0);
}

void Gyo_JituNen::ShowFisheryYearRows()
{
    // The numbering starts again at 1 for each cooperative, so codes kept for the last one would
    // otherwise be found under the same keys here.
    kept_->Clear();
    loading_ = true;
    SS1->SetReDraw(false);
    // One row more than is stored, so that there is an empty row to type into.
    SS1->SetMaxRows(static_cast<int>(rows_.size()) + 1);
    for (size_t i = 0; i < rows_.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const YearRow& y = rows_[i];
        SS1->SetText(ColYear, r, y.year == 0 ? QString() : QString::number(y.year));
        SS1->SetText(ColName, r, y.name);
        for (int k = 0; k < 4; ++k) {
            SS1->SetText(kAmountCols[k], r, AmountText(y.amounts[k]));
            int sel = -1;
            for (size_t u = 0; u < units().size(); ++u)
                if (units()[u].漁業単位コード == y.units[k]) sel = static_cast<int>(u);
            SS1->SetRow(r);
            SS1->SetCol(kUnitCols[k]);
            SS1->SetTypeComboBoxCurSel(sel);
            SS1->SetText(kUnitCols[k] + 1, r, y.unitTexts[k]);
        }
        SS1->SetText(ColOrigin, r, y.origin);
        SS1->SetText(ColRemarks, r, y.remarks);
        SS1->SetText(ColIndex, r, QString::number(r));
        SS1->SetText(ColLayer, r, y.layer == -1 ? QString() : QString::number(y.layer));
        SS1->SetText(ColCode, r, y.code == 0 ? QString() : QString::number(y.code));
        // The number and the row item data have to be set before the Keep calls below, because
        // storedKey reads them to find the key of the row.
        SS1->SetText(ColOrder, r, y.order > 0 ? QString::number(y.order) : QString());
        SS1->SetRowItemData(r, y.rowId);
        // A unit the list does not offer shows no choice and is kept for the
        // save under the row's stored key; a stored Null unit (-1) is kept
        // as Null, and so is an amount stored as Null, which shows empty:
        // neither is data of the row.
        for (int k = 0; k < 4; ++k) {
            if (y.units[k] == -1) kept_->KeepNull(r, kUnitCols[k], -1);
            else kept_->Keep(r, kUnitCols[k], y.units[k], 0);
            if (!y.amounts[k]) kept_->KeepNull(r, kAmountCols[k], 0);
        }
    }
    // Comes after all units and kept codes are in place. Run earlier, the rule would see neither
    // その他 nor a kept unit and wipe the text just shown.
    for (int r = 1; r <= SS1->MaxRows(); ++r)
        for (int c : kUnitCols) applyOtherRule(c, r);
    SS1->SetActiveCell(1, 1);
    SS1->SetReDraw(true);
    loading_ = false;
}

// Answers an edit by the user; changes made while loading_ is set are ignored.
void Gyo_JituNen::CellChanged(int col, int row)
{
    if (loading_) return;
    edited_ = true;
    Command1[0]->setEnabled(true);
    Command1[2]->setEnabled(true);
    // An edit in the spare row turns it into a data row and adds a new spare below. Typing in row
    // 5 of 5, for example, makes 6 rows, and the unit texts of row 6 are then locked.
    if (row == SS1->MaxRows()) {
        loading_ = true;
        SS1->SetMaxRows(row + 1);
        loading_ = false;
    }
    // The spare row (added here or by the grid) locks its unit text cells.
    if (row + 1 == SS1->MaxRows())
        for (int c : kUnitCols) applyOtherRule(c, row + 1);
    if (col == 4 || col == 7 || col == 10 || col == 13) {
        // A unit chosen or emptied replaces a stored code the list does not offer.
        kept_->Drop(row, col);
        applyOtherRule(col, row);
    } else if (col == 3 || col == 6 || col == 9 || col == 12) {
        // An amount typed (or emptied) is the cell's own: a stored Null is gone.
        kept_->Drop(row, col);
    }
}

// The shown columns (the hidden ones after 備考 number every row); a unit
// the list does not offer is data of its row, a kept Null none.
bool Gyo_JituNen::rowHasData(int row) const { return ColumnRangeHasData(SS1, row, ColYear, ColRemarks); }

// Empty rows above the last filled one lie within this range, so ValidateYears stops at them for
// their missing year instead of skipping them.
int Gyo_JituNen::lastDataRow() const { return LastRowWhere(SS1, [this](int32_t r) { return rowHasData(r); }); }

// Checks the rows from the top and stops at the first problem with the cursor on that cell. Year
// and name are required, amounts may be empty, "-" or numeric, and no pair of year and name may
// occur twice.
bool Gyo_JituNen::ValidateYears()
{
    const int last = lastDataRow();
    for (int r = 1; r <= last; ++r) {
        for (int c : {int(ColYear), int(ColName)}) {
            if (SS1->GetText(c, r).isEmpty()) {
                ShowErrorMessage(QString::number(r) + QStringLiteral("行目の") + (c == ColYear ? QStringLiteral("年度") : QStringLiteral("魚介類名")) +
                                 QStringLiteral("を入力して下さい。"));
                FocusGridCell(SS1, c, r);
                return false;
            }
        }
        for (int k = 0; k < 4; ++k) {
            const QString t = SS1->GetText(kAmountCols[k], r).trimmed();
            if (!t.isEmpty() && t != QStringLiteral("-") && !vb::IsNumeric(Value(t))) {
                ShowErrorMessage(QString::number(r) + QStringLiteral("行目の数量は数値か「-」で入力して下さい。"));
                FocusGridCell(SS1, kAmountCols[k], r);
                return false;
            }
        }
        // Lengths are checked only in text cells the user can type in, which passes over the year,
        // the unit combos and the locked texts.
        for (int c = ColName; c <= ColRemarks; ++c)
            if (SS1->CellTypeAt(c, r) == CellTypeEdit && !SS1->LockAt(c, r) && !CheckGridTextLength(SS1, c, r, false)) return false;
    }
    // Every row is compared with those above it, years as numbers and names as exact text. If rows
    // 2 and 5 agree, the cursor goes to row 5, the later of the two.
    for (int j = 2; j <= last; ++j)
        for (int i = 1; i < j; ++i)
            if (SS1->GetText(ColName, i) == SS1->GetText(ColName, j) && SS1->GetText(ColYear, i).toInt() == SS1->GetText(ColYear, j).toInt()) {
                ShowErrorMessage(QStringLiteral("年度・魚介類名が重複しています。"));
                FocusGridCell(SS1, ColYear, j);
                return false;
            }
    return true;
}

// Turns the grid into pending_, one element for each row up to the last with data. Nothing is
// written to the database yet, and pending_ is replaced only once all rows have been read.
bool Gyo_JituNen::CollectFisheryYearRows()
{
    std::vector<YearRow> collected;
    // A stored row may be claimed by one grid row only. If two rows carry 整列番号 3, the first
    // updates the stored row and the second is left without that number and goes in as a new one.
    std::set<int32_t> taken, takenRows;
    const int last = lastDataRow();
    for (int r = 1; r <= last; ++r) {
        YearRow y;
        y.year = SS1->GetText(ColYear, r).toInt();
        y.name = SS1->GetText(ColName, r);
        for (int k = 0; k < 4; ++k) {
            // A Null that was kept and not typed over stays absent; an emptied cell without one
            // becomes -1.
            if (kept_->Keeps(r, kAmountCols[k])) y.amounts[k] = std::nullopt;
            else y.amounts[k] = AmountFromText(SS1->GetText(kAmountCols[k], r));
            y.units[k] = unitCode(r, k);
            y.unitTexts[k] = SS1->GetText(kUnitCols[k] + 1, r);
        }
        y.origin = SS1->GetText(ColOrigin, r);
        y.remarks = SS1->GetText(ColRemarks, r);
        const QString layer = SS1->GetText(ColLayer, r);
        const QString code = SS1->GetText(ColCode, r);
        y.layer = layer.isEmpty() ? -1 : layer.toInt();
        y.code = code.isEmpty() ? 0 : code.toInt();
        const int32_t order = SS1->GetText(ColOrder, r).toInt();
        if (order > 0 && taken.insert(order).second) y.order = order;
        // A row stored without a number is still that stored row, once.
        const int32_t rowId = SS1->RowItemData(r);
        if (y.order == 0 && rowId > 0 && takenRows.insert(rowId).second) y.rowId = rowId;
        // Remembered so that the new number can be written back into the right grid row after the
        // save.
        y.gridRow = r;
        collected.push_back(y);
    }
    pending_ = collected;
    return true;
}

// Renumbers the rows from 1 in grid order, in one transaction: update by old number, update by
// rowid, or insert. The grid and kept_ are changed only after the commit, so after a failed save
// they still match what is stored.
bool Gyo_JituNen::SaveFisheryYearRows()
{
    const int p = static_cast<int>(SurveyContext.業務コード);
    const int coop = static_cast<int>(selected_);
    const QString where = QStringLiteral(" WHERE 業務コード = ? AND 整理番号 = ? AND 整列番号 = ?");
    try {
        WorkspaceTransaction tx;
        tx.require();
        // Stored rows step aside to the negative of their 整列番号, then take their new position.
        fishFisheryYearInputDb().Execute(QStringLiteral("UPDATE ") + kTable + QStringLiteral(" SET 整列番号 = -整列番号 WHERE 業務コード = ? AND 整理番号 = ? AND 整列番号 > 0"),
                          {Value(p), Value(coop)});
        int32_t next = 0;
        for (const YearRow& y : pending_) {
            ++next;
            // The 19 values follow the order of kFisheryYearSets and of the column list in the
            // insert, with the new position last. All three have to be changed together.
            SqlParams values = {Value(static_cast<int>(y.year)), TextOrNull(y.name)};
            for (const std::optional<double>& a : y.amounts) values.push_back(a ? Value(*a) : Value());  // none: a stored Null kept
            for (int32_t u : y.units) values.push_back(u == -1 ? Value() : Value(static_cast<int>(u)));  // -1: a stored Null kept
            for (const QString& t : y.unitTexts) values.push_back(TextOrNull(t));
            values.push_back(TextOrNull(y.origin));
            values.push_back(TextOrNull(y.remarks));
            // -1 for the layer and 0 for the species code stand for empty hidden cells and are
            // stored as Null.
            values.push_back(y.layer == -1 ? Value() : Value(static_cast<int>(y.layer)));
            values.push_back(y.code == 0 ? Value() : Value(static_cast<int>(y.code)));
            values.push_back(Value(static_cast<int>(next)));
            long written = 0;
            if (y.order > 0) {
                SqlParams all = values;
                // The stored row is found by the negative number it was given above: the row
                // loaded as 3 is looked up as -3.
                all.insert(all.end(), {Value(p), Value(coop), Value(static_cast<int>(-y.order))});
                written = fishFisheryYearInputDb().Execute(QStringLiteral("UPDATE ") + kTable + QStringLiteral(" SET ") + kFisheryYearSets + where, all);
            } else if (y.rowId > 0) {
                SqlParams all = values;
                all.insert(all.end(), {Value(static_cast<int>(y.rowId)), Value(p), Value(coop)});
                written = fishFisheryYearInputDb().Execute(QStringLiteral("UPDATE ") + kTable + QStringLiteral(" SET ") + kFisheryYearSets +
                                                               QStringLiteral(" WHERE rowid = ? AND 業務コード = ? AND 整理番号 = ? AND (整列番号 IS NULL OR 整列番号 <= 0)"),
                                                           all);
            }
            // Reached by new rows and also by a row whose stored record is no longer found, so its
            // data is inserted instead of being lost.
            if (written == 0) {
                SqlParams all = {Value(p), Value(coop)};
                all.insert(all.end(), values.begin(), values.end());
                written = fishFisheryYearInputDb().Execute(QStringLiteral("INSERT INTO ") + kTable +
                                                QStringLiteral(" (業務コード, 整理番号, 年度, 魚介類名, 漁獲量, 卵放流, 稚魚放流, 成魚放流, 単位1, 単位2, 単位3, 単位4, "
                                                               "その他1, その他2, その他3, その他4, 種苗産地, 備考, 目録階層コード, 種コード, 整列番号) "
                                                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                                            all);
                if (written != 1) throw VbError(3021, QStringLiteral("漁業実態調査データの行を書き込めませんでした。"));
            }
        }
        // Stored rows no grid row names stay, numbered after the list.
        std::vector<int32_t> leftOver;
        {
            // Descending order of the negative numbers is the old ascending order, -4 before -7.
            // After three grid rows, these two become 4 and 5.
            RecordsetPtr rs = fishFisheryYearInputDb().OpenRecordset(
                QStringLiteral("SELECT 整列番号 FROM ") + kTable + QStringLiteral(" WHERE 業務コード = ? AND 整理番号 = ? AND 整列番号 < 0 ORDER BY 整列番号 DESC"),
                kRsReadOnly, {Value(p), Value(coop)});
            // The numbers are copied out first, so that the updates below do not run while the
            // same rows are still being read.
            for (; !rs->Eof(); rs->MoveNext()) leftOver.push_back(rs->Fields(0).Lng());
        }
        for (int32_t old : leftOver)
            fishFisheryYearInputDb().Execute(QStringLiteral("UPDATE ") + kTable + QStringLiteral(" SET 整列番号 = ?") + where,
                              {Value(static_cast<int>(++next)), Value(p), Value(coop), Value(static_cast<int>(old))});
        if (!pending_.empty() && !MarkTableUpdated(kTable, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        return false;
    }
    loading_ = true;
    // The saved rows are known by their new numbers from now on, and so are
    // the unit codes kept for them.
    std::vector<std::pair<int64_t, int64_t>> renumbered;
    int32_t n = 0;
    for (const YearRow& y : pending_) {
        // The old key has to be read before the two lines below overwrite what it is made from. n
        // counts through pending_ just as next did in the save, so both give a row the same
        // number.
        renumbered.emplace_back(storedKey(y.gridRow), ++n);
        SS1->SetText(ColOrder, y.gridRow, QString::number(n));
        // The row now has a number, so its rowid is no longer needed to find it.
        SS1->SetRowItemData(y.gridRow, 0);
    }
    // All pairs are handed over together because old and new keys overlap: when 2 becomes 1 and 3
    // becomes 2, key 2 is both.
    kept_->Rekey(renumbered);
    loading_ = false;
    return true;
}

// Takes a row out of the grid only; DeleteYearRow deals with the stored record first. Afterwards
// there is again exactly one spare row below the data.
void Gyo_JituNen::removeGridRow(int row)
{
    loading_ = true;
    SS1->SetRow(row);
    SS1->SetRow2(row);
    SS1->SetAction(ActionDeleteRow);
    SS1->SetMaxRows(lastDataRow() + 1);
    const int last = SS1->MaxRows();
    // The last row is emptied cell by cell, hidden columns included. A number left in it would
    // make the next entry typed there overwrite a stored row on saving.
    for (int c = 1; c <= ColOrder; ++c) SS1->SetText(c, last, QString());
    SS1->SetRowItemData(last, 0);  // the spare row names no stored row
    for (int c : kUnitCols) {
        SS1->SetRow(last);
        SS1->SetCol(c);
        SS1->SetTypeComboBoxCurSel(-1);
        applyOtherRule(c, last);
    }
    // The cursor stays at the same position, or moves up to the last row if the grid has become
    // shorter than that.
    SS1->SetActiveCell(1, std::min(row, last));
    loading_ = false;
}

// Deletes at once and not at the next save. Three cases: an unnumbered stored row goes by rowid, a
// row not stored yet leaves the grid only, and the others go by 整列番号. If the database refuses, the
// grid keeps the row.
bool Gyo_JituNen::DeleteYearRow()
{
    const int r = SS1->ActiveRow();
    if (r < 1) return false;
    const int32_t order = SS1->GetText(ColOrder, r).toInt();
    const int32_t rowId = SS1->RowItemData(r);
    if (order <= 0 && rowId > 0) {
        // A row stored without a number goes by its own row.
        if (!DeleteRecords(kTable,
                           QStringLiteral("SELECT * FROM ") + kTable +
                               QStringLiteral(" WHERE rowid = ? AND 業務コード = ? AND 整理番号 = ? AND (整列番号 IS NULL OR 整列番号 <= 0)"),
                           -1, true, -1, {Value(static_cast<int>(rowId)), Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<int>(selected_))}))
            return false;
        removeGridRow(r);
        edited_ = false;
        // Brings rows_ up to date with the table; the grid is not redrawn, since the row has
        // already been taken out of it.
        LoadFisheryYearRows();
        return true;
    }
    if (order <= 0) {
        removeGridRow(r);
        edited_ = false;
        Command1[2]->setEnabled(false);
        return true;
    }
    if (!DeleteRecords(kTable, QStringLiteral("SELECT * FROM ") + kTable + QStringLiteral(" WHERE 業務コード = ? AND 整理番号 = ? AND 整列番号 = ?"), -1, true, -1,
                       {Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<int>(selected_)), Value(static_cast<int>(order))}))
        return false;
    removeGridRow(r);
    edited_ = false;
    LoadFisheryYearRows();
    return true;
}

bool Gyo_JituNen::saveFromButton()
{
    if (!ValidateYears()) {
        Command1[2]->setEnabled(true);
        return false;
    }
    // The save writes pending_, so it must not run on the result of an earlier collect; a failed
    // collect ends the attempt here.
    if (!CollectFisheryYearRows() || !SaveFisheryYearRows()) return false;
    Command1[0]->setEnabled(false);
    edited_ = false;
    LoadFisheryYearRows();
    return true;
}

void Gyo_JituNen::Cmb_SNo_Click()
{
    const int index = Cmb_SNo->currentIndex();
    // Choosing the cooperative already shown does nothing, so edits are neither asked about nor
    // reloaded.
    if (index < 0 || index == shownIndex_) return;
    if (edited_) {
        const int answer = MsgBox(QStringLiteral("調査データが変更されています。") + QStringLiteral("\r") + QStringLiteral("保存しますか？"),
                                  vbYesNo | vbExclamation, QStringLiteral("保存確認"));
        if (answer == vbYes) {
            QApplication::setOverrideCursor(Qt::WaitCursor);
            // selected_ still names the former cooperative although the combo already shows the
            // new one, so the edits are saved under the one they were made for. It changes only
            // further below.
            const bool ok = ValidateYears() && CollectFisheryYearRows() && SaveFisheryYearRows();
            QApplication::restoreOverrideCursor();
            if (!ok) {
                // Puts the combo back to the cooperative whose rows are still in the grid. This
                // does not call the handler again.
                Cmb_SNo->setCurrentIndex(shownIndex_);
                return;
            }
        }
        // Reached after a successful save and also when the user declines, in which case the edits
        // are replaced by the rows loaded next.
        Command1[0]->setEnabled(false);
    }
    shownIndex_ = index;
    selected_ = Cmb_SNo->itemData(index).toInt();
    showSelected();
    Command1[0]->setEnabled(false);
    edited_ = false;
}

void Gyo_JituNen::Command1_Click(int index)
{
    switch (index) {
    case 0: saveFromButton(); break;
    case 1: close(); break;
    case 2: {
        const int r = SS1->ActiveRow();
        if (MsgBox(QString::number(r) + QStringLiteral("行目を削除します。"), vbOKCancel | vbCritical, QStringLiteral("行削除")) != vbOK) break;
        DeleteYearRow();
        // The cursor may have landed on the spare row after the deletion, and that row cannot be
        // deleted.
        Command1[2]->setEnabled(SS1->ActiveRow() != SS1->MaxRows());
        break;
    }
    default: break;
    }
}

}  // namespace fendle
