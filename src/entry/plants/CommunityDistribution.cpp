/*
 * Edits three lists kept per river of the current project: tributaries, river structures and
 * riverside municipalities, each with its own grid and table. Form_Load fills the river list;
 * showRiver reads the chosen river into the grids and keeps its code in shownRiver_, which save
 * and delete then go by. Moving to another river first runs LeaveUnit with the check and save of
 * the river being left. Hidden id columns tie grid rows to stored rows, so one save can update,
 * add and delete. loading_ mutes the change handlers while code fills the grids.
 */
#include "entry/plants/CommunityDistribution.h"

#include "entry/common/FormHeader.h"
#include "platform/ui/UnlistedCells.h"
#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/GridOps.h"
#include "foundation/GeoLists.h"
#include "foundation/InputChecks.h"
#include "foundation/MasterCache.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>
#include <set>

namespace fendle {

namespace {

// Background of a river in the list that has at least one row in one of the three tables; the
// other rivers are white.
const QColor kStored(192, 192, 255);
const QColor kCommunityDistributionTint(128, 255, 255);
const QString kTributaries = QStringLiteral("T_河川基本設定");
const QString kStructures = QStringLiteral("T_河川工作物");
const QString kMunicipalities = QStringLiteral("T_河川沿い市区町村名");

// Leaves the grid addressing the whole column (row -1, column col), so settings made right after
// the call, such as SetTypeMaxEditLen, SetTypeComboBoxList or SetBackColor, land on this column.
// Another column() call in between would move them elsewhere.
void column(SpreadGrid* g, int col, const QString& header, double width, int type, bool hidden = false)
{
    g->SetHeaderText(0, col, header);
    g->SetColWidth(col, width);
    g->SetRow(-1);
    g->SetCol(col);
    g->SetCellType(type);
    g->SetColHidden(hidden);
}

// Works on whatever cells the grid addresses at the moment, so it has to follow column() directly.
// The upper limit is fixed; the lower one is the caller's: -9999.9 for municipalities and
// structures, 0 for the point where a tributary joins or leaves.
void distanceCell(SpreadGrid* g, double min)
{
    g->SetTypeFloatDecimalPlaces(1);
    g->SetTypeNumberMin(min);
    g->SetTypeNumberMax(9999.9);
}

// A stored number as it is, every place kept (the cell shows its own places).
QString number(const Value& v) { return v.isNull() ? QString() : vb::NumberText(vb::CDbl(v)); }

// The river's name in the project's river list; empty when it is not there.
QString riverName(int32_t code)
{
    // Entry 0 is skipped here and in Form_Load, because the river list counts from 1.
    for (size_t i = 1; i < RiverList.size(); ++i)
        if (RiverList[i].河川Index == code) return RiverList[i].河川名;
    return QString();
}

// The bank names of codes 1 and 2, in cache order.
QString bankItems()
{
    // The position in this list stands for the code: position 0 is loaded and saved as code 1,
    // position 1 as code 2. The cache therefore has to hold code 1 before code 2.
    QString list;
    const auto& banks = MasterCacheLists.左右岸マスタ;
    for (int i = 1; i <= UBound(banks); ++i)
        if (banks[static_cast<size_t>(i)].Code == 1 || banks[static_cast<size_t>(i)].Code == 2) list += banks[static_cast<size_t>(i)].Name + u'\t';
    return list;
}

}  // namespace

Syok_Bunpu::Syok_Bunpu(QWidget* parent) : EntryForm(QStringLiteral("Syok_Bunpu"), QStringLiteral("植物群落の分布"), parent)
{
    SetRefreshMenuOnClose(false);
    build();
}

// Sets up widgets and connections only; the combo lists that come from the master cache are filled
// later, in Form_Load. The grids have to exist before the UnlistedCells objects made from them,
// and clearGrids needs both.
void Syok_Bunpu::build()
{
    auto* root = new QVBoxLayout(this);
    AddProjectHeader(this, root, Label2, {0, 1, 4});
    auto* body = new QHBoxLayout;
    root->addLayout(body, 1);
    auto frame = [this](int i, const QString& caption, const QString& name) {
        frames_[i] = new QGroupBox(caption, this);
        frames_[i]->setObjectName(name);
        return new QVBoxLayout(frames_[i]);
    };
    auto* left = new QGroupBox(QStringLiteral("調査対象河川 選択"), this);
    left->setObjectName(QStringLiteral("Frame1(0)"));
    auto* ll = new QVBoxLayout(left);
    SS_KasenM = new SpreadGrid(left);
    SS_KasenM->setObjectName(QStringLiteral("SS_KasenM"));
    SS_KasenM->SetMaxCols(2);
    SS_KasenM->SetMaxRows(0);
    column(SS_KasenM, 1, QStringLiteral("河川名"), 15.12, CellTypeStaticText);
    column(SS_KasenM, 2, QStringLiteral("河川コード"), 0, CellTypeStaticText, true);
    ll->addWidget(SS_KasenM);
    body->addWidget(left);

    auto* right = new QVBoxLayout;
    body->addLayout(right, 1);
    auto* siku = frame(0, QStringLiteral("沿岸市区町村情報"), QStringLiteral("Frame2(0)"));
    SS_Siku = new SpreadGrid(frames_[0]);
    SS_Siku->setObjectName(QStringLiteral("SS_Siku"));
    AttachGridEditMenu(SS_Siku, QStringLiteral("MM"));
    // The highest column number doubles as the column count. That last column is the hidden id: it
    // holds 市区町村ID of the stored row and stays empty in a row that has not been saved yet.
    SS_Siku->SetMaxCols(SikuId);
    column(SS_Siku, SikuFrom, QStringLiteral("距離１  (Km)"), 8, CellTypeFloat);
    distanceCell(SS_Siku, -9999.9);
    column(SS_Siku, SikuTo, QStringLiteral("距離２  (Km)"), 8, CellTypeFloat);
    distanceCell(SS_Siku, -9999.9);
    column(SS_Siku, SikuBank, QStringLiteral("左右岸"), 8, CellTypeComboBox);
    column(SS_Siku, SikuName, QStringLiteral("市区町村名"), 24, CellTypeEdit);
    SS_Siku->SetTypeMaxEditLen(50);
    column(SS_Siku, SikuId, QStringLiteral("DataFlag"), 0, CellTypeStaticText, true);
    siku->addWidget(SS_Siku);
    right->addWidget(frames_[0]);

    auto* kou = frame(1, QStringLiteral("工作物情報"), QStringLiteral("Frame2(1)"));
    SS_Kousaku = new SpreadGrid(frames_[1]);
    SS_Kousaku->setObjectName(QStringLiteral("SS_Kousaku"));
    AttachGridEditMenu(SS_Kousaku, QStringLiteral("MM"));
    SS_Kousaku->SetMaxCols(KouBank);
    column(SS_Kousaku, KouDistance, QStringLiteral("距離    (Km)"), 8, CellTypeFloat);
    distanceCell(SS_Kousaku, -9999.9);
    column(SS_Kousaku, KouKind, QStringLiteral("工作物"), 10, CellTypeComboBox);
    column(SS_Kousaku, KouName, QStringLiteral("名称"), 24, CellTypeEdit);
    SS_Kousaku->SetTypeMaxEditLen(50);
    column(SS_Kousaku, KouId, QStringLiteral("DataFlag"), 0, CellTypeStaticText, true);
    // A structure's bank has no visible cell. Its code travels in this hidden column from load to
    // save, because the save writes 左右岸コード and would otherwise blank it.
    column(SS_Kousaku, KouBank, QStringLiteral("左右岸コード"), 0, CellTypeStaticText, true);
    kou->addWidget(SS_Kousaku);
    right->addWidget(frames_[1]);

    auto* pick = frame(2, QStringLiteral("合流・分派支川 選択"), QStringLiteral("Frame2(2)"));
    Lst_Kasen = new QListWidget(frames_[2]);
    Lst_Kasen->setObjectName(QStringLiteral("Lst_Kasen"));
    txt_KName = new QLineEdit(frames_[2]);
    txt_KName->setObjectName(QStringLiteral("txt_KName"));
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(txt_KName);
    const QStringList c2 = {QStringLiteral("検索"), QStringLiteral("→支川選択")};
    for (int i = 0; i < 2; ++i) {
        Command2[i] = new QPushButton(c2[i], frames_[2]);
        Command2[i]->setObjectName(QStringLiteral("Command2(%1)").arg(i));
        searchRow->addWidget(Command2[i]);
    }
    pick->addLayout(searchRow);
    pick->addWidget(Lst_Kasen);
    right->addWidget(frames_[2]);

    auto* trib = frame(3, QStringLiteral("支川情報"), QStringLiteral("Frame3"));
    SS_KasenS = new SpreadGrid(frames_[3]);
    SS_KasenS->setObjectName(QStringLiteral("SS_KasenS"));
    AttachGridEditMenu(SS_KasenS, QStringLiteral("MM"));
    SS_KasenS->SetMaxCols(TribId);
    // The name is static text, not typed in: PickTributary sets it together with the hidden river
    // code, so the two stay a pair. Only the code is saved.
    column(SS_KasenS, TribName, QStringLiteral("支川名"), 20, CellTypeStaticText);
    SS_KasenS->SetBackColor(kCommunityDistributionTint);
    column(SS_KasenS, TribFlow, QStringLiteral("流入出 区分"), 6.87, CellTypeComboBox);
    // The position is the stored 合流分派フラグ itself, 0 for 流入 and 1 for 流出, so the order of the two
    // entries is part of the data format.
    SS_KasenS->SetTypeComboBoxList(QStringLiteral("流入\t流出"));
    column(SS_KasenS, TribDistance, QStringLiteral("流入出地点\r\n距離(Km)"), 8.87, CellTypeFloat);
    distanceCell(SS_KasenS, 0);
    column(SS_KasenS, TribBank, QStringLiteral("左右岸"), 8, CellTypeComboBox);
    column(SS_KasenS, TribCode, QStringLiteral("河川コード"), 0, CellTypeStaticText, true);
    column(SS_KasenS, TribId, QStringLiteral("DataFlag"), 0, CellTypeStaticText, true);
    trib->addWidget(SS_KasenS);
    right->addWidget(frames_[3]);

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    for (int i = 0; i < 3; ++i) {
        // Button and frame numbers part at the last one: frame 2 is the river picker, so button 2
        // goes into frame 3 beside the tributary grid. The button number i is the index that
        // grid() and DeleteBunpuRow use.
        btn_RowDel[i] = new QPushButton(QStringLiteral("行削除"), frames_[i == 2 ? 3 : i]);
        btn_RowDel[i]->setObjectName(QStringLiteral("btn_RowDel(%1)").arg(i));
        frames_[i == 2 ? 3 : i]->layout()->addWidget(btn_RowDel[i]);
        connect(btn_RowDel[i], &QPushButton::clicked, this, [this, i] {
            DeleteBunpuRow(i);
            ShadeBunpuRivers();
            setButtons();
        });
    }
    buttons->addStretch();
    AddCommandButtons(buttons, Command1, {QStringLiteral("保 存"), QStringLiteral("終 了"), QStringLiteral("削 除")});
    ShowTitlePictures();
    connect(Command2[0], &QPushButton::clicked, this, [this] { Search(); });
    connect(Command2[1], &QPushButton::clicked, this, [this] { PickTributary(); });
    connect(Lst_Kasen, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { txt_KName->setText(item->text()); });
    connect(Lst_Kasen, &QListWidget::itemDoubleClicked, this, [this] { PickTributary(); });
    // Enter works in two steps: the first completes the typed text to a listed name through
    // Search, the next finds the text equal to the current item and picks that river.
    connect(txt_KName, &QLineEdit::returnPressed, this, [this] {
        if (Lst_Kasen->currentItem() && txt_KName->text() == Lst_Kasen->currentItem()->text()) PickTributary();
        else Search();
    });
    for (SpreadGrid* g : {SS_Siku, SS_Kousaku, SS_KasenS})
        connect(g, &SpreadGrid::Change, this, [this, g](int, int row) { onChange(g, row); });
    const auto loading = [this] { return loading_; };
    // Each of these objects gets the combo columns it looks after, a way to read the stored id of
    // a grid row (0 for a row without one) and the loading state. Load, check and save all consult
    // them about codes the combo lists do not offer.
    unlistedSiku_ = new UnlistedCells(SS_Siku, {SikuBank}, [this](int row) { return SS_Siku->GetText(SikuId, row).toLongLong(); }, loading);
    unlistedKousaku_ = new UnlistedCells(SS_Kousaku, {KouKind}, [this](int row) { return SS_Kousaku->GetText(KouId, row).toLongLong(); }, loading);
    unlistedKasenS_ =
        new UnlistedCells(SS_KasenS, {TribFlow, TribBank}, [this](int row) { return SS_KasenS->GetText(TribId, row).toLongLong(); }, loading);
    for (UnlistedCells* u : {unlistedSiku_, unlistedKousaku_, unlistedKasenS_}) u->Watch();
    connect(SS_KasenS, &SpreadGrid::LeaveCell, this, [this](int, int, int, int newRow, bool&) {
        // While loading, showRiver moves the active cell itself and does its own search at the
        // end, so this handler stays out. Otherwise the tributary moved to is looked up in the
        // river list.
        if (newRow < 1 || loading_) return;
        txt_KName->setText(SS_KasenS->GetText(TribName, newRow));
        if (!txt_KName->text().isEmpty()) Search();
        setButtons();
    });
    connect(SS_KasenM, &SpreadGrid::LeaveCell, this, [this](int, int row, int, int newRow, bool& cancel) {
        // Moves that stay on the same river are ignored, so its unsaved edits are not read over.
        if (loading_ || newRow < 1 || newRow == row) return;
        // shownRiver_ still names the old river here, so a save goes to the river being left. When
        // LeaveUnit returns false, the new river is not read and the edits stay in the grids.
        if (!LeaveUnit([this] { return CheckBunpuInput() && SaveBunpuRiver(); }, [this] { ShadeBunpuRivers(); }, cancel)) return;
        showRiver(newRow);
        Command1[0]->setEnabled(false);
        setButtons();
    });
    resize(1100, 760);
}

void Syok_Bunpu::Form_Load()
{
    // Held until the end of the load, so that filling the lists and placing the cursor neither
    // turns on 保存 nor starts the leave procedure for a river.
    loading_ = true;
    ShowProjectHeader(Label2);
    const QString banks = bankItems();
    for (auto [g, col] : {std::pair{SS_Siku, int(SikuBank)}, std::pair{SS_KasenS, int(TribBank)}}) {
        g->SetRow(-1);
        g->SetCol(col);
        g->SetTypeComboBoxList(banks);
    }
    QString kinds;
    const auto& drawing = MasterCacheLists.作図マスタ;
    // One combo entry per cache entry, in cache order: combo position p is cache entry p + 1.
    // showRiver and SaveBunpuRiver both convert by this rule.
    for (int i = 1; i <= UBound(drawing); ++i) kinds += drawing[static_cast<size_t>(i)].Name + u'\t';
    SS_Kousaku->SetRow(-1);
    SS_Kousaku->SetCol(KouKind);
    SS_Kousaku->SetTypeComboBoxList(kinds);
    Lst_Kasen->clear();
    for (size_t i = 1; i < RiverList.size(); ++i) {
        auto* item = new QListWidgetItem(RiverList[i].河川名, Lst_Kasen);
        // The item carries the river code, which PickTributary copies into the hidden column of
        // the tributary row.
        item->setData(Qt::UserRole, RiverList[i].河川Index);
    }
    clearGrids();
    // The project's target rivers.
    RecordsetPtr rs;
    int n = 0;
    try {
        if (OpenRecordset(QStringLiteral("T_調査対象河川流域"), rs, QStringLiteral("SELECT 河川コード FROM T_調査対象河川流域 WHERE 業務コード = ? ORDER BY 整列番号"), true,
                          kRsReadOnly, {Value(static_cast<int>(SurveyContext.業務コード))})) {
            for (; !rs->Eof(); rs->MoveNext()) {
                const int32_t code = rs->Fields(0).LngOr(0);
                SS_KasenM->SetMaxRows(++n);
                // A code that is not in RiverList leaves the name blank, but the row still works,
                // since everything else goes by the code in hidden column 2.
                SS_KasenM->SetText(1, n, riverName(code));
                SS_KasenM->SetText(2, n, QString::number(code));
            }
            CloseRecordset(rs);
        }
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
    }
    // Without a target river there is no code to file rows under, so all four frames stay
    // disabled.
    for (QGroupBox* f : frames_) f->setEnabled(n > 0);
    if (n > 0) {
        SS_KasenM->SetActiveCell(1, 1);
        showRiver(1);
        ShadeBunpuRivers();
    }
    Command1[0]->setEnabled(false);
    loading_ = false;
    setButtons();
}

// Gives the river whose rows the grids hold, not the one under the list's cursor. The two can
// differ while the cursor is moving, and rows saved by the cursor would then land under another
// river.
int32_t Syok_Bunpu::ChosenRiver() const { return shownRiver_; }

SpreadGrid* Syok_Bunpu::grid(int index) const { return index == 0 ? SS_Siku : index == 1 ? SS_Kousaku : SS_KasenS; }

// Finds the last row with something in a visible column; hidden ids do not count. A stored row at
// the end whose visible cells were emptied thus falls outside, and the next save deletes it. An
// empty row between filled ones still counts and goes through the checks.
int Syok_Bunpu::dataRows(SpreadGrid* g) const
{
    const int visible = g == SS_Siku ? int(SikuName) : g == SS_Kousaku ? int(KouName) : int(TribBank);
    return LastRowWithDataIn(g, 1, visible);
}

void Syok_Bunpu::clearGrids()
{
    // Puts back the former value instead of false, because showRiver and Form_Load call this in
    // the middle of their own loading; with false, the rest of their filling would be taken for
    // user input.
    const bool was = loading_;
    loading_ = true;
    for (SpreadGrid* g : {SS_Siku, SS_Kousaku, SS_KasenS}) {
        // Going down to 0 rows drops all contents, hidden ids included. The one row added
        // afterwards is the blank row for new input.
        g->SetMaxRows(0);
        g->SetMaxRows(1);
    }
    for (UnlistedCells* u : {unlistedSiku_, unlistedKousaku_, unlistedKasenS_}) u->Clear();
    txt_KName->clear();
    Lst_Kasen->setCurrentRow(-1);
    Command2[1]->setEnabled(false);
    Command1[0]->setEnabled(false);
    loading_ = was;
}

void Syok_Bunpu::setButtons()
{
    bool any = false;
    for (int i = 0; i < 3; ++i) {
        SpreadGrid* g = grid(i);
        const int n = dataRows(g);
        any = any || n > 0;
        // The blank input row lies beyond n and cannot be deleted: with 3 data rows and the cursor
        // on row 4 the button is off.
        btn_RowDel[i]->setEnabled(n > 0 && g->ActiveRow() >= 1 && g->ActiveRow() <= n);
    }
    Command1[2]->setEnabled(any);
}

void Syok_Bunpu::onChange(SpreadGrid* g, int row)
{
    if (loading_) return;
    Command1[0]->setEnabled(true);
    // Input in the last row uses up the blank one, so another is added below. This is done under
    // loading_ so that growing the grid does not count as a change itself.
    if (row == g->MaxRows()) {
        loading_ = true;
        g->SetMaxRows(row + 1);
        loading_ = false;
    }
    setButtons();
}

// Shows the three lists of the river in grid row `row`, read from the tables.
bool Syok_Bunpu::showRiver(int row)
{
    const bool was = loading_;
    loading_ = true;
    clearGrids();
    const Value project(static_cast<int>(SurveyContext.業務コード));
    // From here on, save and delete address this river. A row outside the list gives code 0.
    shownRiver_ = row >= 1 && row <= SS_KasenM->MaxRows() ? SS_KasenM->GetText(2, row).toInt() : 0;
    const Value river(static_cast<int>(shownRiver_));
    RecordsetPtr rs;
    bool ok = true;
    try {
        int n = 0;
        if (OpenRecordset(kTributaries, rs, QStringLiteral("SELECT * FROM T_河川基本設定 WHERE 業務コード = ? AND 河川コード = ? ORDER BY 整列番号, 設定ID"), true,
                          kRsReadOnly, {project, river})) {
            for (; !rs->Eof(); rs->MoveNext()) {
                // One row more than has been read: after three stored rows the grid has four, the
                // last being the blank input row. The other two grids are filled the same way.
                SS_KasenS->SetMaxRows(++n + 1);
                // Null, or a code of 0 or less, leaves both name and code blank.
                const int32_t code = rs->Fields(QStringLiteral("合流先分派元河川コード")).LngOr(-1);
                SS_KasenS->SetText(TribName, n, code > 0 ? riverName(code) : QString());
                SS_KasenS->SetText(TribCode, n, code > 0 ? QString::number(code) : QString());
                const int flag = rs->Fields(QStringLiteral("合流分派フラグ")).IntOr(-1);
                SS_KasenS->SetRow(n);
                SS_KasenS->SetCol(TribFlow);
                SS_KasenS->SetTypeComboBoxCurSel(flag == 0 || flag == 1 ? flag : -1);
                const double d = rs->Fields(QStringLiteral("距離1")).DblOr(0);
                // A negative stored distance is shown as empty, since this cell takes only 0 to
                // 9999.9.
                SS_KasenS->SetText(TribDistance, n, d < 0 ? QString() : vb::NumberText(d));
                // The bank is kept as text: "", "-1" and Null are none.
                const QString bank = rs->Fields(QStringLiteral("合流先分派元左右岸")).StrOr();
                SS_KasenS->SetCol(TribBank);
                SS_KasenS->SetTypeComboBoxCurSel(bank == QStringLiteral("1") ? 0 : bank == QStringLiteral("2") ? 1 : -1);
                SS_KasenS->SetText(TribId, n, QString::number(static_cast<qint64>(rs->Fields(QStringLiteral("設定ID")).Value().rawNumber())));
                unlistedKasenS_->Keep(n, TribFlow, flag);
                bool numbered = false;
                // Passes on the code as stored, apart from the combo position. Text "2" gives
                // position 1 and code 2; "5" gives no position but still code 5; text that is not
                // a number gives -1, the same as no bank.
                const int bankCode = bank.toInt(&numbered);
                unlistedKasenS_->Keep(n, TribBank, numbered ? bankCode : -1);
            }
            CloseRecordset(rs);
        }
        n = 0;
        const auto& drawing = MasterCacheLists.作図マスタ;
        if (OpenRecordset(kStructures, rs, QStringLiteral("SELECT * FROM T_河川工作物 WHERE 業務コード = ? AND 河川コード = ? ORDER BY 工作物ID"), true,
                          kRsReadOnly, {project, river})) {
            for (; !rs->Eof(); rs->MoveNext()) {
                SS_Kousaku->SetMaxRows(++n + 1);
                SS_Kousaku->SetText(KouDistance, n, number(rs->Fields(QStringLiteral("距離")).Value()));
                const int kind = rs->Fields(QStringLiteral("作図コード")).IntOr(-1);
                int at = -1;
                // The cache counts from 1 and the combo from 0: a kind found at cache entry 3
                // selects position 2, which the save turns back into entry 3. A code the cache
                // lacks leaves -1, and Keep below receives the code itself.
                for (int i = 1; i <= UBound(drawing); ++i)
                    if (drawing[static_cast<size_t>(i)].Code == kind) at = i - 1;
                SS_Kousaku->SetRow(n);
                SS_Kousaku->SetCol(KouKind);
                SS_Kousaku->SetTypeComboBoxCurSel(at);
                SS_Kousaku->SetText(KouName, n, rs->Fields(QStringLiteral("名称")).StrOr());
                SS_Kousaku->SetText(KouId, n, QString::number(static_cast<qint64>(rs->Fields(QStringLiteral("工作物ID")).Value().rawNumber())));
                SS_Kousaku->SetText(KouBank, n, number(rs->Fields(QStringLiteral("左右岸コード")).Value()));
                unlistedKousaku_->Keep(n, KouKind, kind);
            }
            CloseRecordset(rs);
        }
        n = 0;
        if (OpenRecordset(kMunicipalities, rs, QStringLiteral("SELECT * FROM T_河川沿い市区町村名 WHERE 業務コード = ? AND 河川コード = ? ORDER BY 市区町村ID"), true,
                          kRsReadOnly, {project, river})) {
            for (; !rs->Eof(); rs->MoveNext()) {
                SS_Siku->SetMaxRows(++n + 1);
                SS_Siku->SetText(SikuFrom, n, number(rs->Fields(QStringLiteral("距離1")).Value()));
                SS_Siku->SetText(SikuTo, n, number(rs->Fields(QStringLiteral("距離2")).Value()));
                const int bank = rs->Fields(QStringLiteral("左右岸コード")).IntOr(-1);
                SS_Siku->SetRow(n);
                SS_Siku->SetCol(SikuBank);
                // Codes 1 and 2 become positions 0 and 1. For another code the combo stays empty,
                // and Keep receives the code as read, or -1 when there is none.
                SS_Siku->SetTypeComboBoxCurSel(bank == 1 || bank == 2 ? bank - 1 : -1);
                SS_Siku->SetText(SikuName, n, rs->Fields(QStringLiteral("市区町村名")).StrOr());
                SS_Siku->SetText(SikuId, n, QString::number(static_cast<qint64>(rs->Fields(QStringLiteral("市区町村ID")).Value().rawNumber())));
                unlistedSiku_->Keep(n, SikuBank, bank);
            }
            CloseRecordset(rs);
        }
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        ok = false;
    }
    for (SpreadGrid* g : {SS_Siku, SS_Kousaku, SS_KasenS}) g->SetActiveCell(1, 1);
    // The LeaveCell handler is muted by loading_, so the first tributary is put into the search
    // box and looked up here.
    txt_KName->setText(SS_KasenS->GetText(TribName, 1));
    if (!txt_KName->text().isEmpty()) Search();
    loading_ = was;
    return ok;
}

void Syok_Bunpu::Search()
{
    const QString text = txt_KName->text();
    if (text.isEmpty()) return;
    // The first name in list order that begins with the text wins, and the full name replaces what
    // was typed.
    for (int i = 0; i < Lst_Kasen->count(); ++i)
        if (Lst_Kasen->item(i)->text().startsWith(text)) {
            Lst_Kasen->setCurrentRow(i);
            txt_KName->setText(Lst_Kasen->item(i)->text());
            Command2[1]->setEnabled(true);
            return;
        }
    // With no match the selection is dropped, so PickTributary finds no current item and changes
    // nothing.
    Lst_Kasen->setCurrentRow(-1);
}

void Syok_Bunpu::PickTributary()
{
    QListWidgetItem* item = Lst_Kasen->currentItem();
    if (!item) return;
    // The pick goes into the active tributary row and replaces the name and code there; the other
    // cells of that row stay as they are.
    const int r = std::max(1, SS_KasenS->ActiveRow());
    SS_KasenS->SetText(TribName, r, item->text());
    SS_KasenS->SetText(TribCode, r, QString::number(item->data(Qt::UserRole).toInt()));
    // Called directly so that a pick counts as input: it turns on 保存 and, when made in the last
    // row, adds the next blank row.
    onChange(SS_KasenS, r);
    SS_KasenS->SetActiveCell(TribFlow, r);
    SS_KasenS->setFocus();
}

// Goes through municipalities, structures and tributaries in turn and stops at the first failure;
// nothing is written. Where Keeps answers true for a combo cell, the required check is skipped, so
// a stored code the list does not offer need not be replaced before saving.
bool Syok_Bunpu::CheckBunpuInput()
{
    for (int r = 1; r <= dataRows(SS_Siku); ++r) {
        if (!CheckGridDistanceRange(SS_Siku, r, SikuFrom, true, SikuTo, true, true, false)) return false;
        if (!(unlistedSiku_->Keeps(r, SikuBank) || CheckGridRequired(SS_Siku, SikuBank, r)) || !CheckGridTextLength(SS_Siku, SikuName, r, true)) return false;
    }
    const int structures = dataRows(SS_Kousaku);
    for (int r = 1; r <= structures; ++r) {
        // A structure has a single distance, so the same column is given as both ends of the
        // range. The tributaries below do likewise.
        if (!CheckGridDistanceRange(SS_Kousaku, r, KouDistance, true, KouDistance, true, true, false)) return false;
        if (!(unlistedKousaku_->Keeps(r, KouKind) || CheckGridRequired(SS_Kousaku, KouKind, r)) || !CheckGridTextLength(SS_Kousaku, KouName, r, true))
            return false;
        // Each row is compared only with those below it, so a pair is met once and the cursor goes
        // to the lower one: the same name in rows 2 and 5 leads to row 5.
        for (int j = r + 1; j <= structures; ++j)
            if (SS_Kousaku->GetText(KouName, j) == SS_Kousaku->GetText(KouName, r)) {
                ShowErrorMessage(QStringLiteral("工作物名称が重複しています。"));
                FocusGridCell(SS_Kousaku, KouName, j);
                return false;
            }
    }
    for (int r = 1; r <= dataRows(SS_KasenS); ++r) {
        if (!CheckGridTextLength(SS_KasenS, TribName, r, true) || !(unlistedKasenS_->Keeps(r, TribFlow) || CheckGridRequired(SS_KasenS, TribFlow, r)))
            return false;
        if (!CheckGridDistanceRange(SS_KasenS, r, TribDistance, true, TribDistance, true, true, false)) return false;
        if (!unlistedKasenS_->Keeps(r, TribBank) && !CheckGridRequired(SS_KasenS, TribBank, r)) return false;
    }
    return true;
}

// Makes the three tables hold the grids' rows for this river, in one transaction. It does not
// validate, so its callers run CheckBunpuInput first. An emptied grid deletes all rows of the
// river in its table.
bool Syok_Bunpu::SaveBunpuRiver()
{
    const Value project(static_cast<int>(SurveyContext.業務コード));
    const int32_t riverCode = ChosenRiver();
    const Value river(static_cast<int>(riverCode));
    const auto& drawing = MasterCacheLists.作図マスタ;
    struct Table {
        QString name, idColumn;
        QStringList columns;
        SpreadGrid* g;
        int idCol;
    };
    // Columns and the values built further down are matched by position alone, so a column added
    // here needs its value at the same place in the branch for that table. The branches go by
    // index (0 tributaries, 1 municipalities, otherwise structures), so the order of these entries
    // matters too.
    const std::vector<Table> tables = {
        {kTributaries, QStringLiteral("設定ID"),
         {QStringLiteral("整列番号"), QStringLiteral("距離1"), QStringLiteral("距離2"), QStringLiteral("合流先分派元河川コード"), QStringLiteral("合流先分派元左右岸"),
          QStringLiteral("合流分派フラグ")},
         SS_KasenS, TribId},
        {kMunicipalities, QStringLiteral("市区町村ID"),
         {QStringLiteral("距離1"), QStringLiteral("距離2"), QStringLiteral("左右岸コード"), QStringLiteral("市区町村名")}, SS_Siku, SikuId},
        {kStructures, QStringLiteral("工作物ID"), {QStringLiteral("距離"), QStringLiteral("作図コード"), QStringLiteral("名称"), QStringLiteral("左右岸コード")}, SS_Kousaku,
         KouId},
    };
    std::vector<std::vector<int64_t>> ids(tables.size());
    try {
        Hourglass wait;
        WorkspaceTransaction tx;
        tx.require();
        Database& db = *AppDb.InputDb;
        for (size_t t = 0; t < tables.size(); ++t) {
            const Table& tb = tables[t];
            // stored takes the ids present before the save, kept the ids that grid rows end up
            // with. What is in stored but not in kept is deleted at the end.
            std::set<int64_t> stored, kept;
            RecordsetPtr rs;
            if (!OpenRecordset(tb.name, rs, QStringLiteral("SELECT ") + tb.idColumn + QStringLiteral(" FROM ") + tb.name + QStringLiteral(" WHERE 業務コード = ? AND 河川コード = ?"),
                               true, kRsReadOnly, {project, river}))
                throw VbError(3011, tb.name + QStringLiteral("を開けませんでした。"));
            for (; !rs->Eof(); rs->MoveNext()) stored.insert(static_cast<int64_t>(rs->Fields(0).Value().rawNumber()));
            CloseRecordset(rs);
            const int n = dataRows(tb.g);
            for (int r = 1; r <= n; ++r) {
                SqlParams values;
                SpreadGrid* g = tb.g;
                auto num = [&](int col) { return Value(vb::CDbl(Value(g->GetText(col, r)))); };
                // 整列番号 is the grid row number, and showRiver sorts by it, so tributaries come back
                // in the order shown. The other two lists come back in order of their ids.
                if (t == 0) {
                    // The one distance cell gives both distances; the bank is its code as text.
                    values = {Value(r), num(TribDistance), num(TribDistance), Value(g->GetText(TribCode, r).toInt()),
                              Value(QString::number(unlistedKasenS_->Code(r, TribBank, g->ComboCurSelAt(TribBank, r) + 1))),
                              Value(unlistedKasenS_->Code(r, TribFlow, g->ComboCurSelAt(TribFlow, r)))};
                } else if (t == 1) {
                    // Position plus 1 is the bank code: position 1 gives 2, and an empty combo
                    // gives -1 + 1 = 0. Code receives that number together with the row and column
                    // and returns what is stored.
                    values = {num(SikuFrom), num(SikuTo), Value(unlistedSiku_->Code(r, SikuBank, g->ComboCurSelAt(SikuBank, r) + 1)),
                              TextOrNull(g->GetText(SikuName, r))};
                } else {
                    const int kind = g->ComboCurSelAt(KouKind, r);
                    const QString bank = g->GetText(KouBank, r);
                    const int32_t kindCode = kind >= 0 ? drawing[static_cast<size_t>(kind) + 1].Code : unlistedKousaku_->Code(r, KouKind, -1);
                    // An empty hidden bank cell is written as Null, not as 0, so a structure
                    // without a bank stays without one.
                    values = {num(KouDistance), Value(static_cast<int>(kindCode)), TextOrNull(g->GetText(KouName, r)), bank.isEmpty() ? Value() : Value(bank.toInt())};
                }
                int64_t id = g->GetText(tb.idCol, r).toLongLong();
                long written = 0;
                // A stored row can be taken by one grid row only. If rows 2 and 4 both carry id 7,
                // row 2 updates it and row 4 is inserted as a new row; without the test on kept,
                // row 4 would overwrite row 2. An empty id cell reads as 0 and also leads to an
                // insert.
                if (id > 0 && stored.count(id) && !kept.count(id)) {
                    QStringList sets;
                    for (const QString& c : tb.columns) sets << c + QStringLiteral(" = ?");
                    SqlParams all = values;
                    all.push_back(Value(static_cast<double>(id)));
                    written = db.Execute(QStringLiteral("UPDATE ") + tb.name + QStringLiteral(" SET ") + sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") +
                                             tb.idColumn + QStringLiteral(" = ?"),
                                         all);
                }
                // Reached by new rows and also by an update that hit no row, so the grid row is
                // stored in either case.
                if (written == 0) {
                    SqlParams all = {project, river};
                    all.insert(all.end(), values.begin(), values.end());
                    QStringList marks;
                    for (int i = 0; i < tb.columns.size(); ++i) marks << QStringLiteral("?");
                    if (db.Execute(QStringLiteral("INSERT INTO ") + tb.name + QStringLiteral(" (業務コード, 河川コード, ") + tb.columns.join(QStringLiteral(", ")) +
                                       QStringLiteral(") VALUES (?, ?, ") + marks.join(QStringLiteral(", ")) + QStringLiteral(")"),
                                   all) != 1)
                        throw VbError(3021, tb.name + QStringLiteral("の行を書き込めませんでした。"));
                    // The new id is read as the highest one in the table, which relies on ids that
                    // rise with each insert. It is read at once, before the next row is inserted.
                    id = static_cast<int64_t>(db.Scalar(QStringLiteral("SELECT Max(") + tb.idColumn + QStringLiteral(") FROM ") + tb.name).rawNumber());
                }
                kept.insert(id);
                ids[t].push_back(id);
            }
            // The river's rows no grid row names go: the table holds the grid's rows.
            for (int64_t id : stored)
                if (!kept.count(id))
                    db.Execute(QStringLiteral("DELETE FROM ") + tb.name + QStringLiteral(" WHERE ") + tb.idColumn + QStringLiteral(" = ?"), {Value(static_cast<double>(id))});
        }
        // The update marks belong to the same transaction: if one cannot be set, the row changes
        // are not committed either.
        for (const Table& tb : tables)
            if (!MarkTableUpdated(tb.name, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        return false;
    }
    // Ids go into the grids only after the commit, so a failed save leaves the old ids in place
    // for the next attempt. The loop added one id per row, hence entry i belongs to row i + 1.
    // loading_ keeps this from counting as input.
    const bool was = loading_;
    loading_ = true;
    for (size_t t = 0; t < tables.size(); ++t)
        for (size_t i = 0; i < ids[t].size(); ++i) tables[t].g->SetText(tables[t].idCol, static_cast<int>(i) + 1, QString::number(ids[t][i]));
    loading_ = was;
    Command1[0]->setEnabled(false);
    ShadeBunpuRivers();
    return true;
}

// Removes all rows of the shown river from the three tables together, after a confirmation. The
// river itself stays in the list and only loses its shading.
void Syok_Bunpu::DeleteBunpuRiver()
{
    const int r = SS_KasenM->ActiveRow();
    if (r < 1) return;
    if (MsgBox(SS_KasenM->GetText(1, r) + QStringLiteral("のデータを削除します。"), vbOKCancel | vbCritical, QStringLiteral("削除")) == vbOK) {
        try {
            WorkspaceTransaction tx;
            tx.require();
            for (const QString& t : {kTributaries, kStructures, kMunicipalities})
                if (!DeleteRecords(t, QStringLiteral("SELECT * FROM ") + t + QStringLiteral(" WHERE 業務コード = ? AND 河川コード = ?"), -1, true, -1,
                                   {Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<int>(ChosenRiver()))}))
                    throw VbError(3021, t + QStringLiteral("の行を削除できませんでした。"));
            tx.commit();
            // Done after the commit, so when a delete fails the grids still show the river's rows.
            clearGrids();
        } catch (const VbError& e) {
            ShowErrorMessage(e.info(), QString());
        }
    }
    ShadeBunpuRivers();
    setButtons();
}

// Takes effect in the table at once, without waiting for 保存. A row with an empty id exists only in
// the grid and is just removed there; when the stored row cannot be deleted, the grid row stays.
bool Syok_Bunpu::DeleteBunpuRow(int index)
{
    SpreadGrid* g = grid(index);
    const int r = g->ActiveRow();
    if (r < 1 || r > dataRows(g)) return false;
    if (MsgBox(QString::number(r) + QStringLiteral("行目を削除します。"), vbOKCancel | vbCritical, QStringLiteral("行削除")) != vbOK) return false;
    // Same index order as grid() and the row-delete buttons: municipalities, structures,
    // tributaries. The table list in SaveBunpuRiver is ordered differently.
    static const QString tables[3] = {kMunicipalities, kStructures, kTributaries};
    static const QString idColumns[3] = {QStringLiteral("市区町村ID"), QStringLiteral("工作物ID"), QStringLiteral("設定ID")};
    const int idCol = index == 0 ? int(SikuId) : index == 1 ? int(KouId) : int(TribId);
    const QString id = g->GetText(idCol, r);
    if (!id.isEmpty() &&
        !DeleteRecords(tables[index],
                       QStringLiteral("SELECT * FROM ") + tables[index] + QStringLiteral(" WHERE 業務コード = ? AND 河川コード = ? AND ") + idColumns[index] +
                           QStringLiteral(" = ?"),
                       -1, true, -1, {Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<int>(ChosenRiver())), Value(id.toDouble())}))
        return false;
    const bool was = loading_;
    loading_ = true;
    g->SetRow(r);
    g->SetRow2(r);
    g->SetAction(ActionDeleteRow);
    // The rows below have moved up, so the count is set again to the data rows plus one blank:
    // deleting one of 3 leaves 2 + 1 = 3 rows.
    g->SetMaxRows(dataRows(g) + 1);
    loading_ = was;
    return true;
}

// Collects the river codes of all three tables first and colours afterwards. If a table cannot be
// read, it returns before touching a colour, so the list keeps its former shading instead of one
// based on part of the data.
void Syok_Bunpu::ShadeBunpuRivers()
{
    std::set<int32_t> withData;
    for (const QString& t : {kTributaries, kMunicipalities, kStructures}) {
        RecordsetPtr rs;
        try {
            if (!OpenRecordset(t, rs, QStringLiteral("SELECT DISTINCT 河川コード FROM ") + t + QStringLiteral(" WHERE 業務コード = ?"), true, kRsReadOnly,
                               {Value(static_cast<int>(SurveyContext.業務コード))}))
                return;
            for (; !rs->Eof(); rs->MoveNext()) withData.insert(rs->Fields(0).LngOr(0));
            CloseRecordset(rs);
        } catch (const VbError& e) {
            CloseRecordset(rs);
            ShowErrorMessage(e.info(), QString());
            return;
        }
    }
    for (int r = 1; r <= SS_KasenM->MaxRows(); ++r) {
        SS_KasenM->SetRow(r);
        SS_KasenM->SetCol(1);
        SS_KasenM->SetBackColor(withData.count(SS_KasenM->GetText(2, r).toInt()) ? kStored : QColor(Qt::white));
    }
}

void Syok_Bunpu::Command1_Click(int index)
{
    switch (index) {
    case 0:
        // Ends cell editing in all three grids before the check and the save read their cells.
        for (SpreadGrid* g : {SS_Siku, SS_Kousaku, SS_KasenS}) g->SetEditMode(false);
        if (CheckBunpuInput()) SaveBunpuRiver();
        break;
    case 1: close(); break;
    case 2: DeleteBunpuRiver(); break;
    default: break;
    }
}

}  // namespace fendle
