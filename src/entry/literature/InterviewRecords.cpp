/*
 * Keeps a project's list of advice and interview records: a grid of dates, names and organisations
 * on top, and the times, place, texts and own staff of the current row below it. ReadRecords loads
 * the rows and their staff into memory, ShowDetails and TakeDetails carry one record to the inputs
 * and back, and WriteRecords puts the whole list into the database in one transaction. Staff are
 * filed under the record's 整列番号, not under a lasting identity, so renumbering the records means
 * filing their staff again. The staff table number has to be looked up before a staff key is
 * built. The flag showing_ keeps the form's own filling of the inputs from counting as an edit.
 */
#include "entry/literature/InterviewRecords.h"

#include "entry/common/FormHeader.h"
#include "entry/literature/LiteratureCommon.h"

#include "foundation/ChangeTracking.h"
#include "foundation/ComboFillers.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/MasterCache.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/SharedState.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace fendle {

namespace {

const QString kTable = QStringLiteral("T_指導助言聞き取り");
const QString kStaff = QStringLiteral("T_調査担当者一覧");
const QString kInterviewRecordsCrLf = QStringLiteral("\r\n");

QPlainTextEdit* textArea(QWidget* parent, const char* name)
{
    auto* t = new QPlainTextEdit(parent);
    t->setObjectName(QString::fromLatin1(name));
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return t;
}

// An empty box gives an invalid QTime, which differs from 00:00, so "no time" and midnight stay
// apart when DetailsDiffer compares.
QTime timeOf(const TimeEdit* box) { return box->HasTime() ? box->TimeValue() : QTime(); }

// A time without a day is stored on 1899-12-30, the zero day of OLE dates: 13:30 goes out as
// 1899-12-30 13:30, and ReadRecords takes just the 13:30 back. An invalid time becomes an empty
// Value.
Value timeValue(const QTime& t) { return t.isValid() ? Value(QDateTime(QDate(1899, 12, 30), t)) : Value(); }

}  // namespace

Jyo_Kikitori::Jyo_Kikitori(QWidget* parent) : ListDetailForm(QStringLiteral("Jyo_Kikitori"), QStringLiteral("助言・聞き取り等データ入力"), 3, parent)
{
    build();
}

// Creates the widgets and wires them up. The connections to detailEdited are made before a record
// is shown, so filling the inputs also fires them; showing_ and FillingList() are what tell that
// apart from typing.
void Jyo_Kikitori::build()
{
    auto* root = new QVBoxLayout(this);
    auto* head = new QHBoxLayout;
    root->addLayout(head);
    const QString caps[3] = {QStringLiteral("業務名"), QStringLiteral("調査年度"), QStringLiteral("業務コード")};
    for (int i = 0; i < 3; ++i) {
        Label2[i] = new QLabel(this);
        Label2[i]->setObjectName(QStringLiteral("Label2(%1)").arg(i));
        Label2[i]->setFrameShape(QFrame::Panel);
        Label2[i]->setFrameShadow(QFrame::Sunken);
        head->addWidget(new QLabel(caps[i], this));
        head->addWidget(Label2[i]);
    }
    head->addStretch();

    auto* aite = new QGroupBox(QStringLiteral("相手方情報"), this);
    auto* aiteLayout = new QVBoxLayout(aite);
    SS_Aite = new SpreadGrid(aite);
    SS_Aite->setObjectName(QStringLiteral("SS_Aite"));
    SS_Aite->SetMaxCols(ColOrder);
    SS_Aite->SetMaxRows(1);
    const QStringList heads = {QStringLiteral("年月日"), QStringLiteral("氏 名"), QStringLiteral("所 属"), QStringLiteral("整列番号")};
    const double widths[4] = {11, 24, 24, 4};
    // Grid columns count from 1 and the two arrays from 0, hence c - 1. Both arrays need an entry
    // for each column up to ColOrder.
    for (int c = 1; c <= ColOrder; ++c) {
        SS_Aite->SetHeaderText(0, c, heads[c - 1]);
        SS_Aite->SetColWidth(c, widths[c - 1]);
    }
    // Row -1 addresses the whole column chosen by SetCol, so the cell type, date range and length
    // limits are not tied to a single row.
    SS_Aite->SetRow(-1);
    SS_Aite->SetCol(ColDate);
    SS_Aite->SetCellType(CellTypeDate);
    SS_Aite->SetTypeDateMin(QStringLiteral("19500101"));
    SS_Aite->SetTypeDateMax(QStringLiteral("21001231"));
    SS_Aite->SetCol(ColName);
    SS_Aite->SetTypeMaxEditLen(100);
    SS_Aite->SetCol(ColOrganisation);
    SS_Aite->SetTypeMaxEditLen(50);
    SS_Aite->SetCol(ColOrder);
    // The hidden column carries the stored 整列番号. Both delete methods read it back to find the
    // staff filed under the record, so it must stay in the grid although the user never sees it.
    SS_Aite->SetColHidden(true);
    AttachGridEditMenu(SS_Aite, QStringLiteral("S"));
    aiteLayout->addWidget(SS_Aite);
    auto* moves = new QHBoxLayout;
    aiteLayout->addLayout(moves);
    const QString mv[2] = {QStringLiteral("上へ移動"), QStringLiteral("下へ移動")};
    for (int i = 0; i < 2; ++i) {
        Cmd_UpDown[i] = new QPushButton(mv[i], aite);
        Cmd_UpDown[i]->setObjectName(QStringLiteral("Cmd_UpDown(%1)").arg(i));
        moves->addWidget(Cmd_UpDown[i]);
    }
    moves->addStretch();
    root->addWidget(aite, 1);

    auto* touhou = new QGroupBox(QStringLiteral("当方情報"), this);
    auto* g = new QGridLayout(touhou);
    for (int i = 0; i < 2; ++i) {
        imTime1[i] = new TimeEdit(touhou);
        imTime1[i]->setObjectName(QStringLiteral("imTime1(%1)").arg(i));
        connect(imTime1[i], &TimeEdit::ValueChanged, this, [this] { detailEdited(); });
        connect(imTime1[i], &QLineEdit::textChanged, this, [this] { detailEdited(); });
    }
    auto* times = new QHBoxLayout;
    times->addWidget(imTime1[0]);
    times->addWidget(new QLabel(QStringLiteral("～"), touhou));
    times->addWidget(imTime1[1]);
    times->addStretch();
    g->addWidget(new QLabel(QStringLiteral("時刻"), touhou), 0, 0);
    g->addLayout(times, 0, 1);
    Txt_Basyo = new QLineEdit(touhou);
    Txt_Basyo->setObjectName(QStringLiteral("Txt_Basyo"));
    SetMaxLength(Txt_Basyo, 60);
    SetTag(Txt_Basyo, QStringLiteral("場所"));
    connect(Txt_Basyo, &QLineEdit::textChanged, this, [this] { detailEdited(); });
    g->addWidget(new QLabel(QStringLiteral("場所"), touhou), 1, 0);
    g->addWidget(Txt_Basyo, 1, 1);
    Txt_Sidou = textArea(touhou, "Txt_Sidou");
    Txt_Jyokyou = textArea(touhou, "Txt_Jyokyou");
    Txt_Tokuteisyu = textArea(touhou, "Txt_Tokuteisyu");
    lbl_Jyokyo = new QLabel(touhou);
    lbl_Jyokyo->setObjectName(QStringLiteral("lbl_Jyokyo"));
    Label1_7 = new QLabel(touhou);
    Label1_7->setObjectName(QStringLiteral("Label1(7)"));
    g->addWidget(new QLabel(QStringLiteral("助言の内容"), touhou), 2, 0);
    g->addWidget(Txt_Sidou, 2, 1);
    g->addWidget(lbl_Jyokyo, 3, 0);
    g->addWidget(Txt_Jyokyou, 3, 1);
    g->addWidget(Label1_7, 4, 0);
    g->addWidget(Txt_Tokuteisyu, 4, 1);
    for (QPlainTextEdit* t : {Txt_Sidou, Txt_Jyokyou, Txt_Tokuteisyu}) connect(t, &QPlainTextEdit::textChanged, this, [this] { detailEdited(); });
    SS_Tanto_ = new SS_Tanto(touhou);
    // The staff grid is shared between sheets, so it is told which table its persons belong to.
    SS_Tanto_->SetOwningTable(kTable);
    SS_Tanto_->SetRoleColumn(false);
    Command3 = new QPushButton(QStringLiteral("行削除"), touhou);
    Command3->setObjectName(QStringLiteral("Command3"));
    g->addWidget(SS_Tanto_, 0, 2, 4, 1);
    g->addWidget(Command3, 4, 2);
    root->addWidget(touhou, 2);

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    buttons->addStretch();
    AddCommandButtons(buttons, Command1, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("削除")});
    ShowTitlePictures();
    // Hands the base class the list grid, the two move buttons, and the save and delete buttons it
    // has to work with. They must exist by now, so this follows AddCommandButtons.
    SetListParts(SS_Aite, Cmd_UpDown[0], Cmd_UpDown[1], Command1[0], Command1[2]);
    connect(Command3, &QPushButton::clicked, this, [this] { DeleteTantoRow(); });
    // A change in the staff grid bypasses detailEdited and sets the buttons directly: saving
    // becomes possible, and each delete button follows whether the active row of its grid holds
    // data.
    connect(SS_Tanto_, &SS_Tanto::StaffEdited, this, [this] {
        if (showing_) return;
        Command1[0]->setEnabled(true);
        Command1[2]->setEnabled(RowHasData(SS_Aite, SS_Aite->ActiveRow()));
        Command3->setEnabled(RowHasData(SS_Tanto_, SS_Tanto_->ActiveRow()));
    });
    // The event comes while the old cell is being left, so the row to judge is newRow and not
    // ActiveRow. A newRow below 1 is no staff row and leaves the button as it was.
    connect(SS_Tanto_, &SpreadGrid::LeaveCell, this, [this](int, int, int, int newRow, bool&) {
        if (newRow >= 1) Command3->setEnabled(RowHasData(SS_Tanto_, newRow));
    });
    resize(1000, 680);
}

// The key joins the project, the record's 整列番号 and the number of this table in the staff list. It
// is valid only while tableNo_ holds a looked-up number, which is why the writing and deleting
// methods look it up again first.
StaffKey Jyo_Kikitori::keyOf(int32_t record) const { return StaffKey::Interview(SurveyContext.業務コード, record, tableNo_); }

void Jyo_Kikitori::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::DeleteButton);
    InitKikitoriForm();
}

// Sets captions for the current project and edition, then loads the list. The table number and the
// staff names come before LoadList and EnterRow, since reading and showing the persons depend on
// them.
void Jyo_Kikitori::InitKikitoriForm()
{
    const bool dam = DamEdition();
    Label2[0]->setText(SurveyContext.業務名);
    Label2[1]->setText(QString::number(SurveyContext.調査年度) + QStringLiteral("年"));
    Label2[2]->setText(QString::number(SurveyContext.業務コード));
    setWindowTitle((dam ? QStringLiteral("助言・聞き取りデータ入力 <") : QStringLiteral("助言・聞き取り等データ入力 <")) + SurveyContext.業務名 +
                   QStringLiteral(">"));
    const int group = CurrentGyomu.分野コード;
    const int kind = CurrentGyomu.種別コード;
    QString third, fourth = dam ? QStringLiteral("重要種に関する情報") : QStringLiteral("その他");
    // The captions of the last two texts follow the edition and the survey item. Group 3 with kind
    // 2, for example, gets the caption about plant communities in the ordinary edition and the one
    // about vegetation and river form in the dam edition, where other groups except 7 build theirs
    // from SurveyItemName.
    if (!dam) {
        third = group == 3 && kind == 2 ? QStringLiteral("重要な群落、外来種群落、特筆すべき群落に関する情報")
                                        : QStringLiteral("重要種、外来種、特筆すべき種に関する情報");
    } else if (group == 3) {
        third = kind == 2 ? QStringLiteral("植生・河川形態の状況") : QStringLiteral("植物の生息状況");
    } else if (group == 7) {
        third = QStringLiteral("プランクトンの生息・生育状況");
    } else {
        third = SurveyItemName(group, kind) + QStringLiteral("の生息状況");
    }
    lbl_Jyokyo->setText(third);
    Label1_7->setText(fourth);
    // Hiding the fourth text does not drop it: ShowDetails still fills the box and TakeDetails
    // still reads it, so a stored text survives a save.
    const bool hideFourth = dam && group == 7;
    Label1_7->setVisible(!hideFourth);
    Txt_Tokuteisyu->setVisible(!hideFourth);
    if (hideFourth) {
        // The plankton sheet has room for taller texts.
        Txt_Sidou->setMinimumHeight(1600 / 15);
        Txt_Jyokyou->setMinimumHeight(1600 / 15);
    }
    // A failed lookup leaves -1 here and the form still opens; WriteRecords repeats the lookup and
    // refuses to save if it fails again.
    if (!LookupStaffTableNumber(kTable, tableNo_)) tableNo_ = -1;
    SS_Tanto_->Prepare(ReadProjectStaff(SurveyContext.業務コード), SS_Tanto::Names::FromList);
    LoadList();
    // The cell is set with list loading switched on, so that the move is not handled as the user
    // changing rows; EnterRow then enters row 1 explicitly.
    SetLoadingList(true);
    SS_Aite->SetActiveCell(1, 1);
    SetLoadingList(false);
    EnterRow(1, 1, true);
    // Comes last because filling the form may have touched the buttons, and nothing has been
    // edited yet.
    Command1[0]->setEnabled(false);
}

// Appends the project's records to out in 整列番号 order. On an error out may already hold some rows,
// so the caller has to go by the result and not by what is in the vector.
bool Jyo_Kikitori::ReadRecords(std::vector<ListDetailRecord>& out)
{
    const bool dam = DamEdition();
    const int32_t project = CurrentGyomu.業務コード;
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(kTable, rs, QStringLiteral("SELECT * FROM T_指導助言聞き取り WHERE 業務コード = ? ORDER BY 整列番号"), true, kRsDefault,
                           {Value(static_cast<int>(project))}))
            return false;
        for (; !rs->Eof(); rs->MoveNext()) {
            ListDetailRecord r;
            const Value date = rs->Fields(QStringLiteral("年月日")).Value();
            // The date is kept as stored beside its text in the cell, because the yyyy/MM/dd text
            // would lose a time of day.
            r.dates[ColDate] = date;
            r.cells << (date.isNull() ? QString() : vb::CDate(date).date().toString(QStringLiteral("yyyy/MM/dd")))
                    << rs->Fields(QStringLiteral("相手氏名")).StrOr() << rs->Fields(QStringLiteral("相手所属")).StrOr();
            // A row without 整列番号 gets -1, the same value the delete methods use for an empty
            // number cell.
            r.order = rs->Fields(QStringLiteral("整列番号")).LngOr(-1);
            r.rowId = rs->RowId();
            const Value t1 = rs->Fields(QStringLiteral("時間1")).Value();
            const Value t2 = rs->Fields(QStringLiteral("時間2")).Value();
            r.from = t1.isNull() ? QTime() : vb::CDate(t1).time();
            r.to = t2.isNull() ? QTime() : vb::CDate(t2).time();
            // The order of texts is fixed: place, advice, third text, fourth text. ShowDetails,
            // DetailsDiffer, TakeDetails and WriteRecords use the same positions, so a change here
            // must be made in all of them. The edition decides which column pair supplies the last
            // two.
            r.texts << rs->Fields(QStringLiteral("場所")).StrOr() << rs->Fields(QStringLiteral("指導助言の内容")).StrOr()
                    << rs->Fields(dam ? QStringLiteral("生息状況") : QStringLiteral("重要種などの情報")).StrOr()
                    << rs->Fields(dam ? QStringLiteral("重要種に関する情報") : QStringLiteral("その他")).StrOr();
            out.push_back(r);
        }
        CloseRecordset(rs);
        // The persons are read in a second pass, after the recordset on the main table is closed.
        // Each lookup uses the record's stored number, so two records with the same number show
        // the same persons.
        for (ListDetailRecord& r : out) r.persons = ReadStaff(keyOf(r.order));
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        return false;
    }
    return true;
}

// Fills the inputs from a record, or empties them when r is null. showing_ is raised for the whole
// run because each setter can fire a change signal that would otherwise enable saving.
void Jyo_Kikitori::ShowDetails(const ListDetailRecord* r)
{
    showing_ = true;
    imTime1[0]->SetStoredValue(r ? timeValue(r->from) : Value());
    imTime1[1]->SetStoredValue(r ? timeValue(r->to) : Value());
    Txt_Basyo->setText(r ? r->texts.value(0) : QString());
    Txt_Sidou->setPlainText(r ? r->texts.value(1) : QString());
    Txt_Jyokyou->setPlainText(r ? r->texts.value(2) : QString());
    Txt_Tokuteisyu->setPlainText(r ? r->texts.value(3) : QString());
    SS_Tanto_->SetLoading(true);
    if (r) SS_Tanto_->ShowEntries(r->persons);
    else SS_Tanto_->ClearEntries();
    SS_Tanto_->SetLoading(false);
    Command3->setEnabled(r && SS_Tanto_->LastStaffRow() > 0);
    showing_ = false;
}

// Compares the inputs with the record field by field. A record with fewer than four texts counts
// the absent ones as empty, so a fresh record matches empty boxes. Persons are compared by
// position, so swapping two of them is a difference even though the names are the same.
bool Jyo_Kikitori::DetailsDiffer(const ListDetailRecord& r) const
{
    if (timeOf(imTime1[0]) != r.from || timeOf(imTime1[1]) != r.to) return true;
    if (Txt_Basyo->text() != r.texts.value(0) || Txt_Sidou->toPlainText() != r.texts.value(1) || Txt_Jyokyou->toPlainText() != r.texts.value(2) ||
        Txt_Tokuteisyu->toPlainText() != r.texts.value(3))
        return true;
    const std::vector<StaffEntry> shown = SS_Tanto_->CollectEntries();
    if (shown.size() != r.persons.size()) return true;
    for (size_t i = 0; i < shown.size(); ++i)
        if (shown[i].氏名 != r.persons[i].氏名 || shown[i].所属 != r.persons[i].所属) return true;
    return false;
}

// The counterpart of ShowDetails: overwrites the record's times, texts and persons with what the
// inputs hold. Date, name and organisation belong to the list grid and are not touched.
void Jyo_Kikitori::TakeDetails(ListDetailRecord& r)
{
    r.from = timeOf(imTime1[0]);
    r.to = timeOf(imTime1[1]);
    r.texts = QStringList{Txt_Basyo->text(), Txt_Sidou->toPlainText(), Txt_Jyokyou->toPlainText(), Txt_Tokuteisyu->toPlainText()};
    r.persons = SS_Tanto_->CollectEntries();
}

void Jyo_Kikitori::detailEdited()
{
    if (showing_ || FillingList()) return;
    UpdateListButtons(SS_Aite->ActiveRow());
}

// The inputs are usable only while the list row holds data, so details cannot be typed for a row
// that has no record yet. The casts give the braced list a single element type, which the loop
// needs to compile.
void Jyo_Kikitori::EnableDetails(int row)
{
    const bool on = RowHasData(SS_Aite, row);
    for (QWidget* w : {static_cast<QWidget*>(SS_Tanto_), static_cast<QWidget*>(imTime1[0]), static_cast<QWidget*>(imTime1[1]),
                       static_cast<QWidget*>(Txt_Basyo), static_cast<QWidget*>(Txt_Sidou), static_cast<QWidget*>(Txt_Jyokyou),
                       static_cast<QWidget*>(Txt_Tokuteisyu)})
        w->setEnabled(on);
}

// Stops at the first check that fails, going from the list row to the staff and then the place.
// The three long texts have no check here.
bool Jyo_Kikitori::CheckActiveRow(int row)
{
    if (!CheckGridDateCell(SS_Aite, ColDate, row, false)) return false;
    if (!CheckGridTextLength(SS_Aite, ColName, row, true)) return false;
    if (!CheckGridTextLength(SS_Aite, ColOrganisation, row, false)) return false;
    // A person in charge needs a listed name.
    if (!SS_Tanto_->CheckEntries()) return false;
    return CheckTextLength(Txt_Basyo, false);
}

// Writes the records in list order and numbers them 1 to n. An error raised on the way skips the
// commit, shows the message and returns false.
bool Jyo_Kikitori::WriteRecords()
{
    const int32_t project = SurveyContext.業務コード;
    RecordsetPtr rs;
    try {
        WorkspaceTransaction tx;
        tx.require();
        if (!LookupStaffTableNumber(kTable, tableNo_)) throw VbError(3021, QStringLiteral("テーブル名称マスタに T_指導助言聞き取り がありません。"));
        // All staff rows of the project's interviews go first and are written again record by
        // record. If record 3 was moved to the top, its persons must now be filed under 1; old
        // rows left in place would mix with those of the former record 1.
        AppDb.InputDb->Execute(QStringLiteral("DELETE FROM T_調査担当者一覧 WHERE 業務コード = ? AND テーブル番号 = ?"),
                               {Value(static_cast<int>(project)), Value(static_cast<int>(tableNo_))});
        if (!OpenRecordset(kTable, rs, QStringLiteral("SELECT * FROM T_指導助言聞き取り WHERE 業務コード = ?"), true, kRsDefault,
                           {Value(static_cast<int>(project))}))
            throw VbError(3078, QStringLiteral("T_指導助言聞き取り を開けませんでした。"));
        int32_t i = 0;
        for (ListDetailRecord& r : records_) {
            ++i;
            // Stored rows are reused in the order the recordset delivers them, and new ones are
            // added once it runs out. With two stored rows and three records, the first two
            // records overwrite rows and the third is added.
            const bool adding = rs->Eof();
            if (adding) {
                rs->AddNew();
                rs->Fields(QStringLiteral("業務コード")) = Value(static_cast<int>(project));
            } else {
                rs->Edit();
            }
            // the stored date whole while its cell shows it; a typed one its day
            const Value date = r.dates.count(ColDate) ? r.dates.at(ColDate) : Value::null();
            // The dates map holds either the stored value or a typed text: "2024/05/01" is parsed
            // to that day, anything not a string is written back as it is, and no entry writes
            // Null.
            rs->Fields(QStringLiteral("年月日")) = date.isString() ? Value(QDate::fromString(date.rawString(), QStringLiteral("yyyy/MM/dd"))) : date;
            // The cells count from 0 with the date first, so name and organisation are 1 and 2,
            // one less than their grid columns.
            rs->Fields(QStringLiteral("相手氏名")) = TextOrNull(r.cells.value(1));
            rs->Fields(QStringLiteral("相手所属")) = TextOrNull(r.cells.value(2));
            rs->Fields(QStringLiteral("整列番号")) = Value(static_cast<int>(i));
            rs->Fields(QStringLiteral("時間1")) = timeValue(r.from);
            rs->Fields(QStringLiteral("時間2")) = timeValue(r.to);
            rs->Fields(QStringLiteral("場所")) = TextOrNull(r.texts.value(0));
            rs->Fields(QStringLiteral("指導助言の内容")) = TextOrNull(r.texts.value(1));
            rs->Fields(QStringLiteral("重要種などの情報")) = TextOrNull(r.texts.value(2));
            rs->Fields(QStringLiteral("その他")) = TextOrNull(r.texts.value(3));
            // The third and fourth texts go into both column pairs, whichever edition is running.
            // ReadRecords picks one pair by edition, so the same text is found in either.
            rs->Fields(QStringLiteral("生息状況")) = TextOrNull(r.texts.value(2));
            rs->Fields(QStringLiteral("重要種に関する情報")) = TextOrNull(r.texts.value(3));
            // The persons are filed under the new number i, the one just given to the record, and
            // not under the number it was read with.
            WriteStaff(keyOf(i), r.persons);
            rs->Update();
            // Needed because a record may have been written over a different row than the one it
            // was read from, for instance after a move.
            r.rowId = rs->LastModified();  // the record now lives there
            // After an addition the recordset is already past its last row, so there is nothing to
            // step over.
            if (!adding) rs->MoveNext();
        }
        CloseRecordset(rs);
        // Both tables are marked inside the transaction, so the update marks stand or fall with
        // the data.
        if (!MarkTableUpdated(kTable, -1) || !MarkTableUpdated(kStaff, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        return false;
    }
    // The persons are numbered 1 … m now.
    for (ListDetailRecord& r : records_) {
        int32_t m = 0;
        for (StaffEntry& p : r.persons) p.整列番号 = ++m;
    }
    // The staff grid on screen gets the new numbers as well, because DeleteTantoRow takes a
    // person's stored number from the grid and not from records_. Rows count from 1 and records_
    // from 0; an active row beyond the records, such as an empty last line, is skipped.
    const int active = SS_Aite->ActiveRow();
    if (active >= 1 && active <= static_cast<int>(records_.size())) {
        showing_ = true;
        SS_Tanto_->SetLoading(true);
        SS_Tanto_->MarkStored(records_[static_cast<size_t>(active - 1)].persons);
        SS_Tanto_->SetLoading(false);
        showing_ = false;
    }
    return true;
}

// Deletes the active record after a confirmation, from the database first and then from records_
// and the grid. A cancelled question or a failed transaction returns false before the list in
// memory is changed.
bool Jyo_Kikitori::DeleteKikitoriRecord()
{
    const int n = SS_Aite->ActiveRow();
    if (n < 1) return false;
    if (MsgBox(QStringLiteral("助言・聞き取り等データ") + kInterviewRecordsCrLf + QStringLiteral("[ %1 ] 行目を削除します。").arg(n), vbOKCancel | vbCritical,
               QStringLiteral("削除")) != vbOK)
        return false;
    const QString stored = SS_Aite->GetText(ColOrder, n);
    const int32_t k = stored.isEmpty() ? -1 : stored.toInt();
    // In one transaction: the row's own stored row (no other of its number),
    // then the persons filed under its number unless another stored record
    // still keeps that number (a list written elsewhere may number two
    // records alike). A step that fails undoes both.
    int recordGone = 0;
    const bool done = InTransaction([&] {
        recordGone = DeleteStoredRecord(kTable, n);
        if (recordGone < 0) return false;
        if (recordGone == 0) return true;  // never stored: no stored persons either
        const Value project(static_cast<int>(SurveyContext.業務コード));
        // The count runs after the record's own row is gone, so anything above 0 is another record
        // with the same number, and the persons stay for it. A missing number needs its own query,
        // since a comparison with Null in SQL matches no row.
        const Value others = k == -1 ? AppDb.InputDb->Scalar(QStringLiteral("SELECT Count(*) FROM T_指導助言聞き取り WHERE 業務コード = ? AND 整列番号 Is Null"), {project})
                                     : AppDb.InputDb->Scalar(QStringLiteral("SELECT Count(*) FROM T_指導助言聞き取り WHERE 業務コード = ? AND 整列番号 = ?"),
                                                             {project, Value(static_cast<int>(k))});
        if (vb::CLng(others) > 0) return true;
        if (!LookupStaffTableNumber(kTable, tableNo_)) throw VbError(3021, QStringLiteral("テーブル名称マスタに T_指導助言聞き取り がありません。"));
        return DeleteSheetStaff(keyOf(k));
    });
    if (!done) return false;
    if (recordGone > 0) {
        // The record is normally at the grid row's position. If its number does not fit there, the
        // first record with that number is removed instead.
        if (n <= static_cast<int>(records_.size()) && records_[static_cast<size_t>(n - 1)].order == k)
            records_.erase(records_.begin() + (n - 1));
        else
            for (auto it = records_.begin(); it != records_.end(); ++it)
                if (it->order == k) {
                    records_.erase(it);
                    break;
                }
    }
    // The grid is rebuilt from records_, which no longer has the deleted record, before a row is
    // entered again.
    FillListGrid();
    Command1[0]->setEnabled(false);
    Command3->setEnabled(false);
    EnterRow(SS_Aite->ActiveRow(), std::min(SS_Aite->ActiveRow(), SS_Aite->MaxRows()), true);
    return true;
}

// Removes one person of the active record after a confirmation. A person already stored is deleted
// from the database at once, without waiting for a save; one just typed has no number in ColStored
// and leaves only the grid.
bool Jyo_Kikitori::DeleteTantoRow()
{
    const int m = SS_Tanto_->ActiveRow();
    if (m < 1 || m > SS_Tanto_->LastStaffRow()) return false;
    if (MsgBox(QStringLiteral("当方データ") + kInterviewRecordsCrLf + QStringLiteral("[ %1 ] 行目を削除します。").arg(m), vbOKCancel | vbCritical, QStringLiteral("削除")) !=
        vbOK)
        return false;
    LookupStaffTableNumber(kTable, tableNo_);
    const QString stored = SS_Aite->GetText(ColOrder, SS_Aite->ActiveRow());
    const int32_t k = stored.isEmpty() ? -1 : stored.toInt();
    const QString personOrder = SS_Tanto_->GetText(SS_Tanto::ColStored, m);
    bool done = true;
    if (!personOrder.isEmpty()) done = DeleteStaffRow(keyOf(k), personOrder.toInt());
    // The grid row goes either way; the next save writes the persons renumbered.
    SS_Tanto_->SetLoading(true);
    RemoveGridRow(SS_Tanto_, m, 1);
    SS_Tanto_->SetLoading(false);
    Command1[0]->setEnabled(true);
    if (done) Command3->setEnabled(RowHasData(SS_Tanto_, SS_Tanto_->ActiveRow()));
    return done;
}

// The indexes follow the order in which build adds the buttons: 保存, 終了, 削除.
void Jyo_Kikitori::Command1_Click(int index)
{
    switch (index) {
    case 0: SaveList(); break;
    case 1: close(); break;
    case 2: DeleteKikitoriRecord(); break;
    default: break;
    }
}

}  // namespace fendle
