/*
 * Builds and drives the progress window of a report run, a single instance held in
 * ReportLib.ProgForm. The run sets a bar's maximum before its values, because a value past the
 * maximum is dropped. Report modules reach the row bar through SetProgBarMax and SetProgBarValue,
 * which also process events, so a click on the cancel button is handled while the run occupies the
 * thread. That click only sets a flag, which the run tests between its steps. Unload is the one
 * way past closeEvent.
 */
#include "reports/frame/ReportProgressForm.h"

#include "platform/ui/WindowOwner.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/WindowForward.h"
#include "reports/frame/ReportLibrary.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace fendle {

namespace {
// The window's layout is given in twips: 15 to a pixel at 96 dots an inch.
QRect reportProgressTw(int left, int top, int width, int height) { return QRect(left / 15, top / 15, width / 15, height / 15); }
}  // namespace

f_Prog::f_Prog() : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("f_Prog"));
    setWindowTitle(QStringLiteral("帳票出力処理"));
    // An accepted close also deletes the window, so a pointer to it must not be used after Unload.
    setAttribute(Qt::WA_DeleteOnClose, true);
    setFixedSize(470, 113);
    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::StyledPanel);
    Frame1->setGeometry(reportProgressTw(60, 0, 6915, 1155));
    lblMsg = new QLabel(Frame1);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    // The message line is never lower than a line of its font: it grows
    // upward, clear of the bar below it.
    QRect msg = reportProgressTw(180, 240, 6615, 195);
    // Moving the top leaves the bottom edge in place. The line spans pixels 16 to 28; a font 16
    // high moves the top to 13, a lower font changes nothing.
    msg.setTop(std::min(msg.top(), msg.bottom() + 1 - lblMsg->fontMetrics().height()));
    lblMsg->setGeometry(msg);
    prgChohyo = new QProgressBar(Frame1);
    prgChohyo->setObjectName(QStringLiteral("prgChohyo"));
    prgChohyo->setGeometry(reportProgressTw(120, 480, 6675, 255));
    prgCount = new QProgressBar(Frame1);
    prgCount->setObjectName(QStringLiteral("prgCount"));
    prgCount->setGeometry(reportProgressTw(120, 780, 6675, 255));
    for (QProgressBar* b : {prgChohyo, prgCount}) {
        b->setRange(0, 100);
        b->setValue(0);
        b->setTextVisible(false);
    }
    cmdCancel = new QPushButton(QStringLiteral("中断"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry(reportProgressTw(2700, 1260, 1635, 375));
    connect(cmdCancel, &QPushButton::clicked, this, &f_Prog::onCancel);
}

f_Prog::~f_Prog()
{
    // Deletion can come after Unload, when ReportLib may already hold a newer window; that one
    // must stay.
    if (ReportLib.ProgForm == this) ReportLib.ProgForm = nullptr;
}

void f_Prog::Init()
{
    lblMsg->clear();
    prgChohyo->setValue(0);
    prgCount->setValue(0);
}

void f_Prog::SetOwnerForm(QWidget* owner) { owner_ = owner; }

void f_Prog::SetChohyoMax(int32_t n) { prgChohyo->setMaximum(std::max<int32_t>(n, 0)); }

void f_Prog::SetChohyoValue(int32_t v)
{
    if (v >= 0 && v <= prgChohyo->maximum()) prgChohyo->setValue(v);
}

void f_Prog::SetProgMax(int32_t n)
{
    if (n == 0) return;
    int32_t d = 1, m = n;
    // Each try divides the full count again, so rounding does not add up: 25000 gives 12500, then
    // 8333 with divisor 3.
    while (m > 10000) {
        ++d;
        m = n / d;
    }
    divisor_ = d;
    prgCount->setMaximum(std::max<int32_t>(m, 0));
}

void f_Prog::SetProgValue(int32_t v)
{
    // Before the first non-zero maximum the divisor is 0, and the bar is put at 0 without
    // dividing.
    int32_t q = divisor_ > 0 ? v / divisor_ : 0;
    if (q > 32767) q = 0;
    if (q >= 0 && q <= prgCount->maximum()) prgCount->setValue(q);
}

void f_Prog::SetMsg(const QString& text) { lblMsg->setText(text); }

void f_Prog::ShowWindow()
{
    // Above the window that started the run, whatever the user clicks.
    if (owner_ && !isVisible()) SetOwnerWindow(this, owner_);
    const QRect area = owner_ ? owner_->frameGeometry() : screen()->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
    show();
    // Lets the window paint itself before the run goes on with its work.
    QCoreApplication::processEvents();
}

void f_Prog::Unload()
{
    // Set before close(), which closeEvent would otherwise refuse.
    unloading_ = true;
    if (QWidget* o = owner_.data()) {
        // A disabled window cannot take the focus, so enabling comes first. An owner destroyed
        // meanwhile reads as null and is skipped.
        o->setEnabled(true);
        GiveFocusBack(o);
        o->setFocus();
    }
    owner_ = nullptr;
    if (ReportLib.ProgForm == this) ReportLib.ProgForm = nullptr;
    close();
}

void f_Prog::closeEvent(QCloseEvent* e)
{
    // No close box: only the run closes the window.
    if (unloading_)
        e->accept();
    else
        e->ignore();
}

void f_Prog::onCancel()
{
    if (MessageService::show(QStringLiteral("帳票出力処理を中断しますか？"), vbYesNo | vbQuestion,
                             QStringLiteral("確認メッセージ")) == vbYes)
        ReportLib.CancelFlag = true;
}

f_Prog* ProgForm()
{
    // A call after Unload makes a new, hidden window, so code that only wants to close one tests
    // ReportLib.ProgForm itself.
    if (!ReportLib.ProgForm) ReportLib.ProgForm = new f_Prog();
    return ReportLib.ProgForm.data();
}

void SetProgBarMax(int32_t count)
{
    if (ReportLib.ProgBarFlag) ProgForm()->SetProgMax(count);
    QCoreApplication::processEvents();
}

void SetProgBarValue(int32_t value)
{
    // Callers pass the plain row count; SetProgValue applies the divisor.
    if (ReportLib.ProgBarFlag) ProgForm()->SetProgValue(value);
    QCoreApplication::processEvents();
}

}  // namespace fendle
