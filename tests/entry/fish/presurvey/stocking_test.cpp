// The stocking/spawning/closed-section sheet: entries made through the panel,
// listed by species name, the refusals, the leave-row question, and row
// deletes that remove one entry even when another has the same species.

#include "entry/fish/FishStockingSheet.h"
#include "PresurveyFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace fendle;
using fendle::test::ScriptedMessages;

namespace {


// Fills the panel of the stocking sheet, clicks its buttons and compares the grid, the message
// boxes and the table rows with what is expected. Rows that must exist beforehand go in through
// storeEntry before openSheet, because the sheet fills its list while opening. Answers to message
// boxes are queued before the click or row change that raises the question. The outcome is then
// read back with stored(), which queries the table itself and so does not depend on what the grid
// shows.
class StockingTest : public fendle::test::PresurveyFixture {
protected:
    Gyo_Sanran* openSheet() { return open<Gyo_Sanran>(QStringLiteral("Gyo_Sanran"), QStringLiteral("魚類放流場所・産卵場所・禁漁区間等")); }
    // Writes a row straight into the table, past the panel's checks, so a test can store a river
    // code the form would not offer, such as 999999. The default stocking value -1 reads back as
    // True. Distance, spawning and closed section are not set here and read back as NULL, False
    // and False.
    void storeEntry(const QString& name, const Value& river, const QString& remarks, int stocking = -1)
    {
        exec(QStringLiteral("INSERT INTO T_魚類放流産卵場所禁漁区間 (業務コード, 種名, 河川コード, 放流場所, 備考) VALUES (?, ?, ?, ?, ?)"),
             {Value(kProject), Value(name), river, Value(stocking), Value(remarks)});
    }
    // Gives one text per stored entry with its fields joined by a bar, for example
    // アユ|810101|NULL|True|False|False|上流. The rows come in the order of their ID, thus in the
    // order they were stored, while the grid lists them by species.
    QStringList stored()
    {
        QStringList out;
        auto rs = db.input().OpenRecordset(QStringLiteral("SELECT 種名, 河川コード, 距離, 放流場所, 産卵場所, 禁漁区間, 備考 FROM T_魚類放流産卵場所禁漁区間 "
                                                          "WHERE 業務コード = ? ORDER BY 放流産卵ID"),
                                           kRsReadOnly, {Value(kProject)});
        for (; !rs->Eof(); rs->MoveNext()) {
            QStringList cells;
            for (int i = 0; i < rs->FieldCount(); ++i) {
                const Value v = rs->Fields(i).Value();
                // NULL is spelled out so that a field without a value can be told from one holding
                // an empty text.
                cells << (v.isNull() ? QStringLiteral("NULL") : vb::CStr(v));
            }
            out << cells.join(u'|');
        }
        return out;
    }
    // The river argument is the index in the combo box, not the code: 0 stores 810101 and 1 stores
    // 810102. The helper leaves the closed-section box and the remarks alone, and it does not
    // save.
    void fill(Gyo_Sanran* f, const QString& name, int river, const QString& distance, bool stocking, bool spawning)
    {
        f->Text1[0]->setFocus();
        f->Text1[0]->selectAll();
        QTest::keyClicks(f->Text1[0], QString());
        f->Text1[0]->setText(name);
        f->Cmb_Kasen->setCurrentIndex(river);
        // Setting the index from code does not emit activated, which Qt keeps for a choice made by
        // the user. Without this line whatever the form ties to that signal would not run.
        Q_EMIT f->Cmb_Kasen->activated(river);
        f->ImN_Kyori->setText(distance);
        // A click toggles the box, so it is sent just when the state differs from the wanted one.
        // The point lies 4 pixels from the left edge at half height, on the tick mark, because a
        // click in the middle of a wide box can fall outside its clickable part.
        if (f->Chk_Houryu->isChecked() != stocking) QTest::mouseClick(f->Chk_Houryu, Qt::LeftButton, {}, QPoint(4, f->Chk_Houryu->height() / 2));
        if (f->Chk_Sanran->isChecked() != spawning) QTest::mouseClick(f->Chk_Sanran, Qt::LeftButton, {}, QPoint(4, f->Chk_Sanran->height() / 2));
    }
};

TEST_F(StockingTest, EntriesMadeThroughThePanelAreListedBySpecies)
{
    // The flag is set before the sheet opens because the captions are expected to follow it: with
    // 1 they name the dam site, and with 0 in the second half of this test the label is plain 距離.
    AppConfig.Systemflag = 1;
    ScriptedMessages boxes;
    Gyo_Sanran* f = openSheet();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->LblKyori->text(), QStringLiteral("ダムサイトからの距離"));
    EXPECT_EQ(f->SS1->HeaderText(0, Gyo_Sanran::ColDistance), QStringLiteral("ダムサイトからの距離"));
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    fill(f, QStringLiteral("ヤマメ"), 1, QStringLiteral("2.5"), true, false);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // One entry plus the empty row kept below the list for the next new entry.
    EXPECT_EQ(f->SS1->MaxRows(), 2);
    f->SS1->SetActiveCell(1, 2);
    // The distance is left empty here and must be stored as NULL, not as zero.
    fill(f, QStringLiteral("アユ"), 0, QString(), false, true);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    // ヤマメ was saved first and therefore has the lower ID. After reopening, the grid shows the two
    // the other way round, which proves that the list is sorted and does not follow the order of
    // entry.
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("ヤマメ|810102|2.5|True|False|False|NULL"), QStringLiteral("アユ|810101|NULL|False|True|False|NULL")}));
    EXPECT_TRUE(HasTableStamp(QStringLiteral("T_魚類放流産卵場所禁漁区間"), kProject));
    screenshot(f, QStringLiteral("stocking_dam.png"));
    f->close();
    QApplication::processEvents();
    AppConfig.Systemflag = 0;
    Gyo_Sanran* again = openSheet();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->LblKyori->text(), QStringLiteral("距離"));
    EXPECT_EQ(again->SS1->GetText(Gyo_Sanran::ColSpecies, 1), QStringLiteral("アユ"));
    EXPECT_EQ(again->SS1->GetText(Gyo_Sanran::ColSpecies, 2), QStringLiteral("ヤマメ"));
    // Opening the sheet loads the entry of the first row into the panel, so no row has to be
    // selected first.
    EXPECT_EQ(again->Text1[0]->text(), QStringLiteral("アユ"));
    EXPECT_TRUE(again->Chk_Sanran->isChecked());
    screenshot(again, QStringLiteral("stocking_river.png"));
}

// Moving from an entry to the empty row below the list leaves 行削除 as it
// was; there it empties the panel of a new entry and touches no table.
TEST_F(StockingTest, DeleteOnTheEmptyRowEmptiesThePanelOnly)
{
    storeEntry(QStringLiteral("アユ"), Value(810101), QStringLiteral("上流"));
    ScriptedMessages boxes;
    Gyo_Sanran* f = openSheet();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->SS1->MaxRows(), 2);
    EXPECT_TRUE(f->Command1[2]->isEnabled());
    f->SS1->SetActiveCell(1, 2);
    EXPECT_TRUE(f->Text1[0]->text().isEmpty());
    EXPECT_TRUE(f->Command1[2]->isEnabled());
    f->Text1[0]->setText(QStringLiteral("ヤマメ"));
    f->Text1[4]->setText(QStringLiteral("中流"));
    // The answer has to be waiting before the click, since the box is raised and answered while
    // the click is being handled.
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("2行目を削除します。"));
    EXPECT_TRUE(f->Text1[0]->text().isEmpty());
    EXPECT_TRUE(f->Text1[4]->text().isEmpty());
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    // The stored アユ entry is unchanged: the deleted row 2 had no counterpart in the table, so
    // confirming the delete just cleared what had been typed.
    EXPECT_EQ(stored(), QStringList{QStringLiteral("アユ|810101|NULL|True|False|False|上流")});
}

TEST_F(StockingTest, AnEntryWithoutFlagsOrRiverIsRefused)
{
    ScriptedMessages boxes;
    Gyo_Sanran* f = openSheet();
    ASSERT_NE(f, nullptr);
    // A river is chosen but no flag is ticked, so the refusal about the flags is the one that
    // appears.
    fill(f, QStringLiteral("ヤマメ"), 0, QString(), false, false);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("放流・産卵場所・禁漁区間を選択して下さい。"));
    // Now the river is taken away and one flag is ticked in the next line. The flag check is
    // satisfied that way, and the second refusal can come from the river alone.
    f->Cmb_Kasen->setCurrentIndex(-1);
    QTest::mouseClick(f->Chk_Houryu, Qt::LeftButton, {}, QPoint(4, f->Chk_Houryu->height() / 2));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("データを入力して下さい。")));
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(StockingTest, DeletingOneOfTwoEntriesOfASpeciesRemovesThatOneAlone)
{
    // Both entries share one species, so a delete that went by name would remove two rows. The
    // apostrophe would also end a quoted SQL text early if the name were pasted into a statement.
    storeEntry(QStringLiteral("サク'ラマス"), Value(810101), QStringLiteral("上流"));
    storeEntry(QStringLiteral("サク'ラマス"), Value(810102), QStringLiteral("下流"));
    ScriptedMessages boxes;
    Gyo_Sanran* f = openSheet();
    ASSERT_NE(f, nullptr);
    f->SS1->SetActiveCell(1, 2);
    EXPECT_EQ(f->Text1[4]->text(), QStringLiteral("下流"));
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("2行目を削除します。"));
    // The entry for river 810101 is left, which shows that row 2 of the grid was matched to its
    // own stored row.
    EXPECT_EQ(stored(), QStringList{QStringLiteral("サク'ラマス|810101|NULL|True|False|False|上流")});
    EXPECT_EQ(f->SS1->MaxRows(), 2);
    // Deleting the last remaining entry disables save and delete.
    f->SS1->SetActiveCell(1, 1);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_FALSE(f->Command1[2]->isEnabled());
}

TEST_F(StockingTest, LeavingAnEditedRowAsks)
{
    storeEntry(QStringLiteral("アユ"), Value(810101), QString());
    storeEntry(QStringLiteral("ウグイ"), Value(999999), QStringLiteral("支川"));  // a river no longer in the project
    ScriptedMessages boxes;
    Gyo_Sanran* f = openSheet();
    ASSERT_NE(f, nullptr);
    // Code 999999 has no river in the project, so the cell stays blank even though the table still
    // holds the code.
    EXPECT_EQ(f->SS1->GetText(Gyo_Sanran::ColRiver, 2), QString());
    // Only the distance changed: leaving asks; Cancel keeps the row and the panel.
    f->ImN_Kyori->setText(QStringLiteral("3"));
    boxes.answer(vbCancel);
    f->SS1->SetActiveCell(1, 2);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(f->SS1->ActiveRow(), 1);
    EXPECT_EQ(f->ImN_Kyori->text(), QStringLiteral("3"));
    // Yes saves and moves on.
    boxes.answer(vbYes);
    // This repeats the move that was just cancelled. The edit is still pending, so the question
    // comes again, and this time the distance 3 is written before row 2 is loaded.
    f->SS1->SetActiveCell(1, 2);
    EXPECT_EQ(f->SS1->ActiveRow(), 2);
    EXPECT_EQ(f->Text1[0]->text(), QStringLiteral("ウグイ"));
    EXPECT_EQ(stored().at(0), QStringLiteral("アユ|810101|3|True|False|False|NULL"));
    // The entry whose river vanished keeps its stored code when saved.
    f->Cmb_Kasen->setCurrentIndex(-1);
    f->Text1[4]->setText(QStringLiteral("支川の合流点"));
    // The check is called directly instead of through a click on 保存, and it returns false without
    // writing: the stored remark in the next line is still 支川.
    EXPECT_FALSE(f->CheckStockingPanel());  // no river chosen
    EXPECT_EQ(stored().at(1), QStringLiteral("ウグイ|999999|NULL|True|False|False|支川"));
    // No discards the edit.
    boxes.answer(vbNo);
    // Leaving row 2 with No drops the typed 支川の合流点, and 保存 goes off because row 1 is shown as
    // stored.
    f->SS1->SetActiveCell(1, 1);
    EXPECT_EQ(f->SS1->ActiveRow(), 1);
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_EQ(stored().at(1), QStringLiteral("ウグイ|999999|NULL|True|False|False|支川"));
}


TEST_F(StockingTest, ADecimalDistanceComesBackAsTypedAndLeavingTheRowAsksNothing)
{
    ScriptedMessages boxes;
    Gyo_Sanran* f = openSheet();
    ASSERT_NE(f, nullptr);
    // 12.3 has no exact binary form. If it came back with other digits, the text would differ from
    // what was typed, and the freshly loaded panel could be taken for an edited one.
    fill(f, QStringLiteral("ヤマメ"), 1, QStringLiteral("12.3"), true, false);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    f->close();
    QApplication::processEvents();
    Gyo_Sanran* again = openSheet();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->SS1->GetText(Gyo_Sanran::ColDistance, 1), QStringLiteral("12.3"));
    EXPECT_EQ(again->ImN_Kyori->text(), QStringLiteral("12.3"));
    // Nothing was edited: moving to the empty row asks no question and keeps 保存 off.
    again->SS1->SetActiveCell(1, 2);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_FALSE(again->Command1[0]->isEnabled());
}


TEST_F(StockingTest, DeletingAnEntryWhoseSaveFailedTakesItOffTheList)
{
    storeEntry(QStringLiteral("アユ"), Value(810101), QStringLiteral("上流"));
    ScriptedMessages boxes;
    Gyo_Sanran* f = openSheet();
    ASSERT_NE(f, nullptr);
    f->SS1->SetActiveCell(1, 2);
    fill(f, QStringLiteral("ヤマメ"), 1, QString(), true, false);
    // With this table renamed, the save fails although the entry table itself is intact. The name
    // is put back right after the click, so the later delete and save work on the full set of
    // tables.
    exec(QStringLiteral("ALTER TABLE T_データ更新日 RENAME TO T_データ更新日_退避"));
    // Two answers are queued because the number of boxes a failed save raises is not fixed here;
    // the test just asks for at least one.
    boxes.answer(vbNo).answer(vbNo);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    exec(QStringLiteral("ALTER TABLE T_データ更新日_退避 RENAME TO T_データ更新日"));
    ASSERT_GE(boxes.count(), 1);
    ASSERT_EQ(f->SS1->GetText(Gyo_Sanran::ColSpecies, 2), QStringLiteral("ヤマメ"));
    // The entry never reached the table; deleting its row takes it off the list, so no later save stores it.
    f->SS1->SetActiveCell(1, 2);
    // Drops the boxes recorded for the failed save, so that the first call checked below is the
    // question of the delete.
    boxes.clear();
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(boxes.calls().first().text, QStringLiteral("2行目を削除します。"));
    EXPECT_EQ(f->SS1->GetText(Gyo_Sanran::ColSpecies, 2), QString());
    // A later save from row 1 is the real proof. If the form still held the deleted ヤマメ entry
    // anywhere, that save could write it and stored() would return two rows instead of one.
    f->SS1->SetActiveCell(1, 1);
    f->Text1[4]->setText(QStringLiteral("中流"));
    boxes.clear();
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(stored(), QStringList{QStringLiteral("アユ|810101|NULL|True|False|False|中流")});
}

}  // namespace
