// Add_Gairai: species added to an alien category.

#include "AddSpeciesFixture.h"

namespace fendle::test {

class GairaiTest : public AddSpeciesTest {
protected:
    Add_Gairai* openGairai() { return openWindow<Add_Gairai>(QStringLiteral("Add_Gairai")); }
    // A stored addition to category 1 (特定外来生物).
    void storeAdded(int order, int code, const QString& name, const SqlParams& extras = {})
    {
        SqlParams p = {Value(code), Value(name), Value(order), Value(QDate(2020, 5, 1))};
        if (extras.empty()) {
            exec(QStringLiteral("INSERT INTO 外来種_未掲載 (外来種区分コード, 種コード, 種名, 整列番号, 追加日) VALUES (1, ?, ?, ?, ?)"), p);
            return;
        }
        p.insert(p.end(), extras.begin(), extras.end());
        exec(QStringLiteral("INSERT INTO 外来種_未掲載 (外来種区分コード, 種コード, 種名, 整列番号, 追加日, 地整, 水系, 河川, "
                            "指定区間距離自, 指定区間距離至, 季節, 都道府県, 市区町村, コメント) "
                            "VALUES (1, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             p);
    }
    QStringList addedRows()
    {
        return stored(QStringLiteral("SELECT 整列番号, 種コード, 種名, 追加日 FROM 外来種_未掲載 WHERE 外来種区分コード = 1 "
                                     "ORDER BY 整列番号, 種コード"));
    }
    long officialCount(int kind)
    {
        return count(QStringLiteral("SELECT Count(*) FROM 外来種生物名マスタ INNER JOIN 種 ON 外来種生物名マスタ.種コード = 種.種コード "
                                    "WHERE 外来種区分コード = ?"),
                     {Value(kind)});
    }
};

TEST_F(GairaiTest, CategoriesFromTheCacheAndRowStates)
{
    storeAdded(1, 19000188, QStringLiteral("コイ"));
    Add_Gairai* w = openGairai();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("未掲載外来種登録"));
    EXPECT_EQ(w->SS_Kubun->MaxRows(), UBound(MasterCacheLists.外来種区分マスタ));
    EXPECT_EQ(w->SS_Kubun->GetText(1, 1), QStringLiteral("特定外来生物"));
    EXPECT_EQ(w->SS_Kubun->ActiveRow(), 1) << "the first category is loaded at opening";
    const long official = officialCount(1);
    ASSERT_GT(official, 0);
    EXPECT_EQ(w->SS_Syu->MaxRows(), official + 2);
    EXPECT_EQ(w->SS_Syu->GetText(1, 1), QStringLiteral("オオクチバス"));
    const int carp = speciesRow(w, QStringLiteral("コイ"));
    EXPECT_EQ(carp, official + 1) << "the additions follow the official rows";
    EXPECT_EQ(w->Command1[2]->text(), QString()) << "the delete picture replaces the caption";
    EXPECT_EQ(w->Command1[2]->toolTip(), QStringLiteral("削除"));

    struct Case {
        int row;
        QColor colour;
        bool locked, deletable;
    };
    for (const Case& c : {Case{1, Form::OfficialColor(), true, false}, Case{carp, QColor(255, 192, 192), false, true},
                          Case{carp + 1, QColor(Qt::white), false, false}}) {
        SCOPED_TRACE(c.row);
        w->SS_Syu->SetActiveCell(1, c.row);
        EXPECT_EQ(w->SS_Syu->BackColorAt(1, c.row), c.colour);
        EXPECT_EQ(w->SS_Syu->LockAt(1, c.row), c.locked);
        EXPECT_EQ(w->Command1[2]->isEnabled(), c.deletable);
    }
    EXPECT_EQ(w->FrameCmt, nullptr) << "no comment box here";
    w->SS_Syu->SetActiveCell(1, carp);
    screenshot(w, QStringLiteral("Add_Gairai.png"));
}

TEST_F(GairaiTest, ColumnsTheWindowDoesNotEditKeepTheirStoredValues)
{
    storeAdded(1, 19000188, QStringLiteral("コイ"));
    storeAdded(2, 19000185, QStringLiteral("ギンブナ"),
               {Value(3), Value(40), Value(12), Value(1.5), Value(8.25), Value(2), Value(QStringLiteral("滋賀県")),
                Value(QStringLiteral("高島市")), Value(QStringLiteral("放流由来"))});
    Add_Gairai* w = openGairai();
    ASSERT_NE(w, nullptr);
    appendName(w, QStringLiteral("オイカワ"));
    ScriptedMessages boxes;
    press(w->Command1[1]);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(stored(QStringLiteral("SELECT 整列番号, 種コード, 種名, 地整, 水系, 河川, 指定区間距離自, 指定区間距離至, 季節, 都道府県, "
                                    "市区町村, コメント, 追加日, 削除フラグ FROM 外来種_未掲載 ORDER BY 整列番号")),
              (QStringList{QStringLiteral("1|19000188|コイ|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|2020-05-01|False"),
                           QStringLiteral("2|19000185|ギンブナ|3|40|12|1.5|8.25|2|滋賀県|高島市|放流由来|2020-05-01|False"),
                           QStringLiteral("3|19000208|オイカワ|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|NULL|") + today() +
                               QStringLiteral("|False")}));
    // Renaming a stored row keeps its other columns and restamps only that row.
    typeName(w, speciesRow(w, QStringLiteral("ギンブナ")), QStringLiteral("ウグイ"));
    press(w->Command1[1]);
    EXPECT_EQ(stored(QStringLiteral("SELECT 種コード, 種名, 地整, 都道府県, 追加日 FROM 外来種_未掲載 WHERE 整列番号 = 2")),
              QStringList{QStringLiteral("19000205|ウグイ|3|滋賀県|") + today()});
    EXPECT_EQ(stored(QStringLiteral("SELECT 追加日 FROM 外来種_未掲載 WHERE 整列番号 = 1")), QStringList{QStringLiteral("2020-05-01")});
}

TEST_F(GairaiTest, StoredCodesAreNotLookedUpAgainAndUnknownNamesKeepTheirRow)
{
    storeAdded(1, 19000136, QStringLiteral("カマキリ"));  // the insect, not the fish of the same name
    storeAdded(2, 19000188, QStringLiteral("コイ"));
    Add_Gairai* w = openGairai();
    ASSERT_NE(w, nullptr);
    appendName(w, QStringLiteral("オイカワ"));
    ScriptedMessages boxes;
    press(w->Command1[1]);
    EXPECT_EQ(addedRows(), (QStringList{QStringLiteral("1|19000136|カマキリ|2020-05-01"), QStringLiteral("2|19000188|コイ|2020-05-01"),
                                        QStringLiteral("3|19000208|オイカワ|") + today()}));

    typeName(w, speciesRow(w, QStringLiteral("コイ")), QStringLiteral("ツチノコ"));
    press(w->Command1[1]);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("「 1 」件のデータが保存できませんでした。")));
    EXPECT_EQ(addedRows().size(), 3) << "the stored row of the unknown name stays";
    EXPECT_EQ(stored(QStringLiteral("SELECT 種名 FROM 外来種_未掲載 WHERE 種コード = 19000188")), QStringList{QStringLiteral("コイ")});
    EXPECT_EQ(w->SS_Syu->BackColorAt(1, speciesRow(w, QStringLiteral("ツチノコ"))), Form::UnknownColor());

    // Deleting the red row deletes the stored row it stands for, and nothing else.
    w->SS_Syu->SetActiveCell(1, speciesRow(w, QStringLiteral("ツチノコ")));
    boxes.answer(vbYes);
    press(w->Command1[2]);
    EXPECT_EQ(addedRows(), (QStringList{QStringLiteral("1|19000136|カマキリ|2020-05-01"),
                                        QStringLiteral("3|19000208|オイカワ|") + today()}));
}

TEST_F(GairaiTest, OfficialMemberCannotBeAddedAgain)
{
    Add_Gairai* w = openGairai();
    ASSERT_NE(w, nullptr);
    appendName(w, QStringLiteral("オオクチバス"));
    ScriptedMessages boxes;
    press(w->Command1[1]);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("外来種「 オオクチバス 」が重複しています。"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("未掲載外来種登録"));
    EXPECT_EQ(boxes.last().icon(), vbCritical);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM 外来種_未掲載")), 0);
    EXPECT_TRUE(w->Command1[1]->isEnabled());
}

TEST_F(GairaiTest, ClickTakesThePickedNameAndDeleteIsWrittenAtOnce)
{
    storeAdded(1, 19000188, QStringLiteral("コイ"));
    Add_Gairai* w = openGairai();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(InputAssist);
    AppConfig.InpAssist = 1;
    InputAssist->Pick(QStringLiteral("オイカワ"));
    const int empty = w->SS_Syu->MaxRows();
    const QRect cell = w->SS_Syu->visualRect(w->SS_Syu->model()->index(empty - 1, 0));
    QTest::mouseClick(w->SS_Syu->viewport(), Qt::LeftButton, {}, cell.center());
    QApplication::processEvents();
    EXPECT_EQ(w->SS_Syu->GetText(1, empty), QStringLiteral("オイカワ"));
    EXPECT_TRUE(w->Command1[1]->isEnabled());
    AppConfig.InpAssist = 0;

    w->SS_Syu->SetActiveCell(1, speciesRow(w, QStringLiteral("コイ")));
    ScriptedMessages boxes;
    boxes.answer(vbYes);
    press(w->Command1[2]);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().title, QStringLiteral("追加特定種登録"));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM 外来種_未掲載")), 0);
    EXPECT_EQ(speciesRow(w, QStringLiteral("コイ")), 0);
    EXPECT_TRUE(w->Command1[1]->isEnabled()) << "the typed row is still unsaved";
    press(w->Command1[1]);
    EXPECT_EQ(addedRows(), QStringList{QStringLiteral("1|19000208|オイカワ|") + today()});
}

TEST_F(GairaiTest, StoredRowOfASpeciesMissingFromTheCatalogGoesAtTheNextSave)
{
    storeAdded(1, 99999999, QStringLiteral("消えた種"));
    Add_Gairai* w = openGairai();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(speciesRow(w, QStringLiteral("消えた種")), 0);
    appendName(w, QStringLiteral("コイ"));
    ScriptedMessages boxes;
    press(w->Command1[1]);
    EXPECT_EQ(addedRows(), QStringList{QStringLiteral("1|19000188|コイ|") + today()});
}

}  // namespace fendle::test
