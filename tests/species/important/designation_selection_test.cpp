// Toku_K_Sentaku: choosing a project's designations, the duplicate test, the
// immediate delete and the save of the whole set.

#include "ImportantFixture.h"
#include "foundation/ChangeTracking.h"
#include "species/DesignationSelection.h"
#include "support/TestEnv.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace fendle::test {

// Drives the designation dialog through its buttons and compares the grids with what T_重要種設定
// holds. SS1 offers the designations and SS2 holds the project's chosen ones. A choice goes from
// the active row of SS1 through Command2 into SS2, an edited abbreviation from Text1 through
// Command3 into the active row of SS2, and Command1[0] saves the whole set. Command1[2] deletes a
// stored row at once, without a save. The helpers act on whichever row is active, so the active
// cell has to be set before each button is clicked.
class SentakuTest : public ImportantTest {
protected:
    // The group is written to CurrentGyomu before the dialog is constructed, so the list is
    // already the one for that group when it is first read. The caller owns the dialog and closes
    // it by resetting the pointer.
    std::unique_ptr<Toku_K_Sentaku> openDialog(int group = 1)
    {
        CurrentGyomu.分野コード = static_cast<int16_t>(group);
        auto d = std::make_unique<Toku_K_Sentaku>(menu.get());
        d->show();
        QApplication::processEvents();
        return d;
    }
    // Grid rows count from 1, which leaves 0 free to mean that the code is not listed.
    int listRow(Toku_K_Sentaku* d, const QString& code)
    {
        for (int r = 1; r <= d->SS1->MaxRows(); ++r)
            if (d->SS1->GetText(Toku_K_Sentaku::ColCode, r) == code) return r;
        return 0;
    }
    // A failed ASSERT here leaves this helper but not the test that called it, so the test runs on
    // without the choice.
    void choose(Toku_K_Sentaku* d, const QString& code)
    {
        const int r = listRow(d, code);
        ASSERT_GT(r, 0) << code.toStdString();
        d->SS1->SetActiveCell(1, r);
        QTest::mouseClick(d->Command2, Qt::LeftButton);
    }
    // Reads the table and not the grid, so unsaved edits do not show. Each row comes back joined,
    // as in "CR|40001".
    QStringList stored()
    {
        return rows(QStringLiteral("SELECT 指定区分略字, 特定種地域指定コード FROM T_重要種設定 WHERE 業務コード = ?"),
                    {Value(kImportantProject)});
    }
};

TEST_F(SentakuTest, ListFollowsTheGroupAndPlanktonListsAll)
{
    auto fish = openDialog(1);
    const int fishRows = fish->SS1->MaxRows();
    EXPECT_GT(listRow(fish.get(), QStringLiteral("100001")), 0);
    // The row count was copied out above because the grid goes away with the dialog. The fish
    // dialog is gone before the group changes to 7.
    fish.reset();
    auto plankton = openDialog(7);
    EXPECT_EQ(plankton->SS1->MaxRows(), count(QStringLiteral("SELECT Count(*) FROM 特定種地域指定マスタ")));
    EXPECT_EQ(plankton->SS1->MaxRows(), fishRows) << "the fish flag is set on every shipped document with a region";
    EXPECT_EQ(plankton->SS2->MaxRows(), Toku_K_Sentaku::kEmptyRows);
    EXPECT_FALSE(plankton->Command1[0]->isEnabled());
}

TEST_F(SentakuTest, ChooseRefuseDuplicateSaveAndReload)
{
    ScriptedMessages boxes;
    auto d = openDialog();
    choose(d.get(), QStringLiteral("40001"));
    choose(d.get(), QStringLiteral("60001"));
    choose(d.get(), QStringLiteral("100001"));
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(d->DataRows(), 3);
    EXPECT_EQ(d->SS2->GetText(Toku_K_Sentaku::ColYearText, 1), QStringLiteral("2020年"));
    EXPECT_EQ(d->Text1->text(), QStringLiteral("滋賀危惧")) << "the box shows the row chosen last";
    // 60001 is already in the second row under the same abbreviation, so the choice is refused
    // with a message and the set stays at three rows.
    choose(d.get(), QStringLiteral("60001"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("データが重複しています、別の略名を選択してください。"));
    EXPECT_EQ(d->DataRows(), 3);

    // rename the prefectural row's abbreviation, then save the set
    d->SS2->SetActiveCell(1, 3);
    // Choices are appended in order, so row 3 is 100001. Text typed in the box reaches the row
    // through Command3.
    d->Text1->setText(QStringLiteral("滋賀RDB"));
    QTest::mouseClick(d->Command3, Qt::LeftButton);
    EXPECT_TRUE(d->Command1[0]->isEnabled());
    QTest::mouseClick(d->Command1[0], Qt::LeftButton);
    EXPECT_FALSE(d->Command1[0]->isEnabled());
    EXPECT_EQ(stored(), QStringList({QStringLiteral("CR|40001"), QStringLiteral("VU|60001"), QStringLiteral("滋賀RDB|100001")}));
    d.reset();

    // reopened: the refusal compares with the stored abbreviation, so the
    // designation may be chosen once more under its standard abbreviation
    boxes.clear();
    auto again = openDialog();
    EXPECT_EQ(again->DataRows(), 3);
    EXPECT_EQ(again->SS2->GetText(Toku_K_Sentaku::ColRegion, 3), QStringLiteral("滋賀県"));
    // The stored row reads 滋賀RDB while the standard abbreviation is 滋賀危惧. They differ, so the same
    // code goes in as a fourth row.
    choose(again.get(), QStringLiteral("100001"));
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(again->DataRows(), 4);
    // 40001 was stored under its standard abbreviation CR, so here the comparison matches and the
    // choice is refused.
    choose(again.get(), QStringLiteral("40001"));
    EXPECT_EQ(boxes.count(), 1);

    const QString path = dbs->folder() + QStringLiteral("/Toku_K_Sentaku.png");
    again->grab().save(path);
    KeepOutput(path, QStringLiteral("Toku_K_Sentaku.png"));
}

TEST_F(SentakuTest, DeletingAnEditedRowDeletesItsStoredRow)
{
    exec(QStringLiteral("INSERT INTO T_重要種設定 (業務コード, 指定区分略字, 特定種地域指定コード) VALUES (?, 'CR', 40001)"),
         {Value(kImportantProject)});
    exec(QStringLiteral("INSERT INTO T_重要種設定 (業務コード, 指定区分略字, 特定種地域指定コード) VALUES (?, 'EN', 50001)"),
         {Value(kImportantProject)});
    // a row of another project with the same abbreviation stays
    exec(QStringLiteral("INSERT INTO T_重要種設定 (業務コード, 指定区分略字, 特定種地域指定コード) VALUES (70000, 'CR', 40001)"));
    ScriptedMessages boxes;
    auto d = openDialog();
    ASSERT_EQ(d->DataRows(), 2);
    d->SS2->SetActiveCell(1, 1);
    // This edit is never saved: the grid shows 環境CR while the table still holds CR. A delete that
    // looked for the shown text would miss the stored row.
    d->Text1->setText(QStringLiteral("環境CR"));
    QTest::mouseClick(d->Command3, Qt::LeftButton);
    // The answer has to be queued before the click, because the question is asked and answered
    // while the click is handled.
    boxes.answer(vbOK);
    QTest::mouseClick(d->Command1[2], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("略名 [ 環境CR ]、地域指定名称 [ 全国共通 ] を削除します。"));
    EXPECT_EQ(stored(), QStringList({QStringLiteral("EN|50001")}));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_重要種設定 WHERE 業務コード = 70000")), 1);
    EXPECT_EQ(d->DataRows(), 1);
    EXPECT_EQ(d->SS2->GetText(1, 1), QStringLiteral("EN"));
    // The grid keeps its minimum number of rows after a deletion; DataRows counts the filled ones.
    EXPECT_EQ(d->SS2->MaxRows(), Toku_K_Sentaku::kEmptyRows);
}

TEST_F(SentakuTest, EveryChosenRowNeedsAnAbbreviationAndGridGrowsPast17)
{
    // Adds user regions 135001 to 135005 to document 13, numbered above the official range that
    // ends at document × 10000 + 5000.
    for (int n = 1; n <= 5; ++n)
        exec(QStringLiteral("INSERT INTO 特定種地域指定_未掲載 (特定種地域指定コード, 特定種根拠文献コード, 地域指定名称) VALUES (?, 13, ?)"),
             {Value(135000 + n), Value(QStringLiteral("地域%1").arg(n))});
    ScriptedMessages boxes;
    auto d = openDialog(7);
    EXPECT_EQ(d->SS1->BackColorAt(1, listRow(d.get(), QStringLiteral("135001"))), QColor(255, 224, 192));
    QStringList codes;
    for (int r = 1; r <= d->SS1->MaxRows() && codes.size() < 18; ++r) codes << d->SS1->GetText(Toku_K_Sentaku::ColCode, r);
    ASSERT_EQ(codes.size(), 18);
    for (const QString& c : codes) choose(d.get(), c);
    EXPECT_EQ(d->DataRows(), 18);
    EXPECT_EQ(d->SS2->MaxRows(), 18);
    // an empty abbreviation on a row other than the active one still stops the save
    d->SS2->SetText(1, 2, QString());
    // The active row is 5 while the empty abbreviation is in row 2, so a check of the active row
    // alone would let the save through.
    d->SS2->SetActiveCell(1, 5);
    QTest::mouseClick(d->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("データを入力して下さい。"));
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_FALSE(d->Command1[0]->isEnabled());
    d->SS2->SetText(1, 2, QStringLiteral("天然"));
    d->SS2->SetActiveCell(1, 5);
    d->Text1->setText(QStringLiteral("環境EN"));
    // The refused save left Command1[0] disabled, and a disabled button ignores clicks. The edit
    // is taken over first, and the 18 stored rows show that the second save went through.
    QTest::mouseClick(d->Command3, Qt::LeftButton);
    QTest::mouseClick(d->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
    EXPECT_EQ(stored().size(), 18);
    // The list counts from 0, so at(4) is grid row 5, the one just renamed.
    EXPECT_EQ(stored().at(4), QStringLiteral("環境EN|50001"));
    EXPECT_TRUE(HasTableStamp(QStringLiteral("T_重要種設定"), kImportantProject));
}

}  // namespace fendle::test
