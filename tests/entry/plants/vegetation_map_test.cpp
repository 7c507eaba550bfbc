// The vegetation-map forms of a base-map project as a person uses them: the
// menu of each edition, community lists with their subdivision letters and
// display codes, the previous list taken over by "前回", community areas at
// points (new, duplicate, re-keyed, the 整列番号 checks, the last area row
// taking its point along) and the previous areas copied from the latest
// earlier project on the same river; failures leave the tables as they were.

#include "PlantFixture.h"
#include "entry/plants/VegetationMap.h"
#include "platform/ui/SpreadGrid.h"
#include "support/RawSql.h"
#include "support/GridTyping.h"

#include <QGroupBox>
#include <QPushButton>

using namespace fendle;
using fendle::test::ChooseCell;
using fendle::test::ScriptedMessages;
using fendle::test::TypeCell;

namespace {


class VegetationMapTest : public fendle::test::PlantFixture {
protected:
    static constexpr int32_t kEarlier = 40001;
    static constexpr int32_t kOlder = 40000;

    void base(bool dam = false)
    {
        openProject(2, dam);
        exec(QStringLiteral("UPDATE T_調査基本情報 SET 事務所コード = 1 WHERE 業務コード = ?"), {Value(kProject)});
        CurrentGyomu.事務所コード = 1;
    }
    // An earlier project of the same river and group.
    void earlier(int32_t code, int year, int kind)
    {
        exec(QStringLiteral("INSERT INTO T_調査基本情報 (業務コード, 業務名, 調査年度, 分野コード, 種別コード, 調査管理番号, 地整コード, 事務所コード, 水系コード, "
                            "河川コード) VALUES (?, ?, ?, 3, ?, ?, 81, 1, 1, ?)"),
             {Value(code), Value(QStringLiteral("前回業務%1").arg(year)), Value(year), Value(kind), Value(QStringLiteral("P%1").arg(code)), Value(kIshikari)});
    }
    void area(const QString& table, int32_t project, int32_t community, int bank, double distance, int levee, int order, const Value& ha)
    {
        exec(QStringLiteral("INSERT INTO ") + table +
                 QStringLiteral(" (業務コード, 植生群落コード, 河川コード, 左右岸コード, 距離, 堤防区分コード, 整列番号, 面積) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
             {Value(project), Value(community), Value(kIshikari), Value(bank), Value(distance), Value(levee), Value(order), ha});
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
    QStringList communities(const QString& table)
    {
        return stored(QStringLiteral("SELECT 植生基本分類コード, 区分細分番号, 植生群落コード, 属性 FROM ") + table +
                      QStringLiteral(" WHERE 業務コード = ? ORDER BY 植生基本分類コード, 区分細分番号"));
    }
    QStringList areas(const QString& table)
    {
        return stored(QStringLiteral("SELECT 左右岸コード, 距離, 堤防区分コード, 整列番号, 植生群落コード, 面積 FROM ") + table +
                      QStringLiteral(" WHERE 業務コード = ? ORDER BY 左右岸コード, 距離, 整列番号"));
    }
    // The area form over two stored points (bank 1 at 1.0 km, bank 2 at 3.0 km), one row each.
    Syok_Menseki* twoStoredPoints()
    {
        base();
        area(QStringLiteral("T_植生面積"), kProject, 1001, 1, 1.0, 1, 1, Value(2.0));
        area(QStringLiteral("T_植生面積"), kProject, 2001, 2, 3.0, 2, 1, Value(1.0));
        return show<Syok_Menseki>(kStageField);
    }
    static void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    static QStringList letters(Syok_Gunraku* f)
    {
        QStringList out;
        for (int r = 1; r < f->vaSpread1->MaxRows(); ++r) out << f->vaSpread1->GetText(Syok_Gunraku::ColLetter, r);
        return out;
    }
    // Types a community row: class position, community position within the class.
    static void community(Syok_Gunraku* f, int row, int cls, int item)
    {
        ChooseCell(f->vaSpread1, Syok_Gunraku::ColClass, row, cls);
        ChooseCell(f->vaSpread1, Syok_Gunraku::ColName, row, item);
    }
    // Types a point row of the area form: bank and levee positions, distance.
    static void point(Syok_Menseki* f, int row, int bank, const QString& distance, int levee)
    {
        ChooseCell(f->SS_Chiten, Syok_Menseki::PtRiver, row, 0);
        ChooseCell(f->SS_Chiten, Syok_Menseki::PtBank, row, bank);
        TypeCell(f->SS_Chiten, Syok_Menseki::PtDistance, row, distance);
        ChooseCell(f->SS_Chiten, Syok_Menseki::PtLevee, row, levee);
    }
    static void areaRow(Syok_Menseki* f, int row, int cls, int item, const QString& order, const QString& ha)
    {
        ChooseCell(f->SS_Menseki, Syok_Menseki::ArClass, row, cls);
        ChooseCell(f->SS_Menseki, Syok_Menseki::ArName, row, item);
        TypeCell(f->SS_Menseki, Syok_Menseki::ArOrder, row, order);
        if (!ha.isEmpty()) TypeCell(f->SS_Menseki, Syok_Menseki::ArArea, row, ha);
    }
};

TEST_F(VegetationMapTest, DisplayCodes)
{
    const std::vector<std::pair<int32_t, QString>> cases = {
        {1001, QStringLiteral("011")}, {12034, QStringLiteral("1234")}, {3000, QStringLiteral("03")}, {120, QStringLiteral("00120")}, {40002, QStringLiteral("402")}};
    for (const auto& [code, text] : cases) EXPECT_EQ(CommunityDisplayCode(code), text) << code;
}

TEST_F(VegetationMapTest, MenuOfEachEdition)
{
    for (bool dam : {false, true}) {
        SCOPED_TRACE(dam ? "dam" : "river");
        base(dam);
        auto* menu = show<Syok_Main>(kStageField);
        EXPECT_EQ(menu->windowTitle(), QStringLiteral("植生図作成調査"));
        EXPECT_EQ(menu->Command1(0)->isVisible(), !dam);
        EXPECT_TRUE(menu->Command1(1)->isVisible());
        EXPECT_EQ(menu->Command1(2)->isVisible(), !dam);
        EXPECT_EQ(menu->Command1(3)->isVisible(), !dam);
        // The steps stand inside their frame, clear of its lines; 終了 outside it.
        const QRect frame = menu->ButtonFrame()->geometry();
        for (int i = 0; i <= 3; ++i) {
            if (!menu->Command1(i)->isVisible()) continue;  // the dam edition has no steps 0, 2 and 3 (checked above)
            const QRect b = menu->Command1(i)->geometry();
            EXPECT_TRUE(frame.adjusted(8, 8, -8, -8).contains(b)) << i << ": button " << b.x() << "," << b.y() << " " << b.width() << "x" << b.height()
                                                                  << " in the frame " << frame.x() << "," << frame.y() << " " << frame.width() << "x"
                                                                  << frame.height();
        }
        EXPECT_FALSE(frame.intersects(menu->Command1(4)->geometry()));
        screenshot(menu, QStringLiteral("plants-vegetation-map-menu-%1.png").arg(dam ? QStringLiteral("dam") : QStringLiteral("river")));
        click(menu->Command1(1));
        QApplication::processEvents();
        Syok_Gunraku* list = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* g = qobject_cast<Syok_Gunraku*>(w); g && g->isVisible()) list = g;
        ASSERT_NE(list, nullptr);
        EXPECT_FALSE(menu->isEnabled());
        list->close();
        QApplication::processEvents();
        EXPECT_TRUE(menu->isEnabled());
        menu->close();
        QApplication::processEvents();
        exec(QStringLiteral("DELETE FROM T_調査基本情報"));
        exec(QStringLiteral("DELETE FROM T_調査対象河川流域"));
    }
}

TEST_F(VegetationMapTest, CommunityListLettersAndSave)
{
    base();
    ScriptedMessages boxes;
    Syok_Gunraku* f = show<Syok_Gunraku>(kStageField);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->vaSpread1->MaxRows(), 1);
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    // Saving an emptied list asks for the first community.
    TypeCell(f->vaSpread1, Syok_Gunraku::ColAttribute, 1, QStringLiteral("x"));
    f->vaSpread1->SetText(Syok_Gunraku::ColAttribute, 1, QString());
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("データを入力して下さい。"));
    boxes.clear();

    community(f, 1, 0, 0);  // 沈水植物群落 エビモ群落 1001
    EXPECT_EQ(f->vaSpread1->GetText(Syok_Gunraku::ColCode, 1), QStringLiteral("1001"));
    EXPECT_EQ(f->vaSpread1->GetText(Syok_Gunraku::ColDisplay, 1), QStringLiteral("011"));
    community(f, 2, 0, 1);
    community(f, 3, 1, 0);  // 浮葉植物群落 ヒシ群落 2001
    community(f, 4, 0, 2);
    EXPECT_EQ(letters(f), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QString(), QStringLiteral("C")}));
    TypeCell(f->vaSpread1, Syok_Gunraku::ColAttribute, 3, QStringLiteral("水路沿い"));
    // Row 4 moves to the other class: both classes are lettered again.
    community(f, 4, 1, 1);
    EXPECT_EQ(letters(f), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("B")}));
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(communities(QStringLiteral("T_植生群落")), (QStringList{QStringLiteral("1|1|1001|NULL"), QStringLiteral("1|2|1002|NULL"),
                                                                    QStringLiteral("2|1|2001|水路沿い"), QStringLiteral("2|2|2002|NULL")}));
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    screenshot(f, QStringLiteral("plants-community-list.png"));

    // A changed class clears the community and the save asks for it.
    ChooseCell(f->vaSpread1, Syok_Gunraku::ColClass, 2, 2);
    EXPECT_TRUE(f->vaSpread1->GetText(Syok_Gunraku::ColName, 2).isEmpty());
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(f->vaSpread1->ActiveRow(), 2);
    EXPECT_EQ(communities(QStringLiteral("T_植生群落")).size(), 4);
    boxes.clear();
    boxes.answer(vbYes);
    f->close();
    QApplication::processEvents();

    // Reopened: delete the stored row 3 (ヒシ群落 "A") by its stored subdivision.
    Syok_Gunraku* g = show<Syok_Gunraku>(kStageField);
    EXPECT_EQ(letters(g), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("A"), QStringLiteral("B")}));
    g->vaSpread1->SetActiveCell(Syok_Gunraku::ColAttribute, 3);
    boxes.answer(vbOK);
    click(g->Command1[2]);
    EXPECT_EQ(boxes.last().text, QStringLiteral("3行目を削除します。"));
    EXPECT_EQ(communities(QStringLiteral("T_植生群落")), (QStringList{QStringLiteral("1|1|1001|NULL"), QStringLiteral("1|2|1002|NULL"), QStringLiteral("2|2|2002|NULL")}));
    // The class left with one row loses its letter on screen; the table waits for the save.
    EXPECT_EQ(letters(g), (QStringList{QStringLiteral("A"), QStringLiteral("B"), QString()}));
    // A row never saved deletes nothing.
    community(g, 4, 3, 0);
    g->vaSpread1->SetActiveCell(Syok_Gunraku::ColAttribute, 4);
    boxes.answer(vbOK);
    click(g->Command1[2]);
    EXPECT_EQ(g->vaSpread1->MaxRows(), 4);
    EXPECT_EQ(communities(QStringLiteral("T_植生群落")).size(), 3);
}

TEST_F(VegetationMapTest, PreviousCommunityList)
{
    base();
    ScriptedMessages boxes;
    Syok_Gunraku* f = show<Syok_Gunraku>(kStageField, true);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->objectName(), QStringLiteral("Syok_Gunraku_Zen"));
    // No earlier project.
    boxes.answer(vbOK);
    click(f->Command1[3]);
    EXPECT_EQ(boxes.last().text, QStringLiteral("前回調査データは見つかりませんでした。 "));
    EXPECT_EQ(f->vaSpread1->MaxRows(), 1);

    // The latest earlier project (a flora one: the kind is no condition) has no list: the grid is emptied, no message.
    earlier(kOlder, 2015, 2);
    earlier(kEarlier, 2020, 1);
    exec(QStringLiteral("INSERT INTO T_植生群落 (業務コード, 植生群落コード, 植生基本分類コード, 区分細分番号) VALUES (?, 1001, 1, 0)"), {Value(kOlder)});
    boxes.clear();
    boxes.answer(vbOK);
    click(f->Command1[3]);
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(f->vaSpread1->MaxRows(), 1);
    f->close();
    QApplication::processEvents();

    // The earlier project's list is shown, and the save replaces the project's previous list.
    exec(QStringLiteral("INSERT INTO T_植生群落 (業務コード, 植生群落コード, 植生基本分類コード, 区分細分番号, 属性) VALUES (?, 2001, 2, 1, '岸沿い')"), {Value(kEarlier)});
    exec(QStringLiteral("INSERT INTO T_植生群落 (業務コード, 植生群落コード, 植生基本分類コード, 区分細分番号) VALUES (?, 2002, 2, 2)"), {Value(kEarlier)});
    exec(QStringLiteral("INSERT INTO T_植生前回群落 (業務コード, 植生群落コード, 植生基本分類コード, 区分細分番号) VALUES (?, 1001, 1, 0)"), {Value(kProject)});
    exec(QStringLiteral("INSERT INTO T_植生前回群落 (業務コード, 植生群落コード, 植生基本分類コード, 区分細分番号) VALUES (?, 1002, 1, 0)"), {Value(kProject)});
    exec(QStringLiteral("INSERT INTO T_植生前回群落 (業務コード, 植生群落コード, 植生基本分類コード, 区分細分番号) VALUES (?, 1003, 1, 0)"), {Value(kProject)});
    Syok_Gunraku* g = show<Syok_Gunraku>(kStageField, true);
    EXPECT_EQ(g->vaSpread1->MaxRows(), 4);
    boxes.clear();
    boxes.answer(vbOK);
    click(g->Command1[3]);
    ASSERT_EQ(g->vaSpread1->MaxRows(), 3);
    EXPECT_EQ(g->vaSpread1->GetText(Syok_Gunraku::ColCode, 1), QStringLiteral("2001"));
    EXPECT_EQ(g->vaSpread1->GetText(Syok_Gunraku::ColAttribute, 1), QStringLiteral("岸沿い"));
    EXPECT_TRUE(g->Command1[0]->isEnabled());
    EXPECT_EQ(communities(QStringLiteral("T_植生前回群落")).size(), 3);
    click(g->Command1[0]);
    EXPECT_EQ(communities(QStringLiteral("T_植生前回群落")), (QStringList{QStringLiteral("2|1|2001|岸沿い"), QStringLiteral("2|2|2002|NULL")}));
    screenshot(g, QStringLiteral("plants-previous-community-list.png"));
}

TEST_F(VegetationMapTest, CommunityAreasAtPoints)
{
    base();
    ScriptedMessages boxes;
    Syok_Menseki* f = show<Syok_Menseki>(kStageField);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->SS_Chiten->MaxRows(), 1);
    EXPECT_FALSE(f->Frame2->isEnabled());
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    EXPECT_FALSE(f->RowDelete()->isEnabled());

    // A point without areas is refused.
    point(f, 1, 0, QStringLiteral("12.5"), 0);
    EXPECT_TRUE(f->Frame2->isEnabled());
    f->SS_Chiten->SetActiveCell(Syok_Menseki::PtRiver, 1);
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("群落面積データを入力して下さい。"));
    boxes.clear();

    // Two area rows with one 整列番号: the cursor goes to the active row of the pair.
    areaRow(f, 1, 0, 0, QStringLiteral("1"), QStringLiteral("0.25"));
    areaRow(f, 2, 1, 0, QStringLiteral("1"), QString());
    f->SS_Chiten->SetActiveCell(Syok_Menseki::PtRiver, 1);
    f->SS_Menseki->SetActiveCell(Syok_Menseki::ArArea, 2);
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("整理番号が重複しています。"));
    EXPECT_EQ(f->SS_Menseki->ActiveRow(), 2);
    EXPECT_EQ(f->SS_Menseki->ActiveCol(), Syok_Menseki::ArOrder);
    boxes.clear();
    TypeCell(f->SS_Menseki, Syok_Menseki::ArOrder, 2, QStringLiteral("2"));
    f->SS_Chiten->SetActiveCell(Syok_Menseki::PtRiver, 1);
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(areas(QStringLiteral("T_植生面積")), (QStringList{QStringLiteral("1|12.5|1|1|1001|0.25"), QStringLiteral("1|12.5|1|2|2001|0")}));
    EXPECT_TRUE(f->SS_Menseki->GetText(Syok_Menseki::ArArea, 2).isEmpty());
    screenshot(f, QStringLiteral("plants-community-areas.png"));

    // A second point at the same place is refused.
    point(f, 2, 0, QStringLiteral("12.5"), 0);
    areaRow(f, 1, 0, 1, QStringLiteral("1"), QStringLiteral("1"));
    f->SS_Chiten->SetActiveCell(Syok_Menseki::PtRiver, 2);
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("既にこのデータは入力されています。\r\n違うデータを選択してください。"));
    boxes.clear();
    boxes.answer(vbYes);
    f->close();
    QApplication::processEvents();
    boxes.clear();

    // Reopened: the saved point; re-keyed to the right bank, its rows move.
    Syok_Menseki* g = show<Syok_Menseki>(kStageField);
    ASSERT_EQ(g->SS_Chiten->MaxRows(), 2);
    EXPECT_EQ(g->SS_Menseki->MaxRows(), 3);
    EXPECT_TRUE(g->Command1[2]->isEnabled());
    ChooseCell(g->SS_Chiten, Syok_Menseki::PtBank, 1, 1);
    g->SS_Chiten->SetActiveCell(Syok_Menseki::PtRiver, 1);
    click(g->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(areas(QStringLiteral("T_植生面積")), (QStringList{QStringLiteral("2|12.5|1|1|1001|0.25"), QStringLiteral("2|12.5|1|2|2001|0")}));

    // An area row deleted by its identity, then the last one takes the point along.
    g->SS_Menseki->SetActiveCell(Syok_Menseki::ArOrder, 1);
    boxes.answer(vbOK);
    click(g->RowDelete());
    EXPECT_EQ(boxes.last().text, QStringLiteral("<< 群落面積データ >>\r\n1行目のデータを削除します。"));
    EXPECT_EQ(areas(QStringLiteral("T_植生面積")), QStringList{QStringLiteral("2|12.5|1|2|2001|0")});
    g->SS_Menseki->SetActiveCell(Syok_Menseki::ArOrder, 1);
    boxes.answer(vbOK);
    click(g->RowDelete());
    EXPECT_EQ(boxes.last().text, QStringLiteral("<< 植生地点情報 >>\r\n1行目のデータを削除します。"));
    EXPECT_EQ(rows(QStringLiteral("T_植生面積")), 0);
    EXPECT_EQ(g->SS_Chiten->MaxRows(), 1);
    EXPECT_FALSE(g->Frame2->isEnabled());
}

TEST_F(VegetationMapTest, LeavingAnEditedPointAsksAndNoRestoresItsKey)
{
    ScriptedMessages boxes;
    Syok_Menseki* f = twoStoredPoints();
    ASSERT_EQ(f->SS_Chiten->MaxRows(), 3);
    TypeCell(f->SS_Chiten, Syok_Menseki::PtDistance, 1, QStringLiteral("9.9"));
    boxes.answer(vbNo);
    f->SS_Chiten->SetActiveCell(Syok_Menseki::PtRiver, 2);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(f->SS_Chiten->GetText(Syok_Menseki::PtDistance, 1), QStringLiteral("1"));
    EXPECT_EQ(f->SS_Menseki->GetText(Syok_Menseki::ArCode, 1), QStringLiteral("2001"));
    EXPECT_EQ(areas(QStringLiteral("T_植生面積")).size(), 2);
}

// Yes to the question on leaving an edited point saves that point (the row
// left), not the point entered.
TEST_F(VegetationMapTest, LeavingAnEditedPointWithYesSavesThePointLeft)
{
    ScriptedMessages boxes;
    Syok_Menseki* f = twoStoredPoints();
    ASSERT_EQ(f->SS_Chiten->MaxRows(), 3);
    TypeCell(f->SS_Menseki, Syok_Menseki::ArArea, 1, QStringLiteral("5.5"));
    ASSERT_TRUE(f->Command1[0]->isEnabled());
    boxes.answer(vbYes);
    f->SS_Chiten->SetActiveCell(Syok_Menseki::PtRiver, 2);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(areas(QStringLiteral("T_植生面積")), (QStringList{QStringLiteral("1|1|1|1|1001|5.5"), QStringLiteral("2|3|2|1|2001|1")}));
    EXPECT_EQ(f->SS_Chiten->ActiveRow(), 2);
    EXPECT_EQ(f->SS_Menseki->GetText(Syok_Menseki::ArCode, 1), QStringLiteral("2001"));
    EXPECT_FALSE(f->Command1[0]->isEnabled());

    // The point left made equal to another: one refusal, no second question,
    // the cursor stays on it and nothing is written.
    boxes.clear();
    TypeCell(f->SS_Chiten, Syok_Menseki::PtDistance, 2, QStringLiteral("1"));
    ChooseCell(f->SS_Chiten, Syok_Menseki::PtBank, 2, 0);
    ChooseCell(f->SS_Chiten, Syok_Menseki::PtLevee, 2, f->SS_Chiten->ComboCurSelAt(Syok_Menseki::PtLevee, 1));
    boxes.answer(vbYes);
    f->SS_Chiten->SetActiveCell(Syok_Menseki::PtRiver, 1);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().text, QStringLiteral("既にこのデータは入力されています。\r\n違うデータを選択してください。"));
    EXPECT_EQ(f->SS_Chiten->ActiveRow(), 2);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_EQ(areas(QStringLiteral("T_植生面積")), (QStringList{QStringLiteral("1|1|1|1|1001|5.5"), QStringLiteral("2|3|2|1|2001|1")}));
}

TEST_F(VegetationMapTest, PreviousAreasFromTheLatestEarlierProject)
{
    base();
    ScriptedMessages boxes;
    Syok_Menseki* f = show<Syok_Menseki>(kStageField, true);
    ASSERT_NE(f, nullptr);
    // No earlier project.
    boxes.answer(vbOK);
    click(f->Command1[4]);
    EXPECT_EQ(boxes.last().text, QStringLiteral("前回調査データは見つかりませんでした。"));
    // The latest earlier project has no areas; an older one with areas is not searched.
    earlier(kOlder, 2015, 2);
    area(QStringLiteral("T_植生面積"), kOlder, 1001, 1, 1.0, 1, 1, Value(5.0));
    earlier(kEarlier, 2020, 1);
    boxes.clear();
    boxes.answer(vbOK);
    click(f->Command1[4]);
    EXPECT_EQ(boxes.last().text, QStringLiteral("前回調査データは見つかりませんでした。"));
    EXPECT_EQ(rows(QStringLiteral("T_植生前回面積")), 0);

    // Rows there: cancelled leaves the table; done replaces it with the earlier rows, Null areas as 0.
    area(QStringLiteral("T_植生面積"), kEarlier, 1002, 1, 2.5, 1, 1, Value());
    area(QStringLiteral("T_植生面積"), kEarlier, 2001, 2, 4.0, 2, 1, Value(0.5));
    area(QStringLiteral("T_植生前回面積"), kProject, 3001, 1, 9.0, 1, 1, Value(1.0));
    area(QStringLiteral("T_植生前回面積"), kProject, 3002, 1, 9.0, 1, 2, Value(1.0));
    boxes.clear();
    boxes.answer(vbOK).answer(vbCancel);
    click(f->Command1[4]);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.last().title, QStringLiteral("保存確認"));
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("業務コード 40001前回業務2020\r\n2020年度のデータを2026年度のデータに上書きしますか?")))
        << boxes.last().text.toStdString();
    EXPECT_EQ(rows(QStringLiteral("T_植生前回面積")), 2);
    boxes.clear();
    boxes.answer(vbOK).answer(vbOK);
    click(f->Command1[4]);
    EXPECT_EQ(areas(QStringLiteral("T_植生前回面積")), (QStringList{QStringLiteral("1|2.5|1|1|1002|0"), QStringLiteral("2|4|2|1|2001|0.5")}));
    EXPECT_EQ(f->SS_Chiten->MaxRows(), 3);
    screenshot(f, QStringLiteral("plants-previous-community-areas.png"));

    // A copy that cannot be written leaves the previous rows as they were.
    fendle::test::RawInputSql(QStringLiteral("CREATE TRIGGER refuse_previous BEFORE INSERT ON T_植生前回面積 BEGIN SELECT RAISE(ABORT, 'locked'); END"));
    boxes.clear();
    boxes.answer(vbOK).answer(vbOK);
    click(f->Command1[4]);
    EXPECT_EQ(boxes.count(), 3);
    EXPECT_EQ(areas(QStringLiteral("T_植生前回面積")).size(), 2);
}

TEST_F(VegetationMapTest, AFailedListSaveKeepsTheStoredList)
{
    base();
    exec(QStringLiteral("INSERT INTO T_植生群落 (業務コード, 植生群落コード, 植生基本分類コード, 区分細分番号, 属性) VALUES (?, 1001, 1, 0, '元')"), {Value(kProject)});
    ScriptedMessages boxes;
    Syok_Gunraku* f = show<Syok_Gunraku>(kStageField);
    ASSERT_EQ(f->vaSpread1->MaxRows(), 2);
    community(f, 2, 1, 0);
    fendle::test::RawInputSql(QStringLiteral("CREATE TRIGGER refuse_list BEFORE INSERT ON T_植生群落 BEGIN SELECT RAISE(ABORT, 'locked'); END"));
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(communities(QStringLiteral("T_植生群落")), QStringList{QStringLiteral("1|0|1001|元")});
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->vaSpread1->GetText(Syok_Gunraku::ColCode, 2), QStringLiteral("2001"));
}

// A stored community the community list does not offer (1999: no such
// community in the master) stays as stored: its name cell shows none, the
// save passes and writes it back, also after another cell of its row was
// edited; a class chosen for the row drops it, and the save then asks for a
// community.
TEST_F(VegetationMapTest, ACommunityTheListDoesNotOfferStaysAsStoredInTheList)
{
    base();
    exec(QStringLiteral("INSERT INTO T_植生群落 (業務コード, 植生群落コード, 植生基本分類コード, 区分細分番号, 属性) VALUES (?, 1001, 1, 1, NULL), "
                        "(?, 1999, 1, 2, '旧')"),
         {Value(kProject), Value(kProject)});
    ScriptedMessages boxes;
    Syok_Gunraku* f = show<Syok_Gunraku>(kStageField);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->vaSpread1->MaxRows(), 3);
    EXPECT_EQ(f->vaSpread1->GetText(Syok_Gunraku::ColCode, 2), QStringLiteral("1999"));
    EXPECT_TRUE(f->vaSpread1->GetText(Syok_Gunraku::ColName, 2).isEmpty());
    TypeCell(f->vaSpread1, Syok_Gunraku::ColAttribute, 1, QStringLiteral("岸寄り"));
    TypeCell(f->vaSpread1, Syok_Gunraku::ColAttribute, 2, QStringLiteral("旧群落"));
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(communities(QStringLiteral("T_植生群落")), (QStringList{QStringLiteral("1|1|1001|岸寄り"), QStringLiteral("1|2|1999|旧群落")}));

    ChooseCell(f->vaSpread1, Syok_Gunraku::ColClass, 2, 0);
    EXPECT_TRUE(f->vaSpread1->GetText(Syok_Gunraku::ColCode, 2).isEmpty());
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("データを入力して下さい。"));
    EXPECT_EQ(communities(QStringLiteral("T_植生群落")).size(), 2);
}

// The same at a point of the area form: the area row of a community the list
// does not offer keeps its code through an edit of its area and a save.
TEST_F(VegetationMapTest, AnAreaOfACommunityTheListDoesNotOfferStaysAsStored)
{
    base();
    area(QStringLiteral("T_植生面積"), kProject, 1001, 1, 1.0, 1, 1, Value(2.0));
    area(QStringLiteral("T_植生面積"), kProject, 1999, 1, 1.0, 1, 2, Value(0.5));
    ScriptedMessages boxes;
    Syok_Menseki* f = show<Syok_Menseki>(kStageField);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->SS_Menseki->MaxRows(), 3);
    EXPECT_TRUE(f->SS_Menseki->GetText(Syok_Menseki::ArName, 2).isEmpty());
    TypeCell(f->SS_Menseki, Syok_Menseki::ArArea, 2, QStringLiteral("0.75"));
    f->SS_Chiten->SetActiveCell(Syok_Menseki::PtRiver, 1);
    click(f->Command1[0]);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(areas(QStringLiteral("T_植生面積")), (QStringList{QStringLiteral("1|1|1|1|1001|2"), QStringLiteral("1|1|1|2|1999|0.75")}));
}

}  // namespace
