// The row selection of the set's tables and the staging of catalog and
// unlisted entries: parent joins with their leading columns, the unlisted and
// literature tables selecting through the staged keys (dam codes as text),
// the climb through unlisted ancestors, and the synonym, alien and
// important-species flags.

#include "checktool/exchange/CsvWriter.h"
#include "checktool/exchange/ExportSql.h"
#include "checktool/exchange/ExportStaging.h"
#include "checktool/shell/ToolState.h"
#include "foundation/Settings.h"
#include "platform/text/Vb.h"
#include "support/ScriptedMessages.h"
#include "support/TestDatabases.h"

#include <gtest/gtest.h>

namespace fendle::test {
namespace {

using namespace fendle::quandel;

// Runs the selection against test databases without the shipped settings: entry() describes a
// table by hand, GetExportSql turns that into SQL with bound values, and keys() opens it on the
// input database. stage() fills the catalog staging directly, for tests that need chosen keys in
// place before a selection or a climb.
class ExportSelectionTest : public ::testing::Test {
public:
    // A failed ASSERT here keeps the test body from running. The resets come before each test so
    // that state left in the process by an earlier one has no part in the result.
    void SetUp() override
    {
        ASSERT_TRUE(db.ok()) << db.error().toStdString();
        ResetToolState();
        ResetExportRunCache();
    }
    void TearDown() override { ResetToolState(); }

    // An empty parent means that the table is selected without a join. The extras fill the array
    // from slot 0 in the order given, which is also the order of their columns in the result, and
    // there must not be more of them than the array has slots.
    ExportTblData entry(const QString& table, const QString& parent = {}, const QString& link = {}, QStringList extras = {},
                        const QString& order = {})
    {
        ExportTblData e;
        e.テーブル名 = table;
        e.親テーブル名 = parent;
        e.接続フィールド名 = link;
        e.ORDER句 = order;
        for (int i = 0; i < extras.size(); ++i) e.追加フィールド[static_cast<size_t>(i)] = extras.at(i);
        return e;
    }
    // The first column of every selected row, as text.
    QStringList keys(const ExportTblData& e, int32_t code, int column = 0)
    {
        // The statement and its values belong together, so both are taken from one GetExportSql
        // result. The column index counts over the whole select list, including the project code
        // and parent fields that a join puts in front.
        const ExportSelection s = GetExportSql(e, code);
        RecordsetPtr rs = db.input().OpenRecordset(s.sql, kRsReadOnly, s.params);
        QStringList out;
        while (!rs->Eof()) {
            out << GetFieldText(rs->Fields(column));
            rs->MoveNext();
        }
        return out;
    }
    // Writes a bare staging row and sets none of its flags. The level picks the unlisted table the
    // code refers to: 0 for species, 1 for genus, 2 for subfamily.
    void stage(int32_t code, int level, int32_t taxon, const QString& name)
    {
        db.input().Execute(QStringLiteral("INSERT INTO T_Exp目録情報 (業務コード, 目録階層コード, 種コード, 種名) VALUES (?, ?, ?, ?)"),
                           {Value(static_cast<int>(code)), Value(level), Value(static_cast<int>(taxon)), Value(name)});
    }

    TestDatabases db;
    ScriptedMessages boxes;
};

// The result rows carry only a 調査設定ID, so their project is known through the parent alone: setting
// 11 belongs to project 5 and setting 12 to project 6. A selection for project 5 must therefore
// leave out コイ.
TEST_F(ExportSelectionTest, ParentJoinsLeadWithTheProjectCodeAndTheParentsFields)
{
    Database& in = db.input();
    in.Execute(QStringLiteral("INSERT INTO T_魚類調査設定 (調査設定ID, 業務コード, 調査地区, 調査回, 箇所番号) VALUES (11, 5, 1, 2, 3)"));
    in.Execute(QStringLiteral("INSERT INTO T_魚類調査設定 (調査設定ID, 業務コード, 調査地区, 調査回, 箇所番号) VALUES (12, 6, 1, 1, 1)"));
    // ウグイ is inserted first but has 入力順1 = 2, so the expected order アユ, ウグイ can come only from the
    // order clause and not from the order of insertion.
    in.Execute(QStringLiteral("INSERT INTO T_魚類調査結果 (調査設定ID, 種名, 入力順1) VALUES (11, 'ウグイ', 2)"));
    in.Execute(QStringLiteral("INSERT INTO T_魚類調査結果 (調査設定ID, 種名, 入力順1) VALUES (11, 'アユ', 1)"));
    in.Execute(QStringLiteral("INSERT INTO T_魚類調査結果 (調査設定ID, 種名, 入力順1) VALUES (12, 'コイ', 3)"));
    const ExportTblData e = entry(QStringLiteral("T_魚類調査結果"), QStringLiteral("T_魚類調査設定"), QStringLiteral("調査設定ID"),
                                  {QStringLiteral("調査地区"), QStringLiteral("調査回"), QStringLiteral("箇所番号")}, QStringLiteral("T_魚類調査結果.入力順1"));
    const ExportSelection s = GetExportSql(e, 5);
    RecordsetPtr rs = in.OpenRecordset(s.sql, kRsReadOnly, s.params);
    QStringList names;
    for (const FieldInfo& f : rs->FieldInfos()) names << f.name;
    EXPECT_EQ(names.mid(0, 6), (QStringList{QStringLiteral("業務コード"), QStringLiteral("調査地区"), QStringLiteral("調査回"), QStringLiteral("箇所番号"),
                                            QStringLiteral("調査設定ID"), QStringLiteral("方法ID")}));
    // Column 6 is the species name: the project code is 0, the three parent fields are 1 to 3, and
    // 調査設定ID and 方法ID are 4 and 5.
    EXPECT_EQ(keys(e, 5, 6), (QStringList{QStringLiteral("アユ"), QStringLiteral("ウグイ")}));
    // without extras: the project code and the table's own fields
    const ExportTblData bare = entry(QStringLiteral("T_魚類調査結果"), QStringLiteral("T_魚類調査設定"), QStringLiteral("調査設定ID"));
    // With no extras the link field moves up to column 1, directly behind the project code, and an
    // empty order must leave out the ORDER BY clause altogether.
    RecordsetPtr b = in.OpenRecordset(GetExportSql(bare, 6).sql, kRsReadOnly, GetExportSql(bare, 6).params);
    EXPECT_EQ(b->FieldInfos().at(1).name, QStringLiteral("調査設定ID"));
    EXPECT_EQ(GetExportSql(bare, 6).sql.contains(QStringLiteral("ORDER BY")), false);
    // a name with an apostrophe is a bound value, not SQL
    in.Execute(QStringLiteral("INSERT INTO T_調査担当者 (業務コード, 整列番号, 氏名) VALUES (5, 1, 'O''Brien')"));
    EXPECT_EQ(keys(entry(QStringLiteral("T_調査担当者")), 5, 2), QStringList{QStringLiteral("O'Brien")});
}

// These tables have no parent entry to join through, so what they select depends on the keys
// staged for the project. Each part first shows that nothing is selected without keys, or adds a
// near match that must stay out.
TEST_F(ExportSelectionTest, UnlistedAndLiteratureTablesSelectThroughTheStagedKeys)
{
    Database& in = db.input();
    // nothing staged: the level tables and the literature select nothing
    in.Execute(QStringLiteral("INSERT INTO 属_未掲載 (属コード, 属和名, 亜科コード, 文献コード) VALUES (90000002, 'テスト属', 1, 2)"));
    EXPECT_TRUE(keys(entry(QStringLiteral("属_未掲載")), 5).isEmpty());
    EXPECT_TRUE(keys(entry(QStringLiteral("T_同定文献カタログ")), 5).isEmpty());
    // a genus staged (and a catalog code staged at that level, never selected)
    stage(5, 1, 90000002, QStringLiteral("テスト属"));
    stage(5, 1, 1234, QStringLiteral("既存属"));
    stage(6, 1, 90000009, QStringLiteral("他業務"));
    // Three genus rows are staged, but 1234 has no row in 属_未掲載 and 90000009 is staged for project
    // 6, which leaves one. The species table stays empty because nothing is staged at level 0.
    EXPECT_EQ(keys(entry(QStringLiteral("属_未掲載")), 5), QStringList{QStringLiteral("90000002")});
    EXPECT_TRUE(keys(entry(QStringLiteral("種_未掲載")), 5).isEmpty());
    in.Execute(QStringLiteral("INSERT INTO T_同定文献調査 (業務コード, 整列番号, 文献コード) VALUES (5, 1, 1)"));
    // Literature 1 is named by the project's own list and literature 2 by the 文献コード of the staged
    // genus, so both sources have to be joined. The result is sorted because no order was asked
    // for.
    QStringList lit = keys(entry(QStringLiteral("T_同定文献カタログ")), 5);
    lit.sort();
    EXPECT_EQ(lit, (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    // dam codes compare as text, keeping their zeros
    in.Execute(QStringLiteral("INSERT INTO ダムマスタ_未掲載 (所在地コード, 所在地名, ダム名, ダムコード) VALUES (3, '東北', '独自ダム', '0901')"));
    // As a number 901 equals 0901, so a numeric comparison would select this dam as well.
    in.Execute(QStringLiteral("INSERT INTO ダムマスタ_未掲載 (所在地コード, 所在地名, ダム名, ダムコード) VALUES (3, '東北', '別ダム', '901')"));
    EXPECT_TRUE(keys(entry(QStringLiteral("ダムマスタ_未掲載")), 5).isEmpty());
    ASSERT_TRUE(SaveExpTbl_Key(5, QStringLiteral("ダムマスタ_未掲載"), QStringLiteral("ダムコード"), QStringLiteral("0901"), {}, {}));
    // Staging the same key again must succeed without adding a row; the count of 1 below checks
    // that.
    ASSERT_TRUE(SaveExpTbl_Key(5, QStringLiteral("ダムマスタ_未掲載"), QStringLiteral("ダムコード"), QStringLiteral("0901"), {}, {}));
    EXPECT_EQ(keys(entry(QStringLiteral("ダムマスタ_未掲載")), 5, 2), QStringList{QStringLiteral("独自ダム")});
    EXPECT_EQ(vb::CLng(in.Scalar(QStringLiteral("SELECT Count(*) FROM T_Expダムマスタ_未掲載"))), 1);
    // water systems by their two keys
    in.Execute(QStringLiteral("INSERT INTO 水系_未掲載 (地整都道府県コード, 水系コード, 水系名) VALUES (82, 901, '独自水系')"));
    // Shares water system code 901 with the row above and differs only in the first key, so it
    // shows that both keys are compared.
    in.Execute(QStringLiteral("INSERT INTO 水系_未掲載 (地整都道府県コード, 水系コード, 水系名) VALUES (83, 901, '別水系')"));
    ASSERT_TRUE(SaveExpTbl_Key(5, QStringLiteral("水系_未掲載"), QStringLiteral("地整都道府県コード"), QStringLiteral("82"), QStringLiteral("水系コード"),
                               QStringLiteral("901")));
    EXPECT_EQ(keys(entry(QStringLiteral("水系_未掲載")), 5, 2), QStringList{QStringLiteral("独自水系")});
}

// Project 5 starts with three species rows, and the climb adds the genus of 90000001, which makes
// four. The genus names subfamily 1, which is not in the unlisted tables, so the climb ends there.
// Species 90000077 has no register row at all and must neither stop the run nor be dropped.
TEST_F(ExportSelectionTest, StagingClimbsUnlistedAncestorsAndSetsTheFlags)
{
    Database& in = db.input();
    in.Execute(QStringLiteral("INSERT INTO 属_未掲載 (属コード, 属和名, 亜科コード) VALUES (90000002, 'テスト属', 1)"));
    in.Execute(QStringLiteral("INSERT INTO 種_未掲載 (種コード, 種和名, 属コード) VALUES (90000001, 'テストウオ', 90000002)"));
    in.Execute(QStringLiteral("INSERT INTO 異名_未掲載 (種コード, 整列番号, 異名和名) VALUES (90000001, 1, 'テストウオ')"));
    // The synonym above is spelled like the staged name and sets its flag. This alien entry has
    // the same species code but another name, so its flag must stay False.
    in.Execute(QStringLiteral("INSERT INTO 外来種_未掲載 (外来種区分コード, 種コード, 種名) VALUES (1, 90000001, '別名')"));
    in.Execute(QStringLiteral("INSERT INTO 特定種_未掲載 (特定種根拠文献コード, 特定種地域指定コード, 種コード) VALUES (1, 15001, 1001)"));
    in.Execute(QStringLiteral("INSERT INTO 特定種地域指定_未掲載 (特定種地域指定コード, 特定種根拠文献コード, 地域指定名称) VALUES (15001, 1, '独自')"));
    // Ties region 15001 to project 5. Through it species 1001 gets its important-species flag, and
    // the region's own key is staged as well.
    in.Execute(QStringLiteral("INSERT INTO T_重要種設定 (業務コード, 指定区分略字, 特定種地域指定コード) VALUES (5, '独自', 15001)"));
    stage(5, 0, 90000001, QStringLiteral("テストウオ"));
    stage(5, 0, 1001, QStringLiteral("既存種"));
    stage(5, 0, 90000077, QStringLiteral("台帳に無い種"));
    stage(6, 0, 90000001, QStringLiteral("他業務"));
    GyomuData g;
    g.GCode = 5;
    ASSERT_TRUE(ExportMikeisaiInit(g));
    auto rows = [&](const QString& where) {
        return vb::CLng(in.Scalar(QStringLiteral("SELECT Count(*) FROM T_Exp目録情報 WHERE 業務コード = 5 AND ") + where));
    };
    EXPECT_EQ(rows(QStringLiteral("目録階層コード = 1 AND 種コード = 90000002")), 1);  // the unlisted genus
    EXPECT_EQ(rows(QStringLiteral("目録階層コード = 2")), 0);                          // not the listed subfamily
    EXPECT_EQ(rows(QStringLiteral("1 = 1")), 4);
    EXPECT_EQ(rows(QStringLiteral("種コード = 90000001 AND 異名フラグ = True AND 外来種フラグ = False")), 1);
    EXPECT_EQ(rows(QStringLiteral("種コード = 1001 AND 特定種フラグ = True")), 1);
    EXPECT_EQ(vb::CLng(in.Scalar(QStringLiteral("SELECT Count(*) FROM T_Exp特定種地域指定_未掲載 WHERE 業務コード = 5 AND 特定種地域指定コード = 15001"))), 1);
    // a second export starts from empty staging of its own project only
    ASSERT_TRUE(ExportInit(5));
    // Project 5 is emptied of its staging, the genus added by the climb included, while the row of
    // project 6 stays.
    EXPECT_EQ(rows(QStringLiteral("1 = 1")), 0);
    EXPECT_EQ(vb::CLng(in.Scalar(QStringLiteral("SELECT Count(*) FROM T_Exp目録情報 WHERE 業務コード = 6"))), 1);
    EXPECT_EQ(boxes.count(), 0);
}

// A species the data name twice, by its own name and by its synonym (or its
// alien-list name): the staging keeps one row under the first name, and the
// synonym and the alien entry still travel in the unlisted file.
TEST_F(ExportSelectionTest, ASynonymUsedBesideTheSpeciesOwnNameTravels)
{
    Database& in = db.input();
    in.Execute(QStringLiteral("INSERT INTO 種_未掲載 (種コード, 種和名, 属コード) VALUES (90000001, 'アオウオ', 1)"));
    in.Execute(QStringLiteral("INSERT INTO 異名_未掲載 (種コード, 整列番号, 異名和名) VALUES (90000001, 1, 'テストウオ')"));
    in.Execute(QStringLiteral("INSERT INTO 外来種_未掲載 (外来種区分コード, 種コード, 種名) VALUES (1, 90000001, 'ヨソウオ')"));
    in.Execute(QStringLiteral("INSERT INTO T_魚類調査設定 (調査設定ID, 業務コード, 調査地区, 調査回, 箇所番号) VALUES (11, 5, 1, 1, 1)"));
    // Three different names for one species code, so a single staged name can match no more than
    // one of them.
    const QStringList names{QStringLiteral("アオウオ"), QStringLiteral("テストウオ"), QStringLiteral("ヨソウオ")};
    for (int i = 0; i < names.size(); ++i)
        in.Execute(QStringLiteral("INSERT INTO T_魚類調査結果 (調査設定ID, 目録階層コード, 種コード, 種名, 入力順1) VALUES (11, 0, 90000001, ?, ?)"),
                   {Value(names.at(i)), Value(i + 1)});
    ExportTblData e = entry(QStringLiteral("T_魚類調査結果"), QStringLiteral("T_魚類調査設定"), QStringLiteral("調査設定ID"));
    // Tells SaveExpTbl_Mok which column holds the species name as it was entered.
    e.種名フィールド = QStringLiteral("種名");
    GyomuData g;
    g.GCode = 5;
    // The survey rows have to be staged first, because ExportMikeisaiInit works on the keys it
    // finds staged.
    ASSERT_TRUE(SaveExpTbl_Mok(g, e, nullptr));
    ASSERT_TRUE(ExportMikeisaiInit(g));
    EXPECT_EQ(vb::CLng(in.Scalar(QStringLiteral("SELECT Count(*) FROM T_Exp目録情報 WHERE 業務コード = 5 AND 種コード = 90000001"))), 1);
    // what the unlisted file selects
    auto selected = [&](const QString& table, const QString& column) {
        const ExportSelection s = GetExportSql(entry(table), 5);
        RecordsetPtr rs = in.OpenRecordset(s.sql, kRsReadOnly, s.params);
        QStringList out;
        for (; !rs->Eof(); rs->MoveNext()) out << GetFieldText(rs->Fields(column));
        return out;
    };
    EXPECT_EQ(selected(QStringLiteral("異名_未掲載"), QStringLiteral("異名和名")), QStringList{QStringLiteral("テストウオ")});
    EXPECT_EQ(selected(QStringLiteral("外来種_未掲載"), QStringLiteral("種名")), QStringList{QStringLiteral("ヨソウオ")});
    EXPECT_EQ(selected(QStringLiteral("種_未掲載"), QStringLiteral("種和名")), QStringList{QStringLiteral("アオウオ")});
    EXPECT_EQ(boxes.count(), 0);
}

}  // namespace
}  // namespace fendle::test
