/*
 * Runs two windows over the synonyms of species: Add_Imyou, where the user adds and deletes
 * synonyms, and Mas_IMyou, a read-only list of them for a survey item. In Add_Imyou control runs
 * from the survey item to a name search, then to the synonyms of the species under the cursor,
 * then to saving. The enabled state of the save button doubles as the unsaved-changes flag, so
 * paths that leave a species test it before they empty or reload the synonym grid. Hidden grid
 * columns carry each synonym's stored number and its added flag, and saving and deleting read them
 * back. In both windows loading_ silences the signal handlers while code fills a control, and
 * group_ remembers the survey item in force.
 */
#include "species/AddedSynonyms.h"

#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/GridOps.h"
#include "foundation/MasterCache.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"
#include "species/CodeAllocator.h"

#include <QComboBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

namespace fendle {

namespace {

// Pink marks the user's own additions and pale blue the synonyms read from 異名; the list window
// uses pink only.
const QColor kAddedColor(255, 192, 192);
const QColor kOfficialColor(192, 255, 255);
// Text written to the hidden flag column and compared exactly, so "False" and an empty cell both
// count as not added.
const QString kTrue = QStringLiteral("True");

// The grid's property calls act on the cell picked by SetCol and SetRow, so this leaves those two
// pointing at the painted cell.
void Colour(SpreadGrid* g, int col, int row, const QColor& c)
{
    g->SetCol(col);
    g->SetRow(row);
    g->SetBackColor(c);
}

}  // namespace

// Builds the controls and wires the signals; the data and the buttons' starting state come later,
// in Form_Load.
Add_Imyou::Add_Imyou(QWidget* parent) : FormStackWindow(parent)
{
    setObjectName(QStringLiteral("Add_Imyou"));
    setWindowTitle(QStringLiteral("未掲載異名登録"));
    auto* root = new QVBoxLayout(this);
    auto* header = new QLabel(this);
    header->setPixmap(PictureStore::instance().picture(PictureStore::Title));
    root->addWidget(header);

    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("調査項目"), this));
    Cmb_Bunya = new QComboBox(this);
    Cmb_Bunya->setObjectName(QStringLiteral("Cmb_Bunya"));
    top->addWidget(Cmb_Bunya);
    top->addWidget(new QLabel(QStringLiteral("検索種名"), this));
    Txt_Syu = new QLineEdit(this);
    Txt_Syu->setObjectName(QStringLiteral("Txt_Syu"));
    top->addWidget(Txt_Syu, 1);
    Command2 = new QPushButton(QStringLiteral("検索"), this);
    // In a dialog an auto-default button is clicked by Enter; with that off, Enter in the search
    // box starts the search through returnPressed alone.
    Command2->setAutoDefault(false);
    top->addWidget(Command2);
    root->addLayout(top);

    auto* grids = new QHBoxLayout;
    SS_Syu = new SpreadGrid(this);
    SS_Syu->setObjectName(QStringLiteral("SS_Syu"));
    SS_Syu->SetMaxCols(2);
    SS_Syu->SetHeaderText(0, 1, QStringLiteral("種名"));
    SS_Syu->SetHeaderText(0, 2, QStringLiteral("種コード"));
    SS_Syu->SetColWidth(1, 30);
    SS_Syu->SetOperationMode(OperationSingle);
    SS_Syu->SetMaxRows(0);
    grids->addWidget(SS_Syu, 1);
    SS_Imyou = new SpreadGrid(this);
    SS_Imyou->setObjectName(QStringLiteral("SS_Imyou"));
    // Column 1 is the name the user sees, column 2 the stored number and column 3 the added flag.
    // An added row with an empty column 2 has been typed but not saved yet.
    SS_Imyou->SetMaxCols(3);
    SS_Imyou->SetHeaderText(0, 1, QStringLiteral("異名和名"));
    SS_Imyou->SetHeaderText(0, 2, QStringLiteral("整列番号"));
    SS_Imyou->SetHeaderText(0, 3, QStringLiteral("未掲載フラグ"));
    SS_Imyou->SetColWidth(1, 30);
    SS_Imyou->SetMaxRows(0);
    grids->addWidget(SS_Imyou, 1);
    root->addLayout(grids, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    const std::array<int, 3> pictures = {PictureStore::ExitButton, -1, -1};
    const QStringList captions = {QStringLiteral("終了"), QStringLiteral("保存"), QStringLiteral("行削除")};
    // The screen order is 保存, 行削除, 終了, while the indexes stay 0 for exit, 1 for save and 2 for
    // delete row; the rest of the class relies on those indexes.
    for (int i : {1, 2, 0}) {
        Command1[i] = new QPushButton(captions[i], this);
        Command1[i]->setAutoDefault(false);
        buttons->addWidget(Command1[i]);
    }
    (void)pictures;
    root->addLayout(buttons);
    setMinimumSize(640, 460);

    connect(Cmb_Bunya, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!loading_) ChooseGroup();
    });
    connect(Command2, &QPushButton::clicked, this, [this] { Search(); });
    connect(Txt_Syu, &QLineEdit::returnPressed, this, [this] { Search(); });
    connect(Command1[0], &QPushButton::clicked, this, [this] { close(); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { SaveButton(); });
    connect(Command1[2], &QPushButton::clicked, this, [this] { DeleteRow(); });
    // Moving to another species settles unsaved typing first: cancel or a failed save keeps the
    // cursor on the old row, yes saves, and no drops the typing because the load below replaces
    // the grid.
    connect(SS_Syu, &SpreadGrid::LeaveCell, this, [this](int, int row, int, int newRow, bool& cancel) {
        // Moves within the same row, moves to no row and moves made by code under loading_ must
        // not ask or reload.
        if (loading_ || newRow <= 0 || newRow == row) return;
        if (Command1[1]->isEnabled()) {
            const int a = AskSaveChanges();
            if (a == vbCancel) {
                cancel = true;
                return;
            }
            // The grid's cursor is already on the new row: the typing belongs to the row left.
            if (a == vbYes && !SaveSynonyms(SS_Syu->GetText(2, row).toInt())) {
                cancel = true;
                return;
            }
        }
        LoadSynonyms(SS_Syu->GetText(2, newRow).toInt());
    });
    connect(SS_Imyou, &SpreadGrid::LeaveCell, this, [this](int, int, int, int newRow, bool&) {
        if (!loading_ && newRow > 0) SynonymRowEntered(newRow);
    });
    connect(SS_Imyou, &SpreadGrid::Change, this, [this](int col, int row) { SynonymChanged(col, row); });
    // 編集: コピー and 貼付け (from the cursor cell down, rows added as needed; stored
    // synonyms are static text, so a paste passes them over), offered while the grid has rows.
    AttachGridEditMenu(SS_Imyou, QStringLiteral("MM"));
    connect(SS_Imyou, &SpreadGrid::RightClick, this, [this](int, int, int, const QPoint&) {
        const bool rows = SS_Imyou->MaxRows() > 0;
        for (QAction* a : SS_Imyou->EditMenu()->actions()) a->setEnabled(rows);
    });
}

// Hides the bookkeeping columns, lists every survey item and preselects that of the current work,
// or the first one when the work has none (code 0).
void Add_Imyou::Form_Load()
{
    SS_Syu->SetCol(2);
    SS_Syu->SetColHidden(true);
    for (int c : {2, 3}) {
        SS_Imyou->SetCol(c);
        SS_Imyou->SetColHidden(true);
    }
    Command1[1]->setEnabled(false);
    Command1[2]->setEnabled(false);
    group_ = -1;
    // Adding the first item and setting the index both fire currentIndexChanged; the guard holds
    // those back so that ChooseGroup runs once, at the end.
    loading_ = true;
    const auto& groups = MasterCacheLists.分野マスタ;
    for (int i = 1; i <= UBound(groups); ++i)
        Cmb_Bunya->addItem(groups[size_t(i)].分野名L, int(groups[size_t(i)].分野コード));
    int chosen = -1;
    if (CurrentGyomu.分野コード != 0)
        chosen = Cmb_Bunya->findData(int(CurrentGyomu.分野コード));
    else if (Cmb_Bunya->count() > 0)
        chosen = 0;
    Cmb_Bunya->setCurrentIndex(chosen);
    loading_ = false;
    ChooseGroup();
}

void Add_Imyou::Form_QueryUnload(bool& cancel)
{
    if (Command1[1]->isEnabled() && !ConfirmDiscardChanges()) cancel = true;
}

// The survey item's name serves as the name of the yes/no column in the species tables, which is
// why it is spliced into the SQL: a column name can't be a bound parameter.
QString Add_Imyou::GroupColumn() const
{
    return BunyaName(Cmb_Bunya->currentData().toInt());
}

// Reads the species code from the hidden column of the cursor row, or gives 0 when the cursor is
// on no row.
int32_t Add_Imyou::CurrentSpecies() const
{
    const int r = SS_Syu->ActiveRow();
    return r >= 1 && r <= SS_Syu->MaxRows() ? SS_Syu->GetText(2, r).toInt() : 0;
}

// Switches the survey item and empties both grids; the user has to search again. Unsaved typing is
// settled first, and on cancel or failure the combo box is put back to group_, which still holds
// the old item at that point.
void Add_Imyou::ChooseGroup()
{
    const int chosen = Cmb_Bunya->currentIndex() < 0 ? -1 : Cmb_Bunya->currentData().toInt();
    // Also ends the call made when the combo box lands on the item already in force.
    if (chosen == group_) return;
    if (Command1[1]->isEnabled()) {
        const int a = AskSaveChanges();
        bool back = a == vbCancel;
        if (a == vbYes) back = !SaveSynonyms(CurrentSpecies()) || !LoadSynonyms(CurrentSpecies());
        if (back) {
            loading_ = true;
            Cmb_Bunya->setCurrentIndex(Cmb_Bunya->findData(group_));
            loading_ = false;
            return;
        }
    }
    Command1[1]->setEnabled(false);
    Command1[2]->setEnabled(false);
    group_ = chosen;
    SS_Syu->SetMaxRows(0);
    SS_Imyou->SetMaxRows(0);
}

// Fills the species grid with official and added species whose name contains the text, then loads
// the synonyms of the first hit. An empty text gives the pattern ** and so finds all named species
// of the survey item.
void Add_Imyou::Search()
{
    if (Command1[1]->isEnabled()) {
        const int a = AskSaveChanges();
        if (a == vbCancel) return;
        if (a == vbYes && (!SaveSynonyms(CurrentSpecies()) || !LoadSynonyms(CurrentSpecies()))) return;
        // After an answer of no the flag is still set; it has to be cleared here because the rows
        // it speaks of are about to go, and a search without hits loads nothing that would clear
        // it.
        Command1[1]->setEnabled(false);
        Command1[2]->setEnabled(false);
    }
    loading_ = true;
    SS_Syu->SetMaxRows(0);
    SS_Imyou->SetMaxRows(0);
    const QString column = GroupColumn();
    int n = 0;
    if (!column.isEmpty()) {
        // The text goes in as a bound pattern, so quotes and wildcards in it cannot break the statement.
        const QString pattern = QStringLiteral("*") + Txt_Syu->text() + QStringLiteral("*");
        // Official species sort by 整列番号 times 10, and an added species by its anchor's number
        // times 10 plus its relative position. With anchor number 25 and position 3 it gets 253,
        // between the anchor at 250 and the next species at 260. The LEFT JOIN keeps added species
        // whose anchor has no row in 種. The two placeholders take the same pattern.
        const QString sql = QStringLiteral(
            "SELECT 種コード, 種和名, 整列番号 * 10 AS 整列順, False AS 未掲載フラグ FROM 種 "
            "WHERE 種和名 Like ? AND 削除フラグ = False AND 種.[%1] = True "
            "UNION SELECT 種_未掲載.種コード, 種_未掲載.種和名, "
            "(IIf(IsNull(種.整列番号), 種_未掲載.追加位置種コード, 種.整列番号) * 10) + 種_未掲載.相対追加位置 AS 整列順, "
            "True AS 未掲載フラグ FROM 種_未掲載 LEFT JOIN 種 ON 種.種コード = 種_未掲載.追加位置種コード "
            "WHERE 種_未掲載.種和名 Like ? AND 種_未掲載.[%1] = True ORDER BY 整列順")
                                .arg(column);
        RecordsetPtr rs;
        if (OpenRecordset(QStringLiteral("種＆種_未掲載"), rs, sql, true, kRsReadOnly, {pattern, pattern})) {
            try {
                while (!rs->Eof()) {
                    ++n;
                    SS_Syu->SetMaxRows(n);
                    SS_Syu->SetText(1, n, rs->Fields(QStringLiteral("種和名")).StrOr());
                    SS_Syu->SetText(2, n, QString::number(rs->Fields(QStringLiteral("種コード")).Lng()));
                    if (rs->Fields(QStringLiteral("未掲載フラグ")).BoolOr()) Colour(SS_Syu, 1, n, kAddedColor);
                    rs->MoveNext();
                }
            } catch (const VbError& e) {
                ShowErrorMessage(e.info(), QString());
            }
        }
    }
    loading_ = false;
    if (n == 0) {
        Command1[1]->setEnabled(false);
        Command1[2]->setEnabled(false);
        return;
    }
    // The cursor move is muted, since LeaveCell could otherwise load the synonyms as well; the
    // load follows explicitly.
    loading_ = true;
    SS_Syu->SetActiveCell(1, 1);
    loading_ = false;
    LoadSynonyms(SS_Syu->GetText(2, 1).toInt());
}

// Replaces the synonym grid with the stored rows of one species plus an empty typing row, and
// clears the unsaved flag. Typing not saved before the call is lost. Returns false when the query
// or the reading fails; the rows read so far stay, and the typing row is still added.
bool Add_Imyou::LoadSynonyms(int32_t species)
{
    loading_ = true;
    SS_Imyou->SetMaxRows(0);
    const QString sql = QStringLiteral(
        "SELECT 異名和名, 整列番号, False AS 未掲載フラグ FROM 異名 WHERE 種コード = ? AND 削除フラグ = False "
        "UNION SELECT 異名和名, 整列番号, True AS 未掲載フラグ FROM 異名_未掲載 WHERE 種コード = ? AND 削除フラグ = False "
        "ORDER BY 未掲載フラグ DESC, 整列番号");
    RecordsetPtr rs;
    bool ok = OpenRecordset(QStringLiteral("異名＆異名_未掲載"), rs, sql, true, kRsReadOnly, {species, species});
    int n = 0;
    if (ok) {
        try {
            while (!rs->Eof()) {
                ++n;
                SS_Imyou->SetMaxRows(n);
                const bool added = rs->Fields(QStringLiteral("未掲載フラグ")).BoolOr();
                SS_Imyou->SetText(1, n, rs->Fields(QStringLiteral("異名和名")).StrOr());
                SS_Imyou->SetText(2, n, QString::number(rs->Fields(QStringLiteral("整列番号")).Lng()));
                SS_Imyou->SetText(3, n, added ? kTrue : QStringLiteral("False"));
                Colour(SS_Imyou, 1, n, added ? kAddedColor : kOfficialColor);
                // Stored names are static text, so they can't be typed over: correcting one means
                // deleting it and entering it anew. This is also why SaveSynonyms only needs
                // inserts.
                SS_Imyou->SetCol(1);
                SS_Imyou->SetRow(n);
                SS_Imyou->SetCellType(CellTypeStaticText);
                rs->MoveNext();
            }
        } catch (const VbError& e) {
            ShowErrorMessage(e.info(), QString());
            ok = false;
        }
    }
    // With 3 stored synonyms the grid gets 4 rows. The flag of the last one stays empty until
    // something is typed, so it can be neither deleted nor saved before that.
    SS_Imyou->SetMaxRows(n + 1);
    SS_Imyou->SetActiveCell(1, 1);
    loading_ = false;
    Command1[1]->setEnabled(false);
    if (n == 0)
        Command1[2]->setEnabled(false);
    else
        SynonymRowEntered(1);
    // The cursor was set under loading_, so the delete button has to be brought in line with row 1
    // by hand.
    return ok;
}

// Inserts the typed rows of the grid for the given species in one transaction. The new numbers are
// not written back to the grid, so a caller that stays on the species must call LoadSynonyms next;
// otherwise the same rows would still look unsaved and be inserted again. The species is a
// parameter because the grid's cursor may already be on another row.
bool Add_Imyou::SaveSynonyms(int32_t species)
{
    Database& db = *AppDb.InputDb;
    try {
        WorkspaceTransaction tx;
        tx.require();
        // Numbers are never given twice, even after the highest was deleted.
        const CodeRange numbers{QStringLiteral("異名_未掲載"), QStringLiteral("整列番号"), 0, 1,
                                std::numeric_limits<int32_t>::max()};
        const int last = SS_Imyou->DataRowCnt();
        for (int r = 1; r <= last; ++r) {
            // Only rows flagged as added and still without a number are new; stored rows have a
            // number and are passed over.
            if (SS_Imyou->GetText(3, r) != kTrue || !SS_Imyou->GetText(2, r).isEmpty()) continue;
            const QString name = SS_Imyou->GetText(1, r);
            if (name.isEmpty()) continue;  // a cleared typing row is no synonym
            int32_t n = 0;
            ErrInfo err;
            if (AllocateCode(db, numbers, &n, &err) != AllocateResult::Allocated) {
                // The allocator can fail without filling in an error; this supplies one so that
                // the user gets a message. The throw skips the commit for the rows already
                // inserted in this run.
                if (!err.isSet()) err = ErrInfo{kErrOverflow, QStringLiteral("異名の番号を発行できません。"), {}};
                throw VbError(err);
            }
            db.Execute(QStringLiteral("INSERT INTO 異名_未掲載 (種コード, 整列番号, 異名和名, 追加日) VALUES (?, ?, ?, ?)"),
                       {species, n, name, Value(QDate::currentDate())});
        }
        tx.commit();
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        return false;
    }
}

// Saves and reloads so that the new rows get their numbers and turn into static text. When the
// save fails the grid and the unsaved flag stay as they are, and the user can try again.
void Add_Imyou::SaveButton()
{
    const int32_t s = CurrentSpecies();
    const int row = SS_Imyou->ActiveRow();
    SS_Imyou->SetReDraw(false);
    if (SaveSynonyms(s)) {
        LoadSynonyms(s);
        // The reload puts the cursor on row 1, so the old row is restored. The bound is needed
        // because cleared typing rows vanish on reload and the grid can come back shorter.
        if (row >= 1 && row <= SS_Imyou->MaxRows()) SS_Imyou->SetActiveCell(1, row);
        SS_Imyou->setFocus();
        Command1[1]->setEnabled(false);
    }
    SS_Imyou->SetReDraw(true);
}

// Only added synonyms may be deleted here; official rows and the empty typing row leave the button
// off.
void Add_Imyou::SynonymRowEntered(int row)
{
    Command1[2]->setEnabled(row >= 1 && row <= SS_Imyou->MaxRows() && SS_Imyou->GetText(3, row) == kTrue);
}

// Marks an edited row as an added one and raises the unsaved flag. Typing in the last row appends
// another, so an empty row is there for the next name. Changes that LoadSynonyms makes are kept
// out by loading_; the flag written below is in column 3 and is turned away by the column test.
void Add_Imyou::SynonymChanged(int col, int row)
{
    if (loading_ || col != 1 || row < 1) return;
    Command1[1]->setEnabled(true);
    SS_Imyou->SetText(3, row, kTrue);
    if (row == SS_Imyou->MaxRows()) SS_Imyou->SetMaxRows(row + 1);
    SynonymRowEntered(row);
}

// Deletes the cursor row after a confirmation, in the table first and then in the grid, so a
// failed delete leaves the row on screen. Whether the row is an added one is not tested here; the
// button's enabled state sees to that.
void Add_Imyou::DeleteRow()
{
    const int r = SS_Imyou->ActiveRow();
    if (r < 1 || r > SS_Imyou->MaxRows()) return;
    if (MsgBox(QString::number(r) + QStringLiteral("行目を削除します。"), vbCritical | vbOKCancel, QStringLiteral("行削除")) !=
        vbOK)
        return;
    const QString number = SS_Imyou->GetText(2, r);
    // A row without a number was never saved and exists in the grid alone.
    if (!number.isEmpty()) {
        if (!DeleteRecords(QStringLiteral("異名_未掲載"),
                           QStringLiteral("SELECT * FROM 異名_未掲載 WHERE 種コード = ? AND 整列番号 = ?"), -1, true, -1,
                           {CurrentSpecies(), number.toInt()}))
            return;
    }
    loading_ = true;
    SS_Imyou->SetRow(r);
    SS_Imyou->SetRow2(r);
    SS_Imyou->SetAction(ActionDeleteRow);
    // Deleting a row moves the others up but the count has to be lowered separately. With two
    // names and the typing row, 3 rows become 2, and the last is still empty; a new one is
    // appended only if the last row holds a name or no row is left.
    SS_Imyou->SetMaxRows(SS_Imyou->MaxRows() - 1);
    if (SS_Imyou->MaxRows() == 0 || !SS_Imyou->GetText(1, SS_Imyou->MaxRows()).isEmpty())
        SS_Imyou->SetMaxRows(SS_Imyou->MaxRows() + 1);
    loading_ = false;
    const int now = SS_Imyou->ActiveRow();
    Command1[2]->setEnabled(now >= 1 && RowHasData(SS_Imyou, now) && SS_Imyou->GetText(3, now) == kTrue);
    // Looks for rows that SaveSynonyms would still insert, using the same three conditions. If the
    // deleted row was the only unsaved one, the flag is cleared and closing the window no longer
    // asks.
    bool typed = false;
    for (int i = 1; i <= SS_Imyou->MaxRows(); ++i)
        if (SS_Imyou->GetText(3, i) == kTrue && SS_Imyou->GetText(2, i).isEmpty() && !SS_Imyou->GetText(1, i).isEmpty())
            typed = true;
    if (!typed) Command1[1]->setEnabled(false);
}

// Builds the read-only list; Form_Load hides the last three of its six columns, which hold the
// sort values and the added flag.
Mas_IMyou::Mas_IMyou(QWidget* parent) : FormStackWindow(parent)
{
    setObjectName(QStringLiteral("Mas_IMyou"));
    setWindowTitle(QStringLiteral("異名表示"));
    auto* root = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("調査項目"), this));
    Cmb_Bunya = new QComboBox(this);
    Cmb_Bunya->setObjectName(QStringLiteral("Cmb_Bunya"));
    top->addWidget(Cmb_Bunya);
    top->addStretch(1);
    root->addLayout(top);
    SS1 = new SpreadGrid(this);
    SS1->setObjectName(QStringLiteral("SS1"));
    SS1->SetMaxCols(6);
    const QStringList heads = {QStringLiteral("種コード"), QStringLiteral("和名"),     QStringLiteral("異名和名"),
                               QStringLiteral("整列番号1"), QStringLiteral("整列番号2"), QStringLiteral("未掲載フラグ")};
    for (int c = 1; c <= 6; ++c) SS1->SetHeaderText(0, c, heads[c - 1]);
    SS1->SetColWidth(1, 10);
    SS1->SetColWidth(2, 24);
    SS1->SetColWidth(3, 24);
    SS1->SetOperationMode(OperationSingle);
    SS1->SetMaxRows(0);
    root->addWidget(SS1, 1);
    auto* bottom = new QHBoxLayout;
    auto* header = new QLabel(this);
    header->setPixmap(PictureStore::instance().picture(PictureStore::Title));
    bottom->addWidget(header);
    bottom->addStretch(1);
    Command1 = new QPushButton(QStringLiteral("終了"), this);
    Command1->setAutoDefault(false);
    bottom->addWidget(Command1);
    root->addLayout(bottom);
    // 5000 × 8600 twips.
    setMinimumSize(573, 333);
    connect(Command1, &QPushButton::clicked, this, [this] { close(); });
    connect(Cmb_Bunya, &QComboBox::currentIndexChanged, this, [this](int) {
        if (!loading_) ChooseGroup();
    });
    // 編集 with コピー only: the list is read-only.
    AttachGridEditMenu(SS1);
    // The paste entry is found by its object name and hidden, which leaves the shared menu with
    // its other entries.
    for (QAction* a : SS1->EditMenu()->actions())
        if (a->objectName() == QStringLiteral("mnuPaste")) a->setVisible(false);
}

// Offers only the survey items flagged for the system in use, dam or river, unlike the entry
// window, which lists them all.
void Mas_IMyou::Form_Load()
{
    for (int c : {4, 5, 6}) {
        SS1->SetCol(c);
        SS1->SetColHidden(true);
    }
    group_ = -1;
    loading_ = true;
    const auto& groups = MasterCacheLists.分野マスタ;
    const bool dam = AppConfig.Systemflag == 1;
    for (int i = 1; i <= UBound(groups); ++i) {
        const auto& g = groups[size_t(i)];
        if (dam ? g.ダムFlag : g.河川Flag) Cmb_Bunya->addItem(g.分野名L, int(g.分野コード));
    }
    int chosen = Cmb_Bunya->count() > 0 ? 0 : -1;
    // The current work's item may have been filtered out above; findData then gives -1, nothing is
    // selected and the list stays empty.
    if (CurrentGyomu.分野コード != 0) chosen = Cmb_Bunya->findData(int(CurrentGyomu.分野コード));
    Cmb_Bunya->setCurrentIndex(chosen);
    loading_ = false;
    ChooseGroup();
}

// Rebuilds the list for the chosen survey item. With no selection the code is -1, and an empty
// column name ends in an empty grid without a query.
void Mas_IMyou::ChooseGroup()
{
    const int chosen = Cmb_Bunya->currentIndex() < 0 ? -1 : Cmb_Bunya->currentData().toInt();
    if (chosen == group_) return;
    group_ = chosen;
    const QString column = BunyaName(chosen);
    if (column.isEmpty()) {
        SS1->SetMaxRows(0);
        return;
    }
    // Joins three sets: official species with official synonyms, official species with added ones,
    // and added species with added ones. Species sort by number times 100, plus the relative
    // position for an added species: anchor 25 and position 3 give 2503, after the anchor at 2500.
    // An anchor without a number counts as 9000000, which puts the species near the end. The
    // single arg call fills every %1. The order of the selected columns matters, because the
    // reader below fetches them by index.
    const QString sql = QStringLiteral(
        "SELECT 種.種コード AS 種コード, 種.整列番号 * 100 AS 整列順, 異名.整列番号 AS 整列番号, 種.種和名 AS 種和名, "
        "異名.異名和名 AS 異名和名, False AS 未掲載フラグ "
        "FROM 種 INNER JOIN 異名 ON 種.種コード = 異名.種コード WHERE 種.[%1] = True "
        "UNION SELECT 種.種コード, 種.整列番号 * 100 AS 整列順, 異名_未掲載.整列番号, 種.種和名, 異名_未掲載.異名和名, True "
        "FROM 種 INNER JOIN 異名_未掲載 ON 種.種コード = 異名_未掲載.種コード WHERE 種.[%1] = True "
        "UNION SELECT 種_未掲載.種コード, (IIf(IsNull(種.整列番号), 9000000, 種.整列番号) * 100) + 種_未掲載.相対追加位置 AS 整列順, "
        "異名_未掲載.整列番号, 種_未掲載.種和名, 異名_未掲載.異名和名, True FROM (種_未掲載 INNER JOIN 異名_未掲載 ON "
        "種_未掲載.種コード = 異名_未掲載.種コード) INNER JOIN 種 ON 種.種コード = 種_未掲載.追加位置種コード "
        "WHERE 種.[%1] = True ORDER BY 整列順, 整列番号, 種コード")
                            .arg(column);
    RecordsetPtr rs;
    if (!OpenRecordset(QStringLiteral("異名一覧"), rs, sql, true, kRsReadOnly)) {
        SS1->SetMaxRows(0);
        return;
    }
    try {
        struct Row {
            QString cells[6];
            bool added;
        };
        // All rows are read before the grid is touched, so its size is known and it can be filled
        // in one go with redrawing off.
        std::vector<Row> rows;
        while (!rs->Eof()) {
            Row r;
            r.cells[0] = QString::number(rs->Fields(0).Lng());
            r.cells[1] = rs->Fields(3).StrOr();
            r.cells[2] = rs->Fields(4).StrOr();
            // The sort value may be null, for a species without 整列番号, and is then shown as empty
            // text instead of 0.
            r.cells[3] = rs->Fields(1).Value().isNullOrEmpty() ? QString() : vb::CStr(rs->Fields(1).Value());
            r.cells[4] = QString::number(rs->Fields(2).Lng());
            r.added = rs->Fields(5).BoolOr();
            r.cells[5] = r.added ? kTrue : QStringLiteral("False");
            rows.push_back(r);
            rs->MoveNext();
        }
        SS1->SetReDraw(false);
        SS1->SetMaxRows(int(rows.size()));
        for (int i = 0; i < int(rows.size()); ++i) {
            for (int c = 0; c < 6; ++c) SS1->SetText(c + 1, i + 1, rows[size_t(i)].cells[c]);
            if (rows[size_t(i)].added)
                for (int c = 1; c <= 6; ++c) Colour(SS1, c, i + 1, kAddedColor);
        }
        SS1->SetReDraw(true);
    } catch (const VbError& e) {
        // Redrawing may have been switched off when the error came; without this the grid would
        // stay frozen.
        SS1->SetReDraw(true);
        ShowErrorMessage(e.info(), QString());
    }
}

}  // namespace fendle
