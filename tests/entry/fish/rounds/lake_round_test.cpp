// The lake round form of the dam edition as a person uses it: dates, weather,
// the staff and profile grids, the lake spot drawn once, the checks that stop
// a save, row deletes by stored number, and the delete that leaves every row
// when one of its steps fails.

#include "support/GridTyping.h"
#include "entry/fish/FishLakeRoundForm.h"
#include "../FishFixture.h"
#include "platform/ui/FieldEdits.h"
#include "platform/ui/SpreadGrid.h"
#include "platform/db/Recordset.h"
#include "support/TestText.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace fendle;
using fendle::test::ScriptedMessages;
using fendle::test::TypeCell;
using fendle::test::TypeText;

namespace {


// Types into the lake round form as a user would, saves or deletes, and compares the grids and
// message boxes with the stored rows. Districts, periods and staff are put into the tables before
// open(), because the form builds its round list from them while opening. fillRound() enters one
// complete round on which several tests build. Failures are produced by renaming a table for the
// length of one action. The forms opened in a test are deleted in TearDown, before the base
// fixture is taken down, and their opener windows last.
class LakeRoundTest : public fendle::test::FishFixture {
protected:
    void TearDown() override
    {
        // The replacement dialog is static and would otherwise carry over into the next test.
        Gyo_G_Kai::SetAddRoundDialog({});
        // The name cell's completer pops up as a window of its own that goes
        // with its form, so the forms are deleted through guarded pointers.
        QList<QPointer<QWidget>> tops;
        // Deleting a form can destroy other windows in this list. A guarded pointer turns null
        // when that happens, so the loop below skips the window instead of touching freed memory.
        for (QWidget* w : QApplication::topLevelWidgets()) tops << w;
        for (const QPointer<QWidget>& w : tops)
            if (auto* f = qobject_cast<FormStackWindow*>(w.data())) {
                // With this attribute off, a close during the destruction cannot delete the form a
                // second time.
                f->setAttribute(Qt::WA_DeleteOnClose, false);
                delete f;
            }
        FishFixture::TearDown();
        // The openers go after the forms that were shown from them. Deleting a null pointer does
        // nothing, so a test that opened no form passes here as well.
        delete opener.data();
        qDeleteAll(earlierOpeners);
    }
    // Sets the dam edition, the dam name and the menu stage before the form is built, since the
    // form takes its captions and its list from such settings. It can be called several times in
    // one test.
    Gyo_G_Kai_Dam* open()
    {
        AppConfig.Systemflag = 1;
        CurrentGyomu.ダム名 = QStringLiteral("宮ヶ瀬ダム");
        SurveyContext.MenuStage = kStageField;
        // The previous opener is kept for TearDown and not deleted here, because the form shown
        // from it may still be alive.
        if (opener) earlierOpeners << opener;
        opener = new QWidget;
        auto* f = new Gyo_G_Kai_Dam;
        f->ShowFrom(opener);
        EXPECT_TRUE(fendle::test::WaitExposed(f));
        return f;
    }
    // Flag 1 makes a district that the lake form lists, and flag 0 one that it leaves out. The
    // number doubles as the label, so district 3 is stored as L3.
    void district(int d, int flag)
    {
        exec(QStringLiteral("INSERT INTO T_魚類調査地区 (業務コード, 調査地区, Flag, 河川コード, 地区番号) VALUES (?, ?, ?, 0, ?)"),
             {Value(kProject), Value(d), Value(flag), Value(QStringLiteral("L%1").arg(d))});
    }
    // Adds a round to the project. The form lists it for the lake districts: with district 3 and
    // the periods 1 and 2 the list has two rows.
    void period(int round, int season)
    {
        exec(QStringLiteral("INSERT INTO T_魚類時期設定_ダム湖 (業務コード, 調査回, 季節コード) VALUES (?, ?, ?)"),
             {Value(kProject), Value(round), Value(season)});
    }
    void staffMember(const QString& name, const QString& affiliation, int order)
    {
        exec(QStringLiteral("INSERT INTO T_調査担当者 (業務コード, 氏名, 所属, 整列番号) VALUES (?, ?, ?, ?)"),
             {Value(kProject), Value(name), Value(affiliation), Value(order)});
    }
    // Enters a text by keyboard: the old content is selected and deleted, the new one typed, and
    // Tab leaves the box so that whatever the form does on leaving a field takes place before the
    // next step.
    static void typeBox(QLineEdit* e, const QString& t)
    {
        e->activateWindow();
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        TypeText(e, t);
        QTest::keyClick(e, Qt::Key_Tab);
        QApplication::processEvents();
    }
    // Chooses an item in a combo cell of a grid. Columns and rows count from 1 and the item index
    // from 0. The signal is emitted by hand so that the form reacts as it would to a user's
    // choice.
    static void choose(SpreadGrid* g, int col, int row, int index)
    {
        g->SetActiveCell(col, row);
        g->SetCol(col);
        g->SetRow(row);
        g->SetTypeComboBoxCurSel(index);
        Q_EMIT g->ComboSelChange(col, row);
        QApplication::processEvents();
    }
    // Qt does not emit activated for an index set from code, so it is sent here for the form to
    // notice the choice.
    static void pick(QComboBox* c, int index)
    {
        c->setCurrentIndex(index);
        Q_EMIT c->activated(index);
    }
    // One complete lake round on the form: two staff rows and three profile rows.
    void fillRound(Gyo_G_Kai_Dam* f)
    {
        // The numbers passed to pick() and choose() are list positions and not stored codes. The
        // saving test shows the difference: weather item 5 is stored as 99, wind item 1 as 2, and
        // the staff kinds 0 and 1 as 1 and 3.
        pick(f->Combo3, 0);
        typeBox(f->imDate1[0], QStringLiteral("2016/10/01"));
        typeBox(f->imDate1[1], QStringLiteral("2016/10/02"));
        // The end time is left empty on purpose; the saving test expects NULL for it.
        typeBox(f->imTime1[0], QStringLiteral("09:30"));
        typeBox(f->ImNumber6, QStringLiteral("18.5"));
        pick(f->Combo1, 5);  // その他
        typeBox(f->Text4, QStringLiteral("　霧 "));  // kept as typed, blanks included
        typeBox(f->Text1, QStringLiteral("　湖面に波 "));
        pick(f->Combo2, 1);
        typeBox(f->ImNumber1, QStringLiteral("12.5"));
        typeBox(f->imNumber3, QStringLiteral("2.4"));
        typeBox(f->imNumber4, QStringLiteral("7.2"));
        choose(f->SS_Tanto, 1, 1, 0);
        // This name is expected among the project's staff, so tests that check the affiliation
        // call staffMember() first. The second name is not registered and gets no affiliation.
        TypeCell(f->SS_Tanto, 2, 1, QStringLiteral("山田太郎"));
        choose(f->SS_Tanto, 1, 2, 1);
        TypeCell(f->SS_Tanto, 2, 2, QStringLiteral("外部協力者"));
        const QStringList depths = {QStringLiteral("0.5"), QStringLiteral("5"), QStringLiteral("10")};
        const QStringList temps = {QStringLiteral("21.5"), QStringLiteral("18"), QStringLiteral("12.5")};
        for (int r = 1; r <= 3; ++r) {
            TypeCell(f->vaSpread1, 1, r, depths[r - 1]);
            TypeCell(f->vaSpread1, 2, r, temps[r - 1]);
        }
    }
    // Copies the whole result into plain vectors, so the recordset is closed by the time the
    // caller looks at the values. No matching row gives an empty vector, which is why callers
    // check the size before they index.
    std::vector<std::vector<Value>> rows(const QString& sql, const SqlParams& params)
    {
        std::vector<std::vector<Value>> out;
        auto rs = db.input().OpenRecordset(sql, kRsReadOnly, params);
        for (; !rs->Eof(); rs->MoveNext()) {
            std::vector<Value> row;
            for (int i = 0; i < rs->FieldCount(); ++i) row.push_back(rs->Fields(i).Value());
            out.push_back(row);
        }
        return out;
    }
    // One text per profile row as depth, temperature and order number, for example 5/18/2 for the
    // second row of fillRound().
    QStringList profileRows()
    {
        QStringList out;
        const auto found = rows(QStringLiteral("SELECT 水深, 水温, 整列番号 FROM T_魚類調査回状況 WHERE 業務コード = ? ORDER BY 整列番号"),
                                          {Value(kProject)});
        for (const auto& r : found) out << str(r[0]) + QStringLiteral("/") + str(r[1]) + QStringLiteral("/") + str(r[2]);
        return out;
    }
    // Reads the map key of spot number 1 of the given district and round.
    QString spotKey(int d, int r)
    {
        return str(db.input().Scalar(QStringLiteral("SELECT GISリンクキー FROM T_魚類調査箇所_ダム湖 WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ? AND 箇所番号 = 1"),
                    {Value(kProject), Value(d), Value(r)}));
    }
    QPointer<QWidget> opener;
    QList<QPointer<QWidget>> earlierOpeners;  // of the forms opened before in the case
};

TEST_F(LakeRoundTest, OnlyLakeDistrictsAreListedWithTheDamNameAndWithoutRoundsEveryInputIsOff)
{
    district(2, 0);
    {
        ScriptedMessages boxes;
        auto* f = open();
        EXPECT_EQ(f->SS_Kai->MaxRows(), 0);  // the river-type district is never listed
        EXPECT_EQ(f->LblRiver->text(), QStringLiteral("ダム名"));
        EXPECT_EQ(f->Label2[2]->text(), QStringLiteral("宮ヶ瀬ダム"));
        for (QWidget* w : std::initializer_list<QWidget*>{f->Combo3, f->imDate1[0], f->Combo1, f->Text4, f->Text2, f->ImNumber1, f->Combo6,
                                                          f->FraStaff, f->FraProfile})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        f->close();
    }
    district(3, 1);
    {
        // A round added to the empty list turns the inputs on.
        ScriptedMessages boxes;
        // Stands in for the dialog that adds a round: it writes district 3 and round 7 into the
        // output arguments and returns true, as if the user had confirmed.
        Gyo_G_Kai::SetAddRoundDialog([](QWidget*, const std::vector<AddDataDistrict>&, int32_t& d, int32_t& r) {
            d = 3;
            r = 7;
            return true;
        });
        auto* f = open();
        // District 3 is a lake district, but no period is stored yet, so the list is still empty
        // and the inputs stay off until the round is added.
        EXPECT_FALSE(f->FraProfile->isEnabled());
        QTest::mouseClick(f->Command2, Qt::LeftButton);
        Gyo_G_Kai::SetAddRoundDialog({});
        ASSERT_EQ(f->SS_Kai->MaxRows(), 1);
        EXPECT_TRUE(f->FraProfile->isEnabled());
        EXPECT_TRUE(f->imDate1[0]->isEnabled());
        EXPECT_EQ(boxes.count(), 0);
        f->close();
    }
    period(1, 1);
    period(2, 4);
    ScriptedMessages boxes;
    auto* f = open();
    // One district and two periods make two rows. Round 7 from the block above is not among them,
    // since it was added on the form and not saved.
    ASSERT_EQ(f->SS_Kai->MaxRows(), 2);
    EXPECT_EQ(f->SS_Kai->GetText(1, 1), QStringLiteral("3"));
    EXPECT_EQ(f->SS_Kai->GetText(2, 2), QStringLiteral("2"));
    EXPECT_TRUE(f->Combo3->isEnabled());
    EXPECT_TRUE(f->FraStaff->isEnabled());
    // "その他" opens its text only at the sixth weather and fifth wind item.
    pick(f->Combo1, 4);
    EXPECT_FALSE(f->Text4->isEnabled());
    pick(f->Combo1, 5);
    EXPECT_TRUE(f->Text4->isEnabled());
    pick(f->Combo2, 4);
    EXPECT_TRUE(f->Text2->isEnabled());
    pick(f->Combo2, 3);
    EXPECT_FALSE(f->Text2->isEnabled());
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(LakeRoundTest, SavingWritesRoundStaffProfileAndOneSpotAndASecondSaveKeepsTheKey)
{
    period(1, 1);
    district(3, 1);
    staffMember(QStringLiteral("山田太郎"), QStringLiteral("北湖調査"), 1);
    // A key already used by another district and round. The new spot must get the next number,
    // DGN0008, instead of starting over or repeating DGN0007.
    exec(QStringLiteral("INSERT INTO T_魚類調査箇所_ダム湖 (業務コード, 調査地区, 調査回, 箇所番号, GISリンクキー) VALUES (?, 9, 9, 1, 'DGN0007')"),
         {Value(kProject)});
    ScriptedMessages boxes;
    auto* f = open();
    fillRound(f);
    EXPECT_EQ(f->SS_Tanto->GetText(3, 1), QStringLiteral("北湖調査"));  // filled from the project's staff
    // Two staff rows were entered, so the grid holds three; likewise the profile grid holds four
    // for its three rows.
    EXPECT_EQ(f->SS_Tanto->MaxRows(), 3);                                  // one empty row stays below the data
    EXPECT_EQ(f->vaSpread1->MaxRows(), 4);
    ASSERT_TRUE(f->Command1[0]->isEnabled());
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    EXPECT_FALSE(f->Command1[0]->isEnabled());

    const auto round = rows(QStringLiteral("SELECT 季節コード, 調査年月日1, 調査年月日2, 調査時刻1, 調査時刻2, 気温, 天候コード, 天候その他, "
                                                      "風の状況コード, 風の状況その他, 水深, 透明度, pH, 特記事項 FROM T_魚類調査回_ダム湖 WHERE 業務コード = ?"),
                                       {Value(kProject)});
    ASSERT_EQ(round.size(), 1u);
    EXPECT_EQ(str(round[0][1]), QStringLiteral("2016/10/01"));
    EXPECT_EQ(str(round[0][2]), QStringLiteral("2016/10/02"));
    EXPECT_EQ(str(round[0][3]), QStringLiteral("09:30"));
    EXPECT_TRUE(round[0][4].isNull());
    EXPECT_DOUBLE_EQ(vb::CDbl(round[0][5]), 18.5);
    EXPECT_EQ(vb::CLng(round[0][6]), 99);
    // The leading full-width blank and the trailing blank must survive the save, so the comparison
    // would fail if the text were trimmed anywhere on the way.
    EXPECT_EQ(str(round[0][7]), QStringLiteral("　霧 "));
    EXPECT_EQ(str(round[0][13]), QStringLiteral("　湖面に波 "));
    EXPECT_EQ(vb::CLng(round[0][8]), 2);
    EXPECT_TRUE(round[0][9].isNull());
    EXPECT_DOUBLE_EQ(vb::CDbl(round[0][12]), 7.2);
    EXPECT_EQ(profileRows(), (QStringList{QStringLiteral("0.5/21.5/1"), QStringLiteral("5/18/2"), QStringLiteral("10/12.5/3")}));
    const auto staff = rows(QStringLiteral("SELECT 区分, 氏名, 所属, 整列番号, 箇所番号, テーブル番号 FROM T_調査担当者一覧 WHERE 業務コード = ? "
                                                      "ORDER BY 整列番号"),
                                       {Value(kProject)});
    ASSERT_EQ(staff.size(), 2u);
    EXPECT_EQ(vb::CLng(staff[0][0]), 1);
    EXPECT_EQ(str(staff[0][1]), QStringLiteral("山田太郎"));
    EXPECT_EQ(str(staff[0][2]), QStringLiteral("北湖調査"));
    EXPECT_EQ(vb::CLng(staff[1][0]), 3);  // the second role offered: 調査担当者
    // The second person is not registered with the project, so the affiliation is stored as NULL.
    EXPECT_TRUE(staff[1][2].isNull());
    for (const auto& s : staff) {
        EXPECT_TRUE(s[4].isNull());
        EXPECT_EQ(vb::CLng(s[5]), 3006);
    }
    EXPECT_EQ(vb::CLng(staff[1][3]), 2);
    EXPECT_EQ(spotKey(3, 1), QStringLiteral("DGN0008"));  // after the lake key DGN0007
    // The spot belongs to the round as a whole, so three profile rows and two staff rows still
    // give a single spot.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査箇所_ダム湖 WHERE 業務コード = ? AND 調査地区 = 3"), {Value(kProject)}), 1);

    // A second save keeps the rows' count and the spot's key.
    TypeCell(f->vaSpread1, 2, 2, QStringLiteral("17"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(profileRows(), (QStringList{QStringLiteral("0.5/21.5/1"), QStringLiteral("5/17/2"), QStringLiteral("10/12.5/3")}));
    // Two rows, not four: saving again replaces the staff list of the round and does not add to
    // it.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_調査担当者一覧 WHERE 業務コード = ?"), {Value(kProject)}), 2);
    EXPECT_EQ(spotKey(3, 1), QStringLiteral("DGN0008"));
    EXPECT_EQ(boxes.count(), 0);
    screenshot(f, QStringLiteral("Gyo_G_Kai_Dam.png"));
}

TEST_F(LakeRoundTest, SaveIsRefusedForABadPeriodOrAStaffRowMissingItsKind)
{
    period(1, 1);
    district(3, 1);
    staffMember(QStringLiteral("山田太郎"), QStringLiteral("北湖調査"), 1);
    // Each case changes one thing. The first has a complete staff row but ends on 1 October after
    // starting on 2 October, and the second has a valid start date but a name without its kind.
    struct Case {
        const char* name;
        QString start, end;
        bool kind;
        QString message;
    };
    const Case cases[] = {
        {"end before start", QStringLiteral("2016/10/02"), QStringLiteral("2016/10/01"), true, QStringLiteral("期間の入力に不正があります。")},
        {"name without kind", QStringLiteral("2016/10/01"), QString(), false, QStringLiteral("データを入力して下さい。")},
    };
    for (const Case& c : cases) {
        ScriptedMessages boxes;
        // A refusal shows a message box, so its answer is queued before anything is entered.
        boxes.answer(vbOK);
        auto* f = open();
        pick(f->Combo3, 0);
        typeBox(f->imDate1[0], c.start);
        if (!c.end.isEmpty()) typeBox(f->imDate1[1], c.end);
        if (c.kind) choose(f->SS_Tanto, 1, 1, 0);
        TypeCell(f->SS_Tanto, 2, 1, QStringLiteral("山田太郎"));
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        ASSERT_GE(boxes.count(), 1) << c.name;
        EXPECT_EQ(boxes.last().text, c.message) << c.name;
        // Neither the round nor the spot may be written when a check fails, so a refused save
        // leaves no half-stored round.
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査回_ダム湖")), 0) << c.name;
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査箇所_ダム湖")), 0) << c.name;
        EXPECT_TRUE(f->Command1[0]->isEnabled()) << c.name;
        // 保存 is still on after the refusal. It is switched off by hand so that the form closes
        // without the refused entries pending, and the next case starts with a new form.
        f->Command1[0]->setEnabled(false);
        f->close();
    }
}

TEST_F(LakeRoundTest, ProfileRowTwoOfThreeDeletedRemovesOnlyThatStoredRowAndWaitsForTheSave)
{
    period(1, 1);
    district(3, 1);
    staffMember(QStringLiteral("山田太郎"), QStringLiteral("北湖調査"), 1);
    ScriptedMessages boxes;
    auto* f = open();
    fillRound(f);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(profileRows().size(), 3);
    // An unsaved edit in row 1 is not written by the delete.
    TypeCell(f->vaSpread1, 2, 1, QStringLiteral("30"));
    // The delete works on the active row, so the cursor is put on row 2, the depth of 5, after the
    // edit in row 1.
    f->vaSpread1->SetActiveCell(1, 2);
    ASSERT_TRUE(f->Command4->isEnabled());
    QTest::mouseClick(f->Command4, Qt::LeftButton);
    // The row with depth 5 is gone from the table at once. The others are untouched: the first
    // still has 21.5 instead of the typed 30, and the last keeps its order number 3.
    EXPECT_EQ(profileRows(), (QStringList{QStringLiteral("0.5/21.5/1"), QStringLiteral("10/12.5/3")}));
    // In the grid the third row has moved up to row 2 at once, and one empty row follows the two
    // that are left.
    EXPECT_EQ(f->vaSpread1->GetText(1, 2), QStringLiteral("10"));
    EXPECT_EQ(f->vaSpread1->MaxRows(), 3);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    // The save writes the pending 30 and closes the gap in the numbering, so the depth of 10 goes
    // from order number 3 to 2.
    EXPECT_EQ(profileRows(), (QStringList{QStringLiteral("0.5/30/1"), QStringLiteral("10/12.5/2")}));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(LakeRoundTest, FailureInjectedIntoTheDeleteLeavesEveryRowAndAFailedSaveKeepsTheEdits)
{
    period(1, 1);
    district(3, 1);
    staffMember(QStringLiteral("山田太郎"), QStringLiteral("北湖調査"), 1);
    ScriptedMessages boxes;
    auto* f = open();
    fillRound(f);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    // Adds a row in a further table that depends on the round, so that the delete has five tables
    // to empty and not just those the form has filled.
    exec(QStringLiteral("INSERT INTO T_魚類調査設定 (業務コード, 調査地区, 調査回, 箇所番号) VALUES (?, 3, 1, 1)"), {Value(kProject)});
    const QString tables[] = {QStringLiteral("T_魚類調査回_ダム湖"), QStringLiteral("T_調査担当者一覧"), QStringLiteral("T_魚類調査回状況"),
                              QStringLiteral("T_魚類調査箇所_ダム湖"), QStringLiteral("T_魚類調査設定")};
    auto counts = [&] {
        std::vector<long> out;
        for (const QString& t : tables) out.push_back(count(QStringLiteral("SELECT Count(*) FROM ") + t));
        return out;
    };
    const auto before = counts();
    // One round, two staff rows, three profile rows, one spot and one setting, in the order of the
    // table list above.
    EXPECT_EQ(before, (std::vector<long>{1, 2, 3, 1, 1}));
    // One of the five tables cannot be reached, so the delete fails at that step, whatever it may
    // already have removed from the others.
    exec(QStringLiteral("ALTER TABLE T_魚類調査回状況 RENAME TO T_魚類調査回状況_退避"));
    boxes.answer(vbOK);
    // The second answer is for a message after the confirmation, when the delete reports its
    // failure.
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    // The name has to be restored before the counting, because counts() reads this table too.
    exec(QStringLiteral("ALTER TABLE T_魚類調査回状況_退避 RENAME TO T_魚類調査回状況"));
    // Equal counts in all five tables show that the steps of the delete take effect together or
    // not at all.
    EXPECT_EQ(counts(), before);

    // The delete goes through once the table is back.
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(counts(), (std::vector<long>{0, 0, 0, 0, 0}));
    EXPECT_EQ(f->SS_Kai->MaxRows(), 1);  // the period round stays listed

    // A save whose round table cannot be opened keeps the edits and 保存.
    pick(f->Combo3, 0);
    exec(QStringLiteral("ALTER TABLE T_魚類調査回_ダム湖 RENAME TO T_魚類調査回_ダム湖_退避"));
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    exec(QStringLiteral("ALTER TABLE T_魚類調査回_ダム湖_退避 RENAME TO T_魚類調査回_ダム湖"));
    // The edit was not stored, so 保存 must stay on and the chosen season must remain for another
    // try.
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->Combo3->currentIndex(), 0);
    // The spot is not created either, so a failed save leaves no spot without its round.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類調査箇所_ダム湖")), 0);
}

}  // namespace

namespace {

// A lake round whose stored weather, wind and bed codes the lists do not
// offer (brought in by an import) shows no choice, never the choices of the
// round shown before, and keeps its codes when it is saved for another edit.
TEST_F(LakeRoundTest, CodesTheListsDoNotOfferStayAsStoredAndNeverThePreviousRounds)
{
    period(1, 1);
    period(2, 1);
    district(3, 1);
    // Round 1 gets codes that the lists offer, and round 2 gets 8, 7 and 77, which they do not.
    exec(QStringLiteral("INSERT INTO T_魚類調査回_ダム湖 (業務コード, 調査地区, 調査回, 季節コード, 天候コード, 風の状況コード, 河床材料コード) "
                        "VALUES (?, 3, 1, 1, 1, 1, 1), (?, 3, 2, 1, 8, 7, 77)"),
         {Value(kProject), Value(kProject)});
    ScriptedMessages boxes;
    auto* f = open();
    ASSERT_EQ(f->SS_Kai->MaxRows(), 2);
    // Round 1 must show a real choice first. Otherwise the -1 expected after the move could simply
    // be the state the boxes started in.
    ASSERT_GE(f->Combo1->currentIndex(), 0);
    f->SS_Kai->SetActiveCell(1, 2);
    ASSERT_EQ(f->SS_Kai->ActiveRow(), 2);
    for (QComboBox* c : {f->Combo1, f->Combo2, f->Combo6}) EXPECT_EQ(c->currentIndex(), -1) << c->objectName().toStdString();
    // The edits touch other fields than the three codes, so the save has to carry the codes over
    // although the boxes show nothing.
    typeBox(f->imDate1[0], QStringLiteral("2016/10/01"));
    typeBox(f->Text1, QStringLiteral("湖面に波"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
    // Joining the columns checks them in one go: in SQL a NULL in any part makes the whole result
    // NULL, so a single lost code fails the comparison.
    EXPECT_EQ(vb::CStr(db.input().Scalar(QStringLiteral("SELECT 天候コード || '/' || 風の状況コード || '/' || 河床材料コード || '/' || 特記事項 "
                                                        "FROM T_魚類調査回_ダム湖 WHERE 業務コード = ? AND 調査地区 = 3 AND 調査回 = 2"),
                                         {Value(kProject)})),
              QStringLiteral("8/7/77/湖面に波"));
}

// The lake form sets itself up once: the first round is read once, so a
// round that cannot be read gives one error, not one per set-up.
TEST_F(LakeRoundTest, OpeningReadsTheFirstRoundOnce)
{
    period(1, 1);
    district(3, 1);
    exec(QStringLiteral("INSERT INTO T_魚類調査回_ダム湖 (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, 3, 1, 1)"), {Value(kProject)});
    exec(QStringLiteral("INSERT INTO T_魚類調査回状況 (業務コード, 調査地区, 調査回, 水温, 水深, 整列番号) VALUES (?, 3, 1, 20, 1, 1)"), {Value(kProject)});
    // The table is renamed before the form opens, so reading the profile rows of the first round
    // fails during the set-up.
    exec(QStringLiteral("ALTER TABLE T_魚類調査回状況 RENAME TO T_魚類調査回状況_退避"));
    ScriptedMessages boxes;
    // Four answers are queued although one box is expected. If the round were read several times,
    // the extra boxes would be answered and counted, and the test would fail on the count with
    // their texts listed.
    for (int i = 0; i < 4; ++i) boxes.answer(vbNo);
    auto* f = open();
    exec(QStringLiteral("ALTER TABLE T_魚類調査回状況_退避 RENAME TO T_魚類調査回状況"));
    EXPECT_EQ(boxes.count(), 1) << boxes.texts().join(u'|').toStdString();
    // The unreadable profile does not take the round off the list.
    EXPECT_EQ(f->SS_Kai->MaxRows(), 1);
}

}  // namespace
