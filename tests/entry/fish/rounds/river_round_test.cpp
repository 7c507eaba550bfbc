// The round form of the river-type districts as a person uses it: the round
// list built from the periods and the stored rounds, saving a season, adding
// and deleting rounds, the save question, and the failures that must keep
// the edits or leave every row.

#include "entry/fish/FishRoundForm.h"
#include "../FishFixture.h"
#include "foundation/UpdateNotices.h"
#include "platform/db/Database.h"
#include "platform/ui/SpreadGrid.h"

#include "platform/ui/FieldEdits.h"
#include "support/GridColors.h"
#include "support/RawSql.h"

#include <QComboBox>
#include <QTimer>
#include <QLabel>
#include <QPushButton>

using namespace fendle;
using fendle::test::ScriptedMessages;

namespace {


// Each case seeds periods, districts and stored rounds by SQL, then calls open(), since the list
// is read when the form is shown; rows added behind an open form call for a close and another
// open(). Clicks and chosen seasons go in through the form's own widgets, and results are checked
// twice: in the grid through pairs() and stored(), and in the tables through seasonOf(), count()
// and rowsOf().
class FishRoundTest : public fendle::test::FishFixture {
protected:
    void SetUp() override
    {
        FishFixture::SetUp();
        // Entry 0 is blank. The codes 100 and 200 are what district() writes to 河川コード, so a
        // district made with 200 shows 浅川.
        RiverList = {RiverEntry{}, RiverEntry{100, QStringLiteral("12"), QStringLiteral("多摩川"), QStringLiteral("001"), {}},
                     RiverEntry{200, QStringLiteral("12"), QStringLiteral("浅川"), QStringLiteral("002"), {}}};
    }
    void TearDown() override
    {
        // The hook is static and the cases set lambdas that capture their locals by reference, so
        // it has to be emptied before those locals are used again by a later case.
        Gyo_G_Kai::SetAddRoundDialog({});
        FishFixture::TearDown();
        // A QPointer turns null when its widget is already gone, and deleting null does nothing,
        // so it does not matter who destroyed an opener first.
        delete opener.data();
        qDeleteAll(earlierOpeners);
    }
    // Makes a new form and a new opener on each call and closes nothing, so a case that reopens
    // must call close() on the earlier form itself.
    Gyo_G_Kai* open(bool dam = false)
    {
        // Edition and menu stage are globals; they are set before the form is constructed so that
        // it finds them right from its first line on.
        AppConfig.Systemflag = dam ? 1 : 0;
        SurveyContext.MenuStage = kStageField;
        // The earlier opener is kept until TearDown instead of being deleted here, because a form
        // already closed may still refer to it.
        if (opener) earlierOpeners << opener;
        opener = new QWidget;
        auto* f = new Gyo_G_Kai;
        f->ShowFrom(opener);
        // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
        EXPECT_TRUE(fendle::test::WaitExposed(f));
        return f;
    }
    // Flag 0 makes a river district, which the form lists, and 1 a lake district, which it leaves
    // out. The label follows the number: district 3 becomes St.3.
    void district(int d, int flag = 0, int river = 100)
    {
        exec(QStringLiteral("INSERT INTO T_魚類調査地区 (業務コード, 調査地区, Flag, 河川コード, 地区番号) VALUES (?, ?, ?, ?, ?)"),
             {Value(kProject), Value(d), Value(flag), Value(river), Value(QStringLiteral("St.%1").arg(d))});
    }
    // A period has no district in its key, so one period yields a row for each listed district:
    // two periods and two districts give four rows.
    void period(int round, int season)
    {
        exec(QStringLiteral("INSERT INTO T_魚類時期設定 (業務コード, 調査回, 季節コード) VALUES (?, ?, ?)"),
             {Value(kProject), Value(round), Value(season)});
    }
    // Puts a round in the table as if it had been saved before; such a row is what makes the grid
    // show the stored colour.
    void storedRound(int d, int r, int season)
    {
        exec(QStringLiteral("INSERT INTO T_魚類調査回 (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, ?, ?, ?)"),
             {Value(kProject), Value(d), Value(r), Value(season)});
    }
    // A stored round with a spot, its setting, a method, a result and spot staff.
    void chain(int d, int r)
    {
        storedRound(d, r, 1);
        const SqlParams k = {Value(kProject), Value(d), Value(r)};
        exec(QStringLiteral("INSERT INTO T_魚類調査箇所 (業務コード, 調査地区, 調査回, 箇所番号) VALUES (?, ?, ?, 1)"), k);
        exec(QStringLiteral("INSERT INTO T_魚類調査設定 (業務コード, 調査地区, 調査回, 箇所番号) VALUES (?, ?, ?, 1)"), k);
        // The ID is given by the database, so it is read back as the highest one. That holds
        // because nothing else inserts a setting between the two statements.
        const int id = vb::CLng(db.input().Scalar(QStringLiteral("SELECT Max(調査設定ID) FROM T_魚類調査設定")));
        exec(QStringLiteral("INSERT INTO T_魚類調査方法 (調査設定ID) VALUES (?)"), {Value(id)});
        exec(QStringLiteral("INSERT INTO T_魚類調査結果 (調査設定ID) VALUES (?)"), {Value(id)});
        exec(QStringLiteral("INSERT INTO T_調査担当者一覧 (業務コード, 調査地区, 調査回, 箇所番号, テーブル番号, 整列番号) VALUES (?, ?, ?, 1, 3008, 1)"), k);
    }
    // The counts come in a fixed order: round, spots, methods, results, settings, staff. One call
    // of chain() gives {1, 1, 1, 1, 1, 1}. Staff are counted whatever their table number, so a
    // lake round's staff with the same keys add to the last figure.
    std::vector<long> rowsOf(int d, int r)
    {
        const SqlParams k = {Value(kProject), Value(d), Value(r)};
        const QString w = QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?");
        // Methods and results carry only the setting ID, not the three keys, so they are reached
        // through the settings of the round.
        const QString ids = QStringLiteral(" WHERE 調査設定ID IN (SELECT 調査設定ID FROM T_魚類調査設定") + w + QStringLiteral(")");
        return {count(QStringLiteral("SELECT Count(*) FROM T_魚類調査回") + w, k), count(QStringLiteral("SELECT Count(*) FROM T_魚類調査箇所") + w, k),
                count(QStringLiteral("SELECT Count(*) FROM T_魚類調査方法") + ids, k),
                count(QStringLiteral("SELECT Count(*) FROM T_魚類調査結果") + ids, k),
                count(QStringLiteral("SELECT Count(*) FROM T_魚類調査設定") + w, k),
                count(QStringLiteral("SELECT Count(*) FROM T_調査担当者一覧") + w, k)};
    }
    // Gives each grid row as "district,round" from columns 1 and 2, top to bottom, so one
    // comparison checks content, order and row count together.
    static QStringList pairs(const Gyo_G_Kai* f)
    {
        QStringList out;
        for (int r = 1; r <= f->SS_Kai->MaxRows(); ++r) out << f->SS_Kai->GetText(1, r) + QStringLiteral(",") + f->SS_Kai->GetText(2, r);
        return out;
    }
    // Reads the row colours back as flags, true for a round that is in the table.
    static QList<bool> stored(const Gyo_G_Kai* f)
    {
        QList<bool> out;
        for (int r = 1; r <= f->SS_Kai->MaxRows(); ++r) {
            const QColor c = f->SS_Kai->RowBackColor(r);
            // Without this check a row in some third colour would pass for a round not stored.
            EXPECT_TRUE(c == kWhite || c == kStored) << r;
            out << (c == kStored);
        }
        return out;
    }
    // Picks a season the way a person does. A missing name ends only this helper, not the case
    // that called it, since ASSERT returns from the function it stands in.
    static void chooseSeason(Gyo_G_Kai* f, const QString& name)
    {
        const int i = f->Combo3->findText(name);
        ASSERT_GE(i, 0) << name.toStdString();
        f->Combo3->setCurrentIndex(i);
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
        // signal is sent by hand to let the form notice the edit.
        Q_EMIT f->Combo3->activated(i);
    }
    // Reads the season from the table and not from the form, so it proves the write. Code 1 is 春季
    // and 4 is 秋季 in these cases.
    int32_t seasonOf(int d, int r)
    {
        return vb::CLng(db.input().Scalar(QStringLiteral("SELECT 季節コード FROM T_魚類調査回 WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?"),
                                          {Value(kProject), Value(d), Value(r)}));
    }
    QPointer<QWidget> opener;
    QList<QPointer<QWidget>> earlierOpeners;  // of the forms opened before in the case
};

TEST_F(FishRoundTest, PeriodsOneTwoAndDistrictsThreeFiveListFourWhiteRows)
{
    // Two periods crossed with districts 3 and 5 give the four rows, sorted by district and then
    // by round; district 4 adds none because of its flag.
    period(1, 1);
    period(2, 4);
    district(3);
    district(5, 0, 200);
    district(4, 1);  // a lake district is never listed here
    ScriptedMessages boxes;
    auto* f = open();
    EXPECT_EQ(pairs(f), (QStringList{QStringLiteral("3,1"), QStringLiteral("3,2"), QStringLiteral("5,1"), QStringLiteral("5,2")}));
    EXPECT_EQ(stored(f), (QList<bool>{false, false, false, false}));
    // The first row is made current on opening, and its keys are put in the shared SurveyContext
    // without a click.
    EXPECT_EQ(f->SS_Kai->ActiveRow(), 1);
    EXPECT_EQ(SurveyContext.調査地区, 3);
    EXPECT_EQ(SurveyContext.調査回, 1);
    EXPECT_EQ(f->Label2[0]->text(), QString::number(kProject));
    EXPECT_EQ(f->Label2[4]->text(), QStringLiteral("2026年"));
    EXPECT_EQ(f->LblRiver->text(), QStringLiteral("河川名"));
    EXPECT_EQ(f->Label2[2]->text(), QStringLiteral("多摩川"));
    EXPECT_EQ(f->Label2[3]->text(), QStringLiteral("St.3"));
    EXPECT_TRUE(f->Combo3->isEnabled());
    EXPECT_EQ(f->Combo3->count(), 2);  // the project's seasons only
    // Round 3,1 comes from a period alone and has no stored season, so the box stays blank and
    // there is nothing yet to save or delete.
    EXPECT_EQ(f->Combo3->currentIndex(), -1);
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    // Moving to district 5 shows its own river.
    f->SS_Kai->SetActiveCell(3, 3);
    EXPECT_EQ(f->Label2[2]->text(), QStringLiteral("浅川"));
    EXPECT_EQ(f->Label2[3]->text(), QStringLiteral("St.5"));
    // Moving between rows with nothing edited must not raise the save question.
    EXPECT_EQ(boxes.count(), 0);
    screenshot(f, QStringLiteral("Gyo_G_Kai_river.png"));
}

TEST_F(FishRoundTest, SavingASeasonColoursItsRowAndStampsTheTable)
{
    period(1, 1);
    period(2, 4);
    district(3);
    ScriptedMessages boxes;
    auto* f = open();
    // The arguments are column, then row: this is row 2, round 2 of district 3.
    f->SS_Kai->SetActiveCell(3, 2);
    chooseSeason(f, QStringLiteral("秋季"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    // The text is read only if a box exists, so a failure here can print what the form said.
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    EXPECT_EQ(seasonOf(3, 2), 4);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査回")), 1);
    // Only the saved round changes colour; round 1 of the same district stays white.
    EXPECT_EQ(stored(f), (QList<bool>{false, true}));
    // After the save there is no edit left to store, but there is now a stored round to delete, so
    // the two buttons swap states.
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_TRUE(f->Command1[2]->isEnabled());
    EXPECT_TRUE(HasTableStamp(QStringLiteral("T_魚類調査回"), kProject));
    // A second save edits the same row.
    chooseSeason(f, QStringLiteral("春季"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(seasonOf(3, 2), 1);
    // Still one row: the second save found the round by its keys and changed the season from 4 to
    // 1 in place.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査回")), 1);
    // Reopened, the stored season is shown.
    f->close();
    auto* g = open();
    g->SS_Kai->SetActiveCell(3, 2);
    EXPECT_EQ(g->Combo3->currentText(), QStringLiteral("春季"));
    EXPECT_TRUE(g->Command1[2]->isEnabled());
}

TEST_F(FishRoundTest, SaveWithoutSeasonIsRefused)
{
    period(1, 1);
    district(3);
    ScriptedMessages boxes;
    auto* f = open();
    // The choice switches the save button on, and clearing the box by setCurrentIndex sends no
    // activated signal. The click therefore reaches the form's own check instead of a disabled
    // button.
    chooseSeason(f, QStringLiteral("春季"));
    f->Combo3->setCurrentIndex(-1);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("データを入力して下さい。")));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査回")), 0);
    // A refusal must leave the button on, so the person can choose a season and save at once.
    EXPECT_TRUE(f->Command1[0]->isEnabled());
}

TEST_F(FishRoundTest, StoredRoundWithoutPeriodIsListedInOrderAndColoured)
{
    // Periods give rounds 1 and 3, the table gives 2 and 3. The list is the union of both: round 2
    // falls between its neighbours and round 3, present in both, appears once.
    period(1, 1);
    period(3, 4);
    district(3);
    storedRound(3, 2, 1);
    storedRound(3, 3, 4);
    ScriptedMessages boxes;
    auto* f = open();
    EXPECT_EQ(pairs(f), (QStringList{QStringLiteral("3,1"), QStringLiteral("3,2"), QStringLiteral("3,3")}));
    EXPECT_EQ(stored(f), (QList<bool>{false, true, true}));
}

TEST_F(FishRoundTest, NoPeriodsAndNoDistrictsLeaveAnEmptyGridAndNoSeason)
{
    ScriptedMessages boxes;
    auto* f = open();
    // With no row there is no current round, so the season box and both buttons have nothing to
    // act on and are off, and opening stays silent.
    EXPECT_EQ(f->SS_Kai->MaxRows(), 0);
    EXPECT_FALSE(f->Combo3->isEnabled());
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(FishRoundTest, DamEditionShowsTheDamName)
{
    period(1, 1);
    // The district still has river code 100, yet 多摩川 must not appear: in the dam edition the name
    // comes from the project's ダム名.
    district(3);
    district(4, 1);
    CurrentGyomu.ダム名 = QStringLiteral("宮ヶ瀬ダム");
    ScriptedMessages boxes;
    auto* f = open(true);
    EXPECT_EQ(pairs(f), QStringList{QStringLiteral("3,1")});
    EXPECT_EQ(f->LblRiver->text(), QStringLiteral("ダム名"));
    EXPECT_EQ(f->Label2[2]->text(), QStringLiteral("宮ヶ瀬ダム"));
    EXPECT_EQ(f->Label2[3]->text(), QStringLiteral("St.3"));
}

TEST_F(FishRoundTest, RoundFourAddedAfterFiveTwoThenDeletedWhilePeriodRoundTwoStays)
{
    period(1, 1);
    period(2, 4);
    district(3);
    district(5);
    std::vector<AddDataDistrict> offered;
    // Stands in for the modal dialog: it records the districts offered, hands back district 5 and
    // round 4 through the references, and returns true for an accepted dialog.
    Gyo_G_Kai::SetAddRoundDialog([&](QWidget*, const std::vector<AddDataDistrict>& list, int32_t& d, int32_t& r) {
        offered = list;
        d = 5;
        r = 4;
        return true;
    });
    ScriptedMessages boxes;
    auto* f = open();
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[1].調査地区, 5);
    EXPECT_EQ(offered[1].表示, QStringLiteral("St.5"));
    // The offered list has an entry 0 ahead of the rounds 1 and 2 already listed for the district.
    EXPECT_EQ(offered[1].調査回, (std::vector<int32_t>{0, 1, 2}));
    // Round 4 is taken as given although round 3 does not exist; the gap is not filled.
    EXPECT_EQ(pairs(f), (QStringList{QStringLiteral("3,1"), QStringLiteral("3,2"), QStringLiteral("5,1"), QStringLiteral("5,2"),
                                     QStringLiteral("5,4")}));
    EXPECT_EQ(f->SS_Kai->ActiveRow(), 5);
    EXPECT_EQ(SurveyContext.調査地区, 5);
    EXPECT_EQ(SurveyContext.調査回, 4);
    // Adding only puts a row in the grid and makes it current. It stays white until a season is
    // saved.
    EXPECT_FALSE(stored(f).at(4));
    chooseSeason(f, QStringLiteral("春季"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_TRUE(stored(f).at(4));
    EXPECT_EQ(seasonOf(5, 4), 1);

    // Deleting round 4 (no period) removes its row.
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    ASSERT_GE(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("調査地区[5]の調査回[4]を削除します。"));
    EXPECT_EQ(pairs(f), (QStringList{QStringLiteral("3,1"), QStringLiteral("3,2"), QStringLiteral("5,1"), QStringLiteral("5,2")}));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査回")), 0);
    // The current row was the one removed, so the selection goes back to the first row.
    EXPECT_EQ(f->SS_Kai->ActiveRow(), 1);

    // Deleting the stored period round 2 keeps its row, white again.
    chain(5, 2);
    // chain() wrote behind the form's back, so the form is reopened to show round 5,2 as stored.
    f->close();
    f = open();
    EXPECT_EQ(stored(f), (QList<bool>{false, false, false, true}));
    f->SS_Kai->SetActiveCell(3, 4);
    EXPECT_TRUE(f->Command1[2]->isEnabled());
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(pairs(f), (QStringList{QStringLiteral("3,1"), QStringLiteral("3,2"), QStringLiteral("5,1"), QStringLiteral("5,2")}));
    // Period 2 still calls for the row, so only the colour goes.
    EXPECT_EQ(stored(f), (QList<bool>{false, false, false, false}));
    // Everything below the round went with it.
    EXPECT_EQ(rowsOf(5, 2), (std::vector<long>{0, 0, 0, 0, 0, 0}));
}

TEST_F(FishRoundTest, CancelledDeleteAndOtherRoundsKeepTheirRows)
{
    period(1, 1);
    district(3);
    district(5);
    chain(3, 1);
    chain(5, 1);
    // Staff of a lake round with the same keys belong to another table number.
    exec(QStringLiteral("INSERT INTO T_調査担当者一覧 (業務コード, 調査地区, 調査回, テーブル番号, 整列番号) VALUES (?, 3, 1, 3006, 1)"), {Value(kProject)});
    ScriptedMessages boxes;
    auto* f = open();
    // Cancel first, on the same form and row, so the later OK shows that the answer alone decides.
    boxes.answer(vbCancel);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    // The last figure is 2 because the round has its spot staff and the lake round's staff under
    // the same keys.
    EXPECT_EQ(rowsOf(3, 1), (std::vector<long>{1, 1, 1, 1, 1, 2}));
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    // The one row left is the lake staff with table number 3006; the delete must narrow by table
    // number and not by the three keys alone.
    EXPECT_EQ(rowsOf(3, 1), (std::vector<long>{0, 0, 0, 0, 0, 1}));
    // District 5 has the same round number, so this would fail if the delete left the district out
    // of its condition.
    EXPECT_EQ(rowsOf(5, 1), (std::vector<long>{1, 1, 1, 1, 1, 1}));
}

TEST_F(FishRoundTest, FailureInjectedIntoTheDeleteLeavesEveryRow)
{
    period(1, 1);
    district(3);
    chain(3, 1);
    // Taken before the trigger exists, so the comparison after the failure covers the round and
    // everything below it.
    const std::vector<long> before = rowsOf(3, 1);
    ScriptedMessages boxes;
    auto* f = open();
    // The staff step comes after the cascade: its failure must bring the cascade back.
    fendle::test::RawInputSql(QStringLiteral("CREATE TRIGGER 削除失敗 BEFORE DELETE ON [T_調査担当者一覧] BEGIN SELECT RAISE(ABORT, '書き込みに失敗しました。'); END"));
    // OK answers the delete question; the No answers are for the boxes that follow the failure, of
    // which at least one is expected.
    boxes.answer(vbOK).answer(vbNo).answer(vbNo).answer(vbNo);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    fendle::test::RawInputSql(QStringLiteral("DROP TRIGGER 削除失敗"));
    EXPECT_GE(boxes.count(), 2);
    EXPECT_EQ(rowsOf(3, 1), before);
    // The row keeps its stored colour, because the grid must not show a delete that was taken
    // back.
    EXPECT_EQ(stored(f), QList<bool>{true});
}

TEST_F(FishRoundTest, FailedWriteKeepsTheEditsAndTheSaveButton)
{
    period(1, 1);
    district(3);
    ScriptedMessages boxes;
    auto* f = open();
    chooseSeason(f, QStringLiteral("春季"));
    // With the table renamed the write fails in the database itself, after the form's own checks
    // have passed.
    exec(QStringLiteral("ALTER TABLE T_魚類調査回 RENAME TO T_魚類調査回_退避"));
    boxes.answer(vbNo).answer(vbNo).answer(vbNo);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    // The name is put back before the counts below, which read the table under its usual name.
    exec(QStringLiteral("ALTER TABLE T_魚類調査回_退避 RENAME TO T_魚類調査回"));
    EXPECT_GE(boxes.count(), 1);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->Combo3->currentText(), QStringLiteral("春季"));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査回")), 0);
    // The stamp marks a change of the table, so a write that failed must not leave one.
    EXPECT_FALSE(HasTableStamp(QStringLiteral("T_魚類調査回"), kProject));
    // The next save goes through.
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(seasonOf(3, 1), 1);
    EXPECT_FALSE(f->Command1[0]->isEnabled());
}

// A caller's transaction (an import, a project deletion) around the form's
// save: a failing save rolls back only its own level and the caller's work
// stays pending; a save that succeeds commits only its level, so the caller
// can still take everything back.
TEST_F(FishRoundTest, SaveInsideAnOuterTransactionTouchesOnlyItsOwnLevel)
{
    period(1, 1);
    district(3);
    ScriptedMessages boxes;
    auto* f = open();
    chooseSeason(f, QStringLiteral("春季"));
    // This is the application's shared workspace, so the form's save runs as a level inside the
    // transaction begun here.
    DbWorkspace& ws = *AppDb.DbWorkspace;
    ws.BeginTrans();
    district(9);  // the caller's pending work
    exec(QStringLiteral("ALTER TABLE T_魚類調査回 RENAME TO T_魚類調査回_退避"));
    boxes.answer(vbNo).answer(vbNo).answer(vbNo);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_GE(boxes.count(), 1);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    // Depth 0 would mean that the form ended the caller's transaction, and 2 that it left its own
    // level open. The rest of the case builds on exactly 1, hence ASSERT.
    ASSERT_EQ(ws.TransactionDepth(), 1);
    exec(QStringLiteral("ALTER TABLE T_魚類調査回_退避 RENAME TO T_魚類調査回"));
    // The caller's district 9 is still visible, so the failing save rolled back its own level
    // only.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査地区 WHERE 業務コード = ? AND 調査地区 = 9"), {Value(kProject)}), 1);

    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(seasonOf(3, 1), 1);
    EXPECT_EQ(ws.TransactionDepth(), 1);
    // Takes back everything since BeginTrans, including the round the form has just saved with
    // success. SQLite rolls back the table renames as well, and since they were already undone the
    // name is the same either way.
    ws.Rollback();
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査地区 WHERE 調査地区 = 9")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査回")), 0);
}

TEST_F(FishRoundTest, SaveQuestionOnMovingCancelKeepsNoDropsYesSaves)
{
    period(1, 1);
    period(2, 4);
    district(3);
    ScriptedMessages boxes;
    auto* f = open();
    chooseSeason(f, QStringLiteral("秋季"));
    // The same move from row 1 to row 2 is tried twice, first with Cancel and then with No, so the
    // edit must survive the first attempt untouched.
    boxes.answer(vbCancel);
    f->SS_Kai->SetActiveCell(3, 2);
    ASSERT_EQ(boxes.count(), 1);
    // Cancel undoes the move itself: the grid returns to the edited row, and the season and save
    // button stay as they were.
    EXPECT_EQ(f->SS_Kai->ActiveRow(), 1);
    EXPECT_EQ(f->Combo3->currentText(), QStringLiteral("秋季"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    boxes.answer(vbNo);
    f->SS_Kai->SetActiveCell(3, 2);
    EXPECT_EQ(f->SS_Kai->ActiveRow(), 2);
    // No lets the move go through and drops the edit; round 2 has nothing stored, so its season
    // box is blank.
    EXPECT_EQ(f->Combo3->currentIndex(), -1);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査回")), 0);
    // Yes saves the round being left under its own keys.
    chooseSeason(f, QStringLiteral("春季"));
    boxes.answer(vbYes);
    f->SS_Kai->SetActiveCell(3, 1);
    EXPECT_EQ(f->SS_Kai->ActiveRow(), 1);
    EXPECT_EQ(seasonOf(3, 2), 1);
    // The save must use the keys of the row being left, 3,2, and not those of the row moved to. A
    // row for round 1 here would mean that the new keys were used.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査回 WHERE 調査回 = 1")), 0);
    EXPECT_EQ(stored(f), (QList<bool>{false, true}));
}

TEST_F(FishRoundTest, AddAnsweredCancelOnTheSaveQuestionStaysOnTheEditedRound)
{
    period(1, 1);
    district(3);
    // The hook would accept round 2, so only the Cancel on the save question can keep the added
    // round from becoming current.
    Gyo_G_Kai::SetAddRoundDialog([&](QWidget*, const std::vector<AddDataDistrict>&, int32_t& d, int32_t& r) {
        d = 3;
        r = 2;
        return true;
    });
    ScriptedMessages boxes;
    auto* f = open();
    chooseSeason(f, QStringLiteral("春季"));
    boxes.answer(vbCancel);
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(f->SS_Kai->ActiveRow(), 1);
    EXPECT_EQ(f->Combo3->currentText(), QStringLiteral("春季"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
}

TEST_F(FishRoundTest, NumberDialogInRoundModeRefusesAListedRoundAndAddsANewOne)
{
    period(1, 1);
    period(2, 4);
    district(3);
    district(5);
    ScriptedMessages boxes;
    auto* f = open();
    // No hook is set in this case, so Command2 opens the real dialog. The list of names is filled
    // from inside the timer's lambda.
    QStringList offered;
    // The dialog as a person fills it: district St.5, round 2 (listed, refused), then round 6.
    QTimer::singleShot(0, f, [&] {
        auto* dialog = qobject_cast<All_AddData*>(QApplication::activeModalWidget());
        // ASSERT leaves only the lambda here, not the case.
        ASSERT_NE(dialog, nullptr);
        for (int i = 0; i < dialog->Combo1[1]->count(); ++i) offered << dialog->Combo1[1]->itemText(i);
        // The combo counts from 0, so index 1 is St.5, the second district.
        dialog->Combo1[1]->setCurrentIndex(1);
        dialog->imNumber1[1]->SetStoredValue(Value(2));
        dialog->Add();
        // The refusal leaves the dialog open, so the second number goes into the same dialog with
        // the district still chosen.
        dialog->imNumber1[1]->SetStoredValue(Value(6));
        dialog->Add();
        // If the second Add did not close the dialog, it is dismissed here; otherwise the click
        // below would never return.
        if (dialog->isVisible()) dialog->reject();
    });
    // The click blocks in the dialog's own event loop, and the timer queued beforehand fires
    // inside it.
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(offered, (QStringList{QStringLiteral("St.3"), QStringLiteral("St.5")}));
    // Exactly one box: round 2 was refused and round 6 was taken without a message.
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("既に調査回2は存在します。"));
    EXPECT_EQ(pairs(f), (QStringList{QStringLiteral("3,1"), QStringLiteral("3,2"), QStringLiteral("5,1"), QStringLiteral("5,2"),
                                     QStringLiteral("5,6")}));
    EXPECT_EQ(f->SS_Kai->ActiveRow(), 5);
    EXPECT_EQ(SurveyContext.調査回, 6);
    // Never saved, the added round is gone when the form opens again.
    f->close();
    f = open();
    // Two districts times two periods; round 6 lived only in the grid.
    EXPECT_EQ(f->SS_Kai->MaxRows(), 4);
}

}  // namespace
