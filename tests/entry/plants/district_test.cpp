// The flora district form of both editions as a person uses it: adding,
// selecting, saving and deleting districts, the section → river rule, the
// hidden dam fields, the checks and the failures that must leave data whole.

#include "PlantFixture.h"
#include "entry/plants/PlantDistrictForm.h"
#include "foundation/UpdateNotices.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/SpreadGrid.h"
#include "projects/NumberDialog.h"
#include "support/GridTyping.h"
#include "support/ModalDriver.h"
#include "support/GridColors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace fendle;
using fendle::test::OnModal;
using fendle::test::ScriptedMessages;

namespace {


// Works the flora district form through its widgets and then checks the tables, the grid colours
// and SurveyContext, which holds the current district number. Tests normally store districts with
// district(), open the form with open(), then edit, save or delete. ScriptedMessages stands in for
// the message boxes: answers are queued before the action that raises a box, and the count and
// last text are checked afterwards. The failure tests rename a table while the form is open and
// rename it back before counting rows.
class FloraDistrictTest : public fendle::test::PlantFixture {
protected:
    void SetUp() override
    {
        PlantFixture::SetUp();
    }
    // Opens the project, adds the sections and only then shows the form, so they exist when it
    // loads. It inserts the sections on every call, so a test that reopens the form calls show
    // directly.
    Syo_G_Tiku_Sou* open(bool dam)
    {
        openProject(1, dam);
        // Sections: 上流 covers 石狩川 and a river outside the project's water system.
        for (const auto& [river, order, name] : std::vector<std::tuple<int, int, QString>>{
                 {kIshikari, 1, QStringLiteral("上流")}, {990101, 2, QStringLiteral("上流")}, {kSorachi, 3, QStringLiteral("下流")}})
            exec(QStringLiteral("INSERT INTO T_区間設定 (業務コード, 河川コード, 整列番号, 環境区分) VALUES (?, ?, ?, ?)"),
                 {Value(kProject), Value(river), Value(order), Value(name)});
        return show<Syo_G_Tiku_Sou>(kStageField);
    }
    // Stores a complete row apart from the section, so a test that wants to save it must choose
    // one first. district(2) gives the number P-2 and the name 地区2, and later checks look for
    // these names.
    void district(int d, const QString& number = QString())
    {
        exec(QStringLiteral("INSERT INTO T_植物相調査地区 (業務コード, 調査地区, 河川コード, 地区番号, 地区名, 距離1, 距離2, 左右岸コード) "
                            "VALUES (?, ?, ?, ?, ?, 1.5, 2.5, 1)"),
             {Value(kProject), Value(d), Value(kIshikari), Value(number.isEmpty() ? QStringLiteral("P-%1").arg(d) : number),
              Value(QStringLiteral("地区%1").arg(d))});
        stamp(QStringLiteral("T_植物相調査地区"));
    }
    void add(Syo_G_Tiku_Sou* f, int no)
    {
        // The handler is registered before the click because the dialog is modal: the click does
        // not return until something has answered it.
        OnModal<All_AddData>([no](All_AddData* d) {
            d->imNumber1[0]->SetStoredValue(Value(no));
            QTest::mouseClick(d->Command1[0], Qt::LeftButton);
        });
        QTest::mouseClick(f->Command2, Qt::LeftButton);
    }
    static void choose(QComboBox* c, const QString& text)
    {
        const int i = c->findText(text);
        // findText gives -1 for a missing entry. A fatal assertion leaves only this helper, not
        // the test that called it.
        ASSERT_GE(i, 0) << text.toStdString();
        c->setCurrentIndex(i);
        // setCurrentIndex does not emit activated, so the form's reaction to a user's choice is
        // triggered by hand.
        Q_EMIT c->activated(i);
    }
    // Sets the section, the district number and the name. It overwrites Text3 and Text4, so a test
    // with its own text there has to enter it after this call. For the dam edition the first entry
    // is taken, whatever it is called.
    void fillRequired(Syo_G_Tiku_Sou* f, bool dam)
    {
        if (dam) choose(f->Cmb_Judan_Kubun, f->Cmb_Judan_Kubun->itemText(0));
        else choose(f->Cmb_Judan_Kubun, QStringLiteral("上流"));
        f->Text3->setText(QStringLiteral("St.5"));
        f->Text4->setText(QStringLiteral("当別"));
    }
    long districtRows(int d)
    {
        return count(QStringLiteral("SELECT Count(*) FROM T_植物相調査地区 WHERE 業務コード = ? AND 調査地区 = ?"), {Value(kProject), Value(d)});
    }
    // Grid rows count from 1. Stored district 1 and added district 4 give the list 1, 4.
    static QStringList gridTexts(const Syo_G_Tiku_Sou* f)
    {
        QStringList out;
        for (int r = 1; r <= f->SS_Tiku->MaxRows(); ++r) out << f->SS_Tiku->GetText(1, r);
        return out;
    }
};

TEST_F(FloraDistrictTest, AddedDistrictIsWhiteUntilSavedWithItsSectionAndRiver)
{
    ScriptedMessages boxes;
    auto* f = open(false);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("植物相地区データ入力"));
    // With no district in the list there is nothing to edit or delete, so the input frame and the
    // delete button start disabled.
    EXPECT_EQ(f->SS_Tiku->MaxRows(), 0);
    EXPECT_FALSE(f->Frame1->isEnabled());
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    // The number enters the list and becomes current at once, but it has no stored row yet, which
    // the white background tells.
    add(f, 3);
    ASSERT_EQ(gridTexts(f), QStringList{QStringLiteral("3")});
    EXPECT_EQ(SurveyContext.調査地区, 3);
    EXPECT_EQ(f->SS_Tiku->RowBackColor(1), kWhite);
    EXPECT_TRUE(f->Frame1->isEnabled());
    EXPECT_FALSE(f->Combo2->isEnabled());  // no section yet

    // The section gives its rivers of the project's water system, the first chosen.
    choose(f->Cmb_Judan_Kubun, QStringLiteral("上流"));
    EXPECT_TRUE(f->Combo2->isEnabled());
    // 上流 has two rows in T_区間設定, but river 990101 lies outside the project's water system and is
    // dropped, leaving one.
    EXPECT_EQ(f->Combo2->count(), 1);
    EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("石狩川"));
    // Changing the section must replace the river list too; otherwise 石狩川 would be saved with 下流.
    choose(f->Cmb_Judan_Kubun, QStringLiteral("下流"));
    EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("空知川"));
    f->Text3->setText(QStringLiteral("St.3"));
    f->Text4->setText(QStringLiteral("滝川"));
    f->Check1->setChecked(true);
    TypeBox(f->ImNumber1[0], QStringLiteral("10.0"));
    TypeBox(f->ImNumber1[1], QStringLiteral("12.5"));
    TypeBox(f->ImNumber2, QStringLiteral("800"));
    // The sixth position is "その他": only then the free text is open.
    EXPECT_FALSE(f->Text1->isEnabled());
    // Fatal, because the next lines use index 5, the sixth entry counted from 0.
    ASSERT_GE(f->Combo3->count(), 6);
    EXPECT_EQ(f->Combo3->itemText(5), QStringLiteral("その他"));
    f->Combo3->setCurrentIndex(5);
    EXPECT_TRUE(f->Text1->isEnabled());
    f->Text1->setText(QStringLiteral("中州"));
    f->Txt_Konkyo->setText(QStringLiteral("代表的な河畔林"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    screenshot(f, QStringLiteral("Syo_G_Tiku_Sou_river.png"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    // The text is guarded by the count so that last() is never asked of an empty list.
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->SS_Tiku->RowBackColor(1), kStored);

    auto rs = db.input().OpenRecordset(QStringLiteral("SELECT * FROM T_植物相調査地区 WHERE 業務コード = ? AND 調査地区 = 3"), kRsReadOnly,
                                       {Value(kProject)});
    ASSERT_FALSE(rs->Eof());
    // The section's code was not set by the test's insert, so it is looked up by name instead of
    // being written as a number.
    const int32_t section = vb::CLng(db.input().Scalar(
        QStringLiteral("SELECT 区分コード FROM T_区間設定 WHERE 業務コード = ? AND 環境区分 = '下流'"), {Value(kProject)}));
    EXPECT_EQ(rs->Fields(QStringLiteral("河川環境縦断区分")).Lng(), section);
    EXPECT_EQ(rs->Fields(QStringLiteral("河川コード")).Lng(), kSorachi);
    EXPECT_EQ(rs->Fields(QStringLiteral("地区番号")).Str(), QStringLiteral("St.3"));
    EXPECT_EQ(rs->Fields(QStringLiteral("総合調査地区")).Lng(), 1);
    EXPECT_DOUBLE_EQ(rs->Fields(QStringLiteral("距離2")).Dbl(), 12.5);
    EXPECT_EQ(rs->Fields(QStringLiteral("河床勾配")).Lng(), 800);
    // The stored value is the entry's code and not its place in the list: index 5 is saved as 99.
    EXPECT_EQ(rs->Fields(QStringLiteral("左右岸コード")).Lng(), 99);  // "その他"
    EXPECT_EQ(rs->Fields(QStringLiteral("位置その他")).Str(), QStringLiteral("中州"));
    // A text left blank is stored as Null, not as an empty string.
    EXPECT_TRUE(rs->Fields(QStringLiteral("特徴")).Value().isNull());
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_データ更新日 WHERE 業務コード = ? AND テーブル番号 = 3028"), {Value(kProject)}), 1);

    // Reopened, the district shows what was saved.
    f->close();
    // Shown directly, since open() would insert the sections a second time.
    auto* again = show<Syo_G_Tiku_Sou>(kStageField);
    EXPECT_EQ(again->Cmb_Judan_Kubun->currentText(), QStringLiteral("下流"));
    EXPECT_EQ(again->Combo2->currentText(), QStringLiteral("空知川"));
    EXPECT_EQ(again->Text1->text(), QStringLiteral("中州"));
    // Filling the boxes from the stored row must not count as an edit, so the save button stays
    // disabled.
    EXPECT_FALSE(again->Command1[0]->isEnabled());
}

TEST_F(FloraDistrictTest, DamEditionHidesTheRiverFieldsAndStoresZeroAndMinusOne)
{
    ScriptedMessages boxes;
    auto* f = open(true);
    EXPECT_FALSE(f->Combo3->isVisible());
    EXPECT_FALSE(f->ImNumber1[0]->isVisible());
    EXPECT_FALSE(f->ImNumber2->isVisible());
    EXPECT_FALSE(f->Check1->isVisible());
    EXPECT_EQ(f->LblSection->text(), QStringLiteral("ダム湖環境エリア区分"));
    add(f, 1);
    // fillRequired takes entry 0 in this edition, so an empty list must stop the test here.
    ASSERT_GT(f->Cmb_Judan_Kubun->count(), 0);
    fillRequired(f, true);
    // Choosing an area chooses the first project river.
    EXPECT_EQ(f->Combo2->currentIndex(), 0);
    screenshot(f, QStringLiteral("Syo_G_Tiku_Sou_dam.png"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    auto rs = db.input().OpenRecordset(QStringLiteral("SELECT * FROM T_植物相調査地区 WHERE 業務コード = ? AND 調査地区 = 1"), kRsReadOnly,
                                       {Value(kProject)});
    ASSERT_FALSE(rs->Eof());
    // The combo entry carries the code that goes into the column, not its text.
    EXPECT_EQ(rs->Fields(QStringLiteral("河川環境縦断区分")).Lng(), f->Cmb_Judan_Kubun->itemData(0).toInt());
    // The hidden distances and the hidden check box are written as 0, whereas the hidden slope is
    // Null.
    for (const char* zero : {"距離1", "距離2", "総合調査地区"})
        EXPECT_EQ(rs->Fields(QString::fromUtf8(zero)).Dbl(), 0.0) << zero;
    EXPECT_TRUE(rs->Fields(QStringLiteral("河床勾配")).IsNull());  // hidden, so not measured
    // With the position list hidden the code is -1, which keeps it apart from the 99 that stands
    // for その他 in the river edition.
    EXPECT_EQ(rs->Fields(QStringLiteral("左右岸コード")).Lng(), -1);
}

TEST_F(FloraDistrictTest, DistrictCodeOfTwentySixFullWidthCharactersIsRefused)
{
    district(1);
    ScriptedMessages boxes;
    auto* f = open(false);
    // Both characters of the line break are dropped as the text is set, and the parts on either
    // side are joined.
    f->Text4->setText(QStringLiteral("上流\r\n地区"));
    EXPECT_EQ(f->Text4->text(), QStringLiteral("上流地区"));
    fillRequired(f, false);
    // Entered after fillRequired, which would otherwise put St.5 back. 26 is one above the limit
    // of 25.
    f->Text3->setText(QString(26, QChar(0x3042)));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("(26)文字のデータが入力されました。\r\n全角(25)文字に制限されています。"));
    // A refused save leaves the edit pending, so the person can shorten the text and try again.
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    f->Text3->setText(QString(25, QChar(0x3042)));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    // Still the one message from before: exactly 25 characters pass.
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_植物相調査地区 WHERE 地区番号 = ?"), {Value(QString(25, QChar(0x3042)))}), 1);
}

TEST_F(FloraDistrictTest, CancelOnTheSaveQuestionKeepsTheDistrictAndItsEdits)
{
    district(1);
    district(2);
    ScriptedMessages boxes;
    auto* f = open(false);
    f->Text4->setText(QStringLiteral("書き換え"));
    // Queued first, because the question appears while SetActiveCell is still running.
    boxes.answer(vbCancel);
    f->SS_Tiku->SetActiveCell(1, 2);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, QStringLiteral("保存確認"));
    // The grid had been asked to move to row 2. Cancel must bring back the row, the text and the
    // current number together, or the edits would belong to the wrong district.
    EXPECT_EQ(f->SS_Tiku->ActiveRow(), 1);
    EXPECT_EQ(f->Text4->text(), QStringLiteral("書き換え"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_EQ(SurveyContext.調査地区, 1);
}

TEST_F(FloraDistrictTest, DeletingAnUnsavedDistrictStillRemovesItsSettingsAndRoundStaff)
{
    district(1);
    ScriptedMessages boxes;
    auto* f = open(false);
    add(f, 4);
    ASSERT_EQ(SurveyContext.調査地区, 4);
    // Left over under number 4: a survey setting, round staff and an interview person.
    exec(QStringLiteral("INSERT INTO T_植物相調査設定 (業務コード, 調査地区, 調査回) VALUES (?, 4, 1)"), {Value(kProject)});
    // The staff table is shared by several kinds of entry. This row has round 1 and table number
    // 3029 and must go; the next has no round and number 12 and must stay, so deleting by district
    // number alone would be wrong.
    exec(QStringLiteral("INSERT INTO T_調査担当者一覧 (業務コード, 調査地区, 調査回, テーブル番号, 氏名, 整列番号) VALUES (?, 4, 1, 3029, '植田', 1)"),
         {Value(kProject)});
    exec(QStringLiteral("INSERT INTO T_調査担当者一覧 (業務コード, 調査地区, テーブル番号, 氏名, 整列番号) VALUES (?, 4, 12, '聞取', 1)"),
         {Value(kProject)});
    // An unsaved edit is pending as well, so the delete has to work without a stored district row.
    f->Text4->setText(QStringLiteral("未保存"));
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("調査地区[4]を削除します。"));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_植物相調査設定 WHERE 調査地区 = 4")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_調査担当者一覧 WHERE 調査地区 = 4 AND テーブル番号 = 3029")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_調査担当者一覧 WHERE 調査地区 = 4 AND テーブル番号 = 12")), 1);
    // The number stays listed, white; district 1 is untouched.
    EXPECT_EQ(gridTexts(f), (QStringList{QStringLiteral("1"), QStringLiteral("4")}));
    EXPECT_EQ(f->SS_Tiku->RowBackColor(2), kWhite);
    EXPECT_EQ(districtRows(1), 1);
    // The pending edit is dropped along with the delete.
    EXPECT_FALSE(f->Command1[0]->isEnabled());
}

TEST_F(FloraDistrictTest, DeletingTheLastDistrictClosesTheMenuStepsAgain)
{
    // open() is not used here, because the form must be opened from the menu for the menu to be
    // updated when it closes.
    openProject(1, false);
    district(1);
    exec(QStringLiteral("INSERT INTO T_植物時期設定 (業務コード, 調査回, 季節コード, 調査時期) VALUES (?, 1, 1, '5月')"), {Value(kProject)});
    stamp(QStringLiteral("T_植物時期設定"));
    exec(QStringLiteral("INSERT INTO T_植物相調査回 (業務コード, 調査地区, 調査回, 季節コード, GISリンクキー) VALUES (?, 1, 1, 1, 'RSF0001')"),
         {Value(kProject)});
    stamp(QStringLiteral("T_植物相調査回"));
    exec(QStringLiteral("INSERT INTO T_植物相調査設定 (業務コード, 調査地区, 調査回) VALUES (?, 1, 1)"), {Value(kProject)});
    // Results are tied to a district only through 調査設定ID, so the id is taken from the setting just
    // inserted, and the delete has to reach them the same way.
    exec(QStringLiteral("INSERT INTO T_植物相調査結果 (調査設定ID, 種名) SELECT 調査設定ID, 'ヨシ' FROM T_植物相調査設定"));
    ScriptedMessages boxes;
    auto* menu = show<Syo_M_Genti>(kStageField);
    // Checked beforehand, so that finding these steps closed at the end proves a change.
    for (int i : {16, 1, 2}) ASSERT_TRUE(menu->Command1(i)->isEnabled()) << i;
    menu->Command1(0)->click();
    auto* f = qobject_cast<Syo_G_Tiku_Sou*>(FindOpenForm(QStringLiteral("Syo_G_Tiku_Sou")));
    ASSERT_NE(f, nullptr);
    // The menu is locked while the district form is open and comes back when it closes.
    EXPECT_FALSE(menu->isEnabled());
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    for (const char* t : {"T_植物相調査地区", "T_植物相調査回", "T_植物相調査設定", "T_植物相調査結果"}) EXPECT_EQ(rows(QString::fromUtf8(t)), 0) << t;
    // The season setting has no district number; it belongs to the project and outlives its
    // districts.
    EXPECT_EQ(rows(QStringLiteral("T_植物時期設定")), 1);
    f->close();
    EXPECT_TRUE(menu->isEnabled());
    // The steps that depend on districts close again, while the district step itself stays open so
    // that a new one can be added.
    for (int i : {16, 1, 2}) EXPECT_FALSE(menu->Command1(i)->isEnabled()) << i;
    EXPECT_TRUE(menu->Command1(0)->isEnabled());
}

TEST_F(FloraDistrictTest, StoredRowWithoutRiverOrSectionStillLoads)
{
    exec(QStringLiteral("INSERT INTO T_植物相調査地区 (業務コード, 調査地区, 地区番号, 地区名) VALUES (?, 1, 'A', '河川なし')"), {Value(40003)});
    ScriptedMessages boxes;
    auto* f = open(false);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(f->Text4->text(), QStringLiteral("河川なし"));
    // -1 is Qt's value for no selection: a missing river is shown as missing and not replaced by
    // the first in the list.
    EXPECT_EQ(f->Combo2->currentIndex(), -1);
}

TEST_F(FloraDistrictTest, SaveOnATableThatCannotBeOpenedFailsAndKeepsTheEdits)
{
    district(1);
    ScriptedMessages boxes;
    auto* f = open(false);
    fillRequired(f, false);
    f->Text4->setText(QStringLiteral("書き換え"));
    // Emptied after the form is open, so any row found later can only come from the failed save.
    exec(QStringLiteral("DELETE FROM T_データ更新日"));
    // Renaming the table makes the save fail inside the database while the data itself stays
    // whole. It gets its name back before the rows are counted.
    exec(QStringLiteral("ALTER TABLE T_植物相調査地区 RENAME TO T_植物相調査地区_退避"));
    // Several refusals are queued because the number of error boxes is not fixed; the check below
    // asks only for at least one.
    boxes.answer(vbNo).answer(vbNo).answer(vbNo);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    exec(QStringLiteral("ALTER TABLE T_植物相調査地区_退避 RENAME TO T_植物相調査地区"));
    EXPECT_GE(boxes.count(), 1);
    // The old name is still stored, while the form keeps the new text and an enabled save button,
    // so nothing typed is lost.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_植物相調査地区 WHERE 地区名 = '地区1'")), 1);
    EXPECT_EQ(rows(QStringLiteral("T_データ更新日")), 0);
    EXPECT_EQ(f->Text4->text(), QStringLiteral("書き換え"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
}

TEST_F(FloraDistrictTest, FailedStaffDeleteRemovesNothingOfTheDistrict)
{
    district(1);
    exec(QStringLiteral("INSERT INTO T_植物相調査回 (業務コード, 調査地区, 調査回, GISリンクキー) VALUES (?, 1, 1, 'RSF0001')"), {Value(kProject)});
    exec(QStringLiteral("INSERT INTO T_植物相調査設定 (業務コード, 調査地区, 調査回) VALUES (?, 1, 1)"), {Value(kProject)});
    ScriptedMessages boxes;
    auto* f = open(false);
    // Only the staff table is made unavailable, so the other tables could still be deleted from.
    // This shows whether the delete is all or nothing.
    exec(QStringLiteral("ALTER TABLE T_調査担当者一覧 RENAME TO T_調査担当者一覧_退避"));
    // OK confirms the delete; the rest answer the error boxes that follow.
    boxes.answer(vbOK).answer(vbNo).answer(vbNo).answer(vbNo);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    exec(QStringLiteral("ALTER TABLE T_調査担当者一覧_退避 RENAME TO T_調査担当者一覧"));
    // One box for the confirmation and at least one for the failure.
    EXPECT_GE(boxes.count(), 2);
    EXPECT_EQ(districtRows(1), 1);
    EXPECT_EQ(rows(QStringLiteral("T_植物相調査回")), 1);
    EXPECT_EQ(rows(QStringLiteral("T_植物相調査設定")), 1);
    // The grid must agree with the tables: the district is still stored, so its row keeps that
    // colour.
    EXPECT_EQ(f->SS_Tiku->RowBackColor(1), kStored);
}

}  // namespace
