// The export column catalogue: its entries as the exchange description gives
// them, the exact lookup, the WHERE and ORDER BY texts, the cross-section
// condition, and every catalogue column against our input schema (held by
// the rows, read through a source expression, or listed as absent).

#include "export/ColumnCatalogue.h"
#include "export/ProjectCsvExport.h"
#include "export/SchemaColumns.h"
#include "foundation/DbAccess.h"
#include "platform/db/Recordset.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabases.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace fendle;
using fendle::test::ScriptedMessages;
using fendle::test::TestDatabases;

namespace {

// Looks up catalogue entries for a project record that carries only its code, then checks the
// column lists, SQL texts and bound parameters that come back. Most tests go through lookUp, which
// gathers all outputs of one GetCsvTableFields call, and joined turns a column list into one
// string to compare. The cross-section tests insert rounds into the input database first, because
// that condition is built from stored rows. The last two tests set the catalogue against the
// schema, through the table queries and the held positions. Each test gets a fixture object of its
// own, so inserted rows do not carry over.
CsvGyomuRecord project(int32_t code)
{
    CsvGyomuRecord g;
    g.業務コード = code;
    return g;
}

// The outputs of one lookup stay together because the condition holds only placeholders: where
// means nothing without the params bound to it in the same call.
struct Looked {
    CsvColumnList columns;
    QString where, orderBy;
    SqlParams params;
};

Looked lookUp(const QString& table, int32_t code = 25)
{
    Looked l;
    // Both texts start out wrong on purpose. A lookup that leaves one untouched then shows "stale"
    // instead of passing as empty, which matters for tables such as T_調査基本情報 whose expected ORDER
    // BY is empty.
    l.where = QStringLiteral("stale");
    l.orderBy = QStringLiteral("stale");
    GetCsvTableFields(table, l.columns, l.where, l.orderBy, l.params, project(code));
    return l;
}

// Writes each position as name:kind with "-" for an empty half, so a position with neither reads
// "-:-" and still takes its place. A column that moves by one position therefore changes the
// string even if the set of names stays the same.
QString joined(const CsvColumnList& cols)
{
    QStringList parts;
    for (const CsvFieldDef& c : cols) parts << (c.name.isEmpty() ? QStringLiteral("-") : c.name) + u':' + (c.kind.isEmpty() ? QStringLiteral("-") : c.kind);
    return parts.join(u' ');
}

class ColumnCatalogueTest : public ::testing::Test {
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test works on databases
    // that did not open.
    void SetUp() override { ASSERT_TRUE(db.ok()) << db.error().toStdString(); }
    TestDatabases db;
    ScriptedMessages boxes;  // a box nobody expects fails the test instead of waiting
};

TEST_F(ColumnCatalogueTest, EightyThreeTablesEachOnce)
{
    const QStringList tables = CsvCatalogueTables();
    EXPECT_EQ(tables.size(), 83);
    // The set drops repeats. With one table listed twice in place of another, the list would still
    // count 83 but the set only 82.
    EXPECT_EQ(QSet<QString>(tables.begin(), tables.end()).size(), 83);
    // Every position of every entry is named with a kind, or deliberately empty.
    for (const QString& t : tables) {
        // Looking up each listed name ties the list to the entries: a table that is listed but has
        // no entry comes back with no columns.
        const Looked l = lookUp(t);
        ASSERT_FALSE(l.columns.empty()) << t.toStdString();
        for (const CsvFieldDef& c : l.columns)
            EXPECT_TRUE(c.kind.isEmpty() || c.kind == kCsvKindText || c.kind == kCsvKindNumber || c.kind == kCsvKindCode) << t.toStdString();
    }
}

TEST_F(ColumnCatalogueTest, EntriesAsListed)
{
    // The number of positions includes the empty ones, and spots counts from 1. Only chosen
    // positions are pinned, mainly where neighbouring tables differ in name, kind or digit width.
    struct Case {
        const char16_t* table;
        int positions;
        const char16_t* orderBy;
        std::vector<std::pair<int, const char16_t*>> spots;  // position: "name:kind" ("-" for empty)
    };
    // Names and texts are compared character by character, so the digit widths and blanks here
    // must stay as they are. T_魚類調査結果 has the column 入力順1 with a half-width digit but orders by
    // 入力順１ with a full-width one, T_底生調査結果 uses the full-width form for both, and the ORDER BY of
    // T_鳥類調査回 has no blank after its comma.
    const Case cases[] = {
        {u"T_区間設定", 5, u"ORDER BY 整列番号", {{1, u"河川コード:コード"}, {2, u"距離1:数値"}, {4, u"環境区分:文字"}}},
        {u"T_調査基本情報", 16, u"", {{1, u"分野コード:コード"}, {2, u"今回調査年度1:数値"}, {4, u"-:-"}, {5, u"-:-"}, {8, u"-:文字"}, {13, u"Fax:文字"}, {16, u"システム使用目的概要:文字"}}},
        {u"T_魚類調査結果", 18, u"ORDER BY 調査地区, 調査回, 箇所番号, 入力順３, 入力順２, 入力順１",
         {{9, u"個体数1:数値"}, {13, u"個体数5:数値"}, {16, u"入力順1:数値"}, {18, u"入力順3:数値"}}},
        {u"T_底生調査結果", 14, u"ORDER BY 調査地区, 調査回, 箇所番号, 入力順３, 入力順２, 入力順１", {{12, u"入力順１:数値"}, {14, u"入力順３:数値"}}},
        {u"T_魚類調査箇所", 19, u"ORDER BY 調査地区, 調査回, 箇所番号", {{9, u"流速:数値"}, {16, u"調査担当者1:文字"}, {19, u"調査担当者4:文字"}}},
        {u"T_底生調査箇所", 34, u"ORDER BY 調査地区, 調査回, 箇所番号", {{11, u"流速:文字"}, {31, u"連絡先1:文字"}, {34, u"連絡先4:文字"}}},
        {u"T_魚類標本管理表", 19, u"ORDER BY 整列番号", {{9, u"調査地区:文字"}, {14, u"捕獲者氏名:文字"}, {15, u"捕獲者所属:文字"}}},
        {u"T_底生重要種標本管理表", 19, u"ORDER BY 整列番号", {{9, u"調査地区:文字"}, {14, u"採集者氏名:文字"}, {15, u"採集者所属:文字"}}},
        {u"T_植物標本管理表", 16, u"ORDER BY 整列番号", {{6, u"調査地区:数値"}, {7, u"地区番号:数値"}}},
        {u"T_植物組成調査回", 14, u"", {{13, u"所属4:文字"}, {14, u"-:-"}}},
        {u"T_植物相調査回", 14, u"ORDER BY 調査地区, 調査回", {{14, u"所属4:文字"}}},
        {u"T_植物相調査地区", 10, u"ORDER BY 調査地区", {{10, u"-:-"}}},
        {u"T_植物組成調査結果", 11, u"ORDER BY 入力順３, 入力順２, 入力順１", {{1, u"調査地区:数値"}}},
        {u"T_鳥類調査回", 7, u"ORDER BY 調査地区,調査回", {{6, u"-:-"}, {7, u"-:-"}}},
        {u"T_両爬哺調査地区", 87, u"ORDER BY 調査地区", {{34, u"堤外地の状況101:文字"}, {46, u"堤外地の状況113:文字"}, {47, u"堤外地の状況201:文字"}, {86, u"堤内地の状況213:文字"}, {87, u"提内地の状況その他:文字"}}},
        {u"T_両爬哺調査回T", 34, u"ORDER BY 調査地区, 調査回", {{14, u"設置天候コード:コード"}, {15, u"見回り天候コード1:コード"}, {18, u"設置風の状況コード:コード"}, {19, u"見回り風の状況コード1:文字"}, {22, u"設置気温:数値"}, {23, u"見回り気温1:文字"}}},
        {u"T_両爬哺調査結果F", 18, u"ORDER BY 調査地区, 調査回, 入力順３, 入力順２, 入力順１", {{13, u"-:-"}, {14, u"野性化フラグ:文字"}}},
        {u"T_昆虫調査結果", 13, u"ORDER BY 調査地区, 調査回, 採集番号, 入力順３, 入力順２, 入力順１", {{7, u"-:-"}, {8, u"-:-"}, {9, u"個体数:数値"}}},
        {u"T_昆虫標本管理表", 19, u"ORDER BY 整列番号", {{8, u"河川コード:数値"}}},
        {u"T_昆虫調査方法規格", 2, u"", {{1, u"採集方法コード:数値"}}},
        {u"T_昆虫調査採集", 9, u"ORDER BY 調査地区, 調査回, 採集番号", {{4, u"採集方法コード:コード"}}},
        {u"T_鳥類狩猟", 8, u"", {{6, u"距離1:文字"}}},
        {u"T_鳥類調査地区", 8, u"ORDER BY 調査地区", {{4, u"地区番号:数値"}}},
        {u"T_指導助言聞き取り", 23, u"ORDER BY 整列番号", {{7, u"-:-"}, {9, u"-:-"}, {21, u"-:-"}, {22, u"指導助言の内容:文字"}}},
        {u"T_前回調査データ", 23, u"ORDER BY 入力順２, 入力順１", {{1, u"河川コード２:コード"}, {18, u"確認状況1:文字"}, {23, u"確認状況6:文字"}}},
        {u"T_底生種名エラーチェック情報", 9, u"", {{6, u"区分コドラート:コード"}}},
        {u"T_鳥類種名エラーチェック情報", 9, u"", {{6, u"エラー種別:数値"}, {8, u"対処済みフラグ:文字"}}},
    };
    for (const Case& c : cases) {
        const QString table = QString::fromUtf16(c.table);
        SCOPED_TRACE(table.toStdString());
        const Looked l = lookUp(table);
        // This has to stop the test on a wrong count, since the loop below indexes the list by
        // position and could otherwise read past its end.
        ASSERT_EQ(static_cast<int>(l.columns.size()), c.positions);
        EXPECT_EQ(l.orderBy, QString::fromUtf16(c.orderBy));
        EXPECT_EQ(l.where, QStringLiteral("WHERE 業務コード = ?"));
        for (const auto& [pos, text] : c.spots) {
            // Positions count from 1 and the list from 0, so spot 13 of T_魚類調査結果 (個体数5) is read
            // from index 12.
            const CsvFieldDef& col = l.columns[pos - 1];
            EXPECT_EQ(QStringLiteral("%1:%2").arg(col.name.isEmpty() ? QStringLiteral("-") : col.name, col.kind.isEmpty() ? QStringLiteral("-") : col.kind),
                      QString::fromUtf16(text))
                << pos;
        }
    }
}

TEST_F(ColumnCatalogueTest, SharedEntriesGiveTheSameList)
{
    // T_魚類時期設定 stands in two pairs, which makes three tables equal to one another. T_鳥類時期設定 and
    // T_昆虫時期設定 are compared only with each other, so nothing here says they match those three.
    for (const auto& [a, b] : std::vector<std::pair<const char16_t*, const char16_t*>>{
             {u"T_植生群落", u"T_植生前回群落"},     {u"T_植生面積", u"T_植生前回面積"},         {u"T_魚類時期設定", u"T_底生時期設定"},
             {u"T_魚類時期設定", u"T_両爬哺時期設定"}, {u"T_鳥類時期設定", u"T_昆虫時期設定"}, {u"T_魚類調査設定", u"T_鳥類調査設定"},
             {u"T_植物組成調査設定", u"T_両爬哺調査設定"}}) {
        const Looked x = lookUp(QString::fromUtf16(a)), y = lookUp(QString::fromUtf16(b));
        EXPECT_EQ(joined(x.columns), joined(y.columns)) << QString::fromUtf16(a).toStdString();
        EXPECT_EQ(x.orderBy, y.orderBy);
    }
    // The fish and benthic specimen registers differ at positions 14 and 15 only.
    const Looked fish = lookUp(QStringLiteral("T_魚類標本管理表")), benthic = lookUp(QStringLiteral("T_底生重要種標本管理表"));
    // Indexes 13 and 14 are positions 14 and 15, where 捕獲者 in one register stands against 採集者 in
    // the other. The check works both ways: a differing name elsewhere fails, and so does an equal
    // name at these two.
    for (size_t i = 0; i < fish.columns.size(); ++i)
        EXPECT_EQ(fish.columns[i].name == benthic.columns[i].name, i != 13 && i != 14) << i + 1;
}

TEST_F(ColumnCatalogueTest, LookupIsExactAndStartsAfresh)
{
    // Another case or width of a name is another table: no entry.
    for (const char16_t* t : {u"t_区間設定", u"Ｔ_区間設定", u"T＿区間設定", u"T_区間設定 ", u"T_鳥類調査箇所", u"T_両爬哺標本管理表", u"T_漁業実態調査整理1", u""}) {
        // An unknown table still gets the project condition and its parameter, and its ORDER BY is
        // cleared. The empty column list is thus what tells a caller that there is no entry.
        const Looked l = lookUp(QString::fromUtf16(t), -7);
        EXPECT_TRUE(l.columns.empty()) << QString::fromUtf16(t).toStdString();
        EXPECT_EQ(l.where, QStringLiteral("WHERE 業務コード = ?"));
        ASSERT_EQ(l.params.size(), 1u);
        EXPECT_EQ(l.params[0].value(), Value(-7));
        EXPECT_TRUE(l.orderBy.isEmpty());
    }
    // The same name with a half-width 1 is among the unknown ones above; only the full-width １
    // finds these nine positions.
    EXPECT_EQ(lookUp(QStringLiteral("T_漁業実態調査整理１")).columns.size(), 9u);
    // The project code is bound as given: 0 and negative codes too.
    for (int32_t code : {0, -3, 2147483647}) {
        // The largest 32-bit value goes in beside 0 and -3, so a narrower parameter type or a
        // special meaning for codes below 1 would show here.
        const Looked l = lookUp(QStringLiteral("T_写真表"), code);
        ASSERT_EQ(l.params.size(), 1u);
        EXPECT_EQ(l.params[0].value(), Value(code));
    }
    // Two calls in a row: the second list holds only the second table's positions.
    CsvColumnList cols;
    QString where, order;
    SqlParams params;
    // Both calls write into the same variables. The first leaves 87 positions and an ORDER BY, so
    // a lookup that only appended would end with 88 positions, and one that skipped an empty ORDER
    // BY would keep the first table's.
    GetCsvTableFields(QStringLiteral("T_両爬哺調査地区"), cols, where, order, params, project(1));
    GetCsvTableFields(QStringLiteral("T_現地調査結果の概要"), cols, where, order, params, project(1));
    EXPECT_EQ(joined(cols), QStringLiteral("概要:文字"));
    EXPECT_TRUE(order.isEmpty());
}


// The cross sections of the project are its rounds' identifiers, in the order
// read (a round's identifier is its key, so none repeats); none gives a
// condition no row meets.
TEST_F(ColumnCatalogueTest, CrossSectionConditionFromTheProjectsRounds)
{
    struct Case {
        std::vector<int> ids;
        const char16_t* where;
    };
    const Case cases[] = {{{7, 9}, u"WHERE 調査断面ID = ? OR 調査断面ID = ?"},
                          {{12}, u"WHERE 調査断面ID = ?"},
                          {{}, u"WHERE 調査断面ID In (?)"}};
    // The cases share one database, so each takes a project code of its own (41, 42, 43).
    // Identifiers are shifted by 100 times that code: 7 and 9 become 4107 and 4109 for project 41,
    // and 12 becomes 4212 for project 42, so no two cases use the same key.
    int32_t code = 40;
    for (const Case& c : cases) {
        ++code;
        int round = 0;
        for (int id : c.ids)
            db.input().Execute(QStringLiteral("INSERT INTO T_植生断面調査回 (調査断面ID, 業務コード, 調査地区, 調査回) VALUES (?, ?, 1, ?)"),
                               {Value(id + 100 * code), Value(code), Value(++round)});
        // Another project's cross sections stay out.
        db.input().Execute(QStringLiteral("INSERT INTO T_植生断面調査回 (業務コード, 調査地区, 調査回) VALUES (?, 1, 1)"), {Value(code + 1000)});
        SqlParams params;
        // The condition is asked for directly and then through the catalogue. Both must give the
        // same text, which shows that for T_植生断面調査結果 it takes the place of the usual condition on
        // 業務コード.
        EXPECT_EQ(GetCsvDanmenWhere(project(code), params), QString::fromUtf16(c.where));
        const Looked l = lookUp(QStringLiteral("T_植生断面調査結果"), code);
        EXPECT_EQ(l.where, QString::fromUtf16(c.where));
        if (c.ids.empty()) {
            ASSERT_EQ(l.params.size(), 1u);
            // With no rounds there is still one parameter, an empty list for the In (?)
            // placeholder. A plain value here would no longer fit the condition that matches
            // nothing.
            EXPECT_TRUE(l.params[0].isList());
            EXPECT_TRUE(l.params[0].list().isEmpty());
        } else {
            ASSERT_EQ(l.params.size(), c.ids.size());
            // Placeholders and values pair up by order, so the first ? of project 41 must get 4107
            // and the second 4109.
            for (size_t i = 0; i < c.ids.size(); ++i) EXPECT_EQ(l.params[i].value(), Value(c.ids[i] + 100 * code));
        }
    }
}

// Identifiers above 16 bits are read whole.
TEST_F(ColumnCatalogueTest, CrossSectionIdentifiersAreThirtyTwoBit)
{
    // 70000 does not fit in 16 bits; cut to them it would become 70000 - 65536 = 4464, another
    // cross section's number.
    db.input().Execute(QStringLiteral("INSERT INTO T_植生断面調査回 (調査断面ID, 業務コード, 調査地区, 調査回) VALUES (70000, 5, 1, 1)"));
    SqlParams params;
    EXPECT_EQ(GetCsvDanmenWhere(project(5), params), QStringLiteral("WHERE 調査断面ID = ?"));
    ASSERT_EQ(params.size(), 1u);
    EXPECT_EQ(params[0].value(), Value(70000));
}

// Every named position of every entry is a column of the table's query (held
// under its name or read through a source), or listed as absent; an absent
// column is truly missing from the schema, and no name is ambiguous.
TEST_F(ColumnCatalogueTest, EveryCatalogueColumnIsHeldReadOrListedAbsent)
{
    int absentTotal = 0;
    QSet<QString> tablesWithGaps;
    for (const QString& table : CsvCatalogueTables()) {
        SCOPED_TRACE(table.toStdString());
        CsvColumnList cols;
        QString sql;
        SqlParams params;
        QHash<QString, QString> sources;
        ASSERT_TRUE(CsvTableQuery(table, project(1), 0, cols, sql, params, sources));
        RecordsetPtr rs;
        // Only the field list of the opened set is used below and no row is read, so the project
        // needs no data. On a failure the SQL and the text of the last box are printed.
        ASSERT_TRUE(OpenRecordset(table, rs, sql, false, kRsReadOnly, params))
            << sql.toStdString() << "\n" << (boxes.count() ? boxes.last().text.toStdString() : std::string());
        const QStringList absent = CsvAbsentColumns(table);
        for (const CsvFieldDef& c : cols) {
            if (c.name.isEmpty()) continue;
            // A column read through a source appears in the query under the source's name; one
            // without a source is looked for under its own.
            const QString read = sources.value(c.name, c.name);
            int matches = 0;
            // Counts the matches rather than stopping at the first, because two fields with the
            // same key would make the name ambiguous. DbNameKey is applied to both sides, so names
            // are compared by key and not by raw spelling.
            for (const FieldInfo& f : rs->FieldInfos()) matches += DbNameKey(f.name) == DbNameKey(read);
            if (absent.contains(c.name)) {
                // Adding such a column to the schema makes this fail until it is taken off the
                // absent list.
                EXPECT_EQ(matches, 0) << c.name.toStdString() << " is held after all";
                ++absentTotal;
                tablesWithGaps.insert(table);
            } else {
                EXPECT_EQ(matches, 1) << c.name.toStdString();
            }
        }
        // Checks the other direction: a misspelt or outdated name on the absent list would match
        // no position above and go unnoticed.
        for (const QString& a : absent) {
            bool listed = false;
            for (const CsvFieldDef& c : cols) listed |= c.name == a;
            EXPECT_TRUE(listed) << a.toStdString() << " is no catalogue column";
        }
        // Sources name catalogue columns of their own table.
        for (const CsvColumnSource& s : CsvColumnSources(table)) {
            bool listed = false;
            for (const CsvFieldDef& c : cols) listed |= c.name == s.column;
            EXPECT_TRUE(listed) << s.column.toStdString();
        }
        CloseRecordset(rs);
    }
    EXPECT_EQ(boxes.count(), 0);
    for (const QString& t : CsvMappedTables()) EXPECT_TRUE(CsvCatalogueTables().contains(t)) << t.toStdString();
    // Makes sure the branch for absent columns ran at least once; with an empty absent list its
    // check would prove nothing.
    EXPECT_GT(absentTotal, 0);
}

// The positions the printed lists print are those the rows hold.
TEST_F(ColumnCatalogueTest, HeldPositionsLeaveOutTheAbsentAndTheUnnamed)
{
    CsvColumnList held;
    ASSERT_TRUE(CsvHeldPositions(QStringLiteral("T_魚類調査地区"), held));
    EXPECT_EQ(joined(held), QStringLiteral("調査地区:数値 河川コード:コード 地区番号:文字 地区名:文字 全体調査地区:文字 距離１:数値 距離２:数値 河床勾配:数値 "
                                           "セグメント区分コード:コード 感潮の有無:コード 汽水域の有無:コード 河川形態コード:コード 河川形態その他:文字"));
    // The same list is passed again without clearing. The first three names checked below would
    // differ if positions of T_魚類調査地区 were still in front.
    ASSERT_TRUE(CsvHeldPositions(QStringLiteral("T_魚類調査結果"), held));
    QStringList names;
    for (const CsvFieldDef& c : held) names << c.name;
    EXPECT_EQ(names.mid(0, 3), (QStringList{QStringLiteral("調査地区"), QStringLiteral("調査回"), QStringLiteral("箇所番号")}));
    EXPECT_TRUE(names.contains(QStringLiteral("個体数1")));
    EXPECT_TRUE(names.contains(QStringLiteral("最大長")));
    // 個体数1 is kept while 個体数2 is dropped, so positions of one numbered group are judged one by
    // one.
    EXPECT_FALSE(names.contains(QStringLiteral("個体数2")));
    // An unknown table returns false and also empties the list, so the columns of the table before
    // cannot be taken for its own.
    EXPECT_FALSE(CsvHeldPositions(QStringLiteral("Syumei_ERR"), held));
    EXPECT_TRUE(held.empty());
}

}  // namespace
