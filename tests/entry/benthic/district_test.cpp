// The benthic district form of both editions as a person uses it: adding,
// selecting, saving and deleting districts, the sheet and field rules, the
// checks, and the failures that must leave data whole.

#include "entry/benthic/BenthicFixture.h"
#include "entry/benthic/DistrictForm.h"
#include "foundation/UpdateNotices.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/SpreadGrid.h"
#include "support/GridTyping.h"
#include "support/NumberBoxes.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

using namespace fendle;
using fendle::test::ScriptedMessages;
using fendle::test::TypeBox;

namespace {

// Each test writes its rows by SQL, opens the form over them, works the widgets and reads the
// tables back. The add dialog and the delete hook are set on DistrictForm itself, not on one
// window, so they are shared between tests and cleared after each.
class BenthicDistrictTest : public fendle::test::BenthicFixture {
protected:
    void TearDown() override
    {
        // Done here rather than at the end of a test because a failed ASSERT leaves the test body
        // early. A hook left set would make the delete of a later test throw.
        DistrictForm::SetAddNumberDialog({});
        DistrictForm::SetDeleteHook({});
        BenthicFixture::TearDown();
    }
    // Comes first in each test: open() prepares the database that the inserts here and in
    // district() write to.
    void start(bool dam)
    {
        open(2, dam);
        // Sections of the river edition: 上流 on 多摩川, 下流 on 浅川.
        for (const auto& [code, river, name] : std::vector<std::tuple<int, int, QString>>{{1, 100, QStringLiteral("上流")}, {2, 200, QStringLiteral("下流")}})
            exec(QStringLiteral("INSERT INTO T_区間設定 (業務コード, 区分コード, 河川コード, 整列番号, 環境区分) VALUES (?, ?, ?, ?, ?)"),
                 {Value(kProject), Value(code), Value(river), Value(code), Value(name)});
    }
    // Writes a complete stored district, skipping the form. With d = 3 it is numbered St.3 and
    // named 地区3, in section 1 on river 100, with segment code 2, river form code 3, and no tidal
    // flat (0, with -1 for no material). In the dam edition flag 0 shows as sheet 1-2 and flag 1
    // as sheet 1-1.
    void district(int32_t project, int d, int flag = 0)
    {
        exec(QStringLiteral("INSERT INTO T_底生調査地区 (業務コード, 調査地区, Flag, 河川環境縦断区分, 河川コード, 地区番号, 地区名, セグメント区分コード, "
                            "汽水域の有無, 河川形態コード, 干潟の有無, 干潟の河床材料コード) VALUES (?, ?, ?, 1, 100, ?, ?, 2, 1, 3, 0, -1)"),
             {Value(project), Value(d), Value(flag), Value(QStringLiteral("St.%1").arg(d)), Value(QStringLiteral("地区%1").arg(d))});
    }
    // The table name is joined into the SQL because a name cannot be bound as a parameter. It
    // works for a table that has both 業務コード and 調査地区, which includes the staff list.
    long districtRows(const QString& table, int32_t project, int d)
    {
        return count(QStringLiteral("SELECT Count(*) FROM ") + table + QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = ?"),
                     {Value(project), Value(d)});
    }
    // Reads column 1, the district numbers, from top to bottom; grid rows count from 1. The result
    // shows the order of the list as well as its content.
    static QStringList gridTexts(const DistrictForm* f)
    {
        QStringList out;
        for (int r = 1; r <= f->SS_Tiku->MaxRows(); ++r) out << f->SS_Tiku->GetText(1, r);
        return out;
    }
    // Replaces the number dialog with one that accepts at once and hands back no. It must be set
    // before Command2 is clicked. The number is captured by value because the lambda runs after
    // this function has returned.
    void addNumber(int32_t no)
    {
        DistrictForm::SetAddNumberDialog([no](QWidget*, const std::vector<int32_t>&, int32_t& out) {
            out = no;
            return true;
        });
    }
};

TEST_F(BenthicDistrictTest, NewProjectOffersOnlyAdding)
{
    start(false);
    ScriptedMessages boxes;
    auto* f = show<Tei_G_Tiku>(kStageField);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("底生地区データ入力"));
    EXPECT_EQ(f->SS_Tiku->MaxRows(), 0);
    EXPECT_FALSE(f->Frame1->isEnabled());
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_TRUE(f->Command2->isEnabled());
    // Combo5 chooses the survey sheet and shows in the dam edition only; Check1 is the reverse, as
    // the dam test below confirms.
    EXPECT_FALSE(f->Combo5->isVisible());
    EXPECT_TRUE(f->Check1->isVisible());
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(BenthicDistrictTest, AClearedDistanceIsStoredAsZero)
{
    start(false);
    // The helper is given a label and box for each distance, a reset, a way to open the form and a
    // reader. The label is also the column name that the reader puts into its SELECT, so it must
    // match the table's column exactly.
    test::ClearEachNumberBoxAndSave<Tei_G_Tiku>(
        {{"距離1", [](Tei_G_Tiku* f) { return f->imNumber1[0]; }},
         {"距離2", [](Tei_G_Tiku* f) { return f->imNumber1[1]; }}},
        [this] {
            // Starts from a fresh row with 1.5 and 2.5, so a zero read back can only come from the
            // save and not from the box tested before.
            exec(QStringLiteral("DELETE FROM T_底生調査地区"));
            district(kProject, 1);
            exec(QStringLiteral("UPDATE T_底生調査地区 SET 距離1 = 1.5, 距離2 = 2.5, 河床勾配 = 500"));
        },
        [this] { return show<Tei_G_Tiku>(kStageField); },
        [this](const char* column) {
            return vb::CDbl(db.input().Scalar(QStringLiteral("SELECT ") + QString::fromUtf8(column) +
                                                  QStringLiteral(" FROM T_底生調査地区 WHERE 業務コード = ? AND 調査地区 = 1"),
                                              {Value(kProject)}));
        });
}

TEST_F(BenthicDistrictTest, AddingThreeToOneAndFiveSelectsItEmpty)
{
    start(false);
    district(kProject, 1);
    district(kProject, 5);
    addNumber(3);
    ScriptedMessages boxes;
    auto* f = show<Tei_G_Tiku>(kStageField);
    // Opening the form selects the first district, so its fields are filled before anything is
    // added. Clearing them for district 3 is therefore a real change.
    EXPECT_EQ(f->Text3->text(), QStringLiteral("St.1"));
    EXPECT_EQ(f->Cmb_Judan_Kubun->currentText(), QStringLiteral("上流"));
    EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("多摩川"));
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    // The new number is put in its numeric place, not at the end, so district 5 moves from row 2
    // to row 3.
    EXPECT_EQ(gridTexts(f), (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("5")}));
    EXPECT_EQ(f->SS_Tiku->ActiveRow(), 2);
    // The survey context shared with the rest of the program must follow the selection, even for a
    // district that is not stored yet.
    EXPECT_EQ(SurveyContext.調査地区, 3);
    EXPECT_TRUE(f->Text3->text().isEmpty());
    EXPECT_EQ(f->Cmb_Judan_Kubun->currentIndex(), -1);
    EXPECT_EQ(f->Combo1->currentIndex(), -1);
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    // White marks a number that is only listed, lilac one with a stored row. District 3 stays
    // white because adding writes nothing to the table.
    EXPECT_EQ(f->SS_Tiku->RowBackColor(2), QColor(255, 255, 255));
    EXPECT_EQ(f->SS_Tiku->RowBackColor(1), QColor(192, 192, 255));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(BenthicDistrictTest, SavingWritesCodesAndRefusesAnOverlongOther)
{
    start(false);
    addNumber(2);
    ScriptedMessages boxes;
    auto* f = show<Tei_G_Tiku>(kStageField);
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    choose(f->Cmb_Judan_Kubun, QStringLiteral("下流"));
    // Picking a section also picks its river: 下流 is section 2, which start() placed on river 200,
    // 浅川.
    EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("浅川"));  // the section's river
    TypeBox(f->Text3, QStringLiteral("St.2"));
    TypeBox(f->Text4, QStringLiteral("日野橋"));
    // A pasted line break leaves the name at once.
    f->Text4->setText(QStringLiteral("日野\r\n橋"));
    EXPECT_EQ(f->Text4->text(), QStringLiteral("日野橋"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());

    // その他 opens with the 7th segment entry only; 21 bytes are refused.
    EXPECT_FALSE(f->Text2->isEnabled());
    // Index 6 is the seventh entry, counting from 0.
    f->Combo1->setCurrentIndex(6);
    EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("その他"));
    ASSERT_TRUE(f->Text2->isEnabled());
    // Ten full-width characters at two bytes each and one half-width letter make 21 bytes. The
    // message counts in full-width characters, hence 10.5.
    f->Text2->setText(QStringLiteral("ああああああああああa"));  // 21 bytes
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("(10.5)文字のデータが入力されました。"))) << boxes.last().text.toStdString();
    // District 2 so far exists only in the grid, so a count of 0 shows that the check stopped the
    // save before its INSERT.
    EXPECT_EQ(districtRows(QStringLiteral("T_底生調査地区"), kProject, 2), 0);

    // An empty segment is stored as -1, the tidal flat as 1 with its material.
    f->Combo1->setCurrentIndex(-1);
    // Leaving その他 also empties its text, so the 21 bytes no longer stand in the way of the next
    // save.
    EXPECT_FALSE(f->Text2->isEnabled());
    EXPECT_TRUE(f->Text2->text().isEmpty());
    EXPECT_FALSE(f->Combo6->isEnabled());
    f->Check3->setChecked(true);
    ASSERT_TRUE(f->Combo6->isEnabled());
    // A list index is not the stored code: index 5, the entry that opens Text5, is read back below
    // as 99.
    f->Combo6->setCurrentIndex(5);
    ASSERT_TRUE(f->Text5->isEnabled());
    f->Text5->setText(QStringLiteral("貝殻"));
    f->Check2->setChecked(true);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    // Still the one message from the refused save, so the second save went through without a word.
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    // Reads one column from the table itself, so the checks below see what was stored and not what
    // the form still shows.
    auto row = [&](const QString& c) {
        return db.input().Scalar(QStringLiteral("SELECT ") + c + QStringLiteral(" FROM T_底生調査地区 WHERE 業務コード = ? AND 調査地区 = 2"), {Value(kProject)});
    };
    EXPECT_EQ(vb::CLng(row(QStringLiteral("セグメント区分コード"))), -1);
    EXPECT_EQ(vb::CLng(row(QStringLiteral("河川環境縦断区分"))), 2);
    EXPECT_EQ(vb::CLng(row(QStringLiteral("河川コード"))), 200);
    EXPECT_EQ(vb::CStr(row(QStringLiteral("地区名"))), QStringLiteral("日野橋"));
    EXPECT_EQ(vb::CLng(row(QStringLiteral("干潟の有無"))), 1);
    EXPECT_EQ(vb::CLng(row(QStringLiteral("干潟の河床材料コード"))), 99);
    EXPECT_EQ(vb::CStr(row(QStringLiteral("干潟の河床材料その他"))), QStringLiteral("貝殻"));
    EXPECT_EQ(vb::CLng(row(QStringLiteral("感潮の有無"))), 1);
    // A combo left without a choice is stored as -1, while an unticked check box is stored as 0;
    // the two must not be mixed up when the row is loaded.
    EXPECT_EQ(vb::CLng(row(QStringLiteral("汽水域の有無"))), -1);
    EXPECT_EQ(vb::CLng(row(QStringLiteral("Flag"))), 0);
    // The emptied text is stored as Null, not as an empty string.
    EXPECT_TRUE(row(QStringLiteral("セグメント区分その他")).isNull());
    EXPECT_TRUE(stamped(QStringLiteral("T_底生調査地区")));
    EXPECT_EQ(f->SS_Tiku->RowBackColor(1), QColor(192, 192, 255));
}

TEST_F(BenthicDistrictTest, DamSheetsSetTheFieldsAndTheAreaLists)
{
    start(true);
    district(kProject, 1, 0);
    ScriptedMessages boxes;
    auto* f = show<Tei_G_Tiku>(kStageField);
    EXPECT_TRUE(f->Combo5->isVisible());
    EXPECT_FALSE(f->Check1->isVisible());
    EXPECT_EQ(f->Combo5->currentText(), QStringLiteral("現地調査様式1-2"));
    EXPECT_EQ(items(f->Cmb_Judan_Kubun), (QStringList{QStringLiteral("流入河川"), QStringLiteral("下流河川"), QStringLiteral("その他")}));
    // The number in an entry's name is not its code: district() stored segment code 2, and the
    // form shows セグメント1.
    EXPECT_EQ(f->Combo1->currentText(), QStringLiteral("セグメント1"));
    EXPECT_FALSE(f->Text7->isEnabled());
    screenshot(f, QStringLiteral("Tei_G_Tiku_dam_sheet12.png"));

    // Sheet 1-1: the river profile is emptied and locked; the position opens.
    f->Combo5->setCurrentIndex(0);
    // The same combo gets another list with each sheet, so a section code means something only
    // together with Flag: code 2 is 下流河川 on sheet 1-2 but ダム湖周辺 on sheet 1-1.
    EXPECT_EQ(items(f->Cmb_Judan_Kubun), (QStringList{QStringLiteral("ダム湖"), QStringLiteral("ダム湖周辺"), QStringLiteral("その他")}));
    for (QWidget* w : std::initializer_list<QWidget*>{f->Combo1, f->Combo3, f->Combo4, f->Check2, f->Check3, f->ImNumber2, f->Text2})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(f->Combo1->currentIndex(), -1);
    EXPECT_EQ(f->Combo4->currentIndex(), -1);
    // The two distances belong to both sheets and stay open; they are locked only when no sheet is
    // chosen.
    EXPECT_TRUE(f->imNumber1[0]->isEnabled());
    ASSERT_TRUE(f->Text7->isEnabled());
    f->Text6->setText(QStringLiteral("愛川町"));
    f->Text7->setText(QStringLiteral("35.5"));
    screenshot(f, QStringLiteral("Tei_G_Tiku_dam_sheet11.png"));
    // Back to 1-2: the position is emptied again.
    f->Combo5->setCurrentIndex(1);
    // Switching sheets drops the values of the sheet that is left. The 35.5 typed above is gone,
    // so the position has to be typed again before the save below.
    EXPECT_TRUE(f->Text7->text().isEmpty());
    EXPECT_TRUE(f->Text6->text().isEmpty());
    EXPECT_FALSE(f->Text7->isEnabled());
    EXPECT_TRUE(f->Combo1->isEnabled());

    // Saved as sheet 1-1: Flag 1, the lake area's code, the first river.
    f->Combo5->setCurrentIndex(0);
    choose(f->Cmb_Judan_Kubun, QStringLiteral("ダム湖周辺"));
    EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("多摩川"));
    f->Text8->setText(QStringLiteral("139.2"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0);
    auto row = [&](const QString& c) {
        return db.input().Scalar(QStringLiteral("SELECT ") + c + QStringLiteral(" FROM T_底生調査地区 WHERE 業務コード = ? AND 調査地区 = 1"), {Value(kProject)});
    };
    EXPECT_EQ(vb::CLng(row(QStringLiteral("Flag"))), 1);
    EXPECT_EQ(vb::CLng(row(QStringLiteral("河川環境縦断区分"))), 2);
    // The row held segment code 2 until now. Sheet 1-1 emptied the combo, and the save wrote that
    // over the old code.
    EXPECT_EQ(vb::CLng(row(QStringLiteral("セグメント区分コード"))), -1);
    EXPECT_EQ(vb::CStr(row(QStringLiteral("経度"))), QStringLiteral("139.2"));

    // With no sheet the distances are locked at 0 and the check asks for one.
    f->Combo5->setCurrentIndex(-1);
    // Taking the sheet away counts as an edit, so the save button is on again and the click below
    // reaches the check.
    EXPECT_FALSE(f->imNumber1[0]->isEnabled());
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("データを入力して下さい。"));
}

TEST_F(BenthicDistrictTest, SheetIsLockedByARoundOfEitherTable)
{
    start(true);
    // District 2 gets Flag 1, the lake sheet; 1 and 3 get Flag 0. Below, district 1 receives a
    // river round, 2 a lake round and 3 none, so both tables and the free case are covered.
    for (int d : {1, 2, 3}) district(kProject, d, d == 2 ? 1 : 0);
    exec(QStringLiteral("INSERT INTO T_底生調査回 (業務コード, 調査地区, 調査回) VALUES (?, 1, 1)"), {Value(kProject)});
    exec(QStringLiteral("INSERT INTO T_底生調査回_ダム湖 (業務コード, 調査地区, 調査回) VALUES (?, 2, 1)"), {Value(kProject)});
    ScriptedMessages boxes;
    auto* f = show<Tei_G_Tiku>(kStageField);
    // District 1 is selected on opening, and its river round locks the sheet.
    EXPECT_FALSE(f->Combo5->isEnabled());
    // Select takes the row first and then the column, the other way round from GetText(column,
    // row). This is row 2, district 2.
    f->SS_Tiku->Select(2, 1);
    EXPECT_EQ(f->Combo5->currentText(), QStringLiteral("現地調査様式1-1"));
    EXPECT_FALSE(f->Combo5->isEnabled());
    f->SS_Tiku->Select(3, 1);
    EXPECT_TRUE(f->Combo5->isEnabled());
}

TEST_F(BenthicDistrictTest, NullCodesLoadAsNone)
{
    start(false);
    // Flag, section, river, segment and tidal flat are left out of the INSERT, as in a row stored
    // without them. Loading must show no choice for these and raise no message.
    exec(QStringLiteral("INSERT INTO T_底生調査地区 (業務コード, 調査地区, 地区番号, 地区名) VALUES (?, 4, 'St.4', '古い地区')"), {Value(kProject)});
    ScriptedMessages boxes;
    auto* f = show<Tei_G_Tiku>(kStageField);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(f->Text4->text(), QStringLiteral("古い地区"));
    EXPECT_EQ(f->Combo1->currentIndex(), -1);
    EXPECT_EQ(f->Combo6->currentIndex(), -1);
    EXPECT_FALSE(f->Check3->isChecked());
    // A row with missing codes is still a stored district, so it can be deleted.
    EXPECT_TRUE(f->Command1[2]->isEnabled());
}

TEST_F(BenthicDistrictTest, DeleteClearsTheDistrictOfThisProjectOnly)
{
    start(true);
    // Staff rows name the table they belong to by its registry number, so the numbers are looked
    // up here instead of being written into the test.
    TableRegistryRow rounds, lake, spot;
    ASSERT_EQ(LookupTableRegistry(QStringLiteral("T_底生調査回"), rounds), 1);
    ASSERT_EQ(LookupTableRegistry(QStringLiteral("T_底生調査回_ダム湖"), lake), 1);
    ASSERT_EQ(LookupTableRegistry(QStringLiteral("T_底生調査箇所"), spot), 1);
    // Two projects with two districts each give four full sets of rows under the same keys. Only
    // the set of kProject, district 1, may go; a delete that forgets the project or the district
    // in one of its conditions shows up in the other three.
    for (int32_t p : {kProject, kOther}) {
        for (int d : {1, 2}) {
            district(p, d, d == 1 ? 1 : 0);
            const SqlParams pd = {Value(p), Value(d)};
            exec(QStringLiteral("INSERT INTO T_底生調査回 (業務コード, 調査地区, 調査回) VALUES (?, ?, 1)"), pd);
            exec(QStringLiteral("INSERT INTO T_底生調査回_ダム湖 (業務コード, 調査地区, 調査回) VALUES (?, ?, 1)"), pd);
            exec(QStringLiteral("INSERT INTO T_底生調査回状況 (業務コード, 調査地区, 調査回) VALUES (?, ?, 1)"), pd);
            exec(QStringLiteral("INSERT INTO T_底生調査箇所 (業務コード, 調査地区, 調査回, 箇所番号, 底生調査区分コード, 水域環境区分コード, コドラート番号) "
                                "VALUES (?, ?, 1, 1, 1, 1000, 0)"),
                 pd);
            exec(QStringLiteral("INSERT INTO T_底生調査箇所_ダム湖 (業務コード, 調査地区, 調査回, 箇所番号) VALUES (?, ?, 1, 1)"), pd);
            // One staff row for each of the three tables, which is why 3 are expected for a
            // district below.
            for (int t : {static_cast<int>(rounds.テーブル番号), static_cast<int>(lake.テーブル番号), static_cast<int>(spot.テーブル番号)})
                exec(QStringLiteral("INSERT INTO T_調査担当者一覧 (業務コード, 調査地区, 調査回, テーブル番号, 氏名, 整列番号) VALUES (?, ?, 1, ?, '山田', 1)"),
                     {Value(p), Value(d), Value(t)});
            // Kinds 1 and 3 give each district two settings, so T_底生調査設定 is the one table in the
            // list below that expects 2 rows and not 1.
            for (int kind : {1, 3}) {
                exec(QStringLiteral("INSERT INTO T_底生調査設定 (業務コード, 調査地区, 調査回, 箇所番号, 底生調査区分コード, 水域環境区分コード, "
                                    "コドラート番号) VALUES (?, ?, 1, 1, ?, 0, 0)"),
                     {Value(p), Value(d), Value(kind)});
                // Result rows carry only the setting's ID, with no project or district. The
                // highest ID is the setting just inserted, since nothing else writes in between.
                const int id = static_cast<int>(count(QStringLiteral("SELECT Max(調査設定ID) FROM T_底生調査設定")));
                // Kind 1 puts its result in the river table and kind 3 in the lake table, so the
                // delete has to clear both.
                exec(QStringLiteral("INSERT INTO ") + (kind == 1 ? QStringLiteral("T_底生調査結果") : QStringLiteral("T_底生調査結果_ダム湖")) +
                         QStringLiteral(" (調査設定ID, 種名) VALUES (?, 'ユスリカ科')"),
                     {Value(id)});
            }
        }
    }
    const QStringList tables = {QStringLiteral("T_底生調査地区"),        QStringLiteral("T_底生調査回"),  QStringLiteral("T_底生調査回_ダム湖"),
                                QStringLiteral("T_底生調査回状況"),      QStringLiteral("T_底生調査箇所"), QStringLiteral("T_底生調査箇所_ダム湖"),
                                QStringLiteral("T_底生調査設定")};
    // Results are reached through the settings of the district, because they have no district
    // column of their own. The project and district are bound twice, once for each result table:
    // one river and one lake result make 2.
    auto results = [&](int32_t p, int d) {
        return count(QStringLiteral("SELECT (SELECT Count(*) FROM T_底生調査結果 WHERE 調査設定ID IN (SELECT 調査設定ID FROM T_底生調査設定 "
                                    "WHERE 業務コード = ? AND 調査地区 = ?)) + (SELECT Count(*) FROM T_底生調査結果_ダム湖 WHERE 調査設定ID IN "
                                    "(SELECT 調査設定ID FROM T_底生調査設定 WHERE 業務コード = ? AND 調査地区 = ?))"),
                     {Value(p), Value(d), Value(p), Value(d)});
    };
    ASSERT_EQ(results(kProject, 1), 2);

    // A failure at the end of the delete leaves everything in place.
    DistrictForm::SetDeleteHook([] { throw VbError(3021, QStringLiteral("書き込みに失敗しました。")); });
    {
        ScriptedMessages boxes;
        boxes.answer(vbOK);
        auto* f = show<Tei_G_Tiku>(kStageField);
        QTest::mouseClick(f->Command1[2], Qt::LeftButton);
        // The first box is the question answered with OK, the second reports the failure thrown by
        // the hook.
        ASSERT_EQ(boxes.count(), 2);
        EXPECT_EQ(boxes.calls().at(0).text, QStringLiteral("調査地区[1]を削除します。"));
        EXPECT_EQ(boxes.calls().at(0).title, QStringLiteral("削除"));
        // The comparison adds 1 for the settings table only, giving 2 there and 1 elsewhere.
        for (const QString& t : tables) EXPECT_EQ(districtRows(t, kProject, 1), 1 + (t == QStringLiteral("T_底生調査設定"))) << t.toStdString();
        EXPECT_EQ(districtRows(QStringLiteral("T_調査担当者一覧"), kProject, 1), 3);
        EXPECT_EQ(results(kProject, 1), 2);
        // Closed so that the next show() starts with a freshly loaded form and not the one that
        // has just failed.
        f->close();
    }
    // The hook would otherwise throw again and the second delete would fail in the same way.
    DistrictForm::SetDeleteHook({});
    ScriptedMessages boxes;
    boxes.answer(vbOK);
    auto* f = show<Tei_G_Tiku>(kStageField);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 1);
    for (const QString& t : tables) {
        EXPECT_EQ(districtRows(t, kProject, 1), 0) << t.toStdString();
        // District 2 of the same project and district 1 of the other must keep their full counts:
        // the first tests the district condition, the second the project condition.
        EXPECT_EQ(districtRows(t, kProject, 2), t == QStringLiteral("T_底生調査設定") ? 2 : 1) << t.toStdString();
        EXPECT_EQ(districtRows(t, kOther, 1), t == QStringLiteral("T_底生調査設定") ? 2 : 1) << t.toStdString();
    }
    // The staff rows filed under the district's spots go with them.
    EXPECT_EQ(districtRows(QStringLiteral("T_調査担当者一覧"), kProject, 1), 0);
    EXPECT_EQ(districtRows(QStringLiteral("T_調査担当者一覧"), kOther, 1), 3);
    EXPECT_EQ(results(kProject, 1), 0);
    EXPECT_EQ(results(kOther, 1), 2);
    // The deleted number stays listed, uncoloured; row 1 is selected again.
    EXPECT_EQ(gridTexts(f), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    // The row turns white because number 1 is now listed without a stored row, the same state as a
    // number just added.
    EXPECT_EQ(f->SS_Tiku->RowBackColor(1), QColor(255, 255, 255));
    EXPECT_FALSE(f->Command1[0]->isEnabled());
}

TEST_F(BenthicDistrictTest, DeletingTheLastDistrictClosesThePeriodStep)
{
    start(false);
    district(kProject, 1);
    // The later menu step depends on this mark as well as on the rows. district() writes by SQL
    // and leaves no mark, so it is set here, before the menu is opened.
    stamp(QStringLiteral("T_底生調査地区"));
    auto* menu = show<Tei_M_Genti>(kStageField);
    EXPECT_TRUE(menu->Command1(12)->isEnabled());
    ScriptedMessages boxes;
    boxes.answer(vbOK);
    // The form is opened through the menu and not by show(), so that closing it returns to the
    // menu and makes it work out its buttons again.
    QTest::mouseClick(menu->Command1(0), Qt::LeftButton);
    auto* f = qobject_cast<Tei_G_Tiku*>(shown(QStringLiteral("Tei_G_Tiku")));
    ASSERT_NE(f, nullptr);
    screenshot(f, QStringLiteral("Tei_G_Tiku_river.png"));
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(rows(QStringLiteral("T_底生調査地区"), kProject), 0);
    // Deleting the last district also takes the mark away; if it stayed, the next step would look
    // ready with no district to work on.
    EXPECT_FALSE(stamped(QStringLiteral("T_底生調査地区")));
    f->close();
    EXPECT_TRUE(menu->isEnabled());
    // Button 12 was on before the form was opened, so the menu has to refresh on return, not only
    // when it is first shown.
    EXPECT_FALSE(menu->Command1(12)->isEnabled());
}

TEST_F(BenthicDistrictTest, ClosingWithUnsavedChangesAsksFirst)
{
    start(false);
    district(kProject, 1);
    // Empties 汽水域の有無, shown in Combo3, while Combo4 keeps river form code 3. That gives one empty
    // and one filled combo for the two key presses. It has to happen before the form loads the
    // row.
    exec(QStringLiteral("UPDATE T_底生調査地区 SET 汽水域の有無 = -1"));
    ScriptedMessages boxes;
    auto* f = show<Tei_G_Tiku>(kStageField);
    // Delete on an empty combo clears nothing and changes nothing.
    ASSERT_EQ(f->Combo3->currentIndex(), -1);
    // The key press is sent to the form, which acts on the combo that has the focus, so the focus
    // must be set first.
    f->Combo3->setFocus();
    QTest::keyClick(f, Qt::Key_Delete);
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    // Delete on a chosen combo empties it and marks the form.
    f->Combo4->setFocus();
    QTest::keyClick(f, Qt::Key_Delete);
    EXPECT_EQ(f->Combo4->currentIndex(), -1);
    EXPECT_TRUE(f->Command1[0]->isEnabled());

    // The answer いいえ keeps the window open with the edit still in it; はい below closes it and drops
    // the edit without saving.
    boxes.answer(vbNo);
    QTest::mouseClick(f->Command1[1], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, QStringLiteral("終了処理"));
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(f->Combo4->currentIndex(), -1);
    boxes.answer(vbYes);
    QTest::mouseClick(f->Command1[1], Qt::LeftButton);
    EXPECT_EQ(shown(QStringLiteral("Tei_G_Tiku")), nullptr);
    // Nothing was written.
    EXPECT_EQ(count(QStringLiteral("SELECT 河川形態コード FROM T_底生調査地区 WHERE 業務コード = ?"), {Value(kProject)}), 3);
    // The window that opened the form is disabled while the form is up and must be usable again
    // once it closes.
    EXPECT_TRUE(opener->isEnabled());
}

}  // namespace
