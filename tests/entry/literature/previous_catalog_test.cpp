// The previous-survey catalogue list and its row input, as a surveyor uses
// them: rows entered through the pickers and saved, the year checks, the
// river-name search, the dam edition's pickers, and the row delete with
// everything hanging on the row.

#include "LiteratureFixture.h"

#include "entry/literature/PreviousSurveyCatalog.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/SpreadGrid.h"
#include "support/ModalDriver.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

using namespace fendle;
using fendle::test::OnModal;
using fendle::test::ScriptedMessages;
using fendle::test::TypeBox;

namespace {

// Drives the catalogue list and its modal row input through clicks and typed text, then reads the
// tables back to see what was stored. Rows come either from storeRow, which writes to the table
// directly, or from the row input opened by a list button. The input blocks inside that click, so
// its steps are handed to OnModal beforehand and run while the click is still waiting. Message
// boxes are answered by a ScriptedMessages object, whose answers must be queued before the action
// that raises the box. The list reads stored rows when it opens, so storeRow has to come before
// openList.
class CatalogTest : public fendle::test::LiteratureFixture {
protected:
    Bun_Catalog* openList(bool dam = false) { return open<Bun_Catalog>(dam ? QStringLiteral("Bun_Catalog_Dam") : QStringLiteral("Bun_Catalog")); }
    // Stores a catalogue row as the row input does.
    int32_t storeRow(const QString& name, int start, int end, int river = 810101)
    {
        // 文献番号 is stored as 0 here, whereas a row saved through the input gets its own カタログコード
        // there; the first test tells the two apart by this.
        exec(QStringLiteral("INSERT INTO T_前回調査 (業務コード, 文献番号, 河川コード, 調査開始年度, 調査終了年度, 業務名, 分野コード) VALUES (?, 0, ?, ?, ?, ?, 4)"),
             {Value(kProject), Value(river), Value(start), Value(end), Value(name)});
        // The new key is read back as the highest カタログコード, which holds as long as a later row gets
        // a higher code than the earlier ones.
        return static_cast<int32_t>(vb::CLng(scalar(QStringLiteral("SELECT Max(カタログコード) FROM T_前回調査"))));
    }
    static void activate(QWidget* w)
    {
        // Typed keys and focus changes need an active window, and the events are processed so that
        // the activation has taken effect before the first key arrives.
        w->activateWindow();
        QApplication::setActiveWindow(w);
        QApplication::processEvents();
    }
    static void pick(QListWidget* list, const QString& text)
    {
        const auto found = list->findItems(text, Qt::MatchExactly);
        // A failed ASSERT leaves only this helper; the calling test carries on with the selection
        // it had.
        ASSERT_FALSE(found.isEmpty()) << text.toStdString();
        list->setCurrentItem(found.first());
    }
};

TEST_F(CatalogTest, ANewRowIsCheckedSavedOnceAndListedLast)
{
    makeProject(4);
    // One row exists beforehand, so the new row has to appear as row 2 and the counts below start
    // from 1.
    storeRow(QStringLiteral("平成10年度調査"), 1998, 1998);
    ScriptedMessages boxes;
    Bun_Catalog* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->SS1->MaxRows(), 1);
    EXPECT_EQ(list->SS1->GetText(list->ColRiverName(), 1), QStringLiteral("石狩川"));
    EXPECT_EQ(list->SS1->GetText(list->ColSystemName(), 1), QStringLiteral("石狩川"));
    ASSERT_NE(list->mnuEdit, nullptr);
    screenshot(list, QStringLiteral("bun_catalog.png"));

    OnModal<Bun_Input>([&](Bun_Input* in) {
        activate(in);
        // A new row starts at the project's place.
        EXPECT_EQ(in->Label12->text(), QStringLiteral("新規"));
        ASSERT_NE(in->List_Kasen->currentItem(), nullptr);
        EXPECT_EQ(in->List_Kasen->currentItem()->text(), QStringLiteral("石狩川"));
        EXPECT_EQ(in->Lbl_KCode->text(), QStringLiteral("1-81-001-001-001-0"));
        pick(in->List_Kasen, QStringLiteral("空知川"));
        // The end year 2004 lies before the start year 2005, so the save is refused with a message
        // and the table still holds one row. Setting the end to 2005 makes a one-year survey,
        // which is accepted.
        TypeBox(in->ImNum_Nendo[0], QStringLiteral("2005"));
        TypeBox(in->ImNum_Nendo[1], QStringLiteral("2004"));
        TypeBox(in->Txt_ZenGName, QStringLiteral("平成17年度河川水辺の国勢調査"));
        QTest::mouseClick(in->Command1[1], Qt::LeftButton);
        EXPECT_EQ(boxes.last().text, QStringLiteral("年度入力に不正があります。"));
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_前回調査")), 1);
        TypeBox(in->ImNum_Nendo[1], QStringLiteral("2005"));
        // The refusal above has already been counted, so a silent save is one that leaves the
        // count where it was, not at zero.
        const int before = boxes.count();
        QTest::mouseClick(in->Command1[1], Qt::LeftButton);
        EXPECT_EQ(boxes.count(), before) << boxes.last().text.toStdString();
        // A successful save disables the button; the edit of the name further down has to enable
        // it again for the second click to work.
        EXPECT_FALSE(in->Command1[1]->isEnabled());
        EXPECT_NE(in->Label12->text(), QStringLiteral("新規"));
        screenshot(in, QStringLiteral("bun_input.png"));
        // A second save edits the row the first one made.
        TypeBox(in->Txt_ZenGName, QStringLiteral("平成17年度調査（再）"));
        QTest::mouseClick(in->Command1[1], Qt::LeftButton);
        in->close();
    });
    QTest::mouseClick(list->Command3[0], Qt::LeftButton);
    // The last column is a comparison that yields 1 or 0: the stored row has 文献番号 0 and gives 0,
    // the entered row has its own code there and gives 1. Two rows in all, not three, show that
    // the second save updated the first one's row.
    EXPECT_EQ(rows(QStringLiteral("SELECT 河川コード, 調査開始年度, 調査終了年度, 業務名, 分野コード, 文献番号 = カタログコード FROM T_前回調査 "
                                  "WHERE 業務コード = ? ORDER BY カタログコード"),
                   {Value(kProject)}),
              (QStringList{QStringLiteral("810101|1998|1998|平成10年度調査|4|0"), QStringLiteral("810102|2005|2005|平成17年度調査（再）|4|1")}));
    const int32_t code = static_cast<int32_t>(vb::CLng(scalar(QStringLiteral("SELECT Max(カタログコード) FROM T_前回調査"))));
    // Two saves of the same row leave a single update mark; テーブル番号 1 is the registry number of
    // T_前回調査.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM WT_文献更新テーブル WHERE カタログコード = ? AND テーブル番号 = 1"), {Value(code)}), 1);
    // The list shows the new row last and active.
    ASSERT_EQ(list->SS1->MaxRows(), 2);
    EXPECT_EQ(list->SS1->ActiveRow(), 2);
    EXPECT_EQ(list->SS1->GetText(list->ColRiverName(), 2), QStringLiteral("空知川"));
    EXPECT_TRUE(list->Command1[2]->isEnabled());
}

// Years stored before what the boxes take typed (1800 on) are shown and saved
// as stored when only the name changes.
TEST_F(CatalogTest, StoredYearsBeforeTheTypedRangeComeBackAsStored)
{
    makeProject(4);
    const int32_t code = storeRow(QStringLiteral("古記録"), 1790, 1795);
    ScriptedMessages boxes;
    Bun_Catalog* list = openList();
    ASSERT_NE(list, nullptr);
    // The edit button works on the active row, so the row is chosen before the click.
    list->SS1->SetActiveCell(list->ColName(), 1);
    OnModal<Bun_Input>([&](Bun_Input* in) {
        activate(in);
        EXPECT_EQ(in->ImNum_Nendo[0]->text(), QStringLiteral("1790"));
        EXPECT_EQ(in->ImNum_Nendo[1]->text(), QStringLiteral("1795"));
        TypeBox(in->Txt_ZenGName, QStringLiteral("古記録（改）"));
        QTest::mouseClick(in->Command1[1], Qt::LeftButton);
        // The message text is read only if a box was raised, because the stream operand is built
        // once the comparison fails and a plain last() has nothing to return on an empty list.
        EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
        in->close();
    });
    QTest::mouseClick(list->Command3[1], Qt::LeftButton);
    EXPECT_EQ(rows(QStringLiteral("SELECT 業務名, 調査開始年度, 調査終了年度 FROM T_前回調査 WHERE カタログコード = ?"), {Value(code)}),
              QStringList{QStringLiteral("古記録（改）|1790|1795")});
}

TEST_F(CatalogTest, TheRiverSearchTakesTheFirstNameBeginningWithTheText)
{
    makeProject(4);
    ScriptedMessages boxes;
    Bun_Catalog* list = openList();
    ASSERT_NE(list, nullptr);
    OnModal<Bun_Input>([&](Bun_Input* in) {
        activate(in);
        // The region is found by its item data, 82, and not by its position. The click handler is
        // then called directly so that the river systems of that region are listed before one is
        // looked up.
        in->Cmb_Tiken->setCurrentIndex(in->Cmb_Tiken->findData(82));
        in->Cmb_Tiken_Click();
        const auto systems = in->List_Suikei->findItems(QStringLiteral("最上川"), Qt::MatchExactly);
        // Inside the lambda a failed ASSERT returns from the lambda only, so the rest of the
        // steps, the close included, are skipped.
        ASSERT_FALSE(systems.isEmpty());
        in->List_Suikei->setCurrentItem(systems.first());
        // Two rivers of the system begin with 置賜: the first in list order wins.
        int first = -1, matches = 0;
        // Both the first match and the number of matches are noted: with a single match the test
        // could not tell the first from the last.
        for (int i = 0; i < in->List_Kasen->count(); ++i)
            if (in->List_Kasen->item(i)->text().startsWith(QStringLiteral("置賜"))) {
                if (first < 0) first = i;
                ++matches;
            }
        ASSERT_EQ(matches, 2);
        TypeBox(in->Txt_KName, QString());
        QTest::mouseClick(in->Command2, Qt::LeftButton);
        // A current row of -1 means that no river is selected, neither by the choice of the system
        // nor by the empty search.
        EXPECT_EQ(in->List_Kasen->currentRow(), -1);  // an empty text does nothing
        in->Txt_KName->setFocus();
        in->Txt_KName->setText(QStringLiteral("置賜"));
        // The search is started with the Return key this time, where the empty one used the
        // button, so both ways in are exercised.
        QTest::keyClick(in->Txt_KName, Qt::Key_Return);
        EXPECT_EQ(in->List_Kasen->currentRow(), first);
        // The code label must follow the selection; List_KCode runs parallel to List_Kasen, with
        // the same index for the same river.
        EXPECT_EQ(in->Lbl_KCode->text(), in->List_KCode->item(first)->text());
        // Clicking the chosen region again keeps the lists below it.
        in->Cmb_Tiken_Click();
        EXPECT_EQ(in->List_Kasen->currentRow(), first);
        // The answer is queued before the close, which is made with a river chosen but nothing
        // saved; the count after the modal shows that no row was written.
        boxes.answer(vbYes);
        in->close();
    });
    QTest::mouseClick(list->Command3[0], Qt::LeftButton);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_前回調査")), 0);
}

TEST_F(CatalogTest, AMissingRiverShowsEmptyNamesAndAnEmptyListOnlyNew)
{
    makeProject(4);
    {
        // The inner block ends the first message script before the second one is set up for the
        // reopened list.
        ScriptedMessages boxes;
        Bun_Catalog* list = openList();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->SS1->MaxRows(), 0);
        EXPECT_TRUE(list->Command3[0]->isEnabled());
        // These buttons act on a row and stay disabled while there is none; only the button for a
        // new row is usable.
        for (QPushButton* b : {list->Command3[1], list->Command2[0], list->Command2[1], list->Command1[2]}) EXPECT_FALSE(b->isEnabled());
        list->close();
    }
    // River code 999999 stands for a river the catalog does not have. The row must still be listed
    // with its own name, only the looked-up names being empty.
    storeRow(QStringLiteral("古い調査"), 1990, 1991, 999999);
    ScriptedMessages boxes;
    Bun_Catalog* list = openList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->SS1->GetText(list->ColRiverName(), 1), QString());
    EXPECT_EQ(list->SS1->GetText(list->ColSystemName(), 1), QString());
    // The column after the system name shows -1 when no system was found for the river.
    EXPECT_EQ(list->SS1->GetText(list->ColSystemName() + 1, 1), QStringLiteral("-1"));
    EXPECT_EQ(list->SS1->GetText(list->ColName(), 1), QStringLiteral("古い調査"));
}

TEST_F(CatalogTest, DeletingARowTakesItsSpeciesMarksAndUnsharedColonyYears)
{
    makeProject(4);
    // Both surveys start in 2000 and only their end years differ, so the colony record of 2000 is
    // shared by start year until the second one is deleted.
    const int32_t a = storeRow(QStringLiteral("調査A"), 2000, 2001);
    const int32_t b = storeRow(QStringLiteral("調査B"), 2000, 2002);
    for (int32_t code : {a, b}) {
        exec(QStringLiteral("INSERT INTO T_前回調査データ (カタログコード, 種名, 確認距離, 入力順2) VALUES (?, 'アオサギ', 1.5, 1)"), {Value(code)});
        ASSERT_TRUE(MarkLiteratureUpdated(QStringLiteral("T_前回調査データ"), code, 0));
    }
    exec(QStringLiteral("INSERT INTO T_鳥類集団分布地_現地調査情報 (業務コード, 整理番号, 年度) VALUES (?, 1, 2000)"), {Value(kProject)});
    ScriptedMessages boxes;
    Bun_Catalog* list = openList();
    ASSERT_NE(list, nullptr);
    list->SS1->SetActiveCell(2, 1);
    // Cancel comes first, to show that neither the grid nor the table changes before the question
    // is confirmed.
    boxes.answer(vbCancel);
    QTest::mouseClick(list->Command1[2], Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("前回調査データ1行目を削除します。"));
    EXPECT_EQ(list->SS1->MaxRows(), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_前回調査")), 2);

    boxes.answer(vbOK);
    QTest::mouseClick(list->Command1[2], Qt::LeftButton);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_前回調査 WHERE カタログコード = ?"), {Value(a)}), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_前回調査データ WHERE カタログコード = ?"), {Value(a)}), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM WT_文献更新テーブル WHERE カタログコード = ?"), {Value(a)}), 0);
    // Row B still starts in 2000: the colony year stays.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類集団分布地_現地調査情報")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_前回調査データ WHERE カタログコード = ?"), {Value(b)}), 1);
    ASSERT_EQ(list->SS1->MaxRows(), 1);
    EXPECT_EQ(list->SS1->GetText(list->ColName(), 1), QStringLiteral("調査B"));

    // After the first delete 調査B has moved up to row 1, so the same cell is chosen again.
    list->SS1->SetActiveCell(2, 1);
    boxes.answer(vbOK);
    QTest::mouseClick(list->Command1[2], Qt::LeftButton);
    // No remaining survey starts in 2000, so the colony year goes with the last row that used it.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類集団分布地_現地調査情報")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_前回調査データ")), 0);
    EXPECT_EQ(list->SS1->MaxRows(), 0);
    EXPECT_FALSE(list->Command1[2]->isEnabled());
}

TEST_F(CatalogTest, AFailedDeleteKeepsTheRowAndEverythingOnIt)
{
    makeProject(4);
    const int32_t a = storeRow(QStringLiteral("調査A"), 2000, 2001);
    exec(QStringLiteral("INSERT INTO T_前回調査データ (カタログコード, 種名, 入力順2) VALUES (?, 'アオサギ', 1)"), {Value(a)});
    // The species rows cannot be deleted.
    rawSql(QStringLiteral("CREATE TRIGGER TR_keep BEFORE DELETE ON T_前回調査データ BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    ScriptedMessages boxes;
    Bun_Catalog* list = openList();
    ASSERT_NE(list, nullptr);
    list->SS1->SetActiveCell(2, 1);
    // The answers are used in the order they are queued: OK for the delete question, then No when
    // the failure is reported with an offer to retry.
    boxes.answer(vbOK);
    boxes.answer(vbNo);  // the retry question
    QTest::mouseClick(list->Command1[2], Qt::LeftButton);
    // Both counts must still be 1: a catalogue row deleted without its species rows would leave
    // those with no parent.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_前回調査")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_前回調査データ")), 1);
    EXPECT_EQ(list->SS1->MaxRows(), 1);
}

TEST_F(CatalogTest, TheDamEditionPicksLocationJurisdictionAndDam)
{
    makeProject(1, 1, true);
    ScriptedMessages boxes;
    Bun_Catalog* list = openList(true);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->objectName(), QStringLiteral("Bun_Catalog_Dam"));
    // The dam edition has no edit menu, so code shared by both editions must allow for a null
    // mnuEdit.
    EXPECT_EQ(list->mnuEdit, nullptr);
    OnModal<Bun_Input>([&](Bun_Input* in) {
        activate(in);
        EXPECT_EQ(in->objectName(), QStringLiteral("Bun_Input_Dam"));
        // Preset from the project: its dam and the dam's river names.
        EXPECT_EQ(in->Cmb_Dam->currentText(), QStringLiteral("豊平峡ダム"));
        EXPECT_EQ(in->Txt_Kasen->text(), QStringLiteral("豊平川"));
        EXPECT_EQ(in->Txt_Damko->text(), QStringLiteral("定山湖"));
        EXPECT_EQ(in->Lbl_SCode->text(), QStringLiteral("1"));
        // The names can be overwritten; the river is still the dam's.
        TypeBox(in->Txt_Kasen, QStringLiteral("豊平川（上流）"));
        TypeBox(in->ImNum_Nendo[0], QStringLiteral("2001"));
        TypeBox(in->ImNum_Nendo[1], QStringLiteral("2003"));
        TypeBox(in->Txt_GName, QStringLiteral("ダム湖調査"));
        QTest::mouseClick(in->Command1[1], Qt::LeftButton);
        EXPECT_FALSE(in->Command1[1]->isEnabled()) << boxes.last().text.toStdString();
        screenshot(in, QStringLiteral("bun_input_dam.png"));
        in->close();
    });
    QTest::mouseClick(list->Command3[0], Qt::LeftButton);
    // 河川名 holds the overwritten text, while 河川コード 810106 and the system still come from the chosen
    // dam; the typed name is never used to look up the river.
    EXPECT_EQ(rows(QStringLiteral("SELECT ダム名, ダムコード, 河川名, 水系名, 水系コード, 河川コード, 所在地名, 管轄コード, 調査開始年度, 業務名 FROM T_前回調査_ダム湖")),
              QStringList{QStringLiteral("豊平峡ダム|0001|豊平川（上流）|石狩川|1|810106|北海道|1|2001|ダム湖調査")});
    ASSERT_EQ(list->SS1->MaxRows(), 1);
    // In this edition column 2 holds the dam name, and the other columns are reached through the
    // list's column functions because their positions depend on the edition.
    EXPECT_EQ(list->SS1->GetText(2, 1), QStringLiteral("豊平峡ダム"));
    EXPECT_EQ(list->SS1->GetText(list->ColRiverName(), 1), QStringLiteral("豊平川（上流）"));
    screenshot(list, QStringLiteral("bun_catalog_dam.png"));
}

}  // namespace
