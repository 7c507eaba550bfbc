// The fish confirmation-status list (確認状況一覧表; dam edition
// 調査地区別季節別調査対象環境区分別一覧表): the individuals of every fish
// taxon per round, district, environment class of the spots and fishing
// method (river) or detail cell of district, round and class (dam), with
// the column totals and the individuals outside the districts.
//
// Columns: 0 round (Key1 調査回, Label1 季節), 1 district (Key2 調査地区,
// Label2 地区番号), 2 environment class (Key3 code, Label3 name), 3 method
// (Key4 code, Label4 name), 4 detail cell (Key1 round, Key2 district, Key3
// and Label3 class). The reservoir area is the class 999 "ダム湖域".

#include "aggregation/fish/FishStatusLists.h"

#include "aggregation/core/AggregationCommon.h"
#include "foundation/ErrorBox.h"
#include "foundation/Settings.h"
#include "foundation/SharedState.h"
#include "platform/db/Recordset.h"

namespace fendle {

namespace {

// Turns fish survey results into a table of counts whose columns are worked out from the survey
// data itself. Hensyu_Gyo_KakuninJyokyo selects the taxa, has GetGyoKakuninColumns build the
// column list, sizes the counters to it, fills them through CountGyoKakunin and then runs the four
// writers. The position of a column in that list ties the steps together: it is the counter index
// in each taxon record and the number written to the tables. Position 0 is no real column but
// holds the taxon's grand total, so loops over columns start at 1. The list must therefore keep
// its order and length between counting and writing.
const QString kTag = QStringLiteral("Hensyu_Gyo_KakuninJyokyo");
// Column building and tallying both use this code and name for the reservoir. A column is matched
// on both values, so changing them in one place only would leave the reservoir columns at zero.
constexpr int32_t kReservoirClass = 999;
const QString kReservoirName = QStringLiteral("ダム湖域");

bool dam() { return AppConfig.Systemflag != 0; }

// The class name of a spot or result row: its free text for "その他".
QString className(Recordset& rs, const QString& otherColumn)
{
    // The caller names the free-text column because the column query aliases it as 水域環境区分その他A
    // while the result query has 水域環境区分その他. Labels and tallied rows must both pass through here,
    // since CountGyoKakunin compares the resulting names for equality.
    const QString name = rs.Fields(QStringLiteral("水域環境区分")).StrOr();
    return name == QStringLiteral("その他") ? rs.Fields(otherColumn).StrOr() : name;
}

// The edition decides the names of the first three tables only; tables 4 and 5 have the same names
// in both editions.
QString table1() { return dam() ? QStringLiteral("T_魚類_調査地区別季節別調査対象環境区分別一覧表_1") : QStringLiteral("T_魚類_確認状況一覧表_1"); }
QString table2() { return dam() ? QStringLiteral("T_魚類_調査地区別季節別調査対象環境区分別一覧表_2") : QStringLiteral("T_魚類_確認状況一覧表_2"); }
QString table3() { return dam() ? QStringLiteral("T_魚類_調査地区別季節別調査対象環境区分別一覧表_3") : QStringLiteral("T_魚類_確認状況一覧表_3"); }

// Kind 4 is written as 3 in tables 2 and 3.
int32_t writtenKind(const StatusColumn& c) { return c.Kind == 4 ? 3 : c.Kind; }

// Writes one row per taxon. The running number p starts at 1 and follows the list order;
// SaveGyoKakunin3 numbers the same list in the same way, so 出力順 links the two tables and neither
// loop may skip or reorder taxa on its own.
int SaveGyoKakunin1(int32_t code, const QString&, const StatusColumnList&, const StatusWorkList& list)
{
    StatusTableWriter w(code, table1(), QStringLiteral("業務コード,出力順"), kTag, kRsDenyReadWrite, true);
    if (!w.open()) return -1;
    int32_t p = 0;
    for (const StatusRecord& r : list) {
        ++p;
        Recordset& rs = w.row();
        SetStatusTaxon(rs, p, r);
        rs[QStringLiteral("目名")] = Value(r.mok.目名);
        rs[QStringLiteral("総合計")] = StatusLong(r.count(0));
        if (dam()) {
            rs[QStringLiteral("種名")] = Value(r.mok.種名);
        } else {
            rs[QStringLiteral("和名")] = Value(r.mok.種名);
            rs[QStringLiteral("魚類生活型コード")] = Value(0);
            rs[QStringLiteral("魚類生活型")] = Value(GetGyoSeikatuGata(code, r.mok.目録階層コード, r.mok.levelCode, r.mok.種名));
            // Only the river edition stores the individuals outside the districts per taxon;
            // SaveGyoKakunin4 writes their sum in both editions.
            rs[QStringLiteral("移動中等")] = StatusLong(r.outside);
        }
        w.save();
    }
    return w.finish();
}

// Writes one heading row per column, with the list position k as 横出力順. The same k goes into コード
// (river) or 調査箇所 (dam) here and in SaveGyoKakunin3, which lets a count find its heading.
int SaveGyoKakunin2(int32_t code, const QString&, const StatusColumnList& columns, const StatusWorkList&)
{
    StatusTableWriter w(code, table2(), QStringLiteral("業務コード,横出力順"), kTag, kRsDenyReadWrite, true);
    if (!w.open()) return -1;
    for (size_t k = 1; k < columns.size(); ++k) {
        const StatusColumn& c = columns[k];
        Recordset& rs = w.row();
        rs[QStringLiteral("業務コード")] = Value(code);
        rs[QStringLiteral("横出力順")] = Value(static_cast<int32_t>(k));
        rs[QStringLiteral("分類")] = Value(writtenKind(c));
        // Kinds 2 and 4 both fall through to the class name. A reservoir detail cell, for example,
        // is written with 分類 3 and the name "ダム湖域".
        rs[QStringLiteral("名称")] = Value(c.Kind == 0 ? c.Label1 : c.Kind == 1 ? c.Label2 : c.Kind == 3 ? c.Label4 : c.Label3);
        if (dam()) {
            rs[QStringLiteral("調査地区")] = Value(c.Key2);
            rs[QStringLiteral("季節コード")] = Value(c.Key1);
            rs[QStringLiteral("調査回")] = Value(c.Key1);
            rs[QStringLiteral("調査箇所")] = Value(QString::number(k));
        } else {
            rs[QStringLiteral("コード")] = Value(static_cast<int32_t>(k));
        }
        w.save();
    }
    return w.finish();
}

// Writes the table body sparsely, one row per taxon and column that has individuals. If the third
// taxon has 5 individuals in column 2, the river row holds 出力順 3, コード 2 and 個体数 5.
int SaveGyoKakunin3(int32_t code, const QString&, const StatusColumnList& columns, const StatusWorkList& list)
{
    StatusTableWriter w(code, table3(), QString(), kTag, kRsDenyReadWrite, true);
    if (!w.open()) return -1;
    int32_t p = 0;
    for (const StatusRecord& r : list) {
        ++p;
        for (size_t k = 1; k < columns.size(); ++k) {
            // A missing row stands for no individuals, so readers of the table cannot expect every
            // combination of taxon and column.
            if (r.count(k) <= 0) continue;
            const StatusColumn& c = columns[k];
            Recordset& rs = w.row();
            rs[QStringLiteral("出力順")] = Value(p);
            rs[QStringLiteral("分類")] = Value(writtenKind(c));
            rs[QStringLiteral("個体数")] = StatusLong(r.count(k));
            if (dam()) {
                rs[QStringLiteral("調査地区")] = Value(c.Key2);
                rs[QStringLiteral("季節コード")] = Value(c.Key1);
                rs[QStringLiteral("調査回")] = Value(c.Key1);
                rs[QStringLiteral("調査箇所")] = Value(static_cast<int32_t>(k));
            } else {
                rs[QStringLiteral("コード")] = Value(static_cast<int32_t>(k));
            }
            w.save();
        }
    }
    return w.finish();
}

// Writes the totals: one row per column to table 4, then a single row to table 5 for the
// individuals outside the districts. The inner block ends the first writer's lifetime before the
// second one is opened.
int SaveGyoKakunin4(int32_t code, const QString&, const StatusColumnList& columns, const StatusWorkList& list)
{
    {
        StatusTableWriter w(code, QStringLiteral("T_魚類_確認状況一覧表_4"), QStringLiteral("業務コード,出力順"), kTag, kRsDenyReadWrite, true);
        if (!w.open()) return -1;
        for (size_t k = 1; k < columns.size(); ++k) {
            const StatusColumn& c = columns[k];
            Recordset& rs = w.row();
            rs[QStringLiteral("業務コード")] = Value(code);
            rs[QStringLiteral("出力順")] = Value(static_cast<int32_t>(k));
            // The kind goes out unchanged here, so a dam detail cell is 4 in this table but 3 in
            // tables 2 and 3.
            rs[QStringLiteral("分類")] = Value(c.Kind);
            rs[QStringLiteral("コード")] = dam() ? Value(c.Key2) : Value(static_cast<int32_t>(k));
            rs[QStringLiteral("個体数")] = StatusLong(StatusTotal(list, k));
            rs[QStringLiteral("種数")] = StatusLong(StatusSyusuOfColumn(code, list, k));
            w.save();
        }
        w.finish();
    }
    StatusTableWriter w(code, QStringLiteral("T_魚類_確認状況一覧表_5"), QString(), kTag, kRsDenyReadWrite, true);
    if (!w.open()) return -1;
    Recordset& rs = w.row();
    rs[QStringLiteral("業務コード")] = Value(code);
    int64_t outside = 0;
    for (const StatusRecord& r : list) outside += r.outside;
    rs[QStringLiteral("移動中等の個体数合計")] = StatusLong(outside);
    // Only taxa with at least one individual outside the districts enter this species count; the
    // sum above covers the individuals themselves.
    rs[QStringLiteral("移動中等の種数合計")] =
        StatusLong(StatusSyusu(code, list, [](const StatusRecord& r) { return r.outside > 0; }));
    w.save();
    return w.finish();
}

}  // namespace

// Builds the columns in a fixed order: rounds, districts, environment classes, then methods
// (river) or the reservoir class and the detail cells (dam). This order becomes the output order,
// so moving a block renumbers the columns in every table. Returns 1, or -1 when a source cannot be
// read.
int GetGyoKakuninColumns(int32_t code, StatusColumnList& columns)
{
    // Drops whatever the caller passed in and leaves one blank entry at position 0, so that the
    // first real column gets index 1.
    columns.assign(1, StatusColumn{});
    RecordsetPtr rs;
    // The dam query for the rounds is a UNION with two placeholders and needs the code twice; the
    // other queries take it once.
    const SqlParams one{Value(code)}, two{Value(code), Value(code)};
    try {
        // Rounds; one column per round number and season.
        const QString rounds =
            dam() ? QStringLiteral("SELECT DISTINCT 業務コード,調査回,季節コード,季節 FROM T_魚類回 WHERE 業務コード=? "
                                   "UNION SELECT DISTINCT 業務コード,調査回,季節コード,季節 FROM T_魚類回_ダム湖 WHERE 業務コード=? "
                                   "ORDER BY 業務コード,調査回,季節コード,季節")
                  : QStringLiteral("SELECT DISTINCT 業務コード,調査回,季節コード,季節 FROM T_魚類回 WHERE 業務コード=? "
                                   "ORDER BY 業務コード,調査回,季節コード,季節");
        if (!ReadStatusRounds(QStringLiteral("T_魚類回"), rounds, dam() ? two : one, kTag, columns)) return -1;

        if (!OpenStatusSource(rs, QStringLiteral("T_魚類地区"),
                              QStringLiteral("SELECT * FROM T_魚類地区 WHERE 業務コード=? ORDER BY 業務コード,調査地区"), one, kTag))
            return -1;
        for (; !rs->Eof(); rs->MoveNext()) {
            StatusColumn c;
            c.Kind = 1;
            c.KindLabel = QStringLiteral("調査地区");
            c.Key2 = rs->Fields(QStringLiteral("調査地区")).LngOr(0);
            c.Label2 = rs->Fields(QStringLiteral("地区番号")).StrOr();
            columns.push_back(c);
        }
        CloseRecordset(rs);

        // The IIf turns a Null free text into an empty one, so DISTINCT does not return the same
        // class once for Null and once for empty. Different free texts under "その他" stay apart and
        // give a column each, although they share the class code.
        if (!OpenStatusSource(rs, QStringLiteral("T_魚類箇所"),
                              QStringLiteral("SELECT DISTINCT 業務コード,水域環境区分コード,水域環境区分,"
                                             "IIf(IsNull([水域環境区分その他]),'',[水域環境区分その他]) AS 水域環境区分その他A "
                                             "FROM T_魚類箇所 WHERE 業務コード=? "
                                             "ORDER BY 業務コード,水域環境区分コード,水域環境区分,水域環境区分その他A"),
                              one, kTag))
            return -1;
        for (; !rs->Eof(); rs->MoveNext()) {
            StatusColumn c;
            c.Kind = 2;
            c.KindLabel = QStringLiteral("調査対象環境区分");
            c.Key3 = rs->Fields(QStringLiteral("水域環境区分コード")).LngOr(0);
            c.Label3 = className(*rs, QStringLiteral("水域環境区分その他A"));
            columns.push_back(c);
        }
        CloseRecordset(rs);

        // The river edition ends with the method columns and returns from this block; everything
        // after it is for the dam edition.
        if (!dam()) {
            if (!OpenStatusSource(rs, QStringLiteral("T_魚類方法"),
                                  QStringLiteral("SELECT DISTINCT 業務コード,魚類調査方法コード,調査方法 FROM T_魚類方法 "
                                                 "WHERE 業務コード=? ORDER BY 業務コード,魚類調査方法コード,調査方法"),
                                  one, kTag))
                return -1;
            for (; !rs->Eof(); rs->MoveNext()) {
                StatusColumn c;
                c.Kind = 3;
                c.KindLabel = QStringLiteral("調査方法");
                c.Key4 = rs->Fields(QStringLiteral("魚類調査方法コード")).LngOr(0);
                c.Label4 = rs->Fields(QStringLiteral("調査方法")).StrOr();
                columns.push_back(c);
            }
            CloseRecordset(rs);
            return 1;
        }

        if (!OpenStatusSource(rs, QStringLiteral("Q_魚類_確認状況_ダム湖"),
                              QStringLiteral("SELECT * FROM Q_魚類_確認状況_ダム湖 WHERE 業務コード=? "
                                             "ORDER BY 業務コード,調査地区,調査回,ダム調査回,水域環境区分コード"),
                              one, kTag))
            return -1;
        // Adds the reservoir class once, ahead of the detail cells, if the query has any row. Eof
        // does not move the cursor, so the loop below still starts at the first row.
        if (!rs->Eof()) {
            StatusColumn c;
            c.Kind = 2;
            c.KindLabel = QStringLiteral("調査対象環境区分");
            c.Key3 = kReservoirClass;
            c.Label3 = kReservoirName;
            columns.push_back(c);
        }
        for (; !rs->Eof(); rs->MoveNext()) {
            StatusColumn c;
            c.Kind = 4;
            c.KindLabel = QStringLiteral("調査地区－調査回－調査箇所");
            c.Key2 = rs->Fields(QStringLiteral("調査地区")).LngOr(0);
            c.Label2 = rs->Fields(QStringLiteral("地区番号")).StrOr();
            // Flag 0 marks a cell of an ordinary spot with its own round and class. Any other
            // value marks a reservoir cell, which takes round and season from the ダム columns and
            // the fixed reservoir class.
            if (rs->Fields(QStringLiteral("Flag")).LngOr(0) == 0) {
                c.Key1 = rs->Fields(QStringLiteral("調査回")).LngOr(0);
                c.Label1 = rs->Fields(QStringLiteral("季節")).StrOr();
                c.Key3 = rs->Fields(QStringLiteral("水域環境区分コード")).LngOr(0);
                c.Label3 = className(*rs, QStringLiteral("水域環境区分その他"));
            } else {
                c.Key1 = rs->Fields(QStringLiteral("ダム調査回")).LngOr(0);
                c.Label1 = rs->Fields(QStringLiteral("ダム季節")).StrOr();
                c.Key3 = kReservoirClass;
                c.Label3 = kReservoirName;
            }
            columns.push_back(c);
        }
        CloseRecordset(rs);
        return 1;
    } catch (const VbError& e) {
        // The column list may be half built at this point; Hensyu_Gyo_KakuninJyokyo stops on -1
        // and does not count with it.
        CloseRecordset(rs);
        ShowErrorMessage(e.info(), QString());
        return -1;
    }
}

// Adds the individuals of each result row to the taxon's counters. The counters must already have
// been sized with SizeStatusCounters for the same column list, because they are addressed by
// column position.
int CountGyoKakunin(int32_t code, const QString&, const StatusColumnList& columns, StatusWorkList& list)
{
    // One result row counts in every column it matches. In the river edition 5 individuals can add
    // 5 each to their round, district, class and method, but only 5 to the total, so the columns
    // do not sum to the total.
    const auto tally = [&columns](StatusRecord& r, int32_t round, int32_t district, int32_t method, int32_t classCode,
                                  const QString& klass, int64_t value) {
        for (size_t k = 1; k < columns.size(); ++k) {
            const StatusColumn& c = columns[k];
            bool hit = false;
            switch (c.Kind) {
            case 0: hit = c.Key1 == round; break;
            case 1: hit = c.Key2 == district; break;
            // The code alone is not enough, because all "その他" classes can share it and differ only
            // in their free text.
            case 2: hit = c.Key3 == classCode && c.Label3 == klass; break;
            case 3: hit = c.Key4 == method; break;
            case 4: hit = c.Key2 == district && c.Key1 == round && c.Key3 == classCode && c.Label3 == klass; break;
            default: break;
            }
            if (hit) r.countRef(k) += value;
        }
        // Stands outside the loop so that the value enters the total exactly once, even if no
        // column matched.
        r.countRef(0) += value;
    };
    const auto read = [](Recordset& row, const char* column) { return row.Fields(QString::fromUtf8(column)).Lng(); };
    int r = TallyStatusSource(
        code, QStringLiteral("Q_魚類_調査結果_2"), list,
        [&](Recordset& row, StatusRecord& taxon) {
            tally(taxon, read(row, "調査回"), read(row, "調査地区"), read(row, "魚類調査方法コード"), read(row, "水域環境区分コード"),
                  className(row, QStringLiteral("水域環境区分その他")), read(row, "個体数"));
        },
        kTag);
    // The second source is read only in the dam edition and only after the first succeeded; it
    // adds to the same counters.
    if (r != 1 || !dam()) return r;
    return TallyStatusSource(
        code, QStringLiteral("Q_魚類_調査結果_ダム湖"), list,
        [&](Recordset& row, StatusRecord& taxon) {
            // Reservoir results get the fixed class in place of one read from the row, which
            // matches the reservoir column and its detail cells. The method has no effect here,
            // since the dam edition builds no method columns.
            tally(taxon, read(row, "調査回"), read(row, "調査地区"), read(row, "魚類調査方法コード"), kReservoirClass, kReservoirName,
                  read(row, "個体数"));
        },
        kTag);
}

// Runs the whole list. For a group other than fish it returns 1 without touching any table, so the
// step can sit in a chain shared with other groups.
int Hensyu_Gyo_KakuninJyokyo(int32_t code, const GyomuMokList& catalogue)
{
    const QString word = StatusGroupWord();
    if (word != QStringLiteral("魚類")) return 1;
    StatusWorkList list = SelectStatusTaxa(catalogue);
    StatusColumnList columns;
    if (GetGyoKakuninColumns(code, columns) != 1) return -1;
    // Has to come after the columns are known and before any counting, as the number of counters
    // depends on the column list.
    SizeStatusCounters(list, columns);
    if (CountGyoKakunin(code, word, columns, list) != 1) return -1;
    if (CountIdouKakunin(code, word, list) != 1) return -1;
    // The writers share one signature, hence their unnamed parameters. They run in table order,
    // and the first result other than 1 is returned at once, leaving the later tables unwritten.
    for (auto* writer : {SaveGyoKakunin1, SaveGyoKakunin2, SaveGyoKakunin3, SaveGyoKakunin4})
        if (const int r = writer(code, word, columns, list); r != 1) return r;
    return 1;
}

}  // namespace fendle
