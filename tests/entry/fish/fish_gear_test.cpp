// The planned fishing methods and gear: the method list, saves numbering the
// rows in grid order, the checks (method, 規格, duplicates), row deletes that
// close the gap in the stored numbers while other edits stay unsaved, and a
// save whose table cannot be opened.

#include "entry/fish/FishGearSheet.h"
#include "entry/fish/presurvey/PresurveyFixture.h"

#include <functional>

using namespace fendle;
using fendle::test::ScriptedMessages;

namespace {


// Fixture for the tests below. Rows get into the table through storeRow or the form's own save,
// edits go in through put and chooseMethod, and stored() reads the table back, so a test can
// compare the grid and the database separately.
class GearTest : public fendle::test::PresurveyFixture {
protected:
    // The base set-up has to come first, because opener is used here straight after it.
    void SetUp() override
    {
        PresurveyFixture::SetUp();
        SurveyContext.MenuStage = kStageInitial;
        opener->setObjectName(QStringLiteral("Gyo_M_Keikaku"));
    }
    Gyo_Gyogu* openGear() { return open<Gyo_Gyogu>(QStringLiteral("Gyo_Gyogu"), QStringLiteral("調査方法")); }
    // Inserts a row directly, without the form, so no update stamp is expected from it. 地区番号 and
    // 調査回 are fixed at 'St.1' and '1', and an empty note is stored as Null.
    void storeRow(int order, int method, const QString& spec, const QString& note = QString())
    {
        exec(QStringLiteral("INSERT INTO T_魚類方法 (業務コード, 魚類調査方法コード, 規格, 特記事項, 地区番号, 調査回, 整列番号) VALUES (?, ?, ?, ?, 'St.1', '1', ?)"),
             {Value(kProject), Value(method), Value(spec), note.isEmpty() ? Value() : Value(note), Value(order)});
    }
    // Imitates a typed entry. Change is emitted by hand once the text is in the cell, so a handler
    // that reads the cell finds the new text.
    static void put(Gyo_Gyogu* f, int col, int row, const QString& text)
    {
        f->vaSpread1->SetActiveCell(col, row);
        f->vaSpread1->SetText(col, row, text);
        Q_EMIT f->vaSpread1->Change(col, row);
    }
    // index is the zero-based position in the drop-down, not the method code; methodIndex turns a
    // code into it. SetRow and SetCol have to name the cell before SetTypeComboBoxCurSel picks the
    // entry.
    static void chooseMethod(Gyo_Gyogu* f, int row, int index)
    {
        f->vaSpread1->SetActiveCell(Gyo_Gyogu::ColMethod, row);
        f->vaSpread1->SetRow(row);
        f->vaSpread1->SetCol(Gyo_Gyogu::ColMethod);
        f->vaSpread1->SetTypeComboBoxCurSel(index);
        Q_EMIT f->vaSpread1->Change(Gyo_Gyogu::ColMethod, row);
    }
    // Returns the project's rows in 整列番号 order, one string per row, such as "1|0|投網A|NULL" for
    // order 1, method 0, that gear and no remark. Null is spelled out so that it differs from an
    // empty text. 地区番号 and 調査回 are not selected, so a change there does not show up here.
    QStringList stored()
    {
        QStringList out;
        auto rs = db.input().OpenRecordset(
            QStringLiteral("SELECT 整列番号, 魚類調査方法コード, 規格, 特記事項 FROM T_魚類方法 WHERE 業務コード = ? ORDER BY 整列番号"), kRsReadOnly,
            {Value(kProject)});
        for (; !rs->Eof(); rs->MoveNext()) {
            QStringList cells;
            for (int i = 0; i < rs->FieldCount(); ++i) {
                const Value v = rs->Fields(i).Value();
                cells << (v.isNull() ? QStringLiteral("NULL") : vb::CStr(v));
            }
            out << cells.join(u'|');
        }
        return out;
    }
    static void click(QPushButton* b)
    {
        QTest::mouseClick(b, Qt::LeftButton);
        QApplication::processEvents();
    }
    // Position of a method in the drop-down (the master's order).
    static int methodIndex(int code)
    {
        const auto& m = MasterCacheLists.魚類調査方法マスタ;
        // The loop starts at element 1, which is position 0 in the drop-down, hence the minus one.
        // A code that is not in the master gives -1, the same value that clears a choice.
        for (size_t i = 1; i < m.size(); ++i)
            if (m[i].魚類調査方法コード == code) return static_cast<int>(i) - 1;
        return -1;
    }
};

TEST_F(GearTest, EmptyProjectAndTheMethodList)
{
    ScriptedMessages boxes;
    Gyo_Gyogu* f = openGear();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("魚類調査方法"));
    // A project without rows still shows one empty row to type into.
    EXPECT_EQ(f->vaSpread1->MaxRows(), 1);
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_TRUE(f->vaSpread1->IsColHidden(Gyo_Gyogu::ColOrder));
    // Every entry of the master, river-only and dam-only ones alike.
    const auto& m = MasterCacheLists.魚類調査方法マスタ;
    // Element 0 is not a method, so more than two elements means at least two methods and the
    // comparison below cannot pass on an empty list.
    ASSERT_GT(m.size(), 2u);
    const QStringList list = f->vaSpread1->ComboListAt(Gyo_Gyogu::ColMethod, 1);
    ASSERT_EQ(list.size(), static_cast<int>(m.size()) - 1);
    for (size_t i = 1; i < m.size(); ++i) EXPECT_EQ(list[static_cast<int>(i) - 1], m[i].魚類調査方法);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(GearTest, SaveWritesRowsInGridOrderAndReopens)
{
    ScriptedMessages boxes;
    Gyo_Gyogu* f = openGear();
    ASSERT_NE(f, nullptr);
    // Looked up by code, so the test does not depend on the order of the master.
    const int castNet = methodIndex(0), dipNet = methodIndex(2);
    chooseMethod(f, 1, castNet);
    put(f, Gyo_Gyogu::ColSpec, 1, QStringLiteral("目合い12mm 1投"));
    put(f, Gyo_Gyogu::ColDistricts, 1, QStringLiteral("St.1～St.3"));
    chooseMethod(f, 2, dipNet);
    put(f, Gyo_Gyogu::ColSpec, 2, QStringLiteral("口径40cm"));
    put(f, Gyo_Gyogu::ColNote, 2, QStringLiteral("岸際"));
    // Two filled rows plus the empty one that follows the data.
    EXPECT_EQ(f->vaSpread1->MaxRows(), 3);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    click(f->Command1[0]);
    // The streamed text is evaluated only when the assertion fails, so last() is not called on an
    // empty list of boxes.
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("1|0|目合い12mm 1投|NULL"), QStringLiteral("2|2|口径40cm|岸際")}));
    // The save writes the new number back into the hidden order column, which ties the grid row to
    // its stored row.
    EXPECT_EQ(f->vaSpread1->GetText(Gyo_Gyogu::ColOrder, 2), QStringLiteral("2"));
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_TRUE(HasTableStamp(QStringLiteral("T_魚類方法"), kProject));
    screenshot(f, QStringLiteral("gear_list.png"));
    f->close();
    QApplication::processEvents();

    Gyo_Gyogu* g = openGear();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->vaSpread1->MaxRows(), 3);
    EXPECT_EQ(g->vaSpread1->ComboCurSelAt(Gyo_Gyogu::ColMethod, 2), dipNet);
    EXPECT_EQ(g->vaSpread1->GetText(Gyo_Gyogu::ColDistricts, 1), QStringLiteral("St.1～St.3"));
    EXPECT_TRUE(g->Command1[2]->isEnabled());
    // An edit is written over the row it was loaded from.
    put(g, Gyo_Gyogu::ColNote, 1, QStringLiteral("夜間"));
    click(g->Command1[0]);
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("1|0|目合い12mm 1投|夜間"), QStringLiteral("2|2|口径40cm|岸際")}));
    // Still two rows: the edited row was updated, not added a second time.
    EXPECT_EQ(rowCount(QStringLiteral("T_魚類方法")), 2);
}

TEST_F(GearTest, ChecksBeforeSaving)
{
    // One way of spoiling row 2, with the message expected and the cell that must be active after
    // the refused save.
    struct Case {
        const char* what;
        std::function<void(Gyo_Gyogu*)> edit;
        QString message;
        int activeRow;
        int activeCol;
    };
    // The third case empties the remark of row 2. Both rows then hold method 0, 目合い12mm, St.1,
    // round 1 and no remark, so they are equal in the five columns compared.
    const std::vector<Case> cases = {
        {"method cleared",
         [](Gyo_Gyogu* f) {
             f->vaSpread1->SetRow(2);
             f->vaSpread1->SetCol(Gyo_Gyogu::ColMethod);
             f->vaSpread1->SetTypeComboBoxCurSel(-1);
             Q_EMIT f->vaSpread1->Change(Gyo_Gyogu::ColMethod, 2);
         },
         QStringLiteral("データを入力して下さい。"), 2, Gyo_Gyogu::ColMethod},
        {"no gear", [](Gyo_Gyogu* f) { put(f, Gyo_Gyogu::ColSpec, 2, QString()); }, QStringLiteral("データを入力して下さい。"), 2, Gyo_Gyogu::ColSpec},
        {"same five columns", [](Gyo_Gyogu* f) { put(f, Gyo_Gyogu::ColNote, 2, QString()); }, QStringLiteral("内容が重複している行があります。"), 2, Gyo_Gyogu::ColMethod},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        exec(QStringLiteral("DELETE FROM T_魚類方法"));
        storeRow(1, 0, QStringLiteral("目合い12mm"));
        storeRow(2, 0, QStringLiteral("目合い12mm"), QStringLiteral("二回目"));  // differs in the remark only
        ScriptedMessages boxes;
        Gyo_Gyogu* f = openGear();
        ASSERT_NE(f, nullptr);
        put(f, Gyo_Gyogu::ColDistricts, 1, QStringLiteral("St.1"));  // unchanged value: a save is possible
        c.edit(f);
        // The active cell is parked away from the expected one, so finding it on row 2 afterwards
        // proves that the check moved it.
        f->vaSpread1->SetActiveCell(Gyo_Gyogu::ColRounds, 1);
        click(f->Command1[0]);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_TRUE(boxes.last().text.contains(c.message)) << boxes.last().text.toStdString();
        EXPECT_EQ(f->vaSpread1->ActiveRow(), c.activeRow);
        EXPECT_EQ(f->vaSpread1->ActiveCol(), c.activeCol);
        EXPECT_TRUE(f->Command1[0]->isEnabled());
        EXPECT_TRUE(f->Command1[2]->isEnabled());
        // A refused save leaves no update stamp.
        EXPECT_FALSE(HasTableStamp(QStringLiteral("T_魚類方法"), kProject));
        // The edits are still pending, so the answer for the question on closing is set
        // beforehand.
        boxes.answer(vbYes);
        f->close();
        QApplication::processEvents();
    }
    // The two rows as stored differ in the remark and save as they are.
    ScriptedMessages boxes;
    // The table still holds the two rows of the last case, because its save was refused and its
    // edit was dropped on closing.
    Gyo_Gyogu* f = openGear();
    ASSERT_NE(f, nullptr);
    put(f, Gyo_Gyogu::ColRounds, 1, QStringLiteral("1,2"));
    click(f->Command1[0]);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_FALSE(f->Command1[0]->isEnabled());
}

TEST_F(GearTest, DeletingTheSecondOfThreeClosesTheGapAndLeavesOtherEditsPending)
{
    storeRow(1, 0, QStringLiteral("投網A"));
    storeRow(2, 2, QStringLiteral("タモ網B"));
    storeRow(3, 3, QStringLiteral("サデ網C"));
    ScriptedMessages boxes;
    Gyo_Gyogu* f = openGear();
    ASSERT_NE(f, nullptr);
    put(f, Gyo_Gyogu::ColSpec, 1, QStringLiteral("投網A(改)"));  // pending edit of another row
    // The row of the active cell is the one the delete button acts on.
    f->vaSpread1->SetActiveCell(Gyo_Gyogu::ColSpec, 2);
    boxes.answer(vbOK);
    click(f->Command1[2]);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("2行目を削除します。"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("行削除"));
    // The delete reaches the table at once and moves サデ網C from 3 to 2, while row 1 still has its
    // old text because its edit has not been saved.
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("1|0|投網A|NULL"), QStringLiteral("2|3|サデ網C|NULL")}));
    EXPECT_EQ(f->vaSpread1->MaxRows(), 3);
    EXPECT_EQ(f->vaSpread1->GetText(Gyo_Gyogu::ColSpec, 2), QStringLiteral("サデ網C"));
    // The hidden number has to follow the table; with a stale 3 here the next save would look for
    // a row number that is gone.
    EXPECT_EQ(f->vaSpread1->GetText(Gyo_Gyogu::ColOrder, 2), QStringLiteral("2"));
    EXPECT_EQ(f->vaSpread1->GetText(Gyo_Gyogu::ColSpec, 1), QStringLiteral("投網A(改)"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());

    // The pending edit goes to its own row when saved.
    click(f->Command1[0]);
    // Still the one box from the delete, so the save itself asked nothing.
    ASSERT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("1|0|投網A(改)|NULL"), QStringLiteral("2|3|サデ網C|NULL")}));
    f->close();
    QApplication::processEvents();

    Gyo_Gyogu* g = openGear();
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->vaSpread1->MaxRows(), 3);
    EXPECT_EQ(g->vaSpread1->GetText(Gyo_Gyogu::ColOrder, 1), QStringLiteral("1"));
    EXPECT_EQ(g->vaSpread1->GetText(Gyo_Gyogu::ColOrder, 2), QStringLiteral("2"));
}

TEST_F(GearTest, DeletingAnUnsavedRowTouchesNoTable)
{
    storeRow(1, 0, QStringLiteral("投網A"));
    ScriptedMessages boxes;
    Gyo_Gyogu* f = openGear();
    ASSERT_NE(f, nullptr);
    chooseMethod(f, 2, methodIndex(2));
    put(f, Gyo_Gyogu::ColSpec, 2, QStringLiteral("タモ網"));
    f->vaSpread1->SetActiveCell(Gyo_Gyogu::ColSpec, 2);
    boxes.answer(vbOK);
    click(f->Command1[2]);
    EXPECT_EQ(f->vaSpread1->MaxRows(), 2);
    EXPECT_EQ(stored(), QStringList{QStringLiteral("1|0|投網A|NULL")});
    // Taking off a row that was never stored must not count as a change of the table.
    EXPECT_FALSE(HasTableStamp(QStringLiteral("T_魚類方法"), kProject));
    // The last stored row deleted leaves one empty row, nothing to save.
    f->vaSpread1->SetActiveCell(Gyo_Gyogu::ColSpec, 1);
    boxes.answer(vbOK);
    click(f->Command1[2]);
    EXPECT_EQ(rowCount(QStringLiteral("T_魚類方法")), 0);
    EXPECT_EQ(f->vaSpread1->MaxRows(), 1);
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_FALSE(f->Command1[2]->isEnabled());
}

TEST_F(GearTest, SaveOnATableThatCannotBeOpenedFailsAndKeepsTheEdits)
{
    storeRow(1, 0, QStringLiteral("投網A"));
    ScriptedMessages boxes;
    Gyo_Gyogu* f = openGear();
    ASSERT_NE(f, nullptr);
    put(f, Gyo_Gyogu::ColSpec, 1, QStringLiteral("投網B"));
    chooseMethod(f, 2, methodIndex(2));
    put(f, Gyo_Gyogu::ColSpec, 2, QStringLiteral("タモ網"));
    // Renaming the table makes it impossible to open under its own name but keeps its rows, so
    // they can be compared once it is named back.
    exec(QStringLiteral("ALTER TABLE T_魚類方法 RENAME TO T_魚類方法_退避"));
    boxes.answer(vbNo);  // no retry
    click(f->Command1[0]);
    exec(QStringLiteral("ALTER TABLE T_魚類方法_退避 RENAME TO T_魚類方法"));
    EXPECT_GE(boxes.count(), 1);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->vaSpread1->GetText(Gyo_Gyogu::ColSpec, 1), QStringLiteral("投網B"));
    // The new row must not keep a number from the failed save, since no stored row stands behind
    // it.
    EXPECT_EQ(f->vaSpread1->GetText(Gyo_Gyogu::ColOrder, 2), QString());
    EXPECT_EQ(stored(), QStringList{QStringLiteral("1|0|投網A|NULL")});
    EXPECT_FALSE(HasTableStamp(QStringLiteral("T_魚類方法"), kProject));
    // Once the table is back the same edits are written.
    click(f->Command1[0]);
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("1|0|投網B|NULL"), QStringLiteral("2|2|タモ網|NULL")}));
    EXPECT_FALSE(f->Command1[0]->isEnabled());
}

}  // namespace
