/*
 * Edits a project's ordered list of literature records, each with three long texts shown for the
 * active row, on top of the list rules of ListDetailForm. InitBunkenGaiyoForm sets the captions
 * for the edition, loads the list and enters row 1; from then on the base calls the hooks here to
 * read, show, compare, take, check and write records. `showing_` separates text set by code from
 * text typed by the user, and `typed_` remembers such typing until the details are shown again or
 * a save succeeds. Two sets of text columns exist in the table: both are written, and the edition
 * decides which one is read.
 */
#include "entry/literature/LiteratureSummary.h"

#include "entry/common/FormHeader.h"
#include "entry/literature/LiteratureCommon.h"

#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/SharedState.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace fendle {

namespace {
const QString kLiteratureSummaryTable = QStringLiteral("T_文献概要記録票");
const QString kLiteratureSummaryCrLf = QStringLiteral("\r\n");
}  // namespace

Bun_Gaiyo::Bun_Gaiyo(QWidget* parent) : ListDetailForm(QStringLiteral("Bun_Gaiyo"), QStringLiteral("文献概要記録票"), 5, parent)
{
    // Rows may be moved with edits pending, because MoveRow first takes the shown details into the
    // record that moves.
    SetMoveWhileChanged(true);
    build();
}

void Bun_Gaiyo::build()
{
    auto* root = new QVBoxLayout(this);
    QLabel* dummy[3] = {};
    AddProjectHeader(this, root, dummy);
    for (int i = 0; i < 3; ++i) Label2[i] = dummy[i];

    SS_Bunken = new SpreadGrid(this);
    SS_Bunken->setObjectName(QStringLiteral("SS_Bunken"));
    SS_Bunken->SetMaxCols(ColOrder);
    SS_Bunken->SetMaxRows(1);
    const QStringList heads = {QStringLiteral("文献名"), QStringLiteral("著者名"), QStringLiteral("発行年"), QStringLiteral("発行元"),
                               QStringLiteral("文献の入手先"), QStringLiteral("整列番号")};
    const double widths[6] = {30, 16, 6, 16, 16, 4};
    const int lengths[6] = {60, 50, 0, 50, 50, 0};
    for (int c = 1; c <= ColOrder; ++c) {
        SS_Bunken->SetHeaderText(0, c, heads[c - 1]);
        SS_Bunken->SetColWidth(c, widths[c - 1]);
        SS_Bunken->SetCol(c);
        // Row -1 addresses the whole column. It stays selected after the loop, so the cell type,
        // number range and hiding set below also apply to whole columns.
        SS_Bunken->SetRow(-1);
        // A length of 0 means no limit is set here: the year gets a number range instead, and the
        // order column is hidden.
        if (lengths[c - 1] > 0) SS_Bunken->SetTypeMaxEditLen(lengths[c - 1]);
    }
    SS_Bunken->SetCol(ColYear);
    SS_Bunken->SetCellType(CellTypeInteger);
    SS_Bunken->SetTypeNumberMin(-9999);
    SS_Bunken->SetTypeNumberMax(9999);
    SS_Bunken->SetCol(ColOrder);
    SS_Bunken->SetColHidden(true);
    AttachGridEditMenu(SS_Bunken, QStringLiteral("S"));
    root->addWidget(SS_Bunken, 1);
    auto* moves = new QHBoxLayout;
    root->addLayout(moves);
    const QString mv[2] = {QStringLiteral("上へ移動"), QStringLiteral("下へ移動")};
    for (int i = 0; i < 2; ++i) {
        Cmd_UpDown[i] = new QPushButton(mv[i], this);
        Cmd_UpDown[i]->setObjectName(QStringLiteral("Cmd_UpDown(%1)").arg(i));
        moves->addWidget(Cmd_UpDown[i]);
    }
    moves->addStretch();

    auto* g = new QGridLayout;
    root->addLayout(g, 2);
    for (int i : {6, 1, 2}) {
        Label1[i] = new QLabel(this);
        Label1[i]->setObjectName(QStringLiteral("Label1(%1)").arg(i));
    }
    auto area = [this](const char* name) {
        auto* t = new QPlainTextEdit(this);
        t->setObjectName(QString::fromLatin1(name));
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        connect(t, &QPlainTextEdit::textChanged, this, [this] {
            // ShowDetails sets these texts itself; without this test, just entering a row would
            // mark it as changed.
            if (showing_ || FillingList()) return;
            // Typing counts as a change at once.
            typed_ = true;
            // The button is enabled directly, without comparing texts, so typing a character and
            // deleting it again still counts as a change.
            Command1[1]->setEnabled(true);
        });
        return t;
    };
    Txt_Gaiyo = area("Txt_Gaiyo");
    Txt_Tokuhitu = area("Txt_Tokuhitu");
    Txt_Tokutei = area("Txt_Tokutei");
    g->addWidget(Label1[6], 0, 0);
    g->addWidget(Txt_Gaiyo, 1, 0);
    g->addWidget(Label1[1], 2, 0);
    g->addWidget(Txt_Tokuhitu, 3, 0);
    g->addWidget(Label1[2], 4, 0);
    g->addWidget(Txt_Tokutei, 5, 0);

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    buttons->addStretch();
    const QString caps[3] = {QStringLiteral("終了"), QStringLiteral("保存"), QStringLiteral("削除")};
    // The index, not the position on screen, is what Command1_Click receives.
    for (int i : {1, 2, 0}) {  // 保存, 削除, then 終了 at the end of the row
        Command1[i] = new QPushButton(caps[i], this);
        Command1[i]->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        buttons->addWidget(Command1[i]);
        connect(Command1[i], &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    // The grid and all buttons must exist by now, since the base connects to their signals at
    // once.
    SetListParts(SS_Bunken, Cmd_UpDown[0], Cmd_UpDown[1], Command1[1], Command1[2]);
    resize(980, 680);
}

void Bun_Gaiyo::Form_Load()
{
    SetButtonPicture(Command1[0], PictureStore::ExitButton);
    SetButtonPicture(Command1[1], PictureStore::SaveButton);
    SetButtonPicture(Command1[2], PictureStore::DeleteButton);
    InitBunkenGaiyoForm();
}

void Bun_Gaiyo::InitBunkenGaiyoForm()
{
    ShowProjectHeader(Label2);
    const bool dam = DamEdition();
    const int group = SurveyContext.分野コード;
    // The captions have to match the columns ReadRecords picks for the same edition: these
    // defaults go with 文献の概要 and its two companions, the dam captions with 調査実施状況 and its two.
    QString t1 = QStringLiteral("文献の概要"), t2 = QStringLiteral("重要種、外来種、特筆すべき種の情報"), t3 = QStringLiteral("その他");
    // Only the second caption changes, and only outside the dam edition for group 3 with kind 2.
    if (!dam && CurrentGyomu.分野コード == 3 && CurrentGyomu.種別コード == 2) t2 = QStringLiteral("重要な群落、外来種群落、特筆すべき群落に関する情報");
    if (dam) {
        if (group == 5) {
            t1 = QStringLiteral("調査の概要");
            t2 = QStringLiteral("調査結果");
        } else {
            t1 = QStringLiteral("調査実施状況");
            t2 = QStringLiteral("調査結果の概要");
        }
        t3 = QStringLiteral("重要種に関する情報");
    }
    Label1[6]->setText(t1);
    Label1[1]->setText(t2);
    Label1[2]->setText(t3);
    // Only the display is suppressed. The third text is still loaded into the hidden control and
    // taken back on a save, so its stored content survives.
    const bool hideThird = dam && group == 7;
    Label1[2]->setVisible(!hideThird);
    Txt_Tokutei->setVisible(!hideThird);
    LoadList();
    // The flag keeps the LeaveCell handler from treating this jump as the user leaving a row;
    // EnterRow is then called explicitly.
    SetLoadingList(true);
    SS_Bunken->SetActiveCell(1, 1);
    SetLoadingList(false);
    // LoadList has left the details blank, so row 1 must be entered to show them; quiet skips the
    // save question.
    EnterRow(1, 1, true);
    // EnterRow may have enabled saving, for example when row 1 has a Null number, but a freshly
    // opened sheet starts with nothing to save.
    Command1[1]->setEnabled(false);
}

// The base compares, checks for duplicates and saves through this text. ReadRecords turns a Null
// year into "0", so a blank year cell has to read as "0" too, or the row would look changed.
QString Bun_Gaiyo::CellText(int col, int row) const
{
    const QString t = SS_Bunken->GetText(col, row);
    // An empty year counts as 0 on a row holding data.
    if (col == ColYear && t.isEmpty() && ColumnRangeHasData(SS_Bunken, row, ColTitle, ColSource)) return QStringLiteral("0");
    return t;
}

// Rows come in number order, which fixes the grid row of each record. On an error the rows read so
// far may remain in `out`; LoadList discards them when this returns false.
bool Bun_Gaiyo::ReadRecords(std::vector<ListDetailRecord>& out)
{
    const bool dam = DamEdition();
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(kLiteratureSummaryTable, rs, QStringLiteral("SELECT * FROM T_文献概要記録票 WHERE 業務コード = ? ORDER BY 整列番号"), true, kRsDefault,
                           {Value(static_cast<int>(CurrentGyomu.業務コード))}))
            return false;
        for (; !rs->Eof(); rs->MoveNext()) {
            ListDetailRecord r;
            r.cells << rs->Fields(QStringLiteral("文献名")).StrOr() << rs->Fields(QStringLiteral("著者名")).StrOr()
                    << QString::number(rs->Fields(QStringLiteral("発行年１")).LngOr(0)) << rs->Fields(QStringLiteral("発行元")).StrOr()
                    << rs->Fields(QStringLiteral("文献の入手先")).StrOr();
            r.order = rs->Fields(QStringLiteral("整列番号")).LngOr(-1);
            // The identity lets a delete hit exactly this row even if another one has the same
            // number.
            r.rowId = rs->RowId();
            // The order of the names matters: positions 0, 1 and 2 go to Txt_Gaiyo, Txt_Tokuhitu
            // and Txt_Tokutei.
            const QStringList columns = dam ? QStringList{QStringLiteral("調査実施状況"), QStringLiteral("調査結果"), QStringLiteral("重要種に関する情報")}
                                            : QStringList{QStringLiteral("文献の概要"), QStringLiteral("重要種特筆すべき種に関する情報"), QStringLiteral("その他")};
            for (const QString& c : columns) r.texts << rs->Fields(c).StrOr();
            out.push_back(r);
        }
        CloseRecordset(rs);
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        return false;
    }
    return true;
}

void Bun_Gaiyo::ShowDetails(const ListDetailRecord* r)
{
    showing_ = true;
    // `value(i)` yields an empty string past the end, so a record that MoveRow has just created
    // without texts is shown blank.
    Txt_Gaiyo->setPlainText(r ? r->texts.value(0) : QString());
    Txt_Tokuhitu->setPlainText(r ? r->texts.value(1) : QString());
    Txt_Tokutei->setPlainText(r ? r->texts.value(2) : QString());
    // Reset after the texts are set: what is on show now is the baseline for DetailsDiffer.
    typed_ = false;
    showing_ = false;
}

bool Bun_Gaiyo::DetailsDiffer(const ListDetailRecord& r) const
{
    // `typed_` decides first; the comparisons matter when the controls and the record differ
    // without typing.
    return typed_ || Txt_Gaiyo->toPlainText() != r.texts.value(0) || Txt_Tokuhitu->toPlainText() != r.texts.value(1) ||
           Txt_Tokutei->toPlainText() != r.texts.value(2);
}

void Bun_Gaiyo::TakeDetails(ListDetailRecord& r)
{
    r.texts = QStringList{Txt_Gaiyo->toPlainText(), Txt_Tokuhitu->toPlainText(), Txt_Tokutei->toPlainText()};
}

bool Bun_Gaiyo::CheckActiveRow(int row)
{
    // Checking stops at the first column that fails, and SaveList then gives up before any record
    // or number has been touched.
    if (!CheckGridTextLength(SS_Bunken, ColTitle, row, true)) return false;
    for (int c = ColAuthor; c <= ColSource; ++c)
        if (!CheckGridTextLength(SS_Bunken, c, row, false)) return false;
    return true;
}

// Records are written by position, not by identity: the first goes into the first stored row, and
// so on, with new rows added once the stored ones run out. With 3 stored rows and 4 records, three
// are edited and one is added. Rows, numbers and the table's stamp share one transaction.
bool Bun_Gaiyo::WriteRecords()
{
    const int32_t project = SurveyContext.業務コード;
    RecordsetPtr rs;
    try {
        WorkspaceTransaction tx;
        tx.require();
        if (!OpenRecordset(kLiteratureSummaryTable, rs, QStringLiteral("SELECT * FROM T_文献概要記録票 WHERE 業務コード = ? ORDER BY 整列番号"), true, kRsDefault,
                           {Value(static_cast<int>(project))}))
            throw VbError(3078, QStringLiteral("T_文献概要記録票 を開けませんでした。"));
        int32_t i = 0;
        for (ListDetailRecord& r : records_) {
            ++i;
            // Tested for each record, as the stored rows may end at any point of the list.
            const bool adding = rs->Eof();
            if (adding) {
                rs->AddNew();
                rs->Fields(QStringLiteral("業務コード")) = Value(static_cast<int>(project));
            } else {
                rs->Edit();
            }
            rs->Fields(QStringLiteral("文献名")) = TextOrNull(r.cells.value(0));
            rs->Fields(QStringLiteral("著者名")) = TextOrNull(r.cells.value(1));
            // Val reads the leading number and gives 0 for empty text, so the year is never
            // written as Null.
            rs->Fields(QStringLiteral("発行年１")) = Value(static_cast<int>(vb::Val(r.cells.value(2))));
            rs->Fields(QStringLiteral("発行元")) = TextOrNull(r.cells.value(3));
            rs->Fields(QStringLiteral("文献の入手先")) = TextOrNull(r.cells.value(4));
            rs->Fields(QStringLiteral("整列番号")) = Value(static_cast<int>(i));
            // Each text goes into two columns, so either edition finds it: text 0 fills both 文献の概要
            // and 調査実施状況.
            rs->Fields(QStringLiteral("文献の概要")) = TextOrNull(r.texts.value(0));
            rs->Fields(QStringLiteral("重要種特筆すべき種に関する情報")) = TextOrNull(r.texts.value(1));
            rs->Fields(QStringLiteral("その他")) = TextOrNull(r.texts.value(2));
            rs->Fields(QStringLiteral("調査実施状況")) = TextOrNull(r.texts.value(0));
            rs->Fields(QStringLiteral("調査結果")) = TextOrNull(r.texts.value(1));
            rs->Fields(QStringLiteral("重要種に関する情報")) = TextOrNull(r.texts.value(2));
            rs->Update();
            // After a move the record may sit in a different stored row than before. If records A
            // and B were swapped, A now occupies B's old row, and a later delete must use that
            // identity.
            r.rowId = rs->LastModified();  // the record now lives there
            // There is no step after an append: the loop relies on the end-of-data state lasting,
            // so that the following records are appended as well.
            if (!adding) rs->MoveNext();
        }
        CloseRecordset(rs);
        // Notices and the aggregation reminder follow the sheet's stamp.
        if (!MarkTableUpdated(kLiteratureSummaryTable, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        // Reached only when every row and the stamp were written; any earlier failure jumps to the
        // handler with nothing committed.
        tx.commit();
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        // On false, SaveList puts back its copy of the records, which also undoes the identities
        // assigned in the loop.
        return false;
    }
    // Cleared here because SaveList next asks DetailsDiffer through UpdateListButtons; if it were
    // still set, the save button would stay enabled after a successful save.
    typed_ = false;
    return true;
}

// Needs a valid active row and the user's OK; otherwise it returns false and changes nothing.
bool Bun_Gaiyo::DeleteBunkenGaiyoRow()
{
    const int n = SS_Bunken->ActiveRow();
    if (n < 1) return false;
    if (MsgBox(QStringLiteral("文献概要データ") + kLiteratureSummaryCrLf + QStringLiteral("[ %1 ] 行目を削除します。").arg(n), vbOKCancel | vbCritical, QStringLiteral("削除")) !=
        vbOK)
        return false;
    // The row's own stored row, and no other of its number.
    DeleteStoredRecord(kLiteratureSummaryTable, n);
    Command1[1]->setEnabled(false);
    // The list is read again instead of removing one grid row, so a row that was never stored
    // disappears too, along with edits not yet saved in other rows.
    LoadList();
    SetLoadingList(true);
    SS_Bunken->SetActiveCell(1, 1);
    SetLoadingList(false);
    // Quiet, because the reload has already dropped any pending edits and there is nothing left to
    // ask about.
    EnterRow(1, 1, true);
    Command1[1]->setEnabled(false);
    return true;
}

void Bun_Gaiyo::Command1_Click(int index)
{
    switch (index) {
    case 0: close(); break;
    // Saves with the details of the active row; the base passes a row explicitly only when the
    // user is leaving one.
    case 1: SaveList(); break;
    case 2: DeleteBunkenGaiyoRow(); break;
    default: break;
    }
}

}  // namespace fendle
