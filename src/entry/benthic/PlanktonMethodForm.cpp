/*
 * Edits the plankton collections of one survey round at a time. Choosing a round in SS_Kai first
 * deals with the edits of the round being left, then moves district_ and round_ and loads the new
 * round into rows_ and from there into vaSpread1. Saving goes the other way: check the grid,
 * collect it into rows_, write rows_ in one transaction. The hidden 採集番号 column ties a grid row to
 * its stored row, and codes missing from the master lists are held in unlistedCells_ so that a
 * save does not lose them. While loading_ is set, onChange ignores the changes the code itself
 * makes.
 */
#include "entry/benthic/PlanktonMethodForm.h"
#include "platform/ui/UnlistedCells.h"

#include "entry/common/FormHeader.h"
#include "platform/text/MeasuredValues.h"

#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/MasterCache.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"
#include "projects/UnlistedNumbers.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace fendle {

namespace {

// Not the table of the plankton method sheet, which is T_プランクトン調査手法; the two names differ only at
// the end.
const QString kMethodTable = QStringLiteral("T_プランクトン調査方法");
// The three placeholders are filled in the order project, district, round. Each key list built
// below follows it, and statements that need a collection number append it after these.
const QString kPlanktonMethodKeyWhere = QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?");
// This name and the next are compared with the text of the chosen master entry, not with its code.
// An entry spelled differently would leave 計数方法 or 採取層 locked.
const QString kPhyto = QStringLiteral("植物プランクトン");
const QString kWaterSampling = QStringLiteral("採水法");
const QColor kLocked(0, 255, 255);
const QColor kOpen(255, 255, 255);

// Shared by all instances of the form and used up by one save. It stays set if a save fails before
// reaching the test.
bool failNextSave = false;

Value planktonMethodInteger(int32_t v) { return Value(static_cast<int>(v)); }

// Only the four combo columns may be passed: any other column would silently get the 採取層 list.
const MasterList<MasterCodeRecord>& listOf(int col)
{
    switch (col) {
    case Ptn_G_Hohou::ColClass: return MasterCacheLists.プランクトン分類マスタ;
    case Ptn_G_Hohou::ColMethod: return MasterCacheLists.プランクトン採集方法マスタ;
    case Ptn_G_Hohou::ColCounting: return MasterCacheLists.計数方法マスタ;
    default: return MasterCacheLists.採取層マスタ;
    }
}

QString namesOf(int col)
{
    QStringList names;
    const auto& list = listOf(col);
    // Starts at 1 because entry 0 is not offered, so entry i becomes choice i - 1. The tab
    // separates the choices in the combo's list.
    for (int i = 1; i <= UBound(list); ++i) names << list[i].Name;
    return names.join(QLatin1Char('\t'));
}

// A combo cell's code: choice i is entry i + 1 of the master; no choice 0.
int32_t chosenCode(const SpreadGrid* g, int col, int row)
{
    // An empty cell gives 0, which is also a real 区分 code (zooplankton). Whether a class was
    // chosen must therefore be tested on the selection, not on this result.
    const int i = g->ComboCurSelAt(col, row);
    const auto& list = listOf(col);
    return i >= 0 && i + 1 <= UBound(list) ? list[static_cast<size_t>(i + 1)].Code : 0;
}

// A stored code is shown as the last entry carrying it; none for others.
int choiceOf(int col, int32_t code)
{
    const auto& list = listOf(col);
    // With codes 4, 7, 7 in entries 1 to 3, code 7 gives choice 2 and code 9 stays -1, which
    // choose() shows as an empty cell.
    int found = -1;
    for (int i = 1; i <= UBound(list); ++i)
        if (list[static_cast<size_t>(i)].Code == code) found = i - 1;
    return found;
}

// Moves the grid's current Col and Row to the cell and leaves them there, so code that relies on
// them must set them again afterwards.
void choose(SpreadGrid* g, int col, int row, int index)
{
    g->SetCol(col);
    g->SetRow(row);
    g->SetTypeComboBoxCurSel(index);
}

void planktonMethodLockCell(SpreadGrid* g, int col, int row, bool locked)
{
    g->SetCol(col);
    g->SetRow(row);
    g->SetLock(locked);
    g->SetBackColor(locked ? kLocked : kOpen);
}

QString chosenName(const SpreadGrid* g, int col, int row)
{
    // An unlisted stored code has no selection and so gives an empty name. applyRowRules then
    // treats the governed cell as not usable and locks it.
    const int i = g->ComboCurSelAt(col, row);
    const QStringList names = g->ComboListAt(col, row);
    return i >= 0 && i < names.size() ? names[i] : QString();
}

}  // namespace

void Ptn_G_Hohou::FailNextSaveForTest(bool on) { failNextSave = on; }

Ptn_G_Hohou::Ptn_G_Hohou(QWidget* parent) : EntryForm(QStringLiteral("Ptn_G_Hohou"), QStringLiteral("動植物プランクトン調査方法"), parent)
{
    SetEnterNavigation(false);
    build();
}

void Ptn_G_Hohou::build()
{
    auto* root = new QVBoxLayout(this);
    AddDistrictHeader(this, root, Label2, LblRiver, QStringLiteral("LblRiver"));

    auto* mid = new QHBoxLayout;
    root->addLayout(mid, 1);
    Frame3 = new QGroupBox(QStringLiteral("調査地区・回選択"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto* pickLayout = new QVBoxLayout(Frame3);
    SS_Kai = new UnitGrid(QStringLiteral("SS_Kai"), Frame3);
    // The first two columns carry the district and round numbers. SS_Kai_LeaveCell and
    // markStoredRounds read them by position, so they must stay columns 1 and 2.
    SS_Kai->SetColumns({{QString(), 4, true, [](const UnitRow& u) { return QString::number(u.district->調査地区); }},
                        {QString(), 4, true, [](const UnitRow& u) { return QString::number(u.round->調査回); }},
                        {QStringLiteral("地区番号"), 10, false, [](const UnitRow& u) { return u.district->地区番号; }},
                        RoundUnitColumn(QStringLiteral("調査回"))});
    pickLayout->addWidget(SS_Kai, 1);
    mid->addWidget(Frame3, 2);

    auto* gridBox = new QGroupBox(this);
    auto* gridLayout = new QVBoxLayout(gridBox);
    vaSpread1 = new SpreadGrid(gridBox);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1->SetMaxCols(ColNumber);
    vaSpread1->SetMaxRows(0);
    const QStringList headers = {QStringLiteral("調査項目"), QStringLiteral("調査方法"),     QStringLiteral("使用機材"),
                                 QStringLiteral("計数方法"), QStringLiteral("採取層"),       QStringLiteral("試料採取深(m)"),
                                 QStringLiteral("試料採取料・\r\nろ水量(L)"), QStringLiteral("採集番号")};
    const double widths[ColNumber] = {14, 16, 16, 10, 10, 10, 10, 6};
    for (int c = 1; c <= ColNumber; ++c) {
        vaSpread1->SetHeaderText(0, c, headers[c - 1]);
        vaSpread1->SetColWidth(c, widths[c - 1]);
        // Column formats: every row, the ones added later too.
        vaSpread1->SetCol(c);
        vaSpread1->SetRow(-1);
        switch (c) {
        case ColClass:
        case ColMethod:
        case ColCounting:
        case ColLayer:
            vaSpread1->SetCellType(CellTypeComboBox);
            // The names are copied into the combos once, here, while chosenCode and choiceOf index
            // the master lists at the time of the call. The lists must be loaded before the form
            // is built and keep their order while it lives, or a choice would be saved under
            // another entry's code.
            vaSpread1->SetTypeComboBoxList(namesOf(c));
            break;
        case ColEquipment:
            vaSpread1->SetCellType(CellTypeEdit);
            vaSpread1->SetTypeMaxEditLen(kEquipmentBytes);
            break;
        case ColDepth:
            vaSpread1->SetCellType(CellTypeEdit);
            vaSpread1->SetTypeMaxEditLen(kDepthBytes);
            break;
        case ColVolume:
            // One decimal place, from -9999.9 to 9999.9. 試料採取深 is a plain text column instead, so
            // it can hold entries that are not numbers.
            vaSpread1->SetCellType(CellTypeFloat);
            vaSpread1->SetTypeFloatDecimalPlaces(1);
            vaSpread1->SetTypeNumberMin(-9999.9);
            vaSpread1->SetTypeNumberMax(9999.9);
            break;
        default:
            // The default case is 採集番号: locked and hidden from the user, but still read as text by
            // the save and the row delete. Empty text marks a row not stored yet.
            vaSpread1->SetCellType(CellTypeStaticText);
            vaSpread1->SetLock(true);
            vaSpread1->SetColHidden(true);
            break;
        }
    }
    gridLayout->addWidget(vaSpread1, 1);
    mid->addWidget(gridBox, 5);

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    buttons->addStretch();
    AddCommandButtons(buttons, Command1, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("行削除")});
    ShowTitlePictures();

    AttachGridEditMenu(vaSpread1, QStringLiteral("MM"));
    connect(SS_Kai, &UnitGrid::UnitChanging, this, &Ptn_G_Hohou::SS_Kai_LeaveCell);
    connect(vaSpread1, &SpreadGrid::Change, this, &Ptn_G_Hohou::onChange);
    connect(vaSpread1, &SpreadGrid::ComboSelChange, this, &Ptn_G_Hohou::onChange);
    // Stored codes the lists do not offer, kept under the row's 採集番号; the
    // grid's Delete empties no choice, nor such a code.
    unlistedCells_ = new UnlistedCells(vaSpread1, {ColClass, ColMethod, ColCounting, ColLayer},
                                       [this](int row) { return vaSpread1->GetText(ColNumber, row).toLongLong(); }, [this] { return loading_; });
    unlistedCells_->Watch([](int, int) { return false; });
    connect(vaSpread1, &SpreadGrid::LeaveCell, this, [this](int, int, int, int newRow, bool&) {
        // The last row is the empty spare one, so 行削除 is switched off when the cursor enters it.
        // In a grid of 4 rows, rows 1 to 3 can be deleted.
        if (vaSpread1->DataRowCnt() > 0 && newRow >= 1) Command1[2]->setEnabled(newRow != vaSpread1->MaxRows());
    });
    AppendOnTypingInTextCells(vaSpread1);
    resize(1100, 480);
}

void Ptn_G_Hohou::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::RowDeleteButton);
    InitPlanktonMethodForm();
}

// Drops the loaded collections and districts; the grid's own cells are not touched.
void Ptn_G_Hohou::ReleaseLists()
{
    rows_.clear();
    units_.districts.clear();
}

// --------------------------------------------------------------------------
// The grid's cells

void Ptn_G_Hohou::clearGrid(int rows)
{
    // The old value is put back rather than false, because this also runs inside
    // FillPlanktonMethodGrid and the round change. Clearing the flag there would let onChange
    // react to the rest of the filling.
    const bool was = loading_;
    loading_ = true;
    // Going through 0 rows discards the old ones, so no text, choice or hidden number carries over
    // into the new rows.
    vaSpread1->SetMaxRows(0);
    vaSpread1->SetMaxRows(rows);
    for (int r = 1; r <= rows; ++r) applyRowRules(r, false);
    loading_ = was;
}

// 計数方法 is usable only for "植物プランクトン", 採取層 only for "採水法"
// (by the entry's name); a locked cell keeps a stored code unless the user
// changed the governing cell (clearLocked).
void Ptn_G_Hohou::applyRowRules(int row, bool clearLocked)
{
    const bool counting = chosenName(vaSpread1, ColClass, row) == kPhyto;
    const bool layer = chosenName(vaSpread1, ColMethod, row) == kWaterSampling;
    // Clearing the choice alone is not enough: a kept unlisted code would still be collected and
    // saved, so it is dropped as well.
    if (clearLocked && !counting) {
        choose(vaSpread1, ColCounting, row, -1);
        unlistedCells_->Drop(row, ColCounting);
    }
    if (clearLocked && !layer) {
        choose(vaSpread1, ColLayer, row, -1);
        unlistedCells_->Drop(row, ColLayer);
    }
    planktonMethodLockCell(vaSpread1, ColCounting, row, !counting);
    planktonMethodLockCell(vaSpread1, ColLayer, row, !layer);
}

// One empty row always ends the grid.
void Ptn_G_Hohou::keepSpareRow()
{
    const bool was = loading_;
    loading_ = true;
    // Three rows with data give 4 grid rows and an empty grid gives 1. The same call adds a row
    // after typing in the last one and trims surplus rows after a delete.
    const int rows = std::max(vaSpread1->DataRowCnt() + 1, 1);
    if (vaSpread1->MaxRows() != rows) vaSpread1->SetMaxRows(rows);
    for (int r = 1; r <= rows; ++r) applyRowRules(r, false);
    loading_ = was;
}

void Ptn_G_Hohou::onChange(int col, int row)
{
    if (loading_ || row < 1) return;
    // Only these two columns govern others. The change came from the user, so codes in cells that
    // become locked are cleared, unlike on loading.
    if (col == ColClass || col == ColMethod) applyRowRules(row, true);
    Command1[0]->setEnabled(true);
    Command1[2]->setEnabled(true);
    if (row == vaSpread1->MaxRows()) keepSpareRow();
}

// --------------------------------------------------------------------------
// Start-up and the round list

void Ptn_G_Hohou::InitPlanktonMethodForm()
{
    loading_ = true;
    Command1[0]->setEnabled(false);
    Label2[0]->setText(QString::number(SurveyContext.業務コード));
    Label2[1]->setText(SurveyContext.業務名);
    Label2[4]->setText(QString::number(SurveyContext.調査年度) + QStringLiteral("年"));
    LblRiver->setText(QStringLiteral("ダム名"));
    Label2[2]->setText(CurrentGyomu.ダム名);
    SurveyContext.調査回 = 1;
    // Rounds are loaded only once the districts are there. The list is filled in either case, and
    // an empty one leaves the form without a round to edit.
    if (units_.LoadDistricts(QStringLiteral("T_プランクトン調査地区"), CurrentGyomu.業務コード, std::nullopt))
        units_.LoadRounds(QStringLiteral("T_プランクトン調査回"));
    SS_Kai->Fill(units_.Rows(UnitList::Level::Round));
    markStoredRounds();
    const bool any = SS_Kai->MaxRows() > 0;
    Frame3->setEnabled(any);
    Command1[2]->setEnabled(any);
    // Must be cleared before the selection below, which starts the normal round change. district_
    // and round_ get their values only there.
    loading_ = false;
    if (!any) {
        clearGrid(0);
        Command1[2]->setEnabled(false);
        return;
    }
    SS_Kai->Select(1, 3);
}

void Ptn_G_Hohou::markStoredRounds()
{
    ColourUnitRowsByTable(SS_Kai, kMethodTable, CurrentGyomu.業務コード, {{QStringLiteral("調査地区"), 1}, {QStringLiteral("調査回"), 2}});
}

// --------------------------------------------------------------------------
// One round's collections

bool Ptn_G_Hohou::LoadPlanktonMethodRows()
{
    rows_.clear();
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(kMethodTable, rs, QStringLiteral("SELECT * FROM ") + kMethodTable + kPlanktonMethodKeyWhere + QStringLiteral(" ORDER BY 整列番号, 採集番号"),
                           false, kRsReadOnly, {planktonMethodInteger(CurrentGyomu.業務コード), planktonMethodInteger(district_), planktonMethodInteger(round_)}))
            return false;
        for (; !rs->Eof(); rs->MoveNext()) {
            Collection c;
            c.採集番号 = rs->Fields(QStringLiteral("採集番号")).LngOr(0);
            // A missing 区分 becomes -1 because 0 is a valid class; as 0 it would be shown as
            // zooplankton.
            c.区分 = rs->Fields(QStringLiteral("区分")).LngOr(-1);
            c.調査方法コード = rs->Fields(QStringLiteral("調査方法コード")).LngOr(-1);
            c.使用機材 = rs->Fields(QStringLiteral("使用機材")).StrOr();
            c.計数方法コード = rs->Fields(QStringLiteral("計数方法コード")).LngOr(0);
            c.採取層コード = rs->Fields(QStringLiteral("採取層コード")).LngOr(0);
            c.試料採取深1 = rs->Fields(QStringLiteral("試料採取深1")).StrOr();
            c.試料採取量1 = StoredMeasure(rs->Fields(QStringLiteral("試料採取量1")).Value());
            rows_.push_back(c);
        }
        CloseRecordset(rs);
        return !rows_.empty();
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString());
        rows_.clear();
        return false;
    }
}

void Ptn_G_Hohou::FillPlanktonMethodGrid()
{
    const bool was = loading_;
    loading_ = true;
    vaSpread1->SetReDraw(false);
    const int n = static_cast<int>(rows_.size());
    // One row more than there are collections, for the spare row at the end.
    clearGrid(n + 1);
    unlistedCells_->Clear();
    for (int r = 1; r <= n; ++r) {
        const Collection& c = rows_[static_cast<size_t>(r - 1)];
        // The number has to be in the cell before Keep is called below, since unlistedCells_ finds
        // its codes through the row's 採集番号.
        vaSpread1->SetText(ColNumber, r, QString::number(c.採集番号));
        for (const auto& [col, code] : {std::pair{ColClass, c.区分}, std::pair{ColMethod, c.調査方法コード}, std::pair{ColCounting, c.計数方法コード},
                                        std::pair{ColLayer, c.採取層コード}}) {
            choose(vaSpread1, col, r, choiceOf(col, code));
            // Codes of 0 or less are handed over as -1, so an empty 計数方法 or 採取層, read as 0, is not
            // taken for an unlisted code.
            unlistedCells_->Keep(r, col, code > 0 ? code : -1);
        }
        vaSpread1->SetText(ColEquipment, r, c.使用機材);
        vaSpread1->SetText(ColDepth, r, c.試料採取深1);
        vaSpread1->SetText(ColVolume, r, MeasuredCellText(c.試料採取量1));
        // Runs after the choices are set because the locks depend on the chosen names. With false,
        // a code stored in a locked cell survives loading and saving.
        applyRowRules(r, false);
    }
    vaSpread1->SetReDraw(true);
    loading_ = was;
}

bool Ptn_G_Hohou::CheckPlanktonMethodRows()
{
    const int last = vaSpread1->DataRowCnt();
    // A stored code the list does not offer, kept for its cell, is given.
    const auto required = [this](int col, int r) {
        return unlistedCells_->Keeps(r, col) || CheckGridRequired(vaSpread1, col, r);
    };
    // The spare row is not counted, but an empty row between filled ones is, and it fails here.
    for (int r = 1; r <= last; ++r)
        if (!required(ColClass, r) || !required(ColMethod, r)) return false;
    // No two rows alike over columns 1-7 (a kept code counts as its cell's content).
    auto rowKey = [this](int r) {
        QStringList k;
        // 採集番号 is left out, as it would make every stored row unique. Combo cells give choice/kept
        // code: two different unlisted codes 7 and 9 read "-1/7" and "-1/9" and are not taken as
        // alike, although both cells are empty.
        for (int c = ColClass; c <= ColVolume; ++c)
            k << ((c == ColClass || c == ColMethod || c == ColCounting || c == ColLayer)
                      ? QString::number(vaSpread1->ComboCurSelAt(c, r)) + u'/' + QString::number(unlistedCells_->Code(r, c, 0))
                      : vaSpread1->GetText(c, r).trimmed());
        return k.join(QLatin1Char('\t'));
    };
    for (int a = 1; a <= last; ++a)
        for (int b = a + 1; b <= last; ++b)
            if (rowKey(a) == rowKey(b)) {
                ShowErrorMessage(QStringLiteral("内容が重複している行があります。"), vbCritical);
                // The cursor goes to the later of the two rows.
                FocusGridCell(vaSpread1, ColClass, b);
                return false;
            }
    return true;
}

bool Ptn_G_Hohou::CollectPlanktonMethodRows()
{
    try {
        // Filled in a local list first, so rows_ keeps its former content if a conversion throws.
        std::vector<Collection> rows;
        for (int r = 1; r <= vaSpread1->DataRowCnt(); ++r) {
            Collection c;
            // The kept unlisted code wins; the code of the visible choice is only the fallback.
            c.区分 = unlistedCells_->Code(r, ColClass, chosenCode(vaSpread1, ColClass, r));
            c.調査方法コード = unlistedCells_->Code(r, ColMethod, chosenCode(vaSpread1, ColMethod, r));
            c.使用機材 = vaSpread1->GetText(ColEquipment, r).trimmed();
            c.計数方法コード = unlistedCells_->Code(r, ColCounting, chosenCode(vaSpread1, ColCounting, r));
            c.採取層コード = unlistedCells_->Code(r, ColLayer, chosenCode(vaSpread1, ColLayer, r));
            c.試料採取深1 = vaSpread1->GetText(ColDepth, r).trimmed();
            const QString v = vaSpread1->GetText(ColVolume, r).trimmed();
            c.試料採取量1 = MeasuredCellValue(v);
            const QString n = vaSpread1->GetText(ColNumber, r).trimmed();
            // An empty number becomes -1, which sends the row to the INSERT branch of the save.
            c.採集番号 = n.isEmpty() ? -1 : vb::CLng(Value(n));
            rows.push_back(c);
        }
        rows_ = std::move(rows);
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

bool Ptn_G_Hohou::SavePlanktonMethodRows()
{
    // The rows are written under the current district_ and round_, so these must still name the
    // round shown in the grid.
    const SqlParams key = {planktonMethodInteger(CurrentGyomu.業務コード), planktonMethodInteger(district_), planktonMethodInteger(round_)};
    try {
        WorkspaceTransaction tx;
        tx.require();
        Database& db = *AppDb.InputDb;
        // New collections go on above the round's largest stored number and
        // the largest ever given out in the round (read inside the
        // transaction), so a deleted number is never given again.
        const Value top = db.Scalar(QStringLiteral("SELECT Max(採集番号) FROM ") + kMethodTable + kPlanktonMethodKeyWhere, key);
        // Max over a round without rows is Null, which counts as 0.
        const int32_t largest = top.isNull() || top.isEmpty() ? 0 : vb::CLng(top);
        const QString series = RoundNumberSeries(kMethodTable, CurrentGyomu.業務コード, district_, round_);
        int32_t order = 0;
        for (const Collection& c : rows_) {
            ++order;
            // The order matches the SET list of the UPDATE and the tail of the INSERT's column
            // list. The UPDATE puts the key and number after these values, the INSERT before them;
            // a new column has to be added in all three places.
            const SqlParams values = {planktonMethodInteger(c.調査方法コード), planktonMethodInteger(c.区分),          TextOrNull(c.使用機材), TextOrNull(c.試料採取深1),
                                      c.試料採取量1,      planktonMethodInteger(c.計数方法コード), planktonMethodInteger(c.採取層コード), planktonMethodInteger(order)};
            long written = 0;
            bool stored = false;
            // A number alone does not prove that the row still exists. If it has gone from the
            // table, the collection is inserted again under a new number.
            if (c.採集番号 > 0) {
                SqlParams p = key;
                p.push_back(planktonMethodInteger(c.採集番号));
                stored = vb::CLng(db.Scalar(QStringLiteral("SELECT Count(*) FROM ") + kMethodTable + kPlanktonMethodKeyWhere + QStringLiteral(" AND 採集番号 = ?"), p)) > 0;
            }
            if (stored) {
                SqlParams p = values;
                p.insert(p.end(), key.begin(), key.end());
                p.push_back(planktonMethodInteger(c.採集番号));
                written = db.Execute(QStringLiteral("UPDATE ") + kMethodTable +
                                         QStringLiteral(" SET 調査方法コード = ?, 区分 = ?, 使用機材 = ?, 試料採取深1 = ?, 試料採取量1 = ?, 計数方法コード = ?, "
                                                        "採取層コード = ?, 整列番号 = ?") +
                                         kPlanktonMethodKeyWhere + QStringLiteral(" AND 採集番号 = ?"),
                                     p);
            } else {
                SqlParams p = key;
                p.push_back(planktonMethodInteger(TakeNextNumber(series, 1, largest)));
                p.insert(p.end(), values.begin(), values.end());
                written = db.Execute(QStringLiteral("INSERT INTO ") + kMethodTable +
                                         QStringLiteral(" (業務コード, 調査地区, 調査回, 採集番号, 調査方法コード, 区分, 使用機材, 試料採取深1, 試料採取量1, "
                                                        "計数方法コード, 採取層コード, 整列番号) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                                     p);
            }
            // An UPDATE or INSERT that does not hit exactly one row ends the save before the
            // commit, so the round is not saved in part.
            if (written != 1) throw VbError(3021, QStringLiteral("調査方法の行を書き込めませんでした。"));
        }
        if (failNextSave) {
            failNextSave = false;
            throw VbError(3021, QStringLiteral("書き込みに失敗しました。"));
        }
        // The update mark belongs to the same transaction: if it cannot be recorded, the rows are
        // not committed either.
        if (!MarkTableUpdated(kMethodTable, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

// --------------------------------------------------------------------------
// Handlers

void Ptn_G_Hohou::SS_Kai_LeaveCell(int, int newRow, bool& cancel)
{
    if (newRow < 1 || newRow > SS_Kai->MaxRows()) return;
    // Comes before district_ and round_ change, because the save inside it writes under the old
    // ones. When it returns false the form stays on the old round with its edits.
    if (!LeaveUnit([this] { return CheckPlanktonMethodRows() && CollectPlanktonMethodRows() && SavePlanktonMethodRows(); },
                   [this] { markStoredRounds(); }, cancel))
        return;
    district_ = SS_Kai->Number(1, newRow);
    round_ = SS_Kai->Number(2, newRow);
    SurveyContext.調査地区 = district_;
    SurveyContext.調査回 = round_;
    loading_ = true;
    if (LoadPlanktonMethodRows()) {
        FillPlanktonMethodGrid();
        Command1[2]->setEnabled(true);
    } else {
        clearGrid(1);
        Command1[2]->setEnabled(false);
    }
    vaSpread1->SetActiveCell(ColClass, 1);
    loading_ = false;
    // The freshly loaded round has no edits, so 保存 is off until onChange enables it.
    Command1[0]->setEnabled(false);
    ShowDistrictLineOf(LblRiver, Label2[2], Label2[3], true, units_.districts, district_);
}

void Ptn_G_Hohou::Command1_Click(int index)
{
    switch (index) {
    case 0: {
        Hourglass wait;
        if (!CheckPlanktonMethodRows()) {
            // The cursor may have been moved to the faulty row, so 行削除 is set again for the row
            // that is active now.
            const int a = vaSpread1->ActiveRow();
            Command1[2]->setEnabled(a >= 1 && a != vaSpread1->MaxRows());
            return;
        }
        // A failed save keeps the grid as typed and 保存 enabled.
        if (!CollectPlanktonMethodRows() || !SavePlanktonMethodRows()) return;
        // The cursor is remembered because the refill rebuilds all rows; the row is limited to the
        // new grid, so row 5 of a grid that now has 4 becomes 4.
        const int col = std::max(1, vaSpread1->ActiveCol());
        const int row = vaSpread1->ActiveRow();
        loading_ = true;
        // Reading back is needed, not just cosmetic: new rows get their 採集番号 only in the database.
        // Without it their hidden cells would stay empty and the next save would insert them a
        // second time.
        if (LoadPlanktonMethodRows()) FillPlanktonMethodGrid();
        else clearGrid(1);
        vaSpread1->SetActiveCell(col, std::min(std::max(row, 1), vaSpread1->MaxRows()));
        loading_ = false;
        markStoredRounds();
        Command1[0]->setEnabled(false);
        break;
    }
    case 1: close(); break;
    case 2: {
        const int n = vaSpread1->ActiveRow();
        if (n < 1 || n > vaSpread1->MaxRows() || SS_Kai->MaxRows() == 0) return;
        const QString number = vaSpread1->GetText(ColNumber, n).trimmed();
        // A stored collection: refused while rows no window gives back name it; the rows of other lists that go with it are told.
        const QString question = QString::number(n) + QStringLiteral("行目を削除します。");
        if (number.isEmpty() ? MsgBox(question, vbOKCancel | vbCritical, QStringLiteral("行削除")) != vbOK
                             : !ConfirmParentDelete(SurveyParent::Spot(kMethodTable, CurrentGyomu.業務コード, district_, round_,
                                                                       static_cast<int32_t>(vb::CLng(Value(number)))),
                                                    question, QStringLiteral("行削除")))
            return;
        // A row never saved exists only in the grid and skips the database part.
        if (!number.isEmpty()) {
            // The round's largest number is kept as given out with the delete,
            // so the next new collection never takes the deleted number again.
            try {
                WorkspaceTransaction tx;
                tx.require();
                const SqlParams key = {planktonMethodInteger(CurrentGyomu.業務コード), planktonMethodInteger(district_), planktonMethodInteger(round_)};
                // Read before the cascade removes the row. With numbers 1, 2 and 3 and row 3
                // deleted, the maximum is 3 here but would be 2 afterwards.
                const Value top = AppDb.InputDb->Scalar(QStringLiteral("SELECT Max(採集番号) FROM ") + kMethodTable + kPlanktonMethodKeyWhere, key);
                KeepNumberGiven(RoundNumberSeries(kMethodTable, CurrentGyomu.業務コード, district_, round_), top.isNullOrEmpty() ? 0 : vb::CLng(top));
                // Returning here skips both the commit and the removal from the grid, so the row
                // stays visible.
                if (!DeleteSurveyUnitCascade(kBunyaPlankton, CurrentGyomu.業務コード, kLevelCollection, district_, round_, vb::CLng(Value(number)), 0))
                    return;
                tx.commit();
            } catch (const VbError& e) {
                ShowErrorMessage(&e.info(), QString());
                return;
            }
        }
        // Only this one row leaves the grid, and other unsaved edits stay pending. The gap in 整列番号
        // does no harm, since loading only sorts by it and the next save numbers the rows from 1
        // again.
        loading_ = true;
        vaSpread1->SetRow(n);
        vaSpread1->SetRow2(n);
        vaSpread1->SetAction(ActionDeleteRow);
        loading_ = false;
        keepSpareRow();
        if (vaSpread1->DataRowCnt() > 0) {
            Command1[2]->setEnabled(vaSpread1->ActiveRow() != vaSpread1->MaxRows());
        } else {
            // With no data rows left there is nothing to save or delete, so both buttons go off.
            Command1[0]->setEnabled(false);
            Command1[2]->setEnabled(false);
        }
        markStoredRounds();
        break;
    }
    default: break;
    }
}

}  // namespace fendle
