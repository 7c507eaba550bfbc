/*
 * Drives the All_AddData dialog in its modes 0 to 3 with key presses and clicks, and checks what
 * it leaves in the shared AddData() record. A test resets that record for a mode, fills the lists
 * the dialog reads, and only then creates the dialog, directly or through a modal runner.
 * Afterwards AddDataOk tells whether the entry was accepted, and AddDataNewNos holds district,
 * round and spot in that order. Refusals show up as messages in boxes.
 */
#include "PlanningFixture.h"
#include "support/GridTyping.h"
#include "support/TestEnv.h"

#include "platform/ui/FieldEdits.h"
#include "projects/NumberDialog.h"

#include <QComboBox>
#include <QFrame>
#include <QPushButton>
#include <QTimer>

namespace fendle::test {
namespace {

class AddDataTest : public PlanningTest {
protected:
    void SetUp() override
    {
        // The base goes first because it builds the menu window that the dialogs take as parent.
        PlanningTest::SetUp();
        AddData().Reset(0);
    }
    // Builds a district whose lists follow the placeholder convention: 調査回 starts with 0 and 回
    // with a blank entry, so real rounds begin at index 1. A district without further entries
    // counts as having no rounds.
    static AddDataDistrict district(int no, const QString& text, std::vector<int32_t> rounds = {0})
    {
        AddDataDistrict d;
        d.調査地区 = no;
        d.表示 = text;
        d.調査回 = std::move(rounds);
        d.回.assign(1, AddDataRound());
        return d;
    }
    // The spot list also starts with a 0 placeholder; {0, 1} means that only spot 1 exists.
    static AddDataRound round(int no, int season, std::vector<int32_t> spots = {0})
    {
        AddDataRound r;
        r.調査回 = no;
        r.季節コード = season;
        r.箇所番号 = std::move(spots);
        return r;
    }
    // Types n into the number field of the mode and presses Enter there.
    void enter(All_AddData& d, int mode, const QString& n)
    {
        NumberEdit* e = d.imNumber1[mode];
        e->setFocus();
        // Selecting everything makes the new digits replace a number left by a refused try. With
        // an empty n nothing is typed and the field keeps its content.
        e->selectAll();
        QTest::keyClicks(e, n);
        QTest::keyClick(e, Qt::Key_Return);
    }
};

TEST_F(AddDataTest, ModeZeroDistricts)
{
    struct Case {
        std::vector<int32_t> existing;
        QString typed;
        bool ok;
        QString message;
    };
    // Typing 0 gives the lower limit message although 0 is in the existing list, so the range
    // check wins over the duplicate check. An empty field is treated like 0. With {0, 1, 3} the
    // gap 2 is free, while 3 is a duplicate.
    const QList<Case> cases = {
        {{0}, QStringLiteral("9999"), true, QString()},
        {{0}, QStringLiteral("1"), true, QString()},
        {{0}, QStringLiteral("0"), false, QStringLiteral("[1]以上の値を入力してください。")},
        {{0}, QString(), false, QStringLiteral("[1]以上の値を入力してください。")},
        {{0, 1, 3}, QStringLiteral("3"), false, QStringLiteral("既に調査地区3は存在します。")},
        {{0, 1, 3}, QStringLiteral("2"), true, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        AddData().Reset(0);
        AddData().AddDataTikuNos = c.existing;
        All_AddData d(menu.get());
        d.show();
        EXPECT_EQ(d.windowTitle(), QStringLiteral("調査地区追加"));
        EXPECT_TRUE(d.Frame1[0]->isVisible());
        EXPECT_FALSE(d.Frame1[1]->isVisible());
        // The recorder lives as long as the test, so messages of earlier cases must go before the
        // count is checked.
        boxes.clear();
        enter(d, 0, c.typed);
        EXPECT_EQ(AddData().AddDataOk, c.ok);
        if (c.ok) {
            EXPECT_EQ(boxes.count(), 0);
            EXPECT_EQ(AddData().AddDataNewNos[0], c.typed.toInt());
            EXPECT_EQ(d.result(), QDialog::Accepted);
        } else {
            // one refusal, the dialog stays open with the number in place
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_EQ(boxes.last().text, c.message);
            EXPECT_EQ(boxes.last().icon(), vbCritical);
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(d.imNumber1[0]->text(), c.typed);
            // Queued events get a chance to run here; a second message for the same refusal, for
            // instance after a focus change, would raise the count.
            QApplication::processEvents();
            EXPECT_EQ(boxes.count(), 1);
        }
    }
}

TEST_F(AddDataTest, ModeOneRoundsOfTheChosenDistrict)
{
    AddData().Reset(1);
    AddData().AddDataTikuKaiList.push_back(district(1, QStringLiteral("1:上流"), {0, 1, 2}));
    AddData().AddDataTikuKaiList.push_back(district(5, QStringLiteral("5:下流"), {0}));
    All_AddData d(menu.get());
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("調査回追加"));
    ASSERT_EQ(d.Combo1[1]->count(), 2);
    EXPECT_EQ(d.Combo1[1]->currentIndex(), 0);
    // District 1 already has rounds 1 and 2, so 2 is refused. District 5 has none, and the same
    // number passes after the switch, which shows that the check follows the chosen district.
    enter(d, 1, QStringLiteral("2"));
    EXPECT_EQ(boxes.last().text, QStringLiteral("既に調査回2は存在します。"));
    EXPECT_FALSE(AddData().AddDataOk);
    d.Combo1[1]->setCurrentIndex(1);
    enter(d, 1, QStringLiteral("2"));
    EXPECT_TRUE(AddData().AddDataOk);
    // The result carries the district number 5, not the combo index 1.
    EXPECT_EQ(AddData().AddDataNewNos[0], 5);
    EXPECT_EQ(AddData().AddDataNewNos[1], 2);
}

// Without a district to choose from there is nothing to add to, so the inputs and the accept
// button are disabled and only Command1[1] can end the dialog.
TEST_F(AddDataTest, ModesOneAndTwoWithEmptyListsOnlyCancel)
{
    for (int mode : {1, 2}) {
        SCOPED_TRACE(mode);
        AddData().Reset(mode);
        All_AddData d(menu.get());
        d.show();
        EXPECT_FALSE(d.Combo1[mode]->isEnabled());
        EXPECT_FALSE(d.imNumber1[mode]->isEnabled());
        EXPECT_FALSE(d.Command1[0]->isEnabled());
        EXPECT_TRUE(d.Command1[1]->isEnabled());
        QTest::mouseClick(d.Command1[1], Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
        EXPECT_FALSE(AddData().AddDataOk);
    }
}

// Two rounds of one district in one season are told apart by their numbers;
// a round whose season the list does not hold is offered by its number.
TEST_F(AddDataTest, ModeTwoOffersEveryRoundByItsNumberAndSeason)
{
    AddData().Reset(2);
    AddDataDistrict a = district(1, QStringLiteral("1:上流"));
    a.回.push_back(round(1, 1, {0, 1}));
    a.回.push_back(round(2, 1, {0, 1, 2}));
    a.回.push_back(round(3, 77, {0}));
    AddDataDistrict b = district(2, QStringLiteral("2:中流"));
    AddData().AddDataKaiKasyoList.push_back(a);
    AddData().AddDataKaiKasyoList.push_back(b);
    All_AddData d(menu.get());
    d.show();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("調査箇所追加"));
    // Three rounds were added after the blank entry of district 1, and the blank one is not
    // offered.
    ASSERT_EQ(d.Combo2->count(), 3);
    EXPECT_EQ(d.Combo2->itemText(0), QStringLiteral("春季[1]"));
    EXPECT_EQ(d.Combo2->itemText(1), QStringLiteral("春季[2]"));
    EXPECT_EQ(d.Combo2->itemText(2), QStringLiteral("3"));
    // The item data holds the round number, which differs from the index: index 1 carries round 2.
    EXPECT_EQ(d.Combo2->itemData(1).toInt(), 2);
    EXPECT_EQ(d.Combo2->itemData(2).toInt(), 3);
    // Round 2 has spots 1 and 2, so typing 2 is refused and 3 is accepted, giving {1, 2, 3}.
    d.Combo2->setCurrentIndex(1);
    enter(d, 2, QStringLiteral("2"));
    EXPECT_EQ(boxes.last().text, QStringLiteral("既に調査箇所2は存在します。"));
    enter(d, 2, QStringLiteral("3"));
    EXPECT_TRUE(AddData().AddDataOk);
    EXPECT_EQ(AddData().AddDataNewNos, (std::array<int32_t, 3>{1, 2, 3}));

    // The lists are kept and only the flag is cleared. District 2 has just its blank round, so
    // choosing it empties Combo2 and disables the input.
    AddData().AddDataOk = false;
    All_AddData d2(menu.get());
    d2.Combo1[2]->setCurrentIndex(1);
    EXPECT_EQ(d2.Combo2->count(), 0);
    EXPECT_FALSE(d2.imNumber1[2]->isEnabled());
    EXPECT_FALSE(d2.Command1[0]->isEnabled());
}

TEST_F(AddDataTest, ModeThreeRoundAndSpotTyped)
{
    AddData().Reset(3);
    AddDataDistrict own = district(0, QString());
    own.回.push_back(round(1, 1, {0, 1}));
    // Mode 3 has no district to choose; it reads entry 0 of the list, which Reset(3) has already
    // created.
    AddData().AddDataKaiKasyoList[0] = own;
    struct Case {
        QString round, spot;
        bool ok;
        std::array<int32_t, 3> nos;
        QString message;
    };
    // Spot 0 stands for a new round without a spot, so 2/0 passes while 1/0 is refused, round 1
    // being there already. 1/1 is a duplicate and 1/2 is free.
    for (const Case& c : {Case{QStringLiteral("2"), QStringLiteral("0"), true, {0, 2, 0}, QString()},
                          Case{QStringLiteral("1"), QStringLiteral("1"), false, {0, 1, 1}, QStringLiteral("既に調査箇所1は存在します。")},
                          Case{QStringLiteral("1"), QStringLiteral("0"), false, {0, 1, 0}, QStringLiteral("[1]以上の値を入力してください。")},
                          Case{QStringLiteral("1"), QStringLiteral("2"), true, {0, 1, 2}, QString()}}) {
        SCOPED_TRACE((c.round + u'/' + c.spot).toStdString());
        // A full Reset would drop the list entry set above, so only the flag is cleared between
        // cases.
        AddData().AddDataOk = false;
        All_AddData d(menu.get());
        d.show();
        EXPECT_EQ(d.windowTitle(), QStringLiteral("調査回、箇所追加"));
        d.imNumber2->setFocus();
        QTest::keyClicks(d.imNumber2, c.round);
        QTest::keyClick(d.imNumber2, Qt::Key_Return);  // moves on, adds nothing
        EXPECT_FALSE(AddData().AddDataOk);
        boxes.clear();
        enter(d, 3, c.spot);
        EXPECT_EQ(AddData().AddDataOk, c.ok);
        // The numbers are written even when the entry is refused, for example {0, 1, 1}, so they
        // count only when AddDataOk is true.
        EXPECT_EQ(AddData().AddDataNewNos, c.nos);
        if (!c.ok) { EXPECT_EQ(boxes.last().text, c.message); }
    }
}

// With no rounds recorded, round 5 is new, and spot 0 is therefore allowed.
TEST_F(AddDataTest, ModeThreeWithAnEmptyListAcceptsAnyRound)
{
    AddData().Reset(3);
    All_AddData d(menu.get());
    d.show();
    TypeBox(d.imNumber2, QStringLiteral("5"));
    enter(d, 3, QStringLiteral("0"));
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(AddData().AddDataOk);
    EXPECT_EQ(AddData().AddDataNewNos, (std::array<int32_t, 3>{0, 5, 0}));
}

TEST_F(AddDataTest, ClosingByTheFrameLeavesNothingAcceptedAndRunsModally)
{
    AddData().Reset(0);
    AddData().AddDataOk = true;  // from an earlier run
    // The runner blocks in its own event loop, so the timer is set beforehand and fires inside
    // that loop. The dialog belongs to the runner and has to be found among the top-level widgets.
    QTimer::singleShot(0, [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<All_AddData*>(w)) {
                EXPECT_TRUE(d->isModal());
                d->close();
            }
    });
    EXPECT_FALSE(RunAddDataDialog(menu.get()));
    EXPECT_FALSE(AddData().AddDataOk);
    // The modal window must have left the form stack once the runner returns.
    EXPECT_EQ(FormStackDepth(), 0);

    // the registered runner: typed and accepted
    AddData().Reset(0);
    QTimer::singleShot(0, [this] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<All_AddData*>(w)) {
                screenshot(d, QStringLiteral("All_AddData.png"));
                TypeBox(d->imNumber1[0], QStringLiteral("4"));
                QTest::mouseClick(d->Command1[0], Qt::LeftButton);
            }
    });
    EXPECT_TRUE(RunModalWindow(QStringLiteral("All_AddData"), menu.get(), QStringLiteral("追加")));
    EXPECT_TRUE(AddData().AddDataOk);
    EXPECT_EQ(AddData().AddDataNewNos[0], 4);
}

TEST_F(AddDataTest, TheCursorWaitsInTheBoxOfTheFirstNumberToType)
{
    // Each mode opened as its forms open it: the person types the number
    // (mode 3: the round, Enter, then the spot) and presses Enter, nothing else.
    struct Case {
        int mode;
        QStringList typed;
        std::array<int32_t, 3> nos;
    };
    // District 1, round 1 and spot 1 exist in the lists, so 7 is free at each level. Modes 1 and 2
    // take the missing numbers from the preselected combo entries, hence {1, 7, 0} and {1, 1, 7};
    // mode 3 leaves the district at 0.
    for (const Case& c : {Case{0, {QStringLiteral("7")}, {7, 0, 0}}, Case{1, {QStringLiteral("7")}, {1, 7, 0}},
                          Case{2, {QStringLiteral("7")}, {1, 1, 7}}, Case{3, {QStringLiteral("7"), QStringLiteral("2")}, {0, 7, 2}}}) {
        SCOPED_TRACE(c.mode);
        AddData().Reset(c.mode);
        AddDataDistrict a = district(1, QStringLiteral("1:上流"), {0, 1});
        a.回.push_back(round(1, 1, {0, 1}));
        AddData().AddDataTikuNos.push_back(1);
        AddData().AddDataTikuKaiList.push_back(a);
        AddData().AddDataKaiKasyoList.push_back(a);
        // Mode 3 reads entry 0, so its default is replaced here. The push_back above guarantees
        // that the entry exists in the other modes too.
        AddData().AddDataKaiKasyoList[0] = a;
        QWidget* focused = nullptr;
        QWidget* expected = nullptr;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<All_AddData*>(QApplication::activeModalWidget());
            if (!d) return;
            expected = c.mode == 3 ? static_cast<QWidget*>(d->imNumber2) : d->imNumber1[c.mode];
            (void)fendle::test::WaitActive(d);
            // Recorded before any key is sent, since Enter moves the focus on in mode 3.
            focused = QApplication::focusWidget();
            for (const QString& n : c.typed) {
                if (!QApplication::focusWidget()) break;
                // The focus is asked for again for each number, so in mode 3 the second one
                // reaches the spot box only if Enter moved there.
                QTest::keyClicks(QApplication::focusWidget(), n);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            }
            // A dialog still open after the typing would keep the runner waiting forever;
            // rejecting it turns that into a failed expectation.
            if (d->isVisible()) d->reject();
        });
        EXPECT_TRUE(RunModalWindow(QStringLiteral("All_AddData"), menu.get(), QStringLiteral("追加")));
        // Stays null if the timer found no active dialog. Below, only the addresses are compared,
        // as the dialog may be gone by now.
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(focused, expected);
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
        EXPECT_TRUE(AddData().AddDataOk);
        EXPECT_EQ(AddData().AddDataNewNos, c.nos);
    }
}

}  // namespace
}  // namespace fendle::test
