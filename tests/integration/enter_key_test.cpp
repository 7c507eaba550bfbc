// The Enter keys as the X server delivers them, in every box of every window
// the stage menus of the sample survey open, in both editions: Return and
// the keypad's Enter both carry the text "\r" (the keypad's with the keypad
// modifier). In each box a Return without text is pressed first, as the
// reference; then, in the box focused again, Return with "\r" and the
// keypad's Enter with "\r" must do just what it did: the focus goes to the
// same box (the next one, for a box that takes Enter), no box changes its
// value, and as many messages come up. A box that took the text for typing,
// or a search, differs from the reference. The walk must find boxes that
// take Enter in the windows of every group.

#include "SampleWindowWalk.h"
#include "support/ScriptedMessages.h"
#include "support/TestEnv.h"
#include "support/X11Keys.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace fendle::test {
namespace {

// The boxes of a window a person types or chooses in, outside its grids, in
// the order built: line edits (not those inside a list or a spin box), lists
// and spin boxes that are shown, enabled and reached by Tab.
QList<QWidget*> enterBoxes(QWidget* w)
{
    QList<QWidget*> boxes;
    for (QWidget* b : w->findChildren<QWidget*>()) {
        const bool line = qobject_cast<QLineEdit*>(b) && !qobject_cast<QComboBox*>(b->parentWidget()) &&
                          !qobject_cast<QAbstractSpinBox*>(b->parentWidget());
        if (!line && !qobject_cast<QComboBox*>(b) && !qobject_cast<QAbstractSpinBox*>(b)) continue;
        bool inGrid = false;
        for (QWidget* p = b->parentWidget(); p && p != w; p = p->parentWidget())
            if (qobject_cast<SpreadGrid*>(p)) inGrid = true;
        if (inGrid || !b->isVisible() || !b->isEnabled() || !(b->focusPolicy() & Qt::TabFocus)) continue;
        if (auto* e = qobject_cast<QLineEdit*>(b); e && e->isReadOnly()) continue;
        boxes << b;
    }
    return boxes;
}

// What each box of the window shows.
QStringList boxValues(const QList<QWidget*>& boxes)
{
    QStringList v;
    for (QWidget* b : boxes) {
        if (auto* e = qobject_cast<QLineEdit*>(b)) v << e->text();
        else if (auto* c = qobject_cast<QComboBox*>(b)) v << QString::number(c->currentIndex()) + u':' + c->currentText();
        else if (auto* s = qobject_cast<QAbstractSpinBox*>(b)) v << s->text();
    }
    return v;
}

// The box of boxes that holds the focus (a part of it counts as the box);
// nullptr when the focus is elsewhere.
QWidget* focusedBox(const QList<QWidget*>& boxes)
{
    for (QWidget* f = QApplication::focusWidget(); f; f = f->parentWidget())
        if (boxes.contains(f)) return f;
    return nullptr;
}

// What an Enter key in a box did.
struct EnterOutcome {
    QString focus;  // the box with the focus after it ("-" none, "=" the same box)
    QStringList values;
    int messages = 0;
    bool operator==(const EnterOutcome& o) const { return focus == o.focus && values == o.values && messages == o.messages; }
};

std::string DescribeEnter(const EnterOutcome& o)
{
    return ("focus " + o.focus + ", " + QString::number(o.messages) + " messages, values [" + o.values.join(u'|') + u']').toStdString();
}

class EnterKeyTest : public SampleWindowWalk {};

TEST_P(EnterKeyTest, EnterAsTheXServerGivesItDoesWhatTheKeyDoesInEveryBox)
{
    ScriptedMessages boxes;
    std::map<QString, int> moved;  // per window: the boxes whose Enter moved the focus
    std::set<QString> walked;
    walk([&](const QString& name, const std::function<WalkedWindow()>& open) {
        SCOPED_TRACE(name.toStdString());
        WalkedWindow o = open();
        if (!o.window) {
            CloseWalked(o);
            return;
        }
        walked.insert(name);
        o.window->activateWindow();
        ASSERT_TRUE(WaitActive(o.window)) << "the window does not become active";
        const QList<QWidget*> fields = enterBoxes(o.window);
        for (QWidget* box : fields) {
            if (!o.window) break;
            SCOPED_TRACE(box->objectName().toStdString());
            // One Enter key pressed in the box with the focus.
            const auto press = [&](const std::function<void(QWidget*)>& key) -> std::optional<EnterOutcome> {
                box->setFocus(Qt::OtherFocusReason);
                QApplication::processEvents();
                if (focusedBox(fields) != box) return std::nullopt;
                const int before = boxes.count();
                key(QApplication::focusWidget());
                QApplication::processEvents();
                if (!o.window) return EnterOutcome{QStringLiteral("closed"), {}, boxes.count() - before};
                QWidget* now = focusedBox(fields);
                return EnterOutcome{now == box ? QStringLiteral("=") : now ? now->objectName() : QStringLiteral("-"), boxValues(fields),
                                    boxes.count() - before};
            };
            const std::optional<EnterOutcome> reference =
                press([](QWidget* w) { QTest::sendKeyEvent(QTest::Click, w, Qt::Key_Return, QString(), Qt::NoModifier); });
            if (!reference || !o.window) continue;  // a box that takes no focus
            if (reference->focus != QStringLiteral("=")) ++moved[name];
            for (X11Key k : {X11Key::Return, X11Key::KeypadEnter}) {
                if (!o.window) break;
                const std::optional<EnterOutcome> x11 = press([k](QWidget* w) { X11KeyClick(w, k); });
                ASSERT_TRUE(x11.has_value()) << "the box took the focus once, not again";
                EXPECT_EQ(*x11, *reference) << X11KeyName(k) << " with \"\\r\": " << DescribeEnter(*x11) << "\n  without text: " << DescribeEnter(*reference);
            }
        }
        CloseWalked(o);
    });
    // The forms of every group move on Enter: a walk that finds no such box
    // in a group's windows has lost its way.
    std::vector<const char*> groups = {"Gyo_", "Tei_", "Syo_", "Cho_", "Ryo_", "Kon_"};
    if (dam()) groups.push_back("Ptn_");
    for (const char* prefix : groups) {
        int group = 0;
        for (const auto& [window, count] : moved)
            if (window.startsWith(QLatin1String(prefix))) group += count;
        EXPECT_GT(group, 0) << "no box of the " << prefix << " windows moves on Enter, over " << walked.size() << " windows";
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, EnterKeyTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
