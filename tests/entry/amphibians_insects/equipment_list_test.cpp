// The equipment lists of the amphibian and insect projects as a person uses
// them: opened from the planning menus, the required cells and the duplicate
// rule of each list, row 2 of 3 deleted with the numbers closing up (never a
// row of another project, never every row), and a failed save that keeps
// the grid.

#include "AmphibianFixture.h"
#include "entry/amphibians_insects/EquipmentLists.h"
#include "entry/common/StageMenu.h"
#include "foundation/UpdateNotices.h"
#include "support/GridTyping.h"

#include <QLabel>
#include <QPushButton>

using namespace fendle;
using fendle::test::ChooseCell;
using fendle::test::ScriptedMessages;
using fendle::test::TypeCell;

namespace {

// Drives the two equipment lists by menu clicks, typed cells and button clicks, then checks the
// grid and the database tables against each other. Rows go in through ryoRow or konRow, a click on
// Command1[0] saves them, Command1[2] deletes the active row, and storedEquipment reads back what
// reached the table. Message boxes are caught by a ScriptedMessages object that lives as long as
// the form under test. It is cleared before a click whose boxes are to be counted, and given its
// answer beforehand when the click will ask a question.
class EquipmentListTest : public fendle::test::AmphibianFixture {
protected:
    // "整列番号:text" of the project's stored rows in number order, text the column named.
    QStringList storedEquipment(const QString& table, const QString& column, int32_t project = kProject)
    {
        // Table and column names are joined into the text because SQL can bind values but not
        // identifiers; the project goes in as a parameter. A row without a number would read as
        // -1, and a Null text leaves nothing after the colon, as in "1:".
        QStringList out;
        auto rs = db.input().OpenRecordset(QStringLiteral("SELECT 整列番号, ") + column + QStringLiteral(" FROM ") + table +
                                               QStringLiteral(" WHERE 業務コード = ? ORDER BY 整列番号"),
                                           kRsReadOnly, {Value(project)});
        for (; !rs->Eof(); rs->MoveNext()) out << QStringLiteral("%1:%2").arg(rs->Fields(0).LngOr(-1)).arg(rs->Fields(1).StrOr());
        return out;
    }
    // Empty arguments leave their cell untouched, so a test can omit a required cell or fill a row
    // in two steps. Cells are typed from the method on to the note.
    void ryoRow(Ryo_CyosaHohou* f, int row, const QString& method, const QString& equipment, const QString& districts = QString(),
                const QString& rounds = QString(), const QString& note = QString())
    {
        const std::pair<int, QString> cells[] = {
            {Ryo_CyosaHohou::ColMethodText, method}, {Ryo_CyosaHohou::ColEquipment, equipment}, {Ryo_CyosaHohou::ColDistricts, districts}, {Ryo_CyosaHohou::ColRounds, rounds}, {Ryo_CyosaHohou::ColNote, note}};
        for (const auto& [col, text] : cells)
            if (!text.isEmpty()) TypeCell(f->vaSpread1, col, row, text);
    }
    // The method is a position in the combo list counted from 0, not the stored code, and -1
    // leaves the combo unchosen. Districts and rounds have no argument here; a test that needs
    // them types them itself.
    void konRow(Kon_CyosaHohou* f, int row, int method, const QString& equipment, const QString& spec, const QString& note = QString())
    {
        if (method >= 0) ChooseCell(f->vaSpread1, Kon_CyosaHohou::ColMethod, row, method);
        if (!equipment.isEmpty()) TypeCell(f->vaSpread1, Kon_CyosaHohou::ColEquipment, row, equipment);
        if (!spec.isEmpty()) TypeCell(f->vaSpread1, Kon_CyosaHohou::ColSpec, row, spec);
        if (!note.isEmpty()) TypeCell(f->vaSpread1, Kon_CyosaHohou::ColNote, row, note);
    }
    // Text for failure messages. Some callers expect one box and may have got none, so the empty
    // case is handled before first() is called, which must not be used on an empty list.
    static QString equipmentBoxText(const ScriptedMessages& boxes) { return boxes.count() ? boxes.calls().first().text : QString(); }
};

TEST_F(EquipmentListTest, PlanningMenusOpenTheListsAndClosingUntouchedAsksNothing)
{
    // The planning menu opens its steps once the project has its target rivers.
    exec(QStringLiteral("INSERT INTO T_調査対象河川流域 (業務コード, 河川コード, 整列番号) VALUES (?, 100, 1)"), {Value(kProject)});
    stamp(QStringLiteral("T_調査対象河川流域"));
    // Group 5 is the amphibian project and group 6 the insect project; both menus open their list
    // from the same button, number 7.
    for (int group : {5, 6}) {
        openProject(group);
        ScriptedMessages boxes;
        StageMenu* m = group == 5 ? static_cast<StageMenu*>(open<Ryo_M_Keikaku>(false, kStageInitial))
                                  : static_cast<StageMenu*>(open<Kon_M_Keikaku>(false, kStageInitial));
        ASSERT_TRUE(m->Command1(7)->isEnabled()) << group;
        m->Command1(7)->click();
        ASSERT_EQ(boxes.count(), 0) << equipmentBoxText(boxes).toStdString();
        const QString name = group == 5 ? QStringLiteral("Ryo_CyosaHohou") : QStringLiteral("Kon_CyosaHohou");
        // The form is looked up by its name among the open forms, and the cast gives null if that
        // form is not a ProjectListSheet.
        auto* f = qobject_cast<ProjectListSheet*>(FindOpenForm(name));
        ASSERT_NE(f, nullptr) << name.toStdString();
        EXPECT_EQ(f->windowTitle(), group == 5 ? QStringLiteral("両生類・爬虫類・哺乳類使用機材") : QStringLiteral("陸上昆虫使用調査機材"));
        // The menu is locked while its list is open; closing the list has to unlock it again,
        // which is checked at the end of the loop.
        EXPECT_FALSE(m->isEnabled());
        EXPECT_EQ(f->Label2[0]->text(), QString::number(kProject));
        // With nothing stored the grid holds just the blank entry row. With n rows it holds n + 1,
        // which is why later tests expect 4 for three stored rows.
        EXPECT_EQ(f->vaSpread1->MaxRows(), 1);
        // Save and delete both start disabled: an untouched list has nothing to write, and the
        // blank entry row is nothing to delete.
        EXPECT_FALSE(f->Command1[0]->isEnabled());
        EXPECT_FALSE(f->Command1[2]->isEnabled());
        // Column 7 holds the 整列番号 in both lists. It stays out of the user's sight, but the tests
        // read it to see which number a row carries.
        EXPECT_TRUE(f->vaSpread1->IsColHidden(7));
        if (group == 5) {
            EXPECT_TRUE(f->vaSpread1->IsColHidden(Ryo_CyosaHohou::ColClass));
            EXPECT_EQ(f->vaSpread1->HeaderText(0, Ryo_CyosaHohou::ColEquipment), QStringLiteral("使用機材(構造、規模、数等)"));
        } else {
            EXPECT_FALSE(f->vaSpread1->IsColHidden(Kon_CyosaHohou::ColMethod));
            // The shipped collection methods, in master order.
            const QStringList methods = f->vaSpread1->ComboListAt(Kon_CyosaHohou::ColMethod, 1);
            ASSERT_EQ(methods.size(), UBound(CollectionMethodCache()));
            EXPECT_EQ(methods.first(), QStringLiteral("任意採集法"));
            EXPECT_TRUE(methods.contains(QStringLiteral("ピットフォールトラップ法")));
            EXPECT_EQ(f->vaSpread1->HeaderText(0, Kon_CyosaHohou::ColSpec), QStringLiteral("構造、規格、数"));
        }
        // Closing may destroy the form, so f cannot be relied on afterwards. QPointer turns null
        // when its object is deleted, and the check accepts either a deleted or a hidden form.
        QPointer<ProjectListSheet> closed(f);
        f->close();
        EXPECT_EQ(boxes.count(), 0) << equipmentBoxText(boxes).toStdString();
        EXPECT_TRUE(!closed || !closed->isVisible());
        EXPECT_TRUE(m->isEnabled());
        m->close();
    }
}

TEST_F(EquipmentListTest, AmphibianListNeedsTheMethodAndRefusesRowsAlikeButForTheirNotes)
{
    ScriptedMessages boxes;
    auto* f = open<Ryo_CyosaHohou>(false, kStageInitial);
    // A row with equipment but no 調査手法.
    ryoRow(f, 1, QString(), QStringLiteral("シャーマントラップ 20個"), QStringLiteral("A-1"));
    // Typing into the blank entry row makes it a real row and adds a new blank one below it, so 1
    // becomes 2.
    EXPECT_EQ(f->vaSpread1->MaxRows(), 2);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("データを入力して下さい。"));
    // The refusal also moves the active cell to the missing entry, here the method of row 1, so
    // the user can type straight away.
    EXPECT_EQ(f->vaSpread1->ActiveCol(), Ryo_CyosaHohou::ColMethodText);
    EXPECT_EQ(f->vaSpread1->ActiveRow(), 1);
    TypeCell(f->vaSpread1, Ryo_CyosaHohou::ColMethodText, 1, QStringLiteral("トラップ法"));
    // Row 2 alike in 調査手法 … 調査回, other notes: refused.
    ryoRow(f, 2, QStringLiteral("トラップ法"), QStringLiteral("シャーマントラップ 20個"), QStringLiteral("A-1"), QString(), QStringLiteral("予備"));
    // Cleared so that the count below covers this click alone and not the earlier refusal.
    boxes.clear();
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.last().text, QStringLiteral("内容が重複している行があります。"));
    // The later of the two equal rows is the one pointed at. The blank row 3 is neither reported
    // as incomplete nor compared.
    EXPECT_EQ(f->vaSpread1->ActiveRow(), 2);
    // Row 1 is valid by itself, yet it is not stored either: a refused save writes no part of the
    // list.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_両爬哺調査手法")), 0);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    // Another round list makes it another row.
    TypeCell(f->vaSpread1, Ryo_CyosaHohou::ColRounds, 2, QStringLiteral("2"));
    boxes.clear();
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << equipmentBoxText(boxes).toStdString();
    EXPECT_FALSE(f->Command1[0]->isEnabled());
    EXPECT_EQ(storedEquipment(QStringLiteral("T_両爬哺調査手法"), QStringLiteral("特記事項")),
              (QStringList{QStringLiteral("1:"), QStringLiteral("2:予備")}));
    // Empty texts are stored as Null.
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_両爬哺調査手法 WHERE 整列番号 = 1 AND 調査回 Is Null AND 特記事項 Is Null AND 地区番号 = 'A-1'")),
              1);
    // After a successful save the grid row carries the number it was stored under, so a later save
    // or delete can start from it.
    EXPECT_EQ(f->vaSpread1->GetText(Ryo_CyosaHohou::ColOrder, 2), QStringLiteral("2"));
    EXPECT_TRUE(HasTableStamp(QStringLiteral("T_両爬哺調査手法"), kProject));
    screenshot(f, QStringLiteral("amphibian_equipment.png"));
}

TEST_F(EquipmentListTest, InsectListNeedsMethodEquipmentAndSpecification)
{
    openProject(6);
    ScriptedMessages boxes;
    auto* f = open<Kon_CyosaHohou>(false, kStageInitial);
    // Each case: one cell left out of row 1, the cell the refusal points at.
    const struct {
        int method;
        QString equipment, spec;
        int col;
    } cases[] = {{-1, QStringLiteral("捕虫網"), QStringLiteral("口径42cm"), Kon_CyosaHohou::ColMethod},
                 {0, QString(), QStringLiteral("口径42cm"), Kon_CyosaHohou::ColEquipment},
                 {0, QStringLiteral("捕虫網"), QString(), Kon_CyosaHohou::ColSpec}};
    for (const auto& c : cases) {
        // Going through 0 rows drops what the previous case typed. Typing adds to a cell's present
        // text, so without this the second case would still hold 捕虫網 from the first and nothing
        // would be missing.
        f->vaSpread1->SetMaxRows(0);
        f->vaSpread1->SetMaxRows(1);
        konRow(f, 1, c.method, c.equipment, c.spec);
        boxes.clear();
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 1) << c.col;
        EXPECT_EQ(boxes.last().text, QStringLiteral("データを入力して下さい。")) << c.col;
        EXPECT_EQ(f->vaSpread1->ActiveCol(), c.col);
        EXPECT_TRUE(f->Command1[0]->isEnabled()) << c.col;
        // Counted over the whole table, so a row written under any project would show up here.
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_昆虫調査方法規格")), 0) << c.col;
    }
    // Completed, with a second row of the pitfall method: saved with the methods' codes.
    TypeCell(f->vaSpread1, Kon_CyosaHohou::ColSpec, 1, QStringLiteral("口径42cm"));
    // The position is looked up by name rather than fixed, so the test does not depend on the
    // place of the method in the master. Row 2 exists already as the blank row below row 1.
    const int pitfall = static_cast<int>(f->vaSpread1->ComboListAt(Kon_CyosaHohou::ColMethod, 2).indexOf(QStringLiteral("ピットフォールトラップ法")));
    // indexOf gives -1 for an unknown name, which konRow would take as "leave the method
    // unchosen"; the test stops here instead of failing later on a missing method.
    ASSERT_GE(pitfall, 0);
    konRow(f, 2, pitfall, QStringLiteral("プラスチックコップ"), QStringLiteral("口径7cm 20個"), QStringLiteral("誘引餌なし"));
    // The separator is a full-width comma, and the query below expects it stored just as typed.
    TypeCell(f->vaSpread1, Kon_CyosaHohou::ColRounds, 2, QStringLiteral("1，2"));
    boxes.clear();
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << equipmentBoxText(boxes).toStdString();
    // Each entry is row number and method code. Row 1 was chosen at combo position 0 and is stored
    // with code 1, so the code and not the position reaches the table; the pitfall row has code 3.
    EXPECT_EQ(storedEquipment(QStringLiteral("T_昆虫調査方法規格"), QStringLiteral("採集方法コード")),
              (QStringList{QStringLiteral("1:1"), QStringLiteral("2:3")}));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_昆虫調査方法規格 WHERE 整列番号 = 2 AND 規格 = '口径7cm 20個' AND 調査回 = '1，2' "
                                   "AND 地区番号 Is Null AND 特記事項 = '誘引餌なし'")),
              1);
    EXPECT_TRUE(HasTableStamp(QStringLiteral("T_昆虫調査方法規格"), kProject));
    // Reopened: the methods shown by code.
    f->close();
    // The pointer is taken anew because the closed form may be gone. The new form has to turn the
    // stored code 3 back into the method's name.
    f = open<Kon_CyosaHohou>(false, kStageInitial);
    EXPECT_EQ(f->vaSpread1->GetText(Kon_CyosaHohou::ColMethod, 2), QStringLiteral("ピットフォールトラップ法"));
    EXPECT_EQ(f->vaSpread1->MaxRows(), 3);
    screenshot(f, QStringLiteral("insect_equipment.png"));
}

TEST_F(EquipmentListTest, SecondOfThreeDeletedLeavesOneAndTwoInBothLists)
{
    // Same numbers 1 to 3 under a second project: a delete or renumbering that filtered by 整列番号
    // alone would change these rows too.
    const int32_t other = 70007;
    for (int group : {5, 6}) {
        openProject(group);
        const QString table = group == 5 ? QStringLiteral("T_両爬哺調査手法") : QStringLiteral("T_昆虫調査方法規格");
        const QString column = group == 5 ? QStringLiteral("調査手法") : QStringLiteral("使用機材");
        SCOPED_TRACE(table.toStdString());
        // Another project's rows carry the same numbers.
        for (int n = 1; n <= 3; ++n)
            exec(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (業務コード, 整列番号, ") + column + QStringLiteral(") VALUES (?, ?, '他業務')"),
                 {Value(other), Value(n)});
        ScriptedMessages boxes;
        ProjectListSheet* f = nullptr;
        // The row helpers need the concrete form, the shared steps only the base class. One of ryo
        // and kon is set per pass, the other is null, and f points to the one that is set.
        auto* ryo = group == 5 ? open<Ryo_CyosaHohou>(false, kStageInitial) : nullptr;
        auto* kon = group == 6 ? open<Kon_CyosaHohou>(false, kStageInitial) : nullptr;
        f = ryo ? static_cast<ProjectListSheet*>(ryo) : static_cast<ProjectListSheet*>(kon);
        // The text 手法1 to 手法3 goes into the method cell of the amphibian list and the equipment
        // cell of the insect list. Both are column 2, so the same expected strings serve for both
        // passes. The insect rows also take combo positions 0 to 2.
        for (int r = 1; r <= 3; ++r) {
            if (ryo) ryoRow(ryo, r, QStringLiteral("手法%1").arg(r), QStringLiteral("機材"));
            else konRow(kon, r, r - 1, QStringLiteral("手法%1").arg(r), QStringLiteral("規格"));
        }
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 0) << equipmentBoxText(boxes).toStdString();
        // Closed and reopened so that the rows deleted below were loaded from the table, not just
        // typed.
        f->close();

        ryo = group == 5 ? open<Ryo_CyosaHohou>(false, kStageInitial) : nullptr;
        kon = group == 6 ? open<Kon_CyosaHohou>(false, kStageInitial) : nullptr;
        f = ryo ? static_cast<ProjectListSheet*>(ryo) : static_cast<ProjectListSheet*>(kon);
        ASSERT_EQ(f->vaSpread1->MaxRows(), 4);
        // Row 3 edited meanwhile: its edit waits for the next save.
        TypeCell(f->vaSpread1, 6, 3, QStringLiteral("未保存"));
        // The delete button works on the row of the active cell. This comes after the typing in
        // row 3, so that row 2 is the one chosen.
        f->vaSpread1->SetActiveCell(2, 2);
        boxes.clear();
        // The answer is queued before the click because the box is answered while the click is
        // still being handled.
        boxes.answer(vbCancel);
        QTest::mouseClick(f->Command1[2], Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.last().text, QStringLiteral("2行目を削除します。"));
        EXPECT_EQ(storedEquipment(table, column).size(), 3);
        boxes.clear();
        boxes.answer(vbOK);
        // A confirmed delete reaches the table at once, without a save. Of 1, 2, 3 the row 2 goes
        // and the old 3 becomes 2, both in the table and in the grid's hidden column 7.
        QTest::mouseClick(f->Command1[2], Qt::LeftButton);
        EXPECT_EQ(boxes.count(), 1) << equipmentBoxText(boxes).toStdString();
        EXPECT_EQ(storedEquipment(table, column), (QStringList{QStringLiteral("1:手法1"), QStringLiteral("2:手法3")}));
        EXPECT_EQ(storedEquipment(table, column, other).size(), 3);
        EXPECT_EQ(f->vaSpread1->MaxRows(), 3);
        EXPECT_EQ(f->vaSpread1->GetText(2, 2), QStringLiteral("手法3"));
        EXPECT_EQ(f->vaSpread1->GetText(7, 2), QStringLiteral("2"));
        // The renumbering of the old row 3 must not carry its unsaved note along; until the save
        // no row in the table has a note.
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM ") + table + QStringLiteral(" WHERE 特記事項 Is Not Null")), 0);
        // The pending edit saves onto its own row.
        boxes.clear();
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 0) << equipmentBoxText(boxes).toStdString();
        // The note was typed when this row was number 3. It must end up on number 2 together with
        // 手法3, which shows that the pending edit moved with its row.
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM ") + table + QStringLiteral(" WHERE 業務コード = ? AND 整列番号 = 2 AND ") + column +
                            QStringLiteral(" = '手法3' AND 特記事項 = '未保存'"),
                        {Value(kProject)}),
                  1);
        // A row typed and never saved goes from the grid only.
        if (ryo) ryoRow(ryo, 3, QStringLiteral("手法4"), QStringLiteral("機材"));
        else konRow(kon, 3, 3, QStringLiteral("手法4"), QStringLiteral("規格"));
        // Typing row 3 brought the grid to 4 rows; deleting it brings it back to 3, while the two
        // stored rows stay as they are.
        f->vaSpread1->SetActiveCell(2, 3);
        boxes.clear();
        boxes.answer(vbOK);
        QTest::mouseClick(f->Command1[2], Qt::LeftButton);
        EXPECT_EQ(f->vaSpread1->MaxRows(), 3);
        EXPECT_EQ(storedEquipment(table, column).size(), 2);
        f->close();
    }
}

// Lists written elsewhere (an imported data set) can carry a 整列番号 twice,
// or 0, or none. Each row shown is its own stored row: a save writes every
// row once over the row it shows (no copy added beside it), and a row delete
// removes the row it shows, never the other rows of its number.
TEST_F(EquipmentListTest, RowsOfARepeatedOrMissingNumberAreEachTheirOwnStoredRow)
{
    openProject(6);
    // In the first case the numbers are 1, 1, 2. Saving numbers the rows by position as 1, 2, 3,
    // and the star marks the edited third row. Deleting grid row 2 takes 白布 alone, although 捕虫網
    // has the same number, and コップ* closes up to 2.
    const struct {
        std::vector<std::pair<Value, QString>> stored;  // 整列番号, 使用機材 in insertion order
        int deleteRow;                                  // the grid row deleted after reopening
        // In the second case the numbers are 0, Null and 1. SQLite sorts Null before any number,
        // so the grid shows 空欄, 番号なし, 捕虫網, which is not the order of insertion. Grid row 1 is
        // therefore 空欄, and its deletion leaves 番号なし as 1 and 捕虫網* as 2.
        QStringList savedNames, afterDelete;            // 使用機材 stored, in 整列番号 order
    } cases[] = {
        {{{Value(1), QStringLiteral("捕虫網")}, {Value(1), QStringLiteral("白布")}, {Value(2), QStringLiteral("コップ")}},
         2,
         {QStringLiteral("1:捕虫網"), QStringLiteral("2:白布"), QStringLiteral("3:コップ*")},
         {QStringLiteral("1:捕虫網"), QStringLiteral("2:コップ*")}},
        {{{Value(0), QStringLiteral("番号なし")}, {Value(), QStringLiteral("空欄")}, {Value(1), QStringLiteral("捕虫網")}},
         1,
         {QStringLiteral("1:空欄"), QStringLiteral("2:番号なし"), QStringLiteral("3:捕虫網*")},
         {QStringLiteral("1:番号なし"), QStringLiteral("2:捕虫網*")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored[1].second.toStdString());
        exec(QStringLiteral("DELETE FROM T_昆虫調査方法規格"));
        // Method code 1 and 規格 '1式' fill the other required cells, and the differing equipment
        // names keep the rows from being duplicates, so the save below is not refused.
        for (const auto& [order, name] : c.stored)
            exec(QStringLiteral("INSERT INTO T_昆虫調査方法規格 (業務コード, 整列番号, 採集方法コード, 使用機材, 規格) VALUES (?, ?, 1, ?, '1式')"),
                 {Value(kProject), order, Value(name)});
        ScriptedMessages boxes;
        auto* f = open<Kon_CyosaHohou>(false, kStageInitial);
        ASSERT_EQ(f->vaSpread1->MaxRows(), 4);
        // The last row's equipment edited, then saved: three stored rows, numbered by position.
        TypeCell(f->vaSpread1, Kon_CyosaHohou::ColEquipment, 3, QStringLiteral("*"));  // typing goes on after the text
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 0) << equipmentBoxText(boxes).toStdString();
        // The full list is compared, so a copy added beside an original would show as a fourth
        // entry, and a row written over its neighbour as a missing name.
        EXPECT_EQ(storedEquipment(QStringLiteral("T_昆虫調査方法規格"), QStringLiteral("使用機材")), c.savedNames);
        f->close();

        // Stored again as found, reopened, and one row deleted: that row alone goes.
        exec(QStringLiteral("DELETE FROM T_昆虫調査方法規格"));
        for (const auto& [order, name] : c.stored)
            exec(QStringLiteral("INSERT INTO T_昆虫調査方法規格 (業務コード, 整列番号, 採集方法コード, 使用機材, 規格) VALUES (?, ?, 1, ?, '1式')"),
                 {Value(kProject), order, Value(name)});
        f = open<Kon_CyosaHohou>(false, kStageInitial);
        // The name is read from the grid before the delete, so the check below concerns the very
        // row the user saw at that position.
        const QString gone = f->vaSpread1->GetText(Kon_CyosaHohou::ColEquipment, c.deleteRow);
        TypeCell(f->vaSpread1, Kon_CyosaHohou::ColEquipment, 3, QStringLiteral("*"));  // typing goes on after the text
        f->vaSpread1->SetActiveCell(Kon_CyosaHohou::ColEquipment, c.deleteRow);
        boxes.clear();
        boxes.answer(vbOK);
        QTest::mouseClick(f->Command1[2], Qt::LeftButton);
        // The one box is the confirmation; a second would mean that the delete reported something.
        ASSERT_EQ(boxes.count(), 1) << equipmentBoxText(boxes).toStdString();
        // A delete by number would go wrong here: in the first case it would take both rows
        // numbered 1 and leave one row instead of two.
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_昆虫調査方法規格 WHERE 業務コード = ?"), {Value(kProject)}), 2);
        EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_昆虫調査方法規格 WHERE 使用機材 = ?"), {Value(gone)}), 0);
        // The pending edit then saves onto its own row; nothing else is added.
        boxes.clear();
        QTest::mouseClick(f->Command1[0], Qt::LeftButton);
        ASSERT_EQ(boxes.count(), 0) << equipmentBoxText(boxes).toStdString();
        EXPECT_EQ(storedEquipment(QStringLiteral("T_昆虫調査方法規格"), QStringLiteral("使用機材")), c.afterDelete);
        f->close();
    }
}

TEST_F(EquipmentListTest, FailedSaveKeepsTheGridAndWritesNothing)
{
    openProject(6);
    ScriptedMessages boxes;
    auto* f = open<Kon_CyosaHohou>(false, kStageInitial);
    konRow(f, 1, 1, QStringLiteral("カーテン法用白布"), QStringLiteral("160W 1灯"));
    konRow(f, 2, 2, QStringLiteral("プラスチックコップ"), QStringLiteral("20個"));
    // The trigger lets row 1 in and refuses row 2, so the save fails halfway. RAISE(ABORT) undoes
    // just the failing statement; row 1 disappears only if the save itself rolls back its
    // transaction.
    rawSql(QStringLiteral("CREATE TRIGGER equipment_refused BEFORE INSERT ON T_昆虫調査方法規格 WHEN NEW.整列番号 = 2 "
                          "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    // Only the fact that the failure is reported is checked, not the wording or the number of
    // boxes.
    EXPECT_GE(boxes.count(), 1);
    EXPECT_TRUE(f->Command1[0]->isEnabled());
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_昆虫調査方法規格")), 0);
    EXPECT_FALSE(HasTableStamp(QStringLiteral("T_昆虫調査方法規格"), kProject));
    EXPECT_EQ(f->vaSpread1->GetText(Kon_CyosaHohou::ColEquipment, 2), QStringLiteral("プラスチックコップ"));
    // Row 1 was accepted before the failure, yet it must not show a number, since no stored row
    // stands behind it.
    EXPECT_EQ(f->vaSpread1->GetText(Kon_CyosaHohou::ColOrder, 1), QString());
    rawSql(QStringLiteral("DROP TRIGGER equipment_refused"));
    boxes.clear();
    // Nothing is retyped: the same click succeeds once the trigger is gone, so the grid had kept
    // all that the save needs.
    QTest::mouseClick(f->Command1[0], Qt::LeftButton);
    ASSERT_EQ(boxes.count(), 0) << equipmentBoxText(boxes).toStdString();
    EXPECT_EQ(storedEquipment(QStringLiteral("T_昆虫調査方法規格"), QStringLiteral("使用機材")),
              (QStringList{QStringLiteral("1:カーテン法用白布"), QStringLiteral("2:プラスチックコップ")}));
}

}  // namespace
