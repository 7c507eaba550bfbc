// Correcting the names of registered taxa in the catalog list and saving
// them: one pending edit per taxon (rank and code), the duplicate test on
// the taxa's own names, one transaction for every rank.

#include "CatalogListFixture.h"

namespace fendle::test {
namespace {

class CatalogListEditTest : public CatalogListTest {
protected:
    QString text(const QString& sql, int32_t code)
    {
        const Value v = scalar(sql, {code});
        return v.isNull() ? QStringLiteral("<Null>") : vb::CStr(v);
    }
    QString genus(const char* column, int32_t code)
    {
        return text(QStringLiteral("SELECT [%1] FROM 属_未掲載 WHERE 属コード = ?").arg(QString::fromUtf8(column)), code);
    }
    QString species(const char* column, int32_t code)
    {
        return text(QStringLiteral("SELECT [%1] FROM 種_未掲載 WHERE 種コード = ?").arg(QString::fromUtf8(column)), code);
    }
};

// A registered genus and a registered species share the code 90000001.
TEST_F(CatalogListEditTest, EditsOfTwoRanksWithOneCodeAreBothSaved)
{
    add(kRankGenus, {90000001, kFunaSubfamily, QStringLiteral("ミツゴ属"), QStringLiteral("Trio"), kFunaGenus, 1});
    add(kRankSpecies, {90000001, 90000001, QStringLiteral("ミツゴ"), QStringLiteral("tri"), 0, 0});
    dbs->input().Execute(QStringLiteral("UPDATE 種_未掲載 SET 生物種細分類コード = '1', 亜種小名 = 'sub'"));
    Mas_Moku* w = openLoaded();
    ASSERT_NE(w, nullptr);
    const std::vector<int> rows = rowsOf(w, kRankGenus, 90000001);
    ASSERT_EQ(rows.size(), 1u);
    const int r = rows[0];
    EXPECT_EQ(w->vaSpread1->GetText(20, r), QStringLiteral("sub"));
    EXPECT_FALSE(w->Cmd_Save->isEnabled());

    typeCell(w->vaSpread1, 15, r, QStringLiteral("ミツゴ仮属"));
    typeCell(w->vaSpread1, 18, r, QStringLiteral("ミツゴモドキ"));
    typeCell(w->vaSpread1, 20, r, QString());
    typeCell(w->vaSpread1, 15, r, QStringLiteral("ミツゴ新属"));  // replaces the genus edit
    ASSERT_EQ(w->Edits().size(), 2u);
    EXPECT_TRUE(w->Cmd_Save->isEnabled());

    QTest::mouseClick(w->Cmd_Save, Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(genus("属和名", 90000001), QStringLiteral("ミツゴ新属"));
    EXPECT_EQ(genus("属", 90000001), QStringLiteral("Trio"));
    EXPECT_EQ(species("種和名", 90000001), QStringLiteral("ミツゴモドキ"));
    EXPECT_EQ(species("種小名", 90000001), QStringLiteral("tri"));
    EXPECT_EQ(species("学名", 90000001), QStringLiteral("Testus tri"));
    EXPECT_EQ(species("亜種小名", 90000001), QStringLiteral("<Null>")) << "an emptied cell is stored as Null";
    EXPECT_EQ(species("生物種細分類コード", 90000001), QStringLiteral("1")) << "the level is not touched";
    EXPECT_TRUE(w->Edits().empty());
    EXPECT_FALSE(w->Cmd_Save->isEnabled());
    // Official taxa are never written.
    EXPECT_EQ(vb::CStr(dbs->catalog().Scalar(QStringLiteral("SELECT 属和名 FROM 属 WHERE 属コード = ?"), {kFunaGenus})),
              QStringLiteral("フナ"));
}

// Siblings under the subfamily of フナ: the official genus フナ, a
// registered genus A with three species (two rows show A's cells empty) and
// a registered genus B with one species.
TEST_F(CatalogListEditTest, DuplicateJapaneseNamesAmongSiblingsAreRefusedButClearingIsNot)
{
    const int32_t A = 90000001, B = 90000002;
    add(kRankGenus, {A, kFunaSubfamily, QStringLiteral("アー属"), QStringLiteral("Aa"), kFunaGenus, 1});
    add(kRankGenus, {B, kFunaSubfamily, QStringLiteral("ビー属"), QStringLiteral("Bb"), kFunaGenus, 2});
    for (int i = 0; i < 3; ++i)
        add(kRankSpecies, {90000001 + i, A, QStringLiteral("アーの%1").arg(i + 1), QStringLiteral("a%1").arg(i + 1), i == 0 ? 0 : 90000001, i});
    add(kRankSpecies, {90000004, B, QStringLiteral("ビーの1"), QStringLiteral("b1"), 0, 0});
    Mas_Moku* w = openLoaded();
    ASSERT_NE(w, nullptr);
    const int rowB = rowsOf(w, kRankGenus, B).front();
    ASSERT_EQ(rowsOf(w, kRankGenus, A).size(), 3u);

    struct Case {
        QString wamei;
        bool refused;
    };
    const Case cases[] = {
        {QStringLiteral("アー属"), true},  // a registered sibling
        {QStringLiteral("フナ"), true},    // an official sibling
        {QString(), false},               // cleared: A's repeated cells are empty, but A has a name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wamei.toStdString());
        boxes.clear();
        w->vaSpread1->SetActiveCell(1, 1);
        typeCell(w->vaSpread1, 15, rowB, c.wamei);
        w->vaSpread1->SetActiveCell(1, 1);
        QTest::mouseClick(w->Cmd_Save, Qt::LeftButton);
        if (c.refused) {
            ASSERT_EQ(boxes.count(), 1);
            EXPECT_EQ(boxes.last().text, QStringLiteral("属和名[") + c.wamei +
                                             QStringLiteral("]が重複しています。\r\n属和名を変更してください。"));
            EXPECT_EQ(boxes.last().title, QStringLiteral("エラーメッセージ"));
            EXPECT_EQ(genus("属和名", B), QStringLiteral("ビー属")) << "nothing saved";
            EXPECT_EQ(w->vaSpread1->ActiveRow(), rowB);
            EXPECT_EQ(w->vaSpread1->ActiveCol(), 15);
            EXPECT_TRUE(w->Cmd_Save->isEnabled());
        } else {
            EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
            EXPECT_EQ(genus("属和名", B), QStringLiteral("<Null>"));
            EXPECT_FALSE(w->Cmd_Save->isEnabled());
        }
    }
    // The same Japanese name under another parent is no duplicate.
    boxes.clear();
    typeCell(w->vaSpread1, 18, rowB, QStringLiteral("アーの2"));
    QTest::mouseClick(w->Cmd_Save, Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(species("種和名", 90000004), QStringLiteral("アーの2"));
    // A sibling's own pending name counts, not the name stored before.
    const std::vector<int> rowsA = rowsOf(w, kRankSpecies, 90000002);
    typeCell(w->vaSpread1, 18, rowsA.front(), QStringLiteral("アーの新"));
    typeCell(w->vaSpread1, 18, rowsOf(w, kRankSpecies, 90000003).front(), QStringLiteral("アーの新"));
    QTest::mouseClick(w->Cmd_Save, Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.startsWith(QStringLiteral("種和名[アーの新]が重複しています。")));
}

TEST_F(CatalogListEditTest, FailedSaveRollsBackEveryRankAndKeepsTheEdits)
{
    add(kRankGenus, {90000001, kFunaSubfamily, QStringLiteral("ミツゴ属"), QStringLiteral("Trio"), kFunaGenus, 1});
    add(kRankSpecies, {90000001, 90000001, QStringLiteral("ミツゴ"), QStringLiteral("tri"), 0, 0});
    Mas_Moku* w = openLoaded();
    ASSERT_NE(w, nullptr);
    const int r = rowsOf(w, kRankGenus, 90000001).front();
    typeCell(w->vaSpread1, 18, r, QStringLiteral("ミツゴモドキ"));
    typeCell(w->vaSpread1, 15, r, QStringLiteral("ミツゴ新属"));
    // The species are written first; the genus table is gone.
    dbs->input().Execute(QStringLiteral("ALTER TABLE 属_未掲載 RENAME TO 属_退避"));
    QTest::mouseClick(w->Cmd_Save, Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(species("種和名", 90000001), QStringLiteral("ミツゴ")) << "rolled back";
    EXPECT_EQ(w->Edits().size(), 2u);
    EXPECT_TRUE(w->Cmd_Save->isEnabled());
    // Once the table is back the same edits go through.
    dbs->input().Execute(QStringLiteral("ALTER TABLE 属_退避 RENAME TO 属_未掲載"));
    boxes.clear();
    QTest::mouseClick(w->Cmd_Save, Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(species("種和名", 90000001), QStringLiteral("ミツゴモドキ"));
    EXPECT_EQ(text(QStringLiteral("SELECT 属和名 FROM 属_未掲載 WHERE 属コード = ?"), 90000001), QStringLiteral("ミツゴ新属"));
}

TEST_F(CatalogListEditTest, ReloadShowsThePendingEditsAndKeepsThem)
{
    add(kRankSpecies, {90000001, kFunaGenus, QStringLiteral("テストブナ"), QStringLiteral("testus"), kGinbuna, 1});
    Mas_Moku* w = openLoaded();
    ASSERT_NE(w, nullptr);
    typeCell(w->vaSpread1, 18, rowsOf(w, kRankSpecies, 90000001).front(), QStringLiteral("カエタブナ"));
    QTest::mouseClick(w->Chk_BName[2], Qt::LeftButton);  // 底生 off: reload
    finish(w);
    const std::vector<int> rows = rowsOf(w, kRankSpecies, 90000001);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(w->vaSpread1->GetText(18, rows[0]), QStringLiteral("カエタブナ"));
    EXPECT_TRUE(w->Cmd_Save->isEnabled());
    QTest::mouseClick(w->Cmd_Save, Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(species("種和名", 90000001), QStringLiteral("カエタブナ"));
}

// Closing discards the pending edits without a question.
TEST_F(CatalogListEditTest, ClosingDiscardsPendingEdits)
{
    add(kRankSpecies, {90000001, kFunaGenus, QStringLiteral("テストブナ"), QStringLiteral("testus"), kGinbuna, 1});
    Mas_Moku* w = openLoaded();
    ASSERT_NE(w, nullptr);
    typeCell(w->vaSpread1, 18, rowsOf(w, kRankSpecies, 90000001).front(), QStringLiteral("カエタブナ"));
    QTest::mouseClick(w->Cmd_Pro, Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_EQ(species("種和名", 90000001), QStringLiteral("テストブナ"));
}

}  // namespace
}  // namespace fendle::test
