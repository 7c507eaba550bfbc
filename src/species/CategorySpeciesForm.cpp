/*
 * Runs windows that list categories on the left and the species of the chosen one on the right:
 * locked rows from an official table, editable rows from an added table. The base class loads,
 * edits, saves and deletes; Add_Tokutei and Add_Gairai supply parameters, category list and key
 * conditions. The species grid is the working copy, with codes and states in hidden columns. A
 * save goes from grid to Entry list, through the name lookup into the added table, and back to the
 * grid. The enabled save button doubles as the changed flag, and loading_ mutes handlers while the
 * window fills its controls.
 */
#include "species/CategorySpeciesForm.h"

#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/FocusMove.h"
#include "foundation/GridOps.h"
#include "foundation/InputAssist.h"
#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"
#include "projects/PlanningCommon.h"

#include <QDate>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>
#include <map>

namespace fendle {

namespace {

// Shown in place of a date for a row that has none; DateFromText turns it back into Null.
const QString kNewDate = QStringLiteral("新規");

QString TodayText() { return QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")); }

// A stored value as the grid shows it: Null empty, numbers and texts as text.
QString CellText(const Value& v)
{
    if (v.isNullOrEmpty()) return QString();
    return vb::CStr(v);
}

// Accepts only the yyyy/MM/dd form that the grid holds. Empty, the word for new, and text that is
// no valid date all become Null.
Value DateFromText(const QString& text)
{
    if (text.isEmpty() || text == kNewDate) return Value::null();
    const QDate d = QDate::fromString(text, QStringLiteral("yyyy/MM/dd"));
    return d.isValid() ? Value(QDateTime(d, QTime(0, 0))) : Value::null();
}

// Column and row select the cell that the next property call acts on, and they stay selected
// afterwards. Code that follows must set them again before it touches another cell.
void PaintCell(SpreadGrid* g, int col, int row, const QColor& c)
{
    g->SetCol(col);
    g->SetRow(row);
    g->SetBackColor(c);
}

// Column -1 addresses the whole row, hidden cells included.
void LockRow(SpreadGrid* g, int row, bool on)
{
    g->SetRow(row);
    g->SetCol(-1);
    g->SetLock(on);
}

// The order is that of the hidden grid columns starting at ColBureau. Loading, showing and
// collecting all use the position in this list as the offset from that column, so both must change
// together.
const char* const kExtraColumns[8] = {"地整", "水系", "河川", "指定区間距離自", "指定区間距離至", "季節", "都道府県", "市区町村"};

}  // namespace

// ----------------------------------------------------------------- window

CategorySpeciesForm::CategorySpeciesForm(const CategorySpeciesParams& params, QWidget* parent)
    : FormStackWindow(parent), params_(params)
{
    setObjectName(params_.formName);
    setWindowTitle(params_.caption);
    auto* root = new QVBoxLayout(this);
    auto* title = new QLabel(this);
    title->setPixmap(PictureStore::instance().picture(PictureStore::Title));
    root->addWidget(title);

    auto* body = new QHBoxLayout;
    FrameKubun = new QGroupBox(params_.categoryFrame, this);
    FrameKubun->setObjectName(QStringLiteral("FrameKubun"));
    auto* left = new QVBoxLayout(FrameKubun);
    SS_Kubun = new SpreadGrid(FrameKubun);
    SS_Kubun->setObjectName(QStringLiteral("SS_Kubun"));
    SS_Kubun->SetDisplayRowHeaders(false);
    left->addWidget(SS_Kubun, 1);
    body->addWidget(FrameKubun, 1);

    auto* right = new QVBoxLayout;
    FrameSyu = new QGroupBox(params_.speciesFrame, this);
    FrameSyu->setObjectName(QStringLiteral("FrameSyu"));
    auto* speciesBox = new QVBoxLayout(FrameSyu);
    SS_Syu = new SpreadGrid(FrameSyu);
    SS_Syu->setObjectName(QStringLiteral("SS_Syu"));
    SS_Syu->SetMaxCols(SpeciesColumnCount);
    const QStringList heads = {QStringLiteral("種名"),     QStringLiteral("種コード"), QStringLiteral("整列番号"),
                               QStringLiteral("種小名"),   QStringLiteral("地建"),     QStringLiteral("水系"),
                               QStringLiteral("河川"),     QStringLiteral("距離1"),    QStringLiteral("距離2"),
                               QStringLiteral("季節"),     QStringLiteral("都道府県"), QStringLiteral("市区町村"),
                               QStringLiteral("コメント"), QStringLiteral("追加日"),   QStringLiteral("DBフラグ"),
                               QStringLiteral("元種コード"), QStringLiteral("照合種名")};
    // Row -1 addresses the whole column. Everything but the name is hidden, yet the hidden cells
    // are the only place where a row's code, state, comment and date live between load and save.
    for (int c = 1; c <= SpeciesColumnCount; ++c) {
        SS_Syu->SetHeaderText(0, c, heads[c - 1]);
        SS_Syu->SetCol(c);
        SS_Syu->SetRow(-1);
        SS_Syu->SetColHidden(c != ColName);
    }
    // The loop left the last hidden column selected, so the name column is selected again before
    // its cell type is set.
    SS_Syu->SetCol(ColName);
    SS_Syu->SetRow(-1);
    SS_Syu->SetCellType(CellTypeEdit);
    if (params_.nameMaxBytes > 0) SS_Syu->SetTypeMaxEditLen(params_.nameMaxBytes);
    SS_Syu->SetColWidth(ColName, 40);
    SS_Syu->SetEditModeReplace(false);  // typing into a name continues it
    SS_Syu->SetMaxRows(1);
    speciesBox->addWidget(SS_Syu, 1);
    right->addWidget(FrameSyu, 3);

    // Without a comment box these widgets are not created, which is why the comment routines test
    // Txt_Cmt or FrameCmt before using them.
    if (params_.commentBox) {
        FrameCmt = new QGroupBox(QStringLiteral("地域指定"), this);
        FrameCmt->setObjectName(QStringLiteral("FrameCmt"));
        auto* cmt = new QVBoxLayout(FrameCmt);
        LblCmt = new QLabel(QStringLiteral("コメント"), FrameCmt);
        cmt->addWidget(LblCmt);
        Txt_Cmt = new QPlainTextEdit(FrameCmt);
        Txt_Cmt->setObjectName(QStringLiteral("Txt_Cmt"));
        Txt_Cmt->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        Txt_Cmt->setAttribute(Qt::WA_InputMethodEnabled, true);
        Txt_Cmt->setTabChangesFocus(true);
        cmt->addWidget(Txt_Cmt);
        auto* dateRow = new QHBoxLayout;
        auto* dateCaption = new QLabel(QStringLiteral("追加･更新日"), FrameCmt);
        dateCaption->setVisible(false);
        LblDate = new QLabel(kNewDate, FrameCmt);
        LblDate->setObjectName(QStringLiteral("Label1_10"));
        // The label is hidden but still needed: it carries the date of the row whose comment is in
        // the box, and StoreComment reads it back from here.
        LblDate->setVisible(false);
        dateRow->addWidget(dateCaption);
        dateRow->addWidget(LblDate);
        dateRow->addStretch();
        cmt->addLayout(dateRow);
        right->addWidget(FrameCmt, 1);
        connect(Txt_Cmt, &QPlainTextEdit::textChanged, this, [this] { CommentEdited(); });
    }
    body->addLayout(right, 1);
    root->addLayout(body, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    const QString captions[3] = {QStringLiteral("終了"), QStringLiteral("保存"), params_.deleteCaption};
    const int pictures[3] = {PictureStore::ExitButton, PictureStore::SaveButton, params_.deletePicture};
    // The buttons are laid out as save, delete, exit, while the index keeps its meaning: 0 exit, 1
    // save, 2 delete.
    for (int i : {1, 2, 0}) {
        Command1[size_t(i)] = new QPushButton(this);
        Command1[size_t(i)]->setObjectName(QStringLiteral("Command1_%1").arg(i));
        Command1[size_t(i)]->setAutoDefault(false);
        planning::DressButton(Command1[size_t(i)], pictures[i], captions[i]);
        buttons->addWidget(Command1[size_t(i)]);
    }
    root->addLayout(buttons);

    // The layout is kept so that a derived window can add its own widgets under the category grid.
    categoryColumn_ = left;

    connect(Command1[0], &QPushButton::clicked, this, [this] { close(); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { SaveSpecies(); });
    connect(Command1[2], &QPushButton::clicked, this, [this] { DeleteSpeciesRow(); });
    connect(SS_Kubun, &SpreadGrid::LeaveCell, this,
            [this](int, int row, int, int newRow, bool& cancel) { KubunLeaveCell(row, newRow, cancel); });
    connect(SS_Syu, &SpreadGrid::Change, this, [this](int col, int row) { SpeciesChanged(col, row); });
    // Only a move to another row matters here; moves within a row and moves out of the grid are
    // ignored.
    connect(SS_Syu, &SpreadGrid::LeaveCell, this, [this](int, int row, int newCol, int newRow, bool&) {
        if (loading_ || newRow <= 0 || newRow == row) return;
        SpeciesRowEntered(row, newCol, newRow);
    });
    // With the picker switched on, pointing at a cell takes the picked name into it. Otherwise
    // only the buttons and the comment frame are brought up to date.
    auto pointed = [this](int col, int row) {
        if (loading_) return;
        if (AppConfig.InpAssist == 1 && row > 0 && col > 0)
            TakeAssistText(col, row, false, false);
        else
            UpdateRowState(SS_Syu->ActiveRow());
    };
    if (params_.assistOnSingleClick)
        connect(SS_Syu, &SpreadGrid::Click, this, pointed);
    else
        connect(SS_Syu, &SpreadGrid::DblClick, this, pointed);
    connect(SS_Syu, &SpreadGrid::KeyDown, this, [this](int& keyCode, int shift) {
        if (loading_) return;
        if (keyCode == 69 && (shift & 2)) {  // Ctrl+E
            keyCode = 0;
            // The last argument lets the shortcut through on an official row as well, which the
            // mouse and cursor paths do not allow.
            TakeAssistText(ColName, SS_Syu->ActiveRow(), true, true);
        } else if (keyCode == 13 && !(shift & 1) && !SS_Syu->EditMode()) {
            keyCode = 0;
            // Enter outside edit mode steps down the name column and stays put on the last row.
            const int r = SS_Syu->ActiveRow();
            if (r < SS_Syu->MaxRows()) SS_Syu->SetActiveCell(ColName, r + 1);
        }
    });
    AttachGridEditMenu(SS_Syu, QStringLiteral("MM"));
    // A paste can change the cells behind the comment box, so the box is filled again from the
    // active row afterwards.
    for (QAction* a : SS_Syu->EditMenu()->actions())
        if (a->objectName() == QStringLiteral("mnuPaste"))
            connect(a, &QAction::triggered, this, [this] {
                ClearComment();
                ShowComment(SS_Syu->ActiveRow());
            });
    resize(900, 600);
}

void CategorySpeciesForm::Form_Load()
{
    InitForm();
}

// Everything is disabled first and enabled again step by step, so a failed category load leaves a
// window in which nothing can be edited. loading_ stays set throughout, so that placing the cursor
// on the first category does not trigger the row-change handler; SelectCategory is called directly
// instead.
void CategorySpeciesForm::InitForm()
{
    loading_ = true;
    Command1[1]->setEnabled(false);
    Command1[2]->setEnabled(false);
    FrameKubun->setEnabled(false);
    FrameSyu->setEnabled(false);
    if (FrameCmt) FrameCmt->setEnabled(false);
    // Going through zero rows drops the old contents and leaves one empty row.
    SS_Syu->SetMaxRows(0);
    SS_Syu->SetMaxRows(1);
    if (!LoadCategories()) {
        loading_ = false;
        return;
    }
    FrameKubun->setEnabled(true);
    if (SS_Kubun->MaxRows() == 0) {
        SS_Kubun->setEnabled(false);
    } else {
        SS_Kubun->setEnabled(true);
        SS_Kubun->SetActiveCell(1, 1);
        SelectCategory(1);
    }
    // The picker works for the fish catalog here, whatever the switch says.
    CreateInputAssist(1);
    loading_ = false;
}

// An enabled save button means unsaved changes, so the question is asked only then.
void CategorySpeciesForm::Form_QueryUnload(bool& cancel)
{
    if (Command1[1]->isEnabled() && !ConfirmDiscardChanges()) cancel = true;
}

void CategorySpeciesForm::Form_Unload()
{
    ReleaseInputAssist();
}

void CategorySpeciesForm::keyPressEvent(QKeyEvent* e)
{
    // The comment box and the grid use Enter themselves and never pass it here.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // Plain Enter moves on like Tab, while Shift+Enter is swallowed without effect.
        if (!(e->modifiers() & Qt::ShiftModifier)) MoveFocusNext(this);
        return;
    }
    FormStackWindow::keyPressEvent(e);
}

// --------------------------------------------------------- category choice

void CategorySpeciesForm::KubunLeaveCell(int row, int newRow, bool& cancel)
{
    // During loading the cursor is placed by the window itself, and that must not lead to a
    // question or a second load.
    if (loading_ || newRow < 1 || newRow == row) return;
    if (Command1[1]->isEnabled()) {
        // Yes saves the category being left, No drops its edits, and Cancel keeps the cursor where
        // it is.
        const int answer = AskSaveChanges();
        if (answer == vbCancel) {
            cancel = true;
            return;
        }
        // The cursor already shows the new row: the save is for the category being left.
        if (answer == vbYes && (!SaveCategory(row) || !allResolved_)) {
            // A save can succeed and still leave names that the catalog does not know. Moving on
            // would reload the grid and lose them, so the cursor is held for the user to correct
            // them.
            cancel = true;
            return;
        }
    }
    SelectCategory(newRow);
}

// Shows the detail before the species are read, so the detail follows the cursor even when the
// load fails.
bool CategorySpeciesForm::SelectCategory(int row)
{
    if (row < 1 || row > SS_Kubun->MaxRows()) return false;
    ShowCategoryDetail(row);
    std::vector<Entry> list;
    const bool ok = LoadSpecies(row, list);
    if (ok) ShowSpecies(list);
    Command1[1]->setEnabled(false);
    return ok;
}

// Reads both tables in one query. The added column DB種別 is 1 for official rows and 2 for the
// user's, and since it is the first sort key the official rows come first.
bool CategorySpeciesForm::LoadSpecies(int row, std::vector<Entry>& out)
{
    out.clear();
    SqlParams cond;
    const QString where = CategoryCondition(row, cond, false);
    const QString cols = QStringLiteral(
        "T.種コード AS 種コード, T.地整 AS 地整, T.水系 AS 水系, T.河川 AS 河川, T.指定区間距離自 AS 指定区間距離自, "
        "T.指定区間距離至 AS 指定区間距離至, T.都道府県 AS 都道府県, T.市区町村 AS 市区町村, T.季節 AS 季節, "
        "T.コメント AS コメント, T.整列番号 AS 整列番号, T.追加日 AS 追加日, S.種和名 AS 種和名, S.種小名 AS 種小名");
    // The join with 種 supplies the names and leaves out rows whose code has no match there.
    const QString sql = QStringLiteral("SELECT %1, 1 AS DB種別 FROM %2 AS T INNER JOIN 種 AS S ON T.種コード = S.種コード "
                                       "WHERE %4 UNION ALL SELECT %1, 2 AS DB種別 FROM %3 AS T INNER JOIN 種 AS S ON "
                                       "T.種コード = S.種コード WHERE %4 ORDER BY DB種別, 整列番号, 種コード")
                            .arg(cols, params_.officialTable, params_.addedTable, where);
    // The condition stands in both halves of the union, so its parameters are bound twice. One
    // parameter in the condition makes two in the list.
    SqlParams params = cond;
    params.insert(params.end(), cond.begin(), cond.end());
    RecordsetPtr rs;
    if (!OpenRecordset(params_.officialTable + QStringLiteral("＆") + params_.addedTable, rs, sql, false, kRsReadOnly,
                       params)) {
        MsgBox(params_.officialTable + QStringLiteral("＆") + params_.addedTable + QStringLiteral("のオープンに失敗しました。"),
               vbCritical, params_.loadFailTitle);
        return false;
    }
    try {
        for (; !rs->Eof(); rs->MoveNext()) {
            Entry e;
            e.code = rs->Fields(QStringLiteral("種コード")).LngOr(-1);
            // -1 stands for a missing order number and is shown as an empty cell.
            e.order = rs->Fields(QStringLiteral("整列番号")).LngOr(-1);
            e.text = rs->Fields(QStringLiteral("種和名")).StrOr();
            e.epithet = rs->Fields(QStringLiteral("種小名")).StrOr();
            for (int i = 0; i < 8; ++i) e.extras[size_t(i)] = CellText(rs->Fields(QString::fromUtf8(kExtraColumns[i])).Value());
            e.comment = rs->Fields(QStringLiteral("コメント")).StrOr();
            const Field date = rs->Fields(QStringLiteral("追加日"));
            e.date = date.IsNull() ? QString() : date.Date().date().toString(QStringLiteral("yyyy/MM/dd"));
            e.state = rs->Fields(QStringLiteral("DB種別")).LngOr(2) == 1 ? StateOfficial : StateAdded;
            // The code under which the row is stored in the added table, kept apart from the code
            // that a later lookup may assign. 0 means the row has nothing there; official rows get
            // 0 because they are not written.
            e.storedCode = e.state == StateAdded ? e.code : 0;
            // The name that the code belongs to, chosen the same way as the displayed text.
            // ResolveNames compares the two to see whether the name was edited.
            e.matchedName = e.text.isEmpty() ? e.epithet : e.text;
            out.push_back(e);
        }
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        // Rows read before the error are dropped, so a half-read list is never shown.
        out.clear();
        return false;
    }
    return true;
}

void CategorySpeciesForm::ShowSpecies(const std::vector<Entry>& list)
{
    // The former value is put back at the end instead of false, because InitForm reaches this with
    // loading_ already set and needs it to stay so.
    const bool wasLoading = loading_;
    loading_ = true;
    SS_Syu->SetReDraw(false);
    SS_Syu->SetMaxRows(0);
    const int n = static_cast<int>(list.size());
    // One empty row is added below the data for the next entry.
    SS_Syu->SetMaxRows(n + 1);
    for (int i = 1; i <= n; ++i) {
        const Entry& e = list[size_t(i - 1)];
        SS_Syu->SetText(ColName, i, e.text.isEmpty() ? e.epithet : e.text);
        SS_Syu->SetText(ColCode, i, QString::number(e.code));
        SS_Syu->SetText(ColOrder, i, e.order < 0 ? QString() : QString::number(e.order));
        SS_Syu->SetText(ColEpithet, i, e.epithet);
        for (int c = 0; c < 8; ++c) SS_Syu->SetText(ColBureau + c, i, e.extras[size_t(c)]);
        SS_Syu->SetText(ColComment, i, e.comment);
        SS_Syu->SetText(ColDate, i, e.date);
        SS_Syu->SetText(ColState, i, QString::number(e.state));
        SS_Syu->SetText(ColStoredCode, i, e.storedCode > 0 ? QString::number(e.storedCode) : QString());
        SS_Syu->SetText(ColMatchedName, i, e.matchedName);
    }
    // Kept for KubunLeaveCell, which uses it to decide whether the category may be left after a
    // save.
    allResolved_ = ColourSpecies();
    ClearComment();
    SS_Syu->SetActiveCell(ColName, n + 1);
    SS_Syu->SetReDraw(true);
    FrameSyu->setEnabled(true);
    // The grid now equals what was loaded or saved, so there is nothing to save.
    Command1[1]->setEnabled(false);
    UpdateRowState(n + 1);
    loading_ = wasLoading;
}

bool CategorySpeciesForm::ColourSpecies()
{
    int unknown = 0;
    for (int r = 1; r <= SS_Syu->MaxRows(); ++r) {
        // The trailing row has neither name nor state and therefore stays white. A row with a
        // state but no name still counts as data.
        const bool data = !SS_Syu->GetText(ColName, r).isEmpty() || !SS_Syu->GetText(ColState, r).isEmpty();
        const int state = StateOf(r);
        QColor colour = Qt::white;
        if (data && state == StateOfficial) colour = OfficialColor();
        else if (data && state == StateAdded) colour = params_.addedColor;
        else if (data && state == StateUnknown) colour = UnknownColor();
        // The call is made for every row, so a row number that held an official entry before is
        // unlocked when it now holds something else.
        LockRow(SS_Syu, r, data && state == StateOfficial);
        PaintCell(SS_Syu, ColName, r, colour);
        if (data && state == StateUnknown) ++unknown;
    }
    if (unknown == 0) return true;
    MsgBox(QStringLiteral("「 ") + QString::number(unknown) +
               QStringLiteral(" 」件のデータが保存できませんでした。\r\n目録にない種を特定種として登録することはできません。\r\n"
                              "種和名を確認してください。"),
           vbCritical);
    return false;
}

// ---------------------------------------------------------------- editing

int CategorySpeciesForm::StateOf(int row) const
{
    // A row typed in by the user has no state yet, and counts as changed so that the save looks
    // its name up.
    const QString s = SS_Syu->GetText(ColState, row);
    return s.isEmpty() ? StateChanged : s.toInt();
}

void CategorySpeciesForm::EnsureTrailingRow()
{
    // Data rows and one empty row; rows below are dropped unless the cursor is there.
    const int want = SS_Syu->DataRowCnt() + 1;
    // With three data rows, four are wanted. If the cursor stands in row 6 the grid keeps its
    // rows, as cutting them would move the cursor.
    if (SS_Syu->MaxRows() < want || SS_Syu->ActiveRow() <= want) SS_Syu->SetMaxRows(want);
}

void CategorySpeciesForm::SpeciesChanged(int col, int row)
{
    if (loading_ || row < 1) return;
    // Only the state is touched. The old code and matched name stay in their hidden cells, so
    // typing the former name back lets the save keep the code without a new lookup.
    if (col == ColName) {
        SS_Syu->SetText(ColState, row, QString::number(StateChanged));
        EnsureTrailingRow();
        Command1[1]->setEnabled(true);
    }
    UpdateRowState(row);
}

void CategorySpeciesForm::SpeciesRowEntered(int oldRow, int newCol, int newRow)
{
    // The box still holds the text of the row being left, so it has to be stored before it is
    // cleared. The picked name is taken last, once the box belongs to the new row.
    StoreComment(oldRow);
    ClearComment();
    ShowComment(newRow);
    if (AppConfig.InpAssist == 1) TakeAssistText(newCol, newRow, false, false);
    UpdateRowState(newRow);
}

void CategorySpeciesForm::TakeAssistText(int col, int row, bool sendEscape, bool evenOfficial)
{
    // Names go only into the name column of an existing row; elsewhere just the buttons are
    // updated.
    if (row < 1 || row > SS_Syu->MaxRows() || col != ColName) {
        UpdateRowState(SS_Syu->ActiveRow());
        return;
    }
    // Official rows are recognised by the colour that ColourSpecies gave them.
    if (!evenOfficial && SS_Syu->BackColorAt(ColName, row) == OfficialColor()) {
        UpdateRowState(row);
        return;
    }
    const QString name = GetAssistText(sendEscape);
    // The same name again is no change: the row keeps its code and date.
    if (!name.isEmpty() && name != SS_Syu->GetText(ColName, row)) {
        SS_Syu->SetText(ColName, row, name);
        // Marks the row as changed, adds the trailing row and enables the save, just as typing
        // does.
        SpeciesChanged(ColName, row);
    } else {
        UpdateRowState(row);
    }
}

// A row can be deleted or commented on if it has a name and is not official. The comment text is
// greyed through the palette to match the state of the frame.
void CategorySpeciesForm::UpdateRowState(int row)
{
    const bool editable = row >= 1 && row <= SS_Syu->MaxRows() && !SS_Syu->GetText(ColName, row).isEmpty() &&
                          StateOf(row) != StateOfficial;
    Command1[2]->setEnabled(editable);
    if (FrameCmt) {
        FrameCmt->setEnabled(editable);
        LblCmt->setEnabled(editable);
        QPalette p = Txt_Cmt->palette();
        p.setColor(QPalette::Text, editable ? palette().color(QPalette::WindowText) : QColor(Qt::gray));
        Txt_Cmt->setPalette(p);
    }
}

void CategorySpeciesForm::StoreComment(int row)
{
    // Without a pending change the box equals the grid, so there is nothing to copy back.
    if (!Txt_Cmt || !Command1[1]->isEnabled()) return;
    if (row < 1 || row > SS_Syu->MaxRows() || SS_Syu->GetText(ColName, row).isEmpty()) return;
    SS_Syu->SetText(ColComment, row, Txt_Cmt->toPlainText());
    SS_Syu->SetText(ColDate, row, LblDate->text());
}

void CategorySpeciesForm::ShowComment(int row)
{
    if (!Txt_Cmt || row < 1 || row > SS_Syu->MaxRows()) return;
    const bool wasLoading = loading_;
    // Filling the box fires textChanged. Without the guard CommentEdited would mark the row as
    // changed merely because it was looked at.
    loading_ = true;
    Txt_Cmt->setPlainText(SS_Syu->GetText(ColComment, row));
    const QString date = SS_Syu->GetText(ColDate, row);
    LblDate->setText(date.isEmpty() ? kNewDate : date);
    loading_ = wasLoading;
}

void CategorySpeciesForm::ClearComment()
{
    if (!Txt_Cmt) return;
    const bool wasLoading = loading_;
    loading_ = true;
    Txt_Cmt->clear();
    LblDate->setText(kNewDate);
    loading_ = wasLoading;
}

// Marks the row but leaves the text in the box; StoreComment copies it into the grid on a row
// change or a save. As the name is unchanged, ResolveNames will keep the code and only renew the
// date.
void CategorySpeciesForm::CommentEdited()
{
    if (loading_) return;
    Command1[1]->setEnabled(true);
    const int row = SS_Syu->ActiveRow();
    if (row >= 1 && row <= SS_Syu->MaxRows()) SS_Syu->SetText(ColState, row, QString::number(StateChanged));
}

void CategorySpeciesForm::PutCursor(int row)
{
    // A move made by the window itself takes no picked name.
    const bool wasLoading = loading_;
    loading_ = true;
    SS_Syu->SetActiveCell(ColName, row);
    loading_ = wasLoading;
    // The row handler returns early while loading_ is set, so the comment box and the buttons are
    // brought in line with the new row here.
    ClearComment();
    ShowComment(row);
    UpdateRowState(row);
    SS_Syu->setFocus();
}

// A row waits for a save if it has a name and is marked changed. DeleteSpeciesRow uses this to
// decide whether the save button stays on.
bool CategorySpeciesForm::AnyPendingRow() const
{
    for (int r = 1; r <= SS_Syu->DataRowCnt(); ++r)
        if (!SS_Syu->GetText(ColName, r).isEmpty() && StateOf(r) == StateChanged) return true;
    return false;
}

// ------------------------------------------------------------------- save

bool CategorySpeciesForm::CheckDuplicateNames()
{
    // Compares each name with those below it as exact text, official rows included. Two different
    // names for the same species pass here; CheckOfficialCodes compares by code later.
    const int last = SS_Syu->DataRowCnt();
    for (int a = 1; a <= last; ++a) {
        const QString text = SS_Syu->GetText(ColName, a);
        // Rows without a name are skipped by the save; they are no duplicates.
        if (text.isEmpty()) continue;
        for (int b = a + 1; b <= last; ++b) {
            if (SS_Syu->GetText(ColName, b) != text) continue;
            MsgBox(params_.duplicateLead + text + QStringLiteral(" 」が重複しています。"), vbCritical,
                   params_.duplicateTitle);
            PutCursor(last);
            return false;
        }
    }
    return true;
}

// The reverse of ShowSpecies. A row whose name was blanked is left out, so its stored row finds no
// partner in WriteSpecies and is deleted there. Empty code cells read as 0, meaning no code.
std::vector<CategorySpeciesForm::Entry> CategorySpeciesForm::CollectRows() const
{
    std::vector<Entry> out;
    const int last = SS_Syu->DataRowCnt();
    for (int r = 1; r <= last; ++r) {
        Entry e;
        e.text = SS_Syu->GetText(ColName, r);
        if (e.text.isEmpty()) continue;
        e.code = SS_Syu->GetText(ColCode, r).toInt();
        const QString order = SS_Syu->GetText(ColOrder, r);
        e.order = order.isEmpty() ? -1 : order.toInt();
        e.epithet = SS_Syu->GetText(ColEpithet, r);
        for (int c = 0; c < 8; ++c) e.extras[size_t(c)] = SS_Syu->GetText(ColBureau + c, r);
        e.comment = SS_Syu->GetText(ColComment, r);
        e.date = SS_Syu->GetText(ColDate, r);
        e.state = StateOf(r);
        e.storedCode = SS_Syu->GetText(ColStoredCode, r).toInt();
        e.matchedName = SS_Syu->GetText(ColMatchedName, r);
        out.push_back(e);
    }
    return out;
}

// Gives each changed or formerly unknown row a catalog code. The Japanese name is tried first,
// then the scientific name where the window allows it. A name that is not found marks its row as
// unknown and does not stop the save; only a failed query does.
bool CategorySpeciesForm::ResolveNames(std::vector<Entry>& list)
{
    QStringList homonyms;
    const QString failText = QStringLiteral("種＆種_未掲載のオープンに失敗しました。");
    try {
        for (Entry& e : list) {
            if (e.state == StateOfficial || e.state == StateAdded) continue;
            // A row whose name is the one its code was found by keeps the code
            // (only its comment changed): a homonym chosen once stays chosen.
            if (e.code > 0 && !e.matchedName.isEmpty() && e.text == e.matchedName) {
                e.state = StateAdded;
                // Tells WriteSpecies to write the row's contents and today's date, not just its
                // order number.
                e.resolvedNow = true;
                e.date = TodayText();
                continue;
            }
            int found = 0;
            int32_t code = 0;
            RecordsetPtr rs;
            if (!OpenRecordset(QStringLiteral("種"), rs,
                               QStringLiteral("SELECT 種和名, 種コード FROM 種 WHERE 種和名 = ? ORDER BY 整列番号, 種コード"),
                               false, kRsReadOnly, {Value(e.text)})) {
                MsgBox(failText, vbCritical, QStringLiteral("DBSCodeChk"));
                return false;
            }
            // Reads to the end, so found counts the matches and code ends up as that of the last
            // one in catalog order.
            for (; !rs->Eof(); rs->MoveNext()) {
                ++found;
                code = rs->Fields(QStringLiteral("種コード")).LngOr(0);
            }
            CloseRecordset(rs);
            // Adds one entry per extra match: three matches list the name twice.
            if (found > 1 && params_.reportHomonyms)
                for (int i = 1; i < found; ++i) homonyms << e.text;
            // Tried only when no Japanese name matched, so a common name takes precedence over a
            // scientific one.
            if (found == 0 && params_.scientificNameFallback) {
                if (!OpenRecordset(QStringLiteral("種"), rs,
                                   QStringLiteral("SELECT 種和名, 種コード FROM 種 WHERE 学名 = ? ORDER BY 整列番号, 種コード"),
                                   false, kRsReadOnly, {Value(e.text)})) {
                    MsgBox(failText, vbCritical, QStringLiteral("DBSCodeChk"));
                    return false;
                }
                for (; !rs->Eof(); rs->MoveNext()) {
                    ++found;
                    code = rs->Fields(QStringLiteral("種コード")).LngOr(0);
                }
                CloseRecordset(rs);
            }
            // storedCode is left alone, so a row stored earlier under another name is still found
            // in WriteSpecies and survives.
            if (found == 0 || code <= 0) {
                e.code = 0;
                e.state = StateUnknown;
                continue;
            }
            e.code = code;
            e.state = StateAdded;
            e.resolvedNow = true;
            // The next save compares against this text and keeps the code as long as the name is
            // not edited, even if it was entered as a scientific name.
            e.matchedName = e.text;
            e.date = TodayText();
        }
    } catch (const VbError& err) {
        ShowErrorMessage(err.info(), QString());
        return false;
    }
    // Information only; the save goes on with the codes chosen above.
    if (!homonyms.isEmpty())
        MsgBox(QStringLiteral("種和名が複数存在する種が登録されました。正しい種を指定するには学名で入力して下さい。\r\n"
                              "（※一度保存しても、もう一度画面を開くと種和名に戻ってしまいますので御注意下さい。）\r\n\r\n"
                              "【重複対象種】：") +
                   homonyms.join(u','),
               vbOKOnly);
    return true;
}

// Catches an added row that resolved to a species already in the official list under another
// spelling, which the text comparison cannot see. It needs the codes from ResolveNames and must
// therefore run after it.
bool CategorySpeciesForm::CheckOfficialCodes(const std::vector<Entry>& list)
{
    for (const Entry& e : list) {
        if (!e.resolvedNow) continue;
        for (const Entry& o : list) {
            if (o.state != StateOfficial || o.code != e.code) continue;
            MsgBox(params_.duplicateLead + e.text + QStringLiteral(" 」が重複しています。"), vbCritical,
                   params_.duplicateTitle);
            PutCursor(SS_Syu->DataRowCnt() > 0 ? SS_Syu->DataRowCnt() : 1);
            return false;
        }
    }
    return true;
}

// Matches the list against the stored rows of the category, then updates, adds, renumbers and
// deletes inside one transaction. On failure the table is rolled back and the grid is left as it
// was, since ShowSpecies runs only after success.
bool CategorySpeciesForm::WriteSpecies(int kubunRow, std::vector<Entry>& list)
{
    SqlParams params;
    // The write form of the condition is used, so only rows with the category's full key are
    // opened and can be deleted below.
    const QString where = CategoryCondition(kubunRow, params, true);
    const Value today(QDateTime(QDate::currentDate(), QTime(0, 0)));
    planning::WorkspaceTransaction tx;
    if (!tx.started()) return false;
    RecordsetPtr rs;
    try {
        if (!OpenRecordset(params_.addedTable, rs, QStringLiteral("SELECT * FROM %1 WHERE %2").arg(params_.addedTable, where),
                           true, kRsDefault, params))
            return false;
        // Row ids are collected before any change, because the rows are then visited in list order
        // while new ones are being added.
        struct Stored {
            int32_t code;
            qint64 rowid;
            bool used;
        };
        std::vector<Stored> stored;
        for (; !rs->Eof(); rs->MoveNext())
            stored.push_back({rs->Fields(QStringLiteral("種コード")).LngOr(0), rs->RowId(), false});
        // Hands out each stored row at most once, so two entries with the same stored code cannot
        // both write to one row.
        auto take = [&stored](int32_t code) -> Stored* {
            for (Stored& s : stored)
                if (!s.used && s.code == code) {
                    s.used = true;
                    return &s;
                }
            return nullptr;
        };
        // Counts the order numbers without gaps and skips official rows. An official row, an added
        // one, an unknown one that is stored and another added one give 1, 2 and 3 for the last
        // three.
        int k = 0;
        for (Entry& e : list) {
            if (e.state == StateOfficial) continue;
            // Looked up by the old code, not the new one, so a renamed row overwrites its own
            // record instead of leaving it behind and adding another.
            Stored* before = e.storedCode > 0 ? take(e.storedCode) : nullptr;
            if (e.state == StateAdded && e.code > 0) {
                ++k;
                if (before) {
                    rs->MoveToRowId(before->rowid);
                    rs->Edit();
                } else {
                    rs->AddNew();
                    // The derived window fills in the category's key columns, without which the
                    // new row would not be found again.
                    SetNewRowKeys(*rs, kubunRow);
                }
                // A row that was not touched gets only its new order number and keeps its comment
                // and date.
                if (e.resolvedNow || !before) {
                    rs->Fields(QStringLiteral("種コード")) = Value(e.code);
                    if (params_.writesSpeciesName) rs->Fields(QStringLiteral("種名")) = TextOrNull(e.text);
                    if (params_.commentBox) rs->Fields(QStringLiteral("コメント")) = TextOrNull(e.comment);
                    rs->Fields(QStringLiteral("追加日")) = e.resolvedNow ? today : DateFromText(e.date);
                }
                rs->Fields(QStringLiteral("整列番号")) = Value(k);
                rs->Update();
                e.order = k;
                // The list goes back into the grid, so a second save finds the row under its new
                // code.
                e.storedCode = e.code;
            } else if (before) {
                // Not found in the catalog: the stored row stays as it was, in its place.
                ++k;
                rs->MoveToRowId(before->rowid);
                rs->Edit();
                rs->Fields(QStringLiteral("整列番号")) = Value(k);
                rs->Update();
            } else {
                e.storedCode = 0;
            }
        }
        // Stored rows that no entry claimed, such as one whose name was blanked, are deleted.
        for (const Stored& s : stored) {
            if (s.used) continue;
            rs->MoveToRowId(s.rowid);
            rs->Delete();
        }
        // The recordset is closed before the transaction ends, here and in the error path.
        CloseRecordset(rs);
        tx.commit();
    } catch (const VbError& err) {
        CloseRecordset(rs);
        tx.rollback();
        ShowErrorMessage(err.info(), QString());
        return false;
    }
    for (Entry& e : list) e.resolvedNow = false;
    return true;
}

bool CategorySpeciesForm::SaveSpecies()
{
    return SaveCategory(SS_Kubun->ActiveRow());
}

bool CategorySpeciesForm::SaveCategory(int kubunRow)
{
    if (kubunRow < 1 || kubunRow > SS_Kubun->MaxRows()) return false;
    // The comment being edited exists only in the box, and CollectRows reads the grid, so it is
    // copied over first.
    StoreComment(SS_Syu->ActiveRow());
    if (!CheckDuplicateNames()) return false;
    std::vector<Entry> list = CollectRows();
    // This step and the checks around it only read, so stopping at any of them leaves the table
    // unchanged.
    if (!ResolveNames(list)) return false;
    if (!CheckOfficialCodes(list)) return false;
    if (!WriteSpecies(kubunRow, list)) return false;
    // Rebuilds the grid with the new codes and states and reports unknown names. The result is
    // true even then; allResolved_ tells the difference.
    ShowSpecies(list);
    return true;
}

// ------------------------------------------------------------- row delete

bool CategorySpeciesForm::DeleteSpeciesRow()
{
    // Deletes at once from table and grid, independently of the save button. Edits in other rows
    // stay pending.
    const int a = SS_Syu->ActiveRow();
    const int kubunRow = SS_Kubun->ActiveRow();
    if (a < 1 || a > SS_Syu->MaxRows() || kubunRow < 1) return false;
    if (SS_Syu->GetText(ColName, a).isEmpty() || StateOf(a) == StateOfficial) return false;
    if (MsgBox(QStringLiteral(" ") + QString::number(a) + QStringLiteral(" 行目を削除します。よろしいですか？"),
               vbYesNo | vbQuestion, QStringLiteral("追加特定種登録")) != vbYes)
        return false;
    // A row that was never saved has 0 here and is removed from the grid alone.
    const int32_t stored = SS_Syu->GetText(ColStoredCode, a).toInt();
    if (stored > 0) {
        SqlParams params;
        const QString where = CategoryCondition(kubunRow, params, true);
        // Comes after the condition's own parameters because its placeholder is last in the
        // statement.
        params.push_back(Value(stored));
        planning::WorkspaceTransaction tx;
        if (!tx.started()) return false;
        RecordsetPtr rs;
        try {
            if (!OpenRecordset(params_.addedTable, rs,
                               QStringLiteral("SELECT * FROM %1 WHERE %2 AND 種コード = ?").arg(params_.addedTable, where),
                               true, kRsDefault, params))
                return false;
            // A stored row that is already gone is not an error; the grid row is removed all the
            // same.
            if (!rs->Eof()) rs->Delete();
            CloseRecordset(rs);
            tx.commit();
        } catch (const VbError& err) {
            CloseRecordset(rs);
            tx.rollback();
            ShowErrorMessage(err.info(), QString());
            return false;
        }
    }
    loading_ = true;
    SS_Syu->SetRow(a);
    SS_Syu->SetRow2(a);
    SS_Syu->SetAction(ActionDeleteRow);
    // Leaves the data rows and one empty row for new entries.
    SS_Syu->SetMaxRows(SS_Syu->DataRowCnt() + 1);
    loading_ = false;
    ClearComment();
    // The next row has moved up into this number, so its comment is shown.
    ShowComment(a);
    // The deletion itself is already stored, so the button stays on only for other changed rows.
    Command1[1]->setEnabled(AnyPendingRow());
    UpdateRowState(a);
    return true;
}

// ============================================================ Add_Tokutei

namespace {

CategorySpeciesParams TokuteiParams()
{
    CategorySpeciesParams p;
    p.formName = QStringLiteral("Add_Tokutei");
    p.caption = QStringLiteral("追加重要種登録");
    p.categoryFrame = QStringLiteral("重要種指定区分");
    p.speciesFrame = QStringLiteral("重要種　（目録未掲載種は設定不可）");
    p.officialTable = QStringLiteral("特定種生物名マスタ");
    p.addedTable = QStringLiteral("特定種_未掲載");
    p.addedColor = QColor(255, 224, 192);
    p.duplicateLead = QStringLiteral("種和名「 ");
    p.duplicateTitle = QStringLiteral("追加特定種登録");
    p.loadFailTitle = QStringLiteral("DBRecLoad_KB");
    p.deleteCaption = QStringLiteral("行削除");
    p.deletePicture = PictureStore::RowDeleteButton;
    // Belongs with the homonym report: the message asks the user to enter the scientific name,
    // which works only with this lookup.
    p.scientificNameFallback = true;
    p.reportHomonyms = true;
    p.commentBox = true;
    p.assistOnSingleClick = false;
    p.writesSpeciesName = false;
    p.nameMaxBytes = 320;  // 160 full-width characters
    return p;
}

// The flag columns and the labels share one order, and Category::flags follows it too. The label
// widgets count from 1, so widget i shows flag i - 1.
const char* const kCategorySpeciesGroupFlags[7] = {"魚", "底", "植", "鳥", "両", "昆", "プ"};
const char* const kGroupLabels[7] = {"魚類：", "底生：", "植物：", "鳥類：", "両爬哺：", "昆虫：", "プランクトン："};

}  // namespace

Add_Tokutei::Add_Tokutei(QWidget* parent) : CategorySpeciesForm(TokuteiParams(), parent)
{
    // The base constructor has already made the category grid and its layout, which this call
    // fills. The data comes later, when Form_Load runs.
    BuildCategoryArea();
}

void Add_Tokutei::BuildCategoryArea()
{
    QVBoxLayout* column = CategoryColumn();
    SS_Kubun->SetMaxCols(KubunColumnCount);
    const QStringList heads = {QStringLiteral("指定区分"), QStringLiteral("区分コード"), QStringLiteral("地域指定コード"),
                               QStringLiteral("区分DataNo"), QStringLiteral("地域DataNo")};
    for (int c = 1; c <= KubunColumnCount; ++c) {
        SS_Kubun->SetHeaderText(0, c, heads[c - 1]);
        SS_Kubun->SetCol(c);
        SS_Kubun->SetRow(-1);
        SS_Kubun->SetLock(true);
        // The hidden columns hold the codes for the SQL conditions and the positions by which
        // CategoryOf and RegionOf find their data.
        SS_Kubun->SetColHidden(c != KColName);
    }
    SS_Kubun->SetColWidth(KColName, 40);
    SS_Kubun->SetOperationMode(OperationSingle);
    SS_Kubun->SetMaxRows(0);

    auto* detail = new QGroupBox(QStringLiteral("指定区分の詳細"), FrameKubun);
    auto* box = new QVBoxLayout(detail);
    Txt_KubunS = new QPlainTextEdit(detail);
    Txt_KubunS->setObjectName(QStringLiteral("Txt_KubunS"));
    Txt_KubunS->setReadOnly(true);
    Txt_KubunS->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Txt_KubunS->setMaximumHeight(130);
    NoContextMenuWndProc(Txt_KubunS);
    // In a Qt scroll area the mouse events arrive at the viewport, so the menu is suppressed there
    // as well.
    NoContextMenuWndProc(Txt_KubunS->viewport());
    box->addWidget(Txt_KubunS);
    auto* flags = new QHBoxLayout;
    for (int i = 1; i <= 7; ++i) {
        LblBName[size_t(i)] = new QLabel(QString::fromUtf8(kGroupLabels[i - 1]), detail);
        Lbl_Flag[size_t(i)] = new QLabel(QStringLiteral("×"), detail);
        Lbl_Flag[size_t(i)]->setObjectName(QStringLiteral("Lbl_Flag_%1").arg(i));
        Lbl_Flag[size_t(i)]->setFrameShape(QFrame::NoFrame);
        flags->addWidget(LblBName[size_t(i)]);
        flags->addWidget(Lbl_Flag[size_t(i)]);
    }
    flags->addStretch();
    box->addLayout(flags);
    column->addWidget(detail);
}

bool Add_Tokutei::LoadCategories()
{
    // The seventh group, プランクトン, is shown only when Systemflag is 1.
    const bool dam = AppConfig.Systemflag == 1;
    LblBName[7]->setVisible(dam);
    Lbl_Flag[7]->setVisible(dam);
    categories_.clear();
    // Maps a document code to a position in categories_. Positions stay valid when the vector
    // grows, while pointers into it would not.
    std::map<int32_t, size_t> byCode;
    RecordsetPtr rs;
    if (!OpenRecordset(QStringLiteral("特定種根拠文献マスタ"), rs,
                       QStringLiteral("SELECT * FROM 特定種根拠文献マスタ ORDER BY 特定種根拠文献コード"), false,
                       kRsReadOnly)) {
        MsgBox(QStringLiteral("特定種根拠文献マスタのオープンに失敗しました。"), vbCritical, QStringLiteral("DBRecLoad_KB"));
        return false;
    }
    try {
        for (; !rs->Eof(); rs->MoveNext()) {
            Category c;
            c.code = rs->Fields(QStringLiteral("特定種根拠文献コード")).LngOr(-1);
            c.document = rs->Fields(QStringLiteral("特定種根拠文献名")).StrOr();
            c.kubunName = rs->Fields(QStringLiteral("指定区分名")).StrOr();
            c.abbreviation = rs->Fields(QStringLiteral("指定区略字")).StrOr();
            for (int f = 0; f < 7; ++f) c.flags[size_t(f)] = rs->Fields(QString::fromUtf8(kCategorySpeciesGroupFlags[f])).BoolOr(false);
            // If a code occurs twice, the first category keeps the entry and receives the regions.
            byCode.emplace(c.code, categories_.size());
            categories_.push_back(c);
        }
        CloseRecordset(rs);
        const QString cols = QStringLiteral("特定種根拠文献コード, 特定種地域指定コード, 地域指定名称, 都道府県, 市区町村, コメント, 発行年");
        // Official and user regions are read together and treated alike; MarkUserDesignations
        // tells them apart afterwards.
        if (!OpenRecordset(QStringLiteral("特定種地域指定マスタ＆特定種地域指定_未掲載"), rs,
                           QStringLiteral("SELECT %1 FROM 特定種地域指定マスタ UNION ALL SELECT %1 FROM 特定種地域指定_未掲載 "
                                          "ORDER BY 特定種地域指定コード, 特定種根拠文献コード")
                               .arg(cols),
                           false, kRsReadOnly)) {
            MsgBox(QStringLiteral("特定種地域指定マスタ＆特定種地域指定_未掲載のオープンに失敗しました。"), vbCritical,
                   QStringLiteral("DBRecLoad_KB"));
            categories_.clear();
            return false;
        }
        for (; !rs->Eof(); rs->MoveNext()) {
            Region g;
            const int32_t document = rs->Fields(QStringLiteral("特定種根拠文献コード")).LngOr(-1);
            g.code = rs->Fields(QStringLiteral("特定種地域指定コード")).LngOr(-1);
            g.name = rs->Fields(QStringLiteral("地域指定名称")).StrOr();
            g.prefecture = rs->Fields(QStringLiteral("都道府県")).StrOr();
            g.city = rs->Fields(QStringLiteral("市区町村")).StrOr();
            g.comment = rs->Fields(QStringLiteral("コメント")).StrOr();
            g.year = rs->Fields(QStringLiteral("発行年")).LngOr(0);
            // Each region joins the category of its document; a region whose
            // document is missing from the master gets a category of its own
            // under that code, so it is still listed and nothing runs past the end.
            auto it = byCode.find(document);
            if (it == byCode.end()) {
                Category c;
                c.code = document;
                // The size before the push is the position that the new category will get.
                it = byCode.emplace(document, categories_.size()).first;
                categories_.push_back(c);
            }
            categories_[it->second].regions.push_back(g);
        }
        CloseRecordset(rs);
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        categories_.clear();
        return false;
    }
    // Categories made for orphan regions go to their place in code order.
    std::stable_sort(categories_.begin(), categories_.end(),
                     [](const Category& a, const Category& b) { return a.code < b.code; });
    // Must follow the sort, because each grid row stores positions in categories_. The sort also
    // outdates byCode, which is not used after it.
    FillDesignationList();
    return true;
}

// Writes one row per region, so a category without regions does not appear. The stored positions
// count from 1, which lets an empty cell, read as 0, be told from the first entry.
void Add_Tokutei::FillDesignationList()
{
    SS_Kubun->SetReDraw(false);
    SS_Kubun->SetMaxRows(0);
    int row = 0;
    for (size_t i = 0; i < categories_.size(); ++i) {
        const Category& c = categories_[i];
        for (size_t j = 0; j < c.regions.size(); ++j) {
            SS_Kubun->SetMaxRows(++row);
            SS_Kubun->SetText(KColName, row, c.abbreviation + QStringLiteral(" ") + c.regions[j].name);
            SS_Kubun->SetText(KColDocument, row, QString::number(c.code));
            SS_Kubun->SetText(KColDesignation, row, QString::number(c.regions[j].code));
            SS_Kubun->SetText(KColCategoryNo, row, QString::number(i + 1));
            SS_Kubun->SetText(KColRegionNo, row, QString::number(j + 1));
        }
    }
    MarkUserDesignations();
    SS_Kubun->SetReDraw(true);
}

void Add_Tokutei::MarkUserDesignations()
{
    // Codes are kept as text in the same form as the grid cells, so they can be compared directly.
    QSet<QString> user;
    RecordsetPtr rs;
    if (OpenRecordset(QStringLiteral("特定種地域指定_未掲載"), rs, QStringLiteral("SELECT 特定種地域指定コード FROM 特定種地域指定_未掲載"),
                      false, kRsReadOnly)) {
        try {
            for (; !rs->Eof(); rs->MoveNext())
                user.insert(QString::number(rs->Fields(QStringLiteral("特定種地域指定コード")).LngOr(0)));
        } catch (const VbError& e) {
            ShowErrorMessage(e.info(), QString());
        }
        CloseRecordset(rs);
    }
    // Rows are painted even if the query failed; then no code is known as the user's and all turn
    // white.
    for (int r = 1; r <= SS_Kubun->MaxRows(); ++r)
        PaintCell(SS_Kubun, KColName, r,
                  user.contains(SS_Kubun->GetText(KColDesignation, r)) ? UserDesignationColor() : QColor(Qt::white));
}

// Returns null for a row outside the grid or a position outside the list. The pointer holds until
// categories_ is loaded again.
const Add_Tokutei::Category* Add_Tokutei::CategoryOf(int row) const
{
    if (row < 1 || row > SS_Kubun->MaxRows()) return nullptr;
    const int i = SS_Kubun->GetText(KColCategoryNo, row).toInt();
    return i >= 1 && i <= int(categories_.size()) ? &categories_[size_t(i - 1)] : nullptr;
}

const Add_Tokutei::Region* Add_Tokutei::RegionOf(int row) const
{
    const Category* c = CategoryOf(row);
    if (!c) return nullptr;
    const int j = SS_Kubun->GetText(KColRegionNo, row).toInt();
    return j >= 1 && j <= int(c->regions.size()) ? &c->regions[size_t(j - 1)] : nullptr;
}

QString Add_Tokutei::DetailText(int row) const
{
    const Category* c = CategoryOf(row);
    const Region* g = RegionOf(row);
    if (!c || !g) return QString();
    // The empty third line separates the names from the source. Without a year the last line is
    // empty.
    const QStringList lines = {c->kubunName,
                               g->name,
                               QString(),
                               c->document,
                               g->prefecture + QStringLiteral(" ") + g->city,
                               g->comment,
                               g->year == 0 ? QString()
                                            : QStringLiteral("発行年 ") + QString::number(g->year) + QStringLiteral("年")};
    return lines.join(QStringLiteral("\r\n"));
}

void Add_Tokutei::ShowCategoryDetail(int row)
{
    // Not const, because replace changes the text in place to the line breaks the text box is
    // given.
    QString text = DetailText(row);
    Txt_KubunS->setPlainText(text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    const Category* c = CategoryOf(row);
    // With no category, all the marks fall back to ×.
    for (int i = 1; i <= 7; ++i)
        Lbl_Flag[size_t(i)]->setText(c && c->flags[size_t(i - 1)] ? QStringLiteral("○") : QStringLiteral("×"));
}

// Reading selects by the region code alone, while writing and deleting also require the document
// code. The parameters are added in the order of the placeholders.
QString Add_Tokutei::CategoryCondition(int row, SqlParams& params, bool forWrite) const
{
    const Value designation(SS_Kubun->GetText(KColDesignation, row).toLongLong());
    if (!forWrite) {
        params.push_back(designation);
        return QStringLiteral("特定種地域指定コード = ?");
    }
    params.push_back(Value(SS_Kubun->GetText(KColDocument, row).toInt()));
    params.push_back(designation);
    return QStringLiteral("特定種根拠文献コード = ? AND 特定種地域指定コード = ?");
}

// Sets the same two columns that the write condition tests, so the next save finds the row again.
void Add_Tokutei::SetNewRowKeys(Recordset& rs, int row) const
{
    rs.Fields(QStringLiteral("特定種根拠文献コード")) = Value(SS_Kubun->GetText(KColDocument, row).toInt());
    rs.Fields(QStringLiteral("特定種地域指定コード")) = Value(SS_Kubun->GetText(KColDesignation, row).toLongLong());
}

// ============================================================= Add_Gairai

namespace {

CategorySpeciesParams GairaiParams()
{
    CategorySpeciesParams p;
    p.formName = QStringLiteral("Add_Gairai");
    p.caption = QStringLiteral("未掲載外来種登録");
    p.categoryFrame = QStringLiteral("外来種区分");
    p.speciesFrame = QStringLiteral("外来種");
    p.officialTable = QStringLiteral("外来種生物名マスタ");
    p.addedTable = QStringLiteral("外来種_未掲載");
    p.addedColor = QColor(255, 192, 192);
    p.duplicateLead = QStringLiteral("外来種「 ");
    p.duplicateTitle = QStringLiteral("未掲載外来種登録");
    p.loadFailTitle = QString();
    p.deleteCaption = QStringLiteral("削除");
    p.deletePicture = PictureStore::DeleteButton;
    // With no scientific name lookup and no homonym report, a name shared by several species takes
    // the last match silently.
    p.scientificNameFallback = false;
    p.reportHomonyms = false;
    p.commentBox = false;
    p.assistOnSingleClick = true;
    // This table has a name column of its own, so the typed text is stored beside the code.
    p.writesSpeciesName = true;
    return p;
}

}  // namespace

Add_Gairai::Add_Gairai(QWidget* parent) : CategorySpeciesForm(GairaiParams(), parent)
{
    SS_Kubun->SetMaxCols(KubunColumnCount);
    const QStringList heads = {QStringLiteral("外来種区分"), QStringLiteral("区分コード"), QStringLiteral("DataNo")};
    for (int c = 1; c <= KubunColumnCount; ++c) {
        SS_Kubun->SetHeaderText(0, c, heads[c - 1]);
        SS_Kubun->SetCol(c);
        SS_Kubun->SetRow(-1);
        SS_Kubun->SetLock(true);
        SS_Kubun->SetColHidden(c != KColName);
    }
    SS_Kubun->SetColWidth(KColName, 30);
    SS_Kubun->SetOperationMode(OperationSingle);
    SS_Kubun->SetMaxRows(0);
}

// Takes the kinds from the cached master list instead of the database, so there is no failure to
// report.
bool Add_Gairai::LoadCategories()
{
    SS_Kubun->SetMaxRows(0);
    const auto& kinds = MasterCacheLists.外来種区分マスタ;
    int row = 0;
    // The cached list counts from 1; element 0 is skipped.
    for (int i = 1; i <= UBound(kinds); ++i) {
        SS_Kubun->SetMaxRows(++row);
        SS_Kubun->SetText(KColName, row, kinds[size_t(i)].外来種区分);
        SS_Kubun->SetText(KColCode, row, QString::number(kinds[size_t(i)].外来種区分コード));
        SS_Kubun->SetText(KColDataNo, row, QString::number(i));
    }
    return true;
}

// Reading and writing use the same single key, so the flag is ignored.
QString Add_Gairai::CategoryCondition(int row, SqlParams& params, bool) const
{
    params.push_back(Value(SS_Kubun->GetText(KColCode, row).toInt()));
    return QStringLiteral("外来種区分コード = ?");
}

void Add_Gairai::SetNewRowKeys(Recordset& rs, int row) const
{
    rs.Fields(QStringLiteral("外来種区分コード")) = Value(SS_Kubun->GetText(KColCode, row).toInt());
}

}  // namespace fendle
