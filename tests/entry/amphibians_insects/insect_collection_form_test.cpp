// The insect collections and results as a person uses them: collections
// numbered above the round's highest, a deleted number never given again,
// kept by their number, the pitfall
// rule, the exact messages of the checks, a delete that takes the collection's
// results and setting (never another's), a failed save that keeps the grid;
// results shown per collection by method name and 箇所番号, duplicate names
// refused, and a renamed row deleted alone.

#include "AmphibianFixture.h"
#include "entry/amphibians_insects/InsectCollectionForm.h"
#include "entry/amphibians_insects/InsectResultForm.h"
#include "support/GridColors.h"
#include "support/GridTyping.h"

#include <QGroupBox>
#include <QPushButton>

using namespace fendle;
using fendle::test::ChooseCell;
using fendle::test::ScriptedMessages;
using fendle::test::TypeCell;

namespace {

// Drives the insect collection form and the insect result form through their grids and buttons,
// then reads the input database to see what was stored. The fixture lays down a project with its
// districts and survey rounds. Helpers either write rows by SQL before a form opens or type them
// into the open grid, and others read the tables back as short strings. Tests install the scripted
// message boxes before the form opens and queue an answer before a click that asks for one. Method
// names, codes and combo positions come from the shared MasterCacheLists, so expectations follow
// the loaded master.
class InsectCollectionTest : public fendle::test::AmphibianFixture {
protected:
    void SetUp() override
    {
        AmphibianFixture::SetUp();
        openProject(6);
        district(QStringLiteral("T_昆虫調査地区"), 1);
        district(QStringLiteral("T_昆虫調査地区"), 2);
        // Three rounds over two districts, which is why the round list is expected to have three
        // rows. The SQL helpers below fill only district 1, round 1, so the other two rounds stay
        // without collections.
        for (const auto& [d, r] : std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 1}})
            exec(QStringLiteral("INSERT INTO T_昆虫調査回 (業務コード, 調査地区, 調査回, 季節コード) VALUES (?, ?, ?, 1)"), {Value(kProject), Value(d), Value(r)});
    }
    // A stored collection of district 1, round 1 (method code, 箇所番号).
    void storedCollection(int number, int method, int spot, const QString& key)
    {
        // 整列番号 gets the same value as 採集番号. With numbers seeded from 1 without gaps, collection n
        // is then expected on grid row n, and the delete tests use the number as the row.
        exec(QStringLiteral("INSERT INTO T_昆虫調査採集 (業務コード, 調査地区, 調査回, 採集番号, GISリンクキー, 採集方法コード, 箇所番号, 調査年月日1, 整列番号) "
                            "VALUES (?, 1, 1, ?, ?, ?, ?, '2026-05-11', ?)"),
             {Value(kProject), Value(number), Value(key), Value(method), Value(spot), Value(number)});
    }
    // A result row under the setting of collection (1, 1, number); its setting id.
    int32_t storedResult(int number, const QString& name)
    {
        // The setting row is made only for the first result of a collection; a later call for the
        // same number finds it and adds its result under the same setting.
        if (count(QStringLiteral("SELECT Count(*) FROM T_昆虫調査設定 WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1 AND 採集番号 = ?"),
                  {Value(kProject), Value(number)}) == 0)
            exec(QStringLiteral("INSERT INTO T_昆虫調査設定 (業務コード, 調査地区, 調査回, 採集番号) VALUES (?, 1, 1, ?)"), {Value(kProject), Value(number)});
        // The INSERT above gives no 調査設定ID, so the id is read back by the collection's full key.
        // Results hang on this id and not on the collection number.
        const int32_t id = static_cast<int32_t>(vb::CLng(scalar(
            QStringLiteral("SELECT 調査設定ID FROM T_昆虫調査設定 WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1 AND 採集番号 = ?"), {Value(kProject), Value(number)})));
        exec(QStringLiteral("INSERT INTO T_昆虫調査結果 (調査設定ID, 種名, 個体数, 入力順2) VALUES (?, ?, 1, 1)"), {Value(id), Value(name)});
        return id;
    }
    // "採集番号:箇所番号:GISリンクキー" of district 1 round 1 in number order.
    QStringList storedCollections()
    {
        QStringList out;
        auto rs = db.input().OpenRecordset(
            QStringLiteral("SELECT 採集番号, 箇所番号, GISリンクキー FROM T_昆虫調査採集 WHERE 業務コード = ? AND 調査地区 = 1 AND 調査回 = 1 ORDER BY 採集番号"),
            kRsReadOnly, {Value(kProject)});
        for (; !rs->Eof(); rs->MoveNext())
            out << QStringLiteral("%1:%2:%3").arg(rs->Fields(0).LngOr(-1)).arg(rs->Fields(1).LngOr(-1)).arg(rs->Fields(2).StrOr());
        return out;
    }
    int methodIndex(const QString& name)
    {
        // The master array is read from entry 1 up to and including UBound, while combo positions
        // start at 0. A method in master entry 1 is therefore chosen with index 0, and callers
        // that need the master entry add 1 again.
        for (int i = 1; i <= UBound(MasterCacheLists.採集方法マスタ); ++i)
            if (MasterCacheLists.採集方法マスタ[i].採集方法 == name) return i - 1;
        // An unknown name marks the test as failed but does not stop it; the caller goes on with
        // -1, which is no position in the list.
        ADD_FAILURE() << name.toStdString();
        return -1;
    }
    // Fills a row the way a person would, method first. The order matters because choosing a
    // method applies the pitfall rule to the row's other cells. The end date is left empty unless
    // a test types one itself.
    void typeCollection(Kon_G_Hohou* f, int row, const QString& method, const QString& spot, const QString& from = QStringLiteral("2026/05/11"))
    {
        ChooseCell(f->vaSpread1, Kon_G_Hohou::ColMethod, row, methodIndex(method), true);
        TypeCell(f->vaSpread1, Kon_G_Hohou::ColSpot, row, spot);
        TypeCell(f->vaSpread1, Kon_G_Hohou::ColDateFrom, row, from);
    }
    // Text for failure output. The guard is needed because an assertion that expected a box can
    // fail with none shown, and first() must not be called on an empty list.
    static QString insectBoxText(const ScriptedMessages& boxes) { return boxes.count() ? boxes.calls().first().text : QString(); }
};

TEST_F(InsectCollectionTest, NewCollectionsNumberAboveTheHighestAndKeepTheirNumbersAndKeys)
{
    // The number is padded to four digits with zeros, so n = 3 gives the key RKN0003, the form in
    // which the expected list below writes its keys.
    for (int n = 1; n <= 4; ++n) storedCollection(n, 1, n, QStringLiteral("RKN%1").arg(n, 4, 10, QLatin1Char('0')));
    ScriptedMessages boxes;
    auto* f = open<Kon_G_Hohou>(false);
    ASSERT_EQ(f->SS_Kai->MaxRows(), 3);  // one row per district and round
    ASSERT_EQ(f->vaSpread1->DataRowCnt(), 4);
    // Nothing has been edited yet, so saving is off; the typing that follows has to switch it on.
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    // Rows 5 to 7 are the first free ones below the four stored collections. They get 箇所番号 10, 11
    // and 12, so each new row can be told apart in the stored list.
    for (int i = 0; i < 3; ++i) typeCollection(f, 5 + i, QStringLiteral("任意採集法"), QString::number(10 + i));
    // The first stored collection moves below the new ones on screen: it keeps its number and key.
    TypeCell(f->vaSpread1, Kon_G_Hohou::ColSpot, 1, QStringLiteral("21"));
    f->Command1_Click(0);
    ASSERT_EQ(boxes.count(), 0) << insectBoxText(boxes).toStdString();
    // The edited collection keeps number 1 and its key with the new 箇所番号 21, while the three new
    // ones take 5, 6 and 7, counted on from the highest stored number 4. The keys of the new rows
    // run on in the same way.
    EXPECT_EQ(storedCollections(), (QStringList{QStringLiteral("1:21:RKN0001"), QStringLiteral("2:2:RKN0002"), QStringLiteral("3:3:RKN0003"),
                                                QStringLiteral("4:4:RKN0004"), QStringLiteral("5:10:RKN0005"), QStringLiteral("6:11:RKN0006"),
                                                QStringLiteral("7:12:RKN0007")}));
    // The number given by the save is shown without reopening the form; the typed rows had no
    // number entered by hand.
    EXPECT_EQ(f->vaSpread1->GetText(Kon_G_Hohou::ColNumber, 7), QStringLiteral("7"));
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->SS_Kai->BackColorAt(3, 1), kStored);
    screenshot(f, QStringLiteral("Kon_G_Hohou.png"));
}

// Runs the same delete for a number in the middle and for the highest one, because only the second
// case tells a remembered number from a computed one.
TEST_F(InsectCollectionTest, DeletingACollectionTakesItsResultsAndSettingAndTheNextNumberFollows)
{
    // Deleting 6 or the highest (7): the next collection is 8 either way, a
    // deleted number is never given again; the results went with it.
    const struct {
        int deleted;
        int next;
    } cases[] = {{6, 8}, {7, 8}};
    // With 7 deleted the stored rows end at 6, so highest plus one would give 7 again; the
    // expected 8 shows that the deleted number still counts. With 6 deleted the highest is still
    // 7, and 8 follows either way.
    for (const auto& c : cases) {
        // Both cases share one database. All four tables are emptied, 未掲載採番 included, so that
        // nothing written by the first case can change the number expected in the second.
        exec(QStringLiteral("DELETE FROM T_昆虫調査採集"));
        exec(QStringLiteral("DELETE FROM T_昆虫調査結果"));
        exec(QStringLiteral("DELETE FROM T_昆虫調査設定"));
        exec(QStringLiteral("DELETE FROM 未掲載採番"));
        for (int n = 1; n <= 7; ++n) storedCollection(n, 1, n, QStringLiteral("RKN%1").arg(n, 4, 10, QLatin1Char('0')));
        // The setting ids are taken before the delete, because afterwards the deleted collection's
        // setting can no longer be looked up by its number. Collection 5 serves as the neighbour
        // whose result has to survive.
        const int32_t gone = storedResult(c.deleted, QStringLiteral("ナナホシテントウ"));
        const int32_t kept = storedResult(5, QStringLiteral("アキアカネ"));
        ScriptedMessages boxes;
        auto* f = open<Kon_G_Hohou>(false);
        ASSERT_EQ(f->vaSpread1->GetText(Kon_G_Hohou::ColNumber, c.deleted), QString::number(c.deleted));
        // Row delete works on the active row, so the cell must be set before the click. The
        // confirmation opens inside the click, so its answer has to be queued beforehand as well.
        f->vaSpread1->SetActiveCell(Kon_G_Hohou::ColSpot, c.deleted);
        boxes.answer(vbOK);
        f->Command1_Click(2);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, QStringLiteral("%1行目を削除します。").arg(c.deleted));
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_昆虫調査採集 WHERE 採集番号 = ?"), {Value(c.deleted)}), 0);
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_昆虫調査結果 WHERE 調査設定ID = ?"), {Value(gone)}), 0);
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_昆虫調査設定 WHERE 調査設定ID = ?"), {Value(gone)}), 0);
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_昆虫調査結果 WHERE 調査設定ID = ?"), {Value(kept)}), 1);
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_昆虫調査採集"), {}), 6);
        boxes.clear();
        // Six collections are left, which makes row 7 the first free row. 箇所番号 30 is used by no
        // seeded collection, so the query below can find the new one by it alone.
        typeCollection(f, 7, QStringLiteral("ライトトラップ法"), QStringLiteral("30"));
        f->Command1_Click(0);
        ASSERT_EQ(boxes.count(), 0) << insectBoxText(boxes).toStdString();
        EXPECT_EQ(vb::CLng(scalar(QStringLiteral("SELECT 採集番号 FROM T_昆虫調査採集 WHERE 箇所番号 = 30"))), c.next) << c.deleted;
        // The form goes before the message script it was opened under and before the next case
        // empties the tables.
        delete f;
    }
}

// Follows one number series through deletes, saves and reopened forms: 1 and 2 are given, 2 is
// deleted, 3 follows, 3 is deleted, and 4 follows in a newly opened form.
TEST_F(InsectCollectionTest, ADeletedHighestNumberIsNotGivenAgainAlsoAfterReopening)
{
    ScriptedMessages boxes;
    auto* f = open<Kon_G_Hohou>(false);
    typeCollection(f, 1, QStringLiteral("任意採集法"), QStringLiteral("1"));
    typeCollection(f, 2, QStringLiteral("任意採集法"), QStringLiteral("2"));
    f->Command1_Click(0);
    ASSERT_EQ(boxes.count(), 0) << insectBoxText(boxes).toStdString();
    ASSERT_EQ(f->vaSpread1->GetText(Kon_G_Hohou::ColNumber, 2), QStringLiteral("2"));
    // 行削除 of the highest (2), then a new collection: it gets 3 on screen and in the table.
    const auto deleteRow = [&](int row) {
        f->vaSpread1->SetActiveCell(Kon_G_Hohou::ColSpot, row);
        boxes.answer(vbOK);
        f->Command1_Click(2);
    };
    deleteRow(2);
    typeCollection(f, 2, QStringLiteral("ライトトラップ法"), QStringLiteral("5"));
    f->Command1_Click(0);
    // The one box is the confirmation of the delete; the save added none. The script is not
    // cleared in this test, so the count grows to two after the second delete.
    ASSERT_EQ(boxes.count(), 1) << insectBoxText(boxes).toStdString();
    EXPECT_EQ(f->vaSpread1->GetText(Kon_G_Hohou::ColNumber, 2), QStringLiteral("3"));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_昆虫調査採集 WHERE 箇所番号 = 5 AND 採集番号 = 3")), 1);
    // Closed and opened again: the highest (3) deleted, the next new one is 4.
    delete f;
    f = open<Kon_G_Hohou>(false);
    ASSERT_EQ(f->vaSpread1->GetText(Kon_G_Hohou::ColNumber, 2), QStringLiteral("3"));
    deleteRow(2);
    // Checked straight after the delete and with no save in between: the row delete writes to the
    // database by itself. The form can therefore be closed here and the number is still gone.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_昆虫調査採集 WHERE 採集番号 = 3")), 0);
    delete f;
    f = open<Kon_G_Hohou>(false);
    typeCollection(f, 2, QStringLiteral("ライトトラップ法"), QStringLiteral("6"));
    f->Command1_Click(0);
    ASSERT_EQ(boxes.count(), 2) << boxes.last().text.toStdString();
    EXPECT_EQ(f->vaSpread1->GetText(Kon_G_Hohou::ColNumber, 2), QStringLiteral("4"));
    // The rows come in number order, so last() is the highest one. section keeps the first two
    // parts and drops the key, leaving 4 for the number and 6 for the 箇所番号.
    EXPECT_EQ(storedCollections().last().section(u':', 0, 1), QStringLiteral("4:6"));
}

// Two pitfall rows are filled and then only the second changes its method, so the values of row 1
// show that the rule works row by row.
TEST_F(InsectCollectionTest, PitfallRuleOpensOnlyItsOwnRowsColumns)
{
    ScriptedMessages boxes;
    auto* f = open<Kon_G_Hohou>(false);
    typeCollection(f, 1, Kon_G_Hohou::kPitfall, QStringLiteral("1"));
    EXPECT_FALSE(f->vaSpread1->LockAt(Kon_G_Hohou::ColHabitat, 1));
    EXPECT_EQ(f->vaSpread1->BackColorAt(Kon_G_Hohou::ColTraps, 1), kWhite);
    ChooseCell(f->vaSpread1, Kon_G_Hohou::ColHabitat, 1, 2, true);
    TypeCell(f->vaSpread1, Kon_G_Hohou::ColTraps, 1, QStringLiteral("18"));
    // Row 2 first gets real values in both cells. Without them the checks after the change of
    // method could not tell an emptied cell from one that was never filled.
    typeCollection(f, 2, Kon_G_Hohou::kPitfall, QStringLiteral("2"));
    ChooseCell(f->vaSpread1, Kon_G_Hohou::ColHabitat, 2, 1, true);
    TypeCell(f->vaSpread1, Kon_G_Hohou::ColTraps, 2, QStringLiteral("9"));
    // Another method locks, paints and empties the row's two cells.
    ChooseCell(f->vaSpread1, Kon_G_Hohou::ColMethod, 2, methodIndex(QStringLiteral("ライトトラップ法")), true);
    EXPECT_TRUE(f->vaSpread1->LockAt(Kon_G_Hohou::ColHabitat, 2));
    EXPECT_EQ(f->vaSpread1->BackColorAt(Kon_G_Hohou::ColHabitat, 2), kCyan);
    EXPECT_EQ(f->vaSpread1->GetText(Kon_G_Hohou::ColTraps, 2), QString());
    // A combo cell is empty when its selection is -1; index 0 would be the first entry of the
    // list.
    EXPECT_EQ(f->vaSpread1->ComboCurSelAt(Kon_G_Hohou::ColHabitat, 2), -1);
    f->Command1_Click(0);
    ASSERT_EQ(boxes.count(), 0) << insectBoxText(boxes).toStdString();
    // Row 1 chose combo index 2, which is master entry 3 because the master counts from 1.
    const int habitat = MasterCacheLists.植生基本分類マスタ[3].植生基本分類コード;
    EXPECT_EQ(vb::CLng(scalar(QStringLiteral("SELECT 群落コード FROM T_昆虫調査採集 WHERE 箇所番号 = 1"))), habitat);
    EXPECT_EQ(vb::CLng(scalar(QStringLiteral("SELECT 回収個数 FROM T_昆虫調査採集 WHERE 箇所番号 = 1"))), 18);
    // The two emptied cells are stored differently: 群落コード becomes 0, while 回収個数 becomes Null.
    EXPECT_EQ(vb::CLng(scalar(QStringLiteral("SELECT 群落コード FROM T_昆虫調査採集 WHERE 箇所番号 = 2"))), 0);
    EXPECT_TRUE(scalar(QStringLiteral("SELECT 回収個数 FROM T_昆虫調査採集 WHERE 箇所番号 = 2")).isNull());
    // Reopened, the rule holds for each shown row.
    delete f;
    f = open<Kon_G_Hohou>(false);
    EXPECT_FALSE(f->vaSpread1->LockAt(Kon_G_Hohou::ColTraps, 1));
    EXPECT_EQ(f->vaSpread1->ComboCurSelAt(Kon_G_Hohou::ColHabitat, 1), 2);
    EXPECT_TRUE(f->vaSpread1->LockAt(Kon_G_Hohou::ColTraps, 2));
}

// Each case breaks one rule and names the message and the cell where the save has to stop. The
// first types a single row with 箇所番号 0, the second repeats 2 on row 2, and the third ends on 10
// May a period that starts on 11 May.
TEST_F(InsectCollectionTest, ChecksStopAtTheirCellWithTheirMessageAndStoreNothing)
{
    const struct {
        QString spot1, spot2, from2, to2;
        QString message;
        int row, col;
    } cases[] = {
        {QStringLiteral("0"), QString(), QString(), QString(), QStringLiteral("箇所番号は１以上を入力して下さい｡ "), 1, Kon_G_Hohou::ColSpot},
        {QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("2026/05/11"), QString(), QStringLiteral("箇所番号が重複しています｡ "), 2, Kon_G_Hohou::ColSpot},
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("2026/05/11"), QStringLiteral("2026/05/10"), QStringLiteral("期間の入力に不正があります。"), 2,
         Kon_G_Hohou::ColDateTo},
    };
    for (const auto& c : cases) {
        ScriptedMessages boxes;
        auto* f = open<Kon_G_Hohou>(false);
        typeCollection(f, 1, QStringLiteral("任意採集法"), c.spot1);
        // An empty string in a case means that the row or cell is left untouched, so the first
        // case has just one row and only the third has an end date.
        if (!c.spot2.isEmpty()) typeCollection(f, 2, QStringLiteral("任意採集法"), c.spot2, c.from2);
        if (!c.to2.isEmpty()) TypeCell(f->vaSpread1, Kon_G_Hohou::ColDateTo, 2, c.to2);
        f->Command1_Click(0);
        ASSERT_EQ(boxes.count(), 1) << c.message.toStdString();
        EXPECT_EQ(boxes.last().text, c.message);
        // The grid has to stand on the cell at fault. For the repeated 箇所番号 that is the later of
        // the two rows, not the first.
        EXPECT_EQ(f->vaSpread1->ActiveRow(), c.row) << c.message.toStdString();
        EXPECT_EQ(f->vaSpread1->ActiveCol(), c.col) << c.message.toStdString();
        // A refused save leaves the button on, so the person can correct the cell and save again;
        // the table stays empty even where row 1 alone was valid.
        EXPECT_TRUE(f->Command1[0]->isEnabled());
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_昆虫調査採集")), 0);
        delete f;
    }
    // Equal start and end dates pass.
    ScriptedMessages boxes;
    auto* f = open<Kon_G_Hohou>(false);
    typeCollection(f, 1, QStringLiteral("任意採集法"), QStringLiteral("1"));
    // The boundary of the period check: an end date on the start day itself is accepted, and only
    // an earlier one is refused.
    TypeCell(f->vaSpread1, Kon_G_Hohou::ColDateTo, 1, QStringLiteral("2026/05/11"));
    f->Command1_Click(0);
    EXPECT_EQ(boxes.count(), 0) << insectBoxText(boxes).toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_昆虫調査採集")), 1);
}

TEST_F(InsectCollectionTest, AFailedSaveReportsRollsBackAndKeepsTheGrid)
{
    storedCollection(1, 1, 1, QStringLiteral("RKN0001"));
    // The trigger refuses only the new row with 箇所番号 99, so the change of collection 1 from 1 to 5
    // is not refused itself. In SQLite, ABORT undoes just the failing statement and keeps the
    // transaction open, so the return to 1 has to come from the save's own rollback.
    rawSql(QStringLiteral("CREATE TRIGGER insect_refuse BEFORE INSERT ON T_昆虫調査採集 WHEN NEW.箇所番号 = 99 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    ScriptedMessages boxes;
    auto* f = open<Kon_G_Hohou>(false);
    TypeCell(f->vaSpread1, Kon_G_Hohou::ColSpot, 1, QStringLiteral("5"));
    typeCollection(f, 2, QStringLiteral("任意採集法"), QStringLiteral("99"));
    f->Command1_Click(0);
    EXPECT_GE(boxes.count(), 1);
    // Nothing of the save stays: the edit of collection 1 is rolled back, no stamp is left.
    EXPECT_EQ(storedCollections(), QStringList{QStringLiteral("1:1:RKN0001")});
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_データ更新日 WHERE テーブル番号 = ?"), {Value(tableNo(QStringLiteral("T_昆虫調査採集")))}), 0);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_EQ(f->vaSpread1->GetText(Kon_G_Hohou::ColSpot, 2), QStringLiteral("99"));
    // The new row must show no number, since none was stored for it; the typed 99 stays in place
    // for another try.
    EXPECT_EQ(f->vaSpread1->GetText(Kon_G_Hohou::ColNumber, 2), QString());
}

// ---------------------------------------------------------------------------
// Results

class InsectResultTest : public InsectCollectionTest {
protected:
    // "種名:個体数" of a collection's stored results in 入力順2 order.
    QStringList storedInsects(int number)
    {
        // A result row holds no collection number, so the way to it leads through the setting. The
        // query names the project and the number but no district or round, which is enough while
        // the helpers put their collections in one round.
        QStringList out;
        auto rs = db.input().OpenRecordset(QStringLiteral("SELECT R.種名, R.個体数 FROM T_昆虫調査結果 AS R INNER JOIN T_昆虫調査設定 AS S ON R.調査設定ID = S.調査設定ID "
                                                          "WHERE S.業務コード = ? AND S.採集番号 = ? ORDER BY R.入力順2"),
                                           kRsReadOnly, {Value(kProject), Value(number)});
        for (; !rs->Eof(); rs->MoveNext()) out << QStringLiteral("%1:%2").arg(rs->Fields(0).StrOr()).arg(rs->Fields(1).LngOr(-1));
        return out;
    }
};

TEST_F(InsectResultTest, UnitsAreCollectionsAndRowsCarryTheCollectionsKey)
{
    // The method code is written as the master position, combo index plus one, and the label check
    // below likewise reads entry 1 for code 1. The test thus relies on the first codes of the
    // master running like its positions.
    storedCollection(1, methodIndex(Kon_G_Hohou::kPitfall) + 1, 3, QStringLiteral("RKN0001"));
    storedCollection(2, 1, 1, QStringLiteral("RKN0002"));
    ScriptedMessages boxes;
    auto* f = open<Kon_G_Kekka>(false);
    ASSERT_EQ(f->SS_Kasyo->MaxRows(), 2);  // rounds without collections give no unit
    EXPECT_EQ(f->SS_Kasyo->GetText(6, 1), Kon_G_Hohou::kPitfall + QStringLiteral("3"));
    EXPECT_EQ(f->SS_Kasyo->GetText(6, 2), MasterCacheLists.採集方法マスタ[1].採集方法 + QStringLiteral("1"));
    TypeCell(f->vaSpread1, Kon_G_Kekka::ColName, 1, QStringLiteral("オオゴミムシ"));
    TypeCell(f->vaSpread1, Kon_G_Kekka::ColCount, 1, QStringLiteral("5"));
    TypeCell(f->vaSpread1, Kon_G_Kekka::ColName, 2, QStringLiteral("エンマコオロギ"));
    TypeCell(f->vaSpread1, Kon_G_Kekka::ColCount, 2, QStringLiteral("2"));
    f->Command1_Click(0);
    ASSERT_EQ(boxes.count(), 0) << insectBoxText(boxes).toStdString();
    EXPECT_EQ(storedInsects(1), (QStringList{QStringLiteral("オオゴミムシ:5"), QStringLiteral("エンマコオロギ:2")}));
    // The result rows carry the GISリンクキー of their collection, not one of their own, so both rows
    // are found under the same key.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_昆虫調査結果 WHERE GISリンクキー = 'RKN0001'")), 2);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_昆虫調査結果 WHERE 目録階層コード Is Null AND 種コード Is Null")), 2);
    EXPECT_EQ(f->SS_Kasyo->BackColorAt(4, 1), kStored);
    // Moved and saved, each stored row takes its new position and keeps its identity.
    const long first = vb::CLng(scalar(QStringLiteral("SELECT 入力順1 FROM T_昆虫調査結果 WHERE 種名 = 'オオゴミムシ'")));
    f->vaSpread1->SetActiveCell(Kon_G_Kekka::ColName, 1);
    // Button 1 moves the active row down: row 1 becomes row 2 of two. That is why the up button is
    // on afterwards and the down button is off.
    f->Command2_Click(1);
    // Pending events are worked off first, so that the state of the move buttons is read after the
    // grid has settled.
    QApplication::processEvents();
    EXPECT_TRUE(f->Command2[0]->isEnabled());
    EXPECT_FALSE(f->Command2[1]->isEnabled());
    f->Command1_Click(0);
    EXPECT_EQ(storedInsects(1), (QStringList{QStringLiteral("エンマコオロギ:2"), QStringLiteral("オオゴミムシ:5")}));
    EXPECT_EQ(vb::CLng(scalar(QStringLiteral("SELECT 入力順1 FROM T_昆虫調査結果 WHERE 種名 = 'オオゴミムシ'"))), first);
    screenshot(f, QStringLiteral("Kon_G_Kekka.png"));
}

TEST_F(InsectResultTest, DuplicateNamesAreRefusedAndNothingIsStored)
{
    storedCollection(1, 1, 1, QStringLiteral("RKN0001"));
    ScriptedMessages boxes;
    auto* f = open<Kon_G_Kekka>(false);
    for (int r = 1; r <= 3; ++r) {
        // The repeated name stands on rows 1 and 3 with another between them, so comparing
        // neighbours would not find it. The later of the two rows becomes the active one.
        TypeCell(f->vaSpread1, Kon_G_Kekka::ColName, r, r == 2 ? QStringLiteral("アキアカネ") : QStringLiteral("ナナホシテントウ"));
        TypeCell(f->vaSpread1, Kon_G_Kekka::ColCount, r, QStringLiteral("1"));
    }
    f->Command1_Click(0);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("種名が重複しています。"));
    EXPECT_EQ(f->vaSpread1->ActiveRow(), 3);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_昆虫調査結果")), 0);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
}

TEST_F(InsectResultTest, ARenamedRowIsDeletedAloneWhateverItsName)
{
    storedCollection(1, 1, 1, QStringLiteral("RKN0001"));
    ScriptedMessages boxes;
    auto* f = open<Kon_G_Kekka>(false);
    const QString names[] = {QStringLiteral("アキアカネ"), QStringLiteral("ナナホシテントウ"), QStringLiteral("O'Hara's ハチ")};
    // The count equals the row number, so the stored list shows which rows are left even when two
    // of them have the same name on screen.
    for (int r = 1; r <= 3; ++r) {
        TypeCell(f->vaSpread1, Kon_G_Kekka::ColName, r, names[r - 1]);
        TypeCell(f->vaSpread1, Kon_G_Kekka::ColCount, r, QString::number(r));
    }
    f->Command1_Click(0);
    ASSERT_EQ(boxes.count(), 0) << insectBoxText(boxes).toStdString();
    // Row 1 renamed to the name of row 2 (unsaved), then deleted: only its own stored row goes.
    TypeCell(f->vaSpread1, Kon_G_Kekka::ColName, 1, names[1]);
    f->vaSpread1->SetActiveCell(Kon_G_Kekka::ColName, 1);
    boxes.answer(vbOK);
    f->Command1_Click(2);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("1行目を削除します。"));
    // The counts 2 and 3 prove that the row first saved with count 1 is the one that went. A
    // delete by the name on screen would have taken the row with count 2.
    EXPECT_EQ(storedInsects(1), (QStringList{names[1] + QStringLiteral(":2"), names[2] + QStringLiteral(":3")}));
    // A name with apostrophes is deleted like any other.
    boxes.clear();
    // The rows moved up after the first delete, so the name with apostrophes, typed on row 3, is
    // now on row 2.
    f->vaSpread1->SetActiveCell(Kon_G_Kekka::ColName, 2);
    boxes.answer(vbOK);
    f->Command1_Click(2);
    EXPECT_EQ(storedInsects(1), QStringList{names[1] + QStringLiteral(":2")});
    EXPECT_EQ(f->vaSpread1->DataRowCnt(), 1);
}

TEST_F(InsectResultTest, DeletingTheLastRowRemovesTheSettingAndASaveMakesItAgain)
{
    storedCollection(1, 1, 1, QStringLiteral("RKN0001"));
    ScriptedMessages boxes;
    auto* f = open<Kon_G_Kekka>(false);
    TypeCell(f->vaSpread1, Kon_G_Kekka::ColName, 1, QStringLiteral("アキアカネ"));
    TypeCell(f->vaSpread1, Kon_G_Kekka::ColCount, 1, QStringLiteral("1"));
    f->Command1_Click(0);
    ASSERT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_昆虫調査設定")), 1);
    f->vaSpread1->SetActiveCell(Kon_G_Kekka::ColName, 1);
    boxes.answer(vbOK);
    f->Command1_Click(2);
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_昆虫調査結果")), 0);
    // The setting goes together with its last result, so no empty setting is left behind for the
    // collection.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_昆虫調査設定")), 0);
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    // The confirmation of the delete is dropped from the script, so the check for zero boxes below
    // speaks of the second save alone.
    boxes.clear();
    TypeCell(f->vaSpread1, Kon_G_Kekka::ColName, 1, QStringLiteral("モンシロチョウ"));
    TypeCell(f->vaSpread1, Kon_G_Kekka::ColCount, 1, QStringLiteral("2"));
    f->Command1_Click(0);
    ASSERT_EQ(boxes.count(), 0) << insectBoxText(boxes).toStdString();
    // The result is read through its setting, so finding it also proves that the save made a new
    // setting row.
    EXPECT_EQ(storedInsects(1), QStringList{QStringLiteral("モンシロチョウ:2")});
}

TEST_F(InsectResultTest, ListHeadingsAndACollectionOfAnUnknownMethodShowsNoLabel)
{
    // Both collections get a 箇所番号, 3 and 4, so the empty label of the first comes from its method
    // code and not from a missing number.
    storedCollection(1, 50, 3, QStringLiteral("RKN0001"));
    storedCollection(2, 1, 4, QStringLiteral("RKN0002"));
    ScriptedMessages boxes;
    auto* h = open<Kon_G_Hohou>(false);
    ASSERT_NE(h->findChild<QGroupBox*>(QStringLiteral("Frame1")), nullptr);
    EXPECT_EQ(h->findChild<QGroupBox*>(QStringLiteral("Frame1"))->title(), QStringLiteral("調査回選択"));
    auto* f = open<Kon_G_Kekka>(false);
    ASSERT_NE(f->findChild<QGroupBox*>(QStringLiteral("Frame3")), nullptr);
    EXPECT_EQ(f->findChild<QGroupBox*>(QStringLiteral("Frame3"))->title(), QStringLiteral("調査地区・調査回・調査方法選択"));
    ASSERT_EQ(f->SS_Kasyo->MaxRows(), 2);
    // Method code 50 is in no master row: no text, not the bare 箇所番号.
    EXPECT_EQ(f->SS_Kasyo->GetText(6, 1), QString());
    EXPECT_EQ(f->SS_Kasyo->GetText(6, 2), MasterCacheLists.採集方法マスタ[1].採集方法 + QStringLiteral("4"));
}

}  // namespace

namespace {

TEST_F(InsectCollectionTest, AnEnvironmentTheListDoesNotOfferStaysAsStoredUntilTheCellIsChanged)
{
    int32_t pitfall = -1;
    for (int i = 1; i <= UBound(MasterCacheLists.採集方法マスタ); ++i)
        if (MasterCacheLists.採集方法マスタ[i].採集方法 == Kon_G_Hohou::kPitfall) pitfall = MasterCacheLists.採集方法マスタ[i].採集方法コード;
    // Stops here if the master has no pitfall method, because the three collections seeded next
    // would otherwise carry the code -1 and the rule would not be met at all.
    ASSERT_NE(pitfall, -1);
    for (int n : {1, 2, 3}) storedCollection(n, pitfall, n, QStringLiteral("RKN000%1").arg(n));
    // An environment code brought in that the list does not offer.
    exec(QStringLiteral("UPDATE T_昆虫調査採集 SET 群落コード = 9901"));
    ScriptedMessages boxes;
    auto* f = open<Kon_G_Hohou>(false);
    // A stored code outside the list shows as no selection. On screen this looks like an empty
    // cell, so the save has to tell the two apart.
    for (int r : {1, 2, 3}) EXPECT_EQ(f->vaSpread1->ComboCurSelAt(Kon_G_Hohou::ColHabitat, r), -1) << r;
    // Delete empties the second; another method empties the third by the pitfall rule.
    f->vaSpread1->SetActiveCell(Kon_G_Hohou::ColHabitat, 2);
    f->vaSpread1->setFocus();
    QTest::keyClick(f->vaSpread1, Qt::Key_Delete);
    ChooseCell(f->vaSpread1, Kon_G_Hohou::ColMethod, 3, methodIndex(QStringLiteral("ライトトラップ法")), true);
    // A real click reaches the handler only if the button is enabled, so this also shows that the
    // Delete key and the change of method switched saving on.
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << insectBoxText(boxes).toStdString();
    auto habitatOf = [this](int n) { return vb::CLng(scalar(QStringLiteral("SELECT 群落コード FROM T_昆虫調査採集 WHERE 採集番号 = ?"), {Value(n)})); };
    // All three rows began with 9901. Row 1 was not touched and keeps it, row 2 was emptied by key
    // and row 3 by the rule, and both of these are stored as 0.
    EXPECT_EQ(habitatOf(1), 9901);
    EXPECT_EQ(habitatOf(2), 0);
    EXPECT_EQ(habitatOf(3), 0);
    EXPECT_NE(vb::CLng(scalar(QStringLiteral("SELECT 採集方法コード FROM T_昆虫調査採集 WHERE 採集番号 = 3"))), pitfall);
}

// A stored collection of another method than the pitfall one shows as a
// row whose method a person chose: the one pitfall rule locks and empties
// its 設置環境 and 回収個数 (colour included), whatever was stored there.
TEST_F(InsectCollectionTest, AStoredRowOfAnotherMethodShowsAsTheRuleLeavesAChosenOne)
{
    const QString light = QStringLiteral("ライトトラップ法");
    // The combo position plus one is the master entry, and the code is read from that entry
    // instead of being taken as equal to the position.
    const int lightCode = MasterCacheLists.採集方法マスタ[methodIndex(light) + 1].採集方法コード;
    storedCollection(1, lightCode, 1, QStringLiteral("RKN0001"));
    const int habitat = MasterCacheLists.植生基本分類マスタ[3].植生基本分類コード;
    exec(QStringLiteral("UPDATE T_昆虫調査採集 SET 群落コード = ?, 回収個数 = 5"), {Value(habitat)});
    ScriptedMessages boxes;
    auto* f = open<Kon_G_Hohou>(false);
    ASSERT_EQ(f->vaSpread1->GetText(Kon_G_Hohou::ColMethod, 1), light);
    typeCollection(f, 2, light, QStringLiteral("2"));
    for (int c : {int(Kon_G_Hohou::ColHabitat), int(Kon_G_Hohou::ColTraps)}) {
        SCOPED_TRACE(c);
        // Row 1 was read from the database and row 2 was typed, and both go through the same
        // checks, so any difference between the two ways shows with its row and column.
        for (int row : {1, 2}) {
            SCOPED_TRACE(row);
            EXPECT_TRUE(f->vaSpread1->LockAt(c, row));
            EXPECT_EQ(f->vaSpread1->BackColorAt(c, row), kCyan);
            EXPECT_EQ(f->vaSpread1->GetText(c, row), QString());
        }
    }
    EXPECT_EQ(f->vaSpread1->ComboCurSelAt(Kon_G_Hohou::ColHabitat, 1), -1);
    EXPECT_EQ(boxes.count(), 0) << insectBoxText(boxes).toStdString();
}

// A collection whose stored method the list does not offer keeps its stored
// 回収個数 on display and through a save of another cell; a method chosen
// then applies the pitfall rule (another method empties it).
TEST_F(InsectCollectionTest, TheRetrievedCountOfAnUnlistedMethodStaysUntilAMethodIsChosen)
{
    storedCollection(1, 77, 1, QStringLiteral("RKN0001"));
    exec(QStringLiteral("UPDATE T_昆虫調査採集 SET 回収個数 = 12"));
    ScriptedMessages boxes;
    auto* f = open<Kon_G_Hohou>(false);
    EXPECT_EQ(f->vaSpread1->ComboCurSelAt(Kon_G_Hohou::ColMethod, 1), -1);
    EXPECT_EQ(f->vaSpread1->GetText(Kon_G_Hohou::ColTraps, 1), QStringLiteral("12"));
    // An edit in an unrelated cell makes the form save the row, so the stored method and count
    // have to pass through a write without having been changed by anyone.
    TypeCell(f->vaSpread1, Kon_G_Hohou::ColRemarks, 1, QStringLiteral("再保存"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << insectBoxText(boxes).toStdString();
    const QString row = QStringLiteral("SELECT %1 FROM T_昆虫調査採集 WHERE 採集番号 = 1");
    EXPECT_EQ(vb::CLng(scalar(row.arg(QStringLiteral("採集方法コード")))), 77);
    const Value count = scalar(row.arg(QStringLiteral("回収個数")));
    // Null is ruled out before the value is turned into a number, so a lost count is reported in
    // words and the conversion never sees it.
    ASSERT_FALSE(count.isNull()) << "the stored 回収個数 was saved as Null";
    EXPECT_EQ(vb::CLng(count), 12);

    ChooseCell(f->vaSpread1, Kon_G_Hohou::ColMethod, 1, methodIndex(QStringLiteral("ライトトラップ法")), true);
    // The same count that was kept with the unlisted method is dropped once a listed method other
    // than the pitfall one is chosen, and the next save stores Null in its place.
    EXPECT_EQ(f->vaSpread1->GetText(Kon_G_Hohou::ColTraps, 1), QString());
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << insectBoxText(boxes).toStdString();
    EXPECT_TRUE(scalar(row.arg(QStringLiteral("回収個数"))).isNull());
}

}  // namespace
