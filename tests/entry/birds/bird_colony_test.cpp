// The bird colony list as a person uses it: the years offered (the survey
// year, then the previous surveys' start years), a wrong year refused, the
// interview and literature choices stored as positions, a new colony saved
// twice staying one row, duplicate spot numbers refused, a year row deleted
// with the rest renumbered, and failed saves and deletes that keep
// everything as it was.

#include "BirdFixture.h"
#include "entry/birds/BirdColonyForm.h"
#include "platform/ui/FieldEdits.h"
#include "support/GridTyping.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace fendle;
using fendle::test::ChooseCell;
using fendle::test::ScriptedMessages;
using fendle::test::TypeBox;
using fendle::test::TypeCell;

namespace {


// Works the bird colony form with keys, clicks and combo boxes and compares the colony table and
// its year table with what was entered. SetUp adds a river, a section and earlier surveys to the
// project that BirdFixture opens; a test then calls open, enters a colony with fill and clicks
// Command1[0] to save. The form edits one current colony, chosen by the active row of SS_Kasyo,
// and the year rows in vaSpread1 belong to that colony. colonies and years read the database and
// not the form, so they show what was really stored.
class BirdColonyTest : public fendle::test::BirdFixture {
protected:
    void SetUp() override
    {
        // Has to come first: it opens the database and sets the project's year to 2026, which the
        // next line replaces with 2016. In the other order the year would be 2026 again.
        BirdFixture::SetUp();
        CurrentGyomu.調査年度 = 2016;
        // The list begins with an empty entry, so the river is at index 1. Its code 100 is the one
        // the two inserts below refer to. BirdFixture clears the list again in TearDown.
        RiverList = {RiverEntry{}, RiverEntry{100, QStringLiteral("12"), QStringLiteral("多摩川"), QStringLiteral("001"), {}}};
        exec(QStringLiteral("INSERT INTO T_調査対象河川流域 (業務コード, 整列番号, 河川コード) VALUES (?, 1, 100)"), {Value(kProject)});
        exec(QStringLiteral("INSERT INTO T_区間設定 (業務コード, 河川コード, 整列番号, 環境区分) VALUES (?, 100, 1, '中流区間')"), {Value(kProject)});
        // Previous surveys entered out of order; another project's year is not offered.
        exec(QStringLiteral("INSERT INTO T_前回調査 (業務コード, 調査開始年度) VALUES (?, 2009), (?, 2004), (?, 2009), (1, 1999)"),
             {Value(kProject), Value(kProject), Value(kProject)});
    }
    void TearDown() override
    {
        // The base class deletes the forms first. It picks out FormStackWindow objects only, so
        // the plain opener widget is left for this method. Had it been deleted already, the
        // QPointer would be null and the delete would do nothing.
        BirdFixture::TearDown();
        delete opener.data();
    }
    Cho_Bunpu* open(bool dam = false)
    {
        // The edition is set before the form is built. BirdFixture resets AppConfig after the
        // test, so a dam test does not affect the next one.
        AppConfig.Systemflag = dam ? 1 : 0;
        // Meant for one call per test: a second call would replace the pointer, and TearDown would
        // no longer delete the first opener.
        opener = new QWidget;
        auto* f = new Cho_Bunpu;
        f->ShowFrom(opener);
        EXPECT_TRUE(fendle::test::WaitExposed(f));
        return f;
    }
    // A colony's detail as a surveyor fills it.
    void fill(Cho_Bunpu* f, const QString& spot, const QString& species)
    {
        TypeBox(f->Txt_Kasyo, spot);
        f->Cmb_Judan_Kubun->setCurrentIndex(0);
        // Setting the index from code does not send activated, which Qt sends only for a user's
        // choice, so it is raised by hand.
        Q_EMIT f->Cmb_Judan_Kubun->activated(0);
        TypeBox(f->Txt_Taisyo, species);
        TypeBox(f->ImNumber2[0], QStringLiteral("10.5"));
        f->Cmb_Sayu->setCurrentIndex(0);
    }
    long colonies() { return count(QStringLiteral("SELECT Count(*) FROM T_鳥類集団分布地一覧表")); }
    // Gives a year row as order:year:information, for example 2:2004:2, with a Null number shown
    // as 0. The query has no filter, so rows of all colonies are listed together; the tests enter
    // years for one colony only.
    QStringList years()
    {
        QStringList out;
        auto rs = db.input().OpenRecordset(QStringLiteral("SELECT 整列番号, 年度, 情報の有無 FROM T_鳥類集団分布地_現地調査情報 ORDER BY 整列番号"), kRsReadOnly);
        for (; !rs->Eof(); rs->MoveNext()) out << QStringLiteral("%1:%2:%3").arg(rs->Fields(0).LngOr(0)).arg(rs->Fields(1).LngOr(0)).arg(rs->Fields(2).StrOr());
        return out;
    }
    static QString firstBox(const ScriptedMessages& boxes) { return boxes.count() ? boxes.calls().first().text : QString(); }

    QPointer<QWidget> opener;
};

TEST_F(BirdColonyTest, YearsOfferedAndChecked)
{
    ScriptedMessages boxes;
    Cho_Bunpu* f = open();
    // The survey year 2016 comes first, then the earlier years sorted. 2009 was entered twice but
    // is offered once, and the 1999 of project 1 is missing.
    EXPECT_EQ(f->YearChoices(), (QStringList{QStringLiteral("2016"), QStringLiteral("2004"), QStringLiteral("2009")}));
    EXPECT_EQ(f->vaSpread1->ComboListAt(Cho_Bunpu::ColYear, 1), f->YearChoices());
    EXPECT_EQ(f->SS_Kasyo->MaxRows(), 1);
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    // The colony itself is complete, so the bad year is the only reason left to refuse the save.
    fill(f, QStringLiteral("C-1"), QStringLiteral("サギ類の集団繁殖地"));
    EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("多摩川"));
    TypeCell(f->vaSpread1, Cho_Bunpu::ColYear, 1, QStringLiteral("abc"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("年度が正しくありません。"));
    // The cursor goes to the faulty year row, and the colony is not stored without its years.
    EXPECT_EQ(f->vaSpread1->ActiveRow(), 1);
    EXPECT_EQ(colonies(), 0);
    // A typed 1999, a chosen year, and an empty year (stored as 0).
    f->vaSpread1->SetActiveCell(Cho_Bunpu::ColYear, 1);
    // Removes the refused text before the new year is typed into the same cell.
    QTest::keyClick(f->vaSpread1, Qt::Key_Delete);
    TypeCell(f->vaSpread1, Cho_Bunpu::ColYear, 1, QStringLiteral("1999"));
    ChooseCell(f->vaSpread1, Cho_Bunpu::ColInfo, 1, 1);
    TypeCell(f->vaSpread1, Cho_Bunpu::ColYear, 2, f->YearChoices().at(1));
    ChooseCell(f->vaSpread1, Cho_Bunpu::ColInfo, 2, 2);
    // A row with a status but no year still counts as filled, so it is stored and not dropped.
    TypeCell(f->vaSpread1, Cho_Bunpu::ColStatus, 3, QStringLiteral("年不明の記録"));
    // The index itself is what gets stored: 1 here and 2 for the literature box give the '1' and
    // '2' in the query below.
    f->Combo4[0]->setCurrentIndex(1);
    TypeBox(f->Txt_KJyokyo, QStringLiteral("地元の聞き取り"));
    f->Combo4[1]->setCurrentIndex(2);
    boxes.clear();
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    // Row 1 keeps 1999 although it is not among the years offered: a typed number is accepted, and
    // the list is only a help.
    EXPECT_EQ(years(), (QStringList{QStringLiteral("1:1999:1"), QStringLiteral("2:2004:2"), QStringLiteral("3:0:0")}));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類集団分布地一覧表 WHERE 業務コード = ? AND 聞き取り情報 = '1' AND 文献情報 = '2' "
                                   "AND 整列番号 = 1 AND 箇所番号 = 'C-1' AND 河川コード = 100"),
                    {Value(kProject)}),
              1);
    // One save writes two tables, and both need their own stamp.
    EXPECT_TRUE(HasTableStamp(QStringLiteral("T_鳥類集団分布地一覧表"), kProject));
    EXPECT_TRUE(HasTableStamp(QStringLiteral("T_鳥類集団分布地_現地調査情報"), kProject));
    // The new colony took its number: saving again edits it.
    TypeBox(f->Txt_BJyokyo, QStringLiteral("文献なし"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    // An insert instead of an update would give 2 colonies here, and the year rows would grow from
    // 3 to 6.
    EXPECT_EQ(colonies(), 1);
    EXPECT_EQ(years().size(), 3);
    screenshot(f, QStringLiteral("bird_colonies_river.png"));
}

// Two colonies entered, the second moved above the first and saved: every
// stored field of both rows, with the codes of the chosen entries and the
// list's order.
TEST_F(BirdColonyTest, ASaveStoresEveryFieldOfEveryColonyInTheListOrder)
{
    ScriptedMessages boxes;
    Cho_Bunpu* f = open();
    fill(f, QStringLiteral("C-1"), QStringLiteral("サギ類の集団繁殖地"));
    // Only this colony gets a second distance, so the comparison below sees 12.5 for C-1 and 0 for
    // C-2.
    TypeBox(f->ImNumber2[1], QStringLiteral("12.5"));
    ASSERT_GE(f->Cmb_SKubun->count(), 2);
    f->Cmb_SKubun->setCurrentIndex(1);
    f->Combo4[0]->setCurrentIndex(1);
    TypeBox(f->Txt_KJyokyo, QStringLiteral("地元の聞き取り"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    // Row 2 is the blank row under the saved colony; making it active starts a new one.
    f->SS_Kasyo->SetActiveCell(Cho_Bunpu::ListSpecies, 2);
    // If the form were still on row 1, the next fill would overwrite C-1, so the test stops here.
    ASSERT_EQ(f->CurrentRow(), 2);
    fill(f, QStringLiteral("C-2"), QStringLiteral("カワウのねぐら"));
    ASSERT_GE(f->Cmb_Sayu->count(), 6);
    // The sixth entry is used together with the free text in Text1, which is stored as 左右岸その他.
    f->Cmb_Sayu->setCurrentIndex(5);
    Q_EMIT f->Cmb_Sayu->activated(5);
    TypeBox(f->Text1, QStringLiteral("中州の先端"));
    f->Combo4[1]->setCurrentIndex(2);
    TypeBox(f->Txt_BJyokyo, QStringLiteral("文献なし"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    // Moves the current colony, C-2, above C-1. The save that follows is what has to write the new
    // order to both rows.
    QTest::mouseClick(f->Command3[0], Qt::LeftButton);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();

    // Reads the code behind an entry from the box itself, so the expected rows do not depend on
    // the numbers in the masters.
    const auto code = [](QComboBox* box, int index) { return QString::number(box->itemData(index).toInt()); };
    const QString section = code(f->Cmb_Judan_Kubun, 0);
    QStringList stored;
    auto rs = db.input().OpenRecordset(QStringLiteral("SELECT 整列番号, 箇所番号, 調査対象, 河川環境縦断区分, 河川コード, 距離1, 距離2, 左右岸コード, "
                                                      "左右岸その他, 植生区分コード, 聞き取り情報, 聞き取り状況, 文献情報, 文献状況 "
                                                      "FROM T_鳥類集団分布地一覧表 WHERE 業務コード = ? ORDER BY 整列番号"),
                                       kRsReadOnly, {Value(kProject)});
    for (; !rs->Eof(); rs->MoveNext()) {
        QStringList fields;
        // The 14 matches the columns of the query and has to change with them. Null is written as
        // (null) so that it cannot be confused with an empty text or a 0.
        for (int i = 0; i < 14; ++i) fields << rs->Fields(i).StrOr(QStringLiteral("(null)"));
        stored << fields.join(u'|');
    }
    // Shows how unfilled fields are stored: no vegetation choice becomes -1, no interview or
    // literature choice becomes 0, and their texts are empty. 左右岸その他 is Null for C-1, which has no
    // free text.
    EXPECT_EQ(stored, (QStringList{
                          QStringLiteral("1|C-2|カワウのねぐら|%1|100|10.5|0|%2|中州の先端|-1|0||2|文献なし").arg(section, code(f->Cmb_Sayu, 5)),
                          QStringLiteral("2|C-1|サギ類の集団繁殖地|%1|100|10.5|12.5|%2|(null)|%3|1|地元の聞き取り|0|")
                              .arg(section, code(f->Cmb_Sayu, 0), code(f->Cmb_SKubun, 1)),
                      }));
    // The list shows them in that order.
    EXPECT_EQ(f->SS_Kasyo->GetText(Cho_Bunpu::ListSpot, 1), QStringLiteral("C-2"));
    EXPECT_EQ(f->SS_Kasyo->GetText(Cho_Bunpu::ListSpot, 2), QStringLiteral("C-1"));
}

// Runs in one form from start to end; the later steps count on the two colonies and three year
// rows entered first.
TEST_F(BirdColonyTest, SpotNumbersYearDeletesAndFailures)
{
    ScriptedMessages boxes;
    Cho_Bunpu* f = open();
    fill(f, QStringLiteral("C-1"), QStringLiteral("サギ類"));
    // Gives the rows 2016, 2004 and 2009. Grid rows count from 1 and the list from 0, hence the r
    // - 1.
    for (int r = 1; r <= 3; ++r) TypeCell(f->vaSpread1, Cho_Bunpu::ColYear, r, f->YearChoices().at(r - 1));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    // A second colony on the blank row: the same spot number is refused.
    f->SS_Kasyo->SetActiveCell(Cho_Bunpu::ListSpecies, 2);
    ASSERT_EQ(f->CurrentRow(), 2);
    fill(f, QStringLiteral("C-1"), QStringLiteral("カワウのねぐら"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("箇所番号が重複しています。"));
    // Only the number changes, so the save that now passes shows that the duplicate was the sole
    // objection.
    TypeBox(f->Txt_Kasyo, QStringLiteral("C-2"));
    boxes.clear();
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    EXPECT_EQ(colonies(), 2);

    // Back to the first colony: its middle year goes, the rest renumbered.
    f->SS_Kasyo->SetActiveCell(Cho_Bunpu::ListSpecies, 1);
    // Going back to row 1 loads the first colony's years again. The test makes sure row 2 holds
    // 2004 before it deletes that row.
    ASSERT_EQ(f->vaSpread1->GetText(Cho_Bunpu::ColYear, 2), QStringLiteral("2004"));
    f->vaSpread1->SetActiveCell(Cho_Bunpu::ColStatus, 2);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command4, Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("現地調査情報の[ 2 ] 行目を削除します。"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("削除"));
    // 2009 has moved from position 3 to 2, so no gap is left. The table is already changed without
    // a click on the save button.
    EXPECT_EQ(years(), (QStringList{QStringLiteral("1:2016:0"), QStringLiteral("2:2009:0")}));
    EXPECT_EQ(f->vaSpread1->GetText(Cho_Bunpu::ColYear, 2), QStringLiteral("2009"));
    // The delete was stored at once and nothing is left to save.
    EXPECT_FALSE(f->Command1[0]->isEnabled());

    // A failed save keeps the edits and 保存.
    f->Combo4[0]->setCurrentIndex(1);
    TypeBox(f->Txt_KJyokyo, QStringLiteral("未保存"));
    // With the stamp table renamed away, the save cannot finish. This tests that a late failure
    // also takes back what was written before it.
    exec(QStringLiteral("ALTER TABLE T_データ更新日 RENAME TO T_データ更新日_退避"));
    boxes.clear();
    // Answers the box that the failure raises.
    boxes.answer(vbNo);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    // The table gets its name back before the checks, so a failing check cannot leave the later
    // steps without it.
    exec(QStringLiteral("ALTER TABLE T_データ更新日_退避 RENAME TO T_データ更新日"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->Txt_KJyokyo->text(), QStringLiteral("未保存"));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類集団分布地一覧表 WHERE 聞き取り状況 = '未保存'")), 0);
    // The same click works now, with the text still in the form and nothing typed again.
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類集団分布地一覧表 WHERE 聞き取り状況 = '未保存'")), 1);

    // A colony delete that fails leaves the colony, its years and its row.
    exec(QStringLiteral("ALTER TABLE T_データ更新日 RENAME TO T_データ更新日_退避"));
    boxes.clear();
    // Two boxes come up in this order: the question before the delete, answered OK, and then the
    // failure, answered No.
    boxes.answer(vbOK).answer(vbNo);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    exec(QStringLiteral("ALTER TABLE T_データ更新日_退避 RENAME TO T_データ更新日"));
    EXPECT_EQ(boxes.calls().first().text, QStringLiteral("1行目のデータを削除します。"));
    EXPECT_EQ(colonies(), 2);
    EXPECT_EQ(years().size(), 2);
    // Two colonies and the blank row: the list was not shortened for a delete that did not happen.
    EXPECT_EQ(f->SS_Kasyo->MaxRows(), 3);
    // Then it goes with its years, in one step.
    boxes.clear();
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(colonies(), 1);
    // The two years belonged to the deleted colony, and C-2 never had any, so the table is empty.
    EXPECT_EQ(years().size(), 0);
    EXPECT_EQ(f->SS_Kasyo->MaxRows(), 2);
    // The form moves on to the colony that took the deleted one's place.
    EXPECT_EQ(f->Txt_Kasyo->text(), QStringLiteral("C-2"));
}

// The spot number box and its list column are hidden here, so a save has to pass without a number.
TEST_F(BirdColonyTest, DamEditionHasNoSpotNumbers)
{
    ScriptedMessages boxes;
    Cho_Bunpu* f = open(true);
    EXPECT_FALSE(f->Txt_Kasyo->isVisible());
    EXPECT_TRUE(f->SS_Kasyo->IsColHidden(Cho_Bunpu::ListSpot));
    EXPECT_EQ(f->SS_Kasyo->HeaderText(0, Cho_Bunpu::ListSection), QStringLiteral("ダム湖環境エリア区分"));
    f->Cmb_Judan_Kubun->setCurrentIndex(0);
    Q_EMIT f->Cmb_Judan_Kubun->activated(0);
    // Choosing the area also chose the river; the test never touches that box.
    EXPECT_EQ(f->Combo2->currentIndex(), 0);
    TypeBox(f->Txt_Taisyo, QStringLiteral("オシドリの越冬地"));
    TypeBox(f->ImNumber2[0], QStringLiteral("1.0"));
    f->Cmb_Sayu->setCurrentIndex(5);
    // The free text opens with the sixth entry, and the change of index is enough for that, since
    // activated is not raised here.
    EXPECT_TRUE(f->Text1->isEnabled());
    TypeBox(f->Text1, QStringLiteral("湖心の島"));
    f->Cmb_SKubun->setCurrentIndex(2);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    // The missing spot number is stored as Null and not as an empty text. The third vegetation
    // entry, index 2, is stored with its code 3.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類集団分布地一覧表 WHERE 箇所番号 Is Null AND 植生区分コード = 3 AND 左右岸その他 = '湖心の島'")), 1);
    screenshot(f, QStringLiteral("bird_colonies_dam.png"));
}

}  // namespace

namespace {

// Dam edition: choosing a lake area chooses the project's first river, also
// over a river chosen before; the river box stays open without an area.
TEST_F(BirdColonyTest, ALakeAreaChoosesTheFirstRiver)
{
    // The second river goes into the list and the table before the form is opened, so that its box
    // can offer both.
    RiverList.push_back(RiverEntry{101, QStringLiteral("13"), QStringLiteral("浅川"), QStringLiteral("002"), {}});
    exec(QStringLiteral("INSERT INTO T_調査対象河川流域 (業務コード, 整列番号, 河川コード) VALUES (?, 2, 101)"), {Value(kProject)});
    ScriptedMessages boxes;
    Cho_Bunpu* f = open(true);
    // Two rivers and no more: the empty first entry of RiverList is not offered.
    ASSERT_EQ(f->Combo2->count(), 2);
    ASSERT_GE(f->Cmb_Judan_Kubun->count(), 2);
    EXPECT_TRUE(f->Combo2->isEnabled());
    f->Cmb_Judan_Kubun->setCurrentIndex(0);
    Q_EMIT f->Cmb_Judan_Kubun->activated(0);
    EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("多摩川"));
    // The second river is chosen on purpose, so that the next choice of an area has something to
    // overrule.
    f->Combo2->setCurrentIndex(1);
    Q_EMIT f->Combo2->activated(1);
    f->Cmb_Judan_Kubun->setCurrentIndex(1);
    Q_EMIT f->Cmb_Judan_Kubun->activated(1);
    EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("多摩川"));
    // The Delete key empties the area as a choice does: the first river again, the form changed.
    f->Combo2->setCurrentIndex(1);
    Q_EMIT f->Combo2->activated(1);
    f->Cmb_Judan_Kubun->setFocus();
    // Clearing the box leaves index -1, which the form handles like a choice: the second river set
    // just before gives way to the first.
    QTest::keyClick(f->Cmb_Judan_Kubun, Qt::Key_Delete);
    EXPECT_EQ(f->Cmb_Judan_Kubun->currentIndex(), -1);
    EXPECT_EQ(f->Combo2->currentText(), QStringLiteral("多摩川"));
    EXPECT_TRUE(f->Combo2->isEnabled());
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_EQ(boxes.count(), 0);
}

}  // namespace
