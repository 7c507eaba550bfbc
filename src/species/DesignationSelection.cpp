/*
 * Lets the user pick designations from a catalogue grid (SS1) into a selection grid (SS2),
 * abbreviate them and store them for the project. The catalogue is loaded before the selection,
 * because stored rows hold only an abbreviation and a code and take region, document and year from
 * SS1. Adding and renaming touch only the grid until a save replaces the stored rows as a whole,
 * whereas a delete goes to the database at once. SS2 keeps a hidden second abbreviation, the one a
 * row was chosen or stored with, which links the row to its stored record while the visible one is
 * edited.
 */
#include "species/DesignationSelection.h"

#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/FocusMove.h"
#include "foundation/InputChecks.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"
#include "projects/PlanningCommon.h"
#include "species/RegionDesignations.h"
#include "species/DesignationCodes.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace fendle {

namespace {

// Flag columns of the document master, in the order of 分野コード: code 1 uses the first entry, code 6
// the last.
const char* const kDesignationSelectionFlagColumns[6] = {"魚", "底", "植", "鳥", "両", "昆"};

QString DesignationSelectionListLabel()
{
    return QStringLiteral("特定種地域指定マスタ＆特定種根拠文献マスタ＆特定種地域指定_未掲載");
}

// Stamps of tables kept by project (not by survey unit) take the key -1.
constexpr int32_t kDesignationSelectionStampByProject = -1;

// An empty cell counts as code 0, and so does text that is not a whole number, since toLongLong
// returns 0 for it.
int64_t CodeOf(const QString& text) { return text.isEmpty() ? 0 : text.toLongLong(); }

bool IsUserRow(const QString& doc, const QString& code)
{
    // The limit between official and user codes depends on the document, so a row without one
    // cannot be classed and counts as official. Document 12 with code 125001 is a user row, with
    // 125000 it is not.
    return !doc.isEmpty() && IsUserDesignationCode(doc.toInt(), CodeOf(code));
}

void SetupColumns(SpreadGrid* g, const QStringList& heads, const QList<int>& hidden)
{
    g->SetMaxCols(static_cast<int>(heads.size()));
    for (int c = 1; c <= heads.size(); ++c) {
        g->SetHeaderText(0, c, heads[c - 1]);
        g->SetCol(c);
        // Row -1 addresses the column as a whole, so the lock applies to all its cells. Hidden
        // columns still hold their text, and the code and document columns are read back from
        // there.
        g->SetRow(-1);
        g->SetLock(true);
        g->SetColHidden(hidden.contains(c));
    }
}

}  // namespace

Toku_K_Sentaku::Toku_K_Sentaku(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("Toku_K_Sentaku"));
    setWindowTitle(QStringLiteral("指定区分選択"));
    setModal(true);
    auto* top = new QVBoxLayout(this);
    auto* title = new QLabel(this);
    title->setPixmap(PictureStore::instance().picture(PictureStore::Title2));
    top->addWidget(title);
    auto* grids = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    SS1 = new SpreadGrid(this);
    SS1->setObjectName(QStringLiteral("SS1"));
    SetupColumns(SS1, {QStringLiteral("略名"), QStringLiteral("地域指定"), QStringLiteral("特定種地域指定コード"),
                       QStringLiteral("文献コード"), QStringLiteral("重要種根拠文献名"), QStringLiteral("発行年")},
                 {3, 4, 6});
    SS1->SetColWidth(1, 10);
    SS1->SetColWidth(2, 14);
    SS1->SetColWidth(5, 30);
    left->addWidget(SS1, 1);
    Command2 = new QPushButton(QStringLiteral("区分選択"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    left->addWidget(Command2);
    grids->addLayout(left, 3);
    auto* right = new QVBoxLayout;
    SS2 = new SpreadGrid(this);
    SS2->setObjectName(QStringLiteral("SS2"));
    SetupColumns(SS2, {QStringLiteral("略名"), QStringLiteral("地域指定"), QStringLiteral("指定コード"),
                       QStringLiteral("文献番号"), QStringLiteral("区分"), QStringLiteral("発行年")},
                 {3, 4, 5});
    SS2->SetColWidth(1, 10);
    SS2->SetColWidth(2, 14);
    SS2->SetColWidth(6, 7);
    // The selection grid shows blank lines from the start, so MaxRows says nothing about how many
    // designations are chosen; DataRows gives the last row in use.
    SS2->SetMaxRows(kEmptyRows);
    right->addWidget(SS2, 1);
    auto* abbrevRow = new QHBoxLayout;
    abbrevRow->addWidget(new QLabel(QStringLiteral("略名"), this));
    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    SetMaxLength(Text1, 20);
    SetTag(Text1, QStringLiteral("略名"));
    abbrevRow->addWidget(Text1);
    Command3 = new QPushButton(QStringLiteral("略名変更"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    abbrevRow->addWidget(Command3);
    right->addLayout(abbrevRow);
    grids->addLayout(right, 2);
    top->addLayout(grids, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const int pictures[3] = {PictureStore::SaveButton, PictureStore::ExitButton, PictureStore::DeleteButton};
    const QString tips[3] = {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("削除")};
    // The index is the button's role, which the handlers and enable calls rely on, while this
    // order is only the position: delete, save, exit from left to right.
    for (int i : {2, 0, 1}) {
        Command1[i] = new QPushButton(this);
        Command1[i]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        planning::DressButton(Command1[i], pictures[i], tips[i]);
        buttons->addWidget(Command1[i]);
    }
    top->addLayout(buttons);

    connect(Command2, &QPushButton::clicked, this, [this] { AddCategory(); });
    connect(SS1, &SpreadGrid::DblClick, this, [this](int, int row) {
        // Rows below 1 are headers, and a double click there must not add the active row.
        if (row >= 1) AddCategory();
    });
    connect(Command3, &QPushButton::clicked, this, [this] { ApplyAbbreviation(); });
    connect(Command1[2], &QPushButton::clicked, this, [this] { DeleteChosen(); });
    connect(Command1[0], &QPushButton::clicked, this, [this] { SaveClicked(); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { close(); });
    // The edit box follows the row being entered, so that a rename always starts from that row's
    // own abbreviation.
    connect(SS2, &SpreadGrid::LeaveCell, this, [this](int, int, int, int newRow, bool&) {
        if (newRow >= 1) showRowAbbreviation(newRow);
    });
    connect(SS2, &SpreadGrid::Change, this, [this](int, int) { Command1[0]->setEnabled(true); });
    // Text set by the code itself must not count as an edit, so the places that load Text1 for
    // display raise updating_ around it.
    connect(Text1, &QLineEdit::textChanged, this, [this] {
        if (!updating_) Command1[0]->setEnabled(true);
    });
    resize(900, 520);

    Command1[2]->setEnabled(false);
    Command3->setEnabled(false);
    Command1[0]->setEnabled(false);
    LoadCategoryList();
    LoadSelection();
    // LoadSelection enables Save when it finds stored rows. Nothing has been edited at this point,
    // so it is turned off once more.
    Command1[0]->setEnabled(false);
}

// Returns the last row that has an abbreviation or a code, not a count: with rows 1 and 3 filled
// the result is 3. Callers loop from 1 to this value and append at the next row, so a gap is
// included in their loops. The code column is tested too, so a row whose abbreviation was cleared
// still counts as chosen.
int Toku_K_Sentaku::DataRows() const
{
    int n = 0;
    for (int r = 1; r <= SS2->MaxRows(); ++r)
        if (!SS2->GetText(ColAbbrev, r).isEmpty() || !SS2->GetText(ColCode, r).isEmpty()) n = r;
    return n;
}

void Toku_K_Sentaku::colourRow(int row, const QColor& c)
{
    SS2->SetRow(row);
    // Column -1 addresses the whole row, the counterpart of row -1 in SetupColumns.
    SS2->SetCol(-1);
    SS2->SetBackColor(c);
}

void Toku_K_Sentaku::LoadCategoryList()
{
    SS1->SetReDraw(false);
    SS1->SetMaxRows(0);
    const int group = CurrentGyomu.分野コード;
    QString cond;
    // A field code from 1 to 6 limits the list to documents whose flag for that field is set; with
    // other values the list is unfiltered. Code 3 gives WHERE B.植 <> 0.
    if (group >= 1 && group <= 6) cond = QStringLiteral(" WHERE B.%1 <> 0").arg(QString::fromUtf8(kDesignationSelectionFlagColumns[group - 1]));
    const QString cols = QStringLiteral("B.特定種根拠文献コード AS 文献コード, R.特定種地域指定コード AS 地域コード, B.特定種根拠文献名, "
                                        "B.指定区分名, B.指定区略字, R.地域指定名称, R.都道府県, R.市区町村, R.発行年");
    // Official designations and the user's registrations come from two tables of the same shape,
    // so both halves share one column list and one condition. The final ORDER BY sorts the
    // combined result by code, which places a document's user codes after its official ones.
    const QString sql = QStringLiteral("SELECT %1 FROM 特定種根拠文献マスタ AS B INNER JOIN 特定種地域指定マスタ AS R ON "
                                       "B.特定種根拠文献コード = R.特定種根拠文献コード%2 UNION ALL SELECT %1 FROM 特定種根拠文献マスタ "
                                       "AS B INNER JOIN 特定種地域指定_未掲載 AS R ON B.特定種根拠文献コード = R.特定種根拠文献コード%2 "
                                       "ORDER BY 地域コード")
                            .arg(cols, cond);
    RecordsetPtr rs;
    if (OpenRecordset(DesignationSelectionListLabel(), rs, sql, true, kRsReadOnly)) {
        try {
            int row = 0;
            for (; !rs->Eof(); rs->MoveNext()) {
                SS1->SetMaxRows(++row);
                SS1->SetText(ColAbbrev, row, rs->Fields(QStringLiteral("指定区略字")).StrOr());
                SS1->SetText(ColRegion, row, rs->Fields(QStringLiteral("地域指定名称")).StrOr());
                const Value code = rs->Fields(QStringLiteral("地域コード")).Value();
                // The code goes through int64_t so that it is shown as plain digits, without a
                // decimal point or exponent. AddCategory compares these texts directly, so the
                // format matters.
                SS1->SetText(ColCode, row, code.isNull() ? QString() : QString::number(static_cast<int64_t>(vb::CDbl(code))));
                SS1->SetText(ColDoc, row, rs->Fields(QStringLiteral("文献コード")).StrOr());
                SS1->SetText(ColDocName, row, rs->Fields(QStringLiteral("特定種根拠文献名")).StrOr());
                SS1->SetText(ColYear, row, QString::number(rs->Fields(QStringLiteral("発行年")).LngOr(0)));
                SS1->SetRow(row);
                SS1->SetCol(-1);
                // User registrations stand out by colour. AddCategory copies the colour from here
                // instead of working it out again.
                SS1->SetBackColor(IsUserRow(SS1->GetText(ColDoc, row), SS1->GetText(ColCode, row)) ? Add_Kubun::UserColor()
                                                                                                   : QColor(Qt::white));
            }
        } catch (const VbError& e) {
            ShowErrorMessage(e.info(), QString());
        }
        CloseRecordset(rs);
    }
    SS1->SetReDraw(true);
}

void Toku_K_Sentaku::LoadSelection()
{
    RecordsetPtr rs;
    if (!OpenRecordset(QStringLiteral("T_重要種設定"), rs, QStringLiteral("SELECT * FROM T_重要種設定 WHERE 業務コード = ?"), true,
                       kRsReadOnly, {Value(SurveyContext.業務コード)}))
        return;
    // Set only after the query has opened, so the early return above cannot leave the flag raised.
    updating_ = true;
    try {
        int k = 0;
        for (; !rs->Eof(); rs->MoveNext()) {
            // Rows fill the grid from the top without gaps, and the grid grows once the stored
            // rows exceed the blank lines it starts with.
            ++k;
            if (SS2->MaxRows() < k) SS2->SetMaxRows(k);
            const QString abbrev = rs->Fields(QStringLiteral("指定区分略字")).StrOr();
            const Value codeValue = rs->Fields(QStringLiteral("特定種地域指定コード")).Value();
            const int64_t code = codeValue.isNull() ? 0 : static_cast<int64_t>(vb::CDbl(codeValue));
            SS2->SetText(ColAbbrev, k, abbrev);
            SS2->SetText(ColChosenAbbrev, k, abbrev);
            // The code is written before the lookup in SS1. A stored designation that the current
            // field's list does not contain thus keeps its abbreviation and code and survives the
            // next save, although its region, document and year stay empty.
            SS2->SetText(ColCode, k, QString::number(code));
            for (int r = 1; r <= SS1->MaxRows(); ++r) {
                if (CodeOf(SS1->GetText(ColCode, r)) != code) continue;
                SS2->SetText(ColCode, k, SS1->GetText(ColCode, r));
                SS2->SetText(ColDoc, k, SS1->GetText(ColDoc, r));
                SS2->SetText(ColRegion, k, SS1->GetText(ColRegion, r));
                colourRow(k, IsUserRow(SS2->GetText(ColDoc, k), SS2->GetText(ColCode, k)) ? Add_Kubun::UserColor()
                                                                                           : QColor(Qt::white));
                // The catalogue shows a year nobody entered as 0, which becomes an empty cell
                // here; 2014 becomes 2014年.
                const QString year = SS1->GetText(ColYear, r);
                SS2->SetText(ColYearText, k, year.isEmpty() || year == QStringLiteral("0") ? QString() : year + QStringLiteral("年"));
            }
        }
        const int data = DataRows();
        if (data > 0) {
            Command1[0]->setEnabled(true);
            Command3->setEnabled(true);
            Command1[2]->setEnabled(true);
            Text1->setText(SS2->GetText(ColAbbrev, 1));
        }
        // Surplus lines are cut, but never below the usual number of blank ones: 10 stored rows
        // leave the grid at 17 lines.
        if (SS2->MaxRows() > kEmptyRows && SS2->MaxRows() > data) SS2->SetMaxRows(std::max(data, kEmptyRows));
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
    }
    CloseRecordset(rs);
    updating_ = false;
}

// Brings the edit box and the two row buttons in line with a row of SS2. It leaves updating_ false
// whatever it was before, so a caller that holds the flag itself loses it here and must not set
// Text1 afterwards without raising it again.
void Toku_K_Sentaku::showRowAbbreviation(int row)
{
    updating_ = true;
    Text1->setText(SS2->GetText(ColAbbrev, row));
    updating_ = false;
    // A row without an abbreviation turns off both delete and rename.
    const bool any = !Text1->text().isEmpty();
    Command1[2]->setEnabled(any);
    Command3->setEnabled(any);
}

bool Toku_K_Sentaku::AddCategory()
{
    const int src = SS1->ActiveRow();
    // With an empty catalogue or no active row there is nothing to copy, and the selection stays
    // as it is.
    if (src < 1 || src > SS1->MaxRows()) return false;
    // a designation is chosen once per abbreviation: compare with the text the
    // chosen rows had when chosen or stored
    const QString key = SS1->GetText(ColAbbrev, src) + SS1->GetText(ColCode, src);
    const int data = DataRows();
    for (int r = 1; r <= data; ++r) {
        // A row chosen as A and renamed to B still blocks a second A with the same code. Once the
        // selection is saved, the row counts as B and the pair with A can be added again.
        if (SS2->GetText(ColChosenAbbrev, r) + SS2->GetText(ColCode, r) == key) {
            MsgBox(QStringLiteral("データが重複しています、別の略名を選択してください。"), vbCritical);
            return false;
        }
    }
    // A new line is added only when the last one is in use; otherwise the first blank line after
    // the data is taken.
    if (data >= SS2->MaxRows()) SS2->SetMaxRows(data + 1);
    Command1[2]->setEnabled(true);
    Command1[0]->setEnabled(true);
    Command3->setEnabled(true);
    const int row = data + 1;
    const QString abbrev = SS1->GetText(ColAbbrev, src);
    SS2->SetText(ColAbbrev, row, abbrev);
    SS2->SetText(ColChosenAbbrev, row, abbrev);
    SS2->SetText(ColRegion, row, SS1->GetText(ColRegion, src));
    const QString code = SS1->GetText(ColCode, src);
    // An empty code is kept as 0, the same value LoadSelection gives a Null code, so the row still
    // counts as data if its abbreviation is cleared.
    SS2->SetText(ColCode, row, code.isEmpty() ? QStringLiteral("0") : code);
    SS2->SetText(ColDoc, row, SS1->GetText(ColDoc, src));
    const QString year = SS1->GetText(ColYear, src);
    SS2->SetText(ColYearText, row, year.isEmpty() || year == QStringLiteral("0") ? QString() : year + QStringLiteral("年"));
    colourRow(row, SS1->BackColorAt(1, src));
    if (row == 1) {
        updating_ = true;
        Text1->setText(abbrev);
        updating_ = false;
    }
    SS2->SetActiveCell(ColAbbrev, row);
    // Called after the active cell has moved, so that the edit box, the buttons and ActiveRow all
    // refer to the added row; a rename or delete straight afterwards then acts on it.
    showRowAbbreviation(row);
    Command1[0]->setEnabled(true);
    return true;
}

void Toku_K_Sentaku::ApplyAbbreviation()
{
    const int row = SS2->ActiveRow();
    if (row < 1 || row > SS2->MaxRows()) return;
    // Only the visible abbreviation changes. The hidden one must keep its value until the save,
    // because DeleteChosen finds the stored record by it.
    SS2->SetText(ColAbbrev, row, Text1->text());
    Command1[0]->setEnabled(true);
}

bool Toku_K_Sentaku::DeleteChosen()
{
    const int row = SS2->ActiveRow();
    // Blank lines below the data can be active too, and they have nothing to delete.
    if (row < 1 || row > DataRows()) return false;
    updating_ = true;
    const QString abbrev = SS2->GetText(ColAbbrev, row);
    const QString stored = SS2->GetText(ColChosenAbbrev, row);
    const QString name = SS2->GetText(ColRegion, row);
    const int64_t code = CodeOf(SS2->GetText(ColCode, row));
    // The prompt shows the abbreviation as edited, since that is what the user sees in the grid.
    // Cancelling must lower updating_ again, or later typing would no longer enable Save.
    if (MsgBox(QStringLiteral("略名 [ %1 ]、地域指定名称 [ %2 ] を削除します。").arg(abbrev, name), vbOKCancel | vbCritical,
               QStringLiteral("行削除")) != vbOK) {
        updating_ = false;
        return false;
    }
    // the stored row carries the abbreviation it was loaded with, not the one edited since
    const bool ok = DeleteRecords(QStringLiteral("T_重要種設定"),
                                  QStringLiteral("SELECT * FROM T_重要種設定 WHERE 業務コード = ? AND 指定区分略字 = ? AND "
                                                 "特定種地域指定コード = ?"),
                                  -1, true, kDesignationSelectionStampByProject,
                                  {Value(CurrentGyomu.業務コード), Value(stored), Value(static_cast<double>(code))});
    // The grid follows only after the database delete has succeeded, so a failed delete leaves the
    // row visible and its record in place.
    if (ok) {
        SS2->SetRow(row);
        SS2->SetRow2(row);
        SS2->SetAction(ActionDeleteRow);
        if (SS2->MaxRows() > kEmptyRows) SS2->SetMaxRows(SS2->MaxRows() - 1);
        for (int c = 1; c <= SS2->MaxCols(); ++c) SS2->SetText(c, SS2->MaxRows(), QString());
        colourRow(SS2->MaxRows(), Qt::white);
        const int data = DataRows();
        if (data > 0) {
            // The row shown is held between 1 and the last data row. After the last of five rows
            // is deleted, row 5 may still be active, and the edit box then shows row 4.
            showRowAbbreviation(std::min(SS2->ActiveRow() < 1 ? 1 : SS2->ActiveRow(), data));
        } else {
            Command1[2]->setEnabled(false);
            Command3->setEnabled(false);
            Text1->clear();
        }
        // With the active row below the data, DeleteChosen would refuse, so its button is turned
        // off although the edit box shows an abbreviation.
        if (SS2->ActiveRow() > data) Command1[2]->setEnabled(false);
    }
    updating_ = false;
    return ok;
}

bool Toku_K_Sentaku::SaveClicked()
{
    bool saved = false;
    if (SS1->MaxRows() < 1) {
        MsgBox(QStringLiteral("指定区分を選択してください。"), vbCritical);
    } else {
        bool ok = true;
        const int data = DataRows();
        const int active = SS2->ActiveRow();
        // Text1 belongs to the active row, so its length is checked only when that row holds data;
        // on a blank line it has no bearing on what is saved.
        if (active >= 1 && active <= data && !CheckTextLength(Text1, true)) ok = false;
        // every chosen row needs its abbreviation
        for (int r = 1; ok && r <= data; ++r) {
            // The first row without an abbreviation stops the save and becomes active, with the
            // focus in the edit box, so the user can fill it in directly.
            if (!SS2->GetText(ColAbbrev, r).isEmpty()) continue;
            ShowErrorMessage(QStringLiteral("データを入力して下さい。"));
            SS2->SetActiveCell(ColAbbrev, r);
            Text1->setFocus();
            ok = false;
        }
        if (ok) saved = saveSelection();
    }
    // Save goes off after a refused or failed attempt as well as after a successful one; the next
    // edit enables it again.
    Command1[0]->setEnabled(false);
    return saved;
}

// Replaces the project's rows as a whole: everything stored is deleted and the grid's data rows
// are inserted in one transaction, so the table ends up with either the old set or the new one.
// The hidden abbreviations are updated only after the commit, since until then the stored records
// still carry the old ones.
bool Toku_K_Sentaku::saveSelection()
{
    planning::WorkspaceTransaction tx;
    if (!tx.started()) return false;
    const int32_t n = SurveyContext.業務コード;
    if (!DeleteRecords(QStringLiteral("T_重要種設定"), QStringLiteral("SELECT * FROM T_重要種設定 WHERE 業務コード = ?"), -1, true, kDesignationSelectionStampByProject,
                       {Value(n)})) {
        tx.rollback();
        return false;
    }
    const int data = DataRows();
    try {
        for (int r = 1; r <= data; ++r) {
            const QString code = SS2->GetText(ColCode, r);
            // The code travels as a double, which holds whole numbers exactly up to 2 to the power
            // of 53, far beyond any int32_t code. A row without a code is stored with Null.
            AppDb.InputDb->Execute(
                QStringLiteral("INSERT INTO T_重要種設定 (業務コード, 指定区分略字, 特定種地域指定コード) VALUES (?, ?, ?)"),
                {Value(n), TextOrNull(SS2->GetText(ColAbbrev, r)),
                 code.isEmpty() ? Value() : Value(static_cast<double>(code.toLongLong()))});
        }
        // The commit is inside the try block, so an error it throws is rolled back and reported
        // like a failed insert.
        tx.commit();
    } catch (const VbError& e) {
        tx.rollback();
        ShowErrorMessage(e.info(), QString());
        return false;
    }
    // Reached only after a commit, so a save that was rolled back does not mark the table.
    if (data > 0) MarkTableUpdated(QStringLiteral("T_重要種設定"), kDesignationSelectionStampByProject);
    // the rows are stored under their abbreviations now
    for (int r = 1; r <= data; ++r) SS2->SetText(ColChosenAbbrev, r, SS2->GetText(ColAbbrev, r));
    return true;
}

void Toku_K_Sentaku::keyPressEvent(QKeyEvent* e)
{
    // Enter moves to the next field here. Passed on to QDialog, it would press the default button,
    // which could start an action in the middle of typing. With Shift it is swallowed without
    // effect, and other keys, Escape among them, keep their usual dialog behaviour.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        if (!(e->modifiers() & Qt::ShiftModifier)) MoveFocusNext(this);
        return;
    }
    QDialog::keyPressEvent(e);
}

void RunTokuKSentaku(QWidget* owner)
{
    // The dialog lives on the stack and exec blocks until it closes, so it is gone when this
    // function returns.
    Toku_K_Sentaku dialog(owner);
    dialog.exec();
}

}  // namespace fendle
