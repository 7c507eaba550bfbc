// The flora result form of both editions as a person uses it: the stored
// rounds to choose from, the survey setting a choice makes, species rows
// typed, moved, saved and deleted with their map keys, the species picker,
// and failures that must leave the database as it was and the edits on screen.

#include "PlantFixture.h"
#include "entry/plants/PlantResultForm.h"
#include "foundation/InputAssist.h"
#include "platform/assist/SpeciesPicker.h"
#include "platform/ui/SpreadGrid.h"
#include "foundation/GridOps.h"
#include "support/GridTyping.h"
#include "support/GridColors.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace fendle;
using fendle::test::ScriptedMessages;
using fendle::test::TypeCell;

namespace {


// Seeds districts and rounds straight into the input database, opens the result form on them and
// compares what the form shows with what it wrote. open() inserts everything before show(), so the
// form finds its rounds as it opens. Tests then choose a round with pick(), type with typeRows()
// or retype(), and click the form's own buttons. stored() reaches the results through setting(),
// because result rows hang on 調査設定ID and not on district and round. checkKeys() is the common body
// of the river and dam key tests, which differ in the letter that starts the keys.
class FloraResultTest : public fendle::test::PlantFixture {
protected:
    // This runs after every test, also those that created no input assist, so the release has to
    // cope with there being none. It comes before the base fixture takes down what it owns.
    void TearDown() override
    {
        ReleaseInputAssist();
        PlantFixture::TearDown();
    }
    void district(int d, int river = kIshikari)
    {
        exec(QStringLiteral("INSERT INTO T_植物相調査地区 (業務コード, 調査地区, 河川コード, 地区番号) VALUES (?, ?, ?, ?)"),
             {Value(kProject), Value(d), Value(river), Value(QStringLiteral("St.%1").arg(d))});
    }
    // Here the map key is given by the caller. The result form builds its row keys on it, so
    // RSF0001 leads to RSF0001_RSO0001 for the first species.
    void round(int d, int r, const QString& key, int season = 1)
    {
        exec(QStringLiteral("INSERT INTO T_植物相調査回 (業務コード, 調査地区, 調査回, GISリンクキー, 季節コード) VALUES (?, ?, ?, ?, ?)"),
             {Value(kProject), Value(d), Value(r), Value(key), Value(season)});
    }
    // District 1 with rounds 1 and 3, district 2 with round 1; a period-only round is no result unit.
    Syo_G_Kekka_Sou* open(bool dam)
    {
        openProject(1, dam);
        // The first letter of each map key tells the edition: RSF0001 for a river project, DSF0001
        // for a dam project.
        const QString e = dam ? QStringLiteral("D") : QStringLiteral("R");
        district(1);
        district(2, kSorachi);
        round(1, 1, e + QStringLiteral("SF0001"), 1);
        round(1, 3, e + QStringLiteral("SF0003"), 2);
        round(2, 1, e + QStringLiteral("SF0002"), 77);  // no such season
        // Round 2 exists only as a period, with no row in T_植物相調査回. The result form must leave it
        // out, so the list goes from 1-1 straight to 1-3.
        exec(QStringLiteral("INSERT INTO T_植物時期設定 (業務コード, 調査回, 季節コード) VALUES (?, 2, 1)"), {Value(kProject)});
        return show<Syo_G_Kekka_Sou>(kStageField);
    }
    // Gives one text per list row, district-round:label, for example 1-3:初夏季[3]. Columns 1, 2 and
    // 4 of the list are read, and grid rows count from 1.
    static QStringList units(const Syo_G_Kekka_Sou* f)
    {
        QStringList out;
        for (int r = 1; r <= f->SS_Kai->MaxRows(); ++r)
            out << f->SS_Kai->GetText(1, r) + QLatin1Char('-') + f->SS_Kai->GetText(2, r) + QLatin1Char(':') + f->SS_Kai->GetText(4, r);
        return out;
    }
    // The argument is a row of the list, not a round number. With the rounds from open(), row 2 is
    // round 3 of district 1 and row 3 is round 1 of district 2. Moving the active cell is what
    // makes the form change rounds, and it may ask about unsaved rows first.
    static void pick(Syo_G_Kekka_Sou* f, int row) { f->SS_Kai->SetActiveCell(3, row); }
    // Saves three times and compares the keys after each: two new rows in round 1, one in round 3,
    // then one more plus a rename in round 1. p is the edition letter and must match the edition
    // the form was opened in.
    void checkKeys(Syo_G_Kekka_Sou* f, const QString& p)
    {
        typeRows(f, {QStringLiteral("ヨシ"), QStringLiteral("オギ")});
        TypeCell(f->vaSpread1, Syo_G_Kekka_Sou::ColRemarks, 2, QStringLiteral("群生"));
        // Two filled rows leave one empty row under them, where the next species is typed.
        EXPECT_EQ(f->vaSpread1->MaxRows(), 3);
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        const QString k1 = p + QStringLiteral("SF0001");
        // With p = R, k1 is RSF0001, so the first text becomes ヨシ|RSF0001_RSO0001|1|RSF0001. The
        // row key joins the round's key and a number of four digits.
        EXPECT_EQ(stored(1, 1), (QStringList{QStringLiteral("ヨシ|%1_%2SO0001|1|%1").arg(k1, p), QStringLiteral("オギ|%1_%2SO0002|2|%1").arg(k1, p)}));
        // The new key is also written back to the grid. A later save needs it there to recognise
        // the row as one that already has a key.
        EXPECT_EQ(f->vaSpread1->GetText(Syo_G_Kekka_Sou::ColKey, 1), k1 + QStringLiteral("_") + p + QStringLiteral("SO0001"));
        EXPECT_EQ(f->SS_Kai->RowBackColor(1), kStored);
        EXPECT_FALSE(f->Command1[0]->isEnabled());

        // Round 3 starts again at 0001 under its own key.
        pick(f, 2);
        typeRows(f, {QStringLiteral("ススキ")});
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        const QString k3 = p + QStringLiteral("SF0003");
        EXPECT_EQ(stored(1, 3), (QStringList{QStringLiteral("ススキ|%1_%2SO0001|1|%1").arg(k3, p)}));

        // A third row in round 1 takes 0003; the stored two keep theirs.
        pick(f, 1);
        TypeCell(f->vaSpread1, Syo_G_Kekka_Sou::ColName, 3, QStringLiteral("ツルヨシ"));
        retype(f->vaSpread1, Syo_G_Kekka_Sou::ColName, 1, QStringLiteral("ヨシ（改）"));
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        // Row 1 was renamed and still has 0001, which shows that the key belongs to the row and
        // does not depend on the name.
        EXPECT_EQ(stored(1, 1), (QStringList{QStringLiteral("ヨシ（改）|%1_%2SO0001|1|%1").arg(k1, p), QStringLiteral("オギ|%1_%2SO0002|2|%1").arg(k1, p),
                                             QStringLiteral("ツルヨシ|%1_%2SO0003|3|%1").arg(k1, p)}));
        screenshot(f, QStringLiteral("plants-flora-results-%1.png").arg(p == QStringLiteral("D") ? QStringLiteral("dam") : QStringLiteral("river")));
    }
    // Gives 0 when the round has no setting, which lets the tests check for a missing setting and
    // compare ids with the same call.
    long setting(int d, int r)
    {
        const Value v = db.input().Scalar(QStringLiteral("SELECT 調査設定ID FROM T_植物相調査設定 WHERE 業務コード = ? AND 調査地区 = ? AND 調査回 = ?"),
                                          {Value(kProject), Value(d), Value(r)});
        return v.isNull() ? 0 : vb::CLng(v);
    }
    // The stored rows of a round in order: name|key|入力順2|round key.
    QStringList stored(int d, int r)
    {
        QStringList out;
        // The order is 入力順3, then the position 入力順2, then 入力順1 to part rows that are equal in
        // both. The expected lists in the tests rely on this order.
        auto rs = db.input().OpenRecordset(QStringLiteral("SELECT 種名, 結果用GISリンクキー, 入力順2, GISリンクキー, 備考 FROM T_植物相調査結果 WHERE 調査設定ID = ? "
                                                          "ORDER BY 入力順3, 入力順2, 入力順1"),
                                           kRsReadOnly, {Value(static_cast<int>(setting(d, r)))});
        // Name and key go into one arg() call, so a percent sign inside a name could not be taken
        // for a placeholder.
        for (; !rs->Eof(); rs->MoveNext())
            out << QStringLiteral("%1|%2|%3|%4").arg(rs->Fields(0).StrOr(), rs->Fields(1).StrOr()).arg(rs->Fields(2).LngOr(0)).arg(rs->Fields(3).StrOr());
        return out;
    }
    // Opens the cell's editor, selects its text and types over it.
    static void retype(SpreadGrid* grid, int col, int row, const QString& text)
    {
        grid->SetActiveCell(col, row);
        grid->activateWindow();
        grid->setFocus();
        grid->SetEditMode(true);
        // The editor gets its focus through the event loop. Without this pass focusWidget() could
        // still return the grid or nothing.
        QApplication::processEvents();
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        // A failed ASSERT leaves only this helper. The calling test goes on with the cell
        // unchanged, so its later comparisons fail as well.
        ASSERT_NE(editor, nullptr);
        // Selecting everything first makes the typed text replace the old name instead of being
        // added to it.
        editor->selectAll();
        fendle::test::TypeText(editor, text);
        grid->SetEditMode(false);
        QApplication::processEvents();
    }
    // Fills the name column from row 1 down and leaves the other columns alone. In a round that
    // already has species it would type into their rows.
    void typeRows(Syo_G_Kekka_Sou* f, const QStringList& names)
    {
        for (int i = 0; i < names.size(); ++i) TypeCell(f->vaSpread1, Syo_G_Kekka_Sou::ColName, i + 1, names[i]);
    }
};

TEST_F(FloraResultTest, OnlyStoredRoundsAreListedAndChoosingOneMakesItsSetting)
{
    // The message script stands before the form opens, so a box shown during opening is counted
    // too.
    ScriptedMessages boxes;
    auto* f = open(false);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("植物相結果データ入力"));
    // A round without its season is listed by its number.
    EXPECT_EQ(units(f), (QStringList{QStringLiteral("1-1:春季[1]"), QStringLiteral("1-3:初夏季[3]"), QStringLiteral("2-1:1")}));
    // The first round is chosen at once: its setting exists, the round stays white.
    EXPECT_GT(setting(1, 1), 0);
    // Round 3 has not been chosen yet. Settings are made one at a time on choosing, not for the
    // whole list at opening.
    EXPECT_EQ(setting(1, 3), 0);
    // The chosen setting's id is shared through the global SurveyContext, so it has to follow the
    // selection.
    EXPECT_EQ(SurveyContext.調査設定ID, setting(1, 1));
    EXPECT_EQ(f->SS_Kai->RowBackColor(1), kWhite);
    EXPECT_EQ(f->Label2[2]->text(), QStringLiteral("石狩川"));
    pick(f, 3);
    EXPECT_GT(setting(2, 1), 0);
    EXPECT_EQ(f->Label2[2]->text(), QStringLiteral("空知川"));
    EXPECT_EQ(f->Label2[3]->text(), QStringLiteral("St.2"));
    // Two settings exist by now, but choosing a round must not create result rows.
    EXPECT_EQ(rows(QStringLiteral("T_植物相調査結果")), 0);
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(FloraResultTest, MapKeysAreNumberedPerRoundAndKeptOnReSave)
{
    ScriptedMessages boxes;
    checkKeys(open(false), QStringLiteral("R"));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(FloraResultTest, DamEditionKeysReadDsfAndDso)
{
    ScriptedMessages boxes;
    checkKeys(open(true), QStringLiteral("D"));
    EXPECT_EQ(boxes.count(), 0);
}

// Starts from rows written by SQL instead of saved by the form, so that keys and catalog codes are
// known beforehand and any change to them shows.
TEST_F(FloraResultTest, MovedRowsKeepTheirKeysAndCodesAndTakeTheirNewPositions)
{
    ScriptedMessages boxes;
    openProject(1, false);
    district(1);
    round(1, 1, QStringLiteral("RSF0001"));
    exec(QStringLiteral("INSERT INTO T_植物相調査設定 (業務コード, 調査地区, 調査回) VALUES (?, 1, 1)"), {Value(kProject)});
    // The id is given out by the database. Only one setting has been inserted, so the maximum is
    // that one.
    const long s = count(QStringLiteral("SELECT Max(調査設定ID) FROM T_植物相調査設定"));
    // In this seed a code of 0 and a layer of -1 stand for Null. The third species therefore has
    // neither, while the first two have codes 1001 and 1002 in layer 7.
    const std::vector<std::tuple<QString, QString, int, int>> seed = {{QStringLiteral("ヨシ"), QStringLiteral("RSF0001_RSO0001"), 1001, 7},
                                                                      {QStringLiteral("オギ"), QStringLiteral("RSF0001_RSO0002"), 1002, 7},
                                                                      {QStringLiteral("ススキ"), QStringLiteral("RSF0001_RSO0003"), 0, -1}};
    int pos = 1;
    for (const auto& [name, key, code, layer] : seed)
        exec(QStringLiteral("INSERT INTO T_植物相調査結果 (調査設定ID, 種名, 結果用GISリンクキー, 種コード, 目録階層コード, 入力順2, GISリンクキー) VALUES (?, ?, ?, ?, ?, ?, 'RSF0001')"),
             {Value(static_cast<int>(s)), Value(name), Value(key), code ? Value(code) : Value::null(), layer >= 0 ? Value(layer) : Value::null(), Value(pos++)});
    auto* f = show<Syo_G_Kekka_Sou>(kStageField);
    EXPECT_EQ(f->SS_Kai->RowBackColor(1), kStored);
    ASSERT_EQ(f->vaSpread1->DataRowCnt(), 3);
    // The cursor starts on the first row, which cannot move up but can move down.
    EXPECT_FALSE(f->Command2[0]->isEnabled());
    EXPECT_TRUE(f->Command2[1]->isEnabled());
    // Row 3 moves to the top; the name of row "ヨシ" changes.
    f->vaSpread1->SetActiveCell(Syo_G_Kekka_Sou::ColName, 3);
    EXPECT_TRUE(f->Command2[0]->isEnabled());
    EXPECT_EQ(f->vaSpread1->ActiveRow(), 3);
    EXPECT_TRUE(f->vaSpread1->isEnabled());
    // Each click moves the row up by one and the cursor goes with it: from row 3 to 2, then from 2
    // to 1. The second click would move another row if the cursor stayed behind.
    QTest::mouseClick(f->Command2[0], Qt::LeftButton);
    QTest::mouseClick(f->Command2[0], Qt::LeftButton);
    EXPECT_EQ(f->vaSpread1->GetText(Syo_G_Kekka_Sou::ColName, 1), QStringLiteral("ススキ"));
    // After the move the order is ススキ, ヨシ, オギ, so row 2 is the former first row with key
    // RSF0001_RSO0001.
    retype(f->vaSpread1, Syo_G_Kekka_Sou::ColName, 2, QStringLiteral("セイタカヨシ"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0);
    // Only the third field follows the screen order. ススキ is now at position 1 and still has 0003,
    // so links from the map to a species survive sorting.
    EXPECT_EQ(stored(1, 1), (QStringList{QStringLiteral("ススキ|RSF0001_RSO0003|1|RSF0001"), QStringLiteral("セイタカヨシ|RSF0001_RSO0001|2|RSF0001"),
                                         QStringLiteral("オギ|RSF0001_RSO0002|3|RSF0001")}));
    // The renamed row keeps its catalog codes until the name check runs again.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_植物相調査結果 WHERE 種名 = 'セイタカヨシ' AND 種コード = 1001 AND 目録階層コード = 7")), 1);
    // Missing codes must come back as Null and not as 0 after a round trip through the grid.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_植物相調査結果 WHERE 種名 = 'ススキ' AND 種コード Is Null AND 目録階層コード Is Null")), 1);
    // The save has to update the stored rows in place. Inserting the moved ones anew would give
    // more than three.
    EXPECT_EQ(rows(QStringLiteral("T_植物相調査結果")), 3);
}

TEST_F(FloraResultTest, EmptyNameAboveAFilledRowIsRefused)
{
    ScriptedMessages boxes;
    auto* f = open(false);
    TypeCell(f->vaSpread1, Syo_G_Kekka_Sou::ColName, 1, QStringLiteral("ヨシ"));
    // Row 2 has remarks but no name, and row 3 below it is filled, so the gap cannot be taken for
    // the end of the list.
    TypeCell(f->vaSpread1, Syo_G_Kekka_Sou::ColRemarks, 2, QStringLiteral("名前なし"));
    TypeCell(f->vaSpread1, Syo_G_Kekka_Sou::ColName, 3, QStringLiteral("オギ"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("データを入力して下さい。"));
    // The cursor goes to the row that needs a name, and nothing is stored, not even the valid row
    // 1 above it.
    EXPECT_EQ(f->vaSpread1->ActiveRow(), 2);
    EXPECT_EQ(rows(QStringLiteral("T_植物相調査結果")), 0);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
}

TEST_F(FloraResultTest, DeletingTheLastSpeciesRowRemovesTheSettingAndWhitensTheRound)
{
    ScriptedMessages boxes;
    auto* f = open(false);
    typeRows(f, {QStringLiteral("ヨシ"), QStringLiteral("オギ")});
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(stored(1, 1).size(), 2);
    // The id is kept so that the end of the test can tell a newly made setting from the old one.
    const long s = setting(1, 1);

    // An unsaved row goes from the grid only.
    TypeCell(f->vaSpread1, Syo_G_Kekka_Sou::ColName, 3, QStringLiteral("未保存"));
    f->vaSpread1->SetActiveCell(Syo_G_Kekka_Sou::ColName, 3);
    // The answer has to be queued before the click, because the question is asked and answered
    // while the click is being handled.
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("3行目を削除します。"));
    EXPECT_EQ(f->vaSpread1->DataRowCnt(), 2);
    EXPECT_EQ(rows(QStringLiteral("T_植物相調査結果")), 2);

    // Both passes delete row 1: once ヨシ is gone, オギ moves up into its place. That is why the
    // message names row 1 twice.
    for (int i = 0; i < 2; ++i) {
        f->vaSpread1->SetActiveCell(Syo_G_Kekka_Sou::ColName, 1);
        boxes.answer(vbOK);
        QTest::mouseClick(f->Command1[2], Qt::LeftButton);
        EXPECT_EQ(boxes.last().text, QStringLiteral("1行目を削除します。"));
    }
    EXPECT_EQ(rows(QStringLiteral("T_植物相調査結果")), 0);
    // Looks for the old id itself, so a setting made again for the same round could not hide one
    // that was left behind.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_植物相調査設定 WHERE 調査設定ID = ?"), {Value(static_cast<int>(s))}), 0);
    EXPECT_EQ(f->SS_Kai->RowBackColor(1), kWhite);
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    // A species typed again lands under a new setting of the same round.
    TypeCell(f->vaSpread1, Syo_G_Kekka_Sou::ColName, 1, QStringLiteral("カサスゲ"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(stored(1, 1), (QStringList{QStringLiteral("カサスゲ|RSF0001_RSO0001|1|RSF0001")}));
    EXPECT_NE(setting(1, 1), s);
}

TEST_F(FloraResultTest, DeletedRowNumbersAreNeverReused)
{
    ScriptedMessages boxes;
    auto* f = open(false);
    typeRows(f, {QStringLiteral("ヨシ"), QStringLiteral("オギ")});
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    // Read before the deletion, while オギ still holds the highest 入力順1. The row saved later must
    // get a higher value than this.
    const long last = count(QStringLiteral("SELECT Max(入力順1) FROM T_植物相調査結果"));
    f->vaSpread1->SetActiveCell(Syo_G_Kekka_Sou::ColName, 2);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    TypeCell(f->vaSpread1, Syo_G_Kekka_Sou::ColName, 2, QStringLiteral("ススキ"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_GT(count(QStringLiteral("SELECT Max(入力順1) FROM T_植物相調査結果")), last);
    // The map key of the deleted row is not handed out again either.
    EXPECT_EQ(stored(1, 1), (QStringList{QStringLiteral("ヨシ|RSF0001_RSO0001|1|RSF0001"), QStringLiteral("ススキ|RSF0001_RSO0002|2|RSF0001")}));
}

TEST_F(FloraResultTest, LeavingAChangedRoundAsksAndCancelKeepsTheRows)
{
    ScriptedMessages boxes;
    auto* f = open(false);
    typeRows(f, {QStringLiteral("ヨシ")});
    boxes.answer(vbCancel);
    // The question comes up inside this call. Cancel must put the list cursor back on row 1, or
    // the list would point at one round while the grid shows the species of another.
    pick(f, 2);
    EXPECT_EQ(boxes.last().title, QStringLiteral("保存確認"));
    EXPECT_EQ(f->SS_Kai->ActiveRow(), 1);
    EXPECT_EQ(f->vaSpread1->GetText(Syo_G_Kekka_Sou::ColName, 1), QStringLiteral("ヨシ"));
    boxes.answer(vbYes);
    pick(f, 2);
    EXPECT_EQ(f->SS_Kai->ActiveRow(), 2);
    EXPECT_EQ(stored(1, 1), (QStringList{QStringLiteral("ヨシ|RSF0001_RSO0001|1|RSF0001")}));
    EXPECT_EQ(f->SS_Kai->RowBackColor(1), kStored);
    // Round 3 has no species, so an empty grid shows that the rows of round 1 were not carried
    // over.
    EXPECT_EQ(f->vaSpread1->DataRowCnt(), 0);
}

// Makes a save fail by renaming a table away, once for the results and once for the settings. The
// second case matters because the save then fails before there is a setting for the results to
// hang on.
TEST_F(FloraResultTest, FailedSavesLeaveTheDatabaseAsItWasAndTheRowsOnScreen)
{
    struct Case {
        const char* name;
        QString table;
    };
    for (const Case& c : {Case{"result table", QStringLiteral("T_植物相調査結果")}, Case{"setting table", QStringLiteral("T_植物相調査設定")}}) {
        SCOPED_TRACE(c.name);
        ScriptedMessages boxes;
        auto* f = open(false);
        typeRows(f, {QStringLiteral("ヨシ"), QStringLiteral("オギ")});
        // The setting made on choosing the round is removed, so the save must make it again.
        if (c.table == QStringLiteral("T_植物相調査設定")) exec(QStringLiteral("DELETE FROM T_植物相調査設定"));
        // Counted before the rename, while the table can still be read by its name. The results
        // case finds the setting made at opening, the settings case finds none.
        const long settings = rows(QStringLiteral("T_植物相調査設定"));
        exec(QStringLiteral("ALTER TABLE ") + c.table + QStringLiteral(" RENAME TO 退避"));
        // "処理を再実行しますか？" is declined.
        for (int i = 0; i < 4; ++i) boxes.answer(vbNo);
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        // The table gets its name back before the checks, since they read it by that name.
        exec(QStringLiteral("ALTER TABLE 退避 RENAME TO ") + c.table);
        EXPECT_GE(boxes.count(), 1);
        EXPECT_EQ(rows(QStringLiteral("T_植物相調査結果")), 0);
        EXPECT_EQ(rows(QStringLiteral("T_植物相調査設定")), settings);
        EXPECT_TRUE(f->Command1[0]->isEnabled());
        EXPECT_EQ(f->vaSpread1->GetText(Syo_G_Kekka_Sou::ColName, 2), QStringLiteral("オギ"));
        // A key left on screen after a failed save would make the row look stored although no such
        // row exists.
        EXPECT_TRUE(f->vaSpread1->GetText(Syo_G_Kekka_Sou::ColKey, 1).isEmpty());
        // Once the table is back the same save goes through.
        boxes.clear();
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        EXPECT_EQ(boxes.count(), 0);
        EXPECT_EQ(stored(1, 1).size(), 2);
        f->close();
        // The form goes before the tables are emptied, so it never works on a project that is no
        // longer there.
        delete f;
        // open() inserts the same project, districts and rounds again in the next pass, so
        // everything is cleared here, from the results up to the project.
        for (const char* t : {"T_植物相調査結果", "T_植物相調査設定", "T_植物相調査回", "T_植物相調査地区", "T_植物時期設定", "T_調査対象河川流域", "T_調査基本情報"})
            exec(QStringLiteral("DELETE FROM ") + QString::fromUtf8(t));
    }
}

TEST_F(FloraResultTest, SpeciesPickerByCtrlEAlwaysAndOnEnteringOnlyWhenOn)
{
    // An ASSERT, because the calls below go through the InputAssist pointer that this creates.
    ASSERT_TRUE(CreateInputAssist(3));
    ScriptedMessages boxes;
    AppConfig.InpAssist = 0;
    auto* f = open(false);
    InputAssist->Pick(QStringLiteral("ヨシ"));
    // Entering the name cell only counts when the cursor comes from another cell, so it is moved
    // to the remarks first.
    f->vaSpread1->SetActiveCell(Syo_G_Kekka_Sou::ColRemarks, 1);
    f->vaSpread1->SetActiveCell(Syo_G_Kekka_Sou::ColName, 1);
    EXPECT_EQ(f->vaSpread1->GetText(Syo_G_Kekka_Sou::ColName, 1), QString());
    int key = Qt::Key_E;
    // The signal is sent directly. The 2 is the Ctrl bit of the shift state, so this stands for
    // Ctrl+E on the active name cell.
    Q_EMIT f->vaSpread1->KeyDown(key, 2);
    EXPECT_EQ(f->vaSpread1->GetText(Syo_G_Kekka_Sou::ColName, 1), QStringLiteral("ヨシ"));
    // A name put in by the picker has to count as an edit like a typed one, or it could not be
    // saved.
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    AppConfig.InpAssist = 1;
    InputAssist->Pick(QStringLiteral("オギ"));
    f->vaSpread1->SetActiveCell(Syo_G_Kekka_Sou::ColRemarks, 2);
    f->vaSpread1->SetActiveCell(Syo_G_Kekka_Sou::ColName, 2);
    EXPECT_EQ(f->vaSpread1->GetText(Syo_G_Kekka_Sou::ColName, 2), QStringLiteral("オギ"));
    // AppConfig is global and outlives this test, so the switch is turned off again.
    AppConfig.InpAssist = 0;
    EXPECT_EQ(boxes.count(), 0);
}

}  // namespace

namespace {

TEST_F(FloraResultTest, ARowCopiedAndPastedIsSavedAsARowOfItsOwn)
{
    ScriptedMessages boxes;
    auto* f = open(false);
    typeRows(f, {QStringLiteral("ヨシ"), QStringLiteral("オギ")});
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(stored(1, 1).size(), 2);
    // Row 1 copied whole and pasted onto the spare row.
    SpreadGrid* g = f->vaSpread1;
    // The block is given by two opposite corners, column 1 and ColLayer, both in row 1. The select
    // action then uses these four values, so they must be set first.
    g->SetCol(1);
    g->SetRow(1);
    g->SetCol2(Syo_G_Kekka_Sou::ColLayer);
    g->SetRow2(1);
    g->SetAction(ActionSelectBlock);
    ASSERT_TRUE(CopyGridSelection(g));
    g->SetActiveCell(1, 3);
    ASSERT_TRUE(PasteToGrid(g, QStringLiteral("MM")));
    ASSERT_EQ(g->GetText(Syo_G_Kekka_Sou::ColName, 3), QStringLiteral("ヨシ"));
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
    // The copy is stored as a third row with its own key 0003 and position 3. If it were saved
    // under the copied key, it would overwrite the first ヨシ or share its key.
    EXPECT_EQ(stored(1, 1), (QStringList{QStringLiteral("ヨシ|RSF0001_RSO0001|1|RSF0001"), QStringLiteral("オギ|RSF0001_RSO0002|2|RSF0001"),
                                         QStringLiteral("ヨシ|RSF0001_RSO0003|3|RSF0001")}));
}

}  // namespace
