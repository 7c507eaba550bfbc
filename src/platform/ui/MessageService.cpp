#include "platform/ui/MessageService.h"

#include "platform/ui/MessageOnBehalf.h"
#include "platform/ui/WindowForward.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QWindow>

namespace fendle {

namespace {

MessageService::Handler& handler()
{
    static MessageService::Handler h;
    return h;
}

QPointer<QWidget>& onBehalf()
{
    static QPointer<QWidget> w;
    return w;
}

// The window a box asks for comes to the front and the title names it.
QWidget* bringAskerForward(QString& title)
{
    QWidget* w = onBehalf().data();
    if (!w || !w->isVisible()) return nullptr;
    w = w->window();
    BringWindowForward(w);
    const QString name = w->windowTitle();
    if (!name.isEmpty() && name != title) title = name + QStringLiteral(" - ") + title;
    return w;
}

QList<int> answersOf(int buttons)
{
    switch (buttons) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
    }
}

QString captionOf(int answer)
{
    switch (answer) {
    case vbOK: return QStringLiteral("OK");
    case vbCancel: return QStringLiteral("キャンセル");
    case vbAbort: return QStringLiteral("中止(&A)");
    case vbRetry: return QStringLiteral("再試行(&R)");
    case vbIgnore: return QStringLiteral("無視(&I)");
    case vbYes: return QStringLiteral("はい(&Y)");
    case vbNo: return QStringLiteral("いいえ(&N)");
    default: return QString();
    }
}

// A box is sized to its text and buttons; a title longer than they are
// would be cut in the title bar. The box is made as wide as its title with
// the title bar's icon and buttons beside it.
void keepTitleWhole(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid || box.windowTitle().isEmpty()) return;
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const QFontMetrics fm(titleFont);
    const int width = fm.horizontalAdvance(box.windowTitle()) + 8 * fm.height();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

}  // namespace

MessageOnBehalf::MessageOnBehalf(QWidget* window) : previous_(onBehalf()) { onBehalf() = window; }

MessageOnBehalf::~MessageOnBehalf() { onBehalf() = previous_; }

QWidget* MessageOnBehalf::Current() { return onBehalf().data(); }

void MessageService::setHandler(Handler h) { handler() = std::move(h); }
bool MessageService::hasHandler() { return static_cast<bool>(handler()); }

int MessageService::defaultAnswer(int style)
{
    QList<int> answers = answersOf(style & 0x0F);
    int idx = (style & 0xF00) / 256;
    if (idx >= answers.size()) idx = 0;
    return answers[idx];
}

int MessageService::cancelAnswer(int style)
{
    QList<int> answers = answersOf(style & 0x0F);
    if (answers.contains(vbCancel)) return vbCancel;
    if (answers.size() == 1) return answers[0];
    return 0;  // Yes/No and Abort/Retry/Ignore boxes cannot be closed without a choice
}

bool MessageService::answerFits(int style, int answer) { return answersOf(style & 0x0F).contains(answer); }

int MessageService::show(const QString& text, int style, const QString& title)
{
    MessageBoxCall call{text, title.isEmpty() ? QCoreApplication::applicationName() : title, style, 0};
    QWidget* asker = qobject_cast<QApplication*>(QCoreApplication::instance()) ? bringAskerForward(call.title) : nullptr;
    if (handler()) {
        call.answer = handler()(call);
        return call.answer;
    }
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return defaultAnswer(style);

    QMessageBox box;
    box.setWindowTitle(call.title);
    if (asker && asker->windowHandle()) {
        // above the window it asks for, without taking that window's
        // enabled state as a child would
        box.winId();
        if (box.windowHandle()) box.windowHandle()->setTransientParent(asker->windowHandle());
    }
    box.setText(text);
    switch (style & 0xF0) {
    case vbCritical: box.setIcon(QMessageBox::Critical); break;
    case vbQuestion: box.setIcon(QMessageBox::Question); break;
    case vbExclamation: box.setIcon(QMessageBox::Warning); break;
    case vbInformation: box.setIcon(QMessageBox::Information); break;
    default: box.setIcon(QMessageBox::NoIcon); break;
    }
    const QList<int> answers = answersOf(style & 0x0F);
    QHash<QAbstractButton*, int> map;
    const int def = defaultAnswer(style);
    for (int a : answers) {
        QPushButton* b = box.addButton(captionOf(a), a == vbCancel || a == vbNo ? QMessageBox::RejectRole
                                                                                 : QMessageBox::AcceptRole);
        map.insert(b, a);
        if (a == def) box.setDefaultButton(b);
        if (a == cancelAnswer(style)) box.setEscapeButton(b);
    }
    keepTitleWhole(box);
    box.exec();
    auto it = map.find(box.clickedButton());
    return it == map.end() ? cancelAnswer(style) : *it;
}

}  // namespace fendle
