// The unlisted-dam window: numbering per location and jurisdiction (hidden
// dams and deleted numbers included), the 99 limit, edits of vanished dams,
// and the lists after a deletion.

#include "projects/UnlistedDams.h"

#include "GeoTestKit.h"
#include "foundation/DbAccess.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"
#include "projects/GeoFormKit.h"
#include "support/ScriptedMessages.h"

#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace fendle;
using namespace fendle::test;
using namespace fendle::vb;

namespace {

// Works the unlisted-dam window through its lists and buttons and reads the resulting codes back
// from the table. Choosing a location and jurisdiction fills the dam grid; choosing region, water
// system and river fills the entry fields, in that order, because each list depends on the one
// before. Adding then builds a code such as M3A01 from M, location 3, the letter A for
// jurisdiction 1 and a two-digit serial. The tests also write to the table directly, which the
// open window does not notice until its list is chosen again.
class UnlistedDamTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        LoadSmallGeography(db);
        // This official dam is the first row to expect whenever location 3 and jurisdiction 1 are
        // listed.
        db.master().Execute(QStringLiteral("INSERT INTO ダムマスタ (所在地コード, 所在地名, ダム名, ダムコード, 管轄, 管轄コード, 河川名, 水系名, 水系コード, "
                                           "河川コード, 削除フラグ) VALUES (3, '北陸', '大町ダム', '0301', '直轄', 1, '信濃川', '信濃川', 12, "
                                           "'0-05-012-001-001-0', 0)"));
        f = std::make_unique<Add_Dam>();
        f->show();
    }
    void TearDown() override
    {
        // The window is destroyed before the geography lists are cleared, so it cannot meet them
        // empty while it still exists.
        f.reset();
        ClearGeoLists();
    }
    // Inserts a dam for location 3 and jurisdiction 1 without going through the window. A deleted
    // value of -1 makes it a hidden dam, which keeps its number but is not shown.
    void unlisted(const QString& code, const QString& name, int deleted = 0)
    {
        db.input().Execute(QStringLiteral("INSERT INTO ダムマスタ_未掲載 (所在地コード, 所在地名, ダム名, ダムコード, 管轄, 管轄コード, 削除フラグ) "
                                          "VALUES (3, '北陸', ?, ?, '直轄', 1, ?)"),
                           {name, code, deleted});
    }
    // Selects by the stored code, not by position. A code that is not in the list gives -1 and so
    // clears the choice.
    void chooseList(int location, int jurisdiction)
    {
        f->Cmb_Syozai->setCurrentIndex(f->Cmb_Syozai->findData(location));
        f->Cmb_Kankatu->setCurrentIndex(f->Cmb_Kankatu->findData(jurisdiction));
    }
    // Fills in a complete entry except for location and jurisdiction, which chooseList() sets. The
    // assertions here leave only this helper, so a failure in it does not stop the calling test.
    void entry(const QString& name)
    {
        f->ChooseRegion(f->Cmb_Tiken->findData(5));
        f->ChooseWaterSystem(f->Cmb_Suikei->findData(12));
        const auto items = f->List_Kasen->findItems(QStringLiteral("魚野川"), Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        f->List_Kasen->setCurrentItem(items.first());
        ASSERT_EQ(f->Lbl_KCode->text(), QStringLiteral("0-05-012-002-002-0"));
        f->Txt_Meisyo->setText(name);
    }
    // Lists the codes of the whole table, hidden dams included. A failed read returns a marker
    // text, so it cannot pass for an empty table.
    QStringList codes()
    {
        QStringList out;
        RecordsetPtr rs;
        if (!OpenRecordset(QStringLiteral("ダムマスタ_未掲載"), rs, QStringLiteral("SELECT ダムコード FROM ダムマスタ_未掲載 ORDER BY ダムコード"),
                           false, kRsReadOnly))
            return {QStringLiteral("(unreadable)")};
        for (; !rs->Eof(); rs->MoveNext()) out << rs->Fields(0).StrOr();
        CloseRecordset(rs);
        return out;
    }
    TestDatabases db;
    std::unique_ptr<Add_Dam> f;
};

// Locations are numbered from 0, so position and code agree: 北陸 is both item 3 and code 3.
// Jurisdictions start at 1, hence the code minus one in the loop.
TEST_F(UnlistedDamTest, FixedListsAndJurisdictionLetters)
{
    ASSERT_EQ(f->Cmb_Syozai->count(), 10);
    EXPECT_EQ(f->Cmb_Syozai->itemText(3), QStringLiteral("北陸"));
    EXPECT_EQ(f->Cmb_Syozai->itemData(9).toInt(), 9);
    ASSERT_EQ(f->Cmb_Kankatu->count(), 3);
    const struct {
        int code;
        const char* name;
        const char* letter;
    } rows[] = {{1, "直轄", "A"}, {2, "水資源機構", "B"}, {3, "補助", "C"}};
    for (const auto& r : rows) {
        EXPECT_EQ(f->Cmb_Kankatu->itemText(r.code - 1), QString::fromUtf8(r.name));
        EXPECT_EQ(Add_Dam::JurisdictionLetter(r.code), QString::fromUtf8(r.letter));
    }
    // A code outside 1 to 3 gives no letter instead of a wrong prefix.
    EXPECT_TRUE(Add_Dam::JurisdictionLetter(4).isEmpty());
    EXPECT_FALSE(f->Txt_DCode->isVisible());
    EXPECT_FALSE(f->Cmd_Add->isEnabled());
}

// Follows one series through gaps, hidden dams, another jurisdiction and a deletion. The next
// serial is the highest one used plus one; gaps are not filled.
TEST_F(UnlistedDamTest, NumberingPerPrefixCountsHiddenAndDeletedDams)
{
    ScriptedMessages boxes;
    chooseList(3, 1);
    ASSERT_EQ(f->SS_Dam->MaxRows(), 1);
    EXPECT_EQ(f->SS_Dam->BackColorAt(3, 1), WhiteRowColour());
    EXPECT_FALSE(f->Cmd_Edit->isEnabled());
    entry(QStringLiteral("新潟ダム"));
    QTest::mouseClick(f->Cmd_Add, Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(codes(), QStringList{QStringLiteral("M3A01")});
    EXPECT_EQ(CStr(db.input().Scalar(QStringLiteral("SELECT 河川コード FROM ダムマスタ_未掲載"))), QStringLiteral("0-05-012-002-002-0"));
    EXPECT_EQ(f->SS_Dam->MaxRows(), 2);

    // With M3A01 and M3A04 shown the next is M3A05; a hidden M3A07 pushes it to M3A08.
    unlisted(QStringLiteral("M3A04"), QStringLiteral("四番ダム"));
    // Choosing the values already selected would change nothing, so the test goes to another
    // jurisdiction and back to reload the grid.
    chooseList(3, 2);
    chooseList(3, 1);
    entry(QStringLiteral("五番ダム"));
    QTest::mouseClick(f->Cmd_Add, Qt::LeftButton);
    EXPECT_TRUE(codes().contains(QStringLiteral("M3A05")));
    // The list is not reloaded after this insert and would not show a hidden dam anyway, so the
    // number has to come from the table, not the grid.
    unlisted(QStringLiteral("M3A07"), QStringLiteral("削除済ダム"), -1);
    entry(QStringLiteral("八番ダム"));
    QTest::mouseClick(f->Cmd_Add, Qt::LeftButton);
    EXPECT_TRUE(codes().contains(QStringLiteral("M3A08")));
    EXPECT_EQ(f->SS_Dam->MaxRows(), 5);  // official + 01, 04, 05, 08 (07 hidden)

    // Another jurisdiction starts its own series.
    chooseList(3, 3);
    entry(QStringLiteral("補助ダム"));
    QTest::mouseClick(f->Cmd_Add, Qt::LeftButton);
    // The series belongs to location and letter together, so C starts at 01 although A has reached
    // 08.
    EXPECT_TRUE(codes().contains(QStringLiteral("M3C01")));

    // Deleting the highest number does not give it again.
    chooseList(3, 1);
    // Finds the row by its code in column 4; making it the active row is what enables the delete
    // button.
    for (int r = 1; r <= f->SS_Dam->MaxRows(); ++r)
        if (f->SS_Dam->GetText(4, r) == QStringLiteral("M3A08")) f->SS_Dam->SetActiveCell(1, r);
    ASSERT_TRUE(f->Cmd_Delete->isEnabled());
    boxes.clear();
    QTest::mouseClick(f->Cmd_Delete, Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0);  // the deletion asks nothing
    EXPECT_FALSE(codes().contains(QStringLiteral("M3A08")));
    // After a deletion the location and jurisdiction are chosen again; the region list stays.
    EXPECT_EQ(f->Cmb_Syozai->currentIndex(), -1);
    EXPECT_EQ(f->Cmb_Kankatu->currentIndex(), -1);
    // The grid is back to one blank row, the state without a chosen list.
    EXPECT_EQ(f->SS_Dam->MaxRows(), 1);
    EXPECT_TRUE(f->SS_Dam->GetText(3, 1).isEmpty());
    EXPECT_GT(f->Cmb_Tiken->count(), 0);
    chooseList(3, 1);
    entry(QStringLiteral("九番ダム"));
    QTest::mouseClick(f->Cmd_Add, Qt::LeftButton);
    // The highest code left in the table is the hidden M3A07, which alone would give 08 again.
    // Getting 09 shows that the deleted number is still taken into account.
    EXPECT_TRUE(codes().contains(QStringLiteral("M3A09")));
    EXPECT_FALSE(codes().contains(QStringLiteral("M3A08")));
    KeepScreenshot(f.get(), QStringLiteral("Add_Dam"));
}

// The serial has two digits, so after 99 there is no valid code left. The window must say so and
// add nothing, even though 01 to 98 are free.
TEST_F(UnlistedDamTest, SerialStopsAtNinetyNine)
{
    ScriptedMessages boxes;
    unlisted(QStringLiteral("M3A99"), QStringLiteral("最後のダム"));
    chooseList(3, 1);
    entry(QStringLiteral("百番ダム"));
    QTest::mouseClick(f->Cmd_Add, Qt::LeftButton);
    ASSERT_GE(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("99件")));
    EXPECT_EQ(codes(), QStringList{QStringLiteral("M3A99")});
}

TEST_F(UnlistedDamTest, EditOfAVanishedDamWritesNothing)
{
    ScriptedMessages boxes;
    unlisted(QStringLiteral("M3A01"), QStringLiteral("一番ダム"));
    chooseList(3, 1);
    // Grid rows start at 1, so 0 can stand for not found.
    int row = 0;
    for (int r = 1; r <= f->SS_Dam->MaxRows(); ++r)
        if (f->SS_Dam->GetText(4, r) == QStringLiteral("M3A01")) row = r;
    ASSERT_GT(row, 0);
    // Activating a row loads it for editing. The code is split between the fixed M in a label and
    // the rest, 3A01, in the hidden box.
    f->SS_Dam->SetActiveCell(1, row);
    EXPECT_EQ(f->Txt_Meisyo->text(), QStringLiteral("一番ダム"));
    EXPECT_EQ(f->Lbl_DCodeA->text(), QStringLiteral("M"));
    EXPECT_EQ(f->Txt_DCode->text(), QStringLiteral("3A01"));
    ASSERT_TRUE(f->Cmd_Edit->isEnabled());

    // A change goes to the row of the shown code.
    entry(QStringLiteral("一番ダム改"));
    // entry() changes name and river but not the shown code, and that code decides which row is
    // updated.
    QTest::mouseClick(f->Cmd_Edit, Qt::LeftButton);
    EXPECT_EQ(CStr(db.input().Scalar(QStringLiteral("SELECT ダム名 FROM ダムマスタ_未掲載 WHERE ダムコード = 'M3A01'"))),
              QStringLiteral("一番ダム改"));

    // Someone else removed it meanwhile: reported, nothing added.
    db.input().Execute(QStringLiteral("DELETE FROM ダムマスタ_未掲載"));
    entry(QStringLiteral("一番ダム再"));
    boxes.clear();
    // The window still holds M3A01 from the earlier selection, while the table no longer has it.
    // An edit that fell back to inserting would bring the removed dam back.
    QTest::mouseClick(f->Cmd_Edit, Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("見つかりません")));
    EXPECT_TRUE(codes().isEmpty());

    // Missing choices stop the action.
    chooseList(3, 1);
    f->Txt_Meisyo->setText(QStringLiteral("名前だけ"));
    // With no region chosen the entry is incomplete, although name, location and jurisdiction are
    // set.
    f->Cmb_Tiken->setCurrentIndex(-1);
    boxes.clear();
    QTest::mouseClick(f->Cmd_Add, Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("データを入力して下さい。"));
    EXPECT_TRUE(codes().isEmpty());
}

}  // namespace

namespace {

// Changing the water system must replace the river list and forget the river code, otherwise a dam
// could be stored with a river of the previous system.
TEST_F(UnlistedDamTest, SecondWaterSystemReplacesRiversAndCodes)
{
    ScriptedMessages boxes;
    db.input().Execute(QStringLiteral("INSERT INTO 水系_未掲載 (地整都道府県コード, 水系コード, 水系名) VALUES (5, 40, '阿賀野川')"));
    db.input().Execute(QStringLiteral("INSERT INTO 河川_未掲載 (地整都道府県コード, 水系コード, 河川コード, 河川名, 次数, 河川コード詳細, 河川Index) "
                                      "VALUES (5, 40, '001', '只見川', '001', '0-05-040-001-001-0', 5000000)"));
    f->ChooseRegion(f->Cmb_Tiken->findData(5));
    // Region 5 now offers the official system 12 and the unlisted system 40 in one list.
    ASSERT_EQ(f->Cmb_Suikei->count(), 2);
    f->ChooseWaterSystem(f->Cmb_Suikei->findData(12));
    EXPECT_EQ(f->List_Kasen->count(), 2);
    f->List_Kasen->setCurrentRow(0);
    EXPECT_FALSE(f->Lbl_KCode->text().isEmpty());
    f->ChooseWaterSystem(f->Cmb_Suikei->findData(40));
    ASSERT_EQ(f->List_Kasen->count(), 1);
    // The label is empty until a river of the new system is picked, so no code is carried over.
    EXPECT_TRUE(f->Lbl_KCode->text().isEmpty());
    f->List_Kasen->setCurrentRow(0);
    EXPECT_EQ(f->List_Kasen->item(0)->text(), QStringLiteral("只見川"));
    EXPECT_EQ(f->Lbl_KCode->text(), QStringLiteral("0-05-040-001-001-0"));
    // The item keeps the river index as its data next to the visible name, and an unlisted river
    // brings its own index along.
    EXPECT_EQ(f->List_Kasen->item(0)->data(Qt::UserRole).toInt(), 5000000);
}

}  // namespace
