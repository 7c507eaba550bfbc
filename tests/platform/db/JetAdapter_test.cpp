// The Jet SQL adapter, case by case: Jet statement in, rows out, on a small
// input/master pair; statements the adapter cannot read fail with 3075.

#include "DbFixture.h"
#include "platform/db/JetSql.h"

#include <gtest/gtest.h>

using namespace fendle;
using namespace fendle::test;

namespace {

// The member after chooses how a row is run. When it is null, sql is opened as a recordset and its
// own rows are compared; when it is set, sql is executed and the rows of after are compared.
// cases() fills the members by position, so their order is part of the table's form.
struct Case {
    const char* what;
    const char* sql;
    // Values for the ? marks, in the order the marks stand in the statement. A list fills one mark
    // with several numbers: ID In (?) with the list 2, 5 finds ウグイ and コイ.
    SqlParams params;
    // Rows are separated by ; and fields by |. The column 確認 read by itself appears as True or
    // False, while a value computed from it, such as Sum(確認), appears as a number.
    const char* expected;        // rows, or the error number as "#3075"
    // Rows that expect an error leave this null even for an UPDATE, so their statement goes
    // through OpenRecordset.
    const char* after = nullptr; // for action statements: the query whose rows are expected
};

// The results rest on the five rows of T_魚 in SmallSet. 数 holds 3, 5, Null, 7 and 1 for ID 1 to 5,
// so the sum with Null taken as 0 is 16. 確認 is True for ID 1 and 3, each stored as -1, which gives
// Sum -2, Max 0, Min -1 and Abs(Sum) 2.
std::vector<Case> cases()
{
    // Operator order shows in the rows: 名前 & '-' & 数 + 1 adds 3 + 1 first and gives アユ-4. In the
    // UPDATE with three ? marks, 上流 belongs to the join, UP to SET and 4 to WHERE; the 上流 rows
    // with 数 5 and 7 change, while アユ with 3 keeps R2016_1.
    return {
        {"missing blanks: SELECT* and 1AND", "SELECT*FROM T_魚 WHERE 業務コード=1AND 数>=5 ORDER BY ID", {},
         "2|1|ウグイ|5|False|2|b|2016/04/01;4|1|ａｂｃ|7|False|4|<Null>|<Null>"},
        {"missing blanks: ''OR", "SELECT 名前 FROM T_魚 WHERE 備考=''OR 備考 IS NULL", {}, "ａｂｃ"},
        {"Like with * ", "SELECT 名前 FROM T_魚 WHERE 名前 Like 'ア*'", {}, "アユ"},
        {"Like with ?", "SELECT 名前 FROM T_魚 WHERE 名前 Like '?イ*'", {}, "オイカワ;コイ"},
        {"Like with #", "SELECT 名前 FROM T_魚 WHERE 備考 Like 'R####_#'", {}, "アユ"},
        {"Like with a bracketed literal *", "SELECT 名前 FROM T_魚 WHERE 備考 Like 'x[*]y'", {}, "コイ"},
        {"Like ignores case and width", "SELECT 名前 FROM T_魚 WHERE 名前 Like 'ABC'", {}, "ａｂｃ"},
        {"Not Like", "SELECT Count(*) FROM T_魚 WHERE 名前 Not Like '*イ*'", {}, "2"},
        {"Like % is a literal in Jet", "SELECT Count(*) FROM T_魚 WHERE 名前 Like '%'", {}, "0"},
        {"IsNull()", "SELECT 名前 FROM T_魚 WHERE IsNull(数)", {}, "オイカワ"},
        {"IIf() with IsNull()", "SELECT Sum(IIf(IsNull(数), 0, 数)) FROM T_魚", {}, "16"},
        {"Nz()", "SELECT Nz(数, -1) FROM T_魚 WHERE 業務コード = 2", {}, "-1;1"},
        {"& binds looser than +", "SELECT 名前 & '-' & 数 + 1 FROM T_魚 WHERE ID = 1", {}, "アユ-4"},
        {"& reads Null as empty", "SELECT 名前 & 備考 FROM T_魚 WHERE ID IN (3, 4)", {}, "オイカワabc;ａｂｃ"},
        {"& in a Like pattern", "SELECT 名前 FROM T_魚 WHERE 名前 Like '*' & 'カ' & '*'", {}, "オイカワ"},
        {"True", "SELECT 名前 FROM T_魚 WHERE 確認 = True", {}, "アユ;オイカワ"},
        {"False", "SELECT Count(*) FROM T_魚 WHERE 確認 = False", {}, "3"},
        {"flags -1/0 with Sum, Max, Min, Abs(Sum)", "SELECT Sum(確認), Max(確認), Min(確認), Abs(Sum(確認)) FROM T_魚", {},
         "-2|0|-1|2"},
        {"True as a value", "SELECT True AS 未掲載フラグ, False FROM T_区 WHERE 業務コード = 1", {}, "-1|0"},
        {"In(...) without a blank", "SELECT 名前 FROM T_魚 WHERE ID In(1,3)", {}, "アユ;オイカワ"},
        {"In with a bound list", "SELECT 名前 FROM T_魚 WHERE ID In (?)", {SqlParam::List(QList<int>{2, 5})}, "ウグイ;コイ"},
        {"In with an empty list", "SELECT 名前 FROM T_魚 WHERE ID In (?)", {SqlParam::List(QList<int>{})}, ""},
        {"Not In with an empty list", "SELECT Count(*) FROM T_魚 WHERE ID Not In (?)", {SqlParam::List(QList<int>{})}, "5"},
        {"Not x Is Null", "SELECT 名前 FROM T_魚 WHERE Not 数 Is Null AND 業務コード = 2", {}, "コイ"},
        {"bracketed names, full-width digit", "SELECT [名前] FROM [T_魚] WHERE [入力順１] = 2", {}, "ウグイ"},
        {"full-width name unbracketed", "SELECT 名前 FROM T_魚 WHERE 入力順１ = 3", {}, "オイカワ"},
        {"names ignore case", "SELECT 名前 FROM t_魚 WHERE id = 1", {}, "アユ"},
        {"UNION with a trailing qualified ORDER BY",
         "SELECT T_区.区名 FROM T_区 UNION SELECT T_魚.名前 FROM T_魚 WHERE T_魚.業務コード = 2 ORDER BY T_区.区名", {},
         "オイカワ;コイ;下流;支川;上流"},
        {"parenthesised INNER JOINs",
         "SELECT T_魚.名前, T_区.区名, M_分野.分野名 FROM (T_魚 INNER JOIN T_区 ON T_魚.業務コード = T_区.業務コード) "
         "INNER JOIN M_分野 ON T_魚.業務コード = M_分野.分野コード WHERE T_魚.ID = 1",
         {}, "アユ|上流|魚類"},
        {"parenthesised LEFT JOIN",
         "SELECT T_区.区名, M_分野.分野名 FROM ((T_区 LEFT JOIN M_分野 ON T_区.業務コード = M_分野.分野コード)) "
         "ORDER BY T_区.業務コード",
         {}, "上流|魚類;下流|底生動物;支川|<Null>"},
        {"date literal", "SELECT 名前 FROM T_魚 WHERE 更新日 >= #2016/04/01#", {}, "ウグイ"},
        {"text = ignores case", "SELECT 名前 FROM T_魚 WHERE 備考 = 'ABC' OR 備考 = 'R2016_1'", {}, "アユ;オイカワ"},
        {"ORDER BY term with DESC, an expression and a column number",
         "SELECT 名前, 業務コード FROM T_魚 ORDER BY 業務コード * -1, 1 DESC", {}, "コイ|2;オイカワ|2;ウグイ|1;アユ|1;ａｂｃ|1"},
        {"Japanese order", "SELECT 名前 FROM T_魚 ORDER BY 名前", {}, "ａｂｃ;アユ;ウグイ;オイカワ;コイ"},
        {"a master table from the input database", "SELECT 分野名 FROM M_分野 ORDER BY 分野コード", {}, "魚類;底生動物"},
        {"own tables resolve first", "SELECT Count(*) FROM T_区", {}, "3"},
        {"linked saved query (TEMP view)", "SELECT 名前, 分野名 FROM Q_魚分野 WHERE 名前 = 'アユ'", {}, "アユ|魚類"},
        {"stored view", "SELECT * FROM Q_一の魚", {}, "アユ;ウグイ;ａｂｃ"},
        {"Left, Mid, Len, Right", "SELECT Left(名前, 2), Mid(名前, 2, 2), Len(名前), Right(名前, 1) FROM T_魚 WHERE ID = 3", {},
         "オイ|イカ|4|ワ"},
        {"TOP n", "SELECT TOP 2 名前 FROM T_魚 ORDER BY 数 DESC", {}, "ａｂｃ;ウグイ"},
        {"Mod", "SELECT 数 Mod 2 FROM T_魚 WHERE ID = 2", {}, "1"},
        {"DISTINCTROW", "SELECT DISTINCTROW 名前 FROM T_魚 WHERE ID = 1", {}, "アユ"},
        {"bound parameters", "SELECT 名前 FROM T_魚 WHERE 業務コード = ? AND 名前 <> ?", {1, QStringLiteral("アユ")},
         "ウグイ;ａｂｃ"},
        {"a quote inside a bound value stays data", "SELECT Count(*) FROM T_魚 WHERE 名前 = ?", {QStringLiteral("x' OR 'a'='a")},
         "0"},
        {"double-quoted text is a string in Jet", "SELECT 名前 FROM T_魚 WHERE 備考 = \"b\"", {}, "ウグイ"},
        {"trailing semicolon", "SELECT 名前 FROM T_魚 WHERE ID = 1;", {}, "アユ"},
        {"DELETE * FROM", "DELETE * FROM T_区 WHERE 業務コード = 3", {}, "上流;下流", "SELECT 区名 FROM T_区"},
        {"DELETE T.* FROM", "DELETE T_区.* FROM T_区 WHERE 区名 = '下流'", {}, "上流;支川", "SELECT 区名 FROM T_区"},
        {"UPDATE with True and &", "UPDATE T_魚 SET 確認 = True, 備考 = 名前 & '!' WHERE ID = 2", {}, "True|ウグイ!",
         "SELECT 確認, 備考 FROM T_魚 WHERE ID = 2"},
        {"INSERT INTO with a column list", "INSERT INTO T_区 (業務コード, 区名) VALUES (?, ?)", {4, QStringLiteral("本川")},
         "4|本川", "SELECT * FROM T_区 WHERE 業務コード = 4"},
        // statements the adapter cannot read, or that name what is not there
        {"unterminated text", "SELECT 名前 FROM T_魚 WHERE 名前 = 'abc", {}, "#3075"},
        {"unbalanced parenthesis", "SELECT 名前 FROM T_魚 WHERE (ID = 1", {}, "#3075"},
        {"crosstab", "TRANSFORM Count(*) SELECT 名前 FROM T_魚 GROUP BY 名前 PIVOT 業務コード", {}, "#3075"},
        {"make-table query", "SELECT 名前 INTO T_新 FROM T_魚", {}, "#3075"},
        {"external database", "SELECT * FROM T_魚 IN 'other.mdb'", {}, "#3075"},
        {"UPDATE over an inner join", "UPDATE T_魚 INNER JOIN T_区 ON T_魚.業務コード = T_区.業務コード SET T_魚.備考 = T_区.区名, "
         "数 = 0 WHERE T_魚.確認 = True", {}, "上流|0;b|5;下流|0", "SELECT 備考, 数 FROM T_魚 WHERE ID IN (1, 3, 2)"},
        {"UPDATE over parenthesised joins with aliases",
         "UPDATE (T_魚 AS f INNER JOIN T_区 AS k ON f.業務コード = k.業務コード) INNER JOIN M_分野 ON k.業務コード = M_分野.分野コード "
         "SET f.備考 = M_分野.分野名 & k.区名",
         {}, "魚類上流;底生動物下流", "SELECT 備考 FROM T_魚 WHERE ID IN (1, 3)"},
        {"UPDATE over a join with values in the join, SET and WHERE: each value stays with its ?",
         "UPDATE T_魚 INNER JOIN T_区 ON T_魚.業務コード = T_区.業務コード AND T_区.区名 = ? SET T_魚.備考 = ? WHERE T_魚.数 > ?",
         {QStringLiteral("上流"), QStringLiteral("UP"), 4}, "アユ|R2016_1;ウグイ|UP;オイカワ|abc;ａｂｃ|UP;コイ|x*y",
         "SELECT 名前, 備考 FROM T_魚 ORDER BY ID"},
        {"UPDATE over an outer join", "UPDATE T_魚 LEFT JOIN T_区 ON T_魚.業務コード = T_区.業務コード SET T_魚.備考 = T_区.区名", {},
         "#3075"},
        {"UPDATE of a joined table's column", "UPDATE T_魚 INNER JOIN T_区 ON T_魚.業務コード = T_区.業務コード SET T_区.区名 = 'x'", {},
         "#3075"},
        {"too few parameters", "SELECT 名前 FROM T_魚 WHERE ID = ?", {}, "#3061"},
        {"unknown column", "SELECT 名前 FROM T_魚 WHERE 存在しない列 = 1", {}, "#3061"},
        {"unknown table", "SELECT * FROM T_存在しない", {}, "#3078"},
        {"unknown function", "SELECT Foo(名前) FROM T_魚", {}, "#3075"},
    };
}

}  // namespace

// Rows and errors both end up in the string got, so one comparison serves both kinds of
// expectation. Its failures are non-fatal, and the loop goes on to the next row after a mismatch.
TEST(JetAdapter, TableOfCases)
{
    for (const Case& c : cases()) {
        // The whole table shares one test name, so this trace is what tells which row a failure
        // belongs to.
        SCOPED_TRACE(c.what);
        // A new pair of databases for each row: the DELETE, UPDATE and INSERT rows change data,
        // and the rows after them count on the fixture's original contents.
        SmallSet set;
        QString got;
        try {
            if (c.after) {
                // If this throws, the query in after is not run and got becomes the error number.
                // The parameters belong to sql alone.
                set.input->Execute(QString::fromUtf8(c.sql), c.params);
                auto rs = set.input->OpenRecordset(QString::fromUtf8(c.after), kRsReadOnly);
                got = RowsText(*rs);
            } else {
                auto rs = set.input->OpenRecordset(QString::fromUtf8(c.sql), kRsReadOnly, c.params);
                got = RowsText(*rs);
            }
        } catch (const DbError& e) {
            got = QStringLiteral("#%1").arg(e.number());
            // The comparison below shows just the number, so the description is added for an error
            // that was not expected. Expected errors print nothing.
            if (QString::fromUtf8(c.expected) != got) ADD_FAILURE() << e.info().description.toStdString();
        }
        EXPECT_EQ(got.toStdString(), std::string(c.expected)) << c.sql;
    }
}

TEST(JetAdapter, TokenizerSplitsWithoutBlanks)
{
    const auto t = jetsql::Tokenize(QStringLiteral("SELECT*FROM T WHERE a=12AND b=''OR c=[x y]"));
    // Collects the texts of the tokens. Quotes and brackets are not part of a text: [x y] comes
    // out as x y, and the quoted token stands between the two blanks after the last but one equals
    // sign. 12AND is split into 12 and AND.
    QStringList kinds;
    for (const auto& k : t) kinds << k.text;
    EXPECT_EQ(kinds.join(u' ').toStdString(), "SELECT * FROM T WHERE a = 12 AND b =  OR c = x y");
}

// Other statements the adapter cannot read fail with the same number, so the description has to
// tell which construct was refused.
TEST(JetAdapter, UnreadableStatementNamesTheReason)
{
    SmallSet set;
    try {
        set.input->Execute(QStringLiteral("SELECT 名前 INTO T_新 FROM T_魚"));
        // FAIL returns from the test, so the check after the catch is reached only when a DbError
        // was thrown.
        FAIL() << "no error";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), kJetSyntaxInExpression);
        EXPECT_TRUE(e.info().description.contains(QStringLiteral("SELECT ... INTO")));
    }
    // nothing was created
    EXPECT_FALSE(set.input->TableExists(QStringLiteral("T_新")));
}

// ORDER BY follows the Japanese order of text; a plain column that is
// numeric in every table of the database needs no collation (and so lets
// the engine use an index's order), everything else keeps it.
TEST(JetAdapter, OrderByCollatesAllButNumericColumns)
{
    SmallSet set;
    // Gives the names a different standing: 数 is numeric in T_魚 but text here, 名前 is the reverse,
    // and 入力順1 is numeric in both.
    set.input->Execute(QStringLiteral("CREATE TABLE T_混在 (数 TEXT(10), 入力順1 INTEGER, 名前 INTEGER)"));
    struct Term {
        const char* orderBy;
        bool collated;
    };
    // A bare name goes without collation when no table has it as text. A real table's name in
    // front settles the column, so T_魚.数 needs none although 数 alone does; f is an alias, and f.数
    // is judged like 数. The alias x, the position 2 and the product are not plain columns and stay
    // collated.
    const Term terms[] = {
        {"業務コード", false},       {"T_魚.ID DESC", false}, {"[入力順１]", false}, {"確認", false},
        {"名前", true},             {"T_魚.備考", true},     {"更新日", true},      {"数", true},  // text in T_混在
        {"業務コード * -1", true},  {"x", true},             {"2", true},
        {"T_魚.数", false},  // the column of that table is numeric
        {"T_混在.名前", false},  {"f.数", true},  // an alias: by the name alone
    };
    for (const Term& t : terms) {
        // Translate hands back the SQL, so the test can look at the statement itself. The term
        // comes last, and both tables stand in the FROM list to match either qualifier.
        const QString sql = set.input->Translate(QStringLiteral("SELECT 名前 AS x, 業務コード FROM T_魚, T_混在, T_魚 AS f ORDER BY ") +
                                                 QString::fromUtf8(t.orderBy));
        // The search covers the whole statement, which works because the part before the term
        // brings no collation of its own.
        EXPECT_EQ(sql.contains(QStringLiteral("COLLATE JA")), t.collated) << t.orderBy << ": " << sql.toStdString();
    }
    // an alias that shadows a numeric column's name orders its own values
    auto rs = set.input->OpenRecordset(QStringLiteral("SELECT 名前 AS 業務コード FROM T_魚 ORDER BY 業務コード"), kRsReadOnly);
    // ａｂｃ in front shows that the names decide, in Japanese order: by stored code it would tie
    // with アユ and ウグイ at 1, and by plain code points its full-width letters would follow the
    // katakana.
    EXPECT_EQ(RowsText(*rs), QStringLiteral("ａｂｃ;アユ;ウグイ;オイカワ;コイ"));
    // numbers still order as numbers
    rs = set.input->OpenRecordset(QStringLiteral("SELECT 数 FROM T_魚 WHERE 数 Is Not Null ORDER BY 数 DESC"), kRsReadOnly);
    EXPECT_EQ(RowsText(*rs), QStringLiteral("7;5;3;1"));
}
