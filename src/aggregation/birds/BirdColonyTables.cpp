// The colony multi-year list of birds: colonies, years and cells.

#include "aggregation/birds/BirdColonyTables.h"

#include "aggregation/core/AggregationCommon.h"
#include "aggregation/core/SheetProcedure.h"
#include "aggregation/core/ValueFormat.h"
#include "foundation/ErrorBox.h"
#include "platform/text/Vb.h"

#include <functional>

namespace fendle {

namespace bird_colony_tables {

// Fills the three numbered tables of the colony list from the aggregation database. The entry
// procedure gives the family driver a table stem and a callback; the callback turns a part number
// into one of three part procedures, and each part passes its own SQL and row writer to one shared
// append loop. No state is held in memory between the parts. They are tied by stored values
// instead: parts 1 and 3 put the colony's 分布ID or 整理番号 in 出力順, and parts 2 and 3 both carry 年度.
const QString kStem = QStringLiteral("T_鳥類_集団分布地経年確認状況一覧表_");
const QString kInfo = QStringLiteral("T_鳥類集団分布地_現地調査情報");

QString textOf(const Value& v) { return v.isNullOrEmpty() ? QString() : vb::CStr(v); }

// Appends one target row per source row (the project's rows of the source
// statement, every value bound); the row writer sets the columns of a row
// numbered n from 1. Open failures are logged under the source's or the
// target's name; any other error is shown under the part's name.
int appendRows(int32_t code, const QString& table, const QString& tag, const QString& sourceName, const QString& sourceSql,
               const std::function<void(Recordset& src, Recordset& dst, int32_t n)>& write)
{
    RecordsetPtr target, source;
    if (!OpenHensyuTarget(code, table, target, tag)) return -1;
    // The null test comes first, so a missing aggregation database takes the same path as a failed
    // open: one log line, the target closed again, and -1.
    if (!AppDb.SyukeiDb || !OpenRecordsetDb(AppDb.SyukeiDb, sourceName, source, sourceSql, true, kRsReadOnly, {Value(code)})) {
        LogHensyuOpenFailure(sourceName, tag);
        CloseRecordset(target);
        return -1;
    }
    try {
        int32_t n = 0;
        for (; !source->Eof(); source->MoveNext()) {
            ++n;
            target->AddNew();
            // The project code is set before the row writer runs, which is why the writers below
            // set only their own columns.
            target->Fields(QStringLiteral("業務コード")) = Value(code);
            write(*source, *target, n);
            target->Update();
            // Progress is reported after Update, so a cancel seen on row 5 returns 0 with five
            // rows already appended.
            if (!ShowHensyuProgress(table, n, 0)) {
                SyuLog(QStringLiteral("[キャンセル]ボタンが押されました。 <") + tag + u'>');
                CloseRecordset(source);
                CloseRecordset(target);
                return 0;
            }
        }
        CloseRecordset(source);
        CloseRecordset(target);
        return 1;
    } catch (const VbError& e) {
        // Both recordsets are declared outside the try block so that this handler can still close
        // them before the error box opens.
        CloseRecordset(source);
        CloseRecordset(target);
        ShowErrorMessage(e.info(), u'<' + tag + u'>');
        return -1;
    }
}

}  // namespace bird_colony_tables

namespace bct = bird_colony_tables;

// The comparison is on trimmed text, not on a number: a numeric 1 and the text " 1 " both give the
// circle, while "01" gives the dash. Null becomes an empty text and falls through to the dash.
QString ColonyInfoMark(const Value& v)
{
    const QString t = bct::textOf(v).trimmed();
    if (t == QStringLiteral("1")) return QStringLiteral("○");
    if (t == QStringLiteral("2")) return QStringLiteral("×");
    return QStringLiteral("－");
}

// The name is read before the code is tested, so a missing or non-numeric code still returns it
// unchanged. With code 7 and an empty name the result is the suffix alone, "(ヨシ群落)".
QString ColonyVegetationName(const Value& code, const Value& name)
{
    int32_t c = 0;
    const QString n = bct::textOf(name);
    if (code.isNullOrEmpty() || !vb::TryCLng(code, c)) return n;
    switch (c) {
    case 7: return n + QStringLiteral("(ヨシ群落)");
    case 8: return n + QStringLiteral("(ツルヨシ群落)");
    case 9: return n + QStringLiteral("(オギ群落)");
    case 10: return n + QStringLiteral("(その他の単子葉草本群落)");
    default: return n;
    }
}

int Hensyu_Cyo_SyudanKeinen(int32_t code)
{
    // The 3 must agree with the callback, whose last return takes any number other than 1 and 2.
    return RunHensyuTableFamily(
        code, bct::kStem, 3,
        [code](int n, const QString& table) {
            if (n == 1) return Hensyu_Cyo_SyudanKeinen_1(code, table);
            if (n == 2) return Hensyu_Cyo_SyudanKeinen_2(code, table);
            return Hensyu_Cyo_SyudanKeinen_3(code, table);
        },
        QStringLiteral("Hensyu_Cyo_SyudanKeinen"));
}

int Hensyu_Cyo_SyudanKeinen_1(int32_t code, const QString& table)
{
    return bct::appendRows(
        code, table, QStringLiteral("Hensyu_Cyo_SyudanKeinen_1"), QStringLiteral("T_鳥類集団分布地一覧表"),
        QStringLiteral("SELECT * FROM [Q_鳥類_集団分布地一覧表] WHERE 業務コード = ? ORDER BY 整列番号, 分布ID"),
        [](Recordset& src, Recordset& dst, int32_t n) {
            const auto in = [&src](const char* c) { return src.Fields(QString::fromUtf8(c)).Value(); };
            const auto put = [&dst](const char* c, const Value& v) { dst.Fields(QString::fromUtf8(c)) = v; };
            // 出力順 is the colony's own ID, while No is its position in the sorted source: IDs 12
            // and 5, read in that order, get No 1 and 2.
            put("出力順", in("分布ID"));
            put("No", Value(n));
            put("河川コード", in("河川コード"));
            put("河川名", in("河川名"));
            put("河川環境縦断区分コード", in("河川環境縦断区分"));
            put("河川環境縦断区分名", in("河川環境縦断区分名"));
            put("ダム湖環境エリア区分", in("ダム湖環境エリア区分名"));
            put("箇所番号", in("箇所番号"));
            put("主な種類と利用形態", in("調査対象"));
            put("縦断距離", Value(FormatSyuValueRange(GetFieldSingleNz(src.Fields(QStringLiteral("距離1"))),
                                                     GetFieldSingleNz(src.Fields(QStringLiteral("距離2"))), QStringLiteral("km"))));
            put("左右岸コード", in("左右岸コード"));
            put("左右岸", in("左右岸"));
            put("位置その他", in("左右岸その他"));
            put("植生区分コード", in("植生区分コード"));
            put("植生区分名", Value(ColonyVegetationName(in("植生区分コード"), in("植生区分名"))));
            put("聞き取り情報", Value(ColonyInfoMark(in("聞き取り情報"))));
            put("文献情報", Value(ColonyInfoMark(in("文献情報"))));
            put("聞き取り状況", in("聞き取り状況"));
            put("文献状況", in("文献状況"));
        });
}

int Hensyu_Cyo_SyudanKeinen_2(int32_t code, const QString& table)
{
    // GROUP BY folds the many information rows of a year into one, so n can serve as the column
    // number: rows for 2005, 2005 and 2010 give column 1 for 2005 and column 2 for 2010.
    return bct::appendRows(code, table, QStringLiteral("Hensyu_Cyo_SyudanKeinen_2"), bct::kInfo,
                           QStringLiteral("SELECT 業務コード, 年度 FROM [T_鳥類集団分布地_現地調査情報] WHERE 業務コード = ? "
                                          "GROUP BY 業務コード, 年度 ORDER BY 業務コード, 年度"),
                           [](Recordset& src, Recordset& dst, int32_t n) {
                               dst.Fields(QStringLiteral("横出力順")) = Value(n);
                               dst.Fields(QStringLiteral("年度")) = src.Fields(QStringLiteral("年度")).Value();
                           });
}

int Hensyu_Cyo_SyudanKeinen_3(int32_t code, const QString& table)
{
    // Nothing is grouped here, so two source rows with the same 整理番号 and 年度 give two cells. The
    // writer ignores the row number, which still drives the progress display.
    return bct::appendRows(code, table, QStringLiteral("Hensyu_Cyo_SyudanKeinen_3"), bct::kInfo,
                           QStringLiteral("SELECT 業務コード, 整理番号, 年度, 情報の有無, 状況 FROM [T_鳥類集団分布地_現地調査情報] "
                                          "WHERE 業務コード = ? ORDER BY 業務コード, 整理番号, 年度"),
                           [](Recordset& src, Recordset& dst, int32_t) {
                               dst.Fields(QStringLiteral("出力順")) = src.Fields(QStringLiteral("整理番号")).Value();
                               dst.Fields(QStringLiteral("年度")) = src.Fields(QStringLiteral("年度")).Value();
                               dst.Fields(QStringLiteral("情報の有無")) = src.Fields(QStringLiteral("情報の有無")).Value();
                               dst.Fields(QStringLiteral("状況")) = src.Fields(QStringLiteral("状況")).Value();
                           });
}

}  // namespace fendle
