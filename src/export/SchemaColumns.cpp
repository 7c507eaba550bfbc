/*
 * Supplies SQL expressions for export catalogue columns that a table's rows hold under another
 * name, in another table or as numbered persons, and names the columns that have no source.
 * CsvColumnSources turns constant rows, matched by exact table name, into expressions;
 * CsvTableQuery puts these ahead of the table's own select list under aliases and binds their
 * values before those of the WHERE text. The expressions refer to the outer row by table name, so
 * the query they join must name its tables without an alias. Nothing is kept between calls; a
 * table with staff columns has its registry number looked up on each one.
 */
#include "export/SchemaColumns.h"

#include "foundation/StaffTables.h"
#include "platform/db/DbError.h"

#include <QHash>

namespace fendle {

namespace {

// A catalogue column held under another name in the same row, or read by an
// expression over the table's query.
struct SourceRow {
    const char16_t* table;
    // CsvTableQuery files the alias under this name in a QHash, which compares exactly: digit
    // width counts (発刊年１ is not 発刊年1), and a second row for the same table and column would
    // replace the first.
    const char16_t* column;
    const char16_t* expression;  // a bare name is a column of the table itself
};

// The identification literature a project uses: its catalogue entry by 文献コード.
#define FENDLE_LITERATURE(col) u"(SELECT C." col u" FROM T_同定文献カタログ AS C WHERE C.文献コード = T_同定文献調査.文献コード)"
// The benthic collection's spot row: the environment detail is kept there.
#define FENDLE_BENTHIC_SPOT(setting)                                                                                                \
    u"(SELECT P.底生環境区分コード FROM T_底生調査箇所 AS P WHERE P.業務コード = " setting u".業務コード AND P.調査地区 = " setting \
    u".調査地区 AND P.調査回 = " setting u".調査回 AND P.箇所番号 = " setting u".箇所番号 AND Nz(P.底生調査区分コード, 0) = Nz(" setting  \
    u".底生調査区分コード, 0) AND Nz(P.水域環境区分コード, 0) = Nz(" setting u".水域環境区分コード, 0) AND Nz(P.コドラート番号, 0) = Nz(" setting \
    u".コドラート番号, 0))"

// An expression may use only tables that the query of its table brings in. T_底生調査結果 can match its
// spot through T_底生調査設定 because GetCsvJoinSql joins that table; the Nz on both sides there lets a
// null key meet a null or 0, which a plain = would drop.
const SourceRow kSources[] = {
    {u"T_調査基本情報", u"今回調査年度1", u"調査開始年度"},
    {u"T_調査基本情報", u"今回調査年度2", u"調査終了年度"},
    {u"T_種名変更", u"原記載種名", u"原記載種名_和名"},
    {u"T_同定文献調査", u"報告編著者名", FENDLE_LITERATURE(u"著者名")},
    {u"T_同定文献調査", u"発刊年１", FENDLE_LITERATURE(u"発刊年1")},
    {u"T_同定文献調査", u"文献名", FENDLE_LITERATURE(u"文献名")},
    {u"T_同定文献調査", u"発行機関", FENDLE_LITERATURE(u"発行機関")},
    {u"T_同定文献調査", u"分類群", FENDLE_LITERATURE(u"分類群")},
    {u"T_前回調査", u"文献名", u"業務名"},
    // Read through the join with the record's previous survey (GetCsvJoinSql).
    {u"T_前回調査データ", u"分野コード", u"T_前回調査.分野コード"},
    {u"T_前回調査データ", u"年度１", u"T_前回調査.調査開始年度"},
    {u"T_前回調査データ", u"年度２", u"T_前回調査.調査終了年度"},
    {u"T_前回調査データ", u"文献名", u"T_前回調査.業務名"},
    {u"T_底生調査設定", u"底生環境区分コード", FENDLE_BENTHIC_SPOT(u"T_底生調査設定")},
    {u"T_底生調査結果", u"底生環境区分コード", FENDLE_BENTHIC_SPOT(u"T_底生調査設定")},
    {u"T_鳥類種名エラーチェック情報", u"調査箇所", u"箇所番号"},
    {u"T_昆虫種名エラーチェック情報", u"採集番号", u"箇所番号"},
    {u"T_魚類調査地区", u"全体調査地区", u"総合調査地区"},
    {u"T_魚類調査箇所", u"流速", u"流速1"},
    {u"T_魚類調査結果", u"魚介類生活型コード", u"魚類生活型コード"},
    {u"T_魚類調査結果", u"個体数1", u"個体数"},
    {u"T_魚類調査方法", u"魚介類調査方法コード", u"魚類調査方法コード"},
    {u"T_魚類標本管理表", u"調査年月日１", u"採集年月日1"},
    {u"T_魚類標本管理表", u"調査年月日２", u"採集年月日2"},
    {u"T_魚類標本管理表", u"捕獲者氏名", u"採集者氏名"},
    {u"T_魚類標本管理表", u"捕獲者所属", u"採集者所属"},
    {u"T_魚類へい死一覧表", u"浮上魚数", u"へい死魚数"},
    {u"T_漁業実態調査整理１", u"文献聞き取り先", u"文献聞き取り先1"},
    {u"T_底生調査地区", u"全体調査地区", u"総合調査地区"},
    {u"T_底生調査箇所", u"面積", u"採集面積"},
    {u"T_底生重要種標本管理表", u"調査年月日１", u"採集年月日1"},
    {u"T_底生重要種標本管理表", u"調査年月日２", u"採集年月日2"},
    {u"T_植物組成調査地区", u"全体調査地区", u"総合調査地区"},
    {u"T_植物相調査地区", u"全体調査地区", u"総合調査地区"},
    {u"T_植物標本管理表", u"調査年月日１", u"採集年月日1"},
    {u"T_植物標本管理表", u"調査年月日２", u"採集年月日2"},
    {u"T_鳥類調査地区", u"全体調査地区", u"総合調査地区"},
    {u"T_鳥類狩猟", u"存続期間1", u"存続期間"},
    {u"T_両爬哺調査地区", u"全体調査地区", u"総合調査地区"},
    {u"T_両爬哺調査回T", u"設置時刻", u"設置時刻自"},
    {u"T_両爬哺調査回T", u"見回り時刻1", u"見回り時刻自1"},
    {u"T_両爬哺調査回T", u"見回り時刻2", u"見回り時刻自2"},
    {u"T_両爬哺調査回T", u"見回り時刻3", u"見回り時刻自3"},
    {u"T_両爬哺調査結果T", u"トラップコード",
     u"(SELECT Y.トラップ箇所番号 FROM T_両爬哺調査種類T AS Y WHERE Y.設置場所ID = T_両爬哺調査結果T.設置場所ID)"},
    {u"T_両爬哺調査種類T", u"トラップコード", u"トラップ箇所番号"},
    {u"T_昆虫標本管理表", u"調査年月日１", u"採集年月日1"},
    {u"T_昆虫標本管理表", u"調査年月日２", u"採集年月日2"},
    {u"T_昆虫調査地区", u"全体調査地区", u"総合調査地区"},
};

#undef FENDLE_LITERATURE
#undef FENDLE_BENTHIC_SPOT

// Persons of a survey unit, from T_調査担当者一覧 under the registry number of
// the unit's table, in 整列番号 order: base1 … base4 are the 1st to 4th.
struct StaffRow {
    const char16_t* table;
    const char16_t* base;   // catalogue name without its number
    const char16_t* field;  // 氏名 or 所属
    int role;               // 0 every person, 1 all but identifiers (区分 2), 2 identifiers only
    bool spot;              // the unit is a spot (箇所番号 is part of its key)
};

// Where a table has both a 氏名 and a 所属 row, the two carry the same role, so that 調査担当者2 and 所属2
// pick the same person. Giving them different roles would pair a name with someone else's
// affiliation.
const StaffRow kStaff[] = {
    {u"T_魚類調査箇所", u"調査担当者", u"氏名", 0, true},
    {u"T_底生調査回", u"調査担当者", u"氏名", 0, false},
    {u"T_植物組成調査回", u"調査担当者", u"氏名", 0, false},
    {u"T_植物組成調査回", u"所属", u"所属", 0, false},
    {u"T_植物相調査回", u"調査担当者", u"氏名", 0, false},
    {u"T_植物相調査回", u"所属", u"所属", 0, false},
    {u"T_両爬哺調査回F", u"調査担当者", u"氏名", 0, false},
    {u"T_両爬哺調査回F", u"所属", u"所属", 0, false},
    {u"T_両爬哺調査回T", u"調査担当者", u"氏名", 0, false},
    {u"T_両爬哺調査回T", u"所属", u"所属", 0, false},
    {u"T_昆虫調査回", u"調査担当者", u"氏名", 1, false},
    {u"T_昆虫調査回", u"所属", u"所属", 1, false},
    {u"T_昆虫調査回", u"同定担当者", u"氏名", 2, false},
};
// Each row of kStaff yields this many columns: the three rows of T_昆虫調査回 give twelve. A fifth
// person of a unit is not exported.
constexpr int kStaffPositions = 4;

// Catalogue columns whose datum no column of ours holds.
struct AbsentRow {
    const char16_t* table;
    const char16_t* columns;  // separated by blanks
};

// One row per table, since CsvAbsentColumns stops at the first match, and exactly one blank
// between names, also where a literal continues on the next line: a double blank would give an
// empty name. 地区番号 and 季節コード of the name-check tables are missing from their own rows only; with
// selector 1 GetCsvJoinSql selects them from the joined tables.
const AbsentRow kAbsent[] = {
    {u"T_種名変更", u"カタログコード"},
    {u"T_同定文献調査", u"発刊年２"},
    {u"T_調査担当者", u"職名 住所 ＴＥＬ 担当分野 調査経験等"},
    {u"T_前回調査", u"報告編著者名 発刊年１ 発刊年２ 発行機関 調査者 調査時期 調査範囲 調査項目 調査方法 一般公開 前回フラグ"},
    {u"T_前回調査データ", u"河川コード２ 報告編著者名 発刊年１ 発刊年２ 確認区間コード 左右岸コード 距離１ 距離２ 確認状況2 確認状況3 "
                          u"確認状況4 確認状況5 確認状況6"},
    {u"T_魚類種名エラーチェック情報", u"地区番号 季節コード"},
    {u"T_底生種名エラーチェック情報", u"地区番号 季節コード 底生調査区分コード 区分コドラート"},
    {u"T_魚類調査地区", u"市区町村名"},
    {u"T_魚類調査結果", u"区分 個体数2 個体数3 個体数4 個体数5"},
    {u"T_魚類時期設定", u"調査年月日１ 調査年月日２"},
    {u"T_魚類標本管理表", u"保管場所"},
    {u"T_漁業実態調査整理２", u"稚魚成魚放流_尾 稚魚成魚放流_ＫＧ"},
    {u"T_底生調査地区", u"電気伝導度"},
    {u"T_底生調査箇所", u"水温 同定担当者1 同定担当者2 同定担当者3 同定担当者4 所属1 所属2 所属3 所属4 連絡先1 連絡先2 連絡先3 連絡先4"},
    {u"T_底生時期設定", u"調査年月日１ 調査年月日２"},
    {u"T_底生重要種標本管理表", u"保管場所"},
    {u"T_植物組成調査地区", u"群落名"},
    {u"T_植物相調査地区", u"市区町村名"},
    {u"T_植物時期設定", u"調査項目コード３ 調査年月日１ 調査年月日２"},
    {u"T_鳥類調査地区", u"市区町村名"},
    {u"T_鳥類調査結果", u"高水敷法面の有無 低水敷の有無 環境類型コード 汀線の有無 鳥類位置コード 夜間 野性化フラグ"},
    {u"T_鳥類移動", u"距離２ 調査年月日２ 調査時刻１ 調査時刻２ 天候コード 高水敷法面の有無 低水敷の有無 環境類型コード 汀線の有無 "
                    u"鳥類位置コード 繁殖行動コード 備考 夜間 野性化フラグ"},
    {u"T_鳥類時期設定", u"調査年月日１ 調査年月日２"},
    {u"T_鳥類集団分布地一覧表", u"調査回 季節コード 集団分布地コード 今回情報 前回情報 文献名 聞き取り先調査者 概況"},
    {u"T_鳥類狩猟", u"全体面積 河川区域面積 存続期間2"},
    {u"T_両爬哺調査地区", u"市区町村名 堤外横断施設２"},
    {u"T_両爬哺調査結果F", u"野性化フラグ"},
    {u"T_両爬哺調査結果T", u"設置箇所の植物個別 野性化フラグ"},
    {u"T_両爬哺調査種類T", u"トラップ名称"},
    {u"T_両爬哺調査手法", u"両爬哺分類コード 調査手法コード 規格 調査対象 調査時期"},
    {u"T_両爬哺時期設定", u"調査年月日１ 調査年月日２"},
    {u"T_昆虫標本管理表", u"保管場所"},
    {u"T_昆虫調査地区", u"市区町村名"},
    {u"T_昆虫調査回", u"連絡先1 連絡先2 連絡先3 連絡先4"},
    {u"T_昆虫時期設定", u"調査年月日１ 調査年月日２"},
};

// The nth person (1-based) of the unit of the current row of table.
QString staffExpression(const StaffRow& s, int n)
{
    const QString t = QString::fromUtf16(s.table);
    // The conditions that tie a staff row to the current row, built once for S and once for S2.
    // Both must filter alike, or the count would rank a person among people who are not
    // candidates.
    const auto unit = [&](const QString& alias) {
        QString w = QStringLiteral("%1.業務コード = %2.業務コード AND %1.調査地区 = %2.調査地区 AND %1.調査回 = %2.調査回").arg(alias, t);
        // Without the spot number, the persons of all spots of the same round would be ranked
        // together.
        if (s.spot) w += QStringLiteral(" AND %1.箇所番号 = %2.箇所番号").arg(alias, t);
        w += QStringLiteral(" AND %1.テーブル番号 = ?").arg(alias);
        // Nz keeps persons whose 区分 is null; a bare <> 2 is not true for null and would leave them
        // out.
        if (s.role == 1) w += QStringLiteral(" AND Nz(%1.区分, 0) <> 2").arg(alias);
        if (s.role == 2) w += QStringLiteral(" AND %1.区分 = 2").arg(alias);
        return w;
    };
    // Person n is the one with n - 1 smaller 整列番号 in the unit, so gaps do not matter: with 10, 20
    // and 40, n = 3 finds 40, which has two below it. The numbers must differ within a unit, as
    // equal ones get the same count. With fewer than n persons the subquery gives null.
    return QStringLiteral("(SELECT S.%1 FROM T_調査担当者一覧 AS S WHERE %2 AND (SELECT Count(*) FROM T_調査担当者一覧 AS S2 WHERE %3 AND "
                          "S2.整列番号 < S.整列番号) = %4)")
        .arg(QString::fromUtf16(s.field), unit(QStringLiteral("S")), unit(QStringLiteral("S2")))
        .arg(n - 1);
}

}  // namespace

std::vector<CsvColumnSource> CsvColumnSources(const QString& table)
{
    std::vector<CsvColumnSource> out;
    for (const SourceRow& r : kSources) {
        if (table != QString::fromUtf16(r.table)) continue;
        QString expr = QString::fromUtf16(r.expression);
        // A bare name gets its table in front, 調査開始年度 becoming T_調査基本情報.調査開始年度, because in a
        // joined query the name alone could belong to either table. Subqueries and names already
        // qualified stay as they are.
        if (!expr.startsWith(u'(') && !expr.contains(u'.')) expr = table + u'.' + expr;
        out.push_back({QString::fromUtf16(r.column), expr, {}});
    }
    int32_t tableNo = -1;
    for (const StaffRow& s : kStaff) {
        if (table != QString::fromUtf16(s.table)) continue;
        // Looked up at the first staff row that matches and reused for the others; tables without
        // staff columns never need a number. An unregistered table raises an error instead of
        // exporting empty persons.
        if (tableNo < 0 && !LookupStaffTableNumber(table, tableNo))
            throw DbError(kJetObjectClosed, table + QStringLiteral("のテーブル番号がテーブル名称マスタにありません。"));
        // The number is passed twice because staffExpression holds two "?", one for S and one for
        // S2.
        for (int n = 1; n <= kStaffPositions; ++n)
            out.push_back({QString::fromUtf16(s.base) + QString::number(n), staffExpression(s, n), {Value(tableNo), Value(tableNo)}});
    }
    return out;
}

QStringList CsvAbsentColumns(const QString& table)
{
    for (const AbsentRow& r : kAbsent)
        if (table == QString::fromUtf16(r.table)) return QString::fromUtf16(r.columns).split(u' ');
    return {};
}

QStringList CsvMappedTables()
{
    QStringList tables;
    for (const SourceRow& r : kSources) tables << QString::fromUtf16(r.table);
    for (const StaffRow& s : kStaff) tables << QString::fromUtf16(s.table);
    for (const AbsentRow& r : kAbsent) tables << QString::fromUtf16(r.table);
    // A table can stand in several lists, as T_昆虫調査回 does in kStaff and kAbsent; its first place
    // is kept.
    tables.removeDuplicates();
    return tables;
}

}  // namespace fendle
