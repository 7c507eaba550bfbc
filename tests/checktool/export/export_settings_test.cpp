// The shipped export settings against the shipped schema: every table, field,
// order, parent field and master they name exists, every table's selection
// opens in each group and edition, and every input table that holds project
// data is exported or listed here as left out, with the reason.

#include "checktool/exchange/CsvWriter.h"
#include "checktool/exchange/ExportSettings.h"
#include "checktool/exchange/ExportSql.h"
#include "foundation/Settings.h"
#include "platform/db/Db.h"
#include "platform/os/ProgramFolder.h"
#include "support/TestDatabases.h"

#include <QSet>
#include <gtest/gtest.h>

namespace fendle::test {
namespace {

using namespace fendle::quandel;

// The groups as GetExportTbl takes them. 魚類 and 昆虫 are also columns of エクスポート設定, as the statements
// further down show, so the spelling has to match the settings exactly.
const QStringList kGroups = {QStringLiteral("魚類"), QStringLiteral("底生"), QStringLiteral("植物"), QStringLiteral("鳥類"),
                             QStringLiteral("両爬哺"), QStringLiteral("昆虫"), QStringLiteral("プランクトン"), QStringLiteral("環境基図")};

// The settings are read mostly from the master database and the tables they name are looked up in
// the input database; db holds both. Some tests switch the edition through the global Systemflag,
// so TearDown puts it back to river.
class ExportSettingsTest : public ::testing::Test {
public:
    void TearDown() override { AppConfig.Systemflag = 0; }
    TestDatabases db;
};

// Goes through three settings tables in turn: the exported tables with their parents and order,
// the field rules, and the output fields. A wrong name in any of them would otherwise show up only
// when a set is written.
TEST_F(ExportSettingsTest, EveryNamedTableFieldAndMasterExists)
{
    ASSERT_TRUE(db.ok()) << db.error().toStdString();
    Database& in = db.input();
    RecordsetPtr rs = db.master().OpenRecordset(QStringLiteral("SELECT * FROM エクスポート設定 ORDER BY 整列番号"), kRsReadOnly);
    QSet<QString> seen;
    int rows = 0;
    while (!rs->Eof()) {
        ++rows;
        const QString table = rs->Fields(QStringLiteral("テーブル名")).Str();
        SCOPED_TRACE(table.toStdString());
        // A name may stand here only once, because FindExportTbl returns the first entry it meets
        // and a second would never be found by name.
        EXPECT_FALSE(seen.contains(table)) << "listed twice";
        seen.insert(table);
        ASSERT_TRUE(in.TableExists(table));
        const QString parent = rs->Fields(QStringLiteral("親テーブル名")).StrOr();
        const auto def = in.TableDefinition(table);
        if (parent.isEmpty()) {
            // A table of kind 1 without a parent can be tied to a project only by its own 業務コード.
            // Parentless tables of other kinds are not held to this, since unlisted tables can be
            // selected through staged keys instead.
            if (rs->Fields(QStringLiteral("分類")).Lng() == 1) {
                EXPECT_TRUE(def->field(QStringLiteral("業務コード")));
            }
        } else {
            ASSERT_TRUE(in.TableExists(parent));
            const QString link = rs->Fields(QStringLiteral("接続フィールド名")).Str();
            // The join compares this field on both sides, so the child and the parent both need
            // it.
            EXPECT_TRUE(def->field(link));
            EXPECT_TRUE(in.TableDefinition(parent)->field(link));
            EXPECT_FALSE(def->field(QStringLiteral("業務コード"))) << "a table with its own project code needs no parent";
            // The six slots need not be filled without gaps; an empty one is passed over and the
            // later ones are still checked.
            for (int i = 1; i <= 6; ++i) {
                const QString extra = rs->Fields(QStringLiteral("追加フィールド%1").arg(i)).StrOr();
                if (extra.isEmpty()) continue;
                // present in the parent and not ambiguous in the join
                EXPECT_TRUE(in.TableDefinition(parent)->field(extra)) << extra.toStdString();
                EXPECT_FALSE(def->field(extra)) << extra.toStdString();
            }
        }
        // the order list names columns of the table (or of the parent, qualified)
        const QString order = rs->Fields(QStringLiteral("ORDER句")).StrOr();
        for (QString term : order.split(u',', Qt::SkipEmptyParts)) {
            term = term.trimmed();
            // T_魚類調査結果.入力順1 splits into the table and 入力順1. Without a dot the position is -1, so
            // the table is the entry's own and mid(0) returns the whole term. A sort direction
            // behind the name would count as part of the column name and fail.
            const int dot = term.indexOf(u'.');
            const QString t = dot < 0 ? table : term.left(dot);
            EXPECT_TRUE(in.TableDefinition(t) && in.TableDefinition(t)->field(term.mid(dot + 1))) << term.toStdString();
        }
        rs->MoveNext();
    }
    // An empty or cut-down settings table would pass the loop without checking much; this floor
    // catches that, as the one on the field rules does below.
    EXPECT_GT(rows, 100);

    // A field rule names its table by 分類 and TableNo together, so the join needs both. The alias 表
    // gives the table name a column name of its own beside the columns of the rule.
    RecordsetPtr f = db.master().OpenRecordset(
        QStringLiteral("SELECT エクスポート設定.テーブル名 AS 表, エクスポートフィールド設定.* FROM エクスポートフィールド設定 INNER JOIN エクスポート設定 "
                       "ON エクスポート設定.分類 = エクスポートフィールド設定.分類 AND エクスポート設定.TableNo = エクスポートフィールド設定.TableNo"),
        kRsReadOnly);
    int rules = 0;
    while (!f->Eof()) {
        const QString table = f->Fields(QStringLiteral("表")).Str();
        const QString field = f->Fields(QStringLiteral("フィールド名1")).Str();
        SCOPED_TRACE((table + u'.' + field).toStdString());
        EXPECT_TRUE(in.TableDefinition(table)->field(field));
        // A nonzero 画像 marks a picture file name, and its value is the kind that must have a
        // folder name. Zero marks a rule that looks up a code in a master table, and only these
        // are counted in rules.
        if (f->Fields(QStringLiteral("画像")).Lng() != 0) {
            EXPECT_FALSE(GetMstData(QStringLiteral("エクスポート画像フォルダ"), QStringLiteral("フォルダ名"), QStringLiteral("種別コード"),
                                    f->Fields(QStringLiteral("画像")).Value(), QString(), Value(0), false)
                             .isEmpty());
        } else {
            ++rules;
            const QString master = f->Fields(QStringLiteral("マスタテーブル")).Str();
            ASSERT_TRUE(db.master().TableExists(master)) << master.toStdString();
            const auto m = db.master().TableDefinition(master);
            EXPECT_TRUE(m->field(f->Fields(QStringLiteral("名称フィールド")).Str()));
            EXPECT_TRUE(m->field(f->Fields(QStringLiteral("コードフィールド1")).Str()));
            const QString code2 = f->Fields(QStringLiteral("コードフィールド2")).StrOr();
            // The second code is optional, but once the master needs it the exported table has to
            // supply it through フィールド名2.
            if (!code2.isEmpty()) {
                EXPECT_TRUE(m->field(code2));
                EXPECT_TRUE(in.TableDefinition(table)->field(f->Fields(QStringLiteral("フィールド名2")).Str()));
            }
        }
        f->MoveNext();
    }
    EXPECT_GT(rules, 50);

    RecordsetPtr out = db.master().OpenRecordset(QStringLiteral("SELECT * FROM エクスポート出力フィールド"), kRsReadOnly);
    while (!out->Eof()) {
        const QString table = out->Fields(QStringLiteral("テーブル名")).Str();
        // TableExists is asked first so that the definition of a missing table is never
        // dereferenced; the row then fails with the table's name.
        EXPECT_TRUE(in.TableExists(table) && in.TableDefinition(table)->field(out->Fields(QStringLiteral("フィールド名")).Str()))
            << table.toStdString();
        out->MoveNext();
    }
}

// A picture the entry copied into the project's folder is named in a ファイル名
// column: every exported table with one marks it as a picture of a kind with
// its own folder, and the import copies the same kind back, so a picture
// never stays behind on either side of the exchange.
TEST_F(ExportSettingsTest, EveryPictureNameColumnTravelsBothWays)
{
    ASSERT_TRUE(db.ok()) << db.error().toStdString();
    // Maps 分類/TableNo/field to the picture kind, for example 1/5/ファイル名 to 2. The columns are read
    // by position because the two databases name the field column differently, so both queries
    // must list their columns in the same order.
    auto kinds = [](Database& d, const QString& sql) {
        QMap<QString, int> out;
        RecordsetPtr rs = d.OpenRecordset(sql, kRsReadOnly);
        for (; !rs->Eof(); rs->MoveNext())
            out.insert(QStringLiteral("%1/%2/%3").arg(rs->Fields(0).Lng()).arg(rs->Fields(1).Lng()).arg(rs->Fields(2).Str()), rs->Fields(3).Lng());
        return out;
    };
    const QMap<QString, int> exported =
        kinds(db.master(), QStringLiteral("SELECT 分類, TableNo, フィールド名1, 画像 FROM エクスポートフィールド設定 WHERE 画像 <> 0"));
    const QMap<QString, int> imported =
        kinds(db.input(), QStringLiteral("SELECT 分類, TableNo, フィールド名, 画像 FROM インポートフィールド設定 WHERE 画像 <> 0"));
    // A QMap is walked in key order, so equal maps give equal text, and a mismatch prints the
    // entries themselves.
    auto text = [](const QMap<QString, int>& m) {
        QStringList out;
        for (auto it = m.cbegin(); it != m.cend(); ++it) out << it.key() + u'=' + QString::number(it.value());
        return out.join(u' ').toStdString();
    };
    EXPECT_EQ(text(imported), text(exported));

    QSet<int> folders;
    RecordsetPtr rs = db.master().OpenRecordset(QStringLiteral("SELECT 種別コード, フォルダ名 FROM エクスポート画像フォルダ"), kRsReadOnly);
    for (; !rs->Eof(); rs->MoveNext()) {
        // The name has to stand for one folder, so it may not contain a path of several parts.
        EXPECT_TRUE(IsSinglePathComponent(rs->Fields(1).Str())) << rs->Fields(1).Str().toStdString();
        folders.insert(rs->Fields(0).Lng());
    }
    int pictureTables = 0;
    rs = db.master().OpenRecordset(QStringLiteral("SELECT 分類, TableNo, テーブル名 FROM エクスポート設定"), kRsReadOnly);
    for (; !rs->Eof(); rs->MoveNext()) {
        const QString table = rs->Fields(2).Str();
        const auto def = db.input().TableDefinition(table);
        // A table missing from the input database is passed over here, because the first test
        // already reports it.
        if (!def || !def->field(QStringLiteral("ファイル名"))) continue;
        ++pictureTables;
        // Must be built exactly as kinds() builds its keys, or the lookup finds nothing.
        const QString key = QStringLiteral("%1/%2/ファイル名").arg(rs->Fields(0).Lng()).arg(rs->Fields(1).Lng());
        EXPECT_TRUE(exported.contains(key)) << table.toStdString() << " exports its picture names without the pictures";
        // For a missing key value() gives 0, the value that marks a field as no picture, so it is
        // looked up among the folder kinds like any other.
        EXPECT_TRUE(folders.contains(exported.value(key))) << table.toStdString();
    }
    // the photo sheet, the two location maps, the hunting map, the fishery
    // summary map and the composition and cross-section rounds
    EXPECT_EQ(pictureTables, 7);
}

// Each group and edition: the list builds and every selection opens (on an
// empty project: the columns and joins are what is checked here).
TEST_F(ExportSettingsTest, EverySelectionOpensInEachGroupAndEdition)
{
    ASSERT_TRUE(db.ok()) << db.error().toStdString();
    // The edition has to be set before the lists are built, since the table choice depends on it;
    // the first basic table shows this by changing its name.
    for (int edition : {0, 1}) {
        AppConfig.Systemflag = edition;
        for (const QString& group : kGroups) {
            SCOPED_TRACE((group + QString::number(edition)).toStdString());
            ExportTblList list;
            ASSERT_TRUE(GetExportTbl(group, list));
            // Each of the three lists begins with an empty entry that is no table, hence the 3
            // taken off: sizes of 4, 3 and 2 stand for 6 tables.
            EXPECT_EQ(list.TableCount, static_cast<long>(list.Lists[1].size() + list.Lists[2].size() + list.Lists[3].size() - 3));
            EXPECT_EQ(list.Lists[1][1].テーブル名, edition ? QStringLiteral("T_調査基本情報_ダム湖") : QStringLiteral("T_調査基本情報"));
            for (int kind = 1; kind <= 3; ++kind) {
                // Real tables start at index 1, which leaves 0 free as the answer of FindExportTbl
                // for a name it does not find.
                EXPECT_TRUE(list.Lists[static_cast<size_t>(kind)][0].テーブル名.isEmpty());
                for (size_t i = 1; i < list.Lists[static_cast<size_t>(kind)].size(); ++i) {
                    const ExportTblData& e = list.Lists[static_cast<size_t>(kind)][i];
                    SCOPED_TRACE(e.テーブル名.toStdString());
                    const ExportSelection sel = GetExportSql(e, 1);
                    RecordsetPtr rs;
                    // A wrong column or join shows up when the statement is opened, so no rows are
                    // needed; the trace names the table that failed.
                    EXPECT_NO_THROW(rs = db.input().OpenRecordset(sel.sql, kRsReadOnly, sel.params));
                    // A species check reads the entered name from this column, so the flag is of
                    // no use without it.
                    if (e.SpeciesCheck) {
                        EXPECT_FALSE(e.種名フィールド.isEmpty());
                    }
                }
            }
            ExportTblList check;
            ASSERT_TRUE(GetExportTbl_4Check(group, check));
            EXPECT_GT(check.Lists[1].size(), 5u);
            // The list for checking may leave tables out but must not count more than the full
            // list for the same group and edition.
            EXPECT_LE(check.TableCount, list.TableCount);
        }
    }
}

// Adds two rows to the fish group in the river edition: one of kind 4, which has no list, and a
// second T_写真表 of kind 1. The count therefore rises by 2 but the basic list by only 1.
TEST_F(ExportSettingsTest, OtherKindsCountButAreListedNowhereAndLookupsFindTheFirst)
{
    ASSERT_TRUE(db.ok()) << db.error().toStdString();
    ExportTblList before;
    ASSERT_TRUE(GetExportTbl(QStringLiteral("魚類"), before));
    db.master().Execute(QStringLiteral("INSERT INTO エクスポート設定 (分類, TableNo, 整列番号, テーブル名, 河川, 魚類) VALUES (4, 1, 5, 'T_写真表', True, True)"));
    // The high 整列番号 sorts this entry to the end of the basic list, so a search that returned the
    // last match would give the final index, which the check below rules out.
    db.master().Execute(QStringLiteral("INSERT INTO エクスポート設定 (分類, TableNo, 整列番号, テーブル名, 河川, 魚類) VALUES (1, 999, 999999, 'T_写真表', True, True)"));
    ExportTblList list;
    ASSERT_TRUE(GetExportTbl(QStringLiteral("魚類"), list));
    EXPECT_EQ(list.TableCount, before.TableCount + 2);
    EXPECT_EQ(list.Basic().size(), before.Basic().size() + 1);
    const long first = FindExportTbl(list.Basic(), QStringLiteral("T_写真表"));
    EXPECT_GT(first, 0);
    EXPECT_LT(first, static_cast<long>(list.Basic().size()) - 1) << "the first of two entries of one name";
    EXPECT_EQ(FindExportTbl(list.Basic(), QStringLiteral("T_無い表")), 0);
    EXPECT_TRUE(list.Basic()[0].テーブル名.isEmpty());
    // a group without a table in the edition: False and no box
    db.master().Execute(QStringLiteral("UPDATE エクスポート設定 SET 昆虫 = False"));
    // The list still holds the fish tables from the call above. After the failed call only the
    // empty first entry may remain, so no caller can go on with the tables of another group.
    EXPECT_FALSE(GetExportTbl(QStringLiteral("昆虫"), list));
    EXPECT_EQ(list.Lists[1].size(), 1u);
}

// Input tables holding project data that no set carries, and why.
const QHash<QString, QString>& LeftOut()
{
    // Built on the first call and kept for the rest of the run. The reasons are for the reader and
    // are not printed by the test. A table that starts to be exported has to be taken out of here,
    // because standing on both sides fails as well.
    static const QHash<QString, QString> tables = {
        {QStringLiteral("T_データ更新日"), QStringLiteral("update stamps: the import stamps every table it reads")},
        {QStringLiteral("WT_業務更新テーブル"), QStringLiteral("work queue of the main program")},
        {QStringLiteral("T_集計編集管理情報"), QStringLiteral("aggregation state of the contractor's own database")},
        {QStringLiteral("一次チェック履歴"), QStringLiteral("the ordering party's check history, kept where the set is imported")},
        {QStringLiteral("T_Exp目録情報"), QStringLiteral("export staging")},
        {QStringLiteral("T_Exp特定種地域指定_未掲載"), QStringLiteral("export staging")},
        {QStringLiteral("T_Exp水系_未掲載"), QStringLiteral("export staging")},
        {QStringLiteral("T_Exp河川_未掲載"), QStringLiteral("export staging")},
        {QStringLiteral("T_Expダムマスタ_未掲載"), QStringLiteral("export staging")},
        {QStringLiteral("T_Exp植生群落_未掲載"), QStringLiteral("export staging")},
        {QStringLiteral("T_Inp水系_未掲載"), QStringLiteral("import work table")},
        {QStringLiteral("T_Inp河川_未掲載"), QStringLiteral("import work table")},
        {QStringLiteral("T_Inpダムマスタ_未掲載"), QStringLiteral("import work table")},
        {QStringLiteral("T_Inp目録情報"), QStringLiteral("import work table")},
        {QStringLiteral("T_Inp異名_未掲載"), QStringLiteral("import work table")},
        {QStringLiteral("T_Inp外来種_未掲載"), QStringLiteral("import work table")},
        {QStringLiteral("T_Inp植生群落_未掲載"), QStringLiteral("import work table")},
        {QStringLiteral("T_Inp特定種_未掲載"), QStringLiteral("import work table")},
        {QStringLiteral("T_Inp特定種地域指定_未掲載"), QStringLiteral("import work table")},
        {QStringLiteral("T_Inp同定文献カタログ"), QStringLiteral("import work table")},
        {QStringLiteral("T_Inpオートナンバー"), QStringLiteral("import work table")},
    };
    return tables;
}

// Project data is recognised by a 業務コード column. Tables that reach their project only through a
// parent have no such column and are not covered by this test.
TEST_F(ExportSettingsTest, EveryInputTableWithProjectDataIsExportedOrLeftOutWithAReason)
{
    ASSERT_TRUE(db.ok()) << db.error().toStdString();
    QSet<QString> exported;
    RecordsetPtr rs = db.master().OpenRecordset(QStringLiteral("SELECT テーブル名 FROM エクスポート設定"), kRsReadOnly);
    while (!rs->Eof()) {
        exported.insert(rs->Fields(0).Str());
        rs->MoveNext();
    }
    for (const QString& t : db.input().TableNames(false)) {
        const auto def = db.input().TableDefinition(t);
        // Views are passed over because they only show rows that other tables hold.
        if (!def || def->isView || !def->field(QStringLiteral("業務コード"))) continue;
        SCOPED_TRACE(t.toStdString());
        EXPECT_TRUE(exported.contains(t) || LeftOut().contains(t)) << "neither exported nor left out";
        // With the line above this demands exactly one of the two, so a new table with a project
        // code fails until somebody decides whether it is exported.
        EXPECT_FALSE(exported.contains(t) && LeftOut().contains(t));
    }
}

}  // namespace
}  // namespace fendle::test
