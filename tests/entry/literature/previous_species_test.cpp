// The species records of a previous survey: rows keep their stored identity
// (入力順１) and the name check's codes through moves and saves, a row saved
// in the open form can be deleted at once, an emptied grid deletes every
// row, the checks of the river edition, and the name check in literature
// mode writing its codes into the rows.

#include "LiteratureFixture.h"

#include "entry/common/ResultGrid.h"
#include "entry/literature/PreviousSurveyCatalog.h"
#include "entry/literature/PreviousSurveySpecies.h"
#include "foundation/GridOps.h"
#include "species/ImportantAutoAcquire.h"
#include "species/NameCheckWindow.h"

#include <QLabel>
#include <QPushButton>

using namespace fendle;
using fendle::test::ChooseCell;
using fendle::test::ScriptedMessages;
using fendle::test::TypeCell;

namespace {


// Follows species rows of one previous survey from the table into the entry grid and back, then
// through the name check and on to the important-species list. Every test in the first group
// starts from one catalogue row made in SetUp, and the species rows are tied to it by its code.
// The entry form is reached as a user reaches it, by choosing the survey in the list and clicking
// a button. 入力順1 identifies a stored row and 入力順2 gives its place in the grid, and the checks
// depend on keeping the two apart.
class SpeciesTest : public fendle::test::LiteratureFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, since makeProject and exec work on what the fixture
        // prepares.
        LiteratureFixture::SetUp();
        makeProject(4);
        exec(QStringLiteral("INSERT INTO T_前回調査 (業務コード, 文献番号, 河川コード, 調査開始年度, 調査終了年度, 業務名, 分野コード) "
                            "VALUES (?, 0, 810101, 2001, 2002, '平成13年度鳥類調査', 4)"),
             {Value(kProject)});
        catalogue = static_cast<int32_t>(vb::CLng(scalar(QStringLiteral("SELECT Max(カタログコード) FROM T_前回調査"))));
    }
    // A stored row as the name check leaves it.
    int32_t storeSpecies(const QString& name, double distance, int order, const Value& rank = Value(), const Value& code = Value())
    {
        // With the defaults both code columns are stored as NULL, like a row the name check has
        // not resolved yet; passing them gives a row that was already checked.
        exec(QStringLiteral("INSERT INTO T_前回調査データ (カタログコード, 確認距離, 種名, 確認状況1, 河川コード, 入力順2, 両爬哺分類コード, 観察内容状態コード, "
                            "目録階層コード, 種コード) VALUES (?, ?, ?, 0, 810101, ?, -1, -1, ?, ?)"),
             {Value(catalogue), Value(distance), Value(name), Value(order), rank, code});
        // The returned 入力順1 is the row's identity, which tests compare after moves and saves.
        return static_cast<int32_t>(vb::CLng(scalar(QStringLiteral("SELECT Max(入力順1) FROM T_前回調査データ"))));
    }
    // Kept as a member so that a test can look at the list's enabled state while a form opened
    // from it is showing.
    Bun_Catalog* list = nullptr;
    // Opens the list, selects its first survey and clicks through to the species form. The form is
    // not handed back by the click, so it is searched for among the top-level windows; null means
    // that the list or the form did not open.
    Bun_BData* openForm()
    {
        list = open<Bun_Catalog>(QStringLiteral("Bun_Catalog"));
        if (!list) return nullptr;
        list->SS1->SetActiveCell(2, 1);
        QTest::mouseClick(list->Command2[0], Qt::LeftButton);
        QApplication::processEvents();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<Bun_BData*>(w)) return f;
        return nullptr;
    }
    QStringList stored()
    {
        // Sorted by grid place first, then by identity, so rows that share a place still come back
        // in a fixed order.
        return rows(QStringLiteral("SELECT 入力順1, 入力順2, 種名, 確認距離, 河川コード, 目録階層コード, 種コード FROM T_前回調査データ WHERE カタログコード = ? "
                                   "ORDER BY 入力順2, 入力順1"),
                    {Value(catalogue)});
    }
    int32_t catalogue = 0;
};

TEST_F(SpeciesTest, RowsMovedAndSavedKeepTheirIdentityAndCodes)
{
    // Only the heron carries codes, 9 and 19000289, so codes that stayed behind at a grid position
    // instead of moving with their row would turn up on the cormorant.
    const int32_t heron = storeSpecies(QStringLiteral("アオサギ"), 1.5, 1, Value(9), Value(19000289));
    const int32_t cormorant = storeSpecies(QStringLiteral("カワウ"), 2.5, 2);
    ScriptedMessages boxes;
    Bun_BData* f = openForm();
    ASSERT_NE(f, nullptr);
    EXPECT_FALSE(list->isEnabled());
    EXPECT_EQ(f->Label1[1]->text(), QStringLiteral("平成13年度鳥類調査"));
    // Two stored rows and one empty row at the end for the next entry.
    ASSERT_EQ(f->vaSpread1->MaxRows(), 3);
    EXPECT_EQ(f->vaSpread1->GetText(Bun_BData::ColName, 1), QStringLiteral("アオサギ"));
    EXPECT_EQ(f->vaSpread1->GetText(Bun_BData::ColRiver, 1), QStringLiteral("石狩川"));
    EXPECT_TRUE(f->vaSpread1->IsColHidden(Bun_BData::ColClass));
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    screenshot(f, QStringLiteral("bun_bdata.png"));
    // The rows change places (as a cut and paste of whole rows does).
    SwapGridRows(f->vaSpread1, 1, 2);
    TypeCell(f->vaSpread1, Bun_BData::ColDistance, 2, QStringLiteral("1.8"));
    ASSERT_TRUE(f->Command1[0]->isEnabled());
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // The cormorant now has place 1 and the heron place 2, while each keeps its own 入力順1. A save
    // that deleted and reinserted the rows under new numbers would fail here.
    EXPECT_EQ(stored(), (QStringList{QString::number(cormorant) + QStringLiteral("|1|カワウ|2.5|810101|NULL|NULL"),
                                     QString::number(heron) + QStringLiteral("|2|アオサギ|1.8|810101|9|19000289")}));
    // openForm returns the first species form it meets, so the old one is closed and its events
    // are run before the form is opened again.
    f->close();
    QApplication::processEvents();
    Bun_BData* again = openForm();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->vaSpread1->GetText(Bun_BData::ColName, 1), QStringLiteral("カワウ"));
    EXPECT_EQ(again->vaSpread1->GetText(Bun_BData::ColOrder1, 1), QString::number(cormorant));
    EXPECT_EQ(again->vaSpread1->GetText(Bun_BData::ColOrder1, 2), QString::number(heron));
    EXPECT_EQ(again->vaSpread1->GetText(Bun_BData::ColSpecies, 2), QStringLiteral("19000289"));
}

TEST_F(SpeciesTest, ARowSavedInTheOpenFormIsDeletedAtOnceAndItsTwinStays)
{
    storeSpecies(QStringLiteral("アオサギ"), 1.5, 1);
    ScriptedMessages boxes;
    Bun_BData* f = openForm();
    ASSERT_NE(f, nullptr);
    // A second アオサギ at the same distance, on the second river.
    ChooseCell(f->vaSpread1, Bun_BData::ColRiver, 2, 1);
    TypeCell(f->vaSpread1, Bun_BData::ColDistance, 2, QStringLiteral("1.5"));
    TypeCell(f->vaSpread1, Bun_BData::ColName, 2, QStringLiteral("アオサギ"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_前回調査データ")), 2);
    // The save has to put the new 入力順1 into the grid; without it the row could not be told from
    // its twin until the form was reopened.
    EXPECT_FALSE(f->vaSpread1->GetText(Bun_BData::ColOrder1, 2).isEmpty());
    f->vaSpread1->SetActiveCell(Bun_BData::ColName, 2);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("2行目を削除します。"));
    EXPECT_EQ(rows(QStringLiteral("SELECT 種名, 河川コード FROM T_前回調査データ")), QStringList{QStringLiteral("アオサギ|810101")});
    // The remaining row and the empty entry row.
    EXPECT_EQ(f->vaSpread1->MaxRows(), 2);
}

TEST_F(SpeciesTest, AnEmptiedGridDeletesEveryRow)
{
    storeSpecies(QStringLiteral("アオサギ"), 1.5, 1);
    storeSpecies(QStringLiteral("カワウ"), 2.5, 2);
    ScriptedMessages boxes;
    Bun_BData* f = openForm();
    ASSERT_NE(f, nullptr);
    for (int r = 1; r <= 2; ++r) {
        // SetTypeComboBoxCurSel acts on the current cell, so column and row are set first; -1
        // leaves the river without a choice.
        f->vaSpread1->SetCol(Bun_BData::ColRiver);
        f->vaSpread1->SetRow(r);
        f->vaSpread1->SetTypeComboBoxCurSel(-1);
        f->vaSpread1->SetText(Bun_BData::ColDistance, r, QString());
        TypeCell(f->vaSpread1, Bun_BData::ColName, r, QString());
        f->vaSpread1->SetText(Bun_BData::ColName, r, QString());
        // The change signal is sent by hand so that the form takes note of the emptied name cell.
        Q_EMIT f->vaSpread1->Change(Bun_BData::ColName, r);
    }
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_前回調査データ")), 0);
    // The identity has to leave the grid together with the record, or a later entry in this row
    // would refer to a row that no longer exists.
    EXPECT_EQ(f->vaSpread1->GetText(Bun_BData::ColOrder1, 1), QString());
}

TEST_F(SpeciesTest, TheRiverEditionRefusesMissingNamesAndTwinNewRows)
{
    ScriptedMessages boxes;
    Bun_BData* f = openForm();
    ASSERT_NE(f, nullptr);
    // Row 1 gets a river and a distance but no name, which is enough to count as a started row and
    // be refused.
    ChooseCell(f->vaSpread1, Bun_BData::ColRiver, 1, 0);
    TypeCell(f->vaSpread1, Bun_BData::ColDistance, 1, QStringLiteral("3"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("データを入力して下さい。")));
    TypeCell(f->vaSpread1, Bun_BData::ColName, 1, QStringLiteral("カワウ"));
    // Row 2 repeats river, distance and name of row 1, and neither has been stored yet, so the
    // comparison has to be made within the grid.
    ChooseCell(f->vaSpread1, Bun_BData::ColRiver, 2, 0);
    TypeCell(f->vaSpread1, Bun_BData::ColDistance, 2, QStringLiteral("3"));
    TypeCell(f->vaSpread1, Bun_BData::ColName, 2, QStringLiteral("カワウ"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("内容が重複している行があります。"));
    // Neither refusal may store a part of the grid: row 1 was complete at the second attempt and
    // is still not written.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_前回調査データ")), 0);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
}

TEST_F(SpeciesTest, TheLiteratureCheckResolvesASpeciesAndWritesItsCodes)
{
    const int32_t heron = storeSpecies(QStringLiteral("アオサギ"), 1.5, 1);
    ScriptedMessages boxes;
    // The list is opened directly here, because openForm would click the button for the species
    // form and not the one for the name check.
    list = open<Bun_Catalog>(QStringLiteral("Bun_Catalog"));
    ASSERT_NE(list, nullptr);
    list->SS1->SetActiveCell(2, 1);
    QTest::mouseClick(list->Command2[1], Qt::LeftButton);
    QApplication::processEvents();
    ErrCheckWindow* check = nullptr;
    // The check window is not returned by the click either, so it is picked out of the top-level
    // windows by its type.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* c = qobject_cast<ErrCheckWindow*>(w)) check = c;
    ASSERT_NE(check, nullptr);
    EXPECT_TRUE(check->BunkenFlag());
    EXPECT_FALSE(list->isEnabled());
    QTest::mouseClick(check->checkButton(), Qt::LeftButton);
    // Comparing the texts with an empty list prints any message that did appear when the test
    // fails.
    EXPECT_EQ(boxes.texts(), QStringList());
    // The row was stored with a NULL 種コード, so the value can only have come from the check.
    EXPECT_EQ(rows(QStringLiteral("SELECT 種コード FROM T_前回調査データ WHERE 入力順1 = ?"), {Value(heron)}), QStringList{QStringLiteral("19000289")});
    check->close();
    QApplication::processEvents();
    // The list is locked while the check is open and must be usable again once it has closed.
    EXPECT_TRUE(list->isEnabled());
}

}  // namespace

namespace {

class PreviousImportantTest : public fendle::test::LiteratureFixture {};

// Runs the whole chain on one row: entered in the species form, given its codes by the name check,
// then picked up by the acquisition. The order matters, as each step works on what the one before
// has stored.
TEST_F(PreviousImportantTest, TheImportantSpeciesAcquisitionTakesTheEnteredPreviousRows)
{
    makeProject(1);
    exec(QStringLiteral("INSERT INTO T_前回調査 (業務コード, 文献番号, 河川コード, 調査開始年度, 調査終了年度, 業務名, 分野コード) "
                        "VALUES (?, 0, 810101, 2016, 2016, '平成28年度魚類調査', 1)"),
         {Value(kProject)});
    ScriptedMessages boxes;
    auto* list = open<Bun_Catalog>(QStringLiteral("Bun_Catalog"));
    ASSERT_NE(list, nullptr);
    list->SS1->SetActiveCell(2, 1);
    QTest::mouseClick(list->Command2[0], Qt::LeftButton);
    QApplication::processEvents();
    Bun_BData* f = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<Bun_BData*>(w)) f = s;
    ASSERT_NE(f, nullptr);
    // The row takes the second river, while the survey itself is stored with 810101, so the result
    // shows which of the two rivers was used.
    ChooseCell(f->vaSpread1, Bun_BData::ColRiver, 1, 1);
    TypeCell(f->vaSpread1, Bun_BData::ColDistance, 1, QStringLiteral("2.5"));
    TypeCell(f->vaSpread1, Bun_BData::ColName, 1, QStringLiteral("アユモドキ"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // The list stays disabled while the species form is open, so the form has to be closed before
    // the check button can be clicked.
    f->close();
    QApplication::processEvents();
    // The name check in literature mode gives the row its codes.
    QTest::mouseClick(list->Command2[1], Qt::LeftButton);
    QApplication::processEvents();
    ErrCheckWindow* check = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* c = qobject_cast<ErrCheckWindow*>(w)) check = c;
    ASSERT_NE(check, nullptr);
    QTest::mouseClick(check->checkButton(), Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    check->close();
    QApplication::processEvents();
    EXPECT_EQ(JyuyoSyuAutoGet({QStringLiteral("20001"), QStringLiteral("30001"), QStringLiteral("40001")}), 1);
    // River 810102 and distance 2.5 come from the species row, not from the survey's own 810101,
    // while the year 2016 comes from the survey.
    EXPECT_EQ(rows(QStringLiteral("SELECT 種名, 河川コード, 距離1, 前回情報, 前回年度 FROM T_重要種一覧表 WHERE 業務コード = ?"), {Value(kProject)}),
              QStringList{QStringLiteral("アユモドキ|810102|2.5|1|2016")});
}

}  // namespace
