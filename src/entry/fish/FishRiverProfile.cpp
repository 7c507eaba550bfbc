/*
 * Edits the longitudinal profile of one river at a time: a header with a distance range and a
 * partner river, plus a grid of elevations and a grid of structures. Choosing a river in the left
 * list reads its three tables into lists in memory and shows them. A save checks the inputs,
 * collects them into pending lists, writes them in one transaction and then makes the pending
 * lists the current ones. A hidden DataID in each grid row gives the 1-based position of its entry
 * in the loaded list, so lists and grids must be refreshed together. The loading_ flag marks
 * changes made by the code itself, and the enabled save button doubles as the mark of unsaved
 * edits.
 */
#include "entry/fish/FishRiverProfile.h"

#include "foundation/ChangeTracking.h"
#include "foundation/ComboFillers.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/FocusMove.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/MasterCache.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/SharedState.h"
#include "foundation/UpdateNotices.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>
#include <set>

namespace fendle {

namespace {

const QString kHeaderTable = QStringLiteral("T_河川基本設定");
const QString kElevationTable = QStringLiteral("T_河川標高");
const QString kStructureTable = QStringLiteral("T_河川工作物");

// kStoredColour marks rivers that have a header row. kNoBankColour fills a bank cell that takes no
// input.
const QColor kStoredColour(192, 192, 255);
const QColor kNoBankColour(128, 255, 255);

// The hourglass while a save or delete runs.
struct WaitCursor {
    // Qt keeps override cursors on a stack, so each set needs one restore. Tying the pair to a
    // scope keeps them matched on early returns and exceptions too.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

// An empty cell gives 0. The value is narrowed to single so that it compares equal with limits
// narrowed in the same way: 1.2 held as a single and widened again is about 1.20000005, which
// would differ from a double 1.2.
float cellSingle(const SpreadGrid* g, int col, int row) { return static_cast<float>(vb::Val(g->GetText(col, row))); }

// The 左右岸マスタ entries offered for a bank: codes 1 and 2, in cache order.
std::vector<const MasterCodeRecord*> bankEntries()
{
    // The pointers lead into the master cache itself, so use them at once and do not keep them
    // across a reload of the cache.
    std::vector<const MasterCodeRecord*> out;
    const auto& list = MasterCacheLists.左右岸マスタ;
    // The cache lists are used from slot 1 up to UBound, and slot 0 is skipped.
    for (int i = 1; i <= UBound(list); ++i)
        if (list[static_cast<size_t>(i)].Code == 1 || list[static_cast<size_t>(i)].Code == 2) out.push_back(&list[static_cast<size_t>(i)]);
    return out;
}

// Positions count within the filtered list, which is also the source of the combo texts, so they
// match the combo's own positions. With cache codes 0, 2, 1 the offered list is 2, 1 and code 1
// has position 1. Another code, such as the 0 for no bank, gives -1, which means no selection.
int bankPositionOfCode(int code)
{
    const auto entries = bankEntries();
    for (size_t p = 0; p < entries.size(); ++p)
        if (entries[p]->Code == code) return static_cast<int>(p);
    return -1;
}

// The inverse of bankPositionOfCode. Position -1, an unselected combo, falls outside the list and
// gives code 0, which the save stores as Null.
int bankCodeAtPosition(int position)
{
    const auto entries = bankEntries();
    return position >= 0 && position < static_cast<int>(entries.size()) ? entries[static_cast<size_t>(position)]->Code : 0;
}

}  // namespace

// Builds the widgets without touching the database; the data comes in with Form_Load.
Gyo_Ryutei::Gyo_Ryutei(QWidget* parent) : EntryForm(QStringLiteral("Gyo_Ryutei"), QStringLiteral("魚類流程分布図"), parent)
{
    build();
}

// Wires what both grids share. Typing and combo choices take the same path, so either one marks
// the profile as edited and can add the next empty row.
void Gyo_Ryutei::setupProfileGrid(SpreadGrid* grid)
{
    connect(grid, &SpreadGrid::Change, this, [this, grid](int col, int row) { profileGridChanged(grid, col, row); });
    connect(grid, &SpreadGrid::ComboSelChange, this, [this, grid](int col, int row) { profileGridChanged(grid, col, row); });
    connect(grid, &SpreadGrid::LeaveCell, this, [this, grid](int, int row, int, int newRow, bool&) {
        // Moves within one row and moves out of the grid leave the button as it is, and so do
        // moves made while the code fills the grid.
        if (loading_ || newRow < 1 || newRow == row) return;
        QPushButton* rowDelete = grid == SS_HyoKo ? Command1[3] : Command1[4];
        // The last row is the empty one kept for new input, so there is nothing in it to delete.
        rowDelete->setEnabled(newRow != grid->MaxRows());
    });
    AppendOnTypingInTextCells(grid);
    AttachGridEditMenu(grid, QStringLiteral("MM"));
}

// Creates the controls and connects their signals. Starting values and row counts are set before
// the matching connect, so building the form does not count as an edit.
void Gyo_Ryutei::build()
{
    auto* root = new QVBoxLayout(this);

    // Project line with the two title pictures.
    auto* head = new QHBoxLayout;
    root->addLayout(head);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    head->addWidget(Image1);
    // The number is the index in Label2. Index 3 is left out, and InitForm fills the same four
    // labels.
    const std::pair<int, QString> heads[4] = {{0, QStringLiteral("業務コード")},
                                              {1, QStringLiteral("業務名")},
                                              {2, QStringLiteral("河川名")},
                                              {4, QStringLiteral("調査年度")}};
    for (const auto& [n, caption] : heads) {
        head->addWidget(new QLabel(caption, this));
        Label2[n] = new QLabel(this);
        Label2[n]->setObjectName(QStringLiteral("Label2(%1)").arg(n));
        head->addWidget(Label2[n]);
    }
    head->addStretch();
    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    head->addWidget(Image2);

    auto* body = new QHBoxLayout;
    root->addLayout(body, 1);

    // River list.
    Frame1 = new QGroupBox(QStringLiteral("河川"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* f1 = new QVBoxLayout(Frame1);
    SS_Kasen = new SpreadGrid(Frame1);
    SS_Kasen->setObjectName(QStringLiteral("SS_Kasen"));
    SS_Kasen->SetMaxCols(KasenCode);
    SS_Kasen->SetMaxRows(0);
    SS_Kasen->SetOperationMode(OperationReadOnly);
    SS_Kasen->SetHeaderText(0, KasenName, QStringLiteral("河川"));
    SS_Kasen->SetHeaderText(0, KasenCode, QStringLiteral("河川ID"));
    SS_Kasen->SetColWidth(KasenName, 16);
    SS_Kasen->SetColWidth(KasenCode, 8);
    f1->addWidget(SS_Kasen);
    body->addWidget(Frame1);

    auto* right = new QVBoxLayout;
    body->addLayout(right, 1);

    // Header inputs.
    auto* upper = new QHBoxLayout;
    right->addLayout(upper);
    Frame2 = new QGroupBox(QStringLiteral("距離"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto* f2 = new QHBoxLayout(Frame2);
    // Both distance boxes share range and format: three decimals of a kilometre, so steps of one
    // metre.
    auto makeDistance = [this](const char* name) {
        auto* box = new NumberEdit(Frame2);
        box->setObjectName(QString::fromLatin1(name));
        box->SetFormat(QStringLiteral("###0.000"));
        box->SetRange(-9999.999, 9999.999);
        box->SetAllowNull(false);
        // Set before the connect below, so this first value does not reach upperControlChanged.
        box->SetStoredValue(Value(0.0));
        connect(box, &NumberEdit::ValueChanged, this, [this] { upperControlChanged(); });
        return box;
    };
    imnKyori1 = makeDistance("imnKyori1");
    imnKyori2 = makeDistance("imnKyori2");
    f2->addWidget(imnKyori1);
    f2->addWidget(new QLabel(QStringLiteral("Km ～"), Frame2));
    f2->addWidget(imnKyori2);
    f2->addWidget(new QLabel(QStringLiteral("Km"), Frame2));
    upper->addWidget(Frame2);

    Frame5 = new QGroupBox(this);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    auto* f5 = new QHBoxLayout(Frame5);
    optNone = new QRadioButton(QStringLiteral("本川"), Frame5);
    optNone->setObjectName(QStringLiteral("optNone"));
    optBunpa = new QRadioButton(QStringLiteral("分派"), Frame5);
    optBunpa->setObjectName(QStringLiteral("optBunpa"));
    optGoRyu = new QRadioButton(QStringLiteral("合流"), Frame5);
    optGoRyu->setObjectName(QStringLiteral("optGoRyu"));
    f5->addWidget(optNone);
    f5->addWidget(optBunpa);
    f5->addWidget(optGoRyu);
    upper->addWidget(Frame5);
    // These react to clicked, which Qt emits on a user's click but not on setChecked. Code that
    // checks an option therefore has to call kindOptionClicked itself.
    connect(optNone, &QRadioButton::clicked, this, [this] { kindOptionClicked(FlagMain); });
    connect(optBunpa, &QRadioButton::clicked, this, [this] { kindOptionClicked(FlagBranch); });
    connect(optGoRyu, &QRadioButton::clicked, this, [this] { kindOptionClicked(FlagConfluence); });

    auto* partner = new QGridLayout;
    upper->addLayout(partner);
    Label8 = new QLabel(QStringLiteral("選択不可"), this);
    Label8->setObjectName(QStringLiteral("Label8"));
    cboGKasen = new QComboBox(this);
    cboGKasen->setObjectName(QStringLiteral("cboGKasen"));
    cboGKasen->setMinimumContentsLength(10);
    Label7 = new QLabel(QStringLiteral("左右岸"), this);
    Label7->setObjectName(QStringLiteral("Label7"));
    cboGSaugan = new QComboBox(this);
    cboGSaugan->setObjectName(QStringLiteral("cboGSaugan"));
    partner->addWidget(Label8, 0, 0);
    partner->addWidget(cboGKasen, 1, 0);
    partner->addWidget(Label7, 0, 1);
    partner->addWidget(cboGSaugan, 1, 1);
    upper->addStretch();
    connect(cboGKasen, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { upperControlChanged(); });
    connect(cboGSaugan, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { upperControlChanged(); });

    auto* grids = new QHBoxLayout;
    right->addLayout(grids, 1);

    // Elevation grid.
    Frame3 = new QGroupBox(QStringLiteral("調査対象河川の縦断"), this);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    auto* f3 = new QVBoxLayout(Frame3);
    SS_HyoKo = new SpreadGrid(Frame3);
    SS_HyoKo->setObjectName(QStringLiteral("SS_HyoKo"));
    SS_HyoKo->SetMaxCols(HyoKoDataId);
    SS_HyoKo->SetMaxRows(1);
    SS_HyoKo->SetHeaderText(0, HyoKoDistance, QStringLiteral("距離    (Km)"));
    SS_HyoKo->SetHeaderText(0, HyoKoElevation, QStringLiteral("標高     (m)"));
    SS_HyoKo->SetHeaderText(0, HyoKoDataId, QStringLiteral("DataID"));
    // Row -1 addresses the whole column, so rows added later by SetMaxRows get the same cell type
    // and limits.
    SS_HyoKo->SetRow(-1);
    SS_HyoKo->SetCol(HyoKoDistance);
    SS_HyoKo->SetCellType(CellTypeFloat);
    SS_HyoKo->SetTypeFloatDecimalPlaces(3);
    SS_HyoKo->SetTypeNumberMin(-9999.999);
    SS_HyoKo->SetTypeNumberMax(9999.999);
    SS_HyoKo->SetCol(HyoKoElevation);
    SS_HyoKo->SetCellType(CellTypeFloat);
    SS_HyoKo->SetTypeFloatDecimalPlaces(2);
    SS_HyoKo->SetTypeNumberMin(-999.99);
    SS_HyoKo->SetTypeNumberMax(9999.99);
    // The hidden column ties a grid row to its entry in elevations_. It is locked because a
    // changed number would tie the row to another stored record.
    SS_HyoKo->SetCol(HyoKoDataId);
    SS_HyoKo->SetCellType(CellTypeStaticText);
    SS_HyoKo->SetLock(true);
    SS_HyoKo->SetColHidden(true);
    SS_HyoKo->SetColWidth(HyoKoDistance, 12);
    SS_HyoKo->SetColWidth(HyoKoElevation, 12);
    f3->addWidget(SS_HyoKo, 1);
    Command1[3] = new QPushButton(QStringLiteral("行削除"), Frame3);
    f3->addWidget(Command1[3], 0, Qt::AlignRight);
    grids->addWidget(Frame3, 2);

    // Structure grid.
    Frame4 = new QGroupBox(QStringLiteral("工作物および流入河川"), this);
    Frame4->setObjectName(QStringLiteral("Frame4"));
    auto* f4 = new QVBoxLayout(Frame4);
    SS_Kousaku = new SpreadGrid(Frame4);
    SS_Kousaku->setObjectName(QStringLiteral("SS_Kousaku"));
    SS_Kousaku->SetMaxCols(KousakuBank);
    SS_Kousaku->SetMaxRows(1);
    const QStringList sHeads = {QStringLiteral("距離      (Km)"), QStringLiteral("区分"), QStringLiteral("名称"), QStringLiteral("DataID"),
                                QStringLiteral("左右岸")};
    const double sWidths[5] = {12, 14, 20, 5, 8};
    for (int c = 1; c <= KousakuBank; ++c) {
        SS_Kousaku->SetHeaderText(0, c, sHeads[c - 1]);
        SS_Kousaku->SetColWidth(c, sWidths[c - 1]);
    }
    SS_Kousaku->SetRow(-1);
    SS_Kousaku->SetCol(KousakuDistance);
    SS_Kousaku->SetCellType(CellTypeFloat);
    SS_Kousaku->SetTypeFloatDecimalPlaces(3);
    SS_Kousaku->SetTypeNumberMin(-9999.999);
    SS_Kousaku->SetTypeNumberMax(9999.999);
    SS_Kousaku->SetCol(KousakuKind);
    SS_Kousaku->SetCellType(CellTypeComboBox);
    SS_Kousaku->SetCol(KousakuName);
    SS_Kousaku->SetCellType(CellTypeEdit);
    SS_Kousaku->SetTypeMaxEditLen(100);
    SS_Kousaku->SetCol(KousakuDataId);
    SS_Kousaku->SetCellType(CellTypeStaticText);
    SS_Kousaku->SetLock(true);
    SS_Kousaku->SetColHidden(true);
    // The bank column starts as locked static text. A single cell becomes a combo when the kind of
    // its row calls for a bank.
    SS_Kousaku->SetCol(KousakuBank);
    SS_Kousaku->SetCellType(CellTypeStaticText);
    SS_Kousaku->SetLock(true);
    SS_Kousaku->SetBackColor(kNoBankColour);
    f4->addWidget(SS_Kousaku, 1);
    Command1[4] = new QPushButton(QStringLiteral("行削除"), Frame4);
    f4->addWidget(Command1[4], 0, Qt::AlignRight);
    grids->addWidget(Frame4, 3);

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    buttons->addStretch();
    const QStringList captions = {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("削除")};
    // The index decides what RunButton does and the loop order decides the place on screen, so the
    // two may differ. Indexes 3 and 4 are the row delete buttons made with their grids.
    for (int i : {0, 2, 1}) {  // 保存, 削除, then 終了 at the end of the row
        Command1[i] = new QPushButton(captions[i], this);
        buttons->addWidget(Command1[i]);
    }
    for (int i = 0; i < 5; ++i) {
        Command1[i]->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { RunButton(i); });
    }
    SetSaveButton(Command1[0]);

    // Loads on a change of row, not of column. SelectRiver gets the cancel flag by reference and
    // can hold the cursor on the old river.
    connect(SS_Kasen, &SpreadGrid::LeaveCell, this, [this](int, int row, int, int newRow, bool& cancel) {
        if (quietRiverList_ || newRow < 1 || newRow == row) return;
        SelectRiver(row, newRow, cancel);
    });
    setupProfileGrid(SS_HyoKo);
    setupProfileGrid(SS_Kousaku);
    SetFormTabOrder(this, {imnKyori1, imnKyori2, optNone, optBunpa, optGoRyu, cboGKasen, cboGSaugan});
    resize(1100, 600);
}

// The pictures come first; InitForm then fills the lists and loads the first river.
void Gyo_Ryutei::Form_Load()
{
    Image1->setPixmap(TitlePictureShown(PictureStore::Title2));
    Image2->setPixmap(TitlePictureShown(PictureStore::Title));
    const int pictures[5] = {PictureStore::SaveButton, PictureStore::ExitButton, PictureStore::DeleteButton,
                             PictureStore::RowDeleteButton, PictureStore::RowDeleteButton};
    for (int i = 0; i < 5; ++i) {
        SetButtonPicture(Command1[i], pictures[i]);
        Command1[i]->setMinimumSize(64, 44);
    }
    InitForm();
}

// Empties the lists but not the grids. The DataID texts then match no entry, so a river has to be
// loaded again before the next save, or its rows would be added as new ones.
void Gyo_Ryutei::ReleaseLists()
{
    elevations_.clear();
    structures_.clear();
    pendingElevations_.clear();
    pendingStructures_.clear();
}

// The TAB separates the items of a grid combo. The names stay in cache order, so combo position p
// belongs to slot p + 1 of the master.
QString Gyo_Ryutei::kindList() const
{
    QStringList names;
    const auto& list = MasterCacheLists.作図マスタ;
    for (int i = 1; i <= UBound(list); ++i) names << list[static_cast<size_t>(i)].Name;
    return names.join(u'\t');
}

QString Gyo_Ryutei::bankList() const
{
    QStringList names;
    for (const MasterCodeRecord* r : bankEntries()) names << r->Name;
    return names.join(u'\t');
}

// Slot 1 of the master is position 0 in the combo. An unknown code gives -1 and leaves the combo
// unselected.
int Gyo_Ryutei::kindPositionOfCode(int code) const
{
    const auto& list = MasterCacheLists.作図マスタ;
    for (int i = 1; i <= UBound(list); ++i)
        if (list[static_cast<size_t>(i)].Code == code) return i - 1;
    return -1;
}

void Gyo_Ryutei::InitForm()
{
    // Filling the combos below fires their change signals. The flag keeps these from switching on
    // the save button or the grids.
    loading_ = true;
    Command1[0]->setEnabled(false);

    cboGSaugan->clear();
    for (const MasterCodeRecord* r : bankEntries()) cboGSaugan->addItem(r->Name, QVariant(static_cast<int>(r->Code)));
    cboGSaugan->setCurrentIndex(-1);
    // Has to come before kindList is read further down, since that list is built from the drawing
    // master in the cache.
    LoadDrawingMaster();
    FillProjectRiverCombo(cboGKasen);
    cboGKasen->setCurrentIndex(-1);

    // The partner combo holds the project's rivers, so an empty one means that there is no river
    // to edit.
    if (cboGKasen->count() == 0) {
        SS_Kasen->SetMaxRows(0);
        SS_HyoKo->SetMaxRows(0);
        SS_Kousaku->SetMaxRows(0);
        // Nothing can be entered without a river: the kind options and
        // partner combos go with the distance frame.
        for (QWidget* w : std::initializer_list<QWidget*>{Frame2, Frame3, Frame4, Frame5, cboGKasen, cboGSaugan}) w->setEnabled(false);
        for (int i : {2, 3, 4}) Command1[i]->setEnabled(false);
        optNone->setChecked(true);
        Label8->setText(QStringLiteral("選択不可"));
    } else {
        // The river list is copied from the partner combo, so both show the same rivers in the
        // same order. The code goes into the grid as text and LoadRiverRow reads it back from
        // there.
        SS_Kasen->SetMaxRows(cboGKasen->count());
        for (int i = 0; i < cboGKasen->count(); ++i) {
            SS_Kasen->SetText(KasenName, i + 1, cboGKasen->itemText(i));
            SS_Kasen->SetText(KasenCode, i + 1, QString::number(cboGKasen->itemData(i).toInt()));
        }
        // Sets the kind list for the whole column, once the master is loaded. Rows added later
        // take it over.
        SS_Kousaku->SetRow(-1);
        SS_Kousaku->SetCol(KousakuKind);
        SS_Kousaku->SetTypeComboBoxList(kindList());
        // Placing the cursor can raise LeaveCell, which would load a river through SelectRiver.
        // The first river is loaded explicitly below instead.
        quietRiverList_ = true;
        SS_Kasen->SetActiveCell(KasenName, 1);
        quietRiverList_ = false;
        // Coloured from the start, whether or not the first river has a header row.
        MarkRiversWithData();
        LoadRiverRow(1);
    }

    // LoadRiverRow has already cleared the flag on its way; the branch without rivers needs it
    // cleared here.
    loading_ = false;
    Label2[0]->setText(QString::number(CurrentGyomu.業務コード));
    Label2[1]->setText(CurrentGyomu.業務名);
    Label2[2]->setText(CurrentGyomu.河川名);
    Label2[4]->setText(QString::number(CurrentGyomu.調査年度) + QStringLiteral("年"));
}

// Called for changes in the header part. Enabling the save button is also what makes SelectRiver
// ask before it leaves the river.
void Gyo_Ryutei::MarkEdited()
{
    if (loading_) return;
    Command1[0]->setEnabled(true);
    Command1[2]->setEnabled(true);
}

void Gyo_Ryutei::ClearProfile()
{
    // Keeps the former state of the flag, because this runs both inside a load and from the delete
    // button, where the flag is off.
    const bool was = loading_;
    loading_ = true;
    SS_HyoKo->SetMaxRows(0);
    SS_Kousaku->SetMaxRows(0);
    cboGKasen->setCurrentIndex(-1);
    cboGSaugan->setCurrentIndex(-1);
    imnKyori1->SetStoredValue(Value(0.0));
    imnKyori2->SetStoredValue(Value(0.0));
    loading_ = was;
}

// A river without a stored header has its grids off. They open as soon as the user changes
// something in the header part, so the header is started before its rows.
void Gyo_Ryutei::enableProfileGrids(bool on)
{
    SS_HyoKo->setEnabled(on);
    SS_Kousaku->setEnabled(on);
}

// With neither of the two partner options checked the river counts as a main river.
int Gyo_Ryutei::selectedFlag() const
{
    if (optGoRyu->isChecked()) return FlagConfluence;
    if (optBunpa->isChecked()) return FlagBranch;
    return FlagMain;
}

// Runs on a user's click and also from LoadRiverRow and ShowRiverProfile. In those calls loading_
// is on, so MarkEdited does nothing and the grids keep the state chosen by the caller.
void Gyo_Ryutei::kindOptionClicked(int flag)
{
    const bool was = loading_;
    switch (flag) {
    case FlagConfluence: Label8->setText(QStringLiteral("合流先河川")); break;
    case FlagBranch: Label8->setText(QStringLiteral("分派元河川")); break;
    default: Label8->setText(QStringLiteral("選択不可")); break;
    }
    MarkEdited();
    // A main river has no partner, so a former choice is dropped here and not just disabled. The
    // check and the save then see no partner either.
    if (flag == FlagMain) {
        loading_ = true;  // clearing the combos is part of this change, not another one
        cboGKasen->setCurrentIndex(-1);
        cboGSaugan->setCurrentIndex(-1);
        loading_ = was;
        cboGKasen->setEnabled(false);
        cboGSaugan->setEnabled(false);
    } else {
        cboGKasen->setEnabled(true);
        cboGSaugan->setEnabled(true);
    }
    // The flag has its former value again here, so a user's click opens the grids even if it chose
    // the main river.
    if (!loading_) enableProfileGrids(true);
}

// Shared by the distance boxes and the partner combos.
void Gyo_Ryutei::upperControlChanged()
{
    if (loading_) return;
    MarkEdited();
    enableProfileGrids(true);
}

void Gyo_Ryutei::profileGridChanged(SpreadGrid* grid, int col, int row)
{
    // Texts and row counts set by the code end here. Without this test the row added below could
    // trigger the next one.
    if (loading_) return;
    Command1[0]->setEnabled(true);
    (grid == SS_HyoKo ? Command1[3] : Command1[4])->setEnabled(true);
    // The kind decides whether the row takes a bank, so the bank cell has to follow each change of
    // kind.
    if (grid == SS_Kousaku && col == KousakuKind) structureKindChanged(row);
    // Keeps one empty row at the end: an edit in row 3 of 3 raises the count to 4. The flag can
    // simply go back to false, since this point is reached only with it off.
    if (row == grid->MaxRows()) {
        loading_ = true;
        grid->SetMaxRows(row + 1);
        if (grid == SS_Kousaku) setStaticBankCell(row + 1);
        loading_ = false;
    }
}

void Gyo_Ryutei::structureKindChanged(int row)
{
    // Only the first kind of the drawing master, combo position 0, takes a bank. A row without a
    // kind has position -1 and gets the static cell.
    if (SS_Kousaku->ComboCurSelAt(KousakuKind, row) == 0) {
        // A cell that is already a combo is left alone, because SetBankCell would clear the bank
        // chosen in it.
        if (SS_Kousaku->CellTypeAt(KousakuBank, row) != CellTypeComboBox) SetBankCell(row);
    } else {
        setStaticBankCell(row);
    }
}

// Turns one bank cell into an open combo without a choice. A caller with a stored bank has to
// select it afterwards. The grid's current column and row stay on this cell.
void Gyo_Ryutei::SetBankCell(int row)
{
    const bool was = loading_;
    loading_ = true;
    SS_Kousaku->SetCol(KousakuBank);
    SS_Kousaku->SetRow(row);
    SS_Kousaku->SetCellType(CellTypeComboBox);
    SS_Kousaku->SetTypeComboBoxList(bankList());
    SS_Kousaku->SetLock(false);
    SS_Kousaku->SetBackColor(Qt::white);
    SS_Kousaku->SetTypeComboBoxCurSel(-1);
    loading_ = was;
}

// Closes one bank cell and erases its text. A bank chosen under the former kind is lost, and the
// next save stores Null for the row.
void Gyo_Ryutei::setStaticBankCell(int row)
{
    const bool was = loading_;
    loading_ = true;
    SS_Kousaku->SetCol(KousakuBank);
    SS_Kousaku->SetRow(row);
    SS_Kousaku->SetCellType(CellTypeStaticText);
    SS_Kousaku->SetText(QString());
    SS_Kousaku->SetLock(true);
    SS_Kousaku->SetBackColor(kNoBankColour);
    loading_ = was;
}

// Searches upwards and returns 0 when all cells are empty. The callers pass a last column that
// takes in the hidden DataID, so a loaded row whose visible cells were emptied still counts.
int Gyo_Ryutei::lastDataRow(const SpreadGrid* grid, int lastCol) const
{
    for (int r = grid->MaxRows(); r >= 1; --r)
        for (int c = 1; c <= lastCol; ++c)
            if (!grid->GetText(c, r).isEmpty()) return r;
    return 0;
}

// Unlike lastDataRow, this leaves out the DataID. A loaded row emptied by the user therefore
// counts as having no data, although it still carries its number.
bool Gyo_Ryutei::rowHasData(const SpreadGrid* grid, int row) const
{
    const std::vector<int> cols = grid == SS_HyoKo ? std::vector<int>{HyoKoDistance, HyoKoElevation}
                                                   : std::vector<int>{KousakuDistance, KousakuKind, KousakuName, KousakuBank};
    for (int c : cols)
        if (!grid->GetText(c, row).isEmpty()) return true;
    return false;
}

void Gyo_Ryutei::updateRowDeleteButtons()
{
    Command1[3]->setEnabled(lastDataRow(SS_HyoKo, HyoKoDataId) > 0);
    Command1[4]->setEnabled(lastDataRow(SS_Kousaku, KousakuBank) > 0);
}

// ---- choosing a river -------------------------------------------------------

void Gyo_Ryutei::SelectRiver(int /*oldRow*/, int newRow, bool& cancel)
{
    if (newRow < 1) return;
    // The enabled save button is the sign of unsaved edits; there is no separate flag for them.
    if (Command1[0]->isEnabled()) {
        switch (AskSaveChanges()) {
        case vbYes: {
            // Ends with the block of this case, so the normal cursor is back before the next river
            // is loaded.
            WaitCursor wait;
            // River and row still belong to the old river here, so the edits go to the right one.
            // If the save fails, the move is cancelled and the inputs stay on screen.
            if (!SaveRiverProfile()) {
                cancel = true;
                return;
            }
            break;
        }
        // Falls through to the load below, which replaces the edits with the data of the new
        // river.
        case vbNo: break;
        default: cancel = true; return;
        }
    }
    LoadRiverRow(newRow);
}

// Makes row n of the river list the current river. A row outside the list sets the river to 0, and
// the save and the delete of a profile refuse to run with that.
void Gyo_Ryutei::LoadRiverRow(int n)
{
    project_ = CurrentGyomu.業務コード;
    const bool valid = n >= 1 && n <= SS_Kasen->MaxRows();
    river_ = valid ? vb::CLng(Value(SS_Kasen->GetText(KasenCode, n))) : 0;
    riverRow_ = valid ? n : 0;
    if (!valid) project_ = 0;

    // Switched on before anything is cleared, so neither the clearing nor the filling below looks
    // like an edit.
    loading_ = true;
    ClearProfile();
    settings_ = RiverSettings{};
    elevations_.clear();
    structures_.clear();
    // Elevations and structures are read only for a river with a header row. A river without one,
    // and a failed read of the header, both lead to the blank state.
    if (river_ != 0 && LoadRiverHeader()) {
        LoadElevations();
        LoadStructures();
        ShowRiverProfile();
        MarkRiversWithData();
        enableProfileGrids(true);
        // The loaded data equals the stored data, so there is nothing to save yet.
        Command1[0]->setEnabled(false);
        Command1[2]->setEnabled(true);
    } else {
        ClearProfile();
        Command1[0]->setEnabled(false);
        Command1[2]->setEnabled(false);
        // setChecked does not emit clicked, so the handler is called directly to set the caption
        // and close the partner combos.
        optNone->setChecked(true);
        kindOptionClicked(FlagMain);
        // One empty row in each grid for the first input. The grids stay off until the header part
        // is changed.
        SS_HyoKo->SetMaxRows(1);
        SS_Kousaku->SetMaxRows(1);
        setStaticBankCell(1);
        enableProfileGrids(false);
    }
    updateRowDeleteButtons();
    // The flag is cleared here and not restored, so changes count as edits from now on, whatever
    // the caller had set.
    loading_ = false;
}

// Returns false both when the river has no header row and when the read fails; only a failure
// shows a message.
bool Gyo_Ryutei::LoadRiverHeader()
{
    RecordsetPtr rs;
    try {
        // A river's first row is its header (a plant project keeps its tributaries there).
        if (!OpenRecordset(kHeaderTable, rs, QStringLiteral("SELECT * FROM T_河川基本設定 WHERE 業務コード = ? AND 河川コード = ? ORDER BY 整列番号, 設定ID"),
                           true, kRsReadOnly, {Value(static_cast<int>(project_)), Value(static_cast<int>(river_))}))
            return false;
        bool found = false;
        if (!rs->Eof()) {
            found = true;
            RiverSettings s;
            s.河川コード = rs->Fields(QStringLiteral("河川コード")).LngOr(0);
            s.距離1 = static_cast<float>(rs->Fields(QStringLiteral("距離１")).DblOr(0));
            s.距離2 = static_cast<float>(rs->Fields(QStringLiteral("距離２")).DblOr(0));
            // Null becomes -1 for partner and flag, and the text "-1" for the bank.
            // ShowRiverProfile reads these as no choice, and a flag of -1 appears as a main river.
            s.合流先分派元河川コード = rs->Fields(QStringLiteral("合流先分派元河川コード")).LngOr(-1);
            const Value bank = rs->Fields(QStringLiteral("合流先分派元左右岸")).Value();
            s.合流先分派元左右岸 = bank.isNull() ? QStringLiteral("-1") : vb::CStr(bank);
            s.合流分派フラグ = rs->Fields(QStringLiteral("合流分派フラグ")).IntOr(-1);
            s.整列番号 = rs->Fields(QStringLiteral("整列番号")).IntOr(0);
            settings_ = s;
        }
        CloseRecordset(rs);
        return found;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        return false;
    }
}

// Rows come in the order of their ID, not of their distance. The position in the list matters,
// since it becomes the DataID in the grid.
bool Gyo_Ryutei::LoadElevations()
{
    elevations_.clear();
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(kElevationTable, rs,
                           QStringLiteral("SELECT * FROM T_河川標高 WHERE 業務コード = ? AND 河川コード = ? ORDER BY 標高ID"), true, kRsReadOnly,
                           {Value(static_cast<int>(project_)), Value(static_cast<int>(river_))}))
            return false;
        for (; !rs->Eof(); rs->MoveNext()) {
            ElevationEntry e;
            e.id = static_cast<int64_t>(rs->Fields(QStringLiteral("標高ID")).Value().rawNumber());
            e.河川コード = rs->Fields(QStringLiteral("河川コード")).LngOr(0);
            e.距離 = static_cast<float>(rs->Fields(QStringLiteral("距離")).DblOr(0));
            e.標高 = static_cast<float>(rs->Fields(QStringLiteral("標高")).DblOr(0));
            elevations_.push_back(e);
        }
        CloseRecordset(rs);
        return true;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        // Drops what was read before the error, so a half-filled list is not taken for the river's
        // full data.
        elevations_.clear();
        ShowErrorMessage(e.info(), QString());
        return false;
    }
}

bool Gyo_Ryutei::LoadStructures()
{
    structures_.clear();
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(kStructureTable, rs,
                           QStringLiteral("SELECT * FROM T_河川工作物 WHERE 業務コード = ? AND 河川コード = ? ORDER BY 工作物ID"), true,
                           kRsReadOnly, {Value(static_cast<int>(project_)), Value(static_cast<int>(river_))}))
            return false;
        for (; !rs->Eof(); rs->MoveNext()) {
            StructureEntry s;
            s.id = static_cast<int64_t>(rs->Fields(QStringLiteral("工作物ID")).Value().rawNumber());
            s.河川コード = rs->Fields(QStringLiteral("河川コード")).LngOr(0);
            s.距離 = static_cast<float>(rs->Fields(QStringLiteral("距離")).DblOr(0));
            s.名称 = rs->Fields(QStringLiteral("名称")).StrOr();
            // A Null kind becomes -1 and a Null bank 0. The save writes bank 0 back as Null.
            s.作図コード = rs->Fields(QStringLiteral("作図コード")).IntOr(-1);
            s.左右岸コード = rs->Fields(QStringLiteral("左右岸コード")).IntOr(0);
            structures_.push_back(s);
        }
        CloseRecordset(rs);
        return true;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        structures_.clear();
        ShowErrorMessage(e.info(), QString());
        return false;
    }
}

// Fills the controls from settings_ and the two lists, after a load and again after a save. The
// flag is on throughout, so showing data is not an edit.
void Gyo_Ryutei::ShowRiverProfile()
{
    const bool was = loading_;
    loading_ = true;

    // findData returns -1 for a code that is not in the combo, which leaves it without a choice.
    // For a main river kindOptionClicked empties the combo again below.
    cboGKasen->setCurrentIndex(cboGKasen->findData(QVariant(static_cast<int>(settings_.合流先分派元河川コード))));
    // Through the shortest decimal text: a stored 1.2 shows as 1.2, not as the widened single.
    imnKyori1->SetStoredValue(Value(vb::Val(vb::SingleText(settings_.距離1))));
    imnKyori2->SetStoredValue(Value(vb::Val(vb::SingleText(settings_.距離2))));
    const int flag = settings_.合流分派フラグ;
    if (flag == FlagConfluence || flag == FlagBranch) {
        (flag == FlagConfluence ? optGoRyu : optBunpa)->setChecked(true);
        kindOptionClicked(flag);
        // Both the empty text and "-1" stand for no bank: ReadRiverSettings writes the first,
        // LoadRiverHeader gives the second for Null.
        const bool noBank = settings_.合流先分派元左右岸.isEmpty() || settings_.合流先分派元左右岸 == QStringLiteral("-1");
        cboGSaugan->setCurrentIndex(noBank ? -1 : cboGSaugan->findData(QVariant(vb::CInt(Value(vb::Val(settings_.合流先分派元左右岸))))));
    } else {
        optNone->setChecked(true);
        kindOptionClicked(FlagMain);
    }

    SS_HyoKo->SetReDraw(false);
    // Going through 0 rows discards the old cells, so no text or cell type of the former river
    // remains. Three entries then give rows 1 to 3 and an empty row 4.
    SS_HyoKo->SetMaxRows(0);
    SS_HyoKo->SetMaxRows(static_cast<int>(elevations_.size()) + 1);
    for (size_t i = 0; i < elevations_.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        SS_HyoKo->SetText(HyoKoDistance, r, vb::SingleText(elevations_[i].距離));
        SS_HyoKo->SetText(HyoKoElevation, r, vb::SingleText(elevations_[i].標高));
        // The position in the list, not the key in the table: DataID 2 leads to elevations_[1],
        // which holds the real ID.
        SS_HyoKo->SetText(HyoKoDataId, r, QString::number(r));
    }
    SS_HyoKo->SetReDraw(true);

    SS_Kousaku->SetReDraw(false);
    SS_Kousaku->SetMaxRows(0);
    SS_Kousaku->SetMaxRows(static_cast<int>(structures_.size()) + 1);
    for (size_t i = 0; i < structures_.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const StructureEntry& s = structures_[i];
        SS_Kousaku->SetText(KousakuDistance, r, vb::SingleText(s.距離));
        const int kind = kindPositionOfCode(s.作図コード);
        SS_Kousaku->SetCol(KousakuKind);
        SS_Kousaku->SetRow(r);
        SS_Kousaku->SetTypeComboBoxCurSel(kind);
        SS_Kousaku->SetText(KousakuName, r, s.名称);
        SS_Kousaku->SetText(KousakuDataId, r, QString::number(r));
        // A stored bank opens the combo even if the kind of the row is not the first one, so the
        // value stays visible and survives the next save.
        if (s.左右岸コード != 0 || kind == 0) {
            // The cell has to be a combo before a bank can be selected in it, and SetBankCell
            // itself clears the selection.
            SetBankCell(r);
            SS_Kousaku->SetCol(KousakuBank);
            SS_Kousaku->SetRow(r);
            SS_Kousaku->SetTypeComboBoxCurSel(bankPositionOfCode(s.左右岸コード));
        } else {
            setStaticBankCell(r);
        }
    }
    // The empty row at the end has no kind yet, so its bank cell starts closed.
    setStaticBankCell(SS_Kousaku->MaxRows());
    SS_Kousaku->SetReDraw(true);

    loading_ = was;
}

// ---- checks -----------------------------------------------------------------

bool Gyo_Ryutei::CheckRiverProfile()
{
    // An empty distance counts as 0. Both limits are singles, like the grid values they are
    // compared with below.
    const float from = static_cast<float>(imnKyori1->GetValue().isNull() ? 0.0 : imnKyori1->GetValue().rawNumber());
    const float to = static_cast<float>(imnKyori2->GetValue().isNull() ? 0.0 : imnKyori2->GetValue().rawNumber());
    if (from > to) {
        MsgBox(QStringLiteral("河川距離の入力が正しくありません"), vbCritical | vbOKOnly, QStringLiteral("Fendle"));
        FocusField(imnKyori1);
        return false;
    }
    if (!optNone->isChecked()) {
        if (!RequireText(cboGKasen)) return false;
        if (!RequireText(cboGSaugan)) return false;
    }

    // The limits include the hidden DataID column. rowHasData then sorts out the emptied rows in
    // between.
    const int lastElevation = lastDataRow(SS_HyoKo, HyoKoDataId);
    const int lastStructure = lastDataRow(SS_Kousaku, KousakuBank);
    // Rows whose cells were all emptied are no data rows: they are neither
    // checked nor saved, and their stored rows stay until a row delete.
    std::vector<int> eRows, sRows;
    for (int r = 1; r <= lastElevation; ++r)
        if (rowHasData(SS_HyoKo, r)) eRows.push_back(r);
    for (int r = 1; r <= lastStructure; ++r)
        if (rowHasData(SS_Kousaku, r)) sRows.push_back(r);
    for (int r : sRows)
        if (!CheckGridTextLength(SS_Kousaku, KousakuKind, r, true)) return false;
    // A point of the profile is its distance and its elevation: a row
    // without its elevation would be drawn at 0 m.
    for (int r : eRows)
        if (!CheckGridTextLength(SS_HyoKo, HyoKoDistance, r, true) || !CheckGridTextLength(SS_HyoKo, HyoKoElevation, r, true)) return false;
    for (int r : sRows)
        if (!CheckGridTextLength(SS_Kousaku, KousakuDistance, r, true)) return false;
    if (!CheckDistanceRange(imnKyori1, true, imnKyori2, true, false, true)) return false;

    // Compares each row with the rows before it, so the cursor lands on the later one of the two.
    // Numbers are compared and not texts, so 1.2 and 1.200 are duplicates.
    for (size_t jj = 1; jj < eRows.size(); ++jj)
        for (size_t ii = 0; ii < jj; ++ii)
            if (const int i = eRows[ii], j = eRows[jj]; cellSingle(SS_HyoKo, HyoKoDistance, i) == cellSingle(SS_HyoKo, HyoKoDistance, j)) {
                ShowErrorMessage(QStringLiteral("距離が重複しています。"));
                FocusGridCell(SS_HyoKo, HyoKoDistance, j);
                return false;
            }
    for (int r : eRows) {
        const float d = cellSingle(SS_HyoKo, HyoKoDistance, r);
        // Both ends belong to the range: with 0 to 12.5, a point at 12.5 passes and one at 12.501
        // is refused.
        if (d < from || d > to) {
            ShowErrorMessage(QStringLiteral("区間内の距離を入力して下さい。"));
            FocusGridCell(SS_HyoKo, HyoKoDistance, r);
            return false;
        }
    }
    // Structures may share a distance if their kinds differ; the same distance with the same kind
    // is refused.
    for (size_t jj = 1; jj < sRows.size(); ++jj)
        for (size_t ii = 0; ii < jj; ++ii)
            if (const int i = sRows[ii], j = sRows[jj]; cellSingle(SS_Kousaku, KousakuDistance, i) == cellSingle(SS_Kousaku, KousakuDistance, j) &&
                                                         SS_Kousaku->ComboCurSelAt(KousakuKind, i) == SS_Kousaku->ComboCurSelAt(KousakuKind, j)) {
                ShowErrorMessage(QStringLiteral("距離・工作物が重複しています。"));
                FocusGridCell(SS_Kousaku, KousakuKind, j);
                return false;
            }
    for (int r : sRows) {
        const float d = cellSingle(SS_Kousaku, KousakuDistance, r);
        if (d < from || d > to) {
            ShowErrorMessage(QStringLiteral("区間内の距離を入力して下さい。"));
            FocusGridCell(SS_Kousaku, KousakuDistance, r);
            return false;
        }
    }
    // The partner is compared by its river code: two rivers of one name are still two rivers.
    if (cboGKasen->currentIndex() >= 0 && cboGKasen->currentData().toInt() == river_) {
        ShowErrorMessage(QStringLiteral("選択された河川と合流先分派元河川が重複しています。") + QStringLiteral("\r\n") +
                         QStringLiteral("違う合流先分派河川を選択してください。") + QStringLiteral("\r\n") +
                         QStringLiteral("選択できる合流先分派先河川が一件しか無い場合は、") + QStringLiteral("\r\n") +
                         QStringLiteral("「無し」を選択してください。"));
        if (cboGKasen->isEnabled()) cboGKasen->setFocus();
        return false;
    }
    return true;
}

// ---- collecting -------------------------------------------------------------

bool Gyo_Ryutei::ReadRiverSettings()
{
    RiverSettings s;
    s.河川コード = river_;
    s.距離1 = static_cast<float>(imnKyori1->GetValue().isNull() ? 0.0 : imnKyori1->GetValue().rawNumber());
    s.距離2 = static_cast<float>(imnKyori2->GetValue().isNull() ? 0.0 : imnKyori2->GetValue().rawNumber());
    // The sort number is the river's row in the list, so the stored order follows the order on
    // screen.
    s.整列番号 = static_cast<int16_t>(riverRow_);
    const int flag = selectedFlag();
    if (flag == FlagMain) {
        s.合流分派フラグ = FlagMain;
        s.合流先分派元左右岸.clear();
        s.合流先分派元河川コード = -1;
    } else {
        s.合流分派フラグ = static_cast<int16_t>(flag);
        s.合流先分派元河川コード = cboGKasen->currentIndex() >= 0 ? cboGKasen->currentData().toInt() : -1;
        // The bank is held as the text of its code, for example "2"; no choice gives an empty
        // text, which is stored as Null.
        s.合流先分派元左右岸 = cboGSaugan->currentIndex() >= 0 ? QString::number(cboGSaugan->currentData().toInt()) : QString();
    }
    pendingSettings_ = s;
    return true;
}

// Builds pendingElevations_ from the grid. It must run while elevations_ is still the list the
// DataIDs were made for.
bool Gyo_Ryutei::ReadElevationGrid()
{
    std::vector<ElevationEntry> list;
    // Remembers the DataIDs already used. If two rows both carry DataID 2, the first takes over
    // the stored ID and the second is added as a new record, so they do not overwrite each other.
    std::set<int> taken;
    const int last = lastDataRow(SS_HyoKo, HyoKoDataId);
    for (int r = 1; r <= last; ++r) {
        if (!rowHasData(SS_HyoKo, r)) continue;
        ElevationEntry e;
        e.河川コード = river_;
        e.距離 = cellSingle(SS_HyoKo, HyoKoDistance, r);
        e.標高 = cellSingle(SS_HyoKo, HyoKoElevation, r);
        // A row typed in by the user has an empty DataID, which reads as 0 and matches no entry.
        const int k = static_cast<int>(vb::Val(SS_HyoKo->GetText(HyoKoDataId, r)));
        // A row keeps the identity of the stored row it was loaded from (once).
        if (k >= 1 && k <= static_cast<int>(elevations_.size()) && taken.insert(k).second) e.id = elevations_[static_cast<size_t>(k - 1)].id;
        list.push_back(e);
    }
    pendingElevations_ = list;
    return true;
}

// Works like ReadElevationGrid, and also turns the combo positions of kind and bank back into
// codes.
bool Gyo_Ryutei::ReadStructureGrid()
{
    std::vector<StructureEntry> list;
    std::set<int> taken;
    const auto& kinds = MasterCacheLists.作図マスタ;
    const int last = lastDataRow(SS_Kousaku, KousakuBank);
    for (int r = 1; r <= last; ++r) {
        if (!rowHasData(SS_Kousaku, r)) continue;
        StructureEntry s;
        s.河川コード = river_;
        s.距離 = cellSingle(SS_Kousaku, KousakuDistance, r);
        const int kind = SS_Kousaku->ComboCurSelAt(KousakuKind, r);
        // Position p belongs to slot p + 1. With UBound 5 the positions 0 to 4 are valid and lead
        // to slots 1 to 5; without a selection the code is 0.
        s.作図コード = kind >= 0 && kind < UBound(kinds) ? kinds[static_cast<size_t>(kind + 1)].Code : 0;
        s.名称 = SS_Kousaku->GetText(KousakuName, r);
        // The cell type decides: a static cell means that the kind takes no bank, so the code is
        // 0.
        s.左右岸コード = SS_Kousaku->CellTypeAt(KousakuBank, r) == CellTypeComboBox
                             ? static_cast<int16_t>(bankCodeAtPosition(SS_Kousaku->ComboCurSelAt(KousakuBank, r)))
                             : 0;
        const int k = static_cast<int>(vb::Val(SS_Kousaku->GetText(KousakuDataId, r)));
        if (k >= 1 && k <= static_cast<int>(structures_.size()) && taken.insert(k).second) s.id = structures_[static_cast<size_t>(k - 1)].id;
        list.push_back(s);
    }
    pendingStructures_ = list;
    return true;
}

// ---- saving -----------------------------------------------------------------

bool Gyo_Ryutei::SaveRiverProfile()
{
    if (riverRow_ < 1 || river_ == 0) return false;
    if (!CheckRiverProfile()) return false;
    if (!ReadRiverSettings() || !ReadStructureGrid() || !ReadElevationGrid()) return false;

    bool ok = false;
    try {
        WorkspaceTransaction tx;
        tx.require();
        // Stops at the first part that fails. Each part opens its own transaction inside this one,
        // and its commit lasts only if the outer commit follows.
        ok = SaveRiverSettings() && SaveStructures() && SaveElevations();
        if (ok) tx.commit();
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        ok = false;
    }
    // On failure the guard has rolled back: nothing of the three tables stays,
    // the inputs keep the edits and 保存 stays on.
    if (!ok) return false;
    // The pending lists now also hold the IDs of the newly added records, so the next save edits
    // those records and does not add them again.
    settings_ = pendingSettings_;
    elevations_ = pendingElevations_;
    structures_ = pendingStructures_;
    // Renumbers the DataIDs for the new lists. If row 1 of 3 was deleted, the grid still shows 2
    // and 3 while the new list has two entries; after this the rows read 1 and 2.
    ShowRiverProfile();
    Command1[0]->setEnabled(false);
    MarkRiversWithData();
    updateRowDeleteButtons();
    return true;
}

bool Gyo_Ryutei::SaveRiverSettings()
{
    RecordsetPtr rs;
    try {
        WorkspaceTransaction tx;
        tx.require();
        // The river's first row is edited, or one is added: a fish project keeps one row per river.
        if (!OpenRecordset(kHeaderTable, rs, QStringLiteral("SELECT * FROM T_河川基本設定 WHERE 業務コード = ? AND 河川コード = ? ORDER BY 整列番号, 設定ID"),
                           true, kRsDefault, {Value(static_cast<int>(project_)), Value(static_cast<int>(river_))})) {
            return false;  // the open has shown its own box; the guard rolls back
        }
        const RiverSettings& s = pendingSettings_;
        // The key fields are set only on a new row; an existing row was found by them and keeps
        // them.
        if (rs->Eof()) {
            rs->AddNew();
            rs->Fields(QStringLiteral("業務コード")) = Value(static_cast<int>(project_));
            rs->Fields(QStringLiteral("河川コード")) = Value(static_cast<int>(river_));
        } else {
            rs->Edit();
        }
        rs->Fields(QStringLiteral("距離1")) = Value(s.距離1);
        rs->Fields(QStringLiteral("距離2")) = Value(s.距離2);
        rs->Fields(QStringLiteral("合流先分派元左右岸")) = TextOrNull(s.合流先分派元左右岸);
        // Writes the -1 for no partner back as Null, the counterpart of the default used when
        // reading. The flag is treated the same way.
        rs->Fields(QStringLiteral("合流先分派元河川コード")) = s.合流先分派元河川コード == -1 ? Value() : Value(static_cast<int>(s.合流先分派元河川コード));
        rs->Fields(QStringLiteral("合流分派フラグ")) = s.合流分派フラグ == -1 ? Value() : Value(static_cast<int>(s.合流分派フラグ));
        rs->Fields(QStringLiteral("整列番号")) = Value(static_cast<int>(s.整列番号));
        rs->Update();
        CloseRecordset(rs);
        // Thrown before the commit, so the header is not kept without its update mark.
        if (!MarkTableUpdated(kHeaderTable, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
        return true;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        return false;
    }
}

// Writes each pending row by itself and deletes none. Removed rows have already left the table
// through DeleteStructureRow.
bool Gyo_Ryutei::SaveStructures()
{
    RecordsetPtr rs;
    try {
        WorkspaceTransaction tx;
        tx.require();
        if (!OpenRecordset(kStructureTable, rs,
                           QStringLiteral("SELECT * FROM T_河川工作物 WHERE 業務コード = ? AND 河川コード = ? ORDER BY 工作物ID"), true,
                           kRsDefault, {Value(static_cast<int>(project_)), Value(static_cast<int>(river_))})) {
            return false;  // reported by the open; the guard rolls back
        }
        long written = 0;
        // By reference, because a new ID is written back into the pending entry below.
        for (StructureEntry& s : pendingStructures_) {
            // The recordset holds the rows of this project and river. If the stored record is no
            // longer among them, the row is added as a new one and its data is not lost.
            const bool stored = s.id > 0 && rs->MoveToRowId(s.id);
            if (stored) {
                rs->Edit();
            } else {
                rs->AddNew();
                rs->Fields(QStringLiteral("業務コード")) = Value(static_cast<int>(project_));
                rs->Fields(QStringLiteral("河川コード")) = Value(static_cast<int>(river_));
            }
            rs->Fields(QStringLiteral("作図コード")) = Value(static_cast<int>(s.作図コード));
            rs->Fields(QStringLiteral("名称")) = TextOrNull(s.名称);
            rs->Fields(QStringLiteral("距離")) = Value(s.距離);
            rs->Fields(QStringLiteral("左右岸コード")) = s.左右岸コード == 0 ? Value() : Value(static_cast<int>(s.左右岸コード));
            rs->Update();
            // Gives the entry the ID of the record just added. If the save fails later, this ID
            // does no harm, since the pending list is rebuilt from the grid and the loaded list.
            if (!stored) s.id = rs->LastModified();
            ++written;
        }
        CloseRecordset(rs);
        // With no rows in the grid nothing was written, so the table gets no update mark.
        if (written > 0 && !MarkTableUpdated(kStructureTable, -1))
            throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
        return true;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        return false;
    }
}

// Follows the same steps as SaveStructures, with distance and elevation as the values.
bool Gyo_Ryutei::SaveElevations()
{
    RecordsetPtr rs;
    try {
        WorkspaceTransaction tx;
        tx.require();
        if (!OpenRecordset(kElevationTable, rs,
                           QStringLiteral("SELECT * FROM T_河川標高 WHERE 業務コード = ? AND 河川コード = ? ORDER BY 標高ID"), true, kRsDefault,
                           {Value(static_cast<int>(project_)), Value(static_cast<int>(river_))})) {
            return false;  // reported by the open; the guard rolls back
        }
        long written = 0;
        for (ElevationEntry& e : pendingElevations_) {
            // An ID of 0 marks a new row, or one whose stored record was deleted; both are added.
            const bool stored = e.id > 0 && rs->MoveToRowId(e.id);
            if (stored) {
                rs->Edit();
            } else {
                rs->AddNew();
                rs->Fields(QStringLiteral("業務コード")) = Value(static_cast<int>(project_));
                rs->Fields(QStringLiteral("河川コード")) = Value(static_cast<int>(river_));
            }
            rs->Fields(QStringLiteral("標高")) = Value(e.標高);
            rs->Fields(QStringLiteral("距離")) = Value(e.距離);
            rs->Update();
            if (!stored) e.id = rs->LastModified();
            ++written;
        }
        CloseRecordset(rs);
        if (written > 0 && !MarkTableUpdated(kElevationTable, -1))
            throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
        return true;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        return false;
    }
}

// Takes the project from CurrentGyomu and not from project_, because InitForm calls this before
// the first river is loaded.
void Gyo_Ryutei::MarkRiversWithData()
{
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(kHeaderTable, rs, QStringLiteral("SELECT 河川コード FROM T_河川基本設定 WHERE 業務コード = ?"), false, kRsReadOnly,
                           {Value(static_cast<int>(CurrentGyomu.業務コード))}))
            return;  // the colours stay as they are
        // The codes are gathered first, so the whole list can be coloured after a single query.
        QSet<int32_t> stored;
        for (; !rs->Eof(); rs->MoveNext()) stored.insert(rs->Fields(QStringLiteral("河川コード")).LngOr(0));
        CloseRecordset(rs);
        for (int r = 1; r <= SS_Kasen->MaxRows(); ++r) {
            SS_Kasen->SetCol(KasenName);
            SS_Kasen->SetRow(r);
            // White is set explicitly too, so a river whose profile was deleted loses its colour.
            SS_Kasen->SetBackColor(stored.contains(vb::CLng(Value(SS_Kasen->GetText(KasenCode, r)))) ? kStoredColour : QColor(Qt::white));
        }
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
    }
}

// ---- deleting ---------------------------------------------------------------

bool Gyo_Ryutei::DeleteRiverProfile()
{
    if (riverRow_ < 1 || river_ == 0) return false;
    if (MsgBox(QString::number(riverRow_) + QStringLiteral("行目を削除します。"), vbOKCancel | vbCritical, QStringLiteral("行削除")) != vbOK)
        return false;
    // The three tables go together: a failure in one keeps the river's profile whole.
    try {
        WorkspaceTransaction tx;
        tx.require();
        for (const QString& t : {kHeaderTable, kStructureTable, kElevationTable}) {
            // Leaving on a failure skips the commit, so the guard takes back the deletes already
            // made in the other tables.
            if (!DeleteRecords(t, QStringLiteral("SELECT * FROM ") + t + QStringLiteral(" WHERE 業務コード = ? AND 河川コード = ?"), -1, true, -1,
                               {Value(static_cast<int>(project_)), Value(static_cast<int>(river_))})) {
                return false;
            }
        }
        tx.commit();
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        return false;
    }
    return true;
}

// Takes the row out of the grid alone; the caller has already dealt with the stored record.
void Gyo_Ryutei::removeGridRow(SpreadGrid* grid, int row, int lastCol)
{
    const bool was = loading_;
    loading_ = true;
    grid->SetRow(row);
    grid->SetRow2(row);
    grid->SetAction(ActionDeleteRow);
    // Brings back the single empty row at the end. Deleting row 2 of three filled rows leaves data
    // in rows 1 and 2, so the count becomes 3.
    grid->SetMaxRows(lastDataRow(grid, lastCol) + 1);
    // Clears that last row, DataID included, so that new input there is not taken for a stored
    // record.
    for (int c = 1; c <= lastCol; ++c) grid->SetText(c, grid->MaxRows(), QString());
    if (grid == SS_Kousaku) {
        // The combo selection of the empty row is reset separately, and without a kind its bank
        // cell is closed.
        grid->SetCol(KousakuKind);
        grid->SetRow(grid->MaxRows());
        grid->SetTypeComboBoxCurSel(-1);
        setStaticBankCell(grid->MaxRows());
    }
    // Keeps the cursor at the same place, or on the last row if the grid has become shorter.
    grid->SetActiveCell(1, std::min(row, grid->MaxRows()));
    loading_ = was;
}

// Deletes the active row from the table at once, without waiting for a save. A row not yet stored
// just leaves the grid.
bool Gyo_Ryutei::DeleteElevationRow()
{
    const int r = SS_HyoKo->ActiveRow();
    if (r < 1 || r > SS_HyoKo->MaxRows()) return false;
    if (MsgBox(QString::number(r) + QStringLiteral("行目を削除します。"), vbOKCancel | vbCritical, QStringLiteral("行削除")) != vbOK) return false;
    const int k = static_cast<int>(vb::Val(SS_HyoKo->GetText(HyoKoDataId, r)));
    if (k >= 1 && k <= static_cast<int>(elevations_.size())) {
        ElevationEntry& e = elevations_[static_cast<size_t>(k - 1)];
        if (e.id > 0) {
            if (!DeleteRecords(kElevationTable,
                               QStringLiteral("SELECT * FROM T_河川標高 WHERE 標高ID = ? AND 業務コード = ? AND 河川コード = ?"), -1, true, -1,
                               {Value(static_cast<double>(e.id)), Value(static_cast<int>(project_)), Value(static_cast<int>(river_))}))
                return false;
            // The entry is zeroed and not erased, because the DataIDs of the other rows are
            // positions in this list. Erasing entry 2 of 3 would leave DataID 3 pointing past the
            // end.
            e.id = 0;  // gone from the table
        }
    }
    removeGridRow(SS_HyoKo, r, HyoKoDataId);
    return true;
}

// Same course as DeleteElevationRow. If the delete in the table fails, the row stays in the grid
// as well.
bool Gyo_Ryutei::DeleteStructureRow()
{
    const int r = SS_Kousaku->ActiveRow();
    if (r < 1 || r > SS_Kousaku->MaxRows()) return false;
    if (MsgBox(QString::number(r) + QStringLiteral("行目を削除します。"), vbOKCancel | vbCritical, QStringLiteral("行削除")) != vbOK) return false;
    const int k = static_cast<int>(vb::Val(SS_Kousaku->GetText(KousakuDataId, r)));
    if (k >= 1 && k <= static_cast<int>(structures_.size())) {
        StructureEntry& s = structures_[static_cast<size_t>(k - 1)];
        if (s.id > 0) {
            if (!DeleteRecords(kStructureTable,
                               QStringLiteral("SELECT * FROM T_河川工作物 WHERE 工作物ID = ? AND 業務コード = ? AND 河川コード = ?"), -1, true, -1,
                               {Value(static_cast<double>(s.id)), Value(static_cast<int>(project_)), Value(static_cast<int>(river_))}))
                return false;
            // The entry keeps its place so that the DataIDs of the rows below still fit.
            s.id = 0;
        }
    }
    removeGridRow(SS_Kousaku, r, KousakuBank);
    return true;
}

// ---- buttons ----------------------------------------------------------------

void Gyo_Ryutei::RunButton(int index)
{
    switch (index) {
    case 0: {
        WaitCursor wait;
        // The result is not needed here: after a failure the save button is still on and the
        // inputs are unchanged.
        SaveRiverProfile();
        break;
    }
    case 1: close(); break;
    case 2: {
        WaitCursor wait;
        if (DeleteRiverProfile()) {
            MarkRiversWithData();
            ClearProfile();
            Command1[0]->setEnabled(false);
            // The header row is gone now, so this ends in the blank state for the same river, with
            // the grids off until new input.
            LoadRiverRow(riverRow_);
            Command1[0]->setEnabled(false);
        }
        break;
    }
    case 3:
        DeleteElevationRow();
        // Looks at the grid again even after a cancelled delete, so the button is on exactly when
        // some row still holds a text.
        Command1[3]->setEnabled(lastDataRow(SS_HyoKo, HyoKoDataId) > 0);
        break;
    case 4:
        DeleteStructureRow();
        Command1[4]->setEnabled(lastDataRow(SS_Kousaku, KousakuBank) > 0);
        break;
    default: break;
    }
}

}  // namespace fendle
