// The dam-edition bird spot form as a person uses it: adding a spot, the
// method that fixes itself at the first save with its map link key, the lake
// position of the boat census, the "other" texts, the temperature 0 stored
// as Null, staff, and the delete of a spot with what hangs under it.

#include "BirdFixture.h"
#include "entry/birds/BirdSpotForm.h"
#include "entry/common/SurveyStaff.h"
#include "platform/ui/FieldEdits.h"
#include "support/GridTyping.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace fendle;
using fendle::test::ScriptedMessages;

namespace {

// Clicks and types into a live Cho_G_Kasyo window, then checks both its widgets and the rows that
// reach the input database. SetUp seeds one district, one round and one staff member, so a test
// has only the spot left to supply, either through the scripted add dialog of addSpot or by a
// direct insert. Each test creates its ScriptedMessages before the form opens, and the box count
// runs on through the whole test, so a new step that raises a box shifts the later counts.
class BirdSpotFormTest : public fendle::test::BirdFixture {
protected:
    void SetUp() override
    {
        BirdFixture::SetUp();
        CurrentGyomu.ダム名 = QStringLiteral("宮ヶ瀬ダム");
        exec(QStringLiteral("INSERT INTO T_鳥類調査地区 (業務コード, 調査地区, 地区番号, 区分, 河川環境縦断区分) VALUES (?, 1, 'L-1', 1, 1)"), {Value(kProject)});
        exec(QStringLiteral("INSERT INTO T_鳥類調査回 (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, 1, 1, 12)"), {Value(kProject)});
        exec(QStringLiteral("INSERT INTO T_調査担当者 (業務コード, 整列番号, 氏名, 所属) VALUES (?, 1, '佐藤花子', '野鳥の会')"), {Value(kProject)});
    }
    void TearDown() override
    {
        // The dialog is set on the class, not on one form, so without this reset the scripted
        // answer would carry over into the next test.
        Cho_G_Kasyo::SetAddSpotDialog({});
        BirdFixture::TearDown();
        // The opener goes last because the form was shown from it. The QPointer turns null if the
        // widget is already destroyed, and deleting null does nothing.
        delete opener.data();
    }
    Cho_G_Kasyo* open()
    {
        AppConfig.Systemflag = 1;
        SurveyContext.MenuStage = kStageField;
        opener = new QWidget;
        auto* f = new Cho_G_Kasyo;
        f->ShowFrom(opener);
        EXPECT_TRUE(fendle::test::WaitExposed(f));
        return f;
    }
    void addSpot(int32_t spot)
    {
        // spot is captured by value because the form calls this after addSpot has returned.
        // District and round are fixed at 1, the pair seeded in SetUp.
        Cho_G_Kasyo::SetAddSpotDialog([spot](QWidget*, const std::vector<AddDataDistrict>&, int32_t& d, int32_t& r, int32_t& s) {
            d = 1;
            r = 1;
            s = spot;
            return true;
        });
    }
    // A column name cannot be a bound parameter, so it is joined into the SQL text; pass plain
    // column names.
    Value stored(const QString& column, int spot)
    {
        return db.input().Scalar(QStringLiteral("SELECT ") + column +
                                     QStringLiteral(" FROM T_鳥類調査箇所 WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1 AND 箇所番号 = ?"),
                                 {Value(kProject), Value(spot)});
    }
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the signal is raised by hand.
    static void choose(QComboBox* c, int index)
    {
        c->setCurrentIndex(index);
        Q_EMIT c->activated(index);
    }
    QPointer<QWidget> opener;
};

TEST_F(BirdSpotFormTest, ANewSpotSavesWithTheKeyOfItsMethodWhichThenStaysFixed)
{
    ScriptedMessages boxes;
    auto* f = open();
    EXPECT_EQ(f->SS_Kasyo->MaxRows(), 0);
    EXPECT_FALSE(f->Frame1->isEnabled());
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    addSpot(2);
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    ASSERT_EQ(f->SS_Kasyo->MaxRows(), 1);
    // White marks a row not saved yet; after the save below the same row turns to (192, 192, 255).
    EXPECT_EQ(f->SS_Kasyo->RowBackColor(1), QColor(255, 255, 255));
    EXPECT_EQ(f->SS_Kasyo->GetText(4, 1), QStringLiteral("L-1"));
    EXPECT_EQ(f->SS_Kasyo->GetText(5, 1), QStringLiteral("越冬期[1]"));
    EXPECT_EQ(f->Label2[2]->text(), QStringLiteral("宮ヶ瀬ダム"));
    EXPECT_TRUE(f->Cmb_Houho->isEnabled());
    EXPECT_FALSE(f->Combo3->isEnabled());

    // The third method takes a position on the lake; another one drops it.
    choose(f->Cmb_Houho, 2);
    EXPECT_EQ(f->Cmb_Houho->currentText(), QStringLiteral("船上センサス法"));
    EXPECT_TRUE(f->Combo3->isEnabled());
    choose(f->Combo3, 1);
    choose(f->Cmb_Houho, 0);
    EXPECT_FALSE(f->Combo3->isEnabled());
    EXPECT_EQ(f->Combo3->currentIndex(), -1);
    // The "other" texts follow weather position 5 and wind position 4.
    choose(f->Combo1, 5);
    EXPECT_TRUE(f->Text1->isEnabled());
    f->Text1->setText(QStringLiteral("霧雨"));
    choose(f->Combo2, 4);
    EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("その他"));
    EXPECT_TRUE(f->Text2->isEnabled());
    f->Text2->setText(QStringLiteral("突風"));
    f->Chk_Yakan->setChecked(true);
    test::TypeBox(f->imD_Tyosa[0], QStringLiteral("2026/01/15"));
    test::TypeBox(f->imD_Tyosa[1], QStringLiteral("2026/01/15"));  // the same day is accepted
    f->ImNumber2->SetStoredValue(Value::null());  // no temperature taken
    test::ChooseCell(f->SS_Tanto, SS_Tanto::ColRole, 1, 0, true);
    // Position 0 is the one staff member SetUp inserts, the name the staff count below looks for.
    test::ChooseCell(f->SS_Tanto, SS_Tanto::ColName, 1, 0, true);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    // The streamed text is evaluated only when the assertion fails, so last() is not called while
    // there is no box.
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(f->SS_Kasyo->RowBackColor(1), QColor(192, 192, 255));
    EXPECT_FALSE(f->Cmb_Houho->isEnabled());
    const QString key = vb::CStr(stored(QStringLiteral("GISリンクキー"), 2));
    EXPECT_TRUE(key.startsWith(QStringLiteral("DCS"))) << key.toStdString();
    EXPECT_EQ(f->Txt_GISLinkKey->text(), key);
    EXPECT_GT(vb::CLng(stored(QStringLiteral("ID"), 2)), 0);
    // The stored code is the list position plus one: position 0 gives 1, and the code 3 seeded in
    // the next test shows the method found at position 2.
    EXPECT_EQ(vb::CLng(stored(QStringLiteral("方法コード"), 2)), 1);
    // The dropped lake position is stored as -1, the combo's index for no selection, and not as
    // Null.
    EXPECT_EQ(vb::CLng(stored(QStringLiteral("ダム湖面位置コード"), 2)), -1);
    EXPECT_TRUE(stored(QStringLiteral("気温"), 2).isNull());
    // Any nonzero value passes, so true may be stored as 1 or as -1.
    EXPECT_NE(vb::CLng(stored(QStringLiteral("夜間調査"), 2)), 0);
    EXPECT_EQ(vb::CStr(stored(QStringLiteral("天候その他"), 2)), QStringLiteral("霧雨"));
    EXPECT_EQ(vb::CStr(stored(QStringLiteral("風の状況その他"), 2)), QStringLiteral("突風"));
    // The staff rows carry the number of the table they belong to, which is looked up here instead
    // of being written into the test.
    TableRegistryRow spots;
    ASSERT_EQ(LookupTableRegistry(QStringLiteral("T_鳥類調査箇所"), spots), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_調査担当者一覧 WHERE 業務コード = ? AND 箇所番号 = 2 AND テーブル番号 = ? AND 氏名 = '佐藤花子'"),
                    {Value(kProject), Value(static_cast<int>(spots.テーブル番号))}),
              1);

    // A second save keeps the key; a temperature shows again.
    f->ImNumber2->SetStoredValue(Value(-2.5));
    // Raised by hand so that the form takes the value set from code for an edit.
    Q_EMIT f->ImNumber2->ValueChanged();
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(vb::CStr(stored(QStringLiteral("GISリンクキー"), 2)), key);
    EXPECT_DOUBLE_EQ(vb::CDbl(stored(QStringLiteral("気温"), 2)), -2.5);
    screenshot(f, QStringLiteral("bird_spot_dam.png"));

    // Deleting the spot takes its row and staff.
    boxes.answer(vbOK);
    // The answer has to be queued before this click, because the confirmation is raised and
    // answered inside it.
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("調査地区[1]の調査回[1]の箇所番号[2]を削除します。"));
    EXPECT_EQ(f->SS_Kasyo->MaxRows(), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類調査箇所")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_調査担当者一覧")), 0);
    EXPECT_FALSE(f->Frame1->isEnabled());
}

// Starts from a stored spot and provokes three refusals in a row, one box each: no first date, an
// end one day before the start (01/12 to 01/11), and a database error.
TEST_F(BirdSpotFormTest, AMethodAndAFirstDateAreRequiredAndAFailedSaveKeepsTheEdits)
{
    // Inserted before the form opens, so the spot is there to load; its stored method is locked
    // from the start.
    exec(QStringLiteral("INSERT INTO T_鳥類調査箇所 (業務コード, 調査地区, 調査回, 箇所番号, 方法コード, 調査年月日1) VALUES (?, 1, 1, 1, 3, '2026/01/10')"),
         {Value(kProject)});
    ScriptedMessages boxes;
    auto* f = open();
    EXPECT_EQ(f->Cmb_Houho->currentText(), QStringLiteral("船上センサス法"));
    EXPECT_FALSE(f->Cmb_Houho->isEnabled());
    EXPECT_TRUE(f->Combo3->isEnabled());
    f->imD_Tyosa[0]->SetStoredValue(Value());
    // Typed before the first refusal and still expected in the box after the third, while the
    // column stays Null.
    f->Txt_Tokki->setText(QStringLiteral("湖面結氷"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("データを入力して下さい。"));
    test::TypeBox(f->imD_Tyosa[0], QStringLiteral("2026/01/12"));
    test::TypeBox(f->imD_Tyosa[1], QStringLiteral("2026/01/11"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("期間の入力に不正があります。"));
    // A spot row that cannot be written: the error, no stamp, 保存 kept.
    f->imD_Tyosa[1]->SetStoredValue(Value());
    // The spot already has a row, so its save is an UPDATE; a trigger on INSERT would not fire
    // here.
    rawSql(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON T_鳥類調査箇所 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 3);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->Txt_Tokki->text(), QStringLiteral("湖面結氷"));
    EXPECT_TRUE(stored(QStringLiteral("特記事項"), 1).isNull());
    // The row was inserted by plain SQL, so a stamp could only have come from the refused save.
    EXPECT_FALSE(HasTableStamp(QStringLiteral("T_鳥類調査箇所"), kProject));
}

}  // namespace
