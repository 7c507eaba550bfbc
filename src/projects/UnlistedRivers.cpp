/*
 * Lets the user keep unlisted water systems and unlisted rivers in two windows that show them
 * beside the official ones. A choice in the outer list loads an inner grid, and the row shown
 * there fills the entry fields. The buttons write to the input database inside a transaction; then
 * the grid is loaded again and a row near the old one is shown. Grid row i stands for element i of
 * the loaded list, element 0 being left out. A row's item data, 1 for unlisted, decides whether it
 * may be changed or deleted.
 */
#include "projects/UnlistedRivers.h"

#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/FocusMove.h"
#include "foundation/InputChecks.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/SharedState.h"
#include "foundation/WindowRegistry.h"
#include "platform/text/Vb.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"
#include "projects/GeoFormKit.h"
#include "projects/UnlistedNumbers.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace fendle {

using namespace vb;

namespace {

constexpr int32_t kFirstUnlistedRiver = 5000000;

// An empty field counts as 0, which the entry checks treat as not entered for a water system code
// or a river code. The cast cuts off any fraction.
int NumberOf(const NumberEdit* e)
{
    const Value v = e->GetValue();
    if (v.isNullOrEmpty()) return 0;
    return static_cast<int>(CDbl(v));
}

// Fields that may not hold a value below 1 are set to 0 at once.
void ForceZeroAtOrBelow(NumberEdit* e)
{
    // The text comparison leaves a field alone when it already shows the formatted zero, so
    // setting 0 from inside this handler does not lead to setting it again. A text that merely
    // amounts to zero, such as "00" in a one-digit field, is rewritten.
    QObject::connect(e, &NumberEdit::ValueChanged, e, [e] {
        const Value v = e->GetValue();
        if (v.isNullOrEmpty() || CDbl(v) < 0 || (CDbl(v) == 0 && e->text() != e->FormattedText(0)))
            e->SetStoredValue(Value(0));
    });
}

// The range starts at 0 and not at 1, because 0 is both the start value and the value
// ForceZeroAtOrBelow falls back to.
NumberEdit* MakeNumber(const QString& format, double max, QWidget* parent)
{
    auto* e = new NumberEdit(parent);
    e->SetFormat(format);
    e->SetRange(0, max);
    e->SetStoredValue(Value(0));
    return e;
}

// Fills up with zeros on the left and never cuts: 5 at width 3 gives "005", while 1234 stays
// "1234".
QString Padded(int value, int width) { return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0')); }

}  // namespace

// ---------------------------------------------------------------- Add_Suikei

Add_Suikei::Add_Suikei(QWidget* parent) : FormStackWindow(parent)
{
    setObjectName(QStringLiteral("Add_Suikei"));
    setWindowTitle(QStringLiteral("未掲載水系登録"));
    SS_Tiken = new SpreadGrid(this);
    SS_Tiken->SetMaxCols(2);
    SS_Tiken->SetMaxRows(0);
    SetGridHeaders(SS_Tiken, {QStringLiteral("地整・都道府県"), QStringLiteral("地建コード")});
    SS_Suikei = new SpreadGrid(this);
    SS_Suikei->SetMaxCols(3);
    SS_Suikei->SetMaxRows(0);
    SetGridHeaders(SS_Suikei, {QStringLiteral("水系名"), QStringLiteral("水系コード"), QStringLiteral("地建コード")});
    for (SpreadGrid* g : {SS_Tiken, SS_Suikei}) {
        // Row -1 with column -1 selects the whole grid, so the lock is not limited to one cell and
        // changes go through the entry fields and buttons.
        g->SetRow(-1);
        g->SetCol(-1);
        g->SetLock(true);
    }
    SS_Tiken->SetColWidth(1, 24);
    SS_Suikei->SetColWidth(1, 24);

    Text1 = new QLineEdit(this);
    SetMaxLength(Text1, 50);
    SetTag(Text1, QStringLiteral("水系名"));
    imNumber1 = MakeNumber(QStringLiteral("##0"), 999, this);
    ForceZeroAtOrBelow(imNumber1);
    const char* captions[] = {"追加", "修正", "削除"};
    for (int i = 0; i < 3; ++i) Command1[i] = new QPushButton(QString::fromUtf8(captions[i]), this);
    Command2 = MakePictureButton(PictureStore::ExitButton, QStringLiteral("終了"), this);

    auto* entry = new QGridLayout;
    entry->addWidget(new QLabel(QStringLiteral("水系名"), this), 0, 0);
    entry->addWidget(Text1, 0, 1);
    entry->addWidget(new QLabel(QStringLiteral("水系コード"), this), 1, 0);
    entry->addWidget(imNumber1, 1, 1);
    auto* buttons = new QHBoxLayout;
    for (auto* b : Command1) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(Command2);
    auto* grids = new QHBoxLayout;
    grids->addWidget(SS_Tiken, 2);
    grids->addWidget(SS_Suikei, 3);
    auto* top = new QVBoxLayout(this);
    top->addLayout(grids, 1);
    top->addLayout(entry);
    top->addLayout(buttons);
    resize(760, 520);

    // Moving sideways within a row leaves newRow equal to row, so the systems are not loaded again
    // and text being typed is kept. The test for 1 or more drops moves that do not end on a data
    // row.
    connect(SS_Tiken, &SpreadGrid::LeaveCell, this, [this](int, int row, int, int newRow, bool&) {
        if (newRow >= 1 && newRow != row) MoveToRegion(newRow);
    });
    connect(SS_Suikei, &SpreadGrid::LeaveCell, this, [this](int, int row, int, int newRow, bool&) {
        if (newRow >= 1 && newRow != row) MoveToSystem(newRow);
    });
    connect(Command1[0], &QPushButton::clicked, this, [this] { AddSystem(); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { ChangeSystem(); });
    connect(Command1[2], &QPushButton::clicked, this, [this] { DeleteSystem(); });
    connect(Command2, &QPushButton::clicked, this, [this] { close(); });
}

void Add_Suikei::Form_Load()
{
    imNumber1->SetStoredValue(Value(0));
    // Element 0 of RegionList is not shown, so three elements give two rows. An empty list gives
    // -1, which the max below turns into 0 rows.
    const int n = static_cast<int>(RegionList.size()) - 1;
    SS_Tiken->SetMaxRows(std::max(n, 0));
    for (int i = 1; i <= n; ++i) {
        SS_Tiken->SetText(1, i, RegionList[i].地整都道府県名);
        SS_Tiken->SetText(2, i, QString::number(RegionList[i].地整都道府県コード));
    }
    if (n > 0) {
        SS_Tiken->SetActiveCell(1, 1);
        // Called directly so that the systems of the first region are listed at once, without
        // waiting for the user to move in the grid.
        MoveToRegion(1);
    } else {
        showSystemRow(0);
    }
}

void Add_Suikei::keyPressEvent(QKeyEvent* e)
{
    if (!EnterMovesFocus(this, e)) FormStackWindow::keyPressEvent(e);
}

// Works from the row MoveToRegion remembered, not from the grid's active row, so the code matches
// the region whose systems are listed. Before a region has been shown the result is 0.
int Add_Suikei::regionCode() const
{
    return regionRow_ >= 1 ? SS_Tiken->GetText(2, regionRow_).toInt() : 0;
}

bool Add_Suikei::rowEditable(int row) const
{
    return row >= 1 && row <= SS_Suikei->MaxRows() && SS_Suikei->RowItemData(row) == 1;
}

void Add_Suikei::fillSystems()
{
    list_.clear();
    const bool ok = LoadWaterSystemTable(list_, regionCode());
    // A failed load is shown like an empty list: no rows. Otherwise the row count is one less than
    // the list size, which lets row numbers index list_ directly.
    const int n = ok && !list_.empty() ? static_cast<int>(list_.size()) - 1 : 0;
    SS_Suikei->SetMaxRows(n);
    for (int i = 1; i <= n; ++i) {
        const WaterSystemRow& w = list_[i];
        SS_Suikei->SetText(1, i, w.水系名);
        SS_Suikei->SetText(2, i, QString::number(w.水系コード));
        SS_Suikei->SetText(3, i, QString::number(w.地整都道府県コード));
        // This mark is what rowEditable tests later; the colour painted next is only for the eye.
        SS_Suikei->SetRowItemData(i, w.未掲載フラグ ? 1 : 0);
        PaintGridRow(SS_Suikei, i, w.未掲載フラグ ? UnlistedRowColour() : OfficialRowColour());
    }
}

void Add_Suikei::MoveToRegion(int row)
{
    if (row < 1 || SS_Tiken->MaxRows() == 0 || row > SS_Tiken->MaxRows()) return;
    // Must be set before fillSystems, which takes the region to load from regionCode() and so from
    // this field.
    regionRow_ = row;
    fillSystems();
    reshow(1);
}

// Shows the given row or the nearest one that exists. After the last of 7 rows is deleted, 7
// becomes 6. The empty grid has to be handled first, since std::clamp needs an upper bound no
// smaller than the lower one.
void Add_Suikei::reshow(int row)
{
    const int n = SS_Suikei->MaxRows();
    if (n == 0) {
        showSystemRow(0);
        return;
    }
    row = std::clamp(row, 1, n);
    SS_Suikei->SetActiveCell(1, row);
    showSystemRow(row);
}

void Add_Suikei::showSystemRow(int row)
{
    // A row outside the grid, 0 by convention, empties the entry fields and turns off change and
    // delete. The add button is left as it is, so a first system can be entered for a region that
    // has none.
    if (row < 1 || row > SS_Suikei->MaxRows()) {
        Text1->clear();
        imNumber1->SetStoredValue(Value(0));
        Command1[1]->setEnabled(false);
        Command1[2]->setEnabled(false);
        return;
    }
    Text1->setText(SS_Suikei->GetText(1, row));
    imNumber1->SetStoredValue(Value(SS_Suikei->GetText(2, row).toInt()));
    Command1[1]->setEnabled(rowEditable(row));
    Command1[2]->setEnabled(rowEditable(row));
}

void Add_Suikei::MoveToSystem(int row) { showSystemRow(row); }

// Checks the name, then the code, and puts the focus on the code field when the code is at fault.
// editingRow is the row being changed, which may keep its own code; AddSystem passes 0, which
// matches no row, so the new code is compared with the whole grid, official systems included.
bool Add_Suikei::checkEntry(int editingRow)
{
    if (!CheckTextLength(Text1, true)) return false;
    const int code = NumberOf(imNumber1);
    if (code == 0) {
        MsgBox(QStringLiteral("データを入力して下さい。"), vbCritical);
        FocusField(imNumber1);
        return false;
    }
    for (int r = 1; r <= SS_Suikei->MaxRows(); ++r) {
        if (r == editingRow) continue;
        // Compared as numbers, so the way a code is written in the cell does not matter.
        if (SS_Suikei->GetText(2, r).toInt() == code) {
            ShowErrorMessage(QStringLiteral("水系コードが重複しています｡ "), vbCritical);
            FocusField(imNumber1);
            return false;
        }
    }
    return true;
}

void Add_Suikei::AddSystem()
{
    if (regionRow_ < 1) return;
    // Remembers the place in the list before the reload. The max covers a grid with no active row.
    const int c = std::max(SS_Suikei->ActiveRow(), 1);
    if (!checkEntry(0)) return;
    const int region = regionCode();
    const int code = NumberOf(imNumber1);
    const QString name = Text1->text();
    InTransaction([&] {
        AppDb.InputDb->Execute(
            QStringLiteral("INSERT INTO 水系_未掲載 (地整都道府県コード, 水系コード, 水系名, 追加日) VALUES (?, ?, ?, ?)"),
            {region, code, name, QDate::currentDate()});
        return true;
    });
    fillSystems();
    reshow(c);
}

void Add_Suikei::ChangeSystem()
{
    const int c = SS_Suikei->ActiveRow();
    // The bound on list_ is tested as well as the row mark, because the row's stored values are
    // read from list_[c] below.
    if (!rowEditable(c) || c >= static_cast<int>(list_.size())) return;
    if (!checkEntry(c)) return;
    const int region = regionCode();
    const int code = NumberOf(imNumber1);
    const QString name = Text1->text();
    // A copy of the values as loaded. The entry fields may already hold a new code and name, so
    // the stored row can only be found by these old ones.
    const WaterSystemRow old = list_[c];
    InTransaction([&] {
        Database& db = *AppDb.InputDb;
        // A change of name alone skips the usage counts. With a new code, a single river or
        // project under the old code is enough to refuse the change.
        if (code != old.水系コード) {
            // Rivers and projects refer to a water system by its code: a new
            // code would leave them pointing at nothing.
            const long rivers = CLng(db.Scalar(
                QStringLiteral("SELECT Count(*) FROM 河川_未掲載 WHERE 地整都道府県コード = ? AND 水系コード = ?"),
                {region, old.水系コード}));
            long projects = 0;
            for (const char* t : {"T_調査基本情報", "T_調査基本情報_ダム湖"}) {
                projects += CLng(db.Scalar(QStringLiteral("SELECT Count(*) FROM %1 WHERE 地整コード = ? AND 水系コード = ?")
                                               .arg(QString::fromUtf8(t)),
                                           {region, old.水系コード}));
            }
            if (rivers + projects > 0) {
                ShowErrorMessage(QStringLiteral("この水系は未掲載河川または業務で使われているため、水系コードを変更できません。"),
                                 vbCritical);
                FocusField(imNumber1);
                return false;
            }
        }
        // The row is found by region, old code and old name together. A count of 0 means no stored
        // row fits the loaded values any more, and the user is told so instead of the change
        // passing silently.
        const long n = db.Execute(QStringLiteral("UPDATE 水系_未掲載 SET 水系名 = ?, 水系コード = ? WHERE 地整都道府県コード = ? "
                                                 "AND 水系コード = ? AND 水系名 = ?"),
                                  {name, code, region, old.水系コード, old.水系名});
        if (n == 0) {
            ShowErrorMessage(QStringLiteral("修正する水系が見つかりません。"), vbCritical);
            return false;
        }
        return true;
    });
    // Also runs after a refused change, so the grid and the entry fields go back to what is
    // stored.
    fillSystems();
    reshow(c);
}

void Add_Suikei::DeleteSystem()
{
    const int m = SS_Suikei->ActiveRow();
    if (!rowEditable(m) || m >= static_cast<int>(list_.size())) return;
    if (MsgBox(QStringLiteral("水系名[ ") + Text1->text() + QStringLiteral(" ]を削除します。"), vbCritical | vbOKCancel,
               QStringLiteral("削除")) != vbOK)
        return;
    const int region = regionCode();
    const WaterSystemRow row = list_[m];
    // Deletes the water system and then the unlisted rivers filed under its region and code, in
    // one transaction. The second delete runs only if the first reports success, and the joint
    // result is handed to InTransaction.
    InTransaction([&] {
        return DeleteRecords(QStringLiteral("水系_未掲載"),
                             QStringLiteral("SELECT * FROM 水系_未掲載 WHERE 地整都道府県コード = ? AND 水系コード = ? AND 水系名 = ?"),
                             -1, true, -1, {region, row.水系コード, row.水系名}) &&
               DeleteRecords(QStringLiteral("河川_未掲載"),
                             QStringLiteral("SELECT * FROM 河川_未掲載 WHERE 地整都道府県コード = ? AND 水系コード = ?"), -1,
                             true, -1, {region, row.水系コード});
    });
    fillSystems();
    // m may now lie one past the end; reshow moves it back to the last row or empties the fields.
    reshow(m);
}

// ----------------------------------------------------------------- Add_Kasen

Add_Kasen::Add_Kasen(QWidget* parent) : FormStackWindow(parent)
{
    setObjectName(QStringLiteral("Add_Kasen"));
    setWindowTitle(QStringLiteral("未掲載河川登録"));
    Combo1 = new QComboBox(this);
    SS_Suikei = new SpreadGrid(this);
    SS_Suikei->SetMaxCols(3);
    SS_Suikei->SetMaxRows(0);
    SetGridHeaders(SS_Suikei, {QStringLiteral("水系名"), QStringLiteral("水系コード"), QStringLiteral("地建コード")});
    SS_Kasen = new SpreadGrid(this);
    SS_Kasen->SetMaxCols(4);
    SS_Kasen->SetMaxRows(0);
    SetGridHeaders(SS_Kasen,
                   {QStringLiteral("河川名"), QStringLiteral("河川コード"), QStringLiteral("次数"), QStringLiteral("河川コード")});
    for (SpreadGrid* g : {SS_Suikei, SS_Kasen}) {
        g->SetRow(-1);
        g->SetCol(-1);
        g->SetLock(true);
        g->SetColWidth(1, 20);
    }
    SS_Kasen->SetColWidth(4, 20);

    Frame3 = new QGroupBox(this);
    // Format and upper limit of the six parts of the detailed river code, in order. The widths
    // matter beyond display: DetailCode joins the formatted parts and showRiverRow reads two of
    // them back by position.
    const struct {
        const char* format;
        double max;
    } fields[] = {{"0", 9}, {"00", 99}, {"000", 999}, {"000", 999}, {"000", 999}, {"0", 9}};
    auto* codeRow = new QHBoxLayout;
    for (int i = 1; i <= 6; ++i) {
        imNumber[i] = MakeNumber(QString::fromUtf8(fields[i - 1].format), fields[i - 1].max, Frame3);
        if (i > 1) codeRow->addWidget(new QLabel(QStringLiteral("-"), Frame3));
        codeRow->addWidget(imNumber[i]);
    }
    // Region and water system come from the rows chosen above.
    imNumber[2]->setReadOnly(true);
    imNumber[3]->setReadOnly(true);
    // Parts 2 and 3 are left out because they are read-only and filled from the chosen region and
    // water system.
    for (int i : {1, 4, 5, 6}) ForceZeroAtOrBelow(imNumber[i]);
    Text7 = new QLineEdit(Frame3);
    SetMaxLength(Text7, 50);
    SetTag(Text7, QStringLiteral("河川名"));
    const char* captions[] = {"追加", "修正", "削除"};
    for (int i = 0; i < 3; ++i) Command1[i] = new QPushButton(QString::fromUtf8(captions[i]), this);
    Command2 = MakePictureButton(PictureStore::ExitButton, QStringLiteral("終了"), this);
    entryLabels[0] = new QLabel(QStringLiteral("河川コード"), Frame3);
    entryLabels[1] = new QLabel(QStringLiteral("河川名"), Frame3);

    auto* frame = new QGridLayout(Frame3);
    frame->addWidget(entryLabels[0], 0, 0);
    frame->addLayout(codeRow, 0, 1);
    frame->addWidget(entryLabels[1], 1, 0);
    frame->addWidget(Text7, 1, 1);
    auto* head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("地整・　　　都道府県名"), this));
    head->addWidget(Combo1, 1);
    auto* grids = new QHBoxLayout;
    grids->addWidget(SS_Suikei, 2);
    grids->addWidget(SS_Kasen, 3);
    auto* buttons = new QHBoxLayout;
    for (auto* b : Command1) buttons->addWidget(b);
    buttons->addStretch();
    buttons->addWidget(Command2);
    auto* top = new QVBoxLayout(this);
    top->addLayout(head);
    top->addLayout(grids, 1);
    top->addWidget(Frame3);
    top->addLayout(buttons);
    resize(900, 560);

    // activated is sent for a choice by the user, not for setCurrentIndex, so neither Form_Load
    // nor ChooseRegion sets off another load through it.
    connect(Combo1, &QComboBox::activated, this, [this](int i) { ChooseRegion(i); });
    connect(SS_Suikei, &SpreadGrid::LeaveCell, this, [this](int, int row, int, int newRow, bool&) {
        if (newRow >= 1 && newRow != row) MoveToSystem(newRow);
    });
    connect(SS_Kasen, &SpreadGrid::LeaveCell, this, [this](int, int row, int, int newRow, bool&) {
        if (newRow >= 1 && newRow != row) MoveToRiver(newRow);
    });
    connect(Command1[0], &QPushButton::clicked, this, [this] { AddRiver(); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { ChangeRiver(); });
    connect(Command1[2], &QPushButton::clicked, this, [this] { DeleteRiver(); });
    connect(Command2, &QPushButton::clicked, this, [this] { close(); });
}

// Starts with entry and buttons turned off; ChooseRegion turns them on once a region with water
// systems is chosen.
void Add_Kasen::Form_Load()
{
    Frame3->setEnabled(false);
    for (int i = 1; i <= 6; ++i) imNumber[i]->SetStoredValue(Value(0));
    for (auto* l : entryLabels) l->setEnabled(false);
    for (auto* b : Command1) b->setEnabled(false);
    Combo1->clear();
    // Starts at 1 to leave out element 0. Each item carries its region code as item data, which
    // chosenRegion reads back.
    for (size_t i = 1; i < RegionList.size(); ++i)
        Combo1->addItem(RegionList[i].地整都道府県名, static_cast<int>(RegionList[i].地整都道府県コード));
    Combo1->setCurrentIndex(-1);
}

void Add_Kasen::keyPressEvent(QKeyEvent* e)
{
    if (!EnterMovesFocus(this, e)) FormStackWindow::keyPressEvent(e);
}

// Looks the current text up in the list and returns that item's region code, or 0 when no item
// matches.
int Add_Kasen::chosenRegion() const
{
    const int i = Combo1->findText(Combo1->currentText());
    return i >= 0 ? Combo1->itemData(i).toInt() : 0;
}

// Column 2 holds the water system code. An active row outside the grid gives 0.
int Add_Kasen::activeSystemCode() const
{
    const int r = SS_Suikei->ActiveRow();
    return r >= 1 && r <= SS_Suikei->MaxRows() ? SS_Suikei->GetText(2, r).toInt() : 0;
}

// Joins the six parts with hyphens, each in its field's format. Parts 1, 3, 12, 5, 1 and 2 give
// "1-03-012-005-001-2", 18 characters. This text is stored with the river and is also what
// checkEntry compares for duplicates.
QString Add_Kasen::DetailCode() const
{
    QStringList parts;
    for (int i = 1; i <= 6; ++i) parts << imNumber[i]->FormattedText(NumberOf(imNumber[i]));
    return parts.join(u'-');
}

void Add_Kasen::ChooseRegion(int comboIndex)
{
    if (comboIndex < 0) return;
    // Has to come before the load, since chosenRegion() reads the combo's current text.
    Combo1->setCurrentIndex(comboIndex);
    for (auto* l : entryLabels) l->setEnabled(true);
    Command1[0]->setEnabled(true);
    for (int i = 1; i <= 6; ++i) imNumber[i]->SetStoredValue(Value(0));
    systems_.clear();
    const bool ok = LoadWaterSystemTable(systems_, chosenRegion());
    const int n = ok && !systems_.empty() ? static_cast<int>(systems_.size()) - 1 : 0;
    SS_Suikei->SetMaxRows(n);
    for (int i = 1; i <= n; ++i) {
        SS_Suikei->SetText(1, i, systems_[i].水系名);
        SS_Suikei->SetText(2, i, QString::number(systems_[i].水系コード));
        SS_Suikei->SetText(3, i, QString::number(systems_[i].地整都道府県コード));
        SS_Suikei->SetRowItemData(i, systems_[i].未掲載フラグ ? 1 : 0);
        PaintGridCell(SS_Suikei, 1, i, systems_[i].未掲載フラグ ? UnlistedRowColour() : OfficialRowColour());
    }
    if (n > 0) {
        Frame3->setEnabled(true);
        SS_Suikei->SetActiveCell(1, 1);
        // Fills code parts 2 and 3 and loads the rivers of the first system, so the entry area is
        // ready as soon as the region is chosen.
        MoveToSystem(1);
    } else {
        // Without a water system there is nothing to file a river under, so the labels and the add
        // button enabled above are turned off again and the rivers of the region shown before are
        // removed.
        rivers_.clear();
        SS_Kasen->SetMaxRows(0);
        Frame3->setEnabled(false);
        Command1[0]->setEnabled(false);
        for (int i = 1; i <= 6; ++i) imNumber[i]->SetStoredValue(Value(0));
        for (auto* l : entryLabels) l->setEnabled(false);
        Text7->clear();
        setRowButtons(0);
    }
}

void Add_Kasen::MoveToSystem(int row)
{
    if (row < 1 || row > SS_Suikei->MaxRows()) return;
    if (SS_Suikei->GetText(1, row).isEmpty()) {
        imNumber[2]->SetStoredValue(Value(0));
        imNumber[3]->SetStoredValue(Value(0));
        return;
    }
    // Column 3 holds the region code and column 2 the system code. AddRiver and ChangeRiver write
    // the values of these two fields, so they must follow the chosen system.
    imNumber[2]->SetStoredValue(Value(SS_Suikei->GetText(3, row).toInt()));
    imNumber[3]->SetStoredValue(Value(SS_Suikei->GetText(2, row).toInt()));
    rivers_.clear();
    if (LoadRiverListBySystem(rivers_, SS_Suikei->GetText(2, row).toInt(), chosenRegion())) {
        fillRivers();
    } else {
        // A failed load empties list and grid together; otherwise row numbers would no longer
        // match elements of rivers_.
        rivers_.clear();
        SS_Kasen->SetMaxRows(0);
        clearRiverEntry();
    }
}

void Add_Kasen::fillRivers()
{
    const int n = rivers_.empty() ? 0 : static_cast<int>(rivers_.size()) - 1;
    SS_Kasen->SetMaxRows(n);
    for (int i = 1; i <= n; ++i) {
        const RiverRow& r = rivers_[i];
        SS_Kasen->SetText(1, i, r.河川名);
        SS_Kasen->SetText(2, i, r.河川コード);
        SS_Kasen->SetText(3, i, r.次数);
        SS_Kasen->SetText(4, i, r.河川コード詳細);
        SS_Kasen->SetRowItemData(i, r.未掲載フラグ ? 1 : 0);
        PaintGridRow(SS_Kasen, i, r.未掲載フラグ ? UnlistedRowColour() : OfficialRowColour());
    }
    if (n == 0) {
        clearRiverEntry();
        return;
    }
    // Keeps the active row if it still exists and otherwise goes to row 1. After an add, change or
    // delete, reshowAfter then picks the row again from the one remembered before.
    const int active = SS_Kasen->ActiveRow();
    const int row = active >= 1 && active <= n ? active : 1;
    SS_Kasen->SetActiveCell(1, row);
    showRiverRow(row);
}

// Leaves parts 2 and 3 alone: they belong to the chosen water system, which stays chosen when it
// has no rivers, and a first river can still be added under it.
void Add_Kasen::clearRiverEntry()
{
    for (int i : {1, 4, 5, 6}) imNumber[i]->SetStoredValue(Value(0));
    Text7->clear();
    setRowButtons(0);
}

// The bound on rivers_ is part of the test because ChangeRiver and DeleteRiver read rivers_[row]
// right after it.
bool Add_Kasen::riverEditable(int row) const
{
    return row >= 1 && row <= SS_Kasen->MaxRows() && row < static_cast<int>(rivers_.size()) &&
           SS_Kasen->RowItemData(row) == 1;
}

// Row 0 is never editable, so passing it turns both buttons off.
void Add_Kasen::setRowButtons(int row)
{
    Command1[1]->setEnabled(riverEditable(row));
    Command1[2]->setEnabled(riverEditable(row));
}

void Add_Kasen::showRiverRow(int row)
{
    if (row < 1 || row > SS_Kasen->MaxRows()) return;
    Text7->setText(SS_Kasen->GetText(1, row));
    imNumber[4]->SetStoredValue(Value(SS_Kasen->GetText(2, row).toInt()));
    imNumber[5]->SetStoredValue(Value(SS_Kasen->GetText(3, row).toInt()));
    imNumber[2]->SetStoredValue(Value(chosenRegion()));
    imNumber[3]->SetStoredValue(Value(activeSystemCode()));
    // Parts 1 and 6 have no column of their own and are cut from the detailed code, at positions 0
    // and 17. In "1-03-012-005-001-2" these are 1 and 2; a text too short for position 17 gives 0.
    const QString detail = SS_Kasen->GetText(4, row);
    imNumber[1]->SetStoredValue(Value(detail.mid(0, 1).toInt()));
    imNumber[6]->SetStoredValue(Value(detail.mid(17, 1).toInt()));
    setRowButtons(row);
}

void Add_Kasen::MoveToRiver(int row) { showRiverRow(row); }

// Of the number fields only part 4, the river code, must not be 0; parts 1, 5 and 6 may stay 0.
// editingRow is 0 for a new river.
bool Add_Kasen::checkEntry(int editingRow)
{
    if (!CheckTextLength(Text7, true)) return false;
    if (NumberOf(imNumber[4]) == 0) {
        MsgBox(QStringLiteral("データを入力して下さい。"), vbCritical);
        FocusField(imNumber[4]);
        return false;
    }
    const QString detail = DetailCode();
    // An unchanged code may stay with its own row. If it was changed, the loop can take in every
    // row, as the edited row's old code differs from the new one anyway.
    if (editingRow >= 1 && detail == SS_Kasen->GetText(4, editingRow)) return true;
    for (int r = 1; r <= SS_Kasen->MaxRows(); ++r) {
        // The whole detailed code is compared, so rivers with the same river code pass if another
        // part differs: "1-03-012-005-001-0" and "1-03-012-005-002-0" can stand side by side.
        if (SS_Kasen->GetText(4, r) == detail) {
            ShowErrorMessage(QStringLiteral("河川コードが重複しています｡ "), vbCritical);
            FocusField(imNumber[1]);
            return false;
        }
    }
    return true;
}

// Returns to the row that was active before the reload, or to the last one if the list became
// shorter: 5 with 4 rows left gives 4.
void Add_Kasen::reshowAfter(int activeBefore)
{
    const int d = SS_Kasen->MaxRows();
    if (d == 0) {
        clearRiverEntry();
        return;
    }
    const int row = activeBefore > d ? d : std::max(activeBefore, 1);
    SS_Kasen->SetActiveCell(1, row);
    showRiverRow(row);
}

void Add_Kasen::AddRiver()
{
    if (SS_Suikei->MaxRows() == 0) return;
    const int a = std::max(SS_Kasen->ActiveRow(), 1);
    if (!checkEntry(0)) return;
    const int region = NumberOf(imNumber[2]);
    const int system = NumberOf(imNumber[3]);
    const QString detail = DetailCode();
    InTransaction([&] {
        Database& db = *AppDb.InputDb;
        // Max over an empty table is null and counts as 0, so the floor decides and, with no
        // counter yet, the first river gets 5000000. Taking the number and inserting the river
        // share one transaction, so that the counter and the row belong together.
        const Value stored = db.Scalar(QStringLiteral("SELECT Max(河川Index) FROM 河川_未掲載"));
        const int32_t index =
            TakeNextNumber(RiverIndexSeries(), kFirstUnlistedRiver, stored.isNullOrEmpty() ? 0 : CLng(stored));
        // The river code and the 次数 are written as text of three digits, 5 as "005", matching the
        // width of their parts in the detailed code.
        db.Execute(QStringLiteral("INSERT INTO 河川_未掲載 (地整都道府県コード, 水系コード, 河川コード, 河川名, 次数, 河川コード詳細, "
                                  "河川Index, 追加日) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                   {region, system, Padded(NumberOf(imNumber[4]), 3), Text7->text(), Padded(NumberOf(imNumber[5]), 3),
                    detail, index, QDate::currentDate()});
        return true;
    });
    rivers_.clear();
    // A failed load may leave part of a list behind, so it is cleared and fillRivers shows no
    // rows.
    if (!LoadRiverListBySystem(rivers_, system, chosenRegion())) rivers_.clear();
    fillRivers();
    reshowAfter(a);
}

void Add_Kasen::ChangeRiver()
{
    const int a = SS_Kasen->ActiveRow();
    if (!riverEditable(a)) return;
    if (!checkEntry(a)) return;
    // 河川Index identifies the stored row and is not itself changed, so the code parts and the name
    // can be edited together without losing track of the river.
    const int32_t index = rivers_[a].河川Index;
    const int system = NumberOf(imNumber[3]);
    InTransaction([&] {
        const long n = AppDb.InputDb->Execute(
            QStringLiteral("UPDATE 河川_未掲載 SET 地整都道府県コード = ?, 水系コード = ?, 次数 = ?, 河川名 = ?, 河川コード = ?, "
                           "河川コード詳細 = ? WHERE 河川Index = ?"),
            {NumberOf(imNumber[2]), system, Padded(NumberOf(imNumber[5]), 3), Text7->text(),
             Padded(NumberOf(imNumber[4]), 3), DetailCode(), index});
        // No row with this index was found, for instance because it has been deleted since the
        // list was loaded.
        if (n == 0) {
            ShowErrorMessage(QStringLiteral("修正する河川が見つかりません。"), vbCritical);
            return false;
        }
        return true;
    });
    rivers_.clear();
    if (!LoadRiverListBySystem(rivers_, system, chosenRegion())) rivers_.clear();
    fillRivers();
    reshowAfter(a);
}

void Add_Kasen::DeleteRiver()
{
    const int a = SS_Kasen->ActiveRow();
    if (!riverEditable(a)) return;
    // Read before the question is asked and the list reloaded, so the index is that of the row the
    // user started from.
    const int32_t index = rivers_[a].河川Index;
    if (MsgBox(QStringLiteral("河川名[ ") + Text7->text() + QStringLiteral(" ]を削除します。"), vbCritical | vbOKCancel,
               QStringLiteral("削除")) == vbOK) {
        InTransaction([&] {
            return DeleteRecords(QStringLiteral("河川_未掲載"), QStringLiteral("SELECT * FROM 河川_未掲載 WHERE 河川Index = ?"),
                                 -1, true, -1, {index});
        });
    }
    // Runs after a cancel too: nothing is deleted, but the list is read again and the entry fields
    // return to the stored values.
    rivers_.clear();
    if (!LoadRiverListBySystem(rivers_, activeSystemCode(), chosenRegion())) rivers_.clear();
    fillRivers();
    reshowAfter(a);
}

// Registers a factory under the same name each window gives itself as object name; no window is
// built by this call itself.
void RegisterMikeisaiKasenWindows()
{
    RegisterModelessWindow(QStringLiteral("Add_Suikei"), [] { return new Add_Suikei(); });
    RegisterModelessWindow(QStringLiteral("Add_Kasen"), [] { return new Add_Kasen(); });
}

}  // namespace fendle
