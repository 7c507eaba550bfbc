// The bird round forms of both editions as a person uses them: the round
// list of periods and stored rounds, the change reason by census method,
// the save with its map link key and staff, the staff grid's row deletes,
// the dam edition's environment cells by area, adding and deleting rounds.

#include "BirdFixture.h"
#include "entry/birds/BirdMarkGrid.h"
#include "entry/birds/BirdRoundForm.h"
#include "entry/common/SurveyStaff.h"
#include "platform/ui/FieldEdits.h"
#include "support/GridTyping.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace fendle;
using fendle::test::ScriptedMessages;

namespace {

// Drives the real bird round forms through typed cells, clicks and combo choices, then checks both
// the widgets and the rows written to the database. Each case first inserts its districts, staff
// and stored rounds, because a form reads them when it is opened. Message boxes are answered by a
// ScriptedMessages object, which also records them so a case can check which ones appeared. The
// river edition is Cho_G_Kai and the dam edition Cho_G_Kai_Dam; open() sets the edition flag to
// match. Grid calls take the column first and the row second, both counted from 1.
class BirdRoundFormTest : public fendle::test::BirdFixture {
protected:
    void SetUp() override
    {
        BirdFixture::SetUp();
        // Code 100 is the river that district() writes into its rows, so the form can show this
        // entry's name for them. Slot 0 holds an empty entry and the real one sits at index 1.
        RiverList = {RiverEntry{}, RiverEntry{100, QStringLiteral("12"), QStringLiteral("多摩川"), QStringLiteral("001"), {}}};
        // Periods are rounds 1 and 2 with season codes 10 + r: round 1 gets 11, which the form
        // shows as 繁殖期, and round 2 gets 12, 越冬期. These two rounds are listed for a district even
        // when nothing is stored for it.
        for (int r : {1, 2})
            exec(QStringLiteral("INSERT INTO T_鳥類時期設定 (業務コード, 調査回, 季節コード) VALUES (?, ?, ?)"), {Value(kProject), Value(r), Value(10 + r)});
    }
    void TearDown() override
    {
        // The dialog hook is static and outlives the case that set it. One case installs a lambda
        // holding a reference to its own local counter, so the hook must be emptied before another
        // case can call it.
        Cho_G_Kai::SetAddRoundDialog({});
        BirdFixture::TearDown();
        // The pointers are QPointers, so an opener already destroyed reads as null here and
        // deleting it does nothing.
        delete opener.data();
        qDeleteAll(earlierOpeners);
    }
    // Opens a form of the wanted edition from a fresh opener widget and returns once it is on
    // screen. The edition flag and menu stage are set before the form is constructed, so they
    // already hold while it builds and loads. The flag is global: opening a second edition changes
    // it for a form that is still open too.
    template <class Form>
    Form* open(bool dam)
    {
        AppConfig.Systemflag = dam ? 1 : 0;
        SurveyContext.MenuStage = kStageField;
        // An earlier form may still be in use when the next one opens, as in the heading check
        // that compares both editions, so its opener is kept until TearDown.
        if (opener) earlierOpeners << opener;
        opener = new QWidget;
        auto* f = new Form;
        f->ShowFrom(opener);
        EXPECT_TRUE(fendle::test::WaitExposed(f));
        return f;
    }
    // Inserts one district, named St.1 for d = 1. River cases give a census method and leave the
    // area at -1; dam cases pass -1 as the method and an area of 1 or 2.
    void district(int d, int method, int area = -1)
    {
        exec(QStringLiteral("INSERT INTO T_鳥類調査地区 (業務コード, 調査地区, 地区番号, 方法コード, 区分, 河川コード) VALUES (?, ?, ?, ?, ?, 100)"),
             {Value(kProject), Value(d), Value(QStringLiteral("St.%1").arg(d)), Value(method), Value(area)});
    }
    // Gives the project three staff members, numbered 1 to 3 in this order. Cases rely on the
    // order: list index 1 in the staff grid is the second person, with the second organisation.
    void projectStaff()
    {
        int order = 1;
        for (const auto& [name, org] : std::vector<std::pair<QString, QString>>{{QStringLiteral("山田太郎"), QStringLiteral("河川調査室")},
                                                                                {QStringLiteral("佐藤花子"), QStringLiteral("野鳥の会")},
                                                                                {QStringLiteral("鈴木一郎"), QStringLiteral("環境課")}})
            exec(QStringLiteral("INSERT INTO T_調査担当者 (業務コード, 整列番号, 氏名, 所属) VALUES (?, ?, ?, ?)"),
                 {Value(kProject), Value(order++), Value(name), Value(org)});
    }
    // Staff rows of different tables share T_調査担当者一覧 and are told apart by this number. The check
    // is an EXPECT because an ASSERT can't be used in a function that returns a value.
    int32_t tableNo(const QString& table)
    {
        TableRegistryRow row;
        EXPECT_EQ(LookupTableRegistry(table, row), 1);
        return row.テーブル番号;
    }
    // Reads a round's staff from the database, not from the grid, as "name/order number" in stored
    // order. One comparison thus covers who is stored, in what order and under which number.
    QStringList staffNames(int d, int r, const QString& table)
    {
        QStringList out;
        auto rs = db.input().OpenRecordset(QStringLiteral("SELECT 氏名, 整列番号 FROM T_調査担当者一覧 WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ? "
                                                          "AND テーブル番号 = ? ORDER BY 整列番号"),
                                           kRsReadOnly, {Value(kProject), Value(d), Value(r), Value(static_cast<int>(tableNo(table)))});
        for (; !rs->Eof(); rs->MoveNext()) out << rs->Fields(0).StrOr() + QStringLiteral("/") + QString::number(rs->Fields(1).LngOr(0));
        return out;
    }
    // Reads one column of a stored round. A column name can't be bound as a parameter, so it is
    // joined into the SQL text; callers pass fixed names only. Cases test the result with isNull()
    // where an empty box must be stored as NULL.
    Value stored(const QString& column, int d, int r)
    {
        return db.input().Scalar(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM T_鳥類調査回 WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?"),
                                 {Value(kProject), Value(d), Value(r)});
    }
    // Picks an entry the way a user does. setCurrentIndex alone doesn't emit activated, which Qt
    // sends only for user choices, so it is emitted by hand. A missing text fails the test, but
    // the ASSERT leaves only this helper and the calling case runs on.
    static void choose(QComboBox* c, const QString& text)
    {
        const int i = c->findText(text);
        ASSERT_GE(i, 0) << text.toStdString();
        c->setCurrentIndex(i);
        Q_EMIT c->activated(i);
    }
    QPointer<QWidget> opener;
    QList<QPointer<QWidget>> earlierOpeners;  // of the forms opened before in the case
};

TEST_F(BirdRoundFormTest, EveryDistrictListsThePeriodsAndTheChangeReasonFollowsTheMethod)
{
    // Methods 1, 2 and 4 in districts 1, 2 and 3 give this row order: rows 1 and 2 are district 1,
    // rows 3 to 5 district 2 with its extra round, rows 6 and 7 district 3.
    district(1, 1);
    district(2, 2);
    district(3, 4);
    exec(QStringLiteral("INSERT INTO T_鳥類調査回 (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, 2, 5, 12)"), {Value(kProject)});
    ScriptedMessages boxes;
    auto* f = open<Cho_G_Kai>(false);
    // Rounds 1, 2 of the periods in every district, and district 2's stored round 5.
    ASSERT_EQ(f->SS_Kai->MaxRows(), 7);
    EXPECT_EQ(f->SS_Kai->Number(2, 5), 5);
    // A stored round is tinted, a period round without data is white. Later cases use the same two
    // colours to see whether a row counts as stored.
    EXPECT_EQ(f->SS_Kai->RowBackColor(5), QColor(192, 192, 255));
    EXPECT_EQ(f->SS_Kai->RowBackColor(1), QColor(255, 255, 255));
    EXPECT_EQ(f->SS_Kai->GetText(5, 1), QStringLiteral("1"));  // 方法ID
    EXPECT_EQ(f->Label2[2]->text(), QStringLiteral("多摩川"));
    EXPECT_EQ(f->Label2[3]->text(), QStringLiteral("St.1"));
    EXPECT_EQ(f->Marks->MaxCols(), 21);
    // Command1[0] saves and Command1[2] deletes. Nothing has been changed yet and row 1 isn't
    // stored, so both are off.
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    // Method 1 allows a reason, method 2 not, method 4 leaves it as it was.
    EXPECT_TRUE(f->Txt_Riyu->isEnabled());
    f->SS_Kai->SetActiveCell(3, 3);
    EXPECT_FALSE(f->Txt_Riyu->isEnabled());
    EXPECT_EQ(f->Combo3->currentText(), QString());
    f->SS_Kai->SetActiveCell(3, 5);
    EXPECT_EQ(f->Combo3->currentText(), QStringLiteral("越冬期"));
    EXPECT_TRUE(f->Command1[2]->isEnabled());
    // Row 6 has method 4 and is reached from a method 2 row, so the box stays disabled. Below, row
    // 7 has the same method but is reached from row 1, where the box is enabled, and it stays
    // enabled. Both directions are needed to show that method 4 keeps the former state.
    f->SS_Kai->SetActiveCell(3, 6);
    EXPECT_FALSE(f->Txt_Riyu->isEnabled());
    f->SS_Kai->SetActiveCell(3, 1);
    f->SS_Kai->SetActiveCell(3, 7);
    EXPECT_TRUE(f->Txt_Riyu->isEnabled());
    screenshot(f, QStringLiteral("bird_round_river.png"));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(BirdRoundFormTest, ASaveStoresTheRoundWithItsKeyAndStaffAndASecondSaveKeepsTheKey)
{
    district(1, 1);
    projectStaff();
    ScriptedMessages boxes;
    auto* f = open<Cho_G_Kai>(false);
    choose(f->Combo3, QStringLiteral("繁殖期"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    // The start date is later than the end date, 05/20 against 05/19. The save must refuse this
    // with its message and leave the button enabled, so the entry can be corrected and saved
    // again.
    test::TypeBox(f->imD_Tyosa[0], QStringLiteral("2026/05/20"));
    test::TypeBox(f->imD_Tyosa[1], QStringLiteral("2026/05/19"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("期間の入力に不正があります。"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    test::TypeBox(f->imD_Tyosa[1], QStringLiteral("2026/05/21"));
    test::TypeBox(f->imT_Tyosa[0], QStringLiteral("06:30"));
    // Choosing その他 opens the free text box. It is stored as weather code 99, with the text in its
    // own column.
    choose(f->Combo1, QStringLiteral("その他"));
    EXPECT_TRUE(f->Text1->isEnabled());
    f->Text1->setText(QStringLiteral("霧"));
    f->Txt_Riyu->setText(QStringLiteral("増水のため順延"));
    test::TypeCell(f->Marks, 1, 1, QStringLiteral("+"));
    test::ChooseCell(f->SS_Tanto, SS_Tanto::ColRole, 1, 0, true);
    // List indexes count from 0, so 1 is the second of the project's staff. Choosing the name also
    // fills in that person's organisation, which the next line checks.
    test::ChooseCell(f->SS_Tanto, SS_Tanto::ColName, 1, 1, true);
    EXPECT_EQ(f->SS_Tanto->GetText(SS_Tanto::ColOrganisation, 1), QStringLiteral("野鳥の会"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    // The count is still 1, from the refused dates: a save that succeeds shows no box.
    ASSERT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->SS_Kai->RowBackColor(1), QColor(192, 192, 255));
    const QString key = vb::CStr(stored(QStringLiteral("GISリンクキー"), 1, 1));
    // The key begins with RCS for this method 1 district; the case with a method 4 district
    // expects RCT.
    EXPECT_TRUE(key.startsWith(QStringLiteral("RCS"))) << key.toStdString();
    EXPECT_EQ(f->Txt_GISLinkKey->text(), key);
    EXPECT_EQ(vb::CLng(stored(QStringLiteral("季節コード"), 1, 1)), 11);
    EXPECT_TRUE(stored(QStringLiteral("風力"), 1, 1).isNull());  // an empty box is no wind force, not calm
    EXPECT_EQ(vb::CLng(stored(QStringLiteral("天候コード"), 1, 1)), 99);
    EXPECT_EQ(vb::CStr(stored(QStringLiteral("天候その他"), 1, 1)), QStringLiteral("霧"));
    EXPECT_EQ(vb::CStr(stored(QStringLiteral("調査年月日2"), 1, 1)), QStringLiteral("2026/05/21"));
    EXPECT_EQ(vb::CStr(stored(QStringLiteral("変更理由"), 1, 1)), QStringLiteral("増水のため順延"));
    // The river marks are stored in columns numbered 100 plus the grid column, so column 1 goes to
    // 調査箇所101.
    EXPECT_EQ(vb::CStr(stored(QStringLiteral("調査箇所101"), 1, 1)), QStringLiteral("+"));
    EXPECT_EQ(staffNames(1, 1, QStringLiteral("T_鳥類調査回")), QStringList{QStringLiteral("佐藤花子/1")});

    // A second save edits the row and keeps its key.
    choose(f->Combo1, QStringLiteral("晴れ"));
    EXPECT_TRUE(f->Text1->text().isEmpty());
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(vb::CStr(stored(QStringLiteral("GISリンクキー"), 1, 1)), key);
    EXPECT_TRUE(stored(QStringLiteral("天候その他"), 1, 1).isNull());
    // One row after two saves shows that the second one updated the round and didn't insert it
    // again.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類調査回 WHERE 業務コード = ?"), {Value(kProject)}), 1);
}

TEST_F(BirdRoundFormTest, StaffRowDeletesHitTheRowsShownAndANameNoLongerListedIsRefused)
{
    district(1, 1);
    projectStaff();
    // The staff rows are inserted directly under the number of the round table, since the grid
    // lists a round's own staff by it.
    const int32_t t = tableNo(QStringLiteral("T_鳥類調査回"));
    exec(QStringLiteral("INSERT INTO T_鳥類調査回 (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, 1, 1, 11)"), {Value(kProject)});
    int order = 1;
    for (const QString& name : {QStringLiteral("山田太郎"), QStringLiteral("佐藤花子"), QStringLiteral("鈴木一郎")})
        exec(QStringLiteral("INSERT INTO T_調査担当者一覧 (業務コード, 調査地区, 調査回, テーブル番号, 区分, 氏名, 整列番号) VALUES (?, 1, 1, ?, 1, ?, ?)"),
             {Value(kProject), Value(static_cast<int>(t)), Value(name), Value(order++)});
    ScriptedMessages boxes;
    auto* f = open<Cho_G_Kai>(false);
    ASSERT_EQ(f->SS_Tanto->LastStaffRow(), 3);
    // Two deletes before a save: row 2, then the row now shown second.
    for (const QString& expected : {QStringLiteral("佐藤花子"), QStringLiteral("鈴木一郎")}) {
        // Row 2 is deleted twice. After the first delete the third person, inserted with order
        // number 3, moves up to row 2, so a delete that still looked for the old number could miss
        // that row or hit a wrong one.
        f->SS_Tanto->SetActiveCell(SS_Tanto::ColName, 2);
        EXPECT_EQ(f->SS_Tanto->GetText(SS_Tanto::ColName, 2), expected);
        EXPECT_TRUE(f->Command3->isEnabled());
        boxes.answer(vbOK);
        QTest::mouseClick(f->Command3, Qt::LeftButton);
        EXPECT_EQ(boxes.last().text, QStringLiteral("調査担当者データ\r\n[ 2 ] 行目を削除します。"));
    }
    // No save has been clicked, yet only the first person is left in the database: a row delete
    // takes effect at once.
    EXPECT_EQ(staffNames(1, 1, QStringLiteral("T_鳥類調査回")), QStringList{QStringLiteral("山田太郎/1")});
    EXPECT_TRUE(f->Command1[0]->isEnabled());

    // A person no longer among the project's staff must be chosen again before saving.
    exec(QStringLiteral("DELETE FROM T_調査担当者 WHERE 氏名 = '山田太郎'"));
    f->close();
    // Drops the boxes of the deletes and the close, so the count below belongs to the reopened
    // form.
    boxes.clear();
    auto* g = open<Cho_G_Kai>(false);
    // The name comes from the round's own staff rows, so it is still shown although the project
    // list no longer has it.
    EXPECT_EQ(g->SS_Tanto->GetText(SS_Tanto::ColName, 1), QStringLiteral("山田太郎"));
    choose(g->Combo3, QStringLiteral("越冬期"));
    QTest::mouseClick(g->Command1[0], Qt::LeftButton);
    ASSERT_GE(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("データを入力して下さい。"));
    // The season was changed to 越冬期, code 12, but 11 is still stored: a refused save writes none
    // of the round.
    EXPECT_EQ(vb::CLng(stored(QStringLiteral("季節コード"), 1, 1)), 11);
    EXPECT_TRUE(g->Command1[0]->isEnabled());
}

TEST_F(BirdRoundFormTest, WithoutProjectStaffTheGridIsLockedAndTheRoundStillSaves)
{
    district(1, 4);
    ScriptedMessages boxes;
    auto* f = open<Cho_G_Kai>(false);
    // With no project staff there is no one to choose from, so role and name are both locked. An
    // empty staff grid must not block the save, unlike a name that has dropped out of the list.
    EXPECT_FALSE(f->SS_Tanto->IsEditable(SS_Tanto::ColName, 1));
    EXPECT_FALSE(f->SS_Tanto->IsEditable(SS_Tanto::ColRole, 1));
    choose(f->Combo3, QStringLiteral("繁殖期"));
    test::TypeBox(f->imD_Tyosa[0], QStringLiteral("2026/06/01"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_TRUE(vb::CStr(stored(QStringLiteral("GISリンクキー"), 1, 1)).startsWith(QStringLiteral("RCT")));
    EXPECT_TRUE(staffNames(1, 1, QStringLiteral("T_鳥類調査回")).isEmpty());
}

TEST_F(BirdRoundFormTest, AddingAsksAboutTheShownRoundBeforeTheNumberDialog)
{
    district(1, 1);
    int dialogs = 0;
    // Stands in for the number dialog: it answers district 1, round 7 and returns true for OK. The
    // counter shows whether the form got as far as asking for a number.
    Cho_G_Kai::SetAddRoundDialog([&dialogs](QWidget*, const std::vector<AddDataDistrict>&, int32_t& d, int32_t& r) {
        ++dialogs;
        d = 1;
        r = 7;
        return true;
    });
    struct Case {
        const char* what;
        int answer;
        bool added;       // round 7 listed and selected
        bool round2Saved;
    };
    const Case cases[] = {
        {"Cancel adds nothing", vbCancel, false, false},
        {"No drops the change", vbNo, true, false},
        {"Yes saves round 2 first", vbYes, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The three answers share one database, so a round saved by an earlier answer has to go
        // before the next one starts.
        exec(QStringLiteral("DELETE FROM T_鳥類調査回"));
        dialogs = 0;
        ScriptedMessages boxes;
        auto* f = open<Cho_G_Kai>(false);
        // Row 2 is round 2, a period round with nothing stored. Editing it leaves an unsaved
        // change for the question to be about.
        f->SS_Kai->SetActiveCell(3, 2);
        choose(f->Combo3, QStringLiteral("越冬期"));
        test::TypeBox(f->imD_Tyosa[0], QStringLiteral("2026/01/10"));
        boxes.answer(c.answer);
        QTest::mouseClick(f->Command2, Qt::LeftButton);
        // The question comes first, about the shown round.
        ASSERT_GE(boxes.count(), 1);
        // The first box is checked, not the last, because the order matters: the question about
        // the shown round must come before anything else.
        EXPECT_EQ(boxes.calls().first().buttons(), vbYesNoCancel);
        // Cancel must stop before the number dialog, so the counter stays 0. No and Yes both go on
        // to it exactly once.
        EXPECT_EQ(dialogs, c.added ? 1 : 0);
        EXPECT_EQ(f->SS_Kai->MaxRows(), c.added ? 3 : 2);
        EXPECT_EQ(f->SS_Kai->ActiveRow(), c.added ? 3 : 2);
        // The shared survey context has to follow the selected row: 7 after an add, still 2 after
        // Cancel.
        EXPECT_EQ(SurveyContext.調査回, c.added ? 7 : 2);
        // The button stays on only after Cancel, where the edit is still pending. After No or Yes
        // the new round is shown and has no changes yet.
        EXPECT_EQ(f->Command1[0]->isEnabled(), !c.added);
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類調査回 WHERE 業務コード = ? AND 調査回 = 2"), {Value(kProject)}),
                  c.round2Saved ? 1 : 0);
        // Adding only puts round 7 in the list. Its row reaches the database when the round is
        // saved.
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類調査回 WHERE 業務コード = ? AND 調査回 = 7"), {Value(kProject)}), 0);
        if (!c.added) EXPECT_EQ(f->Combo3->currentText(), QStringLiteral("越冬期"));  // still shown, still changed
        if (c.round2Saved) EXPECT_EQ(f->SS_Kai->RowBackColor(2), QColor(192, 192, 255));
        // After Cancel the button is still on. It is switched off by hand so that the form is
        // closed in the same state for each answer.
        f->Command1[0]->setEnabled(false);
        f->close();
    }

    // No, then the number dialog cancelled: nothing added, and the shown
    // round is as stored again, not as it was typed.
    {
        exec(QStringLiteral("DELETE FROM T_鳥類調査回"));
        // Returning false stands for the dialog being cancelled; the two numbers are left
        // untouched.
        Cho_G_Kai::SetAddRoundDialog([](QWidget*, const std::vector<AddDataDistrict>&, int32_t&, int32_t&) { return false; });
        ScriptedMessages boxes;
        auto* f = open<Cho_G_Kai>(false);
        f->SS_Kai->SetActiveCell(3, 2);
        choose(f->Combo3, QStringLiteral("越冬期"));
        boxes.answer(vbNo);
        QTest::mouseClick(f->Command2, Qt::LeftButton);
        EXPECT_EQ(f->SS_Kai->MaxRows(), 2);
        EXPECT_EQ(f->SS_Kai->ActiveRow(), 2);
        // Round 2 has nothing stored, so showing it as stored again means an empty season box.
        EXPECT_EQ(f->Combo3->currentIndex(), -1);
        EXPECT_FALSE(f->Command1[0]->isEnabled());
        f->close();
        // Puts the round 7 answer back, because the rest of the case adds that round once more.
        Cho_G_Kai::SetAddRoundDialog([&dialogs](QWidget*, const std::vector<AddDataDistrict>&, int32_t& d, int32_t& r) {
            ++dialogs;
            d = 1;
            r = 7;
            return true;
        });
    }

    // Without changes there is no question. A stored round outside the
    // periods leaves the list when deleted; a period round stays, white.
    exec(QStringLiteral("DELETE FROM T_鳥類調査回"));
    ScriptedMessages boxes;
    auto* f = open<Cho_G_Kai>(false);
    QTest::mouseClick(f->Command2, Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0);
    ASSERT_EQ(f->SS_Kai->ActiveRow(), 3);
    choose(f->Combo3, QStringLiteral("繁殖期"));
    test::TypeBox(f->imD_Tyosa[0], QStringLiteral("2026/06/01"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("調査地区[1]の調査回[7]を削除します。"));
    // Round 7 isn't one of the periods, so its row goes with its data and the list is back to two
    // rows.
    EXPECT_EQ(f->SS_Kai->MaxRows(), 2);
    f->SS_Kai->SetActiveCell(3, 2);
    choose(f->Combo3, QStringLiteral("越冬期"));
    test::TypeBox(f->imD_Tyosa[0], QStringLiteral("2026/01/10"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    // Round 2 belongs to the periods, so the delete removes its data but keeps the row, now white
    // again.
    EXPECT_EQ(f->SS_Kai->MaxRows(), 2);
    EXPECT_EQ(f->SS_Kai->RowBackColor(2), QColor(255, 255, 255));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_鳥類調査回 WHERE 業務コード = ?"), {Value(kProject)}), 0);
}

TEST_F(BirdRoundFormTest, MarksTypedWithFullWidthDigitsAreKeptAsNumbers)
{
    district(1, 1);
    ScriptedMessages boxes;
    auto* f = open<Cho_G_Kai>(false);
    // The river form names the district's number 箇所番号; the dam form 地区番号.
    EXPECT_EQ(f->findChild<QLabel*>(QStringLiteral("LblTikuNo"))->text(), QStringLiteral("箇所番号"));
    choose(f->Combo3, QStringLiteral("繁殖期"));
    test::TypeBox(f->imD_Tyosa[0], QStringLiteral("2026/06/01"));
    // Three entries for three outcomes: full-width digits become "12", the full-width plus becomes
    // "+", and a letter is refused and leaves the cell empty.
    test::TypeCell(f->Marks, 1, 1, QStringLiteral("１２"));
    test::TypeCell(f->Marks, 2, 1, QStringLiteral("＋"));
    test::TypeCell(f->Marks, 3, 1, QStringLiteral("あ"));
    f->Marks->SetActiveCell(4, 1);  // leaving the cell checks it
    EXPECT_EQ(f->Marks->GetText(1, 1), QStringLiteral("12"));
    EXPECT_EQ(f->Marks->GetText(2, 1), QStringLiteral("+"));
    EXPECT_EQ(f->Marks->GetText(3, 1), QString());
    // 「あ」 was refused with the cell's message as it was left
    ASSERT_EQ(boxes.texts(), QStringList{QStringLiteral("データが正しくありません。")});
    boxes.clear();
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    EXPECT_EQ(vb::CStr(stored(QStringLiteral("調査箇所101"), 1, 1)), QStringLiteral("12"));
    EXPECT_EQ(vb::CStr(stored(QStringLiteral("調査箇所102"), 1, 1)), QStringLiteral("+"));
    // The refused cell is empty and is stored as NULL, not as an empty text.
    EXPECT_TRUE(stored(QStringLiteral("調査箇所103"), 1, 1).isNull());
    f->close();
    auto* g = open<Cho_G_Kai_Dam>(true);
    EXPECT_EQ(g->findChild<QLabel*>(QStringLiteral("LblTikuNo"))->text(), QStringLiteral("地区番号"));
}

TEST_F(BirdRoundFormTest, LettersOverAStoredShareAreRefusedAndEveryHeadingIsWhole)
{
    district(1, 1);
    ScriptedMessages boxes;
    auto* f = open<Cho_G_Kai>(false);
    choose(f->Combo3, QStringLiteral("繁殖期"));
    test::TypeBox(f->imD_Tyosa[0], QStringLiteral("2026/06/01"));
    // A share is saved first, so that the refusals below have a stored value to go back to.
    test::TypeCell(f->Marks, 2, 1, QStringLiteral("20"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    ASSERT_EQ(vb::CStr(stored(QStringLiteral("調査箇所102"), 1, 1)), QStringLiteral("20"));
    // "abc" typed over the stored 20 of 湛水 is refused where it is typed,
    // with the cell's message; 保存 has nothing to save and the stored share stays.
    test::TypeCell(f->Marks, 2, 1, QStringLiteral("abc"));
    f->Marks->SetActiveCell(3, 1);
    EXPECT_EQ(f->Marks->GetText(2, 1), QStringLiteral("20"));
    // The refused text was replaced by the stored 20, so it doesn't count as a change and the save
    // button stays off.
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    ASSERT_EQ(boxes.texts(), QStringList{QStringLiteral("データが正しくありません。")});
    // A paste of a letter is refused too, and its box names the cell.
    boxes.clear();
    f->Marks->PasteText(2, 1, QStringLiteral("x"));
    EXPECT_EQ(f->Marks->GetText(2, 1), QStringLiteral("20"));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.last().text.contains(QStringLiteral("1行目"))) << boxes.last().text.toStdString();
    boxes.clear();
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0);
    EXPECT_EQ(vb::CStr(stored(QStringLiteral("調査箇所102"), 1, 1)), QStringLiteral("20"));
    f->close();
    // A newly opened form loads from the database, so this shows the stored share and not what the
    // old grid still held.
    f = open<Cho_G_Kai>(false);
    EXPECT_EQ(f->Marks->GetText(2, 1), QStringLiteral("20"));

    // Each heading is its class's name, a long one on two lines, and every
    // line is as narrow as its column.
    auto* g = open<Cho_G_Kai_Dam>(true);
    for (BirdMarkGrid* grid : {f->Marks, g->Marks}) {
        const QStringList& names = grid == f->Marks ? BirdMarkGrid::RiverClasses() : BirdMarkGrid::DamClasses();
        ASSERT_EQ(grid->MaxCols(), names.size());
        const QFontMetrics fm(grid->horizontalHeader()->font());
        // Grid columns count from 1, while the name list and Qt's columnWidth count from 0, hence
        // c - 1 for both: column 1 is names[0].
        for (int c = 1; c <= grid->MaxCols(); ++c) {
            const QString heading = grid->HeaderText(0, c);
            // Taking the line break out must give the class name back, so "ワンド・" and "たまり" on two
            // lines equal the single name.
            EXPECT_EQ(QString(heading).remove(QStringLiteral("\r\n")), names[c - 1]) << c;
            for (const QString& line : heading.split(QStringLiteral("\r\n")))
                EXPECT_LE(fm.horizontalAdvance(line), grid->columnWidth(c - 1)) << line.toStdString();
        }
        // The same class is column 3 in the river edition and column 2 in the dam edition.
        EXPECT_EQ(grid->HeaderText(0, grid == f->Marks ? 3 : 2), QStringLiteral("ワンド・\r\nたまり"));
        // The two-line headings and the row stay in view.
        EXPECT_GE(grid->height(), grid->horizontalHeader()->height() + grid->rowHeight(0));
    }
    screenshot(f, QStringLiteral("Cho_G_Kai_marks.png"));
}

TEST_F(BirdRoundFormTest, DamCellsApplyOutsideTheLakeOnlyYetStoredCellsAreSavedAgainUnchanged)
{
    // Area 1 is the lake, where the environment cells don't apply; area 2 is outside it. District
    // 1 nevertheless gets a stored 25 in cell 3.
    district(1, -1, 1);
    district(2, -1, 2);
    exec(QStringLiteral("INSERT INTO T_鳥類調査回 (業務コード, 調査地区, 調査回, 季節コード, 調査環境3) VALUES (?, 1, 1, 11, '25')"), {Value(kProject)});
    ScriptedMessages boxes;
    auto* f = open<Cho_G_Kai_Dam>(true);
    EXPECT_EQ(f->objectName(), QStringLiteral("Cho_G_Kai_Dam"));
    EXPECT_EQ(f->LblRiver->text(), QStringLiteral("ダム名"));
    EXPECT_EQ(f->Marks->MaxCols(), 18);
    // The dam edition has neither a staff grid nor a link key box, so these pointers stay null and
    // code shared by both editions must test them first.
    EXPECT_EQ(f->SS_Tanto, nullptr);
    EXPECT_EQ(f->Txt_GISLinkKey, nullptr);
    EXPECT_FALSE(f->Marks->isEnabled());
    EXPECT_EQ(f->Marks->GetText(3, 1), QStringLiteral("25"));
    choose(f->Combo3, QStringLiteral("越冬期"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // The grid is locked, but its 25 must be written back with the new season, 12 in place of 11.
    // A save that blanked cells which don't apply would lose it.
    EXPECT_EQ(vb::CStr(stored(QStringLiteral("調査環境3"), 1, 1)), QStringLiteral("25"));
    EXPECT_EQ(vb::CLng(stored(QStringLiteral("季節コード"), 1, 1)), 12);
    EXPECT_TRUE(stored(QStringLiteral("GISリンクキー"), 1, 1).isNull());

    f->SS_Kai->SetActiveCell(3, 3);  // district 2, round 1
    EXPECT_TRUE(f->Marks->isEnabled());
    choose(f->Combo3, QStringLiteral("繁殖期"));
    // Column 18 is the last one. The dam columns carry no offset, so it is stored in 調査環境18.
    test::TypeCell(f->Marks, 18, 1, QStringLiteral("+"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(vb::CStr(stored(QStringLiteral("調査環境18"), 2, 1)), QStringLiteral("+"));
    EXPECT_TRUE(stored(QStringLiteral("調査環境1"), 2, 1).isNull());
    screenshot(f, QStringLiteral("bird_round_dam.png"));
}

TEST_F(BirdRoundFormTest, ADamRoundDeleteTakesItsSpotsTheirResultsAndStaffOrNothing)
{
    district(1, -1, 2);
    exec(QStringLiteral("INSERT INTO T_鳥類調査回 (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, 1, 1, 11)"), {Value(kProject)});
    exec(QStringLiteral("INSERT INTO T_鳥類調査箇所 (業務コード, 調査地区, 調査回, 箇所番号, 方法コード) VALUES (?, 1, 1, 1, 1)"), {Value(kProject)});
    exec(QStringLiteral("INSERT INTO T_鳥類調査設定 (業務コード, 調査地区, 調査回, 箇所番号) VALUES (?, 1, 1, 1)"), {Value(kProject)});
    // The result row has no project, district or round of its own and hangs on this ID alone, so
    // the delete has to reach it through the setting row. The ID is read back after the insert.
    const int id = static_cast<int>(vb::CLng(db.input().Scalar(QStringLiteral("SELECT Max(調査設定ID) FROM T_鳥類調査設定"))));
    exec(QStringLiteral("INSERT INTO T_鳥類調査結果 (調査設定ID, 種名) VALUES (?, 'カワウ')"), {Value(id)});
    // This staff row belongs to the spot and carries the spot table's number, so a delete looking
    // only for the round table's number would leave it behind.
    const int32_t spots = tableNo(QStringLiteral("T_鳥類調査箇所"));
    exec(QStringLiteral("INSERT INTO T_調査担当者一覧 (業務コード, 調査地区, 調査回, 箇所番号, テーブル番号, 区分, 氏名, 整列番号) VALUES (?, 1, 1, 1, ?, 1, '佐藤花子', 1)"),
         {Value(kProject), Value(static_cast<int>(spots))});
    auto* f = open<Cho_G_Kai_Dam>(true);
    // Adds up the rows of five tables without any filter. The case puts one row in each, so 5
    // means nothing was lost and 0 means nothing was left.
    auto everything = [&] {
        return count(QStringLiteral("SELECT (SELECT Count(*) FROM T_鳥類調査回) + (SELECT Count(*) FROM T_鳥類調査箇所) + (SELECT Count(*) FROM "
                                    "T_鳥類調査設定) + (SELECT Count(*) FROM T_鳥類調査結果) + (SELECT Count(*) FROM T_調査担当者一覧)"));
    };
    ASSERT_EQ(everything(), 5);
    // A failure halfway (the staff delete refused) leaves every row.
    rawSql(QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON T_調査担当者一覧 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    {
        ScriptedMessages boxes;
        boxes.answer(vbOK);  // the question, then No to every retry
        for (int i = 0; i < 5; ++i) boxes.answer(vbNo);
        QTest::mouseClick(f->Command1[2], Qt::LeftButton);
        // The trigger fires only for a staff row actually being deleted, so a box after the
        // question shows that the delete got that far and failed there.
        EXPECT_GE(boxes.count(), 2);
        // Still 5 rows: whatever was deleted before the refusal has been rolled back, so the
        // delete must run as one transaction.
        EXPECT_EQ(everything(), 5);
    }
    rawSql(QStringLiteral("DROP TRIGGER refuse"));
    ScriptedMessages boxes;
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    // With the trigger gone, the question is the only box and the same click removes all five
    // rows.
    EXPECT_EQ(boxes.count(), 1) << boxes.last().text.toStdString();
    EXPECT_EQ(everything(), 0);
}

}  // namespace
