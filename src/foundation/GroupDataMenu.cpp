/*
 * Builds and runs the main menu window of one project, from which the stage menus, checks, totals,
 * reports and the map program are started. OpenProjectDataMenu takes the lock on the project
 * folder before the window is created and hands it to the window, which keeps it until
 * Form_Unload. The constructor only lays out widgets; Form_Load fills them and starts the input
 * assist. CurrentGyomu, SurveyContext and AppConfig are shared state that must describe the
 * project beforehand, and loading the menu also writes office, river and water system names back
 * into CurrentGyomu.
 */
#include "foundation/GroupDataMenu.h"

#include "foundation/ComboFillers.h"
#include "foundation/CutOffRuns.h"
#include "foundation/GeoLists.h"
#include "foundation/InputAssist.h"
#include "foundation/MenuWindows.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "foundation/UpdateNotices.h"
#include "foundation/WindowRegistry.h"
#include "platform/os/ProgramLauncher.h"
#include "platform/ui/MessageService.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace fendle {

namespace {

// Which menu each stage button opens. One row per group (and, for group 3,
// per sub-item); a stage has a river-edition and a dam-edition form.
struct StageRow {
    // Compared with the project's 分野コード.
    int group;
    int syubetu;  // 0: any sub-item
    // Indexed by stage - 1, then by Systemflag: 0 takes the river form, 1 the dam form. Where both
    // editions share a form its name stands twice, so the lookup needs no special case.
    const char16_t* menus[4][2];
};

// Searched from the top and the first matching row wins, so a row with sub-item 0 would hide later
// rows of the same group.
const StageRow kStageTable[] = {
    {1, 0, {{u"Gyo_M_Keikaku", u"Gyo_M_Keikaku"}, {u"Gyo_M_BKikitori", u"Gyo_M_BKikitori"},
            {u"Gyo_M_Genti", u"Gyo_M_Genti2"}, {u"Gyo_M_Seiri", u"Gyo_M_Seiri"}}},
    {2, 0, {{u"Tei_M_Keikaku", u"Tei_M_Keikaku"}, {u"All_M_BKikitori", u"All_M_BKikitori"},
            {u"Tei_M_Genti", u"Tei_M_Genti2"}, {u"Tei_M_Seiri", u"Tei_M_Seiri"}}},
    {3, 1, {{u"Syo_M_Keikaku", u"Syo_M_Keikaku"}, {u"All_M_BKikitori", u"All_M_BKikitori"},
            {u"Syo_M_Genti", u"Syo_M_Genti"}, {u"Syo_M_Seiri", u"Syo_M_Seiri"}}},
    {3, 2, {{u"Syo_M_Keikaku", u"Syo_M_Keikaku"}, {u"All_M_BKikitori", u"All_M_BKikitori"},
            {u"Syo_M_Genti2", u"Syo_M_Genti2"}, {u"Syo_M_Seiri2", u"Syo_M_Seiri2"}}},
    {4, 0, {{u"Cho_M_Keikaku", u"Cho_M_Keikaku"}, {u"Cho_M_BKikitori", u"Cho_M_BKikitori"},
            {u"Cho_M_Genti", u"Cho_M_Genti2"}, {u"Cho_M_Seiri", u"Cho_M_Seiri"}}},
    {5, 0, {{u"Ryo_M_Keikaku", u"Ryo_M_Keikaku"}, {u"All_M_BKikitori", u"All_M_BKikitori"},
            {u"Ryo_M_Genti", u"Ryo_M_Genti"}, {u"Ryo_M_Seiri", u"Ryo_M_Seiri"}}},
    {6, 0, {{u"Kon_M_Keikaku", u"Kon_M_Keikaku"}, {u"All_M_BKikitori", u"All_M_BKikitori"},
            {u"Kon_M_Genti", u"Kon_M_Genti"}, {u"Kon_M_Seiri", u"Kon_M_Seiri"}}},
    {7, 0, {{u"Ptn_M_Keikaku", u"Ptn_M_Keikaku"}, {u"All_M_BKikitori", u"All_M_BKikitori"},
            {u"Ptn_M_Genti", u"Ptn_M_Genti"}, {u"Ptn_M_Seiri", u"Ptn_M_Seiri"}}},
};

// The position is the button number that Command1_Click receives. The null entries 4 and 5 get no
// button, and 6 is the exit button, which shows a picture in place of text.
const char16_t* const kCaptions[11] = {u"初期データ設定", u"事前調査", u"現地調査", u"結果とりまとめ", nullptr, nullptr,
                                       u"", u"種名チェック", u"ＧＩＳデータ入力", u"データ集計", u"様式出力"};

}  // namespace

// Group 3, sub-item 2, flag 1, stage 3 passes over the sub-item 1 row and gives "Syo_M_Genti2";
// group 1 with the same flag and stage gives "Gyo_M_Genti2" whatever the sub-item. An empty string
// means that no menu fits, as for group 3 with a sub-item other than 1 or 2.
QString StageMenuName(int group, int syubetu, int systemflag, int stage)
{
    // Both values index the menus array directly, so anything outside its bounds has to be turned
    // away here.
    if (stage < 1 || stage > 4 || (systemflag != 0 && systemflag != 1)) return QString();
    for (const StageRow& r : kStageTable) {
        if (r.group != group) continue;
        if (r.syubetu != 0 && r.syubetu != syubetu) continue;
        return QString::fromUtf16(r.menus[stage - 1][systemflag]);
    }
    return QString();
}

All_Main::All_Main(QWidget* parent) : FormStackWindow(parent)
{
    setObjectName(QStringLiteral("All_Main"));
    auto* root = new QVBoxLayout(this);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    root->addWidget(Image1);

    auto* info = new QGridLayout;
    const auto label = [&](const QString& name) {
        auto* l = new QLabel(this);
        l->setObjectName(name);
        l->setFrameShape(QFrame::Panel);
        l->setFrameShadow(QFrame::Sunken);
        return l;
    };
    Label7 = label(QStringLiteral("Label7"));
    Label4 = label(QStringLiteral("Label4"));
    Label8 = label(QStringLiteral("Label8"));
    Label6 = label(QStringLiteral("Label6"));
    Label5 = label(QStringLiteral("Label5"));
    info->addWidget(new QLabel(QStringLiteral("調査項目"), this), 0, 0);
    info->addWidget(Label7, 0, 1);
    // Spans columns 2 and 3, and column 3 takes the spare width, so long names have room while the
    // code column stays narrow.
    info->addWidget(Label4, 0, 2, 1, 2);
    info->addWidget(new QLabel(QStringLiteral("業務名"), this), 1, 0);
    info->addWidget(Label8, 1, 1);
    info->addWidget(Label6, 1, 2, 1, 2);
    info->addWidget(new QLabel(QStringLiteral("調査年度"), this), 2, 0);
    info->addWidget(Label5, 2, 1);
    info->addWidget(new QLabel(QStringLiteral("年"), this), 2, 2);
    info->setColumnStretch(3, 1);
    root->addLayout(info);

    auto* body = new QHBoxLayout;
    auto* steps = new QVBoxLayout;
    for (int i = 0; i < 11; ++i) {
        // Skipped numbers leave a gap instead of moving up, which keeps object names and click
        // numbers equal to the table position.
        if (!kCaptions[i]) continue;
        auto* b = new QPushButton(QString::fromUtf16(kCaptions[i]), this);
        b->setObjectName(QStringLiteral("Command1_%1").arg(i));
        b->setMinimumWidth(160);
        Command1[static_cast<size_t>(i)] = b;
        // The number is captured by value; the loop variable is gone by the time a button is
        // clicked.
        connect(b, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
    }
    SetStepTag(Command1[0], QStringLiteral("Keikaku"));
    SetStepTag(Command1[6], QStringLiteral("Exit"));
    // Number 4 has no arrow, so code that walks Image3 must test for null.
    for (int i : {0, 1, 2, 3, 5, 6, 7}) {
        auto* img = new QLabel(this);
        img->setObjectName(QStringLiteral("Image3_%1").arg(i));
        SetArrowImage(img, QStringLiteral("Image3"));
        img->setAlignment(Qt::AlignCenter);
        Image3[static_cast<size_t>(i)] = img;
    }
    // The four stages with arrows between them, then the tools.
    steps->addWidget(Command1[0]);
    steps->addWidget(Image3[0]);
    steps->addWidget(Command1[1]);
    steps->addWidget(Image3[1]);
    steps->addWidget(Command1[2]);
    steps->addWidget(Image3[2]);
    steps->addWidget(Command1[3]);
    auto* tools = new QVBoxLayout;
    tools->addWidget(Command1[7]);
    tools->addWidget(Image3[5]);
    tools->addWidget(Command1[8]);
    tools->addWidget(Image3[6]);
    tools->addWidget(Command1[9]);
    tools->addWidget(Image3[7]);
    tools->addWidget(Command1[10]);
    // The stretch pushes the exit arrow and button to the bottom of the column.
    tools->addStretch(1);
    tools->addWidget(Image3[3]);
    tools->addWidget(Command1[6]);
    body->addLayout(steps);
    body->addLayout(tools);

    Frame1 = new QGroupBox(QStringLiteral("更新情報メッセージ"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* fl = new QVBoxLayout(Frame1);
    txtMessage = new QPlainTextEdit(Frame1);
    txtMessage->setObjectName(QStringLiteral("txtMessage"));
    txtMessage->setReadOnly(true);
    fl->addWidget(txtMessage);
    // Stretch 1 gives the message box the spare width of the window, while the two button columns
    // take only what they need.
    body->addWidget(Frame1, 1);
    root->addLayout(body);
    resize(760, 520);
}

All_Main::~All_Main() = default;

// What is set up here is undone in Form_Unload: the input assist is released and the message box
// gets its menu policy back.
void All_Main::Form_Load()
{
    const PictureStore& pics = PictureStore::instance();
    Image1->setPixmap(pics.picture(PictureStore::Title));
    Command1[6]->setText(QString());
    Command1[6]->setIcon(QIcon(pics.picture(PictureStore::ExitButton)));
    // A button scales a larger icon down to the style's default size unless the size is set, so
    // the picture's own size is used.
    Command1[6]->setIconSize(pics.picture(PictureStore::ExitButton).size());
    for (QLabel* img : Image3)
        if (img) img->setPixmap(pics.stepOpen(0));
    RefreshKeikakuMark(this);
    // Ends by clearing txtMessage, so text meant for that box must be written after this call.
    ShowMenuHeader();
    CreateInputAssist(CurrentGyomu.分野コード);
    ShowUpdateNotices(this);
    // The notice box has no context menu (nothing there to copy or paste).
    savedMenuPolicy_ = txtMessage->contextMenuPolicy();
    txtMessage->setContextMenuPolicy(Qt::NoContextMenu);
}

// The folder lock goes last, after the window has given up the input assist.
void All_Main::Form_Unload()
{
    txtMessage->setContextMenuPolicy(savedMenuPolicy_);
    ReleaseInputAssist();
    // The project is closed: the checking tool may import it again.
    projectFolder_.release();
}

// Returns null when the folder cannot be held, in which case no window is opened, and also when
// the window does not open as an All_Main. The caller must not assume that a menu exists.
All_Main* OpenProjectDataMenu(QWidget* opener, const QString& caption)
{
    // Stays local until a window exists to own it; without one it ends together with this
    // function.
    os::EntryLock hold;
    if (!HoldProjectFolderForOpen(CurrentGyomu.調査管理番号, hold)) return nullptr;
    auto* menu = qobject_cast<All_Main*>(OpenModelessWindow(QStringLiteral("All_Main"), opener, caption));
    // The move passes the lock to the window, so the folder stays held after this function
    // returns.
    if (menu) menu->HoldProjectFolder(std::move(hold));
    return menu;
}

// The labels show SurveyContext, while the lookups below use the codes in CurrentGyomu and store
// the names there. Each lookup refills a global list for this project. If a list cannot be loaded
// or no row matches, the name in CurrentGyomu keeps its former value.
void All_Main::ShowMenuHeader()
{
    setWindowTitle(GetBunyaDisplayName() + QStringLiteral("データ編集"));
    Label7->setText(QString::number(SurveyContext.分野コード));
    Label4->setText(SurveyContext.調査項目名);
    Label5->setText(QString::number(SurveyContext.調査年度));
    Label8->setText(QString::number(SurveyContext.業務コード));
    Label6->setText(SurveyContext.業務名);

    // The project's 事務所コード is matched with the list's 事務所Index, not with the list's own 事務所コード,
    // which is text.
    if (LoadOfficeList(CurrentGyomu.地整コード)) {
        // Element 0 of these lists is never filled, so the search starts at 1.
        for (size_t i = 1; i < OfficeList.size(); ++i)
            if (OfficeList[i].事務所Index == CurrentGyomu.事務所コード) {
                CurrentGyomu.事務所名 = OfficeList[i].事務所名;
                break;
            }
    }
    // Here too the project's 河川コード holds the 河川Index of the list; the text field 河川コード is a
    // different value.
    if (LoadProjectRiverList(CurrentGyomu.地整コード, CurrentGyomu.水系コード)) {
        for (size_t i = 1; i < RiverList.size(); ++i)
            if (RiverList[i].河川Index == CurrentGyomu.河川コード) {
                CurrentGyomu.河川名 = RiverList[i].河川名;
                break;
            }
    }
    // The water systems are loaded for the region recorded with the river, not for the project's
    // 地整コード. The region stays 0 when no river row matches.
    int32_t system = 0, region = 0;
    GetRiverWaterSystem(CurrentGyomu.河川コード, system, region);
    if (LoadWaterSystemList(region)) {
        for (size_t i = 1; i < WaterSystemList.size(); ++i)
            if (WaterSystemList[i].水系コード == CurrentGyomu.水系コード) {
                CurrentGyomu.水系名 = WaterSystemList[i].水系名;
                break;
            }
    }
    txtMessage->clear();
}

void All_Main::Command1_Click(int index)
{
    // The range is tested before the table is read, and null entries give an empty caption.
    const QString caption = (index >= 0 && index < 11 && kCaptions[index]) ? QString::fromUtf16(kCaptions[index]) : QString();
    switch (index) {
    case 0:
    case 1:
    case 2:
    case 3: {
        // Buttons count from 0 and stages from 1: button 2 sets stage 3. The stage is set before
        // the window opens, and also when no menu is found for it.
        SurveyContext.MenuStage = static_cast<int16_t>(index + 1);
        const QString name = StageMenuName(CurrentGyomu.分野コード, CurrentGyomu.種別コード, AppConfig.Systemflag, index + 1);
        // No menu fits this group, sub-item and edition, so the click does nothing more.
        if (name.isEmpty()) return;
        OpenModelessWindow(name, this, caption);
        break;
    }
    case 6:
        close();
        break;
    case 7:
        OpenModelessWindow(QStringLiteral("All_ErrList"), this, caption);
        break;
    case 8:
        // The map-entry program is outside the suite: say so when it is not there.
        if (FindProgram(QStringLiteral("Cartlow.exe")).isEmpty()) {
            MsgBox(QStringLiteral("ＧＩＳデータ入力のプログラム（Cartlow）がプログラムフォルダにありません。"), vbCritical,
                   windowTitle());
            return;
        }
        // The map program runs as a separate process and gets the project only through this
        // argument, the 調査管理番号.
        StartProgram(QStringLiteral("Cartlow.exe"), {CurrentGyomu.調査管理番号});
        break;
    case 9:
        OpenModelessWindow(QStringLiteral("All_Syuukei"), this, caption);
        break;
    case 10:
        // Unlike the other tools this one is opened through its own function and is given the
        // 業務コード instead of a window name and caption.
        ShowReportSelection(CurrentGyomu.業務コード);
        break;
    default:
        break;
    }
}

}  // namespace fendle
