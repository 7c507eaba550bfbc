/*
 * Fills the output tables of one project's fish survey by reading its rows from one database and
 * inserting the finished rows into another. Each section method first clears its own target tables
 * for the project's code, then reads, resolves codes to master names and numbers the rows, so
 * sections do not depend on one another and can be run again. all() runs the sections that fit the
 * edition, river or dam. distributionChart() is not part of that run: it has to be called
 * separately, and it adds made-up rivers, heights and structures to the project's data. The two
 * sets of matrix lists that need catches of both district kinds share the list built by catches().
 */
#include "reports/fish/FishOutputRows.h"

#include "platform/text/Vb.h"
#include "support/TestText.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <map>
#include <set>
#include <tuple>

namespace fendle::test {

namespace {

Value field(Recordset& rs, const QString& name) { return rs.Fields(name).Value(); }
QString text(Recordset& rs, const QString& name) { return rs.Fields(name).StrOr(); }
// Null becomes 0, so a caller cannot tell a missing code from a stored 0. Comparisons and map keys
// built from this value treat both as the same.
int32_t number(Recordset& rs, const QString& name) { return rs.Fields(name).IsNull() ? 0 : vb::CLng(rs.Fields(name).Value()); }

// A Yes/No value as the edit phase stores it.
Value yesNo(bool b) { return Value(b); }

// Serves the existence tests below, which compare the result with 0. A Null scalar counts as 0, so
// such a test then simply answers no.
long count(Database& db, const QString& sql, const SqlParams& params)
{
    const Value v = db.Scalar(sql, params);
    return v.isNull() ? 0 : vb::CLng(v);
}

}  // namespace

// In this code in_ is only queried, while out_ takes the deletes and inserts and checks the table
// and column names. gyomuCode is the key bound to the project's queries and written into the
// output rows. dam_ selects the source tables and filters of the dam edition.
FishOutputRows::FishOutputRows(Database& in_, Database& out_, int32_t gyomuCode, bool dam_)
    : in(in_), out(out_), code(gyomuCode), dam(dam_)
{
}

// Builds the column names, the markers and the parameters in one pass, so the nth name, the nth
// marker and the nth value belong together. A row of two pairs gives two names and "?,?" with two
// parameters. The row needs at least one pair, as otherwise both bracketed lists would be empty.
// Because the columns are named, the order of the pairs in a row does not matter to the table.
void FishOutputRows::insert(const QString& table, const OutputRow& row)
{
    QStringList cols, marks;
    SqlParams params;
    for (const auto& [column, value] : row) {
        cols << u'[' + out.CheckedColumnName(table, column) + u']';
        marks << QStringLiteral("?");
        params.push_back(value);
    }
    // The three texts go into one arg() call, which replaces the places in a single pass. With
    // chained calls a percent sign followed by a digit in a name could be taken for a further
    // place.
    out.Execute(QStringLiteral("INSERT INTO [%1] (%2) VALUES (%3)")
                    .arg(out.CheckedTableName(table), cols.join(u','), marks.join(u',')),
                params);
}

// Removes the rows of this project only, so rows of other projects in the same table stay. The
// table therefore needs a 業務コード column, which holds for the targets passed here.
void FishOutputRows::clear(const QString& table)
{
    out.Execute(QStringLiteral("DELETE FROM [%1] WHERE 業務コード=?").arg(out.CheckedTableName(table)), {code});
}

// Looks up the name that belongs to a code. A null or empty code returns an empty string without a
// query, and a Null result also becomes an empty string, so callers store empty text and not Null
// for an unknown name. Table and column names become part of the SQL text because a marker can
// stand only for a value; the callers pass fixed names.
QString FishOutputRows::masterName(const QString& table, const QString& nameColumn, const QString& codeColumn,
                                   const Value& value)
{
    if (value.isNullOrEmpty()) return QString();
    const Value v = in.Scalar(QStringLiteral("SELECT [%1] FROM [%2] WHERE [%3]=?").arg(nameColumn, table, codeColumn), {value});
    return v.isNull() ? QString() : vb::CStr(v);
}

// Callers pass the river code through number(), so a Null code arrives here as 0 and gives an
// empty name unless the master has a river 0.
QString FishOutputRows::riverName(int32_t riverCode)
{
    return masterName(S("河川マスタ"), S("河川名"), S("河川Index"), Value(riverCode));
}

// Finds the order and family names of a taxon in the catalogue. The level chooses the search
// column: 0 the species, 1 the genus, any other value the family. A species missing from the
// catalogue is searched by its genus: if species 700 has no row there and 種_未掲載 gives genus 45,
// the query becomes 属コード=45. When no place is found, both names stay empty.
std::pair<QString, QString> FishOutputRows::orderAndFamily(int32_t level, int32_t taxon)
{
    QString column = level == 0 ? S("種コード") : level == 1 ? S("属コード") : S("科コード");
    int32_t key = taxon;
    if (level == 0 && count(in, S("SELECT Count(*) FROM 目録 WHERE 種コード=?"), {taxon}) == 0) {
        // An unlisted species: its genus places it in the catalogue.
        const Value genus = in.Scalar(S("SELECT 属コード FROM 種_未掲載 WHERE 種コード=?"), {taxon});
        // Without a genus there is nothing left to search by, so the taxon keeps its output row
        // with empty order and family names.
        if (genus.isNull()) return {};
        column = S("属コード");
        key = vb::CLng(genus);
    }
    // Only the first row found is read. For a genus or family many species rows can match, and
    // this relies on them carrying the same order and family.
    auto rs = in.OpenRecordset(QStringLiteral("SELECT 目和名, 科和名 FROM 目録 WHERE [%1]=?").arg(column), kRsReadOnly, {key});
    if (rs->Eof()) return {};
    return {rs->Fields(0).StrOr(), rs->Fields(1).StrOr()};
}

// Runs the sections of the current edition. The first ten are common to both, the confirmation
// list belongs to the river edition, and the lake sheet, execution lists and district and season
// lists belong to the dam edition. Each reads its data afresh from the input database, so no
// section needs the output of an earlier one.
void FishOutputRows::all()
{
    header();
    staffList();
    legends();
    longitudinalList();
    migratoryRuns();
    fishKills();
    stockingPlaces();
    summaryMap();
    fishery();
    fieldSurveySheet();
    if (!dam) confirmationList();
    if (dam) {
        lakeFieldSheet();
        executionLists();
        districtSeasonLists();
    }
}

// Reads the project row from the table of the current edition but writes a row to both header
// tables, whichever edition is run. The shared columns are gathered once in common, and each table
// then gets its own additions.
void FishOutputRows::header()
{
    const QString table = dam ? S("T_調査基本情報_ダム湖") : S("T_調査基本情報");
    auto rs = in.OpenRecordset(QStringLiteral("SELECT * FROM [%1] WHERE 業務コード=?").arg(table), kRsReadOnly, {code});
    // A failed ASSERT leaves only this method, before any table has been cleared, and all() then
    // goes on to its next section. The macro returns without a value, so the method has to stay
    // void.
    ASSERT_FALSE(rs->Eof()) << "no project " << code;
    Recordset& p = *rs;
    const Value region = field(p, S("地整コード"));
    const QString regionName = masterName(S("地整都道府県マスタ"), S("地整都道府県名"), S("地整都道府県コード"), region);
    const QString office = masterName(S("事務所マスタ"), S("事務所名"), S("事務所Index"), field(p, S("事務所コード")));
    // The dam project row holds the names of water system and river as text. The river project row
    // holds codes, which have to be looked up first.
    QString system, river;
    if (dam) {
        system = text(p, S("水系名"));
        river = text(p, S("河川名"));
    } else {
        // masterName() searches by a single column, but a water system is found here by region and
        // system code together, so this lookup has its own query.
        const Value v = in.Scalar(S("SELECT 水系名 FROM 水系マスタ WHERE 地整都道府県コード=? AND 水系コード=?"),
                                  {region, field(p, S("水系コード"))});
        system = v.isNull() ? QString() : vb::CStr(v);
        river = riverName(number(p, S("河川コード")));
    }
    // Only 1 is written as 魚類. Every other value, including the 0 that number() returns for Null,
    // is written as 鳥類.
    const int16_t bunya = int16_t(number(p, S("分野コード")));
    const OutputRow common = {{S("業務コード"), Value(code)},
                              {S("地整_都道府県名"), Value(regionName)},
                              {S("事務所_部局名"), Value(office)},
                              {S("水系名"), Value(system)},
                              {S("河川名"), Value(river)},
                              {S("調査年度"), field(p, S("調査年度"))},
                              {S("分野コード"), Value(bunya)},
                              {S("分野名"), Value(bunya == 1 ? S("魚類") : S("鳥類"))},
                              {S("業務名"), field(p, S("業務名"))},
                              {S("種別コード"), field(p, S("種別コード"))}};
    clear(S("T_調査基本情報"));
    clear(S("T_調査基本情報_ダム湖"));
    OutputRow river_ = common, dam_ = common;
    river_.push_back({S("調査管理番号"), field(p, S("調査管理番号"))});
    // These columns are read only from the dam project's row. In the river edition the row for the
    // dam table is inserted without them, so those columns are simply not named in its INSERT.
    if (dam) {
        dam_.push_back({S("管轄名"), field(p, S("管轄名"))});
        dam_.push_back({S("ダム名"), field(p, S("ダム名"))});
        dam_.push_back({S("ダム湖名"), field(p, S("ダム湖名"))});
        dam_.push_back({S("所在地名"), field(p, S("所在地名"))});
    }
    dam_.push_back({S("調査管理番号"), field(p, S("調査管理番号"))});
    insert(S("T_調査基本情報"), river_);
    insert(S("T_調査基本情報_ダム湖"), dam_);
}

// Writes four tables in turn: districts, spots, methods and species. Each has its own 出力順 that
// starts again at 1 and follows the ORDER BY of its query, so a change of sort order also changes
// the stored numbers. Looked-up names are stored beside the raw codes for most classifications.
void FishOutputRows::fieldSurveySheet()
{
    for (const char* t : {"T_魚類_現地調査票1", "T_魚類_現地調査票3", "T_魚類_現地調査票4", "T_魚類_現地調査票5"}) clear(S(t));

    // Districts (the dam edition: its river-type districts, with their reservoir area).
    const QString riverType = dam ? S(" AND (Flag IS NULL OR Flag = 0)") : QString();
    // In the dam edition a district whose Flag is Null or 0 counts as river-type and belongs to
    // this sheet. Districts with Flag 1 are written by lakeFieldSheet(), so the two filters must
    // stay complements of each other.
    auto d = in.OpenRecordset(S("SELECT * FROM T_魚類調査地区 WHERE 業務コード=?") + riverType + S(" ORDER BY 業務コード, 調査地区"),
                              kRsReadOnly, {code});
    int32_t order = 0;
    for (; !d->Eof(); d->MoveNext()) {
        Recordset& r = *d;
        // The river edition stores Null here. The dam edition stores the looked-up area name,
        // which is empty text if the code is unknown.
        const Value area = dam ? Value(masterName(S("ダム湖環境エリア区分マスタ"), S("環境エリア区分"), S("環境エリア区分コード"),
                                                  field(r, S("河川環境縦断区分"))))
                               : Value::null();
        // 総合調査地区 is read as a number and any value other than 0 means yes, so 1 and -1 are treated
        // alike, while Null becomes no.
        insert(S("T_魚類_現地調査票1"),
               {{S("業務コード"), Value(code)}, {S("ダム湖環境エリア区分"), area}, {S("出力順"), Value(++order)}, {S("調査地区"), field(r, S("調査地区"))},
                {S("地区番号"), field(r, S("地区番号"))}, {S("地区名"), field(r, S("地区名"))},
                {S("距離1"), field(r, S("距離1"))}, {S("距離2"), field(r, S("距離2"))},
                {S("総合調査地区"), yesNo(number(r, S("総合調査地区")) != 0)}, {S("河床勾配"), field(r, S("河床勾配"))},
                {S("セグメント区分"), Value(masterName(S("セグメント区分マスタ"), S("セグメント区分"), S("セグメント区分コード"),
                                                  field(r, S("セグメント区分コード"))))},
                {S("セグメント区分その他"), field(r, S("セグメント区分その他"))},
                {S("セグメント区分コード"), field(r, S("セグメント区分コード"))},
                {S("感潮の有無"), field(r, S("感潮の有無"))}, {S("汽水域の有無"), field(r, S("汽水域の有無"))},
                {S("河川形態"), Value(masterName(S("河川形態マスタ"), S("河川形態"), S("河川形態コード"), field(r, S("河川形態コード"))))},
                {S("河川形態その他"), field(r, S("河川形態その他"))}, {S("河川形態コード"), field(r, S("河川形態コード"))}});
    }

    // Spots, with their round's season; times of day carry their seconds.
    const QString ofRiverType =
        dam ? S(" AND 調査地区 IN (SELECT 調査地区 FROM T_魚類調査地区 WHERE 業務コード=? AND (Flag IS NULL OR Flag = 0))") : QString();
    // The dam filter brings a second marker in its subquery, so the project code has to be bound
    // twice. The river edition has one marker and one value. Changing the filter means changing
    // this list with it.
    const SqlParams keys = dam ? SqlParams{code, code} : SqlParams{code};
    // The method and species queries join several tables, so the outer column needs the alias of
    // T_魚類調査設定. The replaced text includes the leading " AND ", which occurs before 調査地区 only
    // once, so the column inside the subquery is left as it is. In the river edition the text is
    // empty and stays so.
    const QString ofRiverTypeS = QString(ofRiverType).replace(S(" AND 調査地区"), S(" AND s.調査地区"));
    auto p = in.OpenRecordset(
        S("SELECT * FROM T_魚類調査箇所 WHERE 業務コード=?") + ofRiverType + S(" ORDER BY 業務コード, 調査地区, 調査回, 箇所番号"),
        kRsReadOnly, keys);
    order = 0;
    for (; !p->Eof(); p->MoveNext()) {
        Recordset& r = *p;
        // The season is taken from the round, found by project, district and round, as the spot
        // query does not deliver it. Its code is needed twice: here for the name lookup and again
        // further down for the code column.
        const Value season = in.Scalar(S("SELECT 季節コード FROM T_魚類調査回 WHERE 業務コード=? AND 調査地区=? AND 調査回=?"),
                                       {code, field(r, S("調査地区")), field(r, S("調査回"))});
        // Completes a time of day that has no seconds. "9:30" has one colon and becomes "9:30:00";
        // "9:30:15" has two and is kept. Empty text is stored as Null. The lambda refers to the
        // current record, so it is made anew in each turn of the loop.
        auto time = [&](const char* name) {
            const QString t = text(r, S(name));
            return t.isEmpty() ? Value::null() : Value(t.count(u':') == 1 ? t + S(":00") : t);
        };
        OutputRow row = {{S("業務コード"), Value(code)}, {S("出力順"), Value(++order)},
                         {S("調査地区"), field(r, S("調査地区"))}, {S("調査回"), field(r, S("調査回"))},
                         {S("箇所番号"), field(r, S("箇所番号"))},
                         {S("季節"), Value(masterName(S("季節マスタ"), S("季節"), S("季節コード"), season))},
                         {S("調査年月日1"), field(r, S("調査年月日1"))}, {S("調査年月日2"), field(r, S("調査年月日2"))},
                         {S("調査時刻1"), time("調査時刻1")}, {S("調査時刻2"), time("調査時刻2")},
                         {S("天候"), Value(masterName(S("天候マスタ"), S("天候"), S("天候コード"), field(r, S("天候コード"))))},
                         {S("天候その他"), field(r, S("天候その他"))}, {S("天候コード"), field(r, S("天候コード"))},
                         {S("特記事項"), field(r, S("特記事項"))},
                         {S("水域環境区分"), Value(masterName(S("調査対象環境区分マスタ"), S("水域環境区分"), S("水域環境区分コード"),
                                                         field(r, S("水域環境区分コード"))))},
                         {S("水域環境区分その他"), field(r, S("水域環境区分その他"))},
                         {S("水域環境区分コード"), field(r, S("水域環境区分コード"))},
                         {S("流速1"), field(r, S("流速1"))},
                         {S("河床材料"), Value(masterName(S("河床材料マスタ"), S("河床材料"), S("河床材料コード"), field(r, S("河床材料コード"))))},
                         {S("礫の状態"), Value(masterName(S("礫の状態マスタ"), S("礫の状態"), S("礫の状態コード"), field(r, S("礫の状態コード"))))},
                         {S("礫の状態その他"), field(r, S("礫の状態その他"))}, {S("礫の状態コード"), field(r, S("礫の状態コード"))},
                         {S("水深"), field(r, S("水深"))}, {S("水温"), field(r, S("水温"))}};
        // Copies 29 numbered columns, 水際の状況101 to 水際の状況129 with both ends included. The name is
        // the same in source and target, so one string serves for reading and writing.
        for (int i = 101; i <= 129; ++i) {
            const QString name = S("水際の状況") + QString::number(i);
            row.push_back({name, field(r, name)});
        }
        // The season's code and its period's other text, the air temperature and the wind.
        const Value seasonOther = in.Scalar(S("SELECT 季節その他 FROM T_魚類時期設定 WHERE 業務コード=? AND 調査回=?"),
                                            {code, field(r, S("調査回"))});
        row.push_back({S("季節コード"), season});
        row.push_back({S("季節その他"), seasonOther});
        row.push_back({S("気温"), field(r, S("気温"))});
        row.push_back({S("風の状況"), Value(masterName(S("風の状況マスタ"), S("風の状況"), S("風の状況コード"), field(r, S("風の状況コード"))))});
        row.push_back({S("風の状況その他"), field(r, S("風の状況その他"))});
        row.push_back({S("風の状況コード"), field(r, S("風の状況コード"))});
        insert(S("T_魚類_現地調査票3"), row);
    }

    // Methods of each spot.
    auto m = in.OpenRecordset(
        S("SELECT m.*, s.調査地区, s.調査回, s.箇所番号 FROM T_魚類調査方法 AS m INNER JOIN T_魚類調査設定 AS s "
          "ON m.調査設定ID = s.調査設定ID WHERE s.業務コード=?") +
            ofRiverTypeS + S(" ORDER BY s.調査地区, s.調査回, s.箇所番号, m.方法ID"),
        kRsReadOnly, keys);
    order = 0;
    for (; !m->Eof(); m->MoveNext()) {
        Recordset& r = *m;
        OutputRow row = {{S("業務コード"), Value(code)}, {S("出力順"), Value(++order)},
                         {S("調査地区"), field(r, S("調査地区"))}, {S("調査回"), field(r, S("調査回"))},
                         {S("箇所番号"), field(r, S("箇所番号"))}, {S("方法ID"), field(r, S("方法ID"))},
                         {S("魚類調査方法コード"), field(r, S("魚類調査方法コード"))},
                         {S("調査方法"), Value(masterName(S("魚類調査方法マスタ"), S("魚類調査方法"), S("魚類調査方法コード"),
                                                     field(r, S("魚類調査方法コード"))))},
                         {S("捕獲方法"), field(r, S("捕獲方法"))},
                         {S("努力量1"), field(r, S("努力量1"))}, {S("努力量2"), field(r, S("努力量2"))},
                         {S("努力量_数1"), field(r, S("努力量_数1"))}, {S("努力量_数2"), field(r, S("努力量_数2"))},
                         {S("方法_備考"), field(r, S("備考"))}};
        // The six specification pairs differ only in their number. The count is turned into text,
        // so 3 is stored as "3", while a null or empty count is stored as Null and not as empty
        // text.
        for (int i = 1; i <= 6; ++i) {
            row.push_back({S("規格") + QString::number(i), field(r, S("規格") + QString::number(i))});
            const Value n = field(r, S("規格_数") + QString::number(i));
            row.push_back({S("規格_数") + QString::number(i), n.isNullOrEmpty() ? Value::null() : Value(vb::CStr(n))});
        }
        insert(S("T_魚類_現地調査票4"), row);
    }

    // Species of each method, with the important and specified-alien marks.
    auto k = in.OpenRecordset(
        S("SELECT k.*, s.調査地区, s.調査回, s.箇所番号, m.魚類調査方法コード FROM (T_魚類調査結果 AS k INNER JOIN "
          "T_魚類調査設定 AS s ON k.調査設定ID = s.調査設定ID) LEFT JOIN T_魚類調査方法 AS m ON k.方法ID = m.方法ID "
          "WHERE s.業務コード=?") +
            ofRiverTypeS + S(" ORDER BY s.調査地区, s.調査回, s.箇所番号, k.方法ID, k.入力順2"),
        kRsReadOnly, keys);
    order = 0;
    // Methods are attached by a LEFT JOIN, so a result whose method row is missing still gets its
    // output row, with a Null method code.
    for (; !k->Eof(); k->MoveNext()) {
        Recordset& r = *k;
        // A taxon is identified by level and code together. The same number may stand for a
        // species at level 0 and for a genus at level 1, so both are bound in the lookup of
        // important species.
        const int32_t level = number(r, S("目録階層コード")), taxon = number(r, S("種コード"));
        const bool important =
            count(in, S("SELECT Count(*) FROM T_重要種一覧表 WHERE 業務コード=? AND 目録階層コード=? AND 種コード=?"),
                  {code, level, taxon}) > 0;
        // The alien species master is searched by species code alone, so only a level 0 taxon may
        // be looked up. For other levels the test stops at the first condition and runs no query,
        // which keeps a genus or family number from matching a species with the same number.
        const bool alien =
            level == 0 &&
            count(in, S("SELECT Count(*) FROM 外来種生物名マスタ WHERE 種コード=? AND 外来種区分コード=1 AND 削除フラグ=False"), {taxon}) > 0;
        insert(S("T_魚類_現地調査票5"),
               {{S("業務コード"), Value(code)}, {S("出力順"), Value(++order)},
                {S("調査地区"), field(r, S("調査地区"))}, {S("調査回"), field(r, S("調査回"))},
                {S("箇所番号"), field(r, S("箇所番号"))}, {S("方法ID"), field(r, S("方法ID"))},
                {S("魚類調査方法コード"), field(r, S("魚類調査方法コード"))}, {S("種名"), field(r, S("種名"))},
                {S("重要種"), yesNo(important)}, {S("特定外来生物"), yesNo(alien)},
                {S("写真"), yesNo(r.Fields(S("写真")).BoolOr(false))}, {S("標本"), yesNo(r.Fields(S("標本")).BoolOr(false))},
                {S("個体数"), field(r, S("個体数"))}, {S("最大長"), field(r, S("最大長"))},
                {S("最小長"), field(r, S("最小長"))}, {S("備考"), field(r, S("備考"))}});
    }
}

// Copies the listed columns under their own names. A column outside the list is not carried over
// even though the query selects all of them. The source's 整列番号 is kept here and not replaced by a
// running number.
void FishOutputRows::staffList()
{
    clear(S("T_調査担当者一覧"));
    auto rs = in.OpenRecordset(S("SELECT * FROM T_調査担当者一覧 WHERE 業務コード=? ORDER BY 整列番号"), kRsReadOnly, {code});
    for (; !rs->Eof(); rs->MoveNext()) {
        OutputRow row;
        for (const char* c : {"業務コード", "調査地区", "調査回", "箇所番号", "テーブル番号", "区分", "氏名", "所属", "整列番号"})
            row.push_back({S(c), field(*rs, S(c))});
        insert(S("T_調査担当者一覧"), row);
    }
}

// Writes two legends. The one for important species follows the categories set for this project;
// the one for alien species lists the whole category master, whatever the project contains. In
// both the stored category code is the position in the list, not the code of the source table.
void FishOutputRows::legends()
{
    clear(S("T_重要種凡例"));
    clear(S("T_外来種凡例"));
    auto d = in.OpenRecordset(S("SELECT 指定区分略字, 特定種地域指定コード FROM T_重要種設定 WHERE 業務コード=? ORDER BY 特定種地域指定コード"),
                              kRsReadOnly, {code});
    int32_t k = 0;
    for (; !d->Eof(); d->MoveNext()) {
        // The category's description: its basis document and category, and its region unless nationwide.
        auto m = in.OpenRecordset(S("SELECT b.特定種根拠文献コード, b.特定種根拠文献名, b.指定区分名, a.地域指定名称 FROM 特定種地域指定マスタ AS a "
                                    "INNER JOIN 特定種根拠文献マスタ AS b ON a.特定種根拠文献コード = b.特定種根拠文献コード "
                                    "WHERE a.特定種地域指定コード=?"),
                                  kRsReadOnly, {field(*d, S("特定種地域指定コード"))});
        QString note;
        // If the master has no entry for the category, the legend row is still written, with an
        // empty note.
        if (!m->Eof()) {
            // Builds the note from up to three parts. With document "A", category "B" and region
            // "C" it becomes "A B C"; for the region 全国共通 it stays "A B". Document code 99 leaves
            // out the first two parts and gives "C", where trimmed() removes the space that the
            // empty start would leave in front.
            if (number(*m, S("特定種根拠文献コード")) != 99)
                note = (text(*m, S("特定種根拠文献名")) + u' ' + text(*m, S("指定区分名"))).trimmed();
            if (text(*m, S("地域指定名称")) != S("全国共通")) note = (note + u' ' + text(*m, S("地域指定名称"))).trimmed();
        }
        ++k;
        insert(S("T_重要種凡例"), {{S("業務コード"), Value(code)}, {S("整列番号"), Value(k)}, {S("重要種指定区分コード"), Value(k)},
                                   {S("重要種指定区分"), field(*d, S("指定区分略字"))}, {S("備考"), Value(note)}});
    }
    auto a = in.OpenRecordset(S("SELECT * FROM 外来種区分マスタ ORDER BY 外来種区分コード"), kRsReadOnly);
    // The counter is shared with the first legend, so it has to be set back before the second one
    // is numbered.
    k = 0;
    for (; !a->Eof(); a->MoveNext()) {
        ++k;
        insert(S("T_外来種凡例"), {{S("業務コード"), Value(code)}, {S("整列番号"), Value(k)}, {S("外来種区分コード"), Value(k)},
                                   {S("外来種区分"), field(*a, S("外来種区分略名"))}, {S("備考"), field(*a, S("備考"))}});
    }
}

// Writes a matrix of taxa against river sections as four tables: 1 holds the taxa, 2 the sections,
// 3 a row for each taxon found in a section, and 4 the number of taxa for each section. 出力順 links
// tables 1 and 3, while the river and division codes link 2, 3 and 4.
void FishOutputRows::longitudinalList()
{
    const QString t1 = S("T_魚類_縦断確認状況一覧表_1"), t2 = S("T_魚類_縦断確認状況一覧表_2"),
                  t3 = S("T_魚類_縦断確認状況一覧表_3"), t4 = S("T_魚類_縦断確認状況一覧表_4");
    for (const QString& t : {t1, t2, t3, t4}) clear(t);

    struct Section {
        // River and division decide whether a district lies in the section. district is compared
        // only in the dam edition; the river edition fills it with 0.
        int32_t river, division, district;
        QString riverName, name;
        Value from, to;
    };
    std::vector<Section> sections;
    // In the dam edition each district forms a section of its own. In the river edition the
    // sections come from T_区間設定, and one section can take in several districts.
    if (dam) {
        auto rs = in.OpenRecordset(S("SELECT * FROM T_魚類調査地区 WHERE 業務コード=? ORDER BY 業務コード, 調査地区"), kRsReadOnly, {code});
        for (; !rs->Eof(); rs->MoveNext())
            sections.push_back({number(*rs, S("河川コード")), number(*rs, S("河川環境縦断区分")), number(*rs, S("調査地区")),
                                riverName(number(*rs, S("河川コード"))),
                                masterName(S("ダム湖環境エリア区分マスタ"), S("環境エリア区分"), S("環境エリア区分コード"),
                                           field(*rs, S("河川環境縦断区分"))),
                                field(*rs, S("距離1")), field(*rs, S("距離2"))});
    } else {
        auto rs = in.OpenRecordset(S("SELECT * FROM T_区間設定 WHERE 業務コード=? ORDER BY 業務コード, 整列番号"), kRsReadOnly, {code});
        for (; !rs->Eof(); rs->MoveNext())
            sections.push_back({number(*rs, S("河川コード")), number(*rs, S("区分コード")), 0, riverName(number(*rs, S("河川コード"))),
                                text(*rs, S("環境区分")), field(*rs, S("距離1")), field(*rs, S("距離2"))});
    }
    // In the dam edition several districts can share one area code, so that code cannot tell the
    // columns apart and the position is stored in its place. Two districts of area 2 at positions
    // 3 and 4 get the codes 3 and 4. Tables 3 and 4 must follow the same rule, or their rows would
    // no longer meet the columns of table 2.
    for (size_t i = 0; i < sections.size(); ++i) {
        const Section& s = sections[i];
        OutputRow row = {{S("業務コード"), Value(code)}, {S("横出力順"), Value(int32_t(i + 1))}, {S("河川コード"), Value(s.river)},
                         {S("河川名"), Value(s.riverName)},
                         {S("河川環境縦断区分コード"), Value(dam ? int32_t(i + 1) : s.division)},
                         {S("距離1"), s.from}, {S("距離2"), s.to}};
        row.push_back({dam ? S("ダム湖環境エリア区分") : S("河川環境縦断区分名"), Value(s.name)});
        insert(t2, row);
    }

    // The taxa confirmed in this survey, and the sections of their districts.
    struct Taxon {
        QString name;
        // Holds positions in sections. As a set it keeps one entry however often the taxon was
        // caught there, so the totals count taxa and not catches.
        std::set<size_t> sections;
    };
    // The map sorts by level and then by code, and this order becomes the row number. Results of
    // the river and lake tables with the same key fall into one entry.
    std::map<std::pair<int32_t, int32_t>, Taxon> taxa;
    const QString results = S("SELECT k.目録階層コード, k.種コード, k.種名, d.河川コード, d.河川環境縦断区分, d.調査地区 FROM "
                              "(%1 AS k INNER JOIN T_魚類調査設定 AS s ON k.調査設定ID = s.調査設定ID) INNER JOIN T_魚類調査地区 AS d "
                              "ON (s.業務コード = d.業務コード AND s.調査地区 = d.調査地区) WHERE s.業務コード=? AND Not k.種コード Is Null");
    for (const QString& table : dam ? QStringList{S("T_魚類調査結果"), S("T_魚類調査結果_ダム湖")} : QStringList{S("T_魚類調査結果")}) {
        auto rs = in.OpenRecordset(results.arg(table), kRsReadOnly, {code});
        for (; !rs->Eof(); rs->MoveNext()) {
            Taxon& t = taxa[{number(*rs, S("目録階層コード")), number(*rs, S("種コード"))}];
            // The first name that is not empty is kept. Later results of the same taxon only add
            // sections.
            if (t.name.isEmpty()) t.name = text(*rs, S("種名"));
            // The loop does not stop at the first match, so a taxon is entered in every section
            // whose river and division fit. A taxon that fits no section still gets its row in
            // table 1, but none in table 3.
            for (size_t i = 0; i < sections.size(); ++i)
                if (sections[i].river == number(*rs, S("河川コード")) && sections[i].division == number(*rs, S("河川環境縦断区分")) &&
                    (!dam || sections[i].district == number(*rs, S("調査地区"))))
                    t.sections.insert(i);
        }
    }
    std::vector<size_t> current(sections.size(), 0);
    int32_t order = 0;
    for (const auto& [key, t] : taxa) {
        ++order;
        // Category abbreviations of the important species, and the alien categories.
        QStringList important, alien;
        auto i = in.OpenRecordset(S("SELECT s.指定区分略字 FROM T_重要種一覧表 AS l INNER JOIN T_重要種設定 AS s ON "
                                    "(l.業務コード = s.業務コード AND l.特定種区分 = CStr(s.特定種地域指定コード)) WHERE l.業務コード=? "
                                    "AND l.目録階層コード=? AND l.種コード=? ORDER BY s.特定種地域指定コード"),
                                  kRsReadOnly, {code, key.first, key.second});
        // Keeps the order of the category codes and drops repeated abbreviations, since different
        // categories can share the same one.
        for (; !i->Eof(); i->MoveNext())
            if (!important.contains(i->Fields(0).StrOr())) important << i->Fields(0).StrOr();
        // As in the field sheet, the alien species master knows species codes only, so a genus or
        // family keeps an empty list.
        if (key.first == 0) {
            auto a = in.OpenRecordset(S("SELECT c.外来種区分略名 FROM 外来種生物名マスタ AS g INNER JOIN 外来種区分マスタ AS c ON "
                                        "g.外来種区分コード = c.外来種区分コード WHERE g.種コード=? AND g.削除フラグ=False"),
                                      kRsReadOnly, {key.second});
            for (; !a->Eof(); a->MoveNext()) alien << a->Fields(0).StrOr();
        }
        // 種コード receives the running number, the same value as 出力順, and not the taxon's code.
        // Without a category 特定種 is stored as Null, while 外来種 is stored as empty text.
        insert(t1, {{S("業務コード"), Value(code)}, {S("出力順"), Value(order)}, {S("No"), Value(QString::number(order))},
                    {S("種名"), Value(t.name)}, {S("種コード"), Value(order)},
                    {S("特定種"), important.isEmpty() ? Value::null() : Value(important.join(S("、")))},
                    {S("外来種"), Value(alien.join(S("、")))}, {S("初めて確認された種"), Value(int16_t(0))}});
        for (size_t s : t.sections) {
            // Each section occurs at most once in the taxon's set, so this adds one per taxon. A
            // section with three taxa ends at 3, however many individuals were caught.
            ++current[s];
            insert(t3, {{S("業務コード"), Value(code)}, {S("出力順"), Value(order)}, {S("No"), Value(QString::number(order))},
                        {S("河川コード"), Value(sections[s].river)},
                        {S("河川環境縦断区分コード"), Value(dam ? int32_t(s + 1) : sections[s].division)},
                        {S("今回種"), Value(int16_t(1))}, {S("前回種"), Value(int16_t(0))}});
        }
    }
    // The totals are complete only after the loop over all taxa, so this table is written last.
    // Sections without any taxon get a row with 0 too. With no earlier species counted, the sum
    // equals the current number.
    for (size_t i = 0; i < sections.size(); ++i)
        insert(t4, {{S("業務コード"), Value(code)}, {S("横出力順"), Value(int32_t(i + 1))}, {S("河川コード"), Value(sections[i].river)},
                    {S("河川環境縦断区分コード"), Value(dam ? int32_t(i + 1) : sections[i].division)},
                    {S("既往種数"), Value(int32_t(0))}, {S("今回種数"), Value(int32_t(current[i]))},
                    {S("種数合計"), Value(int32_t(current[i]))}});
}

// The source's 整列番号 settles the order of the rows, but the output stores a new running number.
// Gaps in the source, such as 1, 2, 5, therefore become 1, 2, 3.
void FishOutputRows::migratoryRuns()
{
    const QString target = S("T_魚類_回遊性魚類の遡上降河");
    clear(target);
    auto rs = in.OpenRecordset(S("SELECT * FROM T_回遊性魚類の遡上降河 WHERE 業務コード=? ORDER BY 業務コード, 整列番号"), kRsReadOnly, {code});
    int32_t order = 0;
    for (; !rs->Eof(); rs->MoveNext()) {
        OutputRow row = {{S("業務コード"), Value(code)}, {S("出力順"), Value(++order)}};
        for (const char* c : {"種名", "遡上時期", "遡上時の全長", "降河時期", "降河時の全長", "活動時間帯", "備考", "文献聞き取り"})
            row.push_back({S(c), field(*rs, S(c))});
        insert(target, row);
    }
}

// The source has only the river's code and the output needs its name, so that column is looked up
// while the remaining ones are copied under the same names.
void FishOutputRows::fishKills()
{
    const QString target = S("T_魚類_へい死事例一覧表");
    clear(target);
    auto rs = in.OpenRecordset(S("SELECT * FROM T_魚類へい死一覧表 WHERE 業務コード=? ORDER BY 業務コード"), kRsReadOnly, {code});
    int32_t order = 0;
    for (; !rs->Eof(); rs->MoveNext()) {
        OutputRow row = {{S("業務コード"), Value(code)}, {S("出力順"), Value(++order)},
                         {S("河川名"), Value(riverName(number(*rs, S("河川コード"))))}};
        for (const char* c : {"発生日", "市区町村名", "場所名", "距離1", "距離2", "へい死魚数", "魚種", "原因"})
            row.push_back({S(c), field(*rs, S(c))});
        insert(target, row);
    }
}

// Works like the list of fish kills: the river code becomes a name and the other columns are
// copied. The rows are numbered in the order of the species names.
void FishOutputRows::stockingPlaces()
{
    const QString target = S("T_魚類_放流場所産卵場所禁漁区間");
    clear(target);
    auto rs = in.OpenRecordset(S("SELECT * FROM T_魚類放流産卵場所禁漁区間 WHERE 業務コード=? ORDER BY 業務コード, 種名"), kRsReadOnly, {code});
    int32_t order = 0;
    for (; !rs->Eof(); rs->MoveNext()) {
        OutputRow row = {{S("業務コード"), Value(code)}, {S("出力順"), Value(++order)},
                         {S("河川名"), Value(riverName(number(*rs, S("河川コード"))))}};
        for (const char* c : {"種名", "距離", "放流場所", "産卵場所", "禁漁区間", "文献聞き取り先", "備考"})
            row.push_back({S(c), field(*rs, S(c))});
        insert(target, row);
    }
}

void FishOutputRows::summaryMap()
{
    const QString target = S("T_漁業遊漁実態及び主要魚種総括図");
    clear(target);
    auto rs = in.OpenRecordset(S("SELECT ファイル名 FROM T_漁業遊漁実態及び主要魚種総括図 WHERE 業務コード=?"), kRsReadOnly, {code});
    int32_t order = 0;
    for (; !rs->Eof(); rs->MoveNext())
        insert(target, {{S("業務コード"), Value(code)}, {S("出力順"), Value(++order)}, {S("ファイル名"), field(*rs, S("ファイル名"))}});
}

// Writes three tables for each cooperative: 1 its details, 3 the years used as column headings,
// and 2 the amounts under those headings. 整理番号 ties them together. The position of a year in years
// decides both its heading number and its amount column, so the list must not change once it has
// been built.
void FishOutputRows::fishery()
{
    const QString t1 = S("T_魚類_漁業実態調査票_1"), t2 = S("T_魚類_漁業実態調査票_2"), t3 = S("T_魚類_漁業実態調査票_3");
    for (const QString& t : {t1, t2, t3}) clear(t);
    auto coops = in.OpenRecordset(S("SELECT * FROM T_漁業実態調査整理1 WHERE 業務コード=? ORDER BY 整理番号"), kRsReadOnly, {code});
    int32_t j = 0;
    for (; !coops->Eof(); coops->MoveNext()) {
        const int32_t seiri = number(*coops, S("整理番号"));
        // The five newest years, oldest first, and the species of those years.
        QStringList years;
        auto y = in.OpenRecordset(S("SELECT 年度 FROM T_漁業実態調査整理2 WHERE 業務コード=? AND 整理番号=? GROUP BY 年度 ORDER BY 年度 DESC"),
                                  kRsReadOnly, {code, seiri});
        // The query delivers the newest year first, and each one is put at the front, so the list
        // ends in ascending order. Of the years 2001 to 2007 the loop reads 2007 down to 2003 and
        // leaves 2003 to 2007. With fewer than five years all are kept.
        for (; !y->Eof() && years.size() < 5; y->MoveNext()) years.prepend(y->Fields(0).StrOr());
        QString species;
        QList<Value> inYears;
        // The years stay as text for finding their position later and are turned into numbers for
        // the query. The whole list is bound to the single marker inside In (?).
        for (const QString& year : years) inYears << Value(year.toInt());
        // Without years the list for In (?) would be empty, so the query is not run and the
        // species text stays empty.
        if (!years.isEmpty()) {
            auto s = in.OpenRecordset(S("SELECT 魚介類名 FROM T_漁業実態調査整理2 WHERE 業務コード=? AND 整理番号=? AND 年度 In (?) GROUP BY 魚介類名"),
                                      kRsReadOnly, {code, seiri, SqlParam::List(inYears)});
            // A comma follows each name, the last one included, so two species give "A,B,".
            for (; !s->Eof(); s->MoveNext()) species += s->Fields(0).StrOr() + u',';
        }
        OutputRow row = {{S("業務コード"), Value(code)}, {S("出力順"), Value(++j)}, {S("対象魚介類名"), Value(species)}};
        for (const char* c : {"整理番号", "協同組合名", "所在地", "代表者名", "共同漁場番号", "漁業権設定期間1", "漁業権設定期間2",
                              "設定区間", "特記事項", "文献聞き取り先1", "文献聞き取り先2", "文献聞き取り先3", "文献聞き取り先4",
                              "文献聞き取り先5"})
            row.push_back({S(c), field(*coops, S(c))});
        insert(t1, row);

        OutputRow yearRow = {{S("業務コード"), Value(code)}, {S("整理番号"), Value(seiri)}, {S("出力順"), Value(j)}};
        // Names only as many headings as there are years. With three years 年度1 to 年度3 are filled
        // and the other two columns are not named in the INSERT.
        for (int p = 0; p < years.size(); ++p) yearRow.push_back({S("年度") + QString::number(p + 1), Value(years[p])});
        insert(t3, yearRow);
        // The rows of tables 1 and 3 are already written at this point, so a cooperative without
        // yearly data still appears in both. Only the amounts are left out.
        if (years.isEmpty()) continue;

        // The amount rows: the catch (分類 1) and the egg stocking (分類 0) of each
        // yearly row, one output row for each species and unit.
        struct Amounts {
            QString species, unit, other;
            Value unitCode, origin, note;
            // The key is the number of the output column: 1 to 5 for the catch and 6 to 10 for the
            // stocking, in the order of the years. Only filled columns have an entry.
            std::map<int, Value> columns;
        };
        std::vector<Amounts> rows;
        auto a = in.OpenRecordset(S("SELECT * FROM T_漁業実態調査整理2 WHERE 業務コード=? AND 整理番号=? AND 年度 In (?) ORDER BY 整列番号"),
                                  kRsReadOnly, {code, seiri, SqlParam::List(inYears)});
        for (; !a->Eof(); a->MoveNext()) {
            // The query is restricted to the years of the list, so the position is found, and
            // adding 1 makes it run from 1 to 5.
            const int p = int(years.indexOf(a->Fields(S("年度")).StrOr())) + 1;
            // The catch is handled before the stocking, so when one source row opens two output
            // rows, the catch comes first.
            for (int kind : {1, 0}) {
                const Value amount = field(*a, kind == 1 ? S("漁獲量") : S("卵放流"));
                if (amount.isNullOrEmpty()) continue;
                const Value unitCode = field(*a, kind == 1 ? S("単位1") : S("単位2"));
                // Unit code 99 means that the unit is written as free text. Such amounts are
                // matched by that text, because two different free units would share one name in
                // the unit master.
                const bool other = !unitCode.isNull() && vb::CLng(unitCode) == 99;
                const QString otherText = other ? text(*a, kind == 1 ? S("その他1") : S("その他2")) : QString();
                const QString unit = masterName(S("漁業実態調査単位マスタ"), S("漁業単位"), S("漁業単位コード"), unitCode);
                const QString name = text(*a, S("魚介類名"));
                auto it = std::find_if(rows.begin(), rows.end(), [&](const Amounts& r) {
                    return r.species == name && (other ? r.other == otherText : r.unit == unit);
                });
                // A new row takes origin and note from the source row that opened it. Later source
                // rows of the same species and unit add only their amount. push_back() can move
                // the elements and invalidate the iterator, so it is set again to the last row.
                if (it == rows.end()) {
                    rows.push_back({name, unit, otherText, unitCode, field(*a, S("種苗産地")), field(*a, S("備考")), {}});
                    it = rows.end() - 1;
                }
                // Catch and stocking share one numbering. With the years 2003 to 2007, the year
                // 2005 has p = 3: its catch goes to 5 * 0 + 3 = 3 and its stocking to 5 * 1 + 3 =
                // 8. A later source row with the same species, unit, year and kind replaces the
                // earlier amount and does not add to it.
                it->columns[5 * (1 - kind) + p] = amount;
            }
        }
        // Starts again for each cooperative, so 出力順 identifies an amount row only together with
        // 整理番号.
        int32_t n = 0;
        for (const Amounts& r : rows) {
            OutputRow out2 = {{S("業務コード"), Value(code)}, {S("整理番号"), Value(seiri)}, {S("出力順"), Value(++n)},
                              {S("魚介類名"), Value(r.species)}, {S("単位コード"), r.unitCode}, {S("単位"), Value(r.unit)},
                              {S("単位その他"), Value(r.other)}, {S("種苗産地"), r.origin}, {S("備考"), r.note}};
            for (const auto& [c, v] : r.columns) out2.push_back({S("漁獲量放流量") + QString::number(c), v});
            insert(t2, out2);
        }
    }
}

// Writes a matrix of taxa against rounds, districts, environment classes and methods. Table 1
// holds the taxa, 2 the columns, 3 the individuals of a taxon in a column, 4 the totals of each
// column and 5 the totals for individuals met outside the districts. The columns are collected
// first, as their positions are the keys under which the results are then counted.
void FishOutputRows::confirmationList()
{
    // Element 0 is an unused blank, so that t[n] is the table whose name ends in n.
    const QString t[6] = {QString(), S("T_魚類_確認状況一覧表_1"), S("T_魚類_確認状況一覧表_2"), S("T_魚類_確認状況一覧表_3"),
                          S("T_魚類_確認状況一覧表_4"), S("T_魚類_確認状況一覧表_5")};
    for (int i = 1; i <= 5; ++i) clear(t[i]);

    struct Column {
        // 0 stands for a round, 1 for a district, 2 for an environment class and 3 for a method.
        // key holds the code within that kind. For a class the label also takes part in the match,
        // as several free-text classes share one code.
        int kind;
        int32_t key;
        QString label;
    };
    // The position in this list plus 1 is the number of the column in tables 2, 3 and 4 and in the
    // counters. The kinds are added one after another, which puts all columns of a kind side by
    // side.
    std::vector<Column> columns;
    auto r = in.OpenRecordset(S("SELECT DISTINCT 調査回, 季節コード FROM T_魚類調査回 WHERE 業務コード=? ORDER BY 調査回, 季節コード"),
                              kRsReadOnly, {code});
    for (; !r->Eof(); r->MoveNext())
        columns.push_back({0, number(*r, S("調査回")), masterName(S("季節マスタ"), S("季節"), S("季節コード"), field(*r, S("季節コード")))});
    auto d = in.OpenRecordset(S("SELECT 調査地区, 地区番号 FROM T_魚類調査地区 WHERE 業務コード=? ORDER BY 調査地区"), kRsReadOnly, {code});
    for (; !d->Eof(); d->MoveNext()) columns.push_back({1, number(*d, S("調査地区")), text(*d, S("地区番号"))});
    // Environment classes: an "その他" class is named by its own text.
    auto className = [&](const Value& classCode, const QString& other) {
        const QString name = masterName(S("調査対象環境区分マスタ"), S("水域環境区分"), S("水域環境区分コード"), classCode);
        return name == S("その他") ? other : name;
    };
    // Null and empty free text are brought to the same value inside the query, so DISTINCT returns
    // one class for them and not two.
    auto c = in.OpenRecordset(S("SELECT DISTINCT 水域環境区分コード, IIf(IsNull(水域環境区分その他),'',水域環境区分その他) AS その他A "
                                "FROM T_魚類調査箇所 WHERE 業務コード=? ORDER BY 水域環境区分コード"),
                              kRsReadOnly, {code});
    for (; !c->Eof(); c->MoveNext())
        columns.push_back({2, number(*c, S("水域環境区分コード")), className(field(*c, S("水域環境区分コード")), text(*c, S("その他A")))});
    auto m = in.OpenRecordset(S("SELECT DISTINCT m.魚類調査方法コード FROM T_魚類調査方法 AS m INNER JOIN T_魚類調査設定 AS s ON "
                                "m.調査設定ID = s.調査設定ID WHERE s.業務コード=? ORDER BY m.魚類調査方法コード"),
                              kRsReadOnly, {code});
    for (; !m->Eof(); m->MoveNext())
        columns.push_back({3, number(*m, S("魚類調査方法コード")),
                           masterName(S("魚類調査方法マスタ"), S("魚類調査方法"), S("魚類調査方法コード"), field(*m, S("魚類調査方法コード")))});

    // The taxa and their individuals per column (counter 0 the total, 200 while moving).
    struct Taxon {
        QString name;
        int16_t lifeType = 0;
        // Key 0 is the total of the results within the districts, 1 and up are the columns, and
        // 200 is the count from outside the districts. The number of columns has to stay below
        // 200, or a column would share that last key.
        std::map<int, long> counters;
    };
    std::map<std::pair<int32_t, int32_t>, Taxon> taxa;
    // A result needs its survey setting and its spot to be counted. The method is optional through
    // the LEFT JOIN: a result without one still goes into the total and into the columns of its
    // round, district and class.
    auto k = in.OpenRecordset(
        S("SELECT k.目録階層コード, k.種コード, k.種名, k.個体数, k.魚類生活型コード, s.調査地区, s.調査回, m.魚類調査方法コード, "
          "p.水域環境区分コード, IIf(IsNull(p.水域環境区分その他),'',p.水域環境区分その他) AS その他A FROM ((T_魚類調査結果 AS k "
          "INNER JOIN T_魚類調査設定 AS s ON k.調査設定ID = s.調査設定ID) INNER JOIN T_魚類調査箇所 AS p ON (s.業務コード = p.業務コード "
          "AND s.調査地区 = p.調査地区 AND s.調査回 = p.調査回 AND s.箇所番号 = p.箇所番号)) LEFT JOIN T_魚類調査方法 AS m ON "
          "k.方法ID = m.方法ID WHERE s.業務コード=? AND Not k.種コード Is Null"),
        kRsReadOnly, {code});
    for (; !k->Eof(); k->MoveNext()) {
        Taxon& x = taxa[{number(*k, S("目録階層コード")), number(*k, S("種コード"))}];
        if (x.name.isEmpty()) x.name = text(*k, S("種名"));
        if (x.lifeType == 0) x.lifeType = int16_t(number(*k, S("魚類生活型コード")));
        const long n = number(*k, S("個体数"));
        const QString klass = className(field(*k, S("水域環境区分コード")), text(*k, S("その他A")));
        // The total is kept apart because each result is counted once in every kind of column that
        // fits it. A catch of 5 individuals can add 5 to a round, a district, a class and a
        // method, so adding up the columns would give 20.
        x.counters[0] += n;
        for (size_t i = 0; i < columns.size(); ++i) {
            const Column& col = columns[i];
            const bool match = (col.kind == 0 && col.key == number(*k, S("調査回"))) ||
                               (col.kind == 1 && col.key == number(*k, S("調査地区"))) ||
                               (col.kind == 2 && col.key == number(*k, S("水域環境区分コード")) && col.label == klass) ||
                               (col.kind == 3 && col.key == number(*k, S("魚類調査方法コード")));
            if (match) x.counters[int(i + 1)] += n;
        }
    }
    // Finds from outside the districts go into counter 200 alone, not into the total or a column.
    // A taxon known only from here still gets a row, with a total of 0.
    auto o = in.OpenRecordset(S("SELECT * FROM T_調査地区外確認状況 WHERE 業務コード=? AND Not 種コード Is Null"), kRsReadOnly, {code});
    for (; !o->Eof(); o->MoveNext()) {
        Taxon& x = taxa[{number(*o, S("目録階層コード")), number(*o, S("種コード"))}];
        if (x.name.isEmpty()) x.name = text(*o, S("種名"));
        if (x.lifeType == 0) x.lifeType = int16_t(number(*o, S("魚類生活型コード")));
        x.counters[200] += number(*o, S("個体数"));
    }

    int32_t p = 0;
    // One element more than there are columns, so that the column number can be used as the index.
    // Element 0 stays unused.
    std::vector<long> individuals(columns.size() + 1, 0), species(columns.size() + 1, 0);
    long movingIndividuals = 0, movingSpecies = 0;
    for (const auto& [key, x] : taxa) {
        ++p;
        const auto [orderName, familyName] = orderAndFamily(key.first, key.second);
        // The map is const here, so operator[] cannot be used, and a column without any catch has
        // no entry. Such a column is read as 0.
        const auto counter = [&](int i) { return x.counters.count(i) ? x.counters.at(i) : 0L; };
        insert(t[1], {{S("業務コード"), Value(code)}, {S("出力順"), Value(p)}, {S("No"), Value(QString::number(p))},
                      {S("種コード"), Value(p)}, {S("目名"), Value(orderName)}, {S("科名"), Value(familyName)},
                      {S("総合計"), Value(int32_t(counter(0)))}, {S("和名"), Value(x.name)},
                      {S("魚類生活型コード"), Value(int16_t(0))},
                      {S("魚類生活型"), Value(masterName(S("魚類生活型マスタ"), S("魚類生活型"), S("魚類生活型コード"), Value(x.lifeType)))},
                      {S("移動中等"), Value(int32_t(counter(200)))}});
        for (size_t i = 1; i <= columns.size(); ++i) {
            // A cell is written only for a positive number of individuals, and only then does the
            // taxon count towards the column's species. A result stored with 0 individuals
            // therefore leaves no trace in tables 3 and 4.
            if (counter(int(i)) <= 0) continue;
            individuals[i] += counter(int(i));
            ++species[i];
            insert(t[3], {{S("業務コード"), Value(code)}, {S("出力順"), Value(p)}, {S("分類"), Value(int16_t(columns[i - 1].kind))},
                          {S("コード"), Value(int32_t(i))}, {S("個体数"), Value(int32_t(counter(int(i))))}});
        }
        movingIndividuals += counter(200);
        if (counter(200) > 0) ++movingSpecies;
    }
    // Both tables get a row for each column, also when nothing was counted in it, so table 2 and
    // table 4 always list the same column numbers.
    for (size_t i = 1; i <= columns.size(); ++i) {
        insert(t[2], {{S("業務コード"), Value(code)}, {S("横出力順"), Value(int32_t(i))}, {S("分類"), Value(int16_t(columns[i - 1].kind))},
                      {S("名称"), Value(columns[i - 1].label)}, {S("コード"), Value(int32_t(i))}});
        insert(t[4], {{S("業務コード"), Value(code)}, {S("出力順"), Value(int32_t(i))}, {S("分類"), Value(int16_t(columns[i - 1].kind))},
                      {S("コード"), Value(int32_t(i))}, {S("個体数"), Value(int32_t(individuals[i]))},
                      {S("種数"), Value(int32_t(species[i]))}});
    }
    // This single row is written even when nothing was found outside the districts, with 0 for
    // both totals.
    insert(t[5], {{S("業務コード"), Value(code)}, {S("移動中等の個体数合計"), Value(int32_t(movingIndividuals))},
                  {S("移動中等の種数合計"), Value(int32_t(movingSpecies))}});
}

// Fills the eight tables of the chart that shows species along the course of the rivers. Districts
// and species come from the project. River lengths, heights and structures are made up here,
// together with an added district, so that the chart has a main river, a tributary and a tributary
// of that. The rivers are set up before table 8 is written, since the last two districts are moved
// to them.
void FishOutputRows::distributionChart()
{
    auto T = [](int n) { return S("T_魚類_魚類流程分布図_") + QString::number(n); };
    for (int n = 1; n <= 8; ++n) clear(T(n));

    // Districts of the project; the first one's river is the main river.
    struct District {
        int32_t no, river;
        QString label, form;
        double dist;
        int32_t gradient;
    };
    std::vector<District> districts;
    auto d = in.OpenRecordset(S("SELECT * FROM T_魚類調査地区 WHERE 業務コード=? ORDER BY 業務コード, 調査地区"), kRsReadOnly, {code});
    for (; !d->Eof(); d->MoveNext())
        districts.push_back({number(*d, S("調査地区")), number(*d, S("河川コード")), text(*d, S("地区番号")),
                             masterName(S("河川形態マスタ"), S("河川形態"), S("河川形態コード"), field(*d, S("河川形態コード"))),
                             d->Fields(S("距離1")).IsNull() ? 0.0 : vb::CDbl(field(*d, S("距離1"))), number(*d, S("河床勾配"))});
    // At least one district has to remain on the main river. With two, an extra one is added, the
    // last two of the three move to the tributaries and the first stays. If this fails, the tables
    // are already cleared and remain empty for the project.
    ASSERT_GE(districts.size(), 2u) << "the sample project has too few districts for the chart";
    // A district of the sub-tributary, where the first district's species were found too.
    int32_t lastNo = 0;
    for (const District& x : districts) lastNo = std::max(lastNo, x.no);
    // One more than the highest number in use cannot collide with an existing district. twin
    // remembers the first district, whose species are credited to the added one as well.
    const int32_t extra = lastNo + 1, twin = districts.front().no;
    districts.push_back({extra, 0, districts.front().label + S("支"), districts.front().form, 0, districts.front().gradient});
    const int32_t main = districts.front().river;
    // Two further rivers of the river master as the tributary and its tributary.
    std::vector<int32_t> others;
    // Excluding the main river and taking the next two by index gives three different rivers. If
    // the master has fewer than two others, the check that follows ends the method.
    auto m = in.OpenRecordset(S("SELECT 河川Index FROM 河川マスタ WHERE 河川Index<>? ORDER BY 河川Index"), kRsReadOnly, {main});
    for (; !m->Eof() && others.size() < 2; m->MoveNext()) others.push_back(number(*m, S("河川Index")));
    ASSERT_EQ(others.size(), 2u);
    // Keeps the three rivers for use after this method, in the order main river, tributary,
    // tributary of the tributary. The value is set only once both checks have passed.
    chartRivers = {main, others[0], others[1]};

    // The main river is at least 10 long and reaches 5 beyond the farthest district: a district at
    // 12.5 gives 17.5. This has to come before the last two districts get their new distances, so
    // that it still uses the distances from the survey.
    double far = 10;
    for (const District& x : districts) far = std::max(far, x.dist + 5);
    // The last two districts lie on the tributaries, at distances along them.
    // (The first district's species were found in the added one too.)
    districts[districts.size() - 2].river = others[0];
    districts[districts.size() - 2].dist = 2;
    districts.back().river = others[1];
    districts.back().dist = 1;

    insert(T(4), {{S("業務コード"), Value(code)}, {S("出力順"), Value(1)}, {S("整列番号"), Value(1)},
                  {S("河川コード"), Value(main)}, {S("河川区分コード"), Value(int16_t(1))}});
    insert(T(4), {{S("業務コード"), Value(code)}, {S("出力順"), Value(2)}, {S("整列番号"), Value(2)},
                  {S("河川コード"), Value(others[0])}, {S("河川区分コード"), Value(int16_t(2))}});
    // The tributary joins halfway along the main river and its own tributary 3 further on. With
    // far = 20 these are 10 and 13, so the rivers cover 0 to 20, 10 to 18 and 13 to 17, and the
    // third begins within the second.
    const double junction = far / 2, subJunction = junction + 3;
    // Writes one river. A parent of 0 marks the main river, which gets 合流分派フラグ 2, while a river
    // that joins another gets 0. The name is looked up from the code, so the river has to exist in
    // the master.
    auto river5 = [&](int order, int32_t river, double from, double to, int16_t bank, int32_t parent) {
        insert(T(5), {{S("業務コード"), Value(code)}, {S("出力順"), Value(order)}, {S("河川コード"), Value(river)},
                      {S("河川名"), Value(riverName(river))}, {S("距離1"), Value(from)}, {S("距離2"), Value(to)},
                      {S("合流先分派元左右岸"), Value(bank)}, {S("合流先分派元河川コード"), Value(parent)},
                      {S("合流分派フラグ"), Value(int16_t(parent == 0 ? 2 : 0))}, {S("整列番号"), Value(order)}});
    };
    river5(1, main, 0, far, 0, 0);
    river5(2, others[0], junction, junction + 8, 1, main);
    river5(3, others[1], subJunction, subJunction + 4, 2, others[0]);

    int order6 = 0;
    auto elevation = [&](int32_t river, double dist, double elev) {
        insert(T(6), {{S("業務コード"), Value(code)}, {S("出力順"), Value(++order6)}, {S("河川コード"), Value(river)},
                      {S("距離"), Value(dist)}, {S("標高"), Value(elev)}});
    };
    // Five points at equal steps give the heights 5, 16, 21, 32 and 37, where the odd steps add 3
    // so that the slope is uneven. The middle point lies at far / 2, which is the junction, and
    // its height of 21 is the one the tributary starts with below.
    for (int i = 0; i <= 4; ++i) elevation(main, far * i / 4, 5 + 8 * i + (i % 2) * 3);
    elevation(others[0], junction, 21);
    elevation(others[0], junction + 4, 40);
    elevation(others[0], junction + 8, 62);
    elevation(others[1], subJunction, 45);
    elevation(others[1], subJunction + 4, 70);

    int order7 = 0;
    auto structure = [&](int32_t river, int16_t drawCode, const Value& name, double dist, const Value& bank) {
        insert(T(7), {{S("業務コード"), Value(code)}, {S("出力順"), Value(++order7)}, {S("河川コード"), Value(river)},
                      {S("作図コード"), Value(drawCode)}, {S("名称"), name}, {S("距離"), Value(dist)}, {S("左右岸コード"), bank}});
    };
    // Four structures in ascending distance along the main river; with far = 24 they stand at 6,
    // 8, 16 and 18. Two of them have no bank and the last has no name either, so rows with Null in
    // these columns occur too.
    structure(main, 1, Value(S("合流水路")), far / 4, Value(int16_t(2)));
    structure(main, 3, Value(S("第一床止め")), far / 3, Value::null());
    structure(main, 2, Value(S("取水堰")), far * 2 / 3, Value(int16_t(1)));
    structure(main, 5, Value::null(), far * 3 / 4, Value::null());

    // Reads the changed list, so the last two districts appear with their tributary and new
    // distance and the added district is included.
    for (size_t i = 0; i < districts.size(); ++i) {
        const District& x = districts[i];
        insert(T(8), {{S("業務コード"), Value(code)}, {S("出力順"), Value(int32_t(i + 1))}, {S("調査地区"), Value(x.no)},
                      {S("全体調査地区"), Value(x.no)}, {S("河川コード"), Value(x.river)}, {S("地区番号"), Value(x.label)},
                      {S("距離1"), Value(x.dist)}, {S("河川形態"), Value(x.form)}, {S("河床勾配"), Value(x.gradient)}});
    }

    // Species (by life type, catalogue order) and where they were found.
    struct Species {
        QString name;
        int16_t lifeType = 0;
        std::set<int32_t> districts;
    };
    // Sorted by species code, which gives the row order of table 1. Only species with a life type
    // are read, because the query leaves out other levels and results without one.
    std::map<int32_t, Species> species;
    auto k = in.OpenRecordset(S("SELECT k.種コード, k.種名, k.魚類生活型コード, s.調査地区 FROM T_魚類調査結果 AS k INNER JOIN "
                                "T_魚類調査設定 AS s ON k.調査設定ID = s.調査設定ID WHERE s.業務コード=? AND k.目録階層コード=0 AND "
                                "Not k.種コード Is Null AND Not k.魚類生活型コード Is Null"),
                              kRsReadOnly, {code});
    for (; !k->Eof(); k->MoveNext()) {
        Species& x = species[number(*k, S("種コード"))];
        x.name = text(*k, S("種名"));
        x.lifeType = int16_t(number(*k, S("魚類生活型コード")));
        x.districts.insert(number(*k, S("調査地区")));
        // Repeats each find in the first district for the added one, so both end with the same
        // species and the same count.
        if (number(*k, S("調査地区")) == twin) x.districts.insert(extra);
    }
    int32_t order = 0;
    // Counts species, not catches, because the districts of a species are a set. A district where
    // no species was found gets no entry and so no row in table 3.
    std::map<int32_t, long> perDistrict;
    for (const auto& [speciesCode, x] : species) {
        ++order;
        insert(T(1), {{S("業務コード"), Value(code)}, {S("出力順"), Value(order)}, {S("種コード"), Value(speciesCode)},
                      {S("種名"), Value(x.name)}, {S("魚類生活型コード"), Value(x.lifeType)},
                      {S("魚類生活型"), Value(masterName(S("魚類生活型マスタ"), S("魚類生活型"), S("魚類生活型コード"), Value(x.lifeType)))},
                      {S("順序"), Value(order)}});
        for (int32_t district : x.districts) {
            insert(T(2), {{S("業務コード"), Value(code)}, {S("調査地区"), Value(district)}, {S("種コード"), Value(speciesCode)}});
            ++perDistrict[district];
        }
    }
    for (const auto& [district, n] : perDistrict)
        insert(T(3), {{S("業務コード"), Value(code)}, {S("調査地区"), Value(district)}, {S("種数"), Value(int32_t(n))}});
}

// ---- the dam edition's lake field sheet, execution lists and district/season lists

void FishOutputRows::lakeFieldSheet()
{
    // Five tables carry the lake sheet: 1 the districts, 2 the rounds, 3 the water temperature by
    // depth, 4 the methods and 5 the catches. The text has a single place for the number, which
    // arg() fills.
    auto T = [](int n) { return S("T_魚類_現地調査票1_2（ダム湖）_%1").arg(n); };
    for (int n = 1; n <= 5; ++n) clear(T(n));
    const QString lake = S(" AND 調査地区 IN (SELECT 調査地区 FROM T_魚類調査地区 WHERE 業務コード=? AND Flag = 1)");
    // Takes the districts that fieldSurveySheet() leaves out, so each of them is written by one of
    // the two methods at most.
    auto d = in.OpenRecordset(S("SELECT * FROM T_魚類調査地区 WHERE 業務コード=? AND Flag = 1 ORDER BY 調査地区"), kRsReadOnly, {code});
    int32_t order = 0;
    for (; !d->Eof(); d->MoveNext())
        insert(T(1), {{S("業務コード"), Value(code)}, {S("出力順"), Value(++order)}, {S("調査地区"), field(*d, S("調査地区"))},
                      {S("地区番号"), field(*d, S("地区番号"))}, {S("地区名"), field(*d, S("地区名"))},
                      {S("距離1"), field(*d, S("距離1"))}, {S("距離2"), field(*d, S("距離2"))}});

    // The lake occasions with their season, weather, wind and water.
    auto r = in.OpenRecordset(S("SELECT * FROM T_魚類調査回_ダム湖 WHERE 業務コード=? ORDER BY 調査地区, 調査回"), kRsReadOnly, {code});
    order = 0;
    for (; !r->Eof(); r->MoveNext()) {
        Recordset& o = *r;
        // Follows the same rule as for the river spots: one colon means that the seconds are
        // missing and are added, and empty text becomes Null.
        auto time = [&](const char* name) {
            const QString t = text(o, S(name));
            return t.isEmpty() ? Value::null() : Value(t.count(u':') == 1 ? t + S(":00") : t);
        };
        // The free text of the season belongs to the period, which is found by project and round
        // alone. The lake periods have a table of their own, so the one of the river districts
        // must not be used here.
        const Value seasonOther = in.Scalar(S("SELECT 季節その他 FROM T_魚類時期設定_ダム湖 WHERE 業務コード=? AND 調査回=?"),
                                            {code, field(o, S("調査回"))});
        insert(T(2), {{S("業務コード"), Value(code)}, {S("出力順"), Value(++order)}, {S("調査地区"), field(o, S("調査地区"))},
                      {S("調査回"), field(o, S("調査回"))}, {S("水深"), field(o, S("水深"))}, {S("透明度"), field(o, S("透明度"))},
                      {S("pH"), field(o, S("pH"))},
                      {S("河床材料"), Value(masterName(S("河床材料マスタ"), S("河床材料"), S("河床材料コード"), field(o, S("河床材料コード"))))},
                      {S("季節"), Value(masterName(S("季節マスタ"), S("季節"), S("季節コード"), field(o, S("季節コード"))))},
                      {S("季節その他"), seasonOther}, {S("季節コード"), field(o, S("季節コード"))},
                      {S("調査年月日1"), field(o, S("調査年月日1"))}, {S("調査年月日2"), field(o, S("調査年月日2"))},
                      {S("調査時刻1"), time("調査時刻1")}, {S("調査時刻2"), time("調査時刻2")},
                      {S("天候"), Value(masterName(S("天候マスタ"), S("天候"), S("天候コード"), field(o, S("天候コード"))))},
                      {S("天候その他"), field(o, S("天候その他"))}, {S("天候コード"), field(o, S("天候コード"))},
                      {S("気温"), field(o, S("気温"))},
                      {S("風の状況"), Value(masterName(S("風の状況マスタ"), S("風の状況"), S("風の状況コード"), field(o, S("風の状況コード"))))},
                      {S("風の状況その他"), field(o, S("風の状況その他"))}, {S("風の状況コード"), field(o, S("風の状況コード"))},
                      {S("特記事項"), field(o, S("特記事項"))}});
    }

    // The temperature profiles.
    auto p = in.OpenRecordset(S("SELECT * FROM T_魚類調査回状況 WHERE 業務コード=?") + lake + S(" ORDER BY 調査地区, 調査回, 整列番号"),
                              kRsReadOnly, {code, code});
    order = 0;
    for (; !p->Eof(); p->MoveNext())
        insert(T(3), {{S("業務コード"), Value(code)}, {S("出力順"), Value(++order)}, {S("調査地区"), field(*p, S("調査地区"))},
                      {S("調査回"), field(*p, S("調査回"))}, {S("水深"), field(*p, S("水深"))}, {S("水温"), field(*p, S("水温"))},
                      {S("整列番号"), field(*p, S("整列番号"))}});

    // The lake methods and their catches.
    const QString lakeS = QString(lake).replace(S(" AND 調査地区"), S(" AND s.調査地区"));
    // The lake filter holds a marker of its own, so the project code is bound twice here too. The
    // filter is written with the alias s because the query joins two tables.
    auto m = in.OpenRecordset(S("SELECT m.*, s.調査地区, s.調査回, s.箇所番号 FROM T_魚類調査方法_ダム湖 AS m INNER JOIN T_魚類調査設定 AS s "
                                "ON m.調査設定ID = s.調査設定ID WHERE s.業務コード=?") +
                                  lakeS + S(" ORDER BY s.調査地区, s.調査回, m.整列番号, m.方法ID"),
                              kRsReadOnly, {code, code});
    order = 0;
    for (; !m->Eof(); m->MoveNext()) {
        Recordset& x = *m;
        OutputRow row = {{S("業務コード"), Value(code)}, {S("出力順"), Value(++order)}, {S("調査地区"), field(x, S("調査地区"))},
                         {S("調査回"), field(x, S("調査回"))}, {S("箇所番号"), field(x, S("箇所番号"))}, {S("方法ID"), field(x, S("方法ID"))},
                         {S("魚類調査方法コード"), field(x, S("魚類調査方法コード"))},
                         {S("調査方法"), Value(masterName(S("魚類調査方法マスタ"), S("魚類調査方法"), S("魚類調査方法コード"),
                                                     field(x, S("魚類調査方法コード"))))},
                         {S("捕獲方法"), field(x, S("捕獲方法"))}, {S("努力量1"), field(x, S("努力量1"))}, {S("努力量2"), field(x, S("努力量2"))},
                         {S("努力量_数1"), field(x, S("努力量_数1"))}, {S("努力量_数2"), field(x, S("努力量_数2"))},
                         {S("方法_備考"), field(x, S("備考"))}, {S("整列番号"), field(x, S("整列番号"))}};
        // As for the river methods, a count is stored as text and a missing count as Null.
        for (int i = 1; i <= 6; ++i) {
            row.push_back({S("規格") + QString::number(i), field(x, S("規格") + QString::number(i))});
            const Value n = field(x, S("規格_数") + QString::number(i));
            row.push_back({S("規格_数") + QString::number(i), n.isNullOrEmpty() ? Value::null() : Value(vb::CStr(n))});
        }
        insert(T(4), row);
    }
    auto k = in.OpenRecordset(S("SELECT k.*, s.調査地区, s.調査回, s.箇所番号, m.魚類調査方法コード FROM (T_魚類調査結果_ダム湖 AS k INNER JOIN "
                                "T_魚類調査設定 AS s ON k.調査設定ID = s.調査設定ID) LEFT JOIN T_魚類調査方法_ダム湖 AS m ON k.方法ID = m.方法ID "
                                "WHERE s.業務コード=?") +
                                  lakeS + S(" ORDER BY s.調査地区, s.調査回, k.方法ID, k.入力順2"),
                              kRsReadOnly, {code, code});
    order = 0;
    for (; !k->Eof(); k->MoveNext()) {
        Recordset& x = *k;
        const int32_t level = number(x, S("目録階層コード")), taxon = number(x, S("種コード"));
        const bool important = count(in, S("SELECT Count(*) FROM T_重要種一覧表 WHERE 業務コード=? AND 目録階層コード=? AND 種コード=?"),
                                     {code, level, taxon}) > 0;
        insert(T(5), {{S("業務コード"), Value(code)}, {S("出力順"), Value(++order)}, {S("調査地区"), field(x, S("調査地区"))},
                      {S("調査回"), field(x, S("調査回"))}, {S("箇所番号"), field(x, S("箇所番号"))}, {S("方法ID"), field(x, S("方法ID"))},
                      {S("魚類調査方法コード"), field(x, S("魚類調査方法コード"))}, {S("種名"), field(x, S("種名"))},
                      {S("重要種"), yesNo(important)}, {S("特定外来生物"), yesNo(false)},
                      {S("写真"), yesNo(x.Fields(S("写真")).BoolOr(false))}, {S("標本"), yesNo(x.Fields(S("標本")).BoolOr(false))},
                      {S("個体数"), field(x, S("個体数"))}, {S("最大長"), field(x, S("最大長"))}, {S("最小長"), field(x, S("最小長"))},
                      {S("備考"), field(x, S("備考"))}});
    }
}

// Brings the results of both kinds of district into one flat list, so that the matrix lists need
// no separate handling of the tables. River results come first and, in the dam edition, lake
// results follow, each part sorted by district and round. Rounds, spots and methods are attached
// by LEFT JOINs: a result without one of them stays in the list with code 0. Every call runs the
// queries again.
std::vector<FishOutputRows::Catch> FishOutputRows::catches()
{
    std::vector<Catch> all;
    // River-type results: the season of their round and the class of their spot.
    auto r = in.OpenRecordset(
        S("SELECT s.調査地区, s.調査回, s.箇所番号, c.季節コード, p.水域環境区分コード, m.魚類調査方法コード, k.目録階層コード, k.種コード, "
          "k.種名, k.個体数 FROM (((T_魚類調査結果 AS k INNER JOIN T_魚類調査設定 AS s ON k.調査設定ID = s.調査設定ID) "
          "LEFT JOIN T_魚類調査回 AS c ON (c.業務コード = s.業務コード AND c.調査地区 = s.調査地区 AND c.調査回 = s.調査回)) "
          "LEFT JOIN T_魚類調査箇所 AS p ON (p.業務コード = s.業務コード AND p.調査地区 = s.調査地区 AND p.調査回 = s.調査回 "
          "AND p.箇所番号 = s.箇所番号)) LEFT JOIN T_魚類調査方法 AS m ON k.方法ID = m.方法ID "
          "WHERE s.業務コード=? AND Not k.種コード Is Null ORDER BY s.調査地区, s.調査回, s.箇所番号, k.入力順2"),
        kRsReadOnly, {code});
    for (; !r->Eof(); r->MoveNext()) {
        Recordset& x = *r;
        // The values are assigned by position and most of them are integers, so two swapped
        // entries would still compile. The order is district, round, spot, season, class, method,
        // level, taxon, name, count and the mark for the lake.
        all.push_back({number(x, S("調査地区")), number(x, S("調査回")), number(x, S("箇所番号")), number(x, S("季節コード")),
                       number(x, S("水域環境区分コード")), number(x, S("魚類調査方法コード")), number(x, S("目録階層コード")),
                       number(x, S("種コード")), text(x, S("種名")), number(x, S("個体数")), false});
    }
    // Lake results: the season of their lake round, spot 1, no class.
    if (dam) {
        auto k = in.OpenRecordset(
            S("SELECT s.調査地区, s.調査回, s.箇所番号, c.季節コード, m.魚類調査方法コード, k.目録階層コード, k.種コード, k.種名, k.個体数 "
              "FROM ((T_魚類調査結果_ダム湖 AS k INNER JOIN T_魚類調査設定 AS s ON k.調査設定ID = s.調査設定ID) "
              "LEFT JOIN T_魚類調査回_ダム湖 AS c ON (c.業務コード = s.業務コード AND c.調査地区 = s.調査地区 AND c.調査回 = s.調査回)) "
              "LEFT JOIN T_魚類調査方法_ダム湖 AS m ON k.方法ID = m.方法ID "
              "WHERE s.業務コード=? AND Not k.種コード Is Null ORDER BY s.調査地区, s.調査回, k.入力順2"),
            kRsReadOnly, {code});
        for (; !k->Eof(); k->MoveNext()) {
            Recordset& x = *k;
            // A lake result has no environment class, so 0 fills that position. The final true
            // lets callers tell it from a river result whose class is merely missing.
            all.push_back({number(x, S("調査地区")), number(x, S("調査回")), number(x, S("箇所番号")), number(x, S("季節コード")), 0,
                           number(x, S("魚類調査方法コード")), number(x, S("目録階層コード")), number(x, S("種コード")), text(x, S("種名")),
                           number(x, S("個体数")), true});
        }
    }
    return all;
}

void FishOutputRows::executionLists()
{
    // Table 1 lists the districts, 2 the survey periods, 3 the methods with the places and rounds
    // where they were used, and 4 the classes and methods of each district and round. Tables 3 and
    // 4 are built from catches(), so a method that caught nothing does not appear in them.
    const QString t1 = S("T_魚類_調査実施状況一覧表_1"), t2 = S("T_魚類_調査実施状況一覧表_2"), t3 = S("T_魚類_調査実施状況一覧表_3"),
                  t4 = S("T_魚類_調査実施状況一覧表_4");
    for (const QString& t : {t1, t2, t3, t4}) clear(t);
    // The districts, with their reservoir area in the dam edition.
    std::map<int32_t, QString> numbers;
    QStringList all;
    auto d = in.OpenRecordset(S("SELECT * FROM T_魚類調査地区 WHERE 業務コード=? ORDER BY 調査地区"), kRsReadOnly, {code});
    int32_t order = 0;
    for (; !d->Eof(); d->MoveNext()) {
        Recordset& r = *d;
        numbers[number(r, S("調査地区"))] = text(r, S("地区番号"));
        // Collected in the order of the districts and later written as one joined text into each
        // period row, so the district loop has to be finished before the periods are written.
        all << text(r, S("地区番号"));
        insert(t1, {{S("業務コード"), Value(code)}, {S("出力順"), Value(++order)}, {S("河川コード"), field(r, S("河川コード"))},
                    {S("河川名"), Value(riverName(number(r, S("河川コード"))))}, {S("地区番号"), field(r, S("地区番号"))},
                    {S("地区名"), field(r, S("地区名"))}, {S("距離1"), field(r, S("距離1"))}, {S("距離2"), field(r, S("距離2"))},
                    {S("総合調査地区"), yesNo(number(r, S("総合調査地区")) != 0)}, {S("河床勾配"), field(r, S("河床勾配"))},
                    {S("特徴"), field(r, S("特徴"))}, {S("選定根拠"), field(r, S("選定根拠"))},
                    {S("ダム湖環境エリア区分"), dam ? Value(masterName(S("ダム湖環境エリア区分マスタ"), S("環境エリア区分"), S("環境エリア区分コード"),
                                                                  field(r, S("河川環境縦断区分"))))
                                               : Value::null()},
                    {S("調査方法No"), Value(S("1,2"))}});
    }
    // The periods of both kinds of district, river-type first.
    order = 0;
    // The running number is not set back between the two tables. With four river periods, the
    // first lake period gets number 5.
    for (const QString& table : dam ? QStringList{S("T_魚類時期設定"), S("T_魚類時期設定_ダム湖")} : QStringList{S("T_魚類時期設定")}) {
        auto p = in.OpenRecordset(S("SELECT * FROM [%1] WHERE 業務コード=? ORDER BY 調査回").arg(table), kRsReadOnly, {code});
        for (; !p->Eof(); p->MoveNext())
            insert(t2, {{S("業務コード"), Value(code)}, {S("出力順"), Value(++order)}, {S("調査回"), field(*p, S("調査回"))},
                        {S("季節"), Value(masterName(S("季節マスタ"), S("季節"), S("季節コード"), field(*p, S("季節コード"))))},
                        {S("季節その他"), field(*p, S("季節その他"))}, {S("季節コード"), field(*p, S("季節コード"))},
                        {S("時期"), field(*p, S("時期"))}, {S("選定根拠"), field(*p, S("選定根拠"))},
                        {S("地区番号"), Value(all.join(u','))}, {S("調査方法No"), Value(S("1,2"))}});
    }
    // The methods used, in code order, with the districts and rounds of each;
    // the matrix: each district and round's classes (区分 1) and methods (区分 2).
    struct Use {
        // Sets drop the repeats that arise because there is one catch for each result. The
        // district numbers are text and sort as text, so "10" comes before "2", while the rounds
        // are integers and sort by value.
        std::set<QString> districts;
        std::set<int32_t> rounds;
    };
    std::map<int32_t, Use> methods;
    struct Occasion {
        int32_t season = 0;
        // Pairs of kind and code, sorted by kind first, so the classes (1) of an occasion come
        // before its methods (2).
        std::set<std::pair<int16_t, int32_t>> items;
    };
    std::map<std::pair<int32_t, int32_t>, Occasion> items;
    for (const Catch& c : catches()) {
        methods[c.method].districts.insert(numbers[c.district]);
        methods[c.method].rounds.insert(c.round);
        Occasion& o = items[{c.district, c.round}];
        o.season = c.season;
        // A class is entered only for a river result that has one. Lake results carry 0 here, and
        // a missing class would otherwise become an item without a name.
        if (!c.lake && c.habitat != 0) o.items.insert({int16_t(1), c.habitat});
        o.items.insert({int16_t(2), c.method});
    }
    order = 0;
    for (const auto& [method, use] : methods) {
        QStringList rounds;
        for (int32_t r : use.rounds) rounds << QString::number(r);
        ++order;
        insert(t3, {{S("業務コード"), Value(code)}, {S("出力順"), Value(order)}, {S("整列番号"), Value(order)},
                    {S("魚類調査方法"), Value(masterName(S("魚類調査方法マスタ"), S("魚類調査方法"), S("魚類調査方法コード"), Value(method)))},
                    {S("規格"), Value(QString())},
                    {S("地区番号"), Value(QStringList(use.districts.begin(), use.districts.end()).join(u','))},
                    {S("調査回"), Value(rounds.join(u','))}});
    }
    order = 0;
    // The number runs on over all occasions and is not set back for each district. The season's
    // name is looked up once per occasion, as its items share it.
    for (const auto& [key, occasion] : items) {
        const Value season(masterName(S("季節マスタ"), S("季節"), S("季節コード"), Value(occasion.season)));
        for (const auto& [kind, item] : occasion.items) {
            const QString name = kind == 1 ? masterName(S("調査対象環境区分マスタ"), S("水域環境区分"), S("水域環境区分コード"), Value(item))
                                           : masterName(S("魚類調査方法マスタ"), S("魚類調査方法"), S("魚類調査方法コード"), Value(item));
            insert(t4, {{S("業務コード"), Value(code)}, {S("出力順"), Value(++order)}, {S("調査地区"), Value(key.first)},
                        {S("調査回"), Value(key.second)}, {S("地区番号"), Value(numbers[key.first])}, {S("季節"), season},
                        {S("区分"), Value(kind)}, {S("コード"), Value(item)}, {S("名称"), Value(name)}});
        }
    }
}

void FishOutputRows::districtSeasonLists()
{
    // Two lists with the same structure: the name ending in 1 holds the species, 2 the column
    // heads and 3 the counts. They differ in their columns, so the species rows are written once
    // to each and the column tables are left to the shared lambda below.
    const QString c9 = S("T_魚類_調査地区別季節別調査対象環境区分別一覧表_"), c10 = S("T_魚類_調査地区別季節別箇所別漁法別一覧表_");
    for (const QString& t : {c9, c10})
        for (int n = 1; n <= 3; ++n) clear(t + QString::number(n));
    std::map<int32_t, QString> numbers;
    auto d = in.OpenRecordset(S("SELECT 調査地区, 地区番号 FROM T_魚類調査地区 WHERE 業務コード=?"), kRsReadOnly, {code});
    for (; !d->Eof(); d->MoveNext()) numbers[number(*d, S("調査地区"))] = text(*d, S("地区番号"));
    auto seasonName = [&](int32_t season) { return masterName(S("季節マスタ"), S("季節"), S("季節コード"), Value(season)); };
    // Read once and used for the species totals and for all columns, so the row numbers cover
    // every catch that is counted later.
    const std::vector<Catch> all = catches();

    // The species in catalogue order with their totals.
    std::map<std::pair<int32_t, int32_t>, std::pair<QString, long>> species;
    for (const Catch& c : all) {
        auto& s = species[{c.level, c.taxon}];
        s.first = c.name;
        s.second += c.count;
    }
    std::map<std::pair<int32_t, int32_t>, int32_t> orderOf;
    int32_t order = 0;
    for (const auto& [key, s] : species) {
        // This number is the row of the species in table 1 and also the key of its counts in table
        // 3. The map sorts by level and code, so it does not depend on the order of the catches.
        orderOf[key] = ++order;
        const auto [orderName, family] = orderAndFamily(key.first, key.second);
        for (const QString& t : {c9, c10})
            insert(t + u'1', {{S("業務コード"), Value(code)}, {S("出力順"), Value(order)}, {S("No"), Value(QString::number(order))},
                              {S("種コード"), Value(key.second)}, {S("目名"), Value(orderName)}, {S("科名"), Value(family)},
                              {S("種名"), Value(s.first)}, {S("総合計"), Value(int32_t(s.second))}});
    }

    // The matrix's columns in their order, each known by its class, district, season, spot and method,
    // with what every species counted under it.
    using Key = std::tuple<int16_t, int32_t, int32_t, int32_t, int32_t>;
    struct Columns {
        // Keeps the heads in the order in which they first appear, which is the order of the
        // printed columns. The map beside it sorts by key and could not preserve that.
        std::vector<std::pair<Key, QString>> heads;
        std::map<Key, std::map<int32_t, long>> counts;
        void add(const Key& key, const QString& name, int32_t species, long n)
        {
            // The test has to come before the count is added, because counts[key] creates the
            // entry. In the opposite order no head would ever be recorded.
            if (!counts.count(key)) heads.push_back({key, name});
            counts[key][species] += n;
        }
    };
    // 整理 9: each district's total and its seasons' classes (a lake district: its season), then the season totals.
    Columns by9, seasons9;
    // 整理 10: each district's total and its seasons' spots and methods, then
    // the season and method totals (the heads take the names from them).
    Columns by10, seasons10, methods10;
    for (const Catch& c : all) {
        const int32_t s = orderOf[{c.level, c.taxon}];
        const QString className = c.lake ? seasonName(c.season)
                                         : masterName(S("調査対象環境区分マスタ"), S("水域環境区分"), S("水域環境区分コード"), Value(c.habitat));
        // Parts of the key that do not matter for a column are 0. A river catch in district 3,
        // season 1 and class 2 goes to (1,3,0,0,0), (3,3,1,2,0) and the season total (0,0,1,0,0).
        // As the district total is added first, its head stands before those of the district's
        // classes.
        by9.add({int16_t(1), c.district, 0, 0, 0}, numbers[c.district], s, c.count);
        // For this list the fourth part of the key carries the class, not a spot. A lake catch
        // puts 0 there and uses the season as its name, so all lake catches of a district and
        // season share one column.
        by9.add({int16_t(3), c.district, c.season, c.lake ? 0 : c.habitat, 0}, className, s, c.count);
        // Season totals are gathered in an object of their own. In by9 they would appear between
        // the districts, as heads are kept in the order of first appearance.
        seasons9.add({int16_t(0), 0, c.season, 0, 0}, seasonName(c.season), s, c.count);
        by10.add({int16_t(0), c.district, 0, 0, 0}, numbers[c.district], s, c.count);
        // Spot and method are both part of the key, so the same method at two spots of a district
        // gives two columns with the same name.
        by10.add({int16_t(4), c.district, c.season, c.spot, c.method},
                 masterName(S("魚類調査方法マスタ"), S("魚類調査方法"), S("魚類調査方法コード"), Value(c.method)), s, c.count);
        seasons10.add({int16_t(1), 0, c.season, 0, 0}, seasonName(c.season), s, c.count);
        methods10.add({int16_t(3), 0, 0, 0, c.method},
                      masterName(S("魚類調査方法マスタ"), S("魚類調査方法"), S("魚類調査方法コード"), Value(c.method)), s, c.count);
    }
    // Writes the heads and counts of one list. The column number runs on over the parts, so if the
    // first part has 7 heads, the next begins at 8, and the order of the parts is the order of the
    // columns. The flag adds 漁法 to both tables, which only the second list uses.
    auto write = [&](const QString& t, bool methods, std::initializer_list<const Columns*> parts) {
        int32_t column = 0;
        for (const Columns* part : parts)
            for (const auto& [key, name] : part->heads) {
                const auto& [kind, district, season, spot, method] = key;
                OutputRow head = {{S("業務コード"), Value(code)}, {S("横出力順"), Value(++column)}, {S("分類"), Value(kind)},
                                  {S("名称"), Value(name)}, {S("調査地区"), Value(district)}, {S("季節コード"), Value(season)},
                                  {S("調査回"), Value(0)}, {S("調査箇所"), Value(spot)}};
                if (methods) head.push_back({S("漁法"), Value(method)});
                insert(t + u'2', head);
                // Goes through the species that were recorded under this column, so combinations
                // without a catch get no row. The key columns repeat those of the head, which is
                // how a count is matched to its column.
                for (const auto& [s, n] : part->counts.at(key)) {
                    OutputRow count_ = {{S("業務コード"), Value(code)}, {S("出力順"), Value(s)}, {S("分類"), Value(kind)},
                                        {S("個体数"), Value(int32_t(n))}, {S("調査地区"), Value(district)}, {S("季節コード"), Value(season)},
                                        {S("調査回"), Value(0)}, {S("調査箇所"), Value(spot)}};
                    if (methods) count_.push_back({S("漁法"), Value(method)});
                    insert(t + u'3', count_);
                }
            }
    };
    write(c9, false, {&by9, &seasons9});
    write(c10, true, {&by10, &seasons10, &methods10});
}

}  // namespace fendle::test
