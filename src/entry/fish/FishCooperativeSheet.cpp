/*
 * Edits the cooperatives of one project as grid rows and writes them back numbered by their grid
 * position. Loading fills rows_ and then the grid; saving runs the other way, from ValidateSheet
 * through CollectCooperativeRows, which rebuilds rows_ from the cells, to SaveCooperativeRows,
 * which writes rows_ in one transaction and reloads. The hidden thread is column 14, the number a
 * row was stored under, by which a row finds its stored cooperative again after moves and
 * deletions. While code changes the grid itself, loading_ is set so that the grid's signals do not
 * count as user edits.
 */
#include "entry/fish/FishCooperativeSheet.h"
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

#include <QDate>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <set>

namespace fendle {

namespace {

const QString kFishCooperativeTable = QStringLiteral("T_漁業実態調査整理1");
const QString kYearTable = QStringLiteral("T_漁業実態調査整理2");
// Entry i belongs to grid column i + 1 and to CooperativeRow::texts[i]. The column lists in
// SaveCooperativeRows follow the same order, so a change here must be made there too.
const char* const kColumns[13] = {"協同組合名", "所在地",         "代表者名",       "共同漁場番号",   "漁業権設定期間1", "漁業権設定期間2", "設定区間",
                                  "特記事項",   "文献聞き取り先1", "文献聞き取り先2", "文献聞き取り先3", "文献聞き取り先4", "文献聞き取り先5"};

Database& inputDb() { return *AppDb.InputDb; }

bool isPeriod(int col) { return col == Gyo_JituSeiri::ColPeriodFrom || col == Gyo_JituSeiri::ColPeriodTo; }

// A cell text as the value stored: Null when empty, a date for the periods.
Value storedValue(int col, const QString& text)
{
    if (text.isEmpty()) return Value();
    if (isPeriod(col)) {
        const QDate d = QDate::fromString(text, QStringLiteral("yyyy/MM/dd"));
        // An unreadable date throws rather than turning into Null, so a save ends in its catch
        // block before the commit.
        if (!d.isValid()) throw VbError(13, QStringLiteral("日付を読めません: ") + text);
        // A period parsed from its cell is stored at midnight; a time of day survives only through
        // periodsAsStored.
        return Value(QDateTime(d, QTime(0, 0)));
    }
    return Value(text);
}

}  // namespace

Gyo_JituSeiri::Gyo_JituSeiri(QWidget* parent) : EntryForm(QStringLiteral("Gyo_JituSeiri"), QStringLiteral("漁業実態調査票"), parent)
{
    build();
}

void Gyo_JituSeiri::build()
{
    auto* root = new QVBoxLayout(this);
    AddProjectHeader(this, root, Label2);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1(0)"));
    auto* frameLayout = new QHBoxLayout(Frame1);
    SS1 = new SpreadGrid(Frame1);
    SS1->setObjectName(QStringLiteral("SS1"));
    SS1->SetMaxCols(ColNumber);
    SS1->SetMaxRows(1);
    SS1->SetColHeaderRows(2);
    const double widths[14] = {20, 20, 12, 10, 11, 11, 20, 24, 14, 14, 14, 14, 14, 6};
    for (int c = 1; c <= ColNumber; ++c) {
        SS1->SetColWidth(c, widths[c - 1]);
        SS1->SetRow(-1);
        SS1->SetCol(c);
        if (c == ColNumber) {
            SS1->SetCellType(CellTypeStaticText);
            // Column 14 is locked because a save trusts it: another number typed here would write
            // the row over a different cooperative.
            SS1->SetLock(true);
        } else if (isPeriod(c)) {
            SS1->SetTypeMaxEditLen(10);
            SS1->SetTypeDateMin(QStringLiteral("18680101"));
            SS1->SetTypeDateMax(QStringLiteral("29991231"));
        } else {
            SS1->SetTypeMaxEditLen(c == 8 ? 0 : 255);
        }
    }
    frameLayout->addWidget(SS1, 1);

    auto* moves = new QVBoxLayout;
    const QStringList moveCaptions = {QStringLiteral("上へ\n移動"), QStringLiteral("下へ\n移動")};
    for (int i = 0; i < 2; ++i) {
        Cmd_UpDown[i] = new QPushButton(moveCaptions[i], Frame1);
        Cmd_UpDown[i]->setObjectName(QStringLiteral("Cmd_UpDown(%1)").arg(i));
        moves->addWidget(Cmd_UpDown[i]);
        connect(Cmd_UpDown[i], &QPushButton::clicked, this, [this, i] { Cmd_UpDown_Click(i); });
    }
    moves->addStretch();
    frameLayout->addLayout(moves);
    root->addWidget(Frame1, 1);

    auto* buttons = new QHBoxLayout;
    root->addLayout(buttons);
    buttons->addStretch();
    AddCommandButtons(buttons, Command1, {QStringLiteral("保存"), QStringLiteral("終了"), QStringLiteral("行削除")});
    ShowTitlePictures();

    connect(SS1, &SpreadGrid::Change, this, [this](int, int row) { onChange(row); });
    connect(SS1, &SpreadGrid::LeaveCell, this, [this](int, int, int, int newRow, bool&) {
        // Filling the grid and setting the active cell in code can also leave a cell; the guard
        // keeps that from switching the buttons.
        if (!loading_) onRowChange(newRow);
    });
    connect(SS1, &SpreadGrid::KeyDown, this, [this](int& keyCode, int shift) {
        // The key code comes by reference, so setting it to 0 withdraws an Enter (13) that
        // HandleGridEnter has already dealt with.
        if (keyCode == 13 && HandleGridEnter(SS1, shift, true)) keyCode = 0;
    });
    AppendOnTypingInTextCells(SS1);
    AttachGridEditMenu(SS1, QStringLiteral("MM"));
    resize(1100, 480);
}

void Gyo_JituSeiri::Form_Load()
{
    SetCommandPictures(Command1, PictureStore::RowDeleteButton);
    InitForm();
}

// Closing re-gates the menu's "漁業実態調査データ" button on the stored cooperatives.
void Gyo_JituSeiri::ReleaseLists() { rows_.clear(); }

void Gyo_JituSeiri::InitForm()
{
    ShowProjectHeader(Label2);
    // False means either that the project has no cooperatives or that reading failed; both end in
    // a single blank row with row deletion disabled.
    if (LoadCooperativeRows()) {
        ShowCooperativeRows();
        Command1[2]->setEnabled(true);
    } else {
        loading_ = true;
        // Going through 0 rows discards the old rows with their texts and stored numbers before
        // the blank one is made.
        SS1->SetMaxRows(0);
        SS1->SetMaxRows(1);
        loading_ = false;
        Command1[2]->setEnabled(false);
    }
    Command1[0]->setEnabled(false);
    loading_ = true;
    SS1->SetActiveCell(1, 1);
    loading_ = false;
    SetCooperativeGridHeaders();
    SetMoveButtons(1, SS1, {Cmd_UpDown[0], Cmd_UpDown[1]});
    edited_ = false;
}

bool Gyo_JituSeiri::SetCooperativeGridHeaders()
{
    // The empty entries for columns 10 to 13 lie under the heading of column 9, which is spanned
    // over five columns below.
    static const char* const first[14] = {"漁業協同組合名", "所在地", "代表者名", "共同漁業権番号", "漁業権設定期間(開始日)", "漁業権設定期間(終了日)", "設定区間",
                                          "特記事項",       "文献聞き取り先", "", "", "", "", "整列番号"};
    static const char* const second[4] = {"漁獲量", "放流量", "産卵場等の造成状況", "遊魚者数"};
    for (int c = 1; c <= ColNumber; ++c) SS1->SetHeaderText(0, c, QString::fromUtf8(first[c - 1]));
    for (int c = 9; c <= 12; ++c) SS1->SetHeaderText(1, c, QString::fromUtf8(second[c - 9]));
    SS1->SetHeaderText(1, 13, AppConfig.Systemflag == 1 ? QStringLiteral("禁漁期間") : QStringLiteral("禁漁期間、禁漁区間"));
    // The spans belong to columns, which row moves leave alone: laid once.
    if (!spansLaid_) {
        for (int c = 1; c <= 8; ++c) SS1->AddHeaderSpan(0, c, 2, 1);
        SS1->AddHeaderSpan(0, ColNumber, 2, 1);
        SS1->AddHeaderSpan(0, 9, 1, 5);
        spansLaid_ = true;
    }
    return true;
}

bool Gyo_JituSeiri::LoadCooperativeRows()
{
    // Cleared first, so a failed read cannot leave the rows of an earlier load behind.
    rows_.clear();
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(kFishCooperativeTable, rs, QStringLiteral("SELECT * FROM ") + kFishCooperativeTable + QStringLiteral(" WHERE 業務コード = ? ORDER BY 整理番号"), true,
                           kRsReadOnly, {Value(static_cast<int>(SurveyContext.業務コード))}))
            return false;
        for (; !rs->Eof(); rs->MoveNext()) {
            CooperativeRow r;
            r.number = rs->Fields(QStringLiteral("整理番号")).Lng();
            for (int i = 0; i < 13; ++i) {
                const Field f = rs->Fields(QString::fromUtf8(kColumns[i]));
                if (isPeriod(i + 1)) {
                    r.texts[i] = f.IsNull() ? QString() : f.Date().date().toString(QStringLiteral("yyyy/MM/dd"));
                    // The whole field value is kept beside the shortened text: a stored 2001/04/01
                    // 09:30 shows as 2001/04/01 but can go back with its time. A Null is kept as a
                    // value too, which differs from an optional left unset.
                    r.periodsAsStored[i + 1 - ColPeriodFrom] = f.Value();
                } else
                    r.texts[i] = f.StrOr();
            }
            rows_.push_back(r);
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

void Gyo_JituSeiri::ShowCooperativeRows()
{
    loading_ = true;
    SS1->SetReDraw(false);
    SS1->SetMaxRows(0);
    // One row more than is stored gives a blank row for typing; three cooperatives make four rows.
    SS1->SetMaxRows(static_cast<int>(rows_.size()) + 1);
    for (size_t i = 0; i < rows_.size(); ++i) {
        const int r = static_cast<int>(i) + 1;
        for (int c = 0; c < 13; ++c) SS1->SetText(c + 1, r, rows_[i].texts[c]);
        SS1->SetText(ColNumber, r, QString::number(rows_[i].number));
    }
    SS1->SetReDraw(true);
    loading_ = false;
    SetMoveButtons(SS1->ActiveRow(), SS1, {Cmd_UpDown[0], Cmd_UpDown[1]});
}

// Column 14 is left out of the test, so a row whose texts were emptied counts as blank even though
// it still shows a stored number.
bool Gyo_JituSeiri::rowHasData(int row) const { return ColumnRangeHasData(SS1, row, 1, ColLastText); }

// The result is 0 when no row has data. Emptied rows at the end fall outside it, so a save does
// not collect them, and their stored cooperatives stay in the table, numbered after the list.
int Gyo_JituSeiri::lastDataRow() const { return LastRowWhere(SS1, [this](int32_t r) { return rowHasData(r); }); }

void Gyo_JituSeiri::onChange(int row)
{
    if (loading_) return;
    edited_ = true;
    Command1[0]->setEnabled(true);
    // Typing in the last row adds a fresh blank one below it. The resize runs under loading_ so
    // that it is not taken for another edit.
    if (row == SS1->MaxRows()) {
        loading_ = true;
        SS1->SetMaxRows(row + 1);
        loading_ = false;
    }
}

void Gyo_JituSeiri::onRowChange(int newRow)
{
    if (newRow < 1 || lastDataRow() == 0) return;
    // The last row is the blank one for typing, so there is nothing in it to delete.
    if (newRow == SS1->MaxRows()) {
        Command1[2]->setEnabled(false);
    } else {
        Command1[0]->setEnabled(edited_);
        Command1[2]->setEnabled(true);
    }
    SetMoveButtons(newRow, SS1, {Cmd_UpDown[0], Cmd_UpDown[1]});
}

bool Gyo_JituSeiri::ValidateSheet()
{
    const int last = lastDataRow();
    for (int r = 1; r <= last; ++r) {
        if (!CheckGridTextLength(SS1, ColName, r, true)) return false;
        for (int c = 2; c <= ColLastText; ++c) {
            const bool ok = isPeriod(c) ? CheckGridDateCell(SS1, c, r, false) : CheckGridTextLength(SS1, c, r, false);
            if (!ok) return false;
        }
    }
    // Each row is compared with those above it, and the later one of a pair is reported: with
    // equal names in rows 2 and 5, the focus goes to row 5.
    for (int j = 2; j <= last; ++j)
        for (int i = 1; i < j; ++i)
            if (SS1->GetText(ColName, i) == SS1->GetText(ColName, j)) {
                ShowErrorMessage(QStringLiteral("漁業協同組合名が重複しています。"));
                FocusGridCell(SS1, ColName, j);
                Command1[0]->setEnabled(true);
                Command1[2]->setEnabled(true);
                return false;
            }
    return true;
}

bool Gyo_JituSeiri::CollectCooperativeRows()
{
    std::vector<CooperativeRow> collected;
    // Numbers already claimed in this pass. If rows 2 and 4 both show 7, as after a copy, row 2
    // keeps 7 and row 4 is collected with 0, which makes the save insert it. Empty number cells
    // also read as 0.
    std::set<int32_t> taken;
    const int last = lastDataRow();
    for (int r = 1; r <= last; ++r) {
        CooperativeRow c;
        const int32_t number = SS1->GetText(ColNumber, r).toInt();
        // A stored number names one cooperative; a second row showing it is a new one.
        if (number > 0 && taken.insert(number).second) c.number = number;
        for (int col = 1; col <= ColLastText; ++col) c.texts[col - 1] = SS1->GetText(col, r);
        // A stored cooperative's period its cell shows as loaded goes back as stored.
        const auto loaded = std::find_if(rows_.begin(), rows_.end(), [&](const CooperativeRow& l) { return c.number > 0 && l.number == c.number; });
        // The match is by stored number, not by position, because rows may have moved since the
        // load. An edited period differs from the loaded text, so its periodsAsStored stays unset
        // and the save parses the cell instead.
        if (loaded != rows_.end())
            for (int k = 0; k < 2; ++k)
                if (loaded->texts[ColPeriodFrom - 1 + k] == c.texts[ColPeriodFrom - 1 + k]) c.periodsAsStored[k] = loaded->periodsAsStored[k];
        collected.push_back(c);
    }
    // Replaced only after the loop, which still looks up the loaded periods in the old rows_.
    rows_ = collected;
    return true;
}

// Renumbers in two steps so that no cooperative takes a number another still holds. Say 1, 2 and 3
// are stored and the grid shows 3, 1 and a new row. They first become -1, -2 and -3; then -3
// becomes 1, -1 becomes 2, the new row is inserted as 3, and the unnamed -2 ends as 4. Yearly rows
// take the same steps, which keeps them with their cooperative. On failure it shows the error and
// returns false with the grid as the user left it.
bool Gyo_JituSeiri::SaveCooperativeRows()
{
    const int p = static_cast<int>(SurveyContext.業務コード);
    try {
        WorkspaceTransaction tx;
        tx.require();
        // Every stored cooperative and its yearly rows step aside to the
        // negative of their number, then take the number of their grid row.
        for (const QString& t : {kFishCooperativeTable, kYearTable})
            inputDb().Execute(QStringLiteral("UPDATE ") + t + QStringLiteral(" SET 整理番号 = -整理番号 WHERE 業務コード = ? AND 整理番号 > 0"), {Value(p)});
        // Counts grid rows first and then runs on through the left-over numbers, so the two groups
        // cannot overlap.
        int32_t next = 0;
        long yearsMoved = 0;
        for (const CooperativeRow& c : rows_) {
            ++next;
            SqlParams values;
            for (int i = 0; i < 13; ++i) {
                // The conditional yields a temporary copy, which the const reference keeps alive
                // until the end of this pass. A set optional wins even when it holds Null; an
                // unset one falls back to the cell text.
                const std::optional<Value>& asStored = isPeriod(i + 1) ? c.periodsAsStored[i + 1 - ColPeriodFrom] : std::optional<Value>();
                values.push_back(asStored ? *asStored : storedValue(i + 1, c.texts[i]));
            }
            // Stays 0 for a new row, and also when the update finds no stored cooperative under
            // the old number; either way the row is inserted below.
            long written = 0;
            if (c.number > 0) {
                // The parameters are matched by position: the new number, the 13 column values,
                // then the project and the negated old number for the WHERE clause.
                SqlParams all = {Value(static_cast<int>(next))};
                all.insert(all.end(), values.begin(), values.end());
                all.push_back(Value(p));
                all.push_back(Value(static_cast<int>(-c.number)));
                written = inputDb().Execute(QStringLiteral("UPDATE ") + kFishCooperativeTable +
                                                QStringLiteral(" SET 整理番号 = ?, 協同組合名 = ?, 所在地 = ?, 代表者名 = ?, 共同漁場番号 = ?, 漁業権設定期間1 = ?, "
                                                               "漁業権設定期間2 = ?, 設定区間 = ?, 特記事項 = ?, 文献聞き取り先1 = ?, 文献聞き取り先2 = ?, "
                                                               "文献聞き取り先3 = ?, 文献聞き取り先4 = ?, 文献聞き取り先5 = ? WHERE 業務コード = ? AND 整理番号 = ?"),
                                            all);
                // Yearly rows follow only when their cooperative was found. Otherwise they keep
                // the negative number and are picked up with the left-overs.
                if (written == 1)
                    yearsMoved += inputDb().Execute(QStringLiteral("UPDATE ") + kYearTable + QStringLiteral(" SET 整理番号 = ? WHERE 業務コード = ? AND 整理番号 = ?"),
                                      {Value(static_cast<int>(next)), Value(p), Value(static_cast<int>(-c.number))});
            }
            if (written == 0) {
                SqlParams all = {Value(p), Value(static_cast<int>(next))};
                all.insert(all.end(), values.begin(), values.end());
                written = inputDb().Execute(QStringLiteral("INSERT INTO ") + kFishCooperativeTable +
                                                QStringLiteral(" (業務コード, 整理番号, 協同組合名, 所在地, 代表者名, 共同漁場番号, 漁業権設定期間1, 漁業権設定期間2, "
                                                               "設定区間, 特記事項, 文献聞き取り先1, 文献聞き取り先2, 文献聞き取り先3, 文献聞き取り先4, "
                                                               "文献聞き取り先5) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                                            all);
                if (written != 1) throw VbError(3021, QStringLiteral("漁業協同組合の行を書き込めませんでした。"));
            }
        }
        // Stored cooperatives no grid row names stay, numbered after the list,
        // and so do yearly rows left without a cooperative.
        std::vector<int32_t> leftOver;
        {
            // The union finds a number left in either table once. Descending order over negatives
            // keeps the former sequence: -2 comes before -5, as 2 came before 5.
            RecordsetPtr rs = inputDb().OpenRecordset(
                QStringLiteral("SELECT DISTINCT 整理番号 FROM (SELECT 整理番号 FROM ") + kFishCooperativeTable + QStringLiteral(" WHERE 業務コード = ? AND 整理番号 < 0 UNION SELECT 整理番号 FROM ") +
                    kYearTable + QStringLiteral(" WHERE 業務コード = ? AND 整理番号 < 0) ORDER BY 整理番号 DESC"),
                kRsReadOnly, {Value(p), Value(p)});
            // The numbers are read out in full and the recordset goes out of scope before the
            // updates below change the column it selects on.
            for (; !rs->Eof(); rs->MoveNext()) leftOver.push_back(rs->Fields(0).Lng());
        }
        for (int32_t old : leftOver) {
            ++next;
            for (const QString& t : {kFishCooperativeTable, kYearTable})
                yearsMoved += inputDb().Execute(QStringLiteral("UPDATE ") + t + QStringLiteral(" SET 整理番号 = ? WHERE 業務コード = ? AND 整理番号 = ?"),
                                                {Value(static_cast<int>(next)), Value(p), Value(static_cast<int>(old))});
        }
        if (!rows_.empty()) {
            // The update mark belongs to the save: if it cannot be written, the throw skips the
            // commit.
            if (!MarkTableUpdated(kFishCooperativeTable, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        }
        if (yearsMoved > 0) {
            if (!MarkTableUpdated(kYearTable, -1)) throw VbError(3021, QStringLiteral("更新日を記録できませんでした。"));
        }
        tx.commit();
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        return false;
    }
    // The reload brings the new numbers into column 14 and rows_. With the old ones left there,
    // the next save would match rows to the wrong cooperatives.
    if (LoadCooperativeRows()) ShowCooperativeRows();
    return true;
}

void Gyo_JituSeiri::removeGridRow(int row)
{
    loading_ = true;
    SS1->SetRow(row);
    SS1->SetRow2(row);
    SS1->SetAction(ActionDeleteRow);
    // Trims the grid to the data rows plus one blank row for typing.
    SS1->SetMaxRows(lastDataRow() + 1);
    // The row kept as blank may still show a stored number, since lastDataRow ignores column 14.
    // Clearing it stops text typed there from being saved over that cooperative.
    for (int c = 1; c <= ColNumber; ++c) SS1->SetText(c, SS1->MaxRows(), QString());
    // Keeps the cursor at the same position, or on the last row when the grid has become shorter
    // than that.
    SS1->SetActiveCell(1, std::min(row, SS1->MaxRows()));
    loading_ = false;
}

bool Gyo_JituSeiri::DeleteCooperativeRow()
{
    const int r = SS1->ActiveRow();
    if (r < 1) return false;
    if (MsgBox(QString::number(r) + QStringLiteral("行目を削除します。"), vbOKCancel | vbCritical, QStringLiteral("行削除")) != vbOK) return false;
    if (r == lastDataRow()) {
        Command1[0]->setEnabled(false);
        Command1[2]->setEnabled(false);
    }
    // A stored row is deleted from the database at once, without waiting for a save. A row typed
    // in since the load has no number and just leaves the grid.
    const int32_t number = SS1->GetText(ColNumber, r).toInt();
    if (number > 0) {
        if (!DeleteSurveyUnitCascade(kBunyaFish, SurveyContext.業務コード, kLevelFishery, number, -1, -1, 0)) {
            // The grid row stays when the stored deletion fails, so the button that may have been
            // disabled above is given back.
            Command1[2]->setEnabled(true);
            return false;
        }
    }
    removeGridRow(r);
    SetMoveButtons(SS1->ActiveRow(), SS1, {Cmd_UpDown[0], Cmd_UpDown[1]});
    edited_ = false;
    return true;
}

void Gyo_JituSeiri::Cmd_UpDown_Click(int index)
{
    // A move counts as an edit because the save numbers cooperatives by grid position.
    edited_ = true;
    Command1[0]->setEnabled(true);
    loading_ = true;
    SS1->SetReDraw(false);
    MoveGridRow(index == 1, SS1, {Cmd_UpDown[0], Cmd_UpDown[1]});
    SetCooperativeGridHeaders();
    SS1->SetReDraw(true);
    loading_ = false;
}

void Gyo_JituSeiri::Command1_Click(int index)
{
    switch (index) {
    case 0:
        // The order matters: rows_ is rebuilt only from a sheet that passed the checks, and the
        // save reads rows_, not the grid. If a step fails, the save button and edited_ are not
        // reset, so the user can correct the sheet and try again.
        if (ValidateSheet() && CollectCooperativeRows() && SaveCooperativeRows()) {
            Command1[0]->setEnabled(false);
            edited_ = false;
        }
        break;
    case 1: close(); break;
    case 2: DeleteCooperativeRow(); break;
    default: break;
    }
}

}  // namespace fendle
