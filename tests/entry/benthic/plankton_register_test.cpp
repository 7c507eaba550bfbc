// The plankton specimen register as a person uses it: the 18 columns of
// both editions, lines typed and saved (then read back), the checks in
// their order, a line moved up and saved in its new place, and the row
// delete by the line's own identity.

#include "entry/benthic/PlanktonSpecimenRegister.h"
#include "BenthicFixture.h"
#include "platform/db/Database.h"
#include "platform/ui/SpreadGrid.h"
#include "support/GridTyping.h"

#include <QPushButton>

using namespace fendle;
using fendle::test::ScriptedMessages;
using fendle::test::TypeCell;

namespace {

// Types lines into the register's grid SS1 or seeds them by SQL, saves or deletes through the
// buttons, and reads the table back in 整列番号 order. setUpProject has to run first: the lines refer
// to its two districts and two people, and the form looks up the river and the collector's
// organisation from them. A hidden column holds each line's identity, so equal lines can be told
// apart. The last tests look beyond the grid, at the table registry and at the date stamp a save
// leaves.
const QString kTable = QStringLiteral("T_プランクトン標本管理表");

class PlanktonRegisterTest : public fendle::test::BenthicFixture {
protected:
    // District d gets river code d * 100, so 湖心2 belongs to river 200. The differing codes and
    // organisations let a test see which entry a lookup used. The project is opened last, over the
    // finished rows.
    void setUpProject(bool dam)
    {
        for (int d : {1, 2})
            exec(QStringLiteral("INSERT INTO T_プランクトン調査地区 (業務コード, 調査地区, 河川コード, 地区番号) VALUES (?, ?, ?, ?)"),
                 {Value(kProject), Value(d), Value(d * 100), Value(QStringLiteral("湖心%1").arg(d))});
        exec(QStringLiteral("INSERT INTO T_調査担当者 (業務コード, 氏名, 所属, 整列番号) VALUES (?, '山田太郎', '湖沼調査', 1)"), {Value(kProject)});
        exec(QStringLiteral("INSERT INTO T_調査担当者 (業務コード, 氏名, 所属, 整列番号) VALUES (?, '佐藤花子', '水質研究所', 2)"), {Value(kProject)});
        open(7, dam);
    }
    // Writes a complete line straight to the table, without the form's checks or lookups. The
    // river code is fixed at 100, which fits district 1.
    void storedLine(const QString& number, int district, int order)
    {
        exec(QStringLiteral("INSERT INTO T_プランクトン標本管理表 (業務コード, 標本番号, 地区番号, 調査地区, 河川コード, 採集年月日1, 採集者氏名, 同定者氏名, "
                            "同定年月日1, 整列番号) VALUES (?, ?, ?, ?, 100, '2026/05/10', '山田太郎', '佐藤花子', '2026/06/01', ?)"),
             {Value(kProject), Value(number), Value(QStringLiteral("湖心%1").arg(district)), Value(district), Value(order)});
    }
    // A complete line typed into row r.
    static void typeLine(Ptn_Hyo_Kanri* f, int r, const QString& number, const QString& district)
    {
        // The river and the collector's organisation are left untyped, because the form fills them
        // in from the district and the collector.
        TypeCell(f->SS1, Ptn_Hyo_Kanri::ColSpecimen, r, number);
        TypeCell(f->SS1, Ptn_Hyo_Kanri::ColDistrict, r, district);
        TypeCell(f->SS1, Ptn_Hyo_Kanri::ColMethod, r, QStringLiteral("採水法・表層"));
        TypeCell(f->SS1, Ptn_Hyo_Kanri::ColDate1, r, QStringLiteral("2026/05/10"));
        TypeCell(f->SS1, Ptn_Hyo_Kanri::ColCollector, r, QStringLiteral("山田太郎"));
        TypeCell(f->SS1, Ptn_Hyo_Kanri::ColIdentifier, r, QStringLiteral("佐藤花子"));
        TypeCell(f->SS1, Ptn_Hyo_Kanri::ColIdentDate1, r, QStringLiteral("2026/06/01"));
    }
    // Holds the body shared by both editions; the flag decides which one is opened and whether the
    // river column should be hidden.
    void checkColumns(bool dam);
    // Gives number:order:district:river:method:organisation for each line. The river and
    // organisation are values the form looked up, so the list also proves that they were stored.
    QStringList storedLines()
    {
        QStringList out;
        RecordsetPtr rs;
        EXPECT_TRUE(OpenRecordset(kTable, rs,
                                  QStringLiteral("SELECT 標本番号, 整列番号, 調査地区, 河川コード, 方法, 採集者所属 FROM T_プランクトン標本管理表 WHERE 業務コード = ? "
                                                 "ORDER BY 整列番号"),
                                  false, kRsReadOnly, {Value(kProject)}));
        // The open may have failed with only a recorded failure, hence the test of rs. A Null
        // number prints as -9.
        for (; rs && !rs->Eof(); rs->MoveNext())
            out << QStringLiteral("%1:%2:%3:%4:%5:%6")
                       .arg(rs->Fields(0).StrOr())
                       .arg(rs->Fields(1).LngOr(-9))
                       .arg(rs->Fields(2).LngOr(-9))
                       .arg(rs->Fields(3).LngOr(-9))
                       .arg(rs->Fields(4).StrOr())
                       .arg(rs->Fields(5).StrOr());
        CloseRecordset(rs);
        return out;
    }
};

// The columns of an edition, a district's river and a collector's organisation.
void PlanktonRegisterTest::checkColumns(bool dam)
{
    setUpProject(dam);
    ScriptedMessages boxes;
    auto* f = show<Ptn_Hyo_Kanri>(kStageField);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("動植物プランクトン標本管理一覧表"));
    EXPECT_EQ(f->SS1->MaxCols(), 19);  // the 18 columns and the hidden identity
    // The river name is the one column whose visibility depends on the edition. The four checked
    // next are hidden in both.
    EXPECT_EQ(f->SS1->IsColHidden(Ptn_Hyo_Kanri::ColRiver), dam);
    for (int c : {static_cast<int>(Ptn_Hyo_Kanri::ColDate2), static_cast<int>(Ptn_Hyo_Kanri::ColIdentDate2), static_cast<int>(Ptn_Hyo_Kanri::ColListNo), static_cast<int>(Ptn_Hyo_Kanri::ColId)})
        EXPECT_TRUE(f->SS1->IsColHidden(c)) << c;
    EXPECT_EQ(f->SS1->HeaderText(0, Ptn_Hyo_Kanri::ColDate1), QStringLiteral("採集年月日"));
    EXPECT_EQ(f->SS1->HeaderText(0, Ptn_Hyo_Kanri::ColMethod), QStringLiteral("調査方法・採水層"));
    // Without lines: one empty row, nothing to save or delete.
    EXPECT_EQ(f->SS1->MaxRows(), 1);
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    // 湖心2 leads to river code 200, whose name is 浅川. The cell is filled in the dam edition too,
    // although its column is hidden there.
    TypeCell(f->SS1, Ptn_Hyo_Kanri::ColDistrict, 1, QStringLiteral("湖心2"));
    EXPECT_EQ(f->SS1->GetText(Ptn_Hyo_Kanri::ColRiver, 1), QStringLiteral("浅川"));
    // The organisation comes from the person's row in T_調査担当者. The second person is typed, so
    // taking the first entry would be noticed.
    TypeCell(f->SS1, Ptn_Hyo_Kanri::ColCollector, 1, QStringLiteral("佐藤花子"));
    EXPECT_EQ(f->SS1->GetText(Ptn_Hyo_Kanri::ColCollectorOrg, 1), QStringLiteral("水質研究所"));
    // Typing in the last row adds a new empty one below it.
    EXPECT_EQ(f->SS1->MaxRows(), 2);
    screenshot(f, dam ? QStringLiteral("Ptn_Hyo_Kanri_dam.png") : QStringLiteral("Ptn_Hyo_Kanri_river.png"));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(PlanktonRegisterTest, DamEditionHidesTheRiverName) { checkColumns(true); }

TEST_F(PlanktonRegisterTest, RiverEditionShowsTheRiverName) { checkColumns(false); }

TEST_F(PlanktonRegisterTest, LinesTypedInAreStoredAndAMovedLineTakesItsNewPlace)
{
    setUpProject(true);
    ScriptedMessages boxes;
    auto* f = show<Ptn_Hyo_Kanri>(kStageField);
    typeLine(f, 1, QStringLiteral("P-001"), QStringLiteral("湖心1"));
    typeLine(f, 2, QStringLiteral("P-002"), QStringLiteral("湖心2"));
    typeLine(f, 3, QStringLiteral("P-003"), QStringLiteral("湖心1"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << boxes.last().text.toStdString();
    // P-002 carries district 2 and river 200 where its neighbours carry 1 and 100, so the lookup
    // works per line and not once for the grid.
    EXPECT_EQ(storedLines(), (QStringList{QStringLiteral("P-001:1:1:100:採水法・表層:湖沼調査"), QStringLiteral("P-002:2:2:200:採水法・表層:湖沼調査"),
                                          QStringLiteral("P-003:3:1:100:採水法・表層:湖沼調査")}));
    EXPECT_TRUE(stamped(kTable));
    // The register has no species cells, so a save leaves both species columns Null.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_プランクトン標本管理表 WHERE 種名 IS NOT NULL OR 種コード IS NOT NULL")), 0);
    // Row 3 moved up and saved: stored with 整列番号 2, shown with 2 in its hidden column.
    f->SS1->SetActiveCell(Ptn_Hyo_Kanri::ColSpecimen, 3);
    // Command2[0] swaps the active line with the one above it. The table changes only with the
    // save that follows.
    QTest::mouseClick(f->Command2[0], Qt::LeftButton);
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    // P-003 goes from 3 to 2 and P-002 from 2 to 3. Their districts and rivers travel with them,
    // so whole lines were moved and not just the numbers.
    EXPECT_EQ(storedLines(), (QStringList{QStringLiteral("P-001:1:1:100:採水法・表層:湖沼調査"), QStringLiteral("P-003:2:1:100:採水法・表層:湖沼調査"),
                                          QStringLiteral("P-002:3:2:200:採水法・表層:湖沼調査")}));
    // The hidden list number is renewed by the save, so it agrees with the line's new place.
    EXPECT_EQ(f->SS1->GetText(Ptn_Hyo_Kanri::ColListNo, 2), QStringLiteral("2"));
    EXPECT_EQ(f->SS1->GetText(Ptn_Hyo_Kanri::ColSpecimen, 2), QStringLiteral("P-003"));
    EXPECT_EQ(boxes.count(), 0);
}

TEST_F(PlanktonRegisterTest, ChecksRunInOrderAndStopTheSave)
{
    setUpProject(true);
    // One case is a complete line with a single cell changed. The name is printed on failure,
    // since all cases share the same assertions.
    struct Case {
        const char* what;
        int col;         // the cell emptied or spoiled in a complete line
        QString value;
        QString message;
    };
    const QString required = QStringLiteral("データを入力して下さい。");
    // The limit is counted in bytes, with two for a full-width character. The first value has 16
    // of them, which makes 32 bytes against 30, so the message names 16 typed and 15 allowed.
    const std::vector<Case> cases = {
        {"specimen number over 30 bytes", Ptn_Hyo_Kanri::ColSpecimen, QStringLiteral("あいうえおかきくけこさしすせそた"),
         QStringLiteral("(16)文字のデータが入力されました。\r\n全角(15)文字に制限されています。")},
        {"an unlisted district", Ptn_Hyo_Kanri::ColDistrict, QStringLiteral("湖心9"), required},
        {"no collection date", Ptn_Hyo_Kanri::ColDate1, QString(), required},
        {"no identification date", Ptn_Hyo_Kanri::ColIdentDate1, QString(), required},
        {"no collector", Ptn_Hyo_Kanri::ColCollector, QString(), required},
        {"no identifier", Ptn_Hyo_Kanri::ColIdentifier, QString(), required},
    };
    // Every case gets its own form and message script, so no box or leftover text from one case
    // reaches the next.
    for (const Case& c : cases) {
        ScriptedMessages boxes;
        auto* f = show<Ptn_Hyo_Kanri>(kStageField);
        typeLine(f, 1, QStringLiteral("P-001"), QStringLiteral("湖心1"));
        // The line was complete before this, so the refusal can only come from this one cell.
        f->SS1->SetText(c.col, 1, c.value);
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        ASSERT_GE(boxes.count(), 1) << c.what;
        EXPECT_EQ(boxes.last().text, c.message) << c.what;
        // The cursor has to land on the spoiled cell. This tells apart the cases that share one
        // message text.
        EXPECT_EQ(f->SS1->ActiveCol(), c.col) << c.what;
        EXPECT_EQ(rows(kTable, kProject), 0) << c.what;
        // The refused line is still unsaved when the form closes, so an answer is ready for the
        // question about it.
        boxes.answer(vbYes);
        f->close();
    }
}

TEST_F(PlanktonRegisterTest, RowDeleteTakesTheLinesOwnRowAndAllDeletedLeavesNone)
{
    setUpProject(true);
    // Two stored lines alike in number and district, and a line whose district is gone.
    storedLine(QStringLiteral("P-001"), 1, 1);
    storedLine(QStringLiteral("P-001"), 1, 2);
    // This line has neither a district nor a river code. It must still be listed, with an empty
    // district cell, or the user could not remove it.
    exec(QStringLiteral("INSERT INTO T_プランクトン標本管理表 (業務コード, 標本番号, 調査地区, 整列番号) VALUES (?, 'P-009', NULL, 3)"), {Value(kProject)});
    ScriptedMessages boxes;
    auto* f = show<Ptn_Hyo_Kanri>(kStageField);
    ASSERT_EQ(f->SS1->DataRowCnt(), 3);
    EXPECT_EQ(f->SS1->GetText(Ptn_Hyo_Kanri::ColDistrict, 3), QString());
    // Row 2 is the second of the two equal lines.
    f->SS1->SetActiveCell(Ptn_Hyo_Kanri::ColSpecimen, 2);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(boxes.last().text, QStringLiteral("2行目を削除します。"));
    EXPECT_EQ(rows(kTable, kProject), 2);
    // The line with 整列番号 1 is still there. A delete by specimen number and district would have
    // taken both.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_プランクトン標本管理表 WHERE 整列番号 = 1")), 1);
    // The line without a district (a Null key) is deleted too.
    f->SS1->SetActiveCell(Ptn_Hyo_Kanri::ColSpecimen, 2);
    boxes.answer(vbOK);
    // In SQL a comparison with Null is not true, so a delete that matched on the district would
    // leave this line in the table.
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(rows(kTable, kProject), 1);
    f->SS1->SetActiveCell(Ptn_Hyo_Kanri::ColSpecimen, 1);
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    EXPECT_EQ(rows(kTable, kProject), 0);
    // With all lines gone the grid falls back to its single empty row.
    EXPECT_EQ(f->SS1->MaxRows(), 1);
    EXPECT_FALSE(f->Command1[2]->isEnabled());
    // A line typed and removed before any save touches no table.
    typeLine(f, 1, QStringLiteral("P-010"), QStringLiteral("湖心1"));
    boxes.answer(vbOK);
    QTest::mouseClick(f->Command1[2], Qt::LeftButton);
    // The save after the removal must not bring the typed line back.
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    EXPECT_EQ(rows(kTable, kProject), 0);
}

}  // namespace

namespace {

// Every table the plankton forms write has its registry number; the register
// names no species, so the name check has no row for it and the registry says so.
TEST_F(PlanktonRegisterTest, RegistryRowsOfThePlanktonTables)
{
    setUpProject(true);
    // Pairs each table with its expected species-check flag. Only the results table names species,
    // so it alone has 1.
    const std::vector<std::pair<QString, int>> tables = {{QStringLiteral("T_プランクトン調査結果"), 1}, {QStringLiteral("T_プランクトン調査回"), 0},
                                                         {QStringLiteral("T_プランクトン調査方法"), 0}, {QStringLiteral("T_プランクトン調査設定"), 0},
                                                         {kTable, 0},                                 {QStringLiteral("T_調査担当者一覧"), 0}};
    // Matched to the tables above by position: the first number, 3039, belongs to T_プランクトン調査結果.
    // The loop runs over the tables, so a table added there needs its number at the same place
    // here, or the read goes past the end.
    const std::vector<int> numbers = {3039, 3086, 3087, 3088, 3089, 3091};
    for (size_t i = 0; i < tables.size(); ++i) {
        const auto& [table, speciesCheck] = tables[i];
        EXPECT_EQ(vb::CLng(db.master().Scalar(QStringLiteral("SELECT テーブル番号 FROM テーブル名称マスタ WHERE テーブル名称 = ?"), {Value(table)})),
                  numbers[i])
            << table.toStdString();
        EXPECT_EQ(vb::CLng(db.master().Scalar(QStringLiteral("SELECT 種のチェックの有無 FROM テーブル名称マスタ WHERE テーブル名称 = ?"), {Value(table)})),
                  speciesCheck)
            << table.toStdString();
    }
    // The check settings agree with the flags: no row for the register with flag 0, one for the
    // results table with flag 1.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM エラーチェック設定 WHERE 結果テーブル = ?"), {Value(kTable)}), 0);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM エラーチェック設定 WHERE 結果テーブル = 'T_プランクトン調査結果'")), 1);
}

}  // namespace

namespace {

// The plankton register stamps its table only when a save writes a row: a
// save when no line holds data leaves the stamp of the last save.
TEST_F(PlanktonRegisterTest, ASaveThatWritesNoLineLeavesTheStamp)
{
    setUpProject(true);
    {
        // The inner block ends the June clock before the July one starts. The line and its stamp
        // are thus dated 1 June, and whatever is stamped later would carry July.
        fendle::test::FixedStampClock june(QDate(2026, 6, 1));
        storedLine(QStringLiteral("P-1"), 1, 1);
        stamp(kTable);
    }
    // Stays in force during the save below. If that save stamped the table, the day would read 1
    // July.
    fendle::test::FixedStampClock july(QDate(2026, 7, 1));
    ScriptedMessages boxes;
    auto* f = show<Ptn_Hyo_Kanri>(kStageField);
    ASSERT_EQ(f->SS1->GetText(Ptn_Hyo_Kanri::ColSpecimen, 1), QStringLiteral("P-1"));
    // Every cell of the line emptied, as the Delete key leaves them.
    for (int c = Ptn_Hyo_Kanri::ColSpecimen; c <= f->SS1->MaxCols(); ++c) {
        // Hidden cells are passed over because a user cannot reach them, so the line keeps its
        // hidden identity while its visible cells are emptied.
        if (f->SS1->IsColHidden(c) || f->SS1->GetText(c, 1).isEmpty()) continue;
        f->SS1->SetActiveCell(c, 1);
        f->SS1->SetText(c, 1, QString());
        // The text is set by code, so the change signal is sent by hand to let the form see the
        // edit.
        Q_EMIT f->SS1->Change(c, 1);
    }
    // Lets work that the form has queued run before its button is looked at.
    QApplication::processEvents();
    // Without this the test could pass for the wrong reason: a click on a disabled button saves
    // nothing and would leave the stamp alone too.
    ASSERT_TRUE(f->Command1[0]->isEnabled());
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    // The last box is read only when there is one, since the message is built for a count of 0 as
    // well.
    EXPECT_EQ(boxes.count(), 0) << (boxes.count() ? boxes.last().text.toStdString() : std::string());
    // An emptied line is skipped by the save and not treated as a delete: the stored row keeps its
    // number P-1.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_プランクトン標本管理表 WHERE 業務コード = ? AND 標本番号 = 'P-1'"), {Value(kProject)}), 1);
    EXPECT_EQ(rows(kTable, kProject), 1);
    // Nothing was written, so the day is still the one from the June block.
    EXPECT_EQ(stampDay(kTable), QDate(2026, 6, 1));
}

}  // namespace
