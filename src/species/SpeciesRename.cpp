/*
 * Carries a species rename from the dialog through to the data tables, and lists the renames
 * already made. ChangeSpeciesName is the centre: it picks the settings to work on, has clashes
 * found and answered before anything is written, then settles them, updates the data rows, deletes
 * the old findings and adds the history line inside one transaction. Its steps report failure by
 * returning false, and any false stops the steps after it and leaves the transaction uncommitted.
 * The rename dialog and the row selection share one current row, which takes the new name only
 * after the rename has succeeded. The history dialog reads back the lines SaveErrHistory writes.
 */
#include "species/SpeciesRename.h"

#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/InputAssist.h"
#include "foundation/InputChecks.h"
#include "foundation/ScopedTransaction.h"
#include "platform/db/Recordset.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"
#include "species/NameCheckWindow.h"
#include "species/RenameClashes.h"

#include <QDateTime>
#include <array>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace fendle {

namespace {

// Bytes (CP932) of a new species name: as many as the species cells of the
// entry grids take (80 full-width characters).
constexpr int kSpeciesNameBytes = 160;

QString speciesRenameBr(const QString& name) { return QLatin1Char('[') + name + QLatin1Char(']'); }
Value speciesRenameLng(int32_t v) { return Value(static_cast<int>(v)); }

// Throws instead of returning null, so callers can use the result directly but must be ready for
// the error. It is looked up anew on each call, so no reference outlives a change of the open
// database.
Database& speciesRenameInputDb()
{
    if (!AppDb.InputDb) throw DbError(3024, QStringLiteral("入力データベースが開かれていません。"));
    return *AppDb.InputDb;
}

// Empty until a test sets it, so ReplaceDataRowNames checks that it holds a function before
// calling it; calling an empty std::function would throw.
std::function<bool(const ErrCheckSetting&)>& renameHook()
{
    static std::function<bool(const ErrCheckSetting&)> hook;
    return hook;
}

// A column of the data table named by a setting ("Table.Column" or "Column").
QString speciesRenameDataColumn(const QString& table, const QString& spec)
{
    // The part after the last dot counts: for "A.B" the dot is at 1 and mid(2) gives "B". Without
    // a dot the index is -1 and the whole trimmed text is used. Column names cannot be bound as ?
    // parameters, so the name goes through CheckedColumnName before it becomes part of the SQL
    // text.
    const int dot = spec.lastIndexOf(QLatin1Char('.'));
    return speciesRenameInputDb().CheckedColumnName(table, dot >= 0 ? spec.mid(dot + 1).trimmed() : spec.trimmed());
}

// Lets a statement name an optional column only where the table has it. A table without a
// definition counts as not having the column.
bool speciesRenameHasColumn(const QString& table, const QString& column)
{
    const auto def = speciesRenameInputDb().TableDefinition(table);
    return def && def->field(column);
}

}  // namespace

// One row for the whole program, handed out by reference: a write through it is seen at once by
// the rename dialog, which compares the typed text with its name.
ErrCheckRow& CurrentCheckRow()
{
    static ErrCheckRow row;
    return row;
}

void SetRenameHookForTest(std::function<bool(const ErrCheckSetting&)> hook) { renameHook() = std::move(hook); }

// Within a rename this runs in the transaction ChangeSpeciesName has open, so a false here also
// undoes the renamed rows. The mode is stored as 1 for a literature session and 0 otherwise, and
// LoadHistory filters on the same two values.
bool SaveErrHistory(const NameCheckSession& session, const QString& oldName, const QString& newName)
{
    try {
        speciesRenameInputDb().Execute(QStringLiteral("INSERT INTO [T_エラーチェック履歴] ([業務コード], [変更前種名], [変更後種名], [モード], [更新日]) "
                                         "VALUES (?, ?, ?, ?, ?)"),
                          {speciesRenameLng(session.context.project), Value(oldName), Value(newName),
                           Value(session.context.literature ? 1 : 0), Value(QDateTime::currentDateTime())});
        return MarkTableUpdated(QStringLiteral("T_エラーチェック履歴"), -1);
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QStringLiteral("<SaveErrHistory>"));
        return false;
    }
}

// Conditions and parameters are added in step, because each ? is matched by position. A place view
// on a table with a project column gives name, project, ID and order number, in that order. There
// is no catch here: a database error passes to the caller, while a failed or empty read of the
// setting IDs is told through ok and empty.
RenameQuery BuildRenameQuery(const NameCheckSession& session, const ErrCheckSetting& s, const ErrCheckRow& row,
                             bool placeView)
{
    RenameQuery q;
    q.table = speciesRenameInputDb().CheckedTableName(s.結果テーブル);
    q.where = speciesRenameBr(speciesRenameDataColumn(q.table, s.種名フィールド)) + QStringLiteral(" = ?");
    q.params.push_back(Value(row.name));
    if (speciesRenameHasColumn(q.table, QStringLiteral("業務コード"))) {
        q.where += QStringLiteral(" AND [業務コード] = ?");
        q.params.push_back(speciesRenameLng(session.context.project));
    }
    if (placeView) {
        if (!s.IDフィールド.isEmpty()) {
            q.where += QStringLiteral(" AND ") + speciesRenameBr(speciesRenameDataColumn(q.table, s.IDフィールド)) + QStringLiteral(" = ?");
            q.params.push_back(speciesRenameLng(row.id));
        }
        if (!s.整列フィールド.isEmpty()) {
            q.where += QStringLiteral(" AND ") + speciesRenameBr(speciesRenameDataColumn(q.table, s.整列フィールド)) + QStringLiteral(" = ?");
            q.params.push_back(speciesRenameLng(row.orderNo));
        }
    } else if (!s.設定テーブル.isEmpty() && !s.IDフィールド.isEmpty()) {
        // A failed read of the parent's ids fails the rename: leaving the
        // condition out would rename every project's rows of that name.
        QList<Value> ids;
        if (!GetSettingIds(session, s, ids)) {
            q.ok = false;
            return q;
        }
        // With no setting IDs there is no row to rename, and the list below would become "IN ()",
        // which is not valid SQL. The caller takes this as success with nothing changed.
        if (ids.isEmpty()) {
            q.empty = true;
            return q;
        }
        QStringList marks;
        for (const Value& v : ids) {
            marks << QStringLiteral("?");
            q.params.push_back(v);
        }
        // Three IDs give "IN (?,?,?)", with their values already appended to the parameters in the
        // same order.
        q.where += QStringLiteral(" AND ") + speciesRenameBr(speciesRenameDataColumn(q.table, s.IDフィールド)) + QStringLiteral(" IN (") +
                   marks.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    return q;
}

// Touches one table and expects the caller to hold the transaction. A table with nothing to rename
// because its setting has no IDs returns true without being stamped; an update that matches no row
// still stamps the table.
bool ReplaceDataRowNames(const NameCheckSession& session, const ErrCheckSetting& s, const ErrCheckRow& row,
                         const QString& newName, bool placeView, const QMap<QString, QList<int64_t>>& left, int* renamed)
{
    try {
        if (renameHook() && !renameHook()(s)) throw DbError(3051, QStringLiteral("テスト: 更新できません。"));
        RenameQuery q = BuildRenameQuery(session, s, row, placeView);
        if (!q.ok) return false;
        if (q.empty) return true;
        // A table with no entry in left gives an empty list, and then no NOT IN condition is
        // added.
        const QList<int64_t> kept = left.value(q.table);
        if (!kept.isEmpty()) {
            QStringList marks;
            for (int64_t key : kept) {
                marks << QStringLiteral("?");
                // The key is bound as a double, which holds whole numbers exactly up to 2^53.
                q.params.push_back(Value(static_cast<double>(key)));
            }
            q.where += QStringLiteral(" AND [入力順1] NOT IN (") + marks.join(QLatin1Char(',')) + QLatin1Char(')');
        }
        // The species code belongs to the old name, so it is cleared in the same UPDATE; otherwise
        // the row would carry the new name with the old species' code.
        QString set = speciesRenameBr(speciesRenameDataColumn(q.table, s.種名フィールド)) + QStringLiteral(" = ?, [種コード] = Null");
        if (speciesRenameHasColumn(q.table, QStringLiteral("目録階層コード"))) set += QStringLiteral(", [目録階層コード] = Null");
        SqlParams params;
        // The new name must come first, since the ? in SET stands before those in WHERE. The old
        // name follows as the first parameter of the condition.
        params.push_back(Value(newName));
        params.insert(params.end(), q.params.begin(), q.params.end());
        const int n = speciesRenameInputDb().Execute(QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(speciesRenameBr(q.table), set, q.where), params);
        // Added to, not assigned, so the caller gets a total over all its settings. If two
        // settings reach the same rows, the second finds none under the old name and they are
        // counted once.
        if (renamed) *renamed += n;
        // Each table kind is stamped with the key that finds the project's rows in it.
        const std::optional<int32_t> key = ProjectStampKey(q.table);
        // A table without a stamp key makes the whole rename fail, even though its rows were just
        // updated; the caller then rolls them back.
        return key && MarkTableUpdated(q.table, *key);
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QStringLiteral("<ReplaceDataRowNames>"));
        return false;
    }
}

// Must run while row still has its old name, since the findings are looked up by it. The settings
// limit the delete to the kinds the rename worked on, and a place view narrows it to the one order
// number.
bool DeleteNameResults(const NameCheckSession& session, const std::vector<ErrCheckSetting>& settings,
                       const ErrCheckRow& row, bool placeView)
{
    // Without settings the list would be "IN ()", so there is nothing to delete and that counts as
    // success.
    if (settings.empty()) return true;
    try {
        const QString table = speciesRenameInputDb().CheckedTableName(session.resultTable);
        QString sql = QStringLiteral("DELETE FROM %1 WHERE [業務コード] = ? AND [種名] = ?").arg(speciesRenameBr(table));
        SqlParams params{speciesRenameLng(session.context.project), Value(row.name)};
        QStringList marks;
        for (const ErrCheckSetting& s : settings) {
            marks << QStringLiteral("?");
            params.push_back(speciesRenameLng(s.TableNo));
        }
        sql += QStringLiteral(" AND [調査分類] IN (") + marks.join(QLatin1Char(',')) + QLatin1Char(')');
        if (placeView) {
            sql += QStringLiteral(" AND [整列番号] = ?");
            params.push_back(speciesRenameLng(row.orderNo));
        }
        speciesRenameInputDb().Execute(sql, params);
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QStringLiteral("<DeleteNameResults>"));
        return false;
    }
}

// False means either failure or nothing renamed by choice; *cancelled tells them apart, so a
// caller that shows an error must look at it first. The row is left untouched unless the commit
// went through.
bool ChangeSpeciesName(const NameCheckSession& session, ErrCheckRow& row, const QString& newName, bool* cancelled)
{
    if (cancelled) *cancelled = false;
    // An order number other than -1 means one place was picked: a row with order number 3 and
    // table number 12 uses only the settings whose TableNo is 12. With -1 every setting of the
    // session takes part.
    const bool placeView = row.orderNo != -1;
    std::vector<ErrCheckSetting> chosen;
    for (const ErrCheckSetting& s : session.settings)
        if (!placeView || s.TableNo == row.tableNo) chosen.push_back(s);
    // A unit where the new name already stands: the surveyor says what
    // becomes of the row before anything is written.
    std::vector<RenameClash> clashes;
    // Done before the transaction opens, so it is not held open while the surveyor thinks about
    // the question.
    if (!FindRenameClashes(session, row, newName, clashes)) return false;
    ClashAnswer answer = ClashAnswer::Leave;
    if (!clashes.empty()) {
        answer = AskAboutClashes(clashes, row.name, newName);
        if (answer == ClashAnswer::Cancel) {
            if (cancelled) *cancelled = true;
            return false;
        }
    }
    bool ok = false;
    try {
        WorkspaceTransaction tx;
        tx.require();
        LeftRows left;
        // Must come before the updates: it removes the rows that were merged and fills left with
        // those that keep their name. Run afterwards, the unit would already hold the new name
        // twice.
        ok = SettleRenameClashes(clashes, answer, left);
        int renamed = 0;
        for (const ErrCheckSetting& s : chosen) {
            if (!ok) break;
            if (s.結果テーブル.isEmpty()) continue;
            if (!ReplaceDataRowNames(session, s, row, newName, placeView, left, &renamed)) {
                ok = false;
                break;
            }
        }
        // Every row the rename would change left where the new name
        // stands: nothing is renamed, so nothing is written (the findings
        // and the history stay as they were) and nothing is said to be.
        if (ok && answer == ClashAnswer::Leave && !clashes.empty() && renamed == 0) {
            if (cancelled) *cancelled = true;
            return false;  // the guard rolls back
        }
        // The && chain skips each later step once one has failed, so the history line is written
        // only after the findings are gone.
        ok = ok && DeleteNameResults(session, chosen, row, placeView);
        ok = ok && SaveErrHistory(session, row.name, newName);
        if (ok) tx.commit();  // otherwise the guard rolls every step back
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QStringLiteral("<ChangeSpeciesName>"));
        // ok may already be true when the commit itself throws, so it is reset here to keep the
        // row from taking a name that was not stored.
        ok = false;
    }
    if (ok) {
        row.name = newName;
        row.level = -1;
        row.code = 0;
        row.errClass = 0;
        row.pattern.clear();
    }
    return ok;
}

// --- All_SyuCng ---------------------------------------------------------------

SpeciesRenameDialog::SpeciesRenameDialog(ErrCheckWindow* window) : QWidget(window, Qt::Tool), window_(window)
{
    setObjectName(QStringLiteral("All_SyuCng"));
    setWindowTitle(QStringLiteral("種名変更"));
    auto* root = new QVBoxLayout(this);
    auto* frame = new QGroupBox(QStringLiteral("種名"), this);
    auto* fl = new QHBoxLayout(frame);
    txtSyuName_ = new QLineEdit(frame);
    // A longer name is refused with the length message when 変更 is pressed.
    SetMaxLength(txtSyuName_, kSpeciesNameBytes);
    fl->addWidget(txtSyuName_);
    root->addWidget(frame);
    cmdChange_ = new QPushButton(QStringLiteral("変更"), this);
    root->addWidget(cmdChange_);
    // Typing the current name back disables the button again, so a rename to the same name cannot
    // be started from it.
    connect(txtSyuName_, &QLineEdit::textChanged, this,
            [this](const QString& t) { cmdChange_->setEnabled(t != CurrentCheckRow().name); });
    connect(cmdChange_, &QPushButton::clicked, this, [this] { ChangeName(); });
    resize(320, 110);
}

void SpeciesRenameDialog::ShowFor(const ErrCheckRow& row, bool show)
{
    if (!show) {
        hide();
        return;
    }
    // Clearing the flag makes activate() load the new row. A window that is already visible gets
    // no show event from this, so activate() is called directly below; otherwise showEvent does
    // it.
    loaded_ = false;
    CurrentCheckRow() = row;
    if (isVisible()) {
        activate();
        return;
    }
    // Beside the findings list, clear of it (and of its 対処 ticks) where the
    // screen has room, as the input assistant comes up beside its cell.
    if (window_) PlaceFloatingBeside(this, window_, window_->grid());
    this->show();
}

void SpeciesRenameDialog::showEvent(QShowEvent* e)
{
    activate();
    QWidget::showEvent(e);
}

void SpeciesRenameDialog::activate()
{
    // Keeps a further show event for the same row from overwriting what the user has typed.
    if (loaded_) return;
    txtSyuName_->setText(CurrentCheckRow().name);
    // setText emits textChanged only when the text really changes. If the user typed B for row A
    // and then selects row B, no signal comes and the button would stay enabled, so it is disabled
    // here.
    cmdChange_->setEnabled(false);
    loaded_ = true;
}

bool SpeciesRenameDialog::ChangeName()
{
    // window_ is a QPointer and turns null when the check window is destroyed; without its session
    // there is nothing to rename.
    if (!window_) return false;
    if (!CheckTextLength(txtSyuName_, true)) return false;
    const QString oldName = CurrentCheckRow().name;
    const QString newName = txtSyuName_->text();
    // Works on a copy, so the shared row keeps its old name if the rename fails or is called off.
    ErrCheckRow row = CurrentCheckRow();
    // The list is refreshed only once the rename is committed.
    bool cancelled = false;
    if (ChangeSpeciesName(window_->session(), row, newName, &cancelled)) {
        CurrentCheckRow() = row;
        // The list shows the new name before the user is told.
        window_->FormRefresh();
        MsgBox(QStringLiteral("種名を変更しました。\nもう一度エラーチェックを実行して下さい。"), vbInformation,
               QStringLiteral("確認メッセージ"));
        return true;
    }
    if (cancelled) return false;  // the surveyor chose to rename nothing
    // Names both species, and is also the message for failures that show no box of their own, such
    // as a table without a stamp key.
    ShowErrorMessage(QStringLiteral("種名の変更に失敗しました。\n[") + oldName + QStringLiteral("] -> [") + newName +
                     QLatin1Char(']'));
    return false;
}

// --- All_ErrHistory -------------------------------------------------------------

ErrHistoryDialog::ErrHistoryDialog(const NameCheckSession& session, QWidget* owner) : QDialog(owner), session_(session)
{
    // The session is kept by reference, not copied, so it must outlive this dialog.
    setObjectName(QStringLiteral("All_ErrHistory"));
    setWindowTitle(QStringLiteral("修正履歴"));
    setModal(true);
    auto* root = new QVBoxLayout(this);
    ssList_ = new SpreadGrid(this);
    ssList_->SetMaxCols(3);
    ssList_->SetMaxRows(0);
    ssList_->SetOperationMode(OperationReadOnly);
    ssList_->SetHeaderText(0, 1, QStringLiteral("更新日"));
    ssList_->SetHeaderText(0, 2, QStringLiteral("変更前種名"));
    ssList_->SetHeaderText(0, 3, QStringLiteral("変更後種名"));
    ssList_->SetColWidth(1, 18);
    ssList_->SetColWidth(2, 24);
    ssList_->SetColWidth(3, 24);
    root->addWidget(ssList_, 1);
    auto* exit = new QPushButton(QStringLiteral("終了"), this);
    exit->setObjectName(QStringLiteral("cmdExit"));
    root->addWidget(exit, 0, Qt::AlignRight);
    connect(exit, &QPushButton::clicked, this, &QDialog::accept);
    resize(560, 360);
    ssList_->SetReDraw(false);
    // A failed load may have filled part of the grid, so the rows are taken away again and an
    // empty list is shown.
    if (!LoadHistory()) ssList_->SetMaxRows(0);
    ssList_->SetReDraw(true);
}

bool ErrHistoryDialog::LoadHistory()
{
    try {
        auto rs = speciesRenameInputDb().OpenRecordset(
            QStringLiteral("SELECT [更新日], [変更前種名], [変更後種名] FROM [T_エラーチェック履歴] "
                           "WHERE [業務コード] = ? AND [モード] = ? ORDER BY [更新日] DESC"),
            kRsReadOnly, {speciesRenameLng(session_.context.project), Value(session_.context.literature ? 1 : 0)});
        // The lines are collected first because the grid needs its row count before the cells are
        // filled.
        std::vector<std::array<QString, 3>> lines;
        for (; !rs->Eof(); rs->MoveNext()) {
            // A history line without a date is still listed, with an empty first cell.
            const Value d = rs->Fields(0).Value();
            lines.push_back({d.isNull() ? QString() : d.rawDate().toString(QStringLiteral("yyyy/MM/dd HH:mm:ss")),
                             rs->Fields(1).StrOr(), rs->Fields(2).StrOr()});
        }
        rs->Close();
        ssList_->SetMaxRows(static_cast<int>(lines.size()));
        // Grid rows and columns count from 1, with row 0 as the header: the first line's date,
        // lines[0][0], goes to column 1, row 1.
        for (size_t n = 0; n < lines.size(); ++n)
            for (int c = 0; c < 3; ++c) ssList_->SetText(c + 1, static_cast<int>(n) + 1, lines[n][static_cast<size_t>(c)]);
        return true;
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QStringLiteral("<LoadHistory>"));
        return false;
    }
}

}  // namespace fendle
