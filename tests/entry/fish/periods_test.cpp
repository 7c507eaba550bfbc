// The lake survey-period form of the dam edition, for fish and benthic
// animals: listing, saving the edited period, renumbering with the lake
// rounds carried along, the refusals, deleting and moving rows.

#include "entry/fish/FishPeriodForm.h"
#include "FishFixture.h"
#include "foundation/UpdateNotices.h"
#include "platform/ui/SpreadGrid.h"
#include "support/KeptSeasonCases.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace fendle;
using fendle::test::ScriptedMessages;

namespace {

// Works the survey-period form against a test database and checks both the form and the stored
// rows. A typical test stores numbered periods, sometimes with lake rounds under the same numbers,
// opens the form, drives its grid, fields and buttons, then reads the tables back. The number 調査回
// links a period to its rounds, so a save that closes gaps or changes the order must move both
// together. The group in CurrentGyomu and SurveyContext must be set before the form opens, because
// it decides the title and the table. Message boxes are answered from a queue, so an answer has to
// be queued before the action that raises the box.
class FishPeriodTest : public fendle::test::FishFixture {
protected:
    void SetUp() override
    {
        // The base set-up runs first, so the values assigned below win over whatever it leaves in
        // these globals.
        FishFixture::SetUp();
        AppConfig.Systemflag = 1;
        SurveyContext.MenuStage = kStageField;
    }
    void TearDown() override
    {
        FishFixture::TearDown();
        // The opener is held by a QPointer, which turns null if the widget has already been
        // destroyed, so this delete cannot free it twice.
        delete opener.data();
    }
    // Each call puts a new widget in opener and forgets the previous one. A test that opens the
    // form more than once must therefore delete the old opener first, as the kept-season loop
    // does.
    Gyo_JikiItiran_Dam* open()
    {
        opener = new QWidget;
        auto* f = new Gyo_JikiItiran_Dam;
        f->ShowFrom(opener);
        EXPECT_TRUE(fendle::test::WaitExposed(f));
        return f;
    }
    // Stores one period with a fixed reason. The form refuses to save without a reason, so tests
    // that edit only the date or the season still get past that check. The table name is joined
    // into the SQL because an identifier cannot be a bound parameter.
    void period(int no, int season, const QString& dates, const QString& table = QStringLiteral("T_魚類時期設定_ダム湖"))
    {
        exec(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (業務コード, 調査回, 季節コード, 時期, 選定根拠) VALUES (?, ?, ?, ?, '定期調査')"),
             {Value(kProject), Value(no), Value(season), Value(dates)});
    }
    // The lake round `round` of lake district 1 with every row keyed by it.
    void lakeRound(int round)
    {
        const SqlParams pr = {Value(kProject), Value(round)};
        // The district row is inserted only when it is absent, so this helper can be called for
        // several rounds, or after a test has stored district 1 itself. The project is bound
        // twice, once for the new row and once for the lookup. No period is stored here, which
        // lets a test build a round that has none.
        exec(QStringLiteral("INSERT INTO T_魚類調査地区 (業務コード, 調査地区, Flag) SELECT ?, 1, 1 WHERE NOT EXISTS "
                            "(SELECT * FROM T_魚類調査地区 WHERE 業務コード = ? AND 調査地区 = 1)"),
             {Value(kProject), Value(kProject)});
        exec(QStringLiteral("INSERT INTO T_魚類調査回_ダム湖 (業務コード, 調査地区, 調査回) VALUES (?, 1, ?)"), pr);
        exec(QStringLiteral("INSERT INTO T_魚類調査回状況 (業務コード, 調査地区, 調査回, 整列番号) VALUES (?, 1, ?, 1)"), pr);
        exec(QStringLiteral("INSERT INTO T_魚類調査箇所_ダム湖 (業務コード, 調査地区, 調査回, 箇所番号) VALUES (?, 1, ?, 1)"), pr);
        exec(QStringLiteral("INSERT INTO T_魚類調査設定 (業務コード, 調査地区, 調査回, 箇所番号) VALUES (?, 1, ?, 1)"), pr);
        exec(QStringLiteral("INSERT INTO T_調査担当者一覧 (業務コード, 調査地区, 調査回, テーブル番号) VALUES (?, 1, ?, 3006)"), pr);
    }
    // Returns the period numbers in ascending order, so a gap such as 1, 2, 4 shows directly in
    // the comparison.
    QList<int> numbers(const QString& table = QStringLiteral("T_魚類時期設定_ダム湖"))
    {
        QList<int> out;
        auto rs = db.input().OpenRecordset(QStringLiteral("SELECT 調査回 FROM ") + table + QStringLiteral(" WHERE 業務コード = ? ORDER BY 調査回"),
                                           kRsReadOnly, {Value(kProject)});
        for (; !rs->Eof(); rs->MoveNext()) out << rs->Fields(QStringLiteral("調査回")).Lng();
        return out;
    }
    // Reads district 1 only, so rows of the river-type district 2 never mix into the result. The
    // text in extra goes straight between the WHERE conditions and ORDER BY, so it has to bring
    // its own leading space and AND.
    QList<int> lakeRoundsOf(const QString& table, const QString& extra = QString())
    {
        QList<int> out;
        auto rs = db.input().OpenRecordset(QStringLiteral("SELECT 調査回 FROM ") + table + QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = 1") +
                                               extra + QStringLiteral(" ORDER BY 調査回"),
                                           kRsReadOnly, {Value(kProject)});
        for (; !rs->Eof(); rs->MoveNext()) out << rs->Fields(QStringLiteral("調査回")).Lng();
        return out;
    }
    static void chooseSeason(Gyo_JikiItiran_Dam* f, const QString& name)
    {
        const int i = f->Cmb_Kisetu->findText(name);
        // A fatal assertion returns from this helper only. When the season name is missing the
        // test is marked as failed, but the calling test carries on.
        ASSERT_GE(i, 0) << name.toStdString();
        f->Cmb_Kisetu->setCurrentIndex(i);
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
        // signal is sent by hand to make the form react as it would to a real selection.
        Q_EMIT f->Cmb_Kisetu->activated(i);
    }
    QPointer<QWidget> opener;
};

// Periods 1, 2, 4 become 1, 2, 3 on the first save, and lake rounds 2 and 4 become 2 and 3. Round
// 2 keeps its number because its period does not move.
TEST_F(FishPeriodTest, GappedPeriodsAreRenumberedWithTheirLakeRounds)
{
    exec(QStringLiteral("INSERT INTO T_魚類調査地区 (業務コード, 調査地区, Flag) VALUES (?, 1, 1)"), {Value(kProject)});
    exec(QStringLiteral("INSERT INTO T_魚類調査地区 (業務コード, 調査地区, Flag) VALUES (?, 2, 0)"), {Value(kProject)});
    // A river-type district's setting under number 4 belongs to the other chain.
    exec(QStringLiteral("INSERT INTO T_魚類調査設定 (業務コード, 調査地区, 調査回, 箇所番号) VALUES (?, 2, 4, 1)"), {Value(kProject)});
    period(1, 1, QStringLiteral("5月10日"));
    period(2, 3, QStringLiteral("8月2日"));
    period(4, 4, QStringLiteral("10月20日"));
    lakeRound(2);
    lakeRound(4);
    ScriptedMessages boxes;
    auto* f = open();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("調査時期設定魚類"));
    // Three stored periods give four rows, as the grid keeps one blank row at the end for a new
    // entry.
    EXPECT_EQ(f->SS_List->MaxRows(), 4);
    EXPECT_EQ(f->SS_List->GetText(1, 3), QStringLiteral("秋季"));
    EXPECT_TRUE(f->RenumberPending());
    // A pending renumbering does not enable the save button by itself. It takes an edit, such as
    // the date below, and the renumbering then goes along with that save.
    EXPECT_FALSE(f->Command1[0]->isEnabled());

    f->Txt_Jiki->setText(QStringLiteral("5月11日"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    // The condition in the failure text guards last(), which has nothing to return when no box was
    // shown.
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    // The extra parentheses are needed because the macro would otherwise split the braced list at
    // its commas.
    EXPECT_EQ(numbers(), (QList<int>{1, 2, 3}));
    EXPECT_EQ(vb::CStr(db.input().Scalar(QStringLiteral("SELECT 時期 FROM T_魚類時期設定_ダム湖 WHERE 業務コード = ? AND 調査回 = 1"),
                                         {Value(kProject)})),
              QStringLiteral("5月11日"));
    EXPECT_EQ(vb::CStr(db.input().Scalar(QStringLiteral("SELECT 時期 FROM T_魚類時期設定_ダム湖 WHERE 業務コード = ? AND 調査回 = 3"),
                                         {Value(kProject)})),
              QStringLiteral("10月20日"));
    for (const char* t : {"T_魚類調査回_ダム湖", "T_魚類調査回状況", "T_魚類調査箇所_ダム湖", "T_魚類調査設定", "T_調査担当者一覧"})
        EXPECT_EQ(lakeRoundsOf(QString::fromUtf8(t)), (QList<int>{2, 3})) << t;
    // This setting has the old number 4 just like the lake rows, but its district has Flag 0. It
    // must still be 4 after the save, so a renumbering that filtered on the number alone would
    // fail here.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査設定 WHERE 業務コード = ? AND 調査地区 = 2 AND 調査回 = 4"), {Value(kProject)}), 1);
    EXPECT_FALSE(f->RenumberPending());
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_TRUE(HasTableStamp(QStringLiteral("T_魚類時期設定_ダム湖"), kProject));
    screenshot(f, QStringLiteral("Gyo_JikiItiran_Dam_fish.png"));
}

// Closing the gap would turn period 4 into 3, but lake round 3 already exists without a period.
// Moving round 4 there would merge two different rounds, so the save is refused, the numbers stay
// 1, 2, 4 and the edit remains on screen, ready to be saved again.
TEST_F(FishPeriodTest, RenumberingOntoARoundWithoutPeriodIsRefused)
{
    period(1, 1, QStringLiteral("5月"));
    period(2, 3, QStringLiteral("8月"));
    period(4, 4, QStringLiteral("10月"));
    lakeRound(3);  // a round whose period is gone
    lakeRound(4);
    ScriptedMessages boxes;
    auto* f = open();
    f->Txt_Jiki->setText(QStringLiteral("5月上旬"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("調査回[3]")));
    EXPECT_EQ(numbers(), (QList<int>{1, 2, 4}));
    EXPECT_EQ(lakeRoundsOf(QStringLiteral("T_魚類調査回_ダム湖")), (QList<int>{3, 4}));
    EXPECT_EQ(f->Txt_Jiki->text(), QStringLiteral("5月上旬"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
}

TEST_F(FishPeriodTest, DeleteRefusesAPeriodInUseAndRenumbersAfterDeletingAnother)
{
    period(1, 1, QStringLiteral("5月"));
    period(2, 3, QStringLiteral("8月"));
    period(3, 4, QStringLiteral("10月"));
    lakeRound(1);
    ScriptedMessages boxes;
    auto* f = open();
    // One answer covers the confirmation. The second box is the refusal, which comes only after
    // the user has confirmed, because round 1 still uses period 1.
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.calls().first().text, QStringLiteral("1行目を削除します。"));
    EXPECT_EQ(boxes.calls().first().title, QStringLiteral("行削除"));
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("使われている")));
    EXPECT_EQ(numbers(), (QList<int>{1, 2, 3}));

    f->SS_List->SetActiveCell(1, 2);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    // Deleting leaves the gap in the table: 1, 2, 3 becomes 1, 3. The grid closes up at once, so
    // row 2 now shows the period stored as 3 until the next save renumbers it.
    EXPECT_EQ(numbers(), (QList<int>{1, 3}));
    EXPECT_EQ(f->SS_List->MaxRows(), 3);
    EXPECT_EQ(f->SS_List->GetText(3, 2), QStringLiteral("10月"));
    EXPECT_TRUE(f->RenumberPending());
    // The next save renumbers the rest.
    f->Txt_Konkyo->setText(QStringLiteral("落葉期"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(numbers(), (QList<int>{1, 2}));
    // The reason was typed while the period was still stored as 3. Finding it under 2 shows that
    // the edit and the renumbering reached the same row.
    EXPECT_EQ(vb::CStr(db.input().Scalar(QStringLiteral("SELECT 選定根拠 FROM T_魚類時期設定_ダム湖 WHERE 業務コード = ? AND 調査回 = 2"),
                                         {Value(kProject)})),
              QStringLiteral("落葉期"));
}

// A duplicate is the same season together with the same date. Row 2 is turned into 春季 and 5月,
// which equals row 1. Changing only the date to 6月 is enough for it to be accepted, with the
// season code stored as 1.
TEST_F(FishPeriodTest, DuplicatePeriodIsRefusedAndAnotherDateAccepted)
{
    period(1, 1, QStringLiteral("5月"));
    period(2, 3, QStringLiteral("8月"));
    ScriptedMessages boxes;
    auto* f = open();
    f->SS_List->SetActiveCell(1, 2);
    chooseSeason(f, QStringLiteral("春季"));
    f->Txt_Jiki->setText(QStringLiteral("5月"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("その調査時期はすでに登録されています。"));
    f->Txt_Jiki->setText(QStringLiteral("6月"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    // The count is still 1 from the earlier refusal, so the second save raised no box.
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(vb::CLng(db.input().Scalar(QStringLiteral("SELECT 季節コード FROM T_魚類時期設定_ダム湖 WHERE 業務コード = ? AND 調査回 = 2"),
                                         {Value(kProject)})),
              1);
}

TEST_F(FishPeriodTest, NewPeriodInTheLastRowTakesItsPositionAndOtherSeasonText)
{
    period(1, 1, QStringLiteral("5月"));
    ScriptedMessages boxes;
    auto* f = open();
    // With one period stored, row 2 is the blank entry row. There is nothing in it to delete, and
    // a period saved from it gets its position, 2, as its number.
    f->SS_List->SetActiveCell(1, 2);
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    chooseSeason(f, QStringLiteral("その他"));
    EXPECT_TRUE(f->Text1->isEnabled());
    f->Text1->setText(QStringLiteral("出水後"));
    f->Txt_Jiki->setText(QStringLiteral("7月15日"));
    f->Txt_Konkyo->setText(QStringLiteral("出水の影響確認"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    EXPECT_EQ(numbers(), (QList<int>{1, 2}));
    EXPECT_EQ(vb::CStr(db.input().Scalar(QStringLiteral("SELECT 季節その他 FROM T_魚類時期設定_ダム湖 WHERE 業務コード = ? AND 調査回 = 2"),
                                         {Value(kProject)})),
              QStringLiteral("出水後"));
    // The new period fills the old blank row and another is added below it: two periods plus one
    // entry row. The active row stays on the period just saved.
    EXPECT_EQ(f->SS_List->MaxRows(), 3);
    EXPECT_EQ(f->SS_List->ActiveRow(), 2);
    // Another season empties the free text.
    chooseSeason(f, QStringLiteral("夏季"));
    EXPECT_FALSE(f->Text1->isEnabled());
    EXPECT_TRUE(f->Text1->text().isEmpty());
}

// No period is stored, so the form opens on the blank row with no reason filled in. Season and
// date alone are not enough, and the table must still be empty after the refusal.
TEST_F(FishPeriodTest, ReasonIsRequiredBeforeAnythingIsWritten)
{
    ScriptedMessages boxes;
    auto* f = open();
    chooseSeason(f, QStringLiteral("春季"));
    f->Txt_Jiki->setText(QStringLiteral("5月"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("データを入力して下さい。"));
    EXPECT_TRUE(numbers().isEmpty());
}

// Moving row 3 up gives the 10月 period number 2, and its lake round goes from 3 to 2 with it. The
// move alone enables the save button, with no field edited, and the active row follows the moved
// period.
TEST_F(FishPeriodTest, MovedRowsAreSavedInTheNewOrder)
{
    exec(QStringLiteral("INSERT INTO T_魚類調査地区 (業務コード, 調査地区, Flag) VALUES (?, 1, 1)"), {Value(kProject)});
    period(1, 1, QStringLiteral("5月"));
    period(2, 3, QStringLiteral("8月"));
    period(3, 4, QStringLiteral("10月"));
    lakeRound(3);
    ScriptedMessages boxes;
    auto* f = open();
    f->SS_List->SetActiveCell(1, 3);
    QTest::mouseClick(f->Cmd_UpDown[0], Qt::LeftButton);
    EXPECT_EQ(f->SS_List->ActiveRow(), 2);
    EXPECT_TRUE(f->OrderChanged());
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    EXPECT_EQ(vb::CStr(db.input().Scalar(QStringLiteral("SELECT 時期 FROM T_魚類時期設定_ダム湖 WHERE 業務コード = ? AND 調査回 = 2"),
                                         {Value(kProject)})),
              QStringLiteral("10月"));
    EXPECT_EQ(lakeRoundsOf(QStringLiteral("T_魚類調査回_ダム湖")), (QList<int>{2}));
}

// A stored season the lake list does not offer (a bird season) shows an
// empty cell; moving the rows and renumbering them keeps its code.
TEST_F(FishPeriodTest, AMovedOrRenumberedRowKeepsASeasonTheListDoesNotOffer)
{
    period(1, 1, QStringLiteral("5月"));
    period(2, 11, QStringLiteral("6月"));
    period(4, 4, QStringLiteral("10月"));
    ScriptedMessages boxes;
    auto* f = open();
    EXPECT_EQ(f->SS_List->GetText(1, 2), QString());
    // The first row moves down, so 5月 becomes row 2 and the period with season code 11 becomes row
    // 1. The save then has a swap and a gap to settle at once: stored numbers 2, 1, 4 become 1, 2,
    // 3.
    QTest::mouseClick(f->Cmd_UpDown[1], Qt::LeftButton);
    EXPECT_EQ(f->SS_List->ActiveRow(), 2);
    f->Txt_Jiki->setText(QStringLiteral("5月中旬"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    QStringList rows;
    auto rs = db.input().OpenRecordset(
        QStringLiteral("SELECT 調査回, IFNULL(季節コード, 'NULL') AS s, 時期 FROM T_魚類時期設定_ダム湖 WHERE 業務コード = ? ORDER BY 調査回"), kRsReadOnly,
        {Value(kProject)});
    for (; !rs->Eof(); rs->MoveNext())
        rows << rs->Fields(QStringLiteral("調査回")).StrOr() + QLatin1Char('|') + rs->Fields(QStringLiteral("s")).StrOr() + QLatin1Char('|') +
                    rs->Fields(QStringLiteral("時期")).StrOr();
    EXPECT_EQ(rows, (QStringList{QStringLiteral("1|11|6月"), QStringLiteral("2|1|5月中旬"), QStringLiteral("3|4|10月")}));
}

// The period shown keeps a stored season the lake list does not offer
// (support/KeptSeasonCases.h), in the fish and the benthic lake lists.
TEST_F(FishPeriodTest, TheShownPeriodsKeptSeasonCountsAsGivenUntilASeasonIsChosen)
{
    int worked = 0;
    for (const int group : {1, 2}) {
        // Both globals are set before the form opens, since the check on TableName below depends
        // on the group.
        CurrentGyomu.分野コード = static_cast<int16_t>(group);
        SurveyContext.分野コード = static_cast<int16_t>(group);
        const QString table = group == 2 ? QStringLiteral("T_底生時期設定_ダム湖") : QStringLiteral("T_魚類時期設定_ダム湖");
        for (const fendle::test::KeptSeasonCase& c : fendle::test::KeptSeasonCases()) {
            SCOPED_TRACE((table + QStringLiteral(": ") + QString::fromUtf8(c.what)).toStdString());
            fendle::test::StoreKeptSeasonRows(db.input(), table, QStringLiteral("時期"), kProject, c, QStringLiteral(", 選定根拠"), QStringLiteral(", '定期調査'"));
            ScriptedMessages boxes;
            auto* f = open();
            ASSERT_EQ(f->TableName(), table);
            // The lambda reads the rows from the database each time it is called, so the shared
            // case can look at what is stored at the moment it chooses.
            fendle::test::WorkKeptSeasonCase({f->SS_List, f->Cmb_Kisetu, f->Text1, f->Txt_Jiki, f->Command1[0], f->Command1[2]}, c, boxes,
                                             [&] { return fendle::test::KeptSeasonRows(db.input(), table, QStringLiteral("時期"), kProject); });
            // Each case needs a fresh form. Delete-on-close is switched off so that the explicit
            // delete is the only one, then the form stack is reset and the opener removed before
            // the next call to open().
            f->setAttribute(Qt::WA_DeleteOnClose, false);
            delete f;
            FormStack().reset();
            delete opener.data();
            ++worked;
        }
    }
    EXPECT_EQ(worked, static_cast<int>(2 * fendle::test::KeptSeasonCases().size()));
}

TEST_F(FishPeriodTest, FailedSaveKeepsTheEditsAndTheList)
{
    period(1, 1, QStringLiteral("5月"));
    ScriptedMessages boxes;
    auto* f = open();
    f->Txt_Jiki->setText(QStringLiteral("5月下旬"));
    // Renaming the table makes the save fail while the form is already open with its data loaded.
    // The name is restored before the checks because they query the same table.
    exec(QStringLiteral("ALTER TABLE T_魚類時期設定_ダム湖 RENAME TO T_魚類時期設定_ダム湖_退避"));
    boxes.answer(vbNo).answer(vbNo).answer(vbNo);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    exec(QStringLiteral("ALTER TABLE T_魚類時期設定_ダム湖_退避 RENAME TO T_魚類時期設定_ダム湖"));
    EXPECT_GE(boxes.count(), 1);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->Txt_Jiki->text(), QStringLiteral("5月下旬"));
    EXPECT_EQ(vb::CStr(db.input().Scalar(QStringLiteral("SELECT 時期 FROM T_魚類時期設定_ダム湖 WHERE 業務コード = ?"), {Value(kProject)})),
              QStringLiteral("5月"));
    // No update stamp may be left for a save that wrote nothing, in contrast to the successful
    // save in the renumbering test.
    EXPECT_FALSE(HasTableStamp(QStringLiteral("T_魚類時期設定_ダム湖"), kProject));
}

// Leaving a row with unsaved edits raises one question. Yes must write to row 1, where the text
// was typed, and only then show row 2. Writing after the move would put 5月中旬 into period 2, which
// is why 8月 is checked as well.
TEST_F(FishPeriodTest, SavingOnTheMoveWritesThePeriodThatWasEdited)
{
    period(1, 1, QStringLiteral("5月"));
    period(2, 3, QStringLiteral("8月"));
    ScriptedMessages boxes;
    auto* f = open();
    f->Txt_Jiki->setText(QStringLiteral("5月中旬"));
    // The answer is queued first because the box opens inside SetActiveCell itself.
    boxes.answer(vbYes);
    f->SS_List->SetActiveCell(1, 2);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(f->SS_List->ActiveRow(), 2);
    EXPECT_EQ(f->Txt_Jiki->text(), QStringLiteral("8月"));
    EXPECT_EQ(vb::CStr(db.input().Scalar(QStringLiteral("SELECT 時期 FROM T_魚類時期設定_ダム湖 WHERE 業務コード = ? AND 調査回 = 1"),
                                         {Value(kProject)})),
              QStringLiteral("5月中旬"));
    EXPECT_EQ(vb::CStr(db.input().Scalar(QStringLiteral("SELECT 時期 FROM T_魚類時期設定_ダム湖 WHERE 業務コード = ? AND 調査回 = 2"),
                                         {Value(kProject)})),
              QStringLiteral("8月"));
    // Cancel stays on the edited row.
    f->Txt_Jiki->setText(QStringLiteral("8月下旬"));
    boxes.answer(vbCancel);
    f->SS_List->SetActiveCell(1, 1);
    EXPECT_EQ(f->SS_List->ActiveRow(), 2);
    EXPECT_EQ(f->Txt_Jiki->text(), QStringLiteral("8月下旬"));
}

// Group 2 switches the title and the table together. After the save the benthic table holds
// periods 1 and 2, while the fish table, read by numbers() without an argument, stays empty.
TEST_F(FishPeriodTest, BenthicGroupWorksOnItsOwnTable)
{
    CurrentGyomu.分野コード = 2;
    SurveyContext.分野コード = 2;
    period(1, 2, QStringLiteral("6月"), QStringLiteral("T_底生時期設定_ダム湖"));
    ScriptedMessages boxes;
    auto* f = open();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("調査時期設定底生動物"));
    EXPECT_EQ(f->TableName(), QStringLiteral("T_底生時期設定_ダム湖"));
    EXPECT_EQ(f->SS_List->GetText(1, 1), QStringLiteral("初夏季"));
    f->SS_List->SetActiveCell(1, 2);
    chooseSeason(f, QStringLiteral("冬季"));
    f->Txt_Jiki->setText(QStringLiteral("1月"));
    f->Txt_Konkyo->setText(QStringLiteral("越冬個体"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    EXPECT_EQ(numbers(QStringLiteral("T_底生時期設定_ダム湖")), (QList<int>{1, 2}));
    EXPECT_TRUE(numbers().isEmpty());
    screenshot(f, QStringLiteral("Gyo_JikiItiran_Dam_benthic.png"));
}

// Periods 1, 2, 4 of a benthic project renumbered: the lake rounds and the
// lake districts' survey settings (and so their results) follow; a river-type
// district's setting under the same number stays.
TEST_F(FishPeriodTest, BenthicRenumberCarriesLakeSettingsAndResults)
{
    CurrentGyomu.分野コード = 2;
    SurveyContext.分野コード = 2;
    exec(QStringLiteral("INSERT INTO T_底生調査地区 (業務コード, 調査地区, Flag) VALUES (?, 1, 1)"), {Value(kProject)});
    exec(QStringLiteral("INSERT INTO T_底生調査地区 (業務コード, 調査地区, Flag) VALUES (?, 2, 0)"), {Value(kProject)});
    const QString t = QStringLiteral("T_底生時期設定_ダム湖");
    period(1, 1, QStringLiteral("5月"), t);
    period(2, 3, QStringLiteral("8月"), t);
    period(4, 4, QStringLiteral("10月"), t);
    for (int d : {1, 2}) {
        const SqlParams k = {Value(kProject), Value(d)};
        // Only district 1 gets a lake round, but both districts get a survey setting numbered 4,
        // so the two can be told apart after the renumbering.
        if (d == 1) exec(QStringLiteral("INSERT INTO T_底生調査回_ダム湖 (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, ?, 4, 4)"), k);
        exec(QStringLiteral("INSERT INTO T_底生調査設定 (業務コード, 調査地区, 調査回, 箇所番号, 底生調査区分コード, 水域環境区分コード, コドラート番号) "
                            "VALUES (?, ?, 4, 1, 3, 0, 1)"),
             k);
    }
    // Results refer to a setting by its ID and hold no round number in this insert. They follow
    // the renumbering only if the setting row is updated in place, so the ID is kept here to check
    // that the same row ends up in round 3 with its result still attached.
    const int lakeId = vb::CLng(db.input().Scalar(QStringLiteral("SELECT Min(調査設定ID) FROM T_底生調査設定 WHERE 調査地区 = 1")));
    exec(QStringLiteral("INSERT INTO T_底生調査結果_ダム湖 (調査設定ID, 種名) VALUES (?, 'ユスリカ科')"), {Value(lakeId)});
    ScriptedMessages boxes;
    auto* f = open();
    EXPECT_TRUE(f->RenumberPending());
    f->Txt_Jiki->setText(QStringLiteral("5月上旬"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    EXPECT_EQ(numbers(t), (QList<int>{1, 2, 3}));
    EXPECT_EQ(lakeRoundsOf(QStringLiteral("T_底生調査回_ダム湖")), QList<int>{3});
    EXPECT_EQ(lakeRoundsOf(QStringLiteral("T_底生調査設定")), QList<int>{3});
    EXPECT_EQ(vb::CLng(db.input().Scalar(QStringLiteral("SELECT 調査回 FROM T_底生調査設定 WHERE 調査設定ID = ?"), {Value(lakeId)})), 3);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生調査結果_ダム湖 WHERE 調査設定ID = ?"), {Value(lakeId)}), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生調査設定 WHERE 業務コード = ? AND 調査地区 = 2 AND 調査回 = 4"), {Value(kProject)}), 1);
}

}  // namespace
