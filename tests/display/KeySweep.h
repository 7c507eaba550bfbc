#pragma once
// The real-key sweep of the window stage (real_keys_test.cpp): real key
// presses through XTEST to the widget with the focus, each check callable
// on any window shown on the stage, so that its self-tests
// (key_sweep_checks_test.cpp) hold small made-up windows to the very code
// the sweep runs over the program's.
//  - KeyWatch: one real press and release; the widget the press went to,
//    and what the press carried against the emulation of the offscreen
//    tests (X11Press of support/X11Keys.h; CarriedAmiss).
//  - KeySweep::sweep: over one window, every usable drop-down outside the
//    grids and every list cell of an entry grid's first row (a choice, then
//    Delete), every box (Return; Tab in the first) and the first number box
//    (the digits 1 2 3): the real key must do what the made-up key does;
//    Delete must empty exactly the lists and cells its tables name (the
//    forms' tables, support/ClearedChoices.h); Return is held to the Enter
//    reference of the offscreen sweep, Return without text (where the focus
//    goes, what every box shows, how many message boxes come up); a press
//    that reaches another widget than the one given the focus is a
//    finding. What differs is one line per window (findings()); a widget
//    left untried is counted by its reason (skips()), and what the sweep
//    came to, tried or not, by kind (listsReached, cellsReached, …).

#include "display/StageFixture.h"
#include "display/WindowChecks.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/SpreadGrid.h"
#include "support/EnterBoxes.h"
#include "support/GridTyping.h"
#include "support/ScriptedMessages.h"
#include "support/StageWindowWalk.h"
#include "support/TestEnv.h"
#include "support/X11Keys.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <iostream>
#include <map>
#include <set>
#include <utility>

namespace fendle::test {

// A key press as the application had it.
struct SeenPress {
    int key = 0;
    QString text;
    bool keypad = false;
};

// A text with its control characters readable ("\x7f" as "\\x7f").
inline QString ReadableKeyText(const QString& text)
{
    QString out;
    for (QChar c : text)
        out += c.unicode() < 0x20 || c.unicode() == 0x7f ? QStringLiteral("\\x%1").arg(static_cast<int>(c.unicode()), 2, 16, QChar(u'0')) : QString(c);
    return out;
}

// The press the emulation of the offscreen tests makes of a key.
inline X11KeyPress EmulatedPress(xstage::Key key)
{
    switch (key) {
    case xstage::Key::Delete: return X11Press(X11Key::Delete);
    case xstage::Key::KeypadDelete: return X11Press(X11Key::KeypadDelete);
    case xstage::Key::Return: return X11Press(X11Key::Return);
    case xstage::Key::KeypadEnter: return X11Press(X11Key::KeypadEnter);
    case xstage::Key::Tab: return X11Press(X11Key::Tab);
    case xstage::Key::Backspace: return {Qt::Key_Backspace, Qt::NoModifier, QStringLiteral("\b")};
    case xstage::Key::Period: return {Qt::Key_Period, Qt::NoModifier, QStringLiteral(".")};
    case xstage::Key::Digit0:
    case xstage::Key::Digit1:
    case xstage::Key::Digit2:
    case xstage::Key::Digit3:
    case xstage::Key::Digit4:
    case xstage::Key::Digit5:
    case xstage::Key::Digit6:
    case xstage::Key::Digit7:
    case xstage::Key::Digit8:
    case xstage::Key::Digit9: {
        const int n = static_cast<int>(key) - static_cast<int>(xstage::Key::Digit0);
        return {static_cast<Qt::Key>(Qt::Key_0 + n), Qt::NoModifier, QString(QChar(u'0' + n))};
    }
    case xstage::Key::LetterE: return {Qt::Key_E, Qt::NoModifier, QStringLiteral("e")};
    case xstage::Key::LetterV: return {Qt::Key_V, Qt::NoModifier, QStringLiteral("v")};
    case xstage::Key::LetterX: return {Qt::Key_X, Qt::NoModifier, QStringLiteral("x")};
    }
    return {Qt::Key_unknown, Qt::NoModifier, QString()};
}

// How a real press of a key differs from its emulation: one line per
// difference (the key, the text, the keypad flag).
inline QStringList CarriedAmiss(xstage::Key key, const SeenPress& seen, const X11KeyPress& e)
{
    QStringList amiss;
    const QString name = xstage::KeyName(key);
    if (seen.key != e.key) amiss << QStringLiteral("%1: key 0x%2, the emulation 0x%3").arg(name).arg(seen.key, 0, 16).arg(int(e.key), 0, 16);
    if (seen.text != e.text)
        amiss << QStringLiteral("%1: text \"%2\", the emulation \"%3\"").arg(name, ReadableKeyText(seen.text), ReadableKeyText(e.text));
    const bool keypad = e.modifiers.testFlag(Qt::KeypadModifier);
    if (seen.keypad != keypad)
        amiss << QStringLiteral("%1: %2 keypad flag, the emulation %3")
                     .arg(name, seen.keypad ? QStringLiteral("a") : QStringLiteral("no"), keypad ? QStringLiteral("one") : QStringLiteral("none"));
    return amiss;
}

// Sees the keys the application gets: the text of the last press and
// whether its release has come.
class KeyWatch : public QObject {
public:
    using Emulation = std::function<X11KeyPress(xstage::Key)>;
    // emulation: what each key's press is held to (the offscreen tests'
    // emulation, EmulatedPress).
    explicit KeyWatch(Emulation emulation = EmulatedPress) : emulation_(std::move(emulation)) { qApp->installEventFilter(this); }
    ~KeyWatch() override { qApp->removeEventFilter(this); }
    // One real press and release of the key; true once the application has
    // had the release (bounded by the hang guard).
    bool press(xstage::Key key)
    {
        released_ = false;
        seen_ = SeenPress();
        receiver_.clear();
        receiverObject_ = nullptr;
        if (!xstage::PressKey(key)) return false;
        const bool delivered = QTest::qWaitFor([this] { return released_; }, kHangGuardMs);
        if (delivered && receiverObject_)
            for (const QString& l : CarriedAmiss(key, seen_, emulation_(key))) amiss_.insert(l);
        return delivered;
    }
    // The presses whose key, text or keypad flag differ from the
    // emulation: one line per key and difference.
    const std::set<QString>& carriedAmiss() const { return amiss_; }
    QString carriedAmissText() const { return QStringList(amiss_.begin(), amiss_.end()).join(QStringLiteral("\n  ")); }
    // The text the press carried, readable.
    QString text() const { return ReadableKeyText(seen_.text); }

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
        // The first widget to have the press (its window is no widget).
        if (e->type() == QEvent::KeyPress && !receiverObject_ && o->isWidgetType()) {
            const auto* k = static_cast<QKeyEvent*>(e);
            seen_ = {k->key(), k->text(), k->modifiers().testFlag(Qt::KeypadModifier)};
            receiver_ = WidgetName(static_cast<QWidget*>(o));
            receiverObject_ = o;
        }
        if (e->type() == QEvent::KeyRelease && !static_cast<QKeyEvent*>(e)->isAutoRepeat()) released_ = true;
        return false;
    }

private:
    Emulation emulation_;
    bool released_ = false;
    SeenPress seen_;
    std::set<QString> amiss_;
    QString receiver_;
    const QObject* receiverObject_ = nullptr;
    const QObject* watched_ = nullptr;
    bool lost_ = false;
};

// The keyboard focus on a widget, its window active with the X input focus
// (bounded by the hang guard): the window manager gives the focus back to
// the menu when an earlier copy of the window closes.
inline bool FocusOn(QWidget* w)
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

inline bool UsableWidget(const QWidget* w) { return w->isVisible() && w->isEnabled(); }

// A choice in a drop-down, as a person makes it.
inline void ChooseInList(QComboBox* c, int index)
{
    c->setFocus();
    c->setCurrentIndex(index);
    Q_EMIT c->activated(index);
    QApplication::processEvents();
}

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
    // Every widget left untried, whatever the reason.
    int total() const
    {
        int n = 0;
        for (const auto& [reason, count] : count_) n += count;
        return n;
    }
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
inline const QString kNoChoice = QStringLiteral("the choice was not taken");
inline const QString kGone = QStringLiteral("the made-up key closed or disabled it");
inline const QString kNoFocus = QStringLiteral("the focus could not be given to it");
inline const QString kNotDelivered = QStringLiteral("the real press never came back");
inline const QString kFocusLost = QStringLiteral("the focus left it during the press");
inline const QString kActivationLost = QStringLiteral("the window lost its activation");

class KeySweep {
public:
    // clearedLists: the drop-downs Delete empties, "window list";
    // clearedCells: the list cells, "window grid:heading"; untabled: the
    // windows out of both tables (their Delete is held to the made-up key
    // only); boxes: the message boxes' script, whose count the Return check
    // reads.
    KeySweep(KeyWatch& keys, const ScriptedMessages& boxes, std::set<QString> clearedLists, std::set<QString> clearedCells,
             std::set<QString> untabled = {})
        : keys_(keys),
          boxes_(boxes),
          clearedLists_(std::move(clearedLists)),
          clearedCells_(std::move(clearedCells)),
          untabled_(std::move(untabled))
    {
    }

    // Every check over a window shown on the stage, named window.
    void sweep(const QString& window, QWidget* w)
    {
        for (QComboBox* c : w->findChildren<QComboBox*>())
            if (UsableWidget(c) && !c->isEditable() && c->count() >= 1 && !InItemView(c, w)) tryList(window, c);
        for (SpreadGrid* g : w->findChildren<SpreadGrid*>())
            if (g->OperationMode() != OperationReadOnly && g->OperationMode() != OperationSingle && UsableWidget(g) && g->MaxRows() >= 1)
                tryCells(window, g);
        tryBoxes(window, w);
    }

    // What differs, by window: one line each.
    const std::map<QString, std::set<QString>>& findings() const { return differ_; }
    // The lines of one window, sorted.
    QStringList findingsOf(const QString& window) const
    {
        const auto it = differ_.find(window);
        return it == differ_.end() ? QStringList() : QStringList(it->second.begin(), it->second.end());
    }
    // The boxes of each window whose real Return moved the focus.
    const std::map<QString, int>& moved() const { return moved_; }
    const Skips& skips() const { return skips_; }
    // What was tried with real keys.
    int lists = 0, cells = 0, returns = 0, numbers = 0;
    // What the sweep came to, tried or left untried (skips()): the
    // drop-downs, the list cells, the boxes and the first number boxes.
    int listsReached = 0, cellsReached = 0, boxesReached = 0, numbersReached = 0;

private:
    bool tabled(const QString& window) const { return !untabled_.count(window); }
    static QString emptied(bool e) { return e ? QStringLiteral("empties") : QStringLiteral("keeps"); }

    // A real press of key to w: false (and the reason counted) when it could
    // not be tried; a press that went to another widget is a finding.
    bool pressOn(const QString& window, QWidget* w, xstage::Key key)
    {
        // Return and Tab move the focus on by themselves.
        const bool moves = key == xstage::Key::Return || key == xstage::Key::Tab;
        if (!FocusOn(w)) {
            skips_.add(kNoFocus, window, WidgetName(w));
            return false;
        }
        keys_.watch(w);
        if (!keys_.press(key)) {
            skips_.add(kNotDelivered, window, WidgetName(w));
            return false;
        }
        if (!keys_.wentTo(w)) {
            differ_[window].insert(QStringLiteral("%1: a real %2 went to %3").arg(WidgetName(w), xstage::KeyName(key), keys_.receiver()));
            return false;
        }
        if (!moves && keys_.lostFocus()) {
            skips_.add(kFocusLost, window, WidgetName(w));
            return false;
        }
        // The window manager may take the window's activation away (the
        // focus given back to a menu late): not a key's doing.
        if (!w->window()->isActiveWindow()) {
            skips_.add(kActivationLost, window, WidgetName(w));
            return false;
        }
        return true;
    }

    // A drop-down: a choice, then Delete.
    void tryList(const QString& window, QComboBox* c)
    {
        ++listsReached;
        const int pick = std::min(1, c->count() - 1);
        ChooseInList(c, pick);
        if (c->currentIndex() != pick) {
            skips_.add(kNoChoice, window, WidgetName(c));
            return;
        }
        QTest::keyClick(c, Qt::Key_Delete);
        const bool madeUp = c->currentIndex() == -1;
        if (!UsableWidget(c)) {
            skips_.add(kGone, window, WidgetName(c));
            return;
        }
        ChooseInList(c, pick);
        if (c->currentIndex() != pick) {
            skips_.add(kNoChoice, window, WidgetName(c));
            return;
        }
        if (!pressOn(window, c, xstage::Key::Delete)) return;
        const bool real = c->currentIndex() == -1;
        ++lists;
        if (madeUp != real)
            differ_[window].insert(QStringLiteral("%1: the made-up Delete %2 it, a real Delete (text \"%3\") %4 it")
                                       .arg(WidgetName(c), emptied(madeUp), keys_.text(), emptied(real)));
        const bool listed = clearedLists_.count(window + u' ' + c->objectName()) > 0;
        if (tabled(window) && real != listed)
            differ_[window].insert(QStringLiteral("%1: a real Delete %2 it, the table of lists a form empties says it %3")
                                       .arg(WidgetName(c), emptied(real), emptied(listed)));
    }

    // The list cells of an entry grid's first row: a choice, then Delete.
    void tryCells(const QString& window, SpreadGrid* g)
    {
        for (int col = 1; col <= g->MaxCols(); ++col) {
            if (g->CellTypeAt(col, 1) != CellTypeComboBox || !g->IsEditable(col, 1) || g->ComboListAt(col, 1).isEmpty()) continue;
            ++cellsReached;
            const QString cell = QStringLiteral("%1 column %2 (%3)").arg(g->objectName()).arg(col).arg(GridColumnHeading(g, col));
            const int pick = g->ComboListAt(col, 1).size() > 1 ? 1 : 0;
            ChooseCell(g, col, 1, pick, true);
            if (g->ComboCurSelAt(col, 1) != pick) {
                skips_.add(kNoChoice, window, cell);
                continue;
            }
            if (!FocusOn(g)) {
                skips_.add(kNoFocus, window, cell);
                continue;
            }
            QTest::keyClick(g, Qt::Key_Delete);
            const bool madeUp = g->ComboCurSelAt(col, 1) == -1;
            ChooseCell(g, col, 1, pick, true);
            if (g->ComboCurSelAt(col, 1) != pick || g->ActiveCol() != col || g->ActiveRow() != 1) {
                skips_.add(kNoChoice, window, cell);
                continue;
            }
            if (!pressOn(window, g, xstage::Key::Delete)) continue;
            const bool real = g->ComboCurSelAt(col, 1) == -1;
            ++cells;
            if (madeUp != real)
                differ_[window].insert(QStringLiteral("%1: the made-up Delete %2 the cell, a real Delete (text \"%3\") %4 it")
                                           .arg(cell, emptied(madeUp), keys_.text(), emptied(real)));
            const bool listed = clearedCells_.count(window + u' ' + g->objectName() + u':' + GridColumnHeading(g, col)) > 0;
            if (tabled(window) && real != listed)
                differ_[window].insert(QStringLiteral("%1: a real Delete %2 the cell, the table of cells a form empties says it %3")
                                           .arg(cell, emptied(real), emptied(listed)));
        }
    }

    // Boxes: Return, against the reference the offscreen Enter sweep takes
    // (Return without text: where the focus goes, what every box shows, how
    // many boxes come up), and Tab in the first box against the made-up
    // Tab; the first number box: the digits 1 2 3.
    void tryBoxes(const QString& window, QWidget* w)
    {
        const QList<QWidget*> fields = EnterBoxes(w);
        bool tabTried = false, digitsTried = false;
        for (QLineEdit* e : w->findChildren<QLineEdit*>()) {
            if (!UsableWidget(e) || e->isReadOnly() || InItemView(e, w) || !(e->focusPolicy() & Qt::TabFocus)) continue;
            ++boxesReached;
            for (const xstage::Key key : {xstage::Key::Return, xstage::Key::Tab}) {
                if (key == xstage::Key::Tab && tabTried) continue;
                if (!FocusOn(e)) {
                    skips_.add(kNoFocus, window, WidgetName(e));
                    break;
                }
                const int before = boxes_.count();
                if (key == xstage::Key::Return) QTest::sendKeyEvent(QTest::Click, e, Qt::Key_Return, QString(), Qt::NoModifier);
                else QTest::keyClick(e, Qt::Key_Tab);
                QApplication::processEvents();
                QWidget* madeUp = QApplication::focusWidget();
                const QStringList madeUpValues = BoxValues(fields);
                const int madeUpBoxes = boxes_.count() - before;
                if (!UsableWidget(e)) {
                    skips_.add(kGone, window, WidgetName(e));
                    break;
                }
                const int again = boxes_.count();
                if (!pressOn(window, e, key)) break;
                QApplication::processEvents();
                QWidget* real = QApplication::focusWidget();
                const int realBoxes = boxes_.count() - again;
                if (key == xstage::Key::Tab) tabTried = true;
                const QString from = madeUp ? WidgetName(madeUp) : QStringLiteral("nothing");
                const QString to = real ? WidgetName(real) : QStringLiteral("nothing");
                if (madeUp != real)
                    differ_[window].insert(QStringLiteral("%1: the made-up %2 goes to %3, a real %2 (text \"%4\") to %5")
                                               .arg(WidgetName(e), xstage::KeyName(key), from, keys_.text(), to));
                if (key != xstage::Key::Return) continue;
                ++returns;
                if (real != e) ++moved_[window];
                if (BoxValues(fields) != madeUpValues)
                    differ_[window].insert(QStringLiteral("%1: a real Return changes what the boxes show").arg(WidgetName(e)));
                if (realBoxes != madeUpBoxes)
                    differ_[window].insert(QStringLiteral("%1: a real Return shows %2 message boxes, Return without text %3")
                                               .arg(WidgetName(e))
                                               .arg(realBoxes)
                                               .arg(madeUpBoxes));
            }
            // The first number box: the digits as typed.
            auto* number = qobject_cast<NumberEdit*>(e);
            if (!number || digitsTried || !UsableWidget(e)) continue;
            digitsTried = true;
            ++numbersReached;
            e->setFocus();
            e->clear();
            QTest::keyClicks(e, QStringLiteral("123"));
            const QString madeUp = e->text();
            e->clear();
            bool pressed = true;
            for (const xstage::Key key : {xstage::Key::Digit1, xstage::Key::Digit2, xstage::Key::Digit3})
                pressed = pressed && pressOn(window, e, key);
            // pressOn counted the reason, or noted a press that went elsewhere.
            if (!pressed) continue;
            ++numbers;
            if (e->text() != madeUp)
                differ_[window].insert(QStringLiteral("%1: the made-up 1 2 3 give \"%2\", real presses \"%3\"").arg(WidgetName(e), madeUp, e->text()));
        }
    }

    KeyWatch& keys_;
    const ScriptedMessages& boxes_;
    std::set<QString> clearedLists_, clearedCells_, untabled_;
    std::map<QString, std::set<QString>> differ_;  // window → what differs
    std::map<QString, int> moved_;                   // window → boxes whose real Return moved the focus
    Skips skips_;
};

}  // namespace fendle::test
