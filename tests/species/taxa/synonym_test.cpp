/*
 * Drives the synonym registration window Add_Imyou and the list window Mas_IMyou through real
 * widget events and then checks grids, buttons and stored rows. The fixture loads the masters,
 * registers the windows, sets the project's group and adds one species and two synonyms, which the
 * tests' row numbers and synonym numbers build on. Windows are opened with a stand-alone menu
 * widget as their opener, and message boxes are answered from a script that has to be filled
 * before the action that raises them. Teardown removes the windows before the cache and the
 * databases.
 */
#include "foundation/DbAccess.h"
#include "foundation/FormStack.h"
#include "foundation/MasterCache.h"
#include "foundation/SharedState.h"
#include "foundation/WindowRegistry.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"
#include "platform/ui/SpreadGrid.h"
#include "species/CatalogWindows.h"
#include "species/AddedSynonyms.h"
#include "support/GridTyping.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabases.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QComboBox>
#include <QDate>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace fendle::test {
namespace {

constexpr int32_t kUnagi = 19000184;  // ニホンウナギ, official synonym ウナギ

// The added species sits at +1 under kUnagi, so it is listed directly after it. kUnagi starts with
// added synonyms numbered 40 (live) and 41 (withdrawn), which makes 42 the next number in the
// tests.
class SynonymTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        dbs = std::make_unique<TestDatabases>();
        ASSERT_TRUE(dbs->ok()) << dbs->error().toStdString();
        ASSERT_TRUE(LoadMasters());
        // The form stack and CurrentGyomu outlive a single test, so both are put into a known
        // state here and again in TearDown.
        FormStack().reset();
        RegisterCatalogWindows();
        CurrentGyomu = GyomuInfo();
        // The windows open on this group; the tests expect to find it as the current entry of
        // Cmb_Bunya.
        CurrentGyomu.分野コード = 1;
        Database& db = dbs->input();
        db.Execute("INSERT INTO 種_未掲載 (種コード, 種和名, 追加位置種コード, 相対追加位置, 魚類, 正規種コード) "
                   "VALUES (90000001, 'テストウナギ', ?, 1, True, 0)",
                   {kUnagi});
        db.Execute("INSERT INTO 異名_未掲載 (種コード, 整列番号, 異名和名, 追加日) VALUES (?, 40, 'アオウナギ', '2025-04-01')",
                   {kUnagi});
        db.Execute("INSERT INTO 異名_未掲載 (種コード, 整列番号, 異名和名, 削除フラグ) VALUES (?, 41, 'ケシタウナギ', True)",
                   {kUnagi});
        // Plays the part of the window the others are opened from, so that a test can see it being
        // disabled while one of them is open.
        menu = std::make_unique<QWidget>();
        menu->setObjectName(QStringLiteral("Add_Main"));
        menu->show();
    }
    // Runs even when SetUp stopped early. menu may still be null then, which the comparison and
    // the reset below both cope with.
    void TearDown() override
    {
        // Windows already closed with deleteLater are destroyed now, so the loop below meets only
        // those still open.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Deleting one window may take another with it. A QPointer turns null in that case, and
        // deleting null does nothing, whereas a plain pointer would be deleted twice.
        QList<QPointer<QWidget>> left;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w != menu.get() && qobject_cast<FormStackWindow*>(w)) left << w;
        for (const QPointer<QWidget>& w : left) delete w.data();
        menu.reset();
        FormStack().reset();
        ClearMasterCache();
        CurrentGyomu = GyomuInfo();
        dbs.reset();
    }

    // Returns null when no window opened or when it is of another class, so each test asserts the
    // result before using it.
    Add_Imyou* open()
    {
        FormStackWindow* w = OpenModelessWindow(QStringLiteral("Add_Imyou"), menu.get(), QStringLiteral("未掲載異名登録"));
        QApplication::processEvents();
        return qobject_cast<Add_Imyou*>(w);
    }

    void search(Add_Imyou* w, const QString& text)
    {
        w->Txt_Syu->setText(text);
        QTest::mouseClick(w->Command2, Qt::LeftButton);
        QApplication::processEvents();
    }

    // Types as a user would, key by key, so the grid's own editing and change handling run;
    // setting the cell text directly would bypass them.
    static void typeCell(SpreadGrid* grid, int col, int row, const QString& text)
    {
        grid->SetActiveCell(col, row);
        grid->activateWindow();
        grid->setFocus();
        for (QChar c : text) {
            // Looked up again for every character, because the first key can open a cell editor
            // that takes the focus and has to receive the rest.
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : grid->viewport();
            QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        // Ends editing, so the text is in the cell before the test reads it or clicks a button.
        grid->SetEditMode(false);
        QApplication::processEvents();
    }

    // Grid rows count from 1. An empty typing row at the end appears as an empty string.
    QStringList column(SpreadGrid* g, int col)
    {
        QStringList out;
        for (int r = 1; r <= g->MaxRows(); ++r) out << g->GetText(col, r);
        return out;
    }

    long count(const QString& sql, const SqlParams& p = {}) { return vb::CLng(dbs->input().Scalar(sql, p)); }


    std::unique_ptr<TestDatabases> dbs;
    std::unique_ptr<QWidget> menu;
    // Answers are queued with answer() before the step that asks; calls() and count() then tell
    // which boxes appeared.
    ScriptedMessages boxes;
};

TEST_F(SynonymTest, OpensOnTheProjectGroupWithEmptyGrids)
{
    Add_Imyou* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("未掲載異名登録"));
    EXPECT_EQ(w->Cmb_Bunya->currentData().toInt(), 1);
    EXPECT_EQ(w->SS_Syu->MaxRows(), 0);
    EXPECT_EQ(w->SS_Imyou->MaxRows(), 0);
    // Command1[1] stores and Command1[2] deletes. With nothing typed and no row chosen, neither
    // has anything to work on.
    EXPECT_FALSE(w->Command1[1]->isEnabled());
    EXPECT_FALSE(w->Command1[2]->isEnabled());
    EXPECT_FALSE(menu->isEnabled());
}

TEST_F(SynonymTest, SearchListsOfficialAndAddedSpeciesAndTheirLiveSynonyms)
{
    Add_Imyou* w = open();
    ASSERT_NE(w, nullptr);
    search(w, QStringLiteral("ウナギ"));
    // Both names contain the search text. The added species comes second because its position is
    // +1 below ニホンウナギ.
    ASSERT_EQ(column(w->SS_Syu, 1), (QStringList{QStringLiteral("ニホンウナギ"), QStringLiteral("テストウナギ")}));
    // This background marks an added row, as opposed to an official one.
    EXPECT_EQ(w->SS_Syu->BackColorAt(1, 2), QColor(255, 192, 192));
    // Official first, then added; the withdrawn one is absent; one empty row at the end.
    EXPECT_EQ(column(w->SS_Imyou, 1), (QStringList{QStringLiteral("ウナギ"), QStringLiteral("アオウナギ"), QString()}));
    // Both stored rows are read-only, the user's own addition included; only the empty last row
    // takes typing.
    EXPECT_EQ(w->SS_Imyou->CellTypeAt(1, 1), int(CellTypeStaticText));
    EXPECT_EQ(w->SS_Imyou->CellTypeAt(1, 2), int(CellTypeStaticText));
    // After the search the active row is 1, the official ウナギ. Stepping to row 2, an added synonym,
    // is what enables the button.
    EXPECT_FALSE(w->Command1[2]->isEnabled()) << "an official synonym cannot be deleted";
    w->SS_Imyou->SetActiveCell(1, 2);
    QApplication::processEvents();
    EXPECT_TRUE(w->Command1[2]->isEnabled()) << w->SS_Imyou->ActiveRow() << " " << w->SS_Imyou->GetText(3, 2).toStdString();

    // A quote in the search text is only text.
    search(w, QStringLiteral("O'Brien"));
    // Put unescaped into the SQL, the quote would end the string literal and the statement would
    // fail. No message box and an empty grid show that it was searched for as text.
    EXPECT_TRUE(boxes.calls().isEmpty()) << (boxes.calls().isEmpty() ? std::string() : boxes.last().text.toStdString());
    EXPECT_EQ(w->SS_Syu->MaxRows(), 0);
}

TEST_F(SynonymTest, TypedSynonymsGetNewNumbersAndTodayAndDeletedNumbersStayUnused)
{
    Add_Imyou* w = open();
    ASSERT_NE(w, nullptr);
    search(w, QStringLiteral("ニホンウナギ"));
    // Two stored synonyms and the typing row; the withdrawn one is not counted.
    ASSERT_EQ(w->SS_Imyou->MaxRows(), 3);
    typeCell(w->SS_Imyou, 1, 3, QStringLiteral("カニクイ"));
    EXPECT_TRUE(w->Command1[1]->isEnabled());
    // Typing into the last row adds a new empty one below, so the second name goes into row 4.
    ASSERT_EQ(w->SS_Imyou->MaxRows(), 4);
    typeCell(w->SS_Imyou, 1, 4, QStringLiteral("ゴマウナギ"));
    // Taken before the click, so the query can accept either day and the test also passes when
    // midnight falls in between.
    const QDate dayBefore = QDate::currentDate();
    QTest::mouseClick(w->Command1[1], Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(w->Command1[1]->isEnabled());
    // 42 and not 41: the withdrawn row is hidden in the grid but still occupies its number.
    EXPECT_EQ(count("SELECT Count(*) FROM 異名_未掲載 WHERE 異名和名 = 'カニクイ' AND 整列番号 = 42 AND (追加日 = ? OR 追加日 = ?)",
                    {Value(dayBefore), Value(QDate::currentDate())}),
              1);
    EXPECT_EQ(count("SELECT Count(*) FROM 異名_未掲載 WHERE 異名和名 = 'ゴマウナギ' AND 整列番号 = 43"), 1);
    EXPECT_EQ(w->SS_Imyou->CellTypeAt(1, 3), int(CellTypeStaticText)) << "stored synonyms are not retyped";

    // Deleting the highest and adding again gives a new number.
    w->SS_Imyou->SetActiveCell(1, 4);
    QApplication::processEvents();
    boxes.answer(vbOK);
    QTest::mouseClick(w->Command1[2], Qt::LeftButton);
    QApplication::processEvents();
    // at(0) is the first box of the whole test, so storing the two names asked nothing.
    EXPECT_EQ(boxes.calls().at(0).text, QStringLiteral("4行目を削除します。"));
    // Unlike the withdrawn synonym, the row is really gone from the table.
    EXPECT_EQ(count("SELECT Count(*) FROM 異名_未掲載 WHERE 整列番号 = 43"), 0);
    EXPECT_EQ(column(w->SS_Imyou, 1).last(), QString());
    const int last = w->SS_Imyou->MaxRows();
    typeCell(w->SS_Imyou, 1, last, QStringLiteral("ゴマウナギ"));
    QTest::mouseClick(w->Command1[1], Qt::LeftButton);
    QApplication::processEvents();
    // The highest number left in the table is 42, yet 44 is given: 43 counts as used although its
    // row was deleted.
    EXPECT_EQ(count("SELECT Count(*) FROM 異名_未掲載 WHERE 異名和名 = 'ゴマウナギ' AND 整列番号 = 44"), 1);
    // Earlier rows keep their number and date.
    EXPECT_EQ(count("SELECT Count(*) FROM 異名_未掲載 WHERE 整列番号 = 40 AND 追加日 = '2025-04-01'"), 1);
    const QString path = dbs->folder() + QStringLiteral("/Add_Imyou.png");
    w->grab().save(path);
    KeepOutput(path, QStringLiteral("Add_Imyou.png"));
}

TEST_F(SynonymTest, YesOnMovingToAnotherSpeciesStoresTheTypingUnderTheSpeciesLeft)
{
    Add_Imyou* w = open();
    ASSERT_NE(w, nullptr);
    search(w, QStringLiteral("ウナギ"));
    ASSERT_EQ(column(w->SS_Syu, 1), (QStringList{QStringLiteral("ニホンウナギ"), QStringLiteral("テストウナギ")}));
    typeCell(w->SS_Imyou, 1, 3, QStringLiteral("カニクイ"));
    ASSERT_TRUE(w->Command1[1]->isEnabled());
    // The user steps down to the next species and answers Yes to the save question.
    boxes.answer(vbYes);
    // Starts from row 1, so that the Down key really moves to another species and raises the save
    // question.
    w->SS_Syu->SetActiveCell(1, 1);
    w->SS_Syu->setFocus();
    QTest::keyClick(w->SS_Syu, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(boxes.count(), 1);
    EXPECT_EQ(w->SS_Syu->ActiveRow(), 2);
    const Value owner = dbs->input().Scalar("SELECT 種コード FROM 異名_未掲載 WHERE 異名和名 = 'カニクイ'");
    ASSERT_FALSE(owner.isNullOrEmpty()) << "the typed synonym was not stored";
    // The window must store under the species the name was typed for, although the active row is
    // already on its way to the next one.
    EXPECT_EQ(vb::CLng(owner), kUnagi) << "stored under the species moved to instead of the one it was typed for";
    EXPECT_EQ(count("SELECT Count(*) FROM 異名_未掲載 WHERE 種コード = 90000001"), 0);
    EXPECT_EQ(column(w->SS_Imyou, 1), QStringList{QString()}) << "the species moved to has no synonym";
    EXPECT_FALSE(w->Command1[1]->isEnabled());
}

TEST_F(SynonymTest, PastedSynonymsFromTheEditMenuAreStoredAndStoredOnesStayAsTheyWere)
{
    Add_Imyou* w = open();
    ASSERT_NE(w, nullptr);
    search(w, QStringLiteral("ニホンウナギ"));
    ASSERT_EQ(column(w->SS_Imyou, 1), (QStringList{QStringLiteral("ウナギ"), QStringLiteral("アオウナギ"), QString()}));
    // Two names pasted from the typing row down: the grid grows to take them.
    QApplication::clipboard()->setText(QStringLiteral("カニクイ\r\nゴマウナギ\r\n"));
    w->SS_Imyou->SetActiveCell(1, 3);
    QMenu* m = RightClickCell(w->SS_Imyou, 1, 3);
    ASSERT_NE(m, nullptr) << "a right click on the synonym grid opens no menu";
    EXPECT_EQ(m->title(), QStringLiteral("編集"));
    ASSERT_NE(MenuAction(m, QStringLiteral("コピー")), nullptr);
    QAction* paste = MenuAction(m, QStringLiteral("貼付け"));
    ASSERT_NE(paste, nullptr);
    EXPECT_TRUE(paste->isEnabled());
    paste->trigger();
    // Triggering an action from code does not close the pop-up, so it is hidden by hand.
    m->hide();
    QApplication::processEvents();
    // The line break after the last name ends that line and does not count as a third, empty name:
    // two names and one fresh typing row follow the stored rows.
    EXPECT_EQ(column(w->SS_Imyou, 1),
              (QStringList{QStringLiteral("ウナギ"), QStringLiteral("アオウナギ"), QStringLiteral("カニクイ"),
                           QStringLiteral("ゴマウナギ"), QString()}));
    EXPECT_TRUE(w->Command1[1]->isEnabled());
    // Pasting over the stored synonyms passes them over.
    QApplication::clipboard()->setText(QStringLiteral("ダミー\r\n"));
    w->SS_Imyou->SetActiveCell(1, 2);
    m = RightClickCell(w->SS_Imyou, 1, 2);
    ASSERT_NE(m, nullptr);
    MenuAction(m, QStringLiteral("貼付け"))->trigger();
    m->hide();
    QApplication::processEvents();
    // Row 2 is a stored, read-only synonym, so the paste leaves it alone. The later count of ダミー
    // shows that the text was not diverted to another row either.
    EXPECT_EQ(w->SS_Imyou->GetText(1, 2), QStringLiteral("アオウナギ"));
    QTest::mouseClick(w->Command1[1], Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(count("SELECT Count(*) FROM 異名_未掲載 WHERE 種コード = ? AND 異名和名 IN ('カニクイ', 'ゴマウナギ')", {kUnagi}), 2);
    EXPECT_EQ(count("SELECT Count(*) FROM 異名_未掲載 WHERE 異名和名 = 'ダミー'"), 0);
    EXPECT_EQ(count("SELECT Count(*) FROM 異名_未掲載 WHERE 整列番号 = 40 AND 異名和名 = 'アオウナギ'"), 1);
    // コピー puts the chosen cell on the clipboard.
    w->SS_Imyou->SetActiveCell(1, 1);
    m = RightClickCell(w->SS_Imyou, 1, 1);
    ASSERT_NE(m, nullptr);
    MenuAction(m, QStringLiteral("コピー"))->trigger();
    m->hide();
    // trimmed() because the copied text may end in a line break.
    EXPECT_EQ(QApplication::clipboard()->text().trimmed(), QStringLiteral("ウナギ"));
}

TEST_F(SynonymTest, CancelOnMovingToAnotherSpeciesKeepsTheTyping)
{
    Add_Imyou* w = open();
    ASSERT_NE(w, nullptr);
    search(w, QStringLiteral("ウナギ"));
    typeCell(w->SS_Imyou, 1, 3, QStringLiteral("カニクイ"));
    boxes.answer(vbCancel);
    // The move is made from code here and raises the same question as the Down key does.
    w->SS_Syu->SetActiveCell(1, 2);
    QApplication::processEvents();
    EXPECT_EQ(boxes.count(), 1);
    // Cancel takes the active row back to the species being edited, so the typed name still stands
    // beside the species it belongs to, unsaved and ready to store.
    EXPECT_EQ(w->SS_Syu->ActiveRow(), 1);
    EXPECT_EQ(w->SS_Imyou->GetText(1, 3), QStringLiteral("カニクイ"));
    EXPECT_TRUE(w->Command1[1]->isEnabled());
    EXPECT_EQ(count("SELECT Count(*) FROM 異名_未掲載 WHERE 異名和名 = 'カニクイ'"), 0);
}

}  // namespace
}  // namespace fendle::test

namespace fendle::test {
namespace {

// The fixture declared above is visible here because all unnamed namespaces inside the same
// namespace of one source file are one and the same.
TEST_F(SynonymTest, ListWindowShowsEverySynonymOfTheGroupWithdrawnOnesToo)
{
    // Added before the window opens, so that it is there when the list is filled.
    dbs->input().Execute("INSERT INTO 異名_未掲載 (種コード, 整列番号, 異名和名) VALUES (90000001, 42, 'テストアナゴ')");
    FormStackWindow* f = OpenModelessWindow(QStringLiteral("Mas_IMyou"), menu.get(), QStringLiteral("異名表示"));
    QApplication::processEvents();
    auto* w = qobject_cast<Mas_IMyou*>(f);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("異名表示"));
    EXPECT_EQ(w->Cmb_Bunya->currentData().toInt(), 1);
    QStringList synonyms;
    // 0 stands for "not found", since grid rows start at 1; the ASSERT_GT checks below depend on
    // that. Names are compared whole, so ウナギ does not match アオウナギ.
    int ao = 0, anago = 0, unagi = 0;
    for (int r = 1; r <= w->SS1->MaxRows(); ++r) {
        const QString s = w->SS1->GetText(3, r);
        synonyms << s;
        if (s == QStringLiteral("ウナギ")) unagi = r;
        if (s == QStringLiteral("アオウナギ")) ao = r;
        if (s == QStringLiteral("テストアナゴ")) anago = r;
    }
    EXPECT_TRUE(synonyms.contains(QStringLiteral("ケシタウナギ"))) << "withdrawn rows are listed here";
    EXPECT_TRUE(synonyms.contains(QStringLiteral("カワムツB型")));
    EXPECT_FALSE(synonyms.contains(QStringLiteral("Anabaena flos-aquae"))) << "plankton is another group";
    ASSERT_GT(unagi, 0);
    ASSERT_GT(ao, 0);
    ASSERT_GT(anago, 0);
    // Within a species the official synonym comes before the added one; the added species and its
    // synonym come after those of its anchor.
    EXPECT_LT(unagi, ao);
    EXPECT_LT(ao, anago) << "the added species follows its anchor";
    EXPECT_EQ(w->SS1->GetText(2, anago), QStringLiteral("テストウナギ"));
    EXPECT_EQ(w->SS1->BackColorAt(1, ao), QColor(255, 192, 192));
    EXPECT_NE(w->SS1->BackColorAt(1, unagi), QColor(255, 192, 192));
    // The 編集 pop-up copies; the list takes no paste.
    w->SS1->SetActiveCell(3, anago);
    QMenu* m = RightClickCell(w->SS1, 3, anago);
    ASSERT_NE(m, nullptr) << "a right click on the list opens no menu";
    // The action is absent altogether, not merely disabled.
    EXPECT_EQ(MenuAction(m, QStringLiteral("貼付け")), nullptr);
    QAction* copy = MenuAction(m, QStringLiteral("コピー"));
    ASSERT_NE(copy, nullptr);
    copy->trigger();
    m->hide();
    EXPECT_EQ(QApplication::clipboard()->text().trimmed(), QStringLiteral("テストアナゴ"));
    const QString path = dbs->folder() + QStringLiteral("/Mas_IMyou.png");
    w->grab().save(path);
    KeepOutput(path, QStringLiteral("Mas_IMyou.png"));
}

}  // namespace
}  // namespace fendle::test
