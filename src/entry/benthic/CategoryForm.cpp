/*
 * Edits the collections of one benthic survey spot in two grids, one for numbered samples and one
 * for qualitative samples by environment category. Picking a spot in the selector takes its keys,
 * reads its rows into rows_ and fills the grids; saving runs CheckSpotRows, CollectSpotRows and
 * SaveSpotRows in that order, each relying on the one before. The river and lake forms share all
 * of this and differ by lake_, the table names and the column maps cc_ and qc_. While loading_ is
 * set, the change handlers ignore what the code itself writes into the cells.
 */
#include "entry/benthic/CategoryForm.h"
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
#include "foundation/RecordKeys.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <set>

namespace fendle {

namespace {

const QColor kCategoryLocked(0, 255, 255);
const QColor kCategoryOpen(255, 255, 255);
// The four placeholders are bound in the order project, district, round, spot. Callers append
// further conditions behind it, so their extra values have to follow those four.
const QString kSpotWhere = QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ? AND 箇所番号 = ?");
// The position in this list is the water index used throughout: 0 and 1 select the code ranges in
// placeEntries and categoryEntries, and FillSpotGrids works the index back out of stored codes.
// Reordering the names would swap the ranges.
const QStringList kWaters = {QStringLiteral("淡水域"), QStringLiteral("汽水域")};

Database& inputDb() { return *AppDb.InputDb; }


// The grid takes the choices as one tab-separated string. Row -1 is used at set-up to give a whole
// column the same list, while a real row gets a list of its own.
void setList(SpreadGrid* g, int col, int row, const QStringList& names)
{
    g->SetCol(col);
    g->SetRow(row);
    g->SetTypeComboBoxList(names.join(QLatin1Char('\t')));
}

void categoryChoose(SpreadGrid* g, int col, int row, int index)
{
    g->SetCol(col);
    g->SetRow(row);
    g->SetTypeComboBoxCurSel(index);
}

void lockCell(SpreadGrid* g, int col, int row, bool locked)
{
    g->SetCol(col);
    g->SetRow(row);
    g->SetLock(locked);
    g->SetBackColor(locked ? kCategoryLocked : kCategoryOpen);
}

// An empty cell counts as 0 here, which suits the sample number. Measurements go through
// MeasuredCellValue or MeasuredCellWhole instead, so that empty and 0 stay apart.
double cellNumber(const SpreadGrid* g, int col, int row)
{
    const QString t = g->GetText(col, row).trimmed();
    return t.isEmpty() ? 0.0 : vb::CDbl(Value(t));
}

// A text other than "0", or a stored code a cell keeps.
bool rowHasData(const SpreadGrid* g, int row, int lastCol)
{
    // A cell showing "0" does not count, because unticked check boxes and untouched numbers read
    // that way. A row with sample number 0 and nothing else is therefore still a blank row, while
    // an empty drop-down that keeps a stored code makes it a data row.
    for (int c = 1; c <= lastCol; ++c) {
        const QString t = g->GetText(c, row);
        if (t.isEmpty() ? g->CellKeepsCode(c, row) : t != QStringLiteral("0")) return true;
    }
    return false;
}

// Only -1, the mark for no choice, becomes Null. A stored 0 is written back as 0.
Value codeOrNull(int32_t code) { return code == -1 ? Value::null() : Value(static_cast<int>(code)); }

// One dialog hook is shared by all instances of the form. As long as it is empty, Command2_Click
// asks through units_.AskNewSpot.
Tei_G_Kasyo::AddSpotDialog& addDialog()
{
    static Tei_G_Kasyo::AddSpotDialog d;
    return d;
}

}  // namespace

void Tei_G_Kasyo::SetAddSpotDialog(AddSpotDialog dialog) { addDialog() = std::move(dialog); }

Tei_G_Kasyo::Tei_G_Kasyo(QWidget* parent) : Tei_G_Kasyo(false, parent) {}

Tei_G_Kasyo::Tei_G_Kasyo(bool lake, QWidget* parent)
    : EntryForm(lake ? QStringLiteral("Tei_G_Kasyo_Dam") : QStringLiteral("Tei_G_Kasyo"), QStringLiteral("底生調査対象環境区分データ入力"), parent),
      lake_(lake)
{
    // Table names and column maps are set before build(), which already uses the maps to decide
    // which drop-down cells can keep a stored code.
    spotTable_ = lake ? QStringLiteral("T_底生調査箇所_ダム湖") : QStringLiteral("T_底生調査箇所");
    roundTable_ = lake ? QStringLiteral("T_底生調査回_ダム湖") : QStringLiteral("T_底生調査回");
    resultTable_ = lake ? QStringLiteral("T_底生調査結果_ダム湖") : QStringLiteral("T_底生調査結果");
    if (lake) {
        // A 0 marks a column this form does not have. The entries for size, material and gravel
        // give the first of three neighbouring columns: in the river map the sizes take 2 to 4,
        // the materials 9 to 11 and the gravels 12 to 14. The last two numbers are equal because
        // the hidden row id is the last column.
        cc_ = {1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 7, 8, 9, 10, 10};
        qc_ = {0, 1, 0, 2, 3, 4, 5, 6, 7, 8, 9, 10, 10};
    } else {
        cc_ = {1, 0, 0, 2, 5, 6, 7, 8, 9, 12, 15, 16, 17, 18, 19, 19};
        qc_ = {1, 2, 3, 4, 5, 6, 7, 8, 0, 9, 10, 11, 11};
    }
    build();
}

void Tei_G_Kasyo::build()
{
    auto* root = new QVBoxLayout(this);
    AddDistrictHeader(this, root, Label2, LblRiver, QStringLiteral("LblRiver"));
    auto* mid = new QHBoxLayout;
    root->addLayout(mid, 1);
    auto* pick = new QGroupBox(QStringLiteral("調査環境対象区分選択"), this);
    auto* pickLayout = new QVBoxLayout(pick);
    SS_Kasyo = new UnitGrid(QStringLiteral("SS_Kasyo"), pick);
    SS_Kasyo->SetColumns(SpotUnitColumns());
    pickLayout->addWidget(SS_Kasyo, 1);
    Command2 = new QPushButton(QStringLiteral("追加"), pick);
    Command2->setObjectName(QStringLiteral("Command2"));
    pickLayout->addWidget(Command2);
    mid->addWidget(pick, 1);

    SSTab1 = new QTabWidget(this);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // The grid and the button are passed by reference, so the lambda fills the members and local
    // pointers of the caller.
    auto tab = [&](const QString& caption, SpreadGrid*& grid, const QString& gridName, QPushButton*& del) {
        auto* page = new QWidget(SSTab1);
        auto* l = new QVBoxLayout(page);
        grid = new SpreadGrid(page);
        grid->setObjectName(gridName);
        l->addWidget(grid, 1);
        del = new QPushButton(QStringLiteral("行削除"), page);
        l->addWidget(del, 0, Qt::AlignRight);
        SSTab1->addTab(page, caption);
    };
    QPushButton* del3 = nullptr;
    QPushButton* del4 = nullptr;
    tab(lake_ ? QStringLiteral("定点採集") : QStringLiteral("定量採集"), vaSpread1, QStringLiteral("vaSpread1"), del3);
    tab(QStringLiteral("定性採集"), SS_Teisei, QStringLiteral("SS_Teisei"), del4);
    mid->addWidget(SSTab1, 3);

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    buttons->addStretch();
    QPushButton* three[3] = {};
    AddCommandButtons(buttons, three, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("削除")});
    ShowTitlePictures();
    // The index in Command1 is the number Command1_Click switches on: 0 saves, 1 closes, 2 deletes
    // the spot, and 3 and 4 delete a row of the first and second grid.
    for (int i = 0; i < 3; ++i) Command1[i] = three[i];
    Command1[3] = del3;
    Command1[4] = del4;
    del3->setObjectName(QStringLiteral("Command1_3"));
    del4->setObjectName(QStringLiteral("Command1_4"));
    connect(del3, &QPushButton::clicked, this, [this] { Command1_Click(3); });
    connect(del4, &QPushButton::clicked, this, [this] { Command1_Click(4); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    connect(SS_Kasyo, &UnitGrid::UnitChanging, this, &Tei_G_Kasyo::SS_Kasyo_LeaveCell);
    // Change and ComboSelChange lead to the same slot, so one choice may run it twice. The slots
    // have to give the same result when repeated.
    connect(vaSpread1, &SpreadGrid::Change, this, &Tei_G_Kasyo::onCollectionChange);
    connect(vaSpread1, &SpreadGrid::ComboSelChange, this, &Tei_G_Kasyo::onCollectionChange);
    connect(SS_Teisei, &SpreadGrid::Change, this, &Tei_G_Kasyo::onQualitativeChange);
    connect(SS_Teisei, &SpreadGrid::ComboSelChange, this, &Tei_G_Kasyo::onQualitativeChange);
    connect(vaSpread1, &SpreadGrid::LeaveCell, this, &Tei_G_Kasyo::onCollectionLeave);
    connect(SS_Teisei, &SpreadGrid::LeaveCell, this, [this](int, int, int, int, bool&) { updateRowDeletes(); });
    connect(SSTab1, &QTabWidget::currentChanged, this, [this] { updateRowDeletes(); });
    // 編集: コピー, and 貼付け of the clipboard's first line in passes, so the
    // lists a pasted choice depends on exist before it is pasted.
    for (SpreadGrid* g : {vaSpread1, SS_Teisei}) {
        AppendOnTypingInTextCells(g);
        for (QAction* a : g->EditMenu()->actions()) {
            // The grid's own handlers are taken off the menu first. Otherwise a paste would run
            // the grid's single pass as well as PasteInPasses.
            QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
            if (a->objectName() == QStringLiteral("mnuCopy")) connect(a, &QAction::triggered, g, [g] { CopyGridSelection(g); });
            else if (a->objectName() == QStringLiteral("mnuPaste")) connect(a, &QAction::triggered, this, [this, g] { PasteInPasses(g); });
        }
        // The menu's keys (Ctrl+C, Ctrl+V) and Delete on a drop-down cell.
        connect(g, &SpreadGrid::KeyDown, this, [this, g](int& code, int shift) { onGridKey(g, code, shift); });
    }
    // Stored codes the drop-down cells do not offer, kept under the row's id;
    // Delete drops one where it empties a choice.
    const auto rowId = [](SpreadGrid* g, int col) { return [g, col](int row) { return g->GetText(col, row).toLongLong(); }; };
    // Only cells that store a code of their own are listed. The water cell is left out, because
    // its choice is worked out from the detail or category code and is not saved as such.
    std::vector<int> listed = {cc_.method};
    if (!lake_) {
        listed = {cc_.place, cc_.bed};
        for (int i = 0; i < 3; ++i) listed.insert(listed.end(), {cc_.material + i, cc_.gravel + i});
    }
    // The last argument lets the helper see when the form itself is filling cells. The row id
    // identifies the row a kept code belongs to, so the id cell has to be filled before any code
    // is kept.
    collectionCells_ = new UnlistedCells(vaSpread1, listed, rowId(vaSpread1, cc_.id), [this] { return loading_; });
    // The cells named here match those onGridKey lets Delete empty: all listed ones except the bed
    // type, and none in the lake form. A change to one place needs the same change in the other.
    collectionCells_->Watch([this](int col, int) { return !lake_ && col != cc_.bed; });
    std::vector<int> qualitative = {qc_.category};
    if (qc_.detail) qualitative.push_back(qc_.detail);
    qualitativeCells_ = new UnlistedCells(SS_Teisei, qualitative, rowId(SS_Teisei, qc_.id), [this] { return loading_; });
    qualitativeCells_->Watch([this](int col, int) { return !lake_ && col == qc_.detail; });
    SetEnterNavigation(false);
    resize(1200, 560);
}

void Tei_G_Kasyo::onGridKey(SpreadGrid* g, int& code, int shift)
{
    if (shift == 2 && (code == Qt::Key_C || code == Qt::Key_V)) {
        // Copy and paste by key use the same functions as the menu, so a pasted line also goes
        // through the passes that build the dependent lists. Setting code to 0 reports the key as
        // used.
        if (code == Qt::Key_C) CopyGridSelection(g);
        else PasteInPasses(g);
        code = 0;
        return;
    }
    if (code != 46 || shift != 0) return;
    // Delete empties an open drop-down cell of the river form: the quadrat
    // grid's 水域, 調査箇所 and bed-material and gravel lists (not 河床型), the
    // qualitative grid's 水域 and 詳細な環境 (not the category); the lists that
    // depend on it follow. The lake form's lists keep their choice.
    const int col = g->ActiveCol(), row = g->ActiveRow();
    if (col < 1 || row < 1 || g->LockAt(col, row) || lake_) return;
    // The material and gravel columns form one unbroken block, so a single range test covers all
    // six: with material at 9 and gravel at 12 it accepts 9 to 14.
    const bool clears = g == vaSpread1 ? col == cc_.water || col == cc_.place || (col >= cc_.material && col < cc_.gravel + 3)
                                       : col == qc_.water || col == qc_.detail;
    if (!clears) return;
    g->SetCol(col);
    g->SetRow(row);
    // With nothing chosen there is nothing to clear, so the key is left as it came and no change
    // is reported.
    if (g->CellType() != CellTypeComboBox || g->TypeComboBoxCurSel() == -1) return;
    // The signals are raised here so that the change slot drops the kept place or detail, rebuilds
    // the lists below the cell and enables saving, just as it does after a choice with the mouse.
    g->SetTypeComboBoxCurSel(-1);
    Q_EMIT g->ComboSelChange(col, row);
    Q_EMIT g->Change(col, row);
    code = 0;
}

void Tei_G_Kasyo::Form_Load()
{
    QPushButton* three[3] = {Command1[0], Command1[1], Command1[2]};
    SetCommandPictures(three, PictureStore::DeleteButton);
    SetButtonPicture(Command1[3], PictureStore::RowDeleteButton);
    SetButtonPicture(Command1[4], PictureStore::RowDeleteButton);
    InitSpotForm();
}

void Tei_G_Kasyo::ReleaseLists()
{
    units_.districts.clear();
    rows_.clear();
    collected_.clear();
}

// --------------------------------------------------------------------------
// Masters and grids

void Tei_G_Kasyo::loadMasters()
{
    // These vectors are the key to the drop-down cells: a cell holds a position, and cellCode
    // turns it into a code through the same vector. They are cleared first because InitSpotForm
    // can run again, and setupGrids has to follow so that the cells offer the new order.
    bedTypes_.clear();
    materials_.clear();
    gravels_.clear();
    details_.clear();
    categories_.clear();
    methods_.clear();
    // The lake form needs just methods and categories. The other lists stay empty, which is
    // harmless because their columns are 0 in the lake maps.
    if (lake_) {
        const auto& m = MasterCacheLists.底生採集方法マスタ;
        for (int i = 1; i <= UBound(m); ++i) methods_.push_back({m[i].Code, m[i].Name, 0});
        const auto& c = MasterCacheLists.底生環境区分マスタ_ダム湖;
        for (int i = 1; i <= UBound(c); ++i) categories_.push_back({c[i].Code, c[i].Name, 0});
        return;
    }
    // Entries not meant for this use are left out of the list. A stored row can still hold such a
    // code, and the kept codes carry it through loading and saving.
    const auto& bed = MasterCacheLists.水域環境区分河床型マスタ;
    for (int i = 1; i <= UBound(bed); ++i)
        if (bed[i].利用_基図) bedTypes_.push_back({bed[i].水域環境河床型コード, bed[i].水域環境河床型, 0});
    const auto& mat = MasterCacheLists.河床材料マスタ;
    for (int i = 1; i <= UBound(mat); ++i)
        if (mat[i].利用_底) materials_.push_back({mat[i].河床材料コード, mat[i].河床材料, 0});
    const auto& gr = MasterCacheLists.礫の状態マスタ;
    for (int i = 1; i <= UBound(gr); ++i) gravels_.push_back({gr[i].Code, gr[i].Name, 0});
    const bool dam = AppConfig.Systemflag == 1;
    const auto& cat = MasterCacheLists.調査対象環境区分マスタ;
    for (int i = 1; i <= UBound(cat); ++i)
        if (dam ? cat[i].利用_ダム底河 : cat[i].利用_底) categories_.push_back({cat[i].水域環境区分コード, cat[i].水域環境区分, 0});
    // The detailed environments with their parent category of the edition.
    try {
        // A detail without a parent in this edition gets parent 0, and detailEntries never returns
        // those. On a failed read the message is shown and the form goes on with the details read
        // up to then.
        auto rs = AppDb.MasterDb->OpenRecordset(QStringLiteral("SELECT * FROM 底生環境区分"), kRsReadOnly, {});
        const QString parent = dam ? QStringLiteral("調査対象環境区分コード_ダム") : QStringLiteral("調査対象環境区分コード");
        for (; !rs->Eof(); rs->MoveNext())
            details_.push_back({static_cast<int32_t>(rs->Fields(QStringLiteral("底生環境区分コード")).LngOr(0)),
                                rs->Fields(QStringLiteral("底生環境区分")).StrOr(), static_cast<int32_t>(rs->Fields(parent).LngOr(0))});
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
    }
}

void Tei_G_Kasyo::setupGrids()
{
    auto names = [](const std::vector<Entry>& list) {
        QStringList out;
        for (const Entry& e : list) out << e.name;
        return out;
    };
    SpreadGrid* g = vaSpread1;
    g->SetMaxCols(cc_.count);
    // Column numbers of 0 are skipped here but not in the number, text and hide helpers, so calls
    // to those have to stay under the same condition as the column itself. Row -1 addresses the
    // whole column.
    auto col = [&](SpreadGrid* grid, int c, const QString& header, int type, double width) {
        if (c <= 0) return;
        grid->SetHeaderText(0, c, header);
        grid->SetCol(c);
        grid->SetRow(-1);
        grid->SetCellType(type);
        grid->SetColWidth(c, width);
    };
    auto number = [&](SpreadGrid* grid, int c, int decimals, double lo, double hi) {
        // The cell type is set by the col helper before this runs, so the limits are applied to a
        // cell that is already numeric.
        grid->SetCol(c);
        grid->SetRow(-1);
        if (decimals > 0) grid->SetTypeFloatDecimalPlaces(decimals);
        grid->SetTypeNumberMin(lo);
        grid->SetTypeNumberMax(hi);
    };
    auto text = [&](SpreadGrid* grid, int c, int bytes) {
        grid->SetCol(c);
        grid->SetRow(-1);
        grid->SetTypeMaxEditLen(bytes);
    };
    auto hide = [&](SpreadGrid* grid, int c) {
        grid->SetCol(c);
        grid->SetRow(-1);
        grid->SetColHidden(true);
    };
    col(g, cc_.no, lake_ ? QStringLiteral("採集番号") : QStringLiteral("コドラート番号"), CellTypeInteger, 8);
    number(g, cc_.no, 0, 0, 99);
    for (int i = 0; i < 3; ++i) {
        col(g, cc_.size + i, i == 2 ? QStringLiteral("規格 （回）") : QStringLiteral("規格 （cm）"), CellTypeInteger, 6);
        number(g, cc_.size + i, 0, 0, 9999);
    }
    if (lake_) {
        col(g, cc_.method, QStringLiteral("方法"), CellTypeComboBox, 16);
        setList(g, cc_.method, -1, names(methods_));
        col(g, cc_.methodOther, QStringLiteral("方法その他"), CellTypeEdit, 12);
        text(g, cc_.methodOther, 50);
        col(g, cc_.weight, QStringLiteral("湿重量(mg)"), CellTypeFloat, 10);
        number(g, cc_.weight, 2, -99999.99, 99999.99);
    } else {
        col(g, cc_.water, QStringLiteral("水域"), CellTypeComboBox, 8);
        setList(g, cc_.water, -1, kWaters);
        col(g, cc_.bed, QStringLiteral("河床型"), CellTypeComboBox, 10);
        setList(g, cc_.bed, -1, names(bedTypes_));
        // No list is given for the place here, because it depends on the water chosen in the row.
        // rebuildPlaceList sets it row by row.
        col(g, cc_.place, QStringLiteral("調査箇所"), CellTypeComboBox, 12);
        col(g, cc_.speed, QStringLiteral("流速 （cm/s）"), CellTypeFloat, 8);
        number(g, cc_.speed, 1, -9999.9, 9999.9);
        for (int i = 0; i < 3; ++i) {
            col(g, cc_.material + i, QStringLiteral("河床材料") + QChar(0xFF11 + i), CellTypeComboBox, 10);
            setList(g, cc_.material + i, -1, names(materials_));
            col(g, cc_.gravel + i, QStringLiteral("礫の状況") + QChar(0xFF11 + i), CellTypeComboBox, 10);
            setList(g, cc_.gravel + i, -1, names(gravels_));
        }
        col(g, cc_.depth, QStringLiteral("水深 （cm）"), CellTypeFloat, 8);
        number(g, cc_.depth, 1, -9999.9, 9999.9);
        col(g, cc_.weight, QStringLiteral("湿重量（mg）"), CellTypeFloat, 10);
        number(g, cc_.weight, 2, -99999999.99, 99999999.99);
    }
    col(g, cc_.note, QStringLiteral("備考"), CellTypeEdit, 14);
    text(g, cc_.note, 50);
    col(g, cc_.gis, QStringLiteral("GISリンクキー"), CellTypeStaticText, 8);
    col(g, cc_.id, QStringLiteral("行ID"), CellTypeStaticText, 4);
    // The link key and the row id are hidden but not idle: the id tells a save whether to update
    // or insert, and the link key is written back so that a new one is not made for the row.
    hide(g, cc_.gis);
    hide(g, cc_.id);

    SpreadGrid* q = SS_Teisei;
    q->SetMaxCols(qc_.count);
    if (qc_.water) {
        col(q, qc_.water, QStringLiteral("水域"), CellTypeComboBox, 8);
        setList(q, qc_.water, -1, kWaters);
    }
    col(q, qc_.category, lake_ ? QStringLiteral("環境区分") : QStringLiteral("調査対象環境区分"), CellTypeComboBox, 16);
    // The lake categories are the same for every row and can be set for the column. In the river
    // form they depend on the row's water and come from rebuildCategoryList.
    if (lake_) setList(q, qc_.category, -1, names(categories_));
    if (qc_.detail) col(q, qc_.detail, QStringLiteral("詳細な環境"), CellTypeComboBox, 14);
    col(q, qc_.other, lake_ ? QStringLiteral("その他の環境") : QStringLiteral("上記以外の環境"), CellTypeEdit, 12);
    text(q, qc_.other, 50);
    col(q, qc_.exists, QStringLiteral("環境の有無"), CellTypeCheckBox, 6);
    col(q, qc_.done, QStringLiteral("採集の実施"), CellTypeCheckBox, 6);
    col(q, qc_.reason, QStringLiteral("実施しなかった理由"), CellTypeEdit, 14);
    text(q, qc_.reason, 60);
    col(q, qc_.area, QStringLiteral("採集面積(㎡)"), CellTypeFloat, 8);
    number(q, qc_.area, 2, -9999.99, 9999.99);
    if (qc_.note) {
        col(q, qc_.note, QStringLiteral("備考"), CellTypeEdit, 14);
        text(q, qc_.note, 100);
    }
    col(q, qc_.whole, QStringLiteral("環境全体の面積(㎡)"), CellTypeFloat, 10);
    number(q, qc_.whole, 1, -99999999.9, 99999999.9);
    col(q, qc_.gis, QStringLiteral("GISリンクキー"), CellTypeStaticText, 8);
    col(q, qc_.id, QStringLiteral("行ID"), CellTypeStaticText, 4);
    hide(q, qc_.gis);
    hide(q, qc_.id);
    // The lake form hides the total area but still loads it, collects it and writes it back, so a
    // stored value survives a save.
    if (lake_) hide(q, qc_.whole);
}

std::vector<Tei_G_Kasyo::Entry> Tei_G_Kasyo::placeEntries(int waterIndex) const
{
    // Water 0 offers the details with codes 100 to 199 and water 1 those from 200 to 299. With no
    // water chosen, index -1, the list is empty, so a place cannot be picked before its water.
    std::vector<Entry> out;
    if (waterIndex < 0) return out;
    const int lo = waterIndex == 0 ? 100 : 200;
    for (const Entry& e : details_)
        if (e.code >= lo && e.code <= lo + 99) out.push_back(e);
    return out;
}

std::vector<Tei_G_Kasyo::Entry> Tei_G_Kasyo::categoryEntries(int waterIndex) const
{
    // The lake form has no water column and ignores the index. In the river form water 0 offers
    // codes 1000 to 4999 and water 1 codes 5000 to 5999, so a category 5200 appears only under the
    // second.
    if (lake_) return categories_;
    std::vector<Entry> out;
    if (waterIndex < 0) return out;
    const int lo = waterIndex == 0 ? 1000 : 5000;
    const int hi = waterIndex == 0 ? 4999 : 5999;
    for (const Entry& e : categories_)
        if (e.code >= lo && e.code <= hi) out.push_back(e);
    return out;
}

std::vector<Tei_G_Kasyo::Entry> Tei_G_Kasyo::detailEntries(int32_t category) const
{
    std::vector<Entry> out;
    // Codes of 0 and -1 mean that no category is chosen, and they give no details. This also keeps
    // details with parent 0 out of the list.
    if (category <= 0) return out;
    for (const Entry& e : details_)
        if (e.parent == category) out.push_back(e);
    return out;
}

int32_t Tei_G_Kasyo::cellCode(SpreadGrid* g, int col, int row, const std::vector<Entry>& list) const
{
    // The list passed in must be the very one the cell was filled from, because the cell knows a
    // position and not a code. A position outside the list reads as -1, and the helper then
    // decides whether a kept code stands in for it.
    const int i = g->ComboCurSelAt(col, row);
    const int32_t shown = i >= 0 && i < static_cast<int>(list.size()) ? list[static_cast<size_t>(i)].code : -1;
    // A stored code the list does not offer, kept for the cell.
    return (g == vaSpread1 ? collectionCells_ : qualitativeCells_)->Code(row, col, shown);
}

int32_t Tei_G_Kasyo::qualitativeCategory(int row) const
{
    // The lake form passes water 0 as a filler, since categoryEntries does not look at it there.
    const int water = qc_.water ? SS_Teisei->ComboCurSelAt(qc_.water, row) : 0;
    return cellCode(SS_Teisei, qc_.category, row, categoryEntries(water));
}

int32_t Tei_G_Kasyo::qualitativeDetail(int row) const
{
    // The lake form answers 0 because it has no details, while the river form answers -1 when a
    // detail has not been chosen.
    if (!qc_.detail) return 0;
    return cellCode(SS_Teisei, qc_.detail, row, detailEntries(qualitativeCategory(row)));
}

void Tei_G_Kasyo::rebuildPlaceList(int row, bool keep)
{
    if (lake_) return;
    // The old code is read before the list is replaced, because afterwards the position in the
    // cell would point into another list. Without keep, -1 matches no entry and the cell ends up
    // with no choice.
    const int32_t before = keep ? cellCode(vaSpread1, cc_.place, row, placeEntries(vaSpread1->ComboCurSelAt(cc_.water, row))) : -1;
    const auto list = placeEntries(vaSpread1->ComboCurSelAt(cc_.water, row));
    QStringList names;
    int sel = -1;
    for (size_t i = 0; i < list.size(); ++i) {
        names << list[i].name;
        if (list[i].code == before) sel = static_cast<int>(i);
    }
    // The choice is set after the list, even when it is -1, so that a position from the former
    // list cannot remain on a different name.
    setList(vaSpread1, cc_.place, row, names);
    categoryChoose(vaSpread1, cc_.place, row, sel);
}

void Tei_G_Kasyo::rebuildCategoryList(int row, bool keep)
{
    if (lake_) return;
    // As with the places, the code is taken while the cell still belongs to its former list. The
    // detail list hangs on the category, so a caller that changes the water rebuilds the details
    // after this.
    const int32_t before = keep ? qualitativeCategory(row) : -1;
    const auto list = categoryEntries(SS_Teisei->ComboCurSelAt(qc_.water, row));
    QStringList names;
    int sel = -1;
    for (size_t i = 0; i < list.size(); ++i) {
        names << list[i].name;
        if (list[i].code == before) sel = static_cast<int>(i);
    }
    setList(SS_Teisei, qc_.category, row, names);
    categoryChoose(SS_Teisei, qc_.category, row, sel);
}

void Tei_G_Kasyo::rebuildDetailList(int row, bool keep)
{
    if (!qc_.detail) return;
    const int32_t before = keep ? qualitativeDetail(row) : -1;
    // The category is read from the cell as it stands now, so the category list and its choice
    // must already be in place. A row without a category gets an empty detail list.
    const auto list = detailEntries(qualitativeCategory(row));
    QStringList names;
    int sel = -1;
    for (size_t i = 0; i < list.size(); ++i) {
        names << list[i].name;
        if (list[i].code == before) sel = static_cast<int>(i);
    }
    setList(SS_Teisei, qc_.detail, row, names);
    categoryChoose(SS_Teisei, qc_.detail, row, sel);
}

// The lock rules of a qualitative row; filling keeps a stored reason.
void Tei_G_Kasyo::applyLocks(int row, bool filling)
{
    SpreadGrid* q = SS_Teisei;
    // Three states follow from the two check boxes. Without the environment, the collection tick
    // is cleared and locked, as are reason and area. With the environment but no collection, the
    // reason is open and the area is emptied. With both ticked, the area is open and the reason is
    // locked.
    const bool exists = q->GetText(qc_.exists, row) == QStringLiteral("1");
    // Clearing the tick before it is read makes the rules below see a row that agrees with itself:
    // no collection can stand where the environment is marked absent.
    if (!exists) q->SetText(qc_.done, row, QStringLiteral("0"));
    const bool done = q->GetText(qc_.done, row) == QStringLiteral("1");
    lockCell(q, qc_.done, row, !exists);
    const bool reasonOpen = exists && !done;
    lockCell(q, qc_.reason, row, !reasonOpen);
    if (!reasonOpen && !filling) q->SetText(qc_.reason, row, QString());
    const bool areaOpen = exists && done;
    lockCell(q, qc_.area, row, !areaOpen);
    if (!areaOpen) q->SetText(qc_.area, row, QString());
    // A kept category or detail counts as その他: its stored text stays, open.
    bool otherOpen = keepsOtherText(row);
    if (lake_) {
        otherOpen = otherOpen || q->GetText(qc_.category, row) == QStringLiteral("その他");
    } else {
        const int32_t d = qualitativeDetail(row);
        // The first code lies in the range 100 to 199 of one water and the second in 200 to 299 of
        // the other, so each water has one detail that opens the free text.
        otherOpen = otherOpen || d == 121 || d == 211;
    }
    lockCell(q, qc_.other, row, !otherOpen);
    if (!otherOpen) q->SetText(qc_.other, row, QString());
}

// A stored category (lake) or detail (river) the list does not offer keeps
// the row's stored other text, open to edits, until a choice in that cell
// applies the rule.
bool Tei_G_Kasyo::keepsOtherText(int row) const
{
    // The free text hangs on the category in the lake form and on the detail in the river form, so
    // the kept code of that one column decides.
    const int col = lake_ ? qc_.category : qc_.detail;
    return col && qualitativeCells_->Keeps(row, col);
}

// 方法その他 is open beside その他 and beside a kept method the list does not
// offer (its stored text stays); otherwise it is locked and empty.
void Tei_G_Kasyo::applyMethodLock(int row)
{
    if (!lake_) return;
    // The method is compared by its displayed name, so the rule depends on the wording in the
    // master list. An empty choice locks the text cell and clears it.
    const bool open = vaSpread1->GetText(cc_.method, row) == QStringLiteral("その他") || collectionCells_->Keeps(row, cc_.method);
    lockCell(vaSpread1, cc_.methodOther, row, !open);
    if (!open) vaSpread1->SetText(cc_.methodOther, row, QString());
}

int Tei_G_Kasyo::lastCollectionRow() const
{
    // The search ends at the note column, so a row holding nothing but the hidden link key and id
    // does not count as data. Blank rows above the last data row are still visited by the checks
    // and the collecting.
    return LastRowWhere(vaSpread1, [this](int32_t r) { return rowHasData(vaSpread1, r, cc_.note); });
}

int Tei_G_Kasyo::lastQualitativeRow() const
{
    // The last visible column differs by form: the maximum gives 9, the total area, in the river
    // form and 8 in the lake form, where the note is column 7. The hidden key and id stay outside
    // in both.
    const int last = std::max({qc_.category, qc_.whole, qc_.note});
    return LastRowWhere(SS_Teisei, [this, last](int32_t r) { return rowHasData(SS_Teisei, r, last); });
}

bool Tei_G_Kasyo::idStillShown(int64_t id) const
{
    // Both grids are searched, because rows_ holds the rows of both and a row deleted in one must
    // not drop the entries of the other.
    for (const auto& [g, col] : {std::pair<const SpreadGrid*, int>{vaSpread1, cc_.id}, std::pair<const SpreadGrid*, int>{SS_Teisei, qc_.id}})
        for (int r = 1; r <= g->MaxRows(); ++r)
            if (!g->GetText(col, r).isEmpty() && g->GetText(col, r).toLongLong() == id) return true;
    return false;
}

void Tei_G_Kasyo::keepTrailingRow(SpreadGrid* g, int lastDataRow)
{
    // One blank row always follows the last data row so that the user can go on typing. A row
    // added here gets its locks at once, since a new row starts without them.
    if (g->MaxRows() < lastDataRow + 1) {
        g->SetMaxRows(lastDataRow + 1);
        if (g == SS_Teisei) applyLocks(lastDataRow + 1, true);
        else applyMethodLock(lastDataRow + 1);
    }
}

// --------------------------------------------------------------------------
// Set-up and the spot list

void Tei_G_Kasyo::InitSpotForm()
{
    // The former value is remembered and put back instead of simply setting false. These functions
    // call each other, and an inner one would otherwise end the outer one's protection too early.
    const bool was = loading_;
    loading_ = true;
    Command1[0]->setEnabled(false);
    SSTab1->setCurrentIndex(0);
    Label2[0]->setText(QString::number(CurrentGyomu.業務コード));
    Label2[1]->setText(CurrentGyomu.業務名);
    Label2[4]->setText(QString::number(CurrentGyomu.調査年度) + QStringLiteral("年"));
    loadMasters();
    setupGrids();
    units_.districts.clear();
    // The third argument picks the districts by Flag: 1 for the lakes, 0 for the river type.
    // Rounds and spots are then attached to the districts loaded here, so the order of the three
    // calls is fixed.
    units_.LoadDistricts(QStringLiteral("T_底生調査地区"), CurrentGyomu.業務コード, lake_ ? 1 : 0);
    units_.LoadRounds(roundTable_);
    units_.LoadSpots(spotTable_);
    // A spot has a row per collection: list each spot number once, ascending.
    for (UnitDistrict& d : units_.districts)
        for (UnitRound& r : d.rounds) {
            // std::unique removes only neighbouring equals, so the spots have to be sorted first.
            // Numbers 2, 1, 2 become 1, 2, 2 and then 1, 2.
            std::sort(r.spots.begin(), r.spots.end(), [](const UnitSpot& a, const UnitSpot& b) { return a.箇所番号 < b.箇所番号; });
            r.spots.erase(std::unique(r.spots.begin(), r.spots.end(), [](const UnitSpot& a, const UnitSpot& b) { return a.箇所番号 == b.箇所番号; }),
                          r.spots.end());
        }
    fillSelector();
    colourSelector();
    if (SS_Kasyo->MaxRows() > 0) {
        // Selecting the row is what loads the spot: the selector's UnitChanging signal leads to
        // SS_Kasyo_LeaveCell, which takes the keys and fills the grids.
        selectRow(1);
    } else {
        clearGrids();
        Command1[0]->setEnabled(false);
        Command1[2]->setEnabled(false);
        showHeader(0);
    }
    loading_ = was;
}

void Tei_G_Kasyo::fillSelector()
{
    SS_Kasyo->Fill(units_.Rows(UnitList::Level::Spot));
    const bool any = SS_Kasyo->MaxRows() > 0;
    SSTab1->setEnabled(any);
    Command1[2]->setEnabled(any);
    if (!any) Command1[3]->setEnabled(false);
}

void Tei_G_Kasyo::colourSelector()
{
    ColourUnitRowsByTable(SS_Kasyo, spotTable_, CurrentGyomu.業務コード,
                          {{QStringLiteral("調査地区"), 1}, {QStringLiteral("調査回"), 2}, {QStringLiteral("箇所番号"), 3}});
}

int Tei_G_Kasyo::FindRow(int32_t district, int32_t round, int32_t spot) const
{
    return SS_Kasyo->FindRow({{1, district}, {2, round}, {3, spot}});
}

void Tei_G_Kasyo::takeRowKeys(int row)
{
    // A row outside the list leaves the current keys as they were. Otherwise the keys go both into
    // the members, used by the queries here, and into SurveyContext, which is shared with the rest
    // of the program.
    if (row < 1 || row > SS_Kasyo->MaxRows()) return;
    district_ = SS_Kasyo->Number(1, row);
    round_ = SS_Kasyo->Number(2, row);
    spot_ = SS_Kasyo->Number(3, row);
    SurveyContext.調査地区 = district_;
    SurveyContext.調査回 = round_;
    SurveyContext.箇所番号 = spot_;
}

void Tei_G_Kasyo::showHeader(int row)
{
    ShowDistrictLineOf(LblRiver, Label2[2], Label2[3], AppConfig.Systemflag == 1, units_.districts, SS_Kasyo->DistrictOfRow(row));
}

void Tei_G_Kasyo::selectRow(int row) { SS_Kasyo->Select(row, 4); }

void Tei_G_Kasyo::clearGrids()
{
    const bool was = loading_;
    loading_ = true;
    for (SpreadGrid* g : {vaSpread1, SS_Teisei}) {
        // Going down to no rows before adding one throws away all cell contents, row lists and
        // locks, and gives a truly blank row. The locks are then applied anew.
        g->SetMaxRows(0);
        g->SetMaxRows(1);
    }
    applyLocks(1, true);
    applyMethodLock(1);
    loading_ = was;
    Command1[3]->setEnabled(false);
    Command1[4]->setEnabled(false);
}

void Tei_G_Kasyo::reloadSpot()
{
    const bool was = loading_;
    loading_ = true;
    // No rows and a failed read are treated alike: the grids are blanked and the delete button is
    // off. A spot with just its placeholder row counts as loaded, so it can still be deleted.
    if (LoadSpotRows()) {
        FillSpotGrids();
        Command1[2]->setEnabled(true);
    } else {
        clearGrids();
        Command1[2]->setEnabled(false);
    }
    // The grids now show what is stored, so there is nothing to save. Filling them cannot switch
    // the button on again, because markChanged does nothing while loading_ is set.
    Command1[0]->setEnabled(false);
    loading_ = was;
    updateRowDeletes();
}

void Tei_G_Kasyo::SS_Kasyo_LeaveCell(int oldRow, int newRow, bool& cancel)
{
    if (newRow == -1) return;
    const auto save = [&] {
        // The save belongs to the spot being left, so its keys are taken from the old row again
        // before anything is checked or written. The keys of the new spot are taken only after the
        // leave has been accepted.
        if (oldRow > 0) takeRowKeys(oldRow);
        return CheckSpotRows() && CollectSpotRows() && SaveSpotRows();
    };
    // When the leave is refused, the function ends before the keys and grids change, and the edits
    // stay on screen with the old spot.
    if (!LeaveUnit(save, [this] { colourSelector(); }, cancel)) return;
    if (SS_Kasyo->MaxRows() > 0) takeRowKeys(newRow);
    reloadSpot();
    showHeader(SS_Kasyo->MaxRows() > 0 ? newRow : 0);
}

// --------------------------------------------------------------------------
// One spot

bool Tei_G_Kasyo::LoadSpotRows()
{
    rows_.clear();
    const SqlParams key = {Value(static_cast<int>(CurrentGyomu.業務コード)), Value(static_cast<int>(district_)), Value(static_cast<int>(round_)),
                           Value(static_cast<int>(spot_))};
    try {
        RecordsetPtr rs;
        // The rowid is read as the identity of a row, because number and category can be edited
        // and duplicate keys would be ambiguous. Sorting by 整列番号 brings back the order of the last
        // save, with rowid settling ties.
        if (!OpenRecordset(spotTable_, rs, QStringLiteral("SELECT rowid AS 行ID, * FROM ") + spotTable_ + kSpotWhere + QStringLiteral(" ORDER BY 整列番号, rowid"),
                           false, kRsReadOnly, key))
            return false;
        for (; !rs->Eof(); rs->MoveNext()) {
            auto f = [&](const char* n) { return rs->Fields(QString::fromUtf8(n)); };
            CategoryRow r;
            r.id = f("行ID").LngOr(0);
            r.kind = f("底生調査区分コード").LngOr(0);
            // Null becomes -1, the form's mark for no choice, so that it is not mistaken for a
            // real code 0. The detail code is the exception and uses 0.
            r.水域環境区分コード = f("水域環境区分コード").LngOr(-1);
            r.コドラート番号 = f("コドラート番号").LngOr(0);
            for (int i = 0; i < 3; ++i) r.規格[i] = StoredMeasure(f(QStringLiteral("規格%1").arg(i + 1).toUtf8().constData()).Value());
            r.湿重量 = StoredMeasure(f("湿重量").Value());
            r.備考 = f("備考").StrOr();
            r.環境の有無 = f("環境の有無").LngOr(0) != 0 ? 1 : 0;
            r.採集の実施 = f("採集の実施").LngOr(0) != 0 ? 1 : 0;
            r.理由 = f("理由").StrOr();
            r.採集面積 = StoredMeasure(f("採集面積").Value());
            r.全体の面積 = StoredMeasure(f("全体の面積").Value());
            r.GISリンクキー = f("GISリンクキー").StrOr();
            if (lake_) {
                r.その他 = f("水域環境区分その他").StrOr();
                r.方法 = f("底生採集方法コード").LngOr(-1);
                r.方法その他 = f("底生採集方法その他").StrOr();
                r.備考_定性 = f("備考_定性").StrOr();
            } else {
                r.底生環境区分コード = f("底生環境区分コード").LngOr(0);
                r.その他 = f("底生環境区分その他").StrOr();
                r.河床型 = f("水域環境河床型コード").LngOr(-1);
                r.流速 = StoredMeasure(f("流速").Value());
                r.水深 = StoredMeasure(f("水深").Value());
                for (int i = 0; i < 3; ++i) {
                    r.河床材料[i] = f(QStringLiteral("河床材料コード%1").arg(i + 1).toUtf8().constData()).LngOr(-1);
                    r.礫[i] = f(QStringLiteral("礫の状況コード%1").arg(i + 1).toUtf8().constData()).LngOr(-1);
                }
            }
            rows_.push_back(r);
        }
        CloseRecordset(rs);
        // False also stands for a spot without rows, not just for an error. The caller shows blank
        // grids in both cases.
        return !rows_.empty();
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

void Tei_G_Kasyo::FillSpotGrids()
{
    const bool was = loading_;
    loading_ = true;
    // The kind code separates the rows in one table: 1 is qualitative, 2 a river quadrat and 3 a
    // lake sample. A placeholder has kind 0 and appears in neither grid.
    const int collectionKind = lake_ ? 3 : 2;
    int nc = 0, nq = 0;
    for (const CategoryRow& r : rows_) {
        if (r.kind == 1) ++nq;
        else if (r.kind == collectionKind) ++nc;
    }
    for (SpreadGrid* g : {vaSpread1, SS_Teisei}) g->SetMaxRows(0);
    vaSpread1->SetMaxRows(nc + 1);
    SS_Teisei->SetMaxRows(nq + 1);
    // Kept codes belong to the rows shown before and are dropped before the new rows are filled
    // in.
    collectionCells_->Clear();
    qualitativeCells_->Clear();
    auto pickIn = [this](SpreadGrid* g, int col, int row, const std::vector<Entry>& list, int32_t code) {
        int sel = -1;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].code == code) {
                sel = static_cast<int>(i);
                break;
            }
        categoryChoose(g, col, row, sel);
        UnlistedCells* cells = g == vaSpread1 ? collectionCells_ : qualitativeCells_;
        // A code above 0 is handed over whether or not the list offers it, so a code with no entry
        // is not lost when the cell shows nothing. With 0 or -1 anything kept for the cell is
        // dropped.
        if (code > 0) cells->Keep(row, col, code);
        else cells->Drop(row, col);
    };
    int rc = 0, rq = 0;
    for (const CategoryRow& r : rows_) {
        if (r.kind == collectionKind) {
            const int row = ++rc;
            SpreadGrid* g = vaSpread1;
            g->SetText(cc_.id, row, QString::number(r.id));  // first: the cells' kept codes go by it
            g->SetText(cc_.no, row, QString::number(r.コドラート番号));
            for (int i = 0; i < 3; ++i) g->SetText(cc_.size + i, row, MeasuredCellText(r.規格[i]));
            if (lake_) {
                pickIn(g, cc_.method, row, methods_, r.方法);
                // The lock goes first because closing the cell empties it. The stored text is
                // written after that and is therefore shown even when the cell is locked.
                applyMethodLock(row);
                g->SetText(cc_.methodOther, row, r.方法その他);
            } else {
                // The water is not stored for a quadrat but follows from its detail code: 150
                // gives index 0, 211 gives 1, and 0 gives -1, which leaves water and place without
                // a choice.
                const int water = r.底生環境区分コード >= 100 && r.底生環境区分コード <= 199 ? 0 : r.底生環境区分コード >= 200 && r.底生環境区分コード <= 299 ? 1 : -1;
                categoryChoose(g, cc_.water, row, water);
                // The list of the row has to exist before pickIn selects in it, and it is built
                // from the water set one step earlier.
                rebuildPlaceList(row, false);
                pickIn(g, cc_.place, row, placeEntries(water), r.底生環境区分コード);
                pickIn(g, cc_.bed, row, bedTypes_, r.河床型);
                g->SetText(cc_.speed, row, MeasuredCellText(r.流速));
                for (int i = 0; i < 3; ++i) {
                    pickIn(g, cc_.material + i, row, materials_, r.河床材料[i]);
                    pickIn(g, cc_.gravel + i, row, gravels_, r.礫[i]);
                }
                g->SetText(cc_.depth, row, MeasuredCellText(r.水深));
            }
            g->SetText(cc_.weight, row, MeasuredCellText(r.湿重量));
            g->SetText(cc_.note, row, r.備考);
            g->SetText(cc_.gis, row, r.GISリンクキー);
        } else if (r.kind == 1) {
            const int row = ++rq;
            SpreadGrid* q = SS_Teisei;
            q->SetText(qc_.id, row, QString::number(r.id));
            int water = 0;
            if (qc_.water) {
                const int32_t d = r.底生環境区分コード;
                // The detail decides the water first, and the category serves when the detail is
                // in neither range. With detail 0, category 5200 gives 1, category 1300 gives 0,
                // and no category gives -1.
                water = d >= 100 && d <= 199 ? 0 : d >= 200 && d <= 299 ? 1 : (r.水域環境区分コード >= 5000 ? 1 : r.水域環境区分コード >= 1000 ? 0 : -1);
                categoryChoose(q, qc_.water, row, water);
                rebuildCategoryList(row, false);
            }
            pickIn(q, qc_.category, row, categoryEntries(water), r.水域環境区分コード);
            if (qc_.detail) {
                // The details are built from the category just put into the cell, so this must
                // come after the category has been picked.
                rebuildDetailList(row, false);
                pickIn(q, qc_.detail, row, detailEntries(r.水域環境区分コード), r.底生環境区分コード);
            }
            q->SetText(qc_.exists, row, r.環境の有無 ? QStringLiteral("1") : QStringLiteral("0"));
            q->SetText(qc_.done, row, r.採集の実施 ? QStringLiteral("1") : QStringLiteral("0"));
            q->SetText(qc_.reason, row, r.理由);
            q->SetText(qc_.area, row, MeasuredCellText(r.採集面積));
            q->SetText(qc_.whole, row, MeasuredCellText(r.全体の面積));
            if (qc_.note) q->SetText(qc_.note, row, r.備考_定性);
            q->SetText(qc_.other, row, r.その他);
            q->SetText(qc_.gis, row, r.GISリンクキー);
            // The locks come last because they read the check boxes, the category and the detail.
            // They also empty the area and the free text where the rules close them, while the
            // filling flag leaves a stored reason in place.
            applyLocks(row, true);
        }
    }
    // The blank last row of each grid was not reached by the loop and gets its locks here.
    applyLocks(nq + 1, true);
    applyMethodLock(nc + 1);
    loading_ = was;
    Command1[4]->setEnabled(false);
}

bool Tei_G_Kasyo::CheckSpotRows()
{
    const QString kind = lake_ ? QStringLiteral("採集番号") : QStringLiteral("コドラート番号");
    const QString title = lake_ ? QStringLiteral("定点採集") : QStringLiteral("定量採集");
    // A stored code the list does not offer, kept for its cell, is given.
    const auto required = [this](SpreadGrid* g, int col, int r) {
        const UnlistedCells* cells = g == vaSpread1 ? collectionCells_ : qualitativeCells_;
        // A kept code leaves the cell looking empty, so the plain test for a filled cell would
        // refuse a row that does have a value.
        return cells->Keeps(r, col) || CheckGridRequired(g, col, r);
    };
    const int lastC = lastCollectionRow();
    for (int r = 1; r <= lastC; ++r) {
        // The tab is switched before the cells are checked, so that a cell reported as wrong is on
        // the page the user sees.
        SSTab1->setCurrentIndex(0);
        if (lake_ && !required(vaSpread1, cc_.method, r)) return false;
        for (int c : {cc_.no, cc_.size, cc_.size + 1, cc_.size + 2})
            if (!CheckGridTextLength(vaSpread1, c, r, true)) return false;
        if (!lake_) {
            if (!CheckGridRequired(vaSpread1, cc_.water, r)) return false;
            if (!required(vaSpread1, cc_.bed, r)) return false;
            if (!required(vaSpread1, cc_.place, r)) return false;
        }
        if (!CheckGridTextLength(vaSpread1, cc_.note, r, false)) return false;
    }
    const int lastQ = lastQualitativeRow();
    for (int r = 1; r <= lastQ; ++r) {
        SSTab1->setCurrentIndex(1);
        // Columns numbered 0 are not part of this form and are passed over, so the lake form
        // checks just the category here.
        for (int c : {qc_.water, qc_.category, qc_.detail})
            if (c && !required(SS_Teisei, c, r)) return false;
    }
    SSTab1->setCurrentIndex(0);
    for (int r = 1; r <= lastC; ++r)
        for (int s = r + 1; s <= lastC; ++s)
            if (vaSpread1->GetText(cc_.no, r) == vaSpread1->GetText(cc_.no, s)) {
                MsgBox(kind + QStringLiteral(" 【") + vaSpread1->GetText(cc_.no, r) + QStringLiteral("】が重複しています。"), vbCritical, title);
                FocusGridCell(vaSpread1, cc_.no, s);
                return false;
            }
    // A stored number may not move to another stored row: settings follow rows by their old numbers.
    for (int r = 1; r <= lastC; ++r) {
        const QString idText = vaSpread1->GetText(cc_.id, r);
        const int64_t id = idText.isEmpty() ? 0 : idText.toLongLong();
        const int32_t no = vaSpread1->GetText(cc_.no, r).toInt();
        // The test uses the stored numbers and not those on screen. If stored rows hold 1 and 2,
        // typing 2 into the first is refused even when the second has been changed to 3 in the
        // same edit. A new row has id 0 and so cannot take a number that is stored for another row
        // either.
        for (const CategoryRow& stored : rows_)
            if (stored.kind == (lake_ ? 3 : 2) && stored.id != id && stored.コドラート番号 == no) {
                MsgBox(kind + QStringLiteral(" 【") + QString::number(no) + QStringLiteral("】の入れ替えは禁止です。今一度、再登録ください。"), vbCritical,
                       title);
                FocusGridCell(vaSpread1, cc_.no, r);
                return false;
            }
    }
    for (int r = 1; r <= lastQ; ++r)
        for (int s = r + 1; s <= lastQ; ++s) {
            // In the river form a category may occur several times with different details, so both
            // codes have to match. The lake form has no details and compares the category alone.
            const bool same = lake_ ? qualitativeCategory(r) == qualitativeCategory(s)
                                    : qualitativeCategory(r) == qualitativeCategory(s) && qualitativeDetail(r) == qualitativeDetail(s);
            if (same) {
                SSTab1->setCurrentIndex(1);
                MsgBox(QStringLiteral("調査対象環境区分【 ") + SS_Teisei->GetText(qc_.category, r) + QStringLiteral("】が重複しています。"), vbCritical,
                       QStringLiteral("定性採集"));
                FocusGridCell(SS_Teisei, qc_.category, s);
                return false;
            }
        }
    return true;
}

bool Tei_G_Kasyo::CollectSpotRows()
{
    // The records are gathered quadrats first and then qualitative rows, each from top to bottom.
    // SaveSpotRows numbers them in this order, so it is also the order in which they come back.
    collected_.clear();
    try {
        const int lastC = lastCollectionRow();
        for (int r = 1; r <= lastC; ++r) {
            SpreadGrid* g = vaSpread1;
            CategoryRow c;
            // A row that was never stored has an empty id cell, which converts to 0 and makes the
            // save insert it.
            c.id = g->GetText(cc_.id, r).toLongLong();
            c.kind = lake_ ? 3 : 2;
            c.コドラート番号 = static_cast<int32_t>(cellNumber(g, cc_.no, r));
            for (int i = 0; i < 3; ++i) c.規格[i] = MeasuredCellWhole(g->GetText(cc_.size + i, r));
            if (lake_) {
                c.方法 = cellCode(g, cc_.method, r, methods_);
                c.方法その他 = g->GetText(cc_.methodOther, r);
                c.水域環境区分コード = 0;
            } else {
                c.水域環境区分コード = 0;
                const int32_t place = cellCode(g, cc_.place, r, placeEntries(g->ComboCurSelAt(cc_.water, r)));
                // No place is stored as 0 and not as Null, unlike the bed type, materials and
                // gravels, which codeOrNull turns into Null.
                c.底生環境区分コード = place == -1 ? 0 : place;
                c.河床型 = cellCode(g, cc_.bed, r, bedTypes_);
                c.流速 = MeasuredCellValue(g->GetText(cc_.speed, r));
                for (int i = 0; i < 3; ++i) {
                    c.河床材料[i] = cellCode(g, cc_.material + i, r, materials_);
                    c.礫[i] = cellCode(g, cc_.gravel + i, r, gravels_);
                }
                c.水深 = MeasuredCellValue(g->GetText(cc_.depth, r));
            }
            c.湿重量 = MeasuredCellValue(g->GetText(cc_.weight, r));
            c.備考 = g->GetText(cc_.note, r);
            c.GISリンクキー = g->GetText(cc_.gis, r);
            collected_.push_back(c);
        }
        const int lastQ = lastQualitativeRow();
        for (int r = 1; r <= lastQ; ++r) {
            SpreadGrid* q = SS_Teisei;
            CategoryRow c;
            c.id = q->GetText(qc_.id, r).toLongLong();
            c.kind = 1;
            c.水域環境区分コード = qualitativeCategory(r);
            c.底生環境区分コード = lake_ ? 0 : qualitativeDetail(r);
            c.その他 = q->GetText(qc_.other, r);
            c.環境の有無 = q->GetText(qc_.exists, r) == QStringLiteral("1") ? 1 : 0;
            c.採集の実施 = q->GetText(qc_.done, r) == QStringLiteral("1") ? 1 : 0;
            c.理由 = q->GetText(qc_.reason, r);
            c.採集面積 = MeasuredCellValue(q->GetText(qc_.area, r));
            c.全体の面積 = MeasuredCellValue(q->GetText(qc_.whole, r));
            if (qc_.note) c.備考_定性 = q->GetText(qc_.note, r);
            c.GISリンクキー = q->GetText(qc_.gis, r);
            collected_.push_back(c);
        }
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

bool Tei_G_Kasyo::SaveSpotRows()
{
    const Value p(static_cast<int>(CurrentGyomu.業務コード));
    const Value d(static_cast<int>(district_));
    const Value r(static_cast<int>(round_));
    const Value s(static_cast<int>(spot_));
    const SqlParams key = {p, d, r, s};
    try {
        // Everything below belongs to one transaction that is completed by the commit at the end.
        // A VbError on the way jumps past it, so the spot's rows, their settings and the update
        // mark are stored together or not at all.
        WorkspaceTransaction tx;
        tx.require();
        // The spot's stored rows by identity, as they are now.
        std::map<int64_t, CategoryRow> stored;
        {
            RecordsetPtr rs;
            if (!OpenRecordset(spotTable_, rs, QStringLiteral("SELECT rowid AS 行ID, 底生調査区分コード, 水域環境区分コード, コドラート番号 FROM ") + spotTable_ + kSpotWhere,
                               false, kRsReadOnly, key))
                throw VbError(3021, spotTable_ + QStringLiteral("を開けませんでした。"));
            for (; !rs->Eof(); rs->MoveNext()) {
                CategoryRow o;
                o.id = rs->Fields(QStringLiteral("行ID")).LngOr(0);
                o.kind = rs->Fields(QStringLiteral("底生調査区分コード")).LngOr(0);
                o.水域環境区分コード = rs->Fields(QStringLiteral("水域環境区分コード")).LngOr(-1);
                o.コドラート番号 = rs->Fields(QStringLiteral("コドラート番号")).LngOr(0);
                stored[o.id] = o;
            }
            CloseRecordset(rs);
        }
        // Working on a copy lets link keys be added without altering collected_. Stored data rows
        // that are not in the records are left alone: a save removes placeholders only, and data
        // rows go through the row delete.
        std::vector<CategoryRow> records = collected_;
        if (records.empty()) {
            // The spot stays listed through one placeholder row (no map key: kind 0 has none).
            CategoryRow placeholder;
            // An existing placeholder is reused by taking over its id, so repeated saves of an
            // empty spot update that row instead of adding another.
            for (const auto& [id, o] : stored)
                if (o.kind == 0) placeholder.id = id;
            records.push_back(placeholder);
        }
        // The key a record stands for within the spot.
        auto keyOf = [](const CategoryRow& c) { return c.kind == 1 ? c.水域環境区分コード : c.コドラート番号; };
        // The order of the names has to match the order in which values are added below, since the
        // SQL binds by position. A new column must be added at the same place in both, and within
        // the right form's branch.
        QStringList cols = {QStringLiteral("底生調査区分コード"), QStringLiteral("水域環境区分コード"), QStringLiteral("コドラート番号"), QStringLiteral("規格1"),
                            QStringLiteral("規格2"), QStringLiteral("規格3"), QStringLiteral("湿重量"), QStringLiteral("備考"), QStringLiteral("環境の有無"),
                            QStringLiteral("採集の実施"), QStringLiteral("理由"), QStringLiteral("採集面積"), QStringLiteral("全体の面積"),
                            QStringLiteral("整列番号"), QStringLiteral("GISリンクキー")};
        if (lake_)
            cols << QStringList{QStringLiteral("水域環境区分その他"), QStringLiteral("備考_定性"), QStringLiteral("底生採集方法コード"),
                                QStringLiteral("底生採集方法その他")};
        else
            cols << QStringList{QStringLiteral("底生環境区分コード"), QStringLiteral("底生環境区分その他"), QStringLiteral("水域環境河床型コード"),
                                QStringLiteral("流速"), QStringLiteral("河床材料コード1"), QStringLiteral("河床材料コード2"), QStringLiteral("河床材料コード3"),
                                QStringLiteral("礫の状況コード1"), QStringLiteral("礫の状況コード2"), QStringLiteral("礫の状況コード3"), QStringLiteral("水深")};
        std::set<int64_t> kept;
        for (size_t i = 0; i < records.size(); ++i) {
            CategoryRow& c = records[i];
            // A link key is made once and then kept, even if the number or category changes later.
            // Where the number or category does not apply to the kind, -1 is passed. Placeholders
            // get no key.
            if (c.kind != 0 && c.GISリンクキー.isEmpty()) {
                QString gis;
                const int waterClass = c.kind == 1 ? c.水域環境区分コード : -1;
                const int quadrat = c.kind == 1 ? -1 : c.コドラート番号;
                if (!NewGisLinkKey(spotTable_, gis, c.kind, CurrentGyomu.業務コード, district_, round_, spot_, quadrat, waterClass, -1, QString()))
                    throw VbError(3021, QStringLiteral("GISリンクキーを作れませんでした。"));
                c.GISリンクキー = gis;
            }
            const bool quad = c.kind == 2 || c.kind == 3;
            // A measurement of the row's own kind is stored as entered (Null when
            // its cell was empty); the other kind's columns keep their 0.
            auto quadMeasure = [quad](const Value& v) { return quad ? v : Value(0); };
            auto qualMeasure = [&c](const Value& v) { return c.kind == 1 ? v : Value(0); };
            // The fourteenth value is the position i + 1, stored as 整列番号, so the first record gets
            // 1 and loading can restore the order.
            SqlParams values = {Value(static_cast<int>(c.kind)),
                                c.kind == 1 ? codeOrNull(c.水域環境区分コード) : Value(0),
                                Value(static_cast<int>(quad ? c.コドラート番号 : 0)),
                                quadMeasure(c.規格[0]), quadMeasure(c.規格[1]), quadMeasure(c.規格[2]), quadMeasure(c.湿重量),
                                TextOrNull(c.備考), Value(static_cast<int>(c.環境の有無)), Value(static_cast<int>(c.採集の実施)),
                                TextOrNull(c.理由), qualMeasure(c.採集面積), qualMeasure(c.全体の面積), Value(static_cast<int>(i + 1)),
                                TextOrNull(c.GISリンクキー)};
            if (lake_) {
                // The method is never stored as Null: no choice, -1, is raised to 0, and
                // qualitative rows get 0 as well.
                for (const SqlParam& v : SqlParams{TextOrNull(c.その他), TextOrNull(c.備考_定性), Value(static_cast<int>(quad ? std::max(c.方法, 0) : 0)),
                                                   TextOrNull(c.方法その他)})
                    values.push_back(v);
            } else {
                for (const SqlParam& v : SqlParams{Value(static_cast<int>(c.底生環境区分コード)), TextOrNull(c.その他), codeOrNull(c.河床型), quadMeasure(c.流速),
                                                   codeOrNull(c.河床材料[0]), codeOrNull(c.河床材料[1]), codeOrNull(c.河床材料[2]), codeOrNull(c.礫[0]),
                                                   codeOrNull(c.礫[1]), codeOrNull(c.礫[2]), quadMeasure(c.水深)})
                    values.push_back(v);
            }
            // A record is updated only if its id is still in the table. An id of 0, or one whose
            // row has gone in the meantime, leads to an insert.
            const auto old = c.id ? stored.find(c.id) : stored.end();
            if (old != stored.end()) {
                SqlParams params = values;
                params.push_back(Value(static_cast<qlonglong>(c.id)));
                // Joining with " = ?, " supplies the placeholders between the names, and the text
                // behind it gives the last name its own. The row id is bound last. Anything other
                // than exactly one changed row undoes the whole save.
                if (inputDb().Execute(QStringLiteral("UPDATE ") + spotTable_ + QStringLiteral(" SET ") + cols.join(QStringLiteral(" = ?, ")) +
                                          QStringLiteral(" = ? WHERE rowid = ?"),
                                      params) != 1)
                    throw VbError(3021, QStringLiteral("調査箇所の行を書き込めませんでした。"));
                kept.insert(c.id);
                // A changed key carries its survey setting (and so its results) along, unless
                // another row of the spot keeps the old key or the new key has its own setting.
                const CategoryRow& was = old->second;
                const int32_t oldKey = keyOf(was);
                const int32_t newKey = keyOf(c);
                // If quadrat 3 becomes 5, the setting stored under 3 is moved to 5, and results
                // attached by its setting id stay with it. A row that changed its kind is not
                // followed, because the two kinds use different key columns.
                if (c.kind != 0 && was.kind == c.kind && oldKey != newKey) {
                    const bool oldStillUsed = std::any_of(records.begin(), records.end(),
                                                          [&](const CategoryRow& o) { return &o != &c && o.kind == c.kind && keyOf(o) == oldKey; });
                    const QString keyCol = c.kind == 1 ? QStringLiteral("水域環境区分コード") : QStringLiteral("コドラート番号");
                    // The count runs on the new key within the same spot and kind. An existing
                    // setting there means the old one stays where it is, so two settings never end
                    // up under one key through this step.
                    const long taken = vb::CLng(inputDb().Scalar(QStringLiteral("SELECT Count(*) FROM T_底生調査設定") + kSpotWhere +
                                                                     QStringLiteral(" AND 底生調査区分コード = ? AND ") + keyCol + QStringLiteral(" = ?"),
                                                                 {p, d, r, s, Value(static_cast<int>(c.kind)), Value(static_cast<int>(newKey))}));
                    if (!oldStillUsed && taken == 0)
                        inputDb().Execute(QStringLiteral("UPDATE T_底生調査設定 SET ") + keyCol + QStringLiteral(" = ?") + kSpotWhere +
                                              QStringLiteral(" AND 底生調査区分コード = ? AND ") + keyCol + QStringLiteral(" = ?"),
                                          {Value(static_cast<int>(newKey)), p, d, r, s, Value(static_cast<int>(c.kind)), Value(static_cast<int>(oldKey))});
                }
            } else {
                SqlParams params = key;
                params.insert(params.end(), values.begin(), values.end());
                QStringList marks;
                // The four extra marks are for the spot's keys, which come first both in the
                // column list and in the parameters. The river form has 26 columns and so 30
                // marks, the lake form 19 and 23.
                for (qsizetype k = 0; k < cols.size() + 4; ++k) marks << QStringLiteral("?");
                if (inputDb().Execute(QStringLiteral("INSERT INTO ") + spotTable_ + QStringLiteral(" (業務コード, 調査地区, 調査回, 箇所番号, ") +
                                          cols.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) +
                                          QStringLiteral(")"),
                                      params) != 1)
                    throw VbError(3021, QStringLiteral("調査箇所の行を書き込めませんでした。"));
            }
        }
        // A placeholder no longer needed goes with the save that gives the spot its rows.
        for (const auto& [id, o] : stored)
            if (o.kind == 0 && !kept.count(id))
                inputDb().Execute(QStringLiteral("DELETE FROM ") + spotTable_ + QStringLiteral(" WHERE rowid = ?"), {Value(static_cast<qlonglong>(id))});
        // The update mark is part of the transaction too, so a save that cannot record it is
        // undone.
        if (!MarkTableUpdated(spotTable_, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

// --------------------------------------------------------------------------
// Deletes, each in one transaction

bool Tei_G_Kasyo::DeleteSpot()
{
    // River spots go through the shared cascade. Lake spots use other tables and are taken apart
    // below in the same spirit: rows of the spot, then results and settings, then whatever else
    // names the spot.
    if (!lake_) return DeleteSurveyUnitCascade(kBunyaBenthos, CurrentGyomu.業務コード, kLevelSpot, district_, round_, spot_, 0);
    const SqlParams key = {Value(static_cast<int>(CurrentGyomu.業務コード)), Value(static_cast<int>(district_)), Value(static_cast<int>(round_)),
                           Value(static_cast<int>(spot_))};
    try {
        WorkspaceTransaction tx;
        tx.require();
        if (!DeleteRecords(spotTable_, QStringLiteral("SELECT * FROM ") + spotTable_ + kSpotWhere, -1, false, -1, key))
            throw VbError(3021, spotTable_ + QStringLiteral("を削除できませんでした。"));
        std::vector<int32_t> ids;
        auto rs = inputDb().OpenRecordset(QStringLiteral("SELECT 調査設定ID FROM T_底生調査設定") + kSpotWhere, kRsReadOnly, key);
        // The ids are collected completely and the recordset is released before deleting starts,
        // so no rows are removed from under an open read.
        for (; !rs->Eof(); rs->MoveNext()) ids.push_back(vb::CLng(rs->Fields(0).Value()));
        rs.reset();
        for (int32_t id : ids) {
            const SqlParams idp = {Value(static_cast<int>(id))};
            // The results go before the setting they refer to. A failure in either throws and
            // leaves the transaction without a commit.
            if (!DeleteRecords(resultTable_, QStringLiteral("SELECT * FROM ") + resultTable_ + QStringLiteral(" WHERE 調査設定ID = ?"), -1, false, id, idp) ||
                !DeleteRecords(QStringLiteral("T_底生調査設定"), QStringLiteral("SELECT * FROM T_底生調査設定 WHERE 調査設定ID = ?"), -1, false, -1, idp))
                throw VbError(3021, QStringLiteral("調査設定を削除できませんでした。"));
        }
        // every other row that names the spot
        if (!TakeRowsNamingParent(SurveyParent::Spot(spotTable_, CurrentGyomu.業務コード, district_, round_, spot_)))
            throw VbError(3021, QStringLiteral("調査箇所を削除できませんでした。"));
        tx.commit();
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

namespace {

// Deletes one stored row and, when no other stored row of the spot keeps its
// key, the survey settings of that key with their results; one transaction.
bool deleteStoredRow(const QString& spotTable, const QString& resultTable, const SqlParams& spotKey, int64_t id, int kind, const QString& keyCol,
                     int32_t keyValue)
{
    try {
        WorkspaceTransaction tx;
        tx.require();
        Database& db = *AppDb.InputDb;
        // The row is deleted before the others are counted, so the count below no longer includes
        // it.
        if (!DeleteRecords(spotTable, QStringLiteral("SELECT * FROM ") + spotTable + QStringLiteral(" WHERE rowid = ?"), -1, false, -1,
                           {Value(static_cast<qlonglong>(id))}))
            throw VbError(3021, spotTable + QStringLiteral("を削除できませんでした。"));
        // The spot's four values come first, then kind and key, matching kSpotWhere with the two
        // conditions appended. The same list serves both the count and the reading of the
        // settings.
        SqlParams k = spotKey;
        k.push_back(Value(kind));
        k.push_back(Value(static_cast<int>(keyValue)));
        const long others = vb::CLng(db.Scalar(QStringLiteral("SELECT Count(*) FROM ") + spotTable + kSpotWhere +
                                                   QStringLiteral(" AND 底生調査区分コード = ? AND ") + keyCol + QStringLiteral(" = ?"),
                                               k));
        // Settings are shared by all rows with the same key. If two rows have category 1200,
        // deleting one leaves a count of 1 and the settings stay; deleting the second brings it to
        // 0 and takes them with their results.
        if (others == 0) {
            std::vector<int32_t> ids;
            auto rs = db.OpenRecordset(QStringLiteral("SELECT 調査設定ID FROM T_底生調査設定") + kSpotWhere + QStringLiteral(" AND 底生調査区分コード = ? AND ") +
                                           keyCol + QStringLiteral(" = ?"),
                                       kRsReadOnly, k);
            for (; !rs->Eof(); rs->MoveNext()) ids.push_back(vb::CLng(rs->Fields(0).Value()));
            rs.reset();
            for (int32_t sid : ids) {
                const SqlParams idp = {Value(static_cast<int>(sid))};
                if (!DeleteRecords(resultTable, QStringLiteral("SELECT * FROM ") + resultTable + QStringLiteral(" WHERE 調査設定ID = ?"), -1, false, sid, idp) ||
                    !DeleteRecords(QStringLiteral("T_底生調査設定"), QStringLiteral("SELECT * FROM T_底生調査設定 WHERE 調査設定ID = ?"), -1, false, -1, idp))
                    throw VbError(3021, QStringLiteral("調査設定を削除できませんでした。"));
            }
        }
        tx.commit();
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
}

}  // namespace

bool Tei_G_Kasyo::DeleteCollectionRow(int row)
{
    const QString idText = vaSpread1->GetText(cc_.id, row);
    if (idText.isEmpty()) return true;  // never stored: the grid row only
    const int64_t id = idText.toLongLong();
    // The key comes from the row as loaded, not from the cell. If quadrat 3 was changed to 7 on
    // screen without saving, its settings are still found under 3.
    for (const CategoryRow& o : rows_)
        if (o.id == id) {
            const SqlParams key = {Value(static_cast<int>(CurrentGyomu.業務コード)), Value(static_cast<int>(district_)),
                                   Value(static_cast<int>(round_)), Value(static_cast<int>(spot_))};
            return deleteStoredRow(spotTable_, resultTable_, key, id, o.kind, QStringLiteral("コドラート番号"), o.コドラート番号);
        }
    // An id that is not among the loaded rows counts as done, and the caller then removes just the
    // grid row.
    return true;
}

bool Tei_G_Kasyo::DeleteQualitativeRow(int row)
{
    const QString idText = SS_Teisei->GetText(qc_.id, row);
    // A row never stored has nothing in the tables, so success is reported and the caller drops it
    // from the grid.
    if (idText.isEmpty()) return true;
    const int64_t id = idText.toLongLong();
    for (const CategoryRow& o : rows_)
        if (o.id == id) {
            const SqlParams key = {Value(static_cast<int>(CurrentGyomu.業務コード)), Value(static_cast<int>(district_)),
                                   Value(static_cast<int>(round_)), Value(static_cast<int>(spot_))};
            // The stored row's own category, never the one edited on screen.
            return deleteStoredRow(spotTable_, resultTable_, key, id, 1, QStringLiteral("水域環境区分コード"), o.水域環境区分コード);
        }
    return true;
}

// --------------------------------------------------------------------------
// Editing

void Tei_G_Kasyo::markChanged()
{
    // Values the form writes itself are not edits. The delete button is enabled as well, because a
    // spot without stored rows had it off after loading.
    if (loading_) return;
    Command1[0]->setEnabled(true);
    Command1[2]->setEnabled(true);
}

void Tei_G_Kasyo::updateRowDeletes()
{
    auto set = [](QPushButton* b, SpreadGrid* g, int last) {
        // Only rows up to the last one with data can be deleted, so the buttons stay off on the
        // blank row at the end.
        const int r = g->ActiveRow();
        b->setEnabled(last > 0 && r >= 1 && r <= last);
    };
    set(Command1[3], vaSpread1, lastCollectionRow());
    set(Command1[4], SS_Teisei, lastQualitativeRow());
}

void Tei_G_Kasyo::onCollectionChange(int col, int row)
{
    if (loading_ || row < 1) return;
    // The list rebuilding and locking below write into cells and would call this slot again, so it
    // shuts itself off until they are done. markChanged has to wait until the flag is cleared, or
    // it would do nothing.
    loading_ = true;
    if (col == cc_.water) {
        // The kept place belonged to the former water. It has to go before the list is rebuilt, or
        // it would be saved under a water it does not fit.
        collectionCells_->Drop(row, cc_.place);
        rebuildPlaceList(row, false);
    }
    if (col == cc_.method) applyMethodLock(row);
    keepTrailingRow(vaSpread1, lastCollectionRow());
    loading_ = false;
    markChanged();
    updateRowDeletes();
}

void Tei_G_Kasyo::onQualitativeChange(int col, int row)
{
    if (loading_ || row < 1) return;
    loading_ = true;
    // A new water or category replaces the stored codes the lists below it did not offer.
    if ((qc_.water && col == qc_.water) || col == qc_.category) {
        if (col != qc_.category) qualitativeCells_->Drop(row, qc_.category);
        if (qc_.detail) qualitativeCells_->Drop(row, qc_.detail);
    }
    if (qc_.water && col == qc_.water) {
        // The details depend on the category, and the category on the water, so the lists are
        // rebuilt in that order. After a new water both cells are without a choice.
        rebuildCategoryList(row, false);
        rebuildDetailList(row, false);
    } else if (col == qc_.category) {
        rebuildDetailList(row, false);
    }
    // The locks are applied outside of filling here, so a reason that no longer belongs to the
    // row's state is emptied, for instance once the collection is ticked.
    for (int r = 1; r <= SS_Teisei->MaxRows(); ++r) applyLocks(r, false);
    keepTrailingRow(SS_Teisei, lastQualitativeRow());
    loading_ = false;
    markChanged();
    updateRowDeletes();
}

void Tei_G_Kasyo::onCollectionLeave(int col, int row, int, int newRow, bool& cancel)
{
    // The comparison runs only when leaving the number column. A new row of -1 is let through
    // without a check.
    if (col == cc_.no && row >= 1 && newRow != -1) {
        const int last = std::max(lastCollectionRow(), row);
        const QString mine = vaSpread1->GetText(cc_.no, row);
        for (int r = 1; r <= last; ++r)
            if (r != row && vaSpread1->GetText(cc_.no, r) == mine) {
                ShowErrorMessage(lake_ ? QStringLiteral("採集番号が重複しています！！") : QStringLiteral("コドラート番号が重複しています！"), vbCritical);
                // Setting cancel keeps the cursor in the cell until the number is changed.
                // CheckSpotRows repeats the comparison for the save, since numbers can also arrive
                // by paste.
                cancel = true;
                return;
            }
    }
    updateRowDeletes();
}

void Tei_G_Kasyo::PasteInPasses(SpreadGrid* g)
{
    // Each pass raises Change only for the cells it changed: the first sets
    // 水域 (and rebuilds the lists below it), the next the category, the
    // last the detail.
    const int passes = g == SS_Teisei ? (qc_.detail ? 3 : 1) : (lake_ ? 1 : 2);
    // The river quadrat grid takes two passes, because the place list exists only once the water
    // is set. The river qualitative grid takes three and the lake grids one. A paste that fails
    // ends the passes at once.
    for (int i = 0; i < passes; ++i)
        if (!PasteToGrid(g, QStringLiteral("S"))) return;
    // A paste may touch several rows and cells in any mix, so the locks of all rows are brought
    // into line once more after the last pass.
    if (g == SS_Teisei)
        for (int r = 1; r <= SS_Teisei->MaxRows(); ++r) applyLocks(r, false);
    markChanged();
}

// --------------------------------------------------------------------------
// Buttons

void Tei_G_Kasyo::Command2_Click()
{
    if (HasUnsavedChanges()) {
        // The keys are taken from the active row first, so a save chosen in the question goes to
        // the spot on screen.
        if (SS_Kasyo->MaxRows() > 0) takeRowKeys(SS_Kasyo->ActiveRow());
        switch (AskSaveBeforeLeaving([this] { return CheckSpotRows() && CollectSpotRows() && SaveSpotRows(); })) {
        case LeaveResult::Stay: return;
        // After a save the selector colours are refreshed, and then the save button is switched
        // off just as it is when the edits are given up. Staying leaves everything as it was.
        case LeaveResult::Saved: colourSelector(); [[fallthrough]];
        default: Command1[0]->setEnabled(false); break;
        }
    }
    int32_t district = 0, round = 0, spot = 0;
    bool ok = false;
    if (AddSpotDialog& dialog = addDialog()) ok = dialog(this, units_.SpotDialogList(), district, round, spot);
    else ok = units_.AskNewSpot(this, district, round, spot);
    // A cancelled dialog, a spot number of 0 or less, or a spot the list does not accept ends the
    // command with the selector unchanged.
    if (!ok || spot <= 0 || !units_.AddSpot(district, round, spot)) return;
    fillSelector();
    colourSelector();
    // The row is looked up after the selector has been refilled, since adding a spot can shift the
    // rows. Selecting it loads the new spot.
    const int row = FindRow(district, round, spot);
    if (row > 0) selectRow(row);
}

void Tei_G_Kasyo::Command1_Click(int index)
{
    Hourglass wait;
    // The keys are refreshed from the active row before any command runs, so saving and deleting
    // act on the spot that is selected.
    if (SS_Kasyo->MaxRows() > 0) takeRowKeys(SS_Kasyo->ActiveRow());
    switch (index) {
    case 0:
        if (SS_Kasyo->MaxRows() == 0) return;
        // A check or save that fails keeps the edits and 保存.
        if (!(CheckSpotRows() && CollectSpotRows() && SaveSpotRows())) return;
        colourSelector();
        // Reloading brings back the ids of newly inserted rows. Without them a second save would
        // find those rows without an id and insert them again.
        reloadSpot();
        break;
    case 1: close(); break;
    case 2: {
        if (SS_Kasyo->MaxRows() == 0) return;
        if (!ConfirmParentDelete(SurveyParent::Spot(spotTable_, CurrentGyomu.業務コード, district_, round_, spot_),
                                 QStringLiteral("調査地区[") + QString::number(district_) + QStringLiteral("]の調査回[") + QString::number(round_) +
                                     QStringLiteral("]の箇所番号[") + QString::number(spot_) + QStringLiteral("]を削除します。"),
                                 QStringLiteral("削除")))
            return;
        // The database goes first, and a failure leaves list and grids untouched. The spot is
        // taken out of units_ before the selector is filled from it.
        if (!DeleteSpot()) return;
        units_.RemoveSpot(district_, round_, spot_);
        fillSelector();
        colourSelector();
        // The pending edits belonged to the deleted spot, so saving is switched off before another
        // row is selected.
        Command1[0]->setEnabled(false);
        if (SS_Kasyo->MaxRows() > 0) selectRow(1);
        else {
            clearGrids();
            showHeader(0);
        }
        break;
    }
    case 3:
    case 4: {
        const bool collection = index == 3;
        SpreadGrid* g = collection ? vaSpread1 : SS_Teisei;
        const int n = g->ActiveRow();
        // The button state may lag behind the cursor, so the row is checked again here. The blank
        // row at the end cannot be deleted.
        if (n < 1 || n > (collection ? lastCollectionRow() : lastQualitativeRow())) return;
        const QString question = collection ? (lake_ ? QStringLiteral("定点採集") : QStringLiteral("定量採集")) + QStringLiteral("の")
                                            : QStringLiteral("定性採集データの");
        if (MsgBox(question + QString::number(n) + QStringLiteral("行目を削除します。"), vbOKCancel | vbCritical, QStringLiteral("削除")) != vbOK)
            return;
        // The stored row is removed before the grid row, so a failed delete leaves the line
        // visible with its edits.
        if (!(collection ? DeleteCollectionRow(n) : DeleteQualitativeRow(n))) return;
        const bool was = loading_;
        loading_ = true;
        g->SetRow(n);
        g->SetRow2(n);
        g->SetAction(ActionDeleteRow);
        // The row count is set again from the data that is left, which keeps exactly one blank row
        // at the end. This runs with loading_ set, so the delete itself is not taken for an edit.
        g->SetMaxRows((collection ? lastCollectionRow() : lastQualitativeRow()) + 1);
        loading_ = was;
        colourSelector();
        // The rows left keep their edits and 保存 its state.
        rows_.erase(std::remove_if(rows_.begin(), rows_.end(), [&](const CategoryRow& o) { return !idStillShown(o.id); }), rows_.end());
        // The active row may now be the blank one, or the grid may be empty, so both row-delete
        // buttons are set again.
        updateRowDeletes();
        break;
    }
    default: break;
    }
}

}  // namespace fendle
