// Stored rows are found by their list number: renames, edits after a row
// delete, species and river-row deletes (the last river row too), and a save
// that fails part-way keeps every edit on screen and nothing in the database.

#include "ImportantListFixture.h"

namespace fendle::test {

class RowsTest : public TokuIchiranTest {};

TEST_F(RowsTest, RenameRewritesEveryRowAndKeepsTheCatalogCodes)
{
    storeRow(1, QStringLiteral("アカザ"), 810101, 1, QString(), QStringLiteral("60001"), Value(19000214), Value(0));
    storeRow(2, QStringLiteral("アカザ"), 810102, 2, QString(), QStringLiteral("60001"), Value(19000214), Value(0));
    storeRow(3, QStringLiteral("ウグイ"), 810101, 3, QString(), QStringLiteral("40001"));
    ScriptedMessages boxes;
    W* w = openWindow();
    ASSERT_NE(w, nullptr);
    retype(w->SS_SyuName, W::SyuName, 1, QStringLiteral("アカザ属の一種"));
    click(w->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(stored(QStringLiteral("整列番号, 種名, 種コード, 目録階層コード, 調査地区")),
              QStringList({QStringLiteral("1|アカザ属の一種|19000214|0|1"), QStringLiteral("2|アカザ属の一種|19000214|0|2"),
                           QStringLiteral("3|ウグイ|NULL|NULL|3")}));
    EXPECT_EQ(w->SS_SyuName->GetText(W::SyuStoredName, 1), QStringLiteral("アカザ属の一種"));
}

TEST_F(RowsTest, EditsReachTheRowTheyCameFromWhateverTheStoredOrder)
{
    // stored out of insertion order: the row inserted first is number 2
    storeRow(2, QStringLiteral("アカザ"), 810102, 22, QStringLiteral("二番"), QStringLiteral("60001"));
    storeRow(1, QStringLiteral("アカザ"), 810101, 11, QStringLiteral("一番"), QStringLiteral("60001"));
    storeRow(3, QStringLiteral("アカザ"), 810101, 33, QStringLiteral("三番"), QStringLiteral("40001"));
    ScriptedMessages boxes;
    W* w = openWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->SS_Kasen->GetText(W::KHabitat, 1), QStringLiteral("一番"));
    // delete grid row 2 (number 2) at once, then edit what follows and add a row
    w->SS_Kasen->SetActiveCell(W::KRiver, 2);
    boxes.answer(vbYes);
    click(w->Command1[3]);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("2行目のデータ削除します"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("行削除"));
    EXPECT_EQ(stored(), QStringList({QStringLiteral("1|アカザ|810101|11|一番"), QStringLiteral("3|アカザ|810101|33|三番")}));
    EXPECT_EQ(w->SS_Kasen->GetText(W::KHabitat, 2), QStringLiteral("三番"));
    retype(w->SS_Kasen, W::KHabitat, 2, QStringLiteral("三番改"));
    choose(w->SS_Kasen, W::KRiver, 3, 1);
    clickRow(w->SS1, 3);
    click(w->Command1[0]);
    ASSERT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
    EXPECT_EQ(stored(QStringLiteral("整列番号, 河川コード, 調査地区, 生息状況, 特定種区分")),
              QStringList({QStringLiteral("1|810101|11|一番|60001"), QStringLiteral("2|810101|33|三番改|40001"),
                           QStringLiteral("3|810102|NULL|NULL|100001")}));
}

TEST_F(RowsTest, SpeciesAndRiverRowDeletes)
{
    storeRow(1, QStringLiteral("アカザ"), 810101, 1, QString(), QStringLiteral("60001"));
    storeRow(2, QStringLiteral("アカザ"), 810102, 2, QString(), QStringLiteral("60001"));
    storeRow(3, QStringLiteral("ウグイ"), 810101, 3, QString(), QStringLiteral("40001"));
    storeRow(4, QStringLiteral("イトヨ"), 810102, 4, QString(), QStringLiteral("40001"));
    exec(QStringLiteral("INSERT INTO T_重要種一覧表 (業務コード, 整列番号, 種名) VALUES (70000, 1, 'アカザ')"));
    ScriptedMessages boxes;
    W* w = openWindow();
    ASSERT_NE(w, nullptr);

    // the species: No keeps it, Yes deletes its rows only
    boxes.answer(vbNo);
    click(w->Command1[2]);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("種名 [ アカザ ]のデータを削除します。"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("削除"));
    EXPECT_EQ(stored().size(), 4);
    boxes.answer(vbYes);
    click(w->Command1[2]);
    EXPECT_EQ(stored(), QStringList({QStringLiteral("3|ウグイ|810101|3|NULL"), QStringLiteral("4|イトヨ|810102|4|NULL")}));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_重要種一覧表 WHERE 業務コード = 70000")), 1);
    EXPECT_EQ(w->SS_SyuName->GetText(W::SyuName, 1), QStringLiteral("ウグイ"));
    EXPECT_EQ(w->SS_SyuName->ActiveRow(), 1);

    // the only river row of a species: its own question, then the whole species
    boxes.clear();
    goSpecies(w, 2);
    ASSERT_EQ(w->SS_SyuName->GetText(W::SyuName, 2), QStringLiteral("イトヨ"));
    w->SS_Kasen->SetActiveCell(W::KRiver, 1);
    EXPECT_TRUE(w->Command1[3]->isEnabled());
    boxes.answer(vbYes);
    click(w->Command1[3]);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("河川別情報がひとつしかありません。\r\nこのデータを削除すると種名 [ イトヨ ]のデータが全て削除されます。\r\nよろしいですか？"));
    EXPECT_EQ(stored(), QStringList({QStringLiteral("3|ウグイ|810101|3|NULL")}));
    EXPECT_EQ(w->SpeciesDataRows(), 1);

    // a species never saved only leaves the grid
    boxes.clear();
    goSpecies(w, 2);
    TypeCell(w->SS_SyuName, W::SyuName, 2, QStringLiteral("カワヤツメ"));
    EXPECT_EQ(w->SpeciesDataRows(), 2);
    boxes.answer(vbYes);
    click(w->Command1[2]);
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(w->SpeciesDataRows(), 1);
    EXPECT_EQ(w->SS_SyuName->MaxRows(), 2);
    EXPECT_FALSE(w->Command1[0]->isEnabled());
    EXPECT_EQ(stored().size(), 1);

    // a new river row is only removed from the grid; Save stays on for the edits left
    boxes.clear();
    goSpecies(w, 1);
    choose(w->SS_Kasen, W::KRiver, 2, 1);
    clickRow(w->SS1, 2);
    w->SS_Kasen->SetActiveCell(W::KRiver, 2);
    boxes.answer(vbYes);
    click(w->Command1[3]);
    EXPECT_EQ(boxes.last().text, QStringLiteral("2行目のデータ削除します"));
    EXPECT_EQ(w->KasenDataRows(), 1);
    EXPECT_TRUE(w->Command1[0]->isEnabled()) << "a row delete leaves Save as it was";
    EXPECT_EQ(stored().size(), 1);
}

TEST_F(RowsTest, AFailedSaveKeepsTheEditsAndSaveEnabled)
{
    storeRow(1, QStringLiteral("アカザ"), 810101, 1, QStringLiteral("淵"), QStringLiteral("60001"));
    storeRow(2, QStringLiteral("ウグイ"), 810102, 2, QString(), QStringLiteral("40001"));
    ScriptedMessages boxes;
    W* w = openWindow();
    ASSERT_NE(w, nullptr);
    retype(w->SS_Kasen, W::KHabitat, 1, QStringLiteral("平瀬"));
    choose(w->SS_Kasen, W::KRiver, 2, 1);
    clickRow(w->SS1, 3);
    // the stamp at the end of the save fails: every row written before it goes back
    exec(QStringLiteral("ALTER TABLE T_データ更新日 RENAME TO T_データ更新日_退避"));
    boxes.answer(vbNo).answer(vbOK);  // no retry; the error
    click(w->Command1[0]);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.unusedAnswers(), 0);
    EXPECT_EQ(boxes.last().title, QStringLiteral("エラーメッセージ"));
    EXPECT_EQ(stored(), QStringList({QStringLiteral("1|アカザ|810101|1|淵"), QStringLiteral("2|ウグイ|810102|2|NULL")}));
    EXPECT_TRUE(w->Command1[0]->isEnabled());
    EXPECT_EQ(w->SS_Kasen->GetText(W::KHabitat, 1), QStringLiteral("平瀬"));
    EXPECT_EQ(w->SS_Kasen->GetText(W::KRiver, 2), QStringLiteral("空知川"));
    EXPECT_EQ(w->SS_Kasen->GetText(W::KKubun, 2), QStringLiteral("100001"));
    EXPECT_EQ(w->SS_Kasen->GetText(W::KOrder, 2), QString());

    // leaving the species with Yes and a failing save stays on it
    boxes.clear();
    boxes.answer(vbYes).answer(vbNo).answer(vbOK);
    goSpecies(w, 2);
    EXPECT_EQ(boxes.count(), 3);
    EXPECT_EQ(w->SS_SyuName->ActiveRow(), 1);
    EXPECT_EQ(w->SS_Kasen->GetText(W::KHabitat, 1), QStringLiteral("平瀬"));

    // once the cause is gone the same edits save
    exec(QStringLiteral("ALTER TABLE T_データ更新日_退避 RENAME TO T_データ更新日"));
    boxes.clear();
    click(w->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(stored(), QStringList({QStringLiteral("1|アカザ|810101|1|平瀬"), QStringLiteral("2|アカザ|810102|NULL|NULL"),
                                     QStringLiteral("3|ウグイ|810102|2|NULL")}));
    EXPECT_FALSE(w->Command1[0]->isEnabled());
}

TEST_F(RowsTest, RowsStoredWithoutANumberAreEditedNotDoubled)
{
    for (int district : {7, 8})
        exec(QStringLiteral("INSERT INTO T_重要種一覧表 (業務コード, 種名, 河川コード, 特定種区分, 調査地区) VALUES (?, 'アカザ', 810101, '60001', ?)"),
             {Value(kImportantProject), Value(district)});
    ScriptedMessages boxes;
    W* w = openWindow();
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->KasenDataRows(), 2);
    TypeCell(w->SS_Kasen, W::KHabitat, 2, QStringLiteral("淵"));
    click(w->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(stored(), QStringList({QStringLiteral("1|アカザ|810101|7|NULL"), QStringLiteral("2|アカザ|810101|8|淵")}));
}

}  // namespace fendle::test
