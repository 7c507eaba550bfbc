/*
 * Runs an editable list sheet for one project, driven by a BaseMapMember whose table, columns,
 * codecs and hooks decide cell types, loading, checks and saving. Stored fields pass through
 * heldFromStored into SheetRows and by showRow into the grid; a save goes back through CheckInput,
 * collectRow and storedFromHeld, in that order. A hidden 行ID cell ties each grid row to its stored
 * row. Members with a header table also carry survey dates, a staff grid and one header row,
 * written in the same transaction as the list. While loading_ is set, cells written by code are
 * not taken for user edits.
 */
#include "entry/basemap/BaseMapListForm.h"

#include "entry/common/FormHeader.h"
#include "platform/ui/UnlistedCells.h"
#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/FocusMove.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/RecordKeys.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/MeasuredValues.h"
#include "platform/text/Vb.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGridModel.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace fendle {

namespace {

// Stamped as updated by SaveSheet after the staff rows are written, separately from the list and
// header tables.
const QString kStaffTable = QStringLiteral("T_調査担当者一覧");

Value lng(int64_t v) { return Value(static_cast<long long>(v)); }
Value integer(int32_t v) { return Value(static_cast<int>(v)); }

// Blank text and text that is no number both count as 0, so an unmeasured number cell cannot stop
// a collect. Measured cells take another path in collectRow, where blank and 0 stay apart.
double numberOf(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) return 0;
    const std::optional<double> d = vb::ParseNumber(t);
    return d ? *d : 0;
}

// A held whole number of a Value (0 for Null or text that is no number).
int32_t heldInt(const Value& v)
{
    if (v.isNull()) return 0;
    int32_t out = 0;
    if (vb::TryCLng(v, out)) return out;
    return 0;
}

}  // namespace

// The base class is initialised before m_, so the form name and caption are read before the member
// is moved. From the body on, only m_ may be used.
BaseMapListForm::BaseMapListForm(BaseMapMember member, QWidget* parent)
    : EntryForm(member.formName, member.caption, parent), m_(std::move(member))
{
    // The hidden columns follow the member's own. With five member columns and a GIS column they
    // are 6 (GIS), 7 (DataNo), 8 (整列番号) and 9 (行ID); without it the last three are 6, 7 and 8, and
    // gisCol_ is left at 0, which later code reads as "no such column".
    int col = static_cast<int>(m_.columns.size());
    if (m_.gisColumn) gisCol_ = ++col;
    dataNoCol_ = ++col;
    orderCol_ = ++col;
    rowIdCol_ = ++col;
    build();
}

// Creates the widgets once and wires their signals. Without a header table the date boxes, note
// box, staff grid and Command3 are not made, which is why the other methods test those pointers
// before using them.
void BaseMapListForm::build()
{
    auto* root = new QVBoxLayout(this);
    AddProjectHeader(this, root, Label2, {0, 1, 2});

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    auto* body = new QVBoxLayout(frame);
    root->addWidget(frame, 1);
    const bool withHeader = !m_.headerTable.isEmpty();
    if (withHeader) {
        auto* fields = new QGridLayout;
        body->addLayout(fields);
        fields->addWidget(new QLabel(QStringLiteral("調査年月日"), frame), 0, 0);
        for (int i = 0; i < 2; ++i) {
            imD_Tyosa[i] = new DateEdit(frame);
            imD_Tyosa[i]->setObjectName(QStringLiteral("imD_Tyosa(%1)").arg(i));
            // Both signals are needed: textEdited reports typing that may not yet form a date,
            // ValueChanged reports a changed value.
            connect(imD_Tyosa[i], &DateEdit::ValueChanged, this, [this] { markChanged(); });
            connect(imD_Tyosa[i], &QLineEdit::textEdited, this, [this] { markChanged(); });
        }
        fields->addWidget(imD_Tyosa[0], 0, 1);
        fields->addWidget(new QLabel(QStringLiteral("～"), frame), 0, 2);
        fields->addWidget(imD_Tyosa[1], 0, 3);
        if (m_.notes) {
            fields->addWidget(new QLabel(QStringLiteral("特記事項"), frame), 1, 0);
            Text1 = new QLineEdit(frame);
            Text1->setObjectName(QStringLiteral("Text1"));
            Text1->setMaxLength(255);
            fields->addWidget(Text1, 1, 1, 1, 5);
            // textChanged also fires on setText, so code that fills the box does so with loading_
            // set, as ShowSheet does; otherwise merely loading would enable 保存.
            connect(Text1, &QLineEdit::textChanged, this, [this] { markChanged(); });
        }
        const StaffFrame staff = MakeStaffFrame(frame, m_.table, Qt::Horizontal);
        staff.box->setObjectName(QStringLiteral("Frame2"));
        SS_Tanto_ = staff.grid;
        // The 調査者 frame asks for the staff rows it holds, no more: the room
        // left goes to the list.
        SS_Tanto_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
        Command3 = staff.rowDelete;
        fields->addWidget(staff.box, 0, 6, 2, 1);
        connect(SS_Tanto_, &SS_Tanto::StaffEdited, this, [this] { markChanged(); });
        connect(Command3, &QPushButton::clicked, this, [this] { Command3_Click(); });
    }

    ssList = new SpreadGrid(frame);
    ssList->setObjectName(QStringLiteral("ssList"));
    ssList->SetShownRows(kListShownRows);
    body->addWidget(ssList, 1);
    auto* rowButtons = new QHBoxLayout;
    body->addLayout(rowButtons);
    const QString moves[2] = {QStringLiteral("上へ移動"), QStringLiteral("下へ移動")};
    // Index 0 moves up and 1 moves down; Command2_Click derives the direction from this index.
    for (int i = 0; i < 2; ++i) {
        Command2[i] = new QPushButton(moves[i], frame);
        Command2[i]->setObjectName(QStringLiteral("Command2(%1)").arg(i));
        rowButtons->addWidget(Command2[i]);
        connect(Command2[i], &QPushButton::clicked, this, [this, i] { Command2_Click(i); });
    }
    rowButtons->addStretch();

    auto* commands = new QHBoxLayout;
    root->addLayout(commands);
    // The command buttons stand at the right end of the row, as on every form.
    commands->addStretch();
    // The order fixes the indices used everywhere else: 0 保存, 1 終了, 2 行削除, 3 削除. Command1_Click
    // switches on the same numbers.
    AddCommandButtons(commands, Command1, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("行削除"), QStringLiteral("削除")});
    ShowTitlePictures(DataFormTitleArray());
    // 行削除 (list) sits with the grid.
    commands->removeWidget(Command1[2]);
    // Removing a widget from a layout does not delete it, so the button keeps its index in
    // Command1 and only changes its place on the form.
    rowButtons->insertWidget(0, Command1[2]);

    setColumnTypes();
    AttachGridEditMenu(ssList, QStringLiteral("MM"));
    AppendOnTypingInTextCells(ssList);
    connect(ssList, &SpreadGrid::Change, this, [this](int col, int row) { onListChange(col, row); });
    connect(ssList, &SpreadGrid::LeaveCell, this, [this](int, int, int, int newRow, bool&) { onListLeave(newRow); });
    connect(ssList, &SpreadGrid::KeyDown, this, [this](int& keyCode, int shift) { onKeyDown(keyCode, shift); });
    // Grid columns count from 1 while m_.columns counts from 0, hence i + 1. The same shift recurs
    // in every loop over the member's columns.
    std::vector<int> masterCols;
    for (int i = 0; i < static_cast<int>(m_.columns.size()); ++i)
        if (m_.columns[static_cast<size_t>(i)].codec == BmCodec::MasterCode || m_.columns[static_cast<size_t>(i)].codec == BmCodec::RowMasterCode)
            masterCols.push_back(i + 1);
    // unlisted_ holds codes that their combo lists do not offer. It gets a callback that reads a
    // grid row's 行ID and another that tells whether the form is loading.
    unlisted_ = new UnlistedCells(ssList, masterCols, [this](int row) { return ssList->GetText(rowIdCol_, row).toLongLong(); }, [this] { return loading_; });
    // Answers for a column whether it is in deleteClears, the list onKeyDown consults before it
    // empties a cell.
    unlisted_->Watch([this](int col, int) { return std::find(m_.deleteClears.begin(), m_.deleteClears.end(), col) != m_.deleteClears.end(); });
    resize(1100, withHeader ? 560 : 420);
}

void BaseMapListForm::setColumnTypes()
{
    ssList->SetMaxCols(LastCol());
    ssList->SetMaxRows(1);
    for (int i = 0; i < static_cast<int>(m_.columns.size()); ++i) {
        const BmColumn& c = m_.columns[static_cast<size_t>(i)];
        const int col = i + 1;
        ssList->SetCol(col);
        // Row -1 addresses the whole column. The types are set just once, in build(); ShowSheet
        // and ClearForm drop and recreate rows without coming back here.
        ssList->SetRow(-1);
        switch (c.codec) {
        case BmCodec::Flag: ssList->SetCellType(CellTypeCheckBox); break;
        case BmCodec::Double:
        case BmCodec::Long:
        case BmCodec::TextOrZero:
            // The number of decimals, not the codec, picks the cell type: a Double column with no
            // decimals gets an integer cell, and TextOrZero, though stored as text, is typed in as
            // a number.
            ssList->SetCellType(c.decimals > 0 ? CellTypeFloat : CellTypeInteger);
            ssList->SetTypeNumberMin(c.min);
            ssList->SetTypeNumberMax(c.max);
            if (c.decimals > 0) ssList->SetTypeFloatDecimalPlaces(c.decimals);
            break;
        case BmCodec::Text:
            ssList->SetCellType(CellTypeEdit);
            ssList->SetTypeMaxEditLen(c.editLength);
            break;
        case BmCodec::PositionPlusOne:
        case BmCodec::Presence:
        case BmCodec::MasterCode:
        case BmCodec::RowMasterCode:
            ssList->SetCellType(CellTypeComboBox);
            // For the two master codecs this is only a starting list. InitForm replaces it for
            // MasterCode columns, and showRow gives each row its own list for RowMasterCode.
            ssList->SetTypeComboBoxList(c.items.join(QLatin1Char('\t')));
            break;
        }
        ssList->SetColWidth(col, c.width);
    }
    // These cells are locked and hidden but not idle: collectRow and deleteListRow read the row's
    // identity back from them, so code that fills a row has to fill them too.
    for (int col : {gisCol_, dataNoCol_, orderCol_, rowIdCol_}) {
        if (col == 0) continue;
        ssList->SetCol(col);
        ssList->SetRow(-1);
        ssList->SetCellType(col == gisCol_ ? CellTypeEdit : CellTypeInteger);
        ssList->SetLock(true);
        ssList->SetColHidden(true);
        ssList->SetColWidth(col, 0);
    }
    ssList->SetHeaderText(0, dataNoCol_, QStringLiteral("DataNo"));
    ssList->SetHeaderText(0, orderCol_, QStringLiteral("整列番号"));
    ssList->SetHeaderText(0, rowIdCol_, QStringLiteral("行ID"));
}

// An unknown key yields a shared empty list, so callers need no null test. The object is static
// because a reference is returned. A reference to a real list holds only until InitForm clears
// lists_.
const CodeChoiceList& BaseMapListForm::ChoiceList(const QString& key) const
{
    static const CodeChoiceList none;
    auto it = lists_.find(key);
    return it == lists_.end() ? none : it->second;
}

// Moves the grid's current Col and Row as a side effect. A caller that goes on to set a selection
// should address its cell again, as showRow does.
void BaseMapListForm::SetRowList(int col, int row, const QString& tabbed)
{
    ssList->SetCol(col);
    ssList->SetRow(row);
    ssList->SetTypeComboBoxList(tabbed);
}

// Empty text and "0" both mean unticked; other text counts as ticked. SetChecked writes "1" or
// empty text, which fits this reading.
bool BaseMapListForm::IsChecked(int col, int row) const
{
    const QString t = ssList->GetText(col, row);
    return !t.isEmpty() && t != QStringLiteral("0");
}

void BaseMapListForm::SetChecked(int col, int row, bool on) { ssList->SetText(col, row, on ? QStringLiteral("1") : QString()); }

// Looks only at the member's own columns, so a row holding nothing but a 行ID or 整列番号 counts as
// empty. Unticked boxes do not count as data either.
bool BaseMapListForm::ListRowHasData(int row) const
{
    for (int i = 0; i < static_cast<int>(m_.columns.size()); ++i) {
        const int col = i + 1;
        const BmColumn& c = m_.columns[static_cast<size_t>(i)];
        if (c.codec == BmCodec::Flag) {
            if (IsChecked(col, row)) return true;
        } else if (!ssList->GetText(col, row).trimmed().isEmpty() || ssList->CellKeepsCode(col, row)) {
            return true;  // a text, or a stored code its list does not offer
        }
    }
    return false;
}

// Empty rows at the end are left out, but an empty row between filled ones is not: with rows 1 and
// 3 filled the result is 3. Callers read 0 as an empty list.
int BaseMapListForm::LastDataRow() const
{
    return LastRowWhere(ssList, [this](int32_t r) { return ListRowHasData(r); });
}

// --------------------------------------------------------------------------
// Load

void BaseMapListForm::Form_Load()
{
    // Stays set for the whole load, since filling cells, dates and notes would otherwise run the
    // change handlers.
    loading_ = true;
    const int pictures[4] = {PictureStore::SaveButton, PictureStore::ExitButton, PictureStore::RowDeleteButton, PictureStore::DeleteButton};
    for (int i = 0; i < 4; ++i) {
        SetButtonPicture(Command1[i], pictures[i]);
        Command1[i]->setMinimumSize(64, 44);
    }
    // Has to come before LoadSheet and ShowSheet: showRow finds combo positions in the choice
    // lists that are built here.
    InitForm();
    if (LoadSheet()) {
        ShowSheet();
    } else {
        ClearForm();
        Command1[2]->setEnabled(false);
        Command1[3]->setEnabled(false);
        if (Command3) Command3->setEnabled(false);
    }
    SetMoveButtons(ssList->ActiveRow(), ssList, {Command2[0], Command2[1]});
    // ShowSheet calls RefreshButtons, which enables 保存, so the button is switched off afterwards:
    // a freshly loaded sheet has nothing to save.
    Command1[0]->setEnabled(false);
    loading_ = false;
}

void BaseMapListForm::InitForm()
{
    ShowProjectHeader(Label2);
    SetListHeader();
    // The lists are rebuilt on each load. MasterCode columns then receive one list for all their
    // rows; RowMasterCode columns are skipped because their list depends on the row.
    lists_.clear();
    if (m_.buildLists) m_.buildLists(lists_);
    for (int i = 0; i < static_cast<int>(m_.columns.size()); ++i) {
        const BmColumn& c = m_.columns[static_cast<size_t>(i)];
        if (c.codec != BmCodec::MasterCode) continue;
        ssList->SetCol(i + 1);
        ssList->SetRow(-1);
        ssList->SetTypeComboBoxList(ChoiceList(c.master).Joined());
    }
    if (SS_Tanto_) {
        SS_Tanto_->SetLoading(true);
        SS_Tanto_->Prepare(ReadProjectStaff(CurrentGyomu.業務コード), SS_Tanto::Names::FromList);
        SS_Tanto_->SetLoading(false);
    }
}

// Can be run again at any time after ResetListHeader has removed the merged cells, which is how
// Command2_Click restores a header of several rows after a move.
bool BaseMapListForm::SetListHeader()
{
    ssList->SetColHeaderRows(m_.headerRows);
    for (const BmHeaderCell& h : m_.header) {
        ssList->SetHeaderText(h.row, h.col, h.text);
        if (h.rowSpan > 1 || h.colSpan > 1) ssList->AddHeaderSpan(h.row, h.col, h.rowSpan, h.colSpan);
    }
    // Column 0 is the row header; its corner cell is merged over all header rows.
    if (m_.headerRows > 1) ssList->AddHeaderSpan(0, 0, m_.headerRows, 1);
    return true;
}

// Folds the header to a single row while a grid row is moved. Pair it with SetListHeader, or the
// extra header rows and merged cells stay away.
bool BaseMapListForm::ResetListHeader()
{
    ssList->SetColHeaderRows(1);
    // The merged header cells go with the extra rows.
    if (auto* model = qobject_cast<SpreadModel*>(ssList->model())) {
        // Spans from column 0 to LastCol() go, the corner included, so that SetListHeader can add
        // the same ones again without doubling them.
        auto& spans = model->spans;
        spans.erase(std::remove_if(spans.begin(), spans.end(), [this](const HeaderSpan& h) { return h.col >= 0 && h.col <= LastCol(); }),
                    spans.end());
    }
    // The spans were changed directly in the model, so the header is asked to repaint itself.
    ssList->horizontalHeader()->viewport()->update();
    return true;
}

// Returns false when the member has no staff grid. SaveSheet treats false as an error, whereas the
// delete paths go on with table number 0.
bool BaseMapListForm::staffTableNumber(int32_t& number)
{
    if (!SS_Tanto_) return false;
    return SS_Tanto_->TableNumber(number);
}

StaffKey BaseMapListForm::staffKey(int32_t tableNo) const { return StaffKey::Sheet(SurveyContext.業務コード, tableNo); }

// Turns a stored field into the form kept in SheetRows. Measured columns keep Null, meaning not
// taken, apart from 0; the others replace Null with a default so that later steps need not handle
// it.
Value BaseMapListForm::heldFromStored(const BmColumn& c, const Value& v) const
{
    switch (c.codec) {
    case BmCodec::Flag: {
        if (v.isNull()) return integer(0);
        double d = 0;
        // Every non-zero number becomes 1, so a stored -1 is held as ticked just like 1. Text that
        // is no number is held as unticked.
        return integer(vb::TryCDbl(v, d) && d != 0 ? 1 : 0);
    }
    case BmCodec::Double: {
        if (c.measured) return StoredMeasure(v);
        double d = 0;
        return Value(v.isNull() || !vb::TryCDbl(v, d) ? 0.0 : d);
    }
    case BmCodec::Long: return c.measured ? WholeMeasure(v) : integer(heldInt(v));
    case BmCodec::Text: return Value(v.isNull() ? QString() : vb::CStr(v));
    case BmCodec::TextOrZero:
        if (c.measured) return v.isNull() ? Value::null() : Value(vb::CStr(v));
        return Value(v.isNull() ? QStringLiteral("0") : vb::CStr(v));
    case BmCodec::PositionPlusOne:
    case BmCodec::MasterCode:
    // Null is held as the column's own none value, which storedFromHeld can turn back into Null
    // for master codes when noneAsNull is set.
    case BmCodec::RowMasterCode: return integer(v.isNull() ? c.none : heldInt(v));
    // Null and blank text mean position 0. A stored "2" is held as 2 and selects the third item of
    // the list.
    case BmCodec::Presence: return integer(v.isNull() || vb::CStr(v).trimmed().isEmpty() ? 0 : heldInt(v));
    }
    return v;
}

// The way back from SheetRows to the table. Each codec here has to mirror its case in
// heldFromStored, or loading and saving an untouched row would change its data.
Value BaseMapListForm::storedFromHeld(const BmColumn& c, const Value& v) const
{
    switch (c.codec) {
    case BmCodec::Flag:
    case BmCodec::PositionPlusOne: return integer(heldInt(v));
    case BmCodec::Long: return c.measured ? WholeMeasure(v) : integer(heldInt(v));
    case BmCodec::Double: return c.measured ? StoredMeasure(v) : Value(vb::CDbl(v));
    case BmCodec::Text: return TextOrNull(v.isNull() ? QString() : vb::CStr(v));
    case BmCodec::TextOrZero: {
        const QString t = v.isNull() ? QString() : vb::CStr(v);
        // An emptied cell is written as Null in a measured column and as the number 0 otherwise,
        // matching the "0" that heldFromStored makes of Null.
        if (t.trimmed().isEmpty()) return c.measured ? Value::null() : integer(0);
        return Value(t);
    }
    case BmCodec::Presence: {
        const int32_t p = heldInt(v);
        // Position 2 is written as the text "2". Position 0 and no selection (negative) are both
        // written as the number 0.
        return p >= 1 ? Value(QString::number(p)) : integer(0);
    }
    case BmCodec::MasterCode:
    case BmCodec::RowMasterCode: {
        const int32_t code = heldInt(v);
        // The none code turns into Null only where the column asks for it; elsewhere the code
        // itself is stored.
        return code == c.none && c.noneAsNull ? Value::null() : integer(code);
    }
    }
    return v;
}

// Returns false after an error and, for members without a header table, also when no row was
// found. Form_Load then clears the form and disables the delete buttons.
bool BaseMapListForm::LoadSheet()
{
    SheetRows.clear();
    SheetStaff.clear();
    StartDateText.clear();
    EndDateText.clear();
    NotesText.clear();
    const int32_t project = SurveyContext.業務コード;
    RecordsetPtr rs;
    try {
        if (OpenRecordset(m_.table, rs, QStringLiteral("SELECT * FROM ") + m_.table + QStringLiteral(" WHERE 業務コード = ? ORDER BY 整列番号"), true,
                          kRsReadOnly, {integer(project)})) {
            for (; !rs->Eof(); rs->MoveNext()) {
                SheetRow r;
                // Values are pushed in column order, so values[i] belongs to m_.columns[i] in
                // every later step.
                for (const BmColumn& c : m_.columns) r.values.push_back(heldFromStored(c, rs->Fields(c.field).Value()));
                if (!m_.gisTable.isEmpty()) r.gisKey = rs->Fields(QStringLiteral("GISリンクキー")).StrOr();
                r.dataNo = rs->Fields(QStringLiteral("データ番号")).LngOr(0);
                r.order = rs->Fields(QStringLiteral("整列番号")).LngOr(0);
                r.rowId = vb::CLng(rs->Fields(QStringLiteral("行ID")).Value());
                SheetRows.push_back(r);
            }
            CloseRecordset(rs);
        }
        if (!m_.headerTable.isEmpty()) {
            if (OpenRecordset(m_.headerTable, rs, QStringLiteral("SELECT * FROM ") + m_.headerTable + QStringLiteral(" WHERE 業務コード = ?"), true,
                              kRsReadOnly, {integer(project)})) {
                // A project that was never saved has no header row yet; the texts cleared above
                // then stay empty and the load still succeeds.
                if (!rs->Eof()) {
                    StartDateText = rs->Fields(QStringLiteral("調査開始年月日")).StrOr();
                    EndDateText = rs->Fields(QStringLiteral("調査終了年月日")).StrOr();
                    if (m_.notes) NotesText = rs->Fields(QStringLiteral("特記事項")).StrOr();
                }
                CloseRecordset(rs);
            }
            int32_t tableNo = 0;
            if (staffTableNumber(tableNo)) SheetStaff = ReadStaff(staffKey(tableNo));
        }
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
    // The stations keep the reading "rows were found".
    return m_.headerTable.isEmpty() ? !SheetRows.empty() : true;
}

// Writes one held row into the grid. Callers set loading_ first, because each cell written here
// could otherwise start the change handlers.
void BaseMapListForm::showRow(int row, const SheetRow& r)
{
    for (int i = 0; i < static_cast<int>(m_.columns.size()) && i < static_cast<int>(r.values.size()); ++i) {
        const BmColumn& c = m_.columns[static_cast<size_t>(i)];
        const int col = i + 1;
        const Value& v = r.values[static_cast<size_t>(i)];
        switch (c.codec) {
        case BmCodec::Flag: SetChecked(col, row, heldInt(v) != 0); break;
        case BmCodec::Double:
        case BmCodec::Long: {
            // A measurement not taken (Null) shows empty, a stored 0 shows 0.
            if (c.measured) {
                ssList->SetText(col, row, MeasuredCellText(v));
                break;
            }
            if (v.isNull()) {
                ssList->SetText(col, row, QString());
                break;
            }
            const double d = vb::CDbl(v);
            // A 0 may be shown as an empty cell. Nothing is lost by that, since collectRow reads
            // an empty unmeasured cell as 0 again.
            ssList->SetText(col, row, d == 0 && c.zeroShownEmpty ? QString() : vb::NumberText(d));
            break;
        }
        case BmCodec::Text:
        case BmCodec::TextOrZero: ssList->SetText(col, row, v.isNull() ? QString() : vb::CStr(v)); break;
        case BmCodec::PositionPlusOne: {
            ssList->SetCol(col);
            ssList->SetRow(row);
            const int32_t held = heldInt(v);
            // The held value counts from 1 and the combo from 0: held 1 selects the first item.
            // With three items, a held 4 selects none.
            ssList->SetTypeComboBoxCurSel(held >= 1 && held <= c.items.size() ? held - 1 : -1);
            break;
        }
        case BmCodec::Presence: {
            ssList->SetCol(col);
            ssList->SetRow(row);
            const int32_t held = heldInt(v);
            // Here the held value is the combo position itself, without the shift by one used for
            // PositionPlusOne.
            ssList->SetTypeComboBoxCurSel(held >= 0 && held < c.items.size() ? held : -1);
            break;
        }
        case BmCodec::MasterCode:
        case BmCodec::RowMasterCode: {
            // The rowList hook is called while the row is being filled from left to right, so at
            // this point it finds only the columns before this one already written.
            const CodeChoiceList* list = c.codec == BmCodec::MasterCode ? &ChoiceList(c.master) : (m_.rowList ? m_.rowList(*this, row) : nullptr);
            // The row's list has to be in place before the position is selected, since the
            // position refers to that list.
            if (c.codec == BmCodec::RowMasterCode) SetRowList(col, row, list ? list->Joined() : QString());  // the row's own list
            ssList->SetCol(col);
            ssList->SetRow(row);
            ssList->SetTypeComboBoxCurSel(list ? list->PositionOfCode(heldInt(v)) : -1);
            break;
        }
        }
    }
    if (gisCol_) ssList->SetText(gisCol_, row, r.gisKey);
    ssList->SetText(dataNoCol_, row, QString::number(r.dataNo));
    // Numbers of 0 are shown as empty text, and collectRow turns empty text back into 0. A row
    // without a 行ID is therefore taken for a new one.
    ssList->SetText(orderCol_, row, r.order > 0 ? QString::number(r.order) : QString());
    ssList->SetText(rowIdCol_, row, r.rowId > 0 ? QString::number(r.rowId) : QString());
    // A stored master code the list (or the row's own list) does not offer:
    // the cell shows none and the code is kept for the save.
    for (int i = 0; i < static_cast<int>(m_.columns.size()) && i < static_cast<int>(r.values.size()); ++i) {
        // This pass comes after the 行ID cell is written, because unlisted_ reads a row's identity
        // from that cell through the callback given in build().
        const BmColumn& c = m_.columns[static_cast<size_t>(i)];
        const Value& v = r.values[static_cast<size_t>(i)];
        if (c.codec == BmCodec::MasterCode || c.codec == BmCodec::RowMasterCode)
            unlisted_->Keep(row, i + 1, v.isNull() ? c.none : heldInt(v), c.none);
    }
}

// The form's methods take column then row, while unlisted_ takes row then column; DropUnlisted
// swaps them in the same way.
bool BaseMapListForm::KeepsUnlisted(int col, int row) const { return unlisted_->Keeps(row, col); }

void BaseMapListForm::DropUnlisted(int col, int row) { unlisted_->Drop(row, col); }

void BaseMapListForm::ShowSheet()
{
    // The old value is put back at the end instead of false, so that a call from within Form_Load
    // does not end the loading state too early.
    const bool was = loading_;
    loading_ = true;
    unlisted_->Clear();
    // Going through 0 rows discards the old cells. One empty row is then added for new entries:
    // three stored rows give a grid of four.
    ssList->SetMaxRows(0);
    ssList->SetMaxRows(static_cast<int>(SheetRows.size()) + 1);
    for (size_t i = 0; i < SheetRows.size(); ++i) showRow(static_cast<int>(i) + 1, SheetRows[i]);
    if (SS_Tanto_) {
        SS_Tanto_->SetLoading(true);
        SS_Tanto_->ShowEntries(SheetStaff);
        SS_Tanto_->SetLoading(false);
        for (int i = 0; i < 2; ++i) imD_Tyosa[i]->SetStoredValue(Value((i == 0 ? StartDateText : EndDateText)));
        if (Text1) Text1->setText(NotesText);
    }
    RefreshButtons();
    if (m_.refreshLocks) m_.refreshLocks(*this);
    SetMoveButtons(ssList->ActiveRow(), ssList, {Command2[0], Command2[1]});
    loading_ = was;
}

// Reads one grid row back into held values, the reverse of showRow. It can throw a VbError for a
// measured cell that holds no number, which CollectSheet catches.
SheetRow BaseMapListForm::collectRow(int row) const
{
    SheetRow r;
    for (int i = 0; i < static_cast<int>(m_.columns.size()); ++i) {
        const BmColumn& c = m_.columns[static_cast<size_t>(i)];
        const int col = i + 1;
        const QString text = ssList->GetText(col, row);
        switch (c.codec) {
        case BmCodec::Flag: r.values.push_back(integer(IsChecked(col, row) ? 1 : 0)); break;
        case BmCodec::Double: r.values.push_back(c.measured ? MeasuredCellValue(text) : Value(numberOf(text))); break;
        case BmCodec::Long:
            // Halves go to the even neighbour: 2.5 becomes 2 and 3.5 becomes 4.
            r.values.push_back(c.measured ? MeasuredCellWhole(text) : integer(static_cast<int32_t>(vb::RoundHalfEven(numberOf(text)))));
            break;
        case BmCodec::Text: r.values.push_back(Value(text)); break;
        case BmCodec::TextOrZero: r.values.push_back(Value(text.trimmed())); break;
        case BmCodec::PositionPlusOne: {
            const int sel = ssList->ComboCurSelAt(col, row);
            r.values.push_back(integer(sel >= 0 ? sel + 1 : c.none));
            break;
        }
        // No selection is held as a negative position, which storedFromHeld writes as 0.
        case BmCodec::Presence: r.values.push_back(integer(ssList->ComboCurSelAt(col, row))); break;
        case BmCodec::MasterCode:
        case BmCodec::RowMasterCode: {
            // Has to be the same list showRow used, as the selected position is turned into a code
            // through it.
            const CodeChoiceList* list = c.codec == BmCodec::MasterCode ? &ChoiceList(c.master) : (m_.rowList ? m_.rowList(*this, row) : nullptr);
            const int sel = ssList->ComboCurSelAt(col, row);
            // Without a selection the code kept by unlisted_ is used, or c.none if there is none.
            // A stored code the list does not offer thus survives a save even though its cell
            // looks empty.
            r.values.push_back(integer(list && sel >= 0 ? list->CodeAtPosition(sel) : unlisted_->Code(row, col, c.none)));
            break;
        }
        }
    }
    if (gisCol_) r.gisKey = ssList->GetText(gisCol_, row);
    r.dataNo = ssList->GetText(dataNoCol_, row).toInt();
    r.order = ssList->GetText(orderCol_, row).toInt();
    r.rowId = ssList->GetText(rowIdCol_, row).toLongLong();
    return r;
}

// Grid row n becomes SheetRows[n - 1], empty rows in between included. SaveSheet relies on this
// when it numbers the rows and writes their numbers back to the grid.
bool BaseMapListForm::CollectSheet()
{
    SheetRows.clear();
    const int last = LastDataRow();
    try {
        // A measured cell holding no number (which CheckInput refuses) ends the collect.
        for (int row = 1; row <= last; ++row) SheetRows.push_back(collectRow(row));
    } catch (const VbError& e) {
        // Drops the rows gathered so far, so that a half-collected sheet cannot be saved.
        SheetRows.clear();
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
    if (SS_Tanto_) {
        SheetStaff = SS_Tanto_->CollectEntries();
        // the boxes' texts: a stored one as it was read (one that holds no
        // date too), a typed date "yyyy/mm/dd"
        StartDateText = imD_Tyosa[0]->text();
        EndDateText = imD_Tyosa[1]->text();
        NotesText = Text1 ? Text1->text() : QString();
    }
    return true;
}

// --------------------------------------------------------------------------
// Save

bool BaseMapListForm::SaveSheet()
{
    const int32_t project = SurveyContext.業務コード;
    // ids[i] will hold the 行ID of SheetRows[i]. The numbers are collected apart and reach the grid
    // only after the commit.
    std::vector<int64_t> ids(SheetRows.size(), 0);
    int32_t tableNo = 0;
    RecordsetPtr rs;
    try {
        // List, staff and header are stored together or not at all. The transaction lives inside
        // the try block, so an exception destroys it, uncommitted, before the handler shows its
        // message.
        WorkspaceTransaction tx;
        tx.require();
        // 1. The list rows, each onto its own stored row.
        if (!SheetRows.empty()) {
            if (!OpenRecordset(m_.table, rs, QStringLiteral("SELECT * FROM ") + m_.table + QStringLiteral(" WHERE 業務コード = ?"), true, kRsDefault,
                               {integer(project)}))
                throw VbError(3011, m_.table + QStringLiteral("を開けませんでした。"));
            std::map<int64_t, qint64> stored;  // 行ID → the recordset's row
            // The project's rows are walked once to note where each 行ID stands. Stored rows that
            // no grid row claims are left alone: a save adds and updates, while removal belongs to
            // deleteListRow and deleteWhole.
            for (; !rs->Eof(); rs->MoveNext()) stored[vb::CLng(rs->Fields(QStringLiteral("行ID")).Value())] = rs->RowId();
            for (size_t i = 0; i < SheetRows.size(); ++i) {
                const SheetRow& r = SheetRows[i];
                // A 行ID of 0 marks a row not stored yet. A number that is no longer in the table
                // also leads to a new row.
                auto it = r.rowId > 0 ? stored.find(r.rowId) : stored.end();
                if (it != stored.end()) {
                    if (!rs->MoveToRowId(it->second)) throw VbError(3021, m_.table + QStringLiteral("の行が見つかりません。"));
                    stored.erase(it);  // a stored row takes one grid row
                    rs->Edit();
                } else {
                    rs->AddNew();
                    rs->Fields(QStringLiteral("業務コード")) = integer(project);
                    if (!m_.gisTable.isEmpty()) {
                        QString key;
                        // A GIS key is made only for new rows; an existing row keeps its stored
                        // key, and the one held in r.gisKey is not written. Without a key the
                        // whole save is given up.
                        if (!NewGisLinkKey(m_.gisTable, key, -1, project, -1, -1, -1, -1, -1, -1, QString()) || key.isEmpty())
                            throw VbError(3021, QStringLiteral("GISリンクキーを作成できませんでした。"));
                        rs->Fields(QStringLiteral("GISリンクキー")) = Value(key);
                    }
                }
                for (size_t k = 0; k < m_.columns.size() && k < r.values.size(); ++k)
                    rs->Fields(m_.columns[k].field) = storedFromHeld(m_.columns[k], r.values[k]);
                // The grid order becomes the stored order, counted from 1 without gaps. LoadSheet
                // sorts by this field, so a moved row comes back in its new place.
                rs->Fields(QStringLiteral("整列番号")) = integer(static_cast<int32_t>(i) + 1);
                // Read while the recordset still stands on this row. For a new row this relies on
                // AddNew having assigned the number already.
                ids[i] = vb::CLng(rs->Fields(QStringLiteral("行ID")).Value());
                rs->Update();
            }
            CloseRecordset(rs);
            if (!MarkTableUpdated(m_.table, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        }
        if (!m_.headerTable.isEmpty()) {
            // 2. The staff rows.
            if (!staffTableNumber(tableNo))
                throw VbError(3021, QStringLiteral("テーブル名称マスタに") + m_.table + QStringLiteral("がありません。"));
            WriteStaff(staffKey(tableNo), SheetStaff);
            if (!MarkTableUpdated(kStaffTable, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
            // 3. The header row.
            if (!OpenRecordset(m_.headerTable, rs, QStringLiteral("SELECT * FROM ") + m_.headerTable + QStringLiteral(" WHERE 業務コード = ?"), true,
                               kRsDefault, {integer(project)}))
                throw VbError(3011, m_.headerTable + QStringLiteral("を開けませんでした。"));
            // A project has one header row, added by its first save and edited by later ones.
            if (rs->Eof()) {
                rs->AddNew();
                rs->Fields(QStringLiteral("業務コード")) = integer(project);
            } else {
                rs->Edit();
            }
            rs->Fields(QStringLiteral("調査開始年月日")) = TextOrNull(StartDateText);
            rs->Fields(QStringLiteral("調査終了年月日")) = TextOrNull(EndDateText);
            rs->Fields(QStringLiteral("調査回")) = integer(1);
            if (m_.notes) rs->Fields(QStringLiteral("特記事項")) = TextOrNull(NotesText);
            rs->Update();
            CloseRecordset(rs);
            if (!MarkTableUpdated(m_.headerTable, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        }
        // A failed commit is thrown like any other error, so it ends in the same handler and
        // returns false.
        if (!tx.commit()) throw VbError(3021, QStringLiteral("保存できませんでした。"));
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(&e.info(), QString());
        return false;
    }
    // Committed: the grid learns the stored numbers and rows.
    const bool was = loading_;
    // The grid is touched only after the commit. After a failed save it still holds the old
    // numbers, and another attempt starts from the same state.
    loading_ = true;
    for (size_t i = 0; i < SheetRows.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        SheetRows[i].order = row;
        SheetRows[i].rowId = ids[i];
        ssList->SetText(orderCol_, row, QString::number(row));
        // Without this a row just added would keep an empty 行ID, and the next save would add it a
        // second time.
        ssList->SetText(rowIdCol_, row, QString::number(ids[i]));
    }
    if (SS_Tanto_) SS_Tanto_->MarkStored(SheetStaff);
    loading_ = was;
    return true;
}

// --------------------------------------------------------------------------
// Buttons and checks

bool BaseMapListForm::dateFilled(int i) const { return imD_Tyosa[i] && imD_Tyosa[i]->HasDate(); }

// Enables 保存 unconditionally, so callers that have just loaded must disable it again afterwards.
// The delete buttons follow what the form holds at the moment.
void BaseMapListForm::RefreshButtons()
{
    Command1[0]->setEnabled(true);
    // Depending on the member, either the active row itself must hold data, or it is enough that
    // the grid has more than its one empty row.
    const bool listRows = m_.rowDeleteByActiveRow ? ListRowHasData(ssList->ActiveRow()) : ssList->MaxRows() > 1 || LastDataRow() > 0;
    Command1[2]->setEnabled(listRows);
    bool staffRow = false;
    if (SS_Tanto_) {
        SS_Tanto_->UpdateRowDeleteButton();
        // Read only after UpdateRowDeleteButton, which brings the staff button up to date; its
        // state then serves as the sign that a staff row can be deleted.
        staffRow = Command3->isEnabled();
    }
    if (m_.headerTable.isEmpty())
        Command1[3]->setEnabled(LastDataRow() > 0);
    else
        Command1[3]->setEnabled(Command1[2]->isEnabled() || staffRow || dateFilled(0) || dateFilled(1));
}

// Shared slot of the date boxes, note box and staff grid. The guard keeps values set by code from
// enabling 保存.
void BaseMapListForm::markChanged()
{
    if (loading_) return;
    RefreshButtons();
}

// Empties the held data, the list and the staff grid, leaving one empty row to type in. The date
// and note boxes are not touched here; deleteWhole clears them itself.
void BaseMapListForm::ClearForm()
{
    const bool was = loading_;
    loading_ = true;
    SheetRows.clear();
    SheetStaff.clear();
    StartDateText.clear();
    EndDateText.clear();
    NotesText.clear();
    ssList->SetMaxRows(0);
    ssList->SetMaxRows(1);
    if (SS_Tanto_) SS_Tanto_->ClearEntries();
    loading_ = was;
}

// Has to pass before CollectSheet. It stops at the first refused row, and the staff entries are
// looked at only once all list rows have passed.
bool BaseMapListForm::CheckInput()
{
    const int last = LastDataRow();
    if (m_.emptyListRefused && last == 0) {
        ShowErrorMessage(m_.kindWord + QStringLiteral("データを入力して下さい。"), vbCritical);
        return false;
    }
    for (int row = 1; row <= last; ++row) {
        // Measured cells come first, so the member's own checkRow hook runs only on rows whose
        // measured numbers were accepted.
        if (!checkMeasuredCells(row)) return false;
        if (m_.checkRow && !m_.checkRow(*this, row)) return false;
    }
    if (SS_Tanto_ && !SS_Tanto_->CheckEntries()) return false;
    return true;
}

bool BaseMapListForm::checkMeasuredCells(int row)
{
    for (int i = 0; i < static_cast<int>(m_.columns.size()); ++i) {
        const BmColumn& c = m_.columns[static_cast<size_t>(i)];
        // A measured text column (the crossing structures' 幅) keeps any text.
        if (c.measured && c.codec != BmCodec::TextOrZero && !CheckGridMeasuredCell(ssList, i + 1, row, c.field)) return false;
    }
    return true;
}

void BaseMapListForm::Command1_Click(int index)
{
    switch (index) {
    case 0: {
        if (!CheckInput()) {
            Command1[2]->setEnabled(ssList->MaxRows() > 1);
            return;
        }
        Hourglass wait;
        // If either step fails, 保存 stays enabled and the input stays on the form, so the user can
        // correct it and try again.
        if (!CollectSheet() || !SaveSheet()) return;
        SetMoveButtons(ssList->ActiveRow(), ssList, {Command2[0], Command2[1]});
        Command1[0]->setEnabled(false);
        return;
    }
    case 1: close(); return;
    case 2: deleteListRow(); return;
    case 3: deleteWhole(); return;
    default: return;
    }
}

void BaseMapListForm::Command2_Click(int index)
{
    // Called for its effect on 保存: moving a row changes the order that a save writes as 整列番号.
    RefreshButtons();
    const bool multiRow = m_.headerRows > 1;
    if (multiRow) {
        // Redrawing is off while the header is folded to one row and rebuilt, so the change does
        // not flicker on screen. It is switched on again only after SetListHeader.
        ssList->SetReDraw(false);
        ResetListHeader();
    }
    MoveGridRow(index == 1, ssList, {Command2[0], Command2[1]});
    if (multiRow) {
        SetListHeader();
        ssList->SetReDraw(true);
    }
    // Locks can depend on a row's contents, so they are worked out anew once the rows have changed
    // places.
    if (m_.refreshLocks) m_.refreshLocks(*this);
}

void BaseMapListForm::Command3_Click()
{
    int32_t tableNo = 0;
    // Without a table number the key is built with 0, so the deletion can still be asked for.
    if (!staffTableNumber(tableNo)) tableNo = 0;
    if (SS_Tanto_->DeleteActiveRow(staffKey(tableNo))) Command1[0]->setEnabled(true);
}

void BaseMapListForm::deleteListRow()
{
    const int row = ssList->ActiveRow();
    // Refuses the empty entry row and other empty rows after the last filled one.
    if (row < 1 || row > LastDataRow()) return;
    if (MsgBox(QString::number(row) + QStringLiteral("行目を削除します。"), vbOKCancel | vbCritical, QStringLiteral("行削除")) != vbOK) return;
    const int last = LastDataRow();
    const int64_t rowId = ssList->GetText(rowIdCol_, row).toLongLong();
    // A stored row is deleted at once, without waiting for 保存, and before the grid changes; if
    // that fails, the grid row stays. A row not saved yet has no 行ID and is removed from the grid
    // only. The other rows keep their 整列番号 until the next save closes the gap.
    if (rowId > 0) {
        // The stored row of this grid row, by its own number.
        if (!DeleteRecords(m_.table, QStringLiteral("SELECT * FROM ") + m_.table + QStringLiteral(" WHERE 業務コード = ? AND 行ID = ?"), -1, true, -1,
                           {integer(SurveyContext.業務コード), lng(rowId)}))
            return;
    }
    const bool was = loading_;
    loading_ = true;
    ssList->SetRow(row);
    ssList->SetRow2(row);
    ssList->SetAction(ActionDeleteRow);
    // Leaves exactly one empty row below the data: deleting one of three filled rows ends with two
    // filled and one empty.
    ssList->SetMaxRows(LastDataRow() + 1);
    loading_ = was;
    // After the last filled row is gone, the same position is the empty entry row, which cannot be
    // deleted.
    if (row == last) Command1[2]->setEnabled(false);
    if (last == 1) Command1[0]->setEnabled(false);
    if (m_.refreshLocks) m_.refreshLocks(*this);
    SetMoveButtons(ssList->ActiveRow(), ssList, {Command2[0], Command2[1]});
}

void BaseMapListForm::deleteWhole()
{
    if (MsgBox(m_.kindWord + QStringLiteral("データを削除します。"), vbOKCancel | vbCritical, QStringLiteral("削除")) != vbOK) return;
    const int32_t project = SurveyContext.業務コード;
    bool done = false;
    try {
        WorkspaceTransaction tx;
        tx.require();
        const SqlParams key = {integer(project)};
        // DeleteRecords shows its own boxes and stamps each table.
        bool ok = DeleteRecords(m_.table, QStringLiteral("SELECT * FROM ") + m_.table + QStringLiteral(" WHERE 業務コード = ?"), -1, true, -1, key);
        if (ok && !m_.headerTable.isEmpty()) {
            int32_t tableNo = 0;
            if (!staffTableNumber(tableNo)) tableNo = 0;
            // The && chain stops at the first failure, and done then stays false because the
            // commit is not reached.
            ok = DeleteSheetStaff(staffKey(tableNo)) &&
                 DeleteRecords(m_.headerTable, QStringLiteral("SELECT * FROM ") + m_.headerTable + QStringLiteral(" WHERE 業務コード = ?"), -1, true, -1,
                               key);
        }
        if (ok) done = tx.commit();
    } catch (const VbError& e) {
        ShowErrorMessage(&e.info(), QString());
        done = false;
    }
    // A failed step leaves everything stored and on the form.
    if (!done) return;
    const bool was = loading_;
    loading_ = true;
    ClearForm();
    // The date boxes exist only for members with a header table, and always as a pair, so testing
    // the first is enough.
    if (imD_Tyosa[0]) {
        imD_Tyosa[0]->SetStoredValue(Value::null());
        imD_Tyosa[1]->SetStoredValue(Value::null());
    }
    if (Text1) Text1->clear();
    loading_ = was;
    for (QPushButton* b : {Command1[0], Command1[2], Command1[3]}) b->setEnabled(false);
    if (Command3) Command3->setEnabled(false);
    if (m_.refreshLocks) m_.refreshLocks(*this);
}

// --------------------------------------------------------------------------
// Grid events

void BaseMapListForm::runCellHooks(int col, int row)
{
    // Exclusive boxes: ticking one clears the others of its group.
    if (col >= 1 && col <= static_cast<int>(m_.columns.size()) && m_.columns[static_cast<size_t>(col - 1)].codec == BmCodec::Flag &&
        IsChecked(col, row)) {
        // Only ticking has this effect; unticking leaves the others alone. In a group of columns
        // 2, 3 and 4, ticking 3 clears 2 and 4 and also the columns in alsoClear, which themselves
        // clear nothing.
        for (const BmExclusiveGroup& g : m_.exclusive) {
            if (std::find(g.cols.begin(), g.cols.end(), col) == g.cols.end()) continue;
            for (int other : g.cols)
                if (other != col) SetChecked(other, row, false);
            for (int other : g.alsoClear) SetChecked(other, row, false);
        }
    }
    // Runs after the exclusive boxes are settled, so the hook sees the final ticks. The locks come
    // last because the hook may change cells they depend on.
    if (m_.cellChanged) m_.cellChanged(*this, col, row);
    if (m_.refreshLocks) m_.refreshLocks(*this);
}

void BaseMapListForm::onListChange(int col, int row)
{
    if (loading_) return;
    // The hooks write cells themselves; with the flag set, the changes they cause return at the
    // guard above and do not run the hooks again.
    loading_ = true;
    runCellHooks(col, row);
    // Typing into the last row adds a new empty one below it, so there is always room for another
    // entry.
    if (row == ssList->MaxRows() && ListRowHasData(row)) ssList->SetMaxRows(row + 1);
    loading_ = false;
    Command1[0]->setEnabled(true);
    if (m_.headerTable.isEmpty()) {
        Command1[2]->setEnabled(true);
        Command1[3]->setEnabled(true);
    } else {
        RefreshButtons();
    }
    SetMoveButtons(row, ssList, {Command2[0], Command2[1]});
}

void BaseMapListForm::onListLeave(int newRow)
{
    if (newRow < 1) return;
    SetMoveButtons(newRow, ssList, {Command2[0], Command2[1]});
    // By default each row except the last, the empty entry row, can be deleted. Members with
    // rowDeleteByActiveRow look at the contents of the row being entered.
    if (LastDataRow() > 0)
        Command1[2]->setEnabled(m_.rowDeleteByActiveRow ? ListRowHasData(newRow) : newRow < ssList->MaxRows());
}

void BaseMapListForm::onKeyDown(int& keyCode, int /*shift*/)
{
    // Handles a single key code and passes all others on. It acts only on columns in deleteClears
    // and only when an item is selected.
    if (keyCode != 46) return;
    const int col = ssList->ActiveCol(), row = ssList->ActiveRow();
    if (std::find(m_.deleteClears.begin(), m_.deleteClears.end(), col) == m_.deleteClears.end()) return;
    if (ssList->ComboCurSelAt(col, row) < 0) return;
    // keyCode is a reference; setting it to 0 tells the grid that the key has been dealt with.
    keyCode = 0;
    ssList->SetCol(col);
    ssList->SetRow(row);
    ssList->SetTypeComboBoxCurSel(-1);
    // Called directly so that clearing by key runs the same hooks and button updates as a change
    // made by the user.
    onListChange(col, row);
}

void BaseMapListForm::ReleaseLists()
{
    // Drops only the held copies; the grid keeps its cells, and the next CollectSheet fills these
    // lists again from them.
    SheetRows.clear();
    SheetStaff.clear();
}

}  // namespace fendle
