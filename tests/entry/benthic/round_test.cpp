// The benthic round forms as a person uses them: the round lists of the
// river-type and lake districts, a round typed in and saved (then read back
// from the database), the checks that stop a save, the hidden measurement,
// the lake sediment rules and profile, and the deletes that must take every
// row of the round of this project, or none.

#include "entry/benthic/BenthicRoundForm.h"
#include "BenthicFixture.h"
#include "platform/db/Database.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/SpreadGrid.h"
#include "support/GridTyping.h"
#include "support/GridColors.h"
#include "support/RawSql.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace fendle;
using fendle::test::ScriptedMessages;
using fendle::test::TypeCell;
using fendle::test::TypeText;

namespace {


// Helpers fall into three groups: some seed rows by SQL, some drive the widgets as a user's input
// would, and some read the round list or the database back. Rows go in before the form is shown,
// because the tests expect the list to hold them from the start. Seeds use the fixture's project
// unless a method takes a project, which lets a test place the same keys under a second project
// and check that they stay untouched.
class BenthicRoundTest : public fendle::test::BenthicFixture {
protected:
    // The add-round dialog is set through a static call, so it belongs to no single form and would
    // carry over into the next test. It is emptied here before the base class takes its own state
    // down.
    void TearDown() override
    {
        RoundForm::SetAddRoundDialog({});
        BenthicFixture::TearDown();
    }
    // The flag decides which form lists the district: 0 for the river-type rounds, 1 for the lake
    // rounds. The river code decides the river name shown; district(3, 0, 200) is a river-type
    // district labelled "St.3" on a river other than the default.
    void district(int d, int flag, int river = 100)
    {
        exec(QStringLiteral("INSERT INTO T_底生調査地区 (業務コード, 調査地区, Flag, 河川コード, 地区番号) VALUES (?, ?, ?, ?, ?)"),
             {Value(kProject), Value(d), Value(flag), Value(river), Value(QStringLiteral("St.%1").arg(d))});
    }
    // The table is a parameter because river-type and lake periods are kept apart. Its name has to
    // be joined into the SQL, as a placeholder can stand only for a value.
    void period(const QString& table, int round, int season)
    {
        exec(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (業務コード, 調査回, 季節コード) VALUES (?, ?, ?)"),
             {Value(kProject), Value(round), Value(season)});
    }
    // Adds a person to the project's staff, from which the staff grid's name cell is filled; the
    // order number goes into 整列番号.
    void staffMember(const QString& name, const QString& affiliation, int order)
    {
        exec(QStringLiteral("INSERT INTO T_調査担当者 (業務コード, 氏名, 所属, 整列番号) VALUES (?, ?, ?, ?)"),
             {Value(kProject), Value(name), Value(affiliation), Value(order)});
    }
    // Replaces a box's text with real key events. The window is activated and the box focused
    // first so that the keys arrive as in use, the old text is selected and deleted so that
    // nothing is appended to it, and Tab leaves the box so that whatever the form does on leaving
    // has run before the next step.
    static void typeBox(QLineEdit* e, const QString& t)
    {
        e->activateWindow();
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        TypeText(e, t);
        QTest::keyClick(e, Qt::Key_Tab);
        QApplication::processEvents();
    }
    // Qt emits activated only when a user chooses an entry, not when code sets the index, so the
    // signal is raised by hand. The index counts from 0.
    static void pick(QComboBox* c, int index)
    {
        c->setCurrentIndex(index);
        Q_EMIT c->activated(index);
    }
    // SetTypeComboBoxCurSel takes only an index, so the cell it works on has to be set first
    // through the column and row. The change signal is then raised by hand, as for a user's
    // choice. Columns and rows count from 1, the entry index from 0.
    static void chooseCell(SpreadGrid* g, int col, int row, int index)
    {
        g->SetActiveCell(col, row);
        g->SetCol(col);
        g->SetRow(row);
        g->SetTypeComboBoxCurSel(index);
        Q_EMIT g->ComboSelChange(col, row);
        QApplication::processEvents();
    }
    // One "district,round" text for each list row, in list order: a row for district 3 and round 4
    // gives "3,4". Comparing the whole list therefore checks content, order and the absence of
    // extra rows at once.
    static QStringList pairs(const RoundForm* f)
    {
        QStringList out;
        for (int r = 1; r <= f->SS_Kai->MaxRows(); ++r) out << f->SS_Kai->GetText(1, r) + QStringLiteral(",") + f->SS_Kai->GetText(2, r);
        return out;
    }
    // The list tells a stored round from a planned one by its row colour, so the colour is what is
    // read here: true for a row in the stored colour, false for another.
    static QList<bool> stored(const RoundForm* f)
    {
        QList<bool> out;
        for (int r = 1; r <= f->SS_Kai->MaxRows(); ++r) out << (f->SS_Kai->RowBackColor(r) == kStored);
        return out;
    }
    // Project, district and round together name one round, so a single column value comes back.
    // The project defaults to the one under test.
    Value cell(const QString& table, const QString& column, int d, int r, int32_t project = kProject)
    {
        return db.input().Scalar(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") + table +
                                     QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?"),
                                 {Value(project), Value(d), Value(r)});
    }
    // Works for any table that carries the three key columns. The result tables are reached
    // through their survey setting instead, as chainRows does.
    long unitRows(const QString& table, int d, int r, int32_t project = kProject)
    {
        return count(QStringLiteral("SELECT Count(*) FROM ") + table + QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?"),
                     {Value(project), Value(d), Value(r)});
    }
    // A stored round with a spot, its survey setting, a result and round staff, for a project.
    void chain(const QString& roundTable, const QString& spotTable, const QString& resultTable, int32_t tableNo, int d, int r,
               int32_t project)
    {
        // The same three keys are bound for the round, the spot and the setting, which ties those
        // rows to one another.
        const SqlParams k = {Value(project), Value(d), Value(r)};
        exec(QStringLiteral("INSERT INTO ") + roundTable + QStringLiteral(" (業務コード, 調査地区, 調査回, 季節コード, 水温) VALUES (?, ?, ?, 1, 10)"), k);
        exec(QStringLiteral("INSERT INTO ") + spotTable +
                 QStringLiteral(" (業務コード, 調査地区, 調査回, 箇所番号, 底生調査区分コード, 水域環境区分コード, コドラート番号) VALUES (?, ?, ?, 1, 2, 0, 1)"),
             k);
        // The setting repeats the spot's keys (spot 1, division 2, environment 0, quadrat 1), so
        // both describe the same place.
        exec(QStringLiteral("INSERT INTO T_底生調査設定 (業務コード, 調査地区, 調査回, 箇所番号, 底生調査区分コード, 水域環境区分コード, コドラート番号) "
                            "VALUES (?, ?, ?, 1, 2, 0, 1)"),
             k);
        // The insert above names no 調査設定ID, so the new number is read back as the highest one.
        // This holds as long as no other setting is added between the two statements and numbers
        // grow.
        const int id = vb::CLng(db.input().Scalar(QStringLiteral("SELECT Max(調査設定ID) FROM T_底生調査設定")));
        exec(QStringLiteral("INSERT INTO ") + resultTable + QStringLiteral(" (調査設定ID, 種名) VALUES (?, 'ユスリカ科')"), {Value(id)});
        // Staff of all kinds of round share one table, and テーブル番号 tells them apart: the callers
        // pass 3047 for river-type rounds and 3020 for lake rounds.
        exec(QStringLiteral("INSERT INTO T_調査担当者一覧 (業務コード, 調査地区, 調査回, テーブル番号, 氏名, 整列番号) VALUES (?, ?, ?, ?, '山田太郎', 1)"),
             {Value(project), Value(d), Value(r), Value(tableNo)});
    }
    // Counts in a fixed order: round, spots, settings, results, staff. A chain deleted in full
    // gives {0, 0, 0, 0, 0}, and comparing two snapshots shows whether a delete changed the count
    // at any level. Results are counted through the settings of the round, since they are tied to
    // it only by 調査設定ID.
    std::vector<long> chainRows(const QString& roundTable, const QString& spotTable, const QString& resultTable, int d, int r, int32_t project)
    {
        const SqlParams k = {Value(project), Value(d), Value(r)};
        const QString w = QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?");
        return {unitRows(roundTable, d, r, project), unitRows(spotTable, d, r, project), unitRows(QStringLiteral("T_底生調査設定"), d, r, project),
                count(QStringLiteral("SELECT Count(*) FROM ") + resultTable +
                          QStringLiteral(" WHERE 調査設定ID IN (SELECT 調査設定ID FROM T_底生調査設定") + w + QStringLiteral(")"),
                      k),
                unitRows(QStringLiteral("T_調査担当者一覧"), d, r, project)};
    }
};

// ---------------------------------------------------------------------------
// River-type rounds

TEST_F(BenthicRoundTest, RiverRoundListTakesPeriodsAndStoredRoundsOfRiverTypeDistrictsOnly)
{
    district(1, 0);
    district(3, 0, 200);
    district(2, 1);  // a lake district
    period(QStringLiteral("T_底生時期設定"), 1, 1);
    period(QStringLiteral("T_底生時期設定"), 2, 4);
    // Round 4 has no period, so it can reach the list only because it is stored. Its season 3 is
    // also none of the two period seasons, 1 and 4, which the empty season box further down
    // depends on.
    exec(QStringLiteral("INSERT INTO T_底生調査回 (業務コード, 調査地区, 調査回, 季節コード, 水温) VALUES (?, 3, 4, 3, 12)"), {Value(kProject)});
    open(2, false);
    ScriptedMessages boxes;
    auto* f = show<Tei_G_Kai>(kStageField);
    // Two river-type districts times two periods give four planned rows, and the stored round 3,4
    // makes the fifth. District 2 has flag 1 and must not appear.
    EXPECT_EQ(pairs(f), (QStringList{QStringLiteral("1,1"), QStringLiteral("1,2"), QStringLiteral("3,1"), QStringLiteral("3,2"), QStringLiteral("3,4")}));
    EXPECT_EQ(stored(f), (QList<bool>{false, false, false, false, true}));
    // The first round is planned: its season is preselected, nothing can be deleted.
    EXPECT_EQ(f->Combo3->currentText(), QStringLiteral("春季"));
    // Nothing has been edited and the shown round is only planned, so both saving (button 0) and
    // deleting (button 2) are off.
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    EXPECT_EQ(f->LblRiver->text(), QStringLiteral("河川名"));
    EXPECT_EQ(f->Label2[2]->text(), QStringLiteral("多摩川"));
    // River edition: 電気伝導度 shown, 気温 hidden.
    EXPECT_TRUE(f->ImNumber2->isVisible());
    EXPECT_FALSE(f->ImNumber6->isVisible());
    // Moves to the second list row, round 2 of district 1, whose period has season 4. The season
    // box must follow the row.
    f->SS_Kai->SetActiveCell(3, 2);
    EXPECT_EQ(f->Combo3->currentText(), QStringLiteral("秋季"));
    // A stored season that is none of the project's periods selects nothing.
    f->SS_Kai->SetActiveCell(3, 5);
    EXPECT_EQ(f->Combo3->currentIndex(), -1);
    EXPECT_TRUE(f->Command1[2]->isEnabled());
    // District 3 was seeded with river 200, so the name must change along with the district and
    // not stay that of the first row.
    EXPECT_EQ(f->Label2[2]->text(), QStringLiteral("浅川"));
    EXPECT_EQ(boxes.count(), 0);
    screenshot(f, QStringLiteral("Tei_G_Kai_river.png"));
}

// Types one value of each kind, saves, and reads the columns back from the database instead of
// from the form, so that a value merely left on the screen cannot pass. Boxes left alone are
// checked as well, because they must be stored as Null.
TEST_F(BenthicRoundTest, RiverRoundTypedInIsStoredColumnByColumnWithItsStaff)
{
    district(1, 0);
    period(QStringLiteral("T_底生時期設定"), 1, 1);
    staffMember(QStringLiteral("山田太郎"), QStringLiteral("河川調査"), 1);
    open(2, false);
    ScriptedMessages boxes;
    auto* f = show<Tei_G_Kai>(kStageField);
    pick(f->Combo3, 0);
    typeBox(f->imDate1[0], QStringLiteral("2026/05/10"));
    typeBox(f->imTime1[1], QStringLiteral("15:30"));
    pick(f->Combo1, 5);  // その他
    EXPECT_TRUE(f->Text4->isEnabled());
    typeBox(f->Text4, QStringLiteral("　霧雨 "));  // kept as typed, blanks included
    // The note ends in a bare line feed; the stored text is expected to end in a carriage return
    // and line feed, with the leading full-width blank kept.
    fendle::test::TypeNote(f->Text1, QStringLiteral("　濁りあり\n"));
    typeBox(f->ImNumber1, QStringLiteral("14.5"));
    typeBox(f->ImNumber2, QStringLiteral("120.5"));
    // Grid column n is stored in the 水際の状況 column numbered 100 + n: column 1 goes to 101, column 2
    // to 102 and column 29 to 129. The three cells cover a refused text, the "+" sign and a number
    // in a far column.
    TypeCell(f->vaSpread2, 1, 1, QStringLiteral("abc"));
    TypeCell(f->vaSpread2, 2, 1, QStringLiteral("+"));
    TypeCell(f->vaSpread2, 29, 1, QStringLiteral("12.5"));
    // Moving on to another cell ends the edit of the last one, so its value is in the grid before
    // the save.
    f->vaSpread2->SetActiveCell(3, 1);
    EXPECT_EQ(f->vaSpread2->GetText(1, 1), QString());  // anything but a number or "+" is refused, and said so
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("データが正しくありません。"));
    // Cleared so that the count of 0 after the save speaks for the save alone and not for the
    // refused cell.
    boxes.clear();
    // The first cell of the row is chosen before the name. Picking the name fills in the
    // affiliation in column 3, which nobody types.
    chooseCell(f->SS_Tanto, 1, 1, 0);
    chooseCell(f->SS_Tanto, 2, 1, 0);
    EXPECT_EQ(f->SS_Tanto->GetText(3, 1), QStringLiteral("河川調査"));
    ASSERT_TRUE(f->Command1[0]->isEnabled());
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    // The streamed text is evaluated only when the assertion fails, so last() is not called on an
    // empty list when the save went through.
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const QString t = QStringLiteral("T_底生調査回");
    EXPECT_EQ(vb::CLng(cell(t, QStringLiteral("季節コード"), 1, 1)), 1);
    EXPECT_EQ(vb::CStr(cell(t, QStringLiteral("調査年月日1"), 1, 1)), QStringLiteral("2026/05/10"));
    // Only the first date and the second time were typed. Their untouched partners must be Null,
    // not an empty text.
    EXPECT_TRUE(cell(t, QStringLiteral("調査年月日2"), 1, 1).isNull());
    EXPECT_TRUE(cell(t, QStringLiteral("調査時刻1"), 1, 1).isNull());
    EXPECT_EQ(vb::CStr(cell(t, QStringLiteral("調査時刻2"), 1, 1)), QStringLiteral("15:30"));
    // The stored code is not the entry's position: entry 5, その他, is stored as 99.
    EXPECT_EQ(vb::CLng(cell(t, QStringLiteral("天候コード"), 1, 1)), 99);
    EXPECT_EQ(vb::CStr(cell(t, QStringLiteral("天候その他"), 1, 1)), QStringLiteral("　霧雨 "));
    EXPECT_EQ(vb::CStr(cell(t, QStringLiteral("特記事項"), 1, 1)), QStringLiteral("　濁りあり\r\n"));
    EXPECT_DOUBLE_EQ(vb::CDbl(cell(t, QStringLiteral("水温"), 1, 1)), 14.5);
    EXPECT_DOUBLE_EQ(vb::CDbl(cell(t, QStringLiteral("電気伝導度"), 1, 1)), 120.5);
    EXPECT_TRUE(cell(t, QStringLiteral("気温"), 1, 1).isNull());  // hidden, 0, stored Null
    // The refused "abc" left its cell empty, and an empty cell is stored as Null.
    EXPECT_TRUE(cell(t, QStringLiteral("水際の状況101"), 1, 1).isNull());
    EXPECT_EQ(vb::CStr(cell(t, QStringLiteral("水際の状況102"), 1, 1)), QStringLiteral("+"));
    EXPECT_EQ(vb::CStr(cell(t, QStringLiteral("水際の状況129"), 1, 1)), QStringLiteral("12.5"));
    // The staff row is filed under T_底生調査回's number, without a spot.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_調査担当者一覧 WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1 AND "
                                   "テーブル番号 = 3047 AND 箇所番号 Is Null AND 氏名 = '山田太郎' AND 所属 = '河川調査' AND 区分 = 1 AND 整列番号 = 1"),
                    {Value(kProject)}),
              1);
    // After a save the table carries its stamp, the list row turns to the stored colour, saving is
    // off until the next edit, and deleting becomes possible.
    EXPECT_TRUE(stamped(t));
    EXPECT_EQ(stored(f), QList<bool>{true});
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_TRUE(f->Command1[2]->isEnabled());
    // Another weather empties その他.
    pick(f->Combo1, 1);
    EXPECT_EQ(f->Text4->text(), QString());
    EXPECT_FALSE(f->Text4->isEnabled());
}

// A stored time text the time boxes read as a time (「9:5」, 「0930」,
// 「10:05:30」) is kept as stored when another field is saved; a stored
// text that holds no time (「不明」) stops the save with the form's message
// and the focus in its box, and nothing is written. Both time boxes, of the
// river-type rounds and of the lake rounds.
class BenthicStoredTimeTest : public BenthicRoundTest {
protected:
    // Runs four stored texts through both time boxes, eight passes in all, for the form given as
    // the template argument. The lake flag has to match that form, as it chooses the round table,
    // the period table, the district's flag and the edition opened.
    template <class Form>
    void storedTimes(bool lake)
    {
        const struct {
            const char16_t* stored;
            bool time;
        } cases[] = {{u"9:5", true}, {u"0930", true}, {u"10:05:30", true}, {u"不明", false}};
        const QString t = lake ? QStringLiteral("T_底生調査回_ダム湖") : QStringLiteral("T_底生調査回");
        const QString periods = lake ? QStringLiteral("T_底生時期設定_ダム湖") : QStringLiteral("T_底生時期設定");
        district(1, lake ? 1 : 0);
        period(periods, 1, 1);
        open(2, lake);
        int worked = 0;
        for (const auto& c : cases)
            for (int box = 0; box < 2; ++box) {
                const QString text = QString::fromUtf16(c.stored);
                SCOPED_TRACE(testing::Message() << text.toStdString() << " in 調査時刻" << box + 1);
                // Each pass starts from a single fresh row; otherwise the note saved by the pass
                // before would make the "nothing was written" check meaningless.
                exec(QStringLiteral("DELETE FROM ") + t);
                // The other time box holds a plain 15:30, so only the text under test can stop the
                // save.
                exec(QStringLiteral("INSERT INTO ") + t +
                         QStringLiteral(" (業務コード, 調査地区, 調査回, 季節コード, 調査年月日1, 調査時刻1, 調査時刻2) VALUES (?, 1, 1, 1, '2026/05/10', ?, ?)"),
                     {Value(kProject), Value(box == 0 ? text : QStringLiteral("15:30")), Value(box == 1 ? text : QStringLiteral("15:30"))});
                ScriptedMessages boxes;
                auto* f = show<Form>(kStageField);
                // The box must show the stored text unchanged: "9:5" stays "9:5" and is not turned
                // into "09:05" on loading.
                ASSERT_EQ(f->imTime1[box]->text(), text);
                // Editing the note turns saving on without touching the time box, which is the
                // case at stake: a save caused by another field.
                fendle::test::TypeNote(f->Text1, QStringLiteral("濁りあり"));
                ASSERT_TRUE(f->Command1[0]->isEnabled());
                QTest::mouseClick(f->Command1[0], Qt::LeftButton);
                const QString column = box == 0 ? QStringLiteral("調査時刻1") : QStringLiteral("調査時刻2");
                if (c.time) {
                    EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
                    EXPECT_EQ(vb::CStr(cell(t, QStringLiteral("特記事項"), 1, 1)), QStringLiteral("濁りあり"));
                } else {
                    ASSERT_EQ(boxes.count(), 1);
                    EXPECT_EQ(boxes.last().text, QStringLiteral("データを入力して下さい。"));
                    EXPECT_TRUE(f->imTime1[box]->hasFocus());
                    EXPECT_TRUE(cell(t, QStringLiteral("特記事項"), 1, 1).isNull()) << "nothing was written";
                    f->Command1[0]->setEnabled(false);  // closed without the question
                }
                // Holds for both outcomes: the readable texts are written back as they were, and
                // the refused one was not overwritten.
                EXPECT_EQ(vb::CStr(cell(t, column, 1, 1)), text);
                f->close();
                QApplication::processEvents();
                ++worked;
            }
        // An ASSERT leaves only this function, and a loop cut short would look like a shorter run.
        // The count shows that 4 texts times 2 boxes were all worked through.
        EXPECT_EQ(worked, 8);
    }
};

TEST_F(BenthicStoredTimeTest, RiverRoundKeepsAStoredTimeOrRefusesATextThatHoldsNone) { storedTimes<Tei_G_Kai>(false); }
TEST_F(BenthicStoredTimeTest, LakeRoundKeepsAStoredTimeOrRefusesATextThatHoldsNone) { storedTimes<Tei_G_Kai_Dam>(true); }

TEST_F(BenthicRoundTest, ChecksStopTheSaveAndCancelKeepsTheChangedState)
{
    district(1, 0);
    period(QStringLiteral("T_底生時期設定"), 1, 1);
    period(QStringLiteral("T_底生時期設定"), 2, 3);
    open(2, false);
    ScriptedMessages boxes;
    auto* f = show<Tei_G_Kai>(kStageField);
    // Only the date is filled in, so the first save is stopped by the missing end time. Each later
    // step mends one entry and meets the next check.
    typeBox(f->imDate1[0], QStringLiteral("2026/05/10"));
    // No end time.
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("データを入力して下さい。"));
    // 501 full-width characters of notes.
    typeBox(f->imTime1[1], QStringLiteral("10:00"));
    // One character over the limit of 500. The text is set directly rather than typed, so the edit
    // signal is raised by hand below to let the form know of the change.
    f->Text1->setText(QString(501, QChar(0x3042)));
    Q_EMIT f->Text1->textEdited();
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("(501)文字のデータが入力されました。")));
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("全角(500)文字に制限されています。")));
    EXPECT_EQ(rows(QStringLiteral("T_底生調査回"), kProject), 0);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    // Cancel on the save question when moving keeps the round, its edits and 保存.
    boxes.answer(vbCancel);
    // Moving to round 2 with unsaved edits raises the save question. With Cancel the active row
    // must go back to 1; otherwise the list would point at one round while the boxes show another.
    f->SS_Kai->SetActiveCell(3, 2);
    EXPECT_EQ(f->SS_Kai->ActiveRow(), 1);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->imDate1[0]->text(), QStringLiteral("2026/05/10"));
    EXPECT_EQ(rows(QStringLiteral("T_底生調査回"), kProject), 0);
}

TEST_F(BenthicRoundTest, DamEditionStoresATypedZeroAirTemperatureKeepsANullWaterTemperatureAndTheHiddenConductivity)
{
    district(1, 0);
    district(2, 1);
    period(QStringLiteral("T_底生時期設定"), 1, 1);
    // The round holds a Null water temperature, a conductivity that the dam edition hides, and an
    // air temperature that it shows. Each must come through the save in its own way: left Null,
    // kept at 88.5, and replaced by what is typed.
    exec(QStringLiteral("INSERT INTO T_底生調査回 (業務コード, 調査地区, 調査回, 季節コード, 水温, 電気伝導度, 気温) VALUES (?, 1, 1, 1, Null, 88.5, 6.5)"),
         {Value(kProject)});
    open(2, true);
    ScriptedMessages boxes;
    auto* f = show<Tei_G_Kai>(kStageField);
    // The dam edition has districts of both types, yet this form still leaves out district 2,
    // which is a lake district.
    EXPECT_EQ(pairs(f), QStringList{QStringLiteral("1,1")});
    EXPECT_EQ(f->LblRiver->text(), QStringLiteral("ダム名"));
    EXPECT_EQ(f->Label2[2]->text(), QStringLiteral("宮ヶ瀬ダム"));
    EXPECT_FALSE(f->ImNumber2->isVisible());
    EXPECT_TRUE(f->ImNumber6->isVisible());
    // A Null water temperature (not measured) shows as an empty box and the round is shown.
    EXPECT_EQ(f->Combo3->currentText(), QStringLiteral("春季"));
    EXPECT_TRUE(f->ImNumber1->text().isEmpty());
    EXPECT_TRUE(f->ImNumber1->GetValue().isNull());
    EXPECT_DOUBLE_EQ(vb::CDbl(f->ImNumber6->GetValue()), 6.5);
    // A typed 0 ℃ is a measurement.
    typeBox(f->ImNumber6, QStringLiteral("0"));
    typeBox(f->imDate1[0], QStringLiteral("2026/06/01"));
    typeBox(f->imTime1[1], QStringLiteral("11:00"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const Value air = cell(QStringLiteral("T_底生調査回"), QStringLiteral("気温"), 1, 1);
    // The Null check comes first, so that the 0.0 below is known to be a stored zero and not a
    // missing value read as zero.
    ASSERT_FALSE(air.isNull());
    EXPECT_DOUBLE_EQ(vb::CDbl(air), 0.0);
    EXPECT_DOUBLE_EQ(vb::CDbl(cell(QStringLiteral("T_底生調査回"), QStringLiteral("電気伝導度"), 1, 1)), 88.5);
    EXPECT_TRUE(cell(QStringLiteral("T_底生調査回"), QStringLiteral("水温"), 1, 1).isNull());
    f->close();
    auto* g = show<Tei_G_Kai>(kStageField);
    // A form opened afresh reads from the database. The typed "0" comes back with one decimal,
    // while the unmeasured water temperature stays empty, so the two remain distinct on the
    // screen.
    EXPECT_EQ(g->ImNumber6->text(), QStringLiteral("0.0"));
    EXPECT_TRUE(g->ImNumber1->text().isEmpty());
    screenshot(g, QStringLiteral("Tei_G_Kai_dam.png"));
}

TEST_F(BenthicRoundTest, RiverRoundDeleteTakesTheRoundOfThisProjectOnlyAndKeepsAPlannedRow)
{
    district(1, 0);
    period(QStringLiteral("T_底生時期設定"), 1, 1);
    open(2, false);
    // Both projects get the same districts and rounds, so a delete that left the project out of
    // its condition would show in the other project's counts. Round 1 has a period and round 5 has
    // none, which gives the planned and the unplanned case.
    for (int32_t p : {kProject, kOther}) {
        chain(QStringLiteral("T_底生調査回"), QStringLiteral("T_底生調査箇所"), QStringLiteral("T_底生調査結果"), 3047, 1, 1, p);
        chain(QStringLiteral("T_底生調査回"), QStringLiteral("T_底生調査箇所"), QStringLiteral("T_底生調査結果"), 3047, 1, 5, p);
    }
    const auto other1 = chainRows(QStringLiteral("T_底生調査回"), QStringLiteral("T_底生調査箇所"), QStringLiteral("T_底生調査結果"), 1, 1, kOther);
    ScriptedMessages boxes;
    auto* f = show<Tei_G_Kai>(kStageField);
    EXPECT_EQ(pairs(f), (QStringList{QStringLiteral("1,1"), QStringLiteral("1,5")}));
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    ASSERT_GE(boxes.count(), 1);
    EXPECT_EQ(boxes.calls().at(0).text, QStringLiteral("調査地区[1]の調査回[1]を削除します。"));
    EXPECT_EQ(chainRows(QStringLiteral("T_底生調査回"), QStringLiteral("T_底生調査箇所"), QStringLiteral("T_底生調査結果"), 1, 1, kProject),
              (std::vector<long>{0, 0, 0, 0, 0}));
    EXPECT_EQ(chainRows(QStringLiteral("T_底生調査回"), QStringLiteral("T_底生調査箇所"), QStringLiteral("T_底生調査結果"), 1, 1, kOther), other1);
    // The planned round stays listed, now white; the unplanned round 5 goes when deleted.
    EXPECT_EQ(pairs(f), (QStringList{QStringLiteral("1,1"), QStringLiteral("1,5")}));
    // Round 1 has lost its data but keeps its row because of its period, now no longer coloured as
    // stored; round 5 is untouched so far.
    EXPECT_EQ(stored(f), (QList<bool>{false, true}));
    // Row 2 is round 5. With no period behind it, its row leaves the list together with its data.
    f->SS_Kai->SetActiveCell(3, 2);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(pairs(f), QStringList{QStringLiteral("1,1")});
    EXPECT_EQ(unitRows(QStringLiteral("T_底生調査回"), 1, 5), 0);
    EXPECT_EQ(unitRows(QStringLiteral("T_底生調査回"), 1, 5, kOther), 1);
}

TEST_F(BenthicRoundTest, FailureInjectedIntoTheRiverDeleteLeavesEveryRow)
{
    district(1, 0);
    open(2, false);
    chain(QStringLiteral("T_底生調査回"), QStringLiteral("T_底生調査箇所"), QStringLiteral("T_底生調査結果"), 3047, 1, 1, kProject);
    // Taken before the form opens, as the measure for a complete rollback.
    const auto before = chainRows(QStringLiteral("T_底生調査回"), QStringLiteral("T_底生調査箇所"), QStringLiteral("T_底生調査結果"), 1, 1, kProject);
    ScriptedMessages boxes;
    auto* f = show<Tei_G_Kai>(kStageField);
    // The staff step comes after the cascade: its failure must bring the cascade back.
    fendle::test::RawInputSql(QStringLiteral("CREATE TRIGGER 削除失敗 BEFORE DELETE ON [T_調査担当者一覧] BEGIN SELECT RAISE(ABORT, '書き込みに失敗しました。'); END"));
    // OK confirms the delete; the three No answers wait for the boxes that the failure brings up.
    // RAISE(ABORT) undoes only the statement that met it, so rows removed by earlier statements
    // return only if the form rolls back its transaction.
    boxes.answer(vbOK).answer(vbNo).answer(vbNo).answer(vbNo);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    fendle::test::RawInputSql(QStringLiteral("DROP TRIGGER 削除失敗"));
    EXPECT_GE(boxes.count(), 2);
    EXPECT_EQ(chainRows(QStringLiteral("T_底生調査回"), QStringLiteral("T_底生調査箇所"), QStringLiteral("T_底生調査結果"), 1, 1, kProject), before);
    // The list must still show the round as stored, in step with the rows that came back.
    EXPECT_EQ(stored(f), QList<bool>{true});
}

// ---------------------------------------------------------------------------
// Lake rounds

TEST_F(BenthicRoundTest, LakeRoundListTakesLakePeriodsAndLakeDistrictsOnly)
{
    district(1, 1);
    district(3, 1);
    district(2, 0);  // river-type: never in the lake form
    period(QStringLiteral("T_底生時期設定_ダム湖"), 1, 1);
    period(QStringLiteral("T_底生時期設定_ダム湖"), 2, 3);
    period(QStringLiteral("T_底生時期設定"), 7, 1);  // the river-type periods are not the lake's
    // As in the river-type list, round 4 has no period and is listed only because it is stored.
    exec(QStringLiteral("INSERT INTO T_底生調査回_ダム湖 (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, 3, 4, 3)"), {Value(kProject)});
    open(2, true);
    ScriptedMessages boxes;
    auto* f = show<Tei_G_Kai_Dam>(kStageField);
    // Districts 1 and 3 times the lake periods 1 and 2, then the stored round 3,4. A "7" here
    // would mean that river-type periods had been read, and a "2," that a river-type district had
    // been taken.
    EXPECT_EQ(pairs(f), (QStringList{QStringLiteral("1,1"), QStringLiteral("1,2"), QStringLiteral("3,1"), QStringLiteral("3,2"), QStringLiteral("3,4")}));
    EXPECT_EQ(stored(f), (QList<bool>{false, false, false, false, true}));
    EXPECT_EQ(f->Combo3->count(), 2);  // the lake periods' seasons
    EXPECT_EQ(f->LblRiver->text(), QStringLiteral("ダム名"));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(BenthicRoundTest, LakeRoundSedimentRulesProfileOrderAndAirTemperature)
{
    district(1, 1);
    period(QStringLiteral("T_底生時期設定_ダム湖"), 1, 1);
    staffMember(QStringLiteral("山田太郎"), QStringLiteral("湖沼調査"), 1);
    open(2, true);
    ScriptedMessages boxes;
    auto* f = show<Tei_G_Kai_Dam>(kStageField);
    pick(f->Combo3, 0);
    // No time is typed anywhere in this test: the lake round is saved without one, while the
    // river-type round above is stopped when its end time is missing.
    typeBox(f->imDate1[0], QStringLiteral("2026/07/01"));
    typeBox(f->ImNumber1, QStringLiteral("22.5"));
    typeBox(f->ImNumber3, QStringLiteral("120.5"));
    typeBox(f->ImNumber4, QStringLiteral("2.4"));
    typeBox(f->ImNumber5, QStringLiteral("15"));
    // The third sediment entry takes a particle size; another entry after it empties it.
    pick(f->Combo6, 2);
    EXPECT_TRUE(f->ImNumber7[0]->isEnabled());
    EXPECT_FALSE(f->Text6->isEnabled());
    // Both sizes are filled in so that the change of sediment has something to empty. They must be
    // Null in the database afterwards, even though 2 and 64 were typed.
    typeBox(f->ImNumber7[0], QStringLiteral("2"));
    typeBox(f->ImNumber7[1], QStringLiteral("64"));
    pick(f->Combo6, 6);  // その他
    EXPECT_FALSE(f->ImNumber7[0]->isEnabled());
    EXPECT_TRUE(f->Text6->isEnabled());
    typeBox(f->Text6, QStringLiteral("貝殻混じり"));
    typeBox(f->Text7, QStringLiteral("黒"));
    typeBox(f->ImNumber10, QStringLiteral("8.5"));
    // Deliberately out of order: sorting by depth would give 0, 5, 10, so the sequence 10, 0, 5
    // can come back only if the typed order was kept.
    const QStringList depths = {QStringLiteral("10"), QStringLiteral("0"), QStringLiteral("5")};
    for (int r = 1; r <= 3; ++r) {
        TypeCell(f->vaSpread1, 1, r, depths[r - 1]);
        TypeCell(f->vaSpread1, 2, r, QString::number(20 - r));
    }
    chooseCell(f->SS_Tanto, 1, 1, 0);
    chooseCell(f->SS_Tanto, 2, 1, 0);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const QString t = QStringLiteral("T_底生調査回_ダム湖");
    // Entry 6 of the sediment list is stored as code 99, again not as its position, and its free
    // text goes to a column of its own.
    EXPECT_EQ(vb::CLng(cell(t, QStringLiteral("底質の性状コード"), 1, 1)), 99);
    EXPECT_EQ(vb::CStr(cell(t, QStringLiteral("底質の性状その他"), 1, 1)), QStringLiteral("貝殻混じり"));
    EXPECT_DOUBLE_EQ(vb::CDbl(cell(t, QStringLiteral("貯水位"), 1, 1)), 120.5);
    EXPECT_DOUBLE_EQ(vb::CDbl(cell(t, QStringLiteral("水深"), 1, 1)), 15.0);
    EXPECT_DOUBLE_EQ(vb::CDbl(cell(t, QStringLiteral("泥温"), 1, 1)), 8.5);
    // The boxes left empty (no size for this sediment) are not measured: Null.
    for (const char* c : {"底質の性状1", "底質の性状2", "酸化層厚", "気温"}) EXPECT_TRUE(cell(t, QString::fromUtf8(c), 1, 1).isNull()) << c;
    EXPECT_TRUE(cell(t, QStringLiteral("臭気"), 1, 1).isNull());
    // Depths kept in the order typed, numbered 1 … 3.
    std::vector<double> stored;
    // Read by 整列番号, the order the form gave the rows on saving, and not by depth.
    auto rs = db.input().OpenRecordset(QStringLiteral("SELECT 水深, 整列番号 FROM T_底生調査回状況 WHERE 業務コード = ? ORDER BY 整列番号"), kRsReadOnly,
                                       {Value(kProject)});
    for (; !rs->Eof(); rs->MoveNext()) stored.push_back(vb::CDbl(rs->Fields(0).Value()));
    EXPECT_EQ(stored, (std::vector<double>{10, 0, 5}));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_調査担当者一覧 WHERE 業務コード = ? AND テーブル番号 = 3020 AND 箇所番号 Is Null"),
                    {Value(kProject)}),
              1);
    EXPECT_TRUE(stamped(t));
    // The round reads back as saved.
    f->close();
    auto* g = show<Tei_G_Kai_Dam>(kStageField);
    EXPECT_EQ(g->Combo6->currentText(), QStringLiteral("その他"));
    EXPECT_EQ(g->Text6->text(), QStringLiteral("貝殻混じり"));
    EXPECT_EQ(g->vaSpread1->GetText(1, 1), QStringLiteral("10"));
    EXPECT_EQ(g->vaSpread1->GetText(1, 3), QStringLiteral("5"));
    // Values stored as Null come back as empty boxes; a 0 here would pass for a measurement.
    EXPECT_TRUE(g->ImNumber6->text().isEmpty());
    EXPECT_TRUE(g->ImNumber9->text().isEmpty());
    screenshot(g, QStringLiteral("Tei_G_Kai_Dam.png"));
}

TEST_F(BenthicRoundTest, LakeRoundDeleteTakesEveryRowOfThisProjectInOneTransaction)
{
    district(1, 1);
    open(2, true);
    for (int32_t p : {kProject, kOther}) {
        chain(QStringLiteral("T_底生調査回_ダム湖"), QStringLiteral("T_底生調査箇所_ダム湖"), QStringLiteral("T_底生調査結果_ダム湖"), 3020, 1, 1, p);
        exec(QStringLiteral("INSERT INTO T_底生調査回状況 (業務コード, 調査地区, 調査回, 水深, 水温, 整列番号) VALUES (?, 1, 1, 5, 12, 1)"), {Value(p)});
    }
    // Adds the depth profile as a sixth count, as chainRows does not know that table.
    auto lake = [&](int32_t p) {
        auto v = chainRows(QStringLiteral("T_底生調査回_ダム湖"), QStringLiteral("T_底生調査箇所_ダム湖"), QStringLiteral("T_底生調査結果_ダム湖"), 1, 1, p);
        v.push_back(unitRows(QStringLiteral("T_底生調査回状況"), 1, 1, p));
        return v;
    };
    const auto before = lake(kProject);
    const auto other = lake(kOther);
    ScriptedMessages boxes;
    auto* f = show<Tei_G_Kai_Dam>(kStageField);
    // An injected failure at the last step leaves every row.
    exec(QStringLiteral("ALTER TABLE T_底生調査結果_ダム湖 RENAME TO T_底生調査結果_ダム湖_退避"));
    boxes.answer(vbOK);  // the error boxes that follow have only OK
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    // The name is put back before the counts, because lake() reads this table as well. The rename
    // made the delete of the results fail, and the counts must equal the earlier snapshot.
    exec(QStringLiteral("ALTER TABLE T_底生調査結果_ダム湖_退避 RENAME TO T_底生調査結果_ダム湖"));
    EXPECT_GE(boxes.count(), 2);
    EXPECT_EQ(lake(kProject), before);
    // Then the delete goes through, for this project only; the unplanned round leaves the list.
    boxes.clear();
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    // One box only, the confirmation: the second attempt meets no error.
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(lake(kProject), (std::vector<long>{0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(lake(kOther), other);
    // The round had no period, so the list is now empty, and with no round shown there is nothing
    // to delete.
    EXPECT_EQ(f->SS_Kai->MaxRows(), 0);
    EXPECT_FALSE(f->Command1[2]->isEnabled());
}

// A staff 行削除 removes only the stored row the grid row came from; the
// rows left are renumbered by the next checked save, not by the delete.
TEST_F(BenthicRoundTest, LakeStaffRowDeleteTakesItsStoredRowAndTheNextSaveRenumbers)
{
    district(1, 1);
    exec(QStringLiteral("INSERT INTO T_底生調査回_ダム湖 (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, 1, 1, 1)"), {Value(kProject)});
    period(QStringLiteral("T_底生時期設定_ダム湖"), 1, 1);
    // Each person is entered twice under the same number: in the project's staff and as a stored
    // row of this round. The names differ, so it can be told later which row went.
    for (int i = 1; i <= 3; ++i) {
        staffMember(QStringLiteral("担当%1").arg(i), QStringLiteral("所属%1").arg(i), i);
        exec(QStringLiteral("INSERT INTO T_調査担当者一覧 (業務コード, 調査地区, 調査回, テーブル番号, 区分, 氏名, 整列番号) VALUES (?, 1, 1, 3020, 1, ?, ?)"),
             {Value(kProject), Value(QStringLiteral("担当%1").arg(i)), Value(i)});
    }
    open(2, true);
    ScriptedMessages boxes;
    auto* f = show<Tei_G_Kai_Dam>(kStageField);
    ASSERT_EQ(f->SS_Tanto->GetText(2, 2), QStringLiteral("担当2"));
    f->SS_Tanto->SetActiveCell(2, 2);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command3, Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("調査担当者データ\r\n[ 2 ] 行目を削除します。"));
    auto orders = [&] {
        QList<int> out;
        auto rs = db.input().OpenRecordset(QStringLiteral("SELECT 整列番号 FROM T_調査担当者一覧 WHERE 業務コード = ? ORDER BY 整列番号"), kRsReadOnly,
                                           {Value(kProject)});
        for (; !rs->Eof(); rs->MoveNext()) out << rs->Fields(0).LngOr(0);
        return out;
    };
    // The middle row is gone and the gap remains: 1, 3. Saving is on at this point, since the
    // numbering is settled only by the save.
    EXPECT_EQ(orders(), (QList<int>{1, 3}));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    typeBox(f->imDate1[0], QStringLiteral("2026/08/01"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    // Still the one box from the delete, so the save raised none.
    ASSERT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
    // The save closes the gap: 担当3 moves from number 3 to number 2, as the name lookup below
    // confirms.
    EXPECT_EQ(orders(), (QList<int>{1, 2}));
    EXPECT_EQ(vb::CStr(db.input().Scalar(QStringLiteral("SELECT 氏名 FROM T_調査担当者一覧 WHERE 業務コード = ? AND 整列番号 = 2"), {Value(kProject)})),
              QStringLiteral("担当3"));
}

// Every table the round forms write or delete is in the table registry, so
// its stamps reach the menus and the checking tool.
TEST_F(BenthicRoundTest, EveryTableTheRoundFormsTouchHasARegistryRow)
{
    open(2, true);
    for (const char* t : {"T_底生調査回", "T_底生調査回_ダム湖", "T_底生調査回状況", "T_調査担当者一覧", "T_底生調査箇所", "T_底生調査箇所_ダム湖",
                          "T_底生調査設定", "T_底生調査結果", "T_底生調査結果_ダム湖"}) {
        TableRegistryRow row;
        EXPECT_EQ(LookupTableRegistry(QString::fromUtf8(t), row), 1) << t;
    }
}

}  // namespace

// 追加 offers the shown round's changes before the number dialog opens:
// Cancel adds nothing and keeps the edits; No drops them and the dialog then
// adds the round with nothing more asked.
TEST_F(BenthicRoundTest, TheSaveQuestionOfAddComesBeforeTheNumberDialog)
{
    district(1, 0);
    district(2, 1);
    // Both kinds of period get rounds 1 and 2, so each form starts with two planned rows and round
    // 5 is free to be added.
    for (int r : {1, 2}) {
        period(QStringLiteral("T_底生時期設定"), r, r);
        period(QStringLiteral("T_底生時期設定_ダム湖"), r, r);
    }
    open(2, false);
    for (bool lake : {false, true})
        for (int answer : {vbCancel, vbNo}) {
            SCOPED_TRACE(std::string(lake ? "lake " : "river ") + (answer == vbNo ? "No" : "Cancel"));
            // One survey serves all four passes: the edition is switched by its flag before each
            // form is shown, instead of opening the survey again.
            AppConfig.Systemflag = lake ? 1 : 0;
            ScriptedMessages boxes;
            // The lake form derives from the river-type form, so one pointer type serves both and
            // the checks below need no second version.
            Tei_G_Kai* f = lake ? static_cast<Tei_G_Kai*>(show<Tei_G_Kai_Dam>(kStageField)) : show<Tei_G_Kai>(kStageField);
            const int32_t d = lake ? 2 : 1;
            typeBox(f->imDate1[0], QStringLiteral("2026/05/10"));
            ASSERT_TRUE(f->Command1[0]->isEnabled());
            // Clicks 追加 with the given answer waiting for the save question and district d, round
            // 5, for the dialog. A result of -1 means that the dialog did not open.
            const int asked = clickAddAnswering(f, boxes, answer, d, 5);
            EXPECT_EQ(boxes.count(), 1);
            if (answer == vbCancel) {
                EXPECT_EQ(asked, -1);  // the dialog never opened
                EXPECT_EQ(f->SS_Kai->MaxRows(), 2);
                EXPECT_EQ(f->SS_Kai->ActiveRow(), 1);
                EXPECT_TRUE(f->Command1[0]->isEnabled());
                EXPECT_EQ(f->imDate1[0]->text(), QStringLiteral("2026/05/10"));
            } else {
                EXPECT_EQ(asked, 1);
                // The two planned rows plus the added one, which becomes the active row. Its date
                // box is empty and saving is off, so the dropped date did not pass over to the new
                // round.
                EXPECT_EQ(f->SS_Kai->MaxRows(), 3);
                EXPECT_EQ(f->SS_Kai->Number(2, f->SS_Kai->ActiveRow()), 5);
                EXPECT_FALSE(f->Command1[0]->isEnabled());
                EXPECT_EQ(f->imDate1[0]->text(), QString());
            }
            // Holds for both answers: neither the dropped edits nor the added round has been
            // written, as a new round is only listed until it is saved.
            EXPECT_EQ(rows(lake ? QStringLiteral("T_底生調査回_ダム湖") : QStringLiteral("T_底生調査回"), kProject), 0);
            if (answer == vbCancel) boxes.answer(vbYes);  // closing drops the kept edits
            f->close();
            QApplication::processEvents();
        }
}
