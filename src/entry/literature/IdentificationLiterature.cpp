/*
 * Maintains the catalogue of identification documents and the list of those each project uses.
 * Dou_Bunken shows the current project's documents, picked by title from the catalogue, and opens
 * DBun_Catalog, which lists the catalogue and runs DBun_Input to add or edit one entry. The two
 * tables meet in 文献コード, which the grids carry in a hidden column. Changes travel back by
 * rereading: the catalogue reloads after the editor closes, and on closing it makes the window
 * below reload. In DBun_Input and Dou_Bunken the enabled state of the save button doubles as the
 * mark for unsaved changes.
 */
#include "entry/literature/IdentificationLiterature.h"

#include "entry/common/FormHeader.h"
#include "entry/literature/LiteratureCommon.h"

#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/FocusMove.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"
#include "species/UnlistedTaxa.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <limits>

namespace fendle {

namespace {

const QString kCatalogue = QStringLiteral("T_同定文献カタログ");
const QString kUse = QStringLiteral("T_同定文献調査");
const QString kCrLf = QStringLiteral("\r\n");

// Only the caption depends on the edition; the stored column is 分類群 in both.
QString taxonCaption() { return DamEdition() ? QStringLiteral("分類群・種名") : QStringLiteral("分類群等"); }

// Null columns turn into the fallback values of LngOr and StrOr, so an entry holds no Nulls. The
// editor takes a year of 0 as no year.
DBunkenEntry readEntry(Recordset& rs)
{
    DBunkenEntry e;
    e.文献コード = rs.Fields(QStringLiteral("文献コード")).LngOr();
    e.文献名 = rs.Fields(QStringLiteral("文献名")).StrOr();
    e.著者名 = rs.Fields(QStringLiteral("著者名")).StrOr();
    e.発刊年１ = rs.Fields(QStringLiteral("発刊年１")).LngOr();
    e.発行機関 = rs.Fields(QStringLiteral("発行機関")).StrOr();
    e.分類群 = rs.Fields(QStringLiteral("分類群")).StrOr();
    return e;
}

// The catalogue in 文献コード order (stored order for the choices); false
// when it could not be read (the box shown).
bool readCatalogue(std::vector<DBunkenEntry>& out, bool byCode)
{
    out.clear();
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(kCatalogue, rs, QStringLiteral("SELECT * FROM T_同定文献カタログ") + (byCode ? QStringLiteral(" ORDER BY 文献コード") : QString()),
                           true, kRsReadOnly))
            return false;
        for (; !rs->Eof(); rs->MoveNext()) out.push_back(readEntry(*rs));
        CloseRecordset(rs);
        return true;
    } catch (const VbError& e) {
        // The error may come after some rows were read. Emptying the list keeps a partial
        // catalogue from being shown as the whole one.
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        out.clear();
        return false;
    }
}

}  // namespace

// The taxon tables, from 門 down to 種, whose rows can refer to a document by 文献コード.
// DeleteDBunkenRow counts and clears references through this list, so a table missing from it
// would keep the code of a deleted document. The list is built at the first call and the reference
// stays valid from then on.
const QStringList& UnlistedTaxonTables()
{
    static const QStringList tables = {QStringLiteral("門_未掲載"), QStringLiteral("亜門_未掲載"), QStringLiteral("綱_未掲載"),
                                       QStringLiteral("亜綱_未掲載"), QStringLiteral("目_未掲載"), QStringLiteral("科_未掲載"),
                                       QStringLiteral("亜科_未掲載"), QStringLiteral("属_未掲載"), QStringLiteral("種_未掲載")};
    return tables;
}

// ==========================================================================
// DBun_Catalog

DBun_Catalog::DBun_Catalog(QWidget* parent) : FormStackWindow(parent)
{
    setObjectName(QStringLiteral("DBun_Catalog"));
    setWindowTitle(QStringLiteral("同定文献入力"));
    // The window frees itself when closed, so whoever opens it must not keep the pointer.
    setAttribute(Qt::WA_DeleteOnClose);
    auto* root = new QVBoxLayout(this);
    SS1 = new SpreadGrid(this);
    SS1->setObjectName(QStringLiteral("SS1"));
    SS1->SetOperationMode(OperationSingle);
    SS1->SetMaxCols(6);
    SS1->SetMaxRows(0);
    const QStringList heads = {QStringLiteral("文献") + kCrLf + QStringLiteral("コード"), QStringLiteral("文献名"), QStringLiteral("著者名"),
                               QStringLiteral("発行年"), QStringLiteral("発行元"), taxonCaption()};
    const double widths[6] = {6, 40, 16, 6, 16, 16};
    for (int c = 1; c <= 6; ++c) {
        SS1->SetHeaderText(0, c, heads[c - 1]);
        SS1->SetColWidth(c, widths[c - 1]);
    }
    // Column 1 is hidden but still needed: editing and deleting read the 文献コード of the chosen row
    // from its text.
    SS1->SetRow(-1);
    SS1->SetCol(1);
    SS1->SetColHidden(true);
    AttachGridEditMenu(SS1, QStringLiteral("S"));
    root->addWidget(SS1, 1);
    auto* row = new QHBoxLayout;
    root->addLayout(row);
    const QString c3[2] = {QStringLiteral("新規"), QStringLiteral("編集")};
    for (int i = 0; i < 2; ++i) {
        Command3[i] = new QPushButton(c3[i], this);
        Command3[i]->setObjectName(QStringLiteral("Command3(%1)").arg(i));
        row->addWidget(Command3[i]);
        // Index 0 adds an entry, 1 edits the active one. The index is captured by value because
        // the loop variable is gone when the click comes.
        connect(Command3[i], &QPushButton::clicked, this, [this, i] { Command3_Click(i); });
    }
    row->addStretch();
    Command1[2] = new QPushButton(QStringLiteral("行削除"), this);
    Command1[2]->setObjectName(QStringLiteral("Command1(2)"));
    Command1[1] = new QPushButton(QStringLiteral("終了"), this);
    Command1[1]->setObjectName(QStringLiteral("Command1(1)"));
    row->addWidget(Command1[2]);
    row->addWidget(Command1[1]);
    connect(Command1[2], &QPushButton::clicked, this, [this] { DeleteDBunkenRow(); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { close(); });
    // A double click works like 編集 on the active row; the range test drops clicks on the headings,
    // which are row 0.
    connect(SS1, &SpreadGrid::DblClick, this, [this](int, int r) {
        if (r >= 1 && r <= SS1->MaxRows()) Command3_Click(1);
    });
    resize(900, 480);
}

void DBun_Catalog::Form_Load()
{
    SetButtonPicture(Command1[2], PictureStore::RowDeleteButton);
    SetButtonPicture(Command1[1], PictureStore::ExitButton);
    InitDBunCatalogForm();
}

void DBun_Catalog::Form_Unload()
{
    entries_.clear();
    // The form below shows the catalogue too: it reads it again.
    QWidget* below = Opener();
    // A null or different opener fails both casts and nothing is reloaded. Dou_Bunken rebuilds its
    // grid from the stored rows here, so edits not yet saved there would be lost; Command2_Click
    // therefore refuses to open this window while there are some.
    if (auto* list = qobject_cast<Dou_Bunken*>(below)) list->DataLoad();
    else if (auto* taxa = qobject_cast<Mokuroku*>(below)) taxa->DBunkenDataLoad();
}

void DBun_Catalog::InitDBunCatalogForm()
{
    if (LoadDBunCatalog()) FillDBunCatalogGrid();
    else SS1->SetMaxRows(0);
    UpdateDBunCatalogButtons();
}

// An unreadable catalogue and an empty one both give false, and callers answer both by emptying
// the grid.
bool DBun_Catalog::LoadDBunCatalog() { return readCatalogue(entries_, true) && !entries_.empty(); }

void DBun_Catalog::FillDBunCatalogGrid()
{
    // Drawing is off while the cells are filled and has to be switched on again at the end, or the
    // new rows would not appear.
    SS1->SetReDraw(false);
    SS1->SetMaxRows(0);
    SS1->SetMaxRows(static_cast<int>(entries_.size()));
    int r = 0;
    for (const DBunkenEntry& e : entries_) {
        ++r;
        SS1->SetText(1, r, QString::number(e.文献コード));
        SS1->SetText(2, r, e.文献名);
        SS1->SetText(3, r, e.著者名);
        SS1->SetText(4, r, QString::number(e.発刊年１));
        SS1->SetText(5, r, e.発行機関);
        SS1->SetText(6, r, e.分類群);
    }
    SS1->SetReDraw(true);
}

// Editing and deleting need a row to work on; 新規 stays available for an empty catalogue.
void DBun_Catalog::UpdateDBunCatalogButtons()
{
    const bool any = SS1->MaxRows() > 0;
    Command1[2]->setEnabled(any);
    Command3[1]->setEnabled(any);
}

// The code to edit is handed over in gBCFrmKatalogCode, which must be set before the call. exec()
// returns only when the dialog has closed, so the caller can reread the catalogue straight
// afterwards.
void DBun_Catalog::RunEditor(DBun_Catalog* list)
{
    DBun_Input dialog(list->gBCFrmKatalogCode, list);
    dialog.exec();
}

void DBun_Catalog::Command3_Click(int index)
{
    const int row = SS1->ActiveRow();
    if (index == 1) {
        if (row < 1 || row > SS1->MaxRows()) return;
        gBCFrmKatalogCode = SS1->GetText(1, row).toInt();
    } else {
        // -1 tells the editor to start a new entry.
        gBCFrmKatalogCode = -1;
    }
    RunEditor(this);
    // The reload happens even if nothing was saved, as the editor does not report its outcome.
    if (LoadDBunCatalog()) {
        FillDBunCatalogGrid();
        // After an edit the cursor returns to its row, limited to the rows that are left: row 8
        // becomes 7 if the reread list has only seven. After 新規 it goes to the last row, which
        // holds the highest 文献コード. Column 2 is used because column 1 is hidden.
        SS1->SetActiveCell(2, index == 1 ? std::min(row, SS1->MaxRows()) : SS1->MaxRows());
    } else {
        SS1->SetMaxRows(0);
    }
    UpdateDBunCatalogButtons();
}

// Counts the references first, asks a second time if there are any, and only then deletes. Returns
// true only when the entry is gone from both the database and the grid.
bool DBun_Catalog::DeleteDBunkenRow()
{
    const int n = SS1->ActiveRow();
    if (n < 1 || n > SS1->MaxRows()) return false;
    if (MsgBox(QString::number(n) + QStringLiteral("行目を削除します。"), vbOKCancel | vbCritical, QStringLiteral("行削除")) != vbOK) return false;
    const int32_t code = SS1->GetText(1, n).toInt();
    const Value c(static_cast<int>(code));
    long used = 0;
    long taxa = 0;
    try {
        used = vb::CLng(AppDb.InputDb->Scalar(QStringLiteral("SELECT Count(*) FROM T_同定文献調査 WHERE 文献コード = ?"), {c}));
        // A table name cannot be a ? parameter, so it is joined into the text by way of
        // CheckedTableName; the code itself stays a parameter.
        for (const QString& t : UnlistedTaxonTables())
            taxa += vb::CLng(AppDb.InputDb->Scalar(QStringLiteral("SELECT Count(*) FROM ") + AppDb.InputDb->CheckedTableName(t) +
                                                       QStringLiteral(" WHERE 文献コード = ?"),
                                                   {c}));
    } catch (const VbError& e) {
        // Without knowing who uses it, the document stays.
        ShowErrorMessage(e.info(), QString());
        return false;
    }
    // An unused document needs only the first confirmation. The second names the document and,
    // with for example 3 references from unlisted taxa, adds the line saying that these 3 will
    // lose theirs.
    if (used > 0 || taxa > 0) {
        QString text = QStringLiteral("【") + SS1->GetText(2, n) + QStringLiteral("】") + QStringLiteral("\r") +
                       QStringLiteral("この文献を削除すると、現在使用している文献のデータが全て削除されます");
        if (taxa > 0) text += QStringLiteral("\r") + QStringLiteral("（未掲載種 %1 件の同定文献も空になります）").arg(taxa);
        text += QStringLiteral("\r") + QStringLiteral("処理を続けますか？");
        if (MsgBox(text, vbYesNo | vbExclamation) != vbYes) return false;
    }
    // The entry, its uses in all projects and the taxa's references change in one transaction, so
    // a failure in between does not leave a 文献コード pointing at a document that no longer exists.
    const bool done = InTransaction([&] {
        if (!DeleteRecords(kCatalogue, QStringLiteral("SELECT * FROM T_同定文献カタログ WHERE 文献コード = ?"), -1, true, -1, {c})) return false;
        if (used > 0) {
            if (!DeleteRecords(kUse, QStringLiteral("SELECT * FROM T_同定文献調査 WHERE 文献コード = ?"), -1, true, -1, {c})) return false;
            // The use table is marked as updated only when rows were taken from it.
            if (!MarkTableUpdated(kUse, -1)) return false;
        }
        // The taxa themselves stay; only their reference is set to -1, meaning no document. Tables
        // without a match are simply left unchanged, so the count need not be consulted again.
        for (const QString& t : UnlistedTaxonTables())
            AppDb.InputDb->Execute(QStringLiteral("UPDATE ") + AppDb.InputDb->CheckedTableName(t) + QStringLiteral(" SET 文献コード = -1 WHERE 文献コード = ?"), {c});
        return true;
    });
    if (!done) return false;  // the row stays listed
    // Only the grid loses the row. entries_ still holds the deleted document until the next load,
    // so it must not be indexed by grid row in the meantime.
    RemoveGridRow(SS1, n, 0);
    UpdateDBunCatalogButtons();
    return true;
}

// ==========================================================================
// DBun_Input

DBun_Input::DBun_Input(int32_t code, QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("DBun_Input"));
    setWindowTitle(QStringLiteral("同定文献入力"));
    setModal(true);
    auto* root = new QVBoxLayout(this);
    auto* g = new QGridLayout;
    root->addLayout(g);
    // Makes one text box with its length limit, its tag and the signal that enables saving.
    auto box = [this](const char* name, int bytes, const QString& tag) {
        auto* t = new QLineEdit(this);
        t->setObjectName(QString::fromLatin1(name));
        SetMaxLength(t, bytes);
        SetTag(t, tag);
        // The save button does not exist yet when this is connected. That works because no text is
        // set until the buttons have been made further down, and filling_ then keeps the initial
        // texts from counting as edits.
        connect(t, &QLineEdit::textChanged, this, [this] {
            if (!filling_) Command1[1]->setEnabled(true);
        });
        return t;
    };
    Label12 = new QLabel(this);
    Label12->setObjectName(QStringLiteral("Label12"));
    Txt_BName = box("Txt_BName", 200, QStringLiteral("文献名"));
    Txt_Hokoku = box("Txt_Hokoku", 50, QStringLiteral("著者名"));
    ImNum_Nendo = new NumberEdit(this);
    ImNum_Nendo->setObjectName(QStringLiteral("ImNum_Nendo(2)"));
    ImNum_Nendo->SetFormat(QStringLiteral("###0"));
    // Typed years run from 1800 to 2100, so the 0 that stands for no year lies outside the range.
    ImNum_Nendo->SetRange(1800, 2100);
    connect(ImNum_Nendo, &QLineEdit::textChanged, this, [this] {
        if (!filling_) Command1[1]->setEnabled(true);
    });
    Txt_Hakkou = box("Txt_Hakkou", 50, QStringLiteral("発行元"));
    Txt_Bunrui = box("Txt_Bunrui", 200, taxonCaption());
    LabelTaxon = new QLabel(taxonCaption(), this);
    int r = 0;
    for (auto [cap, w] : std::initializer_list<std::pair<QString, QWidget*>>{{QStringLiteral("文献コード"), Label12},
                                                                            {QStringLiteral("文献名"), Txt_BName},
                                                                            {QStringLiteral("著者名"), Txt_Hokoku},
                                                                            {QStringLiteral("発行年"), ImNum_Nendo},
                                                                            {QStringLiteral("発行元"), Txt_Hakkou}}) {
        g->addWidget(new QLabel(cap, this), r, 0);
        g->addWidget(w, r, 1);
        ++r;
    }
    g->addWidget(new QLabel(QStringLiteral("年"), this), 3, 2);
    g->addWidget(LabelTaxon, r, 0);
    g->addWidget(Txt_Bunrui, r, 1);
    auto* row = new QHBoxLayout;
    root->addLayout(row);
    row->addStretch();
    Command1[1] = new QPushButton(QStringLiteral("保存"), this);
    Command1[1]->setObjectName(QStringLiteral("Command1(1)"));
    Command1[0] = new QPushButton(QStringLiteral("終了"), this);
    Command1[0]->setObjectName(QStringLiteral("Command1(0)"));
    row->addWidget(Command1[1]);
    row->addWidget(Command1[0]);
    // QDialog would otherwise let Enter press one of the buttons; here Enter is meant to move to
    // the next field, see keyPressEvent.
    for (QPushButton* b : Command1) b->setAutoDefault(false);
    SetButtonPicture(Command1[1], PictureStore::SaveButton);
    SetButtonPicture(Command1[0], PictureStore::ExitButton);
    connect(Command1[1], &QPushButton::clicked, this, [this] { Save(); });
    connect(Command1[0], &QPushButton::clicked, this, [this] { close(); });

    filling_ = true;
    // The code is set before the read, so an entry that cannot be found or read still keeps its
    // own code, with empty fields.
    entry_.文献コード = code;
    Label12->setText(code == -1 ? QStringLiteral("新規") : QString::number(code));
    if (code != -1) {
        RecordsetPtr rs;
        try {
            if (OpenRecordset(kCatalogue, rs, QStringLiteral("SELECT * FROM T_同定文献カタログ WHERE 文献コード = ?"), true, kRsReadOnly,
                              {Value(static_cast<int>(code))})) {
                if (!rs->Eof()) entry_ = readEntry(*rs);
                CloseRecordset(rs);
            }
        } catch (const VbError& e) {
            CloseRecordset(rs);
            ShowErrorMessage(e.info(), QString());
        }
        Txt_BName->setText(entry_.文献名);
        Txt_Hokoku->setText(entry_.著者名);
        // A stored year of 0 is shown as a blank box, and TakeDBunkenEntry turns a blank box back
        // into 0.
        ImNum_Nendo->SetStoredValue(entry_.発刊年１ == 0 ? Value() : Value(static_cast<int>(entry_.発刊年１)));
        Txt_Hakkou->setText(entry_.発行機関);
        Txt_Bunrui->setText(entry_.分類群);
    }
    filling_ = false;
    // Nothing has been changed so far. From here on, an enabled save button means unsaved input,
    // and closeEvent relies on that.
    Command1[1]->setEnabled(false);
}

void DBun_Input::keyPressEvent(QKeyEvent* e)
{
    // Escape is swallowed, so a stray key does not close the dialog. Keys that EnterMovesFocus
    // does not use go on to QDialog.
    if (e->key() == Qt::Key_Escape) return;
    if (!EnterMovesFocus(this, e)) QDialog::keyPressEvent(e);
}

void DBun_Input::closeEvent(QCloseEvent* e)
{
    // The question is asked only with unsaved input; ignoring the event keeps the dialog open with
    // everything typed.
    if (Command1[1]->isEnabled() && !ConfirmDiscardChanges()) {
        e->ignore();
        return;
    }
    e->accept();
}

// QDialog's own reject hides the dialog without a close event. Going through close() brings the
// question about unsaved input into that path as well; hiding the dialog then ends exec().
void DBun_Input::reject() { close(); }

bool DBun_Input::CheckDBunkenEntry()
{
    // Only the title is required; the other texts are checked for length alone.
    if (!CheckTextLength(Txt_BName, true)) return false;
    for (QLineEdit* b : {Txt_Hokoku, Txt_Hakkou, Txt_Bunrui})
        if (!CheckTextLength(b, false)) return false;
    // Another entry with the same five values is a duplicate; the entry
    // itself is not.
    auto same = [](const QString& column) { return QStringLiteral(" AND Nz(") + column + QStringLiteral(", '') = ?"); };
    try {
        // Blank boxes are stored as Null, and = never matches Null in SQL, so Nz turns Null into
        // '' or 0 first. A blank year is compared as 0, for example, and equals a stored 0 or
        // Null. The values must stay in the order of the question marks: code, title, author,
        // year, publisher, taxon.
        const long n = vb::CLng(AppDb.InputDb->Scalar(
            QStringLiteral("SELECT Count(*) FROM T_同定文献カタログ WHERE 文献コード <> ? AND 文献名 = ?") + same(QStringLiteral("著者名")) +
                QStringLiteral(" AND Nz(発刊年１, 0) = ?") + same(QStringLiteral("発行機関")) + same(QStringLiteral("分類群")),
            {Value(static_cast<int>(entry_.文献コード)), Value(Txt_BName->text()), Value(Txt_Hokoku->text()),
             Value(static_cast<int>(ImNum_Nendo->text().toInt())), Value(Txt_Hakkou->text()), Value(Txt_Bunrui->text())}));
        if (n > 0) {
            ShowErrorMessage(QStringLiteral("この文献はすでに登録されています。"));
            return false;
        }
    } catch (const VbError& e) {
        // If the comparison cannot be made, the entry counts as failed and is not saved.
        ShowErrorMessage(e.info(), QString());
        return false;
    }
    return true;
}

// Copies the boxes into entry_ and leaves its code alone. The result is always true, so that Save
// can chain it between the check and the write.
bool DBun_Input::TakeDBunkenEntry()
{
    entry_.文献名 = Txt_BName->text();
    entry_.著者名 = Txt_Hokoku->text();
    entry_.発刊年１ = ImNum_Nendo->text().toInt();
    entry_.発行機関 = Txt_Hakkou->text();
    entry_.分類群 = Txt_Bunrui->text();
    return true;
}

bool DBun_Input::WriteDBunkenEntry()
{
    RecordsetPtr rs;
    int32_t code = entry_.文献コード;
    try {
        WorkspaceTransaction tx;
        tx.require();
        if (!OpenRecordset(kCatalogue, rs, QStringLiteral("SELECT * FROM T_同定文献カタログ WHERE 文献コード = ?"), true, kRsDefault,
                           {Value(static_cast<int>(code))}))
            return false;
        // Whether to insert or update depends on the row found, not on the code. -1 finds none,
        // and neither does an entry deleted elsewhere while the editor was open; that one is added
        // again under a new code.
        if (rs->Eof()) {
            rs->AddNew();
            // The code is read from the new row before Update, since the document number and the
            // list order are both derived from it: code 57 gives 文献番号 57 and 整列番号 57.
            code = rs->Fields(QStringLiteral("文献コード")).LngOr();
            rs->Fields(QStringLiteral("文献番号")) = Value(static_cast<int>(code));
            // New documents are listed after the others.
            rs->Fields(QStringLiteral("整列番号")) = Value(static_cast<int>(code));
        } else {
            rs->Edit();
        }
        rs->Fields(QStringLiteral("文献名")) = TextOrNull(entry_.文献名);
        rs->Fields(QStringLiteral("著者名")) = TextOrNull(entry_.著者名);
        rs->Fields(QStringLiteral("発刊年１")) = Value(static_cast<int>(entry_.発刊年１));
        rs->Fields(QStringLiteral("発行機関")) = TextOrNull(entry_.発行機関);
        rs->Fields(QStringLiteral("分類群")) = TextOrNull(entry_.分類群);
        rs->Update();
        CloseRecordset(rs);
        tx.commit();
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        return false;
    }
    // Taken over only after the commit. A failed insert leaves -1, so the next try inserts again,
    // while a second save after a successful one edits the same row instead of adding another.
    entry_.文献コード = code;
    return true;
}

void DBun_Input::Save()
{
    // The first step that returns false ends the save, with the button still enabled and the input
    // kept. After success the label changes from 新規 to the assigned code and the dialog stays
    // open.
    if (!CheckDBunkenEntry() || !TakeDBunkenEntry() || !WriteDBunkenEntry()) return;
    Label12->setText(QString::number(entry_.文献コード));
    Command1[1]->setEnabled(false);
}

// ==========================================================================
// Dou_Bunken

Dou_Bunken::Dou_Bunken(QWidget* parent) : EntryForm(QStringLiteral("Dou_Bunken"), QStringLiteral("同定文献一覧表"), parent)
{
    SetRefreshMenuOnClose(false);
    build();
}

void Dou_Bunken::build()
{
    auto* root = new QVBoxLayout(this);
    auto* head = new QGridLayout;
    root->addLayout(head);
    for (int i = 0; i < 5; ++i) {
        Label1[i] = new QLabel(this);
        Label1[i]->setObjectName(QStringLiteral("Label1(%1)").arg(i));
        Label1[i]->setFrameShape(QFrame::Panel);
        Label1[i]->setFrameShadow(QFrame::Sunken);
    }
    head->addWidget(new QLabel(QStringLiteral("業務名"), this), 0, 0);
    head->addWidget(Label1[2], 0, 1);
    head->addWidget(Label1[1], 0, 2, 1, 3);
    head->addWidget(new QLabel(QStringLiteral("調査項目"), this), 1, 0);
    head->addWidget(Label1[0], 1, 1);
    head->addWidget(Label1[3], 1, 2);
    head->addWidget(new QLabel(QStringLiteral("調査年度"), this), 1, 3);
    head->addWidget(Label1[4], 1, 4);

    SS1 = new SpreadGrid(this);
    SS1->setObjectName(QStringLiteral("SS1"));
    SS1->SetMaxCols(ColCount);
    SS1->SetMaxRows(1);
    const QStringList heads = {QStringLiteral("文献名"), QStringLiteral("著者名"),   QStringLiteral("発行年"),  QStringLiteral("発行元"),
                               taxonCaption(),           QStringLiteral("文献コード"), QStringLiteral("整列番号")};
    const double widths[ColCount] = {40, 16, 6, 16, 16, 4, 4};
    for (int c = 1; c <= ColCount; ++c) {
        SS1->SetHeaderText(0, c, heads[c - 1]);
        SS1->SetColWidth(c, widths[c - 1]);
        // Only the title can be edited, as a pick list; the other columns are filled from the
        // chosen document. The columns from ColCode on are hidden, yet they hold what saving and
        // deleting work with: the document's code and the stored order.
        SS1->SetCol(c);
        SS1->SetRow(-1);
        if (c == ColTitle) SS1->SetCellType(CellTypeComboBox);
        else SS1->SetLock(true);
        if (c >= ColCode) SS1->SetColHidden(true);
    }
    AttachGridEditMenu(SS1, QStringLiteral("MM"));
    root->addWidget(SS1, 1);
    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    Command2 = new QPushButton(QStringLiteral("同定文献登録"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    buttons->addWidget(Command2);
    buttons->addStretch();
    AddCommandButtons(buttons, Command1, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("行削除")});
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });
    // A choice of title fills the rest of the row, while Change marks the form as edited and adds
    // the next empty row.
    connect(SS1, &SpreadGrid::ComboSelChange, this, [this](int col, int row) {
        if (col == ColTitle) choose(row);
    });
    connect(SS1, &SpreadGrid::Change, this, [this](int, int row) { edited(row); });
    // Row deletion follows the cursor: with four rows it is enabled on rows 1 to 3 and disabled on
    // row 4, the empty one kept for input.
    connect(SS1, &SpreadGrid::LeaveCell, this, [this](int, int, int, int newRow, bool&) {
        if (!filling_ && newRow >= 1 && lastDataRow() > 0) Command1[2]->setEnabled(newRow < SS1->MaxRows());
    });
    resize(1000, 520);
}

void Dou_Bunken::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::RowDeleteButton);
    Label1[0]->setText(QString::number(SurveyContext.分野コード));
    Label1[1]->setText(SurveyContext.業務名);
    Label1[2]->setText(QString::number(SurveyContext.業務コード));
    Label1[3]->setText(SurveyContext.調査項目名);
    Label1[4]->setText(QString::number(SurveyContext.調査年度) + QStringLiteral("年"));
    DataLoad();
    // Freshly loaded rows are not edits, so saving starts disabled.
    Command1[0]->setEnabled(false);
}

int Dou_Bunken::lastDataRow() const
{
    // The hidden code and order columns are searched too, so a row showing nothing but holding a
    // stored order still counts as data.
    return LastRowWithDataIn(SS1, ColTitle, ColOrder);
}

// Runs when the form opens and again when the catalogue window above it closes. It discards the
// grid's contents and rebuilds them from the database.
void Dou_Bunken::DataLoad()
{
    filling_ = true;
    // The position of a document in choices_ is also its position in the title list. Both are
    // filled from the same pass and must not be sorted or filtered separately. If the read fails,
    // the list is empty.
    readCatalogue(choices_, false);
    QStringList titles;
    for (const DBunkenEntry& e : choices_) titles << e.文献名;
    SS1->SetMaxRows(0);
    SS1->SetMaxRows(1);
    SS1->SetCol(ColTitle);
    SS1->SetRow(-1);
    SS1->SetTypeComboBoxList(titles.join(QLatin1Char('\t')));
    // Having no rows and failing to read them both leave the single empty row.
    if (LoadDouBunkenRows()) {
        FillDouBunkenGrid();
        Command1[2]->setEnabled(true);
    } else {
        Command1[2]->setEnabled(false);
    }
    filling_ = false;
}

bool Dou_Bunken::LoadDouBunkenRows()
{
    rows_.clear();
    RecordsetPtr rs;
    try {
        // Opened updatable: its rows carry their identity.
        if (!OpenRecordset(kUse, rs, QStringLiteral("SELECT * FROM T_同定文献調査 WHERE 業務コード = ? ORDER BY 整列番号"), true, kRsDefault,
                           {Value(static_cast<int>(SurveyContext.業務コード))}))
            return false;
        for (; !rs->Eof(); rs->MoveNext())
            rows_.push_back({rs->Fields(QStringLiteral("文献コード")).LngOr(), rs->Fields(QStringLiteral("整列番号")).LngOr(), rs->RowId()});
        CloseRecordset(rs);
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        return false;
    }
    return !rows_.empty();
}

void Dou_Bunken::FillDouBunkenGrid()
{
    // DataLoad calls this with filling_ already set, SaveDouBunkenRows with it clear. Restoring
    // the earlier value keeps the guard up until DataLoad itself has finished.
    const bool was = filling_;
    filling_ = true;
    // Two stored rows give three grid rows, the last one empty for the next document.
    SS1->SetMaxRows(static_cast<int>(rows_.size()) + 1);
    int r = 0;
    for (const auto& [code, order, rowId] : rows_) {
        ++r;
        // A grid row can carry only a 32-bit number. A row id that is not positive or does not fit
        // is kept as 0, and DeleteDouBunkenRow then falls back to the order number.
        SS1->SetRowItemData(r, rowId > 0 && rowId <= std::numeric_limits<int32_t>::max() ? static_cast<int32_t>(rowId) : 0);
        for (int c = ColTitle; c <= ColOrder; ++c) SS1->SetText(c, r, QString());
        // Finds the document by code and selects its position. If the catalogue does not hold the
        // code, the row stays blank except for its order.
        for (size_t i = 0; i < choices_.size(); ++i) {
            if (choices_[i].文献コード != code) continue;
            SS1->SetCol(ColTitle);
            SS1->SetRow(r);
            SS1->SetTypeComboBoxCurSel(static_cast<int>(i));
            SS1->SetText(ColAuthor, r, choices_[i].著者名);
            SS1->SetText(ColYear, r, QString::number(choices_[i].発刊年１));
            SS1->SetText(ColPublisher, r, choices_[i].発行機関);
            SS1->SetText(ColTaxon, r, choices_[i].分類群);
            SS1->SetText(ColCode, r, QString::number(code));
            break;
        }
        SS1->SetText(ColOrder, r, QString::number(order));
    }
    filling_ = was;
}

void Dou_Bunken::choose(int row)
{
    SS1->SetCol(ColTitle);
    SS1->SetRow(row);
    // The position identifies the document, not the title, so two documents with the same title
    // stay distinct. The order column is left alone, which keeps it empty in a row not yet stored.
    const int pos = SS1->TypeComboBoxCurSel();
    if (pos < 0 || pos >= static_cast<int>(choices_.size())) return;
    const DBunkenEntry& e = choices_[static_cast<size_t>(pos)];
    SS1->SetText(ColAuthor, row, e.著者名);
    SS1->SetText(ColYear, row, QString::number(e.発刊年１));
    SS1->SetText(ColPublisher, row, e.発行機関);
    SS1->SetText(ColTaxon, row, e.分類群);
    SS1->SetText(ColCode, row, QString::number(e.文献コード));
}

void Dou_Bunken::edited(int row)
{
    // Cells set by the program raise the same signal as typing; filling_ keeps them from enabling
    // the save button.
    if (filling_) return;
    Command1[0]->setEnabled(true);
    Command1[2]->setEnabled(true);
    // Input in the last row uses up the empty one, so another is added: an edit in row 4 of 4
    // makes it 5. The guard covers changes signalled by the resize itself.
    if (row == SS1->MaxRows()) {
        filling_ = true;
        SS1->SetMaxRows(row + 1);
        filling_ = false;
    }
}

bool Dou_Bunken::CheckDouBunkenRows()
{
    const int last = lastDataRow();
    for (int r = 1; r <= last; ++r)
        if (!CheckGridRequired(SS1, ColTitle, r)) return false;
    // Each row is compared with those below it over the visible columns, not by code, so two
    // catalogue entries that look alike count as duplicates. The comparison stops at the first
    // differing column, and the focus goes to the later row of the pair.
    for (int i = 1; i <= last; ++i)
        for (int j = i + 1; j <= last; ++j) {
            bool same = true;
            for (int c = ColTitle; c <= ColTaxon && same; ++c) same = SS1->GetText(c, i) == SS1->GetText(c, j);
            if (same) {
                ShowErrorMessage(QStringLiteral("内容が重複している行があります。"));
                FocusGridCell(SS1, ColTitle, j);
                Command1[2]->setEnabled(j < SS1->MaxRows());
                return false;
            }
        }
    return true;
}

bool Dou_Bunken::SaveDouBunkenRows()
{
    const int last = lastDataRow();
    const Value project(static_cast<int>(SurveyContext.業務コード));
    const bool saved = InTransaction([&] {
        // The project's rows are replaced as a whole and numbered 1 to n in grid order, closing
        // gaps left by deletions. With no data rows only the delete remains and the project's list
        // becomes empty.
        AppDb.InputDb->Execute(QStringLiteral("DELETE FROM T_同定文献調査 WHERE 業務コード = ?"), {project});
        for (int r = 1; r <= last; ++r)
            AppDb.InputDb->Execute(QStringLiteral("INSERT INTO T_同定文献調査 (業務コード, 整列番号, 文献コード) VALUES (?, ?, ?)"),
                                   {project, Value(r), Value(SS1->GetText(ColCode, r).toInt())});
        return MarkTableUpdated(kUse, -1);
    });
    if (!saved) return false;
    // The inserted rows have new row ids and orders. Without this reload the grid would keep those
    // of the replaced rows, and a later row deletion would look for the wrong ones.
    LoadDouBunkenRows();
    FillDouBunkenGrid();
    return true;
}

bool Dou_Bunken::DeleteDouBunkenRow()
{
    const int n = SS1->ActiveRow();
    // The last row is the empty one for input and cannot be deleted.
    if (n < 1 || n >= SS1->MaxRows()) return false;
    if (MsgBox(QString::number(n) + QStringLiteral("行目を削除します。"), vbOKCancel | vbCritical, QStringLiteral("行削除")) != vbOK) return false;
    // These tests run while the row is still in the grid, so the last data row is the one before
    // removal.
    if (n == lastDataRow()) Command1[2]->setEnabled(false);
    if (lastDataRow() == 1) Command1[0]->setEnabled(false);
    // Rows fall into three cases: one with a row id is deleted by that id, one with only an order
    // number by project and order, and one with neither was never stored and leaves the grid
    // alone.
    const QString k = SS1->GetText(ColOrder, n);
    const Value project(static_cast<int>(SurveyContext.業務コード));
    if (const int32_t rowId = SS1->RowItemData(n); rowId > 0) {
        // The stored row the grid row shows, and no other of its number.
        if (!DeleteRecordById(kUse, QStringLiteral("SELECT * FROM T_同定文献調査 WHERE 業務コード = ?"), {project}, rowId, -1)) return false;
    } else if (!k.isEmpty() && !DeleteRecords(kUse, QStringLiteral("SELECT * FROM T_同定文献調査 WHERE 業務コード = ? AND 整列番号 = ?"), -1, true, -1,
                                              {project, Value(k.toInt())})) {
        return false;
    }
    // The guard keeps the removal from counting as an edit, since the stored row has already been
    // deleted. The remaining order numbers keep their gap until the next save.
    filling_ = true;
    RemoveGridRow(SS1, n, 1);
    filling_ = false;
    return true;
}

void Dou_Bunken::Command1_Click(int index)
{
    switch (index) {
    case 0:
        if (!CheckDouBunkenRows()) {
            Command1[2]->setEnabled(RowHasData(SS1, SS1->ActiveRow()));
            return;
        }
        // The save button is disabled only after a successful save; after a failed one the rows
        // still count as unsaved and can be saved again.
        if (SaveDouBunkenRows()) Command1[0]->setEnabled(false);
        break;
    case 1: close(); break;
    case 2: DeleteDouBunkenRow(); break;
    default: break;
    }
}

void Dou_Bunken::Command2_Click()
{
    // Closing the catalogue window reloads this grid from the database, so edits must be saved
    // before it is opened.
    if (Command1[0]->isEnabled()) {
        MsgBox(QStringLiteral("保存されていないデータがあります。") + kCrLf + QStringLiteral("一度保存をしてから再度おこなってください"), vbExclamation);
        return;
    }
    // The window has no parent and deletes itself on closing. Showing it from this form makes this
    // form the opener that gets refreshed afterwards.
    auto* w = new DBun_Catalog;
    w->ShowFrom(this);
}

}  // namespace fendle
