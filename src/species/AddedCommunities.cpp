/*
 * Lets the user add, rename and delete plant communities of their own (未掲載) beside the official
 * ones, and shows the full list in a second window. In Add_Gunraku the chosen class fills the
 * community grid, whose hidden columns carry the flag, anchor and position that the buttons need
 * later. RunAction sends a button to its action, which changes AppDb.InputDb in one transaction,
 * and then has ChooseClass read the list again. A deletion can also reset the code in the survey
 * tables that use it. Mas_Gunraku only reads.
 */
#include "species/AddedCommunities.h"

#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/InputChecks.h"
#include "foundation/MasterCache.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/SharedState.h"
#include "foundation/WindowRegistry.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"
#include "species/CatalogPosition.h"
#include "species/CodeAllocator.h"

#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace fendle {

namespace {

// The colour tells the user which rows can be renamed or deleted. Mas_Gunraku uses this one alone
// and leaves official rows uncoloured.
const QColor kAddedCommunitiesAddedColor(255, 192, 192);
const QColor kAddedCommunitiesOfficialColor(192, 255, 255);
const QString kAddedCommunitiesTable = QStringLiteral("植生群落_未掲載");

// Grid columns of SS_Gun.
enum GunCol { cName = 1, cOrder = 2, cAdded = 3, cCode = 4, cAnchor = 5, cPosition = 6, cDisplay = 7 };

// The grid colours its current cell, so column and row are set before each call. Columns count
// from 1, and hidden ones are coloured too.
void ColourRow(SpreadGrid* grid, int row, int cols, const QColor& colour)
{
    for (int c = 1; c <= cols; ++c) {
        grid->SetCol(c);
        grid->SetRow(row);
        grid->SetBackColor(colour);
    }
}

// The joiner appears only when there is a subdivision name, so a class without one shows no
// trailing separator.
QString ClassCaption(const VegetationClassRecord& r, const QString& joiner)
{
    return r.植生基本細分類名.isEmpty() ? r.植生基本分類名 : r.植生基本分類名 + joiner + r.植生基本細分類名;
}

// Swallows Enter in the name box.
class EnterSwallower : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(e)->key();
            // Returning true ends the event before the line edit sees it. Key_Return is the main
            // key and Key_Enter the one on the number pad, so both are tested.
            if (k == Qt::Key_Return || k == Qt::Key_Enter) return true;
        }
        return QObject::eventFilter(o, e);
    }
};

}  // namespace

// FindCommunityUse and DeleteAddedCommunity both walk this list. A table that stores community
// codes but is not listed would neither trigger the warning before a deletion nor have its codes
// reset.
const std::vector<CommunityUse>& CommunityUseTables()
{
    static const std::vector<CommunityUse> uses = {
        {QStringLiteral("T_植生面積"), QStringLiteral("植生群落コード")},
        {QStringLiteral("T_植生前回面積"), QStringLiteral("植生群落コード")},
        {QStringLiteral("T_植生群落"), QStringLiteral("植生群落コード")},
        {QStringLiteral("T_植生前回群落"), QStringLiteral("植生群落コード")},
        {QStringLiteral("T_植生断面調査結果"), QStringLiteral("植生群落コード")},
        // The composition quadrats keep the community of the quadrat in this column.
        {QStringLiteral("T_植物組成調査地区"), QStringLiteral("植生基本分類コード")},
    };
    return uses;
}

namespace {

// The first survey table that holds the code; empty when none.
QString FindCommunityUse(int32_t code)
{
    Database& db = *AppDb.InputDb;
    for (const CommunityUse& u : CommunityUseTables()) {
        try {
            if (!db.TableExists(u.table)) continue;
            // Table and column names cannot be bound as parameters, so they pass through the
            // database's own check before they go into the SQL. The code itself is bound.
            const QString t = db.CheckedTableName(u.table);
            const QString c = db.CheckedColumnName(t, u.column);
            const Value n = db.Scalar(QStringLiteral("SELECT Count(*) FROM [%1] WHERE [%2] = ?").arg(t, c), {code});
            if (vb::CLng(n) > 0) return t;
        } catch (const VbError&) {
            // A table that cannot be read does not use the code.
        }
    }
    return QString();
}

}  // namespace

// Resets the uses (if asked) and removes the row in one transaction, so a failure at any table
// leaves both as they were. It asks nothing: the caller confirms with the user and decides on
// clearUses. False means that the error has already been shown.
bool DeleteAddedCommunity(int32_t code, int32_t anchor, int position, bool clearUses)
{
    Database& db = *AppDb.InputDb;
    try {
        WorkspaceTransaction tx;
        tx.require();
        if (clearUses) {
            for (const CommunityUse& u : CommunityUseTables()) {
                if (!db.TableExists(u.table)) continue;
                const QString t = db.CheckedTableName(u.table);
                const QString c = db.CheckedColumnName(t, u.column);
                // The survey rows stay; only their community code becomes 0.
                db.Execute(QStringLiteral("UPDATE [%1] SET [%2] = 0 WHERE [%2] = ?").arg(t, c), {code});
            }
        }
        ErrInfo err;
        // This helper reports failure by its result and err. Throwing turns that into the same
        // path as a database error: no commit, one message, false.
        if (!DeleteAndCloseUp(db, CommunityPositionTable(), code, anchor, position, &err)) throw VbError(err);
        tx.commit();
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        return false;
    }
}

Add_Gunraku::Add_Gunraku(QWidget* parent) : FormStackWindow(parent)
{
    setObjectName(QStringLiteral("Add_Gunraku"));
    setWindowTitle(QStringLiteral("未掲載植物群落登録"));
    auto* root = new QVBoxLayout(this);
    auto* header = new QLabel(this);
    header->setPixmap(PictureStore::instance().picture(PictureStore::Title));
    root->addWidget(header);

    auto* body = new QHBoxLayout;
    SS_Kihon = new SpreadGrid(this);
    SS_Kihon->setObjectName(QStringLiteral("SS_Kihon"));
    SS_Kihon->SetMaxCols(2);
    SS_Kihon->SetHeaderText(0, 1, QStringLiteral("植生基本分類"));
    SS_Kihon->SetHeaderText(0, 2, QStringLiteral("基本分類コード"));
    SS_Kihon->SetColWidth(1, 30);
    // SetColHidden acts on the column chosen by SetCol. The hidden column 2 holds the class code
    // that ChooseClass reads back.
    SS_Kihon->SetCol(2);
    SS_Kihon->SetColHidden(true);
    SS_Kihon->SetOperationMode(OperationSingle);
    SS_Kihon->SetMaxRows(0);
    SS_Kihon->setMinimumWidth(260);
    body->addWidget(SS_Kihon, 2);

    SS_Gun = new SpreadGrid(this);
    SS_Gun->setObjectName(QStringLiteral("SS_Gun"));
    SS_Gun->SetMaxCols(7);
    // The captions stand in the order of GunCol, shifted by one: heads[3] (群落コード) belongs to cCode
    // = 4. A new column needs a change in both places and in SetMaxCols.
    const QStringList heads = {QStringLiteral("群落名"),         QStringLiteral("整列番号"),
                               QStringLiteral("未掲載フラグ"),   QStringLiteral("群落コード"),
                               QStringLiteral("追加位置群落コード"), QStringLiteral("相対追加位置"),
                               QStringLiteral("表示コード")};
    for (int c = 1; c <= 7; ++c) SS_Gun->SetHeaderText(0, c, heads[c - 1]);
    SS_Gun->SetColWidth(cName, 30);
    SS_Gun->SetColWidth(cCode, 10);
    SS_Gun->SetColWidth(cDisplay, 10);
    // Hidden, but not spare: SetButtons and EnterRow read the flag, InsertCommunity and
    // DeleteCommunity the anchor and position.
    for (int c : {cOrder, cAdded, cAnchor, cPosition}) {
        SS_Gun->SetCol(c);
        SS_Gun->SetColHidden(true);
    }
    SS_Gun->SetOperationMode(OperationSingle);
    SS_Gun->SetMaxRows(0);
    SS_Gun->setMinimumWidth(420);
    body->addWidget(SS_Gun, 3);
    root->addLayout(body, 1);

    auto* edit = new QHBoxLayout;
    edit->addWidget(new QLabel(QStringLiteral("群落名"), this));
    Txt_Gun = new QLineEdit(this);
    Txt_Gun->setObjectName(QStringLiteral("Txt_Gun"));
    SetMaxLength(Txt_Gun, 100);
    // The filter is a child of the line edit, so Qt deletes it together with the edit.
    Txt_Gun->installEventFilter(new EnterSwallower(Txt_Gun));
    edit->addWidget(Txt_Gun, 1);
    root->addLayout(edit);

    auto* buttons = new QHBoxLayout;
    // The order of the captions is the button index that RunAction switches on and SetButtons
    // enables by: 0 above, 1 below, 2 rename, 3 append, 4 delete.
    const QStringList captions = {QStringLiteral("上に追加"), QStringLiteral("下に追加"), QStringLiteral("修正"),
                                  QStringLiteral("追加"), QStringLiteral("削除")};
    for (int i = 0; i < 5; ++i) {
        Command2[i] = new QPushButton(captions[i], this);
        Command2[i]->setAutoDefault(false);
        buttons->addWidget(Command2[i]);
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { RunAction(i); });
    }
    buttons->addStretch(1);
    Command1[0] = new QPushButton(this);
    Command1[0]->setIcon(QIcon(PictureStore::instance().picture(PictureStore::ExitButton)));
    Command1[0]->setIconSize(QSize(64, 24));
    Command1[0]->setToolTip(QStringLiteral("終了"));
    Command1[0]->setAutoDefault(false);
    buttons->addWidget(Command1[0]);
    connect(Command1[0], &QPushButton::clicked, this, [this] { close(); });
    root->addLayout(buttons);
    setMinimumSize(720, 480);

    // newRow is the row being entered; values below 1 are no data row and are ignored.
    connect(SS_Kihon, &SpreadGrid::LeaveCell, this, [this](int, int, int, int newRow, bool&) {
        if (newRow > 0) ChooseClass(newRow);
    });
    connect(SS_Gun, &SpreadGrid::LeaveCell, this, [this](int, int, int, int newRow, bool&) {
        if (newRow > 0) EnterRow(newRow);
    });
}

void Add_Gunraku::Form_Load()
{
    const auto& classes = MasterCacheLists.植生基本分類マスタ;
    // The cached lists count from 1 and leave element 0 unused, so UBound is both the last index
    // and the number of classes.
    const int n = UBound(classes);
    SS_Kihon->SetMaxRows(n);
    for (int i = 1; i <= n; ++i) {
        SS_Kihon->SetText(1, i, ClassCaption(classes[size_t(i)], QStringLiteral(" - ")));
        SS_Kihon->SetText(2, i, QString::number(classes[size_t(i)].植生基本分類コード));
    }
    autoSelect_ = true;
    if (n >= 1) {
        ChooseClass(1);
        SS_Kihon->SetActiveCell(1, 1);
    } else {
        SetButtons();
    }
}

// Refills the community grid for one class row. The old rows are cleared first, so a failed load
// leaves an empty grid rather than the communities of another class.
void Add_Gunraku::ChooseClass(int row)
{
    SS_Gun->SetReDraw(false);
    SS_Gun->SetMaxRows(0);
    list_.clear();
    class_ = SS_Kihon->GetText(2, row).toInt();
    if (LoadPlantCommunityList(list_, class_)) {
        // Element 0 is unused here as well: a vector of 6 elements gives 5 rows, an empty one
        // gives 0.
        const int n = list_.empty() ? 0 : int(list_.size()) - 1;
        SS_Gun->SetMaxRows(n);
        for (int i = 1; i <= n; ++i) {
            const PlantCommunityRow& e = list_[size_t(i)];
            SS_Gun->SetText(cName, i, e.植生群落名);
            SS_Gun->SetText(cOrder, i, QString::number(e.整列順));
            // The flag is kept as text, and SetButtons and EnterRow compare with exactly "True".
            SS_Gun->SetText(cAdded, i, e.未掲載フラグ ? QStringLiteral("True") : QStringLiteral("False"));
            SS_Gun->SetText(cCode, i, QString::number(e.植生群落コード));
            SS_Gun->SetText(cAnchor, i, QString::number(e.追加位置植生群落コード));
            SS_Gun->SetText(cPosition, i, QString::number(e.相対追加位置));
            SS_Gun->SetText(cDisplay, i, e.備考);
            ColourRow(SS_Gun, i, 7, e.未掲載フラグ ? kAddedCommunitiesAddedColor : kAddedCommunitiesOfficialColor);
        }
    }
    SetButtons();
    SS_Gun->SetReDraw(true);
    // RunAction switches this off around its reload because it restores the selection itself;
    // going to row 1 here would lose the user's place.
    if (!autoSelect_) return;
    if (SS_Gun->MaxRows() > 0) {
        SS_Gun->SetActiveCell(1, 1);
        EnterRow(1);
    } else {
        Txt_Gun->clear();
    }
}

// Inserting needs a row to stand beside, so 上に追加 and 下に追加 require a filled list, and 追加 serves
// only an empty class. Renaming and deleting require an added row to be active.
void Add_Gunraku::SetButtons()
{
    const bool rows = SS_Gun->MaxRows() > 0;
    const int r = SS_Gun->ActiveRow();
    const bool added = rows && r >= 1 && SS_Gun->GetText(cAdded, r) == QStringLiteral("True");
    Command2[0]->setEnabled(rows);
    Command2[1]->setEnabled(rows);
    Command2[2]->setEnabled(added);
    Command2[3]->setEnabled(!rows);
    Command2[4]->setEnabled(added);
}

void Add_Gunraku::EnterRow(int row)
{
    if (row < 1 || row > SS_Gun->MaxRows()) return;
    // While LeaveCell is being handled the grid may still report the old row. SetButtons below
    // reads the active row, so it is moved first.
    if (SS_Gun->ActiveRow() != row) SS_Gun->SetActiveCell(1, row);
    // The name of an official community is not offered for editing, since it cannot be renamed;
    // the empty box is ready for a new name.
    if (SS_Gun->GetText(cAdded, row) == QStringLiteral("True"))
        Txt_Gun->setText(SS_Gun->GetText(cName, row));
    else
        Txt_Gun->clear();
    SetButtons();
}

// Runs one button and then puts the selection back. The active row c, the top row t and the old
// row count are noted first, because the reload empties the grid.
void Add_Gunraku::RunAction(int index)
{
    const int classRow = SS_Kihon->ActiveRow();
    int c = SS_Gun->ActiveRow();
    int t = SS_Gun->TopRow();
    const int last = SS_Gun->MaxRows();
    // Deleting (4) uses no text from the box, so only the other actions check it.
    if (index <= 3 && !CheckTextLength(Txt_Gun, true)) return;
    bool ok = false;
    switch (index) {
    case 0:
        ok = InsertCommunity(true, c);
        // The new row pushes the selected one down. With row 3 selected, the new community takes
        // row 3 and c becomes 4, so the same community stays selected.
        if (ok) ++c;
        break;
    case 1:
        ok = InsertCommunity(false, c);
        // A row added below the last one would lie under the visible part, so the view moves down
        // by one: with 10 rows, c = 10 and t = 4, t becomes 5.
        if (ok && c == last) ++t;
        break;
    case 2: ok = RenameCommunity(c); break;
    case 3: ok = AppendCommunity(); break;
    case 4:
        ok = DeleteCommunity(c);
        if (ok) {
            if (t == last) --t;
            // After the last of 10 rows is deleted, row 9 is selected. Elsewhere the following
            // community moves up into row c, which stays.
            if (c == last) --c;
        }
        break;
    default: return;
    }
    if (!ok) return;
    autoSelect_ = false;
    ChooseClass(classRow);
    autoSelect_ = true;
    if (SS_Gun->MaxRows() > 0) {
        // The list may have another length than expected after the reload, so both row numbers are
        // brought back into 1 … MaxRows.
        c = std::clamp(c, 1, SS_Gun->MaxRows());
        SS_Gun->SetTopRow(std::max(1, std::min(t, SS_Gun->MaxRows())));
        SS_Gun->SetActiveCell(1, c);
        EnterRow(c);
    } else {
        Txt_Gun->clear();
        SetButtons();
    }
}

namespace {

// Adds one community row; the caller holds the transaction.
void AddRow(Database& db, int32_t k, int32_t code, const QString& name, int32_t anchor, int position)
{
    // An empty name is stored as Null, as in RenameCommunity. 備考 takes the display code, two
    // digits for the class and three for the code's remainder by 1000: class 5 with code 5012
    // gives "05012".
    db.Execute(QStringLiteral("INSERT INTO 植生群落_未掲載 (植生基本分類コード, 植生群落コード, 植生群落名, "
                              "追加位置植生群落コード, 相対追加位置, 追加日, 備考, 正規植生群落コード) "
                              "VALUES (?, ?, ?, ?, ?, ?, ?, 0)"),
               {k, code, name.isEmpty() ? Value::null() : Value(name), anchor, position, Value(QDate::currentDate()),
                QString::asprintf("%02d%03d", int(k), int(code % 1000))});
}

// 1 done, 0 class full (rolled back, reported), -1 failed (rolled back, reported).
int RegisterCommunity(int32_t k, const QString& name, bool placed, int32_t anchor, int current, bool above)
{
    Database& db = *AppDb.InputDb;
    try {
        WorkspaceTransaction tx;
        tx.require();
        ErrInfo err;
        int n = 0;
        // Only a community placed beside another needs this. The room at position n is made before
        // AddRow uses that number.
        if (placed) {
            n = NewPosition(current, above);
            if (!MakeRoom(db, CommunityPositionTable(), anchor, n, &err)) throw VbError(err);
        }
        int32_t code = 0;
        const AllocateResult r = AllocateCode(db, CommunityCodeRange(k), &code, &err);
        if (r == AllocateResult::Failed) throw VbError(err);
        if (r == AllocateResult::Full) {
            // Takes back what MakeRoom changed. It comes before the message box, so no transaction
            // stays open while the box waits for the user.
            tx.rollback();
            MsgBox(QStringLiteral("この基本分類にはこれ以上群落を登録できません。"), vbInformation);
            return 0;
        }
        // The first community of an empty class is its own anchor at position 0, which is why the
        // code is allocated before the row is written. Communities inserted beside it later take
        // over that anchor.
        AddRow(db, k, code, name, placed ? anchor : code, n);
        tx.commit();
        return 1;
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        return -1;
    }
}

}  // namespace

bool Add_Gunraku::InsertCommunity(bool above, int row)
{
    if (row < 1 || row > SS_Gun->MaxRows()) return false;
    // The new row shares the anchor of the selected row, not its code, and its position is counted
    // from that row's position under the same anchor.
    const int32_t anchor = SS_Gun->GetText(cAnchor, row).toInt();
    const int r = SS_Gun->GetText(cPosition, row).toInt();
    // A full class changes nothing but the list is read again.
    return RegisterCommunity(class_, Txt_Gun->text(), true, anchor, r, above) >= 0;
}

bool Add_Gunraku::AppendCommunity()
{
    if (SS_Gun->MaxRows() > 0) return false;
    // With placed false the anchor, position and above arguments are not used.
    return RegisterCommunity(class_, Txt_Gun->text(), false, 0, 0, false) >= 0;
}

bool Add_Gunraku::RenameCommunity(int row)
{
    if (row < 1 || row > SS_Gun->MaxRows()) return false;
    const int32_t code = SS_Gun->GetText(cCode, row).toInt();
    try {
        WorkspaceTransaction tx;
        tx.require();
        const QString name = Txt_Gun->text();
        const long n = AppDb.InputDb->Execute(
            QStringLiteral("UPDATE 植生群落_未掲載 SET 植生群落名 = ? WHERE 植生基本分類コード = ? AND 植生群落コード = ?"),
            {name.isEmpty() ? Value::null() : Value(name), class_, code});
        // Exactly one row must have changed, else nothing is committed. On false RunAction skips
        // the reload, so the typed name stays in the box.
        if (n != 1) throw VbError(kErrInvalidArgument, QStringLiteral("修正する群落が見つかりません。"));
        tx.commit();
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        return false;
    }
}

bool Add_Gunraku::DeleteCommunity(int row)
{
    if (row < 1 || row > SS_Gun->MaxRows()) return false;
    const int32_t code = SS_Gun->GetText(cCode, row).toInt();
    const int32_t anchor = SS_Gun->GetText(cAnchor, row).toInt();
    const int r = SS_Gun->GetText(cPosition, row).toInt();
    const QString name = SS_Gun->GetText(cName, row);
    if (MsgBox(QStringLiteral("群落名[") + name + QStringLiteral("]を削除します。"), vbCritical | vbOKCancel,
               QStringLiteral("削除")) != vbOK)
        return false;
    // The second question appears only when a survey table holds the code. The same answer is
    // passed on as clearUses, so an unused community is deleted without touching those tables.
    const bool used = !FindCommunityUse(code).isEmpty();
    if (used) {
        const QString q = QStringLiteral("この群落を削除すると、現在使用している\r【") + name +
                          QStringLiteral("】のデータが全て削除されます\r処理を続けますか？");
        if (MsgBox(q, vbExclamation | vbYesNo) != vbYes) return false;
    }
    return DeleteAddedCommunity(code, anchor, r, used);
}

Mas_Gunraku::Mas_Gunraku(QWidget* parent) : FormStackWindow(parent)
{
    setObjectName(QStringLiteral("Mas_Gunraku"));
    setWindowTitle(QStringLiteral("植物群落表示"));
    auto* root = new QVBoxLayout(this);
    SS1 = new SpreadGrid(this);
    SS1->setObjectName(QStringLiteral("SS1"));
    SS1->SetMaxCols(5);
    const QStringList heads = {QStringLiteral("群落コード"), QStringLiteral("群落表示コード"),
                               QStringLiteral("植物基本分類"), QStringLiteral("植物群落名"),
                               QStringLiteral("未掲載フラグ")};
    for (int c = 1; c <= 5; ++c) SS1->SetHeaderText(0, c, heads[c - 1]);
    SS1->SetColWidth(1, 8);
    SS1->SetColWidth(2, 9);
    SS1->SetColWidth(3, 26);
    SS1->SetColWidth(4, 30);
    SS1->SetCol(5);
    SS1->SetColHidden(true);
    SS1->SetOperationMode(OperationSingle);
    SS1->SetMaxRows(0);
    root->addWidget(SS1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* header = new QLabel(this);
    header->setPixmap(PictureStore::instance().picture(PictureStore::Title));
    // Inserted at index 0, the picture stands left of the stretch and the button stays at the
    // right edge.
    buttons->insertWidget(0, header);
    Command1 = new QPushButton(QStringLiteral("終了"), this);
    Command1->setAutoDefault(false);
    buttons->addWidget(Command1);
    root->addLayout(buttons);
    connect(Command1, &QPushButton::clicked, this, [this] { close(); });
    // 6570 × 10335 twips.
    setMinimumSize(689, 438);
}

void Mas_Gunraku::Form_Load()
{
    SS1->SetHeaderText(0, 1, QStringLiteral("群落\r\nコード"));
    SS1->SetHeaderText(0, 2, QStringLiteral("群落表示\r\nコード"));
    std::vector<PlantCommunityRow> list;
    // Passes -1 where Add_Gunraku passes a class code. The rows then come from different classes,
    // so each looks up its own class name below.
    if (!LoadPlantCommunityList(list, -1)) return;
    const auto& classes = MasterCacheLists.植生基本分類マスタ;
    SS1->SetReDraw(false);
    const int n = list.empty() ? 0 : int(list.size()) - 1;
    SS1->SetMaxRows(n);
    for (int i = 1; i <= n; ++i) {
        const PlantCommunityRow& e = list[size_t(i)];
        QString cls;
        // The list carries only the class code, so the name is searched in the cached master.
        // Without a match the cell stays empty.
        for (int j = 1; j <= UBound(classes); ++j)
            if (classes[size_t(j)].植生基本分類コード == e.植生基本分類コード) {
                cls = ClassCaption(classes[size_t(j)], QStringLiteral("・"));
                break;
            }
        SS1->SetText(1, i, QString::number(e.植生群落コード));
        SS1->SetText(2, i, e.備考);
        SS1->SetText(3, i, cls);
        SS1->SetText(4, i, e.植生群落名);
        SS1->SetText(5, i, e.未掲載フラグ ? QStringLiteral("True") : QStringLiteral("False"));
        if (e.未掲載フラグ) ColourRow(SS1, i, 5, kAddedCommunitiesAddedColor);
    }
    SS1->SetReDraw(true);
}

// Registers a factory for each name, so a window is built only when its factory is called. This
// has to run before either window is opened by name.
void RegisterCommunityWindows()
{
    RegisterModelessWindow(QStringLiteral("Add_Gunraku"), [] { return new Add_Gunraku; });
    RegisterModelessWindow(QStringLiteral("Mas_Gunraku"), [] { return new Mas_Gunraku; });
}

}  // namespace fendle
