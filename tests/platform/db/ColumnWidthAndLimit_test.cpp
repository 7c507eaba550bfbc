// Statements over two tables of one file that spell a column name in two
// widths (入力順1 in T_半, 入力順１ in T_全, as report tables of the output
// file do), written either way, in every kind of statement; and LIMIT or TOP
// n over read-only and updatable recordsets, with and without ORDER BY.

#include "DbFixture.h"
#include "platform/text/Vb.h"

#include <gtest/gtest.h>

using namespace fendle;
using namespace fendle::test;

namespace {

// Both tables hold 3, 1, 2 in the order column for ID 1 to 3, so ordering by ID and ordering by
// that column give different rows, and the expected texts of the cases rely on it. T_半 reads アユ,
// ウグイ, オイカワ by ID; T_全 reads コイ, フナ, ナマズ. A change to these rows changes nearly every case.
struct WidthSet {
    // Declared first and so destroyed last, after the database and workspace handles that use
    // files in this folder.
    TempFolder tmp;
    std::shared_ptr<DbWorkspace> ws;
    std::shared_ptr<Database> input;
    WidthSet()
    {
        MakeDbFile(tmp.file(QStringLiteral("Input.mdb")), DbRole::Input, QStringLiteral(R"(
CREATE TABLE T_半 (ID INTEGER PRIMARY KEY AUTOINCREMENT, 入力順1 INTEGER, 名前 TEXT(20) COLLATE NOCASE);
CREATE TABLE T_全 (ID INTEGER PRIMARY KEY AUTOINCREMENT, 入力順１ INTEGER, 名前 TEXT(20) COLLATE NOCASE);
INSERT INTO T_半 (入力順1, 名前) VALUES (3, 'アユ'), (1, 'ウグイ'), (2, 'オイカワ');
INSERT INTO T_全 (入力順１, 名前) VALUES (3, 'コイ'), (1, 'フナ'), (2, 'ナマズ');
)"));
        MakeDbFile(tmp.file(QStringLiteral("Master.mdb")), DbRole::Master, QStringLiteral("CREATE TABLE M_空 (コード INTEGER);"));
        ws = std::make_shared<DbWorkspace>();
        input = ws->OpenDatabase(tmp.file(QStringLiteral("Input.mdb")));
    }
    ~WidthSet()
    {
        if (input) input->Close();
        if (ws) ws->Close();
    }
    // Reads through a recordset of its own, so a check after a write sees what the database holds
    // and not what the writing recordset remembers.
    QString rows(const QString& sql)
    {
        auto rs = input->OpenRecordset(sql, kRsReadOnly);
        return RowsText(*rs);
    }
};

enum class WidthUse { Execute, ReadOnly, Updatable };

// Rows are written as RowsText gives them, cells split by | and rows by a semicolon. `after` may
// be left out for ReadOnly cases only: the other two uses always read it.
struct WidthCase {
    const char* what;
    WidthUse use;
    const char* sql;
    // Bound to the ? marks in the order they stand in the statement: {9, アユ} sets the column to 9
    // where 名前 is アユ.
    SqlParams params;
    const char* expected;  // Execute: the rows of `after` afterwards; recordsets: the rows read; "#n": DbError n
    // Execute: the query whose rows are expected. Updatable: the rows of
    // "SELECT 名前 FROM <table> ORDER BY ID" after 名前 of the recordset's
    // first row was set to 改 through it.
    const char* after = nullptr;
};

std::vector<WidthCase> widthCases()
{
    const WidthUse X = WidthUse::Execute, R = WidthUse::ReadOnly, U = WidthUse::Updatable;
    // In the updatable cases the second text covers the whole table, to show that one row alone
    // changed. LIMIT 1 OFFSET 1 over T_半 skips ウグイ (1) and yields オイカワ (2), which has ID 3, so the
    // table then reads アユ;ウグイ;改. In the subquery case Max is 3, less 1 is 2, which finds オイカワ.
    // Recordsets without ORDER BY are expected in ID order, the order in which SQLite scans such a
    // table.
    return {
        // SELECT
        {"full-width name over the full-width table", R, "SELECT 入力順１, 名前 FROM T_全 ORDER BY 入力順１", {}, "1|フナ;2|ナマズ;3|コイ"},
        {"half-width name over the full-width table", R, "SELECT [入力順1] FROM T_全 WHERE 入力順1 = 2", {}, "2"},
        {"full-width name over the half-width table", R, "SELECT 入力順１ FROM T_半 WHERE [入力順１] = 3", {}, "3"},
        {"qualified names of a join", R,
         "SELECT T_半.名前, T_全.名前 FROM T_半 INNER JOIN T_全 ON T_半.入力順１ = T_全.入力順1 WHERE T_全.入力順１ = 1", {}, "ウグイ|フナ"},
        {"names qualified by aliases", R, "SELECT z.入力順1 FROM T_全 AS z, T_半 h WHERE z.入力順１ = h.入力順１ AND h.入力順1 > 1 ORDER BY z.入力順1",
         {}, "2;3"},
        {"a subquery over the other table", R, "SELECT 名前 FROM T_半 WHERE 入力順1 = (SELECT Max(入力順１) - 1 FROM T_全)", {}, "オイカワ"},
        {"UNION of both tables", R, "SELECT 入力順1 FROM T_全 WHERE 名前 = 'コイ' UNION ALL SELECT 入力順１ FROM T_半 WHERE 名前 = 'ウグイ'", {},
         "3;1"},
        {"an updatable recordset of the full-width table", U, "SELECT * FROM T_全 WHERE 入力順1 >= 2", {}, "1|3|コイ;3|2|ナマズ",
         "改;フナ;ナマズ"},
        // UPDATE
        {"UPDATE the full-width table, half-width name", X, "UPDATE T_全 SET 入力順1 = 入力順１ + 10 WHERE 入力順1 = 2", {}, "3;1;12",
         "SELECT 入力順１ FROM T_全 ORDER BY ID"},
        {"UPDATE the half-width table, full-width name", X, "UPDATE T_半 SET 入力順１ = ? WHERE 名前 = ?", {9, QStringLiteral("アユ")},
         "9;1;2", "SELECT 入力順1 FROM T_半 ORDER BY ID"},
        {"UPDATE over a join", X,
         "UPDATE T_全 INNER JOIN T_半 ON T_全.入力順1 = T_半.入力順１ SET T_全.名前 = T_半.名前 WHERE T_全.入力順１ = 1", {}, "コイ;ウグイ;ナマズ",
         "SELECT 名前 FROM T_全 ORDER BY ID"},
        // INSERT
        {"INSERT into the full-width table, half-width name", X, "INSERT INTO T_全 (入力順1, 名前) VALUES (4, 'ウナギ')", {}, "4|ウナギ",
         "SELECT 入力順１, 名前 FROM T_全 WHERE 入力順1 = 4"},
        {"INSERT … SELECT from the other table", X,
         "INSERT INTO T_半 (入力順１, 名前) SELECT 入力順1 + 100, 名前 FROM T_全 WHERE 入力順１ = 1", {}, "101|フナ",
         "SELECT 入力順1, 名前 FROM T_半 WHERE 入力順1 > 100"},
        // DELETE
        {"DELETE from the full-width table, half-width name", X, "DELETE FROM T_全 WHERE 入力順1 In (1, 3)", {}, "ナマズ", "SELECT 名前 FROM T_全"},
        {"DELETE * from the half-width table, full-width name", X, "DELETE * FROM T_半 WHERE 入力順１ = 2", {}, "アユ;ウグイ",
         "SELECT 名前 FROM T_半 ORDER BY ID"},
        // TOP and LIMIT
        {"TOP n with ORDER BY, read-only", R, "SELECT TOP 2 名前 FROM T_全 ORDER BY 入力順１ DESC", {}, "コイ;ナマズ"},
        {"TOP n with ORDER BY, updatable", U, "SELECT TOP 2 名前 FROM T_全 ORDER BY 入力順１ DESC", {}, "コイ;ナマズ", "改;フナ;ナマズ"},
        {"TOP n without ORDER BY, read-only", R, "SELECT TOP 2 名前 FROM T_全", {}, "コイ;フナ"},
        {"TOP n without ORDER BY, updatable", U, "SELECT TOP 2 * FROM T_全", {}, "1|3|コイ;2|1|フナ", "改;フナ;ナマズ"},
        {"LIMIT with ORDER BY, read-only", R, "SELECT 名前 FROM T_半 ORDER BY 入力順1 LIMIT 2", {}, "ウグイ;オイカワ"},
        {"LIMIT with ORDER BY, updatable", U, "SELECT 名前 FROM T_半 ORDER BY 入力順１ LIMIT 2", {}, "ウグイ;オイカワ", "アユ;改;オイカワ"},
        {"LIMIT without ORDER BY, read-only", R, "SELECT 名前 FROM T_半 LIMIT 2", {}, "アユ;ウグイ"},
        {"LIMIT without ORDER BY, updatable", U, "SELECT * FROM T_半 WHERE 入力順１ > 0 LIMIT 2", {}, "1|3|アユ;2|1|ウグイ", "改;ウグイ;オイカワ"},
        {"LIMIT … OFFSET, updatable", U, "SELECT 名前 FROM T_半 ORDER BY 入力順1 LIMIT 1 OFFSET 1", {}, "オイカワ", "アユ;ウグイ;改"},
        {"LIMIT with a bound count", R, "SELECT 名前 FROM T_全 WHERE 入力順1 > ? ORDER BY 入力順１ LIMIT ?", {0, 2}, "フナ;ナマズ"},
        {"LIMIT inside a subquery", R, "SELECT 名前 FROM T_半 WHERE 入力順1 In (SELECT 入力順１ FROM T_全 ORDER BY 入力順１ LIMIT 2)", {},
         "ウグイ;オイカワ"},
        {"LIMIT after a UNION", R, "SELECT 名前 FROM T_半 UNION SELECT 名前 FROM T_全 ORDER BY 名前 LIMIT 3", {}, "アユ;ウグイ;オイカワ"},
        {"TOP and LIMIT together are refused", R, "SELECT TOP 1 名前 FROM T_半 LIMIT 2", {}, "#3075"},
    };
}

TEST(ColumnWidthAndLimit, StatementsCaseByCase)
{
    for (const WidthCase& c : widthCases()) {
        SCOPED_TRACE(c.what);
        // Made anew for each case, since many cases change rows and the next one counts on the
        // starting values.
        WidthSet set;
        const QString sql = QString::fromUtf8(c.sql);
        const QString expected = QString::fromUtf8(c.expected);
        // Errors from executing, opening, reading or editing all end in the one handler below, so
        // a case can expect a refusal at whichever step it comes.
        try {
            if (c.use == WidthUse::Execute) {
                set.input->Execute(sql, c.params);
                EXPECT_EQ(set.rows(QString::fromUtf8(c.after)), expected);
                // Skips the recordset checks. An Execute case has already compared its rows, and
                // an expected error would have left through the handler.
                continue;
            }
            auto rs = set.input->OpenRecordset(sql, c.use == WidthUse::ReadOnly ? kRsReadOnly : kRsDefault, c.params);
            // Checked for both kinds: a read-only recordset must say it is not updatable, and a
            // default one over a single table must say it is, also with TOP or LIMIT.
            EXPECT_EQ(rs->Updatable(), c.use == WidthUse::Updatable);
            EXPECT_EQ(RowsText(*rs), expected);
            if (c.use == WidthUse::Updatable) {
                // RowsText has left the recordset past its last row, so it must go back to a
                // current row before Edit.
                rs->MoveFirst();
                rs->Edit();
                rs->Fields(QStringLiteral("名前")) = Value(QStringLiteral("改"));
                rs->Update();
                // Takes the table from the statement's text. This holds while an updatable case
                // names just one of the two tables; one that named both would be read back from
                // T_全.
                const QString table = sql.contains(QStringLiteral("T_全")) ? QStringLiteral("T_全") : QStringLiteral("T_半");
                EXPECT_EQ(set.rows(QStringLiteral("SELECT 名前 FROM %1 ORDER BY ID").arg(table)), QString::fromUtf8(c.after));
            }
            // Reached only when nothing was thrown, so a case that expects an error such as #3075
            // fails here instead of passing unnoticed.
            EXPECT_FALSE(expected.startsWith(u'#')) << "no error";
        } catch (const DbError& e) {
            // The number is put in the form of the expected text, so an error in a case that
            // expects rows fails as a mismatch and shows its description.
            EXPECT_EQ(QStringLiteral("#%1").arg(e.number()), expected) << e.info().description.toStdString();
        }
    }
}

// Fields finds a column by either spelling, as the statements name it.
TEST(ColumnWidthAndLimit, FieldsReadsWhatTheStatementsName)
{
    WidthSet set;
    auto rs = set.input->OpenRecordset(QStringLiteral("SELECT * FROM T_全 WHERE 入力順1 = 1"));
    // Stops the test if no row was found, as the field reads and the edit below need a current
    // row.
    ASSERT_FALSE(rs->Eof());
    EXPECT_EQ(rs->Fields(QStringLiteral("入力順1")).Lng(), 1);
    // The name reported is the table's own full-width spelling, while the line above finds the
    // same column by the half-width one.
    EXPECT_EQ(rs->Fields(QStringLiteral("入力順１")).Name(), QStringLiteral("入力順１"));
    rs->Edit();
    rs->Fields(QStringLiteral("入力順1")) = Value(7);
    rs->Update();
    // The recordset has changed フナ from 1 to 7, and this doubles it to 14. The final 14 shows that
    // the recordset and both spellings in the statement reached the same column.
    set.input->Execute(QStringLiteral("UPDATE T_全 SET 入力順1 = 入力順1 * 2 WHERE 入力順１ = 7"));
    EXPECT_EQ(set.rows(QStringLiteral("SELECT [入力順1] FROM [T_全] WHERE 名前 = 'フナ'")), QStringLiteral("14"));
}

}  // namespace
