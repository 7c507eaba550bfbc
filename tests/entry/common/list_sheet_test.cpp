// The list-sheet base (rows named by 整列番号, delete closing the gap,
// duplicates, choices by code) and the specimen-register base (rows by
// identity, stored rows no grid row names any more, 自動取得 from results).

#include "CommonFixture.h"
#include "entry/common/ListSheet.h"
#include "entry/common/SpecimenRegister.h"
#include "foundation/ScopedTransaction.h"

using namespace fendle;
using fendle::test::ScriptedMessages;

namespace {

// Runs the list-sheet and register functions against the fixture's database and compares what the
// tables then hold. The fixture's save writes through WriteListSheet inside a transaction and
// stored reads the table back as "number/spec" texts, so an expectation checks order and content
// together. A list-sheet row is found by its order number, a register row by its ID, and in both a
// 0 marks a row not stored yet. Within a test each step builds on the rows the step before left,
// so the steps cannot be reordered.
class ListSheetTest : public fendle::test::CommonFixture {
protected:
    ListSheetKey key() const { return ListSheetKey{QStringLiteral("T_魚類方法"), {{QStringLiteral("業務コード"), Value(kProject)}}}; }
    QStringList stored()
    {
        return rows(QStringLiteral("SELECT 整列番号, 規格 FROM T_魚類方法 WHERE 業務コード = ? ORDER BY 整列番号"), {Value(kProject)});
    }
    // The first of each pair is the number the row was stored under, 0 for a new one; the number
    // it gets comes from its place in the list.
    void save(const std::vector<std::pair<int32_t, QString>>& list)
    {
        std::vector<ListSheetRow> rows;
        // The callback takes its own copy of spec by name because C++17 does not let a lambda
        // capture a structured binding directly.
        for (const auto& [order, spec] : list)
            rows.push_back({order, [spec = spec](Recordset& rs) {
                                rs.Fields(QStringLiteral("魚類調査方法コード")) = Value(1);
                                rs.Fields(QStringLiteral("規格")) = Value(spec);
                            }});
        WorkspaceTransaction tx;
        tx.require();
        WriteListSheet(key(), rows);
        tx.commit();
    }
};

TEST_F(ListSheetTest, RowsGoOntoTheStoredRowOfTheirNumberAndADeleteClosesTheGap)
{
    save({{0, QStringLiteral("A")}, {0, QStringLiteral("B")}, {0, QStringLiteral("C")}});
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("1/A"), QStringLiteral("2/B"), QStringLiteral("3/C")}));
    // Taken before the reordering save, so that rowids[2], the row of C, can be recognised under
    // its new number.
    const QStringList rowids = rows(QStringLiteral("SELECT rowid FROM T_魚類方法 ORDER BY 整列番号"));
    // The grid moved C up: each row keeps its stored row, renumbered by position; a new row is added.
    save({{3, QStringLiteral("C2")}, {1, QStringLiteral("A2")}, {2, QStringLiteral("B2")}, {0, QStringLiteral("D")}});
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("1/C2"), QStringLiteral("2/A2"), QStringLiteral("3/B2"), QStringLiteral("4/D")}));
    // The same rowid shows that C was updated in place, not deleted and inserted again.
    EXPECT_EQ(rows(QStringLiteral("SELECT rowid FROM T_魚類方法 WHERE 規格 = 'C2'")), QStringList{rowids[2]});

    ScriptedMessages boxes;
    // Number 2 is A2 by now; B2 and D move down from 3 and 4 to 2 and 3.
    ASSERT_TRUE(DeleteListSheetRow(key(), 2));
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("1/C2"), QStringLiteral("2/B2"), QStringLiteral("3/D")}));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_データ更新日 WHERE 業務コード = ?"), {Value(kProject)}), 1);

    // The grid's numbers follow; a number shown twice names its row once.
    SpreadGrid grid;
    grid.SetMaxCols(2);
    grid.SetMaxRows(4);
    // Column 2 holds the order numbers as a grid shows them once the row numbered 2 is gone: 1, 3,
    // 4, 3.
    for (const auto& [row, text] : {std::pair{1, "1"}, std::pair{2, "3"}, std::pair{3, "4"}, std::pair{4, "3"}}) grid.SetText(2, row, QString::fromUtf8(text));
    // Numbers above the deleted 2 drop by one, giving 1, 2, 3, 2; StoredOrders then reads the
    // second 2 as 0, so two grid rows never claim one stored row.
    CloseOrderGap(&grid, 2, 2);
    EXPECT_EQ(StoredOrders(&grid, 2, 4), (std::vector<int32_t>{1, 2, 3, 0}));
}

TEST_F(ListSheetTest, DuplicateRowsAndChoicesByCode)
{
    SpreadGrid grid;
    grid.SetMaxCols(3);
    grid.SetMaxRows(3);
    const QStringList cells = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("x"), QStringLiteral("a"), QStringLiteral("c"), QStringLiteral("x"),
                               QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("y")};
    // Fills row by row: i = 5 goes to column 3, row 2.
    for (int i = 0; i < 9; ++i) grid.SetText(i % 3 + 1, i / 3 + 1, cells[i]);
    EXPECT_EQ(FindDuplicateRow(&grid, 1, 2, 3), 3);  // rows 1 and 3 alike in columns 1-2
    // With column 3 included, rows 1 and 3 differ by x and y, and 0 means no duplicate.
    EXPECT_EQ(FindDuplicateRow(&grid, 1, 3, 3), 0);

    CodeChoiceList methods;
    methods.Add(QStringLiteral("投網"), 1);
    methods.Add(QStringLiteral("刺網"), 3);
    methods.Add(QStringLiteral("その他"), 99);
    EXPECT_EQ(methods.Joined(), QStringLiteral("投網\t刺網\tその他"));
    // The trailing tab adds an empty last entry to the choices.
    EXPECT_EQ(methods.Joined(true), QStringLiteral("投網\t刺網\tその他\t"));
    // Positions count from 0 and are not the codes; an unknown code or a position past the end
    // gives -1.
    EXPECT_EQ(methods.PositionOfCode(99), 2);
    EXPECT_EQ(methods.PositionOfCode(2), -1);
    EXPECT_EQ(methods.CodeAtPosition(1), 3);
    EXPECT_EQ(methods.CodeAtPosition(3), -1);
}

TEST_F(ListSheetTest, TheRegisterKeepsRowsByIdentityAndDropsTheOnesNoRowNames)
{
    // The values of a RegisterRow follow the order of the columns listed here.
    const RegisterTable t{QStringLiteral("T_魚類標本管理表"), QStringLiteral("標本ID"), {QStringLiteral("種名"), QStringLiteral("整列番号")}};
    const Value project(kProject);
    // The rows are passed by non-const reference because WriteRegister puts the new IDs into them;
    // the second save needs those.
    auto saveRows = [&](std::vector<RegisterRow>& rows, const std::set<int64_t>& shown) {
        WorkspaceTransaction tx;
        tx.require();
        const long n = WriteRegister(t, project, rows, shown);
        tx.commit();
        return n;
    };
    std::vector<RegisterRow> first = {{0, {Value(QStringLiteral("オイカワ")), Value(1)}}, {0, {Value(QStringLiteral("カワムツ")), Value(2)}},
                                      {0, {Value(QStringLiteral("ウグイ")), Value(3)}}};
    EXPECT_EQ(saveRows(first, {}), 3);
    ASSERT_GT(first[0].id, 0);
    EXPECT_NE(first[0].id, first[1].id);
    // Row 1 edited, row 2 emptied on screen (its identity still shown), row 3 no longer named: it goes.
    std::vector<RegisterRow> second = {{first[0].id, {Value(QStringLiteral("オイカワ（雌）")), Value(1)}}, {0, {Value(QStringLiteral("ドンコ")), Value(2)}}};
    // The shown set protects カワムツ although no row carries its ID; the ID of ウグイ is in neither
    // place.
    saveRows(second, {first[1].id});
    EXPECT_EQ(rows(QStringLiteral("SELECT 種名 FROM T_魚類標本管理表 WHERE 業務コード = ? ORDER BY 標本ID"), {project}),
              (QStringList{QStringLiteral("オイカワ（雌）"), QStringLiteral("カワムツ"), QStringLiteral("ドンコ")}));
    ScriptedMessages boxes;
    ASSERT_TRUE(DeleteRegisterRow(t, project, first[1].id));
    EXPECT_EQ(count(QStringLiteral("SELECT Count(*) FROM T_魚類標本管理表 WHERE 業務コード = ?"), {project}), 2);

    // 自動取得: the project's distinct species of every result table, in name order.
    exec(QStringLiteral("INSERT INTO T_魚類調査設定 (業務コード, 調査地区, 調査回, 箇所番号) VALUES (?, 1, 1, 1)"), {project});
    // A setting of another project: the コイ stored under it must not appear among the names.
    exec(QStringLiteral("INSERT INTO T_魚類調査設定 (業務コード, 調査地区, 調査回, 箇所番号) VALUES (?, 2, 1, 1)"), {Value(kProject + 1)});
    const QStringList ids = rows(QStringLiteral("SELECT 調査設定ID FROM T_魚類調査設定 ORDER BY 調査設定ID"));
    // The first element picks the setting from ids, 0 for this project and 1 for the other; アユ
    // stands in both result tables to test that it is listed once.
    for (const auto& [id, table, name] : {std::tuple{0, "T_魚類調査結果", "ヨシノボリ"}, std::tuple{0, "T_魚類調査結果", "アユ"},
                                          std::tuple{0, "T_魚類調査結果_ダム湖", "アユ"}, std::tuple{0, "T_魚類調査結果_ダム湖", "ワカサギ"},
                                          std::tuple{1, "T_魚類調査結果", "コイ"}})
        exec(QStringLiteral("INSERT INTO %1 (調査設定ID, 種名) VALUES (?, ?)").arg(QString::fromUtf8(table)),
             {Value(ids[id].toInt()), Value(QString::fromUtf8(name))});
    QStringList names;
    ASSERT_TRUE(ReadResultSpeciesNames({QStringLiteral("T_魚類調査結果"), QStringLiteral("T_魚類調査結果_ダム湖")}, QStringLiteral("T_魚類調査設定"), kProject, names));
    EXPECT_EQ(names, (QStringList{QStringLiteral("アユ"), QStringLiteral("ヨシノボリ"), QStringLiteral("ワカサギ")}));
    // The list is passed in still holding three names, so a result of two shows that the call
    // replaces its contents.
    ASSERT_TRUE(ReadResultSpeciesNames({QStringLiteral("T_魚類調査結果")}, QStringLiteral("T_魚類調査設定"), kProject, names));
    EXPECT_EQ(names, (QStringList{QStringLiteral("アユ"), QStringLiteral("ヨシノボリ")}));
}

}  // namespace
