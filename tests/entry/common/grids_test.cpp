// The shared grids on their own: the water-edge grid's cells and columns,
// the lake temperature profile stored rows 1 … n and deleted by stored
// number, the species grid's spare row, assistant, moves and identities.

#include "CommonFixture.h"
#include "entry/common/ResultGrid.h"
#include "entry/common/TemperatureProfileGrid.h"
#include "entry/common/WaterEdgeGrid.h"
#include "foundation/InputAssist.h"
#include "foundation/ScopedTransaction.h"
#include "platform/assist/SpeciesPicker.h"
#include "support/GridTyping.h"

#include <QLineEdit>
#include <QPushButton>

using namespace fendle;
using fendle::test::ScriptedMessages;
using fendle::test::TypeCell;

namespace {

class GridsTest : public fendle::test::CommonFixture {
protected:
    QStringList profile(const QString& table)
    {
        return rows(QStringLiteral("SELECT 水深, 水温, 整列番号 FROM ") + table + QStringLiteral(" WHERE 業務コード = ? AND 調査地区 = 2 AND 調査回 = 1 ORDER BY 整列番号"),
                    {Value(kProject)});
    }
};

TEST_F(GridsTest, WaterEdgeCellsKeepNumbersAndPlusAndLoseAnythingElse)
{
    auto* g = hosted(new WaterEdgeGrid);
    EXPECT_EQ(g->MaxCols(), 29);
    EXPECT_EQ(g->ColHeaderRows(), 3);
    EXPECT_EQ(g->HeaderText(0, 8), QStringLiteral("根固め"));
    EXPECT_EQ(g->HeaderText(1, 12), QStringLiteral("草本"));
    EXPECT_EQ(g->HeaderText(2, 1), QStringLiteral("コンクリート護岸"));
    EXPECT_EQ(WaterEdgeGrid::Column(1), QStringLiteral("水際の状況101"));
    EXPECT_EQ(WaterEdgeGrid::Column(29), QStringLiteral("水際の状況129"));
    struct Case {
        QString typed;
        QString kept;
    };
    const Case cases[] = {{QStringLiteral("12.5"), QStringLiteral("12.5")}, {QStringLiteral("+"), QStringLiteral("+")},
                          {QStringLiteral("ab"), QString()},                {QStringLiteral("1x"), QString()},
                          {QStringLiteral("100"), QStringLiteral("100")},   {QStringLiteral("＋＋"), QString()}};
    int col = 0;
    ScriptedMessages boxes;
    for (const Case& c : cases) TypeCell(g, ++col, 1, c.typed);
    g->SetActiveCell(29, 1);  // leaving the last cell typed into
    col = 0;
    for (const Case& c : cases) EXPECT_EQ(g->GetText(++col, 1), c.kept) << c.typed.toStdString();
    // each text refused was said so, once
    EXPECT_EQ(boxes.count(), 3) << boxes.texts().join(u'|').toStdString();
    const WaterEdgeGrid::Values v = g->GetValues();
    EXPECT_EQ(v[0], QStringLiteral("12.5"));
    EXPECT_EQ(v[1], QStringLiteral("+"));
    EXPECT_TRUE(v[2].isEmpty());
    g->ClearValues();
    EXPECT_TRUE(g->GetText(1, 1).isEmpty());
    // Enter inside the grid moves between cells; from the last cell it goes to the form.
    EXPECT_TRUE(g->KeyPreview());
}

TEST_F(GridsTest, TheTemperatureProfileStoresRowsOneToNAndDeletesByTheStoredNumber)
{
    for (const QString& table : {QStringLiteral("T_魚類調査回状況"), QStringLiteral("T_底生調査回状況")}) {
        exec(QStringLiteral("DELETE FROM ") + table);
        ScriptedMessages boxes;
        auto* g = hosted(new TemperatureProfileGrid);
        auto* rowDelete = hosted(new QPushButton(QStringLiteral("行削除")));
        g->SetRowDeleteButton(rowDelete);
        int edits = 0;
        QObject::connect(g, &TemperatureProfileGrid::ProfileEdited, g, [&edits] { ++edits; });
        const QStringList depths = {QStringLiteral("10"), QStringLiteral("0"), QStringLiteral("5")};
        for (int r = 1; r <= 3; ++r) TypeCell(g, TemperatureProfileGrid::ColDepth, r, depths[r - 1]);
        TypeCell(g, TemperatureProfileGrid::ColTemperature, 1, QStringLiteral("21.5"));
        TypeCell(g, TemperatureProfileGrid::ColTemperature, 3, QStringLiteral("18"));
        EXPECT_EQ(g->MaxRows(), 4);  // one empty row below the data
        EXPECT_EQ(edits, 5);
        const ProfileKey key{table, kProject, 2, 1};
        {
            WorkspaceTransaction tx;
            tx.require();
            WriteProfile(key, g->CollectEntries());
            tx.commit();
        }
        // Stored in the order entered: the typed depth 0 (the surface) as 0, an
        // empty temperature as Null (not measured).
        EXPECT_EQ(profile(table), (QStringList{QStringLiteral("10/21.5/1"), QStringLiteral("0/-/2"), QStringLiteral("5/18/3")})) << table.toStdString();
        g->ShowEntries(ReadProfile(key));
        EXPECT_EQ(g->GetText(TemperatureProfileGrid::ColStored, 3), QStringLiteral("3"));
        EXPECT_EQ(g->GetText(TemperatureProfileGrid::ColDepth, 2), QStringLiteral("0"));
        EXPECT_EQ(g->GetText(TemperatureProfileGrid::ColTemperature, 2), QString());

        // Row 2 goes with its question; the grid's row 2 then shows the row stored as 3.
        g->SetActiveCell(TemperatureProfileGrid::ColDepth, 2);
        EXPECT_TRUE(rowDelete->isEnabled());
        boxes.answer(vbOK);
        EXPECT_TRUE(g->DeleteActiveRow(key, QStringLiteral("水温鉛直分布データ")));
        EXPECT_EQ(boxes.last().text, QStringLiteral("水温鉛直分布データ\r\n[ 2 ] 行目を削除します。"));
        EXPECT_EQ(profile(table), (QStringList{QStringLiteral("10/21.5/1"), QStringLiteral("5/18/3")}));
        EXPECT_EQ(g->GetText(TemperatureProfileGrid::ColDepth, 2), QStringLiteral("5"));
        EXPECT_EQ(g->MaxRows(), 3);
        // Without a question the delete goes at once; the next rewrite renumbers.
        g->SetActiveCell(TemperatureProfileGrid::ColDepth, 2);
        EXPECT_TRUE(g->DeleteActiveRow(key, QString()));
        EXPECT_EQ(profile(table), QStringList{QStringLiteral("10/21.5/1")});
        TypeCell(g, TemperatureProfileGrid::ColDepth, 2, QStringLiteral("20"));
        WorkspaceTransaction tx;
        tx.require();
        WriteProfile(key, g->CollectEntries());
        tx.commit();
        EXPECT_EQ(profile(table), (QStringList{QStringLiteral("10/21.5/1"), QStringLiteral("20/-/2")}));
        delete host;
        host = nullptr;
    }
}

TEST_F(GridsTest, TheSpeciesGridKeepsASpareRowTakesPickedNamesAndMovesRows)
{
    ScriptedMessages boxes;
    ASSERT_TRUE(CreateInputAssist(4));
    auto* g = hosted(new ResultGrid);
    g->SetMaxCols(3);
    g->SetSpeciesColumn(2);
    auto* up = hosted(new QPushButton(QStringLiteral("上へ移動")));
    auto* down = hosted(new QPushButton(QStringLiteral("下へ移動")));
    g->SetMoveButtons(up, down);
    QList<int> edited;
    QObject::connect(g, &ResultGrid::CellEdited, g, [&edited](int, int row) { edited << row; });

    TypeCell(g, 2, 1, QStringLiteral("スズメ"));
    EXPECT_EQ(g->MaxRows(), 2);
    // Ctrl+E in the species column takes the picked name as typed; elsewhere it is no fetch.
    InputAssist->Pick(QStringLiteral("ハクセキレイ"));
    g->SetActiveCell(2, 2);
    int key = Qt::Key_E;
    Q_EMIT g->KeyDown(key, 2);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(g->GetText(2, 2), QStringLiteral("ハクセキレイ"));
    EXPECT_EQ(g->MaxRows(), 3);
    g->SetActiveCell(3, 2);
    key = Qt::Key_E;
    Q_EMIT g->KeyDown(key, 2);
    EXPECT_EQ(key, Qt::Key_E);
    // With the assistant on, entering the species column takes a name; while loading it does not.
    AppConfig.InpAssist = 1;
    InputAssist->Pick(QStringLiteral("カワラヒワ"));
    g->SetActiveCell(2, 3);
    EXPECT_EQ(g->GetText(2, 3), QStringLiteral("カワラヒワ"));
    g->SetLoading(true);
    InputAssist->Pick(QStringLiteral("ヒヨドリ"));
    g->SetActiveCell(3, 3);
    g->SetActiveCell(2, 4);
    EXPECT_TRUE(g->GetText(2, 4).isEmpty());
    g->SetLoading(false);
    EXPECT_EQ(edited, (QList<int>{1, 2, 3}));
    AppConfig.InpAssist = 0;

    // Rows move with their cells; an end row does not move past the data.
    g->SetActiveCell(2, 1);
    EXPECT_FALSE(up->isEnabled());
    EXPECT_TRUE(g->MoveActiveRow(true));
    EXPECT_EQ(g->GetText(2, 1), QStringLiteral("ハクセキレイ"));
    EXPECT_EQ(g->GetText(2, 2), QStringLiteral("スズメ"));
    g->SetActiveCell(2, 3);
    EXPECT_FALSE(g->MoveActiveRow(true));
    g->RemoveGridRow(1);
    EXPECT_EQ(g->GetText(2, 1), QStringLiteral("スズメ"));
    EXPECT_EQ(g->MaxRows(), 3);
    ReleaseInputAssist();
}

TEST_F(GridsTest, ResultRowsAreWrittenOntoTheirIdentityAndDeletedByIt)
{
    exec(QStringLiteral("INSERT INTO T_鳥類調査設定 (業務コード, 調査地区, 調査回, 箇所番号) VALUES (?, 1, 1, 0)"), {Value(kProject)});
    const int setting = static_cast<int>(count(QStringLiteral("SELECT Max(調査設定ID) FROM T_鳥類調査設定")));
    SurveyContext.調査設定ID = setting;
    const QString table = QStringLiteral("T_鳥類調査結果");
    const QString where = QStringLiteral(" WHERE 調査設定ID = ?");
    auto save = [&](int64_t identity, const QString& name) {
        WorkspaceTransaction tx;
        tx.require();
        RecordsetPtr rs;
        if (!EditOrAddByIdentity(rs, table, where, {Value(setting)}, QStringLiteral("入力順1"), identity))
            rs->Fields(QStringLiteral("調査設定ID")) = Value(setting);
        rs->Fields(QStringLiteral("種名")) = Value(name);
        rs->Update();
        CloseRecordset(rs);
        tx.commit();
    };
    save(0, QStringLiteral("スズメ"));
    save(0, QStringLiteral("ヒヨドリ"));
    const QStringList stored = rows(QStringLiteral("SELECT 入力順1 FROM T_鳥類調査結果 ORDER BY 入力順1"));
    ASSERT_EQ(stored.size(), 2);
    // A stored identity is edited in place; one no longer stored is added anew.
    save(stored[0].toLongLong(), QStringLiteral("ツバメ"));
    save(99999, QStringLiteral("カラス"));
    EXPECT_EQ(rows(QStringLiteral("SELECT 種名 FROM T_鳥類調査結果 ORDER BY 入力順1")),
              (QStringList{QStringLiteral("ツバメ"), QStringLiteral("ヒヨドリ"), QStringLiteral("カラス")}));
    ScriptedMessages boxes;
    EXPECT_TRUE(DeleteResultRow(table, setting, QStringLiteral("入力順1"), stored[1].toLongLong()));
    EXPECT_EQ(rows(QStringLiteral("SELECT 種名 FROM T_鳥類調査結果 ORDER BY 入力順1")), (QStringList{QStringLiteral("ツバメ"), QStringLiteral("カラス")}));
    // The setting stays while rows use it and goes with the last of them.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類調査設定")), 1);
    for (const QString& id : rows(QStringLiteral("SELECT 入力順1 FROM T_鳥類調査結果")))
        EXPECT_TRUE(DeleteResultRow(table, setting, QStringLiteral("入力順1"), id.toLongLong()));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類調査設定")), 0);
}

}  // namespace

namespace {

TEST_F(GridsTest, APlantResultRowDeleteTakesTheSettingOfItsOwnSettingTable)
{
    // Flora and composition settings numbered alike: the flora delete must
    // look at (and remove) the flora setting only.
    SurveyContext.分野コード = 3;
    for (const QString& t : {QStringLiteral("T_植物相調査設定"), QStringLiteral("T_植物組成調査設定")})
        exec(QStringLiteral("INSERT INTO ") + t + QStringLiteral(" (調査設定ID, 業務コード, 調査地区, 調査回) VALUES (5, ?, 1, 1)"), {Value(kProject)});
    exec(QStringLiteral("INSERT INTO T_植物相調査結果 (調査設定ID, 種名) VALUES (5, 'ヨシ')"));
    SurveyContext.調査設定ID = 5;
    const int64_t id = count(QStringLiteral("SELECT 入力順1 FROM T_植物相調査結果"));
    ScriptedMessages boxes;
    EXPECT_TRUE(DeleteResultRow(QStringLiteral("T_植物相調査結果"), 5, QStringLiteral("入力順1"), id));
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_植物相調査結果")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_植物相調査設定")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_植物組成調査設定")), 1);
}

}  // namespace
