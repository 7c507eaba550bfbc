// The flora round form of both editions as a person uses it: the rounds the
// periods and districts give, saving a round with its surveyors and map key,
// the checks, deleting rounds and surveyor rows, and failures that must leave
// the database as it was and the edits on screen.

#include "PlantFixture.h"
#include "entry/plants/PlantRoundForm.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/SpreadGrid.h"
#include "projects/NumberDialog.h"
#include "support/GridTyping.h"
#include "support/ModalDriver.h"
#include "support/GridColors.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace fendle;
using fendle::test::ChooseCell;
using fendle::test::OnModal;
using fendle::test::ScriptedMessages;
using fendle::test::TypeBox;
using fendle::test::TypeCell;

namespace {


// Seeds districts, periods and staff by SQL, opens the round form on them and checks what a save
// or a deletion leaves in the database. The rounds listed come from combining districts with
// periods, so open() writes both before show(). fill() enters a complete round through the form's
// controls, and stored() and staffRows() read the round and its surveyors back. Surveyors are kept
// in a table shared with other records, so their rows are found by table number as well as by
// district and round.
class FloraRoundTest : public fendle::test::PlantFixture {
protected:
    void district(int d, int river = kIshikari)
    {
        exec(QStringLiteral("INSERT INTO T_植物相調査地区 (業務コード, 調査地区, 河川コード, 地区番号, 地区名) VALUES (?, ?, ?, ?, ?)"),
             {Value(kProject), Value(d), Value(river), Value(QStringLiteral("St.%1").arg(d)), Value(QStringLiteral("地区%1").arg(d))});
    }
    // The period's number becomes the round number of every district: period 2 gives the rounds
    // 1-2 and 2-2.
    void period(int no, int season)
    {
        exec(QStringLiteral("INSERT INTO T_植物時期設定 (業務コード, 調査回, 季節コード, 調査時期) VALUES (?, ?, ?, ?)"),
             {Value(kProject), Value(no), Value(season), Value(QStringLiteral("第%1期").arg(no))});
    }
    void staff()
    {
        const std::vector<std::pair<QString, QString>> people = {{QStringLiteral("山田太郎"), QStringLiteral("河川調査室")},
                                                                 {QStringLiteral("鈴木花子"), QStringLiteral("植生研究所")},
                                                                 {QStringLiteral("高橋次郎"), QStringLiteral("自然環境課")}};
        // The sort number follows the order of the list above, so entry 0 of the name choice is
        // 山田太郎, entry 1 鈴木花子 and entry 2 高橋次郎.
        for (size_t i = 0; i < people.size(); ++i)
            exec(QStringLiteral("INSERT INTO T_調査担当者 (業務コード, 氏名, 所属, 整列番号) VALUES (?, ?, ?, ?)"),
                 {Value(kProject), Value(people[i].first), Value(people[i].second), Value(static_cast<int>(i + 1))});
    }
    // Two districts, periods 1 and 2 (spring, summer) and the project's staff.
    Syo_G_Kai_Sou* open(bool dam, int periods = 2)
    {
        openProject(1, dam);
        district(1);
        district(2, kSorachi);
        // The period number also serves as season code, which gives each period a different
        // season.
        for (int p = 1; p <= periods; ++p) period(p, p);
        staff();
        return show<Syo_G_Kai_Sou>(kStageField);
    }
    // Gives the listed rounds as district-round, for example 2-1. A member named rows hides the
    // fixture's rows(table), so the using line at the end of the class is needed to keep both
    // callable.
    static QStringList rows(const Syo_G_Kai_Sou* f)
    {
        QStringList out;
        for (int r = 1; r <= f->SS_Kai->MaxRows(); ++r) out << f->SS_Kai->GetText(1, r) + QLatin1Char('-') + f->SS_Kai->GetText(2, r);
        return out;
    }
    // Qt sends activated only when a user picks an entry, not on setCurrentIndex(). The signal is
    // therefore sent by hand, or form code that waits for it would not run.
    static void choose(QComboBox* c, int index)
    {
        c->setCurrentIndex(index);
        Q_EMIT c->activated(index);
    }
    static void pick(Syo_G_Kai_Sou* f, int row) { f->SS_Kai->SetActiveCell(3, row); }
    // A round filled as a person does: season, dates, times, weather, remarks and two surveyors.
    static void fill(Syo_G_Kai_Sou* f)
    {
        // This leaves the round ready to save: season and start date are required by the form's
        // checks, and each surveyor has a role and a name.
        choose(f->Combo3, 0);
        TypeBox(f->imD_Tyosa[0], QStringLiteral("2026/5/10"));
        TypeBox(f->imD_Tyosa[1], QStringLiteral("2026/5/12"));
        TypeBox(f->imTime1[0], QStringLiteral("9:05"));
        TypeBox(f->imTime1[1], QStringLiteral("15:30"));
        choose(f->Combo1, 0);
        TypeBox(f->Text1, QStringLiteral("河畔林で実施"));
        // The numbers are column, row and entry. Column 1 holds the role and column 2 the name, so
        // row 2 gets the second role and the second person.
        ChooseCell(f->SS_Tanto, 1, 1, 0);
        ChooseCell(f->SS_Tanto, 2, 1, 0, true);
        ChooseCell(f->SS_Tanto, 1, 2, 1);
        ChooseCell(f->SS_Tanto, 2, 2, 1, true);
    }
    QString stored(int d, int r, const QString& column)
    {
        // The column name is joined into the statement because a placeholder can only stand for a
        // value.
        const Value v = db.input().Scalar(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM T_植物相調査回 WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?"),
                                          {Value(kProject), Value(d), Value(r)});
        // Null gets a text of its own, so that a test can tell it from a stored empty string.
        return v.isNull() ? QStringLiteral("<null>") : vb::CStr(v);
    }
    // The number is looked up in the master by table name, so the tests do not depend on a fixed
    // value.
    int32_t staffTableNo()
    {
        return vb::CLng(db.master().Scalar(QStringLiteral("SELECT テーブル番号 FROM テーブル名称マスタ WHERE テーブル名称 = 'T_植物相調査回'")));
    }
    QStringList staffRows(int d, int r)
    {
        QStringList out;
        // The filter on テーブル番号 leaves out people recorded for other tables under the same district
        // and round numbers.
        auto rs = db.input().OpenRecordset(QStringLiteral("SELECT 区分, 氏名, 所属, 整列番号, 箇所番号 FROM T_調査担当者一覧 WHERE 業務コード = ? AND 調査地区 = ? "
                                                          "AND 調査回 = ? AND テーブル番号 = ? ORDER BY 整列番号"),
                                           kRsReadOnly, {Value(kProject), Value(d), Value(r), Value(staffTableNo())});
        // Each text reads position:role:name:organisation:null or set, for example
        // 1:role:山田太郎:河川調査室:null. A missing role shows as -1, and the last part tells only whether
        // 箇所番号 holds a value.
        for (; !rs->Eof(); rs->MoveNext())
            out << QStringLiteral("%1:%2:%3:%4:%5")
                       .arg(rs->Fields(3).Lng())
                       .arg(rs->Fields(0).LngOr(-1))
                       .arg(rs->Fields(1).StrOr(), rs->Fields(2).StrOr(), rs->Fields(4).IsNull() ? QStringLiteral("null") : QStringLiteral("set"));
        return out;
    }
    long roundRows() { return rows(QStringLiteral("T_植物相調査回")); }
    using PlantFixture::rows;
};

TEST_F(FloraRoundTest, TwoDistrictsAndThreePeriodsGiveSixRoundsInDistrictOrder)
{
    ScriptedMessages boxes;
    auto* f = open(false, 3);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("植物相回データ入力"));
    EXPECT_EQ(rows(f), (QStringList{"1-1", "1-2", "1-3", "2-1", "2-2", "2-3"}));
    // Nothing is stored yet, so all six rows are white; the stored colour would mean that the
    // round has a row in the database.
    for (int r = 1; r <= 6; ++r) EXPECT_EQ(f->SS_Kai->RowBackColor(r), kWhite);
    // The first round is chosen with its district's river.
    EXPECT_EQ(SurveyContext.調査地区, 1);
    EXPECT_EQ(f->Label2[2]->text(), QStringLiteral("石狩川"));
    EXPECT_EQ(f->Label2[3]->text(), QStringLiteral("St.1"));
    // With three periods per district, row 4 is the first round of district 2.
    pick(f, 4);
    EXPECT_EQ(f->Label2[2]->text(), QStringLiteral("空知川"));
    // Showing another round fills the fields by code, and that must not count as an edit.
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    // The seasons are those the periods use.
    EXPECT_EQ(f->Combo3->count(), 3);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(FloraRoundTest, FirstSaveDrawsTheMapKeyAndStoresFieldsAndSurveyors)
{
    ScriptedMessages boxes;
    auto* f = open(false);
    fill(f);
    // Only role and name were chosen in fill(). The form adds the organisation that belongs to the
    // person.
    EXPECT_EQ(f->SS_Tanto->GetText(3, 2), QStringLiteral("植生研究所"));  // chosen person's organisation
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    // A message here would mean that a check refused the save, so the test stops. The text after
    // << is only evaluated when the check fails, so last() is not called on an empty list.
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(stored(1, 1, QStringLiteral("GISリンクキー")), QStringLiteral("RSF0001"));
    EXPECT_EQ(f->Txt_GISLinkKey->text(), QStringLiteral("RSF0001"));
    // Typed dates and times are stored with leading zeros: 2026/5/10 becomes 2026/05/10 and 9:05
    // becomes 09:05.
    EXPECT_EQ(stored(1, 1, QStringLiteral("調査年月日1")), QStringLiteral("2026/05/10"));
    EXPECT_EQ(stored(1, 1, QStringLiteral("調査年月日2")), QStringLiteral("2026/05/12"));
    EXPECT_EQ(stored(1, 1, QStringLiteral("調査時刻1")), QStringLiteral("09:05"));
    EXPECT_EQ(stored(1, 1, QStringLiteral("調査時刻2")), QStringLiteral("15:30"));
    EXPECT_EQ(stored(1, 1, QStringLiteral("特記事項")), QStringLiteral("河畔林で実施"));
    // The first weather entry takes no free text, so the column is Null and not an empty string.
    EXPECT_EQ(stored(1, 1, QStringLiteral("天候その他")), QStringLiteral("<null>"));
    EXPECT_EQ(stored(1, 1, QStringLiteral("季節コード")), QString::number(f->Combo3->itemData(0).toInt()));
    // The cached master lists are used from index 1 while combo entries count from 0, so entry 0
    // belongs to element 1. The same shift applies to the roles below.
    EXPECT_EQ(stored(1, 1, QStringLiteral("天候コード")), QString::number(MasterCacheLists.天候マスタ[1].Code));
    const int role1 = MasterCacheLists.調査者区分マスタ[1].区分コード;
    const int role2 = MasterCacheLists.調査者区分マスタ[2].区分コード;
    EXPECT_EQ(staffRows(1, 1), (QStringList{QStringLiteral("1:%1:山田太郎:河川調査室:null").arg(role1),
                                            QStringLiteral("2:%1:鈴木花子:植生研究所:null").arg(role2)}));
    EXPECT_EQ(f->SS_Kai->RowBackColor(1), kStored);
    EXPECT_FALSE(f->Command1[0]->isEnabled());

    // A second round draws the next key; re-saving the first keeps its own.
    pick(f, 3);
    // This is round 1 of district 2, row 3 of the list, since two periods give each district two
    // rows.
    choose(f->Combo3, 1);
    TypeBox(f->imD_Tyosa[0], QStringLiteral("2026/8/1"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    // Numbers run through the whole project and do not start again per district, so this round
    // gets 0002.
    EXPECT_EQ(stored(2, 1, QStringLiteral("GISリンクキー")), QStringLiteral("RSF0002"));
    pick(f, 1);
    TypeBox(f->Text1, QStringLiteral("再調査"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(stored(1, 1, QStringLiteral("GISリンクキー")), QStringLiteral("RSF0001"));
    EXPECT_EQ(stored(1, 1, QStringLiteral("特記事項")), QStringLiteral("再調査"));
    // Three saves but two rows: saving round 1 again has to update its row.
    EXPECT_EQ(roundRows(), 2);
    EXPECT_EQ(boxes.count(), 0);
    screenshot(f, QStringLiteral("plants-flora-rounds.png"));
}

// The dates and times go back as they were stored through a save of the
// remarks: a date written without leading zeros, a time with seconds, and
// texts that are no date or time (the end date and end time are optional).
TEST_F(FloraRoundTest, TheStoredDatesAndTimesGoBackAsReadThroughASaveOfTheRemarks)
{
    ScriptedMessages boxes;
    auto* f = open(false);
    fill(f);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    f->close();
    // The values are changed while the form is closed, so that the next opening reads them. No
    // WHERE is needed, as only one round is stored.
    exec(QStringLiteral("UPDATE T_植物相調査回 SET 調査年月日1 = '2026/5/10', 調査年月日2 = '未定', 調査時刻1 = '9:05:30', 調査時刻2 = '夕方'"));
    f = show<Syo_G_Kai_Sou>(kStageField);
    // The text is shown exactly as stored, without the padding that a typed date gets on saving.
    EXPECT_EQ(f->imD_Tyosa[0]->text(), QStringLiteral("2026/5/10"));
    EXPECT_EQ(f->imTime1[0]->text(), QStringLiteral("9:05:30"));
    // Only the remarks are touched. The save must write the other fields back as they were read;
    // passing them through a date or time conversion would turn 2026/5/10 into 2026/05/10 and
    // could not handle 未定 or 夕方.
    TypeBox(f->Text1, QStringLiteral("再保存"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(stored(1, 1, QStringLiteral("特記事項")), QStringLiteral("再保存"));
    EXPECT_EQ(stored(1, 1, QStringLiteral("調査年月日1")), QStringLiteral("2026/5/10"));
    EXPECT_EQ(stored(1, 1, QStringLiteral("調査年月日2")), QStringLiteral("未定"));
    EXPECT_EQ(stored(1, 1, QStringLiteral("調査時刻1")), QStringLiteral("9:05:30"));
    EXPECT_EQ(stored(1, 1, QStringLiteral("調査時刻2")), QStringLiteral("夕方"));
}

TEST_F(FloraRoundTest, DamEditionKeysReadDsfAndTheHeaderNamesTheDam)
{
    ScriptedMessages boxes;
    auto* f = open(true);
    EXPECT_EQ(f->LblRiver->text(), QStringLiteral("ダム名"));
    // In the dam edition this label shows the name of the dam, although district 1 was still
    // seeded with a river code.
    EXPECT_EQ(f->Label2[2]->text(), QStringLiteral("テストダム"));
    choose(f->Combo3, 0);
    TypeBox(f->imD_Tyosa[0], QStringLiteral("2026/6/1"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(stored(1, 1, QStringLiteral("GISリンクキー")), QStringLiteral("DSF0001"));
    EXPECT_EQ(boxes.count(), 0);
    screenshot(f, QStringLiteral("plants-flora-rounds-dam.png"));
}

TEST_F(FloraRoundTest, WeatherOtherIsOpenOnlyForTheSixthEntryAndStoredWithIt)
{
    ScriptedMessages boxes;
    auto* f = open(false);
    // Stops here if the master has fewer entries, because the steps below rely on entry 5.
    ASSERT_GE(f->Combo1->count(), 6);
    EXPECT_EQ(f->Combo1->itemText(5), QStringLiteral("その他"));
    EXPECT_FALSE(f->Text4->isEnabled());
    choose(f->Combo3, 0);
    TypeBox(f->imD_Tyosa[0], QStringLiteral("2026/5/10"));
    choose(f->Combo1, 5);
    EXPECT_TRUE(f->Text4->isEnabled());
    TypeBox(f->Text4, QStringLiteral("霧雨"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(stored(1, 1, QStringLiteral("天候その他")), QStringLiteral("霧雨"));
    // Entry 5 of the combo is element 6 of the cached list.
    EXPECT_EQ(stored(1, 1, QStringLiteral("天候コード")), QString::number(MasterCacheLists.天候マスタ[6].Code));
    // Another weather empties and shuts the free text.
    choose(f->Combo1, 1);
    // The free text belongs to その他 alone. It is emptied as well as shut, and the save below has to
    // turn the stored 霧雨 into Null.
    EXPECT_FALSE(f->Text4->isEnabled());
    EXPECT_TRUE(f->Text4->text().isEmpty());
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(stored(1, 1, QStringLiteral("天候その他")), QStringLiteral("<null>"));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(FloraRoundTest, ChecksRefuseMissingSeasonBadPeriodAndSurveyorWithoutRole)
{
    struct Case {
        const char* name;
        std::function<void(Syo_G_Kai_Sou*)> edit;
        QString message;
        bool saved;
    };
    // Each edit starts from a new empty round and leaves out or breaks one thing. The equal dates
    // are the counterpart to the wrong period: a survey of a single day is valid, so only a start
    // later than the end is refused.
    const std::vector<Case> cases = {
        {"no season", [](Syo_G_Kai_Sou* f) { TypeBox(f->imD_Tyosa[0], QStringLiteral("2026/5/1")); }, QStringLiteral("データを入力して下さい。"), false},
        {"no start date", [](Syo_G_Kai_Sou* f) { choose(f->Combo3, 0); }, QStringLiteral("データを入力して下さい。"), false},
        {"start after end",
         [](Syo_G_Kai_Sou* f) {
             choose(f->Combo3, 0);
             TypeBox(f->imD_Tyosa[0], QStringLiteral("2026/5/3"));
             TypeBox(f->imD_Tyosa[1], QStringLiteral("2026/5/2"));
         },
         QStringLiteral("期間の入力に不正があります。"), false},
        {"equal dates",
         [](Syo_G_Kai_Sou* f) {
             choose(f->Combo3, 0);
             TypeBox(f->imD_Tyosa[0], QStringLiteral("2026/5/3"));
             TypeBox(f->imD_Tyosa[1], QStringLiteral("2026/5/3"));
         },
         QString(), true},
        {"name without role",
         [](Syo_G_Kai_Sou* f) {
             choose(f->Combo3, 0);
             TypeBox(f->imD_Tyosa[0], QStringLiteral("2026/5/3"));
             ChooseCell(f->SS_Tanto, 2, 1, 0, true);
         },
         QStringLiteral("データを入力して下さい。"), false},
    };
    // Every pass builds the project anew and clears it at the end, so no case sees the rows of the
    // one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The round table is emptied first, since the case with equal dates does store a round.
        exec(QStringLiteral("DELETE FROM T_植物相調査回"));
        ScriptedMessages boxes;
        auto* f = open(false);
        c.edit(f);
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        if (c.saved) {
            EXPECT_EQ(boxes.count(), 0);
            EXPECT_EQ(roundRows(), 1);
        } else {
            // An ASSERT, because last() below needs a message to read.
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_EQ(boxes.last().text, c.message);
            EXPECT_EQ(roundRows(), 0);
            // After a refusal the edits are still unsaved, so the button must stay on for the next
            // try.
            EXPECT_TRUE(f->Command1[0]->isEnabled());
        }
        // A refused case arrives here with the save button still on, the form's sign of unsaved
        // edits. It is turned off before the form is closed.
        f->Command1[0]->setEnabled(false);
        f->close();
        delete f;
        exec(QStringLiteral("DELETE FROM T_植物時期設定"));
        exec(QStringLiteral("DELETE FROM T_植物相調査地区"));
        exec(QStringLiteral("DELETE FROM T_調査担当者"));
        exec(QStringLiteral("DELETE FROM T_調査対象河川流域"));
        exec(QStringLiteral("DELETE FROM T_調査基本情報"));
    }
}

TEST_F(FloraRoundTest, LeavingAChangedRoundAsksAndCancelKeepsTheEdits)
{
    ScriptedMessages boxes;
    auto* f = open(false);
    // A season without a start date is an incomplete round on purpose, so that answering Yes
    // further down runs into the check.
    choose(f->Combo3, 0);
    TypeBox(f->Text1, QStringLiteral("途中"));
    boxes.answer(vbCancel);
    pick(f, 2);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, QStringLiteral("保存確認"));
    EXPECT_EQ(f->SS_Kai->ActiveRow(), 1);
    EXPECT_EQ(f->Text1->text(), QStringLiteral("途中"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    // Yes with a failing check stays as well; No drops the edits.
    boxes.answer(vbYes);
    pick(f, 2);
    EXPECT_EQ(f->SS_Kai->ActiveRow(), 1);
    // Yes tried to save and was refused for the missing start date, so nothing is stored and the
    // list stays on row 1.
    EXPECT_EQ(roundRows(), 0);
    boxes.answer(vbNo);
    pick(f, 2);
    EXPECT_EQ(f->SS_Kai->ActiveRow(), 2);
    // The text is empty because round 2 was loaded, and the count below shows that No did not save
    // round 1 on the way.
    EXPECT_TRUE(f->Text1->text().isEmpty());
    EXPECT_EQ(roundRows(), 0);
}

TEST_F(FloraRoundTest, SavingFewerSurveyorsRemovesTheSurplusAndRowDeleteTakesItsOwnRow)
{
    ScriptedMessages boxes;
    auto* f = open(false);
    fill(f);
    ChooseCell(f->SS_Tanto, 1, 3, 2);
    ChooseCell(f->SS_Tanto, 2, 3, 2, true);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(staffRows(1, 1).size(), 3);

    // The middle surveyor is deleted at once; the next save renumbers.
    f->SS_Tanto->SetActiveCell(2, 2);
    EXPECT_TRUE(f->Command3->isEnabled());
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command3, Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("調査担当者データ\r\n[ 2 ] 行目を削除します。"));
    // The third surveyor was given role entry 2, which is element 3 of the cached list.
    const int role1 = MasterCacheLists.調査者区分マスタ[1].区分コード;
    const int role3 = MasterCacheLists.調査者区分マスタ[3].区分コード;
    // The row is gone from the table before any save, and the others keep their old numbers, so 1
    // and 3 remain with a gap.
    EXPECT_EQ(staffRows(1, 1), (QStringList{QStringLiteral("1:%1:山田太郎:河川調査室:null").arg(role1),
                                            QStringLiteral("3:%1:高橋次郎:自然環境課:null").arg(role3)}));
    // Deleting the row leaves the numbering open, so the round counts as changed and can be saved.
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    // The save writes the positions from the grid, and 高橋次郎 moves from 3 to 2. A leftover row 3
    // would show up here as a third entry.
    EXPECT_EQ(staffRows(1, 1), (QStringList{QStringLiteral("1:%1:山田太郎:河川調査室:null").arg(role1),
                                            QStringLiteral("2:%1:高橋次郎:自然環境課:null").arg(role3)}));
    // Emptying the grid row of the second and saving leaves one stored row.
    f->SS_Tanto->SetActiveCell(2, 2);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command3, Qt::LeftButton);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(staffRows(1, 1).size(), 1);
}

TEST_F(FloraRoundTest, StaffGridIsLockedWithoutProjectStaff)
{
    ScriptedMessages boxes;
    // The project is built by hand instead of through open(), because open() also adds the staff.
    // With nobody to choose from, both the role and the name column are locked.
    openProject(1, false);
    district(1);
    period(1, 1);
    auto* f = show<Syo_G_Kai_Sou>(kStageField);
    EXPECT_TRUE(f->SS_Tanto->LockAt(2, 1));
    EXPECT_TRUE(f->SS_Tanto->LockAt(1, 1));
}

TEST_F(FloraRoundTest, DeletingARoundRemovesResultsSettingAndItsSurveyorsOnly)
{
    ScriptedMessages boxes;
    auto* f = open(false);
    fill(f);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(roundRows(), 1);
    // Results under the round's setting; an interview record filed under district number 1.
    exec(QStringLiteral("INSERT INTO T_植物相調査設定 (業務コード, 調査地区, 調査回) VALUES (?, 1, 1)"), {Value(kProject)});
    // The setting has just been inserted and is the only one, so the maximum is its id. The result
    // row below is attached to it.
    const long setting = count(QStringLiteral("SELECT Max(調査設定ID) FROM T_植物相調査設定"));
    exec(QStringLiteral("INSERT INTO T_植物相調査結果 (調査設定ID, 種名, 入力順2) VALUES (?, 'ヨシ', 1)"), {Value(static_cast<int>(setting))});
    // This record has the same project, district and round as the deleted one and differs only in
    // テーブル番号. A deletion that did not check the table number would take it along.
    exec(QStringLiteral("INSERT INTO T_調査担当者一覧 (業務コード, 調査地区, 調査回, テーブル番号, 氏名, 整列番号) VALUES (?, 1, 1, 9999, '聞取り', 1)"),
         {Value(kProject)});

    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    ASSERT_GE(boxes.count(), 1);
    // The first box is compared, as more than one may have been shown by now.
    EXPECT_EQ(boxes.calls().first().text, QStringLiteral("調査地区[1]の調査回[1]を削除します。"));
    EXPECT_EQ(roundRows(), 0);
    EXPECT_EQ(rows(QStringLiteral("T_植物相調査結果")), 0);
    EXPECT_EQ(rows(QStringLiteral("T_植物相調査設定")), 0);
    EXPECT_TRUE(staffRows(1, 1).isEmpty());
    // staffRows() does not see table number 9999, so the foreign record needs a count of its own.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_調査担当者一覧 WHERE テーブル番号 = 9999")), 1);
    // A round of a period stays listed, white.
    EXPECT_EQ(rows(f), (QStringList{"1-1", "1-2", "2-1", "2-2"}));
    EXPECT_EQ(f->SS_Kai->RowBackColor(1), kWhite);
}

TEST_F(FloraRoundTest, AStoredRoundWithoutPeriodIsListedUntilDeletedAndAddedRoundsJoinTheList)
{
    ScriptedMessages boxes;
    openProject(1, false);
    district(1);
    district(2);
    period(1, 1);
    // Round 5 has a row but no period, so it can only enter the list from the stored rounds. Its
    // season is Null on purpose.
    exec(QStringLiteral("INSERT INTO T_植物相調査回 (業務コード, 調査地区, 調査回, GISリンクキー, 季節コード) VALUES (?, 2, 5, 'RSF0009', NULL)"),
         {Value(kProject)});
    auto* f = show<Syo_G_Kai_Sou>(kStageField);
    // One period gives 1-1 and 2-1; the stored 2-5 is sorted in under its district.
    EXPECT_EQ(rows(f), (QStringList{"1-1", "2-1", "2-5"}));
    EXPECT_EQ(f->SS_Kai->RowBackColor(3), kStored);
    // The stored round loads despite its Null season.
    pick(f, 3);
    EXPECT_EQ(f->Txt_GISLinkKey->text(), QStringLiteral("RSF0009"));
    // An index of -1 means that no season is chosen; the Null must not be shown as the first
    // entry.
    EXPECT_EQ(f->Combo3->currentIndex(), -1);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    // With its row gone and no period to give it, round 5 leaves the list. Round 1 in the test
    // above stayed because a period gives it.
    EXPECT_EQ(rows(f), (QStringList{"1-1", "2-1"}));
    // The selection was on the deleted round of district 2, so the shared context has to move to a
    // round that is still listed.
    EXPECT_EQ(SurveyContext.調査地区, 1);

    // 追加 offers a round of a district; the new one is selected, white, until saved.
    OnModal<All_AddData>([](All_AddData* d) {
        d->Combo1[1]->setCurrentIndex(d->Combo1[1]->findText(QStringLiteral("St.1")));
        d->imNumber1[1]->SetStoredValue(Value(4));
        d->Add();
    });
    // The dialog is modal and holds this click until it is closed. The function that fills it in
    // therefore has to be registered beforehand, and it runs while the click is in progress.
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    // 1-4 is placed by district and round and not at the end, so it becomes row 2 and the
    // selection goes there.
    EXPECT_EQ(rows(f), (QStringList{"1-1", "1-4", "2-1"}));
    EXPECT_EQ(f->SS_Kai->ActiveRow(), 2);
    EXPECT_EQ(SurveyContext.調査回, 4);
    EXPECT_EQ(f->SS_Kai->RowBackColor(2), kWhite);
}

TEST_F(FloraRoundTest, SaveOnATableThatCannotBeOpenedFailsAndKeepsTheEdits)
{
    ScriptedMessages boxes;
    auto* f = open(false);
    fill(f);
    exec(QStringLiteral("ALTER TABLE T_植物相調査回 RENAME TO T_植物相調査回_退避"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    // The name is put back before the checks, because they read the table by it.
    exec(QStringLiteral("ALTER TABLE T_植物相調査回_退避 RENAME TO T_植物相調査回"));
    EXPECT_GE(boxes.count(), 1);
    EXPECT_EQ(roundRows(), 0);
    // The surveyors must not be written when their round could not be, or they would belong to a
    // round that does not exist.
    EXPECT_EQ(rows(QStringLiteral("T_調査担当者一覧")), 0);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->Text1->text(), QStringLiteral("河畔林で実施"));
    EXPECT_EQ(f->SS_Tanto->GetText(2, 2), QStringLiteral("鈴木花子"));
    // A failing staff table undoes the round row as well.
    exec(QStringLiteral("ALTER TABLE T_調査担当者一覧 RENAME TO T_調査担当者一覧_退避"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    exec(QStringLiteral("ALTER TABLE T_調査担当者一覧_退避 RENAME TO T_調査担当者一覧"));
    // Here the round itself could be written and only its surveyors failed. Both belong to one
    // transaction, so the round must be gone again.
    EXPECT_EQ(roundRows(), 0);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    boxes.clear();
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(roundRows(), 1);
    // Two failed saves came before this one and the key is still 0001, so a failed save must not
    // use up a number.
    EXPECT_EQ(stored(1, 1, QStringLiteral("GISリンクキー")), QStringLiteral("RSF0001"));
}

}  // namespace
