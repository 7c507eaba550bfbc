// The survey staff grid SS_Tanto and the staff list T_調査担当者一覧: persons
// filed under the registry number of their sheet's table in each kind of key,
// read back, the grid's lists and checks, and the row delete by stored number.

#include "CommonFixture.h"
#include "entry/common/SurveyStaff.h"
#include "foundation/ScopedTransaction.h"
#include "support/GridTyping.h"

#include <QPushButton>

using namespace fendle;
using fendle::test::ScriptedMessages;

namespace {

// The tests drive SS_Tanto and the free functions that store its rows, over one project, kProject.
// Staff go in through write() or by choices and typing in a grid from preparedGrid(), and come out
// through ReadStaff, CollectEntries or the raw rows of staffRows(). A StaffKey ties the two sides
// together: it carries the registry number of the sheet's table plus the district, round and spot,
// or the interview record, that the rows belong to.
class SurveyStaffTest : public fendle::test::CommonFixture {
protected:
    // Chooses an entry of a drop-down cell as a click in its list does.
    static void choose(SpreadGrid* g, int col, int row, int index)
    {
        // The active cell and the Col/Row pair are set separately: the selection index goes to the
        // Col/Row cell, while other calls read the active one. The index counts from 0. The signal
        // is emitted by hand, so one choice gives one StaffEdited, which the edit count of 3 in
        // the names test relies on.
        g->SetActiveCell(col, row);
        g->SetCol(col);
        g->SetRow(row);
        g->SetTypeComboBoxCurSel(index);
        Q_EMIT g->ComboSelChange(col, row);
    }
    // Filters by project and table number but not by district or round, so rows of several units
    // of one sheet come back together. Columns are joined with "/" and an empty one reads "-".
    QStringList staffRows(int32_t tableNo)
    {
        return rows(QStringLiteral("SELECT 調査地区, 調査回, 箇所番号, 区分, 氏名, 所属, 整列番号 FROM T_調査担当者一覧 WHERE 業務コード = ? AND テーブル番号 = ? "
                                   "ORDER BY 整列番号"),
                    {Value(kProject), Value(tableNo)});
    }
    void write(const StaffKey& key, const std::vector<StaffEntry>& staff)
    {
        // WriteStaff runs inside a transaction that the caller opens and commits; without the
        // commit the later reads could not count on the rows.
        WorkspaceTransaction tx;
        tx.require();
        WriteStaff(key, staff);
        tx.commit();
    }
    // Two members of the project's staff, then a grid prepared from them.
    SS_Tanto* preparedGrid(SS_Tanto::Names names)
    {
        // The name list later shows these two in this order, so index 0 is 山田太郎 and index 1 is
        // 佐藤花子. The second has no organisation, which lets tests tell an empty 所属 from a filled
        // one.
        staffMember(QStringLiteral("山田太郎"), QStringLiteral("河川調査室"), 1);
        staffMember(QStringLiteral("佐藤花子"), QString(), 2);
        auto* g = hosted(new SS_Tanto);
        g->SetOwningTable(QStringLiteral("T_鳥類調査回"));
        g->Prepare(ReadProjectStaff(kProject), names);
        return g;
    }
};

TEST_F(SurveyStaffTest, FilesPersonsUnderTheRegistryNumberOfTheSheetInEachKindOfKeyAndReadsThemBack)
{
    struct Case {
        const char* name;
        QString table;
        int32_t number;  // in the shipped テーブル名称マスタ
        StaffKey::Mode mode;
        // 0 means the round as a whole and is stored as an empty 箇所番号, hence "7/2/-" against
        // "7/2/4" for spot 4. The other two modes take no spot.
        int32_t spot;
        QString stored;  // 調査地区/調査回/箇所番号 of every row
        bool role;
    };
    const Case cases[] = {
        {"round", QStringLiteral("T_鳥類調査回"), 3049, StaffKey::Mode::SurveyUnit, 0, QStringLiteral("7/2/-"), true},
        {"spot", QStringLiteral("T_鳥類調査箇所"), 3102, StaffKey::Mode::SurveyUnit, 4, QStringLiteral("7/2/4"), true},
        {"project sheet", QStringLiteral("T_植物水域調査_早瀬淵干潟_回"), 3053, StaffKey::Mode::ProjectSheet, 0, QStringLiteral("-/-/-"), true},
        {"interview record", QStringLiteral("T_指導助言聞き取り"), 2006, StaffKey::Mode::InterviewRecord, 0, QStringLiteral("7/-/-"), false},
    };
    // The sort number is 0 throughout on purpose: WriteStaff numbers rows by their position in the
    // list. A role of -1 means none and is stored empty.
    const std::vector<StaffEntry> staff = {{1, QStringLiteral("山田太郎"), QStringLiteral("河川調査室"), 0},
                                           {-1, QStringLiteral("佐藤花子"), QString(), 0},
                                           {2, QStringLiteral("鈴木一郎"), QStringLiteral("同定室"), 0}};
    for (const Case& c : cases) {
        int32_t number = -1;
        ASSERT_TRUE(LookupStaffTableNumber(c.table, number)) << c.name;
        EXPECT_EQ(number, c.number) << c.name;
        StaffKey key;
        // The 7 is a district for a unit but the record's own number for an interview; both land
        // in 調査地区. A project sheet drops district and round altogether.
        switch (c.mode) {
        case StaffKey::Mode::SurveyUnit: key = StaffKey::Unit(kProject, 7, 2, c.spot, number); break;
        case StaffKey::Mode::ProjectSheet: key = StaffKey::Sheet(kProject, number); break;
        case StaffKey::Mode::InterviewRecord: key = StaffKey::Interview(kProject, 7, number); break;
        }
        write(key, staff);
        // A second write of two persons leaves two rows numbered 1 and 2.
        write(key, {staff[2], staff[0]});
        // An interview row loses its role even when one is passed: 鈴木一郎 goes in with 2, is stored
        // as "-" and reads back as -1.
        const QString r = c.role ? QStringLiteral("2") : QStringLiteral("-");
        const QString r1 = c.role ? QStringLiteral("1") : QStringLiteral("-");
        EXPECT_EQ(staffRows(number), (QStringList{c.stored + QStringLiteral("/") + r + QStringLiteral("/鈴木一郎/同定室/1"),
                                                  c.stored + QStringLiteral("/") + r1 + QStringLiteral("/山田太郎/河川調査室/2")}))
            << c.name;
        const std::vector<StaffEntry> back = ReadStaff(key);
        // Stops the test before the indexing below could run past the end of a short result.
        ASSERT_EQ(back.size(), 2u) << c.name;
        EXPECT_EQ(back[0].氏名, QStringLiteral("鈴木一郎")) << c.name;
        EXPECT_EQ(back[0].区分, c.role ? 2 : -1) << c.name;
        EXPECT_EQ(back[1].整列番号, 2) << c.name;
    }
    // Each sheet kept its own rows.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_調査担当者一覧 WHERE 業務コード = ?"), {Value(kProject)}), 8);
}

TEST_F(SurveyStaffTest, ARoundRewriteLeavesItsSpotsAndAnUnknownTableFailsTheSave)
{
    // Spot 4 lies in the same district 7 and round 2 as the round sheet but under table number
    // 3102. Rewriting the round with an empty list must clear 3049 and leave 3102 alone.
    write(StaffKey::Unit(kProject, 7, 2, 4, 3102), {{1, QStringLiteral("山田太郎"), QString(), 0}});
    write(StaffKey::Unit(kProject, 7, 2, 0, 3049), {{1, QStringLiteral("佐藤花子"), QString(), 0}});
    write(StaffKey::Unit(kProject, 7, 2, 0, 3049), {});
    EXPECT_TRUE(staffRows(3049).isEmpty());
    EXPECT_EQ(staffRows(3102), QStringList{QStringLiteral("7/2/4/1/山田太郎/-/1")});

    auto* g = hosted(new SS_Tanto);
    g->SetOwningTable(QStringLiteral("T_無い表"));
    // 99 is a marker: a failed lookup returns false and must leave the caller's variable
    // untouched.
    int32_t number = 99;
    EXPECT_FALSE(g->TableNumber(number));
    EXPECT_EQ(number, 99);
    // Without a registry number nothing is filed.
    WorkspaceTransaction tx;
    tx.require();
    // -1 stands for a table number that was never found. The throw has to come before a row is
    // inserted, which the count of negative table numbers confirms inside the still open
    // transaction.
    EXPECT_THROW(WriteStaff(StaffKey::Unit(kProject, 7, 2, 0, -1), {{1, QStringLiteral("山田太郎"), QString(), 0}}), VbError);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_調査担当者一覧 WHERE テーブル番号 < 0")), 0);
}

TEST_F(SurveyStaffTest, NamesComeFromTheProjectsStaffAndTheOrganisationFollowsTheChosenName)
{
    ScriptedMessages boxes;
    SS_Tanto* g = preparedGrid(SS_Tanto::Names::FromList);
    int edits = 0;
    QObject::connect(g, &SS_Tanto::StaffEdited, g, [&edits] { ++edits; });
    EXPECT_EQ(g->ComboListAt(SS_Tanto::ColName, 1), (QStringList{QStringLiteral("山田太郎"), QStringLiteral("佐藤花子")}));
    EXPECT_EQ(g->ComboListAt(SS_Tanto::ColRole, 1), (QStringList{QStringLiteral("調査責任者"), QStringLiteral("調査担当者"), QStringLiteral("同定者")}));
    EXPECT_TRUE(g->IsEditable(SS_Tanto::ColName, 1));

    // A role first leaves 所属 empty; the name then fills it; a new empty row follows.
    choose(g, SS_Tanto::ColRole, 1, 1);
    EXPECT_EQ(g->GetText(SS_Tanto::ColOrganisation, 1), QString());
    choose(g, SS_Tanto::ColName, 1, 0);
    EXPECT_EQ(g->GetText(SS_Tanto::ColOrganisation, 1), QStringLiteral("河川調査室"));
    EXPECT_EQ(g->MaxRows(), 2);
    // Choosing the role again resets 所属 to the chosen person's, replacing what was typed.
    g->SetText(SS_Tanto::ColOrganisation, 1, QStringLiteral("別の所属"));
    choose(g, SS_Tanto::ColRole, 1, 0);
    EXPECT_EQ(g->GetText(SS_Tanto::ColOrganisation, 1), QStringLiteral("河川調査室"));
    // Three choices on row 1 make three edits; the SetText between them does not count as one.
    EXPECT_EQ(edits, 3);

    // A row with a role but no name stops the check on its name cell.
    choose(g, SS_Tanto::ColRole, 2, 2);
    boxes.answer(vbOK);
    EXPECT_FALSE(g->CheckEntries());
    EXPECT_EQ(boxes.last().text, QStringLiteral("データを入力して下さい。"));
    EXPECT_EQ(g->ActiveCol(), SS_Tanto::ColName);
    EXPECT_EQ(g->ActiveRow(), 2);
    // 佐藤花子 has no organisation, yet the check passes: a filled row needs a role and a name, not a
    // 所属.
    choose(g, SS_Tanto::ColName, 2, 1);
    EXPECT_TRUE(g->CheckEntries());
    const std::vector<StaffEntry> staff = g->CollectEntries();
    ASSERT_EQ(staff.size(), 2u);
    // The stored role code is not the list index: index 0 gives 1, while index 2 gives 2. Code
    // that saves the index plus one would break here.
    EXPECT_EQ(staff[0].区分, 1);  // 調査責任者
    EXPECT_EQ(staff[1].区分, 2);  // 同定者
    EXPECT_EQ(staff[1].氏名, QStringLiteral("佐藤花子"));
    EXPECT_EQ(staff[1].整列番号, 2);

    // A stored name no longer among the project's staff shows without a choice and must be chosen again.
    g->ShowEntries({{1, QStringLiteral("退職者"), QStringLiteral("旧所属"), 1}});
    // ShowEntries replaces the two rows entered before, so MaxRows is one entry plus the empty row
    // for the next.
    EXPECT_EQ(g->GetText(SS_Tanto::ColName, 1), QStringLiteral("退職者"));
    EXPECT_EQ(g->ComboCurSelAt(SS_Tanto::ColName, 1), -1);
    EXPECT_EQ(g->MaxRows(), 2);
    EXPECT_FALSE(g->CheckEntries());
    EXPECT_EQ(g->ActiveCol(), SS_Tanto::ColName);
}

TEST_F(SurveyStaffTest, WithoutProjectStaffTheGridIsLockedAndAnEmptyGridPasses)
{
    auto* g = hosted(new SS_Tanto);
    // No staff were added to the project, so the name list is empty and the role and organisation
    // columns are locked along with the name. The loop relies on the three column constants being
    // consecutive.
    g->Prepare(ReadProjectStaff(kProject), SS_Tanto::Names::FromList);
    for (int c = SS_Tanto::ColRole; c <= SS_Tanto::ColOrganisation; ++c) EXPECT_FALSE(g->IsEditable(c, 1)) << c;
    EXPECT_TRUE(g->CheckEntries());
    EXPECT_TRUE(g->CollectEntries().empty());
}

TEST_F(SurveyStaffTest, TwoRowDeletesBeforeASaveRemoveTheRowsTheGridShowsAndAFailedDeleteKeepsTheRow)
{
    ScriptedMessages boxes;
    SS_Tanto* g = preparedGrid(SS_Tanto::Names::FromList);
    auto* rowDelete = hosted(new QPushButton(QStringLiteral("行削除")));
    g->SetRowDeleteButton(rowDelete);
    const StaffKey key = StaffKey::Unit(kProject, 3, 1, 0, 3049);
    // Stored as 1, 2 and 3 in list order, with 鈴木一郎 not among the project's staff, so deleting
    // must also work for a name the list does not offer. The grid shows four rows, the last one
    // empty.
    write(key, {{1, QStringLiteral("山田太郎"), QString(), 0}, {3, QStringLiteral("佐藤花子"), QString(), 0}, {2, QStringLiteral("鈴木一郎"), QString(), 0}});
    g->ShowEntries(ReadStaff(key));
    EXPECT_EQ(g->MaxRows(), 4);

    // Row 2 goes (Cancel first leaves it).
    g->SetActiveCell(SS_Tanto::ColName, 2);
    EXPECT_TRUE(rowDelete->isEnabled());
    boxes.answer(vbCancel);
    EXPECT_FALSE(g->DeleteActiveRow(key));
    EXPECT_EQ(boxes.last().text, QStringLiteral("調査担当者データ\r\n[ 2 ] 行目を削除します。"));
    EXPECT_EQ(boxes.last().title, QStringLiteral("削除"));
    boxes.answer(vbOK);
    EXPECT_TRUE(g->DeleteActiveRow(key));
    // The delete does not renumber what stays: 1 and 3 remain, so from here the grid row and the
    // stored number differ.
    EXPECT_EQ(staffRows(3049), (QStringList{QStringLiteral("3/1/-/1/山田太郎/-/1"), QStringLiteral("3/1/-/2/鈴木一郎/-/3")}));
    // The grid's row 2 now shows the row stored as 3: that one goes, not a row numbered 2.
    g->SetActiveCell(SS_Tanto::ColName, 2);
    EXPECT_EQ(g->GetText(SS_Tanto::ColName, 2), QStringLiteral("鈴木一郎"));
    boxes.answer(vbOK);
    EXPECT_TRUE(g->DeleteActiveRow(key));
    EXPECT_EQ(staffRows(3049), QStringList{QStringLiteral("3/1/-/1/山田太郎/-/1")});
    EXPECT_EQ(g->MaxRows(), 2);

    // A row never stored leaves the grid only; a stored row that cannot be deleted keeps its grid row.
    choose(g, SS_Tanto::ColRole, 2, 0);
    choose(g, SS_Tanto::ColName, 2, 1);
    g->SetActiveCell(SS_Tanto::ColName, 2);
    boxes.answer(vbOK);
    EXPECT_TRUE(g->DeleteActiveRow(key));
    EXPECT_EQ(g->LastStaffRow(), 1);
    // With the table renamed the delete statement fails, while the grid still holds a row that
    // came from storage.
    exec(QStringLiteral("ALTER TABLE T_調査担当者一覧 RENAME TO T_調査担当者一覧_退避"));
    g->SetActiveCell(SS_Tanto::ColName, 1);
    // The first OK confirms the delete; the others are there for the boxes the failure may raise.
    boxes.answer(vbOK).answer(vbNo).answer(vbOK).answer(vbNo).answer(vbOK);
    EXPECT_FALSE(g->DeleteActiveRow(key));
    // Renamed back before the checks, because staffRows() reads the table under its usual name.
    exec(QStringLiteral("ALTER TABLE T_調査担当者一覧_退避 RENAME TO T_調査担当者一覧"));
    EXPECT_EQ(g->LastStaffRow(), 1);
    EXPECT_EQ(g->GetText(SS_Tanto::ColName, 1), QStringLiteral("山田太郎"));
    EXPECT_EQ(staffRows(3049).size(), 1);
}

TEST_F(SurveyStaffTest, ASheetsDeleteKeepsInterviewPersonsFiledUnderTheSameNumber)
{
    // Two rounds of district 5 and interview record 5 share the value 5 in 調査地区. Deleting round 1
    // must be narrowed by round and table number, or it would take the other two rows with it.
    write(StaffKey::Unit(kProject, 5, 1, 0, 3049), {{1, QStringLiteral("山田太郎"), QString(), 0}});
    write(StaffKey::Unit(kProject, 5, 2, 0, 3049), {{1, QStringLiteral("佐藤花子"), QString(), 0}});
    write(StaffKey::Interview(kProject, 5, 2006), {{-1, QStringLiteral("聞き取り先"), QString(), 0}});
    ScriptedMessages boxes;
    ASSERT_TRUE(DeleteSheetStaff(StaffKey::Unit(kProject, 5, 1, 0, 3049)));
    EXPECT_EQ(staffRows(3049), QStringList{QStringLiteral("5/2/-/1/佐藤花子/-/1")});
    EXPECT_EQ(staffRows(2006), QStringList{QStringLiteral("5/-/-/-/聞き取り先/-/1")});
}

TEST_F(SurveyStaffTest, TypedNamesAreKeptWhereAFormTakesThem)
{
    ScriptedMessages boxes;
    SS_Tanto* g = preparedGrid(SS_Tanto::Names::ListOrTyped);
    choose(g, SS_Tanto::ColRole, 1, 0);
    // Typing a name that is on the list fills 所属 just as choosing it does.
    fendle::test::TypeCell(g, SS_Tanto::ColName, 1, QStringLiteral("山田太郎"));
    EXPECT_EQ(g->GetText(SS_Tanto::ColOrganisation, 1), QStringLiteral("河川調査室"));
    choose(g, SS_Tanto::ColRole, 2, 1);
    fendle::test::TypeCell(g, SS_Tanto::ColName, 2, QStringLiteral("外部協力者"));
    fendle::test::TypeCell(g, SS_Tanto::ColOrganisation, 2, QStringLiteral("協力団体"));
    // Contrast with a listed name, where choosing the role again overwrites a typed 所属: here there
    // is no staff entry to take one from.
    choose(g, SS_Tanto::ColRole, 2, 2);  // an unlisted name keeps the organisation typed
    EXPECT_EQ(g->GetText(SS_Tanto::ColOrganisation, 2), QStringLiteral("協力団体"));
    EXPECT_TRUE(g->CheckEntries());
    // Neither the typing nor the check raised a box, so a name outside the list is accepted in
    // this mode, while FromList refuses it.
    EXPECT_EQ(boxes.count(), 0);
    const std::vector<StaffEntry> staff = g->CollectEntries();
    ASSERT_EQ(staff.size(), 2u);
    EXPECT_EQ(staff[1].氏名, QStringLiteral("外部協力者"));
}

}  // namespace
