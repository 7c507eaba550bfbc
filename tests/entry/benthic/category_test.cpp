// The benthic target-environment-category forms as a person uses them, over
// the shipped masters: rows typed in and saved, survey settings (and their
// results) following their rows by identity when a number or category
// changes, the refusals, the lock rules, the placeholder row and the
// deletes that must leave other rows, other spots and other projects alone.

#include "entry/benthic/CategoryForm.h"
#include "BenthicFixture.h"
#include "platform/db/Database.h"
#include "platform/ui/SpreadGrid.h"
#include "foundation/GridOps.h"
#include "support/GridTyping.h"
#include "support/GridColors.h"

#include <QPushButton>
#include <QTabWidget>

using namespace fendle;
using fendle::test::ChooseCell;
using fendle::test::ScriptedMessages;
using fendle::test::TypeCell;

namespace {


class BenthicCategoryTest : public fendle::test::BenthicFixture {
protected:
    void district(int d, int flag)
    {
        exec(QStringLiteral("INSERT INTO T_底生調査地区 (業務コード, 調査地区, Flag, 河川コード, 地区番号) VALUES (?, ?, ?, 100, ?)"),
             {Value(kProject), Value(d), Value(flag), Value(QStringLiteral("St.%1").arg(d))});
    }
    void round(const QString& table, int d, int r, int32_t project = kProject)
    {
        exec(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, ?, ?, 1)"),
             {Value(project), Value(d), Value(r)});
    }
    // A stored row of spot 1 (district 1, round 1) with its setting and one result.
    int storedRow(const QString& table, int kind, int code, int quadrat, int order, int detail = 0, int32_t project = kProject)
    {
        const QString extra = table == QStringLiteral("T_底生調査箇所") ? QStringLiteral(", 水域環境河床型コード, 底生環境区分コード") : QString();
        exec(QStringLiteral("INSERT INTO ") + table +
                 QStringLiteral(" (業務コード, 調査地区, 調査回, 箇所番号, 底生調査区分コード, 水域環境区分コード, コドラート番号, 整列番号, 規格1, 規格2, 規格3, 環境の有無") +
                 extra + QStringLiteral(") VALUES (?, 1, 1, 1, ?, ?, ?, ?, 25, 25, 1, 1") + (extra.isEmpty() ? QString() : QStringLiteral(", 1, ?")) +
                 QStringLiteral(")"),
             extra.isEmpty() ? SqlParams{Value(project), Value(kind), Value(code), Value(quadrat), Value(order)}
                             : SqlParams{Value(project), Value(kind), Value(code), Value(quadrat), Value(order), Value(detail)});
        return setting(kind, code, quadrat, project);
    }
    int setting(int kind, int code, int quadrat, int32_t project = kProject)
    {
        exec(QStringLiteral("INSERT INTO T_底生調査設定 (業務コード, 調査地区, 調査回, 箇所番号, 底生調査区分コード, 水域環境区分コード, コドラート番号) "
                            "VALUES (?, 1, 1, 1, ?, ?, ?)"),
             {Value(project), Value(kind), Value(kind == 1 ? code : 0), Value(kind == 1 ? 0 : quadrat)});
        return vb::CLng(db.input().Scalar(QStringLiteral("SELECT Max(調査設定ID) FROM T_底生調査設定")));
    }
    void result(const QString& table, int id) { exec(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (調査設定ID, 種名) VALUES (?, 'ユスリカ科')"), {Value(id)}); }
    long settingRows(int id, const QString& where)
    {
        return count(QStringLiteral("SELECT Count(*) FROM T_底生調査設定 WHERE 調査設定ID = ?") + where, {Value(id)});
    }
    static void check(SpreadGrid* g, int col, int row, bool on)
    {
        g->SetActiveCell(col, row);
        g->SetText(col, row, on ? QStringLiteral("1") : QStringLiteral("0"));
        Q_EMIT g->Change(col, row);
        QApplication::processEvents();
    }
};

TEST_F(BenthicCategoryTest, RiverSpotTypedInIsStoredWithKeysAndAnEmptySpotKeepsAPlaceholder)
{
    district(1, 0);
    district(2, 1);  // a lake district is never listed here
    round(QStringLiteral("T_底生調査回"), 1, 1);
    round(QStringLiteral("T_底生調査回_ダム湖"), 2, 1);
    exec(QStringLiteral("INSERT INTO T_底生調査箇所_ダム湖 (業務コード, 調査地区, 調査回, 箇所番号, 底生調査区分コード) VALUES (?, 2, 1, 1, 3)"), {Value(kProject)});
    open(2, false);
    Tei_G_Kasyo::SetAddSpotDialog([](QWidget*, const std::vector<AddDataDistrict>&, int32_t& d, int32_t& r, int32_t& s) {
        d = 1;
        r = 1;
        s = 1;
        return true;
    });
    ScriptedMessages boxes;
    auto* f = show<Tei_G_Kasyo>(kStageField);
    EXPECT_EQ(f->SS_Kasyo->MaxRows(), 0);
    EXPECT_FALSE(f->SSTab1->isEnabled());
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    ASSERT_EQ(f->SS_Kasyo->MaxRows(), 1);
    EXPECT_TRUE(f->SSTab1->isEnabled());
    SpreadGrid* g = f->vaSpread1;
    const auto& c = f->CC();
    TypeCell(g, c.no, 1, QStringLiteral("1"));
    for (int i = 0; i < 3; ++i) TypeCell(g, c.size + i, 1, i == 2 ? QStringLiteral("1") : QStringLiteral("25"));
    ChooseCell(g, c.water, 1, 0, true);  // 淡水域
    ChooseCell(g, c.bed, 1, 1, true);    // 平瀬
    ChooseCell(g, c.place, 1, 1, true);  // 平瀬 (102)
    TypeCell(g, c.weight, 1, QStringLiteral("12.5"));
    SpreadGrid* q = f->SS_Teisei;
    const auto& k = f->QC();
    ChooseCell(q, k.water, 1, 0, true);
    ChooseCell(q, k.category, 1, 5, true);  // その他(植生なし) 4060
    ChooseCell(q, k.detail, 1, 3, true);    // その他 121: 上記以外の環境 opens
    EXPECT_FALSE(q->LockAt(k.other, 1));
    TypeCell(q, k.other, 1, QStringLiteral("転石帯"));
    check(q, k.exists, 1, true);
    EXPECT_FALSE(q->LockAt(k.done, 1));
    EXPECT_TRUE(q->LockAt(k.area, 1));
    EXPECT_EQ(q->BackColorAt(k.area, 1), kCyan);
    check(q, k.done, 1, true);
    TypeCell(q, k.area, 1, QStringLiteral("0.5"));
    ASSERT_TRUE(f->Command1[0]->isEnabled());
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    auto rs = db.input().OpenRecordset(QStringLiteral("SELECT 底生調査区分コード, 水域環境区分コード, 底生環境区分コード, コドラート番号, 整列番号, GISリンクキー, "
                                                      "環境の有無, 採集の実施, 採集面積, 底生環境区分その他, 水域環境河床型コード FROM T_底生調査箇所 WHERE 業務コード = ? ORDER BY 整列番号"),
                                       kRsReadOnly, {Value(kProject)});
    ASSERT_FALSE(rs->Eof());
    EXPECT_EQ(rs->Fields(0).LngOr(-9), 2);
    EXPECT_EQ(rs->Fields(1).LngOr(-9), 0);
    EXPECT_EQ(rs->Fields(2).LngOr(-9), 102);
    EXPECT_EQ(rs->Fields(3).LngOr(-9), 1);
    EXPECT_EQ(rs->Fields(4).LngOr(-9), 1);
    EXPECT_EQ(rs->Fields(5).StrOr(), QStringLiteral("RTQ0001"));
    EXPECT_EQ(rs->Fields(10).LngOr(-9), 2);
    rs->MoveNext();
    ASSERT_FALSE(rs->Eof());
    EXPECT_EQ(rs->Fields(0).LngOr(-9), 1);
    EXPECT_EQ(rs->Fields(1).LngOr(-9), 4060);
    EXPECT_EQ(rs->Fields(2).LngOr(-9), 121);
    EXPECT_EQ(rs->Fields(4).LngOr(-9), 2);
    EXPECT_EQ(rs->Fields(5).StrOr(), QStringLiteral("RTF0001"));
    EXPECT_EQ(rs->Fields(6).LngOr(-9), 1);  // 1/0, not Yes/No
    EXPECT_EQ(rs->Fields(7).LngOr(-9), 1);
    EXPECT_DOUBLE_EQ(vb::CDbl(rs->Fields(8).Value()), 0.5);
    EXPECT_EQ(rs->Fields(9).StrOr(), QStringLiteral("転石帯"));
    rs->MoveNext();
    EXPECT_TRUE(rs->Eof());
    rs.reset();
    EXPECT_EQ(f->SS_Kasyo->RowBackColor(1), kStored);
    EXPECT_TRUE(stamped(QStringLiteral("T_底生調査箇所")));
    // Unchecking 環境の有無 locks and empties the collection columns.
    check(q, k.exists, 1, false);
    EXPECT_EQ(q->GetText(k.done, 1), QStringLiteral("0"));
    EXPECT_TRUE(q->LockAt(k.done, 1));
    EXPECT_EQ(q->GetText(k.area, 1), QString());
    // Another detailed environment locks 上記以外の環境 again.
    ChooseCell(q, k.detail, 1, 0, true);
    EXPECT_TRUE(q->LockAt(k.other, 1));
    EXPECT_EQ(q->GetText(k.other, 1), QString());
    // Another 水域 empties the quadrat's 調査箇所 and offers the brackish places.
    ChooseCell(g, c.water, 1, 1, true);
    EXPECT_EQ(g->ComboCurSelAt(c.place, 1), -1);
    EXPECT_EQ(g->ComboListAt(c.place, 1).value(0), QStringLiteral("干潟（泥質）"));
    ChooseCell(g, c.water, 1, 0, true);
    ChooseCell(g, c.place, 1, 1, true);
    screenshot(f, QStringLiteral("Tei_G_Kasyo_river.png"));
    f->SSTab1->setCurrentIndex(1);
    screenshot(f, QStringLiteral("Tei_G_Kasyo_river_qualitative.png"));
    Tei_G_Kasyo::SetAddSpotDialog({});
}

TEST_F(BenthicCategoryTest, ChangedQuadratAndCategoryCarryTheirResultsAndExchangesAreRefused)
{
    district(1, 0);
    round(QStringLiteral("T_底生調査回"), 1, 1);
    const QString t = QStringLiteral("T_底生調査箇所");
    const int q1 = storedRow(t, 2, 0, 1, 1, 101);
    const int q2 = storedRow(t, 2, 0, 2, 2, 101);
    // Two qualitative rows of one category (different details) share one setting.
    const int shared = storedRow(t, 1, 1010, 0, 3, 101);
    exec(QStringLiteral("INSERT INTO T_底生調査箇所 (業務コード, 調査地区, 調査回, 箇所番号, 底生調査区分コード, 水域環境区分コード, 底生環境区分コード, コドラート番号, 整列番号) "
                        "VALUES (?, 1, 1, 1, 1, 1010, 102, 0, 4)"),
         {Value(kProject)});
    const int pool = storedRow(t, 1, 2010, 0, 5, 103);
    for (int id : {q1, q2, shared, pool}) result(QStringLiteral("T_底生調査結果"), id);
    open(2, false);
    ScriptedMessages boxes;
    auto* f = show<Tei_G_Kasyo>(kStageField);
    SpreadGrid* g = f->vaSpread1;
    const auto& c = f->CC();
    ASSERT_EQ(g->GetText(c.no, 2), QStringLiteral("2"));
    // Exchanging the numbers of two stored quadrats is refused.
    g->SetText(c.no, 1, QStringLiteral("2"));
    g->SetText(c.no, 2, QStringLiteral("1"));
    Q_EMIT g->Change(c.no, 2);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("コドラート番号 【2】の入れ替えは禁止です。今一度、再登録ください。"));
    // 2 → 5 takes its setting and results; 1 stays.
    g->SetText(c.no, 1, QStringLiteral("1"));
    g->SetText(c.no, 2, QStringLiteral("5"));
    // One row of the shared category moves to 淵; the other keeps 早瀬, so the shared setting stays.
    SpreadGrid* q = f->SS_Teisei;
    const auto& k = f->QC();
    ChooseCell(q, k.category, 2, 1, true);  // 淵 2010: now two rows of 淵 with different details
    ChooseCell(q, k.detail, 2, 1, true);    // 淵尻・淵頭 104
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
    EXPECT_EQ(settingRows(q2, QStringLiteral(" AND コドラート番号 = 5")), 1);
    EXPECT_EQ(settingRows(q1, QStringLiteral(" AND コドラート番号 = 1")), 1);
    EXPECT_EQ(settingRows(shared, QStringLiteral(" AND 水域環境区分コード = 1010")), 1);
    EXPECT_EQ(settingRows(pool, QStringLiteral(" AND 水域環境区分コード = 2010")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生調査結果")), 4);
    // The 淵 row (row 3) moved to 湧水 while row 2 keeps 淵: the 淵 setting stays.
    ChooseCell(q, k.category, 3, 2, true);  // 湧水 3010
    ChooseCell(q, k.detail, 3, 0, true);
    // 早瀬 is now row 1's alone: changed to ワンド・たまり・湛水域, its setting follows.
    ChooseCell(q, k.category, 1, 3, true);  // 3040
    ChooseCell(q, k.detail, 1, 0, true);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
    EXPECT_EQ(settingRows(pool, QStringLiteral(" AND 水域環境区分コード = 2010")), 1);
    EXPECT_EQ(settingRows(shared, QStringLiteral(" AND 水域環境区分コード = 3040")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生調査結果 WHERE 調査設定ID = ?"), {Value(shared)}), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生調査設定")), 4);
}

TEST_F(BenthicCategoryTest, QualitativeDeleteTakesTheStoredCategoryOnlyWhenNoOtherRowKeepsIt)
{
    district(1, 0);
    round(QStringLiteral("T_底生調査回"), 1, 1);
    const QString t = QStringLiteral("T_底生調査箇所");
    const int shared = storedRow(t, 1, 1010, 0, 1, 101);
    exec(QStringLiteral("INSERT INTO T_底生調査箇所 (業務コード, 調査地区, 調査回, 箇所番号, 底生調査区分コード, 水域環境区分コード, 底生環境区分コード, コドラート番号, 整列番号) "
                        "VALUES (?, 1, 1, 1, 1, 1010, 102, 0, 2)"),
         {Value(kProject)});
    const int pool = storedRow(t, 1, 2010, 0, 3, 103);
    result(QStringLiteral("T_底生調査結果"), shared);
    result(QStringLiteral("T_底生調査結果"), pool);
    // Another project's same keys stay whatever happens here.
    const int other = storedRow(t, 1, 2010, 0, 1, 103, kOther);
    result(QStringLiteral("T_底生調査結果"), other);
    open(2, false);
    ScriptedMessages boxes;
    auto* f = show<Tei_G_Kasyo>(kStageField);
    SpreadGrid* q = f->SS_Teisei;
    const auto& k = f->QC();
    f->SSTab1->setCurrentIndex(1);
    // Row 1 shares 早瀬 with row 2: deleting it keeps the setting and its results.
    q->SetActiveCell(k.category, 1);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[4], Qt::LeftButton);
    EXPECT_EQ(settingRows(shared, QString()), 1);
    EXPECT_EQ(rows(t, kProject), 2);
    // The 淵 row, its category edited on screen to 湧水: the stored 淵 goes, with its results.
    ChooseCell(q, k.category, 2, 2, true);
    q->SetActiveCell(k.category, 2);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[4], Qt::LeftButton);
    EXPECT_EQ(settingRows(pool, QString()), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生調査結果 WHERE 調査設定ID = ?"), {Value(pool)}), 0);
    EXPECT_EQ(settingRows(shared, QString()), 1);
    EXPECT_EQ(settingRows(other, QString()), 1);
    EXPECT_EQ(rows(t, kOther), 1);
    // An unsaved row goes from the grid only.
    ChooseCell(q, k.water, 2, 0, true);
    ChooseCell(q, k.category, 2, 0, true);
    q->SetActiveCell(k.category, 2);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[4], Qt::LeftButton);
    EXPECT_EQ(settingRows(shared, QString()), 1);
    EXPECT_EQ(rows(t, kProject), 1);
}

TEST_F(BenthicCategoryTest, LakeFixedPointRenumberedKeepsResultsAndSpotDeleteTakesItsSettings)
{
    district(1, 1);
    district(2, 0);
    round(QStringLiteral("T_底生調査回_ダム湖"), 1, 1);
    round(QStringLiteral("T_底生調査回_ダム湖"), 1, 1, kOther);
    const QString t = QStringLiteral("T_底生調査箇所_ダム湖");
    const int fixed = storedRow(t, 3, 0, 2, 1);
    const int qual = storedRow(t, 1, 1, 0, 2);
    result(QStringLiteral("T_底生調査結果_ダム湖"), fixed);
    result(QStringLiteral("T_底生調査結果_ダム湖"), qual);
    const int other = storedRow(t, 3, 0, 2, 1, 0, kOther);
    result(QStringLiteral("T_底生調査結果_ダム湖"), other);
    open(2, true);
    ScriptedMessages boxes;
    auto* f = show<Tei_G_Kasyo_Dam>(kStageField);
    EXPECT_EQ(f->SS_Kasyo->MaxRows(), 1);
    SpreadGrid* g = f->vaSpread1;
    const auto& c = f->CC();
    EXPECT_EQ(g->GetText(c.no, 1), QStringLiteral("2"));
    EXPECT_TRUE(g->LockAt(c.methodOther, 1));
    ChooseCell(g, c.method, 1, 5, true);  // その他
    EXPECT_FALSE(g->LockAt(c.methodOther, 1));
    TypeCell(g, c.methodOther, 1, QStringLiteral("手網"));
    g->SetText(c.no, 1, QStringLiteral("5"));
    Q_EMIT g->Change(c.no, 1);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(settingRows(fixed, QStringLiteral(" AND コドラート番号 = 5 AND 底生調査区分コード = 3")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生調査箇所_ダム湖 WHERE 業務コード = ? AND コドラート番号 = 5 AND 底生採集方法コード = 99 "
                                   "AND 底生採集方法その他 = '手網'"),
                    {Value(kProject)}),
              1);
    // "その他" of the lake categories opens その他の環境.
    const auto& k = f->QC();
    EXPECT_TRUE(f->SS_Teisei->LockAt(k.other, 1));
    ChooseCell(f->SS_Teisei, k.category, 1, 5, true);
    EXPECT_FALSE(f->SS_Teisei->LockAt(k.other, 1));
    ChooseCell(f->SS_Teisei, k.category, 1, 0, true);
    EXPECT_TRUE(f->SS_Teisei->LockAt(k.other, 1));
    screenshot(f, QStringLiteral("Tei_G_Kasyo_Dam.png"));
    f->SSTab1->setCurrentIndex(1);
    screenshot(f, QStringLiteral("Tei_G_Kasyo_Dam_qualitative.png"));
    // An injected failure in the spot delete leaves every row.
    exec(QStringLiteral("ALTER TABLE T_底生調査結果_ダム湖 RENAME TO T_底生調査結果_ダム湖_退避"));
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    exec(QStringLiteral("ALTER TABLE T_底生調査結果_ダム湖_退避 RENAME TO T_底生調査結果_ダム湖"));
    EXPECT_EQ(rows(t, kProject), 2);
    EXPECT_EQ(settingRows(fixed, QString()) + settingRows(qual, QString()), 2);
    // Then it goes through: rows, settings and results of this spot and project only.
    boxes.clear();
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(rows(t, kProject), 0);
    EXPECT_EQ(settingRows(fixed, QString()) + settingRows(qual, QString()), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生調査結果_ダム湖")), 1);
    EXPECT_EQ(rows(t, kOther), 1);
    EXPECT_EQ(settingRows(other, QString()), 1);
    EXPECT_EQ(f->SS_Kasyo->MaxRows(), 0);
}

TEST_F(BenthicCategoryTest, DuplicateNumberIsRefusedOnLeavingAndEmptyGridsSaveAPlaceholder)
{
    district(1, 1);
    round(QStringLiteral("T_底生調査回_ダム湖"), 1, 1);
    const QString t = QStringLiteral("T_底生調査箇所_ダム湖");
    storedRow(t, 3, 0, 1, 1);
    open(2, true);
    ScriptedMessages boxes;
    auto* f = show<Tei_G_Kasyo_Dam>(kStageField);
    SpreadGrid* g = f->vaSpread1;
    const auto& c = f->CC();
    TypeCell(g, c.no, 2, QStringLiteral("1"));
    g->SetActiveCell(c.size, 2);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("採集番号が重複しています！！"));
    EXPECT_EQ(g->ActiveCol(), c.no);
    // The stored row deleted, the spot saved empty: one placeholder keeps it listed.
    g->SetText(c.no, 2, QString());
    g->SetActiveCell(c.no, 1);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[3], Qt::LeftButton);
    EXPECT_EQ(rows(t, kProject), 0);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_底生調査箇所_ダム湖 WHERE 業務コード = ? AND 底生調査区分コード = 0 AND 整列番号 = 1 "
                                   "AND GISリンクキー Is Null"),
                    {Value(kProject)}),
              1);
    EXPECT_EQ(f->SS_Kasyo->RowBackColor(1), kStored);
    EXPECT_TRUE(f->Command1[2]->isEnabled());
    EXPECT_EQ(f->vaSpread1->MaxRows(), 1);
}

// A qualitative row whose stored detail the list does not offer keeps its
// stored 上記以外の環境 text on display and through a save of another cell; a
// detail chosen then applies the rule (a detail other than その他 empties it).
// A stored qualitative row that holds nothing but codes its lists do not
// offer (an environment 77 and a detail 77, as an imported file set may hold)
// is a row of the grid, not passed over as empty: a save for another edit
// asks for the water area the environment does not give, and writes nothing;
// 行削除 is open on the row.
TEST_F(BenthicCategoryTest, AQualitativeRowOfNothingButKeptCodesIsARowOfTheGrid)
{
    district(1, 0);
    round(QStringLiteral("T_底生調査回"), 1, 1);
    storedRow(QStringLiteral("T_底生調査箇所"), 1, 1010, 0, 1, 101);
    exec(QStringLiteral("INSERT INTO T_底生調査箇所 (業務コード, 調査地区, 調査回, 箇所番号, 底生調査区分コード, 水域環境区分コード, 底生環境区分コード, 整列番号) "
                        "VALUES (?, 1, 1, 1, 1, 77, 77, 5)"),
         {Value(kProject)});
    const auto stored = [this] {
        QStringList rows;
        auto rs = db.input().OpenRecordset(QStringLiteral("SELECT 水域環境区分コード, 底生環境区分コード, 整列番号, Nz(全体の面積, -1) FROM T_底生調査箇所 "
                                                          "WHERE 業務コード = ? AND 底生調査区分コード = 1 ORDER BY 整列番号"),
                                           kRsReadOnly, {Value(kProject)});
        for (; !rs->Eof(); rs->MoveNext())
            rows << QStringLiteral("%1|%2|%3|%4").arg(rs->Fields(0).StrOr(), rs->Fields(1).StrOr(), rs->Fields(2).StrOr(), rs->Fields(3).StrOr());
        return rows;
    };
    const QStringList before = stored();
    open(2, false);
    ScriptedMessages boxes;
    auto* f = show<Tei_G_Kasyo>(kStageField);
    SpreadGrid* q = f->SS_Teisei;
    const auto& k = f->QC();
    f->SSTab1->setCurrentIndex(1);
    EXPECT_EQ(q->MaxRows(), 3);
    EXPECT_EQ(q->ComboCurSelAt(k.category, 2), -1);
    TypeCell(q, k.whole, 1, QStringLiteral("3"));
    q->SetActiveCell(k.category, 2);
    EXPECT_TRUE(f->Command1[4]->isEnabled()) << "行削除 on the row";
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("データを入力して下さい。")});
    EXPECT_EQ(stored(), before);
}

TEST_F(BenthicCategoryTest, TheOtherTextOfAnUnlistedDetailStaysUntilADetailIsChosen)
{
    district(1, 0);
    round(QStringLiteral("T_底生調査回"), 1, 1);
    storedRow(QStringLiteral("T_底生調査箇所"), 1, 4060, 0, 1, 77);
    exec(QStringLiteral("UPDATE T_底生調査箇所 SET 底生環境区分その他 = '転石帯'"));
    open(2, false);
    ScriptedMessages boxes;
    auto* f = show<Tei_G_Kasyo>(kStageField);
    SpreadGrid* q = f->SS_Teisei;
    const auto& k = f->QC();
    EXPECT_EQ(q->ComboCurSelAt(k.detail, 1), -1);
    EXPECT_EQ(q->GetText(k.other, 1), QStringLiteral("転石帯"));
    TypeCell(q, k.whole, 1, QStringLiteral("3"));
    ASSERT_TRUE(f->Command1[0]->isEnabled());
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const QString stored = QStringLiteral("SELECT %1 FROM T_底生調査箇所 WHERE 業務コード = ? AND 底生調査区分コード = 1");
    EXPECT_EQ(vb::CLng(db.input().Scalar(stored.arg(QStringLiteral("底生環境区分コード")), {Value(kProject)})), 77);
    const Value other = db.input().Scalar(stored.arg(QStringLiteral("底生環境区分その他")), {Value(kProject)});
    ASSERT_FALSE(other.isNull()) << "the stored text was saved as Null";
    EXPECT_EQ(vb::CStr(other), QStringLiteral("転石帯"));

    ChooseCell(q, k.detail, 1, 0, true);  // not その他: the text goes
    EXPECT_EQ(q->GetText(k.other, 1), QString());
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_TRUE(db.input().Scalar(stored.arg(QStringLiteral("底生環境区分その他")), {Value(kProject)}).isNull());
}

// A copied qualitative row pasted onto the empty row arrives whole: the
// passes build the category and detail lists before their choices land.
TEST_F(BenthicCategoryTest, PastedQualitativeRowBringsItsDependentChoices)
{
    district(1, 0);
    round(QStringLiteral("T_底生調査回"), 1, 1);
    storedRow(QStringLiteral("T_底生調査箇所"), 1, 1010, 0, 1, 102);
    open(2, false);
    ScriptedMessages boxes;
    auto* f = show<Tei_G_Kasyo>(kStageField);
    SpreadGrid* q = f->SS_Teisei;
    const auto& k = f->QC();
    ASSERT_EQ(q->GetText(k.detail, 1), QStringLiteral("平瀬"));
    q->SetRow(1);
    q->SetCol(k.water);
    q->SetRow2(1);
    q->SetCol2(k.detail);
    q->SetAction(ActionSelectBlock);
    CopyGridSelection(q);
    q->SetActiveCell(k.water, 2);
    f->PasteInPasses(q);
    EXPECT_EQ(q->GetText(k.water, 2), QStringLiteral("淡水域"));
    EXPECT_EQ(q->GetText(k.category, 2), QStringLiteral("早瀬"));
    EXPECT_EQ(q->GetText(k.detail, 2), QStringLiteral("平瀬"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_EQ(boxes.count(), 0);
}

}  // namespace
