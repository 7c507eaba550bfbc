// The shipped settings of the collect phase (集計設定, 集計マスタ設定,
// 集計業務別目録設定) against the shipped schemas, the copies the report
// procedures read, and the conventions of the aggregation and output files.

#include "AggregationFixture.h"
#include "SchemaRules.h"

#include "aggregation/core/CollectPhase.h"
#include "platform/db/Database.h"

#include <QDir>
#include <QSet>
#include <sqlite3.h>

namespace fendle::test {
namespace {

// Builds the statements that the settings rows describe and opens them on the real schemas, so a
// misspelt table or column fails here before a collect run meets it. settingRows() and
// masterNames() load the settings, while keys() and columnsOf() turn schemas into sets that are
// compared by DbNameKey. The words listed here are also the names of the flag columns in 集計設定 and
// 集計業務別目録設定, so they must match those columns. The last tests apply the schema rules to the
// shipped files and then to a scratch file with known breaches.
const QStringList kGroupWords = {QStringLiteral("魚類"), QStringLiteral("底生"), QStringLiteral("植物"),
                                 QStringLiteral("鳥類"), QStringLiteral("両爬哺"), QStringLiteral("昆虫"),
                                 QStringLiteral("プランクトン"), QStringLiteral("環境基図")};

// The set holds DbNameKey forms, so a name must go through DbNameKey before it is looked up. Names
// with the same key collapse into one entry.
QSet<QString> keys(const QStringList& names)
{
    QSet<QString> out;
    for (const QString& n : names) out.insert(DbNameKey(n));
    return out;
}

// An unknown table gives an empty list, so a later check for a column fails with a message and
// nothing is dereferenced.
QStringList columnsOf(const Database& db, const QString& table)
{
    QStringList out;
    if (const auto def = db.TableDefinition(table))
        for (const FieldInfo& f : def->fields) out << f.name;
    return out;
}

// Reads settings through the base fixture: 集計設定 from the input database, 集計マスタ設定 from the master
// database. Nothing is cached, so a call reads the table afresh.
class ShippedSettingsTest : public AggregationTest {
protected:
    // groups holds the words of kGroupWords whose flag is set on the row; an empty set means that
    // no group uses the copy.
    struct SettingRow {
        int bunrui = 0, tableNo = 0;
        QString title, src, dst, srcSql, dstSql;
        QSet<QString> groups;
    };
    QList<SettingRow> settingRows()
    {
        QList<SettingRow> rows;
        auto rs = in().OpenRecordset(QStringLiteral("SELECT * FROM 集計設定 ORDER BY 分類, TableNo"), kRsReadOnly);
        for (; !rs->Eof(); rs->MoveNext()) {
            SettingRow r;
            r.bunrui = rs->Fields(QStringLiteral("分類")).LngOr();
            r.tableNo = rs->Fields(QStringLiteral("TableNo")).LngOr();
            r.title = rs->Fields(QStringLiteral("タイトル")).StrOr();
            r.src = rs->Fields(QStringLiteral("Srcテーブル名")).StrOr();
            r.dst = rs->Fields(QStringLiteral("Dstテーブル名")).StrOr();
            r.srcSql = rs->Fields(QStringLiteral("SrcSQL")).StrOr();
            r.dstSql = rs->Fields(QStringLiteral("DstSQL")).StrOr();
            // The group word itself is the field name, so a word without such a column cannot be
            // read here.
            for (const QString& g : kGroupWords)
                if (rs->Fields(g).BoolOr()) r.groups.insert(g);
            rows << r;
        }
        return rows;
    }
    // 名称フィールド名 -> code fields of 集計マスタ設定.
    QHash<QString, QStringList> masterNames()
    {
        QHash<QString, QStringList> out;
        auto rs = dbs->master().OpenRecordset(QStringLiteral("SELECT * FROM 集計マスタ設定"), kRsReadOnly);
        for (; !rs->Eof(); rs->MoveNext()) {
            // A value of "A, B" gives the two entries A and B, with the space after the comma
            // removed.
            QStringList codes;
            for (const QString& c : rs->Fields(QStringLiteral("コードフィールド")).StrOr().split(u','))
                codes << c.trimmed();
            // Callers must look up by DbNameKey too. If two rows share a key, the later one
            // replaces the earlier.
            out.insert(DbNameKey(rs->Fields(QStringLiteral("名称フィールド名")).StrOr()), codes);
        }
        return out;
    }
};

// Checks a settings row in both directions: what the source statement returns must fit into the
// copy, and what the copy has beyond that must be a name that can be looked up from returned
// codes.
TEST_F(ShippedSettingsTest, EveryCopyOpensAndEverySourceColumnHasItsTarget)
{
    // syu() is used throughout the loop, so the aggregation file has to be open first.
    ASSERT_TRUE(openSyukei());
    const QList<SettingRow> rows = settingRows();
    // With no settings rows the loop below would check nothing.
    ASSERT_GT(rows.size(), 100);
    const auto names = masterNames();
    QSet<QString> targets;
    for (const SettingRow& r : rows) {
        SCOPED_TRACE((r.title + u' ' + r.src + QStringLiteral(" → ") + r.dst).toStdString());
        EXPECT_FALSE(r.title.isEmpty());
        EXPECT_FALSE(r.groups.isEmpty());
        EXPECT_FALSE(targets.contains(r.dst)) << "two settings rows write one copy";
        targets.insert(r.dst);
        const QString src = in().CanonicalTableName(r.src);
        const QString dst = syu().CanonicalTableName(r.dst);
        // Both names must be known before they go into SQL and before the table definition is
        // dereferenced.
        ASSERT_FALSE(src.isEmpty()) << "no input table";
        ASSERT_FALSE(dst.isEmpty()) << "no copy table";
        ASSERT_FALSE(syu().TableDefinition(dst)->isView);
        ASSERT_FALSE(syu().TableDefinition(dst)->isLinked) << "the copy must be the aggregation file's own table";

        const SyukeiSql s = ExpandSyukeiSql(r.srcSql, src);
        const SyukeiSql d = ExpandSyukeiSql(r.dstSql, dst);
        // Declared outside the macros because the assigned recordsets are used after the
        // ASSERT_NO_THROW statements end.
        std::unique_ptr<Recordset> source, target;
        ASSERT_NO_THROW(source = in().OpenRecordset(s.sql, kRsReadOnly, s.params)) << s.sql.toStdString();
        ASSERT_NO_THROW(target = syu().OpenRecordset(d.sql, kRsDenyReadWrite, d.params)) << d.sql.toStdString();
        // Opening is not enough for a target: the recordset must also accept writes.
        EXPECT_TRUE(target->Updatable());

        // The columns are taken from the opened recordset and not from the table, so a SrcSQL that
        // selects or renames columns is judged by what it returns.
        QStringList sourceColumns;
        for (const FieldInfo& f : source->FieldInfos()) sourceColumns << f.name;
        const QSet<QString> sourceKeys = keys(sourceColumns);
        const QSet<QString> targetKeys = keys(columnsOf(syu(), dst));
        for (const QString& c : sourceColumns) EXPECT_TRUE(targetKeys.contains(DbNameKey(c))) << "copy lacks " << c.toStdString();
        // The project code has to arrive with the rows, since the copies are filtered by it when
        // they are read.
        EXPECT_TRUE(sourceKeys.contains(DbNameKey(QStringLiteral("業務コード"))));
        // every column the source lacks is a name column whose codes the source has
        for (const QString& c : columnsOf(syu(), dst)) {
            if (sourceKeys.contains(DbNameKey(c))) continue;
            // This name is tied to 特定種区分 directly and skips the lookup in names below.
            if (c == QStringLiteral("特定種区分名")) {
                EXPECT_TRUE(sourceKeys.contains(DbNameKey(QStringLiteral("特定種区分"))));
                continue;
            }
            // This must come before the loop: value() on a missing key gives an empty list, and
            // the loop would then pass without checking anything.
            ASSERT_TRUE(names.contains(DbNameKey(c))) << c.toStdString() << " is neither copied nor a name column";
            for (const QString& code : names.value(DbNameKey(c)))
                EXPECT_TRUE(sourceKeys.contains(DbNameKey(code))) << c.toStdString() << " needs " << code.toStdString();
        }
    }
    // every group (and the base map) copies its districts, the shared sheets and the catalogue inputs
    for (const QString& g : kGroupWords) {
        // A row counts once for each group it is flagged for, so one flagged for both 魚類 and 底生
        // adds one to both totals.
        int n = 0;
        for (const SettingRow& r : rows) n += r.groups.contains(g) ? 1 : 0;
        EXPECT_GE(n, 20) << g.toStdString();
    }
}

// Reads a name straight from the master table, then asks GetMasterNameText for the same codes and
// expects the same text.
TEST_F(ShippedSettingsTest, EveryNameSettingLooksUpARealName)
{
    // Catches boxes raised during the lookups; the count at the end must still be zero.
    ScriptedMessages boxes;
    auto rs = dbs->master().OpenRecordset(QStringLiteral("SELECT * FROM 集計マスタ設定"), kRsReadOnly);
    int rows = 0;
    for (; !rs->Eof(); rs->MoveNext(), ++rows) {
        const QString name = rs->Fields(QStringLiteral("名称フィールド名")).StrOr();
        SCOPED_TRACE(name.toStdString());
        const auto setting = FindMasterNameSetting(name);
        ASSERT_TRUE(setting.has_value());
        // Codes are matched to master columns by position, so both lists need the same length.
        EXPECT_EQ(setting->codeFields.size(), setting->masterCodeFields.size());
        // the first row of the master gives its name through the lookup
        Database& db = dbs->master().TableExists(setting->masterTable) ? dbs->master() : in();
        const QString table = db.CanonicalTableName(setting->masterTable);
        ASSERT_FALSE(table.isEmpty()) << setting->masterTable.toStdString();
        auto first = db.OpenRecordset(QStringLiteral("SELECT * FROM [%1]").arg(table), kRsReadOnly);
        ASSERT_FALSE(first->Eof()) << "the master ships rows";
        QList<Value> codes;
        QString expected;
        // the first row with a name (a sub-class name is empty on most rows)
        for (; !first->Eof() && expected.isEmpty(); first->MoveNext()) {
            // Cleared on each pass, so the codes left after the loop belong to the row that
            // supplied the name.
            codes.clear();
            for (const QString& c : setting->masterCodeFields) codes << first->Fields(c).Value();
            // Parts "A" and "B" give "A B"; an empty first part puts no space before the second.
            for (const QString& c : setting->masterNameFields)
                expected += (expected.isEmpty() ? QString() : QStringLiteral(" ")) + first->Fields(c).StrOr();
        }
        // If no row carries a name, the loop stops at the end of the table with an empty text,
        // which must not count as a match.
        EXPECT_FALSE(expected.isEmpty());
        EXPECT_EQ(GetMasterNameText(setting->masterTable, setting->masterCodeFields, codes, setting->masterNameFields, false),
                  expected);
    }
    EXPECT_GE(rows, 40);
    EXPECT_EQ(boxes.count(), 0);
}

// Rebuilds the statement for each catalogue row and opens it. Rows returned are not counted; the
// point is that the tables and columns exist and the SQL is accepted.
TEST_F(ShippedSettingsTest, CatalogueSourcesOpenForEveryGroup)
{
    auto rs = in().OpenRecordset(QStringLiteral("SELECT * FROM 集計業務別目録設定 ORDER BY TableNo"), kRsReadOnly);
    QSet<QString> served;
    for (; !rs->Eof(); rs->MoveNext()) {
        const QString result = rs->Fields(QStringLiteral("結果テーブル名")).StrOr();
        const QString setting = rs->Fields(QStringLiteral("設定テーブル名")).StrOr();
        const QString key = rs->Fields(QStringLiteral("接続フィールド名")).StrOr();
        const QString name = rs->Fields(QStringLiteral("種名フィールド名")).StrOr();
        SCOPED_TRACE(result.toStdString());
        const QSet<QString> cols = keys(columnsOf(in(), result));
        for (const QString& c : {name, QStringLiteral("種コード"), QStringLiteral("目録階層コード")})
            EXPECT_TRUE(cols.contains(DbNameKey(c))) << c.toStdString();
        // the statement the catalogue step builds from the row
        QString sql;
        // Without a setting table the result table must carry 業務コード itself. With one, the project
        // is found by joining the two over the key column, which both must have.
        if (setting.isEmpty()) {
            EXPECT_TRUE(cols.contains(DbNameKey(QStringLiteral("業務コード"))));
            sql = QStringLiteral("SELECT * FROM [%1] WHERE 業務コード = ?").arg(result);
        } else {
            EXPECT_TRUE(cols.contains(DbNameKey(key)));
            // The WHERE clause names 業務コード without a table, so having it on both sides of the join
            // would make the reference ambiguous.
            EXPECT_FALSE(cols.contains(DbNameKey(QStringLiteral("業務コード")))) << "業務コード must come from the setting table alone";
            EXPECT_TRUE(keys(columnsOf(in(), setting)).contains(DbNameKey(key)));
            sql = QStringLiteral("SELECT [%1].* FROM [%1] INNER JOIN [%2] ON ([%1].[%3] = [%2].[%3]) WHERE 業務コード = ?")
                      .arg(result, setting, key);
        }
        EXPECT_NO_THROW(in().OpenRecordset(sql, kRsReadOnly, {Value(kProject)})) << sql.toStdString();
        for (const QString& g : kGroupWords)
            if (rs->Fields(g).BoolOr()) served.insert(g);
    }
    // served takes its words from kGroupWords alone, so equal sizes mean that each group is
    // flagged on at least one catalogue row.
    EXPECT_EQ(served.size(), kGroupWords.size());
}

// The copies and columns the report procedures read by name.
TEST_F(ShippedSettingsTest, EveryCopyTheReportProceduresReadIsThere)
{
    // Each entry pairs a table with a comma-separated column list. The list is split without
    // trimming, so it must contain no spaces, and a list broken over two literals needs its comma
    // at the break because adjacent literals are simply joined.
    const std::vector<std::pair<const char*, const char*>> readers = {
        {"T_魚類回", "業務コード,調査地区,調査回,季節コード,季節"},
        {"T_魚類回_ダム湖", "業務コード,調査地区,調査回,季節コード,季節"},
        {"T_魚類地区", "業務コード,調査地区,地区番号,Flag,河川コード,河川名,河川環境縦断区分,ダム湖環境エリア区分名,距離１,距離２"},
        {"T_魚類箇所", "業務コード,調査地区,水域環境区分コード,水域環境区分,水域環境区分その他"},
        {"T_魚類方法", "業務コード,調査地区,魚類調査方法コード,調査方法"},
        {"T_魚類方法_ダム湖", "業務コード,調査地区,魚類調査方法コード,調査方法"},
        {"T_魚類結果", "業務コード,目録階層コード,種コード,種名,魚類生活型コード,魚類生活型"},
        {"T_魚類調査方法", "業務コード,整列番号,調査回,地区番号"},
        {"T_調査地区外確認状況", "業務コード,目録階層コード,種コード,種名,魚類生活型コード,魚類生活型"},
        {"T_両爬哺結果F", "業務コード,目録階層コード,種コード,種名,観察内容確認,観察内容状態"},
        {"T_前回調査", "業務コード,調査開始年度,分野コード,カタログコード"},
        {"T_前回調査_ダム湖", "業務コード,調査開始年度,分野コード,カタログコード"},
        {"T_前回調査データ", "業務コード,カタログコード,目録階層コード,種コード,種名,河川コード,確認距離,観察内容確認,観察内容状態"},
        {"T_前回調査データ_ダム湖", "業務コード,カタログコード,目録階層コード,種コード,種名,河川コード,確認距離,観察内容確認,観察内容状態"},
        {"T_区間設定", "業務コード,整列番号,河川コード,河川名,区分コード,環境区分,距離１,距離２"},
        {"T_重要種一覧表", "業務コード,整列番号,目録階層コード,種コード,種名,特定種区分,特定種区分名,河川コード,河川名,左右岸,"
                          "距離１,距離２,調査者氏名,調査者所属,生息状況,前回情報,前回年度,今回情報"},
        {"T_重要種設定", "業務コード,特定種地域指定コード,指定区分略字"},
        {"T_同定文献調査", "業務コード,整列番号,文献コード"},
        {"T_その他の生物確認", "業務コード,入力順2,種コード,目録階層コード,調査項目名,種名,写真の有無,標本の有無,地区番号,"
                              "河川名,距離,距離2,位置,確認日,確認状況,同定者所属,同定者氏名"},
        {"T_文献概要記録票", "業務コード,整列番号"},
        {"T_助言聞き取り", "業務コード,整列番号"},
        {"T_現地調査結果の概要", "業務コード"},
        {"T_種名変更", "業務コード,整列番号"},
        {"T_調査地区位置図", "業務コード"},
        {"T_底生調査方法", "業務コード,整列番号,調査回,地区番号"},
        {"T_鳥類使用調査機器一覧", "業務コード,整列番号,調査回,地区番号,鳥類調査方法コード,鳥類調査方法,機器,仕様,構造規格数等,特記事項"},
        {"T_調査対象河川流域", "業務コード,整列番号,河川コード,河川区分コード"},
        {"T_両爬哺調査手法", "業務コード,整列番号,調査回,地区番号"},
        {"T_昆虫調査方法規格", "業務コード,整列番号,調査回,地区番号"},
        {"T_プランクトン調査手法", "業務コード,整列番号,調査回,地区番号"},
        {"T_底生箇所", "業務コード,調査地区,調査回,水域環境区分コード,底生環境区分コード,底生調査区分コード,底生環境区分,"
                       "底生環境区分その他,水域環境区分,環境の有無,採集の実施,理由,採集面積,全体の面積"},
        {"T_底生箇所_ダム湖", "業務コード,調査地区,調査回,水域環境区分コード,底生調査区分コード,水域環境区分その他,"
                              "水域環境区分ダム湖,環境の有無,採集の実施,理由,採集面積,備考_定性"},
        {"T_底生回", "業務コード,調査地区,調査回,季節コード,季節"},
        {"T_底生回_ダム湖", "業務コード,調査地区,調査回,季節コード,季節"},
        {"T_底生地区", "業務コード,調査地区,地区番号,河川環境縦断区分,ダム湖環境エリア区分名"},
        {"T_植物相回", "業務コード,調査地区,調査回,季節コード,季節"},
        {"T_植物相地区", "業務コード,調査地区,地区番号"},
        {"T_植物組成地区", "業務コード,調査地区,地区番号,河川コード,河川名,距離1,距離2"},
        {"T_植物組成回", "業務コード,調査地区,調査回"},
        {"T_植生断面地区", "業務コード,調査地区,地区番号,河川コード,河川名,距離1,距離2"},
        {"T_植生断面回", "業務コード,調査地区,調査回"},
        {"T_鳥類回", "業務コード,調査地区,調査回,季節コード,季節"},
        {"T_鳥類地区", "業務コード,調査地区,地区番号"},
        {"T_両爬哺回F", "業務コード,調査地区,調査回,季節コード,季節"},
        {"T_両爬哺回T", "業務コード,調査地区,調査回,季節コード,季節"},
        {"T_両爬哺地区", "業務コード,調査地区,地区番号"},
        {"T_昆虫回", "業務コード,調査地区,調査回,季節コード,季節"},
        {"T_昆虫地区", "業務コード,調査地区,地区番号"},
        {"T_植物_早瀬淵干潟", "業務コード,整列番号"},
        {"T_植物_早瀬淵干潟_回", "業務コード"},
        {"T_植物_止水域湧水", "業務コード,整列番号"},
        {"T_植物_止水域湧水_回", "業務コード"},
        {"T_植物_流入支川等", "業務コード,整列番号"},
        {"T_植物_流入支川等_回", "業務コード"},
        {"T_植物_護岸等", "業務コード,整列番号,種別コード,種別名"},
        {"T_植物_護岸等_回", "業務コード"},
        {"T_植物_観測所", "業務コード,整列番号"},
        {"T_植物_河川横断工作物", "業務コード,整列番号"},
        {"T_植物_河川横断工作物_回", "業務コード"},
        {"T_植物水域調査_水辺環境", "業務コード,整列番号,基質1,基質2,植生1,植生2,水際の勾配名1,水際の勾配名2"},
        {"T_植物水域調査_河床型", "業務コード,整列番号,礫の状態記号"},
        {"T_植生群落", "業務コード,植生基本分類コード,植生群落コード"},
        {"T_鳥類狩猟", "業務コード"},
        {"T_集団分布地位置図", "業務コード"},
        {"T_鳥類時期設定", "業務コード"},
        {"T_鳥類狩猟位置図", "業務コード"},
        {"T_鳥類集団分布地一覧表", "業務コード,整列番号"},
        {"T_鳥類集団分布地_現地調査情報", "業務コード"},
    };
    for (const auto& [table, columns] : readers) {
        const QString t = QString::fromUtf8(table);
        SCOPED_TRACE(table);
        // A missing table ends the test here, whereas missing columns are collected and reported
        // together.
        ASSERT_FALSE(syu().CanonicalTableName(t).isEmpty());
        const QSet<QString> have = keys(columnsOf(syu(), t));
        for (const QString& c : QString::fromUtf8(columns).split(u','))
            EXPECT_TRUE(have.contains(DbNameKey(c))) << c.toStdString();
    }
}

TEST_F(ShippedSettingsTest, CopiesAndReportTablesKeepTheirConventions)
{
    // Comparing with an empty list makes a failure print the breaches themselves.
    EXPECT_EQ(CopySchemaBreaches(dbs->path(DbRole::Aggregation)), QStringList());
    EXPECT_EQ(OutputSchemaBreaches(dbs->path(DbRole::Output)), QStringList());
    // the schema pieces follow the layout: version and report list, the common files, then one per group
    const QSet<QString> allowed = {QStringLiteral("05_version.sql"),     QStringLiteral("05_report_list.sql"),
                                   QStringLiteral("10_common.sql"),      QStringLiteral("11_common_literature.sql"),
                                   QStringLiteral("12_common_field.sql"), QStringLiteral("13_common_legends.sql"),
                                   QStringLiteral("14_common_discussion.sql"),
                                   QStringLiteral("20_fish.sql"),        QStringLiteral("21_benthos.sql"),
                                   QStringLiteral("22_plankton.sql"),    QStringLiteral("23_plants.sql"),
                                   QStringLiteral("24_basemap.sql"),     QStringLiteral("25_birds.sql"),
                                   QStringLiteral("26_amphibians.sql"),  QStringLiteral("27_insects.sql")};
    for (const char* db : {"output.d", "aggregation.d"})
        for (const QString& f : QDir(QStringLiteral(FENDLE_DATA_DIR "/schema/") + QString::fromUtf8(db))
                                    .entryList({QStringLiteral("*.sql")}, QDir::Files))
            EXPECT_TRUE(allowed.contains(f)) << db << "/" << f.toStdString();
}

// The rules themselves, on a file with one breach of each kind.
TEST(SchemaRulesTest, EachBreachIsReported)
{
    TempFolder dir;
    const QString path = dir.file(QStringLiteral("rules.db"));
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.toUtf8().constData(), &db), SQLITE_OK);
    // T_良い keeps the rules of the output file, and the tables after it vary one point or more:
    // key, column type, default or index. T_帳票一覧 has no 業務コード and no index, and is expected to go
    // unreported.
    const char* ddl =
        "CREATE TABLE T_良い (業務コード INTEGER NOT NULL, 出力順 INTEGER, 件数 INTEGER NOT NULL DEFAULT 0);"
        "CREATE INDEX IX_良い ON T_良い (業務コード, 出力順);"
        "CREATE TABLE T_見出し (業務コード INTEGER PRIMARY KEY, 業務名 TEXT);"
        "CREATE UNIQUE INDEX UX_見出し ON T_見出し (業務コード);"
        "CREATE TABLE T_短い (業務コード SMALLINT, 出力順 SMALLINT);"
        "CREATE INDEX IX_短い ON T_短い (業務コード);"
        "CREATE TABLE T_一意 (業務コード INTEGER, 出力順 INTEGER, 種コード INTEGER NOT NULL);"
        "CREATE UNIQUE INDEX UX_一意 ON T_一意 (業務コード, 出力順);"
        "CREATE TABLE T_索引なし (業務コード INTEGER, 出力順 INTEGER);"
        "CREATE TABLE T_帳票一覧 (帳票ID INTEGER);"
        "CREATE TABLE T_自動 (行 INTEGER PRIMARY KEY AUTOINCREMENT, 業務コード INTEGER NOT NULL);"
        "CREATE INDEX IX_自動 ON T_自動 (業務コード);";
    // sqlite3_exec runs the statements in order and stops at the first error, so SQLITE_OK means
    // that the whole set of tables exists.
    ASSERT_EQ(sqlite3_exec(db, ddl, nullptr, nullptr, nullptr), SQLITE_OK);
    // The handle is closed before the rule functions are given the file by its path.
    sqlite3_close(db);
    // The full list is compared, so an extra report fails as well. T_見出し is absent because an
    // output table may have 業務コード as its primary key. 件数 in T_良い passes through its DEFAULT 0,
    // while 種コード in T_一意 is NOT NULL without one.
    EXPECT_EQ(OutputSchemaBreaches(path),
              (QStringList{QStringLiteral("T_一意: unique key over 業務コード,出力順"),
                           QStringLiteral("T_一意: 種コード is NOT NULL without a default"),
                           QStringLiteral("T_短い: 業務コード is SMALLINT"), QStringLiteral("T_短い: 出力順 is SMALLINT"),
                           QStringLiteral("T_索引なし: no index led by 業務コード"),
                           QStringLiteral("T_自動: primary key over 行")}));
    // The same file is held to the rules for copies, which differ: the primary key of T_見出し,
    // accepted above, is a breach here. Single entries are looked up, so other breaches in the
    // list do not matter.
    const QStringList copies = CopySchemaBreaches(path);
    EXPECT_TRUE(copies.contains(QStringLiteral("T_自動: AutoNumber column")));
    EXPECT_TRUE(copies.contains(QStringLiteral("T_見出し: primary key over 業務コード")));
    EXPECT_TRUE(copies.contains(QStringLiteral("T_一意: unique key UX_一意")));
    EXPECT_TRUE(copies.contains(QStringLiteral("T_短い: 業務コード is not INTEGER NOT NULL")));
    // An index over 業務コード and 出力順 counts as led by 業務コード, because that is its first column.
    EXPECT_FALSE(copies.contains(QStringLiteral("T_良い: no index led by 業務コード")));
}

}  // namespace
}  // namespace fendle::test
