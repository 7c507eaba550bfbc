// The fish per-district detail lists, one family in two editions: for every
// fish taxon its individuals district by district, per round (with the
// largest and smallest length), environment class and fishing method; the
// dam edition also per detail cell of round, class and method, and the
// reservoir districts as the one class "ダム湖域".
//   river (調査地区別詳細確認状況一覧表): kinds 1 district, 2 round,
//     3 largest length, 4 smallest length (of a round), 5 class, 6 method;
//   dam (調査地区別季節別箇所別漁法別一覧表): kinds 0 district, 1 round,
//     2 class, 3 method, 4 detail cell, 5 largest, 6 smallest length.
// Every column carries its district in Key1 / Label1. Length counters hold
// tenths of a centimetre (halves to the even neighbour); the writers give
// them back in centimetres. These lists have no outside-district count.

#include "aggregation/fish/FishStatusLists.h"

#include "foundation/ErrorBox.h"
#include "foundation/Settings.h"
#include "platform/db/Recordset.h"

#include <cmath>

namespace fendle {

namespace {

// Builds a list of columns from the project's districts, tallies the result queries into one
// counter per taxon and column, and writes the outcome to numbered tables. The two editions differ
// in an Edition constant that supplies the column kinds and the table name, so one set of
// functions serves both. step runs them in a fixed order: columns, sizing of the counters, tally,
// removal of uncounted taxa, numbering, tables. The column index k ties the parts together:
// counter k of a record belongs to column k, and k is also written out as an output order or key.
const QString kFishDistrictListsTag = QStringLiteral("Hensyu_All_KakuninJyokyo");
// Serves as the class code of reservoir columns, whose class is not read from a table. A result
// row reaches such a column only when its 水域環境区分コード is 999 and its class name equals
// kFishDistrictListsReservoirName, since tally compares both.
constexpr int32_t kFishDistrictListsReservoirClass = 999;
const QString kFishDistrictListsReservoirName = QStringLiteral("ダム湖域");

// The twin's kinds, so that one builder, tally and writer serve both.
struct Edition {
    bool dam;
    // These numbers are stored in 分類 and also appear as literal case labels in riverCode,
    // riverName, damKeys and damName, so a renumbering has to be made there too. Kind 3, for
    // example, is a largest length in the river edition but a method in the dam edition.
    int district, round, klass, method, detail, largest, smallest;
    QString table;  // without the suffix
};
// The river edition has no detail cells; its detail kind is -1, which buildColumns gives to none
// of the river columns.
const Edition kRiver{false, 1, 2, 5, 6, -1, 3, 4, QStringLiteral("T_魚類_調査地区別詳細確認状況一覧表_")};
const Edition kDam{true, 0, 1, 2, 3, 4, 5, 6, QStringLiteral("T_魚類_調査地区別季節別箇所別漁法別一覧表_")};

// Length in tenths of a centimetre, halves to the even neighbour.
int64_t tenths(double cm) { return static_cast<int64_t>(std::nearbyint(cm * 10.0)); }

// A non-empty free text takes the place of the class name, so two such texts under one class code
// become two separate columns.
QString otherOr(const QString& other, const QString& name) { return other.isEmpty() ? name : other; }

// Takes over the district's key and label alone; Key2 to Key4 keep their defaults until the caller
// fills in what the kind needs.
StatusColumn column(int kind, const QString& label, const StatusColumn& district)
{
    StatusColumn c;
    c.Kind = kind;
    c.KindLabel = label;
    c.Key1 = district.Key1;
    c.Label1 = district.Label1;
    return c;
}

// Appends the columns district by district in a fixed sequence: the district itself, rounds,
// classes, methods, and in the dam edition detail cells and two lengths. This sequence decides k,
// which the tables store, so moving a block changes the written order. Returns 1, or -1 after a
// failed open or a VbError; the list may then be half filled.
int buildColumns(int32_t code, const Edition& e, StatusColumnList& columns)
{
    // Column 0 is a blank placeholder, because counter 0 of a record holds the taxon's total.
    // Loops over the real columns therefore start at 1.
    columns.assign(1, StatusColumn{});
    RecordsetPtr rs;
    const SqlParams one{Value(code)};
    try {
        struct District {
            StatusColumn head;
            bool reservoir;
        };
        // The districts are collected before the inner queries run, since those reuse the same
        // recordset rs.
        std::vector<District> districts;
        if (!OpenStatusSource(rs, QStringLiteral("T_魚類地区"),
                              QStringLiteral("SELECT * FROM T_魚類地区 WHERE 業務コード=? ORDER BY 業務コード,調査地区"), one, kFishDistrictListsTag))
            return -1;
        for (; !rs->Eof(); rs->MoveNext()) {
            District d;
            d.head.Key1 = rs->Fields(QStringLiteral("調査地区")).LngOr(0);
            d.head.Label1 = rs->Fields(QStringLiteral("地区番号")).StrOr();
            // Flag is looked at in the dam edition alone; the river edition treats a flagged
            // district like the others and reads its rounds and methods from T_魚類回 and T_魚類方法.
            d.reservoir = e.dam && rs->Fields(QStringLiteral("Flag")).LngOr(0) != 0;
            districts.push_back(d);
        }
        CloseRecordset(rs);

        for (const District& d : districts) {
            const SqlParams keys{Value(code), Value(d.head.Key1)};
            columns.push_back(column(e.district, QStringLiteral("調査地区"), d.head));

            const QString rounds = d.reservoir ? QStringLiteral("T_魚類回_ダム湖") : QStringLiteral("T_魚類回");
            if (!OpenStatusSource(rs, rounds,
                                  QStringLiteral("SELECT DISTINCT 業務コード,調査回,季節コード,季節 FROM ") + rounds +
                                      QStringLiteral(" WHERE 業務コード=? AND 調査地区=? ORDER BY 業務コード,調査回,季節コード,季節"),
                                  keys, kFishDistrictListsTag))
                return -1;
            for (; !rs->Eof(); rs->MoveNext()) {
                StatusColumn c = column(e.round, QStringLiteral("季節"), d.head);
                c.Key2 = rs->Fields(QStringLiteral("調査回")).LngOr(0);
                c.Label2 = rs->Fields(QStringLiteral("季節")).StrOr();
                columns.push_back(c);
                if (!e.dam) {
                    // Both copies keep the round in Key2, by which tally finds the right length
                    // column, while Key3 becomes コード through riverCode. A river district with
                    // rounds 1 and 2 thus gets the columns district, round 1, largest, smallest,
                    // round 2, largest, smallest, and then its classes and methods.
                    StatusColumn big = c, small = c;
                    big.Kind = e.largest;
                    big.Key3 = 1;
                    big.Label3 = QStringLiteral("最大長(㎝)");
                    small.Kind = e.smallest;
                    small.Key3 = 2;
                    small.Label3 = QStringLiteral("最小長(㎝)");
                    columns.push_back(big);
                    columns.push_back(small);
                }
            }
            CloseRecordset(rs);

            if (d.reservoir) {
                // A reservoir district gets exactly one class column with the fixed code and name,
                // so T_魚類箇所 is not queried for it.
                StatusColumn c = column(e.klass, QStringLiteral("調査対象環境区分"), d.head);
                c.Key2 = kFishDistrictListsReservoirClass;
                c.Label2 = kFishDistrictListsReservoirName;
                columns.push_back(c);
            } else {
                // The IIf turns a Null free text into '', so that DISTINCT does not list Null and
                // '' as two classes.
                if (!OpenStatusSource(rs, QStringLiteral("T_魚類箇所"),
                                      QStringLiteral("SELECT DISTINCT 業務コード,水域環境区分コード,水域環境区分,"
                                                     "IIf(IsNull([水域環境区分その他]),'',[水域環境区分その他]) AS 水域環境区分その他A "
                                                     "FROM T_魚類箇所 WHERE 業務コード=? AND 調査地区=? "
                                                     "ORDER BY 業務コード,水域環境区分コード,水域環境区分,水域環境区分その他A"),
                                      keys, kFishDistrictListsTag))
                    return -1;
                for (; !rs->Eof(); rs->MoveNext()) {
                    StatusColumn c = column(e.klass, QStringLiteral("調査対象環境区分"), d.head);
                    c.Key2 = rs->Fields(QStringLiteral("水域環境区分コード")).LngOr(0);
                    // tally compares this label with 水域環境区分名 of the results, so the name chosen
                    // here has to match that field exactly or the column stays at 0.
                    c.Label2 = otherOr(rs->Fields(QStringLiteral("水域環境区分その他A")).StrOr(),
                                       rs->Fields(QStringLiteral("水域環境区分")).StrOr());
                    columns.push_back(c);
                }
                CloseRecordset(rs);
            }

            const QString methods = d.reservoir ? QStringLiteral("T_魚類方法_ダム湖") : QStringLiteral("T_魚類方法");
            if (!OpenStatusSource(rs, methods,
                                  QStringLiteral("SELECT DISTINCT 業務コード,魚類調査方法コード,調査方法 FROM ") + methods +
                                      QStringLiteral(" WHERE 業務コード=? AND 調査地区=? ORDER BY 業務コード,魚類調査方法コード,調査方法"),
                                  keys, kFishDistrictListsTag))
                return -1;
            for (; !rs->Eof(); rs->MoveNext()) {
                StatusColumn c = column(e.method, QStringLiteral("調査方法"), d.head);
                c.Key2 = rs->Fields(QStringLiteral("魚類調査方法コード")).LngOr(0);
                c.Label2 = rs->Fields(QStringLiteral("調査方法")).StrOr();
                columns.push_back(c);
            }
            CloseRecordset(rs);

            // A river district ends here, as its length columns were added together with its
            // rounds.
            if (!e.dam) continue;
            // Reservoir rows carry their round and method in fields of their own that begin with
            // ダム, so both the sort order and the reads below switch to those names.
            if (!OpenStatusSource(rs, QStringLiteral("Q_魚類_確認状況2_2_ダム湖"),
                                  QStringLiteral("SELECT * FROM Q_魚類_確認状況2_2_ダム湖 WHERE 業務コード=? AND 調査地区=? ") +
                                      (d.reservoir ? QStringLiteral("ORDER BY 調査地区,ダム調査回,ダム調査方法コード")
                                                   : QStringLiteral("ORDER BY 調査地区,調査回,水域環境区分コード,魚類調査方法コード")),
                                  keys, kFishDistrictListsTag))
                return -1;
            for (; !rs->Eof(); rs->MoveNext()) {
                StatusColumn c = column(e.detail, QStringLiteral("詳細部分"), d.head);
                if (d.reservoir) {
                    c.Key2 = rs->Fields(QStringLiteral("ダム調査回")).LngOr(0);
                    c.Label2 = rs->Fields(QStringLiteral("ダム季節")).StrOr();
                    c.Key3 = kFishDistrictListsReservoirClass;
                    c.Label3 = kFishDistrictListsReservoirName;
                    c.Key4 = rs->Fields(QStringLiteral("ダム調査方法コード")).LngOr(0);
                    c.Label4 = rs->Fields(QStringLiteral("ダム調査方法")).StrOr();
                } else {
                    c.Key2 = rs->Fields(QStringLiteral("調査回")).LngOr(0);
                    c.Label2 = rs->Fields(QStringLiteral("季節")).StrOr();
                    c.Key3 = rs->Fields(QStringLiteral("水域環境区分コード")).LngOr(0);
                    c.Label3 = otherOr(rs->Fields(QStringLiteral("水域環境区分その他")).StrOr(),
                                       rs->Fields(QStringLiteral("水域環境区分")).StrOr());
                    c.Key4 = rs->Fields(QStringLiteral("魚類調査方法コード")).LngOr(0);
                    c.Label4 = rs->Fields(QStringLiteral("調査方法")).StrOr();
                }
                columns.push_back(c);
            }
            CloseRecordset(rs);
            // The dam edition keeps one largest and one smallest length per district, over all its
            // rounds. Key2 is therefore just 1 or 2 and no round number, and tally must not
            // compare it with the round of a result row.
            StatusColumn big = column(e.largest, QStringLiteral("最大長"), d.head), small = big;
            big.Key2 = 1;
            big.Label2 = QStringLiteral("最大長(㎝)");
            small.Kind = e.smallest;
            small.KindLabel = QStringLiteral("最小長");
            small.Key2 = 2;
            small.Label2 = QStringLiteral("最小長(㎝)");
            columns.push_back(big);
            columns.push_back(small);
        }
        return 1;
    } catch (const VbError& e) {
        // A field read may raise while rs is still open, so it is closed before the message is
        // shown.
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        return -1;
    }
}

// Adds result rows to the counters, which must already be sized to the columns. A row can count in
// several columns of its district: 5 fish add 5 to the district, the round, the class, the method
// and, in the dam edition, the detail cell. The columns are different views of the same fish, so
// adding them up gives no total.
int tally(int32_t code, const Edition& e, const StatusColumnList& columns, StatusWorkList& list)
{
    const auto visit = [&](Recordset& row, StatusRecord& r) {
        const int32_t district = row.Fields(QStringLiteral("調査地区")).Lng();
        const int32_t round = row.Fields(QStringLiteral("調査回")).Lng();
        const int32_t classCode = row.Fields(QStringLiteral("水域環境区分コード")).Lng();
        const int32_t method = row.Fields(QStringLiteral("魚類調査方法コード")).Lng();
        const int64_t value = row.Fields(QStringLiteral("個体数の合計")).Lng();
        const double largest = row.Fields(QStringLiteral("最大長の最大")).Dbl();
        const double smallest = row.Fields(QStringLiteral("最小長の最小")).Dbl();
        const QString klass = row.Fields(QStringLiteral("水域環境区分名")).StrOr();
        for (size_t k = 1; k < columns.size(); ++k) {
            const StatusColumn& c = columns[k];
            // Rounds, classes and methods repeat from district to district, so the other keys mean
            // nothing until the district matches.
            if (c.Key1 != district) continue;
            int64_t& n = r.countRef(k);
            // River lengths are kept per round, dam lengths per district.
            const bool lengthHere = e.dam || c.Key2 == round;
            if (c.Kind == e.district)
                n += value;
            else if (c.Kind == e.round) {
                if (c.Key2 == round) n += value;
            } else if (c.Kind == e.klass) {
                // The code alone would not do, because two free-text classes can share it; the
                // label tells them apart.
                if (c.Key2 == classCode && c.Label2 == klass) n += value;
            } else if (c.Kind == e.method) {
                if (c.Key2 == method) n += value;
            } else if (c.Kind == e.detail) {
                if (c.Key2 == round && c.Key3 == classCode && c.Label3 == klass && c.Key4 == method) n += value;
            } else if (c.Kind == e.largest) {
                // n is in tenths, hence the factor 10. With n at 118, a length of 12.3 cm gives
                // 123 and replaces it, while 11.5 cm gives 115 and leaves it alone.
                if (lengthHere && largest * 10.0 > static_cast<double>(n)) n = tenths(largest);
            } else if (c.Kind == e.smallest) {
                // 0 stands for "no length" on both sides: a row with 0 is passed over, and a
                // counter at 0 takes the first length it meets. After 5.2 cm (52), a row with 4.8
                // cm lowers n to 48. Without the test for n == 0 the counter would never leave 0.
                if (lengthHere && smallest != 0 && (n == 0 || static_cast<double>(n) > smallest * 10.0)) n = tenths(smallest);
            }
        }
        // Added once per row and outside the loop, so lengths do not enter the total, and a row
        // whose district has no column still counts in it.
        r.countRef(0) += value;
    };
    const int r = TallyStatusSource(code, QStringLiteral("Q_魚類_調査結果_2_集計"), list, visit, kFishDistrictListsTag);
    if (r != 1 || !e.dam) return r;
    // The second pass adds the reservoir results to the same counters, so totals and district
    // columns cover both queries.
    return TallyStatusSource(code, QStringLiteral("Q_魚類_調査結果_ダム湖_集計"), list, visit, kFishDistrictListsTag);
}

bool isLength(const Edition& e, const StatusColumn& c) { return c.Kind == e.largest || c.Kind == e.smallest; }

// The river tables' コード and 名称 of a column.
Value riverCode(size_t k, const StatusColumn& c)
{
    switch (c.Kind) {
    case 1: return Value(c.Key1);
    case 3:
    case 4: return Value(c.Key3);
    // Classes are written under the column number because their own code can repeat with different
    // free texts. A class with code 7 in column 12 goes out as 12, in table 2 as well as in tables
    // 3 and 4.
    case 5: return Value(static_cast<int32_t>(k));
    default: return Value(c.Key2);
    }
}
QString riverName(const StatusColumn& c)
{
    switch (c.Kind) {
    case 1: return c.Label1;
    // A length column still carries the season of its round in Label2, so its own heading comes
    // from Label3.
    case 3:
    case 4: return c.Label3;
    default: return c.Label2;
    }
}

// The dam tables' keys of a column (調査回, 季節コード, 調査箇所, 漁法).
void damKeys(Recordset& rs, size_t k, const StatusColumn& c)
{
    // Keys that a kind does not use stay 0. District and length columns leave the three at 0 and
    // are told apart by 分類 and 調査地区 alone.
    int32_t round = 0, spot = 0, method = 0;
    switch (c.Kind) {
    case 1: round = c.Key2; break;
    // The column number serves as the spot, since one class code can occur under several names in
    // a district.
    case 2: spot = static_cast<int32_t>(k); break;
    case 3: method = c.Key2; break;
    case 4:
        round = c.Key2;
        spot = static_cast<int32_t>(k);
        method = c.Key4;
        break;
    default: break;
    }
    rs[QStringLiteral("調査回")] = Value(round);
    rs[QStringLiteral("季節コード")] = Value(round);
    rs[QStringLiteral("調査箇所")] = Value(spot);
    rs[QStringLiteral("漁法")] = Value(method);
}
QString damName(const StatusColumn& c)
{
    switch (c.Kind) {
    case 0: return c.Label1;
    // A detail cell is named after its class; its round and method are found in the keys that
    // damKeys writes.
    case 4: return c.Label3;
    default: return c.Label2;
    }
}

Value cellValue(const Edition& e, const StatusColumn& c, int64_t n)
{
    // A length counter of 123 goes out as 12.3.
    return isLength(e, c) ? Value(static_cast<double>(n) / 10.0) : StatusLong(n);
}

// Writes one row per taxon. The position p returns as 出力順 in save3, so the list must not be sorted
// or filtered between the two calls.
int save1(int32_t code, const Edition& e, const StatusWorkList& list)
{
    StatusTableWriter w(code, e.table + u'1', QStringLiteral("業務コード,出力順"), kFishDistrictListsTag, kRsDefault, true);
    if (!w.open()) return -1;
    int32_t p = 0;
    for (const StatusRecord& r : list) {
        ++p;
        Recordset& rs = w.row();
        SetStatusTaxon(rs, p, r);
        rs[QStringLiteral("目名")] = Value(r.mok.目名);
        // The two editions' tables use different field names for the species name and the total.
        rs[e.dam ? QStringLiteral("種名") : QStringLiteral("和名")] = Value(r.mok.種名);
        rs[e.dam ? QStringLiteral("総合計") : QStringLiteral("合計")] = StatusLong(r.count(0));
        w.save();
    }
    return w.finish();
}

// Describes the columns, one row for each, including those without a count. The key fields are
// formed by the same functions as in save3, which is what lets a cell be matched to its column.
int save2(int32_t code, const Edition& e, const StatusColumnList& columns)
{
    StatusTableWriter w(code, e.table + u'2', QStringLiteral("業務コード,横出力順"), kFishDistrictListsTag, kRsDefault, true);
    if (!w.open()) return -1;
    for (size_t k = 1; k < columns.size(); ++k) {
        const StatusColumn& c = columns[k];
        Recordset& rs = w.row();
        rs[QStringLiteral("業務コード")] = Value(code);
        rs[QStringLiteral("横出力順")] = Value(static_cast<int32_t>(k));
        rs[QStringLiteral("分類")] = Value(c.Kind);
        rs[QStringLiteral("調査地区")] = Value(c.Key1);
        if (e.dam) {
            damKeys(rs, k, c);
            rs[QStringLiteral("名称")] = Value(damName(c));
        } else {
            // Key2 is written whatever the kind, so in a class or method row this field holds the
            // class or method code and not a round.
            rs[QStringLiteral("調査回")] = Value(c.Key2);
            rs[QStringLiteral("コード")] = riverCode(k, c);
            rs[QStringLiteral("名称")] = Value(riverName(c));
        }
        w.save();
    }
    return w.finish();
}

int save3(int32_t code, const Edition& e, const StatusColumnList& columns, const StatusWorkList& list)
{
    StatusTableWriter w(code, e.table + u'3', QString(), kFishDistrictListsTag, kRsDefault, true);
    if (!w.open()) return -1;
    int32_t p = 0;
    for (const StatusRecord& r : list) {
        ++p;
        for (size_t k = 1; k < columns.size(); ++k) {
            // Empty cells are left out, so a missing row means no individuals or, in a length
            // column, no measured length.
            if (r.count(k) <= 0) continue;
            const StatusColumn& c = columns[k];
            Recordset& rs = w.row();
            rs[QStringLiteral("出力順")] = Value(p);
            rs[QStringLiteral("分類")] = Value(c.Kind);
            rs[QStringLiteral("調査地区")] = Value(c.Key1);
            if (e.dam)
                damKeys(rs, k, c);
            else {
                rs[QStringLiteral("調査回")] = Value(c.Key2);
                rs[QStringLiteral("コード")] = riverCode(k, c);
            }
            rs[QStringLiteral("個体数")] = cellValue(e, c, r.count(k));
            w.save();
        }
    }
    return w.finish();
}

// Adds up each column over the taxa, for the river edition alone. Columns without a count get a
// row too, and 出力順 is the column number here, not the taxon's position as in tables 1 and 3.
int save4(int32_t code, const Edition& e, const StatusColumnList& columns, const StatusWorkList& list)
{
    StatusTableWriter w(code, e.table + u'4', QStringLiteral("業務コード,出力順"), kFishDistrictListsTag, kRsDefault, true);
    if (!w.open()) return -1;
    for (size_t k = 1; k < columns.size(); ++k) {
        const StatusColumn& c = columns[k];
        Recordset& rs = w.row();
        rs[QStringLiteral("業務コード")] = Value(code);
        rs[QStringLiteral("出力順")] = Value(static_cast<int32_t>(k));
        rs[QStringLiteral("分類")] = Value(c.Kind);
        rs[QStringLiteral("調査地区")] = Value(c.Key1);
        rs[QStringLiteral("調査回")] = Value(c.Key2);
        rs[QStringLiteral("コード")] = riverCode(k, c);
        rs[QStringLiteral("個体数")] = StatusLong(StatusTotal(list, k));
        rs[QStringLiteral("種数")] = StatusLong(StatusSyusuOfColumn(code, list, k));
        w.save();
    }
    return w.finish();
}

// Returns 1 without touching a table when the group word is not 魚類. A save result other than 1 is
// passed on at once, and the later tables are then not written.
int step(int32_t code, const GyomuMokList& catalogue, const Edition& e)
{
    if (StatusGroupWord() != QStringLiteral("魚類")) return 1;
    StatusWorkList list = SelectStatusTaxa(catalogue);
    StatusColumnList columns;
    if (buildColumns(code, e, columns) != 1) return -1;
    // tally addresses the counters by column number, so they need their size before it runs.
    SizeStatusCounters(list, columns);
    if (tally(code, e, columns, list) != 1) return -1;
    // Only the taxa the results count remain, numbered again.
    StatusWorkList kept;
    // The records are moved out, so list must not be read after this loop.
    for (StatusRecord& r : list)
        if (r.count(0) > 0) kept.push_back(std::move(r));
    // With no counted taxon one blank record is put in, so table 1 still gets a row.
    if (kept.empty()) {
        kept.emplace_back();
        kept.back().resize(columns.size() - 1, 1);
    }
    NumberStatusTaxa(kept);
    if (const int r = save1(code, e, kept); r != 1) return r;
    if (const int r = save2(code, e, columns); r != 1) return r;
    if (const int r = save3(code, e, columns, kept); r != 1) return r;
    return e.dam ? 1 : save4(code, e, columns, kept);
}

}  // namespace

int GetGyoSyousaiColumns(int32_t code, const QString&, StatusColumnList& columns) { return buildColumns(code, kRiver, columns); }
int GetGyoChikuGyohouColumns_Dam(int32_t code, const QString&, StatusColumnList& columns) { return buildColumns(code, kDam, columns); }
// The columns must come from GetGyoSyousaiColumns, because the kind numbers differ between the
// editions, and the counters in list must be sized to them beforehand.
int CountGyoSyousai(int32_t code, const QString&, const StatusColumnList& columns, StatusWorkList& list)
{
    return tally(code, kRiver, columns, list);
}
int CountGyoChikuGyohou_Dam(int32_t code, const QString&, const StatusColumnList& columns, StatusWorkList& list)
{
    return tally(code, kDam, columns, list);
}

// Fills tables 1 to 4, whereas the dam step below ends after table 3.
int Hensyu_Gyo_SyousaiKakunin(int32_t code, const GyomuMokList& catalogue) { return step(code, catalogue, kRiver); }
int Hensyu_Gyo_ChikuGyohou_Dam(int32_t code, const GyomuMokList& catalogue) { return step(code, catalogue, kDam); }

}  // namespace fendle
