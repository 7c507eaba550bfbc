/*
 * Builds the system menu and the compaction window, and runs the compaction itself. The menu's
 * buttons start the neighbouring programs or open the compaction window, whose start button calls
 * CompactDatabases. That function first makes sure nobody else is working on the files, then
 * closes the databases, compacts the files one after another and opens the databases again.
 * Compaction and CheckToolRunning try the same lock in the same folder, so
 * SetCheckToolInstanceFolder has to be called before either is used.
 */
#include "foundation/SystemMenu.h"

#include "foundation/DbAccess.h"
#include "foundation/MainWindow.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/Startup.h"
#include "foundation/WindowRegistry.h"
#include "platform/os/ProgramLauncher.h"
#include "platform/os/SingleInstance.h"
#include "platform/ui/MessageService.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace fendle {

namespace {

// A static inside the function is built at first use, so the folder can be set or read without
// regard to the order in which other globals are initialised.
QString& checkToolFolder()
{
    static QString f;
    return f;
}

// The button shows the picture alone. The icon size is set to the picture's own size because a
// button otherwise scales a larger icon down to the style's default.
void setExitPicture(QPushButton* b)
{
    const QPixmap& pic = PictureStore::instance().picture(PictureStore::ExitButton);
    b->setText(QString());
    b->setIcon(QIcon(pic));
    b->setIconSize(pic.size());
}

// A database in the middle of a write keeps its rollback journal beside it.
bool writeInProgress(const QString& path)
{
    // Existence alone counts, whatever the size or age of the file. For "a.mdb" the names tested
    // are "a.mdb-journal" and, for write-ahead logging, "a.mdb-wal".
    return QFileInfo::exists(path + QStringLiteral("-journal")) || QFileInfo::exists(path + QStringLiteral("-wal"));
}

// Starts an outside program of the suite's neighbours; a missing one is said.
void startOutsideProgram(const QString& exeName, const QString& what, const QString& title)
{
    // Looked up before the start so that a missing program gets a message with its name, without
    // the extension: "Cartset.exe" is reported as "Cartset".
    if (FindProgram(exeName).isEmpty()) {
        MsgBox(what + QStringLiteral("のプログラム（") + QFileInfo(exeName).completeBaseName() +
                   QStringLiteral("）がプログラムフォルダにありません。"),
               vbCritical, title);
        return;
    }
    StartProgram(exeName);
}

}  // namespace

void SetCheckToolInstanceFolder(const QString& folder) { checkToolFolder() = folder; }
QString CheckToolInstanceFolder() { return checkToolFolder(); }

bool CheckToolRunning()
{
    // There is no question put to the tool: the lock is tried, and failing to get it counts as the
    // tool running.
    SingleInstance probe(QString::fromUtf16(kCheckToolInstanceName), checkToolFolder());
    return !probe.acquire();
}

// ---------------------------------------------------------------- Sys_Menu

Sys_Menu::Sys_Menu(QWidget* parent) : FormStackWindow(parent)
{
    setObjectName(QStringLiteral("Sys_Menu"));
    setWindowTitle(QStringLiteral("システムメニュー"));
    auto* root = new QVBoxLayout(this);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    root->addWidget(Image1);

    auto* frame = new QGroupBox(QStringLiteral("システムメニュー"), this);
    auto* fl = new QVBoxLayout(frame);
    // The position in this list is the index Command1_Click switches on, so captions and cases
    // must keep the same order. Entry 0 is empty because the exit button gets a picture in
    // Form_Load.
    const char16_t* captions[] = {u"", u"システム設定", u"データベース最適化", u"ＧＩＳシステム設定", u"チェックシステム"};
    for (int i = 0; i < 5; ++i) {
        auto* b = new QPushButton(QString::fromUtf16(captions[i]), this);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        b->setMinimumSize(180, 34);
        Command1[static_cast<size_t>(i)] = b;
        connect(b, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        // The exit button stays out of the frame; it goes into the bottom row below.
        if (i > 0) fl->addWidget(b);
    }
    root->addWidget(frame);

    auto* assist = new QGroupBox(QStringLiteral("入力補助機能"), this);
    auto* al = new QHBoxLayout(assist);
    for (int i = 0; i < 2; ++i) {
        auto* o = new QRadioButton(i == 0 ? QStringLiteral("ON") : QStringLiteral("OFF"), assist);
        o->setObjectName(QStringLiteral("OptExpInp_%1").arg(i));
        // Without this the background colour that OptExpInp_Click puts into the palette would not
        // be painted.
        o->setAutoFillBackground(true);
        OptExpInp[static_cast<size_t>(i)] = o;
        connect(o, &QRadioButton::clicked, this, [this, i] { OptExpInp_Click(i); });
        al->addWidget(o);
    }
    root->addWidget(assist);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(Command1[0]);
    root->addLayout(bottom);
}

void Sys_Menu::Form_Load()
{
    Image1->setPixmap(PictureStore::instance().picture(PictureStore::Title));
    setExitPicture(Command1[0]);
    // Any value other than 1 counts as OFF. The click handler called below writes the choice back,
    // so a stored 5 selects button 1 and becomes 0.
    const int selected = AppConfig.InpAssist == 1 ? 0 : 1;
    OptExpInp[static_cast<size_t>(selected)]->setChecked(true);
    // setChecked does not emit clicked, so the handler is called directly to colour the buttons.
    OptExpInp_Click(selected);
}

void Sys_Menu::OptExpInp_Click(int index)
{
    // Button index and setting run opposite ways: button 0 (ON) stores 1, button 1 (OFF) stores 0.
    AppConfig.InpAssist = index == 0 ? 1 : 0;
    const QColor face = QApplication::palette().color(QPalette::Button);
    for (int i = 0; i < 2; ++i) {
        QPalette pal = OptExpInp[static_cast<size_t>(i)]->palette();
        pal.setColor(QPalette::Window, i == index ? QColor(0xFF, 0xFF, 0x80) : face);
        OptExpInp[static_cast<size_t>(i)]->setPalette(pal);
    }
}

void Sys_Menu::Command1_Click(int index)
{
    switch (index) {
    case 0:
        close();
        break;
    case 1: {
        // Started before anything is closed, so that after a failure the menu and the main window
        // are still there.
        if (!StartProgram(QStringLiteral("Caddow.exe"))) {
            MsgBox(QStringLiteral("システム設定の起動に失敗しました。"), vbCritical, QStringLiteral("Fendle"));
            return;
        }
        // The settings program takes over: the main window's close ends the program.
        const QString mainName = QString::fromLatin1(
            MainWindowName(AppConfig.Systemflag == 0 ? Edition::River : Edition::Dam));
        // The main window is known here only by its object name, which depends on the edition. If
        // no top-level window has that name, only the menu closes.
        QWidget* main = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == mainName) main = w;
        close();
        if (main) main->close();
        break;
    }
    case 2:
        OpenModelessWindow(QStringLiteral("Sys_DbCompact"), this, QStringLiteral("データベース最適化"));
        break;
    case 3:
        startOutsideProgram(QStringLiteral("Cartset.exe"), QStringLiteral("ＧＩＳシステム設定"), windowTitle());
        break;
    case 4:
        StartProgram(QStringLiteral("Quandel.exe"));
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------- Sys_DbCompact

Sys_DbCompact::Sys_DbCompact(QWidget* parent) : FormStackWindow(parent)
{
    setObjectName(QStringLiteral("Sys_DbCompact"));
    setWindowTitle(QStringLiteral("データベースの最適化"));
    auto* root = new QVBoxLayout(this);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    root->addWidget(Image1);
    Label1 = new QLabel(QStringLiteral("使用データベースの最適化を行います。"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    root->addWidget(Label1);
    auto* row = new QHBoxLayout;
    Command1[0] = new QPushButton(QStringLiteral("開始"), this);
    Command1[0]->setObjectName(QStringLiteral("Command1_0"));
    Command1[1] = new QPushButton(this);
    Command1[1]->setObjectName(QStringLiteral("Command1_1"));
    row->addWidget(Command1[0]);
    row->addStretch(1);
    row->addWidget(Command1[1]);
    root->addLayout(row);
    // The window is passed on so that the messages carry its title.
    connect(Command1[0], &QPushButton::clicked, this, [this] { CompactDatabases(this); });
    connect(Command1[1], &QPushButton::clicked, this, [this] { close(); });
}

void Sys_DbCompact::Form_Load()
{
    Image1->setPixmap(PictureStore::instance().picture(PictureStore::Title));
    setExitPicture(Command1[1]);
}

bool CompactDatabases(QWidget* window)
{
    // A null window is allowed; the messages then use a fixed title.
    const QString title = window ? window->windowTitle() : QStringLiteral("データベースの最適化");
    // Another program of the suite with the files open would keep writing to
    // the replaced files: compact only while nobody else holds them.
    SingleInstance checkTool(QString::fromUtf16(kCheckToolInstanceName), checkToolFolder());
    // The lock object lives until the function returns, so the tool stays shut out through the
    // compaction and the reopening.
    if (!checkTool.acquire()) {
        MsgBox(QStringLiteral("チェックシステムが起動中のため、最適化できません。"
                              "チェックシステムを終了してから、もう一度実行してください。"),
               vbExclamation, title);
        return false;
    }
    for (const QString& path : {AppConfig.InputDbPath, AppConfig.SyukeiDbPath, AppConfig.OutputDbPath}) {
        // All three files are tested before the first database is closed, so a refusal leaves the
        // program's connections as they were.
        if (writeInProgress(path)) {
            MsgBox(QStringLiteral("データベースが他のプログラムで更新中のため、最適化できません。") + QStringLiteral("\r\n") + path,
                   vbExclamation, title);
            return false;
        }
    }

    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The program's own connections have to go before the files are replaced. The workspace is
    // closed last, after the databases.
    CloseDatabase(AppDb.InputDb);
    CloseDatabase(AppDb.MasterDb);
    CloseDatabase(AppDb.MokurokuDb);
    CloseWorkspace(AppDb.DbWorkspace);

    // The copy an earlier version's compaction cut off left under its fixed name.
    for (const QString& path : {AppConfig.InputDbPath, AppConfig.SyukeiDbPath, AppConfig.OutputDbPath})
        QFile::remove(QFileInfo(path).absolutePath() + QStringLiteral("/___TmpDb___.mdb"));
    // The first failure stops the chain. If the aggregation database fails, the output database is
    // not compacted and the report object is never released.
    bool ok = CompactDb(AppConfig.InputDbPath, true);
    if (ok) ok = CompactDb(AppConfig.SyukeiDbPath, true);
    if (ok) {
        ReleaseReportObject();
        ok = CompactDb(AppConfig.OutputDbPath, true);
        // Created again whether or not the compaction succeeded; ok keeps the result of the
        // compaction alone.
        CreateReportObject();
    }
    // The wait cursor is taken off before the message, so the box is shown with the normal
    // pointer, and put back for the reopening.
    QApplication::restoreOverrideCursor();
    if (ok) MsgBox(QStringLiteral("正常終了しました。"), vbInformation, title);
    else MsgBox(QStringLiteral("最適化処理に失敗しました。"), vbCritical, title);

    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Runs after a failure too, because the databases were closed above in either case.
    OpenInputDatabases();
    QApplication::restoreOverrideCursor();
    return ok;
}

}  // namespace fendle
