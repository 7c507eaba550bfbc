// Keys as the X server delivers them: real presses through the XTEST
// extension to the window that has the input focus, on the window stage, in
// both editions. The offscreen tests make their key events up (X11Keys.h,
// X11Press: the text X11 gives each key) and a made-up Delete carries no
// text, where X11 gives "\x7f" (a drop-down takes that for its keyboard
// search). Here:
//  - each real key carries the key, text and keypad flag X11Press gives it;
//  - every drop-down, list cell, box and number box of every window the
//    stage menus open gets the real key and the made-up one, and must do the
//    same with both; Delete must empty exactly the lists and cells the
//    forms' table names (ClearedChoices.h, the offscreen sweep's table) and
//    Return must move the focus, change no box and show no box as the
//    offscreen Enter sweep's reference does; a press that reaches another
//    widget than the one with the focus fails; every widget left untried is
//    counted by its reason and printed;
//  - the bird colony list's drop-downs empty on Delete and on the keypad's.

#include "display/StageFixture.h"
#include "display/WindowChecks.h"
#include "platform/ui/FieldEdits.h"
#include "support/ClearedChoices.h"
#include "support/EnterBoxes.h"
#include "support/GridTyping.h"
#include "support/ScriptedMessages.h"
#include "support/X11Keys.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <iostream>
#include <memory>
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
        key_ = 0;
        keypad_ = false;
        receiver_.clear();
        receiverObject_ = nullptr;
        if (!xstage::PressKey(key)) return false;
        const bool delivered = QTest::qWaitFor([this] { return released_; }, kHangGuardMs);
        if (delivered && receiverObject_) checkCarried(key);
        return delivered;
    }
    // The presses whose key, text or keypad flag differ from what the
    // emulation of the offscreen tests gives the key (X11Press): one line
    // per key and difference.
    const std::set<QString>& carriedAmiss() const { return amiss_; }
    // The text the press carried, readable ("\x7f" as "\\x7f").
    QString text() const { return readable(text_); }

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
            const auto* k = static_cast<QKeyEvent*>(e);
            text_ = k->text();
            key_ = k->key();
            keypad_ = k->modifiers().testFlag(Qt::KeypadModifier);
            receiver_ = WidgetName(static_cast<QWidget*>(o));
            receiverObject_ = o;
        }
        if (e->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(e)->isAutoRepeat()) released_ = true;
        return false;
    }

private:
    // The press as the emulation of the offscreen tests makes it.
    static X11KeyPress emulated(xstage::Key key)
    {
        switch (key) {
        case xstage::Key::Delete: return X11Press(X11Key::Delete);
        case xstage::Key::KeypadDelete: return X11Press(X11Key::KeypadDelete);
        case xstage::Key::Return: return X11Press(X11Key::Return);
        case xstage::Key::KeypadEnter: return X11Press(X11Key::KeypadEnter);
        case xstage::Key::Tab: return X11Press(X11Key::Tab);
        case xstage::Key::Digit1: return {Qt::Key_1, Qt::NoModifier, QStringLiteral("1")};
        case xstage::Key::Digit2: return {Qt::Key_2, Qt::NoModifier, QStringLiteral("2")};
        case xstage::Key::Digit3: return {Qt::Key_3, Qt::NoModifier, QStringLiteral("3")};
        }
        return {Qt::Key_unknown, Qt::NoModifier, QString()};
    }
    void checkCarried(xstage::Key key)
    {
        const X11KeyPress e = emulated(key);
        const QString name = xstage::KeyName(key);
        if (key_ != e.key) amiss_.insert(QStringLiteral("%1: key 0x%2, the emulation 0x%3").arg(name).arg(key_, 0, 16).arg(int(e.key), 0, 16));
        if (text_ != e.text)
            amiss_.insert(QStringLiteral("%1: text \"%2\", the emulation \"%3\"").arg(name, readable(text_), readable(e.text)));
        if (keypad_ != e.modifiers.testFlag(Qt::KeypadModifier))
            amiss_.insert(QStringLiteral("%1: %2 keypad flag, the emulation %3").arg(name, keypad_ ? QStringLiteral("a") : QStringLiteral("no"),
                                                                                     e.modifiers.testFlag(Qt::KeypadModifier) ? QStringLiteral("one") : QStringLiteral("none")));
    }
    static QString readable(const QString& text)
    {
        QString out;
        for (QChar c : text) out += c.unicode() < 0x20 || c.unicode() == 0x7f ? QStringLiteral("\\x%1").arg(static_cast<int>(c.unicode()), 2, 16, QChar(u'0')) : QString(c);
        return out;
    }

    bool released_ = false;
    int key_ = 0;
    bool keypad_ = false;
    std::set<QString> amiss_;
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

// The keyboard focus on a widget, its window active with the X input focus
// (bounded by the hang guard): the window manager gives the focus back to
// the menu when an earlier copy of the window closes.
bool FocusOn(QWidget* w)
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
    static bool focusOn(QWidget* w) { return FocusOn(w); }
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

// Why a widget of the sweep was left untried: counted per reason, printed
// with the first widgets of each reason.
class Skips {
public:
    void add(const QString& reason, const QString& window, const QString& widget)
    {
        QStringList& w = skipped_[reason];
        if (w.size() < 5) w << window + u' ' + widget;
        ++count_[reason];
    }
    int count(const QString& reason) const { return count_.count(reason) ? count_.at(reason) : 0; }
    void print() const
    {
        std::cout << "skipped by the real-key sweep:" << (count_.empty() ? " none" : "") << "\n";
        for (const auto& [reason, n] : count_)
            std::cout << "  " << reason.toStdString() << ": " << n << " (" << skipped_.at(reason).join(QStringLiteral(", ")).toStdString()
                      << (n > 5 ? ", …" : "") << ")\n";
    }

private:
    std::map<QString, int> count_;
    std::map<QString, QStringList> skipped_;
};
const QString kNoChoice = QStringLiteral("the choice was not taken");
const QString kGone = QStringLiteral("the made-up key closed or disabled it");
const QString kNoFocus = QStringLiteral("the focus could not be given to it");
const QString kNotDelivered = QStringLiteral("the real press never came back");
const QString kFocusLost = QStringLiteral("the focus left it during the press");
const QString kActivationLost = QStringLiteral("the window lost its activation");

// Every drop-down outside the grids and every list cell of the first row of
// an entry grid (a choice made, then Delete), every box (Return, and Tab in
// the first box of a window) and the first number box of each window (the
// digits 1 2 3 typed): the real key does what the made-up key does, Delete
// empties what the forms' table says, Return does what the offscreen Enter
// sweep's reference (Return without text) does, and each real press reaches
// the widget with the focus. What differs is one line of the table.
TEST_P(RealKeysTest, ARealKeyDoesWhatTheMadeUpKeyDoes)
{
    ScriptedMessages boxes;
    KeyWatch keys;
    Skips skips;
    const std::set<QString> clearedLists = ListsEmptiedOnDelete(dam());
    const std::set<QString> clearedCells = CellsEmptiedOnDelete(dam());
    std::map<QString, std::set<QString>> differ;  // window → what differs
    std::map<QString, int> moved;                   // window → boxes whose real Return moved the focus
    int lists = 0, cells = 0, returns = 0, numbers = 0;
    // A real press of key to w: false (and the reason counted) when it could
    // not be tried; a press that went to another widget is a finding.
    const auto pressOn = [&](const QString& window, QWidget* w, xstage::Key key) {
        // Return and Tab move the focus on by themselves.
        const bool moves = key == xstage::Key::Return || key == xstage::Key::Tab;
        if (!focusOn(w)) {
            skips.add(kNoFocus, window, WidgetName(w));
            return false;
        }
        keys.watch(w);
        if (!keys.press(key)) {
            skips.add(kNotDelivered, window, WidgetName(w));
            return false;
        }
        if (!keys.wentTo(w)) {
            differ[window].insert(QStringLiteral("%1: a real %2 went to %3").arg(WidgetName(w), xstage::KeyName(key), keys.receiver()));
            return false;
        }
        if (!moves && keys.lostFocus()) {
            skips.add(kFocusLost, window, WidgetName(w));
            return false;
        }
        // The window manager may take the window's activation away (the
        // focus given back to a menu late): not a key's doing.
        if (!w->window()->isActiveWindow()) {
            skips.add(kActivationLost, window, WidgetName(w));
            return false;
        }
        return true;
    };
    const auto emptied = [](bool e) { return e ? QStringLiteral("empties") : QStringLiteral("keeps"); };
    // The shared sheets are out of the tables of what Delete empties, as in
    // the offscreen sweep.
    const auto tabled = [](const QString& window) { return !SharedSheetNames().count(window); };
    QStringList unopened;  // windows the walk reached that did not open: nothing of them was tried
    WalkStageWindows(db->survey(), dam(), [&](const QString& name, const std::function<WalkedWindow()>& open) {
        WalkedWindow o = openActive(open);
        if (!o.window) {
            // A previous survey's species rows open from its catalogue: a
            // project whose catalogue lists no survey has none to open.
            const auto* catalogue = o.before.empty() ? nullptr : qobject_cast<Bun_Catalog*>(o.before.front().data());
            if (!catalogue || catalogue->SS1->DataRowCnt() > 0) unopened << name;
            CloseWalked(o);
            return;
        }
        QWidget* w = o.window;
        // Drop-downs: Delete.
        for (QComboBox* c : w->findChildren<QComboBox*>()) {
            if (!usable(c) || c->isEditable() || c->count() < 1 || InItemView(c, w)) continue;
            const int pick = std::min(1, c->count() - 1);
            choose(c, pick);
            if (c->currentIndex() != pick) {
                skips.add(kNoChoice, name, WidgetName(c));
                continue;
            }
            QTest::keyClick(c, Qt::Key_Delete);
            const bool madeUp = c->currentIndex() == -1;
            if (!usable(c)) {
                skips.add(kGone, name, WidgetName(c));
                continue;
            }
            choose(c, pick);
            if (c->currentIndex() != pick) {
                skips.add(kNoChoice, name, WidgetName(c));
                continue;
            }
            if (!pressOn(name, c, xstage::Key::Delete)) continue;
            const bool real = c->currentIndex() == -1;
            ++lists;
            if (madeUp != real)
                differ[name].insert(QStringLiteral("%1: the made-up Delete %2 it, a real Delete (text \"%3\") %4 it")
                                        .arg(WidgetName(c), emptied(madeUp), keys.text(), emptied(real)));
            const bool listed = clearedLists.count(name + u' ' + c->objectName()) > 0;
            if (tabled(name) && real != listed)
                differ[name].insert(QStringLiteral("%1: a real Delete %2 it, the table of lists a form empties says it %3")
                                        .arg(WidgetName(c), emptied(real), emptied(listed)));
        }
        // The list cells of the first row of each entry grid: Delete.
        for (SpreadGrid* g : w->findChildren<SpreadGrid*>()) {
            if (g->OperationMode() == OperationReadOnly || g->OperationMode() == OperationSingle || !usable(g) || g->MaxRows() < 1) continue;
            for (int col = 1; col <= g->MaxCols(); ++col) {
                if (g->CellTypeAt(col, 1) != CellTypeComboBox || !g->IsEditable(col, 1) || g->ComboListAt(col, 1).isEmpty()) continue;
                const QString cell = QStringLiteral("%1 column %2 (%3)").arg(g->objectName()).arg(col).arg(GridColumnHeading(g, col));
                const int pick = g->ComboListAt(col, 1).size() > 1 ? 1 : 0;
                ChooseCell(g, col, 1, pick, true);
                if (g->ComboCurSelAt(col, 1) != pick) {
                    skips.add(kNoChoice, name, cell);
                    continue;
                }
                if (!focusOn(g)) {
                    skips.add(kNoFocus, name, cell);
                    continue;
                }
                QTest::keyClick(g, Qt::Key_Delete);
                const bool madeUp = g->ComboCurSelAt(col, 1) == -1;
                ChooseCell(g, col, 1, pick, true);
                if (g->ComboCurSelAt(col, 1) != pick || g->ActiveCol() != col || g->ActiveRow() != 1) {
                    skips.add(kNoChoice, name, cell);
                    continue;
                }
                if (!pressOn(name, g, xstage::Key::Delete)) continue;
                const bool real = g->ComboCurSelAt(col, 1) == -1;
                ++cells;
                if (madeUp != real)
                    differ[name].insert(QStringLiteral("%1: the made-up Delete %2 the cell, a real Delete (text \"%3\") %4 it")
                                            .arg(cell, emptied(madeUp), keys.text(), emptied(real)));
                const bool listed = clearedCells.count(name + u' ' + g->objectName() + u':' + GridColumnHeading(g, col)) > 0;
                if (tabled(name) && real != listed)
                    differ[name].insert(QStringLiteral("%1: a real Delete %2 the cell, the table of cells a form empties says it %3")
                                            .arg(cell, emptied(real), emptied(listed)));
            }
        }
        // Boxes: Return, against the reference the offscreen Enter sweep
        // takes (Return without text: where the focus goes, what every box
        // shows, how many boxes come up), and Tab in the first box against
        // the made-up Tab.
        const QList<QWidget*> fields = EnterBoxes(w);
        bool tabTried = false, digitsTried = false;
        for (QLineEdit* e : w->findChildren<QLineEdit*>()) {
            if (!usable(e) || e->isReadOnly() || InItemView(e, w) || !(e->focusPolicy() & Qt::TabFocus)) continue;
            for (const xstage::Key key : {xstage::Key::Return, xstage::Key::Tab}) {
                if (key == xstage::Key::Tab && tabTried) continue;
                e->setFocus();
                QApplication::processEvents();
                if (QApplication::focusWidget() != e) {
                    skips.add(kNoFocus, name, WidgetName(e));
                    break;
                }
                const int before = boxes.count();
                if (key == xstage::Key::Return) QTest::sendKeyEvent(QTest::Click, e, Qt::Key_Return, QString(), Qt::NoModifier);
                else QTest::keyClick(e, Qt::Key_Tab);
                QApplication::processEvents();
                QWidget* madeUp = QApplication::focusWidget();
                const QStringList madeUpValues = BoxValues(fields);
                const int madeUpBoxes = boxes.count() - before;
                if (!usable(e)) {
                    skips.add(kGone, name, WidgetName(e));
                    break;
                }
                const int again = boxes.count();
                if (!pressOn(name, e, key)) break;
                QApplication::processEvents();
                QWidget* real = QApplication::focusWidget();
                const int realBoxes = boxes.count() - again;
                if (key == xstage::Key::Tab) tabTried = true;
                const QString from = madeUp ? WidgetName(madeUp) : QStringLiteral("nothing");
                const QString to = real ? WidgetName(real) : QStringLiteral("nothing");
                if (madeUp != real)
                    differ[name].insert(QStringLiteral("%1: the made-up %2 goes to %3, a real %2 (text \"%4\") to %5")
                                            .arg(WidgetName(e), xstage::KeyName(key), from, keys.text(), to));
                if (key != xstage::Key::Return) continue;
                ++returns;
                if (real != e) ++moved[name];
                if (BoxValues(fields) != madeUpValues)
                    differ[name].insert(QStringLiteral("%1: a real Return changes what the boxes show").arg(WidgetName(e)));
                if (realBoxes != madeUpBoxes)
                    differ[name].insert(QStringLiteral("%1: a real Return shows %2 message boxes, Return without text %3")
                                            .arg(WidgetName(e))
                                            .arg(realBoxes)
                                            .arg(madeUpBoxes));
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
            bool pressed = true;
            for (const xstage::Key key : {xstage::Key::Digit1, xstage::Key::Digit2, xstage::Key::Digit3})
                pressed = pressed && pressOn(name, e, key);
            if (!pressed) continue;
            ++numbers;
            if (e->text() != madeUp)
                differ[name].insert(QStringLiteral("%1: the made-up 1 2 3 give \"%2\", real presses \"%3\"").arg(WidgetName(e), madeUp, e->text()));
        }
        CloseWalked(o);
    });
    std::cout << "tried with real keys: " << lists << " drop-downs, " << cells << " list cells, " << returns << " boxes (Return), "
              << numbers << " number boxes\n";
    skips.print();
    EXPECT_TRUE(unopened.isEmpty()) << "windows that did not open: " << unopened.join(u' ').toStdString();
    EXPECT_GT(lists, 20);
    EXPECT_GT(cells, 20);
    EXPECT_GT(returns, 50);
    EXPECT_GE(numbers, 5);
    // As the offscreen Enter sweep: in the windows of every group some box
    // moves the focus on (a real) Enter.
    for (const QString& prefix : EnterGroupPrefixes(dam())) {
        int group = 0;
        for (const auto& [window, count] : moved)
            if (window.startsWith(prefix)) group += count;
        EXPECT_GT(group, 0) << "no box of the " << prefix.toStdString() << " windows moves on a real Return";
    }
    // Each real key carried what the offscreen tests' emulation gives it.
    EXPECT_TRUE(keys.carriedAmiss().empty()) << "real keys that carry other than their emulation (X11Press):\n  "
                                             << QStringList(keys.carriedAmiss().begin(), keys.carriedAmiss().end()).join(QStringLiteral("\n  ")).toStdString();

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
    EXPECT_TRUE(failing.isEmpty()) << "real keys that do not do what the made-up keys and the tables say:\n  "
                                   << failing.join(QStringLiteral("\n  ")).toStdString();
}

// Each key of the keyboard the tests press, pressed for real into a box:
// the event carries the key, the text and the keypad flag the emulation of
// the offscreen tests gives it (X11Press; a digit itself).
TEST(RealKeyTextTest, EachRealKeyCarriesWhatItsEmulationGivesIt)
{
    ASSERT_TRUE(xstage::StageError().isEmpty()) << "the window stage did not start: " << xstage::StageError().toStdString();
    const std::unique_ptr<QLineEdit> box = std::make_unique<QLineEdit>();
    box->setObjectName(QStringLiteral("txtKeys"));
    box->resize(300, 30);
    box->show();
    box->activateWindow();
    ASSERT_TRUE(WaitActive(box.get()));
    KeyWatch keys;
    const xstage::Key all[] = {xstage::Key::Delete, xstage::Key::KeypadDelete, xstage::Key::Return, xstage::Key::KeypadEnter,
                               xstage::Key::Tab,    xstage::Key::Digit1,       xstage::Key::Digit2, xstage::Key::Digit3};
    for (const xstage::Key key : all) {
        SCOPED_TRACE(xstage::KeyName(key).toStdString());
        ASSERT_TRUE(FocusOn(box.get()));
        ASSERT_TRUE(keys.press(key)) << "the application never had the release";
        EXPECT_TRUE(keys.wentTo(box.get())) << "the press went to " << keys.receiver().toStdString();
    }
    EXPECT_TRUE(keys.carriedAmiss().empty()) << QStringList(keys.carriedAmiss().begin(), keys.carriedAmiss().end()).join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Editions, RealKeysTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
