// The bird equipment list as a person uses it: the methods of each edition,
// the required cells, duplicates by edition, eleven rows keeping their order,
// a middle row deleted with the numbers closing up, and a failed save that
// keeps the edits.

#include "BirdFixture.h"
#include "entry/birds/BirdEquipmentSheet.h"
#include "support/GridTyping.h"

#include <QLabel>
#include <QPushButton>

using namespace fendle;
using fendle::test::ChooseCell;
using fendle::test::ScriptedMessages;
using fendle::test::TypeCell;

namespace {


// Drives the equipment form with real clicks and keystrokes, then checks three things against each
// other: the cells of the grid, the message boxes it raised, and the rows left in the table.
// open() picks the edition and shows a form, riverRow() fills a row as a user would, and stored()
// reads the saved list back. The edition has to be chosen before the form is built, and an answer
// to a box has to be queued before the click that raises it.
class BirdEquipmentTest : public fendle::test::BirdFixture {
protected:
    // A QPointer turns null once its widget is destroyed, so deleting an opener that has already
    // gone does nothing.
    void TearDown() override
    {
        BirdFixture::TearDown();
        delete opener.data();
        qDeleteAll(earlierOpeners);
    }
    // Sets both names whichever edition is asked for, so the label checks show that the form
    // picked the right one. An opener from an earlier call is set aside for TearDown instead of
    // being deleted here.
    Cho_Kiki* open(bool dam = false)
    {
        AppConfig.Systemflag = dam ? 1 : 0;
        CurrentGyomu.ダム名 = QStringLiteral("宮ヶ瀬ダム");
        CurrentGyomu.河川名 = QStringLiteral("多摩川");
        if (opener) earlierOpeners << opener;
        opener = new QWidget;
        auto* f = new Cho_Kiki;
        f->ShowFrom(opener);
        EXPECT_TRUE(fendle::test::WaitExposed(f));
        return f;
    }
    // The method is a list position counted from 0, while the table holds the code counted from 1.
    // An empty note leaves that cell untouched. Rows must be filled from the top, because the next
    // blank row appears only when the current one is filled.
    void riverRow(Cho_Kiki* f, int row, int method, const QString& device, const QString& spec, const QString& note = QString())
    {
        ChooseCell(f->vaSpread1, Cho_Kiki::ColMethod, row, method);
        TypeCell(f->vaSpread1, Cho_Kiki::ColDevice, row, device);
        TypeCell(f->vaSpread1, Cho_Kiki::ColSpec, row, spec);
        if (!note.isEmpty()) TypeCell(f->vaSpread1, Cho_Kiki::ColNote, row, note);
    }
    // "整列番号:機器" of the stored rows in number order.
    QStringList stored()
    {
        // No project filter is applied, so a row under any project would show up in the
        // comparison. A Null number would read as 0.
        QStringList out;
        auto rs = db.input().OpenRecordset(QStringLiteral("SELECT 整列番号, 機器 FROM T_鳥類使用調査機器一覧 ORDER BY 整列番号"), kRsReadOnly);
        for (; !rs->Eof(); rs->MoveNext()) out << QStringLiteral("%1:%2").arg(rs->Fields(0).LngOr(0)).arg(rs->Fields(1).StrOr());
        return out;
    }
    // Gives a failing assertion the text of the unexpected box. The count is tested first because
    // first() must not be called on an empty list.
    static QString firstBox(const ScriptedMessages& boxes) { return boxes.count() ? boxes.calls().first().text : QString(); }

    QPointer<QWidget> opener;
    QList<QPointer<QWidget>> earlierOpeners;  // of the forms opened before in the case
};

TEST_F(BirdEquipmentTest, RiverEditionChecksAndDuplicates)
{
    ScriptedMessages boxes;
    Cho_Kiki* f = open();
    EXPECT_EQ(f->Label2_2->text(), QStringLiteral("多摩川"));
    for (int c : {Cho_Kiki::ColStructure, Cho_Kiki::ColDistrict, Cho_Kiki::ColRound, Cho_Kiki::ColOrder}) EXPECT_TRUE(f->vaSpread1->IsColHidden(c)) << c;
    EXPECT_EQ(f->vaSpread1->ComboListAt(Cho_Kiki::ColMethod, 1).size(), 6);
    // An empty list still offers one blank row to type into.
    EXPECT_EQ(f->vaSpread1->MaxRows(), 1);
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    // 仕様 is required in the river edition.
    riverRow(f, 1, 0, QStringLiteral("双眼鏡"), QString());
    // Filling row 1 appended a blank row 2. That trailing row is not checked as incomplete: the
    // save below complains only about 仕様 in row 1.
    EXPECT_EQ(f->vaSpread1->MaxRows(), 2);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("データを入力して下さい。"));
    // The refusal also moves the cursor to the cell that has to be filled.
    EXPECT_EQ(f->vaSpread1->ActiveCol(), Cho_Kiki::ColSpec);
    TypeCell(f->vaSpread1, Cho_Kiki::ColSpec, 1, QStringLiteral("8倍"));
    // Same method, 機器 and 仕様: a duplicate even with other notes.
    riverRow(f, 2, 0, QStringLiteral("双眼鏡"), QStringLiteral("8倍"), QStringLiteral("予備"));
    boxes.clear();
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("内容が重複している行があります。"));
    // The later row of the pair is the one selected, not the first.
    EXPECT_EQ(f->vaSpread1->ActiveRow(), 2);
    // A refused save writes nothing, not even row 1, which is valid by itself.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類使用調査機器一覧")), 0);
    TypeCell(f->vaSpread1, Cho_Kiki::ColSpec, 2, QStringLiteral("10倍"));
    boxes.clear();
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    // With nothing left to save, 保存 goes off again.
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    // List position 0 was chosen in both rows and is stored as code 1.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類使用調査機器一覧 WHERE 業務コード = ? AND 鳥類調査方法コード = 1"), {Value(kProject)}), 2);
    // The hidden dam column is stored as Null, not as an empty string. Only row 2 carries the
    // note, hence 1.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類使用調査機器一覧 WHERE 構造規格数等 Is Null AND 特記事項 = '予備'")), 1);
    EXPECT_TRUE(HasTableStamp(QStringLiteral("T_鳥類使用調査機器一覧"), kProject));
    screenshot(f, QStringLiteral("bird_equipment_river.png"));
}

TEST_F(BirdEquipmentTest, DamEditionDuplicatesIgnoreTheRound)
{
    ScriptedMessages boxes;
    Cho_Kiki* f = open(true);
    EXPECT_EQ(f->Label2_2->text(), QStringLiteral("宮ヶ瀬ダム"));
    EXPECT_EQ(f->vaSpread1->HeaderText(0, Cho_Kiki::ColNote), QStringLiteral("特記事項"));
    for (int c : {Cho_Kiki::ColDevice, Cho_Kiki::ColSpec}) EXPECT_TRUE(f->vaSpread1->IsColHidden(c)) << c;
    // The two rows differ only in the round, 1 and 2, which is not enough to tell them apart.
    for (int r : {1, 2}) {
        ChooseCell(f->vaSpread1, Cho_Kiki::ColMethod, r, 2);
        TypeCell(f->vaSpread1, Cho_Kiki::ColStructure, r, QStringLiteral("船外機付ボート1隻"));
        TypeCell(f->vaSpread1, Cho_Kiki::ColDistrict, r, QStringLiteral("D-1"));
        TypeCell(f->vaSpread1, Cho_Kiki::ColRound, r, QString::number(r));
    }
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("内容が重複している行があります。"));
    f->vaSpread1->SetActiveCell(Cho_Kiki::ColDistrict, 2);
    QTest::keyClick(f->vaSpread1, Qt::Key_Delete);
    TypeCell(f->vaSpread1, Cho_Kiki::ColDistrict, 2, QStringLiteral("D-2"));
    boxes.clear();
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    // The river column 機器, hidden here, is stored as Null, and the round is compared as text.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類使用調査機器一覧 WHERE 機器 Is Null AND 調査回 = '2' AND 地区番号 = 'D-2'")), 1);
    screenshot(f, QStringLiteral("bird_equipment_dam.png"));
}

TEST_F(BirdEquipmentTest, ElevenRowsKeepTheirOrderAndAMiddleDeleteClosesTheGap)
{
    ScriptedMessages boxes;
    Cho_Kiki* f = open();
    // The remainder keeps the method within the six list entries: row 6 gets 5, row 7 starts again
    // at 0 and row 11 gets 4. Going past nine rows matters because numbers sorted as text would
    // put 10 and 11 before 2.
    for (int r = 1; r <= 11; ++r) riverRow(f, r, (r - 1) % 6, QStringLiteral("機器%1").arg(r), QStringLiteral("仕様"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    f->close();
    f = open();
    QStringList expected;
    for (int r = 1; r <= 11; ++r) {
        EXPECT_EQ(f->vaSpread1->GetText(Cho_Kiki::ColDevice, r), QStringLiteral("機器%1").arg(r));
        // Both %1 marks take the same number, so row 11 becomes "11:機器11".
        expected << QStringLiteral("%1:機器%1").arg(r);
    }
    EXPECT_EQ(stored(), expected);
    f->close();
    exec(QStringLiteral("DELETE FROM T_鳥類使用調査機器一覧 WHERE 整列番号 > 3"));

    // Row 2 of 3 deleted at once; row 3 edited meanwhile keeps its edit pending.
    f = open();
    TypeCell(f->vaSpread1, Cho_Kiki::ColNote, 3, QStringLiteral("未保存"));
    // The delete button acts on the active row, so this decides which one goes.
    f->vaSpread1->SetActiveCell(Cho_Kiki::ColDevice, 2);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("2行目を削除します。"));
    // The deletion reaches the table without 保存, and the old row 3 is stored as number 2.
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("1:機器1"), QStringLiteral("2:機器3")}));
    EXPECT_EQ(f->vaSpread1->GetText(Cho_Kiki::ColOrder, 2), QStringLiteral("2"));
    // The note typed into the other row must not be written along with the deletion.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類使用調査機器一覧 WHERE 特記事項 Is Not Null")), 0);
    EXPECT_TRUE(f->Command1[0]->isEnabled());

    // A failed save keeps the edits and 保存; once the table is back they save onto their rows.
    exec(QStringLiteral("ALTER TABLE T_データ更新日 RENAME TO T_データ更新日_退避"));
    boxes.clear();
    // Answers the box that the failed save raises. It has to be queued first, as the box appears
    // during the click.
    boxes.answer(vbNo);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    exec(QStringLiteral("ALTER TABLE T_データ更新日_退避 RENAME TO T_データ更新日"));
    EXPECT_GE(boxes.count(), 1);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->vaSpread1->GetText(Cho_Kiki::ColNote, 2), QStringLiteral("未保存"));
    // The save fails at the date table, and no part of the row changes may remain.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類使用調査機器一覧 WHERE 特記事項 Is Not Null")), 0);
    boxes.clear();
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << firstBox(boxes).toStdString();
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("1:機器1"), QStringLiteral("2:機器3")}));
    // The note was typed when its row was number 3, yet it must land on number 2, the row's place
    // after the deletion.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類使用調査機器一覧 WHERE 整列番号 = 2 AND 特記事項 = '未保存'")), 1);
}

}  // namespace
