/*
 * Lets the user choose a 様式 and some of its reports, then hands the chosen IDs to CreateExcelMain.
 * Choosing an option refills the list, and list changes decide whether the action buttons are
 * enabled, so the controls follow from the option and the selection. The project comes from
 * ReportLib.KihonData, which must be filled before the window is built and is read again only on
 * Reload. ReportLib also keeps the pointer to the one open window, which the destructor clears as
 * it releases the window held behind it.
 */
#include "reports/frame/ReportSelectionForm.h"

#include "foundation/FormStack.h"
#include "platform/ui/WindowOwner.h"

#include "reports/frame/ReportLibrary.h"
#include "reports/frame/ReportList.h"
#include "reports/frame/ReportRun.h"

#include "platform/ui/WindowForward.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace fendle {

namespace {
// The window's layout is given in twips: 15 to a pixel at 96 dots an inch.
QRect tw(int left, int top, int width, int height) { return QRect(left / 15, top / 15, width / 15, height / 15); }

// The form's gothic face: the fixed-pitch IPA gothic, bundled on every machine.
QFont formFont()
{
    // The style hint makes Qt look for another fixed-pitch face if this one is not found.
    QFont f(QStringLiteral("IPAGothic"), 9);
    f.setStyleHint(QFont::Monospace);
    return f;
}
}  // namespace

// The order matters: the list and the buttons must exist before the first option is checked at the
// end, because that check already fills the list and sets the buttons.
f_XlsSelect::f_XlsSelect() : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                                                  Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("f_XlsSelect"));
    setWindowTitle(QStringLiteral("出力帳票選択"));
    // Closing destroys the window, and the destructor then releases the opener. Code that keeps a
    // pointer to the window across event handling therefore needs a QPointer.
    setAttribute(Qt::WA_DeleteOnClose, true);
    // In pixels: 6180 / 15 = 412 wide and 7200 / 15 = 480 high.
    setFixedSize(6180 / 15, 7200 / 15);

    Label1_0 = new QLabel(QStringLiteral("業務名"), this);
    Label1_0->setObjectName(QStringLiteral("Label1_0"));
    Label1_0->setGeometry(tw(240, 180, 795, 195));
    lblGName = new QLabel(this);
    lblGName->setObjectName(QStringLiteral("lblGName"));
    lblGName->setFrameShape(QFrame::Box);
    lblGName->setGeometry(tw(180, 420, 5940, 255));

    Frame1 = new QGroupBox(QStringLiteral("様　式"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(tw(180, 780, 5940, 675));
    const QRect optPlaces[] = {tw(540, 300, 1095, 255), tw(2070, 300, 1470, 255), tw(3915, 300, 1095, 255)};
    const char16_t* const optTexts[] = {u"事前調査", u"現地調査", u"整　　理"};
    for (int i = 0; i < 3; ++i) {
        optYosiki[i] = new QRadioButton(QString::fromUtf16(optTexts[i]), Frame1);
        optYosiki[i]->setObjectName(QStringLiteral("optYosiki_%1").arg(i));
        optYosiki[i]->setGeometry(optPlaces[i]);
        // A change of option fires toggled twice, once for the option going off and once for the
        // one coming on. Only the latter may fill the list. The options exclude each other because
        // they share the parent Frame1.
        connect(optYosiki[i], &QRadioButton::toggled, this, [this, i](bool on) {
            if (on) SelectYosiki(i);
        });
    }

    Frame2 = new QGroupBox(QStringLiteral("帳票名"), this);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    Frame2->setGeometry(tw(180, 1560, 5940, 4815));
    lstFormat = new QListWidget(Frame2);
    lstFormat->setObjectName(QStringLiteral("lstFormat"));
    lstFormat->setGeometry(tw(225, 300, 5475, 4380));
    lstFormat->setSelectionMode(QAbstractItemView::MultiSelection);  // a click toggles a row
    // Item views receive mouse presses on their viewport, so a filter on the list itself would not
    // see them.
    lstFormat->viewport()->installEventFilter(this);
    connect(lstFormat, &QListWidget::itemSelectionChanged, this, &f_XlsSelect::EnableCreateButtons);

    const QRect buttonPlaces[] = {tw(360, 6540, 1365, 555), tw(1800, 6540, 1365, 555), tw(3240, 6540, 1365, 555)};
    // Each line stands centred on its button: no blanks in front of it.
    const char16_t* const buttonTexts[] = {u"帳票ファイル\n作成", u"帳票印刷", u"帳　票\nプレビュー"};
    for (int i = 0; i < 3; ++i) {
        cmdCreateXls[i] = new QPushButton(QString::fromUtf16(buttonTexts[i]), this);
        cmdCreateXls[i]->setObjectName(QStringLiteral("cmdCreateXls_%1").arg(i));
        cmdCreateXls[i]->setGeometry(buttonPlaces[i]);
        // The button's index is passed on as the processing mode, so the button order must stay
        // that of ChohyoMode: 0 create, 1 print, 2 preview.
        connect(cmdCreateXls[i], &QPushButton::clicked, this, [this, i] { createReports(i); });
    }
    cmdExit = new QPushButton(QStringLiteral("閉じる"), this);
    cmdExit->setObjectName(QStringLiteral("cmdExit"));
    cmdExit->setGeometry(tw(4740, 6540, 1365, 555));
    connect(cmdExit, &QPushButton::clicked, this, &QWidget::close);

    // The project name, Frame2 and the list are left out and keep the application's font. The
    // fonts must be set before the size hints are read below.
    for (QWidget* w : std::initializer_list<QWidget*>{Label1_0, Frame1, optYosiki[0], optYosiki[1], optYosiki[2],
                                                     cmdCreateXls[0], cmdCreateXls[1], cmdCreateXls[2], cmdExit})
        w->setFont(formFont());
    // An option is never lower than its caption in the form's font needs: it
    // grows about the middle of its line.
    for (QRadioButton* option : optYosiki) {
        // An option of 17 pixels (255 / 15) that needs 21 moves up by (21 - 17) / 2 = 2 and
        // becomes 21 high. setTop keeps the bottom edge and so changes the height, which is why
        // setHeight comes after it.
        QRect r = option->geometry();
        const int need = option->sizeHint().height();
        if (need <= r.height()) continue;
        r.setTop(r.top() - (need - r.height()) / 2);
        r.setHeight(need);
        option->setGeometry(r);
    }

    menuSelectMain = new QMenu(QStringLiteral("選択(&S)"), this);
    menuSelectMain->setObjectName(QStringLiteral("menuSelectMain"));
    QAction* all = menuSelectMain->addAction(QStringLiteral("全選択(&A)"));
    all->setObjectName(QStringLiteral("menuSelect_0"));
    connect(all, &QAction::triggered, lstFormat, &QListWidget::selectAll);
    QAction* none = menuSelectMain->addAction(QStringLiteral("全解除(&D)"));
    none->setObjectName(QStringLiteral("menuSelect_1"));
    connect(none, &QAction::triggered, lstFormat, &QListWidget::clearSelection);

    // Load: the project's name, 様式 0 with its list.
    projectCode_ = ReportLib.KihonData.業務コード;
    lblGName->setText(ReportLib.KihonData.業務名);
    // Fires the toggle, which runs SelectYosiki(0) and loads the first list.
    optYosiki[0]->setChecked(true);
    EnableCreateButtons();
}

f_XlsSelect::~f_XlsSelect()
{
    // Cleared only if it still points here, so that a pointer to another window of this class is
    // left alone.
    if (ReportLib.XlsSelectForm == this) ReportLib.XlsSelectForm = nullptr;
    // Undoes the enter of ShowWindow, and only if there was one: a window opened with no active
    // window behind it holds nothing. opener_ becomes null by itself if the held window is
    // destroyed first.
    if (holds_) FormStack().leave(opener_.data());
}

f_XlsSelect* f_XlsSelect::ShowWindow()
{
    f_XlsSelect* w = ReportLib.XlsSelectForm.data();
    if (!w) {
        // The window the user asked from (the data menu whose 様式出力 was
        // clicked) owns it: it stays above that window and the windows
        // behind it, whatever the user clicks; and it is held, disabled,
        // until the selection closes, as FormStack holds an opener.
        QWidget* asking = QApplication::activeWindow();
        // The active window is read before this one exists and is shown, since afterwards the
        // answer could be the selection itself. With no active window the selection opens without
        // owner or hold.
        w = new f_XlsSelect();
        ReportLib.XlsSelectForm = w;
        if (asking) {
            SetOwnerWindow(w, asking);
            // The asking window is pushed first, then enter gives the window that is actually
            // held; that result is kept so the destructor can hand the same one to leave.
            FormStack().push(asking);
            w->opener_ = FormStack().enter();
            w->holds_ = true;
        }
        // Centred on the area the taskbar leaves free, before the window is shown. On an area of
        // 1920 by 1040 the centre is (959, 519), and a window of 412 by 480 goes to (753, 279).
        const QRect screen = w->screen()->availableGeometry();
        w->move(screen.center() - QPoint(w->width() / 2, w->height() / 2));
    }
    BringWindowForward(w);
    return w;
}

// index must be 0 to 2, as it is used on the option array unchecked. For an option not yet chosen,
// setChecked calls this method again through the toggle and that inner call fills the list;
// returning afterwards avoids a second load. For the option already chosen no toggle would fire,
// so the list is filled directly.
void f_XlsSelect::SelectYosiki(int index)
{
    yosiki_ = static_cast<int16_t>(index);
    if (!optYosiki[index]->isChecked()) {
        optYosiki[index]->setChecked(true);  // fills the list through its toggle
        return;
    }
    fillList();
}

void f_XlsSelect::fillList()
{
    lstFormat->clear();
    QList<ChohyoEntry> entries;
    // The empty ID list asks for every report of the 様式, narrowed by the condition. If the call
    // fails the list stays empty and the buttons go off.
    if (GetChohyoList(yosiki_, {}, entries, QStringLiteral("分類=1"))) {
        for (const ChohyoEntry& e : entries) {
            // Giving the list as parent appends the item and makes the list its owner. The ID
            // travels with the row, so a selection is never traced back through the report's name.
            auto* item = new QListWidgetItem(e.帳票名, lstFormat);
            item->setData(Qt::UserRole, e.帳票ID);
        }
    }
    // Needed although selection changes are connected: clearing the list resets its selection
    // without that signal, and the buttons would stay enabled over an empty list.
    EnableCreateButtons();
}

// For a header that changed while the window was open. The 様式 is kept, but the selection is lost
// because the rows are made anew.
void f_XlsSelect::Reload()
{
    projectCode_ = ReportLib.KihonData.業務コード;
    lblGName->setText(ReportLib.KihonData.業務名);
    fillList();
}

void f_XlsSelect::EnableCreateButtons()
{
    const bool any = !lstFormat->selectedItems().isEmpty();
    for (QPushButton* b : cmdCreateXls) b->setEnabled(any);
}

// Walks the rows instead of using selectedItems, whose order Qt does not promise to be that of the
// list.
QList<int32_t> f_XlsSelect::GetSelectedChohyoIDs() const
{
    QList<int32_t> ids;
    for (int r = 0; r < lstFormat->count(); ++r)
        if (lstFormat->item(r)->isSelected()) ids.push_back(lstFormat->item(r)->data(Qt::UserRole).toInt());
    return ids;
}

bool f_XlsSelect::eventFilter(QObject* watched, QEvent* event)
{
    // Works on the press, before the list sees it. Left clicks fall through to the base class and
    // toggle rows as usual.
    if (watched == lstFormat->viewport() && event->type() == QEvent::MouseButtonPress) {
        auto* me = static_cast<QMouseEvent*>(event);
        if (me->button() == Qt::RightButton) {
            // The selection menu, only without Shift, Ctrl or Alt; a right click never toggles a row.
            if ((me->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0)
                menuSelectMain->popup(me->globalPosition().toPoint());
            // Swallows the right press with a modifier key too; then nothing happens at all.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The run lets window events through, so this window can be closed and destroyed before
// CreateExcelMain returns; self tells whether members may still be touched. Disabling the window
// keeps its buttons from starting a second run meanwhile. The wait cursor belongs to the
// application and is restored in either case.
void f_XlsSelect::createReports(int mode)
{
    QPointer<f_XlsSelect> self(this);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    setEnabled(false);
    // Read into a local list before the run, so later changes to the rows cannot affect the
    // reports being made.
    const QList<int32_t> ids = GetSelectedChohyoIDs();
    CreateExcelMain(static_cast<int16_t>(mode), yosiki_, ids, this);
    if (self) setEnabled(true);
    QApplication::restoreOverrideCursor();
}

}  // namespace fendle
