#include "foundation/ProgressWindow.h"

#include "foundation/FormStack.h"
#include "foundation/FormatFixedWidth.h"
#include "foundation/ProgressContext.h"
#include "platform/ui/MessageService.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

namespace fendle {

bool ProgressCancelled = false;

namespace {

QPointer<MsgFrm>& currentFrm()
{
    static QPointer<MsgFrm> frm;
    return frm;
}

// The progress calls come once a row in the long steps; a pass of the event
// loop each time (a poll of the display connection and the dispatcher's
// locks) cost about a quarter of an aggregation step. The window is answered
// (painted, its cancel button read) at most once a slice instead; the first
// call of a run always runs the loop, so a cancel already waiting is seen at
// once.
struct EventSlice {
    bool passed = false;  // a pass ran since MsgFrm::Open
    qint64 lastPass = 0;  // ProgressSliceClock() at the end of that pass
};

EventSlice& eventSlice()
{
    static EventSlice slice;
    return slice;
}

void letEventsRun()
{
    EventSlice& slice = eventSlice();
    const std::function<qint64()>& clock = ProgressSliceClock();
    if (slice.passed && clock() - slice.lastPass < ProgressEventSliceMs()) return;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    slice.passed = true;
    slice.lastPass = clock();
}

}  // namespace

std::function<int()>& MsgFrm::Clock()
{
    static std::function<int()> clock = []() {
        const QTime t = QTime::currentTime();
        return static_cast<int>(std::lround(t.msecsSinceStartOfDay() / 1000.0)) % 86400;
    };
    return clock;
}

int MsgFrm::TwipsToPixels(int twips) { return twips / 15; }  // 1440 twips an inch at 96 dots

MsgFrm::MsgFrm(QWidget* owner) : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("MsgFrm"));
    setAttribute(Qt::WA_DeleteOnClose, true);
    auto* lay = new QVBoxLayout(this);
    for (int i = 0; i < 2; ++i) {
        Lbl_Msg[i] = new QLabel(this);
        Lbl_Msg[i]->setObjectName(QStringLiteral("Lbl_Msg%1").arg(i));
        lay->addWidget(Lbl_Msg[i]);
    }
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setRange(0, kBarMax);
    ProgressBar1->setValue(0);
    ProgressBar1->setTextVisible(false);
    lay->addWidget(ProgressBar1);
    auto* buttons = new QHBoxLayout;
    Command1 = new QPushButton(QStringLiteral("Log表示"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Cancel = new QPushButton(QStringLiteral("処理中断"), this);
    Cancel->setObjectName(QStringLiteral("Cancel"));
    buttons->addStretch();
    buttons->addWidget(Command1);
    buttons->addWidget(Cancel);
    lay->addLayout(buttons);
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    QFont mono = List1->font();
    mono.setFamily(QStringLiteral("IPAGothic"));
    mono.setStyleHint(QFont::Monospace);
    List1->setFont(mono);
    lay->addWidget(List1, 1);
    Timer1 = new QTimer(this);
    Timer1->setInterval(100);

    connect(Command1, &QPushButton::clicked, this, &MsgFrm::onLogClicked);
    connect(Cancel, &QPushButton::clicked, this, &MsgFrm::onCancelClicked);

    // load
    Lbl_Msg[0]->clear();
    Lbl_Msg[1]->clear();
    lastSeconds_ = Clock()();
    resize(TwipsToPixels(7000), TwipsToPixels(kSmallHeightTwips));
    SetHeightTwips(kSmallHeightTwips);
    Timer1->stop();
    if (owner) SetOwnerWindow(this, owner);
}

MsgFrm::~MsgFrm() = default;

void MsgFrm::SetHeightTwips(int twips)
{
    heightTwips_ = twips;
    setFixedHeight(TwipsToPixels(twips));
    List1->setVisible(twips > kSmallHeightTwips);
}

int& ProgressEventSliceMs()
{
    static int ms = kProgressEventSliceMs;
    return ms;
}

std::function<qint64()>& ProgressSliceClock()
{
    static std::function<qint64()> clock = []() {
        static QElapsedTimer since = [] {
            QElapsedTimer t;
            t.start();
            return t;
        }();
        return since.elapsed();
    };
    return clock;
}

MsgFrm* MsgFrm::Open(QWidget* owner)
{
    eventSlice().passed = false;
    if (currentFrm()) currentFrm()->close();
    auto* f = new MsgFrm(owner);
    currentFrm() = f;
    f->show();
    return f;
}

MsgFrm* MsgFrm::Current() { return currentFrm().data(); }

void MsgFrm::CloseRun()
{
    if (MsgFrm* f = currentFrm().data()) {
        f->close();
        delete f;
    }
    currentFrm() = nullptr;
}

void MsgFrm::SetProgBar()
{
    const int t = Clock()();
    const int p = lastSeconds_;
    lastSeconds_ = t;
    int elapsed = t - p;
    if (t < p) elapsed += 86400;  // midnight passed
    moveBar((ProgressBar1->value() + 2 * elapsed) % kBarMax);
}

// A bar's setValue paints the window at once, the labels' new texts with
// it (some 0.1 ms a call with Japanese text, once a row of a long step); with
// its updates held the value changes now and the window is painted at the
// next pass of the event loop.
void MsgFrm::moveBar(int value)
{
    ProgressBar1->setUpdatesEnabled(false);
    ProgressBar1->setValue(value);
    ProgressBar1->setUpdatesEnabled(true);
}

void MsgFrm::SetMessage(int line, const QString& text)
{
    if (line < 0 || line > 1) return;
    if (Lbl_Msg[line]->text() != text) {
        Lbl_Msg[line]->setText(text);
        const int v = ProgressBar1->value() + 1;
        moveBar(v >= kBarMax ? 0 : v);
    }
}

void MsgFrm::onLogClicked()
{
    if (ProgressCancelled) return;
    SetHeightTwips(heightTwips_ == kSmallHeightTwips ? kLargeHeightTwips : kSmallHeightTwips);
}

void MsgFrm::onCancelClicked()
{
    if (MsgBox(QStringLiteral("処理を中止しますか？"), vbYesNo | vbQuestion, QStringLiteral("中止")) != vbYes) return;
    ProgressCancelled = true;
    close();
}

bool StepProgress()
{
    if (MsgFrm* f = MsgFrm::Current()) f->SetProgBar();
    letEventsRun();
    return ProgressCancelled;
}

void SetProgressTitle(const QString& text)
{
    if (ProgressCancelled) return;
    const ProgressContext& ctx = ProgressTitleSource();
    const QString name = ctx.surveyItemName ? ctx.surveyItemName() : QString();
    const int year = ctx.surveyYear ? ctx.surveyYear() : 0;
    if (MsgFrm* f = MsgFrm::Current())
        f->SetMessage(0, QStringLiteral("【") + name + QStringLiteral("】") + QStringLiteral("（") +
                             QString::number(year) + QStringLiteral("年）") + text);
    letEventsRun();
}

void SetProgressMessage(const QString& text)
{
    if (ProgressCancelled) return;
    if (MsgFrm* f = MsgFrm::Current()) f->SetMessage(1, text);
    letEventsRun();
}

void AddProgressLine(const QString& text)
{
    if (ProgressCancelled) return;
    MsgFrm* f = MsgFrm::Current();
    if (!f) return;
    const int n = f->List1->count() + 1;
    f->List1->addItem(FormatFixedWidth(Value(n), QStringLiteral("####0"), 0, 0) + QStringLiteral(" : ") + text);
    f->List1->setCurrentRow(f->List1->count() - 1);
    f->repaint();
}

void SetProgressCaption(int kind)
{
    MsgFrm* f = MsgFrm::Current();
    if (!f) return;
    if (kind == 0) f->setWindowTitle(QStringLiteral("集計処理"));
    else if (kind == 1) f->setWindowTitle(QStringLiteral("編集・変換処理"));
}

void ShowCancelMessage(const QString& processName)
{
    MsgBox(QStringLiteral("【処理中断】を押された為、") + processName +
               QStringLiteral("からの処理をキャンセルしました。"),
           vbInformation, QStringLiteral("集計・編集変換処理"));
}

void ShowProgressEnd(const QString& outcome)
{
    MsgFrm* f = MsgFrm::Current();
    if (!f || ProgressCancelled) return;
    f->Lbl_Msg[1]->setText(outcome);
    f->ProgressBar1->setValue(MsgFrm::kBarMax);
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    EventSlice& slice = eventSlice();
    slice.passed = true;
    slice.lastPass = ProgressSliceClock()();
}

}  // namespace fendle
