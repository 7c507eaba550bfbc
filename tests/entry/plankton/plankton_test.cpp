// The plankton district form and planned-method sheet as a person uses
// them: the map link key of a new district, the area and river lists, the
// delete of a district with its staff rows in one transaction, and the
// method sheet's duplicate check and changed flag.

#include "entry/benthic/BenthicFixture.h"
#include "entry/benthic/DistrictForm.h"
#include "entry/benthic/MethodSheet.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/SpreadGrid.h"
#include "support/GridTyping.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace fendle;
using fendle::test::ChooseCell;
using fendle::test::ScriptedMessages;
using fendle::test::TypeCell;

namespace {

// Drives the district form and the method sheet through real clicks and typed cells, then compares
// the message boxes raised with the rows left in the input database. Tests that show a form open a
// project first, seed any rows the form must find, and create the scripted messages before showing
// it, so boxes raised while loading are counted too. District rows are seeded and their keys read
// back through two small helpers. The hooks on DistrictForm are static and shared by all tests, so
// teardown clears them.
class PlanktonTest : public fendle::test::BenthicFixture {
protected:
    // Hooks set by one test outlive its fixture object; a leftover delete hook that throws would
    // make a later test's delete fail.
    void TearDown() override
    {
        DistrictForm::SetAddNumberDialog({});
        DistrictForm::SetDeleteHook({});
        BenthicFixture::TearDown();
    }
    // River code 100 and segment 1 are fixed, and the names follow from d: district 1 is stored as
    // "P1" and "湖心1", which later checks rely on.
    void district(int32_t project, int d, const QString& key)
    {
        exec(QStringLiteral("INSERT INTO T_プランクトン調査地区 (業務コード, 調査地区, GISリンクキー, 河川コード, 河川環境縦断区分, 地区番号, 地区名) "
                            "VALUES (?, ?, ?, 100, 1, ?, ?)"),
             {Value(project), Value(d), Value(key), Value(QStringLiteral("P%1").arg(d)), Value(QStringLiteral("湖心%1").arg(d))});
    }
    // Filters by kProject, so a district with the same number in kOther is not picked up.
    QString key(int d)
    {
        return vb::CStr(db.input().Scalar(QStringLiteral("SELECT GISリンクキー FROM T_プランクトン調査地区 WHERE 業務コード = ? AND 調査地区 = ?"),
                                          {Value(kProject), Value(d)}));
    }
};

TEST_F(PlanktonTest, NewDistrictTakesTheNextMapKeyAndKeepsIt)
{
    open(7, true);
    // The highest DPN key belongs to another project, yet the new district gets DPN0013: numbering
    // runs across projects. Counting the RPN0040 row below as well would give DPN0041.
    district(kOther, 1, QStringLiteral("DPN0012"));
    district(kOther, 2, QStringLiteral("RPN0040"));  // another edition's prefix
    // Replaces the number dialog and hands back district 1. The list it receives is empty because
    // both seeded districts belong to kOther.
    DistrictForm::SetAddNumberDialog([](QWidget*, const std::vector<int32_t>& listed, int32_t& no) {
        EXPECT_TRUE(listed.empty());
        no = 1;
        return true;
    });
    ScriptedMessages boxes;
    auto* f = show<Ptn_G_Tiku>(kStageField);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("動植物プランクトン地区データ入力"));
    EXPECT_EQ(f->Label2[3]->text(), QStringLiteral("宮ヶ瀬ダム"));
    EXPECT_FALSE(f->Combo1->isVisible());
    EXPECT_FALSE(f->Combo5->isVisible());
    EXPECT_EQ(items(f->Cmb_Judan_Kubun).size(), 5);
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    // An area selects the project's first river; a river chosen afterwards keeps the area.
    choose(f->Cmb_Judan_Kubun, QStringLiteral("ダム湖"));
    EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("多摩川"));
    // Index 1 is the second river, whose code 200 is expected in the saved row further down.
    f->Combo2->setCurrentIndex(1);
    EXPECT_EQ(f->Cmb_Judan_Kubun->currentText(), QStringLiteral("ダム湖"));
    f->Text3->setText(QStringLiteral("P1"));
    f->Text4->setText(QStringLiteral("網場"));
    EXPECT_EQ(f->imNumber1[1]->MinValue(), -99.9);
    EXPECT_EQ(f->imNumber1[0]->MinValue(), -9999.9);
    f->Text7->setText(QStringLiteral("35.47"));
    screenshot(f, QStringLiteral("Ptn_G_Tiku.png"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(key(1), QStringLiteral("DPN0013"));
    EXPECT_EQ(count(QStringLiteral("SELECT 河川コード FROM T_プランクトン調査地区 WHERE 業務コード = ?"), {Value(kProject)}), 200);
    EXPECT_TRUE(stamped(QStringLiteral("T_プランクトン調査地区")));

    // Saved again: the key stays.
    f->Text4->setText(QStringLiteral("網場上流"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(key(1), QStringLiteral("DPN0013"));
    EXPECT_EQ(vb::CStr(db.input().Scalar(QStringLiteral("SELECT 地区名 FROM T_プランクトン調査地区 WHERE 業務コード = ?"), {Value(kProject)})),
              QStringLiteral("網場上流"));
}

TEST_F(PlanktonTest, ChecksAskForAreaRiverAndNames)
{
    open(7, false);
    district(kProject, 1, QStringLiteral("RPN0001"));
    // The helper always fills both codes, so they are cleared afterwards. There is no WHERE
    // because this is the only row in the table.
    exec(QStringLiteral("UPDATE T_プランクトン調査地区 SET 河川環境縦断区分 = NULL, 河川コード = NULL"));
    ScriptedMessages boxes;
    auto* f = show<Ptn_G_Tiku>(kStageField);
    // A row with Null codes loads with nothing chosen.
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(f->Text4->text(), QStringLiteral("湖心1"));
    EXPECT_EQ(f->Cmb_Judan_Kubun->currentIndex(), -1);
    // The name is edited so that the last check can tell a refused save from one that went
    // through: the table must still hold "湖心1".
    f->Text4->setText(QStringLiteral("湖心"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("データを入力して下さい。"));
    EXPECT_EQ(vb::CStr(db.input().Scalar(QStringLiteral("SELECT 地区名 FROM T_プランクトン調査地区"))), QStringLiteral("湖心1"));
}

TEST_F(PlanktonTest, DeleteTakesTheDistrictAndItsStaffTogether)
{
    open(7, true);
    // Both projects get the same district and round numbers, so only the project code keeps the
    // rows of kOther apart from the deleted ones.
    for (int32_t p : {kProject, kOther}) {
        district(p, 1, QStringLiteral("DPN000%1").arg(p - kProject + 1));
        exec(QStringLiteral("INSERT INTO T_プランクトン調査回 (業務コード, 調査地区, 調査回) VALUES (?, 1, 1)"), {Value(p)});
        exec(QStringLiteral("INSERT INTO T_調査担当者一覧 (業務コード, 調査地区, 調査回, テーブル番号, 氏名, 整列番号) VALUES (?, 1, 1, 3031, '佐藤', 1)"),
             {Value(p)});
    }
    // The throw makes the delete fail after it is confirmed. Two boxes result, the confirmation
    // and the error, and the rows of all three tables must still be there.
    DistrictForm::SetDeleteHook([] { throw VbError(3021, QStringLiteral("書き込みに失敗しました。")); });
    ScriptedMessages boxes;
    boxes.answer(vbOK);
    auto* f = show<Ptn_G_Tiku>(kStageField);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 2);
    for (const QString& t : {QStringLiteral("T_プランクトン調査地区"), QStringLiteral("T_プランクトン調査回"), QStringLiteral("T_調査担当者一覧")})
        EXPECT_EQ(rows(t, kProject), 1) << t.toStdString();

    // The same form is used again after the failure. The count is cumulative, so 3 means one more
    // confirmation and no error box.
    DistrictForm::SetDeleteHook({});
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 3);
    for (const QString& t : {QStringLiteral("T_プランクトン調査地区"), QStringLiteral("T_プランクトン調査回"), QStringLiteral("T_調査担当者一覧")}) {
        EXPECT_EQ(rows(t, kProject), 0) << t.toStdString();
        EXPECT_EQ(rows(t, kOther), 1) << t.toStdString();
    }
    // A delete leaves the table unstamped, unlike the save in the first test.
    EXPECT_FALSE(stamped(QStringLiteral("T_プランクトン調査地区")));
}

TEST_F(PlanktonTest, MethodSheetRefusesEqualRowsOnly)
{
    open(7, false);
    ScriptedMessages boxes;
    auto* f = show<Ptn_CyosaHohou>(kStageInitial);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("動植物プランクトン調査方法"));
    EXPECT_EQ(f->Kinds().Count(), 4);
    // Rows 1 and 2 are filled alike, while row 3 differs by its kind. The refusal puts the cursor
    // on row 2, the later of the pair, and stores none of the three rows.
    for (int r : {1, 2}) {
        ChooseCell(f->vaSpread1, 1, r, 0);
        TypeCell(f->vaSpread1, 2, r, QStringLiteral("van Dorn"));
        TypeCell(f->vaSpread1, 3, r, QStringLiteral("P1"));
    }
    ChooseCell(f->vaSpread1, 1, 3, 1);
    screenshot(f, QStringLiteral("Ptn_CyosaHohou.png"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("内容が重複している行があります。"));
    EXPECT_EQ(f->vaSpread1->ActiveRow(), 2);
    EXPECT_EQ(f->vaSpread1->ActiveCol(), 1);
    EXPECT_EQ(rows(QStringLiteral("T_プランクトン調査手法"), kProject), 0);
    // Rows that differ only by a note are two rows.
    TypeCell(f->vaSpread1, 5, 2, QStringLiteral("2L"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(rows(QStringLiteral("T_プランクトン調査手法"), kProject), 3);
    // The third grid row was given list index 1 and is stored as code 2, so the stored code is not
    // the list index.
    EXPECT_EQ(count(QStringLiteral("SELECT 調査手法コード FROM T_プランクトン調査手法 WHERE 業務コード = ? AND 整列番号 = 3"), {Value(kProject)}), 2);
    EXPECT_FALSE(f->Changed());
    // The sheet's own changed flag asks before closing.
    TypeCell(f->vaSpread1, 4, 1, QStringLiteral("1"));
    EXPECT_TRUE(f->Changed());
    // The answer has to be queued before the click that raises the question; No leaves the sheet
    // open.
    boxes.answer(vbNo);
    QTest::mouseClick(f->Command1[1], Qt::LeftButton);
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(boxes.last().title, QStringLiteral("終了処理"));
}

TEST_F(PlanktonTest, EveryTableTheseFormsWriteIsRegistered)
{
    open(7, false);
    // The names are listed by hand, not taken from the forms, so a table that a form newly writes
    // must be added here to be checked.
    for (const QString& t :
         {QStringLiteral("T_底生調査地区"), QStringLiteral("T_プランクトン調査地区"), QStringLiteral("T_底生調査方法"), QStringLiteral("T_プランクトン調査手法"),
          QStringLiteral("T_底生調査回"), QStringLiteral("T_底生調査回_ダム湖"), QStringLiteral("T_底生調査回状況"), QStringLiteral("T_底生調査箇所"),
          QStringLiteral("T_底生調査箇所_ダム湖"), QStringLiteral("T_底生調査結果"), QStringLiteral("T_底生調査結果_ダム湖"), QStringLiteral("T_底生調査設定"),
          QStringLiteral("T_プランクトン調査回"), QStringLiteral("T_プランクトン調査方法"), QStringLiteral("T_プランクトン調査結果"),
          QStringLiteral("T_プランクトン調査設定"), QStringLiteral("T_調査担当者一覧")}) {
        TableRegistryRow row;
        EXPECT_EQ(LookupTableRegistry(t, row), 1) << t.toStdString();
    }
}

}  // namespace
