// The bird district form of both editions as a person uses it: adding and
// selecting districts, the layouts the census method or area decides, the
// environment marks, the checks, the save, and the delete that keeps the
// number listed.

#include "BirdFixture.h"
#include "entry/birds/BirdDistrictForm.h"
#include "entry/birds/BirdMarkGrid.h"
#include "support/GridTyping.h"
#include "support/NumberBoxes.h"
#include "platform/ui/FieldEdits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace fendle;
using fendle::test::ScriptedMessages;

namespace {

// Each case fills tables through exec, opens the real form with open(), drives its widgets, and
// then checks both the widgets and the stored rows. The project, the database and the survey
// context come from the base. Districts that should be listed from the start are inserted before
// open(), and addNumber() must come before the click on Command2 that asks for a number.
class BirdDistrictFormTest : public fendle::test::BirdFixture {
protected:
    void SetUp() override
    {
        // The base runs first, since the lines below already use its database and project.
        BirdFixture::SetUp();
        // Entry 0 is a blank river, so the real ones start at index 1. Code 100 is the river that
        // the cases expect to find stored.
        RiverList = {RiverEntry{}, RiverEntry{100, QStringLiteral("12"), QStringLiteral("多摩川"), QStringLiteral("001"), {}},
                     RiverEntry{200, QStringLiteral("12"), QStringLiteral("浅川"), QStringLiteral("002"), {}}};
        // Section 7 is tied to river 100. Choosing 中流域 in the form must therefore give section
        // code 7 and river code 100 in the saved row.
        exec(QStringLiteral("INSERT INTO T_区間設定 (業務コード, 区分コード, 河川コード, 整列番号, 環境区分) VALUES (?, 7, 100, 1, '中流域')"),
             {Value(kProject)});
        // The dam case relies on this row: it picks the first area and expects river 100 to be
        // saved.
        exec(QStringLiteral("INSERT INTO T_調査対象河川流域 (業務コード, 河川コード, 整列番号) VALUES (?, 100, 1)"), {Value(kProject)});
    }
    void TearDown() override
    {
        // The number dialog is set on the form class, not on one form. Without this reset the next
        // case would be answered by the number of the last one.
        Cho_G_Tiku::SetAddNumberDialog({});
        // The openers go after the base tear-down, so a form that is still open during it keeps a
        // live opener.
        BirdFixture::TearDown();
        delete opener.data();
        qDeleteAll(earlierOpeners);
    }
    // The edition is a global flag, so it is set before the form is constructed: 1 for dam, 0 for
    // river. A case may call this twice; the opener of the first form is then put aside for
    // TearDown instead of being lost.
    Cho_G_Tiku* open(bool dam)
    {
        AppConfig.Systemflag = dam ? 1 : 0;
        SurveyContext.MenuStage = kStageField;
        if (opener) earlierOpeners << opener;
        opener = new QWidget;
        auto* f = new Cho_G_Tiku;
        f->ShowFrom(opener);
        // An EXPECT, because the ASSERT macros return without a value and cannot stand in a
        // function that returns a pointer.
        EXPECT_TRUE(fendle::test::WaitExposed(f));
        return f;
    }
    // Writes the row directly, without the checks of a save. Number 3 becomes "St.3", on river 100
    // and section 7 with "+" as the first mark. The default area of -1 is also what a river save
    // stores in 区分.
    void district(int d, int method, int area = -1)
    {
        exec(QStringLiteral("INSERT INTO T_鳥類調査地区 (業務コード, 調査地区, 地区番号, 方法コード, 区分, 河川コード, 河川環境縦断区分, 調査箇所101) "
                            "VALUES (?, ?, ?, ?, ?, 100, 7, '+')"),
             {Value(kProject), Value(d), Value(QStringLiteral("St.%1").arg(d)), Value(method), Value(area)});
    }
    // Qt sends activated only when a person picks an entry, not on setCurrentIndex, so the signal
    // is emitted by hand to reach handlers that wait for a real choice.
    static void choose(QComboBox* c, const QString& text)
    {
        const int i = c->findText(text);
        // A failed ASSERT leaves only this helper. The case itself goes on with the old selection,
        // so later failures may just follow from a missing entry.
        ASSERT_GE(i, 0) << text.toStdString();
        c->setCurrentIndex(i);
        Q_EMIT c->activated(i);
    }
    // Rows and columns of the grid count from 1; column 1 holds the district number as text.
    static QStringList listed(const Cho_G_Tiku* f)
    {
        QStringList out;
        for (int r = 1; r <= f->SS_Tiku->MaxRows(); ++r) out << f->SS_Tiku->GetText(1, r);
        return out;
    }
    // A column name cannot be bound as a parameter, so it is joined into the statement. Pass fixed
    // column names here, not input.
    Value stored(const QString& column, int d)
    {
        return db.input().Scalar(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM T_鳥類調査地区 WHERE 業務コード = ? AND 調査地区 = ?"),
                                 {Value(kProject), Value(d)});
    }
    // Answers the number dialog at once with the given number, as if it had been accepted; the
    // list of numbers passed in is ignored. The number is captured by value because the lambda
    // runs long after this function has returned.
    void addNumber(int32_t no)
    {
        Cho_G_Tiku::SetAddNumberDialog([no](QWidget*, const std::vector<int32_t>&, int32_t& n) {
            n = no;
            return true;
        });
    }
    // A QPointer turns null when its widget is destroyed elsewhere, so the delete in TearDown
    // cannot hit the same widget twice.
    QPointer<QWidget> opener;
    QList<QPointer<QWidget>> earlierOpeners;  // of the forms opened before in the case
};

// No district is stored, so both editions start with an empty list. The river form is closed
// before the edition flag is switched for the dam form.
TEST_F(BirdDistrictFormTest, EachEditionShowsItsOwnFieldsAndAnEmptyProjectOffersOnlyAdding)
{
    ScriptedMessages boxes;
    auto* river = open(false);
    EXPECT_EQ(river->windowTitle(), QStringLiteral("鳥類箇所データ入力"));
    EXPECT_EQ(river->Label1_20->text(), QStringLiteral("調査箇所選択"));
    EXPECT_EQ(river->SS_Tiku->MaxRows(), 0);
    EXPECT_FALSE(river->Frame1->isEnabled());
    // Command1[2] is the delete button and Command2 the one that adds a number; with nothing
    // listed only adding makes sense.
    EXPECT_FALSE(river->Command1[2]->isEnabled());
    EXPECT_TRUE(river->Command2->isEnabled());
    for (QWidget* w : std::initializer_list<QWidget*>{river->Cmb_Houho, river->Check1, river->Combo1, river->Txt_Bikou, river->vaSpread1})
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    for (QWidget* w : std::initializer_list<QWidget*>{river->Combo5, river->Txt_Taiou_All, river->Txt_Konkyo, river->Txt_Higata, river->vaSpread3})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    // One column for each stored mark: 21 in the river edition, 18 in the dam edition.
    EXPECT_EQ(river->vaSpread1->MaxCols(), 21);
    EXPECT_EQ(river->vaSpread1->HeaderText(0, 21), QStringLiteral("その他"));
    // Methods in master order; the bank "その他" sits at position 5.
    EXPECT_EQ(river->Cmb_Houho->itemText(1), QStringLiteral("集団分布地調査"));
    EXPECT_EQ(river->Combo1->itemText(5), QStringLiteral("その他"));
    screenshot(river, QStringLiteral("bird_district_river.png"));
    river->close();

    auto* dam = open(true);
    EXPECT_EQ(dam->windowTitle(), QStringLiteral("鳥類地区等データ入力"));
    EXPECT_EQ(dam->Label1_20->text(), QStringLiteral("調査地区等選択"));
    EXPECT_EQ(dam->Label1_27->text(), QStringLiteral("ダム湖環境エリア区分"));
    EXPECT_TRUE(dam->Combo5->isVisible());
    EXPECT_FALSE(dam->Cmb_Houho->isVisible());
    EXPECT_FALSE(dam->Check1->isVisible());
    EXPECT_EQ(dam->vaSpread3->MaxCols(), 18);
    // The position decides the stored area: entry 2 here, 集団分布地, is saved as 区分 3.
    EXPECT_EQ(dam->Combo5->count(), 3);
    EXPECT_EQ(dam->Combo5->itemText(2), QStringLiteral("集団分布地"));
    screenshot(dam, QStringLiteral("bird_district_dam.png"));
    EXPECT_EQ(boxes.count(), 0);
}

// Number 5 belongs between 3 and 9, so it takes row 3 of the list and not the end.
TEST_F(BirdDistrictFormTest, AddingFiveToOneThreeNineSelectsItWhiteWithTheMethodOpen)
{
    for (int d : {1, 3, 9}) district(d, 1);
    addNumber(5);
    ScriptedMessages boxes;
    auto* f = open(false);
    // Opening selects the first listed district without a click.
    EXPECT_EQ(f->Text3->text(), QStringLiteral("St.1"));
    EXPECT_FALSE(f->Cmb_Houho->isEnabled());  // a stored district keeps its method
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(listed(f), (QStringList{QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("5"), QStringLiteral("9")}));
    EXPECT_EQ(f->SS_Tiku->ActiveRow(), 3);
    // The selected number is also kept in the shared survey context, which must follow the new
    // row.
    EXPECT_EQ(SurveyContext.調査地区, 5);
    // White marks a number without a stored row, the tint one that has been saved.
    EXPECT_EQ(f->SS_Tiku->RowBackColor(3), QColor(255, 255, 255));
    EXPECT_EQ(f->SS_Tiku->RowBackColor(2), QColor(192, 192, 255));
    EXPECT_TRUE(f->Text3->text().isEmpty());
    EXPECT_TRUE(f->Cmb_Houho->isEnabled());
    // Nothing has been edited and no row exists yet, so neither save nor delete is open.
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(BirdDistrictFormTest, AClearedDistanceIsStoredAsZero)
{
    // The helper is given the boxes with their columns, a step that prepares the row, a way to
    // open the form and a way to read a column back.
    test::ClearEachNumberBoxAndSave<Cho_G_Tiku>(
        {{"距離1", [](Cho_G_Tiku* f) { return f->ImNumber1[0]; }}, {"距離2", [](Cho_G_Tiku* f) { return f->ImNumber1[1]; }}},
        [this] {
            // Both distances start above zero, so a zero read later can only come from the save.
            // Emptying the table first lets this step be repeated for each box.
            exec(QStringLiteral("DELETE FROM T_鳥類調査地区"));
            district(1, 1);  // a spot census keeps its distances
            exec(QStringLiteral("UPDATE T_鳥類調査地区 SET 距離1 = 1.5, 距離2 = 2.5"));
        },
        [this] { return open(false); },
        [this](const char* column) { return vb::CDbl(stored(QString::fromUtf8(column), 1)); });
}

// One form runs through all methods, on the new district 2. A stored district would have its
// method list locked, so the switching needs a number that is not saved yet.
TEST_F(BirdDistrictFormTest, TheCensusMethodDecidesWhichRiverFieldsApply)
{
    district(1, 1);
    addNumber(2);
    ScriptedMessages boxes;
    auto* f = open(false);
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    struct Case {
        QString method;
        QString numberCaption;
        // Each flag says whether a field is open under the method. For name, species, previous and
        // marks it also says whether the text put in before the choice survives.
        bool name, species, usage, previous, marks, distances;
    };
    // Example: the boat census keeps the name and the previous district, but closes species,
    // usage, marks and distances. The mark "30" is then emptied and the distance 1.5 falls to 0.
    const std::vector<Case> cases = {
        {QStringLiteral("集団分布地調査"), QStringLiteral("箇所番号"), false, true, true, false, true, true},
        {QStringLiteral("スポットセンサス法"), QStringLiteral("箇所番号"), true, false, false, true, true, true},
        {QStringLiteral("船上センサス法"), QStringLiteral("地区番号"), true, false, false, true, false, false},
        {QStringLiteral("定点センサス法"), QStringLiteral("地区番号"), true, false, false, true, true, false},
        {QStringLiteral("ラインセンサス法"), QStringLiteral("地区番号"), true, false, false, true, true, false},
        {QStringLiteral("任意観察"), QStringLiteral("地区番号"), true, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        // Something in every field the layout may empty.
        f->Text2->setText(QStringLiteral("名"));
        // The fields are filled again for every method, since the one before may have emptied
        // them. Setting them from code also works while they are disabled.
        f->Txt_Syurui->setPlainText(QStringLiteral("サギ類"));
        f->Txt_Taiou->setPlainText(QStringLiteral("前回St.2"));
        f->ImNumber1[0]->SetStoredValue(Value(1.5));
        f->vaSpread1->SetText(2, 1, QStringLiteral("30"));
        choose(f->Cmb_Houho, c.method);
        const std::string m = c.method.toStdString();
        EXPECT_EQ(f->Label1_4->text(), c.numberCaption) << m;
        EXPECT_EQ(f->Text2->isEnabled(), c.name) << m;
        EXPECT_EQ(f->Text2->text().isEmpty(), !c.name) << m;
        EXPECT_EQ(f->Txt_Syurui->isEnabled(), c.species) << m;
        EXPECT_EQ(f->Txt_Syurui->toPlainText().isEmpty(), !c.species) << m;
        EXPECT_EQ(f->Frame4->isEnabled(), c.usage) << m;
        EXPECT_EQ(f->Txt_Taiou->isEnabled(), c.previous) << m;
        EXPECT_EQ(f->Txt_Taiou->toPlainText().isEmpty(), !c.previous) << m;
        EXPECT_EQ(f->vaSpread1->isEnabled(), c.marks) << m;
        EXPECT_EQ(f->vaSpread1->GetText(2, 1).isEmpty(), !c.marks) << m;
        EXPECT_EQ(f->ImNumber1[0]->isEnabled(), c.distances) << m;
        if (!c.distances) {
            EXPECT_DOUBLE_EQ(vb::CDbl(f->ImNumber1[0]->GetValue()), 0.0) << m;
        }
    }

    // A boat census saves zero distances and no marks.
    choose(f->Cmb_Judan_Kubun, QStringLiteral("中流域"));
    // Choosing the section brings its river along: 中流域 is section 7, which belongs to river 100.
    EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("多摩川"));
    f->Text3->setText(QStringLiteral("B-2"));
    choose(f->Cmb_Houho, QStringLiteral("船上センサス法"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // A successful save closes the button again until the next edit.
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_EQ(vb::CLng(stored(QStringLiteral("方法コード"), 2)), 3);
    EXPECT_EQ(vb::CLng(stored(QStringLiteral("河川環境縦断区分"), 2)), 7);
    EXPECT_EQ(vb::CLng(stored(QStringLiteral("河川コード"), 2)), 100);
    EXPECT_DOUBLE_EQ(vb::CDbl(stored(QStringLiteral("距離1"), 2)), 0.0);
    EXPECT_DOUBLE_EQ(vb::CDbl(stored(QStringLiteral("距離2"), 2)), 0.0);
    // Column 102 is the second mark, where the loop put "30"; a mark closed by the method must be
    // stored as Null.
    EXPECT_TRUE(stored(QStringLiteral("調査箇所102"), 2).isNull());
    // The river edition has no area, so -1 stands in 区分.
    EXPECT_EQ(vb::CLng(stored(QStringLiteral("区分"), 2)), -1);
    // The row was white while the number was only listed; the save gives it the tint.
    EXPECT_EQ(f->SS_Tiku->RowBackColor(2), QColor(192, 192, 255));
}

// Covers three kinds of refusal or repair: a pasted line break, a mark that is no number, and a
// save without a usage type.
TEST_F(BirdDistrictFormTest, AColonySurveyNeedsAUsageTypeAndKeepsItsMarksAndPastedNumberOnOneLine)
{
    addNumber(4);
    ScriptedMessages boxes;
    auto* f = open(false);
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    choose(f->Cmb_Judan_Kubun, QStringLiteral("中流域"));
    f->Text3->setText(QStringLiteral("C-\r\n4"));
    // The line break is dropped, not turned into a space, so the pasted number stays in one piece.
    EXPECT_EQ(f->Text3->text(), QStringLiteral("C-4"));
    choose(f->Cmb_Houho, QStringLiteral("集団分布地調査"));
    // Marks as typed: "+" and a number stay, letters are refused with the
    // cell's message when the cell is left.
    test::TypeCell(f->vaSpread1, 1, 1, QStringLiteral("+"));
    // Moving to the next cell ends the typing and runs the check on the cell just left.
    f->vaSpread1->SetActiveCell(2, 1);
    test::TypeCell(f->vaSpread1, 2, 1, QStringLiteral("12"));
    f->vaSpread1->SetActiveCell(3, 1);
    test::TypeCell(f->vaSpread1, 3, 1, QStringLiteral("ab"));
    f->vaSpread1->SetActiveCell(4, 1);
    EXPECT_EQ(f->vaSpread1->GetText(1, 1), QStringLiteral("+"));
    EXPECT_EQ(f->vaSpread1->GetText(2, 1), QStringLiteral("12"));
    EXPECT_EQ(f->vaSpread1->GetText(3, 1), QString());
    // Three cells were left but only "ab" was refused, so exactly one message is expected. The
    // list is then cleared to let the next check count from zero.
    ASSERT_EQ(boxes.texts(), QStringList{QStringLiteral("データが正しくありません。")});
    boxes.clear();

    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("利用形態を選択して下さい。"));
    // A refused save must lose nothing: the button stays open for another try and no row has been
    // written.
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類調査地区 WHERE 業務コード = ?"), {Value(kProject)}), 0);

    // The last usage type is the free one. It opens the text field beside it, and the two are
    // stored in separate columns.
    f->Chk_Keitai[5]->setChecked(true);
    EXPECT_TRUE(f->Txt_Keitai->isEnabled());
    f->Txt_Keitai->setText(QStringLiteral("休息地"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    // Still the one message from the refused save; the second try adds none.
    ASSERT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
    EXPECT_EQ(vb::CStr(stored(QStringLiteral("地区番号"), 4)), QStringLiteral("C-4"));
    EXPECT_EQ(vb::CStr(stored(QStringLiteral("調査箇所101"), 4)), QStringLiteral("+"));
    EXPECT_EQ(vb::CStr(stored(QStringLiteral("調査箇所102"), 4)), QStringLiteral("12"));
    EXPECT_TRUE(stored(QStringLiteral("調査箇所103"), 4).isNull());
    EXPECT_EQ(vb::CLng(stored(QStringLiteral("その他"), 4)), 1);
    EXPECT_EQ(vb::CStr(stored(QStringLiteral("利用形態その他"), 4)), QStringLiteral("休息地"));
    // A colony survey has no district name, so the column is Null.
    EXPECT_TRUE(stored(QStringLiteral("地区名"), 4).isNull());
}

// Walks through the three areas on one new district. Each opens more than the one before, except
// that the last gives up the name.
TEST_F(BirdDistrictFormTest, TheDamAreaDecidesTheLayoutAndAColonySiteSavesItsPlace)
{
    addNumber(6);
    ScriptedMessages boxes;
    auto* f = open(true);
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    choose(f->Combo5, QStringLiteral("ダム湖"));
    EXPECT_EQ(f->Label1_4->text(), QStringLiteral("地区番号"));
    EXPECT_TRUE(f->Text2->isVisible());
    EXPECT_FALSE(f->vaSpread3->isEnabled());
    EXPECT_FALSE(f->ImNumber1[0]->isEnabled());
    EXPECT_FALSE(f->Txt_Iti->isEnabled());
    choose(f->Combo5, QStringLiteral("ダム湖以外"));
    EXPECT_TRUE(f->vaSpread3->isEnabled());
    EXPECT_FALSE(f->Txt_Higata->isEnabled());
    // Text is put in the name field first to show that the next area empties it as well as hiding
    // it.
    f->Text2->setText(QStringLiteral("湖岸"));
    choose(f->Combo5, QStringLiteral("集団分布地"));
    EXPECT_EQ(f->Label1_4->text(), QStringLiteral("箇所番号"));
    EXPECT_FALSE(f->Text2->isVisible());
    EXPECT_TRUE(f->Text2->text().isEmpty());
    for (QWidget* w : std::initializer_list<QWidget*>{f->ImNumber1[0], f->Txt_Iti, f->Txt_Higata, f->Txt_Syurui, f->Frame4, f->vaSpread3})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();

    choose(f->Cmb_Judan_Kubun, f->Cmb_Judan_Kubun->itemText(0));
    EXPECT_EQ(f->Combo2->currentIndex(), 0);  // the first river goes with the area
    f->Text3->setText(QStringLiteral("K-6"));
    f->ImNumber1[0]->SetStoredValue(Value(0.5));
    f->ImNumber1[1]->SetStoredValue(Value(1.2));
    f->Txt_Higata->setText(QStringLiteral("約2ha"));
    f->Chk_Keitai[0]->setChecked(true);
    f->vaSpread3->SetText(4, 1, QStringLiteral("40"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // 集団分布地 is the third area and is stored as 3. The census method does not apply to the dam
    // edition, so 方法コード holds -1.
    EXPECT_EQ(vb::CLng(stored(QStringLiteral("区分"), 6)), 3);
    EXPECT_EQ(vb::CLng(stored(QStringLiteral("方法コード"), 6)), -1);
    EXPECT_EQ(vb::CLng(stored(QStringLiteral("河川コード"), 6)), 100);
    EXPECT_DOUBLE_EQ(vb::CDbl(stored(QStringLiteral("距離2"), 6)), 1.2);
    EXPECT_EQ(vb::CStr(stored(QStringLiteral("干潟の広さ"), 6)), QStringLiteral("約2ha"));
    // Column 4 of the grid goes to 調査環境4; the dam columns count from 1.
    EXPECT_EQ(vb::CStr(stored(QStringLiteral("調査環境4"), 6)), QStringLiteral("40"));
    EXPECT_EQ(vb::CLng(stored(QStringLiteral("集団繁殖地"), 6)), 1);
}

// Follows one edit through Cancel and No, then deletes the district that was moved to. Each answer
// is queued before the step that asks, since the message is answered while that step runs.
TEST_F(BirdDistrictFormTest, LeavingAChangedDistrictAsksAndDeletingKeepsTheNumberListedWhite)
{
    district(1, 1);
    district(2, 4);
    ScriptedMessages boxes;
    auto* f = open(false);
    f->Text2->setText(QStringLiteral("変更"));
    ASSERT_TRUE(f->Command1[0]->isEnabled());
    // Cancel stays on district 1 with the edit and 保存 kept.
    boxes.answer(vbCancel);
    f->SS_Tiku->SetActiveCell(1, 2);
    // The selection has to come back to row 1, or the list would point at district 2 while the
    // fields still show district 1.
    EXPECT_EQ(f->SS_Tiku->ActiveRow(), 1);
    EXPECT_EQ(f->Text2->text(), QStringLiteral("変更"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    // No drops it.
    boxes.answer(vbNo);
    f->SS_Tiku->SetActiveCell(1, 2);
    EXPECT_EQ(f->SS_Tiku->ActiveRow(), 2);
    EXPECT_EQ(f->Text3->text(), QStringLiteral("St.2"));
    // The name was never stored for district 1, so Null shows that No wrote nothing.
    EXPECT_TRUE(stored(QStringLiteral("地区名"), 1).isNull());

    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("調査地区[2]を削除します。"));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類調査地区 WHERE 業務コード = ? AND 調査地区 = 2"), {Value(kProject)}), 0);
    // The database row is gone, yet number 2 stays listed in white, like a number that was added
    // and not saved.
    EXPECT_EQ(listed(f), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    EXPECT_EQ(f->SS_Tiku->RowBackColor(2), QColor(255, 255, 255));
    EXPECT_EQ(f->SS_Tiku->ActiveRow(), 1);
    EXPECT_EQ(f->Text3->text(), QStringLiteral("St.1"));
}

// A district stored without a census method (Null) cannot keep "its"
// method: the list stays open, so that the required-method check does not
// refuse every save of it, and locks once a method is saved.
TEST_F(BirdDistrictFormTest, ADistrictStoredWithoutAMethodLetsOneBeChosenAndSaved)
{
    district(1, 1);
    district(2, 1);
    // district() takes the method as an int and cannot write Null, so the column is emptied
    // afterwards.
    exec(QStringLiteral("UPDATE T_鳥類調査地区 SET 方法コード = NULL WHERE 業務コード = ? AND 調査地区 = 2"), {Value(kProject)});
    ScriptedMessages boxes;
    auto* f = open(false);
    // District 1 has a method and is locked, so the list must really open on the move to district
    // 2.
    EXPECT_FALSE(f->Cmb_Houho->isEnabled());
    f->SS_Tiku->SetActiveCell(1, 2);
    ASSERT_EQ(f->SS_Tiku->ActiveRow(), 2);
    EXPECT_EQ(f->Cmb_Houho->currentIndex(), -1);
    ASSERT_TRUE(f->Cmb_Houho->isEnabled()) << "the method list is locked on a district that has none";
    const QString fixedPoint = QStringLiteral("定点センサス法");
    choose(f->Cmb_Houho, fixedPoint);
    // The code is taken from the chosen entry, so the check holds whatever code the master gives
    // the method.
    const int code = f->Cmb_Houho->currentData().toInt();
    f->Text2->setText(QStringLiteral("堰上流"));
    ASSERT_TRUE(f->Command1[0]->isEnabled());
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(vb::CLng(stored(QStringLiteral("方法コード"), 2)), code);
    EXPECT_EQ(vb::CStr(stored(QStringLiteral("地区名"), 2)), QStringLiteral("堰上流"));
    // Saved with a method, the district keeps it.
    f->SS_Tiku->SetActiveCell(1, 1);
    // Leaving and returning makes the form show the district from its stored row, which now has a
    // method and so locks the list.
    f->SS_Tiku->SetActiveCell(1, 2);
    ASSERT_EQ(f->SS_Tiku->ActiveRow(), 2);
    EXPECT_EQ(f->Cmb_Houho->currentText(), fixedPoint);
    EXPECT_FALSE(f->Cmb_Houho->isEnabled());
}

}  // namespace
