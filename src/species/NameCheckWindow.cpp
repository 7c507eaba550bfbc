/*
 * Runs the species-name check window: a grid of findings on the left, and on the right a panel
 * that explains the selected finding and lets the user settle or reopen it. Loading, checking and
 * reopening all work on rows_, and FillErrGrid rebuilds the grid from it. Because a filter can
 * leave entries out, each grid row carries its 1-based list index, which leads from a selected row
 * back to its entry. Form_Load must prepare the session before a view can be loaded, and the
 * literature flag must be set before that.
 */
#include "species/NameCheckWindow.h"

#include "foundation/ComboFillers.h"
#include "foundation/ErrorBox.h"
#include "foundation/SharedState.h"
#include "foundation/UpdateNotices.h"
#include "foundation/WindowRegistry.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"
#include "species/NameCheckDecision.h"
#include "species/NameCheckExplain.h"
#include "species/NameCheckWorkbook.h"
#include "species/SpeciesRename.h"

#include <QApplication>
#include <QCheckBox>
#include <QCursor>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QToolTip>
#include <QVBoxLayout>

namespace fendle {

// Classes 3 and 4 share one word and differ only in row colour. Class 0 gives empty text, which
// SelectGridRow takes as "no finding".
QString ErrClassText(int errClass)
{
    switch (errClass) {
    case 1: return QStringLiteral("注意");
    case 2: return QStringLiteral("警告");
    case 3:
    case 4: return QStringLiteral("エラー");
    default: return QString();
    }
}

QColor ErrRowColor(int errClass, bool handled)
{
    // Handled comes first, so a settled error turns white although its class number is kept.
    if (handled) return QColor(255, 255, 255);
    switch (errClass) {
    case 1:
    case 4: return QColor(224, 224, 224);
    case 2: return QColor(255, 255, 128);
    case 3: return QColor(255, 128, 128);
    default: return QColor(255, 255, 255);
    }
}

namespace {

// The hourglass for the length of a step.
struct WaitCursor {
    // Qt stacks override cursors, so these may nest, as when loadView ends up in SelectGridRow.
    // The destructor restores the cursor on early returns and exceptions too.
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};

// The run's progress on the window's bar and label.
class WindowProgress : public NameCheckProgress {
public:
    WindowProgress(QProgressBar* bar, QLabel* label) : bar_(bar), label_(label) {}
    // With a minimum of 0, a maximum of 0 makes Qt show a busy indicator instead of a percentage.
    void SetMaximum(int maximum) override { bar_->setMaximum(std::max(maximum, 0)); }
    // A run reports every row; the window is brought up to date at most
    // every 50 ms and when a step reaches its end, not once per row.
    void SetValue(int value) override
    {
        // QProgressBar ignores values outside its range, so an overshoot is clamped: 120 of 100 is
        // drawn as 100.
        bar_->setValue(std::min(value, bar_->maximum()));
        if (value >= bar_->maximum() || due()) show();
    }
    void SetLabel(const QString& text) override
    {
        // The text is only stored here. If the last update was under 50 ms ago, it waits for a
        // later call that is due or that reaches the maximum.
        text_ = text;
        labelChanged_ = true;
        if (due()) show();
    }

private:
    // The timer is invalid until the first show(), so the first report is drawn at once.
    bool due() const { return !shown_.isValid() || shown_.elapsed() >= 50; }
    void show()
    {
        if (labelChanged_) label_->setText(text_);
        labelChanged_ = false;
        // Lets the bar and label repaint during the run. User input is held back, so a click
        // cannot start a second check or change the selection while rows_ is in use.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        // Restarted after the events are processed, so the 50 ms count from the end of one update
        // and slow repainting does not trigger the next at once.
        shown_.start();
    }

    QProgressBar* bar_;
    QLabel* label_;
    QString text_;
    bool labelChanged_ = false;
    QElapsedTimer shown_;
};

// The label wins over the number. Key 3 without a label gives "3"; 0 and the "none" value -1 give
// empty text.
QString keyText(int32_t key, const QString& label)
{
    if (!label.isEmpty()) return label;
    return key >= 1 ? QString::number(key) : QString();
}

}  // namespace

ErrCheckWindow::ErrCheckWindow(QWidget* parent) : FormStackWindow(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("All_ErrList"));
    buildUi();
}

ErrCheckWindow::~ErrCheckWindow()
{
    // The dialog is created in Form_Load, so there is nothing to delete if loading did not get
    // that far.
    if (syuCng_) delete syuCng_.data();
}

void ErrCheckWindow::SetBunkenFlag(bool on)
{
    // Ignored once the window is loaded, because Form_Load has by then built the session, the
    // captions and the column headings from this flag.
    if (!IsLoaded()) bunken_ = on;
}

bool ErrCheckWindow::placeView() const { return optViewMode_[0]->isChecked(); }

void ErrCheckWindow::buildUi()
{
    auto* root = new QVBoxLayout(this);
    auto* head = new QHBoxLayout();
    auto* l17 = new QLabel(QStringLiteral("業務名"), this);
    auto* l1 = new QLabel(QStringLiteral("調査年度"), this);
    for (auto& l : label2_) {
        l = new QLabel(this);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
    }
    head->addWidget(l17);
    head->addWidget(label2_[0]);
    head->addWidget(label2_[1], 1);
    head->addWidget(l1);
    head->addWidget(label2_[2]);
    root->addLayout(head);

    auto* body = new QHBoxLayout();
    auto* left = new QVBoxLayout();
    auto* opts = new QHBoxLayout();
    // Index 1 is the species view and index 0 the place view, the reverse of their order on
    // screen; placeView() reads index 0.
    optViewMode_[1] = new QRadioButton(QStringLiteral("種名表示"), this);
    optViewMode_[0] = new QRadioButton(QStringLiteral("地区・回・箇所表示"), this);
    chkViewMode_ = new QCheckBox(QStringLiteral("エラーデータのみ表示"), this);
    opts->addWidget(optViewMode_[1]);
    opts->addWidget(optViewMode_[0]);
    opts->addStretch();
    opts->addWidget(chkViewMode_);
    left->addLayout(opts);

    ssList_ = new SpreadGrid(this);
    ssList_->setObjectName(QStringLiteral("ssList"));
    ssList_->SetMaxCols(kErrColCount);
    ssList_->SetMaxRows(0);
    ssList_->SetOperationMode(OperationSingle);
    ssList_->SetDisplayRowHeaders(false);
    const char* heads[] = {"区分", "タイトル", "地区", "調査回", "箇所", "種名", "対処"};
    for (int c = 1; c <= 7; ++c) ssList_->SetHeaderText(0, c, QString::fromUtf8(heads[c - 1]));
    ssList_->setMouseTracking(true);
    ssList_->viewport()->installEventFilter(this);
    left->addWidget(ssList_, 1);
    body->addLayout(left, 3);

    auto* right = new QVBoxLayout();
    frame2_ = new QGroupBox(QStringLiteral("対処"), this);
    auto* fl = new QVBoxLayout(frame2_);
    lblError_ = new QLabel(frame2_);
    lblError_->setWordWrap(true);
    lblError_->setMinimumHeight(80);
    lblError_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    lstError_ = new QListWidget(frame2_);
    fl->addWidget(lblError_);
    fl->addWidget(lstError_, 1);
    auto* tb = new QHBoxLayout();
    // The first two captions are blank because the buttons are numbered 2 to 5. Elements 0 and 1
    // of cmdTaisyo_ are not created here, so loops over the buttons must start at 2.
    const char* taisyo[] = {"", "", "決定", "未掲載異名\n登録", "目録未掲載種\n登録", "対処済み\n解除"};
    for (int i = 2; i <= 5; ++i) {
        cmdTaisyo_[i] = new QPushButton(QString::fromUtf8(taisyo[i]), frame2_);
        cmdTaisyo_[i]->setObjectName(QStringLiteral("cmdTaisyo%1").arg(i));
        tb->addWidget(cmdTaisyo_[i]);
    }
    fl->addLayout(tb);
    right->addWidget(frame2_, 1);
    pbar_ = new QProgressBar(this);
    pbar_->setMinimum(0);
    right->addWidget(pbar_);
    chkCheckMode_ = new QCheckBox(QStringLiteral("全データチェック"), this);
    right->addWidget(chkCheckMode_);
    auto* buttons = new QHBoxLayout();
    cmdCheck_ = new QPushButton(QStringLiteral("チェック"), this);
    cmdHistory_ = new QPushButton(QStringLiteral("履歴表示"), this);
    cmdPrint_ = new QPushButton(QStringLiteral("エラー種名\n印刷"), this);
    cmdExit_ = new QPushButton(QStringLiteral("終了"), this);
    for (QPushButton* b : {cmdCheck_, cmdHistory_, cmdPrint_, cmdExit_}) buttons->addWidget(b);
    right->addLayout(buttons);
    body->addLayout(right, 2);
    root->addLayout(body, 1);
    resize(1000, 600);

    // clicked is emitted for user actions only. When Form_Load checks a button from code nothing
    // is loaded, which is why it calls loadView itself.
    connect(optViewMode_[1], &QRadioButton::clicked, this, [this] { loadView(); });
    connect(optViewMode_[0], &QRadioButton::clicked, this, [this] { loadView(); });
    connect(chkViewMode_, &QCheckBox::clicked, this, [this] {
        WaitCursor wait;
        ssList_->SetReDraw(false);
        FillErrGrid();
        ssList_->SetReDraw(true);
    });
    connect(chkCheckMode_, &QCheckBox::toggled, this, [this](bool on) { allData_ = on; });
    connect(cmdCheck_, &QPushButton::clicked, this, [this] { RunCheck(); });
    connect(cmdHistory_, &QPushButton::clicked, this, [this] { ShowHistory(); });
    connect(cmdPrint_, &QPushButton::clicked, this, [this] { PrintList(); });
    connect(cmdExit_, &QPushButton::clicked, this, [this] { close(); });
    connect(cmdTaisyo_[3], &QPushButton::clicked, this,
            [this] { openRegistration(QStringLiteral("Add_Imyou"), QStringLiteral("未掲載異名登録")); });
    connect(cmdTaisyo_[4], &QPushButton::clicked, this,
            [this] { openRegistration(QStringLiteral("Mokuroku"), QStringLiteral("目録未掲載種登録")); });
    connect(cmdTaisyo_[2], &QPushButton::clicked, this, [this] { Decide(); });
    connect(cmdTaisyo_[5], &QPushButton::clicked, this, [this] { Reopen(); });
    connect(lstError_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { lstError_->setToolTip(item ? item->text() : QString()); });
    // Qt model rows count from 0 and grid rows from 1. An invalid index becomes -1, which
    // SelectGridRow rejects.
    connect(ssList_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& cur, const QModelIndex&) { SelectGridRow(cur.isValid() ? cur.row() + 1 : -1); });
}

void ErrCheckWindow::Form_Load()
{
    try {
        const PictureStore& pics = PictureStore::instance();
        if (!pics.picture(PictureStore::ExitButton).isNull()) {
            cmdExit_->setIcon(pics.picture(PictureStore::ExitButton));
            cmdExit_->setText(QString());
        }
        syuCng_ = new SpeciesRenameDialog(this);
        setWindowTitle(QStringLiteral("生物種入力データチェック画面（") + GetBunyaDisplayName() + QStringLiteral("）"));
        chkCheckMode_->setChecked(false);
        // Set explicitly because toggled is not emitted when the box was already unchecked.
        allData_ = false;
        // If the session cannot be set up, the settings are emptied, so thirdKey_ below stays
        // false and the window still opens.
        if (!InitErrCheck(session_, bunken_)) session_.settings.clear();
        thirdKey_ = false;
        // One setting with a third key field is enough to give the whole grid its third key
        // column. Element 0 of the key array is unused, so index 3 is the third key.
        for (const ErrCheckSetting& s : session_.settings)
            if (!s.キーフィールド[3].isEmpty()) thirdKey_ = true;
        const int group = session_.context.group;
        if (bunken_) {
            optViewMode_[0]->setText(QStringLiteral("前回業務表示"));
            ssList_->SetHeaderText(0, kErrColTitle, QStringLiteral("前回業務名"));
        } else if (thirdKey_ && (group == 6 || group == 7)) {
            optViewMode_[0]->setText(QStringLiteral("地区・回・方法表示"));
            ssList_->SetHeaderText(0, kErrColKey3, QStringLiteral("方法"));
        } else if (!thirdKey_) {
            optViewMode_[0]->setText(QStringLiteral("地区・回表示"));
        }
        for (int c = 1; c <= kErrColCount; ++c) {
            ssList_->SetCol(c);
            ssList_->SetColHidden(c > 7);
        }
        setProgressVisible(false);
        label2_[0]->setText(QString::number(CurrentGyomu.業務コード));
        label2_[1]->setText(CurrentGyomu.業務名);
        label2_[2]->setText(QString::number(CurrentGyomu.調査年度) + QStringLiteral("年"));
        lblError_->clear();
        // Must precede loadView, which asks the radio buttons which view to load.
        optViewMode_[1]->setChecked(true);
        loadView();
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QStringLiteral("<All_ErrList Load>"));
    }
}

void ErrCheckWindow::Form_Unload()
{
    if (syuCng_) syuCng_->hide();
    // The entries are dropped on unload; the next line shows the update notices only outside
    // literature mode.
    rows_.clear();
    if (!bunken_) ShowUpdateNotices();
}

void ErrCheckWindow::setProgressVisible(bool on) { pbar_->setVisible(on); }

void ErrCheckWindow::loadView()
{
    WaitCursor wait;
    ssList_->SetReDraw(false);
    if (LoadErrList(session_, placeView(), rows_)) {
        FillErrGrid();
    } else {
        // After a failed load the list is emptied and the grid still refilled, so entries of the
        // previous view do not stay under the newly chosen one.
        rows_.clear();
        FillErrGrid();
    }
    ssList_->SetReDraw(true);
}

// Each layout shares out the same 56 units among title, keys and name: 56 for the name alone, 22 +
// 34 for literature, 14 + 8 + 8 + 8 + 18 with a third key and 14 + 8 + 8 + 26 without. Keep that
// sum when changing a width.
void ErrCheckWindow::setColumns()
{
    auto show = [this](int c, bool visible, double width) {
        ssList_->SetCol(c);
        ssList_->SetColHidden(!visible);
        if (visible) ssList_->SetColWidth(c, width);
    };
    show(kErrColClass, true, 6);
    show(kErrColHandled, true, 5);
    if (!placeView()) {
        for (int c = kErrColTitle; c <= kErrColKey3; ++c) show(c, false, 0);
        show(kErrColName, true, 56);
    } else if (bunken_) {
        show(kErrColTitle, true, 22);
        for (int c = kErrColKey1; c <= kErrColKey3; ++c) show(c, false, 0);
        show(kErrColName, true, 34);
    } else {
        show(kErrColTitle, true, 14);
        show(kErrColKey1, true, 8);
        show(kErrColKey2, true, 8);
        if (thirdKey_) {
            show(kErrColKey3, true, 8);
            show(kErrColName, true, 18);
        } else {
            show(kErrColKey3, false, 0);
            show(kErrColName, true, 26);
        }
    }
}

// gridRow and listIndex both count from 1, and they differ as soon as the filter has skipped an
// entry.
void ErrCheckWindow::FillGridRow(int gridRow, int listIndex)
{
    const ErrCheckRow& r = rows_.at(static_cast<size_t>(listIndex - 1));
    SpreadGrid& g = *ssList_;
    // An entry with no keys has only its first label to show. In the place view that label spans
    // the three key columns, and the other two texts are left blank.
    const bool keyless = r.key1 == -1 && r.key2 == -1 && r.key3 == -1;
    // A handled entry gets no class text, although its class number is still stored further down.
    // FillErrGrid relies on this when it looks for open findings to print.
    g.SetText(kErrColClass, gridRow, r.handled ? QString() : ErrClassText(r.errClass));
    g.SetText(kErrColTitle, gridRow, bunken_ ? r.key1Label : r.title);
    g.SetText(kErrColKey1, gridRow, r.key1Label);
    g.SetText(kErrColKey2, gridRow, keyless ? QString() : r.key2Label);
    g.SetText(kErrColKey3, gridRow, keyless ? QString() : keyText(r.key3, r.key3Label));
    if (keyless && !bunken_ && placeView()) g.setSpan(gridRow - 1, kErrColKey1 - 1, 1, 3);
    g.SetText(kErrColName, gridRow, r.name);
    g.SetRow(gridRow);
    g.SetCol(kErrColHandled);
    g.SetCellType(CellTypeCheckBox);
    // Locked because the box only displays the state; it changes through the decision and reopen
    // buttons. SelectGridRow reads the "1" back.
    g.SetLock(true);
    g.SetText(kErrColHandled, gridRow, r.handled ? QStringLiteral("1") : QStringLiteral("0"));
    g.SetText(kErrColPattern, gridRow, r.pattern);
    g.SetText(kErrColWorkArea, gridRow, r.workArea);
    g.SetText(kErrColClassNo, gridRow, QString::number(r.errClass));
    g.SetText(kErrColTableNo, gridRow, QString::number(r.tableNo));
    g.SetText(kErrColId, gridRow, QString::number(r.id));
    g.SetText(kErrColKey1No, gridRow, QString::number(r.key1));
    g.SetText(kErrColKey2No, gridRow, QString::number(r.key2));
    g.SetText(kErrColOrderNo, gridRow, QString::number(r.orderNo));
    g.SetText(kErrColIndex, gridRow, QString::number(listIndex));
}

void ErrCheckWindow::PaintRow(int gridRow)
{
    // Looks the entry up through the index cell, so FillGridRow must have filled this row first.
    const ErrCheckRow& r = rows_.at(static_cast<size_t>(ListIndexOfGridRow(gridRow) - 1));
    ssList_->SetRow(gridRow);
    ssList_->SetCol(-1);
    ssList_->SetBackColor(ErrRowColor(r.errClass, r.handled));
}

// With five entries of which 1 and 3 are filtered out, grid row 2 holds index 4. Unreadable or
// out-of-range text falls back to 1, which is a valid position only while rows_ is not empty.
int ErrCheckWindow::ListIndexOfGridRow(int row) const
{
    bool ok = false;
    const int i = ssList_->GetText(kErrColIndex, row).toInt(&ok);
    return ok && i >= 1 && i <= static_cast<int>(rows_.size()) ? i : 1;
}

void ErrCheckWindow::FillErrGrid()
{
    SpreadGrid& g = *ssList_;
    // Spans belong to grid positions, not entries, so old ones would merge key cells of whatever
    // entry lands there next.
    g.clearSpans();
    g.SetMaxRows(0);
    // The grid is first sized for the full list, then cut to the rows actually filled: ten entries
    // with four filtered out end at six rows.
    g.SetMaxRows(static_cast<int>(rows_.size()));
    int gridRow = 0;
    for (size_t i = 0; i < rows_.size(); ++i) {
        const ErrCheckRow& r = rows_[i];
        if (chkViewMode_->isChecked() && (r.errClass <= 0 || r.handled)) continue;
        FillGridRow(++gridRow, static_cast<int>(i) + 1);
    }
    g.SetMaxRows(gridRow);
    setColumns();
    bool anyClass = false;
    for (int row = 1; row <= gridRow; ++row) {
        PaintRow(row);
        if (!g.GetText(kErrColClass, row).isEmpty()) anyClass = true;
    }
    cmdPrint_->setEnabled(anyClass);
    if (gridRow == 0) {
        frame2_->setEnabled(false);
        lstError_->clear();
        lstError_->hide();
        lblError_->clear();
        lblError_->hide();
        cmdCheck_->setEnabled(false);
        for (int i = 2; i <= 4; ++i) cmdTaisyo_[i]->hide();
        cmdTaisyo_[5]->hide();
        // A blank entry with false takes the previous finding out of the rename dialog.
        if (syuCng_) syuCng_->ShowFor(ErrCheckRow(), false);
        return;
    }
    cmdCheck_->setEnabled(true);
    g.SetActiveCell(kErrColName, 1);
    // Called directly because currentChanged is not emitted when the current cell stays the same,
    // while the entry behind it may be new.
    SelectGridRow(1);
}

void ErrCheckWindow::clearPanel()
{
    lstError_->clear();
    lstError_->hide();
    for (int i = 2; i <= 5; ++i) cmdTaisyo_[i]->hide();
    kind_ = -1;
}

// Rebuilds the panel for one of three cases: handled, open finding, or no finding. Rows outside
// the grid are ignored and leave the panel as it is.
void ErrCheckWindow::SelectGridRow(int row)
{
    if (row < 1 || row > ssList_->MaxRows()) return;
    const QString classText = ssList_->GetText(kErrColClass, row);
    const bool handled = ssList_->GetText(kErrColHandled, row) == QStringLiteral("1");
    // Has to run before the cases below, since they only show the buttons they need and would
    // otherwise leave those of the previous row.
    clearPanel();
    const int index = ListIndexOfGridRow(row);
    // Tested before the class text, because a handled row has none and would otherwise count as a
    // row without a finding.
    if (handled) {
        frame2_->setEnabled(true);
        lblError_->setText(QStringLiteral("対処済み"));
        lblError_->show();
        cmdTaisyo_[5]->show();
        if (syuCng_) syuCng_->ShowFor(ErrCheckRow(), false);
    } else if (!classText.isEmpty()) {
        frame2_->setEnabled(true);
        lblError_->show();
        // Passing isVisible() ties the dialog to this window, which is not yet on screen when the
        // first row is selected during loading.
        if (syuCng_) syuCng_->ShowFor(rows_.at(static_cast<size_t>(index - 1)), isVisible());
        WaitCursor wait;
        kind_ = ShowRowExplanation(*this, rows_.at(static_cast<size_t>(index - 1)), classText);
    } else {
        frame2_->setEnabled(false);
        lblError_->hide();
        if (syuCng_) syuCng_->ShowFor(ErrCheckRow(), false);
    }
}

bool ErrCheckWindow::RunCheck()
{
    WaitCursor wait;
    ssList_->SetReDraw(false);
    for (int i = 2; i <= 5; ++i) cmdTaisyo_[i]->hide();
    lstError_->hide();
    lblError_->clear();
    // The explanation label doubles as the progress text during the run.
    lblError_->show();
    setProgressVisible(true);
    WindowProgress progress(pbar_, lblError_);
    // The run resets, clears, matches and saves in one transaction; the
    // grid is refilled only from a saved run, else it keeps the list it had.
    const bool ok = RunErrCheck(session_, rows_, placeView(), allData_, &progress);
    if (ok) {
        // Cleared before the refill, because FillErrGrid selects the first row and thereby writes
        // its explanation to this label.
        lblError_->clear();
        if (!LoadErrList(session_, placeView(), rows_)) rows_.clear();
        FillErrGrid();
    } else {
        lblError_->setText(QStringLiteral("チェックに失敗しました。"));
    }
    setProgressVisible(false);
    ssList_->SetReDraw(true);
    return ok;
}

void ErrCheckWindow::ShowHistory()
{
    ErrHistoryDialog dialog(session_, this);
    dialog.exec();
}

void ErrCheckWindow::PrintList()
{
    if (MsgBox(QStringLiteral("エラーとなっている種の一覧を印刷しますか？"), vbYesNo | vbQuestion,
               QStringLiteral("生物種エラーチェック")) != vbYes)
        return;
    // Created after the question, so the message box does not appear under the hourglass.
    WaitCursor wait;
    OutputErrList(session_);
}

void ErrCheckWindow::Decide()
{
    const int row = ssList_->ActiveRow();
    if (row < 1) return;
    // Selecting the row again redraws the panel from its new state. If nothing was written, the
    // panel and the user's choice stay as they are.
    if (DecideRow(*this, row)) SelectGridRow(row);
}

void ErrCheckWindow::Reopen()
{
    const int row = ssList_->ActiveRow();
    if (row < 1) return;
    const int index = ListIndexOfGridRow(row);
    rows_[static_cast<size_t>(index - 1)].handled = false;
    // Saves a one-entry copy, so the other findings are not passed to the save. The flag is
    // cleared first so that the copy carries it.
    std::vector<ErrCheckRow> narrowed{rows_[static_cast<size_t>(index - 1)]};
    SaveCheckResults(session_, narrowed, placeView(), nullptr);
    ssList_->SetReDraw(false);
    // A full refill brings back the class text and colour that were blank while the entry was
    // handled, and may enable printing again.
    FillErrGrid();
    const int again = std::min(row, ssList_->MaxRows());
    if (again >= 1) {
        ssList_->SetActiveCell(kErrColName, again);
        SelectGridRow(again);
    }
    ssList_->SetReDraw(true);
}

// Takes the current check row into the list at the active position and redraws. With an empty grid
// the index is 0 and nothing is copied.
void ErrCheckWindow::FormRefresh()
{
    int row = ssList_->ActiveRow();
    if (row < 1) row = 1;
    const int index = ssList_->MaxRows() >= 1 ? ListIndexOfGridRow(row) : 0;
    if (index >= 1) rows_[static_cast<size_t>(index - 1)] = CurrentCheckRow();
    ssList_->SetReDraw(false);
    FillErrGrid();
    // The refreshed entry may drop out through the filter. If row 5 was active and four rows
    // remain, the selection returns to row 1, whereas Reopen goes to the last row.
    if (row > ssList_->MaxRows()) row = 1;
    if (ssList_->MaxRows() >= 1) {
        ssList_->SetActiveCell(kErrColName, row);
        SelectGridRow(row);
    }
    ssList_->SetReDraw(true);
}

void ErrCheckWindow::openRegistration(const QString& name, const QString& caption)
{
    OpenModelessWindow(name, this, caption);
}

bool ErrCheckWindow::eventFilter(QObject* obj, QEvent* e)
{
    // Tooltip events arrive at the viewport, whose coordinates indexAt expects. The tip is the
    // cell's own text, so a name cut off by a narrow column can be read in full.
    if (obj == ssList_->viewport() && e->type() == QEvent::ToolTip) {
        auto* he = static_cast<QHelpEvent*>(e);
        const QModelIndex i = ssList_->indexAt(he->pos());
        const QString text = i.isValid() ? ssList_->GetText(i.column() + 1, i.row() + 1) : QString();
        ssList_->setToolTip(text.isEmpty() ? QString() : QLatin1Char(' ') + text + QLatin1Char(' '));
        if (text.isEmpty()) QToolTip::hideText();
        else QToolTip::showText(he->globalPos(), ssList_->toolTip(), ssList_);
        // Marks the event as handled, so the grid does not show a tooltip of its own as well.
        return true;
    }
    return FormStackWindow::eventFilter(obj, e);
}

void RegisterSpeciesCheckWindows()
{
    // The window is created without a parent and frees itself on closing through WA_DeleteOnClose.
    RegisterModelessWindow(QStringLiteral("All_ErrList"), []() -> FormStackWindow* { return new ErrCheckWindow(); });
}

}  // namespace fendle
