/*
 * Shows the survey projects chosen by the survey item boxes and opens the program's other windows
 * for the selected one. A click on a box rebuilds the query condition, reloads ProjectList and
 * refills the grid. A button copies the active row into SurveyContext, loads that project's record
 * into CurrentGyomu and then opens its window. The boxes and the selected project are restored
 * from AppConfig at the first show and stored back on closing, which other windows or a long run
 * can refuse. The river and dam editions share this path and differ in the tables they read and
 * some windows they open.
 */
#include "foundation/MainWindow.h"

#include "foundation/DbAccess.h"
#include "foundation/ErrorBox.h"
#include "foundation/FormStack.h"
#include "foundation/GeoLists.h"
#include "foundation/GroupDataMenu.h"
#include "foundation/LongRunScope.h"
#include "foundation/MasterCache.h"
#include "foundation/ProgressWindow.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/Startup.h"
#include "foundation/WindowRegistry.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"
#include "platform/ui/WindowForward.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace fendle {

// Counts from 1: element 0 is a blank entry, so the number of projects is the size less one, and
// grid row r shows element r.
std::vector<ProjectListEntry> ProjectList;

namespace {

// One survey item box: its SQL condition, the two codes its short name is looked up with, and the
// caption used when that lookup gives nothing.
struct BoxDef {
    const char16_t* condition;
    int16_t bunya;
    int16_t syubetu;
    const char16_t* caption;
};
// Boxes in index order: the condition each adds to the project query.
const BoxDef kBoxes[8] = {
    {u"分野コード = 1", 1, 1, u"魚類"},
    {u"分野コード = 2", 2, 1, u"底生動物"},
    {u"分野コード = 3 AND 種別コード = 1", 3, 1, u"植物"},
    {u"分野コード = 4", 4, 1, u"鳥類"},
    {u"分野コード = 5", 5, 1, u"両生類・爬虫類・哺乳類"},
    {u"分野コード = 6", 6, 1, u"陸上昆虫類等"},
    {u"分野コード = 3 AND 種別コード = 2", 3, 2, u"環境基図"},
    {u"分野コード = 7", 7, 1, u"動植物プランクトン"},
};

const char16_t* const kButtonCaptions[6] = {u"データ編集", u"業務設定", u"同定文献入力", u"マスタ", u"目録", u"システム"};

// Grid columns count from 1. The last one is hidden and carries the code that Command1_Click reads
// back from the row.
constexpr int kColItem = 1, kColYear = 2, kColName = 3, kColCode = 4, kColBunya = 5;

// A long run is under way: the aggregation's (its progress window MsgFrm is
// open) or the report library's (a LongRunScope lives).
bool RunUnderWay() { return MsgFrm::Current() || LongRunScope::Active(); }

}  // namespace

// Code 3 covers two survey items, so only there does syubetu matter: 2 gives the paler green. An
// unknown code gives white, the same as code 4.
QColor SurveyItemRowColor(int bunya, int syubetu)
{
    switch (bunya) {
    case 1: return QColor(0xC0, 0xFF, 0xFF);
    case 2: return QColor(0xFF, 0xFF, 0x80);
    case 3: return syubetu == 2 ? QColor(0xDE, 0xFE, 0xDF) : QColor(0x80, 0xFF, 0x80);
    case 4: return QColor(0xFF, 0xFF, 0xFF);
    case 5: return QColor(0xFF, 0xC0, 0x80);
    case 6: return QColor(0xE0, 0xE0, 0xE0);
    case 7: return QColor(0x6D, 0xE4, 0xE4);
    default: return QColor(Qt::white);
    }
}

// Builds the widgets but fills no project rows; that waits for Form_Load at the first show.
MainWindow::MainWindow(Edition edition, QWidget* parent) : QWidget(parent, Qt::Window), edition_(edition)
{
    setObjectName(QString::fromLatin1(MainWindowName(edition)));
    // Qt deletes the window after an accepted close, so it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose, true);
    setWindowTitle(isDam() ? QStringLiteral("Fendle入出力システム【ダム湖版】") : QStringLiteral("Fendle入出力システム[河川版]"));

    const PictureStore& pics = PictureStore::instance();
    auto* lay = new QVBoxLayout(this);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(pics.picture(PictureStore::Title));
    lay->addWidget(Image1);
    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(pics.picture(PictureStore::Title2));
    Image2->hide();

    auto* boxes = new QHBoxLayout;
    // boxCount() must not exceed the eight rows of kBoxes. The index ties a box to its condition
    // and to its character in AppConfig.BCode, so reordering the table would change what a stored
    // setting means.
    for (int i = 0; i < boxCount(); ++i) {
        QString caption = SurveyItemShortName(kBoxes[i].bunya, kBoxes[i].syubetu);
        if (caption.isEmpty()) caption = QString::fromUtf16(kBoxes[i].caption);
        auto* box = new QCheckBox(caption, this);
        box->setObjectName(QStringLiteral("Che_Bunya_%1").arg(i));
        // clicked is emitted for the user's click but not for setChecked, so restoring the boxes
        // does not come through here.
        connect(box, &QCheckBox::clicked, this, [this, i] { Che_Bunya_Click(i); });
        Che_Bunya.push_back(box);
        boxes->addWidget(box);
    }
    boxes->addStretch();
    lay->addLayout(boxes);

    SS1 = new SpreadGrid(this);
    SS1->setObjectName(QStringLiteral("SS1"));
    SS1->SetMaxCols(5);
    SS1->SetMaxRows(0);
    const QStringList heads = {QStringLiteral("調査項目"), QStringLiteral("年度"), QStringLiteral("業務名"),
                               QStringLiteral("業務コード"), QStringLiteral("分野コード")};
    // Row 0 is the heading row. The columns count from 1 and the texts from 0, hence c - 1.
    for (int c = 1; c <= 5; ++c) SS1->SetText(c, 0, heads[c - 1]);
    SS1->SetColWidth(kColItem, 16);
    SS1->SetColWidth(kColYear, 6);
    SS1->SetColWidth(kColName, 48);
    SS1->SetColWidth(kColCode, 9);
    SS1->SetCol(kColBunya);
    SS1->SetColHidden(true);
    SS1->SetDisplayRowHeaders(false);
    SS1->SetOperationMode(OperationSingle);
    connect(SS1, &SpreadGrid::DblClick, this, &MainWindow::SS1_DblClick);
    lay->addWidget(SS1, 1);

    auto* buttons = new QHBoxLayout;
    // The index is what Command1_Click switches on. The first six buttons carry captions, and the
    // seventh shows the exit picture with a tool tip in place of text.
    for (int i = 0; i < 7; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        if (i < 6) {
            b->setText(QString::fromUtf16(kButtonCaptions[i]));
        } else {
            b->setIcon(QIcon(pics.picture(PictureStore::ExitButton)));
            b->setIconSize(pics.picture(PictureStore::ExitButton).size());
            b->setToolTip(QStringLiteral("終了"));
        }
        connect(b, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        Command1[static_cast<size_t>(i)] = b;
        buttons->addWidget(b);
    }
    lay->addLayout(buttons);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignRight);
    lay->addWidget(Label1);

    // Hidden picture holders the other windows borrow from.
    const int buttonPics[3] = {PictureStore::SaveButton, PictureStore::DeleteButton, PictureStore::RowDeleteButton};
    for (int i = 0; i < 3; ++i) {
        auto* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("Command2_%1").arg(i));
        b->setIcon(QIcon(pics.picture(buttonPics[i])));
        b->hide();
        Command2[static_cast<size_t>(i)] = b;
    }
    for (int i = 0; i < 4; ++i) {
        Image3[static_cast<size_t>(i)] = new QLabel(this);
        Image3[static_cast<size_t>(i)]->setObjectName(QStringLiteral("Image3_%1").arg(i));
        Image3[static_cast<size_t>(i)]->setPixmap(pics.stepOpen(i));
        Image3[static_cast<size_t>(i)]->hide();
        Image4[static_cast<size_t>(i)] = new QLabel(this);
        Image4[static_cast<size_t>(i)]->setObjectName(QStringLiteral("Image4_%1").arg(i));
        Image4[static_cast<size_t>(i)]->setPixmap(pics.stepClosed(i));
        Image4[static_cast<size_t>(i)]->hide();
    }
    resize(860, 560);
}

MainWindow::~MainWindow() = default;

void MainWindow::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Show events come again, for example after the window was hidden, so the flag limits the
    // loading to the first one.
    if (loaded_) return;
    // Set before the load, because Form_Load can open an error box and a further show event
    // meanwhile must not start it again.
    loaded_ = true;
    Form_Load();
}

void MainWindow::Form_Load()
{
    // The running copy's main window: a second start brings it forward.
    setProperty("Fendleプログラム", 1);
    SetActivationWindow(this);
    // quitting and the end of the session close this window first, as its close box does
    CloseFirstWhenEnding(this);
    // Che_Bunya_Click does nothing while this is set. The restore refreshes the list once by
    // itself, after the last box has its state.
    suppressBoxEvents_ = true;
    RestoreMainWindowState();
    suppressBoxEvents_ = false;
    Label1->setText(QStringLiteral("Ver ") + GetVersionText());
}

void MainWindow::closeEvent(QCloseEvent* e)
{
    // The close has already gone through, so a repeated event neither saves the state nor runs
    // CloseVarnel a second time.
    if (unloaded_) {
        e->accept();
        return;
    }
    // The open windows close first, each after its own question, while the
    // databases are open; one that stays open keeps the program running.
    if (!CloseOpenWindows()) {
        e->ignore();
        return;
    }
    unloaded_ = true;
    e->accept();
    // Reached only after the open windows have agreed to close, so a refused close leaves
    // AppConfig as it was. The state is saved before CloseVarnel runs.
    SaveMainWindowState();
    CloseVarnel();
}

bool MainWindow::CloseOpenWindows()
{
    // The refusals that need no answer come first: a modal dialog is brought forward, and a run
    // under way is explained in a box. Only when neither applies are the open windows asked, so
    // nobody answers questions for a close that would be refused anyway.
    if (BringModalDialogForward()) return false;
    if (RunUnderWay()) {
        MessageService::show(RunUnderWayCloseText(), vbExclamation, windowTitle());
        return false;
    }
    return CloseWindowsAsked(OpenFormStackWindows());
}

void MainWindow::RestoreMainWindowState()
{
    const QString& b = AppConfig.BCode;
    for (int i = 0; i < boxCount(); ++i) {
        // BCode holds one character for each box, with 1 for ticked. An empty setting ticks all of
        // them, and a short one leaves the boxes past its end clear: "101" ticks boxes 0 and 2
        // only.
        const bool on = b.isEmpty() ? true : (i < b.size() && b.at(i) == u'1');
        Che_Bunya[static_cast<size_t>(i)]->setChecked(on);
    }
    RefreshProjectList();
    // The row can be found only after the refresh has filled the grid.
    SelectRowByCode(AppConfig.GCode);
}

void MainWindow::SelectRowByCode(int32_t code)
{
    for (int r = 1; r <= SS1->MaxRows(); ++r) {
        // The grid holds text, so the code is compared as text. When no row matches, the active
        // cell stays where it is.
        if (SS1->GetText(kColCode, r) == QString::number(code)) {
            SS1->SetActiveCell(1, r);
            return;
        }
    }
}

void MainWindow::SaveMainWindowState()
{
    QString b;
    for (int i = 0; i < boxCount(); ++i) b += Che_Bunya[static_cast<size_t>(i)]->isChecked() ? u'1' : u'0';
    AppConfig.BCode = b;
    // Row 0 stands for no selection, and both settings are then stored as 0.
    const int row = SS1->MaxRows() > 0 ? SS1->ActiveRow() : 0;
    const auto number = [&](int col) -> int32_t {
        if (row < 1) return 0;
        const QString t = SS1->GetText(col, row);
        if (!vb::IsNumeric(Value(t))) return 0;
        // Text that passes the numeric test can still fail the conversion. The setting becomes 0
        // then, and the close goes on.
        try {
            return vb::CLng(Value(t));
        } catch (const VbError&) {
            return 0;
        }
    };
    AppConfig.GCode = number(kColCode);
    AppConfig.SDate = number(kColYear);
}

QString MainWindow::BuildCondition() const
{
    QString cond;
    for (int i = 0; i < boxCount(); ++i) {
        if (!Che_Bunya[static_cast<size_t>(i)]->isChecked()) continue;
        // Boxes 0 and 2 give " WHERE 分野コード = 1 OR 分野コード = 3 AND 種別コード = 1". AND binds tighter than
        // OR in SQL, so the parts need no brackets.
        cond += cond.isEmpty() ? QStringLiteral(" WHERE ") : QStringLiteral(" OR ");
        cond += QString::fromUtf16(kBoxes[i].condition);
    }
    // Empty when no box is ticked. The caller must catch that case, since the query without a
    // WHERE would list every project.
    return cond;
}

void MainWindow::RefreshProjectList()
{
    try {
        const QString cond = BuildCondition();
        if (!cond.isEmpty()) {
            if (isDam())
                LoadMainDamProjectList(cond);
            else
                LoadMainProjectList(cond);
        } else {
            // No box ticked means no project listed, so the query is left out and only the blank
            // element 0 remains.
            ProjectList.assign(1, ProjectListEntry{});
        }
        const int n = static_cast<int>(ProjectList.size()) - 1;
        SS1->SetMaxRows(n);
        for (int r = 1; r <= n; ++r) {
            const ProjectListEntry& p = ProjectList[static_cast<size_t>(r)];
            SS1->SetRow(r);
            // Column -1 stands for the whole row, so one call colours all its cells.
            SS1->SetCol(-1);
            SS1->SetBackColor(SurveyItemRowColor(p.分野コード, p.種別コード));
            SS1->SetText(kColItem, r, SurveyItemShortName(p.分野コード, p.種別コード));
            SS1->SetText(kColYear, r, QString::number(p.調査年度));
            SS1->SetText(kColName, r, p.業務名);
            SS1->SetText(kColCode, r, QString::number(p.業務コード));
            SS1->SetText(kColBunya, r, QString::number(p.分野コード));
        }
        // Data editing needs a project, so its button is off for an empty list. The other buttons
        // stay as they are, and Command1_Click then hands on zeros.
        Command1[0]->setEnabled(n >= 1);
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
    }
}

bool MainWindow::LoadMainProjectList(const QString& condition)
{
    // Emptied before the query is opened, so an open that fails leaves an empty list and not the
    // rows of the former condition.
    ProjectList.assign(1, ProjectListEntry{});
    RecordsetPtr rs;
    const QString sql = QStringLiteral("SELECT * FROM T_調査基本情報 ") + condition +
                        QStringLiteral(" ORDER BY 調査年度 DESC, 分野コード, 種別コード, 業務コード DESC");
    if (!OpenRecordset(QStringLiteral("T_調査基本情報"), rs, sql, true, kRsReadOnly)) return false;
    try {
        for (; !rs->Eof(); rs->MoveNext()) {
            ProjectListEntry p;
            // A Null name reads as empty text, while a Null in one of the code or year columns
            // below raises an error and ends the load.
            p.業務名 = rs->Fields(QStringLiteral("業務名")).StrOr();
            p.業務コード = rs->Fields(QStringLiteral("業務コード")).Lng();
            p.河川コード = rs->Fields(QStringLiteral("河川コード")).Lng();
            p.調査年度 = rs->Fields(QStringLiteral("調査年度")).Int();
            p.分野コード = rs->Fields(QStringLiteral("分野コード")).Int();
            p.種別コード = rs->Fields(QStringLiteral("種別コード")).Int();
            // Added only when its columns have been read, so a record that fails halfway is not
            // listed. Those before it stay in the list.
            ProjectList.push_back(p);
        }
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        CloseRecordset(rs);
        return false;
    }
    CloseRecordset(rs);
    return true;
}

// Works like LoadMainProjectList, but on the dam table, and takes the dam's code and name in place
// of the river code. Both may be Null and then read as empty text.
bool MainWindow::LoadMainDamProjectList(const QString& condition)
{
    ProjectList.assign(1, ProjectListEntry{});
    RecordsetPtr rs;
    const QString sql = QStringLiteral("SELECT * FROM T_調査基本情報_ダム湖 ") + condition +
                        QStringLiteral(" ORDER BY 調査年度 DESC, 分野コード, 種別コード, 業務コード DESC");
    if (!OpenRecordset(QStringLiteral("T_調査基本情報"), rs, sql, true, kRsReadOnly)) return false;
    try {
        for (; !rs->Eof(); rs->MoveNext()) {
            ProjectListEntry p;
            p.業務名 = rs->Fields(QStringLiteral("業務名")).StrOr();
            p.業務コード = rs->Fields(QStringLiteral("業務コード")).Lng();
            p.ダムコード = rs->Fields(QStringLiteral("ダムコード")).StrOr();
            p.ダム名 = rs->Fields(QStringLiteral("ダム名")).StrOr();
            p.調査年度 = rs->Fields(QStringLiteral("調査年度")).Int();
            p.分野コード = rs->Fields(QStringLiteral("分野コード")).Int();
            p.種別コード = rs->Fields(QStringLiteral("種別コード")).Int();
            ProjectList.push_back(p);
        }
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
        CloseRecordset(rs);
        return false;
    }
    CloseRecordset(rs);
    return true;
}

// Fills CurrentGyomu from the project that SurveyContext names, so SurveyContext must be set
// first. An open that fails leaves CurrentGyomu unchanged.
void MainWindow::LoadCurrentGyomu()
{
    const QString table = isDam() ? QStringLiteral("T_調査基本情報_ダム湖") : QStringLiteral("T_調査基本情報");
    RecordsetPtr rs;
    if (!OpenRecordset(table, rs, QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE 業務コード = ?"), true,
                       kRsDefault, {SurveyContext.業務コード}))
        return;
    GyomuInfo& g = CurrentGyomu;
    try {
        // No record has this code: only the year and the survey group are taken over from the
        // selected row, and the other members keep what they held.
        if (rs->Eof()) {
            g.調査年度 = SurveyContext.調査年度;
            g.分野コード = SurveyContext.分野コード;
            CloseRecordset(rs);
            return;
        }
        Recordset& r = *rs;
        const auto f = [&](const char16_t* name) { return r.Fields(QString::fromUtf16(name)); };
        g.業務コード = f(u"業務コード").Lng();
        g.業務名 = f(u"業務名").StrOr();
        g.地整コード = f(u"地整コード").Int();
        FindRegionName(g.地整コード, g.地整名);
        g.事務所コード = f(u"事務所コード").Int();
        // The river table must have both codes, as a Null there raises an error. The dam table may
        // leave them Null, which reads as 0, and it brings the names along with them.
        if (!isDam()) {
            g.水系コード = f(u"水系コード").Int();
            g.河川コード = f(u"河川コード").Lng();
        } else {
            g.ダムコード = f(u"ダムコード").StrOr();
            g.ダム名 = f(u"ダム名").StrOr();
            g.水系コード = f(u"水系コード").IntOr(0);
            g.水系名 = f(u"水系名").StrOr();
            g.河川コード = f(u"河川コード").LngOr(0);
            g.河川名 = f(u"河川名").StrOr();
        }
        g.調査年度 = f(u"調査年度").Int();
        g.分野コード = f(u"分野コード").Int();
        g.種別コード = f(u"種別コード").Int();
        // Read strictly, so a Null here ends the reading with the error box, before the two dam
        // columns below.
        g.調査管理番号 = f(u"調査管理番号").Str();
        if (isDam()) {
            g.所在地コード = f(u"所在地コード").IntOr(0);
            g.管轄コード = f(u"管轄コード").IntOr(0);
        }
    } catch (const VbError& e) {
        ShowErrorMessage(e.info(), QString());
    }
    // Reached after a full read and after an error alike; the early return above closes the
    // recordset itself.
    CloseRecordset(rs);
}

void MainWindow::Command1_Click(int index)
{
    // The context is set whichever button was pressed, so an empty list also clears what an
    // earlier selection left there.
    if (SS1->MaxRows() < 1) {
        SurveyContext.分野コード = 0;
        SurveyContext.調査項目名 = QStringLiteral("0");
        SurveyContext.業務コード = 0;
        SurveyContext.業務名 = QStringLiteral("0");
        SurveyContext.調査年度 = 0;
    } else {
        // Falls back to the first row when the grid reports no active one.
        const int row = std::max(1, SS1->ActiveRow());
        SurveyContext.分野コード = static_cast<int16_t>(SS1->GetText(kColBunya, row).toInt());
        SurveyContext.調査項目名 = SS1->GetText(kColItem, row);
        SurveyContext.業務コード = SS1->GetText(kColCode, row).toInt();
        SurveyContext.業務名 = SS1->GetText(kColName, row);
        SurveyContext.調査年度 = static_cast<int16_t>(SS1->GetText(kColYear, row).toInt());
    }
    // Comes before the switch, so CurrentGyomu matches the selected row when a window opens.
    LoadCurrentGyomu();

    switch (index) {
    case 0:
        OpenProjectDataMenu(this, QStringLiteral("データ編集"));
        break;
    case 1:
        RunModalWindow(isDam() ? QStringLiteral("GyomuSet_Dam") : QStringLiteral("GyomuSet"), this,
                       QStringLiteral("業務設定"));
        // The settings window is modal, so this runs once it has closed. The list is read again to
        // show what was changed there, and the selection goes to the project then in CurrentGyomu.
        RefreshProjectList();
        SelectRowByCode(CurrentGyomu.業務コード);
        break;
    case 2:
        OpenModelessWindow(QStringLiteral("DBun_Catalog"), this, QStringLiteral("同定文献入力"));
        break;
    case 3:
        OpenModelessWindow(isDam() ? QStringLiteral("Master_Dam") : QStringLiteral("Master"), this,
                           QStringLiteral("マスタ"));
        break;
    case 4:
        OpenModelessWindow(QStringLiteral("Add_Main"), this, QStringLiteral("目録"));
        break;
    case 5:
        OpenModelessWindow(QStringLiteral("Sys_Menu"), this, QStringLiteral("システム"));
        break;
    case 6:
        // Goes through closeEvent, so the exit button meets the same questions and refusals as the
        // close box.
        close();
        break;
    default:
        break;
    }
}

void MainWindow::Che_Bunya_Click(int)
{
    // The box's index is not needed, because the condition is rebuilt from the state of all the
    // boxes.
    if (suppressBoxEvents_) return;
    RefreshProjectList();
}

void MainWindow::SS1_DblClick(int, int row)
{
    // A double-click on the heading, row 0, opens nothing. Command1_Click takes the project from
    // the grid's active row and not from the row given here.
    if (row > 0) Command1_Click(0);
}

}  // namespace fendle
