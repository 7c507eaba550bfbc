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
//    counted by its reason and printed (KeySweep.h, whose checks
//    key_sweep_checks_test.cpp makes fail on windows made for them);
//  - the bird colony list's drop-downs empty on Delete and on the keypad's.

#include "display/KeySweep.h"
#include "display/StageFixture.h"
#include "display/WindowChecks.h"
#include "support/ClearedChoices.h"
#include "support/EnterBoxes.h"
#include "support/ScriptedMessages.h"

#include <QComboBox>
#include <QLineEdit>

#include <iostream>
#include <memory>
#include <vector>

namespace fendle::test {
namespace {

// The windows where a real key did not do what the made-up one does when
// the stage was set up (the window's name). Their lines are printed, not
// failed, until the window is mended; an entry whose window finds nothing
// any more fails, so that the list only shrinks.
struct KnownKeyFinding {
    int editions;
    const char16_t* window;
};
const std::vector<KnownKeyFinding> kKnownKeyFindings = {};

// What the sweep of every window comes to on the stage, per edition: the
// drop-downs, list cells, boxes and first number boxes it reaches (tried, or
// left untried for a reason of skips()) are today's counts, every one of
// them tried, and at most a few widgets may be left untried (every reason
// together; a press the window manager takes the activation from). A sweep
// that loses a window, a widget or a grid fails, and so does one that
// reaches them but leaves more untried; one that reaches more passes, and
// its floors are raised to what it reaches (docs/design/tests.md).
struct SweepFloors {
    int lists, cells, boxes, numbers, skipped;
};
constexpr SweepFloors kRiverSweep{.lists = 96, .cells = 217, .boxes = 244, .numbers = 28, .skipped = 3};
constexpr SweepFloors kDamSweep{.lists = 111, .cells = 168, .boxes = 263, .numbers = 24, .skipped = 3};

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
                if (!UsableWidget(c) || c->count() < 1) {
                    EXPECT_FALSE(list == kColonyLists[0] || list == kColonyLists[2]) << "cannot be used";
                    CloseWalked(o);
                    continue;
                }
                ++tried;
                ChooseInList(c, std::min(1, c->count() - 1));
                ASSERT_GE(c->currentIndex(), 0);
                ASSERT_TRUE(FocusOn(c)) << "the focus is on "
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
// an entry grid (a choice made, then Delete), every box (Return, and Tab in
// the first box of a window) and the first number box of each window (the
// digits 1 2 3 typed): the real key does what the made-up key does, Delete
// empties what the forms' table says, Return does what the offscreen Enter
// sweep's reference (Return without text) does, and each real press reaches
// the widget with the focus. What differs is one line of the table. The
// sweep reaches at least what it reached when its floors were set and
// leaves at most a few widgets untried (kRiverSweep, kDamSweep).
TEST_P(RealKeysTest, ARealKeyDoesWhatTheMadeUpKeyDoes)
{
    ScriptedMessages boxes;
    KeyWatch keys;
    // The shared sheets are out of the tables of what Delete empties, as in
    // the offscreen sweep.
    KeySweep sweep(keys, boxes, ListsEmptiedOnDelete(dam()), CellsEmptiedOnDelete(dam()), SharedSheetNames());
    QStringList unopened;  // windows the walk reached that did not open: nothing of them was tried
    WalkStageWindows(db->survey(), dam(), [&](const QString& name, const std::function<WalkedWindow()>& open) {
        WalkedWindow o = openActive(open);
        if (!o.window) {
            if (!AbsentByDesign(o)) unopened << name;
            CloseWalked(o);
            return;
        }
        sweep.sweep(name, o.window);
        CloseWalked(o);
    });
    std::cout << "tried with real keys: " << sweep.lists << " drop-downs, " << sweep.cells << " list cells, " << sweep.returns
              << " boxes (Return), " << sweep.numbers << " number boxes\n"
              << "reached: " << sweep.listsReached << " drop-downs, " << sweep.cellsReached << " list cells, "
              << sweep.boxesReached << " boxes, " << sweep.numbersReached << " number boxes\n";
    sweep.skips().print();
    EXPECT_TRUE(unopened.isEmpty()) << "windows that did not open: " << unopened.join(u' ').toStdString();
    const SweepFloors& floors = dam() ? kDamSweep : kRiverSweep;
    EXPECT_GE(sweep.listsReached, floors.lists) << "drop-downs the sweep reached";
    EXPECT_GE(sweep.cellsReached, floors.cells) << "list cells the sweep reached";
    EXPECT_GE(sweep.boxesReached, floors.boxes) << "boxes the sweep reached";
    EXPECT_GE(sweep.numbersReached, floors.numbers) << "number boxes the sweep reached";
    EXPECT_LE(sweep.skips().total(), floors.skipped) << "widgets left untried (printed above by reason)";
    // As the offscreen Enter sweep: in the windows of every group some box
    // moves the focus on (a real) Enter.
    for (const QString& prefix : EnterGroupPrefixes(dam())) {
        int group = 0;
        for (const auto& [window, count] : sweep.moved())
            if (window.startsWith(prefix)) group += count;
        EXPECT_GT(group, 0) << "no box of the " << prefix.toStdString() << " windows moves on a real Return";
    }
    // Each real key carried what the offscreen tests' emulation gives it.
    EXPECT_TRUE(keys.carriedAmiss().empty()) << "real keys that carry other than their emulation (X11Press):\n  "
                                             << keys.carriedAmissText().toStdString();

    const int edition = dam() ? kDam : kRiver;
    std::set<QString> mended;
    for (const KnownKeyFinding& k : kKnownKeyFindings)
        if (k.editions & edition) mended.insert(QString::fromUtf16(k.window));
    QStringList failing, known;
    for (const auto& [window, lines] : sweep.findings())
        for (const QString& l : lines) (mended.count(window) ? known : failing) << window + QStringLiteral(" ") + l;
    for (const QString& window : mended)
        EXPECT_TRUE(sweep.findings().count(window)) << window.toStdString() << " finds nothing any more: take it off kKnownKeyFindings";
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
    EXPECT_TRUE(keys.carriedAmiss().empty()) << keys.carriedAmissText().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Editions, RealKeysTest, ::testing::Values(SampleEdition::River, SampleEdition::Dam),
                         [](const auto& info) { return SampleEditionName(info.param).toStdString(); });

}  // namespace
}  // namespace fendle::test
