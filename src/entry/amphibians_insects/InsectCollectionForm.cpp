/*
 * Edits the insect collections of one survey round at a time: the left grid picks the round and
 * the right grid holds one collection per row, with a spare row at the end. Choosing a round goes
 * through SS_Kai_LeaveCell, which first deals with pending edits and then loads and shows the new
 * round. Saving runs check, read and save in that order, passing the rows through records_. While
 * loading_ is set the edit handlers stay quiet, so code that fills the grid sets it first. Codes
 * missing from the choice lists live in unlistedCells_, keyed by the collection number.
 */
#include "entry/amphibians_insects/InsectCollectionForm.h"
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
#include "platform/db/Database.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"
#include "projects/UnlistedNumbers.h"

#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTime>
#include <QVBoxLayout>
#include <algorithm>

namespace fendle {

// ApplyPitfallRule compares this with the text shown in the method cell, so it has to match the
// master list's wording exactly.
const QString Kon_G_Hohou::kPitfall = QStringLiteral("ピットフォールトラップ法");

namespace {

const QString kCollections = QStringLiteral("T_昆虫調査採集");
const QColor kOpenColour(255, 255, 255);
const QColor kLockedColour(0, 255, 255);

// Numbers travel to the database as doubles, which hold a 32-bit code or number exactly.
Value whole(int64_t v) { return Value(static_cast<double>(v)); }

// A stored time as the grid shows it; empty for Null. A time with seconds
// shows them, so that it goes back as it was stored. (A stored date is shown
// and saved whole through SpreadGrid::SetDateValue and DateValue.)
QString collectionTimeText(const Value& v)
{
    if (v.isNull() || v.isEmpty()) return QString();
    const QTime t = vb::CDate(v).time();
    // A stored 09:30:00 shows as 09:30, while 09:30:15 shows in full. Without the second form,
    // saving an untouched row would cut the seconds off.
    return t.toString(t.second() != 0 ? QStringLiteral("HH:mm:ss") : QStringLiteral("HH:mm"));
}
// A grid date as stored: the date the cell holds (a stored one whole);
// throws for a text that holds no date.
Value collectionDateValue(const Value& cell)
{
    // A value that is not text goes back as it is, including any time of day it carries. Typed
    // text is reduced to its date at midnight.
    if (!cell.isString()) return cell;
    return Value(QDateTime(vb::CDate(cell).date(), QTime(0, 0)));
}
// A grid time as stored: Null when empty.
Value collectionTimeValue(const QString& text)
{
    if (text.trimmed().isEmpty()) return Value();
    // 1899-12-30 is day zero of OLE Automation dates, so the stored value carries a time of day
    // and no real date. An entry of 09:30 becomes 1899-12-30 09:30.
    return Value(QDateTime(QDate(1899, 12, 30), vb::CDate(Value(text)).time()));
}

QString habitatName(const VegetationClassRecord& v)
{
    // The subclass name is joined on with a hyphen when there is one, so classes sharing a main
    // name can be told apart in the list.
    return v.植生基本細分類名.isEmpty() ? v.植生基本分類名 : v.植生基本分類名 + QLatin1Char('-') + v.植生基本細分類名;
}

}  // namespace

Kon_G_Hohou::Kon_G_Hohou(QWidget* parent) : EntryForm(QStringLiteral("Kon_G_Hohou"), QStringLiteral("昆虫採集方法"), parent) { build(); }

void Kon_G_Hohou::build()
{
    auto* root = new QVBoxLayout(this);
    AddDistrictHeader(this, root, Label2, Label1_8, QStringLiteral("Label1(8)"), 80);
    auto* mid = new QHBoxLayout;
    root->addLayout(mid, 1);

    auto* unitFrame = new QGroupBox(QStringLiteral("調査回選択"), this);
    unitFrame->setObjectName(QStringLiteral("Frame1"));
    auto* unitLayout = new QVBoxLayout(unitFrame);
    SS_Kai = new UnitGrid(QStringLiteral("SS_Kai"), unitFrame);
    // The first two columns carry the district and round numbers that SS_Kai_LeaveCell reads back
    // when a row is chosen. The other two are for the user.
    SS_Kai->SetColumns({{QString(), 4, true, [](const UnitRow& u) { return QString::number(u.district->調査地区); }},
                        {QString(), 4, true, [](const UnitRow& u) { return QString::number(u.round->調査回); }},
                        {QStringLiteral("地区番号"), 10, false, [](const UnitRow& u) { return u.district->地区番号; }},
                        RoundUnitColumn()});
    unitLayout->addWidget(SS_Kai, 1);
    mid->addWidget(unitFrame, 2);

    Frame2 = new QGroupBox(this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* gridLayout = new QVBoxLayout(Frame2);
    auto* grid = new ResultGrid(Frame2);
    grid->SetSpeciesColumn(0);  // no species column: the assistant is never offered
    // The grid watches the form's own flag, so the two agree on when a change comes from code and
    // not from the user.
    grid->FollowLoadingFlag(&loading_);
    vaSpread1 = grid;
    gridLayout->addWidget(vaSpread1, 1);
    mid->addWidget(Frame2, 7);

    vaSpread1->SetMaxCols(ColCount);
    vaSpread1->SetMaxRows(1);
    const double widths[ColCount] = {20, 7, 11, 11, 8, 8, 22, 6, 24, 8, 6};
    for (int c = 1; c <= ColCount; ++c) {
        vaSpread1->SetColWidth(c, widths[c - 1]);
        // Row -1 addresses the whole column, so rows added later take the same cell type and
        // limits.
        vaSpread1->SetRow(-1);
        vaSpread1->SetCol(c);
        switch (c) {
        case ColMethod:
        case ColHabitat: vaSpread1->SetCellType(CellTypeComboBox); break;
        case ColSpot:
            // 0 is let in so that the check can say what is wrong with it.
            vaSpread1->SetCellType(CellTypeInteger);
            vaSpread1->SetTypeNumberMin(0);
            vaSpread1->SetTypeNumberMax(9999);
            break;
        case ColDateFrom:
        case ColDateTo:
            vaSpread1->SetCellType(CellTypeDate);
            vaSpread1->SetTypeDateMin(QStringLiteral("19500101"));
            vaSpread1->SetTypeDateMax(QStringLiteral("21001231"));
            break;
        case ColTimeFrom:
        case ColTimeTo: vaSpread1->SetCellType(CellTypeTime); break;
        case ColTraps:
            vaSpread1->SetCellType(CellTypeInteger);
            vaSpread1->SetTypeNumberMin(-999);
            vaSpread1->SetTypeNumberMax(999);
            break;
        case ColRemarks:
            vaSpread1->SetCellType(CellTypeEdit);
            vaSpread1->SetTypeMaxEditLen(255);
            break;
        default:
            // The map key and the collection number land here. They are hidden and locked because
            // they identify the stored row: SaveCollections uses the number to choose between
            // editing and adding.
            vaSpread1->SetCellType(CellTypeStaticText);
            vaSpread1->SetLock(true);
            vaSpread1->SetColHidden(true);
            break;
        }
    }
    const QString lf(QChar(10));
    // The headings stand in the order of the Column enum, starting with column 1, so a new column
    // needs its heading at the matching place.
    const QStringList headers = {QStringLiteral("採集方法"),
                                 QStringLiteral("箇所番号"),
                                 QStringLiteral("調査開始") + lf + QStringLiteral("年月日"),
                                 QStringLiteral("調査終了") + lf + QStringLiteral("年月日"),
                                 QStringLiteral("調査開始") + lf + QStringLiteral("時刻"),
                                 QStringLiteral("調査終了") + lf + QStringLiteral("時刻"),
                                 QStringLiteral("設置環境"),
                                 QStringLiteral("回収") + lf + QStringLiteral("個数"),
                                 QStringLiteral("備考"),
                                 QStringLiteral("GISリンクキー"),
                                 QStringLiteral("採集番号")};
    for (int c = 1; c <= ColCount; ++c) vaSpread1->SetHeaderText(0, c, headers[c - 1]);

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    buttons->addStretch();
    AddCommandButtons(buttons, Command1, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("行削除")});
    ShowTitlePictures();

    connect(SS_Kai, &UnitGrid::UnitChanging, this, &Kon_G_Hohou::SS_Kai_LeaveCell);
    connect(grid, &ResultGrid::CellEdited, this, [this](int col, int row) { onChange(col, row); });
    // Choosing from the list applies the rule at once, so the environment and count cells open or
    // lock as soon as the method changes.
    connect(vaSpread1, &SpreadGrid::ComboSelChange, this, [this](int col, int row) {
        if (!loading_ && col == ColMethod) ApplyPitfallRule(row);
    });
    connect(grid, &ResultGrid::ActiveRowChanged, this, [this](int, int newRow) {
        // The last row is the spare one and cannot be deleted. With no data in the grid the button
        // is left as it stands.
        if (LastDataRow() > 0) Command1[2]->setEnabled(newRow >= 1 && newRow < vaSpread1->MaxRows());
    });
    connect(vaSpread1, &SpreadGrid::KeyDown, this, [this](int& keyCode, int) {
        // Delete in 設置環境 clears the chosen environment, as a change.
        if (keyCode == 46 && vaSpread1->ActiveCol() == ColHabitat && ClearSelectionOnDelete(this, keyCode)) {
            // Zeroing the code marks the key as handled. The Change signal is then raised by hand,
            // since clearing the selection from code has to count as an edit.
            keyCode = 0;
            Q_EMIT vaSpread1->Change(ColHabitat, vaSpread1->ActiveRow());
        }
    });
    // Stored methods and environments the lists do not offer, kept under the
    // row's 採集番号; Delete drops a kept environment, as it empties a chosen one.
    unlistedCells_ = new UnlistedCells(vaSpread1, {ColMethod, ColHabitat}, [this](int row) { return vaSpread1->GetText(ColNumber, row).toLongLong(); },
                                       [this] { return loading_; });
    unlistedCells_->Watch([](int col, int) { return col == ColHabitat; });
    resize(1240, 520);
}

void Kon_G_Hohou::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::RowDeleteButton);
    InitHohouForm();
}

void Kon_G_Hohou::ReleaseLists()
{
    // Empties the loaded collections and the district list; InitHohouForm fills the units again.
    records_.clear();
    units_.districts.clear();
}

void Kon_G_Hohou::InitHohouForm()
{
    // Set while the lists and units are filled, so that none of this is taken for an edit and
    // enables the save button.
    loading_ = true;
    Command1[0]->setEnabled(false);
    const bool dam = AppConfig.Systemflag == 1;
    Label1_8->setText(dam ? QStringLiteral("ダム名") : QStringLiteral("河川名"));
    Label2[0]->setText(QString::number(SurveyContext.業務コード));
    Label2[1]->setText(SurveyContext.業務名);
    Label2[4]->setText(QString::number(SurveyContext.調査年度) + QStringLiteral("年"));
    if (dam) Label2[2]->setText(CurrentGyomu.ダム名);

    // Position k in a choice list stands for master entry k + 1. methodCodeAt, habitatCodeAt and
    // ShowCollections rely on this, so the lists must not be sorted or filtered here.
    QStringList methods, habitats;
    for (int i = 1; i <= UBound(MasterCacheLists.採集方法マスタ); ++i) methods << MasterCacheLists.採集方法マスタ[i].採集方法;
    for (int i = 1; i <= UBound(MasterCacheLists.植生基本分類マスタ); ++i) habitats << habitatName(MasterCacheLists.植生基本分類マスタ[i]);
    vaSpread1->SetRow(-1);
    vaSpread1->SetCol(ColMethod);
    vaSpread1->SetTypeComboBoxList(methods.join(QLatin1Char('\t')));
    vaSpread1->SetCol(ColHabitat);
    vaSpread1->SetTypeComboBoxList(habitats.join(QLatin1Char('\t')));

    if (units_.LoadDistricts(QStringLiteral("T_昆虫調査地区"), SurveyContext.業務コード, std::nullopt)) units_.LoadRounds(QStringLiteral("T_昆虫調査回"));
    SS_Kai->Fill(units_.Rows(UnitList::Level::Round));
    colourUnits();
    // Without a round there is nothing a collection could belong to. The grid loses even its spare
    // row and is disabled, and the function leaves before selecting a unit.
    if (SS_Kai->MaxRows() == 0) {
        vaSpread1->SetMaxRows(0);
        Frame2->setEnabled(false);
        Command1[2]->setEnabled(false);
        loading_ = false;
        return;
    }
    Frame2->setEnabled(true);
    loading_ = false;
    // The form loads no collections itself; selecting the first round brings them in through
    // SS_Kai_LeaveCell.
    SS_Kai->Select(1, UnitNumber);
}

void Kon_G_Hohou::colourUnits()
{
    try {
        // Both key columns are needed, because round numbers repeat from district to district. A
        // failure here is shown and costs only the colouring, so callers carry on.
        ColourUnitRowsByTable(SS_Kai, kCollections, SurveyContext.業務コード, {{QStringLiteral("調査地区"), UnitDistrict}, {QStringLiteral("調査回"), UnitRound}});
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
    }
}

// This is the position of the last filled row, not a count. A blank row above it still falls
// within the range that is checked and read.
int Kon_G_Hohou::LastDataRow() const { return LastRowWhere(vaSpread1, [this](int32_t r) { return RowHasData(vaSpread1, r); }); }

int32_t Kon_G_Hohou::methodCodeAt(int row) const
{
    // The selection counts from 0 and the master list from 1, so selection 2 means entry 3. With
    // nothing chosen, 0 is passed as the fallback for a cell that has no kept code.
    const int sel = vaSpread1->ComboCurSelAt(ColMethod, row);
    return unlistedCells_->Code(row, ColMethod,
                                sel < 0 || sel + 1 > UBound(MasterCacheLists.採集方法マスタ) ? 0 : MasterCacheLists.採集方法マスタ[sel + 1].採集方法コード);
}

int32_t Kon_G_Hohou::habitatCodeAt(int row) const
{
    // Works like methodCodeAt. No choice gives 0, while a Null read from the database gives -1;
    // ShowCollections treats both as no environment.
    const int sel = vaSpread1->ComboCurSelAt(ColHabitat, row);
    return unlistedCells_->Code(
        row, ColHabitat, sel < 0 || sel + 1 > UBound(MasterCacheLists.植生基本分類マスタ) ? 0 : MasterCacheLists.植生基本分類マスタ[sel + 1].植生基本分類コード);
}

void Kon_G_Hohou::ApplyPitfallRule(int row)
{
    if (row < 1 || row > vaSpread1->MaxRows()) return;
    // The old flag is put back at the end instead of being cleared, because ShowCollections and
    // clearGrid call this in the middle of their own loading.
    const bool wasLoading = loading_;
    loading_ = true;
    // A kept method the list does not offer counts as the pitfall method: the
    // stored 設置環境 and 回収個数 beside it stay, open to edits.
    const bool pitfall = vaSpread1->GetText(ColMethod, row) == kPitfall || unlistedCells_->Keeps(row, ColMethod);
    for (int c : {int(ColHabitat), int(ColTraps)}) {
        vaSpread1->SetRow(row);
        vaSpread1->SetCol(c);
        vaSpread1->SetLock(!pitfall);
        vaSpread1->SetBackColor(pitfall ? kOpenColour : kLockedColour);
        // Locking also empties the cell, so leaving the pitfall method loses the environment and
        // the count, and choosing it again does not bring them back. The kept code is dropped too,
        // or methodCodeAt's counterpart habitatCodeAt would still hand it to the save.
        if (!pitfall) {
            if (c == ColHabitat) {
                vaSpread1->SetTypeComboBoxCurSel(-1);
                unlistedCells_->Drop(row, ColHabitat);
            }
            vaSpread1->SetText(c, row, QString());
        }
    }
    loading_ = wasLoading;
}

void Kon_G_Hohou::onChange(int col, int row)
{
    // Filling the grid from code raises the same signals as typing, and this keeps a freshly
    // loaded round from being marked as edited.
    if (loading_) return;
    Command1[0]->setEnabled(true);
    Command1[2]->setEnabled(row >= 1 && row < vaSpread1->MaxRows());
    if (col == ColMethod) ApplyPitfallRule(row);
    // The new spare row follows the rule too.
    ApplyPitfallRule(vaSpread1->MaxRows());
}

void Kon_G_Hohou::clearGrid()
{
    const bool wasLoading = loading_;
    loading_ = true;
    // Going through zero rows discards the contents of row 1, which shrinking straight to one row
    // would leave behind.
    vaSpread1->SetMaxRows(0);
    vaSpread1->SetMaxRows(1);
    ApplyPitfallRule(1);
    vaSpread1->SetActiveCell(ColMethod, 1);
    loading_ = wasLoading;
}

void Kon_G_Hohou::followActiveRow()
{
    const int row = vaSpread1->ActiveRow();
    // The button needs a row that is neither the spare one nor blank.
    Command1[2]->setEnabled(row >= 1 && row < vaSpread1->MaxRows() && RowHasData(vaSpread1, row));
}

void Kon_G_Hohou::SS_Kai_LeaveCell(int, int newRow, bool& cancel)
{
    if (newRow < 1 || newRow > SS_Kai->MaxRows()) return;
    // district_ and round_ still name the old round while the save runs, so they may change only
    // after LeaveUnit has agreed. The && chain stops at the first step that fails, and nothing
    // unchecked gets written.
    if (!LeaveUnit([this] { return CheckCollectionRows() && ReadCollectionRows() && SaveCollections(); }, [this] { colourUnits(); }, cancel)) return;
    district_ = SS_Kai->Number(UnitDistrict, newRow);
    round_ = SS_Kai->Number(UnitRound, newRow);
    // The shared context follows the chosen round, so code working from SurveyContext sees the
    // same district and round as this form.
    SurveyContext.調査地区 = district_;
    SurveyContext.調査回 = round_;
    loading_ = true;
    clearGrid();
    const bool any = LoadCollections();
    if (any) ShowCollections();
    loading_ = false;
    // Set after the rows are shown: a round just loaded has nothing to save, and it can lose a row
    // only when it has some.
    Command1[0]->setEnabled(false);
    Command1[2]->setEnabled(any);
    ShowDistrictLineOf(Label1_8, Label2[2], Label2[3], AppConfig.Systemflag == 1, units_.districts, district_);
}

bool Kon_G_Hohou::LoadCollections()
{
    // Cleared first, so a failed query leaves no rows of the previous round. False covers both an
    // empty round and a failure; the list is empty in either case.
    records_.clear();
    RecordsetPtr rs;
    try {
        // Grid order: the order last saved, then the numbers.
        if (!OpenRecordset(kCollections, rs,
                           QStringLiteral("SELECT * FROM T_昆虫調査採集 WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ? ORDER BY 整列番号, 採集番号"),
                           true, kRsReadOnly, {whole(SurveyContext.業務コード), whole(district_), whole(round_)}))
            return false;
        for (; !rs->Eof(); rs->MoveNext()) {
            CollectionRecord r;
            r.採集番号 = rs->Fields(QStringLiteral("採集番号")).Lng();
            r.採集方法コード = rs->Fields(QStringLiteral("採集方法コード")).Lng();
            r.箇所番号 = rs->Fields(QStringLiteral("箇所番号")).Lng();
            r.調査年月日1 = rs->Fields(QStringLiteral("調査年月日1")).Value();
            r.調査年月日2 = rs->Fields(QStringLiteral("調査年月日2")).Value();
            r.調査時刻1 = collectionTimeText(rs->Fields(QStringLiteral("調査時刻1")).Value());
            r.調査時刻2 = collectionTimeText(rs->Fields(QStringLiteral("調査時刻2")).Value());
            // Null becomes -1 here, while the count on the next line keeps its Null, because a
            // count of 0 is a real result.
            r.群落コード = rs->Fields(QStringLiteral("群落コード")).LngOr(-1);
            r.回収個数 = WholeMeasure(rs->Fields(QStringLiteral("回収個数")).Value());
            r.備考 = rs->Fields(QStringLiteral("備考")).StrOr();
            r.GISリンクキー = rs->Fields(QStringLiteral("GISリンクキー")).StrOr();
            records_.push_back(r);
        }
        CloseRecordset(rs);
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString());
        records_.clear();
        return false;
    }
    return !records_.empty();
}

void Kon_G_Hohou::ShowCollections()
{
    const bool wasLoading = loading_;
    loading_ = true;
    vaSpread1->SetReDraw(false);
    // One row more than there are records: three collections give four rows, the last one blank
    // for new input.
    vaSpread1->SetMaxRows(static_cast<int>(records_.size()) + 1);
    const auto& methods = MasterCacheLists.採集方法マスタ;
    const auto& habitats = MasterCacheLists.植生基本分類マスタ;
    // Codes kept for the previous contents go before new ones are noted.
    unlistedCells_->Clear();
    for (size_t i = 0; i < records_.size(); ++i) {
        const CollectionRecord& r = records_[i];
        const int row = static_cast<int>(i) + 1;
        // The number goes in before anything else, because unlistedCells_ looks up the row's
        // identity in this cell when Keep is called below.
        vaSpread1->SetText(ColNumber, row, QString::number(r.採集番号));
        // The search stops at the first match and turns the 1-based entry into a 0-based position.
        // A code not in the master leaves -1, an empty choice.
        int sel = -1;
        for (int k = 1; k <= UBound(methods) && sel < 0; ++k)
            if (methods[k].採集方法コード == r.採集方法コード) sel = k - 1;
        vaSpread1->SetRow(row);
        vaSpread1->SetCol(ColMethod);
        vaSpread1->SetTypeComboBoxCurSel(sel);
        // Zero and negative codes mean that none was given, so -1 is passed and there is nothing
        // to keep.
        unlistedCells_->Keep(row, ColMethod, r.採集方法コード > 0 ? r.採集方法コード : -1);
        vaSpread1->SetText(ColSpot, row, QString::number(r.箇所番号));
        vaSpread1->SetDateValue(ColDateFrom, row, r.調査年月日1);
        vaSpread1->SetDateValue(ColDateTo, row, r.調査年月日2);
        vaSpread1->SetText(ColTimeFrom, row, r.調査時刻1);
        vaSpread1->SetText(ColTimeTo, row, r.調査時刻2);
        int habitat = -1;
        for (int k = 1; k <= UBound(habitats) && habitat < 0; ++k)
            if (habitats[k].植生基本分類コード == r.群落コード) habitat = k - 1;
        // The selection call acts on the current cell, so row and column are set again after the
        // cells written in between.
        vaSpread1->SetRow(row);
        vaSpread1->SetCol(ColHabitat);
        vaSpread1->SetTypeComboBoxCurSel(habitat);
        unlistedCells_->Keep(row, ColHabitat, r.群落コード > 0 ? r.群落コード : -1);
        vaSpread1->SetText(ColTraps, row, MeasuredCellText(r.回収個数));  // Null empty, 0 as 0
        vaSpread1->SetText(ColRemarks, row, r.備考);
        vaSpread1->SetText(ColMapKey, row, r.GISリンクキー);
        // the row shown whole, then the rule on it: it locks and empties the
        // environment and count of a row of another method
        ApplyPitfallRule(row);
    }
    ApplyPitfallRule(vaSpread1->MaxRows());
    vaSpread1->SetReDraw(true);
    // The view starts at the first row, so a caller that wants the user's place kept has to
    // restore it afterwards, as Command1_Click does.
    vaSpread1->SetActiveCell(ColMethod, 1);
    loading_ = wasLoading;
}

bool Kon_G_Hohou::CheckCollectionRows()
{
    // The spare row lies past the last filled one and is not checked, so its empty method raises
    // no complaint.
    const int last = LastDataRow();
    auto fail = [this](int col, int row) {
        FocusGridCell(vaSpread1, col, row);
        return false;
    };
    for (int r = 1; r <= last; ++r) {
        // A stored method the list does not offer, kept for its cell, is given.
        const bool keptMethod = unlistedCells_->Keeps(r, ColMethod);
        if (!keptMethod && !CheckGridRequired(vaSpread1, ColMethod, r)) return false;
        if (!CheckGridTextLength(vaSpread1, ColSpot, r, true)) return false;
        // The cell type lets 0 through, so the lower limit is enforced here. Val reads a text
        // without digits as 0, which is refused too.
        if (vb::Val(vaSpread1->GetText(ColSpot, r)) < 1) {
            ShowErrorMessage(QStringLiteral("箇所番号は１以上を入力して下さい｡ "));
            return fail(ColSpot, r);
        }
        for (int c : {int(ColDateFrom), int(ColDateTo)})
            if (!CheckGridDateCell(vaSpread1, c, r, false)) return false;
        for (int c : {int(ColTimeFrom), int(ColTimeTo)})
            if (!CheckGridDateCell(vaSpread1, c, r, true)) return false;
        if (!CheckGridTextLength(vaSpread1, ColRemarks, r, false)) return false;
        // The period is compared after both date cells have passed their own checks.
        if (!CheckGridPeriod(vaSpread1, r, ColDateFrom, true, ColDateTo, false, true)) return false;
    }
    // Spot numbers must be unique within the round. With 3, 5, 3 the pair j = 1, k = 3 matches and
    // the focus goes to row 3, the later one. Comparing by value makes 03 and 3 equal.
    for (int j = 1; j <= last; ++j)
        for (int k = j + 1; k <= last; ++k)
            if (vb::Val(vaSpread1->GetText(ColSpot, j)) == vb::Val(vaSpread1->GetText(ColSpot, k))) {
                ShowErrorMessage(QStringLiteral("箇所番号が重複しています｡ "));
                return fail(ColSpot, k);
            }
    return true;
}

bool Kon_G_Hohou::ReadCollectionRows()
{
    // Rows are gathered in a local list and moved to records_ at the end, so a cell that fails to
    // convert leaves the previous records untouched.
    std::vector<CollectionRecord> rows;
    const int last = LastDataRow();
    try {
        for (int r = 1; r <= last; ++r) {
            CollectionRecord c;
            c.採集方法コード = methodCodeAt(r);
            c.箇所番号 = static_cast<int32_t>(vb::CLng(Value(vaSpread1->GetText(ColSpot, r))));
            c.調査年月日1 = vaSpread1->DateValue(ColDateFrom, r);
            c.調査年月日2 = vaSpread1->DateValue(ColDateTo, r);
            c.調査時刻1 = vaSpread1->GetText(ColTimeFrom, r);
            c.調査時刻2 = vaSpread1->GetText(ColTimeTo, r);
            c.群落コード = habitatCodeAt(r);
            c.回収個数 = MeasuredCellWhole(vaSpread1->GetText(ColTraps, r));
            c.備考 = vaSpread1->GetText(ColRemarks, r);
            c.GISリンクキー = vaSpread1->GetText(ColMapKey, r);
            const QString number = vaSpread1->GetText(ColNumber, r).trimmed();
            // An empty number marks a row that has never been stored. SaveCollections takes -1 as
            // the sign to add it.
            c.採集番号 = number.isEmpty() ? -1 : static_cast<int32_t>(vb::CLng(Value(number)));
            rows.push_back(c);
        }
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
    records_ = std::move(rows);
    return true;
}

bool Kon_G_Hohou::SaveCollections()
{
    // Expects records_ fresh from ReadCollectionRows, itself run after the checks. New numbers and
    // keys are put into records_ and not into the grid, so the grid must be reloaded before the
    // next save of the same round; otherwise its new rows would be added again.
    RecordsetPtr rs;
    Database& db = *AppDb.InputDb;
    const SqlParams unit = {whole(SurveyContext.業務コード), whole(district_), whole(round_)};
    const QString unitWhere = QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?");
    try {
        WorkspaceTransaction tx;
        tx.require();
        // New collections go on above the round's highest stored number and
        // the highest ever given out in the round, so a deleted number is
        // never given again.
        const int32_t stored = static_cast<int32_t>(vb::CLng(db.Scalar(QStringLiteral("SELECT Nz(Max(採集番号), 0) FROM T_昆虫調査採集") + unitWhere, unit)));
        const QString series = RoundNumberSeries(QStringLiteral("T_昆虫調査採集"), SurveyContext.業務コード, district_, round_);
        for (size_t i = 0; i < records_.size(); ++i) {
            CollectionRecord& c = records_[i];
            SqlParams keyed = unit;
            // A new row searches for -1 and finds nothing. A row whose stored record has
            // disappeared also finds nothing and is added under a new number and key.
            keyed.push_back(whole(c.採集番号));
            if (!OpenRecordset(kCollections, rs, QStringLiteral("SELECT * FROM T_昆虫調査採集") + unitWhere + QStringLiteral(" AND 採集番号 = ?"), true,
                               kRsDefault, keyed))
                throw VbError(3078, kCollections + QStringLiteral("を開けませんでした。"));
            if (c.採集番号 > 0 && !rs->Eof()) {
                rs->Edit();
            } else {
                QString key;
                if (!NewGisLinkKey(kCollections, key, -1, SurveyContext.業務コード, district_, round_, -1, -1, -1, -1, QString()) || key.isEmpty())
                    throw VbError(3021, QStringLiteral("GISリンクキーを作れませんでした。"));
                // The stored maximum was read once before the loop, so a second new row in the
                // same save depends on the series having moved on. The map key is made first, so a
                // failure there takes no number.
                c.採集番号 = TakeNextNumber(series, 1, stored);
                c.GISリンクキー = key;
                rs->AddNew();
                rs->Fields(QStringLiteral("業務コード")) = whole(SurveyContext.業務コード);
                rs->Fields(QStringLiteral("調査地区")) = whole(district_);
                rs->Fields(QStringLiteral("調査回")) = whole(round_);
                rs->Fields(QStringLiteral("採集番号")) = whole(c.採集番号);
                rs->Fields(QStringLiteral("GISリンクキー")) = Value(key);
            }
            // From here on, new and existing rows are treated alike. The keys and the map key are
            // written just when a row is added.
            rs->Fields(QStringLiteral("採集方法コード")) = whole(c.採集方法コード);
            rs->Fields(QStringLiteral("箇所番号")) = whole(c.箇所番号);
            rs->Fields(QStringLiteral("調査年月日1")) = collectionDateValue(c.調査年月日1);
            rs->Fields(QStringLiteral("調査年月日2")) = collectionDateValue(c.調査年月日2);
            rs->Fields(QStringLiteral("調査時刻1")) = collectionTimeValue(c.調査時刻1);
            rs->Fields(QStringLiteral("調査時刻2")) = collectionTimeValue(c.調査時刻2);
            rs->Fields(QStringLiteral("群落コード")) = whole(c.群落コード);
            rs->Fields(QStringLiteral("回収個数")) = WholeMeasure(c.回収個数);
            rs->Fields(QStringLiteral("備考")) = TextOrNull(c.備考);
            // The order number is the place in the grid, starting at 1, and is rewritten on each
            // save. That closes gaps left by deleted rows and is what LoadCollections sorts by.
            rs->Fields(QStringLiteral("整列番号")) = whole(static_cast<int64_t>(i) + 1);
            rs->Update();
            CloseRecordset(rs);
        }
        // The update stamp is part of the same transaction, so a failed stamp also discards the
        // rows written above.
        if (!MarkTableUpdated(kCollections, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString());
        // Nothing of this save stays: the numbers read back are forgotten.
        ReadCollectionRows();
        return false;
    }
    return true;
}

bool Kon_G_Hohou::DeleteCollectionRow()
{
    const int r = vaSpread1->ActiveRow();
    // The spare last row is never deleted, since new input needs it.
    if (r < 1 || r >= vaSpread1->MaxRows()) return false;
    const QString number = vaSpread1->GetText(ColNumber, r).trimmed();
    // A stored collection: refused while rows no window gives back name it; the rows of other lists that go with it are told.
    const QString question = QString::number(r) + QStringLiteral("行目を削除します。");
    // A row that was never stored has nothing depending on it and needs a plain confirmation. A
    // stored one goes through ConfirmParentDelete with its round and number.
    if (number.isEmpty() ? MsgBox(question, vbOKCancel | vbCritical, QStringLiteral("行削除")) != vbOK
                         : !ConfirmParentDelete(SurveyParent::Spot(QStringLiteral("T_昆虫調査採集"), SurveyContext.業務コード, district_, round_,
                                                                   static_cast<int32_t>(vb::CLng(Value(number)))),
                                                question, QStringLiteral("行削除")))
        return false;
    // An unsaved row exists in the grid alone and skips the database.
    if (!number.isEmpty()) {
        // The round's highest number is kept as given out with the delete, so
        // the next new collection never takes the deleted number again.
        try {
            WorkspaceTransaction tx;
            tx.require();
            const SqlParams unit = {whole(SurveyContext.業務コード), whole(district_), whole(round_)};
            // The maximum has to be read before the cascade. If 5 is the highest and row 5 is
            // deleted, reading it afterwards would give 4 and lose the record that 5 was used.
            const int32_t stored = static_cast<int32_t>(vb::CLng(AppDb.InputDb->Scalar(
                QStringLiteral("SELECT Nz(Max(採集番号), 0) FROM T_昆虫調査採集 WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?"), unit)));
            KeepNumberGiven(RoundNumberSeries(QStringLiteral("T_昆虫調査採集"), SurveyContext.業務コード, district_, round_), stored);
            // Returning here leaves the transaction uncommitted, so the number noted just above is
            // not kept either, and the grid row stays.
            if (!DeleteSurveyUnitCascade(SurveyContext.分野コード, SurveyContext.業務コード, kLevelCollection, district_, round_,
                                         static_cast<int>(vb::CLng(Value(number))), 0))
                return false;
            tx.commit();
        } catch (const VbError& e) {
            ShowErrorMessage(&e.info(), QString());
            return false;
        }
    }
    // The grid follows only after the database deletion is committed. The cast holds because build
    // creates vaSpread1 as a ResultGrid.
    static_cast<ResultGrid*>(vaSpread1)->RemoveGridRow(r);
    // While rows remain, the save button is left as it was, so other unsaved edits can still be
    // stored. With none left there is nothing to save or delete.
    if (LastDataRow() > 0) {
        followActiveRow();
    } else {
        Command1[0]->setEnabled(false);
        Command1[2]->setEnabled(false);
    }
    colourUnits();
    return true;
}

void Kon_G_Hohou::Command1_Click(int index)
{
    switch (index) {
    case 0: {
        Hourglass wait;
        // Ends editing in the open cell first, so that the text just typed is in the grid when the
        // checks read it.
        vaSpread1->SetEditMode(false);
        if (!CheckCollectionRows()) {
            followActiveRow();
            return;
        }
        // Leaving here keeps the save button enabled, so the user's rows stay in the grid and can
        // be saved again.
        if (!ReadCollectionRows() || !SaveCollections()) return;
        // Remembered because ShowCollections moves the active cell to row 1.
        const int row = vaSpread1->ActiveRow();
        loading_ = true;
        // Reading back brings the new numbers and map keys into the hidden columns, so the next
        // save edits these rows instead of adding them again.
        if (LoadCollections()) ShowCollections();
        loading_ = false;
        // Blank rows disappear with the reload, so the old place may no longer exist: row 6 in a
        // grid that now has 4 rows becomes row 4.
        vaSpread1->SetActiveCell(ColMethod, std::clamp(row, 1, vaSpread1->MaxRows()));
        colourUnits();
        // Disabled after the reload, once the grid and the stored rows agree.
        Command1[0]->setEnabled(false);
        followActiveRow();
        break;
    }
    case 1: close(); break;
    case 2: DeleteCollectionRow(); break;
    default: break;
    }
}

}  // namespace fendle
