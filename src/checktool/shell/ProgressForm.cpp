/*
 * Shows how far a run has come and lets the user ask it to stop. The run drives the window: it
 * names the owner and the mode, sets the ranges of the two bars, calls Show and then reports
 * projects, tables and rows through the setters, most of which end in one throttled repaint. The
 * first show disables the owner and Unload enables it again, so the two belong together, with the
 * destructor as the fallback. The cancel button only raises a flag in ToolState, which the run has
 * to test itself.
 */
#include "checktool/shell/ProgressForm.h"

#include "checktool/shell/ToolState.h"
#include "foundation/FormStack.h"
#include "foundation/ProgressWindow.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/WindowForward.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace fendle::quandel {

namespace {
int progressPx(int twips) { return MsgFrm::TwipsToPixels(twips); }
}  // namespace

// CustomizeWindowHint with only the title hint leaves out the close button. A close request can
// still arrive, for example from the keyboard, and closeEvent turns it down.
f_Prog::f_Prog(QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("f_Prog"));
    setAttribute(Qt::WA_DeleteOnClose, true);
    setFixedSize(progressPx(8415), progressPx(2445));

    auto* root = new QVBoxLayout(this);
    Frame1 = new QGroupBox(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(Frame1);
    Label1 = new QLabel(QStringLiteral("業務名："), Frame1);
    lblGName = new QLabel(Frame1);
    lblGName->setObjectName(QStringLiteral("lblGName"));
    Label2 = new QLabel(QStringLiteral("テーブル名："), Frame1);
    lblTbl = new QLabel(Frame1);
    lblTbl->setObjectName(QStringLiteral("lblTbl"));
    lblMsg = new QLabel(Frame1);
    lblMsg->setObjectName(QStringLiteral("lblMsg"));
    // The minimum height comes from the font, so a label that is still empty keeps its line and
    // the rows do not shift when text arrives.
    for (QLabel* l : {Label1, lblGName, Label2, lblTbl, lblMsg}) l->setMinimumHeight(l->fontMetrics().height() + 6);
    for (int i = 0; i < 2; ++i) {
        PBar[i] = new QProgressBar(Frame1);
        PBar[i]->setObjectName(QStringLiteral("PBar_%1").arg(i));
        PBar[i]->setMinimum(0);
        PBar[i]->setMaximum(100);
        PBar[i]->setValue(0);
        PBar[i]->setTextVisible(false);
    }
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(lblGName, 0, 1);
    grid->addWidget(PBar[0], 1, 0, 1, 2);
    grid->addWidget(Label2, 2, 0);
    grid->addWidget(lblTbl, 2, 1);
    grid->addWidget(PBar[1], 3, 0, 1, 2);
    grid->addWidget(lblMsg, 4, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    root->addWidget(Frame1, 1);

    cmdCancel = new QPushButton(QStringLiteral("中断"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(cmdCancel);
    root->addLayout(row);
    connect(cmdCancel, &QPushButton::clicked, this, &f_Prog::cmdCancel_Click);
}

f_Prog::~f_Prog()
{
    // A window destroyed without its unload still gives its owner back.
    if (loaded_ && !unloading_ && owner_) owner_->setEnabled(true);
}

void f_Prog::SetOwnerForm(QWidget* owner) { owner_ = owner; }

void f_Prog::SetCancelEnabled(bool enabled) { cmdCancel->setEnabled(enabled); }

void f_Prog::SetModeFlag(int mode)
{
    // Modes other than 0 and 1 blank the title, so a run with a title of its own sets it after
    // this call. The cancel question is shown under the same title.
    mode_ = mode;
    switch (mode) {
    case 0: setWindowTitle(QStringLiteral("調査データファイル出力")); break;
    case 1: setWindowTitle(QStringLiteral("調査データファイル取込")); break;
    default: setWindowTitle(QString()); break;
    }
}

// Paints at once at most every 100 ms; changes in between are painted with
// the next events the run lets through (the labels and bars ask for that
// themselves), so a run of many small tables does not paint each of them.
void f_Prog::repaintNow()
{
    if (!isVisible()) return;
    if (paintClock_.isValid() && paintClock_.elapsed() < 100) return;
    paintClock_.start();
    repaint();
}

void f_Prog::SetGyomuName(const QString& name)
{
    PBar[1]->setValue(0);
    lblGName->setText(name);
    lblTbl->clear();
    lblMsg->clear();
    repaintNow();
}

void f_Prog::SetTblName(const QString& name)
{
    lblTbl->setText(name);
    // The message belongs to the previous table, so SetMsg has to follow the table name; a message
    // set before it is lost.
    lblMsg->clear();
    repaintNow();
}

void f_Prog::SetRowProgress(const QString& table, long n, long count)
{
    // The first and the last row pass whatever the clock says. With 1000 rows, row 1 is written
    // and starts the clock, row 2 a few milliseconds later is dropped, and row 1000 is written
    // even if the last text is only 10 ms old.
    if (n != 1 && n != count && rowClock_.isValid() && rowClock_.elapsed() < 500) return;
    rowClock_.start();
    SetTblName(QStringLiteral("%1 (%2 / %3)").arg(table).arg(n).arg(count));
}

void f_Prog::SetMsg(const QString& text)
{
    lblMsg->setText(text);
    repaintNow();
}

// A negative count becomes 0. Qt draws a bar whose minimum and maximum are both 0 as a busy
// indicator, not as a share done.
void f_Prog::SetGyomuMax(long max) { PBar[0]->setMaximum(static_cast<int>(std::max(0L, max))); }
void f_Prog::SetTblMax(long max) { PBar[1]->setMaximum(static_cast<int>(std::max(0L, max))); }

void f_Prog::GyomuValCntUp()
{
    // The bar stops at its maximum: with 3 projects a fourth call leaves it at 3. The table bar
    // goes back to 0 for the next project.
    if (PBar[0]->value() + 1 <= PBar[0]->maximum()) PBar[0]->setValue(PBar[0]->value() + 1);
    PBar[1]->setValue(0);
}

void f_Prog::TableValCntUp()
{
    if (PBar[1]->value() + 1 <= PBar[1]->maximum()) PBar[1]->setValue(PBar[1]->value() + 1);
    repaintNow();
}

void f_Prog::Show()
{
    if (owner_) {
        SetOwnerWindow(this, owner_);
        const QRect o = owner_->window()->frameGeometry();
        move(o.center() - QPoint(width() / 2, height() / 2));
    }
    BringWindowForward(this);
}

void f_Prog::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Later shows change nothing, so the owner is disabled once for the life of the window.
    if (loaded_) return;
    loaded_ = true;
    if (owner_) owner_->setEnabled(false);
}

void f_Prog::Unload()
{
    // Set before anything else: from here on closeEvent lets a close through and the destructor
    // leaves the owner alone.
    unloading_ = true;
    if (loaded_ && owner_) {
        // This comes before the focus calls and before hide, because a disabled window can take
        // neither the focus nor the activation this window gives up.
        owner_->setEnabled(true);
        if (focusOnUnload_) {
            GiveFocusBack(owner_);
            owner_->setFocus();
        }
    }
    hide();
    // The object lives until control is back in the event loop, but the run must not use its
    // pointer after Unload.
    deleteLater();
}

void f_Prog::closeEvent(QCloseEvent* e)
{
    // No control box: only the run unloads the window.
    if (!unloading_) e->ignore();
}

void f_Prog::cmdCancel_Click()
{
    // A disabled button sends no click, so this test matters for direct calls of the method.
    if (!cmdCancel->isEnabled()) return;
    if (MessageService::show(QStringLiteral("処理を中断しますか？"), vbYesNo | vbQuestion, windowTitle()) == vbYes)
        ToolState().RunAbortFlag = true;
}

}  // namespace fendle::quandel
