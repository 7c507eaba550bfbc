/*
 * Edits one project's list of migratory fish, with their upstream and downstream periods, lengths,
 * active hours and remarks, in a grid backed by one table. Loading fills rows_ from the table and
 * the grid from rows_, plus one blank spare row at the bottom. Saving runs as check, collect, then
 * write: the collect step leaves its rows in pending_, which the write step reads, so that order
 * must hold. A row delete goes to the table at once, without waiting for a save. loading_ is
 * raised while code fills or resizes the grid, so that those changes are not taken for user edits.
 */
#include "entry/fish/FishMigrationSheet.h"

#include "entry/common/FormHeader.h"

#include "foundation/ChangeTracking.h"
#include "foundation/DbAccess.h"
#include "foundation/DeleteCascade.h"
#include "foundation/ErrorBox.h"
#include "foundation/FocusMove.h"
#include "foundation/GridOps.h"
#include "foundation/InputChecks.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/UpdateNotices.h"
#include "platform/db/Database.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <set>

namespace fendle {

namespace {

const QString kFishMigrationTable = QStringLiteral("T_回遊性魚類の遡上降河");
// Element i belongs to grid column i + 1 and to texts[i]. The UPDATE and INSERT statements list
// these columns in the same order, so a change here must be made in both statements and in the
// grid headers too.
const char* const kTextColumns[8] = {"種名", "遡上時期", "遡上時の全長", "降河時期", "降河時の全長", "活動時間帯", "備考", "文献聞き取り"};

Database& fishMigrationInputDb() { return *AppDb.InputDb; }

}  // namespace

Gyo_Sojyo::Gyo_Sojyo(QWidget* parent) : EntryForm(QStringLiteral("Gyo_Sojyo"), QStringLiteral("回遊性魚類の遡上・降河状況"), parent)
{
    build();
}

void Gyo_Sojyo::build()
{
    auto* root = new QVBoxLayout(this);
    AddProjectHeader(this, root, Label2);

    SS1 = new ResultGrid(this);
    SS1->setObjectName(QStringLiteral("SS1"));
    SS1->SetSpeciesColumn(ColSpecies);
    // Entering the species column offers the picker once the move is done.
    SS1->SetAssistTiming(ResultGrid::AssistTiming::AfterMove);
    // The grid gets the address of loading_, so it sees the same flag that makes onChange ignore
    // changes made by code.
    SS1->FollowLoadingFlag(&loading_);
    SS1->SetMaxCols(ColId);
    SS1->SetMaxRows(1);
    const QStringList headers = {QStringLiteral("和名"),     QStringLiteral("遡上時期"), QStringLiteral("遡上時の全長"), QStringLiteral("降河時期"),
                                 QStringLiteral("降河時の全長"), QStringLiteral("活動時間帯"), QStringLiteral("備考"),        QStringLiteral("文献聞き取り先"),
                                 QStringLiteral("整列番号"), QStringLiteral("目録階層コード"), QStringLiteral("種コード"),   QStringLiteral("ID")};
    const double widths[12] = {16, 12, 9, 12, 9, 12, 20, 18, 6, 8, 8, 6};
    const int lengths[8] = {50, 50, 20, 50, 20, 50, 255, 255};
    for (int c = 1; c <= ColId; ++c) {
        SS1->SetHeaderText(0, c, headers[c - 1]);
        SS1->SetColWidth(c, widths[c - 1]);
        // Row -1 addresses the column as a whole, so rows added later take the same cell type and
        // length limit without further set-up.
        SS1->SetRow(-1);
        SS1->SetCol(c);
        if (c <= ColSource) {
            SS1->SetTypeMaxEditLen(lengths[c - 1]);
        } else {
            SS1->SetCellType(CellTypeStaticText);
            SS1->SetLock(true);
            // The order number stays visible but locked. The layer code, species code and ID are
            // hidden, yet they travel with the row, and saving and deleting read them back from
            // the grid.
            if (c != ColOrder) SS1->SetColHidden(true);
        }
    }
    root->addWidget(SS1, 1);

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    buttons->addStretch();
    AddCommandButtons(buttons, Command1, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("行削除")});
    ShowTitlePictures();

    connect(SS1, &ResultGrid::CellEdited, this, [this](int, int row) { onChange(row); });
    connect(SS1, &SpreadGrid::LeaveCell, this, [this](int, int row, int newCol, int newRow, bool&) {
        if (loading_ || newRow < 1) return;
        // Moving to another row turns row deletion back on, unless the target is the last row or
        // no row is kept. This handler never turns the button off; DeleteMigrationRow and InitForm
        // do that.
        if (newRow != row && lastKeptRow() > 0 && newRow != SS1->MaxRows()) Command1[2]->setEnabled(true);
    });
    resize(1000, 480);
}

void Gyo_Sojyo::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::RowDeleteButton);
    InitForm();
    firstActivation_ = true;
}

void Gyo_Sojyo::showEvent(QShowEvent* e)
{
    FormStackWindow::showEvent(e);
    // The timer defers the first offer until control is back in the event loop, after the show
    // event has been handled.
    if (firstActivation_) QTimer::singleShot(0, this, [this] { firstActivation(); });
}

void Gyo_Sojyo::firstActivation()
{
    // Several show events can queue several timers before the first one runs, so the flag is
    // tested again here and the offer is made once per load.
    if (!firstActivation_) return;
    firstActivation_ = false;
    if (AppConfig.InpAssist == 1) OfferAssist(1, false);
}

void Gyo_Sojyo::OfferAssist(int row, bool sendEscape) { SS1->OfferAssist(row, sendEscape); }

void Gyo_Sojyo::ReleaseLists() { rows_.clear(); }

void Gyo_Sojyo::InitForm()
{
    ShowProjectHeader(Label2);
    SS1->SetHeaderText(0, ColUpLength, QStringLiteral("遡上時の\r\n全長"));
    SS1->SetHeaderText(0, ColDownLength, QStringLiteral("降河時の\r\n全長"));
    SS1->SetHeaderText(0, ColSource, QStringLiteral("文献\r\n聞き取り先"));
    // Only the heading depends on the setting; under either heading the text is stored in 備考.
    SS1->SetHeaderText(0, ColRemarks, AppConfig.Systemflag == 1 ? QStringLiteral("生息状況") : QStringLiteral("備考"));
    if (LoadMigrationRows()) {
        ShowMigrationRows();
        Command1[2]->setEnabled(true);
    } else {
        // Reached both when the project has no rows and when loading failed. Going through zero
        // rows discards the old contents and leaves one blank row to type in.
        loading_ = true;
        SS1->SetMaxRows(0);
        SS1->SetMaxRows(1);
        loading_ = false;
        Command1[2]->setEnabled(false);
    }
    Command1[0]->setEnabled(false);
}

// Returns false for an empty result as well as for an error. rows_ is cleared first and again on
// an exception, so a partly read list is never shown.
bool Gyo_Sojyo::LoadMigrationRows()
{
    rows_.clear();
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(kFishMigrationTable, rs, QStringLiteral("SELECT * FROM ") + kFishMigrationTable + QStringLiteral(" WHERE 業務コード = ? ORDER BY 整列番号, 遡上降河ID"),
                           true, kRsReadOnly, {Value(static_cast<int>(SurveyContext.業務コード))}))
            return false;
        for (; !rs->Eof(); rs->MoveNext()) {
            MigrationRow m;
            m.id = static_cast<int64_t>(rs->Fields(QStringLiteral("遡上降河ID")).Value().rawNumber());
            for (int i = 0; i < 8; ++i) m.texts[i] = rs->Fields(QString::fromUtf8(kTextColumns[i])).StrOr();
            // A Null layer becomes -1 and a Null species code becomes 0. The grid shows both as
            // blank, CollectMigrationRows turns blanks back into these values, and the INSERT
            // writes them as Null.
            m.layer = rs->Fields(QStringLiteral("目録階層コード")).LngOr(-1);
            m.code = rs->Fields(QStringLiteral("種コード")).LngOr(0);
            m.order = rs->Fields(QStringLiteral("整列番号")).LngOr(0);
            rows_.push_back(m);
        }
        CloseRecordset(rs);
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        rows_.clear();
        return false;
    }
    return !rows_.empty();
}

void Gyo_Sojyo::ShowMigrationRows()
{
    loading_ = true;
    SS1->SetReDraw(false);
    SS1->SetMaxRows(0);
    SS1->SetMaxRows(static_cast<int>(rows_.size()) + 1);
    for (size_t i = 0; i < rows_.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        const MigrationRow& m = rows_[i];
        for (int c = 0; c < 8; ++c) SS1->SetText(c + 1, r, m.texts[c]);
        SS1->SetText(ColLayer, r, m.layer == -1 ? QString() : QString::number(m.layer));
        SS1->SetText(ColCode, r, m.code == 0 ? QString() : QString::number(m.code));
        SS1->SetText(ColOrder, r, QString::number(m.order));
        SS1->SetText(ColId, r, QString::number(m.id));
    }
    SS1->SetActiveCell(1, 1);
    SS1->SetReDraw(true);
    loading_ = false;
}

bool Gyo_Sojyo::rowHasData(int row) const { return ColumnRangeHasData(SS1, row, ColSpecies, ColSource); }

int Gyo_Sojyo::lastDataRow() const { return LastRowWhere(SS1, [this](int32_t r) { return rowHasData(r); }); }

// Wider than rowHasData: a row with a stored ID counts even when its texts are all blank. Checking
// and collecting use rowHasData, so such a row is left out of a save, while the trimming after a
// delete uses this test and keeps it.
bool Gyo_Sojyo::rowKept(int row) const { return rowHasData(row) || SS1->GetText(ColId, row).toLongLong() > 0; }

int Gyo_Sojyo::lastKeptRow() const { return LastRowWhere(SS1, [this](int32_t r) { return rowKept(r); }); }

void Gyo_Sojyo::onChange(int row)
{
    if (loading_) return;
    Command1[0]->setEnabled(true);
    Command1[2]->setEnabled(true);
    // Typing in the spare row turns it into a data row, so a new spare is added below it.
    if (row == SS1->MaxRows()) {
        loading_ = true;
        SS1->SetMaxRows(row + 1);
        loading_ = false;
    }
}

bool Gyo_Sojyo::CheckMigrationRows()
{
    const int last = lastDataRow();
    for (int r = 1; r <= last; ++r) {
        if (!rowHasData(r)) continue;
        bool ok = CheckGridTextLength(SS1, ColSpecies, r, true);
        // Stops at the first column that fails, and the caller then skips both collecting and
        // writing.
        for (int c = ColUpPeriod; ok && c <= ColSource; ++c) ok = CheckGridTextLength(SS1, c, r, false);
        if (!ok) {
            Command1[2]->setEnabled(true);
            return false;
        }
    }
    return true;
}

bool Gyo_Sojyo::CollectMigrationRows()
{
    std::vector<MigrationRow> collected;
    std::set<int64_t> taken;
    const int last = lastDataRow();
    for (int r = 1; r <= last; ++r) {
        if (!rowHasData(r)) continue;
        MigrationRow m;
        const int64_t id = SS1->GetText(ColId, r).toLongLong();
        // An ID is used once per save. If two grid rows carry the same ID, the first updates the
        // stored row and the second goes in as a new one.
        if (id > 0 && taken.insert(id).second) m.id = id;
        for (int c = 0; c < 8; ++c) m.texts[c] = SS1->GetText(c + 1, r);
        const QString layer = SS1->GetText(ColLayer, r);
        const QString code = SS1->GetText(ColCode, r);
        m.layer = layer.isEmpty() ? -1 : layer.toInt();
        m.code = code.isEmpty() ? 0 : code.toInt();
        // The position the save gives the row; column 9 keeps the stored number until the save commits.
        m.order = static_cast<int32_t>(collected.size()) + 1;
        m.gridRow = r;
        collected.push_back(m);
    }
    pending_ = collected;
    return true;
}

bool Gyo_Sojyo::SaveMigrationRows()
{
    const int p = static_cast<int>(SurveyContext.業務コード);
    // Works on a copy, so new IDs reach rows_ and the grid only after the commit; a failed save
    // leaves both as they were.
    std::vector<MigrationRow> saved = pending_;
    try {
        WorkspaceTransaction tx;
        tx.require();
        for (MigrationRow& m : saved) {
            // Holds the eight texts and the order number, the part both statements share. The
            // UPDATE appends its two keys, making 11 parameters; the INSERT puts three codes in
            // front, making 12.
            SqlParams values;
            for (const QString& t : m.texts) values.push_back(TextOrNull(t));
            values.push_back(Value(static_cast<int>(m.order)));
            long written = 0;
            if (m.id > 0) {
                SqlParams all = values;
                all.push_back(Value(static_cast<double>(m.id)));
                all.push_back(Value(p));
                written = fishMigrationInputDb().Execute(QStringLiteral("UPDATE ") + kFishMigrationTable +
                                                QStringLiteral(" SET 種名 = ?, 遡上時期 = ?, 遡上時の全長 = ?, 降河時期 = ?, 降河時の全長 = ?, 活動時間帯 = ?, "
                                                               "備考 = ?, 文献聞き取り = ?, 整列番号 = ? WHERE 遡上降河ID = ? AND 業務コード = ?"),
                                            all);
            }
            // True for a new row, and also when the UPDATE matched nothing because the stored row
            // no longer exists under this project; that row is then inserted and gets a new ID.
            if (written == 0) {
                SqlParams all = {Value(p), m.layer == -1 ? Value() : Value(static_cast<int>(m.layer)), m.code == 0 ? Value() : Value(static_cast<int>(m.code))};
                all.insert(all.end(), values.begin(), values.end());
                written = fishMigrationInputDb().Execute(QStringLiteral("INSERT INTO ") + kFishMigrationTable +
                                                QStringLiteral(" (業務コード, 目録階層コード, 種コード, 種名, 遡上時期, 遡上時の全長, 降河時期, 降河時の全長, "
                                                               "活動時間帯, 備考, 文献聞き取り, 整列番号) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                                            all);
                if (written != 1) throw VbError(3021, QStringLiteral("遡上・降河状況の行を書き込めませんでした。"));
                m.id = static_cast<int64_t>(fishMigrationInputDb().Scalar(QStringLiteral("SELECT Max(遡上降河ID) FROM ") + kFishMigrationTable).rawNumber());
            }
        }
        // Done before the commit, so the rows and the update mark are stored together or not at
        // all.
        if (!MarkTableUpdated(kFishMigrationTable, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        tx.commit();
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        return false;
    }
    rows_ = saved;
    loading_ = true;
    for (const MigrationRow& m : rows_) {
        SS1->SetText(ColOrder, m.gridRow, QString::number(m.order));
        SS1->SetText(ColId, m.gridRow, QString::number(m.id));
    }
    loading_ = false;
    return true;
}

void Gyo_Sojyo::removeGridRow(int row)
{
    loading_ = true;
    SS1->SetRow(row);
    SS1->SetRow2(row);
    SS1->SetAction(ActionDeleteRow);
    // A row whose texts were all emptied still stands for its stored row
    // until its own row delete: it is kept, never taken for the spare row.
    SS1->SetMaxRows(lastKeptRow() + 1);
    for (int c = 1; c <= ColId; ++c) SS1->SetText(c, SS1->MaxRows(), QString());
    SS1->SetActiveCell(1, std::min(row, SS1->MaxRows()));
    loading_ = false;
}

bool Gyo_Sojyo::DeleteMigrationRow()
{
    const int r = SS1->ActiveRow();
    if (r < 1) return false;
    if (MsgBox(QString::number(r) + QStringLiteral("行目を削除します。"), vbOKCancel | vbCritical, QStringLiteral("行削除")) != vbOK) return false;
    const int64_t id = SS1->GetText(ColId, r).toLongLong();
    // A row without an ID exists only in the grid and needs no table delete. For a stored row the
    // table comes first, and if that fails the grid row stays.
    if (id > 0 &&
        !DeleteRecords(kFishMigrationTable, QStringLiteral("SELECT * FROM ") + kFishMigrationTable + QStringLiteral(" WHERE 業務コード = ? AND 遡上降河ID = ?"), -1, true, -1,
                       {Value(static_cast<int>(SurveyContext.業務コード)), Value(static_cast<double>(id))}))
        return false;
    removeGridRow(r);
    // Only the spare row is left, so there is nothing to save or delete.
    if (SS1->MaxRows() < 2) {
        Command1[0]->setEnabled(false);
        Command1[2]->setEnabled(false);
    }
    if (!rowKept(SS1->ActiveRow())) Command1[2]->setEnabled(false);
    return true;
}

void Gyo_Sojyo::Command1_Click(int index)
{
    switch (index) {
    case 0:
        // The save button goes off only when all three steps succeed, so after a failure the user
        // can correct the row and save again.
        if (CheckMigrationRows() && CollectMigrationRows() && SaveMigrationRows()) Command1[0]->setEnabled(false);
        break;
    case 1: close(); break;
    case 2: DeleteMigrationRow(); break;
    default: break;
    }
}

}  // namespace fendle
