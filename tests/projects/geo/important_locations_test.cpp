// The important locations sheet typed into as a user would: the date rule,
// map link keys that stay with their rows across saves and deletions, the
// immediate deletion of stored rows and a save that cannot reach its table.

#include "projects/ImportantLocations.h"

#include "GeoTestKit.h"
#include "foundation/DbAccess.h"
#include "foundation/Settings.h"
#include "platform/text/Vb.h"
#include "platform/ui/MessageService.h"
#include "platform/ui/SpreadGrid.h"
#include "support/ScriptedMessages.h"

#include <QMap>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace fendle;
using namespace fendle::test;
using namespace fendle::vb;

namespace {

// Sets up one job, number 7, in the input database and in both shared records, so that the sheet
// opens for a job that exists. Tests then type into the grid and compare it with the stored table.
class ImportantLocationsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        db.input().Execute(QStringLiteral("INSERT INTO T_調査基本情報 (業務コード, 調査管理番号, 業務名, 調査年度, 分野コード, 種別コード) "
                                          "VALUES (7, 'R2024_3_45_6_A1001', '荒川両生類調査', 2024, 6, 1)"));
        CurrentGyomu = GyomuInfo{};
        CurrentGyomu.業務コード = 7;
        CurrentGyomu.分野コード = 6;
        CurrentGyomu.業務名 = QStringLiteral("荒川両生類調査");
        SurveyContext = SurveyContextRecord{};
        SurveyContext.業務コード = 7;
        SurveyContext.分野コード = 6;
        SurveyContext.業務名 = QStringLiteral("荒川両生類調査");
        SurveyContext.調査年度 = 2024;
        SurveyContext.MenuStage = kStageField;
        // The flag decides the window title; the dam test sets it to 1, and TearDown puts back 0.
        AppConfig.Systemflag = 0;
    }
    void TearDown() override
    {
        CurrentGyomu = GyomuInfo{};
        SurveyContext = SurveyContextRecord{};
        AppConfig.Systemflag = 0;
    }
    // Types into one cell and finishes with Return. Columns and rows count from 1: date, title,
    // content, order number. Text typed into a filled title or content cell is added to it, while
    // a date is replaced.
    void cell(All_JyuyoIti* f, int col, int row, const QString& text)
    {
        // Qt reports a focus widget only for the active window. Without one, each key would go to
        // the grid itself and not to the editor that the first character opens.
        if (!f->isActiveWindow()) {
            QApplication::setActiveWindow(f);
            (void)fendle::test::WaitActive(f);
        }
        f->SS1->setFocus();
        f->SS1->SetActiveCell(col, row);
        TypeIntoFocus(f->SS1, text);
        KeyToFocus(f->SS1, Qt::Key_Return);
    }
    // Title -> key of the stored rows.
    QMap<QString, QString> keys()
    {
        QMap<QString, QString> out;
        RecordsetPtr rs;
        // EXPECT is used because a fatal assertion cannot stand in a function that returns a
        // value; the loop therefore checks rs itself.
        EXPECT_TRUE(OpenRecordset(QStringLiteral("T_重要な位置情報"), rs, QStringLiteral("SELECT 表題, GISリンクキー FROM T_重要な位置情報"), false,
                                  kRsReadOnly));
        for (; rs && !rs->Eof(); rs->MoveNext()) out.insert(rs->Fields(0).StrOr(), rs->Fields(1).StrOr());
        CloseRecordset(rs);
        return out;
    }
    // Counts the rows of every job, not just job 7.
    long rows() { return CLng(db.input().Scalar(QStringLiteral("SELECT Count(*) FROM T_重要な位置情報"))); }
    TestDatabases db;
};

TEST_F(ImportantLocationsTest, KeysStayWithTheirRows)
{
    ScriptedMessages boxes;
    auto f = std::make_unique<All_JyuyoIti>();
    f->show();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("重要な位置情報調査票"));
    // An empty table still shows one blank row to type into, with saving and deleting disabled.
    EXPECT_EQ(f->SS1->MaxRows(), 1);
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_FALSE(f->Command1[2]->isEnabled());

    cell(f.get(), 1, 1, QStringLiteral("2024/06/01"));
    cell(f.get(), 2, 1, QStringLiteral("堰A"));
    // Filling the last row adds a new blank one below it.
    EXPECT_EQ(f->SS1->MaxRows(), 2);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    cell(f.get(), 2, 2, QStringLiteral("淵B"));  // no date
    // One row without a date stops the whole save: row 1 is complete but is not written either.
    // The cursor goes to the missing date, row 2, column 1.
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("データを入力して下さい。"));
    EXPECT_EQ(f->SS1->ActiveRow(), 2);
    EXPECT_EQ(f->SS1->ActiveCol(), 1);
    EXPECT_EQ(rows(), 0);

    cell(f.get(), 1, 2, QStringLiteral("2024/06/02"));
    cell(f.get(), 1, 3, QStringLiteral("2024/06/03"));
    cell(f.get(), 2, 3, QStringLiteral("瀬C"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(rows(), 3);
    const QMap<QString, QString> first = keys();
    EXPECT_FALSE(first.value(QStringLiteral("堰A")).isEmpty());
    // Iterating a QMap gives its values, so this set holds the link keys, and a size of 3 proves
    // that no two rows share one.
    EXPECT_EQ(QSet<QString>(first.begin(), first.end()).size(), 3);
    EXPECT_EQ(f->SS1->GetText(4, 3), QStringLiteral("3"));
    EXPECT_FALSE(f->Command1[0]->isEnabled());

    // Deleting the first stored row goes to the table at once, before any save.
    f->SS1->SetActiveCell(1, 1);
    // The answer is queued before the click because the box opens and is answered while the click
    // is being handled.
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("1行目を削除します。"));
    EXPECT_EQ(rows(), 2);
    EXPECT_FALSE(keys().contains(QStringLiteral("堰A")));
    // Three stored rows and one blank made 4; one deletion leaves 3.
    EXPECT_EQ(f->SS1->MaxRows(), 3);

    // Edit and save: each remaining row keeps its key; a new row gets a new one.
    // Typing into a filled title continues it.
    cell(f.get(), 2, 2, QStringLiteral("改"));
    // 淵B moved up to row 1 after the deletion, so row 2 is now 瀬C.
    EXPECT_EQ(f->SS1->GetText(2, 2), QStringLiteral("瀬C改"));
    cell(f.get(), 1, 3, QStringLiteral("2024/07/01"));
    cell(f.get(), 2, 3, QStringLiteral("湧水D"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    const QMap<QString, QString> second = keys();
    ASSERT_EQ(second.size(), 3);
    EXPECT_EQ(second.value(QStringLiteral("淵B")), first.value(QStringLiteral("淵B")));
    EXPECT_EQ(second.value(QStringLiteral("瀬C改")), first.value(QStringLiteral("瀬C")));
    // The first set still holds the key of the deleted 堰A, so this also shows that a deleted row's
    // key is not given out again.
    EXPECT_FALSE(QSet<QString>(first.begin(), first.end()).contains(second.value(QStringLiteral("湧水D"))));
    // The order number follows the position: 淵B was second and is now 1, while its key is
    // unchanged.
    EXPECT_EQ(CLng(db.input().Scalar(QStringLiteral("SELECT 整列番号 FROM T_重要な位置情報 WHERE 表題 = '淵B'"))), 1);

    // Reopened: rows in order with their numbers; an unsaved row leaves the grid only.
    f.reset();
    auto g = std::make_unique<All_JyuyoIti>();
    g->show();
    // Three stored rows and the blank one.
    ASSERT_EQ(g->SS1->MaxRows(), 4);
    EXPECT_EQ(g->SS1->GetText(2, 3), QStringLiteral("湧水D"));
    EXPECT_EQ(g->SS1->GetText(1, 1), QStringLiteral("2024/06/02"));
    cell(g.get(), 1, 4, QStringLiteral("2024/08/01"));
    g->SS1->SetActiveCell(1, 4);
    boxes.answer(vbOK);
    QTest::mouseClick(g->Command1[2], Qt::LeftButton);
    // The row was never saved, so the table keeps its 3 rows, and the grid ends with those and one
    // blank row.
    EXPECT_EQ(rows(), 3);
    EXPECT_EQ(g->SS1->MaxRows(), 4);
    KeepScreenshot(g.get(), QStringLiteral("All_JyuyoIti"));
}

TEST_F(ImportantLocationsTest, TypingContinuesTextCellsAndReplacesTheDate)
{
    ScriptedMessages boxes;
    db.input().Execute(QStringLiteral("INSERT INTO T_重要な位置情報 (業務コード, GISリンクキー, 調査年月日, 表題, 内容, 整列番号) "
                                      "VALUES (7, 'RKJ0001', '2024-06-01', '堰', '左岸の魚道', 1)"));
    auto f = std::make_unique<All_JyuyoIti>();
    f->show();
    // Starts from a stored row, so the cells are already filled when typing begins: 堰 and 下流 give
    // 堰下流, while the date in column 1 is overwritten.
    cell(f.get(), 2, 1, QStringLiteral("下流"));
    cell(f.get(), 3, 1, QStringLiteral("付近"));
    cell(f.get(), 1, 1, QStringLiteral("2024/07/15"));
    EXPECT_EQ(f->SS1->GetText(2, 1), QStringLiteral("堰下流"));
    EXPECT_EQ(f->SS1->GetText(3, 1), QStringLiteral("左岸の魚道付近"));
    EXPECT_EQ(f->SS1->GetText(1, 1), QStringLiteral("2024/07/15"));
    ASSERT_TRUE(f->Save());
    auto rs = db.input().OpenRecordset(QStringLiteral("SELECT 調査年月日, 表題, 内容 FROM T_重要な位置情報"), kRsReadOnly);
    ASSERT_FALSE(rs->Eof());
    // Read back as a date, which shows that the typed text was stored as a date value and not just
    // kept as shown.
    EXPECT_EQ(rs->Fields(0).Date().date(), QDate(2024, 7, 15));
    EXPECT_EQ(rs->Fields(1).StrOr(), QStringLiteral("堰下流"));
    EXPECT_EQ(rs->Fields(2).StrOr(), QStringLiteral("左岸の魚道付近"));
    EXPECT_EQ(boxes.count(), 0);
}

// A stored row that has no map key (brought in from elsewhere) is still that
// row: saving edits it instead of adding a copy, and 行削除 removes it.
TEST_F(ImportantLocationsTest, ARowWithoutAMapKeyIsEditedAndDeletedNeverCopied)
{
    ScriptedMessages boxes;
    // The row of job 8 also lacks a key and has the same date and order number as the first. It
    // must survive, so finding a row by its missing key alone would not be enough.
    db.input().Execute(QStringLiteral("INSERT INTO T_重要な位置情報 (業務コード, GISリンクキー, 調査年月日, 表題, 整列番号) "
                                      "VALUES (7, NULL, '2024-06-01', '鍵なし', 1), (7, 'RKJ0002', '2024-06-02', '鍵あり', 2), "
                                      "(8, NULL, '2024-06-01', '他業務', 1)"));
    auto f = std::make_unique<All_JyuyoIti>();
    f->show();
    // Two rows of job 7 and the blank one; the row of job 8 is not shown.
    ASSERT_EQ(f->SS1->MaxRows(), 3);
    cell(f.get(), 2, 1, QStringLiteral("の淵"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    // The edited row, the keyed row and the row of job 8. A copy would make 4, and the old title
    // would still be found below.
    EXPECT_EQ(rows(), 3);
    EXPECT_EQ(CLng(db.input().Scalar(QStringLiteral("SELECT Count(*) FROM T_重要な位置情報 WHERE 表題 = '鍵なしの淵' AND 業務コード = 7"))), 1);
    EXPECT_EQ(CLng(db.input().Scalar(QStringLiteral("SELECT Count(*) FROM T_重要な位置情報 WHERE 表題 = '鍵なし'"))), 0);
    // A second save still finds it.
    cell(f.get(), 2, 2, QStringLiteral("2"));
    // The keyless row now has another title than when the sheet was loaded, so this save must not
    // depend on the old one.
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(rows(), 3);

    f->SS1->SetActiveCell(1, 1);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    // What remains is the keyed row and the row of job 8.
    EXPECT_EQ(rows(), 2);
    EXPECT_EQ(CLng(db.input().Scalar(QStringLiteral("SELECT Count(*) FROM T_重要な位置情報 WHERE 業務コード = 7 AND GISリンクキー IS NULL"))), 0);
    EXPECT_EQ(CLng(db.input().Scalar(QStringLiteral("SELECT Count(*) FROM T_重要な位置情報 WHERE 業務コード = 8"))), 1);
    EXPECT_EQ(f->SS1->GetText(2, 1), QStringLiteral("鍵あり2"));

    // Reopened, the remaining row saves onto itself.
    f.reset();
    auto g = std::make_unique<All_JyuyoIti>();
    g->show();
    cell(g.get(), 3, 1, QStringLiteral("メモ"));
    QTest::mouseClick(g->Command1[0], Qt::LeftButton);
    EXPECT_EQ(rows(), 2);
    // The key read from the table at opening goes back unchanged with the edited row.
    EXPECT_EQ(keys().value(QStringLiteral("鍵あり2")), QStringLiteral("RKJ0002"));
}

TEST_F(ImportantLocationsTest, DamCaptionAndFailedSave)
{
    ScriptedMessages boxes;
    AppConfig.Systemflag = 1;
    auto f = std::make_unique<All_JyuyoIti>();
    f->show();
    EXPECT_EQ(f->windowTitle(), QStringLiteral("重要な位置情報記録票"));
    cell(f.get(), 1, 1, QStringLiteral("2024/06/01"));
    // Renaming the table makes the save fail inside the database while the window stays open with
    // its typed row.
    db.input().Execute(QStringLiteral("ALTER TABLE T_重要な位置情報 RENAME TO T_退避"));
    // Two answers are queued, but the test only requires that at least one box appears.
    boxes.answer(vbNo).answer(vbNo);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_GE(boxes.count(), 1);
    // Saving stays possible after the failure, so the typed row can be tried again.
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    db.input().Execute(QStringLiteral("ALTER TABLE T_退避 RENAME TO T_重要な位置情報"));
    EXPECT_EQ(rows(), 0);
    // A failed save must leave no entry in the update date table either.
    EXPECT_EQ(CLng(db.input().Scalar(QStringLiteral("SELECT Count(*) FROM T_データ更新日"))), 0);
    // boxes was created before the window and is therefore destroyed after it, so this answer is
    // still at hand while the window goes away.
    boxes.answer(vbYes);
}

}  // namespace
