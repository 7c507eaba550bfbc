/*
 * Shows the aggregation window, starts the run and keeps the date of the last one. Form_Load fills
 * the window and reads that date through LoadSyukeiKanri; the run button calls RunSyuukeiHensyu,
 * which reports through the flags array, the shared run state and its return value.
 * SaveSyukeiKanri then uses the flags to decide whether the management record is written. Loading
 * and saving share the member rsKanri_, which has to be closed after each use because
 * OpenSyuRecordset keeps a recordset that is already open.
 */
#include "aggregation/core/AggregationForm.h"

#include "aggregation/core/AggregationCommon.h"
#include "foundation/ChangeTracking.h"
#include "foundation/ComboFillers.h"
#include "foundation/ProgressWindow.h"
#include "foundation/ScopedTransaction.h"
#include "foundation/SharedState.h"
#include "foundation/TrackingCommon.h"
#include "foundation/UpdateNotices.h"
#include "foundation/WindowRegistry.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"
#include "platform/ui/WindowForward.h"
#include "projects/GeoFormKit.h"

#include <QMenu>
#include <QVBoxLayout>

namespace fendle {

namespace {

constexpr int kTwips = 15;  // twips per pixel at 96 dots per inch
const QString kKanriTable = QStringLiteral("T_集計編集管理情報");
const QString kDatePattern = QStringLiteral("yyyy年 m月 d日");

// The pattern has single m and d, so months and days carry no leading zero: 5 March 2024 reads
// "最終処理日付： 2024年 3月 5日".
QString lastRunText(const QDateTime& date)
{
    return QStringLiteral("最終処理日付： ") + vb::Format(Value(date), kDatePattern);
}

}  // namespace

All_Syuukei::All_Syuukei(QWidget* parent) : FormStackWindow(parent)
{
    setObjectName(QStringLiteral("All_Syuukei"));
    // The window frees itself when closed, so no pointer to it may be used after close().
    setAttribute(Qt::WA_DeleteOnClose, true);

    MenuBar = new QMenuBar(this);
    QMenu* edit = MenuBar->addMenu(QStringLiteral("編集"));
    Menu_Sel[0] = edit->addAction(QStringLiteral("全選択"));
    Menu_Sel[1] = edit->addAction(QStringLiteral("全解除"));
    Menu_Sel[0]->setObjectName(QStringLiteral("Menu_Sel0"));
    Menu_Sel[1]->setObjectName(QStringLiteral("Menu_Sel1"));
    // Design sizes are in twips and divided down to pixels: 7200 / 15 gives a width of 480.
    MenuBar->setGeometry(0, 0, 7200 / kTwips, 22);

    // Laid out in place, as the form was designed: everything below the
    // form's height (the selection frame) is out of view until it is enlarged.
    const int top = 22;
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, top + 4, 464, 40);

    Frame2 = new QGroupBox(this);
    Frame2->setGeometry(8, top + 48, 464, 36);
    auto* nameCaption = new QLabel(QStringLiteral("業務名"), Frame2);
    nameCaption->setGeometry(8, 10, 56, 20);
    Label6 = new QLabel(Frame2);
    Label6->setObjectName(QStringLiteral("Label6"));
    Label6->setGeometry(68, 10, 388, 20);

    Frame3 = new QGroupBox(this);
    Frame3->setGeometry(8, top + 88, 300, 36);
    lblDate = new QLabel(QStringLiteral("最終処理日付"), Frame3);
    lblDate->setObjectName(QStringLiteral("lblDate"));
    lblDate->setGeometry(8, 10, 284, 20);

    Command1[0] = new QPushButton(QStringLiteral("集計実行"), this);
    Command1[0]->setObjectName(QStringLiteral("Command1_0"));
    Command1[0]->setGeometry(316, top + 88, 76, 36);
    Command1[1] = new QPushButton(QStringLiteral("終了"), this);
    Command1[1]->setObjectName(QStringLiteral("Command1_1"));
    Command1[1]->setGeometry(396, top + 88, 76, 36);

    Check1 = new QCheckBox(QStringLiteral("集計処理を行う"), this);
    Check1->setObjectName(QStringLiteral("Check1"));
    Check1->setGeometry(8, top + 130, 200, 20);

    Frame1 = new QGroupBox(QStringLiteral("処理選択メニュー"), this);
    Frame1->setGeometry(8, kHeightTwips / kTwips + 8, 464, 150);
    auto* frameLayout = new QHBoxLayout(Frame1);
    auto* headings = new QVBoxLayout;
    headings->addSpacing(24);
    for (const char* h : {"初期設定", "事前調査", "現地調査", "整理様式"}) headings->addWidget(new QLabel(QString::fromUtf8(h), Frame1));
    headings->addStretch();
    frameLayout->addLayout(headings);
    vaSpread1 = new SpreadGrid(Frame1);
    vaSpread1->setObjectName(QStringLiteral("vaSpread1"));
    vaSpread1->SetMaxCols(2);
    vaSpread1->SetMaxRows(4);
    vaSpread1->SetDisplayRowHeaders(false);
    vaSpread1->SetHeaderText(0, 1, QStringLiteral("集計・編集変換"));
    vaSpread1->SetHeaderText(0, 2, QStringLiteral("最終処理日付"));
    // Row -1 addresses the whole column, so each cell type below applies to all rows at once. The
    // row and column must be selected before SetCellType, which acts on the current selection.
    vaSpread1->SetRow(-1);
    vaSpread1->SetCol(1);
    vaSpread1->SetCellType(10);  // check
    vaSpread1->SetCol(2);
    vaSpread1->SetCellType(5);  // static
    vaSpread1->SetColWidth(1, 14);
    vaSpread1->SetColWidth(2, 24);
    frameLayout->addWidget(vaSpread1, 1);

    resize(7200 / kTwips, kHeightTwips / kTwips);

    connect(Command1[0], &QPushButton::clicked, this, [this] { Command1_Click(0); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { Command1_Click(1); });
    connect(Menu_Sel[0], &QAction::triggered, this, [this] { Menu_Sel_Click(0); });
    connect(Menu_Sel[1], &QAction::triggered, this, [this] { Menu_Sel_Click(1); });
}

// Closes the recordset in case one is still held when the window goes.
All_Syuukei::~All_Syuukei() { CloseRecordset(rsKanri_); }

void All_Syuukei::Form_Load()
{
    setWindowTitle(GetBunyaDisplayName() + QStringLiteral("データ集計"));
    resize(width(), kHeightTwips / kTwips);
    const PictureStore& pics = PictureStore::instance();
    // The banner at its own proportions in the height of its place.
    const QPixmap title = pics.picture(PictureStore::Title).scaledToHeight(Image1->height(), Qt::SmoothTransformation);
    Image1->setPixmap(title);
    Image1->resize(title.size());
    // The picture replaces the caption, and the tooltip keeps the word 終了 available.
    Command1[1]->setText(QString());
    Command1[1]->setIcon(QIcon(pics.picture(PictureStore::ExitButton)));
    Command1[1]->setIconSize(pics.picture(PictureStore::ExitButton).size());
    Command1[1]->setToolTip(QStringLiteral("終了"));
    Label6->setText(SurveyContext.業務名);
    LoadSyukeiKanri();
}

void All_Syuukei::Form_Unload() { ShowUpdateNotices(); }

void All_Syuukei::Menu_Sel_Click(int index)
{
    // The check cells take their state as text, "1" for ticked and "0" for cleared. Rows count
    // from 1; row 0 is the heading.
    const QString value = index == 0 ? QStringLiteral("1") : QStringLiteral("0");
    for (int row = 1; row <= vaSpread1->MaxRows(); ++row) vaSpread1->SetText(1, row, value);
}

// Index 1 closes the window and index 0 runs the aggregation; other values do nothing. During a
// run the window is disabled, so its buttons cannot start a second run or close it halfway.
void All_Syuukei::Command1_Click(int index)
{
    if (index == 1) {
        close();
        return;
    }
    if (index != 0) return;
    // Cleared before the run, because a cancel left over from an earlier one would make this run
    // end with the cancel message.
    ProgressCancelled = false;
    // Starts with every flag false, so a step that never reports success is not recorded as done.
    SyuSuccessFlags flags{};
    MsgFrm::Open(this);
    setEnabled(false);
    SyuLog(QStringLiteral("--- 【集計・編集処理】 ----------------------------------------------------"));
    const int r = RunSyuukeiHensyu(flags);
    SyuLog(QString(75, u'-') + QStringLiteral("\r\n"));
    if (ProgressCancelled) {
        ShowCancelMessage(QString());
    } else {
        // The result code alone does not settle the closing text; whether the run found any data
        // is taken from the shared state, which must still be that of this run.
        const QString outcome = SyuukeiOutcomeText(r, SyukeiRun().SyukeiDataFound);
        ShowProgressEnd(outcome);
        MsgBox(outcome, vbInformation, QStringLiteral("データ集計処理"));
    }
    // Called after a cancelled run too. What gets recorded depends on flags[0] alone, not on the
    // message shown above.
    SaveSyukeiKanri(flags);
    MsgFrm::CloseRun();
    // Enabled again before the focus is set, since a disabled widget cannot take it.
    setEnabled(true);
    GiveFocusBack(this);
    setFocus();
}

// Puts the last processing date on the label. When no row qualifies the label keeps the text it
// had, and that still counts as success; false means the table could not be opened or read.
bool All_Syuukei::LoadSyukeiKanri()
{
    if (!OpenSyuRecordset(AppDb.InputDb.get(), kKanriTable, rsKanri_,
                          QStringLiteral("SELECT * FROM T_集計編集管理情報 WHERE 業務コード = ?"), true, QStringLiteral("R"),
                          {Value(CurrentGyomu.業務コード)}))
        return false;
    try {
        bool next = false;
        // The first pass moves to the first row and later passes to the following one, which is
        // why next turns true inside the loop.
        while (NextSyuRecord(rsKanri_.get(), next)) {
            next = true;
            const Field kind = rsKanri_->Fields(QStringLiteral("様式分類コード"));
            // An empty 様式分類コード becomes 0 and so fails the range test below.
            const double k = kind.IsNull() ? 0 : kind.Dbl();
            const Field date = rsKanri_->Fields(QStringLiteral("編集年月日"));
            // Accepts codes above 0 up to 1: the code 1 written by SaveSyukeiKanri passes, 0 and 2
            // do not. If several rows qualify, the last one read stays on the label.
            if (k > 0 && k <= 1 && !date.IsNull()) lblDate->setText(lastRunText(date.Date()));
        }
    } catch (const VbError& e) {
        CloseRecordset(rsKanri_);
        ShowSyuError(vbCritical, QStringLiteral("集計編集管理情報"), QStringLiteral("処理終了します。"), &e.info());
        return false;
    }
    CloseRecordset(rsKanri_);
    return true;
}

// Inserts or updates the single record of this 業務コード with 様式分類コード 1, together with the
// update-tracking stamp.
bool All_Syuukei::SaveSyukeiKanri(const SyuSuccessFlags& flags)
{
    // Nothing to record is not an error, so an unsuccessful step returns true and leaves the
    // stored date as it was.
    if (!flags[0]) return true;
    if (!OpenSyuRecordset(AppDb.InputDb.get(), kKanriTable, rsKanri_,
                          QStringLiteral("SELECT * FROM T_集計編集管理情報 WHERE 業務コード = ?"), true, QStringLiteral("U"),
                          {Value(CurrentGyomu.業務コード)}))
        return false;
    const int32_t code = CurrentGyomu.業務コード;
    WorkspaceTransaction tx(AppDb.DbWorkspace);
    try {
        // Cut to midnight, so the record holds a day without a time. The same value goes into both
        // date columns and onto the label.
        const QDateTime today(TrackingNow().date(), QTime(0, 0));
        rsKanri_->FindFirst(QStringLiteral("業務コード = ? AND 様式分類コード = ?"), {Value(code), Value(1)});
        // The first run of a project has no record yet, so the keys are written only here; a later
        // run edits the existing row and leaves them untouched.
        if (rsKanri_->NoMatch()) {
            rsKanri_->AddNew();
            rsKanri_->Fields(QStringLiteral("業務コード")) = Value(code);
            rsKanri_->Fields(QStringLiteral("様式分類コード")) = Value(1);
        } else {
            rsKanri_->Edit();
        }
        rsKanri_->Fields(QStringLiteral("集計フラグ")) = Value(true);
        rsKanri_->Fields(QStringLiteral("編集フラグ")) = Value(true);
        rsKanri_->Fields(QStringLiteral("集計年月日")) = Value(today);
        rsKanri_->Fields(QStringLiteral("編集年月日")) = Value(today);
        rsKanri_->Update();
        // The recordset was opened for exclusive writing, so it is released before the tracking
        // step and the commit. Update must come first, or the edited values would be lost.
        CloseRecordset(rsKanri_);
        // The record and the aggregation stamp of the update tracking go together.
        if (!MarkAggregated(code, 1)) {
            tx.rollback();
            return false;
        }
        tx.commit();
        // Set after the commit, so if the commit throws, the label still shows the earlier date.
        lblDate->setText(lastRunText(today));
    } catch (const VbError& e) {
        // Closed before the rollback and the error box, so the exclusive hold does not last while
        // the box waits for an answer.
        CloseRecordset(rsKanri_);
        tx.rollback();
        ShowSyuError(vbCritical, QStringLiteral("集計編集管理情報"), QStringLiteral("処理終了します。"), &e.info());
        return false;
    }
    return true;
}

void RegisterAggregationWindows()
{
    // The window is created without a parent and nothing here keeps the pointer; its
    // delete-on-close attribute ends its life.
    RegisterModelessWindow(QStringLiteral("All_Syuukei"), [] { return new All_Syuukei(); });
}

}  // namespace fendle
