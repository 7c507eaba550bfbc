// Keys as the X server delivers them: real presses through the XTEST
// extension to the window that has the input focus, on the window stage, in
// both editions. The offscreen tests make their key events up, and a made-up
// Delete carries no text, where X11 gives "\x7f" (a drop-down takes that for
// its keyboard search): here every drop-down, list cell, box and number box
// of every window the stage menus open gets the real key and the made-up
// one, and must do the same with both; the bird colony list's drop-downs empty on the
// Delete key and on the keypad's.

#include "display/StageFixture.h"
#include "display/WindowChecks.h"
#include "platform/ui/FieldEdits.h"
#include "support/GridTyping.h"
#include "support/ScriptedMessages.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <iostream>
#include <vector>

namespace fendle::test {
namespace {

// Sees the keys the application gets: the text of the last press and
// whether its release has come.
class KeyWatch : public QObject {
public:
    KeyWatch() { qApp->installEventFilter(this); }
    ~KeyWatch() override { qApp->removeEventFilter(this); }
    // One real press and release of the key; true once the application has
    // had the release (bounded by the hang guard).
    bool press(xstage::Key key)
    {
        released_ = false;
        text_.clear();
        receiver_.clear();
        receiverObject_ = nullptr;
        if (!xstage::PressKey(key)) return false;
        return QTest::qWaitFor([this] { return released_; }, kHangGuardMs);
    }
    // The text the press carried, readable ("\x7f" as "\\x7f").
    QString text() const
    {
        QString out;
        for (QChar c : text_) out += c.unicode() < 0x20 || c.unicode() == 0x7f ? QStringLiteral("\\x%1").arg(static_cast<int>(c.unicode()), 2, 16, QChar(u'0')) : QString(c);
        return out;
    }

    // The widget the last press went to first.
    const QString& receiver() const { return receiver_; }
    bool wentTo(const QObject* o) const { return receiverObject_ == o; }
    // Watches a widget for the loss of its focus (the window manager moving
    // the focus while keys are typed); lostFocus() says whether it came.
    void watch(const QObject* o)
    {
        watched_ = o;
        lost_ = false;
    }
    bool lostFocus() const { return lost_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::FocusOut && o == watched_) lost_ = true;
        // The window has the press first, then the widget with the focus.
        if (e->type() == QEvent::KeyPress && !receiverObject_ && o->isWidgetType()) {
            text_ = static_cast<QKeyEvent*>(e)->text();
            receiver_ = WidgetName(static_cast<QWidget*>(o));
            receiverObject_ = o;
        }
        if (e->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(e)->isAutoRepeat()) released_ = true;
        return false;
    }

private:
    bool released_ = false;
    QString text_;
    QString receiver_;
    const QObject* receiverObject_ = nullptr;
    const QObject* watched_ = nullptr;
    bool lost_ = false;
};

// The windows where a real key did not do what the made-up one does when
// the stage was set up (the window's name). Their lines are printed, not
// failed, until the window is mended; an entry whose window finds nothing
// any more fails, so that the list only shrinks.
struct KnownKeyFinding {
    int editions;
    const char16_t* window;
};
const std::vector<KnownKeyFinding> kKnownKeyFindings = {};

class RealKeysTest : public StageTest {
protected:
    // Opens a window afresh, active, with the X input focus.
    WalkedWindow openActive(const std::function<WalkedWindow()>& open)
    {
        WalkedWindow o = open();
        if (!o.window) return o;
        o.window->activateWindow();
        EXPECT_TRUE(WaitActive(o.window)) << o.window->objectName().toStdString() << " did not become active";
        return o;
    }
    static void choose(QComboBox* c, int index)
    {
        c->setFocus();
        c->setCurrentIndex(index);
        Q_EMIT c->activated(index);
        QApplication::processEvents();
    }
    static bool usable(const QWidget* w) { return w->isVisible() && w->isEnabled(); }
    // The keyboard focus on a widget, its window active with the X input
    // focus (bounded by the hang guard): the window manager gives the focus
    // back to the menu when an earlier copy of the window closes.
    static bool focusOn(QWidget* w)
    {
        return QTest::qWaitFor(
            [w] {
                if (!w->window()->isActiveWindow()) {
                    xstage::FocusWindow(w->window()->winId());
                    return false;
                }
                if (QApplication::focusWidget() != w) w->setFocus(Qt::OtherFocusReason);
                return QApplication::focusWidget() == w;
            },
            kHangGuardMs);
    }
    void colonyListsEmptyOn(xstage::Key key);
};

// The colony list's drop-downs that the form empties on Delete; the first
// and the third (河川環境縦断区分, 左右岸) are open on every colony.
const char16_t* const kColonyLists[] = {u"Cmb_Judan_Kubun", u"Cmb_SKubun", u"Cmb_Sayu", u"Combo4(0)", u"Combo4(1)"};
constexpr int kBirdGroup = 4;

// Each drop-down of the colony list that can be used, in the list opened
// afresh, given a choice and then a real press of the key: it is empty.
void RealKeysTest::colonyListsEmptyOn(xstage::Key key)
{
    ScriptedMessages boxes;
    KeyWatch keys;
    int tried = 0;
    WalkStageWindows(
        db->survey(), dam(),
        [&](const QString& name, const std::function<WalkedWindow()>& open) {
            if (name != QStringLiteral("Cho_Bunpu")) return;
            for (const char16_t* list : kColonyLists) {
                const QString listName = QString::fromUtf16(list);
                SCOPED_TRACE(listName.toStdString());
                WalkedWindow o = openActive(open);
                ASSERT_TRUE(o.window);
                auto* c = o.window->findChild<QComboBox*>(listName);
                ASSERT_NE(c, nullptr);
                if (!usable(c) || c->count() < 1) {
                    EXPECT_FALSE(list == kColonyLists[0] || list == kColonyLists[2]) << "cannot be used";
                    CloseWalked(o);
                    continue;
                }
                ++tried;
                choose(c, std::min(1, c->count() - 1));
                ASSERT_GE(c->currentIndex(), 0);
                ASSERT_TRUE(focusOn(c)) << "the focus is on "
                                        << (QApplication::focusWidget() ? WidgetName(QApplication::focusWidget()).toStdString() : "nothing")
                                        << ", the active window "
                                        << (QApplication::activeWindow() ? WidgetName(QApplication::activeWindow()).toStdString() : "none");
                ASSERT_TRUE(keys.press(key)) << "the application never had the release of " << xstage::KeyName(key).toStdString();
                EXPECT_TRUE(keys.wentTo(c)) << "the press went to " << keys.receiver().toStdString();
                EXPECT_EQ(c->currentIndex(), -1) << "keeps \"" << c->currentText().toStdString() << "\" after a real "
                                                 << xstage::KeyName(key).toStdString() << " (text \"" << keys.text().toStdString()
                                                 << "\", to " << keys.receiver().toStdString() << ")";
                CloseWalked(o);
            }
        },
        [](const SampleProject& p) { return p.group == kBirdGroup; });
    EXPECT_GE(tried, 2);
}

// The keypad's Delete carries no text: the form has it.
TEST_P(RealKeysTest, TheKeypadDeleteEmptiesTheColonyListsDropDowns) { colonyListsEmptyOn(xstage::Key::KeypadDelete); }

// The Delete key carries "\x7f", which a drop-down takes for its keyboard
// search unless the form has the key first.
TEST_P(RealKeysTest, TheDeleteKeyEmptiesTheColonyListsDropDowns) { colonyListsEmptyOn(xstage::Key::Delete); }

// Every drop-down outside the grids and every list cell of the first row of
// an entry grid (a choice made, then Delete), every box
// (Return, and Tab in the first box of a window) and the first number box of
// each window (the digits 1 2 3 typed): the real key does what the made-up
// key does. What differs is one line of the table.
TEST_P(RealKeysTest, ARealKeyDoesWhatTheMadeUpKeyDoes)
{
    ScriptedMessages boxes;
    KeyWatch keys;
    std::map<QString, std::set<QString>> differ;  // window → what differs
    int lists = 0, cells = 0, moves = 0, numbers = 0;
    WalkStageWindows(db->survey(), dam(), [&](const QString& name, const std::function<WalkedWindow()>& open) {
        WalkedWindow o = openActive(open);
        if (!o.window) {
            CloseWalked(o);
            return;
        }
        QWidget* w = o.window;
        // Drop-downs: Delete.
        for (QComboBox* c : w->findChildren<QComboBox*>()) {
            if (!usable(c) || c->isEditable() || c->count() < 1 || InItemView(c, w)) continue;
            const int pick = std::min(1, c->count() - 1);
            choose(c, pick);
            if (c->currentIndex() != pick) continue;
            QTest::keyClick(c, Qt::Key_Delete);
            const bool madeUp = c->currentIndex() == -1;
            if (!usable(c)) continue;
            choose(c, pick);
            if (c->currentIndex() != pick || !focusOn(c)) continue;
            keys.watch(c);
            if (!keys.press(xstage::Key::Delete) || !keys.wentTo(c) || keys.lostFocus()) continue;
            const bool real = c->currentIndex() == -1;
            ++lists;
            if (madeUp != real)
                differ[name].insert(QStringLiteral("%1: the made-up Delete %2 it, a real Delete (text \"%3\") %4")
                                    .arg(WidgetName(c), madeUp ? QStringLiteral("empties") : QStringLiteral("keeps"), keys.text(),
                                         real ? QStringLiteral("empties it") : QStringLiteral("keeps it")));
        }
        // The list cells of the first row of each entry grid: Delete.
        for (SpreadGrid* g : w->findChildren<SpreadGrid*>()) {
            if (g->OperationMode() == OperationReadOnly || g->OperationMode() == OperationSingle || !usable(g) || g->MaxRows() < 1) continue;
            for (int col = 1; col <= g->MaxCols(); ++col) {
                if (g->CellTypeAt(col, 1) != CellTypeComboBox || !g->IsEditable(col, 1) || g->ComboListAt(col, 1).isEmpty()) continue;
                const int pick = g->ComboListAt(col, 1).size() > 1 ? 1 : 0;
                ChooseCell(g, col, 1, pick, true);
                if (g->ComboCurSelAt(col, 1) != pick || !focusOn(g)) continue;
                QTest::keyClick(g, Qt::Key_Delete);
                const bool madeUp = g->ComboCurSelAt(col, 1) == -1;
                ChooseCell(g, col, 1, pick, true);
                if (g->ComboCurSelAt(col, 1) != pick || !focusOn(g) || g->ActiveCol() != col || g->ActiveRow() != 1) continue;
                keys.watch(g);
                if (!keys.press(xstage::Key::Delete) || !keys.wentTo(g) || keys.lostFocus()) continue;
                const bool real = g->ComboCurSelAt(col, 1) == -1;
                ++cells;
                if (madeUp != real)
                    differ[name].insert(QStringLiteral("%1 column %2 (%3): the made-up Delete %4 the cell, a real Delete (text \"%5\") %6")
                                            .arg(g->objectName())
                                            .arg(col)
                                            .arg(GridColumnHeading(g, col), madeUp ? QStringLiteral("empties") : QStringLiteral("keeps"),
                                                 keys.text(), real ? QStringLiteral("empties it") : QStringLiteral("keeps it")));
            }
        }
        // Boxes: Return (and Tab in the first), from the box back to it.
        bool tabTried = false, digitsTried = false;
        for (QLineEdit* e : w->findChildren<QLineEdit*>()) {
            if (!usable(e) || e->isReadOnly() || InItemView(e, w) || !(e->focusPolicy() & Qt::TabFocus)) continue;
            for (const xstage::Key key : {xstage::Key::Return, xstage::Key::Tab}) {
                if (key == xstage::Key::Tab && tabTried) continue;
                e->setFocus();
                QApplication::processEvents();
                if (QApplication::focusWidget() != e) break;
                QTest::keyClick(e, key == xstage::Key::Return ? Qt::Key_Return : Qt::Key_Tab);
                QWidget* madeUp = QApplication::focusWidget();
                if (!usable(e)) break;
                if (!focusOn(e) || !keys.press(key) || !keys.wentTo(e)) break;
                // The window manager may take the window's activation away
                // (the focus given back to a menu late): not a key's doing.
                if (!w->isActiveWindow()) break;
                QWidget* real = QApplication::focusWidget();
                if (key == xstage::Key::Tab) tabTried = true;
                if (real != e) ++moves;
                if ((madeUp == e) != (real == e) || madeUp != real)
                    differ[name].insert(QStringLiteral("%1: the made-up %2 goes to %3, a real %2 (text \"%4\") to %5")
                                        .arg(WidgetName(e), xstage::KeyName(key), madeUp ? WidgetName(madeUp) : QStringLiteral("nothing"),
                                             keys.text(), real ? WidgetName(real) : QStringLiteral("nothing")));
            }
            // The first number box: the digits as typed.
            auto* number = qobject_cast<NumberEdit*>(e);
            if (!number || digitsTried || !usable(e)) continue;
            digitsTried = true;
            e->setFocus();
            e->clear();
            QTest::keyClicks(e, QStringLiteral("123"));
            const QString madeUp = e->text();
            e->clear();
            if (!focusOn(e)) continue;
            keys.watch(e);
            bool pressed = true;
            for (const xstage::Key key : {xstage::Key::Digit1, xstage::Key::Digit2, xstage::Key::Digit3})
                pressed = pressed && keys.press(key) && keys.wentTo(e);
            if (!pressed || keys.lostFocus()) continue;
            ++numbers;
            if (e->text() != madeUp)
                differ[name].insert(QStringLiteral("%1: the made-up 1 2 3 give \"%2\", real presses \"%3\"").arg(WidgetName(e), madeUp, e->text()));
        }
        CloseWalked(o);
    });
    EXPECT_GT(lists, 20);
    EXPECT_GT(cells, 20);
    EXPECT_GT(moves, 50);
    EXPECT_GE(numbers, 5);

    const int edition = dam() ? kDam : kRiver;
    std::set<QString> mended;
    for (const KnownKeyFinding& k : kKnownKeyFindings)
        if (k.editions & edition) mended.insert(QString::fromUtf16(k.window));
    QStringList failing, known;
    for (const auto& [window, lines] : differ)
        for (const QString& l : lines) (mended.count(window) ? known : failing) << window + QStringLiteral(" ") + l;
    for (const QString& window : mended)
        EXPECT_TRUE(differ.count(window)) << window.toStdString() << " finds nothing any more: take it off kKnownKeyFindings";
    if (!known.isEmpty()) std::cout << "known:\n  " << known.join(QStringLiteral("\n  ")).toStdString() << "\n";
    EXPECT_TRUE(failing.isEmpty()) << "real keys that do not do what the made-up keys do:\n  "
                                   << failing.join(QStringLiteral("\n  ")).toStdString();
}

INSTANTIATE_TEST_SUITE_P(Editions, RealKeysTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
