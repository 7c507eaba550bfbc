// Add_Kubun as a person uses it: choose a row, type a region, press the
// buttons; the codes given, the colours and the button rules checked.

#include "ImportantFixture.h"
#include "platform/ui/FieldEdits.h"
#include "species/RegionDesignations.h"
#include "species/DesignationCodes.h"
#include "support/TestEnv.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace fendle::test {

// Works the region window the way a person does and checks the rows it leaves in 特定種地域指定_未掲載. A
// test finds a grid row by document and region code, selects it, types a region and clicks one of
// the Command2 buttons: 0 registers, 1 modifies, 2 deletes. The selected row supplies the document
// a new region belongs to. Row numbers can shift when regions are added or removed, so rows are
// looked up again before each selection. Window, grid and database carry over from step to step
// within a test, so later expectations build on earlier clicks.
class AddKubunTest : public ImportantTest {
protected:
    // Uses EXPECT because a fatal assertion needs a function returning void. Callers therefore
    // check for null themselves before using the window.
    Add_Kubun* openWindow()
    {
        auto* w = open<Add_Kubun>(QStringLiteral("Add_Kubun"));
        EXPECT_NE(w, nullptr);
        return w;
    }
    // The grid row showing document doc with region code code ("" for none).
    int findRow(Add_Kubun* w, int doc, const QString& code)
    {
        // Both columns must match, since one document can have several regions. The result 0 means
        // no such row, as grid rows start at 1.
        for (int r = 1; r <= w->SS1->MaxRows(); ++r)
            if (w->SS1->GetText(Add_Kubun::ColDocCode, r) == QString::number(doc) &&
                w->SS1->GetText(Add_Kubun::ColRegionCode, r) == code)
                return r;
        return 0;
    }
    // Calls ShowDesignation directly after moving the active cell, so the boxes and buttons
    // reflect this row without a simulated click in the grid.
    void select(Add_Kubun* w, int row)
    {
        w->SS1->SetActiveCell(1, row);
        QApplication::processEvents();
        w->ShowDesignation(1, row);
    }
    void typeRegion(Add_Kubun* w, const QString& name, const QString& city = QString())
    {
        // Japanese text cannot go through simulated key presses; the box takes it as a paste
        w->Text1[3]->selectAll();
        // insert replaces the selected text and, unlike setText, passes through the box's
        // validation.
        w->Text1[3]->insert(name);
        // The default empty city clears whatever the previously shown row left in the box.
        w->Text1[5]->setText(city);
    }
    // Sorted by code, so first() is the lowest user code and last() the highest. A Null city reads
    // as NULL in the joined text.
    QStringList userRows()
    {
        return rows(QStringLiteral("SELECT 特定種地域指定コード, 特定種根拠文献コード, 地域指定名称, 市区町村 FROM 特定種地域指定_未掲載 "
                                   "ORDER BY 特定種地域指定コード"));
    }
};

TEST_F(AddKubunTest, ColoursAndButtonRulesByRowKind)
{
    Add_Kubun* w = openWindow();
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(menu->isEnabled());
    EXPECT_EQ(w->Cmb_Bunya->currentText(), QStringLiteral("魚類"));
    const int nationwide = findRow(w, 4, QStringLiteral("40001"));
    const int regional = findRow(w, 10, QStringLiteral("100001"));
    const int noRegion = findRow(w, 13, QString());
    ASSERT_GT(nationwide, 0);
    ASSERT_GT(regional, 0);
    ASSERT_GT(noRegion, 0) << "a document without region designation is listed once, without code";
    EXPECT_EQ(w->SS1->BackColorAt(1, nationwide), Add_Kubun::NationwideColor());
    EXPECT_EQ(w->SS1->BackColorAt(1, regional), QColor(Qt::white));
    EXPECT_EQ(w->SS1->GetText(Add_Kubun::ColFlag0, regional), QStringLiteral("○"));
    // Flag columns count from 0 and groups from 1, so group 7, plankton, is at ColFlag0 + 6.
    EXPECT_EQ(w->SS1->GetText(Add_Kubun::ColFlag0 + 6, regional), QStringLiteral("×"));

    struct Case { int row; bool add, modify, remove, entry; };
    // A nationwide row allows nothing. The other two kinds accept a new region for their document,
    // but being official they can be neither modified nor deleted.
    for (const Case& c : {Case{nationwide, false, false, false, false}, Case{regional, true, false, false, true},
                          Case{noRegion, true, false, false, true}}) {
        select(w, c.row);
        EXPECT_EQ(w->Command2[0]->isEnabled(), c.add) << c.row;
        EXPECT_EQ(w->Command2[1]->isEnabled(), c.modify) << c.row;
        EXPECT_EQ(w->Command2[2]->isEnabled(), c.remove) << c.row;
        EXPECT_EQ(w->Text1[3]->isEnabled(), c.entry) << c.row;
    }
    // The loop ended on the document without region, so the regional row has to be selected again
    // before its boxes are read.
    select(w, regional);
    EXPECT_EQ(w->Text1[0]->text(), w->SS1->GetText(1, regional));
    EXPECT_EQ(w->Text1[3]->text(), QStringLiteral("滋賀県"));
    EXPECT_EQ(w->ImNumber2->GetValue().rawNumber(), 2021);

    const QString path = dbs->folder() + QStringLiteral("/Add_Kubun.png");
    w->grab().save(path);
    KeepOutput(path, QStringLiteral("Add_Kubun.png"));

    w->close();
    QApplication::processEvents();
    EXPECT_TRUE(menu->isEnabled());
}

TEST_F(AddKubunTest, CodesCountUpAndAreNeverReused)
{
    Add_Kubun* w = openWindow();
    ASSERT_NE(w, nullptr);
    ScriptedMessages boxes;
    // The official row serves to pick document 10; registering adds a new region and leaves this
    // row as it is. User codes start above the official range, so the first is 10 × 10000 + 5001 =
    // 105001.
    select(w, findRow(w, 10, QStringLiteral("100001")));
    typeRegion(w, QStringLiteral("長浜市"), QStringLiteral("長浜市"));
    QTest::mouseClick(w->Command2[0], Qt::LeftButton);
    select(w, findRow(w, 10, QStringLiteral("100001")));
    typeRegion(w, QStringLiteral("米原市"));
    QTest::mouseClick(w->Command2[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0);
    // The second region was typed without a city, which is stored as Null and not as empty text.
    EXPECT_EQ(userRows(), QStringList({QStringLiteral("105001|10|長浜市|長浜市"), QStringLiteral("105002|10|米原市|NULL")}));

    // the new row is peach, and a user row allows all three buttons
    const int row = findRow(w, 10, QStringLiteral("105001"));
    ASSERT_GT(row, 0);
    EXPECT_EQ(w->SS1->BackColorAt(1, row), Add_Kubun::UserColor());
    select(w, row);
    EXPECT_TRUE(w->Command2[1]->isEnabled());
    EXPECT_TRUE(w->Command2[2]->isEnabled());

    // modify keeps the code and the registration date
    typeRegion(w, QStringLiteral("長浜市（旧湖北町）"), QStringLiteral("長浜市"));
    // Command2[1] changes the selected row in place, so the code stays 105001.
    QTest::mouseClick(w->Command2[1], Qt::LeftButton);
    EXPECT_EQ(userRows().first(), QStringLiteral("105001|10|長浜市（旧湖北町）|長浜市"));

    // a project that chose 105001 keeps its choice after the deletion, and the
    // next registration does not take the deleted code again
    exec(QStringLiteral("INSERT INTO T_重要種設定 (業務コード, 指定区分略字, 特定種地域指定コード) VALUES (?, '長浜', 105001)"),
         {Value(kImportantProject)});
    // The project's choice is stored before the deletion, so the check below can show that
    // deleting a region leaves choices of it alone.
    select(w, findRow(w, 10, QStringLiteral("105001")));
    boxes.answer(vbOK);
    QTest::mouseClick(w->Command2[2], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.endsWith(QStringLiteral("行目を削除します。")));
    EXPECT_EQ(boxes.last().title, QStringLiteral("行削除"));
    EXPECT_EQ(userRows(), QStringList({QStringLiteral("105002|10|米原市|NULL")}));
    // The choice now points to a code without a region. If 105001 were given out again, this
    // project would silently take on a different region.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_重要種設定 WHERE 特定種地域指定コード = 105001")), 1);

    select(w, findRow(w, 10, QStringLiteral("100001")));
    typeRegion(w, QStringLiteral("彦根市"));
    QTest::mouseClick(w->Command2[0], Qt::LeftButton);
    // Taking the lowest free number would give 105001 here; the count goes on from 105002 to
    // 105003 instead.
    EXPECT_EQ(userRows(), QStringList({QStringLiteral("105002|10|米原市|NULL"), QStringLiteral("105003|10|彦根市|NULL")}));

    // a document without official region takes its first user code the same way
    select(w, findRow(w, 13, QString()));
    typeRegion(w, QStringLiteral("滋賀県"));
    QTest::mouseClick(w->Command2[0], Qt::LeftButton);
    // Each document counts for itself: 13 × 10000 + 5001 = 135001, whatever document 10 has used.
    EXPECT_EQ(userRows().last(), QStringLiteral("135001|13|滋賀県|NULL"));
}

// A year stored beyond what the box takes typed (up to 9999) is shown, never
// the year of the row shown before, and a modify of the name keeps it.
TEST_F(AddKubunTest, AStoredYearBeyondTheTypedRangeComesBackAsStored)
{
    exec(QStringLiteral("INSERT INTO 特定種地域指定_未掲載 (特定種地域指定コード, 特定種根拠文献コード, 地域指定名称, 発行年, 追加日) "
                        "VALUES (105001, 10, '長浜市', 12021, '2020/04/01')"));
    Add_Kubun* w = openWindow();
    ASSERT_NE(w, nullptr);
    ScriptedMessages boxes;
    // The row with 2021 is shown first on purpose. If the box refused 12021, it would still hold
    // 2021 and the check after the next selection would fail.
    select(w, findRow(w, 10, QStringLiteral("100001")));
    ASSERT_EQ(w->ImNumber2->text(), QStringLiteral("2021"));
    const int row = findRow(w, 10, QStringLiteral("105001"));
    ASSERT_GT(row, 0);
    select(w, row);
    EXPECT_EQ(w->ImNumber2->text(), QStringLiteral("12021"));
    typeRegion(w, QStringLiteral("長浜市（旧湖北町）"));
    // Just the name was typed, so the modify must write back 12021 and not a year cut to the typed
    // range.
    QTest::mouseClick(w->Command2[1], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(rows(QStringLiteral("SELECT 地域指定名称, 発行年 FROM 特定種地域指定_未掲載 WHERE 特定種地域指定コード = 105001")),
              QStringList{QStringLiteral("長浜市（旧湖北町）|12021")});
}

TEST_F(AddKubunTest, RefusesEmptyNameCancelledDeleteAndTheLastCode)
{
    Add_Kubun* w = openWindow();
    ASSERT_NE(w, nullptr);
    ScriptedMessages boxes;
    select(w, findRow(w, 11, QStringLiteral("110001")));
    // Selecting the row filled the box with the official region's name, so it has to be emptied to
    // reach the refusal.
    w->Text1[3]->clear();
    QTest::mouseClick(w->Command2[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("データを入力して下さい。"));
    EXPECT_TRUE(userRows().isEmpty());

    // the range of a document ends at 9999
    exec(QStringLiteral("INSERT INTO 特定種地域指定_採番 (特定種根拠文献コード, 最終番号) VALUES (11, 9998)"));
    // With 9998 as the last number given, this registration takes 9999: 11 × 10000 + 9999 =
    // 119999. One more would be 120000, which lies outside document 11's range.
    typeRegion(w, QStringLiteral("草津市"));
    QTest::mouseClick(w->Command2[0], Qt::LeftButton);
    EXPECT_EQ(userRows(), QStringList({QStringLiteral("119999|11|草津市|NULL")}));
    boxes.clear();
    select(w, findRow(w, 11, QStringLiteral("110001")));
    typeRegion(w, QStringLiteral("守山市"));
    QTest::mouseClick(w->Command2[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, DesignationRangeFullText());
    EXPECT_EQ(userRows().size(), 1);
    // The query has no Count; the helper returns the stored number itself. It is still 9999, so
    // the refused registration did not move the counter.
    EXPECT_EQ(count(QStringLiteral("SELECT 最終番号 FROM 特定種地域指定_採番 WHERE 特定種根拠文献コード = 11")), 9999);

    // delete answered Cancel deletes nothing
    boxes.clear();
    select(w, findRow(w, 11, QStringLiteral("119999")));
    // The answer is queued for the question that the delete click raises; the row count below
    // shows that Cancel keeps the row.
    boxes.answer(vbCancel);
    QTest::mouseClick(w->Command2[2], Qt::LeftButton);
    EXPECT_EQ(userRows().size(), 1);
}

TEST_F(AddKubunTest, GroupListFiltersByTheGroupFlag)
{
    // Set before the window opens, so that the group list is filled for the edition that has
    // plankton.
    AppConfig.Systemflag = 1;  // plankton is a group of the dam-reservoir edition
    Add_Kubun* w = openWindow();
    ASSERT_NE(w, nullptr);
    const int fishRows = w->SS1->MaxRows();
    const int plankton = w->Cmb_Bunya->findData(7);
    ASSERT_GE(plankton, 0);
    // The entry is found by its group code 7, not by position. Changing the index refills the
    // grid, which is why the fish count was taken beforehand.
    w->Cmb_Bunya->setCurrentIndex(plankton);
    QApplication::processEvents();
    EXPECT_LT(w->SS1->MaxRows(), fishRows);
    EXPECT_EQ(findRow(w, 10, QStringLiteral("100001")), 0) << "the prefectural book does not cover plankton";
    EXPECT_GT(findRow(w, 4, QStringLiteral("40001")), 0);
    // A smaller grid alone would not prove the filter right, so the plankton flag is checked on
    // each remaining row.
    for (int r = 1; r <= w->SS1->MaxRows(); ++r) EXPECT_EQ(w->SS1->GetText(Add_Kubun::ColFlag0 + 6, r), QStringLiteral("○"));
}

}  // namespace fendle::test
