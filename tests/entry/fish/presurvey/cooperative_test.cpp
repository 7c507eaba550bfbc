// The fishery cooperative sheet: the two header rows of both editions, names
// required and unique, saves numbering the rows by position while every
// cooperative keeps its yearly rows (after moves, deletes and failed saves),
// the cascade delete, and the period dates.

#include "entry/fish/FishCooperativeSheet.h"
#include "PresurveyFixture.h"
#include "foundation/ChangeTracking.h"

using namespace fendle;
using fendle::test::ScriptedMessages;
using fendle::test::TypeCell;
using fendle::test::TypeText;

namespace {


// Drives the cooperative sheet through its grid and buttons, then judges the result by what the
// two tables hold. A test seeds rows with storeCoop and storeYear, opens the sheet, edits cells or
// moves rows, and clicks save or delete; coops and years then read the tables back as short
// strings to compare with the expected order. ScriptedMessages records the message boxes and gives
// the queued answers, so an answer has to be queued before the click that raises its box.
class CooperativeTest : public fendle::test::PresurveyFixture {
protected:
    Gyo_JituSeiri* openSheet() { return open<Gyo_JituSeiri>(QStringLiteral("Gyo_JituSeiri"), QStringLiteral("漁業実態調査票")); }
    void storeCoop(int number, const QString& name)
    {
        exec(QStringLiteral("INSERT INTO T_漁業実態調査整理1 (業務コード, 整理番号, 協同組合名) VALUES (?, ?, ?)"), {Value(kProject), Value(number), Value(name)});
    }
    // 年度 is 2010 in each row, so the tests tell yearly rows apart by species. The order number
    // counts within one cooperative and starts again at 1 for the next.
    void storeYear(int number, int order, const QString& species)
    {
        exec(QStringLiteral("INSERT INTO T_漁業実態調査整理2 (業務コード, 整理番号, 整列番号, 年度, 魚介類名) VALUES (?, ?, ?, 2010, ?)"),
             {Value(kProject), Value(number), Value(order), Value(species)});
    }
    // "整理番号|協同組合名" in number order.
    QStringList coops()
    {
        QStringList out;
        auto rs = db.input().OpenRecordset(QStringLiteral("SELECT 整理番号, 協同組合名 FROM T_漁業実態調査整理1 WHERE 業務コード = ? ORDER BY 整理番号"), kRsReadOnly,
                                           {Value(kProject)});
        // Number and name are joined so that one comparison checks both; a gap in the numbering
        // shows up too, as in "1|夕張漁協", "3|空知漁協".
        for (; !rs->Eof(); rs->MoveNext()) out << QString::number(rs->Fields(0).Lng()) + u'|' + rs->Fields(1).StrOr();
        return out;
    }
    // "整理番号|魚介類名" of the yearly rows.
    QStringList years()
    {
        QStringList out;
        // 整列番号 sorts the rows but is not in the output, so a lost order within a cooperative shows
        // only as species in the wrong sequence.
        auto rs = db.input().OpenRecordset(
            QStringLiteral("SELECT 整理番号, 魚介類名 FROM T_漁業実態調査整理2 WHERE 業務コード = ? ORDER BY 整理番号, 整列番号"), kRsReadOnly, {Value(kProject)});
        for (; !rs->Eof(); rs->MoveNext()) out << QString::number(rs->Fields(0).Lng()) + u'|' + rs->Fields(1).StrOr();
        return out;
    }
    // A disabled button ignores the click, so a test has to change something in the sheet before a
    // save can run.
    void save(Gyo_JituSeiri* f) { QTest::mouseClick(f->Command1[0], Qt::LeftButton); }
};

TEST_F(CooperativeTest, HeadersOfBothEditions)
{
    for (int flag : {0, 1}) {
        AppConfig.Systemflag = flag;
        ScriptedMessages boxes;
        Gyo_JituSeiri* f = openSheet();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("漁業実態調査票"));
        EXPECT_EQ(f->SS1->ColHeaderRows(), 2);
        EXPECT_EQ(f->SS1->HeaderText(0, 1), QStringLiteral("漁業協同組合名"));
        EXPECT_EQ(f->SS1->HeaderText(0, 9), QStringLiteral("文献聞き取り先"));
        EXPECT_EQ(f->SS1->HeaderText(1, 10), QStringLiteral("放流量"));
        EXPECT_EQ(f->SS1->HeaderText(0, Gyo_JituSeiri::ColNumber), QStringLiteral("整列番号"));
        // Only this header differs between the two flags: 1 has the short text, 0 also names the
        // closed areas.
        EXPECT_EQ(f->SS1->HeaderText(1, 13), flag ? QStringLiteral("禁漁期間") : QStringLiteral("禁漁期間、禁漁区間"));
        EXPECT_FALSE(f->Command1[0]->isEnabled());
        EXPECT_FALSE(f->Command1[2]->isEnabled());
        EXPECT_EQ(f->Label2[2]->text(), QString::number(SurveyContext.調査年度) + QStringLiteral("年"));
        screenshot(f, flag ? QStringLiteral("cooperatives_dam.png") : QStringLiteral("cooperatives_river.png"));
        f->close();
        // Lets the events posted by the close run before the next round opens the sheet again.
        QApplication::processEvents();
    }
}

TEST_F(CooperativeTest, SavedInGridOrderAndDuplicateNamesRefused)
{
    ScriptedMessages boxes;
    Gyo_JituSeiri* f = openSheet();
    ASSERT_NE(f, nullptr);
    // The names are not in alphabetical order, so the numbers 1 to 4 expected later can only come
    // from the row position. The fourth repeats the second, to be refused.
    const QStringList names = {QStringLiteral("C漁協"), QStringLiteral("A漁協"), QStringLiteral("B漁協"), QStringLiteral("A漁協")};
    for (int r = 1; r <= 4; ++r) TypeCell(f->SS1, Gyo_JituSeiri::ColName, r, names[r - 1]);
    save(f);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("漁業協同組合名が重複しています。"));
    // The cursor goes to the later of the two equal names, row 4 and not row 2.
    EXPECT_EQ(f->SS1->ActiveRow(), 4);
    EXPECT_EQ(rowCount(QStringLiteral("T_漁業実態調査整理1")), 0);
    EXPECT_TRUE(f->Command1[0]->isEnabled());

    f->SS1->SetText(Gyo_JituSeiri::ColName, 4, QStringLiteral("D漁協"));
    // Change is emitted by hand after SetText so that the sheet handles the new text as an edit.
    Q_EMIT f->SS1->Change(Gyo_JituSeiri::ColName, 4);
    save(f);
    // Still 1, the box of the refused save; a second box would mean that this save was refused
    // too, and its text is printed.
    ASSERT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
    EXPECT_EQ(coops(), (QStringList{QStringLiteral("1|C漁協"), QStringLiteral("2|A漁協"), QStringLiteral("3|B漁協"), QStringLiteral("4|D漁協")}));
    EXPECT_EQ(f->SS1->GetText(Gyo_JituSeiri::ColNumber, 3), QStringLiteral("3"));
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_TRUE(HasTableStamp(QStringLiteral("T_漁業実態調査整理1"), kProject));
}

TEST_F(CooperativeTest, MissingNameIsRefused)
{
    ScriptedMessages boxes;
    Gyo_JituSeiri* f = openSheet();
    ASSERT_NE(f, nullptr);
    // Only column 2 is filled, which is enough for the row to count as used and to need a name.
    TypeCell(f->SS1, 2, 1, QStringLiteral("札幌市"));
    save(f);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("データを入力して下さい。")));
    EXPECT_EQ(rowCount(QStringLiteral("T_漁業実態調査整理1")), 0);
}

// Moves and deletes renumber the cooperatives; their yearly rows go with them.
TEST_F(CooperativeTest, YearlyRowsStayWithTheirCooperative)
{
    storeCoop(1, QStringLiteral("石狩漁協"));
    storeCoop(2, QStringLiteral("空知漁協"));
    storeCoop(3, QStringLiteral("夕張漁協"));
    storeYear(1, 1, QStringLiteral("アユ"));
    storeYear(2, 1, QStringLiteral("ウグイ"));
    storeYear(3, 1, QStringLiteral("ヤマメ"));
    storeYear(3, 2, QStringLiteral("イワナ"));
    ScriptedMessages boxes;
    Gyo_JituSeiri* f = openSheet();
    ASSERT_NE(f, nullptr);
    // 夕張 moved to the top.
    f->SS1->SetActiveCell(1, 3);
    QTest::mouseClick(f->Cmd_UpDown[0], Qt::LeftButton);
    // The second click lifts the same row only because the active cell moved up with it: 夕張 goes
    // from row 3 to 2, then to 1.
    QTest::mouseClick(f->Cmd_UpDown[0], Qt::LeftButton);
    EXPECT_EQ(f->SS1->GetText(Gyo_JituSeiri::ColName, 1), QStringLiteral("夕張漁協"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    save(f);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(coops(), (QStringList{QStringLiteral("1|夕張漁協"), QStringLiteral("2|石狩漁協"), QStringLiteral("3|空知漁協")}));
    // The numbers change in a ring: 3 to 1, 1 to 2, 2 to 3. Updating the yearly rows one number at
    // a time in place would mix them: once 3 became 1, the step from 1 to 2 would take ヤマメ and イワナ
    // along with アユ.
    EXPECT_EQ(years(), (QStringList{QStringLiteral("1|ヤマメ"), QStringLiteral("1|イワナ"), QStringLiteral("2|アユ"), QStringLiteral("3|ウグイ")}));

    // 石狩 (row 2) deleted with its yearly rows, then the rest saved again.
    f->SS1->SetActiveCell(1, 2);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("2行目を削除します。"));
    // The delete reaches the tables at once but does not renumber, so 空知 keeps 3 until the next
    // save.
    EXPECT_EQ(coops(), (QStringList{QStringLiteral("1|夕張漁協"), QStringLiteral("3|空知漁協")}));
    EXPECT_EQ(years(), (QStringList{QStringLiteral("1|ヤマメ"), QStringLiteral("1|イワナ"), QStringLiteral("3|ウグイ")}));
    // Any edit will do here; it gives the sheet something to save, and that save closes the gap by
    // moving 空知 and its ウグイ from 3 to 2.
    TypeCell(f->SS1, 2, 2, QStringLiteral("岩見沢市"));
    save(f);
    EXPECT_EQ(coops(), (QStringList{QStringLiteral("1|夕張漁協"), QStringLiteral("2|空知漁協")}));
    EXPECT_EQ(years(), (QStringList{QStringLiteral("1|ヤマメ"), QStringLiteral("1|イワナ"), QStringLiteral("2|ウグイ")}));
}

TEST_F(CooperativeTest, DeletingANewRowTouchesNoTable)
{
    storeCoop(1, QStringLiteral("石狩漁協"));
    storeYear(1, 1, QStringLiteral("アユ"));
    ScriptedMessages boxes;
    Gyo_JituSeiri* f = openSheet();
    ASSERT_NE(f, nullptr);
    TypeCell(f->SS1, Gyo_JituSeiri::ColName, 2, QStringLiteral("新漁協"));
    f->SS1->SetActiveCell(1, 1);
    f->SS1->SetActiveCell(1, 2);
    EXPECT_TRUE(f->Command1[2]->isEnabled());
    // Cancel comes first to show that the typed row survives it; the same click answered with OK
    // then removes the row.
    boxes.answer(vbCancel);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(f->SS1->GetText(Gyo_JituSeiri::ColName, 2), QStringLiteral("新漁協"));
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(f->SS1->GetText(Gyo_JituSeiri::ColName, 2), QString());
    // The stored row and one empty row below it remain.
    EXPECT_EQ(f->SS1->MaxRows(), 2);
    EXPECT_EQ(coops(), QStringList{QStringLiteral("1|石狩漁協")});
    EXPECT_EQ(years(), QStringList{QStringLiteral("1|アユ")});
}

// A save that fails at its last step (the stamp) leaves both tables and the grid as they were.
TEST_F(CooperativeTest, FailedSaveChangesNothing)
{
    storeCoop(1, QStringLiteral("石狩漁協"));
    storeCoop(2, QStringLiteral("空知漁協"));
    storeYear(2, 1, QStringLiteral("ウグイ"));
    ScriptedMessages boxes;
    Gyo_JituSeiri* f = openSheet();
    ASSERT_NE(f, nullptr);
    f->SS1->SetActiveCell(1, 2);
    QTest::mouseClick(f->Cmd_UpDown[0], Qt::LeftButton);
    // The table is renamed, not dropped, so its content is back once the name is restored. No
    // ASSERT stands between the two renames, as one that failed would leave the test before the
    // table had its name again.
    exec(QStringLiteral("ALTER TABLE T_データ更新日 RENAME TO T_データ更新日_退避"));
    boxes.answer(vbNo).answer(vbNo);
    save(f);
    exec(QStringLiteral("ALTER TABLE T_データ更新日_退避 RENAME TO T_データ更新日"));
    EXPECT_GE(boxes.count(), 1);
    EXPECT_EQ(coops(), (QStringList{QStringLiteral("1|石狩漁協"), QStringLiteral("2|空知漁協")}));
    EXPECT_EQ(years(), QStringList{QStringLiteral("2|ウグイ")});
    EXPECT_EQ(f->SS1->GetText(Gyo_JituSeiri::ColName, 1), QStringLiteral("空知漁協"));
    // The grid keeps the moved order, while the number column still shows the stored number 2. The
    // next save has to take 空知's yearly row from that 2 to the new 1.
    EXPECT_EQ(f->SS1->GetText(Gyo_JituSeiri::ColNumber, 1), QStringLiteral("2"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    // Saved again once the database is sound: the moved order holds, the rows follow.
    save(f);
    EXPECT_EQ(coops(), (QStringList{QStringLiteral("1|空知漁協"), QStringLiteral("2|石狩漁協")}));
    EXPECT_EQ(years(), QStringList{QStringLiteral("1|ウグイ")});
}

TEST_F(CooperativeTest, PeriodsRoundTripAndBadDatesAreRefused)
{
    ScriptedMessages boxes;
    Gyo_JituSeiri* f = openSheet();
    ASSERT_NE(f, nullptr);
    TypeCell(f->SS1, Gyo_JituSeiri::ColName, 1, QStringLiteral("石狩漁協"));
    TypeCell(f->SS1, Gyo_JituSeiri::ColPeriodFrom, 1, QStringLiteral("2024/1/1"));
    // There is no month 13 and no day 40. The start date is valid, yet nothing of the row is
    // stored.
    TypeCell(f->SS1, Gyo_JituSeiri::ColPeriodTo, 1, QStringLiteral("2033/13/40"));
    save(f);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(rowCount(QStringLiteral("T_漁業実態調査整理1")), 0);
    f->SS1->SetText(Gyo_JituSeiri::ColPeriodTo, 1, QStringLiteral("2033/12/31"));
    Q_EMIT f->SS1->Change(Gyo_JituSeiri::ColPeriodTo, 1);
    save(f);
    ASSERT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
    // The address was never typed and has to be stored as Null, not as empty text.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_漁業実態調査整理1 WHERE 所在地 IS NULL AND 漁業権設定期間2 IS NOT NULL")), 1);
    f->close();
    QApplication::processEvents();
    Gyo_JituSeiri* g = openSheet();
    ASSERT_NE(g, nullptr);
    // The sheet was opened anew, so the text comes from the table: "2024/1/1" as typed returns
    // padded to "2024/01/01".
    EXPECT_EQ(g->SS1->GetText(Gyo_JituSeiri::ColPeriodFrom, 1), QStringLiteral("2024/01/01"));
    EXPECT_EQ(g->SS1->GetText(Gyo_JituSeiri::ColPeriodTo, 1), QStringLiteral("2033/12/31"));
}

// Closing the sheet opens the menu's yearly-data button once a cooperative is
// stored, and closes it again when the last one was deleted.
TEST_F(CooperativeTest, ClosingRegatesTheYearlyDataButton)
{
    auto* button = new QPushButton(QStringLiteral("漁業実態調査データ"), opener);
    button->setProperty("Tag", QStringLiteral("Jittai2"));
    // Starts disabled, so that finding it enabled after the first close proves that the sheet's
    // closing did it.
    button->setEnabled(false);
    ScriptedMessages boxes;
    Gyo_JituSeiri* f = openSheet();
    ASSERT_NE(f, nullptr);
    TypeCell(f->SS1, Gyo_JituSeiri::ColName, 1, QStringLiteral("石狩漁協"));
    save(f);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    f->close();
    QApplication::processEvents();
    EXPECT_TRUE(button->isEnabled());

    f = openSheet();
    ASSERT_NE(f, nullptr);
    f->SS1->SetActiveCell(1, 1);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(rowCount(QStringLiteral("T_漁業実態調査整理1")), 0);
    // The delete has already written to the table, so nothing is left to save and the close needs
    // no answer.
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    f->close();
    QApplication::processEvents();
    EXPECT_FALSE(button->isEnabled());
}

}  // namespace
