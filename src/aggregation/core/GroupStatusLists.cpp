// The confirmation-status lists of benthic animals, plants (flora and the
// base map), dam-edition birds, amphibians/reptiles/mammals and insects: one
// column builder, one tally and four writers that vary by group word.
//
// Columns: 0 round (Key1 調査回, Label1 季節), 1 district (Key2 調査地区,
// Label2 地区番号; Key4 / Label4 the dam benthic area or the base map's
// river; base-map cross-section districts as 1000 + 調査地区 with the label
// "断面調査地区"), 2 district in a round (both), 4 collection method of the
// insects (Key3 / Label3). In the dam edition each amphibian row falls in one
// of three bands: trap rows and field signs seen (or photographed), field
// signs heard or told without a photo, other signs; a cell shows them as
// "3(2)+".

#include "aggregation/core/StatusLists.h"

#include "aggregation/core/AggregationCommon.h"
#include "foundation/ErrorBox.h"
#include "foundation/MasterCache.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/db/Recordset.h"
#include "platform/text/Vb.h"

#include <array>

namespace fendle {

namespace {

// Log tag handed to every reader and writer below, so the amphibian step logs under it too.
const QString kTag = QStringLiteral("Hensyu_All_KakuninJyokyo");
// Keeps the two district tables of the base map apart in the one field Key2: cross-section
// district 3 becomes 1003 and cannot match composition district 3. The offset is added when the
// columns are built and again when rows are counted; both must use it, and composition numbers
// have to stay below it.
constexpr int32_t kCrossSection = 1000;

bool dam() { return AppConfig.Systemflag != 0; }

// What a group word reads and writes.
struct Group {
    // The group word becomes part of table names here and in districtTable and roundStatement, so
    // it has to match the database spelling exactly.
    QString word;
    bool benthic = false, plant = false, baseMap = false, bird = false, amphibian = false, insect = false;
    bool damBenthic() const { return benthic && dam(); }
    bool damAmphibian() const { return amphibian && dam(); }
    // Sizes the counters of each record, so a band above 1 may be counted only where this returns
    // 3.
    int bands() const { return damAmphibian() ? 3 : 1; }
    // Name of result table n. The base map shares the tables of the flora, as both use 植物. The dam
    // amphibians have their own tables only for 1 to 4; their table 5 is T_両爬哺_確認状況一覧表_5, the same
    // as in the river edition.
    QString table(int n) const
    {
        if (damBenthic()) return QStringLiteral("T_底生動物_調査時期別調査地区別一覧_") + QString::number(n);
        if (damAmphibian() && n <= 4) return QStringLiteral("T_両爬哺_確認状況一覧表（ダム湖）_") + QString::number(n);
        return QStringLiteral("T_") + (baseMap ? QStringLiteral("植物") : word) + QStringLiteral("_確認状況一覧表_") + QString::number(n);
    }
};

Group groupOf(const QString& word)
{
    // The flags start false and an unknown word leaves them so; such a group has no sources and
    // nothing is counted for it. The base map sets both plant and baseMap, so a test of plant
    // covers both, and code that treats them differently has to test baseMap first.
    Group g;
    g.word = word;
    g.benthic = word == QStringLiteral("底生動物");
    g.plant = word == QStringLiteral("植物") || word == QStringLiteral("植物基図");
    g.baseMap = word == QStringLiteral("植物基図");
    g.bird = word == QStringLiteral("鳥類");
    g.amphibian = word == QStringLiteral("両爬哺");
    g.insect = word == QStringLiteral("昆虫");
    return g;
}

// One query whose rows are tallied. All sources of a group add to the same counters, so a taxon
// found in two of them gets the sum.
struct Source {
    QString name;
    bool perRow;  // 1 per row, else 個体数
    bool crossSection = false;
    int band = 0;  // amphibians: 1 traps, 2 field signs (band by row)
};

std::vector<Source> sourcesOf(const Group& g)
{
    if (g.benthic)
        return dam() ? std::vector<Source>{{QStringLiteral("Q_底生_調査結果"), true}, {QStringLiteral("Q_底生_調査結果_ダム湖"), true}}
                     : std::vector<Source>{{QStringLiteral("Q_底生_調査結果A"), true}, {QStringLiteral("Q_底生_調査結果B"), true}};
    if (g.baseMap)
        return {{QStringLiteral("Q_河川基図_組成_調査結果"), true}, {QStringLiteral("Q_河川基図_断面_調査結果"), true, true}};
    if (g.plant) return {{QStringLiteral("Q_植物_調査結果"), true}};
    if (g.bird) return {{QStringLiteral("Q_鳥類_調査結果"), false}};
    // Field signs (F) add their 個体数, while each trap row (T) adds 1 whatever number it holds. The
    // band given here matters only in the dam edition.
    if (g.amphibian) return {{QStringLiteral("Q_両爬哺_調査結果F"), false, false, 2}, {QStringLiteral("Q_両爬哺_調査結果T"), true, false, 1}};
    if (g.insect) return {{QStringLiteral("Q_昆虫_調査結果"), false}};
    return {};
}

// The plant tables do not follow the T_ + word + 地区 pattern and the benthic one drops 動物, so these
// are named in full; birds, amphibians and insects fall through to the pattern.
QString districtTable(const Group& g)
{
    if (g.benthic) return QStringLiteral("T_底生地区");
    if (g.baseMap) return QStringLiteral("T_植物組成地区");
    if (g.plant) return QStringLiteral("T_植物相地区");
    return QStringLiteral("T_") + g.word + QStringLiteral("地区");
}

QString roundStatement(const Group& g, int32_t code, SqlParams& params)
{
    // One value for each "?" of the statement: the two UNION forms push the project code a second
    // time, and a statement changed here must keep the numbers equal.
    params = {Value(code)};
    if (g.amphibian) {
        params.push_back(Value(code));
        // UNION drops rows equal in all four columns, so a round stored in both the F and the T
        // table with the same season is read once. Rows of one round that differ in season stay
        // two.
        return QStringLiteral("SELECT 業務コード,調査回,季節コード,季節 FROM T_両爬哺回F WHERE 業務コード=? "
                              "UNION SELECT 業務コード,調査回,季節コード,季節 FROM T_両爬哺回T WHERE 業務コード=? "
                              "ORDER BY 業務コード,調査回,季節コード,季節");
    }
    if (g.damBenthic()) {
        params.push_back(Value(code));
        return QStringLiteral("SELECT DISTINCT 業務コード,調査回,季節コード,季節 FROM T_底生回 WHERE 業務コード=? "
                              "UNION SELECT DISTINCT 業務コード,調査回,季節コード,季節 FROM T_底生回_ダム湖 WHERE 業務コード=? "
                              "ORDER BY 業務コード,調査回,季節コード,季節");
    }
    // The base map does not get here, since GetKakuninColumns reads no rounds for it; plant
    // therefore means the flora alone.
    const QString table = g.benthic ? QStringLiteral("T_底生回") : g.plant ? QStringLiteral("T_植物相回") : QStringLiteral("T_") + g.word + u'回';
    return QStringLiteral("SELECT DISTINCT 業務コード,調査回,季節コード,季節 FROM ") + table +
           QStringLiteral(" WHERE 業務コード=? ORDER BY 業務コード,調査回,季節コード,季節");
}

QString className(int code)
{
    // 哺乳類 is the default: code 3 gets it, and so does any code other than 1 or 2.
    return code == 1 ? QStringLiteral("両生類") : code == 2 ? QStringLiteral("爬虫類") : QStringLiteral("哺乳類");
}

// The band of a dam-edition field-sign row.
int fieldSignBand(Recordset& row)
{
    // Only code 2 looks at 写真の有無: with a photo the row joins band 1, without one band 2. Codes 1
    // and 14 go to band 1 regardless, and every code not named, a new one included, lands in band
    // 3.
    const int32_t how = row.Fields(QStringLiteral("観察内容確認コード")).Lng();
    if (how == 1 || how == 14) return 1;
    if (how == 2) return row.Fields(QStringLiteral("写真の有無")).Lng() != 0 ? 1 : 2;
    return 3;
}

// 分類 as written: the base map tells cross-section districts (4) from the others (3).
int32_t writtenKind(const Group& g, const StatusColumn& c)
{
    if (!g.baseMap) return c.Kind;
    // The decision rests on the label text set in GetKakuninColumns, as both kinds of district
    // have Kind 1 there; a change of that text has to be made in both places.
    return c.KindLabel == QStringLiteral("断面調査地区") ? 4 : 3;
}

// Columns written in tables 2 to 4 (not the insect methods).
bool written(const StatusColumn& c) { return c.Kind == 0 || c.Kind == 1 || c.Kind == 2; }

QString distanceText(const StatusColumn& c)
{
    // The format keeps one decimal and allows two: 12.5 and 13 give "12.5～13.0", 12.5 and 0 give
    // "12.5", and so do two equal values. The second distance is not checked to be the larger.
    QString t = vb::Format(Value(c.Distance1), QStringLiteral("0.0#"));
    if (c.Distance1 != c.Distance2 && c.Distance2 != 0) t += QStringLiteral("～") + vb::Format(Value(c.Distance2), QStringLiteral("0.0#"));
    return t;
}

// The "3(2)+" text of a dam amphibian cell.
QString bandText(const StatusRecord& r, size_t k)
{
    // Each band is shown only when it has a count: 3, 2 and 5 give "3(2)+", 0, 2 and 0 give "(2)".
    // Band 3 shows that there was something, not how much.
    QString t;
    if (r.count(k, 1) > 0) t += QString::number(r.count(k, 1));
    if (r.count(k, 2) > 0) t += u'(' + QString::number(r.count(k, 2)) + u')';
    if (r.count(k, 3) > 0) t += u'+';
    return t;
}

bool anyBand(const StatusRecord& r, size_t k)
{
    // Bands are numbered from 1, up to the number the record was sized with.
    for (int b = 1; b <= r.bands(); ++b)
        if (r.count(k, b) > 0) return true;
    return false;
}

// Takes the first record as speaking for the whole list, which holds because
// Hensyu_Ryo_KakuninJyokyo passes the writers one class at a time.
int firstClass(const StatusWorkList& list) { return list.empty() ? 0 : list.front().mok.RyoBunruiCode; }

// For rows that stand for a column or a total and have no taxon of their own to take the class
// from.
void setClassOfList(Recordset& rs, const StatusWorkList& list)
{
    rs[QStringLiteral("両爬哺分類コード")] = Value(firstClass(list));
    rs[QStringLiteral("両爬哺分類")] = Value(className(firstClass(list)));
}

// Table 1, one row per taxon. 出力順 counts from 1 in each call, so the three amphibian lists repeat
// the same numbers and only the class code tells their rows apart.
int SaveKakunin1(int32_t code, const Group& g, const StatusColumnList& columns, const StatusWorkList& list, bool overwrite)
{
    StatusTableWriter w(code, g.table(1), QStringLiteral("業務コード,出力順"), kTag, kRsDefault, overwrite);
    if (!w.open()) return -1;
    int32_t p = 0;
    for (const StatusRecord& r : list) {
        ++p;
        Recordset& rs = w.row();
        SetStatusTaxon(rs, p, r);
        // The same name goes to a differently named column: 種名 for birds and dam benthic animals,
        // 和名 for the rest.
        rs[g.bird || g.damBenthic() ? QStringLiteral("種名") : QStringLiteral("和名")] = Value(r.mok.種名);
        // The dam lists of benthic animals and amphibians are written without this column; table 5
        // still receives its total for the amphibians.
        if (!(dam() && (g.benthic || g.amphibian))) rs[QStringLiteral("移動中等")] = StatusLong(r.outside);
        if (g.benthic) {
            rs[QStringLiteral("網名")] = Value(r.mok.綱名);
            rs[QStringLiteral("目名")] = Value(r.mok.目名);
        } else if (g.amphibian) {
            rs[QStringLiteral("整列番号")] = Value(p);
            rs[QStringLiteral("両爬哺分類コード")] = Value(r.mok.RyoBunruiCode);
            rs[QStringLiteral("両爬哺分類")] = Value(className(r.mok.RyoBunruiCode));
            rs[QStringLiteral("確認方法")] = Value(GetRyoKansatuNaiyo(code, r.mok.目録階層コード, r.mok.levelCode, r.mok.種名));
            rs[QStringLiteral("確認状態")] = Value(QString());
        } else if (g.insect) {
            // The order is tied to the index worked out below: method codes 1 to 4 are the first
            // four names, code 99 the last.
            static const char* const kMethods[] = {"任意", "ライト", "ピットフォール", "目撃", "その他"};
            rs[QStringLiteral("目名")] = Value(r.mok.目名);
            // All five are set to Null first, so a method without a find is stored as Null and not
            // left unset.
            for (const char* m : kMethods) rs[QString::fromUtf8(m)] = Value::null();
            for (size_t k = 1; k < columns.size(); ++k) {
                if (columns[k].Kind != 4 || r.count(k) <= 0) continue;
                const int32_t m = columns[k].Key3;
                // Code 3 gives index 2 (ピットフォール) and 99 gives index 4 (その他). Any other code, such
                // as 7, gives -1 and leaves no mark on the sheet.
                const int i = m == 99 ? 4 : m >= 1 && m <= 4 ? m - 1 : -1;
                if (i >= 0) rs[QString::fromUtf8(kMethods[i])] = Value(QStringLiteral("○"));
            }
        }
        w.save();
    }
    return w.finish();
}

// Table 2, the column headings. 横出力順 is the index in columns, the same number table 4 stores as
// 出力順, so both must walk the same list with the same filter. The methods come last in that list,
// so skipping them leaves no gap.
int SaveKakunin2(int32_t code, const Group& g, const StatusColumnList& columns, const StatusWorkList& list, bool overwrite)
{
    StatusTableWriter w(code, g.table(2), QStringLiteral("業務コード,横出力順"), kTag, kRsDefault, overwrite);
    if (!w.open()) return -1;
    for (size_t k = 1; k < columns.size(); ++k) {
        const StatusColumn& c = columns[k];
        if (!written(c)) continue;
        Recordset& rs = w.row();
        rs[QStringLiteral("業務コード")] = Value(code);
        rs[QStringLiteral("横出力順")] = Value(static_cast<int32_t>(k));
        rs[QStringLiteral("分類")] = Value(writtenKind(g, c));
        rs[QStringLiteral("調査地区")] = Value(c.Key2);
        if (g.damBenthic()) {
            rs[QStringLiteral("季節コード")] = Value(c.Key1);
            rs[QStringLiteral("ダム湖環境エリア区分コード")] = Value(c.Key4);
            // The name follows the kind: the season for a round, the district number for a
            // district, the area name for a district in a round.
            rs[QStringLiteral("名称")] = Value(c.Kind == 0 ? c.Label1 : c.Kind == 1 ? c.Label2 : c.Label4);
        } else {
            rs[QStringLiteral("調査回")] = Value(c.Key1);
            // A district has its own number as コード; a round and a district in a round have the
            // round's, the latter being told apart by 調査地区.
            rs[QStringLiteral("コード")] = Value(c.Kind == 1 ? c.Key2 : c.Key1);
            rs[QStringLiteral("名称")] = Value(c.Kind == 1 ? c.Label2 : c.Label1);
        }
        if (g.amphibian) {
            rs[QStringLiteral("整列番号")] = Value(static_cast<int32_t>(k));
            setClassOfList(rs, list);
        } else if (g.plant) {
            rs[QStringLiteral("河川コード")] = Value(c.Key4);
            rs[QStringLiteral("河川名")] = Value(c.Label4);
            rs[QStringLiteral("距離")] = Value(distanceText(c));
        }
        w.save();
    }
    return w.finish();
}

// Table 3, the cells. It is sparse: a taxon and column without a count get no row. 出力順 is the
// position in the list, as in table 1, so both writers must be given the list in the same order.
int SaveKakunin3(int32_t code, const Group& g, const StatusColumnList& columns, const StatusWorkList& list, bool overwrite)
{
    StatusTableWriter w(code, g.table(3), QString(), kTag, kRsDefault, overwrite);
    if (!w.open()) return -1;
    int32_t p = 0;
    for (const StatusRecord& r : list) {
        ++p;
        for (size_t k = 1; k < columns.size(); ++k) {
            const StatusColumn& c = columns[k];
            // In the dam edition a taxon known only from calls or other signs has nothing in band
            // 1, so all bands are tested; looking at one would lose the cell.
            if (!written(c) || !(g.damAmphibian() ? anyBand(r, k) : r.count(k) > 0)) continue;
            Recordset& rs = w.row();
            rs[QStringLiteral("出力順")] = Value(p);
            rs[QStringLiteral("分類")] = Value(writtenKind(g, c));
            // Plants are recorded as present and not counted, so the cell is the fixed text "1"
            // whatever the tally.
            if (g.plant)
                rs[QStringLiteral("状況")] = Value(QStringLiteral("1"));
            else if (g.damAmphibian())
                rs[QStringLiteral("個体数")] = Value(bandText(r, k));
            else
                rs[QStringLiteral("個体数")] = StatusLong(r.count(k));
            rs[QStringLiteral("調査地区")] = Value(c.Key2);
            if (g.damBenthic()) {
                rs[QStringLiteral("季節コード")] = Value(c.Key1);
                rs[QStringLiteral("ダム湖環境エリア区分コード")] = Value(c.Key4);
            } else {
                rs[QStringLiteral("調査回")] = Value(c.Key1);
                rs[QStringLiteral("コード")] = Value(c.Kind == 1 ? c.Key2 : c.Key1);
            }
            if (g.amphibian) {
                rs[QStringLiteral("No")] = StatusNumber(r);
                rs[QStringLiteral("両爬哺分類コード")] = Value(r.mok.RyoBunruiCode);
                rs[QStringLiteral("両爬哺分類")] = Value(className(r.mok.RyoBunruiCode));
            }
            w.save();
        }
    }
    return w.finish();
}

// Tables 4 and 5, the species totals by column and for the whole list. Benthic animals have
// neither, so the step reports success without opening a table.
int SaveKakunin4(int32_t code, const Group& g, const StatusColumnList& columns, const StatusWorkList& list, bool overwrite)
{
    if (g.benthic) return 1;
    {
        StatusTableWriter w(code, g.table(4), QStringLiteral("業務コード,出力順"), kTag, kRsDefault, overwrite);
        if (!w.open()) return -1;
        for (size_t k = 1; k < columns.size(); ++k) {
            const StatusColumn& c = columns[k];
            if (!written(c)) continue;
            Recordset& rs = w.row();
            rs[QStringLiteral("業務コード")] = Value(code);
            rs[QStringLiteral("出力順")] = Value(static_cast<int32_t>(k));
            rs[QStringLiteral("分類")] = Value(writtenKind(g, c));
            rs[QStringLiteral("調査地区")] = Value(c.Key2);
            rs[QStringLiteral("調査回")] = Value(c.Key1);
            rs[QStringLiteral("コード")] = Value(c.Kind == 1 ? c.Key2 : c.Key1);
            if (g.amphibian) setClassOfList(rs, list);
            if (g.damAmphibian()) {
                rs[QStringLiteral("種数合計１")] = StatusLong(StatusSyusuOfColumn(code, list, k));
                rs[QStringLiteral("種数合計２")] = StatusLong(StatusSyusuOfColumn(code, list, k, true));
            } else {
                rs[QStringLiteral("種数")] = StatusLong(StatusSyusuOfColumn(code, list, k));
            }
            w.save();
        }
        w.finish();
    }
    // The writer of table 4 has left its block by now. Table 5 gets one row per call, which makes
    // one per class for the amphibians.
    StatusTableWriter w(code, g.table(5), QString(), kTag, kRsDefault, overwrite);
    if (!w.open()) return -1;
    Recordset& rs = w.row();
    rs[QStringLiteral("業務コード")] = Value(code);
    // Counts the taxa with a find outside the districts; the test is on the taxon, so the number
    // of such finds does not matter.
    rs[QStringLiteral("移動中等の種数合計")] = StatusLong(StatusSyusu(code, list, [](const StatusRecord& r) { return r.outside > 0; }));
    if (g.insect) {
        // Takes the last five columns to be the five methods. With 20 columns n is 20 and i from 1
        // to 5 gives k from 16 to 20. This relies on GetKakuninColumns adding the methods last;
        // where there are too few columns k drops below 1 and 0 is stored.
        const int64_t n = static_cast<int64_t>(columns.size()) - 1;
        for (int i = 1; i <= 5; ++i) {
            const int64_t k = n - 5 + i;
            rs[QStringLiteral("調査方法の種数合計") + QString::number(i)] =
                StatusLong(k >= 1 ? StatusSyusuOfColumn(code, list, static_cast<size_t>(k)) : 0);
        }
    }
    if (g.amphibian) setClassOfList(rs, list);
    w.save();
    return w.finish();
}

using Writer = int (*)(int32_t, const Group&, const StatusColumnList&, const StatusWorkList&, bool);
// Run in this order by both entry points, which stop at the first writer that does not return 1;
// tables already written by then stay written.
constexpr Writer kWriters[] = {SaveKakunin1, SaveKakunin2, SaveKakunin3, SaveKakunin4};

// Selection, columns and counts of a group; 1 or -1.
int prepare(int32_t code, const Group& g, const GyomuMokList& catalogue, StatusColumnList& columns, StatusWorkList& list)
{
    list = SelectStatusTaxa(catalogue);
    if (GetKakuninColumns(code, g.word, columns) != 1) return -1;
    // Has to come after the columns are known and before any counting, because the tally addresses
    // the counters by column index and band.
    SizeStatusCounters(list, columns, g.bands());
    if (CountKakunin(code, g.word, columns, list) != 1) return -1;
    return CountIdouKakunin(code, g.word, list);
}

}  // namespace

int GetKakuninColumns(int32_t code, const QString& word, StatusColumnList& columns)
{
    const Group g = groupOf(word);
    // Index 0 is a placeholder, so real columns start at 1 and every loop over them does too. The
    // counter of the same index holds the taxon's total. With 2 rounds and 3 districts the rounds
    // are 1 and 2, the districts 3 to 5, their pairs 6 to 11, and insect methods start at 12.
    columns.assign(1, StatusColumn{});
    // Declared outside the try block so that the handler can close it when a read throws.
    RecordsetPtr rs;
    try {
        std::vector<StatusColumn> rounds, districts;
        // The base map has no round columns, and so no pairs either; its list is made of districts
        // alone.
        if (!g.baseMap) {
            SqlParams params;
            const QString sql = roundStatement(g, code, params);
            if (!ReadStatusRounds(g.word + u'回', sql, params, kTag, rounds)) return -1;
        }
        // Appends the districts of one table to the shared list. The base map calls it twice,
        // composition first, and that order is the order of the columns.
        const auto readDistricts = [&](const QString& table, bool crossSection) {
            if (!OpenStatusSource(rs, table,
                                  QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE 業務コード=? ORDER BY 業務コード,調査地区"),
                                  {Value(code)}, kTag))
                return false;
            for (; !rs->Eof(); rs->MoveNext()) {
                StatusColumn c;
                c.Kind = 1;
                c.KindLabel = crossSection ? QStringLiteral("断面調査地区") : QStringLiteral("調査地区");
                // A Null 調査地区 counts as 0 here.
                c.Key2 = rs->Fields(QStringLiteral("調査地区")).LngOr(0) + (crossSection ? kCrossSection : 0);
                c.Label2 = rs->Fields(QStringLiteral("地区番号")).StrOr();
                if (g.damBenthic()) {
                    c.Key4 = rs->Fields(QStringLiteral("河川環境縦断区分")).LngOr(0);
                    c.Label4 = rs->Fields(QStringLiteral("ダム湖環境エリア区分名")).StrOr();
                } else if (g.baseMap) {
                    c.Key4 = rs->Fields(QStringLiteral("河川コード")).LngOr(0);
                    c.Label4 = rs->Fields(QStringLiteral("河川名")).StrOr();
                    c.Distance1 = rs->Fields(QStringLiteral("距離1")).DblOr(0);
                    c.Distance2 = rs->Fields(QStringLiteral("距離2")).DblOr(0);
                }
                districts.push_back(c);
            }
            CloseRecordset(rs);
            return true;
        };
        if (!readDistricts(districtTable(g), false)) return -1;
        if (g.baseMap && !readDistricts(QStringLiteral("T_植生断面地区"), true)) return -1;

        // Inserted only after every read has succeeded, so a failed district read leaves no
        // half-built list of columns behind.
        columns.insert(columns.end(), rounds.begin(), rounds.end());
        columns.insert(columns.end(), districts.begin(), districts.end());
        if (!g.baseMap) {
            for (const StatusColumn& d : districts)
                for (const StatusColumn& r : rounds) {
                    // The copy keeps the district's number, label and area or river; only the kind
                    // and the round are replaced. The district is the outer loop, so all rounds of
                    // the first district come before the second district.
                    StatusColumn c = d;
                    c.Kind = 2;
                    c.Key1 = r.Key1;
                    c.Label1 = r.Label1;
                    columns.push_back(c);
                }
        }
        if (g.insect) {
            const auto& methods = CollectionMethodCache();
            // Starts at 1, passing over entry 0 of the cache.
            for (size_t i = 1; i < methods.size(); ++i) {
                StatusColumn c;
                c.Kind = 4;
                c.KindLabel = QStringLiteral("調査方法");
                c.Key3 = methods[i].採集方法コード;
                c.Label3 = methods[i].採集方法;
                columns.push_back(c);
            }
        }
        return 1;
    } catch (const VbError& e) {
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        return -1;
    }
}

// Adds the group's rows to the counters of the list, which must already be sized for these
// columns. Nothing is reset here, so a second call on the same list would double the counts.
int CountKakunin(int32_t code, const QString& word, const StatusColumnList& columns, StatusWorkList& list)
{
    const Group g = groupOf(word);
    for (const Source& s : sourcesOf(g)) {
        const int r = TallyStatusSource(
            code, s.name, list,
            [&](Recordset& row, StatusRecord& taxon) {
                // -1 stands for "no round" in the base map, as it does for the method of groups
                // other than insects; their lists have no column of that kind to compare it with.
                const int32_t round = g.baseMap ? -1 : row.Fields(QStringLiteral("調査回")).Lng();
                const int32_t district = row.Fields(QStringLiteral("調査地区")).Lng() + (s.crossSection ? kCrossSection : 0);
                const int32_t method = g.insect ? row.Fields(QStringLiteral("採集方法コード")).Lng() : -1;
                const int64_t value = s.perRow ? 1 : row.Fields(QStringLiteral("個体数")).Lng();
                int band = 1;
                if (g.amphibian) {
                    // The class comes from the survey row and replaces what the record held, the
                    // last row read winning. The split by class in Hensyu_Ryo_KakuninJyokyo
                    // depends on it and so has to follow the count.
                    taxon.mok.RyoBunruiCode = row.Fields(QStringLiteral("両爬哺分類コード")).Lng();
                    // Outside the dam edition there is a single band, so everything is counted in
                    // band 1.
                    if (dam()) band = s.band == 2 ? fieldSignBand(row) : 1;
                }
                // No stop at the first hit, as one row belongs to several columns: an insect row
                // of round 2, district 5 and method 1 adds to the round, the district, their pair
                // and the method.
                for (size_t k = 1; k < columns.size(); ++k) {
                    const StatusColumn& c = columns[k];
                    bool hit = false;
                    switch (c.Kind) {
                    case 0: hit = c.Key1 == round; break;
                    case 1: hit = c.Key2 == district; break;
                    case 2: hit = c.Key1 == round && c.Key2 == district; break;
                    case 4: hit = c.Key3 == method; break;
                    default: break;
                    }
                    if (hit) taxon.countRef(k, band) += value;
                }
                // The total takes every row once, including one that matches no column, so it can
                // exceed the sum over the districts.
                taxon.countRef(0) += value;
            },
            kTag);
        if (r != 1) return r;
    }
    return 1;
}

int Hensyu_All_KakuninJyokyo(int32_t code, const GyomuMokList& catalogue)
{
    const QString word = StatusGroupWord();
    const Group g = groupOf(word);
    // A group not listed returns 1 with nothing read or written: birds in the river edition, and
    // the amphibians, which Hensyu_Ryo_KakuninJyokyo handles.
    if (!(g.benthic || g.plant || g.insect || (g.bird && dam()))) return 1;
    StatusColumnList columns;
    StatusWorkList list;
    if (prepare(code, g, catalogue, columns, list) != 1) return -1;
    for (Writer writer : kWriters)
        if (const int r = writer(code, g, columns, list, true); r != 1) return r;
    return 1;
}

int Hensyu_Ryo_KakuninJyokyo(int32_t code, const GyomuMokList& catalogue)
{
    const QString word = StatusGroupWord();
    if (word != QStringLiteral("両爬哺")) return 1;
    const Group g = groupOf(word);
    StatusColumnList columns;
    StatusWorkList list;
    if (prepare(code, g, catalogue, columns, list) != 1) return -1;
    // One list per class, each numbered on its own; an empty class is one
    // empty record of class 0.
    std::array<StatusWorkList, 3> classes;
    // Taxa with a class other than 1 to 3 are left out of every list. The records are copied with
    // their counts, so the classes need no tally of their own.
    for (StatusRecord& r : list)
        if (r.mok.RyoBunruiCode >= 1 && r.mok.RyoBunruiCode <= 3) classes[static_cast<size_t>(r.mok.RyoBunruiCode - 1)].push_back(r);
    for (StatusWorkList& c : classes) {
        if (c.empty()) {
            c.emplace_back();
            // The empty record needs as many counters as the others, since the writers read every
            // column of it. It gives the class a row in table 1 but, having no counts, no cell in
            // table 3.
            c.back().resize(columns.size() - 1, g.bands());
        }
        NumberStatusTaxa(c);
    }
    // Class 1 replaces the stored rows, classes 2 and 3 follow it; the
    // first failure stops the step.
    for (Writer writer : kWriters)
        for (size_t i = 0; i < classes.size(); ++i)
            if (const int r = writer(code, g, columns, classes[i], i == 0); r != 1) return r;
    return 1;
}

}  // namespace fendle
