/*
 * Drives the community windows as a user would: it sets cells, types text and clicks buttons, then
 * reads back both the grid and the database. An added community is stored with its own code, the
 * code of an anchor community and an offset from that anchor, and much of the testing is about
 * keeping these three right through inserts, deletes and failures. A derived fixture puts one
 * community to use in other tables to test what deleting it clears. Message boxes are answered
 * from a script, so answers are queued before the click that needs them.
 */
#include "foundation/DbAccess.h"
#include "foundation/FormStack.h"
#include "foundation/MasterCache.h"
#include "foundation/WindowRegistry.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/ui/SpreadGrid.h"
#include "species/CatalogWindows.h"
#include "species/AddedCommunities.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabases.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace fendle::test {
namespace {

class CommunityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The databases come first because the masters are loaded from them, and the windows are
        // registered because the tests open them by name.
        dbs = std::make_unique<TestDatabases>();
        ASSERT_TRUE(dbs->ok()) << dbs->error().toStdString();
        ASSERT_TRUE(LoadMasters());
        FormStack().reset();
        RegisterCommunityWindows();
        menu = std::make_unique<QWidget>();
        // A plain widget plays the menu: it carries the menu's object name and is the opener that
        // a window disables while open and enables again when closed.
        menu->setObjectName(QStringLiteral("Add_Main"));
        menu->show();
    }
    void TearDown() override
    {
        // Pending deletions run first, so windows already closed leave the list. A QPointer turns
        // null if deleting one window takes another with it, and deleting null does nothing. The
        // windows go before the menu, the cache and the databases they were opened on.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QList<QPointer<QWidget>> left;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != menu.get() && qobject_cast<FormStackWindow*>(w)) left << w;
        for (const QPointer<QWidget>& w : left) delete w.data();
        menu.reset();
        FormStack().reset();
        ClearMasterCache();
        dbs.reset();
    }

    // Gives null when no window was opened or when it is of another class than W, so callers check
    // the result before using it.
    template <class W> W* open(const QString& name)
    {
        FormStackWindow* w = OpenModelessWindow(name, menu.get(), name);
        QApplication::processEvents();
        return qobject_cast<W*>(w);
    }

    // Grid rows count from 1 and column 2 holds the class code. Making that row active selects the
    // class, whose communities then fill SS_Gun. If no row has the code, the window stays on the
    // class it opened with.
    Add_Gunraku* openOnClass(int32_t k)
    {
        auto* w = open<Add_Gunraku>(QStringLiteral("Add_Gunraku"));
        if (!w) return nullptr;
        for (int r = 1; r <= w->SS_Kihon->MaxRows(); ++r)
            if (w->SS_Kihon->GetText(2, r).toInt() == k) w->SS_Kihon->SetActiveCell(1, r);
        QApplication::processEvents();
        return w;
    }

    // The name is entered first because the button acts on the text field. Qt ignores clicks on a
    // disabled button, so its state is asserted here and does not show up later as a missing row.
    void act(Add_Gunraku* w, int button, const QString& name)
    {
        w->Txt_Gun->setText(name);
        ASSERT_TRUE(w->Command2[button]->isEnabled()) << button;
        QTest::mouseClick(w->Command2[button], Qt::LeftButton);
        QApplication::processEvents();
    }

    long count(const QString& sql, const SqlParams& p = {}) { return vb::CLng(dbs->input().Scalar(sql, p)); }

    // (code, anchor, position) of an added community by name.
    std::tuple<int, int, int> place(const QString& name)
    {
        auto rs = dbs->input().OpenRecordset(
            "SELECT 植生群落コード, 追加位置植生群落コード, 相対追加位置 FROM 植生群落_未掲載 WHERE 植生群落名 = ?", kRsReadOnly,
            {name});
        // Zeros stand for a name that is not registered; the placements expected in the tests have
        // nonzero codes.
        if (rs->Eof()) return {0, 0, 0};
        return {rs->Fields(0).Lng(), rs->Fields(1).Lng(), rs->Fields(2).Lng()};
    }

    QStringList names(Add_Gunraku* w)
    {
        QStringList out;
        for (int r = 1; r <= w->SS_Gun->MaxRows(); ++r) out << w->SS_Gun->GetText(1, r);
        return out;
    }

    void shot(QWidget* w, const QString& name)
    {
        const QString path = dbs->folder() + u'/' + name;
        w->grab().save(path);
        KeepOutput(path, name);
    }

    std::unique_ptr<TestDatabases> dbs;
    std::unique_ptr<QWidget> menu;
    ScriptedMessages boxes;
};

TEST_F(CommunityTest, InsertAboveAndBelowPlacesRowsAndNeverReusesACode)
{
    // The six official rows of class 5 run from 5001 to 5006, and added ones are numbered from
    // 5501. Button 0 places above the active row, 1 below it, 2 renames, 3 appends to an empty
    // class and 4 deletes.
    Add_Gunraku* w = openOnClass(5);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("未掲載植物群落登録"));
    EXPECT_EQ(w->CurrentClass(), 5);
    ASSERT_EQ(w->SS_Gun->MaxRows(), 6);
    // Official rows: only placing is possible.
    EXPECT_TRUE(w->Command2[0]->isEnabled());
    EXPECT_FALSE(w->Command2[2]->isEnabled());
    EXPECT_FALSE(w->Command2[3]->isEnabled());
    EXPECT_FALSE(w->Command2[4]->isEnabled());

    // Taken before the click so that a run across midnight still passes: the stored date may be
    // this day or the one read afterwards.
    const QDate dayBefore = QDate::currentDate();
    act(w, 0, QStringLiteral("ツルヨシ群落"));  // above メヒシバ－エノコログサ群落 (row 1)
    // The offset counts from the anchor: -1 is the row directly above 5001, -2 the one above that,
    // and positive offsets lie below.
    EXPECT_EQ(place(QStringLiteral("ツルヨシ群落")), std::make_tuple(5501, 5001, -1));
    EXPECT_EQ(names(w).mid(0, 2), (QStringList{QStringLiteral("ツルヨシ群落"), QStringLiteral("メヒシバ－エノコログサ群落")}));
    EXPECT_EQ(w->SS_Gun->ActiveRow(), 2) << "the cursor stays on the same community";
    EXPECT_EQ(w->SS_Gun->GetText(7, 1), QStringLiteral("05501"));
    EXPECT_EQ(w->SS_Gun->BackColorAt(1, 1), QColor(255, 192, 192));
    EXPECT_EQ(w->SS_Gun->BackColorAt(1, 2), QColor(192, 255, 255));
    EXPECT_EQ(count("SELECT Count(*) FROM 植生群落_未掲載 WHERE (追加日 = ? OR 追加日 = ?) AND 備考 = '05501' AND 正規植生群落コード = 0",
                    {Value(dayBefore), Value(QDate::currentDate())}),
              1);

    // Above the official row again: the new one goes to -1, the old -1 to -2.
    act(w, 0, QStringLiteral("クサヨシ群落"));
    EXPECT_EQ(place(QStringLiteral("クサヨシ群落")), std::make_tuple(5502, 5001, -1));
    EXPECT_EQ(place(QStringLiteral("ツルヨシ群落")), std::make_tuple(5501, 5001, -2));
    EXPECT_EQ(names(w).mid(0, 3), (QStringList{QStringLiteral("ツルヨシ群落"), QStringLiteral("クサヨシ群落"),
                                               QStringLiteral("メヒシバ－エノコログサ群落")}));

    // Below the last row: +1 of オオイヌタデ－オオクサキビ群落.
    w->SS_Gun->SetActiveCell(1, w->SS_Gun->MaxRows());
    QApplication::processEvents();
    act(w, 1, QStringLiteral("セイタカアワダチソウ群落"));
    EXPECT_EQ(place(QStringLiteral("セイタカアワダチソウ群落")), std::make_tuple(5503, 5006, 1));
    EXPECT_EQ(names(w).last(), QStringLiteral("セイタカアワダチソウ群落"));

    // Rename an added one; an official one cannot be renamed.
    w->SS_Gun->SetActiveCell(1, 1);
    QApplication::processEvents();
    EXPECT_EQ(w->Txt_Gun->text(), QStringLiteral("ツルヨシ群落"));
    act(w, 2, QStringLiteral("ツルヨシ－ヨシ群落"));
    // A rename keeps the code, so records that refer to 5501 still reach the same community.
    EXPECT_EQ(std::get<0>(place(QStringLiteral("ツルヨシ－ヨシ群落"))), 5501);

    // Delete the newest code; the next registration does not get it again.
    w->SS_Gun->SetActiveCell(1, w->SS_Gun->MaxRows());
    QApplication::processEvents();
    // The box comes up while the click is being handled, so its answer must be waiting by then.
    boxes.answer(vbOK);
    QTest::mouseClick(w->Command2[4], Qt::LeftButton);
    EXPECT_EQ(boxes.calls().at(0).text, QStringLiteral("群落名[セイタカアワダチソウ群落]を削除します。"));
    EXPECT_EQ(boxes.calls().at(0).title, QStringLiteral("削除"));
    EXPECT_EQ(count("SELECT Count(*) FROM 植生群落_未掲載 WHERE 植生群落コード = 5503"), 0);
    act(w, 1, QStringLiteral("オオオナモミ群落"));
    // The highest code left in the table is 5502, so counting on from the remaining rows would
    // hand out 5503 again, and a record still holding the old code would then point to another
    // community.
    EXPECT_EQ(std::get<0>(place(QStringLiteral("オオオナモミ群落"))), 5504);
    shot(w, QStringLiteral("Add_Gunraku.png"));
}

TEST_F(CommunityTest, EmptyNameIsRefusedAndNothingIsWritten)
{
    Add_Gunraku* w = openOnClass(5);
    ASSERT_NE(w, nullptr);
    act(w, 0, QString());
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("データを入力して下さい。"));
    EXPECT_EQ(count("SELECT Count(*) FROM 植生群落_未掲載"), 0);
}

TEST_F(CommunityTest, FirstCommunityOfAnEmptyClassIsAppendedAsItsOwnAnchor)
{
    // Without its official rows class 7 has nothing to stand above or below, so appending is the
    // one way to place a first community.
    dbs->master().Execute("DELETE FROM 植生群落マスタ WHERE 植生基本分類コード = 7");
    Add_Gunraku* w = openOnClass(7);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->SS_Gun->MaxRows(), 0);
    EXPECT_TRUE(w->Command2[3]->isEnabled());
    EXPECT_FALSE(w->Command2[0]->isEnabled());
    EXPECT_FALSE(w->Command2[1]->isEnabled());
    act(w, 3, QStringLiteral("ヨシ－オギ群落"));
    // With no official row to refer to, 7501 is its own anchor at offset 0. That gives later rows
    // something to count from: the next one is 7502 at +1 of 7501.
    EXPECT_EQ(place(QStringLiteral("ヨシ－オギ群落")), std::make_tuple(7501, 7501, 0));
    ASSERT_EQ(w->SS_Gun->MaxRows(), 1);
    EXPECT_FALSE(w->Command2[3]->isEnabled());
    act(w, 1, QStringLiteral("オギ群落"));
    EXPECT_EQ(place(QStringLiteral("オギ群落")), std::make_tuple(7502, 7501, 1));

    // Deleting the anchor hands the group to the row below it.
    w->SS_Gun->SetActiveCell(1, 1);
    QApplication::processEvents();
    boxes.answer(vbOK);
    QTest::mouseClick(w->Command2[4], Qt::LeftButton);
    // Before the delete this row was at +1 of 7501. It becomes its own anchor at 0, since it would
    // otherwise refer to a code that no longer exists.
    EXPECT_EQ(place(QStringLiteral("オギ群落")), std::make_tuple(7502, 7502, 0));
}

TEST_F(CommunityTest, FullClassShowsItsMessageAndChangesNothing)
{
    // This row holds 5999, the last code that starts with the class number; the next one, 6000,
    // would fall outside class 5.
    dbs->input().Execute(
        "INSERT INTO 植生群落_未掲載 (植生基本分類コード, 植生群落コード, 植生群落名, 追加位置植生群落コード, 相対追加位置, 正規植生群落コード) "
        "VALUES (5, 5999, 'ヨモギ群落', 5003, 1, 0)");
    dbs->input().Execute("UPDATE 植生群落_未掲載 SET 備考 = '05999'");
    Add_Gunraku* w = openOnClass(5);
    ASSERT_NE(w, nullptr);
    act(w, 1, QStringLiteral("カゼクサ群落"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("この基本分類にはこれ以上群落を登録できません。"));
    EXPECT_EQ(boxes.last().icon(), vbInformation);
    EXPECT_EQ(count("SELECT Count(*) FROM 植生群落_未掲載"), 1);
    EXPECT_EQ(place(QStringLiteral("ヨモギ群落")), std::make_tuple(5999, 5003, 1)) << "making room was rolled back";
}

class CommunityUseTest : public CommunityTest {
protected:
    void SetUp() override
    {
        // The base set-up creates the databases that the inserts below write to.
        CommunityTest::SetUp();
        dbs->input().Execute(
            "INSERT INTO 植生群落_未掲載 (植生基本分類コード, 植生群落コード, 植生群落名, 追加位置植生群落コード, 相対追加位置, 備考, 正規植生群落コード) "
            "VALUES (5, 5501, 'ツルヨシ群落', 5001, 1, '05501', 0)");
        // One row with 5501 goes into each of six tables, so uses() starts at 6. The last table
        // keeps the community code in 植生基本分類コード, which is why a table and its column have to be
        // listed together.
        Database& db = dbs->input();
        db.Execute("INSERT INTO T_植生面積 (業務コード, 整列番号, 植生群落コード) VALUES (40001, 1, 5501)");
        db.Execute("INSERT INTO T_植生前回面積 (業務コード, 整列番号, 植生群落コード) VALUES (40001, 1, 5501)");
        db.Execute("INSERT INTO T_植生群落 (業務コード, 植生群落コード) VALUES (40001, 5501)");
        db.Execute("INSERT INTO T_植生前回群落 (業務コード, 植生群落コード) VALUES (40001, 5501)");
        db.Execute("INSERT INTO T_植生断面調査結果 (調査断面ID, 植生群落コード) VALUES (1, 5501)");
        db.Execute("INSERT INTO T_植物組成調査地区 (業務コード, 調査地区, 植生基本分類コード) VALUES (40001, 1, 5501)");
        // A row of another community stays as it is.
        db.Execute("INSERT INTO T_植生群落 (業務コード, 植生群落コード) VALUES (40001, 5002)");
    }

    long uses()
    {
        // Goes through the program's own list of tables, so a table dropped from that list lowers
        // the count below the six rows inserted.
        long n = 0;
        for (const CommunityUse& u : CommunityUseTables())
            n += count(QStringLiteral("SELECT Count(*) FROM [%1] WHERE [%2] = 5501").arg(u.table, u.column));
        return n;
    }

    void deleteAddedRow(Add_Gunraku* w)
    {
        // The row is found by its code in column 4, because its place in the grid depends on its
        // anchor and offset.
        for (int r = 1; r <= w->SS_Gun->MaxRows(); ++r)
            if (w->SS_Gun->GetText(4, r) == QStringLiteral("5501")) w->SS_Gun->SetActiveCell(1, r);
        QApplication::processEvents();
        ASSERT_TRUE(w->Command2[4]->isEnabled());
        QTest::mouseClick(w->Command2[4], Qt::LeftButton);
        QApplication::processEvents();
    }
};

TEST_F(CommunityUseTest, AnsweringNoKeepsEverything)
{
    Add_Gunraku* w = openOnClass(5);
    ASSERT_NE(w, nullptr);
    // The answers are used in order: OK to the plain delete question, then No to the warning that
    // appears because the community is in use.
    boxes.answer(vbOK).answer(vbNo);
    deleteAddedRow(w);
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.calls().at(1).text,
              QStringLiteral("この群落を削除すると、現在使用している\r【ツルヨシ群落】のデータが全て削除されます\r処理を続けますか？"));
    EXPECT_EQ(boxes.calls().at(1).icon(), vbExclamation);
    EXPECT_EQ(uses(), 6);
    EXPECT_EQ(count("SELECT Count(*) FROM 植生群落_未掲載"), 1);
}

TEST_F(CommunityUseTest, AnsweringYesClearsAllSixTablesAndDeletes)
{
    Add_Gunraku* w = openOnClass(5);
    ASSERT_NE(w, nullptr);
    boxes.answer(vbOK).answer(vbYes);
    deleteAddedRow(w);
    EXPECT_EQ(uses(), 0);
    // This row is kept and its code set to 0, so the survey area outlives the community it
    // referred to.
    EXPECT_EQ(count("SELECT Count(*) FROM T_植物組成調査地区 WHERE 植生基本分類コード = 0"), 1);
    EXPECT_EQ(count("SELECT Count(*) FROM T_植生群落 WHERE 植生群落コード = 5002"), 1);
    EXPECT_EQ(count("SELECT Count(*) FROM 植生群落_未掲載"), 0);
    EXPECT_EQ(w->SS_Gun->MaxRows(), 6);
}

TEST_F(CommunityUseTest, AFailedClearRollsBackTheClearAndTheDelete)
{
    // The fifth table cannot be written: the four before it are cleared first.
    dbs->input().Execute("DROP TABLE T_植生断面調査結果");
    // The view still reads as one row holding 5501 but cannot be written to, so clearing fails
    // there. It adds 1 to uses() whatever happens, so a count of 6 means that the rows of the
    // other five tables are back.
    dbs->input().Execute("CREATE VIEW T_植生断面調査結果 AS SELECT 1 AS 調査断面ID, 5501 AS 植生群落コード");
    Add_Gunraku* w = openOnClass(5);
    ASSERT_NE(w, nullptr);
    boxes.answer(vbOK).answer(vbYes);
    deleteAddedRow(w);
    ASSERT_EQ(boxes.count(), 3);
    EXPECT_EQ(boxes.last().icon(), vbCritical);
    EXPECT_EQ(uses(), 6) << "the tables cleared before the failure are restored";
    EXPECT_EQ(count("SELECT Count(*) FROM 植生群落_未掲載"), 1);
}

TEST_F(CommunityUseTest, ListWindowShowsEveryCommunityAndLeavesOutMappedOnes)
{
    // 5502 has 5007 as its 正規植生群落コード, while 5501 has 0. The mapped one is left out, so the list
    // holds the official rows plus one.
    dbs->input().Execute(
        "INSERT INTO 植生群落_未掲載 (植生基本分類コード, 植生群落コード, 植生群落名, 追加位置植生群落コード, 相対追加位置, 備考, 正規植生群落コード) "
        "VALUES (5, 5502, '正規化済み群落', 5001, 2, '05502', 5007)");
    auto* w = open<Mas_Gunraku>(QStringLiteral("Mas_Gunraku"));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("植物群落表示"));
    const long official = vb::CLng(dbs->master().Scalar("SELECT Count(*) FROM 植生群落マスタ"));
    ASSERT_EQ(w->SS1->MaxRows(), official + 1);
    int added = 0;
    for (int r = 1; r <= w->SS1->MaxRows(); ++r) {
        EXPECT_NE(w->SS1->GetText(4, r), QStringLiteral("正規化済み群落"));
        if (w->SS1->GetText(1, r) == QStringLiteral("5501")) {
            added = r;
            EXPECT_EQ(w->SS1->GetText(2, r), QStringLiteral("05501"));
            EXPECT_EQ(w->SS1->BackColorAt(4, r), QColor(255, 192, 192));
            EXPECT_EQ(w->SS1->GetText(1, r - 1), QStringLiteral("5001")) << "placed below its anchor";
        }
    }
    // The checks inside the branch run only if the row turns up, so its absence has to fail here.
    EXPECT_GT(added, 0);
    EXPECT_FALSE(w->SS1->GetText(3, 1).isEmpty());
    EXPECT_FALSE(menu->isEnabled());
    shot(w, QStringLiteral("Mas_Gunraku.png"));
    QTest::mouseClick(w->Command1, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(menu->isEnabled());
}

}  // namespace
}  // namespace fendle::test

namespace fendle::test {
namespace {

TEST(CatalogWindowsTest, RegisteredByFormName)
{
    const ProgramStateKept kept;  // the registry as the case found it
    // Earlier tests may have left both names registered; removing them first makes sure that the
    // call below is what registers them.
    UnregisterWindow(QStringLiteral("Add_Gunraku"));
    UnregisterWindow(QStringLiteral("Mas_Gunraku"));
    RegisterCatalogWindows();
    EXPECT_TRUE(IsWindowRegistered(QStringLiteral("Add_Gunraku")));
    EXPECT_TRUE(IsWindowRegistered(QStringLiteral("Mas_Gunraku")));
}

}  // namespace
}  // namespace fendle::test

#include "foundation/MasterMenus.h"
#include "foundation/UpdateNotices.h"

namespace fendle::test {
namespace {

// The catalog menu opens the registered windows by name, and they give the
// menu back when they close.
TEST_F(CommunityTest, CatalogMenuOpensTheCommunityAndSynonymWindows)
{
    // The set-up has already registered the community windows, so their names are registered a
    // second time here and that must be accepted.
    RegisterCatalogWindows();
    auto* catalog = new Add_Main;
    catalog->ShowFrom(menu.get());
    QApplication::processEvents();
    // Pairs a button index of the menu with the window it opens. Each window is closed before the
    // next click because the menu is disabled while one is open, and a disabled menu would ignore
    // the click.
    for (const auto& [button, name] : std::vector<std::pair<int, QString>>{{5, QStringLiteral("Add_Gunraku")},
                                                                           {9, QStringLiteral("Mas_Gunraku")},
                                                                           {2, QStringLiteral("Add_Imyou")},
                                                                           {8, QStringLiteral("Mas_IMyou")}}) {
        SCOPED_TRACE(name.toStdString());
        QTest::mouseClick(catalog->Command1.at(button), Qt::LeftButton);
        QApplication::processEvents();
        QWidget* w = FindOpenForm(name);
        ASSERT_NE(w, nullptr);
        EXPECT_FALSE(catalog->isEnabled());
        w->close();
        QApplication::processEvents();
        EXPECT_TRUE(catalog->isEnabled());
    }
    EXPECT_EQ(boxes.count(), 0);
    catalog->close();
}

}  // namespace
}  // namespace fendle::test
