// The plankton result form as a person uses it: the collection units with
// their count headings, rows moved and saved keeping name, codes and
// identity together, the form's own move-button rule, the nine-digit
// count, the row delete by identity (an apostrophe or a renamed row), and
// a unit emptied and entered again.

#include "entry/benthic/PlanktonResultForm.h"
#include "BenthicFixture.h"
#include "foundation/SurveySetting.h"
#include "platform/db/Database.h"
#include "platform/ui/SpreadGrid.h"
#include "support/GridTyping.h"
#include "support/GridColors.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>

using namespace fendle;
using fendle::test::ScriptedMessages;
using fendle::test::TypeCell;

namespace {


class PlanktonResultTest : public fendle::test::BenthicFixture {
protected:
    void TearDown() override
    {
        Ptn_G_Kekka::FailNextSaveForTest(false);
        BenthicFixture::TearDown();
    }
    // District 1 (map key DPN0007), round 1 in spring, collections 1 phyto
    // by water sampling at the surface, 2 zoo by a vertical net, 3 of a class
    // the master does not hold.
    void unitChain()
    {
        exec(QStringLiteral("INSERT INTO T_プランクトン調査地区 (業務コード, 調査地区, 河川コード, 地区番号, GISリンクキー) VALUES (?, 1, 100, '湖心', 'DPN0007')"),
             {Value(kProject)});
        exec(QStringLiteral("INSERT INTO T_プランクトン調査回 (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, 1, 1, 1)"), {Value(kProject)});
        const int units[3][4] = {{1, 1, 1, 1}, {2, 0, 2, 0}, {3, 5, 3, 2}};
        for (const auto& u : units)
            exec(QStringLiteral("INSERT INTO T_プランクトン調査方法 (業務コード, 調査地区, 調査回, 採集番号, 区分, 調査方法コード, 採取層コード) "
                                "VALUES (?, 1, 1, ?, ?, ?, ?)"),
                 {Value(kProject), Value(u[0]), Value(u[1]), Value(u[2]), Value(u[3])});
    }
    int setting(int number)
    {
        exec(QStringLiteral("INSERT INTO T_プランクトン調査設定 (業務コード, 調査地区, 調査回, 採集番号) VALUES (?, 1, 1, ?)"), {Value(kProject), Value(number)});
        return vb::CLng(db.input().Scalar(QStringLiteral("SELECT Max(調査設定ID) FROM T_プランクトン調査設定")));
    }
    // A stored result row; its identity.
    int result(int id, const QString& name, int count, int order2, int layer = -1, int code = 0)
    {
        exec(QStringLiteral("INSERT INTO T_プランクトン調査結果 (調査設定ID, 種名, 個体数, 入力順2, 目録階層コード, 種コード) VALUES (?, ?, ?, ?, ?, ?)"),
             {Value(id), Value(name), Value(count), Value(order2), layer == -1 ? Value() : Value(layer), code == 0 ? Value() : Value(code)});
        return vb::CLng(db.input().Scalar(QStringLiteral("SELECT Max(入力順1) FROM T_プランクトン調査結果")));
    }
    // The unit's stored rows in 入力順2 order: "name:count:入力順1:目録階層コード:種コード".
    QStringList storedRows(int id)
    {
        QStringList out;
        RecordsetPtr rs;
        EXPECT_TRUE(OpenRecordset(QStringLiteral("T_プランクトン調査結果"), rs,
                                  QStringLiteral("SELECT 種名, 個体数, 入力順1, 目録階層コード, 種コード FROM T_プランクトン調査結果 WHERE 調査設定ID = ? "
                                                 "ORDER BY 入力順2"),
                                  false, kRsReadOnly, {Value(id)}));
        for (; rs && !rs->Eof(); rs->MoveNext())
            out << QStringLiteral("%1:%2:%3:%4:%5")
                       .arg(rs->Fields(0).StrOr())
                       .arg(rs->Fields(1).LngOr(-9))
                       .arg(rs->Fields(2).LngOr(-9))
                       .arg(rs->Fields(3).LngOr(-1))
                       .arg(rs->Fields(4).LngOr(0));
        CloseRecordset(rs);
        return out;
    }
};

TEST_F(PlanktonResultTest, EachCollectionIsAUnitWithItsCountHeading)
{
    unitChain();
    open(7, true);
    ScriptedMessages boxes;
    auto* f = show<Ptn_G_Kekka>(kStageField);
    ASSERT_EQ(f->SS_Kasyo->MaxRows(), 3);
    EXPECT_EQ(f->SS_Kasyo->GetText(Ptn_G_Kekka::UnitSeason, 1), QStringLiteral("春季[1]"));
    EXPECT_EQ(f->SS_Kasyo->GetText(Ptn_G_Kekka::UnitLayer, 1), QStringLiteral("表層"));
    EXPECT_EQ(f->SS_Kasyo->GetText(Ptn_G_Kekka::UnitClass, 1), QStringLiteral("植物プランクトン"));
    EXPECT_EQ(f->SS_Kasyo->GetText(Ptn_G_Kekka::UnitMethod, 1), QStringLiteral("採水法"));
    EXPECT_EQ(f->SS_Kasyo->GetText(Ptn_G_Kekka::UnitLayer, 2), QString());
    EXPECT_EQ(f->SS_Kasyo->GetText(Ptn_G_Kekka::UnitMethod, 2), QStringLiteral("ネット法（鉛直曳き）"));
    EXPECT_EQ(f->Label2[3]->text(), QStringLiteral("湖心"));
    EXPECT_EQ(f->lblDamuName->text(), QStringLiteral("宮ヶ瀬ダム"));
    const QStringList headings = {QStringLiteral("細胞数/L"), QStringLiteral("個体数/m3"), QString()};
    for (int row = 1; row <= 3; ++row) {
        f->SS_Kasyo->SetActiveCell(Ptn_G_Kekka::UnitDistrictNo, row);
        EXPECT_EQ(f->vaSpread1->HeaderText(0, Tei_G_Kekka::Column::ColCount), headings[row - 1]) << row;
        EXPECT_EQ(SurveyContext.採集番号(), row);
    }
    // Choosing a unit made its survey setting.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_プランクトン調査設定 WHERE 業務コード = ?"), {Value(kProject)}), 3);
    f->SS_Kasyo->SetActiveCell(Ptn_G_Kekka::UnitDistrictNo, 1);
    screenshot(f, QStringLiteral("Ptn_G_Kekka.png"));
    EXPECT_EQ(boxes.count(), 0);
}

// The collection list heads its columns and numbers its rows, as the unit
// list of every other group's result form does (it showed neither); each
// heading says what its column shows: the last column shows the method
// (調査方法, as the method form heads it), not a spot number.
TEST_F(PlanktonResultTest, TheCollectionListShowsItsHeadingRowAndRowNumbers)
{
    unitChain();
    open(7, true);
    ScriptedMessages boxes;
    auto* f = show<Ptn_G_Kekka>(kStageField);
    SpreadGrid* list = f->SS_Kasyo;
    ASSERT_EQ(list->MaxRows(), 3);
    EXPECT_TRUE(list->horizontalHeader()->isVisible());
    EXPECT_TRUE(list->verticalHeader()->isVisible());
    const QStringList design = {QStringLiteral("地区番号"), QStringLiteral("季節"), QStringLiteral("採取層"), QStringLiteral("区別"),
                                QStringLiteral("調査方法")};
    for (int c = Ptn_G_Kekka::UnitDistrictNo; c <= Ptn_G_Kekka::UnitMethod; ++c)
        EXPECT_EQ(list->HeaderText(0, c), design[c - Ptn_G_Kekka::UnitDistrictNo]) << c;
    // collection 1 was taken by method 1 of the master
    EXPECT_EQ(list->GetText(Ptn_G_Kekka::UnitMethod, 1),
              vb::CStr(db.master().Scalar(QStringLiteral("SELECT 採集方法 FROM プランクトン採集方法マスタ WHERE 採集方法コード = 1"))));
    // The result grid beside it keeps its headings and row numbers.
    EXPECT_TRUE(f->vaSpread1->horizontalHeader()->isVisible());
    EXPECT_TRUE(f->vaSpread1->verticalHeader()->isVisible());
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(PlanktonResultTest, AMovedRowIsSavedWithItsNameCodesAndIdentity)
{
    unitChain();
    const int id = setting(1);
    const int a = result(id, QStringLiteral("Microcystis aeruginosa"), 1200, 1, 6, 19000001);
    const int b = result(id, QStringLiteral("Asterionella formosa"), 300, 2, 6, 19000011);
    open(7, true);
    ScriptedMessages boxes;
    auto* f = show<Ptn_G_Kekka>(kStageField);
    ASSERT_EQ(f->vaSpread1->GetText(Tei_G_Kekka::Column::ColName, 2), QStringLiteral("Asterionella formosa"));
    f->vaSpread1->SetActiveCell(Tei_G_Kekka::Column::ColName, 2);
    QTest::mouseClick(f->Command2[0], Qt::LeftButton);
    EXPECT_EQ(f->vaSpread1->GetText(Tei_G_Kekka::Column::ColName, 1), QStringLiteral("Asterionella formosa"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    TypeCell(f->vaSpread1, Tei_G_Kekka::Column::ColName, 3, QStringLiteral("Ulnaria ulna"));
    TypeCell(f->vaSpread1, Tei_G_Kekka::Column::ColCount, 3, QStringLiteral("45"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const QStringList rows = storedRows(id);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0], QStringLiteral("Asterionella formosa:300:%1:6:19000011").arg(b));
    EXPECT_EQ(rows[1], QStringLiteral("Microcystis aeruginosa:1200:%1:6:19000001").arg(a));
    EXPECT_TRUE(rows[2].startsWith(QStringLiteral("Ulnaria ulna:45:")));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_プランクトン調査結果 WHERE GISリンクキー = 'DPN0007'")), 3);
    EXPECT_TRUE(stamped(QStringLiteral("T_プランクトン調査結果")));
    EXPECT_EQ(f->SS_Kasyo->RowBackColor(1), kStored);
    // Shown again in the saved order.
    f->close();
    auto* again = show<Ptn_G_Kekka>(kStageField);
    EXPECT_EQ(again->vaSpread1->GetText(Tei_G_Kekka::Column::ColName, 1), QStringLiteral("Asterionella formosa"));
    EXPECT_EQ(again->vaSpread1->GetText(Tei_G_Kekka::Column::ColName, 3), QStringLiteral("Ulnaria ulna"));
}

TEST_F(PlanktonResultTest, MoveButtonsFollowTheFormsOwnRuleAfterAMove)
{
    unitChain();
    open(7, true);
    ScriptedMessages boxes;
    auto* f = show<Ptn_G_Kekka>(kStageField);
    TypeCell(f->vaSpread1, Tei_G_Kekka::Column::ColCount, 1, QStringLiteral("5"));  // a row without a name
    TypeCell(f->vaSpread1, Tei_G_Kekka::Column::ColName, 2, QStringLiteral("Microcystis aeruginosa"));
    f->vaSpread1->SetActiveCell(Tei_G_Kekka::Column::ColCount, 2);
    ASSERT_TRUE(f->Command2[0]->isEnabled());
    QTest::mouseClick(f->Command2[0], Qt::LeftButton);
    ASSERT_EQ(f->vaSpread1->ActiveRow(), 1);
    // Row 1 after a move, row 2 holding data but no name: no 下へ移動.
    EXPECT_FALSE(f->Command2[0]->isEnabled());
    EXPECT_FALSE(f->Command2[1]->isEnabled());
    // Moving the cursor into row 1 follows the shared rule instead.
    f->vaSpread1->SetActiveCell(Tei_G_Kekka::Column::ColName, 2);
    f->vaSpread1->SetActiveCell(Tei_G_Kekka::Column::ColName, 1);
    EXPECT_TRUE(f->Command2[1]->isEnabled());
    // The save check wants the name.
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("データを入力して下さい。"));
}

TEST_F(PlanktonResultTest, CountsAreDigitsOnlyNineAtMostAndZeroIsACount)
{
    unitChain();
    open(7, true);
    ScriptedMessages boxes;
    auto* f = show<Ptn_G_Kekka>(kStageField);
    TypeCell(f->vaSpread1, Tei_G_Kekka::Column::ColName, 1, QStringLiteral("Microcystis aeruginosa"));
    // ten digits into a count of nine at most: refused whole with the cell's
    // message, never cut to 123456789
    TypeCell(f->vaSpread1, Tei_G_Kekka::Column::ColCount, 1, QStringLiteral("1234567890"));
    EXPECT_EQ(f->vaSpread1->GetText(Tei_G_Kekka::Column::ColCount, 1), QString());
    ASSERT_EQ(boxes.texts(), QStringList{QStringLiteral("データが正しくありません。")});
    boxes.clear();
    TypeCell(f->vaSpread1, Tei_G_Kekka::Column::ColCount, 1, QStringLiteral("123456789"));
    EXPECT_EQ(f->vaSpread1->GetText(Tei_G_Kekka::Column::ColCount, 1), QStringLiteral("123456789"));
    TypeCell(f->vaSpread1, Tei_G_Kekka::Column::ColName, 2, QStringLiteral("Ulnaria ulna"));
    TypeCell(f->vaSpread1, Tei_G_Kekka::Column::ColCount, 2, QStringLiteral("0"));
    TypeCell(f->vaSpread1, Tei_G_Kekka::Column::ColName, 3, QStringLiteral("Ulnaria acus"));
    // a letter among the digits: the entry refused, never kept as 12
    TypeCell(f->vaSpread1, Tei_G_Kekka::Column::ColCount, 3, QStringLiteral("1a2"));
    EXPECT_EQ(f->vaSpread1->GetText(Tei_G_Kekka::Column::ColCount, 3), QString());
    ASSERT_EQ(boxes.texts(), QStringList{QStringLiteral("データが正しくありません。")});
    boxes.clear();
    TypeCell(f->vaSpread1, Tei_G_Kekka::Column::ColCount, 3, QStringLiteral("12"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    const int id = SurveyContext.調査設定ID;
    const QStringList rows = storedRows(id);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("Microcystis aeruginosa:123456789:")));
    EXPECT_TRUE(rows[1].startsWith(QStringLiteral("Ulnaria ulna:0:")));
    EXPECT_TRUE(rows[2].startsWith(QStringLiteral("Ulnaria acus:12:")));
    // Two rows of one name are refused.
    TypeCell(f->vaSpread1, Tei_G_Kekka::Column::ColName, 4, QStringLiteral("Ulnaria ulna"));
    TypeCell(f->vaSpread1, Tei_G_Kekka::Column::ColCount, 4, QStringLiteral("3"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("種名が重複しています。"));
    EXPECT_EQ(f->vaSpread1->ActiveRow(), 4);
    EXPECT_EQ(storedRows(id).size(), 3);
}

TEST_F(PlanktonResultTest, RowDeleteRemovesTheRowsOwnStoredRowWhateverItsName)
{
    unitChain();
    const int id = setting(1);
    const int quoted = result(id, QStringLiteral("Cryptomonas sp.'"), 10, 1);
    const int kept = result(id, QStringLiteral("Cryptomonas sp."), 20, 2);
    const int renamed = result(id, QStringLiteral("Peridinium bipes"), 30, 3);
    open(7, true);
    ScriptedMessages boxes;
    auto* f = show<Ptn_G_Kekka>(kStageField);
    ASSERT_EQ(f->vaSpread1->DataRowCnt(), 3);
    // A name with an apostrophe.
    f->vaSpread1->SetActiveCell(Tei_G_Kekka::Column::ColName, 1);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("1行目を削除します。"));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_プランクトン調査結果 WHERE 入力順1 = ?"), {Value(quoted)}), 0);
    EXPECT_EQ(storedRows(id).size(), 2);
    // A row renamed since the load: its own stored row goes, not the one now bearing the name.
    TypeCell(f->vaSpread1, Tei_G_Kekka::Column::ColName, 2, QStringLiteral("Cryptomonas sp."));
    f->vaSpread1->SetActiveCell(Tei_G_Kekka::Column::ColName, 2);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_プランクトン調査結果 WHERE 入力順1 = ?"), {Value(renamed)}), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_プランクトン調査結果 WHERE 入力順1 = ?"), {Value(kept)}), 1);
    // The last one: the unit's setting goes, the row turns white.
    f->vaSpread1->SetActiveCell(Tei_G_Kekka::Column::ColName, 1);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_プランクトン調査結果")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_プランクトン調査設定 WHERE 調査設定ID = ?"), {Value(id)}), 0);
    EXPECT_NE(f->SS_Kasyo->RowBackColor(1), kStored);
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    // Typed again and saved: stored under a living setting of the unit.
    TypeCell(f->vaSpread1, Tei_G_Kekka::Column::ColName, 1, QStringLiteral("Volvox aureus"));
    TypeCell(f->vaSpread1, Tei_G_Kekka::Column::ColCount, 1, QStringLiteral("7"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_プランクトン調査結果 AS R INNER JOIN T_プランクトン調査設定 AS S ON R.調査設定ID = S.調査設定ID "
                                   "WHERE S.業務コード = ? AND S.採集番号 = 1"),
                    {Value(kProject)}),
              1);
}

// The form keeps its own unit and setting: after another window of the
// project left SurveyContext on another collection (with its setting), a
// row delete takes the form's own stored row and leaves the other setting.
TEST_F(PlanktonResultTest, ARowDeleteAfterAnotherWindowMovedTheSurveyContextTakesTheFormsOwnRow)
{
    unitChain();
    const int id = setting(1);
    const int row = result(id, QStringLiteral("Microcystis aeruginosa"), 1200, 1);
    result(id, QStringLiteral("Asterionella formosa"), 300, 2);
    open(7, true);
    ScriptedMessages boxes;
    auto* f = show<Ptn_G_Kekka>(kStageField);
    ASSERT_EQ(f->vaSpread1->DataRowCnt(), 2);
    // Another window chose collection 2 and found its setting.
    SurveyContext.箇所番号 = 2;
    ASSERT_TRUE(FindOrCreateSurveySetting(QString()));
    const int32_t other = SurveyContext.調査設定ID;
    ASSERT_NE(other, id);
    f->vaSpread1->SetActiveCell(Tei_G_Kekka::Column::ColName, 1);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(boxes.unusedAnswers(), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_プランクトン調査結果 WHERE 入力順1 = ?"), {Value(row)}), 0);
    EXPECT_EQ(storedRows(id).size(), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_プランクトン調査設定 WHERE 調査設定ID = ?"), {Value(other)}), 1);
    // The rows shown are the form's unit's, also after a save.
    TypeCell(f->vaSpread1, Tei_G_Kekka::Column::ColCount, 1, QStringLiteral("301"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(storedRows(id).size(), 1);
    EXPECT_EQ(f->vaSpread1->GetText(Tei_G_Kekka::Column::ColCount, 1), QStringLiteral("301"));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_プランクトン調査結果 WHERE 調査設定ID = ?"), {Value(other)}), 0);
    EXPECT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
}

TEST_F(PlanktonResultTest, AFailedSaveKeepsTheGridAndWritesNothing)
{
    unitChain();
    const int id = setting(1);
    result(id, QStringLiteral("Microcystis aeruginosa"), 1200, 1);
    open(7, true);
    ScriptedMessages boxes;
    auto* f = show<Ptn_G_Kekka>(kStageField);
    TypeCell(f->vaSpread1, Tei_G_Kekka::Column::ColName, 2, QStringLiteral("Ulnaria ulna"));
    TypeCell(f->vaSpread1, Tei_G_Kekka::Column::ColCount, 2, QStringLiteral("99"));
    Ptn_G_Kekka::FailNextSaveForTest(true);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->vaSpread1->GetText(Tei_G_Kekka::Column::ColName, 2), QStringLiteral("Ulnaria ulna"));
    EXPECT_EQ(f->vaSpread1->GetText(Tei_G_Kekka::Column::ColCount, 2), QStringLiteral("99"));
    const QStringList rows = storedRows(id);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("Microcystis aeruginosa:1200:")));
}

}  // namespace
