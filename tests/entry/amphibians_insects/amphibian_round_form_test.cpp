// The round forms of the trap line, the field-sign line and the insects as
// a person uses them: the round list of periods and stored rounds, adding and
// deleting rounds, the status grid, the map link key, the hidden wind of the
// river edition, the insect period round, the close question and the round
// delete that keeps the settings the other line still uses.

#include "AmphibianFixture.h"
#include "entry/amphibians_insects/AmphibianRoundForm.h"
#include "entry/common/SurveyStaff.h"
#include "platform/ui/FieldEdits.h"
#include "support/GridTyping.h"

#include <QClipboard>
#include <QMenu>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace fendle;
using fendle::test::ScriptedMessages;

namespace {

// Drives the round forms with simulated clicks, typing and cell choices on a fixture database,
// then reads the tables back with SQL to see what a save or delete left. Tests seed districts,
// periods and rounds first, because an opened form fills its round list from those rows. Answers
// to message boxes are queued before the click that raises the question, and the number of boxes
// shown proves which questions were asked. In these forms Command1[0] saves, Command1[1] closes,
// Command1[2] deletes and Command2 adds a round. The river list, the survey context and the
// add-round hook are shared state outside the form.
class AmphibianRoundFormTest : public fendle::test::AmphibianFixture {
protected:
    void SetUp() override
    {
        AmphibianFixture::SetUp();
        // The list starts with an empty entry, so the river sits at index 1. Its name 多摩川 is the
        // text the first test expects in Label2[2].
        RiverList = {RiverEntry{}, RiverEntry{100, QStringLiteral("12"), QStringLiteral("多摩川"), QStringLiteral("001"), {}}};
    }
    void TearDown() override
    {
        // The hook is static and outlives the test that set it. Some tests install lambdas that
        // capture locals by reference, so it is emptied here before a later test could call one
        // whose variables are gone.
        RoundForm::SetAddRoundDialog({});
        AmphibianFixture::TearDown();
    }
    // Reads one column of one round of the fixture's project. Table and column names are joined
    // into the text because SQL parameters can stand only for values; callers pass fixed names.
    Value stored(const QString& table, const QString& column, int d, int r)
    {
        return scalar(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") + table +
                          QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?"),
                      {Value(kProject), Value(d), Value(r)});
    }
    // Lists the staff filed for one round as "氏名/整列番号" in their stored order, for example 佐藤花子/1.
    // Staff of the different round tables share T_調査担当者一覧, so the table's number is part of the
    // filter; without it, trap and field-sign staff of the same round would be mixed.
    QStringList staffNames(int d, int r, const QString& table)
    {
        QStringList out;
        auto rs = db.input().OpenRecordset(QStringLiteral("SELECT 氏名, 整列番号 FROM T_調査担当者一覧 WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ? "
                                                          "AND テーブル番号 = ? ORDER BY 整列番号"),
                                           kRsReadOnly, {Value(kProject), Value(d), Value(r), Value(static_cast<int>(tableNo(table)))});
        for (; !rs->Eof(); rs->MoveNext()) out << rs->Fields(0).StrOr() + QStringLiteral("/") + QString::number(rs->Fields(1).LngOr(0));
        return out;
    }
    // QComboBox emits activated only for a user's choice, not for setCurrentIndex, so the signal
    // is raised by hand after the index is set. Slots connected to it would otherwise not run.
    static void choose(QComboBox* c, int index)
    {
        c->setCurrentIndex(index);
        Q_EMIT c->activated(index);
    }
    // Seeds district 1 with periods 1 and 2 and no round rows, so a form opens with two listed
    // rounds that have nothing stored yet. Tests that need a stored round insert it after this
    // call.
    void groupFive()
    {
        district(QStringLiteral("T_両爬哺調査地区"), 1);
        for (int r : {1, 2}) period(QStringLiteral("T_両爬哺時期設定"), r, r);
    }
};

// Follows one trap form through add, save and two deletes. The row colour is the witness: white is
// a listed period without a stored round, and (192, 192, 255) is a round that has its row in the
// table.
TEST_F(AmphibianRoundFormTest, PeriodsListWhiteRoundsAnAddedRoundTakesItsPlaceAndDeletesKeepPeriods)
{
    groupFive();
    projectStaff();
    ScriptedMessages boxes;
    auto* f = open<Ryo_Kai_T>(false);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("両爬哺回データ入力(トラップ法）"));
    ASSERT_EQ(f->SS_Kai->MaxRows(), 2);
    for (int row : {1, 2}) EXPECT_EQ(f->SS_Kai->RowBackColor(row), QColor(255, 255, 255));
    EXPECT_EQ(f->Label2[2]->text(), QStringLiteral("多摩川"));
    EXPECT_EQ(f->Label2[3]->text(), QStringLiteral("St.1"));
    // Round 3 through "追加" shows in its place, selected and empty.
    RoundForm::SetAddRoundDialog([](QWidget*, const std::vector<AddDataDistrict>&, int32_t& d, int32_t& r) {
        // The hook stands in for the number dialog: it hands its choice back through the reference
        // parameters, and returning true means the choice was confirmed.
        d = 1;
        r = 3;
        return true;
    });
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    ASSERT_EQ(f->SS_Kai->MaxRows(), 3);
    // Column 2 of the round list holds the round number. Round 3 lands in row 3 because periods 1
    // and 2 fill the rows before it.
    EXPECT_EQ(f->SS_Kai->Number(2, 3), 3);
    EXPECT_EQ(f->SS_Kai->ActiveRow(), 3);
    // The selected round is also published in the global survey context, so the added round must
    // be current there and not only in the list.
    EXPECT_EQ(SurveyContext.調査回, 3);
    // Save round 3 with a status row without temperature and a staff row.
    choose(f->Combo3, 0);
    test::TypeBox(f->imD_Tyosa[0], QStringLiteral("2026/06/01"));
    // Arguments are column, then row. Row 1 of the status grid is the setting of the traps and row
    // 2 the first visit, so this date ends up in 見回り年月日1, the time in 見回り時刻自1 and the choice in
    // column 4 in 見回り天候コード1.
    test::TypeCell(f->SS, 1, 2, QStringLiteral("2026/06/02"));
    test::TypeCell(f->SS, 2, 2, QStringLiteral("08:30"));
    test::ChooseCell(f->SS, 4, 2, 0, true);
    test::ChooseCell(f->SS_Tanto, SS_Tanto::ColRole, 1, 0, true);
    test::ChooseCell(f->SS_Tanto, SS_Tanto::ColName, 1, 1, true);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    // The streamed text is evaluated only if the assertion fails, so last() is not called while no
    // box has been shown.
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(f->SS_Kai->RowBackColor(3), QColor(192, 192, 255));
    const QString t = QStringLiteral("T_両爬哺調査回T");
    EXPECT_EQ(vb::CStr(stored(t, QStringLiteral("見回り年月日1"), 1, 3)), QStringLiteral("2026/06/02"));
    EXPECT_EQ(vb::CStr(stored(t, QStringLiteral("見回り時刻自1"), 1, 3)), QStringLiteral("08:30"));
    // No temperature typed is no temperature, not 0℃.
    EXPECT_TRUE(stored(t, QStringLiteral("見回り気温1"), 1, 3).isNull());
    // Choice 0 of the cell is stored as the code of master entry 1: the cell's list starts one
    // entry later than the master list.
    EXPECT_EQ(vb::CLng(stored(t, QStringLiteral("見回り天候コード1"), 1, 3)), MasterCacheLists.天候マスタ[1].Code);
    // Grid rows left untouched are stored as Null, both the setting in row 1 and the third visit,
    // and not as empty text or zero.
    EXPECT_TRUE(stored(t, QStringLiteral("設置年月日"), 1, 3).isNull());
    EXPECT_TRUE(stored(t, QStringLiteral("見回り気温3"), 1, 3).isNull());
    EXPECT_EQ(staffNames(1, 3, t), QStringList{QStringLiteral("佐藤花子/1")});
    // Save period round 1 too, then delete both: round 1 stays listed (white), round 3 goes.
    f->SS_Kai->SetActiveCell(3, 1);
    choose(f->Combo3, 0);
    test::TypeBox(f->imD_Tyosa[0], QStringLiteral("2026/05/01"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(f->SS_Kai->RowBackColor(1), QColor(192, 192, 255));
    // Drops the calls recorded so far, so that front() below is the delete question of round 1.
    boxes.clear();
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(boxes.calls().front().text, QStringLiteral("調査地区[1]の調査回[1]を削除します。"));
    // Round 1 is still backed by its period, so only its stored row goes and the list keeps three
    // rows. Round 3 is listed only because it was stored, so its delete further down brings the
    // list to two.
    ASSERT_EQ(f->SS_Kai->MaxRows(), 3);
    EXPECT_EQ(f->SS_Kai->RowBackColor(1), QColor(255, 255, 255));
    f->SS_Kai->SetActiveCell(3, 3);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(f->SS_Kai->MaxRows(), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_両爬哺調査回T")), 0);
    // Round 3 was saved with a staff row, so a zero here shows that the delete also cleared the
    // staff filed for the round.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_調査担当者一覧")), 0);
    screenshot(f, QStringLiteral("Ryo_Kai_T_river.png"));
}

// The status grid tidies a time as it is typed ("9:5" and "0905" are kept as
// "09:05", as a time box shows a typed time; a typed date is kept
// "yyyy/mm/dd"), and a stored date or time the save of another field passes
// through goes back as it was read: its seconds and its text kept.
TEST_F(AmphibianRoundFormTest, TheStatusGridTidiesATypedTimeAndKeepsAStoredOneAsRead)
{
    groupFive();
    // The stored texts are unpadded, and one time carries seconds, so any rewriting by the form
    // would show: a tidied copy would read 2026/06/01 and 09:05.
    exec(QStringLiteral("INSERT INTO T_両爬哺調査回T (業務コード, 調査地区, 調査回, 季節コード, 調査年月日1, 設置年月日, 設置時刻自, 設置時刻至) "
                        "VALUES (?, 1, 1, 1, '2026/6/1', '2026/6/1', '9:05:30', '9:5')"),
         {Value(kProject)});
    ScriptedMessages boxes;
    auto* f = open<Ryo_Kai_T>(false);
    ASSERT_EQ(f->SS->GetText(2, 1), QStringLiteral("9:05:30"));
    // Only row 2 is typed into. Row 1 keeps the loaded setting values, and the single save below
    // has to write both rows.
    test::TypeCell(f->SS, 1, 2, QStringLiteral("2026/6/2"));
    test::TypeCell(f->SS, 2, 2, QStringLiteral("0905"));
    test::TypeCell(f->SS, 3, 2, QStringLiteral("9:5"));
    EXPECT_EQ(f->SS->GetText(2, 2), QStringLiteral("09:05"));
    EXPECT_EQ(f->SS->GetText(3, 2), QStringLiteral("09:05"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const QString t = QStringLiteral("T_両爬哺調査回T");
    // The first three columns belong to the untouched row 1 and must come back letter for letter;
    // the last three were typed in row 2 and must be in the tidied form.
    const QStringList columns = {QStringLiteral("設置年月日"), QStringLiteral("設置時刻自"), QStringLiteral("設置時刻至"),
                                 QStringLiteral("見回り年月日1"), QStringLiteral("見回り時刻自1"), QStringLiteral("見回り時刻至1")};
    const QStringList want = {QStringLiteral("2026/6/1"), QStringLiteral("9:05:30"), QStringLiteral("9:5"),
                              QStringLiteral("2026/06/02"), QStringLiteral("09:05"), QStringLiteral("09:05")};
    for (qsizetype i = 0; i < columns.size(); ++i) EXPECT_EQ(vb::CStr(stored(t, columns[i], 1, 1)), want[i]) << columns[i].toStdString();
}

// A stored time text the time boxes read as a time (「9:5」, 「0930」,
// 「10:05:30」) is kept as stored when another field is saved; a stored
// text that holds no time (「不明」) stops the save with the form's message
// and the focus in its box, and nothing is written.
TEST_F(AmphibianRoundFormTest, AStoredTimeOfTheFieldSignRoundIsKeptOrRefusedAsTheBoxReadsIt)
{
    // The flag says whether the box can read the text as a time, which decides between the two
    // outcomes checked below.
    const struct {
        const char16_t* stored;
        bool time;
    } cases[] = {{u"9:5", true}, {u"0930", true}, {u"10:05:30", true}, {u"不明", false}};
    const QString t = QStringLiteral("T_両爬哺調査回F");
    for (const auto& c : cases) {
        // Each text is tried in the start box and in the end box while the other holds 8:00, which
        // makes eight passes and shows that both boxes are checked alike.
        for (int box = 0; box < 2; ++box) {
            const QString text = QString::fromUtf16(c.stored);
            SCOPED_TRACE(testing::Message() << text.toStdString() << " in 調査時刻" << box + 1);
            // The passes share one database within this test. District and periods are emptied
            // along with the rounds because groupFive inserts them again each time.
            exec(QStringLiteral("DELETE FROM T_両爬哺調査回F"));
            exec(QStringLiteral("DELETE FROM T_両爬哺調査地区"));
            exec(QStringLiteral("DELETE FROM T_両爬哺時期設定"));
            groupFive();
            exec(QStringLiteral("INSERT INTO T_両爬哺調査回F (業務コード, 調査地区, 調査回, 季節コード, 調査年月日1, 調査時刻1, 調査時刻2) "
                                "VALUES (?, 1, 1, 1, '2026/06/01', ?, ?)"),
                 {Value(kProject), Value(box == 0 ? text : QStringLiteral("8:00")), Value(box == 1 ? text : QStringLiteral("8:00"))});
            ScriptedMessages boxes;
            auto* f = open<Ryo_Kai_F>(false);
            ASSERT_EQ(f->imT_Tyosa[box]->text(), text);
            // The note is the other field being saved. Reading 特記事項 back tells whether the save
            // wrote the row at all.
            test::TypeNote(f->Text1, QStringLiteral("足跡"));
            QTest::mouseClick(f->Command1[0], Qt::LeftButton);
            const QString column = box == 0 ? QStringLiteral("調査時刻1") : QStringLiteral("調査時刻2");
            if (c.time) {
                EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
                EXPECT_EQ(vb::CStr(stored(t, QStringLiteral("特記事項"), 1, 1)), QStringLiteral("足跡"));
            } else {
                ASSERT_EQ(boxes.count(), 1);
                EXPECT_EQ(boxes.last().text, QStringLiteral("データが正しくありません。"));
                EXPECT_TRUE(f->imT_Tyosa[box]->hasFocus());
                EXPECT_TRUE(stored(t, QStringLiteral("特記事項"), 1, 1).isNull()) << "nothing was written";
                f->Command1[0]->setEnabled(false);  // closed without the question
            }
            // Holds in both branches: a readable time is not reformatted by the save, and a
            // refused one is not cleared.
            EXPECT_EQ(vb::CStr(stored(t, column, 1, 1)), text);
            // Events posted by the close are handled before the next pass empties the tables and
            // opens another form.
            f->close();
            QApplication::processEvents();
        }
    }
}

// The trap status grid's times are checked as its cells read them, as the
// time boxes read theirs: a stored 「0905」 (and 「9:5」,
// 「10:05:30」) passes the save of another field and is kept as stored; a
// stored 「不明」 stops it with the message and the cell made current.
TEST_F(AmphibianRoundFormTest, TheStatusGridChecksItsTimesAsItsCellsReadThem)
{
    const struct {
        const char16_t* stored;
        bool time;
    } cases[] = {{u"0905", true}, {u"9:5", true}, {u"10:05:30", true}, {u"不明", false}};
    const QString t = QStringLiteral("T_両爬哺調査回T");
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.stored);
        SCOPED_TRACE(text.toStdString());
        exec(QStringLiteral("DELETE FROM T_両爬哺調査回T"));
        exec(QStringLiteral("DELETE FROM T_両爬哺調査地区"));
        exec(QStringLiteral("DELETE FROM T_両爬哺時期設定"));
        groupFive();
        // The setting date is a proper date in each case, so the start time is the only value that
        // can stop the save.
        exec(QStringLiteral("INSERT INTO T_両爬哺調査回T (業務コード, 調査地区, 調査回, 季節コード, 調査年月日1, 設置年月日, 設置時刻自) "
                            "VALUES (?, 1, 1, 1, '2026/6/1', '2026/6/1', ?)"),
             {Value(kProject), Value(text)});
        ScriptedMessages boxes;
        auto* f = open<Ryo_Kai_T>(false);
        ASSERT_EQ(f->SS->GetText(2, 1), text);
        test::TypeNote(f->Text1, QStringLiteral("見回り"));
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        if (c.time) {
            EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
            EXPECT_EQ(vb::CStr(stored(t, QStringLiteral("特記事項"), 1, 1)), QStringLiteral("見回り"));
        } else {
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_EQ(boxes.last().text, QStringLiteral("データが正しくありません。"));
            // Column 2, row 1 is the cell of 設置時刻自, the only time the row was given. The grid
            // marks the wrong cell by making it current, where the field-sign form moves the focus
            // to a box.
            EXPECT_EQ(f->SS->ActiveCol(), 2);
            EXPECT_EQ(f->SS->ActiveRow(), 1);
            EXPECT_TRUE(stored(t, QStringLiteral("特記事項"), 1, 1).isNull()) << "nothing was written";
            f->Command1[0]->setEnabled(false);  // closed without the question
        }
        EXPECT_EQ(vb::CStr(stored(t, QStringLiteral("設置時刻自"), 1, 1)), text);
        f->close();
        QApplication::processEvents();
    }
}

// Opens the same form three times on the same rows: as the river edition, as the dam edition and
// under a flag of neither. What is hidden must also survive a save, so wind and temperature are
// read back and not only looked at.
TEST_F(AmphibianRoundFormTest, FieldSignRoundsKeepTheirKeyAndTheRiverEditionHidesTheWind)
{
    groupFive();
    ScriptedMessages boxes;
    auto* f = open<Ryo_Kai_F>(false);
    EXPECT_FALSE(f->Combo2->isVisible());
    EXPECT_FALSE(f->ImNumber2->isVisible());
    // The hidden wind list is not even filled, so nothing can be chosen in it by accident and the
    // code is stored as Null.
    EXPECT_EQ(f->Combo2->count(), 0);
    choose(f->Combo3, 0);
    test::TypeBox(f->imD_Tyosa[0], QStringLiteral("2026/06/01"));
    // Both times are checked; a wrong end time (a typed one reverts when the
    // box is left: one read from a table) takes the focus to the end time.
    f->imT_Tyosa[1]->SetStoredValue(Value(QStringLiteral("25:99")));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("データが正しくありません。"));
    EXPECT_TRUE(f->imT_Tyosa[1]->hasFocus());
    // The refused save must not leave a half-filled row behind: the round had none before, and it
    // has none now.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_両爬哺調査回F")), 0);
    test::TypeBox(f->imT_Tyosa[1], QStringLiteral("10:00"));
    // Choice 5 of the weather enables its free text. Choosing entry 1 later empties that text
    // again, and the save then stores Null in 天候その他.
    choose(f->Combo1, 5);
    EXPECT_TRUE(f->Text4->isEnabled());
    test::TypeBox(f->Text4, QStringLiteral("　霧雨 "));  // kept as typed, blanks included
    test::TypeNote(f->Text1, QStringLiteral("　足跡多数\n\n"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    // The one box is still the refusal of the first attempt, so this save raised none.
    ASSERT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
    const QString t = QStringLiteral("T_両爬哺調査回F");
    EXPECT_EQ(vb::CStr(stored(t, QStringLiteral("GISリンクキー"), 1, 1)), QStringLiteral("RHR0001"));
    EXPECT_TRUE(stored(t, QStringLiteral("風の状況コード"), 1, 1).isNull());
    EXPECT_TRUE(stored(t, QStringLiteral("気温"), 1, 1).isNull());
    EXPECT_EQ(vb::CStr(stored(t, QStringLiteral("天候その他"), 1, 1)), QStringLiteral("　霧雨 "));
    // Line breaks are stored as CR LF: the two typed \n become \r\n\r\n. The leading wide blank
    // and the empty lines at the end are kept.
    EXPECT_EQ(vb::CStr(stored(t, QStringLiteral("特記事項"), 1, 1)), QStringLiteral("　足跡多数\r\n\r\n"));
    // A second save keeps the key; the hidden wind text and temperature stay as stored.
    exec(QStringLiteral("UPDATE T_両爬哺調査回F SET 風の状況その他 = '突風', 気温 = 12.5"));
    // Moves to round 2 and back so that round 1 is selected afresh after the direct UPDATE, before
    // the second save.
    f->SS_Kai->SetActiveCell(3, 2);
    f->SS_Kai->SetActiveCell(3, 1);
    choose(f->Combo1, 1);
    EXPECT_TRUE(f->Text4->text().isEmpty());
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(vb::CStr(stored(t, QStringLiteral("GISリンクキー"), 1, 1)), QStringLiteral("RHR0001"));
    EXPECT_EQ(vb::CStr(stored(t, QStringLiteral("風の状況その他"), 1, 1)), QStringLiteral("突風"));
    EXPECT_EQ(vb::CDbl(stored(t, QStringLiteral("気温"), 1, 1)), 12.5);
    EXPECT_TRUE(stored(t, QStringLiteral("天候その他"), 1, 1).isNull());
    screenshot(f, QStringLiteral("Ryo_Kai_F_river.png"));
    f->close();

    // Dam edition: wind with "その他" at position 4, a key with D.
    auto* d = open<Ryo_Kai_F>(true);
    EXPECT_TRUE(d->Combo2->isVisible());
    d->SS_Kai->SetActiveCell(3, 2);
    choose(d->Combo3, 1);
    test::TypeBox(d->imD_Tyosa[0], QStringLiteral("2026/09/01"));
    choose(d->Combo2, 4);
    EXPECT_TRUE(d->Text2->isEnabled());
    test::TypeBox(d->Text2, QStringLiteral("谷風 "));
    QTest::mouseClick(d->Command1[0], Qt::LeftButton);
    // The letter in front follows the edition, and the number starts at 0001 here although round 1
    // already holds RHR0001.
    EXPECT_EQ(vb::CStr(stored(t, QStringLiteral("GISリンクキー"), 1, 2)), QStringLiteral("DHR0001"));
    EXPECT_EQ(vb::CStr(stored(t, QStringLiteral("風の状況その他"), 1, 2)), QStringLiteral("谷風 "));
    screenshot(d, QStringLiteral("Ryo_Kai_F_dam.png"));
    d->close();

    // Only the river edition hides the wind: a flag naming neither edition shows it.
    auto* other = openUnderFlag<Ryo_Kai_F>(2, kStageField);
    EXPECT_TRUE(other->Combo2->isVisible());
    EXPECT_TRUE(other->ImNumber2->isVisible());
    EXPECT_GT(other->Combo2->count(), 0);
}

// Trap and field-sign results of a round hang on one shared row of T_両爬哺調査設定 through 調査設定ID.
// Deleting the trap round has to remove the trap results and placements but leave that row while a
// field-sign result still points to it.
TEST_F(AmphibianRoundFormTest, DeletingATrapRoundKeepsTheSettingTheFieldSignResultsUse)
{
    groupFive();
    exec(QStringLiteral("INSERT INTO T_両爬哺調査回T (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, 1, 1, 1)"), {Value(kProject)});
    exec(QStringLiteral("INSERT INTO T_両爬哺調査回F (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, 1, 1, 1)"), {Value(kProject)});
    exec(QStringLiteral("INSERT INTO T_両爬哺調査設定 (業務コード, 調査地区, 調査回) VALUES (?, 1, 1)"), {Value(kProject)});
    // Reads back the key of the row just inserted, relying on the newest row having the highest
    // 調査設定ID.
    const Value id = scalar(QStringLiteral("SELECT Max(調査設定ID) FROM T_両爬哺調査設定"));
    exec(QStringLiteral("INSERT INTO T_両爬哺調査種類T (調査設定ID) VALUES (?)"), {id});
    exec(QStringLiteral("INSERT INTO T_両爬哺調査結果T (調査設定ID, 種名) VALUES (?, 'アカネズミ')"), {id});
    exec(QStringLiteral("INSERT INTO T_両爬哺調査結果F (調査設定ID, 種名) VALUES (?, 'タヌキ')"), {id});
    // A round of the second period with a setting and results but no round row.
    exec(QStringLiteral("INSERT INTO T_両爬哺調査設定 (業務コード, 調査地区, 調査回) VALUES (?, 1, 2)"), {Value(kProject)});
    const Value orphan = scalar(QStringLiteral("SELECT Max(調査設定ID) FROM T_両爬哺調査設定"));
    exec(QStringLiteral("INSERT INTO T_両爬哺調査結果T (調査設定ID, 種名) VALUES (?, 'ヒミズ')"), {orphan});
    exec(QStringLiteral("INSERT INTO T_両爬哺調査種類T (調査設定ID) VALUES (?)"), {orphan});
    // The staff row is filed under the number of the field-sign table for the same district and
    // round, so a delete that ignored テーブル番号 would take it along with the trap round.
    const int32_t f = tableNo(QStringLiteral("T_両爬哺調査回F"));
    exec(QStringLiteral("INSERT INTO T_調査担当者一覧 (業務コード, 調査地区, 調査回, テーブル番号, 氏名, 整列番号) VALUES (?, 1, 1, ?, '佐藤花子', 1)"),
         {Value(kProject), Value(static_cast<int>(f))});
    ScriptedMessages boxes;
    auto* form = open<Ryo_Kai_T>(false);
    ASSERT_TRUE(form->Command1[2]->isEnabled());
    boxes.answer(vbOK);
    QTest::mouseClick(form->Command1[2], Qt::LeftButton);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_両爬哺調査回T")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_両爬哺調査結果T WHERE 調査設定ID = ?"), {id}), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_両爬哺調査種類T WHERE 調査設定ID = ?"), {id}), 0);
    // The setting survives because タヌキ in the field-sign results still uses it, while アカネズミ and
    // the placement under the same key are gone.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_両爬哺調査設定 WHERE 調査設定ID = ?"), {id}), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_両爬哺調査結果F")), 1);
    EXPECT_EQ(staffNames(1, 1, QStringLiteral("T_両爬哺調査回F")), QStringList{QStringLiteral("佐藤花子/1")});

    // The round without a row: its setting goes with its results and placements.
    form->SS_Kai->SetActiveCell(3, 2);
    // Round 2 has neither a round row nor staff, so the button is off. The delete function is
    // therefore called directly to reach its leftover setting.
    EXPECT_FALSE(form->Command1[2]->isEnabled());
    EXPECT_TRUE(DeleteAmphibianRound(kGroupAmphibians, 0, kProject, 1, 2));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_両爬哺調査設定 WHERE 調査設定ID = ?"), {orphan}), 0);
    // Counts the whole table without a filter: the first delete removed アカネズミ and this one removes
    // ヒミズ, so nothing may remain.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_両爬哺調査結果T")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_両爬哺調査種類T")), 0);
}

// The mirror case of the trap delete. Here no trap result exists, so the placement alone must be
// enough to hold the shared setting.
TEST_F(AmphibianRoundFormTest, DeletingAFieldSignRoundKeepsTheSettingTheTrapPlacementsUse)
{
    groupFive();
    exec(QStringLiteral("INSERT INTO T_両爬哺調査回T (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, 1, 1, 1)"), {Value(kProject)});
    exec(QStringLiteral("INSERT INTO T_両爬哺調査回F (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, 1, 1, 1)"), {Value(kProject)});
    exec(QStringLiteral("INSERT INTO T_両爬哺調査設定 (業務コード, 調査地区, 調査回) VALUES (?, 1, 1)"), {Value(kProject)});
    const Value id = scalar(QStringLiteral("SELECT Max(調査設定ID) FROM T_両爬哺調査設定"));
    // Placements entered for the trap round, no trap result yet; one sighting.
    exec(QStringLiteral("INSERT INTO T_両爬哺調査種類T (調査設定ID, トラップ箇所番号) VALUES (?, 1)"), {id});
    exec(QStringLiteral("INSERT INTO T_両爬哺調査結果F (調査設定ID, 種名) VALUES (?, 'タヌキ')"), {id});
    ScriptedMessages boxes;
    auto* form = open<Ryo_Kai_F>(false);
    ASSERT_TRUE(form->Command1[2]->isEnabled());
    boxes.answer(vbOK);
    QTest::mouseClick(form->Command1[2], Qt::LeftButton);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_両爬哺調査回F")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_両爬哺調査結果F")), 0);
    // The trap round keeps its placements under the setting they were entered with.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_両爬哺調査回T")), 1);
    // Joining through the setting proves more than counting placements: the placement must still
    // point to an existing setting of this project, district and round.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_両爬哺調査種類T p JOIN T_両爬哺調査設定 s ON s.調査設定ID = p.調査設定ID "
                                   "WHERE s.業務コード = ? AND s.調査地区 = 1 AND s.調査回 = 1"),
                    {Value(kProject)}),
              1);
}

// Starts from a period round that has a staff row but no round row, then saves it and changes only
// the season. The round must count as found from the start, and a season change alone must count
// as an unsaved edit.
TEST_F(AmphibianRoundFormTest, AnInsectPeriodRoundLoadsAsFoundAndASeasonChangeAsksOnClose)
{
    openProject(6);
    projectStaff();
    district(QStringLiteral("T_昆虫調査地区"), 1);
    period(QStringLiteral("T_昆虫時期設定"), 1, 1);
    const int32_t t = tableNo(QStringLiteral("T_昆虫調査回"));
    exec(QStringLiteral("INSERT INTO T_調査担当者一覧 (業務コード, 調査地区, 調査回, テーブル番号, 区分, 氏名, 所属, 整列番号) "
                        "VALUES (?, 1, 1, ?, 1, '山田太郎', '河川調査室', 1)"),
         {Value(kProject), Value(static_cast<int>(t))});
    ScriptedMessages boxes;
    auto* f = open<Kon_G_Kai>(false);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("昆虫回データ入力"));
    // No round row: found, empty, its staff shown, deletable.
    EXPECT_EQ(f->Combo3->currentIndex(), -1);
    EXPECT_EQ(f->SS_Tanto->LastStaffRow(), 1);
    EXPECT_EQ(f->SS_Tanto->GetText(SS_Tanto::ColName, 1), QStringLiteral("山田太郎"));
    EXPECT_TRUE(f->Command1[2]->isEnabled());
    EXPECT_FALSE(f->Text2->isEnabled());
    choose(f->Combo3, 0);
    test::TypeBox(f->imD_Tyosa[0], QStringLiteral("2026/07/10"));
    // The end date is one day before the start, so the period check must refuse the save. Clearing
    // the end date further down makes the same save pass, as a single day needs no end.
    test::TypeBox(f->imD_Tyosa[1], QStringLiteral("2026/07/09"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("期間の入力に不正があります。"));
    f->imD_Tyosa[1]->clear();
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    // The count stays at one, the earlier refusal, so the second save raised no box of its own.
    ASSERT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
    EXPECT_TRUE(stored(QStringLiteral("T_昆虫調査回"), QStringLiteral("気温"), 1, 1).isNull());
    EXPECT_TRUE(stored(QStringLiteral("T_昆虫調査回"), QStringLiteral("天候コード"), 1, 1).isNull());
    // The staff row that was there before the round had a row is still filed once, with its order
    // number, after the save.
    EXPECT_EQ(staffNames(1, 1, QStringLiteral("T_昆虫調査回")), QStringList{QStringLiteral("山田太郎/1")});
    screenshot(f, QStringLiteral("Kon_G_Kai_river.png"));
    // Only the season changed after the save: closing asks, and No keeps the form.
    choose(f->Combo3, 1);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    boxes.answer(vbNo);
    QTest::mouseClick(f->Command1[1], Qt::LeftButton);
    // Two boxes in all: the refused period and the question on closing.
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("保存しないで終了してもよろしいですか？")));
    EXPECT_TRUE(f->isVisible());
}

// Makes the staff part of the save fail and checks that the round part did not stay behind. Round
// and staff have to be stored together or not at all.
TEST_F(AmphibianRoundFormTest, AFailedSaveLeavesTheRoundAndItsStaffAndKeepsSaveEnabled)
{
    groupFive();
    projectStaff();
    exec(QStringLiteral("INSERT INTO T_両爬哺調査回T (業務コード, 調査地区, 調査回, 季節コード, 特記事項) VALUES (?, 1, 1, 1, '前の記事')"), {Value(kProject)});
    // The trigger rejects each insert into the staff table, so the failure comes from the database
    // itself. The round insert above is not affected, as it touches another table.
    rawSql(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON T_調査担当者一覧 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    ScriptedMessages boxes;
    auto* f = open<Ryo_Kai_T>(false);
    test::TypeBox(f->Text1, QStringLiteral("新しい記事"));
    test::ChooseCell(f->SS_Tanto, SS_Tanto::ColRole, 1, 0, true);
    test::ChooseCell(f->SS_Tanto, SS_Tanto::ColName, 1, 0, true);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_EQ(vb::CStr(stored(QStringLiteral("T_両爬哺調査回T"), QStringLiteral("特記事項"), 1, 1)), QStringLiteral("前の記事"));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_調査担当者一覧")), 0);
    // The typed text stays in the form and the save button stays on, so the user can try again
    // without typing it anew.
    EXPECT_EQ(f->Text1->text(), QStringLiteral("新しい記事"));
}

}  // namespace

namespace {

// Adds nothing to the fixture. The class name becomes the suite name, which groups these tests
// separately, and the tests of the base class are not run again for it.
class AmphibianRoundAddTest : public AmphibianRoundFormTest {};

TEST_F(AmphibianRoundAddTest, CancelAtTheAddQuestionKeepsTheShownRoundSelectedAndSaveWritesIt)
{
    groupFive();
    ScriptedMessages boxes;
    auto* f = open<Ryo_Kai_T>(false);
    f->SS_Kai->SetActiveCell(3, 2);
    choose(f->Combo3, 1);
    test::TypeBox(f->imD_Tyosa[0], QStringLiteral("2026/08/01"));
    bool dialogShown = false;
    // The hook would add round 3 if it were reached, so both the flag and the unchanged row count
    // show that Cancel stopped the action earlier.
    RoundForm::SetAddRoundDialog([&dialogShown](QWidget*, const std::vector<AddDataDistrict>&, int32_t& d, int32_t& r) {
        dialogShown = true;
        d = 1;
        r = 3;
        return true;
    });
    boxes.answer(vbCancel);
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    // The question comes before the number dialog: Cancel adds nothing, and
    // round 2 stays shown and selected with its edits.
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_FALSE(dialogShown);
    EXPECT_EQ(f->SS_Kai->MaxRows(), 2);
    EXPECT_EQ(f->SS_Kai->Number(2, f->SS_Kai->ActiveRow()), 2);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->imD_Tyosa[0]->text(), QStringLiteral("2026/08/01"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(vb::CStr(stored(QStringLiteral("T_両爬哺調査回T"), QStringLiteral("調査年月日1"), 1, 2)), QStringLiteral("2026/08/01"));
    // Exactly one stored round: the save wrote the shown round 2, and no trace of round 3 was
    // left.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_両爬哺調査回T")), 1);
}

// 追加 offers the shown round's changes before the number dialog opens: Yes
// stores them first, No drops them; either way the added round is then shown
// with nothing more asked.
TEST_F(AmphibianRoundAddTest, TheSaveQuestionOfAddComesBeforeTheNumberDialog)
{
    // Runs the field-sign form and the insect form through the same steps. The amphibian pass
    // comes first, on the project the fixture set up, and openProject(6) then switches to the
    // insects.
    for (bool insects : {false, true}) {
        const QString rounds = insects ? QStringLiteral("T_昆虫調査回") : QStringLiteral("T_両爬哺調査回F");
        if (insects) {
            openProject(6);
            district(QStringLiteral("T_昆虫調査地区"), 1);
            for (int r : {1, 2}) period(QStringLiteral("T_昆虫時期設定"), r, r);
        } else {
            groupFive();
        }
        for (int answer : {vbYes, vbNo}) {
            SCOPED_TRACE(rounds.toStdString() + (answer == vbYes ? " Yes" : " No"));
            // District and periods are seeded once per form, so only the rounds need emptying
            // between the Yes and the No pass.
            exec(QStringLiteral("DELETE FROM ") + rounds);
            ScriptedMessages boxes;
            // The two forms are different types, so both are cast to their common base to give the
            // conditional one type.
            AmphibianRoundForm* f = insects ? static_cast<AmphibianRoundForm*>(open<Kon_G_Kai>(false))
                                            : static_cast<AmphibianRoundForm*>(open<Ryo_Kai_F>(false));
            f->SS_Kai->SetActiveCell(3, 2);
            choose(f->Combo3, 1);
            test::TypeBox(f->imD_Tyosa[0], QStringLiteral("2026/08/01"));
            ASSERT_TRUE(f->Command1[0]->isEnabled());
            // The start value -1 means the dialog never opened. The hook records how many boxes
            // had been shown by then, so 1 proves the question came first.
            int asked = -1;
            bool storedBefore = false;
            RoundForm::SetAddRoundDialog([&](QWidget*, const std::vector<AddDataDistrict>&, int32_t& d, int32_t& r) {
                asked = boxes.count();
                // Counted inside the hook, while the dialog would be open, because a count after
                // the click could not tell whether Yes stored the round before or after it.
                storedBefore = count(QStringLiteral("SELECT Count(*) FROM ") + rounds + QStringLiteral(" WHERE 業務コード = ? AND 調査回 = 2"),
                                     {Value(kProject)}) == 1;
                d = 1;
                r = 3;
                return true;
            });
            boxes.answer(answer);
            QTest::mouseClick(f->Command2, Qt::LeftButton);
            EXPECT_EQ(asked, 1);
            // Still one box after the round was added: moving to the new round must not ask about
            // the old one a second time.
            EXPECT_EQ(boxes.count(), 1);
            EXPECT_EQ(storedBefore, answer == vbYes);
            EXPECT_EQ(f->SS_Kai->MaxRows(), 3);
            EXPECT_EQ(f->SS_Kai->Number(2, f->SS_Kai->ActiveRow()), 3);
            EXPECT_EQ(f->imD_Tyosa[0]->text(), QString());
            // The added round opens empty and unchanged, so there is nothing to save yet.
            EXPECT_FALSE(f->Command1[0]->isEnabled());
            EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM ") + rounds + QStringLiteral(" WHERE 業務コード = ? AND 調査回 = 2"), {Value(kProject)}),
                      answer == vbYes ? 1 : 0);
            // The lambda captures locals of this pass by reference, so it is removed before they
            // go out of scope and not left to TearDown.
            RoundForm::SetAddRoundDialog({});
            f->close();
            QApplication::processEvents();
        }
    }
}

// Every table these forms stamp or file staff under is in the shipped registry.
TEST_F(AmphibianRoundAddTest, TheRegistryNamesEveryTableTheFormsStampOrFileStaffUnder)
{
    // Staff rows carry these numbers in テーブル番号. If a number changed, staff already stored under
    // the old one would no longer be found for their round, so the values are pinned as literals.
    const std::pair<const char16_t*, int32_t> tables[] = {
        {u"T_両爬哺調査地区", 3059}, {u"T_両爬哺調査回T", 3055}, {u"T_両爬哺調査回F", 3054}, {u"T_両爬哺調査設定", 3077},
        {u"T_両爬哺調査種類T", 3078}, {u"T_両爬哺時期設定", 3079}, {u"T_両爬哺調査結果T", 3051}, {u"T_両爬哺調査結果F", 3048},
        {u"T_昆虫調査地区", 3080},   {u"T_昆虫調査回", 3081},    {u"T_昆虫調査採集", 3082},   {u"T_昆虫調査設定", 3083},
        {u"T_昆虫時期設定", 3084},   {u"T_昆虫調査結果", 3056},  {u"T_調査担当者一覧", 3091}};
    for (const auto& [name, number] : tables) EXPECT_EQ(tableNo(QString::fromUtf16(name)), number) << QString::fromUtf16(name).toStdString();
}

TEST_F(AmphibianRoundFormTest, ARightClickOnTheTrapStatusGridCopiesAndPastesItsCells)
{
    groupFive();
    ScriptedMessages boxes;
    auto* f = open<Ryo_Kai_T>(false);
    QApplication::clipboard()->setText(QStringLiteral("2026/06/03"));
    f->SS->SetActiveCell(1, 1);
    QMenu* m = test::RightClickCell(f->SS, 1, 1);
    ASSERT_NE(m, nullptr) << "a right click on the status grid opens no menu";
    EXPECT_EQ(m->title(), QStringLiteral("編集"));
    ASSERT_NE(test::MenuAction(m, QStringLiteral("貼付け")), nullptr);
    test::MenuAction(m, QStringLiteral("貼付け"))->trigger();
    // Triggering an action from code does not close its menu, so it is hidden by hand before the
    // next right click opens one.
    m->hide();
    EXPECT_EQ(f->SS->GetText(1, 1), QStringLiteral("2026/06/03"));
    // Emptied so that the text found at the end can only have come from the copy action and not
    // from the paste above.
    QApplication::clipboard()->clear();
    m = test::RightClickCell(f->SS, 1, 1);
    ASSERT_NE(m, nullptr);
    ASSERT_NE(test::MenuAction(m, QStringLiteral("コピー")), nullptr);
    test::MenuAction(m, QStringLiteral("コピー"))->trigger();
    m->hide();
    // Trimmed because only the cell's text matters here, not a line end or blank around it.
    EXPECT_EQ(QApplication::clipboard()->text().trimmed(), QStringLiteral("2026/06/03"));
}

}  // namespace
