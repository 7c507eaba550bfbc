#include "checktool/shell/MainForm.h"

#include "checktool/shell/ToolStartup.h"
#include "checktool/shell/ToolState.h"
#include "checktool/shell/ToolWindows.h"
#include "foundation/ErrorBox.h"
#include "foundation/FormStack.h"
#include "foundation/LongRunScope.h"
#include "foundation/ProgressWindow.h"
#include "foundation/Settings.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/WindowForward.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace fendle::quandel {

namespace {

constexpr int kWidthTwips = 8430;
constexpr int kHeightTwips = 5985;
constexpr int kMenuHeightTwips = 615;

int px(int twips) { return MsgFrm::TwipsToPixels(twips); }

QFont stepFont()
{
    QFont f;
    f.setFamilies({QStringLiteral("ＭＳ Ｐゴシック"), QStringLiteral("IPAPGothic"), QStringLiteral("IPAPゴシック")});
    f.setPointSize(12);
    f.setBold(true);
    return f;
}

QLabel* addLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(geometry);
    return l;
}

QFrame* addBox(QWidget* parent, const QRect& geometry)
{
    auto* f = new QFrame(parent);
    f->setFrameShape(QFrame::Box);
    f->setGeometry(geometry);
    return f;
}

void setTextColor(QWidget* w, QPalette::ColorRole role, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}

}  // namespace

f_Main::f_Main(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("f_Main"));
    setAttribute(Qt::WA_DeleteOnClose, true);
    const int width = px(kWidthTwips);
    setFixedWidth(width);

    // The top bar with the two mode buttons.
    picMenu = new QFrame(this);
    picMenu->setObjectName(QStringLiteral("picMenu"));
    picMenu->setGeometry(0, 0, width, px(kMenuHeightTwips));
    picMenu->setMouseTracking(true);
    picMenu->installEventFilter(this);
    const char16_t* modes[2] = {u"発注者用", u"受注者用"};
    for (int i = 0; i < 2; ++i) {
        auto* b = new QPushButton(QString::fromUtf16(modes[i]), picMenu);
        b->setObjectName(QStringLiteral("optMode_%1").arg(i));
        b->setCheckable(true);
        b->setAutoExclusive(true);
        b->setGeometry(8 + i * 140, 6, 132, px(kMenuHeightTwips) - 12);
        connect(b, &QPushButton::clicked, this, [this, i] { optMode_Click(i); });
        optMode[static_cast<size_t>(i)] = b;
    }

    const QFont font = stepFont();
    const int panelTop = px(kMenuHeightTwips);
    const int panelHeight = px(kHeightTwips) - panelTop;
    for (int i = 0; i < 2; ++i) {
        auto* p = new QWidget(this);
        p->setObjectName(QStringLiteral("Picture1_%1").arg(i));
        // the contractor's panel is designed beside the other; load lays it over it
        p->setGeometry(i * width, panelTop, width, panelHeight);
        p->setMouseTracking(true);
        p->installEventFilter(this);
        Picture1[static_cast<size_t>(i)] = p;
    }

    // ---- ordering party
    QWidget* order = Picture1[0];
    auto* strip = new QFrame(order);
    strip->setObjectName(QStringLiteral("Shape1"));
    strip->setGeometry(18, 0, 204, 318);
    strip->setAutoFillBackground(true);
    setTextColor(strip, QPalette::Window, QColor(0x30, 0x60, 0xC8));
    strip->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    cmdSyousa = addButton(order, QStringLiteral("cmdSyousa"), QStringLiteral("照査実施者情報入力"), {30, 14, 180, 46}, 1,
                          QStringLiteral("f_Shousa"));
    cmdInport[0] = addButton(order, QStringLiteral("cmdInport_0"), QStringLiteral("調査データ ファイル取込"), {30, 74, 180, 46},
                             2, QStringLiteral("f_Inport"));
    cmdChkPrint[0] = addButton(order, QStringLiteral("cmdChkPrint_0"), QStringLiteral("照査結果の印刷"), {30, 134, 180, 46},
                               11, QStringLiteral("f_Print"));
    cmdExport[0] = addButton(order, QStringLiteral("cmdExport_0"), QStringLiteral("調査データ ファイル出力"), {30, 194, 180, 46},
                             3, QStringLiteral("f_Export"));
    cmdExit[0] = addButton(order, QStringLiteral("cmdExit_0"), QStringLiteral("終　　了"), {30, 268, 180, 38}, 9, QString());
    addBox(order, {234, 8, 318, 262});
    const std::pair<int, QRect> orderLabels[] = {
        {0, {244, 14, 300, 24}}, {1, {244, 44, 300, 24}}, {2, {244, 74, 300, 44}}, {11, {244, 124, 300, 44}}, {3, {244, 174, 304, 64}},
    };
    for (const auto& [index, rect] : orderLabels) lblMsg[index] = addLabel(order, QStringLiteral("lblMsg_%1").arg(index), QString(), rect);
    Label3 = addLabel(order, QStringLiteral("Label3"), QStringLiteral("受　領　完　了"), {234, 276, 318, 34});

    // ---- contractor
    QWidget* contractor = Picture1[1];
    Label4 = addLabel(contractor, QStringLiteral("Label4"), QStringLiteral("DB内のデータをチェックします。"), {20, 10, 330, 24});
    cmdInport[1] = addButton(contractor, QStringLiteral("cmdInport_1"), QStringLiteral("調査データ ファイル取込"),
                             {392, 6, 160, 32}, 8, QStringLiteral("f_Inport"));
    cmdCheck[0] = addButton(contractor, QStringLiteral("cmdCheck_0"), QStringLiteral("数量チェック"), {20, 46, 180, 52}, 4,
                            QStringLiteral("f_ChkSuryo"));
    addBox(contractor, {210, 46, 342, 52});
    lblMsg[4] = addLabel(contractor, QStringLiteral("lblMsg_4"), QStringLiteral("調査数量、現地確認種数、未掲載種"), {218, 50, 330, 44});
    cmdCheck[1] = addButton(contractor, QStringLiteral("cmdCheck_1"), QStringLiteral("品質チェック"), {20, 110, 180, 52}, 5,
                            QStringLiteral("f_ChkHinsitu"));
    addBox(contractor, {210, 110, 342, 52});
    lblMsg[5] = addLabel(contractor, QStringLiteral("lblMsg_5"), QString(), {218, 112, 330, 48});
    cmdChkPrint[1] = addButton(contractor, QStringLiteral("cmdChkPrint_1"), QStringLiteral("照査結果印刷"), {20, 174, 180, 40}, 6,
                               QStringLiteral("f_Print"));
    cmdChkPrint[1]->hide();
    QFrame* printBox = addBox(contractor, {210, 174, 342, 40});
    printBox->hide();
    lblMsg[6] = addLabel(contractor, QStringLiteral("lblMsg_6"), QStringLiteral("調査データ ファイル取込の結果印刷"), {218, 180, 330, 28});
    lblMsg[6]->hide();
    cmdExport[1] = addButton(contractor, QStringLiteral("cmdExport_1"), QStringLiteral("調査データ ファイル出力"),
                             {20, 222, 180, 46}, 7, QStringLiteral("f_Export"));
    cmdExit[1] = addButton(contractor, QStringLiteral("cmdExit_1"), QStringLiteral("終　　了"), {20, 278, 180, 38}, 10, QString());
    Label5 = addLabel(contractor, QStringLiteral("Label5"), QStringLiteral("データ提出準備完了"), {210, 278, 342, 34});

    for (auto& [index, label] : lblMsg) {
        label->setFont(font);
        setTextColor(label, QPalette::WindowText, Qt::black);
    }
    QFont big = font;
    big.setPointSize(16);
    for (QLabel* l : {Label3, Label5}) {
        l->setFont(big);
        l->setAlignment(Qt::AlignCenter);
    }
    Label4->setFont(font);
    setFixedHeight(px(kHeightTwips));
}

f_Main::~f_Main() = default;

QPushButton* f_Main::addButton(QWidget* panel, const QString& name, const QString& caption, const QRect& geometry, int step,
                               const QString& window)
{
    auto* b = new QPushButton(caption, panel);
    b->setObjectName(name);
    b->setGeometry(geometry);
    b->setMouseTracking(true);
    b->installEventFilter(this);
    buttons_[b] = {step, window};
    connect(b, &QPushButton::clicked, this, [this, b] { buttonClicked(b); });
    return b;
}

int f_Main::StepIndexOf(const QPushButton* button) const
{
    const auto it = buttons_.find(button);
    return it == buttons_.end() ? 0 : it->second.first;
}

QString f_Main::WindowOf(const QPushButton* button) const
{
    const auto it = buttons_.find(button);
    return it == buttons_.end() ? QString() : it->second.second;
}

void f_Main::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (loaded_) return;
    loaded_ = true;
    Form_Load();
}

void f_Main::Form_Load()
{
    // The mark a second start of the tool looks for.
    setProperty("Quandel", 1);
    SetActivationTarget(this);
    // quitting and the end of the session close this window first, as 終了 does
    CloseFirstWhenEnding(this);
    setWindowTitle((AppConfig.Systemflag == 0 ? QStringLiteral("河川版") : QStringLiteral("ダム湖版")) +
                   QStringLiteral(" チェックシステム 【Ver.") + GetVersionText() + QStringLiteral("】"));
    lblMsg[0]->setText(QStringLiteral("【照査手順】"));
    lblMsg[1]->setText(QStringLiteral("1. 照査実施者情報を入力します。"));
    lblMsg[2]->setText(QStringLiteral("2. 受注者から納品された調査データ\n   ファイルを取り込みます。"));
    lblMsg[11]->setText(QStringLiteral("3. 調査データ ファイル取込の結果\n   印刷を行います。"));
    lblMsg[3]->setText(QStringLiteral("4. 自動チェック結果を確認し\n   合格の場合、データチェック出力を\n   おこない受領完了となります。"));
    lblMsg[5]->setText(QStringLiteral("種コードチェック、調査データ整合性、\n機種依存文字、GIS整合性"));
    setFixedHeight(px(kHeightTwips));
    Picture1[1]->move(Picture1[0]->pos());
    optMode[1]->setChecked(true);
    optMode_Click(1);
    // centred on the screen
    if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

void f_Main::optMode_Click(int index)
{
    Picture1[static_cast<size_t>(index)]->setVisible(true);
    Picture1[static_cast<size_t>(1 - index)]->setVisible(false);
    for (int i = 0; i < 2; ++i) {
        QPushButton* b = optMode[static_cast<size_t>(i)];
        const bool chosen = i == index;
        QPalette p = b->palette();
        p.setColor(QPalette::ButtonText, chosen ? ChosenModeColor() : palette().color(QPalette::WindowText));
        b->setPalette(p);
        QFont f = b->font();
        f.setBold(chosen);
        b->setFont(f);
    }
}

void f_Main::HighlightStepLabel(int index)
{
    for (int i = 1; i <= 11; ++i) {
        if (!ControlExists(i)) continue;
        setTextColor(lblMsg[i], QPalette::WindowText, i == index ? HighlightColor() : QColor(Qt::black));
    }
}

bool f_Main::eventFilter(QObject* obj, QEvent* e)
{
    const QEvent::Type t = e->type();
    if (t == QEvent::MouseMove || t == QEvent::Enter || t == QEvent::HoverMove) {
        if (auto* b = qobject_cast<QPushButton*>(obj); b && buttons_.count(b))
            HighlightStepLabel(StepIndexOf(b));
        else if (obj == picMenu || obj == Picture1[0] || obj == Picture1[1])
            HighlightStepLabel(0);
    }
    return QWidget::eventFilter(obj, e);
}

void f_Main::buttonClicked(QPushButton* button)
{
    const QString window = WindowOf(button);
    if (window.isEmpty()) {
        close();  // 終了
        return;
    }
    OpenToolWindow(window, this, button->text());
}

void f_Main::closeEvent(QCloseEvent* e)
{
    if (unloaded_) {
        e->accept();
        return;
    }
    // Not under a dialog that waits for its answer, nor under a run: the
    // databases must stay open beneath them.
    if (BringModalDialogForward()) {
        e->ignore();
        return;
    }
    if (ToolState().RunActive) {
        MessageService::show(RunUnderWayCloseText(), vbExclamation, windowTitle());
        e->ignore();
        return;
    }
    // The tool windows close before the databases, each after its own
    // question; one that stays open keeps the tool running as it was.
    if (!CloseToolWindows()) {
        e->ignore();
        return;
    }
    unloaded_ = true;
    e->accept();
    CloseQuandel();
}

}  // namespace fendle::quandel
