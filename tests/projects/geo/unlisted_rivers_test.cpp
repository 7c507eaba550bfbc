// The unlisted water-system and river windows driven as a user would: rows
// chosen in the grids, values typed, buttons clicked, boxes answered; the
// input database checked afterwards.

#include "projects/UnlistedRivers.h"

#include "GeoTestKit.h"
#include "foundation/DbAccess.h"
#include "platform/text/Vb.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"
#include "projects/GeoFormKit.h"
#include "support/GridTyping.h"
#include "support/ScriptedMessages.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace fendle;
using namespace fendle::test;
using namespace fendle::vb;

namespace {

// GoogleTest builds a new fixture object for each test, so each one gets its own db member. The
// checks read the input database directly through count instead of trusting what the form shows.
class UnlistedRiverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so neither the geography
        // loading nor a form runs on databases that could not be opened.
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        LoadSmallGeography(db);
    }
    // The region list is global and outlives the fixture, so the geography lists are emptied here
    // instead of being left for the next test.
    void TearDown() override { ClearGeoLists(); }
    // Returns the first value of the result as a long. It therefore also serves to read a single
    // stored number, such as a 河川Index, and not only Count(*) queries.
    long count(const QString& sql, const SqlParams& p = {}) { return CLng(db.input().Scalar(sql, p)); }
    void type(QLineEdit* box, const QString& text)
    {
        box->clear();
        QTest::keyClicks(box, text);
    }
    void typeNumber(NumberEdit* e, int v)
    {
        e->SetStoredValue(Value(v));
    }
    TestDatabases db;
};

// Maps a region code to its position in RegionList, which the tests then use as the row number in
// the region grid. This relies on the grid showing the regions in list order.
int RegionRow(int code)
{
    // Entry 0 is skipped because the list is used from 1, like the grid rows.
    for (size_t i = 1; i < RegionList.size(); ++i)
        if (RegionList[i].地整都道府県コード == code) return static_cast<int>(i);
    // 0 can only mean "not found", since a match is at least 1.
    return 0;
}

// ---------------------------------------------------------------- systems

struct SuikeiForm {
    // Owns the water-system form and wraps the three things a user does first: open it, pick a
    // region, add a system. In Command1, button 0 adds, 1 changes and 2 deletes.
    std::unique_ptr<Add_Suikei> f = std::make_unique<Add_Suikei>();
    SuikeiForm()
    {
        f->show();
    }
    // Only moves the active cell. The form itself reacts to that by refilling SS_Suikei, the entry
    // fields and the button states, which is what the tests check afterwards.
    void region(int code) { f->SS_Tiken->SetActiveCell(1, RegionRow(code)); }
    // Fills both fields and clicks the add button without checking the outcome. The form may
    // refuse, so the caller has to look at the message boxes and the table.
    void add(const QString& name, int code)
    {
        f->Text1->setText(name);
        f->imNumber1->SetStoredValue(Value(code));
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    }
};

TEST_F(UnlistedRiverTest, SystemsOfARegionAddAndRefusals)
{
    // Declared before the form, so it is destroyed after it and still answers any box raised while
    // the form goes away.
    ScriptedMessages boxes;
    SuikeiForm s;
    // Region without water systems: empty grid, empty entry, 修正 and 削除 off, 追加 on.
    s.region(13);
    EXPECT_EQ(s.f->SS_Suikei->MaxRows(), 0);
    EXPECT_TRUE(s.f->Text1->text().isEmpty());
    EXPECT_EQ(CDbl(s.f->imNumber1->GetValue()), 0);
    EXPECT_FALSE(s.f->Command1[1]->isEnabled());
    EXPECT_FALSE(s.f->Command1[2]->isEnabled());
    EXPECT_TRUE(s.f->Command1[0]->isEnabled());

    // Official row of 北陸: cyan, locked against change.
    s.region(5);
    ASSERT_EQ(s.f->SS_Suikei->MaxRows(), 1);
    EXPECT_EQ(s.f->SS_Suikei->BackColorAt(1, 1), OfficialRowColour());
    EXPECT_FALSE(s.f->Command1[1]->isEnabled());
    EXPECT_FALSE(s.f->Command1[2]->isEnabled());

    // One refused entry. An empty message means that the test only requires some box to appear and
    // does not pin down its wording.
    struct Case {
        QString name;
        int code;
        QString message;
    } refused[] = {
        {QStringLiteral("阿賀野川"), 0, QStringLiteral("データを入力して下さい。")},
        {QStringLiteral("阿賀野川"), 12, QStringLiteral("水系コードが重複しています｡ ")},
        {QString(), 20, QString()},  // name required: the check's own message
    };
    // Each row has one fault. Code 0 counts as not entered, 12 is already taken by the official
    // row shown, and 20 is free, so only the empty name can be the reason there.
    for (const Case& c : refused) {
        // Forgets the boxes of the previous case, so that count and last speak only of this
        // attempt.
        boxes.clear();
        s.add(c.name, c.code);
        ASSERT_GE(boxes.count(), 1) << c.code;
        if (!c.message.isEmpty()) { EXPECT_TRUE(boxes.last().text.contains(c.message)) << boxes.last().text.toStdString(); }
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM 水系_未掲載")), 0);
    }
    // Code 12 is taken only in 北陸: in 関東 it is free (duplicates count within the shown rows).
    s.region(3);
    boxes.clear();
    // The name holds a single and a double quote. Both must reach the table unchanged, so the
    // query below binds the name as a parameter instead of writing it into the SQL text.
    s.add(QStringLiteral("O'Brien \"川\""), 12);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM 水系_未掲載 WHERE 地整都道府県コード = 3 AND 水系コード = 12 AND 水系名 = ?"),
                    {QStringLiteral("O'Brien \"川\"")}),
              1);
    ASSERT_EQ(s.f->SS_Suikei->MaxRows(), 2);
    // The new row is found by its colour, because its position depends on how the form sorts. The
    // table held no unlisted system before, so just one of the two rows can be pink.
    int pink = 0;
    for (int r = 1; r <= 2; ++r)
        if (s.f->SS_Suikei->BackColorAt(1, r) == UnlistedRowColour()) pink = r;
    ASSERT_GT(pink, 0);
    s.f->SS_Suikei->SetActiveCell(1, pink);
    EXPECT_TRUE(s.f->Command1[1]->isEnabled());
    EXPECT_TRUE(s.f->Command1[2]->isEnabled());
    EXPECT_EQ(s.f->Text1->text(), QStringLiteral("O'Brien \"川\""));
    KeepScreenshot(s.f.get(), QStringLiteral("Add_Suikei"));
}

TEST_F(UnlistedRiverTest, SystemDeleteStaysInItsRegionAndCodeChangeIsRefusedWhileUsed)
{
    Database& in = db.input();
    // Regions 3 and 5 get a system with the same code and the same name. A change or deletion that
    // filtered by code alone, without the region, would hit both rows and fail the counts below.
    in.Execute(QStringLiteral("INSERT INTO 水系_未掲載 (地整都道府県コード, 水系コード, 水系名) VALUES (3, 40, '那珂川'), (5, 40, '那珂川')"));
    // Each system also gets one river. The detail codes differ only in the region part, 0-03
    // against 0-05, and the indexes are distinct.
    in.Execute(QStringLiteral("INSERT INTO 河川_未掲載 (地整都道府県コード, 水系コード, 河川コード, 河川名, 次数, 河川コード詳細, 河川Index) VALUES "
                              "(3, 40, '001', '那珂川', '001', '0-03-040-001-001-0', 5000000), "
                              "(5, 40, '001', '那珂川', '001', '0-05-040-001-001-0', 5000001)"));
    ScriptedMessages boxes;
    SuikeiForm s;
    s.region(3);
    int row = 0;
    // Column 2 holds the system code. The grid also lists the official 利根川, so the row has to be
    // searched for instead of assumed.
    for (int r = 1; r <= s.f->SS_Suikei->MaxRows(); ++r)
        if (s.f->SS_Suikei->GetText(2, r) == QStringLiteral("40")) row = r;
    ASSERT_GT(row, 0);
    s.f->SS_Suikei->SetActiveCell(1, row);

    // A code change while a river uses the old code is refused; a name change passes.
    s.f->imNumber1->SetStoredValue(Value(41));
    QTest::mouseClick(s.f->Command1[1], Qt::LeftButton);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("水系コードを変更できません")));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM 水系_未掲載 WHERE 地整都道府県コード = 3 AND 水系コード = 40")), 1);
    s.f->SS_Suikei->SetActiveCell(1, row);
    s.f->Text1->setText(QStringLiteral("那珂川水系"));
    // Code 40 is entered explicitly, so that this click changes the name alone, whatever the
    // refused attempt left in the box.
    s.f->imNumber1->SetStoredValue(Value(40));
    QTest::mouseClick(s.f->Command1[1], Qt::LeftButton);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM 水系_未掲載 WHERE 地整都道府県コード = 3 AND 水系名 = '那珂川水系'")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM 水系_未掲載 WHERE 地整都道府県コード = 5 AND 水系名 = '那珂川'")), 1);

    // Cancelled deletion keeps everything; confirmed deletion takes only region 3's system and rivers.
    for (int r = 1; r <= s.f->SS_Suikei->MaxRows(); ++r)
        if (s.f->SS_Suikei->GetText(2, r) == QStringLiteral("40")) s.f->SS_Suikei->SetActiveCell(1, r);
    boxes.answer(vbCancel);
    QTest::mouseClick(s.f->Command1[2], Qt::LeftButton);
    // The question shows the new name, so the form works with the row as changed and not with the
    // one first loaded.
    EXPECT_EQ(boxes.last().text, QStringLiteral("水系名[ 那珂川水系 ]を削除します。"));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM 水系_未掲載")), 2);
    boxes.answer(vbOK);
    QTest::mouseClick(s.f->Command1[2], Qt::LeftButton);
    // Four counts together show the reach of the deletion: region 3 loses its system and the river
    // under it, while region 5 keeps one of each although the system code is the same.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM 水系_未掲載 WHERE 地整都道府県コード = 3")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM 水系_未掲載 WHERE 地整都道府県コード = 5")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM 河川_未掲載 WHERE 地整都道府県コード = 3")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM 河川_未掲載 WHERE 地整都道府県コード = 5")), 1);
    EXPECT_EQ(s.f->SS_Suikei->MaxRows(), 1);  // 利根川 remains

    // A project naming the system also blocks the code change.
    in.Execute(QStringLiteral("INSERT INTO 水系_未掲載 (地整都道府県コード, 水系コード, 水系名) VALUES (3, 50, '久慈川')"));
    // No river uses code 50, so this project row is the only thing that can block the change.
    in.Execute(QStringLiteral("INSERT INTO T_調査基本情報 (業務名, 地整コード, 水系コード) VALUES ('久慈川調査', 3, 50)"));
    // The rows above were inserted behind the form's back. Going to region 5 and back to 3 makes
    // it read the systems again, so that code 50 appears in the grid.
    s.region(5);
    s.region(3);
    for (int r = 1; r <= s.f->SS_Suikei->MaxRows(); ++r)
        if (s.f->SS_Suikei->GetText(2, r) == QStringLiteral("50")) s.f->SS_Suikei->SetActiveCell(1, r);
    s.f->imNumber1->SetStoredValue(Value(51));
    QTest::mouseClick(s.f->Command1[1], Qt::LeftButton);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("水系コードを変更できません")));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM 水系_未掲載 WHERE 水系コード = 50")), 1);
}

// A system code stored beyond what the box takes typed (up to 999) is shown,
// never the code of the row shown before, and a name change keeps it.
TEST_F(UnlistedRiverTest, AStoredSystemCodeBeyondTheTypedRangeStaysThroughANameChange)
{
    db.input().Execute(QStringLiteral("INSERT INTO 水系_未掲載 (地整都道府県コード, 水系コード, 水系名) VALUES (3, 1234, '那珂川')"));
    ScriptedMessages boxes;
    SuikeiForm s;
    s.region(3);
    ASSERT_EQ(s.f->SS_Suikei->MaxRows(), 2);
    int row = 0, other = 0;
    // The conditional expression picks the variable to assign: the row with 1234 goes into row,
    // the remaining one into other.
    for (int r = 1; r <= 2; ++r) (s.f->SS_Suikei->GetText(2, r) == QStringLiteral("1234") ? row : other) = r;
    ASSERT_GT(row, 0);
    // The other row is shown first, so that the code box holds a different number. If the box then
    // rejected 1234, the leftover code would be visible in the next check.
    s.f->SS_Suikei->SetActiveCell(1, other);
    s.f->SS_Suikei->SetActiveCell(1, row);
    EXPECT_EQ(s.f->imNumber1->text(), QStringLiteral("1234"));
    s.f->Text1->setText(QStringLiteral("那珂川水系"));
    QTest::mouseClick(s.f->Command1[1], Qt::LeftButton);
    // last() is only read when a box exists, so the failure text is built with an empty string
    // otherwise.
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM 水系_未掲載 WHERE 地整都道府県コード = 3 AND 水系コード = 1234 AND 水系名 = '那珂川水系'")), 1);
}

// ----------------------------------------------------------------- rivers

struct KasenForm {
    // The river form's counterpart to SuikeiForm. Button 0 adds, 1 changes and 2 deletes the river
    // of the active row.
    std::unique_ptr<Add_Kasen> f = std::make_unique<Add_Kasen>();
    KasenForm() { f->show(); }
    void region(int code)
    {
        // The combo box keeps the region code as item data, while ChooseRegion takes the position.
        // findData gives -1 for a code that is not listed.
        const int i = f->Combo1->findData(code);
        f->ChooseRegion(i);
    }
    // Sets the parts of the detail code that the user supplies, and the name. In region 5 with
    // system 12, entry(0, 3, 1, 0) gives 0-05-012-003-001-0: river and order are padded to three
    // digits, the region to two.
    void entry(int lead, int river, int order, int trail, const QString& name)
    {
        f->imNumber[1]->SetStoredValue(Value(lead));
        f->imNumber[4]->SetStoredValue(Value(river));
        f->imNumber[5]->SetStoredValue(Value(order));
        f->imNumber[6]->SetStoredValue(Value(trail));
        f->Text7->setText(name);
    }
    void click(int i) { QTest::mouseClick(f->Command1[i], Qt::LeftButton); }
};

TEST_F(UnlistedRiverTest, RiversDetailCodeIndexesAndReshow)
{
    ScriptedMessages boxes;
    KasenForm k;
    // The entry frame stays off until a region with at least one water system is chosen; region 13
    // below has none.
    EXPECT_FALSE(k.f->Frame3->isEnabled());
    k.region(13);  // no water systems
    EXPECT_FALSE(k.f->Frame3->isEnabled());
    EXPECT_FALSE(k.f->Command1[0]->isEnabled());

    k.region(5);
    EXPECT_TRUE(k.f->Frame3->isEnabled());
    // No system was picked by the test, so the form selects one by itself when the region changes
    // and lists its rivers.
    ASSERT_EQ(k.f->SS_Kasen->MaxRows(), 2);
    EXPECT_EQ(k.f->SS_Kasen->BackColorAt(3, 1), OfficialRowColour());
    EXPECT_FALSE(k.f->Command1[1]->isEnabled());
    EXPECT_EQ(k.f->SS_Suikei->BackColorAt(1, 1), OfficialRowColour());

    // Refusals: river code 0, detail code of a shown river.
    k.entry(0, 0, 1, 0, QStringLiteral("破間川"));
    k.click(0);
    EXPECT_EQ(boxes.last().text, QStringLiteral("データを入力して下さい。"));
    // These values build 0-05-012-001-001-0, which one of the rivers already listed has. The
    // different name does not help, because duplicates are judged by the detail code.
    k.entry(0, 1, 1, 0, QStringLiteral("破間川"));
    k.click(0);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("河川コードが重複しています｡ ")));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM 河川_未掲載")), 0);

    // Negative or emptied guarded fields turn into 0 at once.
    k.f->imNumber[4]->SetStoredValue(Value(7));
    TypeBox(k.f->imNumber[4], QStringLiteral("-3"));  // typed below the range: the value from before comes back
    EXPECT_EQ(CDbl(k.f->imNumber[4]->GetValue()), 7);
    // A value set by code takes another path than typing: -3 is stored as 0 here, whereas typing
    // it brought back the 7.
    k.f->imNumber[4]->SetStoredValue(Value(-3));
    EXPECT_EQ(CDbl(k.f->imNumber[4]->GetValue()), 0);
    k.f->imNumber[4]->SetStoredValue(Value::null());
    // The emptied field must hold a real 0. The null check comes first, so that a null converted
    // to 0 could not pass for one.
    ASSERT_FALSE(k.f->imNumber[4]->GetValue().isNull());
    EXPECT_EQ(CDbl(k.f->imNumber[4]->GetValue()), 0);

    k.entry(0, 3, 1, 0, QStringLiteral("破間'川"));
    EXPECT_EQ(k.f->DetailCode(), QStringLiteral("0-05-012-003-001-0"));
    boxes.clear();
    k.click(0);
    EXPECT_EQ(boxes.count(), 0);
    // The first unlisted river gets index 5000000. River code and order are stored as padded text,
    // '003' and '001', to agree with the detail code.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM 河川_未掲載 WHERE 河川Index = 5000000 AND 河川コード詳細 = '0-05-012-003-001-0' "
                                   "AND 河川名 = ? AND 河川コード = '003' AND 次数 = '001'"),
                    {QStringLiteral("破間'川")}),
              1);
    k.entry(7, 4, 2, 9, QStringLiteral("佐梨川"));
    k.click(0);
    k.entry(0, 5, 2, 0, QStringLiteral("和南津川"));
    k.click(0);
    // Two official rivers and the three just added, which have taken the indexes 5000000 to
    // 5000002.
    ASSERT_EQ(k.f->SS_Kasen->MaxRows(), 5);

    // Pink row shows its fields, read back from the detail code.
    int sanashi = 0;
    for (int r = 1; r <= 5; ++r)
        if (k.f->SS_Kasen->GetText(1, r) == QStringLiteral("佐梨川")) sanashi = r;
    ASSERT_GT(sanashi, 0);
    k.f->SS_Kasen->SetActiveCell(1, sanashi);
    EXPECT_EQ(k.f->SS_Kasen->BackColorAt(1, sanashi), UnlistedRowColour());
    EXPECT_EQ(CDbl(k.f->imNumber[1]->GetValue()), 7);
    EXPECT_EQ(CDbl(k.f->imNumber[6]->GetValue()), 9);
    EXPECT_TRUE(k.f->Command1[1]->isEnabled());

    // An edited entry area still changes the active row's river, found by its index.
    k.f->Text7->setText(QStringLiteral("佐梨川本川"));
    k.click(1);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM 河川_未掲載 WHERE 河川Index = 5000001 AND 河川名 = '佐梨川本川'")), 1);

    // Delete 5,000,001 after editing the entry area: the active row's river goes, nothing else.
    for (int r = 1; r <= 5; ++r)
        if (k.f->SS_Kasen->GetText(1, r) == QStringLiteral("佐梨川本川")) k.f->SS_Kasen->SetActiveCell(1, r);
    // The entry area now names a river that does not exist. A deletion that went by the typed name
    // instead of the active row's index would remove nothing.
    k.f->Text7->setText(QStringLiteral("別の名前"));
    boxes.answer(vbOK);
    k.click(2);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM 河川_未掲載 WHERE 河川Index = 5000001")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM 河川_未掲載")), 2);
    EXPECT_EQ(k.f->SS_Kasen->MaxRows(), 4);

    // The next river does not get 5,000,001 again, nor after deleting the highest one.
    k.entry(0, 6, 1, 0, QStringLiteral("羽根川"));
    k.click(0);
    // Indexes 5000000 and 5000002 remain, and the gap at 5000001 is not filled. count returns the
    // index itself here.
    EXPECT_EQ(count(QStringLiteral("SELECT 河川Index FROM 河川_未掲載 WHERE 河川名 = '羽根川'")), 5000003);
    for (int r = 1; r <= k.f->SS_Kasen->MaxRows(); ++r)
        if (k.f->SS_Kasen->GetText(1, r) == QStringLiteral("羽根川")) k.f->SS_Kasen->SetActiveCell(1, r);
    boxes.answer(vbOK);
    k.click(2);
    k.entry(0, 6, 1, 0, QStringLiteral("羽根川"));
    k.click(0);
    // After 5000003 was deleted, the highest index left is 5000002. Taking the highest plus one
    // would hand out 5000003 again, so 5000004 shows that used numbers are remembered.
    EXPECT_EQ(count(QStringLiteral("SELECT 河川Index FROM 河川_未掲載 WHERE 河川名 = '羽根川'")), 5000004);
    KeepScreenshot(k.f.get(), QStringLiteral("Add_Kasen"));
}

// A river code stored beyond what the box takes typed (up to 999) is shown,
// never the code of the row shown before, and a name change keeps it.
TEST_F(UnlistedRiverTest, AStoredRiverCodeBeyondTheTypedRangeStaysThroughANameChange)
{
    db.input().Execute(QStringLiteral("INSERT INTO 河川_未掲載 (地整都道府県コード, 水系コード, 河川コード, 河川名, 次数, 河川コード詳細, 河川Index) VALUES "
                                      "(5, 12, '1234', '破間川', '001', '0-05-012-1234-001-0', 5000000)"));
    ScriptedMessages boxes;
    KasenForm k;
    k.region(5);
    ASSERT_EQ(k.f->SS_Kasen->MaxRows(), 3);
    int row = 0;
    for (int r = 1; r <= 3; ++r)
        if (k.f->SS_Kasen->GetText(1, r) == QStringLiteral("破間川")) row = r;
    ASSERT_GT(row, 0);
    // Shows some other row first, so that the step to the wanted row is a real change and a
    // leftover code would be noticed.
    k.f->SS_Kasen->SetActiveCell(1, row == 1 ? 2 : 1);
    k.f->SS_Kasen->SetActiveCell(1, row);
    EXPECT_EQ(k.f->imNumber[4]->text(), QStringLiteral("1234"));
    k.f->Text7->setText(QStringLiteral("破間川本川"));
    k.click(1);
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    // The index, the four-digit code and the detail code must all be as inserted; only the name
    // may differ.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM 河川_未掲載 WHERE 河川Index = 5000000 AND 河川名 = '破間川本川' AND 河川コード = '1234' "
                                   "AND 河川コード詳細 = '0-05-012-1234-001-0'")),
              1);
}

TEST_F(UnlistedRiverTest, DeletingTheLastRowShowsTheRowAbove)
{
    ScriptedMessages boxes;
    KasenForm k;
    k.region(5);
    k.entry(0, 3, 1, 0, QStringLiteral("破間川"));
    k.click(0);
    ASSERT_EQ(k.f->SS_Kasen->MaxRows(), 3);
    int last = 0;
    for (int r = 1; r <= 3; ++r)
        if (k.f->SS_Kasen->GetText(1, r) == QStringLiteral("破間川")) last = r;
    // The test only makes sense if the new river is at the bottom, so this is required before row
    // 3 is deleted.
    ASSERT_EQ(last, 3);
    k.f->SS_Kasen->SetActiveCell(1, 3);
    boxes.answer(vbOK);
    k.click(2);
    EXPECT_EQ(k.f->SS_Kasen->MaxRows(), 2);
    // Row 3 no longer exists, so row 2 becomes active. The entry area and the buttons must follow
    // it, not keep the deleted river.
    EXPECT_EQ(k.f->SS_Kasen->ActiveRow(), 2);
    EXPECT_EQ(k.f->Text7->text(), k.f->SS_Kasen->GetText(1, 2));
    EXPECT_FALSE(k.f->Command1[2]->isEnabled());  // official row
}

}  // namespace

namespace {

TEST_F(UnlistedRiverTest, EnterMovesToTheNextField)
{
    ScriptedMessages boxes;
    SuikeiForm s;
    // Qt reports a focus widget only for the active window, so the form is activated before the
    // focus is set and checked.
    QApplication::setActiveWindow(s.f.get());
    (void)fendle::test::WaitActive(s.f.get());
    s.f->Text1->setFocus();
    QTest::keyClick(s.f->Text1, Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), s.f->Text1);
    EXPECT_FALSE(s.f->Text1->text().contains(u'\r'));
}

}  // namespace
