// The migratory-runs sheet: rows saved in grid order, the dam edition's
// column 7, catalog codes kept on edits, deletes by the row's own identity
// (also after a failed save), and the species picker offered at opening.

#include "entry/fish/FishMigrationSheet.h"
#include "support/TestEnv.h"
#include "PresurveyFixture.h"
#include "foundation/InputAssist.h"
#include "platform/assist/SpeciesPicker.h"

using namespace fendle;
using fendle::test::ScriptedMessages;
using fendle::test::TypeCell;
using fendle::test::TypeText;

namespace {


// Drives the migratory-runs form the same way from cell edits to stored rows, with the weight on
// the order number each row carries. storeRow fills the table before the form opens, openSheet
// launches it, and stored() reads the rows back by order number. Saving renumbers the rows from 1
// in grid order, while a row delete leaves the other numbers as they are until the next save. The
// last tests also use the global species picker, which has to exist, with a name picked, before
// the form is opened.
class MigrationTest : public fendle::test::PresurveyFixture {
protected:
    void TearDown() override
    {
        // The picker is global and would otherwise carry over into the next test. It is released
        // before the base fixture takes down what it set up.
        ReleaseInputAssist();
        PresurveyFixture::TearDown();
    }
    Gyo_Sojyo* openSheet() { return open<Gyo_Sojyo>(QStringLiteral("Gyo_Sojyo"), QStringLiteral("回遊性魚類の遡上・降河状況")); }
    // Only the species and the fixed run period 4月 are filled in, so clearing those two cells
    // empties the row. Catalog codes left out are stored as null.
    void storeRow(int order, const QString& name, const Value& layer = Value(), const Value& code = Value())
    {
        exec(QStringLiteral("INSERT INTO T_回遊性魚類の遡上降河 (業務コード, 整列番号, 種名, 目録階層コード, 種コード, 遡上時期) VALUES (?, ?, ?, ?, ?, '4月')"),
             {Value(kProject), Value(order), Value(name), layer, code});
    }
    // アユ, サクラマス and ウナギ stored as rows 1-3, the sheet opened over them.
    Gyo_Sojyo* openThreeStoredRows()
    {
        storeRow(1, QStringLiteral("アユ"));
        storeRow(2, QStringLiteral("サクラマス"));
        storeRow(3, QStringLiteral("ウナギ"));
        return openSheet();
    }
    QStringList stored()
    {
        QStringList out;
        // The fields are read by position, so the expected strings follow this SELECT: order,
        // species, layer code, species code, remarks. The run period is not among them. The ID as
        // second sort key keeps the result stable should two rows share an order number.
        auto rs = db.input().OpenRecordset(
            QStringLiteral("SELECT 整列番号, 種名, 目録階層コード, 種コード, 備考 FROM T_回遊性魚類の遡上降河 WHERE 業務コード = ? ORDER BY 整列番号, 遡上降河ID"),
            kRsReadOnly, {Value(kProject)});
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
};

TEST_F(MigrationTest, HeadersOfBothEditions)
{
    for (int flag : {0, 1}) {
        AppConfig.Systemflag = flag;
        ScriptedMessages boxes;
        Gyo_Sojyo* f = openSheet();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->windowTitle(), QStringLiteral("回遊性魚類の遡上・降河状況"));
        // The same column has another heading in each edition, yet its text is stored in 備考 either
        // way; the save test below runs in the dam edition and finds it there.
        EXPECT_EQ(f->SS1->HeaderText(0, Gyo_Sojyo::ColRemarks), flag ? QStringLiteral("生息状況") : QStringLiteral("備考"));
        EXPECT_EQ(f->SS1->HeaderText(0, Gyo_Sojyo::ColUpLength), QStringLiteral("遡上時の\r\n全長"));
        EXPECT_EQ(f->SS1->HeaderText(0, Gyo_Sojyo::ColSource), QStringLiteral("文献\r\n聞き取り先"));
        EXPECT_FALSE(f->Command1[0]->isEnabled());
        EXPECT_FALSE(f->Command1[2]->isEnabled());
        screenshot(f, flag ? QStringLiteral("migration_dam.png") : QStringLiteral("migration_river.png"));
        f->close();
        QApplication::processEvents();
    }
}

TEST_F(MigrationTest, ThreeRowsSavedSecondDeletedAndSavedAgainNumberOneTwo)
{
    AppConfig.Systemflag = 1;
    ScriptedMessages boxes;
    Gyo_Sojyo* f = openSheet();
    ASSERT_NE(f, nullptr);
    const QStringList names = {QStringLiteral("アユ"), QStringLiteral("サクラマス"), QStringLiteral("ウナギ")};
    // Each typed species uses up the spare row and brings a new one, so the next row exists when
    // the loop reaches it and 4 rows stand at the end.
    for (int r = 1; r <= 3; ++r) TypeCell(f->SS1, Gyo_Sojyo::ColSpecies, r, names[r - 1]);
    TypeCell(f->SS1, Gyo_Sojyo::ColRemarks, 3, QStringLiteral("少ない"));
    EXPECT_EQ(f->SS1->MaxRows(), 4);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("1|アユ|NULL|NULL|NULL"), QStringLiteral("2|サクラマス|NULL|NULL|NULL"),
                                     QStringLiteral("3|ウナギ|NULL|NULL|少ない")}));
    EXPECT_TRUE(HasTableStamp(QStringLiteral("T_回遊性魚類の遡上降河"), kProject));

    f->SS1->SetActiveCell(1, 2);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("2行目を削除します。"));
    // The delete leaves a gap: the remaining rows keep the numbers 1 and 3.
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("1|アユ|NULL|NULL|NULL"), QStringLiteral("3|ウナギ|NULL|NULL|少ない")}));
    // The form needs a change before it can be saved again. The save then closes the gap, and ウナギ
    // goes from 3 to 2 both in the table and in the grid's order column.
    TypeCell(f->SS1, Gyo_Sojyo::ColUpPeriod, 2, QStringLiteral("5月"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("1|アユ|NULL|NULL|NULL"), QStringLiteral("2|ウナギ|NULL|NULL|少ない")}));
    EXPECT_EQ(f->SS1->GetText(Gyo_Sojyo::ColOrder, 2), QStringLiteral("2"));
}

TEST_F(MigrationTest, EditingTheNameKeepsTheStoredCatalogCodes)
{
    storeRow(1, QStringLiteral("アユ"), Value(1201), Value(55));
    ScriptedMessages boxes;
    Gyo_Sojyo* f = openSheet();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->SS1->GetText(Gyo_Sojyo::ColLayer, 1), QStringLiteral("1201"));
    // The name is set directly and Change is emitted by hand, so the handler sees an edited name
    // that no longer matches the stored one. The codes 1201 and 55 must survive that.
    f->SS1->SetText(Gyo_Sojyo::ColSpecies, 1, QStringLiteral("アユ(両側回遊)"));
    Q_EMIT f->SS1->Change(Gyo_Sojyo::ColSpecies, 1);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(stored(), QStringList{QStringLiteral("1|アユ(両側回遊)|1201|55|NULL")});
    // One row means that the stored one was updated and no second one was added.
    EXPECT_EQ(rowCount(QStringLiteral("T_回遊性魚類の遡上降河")), 1);
}

TEST_F(MigrationTest, MissingSpeciesIsRefused)
{
    ScriptedMessages boxes;
    Gyo_Sojyo* f = openSheet();
    ASSERT_NE(f, nullptr);
    // A period alone makes the row count as filled, so the missing species is refused and not
    // passed over as an empty row.
    TypeCell(f->SS1, Gyo_Sojyo::ColUpPeriod, 1, QStringLiteral("4月"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("データを入力して下さい。")));
    EXPECT_EQ(rowCount(QStringLiteral("T_回遊性魚類の遡上降河")), 0);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
}

TEST_F(MigrationTest, DeleteAfterAFailedSaveHitsTheRightRow)
{
    ScriptedMessages boxes;
    Gyo_Sojyo* f = openThreeStoredRows();
    ASSERT_NE(f, nullptr);
    // Row 1 emptied: a collect would renumber サクラマス to 1 and ウナギ to 2.
    for (int c = Gyo_Sojyo::ColSpecies; c <= Gyo_Sojyo::ColSource; ++c) f->SS1->SetText(c, 1, QString());
    Q_EMIT f->SS1->Change(Gyo_Sojyo::ColSpecies, 1);
    // Without the stamp table the save fails part way and has to be undone.
    exec(QStringLiteral("ALTER TABLE T_データ更新日 RENAME TO T_データ更新日_退避"));
    boxes.answer(vbNo).answer(vbNo);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    exec(QStringLiteral("ALTER TABLE T_データ更新日_退避 RENAME TO T_データ更新日"));
    EXPECT_GE(boxes.count(), 1);
    // The numbers in the grid must still match the table after the failure. Had the renumbering
    // stayed, サクラマス would carry 1, and a delete by that number would remove アユ.
    EXPECT_EQ(f->SS1->GetText(Gyo_Sojyo::ColOrder, 3), QStringLiteral("3"));
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("1|アユ|NULL|NULL|NULL"), QStringLiteral("2|サクラマス|NULL|NULL|NULL"),
                                     QStringLiteral("3|ウナギ|NULL|NULL|NULL")}));
    // Deleting grid row 2 (サクラマス) removes サクラマス, nothing else.
    f->SS1->SetActiveCell(1, 2);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("1|アユ|NULL|NULL|NULL"), QStringLiteral("3|ウナギ|NULL|NULL|NULL")}));
}

// The last row emptied, then a row above it deleted: the emptied row moves
// up and still stands for its stored row, so its own row delete removes it.
TEST_F(MigrationTest, AnEmptiedLastRowOutlivesTheDeleteOfARowAboveIt)
{
    ScriptedMessages boxes;
    Gyo_Sojyo* f = openThreeStoredRows();
    ASSERT_NE(f, nullptr);
    // Species and run period are the only cells storeRow filled, so row 3 now looks just like the
    // spare row below it.
    fendle::test::ClearCell(f->SS1, Gyo_Sojyo::ColSpecies, 3);
    fendle::test::ClearCell(f->SS1, Gyo_Sojyo::ColUpPeriod, 3);
    f->SS1->SetActiveCell(1, 2);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("1|アユ|NULL|NULL|NULL"), QStringLiteral("3|ウナギ|NULL|NULL|NULL")}));
    // アユ, the emptied row and the spare row make 3.
    ASSERT_EQ(f->SS1->MaxRows(), 3) << "the emptied row of a stored row was dropped as the spare row";
    // Going to row 1 and back makes row 2 the current row anew, so the delete button is checked
    // after a real move.
    f->SS1->SetActiveCell(1, 1);
    f->SS1->SetActiveCell(1, 2);
    ASSERT_TRUE(f->Command1[2]->isEnabled());
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("2行目を削除します。"));
    EXPECT_EQ(stored(), QStringList{QStringLiteral("1|アユ|NULL|NULL|NULL")});
    EXPECT_EQ(f->SS1->MaxRows(), 2);
}

TEST_F(MigrationTest, InputAssistIsOfferedForRowOneAtOpening)
{
    AppConfig.InpAssist = 1;
    // The picker and its picked name must be ready before the form opens, because the form offers
    // the name by itself at its first activation.
    ASSERT_TRUE(CreateInputAssist(1));
    InputAssist->Pick(QStringLiteral("カワヤツメ"));
    ScriptedMessages boxes;
    Gyo_Sojyo* f = openSheet();
    ASSERT_NE(f, nullptr);
    // the offer comes with the first activation, posted to the event loop
    EXPECT_TRUE(QTest::qWaitFor([f] { return !f->FirstActivationPending(); }, test::kHangGuardMs));
    EXPECT_EQ(f->SS1->GetText(Gyo_Sojyo::ColSpecies, 1), QStringLiteral("カワヤツメ"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    // The name taken over counts as an edit like a typed one: Save is enabled and a spare row is
    // added.
    EXPECT_EQ(f->SS1->MaxRows(), 2);
    // Ctrl+E in column 1 takes the picked name into the active cell.
    InputAssist->Pick(QStringLiteral("ウナギ"));
    f->SS1->SetActiveCell(Gyo_Sojyo::ColSpecies, 2);
    int key = Qt::Key_E;
    Q_EMIT f->SS1->KeyDown(key, 2);
    QApplication::processEvents();
    EXPECT_EQ(f->SS1->GetText(Gyo_Sojyo::ColSpecies, 2), QStringLiteral("ウナギ"));
}

TEST_F(MigrationTest, NoAssistWhenItIsOff)
{
    AppConfig.InpAssist = 0;
    ASSERT_TRUE(CreateInputAssist(1));
    // A name is waiting in the picker here too, so an empty cell shows that the setting held the
    // offer back and not that there was nothing to offer.
    InputAssist->Pick(QStringLiteral("カワヤツメ"));
    ScriptedMessages boxes;
    Gyo_Sojyo* f = openSheet();
    ASSERT_NE(f, nullptr);
    // The first activation has to be over before the cell is checked. Looking earlier would find
    // it empty even if the offer were still to come.
    EXPECT_TRUE(QTest::qWaitFor([f] { return !f->FirstActivationPending(); }, test::kHangGuardMs));
    EXPECT_EQ(f->SS1->GetText(Gyo_Sojyo::ColSpecies, 1), QString());
    EXPECT_FALSE(f->Command1[0]->isEnabled());
}

}  // namespace
