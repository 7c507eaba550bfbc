// The trap placements, trap results and field-sign results as a surveyor
// uses them: placements checked, keyed and deleted with their results; the
// trap unit list by placement; the coded measurements typed, stored and shown
// again; the field-sign class lists; row keys that stay with their rows; and
// a unit whose setting cannot be made, which leaves the previous unit chosen.

#include "AmphibianFixture.h"
#include "entry/amphibians_insects/AmphibianPlacementForm.h"
#include "entry/amphibians_insects/AmphibianResultForms.h"
#include "entry/common/StageMenu.h"
#include "foundation/UpdateNotices.h"
#include "support/GridColors.h"
#include <QApplication>
#include <QMenu>
#include <QClipboard>
#include "support/GridTyping.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace fendle;
using fendle::test::ChooseCell;
using fendle::test::ScriptedMessages;
using fendle::test::TypeCell;

namespace {

// The stored chain is district, round, setting, then placements and results: a setting (調査設定ID)
// belongs to one district and round, trap placements hang on it, trap results hang on a placement,
// and field-sign results hang on the setting directly. The helpers store parts of that chain, and
// the tests then type into the grids, press the buttons and compare both the tables and the
// redrawn grid. In the forms tested here Command1[0] saves and Command1[2] deletes the active row.
// Failures are provoked by SQL triggers that refuse one kind of statement.
class AmphibianResultsTest : public fendle::test::AmphibianFixture {
protected:
    void SetUp() override
    {
        AmphibianFixture::SetUp();
        RiverList = {RiverEntry{}, RiverEntry{100, QStringLiteral("12"), QStringLiteral("多摩川"), QStringLiteral("001"), {}}};
        // Setting numbers above 16 bits, as a long-used database has them.
        exec(QStringLiteral("INSERT INTO T_両爬哺調査設定 (調査設定ID, 業務コード, 調査地区, 調査回) VALUES (70000, 1, 1, 1)"));
        // The row is removed again, but the number generator keeps the highest number it has seen,
        // so the settings made by the tests start above 70000. An id squeezed into 16 bits
        // anywhere on the way would then point at the wrong setting or none.
        exec(QStringLiteral("DELETE FROM T_両爬哺調査設定 WHERE 調査設定ID = 70000"));
    }
    // A district with trap rounds and field-sign rounds.
    void amphDistrict(int d, std::initializer_list<int> trapRounds, std::initializer_list<int> signRounds = {})
    {
        // The district row comes before its rounds. Either list of rounds may be empty, which
        // leaves the district without that kind of round.
        district(QStringLiteral("T_両爬哺調査地区"), d);
        for (int r : trapRounds)
            exec(QStringLiteral("INSERT INTO T_両爬哺調査回T (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, ?, ?, 1)"), {Value(kProject), Value(d), Value(r)});
        // Field-sign rounds get a link key made of the district and the round padded to two
        // digits: district 1, round 1 gives RHR101, which FieldSignRowsKeepTheirKeysWhenMoved
        // looks for in the results.
        for (int r : signRounds)
            exec(QStringLiteral("INSERT INTO T_両爬哺調査回F (業務コード, 調査地区, 調査回, 季節コード, GISリンクキー) VALUES (?, ?, ?, 1, ?)"),
                 {Value(kProject), Value(d), Value(r), Value(QStringLiteral("RHR%1%2").arg(d).arg(r, 2, 10, QLatin1Char('0')))});
    }
    // Returns 0 when the round has no setting. Tests use this to see that a setting has been
    // deleted, and storedPlacement uses it to decide whether one must be made.
    long settingOf(int d, int r)
    {
        const Value v = scalar(QStringLiteral("SELECT 調査設定ID FROM T_両爬哺調査設定 WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?"),
                               {Value(kProject), Value(d), Value(r)});
        return v.isNullOrEmpty() ? 0 : vb::CLng(v);
    }
    // A placement typed into grid row: number, kind position, environment position, traps set.
    void typePlacement(Ryo_G_Syurui* f, int row, const QString& number, int kind, int place, const QString& set)
    {
        TypeCell(f->vaSpread1, Ryo_G_Syurui::ColNumber, row, number);
        // Kind and environment are positions in the drop-down list counted from 0, not codes:
        // position 0 is entry 1 of the cached master. Number and traps set are passed as text so
        // that a test can type values the form refuses.
        ChooseCell(f->vaSpread1, Ryo_G_Syurui::ColKind, row, kind);
        ChooseCell(f->vaSpread1, Ryo_G_Syurui::ColPlace, row, place);
        TypeCell(f->vaSpread1, Ryo_G_Syurui::ColSet, row, set);
    }
    // A stored placement of district d, round r.
    long storedPlacement(int d, int r, int number, const QString& key)
    {
        long s = settingOf(d, r);
        // The setting is made only for the round's first placement. Later ones share it, as the
        // database expects one setting per district and round.
        if (s == 0) {
            exec(QStringLiteral("INSERT INTO T_両爬哺調査設定 (業務コード, 調査地区, 調査回) VALUES (?, ?, ?)"), {Value(kProject), Value(d), Value(r)});
            s = settingOf(d, r);
        }
        exec(QStringLiteral("INSERT INTO T_両爬哺調査種類T (調査設定ID, GISリンクキー, トラップ箇所番号, トラップ種類コード, 設置環境, 設置数, 回収数) "
                            "VALUES (?, ?, ?, 1, 1, 10, 10)"),
             {Value(static_cast<int>(s)), Value(key), Value(number)});
        // The new placement is the one with the highest number, as ids are handed out in rising
        // order. Tests keep this id to follow the placement through edits and deletes.
        return count(QStringLiteral("SELECT Max(設置場所ID) FROM T_両爬哺調査種類T"));
    }
    // The setting number is copied from the placement's own row, so the result cannot end up under
    // another setting. An unknown placement id selects no row and therefore stores nothing.
    void storedTrapResult(long placement, const QString& name, const QString& key)
    {
        exec(QStringLiteral("INSERT INTO T_両爬哺調査結果T (調査設定ID, 設置場所ID, 種名, 両爬哺分類コード, 性別コード, 写真の有無, 標本の有無, GISリンクキー) "
                            "SELECT 調査設定ID, 設置場所ID, ?, 3, 0, 0, 0, ? FROM T_両爬哺調査種類T WHERE 設置場所ID = ?"),
             {Value(name), Value(key), Value(static_cast<int>(placement))});
    }
    // The first message is the one that gives the reason for a refusal, as further boxes may
    // follow it. With no message it returns empty text, so it can be used in failure output
    // without a check.
    static QString firstText(const ScriptedMessages& boxes) { return boxes.count() ? boxes.calls().first().text : QString(); }
};

// --------------------------------------------------------------------------
// Trap placements

TEST_F(AmphibianResultsTest, PlacementChecksRefuseDuplicateNumbersAndNoTraps)
{
    amphDistrict(1, {1});
    ScriptedMessages quiet;
    auto* f = open<Ryo_G_Syurui>(false);
    // One trap round is stored, so the list of rounds on the left has one row, and the form opens
    // on it.
    ASSERT_EQ(f->SS_Kai->MaxRows(), 1);
    EXPECT_EQ(f->SS_Kai->GetText(Ryo_G_Syurui::KaiNumber, 1), QStringLiteral("St.1"));
    EXPECT_EQ(f->Label2[2]->text(), QStringLiteral("多摩川"));
    struct Case {
        const char* what;
        QString second;  // the second row's number
        QString set;     // its traps set
        QString message;
        int col;
    };
    // Each case spoils one thing in the second row and names the message and the column the cursor
    // must go to. With number 5 already in row 1, the first case types 5 again.
    const Case cases[] = {
        {"number 5 twice", QStringLiteral("5"), QStringLiteral("3"), QStringLiteral("トラップ箇所番号が重複しています。"), Ryo_G_Syurui::ColNumber},
        {"no traps set", QStringLiteral("6"), QStringLiteral("0"), QStringLiteral("データを入力してください。"), Ryo_G_Syurui::ColSet},
        {"number 0", QStringLiteral("0"), QStringLiteral("3"), QStringLiteral("データを入力してください。"), Ryo_G_Syurui::ColNumber},
    };
    // All cases run in one window: a refused save leaves the grid as it was, and both rows are
    // typed over at the start of each pass. Row 1 is valid throughout, so the error has to be
    // found in row 2.
    for (const Case& c : cases) {
        typePlacement(f, 1, QStringLiteral("5"), 0, 0, QStringLiteral("10"));
        typePlacement(f, 2, c.second, 1, 1, c.set);
        ScriptedMessages boxes;
        f->Command1[0]->click();
        ASSERT_GE(boxes.count(), 1) << c.what;
        EXPECT_EQ(firstText(boxes), c.message) << c.what;
        // After a refusal the cursor stands on the cell to correct, for example the traps-set
        // column of row 2 when 0 was typed there.
        EXPECT_EQ(f->vaSpread1->ActiveRow(), 2) << c.what;
        EXPECT_EQ(f->vaSpread1->ActiveCol(), c.col) << c.what;
        EXPECT_TRUE(f->Command1[0]->isEnabled()) << c.what;
        // Nothing at all is stored, not even the valid first row: the checks cover the whole grid
        // before anything is written.
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_両爬哺調査種類T")), 0) << c.what;
    }
    // Corrected, both are stored; 回収数 left empty is Null (not given).
    TypeCell(f->vaSpread1, Ryo_G_Syurui::ColNumber, 2, QStringLiteral("6"));
    // The last case left row 2 with number 0 and 3 traps, so both cells are given good values
    // before the save.
    TypeCell(f->vaSpread1, Ryo_G_Syurui::ColSet, 2, QStringLiteral("4"));
    ScriptedMessages boxes;
    f->Command1[0]->click();
    EXPECT_EQ(boxes.count(), 0) << firstText(boxes).toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_両爬哺調査種類T WHERE 回収数 IS NULL")), 2);
    // The helper count returns the number the query yields. Here that is the traps set of
    // placement 6, not a number of rows.
    EXPECT_EQ(count(QStringLiteral("SELECT 設置数 FROM T_両爬哺調査種類T WHERE トラップ箇所番号 = 6")), 4);
    // A successful save disables its own button until the next edit, and the round is coloured as
    // having stored placements.
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->SS_Kai->BackColorAt(Ryo_G_Syurui::KaiNumber, 1), kStored);
}

TEST_F(AmphibianResultsTest, KindNinetyNineOpensItsFreeTextAndNewPlacementsGetDamKeys)
{
    amphDistrict(1, {1});
    // The table's highest dam key is DHT0002 (another project's placement).
    exec(QStringLiteral("INSERT INTO T_両爬哺調査設定 (業務コード, 調査地区, 調査回) VALUES (1, 1, 1)"));
    exec(QStringLiteral("INSERT INTO T_両爬哺調査種類T (調査設定ID, GISリンクキー, トラップ箇所番号, トラップ種類コード, 設置環境, 設置数) "
                        "SELECT Max(調査設定ID), 'DHT0002', 1, 1, 1, 1 FROM T_両爬哺調査設定"));
    ScriptedMessages quiet;
    auto* f = open<Ryo_G_Syurui>(true);
    EXPECT_EQ(f->Label1_3->text(), QStringLiteral("ダム名"));
    const auto& kinds = MasterCacheLists.両爬哺トラップ種類マスタ;
    // Typing uses list position 4 for the free-text kind. These assertions make sure that entry 5
    // of the master really is that kind before the test relies on it.
    ASSERT_GE(UBound(kinds), 5);
    ASSERT_EQ(kinds[5].Code, Ryo_G_Syurui::kOtherKind);
    typePlacement(f, 1, QStringLiteral("1"), 4, 0, QStringLiteral("2"));
    EXPECT_FALSE(f->vaSpread1->LockAt(Ryo_G_Syurui::ColKindOther, 1));
    EXPECT_EQ(f->vaSpread1->BackColorAt(Ryo_G_Syurui::ColKindOther, 1), QColor(255, 255, 255));
    TypeCell(f->vaSpread1, Ryo_G_Syurui::ColKindOther, 1, QStringLiteral("手製の箱わな"));
    // Row 2 is first given the free-text kind and a text, so that the change of kind below has
    // something to clear.
    typePlacement(f, 2, QStringLiteral("2"), 4, 2, QStringLiteral("3"));
    TypeCell(f->vaSpread1, Ryo_G_Syurui::ColKindOther, 2, QStringLiteral("一時の名"));
    // Another kind locks the cell again, in cyan, and empties it.
    ChooseCell(f->vaSpread1, Ryo_G_Syurui::ColKind, 2, 0);
    EXPECT_TRUE(f->vaSpread1->LockAt(Ryo_G_Syurui::ColKindOther, 2));
    EXPECT_EQ(f->vaSpread1->BackColorAt(Ryo_G_Syurui::ColKindOther, 2), QColor(0, 255, 255));
    EXPECT_EQ(f->vaSpread1->GetText(Ryo_G_Syurui::ColKindOther, 2), QString());
    f->Command1[0]->click();
    const long s = settingOf(1, 1);
    // The new setting was numbered after the deleted 70000 of SetUp, so the following query also
    // checks that the large number was kept whole.
    ASSERT_GT(s, 70000);
    // Ordering by 設置場所ID returns the placements in the order they were added, which is the order
    // of the grid rows.
    auto rs = db.input().OpenRecordset(
        QStringLiteral("SELECT GISリンクキー, トラップ種類コード, トラップ種類その他, 設置環境 FROM T_両爬哺調査種類T WHERE 調査設定ID = ? ORDER BY 設置場所ID"),
        kRsReadOnly, {Value(static_cast<int>(s))});
    ASSERT_FALSE(rs->Eof());
    // The highest dam key in the table was DHT0002, so the two new rows get DHT0003 and DHT0004.
    EXPECT_EQ(rs->Fields(0).StrOr(), QStringLiteral("DHT0003"));
    EXPECT_EQ(rs->Fields(1).Lng(), 99);
    EXPECT_EQ(rs->Fields(2).StrOr(), QStringLiteral("手製の箱わな"));
    // Environment position 0 is stored as the code of master entry 1, not as the position.
    EXPECT_EQ(rs->Fields(3).Lng(), MasterCacheLists.環境類型マスタ[1].Code);
    rs->MoveNext();
    ASSERT_FALSE(rs->Eof());
    EXPECT_EQ(rs->Fields(0).StrOr(), QStringLiteral("DHT0004"));
    EXPECT_EQ(rs->Fields(1).Lng(), kinds[1].Code);
    // The text typed while the row had the free-text kind must not survive the change of kind; the
    // column is Null, not empty text.
    EXPECT_TRUE(rs->Fields(2).IsNull());
    rs.reset();
    // Shown again: kind 99's free text is open, the other's locked.
    EXPECT_FALSE(f->vaSpread1->LockAt(Ryo_G_Syurui::ColKindOther, 1));
    EXPECT_TRUE(f->vaSpread1->LockAt(Ryo_G_Syurui::ColKindOther, 2));
    EXPECT_EQ(f->vaSpread1->GetText(Ryo_G_Syurui::ColKey, 1), QStringLiteral("DHT0003"));
    screenshot(f, QStringLiteral("Ryo_G_Syurui.png"));
}

TEST_F(AmphibianResultsTest, EditedRowsKeepTheirPlacementAndADeleteTakesOnlyItsOwn)
{
    amphDistrict(1, {1, 2});
    // Two placements in round 1 and one in round 2, each with one result, let the test tell apart
    // what a delete should take: the row, its round, or everything with the same number.
    const long a = storedPlacement(1, 1, 1, QStringLiteral("RHT0001"));
    const long b = storedPlacement(1, 1, 2, QStringLiteral("RHT0002"));
    const long other = storedPlacement(1, 2, 1, QStringLiteral("RHT0003"));
    storedTrapResult(a, QStringLiteral("アカネズミ"), QStringLiteral("RHT0001"));
    storedTrapResult(b, QStringLiteral("ヒメネズミ"), QStringLiteral("RHT0002"));
    storedTrapResult(other, QStringLiteral("ジネズミ"), QStringLiteral("RHT0003"));
    ScriptedMessages quiet;
    auto* f = open<Ryo_G_Syurui>(false);
    ASSERT_EQ(f->vaSpread1->DataRowCnt(), 2);
    EXPECT_TRUE(f->Command1[2]->isEnabled());
    // Swap the numbers of the two rows: each row stays its own placement.
    TypeCell(f->vaSpread1, Ryo_G_Syurui::ColNumber, 1, QStringLiteral("2"));
    TypeCell(f->vaSpread1, Ryo_G_Syurui::ColNumber, 2, QStringLiteral("1"));
    f->Command1[0]->click();
    EXPECT_EQ(count(QStringLiteral("SELECT トラップ箇所番号 FROM T_両爬哺調査種類T WHERE 設置場所ID = ?"), {Value(static_cast<int>(a))}), 2);
    EXPECT_EQ(vb::CStr(scalar(QStringLiteral("SELECT GISリンクキー FROM T_両爬哺調査種類T WHERE 設置場所ID = ?"), {Value(static_cast<int>(a))})),
              QStringLiteral("RHT0001"));
    // Row 2 (placement b, now numbered 1) is deleted: b and its results go,
    // round 1's setting stays for a, and round 2's placement numbered 1 is untouched.
    const long s1 = settingOf(1, 1);
    f->vaSpread1->SetActiveCell(Ryo_G_Syurui::ColNumber, 2);
    {
        ScriptedMessages boxes;
        // The answer is queued before the click, because the confirmation appears and is answered
        // while the click is still being handled.
        boxes.answer(vbOK);
        f->Command1[2]->click();
        ASSERT_GE(boxes.count(), 1);
        EXPECT_EQ(boxes.calls().first().text, QStringLiteral("2行目を削除します。"));
    }
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_両爬哺調査種類T WHERE 設置場所ID = ?"), {Value(static_cast<int>(b))}), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_両爬哺調査結果T WHERE 種名 = 'ヒメネズミ'")), 0);
    // What remains is the result of the first placement and that of round 2. Round 2's placement
    // also has number 1, so a delete by number alone would have taken it too.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_両爬哺調査結果T")), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_両爬哺調査種類T")), 2);
    EXPECT_EQ(settingOf(1, 1), s1);
    EXPECT_EQ(f->vaSpread1->DataRowCnt(), 1);
    // The last placement of round 1 goes with its result and the emptied setting.
    f->vaSpread1->SetActiveCell(Ryo_G_Syurui::ColNumber, 1);
    {
        ScriptedMessages boxes;
        // With no placement left the round's setting is deleted as well, so settingOf returns 0
        // afterwards.
        boxes.answer(vbOK);
        f->Command1[2]->click();
    }
    EXPECT_EQ(settingOf(1, 1), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_両爬哺調査結果T")), 1);
    // One placement is left, and the query returns its id: it is the one of round 2.
    EXPECT_EQ(count(QStringLiteral("SELECT 設置場所ID FROM T_両爬哺調査種類T")), other);
    // There is no row left to delete, so the button is disabled.
    EXPECT_FALSE(f->Command1[2]->isEnabled());
}

TEST_F(AmphibianResultsTest, AFailedPlacementDeleteKeepsEverything)
{
    amphDistrict(1, {1});
    const long a = storedPlacement(1, 1, 1, QStringLiteral("RHT0001"));
    storedTrapResult(a, QStringLiteral("アカネズミ"), QStringLiteral("RHT0001"));
    ScriptedMessages quiet;
    auto* f = open<Ryo_G_Syurui>(false);
    // The trigger is created after the form has loaded. It refuses the delete of the placement,
    // which comes after the delete of its results, so the failure falls in the middle of the work.
    rawSql(QStringLiteral("CREATE TRIGGER keep_placements BEFORE DELETE ON T_両爬哺調査種類T BEGIN SELECT RAISE(ABORT, 'locked'); END"));
    f->vaSpread1->SetActiveCell(Ryo_G_Syurui::ColNumber, 1);
    ScriptedMessages boxes;
    // The OK confirms the delete. The No answers are in reserve for questions the failure may
    // raise, so that no retry is accepted.
    boxes.answer(vbOK).answer(vbNo).answer(vbNo).answer(vbNo);
    f->Command1[2]->click();
    // The results deleted first come back with the refused placement.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_両爬哺調査結果T")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_両爬哺調査種類T")), 1);
    // The setting and the grid row stay as well, so screen and database still agree and the user
    // can try again.
    EXPECT_GT(settingOf(1, 1), 0);
    EXPECT_EQ(f->vaSpread1->DataRowCnt(), 1);
}

TEST_F(AmphibianResultsTest, AFailedPlacementSaveWritesNothingAndKeepsTheGrid)
{
    amphDistrict(1, {1});
    const long a = storedPlacement(1, 1, 1, QStringLiteral("RHT0001"));
    ScriptedMessages boxes;
    auto* f = open<Ryo_G_Syurui>(false);
    TypeCell(f->vaSpread1, Ryo_G_Syurui::ColSet, 1, QStringLiteral("7"));
    // Row 1 is now an update and row 2 an insert. The trigger below refuses only inserts, so the
    // update alone would succeed.
    typePlacement(f, 2, QStringLiteral("2"), 1, 1, QStringLiteral("3"));
    // The new placement cannot be added: the edit of the first is rolled back too.
    rawSql(QStringLiteral("CREATE TRIGGER no_new_placements BEFORE INSERT ON T_両爬哺調査種類T BEGIN SELECT RAISE(ABORT, 'full'); END"));
    // Messages from opening and typing are dropped, so the count after the click belongs to the
    // save.
    boxes.clear();
    f->Command1[0]->click();
    EXPECT_GE(boxes.count(), 1);
    // 10 is what storedPlacement wrote. Finding the typed 7 here would mean the first half of the
    // failed save had stayed in the table.
    EXPECT_EQ(count(QStringLiteral("SELECT 設置数 FROM T_両爬哺調査種類T WHERE 設置場所ID = ?"), {Value(static_cast<int>(a))}), 10);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_両爬哺調査種類T")), 1);
    EXPECT_EQ(f->vaSpread1->DataRowCnt(), 2);
    // The grid keeps what was typed and the save button stays enabled, which makes the second
    // attempt below possible without retyping.
    EXPECT_EQ(f->vaSpread1->GetText(Ryo_G_Syurui::ColSet, 1), QStringLiteral("7"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    // Once the table takes rows again, the same grid saves.
    rawSql(QStringLiteral("DROP TRIGGER no_new_placements"));
    boxes.clear();
    f->Command1[0]->click();
    EXPECT_EQ(boxes.count(), 0) << firstText(boxes).toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT 設置数 FROM T_両爬哺調査種類T WHERE 設置場所ID = ?"), {Value(static_cast<int>(a))}), 7);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_両爬哺調査種類T")), 2);
}

// --------------------------------------------------------------------------
// Trap results

TEST_F(AmphibianResultsTest, TrapUnitsArePlacementsAndARoundWithoutThemIsNotListed)
{
    amphDistrict(1, {1, 2});
    const long a = storedPlacement(1, 1, 3, QStringLiteral("RHT0001"));
    storedPlacement(1, 1, 4, QStringLiteral("RHT0002"));
    storedTrapResult(a, QStringLiteral("アカネズミ"), QStringLiteral("RHT0001"));
    // Round 2 has a setting (a field-sign result) but no placement.
    exec(QStringLiteral("INSERT INTO T_両爬哺調査設定 (業務コード, 調査地区, 調査回) VALUES (?, 1, 2)"), {Value(kProject)});
    ScriptedMessages quiet;
    auto* f = open<Ryo_G_Kekka_T>(false);
    // The list has one row per placement: two for round 1 and none for round 2, although two
    // rounds are stored.
    ASSERT_EQ(f->SS_Kasyo->MaxRows(), 2);
    const QString kind = MasterCacheLists.両爬哺トラップ種類マスタ[1].Name;
    // Column 8 shows the kind's name with the trap number in brackets, so number 3 reads as the
    // name followed by [3].
    EXPECT_EQ(f->SS_Kasyo->GetText(8, 1), kind + QStringLiteral("[3]"));
    EXPECT_EQ(f->SS_Kasyo->GetText(8, 2), kind + QStringLiteral("[4]"));
    EXPECT_EQ(f->SS_Kasyo->Number(ResultForm::UnitRound, 2), 1);
    // The colour follows the results, not the placement: the first unit has a result and is
    // coloured as stored, the second has none and stays white.
    EXPECT_EQ(f->SS_Kasyo->BackColorAt(ResultForm::UnitNumber, 1), kStored);
    EXPECT_EQ(f->SS_Kasyo->BackColorAt(ResultForm::UnitNumber, 2), kWhite);
    // The form opens on the first unit, and the placement whose results are shown is that unit's
    // own.
    EXPECT_EQ(f->OpenPlacement(), a);
    EXPECT_EQ(f->vaSpread1->GetText(Ryo_G_Kekka_T::ColName, 1), QStringLiteral("アカネズミ"));
    // A single stored row: 行削除 enabled, no move.
    EXPECT_FALSE(f->Command2[1]->isEnabled());
}

TEST_F(AmphibianResultsTest, MeasurementsAreTidiedStoredAndShownAgain)
{
    amphDistrict(1, {1});
    const long a = storedPlacement(1, 1, 1, QStringLiteral("RHT0001"));
    ScriptedMessages quiet;
    auto* f = open<Ryo_G_Kekka_T>(false);
    ASSERT_EQ(f->OpenPlacement(), a);
    // One typed text is followed through three stages: the text after the cell is left, the number
    // in the table, and the text after the save has reloaded the grid.
    struct Case {
        QString typed;
        QString tidied;   // after leaving the cell
        Value stored;     // Null: a cell left empty (nothing entered)
        QString shown;    // after the save
    };
    // One number column carries several meanings. Text in brackets is stored as a negative number,
    // so (7) becomes -7; NG is stored as 99999.9; a dash is stored as 0; an empty cell is Null.
    // Since 0 and the dash share one stored value, a typed 0 reads 0.0 until the save and a dash
    // after it. A typed minus number is not the bracket form and is tidied to 0.0.
    const Case cases[] = {
        {QStringLiteral("12.34"), QStringLiteral("12.3"), Value(12.3), QStringLiteral("12.3")},
        {QStringLiteral("(7)"), QStringLiteral("(7.0)"), Value(-7.0), QStringLiteral("(7.0)")},
        {QStringLiteral("ng"), QStringLiteral("NG"), Value(99999.9), QStringLiteral("NG")},
        {QStringLiteral("-"), QStringLiteral("-"), Value(0.0), QStringLiteral("-")},
        {QString(), QString(), Value::null(), QString()},
        {QStringLiteral("0"), QStringLiteral("0.0"), Value(0.0), QStringLiteral("-")},
        {QStringLiteral("-3"), QStringLiteral("0.0"), Value(0.0), QStringLiteral("-")},
    };
    const int n = static_cast<int>(std::size(cases));
    for (int i = 0; i < n; ++i) {
        const int row = i + 1;
        // The row number is added to the name so that each stored row can be found again by name.
        TypeCell(f->vaSpread1, Ryo_G_Kekka_T::ColName, row, QStringLiteral("アカネズミ%1").arg(row));
        ChooseCell(f->vaSpread1, Ryo_G_Kekka_T::ColClass, row, 2);
        // For the empty case the cell is not touched at all, which is how a measurement that was
        // not taken reaches the save.
        if (!cases[i].typed.isEmpty()) TypeCell(f->vaSpread1, Ryo_G_Kekka_T::ColWeight, row, cases[i].typed);
        // Moving to the remarks cell leaves the weight cell, and that is when the text is tidied.
        f->vaSpread1->SetActiveCell(Ryo_G_Kekka_T::ColRemarks, row);
        EXPECT_EQ(f->vaSpread1->GetText(Ryo_G_Kekka_T::ColWeight, row), cases[i].tidied) << cases[i].typed.toStdString();
    }
    // Only row 1 gets a sex. Position 1 is entry 2 of the master, and the other rows show below
    // what is stored when nothing is chosen.
    ChooseCell(f->vaSpread1, Ryo_G_Kekka_T::ColSex, 1, 1);
    TypeCell(f->vaSpread1, Ryo_G_Kekka_T::ColCaught, 1, QStringLiteral("2026/06/15"));
    {
        ScriptedMessages boxes;
        f->Command1[0]->click();
        EXPECT_EQ(boxes.count(), 0) << firstText(boxes).toStdString();
    }
    for (int i = 0; i < n; ++i) {
        const QString name = QStringLiteral("アカネズミ%1").arg(i + 1);
        const Value weight = scalar(QStringLiteral("SELECT 体重 FROM T_両爬哺調査結果T WHERE 種名 = ?"), {Value(name)});
        // An empty cell has to be told apart from a stored 0, so Null is tested on its own. The
        // other values are compared with a small tolerance because they are floating-point
        // numbers.
        if (cases[i].stored.isNull()) EXPECT_TRUE(weight.isNull()) << vb::CStr(weight).toStdString();
        else EXPECT_NEAR(vb::CDbl(weight), vb::CDbl(cases[i].stored), 1e-9) << cases[i].typed.toStdString();
        EXPECT_EQ(f->vaSpread1->GetText(Ryo_G_Kekka_T::ColWeight, i + 1), cases[i].shown) << cases[i].typed.toStdString();
    }
    // Every row carries the placement's key and id; sex is the master's code.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_両爬哺調査結果T WHERE GISリンクキー = 'RHT0001' AND 設置場所ID = ? AND 両爬哺分類コード = 3"),
                    {Value(static_cast<int>(a))}),
              n);
    EXPECT_EQ(count(QStringLiteral("SELECT 性別コード FROM T_両爬哺調査結果T WHERE 種名 = 'アカネズミ1'")), MasterCacheLists.性別マスタ[2].Code);
    // A row without a chosen sex stores -1, which applies to the six rows after the first.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_両爬哺調査結果T WHERE 性別コード = -1")), n - 1);
    EXPECT_EQ(vb::CDate(scalar(QStringLiteral("SELECT 捕獲日 FROM T_両爬哺調査結果T WHERE 種名 = 'アカネズミ1'"))).date(), QDate(2026, 6, 15));
    // Names typed by hand bring no species code, so both code columns stay Null.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_両爬哺調査結果T WHERE 目録階層コード IS NULL AND 種コード IS NULL")), n);
    screenshot(f, QStringLiteral("Ryo_G_Kekka_T.png"));
}

TEST_F(AmphibianResultsTest, MeasurementsOfTenThousandAndDatesOutOfRangeAreRefused)
{
    amphDistrict(1, {1});
    storedPlacement(1, 1, 1, QStringLiteral("RHT0001"));
    ScriptedMessages boxes;
    auto* f = open<Ryo_G_Kekka_T>(false);
    TypeCell(f->vaSpread1, Ryo_G_Kekka_T::ColName, 1, QStringLiteral("アカネズミ"));
    ChooseCell(f->vaSpread1, Ryo_G_Kekka_T::ColClass, 1, 2);
    // No message so far, so the single one counted after the measurement is typed must come from
    // leaving that cell.
    ASSERT_EQ(boxes.count(), 0) << firstText(boxes).toStdString();
    TypeCell(f->vaSpread1, Ryo_G_Kekka_T::ColHeadBody, 1, QStringLiteral("123456"));
    // Leaving the cell triggers the check.
    f->vaSpread1->SetActiveCell(Ryo_G_Kekka_T::ColTail, 1);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("データが正しくありません。"));
    // Nothing is lost: the text stays for correction, and a save refuses it.
    EXPECT_EQ(f->vaSpread1->GetText(Ryo_G_Kekka_T::ColHeadBody, 1), QStringLiteral("123456"));
    boxes.clear();
    f->Command1[0]->click();
    ASSERT_GE(boxes.count(), 1);
    EXPECT_EQ(firstText(boxes), QStringLiteral("データが正しくありません。"));
    // The refused save puts the cursor back on the measurement that has to be corrected.
    EXPECT_EQ(f->vaSpread1->ActiveCol(), Ryo_G_Kekka_T::ColHeadBody);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_両爬哺調査結果T")), 0);
    // Typed over, the measurement is replaced; a capture date before 1990 is refused.
    TypeCell(f->vaSpread1, Ryo_G_Kekka_T::ColHeadBody, 1, QStringLiteral("9999.9"));
    TypeCell(f->vaSpread1, Ryo_G_Kekka_T::ColCaught, 1, QStringLiteral("1989/12/31"));
    boxes.clear();
    f->Command1[0]->click();
    ASSERT_GE(boxes.count(), 1);
    EXPECT_EQ(firstText(boxes), QStringLiteral("データが正しくありません。"));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_両爬哺調査結果T")), 0);
    // The day after the refused one is the first that is accepted, which fixes the limit exactly.
    TypeCell(f->vaSpread1, Ryo_G_Kekka_T::ColCaught, 1, QStringLiteral("1990/01/01"));
    boxes.clear();
    f->Command1[0]->click();
    EXPECT_EQ(boxes.count(), 0) << firstText(boxes).toStdString();
    EXPECT_NEAR(vb::CDbl(scalar(QStringLiteral("SELECT 頭胴長 FROM T_両爬哺調査結果T"))), 9999.9, 1e-9);
}

TEST_F(AmphibianResultsTest, StoredMeasurementsRoundTripUnchanged)
{
    amphDistrict(1, {1});
    const long a = storedPlacement(1, 1, 1, QStringLiteral("RHT0001"));
    storedTrapResult(a, QStringLiteral("アカネズミ"), QStringLiteral("RHT0001"));
    // The values are written straight into the single stored row, one for each special meaning and
    // two plain ones, so that reading is tested apart from typing.
    exec(QStringLiteral("UPDATE T_両爬哺調査結果T SET 頭胴長 = 0, 尾長 = 99999.9, 後趾長 = -2.5, 耳長 = 5, 体重 = 12.3, 目録階層コード = 1, 種コード = 123456"));
    ScriptedMessages quiet;
    auto* f = open<Ryo_G_Kekka_T>(false);
    const QStringList shown = {QStringLiteral("-"), QStringLiteral("NG"), QStringLiteral("(2.5)"), QStringLiteral("5.0"), QStringLiteral("12.3")};
    // The five measurements stand in neighbouring columns starting at ColHeadBody, in the order of
    // the list.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(f->vaSpread1->GetText(Ryo_G_Kekka_T::ColHeadBody + i, 1), shown[i]) << i;
    // The name is retyped (typing goes on after the name) and the row saved:
    // values and species codes stay.
    TypeCell(f->vaSpread1, Ryo_G_Kekka_T::ColName, 1, QStringLiteral("の仲間"));
    f->Command1[0]->click();
    auto rs = db.input().OpenRecordset(QStringLiteral("SELECT 頭胴長, 尾長, 後趾長, 耳長, 体重, 目録階層コード, 種コード, 種名 FROM T_両爬哺調査結果T"), kRsReadOnly);
    ASSERT_FALSE(rs->Eof());
    const double expected[5] = {0, 99999.9, -2.5, 5, 12.3};
    // Saving translates the shown texts back, so a dash must return to 0 and NG to 99999.9 exactly
    // as they were stored.
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(rs->Fields(i).Dbl(), expected[i], 1e-9) << i;
    EXPECT_EQ(rs->Fields(5).Lng(), 1);
    EXPECT_EQ(rs->Fields(6).Lng(), 123456);
    EXPECT_EQ(rs->Fields(7).StrOr(), QStringLiteral("アカネズミの仲間"));
    // Exactly one row: the save changed the stored row and did not add a second one.
    rs->MoveNext();
    EXPECT_TRUE(rs->Eof());
}

// --------------------------------------------------------------------------
// Field-sign results

TEST_F(AmphibianResultsTest, TheClassChoosesTheMethodAndStateLists)
{
    amphDistrict(1, {}, {1});
    ScriptedMessages quiet;
    auto* f = open<Ryo_G_Kekka_F>(false);
    ASSERT_EQ(f->SS_Kasyo->MaxRows(), 1);
    TypeCell(f->vaSpread1, Ryo_G_Kekka_F::ColName, 1, QStringLiteral("ニホンアマガエル"));
    ChooseCell(f->vaSpread1, Ryo_G_Kekka_F::ColClass, 1, 0);
    // A method is chosen under the first class so that the change of class has something to clear.
    // A position kept from the old list would mean a different method in the new one.
    ChooseCell(f->vaSpread1, Ryo_G_Kekka_F::ColMethod, 1, 0);
    ASSERT_EQ(f->vaSpread1->ComboCurSelAt(Ryo_G_Kekka_F::ColMethod, 1), 0);
    // 哺乳類: only the methods and states flagged 哺, and the method is cleared.
    ChooseCell(f->vaSpread1, Ryo_G_Kekka_F::ColClass, 1, 2);
    EXPECT_EQ(f->vaSpread1->ComboCurSelAt(Ryo_G_Kekka_F::ColMethod, 1), -1);
    QStringList methods, states;
    const auto& confirm = MasterCacheLists.観察内容確認マスタ;
    // The expected lists are built from the masters by the mammal flags and keep the master's
    // order, since the combo boxes are compared entry by entry.
    for (int i = 1; i <= UBound(confirm); ++i)
        if (confirm[i].哺) methods << confirm[i].観察内容確認;
    const auto& stateList = MasterCacheLists.観察内容状態マスタ;
    for (int i = 1; i <= UBound(stateList); ++i)
        if (stateList[i].Flag5) states << stateList[i].Name;
    EXPECT_EQ(f->vaSpread1->ComboListAt(Ryo_G_Kekka_F::ColMethod, 1), methods);
    EXPECT_EQ(f->vaSpread1->ComboListAt(Ryo_G_Kekka_F::ColState, 1), states);
    // These fixed entries make sure the flags really filter: comparing the two lists alone would
    // also hold if every entry carried the flag.
    EXPECT_TRUE(states.contains(QStringLiteral("古い")));
    EXPECT_FALSE(states.contains(QStringLiteral("幼生")));
    EXPECT_FALSE(methods.contains(QStringLiteral("抜け殻")));
    // The chosen entries are stored by their codes; no method is Null, no state -1.
    const int method = static_cast<int>(methods.indexOf(QStringLiteral("死体")));
    ASSERT_GE(method, 0);
    ChooseCell(f->vaSpread1, Ryo_G_Kekka_F::ColMethod, 1, method);
    ChooseCell(f->vaSpread1, Ryo_G_Kekka_F::ColState, 1, static_cast<int>(states.indexOf(QStringLiteral("古い"))));
    TypeCell(f->vaSpread1, Ryo_G_Kekka_F::ColCount, 1, QStringLiteral("2"));
    // Row 2 is saved without a method or state, to see what is stored for no choice.
    TypeCell(f->vaSpread1, Ryo_G_Kekka_F::ColName, 2, QStringLiteral("タヌキ"));
    TypeCell(f->vaSpread1, Ryo_G_Kekka_F::ColCount, 2, QStringLiteral("1"));
    ChooseCell(f->vaSpread1, Ryo_G_Kekka_F::ColClass, 2, 2);
    {
        ScriptedMessages boxes;
        f->Command1[0]->click();
        EXPECT_EQ(boxes.count(), 0) << firstText(boxes).toStdString();
    }
    // The codes 4 and 6 are the master's own codes; a stored list position would change its
    // meaning with the class.
    EXPECT_EQ(count(QStringLiteral("SELECT 観察内容確認コード FROM T_両爬哺調査結果F WHERE 種名 = 'ニホンアマガエル'")), 4);
    EXPECT_EQ(count(QStringLiteral("SELECT 観察内容状態コード FROM T_両爬哺調査結果F WHERE 種名 = 'ニホンアマガエル'")), 6);
    // No choice is stored differently in the two columns: Null for the method and -1 for the
    // state.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_両爬哺調査結果F WHERE 種名 = 'タヌキ' AND 観察内容確認コード IS NULL AND 観察内容状態コード = -1")),
              1);
    // Shown again with the same choices.
    EXPECT_EQ(f->vaSpread1->ComboCurSelAt(Ryo_G_Kekka_F::ColMethod, 1), method);
    EXPECT_EQ(f->vaSpread1->GetText(Ryo_G_Kekka_F::ColState, 1), QStringLiteral("古い"));
    screenshot(f, QStringLiteral("Ryo_G_Kekka_F.png"));
}

TEST_F(AmphibianResultsTest, FieldSignRowsKeepTheirKeysWhenMoved)
{
    amphDistrict(1, {}, {1});
    // RHF0006 is the table's highest river key.
    exec(QStringLiteral("INSERT INTO T_両爬哺調査設定 (業務コード, 調査地区, 調査回) VALUES (1, 1, 1)"));
    // This row of another project sets the highest key, RHF0006, from which the new keys go on.
    exec(QStringLiteral("INSERT INTO T_両爬哺調査結果F (調査設定ID, 種名, GISリンクキー, 両爬哺分類コード, 個体数, 写真の有無, 標本の有無) "
                        "SELECT Max(調査設定ID), 'キツネ', 'RHF0006', 3, 1, 0, 0 FROM T_両爬哺調査設定"));
    ScriptedMessages quiet;
    auto* f = open<Ryo_G_Kekka_F>(false);
    for (const auto& [row, name] : {std::pair{1, "シマヘビ"}, std::pair{2, "カナヘビ"}}) {
        TypeCell(f->vaSpread1, Ryo_G_Kekka_F::ColName, row, QString::fromUtf8(name));
        TypeCell(f->vaSpread1, Ryo_G_Kekka_F::ColCount, row, QStringLiteral("1"));
        ChooseCell(f->vaSpread1, Ryo_G_Kekka_F::ColClass, row, 1);
    }
    f->Command1[0]->click();
    auto keyOf = [this](const char* name) {
        return vb::CStr(scalar(QStringLiteral("SELECT GISリンクキー FROM T_両爬哺調査結果F WHERE 種名 = ?"), {Value(QString::fromUtf8(name))}));
    };
    // Keys are handed out in the order of the grid rows: 0007 for the first, 0008 for the second.
    EXPECT_EQ(keyOf("シマヘビ"), QStringLiteral("RHF0007"));
    EXPECT_EQ(keyOf("カナヘビ"), QStringLiteral("RHF0008"));
    // Each result also carries the key of its round, RHR101, as amphDistrict made it for district
    // 1, round 1.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_両爬哺調査結果F WHERE GISリンクキー_回 = 'RHR101'")), 2);
    // Row 2 moved up and saved: each row keeps its key, the order follows the grid.
    f->vaSpread1->SetActiveCell(Ryo_G_Kekka_F::ColName, 2);
    // Command2[0] moves the active row up, so カナヘビ is now first. The save may change the order
    // number but not the key.
    f->Command2[0]->click();
    f->Command1[0]->click();
    EXPECT_EQ(keyOf("シマヘビ"), QStringLiteral("RHF0007"));
    EXPECT_EQ(keyOf("カナヘビ"), QStringLiteral("RHF0008"));
    EXPECT_EQ(count(QStringLiteral("SELECT 入力順2 FROM T_両爬哺調査結果F WHERE 種名 = 'カナヘビ'")), 1);
    EXPECT_EQ(f->vaSpread1->GetText(Ryo_G_Kekka_F::ColName, 1), QStringLiteral("カナヘビ"));
    EXPECT_EQ(f->vaSpread1->GetText(Ryo_G_Kekka_F::ColKey, 1), QStringLiteral("RHF0008"));
    // The deleted row is its own stored row.
    f->vaSpread1->SetActiveCell(Ryo_G_Kekka_F::ColName, 2);
    {
        ScriptedMessages boxes;
        // シマヘビ now stands in row 2. A delete that went by the order in which the rows were first
        // stored would take カナヘビ instead.
        boxes.answer(vbOK);
        f->Command1[2]->click();
    }
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_両爬哺調査結果F WHERE 種名 = 'シマヘビ'")), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_両爬哺調査結果F WHERE 種名 = 'カナヘビ'")), 1);
}

TEST_F(AmphibianResultsTest, TrapAndFieldSignShareTheRoundsSetting)
{
    amphDistrict(1, {1}, {1});
    // Storing the placement makes the round's setting, so it already exists when the field-sign
    // form saves. The save must use that one: a second setting for the round would separate its
    // trap and field-sign results.
    const long a = storedPlacement(1, 1, 1, QStringLiteral("RHT0001"));
    const long s = settingOf(1, 1);
    ScriptedMessages quiet;
    auto* f = open<Ryo_G_Kekka_F>(false);
    TypeCell(f->vaSpread1, Ryo_G_Kekka_F::ColName, 1, QStringLiteral("タヌキ"));
    TypeCell(f->vaSpread1, Ryo_G_Kekka_F::ColCount, 1, QStringLiteral("1"));
    ChooseCell(f->vaSpread1, Ryo_G_Kekka_F::ColClass, 1, 2);
    f->Command1[0]->click();
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_両爬哺調査設定")), 1);
    EXPECT_EQ(count(QStringLiteral("SELECT 調査設定ID FROM T_両爬哺調査結果F")), s);
    EXPECT_GT(a, 0);
}

TEST_F(AmphibianResultsTest, AUnitWhoseSettingCannotBeMadeLeavesThePreviousUnitChosen)
{
    amphDistrict(1, {}, {1, 2});
    // Only round 1 has a setting. Round 2 needs a new one as soon as it is chosen, and that is the
    // insert the trigger refuses.
    exec(QStringLiteral("INSERT INTO T_両爬哺調査設定 (業務コード, 調査地区, 調査回) VALUES (?, 1, 1)"), {Value(kProject)});
    exec(QStringLiteral("INSERT INTO T_両爬哺調査結果F (調査設定ID, 種名, 両爬哺分類コード, 個体数, 写真の有無, 標本の有無) "
                        "SELECT Max(調査設定ID), 'タヌキ', 3, 1, 0, 0 FROM T_両爬哺調査設定"));
    const long s1 = settingOf(1, 1);
    ScriptedMessages quiet;
    auto* f = open<Ryo_G_Kekka_F>(false);
    ASSERT_EQ(f->SS_Kasyo->MaxRows(), 2);
    // Created after the form has opened on round 1, so opening is not affected.
    rawSql(QStringLiteral("CREATE TRIGGER no_settings BEFORE INSERT ON T_両爬哺調査設定 BEGIN SELECT RAISE(ABORT, 'full'); END"));
    ScriptedMessages boxes;
    // Moving to row 2 makes the form switch units, which fails with a message, and the list goes
    // back to row 1.
    f->SS_Kasyo->SetActiveCell(ResultForm::UnitNumber, 2);
    EXPECT_GE(boxes.count(), 1);
    EXPECT_EQ(f->SS_Kasyo->ActiveRow(), 1);
    // SurveyContext is shared state that says which round is being edited. If it kept round 2
    // after the failure, the next save would file round 1's rows under the wrong round, which is
    // what the edit below tries out.
    EXPECT_EQ(SurveyContext.調査設定ID, s1);
    EXPECT_EQ(SurveyContext.調査回, 1);
    EXPECT_EQ(f->vaSpread1->GetText(Ryo_G_Kekka_F::ColName, 1), QStringLiteral("タヌキ"));
    // An edit saves under round 1's own setting still.
    TypeCell(f->vaSpread1, Ryo_G_Kekka_F::ColCount, 1, QStringLiteral("3"));
    f->Command1[0]->click();
    EXPECT_EQ(count(QStringLiteral("SELECT 個体数 FROM T_両爬哺調査結果F WHERE 調査設定ID = ?"), {Value(static_cast<int>(s1))}), 3);
}

TEST_F(AmphibianResultsTest, TheFieldMenuOpensTheThreeForms)
{
    ScriptedMessages boxes;
    amphDistrict(1, {1}, {1});
    stamp(QStringLiteral("T_両爬哺調査地区"));
    period(QStringLiteral("T_両爬哺時期設定"), 1, 1);
    stamp(QStringLiteral("T_両爬哺時期設定"));
    stamp(QStringLiteral("T_両爬哺調査回F"));
    stamp(QStringLiteral("T_両爬哺調査回T"));
    storedPlacement(1, 1, 1, QStringLiteral("RHT0001"));
    // Rows of the kinds table carry a setting number and no project number, so its update mark is
    // made with the setting's number.
    ASSERT_TRUE(MarkTableUpdated(QStringLiteral("T_両爬哺調査種類T"), settingOf(1, 1)));
    ASSERT_EQ(boxes.count(), 0) << firstText(boxes).toStdString();
    auto* m = open<Ryo_M_Genti>(false);
    for (const auto& [button, name] : {std::pair{3, "Ryo_G_Kekka_F"}, std::pair{5, "Ryo_G_Syurui"}, std::pair{4, "Ryo_G_Kekka_T"}}) {
        boxes.clear();
        // All three buttons must be open from the stored rounds and the placement; a disabled one
        // would ignore the click and only show up as a missing window.
        ASSERT_TRUE(m->Command1(button)->isEnabled()) << name;
        m->Command1(button)->click();
        QWidget* f = FindOpenForm(QString::fromLatin1(name));
        ASSERT_NE(f, nullptr) << name;
        EXPECT_FALSE(m->isEnabled()) << name;
        f->close();
        EXPECT_TRUE(m->isEnabled()) << name;
        EXPECT_EQ(boxes.count(), 0) << name << " " << firstText(boxes).toStdString();
    }
}

TEST_F(AmphibianResultsTest, ARightClickOnThePlacementGridCopiesItsCells)
{
    amphDistrict(1, {1});
    ScriptedMessages quiet;
    auto* f = open<Ryo_G_Syurui>(false);
    TypeCell(f->vaSpread1, Ryo_G_Syurui::ColBait, 1, QStringLiteral("ピーナッツ"));
    f->vaSpread1->SetActiveCell(Ryo_G_Syurui::ColBait, 1);
    // The clipboard is emptied first, so the text found at the end can only come from the copy
    // action.
    QApplication::clipboard()->clear();
    QMenu* m = fendle::test::RightClickCell(f->vaSpread1, Ryo_G_Syurui::ColBait, 1);
    ASSERT_NE(m, nullptr) << "a right click on the placement grid opens no menu";
    EXPECT_EQ(m->title(), QStringLiteral("編集"));
    ASSERT_NE(fendle::test::MenuAction(m, QStringLiteral("貼付け")), nullptr);
    ASSERT_NE(fendle::test::MenuAction(m, QStringLiteral("コピー")), nullptr);
    fendle::test::MenuAction(m, QStringLiteral("コピー"))->trigger();
    // The menu is hidden by hand because the action was triggered directly, not by clicking in the
    // menu.
    m->hide();
    // The text is trimmed because copied cells may end in a line break.
    EXPECT_EQ(QApplication::clipboard()->text().trimmed(), QStringLiteral("ピーナッツ"));
}

}  // namespace

namespace {

// A stored code that its list does not offer stays as stored when the unit
// is saved for another row's edit; a new class empties the method and state.
TEST_F(AmphibianResultsTest, CodesTheListsDoNotOfferStayAsStoredWhenAnotherRowIsSaved)
{
    amphDistrict(1, {1}, {1});
    // Trap results: 性別.
    const long a = storedPlacement(1, 1, 1, QStringLiteral("RHT0001"));
    storedTrapResult(a, QStringLiteral("アカネズミ"), QStringLiteral("RHT0001"));
    storedTrapResult(a, QStringLiteral("ヒミズ"), QStringLiteral("RHT0002"));
    // Code 9901 is not in the sex master, so the combo box has nothing to select and reports -1.
    exec(QStringLiteral("UPDATE T_両爬哺調査結果T SET 性別コード = 9901 WHERE 種名 = 'アカネズミ'"));
    {
        ScriptedMessages boxes;
        auto* f = open<Ryo_G_Kekka_T>(false);
        ASSERT_EQ(f->vaSpread1->GetText(Ryo_G_Kekka_T::ColName, 1), QStringLiteral("アカネズミ"));
        EXPECT_EQ(f->vaSpread1->ComboCurSelAt(Ryo_G_Kekka_T::ColSex, 1), -1);
        // Only row 2 is edited, but the whole unit is saved. Row 1 goes through the same save
        // showing no choice, and that must not replace its 9901 with -1.
        TypeCell(f->vaSpread1, Ryo_G_Kekka_T::ColName, 2, QStringLiteral("の仲間"));
        f->Command1[0]->click();
        ASSERT_EQ(boxes.count(), 0) << firstText(boxes).toStdString();
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_両爬哺調査結果T WHERE 種名 = 'ヒミズの仲間'")), 1);
        EXPECT_EQ(count(QStringLiteral("SELECT 性別コード FROM T_両爬哺調査結果T WHERE 種名 = 'アカネズミ'")), 9901);
        f->close();
    }
    // Field-sign results: 確認内容 and 状態, on a row left alone and on a row given another class.
    ASSERT_GT(settingOf(1, 1), 0);  // the round's one setting, made with the trap placement
    // The three rows play different parts: キツネ is left alone, タヌキ gets another class and イタチ gets
    // another count. All start with a method and a state that the lists do not offer.
    for (const char* name : {"キツネ", "タヌキ", "イタチ"})
        exec(QStringLiteral("INSERT INTO T_両爬哺調査結果F (調査設定ID, 種名, 両爬哺分類コード, 観察内容確認コード, 観察内容状態コード, 個体数, 写真の有無, "
                            "標本の有無) VALUES (?, ?, 3, 9902, 9903, 1, 0, 0)"),
             {Value(static_cast<int>(settingOf(1, 1))), Value(QString::fromUtf8(name))});
    ScriptedMessages boxes;
    auto* f = open<Ryo_G_Kekka_F>(false);
    ASSERT_EQ(f->vaSpread1->GetText(Ryo_G_Kekka_F::ColName, 3), QStringLiteral("イタチ"));
    EXPECT_EQ(f->vaSpread1->ComboCurSelAt(Ryo_G_Kekka_F::ColMethod, 1), -1);
    EXPECT_EQ(f->vaSpread1->ComboCurSelAt(Ryo_G_Kekka_F::ColState, 1), -1);
    ChooseCell(f->vaSpread1, Ryo_G_Kekka_F::ColClass, 2, 1);  // 爬虫類
    f->vaSpread1->SetActiveCell(Ryo_G_Kekka_F::ColCount, 3);
    // The old count is deleted first so that the typed 4 replaces the 1 rather than being added to
    // it.
    QTest::keyClick(f->vaSpread1, Qt::Key_Delete);
    TypeCell(f->vaSpread1, Ryo_G_Kekka_F::ColCount, 3, QStringLiteral("4"));
    f->Command1[0]->click();
    ASSERT_EQ(boxes.count(), 0) << firstText(boxes).toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT 個体数 FROM T_両爬哺調査結果F WHERE 種名 = 'イタチ'")), 4);
    // Joins class, method and state into one text so that a row is compared in one go. Null reads
    // as 0, so a method that was emptied appears as 0, and a missing row gives empty text.
    auto codes = [this](const char* name) {
        auto rs = db.input().OpenRecordset(QStringLiteral("SELECT 両爬哺分類コード, 観察内容確認コード, 観察内容状態コード FROM T_両爬哺調査結果F WHERE 種名 = ?"),
                                           kRsReadOnly, {Value(QString::fromUtf8(name))});
        return rs->Eof() ? QString() : QStringLiteral("%1:%2:%3").arg(rs->Fields(0).LngOr(0)).arg(rs->Fields(1).LngOr(0)).arg(rs->Fields(2).LngOr(0));
    };
    // The untouched row and the row with only a new count keep 9902 and 9903, although the form
    // showed both as having no choice.
    EXPECT_EQ(codes("キツネ"), QStringLiteral("3:9902:9903"));
    EXPECT_EQ(codes("イタチ"), QStringLiteral("3:9902:9903"));
    EXPECT_EQ(codes("タヌキ"), QStringLiteral("2:0:-1"));  // the new class's method and state are still to be chosen
}

}  // namespace
