/*
 * Copies one project's rows from the input database into the report tables of the output database,
 * turning codes into names through the master database on the way. WriteCommonSheetRows is the
 * entry point and runs the writers one after another, each of which reads the project's source
 * rows, resolves codes with the small helpers at the top and inserts target rows. The writers
 * share nothing but the SampleSources passed in, and each numbers 出力順 from its own local counter.
 * They only insert and never clear a table, so they expect output tables that do not yet hold the
 * project's rows.
 */
#include "reports/common_b/SampleOutputRows.h"

#include "foundation/SharedState.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace fendle::test {

namespace {

// Hands the Scalar result on as a Value without converting it to text, so the header insert binds
// exactly what the lookup gave.
Value sampleText(Database& db, const QString& sql, const SqlParams& params) { return db.Scalar(sql, params); }

// A Yes/No value (-1 / 0) for an entered flag.
Value sampleYesNo(bool b) { return Value(int32_t(b ? -1 : 0)); }

// Values go to the end of the list, and the inserts bind by position, so the order of the append
// calls has to follow the column order of the statement that uses the list.
void append(SqlParams& p, std::initializer_list<Value> values)
{
    for (const Value& v : values) p.emplace_back(v);
}

// Reads from the row the recordset stands on, so callers check Eof first. The column name goes
// through fromUtf8 because the names are Japanese literals.
Value sampleField(Recordset& rs, const char* name) { return rs.Fields(QString::fromUtf8(name)).Value(); }

// A null or empty index, or a lookup that yields null, gives an empty string. bankText differs
// here: it gives a null Value for a missing code.
QString riverName(Database& master, const Value& riverIndex)
{
    if (riverIndex.isNullOrEmpty()) return QString();
    const Value v = master.Scalar(QStringLiteral("SELECT 河川名 FROM 河川マスタ WHERE 河川Index=?"), {riverIndex});
    return v.isNull() ? QString() : vb::CStr(v);
}

// The null or empty check comes first so that no lookup is made for a record without a bank code;
// the target column then receives null.
Value bankText(Database& master, const Value& code)
{
    if (code.isNullOrEmpty()) return Value::null();
    return master.Scalar(QStringLiteral("SELECT 左右岸 FROM 左右岸マスタ WHERE 左右岸コード=?"), {code});
}

// The 整列番号 of the project's fish methods whose list of items (districts or
// rounds, joined by "、" or ",") holds the item, joined by ",".
QString methodNumbers(Database& input, int32_t code, const char* column, const QString& item)
{
    QStringList out;
    // The column name is put into the SQL text because a placeholder can only stand for a value.
    // The callers in this file pass fixed literals for it, while the project code is bound as a
    // parameter.
    auto rs = input.OpenRecordset(QStringLiteral("SELECT 整列番号, %1 FROM T_魚類方法 WHERE 業務コード=? ORDER BY 整列番号")
                                      .arg(QString::fromUtf8(column)),
                                  kRsReadOnly, {code});
    for (; !rs->Eof(); rs->MoveNext()) {
        const QString items = rs->Fields(1).StrOr();
        // Both separators are brought to "," before the split. A stored "1、2, 10" becomes the
        // parts "1", "2" and " 10", and SkipEmptyParts drops the gap a doubled or trailing
        // separator would leave.
        QStringList parts = QString(items).replace(QStringLiteral("、"), QStringLiteral(",")).split(u',', Qt::SkipEmptyParts);
        for (QString& p : parts) p = p.trimmed();
        // Compares whole parts, not substrings, so item "1" does not match a method that lists
        // only "10". The trim before it is what lets " 10" match "10".
        if (parts.contains(item)) out << QString::number(rs->Fields(0).LngOr());
    }
    // An item that no method lists gives an empty string.
    return out.join(u',');
}

}  // namespace

void WriteHeaderRows(const SampleSources& s)
{
    Database& in = s.input;
    Database& m = s.master;
    // 分野コード is used directly as the index into BunyaNames(), so it has to be a valid position
    // there. The dam edition keeps the code in its own survey table.
    const QString bunyaName = [&] {
        const Value b = in.Scalar(s.dam ? QStringLiteral("SELECT 分野コード FROM T_調査基本情報_ダム湖 WHERE 業務コード=?")
                                        : QStringLiteral("SELECT 分野コード FROM T_調査基本情報 WHERE 業務コード=?"),
                                  {s.code});
        return BunyaNames()[size_t(vb::CLng(b))];
    }();
    auto rs = in.OpenRecordset(s.dam ? QStringLiteral("SELECT * FROM T_調査基本情報_ダム湖 WHERE 業務コード=?")
                                     : QStringLiteral("SELECT * FROM T_調査基本情報 WHERE 業務コード=?"),
                               kRsReadOnly, {s.code});
    // A failed ASSERT marks the test as failed but leaves only this function; the caller carries
    // on with its next writer.
    ASSERT_FALSE(rs->Eof());
    const Value region = sampleText(m, QStringLiteral("SELECT 地整都道府県名 FROM 地整都道府県マスタ WHERE 地整都道府県コード=?"),
                              {sampleField(*rs, "地整コード")});
    const Value office = sampleText(m, QStringLiteral("SELECT 事務所名 FROM 事務所マスタ WHERE 事務所Index=?"), {sampleField(*rs, "事務所コード")});
    // A dam survey stores the names of the water system and river as text, while a river survey
    // stores codes. 水系コード is looked up together with 地整コード, as the query filters on both.
    const Value system = s.dam ? sampleField(*rs, "水系名")
                               : sampleText(m, QStringLiteral("SELECT 水系名 FROM 水系マスタ WHERE 地整都道府県コード=? AND 水系コード=?"),
                                      {sampleField(*rs, "地整コード"), sampleField(*rs, "水系コード")});
    const Value river = s.dam ? sampleField(*rs, "河川名") : Value(riverName(m, sampleField(*rs, "河川コード")));
    // These ten values fill the first ten columns of both header inserts, so a change in their
    // order must be made in both statements.
    const SqlParams common = {s.code, region, office, system, river, sampleField(*rs, "調査年度"), sampleField(*rs, "分野コード"),
                              bunyaName, sampleField(*rs, "業務名"), sampleField(*rs, "種別コード")};
    SqlParams p = common;
    append(p, {sampleField(*rs, "調査管理番号")});
    s.output.Execute(QStringLiteral("INSERT INTO T_調査基本情報 (業務コード, 地整_都道府県名, 事務所_部局名, 水系名, 河川名, 調査年度, "
                                    "分野コード, 分野名, 業務名, 種別コード, 調査管理番号) VALUES (?,?,?,?,?,?,?,?,?,?,?)"),
                     p);
    SqlParams d = common;
    // A river project binds four nulls for the dam columns, which keeps the count at the 15
    // placeholders: ten common values, these four and 調査管理番号.
    if (s.dam)
        append(d, {sampleField(*rs, "管轄名"), sampleField(*rs, "ダム名"), sampleField(*rs, "ダム湖名"), sampleField(*rs, "所在地名")});
    else
        append(d, {Value::null(), Value::null(), Value::null(), Value::null()});
    append(d, {sampleField(*rs, "調査管理番号")});
    s.output.Execute(QStringLiteral("INSERT INTO T_調査基本情報_ダム湖 (業務コード, 地整_都道府県名, 事務所_部局名, 水系名, 河川名, "
                                    "調査年度, 分野コード, 分野名, 業務名, 種別コード, 管轄名, ダム名, ダム湖名, 所在地名, 調査管理番号) "
                                    "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                     d);
}

void WritePhotoRows(const SampleSources& s)
{
    auto rs = s.input.OpenRecordset(QStringLiteral("SELECT * FROM T_写真表 WHERE 業務コード=? ORDER BY 整列番号"), kRsReadOnly,
                                    {s.code});
    int32_t order = 0;
    for (; !rs->Eof(); rs->MoveNext()) {
        // 出力順 is a gapless count, whereas 整列番号 is copied as stored: photos with 整列番号 3 and 7 get
        // 出力順 1 and 2.
        ++order;
        const Value kind =
            s.master.Scalar(QStringLiteral("SELECT 写真区分 FROM 写真区分マスタ WHERE 写真区分コード=?"), {sampleField(*rs, "写真区分")});
        const Value position = sampleField(*rs, "対象位置");
        const Value positionText = bankText(s.master, position);
        // Eleven values shared by both photo tables; each table adds four of its own to reach 15
        // placeholders.
        const SqlParams head = {s.code,           order,           sampleField(*rs, "整列番号"), kind, sampleField(*rs, "写真表題"),
                                sampleField(*rs, "説明"), sampleField(*rs, "撮影年月日"), sampleField(*rs, "地区番号"), sampleField(*rs, "地区名"),
                                sampleField(*rs, "距離1"), sampleField(*rs, "距離2")};
        // The list holds the position's text in 対象位置 and its code in 左右岸コード; the sheet the other way round.
        SqlParams list = head;
        append(list, {positionText, sampleField(*rs, "対象位置その他"), position, sampleField(*rs, "ファイル名")});
        s.output.Execute(QStringLiteral("INSERT INTO T_写真一覧表 (業務コード, 出力順, 整列番号, 写真区分名, 写真表題, 説明, 撮影年月日, "
                                        "地区番号, 地区名, 距離1, 距離2, 対象位置, 対象位置その他, 左右岸コード, ファイル名) "
                                        "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                         list);
        SqlParams sheet = head;
        // The code comes before 対象位置その他 here but after it in the list above. Both statements take
        // the same number of values, so a mix-up would not show in the count.
        append(sheet, {positionText, position, sampleField(*rs, "対象位置その他"), sampleField(*rs, "ファイル名")});
        s.output.Execute(QStringLiteral("INSERT INTO T_写真票 (業務コード, 出力順, 整列番号, 写真区分名, 写真表題, 説明, 撮影年月日, "
                                        "地区番号, 地区名, 距離1, 距離2, 左右岸, 対象位置, 対象位置その他, ファイル名) "
                                        "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                         sheet);
    }
}

void WriteDistrictMapRows(const SampleSources& s)
{
    // The query has no ORDER BY, so 出力順 follows the order in which the recordset returns the maps.
    auto rs = s.input.OpenRecordset(QStringLiteral("SELECT ファイル名 FROM T_調査地区位置図 WHERE 業務コード=?"), kRsReadOnly, {s.code});
    int32_t order = 0;
    for (; !rs->Eof(); rs->MoveNext())
        s.output.Execute(QStringLiteral("INSERT INTO T_調査地区位置図 (業務コード, 出力順, ファイル名) VALUES (?,?,?)"),
                         {s.code, ++order, rs->Fields(0).Value()});
}

void WriteMovingRows(const SampleSources& s)
{
    auto rs = s.input.OpenRecordset(QStringLiteral("SELECT * FROM T_調査地区外確認状況 WHERE 業務コード=? ORDER BY 入力順2"),
                                    kRsReadOnly, {s.code});
    int32_t order = 0;
    for (; !rs->Eof(); rs->MoveNext()) {
        const Value species = sampleField(*rs, "種コード");
        // The two flags come from different databases: this one counts the project's own 重要種
        // entries in the input, the next one counts entries of 外来種区分コード 1 in the master. One match
        // or more sets the flag.
        const bool important = vb::CLng(s.input.Scalar(
                                   QStringLiteral("SELECT COUNT(*) FROM T_重要種一覧表 WHERE 業務コード=? AND 種コード=?"),
                                   {s.code, species})) > 0;
        const bool alien = vb::CLng(s.master.Scalar(
                               QStringLiteral("SELECT COUNT(*) FROM 外来種生物名マスタ WHERE 外来種区分コード=1 AND 種コード=?"),
                               {species})) > 0;
        // No takes the stored 入力順2, while 出力順 is the running count. The photo and specimen flags
        // are compared with zero first, so a stored 1 and a stored -1 both come out as -1.
        s.output.Execute(QStringLiteral("INSERT INTO T_移動中等における確認状況一覧表 (業務コード, 出力順, No, 種コード, 種名, 重要種, "
                                        "特定外来生物, 写真の有無, 標本の有無, 河川名, 距離, 左右岸, 調査年月日, 確認状況, 同定者氏名, "
                                        "同定者所属) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                         {s.code, ++order, sampleField(*rs, "入力順2"), species, sampleField(*rs, "種名"), sampleYesNo(important), sampleYesNo(alien),
                          sampleYesNo(vb::CLng(sampleField(*rs, "写真の有無")) != 0), sampleYesNo(vb::CLng(sampleField(*rs, "標本の有無")) != 0),
                          riverName(s.master, sampleField(*rs, "河川コード")), sampleField(*rs, "距離"),
                          bankText(s.master, sampleField(*rs, "左右岸コード")), sampleField(*rs, "調査年月日"), sampleField(*rs, "確認状況"),
                          sampleField(*rs, "同定者氏名"), sampleField(*rs, "同定者所属")});
    }
}

void WriteFishStatusRows(const SampleSources& s)
{
    Database& in = s.input;
    Database& m = s.master;
    int32_t order = 0;
    auto d = in.OpenRecordset(QStringLiteral("SELECT * FROM T_魚類調査地区 WHERE 業務コード=? ORDER BY 調査地区"), kRsReadOnly,
                              {s.code});
    for (; !d->Eof(); d->MoveNext()) {
        // Kept as text because methodNumbers compares it with the text parts of each method's 地区番号
        // list.
        const QString number = d->Fields(QStringLiteral("地区番号")).StrOr();
        // 総合調査地区 is normalised to -1 or 0, but 感潮の有無 and 汽水域の有無 are copied as stored. Coded fields
        // such as 河川形態 are written both as the looked-up name and as the code.
        s.output.Execute(
            QStringLiteral("INSERT INTO T_魚類_調査実施状況一覧表_1 (業務コード, 出力順, 河川コード, 河川名, 河川環境縦断区分, 地区番号, "
                           "地区名, 距離1, 距離2, 総合調査地区, 河床勾配, 河川形態, 河川形態その他, 河川形態コード, セグメント区分, "
                           "セグメント区分その他, セグメント区分コード, 感潮の有無, 汽水域の有無, 特徴, 選定根拠, 前回対応, 全体対応, "
                           "調査方法No) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
            {s.code, ++order, sampleField(*d, "河川コード"), riverName(m, sampleField(*d, "河川コード")),
             m.Scalar(QStringLiteral("SELECT 確認区間 FROM 確認区間マスタ WHERE 確認区間コード=?"), {sampleField(*d, "河川環境縦断区分")}),
             number, sampleField(*d, "地区名"), sampleField(*d, "距離1"), sampleField(*d, "距離2"),
             sampleYesNo(vb::CLng(sampleField(*d, "総合調査地区")) != 0), sampleField(*d, "河床勾配"),
             m.Scalar(QStringLiteral("SELECT 河川形態 FROM 河川形態マスタ WHERE 河川形態コード=?"), {sampleField(*d, "河川形態コード")}),
             sampleField(*d, "河川形態その他"), sampleField(*d, "河川形態コード"),
             m.Scalar(QStringLiteral("SELECT セグメント区分 FROM セグメント区分マスタ WHERE セグメント区分コード=?"),
                      {sampleField(*d, "セグメント区分コード")}),
             sampleField(*d, "セグメント区分その他"), sampleField(*d, "セグメント区分コード"), sampleField(*d, "感潮の有無"), sampleField(*d, "汽水域の有無"),
             sampleField(*d, "特徴"), sampleField(*d, "選定根拠"), sampleField(*d, "前回対応"), sampleField(*d, "全体対応"),
             methodNumbers(in, s.code, "地区番号", number)});
    }
    // Each of the three tables counts 出力順 from 1, so the shared counter is reset before the next
    // one.
    order = 0;
    auto p = in.OpenRecordset(QStringLiteral("SELECT * FROM T_魚類時期設定 WHERE 業務コード=? ORDER BY 調査回"), kRsReadOnly, {s.code});
    for (; !p->Eof(); p->MoveNext()) {
        // The districts surveyed in the round, in district order.
        QStringList districts;
        // T_魚類調査回 refers to a district by its 調査地区 key, and the join fetches the 地区番号 to be
        // listed. The key also sets the order.
        auto r = in.OpenRecordset(QStringLiteral("SELECT T_魚類調査地区.地区番号 FROM T_魚類調査回 INNER JOIN T_魚類調査地区 ON "
                                                 "(T_魚類調査回.業務コード = T_魚類調査地区.業務コード) AND (T_魚類調査回.調査地区 = "
                                                 "T_魚類調査地区.調査地区) WHERE T_魚類調査回.業務コード=? AND T_魚類調査回.調査回=? "
                                                 "ORDER BY T_魚類調査回.調査地区"),
                                  kRsReadOnly, {s.code, sampleField(*p, "調査回")});
        for (; !r->Eof(); r->MoveNext()) districts << r->Fields(0).StrOr();
        // The round number is turned into text for methodNumbers, so round 1 matches a method
        // listing "1、2". A round without districts gets an empty 地区番号.
        s.output.Execute(QStringLiteral("INSERT INTO T_魚類_調査実施状況一覧表_2 (業務コード, 出力順, 調査回, 季節, 季節その他, 季節コード, "
                                        "時期, 選定根拠, 地区番号, 調査方法No) VALUES (?,?,?,?,?,?,?,?,?,?)"),
                         {s.code, ++order, sampleField(*p, "調査回"),
                          m.Scalar(QStringLiteral("SELECT 季節 FROM 季節マスタ WHERE 季節コード=?"), {sampleField(*p, "季節コード")}),
                          sampleField(*p, "季節その他"), sampleField(*p, "季節コード"), sampleField(*p, "時期"), sampleField(*p, "選定根拠"),
                          districts.join(u','), methodNumbers(in, s.code, "調査回", vb::CStr(sampleField(*p, "調査回")))});
    }
    order = 0;
    auto k = in.OpenRecordset(QStringLiteral("SELECT * FROM T_魚類方法 WHERE 業務コード=? ORDER BY 整列番号"), kRsReadOnly, {s.code});
    // The method's district and round lists are copied unsplit, with the separators they were
    // entered with, unlike the comma-joined lists of the first two tables.
    for (; !k->Eof(); k->MoveNext())
        s.output.Execute(QStringLiteral("INSERT INTO T_魚類_調査実施状況一覧表_3 (業務コード, 出力順, 整列番号, 魚類調査方法, 規格, 地区番号, "
                                        "調査回, 特記事項) VALUES (?,?,?,?,?,?,?,?)"),
                         {s.code, ++order, sampleField(*k, "整列番号"),
                          m.Scalar(QStringLiteral("SELECT 魚類調査方法 FROM 魚類調査方法マスタ WHERE 魚類調査方法コード=?"),
                                   {sampleField(*k, "魚類調査方法コード")}),
                          sampleField(*k, "規格"), sampleField(*k, "地区番号"), sampleField(*k, "調査回"), sampleField(*k, "特記事項")});
}

// SampleSheetTest calls this before it loads the project's basic data with GetKihonData or
// GetKihonDataDam.
void WriteCommonSheetRows(const SampleSources& s)
{
    WriteHeaderRows(s);
    WritePhotoRows(s);
    WriteDistrictMapRows(s);
    WriteMovingRows(s);
    if (!s.dam) WriteFishStatusRows(s);
}

}  // namespace fendle::test
