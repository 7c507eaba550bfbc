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
#include "support/EnterBoxes.h"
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
        const QList<QWidget*> fields = EnterBoxes(o.window);
        for (QWidget* box : fields) {
            if (!o.window) break;
            SCOPED_TRACE(box->objectName().toStdString());
            // One Enter key pressed in the box with the focus.
            const auto press = [&](const std::function<void(QWidget*)>& key) -> std::optional<EnterOutcome> {
                box->setFocus(Qt::OtherFocusReason);
                QApplication::processEvents();
                if (FocusedBox(fields) != box) return std::nullopt;
                const int before = boxes.count();
                key(QApplication::focusWidget());
                QApplication::processEvents();
                if (!o.window) return EnterOutcome{QStringLiteral("closed"), {}, boxes.count() - before};
                QWidget* now = FocusedBox(fields);
                return EnterOutcome{now == box ? QStringLiteral("=") : now ? now->objectName() : QStringLiteral("-"), BoxValues(fields),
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
    for (const QString& prefix : EnterGroupPrefixes(dam())) {
        int group = 0;
        for (const auto& [window, count] : moved)
            if (window.startsWith(prefix)) group += count;
        EXPECT_GT(group, 0) << "no box of the " << prefix.toStdString() << " windows moves on Enter, over " << walked.size() << " windows";
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, EnterKeyTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
