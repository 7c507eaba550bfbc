// The plant community distribution form, opened directly (no menu opens it):
// target rivers shaded by their data, tributaries picked by prefix search,
// one distance cell giving both distances, municipalities and structures
// saved so the tables hold exactly the grid rows of the river, duplicate
// structure names refused, a tributary outside the water system coming back
// unnamed, a name with a quote deleted alone, the river delete and a save
// that cannot be written.

#include "PlantFixture.h"
#include "support/RawSql.h"
#include "entry/plants/CommunityDistribution.h"
#include "platform/ui/SpreadGrid.h"
#include "support/GridTyping.h"
#include "support/GridColors.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace fendle;
using fendle::test::ChooseCell;
using fendle::test::ScriptedMessages;
using fendle::test::TypeCell;

namespace {


class CommunityDistributionTest : public fendle::test::PlantFixture {
protected:
    Syok_Bunpu* open()
    {
        openProject(2, false);
        exec(QStringLiteral("INSERT INTO T_調査対象河川流域 (業務コード, 河川コード, 整列番号) VALUES (?, ?, 2)"), {Value(kProject), Value(kSorachi)});
        return show<Syok_Bunpu>(kStageField);
    }
    QStringList stored(const QString& sql)
    {
        QStringList out;
        auto rs = db.input().OpenRecordset(sql, kRsReadOnly, {Value(kProject)});
        for (; !rs->Eof(); rs->MoveNext()) {
            QStringList cells;
            for (int i = 0; i < rs->FieldCount(); ++i) cells << (rs->Fields(i).IsNull() ? QStringLiteral("NULL") : rs->Fields(i).Str());
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    QStringList tributaries()
    {
        return stored(QStringLiteral("SELECT 河川コード, 整列番号, 距離1, 距離2, 合流先分派元河川コード, 合流先分派元左右岸, 合流分派フラグ FROM T_河川基本設定 "
                                     "WHERE 業務コード = ? ORDER BY 河川コード, 整列番号"));
    }
    QStringList structures()
    {
        return stored(QStringLiteral("SELECT 河川コード, 距離, 作図コード, 名称, 左右岸コード FROM T_河川工作物 WHERE 業務コード = ? ORDER BY 工作物ID"));
    }
    QStringList municipalities()
    {
        return stored(QStringLiteral("SELECT 河川コード, 距離1, 距離2, 左右岸コード, 市区町村名 FROM T_河川沿い市区町村名 WHERE 業務コード = ? ORDER BY 市区町村ID"));
    }
    static void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // A tributary picked through the search box into row r.
    static void pick(Syok_Bunpu* f, int r, const QString& prefix, int flow, const QString& distance, int bank)
    {
        f->SS_KasenS->SetActiveCell(Syok_Bunpu::TribName, r);
        f->txt_KName->setText(prefix);
        click(f->Command2[0]);
        click(f->Command2[1]);
        ChooseCell(f->SS_KasenS, Syok_Bunpu::TribFlow, r, flow);
        TypeCell(f->SS_KasenS, Syok_Bunpu::TribDistance, r, distance);
        ChooseCell(f->SS_KasenS, Syok_Bunpu::TribBank, r, bank);
    }
};

TEST_F(CommunityDistributionTest, ListsOfARiverAreSavedAsTheGridsShowThem)
{
    ScriptedMessages boxes;
    Syok_Bunpu* f = open();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->SS_KasenM->MaxRows(), 2);
    EXPECT_EQ(f->SS_KasenM->GetText(1, 1), QStringLiteral("石狩川"));
    EXPECT_EQ(f->SS_KasenM->BackColorAt(1, 1), QColor(Qt::white));
    EXPECT_FALSE(f->Command1[2]->isEnabled());

    pick(f, 1, QStringLiteral("空知"), 0, QStringLiteral("110.5"), 1);
    EXPECT_EQ(f->SS_KasenS->GetText(Syok_Bunpu::TribName, 1), QStringLiteral("空知川"));
    TypeCell(f->SS_Siku, Syok_Bunpu::SikuFrom, 1, QStringLiteral("0"));
    TypeCell(f->SS_Siku, Syok_Bunpu::SikuTo, 1, QStringLiteral("12.5"));
    ChooseCell(f->SS_Siku, Syok_Bunpu::SikuBank, 1, 0);
    TypeCell(f->SS_Siku, Syok_Bunpu::SikuName, 1, QStringLiteral("石狩市"));
    TypeCell(f->SS_Kousaku, Syok_Bunpu::KouDistance, 1, QStringLiteral("26.3"));
    ChooseCell(f->SS_Kousaku, Syok_Bunpu::KouKind, 1, 1);  // 堰
    TypeCell(f->SS_Kousaku, Syok_Bunpu::KouName, 1, QStringLiteral("石狩頭首工"));
    TypeCell(f->SS_Kousaku, Syok_Bunpu::KouDistance, 2, QStringLiteral("30"));
    ChooseCell(f->SS_Kousaku, Syok_Bunpu::KouKind, 2, 1);
    TypeCell(f->SS_Kousaku, Syok_Bunpu::KouName, 2, QStringLiteral("石狩頭首工"));
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("工作物名称が重複しています。"));
    EXPECT_EQ(f->SS_Kousaku->ActiveRow(), 2);
    EXPECT_TRUE(structures().isEmpty());
    boxes.clear();
    TypeCell(f->SS_Kousaku, Syok_Bunpu::KouName, 2, QStringLiteral("第二"));
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(tributaries(), QStringList{QStringLiteral("810101|1|110.5|110.5|810102|2|0")});
    EXPECT_EQ(municipalities(), QStringList{QStringLiteral("810101|0|12.5|1|石狩市")});
    EXPECT_EQ(structures().size(), 2);
    EXPECT_EQ(f->SS_KasenM->BackColorAt(1, 1), kStored);
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    screenshot(f, QStringLiteral("plants-community-distribution.png"));

    // One structure deleted from the grid by its row: the table follows at once.
    f->SS_Kousaku->SetActiveCell(Syok_Bunpu::KouName, 1);
    boxes.answer(vbOK);
    click(f->btn_RowDel[1]);
    EXPECT_EQ(boxes.last().text, QStringLiteral("1行目を削除します。"));
    EXPECT_EQ(structures().size(), 1);

    // The river's data deleted: white again.
    boxes.answer(vbOK);
    click(f->Command1[2]);
    EXPECT_EQ(boxes.last().text, QStringLiteral("石狩川のデータを削除します。"));
    EXPECT_TRUE(tributaries().isEmpty());
    EXPECT_TRUE(structures().isEmpty());
    EXPECT_TRUE(municipalities().isEmpty());
    EXPECT_EQ(f->SS_KasenM->BackColorAt(1, 1), QColor(Qt::white));
}

// Yes to the question on choosing another river saves the rows under the
// river they were typed for.
TEST_F(CommunityDistributionTest, YesOnChoosingAnotherRiverSavesTheRiverLeft)
{
    ScriptedMessages boxes;
    Syok_Bunpu* f = open();
    ASSERT_EQ(f->SS_KasenM->MaxRows(), 2);
    TypeCell(f->SS_Siku, Syok_Bunpu::SikuFrom, 1, QStringLiteral("0"));
    TypeCell(f->SS_Siku, Syok_Bunpu::SikuTo, 1, QStringLiteral("12.5"));
    ChooseCell(f->SS_Siku, Syok_Bunpu::SikuBank, 1, 0);
    TypeCell(f->SS_Siku, Syok_Bunpu::SikuName, 1, QStringLiteral("石狩市"));
    boxes.answer(vbYes);
    f->SS_KasenM->SetActiveCell(1, 2);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(municipalities(), QStringList{QStringLiteral("810101|0|12.5|1|石狩市")});
    EXPECT_EQ(f->SS_KasenM->BackColorAt(1, 1), kStored);
    EXPECT_EQ(f->SS_KasenM->BackColorAt(1, 2), QColor(Qt::white));
    EXPECT_EQ(f->SS_Siku->GetText(Syok_Bunpu::SikuName, 1), QString());
}

TEST_F(CommunityDistributionTest, StoredRowsComeBackAndAQuotedNameIsDeletedAlone)
{
    openProject(2, false);
    exec(QStringLiteral("INSERT INTO T_調査対象河川流域 (業務コード, 河川コード, 整列番号) VALUES (?, ?, 2)"), {Value(kProject), Value(kSorachi)});
    // A tributary outside the water system, a bank stored as "-1", two municipalities alike.
    exec(QStringLiteral("INSERT INTO T_河川基本設定 (業務コード, 河川コード, 整列番号, 距離1, 距離2, 合流先分派元河川コード, 合流先分派元左右岸, 合流分派フラグ) "
                        "VALUES (?, ?, 1, 5, 5, 999999, '-1', 1)"),
         {Value(kProject), Value(kSorachi)});
    for (int i = 0; i < 2; ++i)
        exec(QStringLiteral("INSERT INTO T_河川沿い市区町村名 (業務コード, 河川コード, 距離1, 距離2, 左右岸コード, 市区町村名) VALUES (?, ?, 1, 2, 2, 'O''Hara町')"),
             {Value(kProject), Value(kSorachi)});
    ScriptedMessages boxes;
    Syok_Bunpu* f = show<Syok_Bunpu>(kStageField);
    EXPECT_EQ(f->SS_KasenM->BackColorAt(1, 2), kStored);
    f->SS_KasenM->SetActiveCell(1, 2);
    EXPECT_EQ(f->SS_KasenS->GetText(Syok_Bunpu::TribName, 1), QString());
    EXPECT_EQ(f->SS_KasenS->GetText(Syok_Bunpu::TribDistance, 1), QStringLiteral("5"));
    EXPECT_EQ(f->SS_KasenS->ComboCurSelAt(Syok_Bunpu::TribBank, 1), -1);
    EXPECT_EQ(f->SS_KasenS->ComboCurSelAt(Syok_Bunpu::TribFlow, 1), 1);
    ASSERT_EQ(f->SS_Siku->MaxRows(), 3);
    // The tributary must be picked again before a save.
    TypeCell(f->SS_Siku, Syok_Bunpu::SikuTo, 1, QStringLiteral("2.5"));
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("データを入力して下さい。"));
    EXPECT_EQ(f->SS_KasenS->ActiveCol(), Syok_Bunpu::TribName);
    EXPECT_EQ(municipalities().value(0), QStringLiteral("810102|1|2|2|O'Hara町"));
    boxes.clear();
    f->SS_Siku->SetActiveCell(Syok_Bunpu::SikuName, 2);
    boxes.answer(vbOK);
    click(f->btn_RowDel[0]);
    EXPECT_EQ(boxes.last().text, QStringLiteral("2行目を削除します。"));
    EXPECT_EQ(municipalities(), QStringList{QStringLiteral("810102|1|2|2|O'Hara町")});
    EXPECT_EQ(f->SS_Siku->MaxRows(), 2);
}

// Stored codes the lists do not offer (a flow 7, banks 3, a structure kind
// 77, as an imported survey data file set may hold): the cells show none, a
// save for another edit writes them back as stored, a choice replaces one
// and Delete in a cell drops it (the save then asks for the cell).
TEST_F(CommunityDistributionTest, StoredCodesTheListsDoNotOfferAreKeptUntilChangedOrDeleted)
{
    openProject(2, false);
    const SqlParams river = {Value(kProject), Value(kIshikari)};
    exec(QStringLiteral("INSERT INTO T_河川基本設定 (業務コード, 河川コード, 整列番号, 距離1, 距離2, 合流先分派元河川コード, 合流先分派元左右岸, 合流分派フラグ) "
                        "VALUES (?, ?, 1, 110.5, 110.5, 810102, '3', 7)"),
         river);
    exec(QStringLiteral("INSERT INTO T_河川沿い市区町村名 (業務コード, 河川コード, 距離1, 距離2, 左右岸コード, 市区町村名) VALUES (?, ?, 0, 12.5, 3, '石狩市')"), river);
    exec(QStringLiteral("INSERT INTO T_河川工作物 (業務コード, 河川コード, 距離, 作図コード, 名称) VALUES (?, ?, 26.3, 77, '石狩頭首工')"), river);
    ScriptedMessages boxes;
    Syok_Bunpu* f = show<Syok_Bunpu>(kStageField);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->SS_KasenS->GetText(Syok_Bunpu::TribName, 1), QStringLiteral("空知川"));
    EXPECT_EQ(f->SS_KasenS->ComboCurSelAt(Syok_Bunpu::TribFlow, 1), -1);
    EXPECT_EQ(f->SS_KasenS->ComboCurSelAt(Syok_Bunpu::TribBank, 1), -1);
    EXPECT_EQ(f->SS_Siku->ComboCurSelAt(Syok_Bunpu::SikuBank, 1), -1);
    EXPECT_EQ(f->SS_Kousaku->ComboCurSelAt(Syok_Bunpu::KouKind, 1), -1);

    TypeCell(f->SS_Siku, Syok_Bunpu::SikuName, 1, QStringLiteral("当別町"));
    click(f->Command1[0]);
    EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
    EXPECT_EQ(tributaries(), QStringList{QStringLiteral("810101|1|110.5|110.5|810102|3|7")});
    EXPECT_EQ(municipalities(), QStringList{QStringLiteral("810101|0|12.5|3|当別町")});
    EXPECT_EQ(structures(), QStringList{QStringLiteral("810101|26.3|77|石狩頭首工|NULL")});

    // A choice replaces the code of its cell only.
    ChooseCell(f->SS_Siku, Syok_Bunpu::SikuBank, 1, 0);
    ChooseCell(f->SS_KasenS, Syok_Bunpu::TribFlow, 1, 1);
    click(f->Command1[0]);
    EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
    EXPECT_EQ(tributaries(), QStringList{QStringLiteral("810101|1|110.5|110.5|810102|3|1")});
    EXPECT_EQ(municipalities(), QStringList{QStringLiteral("810101|0|12.5|1|当別町")});

    // Delete in the kind cell drops the kind: the save asks for one.
    fendle::test::ClearCell(f->SS_Kousaku, Syok_Bunpu::KouKind, 1);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("データを入力して下さい。"));
    EXPECT_EQ(structures(), QStringList{QStringLiteral("810101|26.3|77|石狩頭首工|NULL")});
}

// Distances of seven significant digits (the cells show one decimal) come
// back as stored through a save of a municipality's name.
TEST_F(CommunityDistributionTest, StoredDistancesKeepEveryDigitThroughASaveOfAName)
{
    openProject(2, false);
    const SqlParams river = {Value(kProject), Value(kIshikari)};
    exec(QStringLiteral("INSERT INTO T_河川基本設定 (業務コード, 河川コード, 整列番号, 距離1, 距離2, 合流先分派元河川コード, 合流先分派元左右岸, 合流分派フラグ) "
                        "VALUES (?, ?, 1, 1234.567, 1234.567, 810102, '1', 1)"),
         river);
    exec(QStringLiteral("INSERT INTO T_河川沿い市区町村名 (業務コード, 河川コード, 距離1, 距離2, 左右岸コード, 市区町村名) VALUES (?, ?, 1234.567, 2345.678, 1, '石狩市')"),
         river);
    exec(QStringLiteral("INSERT INTO T_河川工作物 (業務コード, 河川コード, 距離, 作図コード, 名称, 左右岸コード) VALUES (?, ?, 3456.789, 1, '石狩頭首工', 1)"), river);
    ScriptedMessages boxes;
    Syok_Bunpu* f = show<Syok_Bunpu>(kStageField);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->SS_Siku->GetText(Syok_Bunpu::SikuTo, 1), QStringLiteral("2345.678"));
    TypeCell(f->SS_Siku, Syok_Bunpu::SikuName, 1, QStringLiteral("当別町"));
    click(f->Command1[0]);
    EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
    EXPECT_EQ(tributaries(), QStringList{QStringLiteral("810101|1|1234.567|1234.567|810102|1|1")});
    EXPECT_EQ(municipalities(), QStringList{QStringLiteral("810101|1234.567|2345.678|1|当別町")});
    EXPECT_EQ(structures(), QStringList{QStringLiteral("810101|3456.789|1|石狩頭首工|1")});
}

// A stored row that holds nothing but a code its list does not offer (a
// bank 3 and no distances or name, as an imported file set may hold) is a row
// of the list: it is shown with the empty row below it, a save for another
// edit asks for what it lacks instead of dropping it, and 行削除 deletes it.
TEST_F(CommunityDistributionTest, ARowOfNothingButAKeptCodeIsARowOfItsList)
{
    openProject(2, false);
    const SqlParams river = {Value(kProject), Value(kIshikari)};
    exec(QStringLiteral("INSERT INTO T_河川沿い市区町村名 (業務コード, 河川コード, 距離1, 距離2, 左右岸コード, 市区町村名) VALUES (?, ?, 0, 12.5, 1, '石狩市')"), river);
    exec(QStringLiteral("INSERT INTO T_河川沿い市区町村名 (業務コード, 河川コード, 左右岸コード) VALUES (?, ?, 3)"), river);
    ScriptedMessages boxes;
    Syok_Bunpu* f = show<Syok_Bunpu>(kStageField);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->SS_Siku->MaxRows(), 3);
    EXPECT_EQ(f->SS_Siku->ComboCurSelAt(Syok_Bunpu::SikuBank, 2), -1);
    TypeCell(f->SS_Siku, Syok_Bunpu::SikuName, 1, QStringLiteral("当別町"));
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("データを入力して下さい。"));
    EXPECT_EQ(municipalities(), (QStringList{QStringLiteral("810101|0|12.5|1|石狩市"), QStringLiteral("810101|NULL|NULL|3|NULL")}));
    // The row goes only by 行削除.
    f->SS_Siku->SetActiveCell(Syok_Bunpu::SikuFrom, 2);
    boxes.answer(vbOK);
    click(f->btn_RowDel[0]);
    EXPECT_EQ(boxes.last().text, QStringLiteral("2行目を削除します。"));
    EXPECT_EQ(f->SS_Siku->MaxRows(), 2);
    click(f->Command1[0]);
    EXPECT_EQ(boxes.count(), 2) << boxes.texts().join(u'|').toStdString();
    EXPECT_EQ(municipalities(), QStringList{QStringLiteral("810101|0|12.5|1|当別町")});
}

TEST_F(CommunityDistributionTest, AFailedSaveChangesNothing)
{
    ScriptedMessages boxes;
    Syok_Bunpu* f = open();
    TypeCell(f->SS_Siku, Syok_Bunpu::SikuFrom, 1, QStringLiteral("0"));
    TypeCell(f->SS_Siku, Syok_Bunpu::SikuTo, 1, QStringLiteral("3"));
    ChooseCell(f->SS_Siku, Syok_Bunpu::SikuBank, 1, 1);
    TypeCell(f->SS_Siku, Syok_Bunpu::SikuName, 1, QStringLiteral("江別市"));
    TypeCell(f->SS_Kousaku, Syok_Bunpu::KouDistance, 1, QStringLiteral("1"));
    ChooseCell(f->SS_Kousaku, Syok_Bunpu::KouKind, 1, 1);
    TypeCell(f->SS_Kousaku, Syok_Bunpu::KouName, 1, QStringLiteral("堰"));
    fendle::test::RawInputSql(QStringLiteral("CREATE TRIGGER refuse_structure BEFORE INSERT ON T_河川工作物 BEGIN SELECT RAISE(ABORT, 'locked'); END"));
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(municipalities().isEmpty());
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->SS_Siku->GetText(Syok_Bunpu::SikuName, 1), QStringLiteral("江別市"));
}

}  // namespace
