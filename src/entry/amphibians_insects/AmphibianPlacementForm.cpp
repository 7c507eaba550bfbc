/*
 * Edits the trap placements of one survey round at a time: rounds are listed in SS_Kai, and the
 * chosen round's placements fill vaSpread1. Choosing a round sets SurveyContext, finds its setting
 * and loads the stored rows into records_, from which the grid is filled. Saving, by button or on
 * leaving a round, runs the other way: the grid is checked, read back into records_, then written
 * in one transaction, and the steps must keep that order. The flag loading_ is up while code fills
 * the grid, so that its own writes are not taken for the user's edits.
 */
#include "entry/amphibians_insects/AmphibianPlacementForm.h"
#include "platform/ui/UnlistedCells.h"

#include "entry/common/FormHeader.h"
#include "platform/text/MeasuredValues.h"
#include "entry/common/ResultGrid.h"
#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/MasterCache.h"
#include "foundation/RecordKeys.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/SurveySetting.h"
#include "foundation/UpdateNotices.h"
#include "platform/db/Database.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <map>

namespace fendle {

namespace {

const QString kPlacementTable = QStringLiteral("T_両爬哺調査種類T");
const QString kEnterData = QStringLiteral("データを入力してください。");
const QColor kOpenCell(255, 255, 255);
const QColor kLockedCell(0, 255, 255);

// Keys and numbers go to the database as doubles, which hold whole numbers exactly up to 2^53.
Value placementInteger(int64_t v) { return Value(static_cast<double>(v)); }
// A blank cell counts as 0 and does not reach CLng; an empty 設置数 therefore fails the "greater than
// 0" check in CheckTrapPlacements.
int32_t placementCellNumber(const QString& t) { return t.trimmed().isEmpty() ? 0 : vb::CLng(Value(t.trimmed())); }

// The 1-based master entry of a list position (from 0); 0 for none.
int32_t placementCodeAt(const MasterList<MasterCodeRecord>& list, int sel, int32_t none)
{
    // Combo positions start at 0 and the master list at 1, hence the shift. With five entries,
    // position 4 gives list[5], while position 5 and "nothing chosen" (-1) both give the fallback.
    return sel < 0 || sel + 1 > UBound(list) ? none : list[sel + 1].Code;
}

// The reverse of placementCodeAt: a code held in list[3] gives position 2. If a code occurs twice
// the first entry wins, and a code not in the list gives -1, which leaves the combo without a
// choice.
int placementPositionOf(const MasterList<MasterCodeRecord>& list, int32_t code)
{
    for (int i = 1; i <= UBound(list); ++i)
        if (list[i].Code == code) return i - 1;
    return -1;
}

// Joins the entries with tabs in master order, without skipping blank ones. placementCodeAt turns
// a combo position straight into a list index, so filtering or sorting here would make rows store
// the wrong code.
QString placementNames(const MasterList<MasterCodeRecord>& list, bool remarks)
{
    QStringList names;
    for (int i = 1; i <= UBound(list); ++i) names << (remarks ? list[i].Remark : list[i].Name);
    return names.join(QLatin1Char('\t'));
}

}  // namespace

// The widgets must exist before setUpGrid defines their columns. No data is read here; that waits
// for Form_Load.
Ryo_G_Syurui::Ryo_G_Syurui(QWidget* parent) : EntryForm(QStringLiteral("Ryo_G_Syurui"), QStringLiteral("両爬哺種類データ入力"), parent)
{
    build();
    setUpGrid();
}

void Ryo_G_Syurui::build()
{
    auto* root = new QVBoxLayout(this);
    AddDistrictHeader(this, root, Label2, Label1_3, QStringLiteral("Label1(3)"), 80);
    auto* mid = new QHBoxLayout;
    root->addLayout(mid, 1);

    Frame1_0 = new QGroupBox(QStringLiteral("調査地区・調査回選択"), this);
    Frame1_0->setObjectName(QStringLiteral("Frame1(0)"));
    auto* left = new QVBoxLayout(Frame1_0);
    SS_Kai = new UnitGrid(QStringLiteral("SS_Kai"), Frame1_0);
    left->addWidget(SS_Kai, 1);
    mid->addWidget(Frame1_0, 2);

    Frame1_1 = new QGroupBox(this);
    Frame1_1->setObjectName(QStringLiteral("Frame1(1)"));
    auto* right = new QVBoxLayout(Frame1_1);
    vaSpread1 = new SpreadGrid(Frame1_1);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    right->addWidget(vaSpread1, 1);
    mid->addWidget(Frame1_1, 6);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    // The order of the captions gives the index that Command1_Click switches on: 0 saves, 1
    // closes, 2 deletes the row.
    AddCommandButtons(buttons, Command1, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("行削除")});
    ShowTitlePictures(DataFormTitleArray());
    root->addLayout(buttons);

    // The handler receives cancel by reference and can thus keep the user on the old round when
    // its data cannot be saved.
    connect(SS_Kai, &UnitGrid::UnitChanging, this, &Ryo_G_Syurui::SS_Kai_LeaveCell);
    // Handles edits by the user only. A changed kind first opens or locks the free text beside it;
    // an edit in the last row then adds the next blank one, so a grid of one row has two after its
    // first entry.
    connect(vaSpread1, &SpreadGrid::Change, this, [this](int col, int row) {
        if (loading_) return;
        if (col == ColKind && row >= 1) applyKindRule(row, true);
        // The grid always ends with one empty row.
        if (row == vaSpread1->MaxRows()) vaSpread1->SetMaxRows(row + 1);
        markEdited();
    });
    connect(vaSpread1, &SpreadGrid::LeaveCell, this, [this](int, int, int, int newRow, bool&) { followRow(newRow); });
    // Delete (key code 46) on the setting place empties the combo choice. The key is then
    // swallowed, and Change is emitted by hand so that the clearing enables 保存 and extends the
    // grid just as a typed edit does.
    connect(vaSpread1, &SpreadGrid::KeyDown, this, [this](int& keyCode, int) {
        const int col = vaSpread1->ActiveCol(), row = vaSpread1->ActiveRow();
        if (keyCode == 46 && col == ColPlace && ClearSelectionOnDelete(this, keyCode)) {
            keyCode = 0;
            Q_EMIT vaSpread1->Change(col, row);
        }
    });
    // Stored trap kinds and places the lists do not offer, kept under the
    // row's 設置場所ID; Delete drops a kept place, as it empties a chosen one.
    unlistedCells_ = new UnlistedCells(vaSpread1, {ColKind, ColPlace}, [this](int row) { return static_cast<int64_t>(vb::Val(vaSpread1->GetText(ColId, row))); },
                                       [this] { return loading_; });
    unlistedCells_->Watch([](int col, int) { return col == ColPlace; });
    // 編集 on a right click: コピー, and 貼付け adding rows for the lines pasted.
    AttachGridEditMenu(vaSpread1, QStringLiteral("MM"));
    resize(1100, 520);
}

void Ryo_G_Syurui::setUpGrid()
{
    // The columns must stand in the order of KaiColumn, because the handlers read district and
    // round back by those numbers.
    SS_Kai->SetColumns({{QStringLiteral("地区"), 4, true, [](const UnitRow& u) { return QString::number(u.district->調査地区); }},
                        {QStringLiteral("回"), 4, true, [](const UnitRow& u) { return QString::number(u.round->調査回); }},
                        {QString(), 8, false, [](const UnitRow& u) { return u.district->地区番号; }},
                        RoundUnitColumn(QString())});
    vaSpread1->SetMaxCols(ColId);
    vaSpread1->SetMaxRows(1);
    const QStringList headers = {QStringLiteral("トラップ\r\n箇所番号"), QStringLiteral("トラップの種類・名称"), QStringLiteral("種類その他"),
                                 QStringLiteral("餌の種類"),           QStringLiteral("設置環境"),             QStringLiteral("設置数"),
                                 QStringLiteral("回収数"),             QStringLiteral("GIS\r\nリンクキー"),    QStringLiteral("設置場所ID")};
    // Headers and widths are both read at c - 1, so each needs one entry per Column value, in the
    // same order, up to ColId.
    const double widths[ColId] = {8, 18, 14, 14, 16, 6, 6, 8, 6};
    for (int c = 1; c <= ColId; ++c) {
        vaSpread1->SetHeaderText(0, c, headers[c - 1]);
        vaSpread1->SetColWidth(c, widths[c - 1]);
        // Row -1 addresses the whole column, so the cell type also holds for rows added later.
        vaSpread1->SetRow(-1);
        vaSpread1->SetCol(c);
        switch (c) {
        case ColNumber:
        case ColSet:
        case ColCollected:
            vaSpread1->SetCellType(CellTypeInteger);
            vaSpread1->SetTypeNumberMin(0);
            vaSpread1->SetTypeNumberMax(9999);
            break;
        case ColKind:
        case ColPlace: vaSpread1->SetCellType(CellTypeComboBox); break;
        case ColKindOther:
        case ColBait: vaSpread1->SetTypeMaxEditLen(100); break;
        default:
            // Reached by ColKey and ColId. The map link key and 設置場所ID travel hidden in the row
            // itself, so a row still knows its stored placement after rows above it are deleted.
            vaSpread1->SetLock(true);
            vaSpread1->SetColHidden(true);
            break;
        }
    }
}

void Ryo_G_Syurui::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::RowDeleteButton);
    InitSyuruiForm();
}

void Ryo_G_Syurui::ReleaseLists()
{
    records_.clear();
    units_.districts.clear();
}

// Fills the header, the combo lists and the round list, then chooses the first round. The combo
// lists must be in place before any placement is shown, since showing a row sets a combo position.
void Ryo_G_Syurui::InitSyuruiForm()
{
    loading_ = true;
    Command1[0]->setEnabled(false);
    // Systemflag 1 works with dams, other values with rivers. The dam's name is known at once; the
    // rest of the district line is written when a round is chosen.
    const bool dam = AppConfig.Systemflag == 1;
    Label1_3->setText(dam ? QStringLiteral("ダム名") : QStringLiteral("河川名"));
    Label2[0]->setText(QString::number(SurveyContext.業務コード));
    Label2[1]->setText(SurveyContext.業務名);
    Label2[4]->setText(QString::number(SurveyContext.調査年度) + QStringLiteral("年"));
    if (dam) Label2[2]->setText(CurrentGyomu.ダム名);
    // The two combos show different texts of their masters: the kinds show Name, the setting
    // places show Remark.
    for (const auto& [col, list] : {std::pair{ColKind, placementNames(MasterCacheLists.両爬哺トラップ種類マスタ, false)},
                                    std::pair{ColPlace, placementNames(MasterCacheLists.環境類型マスタ, true)}}) {
        vaSpread1->SetRow(-1);
        vaSpread1->SetCol(col);
        vaSpread1->SetTypeComboBoxList(list);
    }
    // The free text starts locked in every row, and applyKindRule opens it row by row.
    vaSpread1->SetRow(-1);
    vaSpread1->SetCol(ColKindOther);
    vaSpread1->SetLock(true);
    vaSpread1->SetBackColor(kLockedCell);

    // Rounds hang on districts, so they are loaded only if the districts were.
    if (units_.LoadDistricts(QStringLiteral("T_両爬哺調査地区"), SurveyContext.業務コード, std::nullopt)) units_.LoadRounds(QStringLiteral("T_両爬哺調査回T"));
    SS_Kai->Fill(units_.Rows(UnitList::Level::Round));
    ColourUnitList();
    loading_ = false;
    // With no round there is no setting to store under, so the placement side is emptied and
    // disabled and no round is selected.
    if (SS_Kai->MaxRows() == 0) {
        vaSpread1->SetMaxRows(0);
        Frame1_1->setEnabled(false);
        Command1[2]->setEnabled(false);
        return;
    }
    SS_Kai->Select(1, KaiNumber);
}

// Marks the rounds that hold at least one stored placement. It counts in the database and not in
// the grid, so it has to run again after each save or delete.
void Ryo_G_Syurui::ColourUnitList()
{
    ColourUnitRows(SS_Kai, [this](int row) {
        try {
            return vb::CLng(AppDb.InputDb->Scalar(
                       QStringLiteral("SELECT Count(*) FROM T_両爬哺調査種類T AS p INNER JOIN T_両爬哺調査設定 AS s ON p.調査設定ID = s.調査設定ID "
                                      "WHERE s.業務コード = ? AND s.調査地区 = ? AND s.調査回 = ?"),
                       {placementInteger(SurveyContext.業務コード), placementInteger(SS_Kai->Number(KaiDistrict, row)),
                        placementInteger(SS_Kai->Number(KaiRound, row))})) > 0;
        } catch (const VbError&) {
            // A failed count is treated as "no placements", so a database error changes the colour
            // of a row and does not stop the list.
            return false;
        }
    });
}

void Ryo_G_Syurui::markEdited()
{
    if (loading_) return;
    Command1[0]->setEnabled(true);
    followRow(vaSpread1->ActiveRow());
}

void Ryo_G_Syurui::followRow(int row)
{
    // 行削除 for a row holding data, never for the trailing blank row.
    Command1[2]->setEnabled(row >= 1 && row < vaSpread1->MaxRows() && RowHasData(vaSpread1, row));
}

// The トラップ種類その他 cell is open beside その他, and beside a stored kind
// the list does not offer, whose text stays as stored until a kind is chosen.
void Ryo_G_Syurui::applyKindRule(int row, bool clear)
{
    // Without a choice the code is -1, which differs from 99, so a row with no kind keeps its free
    // text locked.
    const int32_t kind = placementCodeAt(MasterCacheLists.両爬哺トラップ種類マスタ, vaSpread1->ComboCurSelAt(ColKind, row), -1);
    const bool open = kind == kOtherKind || unlistedCells_->Keeps(row, ColKind);
    // The former state is put back instead of false, because ShowTrapPlacementRows calls this
    // while it is itself loading.
    const bool was = loading_;
    loading_ = true;
    vaSpread1->SetRow(row);
    vaSpread1->SetCol(ColKindOther);
    vaSpread1->SetLock(!open);
    vaSpread1->SetBackColor(open ? kOpenCell : kLockedCell);
    // Text is dropped only after a change by the user; when stored rows are shown, clear is false.
    if (!open && clear) vaSpread1->SetText(ColKindOther, row, QString());
    loading_ = was;
}

void Ryo_G_Syurui::clearGrid()
{
    const bool was = loading_;
    loading_ = true;
    // Going through 0 rows discards the old contents along with the rows; the single row added
    // afterwards is the blank entry row.
    vaSpread1->SetMaxRows(0);
    vaSpread1->SetMaxRows(1);
    vaSpread1->SetRow(-1);
    vaSpread1->SetCol(ColKindOther);
    vaSpread1->SetLock(true);
    vaSpread1->SetBackColor(kLockedCell);
    loading_ = was;
}

// --------------------------------------------------------------------------
// Load, show, read, check, save

bool Ryo_G_Syurui::LoadTrapPlacements()
{
    records_.clear();
    RecordsetPtr rs;
    try {
        // In the order they were made, so the rows keep their places.
        if (!OpenRecordset(kPlacementTable, rs, QStringLiteral("SELECT * FROM T_両爬哺調査種類T WHERE 調査設定ID = ? ORDER BY 設置場所ID"), true,
                           kRsReadOnly, {placementInteger(SurveyContext.調査設定ID)}))
            return false;
        for (; !rs->Eof(); rs->MoveNext()) {
            TrapPlacementRecord p;
            p.設置場所ID = static_cast<int64_t>(rs->Fields(QStringLiteral("設置場所ID")).Dbl());
            p.トラップ箇所番号 = rs->Fields(QStringLiteral("トラップ箇所番号")).Lng();
            p.トラップ種類コード = rs->Fields(QStringLiteral("トラップ種類コード")).Lng();
            p.トラップ種類その他 = rs->Fields(QStringLiteral("トラップ種類その他")).StrOr();
            p.餌の種類 = rs->Fields(QStringLiteral("餌の種類")).StrOr();
            p.設置環境 = rs->Fields(QStringLiteral("設置環境")).Lng();
            // A missing 設置数 becomes 0, while a missing 回収数 stays Null, so "not given" remains
            // distinct from "none recovered".
            p.設置数 = rs->Fields(QStringLiteral("設置数")).LngOr(0);
            p.回収数 = WholeMeasure(rs->Fields(QStringLiteral("回収数")).Value());
            p.GISリンクキー = rs->Fields(QStringLiteral("GISリンクキー")).StrOr();
            records_.push_back(p);
        }
        CloseRecordset(rs);
        return !records_.empty();
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString());
        // Rows read before the error are dropped, so a partial list is not shown as the round's
        // full contents.
        records_.clear();
        return false;
    }
}

void Ryo_G_Syurui::ShowTrapPlacementRows()
{
    const bool was = loading_;
    loading_ = true;
    vaSpread1->SetReDraw(false);
    clearGrid();
    // One row more than the records, for the blank entry row: three placements give four rows.
    vaSpread1->SetMaxRows(static_cast<int>(records_.size()) + 1);
    unlistedCells_->Clear();
    int r = 1;
    for (const TrapPlacementRecord& p : records_) {
        vaSpread1->SetText(ColId, r, QString::number(p.設置場所ID));
        vaSpread1->SetText(ColNumber, r, QString::number(p.トラップ箇所番号));
        vaSpread1->SetRow(r);
        vaSpread1->SetCol(ColKind);
        vaSpread1->SetTypeComboBoxCurSel(placementPositionOf(MasterCacheLists.両爬哺トラップ種類マスタ, p.トラップ種類コード));
        vaSpread1->SetCol(ColPlace);
        vaSpread1->SetTypeComboBoxCurSel(placementPositionOf(MasterCacheLists.環境類型マスタ, p.設置環境));
        // For a code the list lacks, the combo position is -1 and the code would be lost on the
        // next save; it is handed over here for ReadTrapPlacementRows to ask for. This must come
        // before applyKindRule, which opens the free text for a kept kind.
        unlistedCells_->Keep(r, ColKind, p.トラップ種類コード);
        unlistedCells_->Keep(r, ColPlace, p.設置環境);
        applyKindRule(r, false);
        vaSpread1->SetText(ColKindOther, r, p.トラップ種類その他);
        vaSpread1->SetText(ColBait, r, p.餌の種類);
        vaSpread1->SetText(ColSet, r, QString::number(p.設置数));
        vaSpread1->SetText(ColCollected, r, MeasuredCellText(p.回収数));
        vaSpread1->SetText(ColKey, r, p.GISリンクキー);
        ++r;
    }
    vaSpread1->SetReDraw(true);
    loading_ = was;
}

// Collects the rows in a local list and replaces records_ only when all have been converted, so a
// bad cell leaves the former records untouched. The last row is the blank entry row and is not
// read.
bool Ryo_G_Syurui::ReadTrapPlacementRows()
{
    std::vector<TrapPlacementRecord> rows;
    try {
        for (int r = 1; r < vaSpread1->MaxRows(); ++r) {
            if (!RowHasData(vaSpread1, r)) continue;
            TrapPlacementRecord p;
            // A row added by the user has an empty id cell, which reads as 0 and makes
            // SaveTrapPlacements add it as a new placement.
            p.設置場所ID = static_cast<int64_t>(vb::Val(vaSpread1->GetText(ColId, r)));
            p.トラップ箇所番号 = placementCellNumber(vaSpread1->GetText(ColNumber, r));
            // The combo choice is turned into a code, or -1 without one, and unlistedCells_ may
            // then supply the stored code it keeps for this cell.
            p.トラップ種類コード =
                unlistedCells_->Code(r, ColKind, placementCodeAt(MasterCacheLists.両爬哺トラップ種類マスタ, vaSpread1->ComboCurSelAt(ColKind, r), -1));
            p.トラップ種類その他 = vaSpread1->GetText(ColKindOther, r);
            p.餌の種類 = vaSpread1->GetText(ColBait, r);
            p.設置環境 = unlistedCells_->Code(r, ColPlace, placementCodeAt(MasterCacheLists.環境類型マスタ, vaSpread1->ComboCurSelAt(ColPlace, r), -1));
            p.設置数 = placementCellNumber(vaSpread1->GetText(ColSet, r));
            p.回収数 = MeasuredCellWhole(vaSpread1->GetText(ColCollected, r));
            p.GISリンクキー = vaSpread1->GetText(ColKey, r);
            rows.push_back(p);
        }
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
    records_ = std::move(rows);
    return true;
}

// Stops at the first problem, reports it and moves the focus to the cell. It must pass before the
// rows are read, since reading does not judge missing or repeated values.
bool Ryo_G_Syurui::CheckTrapPlacements()
{
    const int n = vaSpread1->DataRowCnt();
    auto fail = [this](const QString& text, int col, int row) {
        ShowErrorMessage(text);
        FocusGridCell(vaSpread1, col, row);
        Command1[2]->setEnabled(true);
        return false;
    };
    for (int r = 1; r <= n; ++r) {
        const QString t = vaSpread1->GetText(ColNumber, r).trimmed();
        if (t.isEmpty() || t == QStringLiteral("0")) return fail(kEnterData, ColNumber, r);
    }
    // Compares each pair once and points at the later row: if rows 1 and 3 both hold 5, the focus
    // goes to row 3.
    for (int j = 1; j <= n; ++j)
        for (int k = j + 1; k <= n; ++k)
            if (vaSpread1->GetText(ColNumber, j).trimmed() == vaSpread1->GetText(ColNumber, k).trimmed())
                return fail(QStringLiteral("トラップ箇所番号が重複しています。"), ColNumber, k);
    for (int r = 1; r <= n; ++r) {
        // A stored kind the list does not offer, kept for its cell, is given.
        const bool keptKind = unlistedCells_->Keeps(r, ColKind);
        if (!keptKind && !CheckGridTextLength(vaSpread1, ColKind, r, true)) {
            Command1[2]->setEnabled(true);
            return false;
        }
        if (!CheckGridTextLength(vaSpread1, ColKindOther, r, false) || !CheckGridTextLength(vaSpread1, ColBait, r, false)) return false;
        // At least one trap must be set; a blank cell reads as 0 and is refused as well.
        if (placementCellNumber(vaSpread1->GetText(ColSet, r)) <= 0) return fail(kEnterData, ColSet, r);
    }
    return true;
}

// Writes records_ in one transaction; commit is reached only once all rows and the update mark
// have succeeded. It adds and edits but removes nothing: a stored placement is deleted only
// through deleteActiveRow.
bool Ryo_G_Syurui::SaveTrapPlacements()
{
    RecordsetPtr rs;
    try {
        WorkspaceTransaction tx;
        tx.require();
        // Deleting the last placement may have removed the setting, so it is found or made again,
        // and its ID is read only after this call.
        if (!FindOrCreateSurveySetting(QString())) return false;
        const int32_t setting = SurveyContext.調査設定ID;
        for (const TrapPlacementRecord& p : records_) {
            // Each row goes back onto its own placement; a new one is added with its own key.
            if (!EditOrAddByIdentity(rs, kPlacementTable, QStringLiteral(" WHERE 調査設定ID = ?"), {placementInteger(setting)}, QStringLiteral("設置場所ID"),
                                     p.設置場所ID)) {
                QString key;
                // Only new rows get a link key, built from the district and round remembered when
                // the round was chosen. A missing key raises an error, so the catch below ends the
                // save before the commit.
                if (!NewGisLinkKey(kPlacementTable, key, -1, SurveyContext.業務コード, district_, round_, -1, -1, -1, -1, QString()) || key.isEmpty())
                    throw VbError(3021, QStringLiteral("GISリンクキーを作成できませんでした。"));
                rs->Fields(QStringLiteral("調査設定ID")) = placementInteger(setting);
                rs->Fields(QStringLiteral("GISリンクキー")) = Value(key);
            }
            rs->Fields(QStringLiteral("トラップ箇所番号")) = Value(static_cast<int>(p.トラップ箇所番号));
            rs->Fields(QStringLiteral("トラップ種類コード")) = Value(static_cast<int>(p.トラップ種類コード));
            rs->Fields(QStringLiteral("トラップ種類その他")) = TextOrNull(p.トラップ種類その他);
            rs->Fields(QStringLiteral("餌の種類")) = TextOrNull(p.餌の種類);
            rs->Fields(QStringLiteral("設置環境")) = Value(static_cast<int>(p.設置環境));
            rs->Fields(QStringLiteral("設置数")) = Value(static_cast<int>(p.設置数));
            rs->Fields(QStringLiteral("回収数")) = WholeMeasure(p.回収数);
            rs->Update();
            // The same recordset variable serves every row, so it is closed before the next one
            // opens.
            CloseRecordset(rs);
        }
        if (!MarkTableUpdated(kPlacementTable, setting)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
        return true;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

// --------------------------------------------------------------------------
// Handlers

void Ryo_G_Syurui::SS_Kai_LeaveCell(int, int newRow, bool& cancel)
{
    if (newRow < 1 || newRow > SS_Kai->MaxRows()) return;
    if (!LeaveUnit([this] { return CheckTrapPlacements() && ReadTrapPlacementRows() && SaveTrapPlacements(); }, [this] { ColourUnitList(); }, cancel))
        return;
    // The setting is looked up from SurveyContext, so the context has to change before it is known
    // whether the lookup succeeds; this copy allows the way back.
    const SurveyContextRecord before = SurveyContext;
    SurveyContext.調査地区 = SS_Kai->Number(KaiDistrict, newRow);
    SurveyContext.調査回 = SS_Kai->Number(KaiRound, newRow);
    SurveyContext.箇所番号 = 0;
    if (!FindOrCreateSurveySetting(QString())) {
        // Without its setting the round's placements cannot be told: the previous round stays.
        SurveyContext = before;
        cancel = true;
        return;
    }
    // Kept for the link keys of new rows and for the district line, and set only after the setting
    // was found.
    district_ = SurveyContext.調査地区;
    round_ = SurveyContext.調査回;
    loading_ = true;
    if (LoadTrapPlacements()) ShowTrapPlacementRows();
    else clearGrid();
    loading_ = false;
    Frame1_1->setEnabled(true);
    // The rows now match the database, so there is nothing to save until the next edit.
    Command1[0]->setEnabled(false);
    Command1[2]->setEnabled(!records_.empty());
    ShowDistrictLineOf(Label1_3, Label2[2], Label2[3], AppConfig.Systemflag == 1, units_.districts, district_);
}

// Deletes in the database first and in the grid afterwards, so a failed delete leaves the row on
// screen. The other rows are not reloaded and keep their unsaved edits.
void Ryo_G_Syurui::deleteActiveRow()
{
    const int n = vaSpread1->ActiveRow();
    // The last row is the blank entry row and cannot be deleted.
    if (n < 1 || n >= vaSpread1->MaxRows()) return;
    if (MsgBox(QString::number(n) + QStringLiteral("行目を削除します。"), vbOKCancel | vbCritical, QStringLiteral("行削除")) != vbOK) return;
    const int64_t id = static_cast<int64_t>(vb::Val(vaSpread1->GetText(ColId, n)));
    // A row that was not stored yet has id 0 and only leaves the grid.
    if (id != 0) {
        // The row's own placement with its trap results, and the setting once
        // nothing uses it, all or nothing.
        const int32_t setting = SurveyContext.調査設定ID;
        WorkspaceTransaction tx;
        try {
            tx.require();
        } catch (const VbError& e) {
            ShowErrorMessage(&e.info(), QString());
            return;
        }
        const SqlParams key = {placementInteger(setting), placementInteger(id)};
        // The trap results go before the placement they refer to, and the setting is tested last,
        // when the placement no longer counts as a use of it. A failure in any step returns before
        // the commit.
        if (!DeleteRecords(QStringLiteral("T_両爬哺調査結果T"), QStringLiteral("SELECT * FROM T_両爬哺調査結果T WHERE 調査設定ID = ? AND 設置場所ID = ?"), -1,
                           true, setting, key) ||
            !DeleteRecords(kPlacementTable, QStringLiteral("SELECT * FROM T_両爬哺調査種類T WHERE 調査設定ID = ? AND 設置場所ID = ?"), -1, true, setting,
                           key) ||
            !DeleteEmptySurveySetting(kPlacementTable))
            return;
        try {
            tx.commit();
        } catch (const VbError& e) {
            ShowErrorMessage(&e.info(), QString());
            return;
        }
    }
    const bool was = loading_;
    loading_ = true;
    vaSpread1->SetRow(n);
    vaSpread1->SetRow2(n);
    vaSpread1->SetAction(ActionDeleteRow);
    // Leaves exactly one blank row after the data: with three rows of data remaining, the grid has
    // four.
    vaSpread1->SetMaxRows(std::max(vaSpread1->DataRowCnt(), 0) + 1);
    loading_ = was;
    if (vaSpread1->DataRowCnt() == 0) {
        Command1[0]->setEnabled(false);
        Command1[2]->setEnabled(false);
    } else {
        followRow(vaSpread1->ActiveRow());
    }
    // The deleted row may have been the round's last placement, which changes its colour in the
    // list.
    ColourUnitList();
}

void Ryo_G_Syurui::Command1_Click(int index)
{
    Hourglass wait;
    switch (index) {
    case 0: {
        // The chain stops at the first failure, and the grid stays as typed so that the user can
        // correct it.
        if (!CheckTrapPlacements() || !ReadTrapPlacementRows() || !SaveTrapPlacements()) return;
        const int col = std::max(1, vaSpread1->ActiveCol());
        const int row = vaSpread1->ActiveRow();
        loading_ = true;
        // Reloading gives newly added rows their 設置場所ID; without it a second save would see id 0
        // and add them again.
        if (LoadTrapPlacements()) ShowTrapPlacementRows();
        else clearGrid();
        // The grid may have become shorter, as blank rows are not stored, so the remembered row is
        // limited to the existing ones: row 6 in a grid of five rows becomes row 5.
        vaSpread1->SetActiveCell(col, std::min(std::max(row, 1), vaSpread1->MaxRows()));
        loading_ = false;
        ColourUnitList();
        Command1[0]->setEnabled(false);
        followRow(vaSpread1->ActiveRow());
        break;
    }
    case 1: close(); break;
    case 2: deleteActiveRow(); break;
    default: break;
    }
}

}  // namespace fendle
