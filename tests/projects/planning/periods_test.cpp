/*
 * Works the period list forms through their widgets and compares the stored period rows with what
 * a save, a deletion or a refusal leaves behind. Tests put rows in by SQL before opening the form,
 * because its list is filled from the table on opening; they then type, choose or move rows, and
 * read the table back as one string per row. The answers to message boxes are queued in boxes
 * before the call that raises them, and boxes is cleared where a test counts the boxes of one
 * step. A derived fixture adds survey rounds that hang on the periods, to follow how renumbering
 * moves them or leaves them alone.
 */
#include "PlanningFixture.h"

#include "foundation/ComboFillers.h"
#include "projects/SurveyPeriods.h"
#include "support/KeptSeasonCases.h"
#include "support/RawSql.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace fendle::test {
namespace {

class PeriodsTest : public PlanningTest {
protected:
    // An empty 季節その他 or 選定根拠 is stored as NULL, which the expected rows spell as NULL. The table
    // name goes in brackets and is not a bound value, since SQL takes no parameter for a name.
    void addPeriod(const QString& table, int kai, int season, const QString& jiki, const QString& konkyo = QString(),
                   const QString& other = QString())
    {
        exec(QStringLiteral("INSERT INTO [%1] (業務コード, 調査回, 季節コード, 季節その他, 時期, 選定根拠) VALUES (?, ?, ?, ?, ?, ?)").arg(table),
             {Value(kProject), Value(kai), Value(season), other.isEmpty() ? Value::null() : Value(other), Value(jiki),
              konkyo.isEmpty() ? Value::null() : Value(konkyo)});
    }
    // Gives one string per stored row in order of 調査回, the fields joined by "|": a period 3 of
    // season 3 in 2026年8月 with the reason 出水後 reads "3|3|NULL|2026年8月|出水後". The stored number
    // comes first, so gaps and renumbering show in the comparison.
    QStringList periods(const QString& table = QStringLiteral("T_魚類時期設定"))
    {
        return rows(QStringLiteral("SELECT 調査回, 季節コード, 季節その他, 時期, 選定根拠 FROM [%1] WHERE 業務コード = ? ORDER BY 調査回").arg(table),
                    {Value(kProject)});
    }
    // The benthic list opens under this same form name, so the table worked on follows from the
    // group of the open project, not from the form.
    JikiItiran* openFish() { return open<JikiItiran>(QStringLiteral("Gyo_Tei_Ryo_JikiItiran")); }
    // findText gives -1 for a text the list lacks, and setCurrentIndex(-1) then clears the choice;
    // a season must be spelled exactly as listed.
    void choose(JikiItiran* f, const QString& season) { f->Cmb_Kisetu->setCurrentIndex(f->Cmb_Kisetu->findText(season)); }
    // The old text is selected first so that the typing replaces it. An empty text needs the
    // Delete key, because typing nothing would leave the old text standing.
    void setText(QLineEdit* e, const QString& t)
    {
        e->setFocus();
        e->selectAll();
        if (t.isEmpty())
            QTest::keyClick(e, Qt::Key_Delete);
        else
            TypeText(e, t);
    }
};

// The master list serves both kinds of form from one array: codes up to 10 are the river seasons,
// those above the bird seasons. Each part needs its own "other" entry, and the birds at least one
// ordinary season.
TEST_F(PeriodsTest, ShippedSeasonsServeBothForms)
{
    const auto& seasons = MasterCacheLists.季節マスタ;
    // Stops the test here if the list is short, because the loop below reads the entries 1 to 7
    // without looking at the bound.
    ASSERT_GE(UBound(seasons), 8);
    for (int i = 1; i <= 7; ++i) {
        EXPECT_LE(seasons[i].Code, 10);
        EXPECT_NE(seasons[i].Name, QStringLiteral("その他"));
    }
    // Collected over the whole list, because the entries after the seventh are held to no
    // position.
    bool riverOther = false, birdOther = false, birdOrdinary = false;
    for (int i = 1; i <= UBound(seasons); ++i) {
        const bool other = seasons[i].Name == QStringLiteral("その他") || seasons[i].Name == QStringLiteral("他");
        // The short spelling 他 counts only for birds. An entry of code 9 named その他 sets
        // riverOther; an entry above 10 sets birdOther under either spelling and birdOrdinary
        // under any other name.
        if (seasons[i].Code <= 10) riverOther = riverOther || seasons[i].Name == QStringLiteral("その他");
        else (other ? birdOther : birdOrdinary) = true;
    }
    EXPECT_TRUE(riverOther);
    EXPECT_TRUE(birdOther);
    EXPECT_TRUE(birdOrdinary);
}

// Rounds 1, 3 and 4 fill the list rows 1, 2 and 3. The save stores each row under its position, so
// 3 becomes 2 and 4 becomes 3, while season, period and reason stay with their row.
TEST_F(PeriodsTest, StoredRoundsWithGapsAreRenumberedAtTheNextSave)
{
    const QString t = QStringLiteral("T_魚類時期設定");
    addPeriod(t, 1, 1, QStringLiteral("2026年5月"));
    addPeriod(t, 3, 3, QStringLiteral("2026年8月"), QStringLiteral("出水後"));
    addPeriod(t, 4, 4, QStringLiteral("2026年10月"));
    auto* f = openFish();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), GetBunyaDisplayName() + QStringLiteral("調査時期設定"));
    // Already true on opening, with nothing edited: the stored numbers differ from the row
    // positions.
    EXPECT_TRUE(f->Renumber());
    // Three stored periods and the empty row for a new one.
    EXPECT_EQ(f->SS_List->MaxRows(), 4);
    // GetText takes the column first, then the row: this is the season name in row 2.
    EXPECT_EQ(f->SS_List->GetText(1, 2), QStringLiteral("夏季"));
    // A row remembers the 調査回 it is stored under, here 3 at position 2. That is how the save can
    // find the record it has to move.
    EXPECT_EQ(f->SS_List->RowItemData(2), 3);
    EXPECT_EQ(FormStackDepth(), 1);
    // A gap in the numbers does not count as an edit, so the button stays off and the test calls
    // SaveClicked itself.
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    ASSERT_TRUE(f->SaveClicked());
    EXPECT_EQ(periods(), (QStringList{QStringLiteral("1|1|NULL|2026年5月|NULL"), QStringLiteral("2|3|NULL|2026年8月|出水後"),
                                      QStringLiteral("3|4|NULL|2026年10月|NULL")}));
    // Stored numbers and positions agree again, so a further save has nothing to renumber.
    EXPECT_FALSE(f->Renumber());
    EXPECT_TRUE(stamped(t));
    screenshot(f, QStringLiteral("Gyo_Tei_Ryo_JikiItiran.png"));
}

// A stored season the form's list does not offer (a bird season in the fish
// table) shows empty; renumbering the rows keeps its code.
TEST_F(PeriodsTest, ARenumberedRowKeepsASeasonTheListDoesNotOffer)
{
    const QString t = QStringLiteral("T_魚類時期設定");
    addPeriod(t, 1, 1, QStringLiteral("2026年5月"));
    addPeriod(t, 3, 11, QStringLiteral("2026年6月"), QStringLiteral("繁殖期に合わせる"));
    auto* f = openFish();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Renumber());
    EXPECT_EQ(f->SS_List->GetText(1, 2), QString());
    // The edit goes to row 1, which is active after opening. Row 2 is written only because its
    // number changes from 3 to 2, and its code 11 must survive although the list shows no name for
    // it.
    setText(f->Txt_Jiki, QStringLiteral("2026年5月中旬"));
    ASSERT_TRUE(f->SaveClicked());
    EXPECT_EQ(periods(), (QStringList{QStringLiteral("1|1|NULL|2026年5月中旬|NULL"), QStringLiteral("2|11|NULL|2026年6月|繁殖期に合わせる")}));
}

// The row shown keeps a stored season its list does not offer
// (support/KeptSeasonCases.h), in the period list of every group: the lists
// that compare 選定根拠 and 時期 (birds, insects) work the cases that hold for
// their rule too.
TEST_F(PeriodsTest, TheShownRowsKeptSeasonCountsAsGivenUntilASeasonIsChosen)
{
    int worked = 0, listed = 0;
    // The four groups that compare season and period come first, then the two that compare reason
    // and period.
    for (int group : {1, 2, 5, 7, 4, 6}) {
        openProject(group);
        const QString t = PeriodTableName(group);
        // Groups 4 and 6 have the other duplicate rule, so a case that holds only under the season
        // rule is passed over for them.
        const bool choKon = group == 4 || group == 6;
        for (const KeptSeasonCase& c : KeptSeasonCases()) {
            if (choKon && !c.everyRule) continue;
            ++listed;
            SCOPED_TRACE(QStringLiteral("%1: %2").arg(t, QString::fromUtf8(c.what)).toStdString());
            // Stored before the form opens, so that the list is filled with the rows of this case.
            StoreKeptSeasonRows(in(), t, QStringLiteral("時期"), kProject, c);
            auto* f = open<JikiItiran>(PeriodFormName(group));
            ASSERT_NE(f, nullptr);
            f->activateWindow();
            // The shared case gets this form's controls and a function that reads the table at
            // each call, so rows compared after a step are the stored ones and not a copy taken
            // earlier.
            WorkKeptSeasonCase({f->SS_List, f->Cmb_Kisetu, f->Text1, f->Txt_Jiki, f->Command1[0], f->Command1[2]}, c, boxes,
                               [&] { return KeptSeasonRows(in(), t, QStringLiteral("時期"), kProject); });
            if (!c.message.isEmpty()) boxes.answer(vbYes);  // the edit left unsaved is given up
            f->close();
            ++worked;
        }
    }
    const auto& cases = KeptSeasonCases();
    const long everyRule = std::count_if(cases.begin(), cases.end(), [](const KeptSeasonCase& c) { return c.everyRule; });
    // Four groups work every case and two only those marked everyRule. With 10 cases of which 6
    // are marked, that makes 4 * 10 + 2 * 6 = 52; a group put under the wrong rule changes the sum
    // whenever some case is unmarked.
    EXPECT_EQ(listed, static_cast<int>(4 * cases.size() + 2 * everyRule));
    EXPECT_EQ(worked, listed);
}

// Periods 1, 3 (a season the list does not offer, nothing else) and 4, the
// rounds of district 1 stored under 3 and 4 with their spot, setting and
// staff: a change of period 1's 時期 renumbers the periods 1, 2, 3, and each
// round goes with its period. When any step of it fails (here the staff
// rows refuse to move), nothing is saved and the box tells why.
class RenumberedRoundsTest : public PeriodsTest {
protected:
    // The base fixture comes first, because the statements below need its project and input file.
    // Every test of this class then starts from the same three periods and two rounds.
    void SetUp() override
    {
        PeriodsTest::SetUp();
        exec(QStringLiteral("DELETE FROM T_魚類時期設定"));
        // Written out instead of using addPeriod, so that period 3 can leave 時期 out altogether and
        // hold nothing but its season.
        exec(QStringLiteral("INSERT INTO T_魚類時期設定 (業務コード, 調査回, 季節コード, 時期) VALUES (?, 1, 1, '5月')"), {Value(kProject)});
        exec(QStringLiteral("INSERT INTO T_魚類時期設定 (業務コード, 調査回, 季節コード) VALUES (?, 3, ?)"), {Value(kProject), Value(kUnlistedSeason)});
        exec(QStringLiteral("INSERT INTO T_魚類時期設定 (業務コード, 調査回, 季節コード, 時期) VALUES (?, 4, 3, '8月')"), {Value(kProject)});
        // Each round gets the season of its period: 77 (kUnlistedSeason) for round 3 and 3 for
        // round 4. The season later tells which round a row belongs to, when its number has
        // changed.
        for (int round : {3, 4}) {
            // Spots, settings and staff share the key values project and round, so one parameter
            // list serves all three inserts.
            const SqlParams pr = {Value(kProject), Value(round)};
            exec(QStringLiteral("INSERT INTO T_魚類調査回 (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, 1, ?, ?)"),
                 {Value(kProject), Value(round), Value(round == 3 ? kUnlistedSeason : 3)});
            exec(QStringLiteral("INSERT INTO T_魚類調査箇所 (業務コード, 調査地区, 調査回, 箇所番号) VALUES (?, 1, ?, 1)"), pr);
            exec(QStringLiteral("INSERT INTO T_魚類調査設定 (業務コード, 調査地区, 調査回, 箇所番号) VALUES (?, 1, ?, 1)"), pr);
            exec(QStringLiteral("INSERT INTO T_調査担当者一覧 (業務コード, 調査地区, 調査回, 箇所番号, テーブル番号, 氏名) VALUES (?, 1, ?, 1, 3008, '調査員')"), pr);
        }
    }
    // Each table's rounds as "調査回:季節コード of its round row".
    QStringList rounds()
    {
        QStringList out;
        // Each row is joined to the round row of the same district and number. The join is a LEFT
        // JOIN so that a spot, setting or staff row left behind by its round still appears, with
        // NULL as its season, instead of dropping out of the result.
        for (const char* t : {"T_魚類調査回", "T_魚類調査箇所", "T_魚類調査設定", "T_調査担当者一覧"})
            for (const QString& r : rows(QStringLiteral("SELECT t.調査回, k.季節コード FROM %1 AS t LEFT JOIN T_魚類調査回 AS k ON k.業務コード = t.業務コード "
                                                        "AND k.調査地区 = t.調査地区 AND k.調査回 = t.調査回 WHERE t.業務コード = ? ORDER BY t.調査回")
                                             .arg(QString::fromUtf8(t)),
                                         {Value(kProject)}))
                out << QString::fromUtf8(t) + u' ' + r;
        return out;
    }
    // Builds the list rounds() should return, given the pair now expected for the rounds first
    // stored as 3 and 4: roundsAt("2|77", "3|3") gives eight strings, two for each table. The
    // tables must stand in the same order as in rounds(), since the lists are compared position by
    // position.
    QStringList roundsAt(const QString& three, const QString& four)
    {
        QStringList out;
        for (const char* t : {"T_魚類調査回", "T_魚類調査箇所", "T_魚類調査設定", "T_調査担当者一覧"})
            for (const QString& r : {three, four}) out << QString::fromUtf8(t) + u' ' + r;
        return out;
    }
};

// Number 3 is both left and taken here: 3 goes to 2 while 4 goes to 3. If the moves ran into each
// other, both rounds would end under one number or carry the wrong season.
TEST_F(RenumberedRoundsTest, EachRoundGoesWithItsPeriod)
{
    auto* f = openFish();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Renumber());
    setText(f->Txt_Jiki, QStringLiteral("5月中旬"));
    // Drops earlier boxes, so that the count after the save covers the save alone.
    boxes.clear();
    ASSERT_TRUE(f->SaveClicked());
    // The text of the box is added to the failure message, and asked for only when there is a box.
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    // Period 2 has no 時期, which would be refused in a row being edited (see
    // ValidationAndDuplicatesOfBothForms). As a row merely renumbered it goes through, and its
    // NULL is kept.
    EXPECT_EQ(KeptSeasonRows(in(), QStringLiteral("T_魚類時期設定"), QStringLiteral("時期"), kProject),
              (QStringList{QStringLiteral("1|1|NULL|5月中旬"), QStringLiteral("2|77|NULL|NULL"), QStringLiteral("3|3|NULL|8月")}));
    EXPECT_EQ(rounds(), roundsAt(QStringLiteral("2|77"), QStringLiteral("3|3")));
    EXPECT_TRUE(stamped(QStringLiteral("T_魚類調査回")));
    EXPECT_TRUE(stamped(QStringLiteral("T_調査担当者一覧")));
}

TEST_F(RenumberedRoundsTest, AStepThatFailsLeavesPeriodsAndRoundsAsStored)
{
    // ABORT takes back only the statement that hit the trigger; moves made earlier in the same
    // transaction would stand, so it is the save that has to roll them back. The trigger's text is
    // what the box is searched for below.
    RawInputSql(QStringLiteral("CREATE TRIGGER 担当者の移動を拒む BEFORE UPDATE OF 調査回 ON T_調査担当者一覧 BEGIN SELECT RAISE(ABORT, '担当者を動かせません'); END"));
    auto* f = openFish();
    ASSERT_NE(f, nullptr);
    setText(f->Txt_Jiki, QStringLiteral("5月中旬"));
    boxes.clear();
    EXPECT_FALSE(f->SaveClicked());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("担当者を動かせません"))) << boxes.last().text.toStdString();
    // Even the new 時期 of period 1, which has nothing to do with the staff rows, is not stored:
    // periods and rounds are saved together or not at all.
    EXPECT_EQ(KeptSeasonRows(in(), QStringLiteral("T_魚類時期設定"), QStringLiteral("時期"), kProject),
              (QStringList{QStringLiteral("1|1|NULL|5月"), QStringLiteral("3|77|NULL|NULL"), QStringLiteral("4|3|NULL|8月")}));
    EXPECT_EQ(rounds(), roundsAt(QStringLiteral("3|77"), QStringLiteral("4|3")));
    // The typed text stays in the field and the button stays on, so the edit is not lost with the
    // failed save and can be saved again.
    EXPECT_EQ(f->Txt_Jiki->text(), QStringLiteral("5月中旬"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
}

// Tables the input file holds beside the shipped schema are carried by the
// same rule whatever their names: a name with a blank or a sign is written
// quoted, for a round number and for a text list of rounds.
TEST_F(RenumberedRoundsTest, TablesWhoseNamesNeedQuotingGoWithTheirPeriods)
{
    // The save turns three into two and four into threeAfter. In the text column "3、4" becomes
    // "2、3", each number in the list being moved for itself, while 全回 names no number and stays.
    struct Case {
        const char* table;
        const char* round;  // the column's type
        const char* three;  // rows stored under rounds 3 and 4, and as the save leaves them
        const char* four;
        const char* two;
        const char* threeAfter;
    };
    const Case cases[] = {
        {"T_魚類 現地メモ", "INTEGER", "3", "4", "2", "3"},
        {"T_魚類-方法メモ", "TEXT(50)", "3、4", "全回", "2、3", "全回"},
    };
    for (const Case& c : cases) {
        const QString table = QString::fromUtf8(c.table);
        exec(QStringLiteral("CREATE TABLE [%1] (業務コード INTEGER NOT NULL, 調査回 %2, メモ TEXT(50))").arg(table, QString::fromUtf8(c.round)));
        // メモ keeps the round as first stored, which identifies the row after its 調査回 has changed.
        // The value is bound as text for both column types; the INTEGER column turns "3" into a
        // number.
        for (const char* r : {c.three, c.four})
            exec(QStringLiteral("INSERT INTO [%1] (業務コード, 調査回, メモ) VALUES (?, ?, ?)").arg(table),
                 {Value(kProject), Value(QString::fromUtf8(r)), Value(QStringLiteral("回") + QString::fromUtf8(r))});
    }
    auto* f = openFish();
    ASSERT_NE(f, nullptr);
    setText(f->Txt_Jiki, QStringLiteral("5月中旬"));
    boxes.clear();
    ASSERT_TRUE(f->SaveClicked());
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    EXPECT_EQ(rounds(), roundsAt(QStringLiteral("2|77"), QStringLiteral("3|3")));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        // Sorted by メモ, which the save does not touch, so the rows come in the order they were put
        // in: "2|回3" before "3|回4", and "2、3|回3、4" before "全回|回全回".
        EXPECT_EQ(rows(QStringLiteral("SELECT 調査回, メモ FROM [%1] WHERE 業務コード = ? ORDER BY メモ").arg(QString::fromUtf8(c.table)), {Value(kProject)}),
                  (QStringList{QString::fromUtf8(c.two) + QStringLiteral("|回") + QString::fromUtf8(c.three),
                               QString::fromUtf8(c.threeAfter) + QStringLiteral("|回") + QString::fromUtf8(c.four)}));
    }
}

// A table whose name holds "]" cannot be written in brackets: the part
// after it would be read as SQL (here an alias of the rounds' own table,
// whose rows would move twice). The renumbering is refused with the name,
// and nothing is moved.
TEST_F(RenumberedRoundsTest, ATableWhoseNameCannotBeQuotedStopsTheRenumbering)
{
    // Put between brackets this gives [T_魚類調査回] AS [別名], which is valid SQL for the rounds' table
    // under an alias. No syntax error would give the mistake away.
    const QString name = QStringLiteral("T_魚類調査回] AS [別名");
    // Double quotes can hold a "]", so the table can be created in this way though not in
    // brackets.
    RawInputSql(QStringLiteral("CREATE TABLE \"%1\" (業務コード INTEGER NOT NULL, 調査回 INTEGER)").arg(name));
    // a statement of the program's own, after which it reads the catalog anew
    exec(QStringLiteral("CREATE TABLE [T_魚類 現地メモ] (業務コード INTEGER NOT NULL, 調査回 INTEGER)"));
    // The program must see the table in its catalog, or the save below would have no reason to
    // refuse.
    ASSERT_TRUE(in().TableExists(name));
    auto* f = openFish();
    ASSERT_NE(f, nullptr);
    setText(f->Txt_Jiki, QStringLiteral("5月中旬"));
    boxes.clear();
    EXPECT_FALSE(f->SaveClicked());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(name + QStringLiteral("は名前に「]」を含むため"))) << boxes.last().text.toStdString();
    // The refusal covers the whole save: period 1 keeps 5月 although 5月中旬 was typed, and the
    // numbers 3 and 4 stay.
    EXPECT_EQ(KeptSeasonRows(in(), QStringLiteral("T_魚類時期設定"), QStringLiteral("時期"), kProject),
              (QStringList{QStringLiteral("1|1|NULL|5月"), QStringLiteral("3|77|NULL|NULL"), QStringLiteral("4|3|NULL|8月")}));
    EXPECT_EQ(rounds(), roundsAt(QStringLiteral("3|77"), QStringLiteral("4|3")));
}

// Periods 1 (春季) and 2 (a season the list does not offer, nothing else):
// the second is a stored row of the list, with its 調査回, 行削除 is offered
// for it and not for the empty row below, a save of the first writes it
// back, and its delete removes it.
TEST_F(PeriodsTest, APeriodOfOnlyAKeptSeasonBelowAListedOneIsAStoredRow)
{
    const QString t = QStringLiteral("T_魚類時期設定");
    addPeriod(t, 1, 1, QStringLiteral("5月"));
    exec(QStringLiteral("INSERT INTO T_魚類時期設定 (業務コード, 調査回, 季節コード) VALUES (?, 2, ?)"), {Value(kProject), Value(kUnlistedSeason)});
    auto* f = openFish();
    ASSERT_NE(f, nullptr);
    // Two stored periods and the empty row.
    ASSERT_EQ(f->SS_List->MaxRows(), 3);
    EXPECT_EQ(f->SS_List->RowItemData(2), 2);
    // 0 marks a row with no stored period behind it; the stored numbers start at 1.
    EXPECT_EQ(f->SS_List->RowItemData(3), 0);
    f->SS_List->SetActiveCell(1, 3);
    EXPECT_FALSE(f->Command1[2]->isEnabled()) << "行削除 on the empty row";
    f->SS_List->SetActiveCell(1, 2);
    EXPECT_TRUE(f->Command1[2]->isEnabled()) << "行削除 on the stored period";
    // The code 77 has no entry in the list, so nothing is chosen, yet the row counts as stored.
    EXPECT_EQ(f->Cmb_Kisetu->currentIndex(), -1);
    // The edit fields belong to the active row, so row 1 must be active before typing.
    f->SS_List->SetActiveCell(1, 1);
    setText(f->Txt_Jiki, QStringLiteral("5月中旬"));
    boxes.clear();
    ASSERT_TRUE(f->SaveClicked());
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    EXPECT_EQ(periods(), (QStringList{QStringLiteral("1|1|NULL|5月中旬|NULL"), QStringLiteral("2|77|NULL|NULL|NULL")}));
    f->SS_List->SetActiveCell(1, 2);
    // Queued first, because the question comes up inside DeleteClicked.
    boxes.answer(vbOK);
    f->DeleteClicked();
    EXPECT_EQ(boxes.last().text, QStringLiteral("2行目を削除します。"));
    EXPECT_EQ(periods(), QStringList{QStringLiteral("1|1|NULL|5月中旬|NULL")});
    EXPECT_EQ(f->SS_List->MaxRows(), 2);
}

// Moving a row up exchanges the two stored numbers at the save, and an edit made after the move
// goes to the moved row at its new place.
TEST_F(PeriodsTest, AMovedRowIsStoredAtItsNewPositionWithTheEditFields)
{
    const QString t = QStringLiteral("T_魚類時期設定");
    addPeriod(t, 1, 1, QStringLiteral("5月"));
    addPeriod(t, 2, 3, QStringLiteral("8月"));
    auto* f = openFish();
    f->SS_List->SetActiveCell(1, 2);
    EXPECT_EQ(f->Txt_Jiki->text(), QStringLiteral("8月"));
    // Cmd_UpDown[0] moves the active row up, and the cursor goes with it to row 1, so the edit
    // fields still show 8月.
    QTest::mouseClick(f->Cmd_UpDown[0], Qt::LeftButton);
    EXPECT_TRUE(f->Moved());
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->SS_List->ActiveRow(), 1);
    setText(f->Txt_Konkyo, QStringLiteral("渇水期"));
    ASSERT_TRUE(f->SaveClicked());
    // Season 3 with 8月 now stands under round 1 and has the reason typed after the move; season 1
    // with 5月 has gone to round 2.
    EXPECT_EQ(periods(), (QStringList{QStringLiteral("1|3|NULL|8月|渇水期"), QStringLiteral("2|1|NULL|5月|NULL")}));
    EXPECT_FALSE(f->Moved());
    EXPECT_FALSE(f->Command1[0]->isEnabled());
}

TEST_F(PeriodsTest, SavingOnTheEmptyRowAddsThatRound)
{
    addPeriod(QStringLiteral("T_魚類時期設定"), 1, 1, QStringLiteral("5月"));
    auto* f = openFish();
    // Row 2 is the empty row below the only period, so the save gives the new period the number 2.
    f->SS_List->SetActiveCell(1, 2);
    // Text1 is open for typing only under this season, so the choice has to come before the text.
    choose(f, QStringLiteral("その他"));
    EXPECT_TRUE(f->Text1->isEnabled());
    setText(f->Text1, QStringLiteral("梅雨明け"));
    setText(f->Txt_Jiki, QStringLiteral("7月下旬"));
    ASSERT_TRUE(f->SaveClicked());
    // value(1) gives an empty string if the second row is lacking, so a save that added nothing
    // fails the comparison instead of reading past the list.
    EXPECT_EQ(periods().value(1), QStringLiteral("2|9|梅雨明け|7月下旬|NULL"));
    EXPECT_EQ(f->SS_List->MaxRows(), 3);
    // an ordinary season disables and empties the other-season text
    choose(f, QStringLiteral("春季"));
    EXPECT_FALSE(f->Text1->isEnabled());
    EXPECT_TRUE(f->Text1->text().isEmpty());
}

// Each case fills the empty row, tries to save it and expects one box, the focus on the control to
// correct, and an unchanged table.
TEST_F(PeriodsTest, ValidationAndDuplicatesOfBothForms)
{
    struct Case {
        const char* what;
        int group;
        QString season, other, jiki, konkyo;
        QString message;
        QString focus;
    };
    // The fish rows are compared by season and 時期 alone: 春季 with 5月 is refused despite a different
    // reason, and その他 with 9月 despite 別 against the stored 他の季節. For birds it is reason and 時期
    // that must not both repeat.
    const QList<Case> cases = {
        {"fish: no season", 1, QString(), QString(), QStringLiteral("5月"), QString(), QStringLiteral("データを入力して下さい。"),
         QStringLiteral("Cmb_Kisetu")},
        {"fish: no period", 1, QStringLiteral("夏季"), QString(), QString(), QString(), QStringLiteral("データを入力して下さい。"),
         QStringLiteral("Txt_Jiki")},
        {"fish: same season and period", 1, QStringLiteral("春季"), QString(), QStringLiteral("5月"), QStringLiteral("別の根拠"),
         QStringLiteral("その調査時期はすでに登録されています。"), QStringLiteral("Cmb_Kisetu")},
        {"fish: other-season text does not differ", 1, QStringLiteral("その他"), QStringLiteral("別"), QStringLiteral("9月"), QString(),
         QStringLiteral("その調査時期はすでに登録されています。"), QStringLiteral("Cmb_Kisetu")},
        {"birds: same reason and period", 4, QStringLiteral("越冬期"), QString(), QStringLiteral("1月"), QStringLiteral("越冬個体"),
         QStringLiteral("内容が重複している行があります。"), QStringLiteral("Txt_Konkyo")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        openProject(c.group);
        const QString table = PeriodTableName(c.group);
        // The fish cases share one table, so each starts by emptying it.
        exec(QStringLiteral("DELETE FROM [%1]").arg(table));
        if (c.group == 1) {
            addPeriod(table, 1, 1, QStringLiteral("5月"), QStringLiteral("根拠"));
            addPeriod(table, 2, 9, QStringLiteral("9月"), QString(), QStringLiteral("他の季節"));
        } else {
            addPeriod(table, 1, 12, QStringLiteral("1月"), QStringLiteral("越冬個体"));
        }
        auto* f = open<JikiItiran>(PeriodFormName(c.group));
        ASSERT_NE(f, nullptr);
        f->activateWindow();
        // The last row is the empty one: the case adds a period and leaves the stored ones
        // unedited.
        f->SS_List->SetActiveCell(1, f->SS_List->MaxRows());
        if (!c.season.isEmpty()) choose(f, c.season);
        if (!c.other.isEmpty()) setText(f->Text1, c.other);
        setText(f->Txt_Jiki, c.jiki);
        setText(f->Txt_Konkyo, c.konkyo);
        const QStringList before = periods(table);
        boxes.clear();
        EXPECT_FALSE(f->SaveClicked());
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, c.message);
        // focusWidget() is null when no widget of the application has the focus, for instance when
        // the window was not made active, so the control is checked only if there is one.
        if (QApplication::focusWidget()) { EXPECT_EQ(QApplication::focusWidget()->objectName(), c.focus); }
        EXPECT_EQ(periods(table), before);
        // The refused edit is still pending, so closing asks about it; vbYes gives it up.
        boxes.answer(vbYes);
        f->close();
    }
}

// The new row repeats the reason 営巣 but has 12月 where the stored one has 繁殖期. Only reason and 時期
// together make a duplicate, so it is accepted.
TEST_F(PeriodsTest, BirdFormComparesReasonWithPeriodNotSeasonName)
{
    openProject(4);
    const QString table = QStringLiteral("T_鳥類時期設定");
    addPeriod(table, 1, 11, QStringLiteral("繁殖期"), QStringLiteral("営巣"));
    auto* f = open<JikiItiran>(QStringLiteral("Cho_Kon_JikiItiran"));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->IsChoKon());
    EXPECT_EQ(f->Label_Kisetu->text(), QStringLiteral("時期"));
    // HeaderText takes 0 first and then the column, the other way round from GetText.
    EXPECT_EQ(f->SS_List->HeaderText(0, 1), QStringLiteral("時期"));
    // The period text's column is headed as its field, not a second 時期.
    EXPECT_EQ(f->SS_List->HeaderText(0, 3), QStringLiteral("調査年月日"));
    EXPECT_EQ(f->Label_Jiki->text(), QStringLiteral("調査年月日"));
    f->SS_List->SetActiveCell(1, 2);
    choose(f, QStringLiteral("越冬期"));
    setText(f->Txt_Jiki, QStringLiteral("12月"));
    setText(f->Txt_Konkyo, QStringLiteral("営巣"));
    ASSERT_TRUE(f->SaveClicked());
    EXPECT_EQ(periods(table).size(), 2);
    screenshot(f, QStringLiteral("Cho_Kon_JikiItiran.png"));
}

// Leaving a changed row asks what to do with the edit, and the three answers are tried in turn:
// vbCancel stays on the row, vbNo drops the edit and moves on, vbYes saves it and moves on. Here
// vbYes keeps the edit, unlike the question on closing, where it gives the edit up.
TEST_F(PeriodsTest, BenthicFormHeaderAndLeavingAChangedRow)
{
    openProject(2);
    const QString table = QStringLiteral("T_底生時期設定");
    addPeriod(table, 1, 1, QStringLiteral("5月"));
    addPeriod(table, 2, 4, QStringLiteral("10月"));
    auto* f = open<JikiItiran>(QStringLiteral("Gyo_Tei_Ryo_JikiItiran"));
    EXPECT_EQ(f->SS_List->HeaderText(0, 3), QStringLiteral("調査年月日"));
    setText(f->Txt_Jiki, QStringLiteral("6月"));
    EXPECT_TRUE(f->Changed());
    boxes.answer(vbCancel);
    f->SS_List->SetActiveCell(1, 2);
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(f->SS_List->ActiveRow(), 1);
    EXPECT_EQ(f->Txt_Jiki->text(), QStringLiteral("6月"));
    boxes.answer(vbNo);
    f->SS_List->SetActiveCell(1, 2);
    EXPECT_EQ(f->SS_List->ActiveRow(), 2);
    EXPECT_EQ(f->Txt_Jiki->text(), QStringLiteral("10月"));
    // The dropped 6月 never reached the table.
    EXPECT_EQ(periods(table).value(0), QStringLiteral("1|1|NULL|5月|NULL"));
    f->SS_List->SetActiveCell(1, 1);
    setText(f->Txt_Jiki, QStringLiteral("6月"));
    boxes.answer(vbYes);
    f->SS_List->SetActiveCell(1, 2);
    EXPECT_EQ(periods(table).value(0), QStringLiteral("1|1|NULL|6月|NULL"));
}

// A deletion takes the record away at once but leaves the numbers of the others alone. The gap is
// closed by a later save, and it is not treated as an unsaved change when the form closes.
TEST_F(PeriodsTest, ADeletionAloneAsksNothingOnCloseAndRenumbersAtTheNextSave)
{
    const QString t = QStringLiteral("T_魚類時期設定");
    addPeriod(t, 1, 1, QStringLiteral("5月"));
    addPeriod(t, 2, 3, QStringLiteral("8月"));
    addPeriod(t, 3, 4, QStringLiteral("10月"));
    auto* f = openFish();
    f->SS_List->SetActiveCell(1, 2);
    boxes.answer(vbOK);
    f->DeleteClicked();
    EXPECT_EQ(boxes.last().text, QStringLiteral("2行目を削除します。"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("行削除"));
    EXPECT_EQ(periods().size(), 2);
    // Rounds 1 and 3 remain at the positions 1 and 2, which is enough to ask for renumbering.
    EXPECT_TRUE(f->Renumber());
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->SS_List->GetText(3, 2), QStringLiteral("10月"));
    ASSERT_TRUE(f->SaveClicked());
    EXPECT_EQ(periods(), (QStringList{QStringLiteral("1|1|NULL|5月|NULL"), QStringLiteral("2|4|NULL|10月|NULL")}));

    f->SS_List->SetActiveCell(1, 2);
    // Without this the two boxes of the first deletion would blur the count of 1 after closing.
    boxes.clear();
    boxes.answer(vbOK);
    f->DeleteClicked();
    // Closing may delete the form; the guarded pointer then turns null, where f would dangle.
    QPointer<JikiItiran> guard(f);
    f->close();
    EXPECT_EQ(boxes.count(), 1);  // only the deletion question
    EXPECT_TRUE(!guard || !guard->isVisible());
    EXPECT_EQ(FormStackDepth(), 0);
    EXPECT_TRUE(menu->isEnabled());
}

TEST_F(PeriodsTest, SaveThatCannotOpenTheTableFailsAndRollsBack)
{
    const QString t = QStringLiteral("T_魚類時期設定");
    addPeriod(t, 1, 1, QStringLiteral("5月"));
    addPeriod(t, 3, 3, QStringLiteral("8月"));
    auto* f = openFish();
    setText(f->Txt_Jiki, QStringLiteral("6月"));
    // Renamed only after the form has loaded and been edited, so that it is the save that meets
    // the missing table.
    exec(QStringLiteral("ALTER TABLE T_魚類時期設定 RENAME TO T_魚類時期設定_退避"));
    // The answers have to wait in the queue beforehand, because the boxes about the failure come
    // up inside SaveClicked.
    boxes.answer(vbNo).answer(vbNo).answer(vbNo);
    EXPECT_FALSE(f->SaveClicked());
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    // The table needs its name back before periods() can read it.
    exec(QStringLiteral("ALTER TABLE T_魚類時期設定_退避 RENAME TO T_魚類時期設定"));
    EXPECT_EQ(periods(), (QStringList{QStringLiteral("1|1|NULL|5月|NULL"), QStringLiteral("3|3|NULL|8月|NULL")}));
}

}  // namespace
}  // namespace fendle::test
