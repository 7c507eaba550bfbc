/*
 * Runs a grid window that edits one project's rows of a register table, driven by a list of column
 * descriptions. The constructor derives the stored field list from those descriptions, and
 * loading, showing, fetching and saving all pass row values in that field order. Stored identities
 * sit in the grid's Id column, and from them a save decides which rows to update, insert or
 * delete. The Save button's enabled state doubles as the edited flag, and loading_ keeps the
 * grid's own filling from counting as an edit. Staff and district lists must be loaded before rows
 * are shown.
 */
#include "entry/common/SpecimenRegister.h"

#include "entry/common/FormHeader.h"
#include "entry/common/ResultGrid.h"
#include "foundation/ChangeTracking.h"
#include "foundation/ComboFillers.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/GeoLists.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace fendle {

namespace {

// Identities are bound as doubles, which hold whole numbers exactly up to 2^53.
Value identity(int64_t id) { return Value(static_cast<double>(id)); }

}  // namespace

// Brings the table in line with rows and returns how many records were updated, inserted or
// deleted. With 3, 5 and 7 stored, rows holding 5 and 0, and shown holding 5 and 7, record 5 is
// updated, the 0 row is inserted, 3 is deleted and 7 is left alone. Errors are thrown part way
// through, so the caller must hold a transaction. New identities are written back into rows.
long WriteRegister(const RegisterTable& t, const Value& project, std::vector<RegisterRow>& rows, const std::set<int64_t>& shown)
{
    Database& db = *AppDb.InputDb;
    std::set<int64_t> stored;
    RecordsetPtr rs;
    if (!OpenRecordset(t.table, rs, QStringLiteral("SELECT ") + t.idColumn + QStringLiteral(" FROM ") + t.table + QStringLiteral(" WHERE 業務コード = ?"), true,
                       kRsReadOnly, {project}))
        throw VbError(3011, t.table + QStringLiteral("を開けませんでした。"));
    for (; !rs->Eof(); rs->MoveNext()) stored.insert(static_cast<int64_t>(rs->Fields(0).Value().rawNumber()));
    CloseRecordset(rs);

    // Both lists follow t.columns, so the n-th placeholder takes the n-th entry of row.values.
    // Columns A and B give "A = ?, B = ?" for the update and "?, ?" for the insert.
    QStringList sets, marks;
    for (const QString& c : t.columns) {
        sets << c + QStringLiteral(" = ?");
        marks << QStringLiteral("?");
    }
    const QString update = QStringLiteral("UPDATE ") + t.table + QStringLiteral(" SET ") + sets.join(QStringLiteral(", ")) + QStringLiteral(" WHERE ") +
                           t.idColumn + QStringLiteral(" = ? AND 業務コード = ?");
    const QString insert = QStringLiteral("INSERT INTO ") + t.table + QStringLiteral(" (業務コード, ") + t.columns.join(QStringLiteral(", ")) +
                           QStringLiteral(") VALUES (?, ") + marks.join(QStringLiteral(", ")) + QStringLiteral(")");
    long written = 0;
    std::set<int64_t> kept;
    for (RegisterRow& row : rows) {
        long n = 0;
        if (row.id > 0 && stored.count(row.id)) {
            // The parameters follow the placeholders of the update text: the values, then the
            // identity, then the project. The insert below has the project first instead.
            SqlParams all = row.values;
            all.push_back(identity(row.id));
            all.push_back(project);
            n = db.Execute(update, all);
        }
        // Also reached when the update matched no record; the row is then inserted and gets a new
        // identity in place of its old one.
        if (n == 0) {
            SqlParams all = {project};
            all.insert(all.end(), row.values.begin(), row.values.end());
            n = db.Execute(insert, all);
            if (n != 1) throw VbError(3021, t.table + QStringLiteral("の行を書き込めませんでした。"));
            // Takes the highest identity in the whole table as that of the row just inserted. This
            // relies on identities rising and on no other insert coming between the two
            // statements.
            row.id = static_cast<int64_t>(db.Scalar(QStringLiteral("SELECT Max(") + t.idColumn + QStringLiteral(") FROM ") + t.table).rawNumber());
        }
        kept.insert(row.id);
        written += n;
    }
    // Stored rows no grid row refers to any more (a register replaced by the
    // automatic fetch) leave with this save; a row emptied on screen keeps its.
    for (int64_t id : stored) {
        // kept holds what this call wrote, and shown what the grid still displays, including lines
        // without data. An identity in either set survives.
        if (kept.count(id) || shown.count(id)) continue;
        written += db.Execute(QStringLiteral("DELETE FROM ") + t.table + QStringLiteral(" WHERE ") + t.idColumn + QStringLiteral(" = ? AND 業務コード = ?"),
                              {identity(id), project});
    }
    return written;
}

// The project is part of the condition, so an identity belonging to another project selects
// nothing.
bool DeleteRegisterRow(const RegisterTable& t, const Value& project, int64_t id)
{
    return DeleteRecords(t.table, QStringLiteral("SELECT * FROM ") + t.table + QStringLiteral(" WHERE 業務コード = ? AND ") + t.idColumn + QStringLiteral(" = ?"),
                         -1, true, -1, {project, identity(id)});
}

// Collects the distinct species names that the project has in several result tables, sorted by
// name. Each table contributes one SELECT joined to the setting table, because the project number
// is held there, and UNION merges them. An empty table list succeeds with no names; false means
// the query could not be opened.
bool ReadResultSpeciesNames(const QStringList& resultTables, const QString& settingTable, int32_t project, QStringList& names)
{
    names.clear();
    QStringList parts;
    SqlParams params;
    for (const QString& results : resultTables) {
        parts << QStringLiteral("SELECT ") + results + QStringLiteral(".種名 FROM ") + settingTable + QStringLiteral(" INNER JOIN ") + results +
                     QStringLiteral(" ON ") + settingTable + QStringLiteral(".調査設定ID = ") + results + QStringLiteral(".調査設定ID WHERE ") + settingTable +
                     QStringLiteral(".業務コード = ? AND ") + results + QStringLiteral(".種名 Is Not Null");
        // Each SELECT has its own placeholder, so the project is bound once per table: three
        // tables need three parameters.
        params.push_back(Value(static_cast<int>(project)));
    }
    if (parts.isEmpty()) return true;
    RecordsetPtr rs;
    if (!OpenRecordset(resultTables.front(), rs, parts.join(QStringLiteral(" UNION ")) + QStringLiteral(" ORDER BY 種名"), false, kRsReadOnly, params))
        return false;
    // The set compares names exactly and lets the first occurrence through, so the query's sort
    // order is kept. Empty names, which the Is Not Null test lets pass, are dropped here too.
    std::set<QString> seen;
    for (; !rs->Eof(); rs->MoveNext()) {
        const QString name = rs->Fields(0).StrOr();
        if (!name.isEmpty() && seen.insert(name).second) names << name;
    }
    CloseRecordset(rs);
    return true;
}

// Replaces staff with the project's people in 整列番号 order. The list is cleared first, so after a
// failed open it is empty and not left over from another project. Database errors are shown here
// and come back as false.
bool LoadRegisterStaff(int32_t project, std::vector<RegisterStaff>& staff)
{
    staff.clear();
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(QStringLiteral("T_調査担当者"), rs, QStringLiteral("SELECT 氏名, 所属 FROM T_調査担当者 WHERE 業務コード = ? ORDER BY 整列番号"),
                           false, kRsReadOnly, {Value(static_cast<int>(project))}))
            return false;
        for (; !rs->Eof(); rs->MoveNext()) staff.push_back({rs->Fields(QStringLiteral("氏名")).StrOr(), rs->Fields(QStringLiteral("所属")).StrOr()});
        CloseRecordset(rs);
        return true;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        return false;
    }
}

// Turns typed text into a date at midnight, and empty text into an empty Value. "2024/5/3" fails
// the two-digit pattern and is read by the second one, while "2024/13/1" fails both and throws
// error 13.
Value RegisterDateValue(const QString& text)
{
    if (text.isEmpty()) return Value();
    QDate d = QDate::fromString(text, QStringLiteral("yyyy/MM/dd"));
    if (!d.isValid()) d = QDate::fromString(text, QStringLiteral("yyyy/M/d"));
    if (!d.isValid()) throw VbError(13, QStringLiteral("日付を読めません: ") + text);
    return Value(QDateTime(d, QTime(0, 0)));
}

// ---------------------------------------------------------------------------

namespace {

using RC = RegisterColumn;

// The stored columns of a register window, in the order its rows' values come.
QStringList writtenFields(const std::vector<RegisterColumn>& columns)
{
    QStringList out;
    for (const RegisterColumn& c : columns) {
        // The Id is left out because it goes into the WHERE clause, and columns without a field
        // exist on screen alone.
        if (c.kind == RC::Id || c.field.isEmpty()) continue;
        out << c.field;
        // A District column stores two fields, its own and 調査地区 directly after it. Code that
        // builds or reads a row's values must therefore handle two entries at this position, or
        // all later values shift by one.
        if (c.kind == RC::District) out << QStringLiteral("調査地区");
    }
    return out;
}

// The result is spliced into the SQL as the key column, so a register's column list needs an Id
// column.
QString idField(const std::vector<RegisterColumn>& columns)
{
    for (const RegisterColumn& c : columns)
        if (c.kind == RC::Id) return c.field;
    return QString();
}

}  // namespace

SpecimenRegisterForm::SpecimenRegisterForm(const QString& formName, const QString& caption, const QString& table, std::vector<RegisterColumn> columns,
                                           QWidget* parent)
    : EntryForm(formName, caption, parent), table_(table), columns_(std::move(columns))
{
    // Reads the member columns_, since the constructor's argument has already been moved from. It
    // has to be set before any load or save, which take their SQL fields from it.
    register_ = RegisterTable{table_, idField(columns_), writtenFields(columns_)};
    // A register leaves the menu marks as they are.
    SetRefreshMenuOnClose(false);
    build();
}

// Returns the grid column of the first column of that kind, counted from 1, so columns_[0] gives
// 1. A result of 0 means the register has no such column, and callers test for it where the column
// is optional.
int SpecimenRegisterForm::ColumnOf(RegisterColumn::Kind kind) const
{
    for (size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].kind == kind) return static_cast<int>(i) + 1;
    return 0;
}

// Code that enables or disables the Save button thereby also changes whether the form counts as
// edited.
bool SpecimenRegisterForm::Edited() const { return Command1[0]->isEnabled(); }

// Gives no categories whatever the district. The list is static because a reference to it is
// returned and must outlive the call.
const std::vector<RegisterCategory>& SpecimenRegisterForm::Categories(const RegisterDistrict*) const
{
    static const std::vector<RegisterCategory> none;
    return none;
}

// Works on one line at a time because the choices depend on that line's district; a null district
// is passed for lines without one. Each text ends with a tab, the separator of the grid's combo
// lists. The grid's current row and column are changed on the way.
void SpecimenRegisterForm::setCategoryLists(int row, const RegisterDistrict* district)
{
    for (size_t i = 0; i < columns_.size(); ++i) {
        if (columns_[i].kind != RC::Category) continue;
        QString list;
        for (const RegisterCategory& item : Categories(district)) list += item.text + u'\t';
        SS1->SetRow(row);
        SS1->SetCol(static_cast<int>(i) + 1);
        SS1->SetTypeComboBoxList(list);
    }
}

void SpecimenRegisterForm::SetColumnHidden(int col, bool hidden)
{
    // Row -1 addresses the whole column, here and in the column setup below.
    SS1->SetRow(-1);
    SS1->SetCol(col);
    SS1->SetColHidden(hidden);
}

// Creates the controls once, from columns_ alone; the project's own data and lists come later
// through InitRegister. Signals are connected at the end, after the cells have been set up.
void SpecimenRegisterForm::build()
{
    auto* root = new QVBoxLayout(this);
    AddProjectHeader(this, root, Label2, {0, 1, 2});
    SS1 = new ResultGrid(this);
    SS1->setObjectName(QStringLiteral("SS1"));
    SS1->SetSpeciesColumn(ColumnOf(RC::Species));
    SS1->SetAssistTiming(ResultGrid::AssistTiming::AfterMove);
    // The grid is given the address of the flag, so it sees each later change of loading_ without
    // being told.
    SS1->FollowLoadingFlag(&loading_);
    SS1->SetMaxCols(static_cast<int>(columns_.size()));
    SS1->SetMaxRows(1);
    for (size_t i = 0; i < columns_.size(); ++i) {
        const RegisterColumn& d = columns_[i];
        const int c = static_cast<int>(i) + 1;
        SS1->SetHeaderText(0, c, d.header);
        SS1->SetColWidth(c, d.width);
        SS1->SetRow(-1);
        SS1->SetCol(c);
        switch (d.kind) {
        case RC::District:
        case RC::River:
        // A typed column accepts text outside its list, so its value is later found by text; a
        // plain combo is read by the position chosen.
        case RC::Staff: SS1->SetCellType(d.typed ? CellTypeComboEdit : CellTypeComboBox); break;
        case RC::Category: SS1->SetCellType(CellTypeComboEdit); break;
        case RC::Date:
            // A Date column with a length is a plain text cell. Its content may thus be a string,
            // which SaveRegister has to parse.
            if (d.length > 0) {
                SS1->SetCellType(CellTypeEdit);
                SS1->SetTypeMaxEditLen(d.length);
                break;
            }
            SS1->SetCellType(CellTypeDate);
            SS1->SetTypeDateMin(QStringLiteral("19500101"));
            SS1->SetTypeDateMax(QStringLiteral("21001231"));
            break;
        case RC::Count:
            SS1->SetCellType(CellTypeInteger);
            // A limit of 500 allows -500 to 500; without a limit the range is -99999 to 99999.
            SS1->SetTypeNumberMin(d.limit > 0 ? -d.limit : -99999);
            SS1->SetTypeNumberMax(d.limit > 0 ? d.limit : 99999);
            break;
        case RC::DistrictRiver:
            SS1->SetCellType(CellTypeStaticText);
            SS1->SetLock(true);
            break;
        case RC::StaffOrg:
            SS1->SetCellType(CellTypeStaticText);
            SS1->SetLock(true);
            SS1->SetBackColor(QColor(128, 255, 255));
            break;
        // These cells are locked because their values come from loading, saving or the program,
        // not from typing.
        case RC::Layer:
        case RC::Code:
        case RC::Place:
        case RC::Id:
            SS1->SetCellType(CellTypeStaticText);
            SS1->SetLock(true);
            break;
        case RC::Text:
        case RC::Species:
            SS1->SetCellType(CellTypeEdit);
            SS1->SetTypeMaxEditLen(d.length);
            break;
        }
        if (d.kind == RC::River || d.kind == RC::DistrictRiver) SS1->SetBackColor(QColor(128, 255, 255));
        SS1->SetColHidden(d.hidden);
    }
    root->addWidget(SS1, 1);

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    const QStringList moveCaptions = {QStringLiteral("上へ移動"), QStringLiteral("下へ移動")};
    for (int i = 0; i < 2; ++i) {
        Command2[i] = new QPushButton(moveCaptions[i], this);
        Command2[i]->setObjectName(QStringLiteral("Command2(%1)").arg(i));
        buttons->addWidget(Command2[i]);
        // The index is captured by value because the loop variable is gone by the time a button is
        // clicked.
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    }
    Command3 = new QPushButton(QStringLiteral("自動取得"), this);
    Command3->setObjectName(QStringLiteral("Command3"));
    buttons->addWidget(Command3);
    connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    buttons->addStretch();
    // The order of the captions fixes the indexes used throughout: 0 saves, 1 closes, 2 deletes
    // the line.
    AddCommandButtons(buttons, Command1, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("行削除")});
    ShowTitlePictures();
    SS1->SetMoveButtons(Command2[0], Command2[1]);

    connect(SS1, &ResultGrid::CellEdited, this, [this](int col, int row) { onChange(col, row); });
    // loading_ is tested here because followChoice does not test it itself, unlike onChange.
    connect(SS1, &SpreadGrid::ComboSelChange, this, [this](int col, int row) {
        if (!loading_) followChoice(col, row);
    });
    // The last grid line is the spare one for new input, so deletion is switched off there. While
    // no line has data the button is left as it is.
    connect(SS1, &ResultGrid::ActiveRowChanged, this, [this](int, int newRow) {
        if (LastDataRow() > 0) Command1[2]->setEnabled(newRow != SS1->MaxRows());
    });
    resize(1200, 520);
}

void SpecimenRegisterForm::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::RowDeleteButton);
    InitRegister();
}

// Pointers obtained from ChosenDistrict point into districts_ and are invalid after this.
void SpecimenRegisterForm::ReleaseLists()
{
    districts_.clear();
    staff_.clear();
}

// The lists are built in the order of staff_ and districts_, so a combo position is also an index
// into those vectors. Sorting or filtering one side alone would make choices resolve to the wrong
// person or district.
void SpecimenRegisterForm::fillLists()
{
    QString staff, districts;
    for (const RegisterStaff& s : staff_) staff += s.氏名 + u'\t';
    for (const RegisterDistrict& d : districts_) districts += d.地区番号 + u'\t';
    for (size_t i = 0; i < columns_.size(); ++i) {
        const int c = static_cast<int>(i) + 1;
        SS1->SetRow(-1);
        SS1->SetCol(c);
        switch (columns_[i].kind) {
        case RC::Staff:
            if (!staff_.empty()) SS1->SetTypeComboBoxList(staff);
            break;
        case RC::District: SS1->SetTypeComboBoxList(districts); break;
        case RC::River: SetRiverComboCell(SS1, c, -1); break;
        default: break;
        }
    }
}

// Loads the window for the current project. Staff and districts come before LoadRegister, because
// showing rows fills the combos from them and resolves stored districts against them. The former
// loading_ value is put back at the end, so a call made during another load does not end that load
// early.
void SpecimenRegisterForm::InitRegister()
{
    const bool wasLoading = loading_;
    loading_ = true;
    ShowProjectHeader(Label2);
    ApplyLayout();
    LoadRegisterStaff(SurveyContext.業務コード, staff_);
    districts_.clear();
    try {
        // A failure here is reported, but the register itself is still loaded.
        LoadDistricts(districts_);
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
    }
    if (!LoadRegister()) {
        // Going through zero lines discards the old content and leaves one blank line for input.
        // The combo lists are then set again for it.
        SS1->SetMaxRows(0);
        SS1->SetMaxRows(1);
        fillLists();
        setCategoryLists(1, nullptr);
        Command1[2]->setEnabled(false);
    } else {
        Command1[2]->setEnabled(true);
    }
    SS1->SetActiveCell(FirstEntryColumn(), 1);
    SS1->FollowActiveRow();
    // Comes after all filling, so a freshly loaded register counts as unedited.
    Command1[0]->setEnabled(false);
    loading_ = wasLoading;
}

// Reads all rows into memory and closes the recordset before the grid is touched. No rows and an
// error both return false with the grid unchanged, and InitRegister then sets up the blank line.
// Ties in 整列番号 are ordered by identity, which keeps the order stable.
bool SpecimenRegisterForm::LoadRegister()
{
    std::vector<SqlParams> rows;
    std::vector<int64_t> ids;
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(table_, rs,
                           QStringLiteral("SELECT * FROM ") + table_ + QStringLiteral(" WHERE 業務コード = ? ORDER BY 整列番号, ") + register_.idColumn, true,
                           kRsReadOnly, {Value(static_cast<int>(SurveyContext.業務コード))}))
            return false;
        for (; !rs->Eof(); rs->MoveNext()) {
            SqlParams values;
            for (const QString& f : register_.columns) values.push_back(rs->Fields(f).Value());
            rows.push_back(values);
            ids.push_back(static_cast<int64_t>(rs->Fields(register_.idColumn).Value().rawNumber()));
        }
        CloseRecordset(rs);
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        return false;
    }
    if (rows.empty()) return false;
    showRows(rows, ids);
    return true;
}

// Writes stored (or fetched) rows into the grid: values in the order of
// register_.columns, identities 0 for rows not stored.
void SpecimenRegisterForm::showRows(const std::vector<SqlParams>& rows, const std::vector<int64_t>& ids)
{
    const bool wasLoading = loading_;
    loading_ = true;
    SS1->SetReDraw(false);
    SS1->SetMaxRows(0);
    // One line more than the data, as the spare line for new input.
    SS1->SetMaxRows(static_cast<int>(rows.size()) + 1);
    fillLists();
    try {
        for (size_t r = 0; r < rows.size(); ++r) {
            const int row = static_cast<int>(r) + 1;
            // Position in the row's values. It advances once for each column with a field and
            // twice for a District, matching writtenFields; the Id is taken from ids instead.
            size_t v = 0;
            // Set when the loop passes the District column, so Category columns and the river name
            // of a typed district must lie to its right. Further left they would still see null.
            const RegisterDistrict* keyed = nullptr;  // the district of the stored key
            for (size_t i = 0; i < columns_.size(); ++i) {
                const RegisterColumn& d = columns_[i];
                const int c = static_cast<int>(i) + 1;
                if (d.kind == RC::Id) {
                    SS1->SetText(c, row, ids[r] > 0 ? QString::number(ids[r]) : QString());
                    continue;
                }
                if (d.field.isEmpty()) continue;
                const Value& value = rows[r][v++].value();
                switch (d.kind) {
                case RC::Date: SS1->SetDateValue(c, row, value); break;
                case RC::District: {
                    // The stored district by its number and label together;
                    // else the first by its number, else the first by its
                    // label. A list drawn from two district tables (the base
                    // map's quadrats and cross-sections) can carry one number
                    // twice under different labels.
                    const Value& number = rows[r][v++].value();
                    // A missing label is compared as "0", so it matches a district whose label is
                    // "0".
                    const QString text = value.isNull() ? QStringLiteral("0") : vb::CStr(value);
                    int sel = -1, byNumber = -1, byLabel = -1;
                    // Suppose districts 1/"A" and 1/"B" are listed. Stored 1/"B" notes index 0 by
                    // number, then finds the full match at 1 and stops. Stored 1/"C" has no full
                    // match and falls back to index 0, the first with that number.
                    for (size_t k = 0; k < districts_.size() && sel < 0; ++k) {
                        const bool sameNumber = !number.isNull() && districts_[k].調査地区 == vb::CLng(number);
                        const bool sameLabel = districts_[k].地区番号 == text;
                        if (sameNumber && sameLabel) sel = static_cast<int>(k);
                        if (sameNumber && byNumber < 0) byNumber = static_cast<int>(k);
                        if (sameLabel && byLabel < 0) byLabel = static_cast<int>(k);
                    }
                    // The label decides alone just when no number is stored. A stored number that
                    // is not listed gives -1, even if its label is known.
                    if (sel < 0) sel = number.isNull() ? byLabel : byNumber;
                    if (sel >= 0) keyed = &districts_[static_cast<size_t>(sel)];
                    if (d.typed) {
                        // A typed cell shows the stored text of a district no longer listed.
                        SS1->SetText(c, row, keyed ? keyed->地区番号 : value.isNull() ? QString() : vb::CStr(value));
                        setCategoryLists(row, keyed);
                        break;
                    }
                    SS1->SetRow(row);
                    SS1->SetCol(c);
                    SS1->SetTypeComboBoxCurSel(sel);
                    break;
                }
                case RC::River: {
                    const int32_t code = value.isNull() ? 0 : static_cast<int32_t>(vb::CLng(value));
                    SS1->SetRow(row);
                    SS1->SetCol(c);
                    // Code 0 or null clears the choice.
                    SS1->SetTypeComboBoxCurSel(code == 0 ? -1 : FindProjectRiverIndex(code));
                    break;
                }
                case RC::DistrictRiver: {
                    QString name;
                    // With a typed district the name follows from the district found, and the
                    // stored river code is not used. Otherwise the stored code is the source, and
                    // 0 or null leaves the cell blank.
                    if (districtTyped()) {
                        if (keyed && keyed->河川コード != 0) GetRiverName(keyed->河川コード, name);
                    } else if (!value.isNull() && vb::CLng(value) != 0) {
                        GetRiverName(static_cast<int32_t>(vb::CLng(value)), name);
                    }
                    SS1->SetText(c, row, name);
                    break;
                }
                // A count of 0 is shown blank, and SaveRegister turns a blank back into 0.
                case RC::Count: SS1->SetText(c, row, value.isNull() || vb::CLng(value) == 0 ? QString() : vb::CStr(value)); break;
                case RC::Category: {
                    const int32_t code = value.isNull() ? 0 : static_cast<int32_t>(vb::CLng(value));
                    QString text;
                    // The code is looked up among the categories of this line's district, and the
                    // first match wins. A code not in the list shows as blank.
                    for (const RegisterCategory& item : Categories(keyed))
                        if (item.code == code && text.isEmpty()) text = item.text;
                    SS1->SetText(c, row, text);
                    break;
                }
                case RC::Layer: SS1->SetText(c, row, value.isNull() ? QString() : vb::CStr(value)); break;
                case RC::Code: SS1->SetText(c, row, value.isNull() || vb::CLng(value) == 0 ? QString() : vb::CStr(value)); break;
                // Shows the line's present number, not the stored value, and leaves it blank for
                // rows that are not stored yet.
                case RC::Place: SS1->SetText(c, row, ids[r] > 0 ? QString::number(row) : QString()); break;
                default: SS1->SetText(c, row, value.isNull() ? QString() : vb::CStr(value)); break;
                }
            }
        }
    } catch (const VbError& e) {
        // An error ends the filling at that cell, but the steps below still run, so redrawing and
        // the loading flag are restored.
        ShowErrorMessage(e.info(), QString());
    }
    setCategoryLists(SS1->MaxRows(), nullptr);
    SS1->SetActiveCell(FirstEntryColumn(), 1);
    SS1->SetReDraw(true);
    SS1->FollowActiveRow();
    loading_ = wasLoading;
}

// Decides whether a line counts as filled in. Kinds that the program fills or derives are passed
// over, and River is among them because choosing a district can set it. A line with just a river
// chosen is therefore empty.
bool SpecimenRegisterForm::RowHasData(int row) const
{
    for (size_t i = 0; i < columns_.size(); ++i) {
        switch (columns_[i].kind) {
        case RC::Layer:
        case RC::Code:
        case RC::Place:
        case RC::Id:
        case RC::StaffOrg:
        case RC::DistrictRiver:
        case RC::River: continue;
        default: break;
        }
        if (!SS1->GetText(static_cast<int>(i) + 1, row).isEmpty()) return true;
    }
    return false;
}

// Blank lines above the last filled one lie within this range, so they are checked and saved like
// the others.
int SpecimenRegisterForm::LastDataRow() const { return LastRowWhere(SS1, [this](int32_t r) { return RowHasData(r); }); }

void SpecimenRegisterForm::onChange(int col, int row)
{
    // Without this test, filling the grid would enable Save and overwrite loaded cells through
    // followChoice.
    if (loading_) return;
    Command1[0]->setEnabled(true);
    Command1[2]->setEnabled(true);
    followChoice(col, row);
    // A spare line added below the last one gets its category lists too.
    if (row + 1 == SS1->MaxRows()) setCategoryLists(SS1->MaxRows(), nullptr);
}

// Updates the cells that depend on the one just changed: a district sets its river and, when
// typed, its categories; a person sets the 所属 beside the name. Other columns change nothing.
void SpecimenRegisterForm::followChoice(int col, int row)
{
    if (col < 1 || col > static_cast<int>(columns_.size())) return;
    const RC::Kind kind = columns_[static_cast<size_t>(col) - 1].kind;
    const bool typed = columns_[static_cast<size_t>(col) - 1].typed;
    if (kind == RC::District && typed) {
        // The named district's river; none for a district not listed.
        const RegisterDistrict* d = ChosenDistrict(row);
        if (const int nameCol = ColumnOf(RC::DistrictRiver); nameCol > 0) {
            QString name;
            // With no district found the loop does not run, and the empty name written below
            // clears the old river.
            for (size_t i = 1; d && i < RiverList.size() && name.isEmpty(); ++i)
                if (RiverList[i].河川Index == d->河川コード) name = RiverList[i].河川名;
            SS1->SetText(nameCol, row, name);
        }
        // The district's categories; the item chosen before goes.
        setCategoryLists(row, d);
        // The old category may not exist in the new district, and its text would then be saved as
        // code 0.
        for (size_t i = 0; i < columns_.size(); ++i)
            if (columns_[i].kind == RC::Category) SS1->SetText(static_cast<int>(i) + 1, row, QString());
    } else if (kind == RC::District) {
        // The district's river, when it is one of the project's rivers.
        const int sel = SS1->ComboCurSelAt(col, row);
        // Without a valid choice the line's river stays as it was.
        if (sel < 0 || sel >= static_cast<int>(districts_.size())) return;
        const int32_t code = districts_[static_cast<size_t>(sel)].河川コード;
        if (const int riverCol = ColumnOf(RC::River); riverCol > 0) {
            const int at = FindProjectRiverIndex(code);
            // A district whose river is not in the project's list leaves the present river choice
            // alone.
            if (at < 0) return;
            SS1->SetRow(row);
            SS1->SetCol(riverCol);
            SS1->SetTypeComboBoxCurSel(at);
        } else if (const int nameCol = ColumnOf(RC::DistrictRiver); nameCol > 0) {
            for (size_t i = 1; i < RiverList.size(); ++i)
                if (RiverList[i].河川Index == code) {
                    SS1->SetText(nameCol, row, RiverList[i].河川名);
                    return;
                }
        }
    } else if (kind == RC::Staff && col < static_cast<int>(columns_.size()) && columns_[static_cast<size_t>(col)].kind == RC::StaffOrg) {
        // The person's 所属; a name not in the list has none.
        const QString name = SS1->GetText(col, row);
        // A typed name is searched for in staff_, while a plain combo already gives the index. The
        // 所属 column must be directly right of the name: columns_[col] counts from 0 and is
        // therefore the neighbour of grid column col.
        int sel = typed ? -1 : SS1->ComboCurSelAt(col, row);
        for (size_t i = 0; typed && i < staff_.size() && sel < 0; ++i)
            if (staff_[i].氏名 == name) sel = static_cast<int>(i);
        // The name is compared again so that a combo position whose text differs from the cell
        // does not supply another person's 所属.
        const bool listed = sel >= 0 && sel < static_cast<int>(staff_.size()) && staff_[static_cast<size_t>(sel)].氏名 == name;
        SS1->SetText(col + 1, row, listed ? staff_[static_cast<size_t>(sel)].所属 : QString());
    }
}

bool SpecimenRegisterForm::districtTyped() const
{
    const int col = ColumnOf(RC::District);
    return col > 0 && columns_[static_cast<size_t>(col) - 1].typed;
}

// Returns the line's district, or null when none is chosen or listed. A typed cell is matched by
// its text, so of two districts with the same 地区番号 the first is returned; a plain combo goes by
// position and can tell them apart. The pointer is valid until districts_ is reloaded or released.
const RegisterDistrict* SpecimenRegisterForm::ChosenDistrict(int row) const
{
    const int col = ColumnOf(RC::District);
    if (col > 0 && districtTyped()) {
        const QString number = SS1->GetText(col, row);
        for (const RegisterDistrict& d : districts_)
            if (!number.isEmpty() && d.地区番号 == number) return &d;
        return nullptr;
    }
    const int sel = col > 0 ? SS1->ComboCurSelAt(col, row) : -1;
    return sel >= 0 && sel < static_cast<int>(districts_.size()) ? &districts_[static_cast<size_t>(sel)] : nullptr;
}

// Handles the empty cell itself, with a message and the focus on the cell, and leaves the check of
// a filled one to CheckGridDateCell.
bool SpecimenRegisterForm::CheckRequiredDate(int col, int row)
{
    if (SS1->GetText(col, row).isEmpty()) {
        ShowErrorMessage(QStringLiteral("データを入力して下さい。"));
        FocusGridCell(SS1, col, row);
        return false;
    }
    return CheckGridDateCell(SS1, col, row, false);
}

// Stops at the first line that fails CheckRow. An empty register passes.
bool SpecimenRegisterForm::CheckRegister()
{
    const int last = LastDataRow();
    for (int r = 1; r <= last; ++r)
        if (!CheckRow(r)) return false;
    return true;
}

// Turns the grid lines into rows in the order of writtenFields, writes them in one transaction,
// then puts the resulting identities back into the grid. On an error it shows the message and
// returns false, with Save still enabled. It does not validate, so CheckRegister has to come
// first.
bool SpecimenRegisterForm::SaveRegister()
{
    const Value project(static_cast<int>(SurveyContext.業務コード));
    const int idCol = ColumnOf(RC::Id);
    const int last = LastDataRow();
    std::vector<RegisterRow> rows;
    std::set<int64_t> taken, shown;
    for (int r = 1; r <= SS1->MaxRows(); ++r)
        if (const int64_t id = SS1->GetText(idCol, r).toLongLong(); id > 0) shown.insert(id);
    try {
        for (int r = 1; r <= last; ++r) {
            RegisterRow row;
            const int64_t id = SS1->GetText(idCol, r).toLongLong();
            // A stored identity belongs to one grid row; a second row showing it is new.
            if (id > 0 && taken.insert(id).second) row.id = id;
            for (size_t i = 0; i < columns_.size(); ++i) {
                const RegisterColumn& d = columns_[i];
                const int c = static_cast<int>(i) + 1;
                if (d.kind == RC::Id || d.field.isEmpty()) continue;
                const QString text = SS1->GetText(c, r);
                switch (d.kind) {
                case RC::Date: {
                    // the stored date whole while it is shown; a typed one its day
                    const Value date = SS1->DateValue(c, r);
                    // A string means typed text and is parsed, which throws on an unreadable date
                    // and ends the save. Other values are passed on unchanged, with any time of
                    // day.
                    row.values.push_back(date.isString() ? RegisterDateValue(text) : date);
                    break;
                }
                case RC::District: {
                    // Pushes two values, the label and then the number, for the two fields of a
                    // District. An unlisted typed label is stored with an empty number. Inside
                    // this case the inner d is the district and hides the column description.
                    row.values.push_back(TextOrNull(text));
                    const RegisterDistrict* d = ChosenDistrict(r);
                    row.values.push_back(d ? Value(static_cast<int>(d->調査地区)) : Value());
                    break;
                }
                case RC::DistrictRiver: {
                    const RegisterDistrict* d = ChosenDistrict(r);
                    // River code 0 is stored as an empty value for a typed district, but as 0 for
                    // one chosen from a plain combo.
                    const bool none = !d || (d->河川コード == 0 && districtTyped());
                    row.values.push_back(none ? Value() : Value(static_cast<int>(d->河川コード)));
                    break;
                }
                case RC::Count: row.values.push_back(Value(text.isEmpty() ? 0 : static_cast<int>(vb::CLng(Value(text))))); break;
                case RC::River: {
                    const int sel = SS1->ComboCurSelAt(c, r);
                    // The combo position is translated to a river code. No choice and code 0 are
                    // both stored as an empty value.
                    const int32_t code = sel < 0 ? 0 : GetProjectRiverCode(sel).toInt();
                    row.values.push_back(code == 0 ? Value() : Value(static_cast<int>(code)));
                    break;
                }
                case RC::Layer:
                    // Blank and -1 both mean no layer and are stored as an empty value.
                    row.values.push_back(text.isEmpty() || text == QStringLiteral("-1") ? Value() : Value(static_cast<int>(vb::CLng(Value(text)))));
                    break;
                case RC::Code:
                    row.values.push_back(text.isEmpty() || text == QStringLiteral("0") ? Value() : Value(static_cast<int>(vb::CLng(Value(text)))));
                    break;
                // Stores the grid line number, so lines moved up or down get their new places with
                // the save.
                case RC::Place: row.values.push_back(Value(r)); break;
                case RC::Category: {
                    int32_t code = 0;
                    // Compares with the categories of the line's own district. Text not found
                    // there is stored as 0.
                    for (const RegisterCategory& item : Categories(ChosenDistrict(r)))
                        if (item.text == text) code = item.code;
                    row.values.push_back(Value(static_cast<int>(code)));
                    break;
                }
                default: row.values.push_back(TextOrNull(text)); break;
                }
            }
            rows.push_back(row);
        }
        WorkspaceTransaction tx;
        tx.require();
        const long written = WriteRegister(register_, project, rows, shown);
        // With stampOnlyWhenWritten_ set, a save that wrote nothing leaves the update mark alone.
        // A failed mark throws, so the rows are not committed without it.
        if ((written > 0 || !stampOnlyWhenWritten_) && !MarkTableUpdated(table_, -1))
            throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        return false;
    }
    // loading_ is raised so that writing these cells does not mark the form as edited again.
    const bool wasLoading = loading_;
    loading_ = true;
    const int placeCol = ColumnOf(RC::Place);
    for (size_t i = 0; i < rows.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        // rows has one entry for each line from 1 to last, so index i belongs to line i + 1.
        // Without the identities in the grid, the next save would insert the new lines a second
        // time.
        SS1->SetText(idCol, r, QString::number(rows[i].id));
        if (placeCol > 0) SS1->SetText(placeCol, r, QString::number(r));
    }
    loading_ = wasLoading;
    Command1[0]->setEnabled(false);
    return true;
}

// Replaces the grid content with one line per species name found in the results. Nothing is
// written yet: the old records stay in the table until a save, which removes those whose
// identities no longer appear. When no names are found or reading fails, the grid is left as it
// was.
bool SpecimenRegisterForm::FetchResultSpecies()
{
    Hourglass wait;
    QStringList names;
    try {
        if (!FetchNames(names) || names.isEmpty()) return false;
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        return false;
    }
    const int species = ColumnOf(RC::Species);
    std::vector<SqlParams> rows;
    // Identity 0 marks every line as new, so a save inserts them.
    std::vector<int64_t> ids(static_cast<size_t>(names.size()), 0);
    for (const QString& name : names) {
        SqlParams values;
        for (size_t i = 0; i < columns_.size(); ++i) {
            const RegisterColumn& d = columns_[i];
            if (d.kind == RC::Id || d.field.isEmpty()) continue;
            values.push_back(static_cast<int>(i) + 1 == species ? Value(name) : Value());
            // The second, empty entry for 調査地区 keeps the values in step with the field list.
            if (d.kind == RC::District) values.push_back(Value());
        }
        rows.push_back(values);
    }
    showRows(rows, ids);
    return true;
}

// Removes the line with loading_ raised, so that it does not count as an edit, then gives the last
// line its category lists.
void SpecimenRegisterForm::removeGridRow(int row)
{
    const bool wasLoading = loading_;
    loading_ = true;
    SS1->RemoveGridRow(row);
    setCategoryLists(SS1->MaxRows(), nullptr);
    loading_ = wasLoading;
}

// Deletes the active line after confirmation. A stored record is deleted from the table at once,
// without waiting for Save, and before the grid line goes, so a failed deletion leaves the line
// visible. A line without an identity is just removed from the grid.
bool SpecimenRegisterForm::DeleteRegisterLine()
{
    const int r = SS1->ActiveRow();
    if (r < 1) return false;
    if (MsgBox(QString::number(r) + QStringLiteral("行目を削除します。"), vbOKCancel | vbCritical, QStringLiteral("行削除")) != vbOK) return false;
    // Taken before the removal, because the button tests below compare against the state the user
    // saw.
    const int last = LastDataRow();
    const int64_t id = SS1->GetText(ColumnOf(RC::Id), r).toLongLong();
    if (id > 0 && !DeleteRegisterRow(register_, Value(static_cast<int>(SurveyContext.業務コード)), id)) return false;
    if (r == last) Command1[2]->setEnabled(false);
    // The only filled line is going and just the spare one remains, so there is nothing left to
    // save.
    if (last == 1 && SS1->MaxRows() == 2) Command1[0]->setEnabled(false);
    removeGridRow(r);
    // After the removal another line is active, and it may be blank.
    if (!RowHasData(SS1->ActiveRow())) Command1[2]->setEnabled(false);
    SS1->FollowActiveRow();
    return true;
}

void SpecimenRegisterForm::Command1_Click(int index)
{
    switch (index) {
    case 0:
        // Ends editing in the cell first, so that the check and the save read the finished text.
        SS1->SetEditMode(false);
        if (!CheckRegister()) {
            // A failed check can move the focus to the faulty cell, so the delete button is set
            // again for the line now active.
            Command1[2]->setEnabled(RowHasData(SS1->ActiveRow()));
            break;
        }
        SaveRegister();
        break;
    case 1: close(); break;
    case 2: DeleteRegisterLine(); break;
    default: break;
    }
}

// Index 0 moves the active line up and index 1 moves it down. The new order reaches the table with
// the next save.
void SpecimenRegisterForm::Command2_Click(int index)
{
    Command1[0]->setEnabled(true);
    Command1[2]->setEnabled(RowHasData(SS1->ActiveRow()));
    const int row = SS1->ActiveRow();
    if (!SS1->MoveActiveRow(index == 1)) return;
    // The category lists travel with their lines.
    for (int r : {row, index == 1 ? row + 1 : row - 1}) setCategoryLists(r, ChosenDistrict(r));
}

void SpecimenRegisterForm::Command3_Click()
{
    // Without fetched names the buttons stay as they are.
    if (!FetchResultSpecies()) return;
    Command1[2]->setEnabled(true);
    // The fetched lines exist in the grid alone, so the form has to count as edited until they are
    // saved.
    Command1[0]->setEnabled(true);
}

}  // namespace fendle
